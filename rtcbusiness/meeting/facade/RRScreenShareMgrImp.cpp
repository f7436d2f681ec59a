/*
 * Carries out sharing requests over one of two routes, chosen anew in each call by the engine
 * version. Version 2 mostly gets a numbered operation on the shared room topic; otherwise a
 * message is routed to a topic of its own for the action. State queries follow the same split,
 * asking the room topic or room component under version 2 and the cache otherwise. A remembered
 * configuration feeds the argument-less start, and its lock is held only while values are copied,
 * not while a request is sent.
 */
#include "rtcbusiness/meeting/facade/RRScreenShareMgrImp.h"

#include "messages/RAnnotation_t.h"
#include "messages/RMessageBoolString_t.h"
#include "messages/ROtherTermShare_t.h"
#include "messages/RShareOperate_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStartScreenShare_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RNonsupport.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace rudvane {

namespace {

using Zq::RRtc::RTopic::kRoomShare;

RRazUvodasEngineImp *hub()
{
    return RRazUvodasEngineImp::instance();
}

bool enginePath2()
{
    return hub()->engineVersion() == 2;
}

// Null while there is no master control. Callers then fall back: getters leave the caller's record
// as it was, the share state reads as none and the sharer's id as -1.
Zq::RRtc::RRazUvodaCache *cache()
{
    Zq::RRtc::RRtcMasterControl *ctrl = hub()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Writes with the update action; getShareState reads from the same topic with the get action, so
// the action alone tells a command from a query.
RResult shareOperate(slothjson::RShareOperate_t body)
{
    return hub()->sendMessage(kRoomShare, encoded(body), Zq::RMessage::eActionUpdate);
}

// Used for the operations that carry settings: 1 starts a share and 5 changes the settings of one.
slothjson::RShareOperate_t withConfig(int operate, const RScreenConfig &config)
{
    slothjson::RShareOperate_t body;
    body.shareoperate = operate;
    // These two are sent as fixed zeros; the avType and sharedAudio of the given configuration
    // travel only on the routed start.
    body.configure.avtype = 0;
    body.configure.sharedaudio = 0;
    body.configure.isPauseSendDualVideo = config.isPause;
    body.configure.isAllowMark = config.isAllowMark;
    body.configure.allow_share_actor = config.sharePower;
    body.configure.shareLimitTimes = config.shareLimitTimes;
    body.configure.isWaterMark = config.isWaterMark;
    body.configure.framerate = 5;
    body.configure.profiletype = 0;
    return body;
}

// For operations that need no settings: 2 stops, 3 pauses, 4 resumes, and 8 or 9 answers a request
// to share.
slothjson::RShareOperate_t operation(int operate)
{
    slothjson::RShareOperate_t body;
    body.shareoperate = operate;
    return body;
}

RResult routed(const char *topic, const std::string &json)
{
    return hub()->routeMessage(topic, json, Zq::RMessage::eActionUpdate);
}

} // namespace

void RRScreenShareMgrImp::setCallBack(RScreenShareCallBack *callBack)
{
    m_callBack.store(callBack);
}

RScreenShareCallBack *RRScreenShareMgrImp::getCallBack()
{
    return m_callBack.load();
}

RResult RRScreenShareMgrImp::startScreen(bool withVideo, const RScreenConfig &config)
{
    {
        // The inner block frees the lock before the request is sent. The configuration is
        // remembered before the outcome is known, so even a failed start leaves it for the next
        // argument-less one.
        Zq::RMutexLocker guard(m_configLock);
        m_config = config;
    }
    if (enginePath2()) {
        slothjson::RShareOperate_t body = withConfig(1, config);
        body.sharetype = 1;
        return shareOperate(body);
    }
    slothjson::RStartScreenShare_t body;
    body.mode = 0;
    // On this route the screen name is what carries withVideo.
    body.screenname = withVideo ? "video" : "";
    body.configure.avtype = config.avType;
    body.configure.sharedaudio = config.sharedAudio ? 1 : 0;
    return routed(RTopic::kActionConferenceApplyshare, encoded(body));
}

RResult RRScreenShareMgrImp::startScreen()
{
    rtraceLog(2, "RRScreenShareMgrImp::startScreen");
    // keptConfig returns a copy and has released the lock by then; holding it here would clash
    // with the called overload, which locks it again.
    return startScreen(false, keptConfig());
}

RResult RRScreenShareMgrImp::setScreenConfig(const RScreenConfig &config)
{
    rtraceLog(2, "RRScreenShareMgrImp::setScreenConfig");
    {
        Zq::RMutexLocker guard(m_configLock);
        m_config = config;
    }
    // Outside version 2 nothing is sent: the values wait in m_config until the argument-less
    // startScreen uses them.
    if (!enginePath2())
        return RResult();
    return shareOperate(withConfig(5, config));
}

// setScreenSharePower, setScreenShareLimitTimes, setScreenShareWaterMark:
// RRScreenShareMgrImpPermissions.cpp.

RResult RRScreenShareMgrImp::stopScreen()
{
    rtraceLog(2, "RRScreenShareMgrImp::stopScreen");
    if (enginePath2())
        return shareOperate(operation(2));
    // With no share running or paused, the routed path ends here without a request and leaves the
    // remembered sharer id alone.
    if (getShareState() == eShareNone)
        return RResult();
    // The id is cleared before the stop request goes out. A missing room skips only this step, and
    // the stop is still sent.
    if (Zq::RRtc::RRtcRoomComponent *room =
            Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string()))
        room->getRoomCache()->setPreFailoverSharerId(0);
    return routed(RTopic::kActionShareStop, std::string());
}

