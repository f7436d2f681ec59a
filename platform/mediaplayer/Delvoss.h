#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "delvoss_export.h"

// The media library: opens a file or stream address, decodes it on a thread
// of its own, hands out pictures through a callback and sound on request,
// and keeps the playback time on the sound it has handed out.
namespace delvoss {

// One decoded I420 picture; valid only during the callback, unless `keep`
// is set: the planes then stay valid and unchanged for as long as a copy of
// `keep` is held, on any thread.
struct VideoFrame
{
    const uint8_t *y = nullptr;
    const uint8_t *u = nullptr;
    const uint8_t *v = nullptr;
    int strideY = 0;
    int strideU = 0;
    int strideV = 0;
    int width = 0;
    int height = 0;
    std::shared_ptr<const void> keep;
};

// What is known of the open item (48 bytes, the layout the callers read).
struct MediaInfo
{
    int32_t audioChannels = 0; // 0
    int32_t audioRate = 0;     // 4
    int32_t streams = 0;       // 8
    int32_t audioSamples = 0;  // 12
    int32_t width = 0;         // 16
    int32_t height = 0;        // 20
    double frameRate = 0.0;    // 24
    int64_t bitRate = 0;       // 32
    int64_t duration = 0;      // 40: microseconds; 0 when unknown (live)
};
static_assert(sizeof(MediaInfo) == 48, "the callers read the record by its layout");

class DELVOSS_EXPORT VideoPlayCallback
{
public:
    // On the library's decode thread.
    virtual void OnVideoFrame(const VideoFrame *frame, uint32_t reserved) = 0;
    virtual ~VideoPlayCallback();
};

// Why a stream of the item is left out of its playback.
enum class StreamFault {
    Absent,            // the item has no stream of that kind
    NoDecoder,         // it has one, but no decoder for its coding
    DecoderDidNotOpen, // the decoder refused the stream's parameters
    NoMemory,          // no memory for the decoder
};

// What a failed Open answers; every failure is negative. Where neither
// stream can be played the answer names the first fault found, in the order
// video stream, audio stream, audio decoder, video decoder.
enum OpenError : int {
    kOpenInputFailed = -1, // missing, unreadable, not a known format, no answer
    kOpenRefused = -2,     // an address of a scheme the library does not open
    kOpenNoStreamInfo = -3,
    kOpenNoVideoStream = -4,
    kOpenNoAudioStream = -5,
    kOpenNoAudioDecoder = -6,
    kOpenAudioDecoderFailed = -7,
    kOpenNoVideoDecoder = -8,
    kOpenVideoDecoderFailed = -9,
    kOpenNoMemory = -10,
};

class DELVOSS_EXPORT DelvossEventCB
{
public:
    virtual void NoVideoStream() = 0;
    virtual void NoAudioStream() = 0;
    // On the decode thread as the playback starts, for a stream left out
    // while the other plays; by default told as a missing stream.
    virtual void StreamLeftOut(bool video, StreamFault fault)
    {
        (void)fault;
        if (video)
            NoVideoStream();
        else
            NoAudioStream();
    }
    virtual ~DelvossEventCB();
};

// The sound handed out by ReadAudioData: 48 kHz, mono, signed 16 bits.
constexpr int kAudioRate = 48000;
constexpr int kAudioChannels = 1;

class DELVOSS_EXPORT IDelvoss
{
public:
    // Negative when the item cannot be opened, one of OpenError (also for an
    // address whose scheme is not one of file, http, https, rtmp, rtmps,
    // rtsp). `unpaced`
    // hands pictures out as fast as they decode and drops the sound (for
    // measurements); the player passes false. `reserved` is not used.
    virtual int Open(const char *utf8Url, bool unpaced, bool reserved) = 0;
    virtual int Play(VideoPlayCallback *callback) = 0;
    virtual int SetLoopMode(int mode) = 0;
    // To that percentage of the duration.
    virtual int Seek(uint8_t percent) = 0;
    virtual int GetMediaInfo(MediaInfo *info) = 0;
    virtual int Reserved() = 0;
    // Microseconds.
    virtual int64_t GetCurrentPosition() = 0;
    // Toggles between paused and playing.
    virtual int Pause() = 0;
    // Ends playback; no picture is delivered once it returns.
    virtual int Stop() = 0;
    // Fills exactly `bytes` bytes (silence where nothing is decoded yet).
    virtual int ReadAudioData(uint8_t *buffer, int bytes) = 0;
    // From any thread: ends an Open that waits on the network, and every
    // later Open of this object fails at once; a playback that runs ends as
    // Stop would end it (Stop still joins it). 0 when done; the base does
    // nothing and answers -1.
    virtual int Interrupt() { return -1; }
    // From any thread, with true: the Open under way, or the next one to
    // start, fails at once (a network open gives up its wait); with false,
    // Opens work again. 0 when done; the base does nothing and answers -1.
    virtual int SetOpenCancelled(bool cancelled)
    {
        (void)cancelled;
        return -1;
    }
    virtual ~IDelvoss();
};

class DELVOSS_EXPORT DelvossFactory
{
public:
    static IDelvoss *CreateDelvoss(DelvossEventCB *events, const std::string &logDir);
};

// The schemes Open accepts; a plain path counts as a file.
DELVOSS_EXPORT bool isAllowedAddress(const std::string &utf8Url);
// The address for a log line: the query and any user part cut out.
DELVOSS_EXPORT std::string redactAddress(const std::string &utf8Url);
// A free text (a command line, a control message) for a log line: every
// address in it redacted as above.
DELVOSS_EXPORT std::string redactText(const std::string &utf8Text);

} // namespace delvoss
