#pragma once

#include "rollcall/name_list.h"

namespace rollcall {

// A round as it stands apart from the list it was drawn for (saved, left by
// its class, or waiting for its list): its names in calling order, the
// first `called` of them called.
struct SavedRound
{
    NameList names;
    int called = 0;
};

} // namespace rollcall
