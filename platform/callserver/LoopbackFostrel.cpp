/*
 * Plays the conference server inside the process: client calls are logged as commands, and some of
 * them change a small room state and queue an answer. A single event thread takes the queued
 * answers in order and hands them to the sink, so results arrive asynchronously while the calls
 * themselves return fixed values. Tests steer it by choosing the join and share answers, adding or
 * removing bots and raising events, then wait on the command log or on an empty queue. One mutex
 * guards the log, the queue and the room state, and one condition variable serves all the waits.
 * It is released while the sink runs, so the sink may call back into the client.
 */
#include "platform/callserver/LoopbackFostrel.h"

#include <algorithm>

namespace IFOSTREL {

// No exception leaves this function: if memory runs out or the event thread cannot be started, the
// caller gets null and has to check for it.
IFostrel *CreateIFostrel(IFostrelInfoSink *sink)
{
    try {
        return new LoopbackFostrel(sink);
    } catch (...) {
        return nullptr;
    }
}

// Returns only once the event thread has ended, so the sink must stay alive until then. Deleting
// null does nothing.
void DeleteIFostrel(IFostrel *client)
{
    delete client;
}

LoopbackFostrel::LoopbackFostrel(IFostrelInfoSink *sink)
    : sink_(sink)
{
    // Started in the body rather than in the initialiser list, because by then all members exist
    // and eventLoop can use the mutex and the queue at once.
    thread_ = std::thread(&LoopbackFostrel::eventLoop, this);
}

// Must not run inside a sink callback, because the event thread cannot join itself. Events still
// queued are dropped, while a callback already running is allowed to finish. After the join the
// sink is not called any more.
LoopbackFostrel::~LoopbackFostrel()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        events_.clear();
    }
    // The loop may be asleep on an empty queue, and without this wake-up the join below would wait
    // forever.
    cond_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// Gives tests the steering methods behind the interface pointer. The result is null when the
// client is another implementation or null itself.
LoopbackFostrel *LoopbackFostrel::of(IFostrel *client)
{
    return dynamic_cast<LoopbackFostrel *>(client);
}

// Runs on the event thread for the whole life of the object. Events are taken from the front one
// at a time, so the sink sees them in the order they were queued and never two at once from here.
void LoopbackFostrel::eventLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        cond_.wait(lock, [this] { return stopping_ || !events_.empty(); });
        // Checked before the queue is touched, since a stop wakes the loop with the queue already
        // emptied.
        if (stopping_)
            return;
        auto fn = std::move(events_.front());
        events_.pop_front();
        // Set under the same lock that removes the event. Otherwise drain could find the queue
        // empty and return while the callback is still to come.
        busy_ = true;
        // The mutex is not recursive, so a sink that answers a callback with another client call
        // would deadlock in handle if the lock were still held.
        lock.unlock();
        // The argument records are built inside fn, on this thread's stack,
        // and are gone when the callback returns.
        if (sink_) {
            // An exception leaving a thread function ends the process, so whatever the sink throws
            // is dropped here and the next event is still delivered.
            try {
                fn(*sink_);
            } catch (...) {
            }
        }
        lock.lock();
        busy_ = false;
        // Wakes drain, which waits for busy_ to fall as well as for the queue to empty.
        cond_.notify_all();
    }
}

// Takes the mutex itself, so callers must not hold it. That is why the methods below copy what
// they need in an inner block and post after it. Once the object is stopping, new events are
// ignored.
void LoopbackFostrel::post(std::function<void(IFostrelInfoSink &)> fn)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        events_.push_back(std::move(fn));
    }
    // One condition variable serves the event loop, drain and waitFor, so all waiters are woken.
    // Waking a single one could pick a waiter whose condition has not changed and leave the loop
    // asleep.
    cond_.notify_all();
}

// Lets a test raise a sink callback that has no method of its own here. It queues behind the
// events already waiting and runs on the event thread like them.
void LoopbackFostrel::inject(std::function<void(IFostrelInfoSink &)> fn)
{
    post(std::move(fn));
}

// True once the queue is empty and no callback is running, false if the timeout passes first.
// Called from within a callback it can only time out, because busy_ stays set until that callback
// returns.
bool LoopbackFostrel::drain(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, timeout, [this] { return events_.empty() && !busy_; });
}

// Applies to joins handled from now on. An answer already queued carries its own copy of the code
// and text and does not change.
void LoopbackFostrel::setJoinAnswer(JoinAnswer answer, int32_t refuseCode,
                                    const std::string &refuseText)
{
    std::lock_guard<std::mutex> lock(mutex_);
    joinAnswer_ = answer;
    refuseCode_ = refuseCode;
    refuseText_ = refuseText;
}

