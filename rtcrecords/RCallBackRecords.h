#pragma once

// Records that only the facade's callback interfaces carry. Default
// construction gives 0, false and empty texts.

#include <cstdint>
#include <list>
#include <string>

namespace rudvane {

// Room states and fail-over states as the room callback reports them.
using eRoomState = int;
using eFailoverState = int;

// A user's locked video.
struct RUserVideoInfo
{
    int userid = 0;
    std::list<int> streamids;
    int videoType = 0;
};

// A change of the same account in the room.
struct RSameUserChangeInfo
{
    bool isChanged = false;
    int termType = 0;
};

struct RVoteStatusChangeInfo
{
    std::string type;
    std::string surveyId;
    std::string confid;
};

struct RSignSendStart
{
    std::string signId;
    std::string chairName;
    int duration = 0;
    int signCount = 0;
    std::string description;
    std::string platformId;
    std::string startTime;
    std::string endTime;
    std::string confid;
    int currentSign = 0;
    std::string currentTime;
};

struct RSignSendStop
{
    std::string platformId;
    std::string confid;
};

struct RSignSendAdd
{
    std::string userName;
    std::string signTime;
    std::string confid;
    std::string platformId;
};

// A meeting reminder.
struct PelmarkRemindInfo
{
    std::string theme;
    std::string starttime;
    std::string host;
    std::string num;
    std::string conferenceId;
    bool bstartvideo = false;
    bool bstartaudio = false;
    std::string pwd;
};

// Vote and sign-in query results, the service's answer as its JSON text.
struct RVoteList
{
    std::string json;
};

struct RSignList
{
    std::string json;
};

struct RSignDetail
{
    std::string json;
};

struct RSignStateDetail
{
    std::string json;
};

// A rectangle in whole pixels.
struct RtcRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A rectangle in fractions of the screen.
struct RtcRectF
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// One window of a layout; device states 0 none, 1 on, 2 off.
struct RScreenLayoutRect
{
    int iRectId = 0;
    int iRectType = 0;
    int iIsR = 0;
    int iContentType = 0;
    int iTermId = 0;
    int iVideoId = 0;
    std::string strNickName;
    int iAudioState = 0;
    int iVideoState = 0;
    RtcRect rect;
    RtcRectF rectF;
    int iRectOptionType = 0;
};

// One screen's layout (screen index 0 main, 1 second).
struct RScreenLayout
{
    int iModeId = 0;
    int iLayoutStyle = 0;
    std::string strToSet;
    int iSpeakerRectId = 0;
    int iShareRectId = 0;
    int iLockRectId = 0;
    int iScreenIndex = 0;
    std::list<int> listLocalRectIds;
    std::list<RScreenLayoutRect> listRects;
};

struct LurmontOptionsList
{
    std::list<RScreenLayout> layouts;
};

struct RVideoError
{
    int streamId = 0;
    int errorCode = 0;
};

// Both values carry the same quality level.
struct RNetWorkQuality
{
    int quality = 0;
    int value = 0;
};

// One decoded frame: the plane pointers are borrowed for the call.
struct RMediaData
{
    uint8_t *y = nullptr;
    int32_t yValue = 0;
    uint8_t *u = nullptr;
    int32_t uValue = 0;
    uint8_t *v = nullptr;
    int32_t vValue = 0;
};

struct RMediaFormat
{
    int32_t mediaType = 0;
    int32_t pixelFormat = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t length = 0;
    int32_t rotation = 0;
    int64_t timestamp = 0;
};

} // namespace rudvane
