/*
 * Feeds one participant panel from the presenters' calls and passes the panel's requests back out
 * as the view's signals. panel() is the hub: it builds the panel once, wires its requests and
 * pushes the first state. Roster calls go on to the panel and its list, while room and role facts
 * are kept here and handed over as one state by refreshConfState, so a changed fact reaches that
 * state only when it runs again. Questions such as who is chair are put by emitting a signal with
 * a reference that the connected side fills in before the call returns. While the service is
 * marked unavailable, a request to show the panel ends in a tip instead.
 */
#include "meetingui/participants/RParticipantComponent.h"

#include "meetingui/mainwindow/MeetingPanelPlacement.h"
#include "meetingui/mainwindow/RMessageTip.h"
#include "meetingui/participants/RAttendeeMenuRules.h"
#include "meetingui/participants/RWaitListWidget.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/guikit/RGraphicPromptButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>

namespace Zq::RDaveVOView {

namespace {

// Makes a component with no parent and the default ratio of -1, which the constructor replaces by
// the display's own.
RReflectBase *createParticipantComponent()
{
    // The cast picks the view base as the way to RReflectBase. The component has IComponent as its
    // first base, so the address returned need not be the start of the object: go back to it by a
    // proper cast, not by reinterpreting the pointer.
    return static_cast<RIParticipantView *>(new RParticipantComponent());
}

// A namespace-scope object, constructed when the module is loaded. Its construction must not count
// on a QApplication already being there.
const Reflector g_reflector("RParticipantComponent", &createParticipantComponent);

// The rows of the list whose flag in this role is set.
int rowsWith(const QAbstractItemModel *rows, int role)
{
    // Looks at top-level rows and column 0 only. A row without data for the role gives an invalid
    // variant, which reads as false: flags set, missing, set count as 2.
    int count = 0;
    for (int row = 0; row < rows->rowCount(); ++row)
        count += rows->index(row, 0).data(role).toBool() ? 1 : 0;
    return count;
}

} // namespace

// A ratio of zero or below means "not given" and is replaced by the display's ratio, so the sizes
// computed from m_ratio do not collapse to nothing.
RParticipantComponent::RParticipantComponent(QObject *parent, float ratio)
    : IComponent(parent)
    , m_ratio(ratio > 0 ? ratio : Wendrill::displayRadio())
{}

RParticipantComponent::~RParticipantComponent()
{
    // The panel is created without a parent, so no Qt parent deletes it and it has to go here;
    // deleting null is harmless when it was never made. The button is left alone because it
    // belongs to its parent widget.
    delete m_panel;
}

// Builds the button once. Later calls return the same one and ignore their parent argument, unless
// the first was destroyed with its parent: the QPointer is then null and a new button is built.
QWidget *RParticipantComponent::getHomePageButton(QWidget *parent)
{
    if (m_button)
        return m_button;
    m_toolBarParent = parent;
    m_button = new RGraphicPromptButton(parent);
    m_button->setObjectName(QStringLiteral("btnAttendee"));
    m_button->setAccessibleName(QStringLiteral("btnAttendee"));
    m_button->setAttribute(Qt::WA_StyledBackground);
    m_button->setStretchList({33, 20});
    m_button->setOrientation(Qt::Vertical);
    // Sizes are scaled and then cut to whole pixels: at a ratio of 1.25 the margin is 5, and the
    // badge text below is 12 rather than 12.5.
    m_button->setLayoutMargins(QMargins(0, int(4 * m_ratio), 0, int(4 * m_ratio)));
    m_button->setTextAndAutoResize(tr("Participants"));
    m_button->setPromptCorner(Qt::TopRightCorner);
    m_button->setPromptPixelSize(int(10 * m_ratio));
    connect(m_button, &RGraphicButton::signal_clicked, this,
            &RParticipantComponent::slot_showAttendeesWidget);
    return m_button;
}

// Does not create the panel: the result is null until panel() has run once.
QWidget *RParticipantComponent::getHomePageWidget()
{
    return m_panel;
}

// The answer comes back through the reference. With nothing connected the variable keeps its start
// value, so an unanswered question means "not the chair".
bool RParticipantComponent::askIsChair()
{
    bool chair = false;
    signal_getIsChair(chair);
    return chair;
}

// The chair is asked first, as that settles the matter without fetching the user record. Otherwise
// either source is enough: the record, or the flag kept by onUserToCoHost, which covers a record
// that does not show the role.
bool RParticipantComponent::chairOrCoHost()
{
    if (askIsChair())
        return true;
    rudvane::RUserInfo me;
    me.userId = localUserId();
    signal_getUserInfo(me);
    return me.isCoHost || m_localCoHost;
}

// Returns 0 when nothing answers the signal.
int RParticipantComponent::localUserId()
{
    int id = 0;
    signal_getUserId(id);
    return id;
}

void RParticipantComponent::showInviteMenu(int type)
{
    if (RPanelAttendeesManage *p = panel())
        p->triggerInviteMenuItem(type);
}

// Returns the panel, making it at the first call. Callers that must not bring it into being test
// m_panel instead, as recount and hideAttendeeWidgets do.
RPanelAttendeesManage *RParticipantComponent::panel()
{
    if (m_panel)
        return m_panel;
    // The member is set before any wiring, so a call that comes back into panel() meanwhile gets
    // this panel and does not build a second one. Null as parent makes it a top-level window.
    m_panel = new RPanelAttendeesManage(nullptr, m_ratio);
    RPanelAttendeesManage *p = m_panel;
    p->setMeetingWindow(getMainWidget());
    connect(p, &RPanelAttendeesManage::signal_changeAudioState, this,
            [this](int suid, zqview::eMicState state) { signal_changeAudioState(suid, state); });
    connect(p, &RPanelAttendeesManage::signal_allMuteAudio, this,
            [this] { signal_allMuteAudio(); });
    connect(p, &RPanelAttendeesManage::signal_forceMuteAudio, this,
            [this] { signal_forceMuteAudio(); });
    connect(p, &RPanelAttendeesManage::signal_forceUnMuteAudio, this,
            [this] { signal_forceUnMuteAudio(); });
    connect(p, &RPanelAttendeesManage::signal_handup, this, [this] { signal_handup(); });
    connect(p, &RPanelAttendeesManage::signal_handdown, this, [this] { signal_handDown(); });
    connect(p, &RPanelAttendeesManage::signal_replyHandup, this,
            [this](int id, bool agree) { signal_replyHandup(id, agree); });
    connect(p, &RPanelAttendeesManage::signal_agreeUsersFromCallWaitToRoom, this,
            [this](std::list<int> ids, bool agree) {
                signal_agreeUsersFromCallWaitToRoom(ids, agree);
            });
    connect(p, &RPanelAttendeesManage::signal_getAttendeeCountByType, this,
            &RParticipantComponent::recount);
    // The panel reads the reference as soon as its emit returns, so the slot has to run inside the
    // emit. The same holds for the other requests below that carry a reference to fill in.
    connect(
        p, &RPanelAttendeesManage::signal_getRollCallState, this,
        [this](bool &on) { signal_getRollCallState(on); }, Qt::DirectConnection);
    connect(
        p, &RPanelAttendeesManage::signal_getIsChairOrCoHost, this,
        [this](bool &allowed) { allowed = chairOrCoHost(); }, Qt::DirectConnection);
    connect(
        p, &RPanelAttendeesManage::signal_getConfState, this,
        [this](bool &master, bool &focus, bool &share, bool &chairMode, bool &rollCall) {
            // Taken from the state that refreshConfState last pushed, not asked anew; the sharing
            // and roll call answers below are fetched at each request.
            master = m_panel->confState().bMaster;
            // The view has no question for the focus user: no row counts a
            // focus video here.
            focus = false;
            signal_getIsShareing(share);
            chairMode = m_roomDetail.roomMode == 1;
            signal_getRollCallState(rollCall);
        },
        Qt::DirectConnection);
    connect(p, &RPanelAttendeesManage::signal_appendExcludedWin, this,
            [this](WId window, bool show) {
                signal_excludedWindowListChanged(reinterpret_cast<HWND>(window), show);
            });
    connect(p, &RPanelAttendeesManage::signal_showMoreMenu, this,
            &RParticipantComponent::slot_showMoreMenu);
    connect(p, &RPanelAttendeesManage::signal_transferChairTo, this,
            [this](int id) { signal_transferMasterTo(id); });
    connect(p, &RPanelAttendeesManage::signal_dropUser, this,
            [this](int id, bool toAudience) { signal_dropUser(id, toAudience); });
    connect(p, &RPanelAttendeesManage::signal_moveUserToCallWait, this, [this](int id, bool &ok) {
        // The optional is empty when no slot answered. That counts as a failure, so the panel gets
        // true only when someone handled the request and reported success.
        const boost::optional<bool> moved = signal_moveUserToCallWait(id);
        ok = moved && *moved;
    });
    connect(p, &RPanelAttendeesManage::signal_setCoHost, this, [this](int op, int id) {
        signal_setCoHost(static_cast<rudvane::eRCoHostCtrlOp>(op),
                         static_cast<unsigned long long>(id));
    });
    connect(p, &RPanelAttendeesManage::signal_inviteUser, this, [this](int id, int type) {
        // The panel invites one user at a time; the view's signal takes a list, hence the braces
        // around the id.
        signal_inviteUser({id}, static_cast<rudvane::eInviteMode>(0),
                          static_cast<rudvane::eInviteType>(type));
    });
    connect(
        p, &RPanelAttendeesManage::signal_inviteOnLine, this,
        [this](int type, int id, const std::string &text) { signal_inviteOnLine(type, id, text); });
    // The dictionary may have arrived before there was a panel. setDictionaryInfoList keeps a copy
    // for this moment.
    p->setAttendeeMenuData(m_dictionary);
    connect(p, &RPanelAttendeesManage::signal_showInvatationWidget, this, [this](int type) {
        // The dial-up window is the panel's own; the others open outside it.
        if (type == 2 || !m_panel)
            return;
        // The window frame is included, and since the panel is a top-level window the position is
        // in screen coordinates.
        const QRect g = m_panel->frameGeometry();
        signal_showInviteWgt(type, g.x(), g.y(), g.width(), g.height());
    });
    connect(p, &RPanelAttendeesManage::signal_initeCallOn, this,
            [this](const rudvane::RDialInfo &info) { signal_initeCallOn(info); });
    connect(p, &RPanelAttendeesManage::signal_DialUpInvitedInfo, this,
            [this](rudvane::RDialUpInvitedCapabilitysInfo &info) {
                signal_getDialUpInvitedInfo(info);
            });
    connect(p, &RPanelAttendeesManage::signal_inviteGateWayData, this,
            [this](std::list<rudvane::RGateWayInfo> &list) { signal_inviteGateWayData(list); });
    connect(p, &RPanelAttendeesManage::signal_getGateWayIsEnable, this,
            [this](bool &enabled) { signal_getGateWayIsEnable(enabled); });
    connect(p, &RPanelAttendeesManage::signal_upToRoomRsp, this, [this](int id, bool &ok) {
        const boost::optional<bool> sent = signal_upToRoomRsp(id);
        ok = sent && *sent;
    });
    connect(p, &RPanelAttendeesManage::signal_upToGuestRsp, this,
            [this](int id, bool accept, bool &ok) {
                const boost::optional<bool> sent = signal_upToGuestRsp(id, accept);
                ok = sent && *sent;
            });
    connect(p, &RPanelAttendeesManage::signal_Rename, this,
            [this](const QString &name) { signal_Rename(name.toStdString()); });
    connect(p, &RPanelAttendeesManage::signal_LockFocusVideo, this, [this](int id, bool lock) {
        std::list<int> streams;
        signal_getStreamInfo(id, streams);
        // The stream list is not sent empty: with no stream reported for the user it becomes the
        // single entry -1, while reported streams 3 and 4 go out unchanged.
        if (streams.empty())
            streams.push_back(-1);
        rudvane::RUserVideoInfo video;
        video.userid = id;
        video.streamids = streams;
        video.videoType = 1;
        signal_setLockFocusVideo(video, lock);
    });
    connect(p, &RPanelAttendeesManage::signal_SelectUserVideo, this, [this](int id, bool select) {
        signal_selectUserVideo(static_cast<unsigned long long>(id), 0, select);
    });
    connectCameraControl(p);
    // Comes last because it does nothing while m_panel is null. Room and role facts that came in
    // before the panel existed reach it here.
    refreshConfState();
    return m_panel;
}

// Gathers two records, the row as the list shows it and the meeting as the signals report it, and
// leaves the decision to RAttendeeMenuRules. The resulting flags tell the panel which actions to
// offer.
void RParticipantComponent::slot_showMoreMenu(int userId)
{
    RPanelAttendeesManage *p = panel();
    const QModelIndex index = p->participantList()->findIndexByUserId(userId);
    // The user may have left between the click and this call; without a row there is no menu.
    if (!index.isValid())
        return;
    RAttendeeMenuRules::Row row;
    row.userId = userId;
    row.online = index.data(OnlineRole).toBool();
    // Only state 1 counts as a camera that is on; the other values, or none at all, read as off.
    row.cameraOn = index.data(VideoStateRole).toInt() == 1;
    row.handUp = index.data(HandUpRole).toBool();
    row.special = index.data(SpecialTerminalRole).toInt() == 1;
    row.terminalType = index.data(TerminalTypeRole).toInt();
    row.focus = index.data(FocusVideoRole).toBool();
    row.videoPower = index.data(VideoPowerRole).toInt();
    row.videoControl = index.data(VideoControlStateRole).toInt();
    row.coHost = index.data(CoHostRole).toBool();

    RAttendeeMenuRules::Meeting m;
    m.localUserId = localUserId();
    signal_getRollCallState(m.rollCall);
    signal_getIsShareing(m.sharing);
    // Starts from the last detail pushed to this component, so an unanswered signal leaves known
    // values rather than blank ones. The room info below is handled the same way.
    rudvane::RRoomDetailInfo detail = m_roomDetail;
    signal_getRoomDetailInfo(detail);
    m.forceMute = detail.isForceMute;
    m.conferenceMode = detail.roomMode;
    m.chairUserId = detail.chairSuid;
    m.focusSet = rowsWith(p->participantList()->model(), FocusVideoRole) > 0;
    m.localIsChair = askIsChair();
    // chairOrCoHost is true for the chair too. Excluding him keeps the two roles apart, so at most
    // one of the flags is set.
    m.localIsCoHost = !m.localIsChair && chairOrCoHost();
    // For a user who is offline the online list, room type, wait area and selection are not asked
    // for and stay at the record's defaults.
    if (row.online) {
        std::list<rudvane::RUserInfo> online;
        signal_getOnlineUserList(online);
        // Without the room's list the rows are the online users.
        m.onlineListEmpty = online.empty() && p->participantList()->model()->rowCount() == 0;
        rudvane::RRoomInfo info = m_roomInfo;
        signal_getRoomInfo(info);
        m.roomType = info.roomType;
        m.waitArea = info.isWaitArea;
        signal_getSelectUserId(m.selectedUserId);
    }
    if (m.localIsCoHost)
        m.rowUserIsCoHost = row.coHost;
    // Camera support is asked about the local device, so it matters for the own row alone.
    if (row.userId == m.localUserId)
        signal_getIsSupPTZ(m.localCameraPtz);
    const int flags = RAttendeeMenuRules::actionsFor(row, m);
    p->popupAttendeeMenu(flags, userId);
}

// Builds the whole state afresh and replaces the panel's copy, so a field left out here falls back
// to its default in the panel. Call it after changing m_roomDetail, m_roomInfo or m_localCoHost.
void RParticipantComponent::refreshConfState()
{
    // Nothing is lost by returning: panel() calls this again once the panel exists.
    if (!m_panel)
        return;
    RPanelConfState state;
    state.bMaster = askIsChair();
    state.bForceMute = m_roomDetail.isForceMute;
    state.bWaitAreaEnable = m_roomInfo.isWaitArea;
    state.bAudienceMode = m_roomInfo.roomType == 1;
    state.iUserId = localUserId();
    rudvane::RUserInfo me;
    // The id tells the answering side which user is wanted, so it has to be filled in before the
    // signal goes out.
    me.userId = state.iUserId;
    signal_getUserInfo(me);
    state.bHandUp = me.isHandup;
    state.iAudioState = int(me.audioState);
    state.bCoHost = me.isCoHost || m_localCoHost;
    bool rollCall = false;
    signal_getRollCallState(rollCall);
    state.bRollCall = rollCall;
    state.bLocalFocus = m_facts.isRollCallFocus();
    m_panel->setConfState(state);
}

// Fetches the counts for one list type and passes them on. Unanswered, they are all zero; without
// a panel the answer is dropped, and showAttendeeWidget counts again when the panel is opened.
void RParticipantComponent::recount(int type)
{
    int typeCount = 0, online = 0, all = 0, audience = 0;
    signal_getAttendeeCountByType(type, typeCount, online, all, audience);
    if (m_panel)
        m_panel->setAttendeeCount(typeCount, online, all, audience);
}

void RParticipantComponent::slot_showAttendeesWidget()
{
    // The function is tested before it is called because calling an empty std::function throws.
    // Other facts, such as isChair and hasAudioDevice, are called without this test, so the struct
    // given to setMeetingFacts must have them filled in.
    if (m_facts.isJoiningRoom && m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting && m_facts.isReconnecting())
        return;
    showAttendeeWidget();
}

// Brings the panel up to date before it becomes visible: state first, then the lists if they are
// due, then the counts. Presenters can call this directly, so the unavailable service is checked
// here and not only behind the button.
void RParticipantComponent::showAttendeeWidget()
{
    if (m_serviceUnavailable) {
        showServiceTip();
        return;
    }
    RPanelAttendeesManage *p = panel();
    refreshConfState();
    if (m_refreshOnShow) {
        // Cleared before the signals go out, so a call that comes back here while they run does
        // not ask for the lists twice. resetAttendeeWidget sets it again.
        m_refreshOnShow = false;
        signal_getUserList();
        signal_getAudientList();
    }
    recount(1);
    // A panel minimised from its strip is still visible to Qt: showing it
    // alone would leave it minimised.
    if (p->isMinimized())
        p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
    // Beside the meeting window, not wherever a new window lands.
    showPanelBeside(p, getMainWidget());
    // Announced once the panel has been placed, with the native handle. hideAttendeeWidgets sends
    // the matching false.
    signal_excludedWindowListChanged(reinterpret_cast<HWND>(p->winId()), true);
}

void RParticipantComponent::hideAttendeeWidgets()
{
    // The visibility test keeps a panel that is already hidden from being reported a second time,
    // and a panel that was never made stays unmade.
    if (m_panel && m_panel->isVisible()) {
        m_panel->hide();
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_panel->winId()), false);
    }
}

