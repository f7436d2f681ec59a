/*
 * Keeps the participant panel in step with the meeting room. Reports from m_roomCallBack become
 * calls on the view, and the view's signals become requests to or questions for the room-control
 * manager. init takes the shared Param and then wires both directions, connectRoomEvents for the
 * room and connectView for the panel. The handlers read the roster, ids and counts from the room
 * when they need them, and fetch room and view through m_param at each use, so a null test comes
 * before the work. Head counts go to the panel and also to the share bar, which shows them even
 * when there is no panel.
 */
#include "meetingui/presenters/RParticipantBusiness.h"

#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"
#include "qtcore/reflect/Reflector.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <utility>

namespace Zq::RDaveVOPresenter {

namespace {

// Two separate numberings share these ints: the Id constants go through idKind to getUserId, the
// Users and List constants through listKind to the list calls. kFocusId and kOnlineUsers are both
// 1, so passing one through the wrong helper compiles and silently asks another question.
constexpr int kFocusId = 1;
constexpr int kSelectedId = 2;
constexpr int kOwnId = 4;
constexpr int kChairId = 5;
constexpr int kAllUsers = 0;
constexpr int kOnlineUsers = 1;
constexpr int kSpeechList = 3;
// Compared with RRoomInfo::roomType. The audience list is read and its rows are changed only in a
// room of this type, and only for the chair or a co-host.
constexpr int kAudienceRoom = 1;

// The object is created without a QObject parent, so no parent deletes it: whoever calls the
// factory has to see to its lifetime.
RReflectBase *createParticipantBusiness()
{
    return new RParticipantBusiness();
}

// Constructed during static initialisation, before any presenter exists, which is why it gets a
// factory function and not an object. The string is independent of the class name: renaming the
// class leaves the key as it is.
const Reflector g_reflector("RParticipantBusiness", &createParticipantBusiness);

// The cast checks no range, so the constants above have to agree with the room's enum.
rudvane::eRUserIdType idKind(int kind)
{
    return static_cast<rudvane::eRUserIdType>(kind);
}

rudvane::eRUserListType listKind(int kind)
{
    return static_cast<rudvane::eRUserListType>(kind);
}

// A user the room reports in its waiting area (group 1).
rudvane::RUserInfo waitingUser(const RFacadeUserInfo &reported)
{
    // Shared by the waiting-area list and waiting-area join events, so both produce the same kind
    // of row. Fields not set here, the device states among them, keep RUserInfo's defaults.
    rudvane::RUserInfo info;
    info.userId = static_cast<int>(reported.userId);
    info.userName = reported.name;
    info.isOnLine = true;
    info.eGroupType = 1;
    return info;
}

} // namespace

// Both defaults are callables, not values: the co-host role and the invitation text are asked of
// the context at each use, so a role that changes during the meeting is seen without any update
// here.
RParticipantBusiness::RParticipantBusiness(QObject *parent)
    : RBusinessBase(parent)
    , m_isCoHost([] { return RDaveVOContext::instance().isCoHost(); })
    , m_inviteText([] {
        // A false answer becomes an empty string, which meetingLinkText takes as its cue to build
        // the link itself.
        QString text;
        bool flag = false;
        return RDaveVOContext::instance().inviteText(text, flag) ? text.toStdString()
                                                                 : std::string();
    })
{}

// Read by meetingLinkText at the moment of the copy, so a new configuration takes effect with the
// next copied link and leaves text already on the clipboard alone.
void RParticipantBusiness::setConfiguration(zqpaas::Configuration configuration)
{
    m_configuration = std::move(configuration);
}

RParticipantBusiness::~RParticipantBusiness() = default;

// Null until init has supplied a Param with a manager. It is looked up at each call and not
// cached, so callers have to test the result.
rudvane::RRoomControlMgr *RParticipantBusiness::room() const
{
    return m_param ? m_param->roomControlMgr : nullptr;
}

// Can be null while room reports are already arriving, because init connects the room whether or
// not there is a view.
RIParticipantView *RParticipantBusiness::view() const
{
    return m_param ? m_param->participantView : nullptr;
}

// Returns 0 when there is no room. Handlers that must leave a caller's id untouched in that case
// test room() first.
int RParticipantBusiness::ownId() const
{
    rudvane::RRoomControlMgr *control = room();
    return control ? control->getUserId(idKind(kOwnId)) : 0;
}

// The chair is known to the room, the co-host role to m_isCoHost; either is enough, and an empty
// callable counts as no. This one test gates the audience rows, the audience list and the request
// for the waiting users.
bool RParticipantBusiness::chairOrCoHost() const
{
    rudvane::RRoomControlMgr *control = room();
    return (control && control->getIsChair()) || (m_isCoHost && m_isCoHost());
}

// param is moved into the base class and is empty afterwards, so the checks below read the
// members. Nothing in this method looks for an earlier call: run again on the same objects, it
// would go through all the connects a second time.
void RParticipantBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    // The two halves are independent: without a panel the room is still connected, and the share
    // bar still gets its counts.
    if (m_roomCallBack)
        connectRoomEvents();
    if (view())
        connectView();
}

