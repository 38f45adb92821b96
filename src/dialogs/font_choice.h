#pragma once

#include "dialogs/color_swatch.h"

#include <QString>
#include <QStringList>

class QFont;
class NameFont;
class FontDialog;

namespace platform {
class Messages;
}

// The options dialog's font button: the font dialog filled from the name's
// type, and what it applies to it when confirmed.

// The style names as the font dialog lists them: "常规", "斜体", "粗体",
// "粗斜体", translated.
QStringList fontStyleNames();

// The name of exactly that style; empty when the font is also underlined or
// struck out.
QString fontStyleName(const QFont &font);

// A face name cut to at most 31 bytes of UTF-8, on a character boundary
// (the longest face name the settings file's readers take).
QString cutFaceName(const QString &face);

void fillFontDialog(FontDialog &dialog, const NameFont &name);

// Face, style, size and colour, in that order. A size that is no 32-bit
// integer throws AppError once face and style are applied.
void applyFontDialog(const FontDialog &dialog, NameFont &name);

// Creates, fills and shows the font dialog modally and applies it when
// confirmed; it is centred on centreOn.
void runFontDialog(NameFont &name, platform::Messages &messages, QWidget *centreOn, QWidget *parent,
                   const ChooseColor &chooseColor);
