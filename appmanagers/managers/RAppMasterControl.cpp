// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"

#include "appmanagers/managers/RAppRestfulCalls.h"
#include "appmanagers/managers/RRazUvodaMessageRouter.h"
#include "appmanagers/managers/RRtcPushMsgBusiness.h"
#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"
#include "appmanagers/managers/RRtcWebSocketForCloud.h"
#include "brokers/RWebSocketFactory.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/components/RRtcConfigMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"
#include "rtcbusiness/shared/database/RRtcDataBaseManager.h"
#include "rtcbusiness/shared/database/RRtcDataBaseMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageBus.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcConferenceListMgrBusiness.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;
using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

// Lets the database business read the service domains and the login request without knowing the
// cache class. The cache is not owned, and without one both calls answer with empty records.
class RAppMasterControl::CacheSeam : public RRtcDataBaseCacheSeam
{
public:
    explicit CacheSeam(RRtc::RRazUvodaCache *cache)
        : m_cache(cache)
    {}
    slothjson::RSandripDoamins_t selectRestfulDomains() override
    {
        return m_cache ? m_cache->selectRestfulDomains() : slothjson::RSandripDoamins_t();
    }
    slothjson::RSandripLoginReq_t selectRestfulLoginReq() override
    {
        return m_cache ? m_cache->selectRestfulLoginReq() : slothjson::RSandripLoginReq_t();
    }

private:
    RRtc::RRazUvodaCache *const m_cache;
};

namespace {

// The three ways to log in: password, SMS code and AD. restfulResult and loginFollowUp both ask
// here, so a new kind of login has to be added in this place to get its server set and its data
// fetched.
bool isLoginTopic(const std::string &endpoint)
{
    return endpoint == RTopic::kRrazuvodaRappLoginLoginlogin ||
           endpoint == RTopic::kRrazuvodaRappLoginSmsloginlogin ||
           endpoint == RTopic::kRrazuvodaRappLoginAdloginlogin;
}

} // namespace