void RParticipantComponent::closeAttendeeDialog()
{
    hideAttendeeWidgets();
}

// Returns to the state before a room's lists arrived, but keeps the panel object and its
// connections. The co-host flag is dropped because it was learned from the old session; the room
// detail and room info stay until they are pushed again.
void RParticipantComponent::resetAttendeeWidget()
{
    m_refreshOnShow = true;
    m_localCoHost = false;
    if (m_panel)
        m_panel->resetPanel();
    if (m_button)
        m_button->setPromptText(QString());
}

void RParticipantComponent::setUserList(const std::list<rudvane::RUserInfo> &users, int localUserId,
                                        int chairUserId, int focusUserId)
{
    panel()->setUserList(users, localUserId, chairUserId, focusUserId);
}

void RParticipantComponent::addUser(const rudvane::RUserInfo &user, int localUserId,
                                    int chairUserId, int focusUserId)
{
    panel()->addOrUpdateAttendee(user, localUserId, chairUserId, focusUserId);
}

void RParticipantComponent::onUserLeave(const rudvane::RUserInfo &user)
{
    panel()->removeAttendee(user.userId);
}

void RParticipantComponent::removeUserById(int userId)
{
    panel()->removeAttendee(userId);
}

void RParticipantComponent::updateUserAudioState(int userId, rudvane::eRDevSate state)
{
    panel()->participantList()->setUserAudioState(userId, uint(state));
}

