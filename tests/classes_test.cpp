// Several classes in the running program: the 班级 menu, calls and rounds
// per class, what is stored, and the class commands of 名单设置.
#include "core/system_text.h"
#include "dialogs/name_list_editor.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"
#include "support/system_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// Tests here run the real main window on a temporary folder. The files written before start() are
// what the window reads, classes are changed through the 班级 menu or the editor's buttons, and
// results are checked in the menu, the shown name and the files. recorded.messages both answers
// the program's questions and collects its texts, so an answer has to be set before the click that
// leads to the question.
class ClassesTest : public MainWindowTest
{
protected:
    // fileName carries its extension, and the bytes go to disk as given, so a test chooses the
    // line endings itself.
    void writeClass(const QString &fileName, const QByteArray &bytes)
    {
        QDir(dir.path()).mkpath(QStringLiteral("classes"));
        dir.write("classes/" + fileName, bytes);
    }
    // A failed ASSERT leaves only this helper, not the test calling it, so the steps after a
    // failed choice still run against the old class.
    void choose(const QString &name) { ASSERT_TRUE(Drive::chooseClass(*window, name)) << name.toStdString(); }
    // start() without arguments leaves the folder as the closed window left it, so the new window
    // reads the old one's files. A MainWindow reference taken earlier dangles after this, which is
    // why tests that restart go on through *window.
    void restart()
    {
        window->close();
        window.reset();
        start();
    }
    // 其它设置 opened, changed and confirmed.
    void changeOptions(const std::function<void(OptionsDialog &)> &change)
    {
        const auto options = std::make_unique<OptionsDialog>(window->optionsDialogContext());
        options->show();
        // The dialog is changed only once the listing of voices has ended. After 10 seconds
        // without that, the helper returns before change runs or "ok" is clicked, so the options
        // stay as they were.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->speaker().voices().isListing(); }, 10000));
        change(*options);
        findWidget<QPushButton>(*options, "ok").click();
    }
    // The editor's class commands as the teacher gives them: the button, and
    // the name typed into the box that asks for it.
    static void addClass(NameListEditor &editor, const QString &typed)
    {
        // The answer has to be arranged before the click, because the name box opens inside the
        // click and would hold it up until somebody answered.
        answerNameBox(typed);
        findWidget<QPushButton>(editor, "newClass").click();
    }
    static void renameClass(NameListEditor &editor, const QString &typed)
    {
        answerNameBox(typed);
        findWidget<QPushButton>(editor, "renameClass").click();
    }
    // No name box opens here. Whether the class goes depends on recorded.messages->answer, and
    // with unsaved edits on saveAnswer before it.
    static void deleteClass(NameListEditor &editor) { findWidget<QPushButton>(editor, "deleteClass").click(); }
};

// Used where a shuffled round has no fixed order, to compare which names came. QString sorts by
// code unit, not by pinyin: 丙 is U+4E19, 乙 U+4E59 and 甲 U+7532, which is why the expected lists
// read 丙, 乙, 甲.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

TEST_F(ClassesTest, TheClassMenuFollowsTheListEditor)
{
    writeClass("二班.txt", "");
    writeClass("a&b.txt", "");
    MainWindow &w = start("[set]\r\ncurrentclass=二班\r\n", "");
    QStringList captions;
    for (QAction *action : Drive::menu(w)->actions())
        captions.append(action->text());
    ASSERT_EQ(captions.indexOf("班级"), captions.indexOf("名单设置") + 1);
    QMenu *menu = Drive::classMenu(w);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->menuAction(), Drive::menu(w)->actions()[captions.indexOf("班级")]);
    // Latin after or before Chinese as the system collates.
    const QStringList items = Drive::classItems(w);
    // The two checks that follow index the first item and step past it, so a wrong count has to
    // end the test here.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], "默认班级");
    // A set, so either order of the two passes. The star marks the checked class, and the
    // ampersand is doubled because a single one in a Qt menu text marks a shortcut letter and
    // would not be shown.
    EXPECT_EQ(QSet<QString>(items.begin() + 1, items.end()), (QSet<QString>{"*二班", "a&&b"}));
    EXPECT_TRUE(std::all_of(menu->actions().cbegin(), menu->actions().cend(),
                            [](const QAction *action) { return action->isCheckable(); }));
}

