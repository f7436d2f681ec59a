#pragma once

#include <string>

// Parameters of a join or start handed to the meeting client.
struct RoomConfiguration
{
    std::string meetPwd;
    std::string nickName;
    std::string companyId;
    bool reserved1 = true;
    bool reserved2 = true;
    bool muteAudio = false;
    bool reserved3 = false;
    bool openVideo = true;
    bool reserved4 = false;
    bool reserved5 = false;
    int reservedValue = 0;
};
