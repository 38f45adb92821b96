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
    load([&path] { return readNameListFile(path); });
}

void RollCall::load(const std::function<NameList()> &read)
{
    // The round as it stands waits, should the new list not read.
    SavedRound round = this->round();
    std::optional<QString> lastShown = std::move(m_lastShown); // still on show
    clear();
    m_lastShown = std::move(lastShown);
    m_waitingRound = std::move(round);
    m_names = read();
    markAbsentEntries();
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

void RollCall::newRound(const std::vector<int> &waiting)
{
    m_order = makeCallOrder(static_cast<int>(m_names.size()), m_host.options.listOrder, m_generator);
    ++m_roundsBegun;
    if (!waiting.empty()) {
        std::vector<bool> waits(m_order.size());
        for (const int index : waiting)
            waits[std::size_t(index)] = true;
        const auto rest = std::stable_partition(m_order.begin(), m_order.end(),
                                                [&waits](int index) { return waits[std::size_t(index)]; });
        // In the order they waited, not the new round's.
        std::copy(waiting.begin(), waiting.end(), m_order.begin());
        Q_ASSERT(rest == m_order.begin() + std::ptrdiff_t(waiting.size()));
    }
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
    markAbsentEntries();
    m_order.clear();
    m_position = 0;
    ++m_roundNumber;
    m_listRead = false;
    m_waitingRound = {};
    m_undo.clear();
    m_lastShown.reset();
}

void RollCall::setAbsent(ListEntries entries)
{
    m_absent = std::move(entries);
    markAbsentEntries();
}

std::vector<bool> RollCall::absentEntries() const
{
    return m_absentEntries.empty() ? std::vector<bool>(std::size_t(m_names.size())) : m_absentEntries;
}

void RollCall::markAbsentEntries()
{
    m_absentEntries.clear();
    m_presentCount = m_names.size();
    if (m_absent.isEmpty())
        return;
    m_absentEntries = entriesFlagged(m_names, m_absent);
    m_presentCount -= std::count(m_absentEntries.begin(), m_absentEntries.end(), true);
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

// The entry at the position, or the first after it that is neither absent
// nor in the pick (the round began anew part-way through the pick): that one
// is brought forward, and the entries it passes keep their order after it,
// so that a round in list order stays in list order and an absent name waits
// at its place. The round ends when only absent names are left in it.
int RollCall::takeNextName(const std::vector<int> &picked)
{
    const auto isFree = [this, &picked](int index) {
        return !isAbsent(index) && std::find(picked.begin(), picked.end(), index) == picked.end();
    };
    auto next = m_order.begin() + m_position;
    auto free = std::find_if(next, m_order.end(), isFree);
    if (free == m_order.end()) { // the names left were marked absent since the last call
        newRound(std::vector<int>(next, m_order.end()));
        next = m_order.begin();
        free = std::find_if(next, m_order.end(), isFree);
    }
    Q_ASSERT(free != m_order.end()); // a pick is never larger than the names present
    if (free != next) {
        std::rotate(next, free, free + 1);
        ++m_roundNumber; // the order differs from the one drawn: saved anew
    }
    const int taken = *next;
    ++m_position;
    const auto rest = m_order.begin() + m_position;
    if (std::all_of(rest, m_order.end(), [this](int index) { return isAbsent(index); }))
        newRound(std::vector<int>(rest, m_order.end()));
    return taken;
}

void RollCall::showNextNames()
{
    if (m_order.empty()) // the list went empty under a running flash
        return;
    if (m_position >= static_cast<int>(m_order.size()))
        m_position = 0;
    if (m_presentCount == 0) { // every name marked absent under a running flash
        m_host.reportAllAbsent();
        return;
    }
    // A call in a new round: the round before can no longer be taken back.
    if (!m_undo.empty() && m_undo.back().endedRound)
        m_undo.clear();
    UndoRecord record{
        .position = m_position, .order = m_order, .endedRound = false, .shown = {}, .shownBefore = m_lastShown};
    const std::uint64_t roundBefore = m_roundNumber;
    const std::uint64_t roundsBegunBefore = m_roundsBegun;
    std::vector<int> picked;
    QStringList names;
    for (int i = 0; i < std::min<qsizetype>(m_pickSize, m_presentCount); ++i) {
        picked.push_back(takeNextName(picked));
        names.append(m_names[picked.back()]);
    }
    // Only a call that began a new round, or brought a name forward past
    // one absent or already picked, changed the order: the others keep
    // none, so that the records of a long round stay small.
    if (m_roundNumber == roundBefore)
        record.order.reset();
    record.endedRound = m_roundsBegun != roundsBegunBefore;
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
    if (isFlashing()) {
        cancelFlash();
        if (m_host.flashCancelled)
            m_host.flashCancelled(m_lastShown);
        return;
    }
    if (m_undo.empty())
        return;
    cancelFlash(); // the ticks a paused flash had left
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
    if (m_presentCount == 0) {
        m_host.reportAllAbsent();
        return;
    }
    m_pickSize = std::max(count, 1);
    // The flash runs before the host hears of the call: an undo from now on
    // stops it.
    if (m_host.options.flashBeforeCall)
        m_flashTimer.setEnabled(true);
    m_host.callStarting();
    if (!m_host.options.flashBeforeCall)
        showNextNames();
}

void RollCall::cancelFlash()
{
    m_flashTimer.setEnabled(false);
    m_flashTicksLeft = kFlashTicks;
}

// Random names of those present, as many as the pick shows and no entry
// twice among them.
void RollCall::flashTick()
{
    if (m_presentCount > 0) {
        std::vector<int> shown;
        QStringList names;
        while (std::cmp_less(shown.size(), std::min<qsizetype>(m_pickSize, m_presentCount))) {
            const auto r = static_cast<int>(m_generator.draw(static_cast<std::uint32_t>(m_names.size())));
            if (isAbsent(r) || std::find(shown.begin(), shown.end(), r) != shown.end())
                continue;
            shown.push_back(r);
            names.append(m_names[r]);
        }
        m_host.flashShown(names.join(u'\n'));
    }
    m_flashTicksLeft -= 1;
    if (m_flashTicksLeft < 1 || m_presentCount == 0) {
        cancelFlash();
        showNextNames();
    }
}

} // namespace rollcall
