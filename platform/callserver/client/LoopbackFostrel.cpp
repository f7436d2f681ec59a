/*
 * Stands in for a conference client without a network: commands are written to a record, and a
 * script of answers keyed by command name feeds events back to the sink. Each command method hands
 * its name, ids and named arguments to record(), while handle() keeps a command and queues the
 * answers its script row yields. One event thread takes the queue in order and calls the sink with
 * no lock held. mutex_ guards the queue, the busy and stopping flags and the scene state, and
 * cond_ wakes both the event thread and drain(). Destruction must stop the queue first and then
 * join the threads.
 */
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <algorithm>
#include <sstream>

namespace IFOSTREL {

// Turns an exception from construction, such as a failed allocation or a thread that cannot start,
// into null, so callers have to check the result. The sink is borrowed: it must outlive the
// client, because the event thread may call it until the destructor has joined. A null sink is
// allowed, and events are then dropped.
IFostrel *CreateIFostrel(IFostrelInfoSink *sink)
{
    try {
        return new LoopbackFostrel(sink);
    } catch (...) {
        return nullptr;
    }
}

// Null is accepted, as delete ignores it. Do not call this from inside a sink callback: the
// destructor joins the event thread, and a thread cannot join itself.
void DeleteIFostrel(IFostrel *client)
{
    delete client;
}

namespace {
// Guards the list of live clients alone; the state inside a client is under that client's own
// mutex_.
Zq::RMutex g_clientsMutex;
// Plain pointers in order of construction, not owned. The constructor appends and the destructor
// removes, so the last entry is the youngest client still alive.
std::vector<LoopbackFostrel *> g_clients ZQ_GUARDED_BY(g_clientsMutex);
} // namespace

LoopbackFostrel::LoopbackFostrel(IFostrelInfoSink *sink)
    : sink_(sink)
{
    // Started in the body rather than in the initialiser list, so the mutex, condition and queue
    // that eventLoop() uses at once are already constructed.
    thread_ = std::thread(&LoopbackFostrel::eventLoop, this);
    Zq::RMutexLocker lock(g_clientsMutex);
    g_clients.push_back(this);
}

// With clients A and then B alive this gives B; once B is deleted it gives A again, and null when
// none is left. The lock covers the lookup but does not keep the client alive afterwards, so the
// caller must make sure it is not deleted while in use.
LoopbackFostrel *LoopbackFostrel::newest()
{
    Zq::RMutexLocker lock(g_clientsMutex);
    return g_clients.empty() ? nullptr : g_clients.back();
}

// Shuts down in a fixed order: leave the list, refuse new events, wake the sleepers, join the
// event thread, then join the timers. The joins run without mutex_, because the event thread needs
// that lock to see stopping_ and return.
LoopbackFostrel::~LoopbackFostrel()
{
    {
        Zq::RMutexLocker lock(g_clientsMutex);
        // Done first, so newest() stops handing out this client before its state is torn down. The
        // erase and remove pair also copes with a client that is not in the list.
        g_clients.erase(std::remove(g_clients.begin(), g_clients.end(), this), g_clients.end());
    }
    {
        Zq::RMutexLocker lock(mutex_);
        // Set under mutex_, the lock postLocked() and handle() hold when they test it. Once this
        // block ends, neither can add another event.
        stopping_ = true;
        // Events still waiting are discarded, not delivered. Call drain() before deleting the
        // client if they matter.
        events_.clear();
        for (int32_t termid : sceneCameras_)
            emvarin::stopPeerCamera(termid);
        // Cleared together with the stop calls under one lock, so the set does not go on listing
        // cameras that have been stopped.
        sceneCameras_.clear();
    }
    // Comes after stopping_ is set and before the timers are joined; without it the joins below
    // would have to sit out the full delays.
    stopWaits_.request();
    // Wakes the event thread if it is waiting on an empty queue. It then finds stopping_ set and
    // leaves its loop.
    cond_.notify_all();
    if (thread_.joinable())
        thread_.join();
    // No timer starts once stopping_ is set; those running end their delay
    // at the stop request.
    std::vector<std::thread> timers;
    {
        Zq::RMutexLocker lock(mutex_);
        // Moves the threads to a local vector so that they can be joined after the lock is
        // released. Joining under mutex_ would hang if a timer needed that lock to finish.
        timers.swap(sceneTimers_);
    }
    for (std::thread &timer : timers)
        timer.join();
}

// Gives null for another implementation of IFostrel as well as for a null pointer, so the result
// must be checked before use.
LoopbackFostrel *LoopbackFostrel::of(IFostrel *client)
{
    return dynamic_cast<LoopbackFostrel *>(client);
}

// Runs on thread_ until stopping_ is set. Events are handled one after another in queue order, so
// a slow callback delays those behind it, and two events from this loop do not overlap in the
// sink.
void LoopbackFostrel::eventLoop()
{
    for (;;) {
        // Declared inside the loop, so the function and whatever it captured are destroyed at the
        // end of each round. That is after busy_ is cleared: drain() may return slightly before
        // the captures are released.
        Answer fn;
        {
            Zq::RUniqueLock lock(mutex_);
            // The predicate runs with the lock held.
            lock.wait(cond_, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return stopping_ || !events_.empty();
            });
            // Tested before the queue, so a stop wins even when events are waiting.
            if (stopping_)
                return;
            fn = std::move(events_.front());
            events_.pop_front();
            // Set under the same lock as the pop. Were it set later, drain() could see an empty
            // queue and no running callback while this event had yet to be delivered.
            busy_ = true;
        }
        // The argument records are built inside fn, on this thread's stack,
        // and are gone when the callback returns.
        if (sink_) {
            // Called without mutex_, so a callback may issue further commands on this client. An
            // exception is swallowed here because one that left the thread function would end the
            // process.
            try {
                fn(*sink_);
            } catch (...) {
            }
        }
        {
            Zq::RMutexLocker lock(mutex_);
            // Reached after a callback that threw, and also with a null sink; otherwise drain()
            // would wait out its timeout.
            busy_ = false;
        }
        // Notifies all waiters because drain() callers and the event thread share cond_; a single
        // wake-up could go to one whose condition is still false.
        cond_.notify_all();
    }
}

