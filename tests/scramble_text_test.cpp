/*
 * Checks two functions that undo each other: scrambling gives one byte more than the text, a
 * marker that is the same for the texts tried, and unscrambling gives the text back. A scrambled
 * byte depends on its position as well as its value, with positions 256 apart acting alike.
 */
#include "about/scramble_text.h"

#include <gtest/gtest.h>

namespace {

using about::scrambleText;
using about::unscrambleText;

QByteArray allByteValues()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

TEST(scrambleText, UnscramblingGivesBackTheScrambledText)
{
    const QByteArray texts[] = {
        {},
        "a",
        QByteArray("\0", 1),
        "\xC3\xA9", // a two-byte character
        "\xE5\xBC\xA0\xE4\xB8\x89", // two three-byte characters
        "Rolvex \xE7\x82\xB9\xE5\x90\x8D", // mixed
        QByteArray(300, 'x'), // positions past 255
        allByteValues().repeated(3),
    };
    for (const QByteArray &text : texts) {
        const QByteArray scrambled = scrambleText(text);
        EXPECT_EQ(scrambled.size(), text.size() + 1);
        EXPECT_EQ(unscrambleText(scrambled), text) << text.size() << " bytes";
    }
}

TEST(scrambleText, ScramblingHidesTheTextAndEndsWithTheMarker)
{
    const QByteArray text = "Rolvex Rolvex";
    const QByteArray scrambled = scrambleText(text);
    EXPECT_FALSE(scrambled.contains("Rolvex"));
    // Bytes 0 to 5 and 7 to 12 hold the same word, so a difference here can come from the
    // positions alone.
    EXPECT_NE(scrambled.left(6), scrambled.mid(7, 6)) << "the position takes part";
    EXPECT_EQ(scrambled.back(), scrambleText({}).back());
    EXPECT_EQ(scrambled.back(), scrambleText("other").back());
}

TEST(scrambleText, PositionsActThroughTheirLowEightBits)
{
    const QByteArray scrambled = scrambleText(QByteArray(600, 'q'));
    EXPECT_EQ(scrambled[0], scrambled[256]);
    // 41 + 256 = 297, so both positions have the same low eight bits.
    EXPECT_EQ(scrambled[41], scrambled[297]);
    EXPECT_NE(scrambled[0], scrambled[1]);
}

TEST(unscrambleText, ShortInputs)
{
    EXPECT_EQ(unscrambleText({}), QByteArray());
    EXPECT_EQ(unscrambleText("z"), QByteArray()) << "one byte is only the marker";
    EXPECT_EQ(unscrambleText("ab").size(), 1);
}

} // namespace
