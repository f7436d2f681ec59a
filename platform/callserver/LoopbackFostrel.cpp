#include "platform/callserver/LoopbackFostrel.h"

#include <algorithm>

namespace IFOSTREL {

IFostrel *CreateIFostrel(IFostrelInfoSink *sink)
{
    try {
        return new LoopbackFostrel(sink);
    } catch (...) {
        return nullptr;
    }
}

void DeleteIFostrel(IFostrel *client)
{
    delete client;
}

LoopbackFostrel::LoopbackFostrel(IFostrelInfoSink *sink)
    : sink_(sink)
{
    thread_ = std::thread(&LoopbackFostrel::eventLoop, this);
}

LoopbackFostrel::~LoopbackFostrel()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        events_.clear();
    }
    cond_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

LoopbackFostrel *LoopbackFostrel::of(IFostrel *client)
{
    return dynamic_cast<LoopbackFostrel *>(client);
}

void LoopbackFostrel::eventLoop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        cond_.wait(lock, [this] { return stopping_ || !events_.empty(); });
        if (stopping_)
            return;
        auto fn = std::move(events_.front());
        events_.pop_front();
        busy_ = true;
        lock.unlock();
        // The argument records are built inside fn, on this thread's stack,
        // and are gone when the callback returns.
        if (sink_) {
            try {
                fn(*sink_);
            } catch (...) {
            }
        }
        lock.lock();
        busy_ = false;
        cond_.notify_all();
    }
}

void LoopbackFostrel::post(std::function<void(IFostrelInfoSink &)> fn)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return;
        events_.push_back(std::move(fn));
    }
    cond_.notify_all();
}

void LoopbackFostrel::inject(std::function<void(IFostrelInfoSink &)> fn)
{
    post(std::move(fn));
}

bool LoopbackFostrel::drain(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, timeout, [this] { return events_.empty() && !busy_; });
}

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

std::vector<TermRecord> LoopbackFostrel::bots() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<TermRecord> out;
    for (const auto &b : bots_)
        out.push_back(b.second);
    return out;
}

int32_t LoopbackFostrel::addBot(uint32_t suid, const std::string &name)
{
    TermRecord t;
    uint64_t confid = 0;
    bool announce = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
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
        confid = confid_;
        announce = inRoom_;
    }
    if (announce)
        post([confid, t](IFostrelInfoSink &s) { s.OnIndNewTerJoinConf(confid, t.termid, t); });
    return t.termid;
}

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
    if (announce)
        post([confid, termid, leaveid](IFostrelInfoSink &s) {
            ReasonInfo r;
            r.errorcode = leaveid;
            r.reason = "leave";
            s.OnIndTerLeaveConf(confid, termid, termid, r);
        });
}

void LoopbackFostrel::dropSession(int32_t type)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stackUp_ = false;
        inRoom_ = false;
    }
    post([type](IFostrelInfoSink &s) { s.OnFiniStack(type); });
}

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

void LoopbackFostrel::failTermList(const std::string &reason)
{
    post([reason](IFostrelInfoSink &s) {
        ReasonInfo r;
        r.errorcode = 7000;
        r.reason = reason;
        s.OnRspConfTermList(false, r);
    });
}

std::vector<LoopbackFostrel::Command> LoopbackFostrel::commands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

int LoopbackFostrel::count(const std::string &name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(commands_.begin(), commands_.end(),
                                          [&](const Command &c) { return c.name == name; }));
}

bool LoopbackFostrel::waitFor(const std::string &name, int atLeast,
                              std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, timeout, [&] {
        return std::count_if(commands_.begin(), commands_.end(),
                             [&](const Command &c) { return c.name == name; }) >= atLeast;
    });
}

void LoopbackFostrel::clearCommands()
{
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.clear();
}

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

