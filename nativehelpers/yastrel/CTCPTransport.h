#pragma once

#include "platform/corelib/RMutex.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace yastrel {

// Result codes of the transport.
enum TransportResult : int32_t {
    kTransportOk = 0,
    kSendIncomplete = -2,
    kCannotCreate = -3,
    kNotOpen = -4,
    kOtherRoleExists = -5,
    kRingFull = -6,
    kClosing = -11,
};

// One TCP socket, in the connecting or the listening role.
class CTCPSocket
{
public:
    CTCPSocket() = default;
    ~CTCPSocket();
    CTCPSocket(const CTCPSocket &) = delete;
    CTCPSocket &operator=(const CTCPSocket &) = delete;

    // Connects within `timeoutSeconds`; 0 or -1.
    int connectTo(const char *address, int port, int timeoutSeconds);
    // Waits `timeoutSeconds` for one peer on address:port (null address: 127.0.0.1); 0 or -1.
    int acceptOne(const char *address, int port, int timeoutSeconds);
    // One receive of at most `size` bytes: the count, or -1 (the peer closed, or an error).
    int socketRead(uint8_t *buffer, int size);
    // Sends all `length` bytes, however many calls that takes: the count, or -1.
    int socketWrite(const uint8_t *data, int length);
    // Sends `head` and then `body` as one stream write, without joining them first.
    int socketWrite2(const uint8_t *head, int headLength, const uint8_t *body, int bodyLength);
    // Ends a blocked read on another thread: both directions are shut down.
    void shutdownBoth();
    void closeAll();
    // The address the listening socket was bound to ("127.0.0.1:21011"), empty otherwise.
    std::string boundAddress() const { return m_bound; }

private:
    int m_fd = -1;                   // the connected or accepted socket
    int m_listenFd = -1;             // the listening role's socket
    std::atomic<int> m_connected{0}; // 0 not connected, 1 connected, 2 closed by the peer
    std::string m_bound;
};

// Length-prefixed frames over one TCP connection: a 16-byte header (start codes 0x55555555
// and 0xAAAAAAAA, the payload length, bytes 1 0 1 0) and the payload. A receive thread cuts
// the stream into frames and stores them in a ring of slots, from which one consumer takes
// them in order.
//
// Input is the device's and is not trusted: a header whose start codes do not match is
// skipped byte by byte until the start codes come round again; a length above the slot size
// (or the 4 MiB receive buffer) drops the connection, as the stream can no longer be framed.
// A frame handed out by FrameRead stays in its slot until the consumer's next FrameRead (or
// FrameRelease), so the receive thread never writes into a frame being read; with every other
// slot full, a new frame is dropped.
class CTCPTransport
{
public:
    static constexpr int kHeaderLength = 16;
    static constexpr int kBufferSize = 4 * 1024 * 1024;
    static constexpr uint32_t kStartCode1 = 0x55555555u;
    static constexpr uint32_t kStartCode2 = 0xAAAAAAAAu;

    CTCPTransport(int slotSize, int slotCount);
    ~CTCPTransport();
    CTCPTransport(const CTCPTransport &) = delete;
    CTCPTransport &operator=(const CTCPTransport &) = delete;

    int Open(const char *address, int port, int timeoutSeconds);
    int Listen(const char *address, int port, int timeoutSeconds);
    // Stops and joins the receive thread; 0, or -4 when closed.
    int Close();
    // The payload length, -4 when not open, -2 when the frame did not fit or was not sent.
    int FrameWrite(const void *payload, int length) ZQ_EXCLUDES(m_writeLock);
    // Waits for the next frame: its length with `payload` pointing into its slot, 0 when
    // none was there after all, -4 closed, -11 closing. Releases the frame handed out before.
    int FrameRead(uint8_t **payload, int *length) ZQ_EXCLUDES(m_ringLock);
    // Gives the frame handed out by the last FrameRead back to the ring.
    void FrameRelease() ZQ_EXCLUDES(m_ringLock);
    // 0 stored, -6 the ring is full (receive thread only).
    int BufferWrite(const uint8_t *payload, int length) ZQ_EXCLUDES(m_ringLock);

    int state() const { return m_state.load(); }
    int slotSize() const { return m_slotSize; }
    int slotCount() const { return m_slotCount; }
    // Frames dropped because the ring was full, and headers skipped; for diagnostics.
    int droppedFrames() const { return m_dropped.load(); }
    int skippedHeaders() const { return m_skipped.load(); }
    std::string boundAddress() const;

private:
    int openWith(std::unique_ptr<CTCPSocket> socket);
    void receiveLoop();
    // Reads exactly `size` bytes into `buffer`; false when the connection ends.
    bool readFully(uint8_t *buffer, int size);

    struct Slot
    {
        int length = 0;
        std::vector<uint8_t> data;
    };

    const int m_slotSize;
    const int m_slotCount;
    std::atomic<int> m_state{0}; // 0 closed, 1 open, 2 closing
    std::atomic<int> m_dropped{0};
    std::atomic<int> m_skipped{0};
    // Set by Open/Listen and Close on the owner's thread while no receive thread runs; the
    // receive thread and FrameWrite use it in between.
    std::unique_ptr<CTCPSocket> m_socket;
    bool m_listening = false;
    std::thread m_thread;
    std::vector<uint8_t> m_receive; // receive thread only
    Zq::RMutex m_writeLock;         // serialises FrameWrite
    Zq::RMutex m_ringLock;
    std::condition_variable m_frameAvailable;
    std::vector<Slot> m_slots ZQ_GUARDED_BY(m_ringLock);
    int m_queued ZQ_GUARDED_BY(m_ringLock) = 0;
    int m_writeIndex ZQ_GUARDED_BY(m_ringLock) = 0;
    int m_readIndex ZQ_GUARDED_BY(m_ringLock) = 0;
    int m_held ZQ_GUARDED_BY(m_ringLock) = -1; // the slot handed out and not yet released
};

} // namespace yastrel
