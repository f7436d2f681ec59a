/*
 * Holds the single manager that wires configuration, the RTC engine, the conference components and
 * REST traffic together. InitPluginMgr must run first: it fills the public cache from the
 * configuration, learns the REST version, starts the engine, then builds the components, which
 * work on records inside m_data. Lookups return null until that has happened. Outgoing REST
 * requests are wrapped as messages and queued on a REST thread, while customProcess fans incoming
 * ones out to subscribers by topic. Separate locks cover the components, the observer and
 * subscriber registry, and the gateway list, so calls into the hub or subscribers run without the
 * registry lock.
 */
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"

#include "messages/RConfiguration_t.h"
#include "messages/RRazUvodaData_t.h"
#include "messages/RRestfulGatWayReq_t.h"
#include "messages/RRestfulGatWayRsp_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetVersionReq_t.h"
#include "messages/RSandripGetVersionRsp_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/shared/cache/RDomainAllowList.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRefulMsgSubscriber.h"
#include "rtcbusiness/shared/components/RRtcAudioCallback.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioSettings.h"
#include "rtcbusiness/shared/components/RRtcBusinessConfig.h"
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"
#include "rtcbusiness/shared/components/RRtcErrorTable.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

#include <mutex>

namespace Zq {
namespace RRtc {

namespace {

// Guards only the pointer below; the manager's own state has its own locks.
RMutex g_instanceLock;
RRtcPluginMgr *g_instance ZQ_GUARDED_BY(g_instanceLock) = nullptr;

const char kTraceName[] = "RRtcPluginMgr";

} // namespace

// Creates the manager on first use. After release() the next call builds a fresh, uninitialised
// one, so pointers kept from before must not be used again.
RRtcPluginMgr *RRtcPluginMgr::instance()
{
    RMutexLocker hold(g_instanceLock);
    if (!g_instance)
        g_instance = new RRtcPluginMgr;
    return g_instance;
}

void RRtcPluginMgr::release()
{
    // The pointer is detached under the lock and deleted after it is freed, so the destructor,
    // which takes m_initLock and runs component code, never holds g_instanceLock.
    RRtcPluginMgr *old = nullptr;
    {
        RMutexLocker hold(g_instanceLock);
        old = g_instance;
        g_instance = nullptr;
    }
    delete old;
}

RRtcPluginMgr::RRtcPluginMgr() = default;

RRtcPluginMgr::~RRtcPluginMgr()
{
    RMutexLocker hold(m_initLock);
    // The engine's hub may outlive this object: the device events stop first.
    if (m_audioCallback)
        m_audioCallback->disconnect();
    m_audioCallback.reset();
    // The components were built on addresses inside m_data. As a member, m_data is destroyed only
    // after this body ends, so the records are still there while the components go.
    for (RRtcComponent *c : m_components)
        delete c;
    m_components.clear();
}

void RRtcPluginMgr::setMasterControl(RRtcMasterControl *ctrl)
{
    // The pointer is only stored, never deleted here. InitPluginMgr reads it to reach the cache
    // and to pass it on, so it has to be set before that call for those steps to take effect.
    m_masterCtrl = ctrl;
}

RRtcMasterControl *RRtcPluginMgr::masterCtrl() const
{
    return m_masterCtrl;
}

void RRtcPluginMgr::setLanguageEnglish(bool english)
{
    m_languageEnglish = english;
}

bool RRtcPluginMgr::languageEnglish() const
{
    return m_languageEnglish;
}

std::string RRtcPluginMgr::getErrorDes(long long code) const
{
    // The atomic is read once into a local, so the null check and the use see the same pointer
    // even if setMasterControl runs in between.
    RRtcMasterControl *ctrl = masterCtrl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return std::string();
    return RRtcErrorTable::describe(c->selectErrorInfo(), code, languageEnglish());
}

bool RRtcPluginMgr::isInitialized() const
{
    return m_initialized;
}

// Runs in two parts. Everything up to the m_initialized exchange happens on each call with a
// decodable configuration, so a repeated call still refreshes the cache and the REST version
// before it answers "have initd". The engine start and the components after it happen once. A
// decode failure returns before the flag is touched, so a later call can still initialise.
slothjson::RMessageResponse_t RRtcPluginMgr::InitPluginMgr(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    request->header.traces.push_back(kTraceName);

    slothjson::RConfiguration_t config;
    if (!slothjson::load_from_string(request->data, config))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "RConfiguration_t decode fail", std::string());