// A connect without an explicit type uses Qt's automatic mode: direct when the signal is emitted
// on this object's thread, queued otherwise. Passing this as receiver or context makes Qt drop the
// connection when the presenter is destroyed, the lambdas included.
void RParticipantBusiness::connectRoomEvents()
{
    // Every report of the room as the adapter delivers it, in the room's
    // order: a queued hop per member's join (a posted event and a wake of
    // the GUI thread each) was a large part of a large room's joins, and
    // the reports connected directly below would overtake queued ones.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
            &RParticipantBusiness::slot_RoomJoinConfirm);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
            &RParticipantBusiness::slot_roomLeaveConfirm);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
            &RParticipantBusiness::slot_UserListConfirm);
    // A peer's join carries his name and devices; the room's own record,
    // when it has one, carries the rest (the room answers an empty record
    // for a terminal it does not hold yet: the join's own fields stay).
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserJoinConfirm, this,
            [this](RFacadeUserInfo joined) {
                // This provisional record is complete enough to show by itself: id, name, online
                // flag and the two devices, each either on or off.
                rudvane::RUserInfo user;
                user.userId = static_cast<int>(joined.userId);
                user.userName = joined.name;
                user.isOnLine = true;
                user.audioState = joined.micOpen ? rudvane::eRDevOn : rudvane::eRDevOff;
                user.videoState = joined.cameraOn ? rudvane::eRDevOn : rudvane::eRDevOff;
                rudvane::RUserInfo known;
                // Success alone is not enough, since an empty record has userId 0. A usable record
                // replaces the whole provisional one, with no merging field by field: with
                // known.userId 42 the name and devices come from the room, with 0 they stay as the
                // join gave them.
                if (room() && room()->getUserInfo(known, user.userId).bSuccess && known.userId > 0)
                    user = std::move(known);
                // addJoined and not slot_userJoinConfirm, so that a burst of joins shares one
                // update of the head count.
                addJoined(user);
            });
    // The participant's answer to the local user's application for camera
    // control: this presenter alone hands it to the panel.
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_UserVideoControlApplyConfirm, this,
        [this](quint64 userId, bool agree) { slot_UserVideoControlApplyConfirm(userId, agree); });
    // Should the event be emitted on another thread, the connection below becomes queued and Qt
    // copies the argument through its meta-type system, which has to know the type by then.
    qRegisterMetaType<RParticipantEvent>("Zq::RDaveVOPresenter::RParticipantEvent");
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_ParticipantEvent, this,
            &RParticipantBusiness::slot_participantEvent);
    // The report carries an id and nothing else. The RUserInfo handed on has defaults in its other
    // fields, so only userId in it may be relied on.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserLeaveConfirm, this,
            [this](qint64 userId) {
                rudvane::RUserInfo user;
                user.userId = static_cast<int>(userId);
                slot_userLeaveConfirm(user);
            });
    // The roster's other reports, emitted on this thread: connected directly.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_OffLineUserAddConfirm, this,
            &RParticipantBusiness::slot_OffLineUserAddConfirm, Qt::DirectConnection);
    // A direct connection runs the slot inside the emit, on the emitting thread, whatever thread
    // this object belongs to. Since the slots touch views, these signals have to stay on the GUI
    // thread; moving an emit elsewhere would mean changing the connection type as well.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_OffLineUserLeaveConfirm, this,
            &RParticipantBusiness::slot_OffLineUserLeaveConfirm, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_AudientListConfirm, this,
            &RParticipantBusiness::slot_AudientListConfirm, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_AudientJoinConfirm, this,
            &RParticipantBusiness::slot_AudientJoinConfirm, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_AudientLeaveConfirm, this,
            &RParticipantBusiness::slot_AudientLeaveConfirm, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_LockFocusVideoConfirm, this,
            &RParticipantBusiness::slot_LockFocusVideoConfirm, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_sameUserInRoomInfoChange, this,
            &RParticipantBusiness::slot_sameUserInRoomInfoChange, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_DictionaryInfoList, this,
            &RParticipantBusiness::slot_DictionaryInfoList, Qt::DirectConnection);
    // The room's details changed, or its mode: the panel's meeting state
    // (forced mute among it) is read afresh from the room. Emitted on this
    // thread too.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomInfoConfirm, this,
            &RParticipantBusiness::slot_RoomInfoConfirm, Qt::DirectConnection);
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_onRoomModeConfirm, this,
            &RParticipantBusiness::slot_onRoomModeConfirm, Qt::DirectConnection);
    // The signal carries a plain int and C++ does not convert an int to an enum implicitly, hence
    // the lambda with its cast; the co-host result below needs one for the same reason.
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_UserVideoPowerConfirm, this,
        [this](quint64 userId, int power) {
            slot_onUserVideoPowerConfirm(userId, rudvane::eRVideoPower(power));
        },
        Qt::DirectConnection);
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_SetCoHostResult, this,
        [this](int op, const rudvane::RResult &result) {
            slot_SetCoHostResult(rudvane::eRCoHostCtrlOp(op), result);
        },
        Qt::DirectConnection);
}

