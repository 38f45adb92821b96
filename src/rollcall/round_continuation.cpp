#include "rollcall/round_continuation.h"

#include <QHash>

#include <algorithm>

namespace rollcall {

namespace {

// The list's indices by text, each text's in list order, handed out once
// each: a hash of the first free index and a chain to the next one of the
// same text, so that a million names cost two arrays and one hash.
class IndicesByText
{
public:
    explicit IndicesByText(const NameList &names)
        : m_next(static_cast<std::size_t>(names.size()), -1)
    {
        m_first.reserve(names.size());
        // Walked backwards, so that each chain runs in list order.
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            const auto it = m_first.find(names.view(i));
            if (it == m_first.end()) {
                m_first.insert(names.view(i), static_cast<int>(i));
            } else {
                m_next[std::size_t(i)] = it.value();
                it.value() = static_cast<int>(i);
            }
        }
    }

    // The next unused index of the text, or -1.
    int take(QStringView text)
    {
        const auto it = m_first.find(text);
        if (it == m_first.end() || it.value() < 0)
            return -1;
        const int index = it.value();
        it.value() = m_next[std::size_t(index)];
        return index;
    }

private:
    QHash<QStringView, int> m_first;
    std::vector<int> m_next;
};

} // namespace

RoundPlace continueRound(const NameList &roundNames, int called, const NameList &names, bool listOrder,
                         RandomGenerator &generator)
{
    const auto n = static_cast<std::size_t>(names.size());
    called = std::clamp(called, 0, static_cast<int>(roundNames.size()));
    IndicesByText indices(names);
    std::vector<bool> matched(n, false);
    // The list's entries for the round's names from `from` to `to`, each
    // marked as a name of the round.
    const auto match = [&](qsizetype from, qsizetype to) {
        CallOrderList found;
        for (qsizetype i = from; i < to; ++i) {
            const int index = indices.take(roundNames.view(i));
            if (index < 0)
                continue;
            found.push_back(index);
            matched[std::size_t(index)] = true;
        }
        return found;
    };

    RoundPlace place;
    place.order = match(0, called);
    place.position = static_cast<int>(place.order.size());
    place.order.reserve(n);
    if (listOrder) {
        // Whatever moved or joined, the entries not yet called come next in
        // list order; the called ones wait for the next round.
        for (std::size_t i = 0; i < n; ++i)
            if (!matched[i])
                place.order.push_back(static_cast<int>(i));
        return place;
    }
    const CallOrderList toCome = match(called, roundNames.size());

    // Each new name draws a place among the names to come (0 = before the
    // first); names drawing one place keep the order of their draws.
    std::vector<std::pair<std::uint32_t, int>> added;
    for (std::size_t i = 0; i < n; ++i)
        if (!matched[i])
            added.emplace_back(generator.draw(static_cast<std::uint32_t>(toCome.size() + 1)), static_cast<int>(i));
    std::stable_sort(added.begin(), added.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    auto next = added.begin();
    for (std::size_t slot = 0; slot <= toCome.size(); ++slot) {
        for (; next != added.end() && next->first == slot; ++next)
            place.order.push_back(next->second);
        if (slot < toCome.size())
            place.order.push_back(toCome[slot]);
    }
    return place;
}

} // namespace rollcall
