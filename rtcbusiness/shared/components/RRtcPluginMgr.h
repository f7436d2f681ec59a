#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcrecords/RGateWayInfo.h"
#include "rtcshared_export.h"

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace slothjson {
struct RRazUvodaData_t;
struct RRestfulGatWayRsp_t;
} // namespace slothjson

namespace Zq {
class RRtcEngineObserver;
namespace RRtc {

class RRazUvodaComponent;
class RRefulMsgSubscriber;
class RRtcPublicCache;
class RRtcAudioCallback;
class RRtcAudioComponent;
class RRtcComponent;
class RRtcMasterControl;
class RRtcRoomComponent;
class RRtcTermComponent;

// The process-wide registry of the components that carry conference work,
// the public cache, the master control, the language flag and the gateway
// list. Its first initialisation asks the service for its REST version,
// creates the engine (through the engine port of the library, where there
// is one) and the four components; the components' engine observers and
// REST subscribers are registered with it by whoever makes them, and it
// connects each observer to the engine hub's group of its component.
class RTCSHARED_EXPORT RRtcPluginMgr
{
public:
    static RRtcPluginMgr *instance();
    // Destroys the singleton and its components; nothing in the system calls it.
    static void release();

    RRtcPluginMgr(const RRtcPluginMgr &) = delete;
    RRtcPluginMgr &operator=(const RRtcPluginMgr &) = delete;

    void setMasterControl(RRtcMasterControl *ctrl);
    RRtcMasterControl *masterCtrl() const;

    // True: error descriptions in English.
    void setLanguageEnglish(bool english);
    bool languageEnglish() const;
    // The text of an error code from the cache's error table, in English
    // when the language flag is set; empty without a master control or cache,
    // or for a code the table does not hold.
    std::string getErrorDes(long long code) const;

    // Data: the JSON text of an RConfiguration_t. 104 without request, 102
    // "RConfiguration_t decode fail", 102 "have initd" when called again,
    // 106 "Zentrol initialize fail" (data: the engine's code) when the engine
    // refused to start, else 100.
    slothjson::RMessageResponse_t InitPluginMgr(slothjson::RMessage_t *request);
    // 100 with the JSON text of the component data once initialised, else
    // 102 "uninitialized"; both with the request's header. Secrets (the
    // secret key, the token) are masked in the reply.
    slothjson::RMessageResponse_t getRazUvodaData(slothjson::RMessage_t *request);
    bool isInitialized() const;

    // The registered component of that kind, or null before initialisation.
    // The id is not used.
    RRtcRoomComponent *getRoomComponet(std::string id = std::string()) const;
    RRtcTermComponent *getTermComponet(std::string id = std::string()) const;
    RRazUvodaComponent *getVideoComponet() const;
    RRtcAudioComponent *getAudioComponet() const;

    // The local terminal is chair (the conference state cache says so) or
    // co-host (the terminal component says so).
    bool getIsChariAndCo() const;

    // Null before the first initialisation.
    RRtcPublicCache *getPublicCache() const;
    // Registers a component's engine observer (not owned) under its
    // component type and connects it to the engine hub's group of that type
    // (0 room, 1 terminal, 2 audio, 3 video, 5 network). -1 for another type
    // or a second observer of the type.
    int setSdkEngObserver(int type, Zq::RRtcEngineObserver *observer);
    Zq::RRtcEngineObserver *getSdkEngObserver(int type) const;
    // Registers a component's REST subscriber (not owned) under its type and
    // for each of its topics.
    void setRefulMsgSubscriber(int type, RRefulMsgSubscriber *subscriber);
    RRefulMsgSubscriber *getRefulMsgSubscriber(int type) const;
    // The domain, private domain and private company id of the public cache
    // (unchanged without one).
    void getDomainsInfo(std::string &domain, std::string &proDomain, std::string &proCompanyId,
                        bool &proEnterRoom) const;

    // REST requests, queued on the master control's REST thread, or its
    // meeting's REST thread when it has none (dropped without either): the
    // device-group switch, the edge list, the gateway list of a conference.
    void RefulReqProcess();
    void ReqEdgeList();
    void ReqGatWayList(std::string confId);
    // Asks the platform at the address which REST version it speaks and
    // sets the public cache's API version from a "200" answer (3 for "v3",
    // else 4). The secret key goes only over https to a host the
    // application configured; any other address is refused at once.
    void ReqRefulVer(const std::string &address);
    int addRefulRequst(slothjson::RMessage_t *msg);

    // Replaces the gateway list with the entries of a REST reply, in order.
    void setGateWayList(const slothjson::RRestfulGatWayRsp_t &reply);
    std::list<rudvane::RGateWayInfo> gateWayList() const;

    // Hands a queued REST message of schema 1 or more to the subscribers of
    // its endpoint.
    void customProcess(slothjson::RMessage_t *msg);

    // Trace hook around requests ("req"), replies ("sync-rsp") and
    // announcements ("asyn rsp"); it does nothing.
    void sendUpdData(const slothjson::RMessageHeader_t &header, const std::string &data,
                     const std::string &kind, unsigned code, const std::string &des);

private:
    RRtcPluginMgr();
    ~RRtcPluginMgr();

    RRtcComponent *findComponent(int type) const;
    std::set<RRefulMsgSubscriber *> getSubscriber(const std::string &topic) const;
    void queueRequest(const char *topic, const std::string &data);

    std::atomic<bool> m_languageEnglish{false};
    std::atomic<RRtcMasterControl *> m_masterCtrl{nullptr};

    mutable RMutex m_gateWayLock;
    std::list<rudvane::RGateWayInfo> m_gateWays ZQ_GUARDED_BY(m_gateWayLock);

    // Written only by the first InitPluginMgr on the facade's thread, read
    // from every thread afterwards; the flag publishes them.
    std::atomic<bool> m_initialized{false};
    mutable RMutex m_initLock;
    std::list<RRtcComponent *> m_components ZQ_GUARDED_BY(m_initLock);
    // The audio component's engine observer, made with the components.
    std::unique_ptr<RRtcAudioCallback> m_audioCallback ZQ_GUARDED_BY(m_initLock);
    std::unique_ptr<slothjson::RRazUvodaData_t> m_data ZQ_GUARDED_BY(m_initLock);
    // Made by the first InitPluginMgr; the cache guards the record itself.
    std::atomic<RRtcPublicCache *> m_publicCache{nullptr};
    std::unique_ptr<RRtcPublicCache> m_publicCacheOwner ZQ_GUARDED_BY(m_initLock);

    mutable RMutex m_registryLock;
    std::map<int, Zq::RRtcEngineObserver *> m_observers ZQ_GUARDED_BY(m_registryLock);
    std::map<int, RRefulMsgSubscriber *> m_subscribers ZQ_GUARDED_BY(m_registryLock);
    std::map<std::string, std::set<RRefulMsgSubscriber *>> m_registry ZQ_GUARDED_BY(m_registryLock);
};

} // namespace RRtc
} // namespace Zq
