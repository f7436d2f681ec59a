#pragma once

// Test control of the in-process media SDK: the calls it recorded, the
// records it was given, and hooks that make the media thread deliver device,
// quality and time-out events. Simulated peers whose receive streams are open
// get the local frames back.

#include "platform/mediasdk/emvarin.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace emvarin {

// One recorded call: its name and its arguments by name, in argument order
// (integers first, then texts).
struct Call
{
    struct Field
    {
        std::string name;
        int64_t value = 0;
        std::string text;
        bool isText = false;
    };
    std::string name;
    std::vector<Field> fields;

    bool has(const std::string &field) const
    {
        for (const auto &f : fields)
            if (f.name == field)
                return true;
        return false;
    }
    // The named integer; -1 when the call has no such field.
    int64_t num(const std::string &field) const
    {
        for (const auto &f : fields)
            if (f.name == field && !f.isText)
                return f.value;
        return -1;
    }
    // The named text (masked where it was a secret); empty when absent.
    std::string str(const std::string &field) const
    {
        for (const auto &f : fields)
            if (f.name == field && f.isText)
                return f.text;
        return std::string();
    }
    // The integers in argument order, for tables that compare whole calls.
    std::vector<int64_t> ints() const
    {
        std::vector<int64_t> out;
        for (const auto &f : fields)
            if (!f.isText)
                out.push_back(f.value);
        return out;
    }
};

struct RemoteAddress
{
    int id = 0;
    std::string addr1;
    int port1 = 0;
    std::string addr2;
    int port2 = 0;
};

struct InitRecord
{
    EmvInitRecord rec{};
    std::string logPath, confPath, startTime;
};

// The call log is off until a test switches it on (every program linking the
// stand-in would otherwise keep it). It keeps the most recent calls only: every captured frame is a
// call, so a long meeting would otherwise grow it without end.
constexpr size_t kCallLogLimit = 65536;

EMVARIN_EXPORT void setCallLogEnabled(bool on);
EMVARIN_EXPORT bool callLogEnabled();
EMVARIN_EXPORT std::vector<Call> calls();
EMVARIN_EXPORT std::vector<Call> callsNamed(const std::string &name);
EMVARIN_EXPORT void clearCalls();
EMVARIN_EXPORT bool initialised();
EMVARIN_EXPORT InitRecord lastInitRecord();
EMVARIN_EXPORT EmvStreamInitRecord lastStreamInitRecord();
// The frame records given to MediaCoreInRawVideo(WithSrcid), as given.
EMVARIN_EXPORT std::vector<EmvRawVideoFrame> frameRecords();
// One pixel (0xAARRGGBB) of the last shared-screen picture handed in as
// 32-bit pixels while the share is sent (its stop lets the picture go);
// false while there is none or outside it.
EMVARIN_EXPORT bool lastScreenPixel(int x, int y, uint32_t &argb);
EMVARIN_EXPORT std::vector<RemoteAddress> lastRemoteAddresses();
// The forwardings given to MediaCoreMulTalkAddRecStream, in order: the
// newest kForwardLimit, as each reopening of a forwarded channel adds one.
constexpr size_t kForwardLimit = 64;
EMVARIN_EXPORT std::vector<EmvRecvForward> recvForwards();
// The forwardings given to MediaCoreMulTalkStartDataShareReceive, in order,
// bounded the same way.
EMVARIN_EXPORT std::vector<EmvRecvForward> shareRecvForwards();
EMVARIN_EXPORT EmvAudioFormat lastAudioFormat();
// Frames the media thread delivered through the render callback.
EMVARIN_EXPORT int deliveredFrames(int talkId);
// Local camera frames a loopback peer received (sent while the talk ran).
EMVARIN_EXPORT int framesSentTo(int termId);
// Shared-screen frames a loopback peer received (handed in while sharing in a running talk).
EMVARIN_EXPORT int screenFramesSentTo(int termId);

// A simulated peer's own camera: one I420 frame of the given size whose Y
// plane holds `luma`, delivered to the local terminal's open receive stream
// (termId, srcId) when the talk runs, whatever the local camera does.
EMVARIN_EXPORT void injectPeerFrame(int termId, int srcId, int width, int height, uint8_t luma);