RAppMasterControl::RAppMasterControl(RRtc::RRazUvodaCache *cache)
{
    // The cache comes first because the parts below receive this control through config. The order
    // from here on follows the raw pointers the parts hand each other: what is pointed to is built
    // before its user, and the destructor goes the opposite way.
    setCache(cache);
    const RRtc::RRtcBusinessConfig config(this);
    m_cacheSeam = std::make_unique<CacheSeam>(cache);
    m_appConfig = std::make_unique<RRtc::RRtcAppConfig>();
    m_config = std::make_unique<RRtc::RRtcConfigMgrBusiness>(config, m_appConfig.get());
    m_restful = std::make_unique<RRtc::RRazUvodaRestfulBusiness>(config);
    m_appRestful = std::make_unique<RAppRestfulCalls>(cache, m_restful.get());
    m_db = std::make_unique<RRtcDataBaseMgrBusiness>(config);
    // The database business keeps working with the seam through a raw pointer, so m_cacheSeam is
    // made before m_db and released after it.
    m_db->setSources(this, m_cacheSeam.get());
    m_login = std::make_unique<RRtcLoginMgrBusiness>(config);
    m_push = std::make_unique<RRtcPushMsgBusiness>(config);
    m_general = std::make_unique<RRtc::RRestfulThread>(config, "RazUvodaRestfulThread");
    m_longTimer = std::make_unique<RRtc::RRestfulThread>(config, "RazUvodaLongTimerRestfulThread");
    m_roster = std::make_unique<RRtc::RRestfulThread>(config, "RazUvodaRosterRestfulThread");
    m_confList = std::make_unique<RRtc::RRtcConferenceListMgrBusiness>(config);
    m_confList->setRestfulThreads(m_general.get(), m_longTimer.get());
    m_records = std::make_unique<RRtcRecordsMgrBusiness>(config);
    m_lives = std::make_unique<RRtc::RRtcLivesMgrBusiness>(config);
    // The lambda holds the bare thread pointer, so m_lives has to be gone before m_longTimer is;
    // the destructor keeps to that.
    m_lives->setRestfulQueue(
        [thread = m_longTimer.get()](const RMessage_t &msg) { thread->addRequst(msg); });
    m_rosterState = std::make_unique<RRtcRosterLoadState>();
    m_rosters = std::make_unique<RRtcRostersMgrBusiness>(config, m_rosterState.get());
    RRtc::RRazUvodaRestfulBusiness *business = m_restful.get();
    RAppRestfulCalls *appCalls = m_appRestful.get();
    // The three threads get the same set-up, so a request is carried out and its answer delivered
    // alike whichever one it is queued on. This can only be done here, once the conference list
    // and roster managers exist as consumers.
    for (RRtc::RRestfulThread *t : {m_general.get(), m_longTimer.get(), m_roster.get()}) {
        // A reload is work of the roster thread itself, not a service call.
        t->setExecutor([business, appCalls](RMessage_t *m) {
            if (m->header.endpoint == RTopic::kRrazuvodaRrostersReload)
                return RMessageTool::noerror_result(*m);
            // The application's own calls are asked first and the shared REST business takes the
            // rest. An endpoint that serves() claims therefore never reaches the shared business,
            // even if that could handle it too.
            if (RAppRestfulCalls::serves(m->header.endpoint))
                return appCalls->update(m);
            return business->update(m);
        });
        t->setRouting(donquilRouting());
        t->setMergeableEndpoints(RRtc::RRestfulThread::corvendMergeableEndpoints());
        // Answers routed to the Login consumer arrive in restfulResult of this control, which
        // passes them on to the login, records or lives manager by operation name. The other two
        // kinds go straight to their managers.
        t->setConsumer(RRtc::RRestfulConsumerKind::Login, this);
        t->setConsumer(RRtc::RRestfulConsumerKind::ConferenceList, m_confList.get());
        t->setConsumer(RRtc::RRestfulConsumerKind::Rosters, m_rosters.get());
        t->setListLoader(this);
        t->setFollowUp([this](const RMessageResponse_t &response, const RMessage_t &request) {
            loginFollowUp(response, request);
        });
    }
    // Router and bus are built last, when the managers that messages lead to are in place, and
    // they are the first parts to go in the destructor.
    m_router = std::make_unique<RRazUvodaMessageRouter>(this);
    m_bus = std::make_unique<RRtc::RMessageBus>(this);
    rtraceLog(2, "RAppMasterControl: built");
}

RAppMasterControl::~RAppMasterControl()
{
    // The long-running thread first, then the others: no answer may reach a
    // manager that is going. Then the parts in the reverse order of creation.
    // stop() waits for the pass in progress, so no thread is inside a manager
    // when the managers go.
    for (RRtc::RRestfulThread *t : {m_longTimer.get(), m_general.get(), m_roster.get()})
        t->stop();
    m_bus.reset();
    m_router.reset();
    // The roster manager reaches the database business as it goes.
    m_rosters.reset();
    // m_rosters was given a raw pointer to this state, so the state may go only after it.
    m_rosterState.reset();
    m_lives.reset();
    m_records.reset();
    m_confList.reset();
    m_roster.reset();
    m_longTimer.reset();
    m_general.reset();
    m_push.reset();
    m_login.reset();
    m_db.reset();
    m_appRestful.reset();
    m_restful.reset();
    m_config.reset();
    m_appConfig.reset();
    m_cacheSeam.reset();
    {
        // clientForCloud reads m_cloud under the same lock, so a caller gets either the client or
        // null, not a pointer in the middle of being reset.
        RMutexLocker lock(m_settingLock);
        m_cloud.reset();
    }
    setCache(nullptr);
}

// Takes one of three ways, tested in this order: schema 1 or higher goes to the bus, a message to
// "davevo" to its own handler, the rest through the router to a process. A message with schema 1
// addressed to "davevo" thus goes to the bus. Without a matching process the answer is a default
// response.
RMessageResponse_t RAppMasterControl::handleRMessage(const RMessage_t &msg)
{
    // Bus, router and process take a message they may change; the copy keeps the caller's as it
    // was.
    RMessage_t copy = msg;
    if (msg.header.schema >= 1)
        return m_bus->handleMessage(&copy);
    if (msg.header.to == "davevo")
        return handle_message_to_davevo(msg);
    RMessage::RMessageProcess *process = m_router ? m_router->route(&copy) : nullptr;
    if (!process)
        return RMessageResponse_t();
    return process->handle_msg_by_router(&copy);
}

