#include "rollcall/roll_call.h"

#include "rollcall/name_list.h"
#include "shell/settings.h"
#include "shell/vcl_timer.h"

#include <QLabel>

namespace rollcall {

RollCall::RollCall(RollCallHost host)
    : m_host(std::move(host))
{
    m_host.flashTimer.Tag = kFlashTicks;
}

void RollCall::LoadNames(const QString &path)
{
    Names.clear();
    CallOrder.clear();
    CallPos = 0;
    Names = readNameListFile(path);
}

void RollCall::MakeCallOrder(bool listOrder)
{
    CallOrder = makeCallOrder(static_cast<int>(Names.size()), listOrder, generator);
}

void RollCall::ShowNextName()
{
    if (CallOrder.empty()) // the list went empty under a running flash
        return;
    if (CallPos >= static_cast<int>(CallOrder.size()))
        CallPos = 0;
    m_host.nameLabel.setText(Names[CallOrder[static_cast<std::size_t>(CallPos)]]);

    ++CallPos;
    if (CallPos >= static_cast<int>(Names.size())) {
        CallPos = 0;
        MakeCallOrder(m_host.settings.shunxu);
    }
    if (m_host.settings.cantts && m_host.speakName)
        m_host.speakName(m_host.nameLabel.text());
    if (m_host.settings.canautomin) {
        // A shorter delay left by a countdown command is not this name's.
        if (!m_host.minimizeTimer.Enabled())
            m_host.minimizeTimer.setInterval(m_host.minimizeMs);
        m_host.minimizeTimer.setEnabled(true);
    }
}

void RollCall::Roll()
{
    if (m_host.flashTimer.Enabled())
        return;
    if (Names.isEmpty()) {
        // Nothing to call: say where to fill the list instead of failing.
        m_host.reportEmptyList();
        return;
    }
    m_host.cancelCountdownIfRunning();
    m_host.minimizeTimer.setEnabled(false);
    m_host.restoreApplication();
    if (m_host.settings.canrun)
        m_host.flashTimer.setEnabled(true);
    else
        ShowNextName();
}

void RollCall::Timer3Timer()
{
    VclTimer &timer = m_host.flashTimer;
    if (!Names.isEmpty()) {
        const auto r = generator.draw(static_cast<std::uint32_t>(Names.size()));
        m_host.nameLabel.setText(Names[static_cast<qsizetype>(r)]);
    }
    timer.Tag -= 1;
    if (timer.Tag < 1 || Names.isEmpty()) {
        timer.setEnabled(false);
        timer.Tag = kFlashTicks;
        ShowNextName();
    }
}

} // namespace rollcall
