// The participants component's part in camera control: the panel's
// requests go to the presenters, and their answers back to the panel.
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RParticipantComponent.h"

namespace Zq::RDaveVOView {

void RParticipantComponent::connectCameraControl(RPanelAttendeesManage *p)
{
    connect(p, &RPanelAttendeesManage::signal_reqVideoControl, this,
            [this](quint64 id, int stream, int type) { signal_reqVideoControl(id, stream, type); });
    connect(p, &RPanelAttendeesManage::signal_setCtrPTZCarmeraVisible, this,
            [this](quint64 id, bool visible) { signal_setCtrPTZCarmeraVisible(int(id), visible); });
    connect(p, &RPanelAttendeesManage::signal_sendLayoutChanged, this,
            [this] { signal_sendLayoutChanged(); });
}

void RParticipantComponent::reqVideoCtrResult(unsigned long long userId, int operation,
                                              rudvane::RResult result)
{
    panel()->onVideoControlNotice(userId, operation, result.bSuccess);
}

void RParticipantComponent::onUserVideoControlApplyConfirm(unsigned long long userId, bool applying)
{
    if (m_panel)
        m_panel->setVideoControl(userId, applying);
}

void RParticipantComponent::closeCameraControl(bool deselect)
{
    panel()->stopVideoControl(deselect);
}

void RParticipantComponent::onUserVideoControlConfirm(unsigned long long userId,
                                                      rudvane::eRVideoCtrlOp operation)
{
    panel()->setAttendeeVideoControl(userId, int(operation));
}

} // namespace Zq::RDaveVOView
