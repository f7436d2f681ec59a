// The room's report that the chair passed on reaches the meeting window.
// The window learns of a transfer the local user made at once, when the room
// accepts the request; the room then reports that same change as well, and
// the window is told of each change once.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectChairTransfer()
{
    if (!m_roomCallBack)
        return;
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_ChairTransferConfirm, this,
            &RMainScreenBusiness::slot_ChairTransferConfirm, Qt::QueuedConnection);
    // Another room, or the same one entered again: nothing of it shown yet.
    connect(
        m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
        [this] { m_shownChairChange.reset(); }, Qt::QueuedConnection);
}

bool RMainScreenBusiness::firstShowingOfChairChange(int newUserId, int oldUserId)
{
    const std::pair<int, int> change{newUserId, oldUserId};
    if (m_shownChairChange == change) {
        rtraceLog(2, "RMainScreenBusiness: chair change {0} -> {1} already shown", oldUserId,
                  newUserId);
        return false;
    }
    m_shownChairChange = change;
    return true;
}

} // namespace Zq::RDaveVOPresenter
