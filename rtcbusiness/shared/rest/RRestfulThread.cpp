#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include "messages/RSandripJoinMeetingReq_t.h"
#include "platform/corelib/RConfigManager.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include <chrono>
#include <iterator>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace Zq::RRtc {

RRestfulThread::RRestfulThread(RRtcBusinessConfig config, const std::string &name)
    : RRtcBusiness(config)
    , m_name(name)
    , m_thread(RThreadWrapper::CreateThread(&RRestfulThread::restfulRazUvodaThreadProc, this,
                                            kNormalPriority, name))
{
    readPluginFlags();
    RMutexLocker lock(m_wiringLock);
    m_routes = corvendRouting();
    m_mergeable = corvendMergeableEndpoints();
}

RRestfulThread::~RRestfulThread()
{
    m_running = false;
    m_stopped = true;
    rtraceLog(2, "RRestfulThread start end=======");
    m_wake.notify_all();
    if (m_thread) {
        m_thread->SetNotAlive();
        m_thread->Stop();
    }
    const std::size_t dropped = queuedCount();
    if (dropped != 0)
        rtraceLog(3, "RRestfulThread::~RRestfulThread:{0} requests left unanswered", dropped);
}

void RRestfulThread::readPluginFlags()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    if (RConfigManager *config = c->getPAllConfigTable()) {
        m_addressBook = config->appBoolValue("plugin", "addressbook", true);
        m_liveList = config->appBoolValue("plugin", "livelist", true);
        m_meetList = config->appBoolValue("plugin", "meetlist", true);
    }
    const std::string text = c->selectInviteOptionsStr(0);
    slothjson::RInviteOptions_t options;
    if (!text.empty() && slothjson::load_from_string(text, options))
        m_inviteOptions = options;
    rtraceLog(2, "RRestfulThread::RRestfulThread m_inviteOptions: {0}=======", text);
}

std::string RRestfulThread::sign()
{
    RMutexLocker lock(m_lock);
    return "rrestfulthread";
}

int RRestfulThread::addRequst(const RMessage_t &msg)
{
    {
        RMutexLocker lock(m_lock);
        if (m_stopped) {
            rtraceLog(3, "RRestfulThread::addRequst:refused, {0} is stopped:endpoint:{1}", m_name,
                      msg.header.endpoint);
            return -1;
        }
        rtraceLog(2, "RRestfulThread::addRequst:endpoint:{0}", msg.header.endpoint);
        bool mergeable = false;
        {
            RMutexLocker wiring(m_wiringLock);
            mergeable = m_mergeable.count(msg.header.endpoint) != 0;
        }
        if (mergeable) {
            for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
                if (it->header.endpoint != msg.header.endpoint ||
                    it->header.action != msg.header.action)
                    continue;
                if (msg.header.endpoint == RTopic::kRrazuvodaRrosters ||
                    msg.header.endpoint == RTopic::kRrazuvodaRrostersDev)
                    m_rosterFinished = false;
                m_queue.erase(it);
                break;
            }
        }
        m_queue.push_back(msg);
        // The worker is started under the lock that stop() raises its flag
        // under: a stop that came first has refused this request above, one
        // that comes later finds the worker started and stops it.
        if (!m_running.exchange(true) && m_thread) {
            m_thread->Start();
            rtraceLog(2, "RRestfulThread start");
        }
    }
    wakeWorker();
    return 0;
}

int RRestfulThread::start()
{
    if (!m_thread)
        return 0;
    m_stopped = false;
    m_running = true;
    m_thread->Start();
    rtraceLog(2, "RRestfulThread start");
    return 0;
}

int RRestfulThread::stop()
{
    rtraceLog(2, "RRestfulThread stop");
    {
        RMutexLocker lock(m_lock);
        m_stopped = true;
        m_running = false;
    }
    m_rosterFinished = false;
    wakeWorker();
    if (m_thread)
        m_thread->Stop();
    const std::size_t dropped = queuedCount();
    if (dropped != 0)
        rtraceLog(3, "RRestfulThread::stop:{0} requests of {1} left unanswered", dropped, m_name);
    return 0;
}

void RRestfulThread::stopRestfulThread()
{
    // Raising the flag under the lock is enough: no new request gets in
    // after this returns, and the pass sees the flag before its next one.
    RMutexLocker lock(m_lock);
    m_stopped = true;
    m_wake.notify_all();
}

