#pragma once

#include "rollcall/name_list.h"
#include "rollcall/shuffled_order.h"

namespace rollcall {

// Where calling goes on in a list: the order of the round and the place of
// the next call in it. position == order.size() when every name of the list
// has been called in this round already.
struct RoundPlace
{
    CallOrderList order;
    int position = 0;
};

// Carries a round over to a list that may have changed since it was drawn.
// roundNames are the names of that round in calling order, the first
// `called` of them called already. A name is its line's text; a text that
// occurs k times is k names, matched in list order. Names of the round that
// the list no longer has leave it; names of the list that the round does not
// have join the part still to come at random places. In list order the
// part still to come is every entry of the list not counted as called, in
// list order, wherever the lines have moved.
RoundPlace continueRound(const NameList &roundNames, int called, const NameList &names, bool listOrder,
                         RandomGenerator &generator);

} // namespace rollcall
