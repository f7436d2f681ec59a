// The facade root's watermark query at the push-server login: the company's
// video watermark setting, which the REST thread asks the service for and
// keeps in the cache, where the room-control manager's watermark query
// reads it.

#include "messages/RVideoWaterMarkRequest_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngineImp.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

void RRazUvodaEngineImp::askWaterMark() const
{
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    // The other engine path keeps no watermark.
    if (hub->engineVersion() == 2)
        return;
    slothjson::RVideoWaterMarkRequest_t request;
    if (Zq::RRtc::RRtcPluginMgr::instance()->getPublicCache()) {
        request.head.appId = serviceAppId();
        request.head.secretKey = serviceSecretKey();
        request.head.token = m_loginToken;
    }
    std::string json;
    slothjson::dump_to_string(request, json);
    // Only queued here: the answer reaches the cache on the REST thread.
    hub->routeMessageRsp(RTopic::kRrazuvodaWatermarkWatermarks, json, Zq::RMessage::eActionUpdate);
}

} // namespace rudvane
