/*
 * Checks the conversions between colour text, ColorValue and QColor. Two table tests take one
 * direction each: text to value, where refused text gives an empty optional, and value to text,
 * where a value without a name falls back to hexadecimal. A third chains both directions, so it
 * also fails when the two sides disagree about a name. The last pins the byte order in which a
 * plain value meets QColor.
 */
#include "core/color_text.h"

#include <gtest/gtest.h>

TEST(ColorText, textToColor)
{
    // Names match regardless of letter case, so clwhite and CLWHITE both give 0x00FFFFFF. Numbers
    // are read too: hexadecimal after $ or 0x, otherwise decimal, with -1 wrapping to 0xFFFFFFFF.
    // A colour word outside the list, such as clPink or red, is refused.
    const struct
    {
        const char *text;
        // Empty means refused. No ColorValue could stand for that, since 0 is black and 0xFFFFFFFF
        // is what "-1" gives.
        std::optional<ColorValue> value;
    } cases[] = {
        {"clLime", 0x0000FF00},
        {"clwhite", 0x00FFFFFF},
        {"CLWHITE", 0x00FFFFFF},
        {"clMaroon", 0x00000080},
        {"clSkyBlue", 0x00F0CAA6},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
        {"clBtnFace", 0xFF00000F},
        {"clMenuBar", 0xFF00001E},
        {"clHotLight", 0xFF00001A},
        {"$00123456", 0x00123456},
        {"0xFF", 0xFF},
        {"255", 0xFF},
        {"-1", 0xFFFFFFFF},
        {"clPink", std::nullopt},
        {"", std::nullopt},
        {"red", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textToColor(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ColorText, colorToText)
{
    // The fallback is $ and eight upper-case digits with leading zeros, a form textToColor reads
    // back. 0xFF000019 lies between two named system colours, 18 and 1A, but has no name itself
    // and so stays a number.
    const struct
    {
        ColorValue value;
        const char *text;
    } cases[] = {
        {0x00000000, "clBlack"},   {0x00FFFFFF, "clWhite"},     {0x00A4A0A0, "clMedGray"},
        {0x1FFFFFFF, "clNone"},    {0xFF000000, "clScrollBar"}, {0xFF000018, "clInfoBk"},
        {0x00123456, "$00123456"}, {0x00ABCDEF, "$00ABCDEF"},   {0xFF000019, "$FF000019"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorToText(c.value), QString::fromUtf8(c.text)) << c.text;
}

TEST(ColorText, EveryNameRoundTrips)
{
    // Each name must be the very one colorToText picks for its value. Giving two names the same
    // value would break this for one of them, as would a different spelling or letter case.
    for (const char *name : {"clBlack",
                             "clMaroon",
                             "clGreen",
                             "clOlive",
                             "clNavy",
                             "clPurple",
                             "clTeal",
                             "clGray",
                             "clSilver",
                             "clRed",
                             "clLime",
                             "clYellow",
                             "clBlue",
                             "clFuchsia",
                             "clAqua",
                             "clWhite",
                             "clMoneyGreen",
                             "clSkyBlue",
                             "clCream",
                             "clMedGray",
                             "clNone",
                             "clDefault",
                             "clScrollBar",
                             "clBackground",
                             "clActiveCaption",
                             "clInactiveCaption",
                             "clMenu",
                             "clWindow",
                             "clWindowFrame",
                             "clMenuText",
                             "clWindowText",
                             "clCaptionText",
                             "clActiveBorder",
                             "clInactiveBorder",
                             "clAppWorkSpace",
                             "clHighlight",
                             "clHighlightText",
                             "clBtnFace",
                             "clBtnShadow",
                             "clGrayText",
                             "clBtnText",
                             "clInactiveCaptionText",
                             "clBtnHighlight",
                             "cl3DDkShadow",
                             "cl3DLight",
                             "clInfoText",
                             "clInfoBk",
                             "clHotLight",
                             "clGradientActiveCaption",
                             "clGradientInactiveCaption",
                             "clMenuHighlight",
                             "clMenuBar"}) {
        const auto value = textToColor(QString::fromLatin1(name));
        // The assertion must come before the dereference below, because reading an empty optional
        // is undefined. It also ends the test at the first unknown name.
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(colorToText(*value), QString::fromLatin1(name));
    }
}

TEST(ColorText, PlainValuesAreRedInTheLowByte)
{
    EXPECT_EQ(toQColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0x00FF0000), QColor(0, 0, 255));
    // Red goes to bits 0-7, green to 8-15 and blue to 16-23, so 12, 34, 56 reads backwards as
    // 563412. The opaque alpha of the QColor is not carried over: the top byte stays 0, where 0xFF
    // would mark a system colour.
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x00563412u);
    EXPECT_EQ(colorToText(fromQColor(QColor(1, 2, 3))), "$00030201");
}
