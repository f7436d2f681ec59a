/*
 * Declares the contract by which a message reaches its processor, and the results of adding a
 * route.
 */
#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RReflectBase.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RMessage {

// Results of adding a route.
enum eRouteAddResult {
    // Zero is the only failure, so a caller that tests the result as a boolean also accepts a
    // class that was already present.
    eRouteNotAdded = 0,
    eRouteAdded = 1,
    eRouteAlreadyPresent = 2,
};

} // namespace RMessage

namespace RRtc {

class RMessageProcessorInterface;

// Finds the processor of a topic.
class RTCSHARED_EXPORT RMessageRouteInterface : public RReflectBase
{
public:
    ~RMessageRouteInterface() override;
    virtual slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg,
                                                        bool &notify) = 0;
    virtual RMessageProcessorInterface *getRoute(const std::string &topic) = 0;
    // The overloads differ in ownership: RMessageRoute leaves an object passed in to its owner,
    // but keeps and destroys one it makes from a class name.
    virtual int addRoute(const std::string &topic, RMessageProcessorInterface *processor) = 0;
    virtual int addRoute(const std::string &topic, const std::string &className) = 0;
};

} // namespace RRtc
} // namespace Zq