// With more than one class, the window's title says which one is called.
TEST_F(ClassesTest, TheWindowTitleNamesTheClassInUse)
{
    MainWindow &w = start("", "");
    EXPECT_EQ(w.windowTitle(), "Rolvex- V" ROLVEX_VERSION) << "one class: the caption alone";
    w.close();
    window.reset();
    writeClass("二班.txt", "");
    start("[set]\r\ncurrentclass=二班\r\n", "");
    EXPECT_EQ(window->windowTitle(), "Rolvex- V" ROLVEX_VERSION " - 二班");
    choose(QStringLiteral("默认班级"));
    EXPECT_EQ(window->windowTitle(), "Rolvex- V" ROLVEX_VERSION " - 默认班级");
    choose(QStringLiteral("二班"));
    // The editor is modal, so the lambda works on it while the action's trigger is still waiting
    // for it to close. The title is read only after that, once the rename is through.
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "nameList"), [&] {
        auto *editor = qobject_cast<NameListEditor *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        renameClass(*editor, QStringLiteral("三班"));
    }));
    EXPECT_EQ(window->windowTitle(), "Rolvex- V" ROLVEX_VERSION " - 三班");
    // Deleting asks first, and the answer has to be yes by the time the button is clicked inside
    // the open dialog.
    recorded.messages->answer = true;
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "nameList"), [&] {
        auto *editor = qobject_cast<NameListEditor *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        deleteClass(*editor);
    }));
    EXPECT_EQ(window->windowTitle(), "Rolvex- V" ROLVEX_VERSION) << "one class left";
}

// Opened from the window's menu as a user opens it: the 班级 submenu,
// filled as it opens, shows the classes sorted.
TEST_F(ClassesTest, TheClassMenuOpensSortedFromTheWindowsMenu)
{
    writeClass("张老师.txt", "");
    writeClass("李老师.txt", "");
    writeClass("王老师.txt", "");
    MainWindow &w = start("[set]\r\ncurrentclass=王老师\r\n", "");
    QMenu *menu = Drive::menu(w);
    menu->popup(w.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QMenu *classes = Drive::classMenu(w);
    // The submenu is opened with the keyboard: its entry is made the active one, and the right
    // arrow then opens it, which gives the menu its chance to fill itself.
    menu->setActiveAction(classes->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return classes->isVisible(); }));
    QStringList items;
    for (const QAction *action : classes->actions())
        items.append((action->isChecked() ? "*" : "") + action->text());
    // The order tells collation from plain code units, which would give 张 (U+5F20), 李 (U+674E), 王
    // (U+738B). By pinyin it is li, wang, zhang. 默认班级 would fall between li and wang as mo, so it
    // leads as the first class and not by its name.
    EXPECT_EQ(items, (QStringList{"默认班级", "李老师", "*王老师", "张老师"})) << "as Chinese sorts them";
    menu->close();
}

// The next call comes from the class chosen; coming back, a class goes on
// with its round where it was left.
TEST_F(ClassesTest, SwitchingCallsFromTheChosenClassAndKeepsEachRound)
{
    for (const bool listOrder : {true, false}) {
        SCOPED_TRACE(listOrder ? "list order" : "shuffled");
        writeClass("二班.txt", "A\r\nB\r\nC\r\n");
        start(listOrder ? "[set]\r\nshunxu=1\r\n" : "[set]\r\n", "甲\r\n乙\r\n丙\r\n");
        // Each class's three names are split over two visits, 2 + 1 here and 1 + 2 in 二班. If a
        // switch began a new round, list order would give 甲, 乙, 甲 and the comparison of all three
        // names below would fail.
        QStringList first = call(2);
        choose("二班");
        EXPECT_EQ(Drive::nameText(*window), "ready");
        EXPECT_EQ(Drive::classItems(*window), (QStringList{"默认班级", "*二班"}));
        // The line breaks on both sides make this match the whole line, so a longer class name or
        // a key merely ending in these words would not pass.
        EXPECT_TRUE(dir.read("set.ini").contains(systemText("\r\ncurrentclass=二班\r\n")));
        QStringList second = call(1);
        choose("默认班级");
        first += call(1);
        choose("二班");
        second += call(2);
        EXPECT_EQ(sorted(first), (QStringList{"丙", "乙", "甲"}));
        EXPECT_EQ(sorted(second), (QStringList{"A", "B", "C"}));
        if (listOrder) {
            EXPECT_EQ(first + second, (QStringList{"甲", "乙", "丙", "A", "B", "C"}));
        }
        // The next pass starts another window on the same folder, so this one has to be gone
        // first.
        window->close();
        window.reset();
    }
}

