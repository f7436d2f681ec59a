/*
 * Defines the contract between the conference engine and a call-server client, as plain records, a
 * sink of overridable events and an abstract set of commands. A caller creates a client with its
 * sink, starts the stack, joins, and takes from the join answer the terminal id that it passes as
 * termid in later commands. What a command returns is separate from its answer, which comes later
 * through the sink. The events have default bodies, so a new one leaves existing sinks compiling,
 * while a new pure virtual command makes a client class abstract until it is implemented there. An
 * event's first terminal id is often the receiver, with the terminal it is about in a later
 * argument.
 */
#pragma once

// The call-server client: the records it exchanges, the event sink through
// which the conference's MC answers, and the client through which every
// command goes. Commands return at once; answers arrive later, on the
// client's own event thread, as the sink callback of the matching name.
// Records and texts handed to a callback live only for that call.

#include "fostrel_export.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace IFOSTREL {

// ---- records -------------------------------------------------------------

struct ReasonInfo
{
    // Shared by failure answers and by indications such as a terminal leaving or a recording
    // state, so its presence alone does not mean that something failed. Where a callback has isok,
    // decide by that flag.
    int32_t errorcode = 0;
    std::string reason;
    std::string reason2;
};

// The same shape serves a mapped address and a STUN server, and kind tells which. A record left at
// its defaults counts as a mapped address with an empty addr and port 0.
struct AddressInfo
{
    int32_t kind = 0; // 0 mapped address, 4 STUN server
    int32_t flag = 0;
    std::string addr;
    int32_t port = 0;
};

struct SourceRecord
{
    // Identifies a source within its terminal. Camera commands and events pass lists of these ids
    // next to a terminal id, so a source is named by the pair of terminal and srcid.
    int32_t srcid = 0;
    std::string name;
    int32_t priority = 0;
    bool isOnLive = false;
};

struct DeviceRecord
{
    // A record left at its defaults is a video device without sources. An audio device has to set
    // 0 explicitly.
    int32_t type = 1; // 0 audio, otherwise video
    std::vector<SourceRecord> sources;
};

struct PresetRecord
{
    int32_t presetid = 0;
    int32_t relatedvsrcid = 0;
    std::string presetname;
};

struct ExtraRecord
{
    int32_t a = 0;
    int32_t b = 0;
    std::string text;
};

struct initstack_context
{
    // The user id is a number here and in joincas_context, but text in joinconf_context, so code
    // that fills all three has to convert it.
    uint32_t uid = 0;
    std::vector<std::string> relayMcInfos; // the MC list of API version 3
    std::vector<std::string> relatedCompanys;
    uint64_t mcip_port = 0;
    std::string mcIPv6;
    std::string logPath;
    std::string extra;
    bool useIPv6 = false;
    bool logSwitch = false;
};

struct joinconf_context
{
    std::string pwd;
    std::string termUName;
    // The number 1001 is passed as "1001". This is the user, not the terminal: the terminal id is
    // assigned by the join answer and does not exist yet.
    std::string termUID; // decimal text of the user id
    std::string OCI;
    std::string user_version;
    int32_t userCorpId = 0;
    int32_t producttype = 0;
    bool isRecMuted = false;
    // One entry per device, each with its own sources, so a terminal with one microphone and two
    // cameras can list the cameras as two sources of one video device.
    std::vector<DeviceRecord> srcinfos;
    std::vector<ExtraRecord> extras;
    int32_t termtype = 0;
    int32_t fromtype = 0;
    int32_t usertype = 1;
    int32_t mediagroupid = 0;
    int32_t specialtype = 0;
    std::vector<AddressInfo> mappedAddrs;
    // AddressInfo starts with kind 0, a mapped address, so filling this in as a STUN server
    // includes setting kind to 4.
    AddressInfo stun;
    std::string user_appendinfo;
    std::string terminalmd5;
};

struct joincas_context
{
    uint32_t uid = 0;
    std::string termUName;
    // JoinCasRsp has a token of the same name, and both are plain text copied with the record.
    // Treat the value as a credential and keep it out of logs.
    std::string castoken;
    int32_t producttype = 0;
    int32_t termtype = 0;
    int32_t fromtype = 0;
    std::vector<DeviceRecord> srcinfos;
};

// A terminal of the conference as the MC describes it.
struct TermRecord
{
    // Addresses the terminal in commands and events. Parts of the interface name people by suid
    // instead, such as the participants and cohosts of ConfStatusRecord, so this record is what
    // connects the two ids. Comparing a termid with a suid compiles but means nothing.
    int32_t termid = 0;
    std::string termname;
    bool ismuted = false;
    std::vector<DeviceRecord> devices;
    std::vector<PresetRecord> presets;
    // OnIndTerPutAllHandDown lowers every hand with one event and no list, so a sink that keeps
    // these records has to clear the flag on all of them.
    bool ishandup = false;
    uint32_t suid = 0;
    // True by default, so code that builds a record for a terminal that is not connected has to
    // clear it.
    bool isonline = true;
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
    uint32_t orderno = 0;
    // Gives rights beyond an ordinary terminal: the loopback client takes a caption from a
    // simulated terminal only when this is set or when the terminal is the chair.
    bool isCoHost = false;
};

// The address and ports in the same order as the separate arguments of OnCmdReOpenMediaPort. They
// are ten integers of one type, so a swapped pair compiles without a complaint: copy them by name.
struct MediaPortInfo
{
    std::string netmp_ip;
    int32_t a_rtp = 0, a_rtcp = 0, v_rtp = 0, v_rtcp = 0, v2_rtp = 0, v2_rtcp = 0, v3_rtp = 0,
            v3_rtcp = 0, d_rtp = 0, d_rtcp = 0;
};

// A group is told by confid, groupId and groupType together, since waiting rooms of different
// conferences share the same groupId and groupType. The name is for display.
struct GroupRoomRecord
{
    uint64_t confid = 0;
    int32_t groupId = 0;
    int32_t groupType = 0;
    std::string groupName;
};

