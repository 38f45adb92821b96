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
// back; its result() is Accepted when the user confirmed (确定).
class FontDialog : public QDialog
{
    Q_OBJECT

public:
    // Centred on mainWindow; the thank-you box goes through messages.
    FontDialog(platform::Messages &messages, QWidget *mainWindow, QWidget *parent = nullptr);

    QLineEdit *faceEdit = nullptr; // face
    QLineEdit *styleEdit = nullptr; // style
    QLineEdit *sizeEdit = nullptr; // size
    QListWidget *faceList = nullptr;
    QListWidget *styleList = nullptr;
    QListWidget *sizeList = nullptr;
    QLabel *colorLabel = nullptr;
    ColorSwatch *colorSwatch = nullptr; // the text colour
    QLabel *colorHint = nullptr;
    QPushButton *okButton = nullptr; // 确定
    QPushButton *cancelButton = nullptr; // 取消

    ChooseColor chooseColor = askColor;

    // Puts text into the field and selects the list's equal entry (letter
    // case ignored), or none; this selection copies nothing back.
    static void preselect(QLineEdit &field, QListWidget &list, const QString &text);

    void fillLists();
    void faceChosen();
    void styleChosen();
    void sizeChosen();
    bool acceptsSizeKey(const QKeyEvent &event);
    void pickColor();
    void showThanks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    platform::Messages &m_messages;
};

// The installed face names for the face list: sorted with letter case
// ignored, a name equal to the one before it (case ignored) left out.
QStringList fontFaceNames(QStringList families);
