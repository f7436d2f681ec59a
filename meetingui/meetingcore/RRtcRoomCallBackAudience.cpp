// The room adapter's reports on the audience's move to the guest seats,
// handed to the GUI thread in the order the facade made them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onUserToGuest(bool agree)
{
    hand([this, agree] { Q_EMIT signal_UserToGuestConfirm(agree); });
}

} // namespace Zq::RDaveVOPresenter
