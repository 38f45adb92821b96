/*
 * Walks a class list from a file on disk through the import dialog into the editor's box and,
 * where a test saves, on to the class's own file. Each test starts the window on a known list,
 * opens the editor inside inEditor and the import dialog inside importFile, so its checks run in
 * callbacks nested two modal dialogs deep. A fatal assertion there leaves only its own callback,
 * which is why the results are checked again outside. The lists on disk and the recorded messages
 * outlive both dialogs and show what was kept, saved or refused.
 */
#include "dialogs/name_list_editor.h"
#include "dialogs/roster_import_dialog.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"
#include "support/roster_files.h"
#include "support/roster_import.h"
#include "support/system_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The teacher's way: 名单设置 opened from the window's menu, 导入… clicked,
// the file chosen (through the editor's seam for the file dialog), the
// import dialog answered.
class RosterImportTest : public MainWindowTest
{
protected:
    // Opens the editor from the menu and calls whileOpen with it; then the
    // teacher closes it, dropping what was not saved when asked.
    void inEditor(const std::function<void(NameListEditor &)> &whileOpen)
    {
        ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "nameList"), [&] {
            auto *editor = qobject_cast<NameListEditor *>(QApplication::activeModalWidget());
            // A failed ASSERT returns from this lambda alone; it also keeps the dereference below
            // from running on null when some other dialog is the active one.
            ASSERT_NE(editor, nullptr);
            whileOpen(*editor);
            // Set after whileOpen, so that an answer the test chose itself, such as Cancel, holds
            // for the questions asked while it runs, and Discard only for the closing.
            recorded.messages->saveAnswer = platform::Messages::SaveChoice::Discard;
        }));
    }
    // Clicks 导入… with the file chosen; once the import dialog has read it,
    // calls inDialog, which closes it with one of its buttons (or it is
    // cancelled). False when the file was not read (no import dialog opened,
    // or it closed itself over a refusal).
    static bool importFile(NameListEditor &editor, const QString &path,
                           const std::function<void(RosterImportDialog &)> &inDialog)
    {
        // Must be in place before the click, which asks it for the path. The path is captured by
        // value because the function stays in the editor after importFile has returned.
        editor.chooseImportPath = [path](QWidget *) { return path; };
        // Stays false if the callback below never runs, as when no import dialog opens.
        bool read = false;
        whileModalOpen([&editor] { findWidget<QPushButton>(editor, "importRoster").click(); },
                       [&] {
                           auto *dialog = qobject_cast<RosterImportDialog *>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           // The file is read in the background, so the boxes and the preview are
                           // not filled when the dialog appears. inDialog is called only after the
                           // wait has succeeded and may look at them at once.
                           read = waitUntilRead(*dialog);
                           if (read)
                               inDialog(*dialog);
                       });
        return read;
    }
    static QString listText(const NameListEditor &editor) { return editor.listText(); }
    // The labels in the order the dialog offers them, which is not the order of the sheet's
    // columns: a column of names comes first.
    static QStringList columnItems(const RosterImportDialog &dialog)
    {
        const QComboBox &box = findWidget<QComboBox>(dialog, "column");
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items.append(box.itemText(i));
        return items;
    }
    QString saved(const char *name)
    {
        // The copy keeps its name because the dialog shows it: a text table's sheet is called
        // after its file, class-gbk.csv giving "class-gbk".
        dir.write(name, rosterFile(name));
        return dir.file(name);
    }
};

// The list that every format of the same roster must give. Blanks around a name are dropped, the
// two inside 李  四 stay, the second 张三 is kept, and each line, the last too, ends in CRLF.
const char *const kClassList = "张三\r\n李  四\r\n张三\r\nAnna Lee\r\n王五\r\n";