void RRestfulThread::setRunning()
{
    rtraceLog(2, "RRestfulThread setRunning");
    m_running = true;
    m_stopped = false;
}

bool RRestfulThread::isRequestRosterFinished() const
{
    return m_rosterFinished;
}

void RRestfulThread::setRequestRosterFinished()
{
    m_rosterFinished = true;
}

std::size_t RRestfulThread::queuedCount() const
{
    RMutexLocker lock(m_lock);
    return m_queue.size();
}

void RRestfulThread::setRestfulBusiness(RRazUvodaRestfulBusiness *business)
{
    setExecutor(business ? Executor([business](RMessage_t *m) { return business->update(m); })
                         : Executor());
}

void RRestfulThread::setExecutor(Executor executor)
{
    RMutexLocker lock(m_wiringLock);
    m_executor = std::move(executor);
}

void RRestfulThread::setRouting(std::vector<RRestfulRoute> routes)
{
    RMutexLocker lock(m_wiringLock);
    m_routes = std::move(routes);
}

void RRestfulThread::setConsumer(RRestfulConsumerKind kind, RRestfulResultConsumer *consumer)
{
    RMutexLocker lock(m_wiringLock);
    m_consumers[kind] = consumer;
}

void RRestfulThread::setMergeableEndpoints(std::set<std::string> endpoints)
{
    RMutexLocker lock(m_wiringLock);
    m_mergeable = std::move(endpoints);
}

void RRestfulThread::setFollowUp(FollowUp followUp)
{
    RMutexLocker lock(m_wiringLock);
    m_followUp = std::move(followUp);
}

void RRestfulThread::setListLoader(RRestfulListLoader *loader)
{
    RMutexLocker lock(m_wiringLock);
    m_loader = loader;
}

void RRestfulThread::wakeWorker()
{
    // Taking the wait's mutex orders the wake after a worker's test of its
    // condition, so no wake is lost between the test and the wait.
    {
        std::lock_guard<std::mutex> ordered(m_wakeMutex);
    }
    m_wake.notify_all();
}

bool RRestfulThread::restfulRazUvodaThreadProc(void *obj)
{
    return obj && static_cast<RRestfulThread *>(obj)->restfulProcess();
}

bool RRestfulThread::popMessage(RMessage_t &out)
{
    RMutexLocker lock(m_lock);
    if (m_queue.empty())
        return false;
    out = m_queue.front();
    m_queue.pop_front();
    return true;
}

bool RRestfulThread::restfulProcess()
{
    if (m_stopped)
        return false;
    for (std::size_t size = queuedCount(); size != 0; size = queuedCount()) {
        rtraceLog(1, "RRestfulThread::restfulProcess:size:{0}", size);
        if (m_stopped)
            return false;
        RMessage_t msg;
        if (!popMessage(msg))
            break;
        rtraceLog(1, "RRestfulThread::popMessage:endpoint:{0}", msg.header.endpoint);
        RMessageResponse_t response;
        RRtcPluginMgr *plugins = RRtcPluginMgr::instance();
        if (msg.header.schema < 1) {
            plugins->sendUpdData(msg.header, msg.data, "Restful req", 0, std::string());
            Executor executor;
            {
                RMutexLocker lock(m_wiringLock);
                executor = m_executor;
            }
            if (executor)
                response = executor(&msg);
            plugins->sendUpdData(response.header, response.data, "Restful rsp",
                                 response.result.code, response.result.des);
        } else {
            plugins->customProcess(&msg);
        }
        if (m_stopped)
            return false;
        sendMessage(response, msg);
    }
    std::unique_lock<std::mutex> wait(m_wakeMutex);
    m_wake.wait_for(wait, std::chrono::milliseconds(kIdleWaitMs),
                    [this] { return m_stopped.load() || queuedCount() != 0; });
    return !m_stopped;
}

