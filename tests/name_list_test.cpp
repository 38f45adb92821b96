#include "rollcall/name_list.h"
#include "shell/app_error.h"
#include "support/temp_dir.h"

#include <QStringEncoder>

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

TEST(NameList, UnreadableFileNamesPathAndReason)
{
    TempDir dir;
    try {
        rollcall::readNameListFile(dir.file("data.bak"));
        FAIL() << "no error";
    } catch (const AppError &error) {
        EXPECT_TRUE(error.text().startsWith("Cannot open file")) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(dir.file("data.bak")));
        EXPECT_TRUE(error.text().contains("No such file")) << error.text().toStdString();
    }
}

TEST(NameList, ListsInTheChineseWindowsCodePageAreRead)
{
    const QStringList names{"王小明", "李晓红", "Zhang Wei", "欧阳娜娜"};
    QStringEncoder gbk("GBK");
    ASSERT_TRUE(gbk.isValid());
    const QByteArray bytes = gbk(names.join("\r\n"));
    ASSERT_FALSE(QByteArrayView(bytes).isValidUtf8());
    EXPECT_EQ(parseNameList(bytes), names);
}
