/*
 * Holds a duplicate descriptor, so that timeouts and shutdowns made through it act on the
 * connection the original descriptor uses too. One mutex covers descriptor and cut flag, so cut()
 * never meets a descriptor that is being closed or replaced.
 */
#include "platform/speechd/socket_guard.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool SocketGuard::guard(int socket)
{
    const std::lock_guard lock(m_mutex);
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (m_cut && m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
    return m_socket >= 0;
}

void SocketGuard::release()
{
    const std::lock_guard lock(m_mutex);
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

void SocketGuard::bound(std::chrono::milliseconds limit)
{
    const std::lock_guard lock(m_mutex);
    if (m_socket < 0)
        return;
    // timeval wants whole seconds and the rest in microseconds: 1500 ms becomes 1 and 500000.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    const timeval time{static_cast<time_t>(seconds.count()),
                       static_cast<suseconds_t>(std::chrono::microseconds(limit - seconds).count())};
    ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
    ::setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &time, sizeof time);
}

void SocketGuard::cut()
{
    const std::lock_guard lock(m_mutex);
    // Set even without a socket, so that guard() shuts down the next one.
    m_cut = true;
    if (m_socket >= 0)
        ::shutdown(m_socket, SHUT_RDWR);
}

bool SocketGuard::isCut() const
{
    const std::lock_guard lock(m_mutex);
    return m_cut;
}

} // namespace platform
