// The main-screen presenter's part in the chair's caption: what the host
// sets in the window goes to the room, and what the room confirms, whoever
// set it, goes back to the window.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

// Wires caption requests from the window to the room, and room confirmations back to the window.
// Confirmations also update m_captionRunning and m_confirmedCaption, which slot_UserListConfirm
// fills too when a caption is already up on arrival. A refused request falls back on that pair
// through restoreConfirmedCaption. The window must not be null, since its signals are connected
// without a check.
void RMainScreenBusiness::connectSubtitle(RIMainWindowView *window)
{
    // The host's menu entry opens the window's caption dialog.
    if (RIModeratorManageView *moderator = m_param ? m_param->moderatorView : nullptr)
        keepConnection(moderator->signal_SubtitleClicked.connect([this] {
            if (RIMainWindowView *w = m_param ? m_param->mainWindowView : nullptr)
                w->showSubTitleSettingWidget();
        }));
    keepConnection(window->signal_startSubtitle.connect([this](const rudvane::RSubtitleInfo &info) {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room)
            return;
        const rudvane::RResult r = room->startSubtitle(info);
        rtraceLog(2, "RMainScreenBusiness: caption of {0} bytes asked, success {1}, code {2}",
                  info.strSubtitleMsg.size(), r.bSuccess, r.iErrorCode);
        // Acceptance changes no state here; the remembered caption moves on only when
        // signal_RoomSubtitleStart arrives.
        if (r.bSuccess)
            return;
        // If caption A is running and a request for B is refused, A is sent to the window again
        // before the tip shows.
        restoreConfirmedCaption();
        showTip(tr("Failed to set the caption"));
    }));
    keepConnection(window->signal_stopSubtitle.connect([this] {
        rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
        if (!room)
            return;
        const rudvane::RResult r = room->stopSubtitle();
        rtraceLog(2, "RMainScreenBusiness: caption stop asked, success {0}, code {1}", r.bSuccess,
                  r.iErrorCode);
        if (r.bSuccess)
            return;
        restoreConfirmedCaption();
        showTip(tr("Failed to stop the caption"));
    }));
    // The window's requests are already connected by now, so they still reach the room without the
    // adapter.
    if (!m_roomCallBack)
        return;
    // Emitted on this thread by the adapter: connected directly.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomSubtitleStart, this,
            [this](const rudvane::RSubtitleInfo &info) {
                // Recorded before the window is looked up, so the state stays right even when
                // there is no window to tell.
                m_captionRunning = true;
                m_confirmedCaption = info;
                if (RIMainWindowView *w = m_param ? m_param->mainWindowView : nullptr)
                    w->onRoomSubtitleStartConfirm(info);
            });
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomSubtitleStop, this, [this] {
        // The old text stays in m_confirmedCaption, which is read only while this flag is true.
        m_captionRunning = false;
        if (RIMainWindowView *w = m_param ? m_param->mainWindowView : nullptr)
            w->onRoomSubtitleStopConfirm();
    });
}

// Replays the last confirmed state through the same window calls a real confirmation uses, without
// asking the room.
void RMainScreenBusiness::restoreConfirmedCaption()
{
    RIMainWindowView *w = m_param ? m_param->mainWindowView : nullptr;
    if (!w)
        return;
    if (m_captionRunning)
        w->onRoomSubtitleStartConfirm(m_confirmedCaption);
    else
        w->onRoomSubtitleStopConfirm();
}

} // namespace Zq::RDaveVOPresenter
