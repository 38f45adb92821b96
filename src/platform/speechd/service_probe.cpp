/*
 * Tests whether a speech server accepts a connection and replies. One connectTo turns the
 * library's address into a socket address, the other connects, and probeService then exchanges one
 * command and reply through the guard. The bound applies to connecting, sending and receiving
 * separately, not to their sum.
 */
#include "platform/speechd/service_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

// A connected socket; -1 when nothing listens there (or it does not accept
// within the bound).
int connectTo(const sockaddr *address, socklen_t size, std::chrono::milliseconds bound)
{
    // Non-blocking, so that connect returns at once and poll can limit the wait.
    const int socket = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    bool connected = ::connect(socket, address, size) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd wait{socket, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        // Writability only says that the attempt has ended; SO_ERROR tells whether it succeeded. A
        // poll that times out returns 0 and counts as not connected.
        connected = ::poll(&wait, 1, static_cast<int>(bound.count())) == 1 &&
                    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    if (!connected) {
        ::close(socket);
        return -1;
    }
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    return socket;
}

int connectTo(const SPDConnectionAddress &address, std::chrono::milliseconds bound)
{
    if (address.method == SPD_METHOD_UNIX_SOCKET) {
        sockaddr_un local{};
        local.sun_family = AF_UNIX;
        std::strncpy(local.sun_path, address.unix_socket_name, sizeof local.sun_path - 1);
        return connectTo(reinterpret_cast<const sockaddr *>(&local), sizeof local, bound);
    }
    if (address.method != SPD_METHOD_INET_SOCKET)
        return -1;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(address.inet_socket_host, std::to_string(address.inet_socket_port).c_str(), &hints, &found) != 0)
        return -1;
    // Only the first address found is tried.
    const int socket = connectTo(found->ai_addr, found->ai_addrlen, bound);
    ::freeaddrinfo(found);
    return socket;
}

} // namespace

ServiceState probeService(const SPDConnectionAddress &address, SocketGuard &guard, std::chrono::milliseconds bound)
{
    const int socket = connectTo(address, bound);
    if (socket < 0)
        return ServiceState::NotRunning;
    // If the guard was cut earlier, this shuts the socket down at once, the send fails and the
    // result is Silent.
    guard.guard(socket);
    guard.bound(bound);
    // The shortest exchange there is: the server answers and closes.
    static constexpr char kQuit[] = "QUIT\r\n";
    char reply[4] = {};
    // Three bytes count as an answer, whatever they say; MSG_WAITALL keeps a shorter first piece
    // from ending the read early. MSG_NOSIGNAL makes a closed peer a failed send instead of a
    // SIGPIPE.
    const bool answered = ::send(socket, kQuit, sizeof kQuit - 1, MSG_NOSIGNAL) == sizeof kQuit - 1 &&
                          ::recv(socket, reply, sizeof reply - 1, MSG_WAITALL) == sizeof reply - 1;
    guard.release();
    ::close(socket);
    return answered ? ServiceState::Answers : ServiceState::Silent;
}

} // namespace platform
