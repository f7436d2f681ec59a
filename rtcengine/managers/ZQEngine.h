/*
 * Declares the abstract engine the application drives and the C function that makes it. A caller
 * creates the engine, initializes it, joins a channel, uses the media operations and finally calls
 * destroy. Results are mostly plain ints, 0 for success and negative for a refusal, and the
 * specialised work is reached through manager pointers that stay the engine's property. New
 * operations cannot be inserted between existing ones, since callers depend on the positions.
 */
#pragma once

#include "ferolin_export.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// Forward declarations are enough because these types appear here only as pointers; a caller
// includes the matching header to use one.
class ZQEngineCallback;
class ZQMediaStatsObserver;
class ZQLiveCallback;
class ZQVideoStreamMgr;
class ZQRoomControlMgr;
class ZQAudioDeviceMgr;
class ZQVideoCustomDeviceMgr;
struct ZentrolJoinOptions;
struct ZQRoomPreInfo;
struct ZQReConnectInfo;
struct ZQMediaFormat;

// The engine's interface, made by createZQEngine and released by destroy.
// The SDK calls it by position, so the order of the virtual operations is
// fixed: the placeholders ("unsupported", answering -9) keep the places of
// operations this engine does not offer, each with its own argument count.
class ZQEngine
{
public:
    // The implementation hands the callback to the work centre, so a call made before initialize
    // has no effect.
    virtual void setCallback(ZQEngineCallback *callback) = 0;                             // 0
    virtual void reserved(ZQReservedStrings record) = 0;                                  // 1
    virtual int initialize(const ZentrolConfig *config, ZentrolInitOptions *options) = 0; // 2
    // A result of 0 means the request was accepted and a job was posted, not that the conference
    // has been entered.
    virtual int joinChannel(const char *token, const char *channelId, uint64_t userId,
                            const ZentrolJoinOptions *options, ZQRoomPreInfo *preInfo) = 0; // 3
    virtual int leaveChannel() = 0;                                                         // 4
    virtual int endChannel() = 0;                                                           // 5
    virtual int startAudio() = 0;                                                           // 6
    virtual int stopAudio() = 0;                                                            // 7
    // The number in a placeholder's name is its position: unsupported8 follows stopAudio at 7, and
    // startVideo takes up again at 12.
    virtual int unsupported8() = 0;
    virtual int unsupported9() = 0;
    virtual int unsupported10(int32_t) = 0;
    virtual int unsupported11() = 0;
    virtual int startVideo() = 0; // 12
    virtual int stopVideo() = 0;  // 13
    virtual int putMediaData(const uint8_t *data, int32_t length,
                             const ZQMediaFormat *format) = 0; // 14
    virtual int unsupported15(int32_t, int32_t) = 0;
    virtual int unsupported16(int32_t, int32_t) = 0;
    virtual int muteAudio() = 0;                             // 17
    virtual int unmuteAudio() = 0;                           // 18
    virtual int muteDefaultVideo() = 0;                      // 19
    virtual int unmuteDefaultVideo() = 0;                    // 20
    virtual int startScreen(const ZQScreenParam *param) = 0; // 21
    virtual int unsupported22() = 0;
    virtual int unsupported23(int32_t) = 0;
    virtual int stopScreen() = 0;                           // 24
    virtual int muteScreen() = 0;                           // 25
    virtual int unmuteScreen() = 0;                         // 26
    virtual int subscribeScreen(ZQScreenSubscribe key) = 0; // 27
    virtual int unsubscribeScreen(uint64_t userId) = 0;     // 28
    virtual int unsupported29(int32_t, int32_t) = 0;
    virtual int unsupported30(int32_t) = 0;
    virtual int unsupported31(int32_t) = 0;
    virtual void *nullManager() = 0;                                       // 32
    // Null until the engine is initialized and its status is above 0, so a caller tests the
    // pointer before using it.
    virtual ZQVideoStreamMgr *getVideoStreamManager() = 0;                 // 33
    virtual ZQRoomControlMgr *getRoomControlMgr() = 0;                     // 34
    virtual ZQAudioDeviceMgr *getAudioDeviceMgr() = 0;                     // 35
    virtual ZQVideoCustomDeviceMgr *getCustomVideoDeviceMgr() = 0;         // 36
    virtual int setMediaStatsObserver(ZQMediaStatsObserver *observer) = 0; // 37
    virtual int unsupported38(int32_t, int32_t) = 0;
    virtual int unsupported39(int32_t, int32_t, int32_t) = 0;
    virtual int returnsZero() = 0; // 40
    virtual int unsupported41(int32_t, int32_t, int32_t) = 0;
    virtual int unsupported42(int32_t) = 0;
    virtual int setLoudspeakerStatus(bool on) = 0; // 43
    virtual int returnsMinusOne(int32_t) = 0;      // 44
    virtual int startMediaStats() = 0;             // 45
    virtual int stopMediaStats() = 0;              // 46
    // Releases everything and deletes the engine itself.
    virtual void destroy() = 0;                                     // 47
    // True while the engine is in the reconnecting state; GotoReConnect is refused with -4 when
    // this is false.
    virtual bool isDisconnectLeave() = 0;                           // 48
    virtual void setReConnectInfo(const ZQReConnectInfo *info) = 0; // 49
    virtual int getReConnectCountNum() = 0;                         // 50
    virtual int getReConnectCurrentNum() = 0;                       // 51
    virtual int GotoReConnect() = 0;                                // 52
    virtual bool isLocalSharing() = 0;                              // 53
    virtual std::string configString() = 0;                         // 54
    virtual void setExternalHandle(ZQLiveCallback *callback) = 0;   // 55
    // Returned by value, so the caller's list does not change when the engine's own list does.
    virtual std::list<ZQMediaPInfo> sourceList() = 0;               // 56
    // The parameter is really a pointer to the first string: the compiler does not check the 4,
    // and the caller must supply room for four strings.
    virtual void conferenceStrings(std::string out[4]) = 0;         // 57
    virtual int mutePlayOut() = 0;                                  // 58
    virtual int unmutePlayOut() = 0;                                // 59
    virtual bool getChannelIng() = 0;                               // 60

protected:
    // Protected, so a caller cannot delete the engine through this interface and has to use
    // destroy, which ends the threads first.
    virtual ~ZQEngine() = default; // 61
};

} // namespace VimoroRtc

// C linkage keeps the exported name unmangled, so it can be looked up by name in the shared
// library. The result is null when there is no memory for the engine object.
extern "C" FEROLIN_EXPORT VimoroRtc::ZQEngine *createZQEngine();
