#include "appmanagers/managers/RRtcPushMsgBusiness.h"

#include "messages/RRecordTaskState_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <rapidjson/document.h>

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq::RAppBusiness {

using RMessage::RMessageTool;

namespace {

// Pushes are small; anything far larger is not one.
constexpr std::size_t kMaxPushText = 1 << 20;

bool parsePush(const std::string &text, rapidjson::Document &doc)
{
    if (text.size() > kMaxPushText)
        return false;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !doc.HasParseError() && doc.IsObject();
}

} // namespace

RRtcPushMsgBusiness::RRtcPushMsgBusiness(RRtc::RRtcBusinessConfig config)
    : RRtc::RRtcPushMsgBusiness(config)
{}

RRtcPushMsgBusiness::~RRtcPushMsgBusiness() = default;

bool RRtcPushMsgBusiness::handle_cloud_push_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc)) {
        rtraceLog(3, "RRtcPushMsgBusiness::handle_cloud_push_msg: not a JSON object, length:{0}",
                  text.size());
        return true;
    }
    const auto it = doc.FindMember("type");
    if (it == doc.MemberEnd() || !it->value.IsString()) {
        rtraceLog(3, "RRtcPushMsgBusiness::handle_cloud_push_msg: no type, length:{0}",
                  text.size());
        return true;
    }
    const std::string type(it->value.GetString(), it->value.GetStringLength());
    // The text itself is not logged: some pushes carry a cascade token.
    rtraceLog(2, "RRtcPushMsgBusiness::handle_cloud_push_msg:msg:{0}", type);
    using Handler = void (RRtcPushMsgBusiness::*)(const std::string &);
    struct Row
    {
        const char *type;
        Handler handler; // null: accepted and ignored
    };
    static const Row rows[] = {
        {"InviteToMeeting", &RRtcPushMsgBusiness::handle_invite_to_meeting_msg},
        {"noticeJoinConf", nullptr},
        {"LiveStatusChange", &RRtcPushMsgBusiness::handle_live_msg},
        {"LiveSettingChange", &RRtcPushMsgBusiness::handle_LiveSettingChange_msg},
        {"UpdateRecordTaskState", &RRtcPushMsgBusiness::handle_UpdateRecordTaskState_msg},
        {"AudientStateChange", &RRtcPushMsgBusiness::handle_AudientStateChange_msg},
        // Accepting a presidium request changes nothing on this side.
        {"AcceptToPresidium", nullptr},
        {"RefuseToPresidium", &RRtcPushMsgBusiness::handle_RefuseToPresidium_msg},
        {"ApplyForPresidiumStatusChange",
         &RRtcPushMsgBusiness::handle_ApplyForPresidiumStatusChange_msg},
        {"DeviceOffline", &RRtcPushMsgBusiness::handle_DevicesOff_msg},
        {"SameTerminalEnterRoom", &RRtcPushMsgBusiness::handle_SameTerminalEnterRoom_msg},
    };
    for (const Row &row : rows) {
        if (type != row.type)
            continue;
        if (row.handler)
            (this->*row.handler)(text);
        return true;
    }
    handle_other_msg(text);
    return true;
}

void RRtcPushMsgBusiness::handle_UpdateRecordTaskState_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc)) {
        rtraceLog(3, "RRtcPushMsgBusiness::handle_UpdateRecordTaskState_msg read_json error");
        return;
    }
    const auto content = doc.FindMember("content");
    if (content == doc.MemberEnd())
        return;
    slothjson::RRecordTaskState_t state;
    parse_tree_field(content->value, "recordId", state.recordId);
    parse_tree_field(content->value, "convertStatus", state.convertStatus);
    parse_tree_field(content->value, "taskId", state.taskId);
    std::string data;
    slothjson::dump_to_string(state, data);
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("terminals", RTopic::kConferencesIdStatesRecordTransfer,
                                      "razuvoda", "client", 0, 1),
        data);
    if (RRtc::RRtcMasterControl *ctrl = masterCtrl())
        ctrl->push_msg(msg);
}

} // namespace Zq::RAppBusiness
