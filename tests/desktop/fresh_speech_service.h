#pragma once

#include <QString>

// Stops the speech-dispatcher of the desktop session (scripts/with-desktop.sh
// starts it), so that the next client starts a fresh one, as the first
// program that speaks after a login does: its voice module then loads the
// voice at the first text. False, with the reason in error, when it cannot.
bool stopSpeechService(QString *error);
