/*
 * Turns the JSON text of a service push into cache updates, messages to the user interface and
 * notices to subscribers. handle_cloud_push_msg reads the type and hands the whole text to the
 * matching handler, which parses it again for itself, so no parsed state passes between them. Two
 * helpers lead out: pushToUi sends a schema V1 message through push_msg_to_davevo, and
 * notfiyLayoutMsg gives a schema V2 response to the subscriber registry. What the handlers know of
 * the present meeting comes from the cache, and those that leave the audience change the
 * conference activity there only after the leave succeeded.
 */
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RAudientStateChange_t.h"
#include "messages/RConfContent_t.h"
#include "messages/RConfRemind_t.h"
#include "messages/RLiveSettingNotice_t.h"
#include "messages/RLiveStateNotice_t.h"
#include "messages/RPlatformConf_t.h"
#include "messages/RPushInvitation_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSignAddMsg_t.h"
#include "messages/RSignStartMsg_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RVoteMsg_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <charconv>
#include <cstdlib>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// Pushes are small; anything far larger is not one.
constexpr std::size_t kMaxPushText = 1 << 20;

// Iterative parsing: no nesting depth can exhaust the stack.
bool parsePush(const std::string &text, rapidjson::Document &doc)
{
    // The length is checked before parsing, so an oversized text costs no parse. A text of exactly
    // 1048576 bytes still passes.
    if (text.size() > kMaxPushText)
        return false;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    // Valid JSON is not enough: a root that is an array or a bare value, such as [1], is refused
    // as well.
    return !doc.HasParseError() && doc.IsObject();
}

// Walks a dotted path one object at a time and returns null when a step is missing or would enter
// something that is no object. The result points into the document, so it must not outlive it. A
// key that itself contains a dot cannot be reached.
const rapidjson::Value *memberAt(const rapidjson::Value &root, const std::string &path)
{
    const rapidjson::Value *node = &root;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type dot = path.find('.', start);
        // For "a.b" the first round finds the dot at 1 and takes "a", then start becomes 2 and the
        // second round takes "b". With no dot left, substr gets npos and reads to the end of the
        // path.
        const std::string key = path.substr(start, dot == std::string::npos ? dot : dot - start);
        if (!node->IsObject())
            return nullptr;
        // The rapidjson value built here refers to the characters of key without copying them,
        // which is enough because key lives until the end of the round.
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

// Accepts strings only and converts nothing, unlike parse_tree_field. On false the target is
// untouched, so callers that ignore the result leave the field at its default.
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
    // Only the leading number counts: "2" and "1x" give true, while "x" gives false because no
    // digit is read.
    return r.ec == std::errc() && value != 0;
}

