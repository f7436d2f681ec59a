#pragma once

#include "rtcbusiness/shared/hub/RMessageHandler.h"
#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

// The bus processor of the audio topics: one handler per full topic, each
// calling the component that does the work. Runs on the caller's thread and
// keeps nothing but its table.
class RTCSHARED_EXPORT RMsgAudioProcess : public RMessageProcessor,
                                          public RMessageHandler<RMsgAudioProcess>
{
public:
    RMsgAudioProcess();
    ~RMsgAudioProcess() override;

    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override;
    std::string getSignName() override;
    virtual void initHandlers();

protected:
    virtual slothjson::RMessageResponse_t handleAudios(slothjson::RMessage_t *msg, bool &notify);
    virtual slothjson::RMessageResponse_t handleAudiosTest(slothjson::RMessage_t *msg,
                                                           bool &notify);
};

} // namespace RRtc
} // namespace Zq
