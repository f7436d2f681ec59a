/*
 * Keeps the conference's shared state in step between engine, REST service and user interface. A
 * start or join is stored in the cache and queued; the service's answer returns through
 * restfulResult and leads into the engine, whose own reply arrives in updateRspJoinConf or
 * updateRspJoinCASConf. The role setters compare with the cache, write, then announce through
 * pushState. A lost connection sets the cache's rejoin flag, and rejoinConference repeats the join
 * until it is in flight, stopped or out of attempts. m_chairLock orders chair changes,
 * m_rejoinStepLock the rejoin steps.
 */
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"

#include "messages/OnRspConfStatus_t.h"
#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RLockConfResult_t.h"
#include "messages/RMessageBoolBool_t.h"
#include "messages/RMessageIntString_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RParticipantIds_t.h"
#include "messages/RPublicCache_t.h"
#include "messages/RRecordState_t.h"
#include "messages/RRtcRspJoinCASConf_t.h"
#include "messages/RRtcRspJoinConf_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripMeetingDaveVOInfo_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermListRsp_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/conference/RRtcAudienceRequests.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Zq::RRtc {

using RMessage::RMessageProcess;
using RMessage::RMessageTool;

namespace {

const char kSign[] = "RRtcConfStateMgrBusiness";
// These texts are compared letter for letter with the brief reasons in terminalLeave and in the
// engine's join answers, so rewording one quietly switches its case off.
const char kToWaitingRoom[] = "exit main room then to waiting room";
const char kHeartBeatStopped[] = "Ter HeartBeat Stopped";
const char kChairFirst[] = "chair first";

template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The two-number body of many announcements: new and previous id for a role, attempt and allowed
// attempts for a rejoin. A chair moving from terminal 5 to 9 is keyValue(9, 5), which gives kvalue
// 9 and vvalue 5.
std::string keyValue(int k, int v)
{
    slothjson::RMessageKeyValueType_t kv;
    kv.kvalue = k;
    kv.vvalue = v;
    kv.type = 0;
    return encoded(kv);
}

std::string singleInt(int value)
{
    slothjson::RSingleValue_int_t v;
    v.value = value;
    return encoded(v);
}

// islock is left out on purpose of the comparison: an unlocked state is stored as the default
// record, so terminal and videos are enough to tell two stored locks apart.
bool sameLock(const slothjson::RLockVideoOptions_t &a, const slothjson::RLockVideoOptions_t &b)
{
    return a.termid == b.termid && a.videoids == b.videoids;
}

// With "/" the parts a and b give a/b. A separator is added once there is text before it, so an
// empty first part leaves no leading separator.
std::string joined(const std::vector<std::string> &parts, const char *separator)
{
    std::string out;
    for (const auto &p : parts) {
        if (!out.empty())
            out += separator;
        out += p;
    }
    return out;
}

// The engine reads its join context as JSON: a nickname or an address with
// quotes or control characters in it is escaped, not spliced in.
std::string textObject(std::initializer_list<std::pair<const char *, std::string>> members)
{
    // The length is passed with each text, so a null character inside a nickname is escaped like
    // other control characters and does not cut the text short. The result is copied into a string
    // before the buffer goes out of scope.
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    for (const auto &m : members) {
        w.Key(m.first);
        w.String(m.second.c_str(), static_cast<rapidjson::SizeType>(m.second.size()));
    }
    w.EndObject();
    return out.GetString();
}

} // namespace

RRtcConfStateMgrBusiness::RRtcConfStateMgrBusiness(RRtcBusinessConfig config)
    : RRtcBusiness(config)
{}

RRtcConfStateMgrBusiness::~RRtcConfStateMgrBusiness() = default;

std::string RRtcConfStateMgrBusiness::sign()
{
    return kSign;
}

void RRtcConfStateMgrBusiness::setEngine(RRtcConferenceEngine *engine)
{
    m_engine.store(engine);
}

// Read anew on each call, since setEngine may replace the pointer while messages are handled.
// Callers dereference the result without a null test.
RRtcConferenceEngine *RRtcConfStateMgrBusiness::engine() const
{
    // Without an engine every call is what a missing engine object gives.
    return RRtcEnginePort::conferenceEngineOr(m_engine.load());
}

void RRtcConfStateMgrBusiness::setDefaultSecretKey(const std::string &key)
{
    // The flag is kept beside the text because an empty key may be set deliberately: it then still
    // counts as set and stops defaultSecretKey from moving on to the configured one.
    RMutexLocker hold(m_keyLock);
    m_secretKey = key;
    m_secretKeySet = true;
}

std::string RRtcConfStateMgrBusiness::defaultSecretKey() const
{
    {
        // This block ends before the public cache is asked, so m_keyLock is not held while another
        // object is called.
        RMutexLocker hold(m_keyLock);
        if (m_secretKeySet)
            return m_secretKey;
    }
    // The deployment's configured key (the public cache keeps it), else the
    // built-in default.
    if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache()) {
        const std::string configured = pub->getSecretkey();
        if (!configured.empty())
            return configured;
    }
    return slothjson::RPublicCache_t().secretkey;
}

// Builds a "conference" update with the V1 schema. The to and from texts go into the header;
// delivery is through push_msg_to_davevo whichever recipient is named.
void RRtcConfStateMgrBusiness::pushState(const char *endpoint, const char *to, const char *from,
                                         const std::string &data)
{
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, to, from, RMessage::eSchemaV1,
                                      RMessage::eActionUpdate),
        data);
    push_msg_to_davevo(&msg);
}

// Either source is enough, and without a cache the plug-in manager's flag decides alone. The
// answer is a snapshot: the role can change before the engine call that follows it.
bool RRtcConfStateMgrBusiness::chairOrCoHost()
{
    RRazUvodaCache *c = cache();
    return (c && c->isMaster()) || RRtcPluginMgr::instance()->getIsChariAndCo();
}

bool RRtcConfStateMgrBusiness::queueRest(const slothjson::RMessage_t &msg)
{
    // The meeting program's hub has no general REST thread: its meeting's
    // thread carries the start and the join (and so every rejoin).
    RRestfulThread *rest = audienceRestThread(masterCtrl(), false);
    if (!rest) {
        rtraceLog(3, "RRtcConfStateMgrBusiness::queueRest:no restful thread:{0}",
                  msg.header.endpoint);
        return false;
    }
    // True says that the thread took the message and nothing more; what the service answers comes
    // later through restfulResult.
    return rest->addRequst(msg) == 0;
}

// ---- activity, roles and switches ------------------------------------------

void RRtcConfStateMgrBusiness::setConfActivity(int activity)
{
    // Writes and announces on a change. Code that calls the cache's updateConfActivity directly,
    // as startOrJoin does, moves the activity without a push to the user interface.
    RRazUvodaCache *c = cache();
    if (!c || c->selectConfActivity() == activity)
        return;
    c->updateConfActivity(activity);
    // The recipient is the user interface, as with every other state push.
    pushState(RTopic::kConferencesIdStatesActivity, "davevo", "rtcengine", singleInt(activity));
}

void RRtcConfStateMgrBusiness::checkmySelfRole()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // The role is a bit mask: 0x01 for the chair and 0x10 for the projector. A chair who is also
    // sharing has 0x11, which goes out as 17.
    std::uint32_t role = 0;
    if (c->isMaster())
        role |= 0x01;
    if (c->isProjector())
        role |= 0x10;
    // The exchange stores the new role and gives back the old one in a single step, so of two
    // threads that work out the same new role one announces it and the other returns.
    if (m_nSelfRole.exchange(role) == role)
        return;
    pushState(RTopic::kConferencesIdStatesRole, "razuvoda", "rtcengine",
              singleInt(static_cast<int>(role)));
}

// Works the mask out of the cache again and leaves m_nSelfRole alone. Storing it here would make
// checkmySelfRole find nothing changed and drop an announcement it still owes.
slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::getMyRole(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    int role = 0;
    if (c && c->isMaster())
        role |= 0x01;
    if (c && c->isProjector())
        role |= 0x10;
    return RMessageTool::make_code_response(req, RMessage::eNoError, singleInt(role));
}

void RRtcConfStateMgrBusiness::setMySelf(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::uint32_t previous = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (termId == previous)
        return;
    // A non-zero result means the cache did not take the id. Nothing is announced then, so the
    // user interface stays in line with what is stored.
    if (c->updateConfTermIdByType(Zq::eTerminalType_Own, termId) != 0)
        return;
    pushState(RTopic::kConferencesIdIndexMyself, "razuvoda", "rtcengine",
              keyValue(static_cast<int>(termId), static_cast<int>(previous)));
}

