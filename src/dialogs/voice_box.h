#pragma once

#include "core/language.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;

namespace speech {
class VoiceCatalog;
}

// The settings dialog's voice row: its voice list and the note under it.
// Filled without making the window wait for the service, in place of
// listing the voices and selecting the stored one as the dialog opens.
//
// Where the service has stand-ins (speech-dispatcher) the list begins with
// an automatic entry: each name read by the voice for its letters
// (speech::nameVoice). Until the voices are listed the list shows the stored
// voiceName as its one, selected entry, or the automatic entry where none is
// stored (or, when this run has listed them before, that listing at once).
// When a fresh listing arrives the list is filled with it and keeps its
// selected entry if listed (letter case ignored); otherwise the automatic
// entry is selected, offered as long as some voice reads names that way. A
// selection the user made meanwhile stays. If the service fails the list
// keeps what it shows from an earlier listing, or becomes empty. While the
// automatic entry is selected the note says which voices read which names,
// and that the stored voice is not installed where it is not.
//
// Filling changes the current entry, so a preview belongs on
// QComboBox::activated, which only the user's picks emit.
class VoiceBox : public QObject
{
public:
    // The box and the note are the dialog's; this lives as long as the box.
    VoiceBox(QComboBox &box, QLabel &note);

    void fill(speech::VoiceCatalog &catalog, const QString &voiceName, const Language &language);

    bool isAutomatic(int index) const;
    // An entry is selected: a voice, or the automatic choice.
    bool hasVoice() const;
    // The voice name to store and to put in force: the entry the user picked
    // (empty for the automatic one), or else the stored name unchanged, so
    // that confirming the dialog stores no voice the user did not pick.
    QString voiceName() const;

private:
    // The selected entry: the voice's description, empty for the automatic
    // entry; none when no entry is selected.
    std::optional<QString> selected() const;
    bool picked() const;
    void show(speech::VoiceCatalog &catalog);
    void addAutomatic();
    void updateNote();

    QComboBox &m_box;
    QLabel &m_note;
    QString m_stored;
    Language m_language = Language::chinese();
    std::optional<QString> m_own; // the entry the box selected itself
    bool m_userPicked = false;
    bool m_storedMissing = false; // the latest listing lacks the stored voice
    QString m_hanVoice; // which voices the automatic entry reads with
    QString m_latinVoice;
};

// Confirming the settings dialog decides on the voices as listed, never on
// the stored name shown while they are being read: until this run's first
// listing has ended, the confirm button says so and is disabled, and this
// returns true; once the listing has ended the button is back and confirm
// runs. Returns false when the voice list is as good as it gets now.
bool confirmOnceListed(QAbstractButton &okButton, speech::VoiceCatalog &catalog, std::function<void()> confirm);
