/*
 * Runs a client session with a camera over TCP, in text lines that end in a newline. Connecting
 * reads the camera's greeting, then logs in; only after that do the open and close requests go
 * out, each waiting for its one expected answer. The public session methods take the lock, while
 * the helpers that send, read and tear down rely on the caller holding it. A failed write or read
 * ends the session, so a new connect is needed before further requests.
 */
#include "platform/netcamera/RNetCameraLink.h"

#include "platform/corelib/RLog.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Zq {

namespace {

constexpr std::size_t kMaxLine = 256;

// Hang-up and error count as ready, so that the caller's next socket call finds out what happened;
// a timeout gives false.
bool waitReady(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = ::poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0 && (p.revents & (events | POLLHUP | POLLERR));
    }
}

// The hardware id goes into the device list, the stored cameras and the
// configuration file: printable characters without spaces only.
bool printableId(const std::string &id)
{
    if (id.empty())
        return false;
    for (unsigned char c : id)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

} // namespace

RNetCameraLink::~RNetCameraLink()
{
    disconnect();
}

// Two lowercase digits per byte keep spaces and newlines in a name or password from splitting the
// login line: "a b" becomes "612062".
std::string RNetCameraLink::hex(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 2);
    // Unsigned, since a negative char would give a negative index into the digits.
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes digits of either case. On an odd length or a foreign character it returns false and leaves
// out as it was; empty text gives an empty result.
bool RNetCameraLink::unhex(const std::string &text, std::string &out)
{
    if (text.size() % 2)
        return false;
    auto value = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string result;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        result += static_cast<char>(hi * 16 + lo);
    }
    out = result;
    return true;
}

int RNetCameraLink::connect(const std::string &ip, std::uint16_t port, const std::string &user,
                            const std::string &password, int timeoutMs)
{
    // Held through the whole handshake, so the state getters wait until it ends.
    RMutexLocker hold(m_lock);
    drop();
    m_timeoutMs = timeoutMs;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) {
        rtraceLog(3, "RNetCameraLink: not an IPv4 address: {0}", ip);
        return Unreachable;
    }
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return Unreachable;
    // The socket is non-blocking, so a connect under way reports EINPROGRESS. Writability only
    // says that the attempt ended; SO_ERROR says whether it succeeded.
    if (::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        int error = 0;
        socklen_t len = sizeof error;
        if (errno != EINPROGRESS || !waitReady(m_fd, POLLOUT, m_timeoutMs) ||
            ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0 || error != 0) {
            rtraceLog(3, "RNetCameraLink: no camera at {0}:{1}", ip, port);
            drop();
            return Unreachable;
        }
    }
    std::string greeting;
    if (!readLine(greeting)) {
        drop();
        return Unreachable;
    }
    // The prefix is six characters long, so "VHD/1 cam7" yields the id "cam7".
    if (greeting.rfind("VHD/1 ", 0) != 0 || !printableId(greeting.substr(6))) {
        rtraceLog(3, "RNetCameraLink: {0}:{1} is no camera", ip, port);
        drop();
        return NotACamera;
    }
    const std::string hardwareId = greeting.substr(6);
    std::string answer;
    if (!writeAll("LOGIN " + hex(user) + " " + hex(password) + "\n") || !readLine(answer)) {
        drop();
        return Unreachable;
    }
    if (answer == "DENIED") {
        rtraceLog(3, "RNetCameraLink: login to {0}:{1} denied", ip, port);
        drop();
        return Refused;
    }
    if (answer != "OK") {
        drop();
        return BadAnswer;
    }
    // Set only after the login is accepted. drop() leaves it, so the last camera's id can still be
    // read after a disconnect.
    m_hardwareId = hardwareId;
    m_loggedIn = true;
    return Ok;
}

int RNetCameraLink::open(int width, int height, int fps)
{
    RMutexLocker hold(m_lock);
    const int r = command("OPEN " + std::to_string(width) + " " + std::to_string(height) + " " +
                              std::to_string(fps) + "\n",
                          "STREAMING");
    if (r == Ok)
        m_streaming = true;
    return r;
}

int RNetCameraLink::close()
{
    RMutexLocker hold(m_lock);
    const int r = command("CLOSE\n", "STOPPED");
    if (r == Ok)
        m_streaming = false;
    return r;
}

void RNetCameraLink::disconnect()
{
    RMutexLocker hold(m_lock);
    drop();
}

bool RNetCameraLink::loggedIn() const
{
    RMutexLocker hold(m_lock);
    return m_loggedIn;
}

bool RNetCameraLink::streaming() const
{
    RMutexLocker hold(m_lock);
    return m_streaming;
}

std::string RNetCameraLink::hardwareId() const
{
    RMutexLocker hold(m_lock);
    return m_hardwareId;
}

// An unexpected answer gives BadAnswer but keeps the session and the streaming flag; only a failed
// exchange drops both.
int RNetCameraLink::command(const std::string &line, const std::string &expected)
{
    if (!m_loggedIn)
        return NotLoggedIn;
    std::string answer;
    if (!writeAll(line) || !readLine(answer)) {
        drop();
        return Unreachable;
    }
    return answer == expected ? Ok : BadAnswer;
}

bool RNetCameraLink::readLine(std::string &line)
{
    // One limit for the whole line, not for each piece of it: a camera
    // that sends a byte now and then cannot hold the session for long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timeoutMs);
    for (;;) {
        const std::string::size_type end = m_pending.find('\n');
        if (end != std::string::npos) {
            // Bytes after the newline stay for the next call: from "OK\nSTR" this returns "OK" and
            // keeps "STR".
            line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line.size() <= kMaxLine;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (m_pending.size() > kMaxLine || left.count() <= 0 ||
            !waitReady(m_fd, POLLIN, static_cast<int>(left.count())))
            return false;
        char buf[kMaxLine];
        const ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        m_pending.append(buf, static_cast<std::size_t>(n));
    }
}

// A send may take only part of the text, so the loop goes on from what was accepted. The timeout
// applies to each wait, not to the whole text.
bool RNetCameraLink::writeAll(const std::string &text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        if (!waitReady(m_fd, POLLOUT, m_timeoutMs))
            return false;
        // MSG_NOSIGNAL makes a closed connection an error return instead of a SIGPIPE that could
        // end the process.
        const ssize_t n = ::send(m_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void RNetCameraLink::drop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // With -1 here a repeated drop() closes nothing, even if the number now belongs to another
    // descriptor.
    m_fd = -1;
    m_loggedIn = false;
    m_streaming = false;
    // Leftover bytes would otherwise be read as the next connection's greeting.
    m_pending.clear();
}

} // namespace Zq
