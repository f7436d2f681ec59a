#pragma once

#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"

#include <string>

// What the meeting client asks of the service itself, handed down by the
// layer that owns the REST client (RDaveVOClient::setService): the plug-in
// core sits below it and knows only this. Every call comes on the meeting
// client's worker thread.
class RDaveVOClientService
{
public:
    virtual ~RDaveVOClientService() = default;

    // The has-password question: one exchange on the calling thread, ended
    // within the REST client's time-out; a failure comes back in the
    // answer's result, never as an exception.
    virtual slothjson::RSandripMeetinghasPwsRsp_t
    hasPwd(const slothjson::RSandripMeetinghasPwsReq_t &request) = 0;
    // The result code as the REST client's success test reads it (" 200" is
    // 200, "200x" is no number).
    virtual int codeValue(const std::string &code) const = 0;
    // The calling thread asks nothing more: what the REST client keeps for
    // it (its connections) goes.
    virtual void threadEnds() = 0;
};