void LoopbackFostrel::setShareAllowed(bool allowed)
{
    std::lock_guard<std::mutex> lock(mutex_);
    shareAllowed_ = allowed;
}

int32_t LoopbackFostrel::ownTermId() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ownTermId_;
}

// The caller must hold mutex_. The own terminal comes first, and only while it is in the room with
// a positive id; the bots follow in the order of bots_. The own record carries just id, suid and
// name.
std::vector<TermRecord> LoopbackFostrel::roomLocked() const
{
    std::vector<TermRecord> room;
    if (inRoom_ && ownTermId_ > 0) {
        TermRecord own;
        own.termid = ownTermId_;
        own.suid = ownSuid_;
        own.termname = ownName_;
        room.push_back(own);
    }
    for (const auto &b : bots_)
        room.push_back(b.second);
    return room;
}

// Returns copies without the own terminal, so a test may go through them while bots come and go.
std::vector<TermRecord> LoopbackFostrel::bots() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<TermRecord> out;
    for (const auto &b : bots_)
        out.push_back(b.second);
    return out;
}

// A bot may be added before the client joins: it is then only stored and shows up in later
// terminal lists. Once the client is in the room, its arrival is also announced to the sink. The
// returned id is the one removeBot expects.
int32_t LoopbackFostrel::addBot(uint32_t suid, const std::string &name)
{
    TermRecord t;
    uint64_t confid = 0;
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Bots and the own terminal draw from the same counter, so their ids cannot clash. If it
        // stands at 5, this bot gets 5 and a join that follows gets 6.
        t.termid = nextTermId_++;
        t.suid = suid;
        t.termname = name;
        DeviceRecord camera;
        camera.type = 1;
        SourceRecord src;
        src.srcid = 0;
        src.name = name + " camera";
        src.isOnLive = true;
        camera.sources.push_back(src);
        t.devices.push_back(camera);
        bots_[t.termid] = t;
        // Both values are read under the lock together with the insertion, so the announcement
        // matches the room the bot was put into.
        confid = confid_;
        announce = inRoom_;
    }
    if (announce)
        post([confid, t](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(confid, t.termid, t); });
    return t.termid;
}

// An unknown id, or one removed before, changes nothing and raises no event. The bot is taken out
// even when the client is not in the room, but the sink hears of it only when it is.
void LoopbackFostrel::removeBot(int32_t termid, int32_t leaveid)
{
    uint64_t confid = 0;
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!bots_.erase(termid))
            return;
        confid = confid_;
        announce = inRoom_;
    }
    // The terminal id fills both id arguments of the callback, and leaveid travels as the error
    // code of the reason.
    if (announce)
        post([confid, termid, leaveid](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = leaveid;
            r.reason = "leave";
            s.OnIndTerLeaveConf(confid, termid, termid, r);
        });
}

// Raises the loss of the stack from the server side, with type passed on unchanged. The state
// falls at once, while the sink learns of it in queue order. Bots are kept, so they are still
// there for a new join.
void LoopbackFostrel::dropSession(int32_t type)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stackUp_ = false;
        inRoom_ = false;
    }
    post([type](IFostrelInfoSink &s) { s.OnFiniStack(type); });
}

// Only raises the event. The room state stays as it is until the client leaves or the stack goes
// down, and the ids are those held at the time of this call.
void LoopbackFostrel::chairEnd(int32_t code)
{
    uint64_t confid;
    int32_t own;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        confid = confid_;
        own = ownTermId_;
    }
    post([confid, own, code](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = code;
        r.reason = "chair end";
        s.OnIndChairEndConf(confid, own, 0, 0, r);
    });
}

// Sends a failed terminal list with the fixed code 7000 without being asked. It does not replace
// the answer to EnableReqConfTermList, which still succeeds.
void LoopbackFostrel::failTermList(const std::string &reason)
{
    post([reason](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = 7000;
        r.reason = reason;
        s.OnRspConfTermList(false, r);
    });
}

// Returns a copy, so the caller can search it while other threads go on recording.
std::vector<LoopbackFostrel::Command> LoopbackFostrel::commands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

// Counts only what is still in the log: commands removed by clearCommands or by the trimming in
// handle are missing from the result.
int LoopbackFostrel::count(const std::string &name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(commands_.begin(), commands_.end(),
                                          [&](const Command &c) { return c.name == name; }));
}

// Counts from the last clear, not from the moment of the call, so a command recorded earlier
// satisfies it at once. The condition is checked again after each recorded command, and on timeout
// the result is whether it holds then.
bool LoopbackFostrel::waitFor(const std::string &name, int atLeast,
                              std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, timeout, [&] {
        return std::count_if(commands_.begin(), commands_.end(),
                             [&](const Command &c) { return c.name == name; }) >= atLeast;
    });
}

