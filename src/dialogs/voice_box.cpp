#include "dialogs/voice_box.h"

#include "speech/speech_messages.h"
#include "speech/voice_choice.h"
#include "speech/voice_list.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include <utility>

namespace {

// Shows the catalog's latest listing, keeping the selected entry if it is
// among it and otherwise selecting the voice that stands in for it, with a
// note that says so. A note stays while its stand-in stays selected.
void fill(QComboBox &box, QLabel &standInNote, const speech::VoiceListing &voices, bool standIns,
          const Language &language)
{
    const QString selected = box.currentText();
    box.clear();
    box.addItems(speech::dialogVoices(voices, selected));
    int index = selected.isEmpty() ? -1 : box.findText(selected, Qt::MatchFixedString);
    if (index < 0) {
        standInNote.clear();
        const speech::VoiceChoice choice = speech::chooseVoice(voices, selected, standIns, language);
        if (choice.voice)
            index = box.findText(choice.voice->description, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (choice.standIn && index >= 0)
            standInNote.setText(speech::standInMessage(selected, choice.voice->description));
    }
    box.setCurrentIndex(index);
    standInNote.setVisible(!standInNote.text().isEmpty());
}

} // namespace

void fillVoiceBox(QComboBox &voiceBox, QLabel &standInNote, speech::VoiceCatalog &catalog, const QString &voiceName,
                  const Language &language)
{
    voiceBox.clear();
    standInNote.clear();
    standInNote.hide();
    // The user's own pick replaces the stand-in.
    QObject::connect(&voiceBox, &QComboBox::activated, &standInNote, [&standInNote] {
        standInNote.clear();
        standInNote.hide();
    });
    if (!voiceName.trimmed().isEmpty())
        voiceBox.addItem(voiceName);
    catalog.whenKeptRead(voiceName, &voiceBox, [&voiceBox, &standInNote, &catalog, language] {
        if (catalog.latest())
            fill(voiceBox, standInNote, *catalog.latest(), catalog.capabilities().chineseStandIn, language);
        QObject::connect(
            &catalog, &speech::VoiceCatalog::listingEnded, &voiceBox,
            [&voiceBox, &standInNote, &catalog, language] {
                if (catalog.latest())
                    fill(voiceBox, standInNote, *catalog.latest(), catalog.capabilities().chineseStandIn, language);
                else
                    voiceBox.clear();
            },
            Qt::SingleShotConnection);
        catalog.refresh();
    });
}

bool confirmOnceListed(QAbstractButton &okButton, speech::VoiceCatalog &catalog, std::function<void()> confirm)
{
    if (catalog.latest() || !catalog.isListing())
        return false;
    const QString text = okButton.text();
    okButton.setEnabled(false);
    okButton.setText(QCoreApplication::translate("VoiceBox", "正在读取语音库…"));
    QObject::connect(
        &catalog, &speech::VoiceCatalog::listingEnded, &okButton,
        [&okButton, text, confirm = std::move(confirm)] {
            okButton.setText(text);
            okButton.setEnabled(true);
            confirm();
        },
        Qt::SingleShotConnection);
    return true;
}
