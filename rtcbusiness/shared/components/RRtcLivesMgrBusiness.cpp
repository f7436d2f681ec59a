/*
 * Serves the live list from the cache and refreshes it in the background. A request queues a REST
 * message through the function given to setRestfulQueue, and the reply comes back through
 * updateLiveList, which updates the cache and pushes the change. The cache is thus the link
 * between both paths, and only the queue function needs the lock here.
 */
#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using Zq::RMessage::RMessageTool;

RRtcLivesMgrBusiness::RRtcLivesMgrBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcLivesMgrBusiness::~RRtcLivesMgrBusiness() = default;

std::string RRtcLivesMgrBusiness::sign()
{
    return "RRtcLivesMgrBusiness";
}

void RRtcLivesMgrBusiness::setRestfulQueue(RestfulQueue queue)
{
    Zq::RMutexLocker lock(m_queueLock);
    m_queue = std::move(queue);
}

void RRtcLivesMgrBusiness::queue(const slothjson::RMessage_t &msg)
{
    RestfulQueue q;
    {
        Zq::RMutexLocker lock(m_queueLock);
        // The function is copied under the lock and called after it is released, so a slow queue
        // does not block setRestfulQueue, and a queue that calls back into this object does not
        // deadlock.
        q = m_queue;
    }
    if (q)
        q(msg);
}

bool RRtcLivesMgrBusiness::getLives(bool clear)
{
    slothjson::RLivesRequest_t req;
    req.head.appId.clear();
    req.head.token.clear();
    req.isUpdate = true;
    req.currentPos = 0;
    req.pageCount = 0;
    std::string data;
    slothjson::dump_to_string(req, data);
    const auto msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("livelistplugin", RTopic::kRrazuvodaLiveLives, "razuvoda",
                                      "livelistplugin", 0, 0),
        data);
    // Clearing comes before queueing; the other way round, a quick reply could be stored and then
    // wiped.
    if (clear && cache())
        cache()->updateLiveList(slothjson::RLives_Response_t());
    queue(msg);
    return true;
}

slothjson::RMessageResponse_t RRtcLivesMgrBusiness::getLives(slothjson::RMessage_t *request)
{
    slothjson::RLivesRequest_t req;
    if (!request || !slothjson::load_from_string(request->data, req))
        return RMessageTool::make_code_response(request ? *request : slothjson::RMessage_t(),
                                                Zq::RMessage::eParamError, std::string());
    // Read before the refresh is queued, so this answer holds the list as it was and newer data
    // arrives by push.
    const slothjson::RLives_Response_t cached =
        cache() ? cache()->selectLiveList() : slothjson::RLives_Response_t();
    queue(RMessageTool::make_msg(request->header, request->data));
    std::string text;
    slothjson::dump_to_string(cached, text);
    return RMessageTool::make_code_response(*request, Zq::RMessage::eNoError, text);
}

slothjson::RMessageResponse_t RRtcLivesMgrBusiness::getLoginDomain(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t msg = request ? *request : slothjson::RMessage_t();
    return RMessageTool::make_code_response(
        msg, Zq::RMessage::eNoError, cache() ? cache()->selectRestfulLoginDomain() : std::string());
}

void RRtcLivesMgrBusiness::updateLiveList(const slothjson::RMessageResponse_t &reply)
{
    if (reply.result.code != 200 || !cache())
        return;
    slothjson::RLives_Response_t list;
    if (!slothjson::load_from_string(reply.data, list))
        return;
    // An unchanged list causes no push. After a clear, a reply that decodes to a default list
    // counts as unchanged too.
    if (list == cache()->selectLiveList())
        return;
    // Stored before the push, so a receiver that asks again at once gets the new list.
    cache()->updateLiveList(list);
    slothjson::RMessage_t push;
    push.header = RMessageTool::make_reply_header(reply.header);
    // Must follow the header assignment, which would overwrite it.
    push.header.action = 1;
    push.data = reply.data;
    if (masterCtrl())
        masterCtrl()->push_msg(push);
}

} // namespace Zq::RRtc