TEST_F(ClassesTest, EachRoundIsKeptAcrossARestart)
{
    writeClass("二班.txt", "A\r\nB\r\nC\r\nD\r\n");
    start("[set]\r\nkeepround=1\r\n", "甲\r\n乙\r\n丙\r\n");
    QStringList first = call(1);
    choose("二班");
    QStringList second = call(2);
    EXPECT_TRUE(QFileInfo::exists(dir.file("round.txt")));
    EXPECT_TRUE(QFileInfo::exists(dir.file("classes/二班.round.txt")));
    EXPECT_TRUE(QFileInfo::exists(dir.file("classes/二班.round-position.txt")));

    // Both classes are in mid-round here, 1 of 3 and 2 of 4 names called, and only 二班 is current.
    // The two names still to come in each must complete its list without a repeat, so the round of
    // the class that was not current has to come back too.
    restart();
    EXPECT_EQ(Drive::classItems(*window), (QStringList{"默认班级", "*二班"})) << "the class called from last";
    second += call(2);
    choose("默认班级");
    first += call(2);
    EXPECT_EQ(sorted(first), (QStringList{"丙", "乙", "甲"}));
    EXPECT_EQ(sorted(second), (QStringList{"A", "B", "C", "D"}));
}

// Unticking 下次打开时接着本轮点名 forgets the saved round of every class.
TEST_F(ClassesTest, UntickingTheKeptRoundForgetsEveryClasssRound)
{
    writeClass("二班.txt", "A\r\nB\r\n");
    start("[set]\r\nkeepround=1\r\n", "甲\r\n乙\r\n");
    call(1);
    choose("二班");
    call(1);
    const QStringList roundFiles{"round.txt", "round-position.txt", "classes/二班.round.txt",
                                 "classes/二班.round-position.txt"};
    // Asserted before the option changes, since files that never existed would let the checks
    // after it pass without anything having been forgotten.
    for (const QString &file : roundFiles)
        ASSERT_TRUE(QFileInfo::exists(dir.file(file))) << file.toStdString();
    changeOptions([](OptionsDialog &options) { findWidget<QCheckBox>(options, "keepRound").setChecked(false); });
    for (const QString &file : roundFiles)
        EXPECT_FALSE(QFileInfo::exists(dir.file(file))) << file.toStdString();
}

// Switching 顺序点名 while another class is current starts a new round in
// the class left too, from its beginning: in memory, and with the round
// kept in its files.
TEST_F(ClassesTest, SwitchingTheOrderStartsANewRoundInEveryClass)
{
    const QStringList six{"A1", "A2", "A3", "A4", "A5", "A6"};
    for (const bool toListOrder : {true, false}) {
        for (const bool keepRound : {false, true}) {
            SCOPED_TRACE(std::string(toListOrder ? "to list order" : "to shuffled") +
                         (keepRound ? ", round kept" : ""));
            // All four passes share one folder, so round files kept by an earlier pass would
            // otherwise be there for a later one to go on from. Removing a file that is not there
            // just returns false.
            for (const char *file :
                 {"round.txt", "round-position.txt", "classes/二班.round.txt", "classes/二班.round-position.txt"})
                QFile::remove(dir.file(file));
            writeClass("二班.txt", "B1\r\nB2\r\nB3\r\n");
            // The program starts in the opposite order to the one the pass switches to, so ticking
            // or unticking the box is a real change each time.
            start(QByteArray("[set]\r\n") + (toListOrder ? "" : "shunxu=1\r\n") + (keepRound ? "keepround=1\r\n" : ""),
                  (six.join("\r\n") + "\r\n").toUtf8());
            call(2);
            choose("二班");
            call(1);
            changeOptions(
                [&](OptionsDialog &options) { findWidget<QCheckBox>(options, "listOrder").setChecked(toListOrder); });
            // With the round kept, the restart drops what was in memory, so the position of 0
            // checked below can come only from the files.
            if (keepRound)
                restart();
            choose("默认班级");
            EXPECT_EQ(window->rollCall().position(), 0) << "a new round";
            // Two of the six names were called before the switch. Had the old round gone on, only
            // four would be left in it and the six calls would run into the next round, so getting
            // all six once shows a fresh start.
            const QStringList next = call(6);
            if (toListOrder)
                EXPECT_EQ(next, six);
            else
                EXPECT_EQ(sorted(next), six);
            window->close();
            window.reset();
        }
    }
}

