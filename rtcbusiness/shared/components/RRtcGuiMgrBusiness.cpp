/*
 * Gives access to the cache's command table as JSON text: reading all commands, replacing them, or
 * answering a bus request for one type. The class keeps no commands itself, so each method first
 * checks that there is a cache.
 */
#include "rtcbusiness/shared/components/RRtcGuiMgrBusiness.h"

#include "messages/RCmds_t.h"
#include "messages/RSingleValue_int_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace Zq::RRtc {

using Zq::RMessage::RMessageTool;

RRtcGuiMgrBusiness::RRtcGuiMgrBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcGuiMgrBusiness::~RRtcGuiMgrBusiness() = default;

std::string RRtcGuiMgrBusiness::sign()
{
    return "RRtcGuiMgrBusiness";
}

void RRtcGuiMgrBusiness::reset() {}

std::string RRtcGuiMgrBusiness::getCmds()
{
    RRazUvodaCache *c = cache();
    std::string text;
    // Without a cache a default RCmds_t is encoded, so the caller still gets text of the same
    // form.
    slothjson::dump_to_string(c ? c->selectCmds() : slothjson::RCmds_t(), text);
    return text;
}

bool RRtcGuiMgrBusiness::updateCmds(const std::string &json)
{
    slothjson::RCmds_t cmds;
    RRazUvodaCache *c = cache();
    if (!c || !slothjson::load_from_string(json, cmds))
        return false;
    c->updateCmds(cmds);
    return true;
}

slothjson::RMessageResponse_t RRtcGuiMgrBusiness::getCmdByType(slothjson::RMessage_t *request)
{
    slothjson::RSingleValue_int_t type;
    RRazUvodaCache *c = cache();
    // The order matters: request is tested before its data is read. A missing cache gives the same
    // parameter error as bad data, and a null request is answered from an empty message.
    if (!request || !c || !slothjson::load_from_string(request->data, type))
        return RMessageTool::make_code_response(request ? *request : slothjson::RMessage_t(),
                                                Zq::RMessage::eParamError, std::string());
    std::string text;
    slothjson::dump_to_string(c->selectCmdByType(type.value), text);
    return RMessageTool::make_code_response(*request, Zq::RMessage::eNoError, text);
}

} // namespace Zq::RRtc
