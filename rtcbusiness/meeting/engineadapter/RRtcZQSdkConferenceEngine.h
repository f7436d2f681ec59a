#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"

#include <atomic>

namespace ZQ {
class IZentrolConference;
class IZentrolConferenceControl;
} // namespace ZQ

namespace Zq::RRtc {

// The conference business's engine calls carried by the engine wrapper:
// each goes to the ZQSdk conference or conference-control wrapper with the
// engine's request record, and answers the wrapper's code (-1 without
// engine). The entry steps of the REST join, the key and cascade joins, the
// command line, the kept video sources and the terminals' text messages have
// no wrapper operation and stay refused (-1), as the base has it.
//
// The conference facet of the meeting library's engine adapter
// (RRtcEngineAdapter), and built over given wrappers by tests.
//
// Threads: any; the wrappers are the engine's and hold no state here.
class CORVEND_EXPORT RRtcZQSdkConferenceEngine : public RRtcConferenceEngine
{
public:
    // Null wrappers: those of ZQSdk, looked up at every call (the engine may
    // be created and released while this object lives).
    explicit RRtcZQSdkConferenceEngine(ZQ::IZentrolConference *conference = nullptr,
                                       ZQ::IZentrolConferenceControl *control = nullptr);

    int ExitConf(const std::string &reason) override;
    int ExitCAS(const std::string &reason) override;
    int ChairEndConf() override;
    int DropTerm(const std::vector<int> &ids, int kind) override;
    int MasterTransfer(std::uint32_t termId) override;
    int SetCallWaitingState(bool waiting, bool allowEntering) override;
    int ReqConfGroupMeetingRoomTerLists(const std::string &confDomain, std::int64_t confId,
                                        int groupId, int groupType) override;
    int EnableReqConfTermList() override;
    // A terminal's video sources (the groups' source file).
    int MuteVideo(std::uint32_t termId, const std::list<int> &sourceIds) override;
    int UnMuteVideo(std::uint32_t termId, const std::list<int> &sourceIds) override;
    // The group meeting rooms (their own source file).
    int ReqConfGroupMeetingRoomsTerLists(
        const std::list<VimoroRtc::GroupMeetingRoomInfo> &groups) override;
    int SetTerJoinGroupMeetingRoom(
        const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &request) override;
    int CtrlTerExitGroupMeetingRoom(
        const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &request) override;
    int TermSelfExitGroupMeetingRoom(
        const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &request) override;
    int ReqZQConfStatus(int request) override;
    int LockConf(bool locked) override;
    int HandUp(bool up) override;
    int MuteAudio(std::uint32_t termId, bool mute) override;
    int MuteAudioAllTerm(bool mute) override;
    int LockVideo(std::uint32_t termId, const std::list<int> &videoIds) override;
    int UnLockVideo(std::uint32_t termId, const std::list<int> &videoIds) override;
    int ForceMuteAudio(bool mute) override;
    int RspWhoHandUp(std::uint32_t termId, bool agree) override;
    int PutAllHandDown() override;
    int ChangeTermName(const std::string &name) override;
    int SendTermsMessage(const std::list<int> &termIds, const std::string &text) override;
    int ReqZQLayoutInfo(int layoutType, int sponsorType) override;
    int ChangeConfMode(int mode, int sendType) override;
    int ChangeFilterNoVideo(bool filter) override;
    int StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &request) override;
    int StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &request) override;
    int StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &request) override;
    int StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &request) override;
    int StartSendDualVideo(int shareType, bool isShareVideo,
                           const VimoroRtc::ZQConfigureDualVideo &config) override;
    int StopSendDualVideo() override;
    int ChangeSendDualVideoStatus(const VimoroRtc::ZQConfigureDualVideo &config) override;
    int RspSendDualVideoProxy(std::uint32_t termId, bool agree, const std::string &token) override;
    // Marks on a shared screen.
    int AddScreenLabel(const VimoroRtc::ZQScreenLableAttr &label) override;
    int RunningStatusNotify(int statusClass, int statusSubClass, const std::string &text) override;
    int setDeviceState(int kind, int state, const std::string &text) override;
    int CmdSetCoHosts(int op, const std::list<unsigned> &userIds) override;
    int ChangeConfShareProperties(int mask, const VimoroRtc::ZQConfigureDualVideo &config) override;
    int CmdStopSendShareDualVideo(std::uint32_t sharerTermId) override;
    int AddSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &style) override;
    int StopSubtitle() override;

private:
    ZQ::IZentrolConference *conference() const;
    ZQ::IZentrolConferenceControl *control() const;

    ZQ::IZentrolConference *const m_conference;
    ZQ::IZentrolConferenceControl *const m_control;
};

} // namespace Zq::RRtc
