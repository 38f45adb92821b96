/*
 * Picks the QFont setter by sign, as QFont takes only sizes above zero: -16 becomes 16 pixels.
 */
#include "core/font_size.h"

#include <QFont>

void setFontSize(QFont &font, int size)
{
    if (size > 0)
        font.setPointSize(size);
    else if (size < 0)
        font.setPixelSize(-size);
    else
        font.setPointSizeF(QFont().pointSizeF());
}
