#pragma once

#include "dialogs/color_swatch.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class Messages;
}

// The program's own chooser for the name's face, style, size and colour,
// with the style names in Chinese. Whoever opens it fills it and reads it
// back; `result` tells whether the user confirmed.
class Tmyfontdialog : public QDialog
{
    Q_OBJECT

public:
    // Centred on mainWindow; the thank-you box goes through messages.
    Tmyfontdialog(platform::Messages &messages, QWidget *mainWindow, QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr; // face
    QLineEdit *Edit2 = nullptr; // style
    QLineEdit *Edit3 = nullptr; // size
    QListWidget *ListBox1 = nullptr;
    QListWidget *ListBox2 = nullptr;
    QListWidget *ListBox3 = nullptr;
    QLabel *Label2 = nullptr;
    ColorSwatch *Label1 = nullptr; // the text colour
    QLabel *Label3 = nullptr;
    QPushButton *Button1 = nullptr; // 确定
    QPushButton *Button2 = nullptr; // 取消

    bool result = false;
    ChooseColor chooseColor = askColor;

    // Puts text into the field and selects the list's equal entry (letter
    // case ignored), or none; this selection copies nothing back.
    static void preselect(QLineEdit &field, QListWidget &list, const QString &text);

    void FormCreate();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    bool Edit3KeyPress(const QKeyEvent &event);
    void Label1Click();
    void Button1Click();
    void Button2Click();
    void FormDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    platform::Messages &m_messages;
};

// The installed face names for the face list: sorted with letter case
// ignored, a name equal to the one before it (case ignored) left out.
QStringList fontFaceNames(QStringList families);
