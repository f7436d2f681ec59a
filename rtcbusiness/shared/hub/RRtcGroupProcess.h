#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The group (breakout room) topics: the user interface asks for group lists
// and moves terminals; the engine side ("rtcengine") reports group changes,
// which are applied, pushed to the user interface and announced to the bus
// subscribers. A handler that accepts one sender class answers the other 104
// "from error"; outside input cannot claim "rtcengine" (the master
// control's outside entry overwrites it).
class RTCSHARED_EXPORT RRtcGroupProcess : public RRtcRoutedProcess
{
public:
    explicit RRtcGroupProcess(RRtcMasterControl *ctrl);
    ~RRtcGroupProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
    virtual slothjson::RMessage_t make_leave_conference_msg(int code, const std::string &des);

    static bool isEngineSender(const std::string &from);

private:
    void publish_group_notice(const std::string &endpoint, const std::string &data);
};

} // namespace RRtc
} // namespace Zq
