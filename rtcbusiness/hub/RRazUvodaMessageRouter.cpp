/*
 * Maps message endpoints to the objects that handle them. The constructor walks the rule table
 * once, makes one process per entry and files it under each of the entry's endpoints, and route()
 * then only looks the endpoint up. createProcess() picks the class by name and wires it to the
 * master control. What it reads from the master control is read at construction, so the parts it
 * needs should be set there before the router is made.
 */
#include "rtcbusiness/hub/RRazUvodaMessageRouter.h"

#include "rtcbusiness/conference/RBeforeJoiningInfosProcess.h"
#include "rtcbusiness/conference/RRtcAudiencesProcess.h"
#include "rtcbusiness/conference/RRtcConferenceCtrlProcess.h"
#include "rtcbusiness/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/conference/RRtcConfigProcess.h"
#include "rtcbusiness/conference/RRtcVTableProcess.h"
#include "rtcbusiness/hub/RMessageRouterRuleV1.h"
#include "rtcbusiness/hub/RRazuvodaOptionsProcess.h"
#include "rtcbusiness/hub/RRazuvodaRestfulProcess.h"
#include "rtcbusiness/hub/RRtcDeviceProcess.h"
#include "rtcbusiness/hub/RRtcGroupProcess.h"
#include "rtcbusiness/hub/RRtcGuiProcess.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/hub/RRtcMeetingManagerCalls.h"
#include "rtcbusiness/hub/RRtcModeMgrProcess.h"
#include "rtcbusiness/hub/RRtcPlaceholderProcess.h"
#include "rtcbusiness/hub/RRtcRouterTable.h"
#include "rtcbusiness/hub/RRtcSideEventProcess.h"
#include "rtcbusiness/hub/RRtcTerminalProcess.h"
#include "rtcbusiness/hub/RRtcTerminalStatusProcess.h"
#include "rtcbusiness/login/RRtcLoginProcess.h"
#include "rtcbusiness/rest/RRtcMeetingRestful.h"

namespace Zq {
namespace RRtc {

RRazUvodaMessageRouter::RRazUvodaMessageRouter(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{
    for (const RRtcRouterRuleEntry &entry : routerRuleTable()) {
        // Never null, since an unknown name gives a placeholder, so the process is used below
        // without a test.
        RMessage::RMessageProcess *process = createProcess(entry.processClass, m_ctrl);
        auto *rule = new RMessage::RMessageRouterRuleV1();
        for (const std::string &endpoint : entry.endpoints) {
            rule->add_can_process_endpoint(endpoint);
            // emplace() keeps an existing entry: if two table entries list the same endpoint,
            // route() gives the process of the earlier one.
            m_index.emplace(endpoint, process);
        }
        addRuleProcess(rule, process);
    }
}

RRazUvodaMessageRouter::~RRazUvodaMessageRouter() = default;

RMessage::RMessageProcess *RRazUvodaMessageRouter::route(const slothjson::RMessage_t *msg)
{
    if (!msg)
        return nullptr;
    // The whole endpoint must match; unlike the topic tree there is no fallback to a shorter
    // prefix. An endpoint missing from the table gives null, which the caller has to handle.
    const auto it = m_index.find(msg->header.endpoint);
    return it == m_index.end() ? nullptr : it->second;
}

RMessage::RMessageProcess *RRazUvodaMessageRouter::createProcess(const std::string &className,
                                                                 RRtcMasterControl *ctrl)
{
    // Without a master control or its config manager this test fails, no later test matches the
    // name, and the placeholder at the end takes over the config endpoints.
    if (className == "RRtcConfigProcess" && ctrl && ctrl->getConfigMgr())
        return new RRtcConfigProcess(ctrl->getConfigMgr());
    // Both classes take the same wiring record but fill different parts of it: the side-event
    // process gets no business, meeting thread or loader.
    if (className == "RRazuvodaRestfulProcess" || className == "RRtcSideEventProcess") {
        // The parts of the master control that are not made yet are null
        // here, and the topics that need them are answered without them.
        RRestfulProcessWiring wiring;
        wiring.ctrl = ctrl;
        // Copied into the wiring now, so a REST thread set on the master control later does not
        // reach this record.
        wiring.thread = ctrl ? ctrl->getRestfulThread() : nullptr;
        if (className == "RRazuvodaRestfulProcess") {
            // The meeting's REST business answers the requests served within
            // the call (password check, invitations).
            if (RRtcMeetingRestful *restful = ctrl ? ctrl->meetingRestful() : nullptr) {
                // Business and thread come from the same REST object and are set together; without
                // that object both keep the record's defaults.
                wiring.business = restful->business();
                wiring.meetingThread = restful->thread();
            }
            // The login manager's topics (a link's join, the home page's
            // token).
            wiring.managers =
                ctrl ? static_cast<RRestfulManagerCalls *>(ctrl->meetingManagers()) : nullptr;
            // The lists a successful login loads (meeting list, address
            // books, live list) and the databases they need.
            wiring.loader =
                ctrl ? static_cast<RRestfulListLoader *>(ctrl->meetingManagers()) : nullptr;
            return new RRazuvodaRestfulProcess(wiring);
        }
        // Casting a null manager pointer gives null again, so managers that do not exist yet stay
        // null in the wiring. For the REST process above, managers and loader are two base-class
        // views of one object.
        wiring.managers =
            ctrl ? static_cast<RRestfulManagerCalls *>(ctrl->meetingManagers()) : nullptr;
        return new RRtcSideEventProcess(wiring);
    }
    // From here on the processes get the master control itself, passed on as it is even when null.
    if (className == "RRazuvodaOptionsProcess")
        return new RRazuvodaOptionsProcess(ctrl);
    if (className == "RRtcGuiProcess")
        return new RRtcGuiProcess(ctrl);
    if (className == "RRtcGroupProcess")
        return new RRtcGroupProcess(ctrl);
    if (className == "RRtcTerminalStatusProcess")
        return new RRtcTerminalStatusProcess(ctrl);
    if (className == "RRtcTerminalProcess")
        return new RRtcTerminalProcess(ctrl);
    if (className == "RRtcModeMgrProcess")
        return new RRtcModeMgrProcess(ctrl);
    if (className == "RRtcConferenceProcess")
        return new RRtcConferenceProcess(ctrl);
    if (className == "RRtcConferenceCtrlProcess")
        return new RRtcConferenceCtrlProcess(ctrl);
    if (className == "RRtcDeviceProcess")
        return new RRtcDeviceProcess(ctrl);
    if (className == "RRtcVTableProcess")
        return new RRtcVTableProcess(ctrl);
    if (className == "RBeforeJoiningInfosProcess")
        return new RBeforeJoiningInfosProcess(ctrl);
    if (className == "RRtcAudiencesProcess")
        return new RRtcAudiencesProcess(ctrl);
    // This class lives in another namespace than the others, while the table's name for it carries
    // no namespace.
    if (className == "RRtcLoginProcess")
        return new RAppBusiness::RRtcLoginProcess(ctrl);
    // The placeholder is told the name it stands in for, and its endpoints still route to an
    // object instead of null.
    return new RRtcPlaceholderProcess(ctrl, className);
}

} // namespace RRtc
} // namespace Zq
