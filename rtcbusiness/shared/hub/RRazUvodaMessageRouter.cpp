#include "rtcbusiness/shared/hub/RRazUvodaMessageRouter.h"

#include "rtcbusiness/shared/conference/RBeforeJoiningInfosProcess.h"
#include "rtcbusiness/shared/conference/RRtcAudiencesProcess.h"
#include "rtcbusiness/shared/conference/RRtcConferenceCtrlProcess.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/conference/RRtcConfigProcess.h"
#include "rtcbusiness/shared/conference/RRtcVTableProcess.h"
#include "rtcbusiness/shared/hub/RMessageRouterRuleV1.h"
#include "rtcbusiness/shared/hub/RRazuvodaOptionsProcess.h"
#include "rtcbusiness/shared/hub/RRazuvodaRestfulProcess.h"
#include "rtcbusiness/shared/hub/RRtcDeviceProcess.h"
#include "rtcbusiness/shared/hub/RRtcGroupProcess.h"
#include "rtcbusiness/shared/hub/RRtcGuiProcess.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcMeetingManagerCalls.h"
#include "rtcbusiness/shared/hub/RRtcModeMgrProcess.h"
#include "rtcbusiness/shared/hub/RRtcPlaceholderProcess.h"
#include "rtcbusiness/shared/hub/RRtcRouterTable.h"
#include "rtcbusiness/shared/hub/RRtcSideEventProcess.h"
#include "rtcbusiness/shared/hub/RRtcTerminalProcess.h"
#include "rtcbusiness/shared/hub/RRtcTerminalStatusProcess.h"
#include "rtcbusiness/shared/login/RRtcLoginProcess.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"

namespace Zq {
namespace RRtc {

RRazUvodaMessageRouter::RRazUvodaMessageRouter(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{
    for (const RRtcRouterRuleEntry &entry : routerRuleTable()) {
        RMessage::RMessageProcess *process = createProcess(entry.processClass, m_ctrl);
        auto *rule = new RMessage::RMessageRouterRuleV1();
        for (const std::string &endpoint : entry.endpoints) {
            rule->add_can_process_endpoint(endpoint);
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
    const auto it = m_index.find(msg->header.endpoint);
    return it == m_index.end() ? nullptr : it->second;
}

RMessage::RMessageProcess *RRazUvodaMessageRouter::createProcess(const std::string &className,
                                                                 RRtcMasterControl *ctrl)
{
    if (className == "RRtcConfigProcess" && ctrl && ctrl->getConfigMgr())
        return new RRtcConfigProcess(ctrl->getConfigMgr());
    if (className == "RRazuvodaRestfulProcess" || className == "RRtcSideEventProcess") {
        // The parts of the master control that are not made yet are null
        // here, and the topics that need them are answered without them.
        RRestfulProcessWiring wiring;
        wiring.ctrl = ctrl;
        wiring.thread = ctrl ? ctrl->getRestfulThread() : nullptr;
        if (className == "RRazuvodaRestfulProcess") {
            // The meeting's REST business answers the requests served within
            // the call (password check, invitations).
            if (RRtcMeetingRestful *restful = ctrl ? ctrl->meetingRestful() : nullptr) {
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
        wiring.managers =
            ctrl ? static_cast<RRestfulManagerCalls *>(ctrl->meetingManagers()) : nullptr;
        return new RRtcSideEventProcess(wiring);
    }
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
    if (className == "RRtcLoginProcess")
        return new RAppBusiness::RRtcLoginProcess(ctrl);
    return new RRtcPlaceholderProcess(ctrl, className);
}

} // namespace RRtc
} // namespace Zq