void LoopbackFostrel::handle(Command &c)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (commands_.size() >= kCommandLogLimit)
        commands_.erase(commands_.begin(), commands_.begin() + kCommandLogLimit / 4);
    commands_.push_back(c);
    std::vector<std::function<void(IFostrelInfoSink &)>> answers;
    const std::string &n = c.name;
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
        confid_ = c.confid;
        ownName_ = c.texts.empty() ? std::string() : c.texts[0];
        if (joinAnswer_ == JoinAnswer::Refuse) {
            const int32_t code = refuseCode_;
            const std::string text = refuseText_;
            answers.push_back([code, text](IFostrelInfoSink &s) {
                ReasonInfo r;
                r.errorcode = code;
                r.reason = text;
                s.OnRspJoinConf(false, r);
            });
        } else {
            const bool wait = joinAnswer_ == JoinAnswer::Wait;
            if (!wait) {
                ownTermId_ = nextTermId_++;
                inRoom_ = true;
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
                for (int i = 0; i < 10; ++i)
                    *ports[i] = 30000 + i;
                s.OnRspJoinConf(true, rsp);
            });
        }
    } else if (n == "ReqJoinCAS") {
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
        const auto room = roomLocked();
        const uint64_t confid = confid_;
        const int32_t own = ownTermId_, chair = chairId_, duo = sharerId_;
        answers.push_back(
            [=](IFostrelInfoSink &s) { s.OnRspConfTermList(true, confid, own, chair, duo, room); });
    } else if (n == "ReqZQConfStatus") {
        ConfStatusRecord st;
        st.confname = "loopback";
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
        if (sharerId_ == c.termid)
            sharerId_ = 0;
    } else if (n == "IndExitConf" || n == "IndTerExitCAS") {
        inRoom_ = false;
        if (chairId_ == ownTermId_)
            chairId_ = 0;
        ownTermId_ = 0;
    } else if (n == "FiniStack") {
        stackUp_ = false;
        inRoom_ = false;
        ownTermId_ = 0;
        sharerId_ = 0;
    }
    for (auto &a : answers)
        if (!stopping_)
            events_.push_back(std::move(a));
    lock.unlock();
    cond_.notify_all();
}

int LoopbackFostrel::InitStack(const initstack_context &ctx)
{
    Command c;
    c.name = "InitStack";
    describe(c, ctx);
    handle(c);
    return 1;
}

int LoopbackFostrel::InitStackPresidium(int32_t uid, const char *casAddrs, bool log,
                                        const char *logPath)
{
    Command c;
    c.name = "InitStackPresidium";
    c.ints.push_back(static_cast<int64_t>(uid));
    c.texts.push_back(casAddrs ? casAddrs : "");
    c.ints.push_back(static_cast<int64_t>(log));
    c.texts.push_back(logPath ? logPath : "");
    handle(c);
    return 1;
}

int LoopbackFostrel::StartLog(const char *logRoot)
{
    Command c;
    c.name = "StartLog";
    c.texts.push_back(logRoot ? logRoot : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::StopLog()
{
    Command c;
    c.name = "StopLog";

    handle(c);
    return 0;
}

int LoopbackFostrel::FiniStack(bool quick)
{
    Command c;
    c.name = "FiniStack";
    c.ints.push_back(static_cast<int64_t>(quick));
    handle(c);
    return 0;
}

int LoopbackFostrel::ReqJoinConf(uint64_t confid, const joinconf_context &ctx)
{
    Command c;
    c.name = "ReqJoinConf";
    c.confid = confid;
    describe(c, ctx);
    handle(c);
    return 0;
}

bool LoopbackFostrel::IndExitConf(uint64_t confid, int32_t termid, const char *reason)
{
    Command c;
    c.name = "IndExitConf";
    c.confid = confid;
    c.termid = termid;
    c.texts.push_back(reason ? reason : "");
    handle(c);
    return true;
}

int LoopbackFostrel::ReqJoinCAS(uint64_t confid, const joincas_context &ctx)
{
    Command c;
    c.name = "ReqJoinCAS";
    c.confid = confid;
    describe(c, ctx);
    handle(c);
    return 0;
}

bool LoopbackFostrel::IndTerExitCAS(uint64_t confid, int32_t termid, const char *reason)
{
    Command c;
    c.name = "IndTerExitCAS";
    c.confid = confid;
    c.termid = termid;
    c.texts.push_back(reason ? reason : "");
    handle(c);
    return true;
}

int LoopbackFostrel::EnableReqConfTermList(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "EnableReqConfTermList";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t value)
{
    Command c;
    c.name = "ReqZQConfStatus";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t value,
                                             int32_t enable)
{
    Command c;
    c.name = "CmdMCControlTranslation";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    c.ints.push_back(static_cast<int64_t>(enable));
    handle(c);
    return 0;
}

int LoopbackFostrel::ReqLayoutInfo(uint64_t confid, int32_t termid, int32_t layouttype,
                                   int32_t sponsortype)
{
    Command c;
    c.name = "ReqLayoutInfo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(layouttype));
    c.ints.push_back(static_cast<int64_t>(sponsortype));
    handle(c);
    return 0;
}

int LoopbackFostrel::SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                                     int32_t steplength)
{
    Command c;
    c.name = "SetScreenLayout";
    c.confid = confid;
    c.termid = termid;
    describe(c, layout);
    c.ints.push_back(static_cast<int64_t>(steplength));
    handle(c);
    return 0;
}

int LoopbackFostrel::ReqSendAssistantVideo(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "ReqSendAssistantVideo";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::HandUp(uint64_t confid, int32_t termid, bool ishandup)
{
    Command c;
    c.name = "HandUp";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(ishandup));
    handle(c);
    return 0;
}

int LoopbackFostrel::RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                                  bool ispermission)
{
    Command c;
    c.name = "RspWhoHandUp";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(handupterid));
    c.ints.push_back(static_cast<int64_t>(ispermission));
    handle(c);
    return 0;
}

