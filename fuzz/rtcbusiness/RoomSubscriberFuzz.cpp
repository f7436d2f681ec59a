// libFuzzer target over the room facade's bus subscribers: any body under
// any of the topics the facade subscribes to (the room, terminal, layout,
// audio and video states, the marks on a shared screen, the sign-in, vote
// and subtitle notices, ...), published on the real bus of an initialised
// facade whose room and share callbacks take every call.
//
// Input: one byte picks the topic, one the result code (most often a
// success), the rest is the message body.
//
// Behind the mark "QURY", the records that fill the hub's cache as they
// arrive (the engine's terminal list, a terminal's join and leave, added
// participants, the service's audience answer, the own terminal), or a
// sign-in, vote or password request with the record's text, zero bytes
// between them, each followed by the facade's user, room-state and audience
// queries: a member a query lists is one a record named, two queries of one
// member agree, a record that does not read leaves the answers as they
// were; a sign-in or vote request is handed over, and a service that cannot
// be reached tells no password. Behind "PUSH", a push handed to the facade
// (`recv_push_msg`): the room hears a chat line exactly when the push was
// taken, the line's own text. Behind "PTZ:", a peer's camera-control text
// as the engine's conference callback hands it over, to the video
// component whose camera on the first channel is on a serial line (a
// pseudo-terminal standing in for COM1): what reaches the line is only
// whole VISCA, Pelco-D or Pelco-P frames of the camera's protocol, and
// nothing when the power, the camera or the sender does not allow it.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzScratch.h"
#include "messages/RDevice_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RParticipantStates_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RTermListRsp_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceControlCallback.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "testsupport/PseudoTerminal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every call taken, none acted on (the bases' own empty bodies), but the
// chat lines, which the pushes are checked by (the subscribers may call
// from another thread than the fuzzing one).
class Room : public rudvane::RRoomCallBack
{
public:
    ~Room() = default;
    void OnRecvIMMessage(int, const std::string &text) override
    {
        Zq::RMutexLocker guard(m_lock);
        ++m_lines;
        m_lastLine = text;
    }
    // The lines heard so far, and the last one.
    int lines(std::string *last = nullptr) const
    {
        Zq::RMutexLocker guard(m_lock);
        if (last)
            *last = m_lastLine;
        return m_lines;
    }

private:
    mutable Zq::RMutex m_lock;
    int m_lines ZQ_GUARDED_BY(m_lock) = 0;
    std::string m_lastLine ZQ_GUARDED_BY(m_lock);
};

// The service's audience answer: the one exchange of the REST business
// answers with the record's text.
class AudienceService : public Zq::RRtc::RRazUvodaRestfulBusiness
{
public:
    using RRazUvodaRestfulBusiness::RRazUvodaRestfulBusiness;
    std::string answer;

protected:
    curlkit::CurlHttpClient::Result exchange(const curlkit::CurlHttpClient::Request &) override
    {
        curlkit::CurlHttpClient::Result r;
        r.curlCode = 0;
        r.httpStatus = 200;
        r.body = answer;
        return r;
    }
};

class Share : public rudvane::RScreenShareCallBack
{
public:
    ~Share() = default;
};

struct Facade
{
    Facade()
    {
        // The engine reads where its serial lines are when it is made; its
        // camera is a synthetic one.
        if (!line.ok() || ::setenv("QUENLOR_PTZ_COM1", line.slave().c_str(), 1) != 0 ||
            ::setenv("QUENLOR_PTZ_COM2", "/nonexistent/ttyS1", 1) != 0)
            std::abort();
        galmerinmodule::GalmerinSyntheticCameras::setDeviceDirectory("");
        galmerinmodule::GalmerinSyntheticCameras::set(
            {{"cam-a", "Camera A", Zq::Video::RVideoFormat::YUY2, false}});
        const std::string folder = fuzzsupport::scratchSubdir("facade");
        facade = createCorvendEngine();
        if (!facade)
            std::abort();
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = "http://127.0.0.1:1";
        info.logDir = folder;
        info.token = "fuzz-token";
        info.userId = 1001;
        if (!facade->init(info).bSuccess || !facade->getRoomControlMgr() ||
            !facade->getScreenShareMgr())
            std::abort();
        facade->getRoomControlMgr()->setCallBack(&room);
        facade->getScreenShareMgr()->setCallBack(&share);
    }
    testsupport::PseudoTerminal line;
    rudvane::RRazUvodaEngine *facade = nullptr;
    Room room;
    Share share;
};

