#pragma once

#include "rollcall/name_list.h"

#include <QList>
#include <QString>

#include <vector>

namespace rollcall {

// A line of a name list told apart from the other lines of the same text:
// the `occurrence`-th line holding `name`, counted from 1, so that each line
// is a pupil of its own and stays the same one while lines of other names
// come and go. Occurrence 0 stands for every line of the name (as marks
// were kept before the lines of a name were told apart).
struct ListEntry
{
    QString name;
    int occurrence = 0;

    friend bool operator==(const ListEntry &, const ListEntry &) = default;
};
using ListEntries = QList<ListEntry>;

// For each entry of the list, whether it is one of `entries`.
std::vector<bool> entriesFlagged(const NameList &names, const ListEntries &entries);
// The flagged entries of the list, in list order.
ListEntries flaggedEntries(const NameList &names, const std::vector<bool> &flags);

// Where each entry of `before` went in `after`, its index there, or -1 for
// a line that is gone. The lines a diff of the two lists keeps are the same
// entries, so that a line of a repeated name added or removed leaves the
// others their pupils; the remaining lines of a text are then paired in
// list order, so that a moved line stays the same entry. Lists changed in
// too many places for a quick diff are paired by their texts alone.
std::vector<int> matchEntries(const NameList &before, const NameList &after);

} // namespace rollcall