int LoopbackFostrel::PutAllHandDown(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "PutAllHandDown";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::IndOpenCamera(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &srcids)
{
    Command c;
    c.name = "IndOpenCamera";
    c.confid = confid;
    c.termid = termid;
    describe(c, srcids);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndCloseCamera(uint64_t confid, int32_t termid,
                                    const std::vector<int32_t> &srcids)
{
    Command c;
    c.name = "IndCloseCamera";
    c.confid = confid;
    c.termid = termid;
    describe(c, srcids);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                                        int32_t sharedaudio)
{
    Command c;
    c.name = "IndAssistVideoOpen";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(avtype));
    c.ints.push_back(static_cast<int64_t>(sharedaudio));
    handle(c);
    return 0;
}

int LoopbackFostrel::IndConfStatusToMC(uint64_t confid, int32_t termid,
                                       const MCConfShareStatus &status)
{
    Command c;
    c.name = "IndConfStatusToMC";
    c.confid = confid;
    c.termid = termid;
    describe(c, status);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndConfStatusToMC2(uint64_t confid, int32_t termid, int32_t mask,
                                        const MCConfShareStatus &status)
{
    Command c;
    c.name = "IndConfStatusToMC2";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(mask));
    describe(c, status);
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid)
{
    Command c;
    c.name = "CmdStopSendAssistVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(duovideoterid));
    handle(c);
    return 0;
}

int LoopbackFostrel::IndAssistVideoClose(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "IndAssistVideoClose";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::IndSendAssistVideoRelease(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "IndSendAssistVideoRelease";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::ChairEndConf(uint64_t confid, int32_t termid, int32_t value)
{
    Command c;
    c.name = "ChairEndConf";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    handle(c);
    return 0;
}

int LoopbackFostrel::ChangeConfMode(uint64_t confid, int32_t termid, int32_t newconfmode,
                                    int32_t value)
{
    Command c;
    c.name = "ChangeConfMode";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(newconfmode));
    c.ints.push_back(static_cast<int64_t>(value));
    handle(c);
    return 0;
}

int LoopbackFostrel::MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair,
                                    int32_t value)
{
    Command c;
    c.name = "MasterTransfer";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(newchair));
    c.ints.push_back(static_cast<int64_t>(value));
    handle(c);
    return 0;
}

int LoopbackFostrel::LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t value,
                               const std::vector<int32_t> &srcids)
{
    Command c;
    c.name = "LockVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(lockid));
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, srcids);
    handle(c);
    return 0;
}

int LoopbackFostrel::UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t value,
                                 const std::vector<int32_t> &srcids)
{
    Command c;
    c.name = "UnLockVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(unlockid));
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, srcids);
    handle(c);
    return 0;
}

int LoopbackFostrel::MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid)
{
    Command c;
    c.name = "MuteAudio";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(stermid));
    c.ints.push_back(static_cast<int64_t>(sponsorid));
    handle(c);
    return 0;
}

int LoopbackFostrel::UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid,
                                 int32_t sponsorid)
{
    Command c;
    c.name = "UnMuteAudio";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(stermid));
    c.ints.push_back(static_cast<int64_t>(sponsorid));
    handle(c);
    return 0;
}