void RAppMasterControl::addSubscriber(RRtc::RMessageSubscriberInterface *subscriber)
{
    m_bus->addSubscriber(subscriber);
}

void RAppMasterControl::addInterceptor(RRtc::RMessageInterceptorInterface *interceptor)
{
    m_bus->addInterceptor(interceptor);
}

int RAppMasterControl::addRoute(const std::string &topic,
                                RRtc::RMessageProcessorInterface *processor)
{
    return m_bus->addRoute(topic, processor);
}

void RAppMasterControl::setSetting(const RBrokerSetting &setting)
{
    RMutexLocker lock(m_settingLock);
    // Handing in the control's own stored setting is no change, so nothing is copied and no client
    // is made.
    if (&setting == &m_setting)
        return;
    m_setting = setting;
    initWebSocketClientForCloud();
}

// Expects m_settingLock to be held, as setSetting does; it takes no lock itself.
void RAppMasterControl::initWebSocketClientForCloud()
{
    auto *factory = dynamic_cast<RWebSocketFactory *>(
        m_setting.getBroker(RWebSocketFactory::getClassNameStatic()));
    // The client is made once and kept: a later setting with another factory does not replace it.
    // If the first setting has no web socket factory, a later one that has it still creates the
    // client.
    if (factory && !m_cloud)
        m_cloud = std::make_unique<RRtcWebSocketForCloud>(this, factory);
}

// The pointer is used after the lock is released. That works because the client is not replaced
// once it exists; it lives until the destructor, so callers must not keep the pointer beyond that.
RRtcWebSocketForCloud *RAppMasterControl::clientForCloud() const
{
    RMutexLocker lock(m_settingLock);
    return m_cloud.get();
}

// Asks for the lists again without opening the database or fetching the company configuration,
// which loginFollowUp does. The terminal list is requested here without asking terminalsEnabled.
// Passing true to the records manager also empties its kept list, so the next list with recordings
// is pushed even if unchanged.
void RAppMasterControl::refreshAfterLoginOptions()
{
    getConferenceList(true);
    getRosters(true);
    getTermitList();
    getLives(true);
    if (RRtcRecordsMgrBusiness *records = getRecordsMgr())
        records->getRecords(true);
}

// Does nothing until a setting with a web socket factory has created the client; a connect asked
// for earlier is not remembered.
void RAppMasterControl::connectCloudPush(const std::string &serviceId)
{
    if (RRtcWebSocketForCloud *client = clientForCloud())
        client->connectTo(serviceId);
}

void RAppMasterControl::disconnectCloudPush()
{
    if (RRtcWebSocketForCloud *client = clientForCloud())
        client->r_disconnected();
}

RBrokerSetting RAppMasterControl::setting()
{
    RMutexLocker lock(m_settingLock);
    return m_setting;
}

