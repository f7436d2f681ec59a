// Camera control chosen in the participants panel: the request goes to the
// room as the window's does (its answer to both views), the camera panel is
// shown or hidden by the window, and the window's marks of control and its
// end of control reach the participants (the participant's answer to an
// application reaches them through the participant presenter). Either view
// may go before the other and before the presenter: each handler reaches the
// other view only while it exists.
#include "meetingui/presenters/RGuardedView.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIParticipantView.h"

#include <memory>

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectParticipantCamera(RIMainWindowView *window)
{
    RIParticipantView *view = m_param ? m_param->participantView : nullptr;
    if (!view || !window)
        return;
    const RGuardedView<RIParticipantView> participants(view);
    const RGuardedView<RIMainWindowView> meetingWindow(window);
    m_participantCamera.emplace_back(view->signal_reqVideoControl.connect(
        [this](unsigned long long userId, int, int op) { slot_reqVideoControl(userId, op); }));
    // While the window's end of a control reaches the participants, their
    // panel reports its camera window hidden: the window ended the control
    // itself and keeps what it still needs of it (whose camera it was), so
    // that report goes back to nobody.
    auto windowEnding = std::make_shared<bool>(false);
    m_participantCamera.emplace_back(view->signal_setCtrPTZCarmeraVisible.connect(
        [meetingWindow, windowEnding](const int &userId, bool visible) {
            RIMainWindowView *window = meetingWindow.get();
            if (!window || (!visible && *windowEnding))
                return;
            window->setCtrPTZCarmeraVisible(static_cast<unsigned long long>(userId), visible);
        }));
    m_participantCamera.emplace_back(
        window->signal_closeCameraControl.connect([participants, windowEnding](bool deselect) {
            RIParticipantView *view = participants.get();
            if (!view)
                return;
            *windowEnding = true;
            view->closeCameraControl(deselect);
            *windowEnding = false;
        }));
    m_participantCamera.emplace_back(window->signal_setVideoControlState.connect(
        [participants](unsigned long long userId, int state) {
            if (RIParticipantView *view = participants.get())
                view->onUserVideoControlConfirm(userId, static_cast<rudvane::eRVideoCtrlOp>(state));
        }));
}

} // namespace Zq::RDaveVOPresenter