// A conference's waiting room as the MC names it: group 1 of type 1.
constexpr int32_t kWaitingRoomGroupId = 1;
// Builds the complete record, so a sender and a receiver that compare rooms agree on it. For
// conference 77 it gives confid 77, groupId 1 and groupType 1. It is inline because the header is
// included by several sources, which would otherwise each define it.
inline GroupRoomRecord waitingRoomOf(uint64_t confid)
{
    GroupRoomRecord room;
    room.confid = confid;
    room.groupId = kWaitingRoomGroupId;
    room.groupType = 1;
    // Not ASCII: the bytes stored depend on the encoding the compiler assumes for this file. Tell
    // a waiting room by its group id and type, not by this text.
    room.groupName = "等候区";
    return room;
}

// Success form of the conference join answer. sTermId 0 means the terminal
// waits in the conference's waiting room.
struct JoinConfRsp
{
    uint64_t confid = 0;
    // Later commands pass this value as their termid. Because it starts at 0, a record that is not
    // filled in further reads as a wait, so admitting terminal 5 means setting 5 here.
    int32_t sTermId = 0;
    // Stays 1 for a held join as well, so this value alone does not say that the terminal is in
    // the conference.
    int32_t success = 1;
    std::vector<std::vector<int32_t>> lists;
    int32_t encryptType = 0;
    std::string key;
    MediaPortInfo ports;
    // Starts with groupId 0, which differs from kWaitingRoomGroupId, so an ordinary entry does not
    // look like a wait unless someone fills this in.
    GroupRoomRecord gmr;
    std::string relayAddr;
    int32_t relayPort = 0;
    bool isassistclosedbyhostorccs = false;
    int32_t callwaitingA = 0;
    int32_t callwaitingB = 0;
};

// The MC's answer to a join that is held in the waiting room: no terminal
// yet, and the waiting room as the group the entrant is in (the engine tells
// a wait from an entry by that group).
inline JoinConfRsp waitingJoinAnswer(uint64_t confid)
{
    // For conference 77 the result has confid 77, sTermId 0, success 1 and the group {77, 1, 1}.
    // Key, ports and relay keep their empty defaults, so media cannot be set up from this answer.
    JoinConfRsp rsp;
    rsp.confid = confid;
    // Same as the default, but written out because the value carries the meaning of the answer: it
    // has to hold even if the default changes.
    rsp.sTermId = 0;
    rsp.success = 1;
    // The conference id is now in the answer and again inside the group. Both come from the same
    // argument, and code that edits one has to edit the other.
    rsp.gmr = waitingRoomOf(confid);
    return rsp;
}

struct MPScreenRecord
{
    int32_t screenid = 0;
    int32_t screentype = 0;
};

// One channel and the screens on it. The MC can change these step by step, one channel or one
// screen per event, or send the whole set at once as a list of these records.
struct MPRecord
{
    int32_t channelid = 0;
    std::vector<MPScreenRecord> screens;
};

struct SharePropertyRecord
{
    int32_t avtype = 0;
    int32_t sharedaudio = 0;
    // In a share-status indication: whether the pause and the annotation
    // permission below are present.
    bool pauseChanged = false;
    // Read each flag before its value. allowMarkChanged true with isAllowMark false takes the
    // permission away, while both false says nothing about it, and the state a sink already holds
    // stays.
    bool allowMarkChanged = false;
    bool isPauseSendDualVideo = false;
    bool isAllowMark = false;
    // This member and those after it have no changed flag, so from the record alone a default
    // cannot be told from a value that was really sent.
    int32_t allow_share_actor = 2;
    int32_t shareLimitTimes = 0;
    bool isWaterMark = false;
};

struct JoinCasRsp
{
    // The conference is named in two forms here: casid is a number, while confId and thirdConfId
    // are text. Convert before comparing them with the 64-bit confid used elsewhere.
    uint64_t casid = 0;
    int32_t sTermId = 0;
    int32_t success = 1;
    std::vector<MPRecord> mps;
    // Part of the success record too, although a failed join has its own overload that carries
    // only a ReasonInfo.
    ReasonInfo reason;
    std::string castoken;
    std::string confId;
    std::string thirdConfId;
    std::string confName;
    bool askForPresidiumStatus = false;
    int32_t encryptType = 0;
    std::string key;
    MediaPortInfo ports;
    int32_t duovideoterid = 0;
    std::string duovideoname;
    // Brings the share state along with the join, so someone who enters during a share does not
    // depend on having seen the events that started it.
    SharePropertyRecord share;
    int32_t rttpermission = 1;
};

// Used for starting a broadcast, for changing its settings and for reporting a change. It has no
// changed flags, so a change passes a value for every member.
struct LiveSettingRecord
{
    std::string chairman;
    std::string text2;
    std::string digest;
    int32_t ispublic = 1;
    std::string livepwd;
    int32_t isuserec = 0;
    // Where the broadcast is pulled from and played, and the live server's
    // kind: set by the start of a live broadcast only.
    std::string pulladdrprefix;
    std::string playaddrprefix;
    // In a change of settings this and the two prefixes are left at their defaults, so empty
    // prefixes there do not mean that the addresses were removed.
    int32_t livesvrtype = 0;
};

struct LiveStateRecord
{
    int32_t livestate = 0;
    std::string liveplayurl;
    LiveSettingRecord setting;
};

// Style only. The caption's text travels beside it, as a separate argument of AddSubtitle and as
// subtitlemsg in ConfStatusRecord. DisplayTername uses the same record for terminal names, where
// the name comes from the terminal.
struct SubtitleRecord
{
    uint32_t displaytime = 0;
    int32_t msgpos = 0;
    std::string msgcolor;
    int32_t msgfontsize = 0;
    bool flag = false;
    std::string msgbgcolor;
    bool enablemsgroll = false;
    int32_t rollspeed = 0;
};

struct WhiteListRecord
{
    int32_t whitelisttype = 0;
    std::vector<uint32_t> suids;
};

