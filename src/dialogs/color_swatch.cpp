#include "dialogs/color_swatch.h"

#include <QColorDialog>
#include <QMouseEvent>

std::optional<QColor> askColor(const QColor &initial, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

ColorSwatch::ColorSwatch(QWidget *parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMinimumWidth(3 * fontMetrics().height()); // its height follows the font
    setCursor(Qt::PointingHandCursor);
    // Its name is what it colours, given by its dialog.
    setAccessibleDescription(QStringLiteral("点击颜色块选择颜色"));
    setColor(colors::clBlack);
}

void ColorSwatch::setColor(ColorValue color)
{
    m_color = color;
    QPalette swatchPalette = palette();
    swatchPalette.setColor(QPalette::Window, toQColor(color));
    setPalette(swatchPalette);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void chooseSwatchColor(ColorSwatch &swatch, const ChooseColor &chooseColor)
{
    if (const std::optional<QColor> chosen = chooseColor(toQColor(swatch.color()), swatch.window()))
        swatch.setColor(fromQColor(*chosen));
}
