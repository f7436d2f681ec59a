/*
 * Takes the engine's conference-control events (members, chair, sharing, media channels, roll
 * call, groups, messages) and brings them to the rest of the program. The usual path is one direct
 * call on the signal hub of ZQSdk, with the arguments untouched. Some events take another way: a
 * re-join is replayed as a status and a member list, co-host changes and byte messages go straight
 * to the terminal component, and requests for sound go to the master control. Those components are
 * looked up at each event, and one that is absent means the event is dropped.
 */
#include "rtcbusiness/meeting/room/ZQEngineConferenceControlCallback.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cstdlib>

namespace ZQ {

using namespace VimoroRtc;

namespace {

// Fetched anew for each event, so no pointer here can outlive the hub. There is no null check: the
// hub must exist before the engine's first event.
Zq::RRtcEngieSignals *hub()
{
    return ZQSdk::instance()->getRtcEngineSignals();
}

} // namespace

// info is handed on by non-const reference, so whatever the hub's observers change in it is seen
// by the engine's caller too.
void ZQEngineConferenceControlCallback::OnRspJoinConf(bool ok, const ZQConferenceAbnormal &error,
                                                      int stermid, GroupMeetingRoomInfo &info)
{
    hub()->onRspJoinConf(ok, error, stermid, info);
}

void ZQEngineConferenceControlCallback::OnRspConfStatus(bool ok, const ConfStatus &status,
                                                        const ZQConferenceAbnormal &error)
{
    hub()->OnRspConfStatus(ok, status, error);
}

// Replays a re-join through the same two hub signals that OnRspConfStatus and OnRspConfTermList
// use, so observers of a normal join need no separate case for it.
void ZQEngineConferenceControlCallback::OnIndReConnectRoomInfo(bool ok,
                                                               const ZQConferenceAbnormal &error,
                                                               const ZQReConnectRoomInfo &info,
                                                               std::deque<TermInfo> &terms)
{
    // Only the re-join into the conference, which ends with the terminal
    // list, was answered a status; the re-joins into the waiting room or
    // the cascade hand an empty list and a status nobody answered, which
    // would blank the room.
    if (terms.empty())
        return;
    // The room as the call server holds it after the re-join, as a join
    // learns it: the own terminal's number first (a restarted call server
    // numbers the terminals afresh, and the list's own entry and the video
    // selection go by it), then the status, then the members, whose list
    // replaces the one kept from before the loss.
    // The restarted server (or the one the connection was lost to) holds
    // none of the subscriptions made before: the video selection asks for
    // every source again, by the new numbers. It forgets them twice: before
    // the list, so that nothing counts as subscribed at the new server, and
    // once the list has replaced the table, as the selection runs on its own
    // thread and a cycle between the two went by the old table's numbers
    // (its own earlier number taken for another member's, another's for
    // whoever holds it now); what that cycle recorded as asked for would
    // never be asked for again.
    // The mode manager forgets the layout the engine last accepted at the
    // same two points: the server holds no layout of this terminal, and a
    // chair's layout compared with the one handed before (by terminal
    // numbers the restart may well leave equal) would never reach it; a
    // layout pass between the two went by the old table.
    const auto forget = [] {
        // The master control is looked up inside the lambda, so each of the two calls works on the
        // one that exists at that moment. Without one, both steps are skipped.
        Zq::RRtc::RRtcMasterControl *master = Zq::RRtc::RRtcPluginMgr::instance()->masterCtrl();
        if (!master)
            return;
        // The selection thread and the mode manager are tested separately: either may be absent
        // without keeping the other from forgetting.
        if (Zq::RRtc::RRtcSelectionThreadSeam *selection = master->getVideoThread())
            selection->forgetSubscriptions();
        if (Zq::RRtc::RRtcModeManagerSeam *modes = master->getModeMgr())
            modes->forgetMasterSyncLayout();
    };
    forget();
    // The own number must be set before the signals below, whose observers may compare entries of
    // the new list with it. If there is no room component, the signals still go out.
    if (Zq::RRtc::RRtcRoomComponent *room = Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet())
        room->setOwerTermId(info.ownId);
    hub()->OnRspConfStatus(ok, info.status, error);
    // The chair's and the sharer's numbers take the places that OnRspConfTermList fills with
    // masterId and projectId. Both this signal and the status before it carry the same ok and
    // error from the re-join.
    hub()->onItemListChanged(ok, error, info.chairId, info.shareId, terms);
    forget();
}

void ZQEngineConferenceControlCallback::OnNewTermJoinConf(const TermInfo &info)
{
    hub()->OnNewTermJoinConf(info);
}

void ZQEngineConferenceControlCallback::OnTermLeave(int termId, const ZQConferenceAbnormal &error)
{
    // Both reasons are logged because the signal carries them inside one error object, and this
    // line is where they can be told apart later.
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnTermLeave::leave_stermid:{0}, "
              "brif_reason:{1},deaf_reason:{2}",
              termId, error.reason, error.reason2);
    hub()->OnTermLeave(termId, error);
}

