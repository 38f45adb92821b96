#pragma once

#include <QPalette>

class QColor;
class QWidget;

// One colour of a widget's palette changed, the others kept as they are.
void setPaletteColor(QWidget &widget, QPalette::ColorRole role, const QColor &color);