void LoopbackFostrel::post(Answer fn)
{
    Zq::RMutexLocker lock(mutex_);
    postLocked(std::move(fn));
}

// The caller must hold mutex_. Events arriving after the stop are dropped silently, and so is an
// empty function, which would throw when called.
void LoopbackFostrel::postLocked(Answer fn)
{
    if (stopping_ || !fn)
        return;
    events_.push_back(std::move(fn));
    cond_.notify_all();
}

// Puts a handmade event at the back of the same queue as the scripted answers, so it runs on the
// event thread after whatever is already waiting. The call returns without waiting for delivery.
void LoopbackFostrel::inject(std::function<void(IFostrelInfoSink &)> fn)
{
    post(std::move(fn));
}

// Waits until the queue is empty and no callback is running, or until the timeout passes. Both
// conditions are needed: with one event taken and its callback still running, the queue is already
// empty. Called from a sink callback it cannot succeed, since busy_ stays true until that callback
// returns.
bool LoopbackFostrel::drain(std::chrono::milliseconds timeout)
{
    Zq::RUniqueLock lock(mutex_);
    return lock.wait_for(cond_, timeout, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return events_.empty() && !busy_;
    });
}

// Leaves out the event being delivered: with three queued and the first just taken, this returns 2
// while busy_ is true. Use drain() to learn whether delivery is finished.
int LoopbackFostrel::pendingEvents() const
{
    Zq::RMutexLocker lock(mutex_);
    return static_cast<int>(events_.size());
}

// Returns the commands by value, so the caller's list does not change when more are recorded.
std::vector<LoopbackFostrel::Command> LoopbackFostrel::commands() const
{
    return recorder_.commands();
}

int LoopbackFostrel::count(const std::string &name) const
{
    return recorder_.count(name);
}

// Waits for the record, not for the answers. handle() keeps a command before it queues its
// answers, so another thread woken here may find the queue still empty; drain() right afterwards
// can then return before they arrive.
bool LoopbackFostrel::waitFor(const std::string &name, int atLeast,
                              std::chrono::milliseconds timeout)
{
    return recorder_.waitFor(name, atLeast, timeout);
}

// Empties the record alone. Queued events and scene state stay, so an answer to a command cleared
// here can still reach the sink.
void LoopbackFostrel::clearCommands()
{
    recorder_.clear();
}

// The describe() overloads flatten an argument structure into named values on the command. They
// are not given the argument's name, so the keys go in as written. Two relay entries here yield
// mcCount 2 plus mc0 and mc1; an empty list yields mcCount 0 and no numbered keys.
void LoopbackFostrel::describe(Command &c, const initstack_context &v)
{
    c.add("uid", v.uid);
    c.add("mcCount", static_cast<int64_t>(v.relayMcInfos.size()));
    c.add("mcip_port", static_cast<int64_t>(v.mcip_port));
    c.add("useIPv6", v.useIPv6);
    c.addText("mcIPv6", v.mcIPv6);
    for (size_t i = 0; i < v.relayMcInfos.size(); ++i)
        c.addText("mc" + std::to_string(i), v.relayMcInfos[i]);
}