    RRtcPublicCache *pub = nullptr;
    {
        RMutexLocker hold(m_initLock);
        // The data record comes first because the cache keeps a pointer to its publicCache part.
        // Both are made once, so that address and the pointer published to getPublicCache stay
        // valid for the manager's lifetime.
        if (!m_publicCacheOwner) {
            m_data.reset(new slothjson::RRazUvodaData_t);
            m_publicCacheOwner = std::make_unique<RRtcPublicCache>(&m_data->publicCache);
            // The raw atomic copy lets getPublicCache answer without m_initLock, which matters to
            // callers that may run while the components are being built under that lock.
            m_publicCache = m_publicCacheOwner.get();
        }
        pub = m_publicCacheOwner.get();
    }
    // Must precede ReqRefulVer, which takes the secret key and the permitted hosts from this
    // cache. The cache locks itself, so m_initLock is no longer needed here.
    pub->updateCache(&config);
    RRtcMasterControl *ctrl = masterCtrl();
    RRoomTmrDataProxy::instance()->setMasterControl(ctrl);
    if (RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr) {
        c->updateRestfulLoginDomain(config.domains);
        c->updateSuppotServer6(config.supportserver6);
    }
    // Blocks until the version exchange is over. It has to come before the engine starts, because
    // initEngine below depends on the API version that it stores.
    ReqRefulVer(config.isuseprodomain ? config.prodomains : config.domains);

    // The exchange lets exactly one caller through, even if two arrive together. From here
    // isInitialized() is true although the components are not yet listed, so a lookup in this
    // interval finds an empty list and returns null.
    if (m_initialized.exchange(true))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow, "have initd",
                                               std::string());
    // The engine starts without the components' lock: its device threads
    // report into the components' observers, which look the components up.
    int engineCode = 0;
    RRtcEnginePort *port = RRtcEnginePort::installed();
    // Without an installed port engineCode stays 0, and initialisation goes on and succeeds with
    // no engine.
    if (port) {
        port->setNewVerSign(true);
        // The first argument is false only for API version 3. An answer of "v3" stores 3 and gives
        // false; any other version string in a "200" answer stores 4 and gives true.
        engineCode = port->initEngine(pub->getApiVer() != 3, pub->getAppid());
    }

    RMutexLocker hold(m_initLock);

    // The one room entry must exist before the next two components are made, since they receive
    // the addresses of its roomInfo and termsInfo. Adding or removing entries later could move
    // those records away from under them.
    m_data->roomsInfo.emplace_back();
    slothjson::RRoomTermsInfo_t &room = m_data->roomsInfo.back();
    m_components.push_back(new RRtcRoomComponent(&room.roomInfo));
    m_components.push_back(new RRtcTermComponent(&room.termsInfo));
    m_components.push_back(new RRazUvodaComponent(&m_data->videosInfo));
    RRtcAudioComponent *audio = new RRtcAudioComponent(&m_data->audiosInfo);
    m_components.push_back(audio);
    // The audio component's device events, then its settings and choices.
    m_audioCallback = std::make_unique<RRtcAudioCallback>();
    // Takes m_registryLock while m_initLock is held. Code that holds m_registryLock must therefore
    // not go on to take m_initLock, or two threads could block each other.
    setSdkEngObserver(eComponetAudio, m_audioCallback.get());
    RRtcAudioSettings::instance()->load(ctrl);
    RVideoDeviceConfig::instance()->setMasterControl(ctrl);
    audio->init();

