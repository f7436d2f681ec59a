// The main-screen presenter's room events and the main window's requests.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <chrono>
#include <random>

namespace Zq::RDaveVOPresenter {

namespace {

// Ids are asked of the room by kind through getUserId: this kind gives the local user in
// localUserId(), the next one the id that slot_getShareWaterMark compares with it.
constexpr int kLocalUserIdType = 4;
constexpr int kSharerIdType = 0;
// The service reports the join's outcome through a room state with this code.
constexpr int kJoinReportCode = 851968;

// The facade and the engine callback have separate result types, so the three fields are carried
// over one by one. A field added to either type reaches the host only if it is copied here too.
zqpaas::RResult toEngineResult(const RFacadeResult &r)
{
    zqpaas::RResult out;
    out.bSuccess = r.bSuccess;
    out.iErrorCode = r.iErrorCode;
    out.strErrorReason = r.strErrorReason;
    return out;
}

} // namespace

// The reconnect limits go to the room first because they do not depend on a window. All that
// follows needs the main window, so without one no view request is connected at all.
void RMainScreenBusiness::connectViews()
{
    rudvane::RRoomControlMgr *reconnect = nullptr;
    if (m_param && m_param->rtcRoot)
        reconnect = m_param->rtcRoot->getRoomControlMgr();
    if (reconnect) {
        // At most 7 automatic attempts while the room reconnects, 3 s apart.
        rudvane::RReConnectInfo info;
        info.reConnectCount = 7;
        info.reConnectInterval = 3;
        reconnect->setRoomReConnectInfo(info);
    }
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!window)
        return;
    connectContextMenu(window);
    connectWindowRequests(window);
    connectSubtitle(window);
    connectParticipantCamera(window);
    connectParticipantLayoutChange(window);
    connectWaterMarks(window);
    connectChairTransfer();
    connectSpeaker();
    connectEntryAndExit(window);
    // These handlers capture only the presenter and look the managers up in m_param when they run,
    // so they work with the manager that is set at that moment, not with the one present when the
    // connection was made.
    keepConnection(
        window->signal_transferMasterTo.connect([this](int id) { slot_transferMaster(id); }));
    keepConnection(window->signal_dropUser.connect([this](int id) { slot_dropUser(id); }));
    keepConnection(window->signal_setLockFocusVideo.connect(
        [this](const rudvane::RUserVideoInfo &v, bool lock) { slot_setLockFocusVideo(v, lock); }));
    // The signal's second argument is dropped: the request to the room names only the user and the
    // operation.
    keepConnection(window->signal_reqVideoControl.connect(
        [this](unsigned long long id, int, int op) { slot_reqVideoControl(id, op); }));
    keepConnection(window->signal_getShareWaterMark.connect(
        [this](bool &mark, int &id) { slot_getShareWaterMark(mark, id); }));
    keepConnection(window->signal_getIsSharing.connect(
        [this](bool &sharing, int &id) { slot_getIsSharing(sharing, id); }));
    // The answer travels back through the reference. With no room manager nothing is written, and
    // the value the caller put there stands.
    keepConnection(window->signal_getIsChair.connect([this](bool &chair) {
        if (m_param->roomControlMgr)
            chair = m_param->roomControlMgr->getIsChair();
    }));
    keepConnection(window->signal_getUserInfo.connect([this](rudvane::RUserInfo &info, int id) {
        if (m_param->roomControlMgr)
            m_param->roomControlMgr->getUserInfo(info, id);
    }));
    // The user kept the meeting when the host asked to quit: the host
    // stays too.
    keepConnection(window->signal_cancelAppQuit.connect([this] {
        if (m_param && m_param->engineCallBack)
            m_param->engineCallBack->cancelAppQuitConferenceCallback();
    }));
    keepConnection(window->signal_getRollCallState.connect([this](bool &on) {
        if (m_param->roomControlMgr)
            on = m_param->roomControlMgr->getIsRollCallIng();
    }));
}

