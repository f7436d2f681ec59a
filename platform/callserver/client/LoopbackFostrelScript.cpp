// The loopback client's scripted MC: its room, its answers to the commands of
// the main road, and the control a test has over it.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <sstream>

namespace IFOSTREL {

// Plays the conference server inside the client's process: a command's name picks a handler from
// this table, the handler changes the simulated room and appends closures to an answer list, and
// each closure calls the client's event sink when it is run. The controls for tests, such as
// addBot and kick, change the same members under mutex_ and queue their events with postLocked.
// The handlers take no lock themselves, so whoever runs one must hold mutex_, as resendTermList
// does. A ReqJoinConf is refused until a stack start has succeeded, and the terminal id given on
// entry is what most later events carry.
const std::map<std::string, LoopbackFostrel::Row> &LoopbackFostrel::script()
{
    // Built once, on the first call, and returned by reference. Several names may share a handler:
    // IndExitConf and IndTerExitCAS both end in noteExit, since leaving either kind of conference
    // clears the same state. A new command needs a handler of the same signature and a row here.
    static const std::map<std::string, Row> rows = {
        {"InitStack", &LoopbackFostrel::answerInitStack},
        {"InitStackPresidium", &LoopbackFostrel::answerInitStackPresidium},
        {"ReqJoinConf", &LoopbackFostrel::answerReqJoinConf},
        {"ReqJoinCAS", &LoopbackFostrel::answerReqJoinCAS},
        {"EnableReqConfTermList", &LoopbackFostrel::answerTermList},
        {"ReqZQConfStatus", &LoopbackFostrel::answerConfStatus},
        {"ReqSendAssistantVideo", &LoopbackFostrel::answerSendAssistantVideo},
        {"IndAssistVideoOpen", &LoopbackFostrel::noteShareOpen},
        {"IndAssistVideoClose", &LoopbackFostrel::noteShareClose},
        {"IndSendAssistVideoRelease", &LoopbackFostrel::noteShareClose},
        {"IndExitConf", &LoopbackFostrel::noteExit},
        {"IndTerExitCAS", &LoopbackFostrel::noteExit},
        {"FiniStack", &LoopbackFostrel::noteFiniStack},
        {"MuteAudio", &LoopbackFostrel::echoMute},
        {"UnMuteAudio", &LoopbackFostrel::noteUnmute},
        {"MuteAudioAllTerm", &LoopbackFostrel::echoMuteAll},
        {"HandUp", &LoopbackFostrel::echoHandUp},
        {"LockConf", &LoopbackFostrel::echoLockConf},
        {"LockVideo", &LoopbackFostrel::echoLockVideo},
        {"MasterTransfer", &LoopbackFostrel::echoMasterTransfer},
        {"ForceMuteAudio", &LoopbackFostrel::echoForceMute},
        {"ChangeConfMode", &LoopbackFostrel::echoConfMode},
        {"ChangeFilterNoVideo", &LoopbackFostrel::echoFilterNoVideo},
        {"ChangeTermName", &LoopbackFostrel::echoChangeTermName},
        {"IndCloseCamera", &LoopbackFostrel::echoCloseCamera},
        {"DelParticipants", &LoopbackFostrel::echoDelParticipants},
        {"RspWhoHandUp", &LoopbackFostrel::echoHandAnswer},
        {"PutAllHandDown", &LoopbackFostrel::echoAllHandsDown},
        {"CmdTerJoinGroupMeetingRoom", &LoopbackFostrel::echoGroupMoves},
        {"CtrlTerExitGroupMeetingRoom", &LoopbackFostrel::echoGroupExit},
        {"CmdSetCoHosts", &LoopbackFostrel::echoCoHosts},
        {"SetCallWaitingState", &LoopbackFostrel::echoCallWaiting},
        {"ReqConfGMRTerLists", &LoopbackFostrel::answerGroupLists},
        {"CmdMCChangeTranslationPermission", &LoopbackFostrel::echoTranslationPermission},
        {"CmdMCControlTranslation", &LoopbackFostrel::echoTranslationState},
        {"IndConfStatusToMC2", &LoopbackFostrel::echoSharePermissions},
        {"StartMeetingRecord", &LoopbackFostrel::echoRecordStart},
        {"StopMeetingRecord", &LoopbackFostrel::echoRecordStop},
        {"StartMeetingLive", &LoopbackFostrel::echoLiveStart},
        {"StopMeetingLive", &LoopbackFostrel::echoLiveStop},
    };
    return rows;
}

// The start succeeds when the command names at least one MC and setStackStartFails is off. The uid
// is kept on failure too. With mcCount 0, ok is 0 and stackUp_ is false, so the next ReqJoinConf
// is refused with 0x40003.
void LoopbackFostrel::answerInitStack(const Command &c, Answers &out)
{
    const int ok = c.num("mcCount") > 0 && !stackFails_ ? 1 : 0;
    stackUp_ = ok != 0;
    ownSuid_ = static_cast<uint32_t>(c.num("uid"));
    out.push_back([ok](IFostrelInfoSink &s) { s.OnInitStack(ok); });
}

// Succeeds whatever the command holds: neither mcCount nor stackFails_ is looked at, so
// setStackStartFails has no effect on this way of starting.
void LoopbackFostrel::answerInitStackPresidium(const Command &c, Answers &out)
{
    stackUp_ = true;
    ownSuid_ = static_cast<uint32_t>(c.num("uid"));
    out.push_back([](IFostrelInfoSink &s) { s.OnInitStack(1); });
}

// Builds the success answer shared by a direct join and admitFromWaiting. ownTermId_ must already
// hold the new id, because it is read here and not when the event is delivered.
LoopbackFostrel::Answer LoopbackFostrel::admittedAnswer() const
{
    // Copied to locals so that the closure holds values and no pointer to this object. A later
    // setMediaKey or setInsideRelay leaves an answer already built as it was.
    const int32_t tid = ownTermId_;
    const uint64_t confid = confid_;
    const int32_t type = encryptType_;
    const std::string key = mediaKey_, relay = relayAddr_;
    const int32_t relayPort = relayPort_;
    return [tid, confid, type, key, relay, relayPort](IFostrelInfoSink &s) {
        JoinConfRsp rsp;
        rsp.confid = confid;
        rsp.sTermId = tid;
        rsp.success = 1;
        rsp.encryptType = type;
        rsp.key = key;
        rsp.relayAddr = relay;
        rsp.relayPort = relayPort;
        rsp.ports.netmp_ip = "127.0.0.1";
        // The order of this table fixes the numbers: a_rtp gets 30000, a_rtcp 30001, and so on to
        // d_rtcp with 30009. The loop's bound of 10 must stay equal to the number of entries.
        int32_t *ports[] = {&rsp.ports.a_rtp,  &rsp.ports.a_rtcp,  &rsp.ports.v_rtp,
                            &rsp.ports.v_rtcp, &rsp.ports.v2_rtp,  &rsp.ports.v2_rtcp,
                            &rsp.ports.v3_rtp, &rsp.ports.v3_rtcp, &rsp.ports.d_rtp,
                            &rsp.ports.d_rtcp};
        for (int i = 0; i < 10; ++i)
            *ports[i] = 30000 + i;
        s.OnRspJoinConf(true, rsp);
    };
}

// The checks run in a fixed order and the first that applies decides: stack not started, a counted
// failure, a set refusal, the scene, the waiting area, then plain admission. A counted failure is
// therefore used up even while setJoinAnswer asks for a refusal.
void LoopbackFostrel::answerReqJoinConf(const Command &c, Answers &out)
{
    // Stored before any check, so a refused join also leaves its conference id, name and mute
    // state behind for later answers and events.
    confid_ = c.confid;
    ownName_ = c.str("termUName");
    ownMuted_ = c.num("isRecMuted") != 0;
    // Holds out by reference, which is sound because it is called only within this method. The
    // inner closure outlives the call and so copies the code and text.
    auto refuse = [&out](int32_t code, const std::string &text) {
        out.push_back([code, text](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = code;
            r.reason = text;
            s.OnRspJoinConf(false, r);
        });
    };
    // A real MC knows no terminal whose stack never connected.
    if (!stackUp_) {
        ++joinsBeforeStack_;
        refuse(0x40003, "stack not started");
        return;
    }
    // After failNextJoins(2, code) the first two joins that reach this point are refused with that
    // code, and the third goes on to the checks below.
    if (failJoins_ > 0) {
        --failJoins_;
        refuse(failJoinCode_, "busy");
        return;
    }
    if (joinAnswer_ == JoinAnswer::Refuse) {
        refuse(refuseCode_, refuseText_);
        return;
    }
    // A true result ends the handling here, so the waiting answer and the plain admission apply
    // only when the scene leaves the join alone.
    if (answerFromScene(out))
        return;
    // Waiting is reported as a successful join, but no terminal id is taken and inRoom_ is not
    // set. Both happen in enterFromWaitingLocked once the user is let in.
    if (joinAnswer_ == JoinAnswer::Wait) {
        waiting_ = true;
        const uint64_t confid = confid_;
        out.push_back(
            [confid](IFostrelInfoSink &s) { s.OnRspJoinConf(true, waitingJoinAnswer(confid)); });
        return;
    }
    // The same counter numbers the simulated terminals, so the own terminal and a bot do not get
    // the same id from it.
    ownTermId_ = nextTermId_++;
    inRoom_ = true;
    // Zero means that the room has no chair, and then the own terminal takes the role. A chair set
    // earlier by a transfer is kept.
    if (chairId_ == 0)
        chairId_ = ownTermId_;
    out.push_back(admittedAnswer());
}

// Unlike ReqJoinConf this looks at neither stackUp_ nor the chair. A refusal returns before any
// member changes, so a conference already joined keeps its id and state.
void LoopbackFostrel::answerReqJoinCAS(const Command &c, Answers &out)
{
    if (cascadeAnswer_ == CascadeAnswer::Refuse) {
        const int32_t code = cascadeRefuseCode_;
        out.push_back([code](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = code;
            r.reason = "cascade refused";
            s.OnRspJoinCAS(false, r);
        });
        return;
    }
    confid_ = c.confid;
    ownTermId_ = nextTermId_++;
    inRoom_ = true;
    const int32_t tid = ownTermId_;
    const uint64_t casid = c.confid;
    // An answer that is neither Accept nor Refuse still reports success and still gives a terminal
    // id, but its mps list is empty.
    const bool withMps = cascadeAnswer_ == CascadeAnswer::Accept;
    out.push_back([tid, casid, withMps](IFostrelInfoSink &s) {
        JoinCasRsp rsp;
        rsp.casid = casid;
        rsp.sTermId = tid;
        rsp.success = 1;
        if (withMps) {
            MPRecord mp;
            mp.channelid = 900;
            mp.screens.push_back(MPScreenRecord{1, 0});
            rsp.mps.push_back(mp);
        }
        rsp.castoken = "loopback";
        rsp.ports.netmp_ip = "127.0.0.1";
        s.OnRspJoinCAS(true, rsp);
    });
}

// While holdTermLists_ is set the request gets no answer at all. It is not queued either: lifting
// the hold sends nothing until the list is asked for again or resendTermList is called, which
// passes through this same check.
void LoopbackFostrel::answerTermList(const Command &, Answers &out)
{
    if (holdTermLists_)
        return;
    // The room is copied now, so the event shows it as it stood at the request even if a bot joins
    // or leaves before delivery.
    const auto room = roomLocked();
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_, chair = chairId_, duo = sharerId_;
    out.push_back(
        [=](IFostrelInfoSink &s) { s.OnRspConfTermList(true, confid, own, chair, duo, room); });
}

void LoopbackFostrel::answerConfStatus(const Command &, Answers &out)
{
    ConfStatusRecord st;
    st.confname = "loopback";
    // The chair as the room has it now (the own user until a hand-over).
    st.chairmansuid = ownSuid_;
    // Turns the chair's terminal id into a suid. If chairId_ is 5 and the bot with terminal id 5
    // has suid 900, chairmansuid becomes 900; if no terminal in the room matches, it stays
    // ownSuid_.
    for (const auto &t : roomLocked()) {
        st.participants.push_back(t.suid);
        if (chairId_ != 0 && t.termid == chairId_)
            st.chairmansuid = t.suid;
    }
    // Sharing has no flag of its own: a sharer id of 0 means that nobody shares, and
    // isduovideostart is derived from it.
    st.duovideoterid = sharerId_;
    st.isduovideostart = sharerId_ != 0;
    st.value21 = callWaiting_ ? 1 : 0;
    st.share = shareProps_;
    const uint64_t confid = confid_;
    out.push_back(
        [st, confid](IFostrelInfoSink &s) { s.OnRspConfStatus(true, confid, st, ReasonInfo{}); });
}

// Grants or refuses permission and nothing more. sharerId_ stays as it is until the client reports
// with IndAssistVideoOpen that it has begun, so a grant that is never used does not show as a
// share in the status.
void LoopbackFostrel::answerSendAssistantVideo(const Command &, Answers &out)
{
    const bool ok = shareAllowed_;
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    out.push_back([ok, confid, own](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = ok ? 0 : 0x40011;
        r.reason = ok ? "" : "share refused";
        s.OnRspSendAssistantVideo(ok, confid, own, r);
    });
}

void LoopbackFostrel::noteShareOpen(const Command &c, Answers &)
{
    sharerId_ = c.termid;
}

// Only a close from the current sharer counts. If terminal 7 has taken over from terminal 3, a
// late close from 3 leaves sharerId_ at 7.
void LoopbackFostrel::noteShareClose(const Command &c, Answers &)
{
    if (sharerId_ == c.termid)
        sharerId_ = 0;
}

void LoopbackFostrel::noteExit(const Command &, Answers &)
{
    inRoom_ = false;
    // Must come before ownTermId_ is cleared, or the comparison would be made with 0 and the chair
    // would keep an id that has left.
    if (chairId_ == ownTermId_)
        chairId_ = 0;
    ownTermId_ = 0;
}

void LoopbackFostrel::echoMute(const Command &c, Answers &out)
{
    // The MC tells every terminal, the sender too.
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t target = static_cast<int32_t>(c.num("stermid"));
    // The own state is remembered because roomLocked puts it in later terminal lists. For another
    // target the event is sent but no record changes.
    if (target == own)
        ownMuted_ = true;
    out.push_back(
        [confid, own, target](IFostrelInfoSink &s) { s.OnIndTerMute(confid, own, 0, target); });
}

// Updates the own state silently: unlike a mute, this command gets no event back.
void LoopbackFostrel::noteUnmute(const Command &c, Answers &)
{
    if (static_cast<int32_t>(c.num("stermid")) == ownTermId_)
        ownMuted_ = false;
}

void LoopbackFostrel::echoMuteAll(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t isMute = static_cast<int32_t>(c.num("is_mute"));
    out.push_back(
        [confid, own, isMute](IFostrelInfoSink &s) { s.OnIndTerMuteAll(confid, own, isMute); });
}

// The own id fills both terminal arguments of the event, so the hand is reported as the own
// terminal's whatever termid the command carries.
void LoopbackFostrel::echoHandUp(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const bool up = c.num("ishandup") != 0;
    out.push_back(
        [confid, own, up](IFostrelInfoSink &s) { s.OnIndNotifyTerHandUp(confid, own, own, up); });
}

void LoopbackFostrel::echoLockConf(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const bool locked = c.num("is_lock") != 0;
    out.push_back(
        [confid, own, locked](IFostrelInfoSink &s) { s.OnIndChairLockConf(confid, own, locked); });
}

void LoopbackFostrel::echoLockVideo(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t target = static_cast<int32_t>(c.num("lockid"));
    std::vector<int32_t> srcids;
    // The ids arrive as text separated by blanks: "3 7 12" gives three entries. Reading stops at
    // the first piece that is not a number, and empty text gives an empty list, which is still
    // announced.
    std::istringstream in(c.str("srcids[]"));
    for (int32_t id; in >> id;)
        srcids.push_back(id);
    out.push_back([confid, own, target, srcids](IFostrelInfoSink &s) {
        s.OnIndChairLock(confid, own, target, srcids);
    });
}

void LoopbackFostrel::echoMasterTransfer(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t chair = static_cast<int32_t>(c.num("newchair"));
    // Changed before the event is queued, so the very next command is judged by the new chair:
    // echoSharePermissions and echoCoHosts compare the sender with this id.
    chairId_ = chair;
    out.push_back(
        [confid, own, chair](IFostrelInfoSink &s) { s.OnIndChairTransfer(confid, own, chair); });
}

void LoopbackFostrel::echoForceMute(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const bool on = c.num("isforcemute") != 0;
    out.push_back([confid, own, on](IFostrelInfoSink &s) { s.OnIndForceMute(confid, own, on); });
}

void LoopbackFostrel::echoConfMode(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t mode = static_cast<int32_t>(c.num("newconfmode"));
    out.push_back(
        [confid, own, mode](IFostrelInfoSink &s) { s.OnIndChangeConfMode(confid, own, mode); });
}

void LoopbackFostrel::echoFilterNoVideo(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const int32_t v = static_cast<int32_t>(c.num("filternovideo"));
    out.push_back([confid, own, v](IFostrelInfoSink &s) { s.OnIndFilterNoVideo(confid, own, v); });
}

void LoopbackFostrel::echoChangeTermName(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    const std::string name = c.str("name");
    // Kept so that later terminal lists carry the new name. The closure owns its own copy of the
    // text, which keeps the c_str() pointer valid throughout the sink's call.
    ownName_ = name;
    out.push_back([confid, own, name](IFostrelInfoSink &s) {
        s.OnIndChangeName(confid, own, own, name.c_str());
    });
}

void LoopbackFostrel::echoCloseCamera(const Command &c, Answers &out)
{
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    std::vector<int32_t> srcids;
    std::istringstream in(c.str("srcids[]"));
    for (int32_t id; in >> id;)
        srcids.push_back(id);
    out.push_back([confid, own, srcids](IFostrelInfoSink &s) {
        s.OnIndTersCloseCamera(confid, own, own, srcids);
    });
}

// The client ends the stack itself, so no event follows; dropSession is the counterpart that sends
// OnFiniStack. Joins are refused from here on until a new start succeeds.
void LoopbackFostrel::noteFiniStack(const Command &, Answers &)
{
    stackUp_ = false;
    inRoom_ = false;
    ownTermId_ = 0;
    sharerId_ = 0;
}

void LoopbackFostrel::setCascadeAnswer(CascadeAnswer answer, int32_t refuseCode)
{
    Zq::RMutexLocker lock(mutex_);
    cascadeAnswer_ = answer;
    cascadeRefuseCode_ = refuseCode;
}

// Applies to joins handled from now on. The code and text are read only for a refusal, and
// failures still counted by failNextJoins go first, with their own code.
void LoopbackFostrel::setJoinAnswer(JoinAnswer answer, int32_t refuseCode,
                                    const std::string &refuseText)
{
    Zq::RMutexLocker lock(mutex_);
    joinAnswer_ = answer;
    refuseCode_ = refuseCode;
    refuseText_ = refuseText;
}

void LoopbackFostrel::setShareAllowed(bool allowed)
{
    Zq::RMutexLocker lock(mutex_);
    shareAllowed_ = allowed;
}

int32_t LoopbackFostrel::ownTermId() const
{
    Zq::RMutexLocker lock(mutex_);
    return ownTermId_;
}

// The caller must hold mutex_. The own terminal comes first and is listed only while it is in the
// room with a valid id, so a user in the waiting area does not appear. The bots follow whether or
// not the own terminal has joined.
std::vector<TermRecord> LoopbackFostrel::roomLocked() const
{
    std::vector<TermRecord> room;
    if (inRoom_ && ownTermId_ > 0) {
        TermRecord own;
        own.termid = ownTermId_;
        own.suid = ownSuid_;
        own.termname = ownName_;
        own.ismuted = ownMuted_;
        room.push_back(own);
    }
    for (const auto &b : bots_)
        room.push_back(b.second);
    return room;
}

std::vector<TermRecord> LoopbackFostrel::bots() const
{
    Zq::RMutexLocker lock(mutex_);
    std::vector<TermRecord> out;
    for (const auto &b : bots_)
        out.push_back(b.second);
    return out;
}

// The bot enters the room even before the own terminal has joined. No event is sent then, and the
// client first sees the bot in the terminal list it asks for after joining. The returned id is the
// one that removeBot and botShare take.
int32_t LoopbackFostrel::addBot(uint32_t suid, const std::string &name)
{
    Zq::RMutexLocker lock(mutex_);
    const TermRecord t = newBotLocked(suid, name);
    const uint64_t confid = confid_;
    if (inRoom_)
        postLocked(
            [confid, t](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(confid, t.termid, t); });
    return t.termid;
}

// An unknown id changes nothing and sends nothing, so a second removal of the same bot is
// harmless. leaveid reaches the client as the errorcode of the reason.
void LoopbackFostrel::removeBot(int32_t termid, int32_t leaveid)
{
    Zq::RMutexLocker lock(mutex_);
    if (!bots_.erase(termid))
        return;
    // erase returns the number of entries removed, so the camera is stopped only for a bot that
    // was listed with one.
    if (sceneCameras_.erase(termid))
        emvarin::stopPeerCamera(termid);
    const uint64_t confid = confid_;
    if (inRoom_)
        postLocked([confid, termid, leaveid](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = leaveid;
            r.reason = "leave";
            s.OnIndTerLeaveConf(confid, termid, termid, r);
        });
}

// Acts as a lost connection: the state is cleared first, so a join that comes before a new stack
// start is refused.
void LoopbackFostrel::dropSession(int32_t type)
{
    Zq::RMutexLocker lock(mutex_);
    stackUp_ = false;
    inRoom_ = false;
    postLocked([type](IFostrelInfoSink &s) { s.OnFiniStack(type); });
}

// Only announces the end. The room stays as it is until the client answers with an exit command or
// ends the stack, unlike kick, which takes the own terminal out at once.
void LoopbackFostrel::chairEnd(int32_t code)
{
    Zq::RMutexLocker lock(mutex_);
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    postLocked([confid, own, code](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = code;
        r.reason = "chair end";
        s.OnIndChairEndConf(confid, own, 0, 0, r);
    });
}

// Sends a failed list without waiting for a request, and holdTermLists does not stop it. No member
// is read here, which is why it uses post and takes no lock of its own.
void LoopbackFostrel::failTermList(const std::string &reason)
{
    post([reason](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = 7000;
        r.reason = reason;
        s.OnRspConfTermList(false, r);
    });
}

void LoopbackFostrel::holdTermLists(bool hold)
{
    Zq::RMutexLocker lock(mutex_);
    holdTermLists_ = hold;
}

void LoopbackFostrel::setStackStartFails(bool fails)
{
    Zq::RMutexLocker lock(mutex_);
    stackFails_ = fails;
}

// Replaces what is left of an earlier count and does not add to it; 0 cancels the failures still
// to come.
void LoopbackFostrel::failNextJoins(int n, int32_t code)
{
    Zq::RMutexLocker lock(mutex_);
    failJoins_ = n;
    failJoinCode_ = code;
}

// Read when an admission is built, so it has to be set before the join, or before the admission of
// a user who waits.
void LoopbackFostrel::setMediaKey(int32_t encryptType, const std::string &key)
{
    Zq::RMutexLocker lock(mutex_);
    encryptType_ = encryptType;
    mediaKey_ = key;
}

void LoopbackFostrel::setInsideRelay(const std::string &addr, int32_t port)
{
    Zq::RMutexLocker lock(mutex_);
    relayAddr_ = addr;
    relayPort_ = port;
}

int LoopbackFostrel::joinsBeforeStack() const
{
    Zq::RMutexLocker lock(mutex_);
    return joinsBeforeStack_;
}

// The caller must hold mutex_. Returns false and changes nothing unless the own user is waiting.
// Clearing waiting_ first means that a second admission does nothing, and each entry takes a fresh
// terminal id.
bool LoopbackFostrel::enterFromWaitingLocked()
{
    if (!waiting_)
        return false;
    waiting_ = false;
    ownTermId_ = nextTermId_++;
    inRoom_ = true;
    if (chairId_ == 0)
        chairId_ = ownTermId_;
    return true;
}

// The client gets a second successful OnRspJoinConf: the first told it to wait, and this one
// carries the terminal id and the media details.
void LoopbackFostrel::admitFromWaiting()
{
    Zq::RMutexLocker lock(mutex_);
    if (enterFromWaitingLocked())
        postLocked(admittedAnswer());
}

// Lets the waiting user in with one group room event in place of a second join answer. That event
// therefore has to carry the terminal id, key and address that admittedAnswer would have given.
void LoopbackFostrel::admitThroughGroupRoom(int32_t gmrid, int32_t gmrtype, const std::string &name)
{
    Zq::RMutexLocker lock(mutex_);
    if (!enterFromWaitingLocked())
        return;
    // A terminal admitted through a group room comes in muted.
    ownMuted_ = true;
    GroupRoomJoinRecord join;
    join.room.confid = confid_;
    join.room.groupId = gmrid;
    join.room.groupType = gmrtype;
    join.room.groupName = name;
    // Valid only because enterFromWaitingLocked has already assigned the new id above.
    join.sTermId = ownTermId_;
    join.suid = ownSuid_;
    join.encryptType = encryptType_;
    join.key = mediaKey_;
    join.ports.netmp_ip = "127.0.0.1";
    postLocked([join](IFostrelInfoSink &s) { s.OnIndTerJoinedGroupMeetingRoom(join); });
}

// Takes the own terminal out of the room before the event is queued, so a terminal list asked for
// afterwards no longer has it. The event names the own id as the one that left, which tells it
// apart from a bot's leaving.
void LoopbackFostrel::kick(const std::string &reason, int32_t code)
{
    Zq::RMutexLocker lock(mutex_);
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    inRoom_ = false;
    postLocked([confid, own, reason, code](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = code;
        r.reason = reason;
        s.OnIndTerLeaveConf(confid, own, own, r);
    });
}

// An id that is not a bot's is ignored. Starting a share replaces any current sharer without an
// off event for the earlier one. Stopping clears sharerId_ only if this bot holds it, yet the off
// event is sent either way.
void LoopbackFostrel::botShare(int32_t termid, bool on, int32_t avtype, int32_t sharedaudio)
{
    Zq::RMutexLocker lock(mutex_);
    if (!bots_.count(termid))
        return;
    if (on)
        sharerId_ = termid;
    else if (sharerId_ == termid)
        sharerId_ = 0;
    const uint64_t confid = confid_;
    const int32_t own = ownTermId_;
    if (on)
        postLocked([confid, own, termid, avtype, sharedaudio](IFostrelInfoSink &s) {
            s.OnIndAssistVideoOn(confid, own, termid, avtype, sharedaudio);
        });
    else
        postLocked([confid, own, termid](IFostrelInfoSink &s) {
            s.OnIndAssistVideoOff(confid, own, termid);
        });
}

} // namespace IFOSTREL