void RRestfulThread::sendMessage(const RMessageResponse_t &response, const RMessage_t &request)
{
    rtraceLog(1, "RRestfulThread::sendMessage:_bRunning:{0}", m_running.load());
    if (m_stopped)
        return;
    RRestfulResultConsumer *consumer = nullptr;
    std::string call;
    FollowUp followUp;
    {
        RMutexLocker lock(m_wiringLock);
        for (const RRestfulRoute &route : m_routes) {
            if (route.endpoint != response.header.endpoint)
                continue;
            if (route.action >= 0 && route.action != response.header.action)
                continue;
            if (route.whileRunning && m_stopped)
                return;
            const auto it = m_consumers.find(route.kind);
            consumer = it == m_consumers.end() ? nullptr : it->second;
            call = route.call;
            break;
        }
        followUp = m_followUp;
    }
    if (call.empty())
        return;
    if (response.header.endpoint == RTopic::kConferencesIdStart ||
        response.header.endpoint == RTopic::kConferencesIdJoin)
        rtraceLog(2,
                  "RRestfulThread::RRestfulThread CONFERENCES_ID_START: "
                  "updateRestfulJoinMeetingEnd_V2::endport:{0}",
                  response.header.endpoint);
    if (consumer)
        consumer->restfulResult(call, response, request);
    else
        rtraceLog(3, "RRestfulThread::sendMessage:no consumer for {0}", response.header.endpoint);
    if (followUp)
        followUp(response, request);
    else if (response.header.endpoint == RTopic::kRrazuvodaRappLoginLoginlogin)
        loginFollowUp(response, request);
}

void RRestfulThread::loginFollowUp(const RMessageResponse_t &response, const RMessage_t &)
{
    if (response.header.endpoint != RTopic::kRrazuvodaRappLoginLoginlogin ||
        response.result.code != 100)
        return;
    RRazUvodaCache *c = cache();
    if (c)
        c->updateRestfulJoinMeetingReq(slothjson::RSandripJoinMeetingReq_t());
    RRestfulListLoader *loader = nullptr;
    {
        RMutexLocker lock(m_wiringLock);
        loader = m_loader;
    }
    if (!loader)
        return;
    loader->initDataBaseManagerForLogin(std::string(), std::string());
    if (c)
        loader->setMySuidOfTables(c->selectRestfulLoginRsp().suid);
    if (m_meetList)
        loader->getConferenceList(true);
    if (m_addressBook)
        loader->getRosters(true);
    if (m_liveList)
        loader->getLives(true);
    if (m_inviteOptions.enabled && m_inviteOptions.terminal_enabled)
        loader->getTermitList();
}

std::set<std::string> RRestfulThread::corvendMergeableEndpoints()
{
    // Whole-list refreshes only: a newer one answers for the older. Single
    // meeting actions, invitations, member details and pages stay in order.
    return {RTopic::kRrazuvodaLiveLives,
            RTopic::kConferencesMeetlistMeets,
            RTopic::kRrazuvodaRrosters,
            RTopic::kRrazuvodaRrostersBooks,
            RTopic::kRrazuvodaRrostersDev,
            RTopic::kRrazuvodaRrostersAuthority,
            RTopic::kConferencesSchedulemeetingTerminals,
            RTopic::kConferencesSchedulemeetingTerminalsdev,
            RTopic::kAudienceList,
            RTopic::kConferencesMeetlistVoteList,
            RTopic::kRrazuvodaDictionaryDictionarys,
            RTopic::kRrazuvodaConfigCompany};
}

std::vector<RRestfulRoute> RRestfulThread::sharedRouting()
{
    using K = RRestfulConsumerKind;
    return {
        {RTopic::kConferencesMeetlistMeets, -1, false, K::ConferenceList, "updateMeetingList"},
        {RTopic::kConferencesMeetlistId, 2, false, K::ConferenceList, "removeMeetingList"},
        {RTopic::kConferencesMeetlistId, 1, false, K::ConferenceList, "updateEditMeetingList"},
        {RTopic::kConferencesMeetlistId, 0, false, K::ConferenceList, "updateEditMeetingList"},
        {RTopic::kConferencesMeetlistIdDetial, -1, false, K::ConferenceList, "updateMeetingDetial"},
        {RTopic::kRrazuvodaRrosters, -1, true, K::Rosters, "updateRosterIds"},
        {RTopic::kRrazuvodaRrostersBooks, -1, true, K::Rosters, "updateRosters"},
        {RTopic::kRrazuvodaRrostersIdGroupsPage, -1, true, K::Rosters, "updateRosterGroups"},
        {RTopic::kRrazuvodaRrostersIdMembersPage, -1, true, K::Rosters, "updateRosterMembers"},
        {RTopic::kRrazuvodaRrostersDev, -1, true, K::Rosters, "updateIncreaseRosterV2"},
        {RTopic::kRrazuvodaRrostersIdGroupsDev, -1, false, K::Rosters, "updateIncreaseGroups"},
        {RTopic::kRrazuvodaRrostersIdMembersDev, -1, false, K::Rosters, "updateIncreaseMembers"},
        {RTopic::kRrazuvodaRrostersIdGroupsIdMembersId, -1, false, K::Rosters,
         "updateMemberDetail"},
        {RTopic::kRrazuvodaRrostersAuthority, -1, false, K::Rosters, "updateRosterAuthority"},
        {RTopic::kConferencesSchedulemeetingTerminals, -1, true, K::Rosters, "updateTermitIds"},
        {RTopic::kConferencesSchedulemeetingTerminalsdev, -1, true, K::Rosters,
         "updateIncreaseTerminal"},
        {RTopic::kRrazuvodaRappLoginCheckversion, -1, false, K::Login, "updateVersion"},
        {RTopic::kRrazuvodaRappLoginUpdateconfig, -1, false, K::Login, "updateConfigFinished"},
        {RTopic::kRrazuvodaRappLoginCheckcertcode, -1, false, K::Login, "updateCertCode"},
        {RTopic::kRrazuvodaRappLoginLoginlogin, -1, false, K::Login, "updateLoginIn"},
    };
}

