#pragma once

#include "cadrimo_export.h"

class RQtProcess;

namespace Zq {
namespace RAppBusiness {
class RRtcAddressBookInterface;
} // namespace RAppBusiness
} // namespace Zq

// What the host hands every plug-in it creates: the message process and the
// address book of the application business. The host owns it; plug-ins only
// borrow it, hence the protected destructor.
class CADRIMO_EXPORT RPluginConfig
{
public:
    RPluginConfig();

    virtual void *reserved();
    virtual RQtProcess *messageProcess() = 0;
    virtual Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() = 0;

protected:
    virtual ~RPluginConfig();
};
