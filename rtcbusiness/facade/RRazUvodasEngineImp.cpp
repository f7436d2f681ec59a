#include "rtcbusiness/facade/RRazUvodasEngineImp.h"

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/engine/RRtcControl.h"
#include "rtcbusiness/facade/RRScreenShareMgr.h"
#include "rtcbusiness/facade/RRazUvodaEngineImp.h"
#include "rtcbusiness/facade/RScreenShareCallBack.h"
#include "rtcbusiness/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

namespace rudvane {

using Zq::RMessage::RMessageTool;

namespace {
// Created and destroyed by the facade's own thread (the root's create and
// destroy); read from the push and engine threads only while it exists.
std::atomic<RRazUvodasEngineImp *> g_hub{nullptr};
} // namespace

RRazUvodasEngineImp *RRazUvodasEngineImp::instance()
{
    RRazUvodasEngineImp *hub = g_hub.load();
    if (!hub) {
        hub = new RRazUvodasEngineImp();
        g_hub.store(hub);
    }
    return hub;
}

void RRazUvodasEngineImp::destroyInstance()
{
    delete g_hub.exchange(nullptr);
}

bool RRazUvodasEngineImp::exists()
{
    return g_hub.load() != nullptr;
}

RRazUvodasEngineImp::RRazUvodasEngineImp()
    : m_control(new Zq::RRtc::RRtcControl())
{
    if (Zq::RRtc::RRtcMasterControl *ctrl = m_control->masterCtrl())
        ctrl->setDaveVOCallback(this);
}

RRazUvodasEngineImp::~RRazUvodasEngineImp()
{
    if (Zq::RRtc::RRtcMasterControl *ctrl = m_control->masterCtrl())
        ctrl->setDaveVOCallback(nullptr);
    delete m_control;
}

void RRazUvodasEngineImp::setVideoEngine(RRazUvodaEngineImp *root)
{
    m_root.store(root);
}

void RRazUvodasEngineImp::setVideoStreamCallBack(RVideoStreamCallBack *callBack)
{
    m_videoStream.store(callBack);
}

Zq::RRtc::RRtcMasterControl *RRazUvodasEngineImp::masterCtrl()
{
    return m_control ? m_control->masterCtrl() : nullptr;
}

slothjson::RMessageResponse_t RRazUvodasEngineImp::request(const char *sign, const char *from,
                                                           const std::string &topic,
                                                           const std::string &json, int schema,
                                                           int action)
{
    const slothjson::RMessageHeader_t header =
        RMessageTool::make_msg_header(sign, topic.c_str(), "razuvoda", from, schema, action);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(header, json);
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return RMessageTool::nonsupport_result(msg);
    return ctrl->handleRMessage(msg);
}

void RRazUvodasEngineImp::toResult(const slothjson::RMessageResponse_t &reply, RResult &result)
{
    if (reply.result.code == Zq::RMessage::eNoError)
        return;
    result.bSuccess = false;
    result.iErrorCode = static_cast<int>(reply.result.code);
    result.strErrorReason = reply.result.des;
}

RResult RRazUvodasEngineImp::sendMessage(const std::string &topic, const std::string &json,
                                         int action)
{
    RResult result;
    toResult(sendMessageRsp(topic, json, action), result);
    return result;
}

slothjson::RMessageResponse_t
RRazUvodasEngineImp::sendMessageRsp(const std::string &topic, const std::string &json, int action)
{
    return request("davevo", "davevo", topic, json, Zq::RMessage::eSchemaV2, action);
}

RResult RRazUvodasEngineImp::routeMessage(const std::string &topic, const std::string &json,
                                          int action)
{
    RResult result;
    toResult(routeMessageRsp(topic, json, action), result);
    return result;
}

slothjson::RMessageResponse_t
RRazUvodasEngineImp::routeMessageRsp(const std::string &topic, const std::string &json, int action)
{
    return request("davevo", "davevo", topic, json, Zq::RMessage::eSchemaV1, action);
}

RResult RRazUvodasEngineImp::routeClientMessage(const std::string &topic, const std::string &json,
                                                int action)
{
    RResult result;
    toResult(request("conference", "client", topic, json, Zq::RMessage::eSchemaV1, action), result);
    return result;
}

int RRazUvodasEngineImp::engineVersion()
{
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    return cache ? cache->getZQengineVersion() : 0;
}

void RRazUvodasEngineImp::clearCompareInfo() {}

int RRazUvodasEngineImp::userIdOfTerm(int termId)
{
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (termId <= 0 || !cache)
        return -1;
    return static_cast<int>(cache->termState(static_cast<uint32_t>(termId)).suid());
}

int RRazUvodasEngineImp::termIdOfUser(int userId)
{
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (userId <= 0 || !cache)
        return -1;
    return static_cast<int>(cache->termStatefromSuid(userId).terId());
}

int RRazUvodasEngineImp::onVideoDataRecieved(int id, int source, VimoroRtc::ZQMediaData data,
                                             VimoroRtc::ZQMediaFormat &format)
{
    RVideoStreamCallBack *callBack = m_videoStream.load();
    if (!callBack)
        return 1;
    RMediaData frame;
    frame.y = data.y;
    frame.yValue = data.yValue;
    frame.u = data.u;
    frame.uValue = data.uValue;
    frame.v = data.v;
    frame.vValue = data.vValue;
    RMediaFormat info;
    info.mediaType = format.kind;
    info.pixelFormat = format.format;
    info.width = format.width;
    info.height = format.height;
    info.length = format.length;
    info.rotation = format.rotation;
    info.timestamp = format.timestamp;
    callBack->onUserVideoStream(static_cast<uint64_t>(static_cast<int64_t>(id)), source, frame,
                                info);
    return 1;
}

void RRazUvodasEngineImp::onNeedAudioData(char *buffer, int size)
{
    RRazUvodaEngineImp *root = m_root.load();
    RRScreenShareMgr *share = root ? root->getScreenShareMgr() : nullptr;
    RScreenShareCallBack *callBack = share ? share->getCallBack() : nullptr;
    if (callBack)
        callBack->onNeedAudioData(buffer, size);
}

} // namespace rudvane
