#pragma once

// The media statistics records the room-control facade reports while the
// statistics are on (its media observer's callbacks, on the facade's
// threads). Plain values, copied by value; default construction gives 0 and
// empty texts.

#include <cstdint>
#include <string>

namespace rudvane {

// The local send streams: 0 low, 1 middle, 2 high; 3 also reports the
// camera's capture capability.
enum RStreamType : int {
    eRStreamLow = 0,
    eRStreamMiddle = 1,
    eRStreamHigh = 2,
    eRStreamCapture = 3
};

struct RVideoSendStats
{
    int codecType = 0;
    int frameRate = 0;
    int bitrate = 0;
    int width = 0;
    int height = 0;
};

struct RScreenSendStats
{
    int codecType = 0;
    int frameRate = 0;
    int bitrate = 0;
    int width = 0;
    int height = 0;
};

// One received video source. `name` is the sender's terminal name, or its
// id in decimal when the terminal is not known.
struct RVideoRecvStats
{
    int64_t userId = 0;
    std::string name;
    int sourceId = 0;
    int width = 0;
    int frameRate = 0;
    int bitrate = 0;
    unsigned int packetLossRate = 0;
    int codecType = 0;
    int height = 0;
};

struct RAudioSendStats
{
    int codecType = 0;
    int sampleRate = 0;
    int bitrate = 0;
};

// One received audio stream. `name` is the sender's terminal name, or its
// id in decimal when the terminal is not known; empty for the call's mixed
// audio (user 0), which has no single sender.
struct RAudioRecvStats
{
    int64_t userId = 0;
    int codecType = 0;
    int sampleRate = 0;
    int bitrate = 0;
    int reserved = 0;
    float packetLossRate = 0.0f;
    std::string name;
};

struct RScreenRecvStats
{
    int64_t userId = 0;
    int frameRate = 0;
    int bitrate = 0;
    int width = 0;
    int height = 0;
};

struct RVideoSendBweStats
{
    int64_t bandwidth = 0;
};

struct RVideoRecvBweStats
{
    int64_t userId = 0;
    int64_t bandwidth = 0;
};

struct RVideoCaptureCapability
{
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int reserved = 0;
    int acquisitionTime = 0;
    std::string collectionType;
    int encodeType = 0;
    int reserved2 = 0;
};

} // namespace rudvane