// Lets count and waitFor start from zero for the next step of a test. Room state and queued events
// are not touched.
void LoopbackFostrel::clearCommands()
{
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.clear();
}

// The order matters: handle reads the uid from ints[0] and the number of MCs from ints[1], so new
// values belong after these two.
void LoopbackFostrel::describe(Command &c, const initstack_context &v)
{
    c.ints.push_back(v.uid);
    c.ints.push_back(static_cast<int64_t>(v.relayMcInfos.size()));
    c.ints.push_back(static_cast<int64_t>(v.mcip_port));
    c.ints.push_back(v.useIPv6);
    c.texts.push_back(v.mcIPv6);
    for (const auto &mc : v.relayMcInfos)
        c.texts.push_back(mc);
}

// The user name must stay the first text, because handle takes the own display name from texts[0]
// when a join arrives.
void LoopbackFostrel::describe(Command &c, const joinconf_context &v)
{
    // The password is recorded as given: the recorder lives only in tests.
    c.texts.push_back(v.termUName);
    c.texts.push_back(v.termUID);
    c.texts.push_back(v.pwd);
    c.texts.push_back(v.terminalmd5);
    c.ints.push_back(v.specialtype);
    c.ints.push_back(v.isRecMuted);
    c.ints.push_back(static_cast<int64_t>(v.srcinfos.size()));
}

void LoopbackFostrel::describe(Command &c, const joincas_context &v)
{
    c.ints.push_back(v.uid);
    c.texts.push_back(v.termUName);
}

void LoopbackFostrel::describe(Command &c, const CallWaitingTerm &v)
{
    c.ints.push_back(v.uid);
    c.ints.push_back(v.a);
    c.ints.push_back(v.b);
}

void LoopbackFostrel::describe(Command &c, const SelfAddress &v)
{
    c.ints.push_back(v.valid);
    c.ints.push_back(v.type);
    c.ints.push_back(v.port);
    c.texts.push_back(v.addr);
}