void RParticipantComponent::updateUserAudioVolume(int userId, int level)
{
    panel()->participantList()->setUserVoiceLevel(userId, level);
}

void RParticipantComponent::userVideoStateUpdate(int userId, rudvane::eRDevSate state)
{
    panel()->participantList()->setUserVideoState(userId, uint(state));
    panel()->participantList()->listView()->viewport()->update();
}

// Told 0, it hides the panel and makes later show requests end in the tip. Told 1, or another
// non-zero value, it takes the tip away and resets, so the next opening asks for the lists again.
void RParticipantComponent::setReconnectState(int failoverState)
{
    // 0: the room is reconnecting; the panel waits for the service.
    m_serviceUnavailable = failoverState == 0;
    if (!m_serviceUnavailable && m_serviceTip)
        m_serviceTip->hideTip();
    if (m_serviceUnavailable)
        hideAttendeeWidgets();
    // A reconnected room sends its lists again.
    if (failoverState != 0)
        resetAttendeeWidget();
}

void RParticipantComponent::showServiceTip()
{
    // Over the window that holds the tool bar, in its middle.
    QWidget *bar = m_button ? m_button->parentWidget() : nullptr;
    // Goes two levels up from the button: its parent is the bar, and the bar's parent is the
    // window wanted. If either is missing the main widget serves, and without that no tip is
    // shown.
    QWidget *host = bar && bar->parentWidget() ? bar->parentWidget() : getMainWidget();
    if (!host)
        return;
    // Made once and owned by the host. If the host is destroyed the tip goes with it, the QPointer
    // turns null and the next call makes a new one.
    if (!m_serviceTip)
        m_serviceTip = new RMessageTip(host);
    // Half the space left over on each axis: a 300 by 40 tip in a 1000 by 600 host goes to (350,
    // 280).
    m_serviceTip->showAt(QPoint((host->width() - m_serviceTip->width()) / 2,
                                (host->height() - m_serviceTip->height()) / 2));
}

