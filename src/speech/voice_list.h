#pragma once

#include "speech/voice_catalog.h"

#include <QString>
#include <QStringList>

class QComboBox;

namespace speech {

// The settings dialog's voice list: the base voices in the service's order.
// Variants are left out (espeak-ng has about a hundred of each of its 131
// voices), except the one named by `selected`, so that a variant chosen
// through set.ini still shows as chosen.
QStringList dialogVoices(const VoiceListing &voices, const QString &selected);

// Fills the settings dialog's voice list without making the window wait for
// the service. The settings dialog calls it in FormCreate, in place of
// listing the voices and selecting the stored one:
//
//     speech::ListVoices(*ComboBox1, frmMain.voiceCatalog, file.ReadText(key::ttsname));
//
// Until the voices are listed the box shows the stored ttsname as its one,
// selected entry (or, when this run has listed them before, that listing at
// once). When a fresh listing arrives the box is filled with it and keeps
// its selected entry if listed (letter case ignored), otherwise nothing is
// selected; a selection the user made meanwhile stays. If the service fails
// the box keeps what it shows from an earlier listing, or becomes empty.
// Filling changes the current entry, so ComboBox1Select is connected to
// QComboBox::activated, which only the user's picks emit, and calls
// PreviewVoiceAt(previewVoice, voiceCatalog, currentIndex(), currentText(), ...).
void ListVoices(QComboBox &ComboBox1, VoiceCatalog &catalog, const QString &ttsname);

} // namespace speech
