/*
 * Links the facade with the master control in both directions. Outgoing requests are wrapped in a
 * header and message by one private method and answered with the master control's reply, which
 * some callers get as a plain result. Incoming video frames and audio requests are passed to
 * callbacks held in atomic pointers, which the root clears before it goes. Between the two it
 * translates user and terminal ids through the cache, and reports how the screen layout of a mode
 * changed since the last query.
 */
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngineImp.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace rudvane {

using Zq::RMessage::RMessageTool;

namespace {
// Created and destroyed by the facade's own thread (the root's create and
// destroy); read from the push and engine threads only while it exists.
std::atomic<RRazUvodasEngineImp *> g_facade{nullptr};
} // namespace

// Creates the hub on first use. Load and store are separate steps, so this depends on creation
// staying on the one thread named above.
RRazUvodasEngineImp *RRazUvodasEngineImp::instance()
{
    RRazUvodasEngineImp *facade = g_facade.load();
    if (!facade) {
        facade = new RRazUvodasEngineImp();
        g_facade.store(facade);
    }
    return facade;
}

// The pointer is cleared before the object is deleted, so exists already answers false while the
// destructor runs. Without a hub this does nothing.
void RRazUvodasEngineImp::destroyInstance()
{
    delete g_facade.exchange(nullptr);
}

bool RRazUvodasEngineImp::exists()
{
    return g_facade.load() != nullptr;
}

// Registers itself with the master control, which from then on can deliver video frames and audio
// requests to it.
RRazUvodasEngineImp::RRazUvodasEngineImp()
    : m_control(new Zq::RRtc::RRtcControl())
{
    if (Zq::RRtc::RRtcMasterControl *ctrl = m_control->masterCtrl())
        ctrl->setDaveVOCallback(this);
}

// Unregisters before deleting the control, so that the master control does not keep a pointer to a
// hub that is going away.
RRazUvodasEngineImp::~RRazUvodasEngineImp()
{
    if (Zq::RRtc::RRtcMasterControl *ctrl = m_control->masterCtrl())
        ctrl->setDaveVOCallback(nullptr);
    delete m_control;
}

// The root is only borrowed. Its destructor sets null here before freeing the managers that
// onNeedAudioData reaches through it.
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

// The send and route methods all end here; they differ in the sign, the sender and the schema. The
// reply is the return value of handleRMessage, so the caller waits for that call.
slothjson::RMessageResponse_t RRazUvodasEngineImp::request(const char *sign, const char *from,
                                                           const std::string &topic,
                                                           const std::string &json, int schema,
                                                           int action)
{
    const slothjson::RMessageHeader_t header =
        RMessageTool::make_msg_header(sign, topic.c_str(), "razuvoda", from, schema, action);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(header, json);
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    // Without a master control the caller still gets a regular reply, one saying that the message
    // is not supported, and needs no null check.
    if (!ctrl)
        return RMessageTool::nonsupport_result(msg);
    return ctrl->handleRMessage(msg);
}

// Writes only on an error. On success the result keeps what it held, so callers pass in a freshly
// made one.
void RRazUvodasEngineImp::toResult(const slothjson::RMessageResponse_t &reply, RResult &result)
{
    if (reply.result.code == Zq::RMessage::eNoError)
        return;
    result.bSuccess = false;
    result.iErrorCode = static_cast<int>(reply.result.code);
    result.strErrorReason = reply.result.des;
}

// Uses schema V2, while routeMessage uses V1; apart from that the two work alike. The Rsp variants
// return the whole reply instead of the reduced result.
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

// Also uses schema V1, but signs as "conference" and names "client" as the sender, where the
// methods above use "davevo" for both.
RResult RRazUvodasEngineImp::routeClientMessage(const std::string &topic, const std::string &json,
                                                int action)
{
    RResult result;
    toResult(request("conference", "client", topic, json, Zq::RMessage::eSchemaV1, action), result);
    return result;
}

// Returns 0 when there is no cache. The watermark query stops only at version 2, so it still goes
// ahead in that case.
int RRazUvodasEngineImp::engineVersion()
{
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    return cache ? cache->getZQengineVersion() : 0;
}

// Compares the mode's current layout with the one stored by the last call and stores the new one,
// so calling it changes the next answer. Types are 0 unchanged, 1 added, 2 other source, 3
// removed. If rectangles 1 and 2 were stored and now 2, unchanged, and 3 exist, the list is 1 with
// type 3, 2 with type 0 and 3 with type 1.
std::list<RCompareInfo> RRazUvodasEngineImp::getCompareInfo(int confMode)
{
    std::list<RCompareInfo> items;
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return items;
    using Map = std::map<int, Zq::RRtc::RTermSrcId>;
    const Map current = cache->selectRectId2TerIdMapByMode(static_cast<Zq::eRtcMode>(confMode));
    // The cache's user id for the terminal wins; the id stored with the source is used only when
    // the lookup gives less than 1, as it does for terminal id 0.
    auto suidOf = [this](const Zq::RRtc::RTermSrcId &source) {
        const int suid = userIdOfTerm(static_cast<int>(source.terId()));
        return suid < 1 ? source.suid() : suid;
    };
    auto item = [&](int rectId, const Zq::RRtc::RTermSrcId &source, int type) {
        RCompareInfo info;
        info.rectId = rectId;
        info.suid = suidOf(source);
        info.videoId = source.srcId();
        info.nickName = source.name();
        info.compareType = type;
        return info;
    };
    // Held from the lookup to the final store, so that two callers cannot compare against the same
    // old layout.
    Zq::RMutexLocker guard(m_compareLock);
    rtraceLog(2, "RRazUvodasEngineImp::getCompareInfo: RectId2TerIdMap:{0},m_mapModeBeans:{1}",
              current.size(), m_mapModeBeans.size());
    const auto stored = m_mapModeBeans.find(confMode);
    // The first query for a mode, or the first after clearCompareInfo, has nothing to compare
    // with, so it reports rectangles as added. Those without a valid user id are left out of the
    // list, but the layout is stored whole.
    if (stored == m_mapModeBeans.end()) {
        for (const auto &[rectId, source] : current) {
            RCompareInfo added = item(rectId, source, 1);
            if (added.suid > 0)
                items.push_back(added);
        }
        m_mapModeBeans[confMode] = current;
        return items;
    }
    const Map &old = stored->second;
    // Keyed by rectangle id, so removed and current rectangles come out together in ascending
    // order.
    std::map<int, RCompareInfo> byRect;
    for (const auto &[rectId, source] : old)
        if (current.find(rectId) == current.end())
            byRect[rectId] = item(rectId, source, 3);
    for (const auto &[rectId, source] : current) {
        const auto before = old.find(rectId);
        // Only the terminal and source ids are compared. Terminal 7 moving from source 1 to source
        // 2 gives type 2; a changed name alone gives 0, though the item carries the new name.
        const int type =
            before == old.end() ? 1
            : (before->second.terId() == source.terId() && before->second.srcId() == source.srcId())
                ? 0
                : 2;
        byRect[rectId] = item(rectId, source, type);
    }
    for (const auto &[rectId, info] : byRect) {
        // Entries without a valid user id are not reported; a removed one leaves a trace line, as
        // it will not show up in the next comparison.
        if (info.suid < 1) {
            if (info.compareType == 3)
                rtraceLog(
                    2, "RRazUvodasEngineImp::getCompareInfo: iSuid:{0},termid:{1},compartType:{2}",
                    info.suid, old.at(rectId).terId(), info.compareType);
            continue;
        }
        items.push_back(info);
    }
    // The reference old points at this same entry, so it may be overwritten only after the loop
    // above has finished reading it.
    m_mapModeBeans[confMode] = current;
    return items;
}

// Drops the layouts of every mode at once; the facade calls it after an accepted leave or end.
void RRazUvodasEngineImp::clearCompareInfo()
{
    Zq::RMutexLocker guard(m_compareLock);
    m_mapModeBeans.clear();
}

// Returns -1 for an id that is not positive or when there is no cache, so callers have to test for
// values below 1 before using the result.
int RRazUvodasEngineImp::userIdOfTerm(int termId)
{
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (termId <= 0 || !cache)
        return -1;
    return static_cast<int>(cache->termState(static_cast<uint32_t>(termId)).suid());
}

// The reverse lookup, with the same -1 answer when it cannot be made.
int RRazUvodasEngineImp::termIdOfUser(int userId)
{
    Zq::RRtc::RRtcMasterControl *ctrl = masterCtrl();
    Zq::RRtc::RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (userId <= 0 || !cache)
        return -1;
    return static_cast<int>(cache->termStatefromSuid(userId).terId());
}

// Repacks the engine's frame into the facade's own types. The plane pointers are passed on as they
// are, without copying pixels. The return value is 1 whether or not a callback is set.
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
    // The id is widened with its sign: -5 becomes 18446744073709551611, which turns back into -5
    // when cast to a signed 64-bit value.
    callBack->onUserVideoStream(static_cast<uint64_t>(static_cast<int64_t>(id)), source, frame,
                                info);
    return 1;
}

// Follows the chain from root to screen-share manager to callback, where each link may be null,
// for instance before init has created the managers. The buffer is then left as it came.
void RRazUvodasEngineImp::onNeedAudioData(char *buffer, int size)
{
    RRazUvodaEngineImp *root = m_root.load();
    RRScreenShareMgr *share = root ? root->getScreenShareMgr() : nullptr;
    RScreenShareCallBack *callBack = share ? share->getCallBack() : nullptr;
    if (callBack)
        callBack->onNeedAudioData(buffer, size);
}

} // namespace rudvane