// True when the chair moved. With a cache, previousOut is filled in on the unchanged and refused
// paths as well, so a caller may read it whatever the answer; without a cache it keeps the
// caller's value.
bool RRtcConfStateMgrBusiness::setMaster(std::uint32_t termId, std::uint32_t *previousOut)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    // The lock is recursive because reset, setTerminalLeave, terminalListChanged and updateMaster
    // call in here while holding it, which makes their own look at the chair and this change one
    // step.
    RRecursiveMutexLocker lock(m_chairLock);
    // Naming the own terminal as chair while call waiting is on fetches the waiting members. This
    // stands before the test for an unchanged chair, so a repeated report of the same chair
    // fetches them again.
    if (c->selectConfStatus().isCallWait() && termId != 0 &&
        termId == c->selectConfTermIdByType(Zq::eTerminalType_Own))
        getWaitMembers();
    const std::uint32_t previous = c->selectConfTermIdByType(Zq::eTerminalType_Chair);
    if (previousOut)
        *previousOut = previous;
    if (termId == previous)
        return false;
    if (c->updateConfTermIdByType(Zq::eTerminalType_Chair, termId) != 0)
        return false;
    pushState(RTopic::kConferencesIdIndexMaster, "razuvoda", "rtcengine",
              keyValue(static_cast<int>(termId), static_cast<int>(previous)));
    // Has to follow the cache write: the mask is computed from the roles the cache holds now.
    checkmySelfRole();
    return true;
}

// Terminal 0 stands for nobody and gives user 0 without asking the cache. That is how a first
// chair is announced with no previous one.
int RRtcConfStateMgrBusiness::suidOf(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    return termId != 0 && c ? c->selectSuidByTerminalId(termId) : 0;
}

void RRtcConfStateMgrBusiness::reset()
{
    {
        // The pending hand-over is forgotten together with the chair. Left behind, it could make
        // terminalListChanged take the next room's first list for an outdated one and keep the
        // room from hearing who its chair is.
        RRecursiveMutexLocker lock(m_chairLock);
        m_handOver = HandOver();
        setMaster(0);
    }
    setLockId(slothjson::RLockVideoOptions_t());
    // The speakers go before the own terminal: the cache refuses to clear a
    // speaker while no own terminal is known, and the user interface would
    // keep showing the last speaker.
    setSpeackerId(0);
    setSpeacker2Id(0);
    setMySelf(0);
    RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    // A room that reconnects keeps its projector through a reset.
    if (room && room->getRoomState() != RoomReconnecting) {
        setProjectorId(0);
        setProjectorState(0, false);
    }
    m_bWaitMembersLoaded = false;
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Without a rejoin the join answer is emptied, and the address record gets the login's own
    // company back and is marked as equal to it. Its other members are written back as they were
    // read.
    if (!c->selectRequestRejoin()) {
        // A rejoin needs the join answer and the meeting's address record.
        c->updateRestfulJoinMeetingRsp(slothjson::RSandripJoinMeetingRsp_t());
        slothjson::RSandripMeetingDaveVOInfo_t info = c->selectRestfulMeetingDaveVOInfo();
        info.confcompanyid = c->selectRestfulDomains().companyid;
        info.isequallogincompanyid = true;
        c->updateRestfulMeetingDaveVOInfo(info);
    }
    // The status is emptied before the idle activity is announced, so an interface that reacts to
    // the push does not read the finished conference's status.
    c->updateConfStatus(RRtcConfStatus());
    rtraceLog(2, "RRtcConfStateMgrBusiness::reset::updateConfActivity::eRtcConfActivity_Idle");
    setConfActivity(eRtcConfActivity_Idle);
}

// The variant for the waiting area. It clears the same roles as reset() and also clears the
// projector without asking the room's state. The join answer, the address record and the
// conference status stay in the cache, and the activity ends at the waiting area instead of idle.
void RRtcConfStateMgrBusiness::reset_enter_wait()
{
    {
        RRecursiveMutexLocker lock(m_chairLock);
        m_handOver = HandOver();
        setMaster(0);
    }
    setLockId(slothjson::RLockVideoOptions_t());
    setSpeackerId(0);
    setSpeacker2Id(0);
    setMySelf(0);
    setProjectorId(0);
    setProjectorState(0, false);
    rtraceLog(2, "RRtcConfStateMgrBusiness::reset_enter_wait::updateConfActivity::"
                 "eRtcConfActivity_Idle");
    setConfActivity(eRtcConfActivity_WaitArea);
    m_bWaitMembersLoaded = false;
}

// The second way out besides pushState: a V2 header in a response record, handed to the registry's
// subscribers. For a chair change it carries user ids, while setMaster's push carries terminal
// ids, so the two bodies must not be swapped.
void RRtcConfStateMgrBusiness::notfiyMsg(const std::string &topic, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header =
        RMessageTool::make_davevo_msg_header(topic, RMessage::eActionUpdate, RMessage::eSchemaV2);
    response.header.traces.push_back(kSign);
    response.result.code = RMessage::eNoError;
    response.result.des.clear();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

// A default record clears the lock. An equal lock returns without a push, so several clean-up
// paths can run one after the other and the interface hears of it once.
void RRtcConfStateMgrBusiness::setLockId(const slothjson::RLockVideoOptions_t &options)
{
    RRazUvodaCache *c = cache();
    if (!c || sameLock(c->selectLockVideo(), options))
        return;
    c->updateLockVideo(options);
    pushState(RTopic::kConferencesIdIndexFocus, "razuvoda", "rtcengine", encoded(options));
}

void RRtcConfStateMgrBusiness::setSpeackerId(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::uint32_t previous = c->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    if (termId == previous)
        return;
    // The cache refuses a terminal it does not know and the own terminal;
    // what it refused is not announced.
    if (c->updateConfTermIdByType(Zq::eTerminalType_Speaker, termId) != 0)
        return;
    // The shown speaker is settled before the push, so an interface that reads the layout role on
    // this message finds it up to date.
    setLayoutSpeakerId(termId);
    pushState(RTopic::kConferencesIdIndexSpeaker, "razuvoda", "rtcengine",
              keyValue(static_cast<int>(termId), static_cast<int>(previous)));
}

void RRtcConfStateMgrBusiness::setSpeacker2Id(std::uint32_t termId)
{
    setSpeackerId(termId);
}

void RRtcConfStateMgrBusiness::setLayoutSpeakerId(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // The speaker role itself is not touched here. With the filter on and terminal 12 speaking
    // with its camera off, the speaker stays 12 and the shown speaker becomes 0. With the filter
    // off both are 12.
    std::uint32_t shown = termId;
    if (c->isFilterNoVideo() && c->termState(termId).videoState() != Zq::Open)
        shown = 0;
    c->updateConfTermIdByType(Zq::eTerminalType_SpeakerShown, shown);
}

// Sent without a comparison with the last state, so a status update repeats it even when recording
// did not change. Without a cache the display member keeps its default.
void RRtcConfStateMgrBusiness::setRecordState(int state)
{
    RRazUvodaCache *c = cache();
    slothjson::RRecordState_t record;
    record.recstate = state;
    if (c)
        record.display = c->selectCompanyInfoRsp().display;
    pushState(RTopic::kConferencesIdStatesRecord, "client", "razuvoda", encoded(record));
}

void RRtcConfStateMgrBusiness::setLiveState(const slothjson::RLiveInfo_t &info)
{
    pushState(RTopic::kConferencesIdStatesLive, "client", "razuvoda", encoded(info));
}

void RRtcConfStateMgrBusiness::setProjectorId(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const std::uint32_t previous = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    if (termId == previous)
        return;
    if (c->updateConfTermIdByType(Zq::eTerminalType_Sharer, termId) != 0)
        return;
    pushState(RTopic::kConferencesIdIndexSharer, "razuvoda", "rtcengine",
              keyValue(static_cast<int>(termId), static_cast<int>(previous)));
    // Sharing is one of the two bits of the own role, so the mask is worked out again once the
    // cache has the new sharer.
    checkmySelfRole();
}

void RRtcConfStateMgrBusiness::setProjectorState(int state, bool force)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // force announces a state that is already stored. Without it an unchanged state returns here,
    // which keeps the repeated clearing calls silent.
    const int previous = c->selectProjectorState();
    if (state == previous && !force)
        return;
    c->updateProjectorState(state);
    const int mode = static_cast<int>(c->selectShareMode());
    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    // A share counts as local when the activity is in the meeting, the share mode lies in 0 to
    // 11000, there is a sharer, and that sharer is the own terminal. The test for 0 matters after
    // a reset, when sharer and own terminal are both 0 and would otherwise be equal.
    const bool local = c->selectConfActivity() == eRtcConfActivity_InMeeting && mode >= 0 &&
                       mode <= 11000 && sharer != 0 &&
                       sharer == c->selectConfTermIdByType(Zq::eTerminalType_Own);
    // keyValue already returns a JSON object, so it is placed without quotes. The other member is
    // the bare word true or false, so nothing in this text needs escaping.
    std::string data = std::string("{\"isLocalShare\":") + (local ? "true" : "false") +
                       ",\"state\":" + keyValue(state, previous) + "}";
    pushState(RTopic::kConferencesIdStatesProjector, "razuvoda", "rtcengine", data);
}

