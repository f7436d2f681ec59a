// The main-screen presenter's answers to the meeting window's remaining
// requests and questions (the connection time-out, the rejoin and the
// reconnect, the waiting room's exit, the room and account questions, the
// reminder's join, the role change), to the share bar's (its small-video
// place, its closed menus, its invitation menu), and to the other views'
// notices that the window answers (the connecting notice, a changed camera,
// a changed skin).
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "messages/PelmarkShareReq_t.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "render/RYuvHelper.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {

constexpr int kOwnTerminalRole = 4;
constexpr int kSharerTerminalRole = 0;
// The lecture layout's mode.
constexpr int kLectureLayoutMode = 100;
// A leave the service no longer knows of: the window is put away as after
// a leave.
constexpr int kAlreadyLeftCode = -301;
// The notice that a running camera control ends because the local camera
// changed.
constexpr int kCameraSwitchedNotice = 1;

} // namespace

void RMainScreenBusiness::connectWindowRequests(RIMainWindowView *window)
{
    // The reconnection failed: a share of one's own ends with it.
    keepConnection(window->signal_connectTimeOut.connect([this] { stopLocalShare(); }));
    // "Rejoin" on the panel a failed reconnection shows: the room tries
    // again; a rejoin asked by name joins again with the last entry's data.
    keepConnection(window->signal_reconnect.connect([this] {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room)
            return;
        const int code = room->GotoReConnect();
        rtraceLog(2, "RMainScreenBusiness: reconnect asked, {0}", code);
    }));
    keepConnection(window->signal_rejoinMeeting.connect(
        [this] { doJoinMeeting(m_token, m_roomId, m_userId, m_roomConfig); }));
    // "Cancel Waiting", or the window closed on the waiting page.
    keepConnection(window->signal_leaveWaitGroup.connect([this] { leaveWaitingRoom(); }));
    // A projection share ended: the projecting terminal leaves the room.
    keepConnection(window->signal_leaveRoom.connect([this] { leaveRoomFromWindow(); }));
    keepConnection(window->signal_upToGuestRsp.connect([this](const int &userId, bool agree) {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room || !(room->getIsChair() || RDaveVOContext::instance().isCoHost()))
            return;
        const rudvane::RResult result = room->AgreeUserAudientToRoom(userId, agree);
        rtraceLog(2, "RMainScreenBusiness::slot_upToGuestRsp bSuccess {0}", result.bSuccess);
        if (result.bSuccess && agree && m_param->participantView) {
            rudvane::RAudientInfo member;
            member.userId = userId;
            m_param->participantView->removeAudient(member);
        }
    }));
    keepConnection(window->signal_getOwnIsRollCall.connect([this](bool &own) {
        if (rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr)
            own = room->getOwnIsRollCall();
    }));
    keepConnection(window->signal_getIsLectureMode.connect([this](bool &lecture) {
        rudvane::LurmontMgr *layouts =
            m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
        lecture = false;
        if (!layouts)
            return;
        std::list<rudvane::RCurrentLayoutInfo> current;
        layouts->getCurrentLayout(std::string(), current);
        lecture = !current.empty() && current.front().layoutType == kLectureLayoutMode;
    }));
    // The share settings' watermark box is offered while the meeting's own
    // video watermark does not show.
    keepConnection(window->signal_setWatermarkCbVisible.connect([this](bool &visible) {
        if (m_param && m_param->meetingShareView)
            m_param->meetingShareView->setWaterMarkBoxVisible(visible);
    }));
    keepConnection(window->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &info) {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room)
            return;
        room->getRoomInfo(info);
        info.isWaitArea = room->getEnableWaitArea();
    }));
    keepConnection(window->signal_getLoginInfo.connect([this](rudvane::RLoginInfo &info) {
        if (rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr)
            room->getRLoginInfo(info);
    }));
    // The company's invitation template: the information panel shows the
    // rows it names.
    keepConnection(
        window->signal_getConfInviteTemplate.connect([this](bool flag, std::string &text) {
            if (rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr) {
                bool enabled = flag;
                room->getConfInviteTemplate(enabled, text);
            }
        }));
    keepConnection(window->signal_getTranscription.connect([this](int &state) {
        if (rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr)
            room->gettranscription(state);
    }));
    keepConnection(window->signal_getIsProjector.connect([this](bool &projector) {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        projector = false;
        if (!room)
            return;
        const int own = room->getUserId(rudvane::eRUserIdType(kOwnTerminalRole));
        const int sharer = room->getUserId(rudvane::eRUserIdType(kSharerTerminalRole));
        projector = own > 0 && own == sharer;
        rtraceLog(2,
                  "RMainScreenBusiness::slot_getIsProjector ownUserId {0} shareUserId {1} "
                  "bProjector {2}",
                  own, sharer, projector);
    }));
    keepConnection(window->signal_getIsProScreenUser.connect([this](bool &proScreen) {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        proScreen = room && room->getIsProScreenUser();
    }));
    // The local user lost the host or co-host role: the participants
    // panel's host dialogs close.
    keepConnection(window->signal_masterChanged.connect([this] {
        if (m_param && m_param->participantView)
            m_param->participantView->closeAttendeeDialog();
    }));
    // "Click to join the meeting>" on a reminder.
    keepConnection(window->signal_meetingRemindJoin.connect(
        [this](rudvane::PelmarkRemindInfo &remind) { joinFromReminder(remind); }));
}