// Requires a view, which init has checked. The lambdas capture this without a Qt context object,
// so each connection goes to keepConnection and must not outlive the presenter. Questions are
// answered through reference parameters: where a handler just returns for want of a room, the
// caller's initial value stands as the answer.
void RParticipantBusiness::connectView()
{
    RIParticipantView *v = view();
    keepConnection(v->signal_getUserList.connect([this] { slot_getUserList(); }));
    keepConnection(v->signal_getOnlineUserList.connect([this](std::list<rudvane::RUserInfo> &list) {
        if (room())
            room()->getUserList(list, listKind(kOnlineUsers));
    }));
    keepConnection(v->signal_Rename.connect([this](const std::string &name) {
        if (!room())
            return;
        // Success changes nothing in the panel at this point; a name in the list changes when a
        // Rename event reaches slot_onUserChangeNameConfirm.
        const rudvane::RResult result = room()->changeUserName(name);
        showFailure(result);
    }));
    keepConnection(v->signal_getIsChair.connect([this](bool &chair) {
        if (room())
            chair = room()->getIsChair();
    }));
    // The test for a room is needed although ownId() has its own: without a room ownId() gives 0,
    // which would overwrite the caller's id.
    keepConnection(v->signal_getUserId.connect([this](int &id) {
        if (room())
            id = ownId();
    }));
    keepConnection(v->signal_getUserInfo.connect([this](rudvane::RUserInfo &info) {
        if (room())
            room()->getUserInfo(info, ownId());
    }));
    keepConnection(v->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &info) {
        if (!room())
            return;
        // The order matters: getRoomInfo fills the whole structure, then isWaitArea is replaced by
        // the room's current waiting-area switch. The other way round, the switch would be
        // overwritten.
        room()->getRoomInfo(info);
        info.isWaitArea = room()->getEnableWaitArea();
    }));
    keepConnection(v->signal_getRoomDetailInfo.connect([this](rudvane::RRoomDetailInfo &detail) {
        if (room())
            room()->getRoomDetailInfo(detail);
    }));
    keepConnection(
        v->signal_setLockFocusVideo.connect([this](const rudvane::RUserVideoInfo &info, bool lock) {
            if (!room())
                return;
            const rudvane::RResult result =
                lock ? room()->lockFocusVideo(info.userid, info.streamids)
                     : room()->unlockFocusVideo(info.userid, info.streamids);
            // The panel is marked as soon as the room accepts the request. A lock report from the
            // room goes through slot_LockFocusVideoConfirm, which makes the same call and then
            // refreshes the list, so the view has to bear being told twice.
            if (result.bSuccess) {
                if (view())
                    view()->onLockFocusVideo(info, lock);
            } else {
                showFailure(result);
            }
        }));
    keepConnection(v->signal_selectUserVideo.connect(
        [this](unsigned long long userId, int stream, bool select) {
            // Video selection belongs to the layout manager and not to room control. With no
            // Param, root object or manager the click has no effect and shows no tip.
            rudvane::LurmontMgr *layout =
                m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
            if (!layout)
                return;
            const rudvane::RResult result = select ? layout->selectUserVideo(userId, stream)
                                                   : layout->cancelUserVideo(userId, stream);
            // The selection mark follows the manager's answer and not the click: after a refusal
            // the panel keeps its former state and shows the reason.
            if (result.bSuccess) {
                if (view())
                    view()->onSelectUserVideo(userId, stream, select);
            } else {
                showFailure(result);
            }
        }));
    keepConnection(v->signal_getSelectUserId.connect([this](int &id) {
        if (room())
            id = room()->getUserId(idKind(kSelectedId));
    }));
    // No row is moved here. A user leaves the waiting list when a WaitAreaToRoom or WaitAreaLeave
    // event arrives.
    keepConnection(v->signal_agreeUsersFromCallWaitToRoom.connect(
        [this](const std::list<int> &ids, bool agree) {
            if (room())
                room()->AgreeUserWaitAreaToRoom(ids, agree);
        }));
    keepConnection(v->signal_dropUser.connect(
        [this](int id, bool toAudience) { slot_dropUser(id, toAudience); }));
    keepConnection(v->signal_moveUserToCallWait.connect(
        [this](const int &id) { return slot_moveUserToCallWait(id); }));
    keepConnection(v->signal_inviteUser.connect(
        [this](const std::list<int> &ids, rudvane::eInviteMode mode, rudvane::eInviteType type) {
            if (room())
                showFailure(room()->inviteUser(ids, mode, {type}));
        }));
    keepConnection(v->signal_getAttendeeCountByType.connect(
        [this](int type, int &typeCount, int &online, int &all, int &audience) {
            slot_getAttendeeCount(type, typeCount, online, all, audience);
        }));
    keepConnection(v->signal_getAudientList.connect([this] { slot_getAudientList(); }));
    keepConnection(v->signal_upToGuestRsp.connect([this](const int &id, bool accept) {
        if (!room())
            return false;
        // accept is the answer given to the audience member, ok tells whether the room took that
        // answer. A refusal that went through therefore returns true, while false means a failed
        // call or, above, no room.
        const bool ok = room()->AgreeUserAudientToRoom(id, accept).bSuccess;
        rtraceLog(2, "RParticipantBusiness::slot_upToGuestRsp bSuccess {0}", ok);
        return ok;
    }));
    keepConnection(v->signal_upToRoomRsp.connect([this](const int &id) {
        if (!room())
            return false;
        const bool ok = room()->moveUserAudientToRoom(id).bSuccess;
        rtraceLog(2, "RParticipantBusiness::slot_upToRoomRsp bSuccess {0}", ok);
        return ok;
    }));
    keepConnection(v->signal_getIsShareing.connect([this](bool &sharing) {
        if (m_param && m_param->screenShareMgr)
            sharing = m_param->screenShareMgr->getShareState() != 0;
    }));
    keepConnection(v->signal_getStreamInfo.connect([this](int id, std::list<int> &streams) {
        // Cleared before the test for a room, so ids left in the caller's list never pass for this
        // user's streams. An empty result means no room or no streams.
        streams.clear();
        if (!room())
            return;
        for (const rudvane::RStreamInfo &s : room()->getStreamInfo(id))
            streams.push_back(s.streamId);
    }));
    keepConnection(v->signal_showInviteWgt.connect(
        [this](int type, int x, int y, int w, int h) { slot_showInviteWgt(type, x, y, w, h); }));
    keepConnection(v->signal_hideInviteWgt.connect([this] { slot_hideInviteWgt(); }));
    keepConnection(v->signal_initeCallOn.connect([this](const rudvane::RDialInfo &info) {
        if (room())
            room()->dialInviteUser(info);
    }));
    keepConnection(v->signal_getDialUpInvitedInfo.connect(
        [this](rudvane::RDialUpInvitedCapabilitysInfo &info) {
            if (room())
                room()->getDialUpInvitedCapabilitys(info);
        }));
    // The text holds the meeting's password: it is never logged here.
    keepConnection(v->signal_inviteOnLine.connect([this](int type, int suid,
                                                         const std::string &text) {
        if (room())
            showFailure(room()->inviteUser(static_cast<rudvane::eInviteType>(type), suid, text));
    }));
    keepConnection(
        v->signal_inviteGateWayData.connect([this](std::list<rudvane::RGateWayInfo> &list) {
            if (room())
                showFailure(room()->getDialGatEWayListInfo(list));
        }));
    // This question always gets an answer: without a room the flag is set to false and not left as
    // it was.
    keepConnection(v->signal_getGateWayIsEnable.connect(
        [this](bool &enabled) { enabled = room() ? room()->getGateWayIsEnable() : false; }));
    keepConnection(v->signal_sendDictionaryInfo.connect([this](rudvane::RDictionaryInfoList &list) {
        if (room())
            room()->sendDictionaryInfo(list);
    }));
    // The chair's hand-over and the roll-call question are the main-screen
    // presenter's: the panel's "Make host" takes the same checks as the
    // meeting window's menu.
    keepConnection(
        v->signal_setCoHost.connect([this](rudvane::eRCoHostCtrlOp op, unsigned long long id) {
            // The outcome is not known yet. A refusal comes back through slot_SetCoHostResult, a
            // changed role as a CoHost event.
            if (room())
                room()->setUserToCoHost(op, id);
        }));
}