// The same roster in four formats, taken with what the dialog proposes on opening: no box is
// changed before the import button is clicked.
TEST_F(RosterImportTest, PutsTheNameColumnInTheBoxAndSavesItOnSave)
{
    const struct
    {
        const char *file;
        const char *sheet; // a text table's is the file's name
    } cases[] = {
        {"class.xlsx", "二班"},
        {"class.ods", "二班"},
        {"class-gbk.csv", "class-gbk"},
        {"class-utf16.txt", "class-utf16"},
    };
    for (const auto &[file, sheetName] : cases) {
        SCOPED_TRACE(file);
        // Started anew for each file, so that data.bak holds 甲 again and the check before saving
        // cannot meet the list saved by the case before.
        start("", "甲\r\n");
        const QString path = saved(file);
        inEditor([&](NameListEditor &editor) {
            ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "导入名单");
                const QComboBox &sheet = findWidget<QComboBox>(dialog, "sheet");
                EXPECT_EQ(sheet.currentText(), QString::fromUtf8(sheetName)) << "the sheet with a column of names";
                EXPECT_EQ(columnItems(dialog).value(0), "姓名（C 列）") << "offered first";
                EXPECT_EQ(columnItems(dialog).size(), 3);
                EXPECT_EQ(findWidget<QComboBox>(dialog, "header").currentText(), "第 1 行");
                EXPECT_FALSE(findWidget<QComboBox>(dialog, "encoding").isVisible()) << "the encoding is certain";
                const QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
                EXPECT_EQ(preview.rowCount(), RosterImportDialog::kPreviewRows);
                // A table cell without an item gives null. Indexes count from 0, so (1, 2) is row
                // 2 of column C, the first name under the headings. The preview shows it with its
                // blanks, which the imported list below no longer has.
                ASSERT_NE(preview.item(1, 2), nullptr);
                EXPECT_EQ(preview.item(1, 2)->text(), "  张三 ");
                EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(),
                          "将导入 5 个姓名。重复的姓名（仍会导入，请核对）：张三");
                findWidget<QPushButton>(dialog, "import").click();
            }));
            EXPECT_EQ(listText(editor), kClassList);
            EXPECT_EQ(findWidget<QLabel>(editor, "count").text(), "(共计：5)");
            // Importing fills only the box; the file keeps the old list until the click below.
            EXPECT_EQ(dir.read("data.bak"), "甲\r\n") << "nothing saved before 保存";
            findWidget<QPushButton>(editor, "save").click();
        });
        EXPECT_EQ(dir.read("data.bak"), systemText(kClassList));
        EXPECT_EQ(window->rollCall().names(), (QStringList{"张三", "李  四", "张三", "Anna Lee", "王五"}));
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
    }
}

TEST_F(RosterImportTest, TheTeacherChoosesTheSheetColumnAndHeader)
{
    // columnItem is a place in the box, not in the sheet: 姓名 from column C is item 0, so 学号 is
    // item 1. Without a row of headings the heading itself is imported, hence 性别 before the five
    // values. The six numbers against five names show that a row with an empty cell in the chosen
    // column adds no line.
    const struct
    {
        const char *sheet;
        int columnItem;
        bool header;
        const char *list;
    } cases[] = {
        {"二班", 1, true, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"}, // 学号
        {"二班", 2, false, "性别\r\n男\r\n女\r\n男\r\n女\r\n男\r\n"},
        {"说明", 0, false, "三年级二班 名单\r\n"},
    };
    start("", "");
    const QString path = saved("class.xlsx");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        inEditor([&](NameListEditor &editor) {
            ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
                // The sheet is chosen first because the columns and headings offered belong to it.
                findWidget<QComboBox>(dialog, "sheet").setCurrentText(QString::fromUtf8(c.sheet));
                QComboBox &column = findWidget<QComboBox>(dialog, "column");
                column.setCurrentIndex(c.columnItem);
                // Item 0 is no row of headings and item 1 the first row. Set after the column, it
                // also shows that the chosen column is kept when the row of headings changes.
                findWidget<QComboBox>(dialog, "header").setCurrentIndex(c.header ? 1 : 0);
                const QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
                ASSERT_EQ(preview.selectionModel()->selectedColumns().size(), 1);
                // The item's data holds the column's index in the sheet, which is what the preview
                // counts by; the item's own index would not do.
                EXPECT_EQ(preview.selectionModel()->selectedColumns()[0].column(), column.currentData().toInt())
                    << "the chosen column shows selected";
                findWidget<QPushButton>(dialog, "import").click();
            }));
            // The whole text is compared, so an import replaces what the box held and does not add
            // to it.
            EXPECT_EQ(listText(editor), QString::fromUtf8(c.list));
        });
    }
    EXPECT_EQ(dir.read("data.bak"), "") << "closed without 保存";
}

