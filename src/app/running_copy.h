#pragma once

#include <QLockFile>

// The one copy of the program that runs for a user's desktop session. The
// first start holds a lock for as long as it runs; a second start asks it
// to bring its window forward and ends without a word, as desktop programs
// do when they are started again.
class RunningCopy
{
public:
    RunningCopy();

    // True once the copy already running here has brought its window
    // forward: this one then ends. False for the first copy, and where the
    // running one cannot be asked (no session bus, a hung copy): this one
    // then starts and says later that another copy takes the requests.
    bool handedOver();

private:
    QLockFile m_lock;
};