// A snapshot of the whole conference, where many events report one change each. A sink can set its
// state from this and then keep it current from the events.
struct ConfStatusRecord
{
    std::string confname;
    int32_t confmode = 0;
    std::vector<uint32_t> participants;
    // A user id, like participants, assistchairmans and cohosts. The chair comes as a terminal id
    // in OnRspConfTermList and OnIndChairTransfer, so going from one to the other takes the
    // terminal list.
    uint32_t chairmansuid = 0;
    std::vector<uint32_t> assistchairmans;
    // The terminal that shares, with its user in duovideosuid. Whether a share is running is told
    // by isduovideostart.
    int32_t duovideoterid = 0;
    SharePropertyRecord share;
    int32_t stdterseeingstyle = 0;
    bool isduovideostart = false;
    bool isconflocked = false;
    bool isforcemute = false;
    bool isdisplaytername = false;
    bool issubtitlestart = false;
    std::string subtitlemsg;
    SubtitleRecord subtitle;
    // Needed because recstate starts at 0 whether or not a recording state was given. hasLive does
    // the same for live.
    bool hasRec = false;
    int32_t recstate = 0;
    std::string recfailreason;
    bool hasLive = false;
    LiveStateRecord live;
    std::vector<WhiteListRecord> whitelists;
    int32_t value21 = 0;
    int32_t filternovideo = 0;
    int32_t placeholder = 0;
    int32_t value24 = 0;
    std::vector<uint32_t> cohosts;
    uint32_t duovideosuid = 0;
    int32_t avtoterid = 0;
};

// One cell of a layout. terid and vsrcid together choose the picture, since a source id means
// something only within its terminal, and tersuid names the same terminal's user.
struct PaneRecord
{
    int32_t paneindex = 0;
    int32_t contenttype = 0;
    int32_t optype = 0;
    int32_t polltime = 0;
    int32_t terid = 0;
    int32_t vsrcid = 0;
    std::string tername;
    std::vector<int32_t> autopulltableIds;
    uint32_t tersuid = 0;
};

// Travels both ways: SetScreenLayout sends one, and the layout events bring lists of them. A
// change to its members therefore affects commands, answers and templates alike.
struct LayoutRecord
{
    int32_t layouttype = 0;
    int32_t layoutmode = 0;
    std::vector<PaneRecord> panes;
    std::vector<int32_t> terms;
    int32_t chairfollow = 0;
    MPRecord mp;
};

struct MultiScreenLayoutRecord
{
    std::vector<LayoutRecord> layouts;
};

struct TemplateRecord
{
    uint64_t templateid = 0;
    std::string name;
    // A template can hold complete layouts, and it also has a mode and panes of its own next to
    // them. Check which of the two is filled before reading the panes.
    std::vector<LayoutRecord> layouts;
    int32_t layoutmode = 0;
    std::vector<PaneRecord> panes;
};

// The order is kept per user and not per terminal. TermRecord has the same suid and orderno, so a
// sink can match on suid and update its own list.
struct ParticipantOrderRecord
{
    uint32_t suid = 0;
    uint32_t orderno = 0;
};

// Each Present number says whether the value after it was sent. With producttypePresent 1,
// producttype 3 and the other flags 0, only the product type changes, and the zeros beside it are
// not values. std_termtype stands behind termtype without a flag of its own.
struct TermInfoChangeRecord
{
    int32_t fromtypePresent = 0, fromtype = 0, termtypePresent = 0, termtype = 0, std_termtype = 0,
            producttypePresent = 0, producttype = 0;
};

// Carries the lists before and after, and leaves the comparison to the sink. With old source ids
// {1, 2} and new ones {2, 3}, source 1 went away, source 3 came, and source 2 may still have a new
// name or priority.
struct DeviceChangeRecord
{
    std::vector<SourceRecord> oldSources, newSources;
    std::vector<PresetRecord> oldPresets, newPresets;
};

// One automatic-poll table: a, its id; b, the change (1 set, 2 removed);
// c, the time each polled terminal is shown; the name; the users polled.
struct AutoPollRecord
{
    int32_t a = 0, b = 0, c = 0;
    std::string name;
    // Signed, while suid is unsigned: a user id of 2^31 or more shows as negative here and matches
    // again only after a cast to uint32_t.
    std::vector<int32_t> ids;
};

struct RollCallTermRecord
{
    // Ties a single result to its roll call. RollCallListRecord has the same id, so an answer can
    // be matched to its list even if names repeat.
    uint64_t rcid = 0;
    std::string rcname;
    uint32_t suid = 0;
    std::string termname;
    std::string rcstarttime;
    std::string rcendtime;
};

struct RollCallListRecord
{
    uint64_t rcid = 0;
    std::string rcname;
    std::vector<TermRecord> parts;
};

struct RollCallDetailRecord
{
    int32_t type = 0;
    std::vector<RollCallTermRecord> terms;
};

// Everything someone needs who arrives during a roll call: whether one is running, the lists, the
// terminal being called now and the results by type. Later events change single parts of this.
struct RollCallStatusRecord
{
    bool isrollcall = false;
    std::vector<RollCallListRecord> lists;
    RollCallTermRecord current;
    std::vector<RollCallDetailRecord> details;
    bool isbroadcast = false;
    int32_t maintermid = 0;
};

// Asks for one encoding of one source. OnCmdStartSendVideo brings a list, so several encodings can
// be requested with one event.
struct EncoderRequestRecord
{
    int32_t srcid = 0;
    int32_t level = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t fps = 0;
    int32_t bitrate = 0;
    int32_t req_cnt = 0;
    uint32_t expectCodecType = 0;
};

// A peer address for point-to-point media.
struct P2PAddress
{
    // Can hold an IPv4 address only, since an IPv6 address needs 128 bits. Read type first: it
    // starts at 0, so a record left at its defaults means that there is no address.
    uint32_t ip = 0;
    std::string addr;
    uint16_t port = 0;
    uint8_t type = 0; // 0 none, 1 IPv4, 2 IPv6
};

