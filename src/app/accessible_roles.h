#pragma once

#include <QAccessible>

class QWidget;

// Has assistive technology see the widget in the role given: one that no
// widget of Qt's has (a status bar without QStatusBar's looks, a
// notification), or a window's for a window made from a plain widget,
// which Qt calls a filler, and a screen reader does not take for a window.
// Right after the widget is made, before anything asks for its interface.
void setAccessibleRole(QWidget &widget, QAccessible::Role role);
