#pragma once

#include "core/color_text.h"

#include <QColor>
#include <QLabel>

#include <functional>
#include <optional>

// Asks the user for a colour, the given one preselected; nothing when the
// user cancels. The dialogs hold one so that tests can answer in its place.
using ChooseColor = std::function<std::optional<QColor>(const QColor &initial, QWidget *parent)>;

// The system's colour dialog.
std::optional<QColor> askColor(const QColor &initial, QWidget *parent);

// A block of colour that the user clicks to choose another, or reaches with
// Tab and opens with Space or Enter. It keeps the colour as the settings
// file writes it, so an untouched display-element colour keeps its name.
class ColorSwatch : public QLabel
{
    Q_OBJECT

public:
    explicit ColorSwatch(QWidget *parent = nullptr);

    ColorValue color() const { return m_color; }
    void setColor(ColorValue color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A thicker frame while it has the keyboard.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ColorValue m_color = colors::clBlack;
};

// Opens the colour dialog over the swatch with its colour preselected; a
// confirmed choice becomes the swatch's colour.
void chooseSwatchColor(ColorSwatch &swatch, const ChooseColor &chooseColor);
