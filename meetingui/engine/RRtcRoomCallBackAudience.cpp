// The room adapter's reports on the audience's move to the guest seats,
// handed to the GUI thread in the order the facade made them.
#include "meetingui/engine/RRtcRoomCallBack.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onUserToGuest(bool agree)
{
    hand([this, agree] { Q_EMIT signal_UserToGuestConfirm(agree); });
}

void RRtcRoomCallBack::onAudientToRoomEnable(bool enable)
{
    hand([this, enable] { Q_EMIT signal_AudientToRoomEnableConfirm(enable); });
}

} // namespace Zq::RDaveVOPresenter