void ZQEngineConferenceControlCallback::OnRspConfTermList(bool ok,
                                                          const ZQConferenceAbnormal &error,
                                                          int masterId, int projectId,
                                                          std::deque<TermInfo> &terms)
{
    // The hub's name for a full member list is onItemListChanged. Unlike the re-join above, an
    // empty list is passed on here, so observers have to cope with one.
    hub()->onItemListChanged(ok, error, masterId, projectId, terms);
}

void ZQEngineConferenceControlCallback::OnMasterTransfer(int termId)
{
    hub()->OnMasterTransfer(termId);
}

void ZQEngineConferenceControlCallback::OnTermHandUp(int termId, bool up)
{
    hub()->OnTermHandUp(termId, up);
}

void ZQEngineConferenceControlCallback::OnIndPermissionHandUp(bool allowed)
{
    hub()->OnIndPermissionHandUp(allowed);
}

void ZQEngineConferenceControlCallback::OnIndTerPutAllHandDown()
{
    hub()->OnIndTerPutAllHandDown();
}

void ZQEngineConferenceControlCallback::OnConfForceMute(bool mute)
{
    // The conference's forced mute and the notice that all terminals were muted, just below, are
    // two separate signals; an observer that cares about both has to listen to both.
    hub()->OnConfForceMute(mute);
}

void ZQEngineConferenceControlCallback::OnMuteAudioAllTermNotify(bool mute)
{
    hub()->OnMuteAudioAllTermNotify(mute);
}

void ZQEngineConferenceControlCallback::OnIndTerCRSRecState(int state,
                                                            const ZQConferenceAbnormal &error)
{
    hub()->OnIndTerCRSRecState(state, error);
}

void ZQEngineConferenceControlCallback::OnIndTerCRSLiveState(const LiveInfo &info,
                                                             const ZQConferenceAbnormal &error)
{
    hub()->OnIndTerCRSLiveState(info, error);
}

void ZQEngineConferenceControlCallback::OnIndLiveSettingChanged(const LiveSetting &setting)
{
    hub()->OnIndLiveSettingChanged(setting);
}

void ZQEngineConferenceControlCallback::OnChangeConfMode(int mode)
{
    hub()->OnChangeConfMode(mode);
}

void ZQEngineConferenceControlCallback::OnAllMPInfo(const std::list<ZQMediaPInfo> &infos)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnAllMPInfo:size:{0}", infos.size());
    // The whole list of channels goes in one signal, while OnMPInfo and OnMPScreenInfo report
    // single changes. An observer that keeps a table needs all three to stay current.
    hub()->onAllMPInfo(infos);
}

void ZQEngineConferenceControlCallback::OnMPInfo(int channelId, int addOrDel)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnMPInfo:channelid:{0},addordel:{1}",
              channelId, addOrDel);
    hub()->OnMPInfo(channelId, addOrDel);
}

