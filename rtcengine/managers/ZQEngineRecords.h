#pragma once

// The engine's public value records beside the terminal and room records of
// ZQEngineTypes.h: group rooms, conference status, roll calls, stream
// requests, layouts, live, subtitles, labels, messages and the arguments of
// the room-control operations. Field order and types are part of the
// interface the business library compiles against; only plain values, texts
// and lists, so copies are deep.

#include "rtcengine/managers/ZQEngineTypes.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// A member of a group meeting room.
struct TermOnlyInfo
{
    uint32_t userid = 0;
    std::string tername;
    std::string userdomain;
    int32_t producttype = 0;
};

// One group meeting room with its members.
struct OnceGroupTermsInfo
{
    GroupMeetingRoomInfo room_info;
    std::list<TermOnlyInfo> terms;
};

// Members moved from one room to another.
struct GroupMeetingRoomMoveInfo
{
    GroupMeetingRoomInfo source;
    GroupMeetingRoomInfo target;
    std::list<TermOnlyInfo> terms;
};

struct RecInfo
{
    int32_t recstate = 0;
    std::string failreason;
};

struct WhiteListInfo
{
    int32_t whitelisttype = 0;
    std::list<uint32_t> terlists;
};

// Live-broadcast settings; copied whole, never read by the engine.
struct LiveSetting
{
    std::string chairman;
    std::string subject;
    std::string digest;
    int32_t ispublic = 1;
    std::string livepwd;
    int32_t isuserec = 0;
};

struct LiveInfo
{
    int32_t livestate = 0;
    std::string liveplayurl;
    LiveSetting setting;
};

// Style of subtitles and displayed terminal names.
struct SubtitleInfo
{
    uint32_t displaytime = 0;
    int32_t msgpos = 0;
    std::string msgcolor;
    int32_t msgfontsize = 0;
    bool enablemsgbg = false;
    std::string msgbgcolor;
    bool enablemsgroll = false;
    int32_t rollspeed = 0;
};

// The conference status as the call server reports it.
struct ConfStatus
{
    std::string confname;
    int32_t confmode = 0;
    std::list<uint32_t> participants;
    uint32_t chairmansuid = 0;
    std::list<uint32_t> assistchairmans;
    int32_t duovideoterid = 0;
    ZQConfigureDualVideo shareProperties;
    int32_t stdterseeingstyle = 0;
    bool isduovideostart = false;
    bool isconflocked = false;
    bool isforcemute = false;
    bool isdisplaytername = false;
    bool issubtitlestart = false;
    std::string subtitlemsg;
    SubtitleInfo subtitle;
    bool hasRecInfo = false;
    RecInfo recinfo;
    bool hasLiveInfo = false;
    LiveInfo liveinfo;
    std::list<WhiteListInfo> whitelists;
    int32_t callwaiting = 0;
    int32_t filternovideo = 0;
    int32_t placeholder = 0;
    int32_t value = 0;
    std::list<uint32_t> cohosts;
    uint32_t duovideosuid = 0;
    int32_t avtoterid = 0;
};

struct ZQRollCallTable
{
    uint64_t rcid = 0;
    std::string rcname;
};

// One called terminal of a roll call.
struct ZQRollCallTerInfo : ZQRollCallTable
{
    TermInfo terinfo;
    std::string text1;
    std::string text2;
};

// A roll call with the terminals it calls.
struct ZQRollCallInfo : ZQRollCallTable
{
    std::list<ZQRollCallTerInfo> rcterlist;
};

// One network screen a stream is forwarded to: its address, the port and
// the stream class it receives there.
struct NetWorkScreenIp
{
    std::string ip;
    int32_t port = 0;
    int32_t ipVideoType = 9;
};

// The forwarding of one terminal source to the network screens (extenders)
// of a 4K setup; a screen without addresses stops the forwarding.
struct NetWorkScreen
{
    int32_t termId = 0;
    int32_t videoId = 0;
    std::list<NetWorkScreenIp> ips;
};

// One request for a remote video stream.
struct RequestVideoParam
{
    int32_t terId = 0;
    int32_t srcid = 0;
    void *wnd = nullptr;
    void *low_wnd = nullptr;
    int32_t video_type = 1;
    void *encodedSink = nullptr;
    int32_t value = 11;
    int32_t delayflag = 0;
    int32_t replaceterid = 0;
    int32_t expectfps = 3;
    int32_t expectCodecType = 1;
    // Where the requested stream is forwarded, filled by the selection's
    // forwarding in 4K setups; handed on with the request.
    NetWorkScreen netScreen;
};

struct ZQMediaPScreenInfo
{
    int32_t screenid = 0;
    int32_t screentype = 0;
};

// A media processor channel with its screens.
struct ZQMediaPInfo
{
    int32_t channelid = 0;
    std::list<ZQMediaPScreenInfo> screens;
};

