/*
 * Turns the calls of the user interface into hub messages or direct calls on the room component
 * and the plug-in manager. Calls that init, enter or leave a room are serialised to JSON and sent
 * through RRazUvodasEngineImp; shared frames, waiting settings and the language go straight to the
 * components. A successful init creates the managers, so their getters return null before it. The
 * destructor undoes that setup in a fixed order, cutting off event sources before freeing what
 * their handlers use. The file also keeps the service credentials under a lock of their own, and
 * the single root that the two exported C functions create and destroy.
 */
#include "rtcbusiness/meeting/facade/RRazUvodaEngineImp.h"

#include "messages/RConfiguration_t.h"
#include "messages/RRoomParam_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/facade/LurmontMgrImp.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgrImp.h"
#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"
#include "rtcbusiness/meeting/facade/RNetWorkMgrImp.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgrImp.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgrImp.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgrImp.h"
#include "rtcbusiness/meeting/room/RRtcRoomRefulMsgSubscriber.h"
#include "rtcbusiness/shared/components/RRtcComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcengine/managers/ZQEngineTypes.h"

#include <cstring>
#include <vector>

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

using Zq::RRtc::RRtcPluginMgr;
using Zq::RRtc::RRtcRoomComponent;

namespace {

// Guards both credentials, which are static and so outlive a root; the getters hand out copies,
// never references to the guarded strings.
Zq::RMutex g_credentialsLock;
std::string g_appId ZQ_GUARDED_BY(g_credentialsLock) = VimoroRtc::kDefaultRestAppId;
std::string g_secretKey ZQ_GUARDED_BY(g_credentialsLock) = VimoroRtc::kDefaultRestSecretKey;

// Has no lock: it relies on create and destroy being called from one thread.
RRazUvodaEngineImp *g_root = nullptr;

// Looks the component up again at each call, because the root's destructor releases the plug-in
// manager and a kept pointer would dangle. The result can be null, so callers test it first.
RRtcRoomComponent *roomComponent()
{
    return RRtcPluginMgr::instance()->getRoomComponet(std::string());
}

// Copies rows of one plane tightly; false for a stride shorter than a row.
bool packPlane(const uint8_t *from, int64_t stride, int64_t row, int64_t rows, uint8_t *to)
{
    // A stride below the row length would make rows overlap, and a negative one would walk
    // backwards from the plane's start; both are refused before a byte is copied.
    if (!from || stride < row)
        return false;
    // With 100-byte rows and a stride of 128, row 2 is read at offset 256 and written at offset
    // 200, which drops the 28 bytes of padding after each row.
    for (int64_t r = 0; r < rows; ++r)
        std::memcpy(to + r * row, from + r * stride, size_t(row));
    return true;
}

// The room reads a frame as one tightly packed buffer of its whole length:
// rows with padding, or I420 planes that do not follow one another, are
// copied together first. A zero stride is a tight one, and a frame without
// chroma pointers carries them after its luma plane. Null when the frame
// cannot be read whole.
uint8_t *wholeFrame(const VimoroRtc::ZQMediaData &data, const VimoroRtc::ZQMediaFormat &format,
                    std::vector<uint8_t> &packed)
{
    // The sizes are widened to 64 bits first, so that the products below are not computed in
    // 32-bit arithmetic.
    const int64_t w = format.width;
    const int64_t h = format.height;
    // A negative stride is treated like zero here, as a tight row.
    const auto strideOf = [](int32_t given, int64_t row) { return given > 0 ? given : row; };
    // At a width of 1366 a tight row has 5464 bytes; with a stride of 5504 the 40 extra bytes of
    // each row are removed by the copy.
    if (format.format == 5) {
        const int64_t stride = strideOf(data.yValue, w * 4);
        // A frame that is already tight is returned as the caller's own buffer, with no copy, and
        // packed stays empty.
        if (stride == w * 4)
            return data.y;
        packed.resize(size_t(w * h * 4));
        return packPlane(data.y, stride, w * 4, h, packed.data()) ? packed.data() : nullptr;
    }
    // Chroma sizes round up, so an odd width or height keeps its last column or row: a width of
    // 1365 gives 683 chroma bytes a row.
    const int64_t cw = (w + 1) / 2;
    const int64_t ch = (h + 1) / 2;
    const int64_t sy = strideOf(data.yValue, w);
    // With a chroma pointer missing, only the luma stride can be checked. A tight luma plane is
    // taken to be followed by its chroma; a padded one gives null, since nothing tells how the
    // chroma is laid out.
    if (!data.u || !data.v)
        return sy == w ? data.y : nullptr;
    const int64_t su = strideOf(data.uValue, cw);
    const int64_t sv = strideOf(data.vValue, cw);
    // The copy is skipped only if the three strides are tight and the planes touch in the order y,
    // u, v. At 1280x720, u must start 921600 bytes after y, and v 230400 bytes after u.
    if (sy == w && su == cw && sv == cw && data.u == data.y + w * h && data.v == data.u + cw * ch)
        return data.y;
    // A 3x3 frame needs 9 luma bytes and two chroma planes of 2x2, 17 bytes in all.
    packed.resize(size_t(w * h + 2 * cw * ch));
    uint8_t *u = packed.data() + w * h;
    uint8_t *v = u + cw * ch;
    if (!packPlane(data.y, sy, w, h, packed.data()) || !packPlane(data.u, su, cw, ch, u) ||
        !packPlane(data.v, sv, cw, ch, v))
        return nullptr;
    // Points into the caller's vector, so it is valid only while that vector lives and is not
    // resized.
    return packed.data();
}

} // namespace