// Version 2 has separate operations, 3 here and 4 in unmuteScreen. On the other route both methods
// send the same toggle, so the caller has to know the current state: muting twice would resume the
// share.
RResult RRScreenShareMgrImp::muteScreen()
{
    rtraceLog(2, "RRScreenShareMgrImp::muteScreen");
    if (enginePath2())
        return shareOperate(operation(3));
    // One request pauses a running share and resumes a paused one.
    return routed(RTopic::kActionSharePause, std::string());
}

RResult RRScreenShareMgrImp::unmuteScreen()
{
    rtraceLog(2, "RRScreenShareMgrImp::unmuteScreen");
    if (enginePath2())
        return shareOperate(operation(4));
    // One request pauses a running share and resumes a paused one.
    return routed(RTopic::kActionSharePause, std::string());
}

RResult RRScreenShareMgrImp::subscribeScreen(uint64_t, RRtcRenderSink *)
{
    return RResult();
}

RResult RRScreenShareMgrImp::rspUserScreenApply(int userId, bool agree)
{
    rtraceLog(2, "RRScreenShareMgrImp::rspUserScreenApply");
    if (enginePath2()) {
        // Refusing user 42 sends operation 9 with userId 42. The routed reply below carries just
        // the yes or no, without the user.
        slothjson::RShareOperate_t body = operation(agree ? 8 : 9);
        body.userId = userId;
        return shareOperate(body);
    }
    slothjson::RMessageBoolString_t body;
    body.kvalue = agree;
    return routed(RTopic::kActionShareReplay, encoded(body));
}

// Without a cache the record keeps what the caller put in it, and the result doesn't tell the
// difference. The permission setters rely on this method to fill in the values they are not
// changing.
RResult RRScreenShareMgrImp::getScreenConfig(RScreenConfig &config)
{
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        const slothjson::RSharePerConfigure_t per = c->selectSharePermission();
        config.isPause = per.is_pause;
        config.isAllowMark = per.is_allow_mark;
        config.sharePower = per.allow_share_actor;
        config.shareLimitTimes = per.share_limit_times;
        config.isWaterMark = per.isWaterMark;
        // The audio and type values come from the conference status, a different record from the
        // share permissions above.
        const Zq::RRtcConfStatus status = c->selectConfStatus();
        config.avType = status.avType();
        config.sharedAudio = status.isSharedAudio();
    }
    return RResult();
}

RResult RRScreenShareMgrImp::unsubscribeScreen(uint64_t)
{
    return RResult();
}

RResult RRScreenShareMgrImp::sendAnnotation(const RAnnotationInfo &info)
{
    rtraceLog(2, "RRScreenShareMgrImp::sendAnnotation");
    slothjson::RAnnotation_t body;
    // The message names the drawer by terminal, so the user id is translated through the cache;
    // without one the field keeps its default.
    if (Zq::RRtc::RRazUvodaCache *c = cache())
        body.labelterid = static_cast<int>(c->termStatefromSuid(info.userId).terId());
    body.operatetype = info.operateType;
    body.lableid = info.markNum;
    body.labletype = info.labelType;
    body.lablesize = info.labelSize;
    body.lablecolor = info.labelColor;
    body.linetype = info.lineType;
    // Points are passed on unscaled, together with the resolution given for them.
    body.leftuppoints_x = info.leftUpX;
    body.leftuppoints_y = info.leftUpY;
    body.rightdownpoints_x = info.rightDownX;
    body.rightdownpoints_y = info.rightDownY;
    body.resolution_x = info.resolutionX;
    body.resolution_y = info.resolutionY;
    return routed(RTopic::kActionShareMark, encoded(body));
}