void RParticipantComponent::onAllUserMuteAudio(bool muted)
{
    panel()->setAllAudioState(muted);
    if (!(m_facts.isChair() && m_facts.isCoHost()))
        updateMicState(localMicState(muted));
}

// A missing device outweighs the flag: without a microphone the result is Mic_Disable whether
// muted is true or false.
zqview::eMicState RParticipantComponent::localMicState(bool muted) const
{
    if (!m_facts.hasAudioDevice())
        return zqview::Mic_Disable;
    return muted ? zqview::Mic_Mute : zqview::Mic_Unmute;
}

void RParticipantComponent::onUserForceMuteAudio(bool forced)
{
    // Kept for the next refreshConfState, which would otherwise push the old value back to the
    // panel.
    m_roomDetail.isForceMute = forced;
    RPanelAttendeesManage *p = panel();
    p->applyForceMute(forced);
    p->closeForceMuteTip();
    // The chair and a co-host keep their hand controls as they are. The role is looked up both in
    // the facts and through the signals, and a yes from either is enough.
    if (m_facts.isChair() || m_facts.isCoHost() || chairOrCoHost())
        return;
    // The forced mute shuts every participant's microphone, so he may raise
    // a hand to ask for the word (with a microphone to speak into); once it
    // is lifted the microphone is his own again and a pending hand is moot.
    p->setHandUpState(false);
    // Forced with a microphone shows the button; forced without one, or the mute lifted, hides it.
    p->setHandButtonVisible(0, forced && m_facts.hasAudioDevice());
    if (!forced)
        p->clearHandUpRequest(0);
}

