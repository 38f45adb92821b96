#pragma once

#include "core/language.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace speech {
class VoiceCatalog;
}

// Fills the settings dialog's voice list without making the window wait for
// the service. The settings dialog calls it when it opens, in place of
// listing the voices and selecting the stored one.
//
// Until the voices are listed the box shows the stored voiceName as its one,
// selected entry (or, when this run has listed them before, that listing at
// once). When a fresh listing arrives the box is filled with it and keeps
// its selected entry if listed (letter case ignored); otherwise the voice
// chooseVoice takes for the interface's language is selected, if any, and standInNote says which voice
// speaks instead of the stored one; a selection the user made meanwhile
// stays. If the service fails the box keeps what it shows from an earlier
// listing, or becomes empty.
// Filling changes the current entry, so a preview belongs on
// QComboBox::activated, which only the user's picks emit.
void fillVoiceBox(QComboBox &voiceBox, QLabel &standInNote, speech::VoiceCatalog &catalog, const QString &voiceName,
                  const Language &language);

// Confirming the settings dialog decides on the voices as listed, never on
// the stored name shown while they are being read: until this run's first
// listing has ended, the confirm button says so and is disabled, and this
// returns true; once the listing has ended the button is back and confirm
// runs. Returns false when the voice list is as good as it gets now.
bool confirmOnceListed(QAbstractButton &okButton, speech::VoiceCatalog &catalog, std::function<void()> confirm);
