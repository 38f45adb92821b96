/*
 * Drives the font dialog against the main window's name label, from filling the fields to
 * applying, cancelling and storing them. fillFontDialog copies the label into the fields and
 * applyFontDialog writes the fields back, so a test fills, edits and then applies. Results are
 * read from the label's font and from the size and colour text the window keeps beside it.
 * runFontDialog blocks until the dialog closes, so its tests work the dialog from a timer queued
 * beforehand. The helpers for face names and style names are tested without a window.
 */
#include "app/name_label.h"
#include "core/app_error.h"
#include "core/settings_file.h"
#include "dialogs/font_choice.h"
#include "dialogs/font_dialog.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray kNames = "张三\r\n李四\r\n";

// Reads the rows in display order, so a whole column is compared in one expectation. An empty list
// gives an empty result.
QStringList entries(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// No current row gives a null string, which compares equal to "", so tests check for "nothing
// selected" with an empty text.
QString selected(const QListWidget &list)
{
    return list.currentItem() ? list.currentItem()->text() : QString();
}

} // namespace

class FontDialogTest : public MainWindowTest
{
protected:
    // Declared before the dialog because members are initialised in order and the dialog takes
    // this window as its parent.
    MainWindow &w = start({}, kNames);
    FontDialog dialog{*recorded.services.messages, &w};
};