// Successful results pass silently, so callers can hand over any result without testing it. The
// reason is shown as it stands, even when empty; slot_SetCoHostResult filters that case itself.
void RParticipantBusiness::showFailure(const rudvane::RResult &result)
{
    if (!result.bSuccess && view())
        view()->showTip(result.strErrorReason);
}

// Works without a panel too, because the share bar is served separately. Nothing is sent when
// there is no room, so the last figure stays in place.
void RParticipantBusiness::setAttendeeCount()
{
    rudvane::RRoomControlMgr *control = room();
    if (!control)
        return;
    const int online = control->getUserListCount(listKind(kOnlineUsers));
    rtraceLog(2, "RParticipantBusiness::setAttendeeCount attendeeCount {0}", online);
    // A count the room does not know (negative) is passed on as unknown, not
    // added up into a wrong figure; an unknown audience adds nobody.
    const int audience = control->getAudientListCount(listKind(kOnlineUsers));
    // With 12 online and 3 in the audience the count is 15; with an unknown audience (-1) it is
    // 12; with online unknown it is -1 whatever the audience. Both receivers must therefore accept
    // -1.
    const int count = online < 0 ? -1 : online + (audience < 0 ? 0 : audience);
    // m_param needs no test here: room() returned a manager, which it can only do with a Param
    // present.
    if (m_param->shareControlView)
        m_param->shareControlView->setAttendeeCount(count);
    if (view())
        view()->setAttendeeCount(count);
}

// Room details go to the panel first, then the list, then the local user's row if the list lacked
// it. A failed join changes nothing.
void RParticipantBusiness::slot_RoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo joined)
{
    if (!result.bSuccess || !view() || !room())
        return;
    rudvane::RRoomInfo info;
    if (room()->getRoomInfo(info).bSuccess)
        view()->setRoomInfo(info);
    // A local user who landed in the waiting area gets the room details only: no member list and
    // no row of his own.
    if (joined.isWaitArea)
        return;
    // The local user's own row, whether or not the room lists everybody.
    // Peers that joined before this confirmation was handled may be listed
    // while the own terminal is not yet: the list then goes without us.
    std::list<rudvane::RUserInfo> users;
    // The id comes from the join confirmation and not from ownId(), so the check below matches the
    // terminal this confirmation speaks of.
    const int id = static_cast<int>(joined.userId);
    const bool listed = room()->getUserList(users, listKind(kAllUsers)).bSuccess;
    if (listed)
        showUserList(users, true);
    // A failed listing counts as not listed, whatever users holds. For id 7, a list of 3 and 5
    // leads to an extra row, a list of 3 and 7 does not.
    const bool ownListed =
        listed && std::any_of(users.begin(), users.end(),
                              [id](const rudvane::RUserInfo &u) { return u.userId == id; });
    if (!ownListed) {
        // Without a record of the room (an empty one counts as none) the
        // row is made from the join and the local devices.
        rudvane::RUserInfo me;
        if (!room()->getUserInfo(me, id).bSuccess || me.userId <= 0) {
            // Reset first, so that nothing a failed or empty lookup may have written stays in the
            // row; the devices then come from the local state.
            me = rudvane::RUserInfo();
            me.userId = id;
            me.isOnLine = true;
            me.audioState = room()->getOwnAudioState();
            me.videoState = room()->getOwnVideoState();
        }
        // Adds the row and updates the head count as well. When the user was already listed, this
        // method leaves the count alone.
        slot_userJoinConfirm(me);
    }
}