// The invitation's microphone from the meeting's switch of that name, which
// the service writes into the invitation as it writes it into the join's
// answer: "1" when everyone joins the meeting muted. The microphone starts
// on only where the switch is off ("0") or not given (empty); a text that
// does not read starts it muted.
bool microphoneOnFor(const std::string &text)
{
    if (text.empty())
        return true;
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number equal to zero: "0" and "00" turn the microphone on, "0x" and
    // "1" leave it muted.
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && value == 0;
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

// notfiyLayoutMsg writes this text into the traces of each notice to subscribers; it differs from
// the one sign() returns.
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

// Gives the text form of a scalar: 7 becomes "7" and true becomes "true". A missing member, null,
// a fraction, an object or an array leaves the target empty, because it is cleared first. Integers
// too large for the signed 64-bit form are written through the unsigned one.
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

// The result tells whether the push was a typed object, not whether its handler could use it: a
// push that a handler drops for a missing field still returns true.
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
    // The type and the length are logged but not the text, since an invitation carries the meeting
    // password.
    rtraceLog(2, "RRtcPushMsgBusiness::handle_cloud_push_msg::type:{0},length:{1}", type,
              text.size());
    if (type == "InviteToMeeting") {
        handle_invite_to_meeting_msg(text);
    } else if (type == "noticeJoinConf") {
        // Reminders and both live notices go out twice: first as the record their own handler
        // builds, then as raw text through handle_other_msg. The second happens even when the
        // first handler dropped the push.
        handle_meeting_remind_msg(text);
        handle_other_msg(text);
    } else if (type == "LiveStatusChange") {
        handle_live_msg(text);
        handle_other_msg(text);
    } else if (type == "LiveSettingChange") {
        handle_LiveSettingChange_msg(text);
        handle_other_msg(text);
    } else if (type == "AudientStateChange") {
        handle_AudientStateChange_msg(text);
    } else if (type == "AcceptToPresidium") {
        handle_AcceptToPresidium_msg(text);
    } else if (type == "RefuseToPresidium") {
        handle_RefuseToPresidium_msg(text);
    } else if (type == "ApplyForPresidiumStatusChange") {
        handle_ApplyForPresidiumStatusChange_msg(text);
    } else if (type == "DeviceOffline") {
        handle_DevicesOff_msg(text);
    } else if (type == "SameTerminalEnterRoom") {
        handle_SameTerminalEnterRoom_msg(text);
    } else if (type == "startVote" || type == "endVote" || type == "deleteVote" || type == "back") {
        // One handler serves these four types. It reads the type again and copies it into the
        // notice, which is how a subscriber tells them apart.
        handle_vote_msg(text);
    } else if (type == "SignStart") {
        handle_signstart_msg(text);
    } else if (type == "SignAdd") {
        handle_signadd_msg(text);
    } else if (type == "SignStop") {
        handle_signstop_msg(text);
    } else {
        // An unknown type is no error: its raw text is passed on and the method returns true.
        handle_other_msg(text);
    }
    return true;
}

// The cache is given the connection state before the interface and the subscribers hear of it, so
// a listener that asks the cache on the notice does not run ahead of the update. Without a master
// control the subscribers are still told.
void RRtcPushMsgBusiness::handle_heartError_msg(bool connected, const std::string &)
{
    slothjson::RSingleValue_bool_t value;
    value.value = connected;
    const std::string data = encoded(value);
    if (RRtcMasterControl *ctrl = masterCtrl()) {
        if (RRazUvodaCache *c = ctrl->cache())
            c->updateWSState(connected);
        pushToUi(RTopic::kEndpointWsStatusHeartError, "terminals", "razuvoda", "client", data);
    }
    notfiyLayoutMsg(RTopic::kRoomsWs, data, RMessage::eActionUpdate);
}

// A string the caller still needs binds to this overload and is copied, as in
// handle_AudientStateChange_msg, which sends the same data to the interface later. Temporaries
// take the overloads below and are moved through.
void RRtcPushMsgBusiness::notfiyLayoutMsg(const std::string &topic, const std::string &data,
                                          int action)
{
    notfiyLayoutMsg(topic, std::string(data), action);
}

void RRtcPushMsgBusiness::notfiyLayoutMsg(const std::string &topic, std::string &&data, int action)
{
    notfiyLayoutMsg(topic.c_str(), std::move(data), action);
}

// The other overloads end here. The response reports success, with code 0 and an empty
// description, and takes over the caller's data, whose string must not be relied on afterwards.
void RRtcPushMsgBusiness::notfiyLayoutMsg(const char *topic, std::string &&data, int action)
{
    // The header is written in the response's own, not made apart and
    // moved over it.
    slothjson::RMessageResponse_t response;
    RMessageTool::fill_msg_header(response.header, "davevo", topic, "razuvoda", "davevo",
                                  RMessage::eSchemaV2, action);
    response.header.traces.push_back(getSignName());
    response.result.code = 0;
    response.result.des = std::string();
    response.data = std::move(data);
    // The registry receives the address of a local object, which is valid only until this method
    // returns.
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

// The action is fixed to update. handle_AudientStateChange_msg may need a removal and therefore
// builds its message itself. The result of push_msg_to_davevo is handed back, but the callers here
// do not look at it.
int RRtcPushMsgBusiness::pushToUi(const char *endpoint, const char *sign, const char *to,
                                  const char *from, const std::string &data)
{
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header(sign, endpoint, to, from, RMessage::eSchemaV1,
                                      RMessage::eActionUpdate),
        data);
    return push_msg_to_davevo(&msg);
}