void RMainScreenBusiness::connectCompanionViews()
{
    if (!m_param)
        return;
    // A click while the room is still being entered: the window's
    // connecting notice.
    const auto notice = [this] {
        if (m_param && m_param->mainWindowView)
            m_param->mainWindowView->showReconnectWidget();
    };
    for (RIView *view : std::initializer_list<RIView *>{
             m_param->audioView, m_param->handupView, m_param->participantView,
             m_param->moderatorView, m_param->audientView, m_param->meetingShareView,
             m_param->chatView})
        if (view)
            keepConnection(view->signal_showReconnectWidget.connect(notice));

    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        // The small-video window follows the share bar to the shared
        // screen; the panels stay above it.
        keepConnection(
            bar->signal_setSmallVideoWidgetRect.connect([this](int x, int y, int w, int h) {
                if (m_param->mainWindowView)
                    m_param->mainWindowView->setSmallVideoWidgetRect(x, y, w, h);
                for (RIView *view : std::initializer_list<RIView *>{
                         m_param->chatView, m_param->participantView, m_param->staticsPageView,
                         m_param->meetingShareView})
                    if (view)
                        view->setDisplayedWidgetTop();
            }));
        // The bar put its menus away: the device menus it opened go too.
        keepConnection(bar->signal_hideMoreWidget.connect([this] {
            if (m_param->audioView)
                m_param->audioView->closeAudioDeviceMenu();
            if (m_param->videoView)
                m_param->videoView->hideVideoTip();
        }));
        // An entry of the bar's invitation menu runs as the participants
        // panel's own.
        keepConnection(bar->signal_selectInviteType.connect([this](int type) {
            if (m_param->participantView)
                m_param->participantView->showInviteMenu(type);
        }));
    }
    // An entry of the tool bar's invitation menu runs as the participants
    // panel's own.
    if (RIInviteView *invite = m_param->inviteView)
        keepConnection(invite->signal_inviteItemClicked.connect([this](int index) {
            if (m_param->participantView)
                m_param->participantView->showInviteMenu(index);
        }));
    if (RIMeetingShareView *share = m_param->meetingShareView)
        keepConnection(share->signal_joinMeetingByProScreen.connect(
            [this](const slothjson::PelmarkShareReq_t &request) {
                slot_joinMeetingByProScreen(request);
            }));
    if (RIParticipantView *participants = m_param->participantView) {
        keepConnection(participants->signal_getIsSupPTZ.connect([this](bool &supported) {
            rudvane::RVideoDeviceMgr *devices = m_param ? m_param->videoDeviceMgr : nullptr;
            std::string current;
            if (devices && devices->getCurrentDevice(current).bSuccess && !current.empty())
                supported = devices->getIsSupPTZ(current);
        }));
        // The local camera stopped while its control ran: the controller
        // is told the control is over.
        keepConnection(participants->signal_userVideoStateUpdate.connect(
            [this](int userId, rudvane::eRDevSate &state) {
                RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
                if (!window || int(state) == int(rudvane::eRDevOn))
                    return;
                const int own = RDaveVOContext::instance().localUserId();
                if (userId == own && window->getCurPtzCtrUserId() == std::uint64_t(own))
                    window->showCtrPTZAbnormalTip(0, 0);
            }));
    }
    if (RIDeviceSettingView *settings = m_param->deviceSettingView) {
        // Another camera taken while the local camera is controlled: the
        // control must be asked for again.
        keepConnection(settings->signal_currentCameraChanged.connect([this](const std::string &id) {
            RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
            if (!window || id.empty() || !isChairOrCoHost())
                return;
            const int own = RDaveVOContext::instance().localUserId();
            if (own > 0 && window->getCurPtzCtrUserId() == std::uint64_t(own))
                window->showCtrPTZAbnormalTip(kCameraSwitchedNotice, 0);
        }));
        keepConnection(settings->signal_changeMeetSkin.connect([this] { slot_changeMeetSkin(); }));
    }
}

