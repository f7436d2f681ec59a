// The room adapter's roster, audience and other room reports, handed to the
// GUI thread in the order the facade made them. The log lines name the
// report and its ids, never names, texts or the dictionary's contents.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

// The lambda captures the whole record by value, because hand() returns before the signal is
// emitted and the facade's reference need not outlive this call. The same holds for each record
// passed by reference below: capturing one by reference would leave deliver() reading an object
// that may be gone.
void RRtcRoomCallBack::onOffLineUserAddConfirm(const rudvane::RUserInfo &user)
{
    rtraceLog(2, "RRtcRoomCallBack::onOffLineUserAddConfirm {0}", user.userId);
    // These reports share one queue with the joins and leaves of the other adapter sources, so an
    // offline entry reported just before a join also reaches the slots before it. Emitting
    // directly from here would break that order and run the slots on the facade's thread.
    hand([this, user] { Q_EMIT signal_OffLineUserAddConfirm(user); });
}

void RRtcRoomCallBack::onOffLineUserLeaveConfirm(const rudvane::RUserInfo &user)
{
    rtraceLog(2, "RRtcRoomCallBack::onOffLineUserLeaveConfirm {0}", user.userId);
    hand([this, user] { Q_EMIT signal_OffLineUserLeaveConfirm(user); });
}

// A failed list is handed on just like a good one; receivers must check bSuccess themselves.
void RRtcRoomCallBack::onAudientListConfirm(const rudvane::RResult &result)
{
    rtraceLog(2, "RRtcRoomCallBack::onAudientListConfirm success {0} code {1}", result.bSuccess,
              result.iErrorCode);
    hand([this, result] { Q_EMIT signal_AudientListConfirm(result); });
}

void RRtcRoomCallBack::onAudientJoinConfirm(const rudvane::RAudientInfo &member)
{
    rtraceLog(2, "RRtcRoomCallBack::onAudientJoinConfirm {0}", member.userId);
    // The signal's reference points into the queued lambda's copy, which lives only until the
    // emission returns. A slot that needs the member later must copy it.
    hand([this, member] { Q_EMIT signal_AudientJoinConfirm(member); });
}

void RRtcRoomCallBack::onAudientLeaveConfirm(const rudvane::RAudientInfo &member)
{
    rtraceLog(2, "RRtcRoomCallBack::onAudientLeaveConfirm {0}", member.userId);
    hand([this, member] { Q_EMIT signal_AudientLeaveConfirm(member); });
}

// An application and its withdrawal use the same signal and differ only in the flag: a member who
// applies and then withdraws gives true, then false, in that order.
void RRtcRoomCallBack::onAudientToRoomApplyConfirm(const rudvane::RAudientInfo &member, bool apply)
{
    rtraceLog(2, "RRtcRoomCallBack::onAudientToRoomApplyConfirm {0} apply {1}", member.userId,
              apply);
    hand([this, member, apply] { Q_EMIT signal_AudientToRoomApplyConfirm(member, apply); });
}

void RRtcRoomCallBack::onLockFocusVideoConfirm(const rudvane::RUserVideoInfo &video, bool locked)
{
    rtraceLog(2, "RRtcRoomCallBack::onLockFocusVideoConfirm {0} locked {1}", video.userid, locked);
    hand([this, video, locked] { Q_EMIT signal_LockFocusVideoConfirm(video, locked); });
}

// The result and the flag are independent: started says which change is reported, bSuccess whether
// it worked, so a receiver needs both.
void RRtcRoomCallBack::onRollCallStateChange(const rudvane::RResult &result, bool started)
{
    rtraceLog(2, "RRtcRoomCallBack::onRollCallStateChange success {0} started {1}", result.bSuccess,
              started);
    hand([this, result, started] { Q_EMIT signal_RollCallStateChange(result, started); });
}

void RRtcRoomCallBack::onPushServerIsConnected(bool connected)
{
    rtraceLog(2, "RRtcRoomCallBack::onPushServerIsConnected {0}", connected);
    hand([this, connected] { Q_EMIT signal_PushServerIsConnected(connected); });
}

// Unlike the other reports here, this one writes no log line.
void RRtcRoomCallBack::onSameUserInRoomInfoChange(int userId,
                                                  const rudvane::RSameUserChangeInfo &info)
{
    hand([this, userId, info] { Q_EMIT signal_sameUserInRoomInfoChange(userId, info); });
}

void RRtcRoomCallBack::onDictionaryInfoList(const rudvane::RResult &result,
                                            const rudvane::RDictionaryInfoList &list)
{
    rtraceLog(2, "RRtcRoomCallBack::onDictionaryInfoList success {0}", result.bSuccess);
    // The copy of the list is made on the facade's thread, so the slots can read it without
    // sharing data with the facade.
    hand([this, result, list] { Q_EMIT signal_DictionaryInfoList(result, list); });
}

void RRtcRoomCallBack::onMeetingRemind(const rudvane::PelmarkRemindInfo &info)
{
    rtraceLog(2, "RRtcRoomCallBack::onMeetingRemind");
    hand([this, info] { Q_EMIT signal_MeetingRemind(info); });
}

void RRtcRoomCallBack::onCommonInfoConfirm(const rudvane::RResult &result)
{
    rtraceLog(2, "RRtcRoomCallBack::onCommonInfoConfirm {0}", result.bSuccess);
    hand([this, result] { Q_EMIT signal_CommonInfoConfirm(result); });
}

void RRtcRoomCallBack::onUserVideoPowerConfirm(std::uint64_t userId, int power)
{
    rtraceLog(2, "RRtcRoomCallBack::onUserVideoPowerConfirm {0} power {1}", userId, power);
    hand([this, userId, power] {
        // On some platforms the two 64-bit unsigned types are distinct, though equally wide; the
        // cast matches the signal's type and keeps the value.
        Q_EMIT signal_UserVideoPowerConfirm(static_cast<quint64>(userId), power);
    });
}

// op travels with the answer so that a receiver can tell which request succeeded or failed.
void RRtcRoomCallBack::onSetCoHostResult(int op, const rudvane::RResult &result)
{
    rtraceLog(2, "RRtcRoomCallBack::onSetCoHostResult op {0} success {1} code {2}", op,
              result.bSuccess, result.iErrorCode);
    hand([this, op, result] { Q_EMIT signal_SetCoHostResult(op, result); });
}

} // namespace Zq::RDaveVOPresenter