// Asks the engine for the members in the waiting area. The return value is the engine's result for
// the request itself, where 0 is success; the members are not part of it.
int RRtcConfStateMgrBusiness::getWaitMembers()
{
    m_bWaitMembersLoaded = true;
    RRazUvodaCache *c = cache();
    std::string domain;
    std::int64_t confId = 0;
    if (c) {
        domain = c->selectRestfulJoinMeetingReq().domains;
        // The number is read as decimal text out of the answer's subject. strtoll gives 0 for text
        // that does not begin with a number, and without a cache the request goes out with an
        // empty domain and 0.
        confId = std::strtoll(c->selectRestfulJoinMeetingRsp().subject.c_str(), nullptr, 10);
    }
    const int result = engine()->ReqConfGroupMeetingRoomTerLists(domain, confId, 1, 1);
    rtraceLog(2,
              "RRtcConfStateMgrBusiness::getWaitMembers:ReqConfGroupMeetingRoomTerLists:result:{0}",
              result);
    return result;
}

// ---- start, join, entry and rejoin ------------------------------------------

namespace {

// The common body of start and join: decode, store the infos, build the service's request, check
// the activity, queue. The join flag decides one thing, whether missing names are taken from the
// stored infos. A success answer means the request was queued, not that the meeting was entered.
slothjson::RMessageResponse_t
startOrJoin(RRtcConfStateMgrBusiness &mgr, RRazUvodaCache *c, slothjson::RMessage_t *request,
            bool join, const std::string &secretKey,
            const std::function<bool(const slothjson::RMessage_t &)> &queue)
{
    (void)mgr;
    if (!request)
        return RMessageTool::paramerror_result(slothjson::RMessage_t());
    slothjson::RBeforeJoiningOtherInfos_t infos;
    if (!slothjson::load_from_string(request->data, infos))
        return RMessageTool::make_code_response(*request, RMessage::eParamError, std::string());
    if (!c)
        return RMessageTool::make_code_response(*request, RMessage::eParamError, std::string());
    // Both names are filled in together, and just when neither was sent. One given name keeps the
    // request's pair, so a new nickname is not combined with an old terminal name.
    if (join && infos.nickname.empty() && infos.tername.empty()) {
        const auto stored = c->beforeJoiningInfos().otherinfos;
        infos.nickname = stored.nickname;
        infos.tername = stored.tername;
    }
    // rejoinConference builds its repeated join from this stored record, so what is written here
    // is what later attempts send.
    c->updateBeforeJoiningOtherInofs(infos);
    // Starts from the stored request, so members that are not assigned below keep the values they
    // had.
    slothjson::RSandripJoinMeetingReq_t rest = c->selectRestfulJoinMeetingReq();
    rest.appid = infos.appid;
    rest.secretkey = secretKey;
    rest.token = infos.paastoken;
    rest.serviceid = infos.serverid.empty() ? secretKey : infos.serverid;
    rest.confpwd = infos.confpwd;
    rest.confname = infos.confname;
    rest.thirdconfid = infos.subject;
    // The two flags run in opposite directions: "1" means muted for the microphone but switched on
    // for the camera. Starting with audio and video both on gives "0" and "1".
    // conference_enter_sdk reads the microphone value back in this sense.
    rest.micautoenable = infos.isstartaudio ? "0" : "1";
    rest.cameraautoenable = infos.isstartvideo ? "1" : "0";
    rest.domains = infos.domain;
    // The copy keeps the original header, so the REST thread sees the endpoint the user asked for;
    // the body is exchanged for the service's form.
    slothjson::RMessage_t queued = *request;
    queued.data = encoded(rest);
    // An activity other than idle refuses the request. This is why the failure paths put the
    // activity back and why rejoinConference sets it to idle before its next attempt.
    const int activity = c->selectConfActivity();
    if (activity != eRtcConfActivity_Idle) {
        rtraceLog(2, "RRtcConfStateMgrBusiness::joinMeting:activity:{0}", activity);
        return RMessageTool::make_code_response(*request, RMessage::eNonSupport, std::string());
    }
    c->updateRestfulJoinMeetingReq(rest);
    // The choice the terminal list's microphone decision reads, written
    // before the join is asked as a room's entry writes it.
    if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache())
        pub->setMeetingIsMute(!infos.isstartaudio);
    // Written before queueing: the service's answer is handled on the REST thread and may arrive
    // before queue() returns. Set afterwards, this value could overwrite the activity that the
    // answer had already stored.
    c->updateConfActivity(eRtcConfActivity_Joining);
    if (!queue(queued)) {
        // Nothing will answer the join: the activity goes back.
        c->updateConfActivity(eRtcConfActivity_Idle);
        return RMessageTool::make_code_response(*request, RMessage::eParamError, std::string());
    }
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

} // namespace

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::startMeeting(slothjson::RMessage_t *request)
{
    return startOrJoin(*this, cache(), request, false, defaultSecretKey(),
                       [this](const slothjson::RMessage_t &m) { return queueRest(m); });
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::joinMeting(slothjson::RMessage_t *request)
{
    return startOrJoin(*this, cache(), request, true, defaultSecretKey(),
                       [this](const slothjson::RMessage_t &m) { return queueRest(m); });
}

void RRtcConfStateMgrBusiness::updateRestfulStartMeetingEnd(
    const slothjson::RMessageResponse_t &response)
{
    if (!masterCtrl())
        return;
    // Relayed even when the service's body does not decode, then with empty data, so the interface
    // still gets a reply under the original header. A body that decodes is written out again from
    // the record.
    slothjson::RMessage_t relay;
    relay.header = RMessageTool::make_reply_header(response.header);
    relay.header.to = "davevo";
    relay.header.from = "razuvoda";
    slothjson::RSandripJoinMeetingRsp_t answer;
    if (slothjson::load_from_string(response.data, answer))
        relay.data = encoded(answer);
    push_msg_to_davevo(&relay);
}

// Clears the saved video and audio state along with the rejoin counters. conference_enter_sdk
// prefers that saved state to the user's choice, so leaving it would start the next ordinary join
// with the microphone of the old meeting.
void RRtcConfStateMgrBusiness::endRejoin()
{
    if (RRazUvodaCache *c = cache()) {
        c->resetRejoinInfo();
        c->clearVideoAndAudioState();
    }
}

// Takes the service's answer to a join. A stopped rejoin ends here; a successful answer goes on
// into the engine; a failed one either leads to the next rejoin attempt or, for an ordinary join,
// is relayed to the user interface.
void RRtcConfStateMgrBusiness::updateRestfulJoinMeetingEnd_V2(
    const slothjson::RMessageResponse_t &response)
{
    RRazUvodaCache *c = cache();
    if (!masterCtrl() || !c)
        return;
    slothjson::RMessage_t relay;
    relay.header = RMessageTool::make_reply_header(response.header);
    relay.header.to = "client";
    relay.header.from = "razuvoda";
    slothjson::RSandripJoinMeetingRsp_t answer;
    rtraceLog(2, "RRtcConfStateMgrBusiness::updateRestfulJoinMeetingEnd_V2:code:{0},isAudience:{1}",
              response.result.code, c->selectRestfulJoinMeetingRsp().isAudience);
    if (c->selectRequestRejoin() && m_bStopRejoinMeeting) {
        // The user stopped the rejoin: whatever the service answered, the
        // terminal does not enter.
        c->updateConfActivity(eRtcConfActivity_Idle);
        endRejoin();
        m_bStopRejoinMeeting = false;
        // Attempt 0 is how the interface is told of a stopped rejoin. Attempts that are really
        // made carry the counter the cache keeps.
        pushmessage_enterRejoinConference(0, c->selectRejoinCount());
        return;
    }
    // Remembered before the engine is entered: the engine's own reply runs endRejoin, which clears
    // the flag, and a later read could take this rejoin for an ordinary join.
    const bool rejoin = c->selectRequestRejoin();
    if (response.result.code == RMessage::eNoError) {
        const int e = conference_enter_sdk(response);
        if (rejoin) {
            // A rejoin the engine refuses at once gets no later reply, so the next attempt is made
            // here. One that it takes is silent for now: updateRspJoinConf or its cascade
            // counterpart reports the outcome.
            if (e != 0)
                rejoinConference();
            return;
        }
        if (e != 0) {
            c->updateConfActivity(eRtcConfActivity_Idle);
            answer.result.code = "-12";
            answer.result.des = "conference enter error!";
        } else {
            c->updateConfActivity(eRtcConfActivity_InMeeting);
            answer.result.code = "100";
            answer.result.des = "conference success!";
        }
        if (slothjson::load_from_string(response.data, answer))
            relay.data = encoded(answer);
        push_msg_to_davevo(&relay);
        return;
    }
    if (rejoin) {
        rejoinConference();
        return;
    }
    // Back to idle, or startOrJoin would refuse the user's next try.
    c->updateConfActivity(eRtcConfActivity_Idle);
    answer.result.code = std::to_string(response.result.code);
    answer.result.des = response.result.des;
    if (slothjson::load_from_string(response.data, answer))
        relay.data = encoded(answer);
    push_msg_to_davevo(&relay);
}

// Enters the engine with the service's answer. The result is 0 when the join was taken and -1
// without a cache; otherwise it is the engine's code plus 100 for the media set-up or plus 400 for
// the join. A 3 from the set-up gives 103, a 3 from the join gives 403.
int RRtcConfStateMgrBusiness::conference_enter_sdk(const slothjson::RMessageResponse_t &response)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    // The answer stored in the cache stands in when the response body does not decode; a decoded
    // body replaces it as a whole.
    slothjson::RSandripJoinMeetingRsp_t answer = c->selectRestfulJoinMeetingRsp();
    slothjson::RSandripJoinMeetingRsp_t fromService;
    if (slothjson::load_from_string(response.data, fromService))
        answer = fromService;
    // Audience members are connected through the cascade servers, with a context and an engine
    // call of their own, so nothing below applies to them.
    if (answer.isAudience == "1")
        return update_conference_enter_audience(response);
    // A broadcast or recording this client started in an earlier meeting is
    // nothing to restart in this one.
    c->setLiveStartParameters(VimoroRtc::ZQConferenceCtrlStartMeetingLive());
    c->setRecordStartParameters(VimoroRtc::ZQConferenceCtrlMeetingRecord());
    slothjson::RBeforeJoiningOtherInfos_t infos = c->beforeJoiningInfos().otherinfos;
    // The name is looked for in three places in turn: the stored nickname, the terminal name, then
    // the nickname of the login answer.
    if (infos.nickname.empty())
        infos.nickname =
            infos.tername.empty() ? c->selectRestfulLoginRsp().nickname : infos.tername;
    // The parts of the context this business adds; the adapter's filling of
    // the rest belongs to the engine port.
    const std::string context = textObject(
        {{"nickname", infos.nickname}, {"relayserver", joined(answer.relayserver, "/")}});
    // The media controller gets the context before the join. When it refuses, the conference is
    // not joined at all, so there is nothing to undo.
    const int media = engine()->setMediaControllerInfo(context);
    if (media != 0)
        return media + 100;
    bool muted = false;
    // The microphone is decided in falling order. A saved state whose first entry is set wins, and
    // its third entry is the mute. Then a service value of "1" mutes and "0" leaves it to the
    // user's request, which is "1" for muted. Other service values join unmuted.
    const std::vector<bool> saved = c->selectVideoAndAudioState();
    if (saved.size() >= 3 && saved[0])
        muted = saved[2];
    else if (answer.micautoenable == "1")
        muted = true;
    else if (answer.micautoenable == "0")
        muted = c->selectRestfulJoinMeetingReq().micautoenable == "1";
    // Placed after the choices above, so a special type joins muted even when the saved state or
    // the user's request says otherwise.
    if (infos.specialtype != 0)
        muted = true;
    const int join = engine()->joinConference(context, muted);
    if (join != 0)
        return join + 400;
    return 0;
}

