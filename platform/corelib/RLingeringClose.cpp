#include "platform/corelib/RLingeringClose.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace Zq {

bool endSendingAndDrain(int fd, std::chrono::milliseconds bound)
{
    if (fd < 0 || ::shutdown(fd, SHUT_WR) != 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    char dropped[16384];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return true;
        pollfd readable = {fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return true;
        const ssize_t got = ::recv(fd, dropped, sizeof dropped, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return true;
    }
}

} // namespace Zq
