#pragma once

#include "meetingui/meetingcore/RRtcFacadeTypes.h"

#include <QMetaType>

#include <string>
#include <vector>

namespace Zq::RDaveVOPresenter {

// One change of the room's participants, as the facade reports it: hands,
// microphones, the chair, names, co-hosts and the waiting area. Which
// fields a kind fills is noted beside it.
struct RParticipantEvent
{
    enum Kind {
        HandUp,         // userId, flag: raised
        ReplyHandUp,    // userId, flag: agreed
        AllHandsDown,   // -
        UserMute,       // userId, flag: muted
        AllMute,        // flag: muted
        ForceMute,      // flag: forced
        AudioState,     // userId, state (0 none, 1 on, 2 off)
        VideoState,     // userId, state
        ChairTransfer,  // userId: the new chair, otherId: the old one
        Rename,         // userId, text
        CoHost,         // userId, state (1 made co-host, 2 withdrawn), flag: show a tip
        WaitAreaState,  // flag: enabled
        WaitAreaList,   // users
        WaitAreaJoin,   // users (one)
        WaitAreaLeave,  // userId
        WaitAreaToRoom, // userId
        DialInvite,     // flag: the dial-out was placed, state: error code, text: reason
    };
    Kind kind = HandUp;
    int userId = 0;
    int otherId = 0;
    int state = 0;
    bool flag = false;
    std::string text;
    std::vector<RFacadeUserInfo> users;
};

} // namespace Zq::RDaveVOPresenter

Q_DECLARE_METATYPE(Zq::RDaveVOPresenter::RParticipantEvent)