// Passes the text on unparsed, first to the interface and then through the master control. Without
// a master control neither of them gets it.
void RRtcPushMsgBusiness::handle_other_msg(const std::string &text)
{
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl)
        return;
    pushToUi(RTopic::kEndpointWsMessageOther, "terminals", "razuvoda", "client", text);
    ctrl->notfiyNewMsg(RTopic::kRoomsWsMsg, text);
}

// There are two cases. A client that the cache holds as an audience member is turned into a
// participant and leaves the audience; for any other client the invitation is put to the app with
// the data needed to join. The raw text follows at the end, unless one of the early returns was
// taken or the client is already in that meeting.
void RRtcPushMsgBusiness::handle_invite_to_meeting_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc)) {
        rtraceLog(3, "RRtcPushMsgBusiness::handle_invite_to_meeting_msg read_json error");
        return;
    }
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!data)
        return;
    // The default "0" survives only because the member is looked up before it is read:
    // parse_tree_field clears its target first and would turn a missing inviteType into an empty
    // text.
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
            RMessageTool::make_msg_header("terminals", RTopic::kAudienceIdToguestResponse, "davevo",
                                          "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
            encoded(accept)));
        // Activity 5 is set below, and in handle_AcceptToPresidium_msg, once the audience has been
        // left. A repeated invitation therefore stops here and does not leave a second time.
        if (c->selectConfActivity() == 5)
            return;
        // The audience is left only for the meeting the client is in. An invitation to another
        // meeting skips this block and reaches the interface as raw text at the end.
        if (room && room->getRoomId() == subject) {
            // The audience is left through the audience manager; without
            // one, or when it refuses, the user interface hears that the
            // jump could not be made.
            if (audienceLeave("Master Audient To Guest") != 0) {
                pushToUi(RTopic::kAudienceIdJumpSdkError, "terminals", "razuvoda", "client",
                         encoded(accept));
            } else {
                // This runs only after the leave returned 0; the activity is changed before
                // subscribers get the room notice, so they are not told of a move the cache has
                // not heard of.
                c->updateConfActivity(5);
                slothjson::RRoomInfo_t roomInfo;
                roomInfo.roomOper = 0;
                notfiyLayoutMsg(RTopic::kRoom, encoded(roomInfo), RMessage::eActionUpdate);
            }
        }
    } else {
        // An invitation of type "1" ends here for a client that is no audience member: the app is
        // not asked and the raw text is not passed on.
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
        // The two texts are read in opposite senses. For the microphone "1" means muted and "0"
        // means on; for the camera "1" means on and "0" means off. An empty text turns either of
        // them on.
        join.bstartaudio = microphoneOnFor(micAuto);
        join.bstartvideo = flagOf(camAuto);
        if (ctrl) {
            const slothjson::RMessage_t msg = RMessageTool::make_msg(
                RMessageTool::make_msg_header(
                    "addressbookplugin", RTopic::kConferencesMostrelMeetingcallin, "app",
                    "razuvoda", RMessage::eSchemaV1, RMessage::eActionUpdate),
                encoded(invitation));
            push_msg_to_davevo(&msg);
        }
    }
    // Room state 0 is enough to pass the text on, even when the room id equals the subject.
    // Without a room component nothing is passed on here.
    if (room && (room->getRoomState() == 0 || room->getRoomId() != subject))
        handle_other_msg(text);
}

