// The room adapter's caption and meeting-feature reports, emitted on its
// own thread in the order the facade reported them.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onRoomSubtitleStart(const rudvane::RSubtitleInfo &info)
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomSubtitleStart {0} bytes", info.strSubtitleMsg.size());
    hand([this, info] { Q_EMIT signal_RoomSubtitleStart(info); });
}

void RRtcRoomCallBack::onRoomSubtitleStop()
{
    rtraceLog(2, "RRtcRoomCallBack::onRoomSubtitleStop");
    hand([this] { Q_EMIT signal_RoomSubtitleStop(); });
}

void RRtcRoomCallBack::onMeetingFeature(const RMeetingFeatureReport &report)
{
    // Answers and pushes carry meeting content: kind and size only.
    rtraceLog(2, "RRtcRoomCallBack::onMeetingFeature kind {0}, {1} bytes",
              static_cast<int>(report.kind), report.text.size());
    hand([this, report] { Q_EMIT signal_MeetingFeature(report); });
}

} // namespace Zq::RDaveVOPresenter