// The flag is stored as well as passed on, so that a later refreshConfState carries the same
// value. A local co-host is treated like the chair for the waiting area.
void RParticipantComponent::setCallWaiteState(bool waitAreaEnabled, bool localIsChair,
                                              bool seminarRoom)
{
    m_roomInfo.isWaitArea = waitAreaEnabled;
    panel()->setCallWaiteState(waitAreaEnabled, localIsChair || m_localCoHost, seminarRoom);
}

// Marks the row for whoever raised the hand, sets the own hand state if it was the local user, and
// prompts only a chair, and only about someone else.
void RParticipantComponent::onUserHandUp(int userId, bool handUp, const std::string &userName)
{
    RPanelAttendeesManage *p = panel();
    p->setAttendeeHandUp(userId, handUp);
    if (userId == localUserId())
        p->setHandUpState(handUp);
    // Only the chair answers raised hands.
    // A report without a name takes the row's.
    QString name = QString::fromStdString(userName);
    // If the user has no row either, the invalid index yields an empty name and the request is
    // still handled.
    if (name.isEmpty())
        name = p->participantList()->findIndexByUserId(userId).data(Qt::DisplayRole).toString();
    if (askIsChair() && userId != localUserId())
        p->showHandUpRequest(userId, handUp, name);
}