void LoopbackFostrel::describe(Command &c, const joinconf_context &v)
{
    c.addText("termUName", v.termUName);
    c.addText("termUID", v.termUID);
    c.addText("pwd", v.pwd); // masked by the recorder
    c.addText("terminalmd5", v.terminalmd5);
    c.add("specialtype", v.specialtype);
    c.add("termtype", v.termtype);
    c.add("fromtype", v.fromtype);
    c.add("isRecMuted", v.isRecMuted);
    c.add("srcinfos", static_cast<int64_t>(v.srcinfos.size()));
    c.add("mappedAddrs", static_cast<int64_t>(v.mappedAddrs.size()));
    // Records just the first address. Three entries give mappedAddrs 3 with the first one's
    // address and port; with none, mapped and mappedPort are absent, so read the count before
    // looking for them.
    if (!v.mappedAddrs.empty()) {
        c.addText("mapped", v.mappedAddrs.front().addr);
        c.add("mappedPort", v.mappedAddrs.front().port);
    }
    c.add("stunKind", v.stun.kind);
    c.addText("stun", v.stun.addr);
    c.add("stunPort", v.stun.port);
}

void LoopbackFostrel::describe(Command &c, const joincas_context &v)
{
    c.add("uid", v.uid);
    c.addText("termUName", v.termUName);
    c.add("termtype", v.termtype);
    c.add("fromtype", v.fromtype);
    c.addText("castoken", v.castoken); // masked by the recorder
}

void LoopbackFostrel::describe(Command &c, const MCConfShareStatus &v)
{
    c.add("pauseChanged", v.pauseChanged);
    c.add("isPauseSendDualVideo", v.isPauseSendDualVideo);
    c.add("allowMarkChanged", v.allowMarkChanged);
    c.add("isAllowMark", v.isAllowMark);
    c.add("allowShareMasterOnly", v.allowShareMasterOnly);
    c.add("shareLimitTimes", v.shareLimitTimes);
    c.add("isWaterMark", v.isWaterMark);
}

// The keys are msgid and msgdata, not the field names id and content; look them up by the names
// used here.
void LoopbackFostrel::describe(Command &c, const ByteMessageRecord &v)
{
    c.add("msgid", v.id);
    c.addText("msgdata", v.content);
}

void LoopbackFostrel::describe(Command &c, const SubtitleRecord &v)
{
    c.add("displaytime", v.displaytime);
    c.add("msgpos", v.msgpos);
    c.addText("msgcolor", v.msgcolor);
    c.add("msgfontsize", v.msgfontsize);
    c.addText("msgbgcolor", v.msgbgcolor);
    c.add("enablemsgroll", v.enablemsgroll);
    c.add("rollspeed", v.rollspeed);
}

void LoopbackFostrel::describe(Command &c, const RollCallTermRecord &v)
{
    c.add("rcid", static_cast<int64_t>(v.rcid));
    c.addText("rcname", v.rcname);
    c.add("suid", v.suid);
    c.addText("termname", v.termname);
}

// The misspelt keys, lableid and its relatives, follow the record's own fields. Correcting a key
// here would break lookups that use the present text.
void LoopbackFostrel::describe(Command &c, const ScreenLabelRecord &v)
{
    c.add("labelterid", v.labelterid);
    c.add("lableid", v.lableid);
    c.add("operatetype", v.operatetype);
    c.add("labletype", v.labletype);
    c.add("lablesize", v.lablesize);
    c.add("lablecolor", v.lablecolor);
    c.add("linetype", v.linetype);
    c.add("resolution_x", v.resolution_x);
    c.add("resolution_y", v.resolution_y);
    // The points as the shortest text that reads back the same.
    auto point = [](double p) {
        std::ostringstream out;
        // 17 significant digits are enough for a double to survive the trip to text and back. 0.5
        // is written as 0.5, but 0.1 as 0.10000000000000001, so compare by parsing the number
        // rather than by matching short text.
        out.precision(17);
        out << p;
        return out.str();
    };
    c.addText("leftuppoints_x", point(v.leftuppoints_x));
    c.addText("leftuppoints_y", point(v.leftuppoints_y));
    c.addText("rightdownpoints_x", point(v.rightdownpoints_x));
    c.addText("rightdownpoints_y", point(v.rightdownpoints_y));
}

void LoopbackFostrel::describe(Command &c, const LiveSettingRecord &v)
{
    c.addText("chairman", v.chairman);
    // The field is text2 but the key is subject, so a search of the record for text2 finds
    // nothing.
    c.addText("subject", v.text2);
    c.addText("digest", v.digest);
    c.addText("livepwd", v.livepwd); // masked by the recorder
    c.add("ispublic", v.ispublic);
    c.add("isuserec", v.isuserec);
    c.addText("pulladdrprefix", v.pulladdrprefix);
    c.addText("playaddrprefix", v.playaddrprefix);
    c.add("livesvrtype", v.livesvrtype);
}