// A roster printed for the notice board: a title block above the headings
// in row 7, two blocks side by side; every block's names are offered first.
TEST_F(RosterImportTest, TakesEveryBlockOfAPrintedRosterBelowItsTitle)
{
    // Item 0 reads column B to its end before column E, so the left block's three names come
    // before the right block's three, not row by row.
    const struct
    {
        int columnItem;
        const char *list;
    } cases[] = {
        {0, "张三\r\n李四\r\n王五\r\n赵六\r\n孙七\r\n周八\r\n"},
        {1, "张三\r\n李四\r\n王五\r\n"}, // the first block alone
    };
    start("", "");
    const QString path = saved("class-printed.xlsx");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        inEditor([&](NameListEditor &editor) {
            ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
                // From here to the selected columns, the checks are on the dialog as it opens and
                // are the same for both cases; columnItem takes effect only after them.
                EXPECT_EQ(findWidget<QComboBox>(dialog, "header").currentText(), "第 7 行");
                EXPECT_EQ(columnItems(dialog).mid(0, 3),
                          (QStringList{"全部姓名列：B 列、E 列（先左后右）", "姓 名（B 列）", "学号（A 列）"}));
                EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(), "表头以上的 6 行不导入。将导入 6 个姓名。");
                const QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
                // Seven rows down to the headings and three below them make ten.
                EXPECT_EQ(preview.rowCount(), 10) << "the rows down to the headings and all below";
                ASSERT_NE(preview.item(6, 1), nullptr);
                // An item whose colour was never set has a brush of style NoBrush, so any other
                // style marks a row as left out. Row index 6 is row 7, the headings; index 7 is
                // the first row of names.
                EXPECT_NE(preview.item(6, 1)->foreground().style(), Qt::NoBrush) << "the headings shown left out";
                EXPECT_EQ(preview.item(7, 1)->foreground().style(), Qt::NoBrush);
                QList<int> selected;
                for (const QModelIndex &column : preview.selectionModel()->selectedColumns())
                    selected.append(column.column());
                // Indexes 1 and 4 are columns B and E, both taken by the item offered first.
                EXPECT_EQ(selected, (QList<int>{1, 4})) << "both columns of names show selected";
                findWidget<QComboBox>(dialog, "column").setCurrentIndex(c.columnItem);
                findWidget<QPushButton>(dialog, "import").click();
            }));
            EXPECT_EQ(listText(editor), QString::fromUtf8(c.list));
        });
    }
}

// The row of headings found over a column of numbers; the teacher chooses
// another, or none.
TEST_F(RosterImportTest, TheTeacherChoosesTheRowOfHeadings)
{
    start("", "");
    dir.write("称呼.csv", "三年级二班\r\n学号,称呼\r\n1,甲\r\n2,乙\r\n");
    // How the counts come about in column B: the title row has no cell there, so with no headings
    // 称呼, 甲 and 乙 make three names. With row 3 as headings, 甲 becomes the column's label and only
    // 乙 is left, with two rows above not imported.
    const struct
    {
        int header;
        const char *shown;
        const char *column;
        const char *summary;
        const char *list;
    } cases[] = {
        {2, "第 2 行", "称呼（B 列）", "表头以上的 1 行不导入。将导入 2 个姓名。", "甲\r\n乙\r\n"},
        {0, "无", "B 列", "将导入 3 个姓名。", "称呼\r\n甲\r\n乙\r\n"},
        {3, "第 3 行", "甲（B 列）", "表头以上的 2 行不导入。将导入 1 个姓名。", "乙\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        inEditor([&](NameListEditor &editor) {
            ASSERT_TRUE(importFile(editor, dir.file("称呼.csv"), [&](RosterImportDialog &dialog) {
                QComboBox &header = findWidget<QComboBox>(dialog, "header");
                EXPECT_EQ(header.currentText(), "第 2 行") << "found";
                // With 无 at index 0, each later index is the number of the row it names.
                header.setCurrentIndex(c.header);
                EXPECT_EQ(header.currentText(), QString::fromUtf8(c.shown));
                EXPECT_EQ(columnItems(dialog).value(0), QString::fromUtf8(c.column));
                EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(), QString::fromUtf8(c.summary));
                findWidget<QPushButton>(dialog, "import").click();
            }));
            EXPECT_EQ(listText(editor), QString::fromUtf8(c.list));
        });
    }
}

