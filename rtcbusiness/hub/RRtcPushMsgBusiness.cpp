#include "rtcbusiness/hub/RRtcPushMsgBusiness.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RConfRemind_t.h"
#include "messages/RLiveSettingNotice_t.h"
#include "messages/RLiveStateNotice_t.h"
#include "messages/RPushInvitation_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/engine/RRtcPluginMgr.h"
#include "rtcbusiness/engine/RRtcRoomComponent.h"
#include "rtcbusiness/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/hub/RMessageTool.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

#include <charconv>
#include <cstdio>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// Pushes are small; anything far larger is not one.
constexpr std::size_t kMaxPushText = 1 << 20;

// Iterative parsing: no nesting depth can exhaust the stack.
bool parsePush(const std::string &text, rapidjson::Document &doc)
{
    if (text.size() > kMaxPushText)
        return false;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !doc.HasParseError() && doc.IsObject();
}

const rapidjson::Value *memberAt(const rapidjson::Value &root, const std::string &path)
{
    const rapidjson::Value *node = &root;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = path.find('.', start);
        const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
        if (!node->IsObject())
            return nullptr;
        const auto it = node->FindMember(
            rapidjson::Value(key.c_str(), static_cast<rapidjson::SizeType>(key.size())));
        if (it == node->MemberEnd())
            return nullptr;
        node = &it->value;
        if (dot == std::string::npos)
            return node;
        start = dot + 1;
    }
}

const rapidjson::Value *objectAt(const rapidjson::Value &root, const char *key)
{
    const rapidjson::Value *v = memberAt(root, key);
    return v && v->IsObject() ? v : nullptr;
}

bool stringAt(const rapidjson::Value &root, const char *key, std::string &out)
{
    const rapidjson::Value *v = memberAt(root, key);
    if (!v || !v->IsString())
        return false;
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

// A flag read as text: empty counts as "1", then "1" true and "0" false.
bool flagOf(const std::string &text)
{
    if (text.empty())
        return true;
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && value != 0;
}

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

} // namespace

RRtcPushMsgBusiness::RRtcPushMsgBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcPushMsgBusiness::~RRtcPushMsgBusiness() = default;

std::string RRtcPushMsgBusiness::sign()
{
    return "RRtcPushMsgBusiness";
}

std::string RRtcPushMsgBusiness::getSignName() const
{
    return "RRtcPushMsgCallback";
}

void RRtcPushMsgBusiness::parse_tree_field(const rapidjson::Value &root, const std::string &path,
                                           int &out)
{
    out = 0;
    const rapidjson::Value *v = memberAt(root, path);
    if (!v)
        return;
    if (v->IsInt()) {
        out = v->GetInt();
    } else if (v->IsString()) {
        int value = 0;
        const char *begin = v->GetString();
        const char *end = begin + v->GetStringLength();
        const auto r = std::from_chars(begin, end, value);
        if (r.ec == std::errc() && r.ptr == end)
            out = value;
    }
}

void RRtcPushMsgBusiness::parse_tree_field(const rapidjson::Value &root, const std::string &path,
                                           std::string &out)
{
    out.clear();
    const rapidjson::Value *v = memberAt(root, path);
    if (!v)
        return;
    if (v->IsString())
        out.assign(v->GetString(), v->GetStringLength());
    else if (v->IsInt64())
        out = std::to_string(v->GetInt64());
    else if (v->IsUint64())
        out = std::to_string(v->GetUint64());
    else if (v->IsBool())
        out = v->GetBool() ? "true" : "false";
}

