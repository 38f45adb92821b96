#pragma once

#include "dialogs/color_swatch.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QListWidget;

namespace platform {
class Messages;
}

// The program's own chooser for the name's face, style, size and colour,
// with its own style names. Whoever opens it fills it and reads it
// back; its result() is Accepted when the user confirmed (确定).
class FontDialog : public QDialog
{
    Q_OBJECT

public:
    // Centred on mainWindow; the thank-you box goes through messages.
    FontDialog(platform::Messages &messages, QWidget *mainWindow, QWidget *parent = nullptr);

    // What the fields hold: face, style and size as typed or chosen, and the
    // text colour.
    struct Choice
    {
        QString face;
        QString style;
        QString size;
        ColorValue color = 0;
    };

    ChooseColor chooseColor = askColor;

    // Puts the choice into the fields and selects each list's equal entry
    // (letter case ignored), or none; this selection copies nothing back.
    void setChoice(const Choice &choice);
    Choice choice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void fillLists();
    void faceChosen();
    void styleChosen();
    void sizeChosen();
    bool acceptsSizeKey(const QKeyEvent &event);
    void pickColor();
    void showThanks();

    QLineEdit *m_faceEdit = nullptr;
    QLineEdit *m_styleEdit = nullptr;
    QLineEdit *m_sizeEdit = nullptr;
    QListWidget *m_faceList = nullptr;
    QListWidget *m_styleList = nullptr;
    QListWidget *m_sizeList = nullptr;
    ColorSwatch *m_colorSwatch = nullptr; // the text colour

    platform::Messages &m_messages;
};

// The installed face names for the face list: sorted with letter case
// ignored, a name equal to the one before it (case ignored) left out.
QStringList fontFaceNames(QStringList families);
