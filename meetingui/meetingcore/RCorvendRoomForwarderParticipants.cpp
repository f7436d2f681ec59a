// The room forwarder's participant changes: each becomes one participant
// event for the listener.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

namespace {

// A room-wide event leaves userId at 0 and flag at false. The fields not set here keep the values
// RParticipantEvent gives them until the caller fills them in, and kind decides how the listener
// has to read flag, state and text.
RParticipantEvent eventOf(RParticipantEvent::Kind kind, int userId = 0, bool flag = false)
{
    RParticipantEvent e;
    e.kind = kind;
    e.userId = userId;
    e.flag = flag;
    return e;
}

// The callbacks that carry a 64-bit id: the room's ids are its low 32 bits.
int roomUserId(uint64_t userId)
{
    // The mask drops the upper half: 0x100000005 becomes 5. A low half above 0x7FFFFFFF comes out
    // negative as an int, so 0xFFFFFFFF becomes -1.
    return static_cast<int>(userId & 0xFFFFFFFFu);
}

} // namespace

void RCorvendRoomForwarder::onUserHandUpConfirm(int userId, bool up)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::HandUp, userId, up);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onAllUserHandDownConfirm()
{
    const RParticipantEvent e = eventOf(RParticipantEvent::AllHandsDown);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserReplyHandUpConfirm(int userId, bool agree)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::ReplyHandUp, userId, agree);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserMuteAudioConfirm(int userId, bool muted)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::UserMute, userId, muted);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onAllUserMuteAudioConfirm(bool muted)
{
    // The 0 stands for no single user; the flag carries whether the mute was set or lifted.
    const RParticipantEvent e = eventOf(RParticipantEvent::AllMute, 0, muted);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserForceMuteAudioConfirm(bool forced)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::ForceMute, 0, forced);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserAudioMute(uint64_t userId)
{
    // The same kind as onUserMuteAudioConfirm sends, so the listener handles both callbacks in one
    // place. Here the callback itself says which way it went, so the flag is fixed: true for this
    // one, false for onUserAudioUnmute.
    const RParticipantEvent e = eventOf(RParticipantEvent::UserMute, roomUserId(userId), true);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserAudioUnmute(uint64_t userId)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::UserMute, roomUserId(userId), false);
    reportParticipantEvent(e);
}

// The device string is not passed on.
void RCorvendRoomForwarder::onUserAudioChanageConfirm(uint64_t userId, std::string,
                                                      rudvane::eRDevSate state)
{
    RParticipantEvent e = eventOf(RParticipantEvent::AudioState, roomUserId(userId));
    // The raw state is kept as a number, unlike in userOf, which folds it into on or off. A
    // listener can therefore still tell an unknown state from an open device.
    e.state = static_cast<int>(state);
    reportParticipantEvent(e);
}

// The stream id is dropped, so events for two streams of one user differ at most in their state.
void RCorvendRoomForwarder::onUserVideoChanageConfirm(uint64_t userId, int, int state)
{
    RParticipantEvent e = eventOf(RParticipantEvent::VideoState, roomUserId(userId));
    e.state = state;
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onChairTransferConfirm(int newChair, int oldChair)
{
    // userId is the new chair and otherId the old one; swapping them would reverse the transfer
    // for the listener.
    RParticipantEvent e = eventOf(RParticipantEvent::ChairTransfer, newChair);
    e.otherId = oldChair;
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserChangeNameConfirm(int userId, std::string name)
{
    RParticipantEvent e = eventOf(RParticipantEvent::Rename, userId);
    e.text = std::move(name);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserToCoHostConfirm(rudvane::eRCoHostCtrlOp op, uint64_t userId,
                                                  bool tip)
{
    // Two values besides the id have to fit in: tip goes into flag and the operation into state.
    RParticipantEvent e = eventOf(RParticipantEvent::CoHost, roomUserId(userId), tip);
    e.state = static_cast<int>(op);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onWaitAreaState(rudvane::RWaitAreaState state)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::WaitAreaState, 0, state.bEnableWaiting);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onWaitAreaUserList(std::list<rudvane::RUserInfo> users)
{
    // The event carries the whole list at once. An empty list is still reported, with no users, so
    // the listener learns that nobody is waiting.
    RParticipantEvent e = eventOf(RParticipantEvent::WaitAreaList);
    for (const rudvane::RUserInfo &u : users)
        e.users.push_back(userOf(u));
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserJoinWaitArea(const rudvane::RUserInfo &user)
{
    // The id is given twice, in userId and in the single entry of users, which adds the name and
    // device states.
    RParticipantEvent e = eventOf(RParticipantEvent::WaitAreaJoin, user.userId);
    e.users.push_back(userOf(user));
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserLeaveWaitArea(int userId)
{
    rtraceLog(2, "RCorvendRoomForwarder::onUserLeaveWaitArea {0}", userId);
    const RParticipantEvent e = eventOf(RParticipantEvent::WaitAreaLeave, userId);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onUserFromWaitAreaToRoom(int userId)
{
    const RParticipantEvent e = eventOf(RParticipantEvent::WaitAreaToRoom, userId);
    reportParticipantEvent(e);
}

void RCorvendRoomForwarder::onDialInviteConfirm(rudvane::RResult result)
{
    // The dial-out's answer goes back to the window it was placed from.
    RParticipantEvent e = eventOf(RParticipantEvent::DialInvite, 0);
    e.flag = result.bSuccess;
    e.state = result.iErrorCode;
    e.text = result.strErrorReason;
    reportParticipantEvent(e);
}

} // namespace Zq::RDaveVOPresenter
