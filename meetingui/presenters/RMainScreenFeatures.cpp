// The main-screen presenter's share of the room adapter's feature reports:
// the push server's messages (live subtitles among them), and the sign-in
// state that a participant's panel asks for once the room is joined.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "qtcore/views/RISignView.h"

namespace Zq::RDaveVOPresenter {

void RMainScreenBusiness::connectFeatures()
{
    if (!m_roomCallBack)
        return;
    // Emitted on this thread by the adapter: connected directly.
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_MeetingFeature, this,
            [this](const RMeetingFeatureReport &report) {
                if (report.kind == RMeetingFeatureReport::PushMessage)
                    slot_PushServerMgr(report.text);
            });
    connect(m_roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, this,
            [this](RFacadeResult result, RFacadeRoomInfo room) {
                if (result.bSuccess && !room.isWaitArea && m_param && m_param->signView)
                    m_param->signView->requestSignState();
            });
}

} // namespace Zq::RDaveVOPresenter
