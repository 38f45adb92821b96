/*
 * Runs parseIntText over a table of decimal and hexadecimal spellings, with the accepted values
 * and the refused texts side by side.
 */
#include "core/int_text.h"

#include <QString>

#include <gtest/gtest.h>

TEST(IntText, Forms)
{
    const struct
    {
        const char *text;
        // nullopt marks text that must be refused. Hex digits fill 32 bits, so $FFFFFFFF is -1 and
        // $100000000 is too wide, while decimals must fit the signed range.
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"115", 115},
        {"  42", 42},
        {"-7", -7},
        {"+7", 7},
        {"0x73", 115},
        {"0X73", 115},
        {"$73", 115},
        {"x73", 115},
        {"X73", 115},
        {"$FFFFFFFF", -1},
        {"$ffffffff", -1},
        {"$00000000FF", 255},
        {"$100000000", std::nullopt},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"0000000000000000005", 5},
        {"99999999999", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1 2", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseIntText(QString::fromUtf8(c.text)), c.value) << c.text;
}