void ZQEngineConferenceControlCallback::OnMPScreenInfo(int channelId, int screenId, int screenType,
                                                       int addOrDel)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnMPScreenInfo:channelid:{0},screenid:{1},"
              "screentype:{2},addordel:{3}",
              channelId, screenId, screenType, addOrDel);
    // The four numbers are all plain ints, so the compiler will not notice two of them swapped;
    // the order here has to match the signal's: channel, screen, screen type, add or delete.
    hub()->onMPScreenInfo(channelId, screenId, screenType, addOrDel);
}

void ZQEngineConferenceControlCallback::OnScreenZQLayoutInfo(const std::list<ZQLayoutInfo> &layouts)
{
    hub()->onScreenZQLayoutInfo(layouts);
}

void ZQEngineConferenceControlCallback::OnLockConf(bool lock)
{
    hub()->OnLockConf(lock);
}

void ZQEngineConferenceControlCallback::OnRecvConfMessage(int fromTermId, const std::string &text)
{
    // A peer's words are its own: only their length reaches the log.
    rtraceLog(2, "ZQEngineConferenceCallback::OnRecvConfMessage:fromtermId:{0},length:{1}",
              fromTermId, text.size());
    hub()->onRecvConfMessage(fromTermId, text);
}

// As with conference messages, the text goes to the hub whole while the log gets only its length.
// The two kinds of message have separate signals.
void ZQEngineConferenceControlCallback::OnRecvIMMessage(int fromTermId, const std::string &text)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnRecvIMMessage:fromtermId:{0},length:{1}",
              fromTermId, text.size());
    hub()->onRecvIMMessage(fromTermId, text);
}

void ZQEngineConferenceControlCallback::onServerError(int code)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::onServerError:err:{0}", code);
    hub()->onServerError(code);
}

void ZQEngineConferenceControlCallback::OnReqAssistVideoProxy(int termId)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnReqAssistVideoProxy:termId:{0}", termId);
    hub()->OnReqAssistVideoProxy(termId);
}

void ZQEngineConferenceControlCallback::OnRecvDualVideoOpen(int termId,
                                                            const ZQConfigureDualVideo &config)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnRecvDualVideoOpen:isOk:{0}", termId);
    hub()->OnRecvDualVideoOpen(termId, config);
}

void ZQEngineConferenceControlCallback::OnRecvDualVideoStatusChange(
    const ZQConfigureDualVideo &config)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnRecvDualVideoStatusChange:ispause:{0},"
              "isallowMark:{1}",
              config.isPauseSendDualVideo, config.isAllowMark);
    // Pause and permission to mark travel together in one configuration, so an observer receives
    // both values even when only one has changed.
    hub()->OnRecvDualVideoStatusChange(config);
}

void ZQEngineConferenceControlCallback::OnRecvConfSharePropertiesChange(
    unsigned int changeId, const ZQConfigureDualVideo &config)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnRecvConfSharePropertiesChange:changeid:{0}",
              changeId);
    hub()->OnRecvConfSharePropertiesChange(changeId, config);
}

void ZQEngineConferenceControlCallback::OnScreenDrawLabel(const ZQScreenLableAttr &label)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnScreenDrawLabel");
    // The log line above only marks the arrival; the label's terminal and operation are logged
    // further on, in RRtcEngineCallback::OnScreenDrawLabel.
    hub()->OnScreenDrawLabel(label);
}

void ZQEngineConferenceControlCallback::OnIndTerConfCallWaitingState(bool waiting)
{
    hub()->OnIndTerConfCallWaitingState(waiting);
}