// Uses the same two steps and the same 100 and 400 offsets as conference_enter_sdk, but passes the
// cascade list and no microphone choice. It reads the join answer from the cache, so that has to
// be stored before this is called.
int RRtcConfStateMgrBusiness::update_conference_enter_audience(
    const slothjson::RMessageResponse_t &)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return -1;
    const slothjson::RSandripJoinMeetingRsp_t answer = c->selectRestfulJoinMeetingRsp();
    const std::string context = textObject({{"casList", joined(answer.casList, "/")}});
    const int media = engine()->setMediaControllerInfo(context);
    if (media != 0)
        return media + 100;
    const int join = engine()->ReqJoinConf(context);
    if (join != 0) {
        rtraceLog(2, "update_conference_enter_audience: rtcengine function_call: ReqJoinConf:{0}",
                  join);
        return join + 400;
    }
    return 0;
}

// Takes the engine's reply to a join, for first joins and rejoins alike. It tells the interface
// the result or, while a rejoin has attempts left, makes the next attempt. Apart from a missing
// cache or a body that does not decode, the message is acknowledged with success even when the
// join failed.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRspJoinConf(slothjson::RMessage_t *message)
{
    const slothjson::RMessage_t req = message ? *message : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RRtcRspJoinConf_t answer;
    if (!c || !slothjson::load_from_string(req.data, answer))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    if (answer.result.isok) {
        // Group type 0 enters the meeting, and so do the chair and a special entry whatever the
        // type. Type 1 puts others in the waiting area. Another type is acknowledged without a
        // push.
        if (answer.groupInfo.groupType == 0 || c->isMaster() || c->isSpecialEnterMeet()) {
            // The own terminal is set before the result is pushed, so an interface that acts on
            // the entry can already ask who it is.
            setMySelf(static_cast<std::uint32_t>(answer.stermid));
            endRejoin();
            m_bStopRejoinMeeting = false;
            makeconfEnterResult(RMessage::eNoError, std::string(), req.data);
        } else if (answer.groupInfo.groupType == 1) {
            setConfActivity(eRtcConfActivity_WaitArea);
            makeconfEnterWaitResult(RMessage::eNoError, std::string());
        }
        return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
    }
    const int code = answer.result.error.cur_error;
    const std::string &brief = answer.result.error.brief_reason;
    if (brief == kChairFirst) {
        // This refusal is reported straight away and ends a running rejoin, whether or not
        // attempts are left.
        makeconfEnterResult(code, brief, std::string());
        if (c->selectRequestRejoin()) {
            m_bStopRejoinMeeting = false;
            endRejoin();
        }
    } else if (c->selectRequestRejoin()) {
        if (m_bStopRejoinMeeting) {
            endRejoin();
            m_bStopRejoinMeeting = false;
            pushmessage_enterRejoinConference(0, c->selectRejoinCount());
        } else if (c->selectCurrentReJoinCount() < c->selectRejoinCount()) {
            // With 2 of 5 attempts used another one is made and the interface is not shown this
            // failure. At 5 of 5 the branch below ends the rejoin and reports the engine's code.
            rejoinConference();
        } else {
            endRejoin();
            makeconfEnterResult(code, brief, std::string());
        }
    } else {
        c->resetRejoinInfo();
        makeconfEnterResult(code, brief, std::string());
    }
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

// The audience's counterpart of updateRspJoinConf. It has no waiting area, reports under the
// audience topic, and resets the rejoin counters without clearing the saved video and audio state.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateRspJoinCASConf(slothjson::RMessage_t *message)
{
    const slothjson::RMessage_t req = message ? *message : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RRtcRspJoinCASConf_t answer;
    if (!c || !slothjson::load_from_string(req.data, answer))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    const int code = answer.result.error.cur_error;
    const std::string &brief = answer.result.error.brief_reason;
    if (answer.result.isok) {
        m_bStopRejoinMeeting = false;
        c->resetRejoinInfo();
        makeaudientconfEnterResult(RMessage::eNoError, std::string());
    } else if (brief == kChairFirst) {
        if (c->selectRequestRejoin()) {
            m_bStopRejoinMeeting = false;
            c->resetRejoinInfo();
        }
        makeaudientconfEnterResult(code, brief);
    } else if (c->selectRequestRejoin()) {
        if (m_bStopRejoinMeeting) {
            c->resetRejoinInfo();
            makeaudientconfEnterResult(code, brief);
        } else if (c->selectCurrentReJoinCount() < c->selectRejoinCount()) {
            // As long as attempts are left the failure stays unreported; the outcome of the
            // repeated join is what the audience member gets to see.
            rejoinConference();
        } else {
            c->resetRejoinInfo();
            makeaudientconfEnterResult(code, brief);
        }
    } else {
        c->resetRejoinInfo();
        makeaudientconfEnterResult(code, brief);
    }
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

namespace {
std::string resultBody(int code, const std::string &des)
{
    slothjson::RMessageResult_t body;
    body.code = static_cast<unsigned>(code);
    body.des = des;
    return encoded(body);
}
} // namespace

void RRtcConfStateMgrBusiness::makeconfEnterResult(int code, const std::string &des,
                                                   const std::string &successDes)
{
    // On success the description carries successDes, which for a normal entry is the engine's
    // whole answer as received. On failure it carries the reason.
    const std::string body = resultBody(code, code == RMessage::eNoError ? successDes : des);
    rtraceLog(2, "RRtcConfStateMgrBusiness::makeconfEnterResult:{0}", body);
    pushState(RTopic::kActionConferenceEnter, "davevo", "razuvoda", body);
}

void RRtcConfStateMgrBusiness::makeconfEnterWaitResult(int code, const std::string &des)
{
    pushState(RTopic::kActionConferenceEnterwait, "davevo", "razuvoda", resultBody(code, des));
}

void RRtcConfStateMgrBusiness::makeaudientconfEnterResult(int code, const std::string &des)
{
    const std::string body = resultBody(code, des);
    rtraceLog(2, "RRtcConfStateMgrBusiness::makeaudientconfEnterResult:{0}", body);
    pushState(RTopic::kConferencesIdAudience, "davevo", "razuvoda", body);
}

// Makes one rejoin step: repeats the stored join, announces the attempt once it is queued, and
// returns. The answer to that join calls in here again if it fails. A late call after the rejoin
// has ended finds the flag cleared and does nothing.
void RRtcConfStateMgrBusiness::rejoinConference()
{
    RRazUvodaCache *c = cache();
    const bool requested = c && c->selectRequestRejoin();
    rtraceLog(2, "RRtcConfStateMgrBusiness::rejoinConference:requested:{0}", requested);
    if (!requested)
        return;
    // One step at a time: the REST thread's answer to the join queued here
    // makes the next step, whose announcement must not overtake this one's.
    RMutexLocker step(m_rejoinStepLock);
    // An attempt whose join could not be queued gets no answer that would
    // make the next step, so the next attempt is made at once: the rejoin
    // either has a join in flight or ends, and a stop always finds a step.
    while (!m_bStopRejoinMeeting && c->bStartRejoin()) {
        // The repeated join carries the before-joining infos the first join
        // stored (the start and join operations read those), and the
        // activity the failed attempt left behind must not refuse it.
        c->updateConfActivity(eRtcConfActivity_Idle);
        // Built as if the client had asked for a join itself, with the stored infos as the body,
        // so joinMeting handles a repeated join and a first one the same way.
        slothjson::RMessage_t again = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", RTopic::kConferencesIdJoin, "razuvoda",
                                          "client", RMessage::eSchemaV1, RMessage::eActionUpdate),
            encoded(c->beforeJoiningInfos().otherinfos));
        // Read before the join is queued: once it is queued, the answer on the REST thread may
        // already change the counter, and the announcement would show the wrong attempt.
        const int attempt = c->selectCurrentReJoinCount();
        const slothjson::RMessageResponse_t queued = joinMeting(&again);
        if (queued.result.code == RMessage::eNoError) {
            pushmessage_enterRejoinConference(attempt, c->selectRejoinCount());
            return;
        }
        rtraceLog(3, "RRtcConfStateMgrBusiness::rejoinConference:join not queued:{0}",
                  queued.result.code);
    }
    // Stopped or out of attempts: the rejoin ends.
    const bool stopped = m_bStopRejoinMeeting;
    // The stop was copied beforehand because the flag is cleared here. The copy still decides
    // whether the interface hears of a stop, as attempt 0, or of a failure, as code 500.
    endRejoin();
    m_bStopRejoinMeeting = false;
    if (stopped)
        pushmessage_enterRejoinConference(0, c->selectRejoinCount());
    else
        makeconfEnterResult(500, "error", std::string());
}