eShareState RRScreenShareMgrImp::getShareState()
{
    if (enginePath2()) {
        const slothjson::RMessageResponse_t reply = hub()->sendMessageRsp(
            kRoomShare, encoded(slothjson::RShareOperate_t()), Zq::RMessage::eActionGet);
        slothjson::RSingleValue_int_t value;
        // The code is tested before the data is parsed; a failed request or an unreadable answer
        // counts as no share.
        if (reply.result.code != Zq::RMessage::eNoError ||
            !slothjson::load_from_string(reply.data, value))
            return eShareNone;
        // The number 2 means paused here but running in the cached state below, where paused is 4.
        // The two mappings can't be merged.
        return value.value == 1 ? eShareRunning : value.value == 2 ? eSharePaused : eShareNone;
    }
    Zq::RRtc::RRazUvodaCache *c = cache();
    const int state = c ? c->selectProjectorState() : 0;
    return state == 2 ? eShareRunning : state == 4 ? eSharePaused : eShareNone;
}

int RRScreenShareMgrImp::getShareUserId()
{
    if (enginePath2()) {
        Zq::RRtc::RRtcRoomComponent *room =
            Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string());
        // -1 stands for no known sharer on both routes: here when there is no room, below when
        // there is no cache.
        return room ? room->getShareUserId() : -1;
    }
    Zq::RRtc::RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    // Two lookups: the terminal that holds the sharer role, then the user id belonging to that
    // terminal.
    return c->selectSuidByTerminalId(c->selectConfTermIdByType(Zq::eTerminalType_Sharer));
}

RResult RRScreenShareMgrImp::setIsAllowMark(bool allow)
{
    rtraceLog(2, "RRScreenShareMgrImp::setIsAllowMark");
    slothjson::RSingleValue_bool_t body;
    body.value = allow;
    const RResult result = routed(RTopic::kConferencesIdStatesMarkChanged, encoded(body));
    // Unlike setScreenConfig, the remembered value follows only after the request succeeded, so a
    // refused change leaves it as it was.
    if (result.bSuccess) {
        Zq::RMutexLocker guard(m_configLock);
        m_config.isAllowMark = allow;
    }
    return result;
}

RResult RRScreenShareMgrImp::stopScreenByChair()
{
    rtraceLog(2, "RRScreenShareMgrImp::stopScreenByChair");
    if (enginePath2())
        return RResult();
    return routed(RTopic::kActionConferencesSharepermissionsTermination, std::string());
}

RResult RRScreenShareMgrImp::getCasRecvScreenConfig(RCasRecvScreenConfig &config)
{
    if (Zq::RRtc::RRazUvodaCache *c = cache()) {
        const slothjson::ROtherTermShare_t share = c->selectROtherTermShareInfo();
        config.termId = share.termId;
        config.duoVideoName = share.duovideoname;
        config.avType = share.configure.avtype;
        // The field is a number, and only 1 counts as shared audio; the routed start writes the
        // flag as 1 or 0 in the same way.
        config.sharedAudio = share.configure.sharedaudio == 1;
        config.isPause = share.configure.isPauseSendDualVideo;
    }
    return RResult();
}

// Changes only the remembered copy and sends nothing, so a running share is not affected.
void RRScreenShareMgrImp::updateScreenConfig(RScreenConfig config)
{
    rtraceLog(2, "RRScreenShareMgrImp::updateScreenConfig");
    Zq::RMutexLocker guard(m_configLock);
    m_config = config;
}

// Replaces two fields and leaves the rest, such as the time limit and watermark, as last
// remembered.
void RRScreenShareMgrImp::updateScreenConfig(int avType, bool sharedAudio)
{
    rtraceLog(2, "RRScreenShareMgrImp::updateScreenConfig");
    Zq::RMutexLocker guard(m_configLock);
    m_config.avType = avType;
    m_config.sharedAudio = sharedAudio;
}

RScreenConfig RRScreenShareMgrImp::keptConfig() const
{
    // The copy is made while the lock is held; returning a reference would let callers read
    // m_config after its release.
    Zq::RMutexLocker guard(m_configLock);
    return m_config;
}

} // namespace rudvane