// Builds a reminder that also holds the data for joining, so a receiver can enter the meeting from
// the notice alone. Apart from the data object no member is required: a missing text stays empty.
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
    // The chairman's name is read from the root of the push, the other fields from its data
    // object.
    parse_tree_field(doc, "confChairmanName", remind.host);
    parse_tree_field(*data, "confSubject", remind.num);
    remind.joinmeeting_ifon.conferenceId = remind.num;
    parse_tree_field(*data, "confPasswd", remind.joinmeeting_ifon.pwd);
    int audio = 0, video = 0;
    parse_tree_field(*data, "audioEnable", audio);
    parse_tree_field(*data, "videoEnable", video);
    // Audio and video start only on 1 or "1". A missing or unreadable member was read as 0 and
    // leaves the device off.
    remind.joinmeeting_ifon.bstartaudio = audio == 1;
    remind.joinmeeting_ifon.bstartvideo = video == 1;
    notfiyLayoutMsg(RTopic::kRoomSendRemind, encoded(remind), RMessage::eActionUpdate);
}

// The confid must be a string and content.state an integer, otherwise no notice is built. The
// dispatcher still passes the raw text on afterwards.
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
    pushToUi(RTopic::kConferencesIdStatesLiveChange, "terminals", "davevo", "razuvoda",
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
    // Only the confid and isPublic are required. These texts are optional, so the results are
    // ignored and a missing one keeps the default of the record.
    stringAt(*content, "startTime", s.startTime);
    stringAt(*content, "chairman", s.chairman);
    stringAt(*content, "livePwd", s.livePwd);
    stringAt(*content, "subject", s.subject);
    stringAt(*content, "synopsis", s.synopsis);
    s.isPublic = isPublic->GetBool();
    if (!masterCtrl())
        return;
    pushToUi(RTopic::kConferencesIdStatesLiveSettingChange, "terminals", "razuvoda", "client",
             encoded(notice));
}

// ---- audience and presidium ------------------------------------------------

int RRtcPushMsgBusiness::audienceLeave(const std::string &reason)
{
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcAudienceManagerSeam *mgr = ctrl ? ctrl->getAudiencemgrbusiness() : nullptr;
    // A missing manager counts as a failed leave. Callers compare the result with 0 and change the
    // conference activity only on success, so -1 keeps the cache as it is.
    if (!mgr) {
        rtraceLog(3, "RRtcPushMsgBusiness::audienceLeave::no audience manager:{0}", reason);
        return -1;
    }
    return mgr->AudienceLeave(reason);
}

std::string RRtcPushMsgBusiness::currentConference()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return std::string();
    // The id this program's requests name the meeting by: a meeting program
    // entered with a handed login knows only the meeting's number, and the
    // service's notices name the meeting as the requests did.
    const slothjson::RSandripJoinMeetingRsp_t join = c->selectRestfulJoinMeetingRsp();
    // The confid wins when both are there: "a" with "12" gives "a", and an empty confid with "12"
    // gives "12".
    return join.confid.empty() ? join.thirdconfid : join.confid;
}

// Tells whether a notice carries a cascade identity other than the one this client joined with.
// Without a cache there is nothing to compare with and the answer is false, which keeps callers
// from leaving the audience.
bool RRtcPushMsgBusiness::otherCascadeIdentity(const std::string &casId,
                                               const std::string &casToken)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    const slothjson::RCASInfo_t own = c->getAudienceRspJoinCASConf().caseinfo;
    // One difference is enough. The id is compared as text, so a cached 12 equals "12" but not
    // "012" or an empty text.
    return casId != std::to_string(own.casId) || casToken != own.casToken;
}