// groups is passed by non-const reference, so the deque the observers see is the engine's own and
// not a copy. A failed answer is passed on too; ok and error have to be read before the groups.
void ZQEngineConferenceControlCallback::OnRspConfGroupMeetingRoomTerLists(
    bool ok, const ZQConferenceAbnormal &error, std::deque<OnceGroupTermsInfo> &groups)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnRspConfGroupMeetingRoomTerLists:isok:{0},,"
              "error:{1},size:{2}",
              ok, error.errorcode, groups.size());
    hub()->OnRspConfGroupMeetingRoomTerLists(ok, error, groups);
}

void ZQEngineConferenceControlCallback::OnIndTerEnterGroupMeetingRoom(const TermGroupInfo &info)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnIndTerEnterGroupMeetingRoom:useruid:{0},,"
              "termName:{1},groupType:{2}",
              info.suid, info.tername, info.gmrtype);
    hub()->OnIndTerEnterGroupMeetingRoom(info);
}

void ZQEngineConferenceControlCallback::OnIndTerLeaveGroupMeetingRoom(const TermGroupInfo &info)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnIndTerLeaveGroupMeetingRoom:useruid:{0},,"
              "termName:{1},groupType:{2}",
              info.suid, info.tername, info.gmrtype);
    hub()->OnIndTerLeaveGroupMeetingRoom(info);
}

void ZQEngineConferenceControlCallback::OndIndTerJoinedGroupMeetingRoom(int userId,
                                                                        GroupMeetingRoomInfo &info)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OndIndTerJoinedGroupMeetingRoom:useruid:{0},,"
              "groupId:{1},groupType:{2}, groupName:{3},confId:{4}",
              userId, info.groupId, info.groupType, info.groupName, info.confId);
    // info is the caller's object, handed on by non-const reference as in OnRspJoinConf, so a
    // change made by one observer is visible to those called after it.
    hub()->OndIndTerJoinedGroupMeetingRoom(userId, info);
}

void ZQEngineConferenceControlCallback::OnRspTerJoinCAS(bool ok, const ZQConferenceAbnormal &error,
                                                        const RspJoinCasContent &content)
{
    hub()->OnRspTerJoinCAS(ok, error, content);
}

void ZQEngineConferenceControlCallback::OnExitCAS(const char *reason)
{
    // The reason is a raw pointer passed on as received, with no copy and no null check here. An
    // observer that needs the text later has to copy it during the call.
    hub()->OnExitCAS(reason);
}

void ZQEngineConferenceControlCallback::OnGuestToAudientConfirm()
{
    hub()->OnGuestToAudientConfirm();
}

void ZQEngineConferenceControlCallback::OnTermLeaveCAS(int termId,
                                                       const ZQConferenceAbnormal &error)
{
    hub()->OnTermLeaveCAS(termId, error);
}

void ZQEngineConferenceControlCallback::OnCasRecvDualVideoOpen(int termId, const std::string &name,
                                                               const ZQConfigureDualVideo &config)
{
    // The Cas events have hub signals of their own beside the plain ones, such as
    // OnRecvDualVideoOpen. An observer of the plain signal does not hear these, and this one adds
    // the sharer's name.
    hub()->OnCasRecvDualVideoOpen(termId, name, config);
}

void ZQEngineConferenceControlCallback::OnCasRecvDualVideoClose(int termId)
{
    hub()->OnCasRecvDualVideoClose(termId);
}

void ZQEngineConferenceControlCallback::OnCasMPInfo(int channelId, int addOrDel)
{
    hub()->OnCasMPInfo(channelId, addOrDel);
}

void ZQEngineConferenceControlCallback::OnCasMPScreenInfo(int channelId, int screenId,
                                                          int screenType, int addOrDel)
{
    hub()->OnCasMPScreenInfo(channelId, screenId, screenType, addOrDel);
}

void ZQEngineConferenceControlCallback::OnCasAllMPInfo(const std::list<ZQMediaPInfo> &infos)
{
    // Mirrors OnAllMPInfo for the Cas side: the full list here, single changes through OnCasMPInfo
    // and OnCasMPScreenInfo. Channel numbers from the two sides arrive by different signals and
    // can be kept apart.
    hub()->OnCasAllMPInfo(infos);
}

