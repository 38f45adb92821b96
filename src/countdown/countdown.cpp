#include "countdown/countdown.h"

#include "core/font_size.h"
#include "core/options.h"
#include "platform/application_window.h"
#include "platform/sound.h"

#include <QLabel>

namespace countdown {

namespace {

// The countdown's type is this much smaller than the name's.
constexpr int kSmallerPoints = 20;
// Its size when the name's type is too small to take that off.
constexpr int kSmallestPoints = 10;

} // namespace

Countdown::Countdown(CountdownHost host)
    : m_host(std::move(host))
{
    m_tickTimer.onTick([this] { tick(); });
}

void Countdown::startOrExtend()
{
    if (isRunning()) {
        m_secondsLeft += kMinute; // shown at the next tick
    } else {
        m_secondsLeft = kMinute;
        showFirstMinute();
    }
    m_host.nameLabel.setText(QString());
    m_host.bringUp();
    m_host.commandGiven();
}

void Countdown::showFirstMinute()
{
    QLabel &label = m_host.countdownLabel;
    // The name's face, style and colour, smaller; a pixel-sized name font
    // reads as -1 points and so gives the smallest size too.
    QFont font = m_host.nameLabel.font();
    int points = font.pointSize() - kSmallerPoints;
    if (points < 0)
        points = kSmallestPoints;
    setFontSize(font, points);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, m_host.nameLabel.palette().color(QPalette::WindowText));
    label.setPalette(palette);

    showSecs();
    label.show();
    m_tickTimer.setEnabled(true);
}

void Countdown::showSecs()
{
    m_host.countdownLabel.setText(QString::number(m_secondsLeft));
    m_host.countdownLabel.adjustSize();
}

void Countdown::tick()
{
    --m_secondsLeft;
    showSecs();
    // The window comes back for the last three seconds and the end.
    if (m_secondsLeft < 4)
        m_host.bringUp();
    if (m_secondsLeft < 1) {
        cancel();
        m_host.nameLabel.setText(QStringLiteral("ready"));
        if (m_host.options.countdownEndSound)
            m_host.sound.playCountdownEnd();
        if (m_host.options.minimizeAfterCall)
            m_host.application.minimize();
    }
}

void Countdown::cancel()
{
    m_tickTimer.setEnabled(false);
    m_secondsLeft = 0;
    m_host.countdownLabel.hide();
}

} // namespace countdown