void RMainScreenBusiness::connectParticipantChair()
{
    RIParticipantView *participants = m_param ? m_param->participantView : nullptr;
    if (!participants)
        return;
    // "Make host" in the participants panel: the checks of the window's own
    // menu (roll call, waiting room, mobile terminal) before the hand-over.
    keepConnection(
        participants->signal_transferMasterTo.connect([this](int id) { slot_transferMaster(id); }));
    keepConnection(participants->signal_getRollCallState.connect([this](bool &on) {
        if (m_param->roomControlMgr)
            on = m_param->roomControlMgr->getIsRollCallIng();
    }));
}

// Asked of the room on each call and not stored here. Without a room manager the answer is 0,
// which callers must not take for a participant; slot_userVideoStateUpdate excludes it for that
// reason.
int RMainScreenBusiness::localUserId() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    return room ? room->getUserId(rudvane::eRUserIdType(kLocalUserIdType)) : 0;
}

// The local check in front of dropping a user, locking a video, passing the chair on and applying
// for a camera. The chair is tested first as the cheaper question; co-host needs the user's own
// record, and if that cannot be read the answer is no.
bool RMainScreenBusiness::isChairOrCoHost() const
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return false;
    if (room->getIsChair())
        return true;
    rudvane::RUserInfo me;
    return room->getUserInfo(me, localUserId()).bSuccess && me.isCoHost;
}

// State 0 closes what was opened on the old connection; this state and the others then all go on
// to the window, which shows the progress and hides its home-page widgets.
void RMainScreenBusiness::slot_RoomReConnectConfirm(int state)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    // The connection is being made again: the panels and menus opened on
    // the old one close.
    if (state == 0 && m_param) {
        if (RIParticipantView *participants = m_param->participantView) {
            participants->hideAttendeeWidgets();
            participants->resetAttendeeWidget();
        }
        // False here, because the meeting goes on once the connection is back; the paths that take
        // the user out of the meeting pass true.
        if (window)
            window->hideMainWidget(false);
        if (RIRecordView *record = m_param->recordView)
            record->hideRecordMenus();
        if (RIModeratorManageView *moderator = m_param->moderatorView)
            moderator->hideMoreMenu();
    }
    if (!window)
        return;
    // m_param needs no new test: the window was taken from it. Without a share bar the window is
    // told true, the same as during a share.
    RIMeetingShareControlView *bar = m_param->shareControlView;
    window->updateReconnectState(rudvane::eFailoverState(state), bar ? bar->isShareing() : true);
    window->hideAllHomePageWidget();
}

// Sets how often and at what interval the engine asks again while the user queues for a room. The
// interval is the stored base in milliseconds plus a random number of whole seconds: with the
// defaults 8000 and 1 to 10, it lies between 9000 and 18000.
void RMainScreenBusiness::applyRejoinSettings()
{
    // A path set in m_settingsPath takes the place of the ini file under the application
    // directory.
    const QString path = m_settingsPath.isEmpty()
                             ? QString::fromStdString(Zq::RApp::appDir()) + "/config/davevo.ini"
                             : m_settingsPath;
    Wendrill::RIniSettings s(path);
    s.setIniCodec("UTF-8");
    // Read before anything is written: the setValue calls below create the group, and a later look
    // would find it in any case.
    const bool hadGroup = s.childGroups().contains("rejoin");
    const int count = s.value("/rejoin/rejoincount", 5).toInt();
    const int base = s.value("/rejoin/rejoinMin", 8000).toInt();
    const int max = s.value("/rejoin/rejoinTimeMax", 10).toInt();
    const int min = s.value("/rejoin/rejoinTimeMin", 1).toInt();
    int interval = base;
    // The extra is added only for a real range. With equal, reversed or negative bounds the
    // interval stays at the base, and uniform_int_distribution, which is undefined for a minimum
    // above the maximum, is not reached with such values.
    if (max > 0 && min >= 0 && min < max) {
        int extra = 0;
        // A supplied source of seconds replaces the generator and gets the same bounds, which
        // makes the interval predictable for whoever sets it.
        if (m_randomSeconds) {
            extra = m_randomSeconds(min, max);
        } else {
            std::mt19937 gen(
                static_cast<unsigned>(std::chrono::duration_cast<std::chrono::seconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count()));
            extra = std::uniform_int_distribution<int>(min, max)(gen);
        }
        // Seconds to milliseconds: base 8000 and an extra of 3 give 11000.
        interval += 1000 * extra;
    }
    if (rudvane::RRazUvodaEngine *root = m_param ? m_param->rtcRoot : nullptr) {
        root->setWaitToRoomCount(count);
        root->setWaitToRoomPerTime(interval);
    }
    // Only a file without the group gets the values written. A group that exists is left as it is,
    // even when a key is absent, and the two random bounds are not written, so they keep coming
    // from the file or the defaults 10 and 1.
    if (!hadGroup) {
        // The base interval is what is kept: stored with its random extra,
        // every later queue would add another extra on top.
        s.setValue("/rejoin/rejoincount", count);
        s.setValue("/rejoin/rejoinMin", base);
        s.sync();
    }
}