void ZQEngineConferenceControlCallback::OnCasTermChangeName(int termId, const char *name)
{
    hub()->OnCasTermChangeName(termId, name);
}

void ZQEngineConferenceControlCallback::OnCasRecvConfSharePropertiesChange(
    unsigned int changeId, const ZQConfigureDualVideo &config)
{
    hub()->OnCasRecvConfSharePropertiesChange(changeId, config);
}

void ZQEngineConferenceControlCallback::OnTermChangeName(int termId, const char *name)
{
    // The name is a bare pointer, unlike the std::string used by OnCasRecvDualVideoOpen, so it
    // must be read or copied before the engine's call returns.
    hub()->OnTermChangeName(termId, name);
}

void ZQEngineConferenceControlCallback::OnLockVideo(int termId, const std::list<int> &ids)
{
    // The hub spells this signal onLockVideo, with a small o, as it does several others. Because
    // both spellings occur, a search for an event's observers should ignore case.
    hub()->onLockVideo(termId, ids);
}

void ZQEngineConferenceControlCallback::OnUnLockVideo(int termId, const std::list<int> &ids)
{
    hub()->onUnLockVideo(termId, ids);
}

void ZQEngineConferenceControlCallback::OnIndTerAddSubtitle(const std::string &text,
                                                            const SubtitleInfo &info)
{
    // Text and its settings come as two arguments of one signal; the end of the subtitle is a
    // separate signal without arguments, so an observer has to remember what it is showing.
    hub()->onIndTerAddSubtitle(text, info);
}

void ZQEngineConferenceControlCallback::OnIndTerStopSubtitle()
{
    hub()->onIndTerStopSubtitle();
}

void ZQEngineConferenceControlCallback::OnIndTerModifyConfRollCallList(int op,
                                                                       const ZQRollCallInfo &info)
{
    hub()->OnIndTerModifyConfRollCallList(op, info);
}

void ZQEngineConferenceControlCallback::OnRspConfRollCallInfoStatus(
    const ZQConfRollCallStatus &status)
{
    hub()->OnRspConfRollCallInfoStatus(status);
}

void ZQEngineConferenceControlCallback::OnIndTerConfRollCallState(bool on, bool broadcast,
                                                                  int termId,
                                                                  const ZQConferenceAbnormal &error)
{
    // on and broadcast are neighbouring bools that the compiler would let change places unnoticed.
    // A later change of broadcasting alone comes through OnIndTerRollCallBroadcast.
    hub()->OnIndTerConfRollCallState(on, broadcast, termId, error);
}

void ZQEngineConferenceControlCallback::OnIndRollCallTer(const ZQRollCallTerInfo &info)
{
    hub()->OnIndRollCallTer(info);
}

void ZQEngineConferenceControlCallback::OnIndRollCallTerResult(const ZQRollCallTerInfo &info,
                                                               bool ok)
{
    hub()->OnIndRollCallTerResult(info, ok);
}

void ZQEngineConferenceControlCallback::OnIndTerRollCallBroadcast(bool on)
{
    hub()->OnIndTerRollCallBroadcast(on);
}

// The class and subclass are what RRtcEngineCallback::onOtherTermRunningStatus reads as kind and
// type: class 3 with subclass 1 is a microphone report that posts state 0. They are not checked
// here. Of the text, only the length is logged.
void ZQEngineConferenceControlCallback::OnOtherTermRunningStatus(int termId, int statusClass,
                                                                 int statusSubClass,
                                                                 const std::string &text)
{
    rtraceLog(
        2,
        "ZQEngineConferenceControlCallback::OnOtherTermRunningStatus:termId:{0},staClass:{1}, "
        "staSubCls:{2},staStr:{3}",
        termId, statusClass, statusSubClass, text.size());
    hub()->onOtherTermRunningStatus(termId, statusClass, statusSubClass, text);
}

