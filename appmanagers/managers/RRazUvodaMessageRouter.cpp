#include "appmanagers/managers/RRazUvodaMessageRouter.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRtcRecordsMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfigProcess.h"
#include "rtcbusiness/shared/hub/RMessageRouterRuleV1.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazuvodaRestfulProcess.h"
#include "rtcbusiness/shared/hub/RRtcRouterTable.h"
#include "rtcbusiness/shared/hub/RRtcSideEventProcess.h"
#include "rtcbusiness/shared/login/RRtcLoginProcess.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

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
        if (msg && m_managers && msg->header.endpoint == "rrazuvoda:rrosters:reload") {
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
            if (e == "rrazuvoda:Record:Records")
                return records->getRecords(msg);
            if (e == "rrazuvoda:recording:recordings")
                return records->getShareRecords(msg);
            if (e == "rrazuvoda:Record:id:downloadurl")
                return records->getDownloadUrl(msg);
            if (e == "rrazuvoda:Record:Records:Permission")
                return records->getRecordPremission(msg);
            if (e == "rrazuvoda:Record:Records:Permission:State")
                return records->setRecordPremission(msg);
            if (e == "rrazuvoda:Record:id:playurl")
                return records->getRecordUrl(msg);
            if (e == "rrazuvoda:Record:id:createrecorder")
                return records->createRecorder(msg);
        }
        // The schedule's free slots and a dictionary: the service's answer
        // follows as a push on the same topic.
        if (msg && m_ctrl &&
            (msg->header.endpoint == "conferences:meetlist:scheduleList" ||
             msg->header.endpoint == "rrazuvoda:dictionary:get")) {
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
    return {"restfuls:domains",
            "restfuls:domains:login",
            "restfuls:login",
            "restfuls:getversion",
            "restfuls:modifyuser",
            "restfuls:resetpassword",
            "restfuls:startmeeting",
            "restfuls:joinmeeting",
            "restfuls:rejoinmeeting",
            "restfuls:meetingdavevoinfo",
            "restfuls:conferencepwd",
            "restfuls:inviteonline",
            "restfuls:v2:getversion",
            "restfuls:v2:modifyuser",
            "restfuls:v2:resetpassword",
            "restfuls:v2:startmeeting",
            "restfuls:v2:joinmeeting",
            "restfuls:v3:getversion",
            "restfuls:v3:modifyuser",
            "restfuls:v3:resetpassword",
            "restfuls:v3:startmeeting",
            "restfuls:conferences:update",
            "restfuls:getversion:asynchronous",
            "restfuls:domains:login:asynchronous",
            "restfuls:conferences:update:asynchronous",
            "restfuls:conferences:personalinfo",
            "restfuls:conferences:update:scheduling",
            "restfuls:passwordcheckconfig",
            "restfuls:systemconfig",
            "restfuls:clientcompanyconfig",
            "app:cmd:joinmeeting",
            "app:cmd:loginhomepage",
            "restfuls:nameplaturl",
            "restfuls:liveurl"};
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
    for (const char *own : {"conferences:meetlist:scheduleList", "rrazuvoda:dictionary:get",
                            "conferences:pelmarkremind:remind", "rrazuvoda:rrosters:reload",
                            "rrazuvoda:Record:Records", "rrazuvoda:Record:id:createrecorder",
                            "rrazuvoda:Record:id:downloadurl", "rrazuvoda:Record:id:playurl",
                            "rrazuvoda:recording:recordings", "rrazuvoda:Record:Records:Permission",
                            "rrazuvoda:Record:Records:Permission:State"})
        topics.emplace_back(own);
    return topics;
}

std::list<std::string> RRazUvodaMessageRouter::loginEndpoints()
{
    return {"rrazuvoda:rapp:login:checkversion",
            "rrazuvoda:rapp:login:updateconfig",
            "rrazuvoda:rapp:login:downloadconfig",
            "rrazuvoda:rapp:login:checkcertcode",
            "rrazuvoda:rapp:login:logindomain",
            "rrazuvoda:rapp:login:serveraddress",
            "rrazuvoda:rapp:login:loginlogin",
            "rrazuvoda:rapp:login:smsloginlogin",
            "rrazuvoda:rapp:login:adloginlogin",
            "rrazuvoda:rapp:login:options",
            "homepage:quit",
            "rrazuvoda:rapp:login:connectwsserver",
            "rrazuvoda:rapp:login:wsserver",
            "app:state",
            "endpoint:ws:status:heart:error",
            "endpoint:ws:message:other",
            "rrazuvoda:rapp:config:company",
            "rrazuvoda:rapp:config:companyv3",
            "rrazuvoda:rapp:login:getcheckcode"};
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
