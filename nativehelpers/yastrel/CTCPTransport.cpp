#include "nativehelpers/yastrel/CTCPTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace yastrel {

namespace {

uint32_t readLe32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void writeLe32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

bool fillAddress(sockaddr_in &addr, const char *address, int port)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    return inet_pton(AF_INET, address, &addr.sin_addr) == 1;
}

void setNoDelay(int fd)
{
    int one = 1;
    if (setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) != 0)
        std::printf("setsockopt(TCP_NODELAY) failed with error[%d]\n", errno);
}

bool setBlocking(int fd, bool blocking)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return false;
    return fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}

} // namespace

CTCPSocket::~CTCPSocket()
{
    closeAll();
}

int CTCPSocket::connectTo(const char *address, int port, int timeoutSeconds)
{
    closeAll();
    sockaddr_in addr;
    if (!address || !fillAddress(addr, address, port))
        return -1;
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return -1;
    if (!setBlocking(m_fd, false)) {
        closeAll();
        return -1;
    }
    setNoDelay(m_fd);
    bool connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd p{m_fd, POLLOUT, 0};
        int error = 0;
        socklen_t len = sizeof error;
        connected = poll(&p, 1, timeoutSeconds * 1000) == 1 &&
                    getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
    }
    if (!connected || !setBlocking(m_fd, true)) {
        closeAll();
        return -1;
    }
    m_connected = 1;
    return 0;
}

int CTCPSocket::acceptOne(const char *address, int port, int timeoutSeconds)
{
    closeAll();
    sockaddr_in addr;
    // Without an address the device side listens on this machine only: the protocol carries
    // no authentication, so it is not offered to the network by default.
    if (!fillAddress(addr, address ? address : "127.0.0.1", port))
        return -1;
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return -1;
    setNoDelay(m_listenFd);
    int one = 1;
    if (setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0 ||
        bind(m_listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        listen(m_listenFd, SOMAXCONN) != 0) {
        closeAll();
        return -1;
    }
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    if (getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&bound), &len) == 0) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &bound.sin_addr, text, sizeof text);
        m_bound = std::string(text) + ":" + std::to_string(ntohs(bound.sin_port));
    }
    pollfd p{m_listenFd, POLLIN, 0};
    if (poll(&p, 1, timeoutSeconds * 1000) != 1) {
        closeAll();
        return -1;
    }
    m_fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (m_fd < 0) {
        closeAll();
        return -1;
    }
    m_connected = 1;
    return 0;
}

int CTCPSocket::socketRead(uint8_t *buffer, int size)
{
    if (m_connected.load() != 1 || m_fd < 0)
        return -1;
    for (;;) {
        const ssize_t n = recv(m_fd, buffer, size_t(size), 0);
        if (n > 0)
            return int(n);
        if (n == 0) {
            m_connected = 2;
            return -1;
        }
        if (errno == EINTR)
            continue;
        std::printf("SocketRead: recv() returned with code[%d].\n", errno);
        return -1;
    }
}

int CTCPSocket::socketWrite(const uint8_t *data, int length)
{
    if (m_connected.load() != 1 || m_fd < 0)
        return -1;
    int sent = 0;
    // A send may take only part of the frame; the rest follows, or the frame is torn.
    while (sent < length) {
        const ssize_t n = send(m_fd, data + sent, size_t(length - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::printf("SocketWrite: send() returned with code[%d].\n", errno);
            return -1;
        }
        sent += int(n);
    }
    return sent;
}

int CTCPSocket::socketWrite2(const uint8_t *head, int headLength, const uint8_t *body,
                             int bodyLength)
{
    if (m_connected.load() != 1 || m_fd < 0)
        return -1;
    const size_t total = size_t(headLength) + size_t(bodyLength);
    size_t sent = 0;
    while (sent < total) {
        iovec parts[2];
        int count = 0;
        if (sent < size_t(headLength)) {
            parts[count++] = {const_cast<uint8_t *>(head) + sent, size_t(headLength) - sent};
            if (bodyLength > 0)
                parts[count++] = {const_cast<uint8_t *>(body), size_t(bodyLength)};
        } else {
            const size_t at = sent - size_t(headLength);
            parts[count++] = {const_cast<uint8_t *>(body) + at, size_t(bodyLength) - at};
        }
        msghdr msg{};
        msg.msg_iov = parts;
        msg.msg_iovlen = size_t(count);
        const ssize_t n = sendmsg(m_fd, &msg, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::printf("SocketWrite: send() returned with code[%d].\n", errno);
            return -1;
        }
        sent += size_t(n);
    }
    return int(sent);
}

void CTCPSocket::shutdownBoth()
{
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_RDWR);
    if (m_listenFd >= 0)
        ::shutdown(m_listenFd, SHUT_RDWR);
}