void RRtcConfStateMgrBusiness::pushmessage_enterRejoinConference(int attempt, int allowed)
{
    pushState(RTopic::kConferencesIdStatesRejoin, "client", "razuvoda", keyValue(attempt, allowed));
}

// Raises a flag and returns; the step in progress or the next answer sees it and does the cleaning
// up. It is not raised when no rejoin runs, since a flag left over would stop the next one at its
// first step.
void RRtcConfStateMgrBusiness::stopRejoinConference()
{
    RRazUvodaCache *c = cache();
    if (c && c->selectRequestRejoin())
        m_bStopRejoinMeeting = true;
}

// ---- leaving, dropping and server errors ------------------------------------

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::exitConf(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    slothjson::RMessageIntString_t body;
    // A body that does not decode is refused here. Read with its defaults it could make the
    // terminal leave on a garbled message.
    if (!request || !slothjson::load_from_string(req.data, body))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    return exitConference(body.ivalue, "defult", req);
}

// With chairEnd set the conference is ended and then left; with 0 this terminal just leaves. An
// engine failure returns early with the name of the call, and the activity and the special type in
// the cache stay as they were.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::exitConference(int chairEnd, const std::string &reason,
                                         const slothjson::RMessage_t &request)
{
    RRazUvodaCache *c = cache();
    if (chairEnd != 0) {
        // ChairEndConf comes first because it needs the conference still joined; if it fails,
        // ExitConf is not tried and the terminal stays in.
        const int end = engine()->ChairEndConf();
        rtraceLog(2, "RRtcConfStateMgrBusiness::exitConference:ChairEndConf:{0},reason:{1}", end,
                  reason);
        if (end != 0)
            return RMessageTool::make_error_response(request, RMessage::eRtcEngine, 1,
                                                     "ChairEndConf", std::string());
        if (engine()->ExitConf(reason) != 0)
            return RMessageTool::make_error_response(request, RMessage::eRtcEngine, 1, "ExitConf",
                                                     std::string());
    } else {
        // An audience member is connected through the cascade and has to leave with ExitCAS. A
        // failure of either call is reported under the one name ExitConf.
        const bool audience = c && c->isAudience();
        const int result = audience ? engine()->ExitCAS(reason) : engine()->ExitConf(reason);
        rtraceLog(2, "RRtcConfStateMgrBusiness::exitConference:reason:{0},isAudience:{1}", reason,
                  audience);
        if (result != 0)
            return RMessageTool::make_error_response(request, RMessage::eRtcEngine, 1, "ExitConf",
                                                     std::string());
    }
    if (c) {
        // Written to the cache without a push. terminalLeave relies on this coming first: it may
        // replace the value with the waiting area afterwards.
        c->updateConfActivity(eRtcConfActivity_Exited);
        if (c->isSpecialType()) {
            // Needs the own terminal id, so this has to happen before setTerminalLeave clears it.
            const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
            c->modifyTermState(own, [](Zq::RRazUvodaItemState &state) {
                state.setSpecialType(0);
                return true;
            });
        }
    }
    return RMessageTool::make_code_response(request, RMessage::eNoError, request.data);
}

void RRtcConfStateMgrBusiness::terminalLeave(slothjson::RMessage_t *message)
{
    RRazUvodaCache *c = cache();
    slothjson::RStateError_t body;
    if (!message || !c || !slothjson::load_from_string(message->data, body))
        return;
    const auto termId = static_cast<std::uint32_t>(body.istate);
    const std::string &reason = body.error.brief_reason;
    // The own terminal was taken out by the other side, so the engine is left here as well. The
    // test for 0 keeps a message without a terminal from matching an own id that is not set.
    if (termId != 0 && termId == c->selectConfTermIdByType(Zq::eTerminalType_Own)) {
        rtraceLog(2, "RRtcConfStateMgrBusiness::terminalLeave::myself leave");
        exitConference(0, reason, *message);
        // Set after exitConference, which has just written the exited activity; the other way
        // round the waiting area would be overwritten.
        if (reason == kToWaitingRoom)
            setConfActivity(eRtcConfActivity_WaitArea);
        // A lost heartbeat asks for a rejoin. The flag also makes a later reset() keep the join
        // answer and the address record that the rejoin needs.
        if (reason == kHeartBeatStopped)
            c->updateRequestRejoin(true);
    }
    // Done for the own terminal and for others, and last, because it clears the own id that
    // exitConference still reads.
    setTerminalLeave(termId);
}

void RRtcConfStateMgrBusiness::setTerminalLeave(std::uint32_t termId)
{
    RRazUvodaCache *c = cache();
    if (!c || termId == 0)
        return;
    {
        // Compared and cleared in one step with the other chair changes: a
        // hand-over between them would be cleared with the leaving chair.
        RRecursiveMutexLocker lock(m_chairLock);
        if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Chair)) {
            setMaster(0);
            m_bWaitMembersLoaded = false;
        }
    }
    // The sharer is cleared before the state, so the state push is worked out with no sharer and
    // says that the share is not local.
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Sharer)) {
        setProjectorId(0);
        setProjectorState(0, false);
    }
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_LockFocus))
        setLockId(slothjson::RLockVideoOptions_t());
    // These roles are cleared directly in the cache, with no push of their own.
    for (Zq::eTerminalType role :
         {Zq::eTerminalType_Selected, Zq::eTerminalType_Speaker, Zq::eTerminalType_Speaker2})
        if (termId == c->selectConfTermIdByType(role))
            c->updateConfTermIdByType(role, 0);
    // The own terminal goes last for the same reason as in reset(): the speaker roles can be
    // cleared while it is still known.
    if (termId == c->selectConfTermIdByType(Zq::eTerminalType_Own))
        setMySelf(0);
}

