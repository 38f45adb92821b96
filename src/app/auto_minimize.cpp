/*
 * Both timers are used as one-shots: each tick handler switches its timer off before it calls the
 * minimize callback. The after-call timer serves names and countdown commands alike, so its
 * interval may be either delay. The options are held by reference and read at each event, so a
 * changed option counts from the next one.
 */
#include "app/auto_minimize.h"

#include "core/options.h"

#include <algorithm>

AutoMinimize::AutoMinimize(const Options &options, Clock &clock, std::function<void()> minimize)
    : m_options(options)
    , m_minimize(std::move(minimize))
    , m_afterCall(clock, 0)
    , m_afterStart(clock, kAfterStartMs)
{
    m_afterCall.onTick([this] { afterCallElapsed(); });
    m_afterStart.onTick([this] { afterStartElapsed(); });
}

void AutoMinimize::setDelaySeconds(int seconds)
{
    // Seconds of -3 become 0, a delay that never ends.
    m_delayMs = std::clamp(seconds, 0, kMaxMinimizeSeconds) * 1000;
    m_afterCall.setInterval(m_delayMs);
}

void AutoMinimize::start()
{
    if (m_options.minimizeAfterCall)
        m_afterCall.setEnabled(true);
    if (m_options.minimizeAfterStart)
        m_afterStart.setEnabled(true);
}

void AutoMinimize::cancel()
{
    m_afterCall.setEnabled(false);
}

void AutoMinimize::afterName()
{
    if (!m_options.minimizeAfterCall)
        return;
    // A shorter delay left by a countdown command is not this name's.
    if (!m_afterCall.isEnabled())
        m_afterCall.setInterval(m_delayMs);
    m_afterCall.setEnabled(true);
}

void AutoMinimize::afterCountdownCommand()
{
    if (!m_options.minimizeAfterCall)
        return;
    // Switched off first, so that the two seconds begin afresh even when a name's delay was
    // running.
    m_afterCall.setEnabled(false);
    m_afterCall.setInterval(kAfterCountdownCommandMs);
    m_afterCall.setEnabled(true);
}

void AutoMinimize::holdBack()
{
    m_afterCall.setEnabled(false);
    m_afterStart.setEnabled(false);
}

void AutoMinimize::resume()
{
    if (!m_options.minimizeAfterCall)
        return;
    // A countdown command's 2000 ms may still be set from before the dialog. The start-up minimise
    // is not taken up again here.
    m_afterCall.setInterval(m_delayMs);
    m_afterCall.setEnabled(true);
}

void AutoMinimize::afterCallElapsed()
{
    m_afterCall.setEnabled(false);
    m_afterCall.setInterval(m_delayMs);
    m_minimize();
}

void AutoMinimize::afterStartElapsed()
{
    m_afterStart.setEnabled(false);
    m_minimize();
}
