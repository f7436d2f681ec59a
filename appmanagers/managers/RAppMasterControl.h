#pragma once

#include "brokers/RBrokerSetting.h"
#include "donquil_export.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/database/RRtcDataBaseCacheSeam.h"
#include "rtcbusiness/shared/database/RRtcDataBaseSettingSeam.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <memory>
#include <string>
#include <vector>

namespace Zq::RRtc {
class RRtcLivesMgrBusiness;
class RRazUvodaCache;
class RRazUvodaRestfulBusiness;
class RRestfulThread;
class RRtcAppConfig;
class RRtcConferenceListMgrBusiness;
class RRtcConfigMgrBusiness;
class RMessageBus;
class RMessageSubscriberInterface;
class RMessageInterceptorInterface;
class RMessageProcessorInterface;
} // namespace Zq::RRtc

namespace Zq::RMessage {
class RMessageRouter;
}

namespace Zq::RAppBusiness {

class RAppRestfulCalls;
class RRtcDataBaseMgrBusiness;
class RRtcLoginMgrBusiness;
class RRtcPushMsgBusiness;
class RRtcRecordsMgrBusiness;
class RRtcWebSocketForCloud;
class RRtcRosterLoadState;
class RRtcRostersMgrBusiness;

// The application business's form of the master control. It creates the
// sub-businesses (configuration, REST business, database, login manager,
// conference list), the three REST request threads (general, long-running,
// address book) and the router of the library's five rules, and it routes
// every bus request of the main program to one of them. It has no push
// thread: a push goes to the facade on the thread that makes it.
//
// The broker setting (database, websocket and timer factories) is the main
// program's, handed in with setSetting; the library constructs none of the
// program's classes.
//
// Threads: requests on the caller's thread, REST answers on the request
// threads. The parts are created in the constructor and only read until the
// destructor; the broker setting is under m_settingLock.
class DONQUIL_EXPORT RAppMasterControl : public RRtc::RRtcMasterControl,
                                         public RRtc::RRestfulResultConsumer,
                                         public RRtc::RRestfulListLoader,
                                         public RRtc::RRestfulManagerCalls,
                                         public RRtcDataBaseSettingSeam
{
public:
    // `cache`: the control core's, not owned; it outlives this object.
    explicit RAppMasterControl(RRtc::RRazUvodaCache *cache);
    ~RAppMasterControl() override;
    RAppMasterControl(const RAppMasterControl &) = delete;
    RAppMasterControl &operator=(const RAppMasterControl &) = delete;

    slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg) override;

    // Forwarded to the message bus (requests of schema 1 or more).
    void addSubscriber(RRtc::RMessageSubscriberInterface *subscriber) override;
    void addInterceptor(RRtc::RMessageInterceptorInterface *interceptor) override;
    int addRoute(const std::string &topic, RRtc::RMessageProcessorInterface *processor) override;

    void setSetting(const RBrokerSetting &setting);
    RBrokerSetting setting() override;

