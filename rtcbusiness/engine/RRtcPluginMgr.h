#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/facade/RGateWayInfo.h"
#include "rtcshared_export.h"

#include <atomic>
#include <list>
#include <memory>
#include <string>

namespace slothjson {
struct RRazUvodaData_t;
struct RRestfulGatWayRsp_t;
} // namespace slothjson

namespace Zq {
namespace RRtc {

class RRazUvodaComponent;
class RRtcAudioComponent;
class RRtcComponent;
class RRtcMasterControl;
class RRtcRoomComponent;
class RRtcTermComponent;

// The process-wide registry of the components that carry conference work,
// the master control, the language flag and the gateway list. This form
// registers the four components on the first initialisation; the public
// cache, the engine, the engine observers, the REST subscribers and the
// error table are added with the full plug-in manager.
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
    // "RConfiguration_t decode fail", 102 "have initd" when called again, else 100.
    slothjson::RMessageResponse_t InitPluginMgr(slothjson::RMessage_t *request);
    // 100 with the JSON text of the component data once initialised, else
    // 102 "uninitialized"; both with the request's header.
    slothjson::RMessageResponse_t getRazUvodaData(slothjson::RMessage_t *request);
    bool isInitialized() const;

    // The registered component of that kind, or null before initialisation.
    // The id is not used.
    RRtcRoomComponent *getRoomComponet(std::string id = std::string()) const;
    RRtcTermComponent *getTermComponet(std::string id = std::string()) const;
    RRazUvodaComponent *getVideoComponet() const;
    RRtcAudioComponent *getAudioComponet() const;

    // The local terminal is chair or co-host. The chair half needs the
    // conference state cache, which this form does not reach yet.
    bool getIsChariAndCo() const;

    // Replaces the gateway list with the entries of a REST reply, in order.
    void setGateWayList(const slothjson::RRestfulGatWayRsp_t &reply);
    std::list<rudvane::RGateWayInfo> gateWayList() const;

    // Hands a queued REST message of schema 1 or more to the subscribers of
    // its endpoint; none are registered in this form.
    void customProcess(slothjson::RMessage_t *msg);

    // Trace hook around requests ("req"), replies ("sync-rsp") and
    // announcements ("asyn rsp"); it does nothing.
    void sendUpdData(const slothjson::RMessageHeader_t &header, const std::string &data,
                     const std::string &kind, unsigned code, const std::string &des);

private:
    RRtcPluginMgr();
    ~RRtcPluginMgr();

    RRtcComponent *findComponent(int type) const;

    std::atomic<bool> m_languageEnglish{false};
    std::atomic<RRtcMasterControl *> m_masterCtrl{nullptr};

    mutable RMutex m_gateWayLock;
    std::list<rudvane::RGateWayInfo> m_gateWays ZQ_GUARDED_BY(m_gateWayLock);

    // Written only by the first InitPluginMgr on the facade's thread, read
    // from every thread afterwards; the flag publishes them.
    std::atomic<bool> m_initialized{false};
    mutable RMutex m_initLock;
    std::list<RRtcComponent *> m_components ZQ_GUARDED_BY(m_initLock);
    std::unique_ptr<slothjson::RRazUvodaData_t> m_data ZQ_GUARDED_BY(m_initLock);
};

} // namespace RRtc
} // namespace Zq
