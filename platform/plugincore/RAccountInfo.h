#pragma once

#include <cstdint>
#include <string>

// The account the meeting client joins with.
struct RAccountInfo
{
    std::string appId;
    std::string text1;
    std::string text2;
    std::int64_t suid = 0;
    std::string nickname;
    std::string serverAddress;
    std::string proxyAddress;
    std::string token;
    std::string proCompanyId;
    std::string version;
    std::string customConfig;
    std::string clientVersion;
    std::string systemInfo;
    bool sameDomain = false;
    bool hasEdgeGroup = false;
    bool isSupportServer6 = false;
};