// Runs on the caller's thread. It logs the command, updates the room and queues the answers under
// one lock, so two commands from different threads cannot mix their state and answers. A name
// without a branch below is logged and gets no answer.
void LoopbackFostrel::handle(Command &c)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A full log loses its oldest quarter in one go, so the cost of shifting the rest is not paid
    // for each command. With a limit of 400, the first 100 entries go and 300 stay before the new
    // one is added.
    if (commands_.size() >= kCommandLogLimit)
        commands_.erase(commands_.begin(), commands_.begin() + kCommandLogLimit / 4);
    // Stored as a copy, so c remains usable in the branches below.
    commands_.push_back(c);
    // Collected here and put into the queue directly at the end, since post would lock the mutex
    // this thread already holds.
    std::vector<std::function<void(IFostrelInfoSink &)>> answers;
    const std::string &n = c.name;
    // Succeeds only with at least one MC address. For uid 7 and two addresses ints starts 7, 2, so
    // ok is 1 and the stack is up; with no address the sink gets 0.
    if (n == "InitStack") {
        // ints: uid, number of MCs, ...
        const int ok = c.ints.size() > 1 && c.ints[1] > 0 ? 1 : 0;
        stackUp_ = ok != 0;
        ownSuid_ = static_cast<uint32_t>(c.ints[0]);
        answers.push_back([ok](IFostrelInfoSink &s) { s.OnInitStack(ok); });
    } else if (n == "InitStackPresidium") {
        stackUp_ = true;
        ownSuid_ = static_cast<uint32_t>(c.ints[0]);
        answers.push_back([](IFostrelInfoSink &s) { s.OnInitStack(1); });
    } else if (n == "ReqJoinConf") {
        // Kept for a refused join too, so later events carry the id of the last conference asked
        // for.
        confid_ = c.confid;
        ownName_ = c.texts.empty() ? std::string() : c.texts[0];
        if (joinAnswer_ == JoinAnswer::Refuse) {
            // Copied into locals because the lambda runs later without the lock, when the members
            // may have been set anew.
            const int32_t code = refuseCode_;
            const std::string text = refuseText_;
            answers.push_back([code, text](IFostrelInfoSink &s) {
                ReasonInfo r;
                r.errorcode = code;
                r.reason = text;
                s.OnRspJoinConf(false, r);
            });
        } else {
            // A waiting client is answered with success but terminal id 0. It gets no id from the
            // counter and is not put into the room.
            const bool wait = joinAnswer_ == JoinAnswer::Wait;
            if (!wait) {
                ownTermId_ = nextTermId_++;
                inRoom_ = true;
                // The first to join while nobody holds the chair gets it. Bots do not take it.
                if (chairId_ == 0)
                    chairId_ = ownTermId_;
            }
            const int32_t tid = wait ? 0 : ownTermId_;
            const uint64_t confid = confid_;
            answers.push_back([tid, confid](IFostrelInfoSink &s) {
                JoinConfRsp rsp;
                rsp.confid = confid;
                rsp.sTermId = tid;
                rsp.success = 1;
                rsp.ports.netmp_ip = "127.0.0.1";
                int32_t *ports[] = {&rsp.ports.a_rtp,  &rsp.ports.a_rtcp,  &rsp.ports.v_rtp,
                                    &rsp.ports.v_rtcp, &rsp.ports.v2_rtp,  &rsp.ports.v2_rtcp,
                                    &rsp.ports.v3_rtp, &rsp.ports.v3_rtcp, &rsp.ports.d_rtp,
                                    &rsp.ports.d_rtcp};
                // Numbers the ports in the order of the array: a_rtp gets 30000, v_rtp 30002 and
                // d_rtcp 30009. A test can tell from the value alone whether two ports were
                // swapped.
                for (int i = 0; i < 10; ++i)
                    *ports[i] = 30000 + i;
                s.OnRspJoinConf(true, rsp);
            });
        }
    } else if (n == "ReqJoinCAS") {
        // Always succeeds: the answer set with setJoinAnswer is not consulted, and the chair is
        // left alone. The conference id doubles as casid in the answer.
        confid_ = c.confid;
        ownTermId_ = nextTermId_++;
        inRoom_ = true;
        const int32_t tid = ownTermId_;
        const uint64_t casid = c.confid;
        answers.push_back([tid, casid](IFostrelInfoSink &s) {
            JoinCasRsp rsp;
            rsp.casid = casid;
            rsp.sTermId = tid;
            rsp.success = 1;
            MPRecord mp;
            mp.channelid = 900;
            mp.screens.push_back(MPScreenRecord{1, 0});
            rsp.mps.push_back(mp);
            rsp.castoken = "loopback";
            rsp.ports.netmp_ip = "127.0.0.1";
            s.OnRspJoinCAS(true, rsp);
        });
    } else if (n == "EnableReqConfTermList") {
        // The list and the ids are copied under the lock, so the answer shows the room as it was
        // when asked, even if a bot leaves before it is delivered.
        const auto room = roomLocked();
        const uint64_t confid = confid_;
        const int32_t own = ownTermId_, chair = chairId_, duo = sharerId_;
        answers.push_back(
            [=](IFostrelInfoSink &s) { s.OnRspConfTermList(true, confid, own, chair, duo, room); });
    } else if (n == "ReqZQConfStatus") {
        ConfStatusRecord st;
        st.confname = "loopback";
        // Participants are given by suid, with the own terminal first when it is in the room,
        // followed by the bots.
        for (const auto &t : roomLocked())
            st.participants.push_back(t.suid);
        st.chairmansuid = ownSuid_;
        st.duovideoterid = sharerId_;
        st.isduovideostart = sharerId_ != 0;
        const uint64_t confid = confid_;
        answers.push_back([st, confid](IFostrelInfoSink &s) {
            s.OnRspConfStatus(true, confid, st, ReasonInfo{});
        });
    } else if (n == "ReqSendAssistantVideo") {
        // Answers the request only. The sharer changes when the client reports IndAssistVideoOpen,
        // so a granted request alone does not show up in the terminal list. A refusal carries the
        // code 0x40011.
        const bool ok = shareAllowed_;
        const uint64_t confid = confid_;
        const int32_t own = ownTermId_;
        answers.push_back([ok, confid, own](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = ok ? 0 : 0x40011;
            r.reason = ok ? "" : "share refused";
            s.OnRspSendAssistantVideo(ok, confid, own, r);
        });
    } else if (n == "IndAssistVideoOpen") {
        sharerId_ = c.termid;
    } else if (n == "IndAssistVideoClose" || n == "IndSendAssistVideoRelease") {
        // Only the current sharer can end the share: with 12 sharing, a late close from 11 leaves
        // 12 in place.
        if (sharerId_ == c.termid)
            sharerId_ = 0;
    } else if (n == "IndExitConf" || n == "IndTerExitCAS") {
        inRoom_ = false;
        // Has to come before the own id is reset, since afterwards the comparison could no longer
        // tell whether this terminal held the chair.
        if (chairId_ == ownTermId_)
            chairId_ = 0;
        ownTermId_ = 0;
    } else if (n == "FiniStack") {
        // Queues no callback: OnFiniStack is raised only by dropSession, so a test can tell a stop
        // by the client from a lost session.
        stackUp_ = false;
        inRoom_ = false;
        ownTermId_ = 0;
        sharerId_ = 0;
    }
    for (auto &a : answers)
        if (!stopping_)
            events_.push_back(std::move(a));
    // Unlocked first so that the woken threads do not run straight into a held mutex. The wake-up
    // is needed even without an answer, because waitFor watches the log.
    lock.unlock();
    cond_.notify_all();
}