// Writes two entries per list: the size under the name, and the ids joined by spaces under the
// name with [] added. For srcids holding 3 and 8 that is srcids = 2 and srcids[] = "3 8". An empty
// list gives 0 and empty text, which keeps it apart from a list holding the id 0.
void LoopbackFostrel::describeRecord(Command &c, const char *name, const std::vector<int32_t> &v)
{
    c.add(name, static_cast<int64_t>(v.size()));
    std::string ids;
    for (int32_t id : v)
        ids += (ids.empty() ? "" : " ") + std::to_string(id);
    c.addText(std::string(name) + "[]", ids);
}

// Lists the suid of each term and nothing else, so two lists that differ in other fields look the
// same in the record.
void LoopbackFostrel::describeRecord(Command &c, const char *name,
                                     const std::vector<MCTermRecord> &v)
{
    c.add(name, static_cast<int64_t>(v.size()));
    std::string ids;
    for (const MCTermRecord &t : v)
        ids += (ids.empty() ? "" : " ") + std::to_string(t.suid);
    c.addText(std::string(name) + "[]", ids);
}

// Each item becomes terid/srcid/videotype/delayflag. Items 5,1,2,0 and 7,1,2,1 give the text
// "5/1/2/0 7/1/2/1", in the order of the list, which may matter to whoever compares it.
void LoopbackFostrel::describeRecord(Command &c, const char *name,
                                     const std::vector<MCSelectVideoRecord> &v)
{
    c.add(name, static_cast<int64_t>(v.size()));
    std::string items;
    for (const MCSelectVideoRecord &r : v)
        items += (items.empty() ? "" : " ") + std::to_string(r.terid) + "/" +
                 std::to_string(r.srcid) + "/" + std::to_string(r.videotype) + "/" +
                 std::to_string(r.delayflag);
    c.addText(std::string(name) + "[]", items);
}

void LoopbackFostrel::describe(Command &c, const CallWaitingTerm &v)
{
    c.add("uid", v.uid);
    c.add("a", v.a);
    c.add("b", v.b);
}

// type, port and addr are written even when valid is false, so check valid before relying on them.
void LoopbackFostrel::describe(Command &c, const SelfAddress &v)
{
    c.add("valid", v.valid);
    c.add("type", v.type);
    c.add("port", v.port);
    c.addText("addr", v.addr);
}

// Keeps the command, then lets its script row produce the answers. A command with no row is
// recorded and raises no event. The answers go into the queue before this returns, but the sink
// sees them later, on the event thread.
void LoopbackFostrel::handle(Command &c)
{
    // Kept before the lock is taken and before the row runs, so the command is in the record by
    // the time the sink hears an answer to it.
    recorder_.keep(c);
    Answers answers;
    {
        Zq::RMutexLocker lock(mutex_);
        const auto &rows = script();
        auto row = rows.find(c.name);
        // The row is a member function pointer, called with mutex_ held so that it can read and
        // change guarded state directly. It fills answers instead of calling the sink, which would
        // otherwise run under the lock.
        if (row != rows.end())
            (this->*(row->second))(c, answers);
        // The row still runs during a stop, but its answers are dropped. Otherwise they are queued
        // under one hold of the lock, so no other event slips in between two answers to the same
        // command.
        if (!stopping_)
            for (auto &a : answers)
                events_.push_back(std::move(a));
    }
    // Sent even when nothing was queued; a waiter tests its condition again and goes back to
    // sleep.
    cond_.notify_all();
}

// Returns 1 where most commands here return 0; InitStackPresidium does the same. The result is
// fixed and does not depend on ctx.
int LoopbackFostrel::InitStack(const initstack_context &ctx)
{
    record({"InitStack"}, arg("ctx", ctx));
    return 1;
}

int LoopbackFostrel::InitStackPresidium(int32_t uid, const char *casAddrs, bool log,
                                        const char *logPath)
{
    record({"InitStackPresidium"}, arg("uid", uid), arg("casAddrs", casAddrs), arg("log", log),
           arg("logPath", logPath));
    return 1;
}

int LoopbackFostrel::StartLog(const char *logRoot)
{
    record({"StartLog"}, arg("logRoot", logRoot));
    return 0;
}

int LoopbackFostrel::StopLog()
{
    record({"StopLog"});
    return 0;
}

int LoopbackFostrel::FiniStack(bool quick)
{
    record({"FiniStack"}, arg("quick", quick));
    return 0;
}