void RParticipantComponent::setWaitAreaUserList(std::list<rudvane::RUserInfo> &users)
{
    panel()->setWaitList(users);
}

void RParticipantComponent::removeWaitAreaUser(int userId)
{
    panel()->removeWaitUser(userId);
}

// The rows and the own hand state are separate things in the panel, so both have to be lowered.
void RParticipantComponent::onAllUserHandDown()
{
    panel()->putAllHandsDown();
    panel()->setHandUpState(false);
}

void RParticipantComponent::onUserReplyHandUp(int userId, bool agree)
{
    // The answer lowers that user's hand only.
    RPanelAttendeesManage *p = panel();
    p->setAttendeeHandUp(userId, false);
    p->clearHandUpRequest(userId);
    // For another user the work ends with the row and the prompt; what follows concerns the own
    // hand alone.
    if (userId != localUserId())
        return;
    p->setHandUpState(false);
    // Given the word he has nothing to ask for; refused, he may ask again.
    if (!(m_facts.isChair() || m_facts.isCoHost() || chairOrCoHost()))
        p->setHandButtonVisible(0, !agree);
}

void RParticipantComponent::onUserMuteAudio(int userId, bool muted)
{
    // The row's numbers run opposite to the microphone states listed in the header: here 2 is
    // muted and 1 is open. Do not pass one where the other is expected.
    panel()->participantList()->setUserAudioState(userId, muted ? 2u : 1u);
    if (userId == localUserId())
        updateMicState(localMicState(muted));
}

