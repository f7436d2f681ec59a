#pragma once

#include <cstdint>
#include <list>

namespace VimoroRtc {

enum ZQStreamType : int32_t {
    kZQStreamLow = 0,
    kZQStreamMiddle = 1,
    kZQStreamHigh = 2,
};

// The media statistics the engine reads from the media SDK once per period;
// members the engine has no value for stay 0.
struct ZQVideoSendStats
{
    int64_t bitrate = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t framerate = 0;
    int32_t codecType = 0;
};

struct ZQVideoRecvStats
{
    uint64_t userId = 0;
    int64_t recvBitrate = 0;
    float loseRate = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t framerate = 0;
    int32_t codecType = 0;
    int32_t mediaKind = 0; // 1 camera, 2 screen share
};

struct ZQAudioSendStats
{
    int64_t sendBitrate = 0;
    int32_t codecType = 0;
    int32_t sampleRate = 0;
};

struct ZQAudioRecvStats
{
    uint64_t userid = 0;
    int64_t bitRate = 0;
    float loseRate = 0;
    int32_t recCodecChs = 0;
    int32_t sampleRate = 0;
};

struct ZQScreenSendStats
{
    int64_t sendBitrate = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t framerate = 0;
    int32_t codecType = 0;
};

struct ZQScreenRecvStats
{
    uint64_t userId = 0;
    int64_t recvBitrate = 0;
    float loseRate = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t framerate = 0;
    int32_t codecType = 0;
};

struct ZQVideoSendBweStats
{
    int64_t estimate = 0;
    double values[3] = {0, 0, 0};
};

struct ZQVideoRecvBweStats
{
    double value = 0;
    int64_t estimate = 0;
};

struct ZQSystemStats
{
    int32_t values[4] = {0, 0, 0, 0};
};

// The application's media statistics observer. Called on the engine's
// statistics thread while statistics are on; the records are valid only
// during the call. Every operation does nothing by default.
class ZQMediaStatsObserver
{
public:
    virtual void onVideoSendStats(ZQStreamType, ZQVideoSendStats &) {}
    virtual void onVideoSendStatsDone(ZQVideoSendStats &) {}
    virtual void onVideoRecvStats(const std::list<ZQVideoRecvStats> &) {}
    virtual void onVideoRecvStreamStats(ZQVideoRecvStats &) {}
    virtual void onAudioSendStats(const ZQAudioSendStats &) {}
    virtual void onAudioRecvStatsList(const std::list<ZQAudioRecvStats> &) {}
    virtual void onAudioRecvStats(const ZQAudioRecvStats &) {}
    virtual void onScreenSendStats(const ZQScreenSendStats &) {}
    virtual void onScreenRecvStats(const ZQScreenRecvStats &) {}
    virtual void onVideoSendBweStats(const ZQVideoSendBweStats &) {}
    virtual void onVideoRecvBweStats(const ZQVideoRecvBweStats &) {}
    virtual void onSystemStats(const ZQSystemStats &) {}
    virtual ~ZQMediaStatsObserver() = default;
};

} // namespace VimoroRtc
