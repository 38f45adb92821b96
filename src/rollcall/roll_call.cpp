#include "rollcall/roll_call.h"

#include "core/options.h"
#include "rollcall/round_continuation.h"

#include <QLabel>

namespace rollcall {

RollCall::RollCall(RollCallHost host)
    : m_host(std::move(host))
{
    m_flashTimer.onTick([this] { flashTick(); });
}

void RollCall::load(const QString &path)
{
    clear();
    m_names = readNameListFile(path);
}

void RollCall::reload(const QString &path)
{
    if (!m_host.options.keepRound) {
        load(path);
        reorder();
        return;
    }
    const NameList round = namesInCallingOrder();
    const int called = m_position;
    load(path);
    continueRound(round, called);
}

void RollCall::reorder()
{
    m_order = makeCallOrder(static_cast<int>(m_names.size()), m_host.options.listOrder, m_generator);
    m_position = 0;
    ++m_roundNumber;
    roundChanged();
}

void RollCall::continueRound(const NameList &roundNames, int called)
{
    if (roundNames.isEmpty()) {
        reorder();
        return;
    }
    m_generator.reseed();
    RoundPlace place = rollcall::continueRound(roundNames, called, m_names, m_host.options.listOrder, m_generator);
    if (place.position >= static_cast<int>(place.order.size())) {
        reorder();
        return;
    }
    m_order = std::move(place.order);
    m_position = place.position;
    ++m_roundNumber;
    roundChanged();
}

void RollCall::clear()
{
    m_names.clear();
    m_order.clear();
    m_position = 0;
    ++m_roundNumber;
}

void RollCall::roundChanged()
{
    if (m_host.roundChanged)
        m_host.roundChanged();
}

NameList RollCall::namesInCallingOrder() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_order.size()));
    for (const int index : m_order)
        names.append(m_names[index]);
    return NameList(names);
}

void RollCall::showNextName()
{
    if (m_order.empty()) // the list went empty under a running flash
        return;
    if (m_position >= static_cast<int>(m_order.size()))
        m_position = 0;
    const QString name = m_names[m_order[static_cast<std::size_t>(m_position)]];

    // The round moves on before the name shows: a program stopped in
    // between has counted the name as called, and never calls it twice in
    // a round.
    ++m_position;
    if (m_position >= static_cast<int>(m_names.size()))
        reorder();
    else
        roundChanged();
    m_host.nameLabel.setText(name);
    m_host.nameShown(m_host.nameLabel.text());
}

void RollCall::call()
{
    if (isFlashing())
        return;
    if (m_names.isEmpty()) {
        // Nothing to call: say where to fill the list instead of failing.
        m_host.reportEmptyList();
        return;
    }
    m_host.callStarting();
    if (m_host.options.flashBeforeCall)
        m_flashTimer.setEnabled(true);
    else
        showNextName();
}

void RollCall::cancelFlash()
{
    m_flashTimer.setEnabled(false);
    m_flashTicksLeft = kFlashTicks;
}

void RollCall::flashTick()
{
    if (!m_names.isEmpty()) {
        const auto r = m_generator.draw(static_cast<std::uint32_t>(m_names.size()));
        m_host.nameLabel.setText(m_names[static_cast<qsizetype>(r)]);
    }
    m_flashTicksLeft -= 1;
    if (m_flashTicksLeft < 1 || m_names.isEmpty()) {
        cancelFlash();
        showNextName();
    }
}

} // namespace rollcall
