#pragma once

#include "rtcbusiness/shared/hub/RMessageHandler.h"
#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The bus processor of the engines topics: one handler per full topic, each
// calling the component that does the work. Runs on the caller's thread and
// keeps nothing but its table.
class RTCSHARED_EXPORT RMsgRtcEnginesProcess : public RMessageProcessor,
                                               public RMessageHandler<RMsgRtcEnginesProcess>
{
public:
    RMsgRtcEnginesProcess();
    ~RMsgRtcEnginesProcess() override;

    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override;
    std::string getSignName() override;
    virtual void initHandlers();

private:
    slothjson::RMessageResponse_t handleEngines(slothjson::RMessage_t *msg, bool &notify);
};

} // namespace RRtc
} // namespace Zq