TEST_F(FontDialogTest, ColumnsAndTexts)
{
    EXPECT_EQ(dialog.windowTitle(), "字体设置");
    EXPECT_EQ(dialog.size(), QSize(560, 311));
    EXPECT_EQ(findWidget<QLabel>(dialog, "colorLabel").text(), "文字颜色：");
    EXPECT_EQ(findWidget<QLabel>(dialog, "colorHint").text(), "(点击颜色块选择)");
    EXPECT_EQ(findWidget<QPushButton>(dialog, "ok").text(), "确定");
    EXPECT_EQ(findWidget<QPushButton>(dialog, "cancel").text(), "取消");
    // A dialog that has not been run must not already read as confirmed.
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // "Default" stands ahead of the sorted families, so row 0 is the same on every machine
    // whatever fonts are installed. The assertion below stops the test before front() could be
    // called on an empty list.
    const QStringList faces = entries(findWidget<QListWidget>(dialog, "faceList"));
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_EQ(faces.front(), "Default");
    EXPECT_EQ(faces.mid(1), fontFaceNames(QFontDatabase::families()));
    EXPECT_EQ(entries(findWidget<QListWidget>(dialog, "styleList")), (QStringList{"常规", "斜体", "粗体", "粗斜体"}));
    EXPECT_EQ(entries(findWidget<QListWidget>(dialog, "sizeList")),
              (QStringList{"8",  "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                           "18", "19", "20", "22", "24", "26", "28", "30", "36", "72"}));
}

TEST(FontFaceNames, SortedWithoutCaseAndWithoutRepeats)
{
    // Of spellings that differ only in case, the first one given is kept: "serif" comes before
    // "Serif" and "SERIF", and "Arial" before "arial".
    EXPECT_EQ(fontFaceNames({"serif", "Arial", "Serif", "arial", "Bitstream", "SERIF"}),
              (QStringList{"Arial", "Bitstream", "serif"}));
    EXPECT_EQ(fontFaceNames({}), QStringList{});
}

// A font with underline or strike-out matches none of the four style names and gives an empty
// text, so bold with underline is not reported as plain 粗体.
TEST(FontStyleName, ExactStylesOnly)
{
    struct Case
    {
        bool bold, italic, underline, strikeOut;
        const char *name;
    };
    for (const Case &c : {Case{false, false, false, false, "常规"}, Case{true, false, false, false, "粗体"},
                          Case{false, true, false, false, "斜体"}, Case{true, true, false, false, "粗斜体"},
                          Case{true, false, true, false, ""}, Case{false, false, false, true, ""}}) {
        QFont font;
        font.setBold(c.bold);
        font.setItalic(c.italic);
        font.setUnderline(c.underline);
        font.setStrikeOut(c.strikeOut);
        EXPECT_EQ(fontStyleName(font), QString::fromUtf8(c.name)) << c.bold << c.italic << c.underline << c.strikeOut;
    }
}

// The limit counts UTF-8 bytes, not characters. The last case has 28 letters and a four-byte
// character, 32 bytes together, so the character is dropped whole and 28 bytes remain.
TEST(CutFaceName, AtMost31BytesOnACharacterBoundary)
{
    EXPECT_EQ(cutFaceName("Serif"), "Serif");
    EXPECT_EQ(cutFaceName(QString(31, u'a')), QString(31, u'a'));
    EXPECT_EQ(cutFaceName(QString(40, u'a')), QString(31, u'a'));
    // Three bytes each: ten fit in 30 bytes, the eleventh would pass 31.
    EXPECT_EQ(cutFaceName("一二三四五六七八九十壹"), "一二三四五六七八九十");
    // One byte and ten times three make exactly 31, so the limit itself is still allowed.
    EXPECT_EQ(cutFaceName("a一二三四五六七八九十壹"), "a一二三四五六七八九十");
    // A character outside the basic plane (four bytes) is never split.
    EXPECT_EQ(cutFaceName(QString(28, u'a') + "😀"), QString(28, u'a'));
}

// When the user picks a list row, its text goes into the field above it. Filling marks rows too,
// but must not set off that copy, or a face stored as "default" would turn into "Default".
TEST_F(FontDialogTest, FilledFromTheNameLabelWithoutCopying)
{
    fillFontDialog(dialog, w.optionsDialogContext().nameFont);
    // Start-up gives a bold 60-point "宋体" in clLime; 60 is not in the list.
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "face").text(), "宋体");
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "style").text(), "粗体");
    EXPECT_EQ(selected(findWidget<QListWidget>(dialog, "styleList")), "粗体");
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "size").text(), "60");
    EXPECT_EQ(selected(findWidget<QListWidget>(dialog, "sizeList")), "");
    EXPECT_EQ(findWidget<ColorSwatch>(dialog, "color").color(), colors::clLime);

    // A face whose letter case differs selects the list entry but keeps its text.
    QFont font = Drive::nameLabel(w)->font();
    font.setFamily("default");
    // The font is still bold, but with the underline it has no exact style name, so both the style
    // field and its list must end up empty.
    font.setUnderline(true);
    Drive::nameLabel(w)->setFont(font);
    // The size is set through the context because the window keeps it as its own number, apart
    // from the point size of the label's font.
    w.optionsDialogContext().nameFont.setNameFontSize(12);
    // Filling the same dialog again must also clear what the first fill marked: the 粗体 row is
    // current before this call and no style row is afterwards.
    fillFontDialog(dialog, w.optionsDialogContext().nameFont);
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "face").text(), "default");
    EXPECT_EQ(selected(findWidget<QListWidget>(dialog, "faceList")), "Default");
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "style").text(), "");
    EXPECT_EQ(selected(findWidget<QListWidget>(dialog, "styleList")), "");
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "size").text(), "12");
    EXPECT_EQ(selected(findWidget<QListWidget>(dialog, "sizeList")), "12");
}

TEST_F(FontDialogTest, TheUsersSelectionIsCopied)
{
    fillFontDialog(dialog, w.optionsDialogContext().nameFont);
    // Rows count from 0: row 1 of the styles is 斜体 and row 19 is the last of the twenty sizes, 72.
    // Each pick differs from what the fill put in the fields.
    findWidget<QListWidget>(dialog, "faceList").setCurrentRow(0);
    findWidget<QListWidget>(dialog, "styleList").setCurrentRow(1);
    findWidget<QListWidget>(dialog, "sizeList").setCurrentRow(19);
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "face").text(), "Default");
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "style").text(), "斜体");
    EXPECT_EQ(findWidget<QLineEdit>(dialog, "size").text(), "72");
}