    // Every error code has its texts from here on.
    if (RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr)
        RRtcErrorTable::load(c);
    // Checked last on purpose of order: the components and the error texts are in place by now, so
    // lookups and getErrorDes work even when the engine refused to start. The flag stays set, so a
    // further call answers "have initd" and does not try the engine again.
    if (engineCode != 0) {
        // The facade must learn that the engine did not start: the meeting
        // program ends on an RTC failure.
        rtraceLog(4, "RRtcPluginMgr::InitPluginMgr: engine initialize failed:{0}", engineCode);
        return RMessageTool::make_msg_response(RMessageTool::make_reply_header(request->header),
                                               RMessage::eRtcEngine, "Zentrol initialize fail",
                                               std::to_string(engineCode));
    }
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

// Builds the reply in two stages. Under m_initLock it copies what can be read there and collects
// the component pointers; after releasing it, it asks the camera, room and terminal components for
// their own records. The result is a private copy, so masking the secrets does not touch the live
// cache.
slothjson::RMessageResponse_t RRtcPluginMgr::getRazUvodaData(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    request->header.traces.push_back(kTraceName);
    slothjson::RRazUvodaData_t copy;
    RRtcRoomComponent *room = nullptr;
    RRtcTermComponent *terms = nullptr;
    RRazUvodaComponent *video = nullptr;
    {
        RMutexLocker hold(m_initLock);
        if (!m_initialized || !m_data)
            return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                                   "uninitialized", std::string());
        // The room, terms and camera records change under their own locks
        // (the engine's thread writes them): they are read below through
        // their owners, never copied raw here.
        for (RRtcComponent *c : m_components)
            if (c->componetType() == eComponetAudio)
                copy.audiosInfo = static_cast<RRtcAudioComponent *>(c)->table();
        copy.netWorkInfo = m_data->netWorkInfo;
        // Only the number of rooms is taken over; the entries start out default-made, and the
        // first is filled below from the room and terminal components.
        copy.roomsInfo.resize(m_data->roomsInfo.size());
        if (m_publicCacheOwner)
            copy.publicCache = m_publicCacheOwner->snapshot();
        for (RRtcComponent *c : m_components) {
            if (c->componetType() == eComponetRoom)
                room = static_cast<RRtcRoomComponent *>(c);
            else if (c->componetType() == eComponetTerm)
                terms = static_cast<RRtcTermComponent *>(c);
            else if (c->componetType() == eComponetVideo)
                video = static_cast<RRazUvodaComponent *>(c);
        }
    }
    // From here m_initLock is free, so a component that takes its own lock or looks up another
    // component cannot block on it.
    if (video)
        copy.videosInfo = video->getCameraDevices(false);
    // The components own the one room of this library.
    if (!copy.roomsInfo.empty()) {
        if (room)
            copy.roomsInfo.front().roomInfo = room->getRoomCache()->snapshot();
        if (terms)
            copy.roomsInfo.front().termsInfo = terms->termsRecord();
    }
    // The bus reaches other processes and the debug mirror: the secret key
    // and the token never leave in clear.
    if (!copy.publicCache.secretkey.empty())
        copy.publicCache.secretkey = Zq::RSecretMask::placeholder();
    // An empty value stays empty, so a reader can still tell a token that was not set from one
    // that is hidden.
    if (!copy.publicCache.token.empty())
        copy.publicCache.token = Zq::RSecretMask::placeholder();
    std::string data;
    slothjson::dump_to_string(copy, data);
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError, "noerror", data);
}

RRtcPublicCache *RRtcPluginMgr::getPublicCache() const
{
    return m_publicCache.load();
}

int RRtcPluginMgr::setSdkEngObserver(int type, Zq::RRtcEngineObserver *observer)
{
    if (!observer)
        return -1;
    {
        RMutexLocker hold(m_registryLock);
        // The first observer of a type wins; there is no replacement. Types outside the five known
        // ones are refused before anything is stored, so 4, which lies between video (3) and
        // network (5), returns -1 and leaves the map unchanged.
        if (m_observers.count(type))
            return -1;
        if (type != eComponetRoom && type != eComponetTerm && type != eComponetVideo &&
            type != eComponetAudio && type != eComponetNetWork)
            return -1;
        m_observers[type] = observer;
    }
    // The registry lock is already released, so the hub may call back into getSdkEngObserver while
    // connecting. Without a port or hub the observer stays registered but unconnected, and the
    // result is 0.
    RRtcEnginePort *port = RRtcEnginePort::installed();
    Zq::RRtcEngieSignals *hub = port ? port->engineSignals() : nullptr;
    if (!hub)
        return 0;
    switch (type) {
    case eComponetRoom:
        return hub->connectRoom(observer);
    case eComponetTerm:
        return hub->connectTerm(observer);
    case eComponetVideo:
        return hub->connectVideo(observer);
    case eComponetAudio:
        return hub->connectAudio(observer);
    // Only the network type can arrive here, as the check above has refused everything else. A new
    // component type needs both an entry in that check and a case here.
    default:
        return hub->connectNetWork(observer);
    }
}

Zq::RRtcEngineObserver *RRtcPluginMgr::getSdkEngObserver(int type) const
{
    RMutexLocker hold(m_registryLock);
    auto it = m_observers.find(type);
    return it == m_observers.end() ? nullptr : it->second;
}

// Subscribers are not owned, so each must outlive its registration. A second one for the same type
// replaces the first in m_subscribers, but the topic sets only grow: the first keeps receiving its
// topics.
void RRtcPluginMgr::setRefulMsgSubscriber(int type, RRefulMsgSubscriber *subscriber)
{
    if (!subscriber)
        return;
    RMutexLocker hold(m_registryLock);
    m_subscribers[type] = subscriber;
    for (const std::string &topic : subscriber->topics())
        m_registry[topic].insert(subscriber);
}