// Entering a group room gives a terminal id, a key and media ports, much as JoinConfRsp does for
// the conference. Media set up with the earlier values does not carry over by itself.
struct GroupRoomJoinRecord
{
    GroupRoomRecord room;
    int32_t sTermId = 0;
    uint32_t suid = 0;
    int32_t encryptType = 0;
    std::string key;
    MediaPortInfo ports;
};

struct GroupRoomTermRecord
{
    uint32_t suid = 0;
    std::string tername;
    std::string userDomain;
    int32_t producttype = 0;
    GroupRoomRecord room;
};

struct GroupRoomMember
{
    uint32_t suid = 0;
    std::string termname;
    std::string userdomain;
    int32_t producttype = 0;
};

struct GroupRoomTermList
{
    GroupRoomRecord room;
    std::vector<GroupRoomMember> members;
};

struct ByteMessageRecord
{
    int32_t id = 0;
    // May contain zero bytes, so take the length from size(). The text messages are C strings
    // instead and end at their first zero byte, which makes them unfit for binary content.
    std::string content;
};

// Records the engine sends.
struct MCTermRecord
{
    // CmdSetCoHosts sends user id, terminal id and name, but OnIndSetCoHosts reports user ids
    // only, so match the answer by this member.
    uint32_t suid = 0;
    int32_t termid = 0;
    std::string termname;
};

// The share status a terminal tells the MC: each changed flag says that the
// value after it is a change.
struct MCConfShareStatus
{
    // To change only the pause, set pauseChanged and the value after it, and leave
    // allowMarkChanged false. The members without a flag are sent as they stand: a default false
    // in isWaterMark looks the same as a deliberate one.
    int32_t value1 = 0;
    int32_t value2 = 0;
    bool pauseChanged = false;
    bool isPauseSendDualVideo = false;
    bool allowMarkChanged = false;
    bool isAllowMark = false;
    bool allowShareMasterOnly = false; // only the chair may share
    int32_t shareLimitTimes = 0;
    bool isWaterMark = false;
};

struct MCSelectVideoRecord
{
    // videotype starts at 1 here and at 0 in SelectVideoItem. Code that turns one record into the
    // other has to copy the value and not rely on the default.
    int32_t terid = 0, srcid = 0, videotype = 1, delayflag = 0, replaceterid = 0, expectfps = 0,
            expectCodecType = 1;
};

struct SelectVideoItem
{
    int32_t termid = 0;
    int32_t srcid = 0;
    int32_t videotype = 0;
    int32_t forward = 0;
};

struct CallWaitingTerm
{
    // Names someone who waits by user, because a waiting entrant has no terminal id to be
    // addressed with.
    uint32_t uid = 0;
    int32_t a = 0;
    int32_t b = 0;
};

struct SelfAddress
{
    // Starts at 0, so a record left at its defaults states that no own address is known. The
    // members after it count only when this is set.
    int32_t valid = 0;
    int32_t type = 0;
    std::string addr;
    int32_t port = 0;
};

struct ScreenLabelRecord
{
    // labelterid does not decide who drew the mark: the loopback client reports the terminal from
    // which the label came and does not pass on this member or lableid.
    int32_t labelterid = 0, operatetype = 0, lableid = 0, labletype = 0, lablesize = 0,
            lablecolor = 0, linetype = 0;
    double leftuppoints_x = 0, leftuppoints_y = 0, rightdownpoints_x = 0, rightdownpoints_y = 0;
    // The size that goes with the points, passed on to the receivers in the same event. Both start
    // at 0, so a receiver that scales by them has to check before dividing.
    int32_t resolution_x = 0, resolution_y = 0;
};

struct GroupRoomMoveRecord
{
    // One record moves its members between one pair of rooms. People who come from different rooms
    // need separate records, which fit into the same command. Someone who waits is in the room
    // that waitingRoomOf(confid) describes.
    GroupRoomRecord from;
    GroupRoomRecord to;
    std::vector<GroupRoomMember> members;
};

// ---- events --------------------------------------------------------------