void RMainScreenBusiness::stopLocalShare()
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr;
    if (!share || !bar)
        return;
    rudvane::RRoomControlMgr *room = m_param->roomControlMgr;
    if (share->getShareState() != 0 && room &&
        share->getShareUserId() == room->getUserId(rudvane::eRUserIdType(kOwnTerminalRole)))
        bar->slot_stop_share();
    // While the room reconnects, the share stops whoever shares.
    if (RDaveVOContext::instance().isReconnecting())
        bar->slot_stop_share();
}

void RMainScreenBusiness::leaveRoomFromWindow()
{
    if (!m_rtcEngine)
        return;
    const RFacadeResult result = m_rtcEngine->leaveRoom();
    m_leaving = m_leaving || result.bSuccess;
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    if (!result.bSuccess) {
        if (window && !result.strErrorReason.empty())
            window->showShowTipWidget(result.strErrorReason);
        if (result.iErrorCode != kAlreadyLeftCode)
            return;
        if (m_param && m_param->engineCallBack) {
            zqpaas::RResult report;
            report.bSuccess = result.bSuccess;
            report.iErrorCode = result.iErrorCode;
            report.strErrorReason = result.strErrorReason;
            m_param->engineCallBack->leaveMeetingCallback(report);
        }
    }
    if (window) {
        window->setIsAudience(false);
        window->hideMainWidget(true);
    }
}

void RMainScreenBusiness::leaveWaitingRoom()
{
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    rudvane::RRoomInfo info;
    room->getRoomInfo(info);
    // Still being entered: the room's retries stop first.
    if (info.roomState == 1)
        room->CancelReConnect();
    const rudvane::RResult result = room->ExitWaitArea();
    rtraceLog(2, "RMainScreenBusiness: the waiting room left, {0}", result.bSuccess);
    if (result.bSuccess && m_param->mainWindowView)
        m_param->mainWindowView->resetUi();
}

void RMainScreenBusiness::joinFromReminder(const rudvane::PelmarkRemindInfo &remind)
{
    if (remind.num.empty()) {
        rtraceLog(2, "RMainScreenBusiness: a reminder without a meeting number ignored");
        return;
    }
    RFacadeRoomConfiguration config;
    config.roomPwd = remind.pwd;
    config.userName = m_configuration.userName;
    config.companyId = m_configuration.companyId;
    config.userId = static_cast<std::int64_t>(m_configuration.userId & 0xffffffffu);
    config.enableVideo = true;
    config.enableAudio = true;
    // The reminder's flags say whether to start with the camera and with
    // the microphone: a meeting joined without the microphone starts muted.
    config.isMute = !remind.bstartaudio;
    config.isDisAudioDev = false;
    config.isCameraOn = remind.bstartvideo;
    config.enableRec = false;
    config.isProScreen = false;
    config.encodeType = 1;
    rtraceLog(2, "RMainScreenBusiness: joining {0} from its reminder", remind.num);
    joinMeeting(m_configuration.token, remind.num, m_configuration.userId, config);
}

void RMainScreenBusiness::slot_joinMeetingByProScreen(const slothjson::PelmarkShareReq_t &request)
{
    // Projecting a screen: the meeting is joined with the choice, which
    // starts the share once the room confirms the entry.
    m_proScreenRequest = std::make_shared<slothjson::PelmarkShareReq_t>(request);
    joinMeeting(m_token, m_roomId, m_userId, m_roomConfig);
}

void RMainScreenBusiness::slot_changeMeetSkin()
{
    const QString skin = RDaveVOContext::instance().meetSkinName();
    Zq::RYuvHelper::instance()->setChangeMeetSkin(skin.toStdString());
    if (!m_param)
        return;
    if (m_param->mainWindowView)
        m_param->mainWindowView->setChangeMeetSkin();
    if (m_param->audioView)
        m_param->audioView->changeMeetSkin();
    if (m_param->videoView)
        m_param->videoView->updateVideoTipStyle();
    if (m_param->meetingShareView)
        m_param->meetingShareView->setChangeMeetSkin();
    if (m_param->staticsPageView)
        m_param->staticsPageView->setChangeMeetSkin();
    if (m_param->participantView)
        m_param->participantView->changeMeetSkin();
    if (m_param->layoutView)
        m_param->layoutView->setChangeMeetSkin();
    if (m_param->chatView)
        m_param->chatView->changeMeetSkin();
}

} // namespace Zq::RDaveVOPresenter