RRefulMsgSubscriber *RRtcPluginMgr::getRefulMsgSubscriber(int type) const
{
    RMutexLocker hold(m_registryLock);
    auto it = m_subscribers.find(type);
    return it == m_subscribers.end() ? nullptr : it->second;
}

// Returns a copy of the set, so the caller can walk it without m_registryLock. An unknown topic
// gives an empty set.
std::set<RRefulMsgSubscriber *> RRtcPluginMgr::getSubscriber(const std::string &topic) const
{
    RMutexLocker hold(m_registryLock);
    auto it = m_registry.find(topic);
    return it == m_registry.end() ? std::set<RRefulMsgSubscriber *>() : it->second;
}

void RRtcPluginMgr::getDomainsInfo(std::string &domain, std::string &proDomain,
                                   std::string &proCompanyId, bool &proEnterRoom) const
{
    RRtcPublicCache *pub = getPublicCache();
    if (!pub)
        return;
    domain = pub->getDomain();
    proDomain = pub->getProDomain();
    proCompanyId = pub->getProCompanyId();
    // Whether the room was entered through the private deployment is the
    // room's to tell; without a room the caller's value stays.
    if (RRtcRoomComponent *room = getRoomComponet())
        proEnterRoom = room->getProEnterRoom();
}

// The result of addRefulRequst is not passed on, so a caller learns of a dropped request only from
// the log.
void RRtcPluginMgr::queueRequest(const char *topic, const std::string &data)
{
    using RMessage::RMessageTool;
    slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("app", topic, "razuvoda", "app", 0, 0), data);
    addRefulRequst(&msg);
}

int RRtcPluginMgr::addRefulRequst(slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRestfulThread *thread = ctrl ? ctrl->getRestfulThread() : nullptr;
    // The meeting program's master control has no application thread: its
    // meeting's own REST thread carries them.
    if (!thread && ctrl && ctrl->meetingRestful())
        thread = ctrl->meetingRestful()->thread();
    if (!msg || !thread) {
        rtraceLog(3, "RRtcPluginMgr::addRefulRequst: no REST thread, request dropped");
        return -1;
    }
    return thread->addRequst(*msg);
}

// Without a public cache nothing is queued, so this has an effect only after InitPluginMgr has
// made one.
void RRtcPluginMgr::RefulReqProcess()
{
    RRtcPublicCache *pub = getPublicCache();
    if (!pub)
        return;
    slothjson::RSandripGetSystemConfigReq_t req;
    req.appid = pub->getAppid();
    req.secretkey = pub->getSecretkey();
    req.token = std::string();
    req.type = "enableDeviceGroup";
    req.singleLogin = false;
    std::string data;
    slothjson::dump_to_string(req, data);
    queueRequest(RTopic::kRestfulsPasswordcheckconfig, data);
}

namespace {

slothjson::RRestfulGatWayReq_t gatewayRequest(RRtcPublicCache *pub, const std::string &confId)
{
    slothjson::RRestfulGatWayReq_t req;
    if (pub) {
        req.appId = pub->getAppid();
        req.token = pub->getToken();
        req.secretKey = pub->getSecretkey();
    }
    req.confId = confId;
    return req;
}

} // namespace

void RRtcPluginMgr::ReqEdgeList()
{
    {
        // The old list is emptied before the request is queued. The other way round, a quick reply
        // could be stored and then wiped. Until setGateWayList runs, gateWayList() returns an
        // empty list.
        RMutexLocker hold(m_gateWayLock);
        m_gateWays.clear();
    }
    std::string data;
    slothjson::dump_to_string(gatewayRequest(getPublicCache(), std::string()), data);
    queueRequest(RTopic::kRestfulsEdgelist, data);
}

void RRtcPluginMgr::ReqGatWayList(std::string confId)
{
    {
        RMutexLocker hold(m_gateWayLock);
        m_gateWays.clear();
    }
    std::string data;
    slothjson::dump_to_string(gatewayRequest(getPublicCache(), confId), data);
    queueRequest(RTopic::kRestfulsGatwaylist, data);
}

