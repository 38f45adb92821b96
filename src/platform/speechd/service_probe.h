#pragma once

#include "platform/speechd/socket_guard.h"

#include <libspeechd.h>

#include <chrono>

namespace platform {

enum class ServiceState
{
    Answers,
    NotRunning,
    Silent
};

// Whether a speech-dispatcher server listens at that address and answers a
// request within the bound. The client library waits for its server without
// limit, also while it opens a connection; this asks first. The guard lets
// another thread cut the wait short.
ServiceState probeService(const SPDConnectionAddress &address, SocketGuard &guard, std::chrono::milliseconds bound);

} // namespace platform