void ZQEngineConferenceControlCallback::OnIndFilterNoVideo(int filter)
{
    hub()->OnIndFilterNoVideo(filter);
}

void ZQEngineConferenceControlCallback::OnVideoSourceAdd(int termId,
                                                         const std::list<ZQSourceInfo> &changed,
                                                         const std::list<ZQSourceInfo> &all)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnVideoSourceAdd:termId:{0}, srcSize:{1}",
              termId, changed.size());
    // Both lists go on to the hub, though the log counts just the changed sources. An observer can
    // either apply the change or take the full list.
    hub()->OnVideoSourceAdd(termId, changed, all);
}

void ZQEngineConferenceControlCallback::OnVideoSourceRemove(int termId,
                                                            const std::list<ZQSourceInfo> &changed,
                                                            const std::list<ZQSourceInfo> &all)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnVideoSourceRemove:termId:{0}, srcSize:{1}",
              termId, changed.size());
    hub()->OnVideoSourceRemove(termId, changed, all);
}

void ZQEngineConferenceControlCallback::OnVideoSourceNameChange(
    int termId, const std::list<ZQSourceInfo> &sources)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnVideoSourceNameChange:termId:{0}, srcSize:{1}",
              termId, sources.size());
    // Renames and reorders carry a single list, unlike adds and removals, so there is no separate
    // list of what changed.
    hub()->OnVideoSourceNameChange(termId, sources);
}

void ZQEngineConferenceControlCallback::OnVideoSourcePriorityChange(
    int termId, const std::list<ZQSourceInfo> &sources)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnVideoSourcePriorityChange:termId:{0}, "
              "srcSize:{1}",
              termId, sources.size());
    hub()->OnVideoSourcePriorityChange(termId, sources);
}

void ZQEngineConferenceControlCallback::OnIndStopSendShareDualVideo()
{
    hub()->OnIndStopSendShareDualVideo();
}

void ZQEngineConferenceControlCallback::OnExitConf(const char *reason)
{
    hub()->OnExitConf(reason);
}

// Leaving for the waiting area is two events to observers. The exit goes through this class's own
// OnExitConf with a fixed reason text, which reaches the hub in the same way as an exit the engine
// reports itself.
void ZQEngineConferenceControlCallback::OnMainRoomToWaitArea()
{
    // Observers see the exit before the move.
    OnExitConf("exit main room then to waiting room");
    // By now the observers called directly have handled the exit, so what they set for the waiting
    // area here is not undone by their own exit handling.
    hub()->OnMainRoomToWaitArea();
}

void ZQEngineConferenceControlCallback::OnRspSendDualVideo(bool ok,
                                                           const ZQConferenceAbnormal &error)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnRspSendDualVideo:isOk:{0}", ok);
    hub()->OnRspSendDualVideo(ok, error);
}

void ZQEngineConferenceControlCallback::OnUpdateAddPaticipants(const std::list<TermInfo> &terms)
{
    // An empty list raises no signal, so observers of onAddPaticipants can count on at least one
    // terminal.
    if (!terms.empty())
        hub()->onAddPaticipants(terms);
}

void ZQEngineConferenceControlCallback::OnUpdateDelPaticipants(const std::list<TermInfo> &terms)
{
    // The same rule as for additions: a removal that names nobody is dropped before the hub.
    if (!terms.empty())
        hub()->OnDelPaticipants(terms);
}

void ZQEngineConferenceControlCallback::OnIndTerAutoPollInfoTable(
    const std::list<ZQAutoPollInfoTable> &tables)
{
    hub()->OnIndTerAutoPollInfoTable(tables);
}