// Returns 1 whatever the addresses are. The real outcome comes later through OnInitStack and may
// be 0.
int LoopbackFostrel::InitStack(const initstack_context &ctx)
{
    record({"InitStack"}, ctx);
    return 1;
}

// Unlike InitStack, the answer is success without a look at the addresses.
int LoopbackFostrel::InitStackPresidium(int32_t uid, const char *casAddrs, bool log,
                                        const char *logPath)
{
    record({"InitStackPresidium"}, uid, casAddrs, log, logPath);
    return 1;
}

// Opens no log file; only the path is recorded.
int LoopbackFostrel::StartLog(const char *logRoot)
{
    record({"StartLog"}, logRoot);
    return 0;
}

int LoopbackFostrel::StopLog()
{
    record({"StopLog"});
    return 0;
}

// The flag is recorded but makes no difference to how the state is cleared.
int LoopbackFostrel::FiniStack(bool quick)
{
    record({"FiniStack"}, quick);
    return 0;
}

// The 0 says nothing about being admitted. The sink gets the success, waiting or refusal chosen
// with setJoinAnswer.
int LoopbackFostrel::ReqJoinConf(uint64_t confid, const joinconf_context &ctx)
{
    record({"ReqJoinConf", confid}, ctx);
    return 0;
}

bool LoopbackFostrel::IndExitConf(uint64_t confid, int32_t termid, const char *reason)
{
    // The braces hold the command's name, conference id and terminal id; further arguments are
    // recorded as its details. The name must match the text compared in handle, or the room state
    // is not updated.
    record({"IndExitConf", confid, termid}, reason);
    return true;
}

int LoopbackFostrel::ReqJoinCAS(uint64_t confid, const joincas_context &ctx)
{
    record({"ReqJoinCAS", confid}, ctx);
    return 0;
}

bool LoopbackFostrel::IndTerExitCAS(uint64_t confid, int32_t termid, const char *reason)
{
    record({"IndTerExitCAS", confid, termid}, reason);
    return true;
}

int LoopbackFostrel::EnableReqConfTermList(uint64_t confid, int32_t termid)
{
    // One of the few calls that handle answers. Each call gives one full list, and later arrivals
    // reach the sink as separate events.
    record({"EnableReqConfTermList", confid, termid});
    return 0;
}

int LoopbackFostrel::ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t value)
{
    record({"ReqZQConfStatus", confid, termid}, value);
    return 0;
}

int LoopbackFostrel::CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t value,
                                             int32_t enable)
{
    record({"CmdMCControlTranslation", confid, termid}, value, enable);
    return 0;
}

// Recorded without an answer, so drain returns with nothing delivered for it. A test that needs a
// reply has to raise one with inject.
int LoopbackFostrel::ReqLayoutInfo(uint64_t confid, int32_t termid, int32_t layouttype,
                                   int32_t sponsortype)
{
    record({"ReqLayoutInfo", confid, termid}, layouttype, sponsortype);
    return 0;
}

int LoopbackFostrel::SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                                     int32_t steplength)
{
    record({"SetScreenLayout", confid, termid}, layout, steplength);
    return 0;
}

int LoopbackFostrel::ReqSendAssistantVideo(uint64_t confid, int32_t termid)
{
    record({"ReqSendAssistantVideo", confid, termid});
    return 0;
}

// Raises no event for other participants; a test checks it through the log.
int LoopbackFostrel::HandUp(uint64_t confid, int32_t termid, bool ishandup)
{
    record({"HandUp", confid, termid}, ishandup);
    return 0;
}

int LoopbackFostrel::RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                                  bool ispermission)
{
    record({"RspWhoHandUp", confid, termid}, handupterid, ispermission);
    return 0;
}

int LoopbackFostrel::PutAllHandDown(uint64_t confid, int32_t termid)
{
    record({"PutAllHandDown", confid, termid});
    return 0;
}

int LoopbackFostrel::IndOpenCamera(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &srcids)
{
    record({"IndOpenCamera", confid, termid}, srcids);
    return 0;
}

int LoopbackFostrel::IndCloseCamera(uint64_t confid, int32_t termid,
                                    const std::vector<int32_t> &srcids)
{
    record({"IndCloseCamera", confid, termid}, srcids);
    return 0;
}

