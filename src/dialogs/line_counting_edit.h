#pragma once

#include <QFont>
#include <QPlainTextEdit>

class QTextBlock;

// A plain-text box that knows how many lines it displays: a paragraph that
// wraps counts once per displayed line, and an empty last line not at all.
// The box lays paragraphs out lazily, only as they come into view; the count
// needs them all, so after a change of text only the changed paragraphs are
// laid out, and all of them only when the wrapping width has changed. That
// keeps a keystroke cheap in a list of thousands of names.
class LineCountingEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LineCountingEdit(QWidget *parent = nullptr);

    int displayedLineCount();

signals:
    // The wrapping width changed, so the displayed lines may have changed
    // although the text did not.
    void wrapWidthChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void noteChange(int position, int removed, int added);
    static void countLines(QPlainTextDocumentLayout &layout, const QTextBlock &block);

    // The width the box wraps at: the viewport's, from its first resize on;
    // 0 before, when nothing wraps.
    int m_wrapWidth = 0;
    int m_countedWidth = -1;
    QFont m_countedFont;
    // The characters changed since the last count, in today's positions;
    // m_changedFrom is -1 when nothing changed.
    int m_changedFrom = -1;
    int m_changedTo = -1;
};
