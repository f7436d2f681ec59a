#include "rtcbusiness/shared/hub/RRtcGroupProcess.h"

#include "messages/RMessageResult_t.h"
#include "messages/RRazUvodaItemStates_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermGroupInfo_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

slothjson::RMessageResponse_t nonsupport(const slothjson::RMessage_t &msg)
{
    return RMessageTool::nonsupport_result(msg);
}

slothjson::RMessageResponse_t fromError(const slothjson::RMessage_t &msg)
{
    return RMessageTool::make_code_response(msg, RMessage::eParamError, "from error");
}

} // namespace

RRtcGroupProcess::RRtcGroupProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcGroupProcess")
{
    RRtcGroupProcess::init_endpoints();
}

RRtcGroupProcess::~RRtcGroupProcess() = default;

void RRtcGroupProcess::init_endpoints()
{
    set_can_process_endpoints({RTopic::kGroups, RTopic::kGroupsId, RTopic::kGroupsIdTerminal,
                               RTopic::kGroupsIdChange, RTopic::kGroupsIdTerminals});
}

bool RRtcGroupProcess::isEngineSender(const std::string &from)
{
    return from == "rtcengine";
}

slothjson::RMessage_t RRtcGroupProcess::make_leave_conference_msg(int code, const std::string &des)
{
    slothjson::RMessageResult_t result;
    result.code = static_cast<unsigned>(code);
    result.des = des;
    std::string data;
    slothjson::dump_to_string(result, data);
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("group", RTopic::kConferencesId, "razuvoda", "rtcengine",
                                      RMessage::eSchemaV1, RMessage::eActionRemove),
        data);
}

void RRtcGroupProcess::publish_group_notice(const std::string &endpoint, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header = RMessageTool::make_davevo_msg_header(endpoint, RMessage::eActionUpdate,
                                                           RMessage::eSchemaV2);
    response.header.traces.push_back("RRtcGroupProcess");
    response.result.code = RMessage::eNoError;
    response.result.des = std::string();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

slothjson::RMessageResponse_t RRtcGroupProcess::get(slothjson::RMessage_t *msg)
{
    if (!msg)
        return nonsupport(slothjson::RMessage_t());
    RRtcGroupManagerSeam *groups = masterControl() ? masterControl()->getGroupMgr() : nullptr;
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kGroups) {
        if (!RMessageTool::from_user_or_window(*msg))
            return fromError(*msg);
        if (!groups || groups->getGroups(msg->data) != 0)
            return nonsupport(*msg);
        return success_result(*msg, std::string());
    }
    if (e == RTopic::kGroupsIdTerminals) {
        if (groups)
            groups->getWaitMembers();
        return RMessageTool::make_code_response(*msg, RMessage::eNoError, std::string());
    }
    return RMessageProcess::get(msg);
}

slothjson::RMessageResponse_t RRtcGroupProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return nonsupport(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRtcGroupManagerSeam *groups = ctrl ? ctrl->getGroupMgr() : nullptr;
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kGroupsIdChange)
        return groups ? groups->termChangeGroup(msg) : nonsupport(*msg);
    if (e != RTopic::kGroups && e != RTopic::kGroupsId && e != RTopic::kGroupsIdTerminal)
        return RMessageProcess::update(msg);
    if (!isEngineSender(msg->header.from))
        return fromError(*msg);
    if (!groups)
        return nonsupport(*msg);
    if (e == RTopic::kGroups) {
        if (groups->updateAllGroup(msg->data) != 0)
            return nonsupport(*msg);
        ctrl->push_msg(*msg);
        slothjson::RRazUvodaItemStates_t waiting;
        if (RRazUvodaCache *c = ctrl->cache())
            for (const auto &entry : c->select_waititems())
                waiting.states.push_back(
                    RRtcJsonAdapter::make_json_t_from_r_type(entry.second.state()));
        std::string text;
        if (!slothjson::dump_to_string(waiting, text))
            text.clear();
        publish_group_notice(RTopic::kGroupsIdTerminals, text);
    } else if (e == RTopic::kGroupsId) {
        if (groups->joinGroup(msg->data) != 0)
            return nonsupport(*msg);
        ctrl->push_msg(*msg);
        publish_group_notice(RTopic::kGroupsId, msg->data);
    } else {
        if (groups->termEnterGroup(msg->data) != 0)
            return nonsupport(*msg);
        ctrl->push_msg(*msg);
        slothjson::RTermGroupInfo_t info;
        slothjson::RStateError_t entered;
        if (slothjson::load_from_string(msg->data, info))
            entered.istate = static_cast<int>(info.termInfo.suid);
        std::string text;
        slothjson::dump_to_string(entered, text);
        publish_group_notice(RTopic::kRoomEnterWait, text);
    }
    return success_result(*msg, std::string());
}

slothjson::RMessageResponse_t RRtcGroupProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return nonsupport(slothjson::RMessage_t());
    RRtcMasterControl *ctrl = masterControl();
    RRtcGroupManagerSeam *groups = ctrl ? ctrl->getGroupMgr() : nullptr;
    const std::string &e = msg->header.endpoint;
    if (e == RTopic::kGroupsId)
        return groups ? groups->leaveGroup(msg) : nonsupport(*msg);
    if (e != RTopic::kGroupsIdTerminal)
        return RMessageProcess::remove(msg);
    if (RMessageTool::from_user_or_window(*msg))
        return groups ? groups->removeTermFromGroup(msg) : nonsupport(*msg);
    if (!isEngineSender(msg->header.from))
        return fromError(*msg);
    // A terminal left a group. The data is checked: a report that does not
    // load is about no terminal at all, never this one.
    slothjson::RTermGroupInfo_t info;
    const bool loaded = slothjson::load_from_string(msg->data, info);
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (loaded && c) {
        const int ownSuid = c->termState(c->selectConfTermIdByType(Zq::eTerminalType_Own)).suid();
        if (ownSuid == static_cast<int>(info.termInfo.suid) && info.userGroup.groupType == 1)
            return success_result(make_leave_conference_msg(3, std::string()), std::string());
    }
    if (!groups || groups->termLeaveGroup(msg->data) != 0)
        return nonsupport(*msg);
    ctrl->push_msg(*msg);
    publish_group_notice(RTopic::kRoomLeaveWait, msg->data);
    return success_result(*msg, std::string());
}

} // namespace RRtc
} // namespace Zq
