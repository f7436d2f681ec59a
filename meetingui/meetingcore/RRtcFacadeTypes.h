#pragma once

#include <cstdint>
#include <string>

// The records the meeting engine exchanges with the RTC facade, kept to what
// the engine uses of it.
namespace Zq::RDaveVOPresenter {

struct RFacadeResult
{
    bool bSuccess = true;
    std::int32_t iErrorCode = 0;
    std::string strErrorReason;
};

struct RFacadeEngineConfig
{
    std::string appId;
    std::string domains;
    std::string secretKey;
    std::string appVer;
    std::string appendInfo;
    std::string logDir;
    std::string appDir;
    std::string token;
    bool edgeGroup = false;
    bool supportServer6 = false;
    std::int64_t userId = 0;
};

struct RFacadeRoomConfiguration
{
    std::string domains;
    std::string roomPwd;
    std::string userName;
    std::string companyId;
    std::int64_t userId = 0;
    bool enableVideo = true;
    bool enableAudio = true;
    bool isMute = false;
    bool isDisAudioDev = false;
    bool isCameraOn = true;
    bool enableRec = false;
    bool isProScreen = false;
    std::int32_t encodeType = 0;
};

struct RFacadeRoomInfo
{
    std::string roomId;
    std::string roomName;
    std::string startTime;
    std::string endTime;
    std::string companyId;
    std::string confId;
    std::int64_t userId = 0;
    bool isAudience = false;
    bool isWaitArea = false;
    bool isEncrypted = false;
    // 1 entering, 2 in meeting, 8 reconnecting; 0 idle.
    int roomState = 0;
};

struct RFacadeUserInfo
{
    std::int64_t userId = 0;
    std::string name;
    bool micOpen = true;
    bool cameraOn = true;
};

} // namespace Zq::RDaveVOPresenter
