#include "restclient/operations/RMeetingClientRest.h"

#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"

slothjson::RSandripMeetinghasPwsRsp_t
RMeetingClientRest::hasPwd(const slothjson::RSandripMeetinghasPwsReq_t &request)
{
    return RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(request);
}

int RMeetingClientRest::codeValue(const std::string &code) const
{
    return RRestExchange::codeValue(code);
}

void RMeetingClientRest::threadEnds()
{
    RHttpsConnection::closeThreadConnections();
}
