#pragma once

// What the parts of the in-process media SDK share: its one state under one
// lock, the call log, and the task queue of the media thread. Private to the
// library.

#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace emvarin {
namespace detail {

using Fields = std::vector<std::pair<std::string, int64_t>>;
using TextFields = std::vector<std::pair<std::string, std::string>>;

struct Frame
{
    int peer = 0; // a simulated peer's own source; 0 for a local frame
    int kind = 0;
    int srcid = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y, u, v;
};

struct RecvStream
{
    int termId, srcId, type;
    bool operator<(const RecvStream &o) const
    {
        return std::tie(termId, srcId, type) < std::tie(o.termId, o.srcId, o.type);
    }
};

// What one stream really carried: frames since the last status and the last
// picture's size, and the figures the last status made of them.
struct StreamTally
{
    int frames = 0;
    int dropped = 0;
    int width = 0;
    int height = 0;
    int fps = 0;
    int kbps = 0;
    int lossFraction = 0; // of 255
};

// A simulated peer's camera: the one picture it keeps sending.
struct PeerCamera
{
    int srcId = 0;
    std::shared_ptr<const Frame> frame;
};

struct State
{
    // Held by the media thread for the whole of a delivery (the check that
    // its stream is open and the calls into the render callback and the
    // network sender). A teardown changes the state under m and then takes
    // this lock (waitForDeliveries), so that once it returns no picture is on
    // its way to what it closed. Taken before m, never while holding m.
    Zq::RMutex delivery ZQ_ACQUIRED_BEFORE(m);
    Zq::RMutex m;
    std::condition_variable cond;
    bool initialised ZQ_GUARDED_BY(m) = false;
    bool stopping ZQ_GUARDED_BY(m) = false;
    bool busy ZQ_GUARDED_BY(m) = false;
    std::thread thread ZQ_GUARDED_BY(m);
    std::deque<std::function<void()>> tasks ZQ_GUARDED_BY(m);
    std::deque<Frame> frames ZQ_GUARDED_BY(m); // at most 3, the oldest dropped
    // Delivered local frames whose buffers the next frames handed in are copied into: a
    // 1080p picture's fresh buffers cost page faults on every frame.
    std::vector<Frame> spareFrames ZQ_GUARDED_BY(m);
    // Pictures from other machines, the latest of each (kind, terminal,
    // source): a terminal's shared screen and its camera 0 are two.
    std::map<std::tuple<int, int, int>, Frame> netFrames ZQ_GUARDED_BY(m);
    std::shared_ptr<const emvarin::NetworkSender> networkSender ZQ_GUARDED_BY(m);

    std::vector<emvarin::Call> calls ZQ_GUARDED_BY(m);
    emvarin::InitRecord init ZQ_GUARDED_BY(m);
    EmvStreamInitRecord stream ZQ_GUARDED_BY(m){};
    std::vector<EmvRawVideoFrame> frameRecords ZQ_GUARDED_BY(m);
    // The last shared-screen picture handed in as 32-bit pixels (its bytes in y),
    // and the one before, whose buffer the next is copied into: a fresh 8 MB
    // buffer every frame would cost its page faults each time and leave the
    // allocator holding a screen's size in the sending thread's pool.
    Frame lastScreen ZQ_GUARDED_BY(m);
    Frame spareScreen ZQ_GUARDED_BY(m);
    std::vector<emvarin::RemoteAddress> remote ZQ_GUARDED_BY(m);
    // The forwardings the receive streams were opened with, in order.
    std::vector<EmvRecvForward> forwards ZQ_GUARDED_BY(m);
    // The forwardings the share receives were started with, in order.
    std::vector<EmvRecvForward> shareForwards ZQ_GUARDED_BY(m);
    EmvAudioFormat audio ZQ_GUARDED_BY(m){};

    EmvRenderCallback render ZQ_GUARDED_BY(m) = nullptr;
    void *renderUser ZQ_GUARDED_BY(m) = nullptr;
    EmvCameraPlugCallback cameraPlug ZQ_GUARDED_BY(m) = nullptr;
    EmvAudioPlugCallback audioPlug ZQ_GUARDED_BY(m) = nullptr;
    EmvAudioFrameCallback audioFrame ZQ_GUARDED_BY(m) = nullptr;
    void *plugUser ZQ_GUARDED_BY(m) = nullptr;
    EmvAudioQualityCallback quality ZQ_GUARDED_BY(m) = nullptr;
    void *qualityUser ZQ_GUARDED_BY(m) = nullptr;
    EmvAudioNotifyCallback notify ZQ_GUARDED_BY(m) = nullptr;
    void *notifyUser ZQ_GUARDED_BY(m) = nullptr;
    EmvStreamTimeOutCallback timeout ZQ_GUARDED_BY(m) = nullptr;
    void *timeoutUser ZQ_GUARDED_BY(m) = nullptr;
    EmvActiveVoiceCallback voice ZQ_GUARDED_BY(m) = nullptr;
    void *voiceUser ZQ_GUARDED_BY(m) = nullptr;

