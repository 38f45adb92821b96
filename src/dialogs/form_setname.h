#pragma once

#include <QDialog>

class LineCountingEdit;
class QLabel;
class QPushButton;
class TFrmMain;

// The name-list editor: data.bak as plain text, one name per line, tidied
// and saved on "保存", which reloads the list and starts a new cycle.
// Closing it without saving discards the edits.
class TForm_setname : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_setname(TFrmMain &owner);

    QLabel *Label5 = nullptr;           // (共计：N)
    LineCountingEdit *Memo1 = nullptr;  // the list, CR LF line ends
    QPushButton *Button1 = nullptr;     // 保存

    void FormCreate();
    void Memo1Change();
    void Button1Click();

    // The box's text with CR LF line ends, as it is saved.
    QString memoText() const;

private:
    void showCount();

    TFrmMain &m_owner;
    // Set when data.bak could not be read at opening: until the text is
    // changed, saving would overwrite a list that was only unreadable.
    bool m_listUnread = false;
};