// A simulated peer's camera showing one colour (0xRRGGBB): while the talk
// runs, the media thread sends it about 15 times a second as a full I420
// frame of width x height to the local terminal's open receive stream
// (termId, srcId); nothing while that stream is closed, after the talk ends
// or after stopPeerCamera. Starting it again replaces the peer's camera.
EMVARIN_EXPORT void startPeerCamera(int termId, int srcId, uint32_t rgb, int width = 640,
                                    int height = 360);
EMVARIN_EXPORT void stopPeerCamera(int termId);
// The pace of the peers' cameras (about 15 a second unless a test changes it).
EMVARIN_EXPORT void setPeerCameraInterval(std::chrono::milliseconds interval);
// The clock the status counts its rates by (the steady clock unless a test
// gives one; an empty function gives the steady clock back).
EMVARIN_EXPORT void setStatusClock(std::function<std::chrono::steady_clock::time_point()> clock);
// The limited-range BT.601 Y, U and V of a colour 0xRRGGBB, as the peers'
// cameras send it (what the renderer turns back into that colour).
EMVARIN_EXPORT void colourToYuv(uint32_t rgb, uint8_t &y, uint8_t &u, uint8_t &v);
// The picture a simulated peer's camera sends: whole I420 planes of
// width x height in one colour (0xRRGGBB). startPeerCamera sends it here; the
// call server's scene peers send the same picture through the server.
struct PeerPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y, u, v;
};
EMVARIN_EXPORT PeerPicture peerPicture(uint32_t rgb, int width = 640, int height = 360);

// The hand-over to a client that carries pictures to other machines (the
// call server's): the local camera's pictures as the talk sends them, and the
// pictures of other machines' terminals for the receive streams open here.
struct NetworkFrame
{
    int kind = EMV_KIND_CAMERA;
    int srcid = 0;
    int width = 0;
    int height = 0;
    // Whole I420 planes, valid during the call only.
    const uint8_t *y = nullptr;
    const uint8_t *u = nullptr;
    const uint8_t *v = nullptr;
};
using NetworkSender = std::function<void(const NetworkFrame &)>;
// Called on the media thread for each local camera picture of a running
// talk, after the preview. One sender at a time; an empty one stops it. It
// returns quickly: the media thread waits for it. Once this returns, the
// sender replaced is not running and is never called again (not to be called
// from inside a sender).
EMVARIN_EXPORT void setNetworkSender(NetworkSender sender);
// A picture of terminal termId's source srcId from another machine, copied:
// the media thread delivers it to the open receive stream (termId, srcId)
// while the talk runs. Only the latest picture of a stream waits; one not yet
// delivered is replaced (false then, false for planes that do not hold
// width x height, and false when no such stream is open in a running talk).
// Closing the stream, stopping the talk or ending the SDK returns only once
// no picture is on its way to the render callback for it.
EMVARIN_EXPORT bool receiveNetworkFrame(int termId, int srcId, const NetworkFrame &frame);

// The talk's sound to and from other machines, as its pictures go: each
// packet of the own voice (source 0) or of the shared media's sound (source
// 1), one 20 ms Opus frame, goes to the sender while the talk runs (called
// on the sound thread that coded it; it returns quickly). One sender at a
// time; an empty one stops it, and once this returns the one replaced is
// not running.
struct NetworkAudio
{
    // The sender's terminal, on a received packet.
    int32_t termid = 0;
    int source = 0;
    int level = 0;
    uint32_t sequence = 0;
    uint32_t timestamp = 0;
    uint64_t takenUs = 0;
    // The Opus packet, valid during the call only.
    const uint8_t *payload = nullptr;
    size_t length = 0;
};
using NetworkAudioSender = std::function<void(const NetworkAudio &)>;
EMVARIN_EXPORT void setNetworkAudioSender(NetworkAudioSender sender);
// A packet of another terminal's sound: heard while the talk runs and the
// terminal's audio receive stream (or the mixed one, 4095) is open; false
// otherwise.
EMVARIN_EXPORT bool receiveNetworkAudio(const NetworkAudio &packet);
// A terminal that left the meeting: what its sound left behind here (the
// streams of its voice and shared sound, their buffers and decoders) goes,
// so that a terminal coming after it, under its number or another, starts
// afresh.
EMVARIN_EXPORT void forgetNetworkAudio(int32_t termid);
// The meeting's active speakers as the call server reports them: handed to
// the active voice callback on the media thread while the talk runs.
EMVARIN_EXPORT void receiveActiveSpeakers(const std::vector<EmvActiveVoice> &voices);

