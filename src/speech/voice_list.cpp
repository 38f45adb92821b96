#include "speech/voice_list.h"

#include "speech/speech_messages.h"
#include "speech/voice_choice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace speech {

namespace {

// Shows the catalog's latest listing, keeping the selected entry if it is
// among it and otherwise selecting the voice that stands in for it, with a
// note that says so. A note stays while its stand-in stays selected.
void fill(QComboBox &box, QLabel &standInNote, const VoiceListing &voices)
{
    const QString selected = box.currentText();
    box.clear();
    box.addItems(dialogVoices(voices, selected));
    int index = selected.isEmpty() ? -1 : box.findText(selected, Qt::MatchFixedString);
    if (index < 0) {
        standInNote.clear();
        const VoiceChoice choice = chooseVoice(voices, selected);
        if (choice.voice)
            index = box.findText(choice.voice->description, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (choice.standIn && index >= 0)
            standInNote.setText(standInMessage(selected, choice.voice->description));
    }
    box.setCurrentIndex(index);
    standInNote.setVisible(!standInNote.text().isEmpty());
}

} // namespace

QStringList dialogVoices(const VoiceListing &voices, const QString &selected)
{
    QStringList entries;
    for (const platform::SpeechVoice &voice : voices) {
        if (!voice.variant || voice.description.compare(selected, Qt::CaseInsensitive) == 0)
            entries.append(voice.description);
    }
    return entries;
}

void ListVoices(QComboBox &ComboBox1, QLabel &standInNote, VoiceCatalog &catalog, const QString &ttsname)
{
    ComboBox1.clear();
    standInNote.clear();
    standInNote.hide();
    // The user's own pick replaces the stand-in.
    QObject::connect(&ComboBox1, &QComboBox::activated, &standInNote, [&standInNote] {
        standInNote.clear();
        standInNote.hide();
    });
    if (!ttsname.trimmed().isEmpty())
        ComboBox1.addItem(ttsname);
    if (catalog.latest())
        fill(ComboBox1, standInNote, *catalog.latest());
    QObject::connect(
        &catalog, &VoiceCatalog::listingEnded, &ComboBox1,
        [&ComboBox1, &standInNote, &catalog] {
            if (catalog.latest())
                fill(ComboBox1, standInNote, *catalog.latest());
            else
                ComboBox1.clear();
        },
        Qt::SingleShotConnection);
    catalog.refresh();
}

bool ConfirmOnceListed(QAbstractButton &Button1, VoiceCatalog &catalog, std::function<void()> confirm)
{
    if (!Button1.isEnabled())
        return true; // a confirmation already waits
    if (catalog.latest() || !catalog.isListing())
        return false;
    const QString text = Button1.text();
    Button1.setEnabled(false);
    Button1.setText(QStringLiteral("正在读取语音库…"));
    QObject::connect(
        &catalog, &VoiceCatalog::listingEnded, &Button1,
        [&Button1, text, confirm = std::move(confirm)] {
            Button1.setText(text);
            Button1.setEnabled(true);
            confirm();
        },
        Qt::SingleShotConnection);
    return true;
}

} // namespace speech
