#pragma once

#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcshared_export.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Zq::RRtc {

// The engine's conference and conference-control calls the conference
// business makes. Each answers 0 when the engine accepted the call; this
// base answers -1 to everything (no engine bound), which is what a missing
// engine object turns every operation into. It is the engine port's
// conference facet (RRtcEnginePort::conference()): the meeting library's
// adapter supplies the real form; tests supply scriptable ones.
class RTCSHARED_EXPORT RRtcConferenceEngine
{
public:
    virtual ~RRtcConferenceEngine();

    // ---- the conference interface ----------------------------------------
    // Entering after the REST join: the media-controller info, then the join
    // with the context (JSON text) and the microphone flag.
    virtual int setMediaControllerInfo(const std::string &context);
    virtual int joinConference(const std::string &context, bool muted);
    virtual int SetApmKeyContent(const std::string &key);
    virtual int ReqJoinConf(const std::string &context);
    virtual int ReqJoinCAS(const std::string &context);
    virtual int ExitConf(const std::string &reason);
    virtual int ExitCAS(const std::string &reason);
    virtual int setCommandLine(int argc, const char *const *argv);
    // The own terminal's closed or open video sources kept across a rejoin.
    virtual int setVideoSources(std::uint32_t ownTermId, const std::vector<int> &sources);

    // ---- the conference-control interface --------------------------------
    virtual int ChairEndConf();
    virtual int DropTerm(const std::vector<int> &ids, int kind);
    virtual int MasterTransfer(std::uint32_t termId);
    virtual int SetCallWaitingState(bool waiting, bool allowEntering);
    virtual int ReqConfGroupMeetingRoomTerLists(const std::string &confDomain, std::int64_t confId,
                                                int groupId, int groupType);
    virtual int EnableReqConfTermList();
    // The group meeting rooms: the members of the listed rooms (answered
    // later by the engine's group list), moves between rooms, the chair's
    // removal of members and the own terminal's exit from its room.
    virtual int
    ReqConfGroupMeetingRoomsTerLists(const std::list<VimoroRtc::GroupMeetingRoomInfo> &groups);
    virtual int
    SetTerJoinGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &request);
    virtual int
    CtrlTerExitGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &request);
    virtual int TermSelfExitGroupMeetingRoom(
        const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &request);
    // The conference status (request 1: the application's own request).
    virtual int ReqZQConfStatus(int request);
    virtual int LockConf(bool locked);
    virtual int HandUp(bool up);
    virtual int MuteAudio(std::uint32_t termId, bool mute);
    // Everybody muted (or unmuted), and the forced mute nobody may lift.
    virtual int MuteAudioAllTerm(bool mute);
    // The locked (focus) video of a terminal: its listed video ids.
    virtual int LockVideo(std::uint32_t termId, const std::list<int> &videoIds);
    virtual int UnLockVideo(std::uint32_t termId, const std::list<int> &videoIds);
    virtual int ForceMuteAudio(bool mute);
    // The listed video sources of a terminal closed (muted) or opened.
    virtual int MuteVideo(std::uint32_t termId, const std::list<int> &sourceIds);
    virtual int UnMuteVideo(std::uint32_t termId, const std::list<int> &sourceIds);
    virtual int RspWhoHandUp(std::uint32_t termId, bool agree);
    virtual int PutAllHandDown();
    virtual int ChangeTermName(const std::string &name);
    virtual int ReqZQLayoutInfo(int a, int b);
    // The conference mode (sent with its send type) and the conference's
    // filter of terminals without video.
    virtual int ChangeConfMode(int mode, int sendType);
    virtual int ChangeFilterNoVideo(bool filter);
    // Recording and live broadcasting.
    virtual int StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &request);
    virtual int StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &request);
    virtual int StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &request);
    virtual int StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &request);
    // A text message to the terminals (empty list: everybody).
    virtual int SendTermsMessage(const std::list<int> &termIds, const std::string &text);

    // ---- the own dual-video share and other terminals' requests -----------
    // Kind 1 shares a video (media file), 0 the screen.
    virtual int StartSendDualVideo(int shareType, bool isShareVideo,
                                   const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int StopSendDualVideo();
    // Pause or resume (the configuration's pause flag) of the running share.
    virtual int ChangeSendDualVideoStatus(const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int RspSendDualVideoProxy(std::uint32_t termId, bool agree, const std::string &token);
    virtual int RunningStatusNotify(int statusClass, int statusSubClass, const std::string &text);
    // Whether this terminal has a microphone (kind 3: 2 "Exist", 1
    // "unExist") or a camera (kind 4: 1 "Exist", 0 "unExist"), for the
    // other terminals; the running-status notice where no engine form
    // says otherwise.
    virtual int setDeviceState(int kind, int state, const std::string &text)
    {
        return RunningStatusNotify(kind, state, text);
    }

    // ---- marks on a shared screen -----------------------------------------
    // One mark operation of the own terminal, for the other terminals.
    virtual int AddScreenLabel(const VimoroRtc::ZQScreenLableAttr &label);
    // Grants (op 1) or takes back (any other op) the co-host role of the
    // users; the chair's request.
    virtual int CmdSetCoHosts(int op, const std::list<unsigned> &userIds);
    // The share permissions named by mask (who may share, how often, the
    // watermark), and the chair's end of another terminal's share.
    virtual int ChangeConfShareProperties(int mask, const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int CmdStopSendShareDualVideo(std::uint32_t sharerTermId);
    // The chair's subtitle over every terminal's picture, and its end.
    virtual int AddSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &style);
    virtual int StopSubtitle();
    // Switches the engine's receive and send statistics reports on (value
    // not 0) or off; the engine SDK offers neither yet, so every engine form
    // refuses them.
    virtual int EnableRecvStreamInfoIndication(int value);
    virtual int EnableSendStreamInfoIndication(int value);
};

} // namespace Zq::RRtc