int LoopbackFostrel::IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                                        int32_t sharedaudio)
{
    // handle takes the sharer from the terminal id in the braces, so that id must be the one that
    // shares.
    record({"IndAssistVideoOpen", confid, termid}, avtype, sharedaudio);
    return 0;
}

int LoopbackFostrel::IndConfStatusToMC(uint64_t confid, int32_t termid,
                                       const MCConfShareStatus &status)
{
    record({"IndConfStatusToMC", confid, termid}, status);
    return 0;
}

int LoopbackFostrel::IndConfStatusToMC2(uint64_t confid, int32_t termid, int32_t mask,
                                        const MCConfShareStatus &status)
{
    record({"IndConfStatusToMC2", confid, termid}, mask, status);
    return 0;
}

// Only logged: the sharer stays until a close or release arrives from that terminal.
int LoopbackFostrel::CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid)
{
    record({"CmdStopSendAssistVideo", confid, termid}, duovideoterid);
    return 0;
}

int LoopbackFostrel::IndAssistVideoClose(uint64_t confid, int32_t termid)
{
    record({"IndAssistVideoClose", confid, termid});
    return 0;
}

int LoopbackFostrel::IndSendAssistVideoRelease(uint64_t confid, int32_t termid)
{
    record({"IndSendAssistVideoRelease", confid, termid});
    return 0;
}

// Does not bring the chair-end event with it. A test that wants the sink to hear of the end calls
// chairEnd.
int LoopbackFostrel::ChairEndConf(uint64_t confid, int32_t termid, int32_t value)
{
    record({"ChairEndConf", confid, termid}, value);
    return 0;
}

int LoopbackFostrel::ChangeConfMode(uint64_t confid, int32_t termid, int32_t newconfmode,
                                    int32_t value)
{
    record({"ChangeConfMode", confid, termid}, newconfmode, value);
    return 0;
}

// The chair held here does not move, so later terminal lists still name the earlier one.
int LoopbackFostrel::MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair,
                                    int32_t value)
{
    record({"MasterTransfer", confid, termid}, newchair, value);
    return 0;
}

// The ids and values around it are plain integers that the compiler cannot tell apart, so the
// order given to record is what a test relies on when it checks the details. The same holds for
// the mute calls below.
int LoopbackFostrel::LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t value,
                               const std::vector<int32_t> &srcids)
{
    record({"LockVideo", confid, termid}, lockid, value, srcids);
    return 0;
}

int LoopbackFostrel::UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t value,
                                 const std::vector<int32_t> &srcids)
{
    record({"UnLockVideo", confid, termid}, unlockid, value, srcids);
    return 0;
}

int LoopbackFostrel::MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid)
{
    record({"MuteAudio", confid, termid}, stermid, sponsorid);
    return 0;
}

int LoopbackFostrel::UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid,
                                 int32_t sponsorid)
{
    record({"UnMuteAudio", confid, termid}, stermid, sponsorid);
    return 0;
}

int LoopbackFostrel::ForceMuteAudio(uint64_t confid, int32_t termid, int32_t sponsortype,
                                    int32_t isforcemute)
{
    record({"ForceMuteAudio", confid, termid}, sponsortype, isforcemute);
    return 0;
}

int LoopbackFostrel::ChangeFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo)
{
    record({"ChangeFilterNoVideo", confid, termid}, filternovideo);
    return 0;
}

int LoopbackFostrel::CmdMCChangeTranslationPermission(uint64_t confid, int32_t termid,
                                                      int32_t target, int32_t permission)
{
    record({"CmdMCChangeTranslationPermission", confid, termid}, target, permission);
    return 0;
}

int LoopbackFostrel::AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                                 const SubtitleRecord &style)
{
    record({"AddSubtitle", confid, termid}, msg, style);
    return 0;
}

int LoopbackFostrel::StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype)
{
    record({"StopSubtitle", confid, termid}, sponsortype);
    return 0;
}

int LoopbackFostrel::DisplayTername(uint64_t confid, int32_t termid, const SubtitleRecord &style)
{
    record({"DisplayTername", confid, termid}, style);
    return 0;
}

int LoopbackFostrel::HideTername(uint64_t confid, int32_t termid)
{
    record({"HideTername", confid, termid});
    return 0;
}

// The bots named here remain in the room; removeBot takes them out and raises the leave event.
int LoopbackFostrel::DelParticipants(uint64_t confid, int32_t termid, int32_t value,
                                     const std::vector<int32_t> &terms, int32_t joincasconf)
{
    record({"DelParticipants", confid, termid}, value, terms, joincasconf);
    return 0;
}