void CTCPSocket::closeAll()
{
    if (m_fd >= 0) {
        ::shutdown(m_fd, SHUT_RDWR);
        ::close(m_fd);
    }
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_fd = m_listenFd = -1;
    m_connected = 0;
}

CTCPTransport::CTCPTransport(int slotSize, int slotCount)
    : m_slotSize(slotSize > 0 ? slotSize : 0)
    , m_slotCount(slotCount < 1    ? 1
                  : slotCount > 32 ? 32
                                   : slotCount)
    , m_receive(size_t(kBufferSize))
    , m_slots(size_t(m_slotCount))
{
    for (Slot &s : m_slots)
        s.data.resize(size_t(m_slotSize));
}

CTCPTransport::~CTCPTransport()
{
    if (m_state.load() != 0)
        Close();
}

int CTCPTransport::Open(const char *address, int port, int timeoutSeconds)
{
    if (m_socket && m_listening)
        return kOtherRoleExists;
    if (m_state.load() != 0)
        Close();
    auto socket = std::make_unique<CTCPSocket>();
    if (socket->connectTo(address, port, timeoutSeconds) != 0)
        return kNotOpen;
    m_listening = false;
    return openWith(std::move(socket));
}

int CTCPTransport::Listen(const char *address, int port, int timeoutSeconds)
{
    if (m_socket && !m_listening)
        return kOtherRoleExists;
    if (m_state.load() != 0)
        Close();
    auto socket = std::make_unique<CTCPSocket>();
    if (socket->acceptOne(address, port, timeoutSeconds) != 0)
        return kNotOpen;
    m_listening = true;
    return openWith(std::move(socket));
}

int CTCPTransport::openWith(std::unique_ptr<CTCPSocket> socket)
{
    {
        Zq::RMutexLocker lock(m_ringLock);
        m_queued = m_writeIndex = m_readIndex = 0;
        m_held = -1;
    }
    m_socket = std::move(socket);
    m_state = 1;
    try {
        m_thread = std::thread(&CTCPTransport::receiveLoop, this);
    } catch (const std::system_error &) {
        m_state = 0;
        m_socket.reset();
        return kCannotCreate;
    }
    return kTransportOk;
}

std::string CTCPTransport::boundAddress() const
{
    return m_socket ? m_socket->boundAddress() : std::string();
}

int CTCPTransport::Close()
{
    if (m_state.load() == 0)
        return kNotOpen;
    m_state = 2;
    {
        Zq::RMutexLocker lock(m_ringLock);
    }
    m_frameAvailable.notify_all();
    // Shutting the socket down ends the receive thread's blocking read; it is then joined, so
    // nothing of the transport is freed under it.
    if (m_socket)
        m_socket->shutdownBoth();
    if (m_thread.joinable())
        m_thread.join();
    {
        Zq::RMutexLocker writing(m_writeLock);
        m_socket.reset();
    }
    m_listening = false;
    m_state = 0;
    return kTransportOk;
}