// One pane of a screen layout.
struct ZQPaneInfo
{
    int32_t paneindex = 0;
    int32_t contenttype = 0;
    int32_t optype = 0;
    int32_t polltime = 0;
    int32_t terid = 0;
    int32_t vsrcid = 0;
    std::string tername;
    std::list<int32_t> autopulltableIds;
    uint32_t tersuid = 0;
};

struct ZQLayoutInfo
{
    int32_t layouttype = 0;
    int32_t layoutmode = 0;
    std::list<ZQPaneInfo> panes;
    std::list<int32_t> terms;
    int32_t chairfollow = 0;
    ZQMediaPInfo mpinfo;
};

// One annotation label on a shared screen.
struct ZQScreenLableAttr
{
    int32_t labelterid = 0;
    int32_t operatetype = 0;
    int32_t lableid = 0;
    int32_t labletype = 0;
    int32_t lablesize = 0;
    int32_t lablecolor = 0;
    int32_t linetype = 0;
    double leftuppoints_x = 0;
    double leftuppoints_y = 0;
    double rightdownpoints_x = 0;
    double rightdownpoints_y = 0;
    int32_t resolution_x = 0;
    int32_t resolution_y = 0;
};

// A message for other terminals.
struct ZQTermMessage
{
    int32_t msgid = 0;
    std::string msgdata;
};

// Arguments of the room-control operations. A second or leading value is
// handed on unchanged by the operation that takes the record.

struct ZQConferenceCtrlMasterTransfer
{
    int32_t newchairtermid = 0;
    int32_t value = 1;
};

struct ZQConferenceCtrlRspWhoHandUp
{
    int32_t value = 0;
    int32_t termid = 0;
    bool ispermission = false;
};

struct ZQConferenceCtrlForceMuteAudio
{
    int32_t sponsortype = 1;
    int32_t isforcemute = 0;
};

struct ZQConferenceCtrlMuteAudioAllTerm
{
    int32_t is_mute = 0;
    int32_t value = 1;
};

struct ZQConferenceCtrlLockConf
{
    bool is_lock = false;
    int32_t value = 1;
};

struct ZQConferenceCtrlChangeConfMode
{
    int32_t newconfmode = 0;
    int32_t value = 0;
};

struct ZQConferenceCtrlReqLayoutInfo
{
    int32_t layouttype = 0;
    int32_t sponsortype = 0;
};

struct ZQConferenceCtrlSetScreenLayout
{
    ZQLayoutInfo layout;
    int32_t value = 1;
    int32_t steplength = 0;
};

struct ZQConferenceCtrlFilterNoVideo
{
    int32_t value = 1;
    int32_t filternovideo = 0;
};

struct ZQConferenceCtrlMeetingRecord
{
    int32_t value = 1;
    int32_t mpmode = 0; // 0 a terminal target, any other value the media processor
    int32_t stermid = 0;
    ZQMediaPInfo mpinfo;
};

struct ZQConferenceCtrlStopMeetingLive : ZQConferenceCtrlMeetingRecord
{
};

struct ZQConferenceCtrlStartMeetingLive : ZQConferenceCtrlMeetingRecord
{
    LiveSetting setting;
    std::string pullAddrPrefix;
    std::string playAddrPrefix;
    int32_t livesvrtype = 0;
};

struct ZQConferenceCtrlChangeLiveSetting
{
    int32_t value = 0;
    LiveSetting setting;
};

struct ZQConferenceCtrlCallWaitingState
{
    int32_t termid = 0;
    bool biscallwaiting = false;
    bool ballallow = false;
};

struct ZQGroupIdentity
{
    int32_t groupId = 0;
    int32_t groupType = 0;
};

struct ZQConferenceCtrlGroupMeetingRoomList
{
    int32_t value = 0;
    std::list<ZQGroupIdentity> groups;
};

struct ZQConferenceCtrlGroupMeetingRoomMove
{
    int32_t value = 0;
    std::list<GroupMeetingRoomMoveInfo> moves;
};

struct ZQConferenceCtrlExitGroupMeetingRoom
{
    int32_t value = 0;
    int32_t unused = 0;
    OnceGroupTermsInfo room;
};

struct ZQConferenceCtrlSelfExitGroupMeetingRoom
{
    static constexpr int kReasonSize = 256;

    int32_t value = 0;
    int32_t unused = 0;
    uint32_t userid = 0;
    std::string tername;
    std::string userdomain;
    int32_t groupId = 0;
    int32_t groupType = 0;
    std::string text;
    char reason[kReasonSize] = {};
};

struct ZQConferenceCtrlDelParticipants
{
    int32_t value = 1;
    std::list<int32_t> termids;
    int32_t joincasconf = 0;
};

} // namespace VimoroRtc