// A class whose list cannot be read for a moment keeps its round for the
// list that reads next: left and chosen again, calling goes on where it was.
TEST_F(ClassesTest, AnUnreadableListKeepsTheClasssRound)
{
    const QByteArray four = "B1\r\nB2\r\nB3\r\nB4\r\n";
    writeClass("二班.txt", four);
    start("[set]\r\n", "甲\r\n");
    choose("二班");
    const QStringList before = call(2);
    choose("默认班级");
    // A folder under the list's name makes opening it fail while the path still exists. The file
    // has to go first, because mkpath cannot make a folder where a file stands.
    ASSERT_TRUE(QFile::remove(dir.file("classes/二班.txt")));
    QDir(dir.path()).mkpath(QStringLiteral("classes/二班.txt"));
    choose("二班");
    EXPECT_EQ(recorded.messages->errors.size(), 1) << "told";
    choose("默认班级");
    ASSERT_TRUE(QDir(dir.file("classes/二班.txt")).removeRecursively());
    writeClass("二班.txt", four);
    choose("二班");
    // Two names had been called before the list became unreadable. The failed visit in between
    // must neither reset this nor replace the round with one for an empty list, and the two calls
    // below must bring just the other two names.
    EXPECT_EQ(window->rollCall().position(), 2);
    EXPECT_EQ(sorted(before + call(2)), (QStringList{"B1", "B2", "B3", "B4"}));
}

// With one class nothing about classes is written: set.ini stays byte for
// byte as it was, and no classes folder appears.
TEST_F(ClassesTest, ADataBakOnlySetUpIsUnchanged)
{
    const QByteArray setIni = "[set]\r\nshunxu=1\r\n";
    MainWindow &w = start(setIni, "甲\r\n乙\r\n");
    EXPECT_EQ(Drive::classItems(w), QStringList{"*默认班级"});
    // One call more than there are names: 甲, 乙, then 甲 again from the second round. That is why 甲
    // stands in the name area below, where a real switch would have put "ready".
    call(3);
    choose("默认班级");
    EXPECT_EQ(Drive::nameText(w), "甲") << "choosing the current class changes nothing";
    EXPECT_EQ(dir.read("set.ini"), setIni);
    w.close();
    EXPECT_FALSE(dir.read("set.ini").contains("class"));
    // The full listing of the folder, subfolders included, so a round file or a history written
    // for a single class would fail here as well as a classes folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"data.bak", "set.ini"}));
}

TEST_F(ClassesTest, SwitchingCancelsARunningFlash)
{
    writeClass("二班.txt", "A\r\n");
    MainWindow &w = start("[set]\r\ncanrun=1\r\n", "甲\r\n乙\r\n");
    w.callName();
    flashTick();
    ASSERT_TRUE(w.rollCall().isFlashing());
    choose("二班");
    EXPECT_FALSE(w.rollCall().isFlashing());
    EXPECT_EQ(Drive::nameText(w), "ready");
    w.callName();
    // This stops one tick short of a whole flash. The cancelled flash had already used one tick,
    // so if its count were carried over, the new flash would end inside this loop and the check
    // after it would fail.
    for (int tick = 1; tick < rollcall::RollCall::kFlashTicks; ++tick)
        flashTick();
    EXPECT_TRUE(w.rollCall().isFlashing()) << "a whole flash again";
    flashTick();
    EXPECT_EQ(Drive::nameText(w), "A");
}

// A class file that cannot be read is told as data.bak is, and the editor
// will not overwrite it with an unchanged save.
TEST_F(ClassesTest, AnUnreadableClassFileIsToldAndNotOverwritten)
{
    QDir(dir.path()).mkpath(QStringLiteral("classes/二班.txt"));
    const QString path = QDir::toNativeSeparators(dir.file("classes/二班.txt"));
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "current at start" : "chosen");
        // The recorder outlives each window, so its lists are emptied for the counts below to
        // start from zero in both passes.
        recorded.messages->errors.clear();
        recorded.messages->plain.clear();
        MainWindow &w = start(atStart ? "[set]\r\ncurrentclass=二班\r\n" : "[set]\r\n", "甲\r\n");
        if (atStart)
            ASSERT_NO_FATAL_FAILURE(showWithList());
        else
            choose("二班");
        ASSERT_EQ(recorded.messages->errors.size(), 1);
        EXPECT_TRUE(recorded.messages->errors[0].startsWith("Cannot open file \"" + path + "\"."));
        w.callName();
        ASSERT_EQ(recorded.messages->plain.size(), 1);
        EXPECT_TRUE(recorded.messages->plain[0].contains(path)) << "the empty list's message names the file";

        {
            // Opening the editor reads the file again and reports it again, hence the second
            // error. The block ends the editor before its window is closed, as its context comes
            // from that window.
            NameListEditor editor(w.nameListEditorContext());
            EXPECT_EQ(recorded.messages->errors.size(), 2);
            findWidget<QPushButton>(editor, "save").click();
            ASSERT_EQ(recorded.messages->plain.size(), 2);
            EXPECT_TRUE(recorded.messages->plain[1].contains("不能保存"));
            EXPECT_TRUE(QFileInfo(path).isDir());
        }
        w.close();
        window.reset();
    }
}

