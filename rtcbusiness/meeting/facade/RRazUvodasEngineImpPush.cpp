#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"

#include "messages/RMessageIntString_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {
// The topic the engine callback pushes a peer's chat line on.
} // namespace

int RRazUvodasEngineImp::recv_push_msg(const slothjson::RMessage_t &msg)
{
    if (msg.header.endpoint != RTopic::kConferencesIdCtrlSendimmsg)
        return -1;
    // Checked here so that a body the subscriber cannot read is refused
    // where it arrives, with its size and never its words in the log.
    slothjson::RMessageIntString_t line;
    if (!slothjson::load_from_string(msg.data, line)) {
        rtraceLog(3, "RRazUvodasEngineImp::recv_push_msg: chat line unreadable, {0} bytes",
                  msg.data.size());
        return -1;
    }
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return -1;
    ctrl->notfiyNewMsg(Zq::RRtc::RTopic::kRoomSendImMsg, msg.data);
    return 0;
}

} // namespace rudvane
