#include "dialogs/name_list_tidy.h"

#include <gtest/gtest.h>

namespace {

struct TidyCase
{
    const char *what;
    const char *text;
    const char *tidied;
};

class TidyNameList : public ::testing::TestWithParam<TidyCase>
{};

TEST_P(TidyNameList, Rule)
{
    const TidyCase &c = GetParam();
    EXPECT_EQ(dialogs::tidyNameList(QString::fromUtf8(c.text)), QString::fromUtf8(c.tidied)) << c.what;
}

// k empty lines between two names become ceil((k+1)/2) - 1, before the first
// name ceil(k/2); line ends at the end are halved the same way.
INSTANTIATE_TEST_SUITE_P(
    Rules, TidyNameList,
    ::testing::Values(
        TidyCase{"no empty line", "a\r\nb", "a\r\nb"},
        TidyCase{"1 empty line between names", "a\r\n\r\nb", "a\r\nb"},
        TidyCase{"2 empty lines between names", "a\r\n\r\n\r\nb", "a\r\n\r\nb"},
        TidyCase{"3 empty lines between names", "a\r\n\r\n\r\n\r\nb", "a\r\n\r\nb"},
        TidyCase{"4 empty lines between names", "a\r\n\r\n\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"},
        TidyCase{"5 empty lines between names", "a\r\n\r\n\r\n\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"},
        TidyCase{"1 empty line first", "\r\na", "\r\na"},
        TidyCase{"2 empty lines first", "\r\n\r\na", "\r\na"},
        TidyCase{"3 empty lines first", "\r\n\r\n\r\na", "\r\n\r\na"},
        TidyCase{"4 empty lines first", "\r\n\r\n\r\n\r\na", "\r\n\r\na"},
        TidyCase{"one line end at the end", "a\r\n", "a\r\n"},
        TidyCase{"two line ends at the end", "a\r\n\r\n", "a\r\n"},
        TidyCase{"three line ends at the end", "a\r\n\r\n\r\n", "a\r\n\r\n"},
        TidyCase{"only line ends", "\r\n\r\n\r\n\r\n", "\r\n\r\n"},
        TidyCase{"empty text", "", ""},
        TidyCase{"a line of spaces is not empty", "a\r\n  \r\nb", "a\r\n  \r\nb"},
        TidyCase{"a line of one tab is not empty", "a\r\n\t\r\nb", "a\r\n \r\nb"},
        TidyCase{"full-width space inside a name", "张\u3000三", "张  三"},
        TidyCase{"full-width spaces in a row", "\u3000\u3000李四\u3000", "    李四  "},
        TidyCase{"tab inside a name", "王\t五", "王 五"},
        TidyCase{"tabs in a row", "a\t\tb\t", "a  b "},
        TidyCase{"names are not trimmed", " a \r\nb ", " a \r\nb "},
        TidyCase{"a line of a full-width space is not empty", "a\r\n\u3000\r\nb", "a\r\n  \r\nb"}));

} // namespace
