#pragma once

#include "corvend_export.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"

#include "rtcbusiness/meeting/devices/RRtcNetWorkCallback.h"
#include "rtcbusiness/shared/components/RRazUvodaCallback.h"
#include "rtcbusiness/shared/components/RRtcRoomCallback.h"
#include "rtcbusiness/shared/components/RRtcTermCallback.h"

#include <memory>
#include <string>

namespace rudvane {

class RRoomControlMgrImp;
class RRScreenShareMgrImp;
class RAudioDeviceMgrImp;
class RVideoDeviceMgrImp;
class RVideoStreamMgrImp;
class RNetWorkMgrImp;
class RMsgSubscriber;
class LurmontMgrImp;

// The facade root. It does no conference work of its own: each operation
// becomes a message for the master control through the hub, or a call on
// the plug-in manager and the room component. It owns the managers and the
// push subscriber that init creates; destroying it takes the subscriber out
// of the bus, frees them, the hub and the plug-in manager's components, so
// that a new root initialises everything afresh. Runs on the caller's
// thread; callers create and destroy it from one thread.
class CORVEND_EXPORT RRazUvodaEngineImp final : public RRazUvodaEngine
{
public:
    RRazUvodaEngineImp();
    ~RRazUvodaEngineImp();
    RRazUvodaEngineImp(const RRazUvodaEngineImp &) = delete;
    RRazUvodaEngineImp &operator=(const RRazUvodaEngineImp &) = delete;

    RResult init(const RInitInfo &info) override;
    RResult LogInPushServer(const RPushLoginInfo &info) override;
    RResult LogOutPushServer() override;
    RResult startRoom(std::string token, std::string roomId,
                      const RRoomConfiguration &config) override;
    RResult joinRoom(std::string token, std::string roomId,
                     const RRoomConfiguration &config) override;
    RResult putShareData(uint64_t userId, VimoroRtc::ZQMediaData data,
                         const VimoroRtc::ZQMediaFormat &format) override;
    RResult leaveRoom() override;
    RResult endRoom() override;
    RRoomControlMgr *getRoomControlMgr() override;
    RRScreenShareMgr *getScreenShareMgr() override;
    RAudioDeviceMgr *getAudioDeviceMgr() override;
    RVideoDeviceMgr *getVideoDeviceMgr() override;
    RVideoStreamMgr *getVideoStreamMgr() override;
    RNetWorkMgr *getNetWorkMgr() override;
    LurmontMgr *getLayoutMgr() override;
    void setWaitToRoomCount(int count) override;
    void setWaitToRoomPerTime(int interval) override;
    RResult cancleWaitToRoom() override;
    void switchLanguage(int language) override;
    void getRosterMembers(std::string memberId) override;
    std::string getErrorDes(int code) override;

    // The login token of the last LogInPushServer.
    std::string loginToken() const { return m_loginToken; }

    // The service's application id and secret key the requests carry;
    // settings whose defaults are the service's public test values.
    static void setServiceCredentials(const std::string &appId, const std::string &secretKey);
    static std::string serviceAppId();
    static std::string serviceSecretKey();

private:
    RResult enter(const std::string &token, const std::string &roomId,
                  const RRoomConfiguration &config, int action, bool proScreen);
    RResult leave(int action);
    void createManagers();
    // The watermark query of the push-server login, unless the engine runs
    // the other path (RRazUvodaEngineImpWaterMark.cpp).
    void askWaterMark() const;

    std::string m_loginToken;
    std::unique_ptr<RRoomControlMgrImp> m_roomControl;
    std::unique_ptr<RVideoStreamMgrImp> m_videoStream;
    std::unique_ptr<RAudioDeviceMgrImp> m_audioDevice;
    std::unique_ptr<RVideoDeviceMgrImp> m_videoDevice;
    std::unique_ptr<RNetWorkMgrImp> m_netWork;
    std::unique_ptr<LurmontMgrImp> m_layout;
    std::unique_ptr<RRScreenShareMgrImp> m_screenShare;
    std::unique_ptr<RMsgSubscriber> m_subscriber;
    // The room's engine events, through the engine wrapper's signal hub.
    Zq::RRtc::RRtcRoomCallback m_roomCallback;
    Zq::RRtc::RRtcTermCallback m_termCallback;
    Zq::RRtc::RRazUvodaCallback m_videoCallback;
    Zq::RRtc::RRtcNetWorkCallback m_netWorkCallback;
};

} // namespace rudvane