// Replaces both values under one lock. Requests built later pick them up; a request already built
// keeps the copies it took.
void RRazUvodaEngineImp::setServiceCredentials(const std::string &appId,
                                               const std::string &secretKey)
{
    Zq::RMutexLocker guard(g_credentialsLock);
    g_appId = appId;
    g_secretKey = secretKey;
}

std::string RRazUvodaEngineImp::serviceAppId()
{
    Zq::RMutexLocker guard(g_credentialsLock);
    return g_appId;
}

std::string RRazUvodaEngineImp::serviceSecretKey()
{
    Zq::RMutexLocker guard(g_credentialsLock);
    return g_secretKey;
}

// Sets a trace level for the time before init, which replaces it according to enableLog.
RRazUvodaEngineImp::RRazUvodaEngineImp()
{
    Zq::RLog::setTraceLevel(2);
}

// The order matters: sources of messages and events are detached first, the managers go next, then
// the hub, and the plug-in manager last, because the room component is still needed on the way.
RRazUvodaEngineImp::~RRazUvodaEngineImp()
{
    // The subscriber leaves the bus first (waiting for a delivery running on
    // another thread), then the managers its handlers read go.
    if (m_subscriber)
        Zq::RRtc::RMessageSubscriberRegistry::instance().removeSubscriber(m_subscriber.get());
    m_roomCallback.disconnect();
    m_termCallback.disconnect();
    m_videoCallback.disconnect();
    // Tests exists first, so that no hub is made merely to clear its pointers. Once they are null,
    // the hub drops video frames and audio requests instead of passing them to objects about to be
    // freed.
    if (RRazUvodasEngineImp::exists()) {
        RRazUvodasEngineImp::instance()->setVideoEngine(nullptr);
        RRazUvodasEngineImp::instance()->setVideoStreamCallBack(nullptr);
    }
    // Has to come before the plug-in manager is released below, while the component can still be
    // looked up.
    if (RRtcRoomComponent *room = roomComponent())
        room->setRoomCallBack(nullptr);
    m_subscriber.reset();
    m_roomControl.reset();
    m_videoStream.reset();
    m_audioDevice.reset();
    m_videoDevice.reset();
    m_netWork.reset();
    m_layout.reset();
    m_screenShare.reset();
    RRazUvodasEngineImp::instance();
    RRazUvodasEngineImp::destroyInstance();
    // The components go with the plug-in manager; the next init makes new ones.
    RRtcPluginMgr::release();
}