// One structure serves all kinds, and the kind decides which fields count: CoHost reads state,
// WaitAreaState reads flag, Rename reads text. A new kind needs its own case here, as unknown ones
// are dropped without a log line.
void RParticipantBusiness::slot_participantEvent(const RParticipantEvent &event)
{
    RIParticipantView *v = view();
    if (!v)
        return;
    switch (event.kind) {
    case RParticipantEvent::VideoState:
        slot_userVideoStateUpdate(static_cast<unsigned long long>(event.userId),
                                  rudvane::eRDevSate(event.state));
        break;
    case RParticipantEvent::Rename:
        slot_onUserChangeNameConfirm(event.userId, event.text);
        break;
    case RParticipantEvent::ChairTransfer:
        v->onChairTransfer(event.userId, event.otherId);
        break;
    case RParticipantEvent::CoHost:
        // Only state 1 makes the user a co-host; any other value takes the mark away.
        v->onUserToCoHost(static_cast<unsigned long long>(event.userId), event.state == 1);
        break;
    case RParticipantEvent::WaitAreaState: {
        rudvane::RWaitAreaState state;
        state.bEnableWaiting = event.flag;
        slot_WaitAreaStateChanged(state);
        break;
    }
    case RParticipantEvent::WaitAreaList: {
        // Rebuilt in full from the event and passed on even when empty, so the panel also hears
        // that nobody is waiting.
        std::list<rudvane::RUserInfo> users;
        for (const RFacadeUserInfo &u : event.users)
            users.push_back(waitingUser(u));
        slot_WaitAreaUserList(users);
        break;
    }
    case RParticipantEvent::WaitAreaJoin:
        // Waiting users go through the same addUser as members, marked by the group set in
        // waitingUser. The focus id is fixed at 0 here, where member joins ask the room for it;
        // without a room the chair id is 0 too.
        for (const RFacadeUserInfo &u : event.users)
            v->addUser(waitingUser(u), ownId(), room() ? room()->getUserId(idKind(kChairId)) : 0,
                       0);
        break;
    // Leaving and being admitted look alike from the waiting list: the row goes. An admitted
    // user's member row is added by the handler of the join report.
    case RParticipantEvent::WaitAreaLeave:
    case RParticipantEvent::WaitAreaToRoom:
        v->removeWaitAreaUser(event.userId);
        break;
    case RParticipantEvent::DialInvite: {
        // Repacked so that the panel gets an ordinary result: flag becomes success, state the
        // error code and text the reason.
        rudvane::RResult result;
        result.bSuccess = event.flag;
        result.iErrorCode = event.state;
        result.strErrorReason = event.text;
        slot_onDialInviteConfirm(result);
        break;
    }
    default:
        break;
    }
}

// The result is not consulted: the panel is hidden and reset for a failed leave as well.
void RParticipantBusiness::slot_roomLeaveConfirm(RFacadeResult)
{
    if (!view())
        return;
    view()->hideAttendeeWidgets();
    view()->resetAttendeeWidget();
}

// Only the count is refreshed. The rows are loaded by slot_getUserList, when the panel asks, and
// by slot_RoomJoinConfirm.
void RParticipantBusiness::slot_UserListConfirm(RFacadeResult result)
{
    if (!result.bSuccess) {
        rtraceLog(2, "RParticipantBusiness::slot_UserListConfirm bSuccess false");
        return;
    }
    setAttendeeCount();
}

// Adds the row and counts at once. It serves the local user's own row and the offline users;
// joining peers take addJoined, which defers the count.
void RParticipantBusiness::slot_userJoinConfirm(const rudvane::RUserInfo &user)
{
    if (view() && room())
        view()->addUser(user, ownId(), room()->getUserId(idKind(kChairId)),
                        room()->getUserId(idKind(kFocusId)));
    setAttendeeCount();
}

// Each row is added immediately, the count once per burst. If 200 joins are handled before the
// event loop runs again, there are 200 addUser calls but one setAttendeeCount, which then reads
// the final figure from the room.
void RParticipantBusiness::addJoined(const rudvane::RUserInfo &user)
{
    if (view() && room())
        view()->addUser(user, ownId(), room()->getUserId(idKind(kChairId)),
                        room()->getUserId(idKind(kFocusId)));
    // exchange sets the flag and returns its old value: the first join sees false and queues the
    // update, later ones see true and leave.
    if (std::exchange(m_countDue, true))
        return;
    // With this as context, the queued call is discarded if the presenter is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before counting, so a join that arrives while the views are being updated
            // queues a fresh count and is not swallowed by this one.
            m_countDue = false;
            setAttendeeCount();
        },
        Qt::QueuedConnection);
}

// The record is passed on unchanged, so its own isOnLine tells the panel that this row is an
// offline user.
void RParticipantBusiness::slot_OffLineUserAddConfirm(const rudvane::RUserInfo &user)
{
    slot_userJoinConfirm(user);
}

// The view is given the record and decides what becomes of the row, whereas an offline user's
// leaving removes the row outright by id. The count is refreshed in both cases, with or without a
// view.
void RParticipantBusiness::slot_userLeaveConfirm(const rudvane::RUserInfo &user)
{
    if (view())
        view()->onUserLeave(user);
    setAttendeeCount();
}