// Handles an audience member's entry, exit or change of the raised hand. The push is compared with
// what the cache knows and dropped when nothing is new. Otherwise subscribers are told first, then
// the cache is updated, and the interface gets its message last; a subscriber that asks the cache
// during the notice does so before that update.
void RRtcPushMsgBusiness::handle_AudientStateChange_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    slothjson::RAudientStateChange_t change;
    const rapidjson::Value *content = objectAt(doc, "content");
    if (!stringAt(doc, "confid", change.confid) || !content)
        return;
    slothjson::RAudientStateChangeContent_t &m = change.content;
    stringAt(*content, "type", m.type);
    stringAt(*content, "userId", m.userId);
    stringAt(*content, "joinTime", m.joinTime);
    stringAt(*content, "terName", m.terName);
    stringAt(*content, "deviceInfo", m.deviceInfo);
    stringAt(*content, "clientType", m.clientType);
    stringAt(*content, "casId", m.casId);
    stringAt(*content, "casToken", m.casToken);
    parse_tree_field(*content, "isHandup", m.isHandup);
    const std::string encodedChange = encoded(change);
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const slothjson::RSandripJoinMeetingRsp_t join = c->selectRestfulJoinMeetingRsp();
    if (change.confid != join.confid)
        return;
    // Only type "1" is an entry; any other text, an empty one included, is treated as an exit.
    const bool joined = m.type == "1";
    // The entry concerns this client's own user id while it is in the audience. With the same
    // cascade identity it is this client's own entry and goes on as an ordinary change.
    if (joined && join.userId == m.userId && join.isAudience == "1" &&
        join.confid == change.confid) {
        if (otherCascadeIdentity(m.casId, m.casToken)) {
            // Another terminal entered with this client's identity.
            if (audienceLeave(std::string()) == 0)
                c->updateConfActivity(3);
            // The push ends here whether or not the leave worked; only the activity depends on its
            // result.
            return;
        }
    }
    // atoi gives 0 for a text that does not begin with a number. A member is looked up by user id
    // and device together, so the same user on two devices is asked for separately.
    const int suid = std::atoi(m.userId.c_str());
    const bool hand = c->selectAudienceHandupState(suid, m.deviceInfo);
    const bool online = c->selectAudienceOnlineState(suid, m.deviceInfo);
    rtraceLog(2, "handle_AudientStateChange_msg::audienceInmeeting:{0}", online);
    // Both presence and hand must match for the push to be dropped. For a member known as online
    // with the hand down, an entry with isHandup 0 stops here and one with isHandup 1 goes on. An
    // exit with isHandup 0 for a member the cache does not know stops too.
    if (joined == online && static_cast<int>(hand) == m.isHandup) {
        rtraceLog(2, "handle_AudientStateChange_msg::inmeeting is true return");
        return;
    }
    const char *endpoint = RTopic::kAudienceId;
    int action = RMessage::eActionUpdate;
    std::string data = encodedChange;
    // An entry of a member already online got past the check above only because the hand differs,
    // so it goes out as a change of the hand. An exit becomes a removal, and what remains is a new
    // member.
    if (online && joined) {
        endpoint = RTopic::kAudienceIdHandupMaster;
        notfiyLayoutMsg(RTopic::kAudiencesHandup, data, RMessage::eActionUpdate);
    } else if (!joined) {
        // An exit reports the hand as the cache last knew it, not as the push gave it, so a
        // receiver can tell whether a raised hand goes with the member.
        slothjson::RAudientStateChange_t left = change;
        left.content.isHandup = hand ? 1 : 0;
        data = encoded(left);
        action = RMessage::eActionRemove;
        notfiyLayoutMsg(RTopic::kAudiencesId, data, RMessage::eActionRemove);
    } else {
        notfiyLayoutMsg(RTopic::kAudiencesId, data, RMessage::eActionUpdate);
    }
    if (!masterCtrl())
        return;
    // The cache gets the change as it was received, not the copy made for an exit. The interface
    // message comes after it.
    c->updateAudientState(change);
    const slothjson::RMessage_t msg =
        RMessageTool::make_msg(RMessageTool::make_msg_header("terminals", endpoint, "razuvoda",
                                                             "client", RMessage::eSchemaV1, action),
                               data);
    push_msg_to_davevo(&msg);
}

