// The room adapter's camera-control reports, handed to the GUI thread in
// the order the facade made them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onUserVideoControl(std::uint64_t userId, int op)
{
    hand([this, userId, op] { Q_EMIT signal_UserVideoControlConfirm(userId, op); });
}

void RRtcRoomCallBack::onUserVideoControlApply(std::uint64_t userId, bool agree)
{
    hand([this, userId, agree] { Q_EMIT signal_UserVideoControlApplyConfirm(userId, agree); });
}

} // namespace Zq::RDaveVOPresenter
