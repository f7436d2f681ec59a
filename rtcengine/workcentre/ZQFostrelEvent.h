#pragma once

#include "ferolin_export.h"
#include "platform/callserver/client/IFostrel.h"
#include "platform/corelib/RMutex.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <atomic>
#include <string>

namespace IFOSTREL {
class NetworkFostrel;
}

namespace VimoroRtc {

class ShareWorkCenter;
class ZQJobBase;

// The call-server event sink. It owns the call-server client, through which
// every command goes; the client lives exactly as long as the sink. The
// client calls the events on its own threads: each is copied deeply into a
// session job and posted, so the work centre changes only on the worker.
class FEROLIN_EXPORT ZQFostrelEvent : public IFOSTREL::IFostrelInfoSink
{
public:
    explicit ZQFostrelEvent(ShareWorkCenter *conference);
    ~ZQFostrelEvent() override;

    IFOSTREL::IFostrel *GetClient() const { return active_.load(); }
    // Where the next join goes: with an address ("127.0.0.1:<port>", from
    // the join answer) the machine's call server, admitted by the answer's
    // ticket; without one (or with one that is not an address) the
    // in-process loopback client. Called before the stack starts. A client
    // once made lives as long as the sink, since other threads may still
    // hold it.
    void UseCallServer(const std::string &address, const std::string &ticket,
                       const std::string &userDomain = std::string());
    void SetCascadeStack() { cascadeStack_ = true; }
    bool IsCascadeStack() const { return cascadeStack_; }
    int NotifyNetworkChanged();
    // Leaves the MC: the terminal cache is emptied and, unless the terminal
    // moves to the waiting room, the stack is wound down; the engine is then
    // ready (1) or waiting (5).
    int UserUnInitMC(bool bCallwaiting);

    // A terminal record of the call server as the engine keeps it.
    static TermInfo ToTermInfo(const IFOSTREL::TermRecord &r);
    // The same values written over an existing terminal: what assigning
    // ToTermInfo(r) to it does (its subscription slots and sharing flag stay).
    static void AssignTermInfo(TermInfo &t, const IFOSTREL::TermRecord &r);
    // The same from a record that is not needed afterwards: its texts are
    // moved into the entry.
    static void AssignTermInfo(TermInfo &t, IFOSTREL::TermRecord &&r);
    // The control code of a peer message marked as coming from the SDK
    // control: an object whose "fromsdklog" is an integer; the code is its
    // integer "log", else 0. False for anything else (text not JSON too).
    static bool ControlCode(const char *text, int &code);

