#include "rollcall/list_entries.h"

#include <QHash>

#include <dtl/dtl.hpp>

#include <algorithm>

namespace rollcall {

namespace {

// A diff costs up to the product of the lengths it compares: past this the
// lists are paired by their texts alone (the time of a diff of two lists of
// 3000 different names, well under a second).
constexpr qsizetype kMostDiffCells = 10'000'000;

// Each entry's text as a number, equal for equal texts in both lists, so
// that the diff compares numbers.
std::pair<std::vector<int>, std::vector<int>> textNumbers(const NameList &before, const NameList &after)
{
    QHash<QStringView, int> numbers;
    const auto number = [&numbers](const NameList &names) {
        std::vector<int> numbered(std::size_t(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto known = numbers.constFind(names.view(i));
            if (known == numbers.cend())
                known = numbers.insert(names.view(i), int(numbers.size()));
            numbered[std::size_t(i)] = *known;
        }
        return numbered;
    };
    std::vector<int> first = number(before);
    return {std::move(first), number(after)};
}

} // namespace

std::vector<bool> entriesFlagged(const NameList &names, const ListEntries &entries)
{
    std::vector<bool> flags(std::size_t(names.size()));
    if (entries.isEmpty())
        return flags;
    QHash<QStringView, QList<int>> wanted; // the occurrences of each name
    for (const ListEntry &entry : entries)
        wanted[entry.name].append(entry.occurrence);
    QHash<QStringView, int> seen;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto occurrences = wanted.constFind(names.view(i));
        if (occurrences == wanted.cend())
            continue;
        const int occurrence = ++seen[names.view(i)];
        flags[std::size_t(i)] = occurrences->contains(occurrence) || occurrences->contains(0);
    }
    return flags;
}

ListEntries flaggedEntries(const NameList &names, const std::vector<bool> &flags)
{
    ListEntries entries;
    QHash<QStringView, int> seen;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const int occurrence = ++seen[names.view(i)];
        if (std::size_t(i) < flags.size() && flags[std::size_t(i)])
            entries.append({names[i], occurrence});
    }
    return entries;
}

std::vector<int> matchEntries(const NameList &before, const NameList &after)
{
    const auto [from, to] = textNumbers(before, after);
    std::vector<int> moved(from.size(), -1);
    std::vector<bool> taken(to.size());
    const auto pair = [&](std::size_t i, std::size_t j) {
        moved[i] = int(j);
        taken[j] = true;
    };

    // The lines kept at the start and at the end, then a diff of what lies
    // between: an edit in one place leaves it short even in a long list.
    std::size_t head = 0;
    while (head < from.size() && head < to.size() && from[head] == to[head]) {
        pair(head, head);
        ++head;
    }
    std::size_t tail = 0;
    while (tail < from.size() - head && tail < to.size() - head &&
           from[from.size() - 1 - tail] == to[to.size() - 1 - tail]) {
        pair(from.size() - 1 - tail, to.size() - 1 - tail);
        ++tail;
    }
    const std::vector<int> middleFrom(from.begin() + std::ptrdiff_t(head), from.end() - std::ptrdiff_t(tail));
    const std::vector<int> middleTo(to.begin() + std::ptrdiff_t(head), to.end() - std::ptrdiff_t(tail));
    if (!middleFrom.empty() && !middleTo.empty() &&
        qsizetype(middleFrom.size()) * qsizetype(middleTo.size()) <= kMostDiffCells) {
        dtl::Diff<int> diff(middleFrom, middleTo);
        diff.compose();
        for (const auto &[text, place] : diff.getSes().getSequence()) {
            if (place.type == dtl::SES_COMMON)
                pair(head + std::size_t(place.beforeIdx - 1), head + std::size_t(place.afterIdx - 1));
        }
    }

    // The lines left of each text, paired in list order.
    QHash<int, std::vector<std::size_t>> left; // the free lines of `after` by text, the last first
    for (std::size_t j = to.size(); j-- > 0;) {
        if (!taken[j])
            left[to[j]].push_back(j);
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (moved[i] >= 0)
            continue;
        const auto free = left.find(from[i]);
        if (free == left.end() || free->empty())
            continue;
        moved[i] = int(free->back());
        free->pop_back();
    }
    return moved;
}

} // namespace rollcall
