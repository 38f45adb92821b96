/*
 * Drives the name list editor against a real main window and a real data.bak in a temporary
 * directory, while recorders take the messages and answer the questions. Typically a test writes
 * the list, starts a window, builds the editor from that window's context, works its widgets, and
 * then compares the file, the text in the box, the recorded messages and the window's roll call.
 * The window is made first and outlives the editor, whose save reaches back into its roll call.
 * Where the editor opens modally, the clicks are queued on a timer beforehand.
 */
#include "app/name_label.h"
#include "dialogs/name_list_editor.h"
#include "support/file_size_limit.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/system_text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using NameListEditorTest = MainWindowTest;

TEST_F(NameListEditorTest, TheWindow)
{
    MainWindow &w = start("", "a\r\nb\r\n");
    NameListEditor editor(w.nameListEditorContext());
    EXPECT_EQ(editor.windowTitle(), "名单设置");
    EXPECT_EQ(editor.size(), QSize(390, 637));
    EXPECT_NE(editor.minimumSize(), editor.maximumSize()) << "resizable";
    const QLabel &count = findWidget<QLabel>(editor, "count");
    EXPECT_EQ(count.font().pixelSize(), 12);
    // The line end after b starts an empty last line, which is not counted as a name.
    EXPECT_EQ(count.text(), "(共计：2)");
    QPlainTextEdit &list = findWidget<QPlainTextEdit>(editor, "list");
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(list.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(findWidget<QPushButton>(editor, "save").text(), "保存");
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

// Whatever line ends and encoding the file has, the text comes out with CR LF, and an empty last
// line is left out of the count. So a, CR, CR is the line a, one empty line that counts and an
// empty last one that does not: 2.
TEST_F(NameListEditorTest, OpensTheFileWithCrLfLineEnds)
{
    const struct
    {
        // Lengths are given where the bytes hold NULs, since a QByteArray made from a plain
        // literal ends at the first one. The UTF-16 LE case has 2 bytes of mark, 6 for a, CR and
        // LF, and 4 for the two characters: 12. Its literal is split after the mark because the a
        // would otherwise be read as one more hex digit of the escape.
        QByteArray file;
        const char *text;
        const char *count;
    } cases[] = {
        {"a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd", "(共计：4)"},
        {"a\n", "a\r\n", "(共计：1)"},
        {"a\r\r", "a\r\n\r\n", "(共计：2)"},
        {QByteArray("\xFF\xFE"
                    "a\0\r\0\n\0"
                    "\x20\x5F\x09\x4E",
                    12),
         "a\r\n张三", "(共计：2)"}, // UTF-16 LE
        {QByteArray("\xFE\xFF"
                    "\0a\0\n\0b",
                    8),
         "a\r\nb", "(共计：2)"}, // UTF-16 BE
        {"\xEF\xBB\xBF张三\r\n", "张三\r\n", "(共计：1)"}, // UTF-8 with its mark
        {"\xC2\xA0x\xE2\x80\xA8y", "\xC2\xA0x\xE2\x80\xA8y", "(共计：1)"}, // no-break and line separators stay
        {"\xD5\xC5\xC8\xFD\r\n", "张三\r\n", "(共计：1)"}, // GB18030, as the list reads it
        {"", "", "(共计：0)"},
    };
    MainWindow &w = start("", "");
    for (const auto &c : cases) {
        // The editor reads data.bak itself when it is built, so one window serves all the cases.
        dir.write("data.bak", c.file);
        NameListEditor editor(w.nameListEditorContext());
        EXPECT_EQ(editor.listText(), QString::fromUtf8(c.text)) << c.file.toStdString();
        EXPECT_EQ(findWidget<QLabel>(editor, "count").text(), QString::fromUtf8(c.count)) << c.file.toStdString();
    }
}

TEST_F(NameListEditorTest, SavingTidiesWritesReloadsAndStartsANewCycle)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "甲\n乙\n丙\n");
    w.callName();
    w.callName();
    // Two calls move the position off 0, so that the 0 after the save can only come from a
    // restart.
    ASSERT_EQ(w.rollCall().position(), 2);

    NameListEditor editor(w.nameListEditorContext());
    // The ideographic space becomes two plain spaces and the tab one. Of the three line breaks in
    // the middle two remain, which keeps one empty line between the names; of the two at the end
    // one remains.
    findWidget<QPlainTextEdit>(editor, "list").setPlainText(QStringLiteral("张\u3000三\n\n\n李\t四\n\n"));
    findWidget<QPushButton>(editor, "save").click();

    EXPECT_EQ(dir.read("data.bak"), systemText("张  三\r\n\r\n李 四\r\n"));
    EXPECT_EQ(editor.listText(), "张  三\r\n\r\n李 四\r\n") << "the box shows what was saved";
    // The empty line kept in the middle is loaded as a name too, so the order below has three
    // places.
    EXPECT_EQ(w.rollCall().names(), (QStringList{"张  三", "", "李 四"}));
    EXPECT_EQ(w.rollCall().position(), 0);
    EXPECT_EQ(w.rollCall().order(), (rollcall::CallOrderList{0, 1, 2}));
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

// A save without an edit still writes the file and reloads it. After a and b the next call would
// be c; getting a shows that the cycle began again.
TEST_F(NameListEditorTest, SavingAnUnchangedListRestartsTheCycle)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "a\nb\nc\n");
    w.callName();
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "b");

    NameListEditor editor(w.nameListEditorContext());
    findWidget<QPushButton>(editor, "save").click();
    EXPECT_EQ(dir.read("data.bak"), "a\r\nb\r\nc\r\n");
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "a");
}