TEST_F(ClassesTest, TheEditorAddsRenamesAndDeletesClasses)
{
    MainWindow &w = start("[set]\r\n", "甲\r\n");
    NameListEditor editor(w.nameListEditorContext());
    EXPECT_EQ(editor.windowTitle(), "名单设置");
    findWidget<QPlainTextEdit>(editor, "list").setPlainText("not saved");

    // The text just typed is unsaved, so adding a class asks about it first. Discard lets the
    // command go on and leaves data.bak with 甲.
    recorded.messages->saveAnswer = platform::Messages::SaveChoice::Discard;
    addClass(editor, " 三年级二班 ");
    EXPECT_EQ(recorded.messages->saveQuestions.size(), 1);
    EXPECT_EQ(editor.windowTitle(), "名单设置 - 三年级二班");
    EXPECT_EQ(editor.listText(), "");
    EXPECT_EQ(dir.read("data.bak"), "甲\r\n") << "unsaved edits go, as answered";
    EXPECT_EQ(Drive::classItems(w), (QStringList{"默认班级", "*三年级二班"}));
    EXPECT_EQ(Drive::nameText(w), "ready");
    findWidget<QPlainTextEdit>(editor, "list").setPlainText("张三\r\n");
    // Saving also hands the list to the roll call: the call below gets the new name without the
    // class being chosen again.
    findWidget<QPushButton>(editor, "save").click();
    EXPECT_EQ(dir.read("classes/三年级二班.txt"), systemText("张三\r\n"));
    EXPECT_EQ(call(1), QStringList{"张三"});

    renameClass(editor, "三年级三班");
    EXPECT_EQ(editor.windowTitle(), "名单设置 - 三年级三班");
    EXPECT_EQ(Drive::classItems(w), (QStringList{"默认班级", "*三年级三班"}));
    // The listing holds the new name alone, so the rename moved the file and left no copy under
    // the old name.
    EXPECT_EQ(QDir(dir.file("classes")).entryList(QDir::Files), QStringList{"三年级三班.txt"});
    EXPECT_TRUE(dir.read("set.ini").contains(systemText("\r\ncurrentclass=三年级三班\r\n")));
    EXPECT_EQ(call(1), QStringList{"张三"});

    recorded.messages->answer = false;
    deleteClass(editor);
    ASSERT_EQ(recorded.messages->questions.size(), 1);
    EXPECT_TRUE(recorded.messages->questions[0].contains("三年级三班"));
    EXPECT_EQ(recorded.messages->questionDefaults[0], platform::Messages::DefaultAnswer::No) << "Enter keeps the class";
    EXPECT_EQ(Drive::classItems(w), (QStringList{"默认班级", "*三年级三班"})) << "answered no";

    // The recorded questions add up over the whole test: one from the refusal above, a second from
    // this deletion, and still two after the attempt on the only class left.
    recorded.messages->answer = true;
    deleteClass(editor);
    EXPECT_EQ(Drive::classItems(w), QStringList{"*默认班级"});
    EXPECT_EQ(editor.windowTitle(), "名单设置");
    EXPECT_EQ(editor.listText(), "甲\r\n");
    EXPECT_TRUE(QDir(dir.file("classes")).isEmpty());
    EXPECT_EQ(call(1), QStringList{"甲"});

    deleteClass(editor);
    EXPECT_EQ(recorded.messages->questions.size(), 2) << "the only class: no question";
    EXPECT_EQ(recorded.messages->saveQuestions.size(), 1) << "saved edits: no question";
    ASSERT_EQ(recorded.messages->plain.size(), 1);
    EXPECT_TRUE(recorded.messages->plain[0].contains("唯一的班级"));
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST_F(ClassesTest, RefusedNamesChangeNothing)
{
    writeClass("二班.txt", "");
    MainWindow &w = start("[set]\r\n", "甲\r\n");
    NameListEditor editor(w.nameListEditorContext());
    const struct
    {
        // A QString and not a UTF-8 literal, because two cases hold half a surrogate pair, which
        // UTF-8 cannot express.
        QString typed;
        // Picks the button: true renames the current class, 默认班级, and false adds a new one. Both
        // have to refuse the name.
        bool rename;
        // Only the beginning of the message, as it is compared with startsWith.
        const char *message;
    } cases[] = {
        {"", false, "班级名称不能为空"},
        {"二班", false, "已经有名为“二班”的班级"},
        {"二班", true, "已经有名为“二班”的班级"},
        {"默认班级", false, "已经有名为“默认班级”的班级"},
        // set.ini keeps a name on one line.
        {"a\nb", false, "班级名称里不能有换行"},
        {"a\rb", true, "班级名称里不能有换行"},
        // Half of a surrogate pair is no character: neither set.ini nor a
        // file name could give it back.
        {QString(QChar(0xD800)) + u'y', false, "班级名称里有无法保存的字符"},
        {u'y' + QString(QChar(0xDC00)), true, "班级名称里有无法保存的字符"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        recorded.messages->plain.clear();
        c.rename ? renameClass(editor, c.typed) : addClass(editor, c.typed);
        ASSERT_EQ(recorded.messages->plain.size(), 1);
        EXPECT_TRUE(recorded.messages->plain[0].startsWith(QString::fromUtf8(c.message)));
        EXPECT_EQ(Drive::classItems(w), (QStringList{"*默认班级", "二班"}));
        EXPECT_EQ(editor.windowTitle(), "名单设置");
    }
    // The settings still hold exactly what start() was given after all eight refusals, so none of
    // them wrote anything.
    EXPECT_EQ(dir.read("set.ini"), "[set]\r\n");
}

// data.bak always holds the first class: deleting it puts the next class in
// its place, under its own name.
TEST_F(ClassesTest, DeletingTheFirstClassInTheEditor)
{
    writeClass("二班.txt", "A\r\nB\r\n");
    MainWindow &w = start("[set]\r\n", "甲\r\n");
    recorded.messages->answer = true;
    NameListEditor editor(w.nameListEditorContext());
    deleteClass(editor);
    // value(0) gives an empty string when no question was asked, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(recorded.messages->questions.value(0).contains("默认班级"));
    EXPECT_EQ(Drive::classItems(w), QStringList{"*二班"});
    EXPECT_EQ(editor.windowTitle(), "名单设置");
    EXPECT_EQ(editor.listText(), "A\r\nB\r\n");
    EXPECT_EQ(dir.read("data.bak"), "A\r\nB\r\n");
    // The name moves into firstclass because data.bak has no name of its own. No currentclass line
    // appears, though 二班 is now the class called from.
    EXPECT_EQ(dir.read("set.ini"), systemText("[set]\r\nfirstclass=二班\r\n"));
    EXPECT_TRUE(QDir(dir.file("classes")).isEmpty());
    EXPECT_EQ(sorted(call(2)), (QStringList{"A", "B"}));
}

// The class commands ask for the name in an input box.
TEST_F(ClassesTest, TheButtonsAskForTheName)
{
    MainWindow &w = start("[set]\r\n", "甲\r\n");
    NameListEditor editor(w.nameListEditorContext());
    QString shown;
    answerNameBox("a/b", &shown);
    findWidget<QPushButton>(editor, "newClass").click();
    // After the bar stands the text the box opened with: nothing for a new class, the current name
    // for a rename.
    EXPECT_EQ(shown, "新建班级|");
    EXPECT_EQ(Drive::classItems(w), (QStringList{"默认班级", "*a/b"}));
    // A slash cannot stand in a file name, so it is written as a percent sign and its hex code: /
    // is 2F and the backslash below is 5C. The menu still shows the name as typed.
    EXPECT_TRUE(QFileInfo::exists(dir.file("classes/a%2Fb.txt")));

    answerNameBox("a\\b", &shown);
    findWidget<QPushButton>(editor, "renameClass").click();
    EXPECT_EQ(shown, "重命名班级|a/b");
    EXPECT_EQ(Drive::classItems(w), (QStringList{"默认班级", "*a\\b"}));
    EXPECT_TRUE(QFileInfo::exists(dir.file("classes/a%5Cb.txt")));
    EXPECT_EQ(findWidget<QPushButton>(editor, "renameClass").text(), "重命名…");
    EXPECT_EQ(findWidget<QPushButton>(editor, "newClass").text(), "新建班级…");
    EXPECT_EQ(findWidget<QPushButton>(editor, "deleteClass").text(), "删除班级");
}

} // namespace

// With the history on, each class records its calls in its own history,
// every name of a pick included.
TEST_F(ClassesTest, EachClassHasItsOwnHistory)
{
    writeClass("二班.txt", "A\r\nB\r\nC\r\n");
    start("[set]\r\nsavehistory=1\r\nshunxu=1\r\npickcount=2\r\n", "甲\r\n乙\r\n丙\r\n");
    call(1);
    choose("二班");
    window->pickAgain(); // two, as the last pick
    // Takes what follows the first tab of each line. Without a tab indexOf gives -1, so the whole
    // line is kept and would show up in the comparison.
    const auto names = [](const QByteArray &history) {
        QStringList result;
        for (const QByteArray &line : history.split('\n'))
            if (!line.isEmpty())
                result.append(QString::fromUtf8(line.mid(line.indexOf('\t') + 1)));
        return result;
    };
    EXPECT_EQ(names(dir.read("history.txt")), QStringList{"甲"});
    EXPECT_EQ(names(dir.read("classes/二班.history.txt")), (QStringList{"A", "B"}));
}

// Names typed into 名单设置 (on a first start, the first class's list not
// yet saved) and a class command pressed before 保存: the editor asks, and
// 保存 saves them first, 不保存 goes on without them, 取消 keeps them in the
// box and does nothing.
enum class ClassCommand
{
    Add,
    Rename,
    Delete
};

struct UnsavedEditsCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    ClassCommand command;
    platform::Messages::SaveChoice answer;
    // Matters only for Delete. DeleteCancel sets it to true, so that nothing but the cancelled
    // save question can have stopped the command.
    bool confirmDelete; // the answer to 删除班级's own question
    // Independent of done: in DeleteSaveThenKeep the names are saved and the deletion is then
    // declined.
    bool saved; // data.bak then holds the typed names
    bool done; // the command took place
};