void RParticipantBusiness::slot_OffLineUserLeaveConfirm(const rudvane::RUserInfo &user)
{
    if (view())
        view()->removeUserById(user.userId);
    setAttendeeCount();
}

void RParticipantBusiness::slot_userVideoStateUpdate(unsigned long long userId,
                                                     rudvane::eRDevSate state)
{
    if (view())
        view()->userVideoStateUpdate(static_cast<int>(userId), state);
}

void RParticipantBusiness::slot_onUserChangeNameConfirm(int userId, const std::string &name)
{
    if (!view())
        return;
    // The name has to be in place before the refresh; in the other order the refresh would work on
    // the old one.
    view()->onUserNameChanged(userId, name);
    view()->refreshAttendeeList();
}

// The signal serves as a trigger: the details are read afresh from the room, and a failed read
// leaves the panel with what it had.
void RParticipantBusiness::slot_RoomInfoConfirm()
{
    if (!room() || !view())
        return;
    rudvane::RRoomDetailInfo detail;
    if (room()->getRoomDetailInfo(detail).bSuccess)
        view()->setRoomDetailInfo(detail);
}

// Differs from slot_RoomInfoConfirm in refreshing the rows too, after the new details are set so
// that the refresh can use them.
void RParticipantBusiness::slot_onRoomModeConfirm()
{
    if (!room() || !view())
        return;
    rudvane::RRoomDetailInfo detail;
    if (room()->getRoomDetailInfo(detail).bSuccess) {
        view()->setRoomDetailInfo(detail);
        view()->refreshAttendeeList();
    }
}

void RParticipantBusiness::slot_WaitAreaUserList(std::list<rudvane::RUserInfo> users)
{
    if (view())
        view()->setWaitAreaUserList(users);
}

void RParticipantBusiness::slot_WaitAreaStateChanged(rudvane::RWaitAreaState state)
{
    if (!view() || !room())
        return;
    // Only the actual chair counts here. A co-host is reported as not being chair, unlike in the
    // audience handlers, which use chairOrCoHost.
    const bool chair = room()->getIsChair();
    rtraceLog(2,
              "RParticipantBusiness::slot_WaitAreaStateChanged isWaitAreaEnable {0}, isChair {1}",
              state.bEnableWaiting, chair);
    view()->setCallWaiteState(state.bEnableWaiting, chair, false);
}

// Handles locks reported by the room, whoever set them, so the rows are refreshed as well as the
// mark.
void RParticipantBusiness::slot_LockFocusVideoConfirm(const rudvane::RUserVideoInfo &info,
                                                      bool type)
{
    if (!view())
        return;
    view()->onLockFocusVideo(info, type);
    view()->refreshAttendeeList();
}

// Ordinary participants are not shown the audience, so their reports end at the role test. The
// head count is not touched by an audience join or leave.
void RParticipantBusiness::slot_AudientJoinConfirm(const rudvane::RAudientInfo &info)
{
    rtraceLog(2, "RParticipantBusiness::slot_AudientJoinConfirm");
    if (!room() || !chairOrCoHost())
        return;
    rudvane::RRoomInfo roomInfo;
    room()->getRoomInfo(roomInfo);
    rtraceLog(2, "RParticipantBusiness::slot_AudientJoinConfirm ischair {0} roomType {1}",
              room()->getIsChair(), roomInfo.roomType);
    if (roomInfo.roomType == kAudienceRoom && view()) {
        rtraceLog(2, "RParticipantBusiness::slot_AudientJoinConfirm addAudient");
        view()->addAudient(info);
    }
}

void RParticipantBusiness::slot_AudientLeaveConfirm(const rudvane::RAudientInfo &info)
{
    rtraceLog(2, "RParticipantBusiness::slot_AudientLeaveConfirm");
    if (!room() || !chairOrCoHost())
        return;
    rudvane::RRoomInfo roomInfo;
    room()->getRoomInfo(roomInfo);
    rtraceLog(2, "RParticipantBusiness::slot_AudientLeaveConfirm ischair {0} roomType {1}",
              room()->getIsChair(), roomInfo.roomType);
    if (roomInfo.roomType == kAudienceRoom && view())
        view()->removeAudient(info);
}

void RParticipantBusiness::slot_AudientListConfirm(const rudvane::RResult &result)
{
    rtraceLog(2, "RParticipantBusiness::slot_AudientListConfirm bSuccess {0}", result.bSuccess);
    // The confirmation has no list in it. slot_getAudientList fetches one and applies the role and
    // room-type tests, so none are needed here.
    if (result.bSuccess)
        slot_getAudientList();
}

void RParticipantBusiness::slot_sameUserInRoomInfoChange(int userId,
                                                         const rudvane::RSameUserChangeInfo &info)
{
    if (view())
        view()->onSameUserInRoomInfoChange(userId, info);
}

void RParticipantBusiness::slot_onDialInviteConfirm(const rudvane::RResult &result)
{
    if (view())
        view()->onDialInviteResult(result.bSuccess, result.iErrorCode,
                                   QString::fromStdString(result.strErrorReason));
}

// The result is left unnamed because it is not used: the list goes to the panel as received.
void RParticipantBusiness::slot_DictionaryInfoList(const rudvane::RResult &,
                                                   const rudvane::RDictionaryInfoList &list)
{
    if (view())
        view()->setDictionaryInfoList(list);
}