// A list from Taiwan in Big5: its bytes are not plausibly GBK, so the
// encodings that read them are offered, the rows shown in the one chosen.
TEST_F(RosterImportTest, TheTeacherChoosesTheEncodingOfATextTable)
{
    start("", "");
    const QString path = saved("class-big5.txt");
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            QComboBox &encoding = findWidget<QComboBox>(dialog, "encoding");
            EXPECT_TRUE(encoding.isVisible());
            EXPECT_FALSE(findWidget<QComboBox>(dialog, "sheet").isVisible());
            QStringList items;
            for (int i = 0; i < encoding.count(); ++i)
                items.append(encoding.itemText(i));
            // Big5 stands first and is the one in use on opening: the preview reads correctly
            // below before any choice is made.
            EXPECT_EQ(items, (QStringList{"Big5（繁体中文）", "GBK（简体中文）"}));
            const QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
            ASSERT_NE(preview.item(0, 0), nullptr);
            EXPECT_EQ(preview.item(0, 0)->text(), "謝國雄");
            // The preview is checked straight after the change, with no wait, so the rows must be
            // shown anew before setCurrentIndex returns. The item is fetched again each time, not
            // held across the change.
            encoding.setCurrentIndex(1);
            ASSERT_NE(preview.item(0, 0), nullptr);
            EXPECT_EQ(preview.item(0, 0)->text(), "谅瓣动") << "the same bytes read as GBK";
            // Going back must bring back the first reading in full, as the import below takes its
            // names from it.
            encoding.setCurrentIndex(0);
            EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(), "将导入 5 个姓名。");
            findWidget<QPushButton>(dialog, "import").click();
        }));
        EXPECT_EQ(listText(editor), "謝國雄\r\n蔡宗翰\r\n郭韋廷\r\n曾雅婷\r\n廖家豪\r\n");
    });
}

TEST_F(RosterImportTest, AClickInThePreviewChoosesTheColumn)
{
    start("", "");
    const QString path = saved("class.ods");
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
            // Item views take mouse events on their viewport, and visualItemRect gives its
            // rectangle in the viewport's coordinates, so both must be used together.
            QTest::mouseClick(preview.viewport(), Qt::LeftButton, {},
                              preview.visualItemRect(preview.item(0, 1)).center());
            EXPECT_EQ(findWidget<QComboBox>(dialog, "column").currentText(), "性别（B 列）");
            findWidget<QPushButton>(dialog, "import").click();
        }));
        // The click changes the column alone: row 1 is still taken as headings, so 性别 is not in
        // the list.
        EXPECT_EQ(listText(editor), "男\r\n女\r\n男\r\n女\r\n男\r\n");
    });
}

// Unlike a plain import, this writes the list to disk with no click on 保存, into a file of the new
// class.
TEST_F(RosterImportTest, ImportAsNewClassAddsTheClassWithItsListSaved)
{
    start("", "甲\r\n");
    const QString path = saved("class.ods");
    QString asked;
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            // Arranged before the click, because the name box opens during it and has to be
            // answered there. asked receives the box's title and the name offered, joined by a
            // bar.
            answerNameBox(QStringLiteral("三年级二班"), &asked);
            findWidget<QPushButton>(dialog, "importAsClass").click();
        }));
        EXPECT_EQ(asked, "导入为新班级|二班") << "the sheet's name offered";
        EXPECT_EQ(editor.windowTitle(), "名单设置 - 三年级二班");
        EXPECT_EQ(listText(editor), kClassList);
    });
    EXPECT_EQ(dir.read("classes/三年级二班.txt"), systemText(kClassList));
    // The class that was open keeps its list, while the editor and the window both move to the new
    // one.
    EXPECT_EQ(dir.read("data.bak"), "甲\r\n");
    EXPECT_EQ(Drive::classItems(*window), (QStringList{"默认班级", "*三年级二班"}));
    EXPECT_EQ(window->rollCall().names().size(), 5);
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

