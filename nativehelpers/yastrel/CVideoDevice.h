#pragma once

#include "nativehelpers/yastrel/CTCPTransport.h"
#include "nativehelpers/yastrel/QoVideoDevice.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <thread>

namespace yastrel {

enum DeviceResult : int32_t {
    kDone = 0,
    kBadArgument = -1,
    kNoResources = -3,
    kNoConnection = -7,
    kWrongState = -10,
    kNoAnswer = -12,
};

enum DeviceState : int32_t { kClosed = 0, kOpened = 1, kStarted = 2, kClosingDevice = 3 };

// The device client. Everything the device sends is checked before it is used: replies must
// have their full size and answer the command that waits (code + 1), data messages must hold
// at most four entries whose lengths lie within their data, stream counts above four are
// refused. Close stops both threads and joins them before the transport goes.
class CVideoDevice : public QoVideoDevice
{
public:
    // Maps the device port asked for (21011, 21012) to the port connected to; the identity
    // for the exported device, a scripted device's ports in tests.
    using PortMap = std::function<int(int)>;

    CVideoDevice();
    explicit CVideoDevice(PortMap ports);
    ~CVideoDevice() override;

    int32_t Open(const char *address, int32_t port, int32_t timeoutSeconds) override;
    int32_t Close() override;
    int32_t Start(const VideoParam *param, uint8_t flag) override;
    int32_t Stop() override;
    int32_t SetParam(const VideoParam *param) override;
    int32_t GetParam(VideoParam *param) override;
    int32_t QueueStreamRequest() override;
    int32_t SetStreamValues(uint32_t count, const uint32_t *values) override;
    int32_t NotifyChannel() override;
    int32_t GetChannelInfo(uint32_t *a, uint32_t *b, uint32_t *c) override;
    void GetDefaultParam(VideoParam *param, uint8_t flag) override;
    void SetCallback(VideoDeviceCallback *callback) override { m_callback.store(callback); }
    int32_t GetState() override { return m_state.load(); }

    int channel() const { return m_channel.load(); }
    // The parameters last sent (for tests of what the device was told).
    VideoParam sentParam();

    // How long a command waits for its answer.
    static constexpr std::chrono::milliseconds kAnswerWait{2000};

private:
    // Sends `message` and waits for the reply with code `replyCode`; false without one.
    bool exchange(const void *message, int length, uint32_t replyCode) ZQ_REQUIRES(m_commandLock)
        ZQ_EXCLUDES(m_replyLock);
    void dispatcherMain();
    void requestLoop();
    void dispatch(const uint8_t *payload, int length);
    void handleData(const uint8_t *payload, int length);
    void handleChannel(const uint8_t *payload, int length);

    const PortMap m_ports;
    std::atomic<VideoDeviceCallback *> m_callback{nullptr};
    std::atomic<int32_t> m_state{kClosed};
    std::atomic<int> m_channel{0};

    // Held for each command exchange and for the messages sent without an answer.
    Zq::RMutex m_commandLock;
    VideoParam m_sent ZQ_GUARDED_BY(m_commandLock);
    std::unique_ptr<CTCPTransport> m_transport ZQ_GUARDED_BY(m_commandLock);
    // The threads' own view of the transport: set before they start, cleared after the join.
    CTCPTransport *m_link = nullptr;

    // The reply being waited for and what came.
    Zq::RMutex m_replyLock;
    std::condition_variable m_replied;
    // 0: no command waits
    uint32_t m_awaited ZQ_GUARDED_BY(m_replyLock) = 0;
    bool m_gotReply ZQ_GUARDED_BY(m_replyLock) = false;
    uint8_t m_reply[16] ZQ_GUARDED_BY(m_replyLock) = {};
    VideoParam m_received ZQ_GUARDED_BY(m_replyLock);
    bool m_threadsEnding ZQ_GUARDED_BY(m_replyLock) = false;

    Zq::RMutex m_infoLock;
    uint32_t m_info[3] ZQ_GUARDED_BY(m_infoLock) = {};
    bool m_present ZQ_GUARDED_BY(m_infoLock) = false;

    std::atomic<int> m_pending{0};
    std::atomic<bool> m_longInterval{false};
    int64_t m_lastRequestMs = 0; // request-loop thread only (reset by Close after the join)

    VideoDataRecord m_record; // dispatcher thread only
    std::thread m_dispatcher;
    std::thread m_requests;
};

} // namespace yastrel
