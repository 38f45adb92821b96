#pragma once

#include <QDialog>

class LineCountingEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class Messages;
}
namespace rollcall {
class RollCall;
}

// The name-list editor: data.bak as plain text, one name per line, tidied
// and saved on "保存", which reloads the list and starts a new cycle.
// Closing it without saving discards the edits.
class NameListEditor : public QDialog
{
    Q_OBJECT

public:
    // What the editor works on: the list file, the roll call that calls from
    // it, and where errors and messages go.
    struct Context
    {
        QWidget &parent;
        QString listPath;
        rollcall::RollCall &rollCall;
        platform::Messages &messages;
    };

    explicit NameListEditor(const Context &context);

    QLabel *countLabel = nullptr; // (共计：N)
    LineCountingEdit *listEdit = nullptr; // the list, CR LF line ends
    QPushButton *saveButton = nullptr; // 保存

    void loadList();
    void listChanged();
    void save();

    // The box's text with CR LF line ends, as it is saved.
    QString listText() const;

private:
    void showCount();

    Context m_context;
    // Set when data.bak could not be read at opening: until the text is
    // changed, saving would overwrite a list that was only unreadable.
    bool m_listUnread = false;
};