// Unsaved edits are settled first, as before 新建班级: 取消 keeps them and
// adds no class.
TEST_F(RosterImportTest, ImportAsNewClassAsksAboutUnsavedEditsFirst)
{
    start("", "甲\r\n");
    const QString path = saved("class.xlsx");
    // Set before the editor opens; inEditor changes it to Discard only once the checks below are
    // done.
    recorded.messages->saveAnswer = platform::Messages::SaveChoice::Cancel;
    inEditor([&](NameListEditor &editor) {
        findWidget<QPlainTextEdit>(editor, "list").setPlainText(QStringLiteral("乙"));
        // True although no class is added: importFile tells whether the file was read, not whether
        // anything came of it.
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            answerNameBox(QStringLiteral("三年级二班"));
            findWidget<QPushButton>(dialog, "importAsClass").click();
        }));
        EXPECT_EQ(listText(editor), "乙");
        // Counted before the editor closes, since closing with 乙 unsaved may ask once more.
        EXPECT_EQ(recorded.messages->saveQuestions.size(), 1);
    });
    EXPECT_EQ(Drive::classItems(*window), QStringList{"*默认班级"});
    EXPECT_FALSE(QFileInfo::exists(dir.file("classes/三年级二班.txt")));
}

TEST_F(RosterImportTest, CancellingChangesNothing)
{
    start("", "甲\r\n");
    const QString path = saved("class.xlsx");
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path,
                               [](RosterImportDialog &dialog) { findWidget<QPushButton>(dialog, "cancel").click(); }));
        EXPECT_EQ(listText(editor), "甲\r\n");
        editor.chooseImportPath = [](QWidget *) { return QString(); }; // the file dialog cancelled
        // An empty path is what a cancelled file dialog gives. No import dialog opens, so
        // importFile returns false and the empty callback is not called.
        EXPECT_FALSE(importFile(editor, QString(), [](RosterImportDialog &) {}));
        EXPECT_EQ(listText(editor), "甲\r\n");
    });
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

#ifndef Q_OS_WIN
// The file is read on a thread of its own. While it reads (here a named pipe
// that nothing has written to yet) the dialog says so, offers nothing to
// import, and 取消 closes it at once, changing nothing; the reading ends on
// its own.
using RosterImportOnLinux = RosterImportTest;
TEST_F(RosterImportOnLinux, CancellingWhileTheFileIsReadClosesTheDialogAtOnce)
{
    start("", "甲\r\n");
    const QString path = dir.file("名单.csv");
    // A reader of a named pipe waits until someone opens it for writing, so the reading lasts for
    // as long as the checks need. The system call takes bytes, hence encodeName.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    inEditor([&](NameListEditor &editor) {
        // importFile is not used here: it waits for the reading to end, which cannot happen before
        // the pipe is written to.
        editor.chooseImportPath = [path](QWidget *) { return path; };
        EXPECT_TRUE(
            whileModalOpen([&editor] { findWidget<QPushButton>(editor, "importRoster").click(); },
                           [] {
                               auto *dialog = qobject_cast<RosterImportDialog *>(QApplication::activeModalWidget());
                               ASSERT_NE(dialog, nullptr);
                               EXPECT_TRUE(findWidget<QProgressBar>(*dialog, "reading").isVisible());
                               EXPECT_EQ(findWidget<QLabel>(*dialog, "progress").text(), "正在读取…（已读 0 行）");
                               EXPECT_FALSE(findWidget<QPushButton>(*dialog, "import").isEnabled());
                               EXPECT_FALSE(findWidget<QComboBox>(*dialog, "column").isEnabled());
                               findWidget<QPushButton>(*dialog, "cancel").click();
                               // Checked right after the click, while the pipe still has no
                               // writer, so closing cannot have waited for the reading thread.
                               EXPECT_FALSE(dialog->isVisible());
                           }));
        EXPECT_EQ(listText(editor), "甲\r\n");
    });
    // Opening the pipe for writing releases the waiting reader, and closing it gives the end of
    // the file, so the thread is not left blocked. This has to come after the dialog is cancelled.
    QFile pipe(path);
    ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
    pipe.write("姓名\n乙\n");
    pipe.close();
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}
#endif

