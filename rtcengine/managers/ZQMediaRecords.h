#pragma once

// The engine's frame records and the remote stream request. Frames are
// borrowed: the plane pointers are valid only during the call that hands
// them over, and no record owns the bytes it points at.

#include <cstdint>
#include <list>

namespace VimoroRtc {

// A decoded picture as the render path delivers it.
struct VideoFrame
{
    const uint8_t *y = nullptr;
    const uint8_t *u = nullptr;
    const uint8_t *v = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// The planes of one picture: Y, U and V, each followed by a value the
// producer may leave 0.
struct ZQMediaData
{
    uint8_t *y = nullptr;
    int32_t yValue = 0;
    uint8_t *u = nullptr;
    int32_t uValue = 0;
    uint8_t *v = nullptr;
    int32_t vValue = 0;
};

// Media kinds of ZQMediaFormat::kind.
enum ZQMediaKind : int32_t {
    kZQMediaCamera = 1,
    kZQMediaScreen = 2,
    kZQMediaLocalPicture = 3,
};

// The description of one frame. Only the media bridge reads the members
// after the size.
struct ZQMediaFormat
{
    int32_t kind = 0;
    int32_t format = 0; // pixel-format code
    int32_t width = 0;
    int32_t height = 0;
    int32_t length = 0; // byte length where the producer knows it
    int32_t rotation = 0;
    int64_t timestamp = 0;
};

// Stream statistics of a period. Codec names are NUL-terminated C strings
// in their arrays (a name that fills its array has no terminator).
struct SendAudioStream
{
    char codecname[32] = {};
    int32_t samplerate = 0;
    int32_t bitrate = 0;
};

struct SendVideoLayer
{
    int32_t bitrate = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t fps = 0;
};

struct SendStreamInfo
{
    SendAudioStream audio;
    char videocodecname[32] = {};
    SendVideoLayer littlevideo;
    SendVideoLayer middlevideo;
    SendVideoLayer highvideo;
    char h239codecname[32] = {};
    SendVideoLayer h239video;
    int32_t up_qos_kbps = 0;
    int32_t network_upload_status = 0;
};

struct RecvAudioStream
{
    int32_t id = 0;
    char codecname[32] = {};
    int32_t samplerate = 0;
    int32_t bitrate = 0;
    int32_t reccodecchs = 0;
    float loserate = 0;
};

struct RecvVideoStream
{
    int32_t id = 0;
    char codecname[32] = {};
    int32_t fps = 0;
    int32_t bitrate = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t loserate = 0;
};

struct RecvStreamInfo
{
    std::list<RecvAudioStream> audiostreams;
    std::list<RecvVideoStream> videostreams;
    RecvVideoStream h239stream;
    int32_t down_qos_kbps = 0;
    int32_t network_download_status = 0;
};

// A block of audio the media layer asks the application to fill; the
// buffer is borrowed for the duration of the call.
struct AudioFrame
{
    int32_t samples = 0;
    int32_t bytesPerSample = 0;
    int32_t channels = 0;
    int32_t samplesPerSec = 0;
    char *buffer = nullptr;
};

// Capture and encode sizes, frame rates and bitrates (kbit/s) of the
// local video.
struct VideoAndAudioParameter
{
    int32_t capturewidth = 0;
    int32_t captureheight = 0;
    int32_t capturefps = 0;
    int32_t encodewidth = 0;
    int32_t encodeheight = 0;
    int32_t encodefps = 0;
    int32_t startbitrate = 0;
    int32_t minbitrate = 0;
    int32_t maxbitrate = 0;
};

// Requested picture sizes of a remote stream; 14 unsubscribes.
enum ZQVideoProfileType : int32_t {
    kZQProfile160x90 = 0,
    kZQProfile256x144 = 1,
    kZQProfile320x180 = 2,
    kZQProfile384x216 = 3,
    kZQProfile432x240 = 4,
    kZQProfile480x270 = 5,
    kZQProfile640x360 = 6,
    kZQProfile846x480 = 7,
    kZQProfile960x540 = 8,
    kZQProfile1280x720 = 9,
    kZQProfile1920x1080p = 10,
    kZQProfile1920x1080hp = 11,
    kZQProfile3840x2160 = 12,
    kZQProfile7680x4320 = 13,
    kZQProfileClose = 14,
};

enum ZQVideoError : int32_t {
    kZQVideoErrorNone = 0,
    kZQVideoErrorCapture = 1,
};

// One requested remote stream.
struct VideoStreamRequest
{
    uint64_t userId = 0;
    int32_t streamId = 0;
    int32_t streamType = 0;
    int32_t profileType = kZQProfileClose;
    int32_t fpsType = 3;
};

} // namespace VimoroRtc