// The 0 says nothing about the join itself. An outcome reaches the sink as an event, if the script
// has a row for this name. No termid is given to the record, as the call has none.
int LoopbackFostrel::ReqJoinConf(uint64_t confid, const joinconf_context &ctx)
{
    record({"ReqJoinConf", confid}, arg("ctx", ctx));
    return 0;
}

// Returns true, as IndTerExitCAS does; the int commands around them return a number.
bool LoopbackFostrel::IndExitConf(uint64_t confid, int32_t termid, const char *reason)
{
    record({"IndExitConf", confid, termid}, arg("reason", reason));
    return true;
}

int LoopbackFostrel::ReqJoinCAS(uint64_t confid, const joincas_context &ctx)
{
    record({"ReqJoinCAS", confid}, arg("ctx", ctx));
    return 0;
}

bool LoopbackFostrel::IndTerExitCAS(uint64_t confid, int32_t termid, const char *reason)
{
    record({"IndTerExitCAS", confid, termid}, arg("reason", reason));
    return true;
}

int LoopbackFostrel::EnableReqConfTermList(uint64_t confid, int32_t termid)
{
    record({"EnableReqConfTermList", confid, termid});
    return 0;
}

int LoopbackFostrel::ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t value)
{
    record({"ReqZQConfStatus", confid, termid}, arg("value", value));
    return 0;
}

int LoopbackFostrel::CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t value,
                                             int32_t enable)
{
    record({"CmdMCControlTranslation", confid, termid}, arg("value", value), arg("enable", enable));
    return 0;
}

int LoopbackFostrel::ReqLayoutInfo(uint64_t confid, int32_t termid, int32_t layouttype,
                                   int32_t sponsortype)
{
    record({"ReqLayoutInfo", confid, termid}, arg("layouttype", layouttype),
           arg("sponsortype", sponsortype));
    return 0;
}

int LoopbackFostrel::SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                                     int32_t steplength)
{
    record({"SetScreenLayout", confid, termid}, arg("layout", layout),
           arg("steplength", steplength));
    return 0;
}

int LoopbackFostrel::ReqSendAssistantVideo(uint64_t confid, int32_t termid)
{
    record({"ReqSendAssistantVideo", confid, termid});
    return 0;
}

int LoopbackFostrel::HandUp(uint64_t confid, int32_t termid, bool ishandup)
{
    record({"HandUp", confid, termid}, arg("ishandup", ishandup));
    return 0;
}

int LoopbackFostrel::RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                                  bool ispermission)
{
    record({"RspWhoHandUp", confid, termid}, arg("handupterid", handupterid),
           arg("ispermission", ispermission));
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
    record({"IndOpenCamera", confid, termid}, arg("srcids", srcids));
    return 0;
}

int LoopbackFostrel::IndCloseCamera(uint64_t confid, int32_t termid,
                                    const std::vector<int32_t> &srcids)
{
    record({"IndCloseCamera", confid, termid}, arg("srcids", srcids));
    return 0;
}

int LoopbackFostrel::IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                                        int32_t sharedaudio)
{
    record({"IndAssistVideoOpen", confid, termid}, arg("avtype", avtype),
           arg("sharedaudio", sharedaudio));
    return 0;
}

// Same as IndConfStatusToMC2 without the mask. The two have different command names, so counting
// one misses calls to the other.
int LoopbackFostrel::IndConfStatusToMC(uint64_t confid, int32_t termid,
                                       const MCConfShareStatus &status)
{
    record({"IndConfStatusToMC", confid, termid}, arg("status", status));
    return 0;
}

int LoopbackFostrel::IndConfStatusToMC2(uint64_t confid, int32_t termid, int32_t mask,
                                        const MCConfShareStatus &status)
{
    record({"IndConfStatusToMC2", confid, termid}, arg("mask", mask), arg("status", status));
    return 0;
}

int LoopbackFostrel::CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid)
{
    record({"CmdStopSendAssistVideo", confid, termid}, arg("duovideoterid", duovideoterid));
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

int LoopbackFostrel::ChairEndConf(uint64_t confid, int32_t termid, int32_t value)
{
    record({"ChairEndConf", confid, termid}, arg("value", value));
    return 0;
}

int LoopbackFostrel::ChangeConfMode(uint64_t confid, int32_t termid, int32_t newconfmode,
                                    int32_t value)
{
    record({"ChangeConfMode", confid, termid}, arg("newconfmode", newconfmode),
           arg("value", value));
    return 0;
}

int LoopbackFostrel::MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair,
                                    int32_t value)
{
    record({"MasterTransfer", confid, termid}, arg("newchair", newchair), arg("value", value));
    return 0;
}

