#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

namespace Zq {

// The websocket client and server broker factory, found under "RWebSocketFactory". A concrete
// factory derives from this class and installs no identity of its own.
class VORDANE_EXPORT RWebSocketFactory : public RBroker
{
public:
    RWebSocketFactory();
    ~RWebSocketFactory() override;

    static const char *getClassNameStatic();
};

} // namespace Zq