// Every answer, indication and command of the MC, in the interface's order.
// The default bodies ignore the event (bool callbacks accept it), so a sink
// overrides only what it handles.
class FOSTREL_EXPORT IFostrelInfoSink
{
public:
    // The answer to InitStack. Mark overrides with override: a sink function whose parameters
    // differ slightly would otherwise compile as an unrelated function, and the empty default
    // would go on receiving the event.
    virtual void OnInitStack(int32_t isok);
    virtual void OnFiniStack(int32_t type);
    virtual void OnReservedEvent1(int32_t);
    virtual void OnRspJoinConf(bool isok, const ReasonInfo &reason);
    // The second argument chooses the overload: a ReasonInfo for a refusal, a JoinConfRsp for a
    // success. A sink that overrides only one of the two hides the other name in its own class,
    // and the outcome it left out is silently ignored. A success can still be a wait, so check
    // sTermId before treating the terminal as entered.
    virtual void OnRspJoinConf(bool isok, const JoinConfRsp &rsp);
    virtual void OnRspJoinCAS(bool isok, const JoinCasRsp &rsp);
    virtual void OnRspJoinCAS(bool isok, const ReasonInfo &reason);
    virtual void OnRspConfTermList(bool isok, const ReasonInfo &reason);
    virtual void OnRspConfTermList(bool isok, uint64_t confid, int32_t termid, int32_t chairid,
                                   int32_t duoTermId, const std::vector<TermRecord> &terms);
    // One callback for both outcomes, unlike the join answers. Both records are passed either way,
    // so look at isok before using status: applying a default record would reset the conference's
    // state to zeros and empty lists.
    virtual void OnRspConfStatus(bool isok, uint64_t confid, const ConfStatusRecord &status,
                                 const ReasonInfo &reason);
    virtual void OnRspSendAssistantVideo(bool isok, uint64_t confid, int32_t termid,
                                         const ReasonInfo &reason);
    virtual void OnRspLayoutInfo(uint64_t confid, int32_t termid,
                                 const std::vector<LayoutRecord> &panes);
    virtual void OnCmdSetMultiScreenLayout(uint64_t confid, int32_t termid,
                                           const MultiScreenLayoutRecord &layout);
    virtual void OnCmdUpdatePaticipants(uint64_t confid, int32_t, int32_t operation,
                                        const std::vector<TermRecord> &participants);
    virtual void OnIndParticipantsOrder(uint64_t confid, int32_t termid,
                                        const std::vector<ParticipantOrderRecord> &order);
    virtual void OnIndTerCRSRecState(uint64_t confid, int32_t termid, int32_t recstate,
                                     const ReasonInfo &reason);
    // Has no conference or terminal id, so the sink has to relate it to the conference it is in.
    virtual void IndTerCRSLiveState_New(const LiveStateRecord &live, const ReasonInfo &reason);
    virtual void IndLiveSettingChanged(uint64_t confid, int32_t, const LiveSettingRecord &setting);
    virtual void OnIndChangeConfMode(uint64_t confid, int32_t termid, int32_t confmode);
    virtual void OnMPIndLayoutInfo(uint64_t confid, int32_t termid,
                                   const std::vector<LayoutRecord> &panes);
    virtual void OnIndTemplateInfo(uint64_t confid, int32_t termid,
                                   const std::vector<TemplateRecord> &templates,
                                   uint64_t confdeftempid);
    virtual void OnIndNewTerJoinConf(uint64_t confid, int32_t termid, const TermRecord &term);
    virtual void OnIndTerLeaveConf(uint64_t confid, int32_t termid, int32_t leaveid,
                                   const ReasonInfo &reason);
    virtual void OnIndTerLeaveCAS(uint64_t confid, int32_t termid, int32_t leaveid,
                                  const ReasonInfo &reason);
    virtual void OnIndNotifyTerHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                                      bool ishandup);
    virtual void OnIndPermissionTerRaiseHand(uint64_t confid, int32_t termid, bool ispermission);
    // Posted once for the whole room. termid is the terminal that receives the event, not one
    // whose hand went down.
    virtual void OnIndTerPutAllHandDown(uint64_t confid, int32_t termid);
    virtual void OnIndChairEndConf(uint64_t confid, int32_t termid, int32_t, int32_t,
                                   const ReasonInfo &reason);
    virtual void OnIndChairTransfer(uint64_t confid, int32_t termid, int32_t chairtermid);
    virtual void OnIndTerMute(uint64_t confid, int32_t termid, int32_t, int32_t muteid);
    virtual void OnIndCancelTerMute(uint64_t confid, int32_t termid, int32_t, int32_t unmuteid);
    virtual void OnIndForceMute(uint64_t confid, int32_t termid, bool isforcemute);
    virtual void OnIndChangePreset(uint64_t confid, int32_t termid, int32_t changeid,
                                   const std::vector<PresetRecord> &presets);
    virtual void OnIndFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo);
    // Also reaches the terminal that sent the caption, so a host can show it on this event and
    // needs no separate path for its own captions. Copy the text and the style if they are shown
    // beyond the call.
    virtual void OnIndTerAddSubtitle(uint64_t confid, int32_t termid,
                                     const std::string &subtitlemsg, const SubtitleRecord &style);
    virtual void OnIndTerStopSubtitle(uint64_t confid, int32_t termid);
    virtual void OnIndTerDisplayOtherTername(uint64_t confid, int32_t termid,
                                             const SubtitleRecord &style);
    virtual void OnIndTerHideOtherTername(uint64_t confid, int32_t termid);
    virtual void OnIndStdTerSeeingStyle(int32_t, int32_t, int32_t, int32_t);
    virtual void OnIndWhitelistInfo(uint64_t confid, int32_t termid, const WhiteListRecord &list);
    virtual void OnIndTerInWhitelistState(uint64_t confid, int32_t termid, int32_t whitelisttype,
                                          bool inwhitelist);
    virtual void OnIndChangeName(uint64_t confid, int32_t termid, int32_t change_termid,
                                 const char *name);
    virtual void OnCasIndChangeName(uint64_t confid, int32_t termid, int32_t change_termid,
                                    const char *name);
    // The name is passed by value, so the sink owns it and may move it into its own state. An
    // override has to take it by value too, or it is a different function.
    virtual void OnCasIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                                       std::string dualvideo_name, int32_t avtype,
                                       int32_t sharedaudio);
    virtual void OnCasIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharer);
    virtual void OnCasIndConfStatusToTerm(uint64_t confid, int32_t termid, int32_t mask,
                                          const SharePropertyRecord &share);
    virtual bool OnCasIndMPIInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                      int32_t addordel);
    virtual bool OnCasIndScreenInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                         int32_t screenid, int32_t screentype, int32_t addordel);
    // The complete form of the two events before it. Those add or remove one channel or screen
    // according to addordel, while this gives the channels as one list.
    virtual bool OnCasIndConfAllMPIInfoToTer(uint64_t confid, int32_t termid,
                                             const std::vector<MPRecord> &mps);
    virtual void OnIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                                    int32_t avtype, int32_t sharedaudio);
    virtual void OnIndConfStatusToTerm(uint64_t confid, int32_t termid,
                                       const SharePropertyRecord &share);
    virtual void OnIndConfStatusToTerm2(uint64_t confid, int32_t termid, int32_t mask,
                                        const SharePropertyRecord &share);
    virtual void OnIndStopSendAssistVideo(uint64_t confid, int32_t termid);
    virtual void OnIndAssistVideoTokenOwner(int32_t, int32_t, int32_t, int32_t);
    virtual void OnIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharingtermid);
    virtual void OnIndTersCloseCamera(uint64_t confid, int32_t termid, int32_t closeterid,
                                      const std::vector<int32_t> &srcids);
    virtual void OnIndTersOpenCamera(uint64_t confid, int32_t termid, int32_t openterid,
                                     const std::vector<int32_t> &srcids);
    // added is the difference and all the resulting list. If source 2 joins source 1, added is {2}
    // and all is {1, 2}. A sink that takes over all stays right even if it missed an earlier
    // change.
    virtual void OnIndTerNewVideoSourceJoined(uint64_t confid, int32_t termid, int32_t stermid,
                                              const std::vector<SourceRecord> &added,
                                              const std::vector<SourceRecord> &all);
    virtual void OnIndTerVideoSourceLeave(uint64_t confid, int32_t termid, int32_t stermid,
                                          const std::vector<SourceRecord> &removed,
                                          const std::vector<SourceRecord> &all);
    virtual void OnIndChangeVideoSourceName(uint64_t confid, int32_t termid, int32_t changeterid,
                                            const std::vector<SourceRecord> &sources);
    virtual void OnIndChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                                int32_t changeterid,
                                                const std::vector<SourceRecord> &sources);
    virtual bool OnIndChangeTerInfo(uint64_t confid, int32_t termid, int32_t changestermid,
                                    const TermInfoChangeRecord &change);
    virtual bool OnIndTerChangeDeviceInfos(uint64_t confid, int32_t termid, int32_t changestermid,
                                           const DeviceChangeRecord &change);
    virtual void OnIndTerAutoPollInfo(uint64_t confid, int32_t termid,
                                      const std::vector<AutoPollRecord> &polls);
    virtual void OnIndChairLock(uint64_t confid, int32_t termid, int32_t lockid,
                                const std::vector<int32_t> &srcids);
    virtual void OnIndChairUnLock(uint64_t confid, int32_t termid, int32_t unlockid,
                                  const std::vector<int32_t> &srcids);
    virtual void OnIndChairLockConf(uint64_t confid, int32_t termid, bool isconflocked);
    virtual void OnIndTerModifyConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                                const RollCallListRecord &list);
    virtual void OnRspConfRollCallInfoStatus(uint64_t confid, int32_t termid,
                                             const RollCallStatusRecord &status);
    virtual void OnIndTerConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                           bool isbroadcast, int32_t maintermid,
                                           const ReasonInfo &reason);
    virtual void OnIndRollCallTer(uint64_t confid, int32_t termid, const RollCallTermRecord &term);
    virtual void OnIndRollCallTerResult(uint64_t confid, int32_t termid,
                                        const RollCallTermRecord &term, bool ispass);
    virtual void OnIndTerRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast);
    virtual void OnCmdStartSendVideo(uint64_t confid, int32_t termid,
                                     const std::vector<EncoderRequestRecord> &vencoderReqs);
    virtual void OnCmdStopSendVideo(int32_t, int32_t, int32_t, int32_t);
    virtual void OnReservedEvent2(int32_t, int32_t, int32_t, int32_t);
    virtual void OnCmdReOpenMediaPort(uint64_t confid, int32_t termid, const char *netmp_ip,
                                      int32_t a_rtp, int32_t a_rtcp, int32_t v_rtp, int32_t v_rtcp,
                                      int32_t v2_rtp, int32_t v2_rtcp, int32_t v3_rtp,
                                      int32_t v3_rtcp, int32_t d_rtp, int32_t d_rtcp, int32_t);
    virtual bool OnCmdTerStartP2P(uint64_t confid, int32_t rterm_id);
    virtual bool OnCmdTerStopP2P(uint64_t confid, int32_t termid);
    // local_addr points to an array of count pointers, valid from index 0 to count - 1. The array
    // and its addresses belong to the caller and end with the call, so copy the records and not
    // the pointers.
    virtual bool OnIndP2PInfoToTer(uint64_t confid, int32_t termid, int32_t id, int32_t,
                                   int32_t nat_type, const P2PAddress &mapped_addr,
                                   const P2PAddress *const *local_addr, int32_t count);
    virtual bool IndTextMsgToTers(uint64_t confid, int32_t termid, int32_t from_stermid,
                                  const char *text);
    virtual bool IndMsgToTer(uint64_t confid, int32_t termid, int32_t from_stermid,
                             const char *text);
    virtual bool OnIndAssistVideolabelClear(uint64_t confid, int32_t termid, int32_t labeltermid);
    // The loopback client passes its own terminal as termid and the one that drew as lableterid.
    // The rest are the label's members in a fixed order, with many neighbours of the same type, so
    // compare the order with ScreenLabelRecord when changing either.
    virtual bool OnIndSendAssistVideolabel(uint64_t confid, int32_t termid, int32_t lableterid,
                                           int32_t operatedtype, int32_t labletype,
                                           int32_t lablesize, int32_t lablecolor, int32_t linetype,
                                           double leftuppointsx, double leftuppointsy,
                                           double rightdownpointsx, double rightdownpointsy,
                                           int32_t rx, int32_t ry);
    virtual void OnReqAssistVideoProxy(uint64_t confid, int32_t termid, int32_t avid);
    virtual void OnIndTerMuteAll(uint64_t confid, int32_t termid, int32_t is_mute);
    virtual bool OnIndTermStatusToTerm(uint64_t confid, int32_t termid, int32_t sts_termid,
                                       int32_t status_id, int32_t status_sub_id,
                                       const char *status);
    virtual bool OnIndMPIInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                   int32_t addordel);
    virtual bool OnIndScreenInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                      int32_t screenid, int32_t screentype, int32_t addordel);
    virtual bool OnIndConfAllMPIInfoToTer(uint64_t confid, int32_t termid,
                                          const std::vector<MPRecord> &mps);
    virtual void IndTerSpecialtypeTransfer(uint64_t confid, int32_t termid, int32_t nspclterid,
                                           int32_t nspcltype);
    virtual void OnIndTerJoinedGroupMeetingRoom(const GroupRoomJoinRecord &join);
    virtual void OnIndTerEnterGroupMeetingRoom(uint64_t confid, const GroupRoomTermRecord &term);
    virtual void OnIndTerLeaveGroupMeetingRoom(uint64_t confid, const GroupRoomTermRecord &term);
    virtual void OnIndTerConfCallWaitingState(uint64_t confid, int32_t termid, uint8_t ccwstate);
    virtual void OnRspConfGroupMeetingRoomTerLists(bool isok, const ReasonInfo &reason);
    // Success form, with a list of members for each room. The overload before it carries only the
    // reason of a failure, as with the join answers.
    virtual void OnRspConfGroupMeetingRoomTerLists(bool isok, uint64_t confid,
                                                   const std::vector<GroupRoomTermList> &lists);
    virtual bool IndChangeTranslationPermission(uint64_t confid, int32_t termid,
                                                int32_t permission);
    virtual void OnIndTranslationState(uint64_t confid, int32_t termid, int32_t state,
                                       const ReasonInfo &reason);
    // Lists users, not terminals, so find their terminals by suid before marking them as co-hosts.
    // A refusal comes as OnIndSetCoHostsFailed with the same kind of list.
    virtual void OnIndSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                                 const std::vector<uint32_t> &suids, int32_t indtype);
    virtual void OnIndSetCoHostsFailed(uint64_t confid, int32_t termid, int32_t opttype,
                                       const std::vector<uint32_t> &suids,
                                       const ReasonInfo &reason);
    virtual void OnIndBytesToOtherTer(uint64_t confid, int32_t termid, int32_t sender,
                                      const ByteMessageRecord &msg);
    virtual void OnIndBytesToTers(uint64_t confid, int32_t termid, int32_t sender,
                                  const ByteMessageRecord &msg);
    virtual bool OnIndCASChangeTranslationPermissionToTer(uint64_t confid, int32_t termid,
                                                          int32_t permission);
    virtual void OnIndCASTranslationStateToTer(uint64_t confid, int32_t termid, int32_t state,
                                               const ReasonInfo &reason);

    // Virtual so that a sink can be destroyed through this type. Release the client with
    // DeleteIFostrel first, because its event thread may call the sink until then.
    virtual ~IFostrelInfoSink();
};