// Adds this program's endpoints to the shared routes. The text at the end of a row is the
// operation handed to the consumer, and for Login rows restfulResult compares it letter by letter.
// An answer for the records endpoint, for example, arrives as "updateRecordList" and ends in the
// records manager. Renaming an operation means changing both places, as the compiler does not
// notice a mismatch.
std::vector<RRtc::RRestfulRoute> RAppMasterControl::donquilRouting()
{
    using K = RRtc::RRestfulConsumerKind;
    return RRtc::RRestfulThread::withSharedRouting({
        {RTopic::kRrazuvodaRrostersCount, -1, false, K::Rosters, "updatetRosterCount"},
        {RTopic::kRrazuvodaDictionaryDictionarys, -1, false, K::Rosters, "updateDictionaryInfo"},
        {RTopic::kRrazuvodaRrostersReload, -1, true, K::Rosters, "reloadRosterStart"},
        {RTopic::kRrazuvodaRappLoginGetcheckcode, -1, false, K::Login, "updateCheckCode"},
        {RTopic::kRrazuvodaRappLoginSmsloginlogin, -1, false, K::Login, "updateSMSLoginIn"},
        {RTopic::kRrazuvodaRappLoginAdloginlogin, -1, false, K::Login, "updateADLoginIn"},
        {RTopic::kRrazuvodaRappConfigCompany, -1, false, K::Login, "updateCompanyConfig"},
        {RTopic::kRrazuvodaRappConfigCompanyv3, -1, false, K::Login, "updateCompanyConfigV3"},
        {RTopic::kAppCmdLoginhomepage, -1, false, K::Login, "updateHomePageToken"},
        {RTopic::kRrazuvodaLiveLives, -1, false, K::Login, "updateLiveList"},
        {RTopic::kRrazuvodaRecordRecords, -1, false, K::Login, "updateRecordList"},
        {RTopic::kRrazuvodaRecordingRecordings, -1, false, K::Login, "updateShareRecordList"},
        {RTopic::kRrazuvodaRecordIdDownloadurl, -1, false, K::Login, "updateDownloadUrl"},
        {RTopic::kRrazuvodaRecordRecordsPermission, -1, false, K::Login, "updateRecordPermission"},
        {RTopic::kRrazuvodaRecordRecordsPermissionState, -1, false, K::Login,
         "updateRecordPermissionStateRtn"},
        {RTopic::kRrazuvodaRecordIdPlayurl, -1, false, K::Login, "updateRecordPlayUrl"},
        {RTopic::kRrazuvodaRecordIdCreaterecorder, -1, false, K::Login, "updateRecorderTransfer"},
        {RTopic::kConferencesMeetlistScheduleList, -1, false, K::Login, "pushAnswer"},
        {RTopic::kRrazuvodaDictionaryGet, -1, false, K::Login, "pushAnswer"},
    });
}

// Sorts an answer by its operation name: lives first, then records, then plain pushes, and what is
// left goes to the login manager. The request itself is not needed.
void RAppMasterControl::restfulResult(const std::string &call, const RMessageResponse_t &response,
                                      const RMessage_t &)
{
    if (call == "updateLiveList") {
        if (m_lives)
            m_lives->updateLiveList(response);
        // Returns even without a lives manager, so this name does not run on into the login table
        // and get logged as unknown.
        return;
    }
    // Without a records manager these names fall through to the login table, find no entry there
    // and are only logged.
    if (m_records) {
        if (call == "updateRecordList")
            return m_records->updateRecordList(response);
        if (call == "updateShareRecordList")
            return m_records->updateShareRecordList(response);
        if (call == "updateDownloadUrl")
            return m_records->updateDownloadUrl(response);
        if (call == "updateRecordPermission")
            return m_records->updateRecordPermission(response);
        if (call == "updateRecordPermissionStateRtn")
            return m_records->updateRecordPermissionStateRtn(response);
        if (call == "updateRecordPlayUrl")
            return m_records->updateRecordPlayUrl(response);
        if (call == "updateRecorderTransfer")
            return m_records->updateRecorderTransfer(response);
    }
    if (call == "pushAnswer") {
        // Back to the page that asked, success or failure: the data carries
        // the service's result.
        RMessage_t push = RMessageTool::make_msg(response.header, response.data);
        push.header.action = 1;
        push_msg(push);
        return;
    }
    // A password login is exchanged by the shared REST business, which does
    // not point the process's REST client at the login's server; the company
    // configuration asked after the login would, but only once the long-timer
    // thread gets to it. The meeting page may ask through that client (the
    // meeting client's question whether a meeting has a password) as soon as
    // it hears of the login, so the client points there before the login is
    // pushed.
    if (isLoginTopic(response.header.endpoint) && response.result.code == 100 && m_appRestful)
        m_appRestful->useLoginDomain();
    RRtcLoginMgrBusiness *login = m_login.get();
    if (!login)
        return;
    using Op = void (RRtcLoginMgrBusiness::*)(const RMessageResponse_t &);
    // Built once, on the first call, and searched from the top for the exact name. A new login
    // operation needs an entry here as well as a route that names it.
    static const std::pair<const char *, Op> ops[] = {
        {"updateVersion", &RRtcLoginMgrBusiness::updateVersion},
        {"updateConfigFinished", &RRtcLoginMgrBusiness::updateConfigFinished},
        {"updateCertCode", &RRtcLoginMgrBusiness::updateCertCode},
        {"updateCheckCode", &RRtcLoginMgrBusiness::updateCheckCode},
        {"updateLoginIn", &RRtcLoginMgrBusiness::updateLoginIn},
        {"updateSMSLoginIn", &RRtcLoginMgrBusiness::updateSMSLoginIn},
        {"updateADLoginIn", &RRtcLoginMgrBusiness::updateADLoginIn},
        {"updateCompanyConfig", &RRtcLoginMgrBusiness::updateCompanyConfig},
        {"updateCompanyConfigV3", &RRtcLoginMgrBusiness::updateCompanyConfigV3},
        {"updateHomePageToken", &RRtcLoginMgrBusiness::updateHomePageToken},
    };
    for (const auto &op : ops) {
        if (call == op.first) {
            (login->*op.second)(response);
            return;
        }
    }
    // Reached by a name that no branch above knows: the answer is dropped and this log line is the
    // only trace of it.
    rtraceLog(3, "RAppMasterControl::restfulResult: no login operation {0}", call);
}

