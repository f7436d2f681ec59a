// The room-control manager's answers about the local user's role among the
// participants.
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"

namespace rudvane {

bool RRoomControlMgrImp::getIsChair()
{
    // The chair's terminal is the own one: the roles are the cache's
    // terminal roles, and nobody is chair while either is unknown.
    const int own = getUserId(static_cast<eRUserIdType>(4));
    return own > 0 && own == getUserId(static_cast<eRUserIdType>(5));
}

} // namespace rudvane
