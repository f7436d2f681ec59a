#pragma once

// The plain records and enumerations the facade's managers take and fill,
// shared with the meeting user interface. Records are copied by value;
// default construction gives 0, false and empty texts unless noted.

#include "rtcrecords/RGateWayInfo.h"
#include "rtcrecords/RResult.h"

#include <cstdint>
#include <list>
#include <string>

namespace rudvane {

// Device state of audio and video as the facade reports it.
enum eRDevSate : int {
    eRDevNone = 0,
    eRDevOn = 1,
    eRDevOff = 2,
};

// Enumerations passed through as int; the values are those of the
// conference and the engine, so any int is accepted.
enum eRUserListType : int {};
enum eRUserIdType : int {};
enum eInviteMode : int {};
enum eInviteType : int {};
enum eRoomMode : int {};
enum eRVideoCtrlOp : int {};
enum eRVideoCtrlCmd : int {};
enum eRVideoPower : int {};
enum eRCoHostCtrlOp : int {};
enum RRCommonType : int {};
enum eScreenSharePower : int {};
enum RAudioNsMode : int {};

// Share state of getShareState: 0 not sharing, 1 sharing, 2 paused.
enum eShareState : int {
    eShareNone = 0,
    eShareRunning = 1,
    eSharePaused = 2,
};

// What init reads.
struct RInitInfo
{
    std::string appId;
    std::string domains;
    std::string proDomains;
    std::string proCompanyId;
    std::string secretKey;
    std::string appDir;
    std::string logDir;
    std::string appVer;
    std::string appendInfo;
    bool enableLog = true;
    std::string token;
    bool edgeGroup = false;
    // Callers set it; 0 when they do not.
    int userId = 0;
    bool supportServer6 = false;
    bool createHubFirst = true;
};

// The room settings of joinRoom and startRoom.
struct RRoomConfiguration
{
    std::string domains;
    std::string roomPwd;
    std::string userName;
    std::string companyId;
    int userId = 0;
    bool enableVideo = false;
    bool enableAudio = false;
    bool isMute = false;
    bool isDisAudioDev = false;
    bool isCameraOn = false;
    bool enableRec = false;
    bool isProScreen = false;
    int encodeType = 0;
};

// The login data of LogInPushServer.
struct RPushLoginInfo
{
    std::string serverAddress;
    std::string token;
    int userId = 0;
    std::string companyId;
};

// One video source of a participant.
struct RUserVideoItem
{
    int videoId = 0;
    std::string videoName;
    bool isOpen = false;
};

// One participant.
struct RUserInfo
{
    int userId = 0;
    std::string userName;
    bool isHandup = false;
    bool isOnLine = false;
    bool isProScreen = false;
    bool isCoHost = false;
    eRDevSate audioState = eRDevNone;
    eRDevSate videoState = eRDevNone;
    int videoPw = 3;
    std::list<RUserVideoItem> listVideoInfo;
    int userType = 0;
    int termType = 0;
    int eGroupType = 0;
};

// One audience member.
struct RAudientInfo
{
    int userId = 0;
    std::string terName;
    bool isHandup = false;
    std::string joinTime;
    std::string deviceInfo;
};

// The room.
struct RRoomInfo
{
    std::string roomId;
    std::string roomName;
    std::string startTime;
    std::string endTime;
    std::string companyId;
    std::string roomPwd;
    std::string domain;
    std::string proDomain;
    std::string proCompanyId;
    int roomType = 0;
    bool isAudience = false;
    bool isProRoom = false;
    bool isWaitArea = false;
    int userId = 0;
    int audioState = 0;
    int videoState = 0;
    int roomState = 0;
    bool bHaveEncrypt = false;
    std::string confId;
    std::string ctrlDomain;
    std::string ctrlId;
    std::string edgeId;
    std::string inviteCode;
};

// The conference's details.
struct RRoomDetailInfo
{
    std::string roomId;
    bool isForceMute = false;
    bool isDisplayRoomName = false;
    bool isRollTitiles = false;
    bool isEnableRecord = false;
    bool isEnablelive = false;
    bool isLock = false;
    bool isEnableShare = false;
    int chairSuid = 0;
    int shareSuid = 0;
    int roomMode = 0;
    int placeType = 0;
    bool isAllowMark = false;
    int companyDisplay = 0;
};

// The local user's roster entry.
struct RLoginInfo
{
    std::string memberId;
    std::string name;
    std::string account;
    std::string type;
    std::string phone;
    std::string email;
};

// A device to call.
struct RDialInfo
{
    int dialType = 0;
    int termType = 0;
    int commType = 0;
    std::string strVideoProtocol;
    std::string strAudioProtocol;
    int dialSpeed = 0;
    std::string strDialAddr;
    std::string strMcuConfId;
    std::string strMcuConfPwd;
    std::string strGateway;
};

// A live broadcast.
struct RLiveInfo
{
    int chairSuid = 0;
    std::string chairName;
    std::string subject;
    std::string digest;
    bool isPublic = false;
    std::string livePwd;
    bool isRecrod = false;
    std::string liveplayurl;
};

// A subtitle.
struct RSubtitleInfo
{
    std::string strSubtitleMsg;
    int iDisplayTime = 0;
    int iPos = 0;
    std::string strColor;
    int iFontSize = 0;
    bool bEnableMsgBg = false;
    std::string strMsgBgColor;
    bool bEnableMsgRoll = false;
    int iRollSpeed = 0;
};

// The waiting area's switch.
struct RWaitAreaState
{
    bool bEnableWaiting = false;
    bool bAllowEnter = false;
};

// The engine's reconnect settings: attempts and seconds between them.
struct RReConnectInfo
{
    int reConnectCount = 0;
    int reConnectInterval = 0;
};

// One local video stream of a user.
struct RStreamInfo
{
    int streamId = 0;
    bool isOpen = false;
};

// The video watermark: each column text is the position the service listed
// the column at, empty when it did not list it.
struct RVideoWaterMarkInfo
{
    bool isEnable = false;
    std::string userNickname;
    std::string userAccount;
    std::string userPhone;
    std::string userEmail;
    std::string confSubject;
    std::string confName;
    std::string currentDate;
    std::string custom;
    std::string customText;
};

// One dial-out capability.
struct RDialUpCapability
{
    std::string label;
    std::string value;
    int status = 0;
};

struct RDialUpInvitedCapabilitysInfo
{
    std::list<RDialUpCapability> audioProtocols;
    std::list<RDialUpCapability> videoProtocols;
};

// One dictionary entry.
struct RDictionaryInfo
{
    std::string syncName;
    int isDefault = 0;
    int sourceType = 0;
    int compId = 0;
    int id = 0;
    int dataStatus = 0;
    int isDisplay = 0;
};

struct RDictionaryInfoList
{
    std::list<RDictionaryInfo> dictionaryInfos;
};

struct RRSignStartReOptions
{
    std::string confId;
    std::string chairName;
    std::string duration;
    std::string description;
    std::string daveVod;
    std::string platformId;
};

struct RRSignDetailReOptions
{
    std::string daveVod;
    std::string platformId;
    std::string signId;
};

// The sharing options of the conference.
struct RScreenConfig
{
    int avType = 0;
    bool sharedAudio = false;
    bool isPause = false;
    bool isAllowMark = false;
    int sharePower = 0;
    int shareLimitTimes = 0;
    bool isWaterMark = false;
};

// Another terminal's share as an audience member receives it.
struct RCasRecvScreenConfig
{
    int termId = 0;
    std::string duoVideoName;
    int avType = 0;
    bool sharedAudio = false;
    bool isPause = false;
};

// One annotation stroke.
struct RAnnotationInfo
{
    int userId = 0;
    int operateType = 0;
    int labelType = 0;
    int labelSize = 0;
    int labelColor = 0;
    int lineType = 0;
    float leftUpX = 0;
    float leftUpY = 0;
    float rightDownX = 0;
    float rightDownY = 0;
    int resolutionX = 0;
    int resolutionY = 0;
    // The drawer's number of the mark (an erasure names the mark it removes).
    int markNum = 0;
};

// One camera.
struct RVideoInfo
{
    std::string videoId;
    std::string videoName;
};

// The video component's current capture profile and the values after it.
struct RVideoDeviceProfile
{
    int width = 0;
    int height = 0;
    int fps = 0;
    int reserved1 = 0;
    int reserved2 = 0;
    std::string text;
    int reserved3 = 0;
    int reserved4 = 0;
};

// One screen's visibility for setScreens.
struct RScreenSetting
{
    int screenId = 0;
    bool visible = false;
};

// One microphone or speaker; the device name is in audioId.
struct RAudioInfo
{
    std::string audioId;
    std::string audioName;
};

} // namespace rudvane
