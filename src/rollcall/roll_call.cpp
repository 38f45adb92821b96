#include "rollcall/roll_call.h"

#include "core/options.h"
#include "rollcall/round_continuation.h"

#include <algorithm>
#include <utility>

namespace rollcall {

RollCall::RollCall(RollCallHost host)
    : m_host(std::move(host))
    , m_flashTimer(m_host.clock, kFlashIntervalMs)
{
    m_flashTimer.onTick([this] { flashTick(); });
}

void RollCall::load(const QString &path)
{
    // The round as it stands waits, should the new list not read.
    SavedRound round = this->round();
    std::optional<QString> lastShown = std::move(m_lastShown); // still on show
    clear();
    m_lastShown = std::move(lastShown);
    m_waitingRound = std::move(round);
    m_names = readNameListFile(path);
    m_listRead = true;
    m_waitingRound = {};
}

void RollCall::reload(const QString &path)
{
    const SavedRound round = this->round();
    load(path);
    if (m_host.options.keepRound)
        continueRound(round.names, round.called);
    else
        reorder();
}

void RollCall::reorder()
{
    m_waitingRound = {};
    m_undo.clear();
    newRound();
    roundChanged();
}

void RollCall::newRound()
{
    m_order = makeCallOrder(static_cast<int>(m_names.size()), m_host.options.listOrder, m_generator);
    m_position = 0;
    ++m_roundNumber;
}

void RollCall::continueRound(const NameList &roundNames, int called)
{
    if (!m_listRead) {
        m_waitingRound = {roundNames, called};
        return;
    }
    if (roundNames.isEmpty()) {
        reorder();
        return;
    }
    m_undo.clear();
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
    m_listRead = false;
    m_waitingRound = {};
    m_undo.clear();
    m_lastShown.reset();
}

void RollCall::roundChanged()
{
    if (m_host.roundChanged)
        m_host.roundChanged();
}

SavedRound RollCall::round() const
{
    if (!m_listRead)
        return m_waitingRound;
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_order.size()));
    for (const int index : m_order)
        names.append(m_names[index]);
    return {NameList(names), m_position};
}

// The entry at the position, or the first after it not in the pick (the
// round began anew part-way through the pick): that one is brought forward,
// and the entries it passes keep their order after it, so that a round in
// list order stays in list order.
int RollCall::takeNextName(const std::vector<int> &picked)
{
    const auto inPick = [&picked](int index) { return std::find(picked.begin(), picked.end(), index) != picked.end(); };
    auto next = m_order.begin() + m_position;
    const auto free = std::find_if_not(next, m_order.end(), inPick);
    if (free != next) {
        std::rotate(next, free, free + 1);
        ++m_roundNumber; // the order differs from the one drawn: saved anew
    }
    const int taken = *next;
    ++m_position;
    if (m_position >= static_cast<int>(m_order.size()))
        newRound();
    return taken;
}

void RollCall::showNextNames()
{
    if (m_order.empty()) // the list went empty under a running flash
        return;
    if (m_position >= static_cast<int>(m_order.size()))
        m_position = 0;
    // A call in a new round: the round before can no longer be taken back.
    if (!m_undo.empty() && m_undo.back().order)
        m_undo.clear();
    UndoRecord record{.position = m_position, .order = m_order, .shown = {}, .shownBefore = m_lastShown};
    const std::uint64_t roundBefore = m_roundNumber;
    std::vector<int> picked;
    QStringList names;
    for (int i = 0; i < std::min<qsizetype>(m_pickSize, m_names.size()); ++i) {
        picked.push_back(takeNextName(picked));
        names.append(m_names[picked.back()]);
    }
    // Only a call that began a new round changed the order: the others
    // keep none, so that the records of a long round stay small.
    if (m_roundNumber == roundBefore)
        record.order.reset();
    record.shown = names.join(u'\n');
    m_lastShown = record.shown;
    m_undo.push_back(std::move(record));
    // The round moves on before the names show: a program stopped in
    // between has counted them as called, and never calls one twice in a
    // round.
    roundChanged();
    m_host.nameShown(*m_lastShown);
}

void RollCall::undo()
{
    if (m_undo.empty())
        return;
    cancelFlash();
    UndoRecord record = std::move(m_undo.back());
    m_undo.pop_back();
    if (record.order) {
        m_order = std::move(*record.order);
        ++m_roundNumber; // not the order saved last: saved whole
    }
    m_position = record.position;
    m_lastShown = record.shownBefore;
    // Saved before anything shows, as a call is.
    roundChanged();
    if (m_host.callTakenBack)
        m_host.callTakenBack(record.shown, record.shownBefore);
}

void RollCall::call()
{
    pick(1);
}

void RollCall::pick(int count)
{
    if (isFlashing())
        return;
    if (m_names.isEmpty()) {
        // Nothing to call: say where to fill the list instead of failing.
        m_host.reportEmptyList();
        return;
    }
    m_pickSize = std::max(count, 1);
    m_host.callStarting();
    if (m_host.options.flashBeforeCall)
        m_flashTimer.setEnabled(true);
    else
        showNextNames();
}

void RollCall::cancelFlash()
{
    m_flashTimer.setEnabled(false);
    m_flashTicksLeft = kFlashTicks;
}

// Random names, as many as the pick shows and no entry twice among them.
void RollCall::flashTick()
{
    if (!m_names.isEmpty()) {
        std::vector<int> shown;
        QStringList names;
        while (std::cmp_less(shown.size(), std::min<qsizetype>(m_pickSize, m_names.size()))) {
            const auto r = static_cast<int>(m_generator.draw(static_cast<std::uint32_t>(m_names.size())));
            if (std::find(shown.begin(), shown.end(), r) != shown.end())
                continue;
            shown.push_back(r);
            names.append(m_names[r]);
        }
        m_host.flashShown(names.join(u'\n'));
    }
    m_flashTicksLeft -= 1;
    if (m_flashTicksLeft < 1 || m_names.isEmpty()) {
        cancelFlash();
        showNextNames();
    }
}

} // namespace rollcall