// What the talk's voice does now, for the tests: whether its microphone and
// speakers are open and on which devices, whether it sends, and its packets.
struct VoiceState
{
    bool talking = false;
    bool captureOpen = false;
    std::string captureDevice;
    bool outputOpen = false;
    std::string outputDevice;
    bool sending = false;
    bool shareSound = false;
    int noiseMode = 1;
    bool echoCancelling = false;
    int64_t sent = 0;
    int64_t received = 0;
    int64_t framesPlayed = 0;
    // The other terminals' sound sources this one keeps a stream for.
    int receiveStreams = 0;
};
EMVARIN_EXPORT VoiceState voiceState();
// The level the audio quality observer is given for the own voice (every
// 100 ms while it is sent) from the loudest frame's speech level (0..100):
// 1 for silence up to 2000 for full scale, on the microphone button's scale.
EMVARIN_EXPORT int voiceLevelReported(int speechLevel);

EMVARIN_EXPORT void addLoopbackPeer(int termId);
EMVARIN_EXPORT void removeLoopbackPeer(int termId);
EMVARIN_EXPORT void setNetworkStatus(int a, int b);
EMVARIN_EXPORT void setP2pAddress(const EmvP2pAddress &address);

// Hooks: delivered on the media thread while the SDK is initialised.
EMVARIN_EXPORT void injectStreamTimeout(int state);
EMVARIN_EXPORT void injectCameraPlug(int type, const EmvCameraDevice &camera);

// Cameras. Without a scripted list the SDK lists the machine's V4L2 cameras
// and the synthetic source; registered network cameras follow the local ones.
EMVARIN_EXPORT void setCameraDevices(const std::vector<EmvCameraDevice> &devices);
// Back to the machine's list; forgets registrations, opened devices, queued
// answers and UVC cameras.
EMVARIN_EXPORT void clearCameraDevices();
// Queues the next answer of a camera function by name (taken once, in
// order), in place of what the SDK would do.
EMVARIN_EXPORT void scriptCameraResult(const std::string &function, int result);
// Cameras (by unique id) that take UVC control; the others answer -30.
EMVARIN_EXPORT void setUvcCamera(const std::string &uniqueId, bool uvc);
// Adds a camera to the list and reports it plugged (event 1); unplug takes it
// out of the list and reports it removed (event 3).
EMVARIN_EXPORT void plugCamera(const EmvCameraDevice &camera);
EMVARIN_EXPORT void unplugCamera(const std::string &uniqueId);
EMVARIN_EXPORT std::vector<EmvCameraOpen> openCameras();
EMVARIN_EXPORT std::vector<EmvCameraDevice> registeredNetCameras();
// The records the last open, close or status change was given.
EMVARIN_EXPORT std::vector<EmvCameraOpen> lastCameraRecords();
EMVARIN_EXPORT EmvPtzCommand lastPtzCommand();
EMVARIN_EXPORT void injectAudioPlug(int type, const std::string &record, const std::string &play);
EMVARIN_EXPORT void injectAudioQuality(int level);
EMVARIN_EXPORT void injectLocalAudioFrame(int kind, int on, const EmvAudioFormat &format);
EMVARIN_EXPORT void injectAudioNotify(int type);
EMVARIN_EXPORT void injectActiveVoice(const std::vector<EmvActiveVoice> &voices);
// Waits until the media thread has run everything queued so far.
EMVARIN_EXPORT bool drain(std::chrono::milliseconds timeout);

} // namespace emvarin
