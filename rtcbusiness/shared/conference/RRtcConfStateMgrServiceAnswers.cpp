// The conference-state manager's handling of two service answers that come
// back on the meeting's REST thread: the audience list (stored in the cache
// by the REST business; here the window and the room's subscribers learn
// that it changed) and the subscription to the live-transcription notices
// that an accepted switch-on asks for (its outcome is the switch's result).

#include "messages/RMessageIntsString_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

namespace {

// The service answers a subscription with 200 when it took it.
constexpr unsigned kSubscribed = 200;

} // namespace

bool RRtcConfStateMgrBusiness::serviceAnswerResult(const std::string &call,
                                                   const slothjson::RMessageResponse_t &response)
{
    if (call == "updateAudientList") {
        if (RRtcMasterControl *ctrl = masterCtrl()) {
            // The relay names the request it answers, addressed to the window.
            slothjson::RMessage_t relay;
            relay.header = response.header;
            relay.header.to = "davevo";
            relay.header.from = "razuvoda";
            slothjson::dump_to_string(response.result, relay.data);
            ctrl->push_msg(relay);
            notfiyMsg(RTopic::kAudiences, std::string());
        }
        return true;
    }
    if (call == "updateConfNoticeSubscribe") {
        reportTranscriptionSwitchOn(
            response.result.code == kSubscribed ? 0 : static_cast<int>(response.result.code),
            response.result.code == kSubscribed ? std::string() : response.result.des);
        return true;
    }
    return false;
}

void RRtcConfStateMgrBusiness::reportTranscriptionSwitchOn(int code, const std::string &reason)
{
    if (code != 0)
        rtraceLog(3, "RRtcConfStateMgrBusiness::reportTranscriptionSwitchOn:subscription:{0}",
                  code);
    slothjson::RMessageIntsString_t answer;
    answer.ivalue = 1; // switched on
    answer.iivalue = code;
    answer.vvalue = reason;
    std::string data;
    slothjson::dump_to_string(answer, data);
    notfiyMsg(RTopic::kRoomStatesRealTimeSubtitleTransEnableResult, data);
}

} // namespace Zq::RRtc