// Here the engine asks for data instead of reporting an event, so the request goes to the master
// control and not to the hub. The request's format numbers are repacked into an AudioFrame that
// points at the engine's buffer.
void ZQEngineConferenceControlCallback::onNeedAudioData(ZQAudioDataRequest *request)
{
    // The SDK's buffer for one frame of the shared media's sound, in the
    // format the request names, to the meeting's user interface (through
    // the master control, which checks the frame's size); without a buffer
    // there is nothing to fill.
    if (!request || !request->samples) {
        // The base class gets both cases, a null request and a request without a buffer, so the
        // pointer it receives may be null.
        ZQRoomControlMgr::ZQCallBack::onNeedAudioData(request);
        return;
    }
    Zq::RRtc::RRtcMasterControl *master = Zq::RRtc::RRtcPluginMgr::instance()->masterCtrl();
    // With no master control the method returns without having written to the buffer.
    if (!master)
        return;
    AudioFrame frame;
    // The format comes as a bare array, and position alone gives each number its meaning. For
    // example, values 48000, 2, 2, 480 become 48000 samples per second, 2 channels, 2 bytes per
    // sample and 480 samples.
    frame.samplesPerSec = request->values[0];
    frame.channels = request->values[1];
    frame.bytesPerSample = request->values[2];
    frame.samples = request->values[3];
    // The frame borrows the engine's buffer, so sound written through it lands directly where the
    // engine will read it. Nothing may keep this pointer for use after the request.
    frame.buffer = request->samples;
    master->OnNeedAudioData(frame);
}

void ZQEngineConferenceControlCallback::onLocalAudioQualityStats(const AudioQualityObserver &stats)
{
    // Ten a second while one speaks: a debug line.
    rtraceLog(1, "ZQEngineConferenceControlCallback::onLocalAudioQualityStats:stats:{0}",
              stats.quality_level);
    hub()->onLocalAudioQualityStats(stats);
}

void ZQEngineConferenceControlCallback::OnGetMoreAudioFrameData(int value)
{
    hub()->OnGetMoreAudioFrameData(value);
}

void ZQEngineConferenceControlCallback::OnIndSameAccountIntoMeetingChangeInfo(
    int changeId, const SameTermChangeInfo &info)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnIndSameAccountIntoMeetingChangeInfo:"
              "changeid:{0}",
              changeId);
    // Changes to the same account's terminal and to its video devices come as two signals with
    // different record types. The change id is logged for both, which lets the log pair them with
    // what the observers did.
    hub()->OnIndSameAccountIntoMeetingChangeInfo(changeId, info);
}

void ZQEngineConferenceControlCallback::OnIndSameAccountIntoMeetingDevicesChangeInfo(
    int changeId, const SameTermChangeVideoDeviceInfo &info)
{
    rtraceLog(2,
              "ZQEngineConferenceCallback::OnIndSameAccountIntoMeetingDevicesChangeInfo:"
              "changeid:{0}",
              changeId);
    hub()->OnIndSameAccountIntoMeetingDevicesChangeInfo(changeId, info);
}

void ZQEngineConferenceControlCallback::OnIndTemplateInfo(
    const std::list<ZQTemplateLayout> &templates, const unsigned long long &value)
{
    // value is passed by reference and belongs to the caller, so an observer that needs it later
    // has to take a copy.
    hub()->OnIndTemplateInfo(templates, value);
}

void ZQEngineConferenceControlCallback::OnIndWhitelistInfo(const WhiteListInfo &info)
{
    hub()->onIndWhitelistInfo(info);
}

void ZQEngineConferenceControlCallback::OnIndTerInWhitelistState(int termId, bool in)
{
    hub()->onIndTerInWhitelistState(termId, in);
}

void ZQEngineConferenceControlCallback::OnIndTerSpecialtypeTransfer(int termId, int specialType)
{
    // The hub calls this event OnTermSpecialType, so a search for the engine's name will not lead
    // to the observers.
    hub()->OnTermSpecialType(termId, specialType);
}