bool RRtcPushMsgBusiness::handle_cloud_push_msg(const std::string &text)
{
    rapidjson::Document doc;
    std::string type;
    if (!parsePush(text, doc) || !stringAt(doc, "type", type)) {
        rtraceLog(3,
                  "RRtcPushMsgBusiness::handle_cloud_push_msg::dropped a push that is no "
                  "typed object, length:{0}",
                  text.size());
        return false;
    }
    rtraceLog(2, "RRtcPushMsgBusiness::handle_cloud_push_msg::type:{0},length:{1}", type,
              text.size());
    if (type == "InviteToMeeting") {
        handle_invite_to_meeting_msg(text);
    } else if (type == "noticeJoinConf") {
        handle_meeting_remind_msg(text);
        handle_other_msg(text);
    } else if (type == "LiveStatusChange") {
        handle_live_msg(text);
        handle_other_msg(text);
    } else if (type == "LiveSettingChange") {
        handle_LiveSettingChange_msg(text);
        handle_other_msg(text);
    } else {
        // The audience, presidium, device, sign-in and vote pushes have no
        // handler of their own yet; the catch-all forwards them unchanged.
        handle_other_msg(text);
    }
    return true;
}

void RRtcPushMsgBusiness::handle_heartError_msg(bool connected, const std::string &)
{
    slothjson::RSingleValue_bool_t value;
    value.value = connected;
    const std::string data = encoded(value);
    if (RRtcMasterControl *ctrl = masterCtrl()) {
        if (RRazUvodaCache *c = ctrl->cache())
            c->updateWSState(connected);
        pushToUi("endpoint:ws:status:heart:error", "terminals", "razuvoda", "client", data);
    }
    notfiyLayoutMsg("v2:razuvoda:rooms:ws", data, RMessage::eActionUpdate);
}

void RRtcPushMsgBusiness::notfiyLayoutMsg(const std::string &topic, const std::string &data,
                                          int action)
{
    slothjson::RMessageResponse_t response;
    response.header = RMessageTool::make_msg_header("davevo", topic.c_str(), "razuvoda", "davevo",
                                                    RMessage::eSchemaV2, action);
    response.header.traces.push_back(getSignName());
    response.result.code = 0;
    response.result.des = std::string();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

int RRtcPushMsgBusiness::pushToUi(const char *endpoint, const char *sign, const char *to,
                                  const char *from, const std::string &data)
{
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header(sign, endpoint, to, from, RMessage::eSchemaV1,
                                      RMessage::eActionUpdate),
        data);
    return push_msg_to_davevo(&msg);
}

void RRtcPushMsgBusiness::handle_other_msg(const std::string &text)
{
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return;
    pushToUi("endpoint:ws:message:other", "terminals", "razuvoda", "client", text);
    ctrl->notfiyNewMsg("v2:razuvoda:rooms:ws:msg", text);
}

void RRtcPushMsgBusiness::handle_invite_to_meeting_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc)) {
        std::printf("handle_invite_to_meeting_msg read_json error\n");
        return;
    }
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!data)
        return;
    std::string subject, confPwd, nickname, micAuto, camAuto, inviteType = "0";
    parse_tree_field(*data, "subject", subject);
    parse_tree_field(*data, "confPwd", confPwd);
    parse_tree_field(*data, "nickname", nickname);
    parse_tree_field(*data, "micautoenable", micAuto);
    parse_tree_field(*data, "camaraautoenable", camAuto);
    // The member itself, not the characters anywhere in the text.
    if (memberAt(*data, "inviteType"))
        parse_tree_field(*data, "inviteType", inviteType);

    RRtcMasterControl *ctrl = masterCtrl();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    if (c && c->selectRestfulJoinMeetingRsp().isAudience == "1") {
        // An audience member is asked in as a participant.
        c->updateAudientToGuest(true);
        slothjson::AcceptToPresidium_t accept;
        accept.confid = subject;
        accept.bAccept = true;
        ctrl->handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("terminals", "audiences:id:toguest:response", "davevo",
                                          "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
            encoded(accept)));
        if (c->selectConfActivity() == 5)
            return;
        if (room && room->getRoomId() == subject) {
            // Leaving the audience belongs to the audience manager, which
            // this library does not hold yet: the user interface hears that
            // the jump could not be made.
            rtraceLog(3, "RRtcPushMsgBusiness::handle_invite_to_meeting_msg::no audience manager "
                         "to leave the audience");
            pushToUi("audiences:id:jump:sdk:error", "terminals", "razuvoda", "client",
                     encoded(accept));
        }
    } else {
        if (inviteType == "1")
            return;
        slothjson::RPushInvitation_t invitation;
        // Only the inviter's name: the push also carries the meeting password.
        invitation.invitednickname = nickname;
        invitation.isaudient = 0;
        slothjson::RJoinMeetingInfo_t &join = invitation.callin_joinmeeting_ifon;
        join.conferenceId = subject;
        join.pwd = confPwd;
        join.nickname = nickname;
        join.bstartaudio = flagOf(micAuto);
        join.bstartvideo = flagOf(camAuto);
        if (ctrl) {
            const slothjson::RMessage_t msg = RMessageTool::make_msg(
                RMessageTool::make_msg_header(
                    "addressbookplugin", "conferences:mostrel:meetingcallin", "app", "razuvoda",
                    RMessage::eSchemaV1, RMessage::eActionUpdate),
                encoded(invitation));
            push_msg_to_davevo(&msg);
        }
    }
    if (room && (room->getRoomState() == 0 || room->getRoomId() != subject))
        handle_other_msg(text);
}