// ---- commands ------------------------------------------------------------

// Every command returns at once; answers come through the sink. Thread-safe:
// commands arrive from the engine's worker, its timer and application threads.
class FOSTREL_EXPORT IFostrel
{
public:
    // The return value does not show that the stack is up: OnInitStack tells that later. Wait for
    // it before joining.
    virtual int InitStack(const initstack_context &ctx) = 0;
    virtual int InitStackPresidium(int32_t uid, const char *casAddrs, bool log,
                                   const char *logPath) = 0;
    virtual int StartLog(const char *logRoot) = 0;
    virtual int StopLog() = 0;
    virtual int FiniStack(bool quick) = 0;
    // The terminal id for later commands is not known when this returns. It arrives with
    // OnRspJoinConf, and commands that need a termid have to wait for it.
    virtual int ReqJoinConf(uint64_t confid, const joinconf_context &ctx) = 0;
    // Returns bool like IndTerExitCAS, while most commands return int, so a shared check of return
    // values does not fit both.
    virtual bool IndExitConf(uint64_t confid, int32_t termid, const char *reason) = 0;
    virtual int ReqJoinCAS(uint64_t confid, const joincas_context &ctx) = 0;
    virtual bool IndTerExitCAS(uint64_t confid, int32_t termid, const char *reason) = 0;
    virtual int EnableReqConfTermList(uint64_t confid, int32_t termid) = 0;
    virtual int ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t value) = 0;
    virtual int CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t value,
                                        int32_t enable) = 0;
    virtual int ReqLayoutInfo(uint64_t confid, int32_t termid, int32_t layouttype,
                              int32_t sponsortype) = 0;
    virtual int SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                                int32_t steplength) = 0;
    // Only asks to share. The answer is OnRspSendAssistantVideo, where isok may be false, so a
    // return from this call is not yet a permission.
    virtual int ReqSendAssistantVideo(uint64_t confid, int32_t termid) = 0;
    virtual int HandUp(uint64_t confid, int32_t termid, bool ishandup) = 0;
    // The loopback client lowers the hand for a permission and for a refusal alike, so do not
    // expect a refused hand to stay up.
    virtual int RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                             bool ispermission) = 0;
    virtual int PutAllHandDown(uint64_t confid, int32_t termid) = 0;
    virtual int IndOpenCamera(uint64_t confid, int32_t termid,
                              const std::vector<int32_t> &srcids) = 0;
    virtual int IndCloseCamera(uint64_t confid, int32_t termid,
                               const std::vector<int32_t> &srcids) = 0;
    virtual int IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                                   int32_t sharedaudio) = 0;
    virtual int IndConfStatusToMC(uint64_t confid, int32_t termid,
                                  const MCConfShareStatus &status) = 0;
    virtual int IndConfStatusToMC2(uint64_t confid, int32_t termid, int32_t mask,
                                   const MCConfShareStatus &status) = 0;
    virtual int CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid) = 0;
    virtual int IndAssistVideoClose(uint64_t confid, int32_t termid) = 0;
    virtual int IndSendAssistVideoRelease(uint64_t confid, int32_t termid) = 0;
    virtual int ChairEndConf(uint64_t confid, int32_t termid, int32_t value) = 0;
    virtual int ChangeConfMode(uint64_t confid, int32_t termid, int32_t newconfmode,
                               int32_t value) = 0;
    virtual int MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair,
                               int32_t value) = 0;
    virtual int LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t value,
                          const std::vector<int32_t> &srcids) = 0;
    virtual int UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t value,
                            const std::vector<int32_t> &srcids) = 0;
    // termid is the terminal that sends the command and stermid the one to be muted. They are
    // neighbouring integers of the same type, so swapping them compiles and acts on the wrong
    // terminal.
    virtual int MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid) = 0;
    virtual int UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid,
                            int32_t sponsorid) = 0;
    virtual int ForceMuteAudio(uint64_t confid, int32_t termid, int32_t sponsortype,
                               int32_t isforcemute) = 0;
    virtual int ChangeFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo) = 0;
    virtual int CmdMCChangeTranslationPermission(uint64_t confid, int32_t termid, int32_t target,
                                                 int32_t permission) = 0;
    // Takes effect for the sender through OnIndTerAddSubtitle, like for the rest of the room. The
    // loopback client sends that event only while its terminal is in the conference.
    virtual int AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                            const SubtitleRecord &style) = 0;
    virtual int StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype) = 0;
    virtual int DisplayTername(uint64_t confid, int32_t termid, const SubtitleRecord &style) = 0;
    virtual int HideTername(uint64_t confid, int32_t termid) = 0;
    // Takes a list, so several people can be removed with one command. The loopback client goes
    // through it in order and removes each terminal separately.
    virtual int DelParticipants(uint64_t confid, int32_t termid, int32_t value,
                                const std::vector<int32_t> &terms, int32_t joincasconf) = 0;
    virtual int StartMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                   int32_t stermid, const MPRecord &mp) = 0;
    virtual int StopMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                  int32_t stermid, const MPRecord &mp) = 0;
    virtual int StartMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                 int32_t stermid, const MPRecord &mp,
                                 const LiveSettingRecord &live) = 0;
    virtual int StopMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                int32_t stermid, const MPRecord &mp) = 0;
    virtual int ChangeLiveSetting(uint64_t confid, int32_t termid, int32_t value,
                                  const LiveSettingRecord &live) = 0;
    virtual int UnMuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                            const std::vector<int32_t> &srcids) = 0;
    virtual int MuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                          const std::vector<int32_t> &srcids) = 0;
    // Asks the terminal stermid to open the cameras of the listed sources.
    virtual int OpenCamera(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid,
                           const std::vector<int32_t> &srcids) = 0;
    // Mirrors OnIndTerNewVideoSourceJoined: added holds the new sources and all the list that
    // results. Build both from the same state, or receivers that use one and those that use the
    // other end up with different lists.
    virtual int IndNewVideoSourceJoined(uint64_t confid, int32_t termid,
                                        const std::vector<SourceRecord> &added,
                                        const std::vector<SourceRecord> &all) = 0;
    virtual int IndVideoSourceLeave(uint64_t confid, int32_t termid,
                                    const std::vector<SourceRecord> &removed,
                                    const std::vector<SourceRecord> &all) = 0;
    virtual int ChangeVideoSourceName(uint64_t confid, int32_t termid,
                                      const std::vector<SourceRecord> &sources) = 0;
    virtual int ChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                          const std::vector<SourceRecord> &sources) = 0;
    virtual int SelectVideo(uint64_t confid, int32_t termid,
                            const std::vector<SelectVideoItem> &items) = 0;
    virtual int CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t a, int32_t type,
                                         int32_t sharedId, int32_t b) = 0;
    // Uses a different item type from SelectVideo, with other members and another default
    // videotype, so the lists of the two commands cannot be exchanged.
    virtual int SelectCASVideo(uint64_t confid, int32_t termid,
                               const std::vector<MCSelectVideoRecord> &items) = 0;
    virtual int CmdTerControlTranslationToCAS(uint64_t confid, int32_t termid, int32_t value,
                                              int32_t enable) = 0;
    virtual int ChangeTermName(uint64_t confid, int32_t termid, const char *name) = 0;
    virtual int CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                         const RollCallListRecord &list) = 0;
    virtual int ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid) = 0;
    virtual int CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                          bool isbroadcast) = 0;
    virtual int CmdMCRollCallTer(uint64_t confid, int32_t termid,
                                 const RollCallTermRecord &term) = 0;
    virtual int CmdMCRollCallTerResult(uint64_t confid, int32_t termid,
                                       const RollCallTermRecord &term, bool ispass) = 0;
    virtual int CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast) = 0;
    virtual int SendConfMessage(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                                const char *text) = 0;
    virtual int SendIMMessage(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                              const char *text) = 0;
    // The label's own labelterid need not be trusted by receivers: the MC names the sender from
    // the terminal it heard the label from.
    virtual int AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &label) = 0;
    virtual int ConfHeartBeat(uint64_t confid, int32_t termid) = 0;
    virtual int CasHeartBeat(uint64_t confid, int32_t termid) = 0;
    virtual int RspSendDualVideoProxy(uint64_t confid, int32_t termid, int32_t avterid, bool isok,
                                      const char *text) = 0;
    virtual int MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute,
                                 int32_t value) = 0;
    virtual int LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t value) = 0;
    virtual int RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                                    int32_t status_sub_id, const char *status) = 0;
    virtual int SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                                    bool ballallow) = 0;
    virtual int CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                           const std::vector<GroupRoomMoveRecord> &moves) = 0;
    virtual int ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t value,
                                   const std::vector<GroupRoomRecord> &rooms) = 0;
    virtual int IndExitGroupMeetingRoom(uint64_t confid, int32_t value,
                                        const GroupRoomMember &member, const char *reason) = 0;
    virtual int CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                            const GroupRoomTermList &room) = 0;
    // The heartbeat of someone held in the waiting room. It has no termid because the join answer
    // gave 0, so the user is named in term instead. After admission ConfHeartBeat takes over, with
    // the terminal id.
    virtual int WaitingHeartBeat(uint64_t confid, const CallWaitingTerm &term,
                                 const SelfAddress &self) = 0;
    virtual int CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                              const std::vector<MCTermRecord> &terms) = 0;
    virtual int CmdBytesToOtherTer(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &terms,
                                   const ByteMessageRecord &msg) = 0;
    virtual int IndMCBytesToTers(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                                 const ByteMessageRecord &msg) = 0;

    // Virtual because clients of different kinds are handled through this type. Release them with
    // DeleteIFostrel, which also stops the events.
    virtual ~IFostrel();
};

// Creates a client whose events go to sink; released with DeleteIFostrel,
// after which no further event reaches the sink.
FOSTREL_EXPORT IFostrel *CreateIFostrel(IFostrelInfoSink *sink);
// The client does not take over the sink: keep the sink alive until this returns, and destroy it
// afterwards.
FOSTREL_EXPORT void DeleteIFostrel(IFostrel *client);

} // namespace IFOSTREL
