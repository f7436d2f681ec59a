/*
 * Supplies do-nothing defaults for the client's event interface, so a concrete sink overrides just
 * the events it cares about. A client delivers an event by calling one of these methods on the
 * sink it was created with; LoopbackFostrel does so from its own event thread, one queued event at
 * a time and without holding its lock. Handlers that return nothing have empty bodies, and those
 * that return bool answer true. No state is kept here, so the defaults put no demands on order or
 * calling thread. The out-of-line destructors of both interfaces are defined here too.
 */
#include "platform/callserver/client/IFostrel.h"

// The sink's default bodies ignore every event; the parameters are named
// for the reader only.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace IFOSTREL {

void IFostrelInfoSink::OnInitStack(int32_t isok) {}
void IFostrelInfoSink::OnFiniStack(int32_t type) {}
// An unnamed parameter still belongs to the signature. An override has to take the same type in
// the same place, or it becomes a separate function that callers of the interface do not reach;
// marking it override lets the compiler catch the slip.
void IFostrelInfoSink::OnReservedEvent1(int32_t) {}
// Two overloads share this name, and the type of the second argument picks between them, not the
// value of isok. Declaring one of them in a derived class hides the other for calls made through
// that class, so a sink that wants both outcomes overrides both or adds a using declaration.
void IFostrelInfoSink::OnRspJoinConf(bool isok, const ReasonInfo &reason) {}
void IFostrelInfoSink::OnRspJoinConf(bool isok, const JoinConfRsp &rsp) {}
void IFostrelInfoSink::OnRspJoinCAS(bool isok, const JoinCasRsp &rsp) {}
void IFostrelInfoSink::OnRspJoinCAS(bool isok, const ReasonInfo &reason) {}
// This form carries neither confid nor termid, so an override that follows several conferences
// cannot tell from the arguments alone which request is being answered.
void IFostrelInfoSink::OnRspConfTermList(bool isok, const ReasonInfo &reason) {}
// termid, chairid and duoTermId sit side by side with the same type, so swapping them compiles
// without complaint. terms refers to the caller's vector; copy whatever must outlive the call.
void IFostrelInfoSink::OnRspConfTermList(bool isok, uint64_t confid, int32_t termid,
                                         int32_t chairid, int32_t duoTermId,
                                         const std::vector<TermRecord> &terms)
{}
// Unlike OnRspConfTermList, one signature carries both the status and the reason, so isok is what
// tells an override which outcome it is handling.
void IFostrelInfoSink::OnRspConfStatus(bool isok, uint64_t confid, const ConfStatusRecord &status,
                                       const ReasonInfo &reason)
{}
void IFostrelInfoSink::OnRspSendAssistantVideo(bool isok, uint64_t confid, int32_t termid,
                                               const ReasonInfo &reason)
{}
void IFostrelInfoSink::OnRspLayoutInfo(uint64_t confid, int32_t termid,
                                       const std::vector<LayoutRecord> &panes)
{}
void IFostrelInfoSink::OnCmdSetMultiScreenLayout(uint64_t confid, int32_t termid,
                                                 const MultiScreenLayoutRecord &layout)
{}
// The third argument has no name here, which makes operation the fourth. Both are int32_t, so an
// override that miscounts still compiles and reads the wrong value.
void IFostrelInfoSink::OnCmdUpdatePaticipants(uint64_t confid, int32_t, int32_t operation,
                                              const std::vector<TermRecord> &participants)
{}
void IFostrelInfoSink::OnIndParticipantsOrder(uint64_t confid, int32_t termid,
                                              const std::vector<ParticipantOrderRecord> &order)
{}
void IFostrelInfoSink::OnIndTerCRSRecState(uint64_t confid, int32_t termid, int32_t recstate,
                                           const ReasonInfo &reason)
{}
// Takes no separate confid or termid, unlike the recording event above, which leaves an override
// with live and reason as its sole inputs.
void IFostrelInfoSink::IndTerCRSLiveState_New(const LiveStateRecord &live, const ReasonInfo &reason)
{}
void IFostrelInfoSink::IndLiveSettingChanged(uint64_t confid, int32_t,
                                             const LiveSettingRecord &setting)
{}
void IFostrelInfoSink::OnIndChangeConfMode(uint64_t confid, int32_t termid, int32_t confmode) {}
void IFostrelInfoSink::OnMPIndLayoutInfo(uint64_t confid, int32_t termid,
                                         const std::vector<LayoutRecord> &panes)
{}
// confdeftempid is 64 bits wide like confid, while termid has 32 bits; keeping it in an int32_t
// would cut off the upper half.
void IFostrelInfoSink::OnIndTemplateInfo(uint64_t confid, int32_t termid,
                                         const std::vector<TemplateRecord> &templates,
                                         uint64_t confdeftempid)
{}
void IFostrelInfoSink::OnIndNewTerJoinConf(uint64_t confid, int32_t termid, const TermRecord &term)
{}
void IFostrelInfoSink::OnIndTerLeaveConf(uint64_t confid, int32_t termid, int32_t leaveid,
                                         const ReasonInfo &reason)
{}
// Same argument list as OnIndTerLeaveConf but a separate event: overriding one does not make a
// sink receive the other.
void IFostrelInfoSink::OnIndTerLeaveCAS(uint64_t confid, int32_t termid, int32_t leaveid,
                                        const ReasonInfo &reason)
{}
void IFostrelInfoSink::OnIndNotifyTerHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                                            bool ishandup)
{}
void IFostrelInfoSink::OnIndPermissionTerRaiseHand(uint64_t confid, int32_t termid,
                                                   bool ispermission)
{}
void IFostrelInfoSink::OnIndTerPutAllHandDown(uint64_t confid, int32_t termid) {}
void IFostrelInfoSink::OnIndChairEndConf(uint64_t confid, int32_t termid, int32_t, int32_t,
                                         const ReasonInfo &reason)
{}
void IFostrelInfoSink::OnIndChairTransfer(uint64_t confid, int32_t termid, int32_t chairtermid) {}
// muteid comes last, after an unnamed int32_t. Reading the third argument in its place would
// compile just as well, and OnIndCancelTerMute has the same layout.
void IFostrelInfoSink::OnIndTerMute(uint64_t confid, int32_t termid, int32_t, int32_t muteid) {}
void IFostrelInfoSink::OnIndCancelTerMute(uint64_t confid, int32_t termid, int32_t,
                                          int32_t unmuteid)
{}
void IFostrelInfoSink::OnIndForceMute(uint64_t confid, int32_t termid, bool isforcemute) {}
void IFostrelInfoSink::OnIndChangePreset(uint64_t confid, int32_t termid, int32_t changeid,
                                         const std::vector<PresetRecord> &presets)
{}
// filternovideo is an int32_t where isforcemute above is a bool, so the type lets values other
// than 0 and 1 through.
void IFostrelInfoSink::OnIndFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo) {}
void IFostrelInfoSink::OnIndTerAddSubtitle(uint64_t confid, int32_t termid,
                                           const std::string &subtitlemsg,
                                           const SubtitleRecord &style)
{}
void IFostrelInfoSink::OnIndTerStopSubtitle(uint64_t confid, int32_t termid) {}
void IFostrelInfoSink::OnIndTerDisplayOtherTername(uint64_t confid, int32_t termid,
                                                   const SubtitleRecord &style)
{}
void IFostrelInfoSink::OnIndTerHideOtherTername(uint64_t confid, int32_t termid) {}
void IFostrelInfoSink::OnIndStdTerSeeingStyle(int32_t, int32_t, int32_t, int32_t) {}
void IFostrelInfoSink::OnIndWhitelistInfo(uint64_t confid, int32_t termid,
                                          const WhiteListRecord &list)
{}
void IFostrelInfoSink::OnIndTerInWhitelistState(uint64_t confid, int32_t termid,
                                                int32_t whitelisttype, bool inwhitelist)
{}
// name is a raw pointer with no length beside it. LoopbackFostrel builds its callback arguments
// for the duration of the call, so an override that wants to keep the name must copy the text, not
// the pointer.
void IFostrelInfoSink::OnIndChangeName(uint64_t confid, int32_t termid, int32_t change_termid,
                                       const char *name)
{}
void IFostrelInfoSink::OnCasIndChangeName(uint64_t confid, int32_t termid, int32_t change_termid,
                                          const char *name)
{}
// dualvideo_name is passed by value, unlike the subtitle text of OnIndTerAddSubtitle. An override
// must take it by value as well to match, and may then move from it.
void IFostrelInfoSink::OnCasIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                                             std::string dualvideo_name, int32_t avtype,
                                             int32_t sharedaudio)
{}
void IFostrelInfoSink::OnCasIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharer) {}
// Carries a mask next to the share record, as OnIndConfStatusToTerm2 does; OnIndConfStatusToTerm
// has the record alone.
void IFostrelInfoSink::OnCasIndConfStatusToTerm(uint64_t confid, int32_t termid, int32_t mask,
                                                const SharePropertyRecord &share)
{}
// Answers true without looking at the arguments. From the result alone, a caller cannot tell a
// sink that left this event alone from one that handled it and agreed.
bool IFostrelInfoSink::OnCasIndMPIInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                            int32_t addordel)
{
    return true;
}
// Four int32_t values follow termid: channelid, screenid, screentype, addordel. The compiler
// cannot catch a mix-up among them, so keep the order when forwarding to another sink.
bool IFostrelInfoSink::OnCasIndScreenInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                               int32_t screenid, int32_t screentype,
                                               int32_t addordel)
{
    return true;
}
// Takes the whole list in one call, where OnCasIndMPIInfoToTer takes a single channelid with
// addordel. An empty list gets the same true as a filled one.
bool IFostrelInfoSink::OnCasIndConfAllMPIInfoToTer(uint64_t confid, int32_t termid,
                                                   const std::vector<MPRecord> &mps)
{
    return true;
}
void IFostrelInfoSink::OnIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                                          int32_t avtype, int32_t sharedaudio)
{}
void IFostrelInfoSink::OnIndConfStatusToTerm(uint64_t confid, int32_t termid,
                                             const SharePropertyRecord &share)
{}
void IFostrelInfoSink::OnIndConfStatusToTerm2(uint64_t confid, int32_t termid, int32_t mask,
                                              const SharePropertyRecord &share)
{}
void IFostrelInfoSink::OnIndStopSendAssistVideo(uint64_t confid, int32_t termid) {}
void IFostrelInfoSink::OnIndAssistVideoTokenOwner(int32_t, int32_t, int32_t, int32_t) {}
void IFostrelInfoSink::OnIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharingtermid)
{}
void IFostrelInfoSink::OnIndTersCloseCamera(uint64_t confid, int32_t termid, int32_t closeterid,
                                            const std::vector<int32_t> &srcids)
{}
void IFostrelInfoSink::OnIndTersOpenCamera(uint64_t confid, int32_t termid, int32_t openterid,
                                           const std::vector<int32_t> &srcids)
{}
// added and all have the same type, so swapping them compiles. The order matches
// IndNewVideoSourceJoined on the client side: the change first, the full list second.
void IFostrelInfoSink::OnIndTerNewVideoSourceJoined(uint64_t confid, int32_t termid,
                                                    int32_t stermid,
                                                    const std::vector<SourceRecord> &added,
                                                    const std::vector<SourceRecord> &all)
{}
// Keeps the order of the joined event, with removed in the place of added.
void IFostrelInfoSink::OnIndTerVideoSourceLeave(uint64_t confid, int32_t termid, int32_t stermid,
                                                const std::vector<SourceRecord> &removed,
                                                const std::vector<SourceRecord> &all)
{}
void IFostrelInfoSink::OnIndChangeVideoSourceName(uint64_t confid, int32_t termid,
                                                  int32_t changeterid,
                                                  const std::vector<SourceRecord> &sources)
{}
void IFostrelInfoSink::OnIndChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                                      int32_t changeterid,
                                                      const std::vector<SourceRecord> &sources)
{}
// Returns bool although the source name and priority events above return nothing. An override
// needs a return on each path, since running off the end of a non-void function is undefined
// behaviour once the result is used.
bool IFostrelInfoSink::OnIndChangeTerInfo(uint64_t confid, int32_t termid, int32_t changestermid,
                                          const TermInfoChangeRecord &change)
{
    return true;
}
bool IFostrelInfoSink::OnIndTerChangeDeviceInfos(uint64_t confid, int32_t termid,
                                                 int32_t changestermid,
                                                 const DeviceChangeRecord &change)
{
    return true;
}
void IFostrelInfoSink::OnIndTerAutoPollInfo(uint64_t confid, int32_t termid,
                                            const std::vector<AutoPollRecord> &polls)
{}
void IFostrelInfoSink::OnIndChairLock(uint64_t confid, int32_t termid, int32_t lockid,
                                      const std::vector<int32_t> &srcids)
{}
void IFostrelInfoSink::OnIndChairUnLock(uint64_t confid, int32_t termid, int32_t unlockid,
                                        const std::vector<int32_t> &srcids)
{}
void IFostrelInfoSink::OnIndChairLockConf(uint64_t confid, int32_t termid, bool isconflocked) {}
void IFostrelInfoSink::OnIndTerModifyConfRollCallList(uint64_t confid, int32_t termid,
                                                      int32_t optype,
                                                      const RollCallListRecord &list)
{}
void IFostrelInfoSink::OnRspConfRollCallInfoStatus(uint64_t confid, int32_t termid,
                                                   const RollCallStatusRecord &status)
{}
// isrollcall, isbroadcast and maintermid are adjacent, and bool and int32_t convert to each other
// silently. Passing maintermid 7 one place too early would turn it into true.
void IFostrelInfoSink::OnIndTerConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                                 bool isbroadcast, int32_t maintermid,
                                                 const ReasonInfo &reason)
{}
void IFostrelInfoSink::OnIndRollCallTer(uint64_t confid, int32_t termid,
                                        const RollCallTermRecord &term)
{}
// Takes the same record as OnIndRollCallTer, with the outcome added as ispass.
void IFostrelInfoSink::OnIndRollCallTerResult(uint64_t confid, int32_t termid,
                                              const RollCallTermRecord &term, bool ispass)
{}
void IFostrelInfoSink::OnIndTerRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast)
{}
void IFostrelInfoSink::OnCmdStartSendVideo(uint64_t confid, int32_t termid,
                                           const std::vector<EncoderRequestRecord> &vencoderReqs)
{}
void IFostrelInfoSink::OnCmdStopSendVideo(int32_t, int32_t, int32_t, int32_t) {}
void IFostrelInfoSink::OnReservedEvent2(int32_t, int32_t, int32_t, int32_t) {}
// Eleven int32_t values follow netmp_ip: five rtp and rtcp pairs in the order a, v, v2, v3, d,
// then an unnamed one. Each rtp value comes directly before its rtcp value, and a shift by one
// place would go unnoticed by the compiler.
void IFostrelInfoSink::OnCmdReOpenMediaPort(uint64_t confid, int32_t termid, const char *netmp_ip,
                                            int32_t a_rtp, int32_t a_rtcp, int32_t v_rtp,
                                            int32_t v_rtcp, int32_t v2_rtp, int32_t v2_rtcp,
                                            int32_t v3_rtp, int32_t v3_rtcp, int32_t d_rtp,
                                            int32_t d_rtcp, int32_t)
{}
bool IFostrelInfoSink::OnCmdTerStartP2P(uint64_t confid, int32_t rterm_id)
{
    return true;
}
bool IFostrelInfoSink::OnCmdTerStopP2P(uint64_t confid, int32_t termid)
{
    return true;
}
// local_addr has two levels of pointer, so an entry is read as *local_addr[i], not local_addr[i].
// The default does not touch it, and a null pointer or a zero count does no harm here; an override
// has to check for itself.
bool IFostrelInfoSink::OnIndP2PInfoToTer(uint64_t confid, int32_t termid, int32_t id, int32_t,
                                         int32_t nat_type, const P2PAddress &mapped_addr,
                                         const P2PAddress *const *local_addr, int32_t count)
{
    return true;
}
bool IFostrelInfoSink::IndTextMsgToTers(uint64_t confid, int32_t termid, int32_t from_stermid,
                                        const char *text)
{
    return true;
}
// Same parameters as IndTextMsgToTers, so the method called is the one thing that tells the two
// events apart.
bool IFostrelInfoSink::IndMsgToTer(uint64_t confid, int32_t termid, int32_t from_stermid,
                                   const char *text)
{
    return true;
}
bool IFostrelInfoSink::OnIndAssistVideolabelClear(uint64_t confid, int32_t termid,
                                                  int32_t labeltermid)
{
    return true;
}
// The four corner values are doubles with six int32_t values before them and two after. Numbers
// convert silently between the two types, so a misplaced argument compiles and at worst loses its
// fraction: 0.75 passed as rx becomes 0.
bool IFostrelInfoSink::OnIndSendAssistVideolabel(
    uint64_t confid, int32_t termid, int32_t lableterid, int32_t operatedtype, int32_t labletype,
    int32_t lablesize, int32_t lablecolor, int32_t linetype, double leftuppointsx,
    double leftuppointsy, double rightdownpointsx, double rightdownpointsy, int32_t rx, int32_t ry)
{
    return true;
}
void IFostrelInfoSink::OnReqAssistVideoProxy(uint64_t confid, int32_t termid, int32_t avid) {}
void IFostrelInfoSink::OnIndTerMuteAll(uint64_t confid, int32_t termid, int32_t is_mute) {}
// status_id, status_sub_id and status have the same types and order as the arguments of
// RunningStatusNotify on the client side. status is a raw pointer, to be copied if kept.
bool IFostrelInfoSink::OnIndTermStatusToTerm(uint64_t confid, int32_t termid, int32_t sts_termid,
                                             int32_t status_id, int32_t status_sub_id,
                                             const char *status)
{
    return true;
}
bool IFostrelInfoSink::OnIndMPIInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                         int32_t addordel)
{
    return true;
}
bool IFostrelInfoSink::OnIndScreenInfoToTer(uint64_t confid, int32_t termid, int32_t channelid,
                                            int32_t screenid, int32_t screentype, int32_t addordel)
{
    return true;
}
bool IFostrelInfoSink::OnIndConfAllMPIInfoToTer(uint64_t confid, int32_t termid,
                                                const std::vector<MPRecord> &mps)
{
    return true;
}
void IFostrelInfoSink::IndTerSpecialtypeTransfer(uint64_t confid, int32_t termid,
                                                 int32_t nspclterid, int32_t nspcltype)
{}
void IFostrelInfoSink::OnIndTerJoinedGroupMeetingRoom(const GroupRoomJoinRecord &join) {}
void IFostrelInfoSink::OnIndTerEnterGroupMeetingRoom(uint64_t confid,
                                                     const GroupRoomTermRecord &term)
{}
void IFostrelInfoSink::OnIndTerLeaveGroupMeetingRoom(uint64_t confid,
                                                     const GroupRoomTermRecord &term)
{}
// ccwstate is a uint8_t, which streams print as a character: the value 65 would be logged as A.
// Convert it to int before writing it out.
void IFostrelInfoSink::OnIndTerConfCallWaitingState(uint64_t confid, int32_t termid,
                                                    uint8_t ccwstate)
{}
void IFostrelInfoSink::OnRspConfGroupMeetingRoomTerLists(bool isok, const ReasonInfo &reason) {}
// The list form of the pair above. Here too the argument list decides which overload runs, so isok
// should still be read.
void IFostrelInfoSink::OnRspConfGroupMeetingRoomTerLists(
    bool isok, uint64_t confid, const std::vector<GroupRoomTermList> &lists)
{}
bool IFostrelInfoSink::IndChangeTranslationPermission(uint64_t confid, int32_t termid,
                                                      int32_t permission)
{
    return true;
}
void IFostrelInfoSink::OnIndTranslationState(uint64_t confid, int32_t termid, int32_t state,
                                             const ReasonInfo &reason)
{}
// suids holds uint32_t while termid is int32_t. Comparing the two mixes signed and unsigned, where
// a termid of -1 turns into 4294967295.
void IFostrelInfoSink::OnIndSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                                       const std::vector<uint32_t> &suids, int32_t indtype)
{}
// Differs from OnIndSetCoHosts in its last argument, a ReasonInfo in the place of indtype, and has
// a name of its own rather than being an overload.
void IFostrelInfoSink::OnIndSetCoHostsFailed(uint64_t confid, int32_t termid, int32_t opttype,
                                             const std::vector<uint32_t> &suids,
                                             const ReasonInfo &reason)
{}
void IFostrelInfoSink::OnIndBytesToOtherTer(uint64_t confid, int32_t termid, int32_t sender,
                                            const ByteMessageRecord &msg)
{}
void IFostrelInfoSink::OnIndBytesToTers(uint64_t confid, int32_t termid, int32_t sender,
                                        const ByteMessageRecord &msg)
{}
bool IFostrelInfoSink::OnIndCASChangeTranslationPermissionToTer(uint64_t confid, int32_t termid,
                                                                int32_t permission)
{
    return true;
}
void IFostrelInfoSink::OnIndCASTranslationStateToTer(uint64_t confid, int32_t termid, int32_t state,
                                                     const ReasonInfo &reason)
{}
// Defined out of line, so users of the interface link against this one definition. LoopbackFostrel
// keeps a plain pointer to its sink and does not delete it; the sink's owner does.
IFostrelInfoSink::~IFostrelInfoSink() = default;
// DeleteIFostrel deletes through an IFostrel pointer. The destructor has to stay virtual so that
// the implementation's own destructor runs, which in LoopbackFostrel stops and joins the threads.
IFostrel::~IFostrel() = default;

} // namespace IFOSTREL
