#pragma once

#include "yastrel_export.h"

#include <cstdint>

// The stream parameters: 54 little-endian 32-bit words (216 bytes). Word 0 is the message
// code, word 5 the number of stream entries in use (0 to 4), words 6 to 53 four entries of 12
// words; the library gives no other word a meaning.
struct VideoParam
{
    static constexpr int kWords = 54;
    static constexpr int kStreamBase = 6;
    static constexpr int kStreamWords = 12;
    static constexpr int kMaxStreams = 4;
    uint32_t words[kWords] = {};
};
static_assert(sizeof(VideoParam) == 216, "the device reads 216 bytes");

struct VideoDataEntry
{
    uint8_t fields[4];
    uint32_t value1;
    uint32_t value2;
    uint32_t length;
    const uint8_t *data; // inside the received message; valid during OnVideoData only
};

struct VideoDataRecord
{
    uint64_t receiveTimeMs = 0;
    uint32_t entryCount = 0;
    uint32_t dataLength = 0;
    VideoDataEntry entries[4] = {};
};

// Implemented by the caller; called on the device's dispatcher thread, which must not be made
// to close or delete the device.
class VideoDeviceCallback
{
public:
    virtual int OnVideoData(int channel, const VideoDataRecord *record) = 0;
    virtual int OnChannelDown(int channel) = 0;
    virtual int OnChannelUp(int channel) = 0;

protected:
    ~VideoDeviceCallback() = default;
};

// A 4K video device over TCP (ports 21011 for channel 0 and 21012 for channel 1). Other
// programs bind the operations by their order: do not reorder them.
class YASTREL_EXPORT QoVideoDevice
{
public:
    QoVideoDevice() = default;
    QoVideoDevice(const QoVideoDevice &) = default;
    virtual ~QoVideoDevice();
    QoVideoDevice &operator=(const QoVideoDevice &) { return *this; }

    virtual int32_t Open(const char *address, int32_t port, int32_t timeoutSeconds) = 0;
    virtual int32_t Close() = 0;
    virtual int32_t Start(const VideoParam *param, uint8_t flag) = 0;
    virtual int32_t Stop() = 0;
    virtual int32_t SetParam(const VideoParam *param) = 0;
    virtual int32_t GetParam(VideoParam *param) = 0;
    virtual int32_t QueueStreamRequest() = 0;
    virtual int32_t SetStreamValues(uint32_t count, const uint32_t *values) = 0;
    virtual int32_t NotifyChannel() = 0;
    virtual int32_t GetChannelInfo(uint32_t *a, uint32_t *b, uint32_t *c) = 0;
    virtual void GetDefaultParam(VideoParam *param, uint8_t flag) = 0;
    virtual void SetCallback(VideoDeviceCallback *callback) = 0;
    virtual int32_t GetState() = 0;

    static QoVideoDevice *CreateDevice();
    static void DeleteDevice(QoVideoDevice *device);
};
