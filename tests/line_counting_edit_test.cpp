/*
 * Checks how many lines a text box says it displays, with wrapped lines counted separately and an
 * empty last paragraph left out. The tests go from an unshown box, through one resized so that its
 * text wraps and unwraps, to a series of edits on a single box. After each edit the count is
 * compared with that of a new box given the same text, so no wrapped totals are written into the
 * test.
 */
#include "dialogs/line_counting_edit.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A box shown at a given size, as the editor shows its list.
struct ShownBox
{
    explicit ShownBox(int width, const QString &text = {})
    {
        // Always on, so the bar can't appear as the text grows and narrow the wrap width midway.
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box.resize(width, 300);
        box.show();
        box.setPlainText(text);
    }
    LineCountingEdit box;
};

// The spaces give the text places to wrap.
const QString kLongName = QStringLiteral("欧阳 长长的名字 ").repeated(12);

TEST(LineCountingEdit, BeforeShowingEachParagraphIsOneLine)
{
    const struct
    {
        const char *text;
        // A final line break opens a paragraph that isn't counted while empty: "a\n\n" has three
        // paragraphs but counts 2.
        int lines;
    } cases[] = {
        {"", 0}, {"a", 1}, {"a\nb", 2}, {"a\nb\n", 2}, {"a\n\n", 2}, {"\n", 1}, {"\n\n", 2},
    };
    for (const auto &c : cases) {
        LineCountingEdit box;
        box.setPlainText(QString::fromUtf8(c.text));
        EXPECT_EQ(box.displayedLineCount(), c.lines) << c.text;
    }
}

TEST(LineCountingEdit, AWrappedParagraphCountsOncePerDisplayedLine)
{
    ShownBox narrow(160, kLongName + u'\n' + QStringLiteral("short") + u'\n');
    const int wrapped = narrow.box.displayedLineCount();
    EXPECT_GT(wrapped, 3) << "the long name wraps; the empty last line is not counted";
    // The text ends in a line break, so the document holds one more line, the empty last one.
    EXPECT_EQ(wrapped, narrow.box.document()->lineCount() - 1);

    QSignalSpy widthChanged(&narrow.box, &LineCountingEdit::wrapWidthChanged);
    // Wide enough for the long name to fit on one line, which with "short" makes 2.
    narrow.box.resize(4000, 300);
    EXPECT_EQ(widthChanged.count(), 1);
    EXPECT_EQ(narrow.box.displayedLineCount(), 2);
    narrow.box.resize(160, 300);
    EXPECT_EQ(narrow.box.displayedLineCount(), wrapped);
}

// After each edit the count equals that of a fresh box holding the same
// text, which lays out every paragraph.
TEST(LineCountingEdit, EditsAgreeWithAFreshCount)
{
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names.append(QStringLiteral("名字%1").arg(i));
    ShownBox edited(160, names.join(u'\n'));
    // Each name starts on one line, so any later rise beyond the paragraph count comes from
    // wrapping.
    ASSERT_EQ(edited.box.displayedLineCount(), 40);

    // Looks the paragraph up at each call, because earlier edits shift the numbers.
    const auto at = [&](int blockNumber) {
        QTextCursor cursor(edited.box.document()->findBlockByNumber(blockNumber));
        return cursor;
    };
    // The edits run in this order on the same box and build on each other: the split needs the
    // long name inserted just before it.
    const std::pair<const char *, std::function<void()>> edits[] = {
        {"a name grows long far below the view", [&] { at(35).insertText(kLongName); }},
        {"a line break splits the long name",
         [&] {
             QTextCursor cursor = at(35);
             cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 30);
             cursor.insertText(QStringLiteral("\n"));
         }},
        {"a selection over several lines is deleted",
         [&] {
             QTextCursor cursor = at(30);
             // After the split, paragraph 37 holds "名字36"; ending the selection 2 characters into
             // it leaves "36" as paragraph 30.
             cursor.setPosition(at(37).position() + 2, QTextCursor::KeepAnchor);
             cursor.removeSelectedText();
         }},
        {"undo", [&] { edited.box.undo(); }},
        {"pasted lines", [&] { at(2).insertText(kLongName + u'\n' + kLongName + u'\n'); }},
        {"two edits before one count",
         [&] {
             at(10).insertText(kLongName + u'\n' + kLongName);
             // Inserted above the previous edit, so those paragraphs move down two before anything
             // is counted.
             at(3).insertText(QStringLiteral("x\ny\n"));
         }},
        {"everything deleted", [&] { edited.box.clear(); }},
    };
    for (const auto &[what, edit] : edits) {
        edit();
        ShownBox fresh(160, edited.box.toPlainText());
        // Equal widths mean equal wrapping; without that the two counts couldn't be compared.
        ASSERT_EQ(fresh.box.viewport()->width(), edited.box.viewport()->width());
        EXPECT_EQ(edited.box.displayedLineCount(), fresh.box.displayedLineCount()) << what;
    }
}

} // namespace