[[noreturn]] void fail(const char *what, const std::string &detail)
{
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

Zq::RRtc::RRtcMasterControl *hub()
{
    return rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
}

// What the queries answered, member by member.
struct Answers
{
    std::map<int, std::vector<std::string>> members; // per list type, sorted
    std::vector<std::string> audience;
    bool operator==(const Answers &o) const
    {
        return members == o.members && audience == o.audience;
    }
};

std::string memberText(const rudvane::RUserInfo &u)
{
    return std::to_string(u.userId) + " " + u.userName + " " + std::to_string(u.isHandup) +
           std::to_string(u.isOnLine) + std::to_string(int(u.audioState)) +
           std::to_string(int(u.videoState));
}

// Every suid a record the cache took named, over the process's life.
std::set<int> &named()
{
    static std::set<int> *s = new std::set<int>;
    return *s;
}

const int kListTypes[] = {0, 1, 2, 3, 4, 5};

// Whether the member is still listed as it was: the engine may end the
// conference on its own thread meanwhile (it is in none), which empties the
// roster between two queries.
bool stillListed(rudvane::RRoomControlMgr *mgr, const rudvane::RUserInfo &u)
{
    std::list<rudvane::RUserInfo> list;
    mgr->getUserList(list, static_cast<rudvane::eRUserListType>(0));
    return std::any_of(list.begin(), list.end(),
                       [&](const rudvane::RUserInfo &v) { return memberText(v) == memberText(u); });
}

// Whether the answers hold no member at all: the conference ended.
bool noMembers(const Answers &a)
{
    return std::all_of(a.members.begin(), a.members.end(),
                       [](const auto &row) { return row.second.empty(); });
}

Answers ask(rudvane::RRoomControlMgr *mgr)
{
    Answers a;
    for (int type : kListTypes) {
        std::list<rudvane::RUserInfo> list;
        const rudvane::RResult r =
            mgr->getUserList(list, static_cast<rudvane::eRUserListType>(type));
        if (!r.bSuccess)
            fail("a user list is refused", std::to_string(type) + " " + r.strErrorReason);
        std::vector<std::string> &texts = a.members[type];
        std::map<int, int> seen;
        for (const rudvane::RUserInfo &u : list) {
            if (u.userId <= 0 || !named().count(u.userId))
                fail("a listed member no record named", memberText(u));
            texts.push_back(memberText(u));
            ++seen[u.userId];
        }
        std::sort(texts.begin(), texts.end());
        if (type != 0)
            continue;
        // One member asked alone is the member as listed (when it is listed
        // once: two terminals of one user may differ).
        for (const rudvane::RUserInfo &u : list) {
            if (seen[u.userId] != 1)
                continue;
            rudvane::RUserInfo one;
            one.isOnLine = true;
            if (!mgr->getUserInfo(one, u.userId).bSuccess)
                fail("a listed member's own query fails", memberText(u));
            // A member who left stays listed offline, and alone is told
            // only as not present.
            const bool absent = one.userId == 0 && !one.isOnLine && !u.isOnLine;
            if (!absent &&
                (one.userId != u.userId || one.userName != u.userName ||
                 one.isHandup != u.isHandup) &&
                stillListed(mgr, u))
                fail("a member asked alone differs from the list",
                     memberText(u) + " / " + memberText(one));
        }
    }
    // Nobody of an id no record named.
    rudvane::RUserInfo nobody;
    nobody.isOnLine = true;
    if (!mgr->getUserInfo(nobody, 0x7ffffff0).bSuccess || nobody.isOnLine)
        fail("an unknown member is told as present", memberText(nobody));
    std::list<rudvane::RAudientInfo> audience;
    if (mgr->getAudientList(audience, static_cast<rudvane::eRUserListType>(0)).bSuccess) {
        for (const rudvane::RAudientInfo &u : audience) {
            if (u.userId <= 0)
                fail("an audience member without a user", u.terName);
            a.audience.push_back(std::to_string(u.userId) + " " + u.terName + " " +
                                 std::to_string(u.isHandup));
        }
    }
    std::sort(a.audience.begin(), a.audience.end());
    for (int type : kListTypes) {
        (void)mgr->getUserListCount(static_cast<rudvane::eRUserListType>(type));
        (void)mgr->getAudientListCount(static_cast<rudvane::eRUserListType>(type));
    }
    (void)mgr->getOwnAudioState();
    (void)mgr->getOwnVideoState();
    return a;
}

// A sign-in or vote request with the record's text in its options: each is
// handed over to the service's queue (its answer comes later through the
// room callback), which says so; the password question answers within the
// call, and a service that cannot be reached leaves "no password".
void signOrVote(rudvane::RRoomControlMgr *mgr, const std::string &body)
{
    const std::uint8_t pick = body.empty() ? 0 : static_cast<std::uint8_t>(body[0]);
    const std::string text = body.empty() ? std::string() : body.substr(1);
    rudvane::RResult r;
    switch (pick % 10) {
    case 0: {
        rudvane::RRSignStartReOptions o;
        o.confId = text;
        o.chairName = text;
        o.description = text;
        o.duration = std::to_string(text.size());
        r = mgr->getSignStartRequest(o);
        break;
    }
    case 1:
        r = mgr->getSignStopRequest();
        break;
    case 2:
        r = mgr->getSignListRequest();
        break;
    case 3: {
        rudvane::RRSignDetailReOptions o;
        o.signId = text;
        r = mgr->getSignDetailRequest(o);
        break;
    }
    case 4:
        r = mgr->getSignAddRequest();
        break;
    case 5:
        r = mgr->getSignStateRequest();
        break;
    case 6:
        r = mgr->getCreateVoteUrl();
        break;
    case 7:
        r = mgr->getVoteList();
        break;
    case 9:
        // The company settings come back through the room callback.
        (void)mgr->reqCommonInfo(static_cast<rudvane::RRCommonType>(text.size() % 4));
        return;
    default: {
        bool havePwd = true;
        (void)mgr->getHavePwd("t", text, havePwd);
        if (havePwd)
            fail("a password told by a service that cannot be reached", text);
        return;
    }
    }
    if (!r.bSuccess)
        fail("a sign-in or vote request not handed over", std::to_string(pick % 10));
}

slothjson::RMessage_t engineRecord(const char *endpoint, int action, const std::string &body)
{
    using Zq::RMessage::RMessageTool;
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("terminals", endpoint, "razuvoda", "rtcengine", 0, action),
        body);
}