// The target is recorded as lockid here and as unlockid in UnLockVideo, so a check covering both
// has to use both keys.
int LoopbackFostrel::LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t value,
                               const std::vector<int32_t> &srcids)
{
    record({"LockVideo", confid, termid}, arg("lockid", lockid), arg("value", value),
           arg("srcids", srcids));
    return 0;
}

int LoopbackFostrel::UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t value,
                                 const std::vector<int32_t> &srcids)
{
    record({"UnLockVideo", confid, termid}, arg("unlockid", unlockid), arg("value", value),
           arg("srcids", srcids));
    return 0;
}

// stermid and sponsorid are adjacent int32_t values; the key given to each arg() is what keeps
// them apart in the record.
int LoopbackFostrel::MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid)
{
    record({"MuteAudio", confid, termid}, arg("stermid", stermid), arg("sponsorid", sponsorid));
    return 0;
}

int LoopbackFostrel::UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid,
                                 int32_t sponsorid)
{
    record({"UnMuteAudio", confid, termid}, arg("stermid", stermid), arg("sponsorid", sponsorid));
    return 0;
}

int LoopbackFostrel::ForceMuteAudio(uint64_t confid, int32_t termid, int32_t sponsortype,
                                    int32_t isforcemute)
{
    record({"ForceMuteAudio", confid, termid}, arg("sponsortype", sponsortype),
           arg("isforcemute", isforcemute));
    return 0;
}

int LoopbackFostrel::ChangeFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo)
{
    record({"ChangeFilterNoVideo", confid, termid}, arg("filternovideo", filternovideo));
    return 0;
}

int LoopbackFostrel::CmdMCChangeTranslationPermission(uint64_t confid, int32_t termid,
                                                      int32_t target, int32_t permission)
{
    record({"CmdMCChangeTranslationPermission", confid, termid}, arg("target", target),
           arg("permission", permission));
    return 0;
}

int LoopbackFostrel::AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                                 const SubtitleRecord &style)
{
    // Announced (from the chair) before it is recorded: whoever waits for
    // the record finds the room's indication queued ahead of anything sent
    // after.
    announceSubtitle(0, true, msg, style);
    record({"AddSubtitle", confid, termid}, arg("msg", msg), arg("style", style));
    return 0;
}

// Announces before recording, as AddSubtitle does. The announcement gets false, empty text and a
// default style; sponsortype goes into the record and not into the announcement.
int LoopbackFostrel::StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype)
{
    announceSubtitle(0, false, std::string(), SubtitleRecord());
    record({"StopSubtitle", confid, termid}, arg("sponsortype", sponsortype));
    return 0;
}

int LoopbackFostrel::DisplayTername(uint64_t confid, int32_t termid, const SubtitleRecord &style)
{
    record({"DisplayTername", confid, termid}, arg("style", style));
    return 0;
}

int LoopbackFostrel::HideTername(uint64_t confid, int32_t termid)
{
    record({"HideTername", confid, termid});
    return 0;
}

int LoopbackFostrel::DelParticipants(uint64_t confid, int32_t termid, int32_t value,
                                     const std::vector<int32_t> &terms, int32_t joincasconf)
{
    record({"DelParticipants", confid, termid}, arg("value", value), arg("terms", terms),
           arg("joincasconf", joincasconf));
    return 0;
}

int LoopbackFostrel::StartMeetingRecord(uint64_t confid, int32_t termid, int32_t value,
                                        int32_t mode, int32_t stermid, const MPRecord &mp)
{
    record({"StartMeetingRecord", confid, termid}, arg("value", value), arg("mode", mode),
           arg("stermid", stermid), arg("mp", mp));
    return 0;
}

int LoopbackFostrel::StopMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                       int32_t stermid, const MPRecord &mp)
{
    record({"StopMeetingRecord", confid, termid}, arg("value", value), arg("mode", mode),
           arg("stermid", stermid), arg("mp", mp));
    return 0;
}

// The live settings include livepwd, which describe() passes on as plain text and leaves to the
// recorder to mask.
int LoopbackFostrel::StartMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                      int32_t stermid, const MPRecord &mp,
                                      const LiveSettingRecord &live)
{
    record({"StartMeetingLive", confid, termid}, arg("value", value), arg("mode", mode),
           arg("stermid", stermid), arg("mp", mp), arg("live", live));
    return 0;
}

int LoopbackFostrel::StopMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                     int32_t stermid, const MPRecord &mp)
{
    record({"StopMeetingLive", confid, termid}, arg("value", value), arg("mode", mode),
           arg("stermid", stermid), arg("mp", mp));
    return 0;
}

int LoopbackFostrel::ChangeLiveSetting(uint64_t confid, int32_t termid, int32_t value,
                                       const LiveSettingRecord &live)
{
    record({"ChangeLiveSetting", confid, termid}, arg("value", value), arg("live", live));
    return 0;
}

