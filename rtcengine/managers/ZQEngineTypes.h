#pragma once

// The plain value records the engine exchanges with its users and keeps in
// its own state, and the configuration records of initialize.

#include "platform/corelib/RMutex.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <thread>
#include <utility>

namespace VimoroRtc {

class RudvaneCallback;
class ZQRenderSink;

struct ZQSourceInfo
{
    int32_t srcid = 0;
    std::string name;
    int32_t priority = 0;
    bool isOnLive = false;
};

struct TermDeviceInfo
{
    int32_t kind = 1; // 0 audio, any other value a video device
    std::list<ZQSourceInfo> sources;
};

struct CameraPresetInfo
{
    int32_t presetid = 0;
    int32_t relatedvsrcid = 0;
    std::string presetname;
};
typedef CameraPresetInfo ZQPresetInfo;

// One remote stream subscription of a terminal. The flag and the sink are
// read for every decoded frame on the media SDK's threads while the worker
// changes them. A frame being handed to the sink counts in inFlight, so an
// unsubscribe can wait until no frame is on its way to a sink the
// application may delete next.
struct TermSourceSlot
{
    std::atomic<ZQRenderSink *> sink{nullptr};
    std::atomic<bool> subscribed{false};
    std::atomic<int> inFlight{0};
    int32_t value = 0;

    TermSourceSlot() = default;
    TermSourceSlot(const TermSourceSlot &) = delete;
    TermSourceSlot &operator=(const TermSourceSlot &) = delete;
    // Clears the flag first, waits for the frames already past it, then
    // forgets the sink.
    void clear()
    {
        subscribed = false;
        while (inFlight.load() != 0)
            std::this_thread::yield();
        sink = nullptr;
        value = 0;
    }
};

// One terminal of the conference. Copies never carry the subscription slots
// or the sharing flag: a copy starts with them cleared and an assignment
// keeps the target's, so a subscription stays with its table entry.
struct TermInfo
{
    static constexpr int kSourceSlots = 32;

    int32_t termid = 0;
    std::string term_name;
    bool ismuted = false;
    std::list<TermDeviceInfo> devices;
    std::list<CameraPresetInfo> presets;
    bool ishandup = false;
    uint32_t suid = 0;
    bool isonline = false;
    int32_t specialtype = 0;
    int32_t producttype = 0;
    std::string ip;
    std::string text2;
    int32_t protocoltype = 0;
    int32_t bandwidth = 0;
    int32_t usertype = 1;
    int32_t fromtype = 0;
    int32_t termtype = 0;
    int32_t std_termtype = 0;
    int32_t devicetype = 0;
    std::string spare;
    TermSourceSlot sources[kSourceSlots];
    TermSourceSlot screen;
    // suid as the media threads read it (every frame of a subscribed stream,
    // active speakers) while the worker rewrites the entry; every copy sets
    // it with suid, and a worker that writes suid alone writes it too. The
    // readers want only the value, ordered with nothing else: it is stored
    // with release order (a plain store on x86), not the default sequential
    // order's locked exchange on every write.
    std::atomic<uint32_t> frameSuid{0};
    bool sharing = false;
    uint32_t orderno = 0;
    bool isCoHost = false;