void RAppMasterControl::loginFollowUp(const RMessageResponse_t &response, const RMessage_t &)
{
    // Runs for answers of every kind, so all but a successful login, code 100 on one of the three
    // login topics, leave here.
    if (!isLoginTopic(response.header.endpoint) || response.result.code != 100)
        return;
    RRtc::RRazUvodaCache *c = cache();
    m_login->getClientCompanyConfigV3();
    // Replaces the cached join request with an empty one, so details of a meeting joined before
    // this login do not stay in the cache.
    if (c)
        c->updateRestfulJoinMeetingReq(slothjson::RSandripJoinMeetingReq_t());
    m_login->getClientCompanyConfig();
    // The database has to be open before the user's id can be set: setMySuidOfTables works on the
    // manager the database business holds and does nothing without one. The lists are requested
    // only after both steps, so their answers come when the tables already know the user.
    initDataBaseManagerForLogin(std::string(), std::string());
    if (c)
        setMySuidOfTables(c->selectRestfulLoginRsp().suid);
    getConferenceList(true);
    getRosters(true);
    getLives(true);
    if (m_records)
        m_records->getRecords(true);
    // The terminals only where the invite options allow them; after a
    // password login the stored book decides between full list and increments.
    if (m_rosters && m_rosters->terminalsEnabled()) {
        // isLoginTopic has let only three topics through, so the last branch is the AD login.
        if (response.header.endpoint == RTopic::kRrazuvodaRappLoginLoginlogin)
            m_rosters->getTerminals(true);
        else if (response.header.endpoint == RTopic::kRrazuvodaRappLoginSmsloginlogin)
            m_rosters->UpdateTermitList();
        else
            m_rosters->getTermitList();
    }
}

bool RAppMasterControl::initDataBaseManagerForLogin(const std::string &a, const std::string &b)
{
    return m_db && m_db->initDataBaseManagerForLogin(a, b);
}

bool RAppMasterControl::initDataBaseManagerForUrl(const std::string &domain, const std::string &b)
{
    return m_db && m_db->initDataBaseManagerForUrl(domain, b);
}

// False when there is no database business or it holds no database manager. The id is then not
// remembered, so the call has to be repeated once a database is open.
bool RAppMasterControl::setMySuidOfTables(int suid)
{
    if (!m_db)
        return false;
    const auto manager = m_db->dataBaseManagerShared();
    if (!manager)
        return false;
    manager->setMySuid(suid);
    return true;
}

bool RAppMasterControl::getConferenceList(bool flag)
{
    return m_confList && m_confList->getConferenceList(flag);
}

// True means that the request was passed to the roster manager, not that a roster has arrived;
// getTermitList answers in the same way.
bool RAppMasterControl::getRosters(bool flag)
{
    if (!m_rosters)
        return false;
    m_rosters->getRosters(flag);
    return true;
}