// Esc and the close box both reject the dialog.
TEST_F(NameListEditorTest, ClosingWithEditsUnsavedAsksFirst)
{
    using Choice = platform::Messages::SaveChoice;
    const struct
    {
        const char *what;
        bool edited;
        Choice answer;
        // An unedited editor must close without the question. Its case has Cancel as the answer,
        // which would keep the editor open if the question came up after all.
        bool asked;
        bool closed;
        // The list on disk afterwards. The saved b gets no line end, as none was typed.
        QByteArray file;
    } cases[] = {
        {"nothing typed", false, Choice::Cancel, false, true, "a\n"},
        {"discarded", true, Choice::Discard, true, true, "a\n"},
        {"cancelled", true, Choice::Cancel, true, false, "a\n"},
        {"saved", true, Choice::Save, true, true, "b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow &w = start("", "a\n");
        recorded.messages->saveQuestions.clear();
        recorded.messages->saveAnswer = c.answer;
        {
            // The inner block ends the editor before its window is closed. In the cancelled case
            // it is destroyed with the edit unsaved, and the file must still hold the old list.
            NameListEditor editor(w.nameListEditorContext());
            editor.show();
            if (c.edited)
                findWidget<QPlainTextEdit>(editor, "list").setPlainText(QStringLiteral("b"));
            QTest::keyClick(&editor, Qt::Key_Escape);
            EXPECT_EQ(recorded.messages->saveQuestions.size(), c.asked ? 1 : 0);
            EXPECT_EQ(editor.isVisible(), !c.closed);
            if (!c.closed) {
                EXPECT_EQ(editor.listText(), "b") << "the typed names stay";
            }
        }
        EXPECT_EQ(dir.read("data.bak"), c.file);
        EXPECT_EQ(w.rollCall().names(), QStringList{c.file == "b" ? "b" : "a"});
        w.close();
        // The fixture owns the window; dropping it here lets the next case start with a new one.
        window.reset();
    }
}

// A failed save must change nothing: the old file, the loaded names, the position after one call
// and the typed text all stay, and the dialog is not accepted.
TEST_F(NameListEditorTest, ARefusedWriteKeepsTheEditorOpenAndTheOldList)
{
    const QByteArray old = "甲\r\n乙\r\n";
    MainWindow &w = start("[set]\nshunxu=1\n", old);
    w.callName();
    NameListEditor editor(w.nameListEditorContext());
    editor.show();
    const QString typed = QStringLiteral("a list of names\r\nlonger than the limit\r\n");
    findWidget<QPlainTextEdit>(editor, "list").setPlainText(typed);
    {
        // The typed text takes 40 bytes, so it cannot be written whole under a limit of 16. The
        // block keeps the limit to the click alone, and the skip leaves the test where no limit is
        // in force.
        const FileSizeLimit limit(16);
        if (!limit.active())
            GTEST_SKIP() << "this system has no limit on the size of written files";
        findWidget<QPushButton>(editor, "save").click();
    }

    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_EQ(recorded.messages->errors[0], "Unable to write to " + dir.file("data.bak") + ".");
    EXPECT_EQ(dir.read("data.bak"), old);
    // Anything left over from the broken write would show here as a third file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"data.bak", "set.ini"})) << "no partial file left";
    EXPECT_TRUE(editor.isVisible());
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.listText(), typed);
    EXPECT_EQ(w.rollCall().names(), (QStringList{"甲", "乙"}));
    EXPECT_EQ(w.rollCall().position(), 1);
}

