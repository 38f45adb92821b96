/*
 * Checks tidyNameList row by row against the exact text it has to give back. A run of line ends is
 * halved and rounded up: the five between the names of the row with 4 empty lines come back as
 * three, which is 2 empty lines. A full-width space turns into two ordinary spaces and a tab into
 * one, and blanks at the ends of a name stay. A line that holds a blank counts as a name, so it
 * breaks a run.
 */
#include "dialogs/name_list_tidy.h"

#include <gtest/gtest.h>

namespace {

// k empty lines between two names become ceil((k+1)/2) - 1, before the first
// name ceil(k/2); line ends at the end are halved the same way.
TEST(TidyNameList, Rules)
{
    const struct
    {
        const char *what;
        const char *text;
        const char *tidied;
    } cases[] = {
        {"no empty line", "a\r\nb", "a\r\nb"},
        {"1 empty line between names", "a\r\n\r\nb", "a\r\nb"},
        {"2 empty lines between names", "a\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"3 empty lines between names", "a\r\n\r\n\r\n\r\nb", "a\r\n\r\nb"},
        {"4 empty lines between names", "a\r\n\r\n\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"},
        {"5 empty lines between names", "a\r\n\r\n\r\n\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"},
        {"1 empty line first", "\r\na", "\r\na"},
        {"2 empty lines first", "\r\n\r\na", "\r\na"},
        {"3 empty lines first", "\r\n\r\n\r\na", "\r\n\r\na"},
        {"4 empty lines first", "\r\n\r\n\r\n\r\na", "\r\n\r\na"},
        {"one line end at the end", "a\r\n", "a\r\n"},
        {"two line ends at the end", "a\r\n\r\n", "a\r\n"},
        {"three line ends at the end", "a\r\n\r\n\r\n", "a\r\n\r\n"},
        {"only line ends", "\r\n\r\n\r\n\r\n", "\r\n\r\n"},
        {"empty text", "", ""},
        {"a line of spaces is not empty", "a\r\n  \r\nb", "a\r\n  \r\nb"},
        {"a line of one tab is not empty", "a\r\n\t\r\nb", "a\r\n \r\nb"},
        {"full-width space inside a name", "张\u3000三", "张  三"},
        {"full-width spaces in a row", "\u3000\u3000李四\u3000", "    李四  "},
        {"tab inside a name", "王\t五", "王 五"},
        {"tabs in a row", "a\t\tb\t", "a  b "},
        {"names are not trimmed", " a \r\nb ", " a \r\nb "},
        {"a line of a full-width space is not empty", "a\r\n\u3000\r\nb", "a\r\n  \r\nb"},
    };
    // The literals are UTF-8 and are decoded first, so that a full-width space is one character to
    // the code under test.
    for (const auto &c : cases)
        EXPECT_EQ(dialogs::tidyNameList(QString::fromUtf8(c.text)), QString::fromUtf8(c.tidied)) << c.what;
}

} // namespace