int LoopbackFostrel::ForceMuteAudio(uint64_t confid, int32_t termid, int32_t sponsortype,
                                    int32_t isforcemute)
{
    Command c;
    c.name = "ForceMuteAudio";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(sponsortype));
    c.ints.push_back(static_cast<int64_t>(isforcemute));
    handle(c);
    return 0;
}

int LoopbackFostrel::ChangeFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo)
{
    Command c;
    c.name = "ChangeFilterNoVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(filternovideo));
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCChangeTranslationPermission(uint64_t confid, int32_t termid,
                                                      int32_t target, int32_t permission)
{
    Command c;
    c.name = "CmdMCChangeTranslationPermission";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(target));
    c.ints.push_back(static_cast<int64_t>(permission));
    handle(c);
    return 0;
}

int LoopbackFostrel::AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                                 const SubtitleRecord &style)
{
    Command c;
    c.name = "AddSubtitle";
    c.confid = confid;
    c.termid = termid;
    c.texts.push_back(msg);
    describe(c, style);
    handle(c);
    return 0;
}

int LoopbackFostrel::StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype)
{
    Command c;
    c.name = "StopSubtitle";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(sponsortype));
    handle(c);
    return 0;
}

int LoopbackFostrel::DisplayTername(uint64_t confid, int32_t termid, const SubtitleRecord &style)
{
    Command c;
    c.name = "DisplayTername";
    c.confid = confid;
    c.termid = termid;
    describe(c, style);
    handle(c);
    return 0;
}

int LoopbackFostrel::HideTername(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "HideTername";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::DelParticipants(uint64_t confid, int32_t termid, int32_t value,
                                     const std::vector<int32_t> &terms, int32_t joincasconf)
{
    Command c;
    c.name = "DelParticipants";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, terms);
    c.ints.push_back(static_cast<int64_t>(joincasconf));
    handle(c);
    return 0;
}

int LoopbackFostrel::StartMeetingRecord(uint64_t confid, int32_t termid, int32_t value,
                                        int32_t mode, int32_t stermid, const MPRecord &mp)
{
    Command c;
    c.name = "StartMeetingRecord";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    c.ints.push_back(static_cast<int64_t>(mode));
    c.ints.push_back(static_cast<int64_t>(stermid));
    describe(c, mp);
    handle(c);
    return 0;
}

int LoopbackFostrel::StopMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                       int32_t stermid, const MPRecord &mp)
{
    Command c;
    c.name = "StopMeetingRecord";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    c.ints.push_back(static_cast<int64_t>(mode));
    c.ints.push_back(static_cast<int64_t>(stermid));
    describe(c, mp);
    handle(c);
    return 0;
}

int LoopbackFostrel::StartMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                      int32_t stermid, const MPRecord &mp,
                                      const LiveSettingRecord &live)
{
    Command c;
    c.name = "StartMeetingLive";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    c.ints.push_back(static_cast<int64_t>(mode));
    c.ints.push_back(static_cast<int64_t>(stermid));
    describe(c, mp);
    describe(c, live);
    handle(c);
    return 0;
}

int LoopbackFostrel::StopMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                                     int32_t stermid, const MPRecord &mp)
{
    Command c;
    c.name = "StopMeetingLive";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    c.ints.push_back(static_cast<int64_t>(mode));
    c.ints.push_back(static_cast<int64_t>(stermid));
    describe(c, mp);
    handle(c);
    return 0;
}

int LoopbackFostrel::ChangeLiveSetting(uint64_t confid, int32_t termid, int32_t value,
                                       const LiveSettingRecord &live)
{
    Command c;
    c.name = "ChangeLiveSetting";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, live);
    handle(c);
    return 0;
}

int LoopbackFostrel::UnMuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                                 const std::vector<int32_t> &srcids)
{
    Command c;
    c.name = "UnMuteVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(target));
    c.ints.push_back(static_cast<int64_t>(sponsor));
    describe(c, srcids);
    handle(c);
    return 0;
}