// A list whose reading is doubtful (UTF-16 without its mark, a NUL, bytes
// valid in no encoding) is not put into the box, where a save would replace
// the real list with the misreading; the editor says why and guards the
// file as it does an unreadable one.
TEST_F(NameListEditorTest, ADoubtfulListIsNotLoadedNorOverwritten)
{
    // In the third case the mark and one whole character take 4 bytes, and the fifth is half a
    // character. In the last, 0x81 cannot start a UTF-8 character, and GB18030 does not allow 0x20
    // as the byte after it.
    const QByteArray cases[] = {
        QByteArray("\x20\x5F\x09\x67\r\0\n\0", 8), // UTF-16 without its mark
        QByteArray("a\nb\0c\n", 6), // a NUL inside
        QByteArray("\xFF\xFE"
                   "a\0b",
                   5), // UTF-16 cut in a character
        QByteArray("\x81\x20\x81\x20\n"), // neither UTF-8 nor GB18030
    };
    for (const QByteArray &file : cases) {
        SCOPED_TRACE(file.toHex().toStdString());
        MainWindow &w = start("", file);
        // Drops what was recorded before the editor is built, so that the one message below is the
        // editor's own.
        recorded.messages->plain.clear();
        {
            NameListEditor editor(w.nameListEditorContext());
            EXPECT_EQ(editor.listText(), "");
            ASSERT_EQ(recorded.messages->plain.size(), 1) << recorded.messages->plain.join(u'|').toStdString();
            EXPECT_TRUE(recorded.messages->plain[0].startsWith("名单文件的编码无法识别"));
            // The box is empty here, so a save that went through would replace the list with
            // nothing.
            findWidget<QPushButton>(editor, "save").click();
            EXPECT_NE(editor.result(), QDialog::Accepted);
            EXPECT_EQ(dir.read("data.bak"), file);
        }
        w.close();
        window.reset();
    }
}

