#pragma once

// The far end of the tests: a scripted device listening on 127.0.0.1 at a port the system
// picks, which reads and writes frames, or raw bytes, over one accepted connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <vector>

namespace yastreltest {

using Bytes = std::vector<uint8_t>;

inline Bytes words(std::initializer_list<uint32_t> list)
{
    Bytes b(list.size() * 4);
    size_t i = 0;
    for (uint32_t w : list) {
        std::memcpy(b.data() + i, &w, 4);
        i += 4;
    }
    return b;
}

inline uint32_t wordAt(const Bytes &b, size_t index)
{
    uint32_t w = 0;
    if (b.size() >= 4 * (index + 1))
        std::memcpy(&w, b.data() + 4 * index, 4);
    return w;
}

inline Bytes header(int32_t length, uint32_t c1 = 0x55555555u, uint32_t c2 = 0xAAAAAAAAu)
{
    Bytes h = words({c1, c2, uint32_t(length)});
    h.insert(h.end(), {1, 0, 1, 0});
    return h;
}

inline Bytes frame(const Bytes &payload)
{
    Bytes f = header(int32_t(payload.size()));
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

class Peer
{
public:
    Peer()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        listen(m_listen, 4);
        socklen_t len = sizeof addr;
        getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
    }
    ~Peer()
    {
        stopServing();
        close();
        ::close(m_listen);
    }
    int port() const { return m_port; }

    // Takes the connection the client made (it connects before this is called).
    bool accept()
    {
        pollfd p{m_listen, POLLIN, 0};
        if (poll(&p, 1, 30000) != 1)
            return false;
        m_fd = ::accept(m_listen, nullptr, nullptr);
        return m_fd >= 0;
    }
    void send(const Bytes &b)
    {
        size_t sent = 0;
        while (sent < b.size()) {
            const ssize_t n = ::send(m_fd, b.data() + sent, b.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += size_t(n);
        }
    }
    void sendFrame(const Bytes &payload) { send(frame(payload)); }
    // Reads one frame's payload; false when the connection ends or 30 s pass.
    bool readFrame(Bytes &payload)
    {
        Bytes h(16);
        if (!readExactly(h.data(), 16))
            return false;
        const uint32_t length = wordAt(h, 2);
        payload.assign(length, 0);
        return readExactly(payload.data(), length);
    }
    bool readExactly(uint8_t *p, size_t n)
    {
        for (size_t got = 0; got < n;) {
            pollfd q{m_fd, POLLIN, 0};
            if (poll(&q, 1, 30000) != 1)
                return false;
            const ssize_t r = ::recv(m_fd, p + got, n - got, 0);
            if (r <= 0)
                return false;
            got += size_t(r);
        }
        return true;
    }
    // Ends the connection for a thread still sending on it; close() once that thread ended.
    void shutdown()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
    }
    void close()
    {
        if (m_fd >= 0) {
            ::shutdown(m_fd, SHUT_RDWR);
            ::close(m_fd);
        }
        m_fd = -1;
    }

    // Answers every frame that arrives with `reply` on a thread of its own and keeps them.
    void serve(std::function<void(Peer &, const Bytes &)> reply)
    {
        m_serving = std::thread([this, reply] {
            Bytes f;
            while (readFrame(f)) {
                {
                    std::lock_guard<std::mutex> g(m_lock);
                    m_frames.push_back(f);
                }
                m_cv.notify_all();
                if (reply)
                    reply(*this, f);
            }
            std::lock_guard<std::mutex> g(m_lock);
            m_ended = true;
            m_cv.notify_all();
        });
    }
    void stopServing()
    {
        if (m_serving.joinable()) {
            if (m_fd >= 0)
                ::shutdown(m_fd, SHUT_RDWR);
            m_serving.join();
        }
    }
    // The frames with the message code `code` that arrived so far.
    std::vector<Bytes> received(uint32_t code)
    {
        std::lock_guard<std::mutex> g(m_lock);
        std::vector<Bytes> out;
        for (const Bytes &f : m_frames)
            if (wordAt(f, 0) == code)
                out.push_back(f);
        return out;
    }
    std::vector<Bytes> all()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_frames;
    }
    bool waitFor(uint32_t code, size_t n = 1)
    {
        std::unique_lock<std::mutex> l(m_lock);
        return m_cv.wait_for(l, std::chrono::seconds(30), [&] {
            size_t c = 0;
            for (const Bytes &f : m_frames)
                c += wordAt(f, 0) == code;
            return c >= n;
        });
    }

private:
    int m_listen = -1, m_fd = -1, m_port = 0;
    std::thread m_serving;
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<Bytes> m_frames;
    bool m_ended = false;
};

// Waits up to 30 s for a condition another thread makes true.
inline bool eventually(const std::function<bool()> &done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace yastreltest