    TermInfo() = default;
    TermInfo(const TermInfo &o) { copyValues(o); }
    TermInfo &operator=(const TermInfo &o)
    {
        if (this != &o)
            copyValues(o);
        return *this;
    }
    // Every field back to its default, all slots cleared.
    void clearAll()
    {
        copyValues(TermInfo());
        for (auto &s : sources)
            s.clear();
        screen.clear();
        sharing = false;
    }

private:
    void copyValues(const TermInfo &o)
    {
        termid = o.termid;
        term_name = o.term_name;
        ismuted = o.ismuted;
        devices = o.devices;
        presets = o.presets;
        ishandup = o.ishandup;
        suid = o.suid;
        frameSuid.store(o.suid, std::memory_order_release);
        isonline = o.isonline;
        specialtype = o.specialtype;
        producttype = o.producttype;
        ip = o.ip;
        text2 = o.text2;
        protocoltype = o.protocoltype;
        bandwidth = o.bandwidth;
        usertype = o.usertype;
        fromtype = o.fromtype;
        termtype = o.termtype;
        std_termtype = o.std_termtype;
        devicetype = o.devicetype;
        spare = o.spare;
        orderno = o.orderno;
        isCoHost = o.isCoHost;
    }
};

// A conference room: the main room (filled from the join reply) or a group
// meeting room.
struct GroupMeetingRoomInfo
{
    std::string roomText;
    uint64_t confId = 0;
    int32_t groupId = 0;
    int32_t groupType = 0;
    std::string groupName;
    std::string text6, text7, text8;
    std::string thirdConfId;
    std::string confIdText;
    std::string text11;
    std::string confName;
    std::string startTime;
    std::string endTime;
    int32_t confKind = 0;
    bool audioEnable = false;
    bool videoEnable = false;
    bool micAutoEnable = false;
    bool camaraAutoEnable = false;
    std::string playAddrPrefix;
    std::string pullAddrPrefix;
    int32_t userId = 0;
    int32_t ownUserId = 0;
    bool encrypted = false;
    bool isAudient = false;
    bool askForPresidium = false;
    bool confCategory = false;
    // The join reply as received, with every credential masked: it is handed
    // up to the application and may be shown or logged there.
    std::string rawReply;
};

struct ZQConfigureDualVideo
{
    uint32_t avtype = 0;
    uint32_t sharedaudio = 0;
    bool isPauseSendDualVideo = false;
    bool isAllowMark = false;
    int32_t allow_share_actor = 2;
    int32_t shareLimitTimes = 0;
    bool isWaterMark = false;
};

struct ZQConferenceAbnormal
{
    uint32_t errorcode = 11000;
    std::string reason;
    std::string reason2;
};

// The screen-sharing parameters of startScreen (the SDK's record). The
// engine reads shareAudio only: its lowest byte not 0 shares the computer's
// audio with the screen.
struct ZQScreenParam
{
    int32_t value = 10;
    int32_t frameRate = 5;
    int32_t shareAudio = 0;
};

// Which member's screen share subscribeScreen opens, and where its frames go
// (borrowed; may be null).
struct ZQScreenSubscribe
{
    uint64_t userId = 0;
    ZQRenderSink *receiver = nullptr;
    int32_t streamType = 0;
};

// The record the engine's second slot takes and ignores.
struct ZQReservedStrings
{
    std::string first;
    std::string second;
};

// The configuration handed to initialize; texts are borrowed for the call.
struct ZentrolConfig
{
    RudvaneCallback *eventCallback = nullptr;
    const char *appId = nullptr;
    const char *rtcServer = nullptr;
    int32_t reserved1 = 1;
    int32_t hardwareCodec = 0;
    int32_t reserved2 = 0;
    const char *logPath = nullptr;
    const char *confPath = nullptr;
    int32_t reserved3 = 1;
};

struct ZentrolInitOptions
{
    bool bUseInsideCaputer = false;
    bool bUseInsideCreateSrcid = true;
    int32_t platform_type = 0;
};

// Built-in defaults of the join request's service credentials; each is a
// setting ([restful] in zqengine.ini) whose default is this text.
constexpr const char kDefaultRestAppId[] = "5f0e1c39a8d27b64e0c93f1a5d7b2e86";
constexpr const char kDefaultRestSecretKey[] = "907318";
constexpr const char kDefaultRestServiceId[] = "907318";

// The engine's configuration and own-terminal record, owned by the engine.
struct ZQEngineContext
{
    std::string logPath;
    std::string confPath;

    int32_t captureWidth = 1280, captureHeight = 720, captureRate = 30;
    int32_t encodeWidth = 1280, encodeHeight = 720, encodeRate = 24;
    int32_t startBitrate = 1500, minBitrate = 50, maxBitrate = 3500;
    int32_t videoValue = 2;

    int32_t en_log = 0;
    int32_t enable_log_for_voice = 0;
    // Render logging may be switched on by a control message while media
    // threads read it.
    std::atomic<int32_t> enable_log_for_render{0};
    std::atomic<int32_t> enable_log_max_render{0};
    // Control messages ("fromsdklog") are obeyed only when this is set
    // ([debug] remote_control=1) and only from the MC itself.
    bool remote_control = false;
    bool fake_engine = false;
    bool fake_encode = false;
    int32_t mediaSwitch = 1;
    int32_t shareSwitch1 = 0;
    int32_t shareSwitch2 = 0;

    bool audioSwitch1 = false;
    bool audioSwitch2 = false;
    int32_t audioSampleRate = 48000;

    std::string rtcServer;
    std::string token;
    bool languageEnglish = false;

    // Service credentials of the join request and the extra trust anchors of
    // its TLS connection.
    std::string restAppId = kDefaultRestAppId;
    std::string restSecretKey = kDefaultRestSecretKey;
    std::string restServiceId = kDefaultRestServiceId;
    std::string restCaFile;

    std::list<std::string> relaymc_info_v3;
    std::string mcText;
    std::list<std::string> relaymc_info_v2;
    uint64_t mcAddr = 0;
    std::string mcIPv6;
    int32_t mcValue = 0;

    int32_t termUId = 0;
    int32_t producttype = 0x10000;
    int32_t userCorpId = 0;
    // The own display name: a rename during a meeting is applied on the
    // worker (which also reads it for the join requests) while the
    // application may read it on a thread of its own.
    std::string TermUName() const
    {
        Zq::RMutexLocker guard(termUNameLock);
        return termUName;
    }
    void SetTermUName(std::string name)
    {
        Zq::RMutexLocker guard(termUNameLock);
        termUName = std::move(name);
    }
    mutable Zq::RMutex termUNameLock;
    std::string termUName ZQ_GUARDED_BY(termUNameLock);
    int32_t mediaGroupId = 0;
    int32_t specialtype = 0;
    std::string userText, user_version, user_appendinfo;
    int32_t usertype = 1;

    uint64_t confId = 0;
    std::string confPwd;
    std::list<std::string> relatedCompanys;

    std::string stun_server_addrs;
    std::string relayserveraddrs_with_public_addr;
    std::string OCI;

    int32_t termtype = 274;
    // The terminal's origin, as the cascade join gave it; both join
    // requests carry it to the MC.
    int32_t fromtype = 0;
    int32_t termValue = 0;
    int32_t userType2 = 0;
    std::list<std::string> casList;
    bool sdkUseIPv6 = false;
    int32_t tailValue = 0;
};

} // namespace VimoroRtc