    RRtc::RRtcConfigMgrBusiness *configMgr() const { return m_config.get(); }
    RRtcLoginMgrBusiness *getLoginMgrBusiness() const { return m_login.get(); }
    RRtcLoginMgrBusiness *loginManager() const override { return m_login.get(); }
    // The conference list, rosters, terminal list, lives and recordings.
    void refreshAfterLoginOptions() override;
    RRtcRostersMgrBusiness *getRosterMgrBusiness() const { return m_rosters.get(); }
    // The cloud push client, made once a broker setting with a websocket
    // factory is in; null before.
    RRtcWebSocketForCloud *clientForCloud() const;
    // Connects this library's cloud client (when made) for the service id;
    // the disconnect reports the client's loss as a dropped connection.
    void connectCloudPush(const std::string &serviceId) override;
    void disconnectCloudPush() override;
    RRtcRecordsMgrBusiness *getRecordsMgr() const { return m_records.get(); }
    // This library's push dispatcher: the main program's bridge hands it
    // every service push text (it hides the meeting library's one).
    RRtcPushMsgBusiness *getPushMsgBusiness() const { return m_push.get(); }
    RRtcRosterLoadState *rosterLoadState() const override { return m_rosterState.get(); }
    RRtcDataBaseMgrBusiness *getDbBrokerMgrBusiness() const override { return m_db.get(); }
    RRtc::RRtcConferenceListMgrBusiness *getConferenceListMgr() const { return m_confList.get(); }
    RRtc::RRazUvodaRestfulBusiness *getRestfulBusiness() const { return m_restful.get(); }
    RRtc::RRestfulThread *getRestfulThread() const override { return m_general.get(); }
    RRtc::RRestfulThread *getLongTimerRestfulThread() const override { return m_longTimer.get(); }
    RRtc::RRestfulThread *getRestfulRosterThread() const override { return m_roster.get(); }

    // The REST threads' routing table of this library: the shared rows and its own.
    static std::vector<RRtc::RRestfulRoute> donquilRouting();

    // ---- RRestfulResultConsumer: the login manager's results ----
    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request) override;
    // ---- RRestfulListLoader ----
    bool initDataBaseManagerForLogin(const std::string &a, const std::string &b) override;
    bool initDataBaseManagerForUrl(const std::string &domain, const std::string &b) override;
    bool setMySuidOfTables(int suid) override;
    bool getConferenceList(bool flag) override;
    bool getRosters(bool flag) override;
    bool getLives(bool flag) override;
    bool getTermitList() override;
    // ---- RRestfulManagerCalls ----
    slothjson::RMessageResponse_t call(Manager manager, const std::string &operation,
                                       slothjson::RMessage_t *msg, bool &handled) override;

private:
    // What follows a login answer on the thread that received it.
    void loginFollowUp(const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request);

    class CacheSeam;

    void initWebSocketClientForCloud() ZQ_REQUIRES(m_settingLock);

    mutable RMutex m_settingLock;
    RBrokerSetting m_setting ZQ_GUARDED_BY(m_settingLock);
    std::unique_ptr<RRtcWebSocketForCloud> m_cloud ZQ_GUARDED_BY(m_settingLock);

    // Created in this order, destroyed in the reverse one (members below).
    std::unique_ptr<CacheSeam> m_cacheSeam;
    std::unique_ptr<RRtc::RRtcAppConfig> m_appConfig;
    std::unique_ptr<RRtc::RRtcConfigMgrBusiness> m_config;
    std::unique_ptr<RRtc::RRazUvodaRestfulBusiness> m_restful;
    std::unique_ptr<RAppRestfulCalls> m_appRestful;
    std::unique_ptr<RRtcDataBaseMgrBusiness> m_db;
    std::unique_ptr<RRtcLoginMgrBusiness> m_login;
    std::unique_ptr<RRtcPushMsgBusiness> m_push;
    std::unique_ptr<RRtc::RRestfulThread> m_general;
    std::unique_ptr<RRtc::RRestfulThread> m_longTimer;
    std::unique_ptr<RRtc::RRestfulThread> m_roster;
    std::unique_ptr<RRtc::RRtcConferenceListMgrBusiness> m_confList;
    std::unique_ptr<RRtcRecordsMgrBusiness> m_records;
    // The live list of the live-list page: answered from the cache, refreshed
    // through the long-running REST thread.
    std::unique_ptr<RRtc::RRtcLivesMgrBusiness> m_lives;
    std::unique_ptr<RRtcRosterLoadState> m_rosterState;
    std::unique_ptr<RRtcRostersMgrBusiness> m_rosters;
    std::unique_ptr<RMessage::RMessageRouter> m_router;
    std::unique_ptr<RRtc::RMessageBus> m_bus;
};

} // namespace Zq::RAppBusiness