std::vector<RRestfulRoute> RRestfulThread::withSharedRouting(std::vector<RRestfulRoute> own)
{
    std::vector<RRestfulRoute> routes = sharedRouting();
    routes.insert(routes.end(), std::make_move_iterator(own.begin()),
                  std::make_move_iterator(own.end()));
    return routes;
}

std::vector<RRestfulRoute> RRestfulThread::corvendRouting()
{
    using K = RRestfulConsumerKind;
    return withSharedRouting({
        {RTopic::kRrazuvodaLiveLives, -1, false, K::Lives, "updateLiveList"},
        {RTopic::kRestfulsStartmeeting, -1, false, K::ConfState, "updateRestfulStartMeetingEnd"},
        {RTopic::kConferencesInviteCallonline, -1, false, K::ConfState, "updateMeetingCall"},
        {RTopic::kConferencesMeetlistVoteList, -1, false, K::ConfState, "updateVoteListInfo"},
        {RTopic::kConferencesMeetlistCreateVote, -1, false, K::ConfState, "updateVoteInfo"},
        {RTopic::kRrazuvodaDictionaryDictionarys, -1, false, K::ConfState, "updateDictionaryInfo"},
        {RTopic::kRrazuvodaConfigCompany, -1, false, K::ConfState, "updateCompanyInfo"},
        {RTopic::kRrazuvodaSignStart, -1, false, K::ConfState, "updateSignStartInfo"},
        {RTopic::kRrazuvodaSignStop, -1, false, K::ConfState, "updateSignStopInfo"},
        {RTopic::kRrazuvodaSignSignlists, -1, false, K::ConfState, "updateSignListsInfo"},
        {RTopic::kRrazuvodaSignDetails, -1, false, K::ConfState, "updateSignDetailInfo"},
        {RTopic::kRrazuvodaSignAdd, -1, false, K::ConfState, "updateSignAddInfo"},
        {RTopic::kRrazuvodaSignState, -1, false, K::ConfState, "updateSignStateInfo"},
        {RTopic::kAudienceList, -1, false, K::ConfState, "updateAudientList"},
        {RTopic::kRestfulsConfnoticesubscribe, -1, false, K::ConfState,
         "updateConfNoticeSubscribe"},
        {RTopic::kAudienceIdHandup, -1, false, K::ConfState, "updatehandupPresidium"},
        {RTopic::kAudienceIdCancelhandup, -1, false, K::ConfState, "updateCancelToPresidium"},
        {RTopic::kAudienceIdAskforpresidiumstatus, -1, false, K::ConfState, "updateAskToPresidium"},
        {RTopic::kAudienceIdHandupMaster, -1, false, K::Audience, "updateAudienceList"},
        {RTopic::kAudienceIdAccepthandupMaster, -1, false, K::ConfState, "updateacceptToPresidium"},
        {RTopic::kRestfulsJoinmeeting, -1, false, K::ConfState, "updateRestfulJoinMeetingEnd"},
        {RTopic::kConferencesIdStart, -1, false, K::ConfState, "updateRestfulJoinMeetingEnd_V2"},
        {RTopic::kConferencesIdJoin, -1, false, K::ConfState, "updateRestfulJoinMeetingEnd_V2"},
    });
}

} // namespace Zq::RRtc
