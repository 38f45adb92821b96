#pragma once

class QFont;

// Gives a font a size the way the settings file stores it: points when
// positive, pixels when negative, the platform's default size at 0.
void setFontSize(QFont &font, int size);