// The filter works on key presses only. Text set from code passes it, which is how ApplyInOrder
// gets "12px" into the field.
TEST_F(FontDialogTest, SizeFieldTakesDigitsBackspaceAndEnter)
{
    QLineEdit &size = findWidget<QLineEdit>(dialog, "size");
    size.clear();
    QTest::keyClicks(&size, "1a-2 3.");
    EXPECT_EQ(size.text(), "123");
    QTest::keyClick(&size, Qt::Key_Backspace);
    EXPECT_EQ(size.text(), "12");
    // Left puts the cursor between 1 and 2 and Delete removes the 2, so cursor and editing keys
    // still work although they are not digits.
    QTest::keyClick(&size, Qt::Key_Left);
    QTest::keyClick(&size, Qt::Key_Delete);
    EXPECT_EQ(size.text(), "1");
    QTest::keyClick(&size, Qt::Key_A, Qt::ControlModifier); // would select all
    QTest::keyClick(&size, Qt::Key_Return);
    EXPECT_EQ(size.text(), "1");
}

// Face and style are applied before the size is parsed, and the colour comes last. A bad size
// throws midway: with "12px" the label is already Serif and italic, but keeps size 60 and clLime.
TEST_F(FontDialogTest, ApplyInOrder)
{
    struct Case
    {
        const char *face, *style, *size;
        const char *family; // expected
        bool bold, italic;
        int fontSize;
        const char *error; // empty when the size is applied
    };
    // An empty face or an unknown style leaves that part of the starting bold 宋体 alone. 4294967296
    // is two to the power of 32 and must be reported, not wrapped round to 0.
    const Case cases[] = {
        {"Serif", "常规", "50", "Serif", false, false, 50, ""}, // a size not in the list
        {"NoSuchFaceInstalled", "粗斜体", "0", "NoSuchFaceInstalled", true, true, 0, ""},
        {"Default", "斜体", "12", "Default", false, true, 12, ""},
        {"", "other", "9", "宋体", true, false, 9, ""}, // face and style left
        {"一二三四五六七八九十壹", "粗体", "8", "一二三四五六七八九十", true, false, 8, ""},
        {"Serif", "斜体", "", "Serif", false, true, 60, "'' is not a valid integer value."},
        {"Serif", "斜体", "12px", "Serif", false, true, 60, "'12px' is not a valid integer value."},
        {"Serif", "斜体", "4294967296", "Serif", false, true, 60, "'4294967296' is not a valid integer value."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.face + std::string("/") + c.size);
        // Each case needs a new window, because applying changes the label and the error cases
        // expect the start-up size and colour to be still there.
        MainWindow &fresh = start({}, kNames);
        recorded.messages->errors.clear();
        FontDialog chosen(*recorded.services.messages, &fresh);
        fillFontDialog(chosen, fresh.optionsDialogContext().nameFont);
        findWidget<QLineEdit>(chosen, "face").setText(QString::fromUtf8(c.face));
        findWidget<QLineEdit>(chosen, "style").setText(QString::fromUtf8(c.style));
        findWidget<QLineEdit>(chosen, "size").setText(QString::fromUtf8(c.size));
        // The lowest byte is red: 0x00123456 means red 0x56, green 0x34 and blue 0x12, which is
        // the QColor expected below.
        findWidget<ColorSwatch>(chosen, "color").setColor(0x00123456);

        QStringList errors;
        try {
            applyFontDialog(chosen, fresh.optionsDialogContext().nameFont);
        } catch (const AppError &error) {
            errors.append(platform::errorBoxText(error.text()));
        }
        const QFont font = Drive::nameLabel(fresh)->font();
        EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(fresh.nameFontSize(), c.fontSize);
        if (*c.error) {
            EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error)});
            EXPECT_EQ(fresh.nameFontColor(), "clLime");
        } else {
            EXPECT_TRUE(errors.isEmpty());
            // A colour without a name is written as $ and eight hex digits, while pure red comes
            // back as clRed in the confirm test.
            EXPECT_EQ(fresh.nameFontColor(), "$00123456");
            EXPECT_EQ(Drive::nameLabel(fresh)->palette().color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
        }
    }
}

namespace {

// Runs the font dialog as the settings dialog does and, once it is up, lets
// act work on it.
void runFontDialogWith(MainWindow &w, const std::function<void(FontDialog &)> &act)
{
    // Queued before the blocking call, so it fires inside the dialog's event loop. Capturing act
    // by reference is sound because this function does not return while the dialog is open.
    QTimer::singleShot(0, [&act] {
        auto *open = qobject_cast<FontDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        act(*open);
        // If act leaves the dialog open it is closed here, otherwise the modal loop would go on
        // and the test would hang.
        if (open->isVisible())
            open->close();
    });
    const OptionsDialog::Context settings = w.optionsDialogContext();
    // The colour picker is replaced by a function that answers red at once, so a click on the
    // swatch opens no second modal dialog.
    runFontDialog(settings.nameFont, settings.messages, &w, nullptr,
                  [](const QColor &, QWidget *) { return QColor(255, 0, 0); });
}

} // namespace