void RParticipantBusiness::slot_UserVideoControlApplyConfirm(unsigned long long userId, bool agree)
{
    if (view())
        view()->onUserVideoControlApplyConfirm(userId, agree);
}

void RParticipantBusiness::slot_onUserVideoPowerConfirm(unsigned long long userId,
                                                        rudvane::eRVideoPower power)
{
    if (view())
        view()->onUserVideoPowerConfirm(userId, power);
}

// Success shows nothing here either; the role mark itself is changed by the CoHost event.
void RParticipantBusiness::slot_SetCoHostResult(rudvane::eRCoHostCtrlOp,
                                                const rudvane::RResult &result)
{
    // A refusal without a reason shows nothing.
    if (!result.bSuccess && !result.strErrorReason.empty() && view())
        view()->showTip(result.strErrorReason);
}

void RParticipantBusiness::slot_getUserList()
{
    rudvane::RRoomControlMgr *control = room();
    if (!control)
        return;
    std::list<rudvane::RUserInfo> users;
    // A failed listing does not end the method: showUserList takes the outcome as a flag because
    // it also has to ask for the waiting users.
    const bool listed = control->getUserList(users, listKind(kAllUsers)).bSuccess;
    showUserList(users, listed);
}

// Requires a room: control is used without a test, and both callers, slot_getUserList and
// slot_RoomJoinConfirm, have made it. listed says whether users may replace the panel's rows; when
// false they stay as they are.
void RParticipantBusiness::showUserList(const std::list<rudvane::RUserInfo> &users, bool listed)
{
    rudvane::RRoomControlMgr *control = room();
    // These log lines name slot_getUserList also when the list was shown by a join confirmation.
    rtraceLog(2, "RParticipantBusiness::slot_getUserList size = {0}", users.size());
    for (const rudvane::RUserInfo &u : users)
        rtraceLog(2,
                  "RParticipantBusiness::slot_getUserList userName {0} isonline {1}, userId {2} "
                  "audioState {3}, videoState {4}, userType {5}",
                  u.userName, u.isOnLine, u.userId, int(u.audioState), int(u.videoState),
                  u.userType);
    if (listed && view()) {
        // The list comes first and the correction of the own row after it, since a new list would
        // bring back the audio state recorded by the room. With audio disconnected the own row
        // shows no device.
        view()->setUserList(users, ownId(), control->getUserId(idKind(kChairId)),
                            control->getUserId(idKind(kFocusId)));
        if (control->getIsDisConnectAudio())
            view()->updateUserAudioState(ownId(), rudvane::eRDevNone);
    }
    // Whatever the list's fate, the chair still learns who waits.
    if (control->getEnableWaitArea() && chairOrCoHost())
        control->ReqWaitAreaUserList();
}

// The results go back through the references. audientCount is written only for the chair or a
// co-host in an audience room, yet it always enters the share bar's sum, so callers have to pass
// it in initialised, normally as 0.
void RParticipantBusiness::slot_getAttendeeCount(int type, int &typeCount, int &onlineCount,
                                                 int &allCount, int &audientCount)
{
    rudvane::RRoomControlMgr *control = room();
    if (!control)
        return;
    rudvane::RRoomInfo info;
    control->getRoomInfo(info);
    if (info.roomType == kAudienceRoom && chairOrCoHost())
        audientCount = control->getAudientListCount(listKind(kAllUsers));
    allCount = control->getUserListCount(listKind(kAllUsers));
    onlineCount = control->getUserListCount(listKind(kOnlineUsers));
    // type is the panel's own numbering and not a list kind: 2 selects the speech list, whose kind
    // is 3. With 10 listed, 8 online and 2 in the audience, type 1 gives typeCount 8 and the share
    // bar shows 10. Any other type leaves typeCount as it was.
    if (type == 0)
        typeCount = allCount;
    else if (type == 1)
        typeCount = onlineCount;
    else if (type == 2)
        typeCount = control->getUserListCount(listKind(kSpeechList));
    rtraceLog(2,
              "RParticipantBusiness::slot_getAttendeeCount type {0}, typeCount {1} onlineCount "
              "{2}, allCount {3}, audientCount {4}",
              type, typeCount, onlineCount, allCount, audientCount);
    if (m_param->shareControlView)
        m_param->shareControlView->setAttendeeCount(onlineCount + audientCount);
}

// Applies the same two conditions as the audience join and leave handlers, so a full list and
// single rows reach the same people. When they do not hold, the panel's list is left alone and not
// emptied.
void RParticipantBusiness::slot_getAudientList()
{
    rudvane::RRoomControlMgr *control = room();
    if (!control)
        return;
    rudvane::RRoomInfo info;
    control->getRoomInfo(info);
    if (info.roomType != kAudienceRoom || !chairOrCoHost())
        return;
    std::list<rudvane::RAudientInfo> audience;
    control->getAudientList(audience, listKind(kAllUsers));
    if (view())
        view()->setAudientList(audience);
    rtraceLog(2, "RParticipantBusiness::slot_getAudientList Audient size {0}", audience.size());
}

