/*
 * Implements Clock on Qt: an alarm owns a repeating QTimer whose timeout runs the given callback,
 * so alarms ring only while their thread's event loop runs.
 */
#include "core/clock.h"

#include <QTimer>

namespace {

class SystemAlarm : public Clock::Alarm
{
public:
    explicit SystemAlarm(std::function<void()> ring)
    {
        // Qt's default coarse timer may drift by 5% of the interval; this one aims at the
        // millisecond.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(ring));
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

class SystemClock : public Clock
{
public:
    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override
    {
        return std::make_unique<SystemAlarm>(std::move(ring));
    }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}