void RRtcConfStateMgrBusiness::delPaticipants(slothjson::RMessage_t *message)
{
    RRazUvodaCache *c = cache();
    slothjson::RParticipantIds_t body;
    if (!message || !c || !slothjson::load_from_string(message->data, body))
        return;
    // The message names users while the roles hold terminals, so each id is translated first. A
    // user without a terminal gives 0, which setTerminalLeave ignores.
    for (int suid : body.participants)
        setTerminalLeave(c->selectTermIdBySuid(suid));
}

slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::dropTerminal(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    slothjson::RMessageKeyValueType_t body;
    RRazUvodaCache *c = cache();
    if (!request || !c || !slothjson::load_from_string(req.data, body))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    // Terminal 0 names nobody: the engine would be asked to drop no one.
    if (body.vvalue <= 0)
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 4, "ter_id<=0",
                                                 std::string());
    // The user id is stored as text. Text that is not a number gives 0, which cannot match here
    // because vvalue is already known to be above 0.
    const long long own =
        std::strtoll(c->selectRestfulJoinMeetingRsp().userId.c_str(), nullptr, 10);
    // A kvalue of 1 aimed at the own user is refused with the same code and text as a missing
    // role. kvalue is also what DropTerm gets as its second argument.
    if (!chairOrCoHost() || (body.kvalue == 1 && body.vvalue == own))
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 5, "notmaster",
                                                 std::string());
    // The request names a user; the engine drops terminals. A user the
    // conference does not know is nobody to drop.
    const auto termId = c->selectTermIdBySuid(static_cast<std::uint32_t>(body.vvalue));
    if (termId == 0)
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 4, "ter_id<=0",
                                                 std::string());
    if (engine()->DropTerm({static_cast<int>(termId)}, body.kvalue) != 0)
        return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1, "DropTerm",
                                                 std::string());
    return RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
}

// Acts on three values: 51 and 102 leave the conference and, unless the terminal has a special
// type, ask for a rejoin; 52 turns the terminal list requests on again. Other values are
// acknowledged and change nothing.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateServerError(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_int_t body;
    if (!request || !c || !slothjson::load_from_string(req.data, body))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    if (body.value == 51 || body.value == 102) {
        c->updateMeetingRequestTerms(false);
        // Read once and kept, because exitConference sets the special type to 0. Asking again
        // after it would make a special terminal look ordinary and announce a rejoin that was not
        // requested.
        const bool special = c->isSpecialType();
        // The rejoin is requested before leaving, so a reset that the exit brings about already
        // sees it and keeps the records of the meeting.
        if (!special)
            c->updateRequestRejoin(true);
        slothjson::RMessageResponse_t exit = exitConference(0, "defult", req);
        rtraceLog(2, "RRtcConfStateMgrBusiness::updateServerError:exitConference:{0}",
                  exit.result.code);
        // Shows attempt 1 to the user at once. No join is queued here; that is rejoinConference's
        // part.
        if (!special)
            pushmessage_enterRejoinConference(1, c->selectRejoinCount());
        // Comes after exitConference, which reads the audience mark to choose between ExitCAS and
        // ExitConf.
        if (c->isAudience()) {
            c->setAudience("0");
            rtraceLog(2, "RRtcConfStateMgrBusiness::updateServerError:setAudience:0");
        }
        return exit;
    }
    if (body.value == 52) {
        rtraceLog(2, "RRtcConfStateMgrBusiness::updateServerError::EnableReqConfTermList");
        // The engine is switched on first, then the cache is told that terminals may be requested
        // again; the branch above sets the same mark to false.
        engine()->EnableReqConfTermList();
        c->updateMeetingRequestTerms(true);
    }
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

bool RRtcConfStateMgrBusiness::setUserCmdToEngine(int argc, const char *const *argv)
{
    return engine()->setCommandLine(argc, argv) == 0;
}

// ---- terminal list, status, mode, master, call waiting, lock ----------------

void RRtcConfStateMgrBusiness::terminalListChanged(slothjson::RMessage_t *message)
{
    slothjson::RTermListRsp_t body;
    if (!message || !slothjson::load_from_string(message->data, body))
        return;
    RRazUvodaCache *c = cache();
    // Tested before the cast: -1 as an unsigned 32-bit id would be 4294967295 and would be stored
    // as a chair that does not exist.
    if (body.chair_stermid < 0) {
        rtraceLog(4,
                  "RRtcConfStateMgrBusiness::terminalListChanged: chair {} is no terminal, "
                  "the chair is kept",
                  body.chair_stermid);
    } else {
        const auto chair = static_cast<std::uint32_t>(body.chair_stermid);
        RRecursiveMutexLocker lock(m_chairLock);
        // The mark is taken and cleared, so it covers a single list. After a hand-over from 5 to 9
        // a list that still shows 5 is outdated: the chair goes back to 5 without the room being
        // told, until the engine's event names 9.
        const HandOver handOver = m_handOver;
        m_handOver = HandOver();
        // A list sent before the call server applied the user's hand-over
        // shows the chair before it; the hand-over's event moves it again.
        const bool stale = handOver.to != 0 && chair == handOver.from;
        // In the condition below setMaster stands first because the chair has to be applied in
        // each case; the tests after it decide just whether the room is told.
        std::uint32_t previous = 0;
        // The list is the call server's room as it is now: it names the chair
        // a room joined late has heard of from nobody, and it can show a
        // hand-over whose own event is still on its way, which then finds
        // nothing changed. The room hears of either here (the first with no
        // previous chair).
        if (setMaster(chair, &previous) && c && chair != 0 && !stale) {
            int chairSuid = 0;
            // The list's own entry first: a terminal id the cache still holds
            // may have been another user's.
            for (const auto &term : body.termInfos)
                if (static_cast<std::uint32_t>(term.termid) == chair)
                    chairSuid = term.suid;
            if (chairSuid == 0)
                chairSuid = c->selectSuidByTerminalId(chair);
            notfiyMsg(RTopic::kRoomStatesMaster, keyValue(chairSuid, suidOf(previous)));
        }
    }
    rtraceLog(2, "RRtcConfStateMgrBusiness::terminalListChanged::updateConfActivity::"
                 "eRtcConfActivity_InMeeting");
    // Reached with a negative chair too: a list that decodes shows that the terminal is in the
    // meeting, whoever chairs it.
    setConfActivity(eRtcConfActivity_InMeeting);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateConfStatus(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    slothjson::OnRspConfStatus_t notification;
    if (!request || !slothjson::load_from_string(req.data, notification))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    // Reset to the default before the status is built from the notification, so what gets stored
    // describes the conference and not the outcome of the request.
    notification.result = slothjson::ROkError_t();
    const Zq::RRtcConfStatus status(notification);
    updateConfStatus(status);
    setLiveState(notification.confstatus.liveinfo);
    if (RRazUvodaCache *c = cache())
        c->updateShareConfigInfos(notification.confstatus.share_properties);
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

void RRtcConfStateMgrBusiness::updateConfStatus(const RRtcConfStatus &status)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const int p = status.projectId();
    // A project id of 0 means that nobody shares and gives state 0; another id gives state 2.
    setProjectorState(p != 0 ? 2 : 0, false);
    setProjectorId(static_cast<std::uint32_t>(p));
    c->updateConfStatus(status);
    setRecordState(status.recordState());
    // The waiting members are fetched for those who can act on them, the chair and a co-host.
    // Other terminals skip the request.
    if (status.isCallWait() && chairOrCoHost())
        getWaitMembers();
    c->updateShareConfigInfos(c->selectConfStatus().status().share_properties);
}

// The form for a conference record. Its share properties lie under states, so they are written
// after the common overload has run and replace what that one stored.
void RRtcConfStateMgrBusiness::updateConfStatus(const slothjson::RConferences_t &conferences)
{
    updateConfStatus(RRtcConfStatus(conferences));
    setLiveState(conferences.infos.liveinfo);
    if (RRazUvodaCache *c = cache())
        c->updateShareConfigInfos(conferences.states.share_properties);
}

void RRtcConfStateMgrBusiness::updateConfMode(slothjson::RMessage_t *message)
{
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_int_t body;
    if (!message || !c || !slothjson::load_from_string(message->data, body))
        return;
    // Compared and set inside one step of the cache. Two messages with the same mode that arrive
    // together therefore lead to one change and one pair of announcements.
    const bool changed = c->modifyConfStatus([&body](RRtcConfStatus &status) {
        if (status.confMode() == body.value)
            return false;
        status.setConfMode(body.value);
        return true;
    });
    if (!changed)
        return;
    pushState(RTopic::kConferencesIdStatesConfmode, "davevo", "rtcengine", message->data);
    notfiyMsg(RTopic::kRoomStatesConfMode, message->data);
}

// Serves two senders. The engine reports a chair that has already changed, so it is stored and
// announced without a role check. A user asks for a change, so the role is checked and the engine
// called before anything is stored. Another sender is refused.
slothjson::RMessageResponse_t RRtcConfStateMgrBusiness::updateMaster(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_int_t body;
    if (!request || !c || !slothjson::load_from_string(req.data, body))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    const auto m = static_cast<std::uint32_t>(body.value);
    if (req.header.from == "rtcengine") {
        RRecursiveMutexLocker lock(m_chairLock);
        // The engine's event is the latest word on the chair, so a hand-over still waiting to be
        // confirmed is dropped. Kept, it could make a later correct list look outdated.
        m_handOver = HandOver();
        std::uint32_t previous = 0;
        const bool changed = setMaster(m, &previous);
        // Called whether or not the chair changed, since it compares the previous and the new
        // chair itself. After the user's own hand-over the two are equal here and it does nothing.
        makeaudientRequest(previous, c->selectConfTermIdByType(Zq::eTerminalType_Own), m);
        if (changed)
            notfiyMsg(RTopic::kRoomStatesMaster, keyValue(suidOf(m), suidOf(previous)));
        return RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
    }
    if (RMessageTool::from_user(req)) {
        // Handing the chair to its present holder is a success without an engine call, and needs
        // no role.
        if (m == c->selectConfTermIdByType(Zq::eTerminalType_Chair))
            return RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
        // Only the chair or a co-host hands the chair over.
        if (!chairOrCoHost())
            return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 5, "notmaster",
                                                     std::string());
        // Called without m_chairLock, so a confirmation that arrives on another thread during the
        // call can be handled and does not have to wait for it.
        if (engine()->MasterTransfer(m) != 0)
            return RMessageTool::make_code_response(req, RMessage::eRazUvoda,
                                                    "call sdk MasterTransfer error");
        // The hand-over is taken at once; the room hears of it now, as the
        // engine's later confirmation finds nothing changed and says nothing.
        {
            // The engine's confirmation may have come in the meantime; then
            // it has told the room and nothing is left to do here.
            RRecursiveMutexLocker lock(m_chairLock);
            std::uint32_t previous = 0;
            if (setMaster(m, &previous)) {
                // Both ends are kept for terminalListChanged, which needs the old chair to
                // recognise a list sent before the change.
                m_handOver = HandOver{previous, m};
                notfiyMsg(RTopic::kRoomStatesMaster, keyValue(suidOf(m), suidOf(previous)));
            }
        }
        checkmySelfRole();
        return RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
    }
    return RMessageTool::make_code_response(req, RMessage::eRazUvoda, "from is error");
}