class UnsavedEdits : public ClassesTest, public ::testing::WithParamInterface<UnsavedEditsCase>
{
};

TEST_P(UnsavedEdits, AreAskedAboutBeforeAClassCommand)
{
    const UnsavedEditsCase &c = GetParam();
    writeClass("二班.txt", "A\r\n");
    // Written directly, since passing a list to start() would create data.bak and this would be no
    // first start.
    dir.write("set.ini", "[set]\r\nshunxu=1\r\n");
    MainWindow &w = start(); // a first start: no data.bak yet
    NameListEditor editor(w.nameListEditorContext());
    QString typed;
    for (int i = 1; i <= 40; ++i)
        typed += QStringLiteral("n%1\r\n").arg(i);
    findWidget<QPlainTextEdit>(editor, "list").setPlainText(typed);
    recorded.messages->saveAnswer = c.answer;
    recorded.messages->answer = c.confirmDelete;
    // The menu expected if the command goes through. Where it does not, the check below uses the
    // unchanged menu instead.
    QStringList doneItems;
    switch (c.command) {
    case ClassCommand::Add:
        addClass(editor, "三班");
        doneItems = {"默认班级", "二班", "*三班"};
        break;
    case ClassCommand::Rename:
        renameClass(editor, "一班");
        doneItems = {"*一班", "二班"};
        break;
    case ClassCommand::Delete:
        deleteClass(editor);
        doneItems = {"*二班"};
        break;
    }

    ASSERT_EQ(recorded.messages->saveQuestions.size(), 1);
    EXPECT_TRUE(recorded.messages->saveQuestions[0].contains("默认班级"));
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
    EXPECT_EQ(Drive::classItems(w), c.done ? doneItems : (QStringList{"*默认班级", "二班"}));
    if (c.saved) {
        // The typed names are plain ASCII, so their Latin-1 bytes equal the saved ones and no
        // conversion to the system's encoding is needed.
        EXPECT_EQ(dir.read("data.bak"), typed.toLatin1());
    } else if (c.done && c.command == ClassCommand::Delete) {
        EXPECT_EQ(dir.read("data.bak"), "A\r\n") << "the next class moved in";
    } else {
        EXPECT_FALSE(QFileInfo::exists(dir.file("data.bak")));
    }
    if (!c.done) {
        EXPECT_EQ(editor.listText(), typed) << "the typed names stay in the box";
    }
    // Only DeleteSaveThenKeep gets here. List order is on, so the first call has to be n1.
    if (c.saved && !c.done) {
        EXPECT_EQ(call(1), QStringList{"n1"}) << "the saved list is called";
    }
}