int LoopbackFostrel::OpenCamera(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid,
                                const std::vector<int32_t> &srcids)
{
    record({"OpenCamera", confid, termid}, arg("stermid", stermid), arg("sponsorid", sponsorid),
           arg("srcids", srcids));
    return 0;
}

// The arguments have the shape of OpenCamera's, but the keys are target and sponsor instead of
// stermid and sponsorid. MuteVideo uses the same keys as this one.
int LoopbackFostrel::UnMuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                                 const std::vector<int32_t> &srcids)
{
    record({"UnMuteVideo", confid, termid}, arg("target", target), arg("sponsor", sponsor),
           arg("srcids", srcids));
    return 0;
}

int LoopbackFostrel::MuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                               const std::vector<int32_t> &srcids)
{
    record({"MuteVideo", confid, termid}, arg("target", target), arg("sponsor", sponsor),
           arg("srcids", srcids));
    return 0;
}

// added and all have the same type, so the keys are what show in the record whether a caller
// swapped them.
int LoopbackFostrel::IndNewVideoSourceJoined(uint64_t confid, int32_t termid,
                                             const std::vector<SourceRecord> &added,
                                             const std::vector<SourceRecord> &all)
{
    record({"IndNewVideoSourceJoined", confid, termid}, arg("added", added), arg("all", all));
    return 0;
}

int LoopbackFostrel::IndVideoSourceLeave(uint64_t confid, int32_t termid,
                                         const std::vector<SourceRecord> &removed,
                                         const std::vector<SourceRecord> &all)
{
    record({"IndVideoSourceLeave", confid, termid}, arg("removed", removed), arg("all", all));
    return 0;
}

int LoopbackFostrel::ChangeVideoSourceName(uint64_t confid, int32_t termid,
                                           const std::vector<SourceRecord> &sources)
{
    record({"ChangeVideoSourceName", confid, termid}, arg("sources", sources));
    return 0;
}

int LoopbackFostrel::ChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                               const std::vector<SourceRecord> &sources)
{
    record({"ChangeVideoSourcePriority", confid, termid}, arg("sources", sources));
    return 0;
}

int LoopbackFostrel::SelectVideo(uint64_t confid, int32_t termid,
                                 const std::vector<SelectVideoItem> &items)
{
    record({"SelectVideo", confid, termid}, arg("items", items));
    return 0;
}

int LoopbackFostrel::CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t a,
                                              int32_t type, int32_t sharedId, int32_t b)
{
    record({"CmdTermSelectAssistVideo", confid, termid}, arg("a", a), arg("type", type),
           arg("sharedId", sharedId), arg("b", b));
    return 0;
}

// Its items are MCSelectVideoRecord, listed one by one by describeRecord(). SelectVideo takes
// SelectVideoItem, a different type, under the same key items.
int LoopbackFostrel::SelectCASVideo(uint64_t confid, int32_t termid,
                                    const std::vector<MCSelectVideoRecord> &items)
{
    record({"SelectCASVideo", confid, termid}, arg("items", items));
    return 0;
}

int LoopbackFostrel::CmdTerControlTranslationToCAS(uint64_t confid, int32_t termid, int32_t value,
                                                   int32_t enable)
{
    record({"CmdTerControlTranslationToCAS", confid, termid}, arg("value", value),
           arg("enable", enable));
    return 0;
}

int LoopbackFostrel::ChangeTermName(uint64_t confid, int32_t termid, const char *name)
{
    record({"ChangeTermName", confid, termid}, arg("name", name));
    return 0;
}

int LoopbackFostrel::CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                              const RollCallListRecord &list)
{
    record({"CmdMCSetConfRollCallList", confid, termid}, arg("optype", optype), arg("list", list));
    return 0;
}

int LoopbackFostrel::ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid)
{
    record({"ReqConfRollCallInfoStatus", confid, termid});
    return 0;
}

int LoopbackFostrel::CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                               bool isbroadcast)
{
    record({"CmdMCSetConfRollCallState", confid, termid}, arg("isrollcall", isrollcall),
           arg("isbroadcast", isbroadcast));
    return 0;
}

int LoopbackFostrel::CmdMCRollCallTer(uint64_t confid, int32_t termid,
                                      const RollCallTermRecord &term)
{
    record({"CmdMCRollCallTer", confid, termid}, arg("term", term));
    return 0;
}

int LoopbackFostrel::CmdMCRollCallTerResult(uint64_t confid, int32_t termid,
                                            const RollCallTermRecord &term, bool ispass)
{
    record({"CmdMCRollCallTerResult", confid, termid}, arg("term", term), arg("ispass", ispass));
    return 0;
}