// When the own terminal has just become the chair of an audience conference, it needs the audience
// list and the ask-for-presidium status, which are requested here. Another terminal taking the
// chair, or a chair that did not change, asks for nothing.
void RRtcConfStateMgrBusiness::makeaudientRequest(std::uint32_t previousMaster, std::uint32_t own,
                                                  std::uint32_t newMaster)
{
    RRazUvodaCache *c = cache();
    if (!c || own != newMaster || previousMaster == newMaster)
        return;
    // An audience conference only, and not while its entry is being made:
    // the terminal list that confirms the entry asks for the list itself.
    if (c->selectRestfulJoinMeetingRsp().conftype != "5" || c->selectJoinMeetState())
        return;
    RRtcMasterControl *ctrl = masterCtrl();
    RRtcTerminalManagerSeam *terms = ctrl ? ctrl->getTermMgr() : nullptr;
    if (!terms)
        return;
    rtraceLog(2, "RRtcConfStateMgrBusiness::makeaudientRequest:master:{0}", newMaster);
    // The old list is dropped before the new one is requested, so entries from before the change
    // do not stay among the fresh ones.
    c->clearAudientList();
    terms->makeconfEnterAskAudientList(c->selectConfTermIdByType(Zq::eTerminalType_Chair));
    terms->get_AskForPresidiumStatus();
}

// Answers with the stored join answer. Without a cache it is an empty record under the same
// success code, so the code alone does not tell whether there is a conference.
slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::getConferenceInfo(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    return RMessageTool::make_code_response(
        req, RMessage::eNoError,
        encoded(c ? c->selectRestfulJoinMeetingRsp() : slothjson::RSandripJoinMeetingRsp_t()));
}

void RRtcConfStateMgrBusiness::setCallWaitState(bool waiting)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    // Changed inside the cache's own step: a status that arrives between a separate read and write
    // would be overwritten with older values.
    c->modifyConfStatus([waiting](RRtcConfStatus &status) {
        if (status.isCallWait() != waiting)
            status.setCallWait(waiting);
    });
}