using Choice = platform::Messages::SaveChoice;
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavedEdits,
    ::testing::Values(UnsavedEditsCase{"AddSave", ClassCommand::Add, Choice::Save, false, true, true},
                      UnsavedEditsCase{"AddDiscard", ClassCommand::Add, Choice::Discard, false, false, true},
                      UnsavedEditsCase{"AddCancel", ClassCommand::Add, Choice::Cancel, false, false, false},
                      UnsavedEditsCase{"RenameSave", ClassCommand::Rename, Choice::Save, false, true, true},
                      UnsavedEditsCase{"RenameDiscard", ClassCommand::Rename, Choice::Discard, false, false, true},
                      UnsavedEditsCase{"RenameCancel", ClassCommand::Rename, Choice::Cancel, false, false, false},
                      UnsavedEditsCase{"DeleteSaveThenKeep", ClassCommand::Delete, Choice::Save, false, true, false},
                      UnsavedEditsCase{"DeleteDiscard", ClassCommand::Delete, Choice::Discard, true, false, true},
                      UnsavedEditsCase{"DeleteCancel", ClassCommand::Delete, Choice::Cancel, true, false, false}),
    [](const ::testing::TestParamInfo<UnsavedEditsCase> &info) { return std::string(info.param.name); });

// Names that look like the settings file's own syntax, or lie outside the
// system's code page, come back from set.ini exactly after a restart: as the
// class called from (currentclass) and as the first class's new name
// (firstclass).
struct AwkwardName
{
    // Names the test in place of the class name, whose quotes, spaces or Chinese characters
    // GoogleTest does not accept there.
    const char *label;
    const char *name; // UTF-8
};

