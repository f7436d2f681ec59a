#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// Kinds of the components the plug-in manager registers (network has an
// engine observer but no component).
enum ComponetType {
    eComponetRoom = 0,
    eComponetTerm = 1,
    eComponetAudio = 2,
    eComponetVideo = 3,
    eComponetNetWork = 5,
};

// Base of the components that carry conference work. The plug-in manager
// owns them and finds them by their type.
class RTCSHARED_EXPORT RRtcComponent
{
public:
    RRtcComponent() = default;
    RRtcComponent(const RRtcComponent &) = delete;
    RRtcComponent &operator=(const RRtcComponent &) = delete;
    virtual ~RRtcComponent();

    virtual int componetType() const = 0;
    virtual std::string componetId() const;
    virtual std::string getSignName() const = 0;
    virtual void clearData();

protected:
    // The reply every bus operation starts from: 104 "paramerror" with empty
    // data; with a request, the component's sign name is appended to its traces.
    slothjson::RMessageResponse_t presetReply(slothjson::RMessage_t *request) const;
};

} // namespace RRtc
} // namespace Zq