void ZQEngineConferenceControlCallback::OnTransPowerChange(const ZQTransPowerInfo &info)
{
    // The record goes on whole, with the room id unchecked; RRtcEngineCallback::OnTransPowerChange
    // does the range check before it narrows the id to an int.
    hub()->OnTransPowerChange(info);
}

void ZQEngineConferenceControlCallback::OnTransEnableResult(ZQEngineTranEnableType type,
                                                            const ZQConferenceAbnormal &error)
{
    hub()->OnTransEnableResult(type, error);
}

// Co-host changes skip the hub and go straight to the terminal component, so hub observers do not
// hear of them from here. Without the component only the log line remains.
void ZQEngineConferenceControlCallback::OnIndSetCoHosts(int op,
                                                        const std::list<unsigned int> &userIds,
                                                        int value)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnIndSetCoHosts() Start:opttype:{0} ", op);
    if (Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet())
        term->setCoHost(op, userIds, value);
}

// The component is told the operation and the error code. The affected users are only counted in
// the log, and the reason text is not passed on.
void ZQEngineConferenceControlCallback::OnIndSetCoHostsFaild(int op,
                                                             const std::list<unsigned int> &userIds,
                                                             const ZQConferenceAbnormal &error)
{
    rtraceLog(2, "ZQEngineConferenceControlCallback::OnIndSetCoHostsFaild() opttype:{0} users:{1}",
              op, userIds.size());
    if (Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet())
        term->setCoHostResult(op, error.errorcode);
}

namespace {

// The engine names the sender of a byte message by its terminal number; the
// terminal component keeps users by their user id. A sender the cache does
// not hold (gone, or a number a restarted call server gave someone else
// before the list came) is nobody: 0.
uint64_t senderUserId(unsigned int fromTermId)
{
    // The lookup is signed, and zero or less means no user. The test has to come before the cast:
    // -1 cast to uint64_t would become 18446744073709551615 and pass for a real user id.
    const int64_t suid = Zq::RRtc::RRtcTermStateHelper::suidOfTerm(fromTermId);
    return suid > 0 ? static_cast<uint64_t>(suid) : 0;
}

} // namespace

// Another terminal's request to control our video. Only the message id matters: the data is
// measured for the log and otherwise unread. The sender's terminal number is turned into a user id
// before the terminal component sees it.
void ZQEngineConferenceControlCallback::OnIndBytesToOtherTer(unsigned int fromTermId,
                                                             const ZQTermMessage &msg)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnIndBytesToOtherTer() Start:fromuserid:{0} "
              "msg.id:{1} msg.length:{2}",
              fromTermId, msg.msgid, msg.msgdata.size());
    // The message's id is the video-control operation another terminal
    // asks of us.
    const uint64_t from = senderUserId(fromTermId);
    // A request from an unknown sender is dropped, since the component would have no user to ask
    // about or to answer.
    if (from == 0)
        return;
    if (Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet())
        term->proecessVideoApply(from, msg.msgid);
}

// The counterpart of OnIndBytesToOtherTer: there a request comes in, here the reply to one of
// ours. The message id says which operation was asked for, and the text carries the verdict, so
// "1" grants it while "0" or "no" refuses it.
void ZQEngineConferenceControlCallback::OnIndBytesToTers(unsigned int fromTermId,
                                                         const ZQTermMessage &msg)
{
    rtraceLog(2,
              "ZQEngineConferenceControlCallback::OnIndBytesToTers() Start:fromuserid:{0} "
              "msg.id:{1} msg.content",
              fromTermId, msg.msgid);
    const uint64_t from = senderUserId(fromTermId);
    // A reply whose sender cannot be resolved is ignored, so the request it answers gets no result
    // through this path.
    if (from == 0)
        return;
    // The answer to our own request: granted when its text reads as a
    // decimal number other than 0 (a text that starts with no number is 0).
    if (Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet())
        term->proecessApplyResult(from, msg.msgid,
                                  std::strtol(msg.msgdata.c_str(), nullptr, 10) != 0);
}

} // namespace ZQ