// When data.bak cannot be read the editor opens empty and will not save
// until the text is changed: the list on disk may be only unreadable.
TEST_F(NameListEditorTest, AnUnreadableListIsNotOverwrittenByAnUnchangedSave)
{
    TempDir programDir;
    // A directory in the file's place exists but cannot be opened as a file, whatever rights the
    // user running the test has.
    QDir(programDir.path()).mkdir(QStringLiteral("data.bak"));
    RecordingServices services;
    MainWindow w(services.services, programDir.path());
    w.show(); // the list is read as the window shows
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.listIn(); }, 5000));
    ASSERT_EQ(services.messages->errors.size(), 1);
    // The window has reported its own failed reading; without this the editor's report could not
    // be counted alone.
    services.messages->errors.clear();
    const QString path = QDir::toNativeSeparators(programDir.file(QStringLiteral("data.bak")));

    NameListEditor editor(w.nameListEditorContext());
    ASSERT_EQ(services.messages->errors.size(), 1);
    EXPECT_TRUE(services.messages->errors[0].startsWith("Cannot open file \"" + path + "\"."));
    EXPECT_EQ(editor.listText(), "");
    const QLabel &count = findWidget<QLabel>(editor, "count");
    EXPECT_EQ(count.text(), "") << "no count";

    QPushButton &save = findWidget<QPushButton>(editor, "save");
    // Nothing has been typed, so the click brings the refusal and no attempt to write, which would
    // have added an error.
    save.click();
    ASSERT_EQ(services.messages->plain.size(), 1);
    EXPECT_TRUE(services.messages->plain[0].contains("不能保存"));
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(path).isDir());

    QTest::keyClicks(&findWidget<QPlainTextEdit>(editor, "list"), QStringLiteral("Li Lei"));
    EXPECT_EQ(count.text(), "(共计：1)");
    save.click();
    // The edit lifts the guard: no second refusal comes, and the save goes on to the write, which
    // fails on the directory. The error from opening and this one make two.
    EXPECT_EQ(services.messages->plain.size(), 1);
    ASSERT_EQ(services.messages->errors.size(), 2);
    EXPECT_EQ(services.messages->errors[1], "Unable to write to " + path + ".");
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(editor.listText(), "Li Lei");
}

// No list yet is nothing unreadable: the editor opens empty without an
// error, and what is typed becomes the list.
TEST_F(NameListEditorTest, AMissingListOpensEmptyWithoutAnError)
{
    TempDir programDir;
    RecordingServices services;
    // This window is not shown, so its own reading of the list, which comes with showing, does not
    // get in before the editor's.
    MainWindow w(services.services, programDir.path());

    NameListEditor editor(w.nameListEditorContext());
    EXPECT_TRUE(services.messages->errors.isEmpty());
    EXPECT_EQ(editor.listText(), "");

    QTest::keyClicks(&findWidget<QPlainTextEdit>(editor, "list"), QStringLiteral("Li Lei"));
    EXPECT_EQ(findWidget<QLabel>(editor, "count").text(), "(共计：1)");
    findWidget<QPushButton>(editor, "save").click();
    EXPECT_TRUE(services.messages->plain.isEmpty());
    EXPECT_TRUE(services.messages->errors.isEmpty());
    EXPECT_EQ(programDir.read(QStringLiteral("data.bak")), "Li Lei");
    EXPECT_EQ(w.rollCall().names(), QStringList{"Li Lei"});
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

TEST_F(NameListEditorTest, TheCountFollowsTypingAndWrapping)
{
    MainWindow &w = start("", "");
    NameListEditor editor(w.nameListEditorContext());
    // Qt holds back resize events from a hidden widget, and the wrapping counted below follows the
    // width.
    editor.show();
    QPlainTextEdit &list = findWidget<QPlainTextEdit>(editor, "list");
    list.setFocus();
    const QLabel &count = findWidget<QLabel>(editor, "count");

    QTest::keyClicks(&list, QStringLiteral("ab"));
    EXPECT_EQ(count.text(), "(共计：1)");
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(count.text(), "(共计：1)") << "an empty last line is not counted";
    QTest::keyClicks(&list, QStringLiteral("c"));
    EXPECT_EQ(count.text(), "(共计：2)");

    // A name too long for the box wraps and counts once per displayed line;
    // a narrower window shows more lines.
    list.setPlainText(QStringLiteral("欧阳 长长的名字 ").repeated(12) + QStringLiteral("\nb"));
    // How often the long name wraps depends on the font, so the test asks only that the count is
    // not 2 and that it changes with the width.
    const QString wide = count.text();
    EXPECT_NE(wide, "(共计：2)");
    editor.resize(200, 637);
    EXPECT_NE(count.text(), wide);
    // Wide enough for the long name to fit on one line, which brings the count back to one for
    // each name.
    editor.resize(4000, 637);
    EXPECT_EQ(count.text(), "(共计：2)");
}

TEST_F(NameListEditorTest, TheMenuOpensTheEditorAndDropsItAfterwards)
{
    MainWindow &w = start("[set]\ncanautomin=1\n", "a\n");
    ASSERT_TRUE(Drive::action(w, "nameList")->isEnabled());
    QPointer<NameListEditor> opened;
    bool wasModal = false;
    // The trigger below returns only after the modal editor has closed, so the look at it and the
    // click on save are queued first and run in the editor's event loop. Whether it was modal is
    // noted there, as the editor is gone afterwards.
    QTimer::singleShot(0, &w, [&] {
        opened = w.findChild<NameListEditor *>();
        ASSERT_TRUE(opened);
        wasModal = opened->isModal() && opened->isVisible();
        findWidget<QPushButton>(*opened, "save").click();
    });
    Drive::action(w, "nameList")->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(opened.isNull()) << "the closed editor is destroyed";
    EXPECT_EQ(dir.read("data.bak"), "a\r\n");
    // The test clock moves on by just the delay, so a single minimise falls due, and none if the
    // editor had left it disarmed.
    clock.advance(w.autoMinimize().delayMs());
    EXPECT_EQ(recorded.application->minimizeCount, 1) << "the minimise after a call is armed again";
}

} // namespace

