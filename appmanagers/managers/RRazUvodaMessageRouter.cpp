#include "appmanagers/managers/RRazUvodaMessageRouter.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfigProcess.h"
#include "rtcbusiness/shared/hub/RMessageRouterRuleV1.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRazuvodaRestfulProcess.h"
#include "rtcbusiness/shared/hub/RRtcRouterTable.h"
#include "rtcbusiness/shared/hub/RRtcSideEventProcess.h"
#include "rtcbusiness/shared/login/RRtcLoginProcess.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

namespace {

// The GUI command topics: the command tables belong to the meeting program's
// library; here they are answered "nonsupport".
class GuiCommandsNotServed : public RMessage::RMessageProcess
{
public:
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override
    {
        return RMessage::RMessageTool::nonsupport_result(*msg);
    }
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override
    {
        return RMessage::RMessageTool::nonsupport_result(*msg);
    }
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override
    {
        return RMessage::RMessageTool::nonsupport_result(*msg);
    }
};

// The side-event topics; the address-book reload (action 1) is the roster
// manager's in this library.
class AppSideEventProcess : public RRtc::RRtcSideEventProcess
{
public:
    AppSideEventProcess(const RRtc::RRestfulProcessWiring &wiring, RAppMasterControl *ctrl)
        : RRtcSideEventProcess(wiring)
        , m_managers(wiring.managers)
        , m_ctrl(ctrl)
    {}
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override
    {
        if (msg && m_managers && msg->header.endpoint == RTopic::kRrazuvodaRrostersReload) {
            bool handled = false;
            const slothjson::RMessageResponse_t reply = m_managers->call(
                RRtc::RRestfulManagerCalls::Manager::Rosters, "reloadRoster", msg, handled);
            if (handled)
                return reply;
        }
        return RRtcSideEventProcess::update(msg);
    }
    // The recordings topics go to this library's recordings manager.
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override
    {
        RRtcRecordsMgrBusiness *records = m_ctrl ? m_ctrl->getRecordsMgr() : nullptr;
        if (msg && records) {
            const std::string &e = msg->header.endpoint;
            if (e == RTopic::kRrazuvodaRecordRecords)
                return records->getRecords(msg);
            if (e == RTopic::kRrazuvodaRecordingRecordings)
                return records->getShareRecords(msg);
            if (e == RTopic::kRrazuvodaRecordIdDownloadurl)
                return records->getDownloadUrl(msg);
            if (e == RTopic::kRrazuvodaRecordRecordsPermission)
                return records->getRecordPremission(msg);
            if (e == RTopic::kRrazuvodaRecordRecordsPermissionState)
                return records->setRecordPremission(msg);
            if (e == RTopic::kRrazuvodaRecordIdPlayurl)
                return records->getRecordUrl(msg);
            if (e == RTopic::kRrazuvodaRecordIdCreaterecorder)
                return records->createRecorder(msg);
        }
        // The schedule's free slots and a dictionary: the service's answer
        // follows as a push on the same topic.
        if (msg && m_ctrl &&
            (msg->header.endpoint == RTopic::kConferencesMeetlistScheduleList ||
             msg->header.endpoint == RTopic::kRrazuvodaDictionaryGet)) {
            RRtc::RRestfulThread *thread = m_ctrl->getRestfulThread();
            if (!thread)
                return RMessage::RMessageTool::make_code_response(*msg, 101, std::string());
            thread->addRequst(*msg);
            return RMessage::RMessageTool::noerror_result(*msg);
        }
        return RRtcSideEventProcess::get(msg);
    }

private:
    RRtc::RRestfulManagerCalls *const m_managers;
    RAppMasterControl *const m_ctrl;
};

} // namespace

std::list<std::string> RRazUvodaMessageRouter::restfulEndpoints()
{
    return {RTopic::kRestfulsDomains,
            RTopic::kRestfulsDomainsLogin,
            RTopic::kRestfulsLogin,
            RTopic::kRestfulsGetversion,
            RTopic::kRestfulsModifyuser,
            RTopic::kRestfulsResetpassword,
            RTopic::kRestfulsStartmeeting,
            RTopic::kRestfulsJoinmeeting,
            RTopic::kRestfulsRejoinmeeting,
            RTopic::kRestfulsMeetingdavevoinfo,
            RTopic::kRestfulsConferencepwd,
            RTopic::kRestfulsInviteonline,
            RTopic::kRestfulsV2Getversion,
            RTopic::kRestfulsV2Modifyuser,
            RTopic::kRestfulsV2Resetpassword,
            RTopic::kRestfulsV2Startmeeting,
            RTopic::kRestfulsV2Joinmeeting,
            RTopic::kRestfulsV3Getversion,
            RTopic::kRestfulsV3Modifyuser,
            RTopic::kRestfulsV3Resetpassword,
            RTopic::kRestfulsV3Startmeeting,
            RTopic::kRestfulsConferencesUpdate,
            RTopic::kRestfulsGetversionAsynchronous,
            RTopic::kRestfulsDomainsLoginAsynchronous,
            RTopic::kRestfulsConferencesUpdateAsynchronous,
            RTopic::kRestfulsConferencesPersonalinfo,
            RTopic::kRestfulsConferencesUpdateScheduling,
            RTopic::kRestfulsPasswordcheckconfig,
            RTopic::kRestfulsSystemconfig,
            RTopic::kRestfulsClientcompanyconfig,
            RTopic::kAppCmdJoinmeeting,
            RTopic::kAppCmdLoginhomepage,
            RTopic::kRestfulsNameplaturl,
            RTopic::kRestfulsLiveurl};
}

