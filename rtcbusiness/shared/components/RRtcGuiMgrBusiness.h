#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq::RRtc {

// The commands the host application hands to the library at start-up (typed
// commands with a description and a data text), kept in the cache's command
// table, and the answers about them. Runs on the bus caller's thread; the
// command table guards itself.
class RTCSHARED_EXPORT RRtcGuiMgrBusiness : public RRtcBusiness
{
public:
    explicit RRtcGuiMgrBusiness(RRtcBusinessConfig config);
    ~RRtcGuiMgrBusiness() override;

    std::string sign() override;
    // Nothing to forget when the meeting is left.
    virtual void reset();
    // The JSON text of the stored commands.
    virtual std::string getCmds();
    // Replaces the commands with those of the JSON text of an RCmds_t; false,
    // and nothing changed, when the text does not decode.
    virtual bool updateCmds(const std::string &json);
    // Data {"value": type}: 100 with the command of that type (an empty
    // command when none is stored); 104 "paramerror" for data that does not
    // decode.
    virtual slothjson::RMessageResponse_t getCmdByType(slothjson::RMessage_t *request);
};

} // namespace Zq::RRtc
