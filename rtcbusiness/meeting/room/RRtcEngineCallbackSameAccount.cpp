// The engine callback's reports of another terminal signed in with our
// account: its kind and origin, and its cameras after a change. They reach
// the terminal processors like any terminal's change.

#include "messages/RTermDevices_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq::RRtc {

namespace {

const char kTerminals[] = "terminals";

// A change of no terminal would be filed under whatever the processors make
// of id 0 or below: it is refused.
bool refused(const char *event, int termId)
{
    if (termId >= 1)
        return false;
    rtraceLog(3, "RRtcEngineCallback::{0}: no terminal:{1}, refused", event, termId);
    return true;
}

template <typename T> std::string encodedRecord(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

void RRtcEngineCallback::OnSameAccountIntoMeetingChangeInfo(
    int termId, const VimoroRtc::SameTermChangeInfo &info)
{
    if (refused("OnSameAccountIntoMeetingChangeInfo", termId))
        return;
    slothjson::RRazUvodaItemState_t body = RRtcEngineMsgTool::sdkChange__TermInfo(info);
    body.termid = termId;
    post(kTerminals, RTopic::kTerminalsIdInfo, 1, encodedRecord(body));
}

void RRtcEngineCallback::OnSameAccountIntoMeetingDevicesChangeInfo(
    int termId, const VimoroRtc::SameTermChangeVideoDeviceInfo &info)
{
    if (refused("OnSameAccountIntoMeetingDevicesChangeInfo", termId))
        return;
    slothjson::RTermDevices_t body;
    body.termid = termId;
    body.devices = RRtcEngineMsgTool::sdkChange__CameraDevicesInfo(info).devices;
    post(kTerminals, RTopic::kTerminalsIdDevicesVideos, 1, encodedRecord(body));
}

} // namespace Zq::RRtc
