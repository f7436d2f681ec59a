#pragma once

#include "platform/plugincore/RDaveVOClientService.h"

#include "sandrip_export.h"

// The meeting client's questions to the service over this REST client: the
// program's set-up hands one to RDaveVOClient::setService.
class SANDRIP_EXPORT RMeetingClientRest : public RDaveVOClientService
{
public:
    slothjson::RSandripMeetinghasPwsRsp_t
    hasPwd(const slothjson::RSandripMeetinghasPwsReq_t &request) override;
    int codeValue(const std::string &code) const override;
    void threadEnds() override;
};