// moveAudient chooses between sending the user to the audience and removing him from the meeting.
// A refusal shows its reason and leaves the row and the chat as they are.
void RParticipantBusiness::slot_dropUser(int userId, bool moveAudient)
{
    rudvane::RRoomControlMgr *control = room();
    if (!control)
        return;
    const rudvane::RResult result =
        moveAudient ? control->MoveUserRoomToAudient(userId) : control->dropUser(userId);
    if (!result.bSuccess) {
        showFailure(result);
        return;
    }
    // The row goes as soon as the room accepts, without waiting for a leave report; such a report
    // may still follow for the same id, so the view has to cope with an id it no longer lists.
    if (view())
        view()->removeUserById(userId);
    // Only a dropped participant leaves the chat's recipients.
    if (!moveAudient && m_param->chatView)
        m_param->chatView->removeChatMember(userId);
}

// Unlike slot_dropUser, this shows no tip: the outcome is returned to the caller. False covers
// both a refusal and a missing room.
bool RParticipantBusiness::slot_moveUserToCallWait(int userId)
{
    rudvane::RRoomControlMgr *control = room();
    if (!control)
        return false;
    const rudvane::RResult result = control->MoveUserRoomToWaitArea(userId);
    if (result.bSuccess && view())
        view()->removeUserById(userId);
    return result.bSuccess;
}

// Builds one JSON request for both showing and hiding. Hiding sends the same structure with
// position and size zeroed, whatever the arguments were.
void RParticipantBusiness::sendInviteWidget(bool show, int type, int x, int y, int w, int h)
{
    ZQPaasEngineCallBack *callBack = m_param ? m_param->engineCallBack : nullptr;
    if (!callBack)
        return;
    // Stays empty when the room has no record of the local user; the request is sent all the same.
    std::string name;
    rudvane::RUserInfo me;
    if (room() && room()->getUserInfo(me, ownId()).bSuccess)
        name = me.userName;
    int parorter = 0;
    bool invisible = false;
    // Showing type 0 gives parorter 2, type 1 gives parorter 1, both with invisible set to true.
    // Any other type, and hiding, keeps 0 and false.
    if (show && type == 0) {
        parorter = 2;
        invisible = true;
    } else if (show && type == 1) {
        parorter = 1;
        invisible = true;
    }
    QJsonObject option{{"callinvitation", 3},
                       {"parorter", parorter},
                       {"rpoint", QJsonObject{{"x", show ? x : 0}, {"y", show ? y : 0}}},
                       {"rsize", QJsonObject{{"w", show ? w : 0}, {"h", show ? h : 0}}},
                       {"invisible", invisible}};
    QJsonObject request{{"rparticipants_t", QJsonObject{{"participants", QJsonArray()}}},
                        {"invitationuioption_t", option},
                        {"username", QString::fromStdString(name)}};
    callBack->showInviteWgtCallback(
        QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
}

void RParticipantBusiness::slot_showInviteWgt(int type, int x, int y, int w, int h)
{
    // Type 3 is handled here and never reaches the engine callback: it copies the link, and the
    // position and size are ignored.
    if (type == 3) {
        copyMeetingLink();
        return;
    }
    sendInviteWidget(true, type, x, y, w, h);
}

void RParticipantBusiness::slot_hideInviteWgt()
{
    sendInviteWidget(false, 0, 0, 0, 0, 0);
}

// Tries the sources in order: the ready invitation text, the short address for domain version v2,
// then the portal address with or without a backup link. The result can contain the room's
// password, so keep it out of the log.
QString RParticipantBusiness::meetingLinkText() const
{
    const std::string invite = m_inviteText ? m_inviteText() : std::string();
    if (!invite.empty())
        return tr("meeting info") + "\n" + QString::fromStdString(invite);
    rudvane::RRoomInfo info;
    if (room())
        room()->getRoomInfo(info);
    const zqpaas::Configuration &c = m_configuration;
    const QString domain = QString::fromStdString(info.domain);
    const QString id = QString::fromStdString(info.roomId);
    const QString pwd = QString::fromStdString(info.roomPwd);
    // Without a page name the address would lead nowhere: the service's
    // join page then.
    const QString page =
        c.linkType.empty() ? QStringLiteral("join") : QString::fromStdString(c.linkType);
    // An exact comparison: an empty or differently written version falls through to the portal
    // form. With page join and id 123 this form reads domain/join.html?id=123&pwd= followed by the
    // password.
    if (c.domainVersion == "v2")
        return domain + "/" + page + ".html?id=" + id + "&pwd=" + pwd;
    const QString path = "/portal/static/pages/" + page + ".html?id=";
    // A backup link needs both the proxy domain and the company id; with either one empty, only
    // the main link is given.
    if (c.proxyDomains.empty() || c.proxyCompanyId.empty())
        return tr("Click the link to join the meeting") + "\n" +
               QString::fromStdString(
                   Zq::RStringIpVerify::ipv6StringTransitionForReq(info.domain)) +
               path + id + "&pwd=" + pwd;
    // Both lines share path and password, but the backup id carries the company: id 123 with
    // company 9 becomes id=123@9.
    return tr("Click the link to join the meeting") + "\n" + tr("Main link") + " " + domain + path +
           id + "&pwd=" + pwd + "\n" + tr("Backup link") + " " +
           QString::fromStdString(c.proxyDomains) + path + id + "@" +
           QString::fromStdString(c.proxyCompanyId) + "&pwd=" + pwd;
}

// The text is built at the click, so it follows the current configuration and room. Without a room
// the clipboard keeps its content and no tip appears.
void RParticipantBusiness::copyMeetingLink()
{
    if (!room())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(meetingLinkText());
    if (view())
        view()->showMeetingLinkCopiedTip();
}

} // namespace Zq::RDaveVOPresenter