// One record into the cache as it arrives; false when it does not read (so
// the answers must stay).
bool feed(Facade &f, std::uint8_t kind, const std::string &body)
{
    Zq::RRtc::RRtcMasterControl *ctrl = hub();
    switch (kind % 7) {
    case 0: {
        slothjson::RTermListRsp_t list;
        const bool reads = slothjson::load_from_string(body, list);
        if (reads)
            for (const auto &t : list.termInfos)
                named().insert(t.suid);
        ctrl->handleRMessage(engineRecord("terminals", 1, body));
        return reads;
    }
    case 1: {
        slothjson::RRazUvodaItemState_t state;
        const bool reads = slothjson::load_from_string(body, state);
        if (reads)
            named().insert(state.suid);
        ctrl->handleRMessage(engineRecord("terminals:id", 1, body));
        return reads;
    }
    case 2:
        // A leave changes a member's presence, never who is named.
        ctrl->handleRMessage(engineRecord("terminals:id", 2, body));
        return true;
    case 3: {
        slothjson::RParticipantStates_t added;
        const bool reads = slothjson::load_from_string(body, added);
        if (reads)
            for (const auto &t : added.participants)
                named().insert(t.suid);
        ctrl->handleRMessage(engineRecord("terminals:paticipants", 1, body));
        return reads;
    }
    case 4: {
        static AudienceService *service = new AudienceService(Zq::RRtc::RRtcBusinessConfig(ctrl));
        (void)f;
        service->answer = body;
        slothjson::RMessage_t ask;
        ask.header.endpoint = "audiences";
        ask.header.action = 0;
        ask.header.from = "client:fuzz";
        ask.header.to = "razuvoda";
        ask.data = "{}";
        // Only the service's success changes the audience.
        return service->update(&ask).result.code == Zq::RMessage::eNoError;
    }
    case 5:
        ctrl->cache()->updateConfTermIdByType(
            Zq::eTerminalType_Own, body.empty() ? 0u : static_cast<std::uint8_t>(body[0]));
        return true;
    default:
        signOrVote(f.facade->getRoomControlMgr(), body);
        return true;
    }
}

