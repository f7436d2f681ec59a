#pragma once

#include <cstdint>
#include <string>

// The value records that cross the meeting engine's interface and travel in
// the host IPC's payloads. Texts hold UTF-8.
namespace zqpaas {

// The account a meeting engine is set up with.
struct Configuration
{
    std::string appId;
    std::string companyId;
    std::string secretKey;
    std::uint64_t userId = 0;
    std::string userName;
    // The service address (scheme, host, optional port).
    std::string domains;
    std::string proxyDomains;
    std::string proxyCompanyId;
    std::string token;
    std::int32_t clientType = 0;
    std::string domainVersion;
    std::string linkType;
    std::string appVer;
    std::string appendInfo;
    // Use proxyDomains instead of domains.
    bool bUserProDomain = false;
    // Not in the IPC payload: the in-process client's folders.
    std::string logDir;
    std::string appDir;
    bool bEdgeGroup = false;
    bool bSupportSever6 = false;
};

// A start or join; the room id travels beside it.
struct RoomConfiguration
{
    std::string roomPwd;
    std::string userName;
    std::string companyId;
    bool enableVideo = true;
    bool enableAudio = true;
    bool isMute = false;
    bool isDisAudioDev = false;
    bool isCameraOn = true;
    bool enableRec = false;
    bool isProScreen = false;
    std::int32_t encodeType = 0;
};

struct RResult
{
    bool bSuccess = false;
    std::int32_t iErrorCode = 0;
    std::string strErrorReason;
};

struct RRoomInfo
{
    std::string roomId;
    std::string confId;
    std::string roomName;
    std::string startTime;
    std::string endTime;
    std::string companyId;
    bool isAudience = false;
    bool isWaitArea = false;
    // 64-bit: the service's user ids do not fit 32 bits.
    std::int64_t userId = 0;
    bool bHaveEncrypt = false;
};

struct RPAASCustomConfig
{
    std::string titleBarName;
    std::string titleBarName_En;
    std::string titleIcon;
};

struct RPAASFunctionConfig
{
    std::string realtimeSubtitle;
};

} // namespace zqpaas
