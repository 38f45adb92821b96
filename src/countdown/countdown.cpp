/*
 * Counts seconds down on an interval timer and shows them through the host's callbacks.
 * startOrExtend enables the timer, tick takes off one second, and cancel stops it, at the end too.
 */
#include "countdown/countdown.h"

#include "core/options.h"
#include "platform/application_window.h"
#include "platform/sound.h"

#include <utility>

namespace countdown {

Countdown::Countdown(CountdownHost host)
    : m_host(std::move(host))
    , m_tickTimer(m_host.clock, kTickMs)
{
    m_tickTimer.onTick([this] { tick(); });
}

void Countdown::startOrExtend()
{
    if (isRunning()) {
        // With 10 seconds left this makes 70, and the next tick shows 69.
        m_secondsLeft += kMinute; // shown at the next tick
    } else {
        m_secondsLeft = kMinute;
        m_host.showSeconds(m_secondsLeft);
        m_tickTimer.setEnabled(true);
    }
    m_host.clearName();
    m_host.bringUp();
    m_host.commandGiven();
}

void Countdown::tick()
{
    --m_secondsLeft;
    m_host.showSeconds(m_secondsLeft);
    // The window comes back for the last three seconds and the end.
    if (m_secondsLeft < 4)
        m_host.bringUp();
    if (m_secondsLeft < 1) {
        // Stops the timer and hides the seconds before showReady, so a command from here on starts
        // a new minute.
        cancel();
        m_host.showReady();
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
    m_host.hideSeconds();
}

} // namespace countdown