namespace {

// {kvalue, bvalue} as bools, or {kvalue, vvalue} as numbers; false for
// anything else.
bool callWaitBody(const std::string &data, bool &waiting, bool &allow)
{
    // The flags' form also reads the numeric one (a number reads as a
    // flag), but without its permission: that one is "vvalue".
    slothjson::RMessageKeyValueType_t numbers;
    // has_vvalue tells a number that was sent from one left at its default. kvalue 1 with vvalue 0
    // gives waiting on and entering not allowed. A body with kvalue and bvalue has no vvalue and
    // goes on to the flags below.
    if (slothjson::load_from_string(data, numbers) && numbers.has_vvalue) {
        waiting = numbers.kvalue != 0;
        allow = numbers.vvalue != 0;
        return true;
    }
    slothjson::RMessageBoolBool_t flags;
    if (!slothjson::load_from_string(data, flags))
        return false;
    waiting = flags.kvalue;
    allow = flags.bvalue;
    return true;
}

} // namespace

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateCallWait(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    if (!request || !c)
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    if (RMessageTool::from_user_or_window(req)) {
        // The switch and the entering permission as two bools, as the
        // facade sends them; the older numeric form is still understood.
        bool w = false;
        bool allow = false;
        if (!callWaitBody(req.data, w, allow))
            return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
        if (!chairOrCoHost())
            return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 2, "notmaster",
                                                     std::string());
        // Compared with the stored state, so a repeated request does not reach the engine. It is
        // answered as a success, with a text that says why nothing happened.
        if (w == c->selectConfStatus().isCallWait())
            return RMessageTool::make_code_response(req, RMessage::eNoError,
                                                    "new callwait state equal old callwait state");
        // The entering permission counts when waiting is switched off. Switching it on passes
        // false whatever was sent: on with allow gives (true, false), off with allow gives (false,
        // true).
        const int result = engine()->SetCallWaitingState(w, w ? false : allow);
        rtraceLog(2,
                  "RRtcConfStateMgrBusiness::updateCallWait:SetCallWaitingState:result:{0},"
                  "isCallWaiting:{1}",
                  result, w);
        if (result != 0)
            return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 1,
                                                     "SetCallWaitingState", std::string());
        if (w && chairOrCoHost())
            getWaitMembers();
        // Stored once the engine has accepted it; after a refusal the old state stands and the
        // same request can be sent again.
        setCallWaitState(w);
        return RMessageTool::make_code_response(req, RMessage::eNoError, std::string());
    }
    if (req.header.from == "rtcengine") {
        slothjson::RSingleValue_bool_t body;
        if (!slothjson::load_from_string(req.data, body))
            return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
        if (chairOrCoHost())
            getWaitMembers();
        rtraceLog(2, "RRtcConfStateMgrBusiness::updateCallWait:rtcengine:{0}", body.value);
        setCallWaitState(body.value);
        // The report goes on as received, to the interface and to the room's subscribers. The
        // user's branch pushes neither, as its sender has the answer.
        push_msg_to_davevo(&req);
        notfiyMsg(RTopic::kRoomStatesCallWait, req.data);
        return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
    }
    return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateFocusVideoState(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RLockVideoOptions_t body;
    if (!request || !c || !slothjson::load_from_string(req.data, body))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    const slothjson::RLockVideoOptions_t stored = c->selectLockVideo();
    // The ids are looked up one by one, so their order does not matter: a request for videos 2 and
    // 1 equals a stored lock on 1 and 2. An equal request is refused with its own body as the
    // answer.
    bool same = body.termid == stored.termid && body.islock == stored.islock &&
                body.videoids.size() == stored.videoids.size();
    for (int id : body.videoids)
        same = same && std::find(stored.videoids.begin(), stored.videoids.end(), id) !=
                           stored.videoids.end();
    if (same)
        return RMessageTool::make_code_response(req, RMessage::eParamError, req.data);
    const auto termId = static_cast<std::uint32_t>(body.termid);
    if (req.header.from == "rtcengine") {
        // The state's own id is compared with the one asked for, so a terminal the cache does not
        // hold leaves the lock as it is. An unlock is stored as the default record, which is the
        // form sameLock relies on.
        if (body.termid > 0 && c->termState(termId).terId() == termId)
            setLockId(body.islock ? body : slothjson::RLockVideoOptions_t());
        else
            rtraceLog(
                2, "RRtcConfStateMgrBusiness::updateFocusVideoState::error: not exist termid {0}",
                body.termid);
        return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
    }
    if (!RMessageTool::from_user(req))
        return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
    // The focus is the chair's or a co-host's to set, asked before the engine.
    if (!RRtcPluginMgr::instance()->getIsChariAndCo())
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 5, "notmaster",
                                                 std::string());
    // Collects the requested videos that the terminal really has; -1 is passed on without a
    // look-up. For a terminal with videos 1 and 2, a request for 1, 3 and -1 gives 1 and -1.
    std::list<int> ids;
    const Zq::RRazUvodaItemState::Devices videos = c->termState(termId).videos();
    for (int id : body.videoids) {
        if (id == -1) {
            ids.push_back(id);
            continue;
        }
        for (const slothjson::RDevice_t &device : videos)
            if (device.options.id == id)
                ids.push_back(id);
    }
    if (body.islock) {
        // A lock needs a terminal, and one other than the terminal already locked. To lock
        // different videos of the same terminal, it has to be unlocked first.
        if (body.termid == 0 || body.termid == stored.termid)
            return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
        rtraceLog(2, "RRtcConfStateMgrBusiness::updateConfTermIdByType::lockId:{0}, oldLockId:{1}",
                  body.termid, stored.termid);
        if (engine()->LockVideo(termId, ids) != 0)
            return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1,
                                                     "LockVideo sdk err", std::string());
        setLockId(body);
        return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
    }
    // An unlock naming only videos the terminal does not have names no lock:
    // nothing changes.
    if (ids.empty() && !body.videoids.empty())
        return RMessageTool::make_code_response(req, RMessage::eParamError, "unknown video");
    // An unlock that lists no videos skips the engine and clears the stored lock.
    if (!ids.empty() && engine()->UnLockVideo(termId, ids) != 0)
        return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1,
                                                 "UnLockVideo sdk err", std::string());
    setLockId(slothjson::RLockVideoOptions_t());
    return RMessageTool::make_code_response(req, RMessage::eNoError, encoded(body));
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateAllowedMark(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_bool_t allow;
    // A body that does not decode forbids nothing.
    if (!request || !c || !slothjson::load_from_string(req.data, allow))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    if (!RRtcPluginMgr::instance()->getIsChariAndCo())
        return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 5, "notmaster",
                                                 std::string());
    // The engine takes the whole dual video setting at once, so the stored type and the pause are
    // sent along with the mark permission. Left at their defaults, they could end a pause
    // (projector state 4) when just the marks were meant to change.
    const int projector = c->selectProjectorState();
    VimoroRtc::ZQConfigureDualVideo config;
    config.avtype = static_cast<std::uint32_t>(c->selectConfStatus().avType());
    config.isPauseSendDualVideo = projector == 4;
    config.isAllowMark = allow.value;
    const int result = engine()->ChangeSendDualVideoStatus(config);
    rtraceLog(2,
              allow.value ? "RRtcConferenceProcess::updateAllowedMark:ChangeSendDualVideoStatus:"
                            "isPause:{0}, result:{1}"
                          : "RRtcConferenceProcess::updateAllowedMark_2:ChangeSendDualVideoStatus:"
                            "isPause:{0}, result:{1}",
              config.isPauseSendDualVideo, result);
    // Kept only once the engine took it; its refusal is the answer.
    if (result != 0)
        return RMessageTool::make_error_response(req, RMessage::eRtcEngine, 1,
                                                 "ChangeSendDualVideoStatus", std::string());
    c->updateMeetingShareMarkState(allow.value);
    return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
}

// Reports a change that has already happened, so there is no role check and no engine call. The
// subscribers get the body as received, even when it does not decode and the cache keeps its old
// value.
void RRtcConfStateMgrBusiness::update_state_markChanged(slothjson::RMessage_t *request)
{
    if (!request)
        return;
    slothjson::RSingleValue_bool_t allow;
    RRazUvodaCache *c = cache();
    if (c && slothjson::load_from_string(request->data, allow))
        c->updateMeetingShareMarkState(allow.value);
    notfiyMsg(RTopic::kRoomStatesMarkChanged, request->data);
}

void RRtcConfStateMgrBusiness::update_markInfo(slothjson::RMessage_t *request)
{
    if (request)
        notfiyMsg(RTopic::kRoomStatesMark, request->data);
}

slothjson::RMessageResponse_t
RRtcConfStateMgrBusiness::updateLockConf(slothjson::RMessage_t *request)
{
    const slothjson::RMessage_t req = request ? *request : slothjson::RMessage_t();
    RRazUvodaCache *c = cache();
    slothjson::RSingleValue_bool_t body;
    // An undecodable request changes nothing: reading it as "unlock" would
    // open a locked conference on a garbled message.
    if (!request || !c || !slothjson::load_from_string(req.data, body))
        return RMessageTool::make_code_response(req, RMessage::eParamError, std::string());
    // Read once: it decides whether there is anything to do, and it is the lock state that the
    // refusals below report as still standing.
    const bool stored = c->selectConfStatus().isLocked();
    // Every answer but the engine's echo carries the lock result: what was
    // asked, whether it happened and the lock as it now stands.
    const auto lockResult = [&](bool changed, const char *text, bool locked) {
        slothjson::RLockConfResult_t result;
        result.op = "lockconf";
        result.status = changed;
        result.confid = c->selectRestfulJoinMeetingRsp().confid;
        result.msg = text;
        result.locked = locked;
        return encoded(result);
    };
    // Tested before the sender is looked at, so an engine report of a lock that the user's branch
    // has already stored ends here as well, as a request that changed nothing.
    if (stored == body.value)
        return RMessageTool::make_error_response(
            req, RMessage::eRazUvoda, 4, std::string(),
            lockResult(false, "new lock state equal old lock state", stored));
    if (RMessageTool::from_user_or_window(req)) {
        if (!chairOrCoHost())
            return RMessageTool::make_error_response(req, RMessage::eRazUvoda, 2, std::string(),
                                                     lockResult(false, "not master", stored));
        const int result = engine()->LockConf(body.value);
        rtraceLog(2, "RRtcConfStateMgrBusiness::updateLockConf::LockConf:state:{0}, result：{1}",
                  body.value, result);
        if (result != 0)
            return RMessageTool::make_error_response(
                req, RMessage::eRazUvoda, 1, std::string(),
                lockResult(false, "call LockConf error", stored));
        // Stored after the engine agreed. On the refusals above the cache still matches the
        // engine's lock, and the answer says so.
        setLockConfState(body.value);
        return RMessageTool::make_code_response(req, RMessage::eNoError,
                                                lockResult(true, "success", body.value));
    }
    // The engine reports what is already so, hence no role check; its message goes back unchanged
    // as the answer.
    if (req.header.from == "rtcengine") {
        setLockConfState(body.value);
        return RMessageTool::make_code_response(req, RMessage::eNoError, req.data);
    }
    return RMessageTool::make_code_response(req, RMessage::eParamError, "from error");
}

// Finds the handler by the name the REST thread passes, so the texts have to match it exactly.
// What is not a start or join answer is offered to serviceAnswerResult and then to
// meetingFeatureResult; each says whether it took the call, and signVoteResult gets what both left
// over.
void RRtcConfStateMgrBusiness::restfulResult(const std::string &call,
                                             const slothjson::RMessageResponse_t &response,
                                             const slothjson::RMessage_t &)
{
    if (call == "updateRestfulStartMeetingEnd" || call == "updateRestfulJoinMeetingEnd")
        updateRestfulStartMeetingEnd(response);
    else if (call == "updateRestfulJoinMeetingEnd_V2")
        updateRestfulJoinMeetingEnd_V2(response);
    else if (!serviceAnswerResult(call, response) && !meetingFeatureResult(call, response))
        signVoteResult(call, response);
}

} // namespace Zq::RRtc
