#include "app/name_label.h"

#include "app/name_fit.h"
#include "app/name_grid.h"
#include "app/name_text.h"
#include "core/options_file.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

NameLabel::NameLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

void NameLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_lastPos = event->globalPosition().toPoint();
}

void NameLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->globalPosition().toPoint();
    if (!m_dragging && (pos - m_lastPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    const QPoint from = std::exchange(m_lastPos, pos);
    emit dragRequested(from, pos);
}

void NameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    const bool click = !m_dragging && rect().contains(event->position().toPoint());
    m_pressed = false;
    m_dragging = false;
    if (click)
        emit clicked();
}

void NameLabel::setGrowsWithWindow(bool grows)
{
    if (m_growsWithWindow == grows)
        return;
    m_growsWithWindow = grows;
    update();
}

QFont NameLabel::fontAtThisSize() const
{
    if (!m_growsWithWindow)
        return font();
    return withFontSize(font(), fontSize(font()) * namefit::windowScale(size(), OptionsFile::defaultWindowSize()));
}

void NameLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const QFont font = fontAtThisSize();
    const QStringList names = text().split(u'\n');
    if (names.size() < 2) {
        const FittedName name = fitName(text(), font, area.size());
        drawLines(painter, area, name.lines, name.font);
        return;
    }
    const NameGrid grid = layoutNameGrid(names, area.size(), font);
    for (int i = 0; i < grid.count; ++i)
        drawLines(painter, grid.cell(i, area.size()).translated(area.topLeft()), {names[i]}, grid.font);
}

void NameLabel::abandonPress()
{
    m_pressed = false;
    m_dragging = false;
}
