// The main-screen presenter's part in the meeting window's context menu: a
// right click on the video asks the layout manager for the participant under
// the point; with an answer the window opens its menu, without one it hides
// any open menu. The menu's local-view and co-host items go to the layout
// and room-control managers, a refusal shown as the window's tip.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RGuardedView.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectContextMenu(RIMainWindowView *window)
{
    const auto layoutMgr = [this]() -> rudvane::LurmontMgr * {
        return m_param && m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
    };
    keepConnection(window->signal_showContextMenu.connect(
        [layoutMgr, window](const QPoint &point, bool smallWidget) {
            rudvane::LurmontMgr *layout = layoutMgr();
            if (!layout)
                return;
            rudvane::LurmontMenu menu;
            if (layout->getLayoutPoint(menu, point.x(), point.y(), smallWidget).bSuccess)
                window->showContextMenu(point, menu, smallWidget);
            else
                window->hideContextMenu();
        }));
    const auto tipOnFailure = [window](const rudvane::RResult &result) {
        if (!result.bSuccess && !result.strErrorReason.empty())
            window->showShowTipWidget(result.strErrorReason);
    };
    keepConnection(window->signal_selectUserVideo.connect(
        [layoutMgr, tipOnFailure](unsigned long long userId, int streamId) {
            if (rudvane::LurmontMgr *layout = layoutMgr())
                tipOnFailure(layout->selectUserVideo(userId, streamId));
        }));
    keepConnection(window->signal_cancelUserVideo.connect(
        [layoutMgr, tipOnFailure](unsigned long long userId, int streamId) {
            if (rudvane::LurmontMgr *layout = layoutMgr())
                tipOnFailure(layout->cancelUserVideo(userId, streamId));
        }));
    keepConnection(window->signal_setCoHost.connect(
        [this, tipOnFailure](rudvane::eRCoHostCtrlOp op, unsigned long long userId) {
            if (rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr)
                tipOnFailure(room->setUserToCoHost(op, userId));
        }));
    // The room's camera-control reports: requests to control the local
    // camera, and a participant's answer to the local user's application.
    // They may still come after the window has gone.
    if (m_roomCallBack) {
        const RGuardedView<RIMainWindowView> meetingWindow(window);
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserVideoControlConfirm, this,
                [meetingWindow](quint64 userId, int op) {
                    if (RIMainWindowView *w = meetingWindow.get())
                        w->onUserVideoControlConfirm(userId,
                                                     static_cast<rudvane::eRVideoCtrlOp>(op));
                });
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserVideoControlApplyConfirm, this,
                [meetingWindow](quint64 userId, bool agree) {
                    if (RIMainWindowView *w = meetingWindow.get())
                        w->onUserVideoControlApplyConfirm(userId, agree);
                });
    }
    // A new display name: the room renames only the local user.
    keepConnection(window->signal_renameUser.connect([this, tipOnFailure](const std::string &name,
                                                                          int userId) {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room || name.empty())
            return;
        if (userId != localUserId()) {
            rtraceLog(3, "RMainScreenBusiness: rename of {0} refused, not the local user", userId);
            return;
        }
        tipOnFailure(room->changeUserName(name));
    }));
    // Whether the camera now in use can be steered.
    keepConnection(window->signal_getIsSupPTZ.connect([this](bool &supported) {
        rudvane::RVideoDeviceMgr *devices = m_param ? m_param->videoDeviceMgr : nullptr;
        std::string current;
        if (devices && devices->getCurrentDevice(current).bSuccess && !current.empty())
            supported = devices->getIsSupPTZ(current);
    }));
}

} // namespace Zq::RDaveVOPresenter
