#pragma once

#include <QRgb>

#include <xcb/xcb.h>

class QWidget;
class XClient;

// What the screen shows of the program's name when another program's
// full-screen window is in front: the copy of the name area that the
// program puts above it. The tests give the name a colour that nothing else
// on the screen has.
namespace nameOverSlides {

inline constexpr QRgb kNameColor = qRgb(255, 0, 0);

// The copy, when the program has made one.
QWidget *copy();

// How many pixels of the name's colour the screen shows where the widget is.
int nameColoredPixels(const QWidget &widget);

// Waits until the copy is on screen, stacked above the full-screen window,
// and shows the part of the name area in the name's colour. (xfwm4 lets the
// main window itself come above the slides too.)
bool waitSeen(const XClient &display, xcb_window_t fullScreen, const QWidget &part);

} // namespace nameOverSlides
