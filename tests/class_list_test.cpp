// The classes of a program folder: which exist, their files, and adding,
// renaming and deleting them, as stored on disk.
#include "classes/class_list.h"
#include "core/app_error.h"
#include "support/system_text.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using classes::ClassList;

class ClassListTest : public ::testing::Test
{
protected:
    TempDir dir;

    // Builds a new list from the disk. Calling it after a change therefore checks what was stored,
    // not what the changed object remembers.
    ClassList read()
    {
        ClassList list(dir.path());
        list.read();
        return list;
    }
    // Takes the name as spelled on disk, already encoded and with its extension. The folder is
    // made on the first call and left alone on later ones.
    void writeClass(const QString &fileName, const QByteArray &bytes)
    {
        QDir(dir.path()).mkpath(QStringLiteral("classes"));
        dir.write("classes/" + fileName, bytes);
    }
    // The list, and a round and a history to go with it.
    void writeClassWithItsFiles(const QString &name, const QByteArray &list)
    {
        writeClass(name + ".txt", list);
        writeClass(name + ".round.txt", "r");
        writeClass(name + ".round-position.txt", "p");
        writeClass(name + ".history.txt", "h");
    }
    // Sorted by name, so that the result can be compared with a written-out list. A missing folder
    // gives an empty list.
    QStringList classFiles() const { return QDir(dir.file("classes")).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ClassListTest, ADataBakOnlySetUpIsOneClassAndStaysAsItWas)
{
    dir.write("set.ini", "[set]\r\nshunxu=1\r\n");
    dir.write("data.bak", "甲\r\n");
    ClassList list = read();
    EXPECT_EQ(list.names(), QStringList{"默认班级"});
    EXPECT_EQ(list.current(), "默认班级");
    EXPECT_EQ(list.files("默认班级").list, dir.file("data.bak"));
    EXPECT_EQ(list.files("默认班级").round, dir.file("round.txt"));
    EXPECT_EQ(list.files("默认班级").roundPosition, dir.file("round-position.txt"));
    EXPECT_EQ(list.files("默认班级").history, dir.file("history.txt"));
    // Choosing the class that is already current writes nothing: the settings stay the same to the
    // byte, and no classes folder appears.
    list.setCurrent("默认班级");
    EXPECT_EQ(dir.read("set.ini"), "[set]\r\nshunxu=1\r\n");
    EXPECT_FALSE(QFileInfo::exists(dir.file("classes")));
}

TEST_F(ClassListTest, TheFolderSaysWhichClassesExist)
{
    // The first class takes its name from firstclass and is listed even though there is no
    // data.bak here. 一班.txt must not add a second class of that name. Side files and other
    // extensions are no classes, and CON.txt is left out because this program would have written
    // %43ON.txt.
    dir.write("set.ini", "[set]\r\nfirstclass=一班\r\n");
    writeClass("张老师.txt", "");
    writeClass("李老师.txt", "");
    writeClass("王老师.txt", "");
    writeClass("a%2Fb.txt", "");
    writeClass("李老师.round.txt", "");
    writeClass("李老师.round-position.txt", "");
    writeClass("李老师.history.txt", "");
    writeClass("notes.md", "");
    writeClass("一班.txt", ""); // the first class's name again
#ifndef Q_OS_WIN // Windows makes no file of a device's name
    writeClass("CON.txt", ""); // not as this program spells the name
#endif
    // Where Latin names go among Chinese ones is the system's collation.
    QStringList names = read().names();
    // Taken out before the comparison, which then checks only the order of the Chinese names.
    EXPECT_TRUE(names.removeOne("a/b"));
    EXPECT_EQ(names, (QStringList{"一班", "李老师", "王老师", "张老师"}))
        << "the first class, then the others as Chinese sorts them";
    EXPECT_EQ(read().files("a/b").list, dir.file("classes/a%2Fb.txt"));
    EXPECT_EQ(read().files("李老师").round, dir.file("classes/李老师.round.txt"));
    EXPECT_EQ(read().files("李老师").roundPosition, dir.file("classes/李老师.round-position.txt"));
    EXPECT_EQ(read().files("李老师").history, dir.file("classes/李老师.history.txt"));
}

TEST_F(ClassListTest, TheCurrentClassIsStoredOnceItIsNotTheFirst)
{
    dir.write("set.ini", "[set]\r\n");
    writeClass("二班.txt", "");
    ClassList list = read();
    // Without a currentclass entry the first class is current, so the entry is added only when
    // another class is chosen.
    list.setCurrent("二班");
    EXPECT_EQ(dir.read("set.ini"), systemText("[set]\r\ncurrentclass=二班\r\n"));
    EXPECT_EQ(read().current(), "二班");
    // Going back to the first class rewrites the entry and does not remove it. Left as it was, it
    // would bring 二班 back at the next start.
    list.setCurrent("默认班级");
    EXPECT_EQ(dir.read("set.ini"), systemText("[set]\r\ncurrentclass=默认班级\r\n")) << "kept true once there";
    EXPECT_EQ(read().current(), "默认班级");

    dir.write("set.ini", "[set]\r\ncurrentclass=三班\r\n");
    // The settings may name a class whose file no longer exists; the first class is then current.
    EXPECT_EQ(read().current(), "默认班级") << "a class that is gone";
}

TEST_F(ClassListTest, NamesThatAreRefused)
{
    writeClass("二班.txt", "");
    ClassList list = read();
    // The typed name is trimmed before it is checked. A class being renamed may keep its own name,
    // so 二班 is refused for a new class but accepted when 二班 itself is renamed. The length is
    // measured on the encoded name: 196 letters pass, while 196 slashes become 588 characters and
    // fail. Half a surrogate pair has no UTF-8 form and is refused; a whole pair is fine.
    const struct
    {
        QString typed;
        QString renamed;
        const char *refusal; // the start of the message, or nothing
    } cases[] = {
        {"", "", "班级名称不能为空"},
        {"  \t", "", "班级名称不能为空"},
        {"二班", "", "已经有名为“二班”的班级"},
        {" 二班 ", "", "已经有名为“二班”的班级"},
        {"默认班级", "", "已经有名为“默认班级”的班级"},
        {"二班", "二班", ""},
        {"Class", "", ""},
        {QString(196, u'a'), "", ""},
        {QString(197, u'a'), "", "班级名称太长"},
        {QString(196, u'/'), "", "班级名称太长"}, // each is %2F in the file name
        {"a/b", "", ""},
        {QString(QChar(0xFEFF)) + u'C', "", ""},
        {QString(QChar(0xD800)) + u'y', "", "班级名称里有无法保存的字符"},
        {QString(QChar(0xDBFF)), "", "班级名称里有无法保存的字符"},
        {u'a' + QString(QChar(0xDC00)) + u'b', "", "班级名称里有无法保存的字符"},
        {QString::fromUtf16(u"\U0001F600"), "", ""}, // a whole pair
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString refusal = list.refusal(c.typed, c.renamed);
        // An empty expectation needs its own branch, because every message starts with an empty
        // string and the check would pass for any refusal.
        if (*c.refusal)
            EXPECT_TRUE(refusal.startsWith(QString::fromUtf8(c.refusal))) << refusal.toStdString();
        else
            EXPECT_EQ(refusal, "");
    }
    list.add("Class");
    EXPECT_TRUE(list.refusal("CLASS").startsWith("已经有名为“Class”的班级")) << "in any case, as Windows names files";
}

TEST_F(ClassListTest, AddingMakesTheFolderAndAnEmptyList)
{
    dir.write("set.ini", "[set]\r\n");
    ClassList list = read();
    // The two names look alike but encode differently, to a%2Fb.txt and a%252Fb.txt, so neither
    // overwrites the other.
    list.add("  a/b ");
    list.add("a%2Fb");
    // The order of names that differ only in punctuation is the system's.
    ASSERT_EQ(list.names().size(), 3);
    EXPECT_EQ(list.names()[0], "默认班级");
    EXPECT_EQ(QSet<QString>(list.names().begin() + 1, list.names().end()), (QSet<QString>{"a/b", "a%2Fb"}));
    EXPECT_EQ(list.current(), "默认班级");
    EXPECT_EQ(classFiles(), (QStringList{"a%252Fb.txt", "a%2Fb.txt"}));
    EXPECT_EQ(dir.read("classes/a%2Fb.txt"), "");
    // Adding a class does not make it current, so the settings need no change.
    EXPECT_EQ(dir.read("set.ini"), "[set]\r\n");
    EXPECT_EQ(read().names(), list.names());
}

TEST_F(ClassListTest, RenamingMovesTheClassFiles)
{
    dir.write("set.ini", "[set]\r\n");
    writeClassWithItsFiles("二班", "甲\r\n");
    ClassList list = read();
    list.setCurrent("二班");
    // All four files move together, and the new name is trimmed first. The class is current, so
    // currentclass has to follow; with the old name left there the next start would fall back to
    // the first class.
    list.rename("二班", " 三年级二班 ");
    EXPECT_EQ(classFiles(), (QStringList{"三年级二班.history.txt", "三年级二班.round-position.txt",
                                         "三年级二班.round.txt", "三年级二班.txt"}));
    EXPECT_EQ(dir.read("classes/三年级二班.txt"), "甲\r\n");
    EXPECT_EQ(list.current(), "三年级二班");
    EXPECT_EQ(dir.read("set.ini"), systemText("[set]\r\ncurrentclass=三年级二班\r\n"));

    // The first class's files carry no class name, so only the firstclass entry is written. The
    // current class is another one and stays.
    list.rename("默认班级", "一班");
    EXPECT_EQ(dir.read("set.ini"), systemText("[set]\r\ncurrentclass=三年级二班\r\nfirstclass=一班\r\n"));
    EXPECT_EQ(read().names(), (QStringList{"一班", "三年级二班"}));
    EXPECT_EQ(read().current(), "三年级二班");
}

TEST_F(ClassListTest, DeletingAClassDeletesItsFiles)
{
    dir.write("set.ini", "[set]\r\n");
    writeClassWithItsFiles("二班", "甲\r\n");
    writeClass("三班.txt", "乙\r\n");
    ClassList list = read();
    list.setCurrent("二班");
    // The round, position and history files go along with the list, while 三班 is untouched. As the
    // deleted class was current, the first class takes over, in the object and after reading
    // again.
    list.remove("二班");
    EXPECT_EQ(classFiles(), QStringList{"三班.txt"});
    EXPECT_EQ(list.names(), (QStringList{"默认班级", "三班"}));
    EXPECT_EQ(list.current(), "默认班级");
    EXPECT_EQ(read().current(), "默认班级");
}

// data.bak always holds the first class: deleting it moves the next class
// in, with its round and history.
TEST_F(ClassListTest, DeletingTheFirstClassMovesTheNextIntoDataBak)
{
    dir.write("set.ini", "[set]\r\n");
    dir.write("data.bak", "旧\r\n");
    dir.write("round.txt", "old round");
    dir.write("round-position.txt", "old position");
    dir.write("history.txt", "old history");
    writeClass("李.txt", "乙\r\n");
    writeClass("李.round.txt", "r");
    writeClass("张.txt", "丙\r\n");
    writeClass("张.history.txt", "h");
    ClassList list = read();
    // 李 comes next in the order and moves out of the classes folder: its list replaces data.bak
    // and its round replaces round.txt.
    list.remove("默认班级");
    EXPECT_EQ(list.names(), (QStringList{"李", "张"}));
    EXPECT_EQ(list.current(), "李");
    EXPECT_EQ(dir.read("data.bak"), "乙\r\n");
    EXPECT_EQ(dir.read("round.txt"), "r");
    // 李 has no position or history file, so the old ones must go; left in place, they would pass
    // the deleted class's history on to 李.
    EXPECT_FALSE(QFileInfo::exists(dir.file("round-position.txt")));
    EXPECT_FALSE(QFileInfo::exists(dir.file("history.txt")));
    EXPECT_EQ(classFiles(), (QStringList{"张.history.txt", "张.txt"}));
    // The first class has no file name to take its name from, so the new name has to be stored
    // here.
    EXPECT_EQ(dir.read("set.ini"), systemText("[set]\r\nfirstclass=李\r\n"));
    EXPECT_EQ(read().names(), list.names());

    // The same move again, this time with a history and no round. 张 was the only class left in the
    // folder, which is then empty.
    list.remove("李");
    EXPECT_EQ(list.names(), QStringList{"张"});
    EXPECT_EQ(dir.read("history.txt"), "h");
    EXPECT_TRUE(classFiles().isEmpty());
    // Removing the only class changes nothing and throws nothing, so at least one class remains.
    list.remove("张");
    EXPECT_EQ(list.names(), QStringList{"张"}) << "the last class stays";
    EXPECT_EQ(dir.read("data.bak"), "丙\r\n");
}

} // namespace