TEST_F(FontDialogTest, CancelLeavesTheNameLabel)
{
    const QFont before = Drive::nameLabel(w)->font();
    for (const auto &leave : std::initializer_list<std::function<void(FontDialog &)>>{
             [](FontDialog &d) { d.reject(); }, [](FontDialog &d) { d.reject(); }, // the close box or Escape
         }) {
        // Face, size and colour are all edited before leaving, so a change that reached the label
        // early would show in the checks below. The second pass also relies on the first having
        // changed nothing.
        runFontDialogWith(w, [&leave](FontDialog &d) {
            findWidget<QLineEdit>(d, "face").setText("Serif");
            findWidget<QLineEdit>(d, "size").setText("20");
            QTest::mouseClick(&findWidget<ColorSwatch>(d, "color"), Qt::LeftButton);
            EXPECT_EQ(findWidget<ColorSwatch>(d, "color").color(), 0x000000FFu);
            leave(d);
        });
        EXPECT_EQ(Drive::nameLabel(w)->font(), before);
        EXPECT_EQ(w.nameFontSize(), 60);
        EXPECT_EQ(w.nameFontColor(), "clLime");
    }
}

TEST_F(FontDialogTest, ConfirmAppliesAndShutdownStoresIt)
{
    runFontDialogWith(w, [](FontDialog &d) {
        EXPECT_EQ(findWidget<QLineEdit>(d, "face").text(), "宋体");
        findWidget<QLineEdit>(d, "face").setText("Serif");
        findWidget<QListWidget>(d, "styleList").setCurrentRow(0); // 常规
        // Size 0 is accepted and kept as 0, while the label is shown at the point size of a
        // default QFont.
        findWidget<QLineEdit>(d, "size").setText("0");
        QTest::mouseClick(&findWidget<ColorSwatch>(d, "color"), Qt::LeftButton);
        findWidget<QPushButton>(d, "ok").click();
    });
    EXPECT_EQ(Drive::nameLabel(w)->font().family(), "Serif");
    EXPECT_FALSE(Drive::nameLabel(w)->font().bold());
    EXPECT_EQ(w.nameFontSize(), 0);
    EXPECT_EQ(Drive::nameLabel(w)->font().pointSizeF(), QFont().pointSizeF());
    EXPECT_EQ(w.nameFontColor(), "clRed");

    // The settings are written on closing, so the file is opened only after this call.
    w.close();
    const SettingsFile file = openSettings(dir.path());
    EXPECT_EQ(file.readInt(key::labelfontsize), 0);
    EXPECT_EQ(file.readText(key::labelfontname), "Serif");
    EXPECT_EQ(file.readText(key::labelfontcolor), "clRed");
}

TEST_F(FontDialogTest, UntouchedColourTakesItsColourText)
{
    // The stored text is kept until the font dialog is confirmed, which
    // writes the swatch colour's own ColorText.
    MainWindow &lower = start("[set]\r\nlabelfontcolor=clwhite\r\n", kNames);
    EXPECT_EQ(lower.nameFontColor(), "clwhite");
    runFontDialogWith(lower, [](FontDialog &d) { findWidget<QPushButton>(d, "ok").click(); });
    EXPECT_EQ(lower.nameFontColor(), "clWhite");
}

TEST_F(FontDialogTest, DoubleClickOnTheBackgroundThanks)
{
    dialog.show();
    QTest::mouseDClick(&findWidget<QLabel>(dialog, "colorLabel"),
                       Qt::LeftButton); // a label passes it on, but is no background
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    // The corner point lies clear of the child widgets, so the dialog itself receives the click.
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(recorded.messages->boxes.size(), 1);
    EXPECT_TRUE(recorded.messages->boxes[0].startsWith("提示|感谢您的使用。"));
}