// Turns a room state into what the window shows, then, separately, answers the host's join
// request. The second part looks at the result code alone, so it runs for success and failure,
// with or without a window.
void RMainScreenBusiness::slot_RoomStateConfirm(RFacadeResult result, int roomState)
{
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    // The same number is read only on its own side: 4 and 5 count with a successful result, 9, 10
    // and 11 with a failed one. Other combinations leave the window untouched.
    if (result.bSuccess) {
        if (window && roomState == 4) {
            window->resetSmallVideoWidgetPosEx();
            window->showTransitionPage(RIMainWindowView::ePageType(5), rudvane::eRoomState(0));
            window->setAudientWaitPageText(zqview::eAudientToGuestState(2));
            window->hideMainLeaveWidget();
        } else if (roomState == 5) {
            // State 5 ends the local share even when there is no window; state 4 does not touch
            // the share.
            if (m_param && m_param->shareControlView)
                m_param->shareControlView->slot_stop_share();
            if (window) {
                window->resetSmallVideoWidgetPos();
                window->hideWaterMarkWidget();
                window->showTransitionPage(RIMainWindowView::ePageType(5), rudvane::eRoomState(5));
                window->setAudientWaitPageText(zqview::eAudientToGuestState(3));
                window->hideMainLeaveWidget();
            }
        }
    } else if (window) {
        // The settings are applied each time this state is reported, so each report draws a new
        // random extra and picks up a changed ini file.
        if (roomState == 9) {
            applyRejoinSettings();
            window->updateshowLoadorMainWidget(
                tr("You are queuing up to enter the meeting room, please wait a minute"), true);
        } else if (roomState == 10) {
            showTip(tr("云会议平台繁忙，请稍后再入会"));
            window->hideMainWidget(true);
            showTip(QString::fromStdString(result.strErrorReason));
        } else if (roomState == 11) {
            window->hideMainWidget(true);
        }
    }
    if (result.iErrorCode == kJoinReportCode && m_param && m_param->engineCallBack) {
        zqpaas::RRoomInfo info;
        RFacadeRoomInfo room;
        // If the room's data cannot be read, the answer still goes out, with info as it was
        // constructed: the host must not be left waiting for the outcome.
        if (m_rtcEngine && m_rtcEngine->getRoomInfo(room).bSuccess) {
            info.roomId = room.roomId;
            info.confId = room.confId;
            info.roomName = room.roomName;
            info.startTime = room.startTime;
            info.endTime = room.endTime;
            info.companyId = room.companyId;
            info.isAudience = room.isAudience;
            info.isWaitArea = room.isWaitArea;
            info.userId = room.userId;
            info.bHaveEncrypt = room.isEncrypted;
        }
        // Sent through answerEntry and not straight to the callback: it drops the answer to an
        // entry the user has cancelled, and marks any other entry as answered.
        answerEntry(toEngineResult(result), info);
    }
}

void RMainScreenBusiness::slot_PushServerIsConnected(bool connected)
{
    if (m_param && m_param->engineCallBack)
        m_param->engineCallBack->pushServerIsConnectedCallback(connected);
    // The window takes the visibility of its error notice, hence the negation: connected hides it,
    // disconnected shows it.
    if (m_param && m_param->mainWindowView)
        m_param->mainWindowView->updateWebsocketErrorVisible(!connected);
}

