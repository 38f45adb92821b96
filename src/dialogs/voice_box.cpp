/*
 * Keeps the voice box and its note in step with the catalog. fill() first puts in a provisional
 * entry, then show() replaces it whenever a listing is at hand, once from what the catalog already
 * has and once after the refresh. What the box selected itself is held in m_own, and picked()
 * compares the present selection with it, so voiceName() can tell the user's choice from the box's
 * own. confirmOnceListed() stands apart and holds the confirm button back while a first listing
 * runs.
 */
#include "dialogs/voice_box.h"

#include "speech/speech_messages.h"
#include "speech/voice_catalog.h"
#include "speech/voice_choice.h"
#include "speech/voice_list.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include <utility>

namespace {

// Marks the automatic entry.
constexpr int kAutomaticRole = Qt::UserRole;

} // namespace

VoiceBox::VoiceBox(QComboBox &box, QLabel &note)
    : QObject(&box)
    , m_box(box)
    , m_note(note)
{
    // Picking the very entry the box selected itself is a choice too: the
    // automatic entry picked while a voice not installed is stored.
    connect(&box, &QComboBox::activated, this, [this] { m_userPicked = true; });
    // The note may go before the box.
    connect(&box, &QComboBox::currentIndexChanged, &note, [this] { updateNote(); });
}

void VoiceBox::fill(speech::VoiceCatalog &catalog, const QString &voiceName, const Language &language)
{
    m_stored = voiceName;
    m_language = language;
    m_userPicked = false;
    m_storedMissing = false;
    m_hanVoice.clear();
    m_latinVoice.clear();
    m_box.clear();
    if (!voiceName.trimmed().isEmpty())
        m_box.addItem(voiceName);
    else if (catalog.capabilities().chineseStandIn)
        addAutomatic();
    // Remembered so that picked() stays false until the selection moves away from it; with nothing
    // added it is nullopt, the same as an empty box gives.
    m_own = selected();
    // The kept listing is read once the window shows; the box waits for it.
    catalog.whenKeptRead(voiceName, this, [this, &catalog] {
        if (catalog.latest())
            show(catalog);
        // Connected before refresh(), so that an end reported during that call is not missed.
        connect(
            &catalog, &speech::VoiceCatalog::listingEnded, this,
            [this, &catalog] {
                if (catalog.latest())
                    show(catalog);
                else
                    m_box.clear();
            },
            Qt::SingleShotConnection);
        catalog.refresh();
    });
}

bool VoiceBox::isAutomatic(int index) const
{
    return index >= 0 && m_box.itemData(index, kAutomaticRole).toBool();
}

bool VoiceBox::hasVoice() const
{
    // An empty text is the automatic entry and counts; a text of spaces only, as a damaged listing
    // could give, does not.
    const std::optional<QString> entry = selected();
    return entry && (entry->isEmpty() || !entry->trimmed().isEmpty());
}

QString VoiceBox::voiceName() const
{
    if (const std::optional<QString> entry = selected(); entry && picked())
        return *entry;
    return m_stored;
}

std::optional<QString> VoiceBox::selected() const
{
    const int index = m_box.currentIndex();
    // No entry and the automatic entry must stay distinct: nullopt here, an empty string below.
    if (index < 0)
        return std::nullopt;
    return isAutomatic(index) ? QString() : m_box.itemText(index);
}

bool VoiceBox::picked() const
{
    // The second test catches a selection that changed without the box emitting activated.
    return m_userPicked || selected() != m_own;
}

// Shows the catalog's latest listing, keeping the selected entry if it is
// among it and otherwise selecting the automatic one, if offered.
void VoiceBox::show(speech::VoiceCatalog &catalog)
{
    // Callers check latest() first, as it is dereferenced here unasked.
    const speech::VoiceListing &voices = *catalog.latest();
    m_userPicked = picked(); // a pick made meanwhile stays one
    // Read before the box is cleared, since selected() looks at the box itself.
    const std::optional<QString> wanted = selected();
    const speech::AutomaticVoices automatic =
        catalog.capabilities().chineseStandIn ? speech::automaticVoices(voices, m_language) : speech::AutomaticVoices{};
    m_hanVoice = automatic.han ? automatic.han->description : QString();
    m_latinVoice = automatic.latin ? automatic.latin->description : QString();
    m_storedMissing = !m_stored.trimmed().isEmpty() && !speech::findVoice(voices, m_stored);

    m_box.clear();
    if (automatic.any())
        addAutomatic();
    // 1 with the automatic entry in front, otherwise 0; a match below it is the automatic entry's
    // label, not a voice.
    const int firstVoice = m_box.count();
    m_box.addItems(speech::dialogVoices(voices, wanted.value_or(QString())));
    int index = automatic.any() ? 0 : -1;
    if (wanted && !wanted->isEmpty()) {
        const int found = m_box.findText(*wanted, Qt::MatchFixedString);
        if (found >= firstVoice)
            index = found;
    }
    // Needed for -1 too, because Qt makes the first item added to an empty box current.
    m_box.setCurrentIndex(index);
    // With a stored voice that is not installed, m_own moves to the automatic entry here, so
    // picked() stays false and voiceName() still returns the stored name.
    if (!m_userPicked)
        m_own = selected();
    // Called outright: the index signal for the automatic entry comes before addAutomatic() has
    // marked it, and setting the same index again emits nothing.
    updateNote();
}

void VoiceBox::addAutomatic()
{
    m_box.addItem(QCoreApplication::translate("VoiceBox", "自动（按名字的文字选择）"));
    m_box.setItemData(m_box.count() - 1, true, kAutomaticRole);
}

void VoiceBox::updateNote()
{
    const QString text =
        isAutomatic(m_box.currentIndex())
            ? speech::automaticVoiceNote(m_storedMissing ? m_stored : QString(), m_hanVoice, m_latinVoice)
            : QString();
    m_note.setText(text);
    m_note.setVisible(!text.isEmpty());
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
            // The button is restored before confirm() runs, so it is usable again if the dialog
            // stays open.
            okButton.setText(text);
            okButton.setEnabled(true);
            confirm();
        },
        Qt::SingleShotConnection);
    return true;
}
