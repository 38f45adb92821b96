#pragma once

#include "core/interval_timer.h"

#include <functional>

struct Options;

// The two automatic minimisings and the rule for their delays: a while
// after a called name (the mintime delay) or after a countdown command (two
// seconds), while the options ask for it; and once, five seconds after
// start-up. A dialog holds both back while it is open.
class AutoMinimize
{
public:
    static constexpr int kAfterStartMs = 5000;
    static constexpr int kAfterCountdownCommandMs = 2000;

    AutoMinimize(const Options &options, Clock &clock, std::function<void()> minimize);

    // The delay after a called name; out of range seconds are brought into it.
    void setDelaySeconds(int seconds);
    int delayMs() const { return m_delayMs; }

    // Start-up: both timers as the options ask.
    void start();
    // A call begins: no minimise while it runs.
    void cancel();
    // A name is shown: the delay runs, unless a countdown command's shorter
    // one already does.
    void afterName();
    void afterCountdownCommand();
    // A dialog opens and closes.
    void holdBack();
    void resume();

private:
    // What the timers do when their delay ends.
    void afterCallElapsed();
    void afterStartElapsed();

    const Options &m_options;
    std::function<void()> m_minimize;
    int m_delayMs = 0;
    // The delay that runs after a call or a countdown command (enabled, also
    // with a delay of 0 that never ends) and the one after start-up.
    IntervalTimer m_afterCall;
    IntervalTimer m_afterStart;
};
