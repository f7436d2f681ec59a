// The share presenter's side of the share bar's other buttons and
// questions (the participants, the chat, the leave, the sign-in, the shared
// program's restore, the projection's end, the host's menu questions), of
// the other views' windows that a shared screen leaves out, of the chat's
// unread mark, and of a cascaded room's share as an audience member sees it.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/PelmarkShareBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"
#include "render/RRenderFrame.h"
#include "render/RYuvHelper.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

namespace Zq::RDaveVOPresenter {

namespace {

// The display mode of the audience's video area.
constexpr int kAudienceDisplayMode = 10001;

} // namespace

void PelmarkShareBusiness::connectShareBar(RIMeetingShareControlView *window)
{
    auto keep = [this](boost::signals2::connection c) { m_viewConnections.emplace_back(c); };
    if (window) {
        keep(window->signal_showAttendeeWidget.connect([this] {
            if (m_param && m_param->participantView)
                m_param->participantView->showAttendeeWidget();
        }));
        keep(window->signal_showChatWidget.connect([this] {
            if (m_param && m_param->chatView)
                m_param->chatView->showChatWindow();
        }));
        // The bar's leave (or its More menu's): the window's leave panel,
        // as the control bar's leave opens it.
        keep(window->signal_showLeaveWidget.connect([this] {
            if (m_param && m_param->mainWindowView)
                m_param->mainWindowView->showLeaveWidget(false);
        }));
        keep(window->signal_showSignWidget.connect([this] {
            if (m_param && m_param->signView)
                m_param->signView->showSignWidget();
        }));
        // A paused share of a program resumed: the program comes forward.
        keep(window->signal_showMinShareApp.connect([this] {
            if (m_param && m_param->meetingShareView)
                m_param->meetingShareView->showShareMinApp();
        }));
        keep(window->signal_noticeNoOutPutDeviceAudio.connect([this] {
            if (m_param && m_param->meetingShareView)
                m_param->meetingShareView->noticeNoOutPutDeviceAudio();
        }));
        keep(window->signal_stopShareProScreenLeaveRoom.connect(
            [this] { slot_stopShareProScreenLeaveRoom(); }));
        // This client is never the special (projection) terminal the
        // question is about.
        keep(window->signal_isSpecialType.connect([](bool &special) { special = false; }));
        keep(window->signal_audientToRoomIsEnable.connect([this](bool &enabled) {
            if (m_param && m_param->roomControlMgr)
                enabled = m_param->roomControlMgr->getAudientToRoomIsEnable();
        }));
        keep(window->signal_getIsCallWaitOpen.connect([this](bool &open) {
            if (m_param && m_param->roomControlMgr)
                open = m_param->roomControlMgr->getEnableWaitArea();
        }));
    }
    if (!m_param)
        return;
    if (RIMeetingShareView *view = m_param->meetingShareView)
        keep(view->signal_stopShareProScreenLeaveRoom.connect(
            [this] { slot_stopShareProScreenLeaveRoom(); }));
    if (RIMainWindowView *main = m_param->mainWindowView) {
        // The window hidden or pressed: the share settings menu goes.
        keep(main->signal_plugHide.connect([this] {
            if (m_param && m_param->meetingShareView)
                m_param->meetingShareView->hideShareSettingsMenu();
        }));
        keep(main->signal_casRecvScreenShare.connect(
            [this](const std::string &name, rudvane::eShareState state) {
                slot_CasRecvScreenShareStateChanged(name, state);
            }));
    }
    // A message for a conversation not shown marks the bar's chat button.
    if (RIChatView *chat = m_param->chatView)
        keep(chat->signal_chatStyleChanged.connect([this](bool unread) {
            if (m_param && m_param->shareControlView)
                m_param->shareControlView->updateNotReadMessage(unread);
        }));
    // The other views' windows stay out of a shared screen too: every view
    // the meeting has may show one (the record and audience notices, the
    // connect-audio prompt, the share chooser among them).
    for (RIView *view : std::initializer_list<RIView *>{
             m_param->chatView, m_param->layoutView, m_param->participantView,
             m_param->moderatorView, m_param->staticsPageView, m_param->audioView,
             m_param->videoView, m_param->recordView, m_param->audientView,
             m_param->audioSwitchView, m_param->meetingShareView, m_param->handupView,
             m_param->deviceSettingView, m_param->signView, m_param->voteView,
             m_param->subtitleView, m_param->smallVideoView})
        if (view)
            keep(view->signal_excludedWindowListChanged.connect(
                [this](HWND id, bool excluded) { slot_excludedWindowListChanged(id, excluded); }));
    if (RIDeviceSettingView *settings = m_param->deviceSettingView)
        keep(settings->signal_changeMeetSkin.connect([this] {
            if (m_param && m_param->shareControlView)
                m_param->shareControlView->setChangeMeetSkin();
        }));
    if (RRtcScreenShareCallBack *adapter = m_param->shareCallBack)
        connect(
            adapter, &RRtcScreenShareCallBack::signal_CasRecvScreenShareStateChanged, this,
            [this](std::string name, rudvane::eShareState state) {
                slot_CasRecvScreenShareStateChanged(name, state);
            },
            Qt::QueuedConnection);
    // The cascaded room's sharer renamed: the audience's picture names him.
    if (RRtcScreenShareCallBack *adapter = m_param->shareCallBack)
        connect(
            adapter, &RRtcScreenShareCallBack::signal_CasRecvTermChangeNameConfirm, this,
            [this](std::string name) {
                if (m_param && m_param->mainWindowView)
                    m_param->mainWindowView->updateCasStreamState(name);
            },
            Qt::QueuedConnection);
}

void PelmarkShareBusiness::slot_stopShareProScreenLeaveRoom()
{
    // A projecting terminal is in the meeting only for its share.
    if (!RDaveVOContext::instance().isLocalSpecialType())
        return;
    rtraceLog(2, "PelmarkShareBusiness: the projection ended, leaving the room");
    if (m_param && m_param->mainWindowView)
        m_param->mainWindowView->signal_leaveRoom();
}

void PelmarkShareBusiness::slot_CasRecvScreenShareStateChanged(const std::string &userName,
                                                               rudvane::eShareState state)
{
    if (!m_param)
        return;
    RIMainWindowView *window = m_param->mainWindowView;
    RISmallVideoView *small = m_param->smallVideoView;
    const auto placeAudienceArea = [this, window] {
        if (!m_param->videoStreamMgr)
            return;
        const RRect area = window->getAudienceRenderRect();
        rudvane::RRtcLayoutInfo geometry;
        geometry.modeId = kAudienceDisplayMode;
        geometry.x = area.x;
        geometry.y = area.y;
        geometry.width = area.width;
        geometry.height = area.height;
        m_param->videoStreamMgr->setGeometry(geometry);
    };
    const int shown = int(state);
    rtraceLog(2, "PelmarkShareBusiness: a cascaded share of {0}, state {1}", userName, shown);
    if (shown == 1) {
        if (small)
            small->updateRectCout(1);
        if (!window)
            return;
        std::string name = userName;
        rudvane::RCasRecvScreenConfig config;
        if (name.empty() && RDaveVOContext::instance().getCasRecvScreenConfig(config))
            name = config.duoVideoName;
        window->setAudienceDisplay(name, true);
        placeAudienceArea();
    } else if (shown == 0) {
        if (small)
            small->updateRectCout(0);
        if (!window)
            return;
        window->setAudienceDisplay(userName, false);
        placeAudienceArea();
    } else if (shown == 2) {
        if (small)
            small->updateRectCout(1);
        if (!window)
            return;
        // Paused: the audience's area shows the pause picture.
        const RRect area = window->getAudienceRenderRect();
        Zq::RRenderFrame *pause =
            Zq::RYuvHelper::instance()->getPauseShareFrame(area.width, area.height);
        if (pause && pause->width() > 0 && pause->height() > 0)
            window->renderFrame(pause->buffer(Zq::RRenderFrame::eYPlane),
                                pause->buffer(Zq::RRenderFrame::eUPlane),
                                pause->buffer(Zq::RRenderFrame::eVPlane), int(pause->width()),
                                int(pause->height()));
    }
}

} // namespace Zq::RDaveVOPresenter