int LoopbackFostrel::StartMeetingRecord(uint64_t confid, int32_t termid, int32_t value,
                                        int32_t mode, int32_t stermid, const MPRecord &mp)
{
    record({"StartMeetingRecord", confid, termid}, value, mode, stermid, mp);
    return 0;
}

int LoopbackFostrel::StopMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                       int32_t stermid, const MPRecord &mp)
{
    record({"StopMeetingRecord", confid, termid}, value, mode, stermid, mp);
    return 0;
}

int LoopbackFostrel::StartMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                      int32_t stermid, const MPRecord &mp,
                                      const LiveSettingRecord &live)
{
    record({"StartMeetingLive", confid, termid}, value, mode, stermid, mp, live);
    return 0;
}

int LoopbackFostrel::StopMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                     int32_t stermid, const MPRecord &mp)
{
    record({"StopMeetingLive", confid, termid}, value, mode, stermid, mp);
    return 0;
}

int LoopbackFostrel::ChangeLiveSetting(uint64_t confid, int32_t termid, int32_t value,
                                       const LiveSettingRecord &live)
{
    record({"ChangeLiveSetting", confid, termid}, value, live);
    return 0;
}

int LoopbackFostrel::UnMuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                                 const std::vector<int32_t> &srcids)
{
    record({"UnMuteVideo", confid, termid}, target, sponsor, srcids);
    return 0;
}

int LoopbackFostrel::MuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                               const std::vector<int32_t> &srcids)
{
    record({"MuteVideo", confid, termid}, target, sponsor, srcids);
    return 0;
}

// Passes on two lists, first the added sources and then the full set, and record gets them in that
// order. IndVideoSourceLeave does the same with the removed ones.
int LoopbackFostrel::IndNewVideoSourceJoined(uint64_t confid, int32_t termid,
                                             const std::vector<SourceRecord> &added,
                                             const std::vector<SourceRecord> &all)
{
    record({"IndNewVideoSourceJoined", confid, termid}, added, all);
    return 0;
}

int LoopbackFostrel::IndVideoSourceLeave(uint64_t confid, int32_t termid,
                                         const std::vector<SourceRecord> &removed,
                                         const std::vector<SourceRecord> &all)
{
    record({"IndVideoSourceLeave", confid, termid}, removed, all);
    return 0;
}

int LoopbackFostrel::ChangeVideoSourceName(uint64_t confid, int32_t termid,
                                           const std::vector<SourceRecord> &sources)
{
    record({"ChangeVideoSourceName", confid, termid}, sources);
    return 0;
}

int LoopbackFostrel::ChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                               const std::vector<SourceRecord> &sources)
{
    record({"ChangeVideoSourcePriority", confid, termid}, sources);
    return 0;
}

int LoopbackFostrel::SelectVideo(uint64_t confid, int32_t termid,
                                 const std::vector<SelectVideoItem> &items)
{
    record({"SelectVideo", confid, termid}, items);
    return 0;
}

int LoopbackFostrel::CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t a,
                                              int32_t type, int32_t sharedId, int32_t b)
{
    record({"CmdTermSelectAssistVideo", confid, termid}, a, type, sharedId, b);
    return 0;
}

int LoopbackFostrel::SelectCASVideo(uint64_t confid, int32_t termid,
                                    const std::vector<MCSelectVideoRecord> &items)
{
    record({"SelectCASVideo", confid, termid}, items);
    return 0;
}

int LoopbackFostrel::CmdTerControlTranslationToCAS(uint64_t confid, int32_t termid, int32_t value,
                                                   int32_t enable)
{
    record({"CmdTerControlTranslationToCAS", confid, termid}, value, enable);
    return 0;
}

// The name kept for the own terminal is not changed, so a later list still shows the one given at
// the join.
int LoopbackFostrel::ChangeTermName(uint64_t confid, int32_t termid, const char *name)
{
    record({"ChangeTermName", confid, termid}, name);
    return 0;
}

int LoopbackFostrel::CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                              const RollCallListRecord &list)
{
    record({"CmdMCSetConfRollCallList", confid, termid}, optype, list);
    return 0;
}

// Gets no reply from handle despite being a request; the roll call state has to come through
// inject.
int LoopbackFostrel::ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid)
{
    record({"ReqConfRollCallInfoStatus", confid, termid});
    return 0;
}

int LoopbackFostrel::CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                               uint64_t rcid)
{
    record({"CmdMCSetConfRollCallState", confid, termid}, isrollcall, rcid);
    return 0;
}

int LoopbackFostrel::CmdMCRollCallTer(uint64_t confid, int32_t termid,
                                      const RollCallTermRecord &term)
{
    record({"CmdMCRollCallTer", confid, termid}, term);
    return 0;
}