// The literals with a byte-order mark are split because a hex escape takes in every hex digit
// after it: \xBF followed directly by C or D would be read as one longer number. The Percent row
// is a name that already looks like an encoded a/b and must come back undecoded.
const AwkwardName kAwkwardNames[] = {
    {"DoubleQuoted", "\"A\""},
    {"SingleQuoted", "'A'"},
    {"QuotedChinese", "\"实验班\""},
    {"OnlyQuotes", "\"\""},
    {"QuoteInside", "a\"b"},
    {"OpeningQuote", "\"A"},
    {"Equals", "a=b"},
    {"Section", "[set]"},
    {"Semicolon", ";一班"},
    {"Tab", "a\tb"},
    {"Percent", "a%2Fb"},
    {"Ampersand", "a&b"},
    {"GbkBytesAlsoUtf8", "实"},
    {"OutsideGbk", "한국어반"},
    {"Emoji", "😀班"},
    // A byte-order mark is a character of a name like any other.
    {"ByteOrderMarkFirst", "\xEF\xBB\xBF"
                           "C"},
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF"},
    {"ByteOrderMarkInside", "C\xEF\xBB\xBF"
                            "D"},
};

class AwkwardNames : public ClassesTest, public ::testing::WithParamInterface<std::tuple<AwkwardName, bool>>
{
};

TEST_P(AwkwardNames, ComeBackAfterARestart)
{
    // QString::fromUtf8 drops a leading byte-order mark, which here belongs to the name.
    const QString name = decodeUtf8Text(std::get<0>(GetParam()).name);
    const bool first = std::get<1>(GetParam());
    MainWindow &w = start("[set]\r\n", "甲\r\n");
    {
        // The editor lives only in this block, because restart() below destroys the window its
        // context came from.
        NameListEditor editor(w.nameListEditorContext());
        first ? renameClass(editor, name) : addClass(editor, name);
    }
    // The menu doubles each ampersand, so a&b is expected as a&&b. replace() changes the string in
    // place, hence the copy.
    const QString item = QString(name).replace(u'&', QStringLiteral("&&"));
    const QStringList expected = first ? QStringList{"*" + item} : QStringList{"默认班级", "*" + item};
    // Checked before the restart as well, so a failure after it points to storing or reading the
    // name and not to the command.
    ASSERT_EQ(Drive::classItems(*window), expected);
    restart();
    EXPECT_EQ(Drive::classItems(*window), expected);
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
    EXPECT_TRUE(recorded.messages->plain.isEmpty());
}

// 18 names, each as a class added and as the first class renamed, make 36 tests.
INSTANTIATE_TEST_SUITE_P(Cases, AwkwardNames, ::testing::Combine(::testing::ValuesIn(kAwkwardNames), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<AwkwardName, bool>> &info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) ? "AsFirstClass" : "AsCurrentClass");
                         });
