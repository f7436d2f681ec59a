#pragma once

// The records the application hands to joinChannel: the join options, the
// terminal's pre-information and the reconnection settings.

#include "engine/managers/ZQEngineTypes.h"

#include <cstdint>
#include <list>
#include <string>

namespace VimoroRtc {

// Made by the business library; the texts are borrowed and must stay valid
// until the conference is left (the engine keeps a copy for rejoining).
struct ZentrolJoinOptions
{
    int32_t reserved1 = 0;
    int32_t videoProfile = 2;
    int32_t reserved2 = 7;
    int32_t reserved3 = 1;
    const char *userName = nullptr;
    int32_t reserved4 = -1;
    const char *rtcServer = nullptr;
    const char *companyid = nullptr;
    const char *channelPwd = nullptr;
    bool isStart = false;
};

// What the application says of the local terminal before each join.
struct ZQRoomPreInfo
{
    int32_t producttype = 0;
    std::string userText;
    std::string user_version;
    std::string user_appendinfo;
    int32_t video[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int32_t specialtype = 0;
    bool bEnableCross = false;
    bool languageEnglish = false;
    std::list<TermDeviceInfo> devinfos;
    int32_t termtype = 0;
    bool speaker = true;
    int32_t usertype = 1;
};

struct ZQReConnectInfo
{
    int32_t countNum = 6;
    int32_t interval = 5;
};

} // namespace VimoroRtc
