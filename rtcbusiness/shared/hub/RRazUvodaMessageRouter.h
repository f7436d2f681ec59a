#pragma once

#include "rtcbusiness/shared/hub/RMessageRouter.h"
#include "rtcshared_export.h"

#include <string>
#include <unordered_map>

namespace Zq {
namespace RRtc {

class RRtcMasterControl;
class RRtcRoutedProcess;

// The router of the library's first-generation messages: its constructor
// creates one process per rule of the routing table, each over the master
// control, with an exact-endpoint rule of that process's topics. Read-only
// once built, so messages may be routed from several threads at once.
class RTCSHARED_EXPORT RRazUvodaMessageRouter : public RMessage::RMessageRouter
{
public:
    explicit RRazUvodaMessageRouter(RRtcMasterControl *ctrl);
    ~RRazUvodaMessageRouter() override;

    // The process of the rule holding the endpoint exactly, or null. One hash
    // lookup instead of a scan of every rule: this runs for every request.
    RMessage::RMessageProcess *route(const slothjson::RMessage_t *msg) override;

    // The process the library builds for a class name of the table; a
    // placeholder for the classes that other parts of the library supply.
    static RMessage::RMessageProcess *createProcess(const std::string &className,
                                                    RRtcMasterControl *ctrl);

private:
    RRtcMasterControl *const m_ctrl;
    // Endpoint to process, built by the constructor and only read after.
    std::unordered_map<std::string, RMessage::RMessageProcess *> m_index;
};

} // namespace RRtc
} // namespace Zq
