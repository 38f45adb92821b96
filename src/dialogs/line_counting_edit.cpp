#include "dialogs/line_counting_edit.h"

#include <QResizeEvent>
#include <QTextBlock>

#include <algorithm>

LineCountingEdit::LineCountingEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &LineCountingEdit::noteChange);
}

void LineCountingEdit::noteChange(int position, int removed, int added)
{
    const int changeEnd = position + added;
    if (m_changedFrom < 0) {
        m_changedFrom = position;
        m_changedTo = changeEnd;
        return;
    }
    // Carry the range noted before over this change: what lay behind the
    // removed text moves by the difference.
    const auto moved = [&](int at) { return at <= position ? at : std::max(changeEnd, at + added - removed); };
    m_changedFrom = std::min(moved(m_changedFrom), position);
    m_changedTo = std::max(moved(m_changedTo), changeEnd);
}

void LineCountingEdit::countLines(QPlainTextDocumentLayout &layout, const QTextBlock &block)
{
    if (block.layout()->lineCount() > 0)
        return; // laid out for the view: its count is current
    // Laying a paragraph out leaves its line count in the document; the
    // layout itself is let go, as the box lays out only what it shows
    // (keeping them all would make its own widest-line search slow).
    layout.ensureBlockLayout(block);
    block.layout()->clearLayout();
}

int LineCountingEdit::displayedLineCount()
{
    QTextDocument *doc = document();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(doc->documentLayout());
    if (m_wrapWidth <= 0) {
        // Not shown yet: nothing wraps, so each paragraph is one line.
        m_changedFrom = -1;
        const int lines = doc->blockCount();
        return doc->lastBlock().length() <= 1 ? lines - 1 : lines;
    }

    // The document sums the paragraphs' line counts; a paragraph not laid
    // out since it changed counts as one line until it is. A new width or
    // font changes every paragraph's count.
    if (m_wrapWidth != m_countedWidth || doc->defaultFont() != m_countedFont) {
        for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next())
            countLines(*layout, block);
        m_countedWidth = m_wrapWidth;
        m_countedFont = doc->defaultFont();
    } else if (m_changedFrom >= 0) {
        const QTextBlock last = doc->findBlock(std::min(m_changedTo, doc->characterCount() - 1));
        for (QTextBlock block = doc->findBlock(m_changedFrom); block.isValid(); block = block.next()) {
            countLines(*layout, block);
            if (block == last)
                break;
        }
    }
    m_changedFrom = -1;

    const int lines = doc->lineCount();
    return doc->lastBlock().length() <= 1 ? lines - 1 : lines;
}

void LineCountingEdit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // The box has just laid its text out afresh for the viewport's width.
    if (viewport()->width() != m_wrapWidth) {
        m_wrapWidth = viewport()->width();
        emit wrapWidthChanged();
    }
}
