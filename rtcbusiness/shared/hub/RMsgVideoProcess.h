#pragma once

#include "rtcbusiness/shared/hub/RMessageHandler.h"
#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The bus processor of the video topics: one handler per full topic, each
// calling the component that does the work. Runs on the caller's thread and
// keeps nothing but its table.
class RTCSHARED_EXPORT RMsgVideoProcess : public RMessageProcessor,
                                          public RMessageHandler<RMsgVideoProcess>
{
public:
    RMsgVideoProcess();
    ~RMsgVideoProcess() override;

    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override;
    std::string getSignName() override;
    virtual void initHandlers();

protected:
    virtual slothjson::RMessageResponse_t handleVideos(slothjson::RMessage_t *msg, bool &notify);
    virtual slothjson::RMessageResponse_t handleVideosMode(slothjson::RMessage_t *msg,
                                                           bool &notify);
    virtual slothjson::RMessageResponse_t handleVideosId(slothjson::RMessage_t *msg, bool &notify);
};

} // namespace RRtc
} // namespace Zq