int LoopbackFostrel::MuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                               const std::vector<int32_t> &srcids)
{
    Command c;
    c.name = "MuteVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(target));
    c.ints.push_back(static_cast<int64_t>(sponsor));
    describe(c, srcids);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndNewVideoSourceJoined(uint64_t confid, int32_t termid,
                                             const std::vector<SourceRecord> &added,
                                             const std::vector<SourceRecord> &all)
{
    Command c;
    c.name = "IndNewVideoSourceJoined";
    c.confid = confid;
    c.termid = termid;
    describe(c, added);
    describe(c, all);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndVideoSourceLeave(uint64_t confid, int32_t termid,
                                         const std::vector<SourceRecord> &removed,
                                         const std::vector<SourceRecord> &all)
{
    Command c;
    c.name = "IndVideoSourceLeave";
    c.confid = confid;
    c.termid = termid;
    describe(c, removed);
    describe(c, all);
    handle(c);
    return 0;
}

int LoopbackFostrel::ChangeVideoSourceName(uint64_t confid, int32_t termid,
                                           const std::vector<SourceRecord> &sources)
{
    Command c;
    c.name = "ChangeVideoSourceName";
    c.confid = confid;
    c.termid = termid;
    describe(c, sources);
    handle(c);
    return 0;
}

int LoopbackFostrel::ChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                               const std::vector<SourceRecord> &sources)
{
    Command c;
    c.name = "ChangeVideoSourcePriority";
    c.confid = confid;
    c.termid = termid;
    describe(c, sources);
    handle(c);
    return 0;
}

int LoopbackFostrel::SelectVideo(uint64_t confid, int32_t termid,
                                 const std::vector<SelectVideoItem> &items)
{
    Command c;
    c.name = "SelectVideo";
    c.confid = confid;
    c.termid = termid;
    describe(c, items);
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t a,
                                              int32_t type, int32_t sharedId, int32_t b)
{
    Command c;
    c.name = "CmdTermSelectAssistVideo";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(a));
    c.ints.push_back(static_cast<int64_t>(type));
    c.ints.push_back(static_cast<int64_t>(sharedId));
    c.ints.push_back(static_cast<int64_t>(b));
    handle(c);
    return 0;
}

int LoopbackFostrel::SelectCASVideo(uint64_t confid, int32_t termid,
                                    const std::vector<MCSelectVideoRecord> &items)
{
    Command c;
    c.name = "SelectCASVideo";
    c.confid = confid;
    c.termid = termid;
    describe(c, items);
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdTerControlTranslationToCAS(uint64_t confid, int32_t termid, int32_t value,
                                                   int32_t enable)
{
    Command c;
    c.name = "CmdTerControlTranslationToCAS";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    c.ints.push_back(static_cast<int64_t>(enable));
    handle(c);
    return 0;
}

int LoopbackFostrel::ChangeTermName(uint64_t confid, int32_t termid, const char *name)
{
    Command c;
    c.name = "ChangeTermName";
    c.confid = confid;
    c.termid = termid;
    c.texts.push_back(name ? name : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                              const RollCallListRecord &list)
{
    Command c;
    c.name = "CmdMCSetConfRollCallList";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(optype));
    describe(c, list);
    handle(c);
    return 0;
}

int LoopbackFostrel::ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "ReqConfRollCallInfoStatus";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                               uint64_t rcid)
{
    Command c;
    c.name = "CmdMCSetConfRollCallState";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(isrollcall));
    c.ints.push_back(static_cast<int64_t>(rcid));
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCRollCallTer(uint64_t confid, int32_t termid,
                                      const RollCallTermRecord &term)
{
    Command c;
    c.name = "CmdMCRollCallTer";
    c.confid = confid;
    c.termid = termid;
    describe(c, term);
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCRollCallTerResult(uint64_t confid, int32_t termid,
                                            const RollCallTermRecord &term, bool ispass)
{
    Command c;
    c.name = "CmdMCRollCallTerResult";
    c.confid = confid;
    c.termid = termid;
    describe(c, term);
    c.ints.push_back(static_cast<int64_t>(ispass));
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast)
{
    Command c;
    c.name = "CmdMCSetRollCallBroadcast";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(isbroadcast));
    handle(c);
    return 0;
}