std::list<std::string> RRazUvodaMessageRouter::configEndpoints()
{
    // The meeting program's library's rule, as it is.
    const std::vector<std::string> &endpoints = RRtc::routerRuleEndpoints("RRtcConfigProcess");
    return {endpoints.begin(), endpoints.end()};
}

std::list<std::string> RRazUvodaMessageRouter::guiEndpoints()
{
    // The meeting program's library's rule, as it is.
    const std::vector<std::string> &endpoints = RRtc::routerRuleEndpoints("RRtcGuiProcess");
    return {endpoints.begin(), endpoints.end()};
}

std::list<std::string> RRazUvodaMessageRouter::sideEventEndpoints()
{
    // The topics both libraries answer, then this library's own: the
    // schedule list, the dictionary, the reminder, the roster reload and the
    // recordings.
    const std::vector<std::string> &shared = RRtc::sharedSideEventTopics();
    std::list<std::string> topics(shared.begin(), shared.end());
    for (const char *own :
         {RTopic::kConferencesMeetlistScheduleList, RTopic::kRrazuvodaDictionaryGet,
          RTopic::kConferencesPelmarkremindRemind, RTopic::kRrazuvodaRrostersReload,
          RTopic::kRrazuvodaRecordRecords, RTopic::kRrazuvodaRecordIdCreaterecorder,
          RTopic::kRrazuvodaRecordIdDownloadurl, RTopic::kRrazuvodaRecordIdPlayurl,
          RTopic::kRrazuvodaRecordingRecordings, RTopic::kRrazuvodaRecordRecordsPermission,
          RTopic::kRrazuvodaRecordRecordsPermissionState})
        topics.emplace_back(own);
    return topics;
}

std::list<std::string> RRazUvodaMessageRouter::loginEndpoints()
{
    return {RTopic::kRrazuvodaRappLoginCheckversion,
            RTopic::kRrazuvodaRappLoginUpdateconfig,
            RTopic::kRrazuvodaRappLoginDownloadconfig,
            RTopic::kRrazuvodaRappLoginCheckcertcode,
            RTopic::kRrazuvodaRappLoginLogindomain,
            RTopic::kRrazuvodaRappLoginServeraddress,
            RTopic::kRrazuvodaRappLoginLoginlogin,
            RTopic::kRrazuvodaRappLoginSmsloginlogin,
            RTopic::kRrazuvodaRappLoginAdloginlogin,
            RTopic::kRrazuvodaRappLoginOptions,
            RTopic::kHomepageQuit,
            RTopic::kRrazuvodaRappLoginConnectwsserver,
            RTopic::kRrazuvodaRappLoginWsserver,
            RTopic::kAppState,
            RTopic::kEndpointWsStatusHeartError,
            RTopic::kEndpointWsMessageOther,
            RTopic::kRrazuvodaRappConfigCompany,
            RTopic::kRrazuvodaRappConfigCompanyv3,
            RTopic::kRrazuvodaRappLoginGetcheckcode};
}

RRazUvodaMessageRouter::RRazUvodaMessageRouter(RAppMasterControl *ctrl)
{
    RRtc::RRestfulProcessWiring wiring;
    wiring.ctrl = ctrl;
    if (ctrl) {
        wiring.business = ctrl->getRestfulBusiness();
        wiring.thread = ctrl->getRestfulThread();
        wiring.loader = ctrl;
        wiring.managers = ctrl;
    }
    addRuleProcess(new RMessage::RMessageRouterRuleV1(restfulEndpoints()),
                   new RRtc::RRazuvodaRestfulProcess(wiring));
    if (ctrl && ctrl->configMgr())
        addRuleProcess(new RMessage::RMessageRouterRuleV1(configEndpoints()),
                       new RRtc::RRtcConfigProcess(ctrl->configMgr()));
    addRuleProcess(new RMessage::RMessageRouterRuleV1(guiEndpoints()), new GuiCommandsNotServed);
    addRuleProcess(new RMessage::RMessageRouterRuleV1(sideEventEndpoints()),
                   new AppSideEventProcess(wiring, ctrl));
    addRuleProcess(new RMessage::RMessageRouterRuleV1(loginEndpoints()),
                   new RRtcLoginProcess(ctrl));
}

RRazUvodaMessageRouter::~RRazUvodaMessageRouter() = default;

} // namespace Zq::RAppBusiness
