#pragma once

#include "rtcengine/jobs/ZQJobBase.h"

#include "platform/callserver/client/IFostrel.h"
#include <cstdint>
#include <string>

namespace VimoroRtc {

// The own terminal, waiting in the waiting room, is admitted through a
// group room (type 4063): the media session starts with the microphone
// muted and the engine is in the conference.
class FEROLIN_EXPORT ZQJobSessionOnIndTerJoinedGroupMeetingRoom : public ZQJobBase
{
public:
    explicit ZQJobSessionOnIndTerJoinedGroupMeetingRoom(ShareWorkCenter *conference);
    int Execute() override;
    int termid = 0;
    int encryptType = 0;
    uint8_t key[16] = {0};
    IFOSTREL::MediaPortInfo ports;
    int gmrid = 0;
    int gmrtype = 0;
    std::string gmrname;
    std::string relayAddr;
    int relayPort = 0;
};

} // namespace VimoroRtc
