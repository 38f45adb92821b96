#include "dialogs/name_list_editor.h"
#include "dialogs/roster_import_dialog.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"
#include "support/roster_files.h"
#include "support/system_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The teacher's way: 名单设置 opened from the window's menu, 导入… clicked,
// the file chosen (through the editor's seam for the file dialog), the
// import dialog answered.
class RosterImportTest : public MainWindowTest
{
protected:
    // Opens the editor from the menu and calls whileOpen with it.
    void inEditor(const std::function<void(NameListEditor &)> &whileOpen)
    {
        ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "nameList"), [&] {
            auto *editor = qobject_cast<NameListEditor *>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            whileOpen(*editor);
        }));
    }
    // Clicks 导入… with the file chosen; once the import dialog runs, calls
    // inDialog, which closes it with one of its buttons (or it is cancelled).
    // False when no import dialog opened.
    static bool importFile(NameListEditor &editor, const QString &path,
                           const std::function<void(RosterImportDialog &)> &inDialog)
    {
        editor.chooseImportPath = [path](QWidget *) { return path; };
        return whileModalOpen([&editor] { findWidget<QPushButton>(editor, "importRoster").click(); },
                              [&] {
                                  auto *dialog = qobject_cast<RosterImportDialog *>(QApplication::activeModalWidget());
                                  ASSERT_NE(dialog, nullptr);
                                  inDialog(*dialog);
                              });
    }
    static QString listText(const NameListEditor &editor) { return editor.listText(); }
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
        dir.write(name, rosterFile(name));
        return dir.file(name);
    }
};

const char *const kClassList = "张三\r\n李  四\r\n张三\r\nAnna Lee\r\n王五\r\n";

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
        start("", "甲\r\n");
        const QString path = saved(file);
        inEditor([&](NameListEditor &editor) {
            ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
                EXPECT_EQ(dialog.windowTitle(), "导入名单");
                const QComboBox &sheet = findWidget<QComboBox>(dialog, "sheet");
                EXPECT_EQ(sheet.currentText(), QString::fromUtf8(sheetName)) << "the sheet with a column of names";
                EXPECT_EQ(columnItems(dialog).value(0), "姓名（C 列）") << "offered first";
                EXPECT_EQ(columnItems(dialog).size(), 3);
                EXPECT_TRUE(findWidget<QCheckBox>(dialog, "header").isChecked());
                const QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
                EXPECT_EQ(preview.rowCount(), RosterImportDialog::kPreviewRows);
                ASSERT_NE(preview.item(1, 2), nullptr);
                EXPECT_EQ(preview.item(1, 2)->text(), "  张三 ");
                EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(),
                          "将导入 5 个姓名。重复的姓名（仍会导入，请核对）：张三");
                findWidget<QPushButton>(dialog, "import").click();
            }));
            EXPECT_EQ(listText(editor), kClassList);
            EXPECT_EQ(findWidget<QLabel>(editor, "count").text(), "(共计：5)");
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
                findWidget<QComboBox>(dialog, "sheet").setCurrentText(QString::fromUtf8(c.sheet));
                QComboBox &column = findWidget<QComboBox>(dialog, "column");
                column.setCurrentIndex(c.columnItem);
                findWidget<QCheckBox>(dialog, "header").setChecked(c.header);
                const QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
                ASSERT_EQ(preview.selectionModel()->selectedColumns().size(), 1);
                EXPECT_EQ(preview.selectionModel()->selectedColumns()[0].column(), column.currentData().toInt())
                    << "the chosen column shows selected";
                findWidget<QPushButton>(dialog, "import").click();
            }));
            EXPECT_EQ(listText(editor), QString::fromUtf8(c.list));
        });
    }
    EXPECT_EQ(dir.read("data.bak"), "") << "closed without 保存";
}

TEST_F(RosterImportTest, AClickInThePreviewChoosesTheColumn)
{
    start("", "");
    const QString path = saved("class.ods");
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            QTableWidget &preview = findWidget<QTableWidget>(dialog, "preview");
            QTest::mouseClick(preview.viewport(), Qt::LeftButton, {},
                              preview.visualItemRect(preview.item(0, 1)).center());
            EXPECT_EQ(findWidget<QComboBox>(dialog, "column").currentText(), "性别（B 列）");
            findWidget<QPushButton>(dialog, "import").click();
        }));
        EXPECT_EQ(listText(editor), "男\r\n女\r\n男\r\n女\r\n男\r\n");
    });
}

TEST_F(RosterImportTest, ImportAsNewClassAddsTheClassWithItsListSaved)
{
    start("", "甲\r\n");
    const QString path = saved("class.ods");
    QString asked;
    inEditor([&](NameListEditor &editor) {
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            answerNameBox(QStringLiteral("三年级二班"), &asked);
            findWidget<QPushButton>(dialog, "importAsClass").click();
        }));
        EXPECT_EQ(asked, "导入为新班级|二班") << "the sheet's name offered";
        EXPECT_EQ(editor.windowTitle(), "名单设置 - 三年级二班");
        EXPECT_EQ(listText(editor), kClassList);
    });
    EXPECT_EQ(dir.read("classes/三年级二班.txt"), systemText(kClassList));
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
    recorded.messages->saveAnswer = platform::Messages::SaveChoice::Cancel;
    inEditor([&](NameListEditor &editor) {
        findWidget<QPlainTextEdit>(editor, "list").setPlainText(QStringLiteral("乙"));
        ASSERT_TRUE(importFile(editor, path, [&](RosterImportDialog &dialog) {
            answerNameBox(QStringLiteral("三年级二班"));
            findWidget<QPushButton>(dialog, "importAsClass").click();
        }));
        EXPECT_EQ(listText(editor), "乙");
    });
    EXPECT_EQ(recorded.messages->saveQuestions.size(), 1);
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
        EXPECT_FALSE(importFile(editor, QString(), [](RosterImportDialog &) {}));
        EXPECT_EQ(listText(editor), "甲\r\n");
    });
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST_F(RosterImportTest, BadFilesAreToldInTheErrorBox)
{
    start("", "甲\r\n");
    dir.write("损坏.xlsx", rosterFile("class.xlsx").left(3000));
    dir.write("长.csv", "姓名\r\n" + QByteArray(300, 'x') + "\r\n");
    inEditor([&](NameListEditor &editor) {
        EXPECT_FALSE(importFile(editor, dir.file("损坏.xlsx"), [](RosterImportDialog &) {}));
        ASSERT_EQ(recorded.messages->errors.size(), 1);
        EXPECT_EQ(
            recorded.messages->errors[0],
            QStringLiteral("无法导入“%1”：文件已损坏，无法读出.").arg(QDir::toNativeSeparators(dir.file("损坏.xlsx"))));

        EXPECT_TRUE(importFile(editor, dir.file("长.csv"), [&](RosterImportDialog &dialog) {
            EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(), "第 2 行的姓名超过 255 个字符，不像是姓名");
            findWidget<QPushButton>(dialog, "import").click();
            EXPECT_TRUE(dialog.isVisible()) << "kept open";
        }));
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
            EXPECT_EQ(findWidget<QLabel>(dialog, "summary").text(),
                      "将导入 3 个姓名。表格里隐藏的 1 行没有导入。这一列的 1 个公式错误（如 #N/A）没有导入。");
            findWidget<QPushButton>(dialog, "import").click();
        }));
        EXPECT_EQ(listText(editor), "张三\r\n李四\r\n赵六\r\n");
    });
}

} // namespace
