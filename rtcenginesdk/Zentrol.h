#pragma once

#include "gostrev_export.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>
#include <string>

namespace VimoroRtc {

class ZQAudioDeviceManager;
class ZQVideoDeviceManager;
class ZQScreenSourceManager;
class ZQVideoStreamManager;
class ZQRoomControlMgr;
class ZQMediaStatsObserver;
class RudvaneLive;
class ZQRenderSink;
class ZQVideoRenderCallback;
struct ZentrolJoinOptions;
struct ZQReConnectInfo;

// The record of the SDK's first slot; handed to the engine, which ignores it.
struct ZQReservedRecord
{
    std::string first;
    std::string second;
    bool flag = false;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

// The network-probe information the business library hands over as it
// initialises: the login token, the service domains, the edge-group flag
// and the user id, kept as given for the SDK's network side.
struct ZQProbeInfo
{
    std::string token;
    std::string domains;
    bool edgeGroup = false;
    uint64_t userId = 0;
};

// The public engine SDK object, made by createZentrol. The business library calls it by
// position, so the order of the operations is fixed; the `reservedNN` placeholders keep the
// places of operations this SDK does not offer (NN is the slot). Results: 0 done, -1 a missing
// engine, manager or state, -9 a reserved operation, -11 an engine without video-stream
// manager, otherwise the engine's own code.
class Zentrol
{
public:
    virtual void reserved(ZQReservedRecord record) = 0;          // 0
    virtual int32_t initialize(const ZentrolConfig *config) = 0; // 1
    virtual int32_t joinChannel(const char *token, const char *channelId, uint64_t userId,
                                const ZentrolJoinOptions *options) = 0;                        // 2
    virtual int32_t leaveChannel() = 0;                                                        // 3
    virtual int32_t endChannel() = 0;                                                          // 4
    virtual int32_t startAudio() = 0;                                                          // 5
    virtual int32_t stopAudio() = 0;                                                           // 6
    virtual int32_t reserved07() = 0;                                                          // 7
    virtual int32_t reserved08() = 0;                                                          // 8
    virtual int32_t reserved09(int32_t) = 0;                                                   // 9
    virtual int32_t reserved10() = 0;                                                          // 10
    virtual int32_t startVideo(ZQVideoRenderCallback *render, ZQVideoProfileType profile) = 0; // 11
    virtual int32_t reserved12(int32_t, int32_t) = 0;                                          // 12
    virtual int32_t stopVideo() = 0;                                                           // 13
    virtual int32_t reserved14(int32_t, int32_t) = 0;                                          // 14
    virtual int32_t reserved15(int32_t, int32_t) = 0;                                          // 15
    virtual int32_t subscribeVideo(uint64_t userId, ZQRenderSink *receiver,
                                   ZQVideoProfileType profile) = 0;             // 16
    virtual int32_t reserved17(int32_t, int32_t, int32_t, int32_t) = 0;         // 17
    virtual int32_t unsubscribeVideo(uint64_t userId) = 0;                      // 18
    virtual int32_t muteAudio() = 0;                                            // 19
    virtual int32_t unmuteAudio() = 0;                                          // 20
    virtual int32_t muteVideo() = 0;                                            // 21
    virtual int32_t unmuteVideo() = 0;                                          // 22
    virtual int32_t startScreen(int32_t value, const ZQScreenParam *param) = 0; // 23
    virtual int32_t startScreen(int32_t value) = 0;                             // 24
    virtual int32_t startScreen() = 0;                                          // 25
    virtual int32_t requestScreenFrame() = 0;                                   // 26
    virtual int32_t reserved27(int32_t) = 0;                                    // 27
    virtual int32_t stopScreen() = 0;                                           // 28
    virtual int32_t muteScreen() = 0;                                           // 29
    virtual int32_t unmuteScreen() = 0;                                         // 30
    // receiver: where the share's frames go (a 32-bit value, the receiver, on the platform
    // the interface was made for).
    virtual int32_t subscribeScreen(uint64_t userId, ZQRenderSink *receiver) = 0;   // 31
    virtual int32_t reserved32(int32_t, int32_t, int32_t) = 0;                      // 32
    virtual int32_t unsubscribeScreen(uint64_t userId) = 0;                         // 33
    virtual int32_t reserved34(int32_t, int32_t) = 0;                               // 34
    virtual int32_t reserved35(int32_t) = 0;                                        // 35
    virtual int32_t reserved36(int32_t, int32_t, int32_t) = 0;                      // 36
    virtual int32_t reserved37(int32_t, int32_t, int32_t, int32_t, int32_t) = 0;    // 37
    virtual int32_t reserved38(int32_t, int32_t, int32_t, int32_t) = 0;             // 38
    virtual int32_t reserved39(int32_t, int32_t, int32_t) = 0;                      // 39
    virtual int32_t reserved40() = 0;                                               // 40
    virtual int32_t reserved41(int32_t) = 0;                                        // 41
    virtual ZQAudioDeviceManager *getAudioDeviceManager() = 0;                      // 42
    virtual ZQVideoDeviceManager *getVideoDeviceManager() = 0;                      // 43
    virtual void *reserved44() = 0;                                                 // 44
    virtual ZQScreenSourceManager *getScreenSourceManager() = 0;                    // 45
    virtual void *reserved46() = 0;                                                 // 46
    virtual ZQVideoStreamManager *getVideoStreamManager() = 0;                      // 47
    virtual void *reserved48() = 0;                                                 // 48
    virtual void *reserved49() = 0;                                                 // 49
    virtual void *reserved50() = 0;                                                 // 50
    virtual void *reserved51() = 0;                                                 // 51
    virtual void *reserved52() = 0;                                                 // 52
    virtual void *reserved53() = 0;                                                 // 53
    virtual int32_t reserved54(int32_t) = 0;                                        // 54
    virtual int32_t setMediaStatsObserver(ZQMediaStatsObserver *observer) = 0;      // 55
    virtual int32_t reserved56(int32_t) = 0;                                        // 56
    virtual int32_t reserved57(int32_t, int32_t) = 0;                               // 57
    virtual int32_t reserved58(int32_t, int32_t, int32_t) = 0;                      // 58
    virtual int32_t reserved59(int32_t, int32_t, int32_t, int32_t, int32_t) = 0;    // 59
    virtual int32_t reserved60() = 0;                                               // 60
    virtual int32_t setParameter(int32_t key, const void *value, int32_t size) = 0; // 61
    virtual int32_t reserved62(int32_t) = 0;                                        // 62
    virtual int32_t reserved63(int32_t) = 0;                                        // 63
    virtual void destroy() = 0;                                                     // 64
    virtual ZQRoomControlMgr *getRoomControlMgr() = 0;                              // 65
    virtual void setReConnectInfo(const ZQReConnectInfo *info) = 0;                 // 66
    virtual int32_t getReConnectCountNum() = 0;                                     // 67
    virtual int32_t getReConnectCurrentNum() = 0;                                   // 68
    virtual int32_t GotoReConnect() = 0;                                            // 69
    virtual int32_t startMediaStats() = 0;                                          // 70
    virtual int32_t stopMediaStats() = 0;                                           // 71
    virtual RudvaneLive *getLiveManager() = 0;                                      // 72
    virtual int32_t mutePlayOut() = 0;                                              // 73
    virtual int32_t unmutePlayOut() = 0;                                            // 74
    // Releases nothing: destroy does.
    virtual ~Zentrol() = default; // 75
    // Keeps the network-probe information as given (texts may be null: empty); after the
    // destructor, so that every operation above keeps its place.
    virtual void setProbeInfo(const char *token, const char *domains, bool edgeGroup,
                              uint64_t userId) = 0; // 76
};

} // namespace VimoroRtc

extern "C" {
// A new SDK object; the caller ends it with destroy and deletes it.
GOSTREV_EXPORT VimoroRtc::Zentrol *createZentrol();
GOSTREV_EXPORT const char *getZqSdkVersion();
GOSTREV_EXPORT void setZqLogLevel();
}