namespace {

// A first start: no list yet. The window offers the editor, with no error
// before it; accepting it leads from nothing to a first call.
TEST_F(NameListEditorTest, AFirstStartOffersToCreateTheList)
{
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        TempDir fresh;
        recorded.messages->questions.clear();
        recorded.messages->answer = accept;
        QPointer<NameListEditor> editor;
        // The outer timer only puts the inner one off to a later turn of the event loop, by when
        // the offer may have opened the editor. When the offer is declined there is no modal
        // editor, and the inner one does nothing.
        QTimer::singleShot(0, [&] {
            // Runs inside the editor's modal loop when it opens.
            QTimer::singleShot(0, [&] {
                editor = qobject_cast<NameListEditor *>(QApplication::activeModalWidget());
                if (!editor)
                    return;
                findWidget<QPlainTextEdit>(*editor, "list").setPlainText(QStringLiteral("张三\r\n李四"));
                findWidget<QPushButton>(*editor, "save").click();
            });
        });
        MainWindow w(recorded.services, fresh.path());
        w.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.messages->questions.isEmpty(); }));
        EXPECT_TRUE(recorded.messages->questions[0].contains(QDir::toNativeSeparators(fresh.file("data.bak"))));
        EXPECT_TRUE(recorded.messages->questions[0].contains("名单设置"));
        // Gives the editor time to close and a late error time to arrive before the checks.
        QTest::qWait(50);

        // Null in both passes: never set when declined, cleared by the editor's destruction when
        // accepted. The file checked next tells the two apart.
        EXPECT_EQ(bool(editor), false) << "the editor closed after saving";
        EXPECT_EQ(QFileInfo::exists(fresh.file("data.bak")), accept);
        EXPECT_TRUE(recorded.messages->errors.isEmpty()) << "no error before or after the offer";
        if (accept) {
            w.callName();
            EXPECT_TRUE(Drive::nameText(w) == "张三" || Drive::nameText(w) == "李四");
        }
    }
    // The counterpart: data.bak exists but is empty, and showing the window must bring no offer.
    recorded.messages->questions.clear();
    start("", "");
    window->show();
    QTest::qWait(20);
    EXPECT_TRUE(recorded.messages->questions.isEmpty()) << "an empty list is not a first start";
}

} // namespace
