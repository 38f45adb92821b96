#pragma once

#include "core/language.h"

#include <QString>

// The longest delay of the automatic minimise after a call, in seconds.
inline constexpr int kMaxMinimizeSeconds = 86400;

// The options the program consults while it runs, read from the settings
// file at start-up and changed by the options dialog. The settings file's
// key of each is named beside it.
struct Options
{
    bool speakNames = false; // cantts: read each called name aloud
    QString voiceName; // ttsname: the voice that reads it
    bool listOrder = false; // shunxu: call in list order, not shuffled
    bool keepRound = false; // keepround: the round goes on after a restart
    bool recordHistory = false; // savehistory: append each called name to the call history
    bool flashBeforeCall = false; // canrun: flash random names before the called one
    bool minimizeAfterCall = false; // canautomin: minimise a while after a name or a countdown command
    bool minimizeAfterStart = false; // softautomin: minimise once, five seconds after start-up
    bool countdownEndSound = true; // canplaywav: a sound when the countdown ends
    bool nameGrowsWithWindow = true; // labelfontscale: the name's type follows the window's size
    LanguageChoice language; // language: the interface's; none follows the system
};