int LoopbackFostrel::CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast)
{
    record({"CmdMCSetRollCallBroadcast", confid, termid}, arg("isbroadcast", isbroadcast));
    return 0;
}

int LoopbackFostrel::SendConfMessage(uint64_t confid, int32_t termid,
                                     const std::vector<int32_t> &terms, const char *text)
{
    record({"SendConfMessage", confid, termid}, arg("terms", terms), arg("text", text));
    return 0;
}

int LoopbackFostrel::SendIMMessage(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &terms, const char *text)
{
    record({"SendIMMessage", confid, termid}, arg("terms", terms), arg("text", text));
    return 0;
}

int LoopbackFostrel::AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &label)
{
    record({"AddScreenLabel", confid, termid}, arg("label", label));
    return 0;
}

// Heartbeats are recorded like other commands, so a periodic caller mixes them into commands().
// Look commands up by name, not by position.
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
    record({"RspSendDualVideoProxy", confid, termid}, arg("avterid", avterid), arg("isok", isok),
           arg("text", text));
    return 0;
}

// is_mute is an int32_t, recorded as the number it was given, while is_lock in LockConf below is a
// bool.
int LoopbackFostrel::MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute,
                                      int32_t value)
{
    record({"MuteAudioAllTerm", confid, termid}, arg("is_mute", is_mute), arg("value", value));
    return 0;
}

int LoopbackFostrel::LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t value)
{
    record({"LockConf", confid, termid}, arg("is_lock", is_lock), arg("value", value));
    return 0;
}

int LoopbackFostrel::RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                                         int32_t status_sub_id, const char *status)
{
    record({"RunningStatusNotify", confid, termid}, arg("status_id", status_id),
           arg("status_sub_id", status_sub_id), arg("status", status));
    return 0;
}

int LoopbackFostrel::SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                                         bool ballallow)
{
    record({"SetCallWaitingState", confid, termid}, arg("biscallwaiting", biscallwaiting),
           arg("ballallow", ballallow));
    return 0;
}

int LoopbackFostrel::CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                                const std::vector<GroupRoomMoveRecord> &moves)
{
    record({"CmdTerJoinGroupMeetingRoom", confid, termid}, arg("value", value),
           arg("moves", moves));
    return 0;
}

int LoopbackFostrel::ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t value,
                                        const std::vector<GroupRoomRecord> &rooms)
{
    record({"ReqConfGMRTerLists", confid, termid}, arg("value", value), arg("rooms", rooms));
    return 0;
}

// The second argument is value, not a termid, although its type and place match the termid of
// neighbouring commands. It is therefore recorded as a named argument and left out of the
// command's ids.
int LoopbackFostrel::IndExitGroupMeetingRoom(uint64_t confid, int32_t value,
                                             const GroupRoomMember &member, const char *reason)
{
    record({"IndExitGroupMeetingRoom", confid}, arg("value", value), arg("member", member),
           arg("reason", reason));
    return 0;
}

int LoopbackFostrel::CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                                 const GroupRoomTermList &room)
{
    record({"CtrlTerExitGroupMeetingRoom", confid, termid}, arg("value", value), arg("room", room));
    return 0;
}

// Puts two structures into one command. Their describe() keys, uid, a and b against valid, type,
// port and addr, do not overlap; a field added to either should keep it that way.
int LoopbackFostrel::WaitingHeartBeat(uint64_t confid, const CallWaitingTerm &term,
                                      const SelfAddress &self)
{
    record({"WaitingHeartBeat", confid}, arg("term", term), arg("self", self));
    return 0;
}

// The record shows the number of terms and their suids, through the describeRecord() overload for
// MCTermRecord.
int LoopbackFostrel::CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                                   const std::vector<MCTermRecord> &terms)
{
    record({"CmdSetCoHosts", confid, termid}, arg("opttype", opttype), arg("terms", terms));
    return 0;
}

int LoopbackFostrel::CmdBytesToOtherTer(uint64_t confid, int32_t termid,
                                        const std::vector<int32_t> &terms,
                                        const ByteMessageRecord &msg)
{
    record({"CmdBytesToOtherTer", confid, termid}, arg("terms", terms), arg("msg", msg));
    return 0;
}

// Same arguments as CmdBytesToOtherTer under another command name, so a script row or a count for
// one does not cover the other.
int LoopbackFostrel::IndMCBytesToTers(uint64_t confid, int32_t termid,
                                      const std::vector<int32_t> &terms,
                                      const ByteMessageRecord &msg)
{
    record({"IndMCBytesToTers", confid, termid}, arg("terms", terms), arg("msg", msg));
    return 0;
}
} // namespace IFOSTREL
