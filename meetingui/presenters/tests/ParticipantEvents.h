#pragma once

#include "meetingui/meetingcore/RParticipantEvent.h"

namespace presenterfakes {

// The room's report that the chair moved from oldChair to newChair, as the
// library's forwarder hands it to the room adapter.
inline Zq::RDaveVOPresenter::RParticipantEvent chairTransfer(int newChair, int oldChair)
{
    Zq::RDaveVOPresenter::RParticipantEvent e;
    e.kind = Zq::RDaveVOPresenter::RParticipantEvent::ChairTransfer;
    e.userId = newChair;
    e.otherId = oldChair;
    return e;
}

} // namespace presenterfakes