void queries(Facade &f, const std::string &input)
{
    Zq::RRtc::RRazUvodaCache *c = hub()->cache();
    {
        // A logged-in user in a conference, as the audience request needs.
        slothjson::RSandripLoginRsp_t login;
        login.token = "t";
        login.suid = 1001;
        c->updateRestfulLoginRsp(login);
        slothjson::RSandripJoinMeetingRsp_t join;
        join.confid = "C1";
        join.userId = "1001";
        c->updateRestfulJoinMeetingRsp(join);
    }
    rudvane::RRoomControlMgr *mgr = f.facade->getRoomControlMgr();
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t end = input.find('\0', at);
        if (end == std::string::npos)
            end = input.size();
        const std::string record = input.substr(at, end - at);
        at = end + 1;
        if (record.empty())
            continue;
        const Answers before = ask(mgr);
        const bool reads = feed(f, static_cast<std::uint8_t>(record[0]), record.substr(1));
        const Answers after = ask(mgr);
        // A conference the engine ended meanwhile leaves no member; any
        // other change is the record's.
        if (!reads && !(before == after) &&
            !(noMembers(after) && before.audience == after.audience))
            fail("a record that does not read changed the answers", record);
    }
}

void push(Facade &f, const std::string &input)
{
    if (input.empty())
        return;
    const std::vector<std::string> &topics = rudvane::RMsgSubscriber::topics();
    slothjson::RMessage_t msg;
    // Mostly the chat topic the pushes carry, else any the facade hears.
    const std::uint8_t pick = static_cast<std::uint8_t>(input[0]);
    msg.header.endpoint =
        pick % 4 != 3 ? std::string("conferences:id:ctrl:sendimmsg") : topics[pick % topics.size()];
    msg.header.action = 1;
    msg.data = input.substr(1);
    const int before = f.room.lines();
    const int taken = rudvane::RRazUvodasEngineImp::instance()->recv_push_msg(msg);
    std::string last;
    const int heard = f.room.lines(&last) - before;
    slothjson::RMessageIntString_t line;
    if (taken == 0) {
        if (heard != 1 || !slothjson::load_from_string(msg.data, line) || last != line.svalue)
            fail("a taken push is not the room's one line", msg.data);
    } else if (heard != 0) {
        fail("a refused push reached the room", msg.data);
    }
}

// Whether `bytes` are whole frames of `protocol` (0 VISCA, 1 Pelco-D,
// 2 Pelco-P) and nothing else.
bool wholeFrames(const testsupport::PseudoTerminal::Bytes &bytes, int protocol)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (protocol == 0) {
            // 0x8n (camera n, 1-7), a body without 0xFF, the 0xFF end.
            if ((bytes[at] & 0xF8) != 0x80 || (bytes[at] & 0x07) == 0)
                return false;
            std::size_t end = at + 1;
            while (end < bytes.size() && bytes[end] != 0xFF)
                ++end;
            if (end == bytes.size() || end - at + 1 < 3 || end - at + 1 > 16)
                return false;
            at = end + 1;
        } else if (protocol == 1) {
            if (bytes.size() - at < 7 || bytes[at] != 0xFF)
                return false;
            unsigned sum = 0;
            for (std::size_t i = at + 1; i <= at + 5; ++i)
                sum += bytes[i];
            if (bytes[at + 6] != static_cast<std::uint8_t>(sum & 0xFF))
                return false;
            at += 7;
        } else {
            if (bytes.size() - at < 8 || bytes[at] != 0xA0 || bytes[at + 6] != 0xAF)
                return false;
            std::uint8_t x = 0;
            for (std::size_t i = at; i <= at + 6; ++i)
                x ^= bytes[i];
            if (bytes[at + 7] != x)
                return false;
            at += 8;
        }
    }
    return true;
}

std::string hex(const testsupport::PseudoTerminal::Bytes &bytes)
{
    std::string out;
    char b[4];
    for (std::uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%02x ", v);
        out += b;
    }
    return out;
}