bool RAppMasterControl::getLives(bool)
{
    return false;
}

bool RAppMasterControl::getTermitList()
{
    if (!m_rosters)
        return false;
    m_rosters->getTermitList();
    return true;
}

// Runs an operation on a manager by its name. Callers must look at handled and not at the
// response, because an unknown name, a missing manager and a null message all give a default
// response with handled false.
RMessageResponse_t RAppMasterControl::call(Manager manager, const std::string &operation,
                                           RMessage_t *msg, bool &handled)
{
    handled = false;
    if (!msg)
        return RMessageResponse_t();
    if (manager == Manager::Login && m_login) {
        // Set in advance for the named cases and taken back below if none matched. Manager::Login
        // with "getRosters", for example, sets it to true, matches neither name, resets it to
        // false and ends at the default response.
        handled = true;
        if (operation == "updateAppLinkJoinMeeting")
            return m_login->updateAppLinkJoinMeeting(msg);
        if (operation == "updateAppLoginHomePageToken")
            return m_login->updateAppLoginHomePageToken(msg);
        handled = false;
    }
    if (manager == Manager::Rosters && m_rosters) {
        using Op = RMessageResponse_t (RRtcRostersMgrBusiness::*)(const RMessage_t *);
        // The pointer type in Op picks the overload that takes a message; getRosters and
        // getTermitList also exist in the forms that loginFollowUp and its helpers call.
        static const std::pair<const char *, Op> ops[] = {
            {"getRosters", &RRtcRostersMgrBusiness::getRosters},
            {"getMembers", &RRtcRostersMgrBusiness::getMembers},
            {"getMembersDetailInfo", &RRtcRostersMgrBusiness::getMembersDetailInfo},
            {"getDictionaryinfo", &RRtcRostersMgrBusiness::getDictionaryinfo},
            {"getTermitList", &RRtcRostersMgrBusiness::getTermitList},
        };
        for (const auto &op : ops) {
            if (operation == op.first) {
                handled = true;
                return (m_rosters.get()->*op.second)(msg);
            }
        }
        // The caller gets a plain success at once, which says only that the invitation was handed
        // to the roster manager.
        if (operation == "terminals_invite" || operation == "update_invite") {
            handled = true;
            if (operation == "terminals_invite")
                m_rosters->terminals_invite(msg);
            else
                m_rosters->update_invite(msg);
            return RMessageTool::noerror_result(*msg);
        }
        if (operation == "reloadRoster") {
            handled = true;
            m_rosters->reloadRoster();
            return RMessageTool::noerror_result(*msg);
        }
    }
    if (manager == Manager::Lives && m_lives) {
        handled = true;
        if (operation == "getLives")
            return m_lives->getLives(msg);
        if (operation == "getLoginDomain")
            return m_lives->getLoginDomain(msg);
        handled = false;
    }
    if (manager == Manager::ConferenceList && m_confList) {
        using Op = RMessageResponse_t (RRtc::RRtcConferenceListMgrBusiness::*)(const RMessage_t *);
        // As with the rosters, Op selects the message overload of getConferenceList over the one
        // taking a flag. handled is set only on a match, so nothing has to be taken back after the
        // loop.
        static const std::pair<const char *, Op> ops[] = {
            {"getConferenceList", &RRtc::RRtcConferenceListMgrBusiness::getConferenceList},
            {"ScheduleMeeting", &RRtc::RRtcConferenceListMgrBusiness::ScheduleMeeting},
            {"getConferenceDetial", &RRtc::RRtcConferenceListMgrBusiness::getConferenceDetial},
            {"updateConference", &RRtc::RRtcConferenceListMgrBusiness::updateConference},
            {"deleteConference", &RRtc::RRtcConferenceListMgrBusiness::deleteConference},
        };
        for (const auto &op : ops) {
            if (operation == op.first) {
                handled = true;
                return (m_confList.get()->*op.second)(msg);
            }
        }
    }
    return RMessageResponse_t();
}

} // namespace Zq::RAppBusiness