// Routes a push by its "type" and then hands the untouched text to the host. Types not known here
// go to the host as well; an invitation and text that is not a JSON object do not.
void RMainScreenBusiness::slot_PushServerMgr(const std::string &message)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(message), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        rtraceLog(2, "RMainScreenBusiness: push of {0} bytes dropped, not JSON", message.size());
        return;
    }
    const QJsonObject object = doc.object();
    const QString type = object.value("type").toString();
    // Pushes carry meeting content: the log names their type and size only.
    rtraceLog(2, "RMainScreenBusiness: push \"{0}\" of {1} bytes", type.toStdString(),
              message.size());
    // The content is a string that itself holds JSON, so it is parsed a second time. If that fails
    // the object is empty, errorCode reads as an empty text, ok stays false, and the content is
    // treated as a subtitle.
    if (type == QLatin1String("NoticeConvertWrite") && object.value("content").isString()) {
        const QJsonObject content =
            QJsonDocument::fromJson(object.value("content").toString().toUtf8()).object();
        bool ok = false;
        // The code arrives as text: "0" or no code means a subtitle, while "12" would be an error
        // with code 12.
        const int code = content.value("errorCode").toString().toInt(&ok, 10);
        if (ok && code != 0) {
            std::string text;
            if (m_param && m_param->rtcRoot)
                text = m_param->rtcRoot->getErrorDes(code);
            // The engine may have no description for the code, or there may be no engine; the tip
            // still needs a text.
            if (text.empty())
                text = "error";
            rtraceLog(2, "RMainScreenBusiness: transcription error {0}: {1}", code, text);
            // Shown only while the subtitle window is, which then closes.
            RIRealtimesubtitleView *subtitles = m_param ? m_param->subtitleView : nullptr;
            if (subtitles && subtitles->isSubTitleVisible() && m_param->mainWindowView) {
                m_param->mainWindowView->showShowTipWidget(text);
                subtitles->closeSubTitle();
            }
        } else if (m_param && m_param->subtitleView) {
            // The view gets the whole inner JSON text, not the object parsed above.
            m_param->subtitleView->insertSubtitle(object.value("content").toString());
        }
    } else if (type == QLatin1String("InviteToMeeting")) {
        // The incoming-call window of the device-setting view rings; the
        // host is not told.
        if (m_param && m_param->deviceSettingView)
            m_param->deviceSettingView->showInviteCall(QString::fromStdString(message));
        // Returns before the host callback below, which the other recognised and unrecognised
        // types reach.
        return;
    }
    if (m_param && m_param->engineCallBack)
        m_param->engineCallBack->pushServerRecvMsgCallback(message);
}

// Runs twice for a transfer made here: directly from transfer() once the room accepts, then from
// the room's queued report. It brings the window and the role-dependent views in line with the new
// chair.
void RMainScreenBusiness::slot_ChairTransferConfirm(int newUserId, int oldUserId)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    // The order matters: firstShowingOfChairChange records the pair as shown, so it is asked last.
    // Asked earlier, it would mark a change as shown although no window or room was there to show
    // it. If 12 to 34 was shown by transfer(), the room's report of 12 to 34 stops here.
    if (!window || !room || !firstShowingOfChairChange(newUserId, oldUserId))
        return;
    rudvane::RRoomDetailInfo detail;
    room->getRoomDetailInfo(detail);
    rudvane::RRoomInfo info;
    room->getRoomInfo(info);
    const int local = localUserId();
    const bool chairMode = detail.roomMode == 1;
    window->onChairTransfer(newUserId, oldUserId, local, chairMode, info.isAudience);
    // Giving the chair away in a chair-controlled room takes the layout
    // choice with it: its window closes.
    if (chairMode && newUserId != local && oldUserId == local && m_param->layoutView &&
        m_param->layoutView->isLayoutWidgetVisible())
        m_param->layoutView->hideLayoutWidget();
    if (newUserId == local)
        raiseComponentsOverOwnWhiteBoard(window);
    // The share, vote and sign-in windows offer the chair's controls to the
    // new chair only; the share bar follows the local user's role.
    if (m_param->meetingShareView)
        m_param->meetingShareView->onChairTransfer(newUserId);
    if (m_param->inviteView)
        m_param->inviteView->updateInviteForChair(newUserId);
    // The new chair as the change names it: a hand-over the local user made
    // is shown before the room's own report of it, which is not shown again.
    updateShareBarForRole(newUserId == localUserId() || RDaveVOContext::instance().isCoHost(),
                          true);
    if (m_param->chatView)
        m_param->chatView->activateChatWindow();
    if (m_param->voteView)
        m_param->voteView->updateVoteChairPower(newUserId);
    if (m_param->signView)
        m_param->signView->updateSignChairPower(newUserId);
}

