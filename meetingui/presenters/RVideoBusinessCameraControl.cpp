// The video presenter's part in camera control by others: the room learns
// the user's stored permission; the room's camera component refuses any
// steering command the permission does not allow.
#include "meetingui/engine/RRtcRoomCallBack.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"

namespace Zq::RDaveVOPresenter {

void RVideoBusiness::connectCameraControlPower()
{
    applyCameraControlPower();
    // The room's camera component starts every meeting afresh: each
    // roster tells it again.
    if (m_roomCallBack)
        connect(
            m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
            [this](RFacadeResult) { applyCameraControlPower(); }, Qt::QueuedConnection);
}

void RVideoBusiness::applyCameraControlPower()
{
    m_cameraCtrlPower = RDeviceSettingBusiness::cameraControlPermission(m_iniPath);
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    const rudvane::RResult result =
        room->setVideoCtrlPower(static_cast<rudvane::eRVideoPower>(m_cameraCtrlPower));
    rtraceLog(2, "RVideoBusiness: camera control permission {0} given to the room: {1}",
              m_cameraCtrlPower, result.bSuccess);
}

} // namespace Zq::RDaveVOPresenter