// A failure is passed over in silence; this result carries no error text to show.
void RParticipantComponent::onAllMuteAudioResult(bool success)
{
    if (success)
        panel()->showTip(tr("Participants have been muted"));
}

void RParticipantComponent::onForceMuteAudioResult(bool success, const std::string &error)
{
    if (success)
        panel()->applyForceMute(true);
    else
        panel()->showTip(QString::fromStdString(error));
}

void RParticipantComponent::onForceUnMuteAudioResult(bool success, const std::string &error)
{
    if (success)
        panel()->setForceMuteState(false);
    else
        panel()->showTip(QString::fromStdString(error));
}

// The hand goes up only once the room has confirmed it. On failure the panel's state is left alone
// and the error text is shown.
void RParticipantComponent::onHandUpResult(bool success, const std::string &error)
{
    if (success) {
        panel()->onHandup(true);
        // m_panel can be used directly because the panel() call just before has made it if need
        // be.
        m_panel->onAttendeeHandup(localUserId(), true);
    } else {
        panel()->showTip(QString::fromStdString(error));
    }
}

void RParticipantComponent::onHandDownResult(bool success, const std::string &error)
{
    if (success) {
        panel()->onHandup(false);
        m_panel->onAttendeeHandup(localUserId(), false);
    } else {
        panel()->showTip(QString::fromStdString(error));
    }
}

void RParticipantComponent::setRoomDetailInfo(const rudvane::RRoomDetailInfo &detail)
{
    // Stored first, since refreshConfState reads the member. With no panel yet, the copy waits
    // until panel() is first called.
    m_roomDetail = detail;
    refreshConfState();
}

void RParticipantComponent::setRoomInfo(const rudvane::RRoomInfo &info)
{
    m_roomInfo = info;
    refreshConfState();
}

void RParticipantComponent::onChairTransfer(int newChairId, int oldChairId)
{
    RPanelAttendeesManage *p = panel();
    p->participantList()->transferChair(oldChairId, newChairId);
    // The new chair gives the word rather than asks for it: his raised hand
    // goes down with the chair handed to him.
    if (newChairId == localUserId())
        p->onAttendeeHandup(newChairId, false);
    // The chair flag in the state comes from signal_getIsChair and not from newChairId, so whoever
    // answers that signal must already know of the transfer when this method is called.
    refreshConfState();
}

void RParticipantComponent::onLockFocusVideo(const rudvane::RUserVideoInfo &video, bool locked)
{
    panel()->participantList()->setFocusUser(video.userid, locked);
}

void RParticipantComponent::onUserNameChanged(int userId, std::string userName)
{
    panel()->renameUser(userId, userName);
}

void RParticipantComponent::showTip(const std::string &text)
{
    panel()->showTip(QString::fromStdString(text));
}

void RParticipantComponent::setAttendeeCount(const int &count)
{
    if (!m_button)
        return;
    // A negative count is a request to count here: -1 with five rows, three of them online, shows
    // 3. Without a panel there are no rows and it shows 0.
    int shown = count;
    // A count the room does not know: the online rows are counted.
    if (shown < 0)
        shown = m_panel ? rowsWith(m_panel->participantList()->model(), OnlineRole) : 0;
    // The count is told again with every roster and burst of joins: the
    // badge is measured and placed again only for a new figure.
    const QString text = QString::number(shown);
    // After resetAttendeeWidget the text is empty and differs from any figure, so even an
    // unchanged count is shown again.
    if (m_button->promptText() != text)
        m_button->setPromptText(text);
}

