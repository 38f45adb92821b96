/*
 * Shows a colour as a patch that can be clicked or worked from the keyboard. The swatch itself
 * only emits clicked; chooseSwatchColor hands its present colour to the given chooser and stores
 * the answer through setColor.
 */
#include "dialogs/color_swatch.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QMouseEvent>

std::optional<QColor> askColor(const QColor &initial, QWidget *parent)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // Cancelling the dialog gives an invalid colour, returned here as no choice.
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
    setFocusPolicy(Qt::StrongFocus);
    // Its name is what it colours, given by its dialog.
    setAccessibleDescription(tr("点击颜色块或按空格键选择颜色"));
    setColor(colors::clBlack);
}

void ColorSwatch::setColor(ColorValue color)
{
    m_color = color;
    QPalette swatchPalette = palette();
    // The automatic background fill paints with the Window role, so changing that role recolours
    // the patch.
    swatchPalette.setColor(QPalette::Window, toQColor(color));
    setPalette(swatchPalette);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting the button go outside the swatch does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ColorSwatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked(); // Enter chooses a colour here rather than confirming the dialog
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ColorSwatch::focusInEvent(QFocusEvent *event)
{
    // The thicker frame marks the keyboard focus; focusOutEvent thins it again.
    setLineWidth(2);
    QLabel::focusInEvent(event);
}

void ColorSwatch::focusOutEvent(QFocusEvent *event)
{
    setLineWidth(1);
    QLabel::focusOutEvent(event);
}

void chooseSwatchColor(ColorSwatch &swatch, const ChooseColor &chooseColor)
{
    // Without a choice the swatch keeps its colour.
    if (const std::optional<QColor> chosen = chooseColor(toQColor(swatch.color()), swatch.window()))
        swatch.setColor(fromQColor(*chosen));
}