// All four fields stand at the root of the push and must be strings; if one is missing, nothing is
// removed and nobody is told.
void RRtcPushMsgBusiness::handle_DevicesOff_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    slothjson::RAudientStateChange_t change;
    if (!stringAt(doc, "confid", change.confid) ||
        !stringAt(doc, "deviceInfo", change.content.deviceInfo) ||
        !stringAt(doc, "casId", change.content.casId) ||
        !stringAt(doc, "casToken", change.content.casToken))
        return;
    if (RRazUvodaCache *c = cache())
        c->remveAudientListFromDeviceinfo(change);
    change.content.userId.clear();
    // The interface gets a default-made audience list, while subscribers below get a removal that
    // names the device and its cascade identity.
    if (masterCtrl())
        pushToUi(RTopic::kAudienceList, "terminals", "razuvoda", "client",
                 encoded(slothjson::RAudientListRsp_t()));
    notfiyLayoutMsg(RTopic::kAudiencesId, encoded(change), RMessage::eActionRemove);
}

// Acts only when this client is an audience member of the very meeting named. Other clients ignore
// the push without a log entry.
void RRtcPushMsgBusiness::handle_SameTerminalEnterRoom_msg(const std::string &text)
{
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    std::string confid, deviceInfo, casId, casToken;
    const rapidjson::Value *content = objectAt(doc, "content");
    if (!stringAt(doc, "confid", confid) || !content)
        return;
    // The results are ignored, so a missing casId stays empty. An empty text never equals the
    // cached number written as text, so such a push counts as coming from another identity.
    stringAt(*content, "deviceInfo", deviceInfo);
    stringAt(*content, "casId", casId);
    stringAt(*content, "casToken", casToken);
    RRazUvodaCache *c = cache();
    if (!c || !c->isAudience() || confid != currentConference())
        return;
    // The order of the two conditions matters: the leave is an action, and it must run only after
    // the identity was found to differ. Activity 3 follows only when it returned 0.
    if (otherCascadeIdentity(casId, casToken) && audienceLeave("same terminal enter cas conf") == 0)
        c->updateConfActivity(3);
}

// The request to speak was granted: the answer is announced first, then the client leaves the
// audience to come back as a guest. A failed leave is reported to the interface by a second
// message with the same data.
void RRtcPushMsgBusiness::handle_AcceptToPresidium_msg(const std::string &text)
{
    RRazUvodaCache *c = cache();
    // With activity 0 the answer is dropped before it is parsed. A missing cache does not stop it,
    // and the notices still go out.
    if (c && c->selectConfActivity() == 0)
        return;
    rapidjson::Document doc;
    slothjson::AcceptToPresidium_t accept;
    if (!parsePush(text, doc) || !stringAt(doc, "confid", accept.confid))
        return;
    // The acceptance is noted and the raised hand taken down before anyone is told, so the cache
    // has both changes by the time the interface and the subscribers react.
    if (c) {
        c->updateAcceptToGuest(true);
        c->updateAudientHandupState(false);
    }
    accept.bAccept = true;
    const std::string data = encoded(accept);
    if (masterCtrl())
        pushToUi(RTopic::kAudienceIdHandupResponse, "terminals", "razuvoda", "client", data);
    notfiyLayoutMsg(RTopic::kAudiencesHandupResponse, data, RMessage::eActionUpdate);
    if (audienceLeave("Audient To Guest") != 0) {
        if (masterCtrl())
            pushToUi(RTopic::kAudienceIdJumpSdkError, "terminals", "razuvoda", "client", data);
    } else if (c) {
        // This is the value at which handle_invite_to_meeting_msg returns early, so an invitation
        // arriving after the acceptance does not leave the audience again.
        c->updateConfActivity(5);
    }
}

// Uses the same endpoint and topic as the acceptance, so receivers have to look at bAccept to tell
// the two apart. The client stays in the audience: nothing is left and the activity is unchanged.
void RRtcPushMsgBusiness::handle_RefuseToPresidium_msg(const std::string &text)
{
    rapidjson::Document doc;
    slothjson::AcceptToPresidium_t refuse;
    if (!parsePush(text, doc) || !stringAt(doc, "confid", refuse.confid))
        return;
    if (RRazUvodaCache *c = cache())
        c->updateAudientHandupState(false);
    refuse.bAccept = false;
    const std::string data = encoded(refuse);
    if (masterCtrl())
        pushToUi(RTopic::kAudienceIdHandupResponse, "terminals", "razuvoda", "client", data);
    notfiyLayoutMsg(RTopic::kAudiencesHandupResponse, data, RMessage::eActionUpdate);
}

