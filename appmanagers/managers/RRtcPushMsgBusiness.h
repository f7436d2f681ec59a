#pragma once

#include "donquil_export.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"

#include <string>

namespace Zq::RAppBusiness {

// The application business's dispatcher of the service's push texts. The
// main program's bridge receives every push and hands it over unchanged;
// the type picks one handler (the shared ones of the meeting library, and
// the recording task state that only this library pushes). Keeps no state;
// runs on the caller's thread and pushes synchronously on it.
class DONQUIL_EXPORT RRtcPushMsgBusiness : public RRtc::RRtcPushMsgBusiness
{
public:
    explicit RRtcPushMsgBusiness(RRtc::RRtcBusinessConfig config);
    ~RRtcPushMsgBusiness() override;

    // Always true: text that is no JSON object, or has no "type", is
    // dropped with a log line and nothing is pushed.
    bool handle_cloud_push_msg(const std::string &text);

private:
    void handle_UpdateRecordTaskState_msg(const std::string &text);
};

} // namespace Zq::RAppBusiness
