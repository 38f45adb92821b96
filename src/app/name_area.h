#pragma once

#include "core/color_text.h"
#include "dialogs/name_font.h"

class NameLabel;
class QLabel;
class QWidget;

// The main window's name area: the called name in large type (or the grid
// of a pick, or a tick of the flash), "ready" between calls, the seconds
// of a countdown in its corner, and the name's type and colours, which the
// font dialog changes.
class NameArea : public NameFont
{
public:
    // Its labels are children of the window; the name label shows "ready".
    explicit NameArea(QWidget &window);

    NameLabel &nameLabel() const { return *m_nameLabel; }
    QLabel &countdownLabel() const { return *m_countdownLabel; }
    // What the name label shows.
    QString text() const;

    // The texts that tell assistive technology what it is, in the language in force.
    void translate();
    // A name, or several one a line.
    void showNames(const QString &names);
    void showReady();
    // A command waits for the list, read as the program starts: said in the
    // countdown's corner, in the name's type as large as fits the window,
    // in place of "ready" (which comes back unless a name has replaced it).
    void showReadingList();
    void hideReadingList();
    void clearName();
    // The seconds left, in the corner: coming into view, the label takes
    // the name's face, style and colour in smaller type.
    void showSeconds(int secondsLeft);
    void hideSeconds();
    // The name fills the window whatever its size: at start and after each
    // resize. (No layout: that would measure the name's large font before
    // the window first shows, and bound the window to the name's size.)
    void fillWindow();

    QFont nameFont() const override;
    void setNameFont(const QFont &font) override;
    int nameFontSize() const override { return m_fontSize; }
    void setNameFontSize(int points) override;
    QString nameFontColor() const override { return m_fontColor; }
    void setNameFontColor(const QString &colorText) override;
    // The name's type follows the window's size (on at start).
    void setGrowsWithWindow(bool grows);
    ColorValue nameBackColor() const { return m_backColor; }
    void setNameBackColor(ColorValue color);

private:
    void matchCountdownToName();

    QWidget &m_window;
    NameLabel *m_nameLabel;
    QLabel *m_countdownLabel;
    int m_fontSize = 0; // as set; 0 is the platform's default size
    QString m_fontColor; // as the settings file stores it
    ColorValue m_backColor = colors::clBlack;
};
