#pragma once

#include "core/clock.h"

#include <QString>

#include <functional>
#include <memory>

// After 撤销点名 the window says for a moment what was taken back, then
// shows the call before (or "ready") as it stood: a pick of four taken back
// must not look like a new pick.
class TakenBackNotice
{
public:
    static constexpr int kShownMs = 1500;

    // showText puts a text in the name area.
    TakenBackNotice(Clock &clock, std::function<void(const QString &)> showText);

    // Says what was taken back (a call's name, or a pick's names one a
    // line), and runs afterwards once the moment is over.
    void show(const QString &takenBack, std::function<void()> afterwards);
    // A new call or the countdown takes the name area: the notice and what
    // was to follow it are dropped.
    void cancel();
    bool isShowing() const { return static_cast<bool>(m_afterwards); }

    // The notice's text for what was taken back.
    static QString text(const QString &takenBack);

private:
    std::function<void(const QString &)> m_showText;
    std::function<void()> m_afterwards;
    std::unique_ptr<Clock::Alarm> m_alarm;
};
