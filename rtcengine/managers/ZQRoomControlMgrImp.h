#pragma once

#include "ferolin_export.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"

#include <atomic>
#include <initializer_list>
#include <string>

namespace VimoroRtc {

class ShareWorkCenter;
class ZQJobBase;

// The engine's room-control manager. Each operation runs on the caller's
// thread: it checks the engine state and the caller's rights in a fixed
// order (the first check that fails decides the result, and nothing is
// posted or changed then), builds one job carrying the command and posts it
// to the worker. The state it reads is the work centre's atomics and the
// locked terminal cache, never the terminal table's plain fields, which the
// worker rewrites.
class FEROLIN_EXPORT ZQRoomControlMgrImp : public ZQRoomControlMgr
{
public:
    // The checks, by the letters the operations list them in.
    enum class Check {
        Init,          // a work centre: -4 "initialize first... !"
        NotExited,     // the user has not asked to leave: -4
        NotExited3,    // as NotExited, with "!!!"
        InConf,        // status 4: -4 "You are not in conference !"
        InConf2,       // as InConf, with "!!"
        NotReconnect,  // not reconnecting: -4
        ChairOrCoHost, // -1
        ChairOrCoHost2,
        ChairOnly, // -1
    };

    // The manager installs itself as the work centre's handler of debug
    // commands and takes it back when it goes.
    explicit ZQRoomControlMgrImp(ShareWorkCenter *workCentre);
    ~ZQRoomControlMgrImp() override;
    ZQRoomControlMgrImp(const ZQRoomControlMgrImp &) = delete;
    ZQRoomControlMgrImp &operator=(const ZQRoomControlMgrImp &) = delete;

