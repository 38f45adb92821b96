#pragma once

#include "dialogs/roster_import_dialog.h"

#include <QDialog>

#include <optional>

class LineCountingEdit;
class QLabel;
class QWidget;

namespace classes {
class ClassSession;
}
namespace platform {
class Messages;
}

// The name-list editor: the current class's list as plain text, one name
// per line, tidied and saved on "保存", which reloads the list and starts a
// new cycle. It also adds, renames and deletes classes; a class added
// becomes the current one. With edits not yet saved, each class command
// first asks whether to save them (保存, 不保存, 取消), and so does closing
// it (Esc, the close box): typed names are never dropped unasked. "导入…" puts the names of a spreadsheet's
// column in the box, to be saved like typed ones, or makes a new class of
// them.
class NameListEditor : public QDialog
{
    Q_OBJECT

public:
    // What the editor works on: the class session, which carries out the
    // saves and class commands and tells the program what changed, and
    // where errors and messages go.
    struct Context
    {
        QWidget &parent;
        classes::ClassSession &session;
        platform::Messages &messages;
    };

    explicit NameListEditor(const Context &context);

    // The box's text with CR LF line ends, as it is saved.
    QString listText() const;

    ChooseOpenPath chooseImportPath = askRosterPath;

    // Esc and the close box: with edits unsaved, asks first.
    void reject() override;

private:
    void loadList();
    void listChanged();
    void save();
    // The class commands once the name is typed (the buttons ask for it).
    // A refused name is told and changes nothing, as does 取消 to the
    // question about unsaved edits.
    // True once the class is added.
    bool addClass(const QString &typed);
    void renameClass(const QString &typed);
    // Asks first; the only class is never deleted.
    void deleteClass();
    // Reads the chosen file and shows the import dialog.
    void importRoster();
    void showNames(const QStringList &names);
    void showCount();
    void showTitle();
    bool refused(const QString &refusal);
    // Writes the box's list, tidied; false when it is left unwritten (a list
    // that could not be read and has not been changed).
    bool writeList();
    // Before a class command: true once unsaved edits are saved or are to be
    // discarded, false when the teacher cancels.
    bool editsSettled();
    std::optional<QString> askClassName(const QString &title, const QString &text);

    QLabel *m_countLabel = nullptr; // (共计：N)
    LineCountingEdit *m_listEdit = nullptr; // the list, CR LF line ends
    Context m_context;
    // Set when the list could not be read at opening: until the text is
    // changed, saving would overwrite a list that was only unreadable.
    bool m_listUnread = false;
    bool m_edited = false; // the box differs from the list on disk
};
