#pragma once

// The records only the room-control callback passes: group-room moves, the
// cascade-join answer, the roll-call status, polling tables, layout
// templates, same-account changes, translation, audio requests and the room
// after a reconnection.

#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQJoinOptions.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>

namespace VimoroRtc {

// One member's move into or out of a group meeting room.
struct TermGroupInfo
{
    int32_t gmrid = 0;
    int32_t gmrtype = 0;
    std::string gmrname;
    uint32_t suid = 0;
    std::string userDomain;
    std::string tername;
    int32_t producttype = 0;
};

// The cascade-join answer.
struct RspJoinCasContent
{
    int32_t sTermId = 0;
    std::string netmp_ip;
    int32_t audio_rtp = 0, audio_rtcp = 0;
    int32_t video_rtp = 0, video_rtcp = 0;
    int32_t video2_rtp = 0, video2_rtcp = 0;
    int32_t video3_rtp = 0, video3_rtcp = 0;
    int32_t data_rtp = 0, data_rtcp = 0;
    int32_t mpChannel = 0;
    std::string key;
    // The cascade session and what the join answer tells about it.
    uint64_t casid = 0;
    std::string castoken;
    std::list<ZQMediaPInfo> mps;
    std::string confId, thirdConfId, confName;
    bool askForPresidiumStatus = false;
    int32_t duovideoterid = 0;
    std::string duovideoname;
    int32_t avtype = 0;
    int32_t sharedaudio = 0;
    bool isPauseSendDualVideo = false;
    int32_t rttpermission = 1;
};

// The called terminals of one kind of result (1 passed, 2 not passed).
struct ZQRollCallResultGroup
{
    int32_t type = 0;
    std::list<ZQRollCallTerInfo> terms;
};

// The conference's roll calls, as the MC answers for them: every roll-call
// list, the terminal called now and the results by kind.
struct ZQConfRollCallStatus
{
    bool isrollcall = false;
    std::list<ZQRollCallInfo> rollcalls;
    ZQRollCallTerInfo currcterinfo; // suid 0: nobody called yet
    std::list<ZQRollCallResultGroup> results;
    bool isbroadcast = false;
    int32_t maintermid = 0;
};

// One table of the automatic video polling, as the MC gives it.
struct ZQAutoPollInfoTable
{
    int32_t tableid = 0;
    int32_t optype = 0; // the change: 2 removes the table
    int32_t value = 0;
    std::string name;
    std::list<int32_t> terms;
};

struct ZQTemplateLayout
{
    uint64_t templateid = 0;
    int32_t layoutmode = 0;
    std::string templatename;
    std::list<ZQPaneInfo> panes;
};

struct SameTermChangeInfo
{
    int32_t fromtype = 0;
    int32_t termtype = 0;
    int32_t std_termtype = 0;
    int32_t producttype = 0;
};

struct SameTermChangeVideoDeviceInfo
{
    std::list<ZQSourceInfo> oldSources;
    std::list<ZQSourceInfo> newSources;
    std::list<CameraPresetInfo> oldPresets;
    std::list<CameraPresetInfo> newPresets;
};

struct ZQTransPowerInfo
{
    uint64_t roomId = 0;
    int32_t termid = 0;
    int32_t permission = 0;
};

enum ZQEngineTranEnableType : int32_t {
    kZQTranDisabled = 0,
    kZQTranEnabled = 1,
};

struct AudioQualityObserver
{
    int32_t quality_level = 0;
};

// The room after a reconnection; ids converted as every id of the callback.
struct ZQReConnectRoomInfo
{
    int32_t ownId = 0;
    int32_t chairId = 0;
    int32_t shareId = 0; // 0 when nobody shares
    GroupMeetingRoomInfo room;
    ConfStatus status;
    RspJoinCasContent cas; // a cascade re-join; its thirdConfId stays empty
};

struct ZQParticipantOrder
{
    std::list<std::pair<uint32_t, uint32_t>> orders; // suid, orderno
};

// What the media SDK asks for the shared media's sound: its format
// (sample rate, channels, bytes a sample, samples a frame, and a fifth value
// it passes on), which the application may change, and the SDK's buffer to
// fill with one frame. The buffer travels beside the five values: on a
// 64-bit machine its address does not fit in the fifth, where a 32-bit one
// carried it.
struct ZQAudioDataRequest
{
    int32_t values[5] = {0, 0, 0, 0, 0};
    char *samples = nullptr;
};

struct ZQMediaPlugInfo
{
    int32_t values[6] = {0, 0, 0, 0, 0, 0};
};

// Arguments of the room-control operations of the second half of the
// interface. A leading or trailing value is carried along unchanged.

struct ZQConferenceCtrlLockVideo
{
    int32_t stermid = 0;
    std::list<int32_t> srcids;
    int32_t value = 1;
};

struct ZQConferenceCtrlAddSubtitle
{
    uint32_t sponsortype = 1;
    std::string subtitlemsg;
    SubtitleInfo subtitle;
};

struct ZQConferenceCtrlDisplayTername
{
    uint32_t sponsortype = 1;
    SubtitleInfo style;
};

struct ZQConferenceCtrlSetRollCallState
{
    int32_t value = 0;
    bool isrollcall = false;
    bool isbroadcast = false;
};

struct ZQConferenceCtrlRollCallTer
{
    int32_t value = 0;
    ZQRollCallTerInfo currcterinfo;
};

struct ZQConferenceCtrlRollCallTerResult
{
    int32_t value = 0;
    ZQRollCallTerInfo currcterinfo;
    bool ispass = false;
};

struct ZQConferenceCtrlRollCallBroadcast
{
    int32_t value = 0;
    bool isbroadcast = false;
};

struct ZQConferenceCtrlRollCallList
{
    int32_t value = 0;
    int32_t optype = 0;
    ZQRollCallInfo rollcall;
};

// The application's CPU and network notification; each part only when its
// flag is set.
struct ZQUsrCpuParam
{
    int32_t usage = 0;
    int32_t flag = 0;
};

struct ZQUsrNetworkParam
{
    int32_t network_type = 0;
    int32_t network_operator = 0;
    int32_t platform_type = 0;
};

struct ZQUsrNotifyParam
{
    bool cpuSet = false;
    ZQUsrCpuParam cpu;
    bool networkSet = false;
    ZQUsrNetworkParam network;
};

// The default camera the join request names.
struct ZQDefaultVideoDev
{
    bool bHave = false;
    std::string strName;
};

} // namespace VimoroRtc