int LoopbackFostrel::SendConfMessage(uint64_t confid, int32_t termid,
                                     const std::vector<int32_t> &terms, const char *text)
{
    Command c;
    c.name = "SendConfMessage";
    c.confid = confid;
    c.termid = termid;
    describe(c, terms);
    c.texts.push_back(text ? text : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::SendIMMessage(uint64_t confid, int32_t termid,
                                   const std::vector<int32_t> &terms, const char *text)
{
    Command c;
    c.name = "SendIMMessage";
    c.confid = confid;
    c.termid = termid;
    describe(c, terms);
    c.texts.push_back(text ? text : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &label)
{
    Command c;
    c.name = "AddScreenLabel";
    c.confid = confid;
    c.termid = termid;
    describe(c, label);
    handle(c);
    return 0;
}

int LoopbackFostrel::ConfHeartBeat(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "ConfHeartBeat";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::CasHeartBeat(uint64_t confid, int32_t termid)
{
    Command c;
    c.name = "CasHeartBeat";
    c.confid = confid;
    c.termid = termid;
    handle(c);
    return 0;
}

int LoopbackFostrel::RspSendDualVideoProxy(uint64_t confid, int32_t termid, int32_t avterid,
                                           bool isok, const char *text)
{
    Command c;
    c.name = "RspSendDualVideoProxy";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(avterid));
    c.ints.push_back(static_cast<int64_t>(isok));
    c.texts.push_back(text ? text : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute,
                                      int32_t value)
{
    Command c;
    c.name = "MuteAudioAllTerm";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(is_mute));
    c.ints.push_back(static_cast<int64_t>(value));
    handle(c);
    return 0;
}

int LoopbackFostrel::LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t value)
{
    Command c;
    c.name = "LockConf";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(is_lock));
    c.ints.push_back(static_cast<int64_t>(value));
    handle(c);
    return 0;
}

int LoopbackFostrel::RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                                         int32_t status_sub_id, const char *status)
{
    Command c;
    c.name = "RunningStatusNotify";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(status_id));
    c.ints.push_back(static_cast<int64_t>(status_sub_id));
    c.texts.push_back(status ? status : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                                         bool ballallow)
{
    Command c;
    c.name = "SetCallWaitingState";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(biscallwaiting));
    c.ints.push_back(static_cast<int64_t>(ballallow));
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                                const std::vector<GroupRoomMoveRecord> &moves)
{
    Command c;
    c.name = "CmdTerJoinGroupMeetingRoom";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, moves);
    handle(c);
    return 0;
}

int LoopbackFostrel::ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t value,
                                        const std::vector<GroupRoomRecord> &rooms)
{
    Command c;
    c.name = "ReqConfGMRTerLists";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, rooms);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndExitGroupMeetingRoom(uint64_t confid, int32_t value,
                                             const GroupRoomMember &member, const char *reason)
{
    Command c;
    c.name = "IndExitGroupMeetingRoom";
    c.confid = confid;
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, member);
    c.texts.push_back(reason ? reason : "");
    handle(c);
    return 0;
}

int LoopbackFostrel::CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                                 const GroupRoomTermList &room)
{
    Command c;
    c.name = "CtrlTerExitGroupMeetingRoom";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(value));
    describe(c, room);
    handle(c);
    return 0;
}

int LoopbackFostrel::WaitingHeartBeat(uint64_t confid, const CallWaitingTerm &term,
                                      const SelfAddress &self)
{
    Command c;
    c.name = "WaitingHeartBeat";
    c.confid = confid;
    describe(c, term);
    describe(c, self);
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                                   const std::vector<MCTermRecord> &terms)
{
    Command c;
    c.name = "CmdSetCoHosts";
    c.confid = confid;
    c.termid = termid;
    c.ints.push_back(static_cast<int64_t>(opttype));
    describe(c, terms);
    handle(c);
    return 0;
}

int LoopbackFostrel::CmdBytesToOtherTer(uint64_t confid, int32_t termid,
                                        const std::vector<int32_t> &terms,
                                        const ByteMessageRecord &msg)
{
    Command c;
    c.name = "CmdBytesToOtherTer";
    c.confid = confid;
    c.termid = termid;
    describe(c, terms);
    describe(c, msg);
    handle(c);
    return 0;
}

int LoopbackFostrel::IndMCBytesToTers(uint64_t confid, int32_t termid,
                                      const std::vector<int32_t> &terms,
                                      const ByteMessageRecord &msg)
{
    Command c;
    c.name = "IndMCBytesToTers";
    c.confid = confid;
    c.termid = termid;
    describe(c, terms);
    describe(c, msg);
    handle(c);
    return 0;
}
} // namespace IFOSTREL
