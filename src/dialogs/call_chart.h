#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// A bar chart of how often each name was called, one row per name in the
// order given: the name, a bar as long as its share of the largest count,
// and the count. As tall as its rows; the history dialog scrolls it.
class CallChart : public QWidget
{
    Q_OBJECT

public:
    struct Bar
    {
        QString name;
        qint64 count = 0;
        friend bool operator==(const Bar &, const Bar &) = default;
    };

    explicit CallChart(QWidget *parent = nullptr);

    void setBars(QList<Bar> bars);
    const QList<Bar> &bars() const { return m_bars; }
    // Where the bar of row i is drawn; empty for a count of 0.
    QRect barRect(qsizetype i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int rowHeight() const;
    int nameWidth() const;
    int countWidth() const;

    QList<Bar> m_bars;
    qint64 m_largest = 0;
};