// Runs after each init that counts as successful, but builds the set only once. A repeated init
// therefore leaves the managers in place, and pointers handed out by the getters stay valid.
void RRazUvodaEngineImp::createManagers()
{
    if (m_roomControl)
        return;
    m_roomControl.reset(new RRoomControlMgrImp(this));
    m_videoStream.reset(new RVideoStreamMgrImp());
    m_audioDevice.reset(new RAudioDeviceMgrImp());
    m_videoDevice.reset(new RVideoDeviceMgrImp());
    m_netWork.reset(new RNetWorkMgrImp());
    m_layout.reset(new LurmontMgrImp());
    m_screenShare.reset(new RRScreenShareMgrImp());
    // Made after the managers, because its handlers read them and messages can arrive as soon as
    // it is added to the master control.
    m_subscriber.reset(new RMsgSubscriber(this));
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    if (Zq::RRtc::RRtcMasterControl *ctrl = hub->masterCtrl())
        ctrl->addSubscriber(m_subscriber.get());
    // From here on the hub can reach the screen-share manager through this root to answer audio
    // requests, so that manager must exist by now.
    hub->setVideoEngine(this);
    // The room hears the engine's events (the components reach the engine
    // through the engine port): the plug-in manager connects each to its group of the engine's
    // signals.
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    // The plug-in manager is given the addresses of members of this root, so they must not be used
    // after the root is gone.
    mgr->setSdkEngObserver(Zq::RRtc::eComponetRoom, &m_roomCallback);
    mgr->setSdkEngObserver(Zq::RRtc::eComponetTerm, &m_termCallback);
    mgr->setSdkEngObserver(Zq::RRtc::eComponetVideo, &m_videoCallback);
    mgr->setSdkEngObserver(Zq::RRtc::eComponetNetWork, &m_netWorkCallback);
    // The room's REST subscriber lives as long as the plug-in manager that
    // holds it (the process); registering it again adds nothing.
    static Zq::RRtc::RRtcRoomRefulMsgSubscriber roomSubscriber;
    mgr->setRefulMsgSubscriber(Zq::RRtc::eComponetRoom, &roomSubscriber);
}

// Sets up logging, sends the configuration to the master control, passes the probe data to the
// room and then creates the managers. If the configuration is refused for a reason other than an
// earlier initialisation, no managers are created and the getters keep returning null.
RResult RRazUvodaEngineImp::init(const RInitInfo &info)
{
    Zq::RApp::setLogDirEx(info.logDir);
    if (!info.logDir.empty())
        Zq::RLog::init(info.logDir);
    Zq::RLog::setTraceLevel(info.enableLog ? 2 : 6);
    // Without this flag the hub is created a little later, by the sendMessage call below.
    if (info.createHubFirst)
        RRazUvodasEngineImp::instance();

    slothjson::RConfiguration_t config;
    config.appid = info.appId;
    config.domains = info.domains;
    config.prodomains = info.proDomains;
    config.procompanyid = info.proCompanyId;
    config.secretkey = info.secretKey;
    config.appver = info.appVer;
    config.appendinfo = info.appendInfo;
    config.supportserver6 = info.supportServer6;
    std::string json;
    slothjson::dump_to_string(config, json);
    RResult result = RRazUvodasEngineImp::instance()->sendMessage(Zq::RRtc::RTopic::kRoot, json,
                                                                  Zq::RMessage::eActionUpdate);

    // Done whatever the reply was, provided there is a room component.
    if (RRtcRoomComponent *room = roomComponent())
        // Widened with its sign, as the engine's 64-bit user ids are.
        room->setProbeInfo(info.token, info.domains, info.edgeGroup,
                           static_cast<uint64_t>(static_cast<int64_t>(info.userId)));

    // The repeated case is recognised by the exact text of the reply. Only bSuccess is changed
    // there, so the caller still sees the error code and reason of the reply beside a success;
    // callers should test bSuccess.
    if (result.bSuccess) {
        createManagers();
    } else if (result.strErrorReason == "have initd") {
        result.bSuccess = true;
        // A root made after another one was destroyed finds the library
        // initialised but has no managers of its own yet.
        createManagers();
    }
    return result;
}

// The reply is dropped and a default result returned, so a failed logout is not reported. The
// stored login token is left as it is.
RResult RRazUvodaEngineImp::LogOutPushServer()
{
    rtraceLog(2, "RRazUvodaEngineImp::LogOutPushServer");
    RRazUvodasEngineImp::instance()->routeMessageRsp(RTopic::kRrazuvodaRappLoginConnectwsserver,
                                                     std::string(), Zq::RMessage::eActionRemove);
    return RResult();
}