int CTCPTransport::FrameWrite(const void *payload, int length)
{
    if (m_state.load() != 1)
        return kNotOpen;
    if (length < 0 || length > kBufferSize - kHeaderLength || (length > 0 && !payload))
        return kSendIncomplete;
    Zq::RMutexLocker lock(m_writeLock);
    if (!m_socket)
        return kNotOpen;
    uint8_t h[kHeaderLength];
    writeLe32(h, kStartCode1);
    writeLe32(h + 4, kStartCode2);
    writeLe32(h + 8, uint32_t(length));
    h[12] = 1;
    h[13] = 0;
    h[14] = 1;
    h[15] = 0;
    // Header and payload leave in one write, the payload from the caller's own buffer.
    const int sent =
        m_socket->socketWrite2(h, kHeaderLength, static_cast<const uint8_t *>(payload), length);
    return sent == kHeaderLength + length ? length : kSendIncomplete;
}

int CTCPTransport::BufferWrite(const uint8_t *payload, int length)
{
    {
        Zq::RMutexLocker lock(m_ringLock);
        if (m_queued + (m_held >= 0 ? 1 : 0) >= m_slotCount) {
            ++m_dropped;
            std::printf("CTCPTransport: BufferWrite failed because buffer overflow!\n");
            return kRingFull;
        }
        Slot &slot = m_slots[size_t(m_writeIndex)];
        std::memcpy(slot.data.data(), payload, size_t(length));
        slot.length = length;
        ++m_queued;
        m_writeIndex = (m_writeIndex + 1) % m_slotCount;
    }
    m_frameAvailable.notify_all();
    return kTransportOk;
}

int CTCPTransport::FrameRead(uint8_t **payload, int *length)
{
    if (m_state.load() == 0)
        return kNotOpen;
    Zq::RUniqueLock lock(m_ringLock);
    m_held = -1;
    lock.wait(m_frameAvailable, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return m_queued > 0 || m_state.load() != 1;
    });
    if (m_state.load() != 1)
        return kClosing;
    if (m_queued == 0)
        return 0;
    Slot &slot = m_slots[size_t(m_readIndex)];
    m_held = m_readIndex;
    --m_queued;
    m_readIndex = (m_readIndex + 1) % m_slotCount;
    if (payload)
        *payload = slot.data.data();
    if (length)
        *length = slot.length;
    return slot.length;
}

void CTCPTransport::FrameRelease()
{
    Zq::RMutexLocker lock(m_ringLock);
    m_held = -1;
}

bool CTCPTransport::readFully(uint8_t *buffer, int size)
{
    for (int got = 0; got < size;) {
        const int n = m_socket->socketRead(buffer + got, size - got);
        if (n <= 0)
            return false;
        got += n;
    }
    return true;
}

void CTCPTransport::receiveLoop()
{
    uint8_t *h = m_receive.data();
    const int limit = m_slotSize < kBufferSize ? m_slotSize : kBufferSize;
    bool ok = readFully(h, kHeaderLength);
    while (ok && m_state.load() == 1) {
        const uint32_t c1 = readLe32(h), c2 = readLe32(h + 4);
        if (c1 != kStartCode1 || c2 != kStartCode2) {
            std::printf("SocketRead() failed, StartCode1 = %d, StartCode2 = %d\n", int(c1),
                        int(c2));
            ++m_skipped;
            // Slide one byte at a time until the start codes stand at the front again.
            do {
                std::memmove(h, h + 1, kHeaderLength - 1);
                ok = readFully(h + kHeaderLength - 1, 1);
            } while (ok && (readLe32(h) != kStartCode1 || readLe32(h + 4) != kStartCode2));
            continue;
        }
        const int32_t length = int32_t(readLe32(h + 8));
        if (length > limit) {
            // Nothing after such a length can be framed: the connection is given up.
            std::printf("CTCPTransport: frame length %d above %d, connection dropped\n", length,
                        limit);
            break;
        }
        if (length > 0) {
            if (!readFully(h, length))
                break;
            BufferWrite(h, length);
        }
        ok = readFully(h, kHeaderLength);
    }
    {
        Zq::RMutexLocker lock(m_ringLock);
        int open = 1;
        m_state.compare_exchange_strong(open, 2);
    }
    m_frameAvailable.notify_all();
}

} // namespace yastrel
