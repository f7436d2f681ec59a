#pragma once

// Test control of the in-process media SDK: the calls it recorded, the
// records it was given, and hooks that make the media thread deliver device,
// quality and time-out events. Simulated peers whose receive streams are open
// get the local frames back.

#include "platform/mediasdk/emvarin.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace emvarin {

struct Call
{
    std::string name;
    std::vector<int64_t> ints;
    std::vector<std::string> texts;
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

// The call log keeps the most recent calls only: every captured frame is a
// call, so a long meeting would otherwise grow it without end.
constexpr size_t kCallLogLimit = 65536;

EMVARIN_EXPORT std::vector<Call> calls();
EMVARIN_EXPORT std::vector<Call> callsNamed(const std::string &name);
EMVARIN_EXPORT void clearCalls();
EMVARIN_EXPORT bool initialised();
EMVARIN_EXPORT InitRecord lastInitRecord();
EMVARIN_EXPORT EmvStreamInitRecord lastStreamInitRecord();
// The frame records given to MediaCoreInRawVideo(WithSrcid), as given.
EMVARIN_EXPORT std::vector<EmvRawVideoFrame> frameRecords();
EMVARIN_EXPORT std::vector<RemoteAddress> lastRemoteAddresses();
EMVARIN_EXPORT EmvAudioFormat lastAudioFormat();
// Frames the media thread delivered through the render callback.
EMVARIN_EXPORT int deliveredFrames(int talkId);

EMVARIN_EXPORT void addLoopbackPeer(int termId);
EMVARIN_EXPORT void removeLoopbackPeer(int termId);
EMVARIN_EXPORT void setNetworkStatus(int a, int b);
EMVARIN_EXPORT void setP2pAddress(const EmvP2pAddress &address);

// Hooks: delivered on the media thread while the SDK is initialised.
EMVARIN_EXPORT void injectStreamTimeout(int state);
EMVARIN_EXPORT void injectCameraPlug(int type, const EmvCameraDevice &camera);
EMVARIN_EXPORT void injectAudioPlug(int type, const std::string &record, const std::string &play);
EMVARIN_EXPORT void injectAudioQuality(int level);
EMVARIN_EXPORT void injectAudioNotify(int type);
EMVARIN_EXPORT void injectActiveVoice(const std::vector<EmvActiveVoice> &voices);
// Waits until the media thread has run everything queued so far.
EMVARIN_EXPORT bool drain(std::chrono::milliseconds timeout);

} // namespace emvarin