    void OnInitStack(int32_t isok) override;
    void OnFiniStack(int32_t type) override;
    void OnRspJoinConf(bool isok, const IFOSTREL::ReasonInfo &reason) override;
    void OnRspJoinConf(bool isok, const IFOSTREL::JoinConfRsp &rsp) override;
    void OnRspConfTermList(bool isok, const IFOSTREL::ReasonInfo &reason) override;
    void OnRspConfTermList(bool isok, uint64_t confid, int32_t termid, int32_t chairid,
                           int32_t duoTermId,
                           const std::vector<IFOSTREL::TermRecord> &terms) override;
    void OnRspConfStatus(bool isok, uint64_t confid, const IFOSTREL::ConfStatusRecord &status,
                         const IFOSTREL::ReasonInfo &reason) override;
    void OnIndNewTerJoinConf(uint64_t confid, int32_t termid,
                             const IFOSTREL::TermRecord &term) override;
    void OnIndTerLeaveConf(uint64_t confid, int32_t termid, int32_t leaveid,
                           const IFOSTREL::ReasonInfo &reason) override;
    void OnIndTerMute(uint64_t confid, int32_t termid, int32_t a, int32_t muteid) override;
    void OnIndTerMuteAll(uint64_t confid, int32_t termid, int32_t is_mute) override;
    void OnRspSendAssistantVideo(bool isok, uint64_t confid, int32_t termid,
                                 const IFOSTREL::ReasonInfo &reason) override;
    void OnIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid, int32_t avtype,
                            int32_t sharedaudio) override;
    void OnIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharingtermid) override;
    void OnIndChairEndConf(uint64_t confid, int32_t termid, int32_t a, int32_t b,
                           const IFOSTREL::ReasonInfo &reason) override;

    // Conference control.
    void OnIndChangeConfMode(uint64_t confid, int32_t termid, int32_t confmode) override;
    void OnIndNotifyTerHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                              bool ishandup) override;
    void OnIndPermissionTerRaiseHand(uint64_t confid, int32_t termid, bool ispermission) override;
    void OnIndChairTransfer(uint64_t confid, int32_t termid, int32_t chairtermid) override;
    void OnIndCancelTerMute(uint64_t confid, int32_t termid, int32_t a, int32_t unmuteid) override;
    void OnIndForceMute(uint64_t confid, int32_t termid, bool isforcemute) override;
    void OnIndFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo) override;
    void OnIndTerAddSubtitle(uint64_t confid, int32_t termid, const std::string &subtitlemsg,
                             const IFOSTREL::SubtitleRecord &subtitle) override;
    void OnIndChairLock(uint64_t confid, int32_t termid, int32_t lockid,
                        const std::vector<int32_t> &srcids) override;
    void OnIndChairUnLock(uint64_t confid, int32_t termid, int32_t unlockid,
                          const std::vector<int32_t> &srcids) override;
    void OnIndChairLockConf(uint64_t confid, int32_t termid, bool isconflocked) override;
    void OnIndRollCallTer(uint64_t confid, int32_t termid,
                          const IFOSTREL::RollCallTermRecord &term) override;
    void OnIndRollCallTerResult(uint64_t confid, int32_t termid,
                                const IFOSTREL::RollCallTermRecord &term, bool ispass) override;
    void OnIndBytesToOtherTer(uint64_t confid, int32_t termid, int32_t sender,
                              const IFOSTREL::ByteMessageRecord &msg) override;
    void OnIndBytesToTers(uint64_t confid, int32_t termid, int32_t sender,
                          const IFOSTREL::ByteMessageRecord &msg) override;
    bool OnIndCASChangeTranslationPermissionToTer(uint64_t confid, int32_t termid,
                                                  int32_t permission) override;
    void OnIndCASTranslationStateToTer(uint64_t confid, int32_t termid, int32_t state,
                                       const IFOSTREL::ReasonInfo &reason) override;

    // Forwarded indications and layouts.
    void OnIndTerConfCallWaitingState(uint64_t confid, int32_t termid, uint8_t ccwstate) override;
    void OnIndTerCRSRecState(uint64_t confid, int32_t termid, int32_t recstate,
                             const IFOSTREL::ReasonInfo &reason) override;
    void OnIndTerDisplayOtherTername(uint64_t confid, int32_t termid,
                                     const IFOSTREL::SubtitleRecord &style) override;
    void OnIndTerHideOtherTername(uint64_t confid, int32_t termid) override;
    void OnIndTerStopSubtitle(uint64_t confid, int32_t termid) override;
    void OnIndTerPutAllHandDown(uint64_t confid, int32_t termid) override;
    bool OnIndTermStatusToTerm(uint64_t confid, int32_t termid, int32_t sts_termid,
                               int32_t status_id, int32_t status_sub_id,
                               const char *status) override;
    void OnIndTranslationState(uint64_t confid, int32_t termid, int32_t state,
                               const IFOSTREL::ReasonInfo &reason) override;
    void OnMPIndLayoutInfo(uint64_t confid, int32_t termid,
                           const std::vector<IFOSTREL::LayoutRecord> &layouts) override;

    // Messages, control messages and live indications.
    bool IndTextMsgToTers(uint64_t confid, int32_t termid, int32_t from_stermid,
                          const char *text) override;
    bool IndMsgToTer(uint64_t confid, int32_t termid, int32_t from_stermid,
                     const char *text) override;
    void IndLiveSettingChanged(uint64_t confid, int32_t,
                               const IFOSTREL::LiveSettingRecord &setting) override;
    void IndTerCRSLiveState_New(const IFOSTREL::LiveStateRecord &live,
                                const IFOSTREL::ReasonInfo &reason) override;
    void IndTerSpecialtypeTransfer(uint64_t confid, int32_t termid, int32_t nspclterid,
                                   int32_t nspcltype) override;
    bool IndChangeTranslationPermission(uint64_t confid, int32_t termid,
                                        int32_t permission) override;

    // Terminal record changes.
    void OnIndChangeName(uint64_t confid, int32_t termid, int32_t change_termid,
                         const char *name) override;
    bool OnIndChangeTerInfo(uint64_t confid, int32_t termid, int32_t changestermid,
                            const IFOSTREL::TermInfoChangeRecord &change) override;
    void OnIndChangeVideoSourceName(uint64_t confid, int32_t termid, int32_t changeterid,
                                    const std::vector<IFOSTREL::SourceRecord> &sources) override;
    void
    OnIndChangeVideoSourcePriority(uint64_t confid, int32_t termid, int32_t changeterid,
                                   const std::vector<IFOSTREL::SourceRecord> &sources) override;
    void OnIndChangePreset(uint64_t confid, int32_t termid, int32_t changeid,
                           const std::vector<IFOSTREL::PresetRecord> &presets) override;
    void
    OnIndParticipantsOrder(uint64_t confid, int32_t termid,
                           const std::vector<IFOSTREL::ParticipantOrderRecord> &order) override;
    void OnIndSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                         const std::vector<uint32_t> &suids, int32_t indtype) override;
    void OnIndSetCoHostsFailed(uint64_t confid, int32_t termid, int32_t opttype,
                               const std::vector<uint32_t> &suids,
                               const IFOSTREL::ReasonInfo &reason) override;

    // Media processors, screens and P2P addresses.
    bool OnIndConfAllMPIInfoToTer(uint64_t confid, int32_t termid,
                                  const std::vector<IFOSTREL::MPRecord> &mps) override;
    bool OnIndMPIInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                           int32_t addordel) override;
    bool OnIndScreenInfoToTer(uint64_t confid, int32_t termid, int32_t channelid, int32_t screenid,
                              int32_t screentype, int32_t addordel) override;
    bool OnIndP2PInfoToTer(uint64_t confid, int32_t termid, int32_t id, int32_t, int32_t nat_type,
                           const IFOSTREL::P2PAddress &mapped_addr,
                           const IFOSTREL::P2PAddress *const *local_addr, int32_t count) override;

    // Video sources, devices and remote camera commands.
    void OnIndTersCloseCamera(uint64_t confid, int32_t termid, int32_t closeterid,
                              const std::vector<int32_t> &srcids) override;
    void OnIndTersOpenCamera(uint64_t confid, int32_t termid, int32_t openterid,
                             const std::vector<int32_t> &srcids) override;
    void OnIndTerNewVideoSourceJoined(uint64_t confid, int32_t termid, int32_t stermid,
                                      const std::vector<IFOSTREL::SourceRecord> &added,
                                      const std::vector<IFOSTREL::SourceRecord> &all) override;
    void OnIndTerVideoSourceLeave(uint64_t confid, int32_t termid, int32_t stermid,
                                  const std::vector<IFOSTREL::SourceRecord> &removed,
                                  const std::vector<IFOSTREL::SourceRecord> &all) override;
    bool OnIndTerChangeDeviceInfos(uint64_t confid, int32_t termid, int32_t changestermid,
                                   const IFOSTREL::DeviceChangeRecord &change) override;

    // Commands of the media controller.
    void OnCmdSetMultiScreenLayout(uint64_t confid, int32_t termid,
                                   const IFOSTREL::MultiScreenLayoutRecord &layout) override;
    void OnCmdUpdatePaticipants(uint64_t confid, int32_t, int32_t operation,
                                const std::vector<IFOSTREL::TermRecord> &participants) override;
    void
    OnCmdStartSendVideo(uint64_t confid, int32_t termid,
                        const std::vector<IFOSTREL::EncoderRequestRecord> &vencoderReqs) override;
    void OnCmdReOpenMediaPort(uint64_t confid, int32_t termid, const char *netmp_ip, int32_t a_rtp,
                              int32_t a_rtcp, int32_t v_rtp, int32_t v_rtcp, int32_t v2_rtp,
                              int32_t v2_rtcp, int32_t v3_rtp, int32_t v3_rtcp, int32_t d_rtp,
                              int32_t d_rtcp, int32_t) override;
    bool OnCmdTerStartP2P(uint64_t confid, int32_t rterm_id) override;
    bool OnCmdTerStopP2P(uint64_t confid, int32_t termid) override;

    // Roll call, polling and white list.
    void OnIndTerModifyConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                        const IFOSTREL::RollCallListRecord &list) override;
    void OnIndTerConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                   bool isbroadcast, int32_t maintermid,
                                   const IFOSTREL::ReasonInfo &reason) override;
    void OnIndTerRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast) override;
    void OnIndTerAutoPollInfo(uint64_t confid, int32_t termid,
                              const std::vector<IFOSTREL::AutoPollRecord> &polls) override;
    void OnIndWhitelistInfo(uint64_t confid, int32_t termid,
                            const IFOSTREL::WhiteListRecord &list) override;
    void OnIndTerInWhitelistState(uint64_t confid, int32_t termid, int32_t whitelisttype,
                                  bool inwhitelist) override;

    // Group-room lists, roll-call status, layouts and templates.
    void OnRspConfGroupMeetingRoomTerLists(bool isok, const IFOSTREL::ReasonInfo &reason) override;
    void OnRspConfGroupMeetingRoomTerLists(
        bool isok, uint64_t confid, const std::vector<IFOSTREL::GroupRoomTermList> &lists) override;
    void OnRspConfRollCallInfoStatus(uint64_t confid, int32_t termid,
                                     const IFOSTREL::RollCallStatusRecord &status) override;
    void OnRspLayoutInfo(uint64_t confid, int32_t termid,
                         const std::vector<IFOSTREL::LayoutRecord> &layouts) override;
    void OnIndTemplateInfo(uint64_t confid, int32_t termid,
                           const std::vector<IFOSTREL::TemplateRecord> &templates,
                           uint64_t confdeftempid) override;

    // Share status, rules, labels and the stop request.
    void OnIndConfStatusToTerm(uint64_t confid, int32_t termid,
                               const IFOSTREL::SharePropertyRecord &status) override;
    void OnIndConfStatusToTerm2(uint64_t confid, int32_t termid, int32_t mask,
                                const IFOSTREL::SharePropertyRecord &status) override;
    void OnIndStopSendAssistVideo(uint64_t confid, int32_t termid) override;
    bool OnIndAssistVideolabelClear(uint64_t confid, int32_t termid, int32_t labeltermid) override;
    bool OnIndSendAssistVideolabel(uint64_t confid, int32_t termid, int32_t lableterid,
                                   int32_t operatedtype, int32_t labletype, int32_t lablesize,
                                   int32_t lablecolor, int32_t linetype, double leftuppointsx,
                                   double leftuppointsy, double rightdownpointsx,
                                   double rightdownpointsy, int32_t rx, int32_t ry) override;

    // Group meeting rooms.
    void OnIndTerJoinedGroupMeetingRoom(const IFOSTREL::GroupRoomJoinRecord &join) override;
    void OnIndTerEnterGroupMeetingRoom(uint64_t confid,
                                       const IFOSTREL::GroupRoomTermRecord &term) override;
    void OnIndTerLeaveGroupMeetingRoom(uint64_t confid,
                                       const IFOSTREL::GroupRoomTermRecord &term) override;

    // The cascade join answer.
    void OnRspJoinCAS(bool isok, const IFOSTREL::JoinCasRsp &rsp) override;
    void OnRspJoinCAS(bool isok, const IFOSTREL::ReasonInfo &reason) override;

    void OnIndTerLeaveCAS(uint64_t confid, int32_t termid, int32_t leaveid,
                          const IFOSTREL::ReasonInfo &reason) override;

    // Cascade indications.
    void OnCasIndChangeName(uint64_t confid, int32_t termid, int32_t change_termid,
                            const char *name) override;
    void OnCasIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                               std::string dualvideo_name, int32_t avtype,
                               int32_t sharedaudio) override;
    void OnCasIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharer) override;
    void OnCasIndConfStatusToTerm(uint64_t confid, int32_t termid, int32_t mask,
                                  const IFOSTREL::SharePropertyRecord &share) override;
    bool OnCasIndMPIInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                              int32_t addordel) override;
    bool OnCasIndScreenInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                 int32_t screenid, int32_t screentype, int32_t addordel) override;
    bool OnCasIndConfAllMPIInfoToTer(uint64_t confid, int32_t termid,
                                     const std::vector<IFOSTREL::MPRecord> &mps) override;

    void OnReqAssistVideoProxy(uint64_t confid, int32_t termid, int32_t avid) override;

    // The longest text message taken from the call server.
    static constexpr size_t kMaxTextLength = 65534;

private:
    bool userExited(const char *event) const;
    // The common path of a posting event: the Start line, the exit check
    // (nullptr once the user has left) and the job with its type code.
    template <typename Job> Job *Begin(const char *event, int code);
    void Post(ZQJobBase *job, const char *event);

    // The loopback client, made with the sink (set by the constructor only).
    IFOSTREL::IFostrel *client_ = nullptr;
    // The client commands go to: the loopback or the network client.
    std::atomic<IFOSTREL::IFostrel *> active_{nullptr};
    Zq::RMutex networkLock_;
    IFOSTREL::NetworkFostrel *network_ ZQ_GUARDED_BY(networkLock_) = nullptr;
    ShareWorkCenter *const conference_;
    std::atomic<bool> cascadeStack_{false};
};

} // namespace VimoroRtc