void RRtcPluginMgr::ReqRefulVer(const std::string &address)
{
    RRtcPublicCache *pub = getPublicCache();
    RRtcMasterControl *ctrl = masterCtrl();
    if (!pub || !ctrl)
        return;
    // The secret key goes only to a host of the application's own
    // configuration, over https.
    std::vector<RDomainAllowList::Host> allowed;
    // Both configured domains are candidates, whichever one is in use. An entry that is empty, not
    // https or not parsable adds no host, so with neither usable every address is refused.
    for (const std::string &d : {pub->getDomain(), pub->getProDomain()}) {
        RDomainAllowList::Host h;
        if (!d.empty() && d.compare(0, 8, "https://") == 0 && RDomainAllowList::parse(d, &h))
            allowed.push_back(h);
    }
    if (address.compare(0, 8, "https://") != 0 || !RDomainAllowList::isAllowed(address, allowed)) {
        rtraceLog(3, "RRtcPluginMgr::ReqRefulVer: refused, not a configured https address");
        return;
    }
    slothjson::RSandripGetVersionReq_t req;
    req.secretkey = pub->getSecretkey();
    // The REST layer bounds the exchange in time and size.
    RRazUvodaRestfulBusiness rest{RRtcBusinessConfig(ctrl)};
    const slothjson::RSandripGetVersionRsp_t rsp = rest.getRestfulVersion(req, address);
    // Any other result code leaves the stored API version as it was. With "200", "v3" gives 3 and
    // everything else, an empty version included, gives 4.
    if (rsp.result.code == "200")
        pub->setApiVer(rsp.version == "v3" ? 3 : 4);
    rtraceLog(2, "RRtcPluginMgr::ReqRefulVer: code:{0}, version:{1}", rsp.result.code, rsp.version);
}

// The flag is tested first, so calls before initialisation return without waiting for m_initLock.
// The typed getters cast the result statically, which relies on each component reporting the type
// that belongs to its class.
RRtcComponent *RRtcPluginMgr::findComponent(int type) const
{
    if (!m_initialized)
        return nullptr;
    RMutexLocker hold(m_initLock);
    for (RRtcComponent *c : m_components)
        if (c->componetType() == type)
            return c;
    return nullptr;
}

RRtcRoomComponent *RRtcPluginMgr::getRoomComponet(std::string id) const
{
    (void)id;
    return static_cast<RRtcRoomComponent *>(findComponent(eComponetRoom));
}

RRtcTermComponent *RRtcPluginMgr::getTermComponet(std::string id) const
{
    (void)id;
    return static_cast<RRtcTermComponent *>(findComponent(eComponetTerm));
}

RRazUvodaComponent *RRtcPluginMgr::getVideoComponet() const
{
    return static_cast<RRazUvodaComponent *>(findComponent(eComponetVideo));
}

RRtcAudioComponent *RRtcPluginMgr::getAudioComponet() const
{
    return static_cast<RRtcAudioComponent *>(findComponent(eComponetAudio));
}

bool RRtcPluginMgr::getIsChariAndCo() const
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    // The cache is asked first, so a chair needs no component lookup. Without a cache the answer
    // rests on the terminal component, and with neither it is false.
    if (c && c->isMaster())
        return true;
    RRtcTermComponent *term = getTermComponet();
    return term && term->getOwnIsCoHost();
}

void RRtcPluginMgr::setGateWayList(const slothjson::RRestfulGatWayRsp_t &reply)
{
    // The new list is built before the lock is taken and only swapped under it. As fresh is
    // declared before hold, it is destroyed after the unlock, so freeing the old entries does not
    // delay readers either.
    std::list<rudvane::RGateWayInfo> fresh;
    for (const auto &item : reply.roomsInfo)
        fresh.push_back(rudvane::RGateWayInfo{item.GatWayId, item.GatWayName});
    RMutexLocker hold(m_gateWayLock);
    m_gateWays.swap(fresh);
}

std::list<rudvane::RGateWayInfo> RRtcPluginMgr::gateWayList() const
{
    RMutexLocker hold(m_gateWayLock);
    return m_gateWays;
}

void RRtcPluginMgr::customProcess(slothjson::RMessage_t *msg)
{
    if (!msg)
        return;
    // Walks the copy from getSubscriber, so handlers run without the registry lock and may
    // register or look up subscribers themselves. The set is ordered by pointer value, so handlers
    // must not depend on who is called first.
    for (RRefulMsgSubscriber *s : getSubscriber(msg->header.endpoint))
        s->handleMessage(*msg);
}

void RRtcPluginMgr::sendUpdData(const slothjson::RMessageHeader_t &header, const std::string &data,
                                const std::string &kind, unsigned code, const std::string &des)
{
    (void)header;
    (void)data;
    (void)kind;
    (void)code;
    (void)des;
}

} // namespace RRtc
} // namespace Zq