// Input: the camera's control protocol, the local power, the sender (the
// chair, another peer, an unknown terminal), then the text.
void cameraControl(Facade &f, const std::string &input)
{
    if (input.size() < 3)
        return;
    Zq::RRtc::RRtcRoomEngine *engine = Zq::RRtc::RRtcEnginePort::roomEngine();
    Zq::RRtc::RRazUvodaComponent *video = Zq::RRtc::RRtcPluginMgr::instance()->getVideoComponet();
    Zq::RRtc::RRtcTermComponent *term = Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet();
    if (!engine || !video || !term)
        fail("no engine or video component for the camera control", std::string());
    Zq::RRtc::RRazUvodaCache *c = hub()->cache();
    static const bool bound = [&] {
        // The own terminal (5, the facade's user), the chair (7) and
        // another peer (8), as the engine's list brings them.
        hub()->handleRMessage(engineRecord(
            "terminals", 1,
            R"({"chair_stermid":7,"termInfos":[{"termid":5,"suid":1001,"nickName":"me","isonline":true},)"
            R"({"termid":7,"suid":70,"nickName":"chair","isonline":true},)"
            R"({"termid":8,"suid":80,"nickName":"peer","isonline":true}]})"));
        named().insert({1001, 70, 80});
        c->updateConfTermIdByType(Zq::eTerminalType_Own, 5);
        return engine->setCaptureDevice(0, "cam-a") == 0;
    }();
    std::string device;
    if (!bound || video->getCaptureDevice(0, device) != 0 || device != "cam-a")
        fail("the camera is not on the first channel", device);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    const int protocolType = static_cast<std::uint8_t>(input[0]) % 16;
    slothjson::RDevices_t cameras;
    slothjson::RDevice_t camera;
    camera.options.uniqename = camera.options.hardwareId = "cam-a";
    camera.options.protocolType = protocolType;
    cameras.devices.push_back(camera);
    c->updateVideoDevices(cameras);
    const int power = static_cast<std::uint8_t>(input[1]) % 4;
    video->setVideoCtrlPower(power);
    term->proecessVideoApply(0, 3);
    static const int kSenders[] = {7, 8, 99};
    const int sender = kSenders[static_cast<std::uint8_t>(input[2]) % 3];
    const std::string text = input.substr(3);
    (void)f.line.pending();
    ZQ::ZQEngineConferenceControlCallback callback;
    callback.OnRecvConfMessage(sender, text);
    const testsupport::PseudoTerminal::Bytes sent = f.line.pending();
    // Only the chair steers, and only while the power lets the host steer
    // without asking (nobody is approved outside a meeting); only a camera
    // on the first serial line writes there.
    const bool allowed = power == 1 && sender == 7;
    const bool onLine = protocolType == 3 || protocolType == 7 || protocolType == 11;
    if ((!allowed || !onLine) && !sent.empty())
        fail("frames on the line the camera's control did not allow",
             std::to_string(protocolType) + " " + std::to_string(power) + " " +
                 std::to_string(sender) + ": " + hex(sent));
    const int protocol = protocolType == 3 ? 0 : protocolType == 7 ? 1 : 2;
    if (!wholeFrames(sent, protocol))
        fail("not whole frames of the camera's protocol",
             std::to_string(protocolType) + ": " + hex(sent));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Facade *f = new Facade;
    if (size >= 4 && std::memcmp(data, "QURY", 4) == 0) {
        queries(*f, std::string(reinterpret_cast<const char *>(data) + 4, size - 4));
        return 0;
    }
    if (size >= 4 && std::memcmp(data, "PTZ:", 4) == 0) {
        cameraControl(*f, std::string(reinterpret_cast<const char *>(data) + 4, size - 4));
        return 0;
    }
    if (size >= 4 && std::memcmp(data, "PUSH", 4) == 0) {
        push(*f, std::string(reinterpret_cast<const char *>(data) + 4, size - 4));
        return 0;
    }
    if (size < 2)
        return 0;
    const std::vector<std::string> &topics = rudvane::RMsgSubscriber::topics();
    slothjson::RMessageResponse_t msg;
    msg.header.endpoint = topics[data[0] % topics.size()];
    msg.header.action = 1;
    msg.header.schema = 1;
    // Codes 100 (success), 0 (a room result's success) and a few errors.
    static const unsigned kCodes[] = {100, 100, 100, 100, 0, 200, 301, 500};
    msg.result.code = kCodes[data[1] % 8];
    msg.data.assign(reinterpret_cast<const char *>(data + 2), size - 2);
    Zq::RRtc::RMessageSubscriberRegistry::instance().notifySubscribers(&msg);
    return 0;
}