void RRtcPushMsgBusiness::handle_meeting_remind_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc)) {
        rtraceLog(3, "handle_meeting_remind_msg read_json error 11");
        return;
    }
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!data) {
        rtraceLog(3, "handle_meeting_remind_msg read_json error 22");
        return;
    }
    slothjson::RConfRemind_t remind;
    parse_tree_field(*data, "confName", remind.theme);
    parse_tree_field(*data, "confStarttime", remind.starttime);
    parse_tree_field(doc, "confChairmanName", remind.host);
    parse_tree_field(*data, "confSubject", remind.num);
    remind.joinmeeting_ifon.conferenceId = remind.num;
    parse_tree_field(*data, "confPasswd", remind.joinmeeting_ifon.pwd);
    int audio = 0, video = 0;
    parse_tree_field(*data, "audioEnable", audio);
    parse_tree_field(*data, "videoEnable", video);
    remind.joinmeeting_ifon.bstartaudio = audio == 1;
    remind.joinmeeting_ifon.bstartvideo = video == 1;
    notfiyLayoutMsg("v2:razuvoda:rooms:room:id:ctrl:sendremind", encoded(remind),
                    RMessage::eActionUpdate);
}

void RRtcPushMsgBusiness::handle_live_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    std::string confid;
    const rapidjson::Value *content = objectAt(doc, "content");
    const rapidjson::Value *state = content ? memberAt(*content, "state") : nullptr;
    if (!stringAt(doc, "confid", confid) || !state || !state->IsInt())
        return;
    slothjson::RLiveStateNotice_t notice;
    notice.confid = confid;
    notice.content.state = state->GetInt();
    if (!masterCtrl())
        return;
    pushToUi("conferences:id:states:live:change", "terminals", "davevo", "razuvoda",
             encoded(notice));
}

void RRtcPushMsgBusiness::handle_LiveSettingChange_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    slothjson::RLiveSettingNotice_t notice;
    const rapidjson::Value *content = objectAt(doc, "content");
    if (!stringAt(doc, "confid", notice.confid) || !content)
        return;
    const rapidjson::Value *isPublic = memberAt(*content, "isPublic");
    if (!isPublic || !isPublic->IsBool())
        return;
    slothjson::RLiveSetting_t &s = notice.content;
    stringAt(*content, "startTime", s.startTime);
    stringAt(*content, "chairman", s.chairman);
    stringAt(*content, "livePwd", s.livePwd);
    stringAt(*content, "subject", s.subject);
    stringAt(*content, "synopsis", s.synopsis);
    s.isPublic = isPublic->GetBool();
    if (!masterCtrl())
        return;
    pushToUi("conferences:id:states:live:setting:change", "terminals", "razuvoda", "client",
             encoded(notice));
}

} // namespace RRtc
} // namespace Zq