// Requires askForPresidiumStatus to be present but accepts it as a string or a number. The
// interface is told before the cache changes, the subscribers after it.
void RRtcPushMsgBusiness::handle_ApplyForPresidiumStatusChange_msg(const std::string &text)
{
    rapidjson::Document doc;
    slothjson::RConfContent_t status;
    const rapidjson::Value *content = nullptr;
    if (!parsePush(text, doc) || !stringAt(doc, "confid", status.confid) ||
        !(content = objectAt(doc, "content")) || !memberAt(*content, "askForPresidiumStatus"))
        return;
    parse_tree_field(*content, "askForPresidiumStatus", status.content.askForPresidiumStatus);
    const std::string data = encoded(status);
    if (masterCtrl()) {
        pushToUi(RTopic::kConferencesIdStatesWorkshopIdentity, "terminals", "razuvoda", "client",
                 data);
        if (RRazUvodaCache *c = cache()) {
            // parse_tree_field has turned the value into text, so 1 and "1" both allow the request
            // and 0 or an empty text does not.
            const bool may = status.content.askForPresidiumStatus == "1";
            // Two cached records hold this status, one as a flag and one as 1 or 0, and both are
            // brought to the same value. Each is a local copy here, so the change has to be
            // written back to take effect.
            slothjson::RSandripJoinMeetingRsp_t join = c->selectRestfulJoinMeetingRsp();
            join.askForPresidiumStatus = may;
            c->updateRestfulJoinMeetingRsp(join);
            slothjson::RAskForPresidiumStatusRsp_t ask = c->selectAskForPresidiumStatus();
            ask.askForPresidiumStatus = may ? 1 : 0;
            c->updateAskForPresidiumStatus(ask);
        }
    }
    notfiyLayoutMsg(RTopic::kRoomStatesWorkshopIdentity, data, RMessage::eActionUpdate);
}

// ---- sign-in and votes ------------------------------------------------------

namespace {

// Copies a present member; false when it is present but of another kind.
bool copyString(const rapidjson::Value &from, const char *key, std::string &to)
{
    const rapidjson::Value *v = memberAt(from, key);
    if (!v)
        return true;
    if (!v->IsString())
        return false;
    to.assign(v->GetString(), v->GetStringLength());
    return true;
}

// Like copyString, leaves the target alone and succeeds when the member is missing. A string that
// is wholly a number is taken as well, so 30 and "30" both give 30.
bool copyInt(const rapidjson::Value &from, const char *key, int &to)
{
    const rapidjson::Value *v = memberAt(from, key);
    if (!v)
        return true;
    if (v->IsInt()) {
        to = v->GetInt();
        return true;
    }
    if (!v->IsString())
        return false;
    const char *begin = v->GetString();
    const char *end = begin + v->GetStringLength();
    const auto r = std::from_chars(begin, end, to);
    // With "30s" the target already holds 30 when false is returned, so a caller must discard its
    // record on failure, as handle_signstart_msg does.
    return r.ec == std::errc() && r.ptr == end;
}

bool copyBool(const rapidjson::Value &from, const char *key, bool &to)
{
    const rapidjson::Value *v = memberAt(from, key);
    if (!v)
        return true;
    if (v->IsBool()) {
        to = v->GetBool();
        return true;
    }
    // Besides a real boolean only the exact texts "true" and "false" are taken; 1, "1" or "True"
    // makes the caller drop its notice.
    if (v->IsString() &&
        (std::string(v->GetString()) == "true" || std::string(v->GetString()) == "false")) {
        to = std::string(v->GetString()) == "true";
        return true;
    }
    return false;
}

} // namespace