// Two kinds of failure: a file that cannot be read closes the dialog by itself, while a file that
// reads but holds an impossible name leaves it open for another choice.
TEST_F(RosterImportTest, BadFilesAreToldInTheErrorBox)
{
    start("", "甲\r\n");
    // An .xlsx file is a ZIP archive with its directory at the end, so keeping only the first 3000
    // bytes loses what is needed to open it.
    dir.write("损坏.xlsx", rosterFile("class.xlsx").left(3000));
    dir.write("长.csv", "姓名\r\n" + QByteArray(300, 'x') + "\r\n");
    inEditor([&](NameListEditor &editor) {
        EXPECT_FALSE(importFile(editor, dir.file("损坏.xlsx"), [](RosterImportDialog &) {}));
        ASSERT_EQ(recorded.messages->errors.size(), 1);
        EXPECT_EQ(
            recorded.messages->errors[0],
            QStringLiteral("无法导入“%1”：文件已损坏，无法读出.").arg(QDir::toNativeSeparators(dir.file("损坏.xlsx"))));

        // True this time, as the table itself reads well. The 300 characters in row 2 exceed the
        // 255 a name may have; the summary says so at once, and the error box only when the import
        // is tried.
        EXPECT_TRUE(importFile(editor, dir.file("长.csv"), [&](RosterImportDialog &dialog) {
            EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(), "第 2 行的姓名超过 255 个字符，不像是姓名");
            findWidget<QPushButton>(dialog, "import").click();
            EXPECT_TRUE(dialog.isVisible()) << "kept open";
        }));
        // The recorded errors add up over both files, so the second file's message is at index 1.
        ASSERT_EQ(recorded.messages->errors.size(), 2);
        EXPECT_EQ(recorded.messages->errors[1],
                  QStringLiteral("无法导入“%1”：第 2 行的姓名超过 255 个字符，不像是姓名.")
                      .arg(QDir::toNativeSeparators(dir.file("长.csv"))));
        EXPECT_EQ(listText(editor), "甲\r\n");
    });
}

// A teacher's workbook as LibreOffice saved it: the class offered before the
// hidden template, which is marked; what the sheet hides and the formula
// errors are left out and told.
TEST_F(RosterImportTest, HiddenSheetsComeLastAndWhatIsLeftOutIsTold)
{
    start("", "");
    const QString path = saved("class3-libreoffice.xlsx");
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            const QComboBox &sheet = findWidget<QComboBox>(dialog, "sheet");
            ASSERT_EQ(sheet.count(), 2);
            EXPECT_EQ(sheet.itemText(0), "三班");
            EXPECT_EQ(sheet.itemText(1), "模板（隐藏）");
            EXPECT_EQ(sheet.currentIndex(), 0);
            EXPECT_EQ(columnItems(dialog).value(0), "姓名（B 列）");
            // Rows left out are counted by reason: one because the sheet hides it, one because its
            // cell in this column holds a formula error. Neither is among the three names.
            EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(),
                      "将导入 3 个姓名。表格里隐藏的 1 行没有导入。这一列的 1 个公式错误（如 #N/A）没有导入。");
            findWidget<QPushButton>(dialog, "import").click();
        }));
        EXPECT_EQ(listText(editor), "张三\r\n李四\r\n赵六\r\n");
    });
}

} // namespace
