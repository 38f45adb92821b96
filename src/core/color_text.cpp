/*
 * Converts colours between the 32-bit stored value, its text and the QColor to paint with. Both
 * text directions search one table of names before falling back to numbers, so a named value
 * written as text reads back as the same value. Painting goes by the top byte first: FF selects a
 * palette colour by index, two special values are handled next, and the rest is split into red,
 * green and blue. The way back from QColor yields plain values only.
 */
#include "core/color_text.h"

#include "core/int_text.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct NamedColor
{
    const char *name;
    ColorValue value;
};

constexpr ColorValue systemColor(ColorValue index)
{
    return 0xFF000000u + index;
}

// Values must stay distinct: colorToText() returns the first match, so a second name for a value
// would read but never be written. Index 25 has no entry, so 0xFF000019 is written as "$FF000019".
constexpr std::array<NamedColor, 52> kNamedColors{{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", systemColor(0)},
    {"clBackground", systemColor(1)},
    {"clActiveCaption", systemColor(2)},
    {"clInactiveCaption", systemColor(3)},
    {"clMenu", systemColor(4)},
    {"clWindow", systemColor(5)},
    {"clWindowFrame", systemColor(6)},
    {"clMenuText", systemColor(7)},
    {"clWindowText", systemColor(8)},
    {"clCaptionText", systemColor(9)},
    {"clActiveBorder", systemColor(10)},
    {"clInactiveBorder", systemColor(11)},
    {"clAppWorkSpace", systemColor(12)},
    {"clHighlight", systemColor(13)},
    {"clHighlightText", systemColor(14)},
    {"clBtnFace", systemColor(15)},
    {"clBtnShadow", systemColor(16)},
    {"clGrayText", systemColor(17)},
    {"clBtnText", systemColor(18)},
    {"clInactiveCaptionText", systemColor(19)},
    {"clBtnHighlight", systemColor(20)},
    {"cl3DDkShadow", systemColor(21)},
    {"cl3DLight", systemColor(22)},
    {"clInfoText", systemColor(23)},
    {"clInfoBk", systemColor(24)},
    {"clHotLight", systemColor(26)},
    {"clGradientActiveCaption", systemColor(27)},
    {"clGradientInactiveCaption", systemColor(28)},
    {"clMenuHighlight", systemColor(29)},
    {"clMenuBar", systemColor(30)},
}};

// Red sits in the lowest byte, the reverse of the usual RRGGBB: 0x00F0CAA6 gives red 166, green
// 202, blue 240. The top byte is dropped.
QColor fromBgr(ColorValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Display-element colours map onto the nearest palette role.
QColor systemPaletteColor(ColorValue index)
{
    // Fetched on every call, so a changed application palette takes effect at the next conversion.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1:
    case 12:
        return palette.color(QPalette::Dark);
    case 2:
    case 13:
    case 26:
    case 27:
    case 29:
        return palette.color(QPalette::Highlight);
    case 3:
    case 17:
    case 19:
    case 28:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case 5:
    case 24:
        return palette.color(QPalette::Base);
    case 7:
    case 8:
    case 18:
    case 23:
        return palette.color(QPalette::WindowText);
    case 9:
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 16:
        return palette.color(QPalette::Mid);
    case 20:
        return palette.color(QPalette::Light);
    case 21:
    case 6:
        return palette.color(QPalette::Shadow);
    case 22:
        return palette.color(QPalette::Midlight);
    // Takes the named indices 0, 4, 10, 11, 15 and 30, and any index without a name.
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QString colorToText(ColorValue color)
{
    for (const NamedColor &named : kNamedColors) {
        if (named.value == color)
            return QString::fromLatin1(named.name);
    }
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<ColorValue> textToColor(const QString &text)
{
    for (const NamedColor &named : kNamedColors) {
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    // The cast wraps modulo 2^32, so a negative number lands among the display-element colours:
    // -16777201 becomes 0xFF00000F, which is clBtnFace.
    if (const auto number = parseIntText(text))
        return static_cast<ColorValue>(*number);
    return std::nullopt;
}

QColor toQColor(ColorValue color)
{
    // Only the low byte is passed on as the index; bits 8 to 23 are ignored here.
    if ((color & 0xFF000000u) == 0xFF000000u)
        return systemPaletteColor(color & 0xFFu);
    // This and the next test must come before fromBgr(), which would drop the top byte and paint
    // clNone white and clDefault black.
    if (color == 0x1FFFFFFFu) // clNone
        return QColor(Qt::transparent);
    if (color == 0x20000000u) // clDefault
        return QGuiApplication::palette().color(QPalette::Window);
    return fromBgr(color);
}

// Alpha is not stored: the transparent colour that clNone paints as comes back as 0, clBlack.
ColorValue fromQColor(const QColor &color)
{
    return static_cast<ColorValue>(color.red()) | (static_cast<ColorValue>(color.green()) << 8) |
           (static_cast<ColorValue>(color.blue()) << 16);
}
