/*
 * Turns a network quality rating for a user into a JSON body, logs it, and passes it to the hub's
 * subscribers as a successful response on the quality topic.
 */
#include "rtcbusiness/meeting/devices/RRtcNetWorkCallback.h"

#include "messages/RMessageKeyValueType_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

void RRtcNetWorkCallback::onNetworkQuality(uint64_t userId, VimoroRtc::ZQQualityRating rating)
{
    slothjson::RMessageKeyValueType_t body;
    // The facade's records carry the low 32 bits of a user id.
    body.kvalue = static_cast<int>(static_cast<uint32_t>(userId));
    // The rating travels as its plain enum number, so subscribers depend on the values of
    // ZQQualityRating.
    body.vvalue = static_cast<int>(rating);
    body.type = 0;
    std::string data;
    slothjson::dump_to_string(body, data);
    rtraceLog(2,
              "[RRtcNetWorkCallback::onNetworkQuality end] : networkQuality_t:{0}________________",
              data);
    slothjson::RMessageHeader_t header = RMessage::RMessageTool::make_davevo_msg_header(
        RTopic::kQuality, RMessage::eActionUpdate, RMessage::eSchemaV2);
    header.traces.push_back(getSignName());
    slothjson::RMessageResponse_t response =
        RMessage::RMessageTool::make_msg_response(header, RMessage::eNoError, std::string(), data);
    // Subscribers get a pointer to a local object, which is valid only until this method returns.
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

} // namespace RRtc
} // namespace Zq
