#include "rollcall/roll_call.h"

#include "rollcall/name_list.h"
#include "core/settings_file.h"
#include "core/interval_timer.h"

#include <QLabel>

namespace rollcall {

RollCall::RollCall(RollCallHost host)
    : m_host(std::move(host))
{
    m_host.flashTimer.Tag = kFlashTicks;
}

void RollCall::load(const QString &path)
{
    Names.clear();
    CallOrder.clear();
    CallPos = 0;
    Names = readNameListFile(path);
}

void RollCall::reorder(bool listOrder)
{
    CallOrder = makeCallOrder(static_cast<int>(Names.size()), listOrder, generator);
}

void RollCall::showNextName()
{
    if (CallOrder.empty()) // the list went empty under a running flash
        return;
    if (CallPos >= static_cast<int>(CallOrder.size()))
        CallPos = 0;
    m_host.nameLabel.setText(Names[CallOrder[static_cast<std::size_t>(CallPos)]]);

    ++CallPos;
    if (CallPos >= static_cast<int>(Names.size())) {
        CallPos = 0;
        reorder(m_host.settings.listOrder);
    }
    if (m_host.settings.speakNames && m_host.speakName)
        m_host.speakName(m_host.nameLabel.text());
    if (m_host.settings.minimizeAfterCall) {
        // A shorter delay left by a countdown command is not this name's.
        if (!m_host.minimizeTimer.isEnabled())
            m_host.minimizeTimer.setInterval(m_host.minimizeMs);
        m_host.minimizeTimer.setEnabled(true);
    }
}

void RollCall::call()
{
    if (m_host.flashTimer.isEnabled())
        return;
    if (Names.isEmpty()) {
        // Nothing to call: say where to fill the list instead of failing.
        m_host.reportEmptyList();
        return;
    }
    m_host.cancelCountdownIfRunning();
    m_host.minimizeTimer.setEnabled(false);
    m_host.restoreApplication();
    if (m_host.settings.flashBeforeCall)
        m_host.flashTimer.setEnabled(true);
    else
        showNextName();
}

void RollCall::flashTick()
{
    IntervalTimer &timer = m_host.flashTimer;
    if (!Names.isEmpty()) {
        const auto r = generator.draw(static_cast<std::uint32_t>(Names.size()));
        m_host.nameLabel.setText(Names[static_cast<qsizetype>(r)]);
    }
    timer.Tag -= 1;
    if (timer.Tag < 1 || Names.isEmpty()) {
        timer.setEnabled(false);
        timer.Tag = kFlashTicks;
        showNextName();
    }
}

} // namespace rollcall