// Shared by startRoom and joinRoom, which differ in the action number and in where proScreen comes
// from. Video and audio are enabled and recording is disabled for both.
RResult RRazUvodaEngineImp::enter(const std::string &token, const std::string &roomId,
                                  const RRoomConfiguration &config, int action, bool proScreen)
{
    slothjson::RRoomParam_t param;
    param.token = token;
    param.roomId = roomId;
    param.roomPwd = config.roomPwd;
    param.userName = config.userName;
    param.userId = config.userId;
    param.domains = config.domains;
    param.companyid = config.companyId;
    param.isMute = config.isMute;
    param.isDisAudioDev = config.isDisAudioDev;
    param.isCameraOn = config.isCameraOn;
    param.isProScreen = proScreen;
    param.encodeType = config.encodeType;
    param.enableVideo = true;
    param.enableAudio = true;
    param.enableRec = false;
    param.roomAction = action;
    std::string json;
    slothjson::dump_to_string(param, json);
    RResult result = RRazUvodasEngineImp::instance()->sendMessage(Zq::RRtc::RTopic::kRoom, json,
                                                                  Zq::RMessage::eActionUpdate);
    // Success means only that the request was accepted; the text tells the caller that entering is
    // still under way.
    if (result.bSuccess)
        return RResult{true, 0, "waiting enter room..."};
    // A room that is already in use gets its own code, 4, with an empty reason; other failures
    // pass through unchanged. The match is on the exact text of the reply.
    if (result.strErrorReason == "Room State is not Idle")
        return RResult{false, 4, std::string()};
    return result;
}

// Checks only the token: an empty room id is passed on, whereas joinRoom refuses it. The action is
// 5, and proScreen is false whatever the configuration holds.
RResult RRazUvodaEngineImp::startRoom(std::string token, std::string roomId,
                                      const RRoomConfiguration &config)
{
    rtraceLog(2, "RRazUvodaEngineImp::startRoom");
    if (token.empty())
        return RResult{false, 1, "Token is empty"};
    return enter(token, roomId, config, 5, false);
}

// The token is tested first, so a call with both strings empty returns code 1; code 2 means that
// only the room id is missing. The action is 6.
RResult RRazUvodaEngineImp::joinRoom(std::string token, std::string roomId,
                                     const RRoomConfiguration &config)
{
    rtraceLog(2, "RRazUvodaEngineImp::joinRoom");
    if (token.empty())
        return RResult{false, 1, "invalid parm"};
    if (roomId.empty())
        return RResult{false, 2, "invalid parm"};
    return enter(token, roomId, config, 6, config.isProScreen);
}

// Sends a room message with only the action filled in, 7 from leaveRoom and 8 from endRoom. It
// uses eActionRemove where enter uses eActionUpdate.
RResult RRazUvodaEngineImp::leave(int action)
{
    slothjson::RRoomParam_t param;
    param.roomAction = action;
    std::string json;
    slothjson::dump_to_string(param, json);
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    RResult result = hub->sendMessage(Zq::RRtc::RTopic::kRoom, json, Zq::RMessage::eActionRemove);
    if (!result.bSuccess)
        return result;
    // Forgets the stored layouts only once the request is accepted, so that the next room's first
    // comparison starts from nothing. After a refusal the room goes on and its layouts are still
    // needed.
    hub->clearCompareInfo();
    return RResult{true, 0, "waiting out room..."};
}

RResult RRazUvodaEngineImp::leaveRoom()
{
    rtraceLog(2, "RRazUvodaEngineImp::leaveRoom Start");
    RResult result = leave(7);
    rtraceLog(2, "RRazUvodaEngineImp::leaveRoom End");
    return result;
}

RResult RRazUvodaEngineImp::endRoom()
{
    rtraceLog(2, "RRazUvodaEngineImp::endRoom Start");
    RResult result = leave(8);
    rtraceLog(2, "RRazUvodaEngineImp::endRoom End");
    return result;
}

