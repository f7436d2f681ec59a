// The share presenter between the media-file player's window (the share
// view's signals) and the share window: the player's pause button pauses the
// share as the bars' would, its window's showing and closing reach the
// share window's frame, and a file is only offered when a speaker exists to
// play its sound.
#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"

#include <list>

namespace Zq::RDaveVOPresenter {

void PelmarkShareBusiness::connectShareMediaView(RIMeetingShareView *view)
{
    if (!view)
        return;
    auto keep = [this](boost::signals2::connection c) { m_viewConnections.emplace_back(c); };
    keep(view->signal_pauseShareVideo.connect([this] {
        if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
            window->updateShareControlBarSty();
    }));
    keep(view->signal_boolVisbleShareWidget.connect(
        [this](bool &visible, bool &closeW) { slot_boolVisbleShareWidget(visible, closeW); }));
    keep(view->signal_getShareOutputDev.connect([this](bool &isEmpty) {
        rudvane::RAudioDeviceMgr *audio = m_param ? m_param->audioDeviceMgr : nullptr;
        if (!audio)
            return;
        std::list<rudvane::RAudioInfo> speakers;
        audio->getPlayDevList(speakers);
        isEmpty = speakers.empty();
    }));
}

void PelmarkShareBusiness::slot_boolVisbleShareWidget(bool visible, bool closeW)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    rtraceLog(2, "PelmarkShareBusiness::slot_boolVisbleShareWidget visible {0} closeW {1}", visible,
              closeW);
    if (!window)
        return;
    if (closeW)
        window->setHideShareWidget(visible);
    else
        window->closeShareWidget();
}

} // namespace Zq::RDaveVOPresenter
