#pragma once

#include <chrono>
#include <mutex>

namespace platform {

// A second descriptor of a connection's socket, through which every read
// and write on that socket is bounded in time and can be cut short from
// another thread. Being its own descriptor, it stays valid after the client
// library has closed the library's one, and never reaches a descriptor
// number that was reused meanwhile.
class SocketGuard
{
public:
    SocketGuard() = default;
    ~SocketGuard() { release(); }
    SocketGuard(const SocketGuard &) = delete;
    SocketGuard &operator=(const SocketGuard &) = delete;

    // Guards that socket from now on; false when it cannot be duplicated.
    bool guard(int socket);
    void release();
    // Each read or write on the socket fails once it has waited this long.
    void bound(std::chrono::milliseconds limit);
    // Shuts the socket down: a read or write waiting on it returns at once
    // and later ones fail, also on a socket guarded later. Any thread.
    void cut();
    bool isCut() const;

private:
    mutable std::mutex m_mutex;
    int m_socket = -1;
    bool m_cut = false;
};

} // namespace platform
