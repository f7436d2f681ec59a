#include "platform/netcamera/RNetCameraStandIn.h"

#include "platform/netcamera/RNetCameraLink.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace Zq {

namespace {

constexpr std::size_t kMaxLine = 256;

bool sendLine(int fd, const std::string &line)
{
    const std::string text = line + "\n";
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

RNetCameraStandIn::RNetCameraStandIn(Options options)
    : m_options(std::move(options))
{}

RNetCameraStandIn::~RNetCameraStandIn()
{
    stop();
}

bool RNetCameraStandIn::start(std::string *error)
{
    auto fail = [error](const std::string &why) {
        if (error)
            *error = why + ": " + std::strerror(errno);
        return false;
    };
    {
        // A second listener thread would replace the first one's, still
        // running.
        RMutexLocker hold(m_lock);
        if (m_listenFd >= 0) {
            errno = EALREADY;
            return fail("started already");
        }
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(m_options.port);
    if (::inet_pton(AF_INET, m_options.ip.c_str(), &addr.sin_addr) != 1) {
        errno = EINVAL;
        return fail("not an IPv4 address");
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail("socket");
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0) {
        const bool r = fail("bind " + m_options.ip + ":" + std::to_string(m_options.port));
        ::close(fd);
        return r;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(fd);
        return fail("pipe");
    }
    {
        RMutexLocker hold(m_lock);
        m_listenFd = fd;
        m_wakeFd[0] = wake[0];
        m_wakeFd[1] = wake[1];
        m_stopping = false;
        m_port = ntohs(addr.sin_port);
    }
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void RNetCameraStandIn::stop()
{
    std::list<std::thread> threads;
    {
        RMutexLocker hold(m_lock);
        if (m_listenFd < 0)
            return;
        m_stopping = true;
        const char c = 'x';
        (void)!::write(m_wakeFd[1], &c, 1);
        for (int fd : m_sessions)
            ::shutdown(fd, SHUT_RDWR);
    }
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    {
        RMutexLocker hold(m_lock);
        threads.swap(m_threads);
    }
    for (std::thread &t : threads)
        t.join();
    RMutexLocker hold(m_lock);
    ::close(m_listenFd);
    ::close(m_wakeFd[0]);
    ::close(m_wakeFd[1]);
    m_listenFd = m_wakeFd[0] = m_wakeFd[1] = -1;
}

std::uint16_t RNetCameraStandIn::port() const
{
    RMutexLocker hold(m_lock);
    return m_port;
}

RNetCameraStandIn::Counts RNetCameraStandIn::counts() const
{
    RMutexLocker hold(m_lock);
    return m_counts;
}

std::list<std::string> RNetCameraStandIn::received() const
{
    RMutexLocker hold(m_lock);
    return m_received;
}

bool RNetCameraStandIn::waitFor(const std::function<bool(const Counts &)> &done,
                                std::chrono::milliseconds limit)
{
    RUniqueLock hold(m_lock);
    return hold.wait_for(m_changed, limit,
                         [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return done(m_counts); });
}

void RNetCameraStandIn::note(const std::function<void(Counts &)> &change)
{
    {
        RMutexLocker hold(m_lock);
        change(m_counts);
    }
    m_changed.notify_all();
}

void RNetCameraStandIn::acceptLoop()
{
    int listenFd, wakeFd;
    {
        RMutexLocker hold(m_lock);
        listenFd = m_listenFd;
        wakeFd = m_wakeFd[0];
    }
    for (;;) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (p[1].revents)
            return;
        if (!(p[0].revents & POLLIN))
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        RMutexLocker hold(m_lock);
        if (m_stopping) {
            ::close(fd);
            return;
        }
        m_sessions.push_back(fd);
        m_threads.emplace_back([this, fd] { serve(fd); });
    }
}

void RNetCameraStandIn::serve(int fd)
{
    note([](Counts &c) { ++c.sessions; });
    bool loggedIn = false;
    bool streaming = false;
    std::string pending;
    bool alive = sendLine(fd, "VHD/1 " + m_options.hardwareId);
    while (alive) {
        const std::string::size_type end = pending.find('\n');
        if (end == std::string::npos) {
            if (pending.size() > kMaxLine)
                break;
            char buf[kMaxLine];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            pending.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        std::istringstream words(line);
        std::string verb, a, b, c;
        words >> verb >> a >> b >> c;
        {
            RMutexLocker hold(m_lock);
            m_received.push_back(verb == "LOGIN" ? "LOGIN * *" : line);
        }
        if (verb == "LOGIN") {
            std::string user, password;
            loggedIn = RNetCameraLink::unhex(a, user) && RNetCameraLink::unhex(b, password) &&
                       user == m_options.user && password == m_options.password;
            note([loggedIn](Counts &k) { ++(loggedIn ? k.logins : k.deniedLogins); });
            alive = sendLine(fd, loggedIn ? "OK" : "DENIED") && loggedIn;
        } else if (verb == "OPEN" && loggedIn) {
            const int w = std::atoi(a.c_str()), h = std::atoi(b.c_str()),
                      fps = std::atoi(c.c_str());
            const bool was = streaming;
            streaming = true;
            note([&](Counts &k) {
                ++k.opens;
                k.streaming += was ? 0 : 1;
                k.width = w;
                k.height = h;
                k.fps = fps;
            });
            alive = sendLine(fd, "STREAMING");
        } else if (verb == "CLOSE" && loggedIn) {
            const bool was = streaming;
            streaming = false;
            note([was](Counts &k) {
                ++k.closes;
                k.streaming -= was ? 1 : 0;
            });
            alive = sendLine(fd, "STOPPED");
        } else {
            sendLine(fd, "ERROR");
            break;
        }
    }
    if (streaming)
        note([](Counts &k) { --k.streaming; });
    RMutexLocker hold(m_lock);
    m_sessions.remove(fd);
    ::close(fd);
}

} // namespace Zq
