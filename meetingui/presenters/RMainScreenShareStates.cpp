// The main-screen presenter on the engine's share adapter: when another
// participant begins sharing, the meeting window shows the watermark and
// offers the marks the room allows; when they stop, the marks end and the
// watermark goes. The share settings' watermark switch reaches the window
// as the room confirms it.
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectShareStates()
{
    RRtcScreenShareCallBack *adapter = m_param ? m_param->shareCallBack : nullptr;
    if (!adapter)
        return;
    // The adapter reports on the library's threads; the views are the GUI
    // thread's, and the connection leaves with this presenter.
    connect(
        adapter, &RRtcScreenShareCallBack::signal_OtherShareStateChanged, this,
        [this](int userId, rudvane::eShareState state) {
            slot_OtherShareStateChanged(userId, int(state));
        },
        Qt::QueuedConnection);
    // The share settings as the room confirms them: the share watermark
    // shows or goes with them.
    connect(
        adapter, &RRtcScreenShareCallBack::signal_ScreenShareConfigConfirm, this,
        [this](const rudvane::RScreenConfig &config) {
            if (m_param && m_param->mainWindowView)
                m_param->mainWindowView->updateScreenShareConfigConfirm(config);
        },
        Qt::QueuedConnection);
}

void RMainScreenBusiness::slot_OtherShareStateChanged(int userId, int state)
{
    constexpr int kStopped = 0;
    constexpr int kRunning = 1;
    RIMainWindowView *window = m_param ? m_param->mainWindowView : nullptr;
    RIMeetingShareControlView *bar = m_param ? m_param->shareControlView : nullptr;
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    const bool own = userId == localUserId();
    if (own || state == kRunning) {
        if (!own && room) {
            rudvane::RRoomDetailInfo detail;
            room->getRoomDetailInfo(detail);
            rtraceLog(2, "RMainScreenBusiness::slot_OtherShareStateChanged isAllowMark {0}",
                      detail.isAllowMark);
            if (detail.isAllowMark && bar)
                bar->shareStopMark(false);
            if (window) {
                window->updateAnnotationMarkStatus(detail.isAllowMark);
                if (window->isMinimizedWdg())
                    window->setMinizedshowVideoWaterMarkwgt(true);
                else
                    window->showVideoWaterMarkWgtByConf();
                // Control of a far-end camera ends when the share takes the
                // screen.
                window->showCtrPTZAbnormalTip(5, 0);
            }
        }
    } else {
        // Someone else paused or stopped: their marks end with it.
        if (window)
            window->updateAnnotationMarkStatus(false);
        if (bar) {
            bar->shareStopMark(false);
            bar->onStopMarkClicked();
        }
    }
    if (state == kStopped && window)
        window->hideWaterMarkWgt();
}

} // namespace Zq::RDaveVOPresenter