void RRtcPushMsgBusiness::handle_vote_msg(const std::string &text)
{
    rtraceLog(2, "handle_vote_msg::length:{0}", text.size());
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    slothjson::RVoteMsg_t vote;
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!stringAt(doc, "type", vote.type) || !data)
        return;
    // For "back" the user id travels in the surveyId field of the notice, so a receiver must check
    // the type before it reads that field as a survey.
    if (!stringAt(*data, vote.type == "back" ? "userId" : "surveyId", vote.content.surveyId))
        return;
    // A push without a confid is passed on whatever the present meeting is. One that has it must
    // match, and a number is compared by its text, so 123 matches "123".
    if (memberAt(*data, "confid")) {
        parse_tree_field(*data, "confid", vote.content.confid);
        if (vote.content.confid != currentConference())
            return;
    }
    notfiyLayoutMsg(RTopic::kRoomSendVoteMsg, encoded(vote), RMessage::eActionUpdate);
}

// Announces the start of a sign-in to subscribers only; the interface gets no message of its own
// from here.
void RRtcPushMsgBusiness::handle_signstart_msg(const std::string &text)
{
    rtraceLog(2, "handle_signstart_msg::length:{0}", text.size());
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!data)
        return;
    slothjson::RSignStartMsg_t sign;
    // Missing members keep the defaults of the record, but the first one of a wrong kind ends the
    // chain and drops the whole notice, so no half-read record goes out.
    if (!copyString(*data, "signId", sign.signId) ||
        !copyString(*data, "chairName", sign.chairName) ||
        !copyInt(*data, "duration", sign.duration) ||
        !copyInt(*data, "signCount", sign.signCount) ||
        !copyString(*data, "description", sign.description) ||
        !copyString(*data, "startTime", sign.startTime) ||
        !copyString(*data, "endTime", sign.endTime) || !copyString(*data, "confid", sign.confid) ||
        !copyBool(*data, "currentSign", sign.currentSign) ||
        !copyString(*data, "currentTime", sign.currentTime))
        return;
    // Sign-in pushes for another meeting are dropped here without a notice, and the same check
    // guards the two handlers below.
    if (sign.confid != currentConference())
        return;
    notfiyLayoutMsg(RTopic::kRoomSendStart, encoded(sign), RMessage::eActionUpdate);
}

// Reports one person's sign-in by name and time. As at the start, a member of a wrong kind drops
// the push, and subscribers alone are told.
void RRtcPushMsgBusiness::handle_signadd_msg(const std::string &text)
{
    rtraceLog(2, "handle_signadd_msg::length:{0}", text.size());
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!data)
        return;
    slothjson::RSignAddMsg_t sign;
    if (!copyString(*data, "userName", sign.userName) ||
        !copyString(*data, "signTime", sign.signTime) || !copyString(*data, "confid", sign.confid))
        return;
    if (sign.confid != currentConference())
        return;
    notfiyLayoutMsg(RTopic::kRoomSendAdd, encoded(sign), RMessage::eActionUpdate);
}

void RRtcPushMsgBusiness::handle_signstop_msg(const std::string &text)
{
    rtraceLog(2, "handle_signstop_msg::length:{0}", text.size());
    rapidjson::Document doc;
    if (!parsePush(text, doc))
        return;
    const rapidjson::Value *data = objectAt(doc, "data");
    if (!data)
        return;
    slothjson::RPlatformConf_t sign;
    // Unlike the vote's confid, this one is not converted: a number in its place makes copyString
    // fail and the push is dropped.
    if (!copyString(*data, "confid", sign.confid))
        return;
    if (sign.confid != currentConference())
        return;
    // The meeting's id is the only thing filled in, so a subscriber learns in which meeting the
    // sign-in ended but not which sign-in it was.
    notfiyLayoutMsg(RTopic::kRoomSendStop, encoded(sign), RMessage::eActionUpdate);
}

} // namespace RRtc
} // namespace Zq
