// Camera control chosen in the participants panel: the request goes to the
// room as the window's does (its answer to both views), the camera panel is
// shown or hidden by the window, and the participant's answer to an
// application and the end of control reach the participants.
#include "meetingui/engine/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIParticipantView.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectParticipantCamera(RIMainWindowView *window)
{
    RIParticipantView *view = m_param ? m_param->participantView : nullptr;
    if (!view || !window)
        return;
    m_participantCamera.emplace_back(view->signal_reqVideoControl.connect(
        [this](unsigned long long userId, int, int op) { slot_reqVideoControl(userId, op); }));
    m_participantCamera.emplace_back(
        view->signal_setCtrPTZCarmeraVisible.connect([window](const int &userId, bool visible) {
            window->setCtrPTZCarmeraVisible(static_cast<unsigned long long>(userId), visible);
        }));
    m_participantCamera.emplace_back(window->signal_closeCameraControl.connect(
        [view](bool deselect) { view->closeCameraControl(deselect); }));
    if (m_roomCallBack)
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserVideoControlApplyConfirm, this,
                [view](quint64 userId, bool agree) {
                    view->onUserVideoControlApplyConfirm(userId, agree);
                });
}

} // namespace Zq::RDaveVOPresenter