// Decides whether the own hand button shows. Role comes first, then the forced mute, and outside a
// forced mute the button is hidden.
void RParticipantComponent::updateMicState(zqview::eMicState state)
{
    m_micState = state;
    if (!m_panel)
        return;
    // The chair and a co-host give the word; they raise no hand.
    if (m_facts.isChair() || m_facts.isCoHost()) {
        m_panel->setHandButtonVisible(0, false);
        return;
    }
    // A participant asks for the word only while the room holds his
    // microphone shut and it is shut; the focus of a roll call has it.
    if (m_facts.isForceMute() && !m_facts.isRollCallFocus()) {
        // A value outside the three known states changes neither the hand nor the button.
        if (state != zqview::Mic_Disable && state != zqview::Mic_Mute &&
            state != zqview::Mic_Unmute)
            return;
        // The hand is lowered at each update under a forced mute, not only when the button goes
        // away. The button then shows for Mic_Mute and hides for Mic_Unmute and Mic_Disable.
        m_panel->setHandUpState(false);
        m_panel->setHandButtonVisible(0, state == zqview::Mic_Mute);
        return;
    }
    m_panel->setHandButtonVisible(0, false);
}

void RParticipantComponent::hideHandUpTip(int userId)
{
    panel()->clearHandUpRequest(userId);
}

// Repaints without creating a panel: with none made there is nothing on screen to refresh.
void RParticipantComponent::refreshAttendeeList()
{
    if (m_panel)
        m_panel->participantList()->listView()->viewport()->update();
}

void RParticipantComponent::onSameUserInRoomInfoChange(int userId,
                                                       rudvane::RSameUserChangeInfo info)
{
    panel()->participantList()->setUserTerminalType(userId, info);
}

void RParticipantComponent::showMeetingLinkCopiedTip()
{
    panel()->showTip(tr("Meeting Link Copy"));
}

// Announces a visible panel again. A hidden or unmade one needs nothing here, as
// showAttendeeWidget announces it when it opens.
void RParticipantComponent::excludeAttendeeWidgetFromShare()
{
    if (m_panel && m_panel->isVisible())
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_panel->winId()), true);
}

void RParticipantComponent::onUserVideoPowerConfirm(unsigned long long userId,
                                                    rudvane::eRVideoPower power)
{
    panel()->participantList()->setUserVideoPowerConfirm(userId, int(power));
}

void RParticipantComponent::onUserToCoHost(unsigned long long userId, bool isCoHost)
{
    panel()->participantList()->setUserCoHost(userId, isCoHost);
    // Local ids are int, so the wide id is narrowed for the comparison. The flag has to be set
    // before the refresh, which reads it through bCoHost.
    if (int(userId) == localUserId()) {
        m_localCoHost = isCoHost;
        refreshConfState();
    }
}

void RParticipantComponent::onCoHostTransfer(unsigned long long userId,
                                             rudvane::eRCoHostCtrlOp operation)
{
    // Operation 1 makes the user a co-host; with another value, such as 2, the role is taken from
    // him.
    onUserToCoHost(userId, int(operation) == 1);
}

} // namespace Zq::RDaveVOView

namespace Zq::RDaveVOView {

// A result that arrives with no panel is dropped, as there is no dial-up window to show it in.
void RParticipantComponent::onDialInviteResult(bool success, int errorCode, const QString &error)
{
    if (m_panel)
        m_panel->setDialUpResult(success, errorCode, error);
}

void RParticipantComponent::setAudientList(std::list<rudvane::RAudientInfo> &audience)
{
    panel()->setAudienceList(audience);
}

void RParticipantComponent::addAudient(const rudvane::RAudientInfo &member)
{
    panel()->addAudienceList(member);
}

void RParticipantComponent::removeAudient(const rudvane::RAudientInfo &member)
{
    panel()->removeAudience(member);
}

void RParticipantComponent::updateAudientHandUp(const int &userId, bool handUp)
{
    panel()->setAudienceApplyState(userId, handUp);
}

void RParticipantComponent::setDictionaryInfoList(rudvane::RDictionaryInfoList list)
{
    // Stored whether or not there is a panel. An existing one gets it at once, a later one while
    // panel() builds it.
    m_dictionary = list;
    if (m_panel)
        m_panel->setAttendeeMenuData(m_dictionary);
}

} // namespace Zq::RDaveVOView
