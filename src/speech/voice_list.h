#pragma once

#include "speech/voice_catalog.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace speech {

// The settings dialog's voice list: the base voices in the service's order.
// Variants are left out (espeak-ng has about a hundred of each of its 131
// voices), except the one named by `selected`, so that a variant chosen
// through set.ini still shows as chosen.
QStringList dialogVoices(const VoiceListing &voices, const QString &selected);

// Fills the settings dialog's voice list without making the window wait for
// the service. The settings dialog calls it when it opens, in place of
// listing the voices and selecting the stored one:
//
//     speech::listVoices(*voiceBox, *standInNote, speaker.voices(), file.readText(key::ttsname));
//
// Until the voices are listed the box shows the stored voiceName as its one,
// selected entry (or, when this run has listed them before, that listing at
// once). When a fresh listing arrives the box is filled with it and keeps
// its selected entry if listed (letter case ignored); otherwise the voice
// chooseVoice takes is selected, if any, and standInNote says which voice
// speaks instead of the stored one; a selection the user made meanwhile
// stays. If the service fails the box keeps what it shows from an earlier
// listing, or becomes empty.
// Filling changes the current entry, so the preview is connected to
// QComboBox::activated, which only the user's picks emit, and calls
// Speaker::preview with the picked entry's position and text.
void listVoices(QComboBox &voiceBox, QLabel &standInNote, VoiceCatalog &catalog, const QString &voiceName);

// Confirming the settings dialog decides on the voices as listed, never on
// the stored name shown while they are being read: until this run's first
// listing has ended, the confirm button says so and is disabled, and this
// returns true; once the listing has ended the button is back and confirm
// runs. Returns false when the voice list is as good as it gets now.
bool confirmOnceListed(QAbstractButton &okButton, VoiceCatalog &catalog, std::function<void()> confirm);

} // namespace speech