void RMainScreenBusiness::slot_userVideoStateUpdate(qint64 userId, int videoState)
{
    if (!m_param)
        return;
    // The room's report of the own camera: the camera button and the share
    // bar follow it. A change the window does not show yet is the host's
    // operation (the own button's change was shown when it was made, see
    // slot_ownVideoStateChanged), and a participant hears who made it.
    if (userId != 0 && userId == localUserId()) {
        // A device state other than none or on counts as off.
        const zqview::eCameraState camera = videoState == rudvane::eRDevNone
                                                ? zqview::eCamera_NoExist
                                            : videoState == rudvane::eRDevOn ? zqview::eCamera_On
                                                                             : zqview::eCamera_Off;
        // Worked out before the new state is stored, or it would always be false. With -1 no state
        // is known yet, so the first report gives no tip. After the own button
        // slot_ownVideoStateChanged has already stored the state, so the room's matching report is
        // no change either.
        const bool changed = m_ownCamera != -1 && m_ownCamera != videoState;
        m_ownCamera = videoState;
        if (m_param->videoView)
            m_param->videoView->setCameraState(camera);
        if (m_param->shareControlView)
            m_param->shareControlView->updateVideoState(camera);
        // The chair and co-hosts get no tip, and a camera that disappears gives none to anyone.
        if (changed && !isChairOrCoHost()) {
            if (camera == zqview::eCamera_On)
                showTip(tr("The host has turned on your video"));
            else if (camera == zqview::eCamera_Off)
                showTip(tr("The host has turned off your video"));
        }
    }
    // Done for every participant, the local user included.
    RIMainWindowView *window = m_param->mainWindowView;
    if (window)
        window->userVideoStateUpdate(static_cast<unsigned long long>(userId),
                                     rudvane::eRDevSate(videoState));
}

// Storing the state first is what keeps slot_userVideoStateUpdate from announcing the user's own
// press as the host's doing when the room reports it.
void RMainScreenBusiness::slot_ownVideoStateChanged(qint64 userId, int videoState)
{
    m_ownCamera = videoState;
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (window)
        window->userVideoStateUpdate(static_cast<unsigned long long>(userId),
                                     rudvane::eRDevSate(videoState));
}

// The last step of each path through slot_transferMaster, which settles rights, roll call, waiting
// area and terminal beforehand; nothing of that is tested again here. Needs m_param and its room
// manager.
void RMainScreenBusiness::transfer(int newUserId)
{
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    const int previous = localUserId();
    const rudvane::RResult result = room->chairTransfter(newUserId);
    if (result.bSuccess)
        slot_ChairTransferConfirm(newUserId, previous);
    else
        showTip(QString::fromStdString(result.strErrorReason));
    // The panel's roster shows the roles as they are now.
    if (m_param->participantView)
        m_param->participantView->signal_getUserList();
}