int LoopbackFostrel::CmdMCRollCallTerResult(uint64_t confid, int32_t termid,
                                            const RollCallTermRecord &term, bool ispass)
{
    record({"CmdMCRollCallTerResult", confid, termid}, term, ispass);
    return 0;
}

int LoopbackFostrel::CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast)
{
    record({"CmdMCSetRollCallBroadcast", confid, termid}, isbroadcast);
    return 0;
}

int LoopbackFostrel::SendConfMessage(uint64_t confid, int32_t termid,
                                     const std::vector<int32_t> &terms, const char *text)
{
    record({"SendConfMessage", confid, termid}, terms, text);
    return 0;
}

int LoopbackFostrel::SendIMMessage(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &terms, const char *text)
{
    record({"SendIMMessage", confid, termid}, terms, text);
    return 0;
}

int LoopbackFostrel::AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &label)
{
    record({"AddScreenLabel", confid, termid}, label);
    return 0;
}

// Each beat takes a place in the log like other commands, so a long run can push older entries out
// through the trimming in handle.
int LoopbackFostrel::ConfHeartBeat(uint64_t confid, int32_t termid)
{
    record({"ConfHeartBeat", confid, termid});
    return 0;
}

int LoopbackFostrel::CasHeartBeat(uint64_t confid, int32_t termid)
{
    record({"CasHeartBeat", confid, termid});
    return 0;
}

int LoopbackFostrel::RspSendDualVideoProxy(uint64_t confid, int32_t termid, int32_t avterid,
                                           bool isok, const char *text)
{
    record({"RspSendDualVideoProxy", confid, termid}, avterid, isok, text);
    return 0;
}

int LoopbackFostrel::MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute,
                                      int32_t value)
{
    record({"MuteAudioAllTerm", confid, termid}, is_mute, value);
    return 0;
}

// Does not affect later joins; whether they are refused depends on setJoinAnswer alone.
int LoopbackFostrel::LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t value)
{
    record({"LockConf", confid, termid}, is_lock, value);
    return 0;
}

int LoopbackFostrel::RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                                         int32_t status_sub_id, const char *status)
{
    record({"RunningStatusNotify", confid, termid}, status_id, status_sub_id, status);
    return 0;
}

// Independent of the join answer: to make a client wait, a test sets JoinAnswer::Wait.
int LoopbackFostrel::SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                                         bool ballallow)
{
    record({"SetCallWaitingState", confid, termid}, biscallwaiting, ballallow);
    return 0;
}

int LoopbackFostrel::CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                                const std::vector<GroupRoomMoveRecord> &moves)
{
    record({"CmdTerJoinGroupMeetingRoom", confid, termid}, value, moves);
    return 0;
}

int LoopbackFostrel::ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t value,
                                        const std::vector<GroupRoomRecord> &rooms)
{
    record({"ReqConfGMRTerLists", confid, termid}, value, rooms);
    return 0;
}

int LoopbackFostrel::IndExitGroupMeetingRoom(uint64_t confid, int32_t value,
                                             const GroupRoomMember &member, const char *reason)
{
    // No terminal id goes into the braces here; the member record is logged among the details
    // instead.
    record({"IndExitGroupMeetingRoom", confid}, value, member, reason);
    return 0;
}

int LoopbackFostrel::CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                                 const GroupRoomTermList &room)
{
    record({"CtrlTerExitGroupMeetingRoom", confid, termid}, value, room);
    return 0;
}

// Sent with the waiting terminal's own record in place of a terminal id, which fits the id 0 that
// a waiting join is answered with.
int LoopbackFostrel::WaitingHeartBeat(uint64_t confid, const CallWaitingTerm &term,
                                      const SelfAddress &self)
{
    record({"WaitingHeartBeat", confid}, term, self);
    return 0;
}

int LoopbackFostrel::CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                                   const std::vector<MCTermRecord> &terms)
{
    record({"CmdSetCoHosts", confid, termid}, opttype, terms);
    return 0;
}

// Nothing is delivered to the listed terminals, and no event comes back to the sink. The log entry
// is the only trace, as with IndMCBytesToTers.
int LoopbackFostrel::CmdBytesToOtherTer(uint64_t confid, int32_t termid,
                                        const std::vector<int32_t> &terms,
                                        const ByteMessageRecord &msg)
{
    record({"CmdBytesToOtherTer", confid, termid}, terms, msg);
    return 0;
}

int LoopbackFostrel::IndMCBytesToTers(uint64_t confid, int32_t termid,
                                      const std::vector<int32_t> &terms,
                                      const ByteMessageRecord &msg)
{
    record({"IndMCBytesToTers", confid, termid}, terms, msg);
    return 0;
}
} // namespace IFOSTREL
