// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "app/bridge/RDaveVOClientTransform.h"

#include "app/bridge/RAppBusinessFacade.h"
#include "app/bridge/RDaveVoClientCallBackSimply.h"
#include "app/messages/RMessageTool.h"
#include "messages/RMessageResult_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RLog.h"

RDaveVOClientTransform::RDaveVOClientTransform(QObject *parent)
    : QObject(parent)
{}

RDaveVOClientTransform::~RDaveVOClientTransform() = default;

void RDaveVOClientTransform::setRazuvodaInterface(RAppBusinessFacade *face)
{
    m_face.store(face);
}

void RDaveVOClientTransform::setCache(Zq::RRtc::RRazUvodaCache *cache)
{
    m_cache.store(cache);
}

void RDaveVOClientTransform::setClientCallBack(RDaveVoClientCallBackSimply *bridge)
{
    m_bridge.store(bridge);
}

void RDaveVOClientTransform::post(const char *endpoint, int action, const std::string &data)
{
    RDaveVoClientCallBackSimply *bridge = m_bridge.load();
    if (!bridge)
        return;
    slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("conference", endpoint, "client", "davevo",
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    bridge->recv_client_push_msg(&msg);
}

void RDaveVOClientTransform::postResult(const char *endpoint, int action, int code,
                                        const std::string &des)
{
    slothjson::RMessageResult_t result;
    result.code = code;
    result.des = des;
    std::string data;
    slothjson::dump_to_string(result, data);
    post(endpoint, action, data);
}

void RDaveVOClientTransform::conferenceLeftCallback(std::int32_t, std::int32_t, QString text)
{
    postResult("conferences:id", 2, 100, text.toStdString());
}

void RDaveVOClientTransform::joinMeetingCallback(RResult result, RRoomInfo *room)
{
    if (!result.bSuccess) {
        // The page reads the client's own code back from the last five
        // digits; a code they cannot carry (it comes from the service) is
        // no code, so it can neither overflow nor read as another refusal or
        // as a joined meeting.
        const int code =
            result.iErrorCode >= 0 && result.iErrorCode <= 99998 ? result.iErrorCode : 0;
        postResult("action:conference:enter", 1, 105 * 1000000 + (code + 100000) + 1,
                   result.strErrorReason);
        return;
    }
    const RRoomInfo info = room ? *room : RRoomInfo();
    if (Zq::RRtc::RRazUvodaCache *cache = m_cache.load()) {
        slothjson::RSandripJoinMeetingRsp_t joined = cache->selectRestfulJoinMeetingRsp();
        joined.thirdconfid = info.roomId;
        joined.subject = info.roomId;
        joined.confid = info.confId;
        joined.conferenceName = info.roomName;
        joined.starttime = info.startTime;
        joined.endtime = info.endTime;
        joined.companyid = info.companyId;
        cache->updateRestfulJoinMeetingRsp(joined);
    }
    postResult("action:conference:enter", 1, 100, info.roomId);
}

void RDaveVOClientTransform::leaveMeetingCallback(RResult result)
{
    postResult("conferences:id", 2, result.bSuccess ? 100 : 101, result.strErrorReason);
}

void RDaveVOClientTransform::endMeetingCallback(RResult) {}

void RDaveVOClientTransform::showInviteWgtCallback(std::string)
{
    // The invitation widget needs the address-book state of the business;
    // without it the request does nothing.
    rtraceLog(2, "RDaveVOClientTransform::showInviteWgtCallback: no address-book state");
}

bool RDaveVOClientTransform::pushServerRecvMsgCallback(const std::string &)
{
    // The business's push-message handling comes with its master control.
    return false;
}

void RDaveVOClientTransform::pushServerIsConnectedCallback(bool connected)
{
    slothjson::RSingleValue_bool_t value;
    value.value = connected;
    std::string data;
    slothjson::dump_to_string(value, data);
    post("endpoint:ws:status:heart:error", 1, data);
    if (Zq::RRtc::RRazUvodaCache *cache = m_cache.load())
        cache->updateWSState(connected);
}

void RDaveVOClientTransform::cancelAppQuitConferenceCallback()
{
    post("conferences:id:states:cancelquitconference", 1, std::string());
}

void RDaveVOClientTransform::ipcNotStartCallback(int code)
{
    postResult("conferences:ipc:notstart", 1, code, std::string());
}