// Checks in turn the rights, a running roll call, the waiting area, the room mode and the target's
// terminal. The hand-over happens at once or, where the window has to ask first, later from the
// callback given to it; returning from here does not mean the chair has moved.
void RMainScreenBusiness::slot_transferMaster(int newUserId)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    if (!isChairOrCoHost()) {
        rtraceLog(2, "RMainScreenBusiness::slot_transferMaster refused: not chair or co-host");
        return;
    }
    if (room->getIsRollCallIng()) {
        showTip(tr("Roll call, please hold on"));
        return;
    }
    rudvane::RRoomDetailInfo detail;
    room->getRoomDetailInfo(detail);
    const bool chairMode = detail.roomMode == 1;
    RIMainWindowView *window = m_param->mainWindowView;
    // Tested before the room mode, so this question replaces the one about the terminal. Without a
    // window nobody can be asked, and the chair stays where it is.
    if (room->getEnableWaitArea()) {
        if (!window)
            return;
        // The waiting area is switched off first, with the user's choice whether those waiting may
        // enter. Only when the room accepts that does the chair pass on; a refusal leaves the
        // chair in place.
        window->showChairTransfterTipInWaitArea([this, newUserId](bool allow) {
            rudvane::RWaitAreaState state;
            state.bEnableWaiting = false;
            state.bAllowEnter = allow;
            if (m_param->roomControlMgr->SetWaitAreaEnable(state).bSuccess)
                transfer(newUserId);
        });
        return;
    }
    // Only a chair-controlled room goes on to look at the target's terminal.
    if (!chairMode) {
        transfer(newUserId);
        return;
    }
    rudvane::RUserInfo target;
    room->getUserInfo(target, newUserId);
    // Terminal types 1 and 2 take the chair without a question; for any other the window asks, and
    // transfer() runs only if it calls back.
    if (target.termType == 1 || target.termType == 2) {
        transfer(newUserId);
        return;
    }
    if (window)
        window->showChairTransfterTipToMobile([this, newUserId] { transfer(newUserId); });
}

void RMainScreenBusiness::slot_dropUser(int userId)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    if (!isChairOrCoHost()) {
        rtraceLog(2, "RMainScreenBusiness::slot_dropUser refused: not chair or co-host");
        return;
    }
    // The room has the last word: its refusal is shown as a tip, while success shows nothing here.
    const rudvane::RResult result = room->dropUser(userId);
    if (!result.bSuccess)
        showTip(QString::fromStdString(result.strErrorReason));
}

void RMainScreenBusiness::slot_setLockFocusVideo(const rudvane::RUserVideoInfo &video, bool lock)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    if (!isChairOrCoHost()) {
        rtraceLog(2, "RMainScreenBusiness::slot_setLockFocusVideo refused: not chair or co-host");
        return;
    }
    if (lock)
        room->lockFocusVideo(video.userid, video.streamids);
    else
        room->unlockFocusVideo(video.userid, video.streamids);
}

// Serves both the window's and the participants panel's requests, so the rule about rights is the
// same for the two.
void RMainScreenBusiness::slot_reqVideoControl(unsigned long long userId, int op)
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    // Only applying for a control needs the rights: withdrawing or releasing
    // what the user holds must still reach the room after the rights went
    // (a host change ends the former host's control this way).
    if (op == 0 && !isChairOrCoHost()) {
        rtraceLog(2, "RMainScreenBusiness::slot_reqVideoControl refused: not chair or co-host");
        return;
    }
    const rudvane::RResult result = room->reqVideoControl(userId, rudvane::eRVideoCtrlOp(op));
    // Both views hear the result, refusals included, whichever of them asked, so that their marks
    // of control agree.
    if (m_param->mainWindowView)
        m_param->mainWindowView->reqVideoCtrResult(userId, op, result);
    if (m_param->participantView)
        m_param->participantView->reqVideoCtrResult(userId, op, result);
}

// Fills both outputs on every path: the local user's id goes with a running share, and -1 with no
// share, no share manager or no room manager.
void RMainScreenBusiness::slot_getIsSharing(bool &sharing, int &userId)
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    sharing = share && share->getShareState() != rudvane::eShareNone;
    userId = sharing && m_param->roomControlMgr ? localUserId() : -1;
}

void RMainScreenBusiness::slot_getShareWaterMark(bool &waterMark, int &userId)
{
    bool sharing = false;
    // Also sets userId for the caller, so it must run before the early return and before the
    // comparison with the sharer's id below.
    slot_getIsSharing(sharing, userId);
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!sharing || !room) {
        waterMark = false;
        return;
    }
    // While the local user shares, the window keeps its own answer.
    if (userId == room->getUserId(rudvane::eRUserIdType(kSharerIdType)))
        return;
    rudvane::RScreenConfig config;
    if (m_param->screenShareMgr)
        m_param->screenShareMgr->getScreenConfig(config);
    // Reached only when the sharer's id differs from the local one; the answer is then the share's
    // own setting.
    waterMark = config.isWaterMark;
}

} // namespace Zq::RDaveVOPresenter
