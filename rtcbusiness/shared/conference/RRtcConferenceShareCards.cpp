// The conference process's share-card rows: the address a share card joins
// the conference by, and the card's start and list requests, which the
// meeting window carries out.

#include "messages/RSandripDoamins_t.h"
#include "messages/RShareAddressReq_t.h"
#include "messages/RShareAddress_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <string>

namespace Zq::RRtc {

using RMessage::RMessageTool;
using P = RRtcConferenceProcess;

slothjson::RMessageResponse_t P::share_address(slothjson::RMessage_t *msg)
{
    slothjson::RShareAddressReq_t asked;
    if (!slothjson::load_from_string(msg->data, asked))
        return RMessageTool::paramerror_result(*msg);
    RRtcMasterControl *ctrl = masterControl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return nonsupport(msg);
    const slothjson::RSandripDoamins_t domains = c->selectRestfulDomains();
    slothjson::RShareAddress_t address;
    address.confId = asked.confId;
    address.pwd = asked.pwd;
    address.netaddress = domains.addr;
    address.proxyaddress = domains.proxyaddr;
    address.confcompanyid = domains.companyid;
    address.sharetype = domains.isusedcompanyid;
    std::string text;
    slothjson::dump_to_string(address, text);
    return success_result(*msg, text);
}

slothjson::RMessageResponse_t P::share_card(slothjson::RMessage_t *msg)
{
    // The window answers the card's requests on its own messages; what it
    // answers here is not the requester's.
    if (RRtcMasterControl *ctrl = masterControl()) {
        slothjson::RMessage_t toWindow = *msg;
        toWindow.header.to = "davevo";
        ctrl->handle_message_to_davevo(toWindow);
    }
    return success_result(*msg);
}

} // namespace Zq::RRtc