    std::set<RecvStream> recv ZQ_GUARDED_BY(m);
    std::set<int> peers ZQ_GUARDED_BY(m);
    std::map<int, int> delivered ZQ_GUARDED_BY(m);
    // Local camera frames each loopback peer received while the talk ran.
    std::map<int, int> sentTo ZQ_GUARDED_BY(m);
    // Shared-screen frames each loopback peer received while the talk ran.
    std::map<int, int> screenSentTo ZQ_GUARDED_BY(m);
    int shareSendStream ZQ_GUARDED_BY(m) = 0;
    std::set<int> shareRecv ZQ_GUARDED_BY(m);
    bool talking ZQ_GUARDED_BY(m) = false;
    // Simulated peers' cameras by terminal id, sent by the media thread each
    // interval while the talk runs.
    std::map<int, PeerCamera> peerCameras ZQ_GUARDED_BY(m);
    std::chrono::steady_clock::duration
        peerCameraInterval ZQ_GUARDED_BY(m) = std::chrono::milliseconds(1000 / 15);
    std::chrono::steady_clock::time_point nextPeerTick ZQ_GUARDED_BY(m);
    int netA ZQ_GUARDED_BY(m) = 0;
    int netB ZQ_GUARDED_BY(m) = 0;
    EmvP2pAddress p2p ZQ_GUARDED_BY(m){};
    EmvStatus status ZQ_GUARDED_BY(m){};
    // The status's rates are counted from the frames the streams carried
    // between two statuses: each receive stream by (terminal, source), and
    // the local camera's frames that went out to the talk.
    std::map<std::pair<int, int>, StreamTally> recvTally ZQ_GUARDED_BY(m);
    StreamTally sendTally ZQ_GUARDED_BY(m);
    std::chrono::steady_clock::time_point statusAt ZQ_GUARDED_BY(m);
    std::function<std::chrono::steady_clock::time_point()> statusClock ZQ_GUARDED_BY(m);
};

State &st();
// Keeps a call in the log when recording is on; secret texts are masked.
void record(const char *name, Fields ints = {}, TextFields texts = {});
bool recordingOn();
void setRecordingOn(bool on);
std::string text(const char *t);
void postLocked(State &s, std::function<void()> fn) ZQ_REQUIRES(s.m);
void post(std::function<void()> fn);
// The media thread's body.
void mediaLoop();
void refreshStatusLocked(State &s) ZQ_REQUIRES(s.m);
// Returns once no delivery that could still see the state as it was is
// under way. On the media thread inside a delivery (a callback that closes
// a stream) it returns at once: that delivery is its caller.
void waitForDeliveries(State &s) ZQ_EXCLUDES(s.m, s.delivery);
// The talk's voice (EmvarinVoice.cpp), told by the rest of the SDK: a talk
// started or stopped, an audio receive stream opened or closed (type 0 or
// 5; terminal 4095 is every terminal's), a share sent with sound or ended,
// the SDK ended.
void voiceTalk(bool talking);
void voiceReceiveStream(int termId, int type, bool open);
void voiceShareSound(bool on);
void voiceEnd();
// The devices the talk's voice opens: the audio streams' ids for the
// microphone (kAudioRecord) and the speakers (kAudioPlayout), "" the system
// default; the device lists give the function that knows them, and tell
// when the choice changed (the streams open anew on the new devices).
void setVoiceDevices(std::function<std::string(int kind)> deviceIdOf);
void voiceDevicesChanged();
// The speakers' volume for the talk's playout, 0..100.
void setVoiceVolume(int percent);
// The own voice's level to the audio quality observer, on the media thread.
void reportAudioQuality(int level);
// One frame carried by a stream, for the status's rates.
void countFrameLocked(StreamTally &t, int width, int height);
// The coder's rate made up for pictures of that size and rate.
int codedKbps(int width, int height, int fps);

} // namespace detail
} // namespace emvarin

#define EMV_RECORD_INT(fn)                                                                         \
    int fn(int a)                                                                                  \
    {                                                                                              \
        record(#fn, {{"value", a}});                                                               \
        return 0;                                                                                  \
    }
#define EMV_RECORD_VOID(fn)                                                                        \
    int fn(void)                                                                                   \
    {                                                                                              \
        record(#fn);                                                                               \
        return 0;                                                                                  \
    }
#define EMV_RECORD_TEXT(fn)                                                                        \
    int fn(const char *t)                                                                          \
    {                                                                                              \
        record(#fn, {}, {{"text", text(t)}});                                                      \
        return 0;                                                                                  \
    }
