#pragma once

#include "donquil_export.h"
#include "rtcbusiness/shared/hub/RMessageRouter.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"

#include <list>
#include <string>

namespace Zq::RAppBusiness {

class RAppMasterControl;

// The application business's router: five exact-match rules, tried in
// order — the REST process, the configuration process, the GUI commands
// (answered "nonsupport" by this library), the side-event process and the
// login process. A topic held by two rules goes to the first.
class DONQUIL_EXPORT RRazUvodaMessageRouter : public RMessage::RMessageRouter
{
public:
    explicit RRazUvodaMessageRouter(RAppMasterControl *ctrl);
    ~RRazUvodaMessageRouter() override;

    // The end points of each rule, in the router's order (1 to 5).
    static std::list<std::string> restfulEndpoints();
    static std::list<std::string> configEndpoints();
    static std::list<std::string> guiEndpoints();
    static std::list<std::string> sideEventEndpoints();
    static std::list<std::string> loginEndpoints();
};

} // namespace Zq::RAppBusiness