    int setCallBack(ZQCallBack *callback) override;
    ZQCallBack *getCallBack() const { return callback_.load(); }
    int ReqZQConfStatus(const int &request) override;
    int EnableReqConfTermList() override;
    int MasterTransfer(const ZQConferenceCtrlMasterTransfer &ctrl) override;
    int RspWhoHandUp(const ZQConferenceCtrlRspWhoHandUp &ctrl) override;
    int PutAllHandDown() override;
    int HandUp(bool handUp) override;
    int ForceMuteAudio(const ZQConferenceCtrlForceMuteAudio &ctrl) override;
    int MuteAudioAllTerm(const ZQConferenceCtrlMuteAudioAllTerm &ctrl) override;
    int StartMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl) override;
    int StopMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl) override;
    int StartMeetingLive(const ZQConferenceCtrlStartMeetingLive &ctrl) override;
    int StopMeetingLive(const ZQConferenceCtrlStopMeetingLive &ctrl) override;
    int ChangeLiveSetting(const ZQConferenceCtrlChangeLiveSetting &ctrl) override;
    int ChangeConfMode(const ZQConferenceCtrlChangeConfMode &ctrl) override;
    int SetScreenZQLayout(const ZQConferenceCtrlSetScreenLayout &ctrl) override;
    int ReqZQLayoutInfo(const ZQConferenceCtrlReqLayoutInfo &ctrl) override;
    int LockConf(const ZQConferenceCtrlLockConf &ctrl) override;
    int MuteAudio(int termId) override;
    int UnMuteAudio(int termId) override;
    int SendConfMessage(const std::list<int> &termIds, const std::string &text) override;
    int SendIMMessage(const std::list<int> &termIds, const std::string &text) override;
    int StartSendDualVideo(int shareType, bool isShareVideo,
                           const ZQConfigureDualVideo &av) override;
    int RspSendDualVideoProxy(int termId, bool isOk, const char *token) override;
    int ChangeConfShareProperties(int changeMask, const ZQConfigureDualVideo &av) override;
    int ChangeSendDualVideoStatus(const ZQConfigureDualVideo &av) override;
    int AddScreenLabel(const ZQScreenLableAttr &label) override;
    int SetCallWaitingState(const ZQConferenceCtrlCallWaitingState &ctrl) override;
    int ReqConfGroupMeetingRoomTerLists(const ZQConferenceCtrlGroupMeetingRoomList &ctrl) override;
    int SetTerJoinGroupMeetingRoom(const ZQConferenceCtrlGroupMeetingRoomMove &ctrl) override;
    int CtrlTerExitGroupMeetingRoom(const ZQConferenceCtrlExitGroupMeetingRoom &ctrl) override;
    int TermSelfExitGroupMeetingRoom(const ZQConferenceCtrlSelfExitGroupMeetingRoom &ctrl) override;
    int ExitConf(const char *reason, int reserved) override;
    int ExitCAS(const char *reason) override;
    int DelParticipants(const ZQConferenceCtrlDelParticipants &ctrl) override;
    int SelectVideo(const std::list<RequestVideoParam> &params) override;
    int SetIsAutoReqTerm(bool autoRequest) override;
    int ChangeTermName(const char *newName) override;
    int LockVideo(const ZQConferenceCtrlLockVideo &ctrl) override;
    int UnLockVideo(const ZQConferenceCtrlLockVideo &ctrl) override;
    int AddSubtitle(const ZQConferenceCtrlAddSubtitle &ctrl) override;
    int StopSubtitle(const int &sponsortype) override;
    int DisplayTername(const ZQConferenceCtrlDisplayTername &ctrl) override;
    int HideTername(const int &sponsortype) override;
    int ReqConfRollCallInfoStatus() override;
    int CmdMCSetConfRollCallState(const ZQConferenceCtrlSetRollCallState &ctrl) override;
    int CmdMCRollCallTer(const ZQConferenceCtrlRollCallTer &ctrl) override;
    int CmdMCRollCallTerResult(const ZQConferenceCtrlRollCallTerResult &ctrl) override;
    int CmdMCSetRollCallBroadcast(const ZQConferenceCtrlRollCallBroadcast &ctrl) override;
    int RunningStatusNotify(int statusClass, int statusSubClass, const char *data) override;
    int ChangeFilterNoVideo(const ZQConferenceCtrlFilterNoVideo &ctrl) override;
    int CmdStopSendShareDualVideo(const int &duovideoterid) override;
    int SetUserCmdToEngine(int argc, char **argv) override;
    int SetRoomPreInfo(const ZQRoomPreInfo &preInfo) override;
    int MutePlayOutAudio(int termId) override;
    int UnMutePlayOutAudio(int termId) override;
    int SetPhoneInfo(int dbm, int asu) override;
    int ResetAudioDevice() override;
    int SetAudioNsStatus(int status) override;
    int NotifyNetworkChanged() override;
    int RequestKeyFrame(int stermid, int srcid) override;
    void setEnabledUserUse(bool enable) override;
    int SetUsrNotify(const ZQUsrNotifyParam &param) override;
    int CmdMCSetConfRollCallList(const ZQConferenceCtrlRollCallList &ctrl) override;
    int AddNewVideoSource(const std::list<ZQSourceInfo> &addSrcinfos,
                          const std::list<ZQSourceInfo> &allSrcinfos) override;
    int RemoveNewVideoSource(const std::list<ZQSourceInfo> &removeSrcinfos,
                             const std::list<ZQSourceInfo> &allSrcinfos) override;
    int ChangeTransPower(int transPowerType) override;
    int SetTransEnable(int type) override;
    void setNativeCallbackEnable(bool enable) override;
    int MuteVideo(int stermid, const std::list<int> &srcids) override;
    int UnMuteVideo(int stermid, const std::list<int> &srcids) override;
    int ChangeVideoSourceNameOrPriority(int changeType,
                                        const std::list<ZQSourceInfo> &srcinfos) override;
    int CmdSetCoHosts(int opttype, const std::list<unsigned int> &cohostsSuids) override;
    int CmdBytesToOtherTer(const std::list<unsigned int> &distSuids,
                           const ZQTermMessage &msg) override;
    int IndMCBytesToTers(const std::list<unsigned int> &rspSuids,
                         const ZQTermMessage &msg) override;
    void getRoomInfo(GroupMeetingRoomInfo &roomInfo) override;
    int SetLocalRecordAudioCallbackStatus(bool toSet, ZQAudioCallbackFormat *want) override;
    int SetLocalPlayOutAudioCallbackStatus(bool toSet, ZQAudioCallbackFormat *want) override;
    int ReqJoinCAS(const ZentrolJoinCASContext &context) override;
    int SetIsDefaultVideoDev(ZQDefaultVideoDev dev) override;

    // The checks of an operation, in order: 0 when all pass, else the code
    // of the first that fails (its line is logged).
    int Checks(const char *fn, std::initializer_list<Check> checks) const;
    // The terminal id an operation's id stands for: itself, or, while
    // user-id addressing is on, the terminal of that user (-1 for none).
    int MapId(int id) const;
    bool IsChairOrCoHost() const;
    bool IsChair() const;
    // The own terminal, or one the terminal cache holds.
    bool IsKnownTerminal(int termId) const;

private:
    int post(ZQJobBase *job, int type);
    int mute(const char *fn, int termId, bool mute);
    int playOut(const char *fn, int termId, bool on);
    int recordTarget(const char *fn, const ZQConferenceCtrlMeetingRecord &ctrl, const char *what,
                     int *mapped) const;
    int muteVideo(const char *fn, int stermid, const std::list<int> &srcids, bool mute);
    int sendMessage(const char *fn, const std::list<int> &termIds, const std::string &text,
                    bool im);
    int exitCommon(const char *fn);

    std::atomic<ZQCallBack *> callback_{nullptr};
    ShareWorkCenter *const wc_;
};

} // namespace VimoroRtc
