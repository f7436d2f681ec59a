#include "nativehelpers/yastrel/CVideoDevice.h"

#include <cstdio>
#include <cstring>
#include <new>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the messages are little-endian words");

namespace yastrel {

namespace {

constexpr int kSlotSize = 1024 * 1024;
constexpr int kSlots = 16;
constexpr int kParamBytes = int(sizeof(VideoParam));

uint32_t word(const uint8_t *p, int index)
{
    uint32_t v;
    std::memcpy(&v, p + 4 * index, 4);
    return v;
}

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

CVideoDevice::CVideoDevice()
    : CVideoDevice([](int port) { return port; })
{}

CVideoDevice::CVideoDevice(PortMap ports)
    : m_ports(std::move(ports))
{}

CVideoDevice::~CVideoDevice()
{
    if (m_state.load() != kClosed)
        Close();
}

VideoParam CVideoDevice::sentParam()
{
    Zq::RMutexLocker lock(m_commandLock);
    return m_sent;
}

int32_t CVideoDevice::Open(const char *address, int32_t port, int32_t timeoutSeconds)
{
    if (port != 21011 && port != 21012)
        return kBadArgument;
    m_channel = port == 21012 ? 1 : 0;
    if (m_state.load() != kClosed)
        Close();
    std::unique_ptr<CTCPTransport> transport(new (std::nothrow) CTCPTransport(kSlotSize, kSlots));
    if (!transport)
        return kNoResources;
    if (transport->Open(address, m_ports ? m_ports(port) : port, timeoutSeconds) != 0)
        return kNoConnection;
    m_link = transport.get();
    {
        Zq::RMutexLocker lock(m_commandLock);
        m_transport = std::move(transport);
    }
    {
        Zq::RMutexLocker lock(m_replyLock);
        m_threadsEnding = false;
        m_awaited = 0;
    }
    m_state = kOpened;
    try {
        m_dispatcher = std::thread(&CVideoDevice::dispatcherMain, this);
        m_requests = std::thread(&CVideoDevice::requestLoop, this);
    } catch (const std::system_error &) {
        Close();
        return kNoResources;
    }
    return kDone;
}

int32_t CVideoDevice::Close()
{
    if (m_state.load() == kClosed)
        return kWrongState;
    if (m_state.load() == kStarted)
        Stop();
    m_state = kClosingDevice;
    {
        Zq::RMutexLocker lock(m_replyLock);
        m_threadsEnding = true;
    }
    m_replied.notify_all();
    // Closing the transport wakes the dispatcher's read; both threads are joined before the
    // transport they use goes.
    if (m_link)
        m_link->Close();
    if (m_dispatcher.joinable())
        m_dispatcher.join();
    if (m_requests.joinable())
        m_requests.join();
    {
        Zq::RMutexLocker lock(m_commandLock);
        m_transport.reset();
    }
    m_link = nullptr;
    {
        Zq::RMutexLocker lock(m_infoLock);
        m_present = false;
        std::memset(m_info, 0, sizeof m_info);
    }
    m_pending = 0;
    m_lastRequestMs = 0;
    m_longInterval = false;
    m_state = kClosed;
    return kDone;
}

bool CVideoDevice::exchange(const void *message, int length, uint32_t replyCode)
{
    {
        Zq::RMutexLocker lock(m_replyLock);
        m_awaited = replyCode;
        m_gotReply = false;
    }
    if (!m_transport || m_transport->FrameWrite(message, length) <= 0) {
        Zq::RMutexLocker lock(m_replyLock);
        m_awaited = 0;
        return false;
    }
    Zq::RUniqueLock lock(m_replyLock);
    lock.wait_for(m_replied, kAnswerWait,
                  [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_gotReply || m_threadsEnding; });
    const bool ok = m_gotReply && m_state.load() != kClosingDevice;
    m_awaited = 0;
    return ok;
}

int32_t CVideoDevice::Start(const VideoParam *param, uint8_t flag)
{
    const int32_t s = m_state.load();
    if (s == kClosed || s == kClosingDevice)
        return kNoAnswer;
    if (s == kStarted)
        return kWrongState;
    if (!param || param->words[5] > uint32_t(VideoParam::kMaxStreams))
        return kBadArgument;
    Zq::RMutexLocker command(m_commandLock);
    m_sent = *param;
    m_sent.words[0] = 16;
    if (flag == 1) {
        m_longInterval = true;
        for (uint32_t i = 0; i < m_sent.words[5]; ++i)
            m_sent.words[VideoParam::kStreamBase + VideoParam::kStreamWords * i + 10] = 1;
    } else {
        m_longInterval = false;
    }
    if (!exchange(&m_sent, kParamBytes, 17))
        return kNoAnswer;
    int32_t result;
    {
        Zq::RMutexLocker lock(m_replyLock);
        result = int32_t(word(m_reply, 1));
    }
    if (result == 0) {
        int32_t opened = kOpened;
        m_state.compare_exchange_strong(opened, kStarted);
    }
    return result;
}

int32_t CVideoDevice::Stop()
{
    if (m_state.load() != kStarted)
        return kWrongState;
    Zq::RMutexLocker command(m_commandLock);
    const uint32_t message[4] = {18, 18, 0, 0};
    const bool answered = exchange(message, sizeof message, 19);
    int32_t started = kStarted;
    m_state.compare_exchange_strong(started, kOpened);
    if (!answered)
        return kNoAnswer;
    Zq::RMutexLocker lock(m_replyLock);
    return int32_t(word(m_reply, 1));
}

int32_t CVideoDevice::SetParam(const VideoParam *param)
{
    if (m_state.load() != kStarted)
        return kWrongState;
    if (!param || param->words[5] > uint32_t(VideoParam::kMaxStreams))
        return kBadArgument;
    Zq::RMutexLocker command(m_commandLock);
    m_sent = *param;
    m_sent.words[0] = 34;
    if (!exchange(&m_sent, kParamBytes, 35))
        return kNoAnswer;
    Zq::RMutexLocker lock(m_replyLock);
    return int32_t(word(m_reply, 1));
}

int32_t CVideoDevice::GetParam(VideoParam *param)
{
    if (m_state.load() != kStarted)
        return kWrongState;
    if (!param)
        return kBadArgument;
    Zq::RMutexLocker command(m_commandLock);
    const uint32_t message[4] = {32, 32, 0, 0};
    if (!exchange(message, sizeof message, 33))
        return kNoAnswer;
    Zq::RMutexLocker lock(m_replyLock);
    *param = m_received;
    return kDone;
}

int32_t CVideoDevice::QueueStreamRequest()
{
    if (m_state.load() != kStarted)
        return kWrongState;
    int pending = m_pending.load();
    while (pending < 4 && !m_pending.compare_exchange_weak(pending, pending + 1)) {
    }
    return kDone;
}

int32_t CVideoDevice::SetStreamValues(uint32_t count, const uint32_t *values)
{
    if (m_state.load() != kStarted)
        return kWrongState;
    Zq::RMutexLocker command(m_commandLock);
    if (count > m_sent.words[5] || count > uint32_t(VideoParam::kMaxStreams) || (count && !values))
        return kBadArgument;
    uint32_t message[10] = {38, count};
    for (uint32_t i = 0; i < count; ++i) {
        message[2 + i] = values[i];
        message[6 + i] = values[i];
        m_sent.words[VideoParam::kStreamBase + VideoParam::kStreamWords * i + 5] = values[i];
    }
    if (m_transport)
        m_transport->FrameWrite(message, sizeof message);
    return kDone;
}

int32_t CVideoDevice::NotifyChannel()
{
    if (m_state.load() != kStarted)
        return kWrongState;
    Zq::RMutexLocker command(m_commandLock);
    const uint32_t message[4] = {64, uint32_t(m_channel.load()), 0, 0};
    if (m_transport)
        m_transport->FrameWrite(message, sizeof message);
    return kDone;
}

int32_t CVideoDevice::GetChannelInfo(uint32_t *a, uint32_t *b, uint32_t *c)
{
    if (!a || !b || !c)
        return kBadArgument;
    Zq::RMutexLocker lock(m_infoLock);
    *a = m_info[0];
    *b = m_info[1];
    *c = m_info[2];
    return kDone;
}

void CVideoDevice::GetDefaultParam(VideoParam *param, uint8_t flag)
{
    if (!param)
        return;
    uint32_t *w = param->words;
    const uint32_t head[6] = {16, 3840, 2160, 30, flag ? 4000u : 6000u, flag ? 1u : 2u};
    std::memcpy(w, head, sizeof head);
    uint32_t *e0 = w + VideoParam::kStreamBase;
    if (flag) {
        const uint32_t entry[12] = {0, 2, 15, 3840, 2160, 1000, 2000, 1, 1, 15 * 30, 1, 0};
        std::memcpy(e0, entry, sizeof entry);
        return;
    }
    const uint32_t entry0[12] = {0, 2, 25, 1280, 720, 1500, 1600, 0, 1, 25 * 5, 0, 0};
    const uint32_t entry1[12] = {2, 0, 25, 3840, 2160, 4000, 4500, 0, 1, 25 * 5, 0, 1};
    std::memcpy(e0, entry0, sizeof entry0);
    std::memcpy(e0 + VideoParam::kStreamWords, entry1, sizeof entry1);
}

void CVideoDevice::dispatcherMain()
{
    while (m_state.load() != kClosingDevice) {
        uint8_t *payload = nullptr;
        int length = 0;
        const int r = m_link->FrameRead(&payload, &length);
        if (r < 0) {
            std::printf("DoQoTransportThreadMain: FrameRead failed with error[%d]\n", r);
            break;
        }
        if (r > 0)
            dispatch(payload, length);
    }
    int32_t started = kStarted;
    m_state.compare_exchange_strong(started, kClosingDevice);
    {
        Zq::RMutexLocker lock(m_replyLock);
        m_threadsEnding = true;
    }
    m_replied.notify_all();
}

void CVideoDevice::dispatch(const uint8_t *payload, int length)
{
    if (length < 4)
        return;
    const uint32_t code = word(payload, 0);
    switch (code) {
    case 17:
    case 19:
    case 35:
    case 33: {
        // Only the reply the waiting command asked for, and only whole.
        const int size = code == 33 ? kParamBytes : 16;
        Zq::RMutexLocker lock(m_replyLock);
        if (length < size || code != m_awaited || m_gotReply)
            return;
        if (code == 33)
            std::memcpy(&m_received, payload, sizeof m_received);
        else
            std::memcpy(m_reply, payload, sizeof m_reply);
        m_gotReply = true;
        m_replied.notify_all();
        return;
    }
    case 49:
        handleData(payload, length);
        return;
    case 65:
        handleChannel(payload, length);
        return;
    default:
        return;
    }
}

void CVideoDevice::handleData(const uint8_t *payload, int length)
{
    if (length < 80)
        return;
    const uint32_t count = word(payload, 2), dataLength = word(payload, 3);
    if (dataLength == 0 || uint64_t(length) != 80 + uint64_t(dataLength) || count > 4)
        return;
    VideoDataRecord record;
    uint64_t offset = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *head = payload + 16 + 16 * i;
        VideoDataEntry &e = record.entries[i];
        std::memcpy(e.fields, head, 4);
        e.value1 = word(head, 1);
        e.value2 = word(head, 2);
        e.length = word(head, 3);
        if (offset + e.length > dataLength)
            return; // an entry reaching past the message's data
        e.data = payload + 80 + offset;
        offset += e.length;
    }
    record.receiveTimeMs = uint64_t(nowMs());
    record.entryCount = count;
    record.dataLength = dataLength;
    m_record = record;
    if (VideoDeviceCallback *cb = m_callback.load())
        cb->OnVideoData(m_channel.load(), &m_record);
}

void CVideoDevice::handleChannel(const uint8_t *payload, int length)
{
    if (length < 32)
        return;
    const int channel = m_channel.load();
    const uint32_t status = word(payload, channel == 1 ? 2 : 1);
    if (status != 0 && status != 1)
        return;
    const bool present = status == 1;
    {
        Zq::RMutexLocker lock(m_infoLock);
        m_present = present;
        for (int i = 0; i < 3; ++i)
            m_info[i] = present ? word(payload, 5 + i) : 0;
    }
    if (!present) {
        int32_t started = kStarted;
        m_state.compare_exchange_strong(started, kOpened);
    }
    if (VideoDeviceCallback *cb = m_callback.load()) {
        if (present)
            cb->OnChannelUp(channel);
        else
            cb->OnChannelDown(channel);
    }
}

void CVideoDevice::requestLoop()
{
    const int64_t spacing = m_longInterval.load() ? 3000 : 1000;
    while (m_state.load() != kClosingDevice) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        if (m_pending.load() <= 0)
            continue;
        const int64_t now = nowMs();
        const int64_t since = now < m_lastRequestMs ? 0 : now - m_lastRequestMs;
        if (m_lastRequestMs != 0 && since < spacing)
            continue;
        // Taken before the request goes out: one queued while it is being
        // written waits for the next turn instead of being cleared with it.
        if (m_pending.exchange(0) <= 0)
            continue;
        {
            Zq::RMutexLocker command(m_commandLock);
            if (m_state.load() == kStarted && m_transport) {
                uint32_t message[6] = {36, m_sent.words[5]};
                for (uint32_t i = 0; i < m_sent.words[5] && i < 4; ++i)
                    message[2 + i] = 1;
                m_transport->FrameWrite(message, sizeof message);
            }
        }
        m_lastRequestMs = now;
    }
}

} // namespace yastrel

QoVideoDevice::~QoVideoDevice() = default;

QoVideoDevice *QoVideoDevice::CreateDevice()
{
    return new (std::nothrow) yastrel::CVideoDevice;
}

void QoVideoDevice::DeleteDevice(QoVideoDevice *device)
{
    if (!device)
        return;
    device->Close();
    delete device;
}
