#include "core/app_error.h"
#include "rollcall/name_list.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
QStringList parseNameList(const QByteArray &bytes)
{
    return rollcall::NameList::fromBytes(bytes).toStringList();
}
} // namespace

TEST(NameList, LineEndsAndNul)
{
    const struct
    {
        QByteArray bytes;
        QStringList names;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\0b\nc", {"a"}},
        {QByteArray("a\nb\0c\nd", 7), {"a", "b"}},
        {QByteArray("\0a", 2), {}},
        {" x \n x\nx\nx", {" x ", " x", "x", "x"}},
        {"张三\r\n李四", {"张三", "李四"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseNameList(c.bytes), c.names) << c.bytes.toStdString();
}

// Bytes that no encoding reads: GB18030 marks them, the Windows code page
// drops them.
#ifdef Q_OS_WIN
static const QStringList kUnreadable;
#else
static const QStringList kUnreadable{QStringLiteral("\uFFFD ")};
#endif

// Lists saved as "Unicode text" (UTF-16 with a byte-order mark) and UTF-8
// with a mark read as their text; what cannot be read as text for certain
// is marked doubtful.
TEST(NameList, EncodingsAndDoubtfulReadings)
{
    const struct
    {
        QByteArray bytes;
        QStringList names;
        bool doubtful;
    } cases[] = {
        {"张三\r\n", {"张三"}, false},
        {"\xD5\xC5\xC8\xFD\r\n", {"张三"}, false}, // GB18030
        {"\xEF\xBB\xBF"
         "a\nb",
         {"a", "b"},
         false},
        {QByteArray("\xFF\xFE"
                    "\x20\x5F\x09\x4E\r\0\n\0"
                    "b\0",
                    12),
         {"张三", "b"},
         false},
        {QByteArray("\xFE\xFF"
                    "\x5F\x20\x4E\x09\0\n",
                    8),
         {"张三"},
         false},
        {QByteArray("\xFF\xFE"
                    "a\0\0\0b\0",
                    8),
         {"a"},
         true}, // a NUL character
        {QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         {"a"},
         true}, // odd length: a character cut
        {QByteArray("a\0b\0", 4), {"a"}, true}, // UTF-16 without its mark
        {"\x81\x20", kUnreadable, true}, // valid in no encoding
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         {"a"},
         false}, // a mark twice
        {QByteArray("\xFE\xFF"
                    "\xD9\x0A"
                    "\0a",
                    6),
         {"\uFFFD"
          "a"},
         true}, // half a surrogate pair
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(parseNameList(c.bytes), c.names);
        EXPECT_EQ(rollcall::decodeNameListChecked(c.bytes).doubtful, c.doubtful);
    }
}

TEST(NameList, UnreadableFileNamesPathAndReason)
{
    TempDir dir;
    try {
        rollcall::readNameListFile(dir.file("data.bak"));
        FAIL() << "no error";
    } catch (const AppError &error) {
        EXPECT_TRUE(error.text().startsWith("Cannot open file")) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(dir.file("data.bak"))));
        QFile missing(dir.file("data.bak"));
        missing.open(QIODevice::ReadOnly);
        EXPECT_TRUE(error.text().contains(missing.errorString())) << error.text().toStdString();
    }
}

// Saved lists read back as they were, whatever their characters; on Windows
// they are in the ANSI code page when it holds them all.
TEST(NameList, SavedTextReadsBackUnchanged)
{
    for (const QString &text :
         {QStringLiteral("张三\r\n李四\r\n"), QStringLiteral("Zoë 🙂 ğ\r\n张三"), QStringLiteral("abc")}) {
        EXPECT_EQ(rollcall::decodeNameList(rollcall::encodeNameList(text)), text) << text.toStdString();
#ifdef Q_OS_WIN
        if (QString::fromLocal8Bit(text.toLocal8Bit()) == text) {
            EXPECT_EQ(rollcall::encodeNameList(text), text.toLocal8Bit()) << text.toStdString();
        }
#endif
    }
}

TEST(NameList, ListsInTheChineseWindowsCodePageAreRead)
{
    const QStringList names{"王小明", "李晓红", "Zhang Wei", "欧阳娜娜"};
    const QByteArray bytes = "\xCD\xF5\xD0\xA1\xC3\xF7\r\n\xC0\xEE\xCF\xFE\xBA\xEC\r\nZhang Wei\r\n"
                             "\xC5\xB7\xD1\xF4\xC4\xC8\xC4\xC8"; // GBK
    ASSERT_FALSE(QByteArrayView(bytes).isValidUtf8());
    EXPECT_EQ(parseNameList(bytes), names);
}
