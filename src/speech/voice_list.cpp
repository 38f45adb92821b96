#include "speech/voice_list.h"

#include <QComboBox>

namespace speech {

namespace {

// Shows the catalog's latest listing, keeping the selected entry if it is
// among it.
void fill(QComboBox &box, const VoiceListing &voices)
{
    const QString selected = box.currentText();
    box.clear();
    box.addItems(dialogVoices(voices, selected));
    box.setCurrentIndex(selected.isEmpty() ? -1 : box.findText(selected, Qt::MatchFixedString));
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

void ListVoices(QComboBox &ComboBox1, VoiceCatalog &catalog, const QString &ttsname)
{
    ComboBox1.clear();
    if (!ttsname.trimmed().isEmpty())
        ComboBox1.addItem(ttsname);
    if (catalog.latest())
        fill(ComboBox1, *catalog.latest());
    QObject::connect(
        &catalog, &VoiceCatalog::listingEnded, &ComboBox1,
        [&ComboBox1, &catalog] {
            if (catalog.latest())
                fill(ComboBox1, *catalog.latest());
            else
                ComboBox1.clear();
        },
        Qt::SingleShotConnection);
    catalog.refresh();
}

} // namespace speech
