#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcrecords/RFacadeRecords.h"

#include <cstdint>
#include <string>

namespace rudvane {

class RRoomControlMgr;
class RRScreenShareMgr;
class RAudioDeviceMgr;
class RVideoDeviceMgr;
class RVideoStreamMgr;
class RNetWorkMgr;
class LurmontMgr;

// The library's one entry object: initialisation, the push-server login,
// starting, joining, leaving and ending rooms, and the seven managers that
// init creates. The order of the operations is the calling interface with
// the user interface.
class RRazUvodaEngine
{
public:
    virtual RResult init(const RInitInfo &info) = 0;
    virtual RResult LogInPushServer(const RPushLoginInfo &info) = 0;
    virtual RResult LogOutPushServer() = 0;
    virtual RResult startRoom(std::string token, std::string roomId,
                              const RRoomConfiguration &config) = 0;
    virtual RResult joinRoom(std::string token, std::string roomId,
                             const RRoomConfiguration &config) = 0;
    virtual RResult putShareData(uint64_t userId, VimoroRtc::ZQMediaData data,
                                 const VimoroRtc::ZQMediaFormat &format) = 0;
    virtual RResult leaveRoom() = 0;
    virtual RResult endRoom() = 0;
    virtual RRoomControlMgr *getRoomControlMgr() = 0;
    virtual RRScreenShareMgr *getScreenShareMgr() = 0;
    virtual RAudioDeviceMgr *getAudioDeviceMgr() = 0;
    virtual RVideoDeviceMgr *getVideoDeviceMgr() = 0;
    virtual RVideoStreamMgr *getVideoStreamMgr() = 0;
    virtual RNetWorkMgr *getNetWorkMgr() = 0;
    virtual LurmontMgr *getLayoutMgr() = 0;
    virtual void setWaitToRoomCount(int count) = 0;
    virtual void setWaitToRoomPerTime(int interval) = 0;
    virtual RResult cancleWaitToRoom() = 0;
    virtual void switchLanguage(int language) = 0;
    virtual void getRosterMembers(std::string memberId) = 0;
    virtual std::string getErrorDes(int code) = 0;

protected:
    ~RRazUvodaEngine() = default;
};

} // namespace rudvane

// Creates the facade root on the first call and returns the same one on
// every later call; destroy forgets it, and the next create makes a new one.
// Callers create and destroy from one thread.
extern "C" CORVEND_EXPORT rudvane::RRazUvodaEngine *createCorvendEngine();
extern "C" CORVEND_EXPORT void destroyCorvendEngine();
