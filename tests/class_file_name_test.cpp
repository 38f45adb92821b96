// A class's name as a file name and back.
#include "classes/class_file_name.h"

#include <gtest/gtest.h>

namespace {

using classes::classNameOf;
using classes::fileBaseName;
using classes::isSideFileBase;

TEST(ClassFileName, NamesAndTheirFiles)
{
    // The percent sign is encoded as well, which keeps names apart: a/b becomes a%2Fb, while a
    // name typed as a%2Fb becomes a%252Fb. Dots and spaces are encoded only at the ends. A device
    // name Windows reserves, in any case and also before a dot, has its first letter encoded:
    // Nul.txt gives %4Eul.txt. COM0 and LPT10 are not treated as such names.
    const struct
    {
        QString name;
        const char *base;
    } cases[] = {
        {"三年级二班", "三年级二班"},
        {"Class 3 (b)", "Class 3 (b)"},
        {"a/b", "a%2Fb"},
        {"a%2Fb", "a%252Fb"},
        {"<>:\"/\\|?*%", "%3C%3E%3A%22%2F%5C%7C%3F%2A%25"},
        {QStringLiteral("a\tb\x01\x7F"), "a%09b%01%7F"},
        {"a.", "a%2E"},
        {"a ", "a%20"},
        {".a", "%2Ea"},
        {" a", "%20a"},
        {"..", "%2E%2E"},
        {"a.b", "a.b"},
        {"CON", "%43ON"},
        {"con", "%63on"},
        {"Nul.txt", "%4Eul.txt"},
        {"com1", "%63om1"},
        {"LPT9.a.b", "%4CPT9.a.b"},
        {"COM0", "COM0"},
        {"CONSOLE", "CONSOLE"},
        {"LPT10", "LPT10"},
        // The suffixes of a class's round and history files.
        {"x.round", "x%2Eround"},
        {"x.Round-Position", "x%2ERound-Position"},
        {"x.history", "x%2Ehistory"},
        {"x.history.y", "x.history.y"},
        {"x.roundy", "x.roundy"},
        {QStringLiteral("班\U0001F600/"), "班\U0001F600%2F"},
        // A byte-order mark first, which some systems drop from a file name.
        {QStringLiteral("\uFEFFC"), "%EF%BB%BFC"},
        {QStringLiteral("C\uFEFF"), "C\uFEFF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(fileBaseName(c.name), QString::fromUtf8(c.base));
        // Reading back the exact name also means that no two of these names can share a file.
        EXPECT_EQ(classNameOf(QString::fromUtf8(c.base)), c.name) << "the name is read back";
        // Otherwise a class called x.round would be taken for the round file of class x.
        EXPECT_FALSE(isSideFileBase(fileBaseName(c.name)));
    }
}

TEST(ClassFileName, EveryRefusedCharacterIsEncodedAndReadBack)
{
    QString all;
    // Starts at U+0000, so the string is built character by character; a literal cast to text
    // would end there.
    for (char16_t c = 0; c < 0x20; ++c)
        all += QChar(c);
    all += QStringLiteral("<>:\"/\\|?*%\x7F");
    const QString base = fileBaseName(all);
    for (const QChar c : base)
        EXPECT_TRUE(c == u'%' || c.isLetterOrNumber()) << int(c.unicode());
    EXPECT_EQ(classNameOf(base), all);
}

TEST(ClassFileName, SideFilesAreTold)
{
    EXPECT_TRUE(isSideFileBase("三年级二班.round"));
    // The suffix is matched in any case. An encoded dot, as in x%2Eround below, marks a class of
    // that name and not a side file.
    EXPECT_TRUE(isSideFileBase("三年级二班.ROUND-position"));
    EXPECT_TRUE(isSideFileBase("三年级二班.history"));
    EXPECT_FALSE(isSideFileBase("三年级二班"));
    EXPECT_FALSE(isSideFileBase("x%2Eround"));
}

} // namespace