// Checks the frame, packs it if needed and hands it to the room with its computed length; the
// length given in format is not used.
RResult RRazUvodaEngineImp::putShareData(uint64_t userId, VimoroRtc::ZQMediaData data,
                                         const VimoroRtc::ZQMediaFormat &format)
{
    (void)userId;
    RRtcRoomComponent *room = roomComponent();
    // Frames of another kind, or frames arriving without a room component, are dropped with a
    // default result rather than an error.
    if (format.kind != VimoroRtc::kZQMediaScreen || !room)
        return RResult();
    if (format.width <= 0 || format.height <= 0 || !data.y)
        return RResult{false, -1, std::string()};
    // Captured screens come as 32-bit pixels (format 5), four bytes a pixel;
    // media-file frames as I420: the luma plane and two quarter-size chroma
    // planes, one and a half bytes a pixel. Either length is the whole frame:
    // a shorter one would cut the picture the peers see.
    const int64_t w = format.width;
    // At 1920x1080 this gives 8294400 bytes for format 5 and 3110400 for I420.
    const int64_t h = format.height;
    const int64_t length =
        format.format == 5 ? w * h * 4 : w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2);
    // The length field has 32 bits. A 32768x16384 frame in format 5 needs 2147483648 bytes, one
    // more than fits, and is refused before memory is allocated for packing.
    if (length > INT32_MAX)
        return RResult{false, -1, std::string()};
    // Holds the packed copy until this method returns, so it outlives the room's putShareData
    // call.
    std::vector<uint8_t> packed;
    uint8_t *frame = wholeFrame(data, format, packed);
    if (!frame)
        return RResult{false, -1, std::string()};
    VimoroRtc::ZQMediaFormat share = format;
    share.kind = VimoroRtc::kZQMediaScreen;
    share.length = static_cast<int32_t>(length);
    const int code = room->putShareData(frame, share.length, share);
    return RResult{code == 0, code, std::string()};
}

// This getter and the six below lend a pointer that the root still owns: null before a successful
// init, and invalid once the root is destroyed.
RRoomControlMgr *RRazUvodaEngineImp::getRoomControlMgr()
{
    return m_roomControl.get();
}

RRScreenShareMgr *RRazUvodaEngineImp::getScreenShareMgr()
{
    return m_screenShare.get();
}

RAudioDeviceMgr *RRazUvodaEngineImp::getAudioDeviceMgr()
{
    return m_audioDevice.get();
}

RVideoDeviceMgr *RRazUvodaEngineImp::getVideoDeviceMgr()
{
    return m_videoDevice.get();
}

RVideoStreamMgr *RRazUvodaEngineImp::getVideoStreamMgr()
{
    return m_videoStream.get();
}

RNetWorkMgr *RRazUvodaEngineImp::getNetWorkMgr()
{
    return m_netWork.get();
}

LurmontMgr *RRazUvodaEngineImp::getLayoutMgr()
{
    return m_layout.get();
}

// The value goes straight to the room component and is not kept here, so without a component it is
// lost. The interval setter below works the same way.
void RRazUvodaEngineImp::setWaitToRoomCount(int count)
{
    rtraceLog(2, "RRazUvodaEngineImp::setWaitToRoomCount");
    if (RRtcRoomComponent *room = roomComponent())
        room->setWaitToRoomCount(count);
}

void RRazUvodaEngineImp::setWaitToRoomPerTime(int interval)
{
    rtraceLog(2, "RRazUvodaEngineImp::setWaitToRoomPerTime");
    if (RRtcRoomComponent *room = roomComponent())
        room->setWaitToRoomPerTime(interval);
}

// Raises the cancel sign before sending the leave request. The outcome of the leave is ignored, so
// the caller gets a default result even if the leave was refused.
RResult RRazUvodaEngineImp::cancleWaitToRoom()
{
    rtraceLog(2, "RRazUvodaEngineImp::cancleWaitToRoom");
    if (RRtcRoomComponent *room = roomComponent()) {
        room->setCancelWaitSign(true);
        leaveRoom();
    }
    return RResult();
}

// Only 1 selects English; other numbers switch it off. LogInPushServer reads the setting to choose
// between "en" and "cn", so a change affects the next login's request.
void RRazUvodaEngineImp::switchLanguage(int language)
{
    rtraceLog(2, "RRazUvodaEngineImp::switchLanguage");
    RRtcPluginMgr::instance()->setLanguageEnglish(language == 1);
}

std::string RRazUvodaEngineImp::getErrorDes(int code)
{
    return RRtcPluginMgr::instance()->getErrorDes(code);
}

} // namespace rudvane

rudvane::RRazUvodaEngine *createCorvendEngine()
{
    if (!rudvane::g_root)
        rudvane::g_root = new rudvane::RRazUvodaEngineImp();
    return rudvane::g_root;
}

// Deleting null does nothing, so a call without a root, or a second call in a row, is harmless.
void destroyCorvendEngine()
{
    delete rudvane::g_root;
    rudvane::g_root = nullptr;
}
