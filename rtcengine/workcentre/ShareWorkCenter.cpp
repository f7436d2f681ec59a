/*
 * Runs the centre of a conference client: it owns the media engine, the call-server event object,
 * the terminal tables and the job queue, and ties them to the application's callbacks. Requests
 * check their input and state, copy what they need into a job and post it; the worker thread calls
 * Iterate, which waits for the wake event and runs queued jobs. Media callbacks and application
 * calls arrive on other threads, so shared data is reached through locks, atomics or published
 * copies, while the plain fields of the terminal records belong to the worker. Initialize has to
 * succeed before jobs are accepted, and Release closes the queue again. Heartbeats, quality
 * reports and reconnect attempts depend on the engine status and on the clocks, which can be
 * replaced.
 */
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include "rtcengine/workcentre/DevicePlugSeams.h"

#include "rtcengine/devices/video/ZQVideoCustomDeviceMgrImp.h"

#include "platform/callserver/client/IFostrel.h"
#include "platform/webrtckit/EventWrapper.h"
#include "platform/webrtckit/TickTime.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/jobs/ZQJobUserEnableReqConfTermList.h"
#include "rtcengine/jobs/ZQJobUserExitCAS.h"
#include "rtcengine/jobs/ZQJobUserExitConf.h"
#include "rtcengine/jobs/ZQJobUserInitCasMC.h"
#include "rtcengine/jobs/ZQJobUserReqJoinCAS.h"
#include "rtcengine/jobs/ZQJobUserReqJoinConf.h"
#include "rtcengine/jobs/ZQJobUserReqZQConfStatus.h"
#include "rtcengine/jobs/ZQJobUserSelectCASVideo.h"
#include "rtcengine/jobs/ZQJobUserSelectVideo.h"
#include "rtcengine/jobs/ZQJobUserToAppCallback.h"
#include "rtcengine/jobs/ZQJobUserToReconnect.h"
#include "rtcengine/jobs/ZQJobUserToRetryJoin.h"
#include "rtcengine/jobs/ZQJobUserToTimeSleep.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQRenderSink.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/FakeMediaEngine.h"
#include "rtcengine/workcentre/MediaEngine.h"
#include "rtcengine/workcentre/ProcessesTimer.h"
#include "rtcengine/workcentre/SecretMask.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace VimoroRtc {

namespace {

// Maps a network status of the media engine to the level onNetworkQuality takes; OnTimer converts
// both of its values here. The scale has a gap: status 1 gives 1, but status 2 gives 3 and status
// 3 gives 4.
int qualityLevel(int status)
{
    switch (status) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 0; // 0 and anything unknown; level 2 is never produced
    }
}

} // namespace

ShareWorkCenter::ShareWorkCenter(RudvaneCallback *callback, ZQEngineContext *config)
    : ShareWorkCenter(callback, config, webrtc::EventWrapper::Create())
{}

// A null wakeEvent is replaced by a real one, so wakeEvent_ is set from here on and Wake, Iterate
// and Release can use it without a test.
ShareWorkCenter::ShareWorkCenter(RudvaneCallback *callback, ZQEngineContext *config,
                                 std::unique_ptr<webrtc::EventWrapper> wakeEvent)
    : event_conference_callback(callback)
    , config_(config)
    , jobq_(new ZQJobQueue())
    , wakeEvent_(wakeEvent ? std::move(wakeEvent) : webrtc::EventWrapper::Create())
    , ConferenceTerms(new TermInfo[kMaxTerms])
{
    // -1 marks a free slot in both tables. Zero would not do for termIdList, where terminal 0 with
    // source 0 has the key 0.
    for (int i = 0; i < kMaxTerms; ++i) {
        termIdList[i] = -1;
        audioRecvChannelOpend[i] = -1;
    }
    jobq_->SetOpen(false); // until Initialize
}

ShareWorkCenter::~ShareWorkCenter()
{
    // Release can run more than once: a failed Initialize has called it already, and by then the
    // engine pointer is null and its branch is skipped.
    Release();
}

int ShareWorkCenter::GetAudioSampleRate() const
{
    // 48000 is the answer without a configuration, which is also the state after Release.
    return config_ ? config_->audioSampleRate : 48000;
}

// Builds the parts in the order they depend on each other and returns 0, or -1 on failure. Each
// failure path goes through Release, so nothing half built stays behind; Release also clears
// config_, so functions that test it then refuse or fall back.
int ShareWorkCenter::Initialize(const ZentrolConfig *config, const ZentrolInitOptions *options)
{
    ZQ_INFO("VimoroRtc::ShareWorkCenter::Initialize Start");
    try {
        if (config_ && config_->fake_engine)
            media_.reset(new FakeMediaEngine());
        else
            media_.reset(new MediaEngine());

        // Missing options and an option value of 0 both end as platform type 1.
        platform_type = options && options->platform_type != 0 ? options->platform_type : 1;
        ZQ_INFO("re platform_type :%d.", platform_type);

        MediaSetup setup;
        setup.log = config_ && config_->en_log == 1 ? 1 : 0;
        const int codec = config ? config->hardwareCodec : 0;
        // The codec number acts as two bits, 1 for encoding and 2 for decoding. So 3 switches both
        // on, 2 gives useHardEncode 0 and useHardDecode 1, and a missing config gives 0 for both.
        setup.useHardEncode = (codec == 1 || codec == 3) ? 1 : 0;
        setup.useHardDecode = (codec == 2 || codec == 3) ? 1 : 0;
        ZQ_INFO("Config useHardEncode:%d,useHardDecode:%d.", setup.useHardEncode,
                setup.useHardDecode);
        // Without options the two settings fall to opposite defaults: the inside capturer is off,
        // the inside source id creation is on.
        setup.bUseInsideCaputer = options && options->bUseInsideCaputer ? 1 : 0;
        setup.bUseInsideCreateSrcid = options ? (options->bUseInsideCreateSrcid ? 1 : 0) : 1;
        setup.platform_type = platform_type;
        ZQ_INFO("Config bUseInsideCaputer:%d,bUseInsideCreateSrcid:%d.", setup.bUseInsideCaputer,
                setup.bUseInsideCreateSrcid);

        ZQ_INFO("MediaInit start..");
        if (media_->MediaInit(this, setup, config_) != 0) {
            ZQ_ERROR("%s %d Media already init !.", "VimoroRtc::ShareWorkCenter::Initialize",
                     __LINE__);
            // Dropped before Release is called, because Release would otherwise run MediaUninit
            // and ClearFrameTarget for an engine whose MediaInit did not succeed.
            media_.reset();
            Release();
            return -1;
        }
        ZQ_INFO("MediaInit End..");
        // Frames of the real engine reach OnRenderFrame through this static target, so it is set
        // once MediaInit has succeeded. The fake engine does not register it.
        if (!(config_ && config_->fake_engine))
            MediaEngine::SetFrameTarget(this);

        fostrelEvent_.reset(new ZQFostrelEvent(this));
        if (!fostrelEvent_->GetClient()) {
            ZQ_ERROR("Call %s  error .", "IFOSTREL::CreateIFostrel");
            Release();
            return -1;
        }
        termCache_.reset(new TermCache());
        audioChannelCache_.reset(new TermCache());
        // Opened after the media engine, the client and both caches exist, so a job that is
        // accepted finds them in place. Until this line a posted job is refused and deleted by the
        // post function.
        jobq_->SetOpen(true);
        cameraManager_.reset(new InnerCameraManager(this));
    } catch (...) {
        // Whatever a constructor or an init step throws ends here, so the caller sees -1 and no
        // exception.
        ZQ_ERROR("Unknown exception");
        Release();
        return -1;
    }
    ZQ_INFO("VimoroRtc::ShareWorkCenter::Initialize End");
    return 0;
}

int ShareWorkCenter::Release()
{
    // The engine stops the worker before it calls this, so no job is inside
    // the media engine, the sink or the queue while they go away.
    wakeEvent_->Set();
    wakePending_ = false;
    // The timer goes while media_ is still there, since its thread may be in the middle of a
    // report through this object.
    DeleteMediaStatsTimer();
    if (media_) {
        media_->MediaUninit(); // no frame arrives after it returns
        MediaEngine::ClearFrameTarget(this);
        media_.reset();
    }
    fostrelEvent_.reset();
    // Closed first: a post that raced a destroy on the worker either queued
    // its job before, and the job is deleted here, or deletes it itself.
    jobq_->SetOpen(false);
    jobq_->ClearAll();
    termCache_.reset();
    audioChannelCache_.reset();
    cameraManager_.reset();
    // After this SetRoomPreInfo answers -11, the join requests answer -1 and GetAudioSampleRate
    // answers its default.
    config_ = nullptr;
    return 0;
}

// wakePending_ stands from the post that sets the event until Iterate takes it back. Ten posts in
// a row before that therefore set the event once.
void ShareWorkCenter::Wake()
{
    // One outstanding set is enough: the event keeps it until the next wait.
    // Read first, so that the posts of a burst, which find it set, make no
    // locked exchange each (a post that reads it set before the worker takes
    // it back has its job seen by the worker's settled count after that).
    if (!wakePending_.load() && !wakePending_.exchange(true))
        wakeEvent_->Set();
}

// Takes over the job in every case: it is queued, or deleted here when the queue refuses it. The
// caller must not touch the pointer after the call, so all fields have to be filled before it, and
// a refusal is not reported back.
void ShareWorkCenter::PostUserJob(ZQJobBase *job, bool wake)
{
    if (!jobq_->PushUserJob(job)) {
        delete job;
        return;
    }
    if (wake)
        Wake();
}

// The same ownership rule as PostUserJob, but for the session queue. OnMediaStreamTimeOut uses it
// to hand a time-out from the media side to the worker.
void ShareWorkCenter::PostSessionJob(ZQJobBase *job, bool wake)
{
    if (!jobq_->PushSessionJob(job)) {
        delete job;
        return;
    }
    if (wake)
        Wake();
}

// One round of the worker loop. Take jobs A and B posted while it was busy: the count is 2, so it
// runs A without waiting; in the next round the count is 1, the wait returns at once because the
// event is still set, the flag is taken back and B runs. The settled count is then 0 and no
// further wake is needed.
bool ShareWorkCenter::Iterate()
{
    bool woken = false;
    if (jobq_->Count() < 2) {
        woken = wakeEvent_->Wait(kWorkerWaitMs) == webrtc::kEventSignaled;
        // Taken back before the count below, which sees the jobs of every
        // post that skipped its set.
        if (woken)
            wakePending_.exchange(false);
    }
    // Called after a timed-out wait too. That is how a job posted with wake false gets its turn,
    // at the latest when a wait of kWorkerWaitMs ends.
    jobq_->RunOne();
    // One set releases one wait, and the wait may have taken the set of a job
    // that is still queued while it ran an older one: pass the wake on, so a
    // posted job never sits out the whole wait. The count is taken under the
    // queues' posting locks, after the take-back above: a post that pushed
    // before is counted; one that pushes after finds the take-back through
    // the lock and sets the event itself. (Its own atomics alone would not
    // order a post's push, a release store, before its read of the flag.)
    if (woken && jobq_->SettledCount() > 0)
        Wake();
    return true;
}

void ShareWorkCenter::SetSecondsClock(std::function<uint32_t()> clock)
{
    Zq::RMutexLocker guard(clockLock_);
    clock_ = std::move(clock);
}

// The clock function runs with clockLock_ held, so it should be short: a thread that replaces a
// clock or reads the other one waits for it. An empty function falls back to the system tick.
uint32_t ShareWorkCenter::NowSeconds() const
{
    Zq::RMutexLocker guard(clockLock_);
    return clock_ ? clock_() : GetTickSeconds();
}

// An interval below 1 becomes 3 seconds, because HeartBeat compares the elapsed time with it and
// an interval of 0 would let a heartbeat go out on each timer tick. Starting lastHeartbeat_ at now
// puts the first heartbeat one full interval after the join.
void ShareWorkCenter::ResetHeartbeatForJoin()
{
    if (heartbeatInterval_.load() < 1)
        heartbeatInterval_ = 3;
    lastHeartbeat_ = NowSeconds();
}

// HeartBeat comes first because the early return below belongs to the quality report alone;
// heartbeats are also due in states other than INCONF.
int ShareWorkCenter::OnTimer()
{
    HeartBeat();
    const uint32_t now = NowSeconds();
    // At most one quality report per second, and just in a conference. Outside it
    // lastQualityReport_ is not moved, so the first tick after a quiet second in the conference
    // can report at once.
    if (now - lastQualityReport_ < 1 || GetEngStatus() != GSTATUS_INCONF)
        return 0;
    // Both values stay 0 without a media engine, and qualityLevel turns 0 into level 0, so the
    // application still gets its report.
    int a = 0, b = 0;
    if (media_)
        media_->MediaGetNetworkStatus(&a, &b);
    if (event_conference_callback)
        event_conference_callback->onNetworkQuality(0, qualityLevel(a), qualityLevel(b));
    lastQualityReport_ = now;
    return 0;
}

// Sends the heartbeat that fits the current state: conference, waiting room or cascade. Other
// states send nothing. The time is marked just before the send, after the client is known to
// exist, so a missing client leaves the heartbeat due at the next tick.
int ShareWorkCenter::HeartBeat()
{
    const int state = GetEngStatus();
    if (state != GSTATUS_INCONF && state != GSTATUS_CALLWAITING && state != GSTATUS_INCAS)
        return 0;
    const uint32_t now = NowSeconds();
    // Unsigned subtraction survives a wrap of the seconds counter: a last heartbeat at 4294967295
    // and a now of 2 give 3, not a huge or negative number.
    const uint32_t since = now - lastHeartbeat_.load();
    if (since < heartbeatInterval_.load() || !fostrelEvent_)
        return 0;
    IFOSTREL::IFostrel *client = fostrelEvent_->GetClient();
    if (!client)
        return 0;
    if (state == GSTATUS_INCONF) {
        ZQ_INFO("send conference heartbeat.. %lu", static_cast<unsigned long>(since));
        lastHeartbeat_ = now;
        client->ConfHeartBeat(GetConfId(), GetOwnTermId());
    } else if (state == GSTATUS_CALLWAITING) {
        ZQ_INFO("send callwaiting heartbeat.. %lu", static_cast<unsigned long>(since));
        lastHeartbeat_ = now;
        IFOSTREL::CallWaitingTerm term;
        term.uid = GetOwnUserId();
        term.a = callWaitingA_;
        term.b = callWaitingB_;
        IFOSTREL::SelfAddress self;
        // The terminal's own mapped address is added just when STUN servers are configured, no
        // public relay address is given and the media engine exists. In the other cases the
        // heartbeat goes out with self as constructed.
        if (config_ && !config_->stun_server_addrs.empty() &&
            config_->relayserveraddrs_with_public_addr.empty() && media_) {
            media_->MediaGetP2pAddress();
            // Only the first entry is looked at, and an ip of 0 means that no mapped address is
            // known yet. The waiting heartbeat is sent either way.
            const EmvP2pEntry &e = media_->GetMediaState()->p2pAddress.entries[0];
            if (e.ip != 0) {
                self.valid = 1;
                self.type = 0;
                self.addr = IpIntToString(e.ip);
                self.port = e.port;
                ZQ_INFO("callwaiting Need Get Self Mapped Addr..ip:%s port:%d", self.addr.c_str(),
                        self.port);
            }
        }
        client->WaitingHeartBeat(GetConfId(), term, self);
    } else {
        ZQ_INFO("cas send conference heartbeat.. %lu", static_cast<unsigned long>(since));
        lastHeartbeat_ = now;
        client->CasHeartBeat(GetConfId(), GetOwnTermId());
    }
    return 0;
}

// The exchange makes the step from false to true happen once: a second call with true finds the
// flag set and does not leave the channel again. Clearing the flag ends the reconnect series, and
// the mark of a new admission goes with it.
void ShareWorkCenter::SetDisconnectLeave(bool leave)
{
    if (!leave)
        rejoinAdmitted_ = false;
    const bool was = disconnectLeave.exchange(leave);
    if (leave && !was && engine_)
        engine_->disConnectLeaveChannel();
}

void ShareWorkCenter::SetMillisecondClock(std::function<int64_t()> clock)
{
    Zq::RMutexLocker guard(clockLock_);
    msClock_ = std::move(clock);
}

int64_t ShareWorkCenter::NowMilliseconds() const
{
    Zq::RMutexLocker guard(clockLock_);
    return msClock_ ? msClock_() : webrtc::TickTime::MillisecondTimestamp();
}

void ShareWorkCenter::SetSleeper(std::function<void(int)> sleeper)
{
    Zq::RMutexLocker guard(clockLock_);
    sleeper_ = std::move(sleeper);
}

// The function is copied out and called without the lock. A sleep with clockLock_ held would block
// NowSeconds and NowMilliseconds, and with them the heartbeat, for its whole length.
void ShareWorkCenter::SleepMilliseconds(int milliseconds) const
{
    std::function<void(int)> sleeper;
    {
        Zq::RMutexLocker guard(clockLock_);
        sleeper = sleeper_;
    }
    if (sleeper)
        sleeper(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void ShareWorkCenter::ReConnectProcessCallBack(int kind)
{
    static const char *const names[] = {"GTIMEOUT_CAS_SESSION", "GTIMEOUT_CAS_STREAM",
                                        "GTIMEOUT_CONFERENCE_STREAM", "GTIMEOUT_CONFERENCE_SESSION",
                                        "GTIMEOUT_MCSEND_SESSION"};
    // The name serves the log line alone; a kind outside 0 to 4 is treated like the others and
    // logged as unknown.
    const char *name = kind >= 0 && kind <= 4 ? names[kind] : "GTIMEOUT_UNKNOWN";
    // One notice and one leave a loss: the time-outs of one loss come one
    // after another, and within a series only a conference admitted again
    // (its terminal list, which ends the series, still to come) can be lost
    // anew. Such a loss is left as the first one was, and that leave makes
    // the series' next attempt; unheard, the series stopped where it stood
    // and the meeting stayed without its call server for good. The mark is
    // taken at every loss, also the one that starts a series: a mark from
    // before it (an admission that came just after the user's leave, on the
    // application's thread, had ended the last series) would make the next
    // time-out of this very loss a second loss, told and left twice.
    const bool inSeries = IsDisconnectLeave();
    const bool admittedAgain = rejoinAdmitted_.exchange(false);
    const bool newLoss = !inSeries || admittedAgain;
    if (event_conference_callback && newLoss) {
        ZQ_INFO("%s: call event_conference_callback->onChannelFailover %s Reconnecting.",
                "VimoroRtc::ShareWorkCenter::ReConnectProcessCallBack", name);
        event_conference_callback->onChannelFailover(ZQFailoverReconnecting);
    }
    // Three cases in turn. The first time-out starts the series, and SetDisconnectLeave leaves the
    // channel. The next time-out of the same loss has inSeries true and no new admission, so
    // nothing happens. A loss after a new admission has to call the leave directly, because
    // SetDisconnectLeave(true) would find the flag already set and do nothing.
    if (!inSeries)
        SetDisconnectLeave(true);
    else if (newLoss && engine_)
        engine_->disConnectLeaveChannel();
}

// Makes the next attempt of a reconnect series, or reports failure when the attempts are used up.
// With countNum 3 and the counter at 0, three calls post a retry and report 1, 2 and 3, and the
// fourth call reports Failed. Outside a series it does nothing.
bool ShareWorkCenter::ReAutoConnectToWork()
{
    if (!IsDisconnectLeave())
        return true;
    RudvaneCallback *cb = event_conference_callback;
    if (m_iCurrentConnectNum < countNum) {
        if (m_iCurrentConnectNum == 0) {
            // The first attempt goes out without a pause. The tick is set anew by
            // ReTryJoinConfence when the attempt really starts.
            lastRetryTick = 0;
            PostUserJob(new ZQJobUserToRetryJoin(this), true);
        } else {
            // The pause is measured from the start of the last attempt, so a slow attempt uses up
            // its own waiting time. With an interval of 5 seconds and 1800 ms gone, wait is 3200.
            const int64_t elapsed = NowMilliseconds() - lastRetryTick;
            const int64_t interval = static_cast<int64_t>(reconnectInterval) * 1000;
            const int64_t wait = elapsed > interval ? 0 : interval - elapsed;
            if (wait != 0) {
                auto *sleep = new ZQJobUserToTimeSleep(this);
                // The count is in steps of 100 ms, so a wait of 3200 becomes 32. The division
                // rounds down, and a rest below 100 ms gives 0 steps.
                sleep->count = static_cast<int>(wait / 100);
                PostUserJob(sleep, true);
            }
            // Posted after the sleep job on the same queue, so the pause passes before the join is
            // tried.
            PostUserJob(new ZQJobUserToRetryJoin(this), true);
        }
        ++m_iCurrentConnectNum;
        if (cb) {
            ZQ_INFO("%s: call event_conference_callback->onChannelReConnectNum "
                    "m_iCurrentConnectNum=%d,countNum=%d.",
                    "VimoroRtc::ShareWorkCenter::ReAutoConnectToWork", m_iCurrentConnectNum.load(),
                    countNum.load());
            cb->onChannelReConnectNum(m_iCurrentConnectNum, countNum);
        }
    } else if (cb) {
        ZQ_INFO("VimoroRtc::ShareWorkCenter::ReAutoConnectToWork: call "
                "event_conference_callback->onChannelFailover Failed.");
        cb->onChannelFailover(ZQFailoverFailed);
    }
    return true;
}

void ShareWorkCenter::KeepJoinParameters(const JoinParameters &parameters)
{
    Zq::RMutexLocker guard(joinLock_);
    joinParameters_ = parameters;
}

ShareWorkCenter::JoinParameters ShareWorkCenter::KeptJoinParameters() const
{
    Zq::RMutexLocker guard(joinLock_);
    return joinParameters_;
}

// Moves the device list into the kept join parameters, from where ReTryJoinConfence passes it to
// joinChannel. After the call m_devinfos is empty. The two locks are taken one after the other and
// never together, so no lock order has to be kept here.
void ShareWorkCenter::KeepDevicesForRejoin()
{
    std::list<TermDeviceInfo> devices;
    {
        Zq::RMutexLocker guard(devLock_);
        devices.swap(m_devinfos);
    }
    Zq::RMutexLocker guard(joinLock_);
    joinParameters_.preInfo.devinfos = std::move(devices);
}

// Marks the sources of kind 1 devices as not live. Devices of other kinds keep their state, and
// the entries themselves stay in the list.
void ShareWorkCenter::ClearLiveSources()
{
    Zq::RMutexLocker guard(devLock_);
    for (TermDeviceInfo &d : m_devinfos)
        if (d.kind == 1)
            for (ZQSourceInfo &s : d.sources)
                s.isOnLive = false;
}

// Accepts the room data once per stay: preInfoSet blocks a second call until ExitConf or ExitCAS
// clears it. Returns -11 without a configuration, -3 for a negative source id, -4 when already set
// and 0 on success. The checks come before the first write.
int ShareWorkCenter::SetRoomPreInfo(const ZQRoomPreInfo &info)
{
    if (!config_)
        return -11;
    if (info.devinfos.empty()) {
        ZQ_WARN("set devinfos is empty...");
    } else {
        for (const TermDeviceInfo &dev : info.devinfos) {
            if (dev.sources.empty())
                ZQ_WARN("set devinfos in srcinfos is empty...");
            for (const ZQSourceInfo &src : dev.sources) {
                ZQ_INFO(
                    "joinconf_context.devinfos Device srcid:%d, name:%s,priority:%d,isOnLive:%s",
                    src.srcid, src.name.c_str(), src.priority, src.isOnLive ? "true" : "false");
                if (src.srcid < 0) {
                    ZQ_ERROR("Device srcid < 0");
                    return -3;
                }
            }
        }
    }
    // A refusal leaves every list and value as it was.
    if (preInfoSet) {
        ZQ_ERROR("have set room preinfo!");
        return -4;
    }
    // An empty list is accepted with a warning and leaves the current device list as it is, so it
    // cannot be used to remove devices.
    if (!info.devinfos.empty()) {
        std::list<TermDeviceInfo> devices = info.devinfos;
        for (TermDeviceInfo &dev : devices) {
            // Kinds 40, 41, 42 and 44 are stored as 1, since ClearLiveSources and setDevName
            // recognise a camera by kind 1. OnMediaCameraPlug reports cameras as 40 or 42, so an
            // application that hands such a kind back still gets a usable entry.
            if (dev.kind == 40 || dev.kind == 41 || dev.kind == 42 || dev.kind == 44) {
                ZQ_WARN("devinfo type set error org(%d) to should set (%d)", dev.kind, 1);
                dev.kind = 1;
            }
        }
        SetDevInfos(devices);
    }
    if (info.user_version.empty())
        ZQ_INFO("userinfo parameters user_version  is null");
    else
        ZQ_INFO("userinfo parameters user_version  is %s", info.user_version.c_str());
    if (info.user_appendinfo.empty())
        ZQ_INFO("userinfo parameters user_appendinfo  is null");
    else
        ZQ_INFO("userinfo parameters user_appendinfo  is %s", info.user_appendinfo.c_str());
    ZQ_INFO("userinfo parameters producttype=0x%04x", static_cast<unsigned>(info.producttype));
    ZQ_INFO("userinfo parameters specialtype=%d", info.specialtype);
    ZQ_INFO("userinfo parameters bEnableCross=%d", info.bEnableCross ? 1 : 0);
    ZQEngineContext &c = *config_;
    // A product type of 0 means not given and keeps the configured one. The fields after it are
    // overwritten even with empty or zero values.
    if (info.producttype != 0)
        c.producttype = info.producttype;
    c.specialtype = info.specialtype;
    c.userText = info.userText;
    c.user_version = info.user_version;
    c.user_appendinfo = info.user_appendinfo;
    c.languageEnglish = info.languageEnglish;
    bEnableCross = info.bEnableCross;
    ZQ_INFO("userinfo parameters user_version111  is %s", c.user_version.c_str());
    ZQ_INFO("userinfo parameters user_appendinfo11 is %s", c.user_appendinfo.c_str());
    {
        Zq::RMutexLocker guard(joinLock_);
        // Keeps the data as the caller passed it, so the device kinds in this copy are not
        // converted as those in m_devinfos are.
        roomPreInfo_ = info;
    }
    preInfoSet = true;
    return 0;
}

ZQRoomPreInfo ShareWorkCenter::RoomPreInfoCopy() const
{
    Zq::RMutexLocker guard(joinLock_);
    return roomPreInfo_;
}

// Repeats the join with the kept parameters. Result 0 ends the attempt, -13 gives up and reports
// Failed, and other results post a reconnect job for another try. The return value is true in all
// of these cases, so it says nothing about the outcome.
bool ShareWorkCenter::ReTryJoinConfence()
{
    // The kept options point at copies that live for the call.
    const JoinParameters kept = KeptJoinParameters();
    const std::string server = config_ ? config_->rtcServer : std::string();
    ZQ_INFO("%s channelPwd=%s,rtcServer=%s,userName=%s,companyid=%s",
            "VimoroRtc::ShareWorkCenter::ReTryJoinConfence", "***", server.c_str(),
            kept.userName.c_str(), kept.companyid.c_str());
    // Taken before the join starts; ReAutoConnectToWork measures the pause to the next attempt
    // from this moment.
    lastRetryTick = NowMilliseconds();
    if (!engine_)
        return true;
    ZentrolJoinOptions options = kept.options;
    // Empty texts become null pointers, except the user name, which is passed as an empty string.
    // The pointers refer to kept and server, so these must outlive the joinChannel call.
    options.channelPwd = kept.channelPwd.empty() ? nullptr : kept.channelPwd.c_str();
    options.rtcServer = server.empty() ? nullptr : server.c_str();
    options.userName = kept.userName.c_str();
    options.companyid = kept.companyid.empty() ? nullptr : kept.companyid.c_str();
    ZQRoomPreInfo pre = kept.preInfo;
    const int result = engine_->joinChannel(kept.token.c_str(), kept.channelId.c_str(), kept.userId,
                                            &options, &pre);
    if (result == 0)
        return true;
    if (result == -13) {
        if (event_conference_callback) {
            ZQ_INFO("VimoroRtc::ShareWorkCenter::ReTryJoinConfence: call "
                    "event_conference_callback->onChannelFailover Failed.");
            event_conference_callback->onChannelFailover(ZQFailoverFailed);
        }
        return true;
    }
    PostUserJob(new ZQJobUserToReconnect(this), true);
    return true;
}

// Searches the plain fields of the records, so it belongs on the worker; other threads use
// TermIdOfUserOffWorker. An entry counts as in use when its termid is above 0.
TermInfo *ShareWorkCenter::FindTermByUserId(uint64_t userId)
{
    // Records hold 32-bit ids. Without this test the id 4294967301 would be cut down to 5 and find
    // user 5.
    if ((userId >> 32) != 0)
        return nullptr;
    const uint32_t suid = static_cast<uint32_t>(userId);
    for (int i = 0; i < kMaxTerms; ++i) {
        TermInfo &t = ConferenceTerms[i];
        if (t.termid > 0 && t.suid == suid)
            return &t;
    }
    return nullptr;
}

int ShareWorkCenter::TermIdOfUser(uint64_t userId)
{
    TermInfo *t = FindTermByUserId(userId);
    return t ? t->termid : -1;
}

uint32_t ShareWorkCenter::UserIdOfTerm(int termId)
{
    TermInfo *t = TermAt(termId);
    return t ? t->suid : 0;
}

// Reads the atomic frameSuid instead of suid, so it can be called while the worker rewrites the
// entry. 0 means that no user is known for the terminal.
uint32_t ShareWorkCenter::UserIdOfTermOffWorker(int termId)
{
    TermInfo *t = TermAt(termId);
    return t ? t->frameSuid.load() : 0;
}

int ShareWorkCenter::TermIdOfUserOffWorker(uint64_t userId)
{
    // Off the worker the entries' plain fields are the worker's: an entry is
    // in use while the locked cache holds its id.
    TermCache *cache = termCache_.get();
    // 0 is refused because frameSuid 0 stands for no user; it must not match an empty entry.
    if (!cache || userId == 0 || (userId >> 32) != 0)
        return -1;
    const uint32_t suid = static_cast<uint32_t>(userId);
    // The id must match and the cache must still hold the terminal. Slot 0 is left out, as valid
    // terminal ids start at 1. Returns -1 when nobody matches.
    for (int i = 1; i < kMaxTerms; ++i)
        if (ConferenceTerms[i].frameSuid.load() == suid && cache->TermCacheIsExsitHander(i) > 0)
            return i;
    return -1;
}

bool ShareWorkCenter::IsOwnUser(uint64_t userId)
{
    TermInfo *t = FindTermByUserId(userId);
    return t && t->termid == GetOwnTermId();
}

// With mapping off the application already works with terminal ids and gets its number back
// unchanged. With mapping on, the cast to uint32_t matters: user 3000000000 travels in an int as
// -1294967296, and the cast restores it. Widened straight to 64 bits it would have its upper half
// set and be refused.
int ShareWorkCenter::ApiIdToTermId(int id)
{
    if (!idMappingEnabled)
        return id;
    // Called from the API threads: the worker's plain fields are not read.
    return TermIdOfUserOffWorker(static_cast<uint32_t>(id));
}

// The reverse of ApiIdToTermId. An unknown terminal gives 0 when mapping is on.
int ShareWorkCenter::TermIdToApiId(int termId)
{
    if (!idMappingEnabled)
        return termId;
    return static_cast<int>(UserIdOfTermOffWorker(termId));
}

void ShareWorkCenter::SetStreamSubscription(int termId, int streamIndex, bool subscribed,
                                            ZQRenderSink *sink)
{
    TermInfo *t = TermAt(termId);
    if (!t)
        return;
    // A single stream is either bound to its sink or cleared as a whole. The -1 form below lowers
    // just the flags and leaves the sinks in their slots; OnRenderFrame tests the flag before it
    // uses a sink.
    if (streamIndex >= 0 && streamIndex < TermInfo::kSourceSlots) {
        TermSourceSlot &slot = t->sources[streamIndex];
        if (subscribed) {
            slot.subscribed = true;
            slot.sink = sink;
        } else {
            slot.clear();
        }
    } else if (streamIndex == -1 && !subscribed) {
        // -1 means every stream of the terminal, for an unsubscribe only: a
        // subscription always names its one stream.
        for (auto &slot : t->sources)
            slot.subscribed = false;
    }
}

void ShareWorkCenter::ClearScreenSubscription(uint64_t userId)
{
    if (TermInfo *t = FindTermByUserId(userId))
        t->screen.subscribed = false;
}

// Meant for threads other than the worker, so it compares the atomic frameSuid and leaves termid
// and suid alone. It does not ask the terminal cache, and it returns whether an entry of that user
// was found.
bool ShareWorkCenter::ClearScreenSubscriptionOffWorker(uint64_t userId)
{
    if (userId == 0 || (userId >> 32) != 0)
        return false;
    const uint32_t suid = static_cast<uint32_t>(userId);
    for (int i = 1; i < kMaxTerms; ++i) {
        TermInfo &t = ConferenceTerms[i];
        if (t.frameSuid.load() == suid) {
            t.screen.subscribed = false;
            return true;
        }
    }
    return false;
}

// Lowers the flags of the user's camera streams and leaves the sinks in place; the screen share
// has its own function. The lookup is the one that may be used off the worker.
void ShareWorkCenter::ClearStreamSubscriptions(uint64_t userId)
{
    if (TermInfo *t = TermAt(TermIdOfUserOffWorker(userId)))
        for (auto &slot : t->sources)
            slot.subscribed = false;
}

// mpInfoList is the working list and mpInfoPublished_ the copy that MpInfoListCopy returns under
// the same lock. A change to the working list becomes visible to readers with the next call of
// this function.
void ShareWorkCenter::PublishMpInfoList()
{
    Zq::RMutexLocker guard(publicLock_);
    mpInfoPublished_ = mpInfoList;
}

std::list<ZQMediaPInfo> ShareWorkCenter::MpInfoListCopy() const
{
    Zq::RMutexLocker guard(publicLock_);
    return mpInfoPublished_;
}

void ShareWorkCenter::SetLivePlayUrl(const std::string &url)
{
    liveplayurl = url;
    Zq::RMutexLocker guard(publicLock_);
    confStrings_[3] = url;
}

// Copies four texts under one lock: 0 is the third-party conference id, 1 the play address prefix,
// 2 the pull address prefix and 3 the live play URL. The first three come from SetJoinMeetingInfo
// together, so a reader does not see them half replaced.
void ShareWorkCenter::ConferenceStrings(std::string out[4]) const
{
    Zq::RMutexLocker guard(publicLock_);
    for (int i = 0; i < 4; ++i)
        out[i] = confStrings_[i];
}

void ShareWorkCenter::SetJoinMeetingInfo(const ConfereceRestfulTool::JoinMeetingInfo &info,
                                         const std::string &rawReply)
{
    // The reply carries its switches as text; a leading number other than 0 counts as on.
    auto flag = [](const std::string &t) { return LeadingInt(t) != 0; };
    GroupMeetingRoomInfo &j = joinMeetingInfo;
    j.audioEnable = flag(info.audioEnable);
    j.videoEnable = flag(info.videoEnable);
    j.micAutoEnable = flag(info.micAutoEnable);
    j.camaraAutoEnable = flag(info.camaraAutoEnable);
    j.encrypted = flag(info.encryptAlg);
    j.confCategory = flag(info.confCategory);
    j.userId = static_cast<int32_t>(LeadingInt(info.userId));
    j.ownUserId = config_ ? config_->termUId : 0;
    j.thirdConfId = info.thirdConfId;
    j.confIdText = info.confId;
    // The number as well: the room record reports it as the conference id.
    j.confId = static_cast<uint64_t>(std::strtoull(info.confId.c_str(), nullptr, 10));
    j.confName = info.confName;
    j.startTime = info.startTime;
    j.endTime = info.endTime;
    // Just the exact text 5 gives kind 1; other types, and an empty one, give 0.
    j.confKind = info.confType == "5" ? 1 : 0;
    j.isAudient = info.isAudient == 1;
    ZQ_INFO("joinMeetingInfo.isAudient %d.", j.isAudient ? 1 : 0);
    j.askForPresidium = info.askForPresidium;
    j.playAddrPrefix = info.playAddrPrefix;
    j.pullAddrPrefix = info.pullAddrPrefix;
    {
        Zq::RMutexLocker guard(publicLock_);
        confStrings_[0] = info.thirdConfId;
        confStrings_[1] = info.playAddrPrefix;
        confStrings_[2] = info.pullAddrPrefix;
    }
    // The reply travels up to the application: its credentials stay here.
    j.rawReply = MaskJsonSecrets(rawReply);
    // Published after the last field is filled, so GetRoomInfo returns either the old record or
    // the complete new one.
    publishRoomInfo();
}

void ShareWorkCenter::SetRoomGroup(int32_t groupId, int32_t groupType)
{
    joinMeetingInfo.groupId = groupId;
    joinMeetingInfo.groupType = groupType;
    publishRoomInfo();
}

// joinMeetingInfo itself is edited without a lock, and roomInfoCopy_ is what other threads read.
// Code that changes a field must call this afterwards, as SetRoomGroup does, or readers keep the
// old value.
void ShareWorkCenter::publishRoomInfo()
{
    Zq::RMutexLocker guard(roomInfoLock_);
    roomInfoCopy_ = joinMeetingInfo;
}

GroupMeetingRoomInfo ShareWorkCenter::GetRoomInfo() const
{
    Zq::RMutexLocker guard(roomInfoLock_);
    return roomInfoCopy_;
}

// The first non-empty value stays for the life of the object. Later calls and empty texts are
// ignored, so the fingerprint does not change between joins.
void ShareWorkCenter::SetTerminalMd5(const std::string &md5)
{
    Zq::RMutexLocker guard(md5Lock_);
    if (terminalmd5_.empty() && !md5.empty()) {
        terminalmd5_ = md5;
        ZQ_INFO("set first terminalmd5 %s", terminalmd5_.c_str());
    }
}

std::string ShareWorkCenter::GetTerminalMd5() const
{
    Zq::RMutexLocker guard(md5Lock_);
    return terminalmd5_;
}

// Guards the terminal table: ids from the call server become indexes, and only 1 to kMaxTerms - 1
// are accepted. The where text serves the log line alone.
bool ShareWorkCenter::AcceptTermId(int termId, const char *where) const
{
    if (IsTermIdInRange(termId))
        return true;
    ZQ_ERROR("%s: terminal id %d from the call server is outside 1..%d, refused", where, termId,
             kMaxTerms - 1);
    return false;
}

// Touches the plain fields of all records, so it has to run on the worker; a join gets it there by
// posting CleanTermsForJoin.
int ShareWorkCenter::CleanConferenceTerms()
{
    for (int i = 0; i < kMaxTerms; ++i)
        ConferenceTerms[i].clearAll();
    return 0;
}

namespace {

// The terminal records' reset of a join, on the worker that owns them: the
// join is prepared on the application's thread, maybe while the worker still
// runs the last leave's steps over the same records. Queued ahead of the
// stack start the join posts, it runs before anything of the new conference.
class CleanTermsForJoin : public ZQJobBase
{
public:
    using ZQJobBase::ZQJobBase;
    int Execute() override { return conference->CleanConferenceTerms(); }
};

} // namespace

// Prepares the state for a new join. Counters, caches and flags are reset at once on the calling
// thread, while the terminal records wait for the posted job. Callers that need another mute state
// must set it after this call, since ismuted becomes false here.
int ShareWorkCenter::JoinFirstClean(bool keepUserExit)
{
    ZQ_INFO("VimoroRtc::ShareWorkCenter::JoinFirstClean Start.");
    const uint32_t now = NowSeconds();
    lastHeartbeat_ = now;
    lastQualityReport_ = now;
    if (heartbeatInterval_.load() < 1)
        heartbeatInterval_ = 3;
    sharedep_status = 0;
    if (termCache_)
        termCache_->TermCacheResetHander();
    if (audioChannelCache_)
        audioChannelCache_->TermCacheResetHander();
    exitPending = false;
    // With keepUserExit the mark of a user's exit survives the reset, so an exit made meanwhile is
    // not forgotten by the join.
    if (!keepUserExit)
        isUserExit = false;
    sameJoinTwice = false;
    ismuted = false;
    isSpeaker = true;
    PostUserJob(new CleanTermsForJoin(this), true);
    ZQ_INFO("VimoroRtc::ShareWorkCenter::JoinFirstClean End.");
    return 0;
}

// Turns the stored configuration into a conference join job. It works from the idle state alone,
// so a second call during a join or a conference returns -1 and posts nothing.
int ShareWorkCenter::ReqJoinConfAtFostrelCallBack()
{
    ZQ_INFO("VimoroRtc::ShareWorkCenter::ReqJoinConfAtFostrelCallBack Start.");
    if (GetEngStatus() != GSTATUS_IDLE) {
        ZQ_ERROR("%s %d:eng status != GSTATUS_IDLE",
                 "VimoroRtc::ShareWorkCenter::ReqJoinConfAtFostrelCallBack", __LINE__);
        return -1;
    }
    if (!config_)
        return -1;
    const ZQEngineContext &c = *config_;
    // The fingerprint identifies the device: only a short prefix is logged.
    const std::string md5 = GetTerminalMd5();
    ZQ_INFO("joinconf confid = %llu,termUId= %u,termUName=%s,producttype=0x%04x,userCorpId=%u,"
            "ismuted=%s,specialtype=%d,terminalmd5=%.8s...",
            static_cast<unsigned long long>(c.confId), static_cast<unsigned>(c.termUId),
            c.TermUName().c_str(), c.producttype, static_cast<unsigned>(c.userCorpId),
            ismuted ? "true" : "false", c.specialtype, md5.c_str());
    // The job gets copies of everything it needs, as it runs later on the worker, when the
    // configuration may have changed.
    auto *job = new ZQJobUserReqJoinConf(this);
    job->confId = c.confId;
    job->confPwd = c.confPwd;
    job->termUName = c.TermUName();
    job->termUID = static_cast<uint32_t>(c.termUId);
    job->isRecMuted = ismuted;
    job->termtype = c.termtype;
    job->fromtype = c.fromtype;
    job->producttype = c.producttype;
    job->userCorpId = c.userCorpId;
    job->specialtype = c.specialtype;
    job->usertype = c.usertype;
    job->OCI = c.OCI;
    job->mediagroupid = c.mediaGroupId;
    job->terminalmd5 = md5;
    const std::list<TermDeviceInfo> devinfos = GetDevInfos();
    for (const auto &d : devinfos) {
        if (d.sources.empty())
            ZQ_WARN("set devinfos in srcinfos is empty...");
        for (const auto &src : d.sources) {
            ZQ_INFO("joinconf_context.devinfos Device srcid:%d, name:%s,priority:%d,isOnLive:%s",
                    src.srcid, src.name.c_str(), src.priority, src.isOnLive ? "true" : "false");
            // These findings are logged and do not stop the join: the device list goes into the
            // request as it is.
            if (src.srcid < 0)
                ZQ_ERROR(" Device srcid < 0 ");
            else if (src.isOnLive && cameraManager_ &&
                     !cameraManager_->FindSrcidInOpenDevices(src.srcid))
                ZQ_ERROR(" open camera not found %s ", src.name.c_str());
        }
    }
    job->srcinfos = devinfos;
    PostUserJob(job, true);
    ZQ_INFO("VimoroRtc::ShareWorkCenter::ReqJoinConfAtFostrelCallBack End.");
    return 0;
}

// Goes through all records, also those without a terminal, and clears the slots that are still
// subscribed. Slots without a subscription are left untouched.
void ShareWorkCenter::UnsubscribeAll()
{
    for (int i = 0; i < kMaxTerms; ++i) {
        TermInfo &t = ConferenceTerms[i];
        for (auto &slot : t.sources)
            if (slot.subscribed)
                slot.clear();
        if (t.screen.subscribed)
            t.screen.clear();
    }
}

// Leaves the conference, or moves from the main room to the waiting room. A repeated exit and a
// call during a cascade session both return -4; otherwise the flags change at once and the real
// leave is done by the posted job.
int ShareWorkCenter::ExitConf(const char *reason, int exitCode, bool quickExit)
{
    ZQ_INFO("VimoroRtc::ShareWorkCenter::ExitConf Start.");
    if (reason)
        ZQ_INFO("exit_reason %s", reason);
    if (isUserExit) {
        ZQ_ERROR("You have already called it ExitConf");
        return -4;
    }
    if (GetEngStatus() == GSTATUS_INCAS) {
        ZQ_ERROR("Call Error , You are in ExitCAS......., not Call ExitConf!!!");
        return -4;
    }
    // The move to the waiting room is recognised by this exact text. A reason worded differently
    // is handled as a full exit.
    const bool waiting = reason && std::string(reason) == "exit main room then to waiting room";
    preInfoSet = false;
    UnsubscribeAll();
    if (quickExit) {
        ZQ_INFO("Remove Job, quick exit...");
        // Must come before the exit job is posted, or the job would be thrown away with the rest.
        jobq_->ClearAll();
    }
    auto *job = new ZQJobUserExitConf(this);
    const bool reconnecting = IsDisconnectLeave();
    if (!waiting) {
        job->callWaiting = false;
        // A leave that belongs to a reconnect series is not the user's exit. With isUserExit left
        // false, the user can still call ExitConf during the series and is not turned away with
        // -4.
        if (!reconnecting) {
            isUserExit = true;
            ZQ_INFO("change isUserExit true");
        }
        ismuted = false;
        isSpeaker = true;
        // ReqJoinCAS refuses to start while this is set. The move to the waiting room does not set
        // it.
        exitPending = true;
        // Emptied for a full exit but kept for the waiting room, where HeartBeat needs the STUN
        // list to add the terminal's own address.
        if (config_)
            config_->stun_server_addrs.clear();
    } else {
        job->callWaiting = true;
        if (!reconnecting) {
            isUserExit = false;
            ZQ_INFO("bCallWaiting true change isUserExit false");
        }
    }
    DeleteMediaStatsTimer();
    // Read now and stored in the job, because the ids may have been reset by the time the worker
    // runs it.
    job->confId = GetConfId();
    job->termId = GetOwnTermId();
    // The exit code travels with a reason; without one it is dropped and the job keeps its own
    // default.
    if (reason) {
        job->reason = reason;
        job->exitCode = exitCode;
    }
    PostUserJob(job, true);
    ZQ_INFO("VimoroRtc::ShareWorkCenter::ExitConf End.");
    return 0;
}

int ShareWorkCenter::EnableReqConfTermList()
{
    if (GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s !", "You are not in conference");
        return -1;
    }
    PostUserJob(new ZQJobUserEnableReqConfTermList(this), true);
    return 0;
}

// A null kind asks for kind 0. The ids are taken at the call, so the job asks for the conference
// the caller was in.
int ShareWorkCenter::ReqZQConfStatus(const int *kind)
{
    if (GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s !", "You are not in conference");
        return -1;
    }
    auto *job = new ZQJobUserReqZQConfStatus(this);
    job->confId = GetConfId();
    job->termId = GetOwnTermId();
    job->kind = kind ? *kind : 0;
    PostUserJob(job, true);
    return 0;
}

namespace {

// Counts a frame on its way to a slot's sink for the time of the call.
class InFlight
{
public:
    // The count rises before OnRenderFrame looks at subscribed and falls after the sink has
    // returned, so a count above 0 marks a slot whose sink may still be in use.
    explicit InFlight(TermSourceSlot &slot)
        : slot_(slot)
    {
        slot_.inFlight.fetch_add(1);
    }
    ~InFlight() { slot_.inFlight.fetch_sub(1); }
    // A copy would lower the count a second time without having raised it.
    InFlight(const InFlight &) = delete;
    InFlight &operator=(const InFlight &) = delete;

private:
    TermSourceSlot &slot_;
};

} // namespace

// Delivers one frame of the media engine on the engine's thread. It works out the format, then
// sends the frame to the local picture, the screen share or a camera slot. It reads frameSuid
// instead of the plain user id, as the worker may be changing the record. Frames without data, of
// an unknown format or with ids out of range are dropped.
void ShareWorkCenter::OnRenderFrame(int talkId, int streamIndex, int format, int flags,
                                    const uint8_t *data, const uint8_t *plane1,
                                    const uint8_t *plane2, int width, int height)
{
    if (!data)
        return;
    const int64_t entered = webrtc::TickTime::MillisecondTimestamp();
    ZQMediaData frame;
    frame.y = const_cast<uint8_t *>(data);
    // flags holds two values: the low byte is the stream class, the rest the data length. For
    // example 0x12C04 gives class 4, a screen share, and a length of 0x12C, which is 300 bytes.
    int streamClass = flags & 0xFF;
    int infoFormat = 0;
    const char *formatName = "";
    switch (format) {
    case 0:
        frame.u = const_cast<uint8_t *>(plane1);
        frame.v = const_cast<uint8_t *>(plane2);
        infoFormat = 0;
        formatName = "420Yuv";
        break;
    case 1:
        streamClass = flags & 128; // never a share
        infoFormat = 9;
        formatName = "420Obj";
        break;
    case 2:
        infoFormat = 7;
        formatName = "H264";
        break;
    case 3:
        infoFormat = 8;
        formatName = "H265";
        break;
    default:
        return;
    }
    ZQMediaFormat info;
    info.kind = 1;
    info.format = infoFormat;
    info.width = width;
    info.height = height;
    info.length = flags >> 8;
    ZQVideSteamCallback *streamCb = event_stream_callback;
    // Talk id 1500 is the terminal's own picture. It is handled before the range check, needs no
    // subscription and goes to the stream callback alone, under the own user id and as kind 3.
    if (talkId == 1500) {
        if (streamCb) {
            info.kind = 3;
            streamCb->onUserVideoStream(GetOwnUserId(), streamIndex, frame, info);
        }
        return;
    }
    if (talkId < 0 || talkId >= kMaxTerms)
        return;
    // Read once per frame: a control message may switch it on meanwhile.
    const bool renderLog = config_ && config_->enable_log_for_render.load() != 0;
    const auto spent = [entered] {
        return static_cast<long long>(webrtc::TickTime::MillisecondTimestamp() - entered);
    };
    TermInfo &t = ConferenceTerms[talkId];
    // For a share the sink has precedence and the stream callback gets the frame when there is no
    // sink. Camera frames below go to both. An unsubscribed share is dropped.
    if (streamClass == 4) {
        info.kind = 2;
        {
            InFlight counted(t.screen);
            if (t.screen.subscribed) {
                if (ZQRenderSink *sink = t.screen.sink)
                    sink->onYuvFrame(frame, &info);
                else if (streamCb)
                    streamCb->onUserVideoStream(t.frameSuid.load(), streamIndex, frame, info);
            }
        }
        if (renderLog)
            ZQ_INFO("%s  ZQEngineOnRenderCallbackForDataShare:deta = %lld talk_id = %d width = %d "
                    "height = %d",
                    formatName, spent(), talkId, width, height);
        return;
    }
    if (streamIndex < 0 || streamIndex >= TermInfo::kSourceSlots)
        return;
    // The index was checked against kSourceSlots above, so the reference is valid. The counter
    // object lives in its own block so that it is released before the log line.
    TermSourceSlot &slot = t.sources[streamIndex];
    {
        InFlight counted(slot);
        if (slot.subscribed) {
            if (streamCb)
                streamCb->onUserVideoStream(t.frameSuid.load(), streamIndex, frame, info);
            if (ZQRenderSink *sink = slot.sink) {
                // Only format 0 arrives as separate planes. The others are passed as one block of
                // info.length bytes, the length that came in the upper part of flags.
                if (infoFormat == 0)
                    sink->onYuvFrame(frame, &info);
                else
                    sink->onEncodedFrame(data, info.length, &info);
            }
        } else {
            ZQ_INFO("%s  needsubscribeVideo:deta = %lld talk_id = %d width = %d height = %d",
                    formatName, spent(), talkId, width, height);
        }
    }
    if (renderLog)
        ZQ_INFO("%s  ZQEngineOnRenderCallbackForVideo: deta = %lld talk_id = %d width = %d "
                "height = %d",
                formatName, spent(), talkId, width, height);
}

// Ends the running share, whichever direction it has: sharedep_status is 0 for idle, 1 for sending
// and 2 for receiving. When idle already it does nothing, so the state changes can call it first
// without a test. The client and the media engine may each be missing; the other steps still run.
int ShareWorkCenter::DualStreamSetIdleStatusHander()
{
    IFOSTREL::IFostrel *client = fostrelEvent_ ? fostrelEvent_->GetClient() : nullptr;
    const int own = GetOwnTermId();
    // The close goes to the server before the media stops, and the release follows after it,
    // unless skipAssistRelease is set.
    if (sharedep_status == 1) {
        if (client)
            client->IndAssistVideoClose(GetConfId(), own);
        ZQ_INFO("MediaStopSendDeskShared start");
        if (media_)
            media_->MediaStopSendDeskShared(own);
        ZQ_INFO("MediaStopSendDeskShared end");
        if (!skipAssistRelease && client) {
            ZQ_INFO("%s:%d IndSendAssistVideoRelease..",
                    "VimoroRtc::ShareWorkCenter::DualStreamSetIdleStatusHander", __LINE__);
            client->IndSendAssistVideoRelease(GetConfId(), own);
        }
        // A share with sound needs the audio channel even for a muted user, so the mute is applied
        // again once the share has ended.
        if (ismuted && shareProperties.sharedaudio && media_) {
            ZQ_INFO(
                "Call ZQJobUserStopSendDualVideo "
                "VimoroRtc::ShareWorkCenter::DualStreamSetIdleStatusHander restore mute status.");
            media_->MediaSendAudioEnable(false);
        }
        sharedep_status = 0;
    } else if (sharedep_status == 2 && sharedId >= 1) {
        // A fourth argument of 0 withdraws the request that the start of the receive made with its
        // assist type. After the same terminal has joined twice this is left out, while the local
        // receive is still stopped.
        if (!sameJoinTwice) {
            if (client)
                client->CmdTermSelectAssistVideo(GetConfId(), own, 0, 0, sharedId, 0);
        } else {
            ZQ_INFO("Stop recv not CmdTermSelectAssistVideo because Same Join Twice ");
        }
        ZQ_INFO("MediaStopRecvDeskShared start");
        if (media_)
            media_->MediaStopRecvDeskShared(sharedId);
        ZQ_INFO("MediaStopRecvDeskShared end");
        sharedep_status = 0;
    }
    return 0;
}

// Moves the share to idle, sending or receiving. Both active states pass through idle first, so
// going from receiving to sending stops the old stream before the new one starts. shareProperties,
// and sharedId for a receive, must be set before the call.
int ShareWorkCenter::DualStreamSafeChangeStatusHander(int status, int assistType,
                                                      const NetWorkScreen &forward, int kind)
{
    const char *name = "VimoroRtc::ShareWorkCenter::DualStreamSafeChangeStatusHander";
    if (status == 0) {
        const int r = DualStreamSetIdleStatusHander();
        ZQ_INFO("%s kDualStatusIdle.", name);
        return r;
    }
    IFOSTREL::IFostrel *client = fostrelEvent_ ? fostrelEvent_->GetClient() : nullptr;
    const int own = GetOwnTermId();
    if (status == 1) {
        DualStreamSetIdleStatusHander();
        const bool audio = shareProperties.sharedaudio != 0;
        // Audio sending is switched on for a muted user while the share with sound is started, and
        // switched off again right after, so ismuted itself stays unchanged.
        if (audio && ismuted && media_)
            media_->MediaSendAudioEnable(true);
        if (client)
            client->IndAssistVideoOpen(GetConfId(), own, static_cast<int>(shareProperties.avtype),
                                       static_cast<int>(shareProperties.sharedaudio));
        if (media_)
            media_->MediaStartSendDeskShared(own, static_cast<int>(shareProperties.avtype),
                                             static_cast<int>(shareProperties.sharedaudio));
        sharedep_status = 1;
        if (audio && ismuted && media_)
            media_->MediaSendAudioEnable(false);
        ZQ_INFO("%s kDualStatusSendingStream.", name);
        return 0;
    }
    if (status == 2 && sharedId > 0) {
        DualStreamSetIdleStatusHander();
        // The share goes on to the screens the request names, as a selected
        // camera stream does; none named, it is only received.
        EmvRecvForward record;
        // MakeRecvForward is skipped for an empty list, and record is then not filled. It is
        // handed on just when forwarded is true, which needs at least one accepted target.
        const bool forwarded =
            !forward.ips.empty() && MakeRecvForward(sharedId, forward.videoId, forward, record);
        if (media_)
            media_->MediaStartRecvDeskShared(sharedId, forwarded ? &record : nullptr,
                                             static_cast<int>(shareProperties.avtype),
                                             static_cast<int>(shareProperties.sharedaudio), kind);
        sharedep_status = 2;
        ZQ_INFO("%s Zqengine CmdTermSelectAssistVideo Send.", name);
        // The MC sends the share's pictures only to those who ask, at the
        // size the assist type asks (1920x1080 when none is given).
        if (client)
            client->CmdTermSelectAssistVideo(GetConfId(), own, 0, assistType != 0 ? assistType : 11,
                                             sharedId, 0);
        ZQ_INFO("%s kDualStatusRecvingStream.", name);
        return 0;
    }
    // A receive without a sender, or a state of no meaning: nothing changes.
    return 0;
}

// Sends the two server messages that end a share and nothing else. The media engine and
// sharedep_status are not touched, so it does not replace DualStreamSetIdleStatusHander.
void ShareWorkCenter::StopScreenToMcNoMedia()
{
    ZQ_INFO("Send IndAssistVideoClose IndSendAssistVideoRelease to mc...");
    IFOSTREL::IFostrel *client = fostrelEvent_ ? fostrelEvent_->GetClient() : nullptr;
    if (!client)
        return;
    client->IndAssistVideoClose(GetConfId(), GetOwnTermId());
    client->IndSendAssistVideoRelease(GetConfId(), GetOwnTermId());
}

// Idles the share and forgets its properties, then clears the sender's
// record and tells the application that its screen stopped. Only the state
// the caller names is idled: anything else means the list and the local
// state disagree in a way this clean-up does not own.
static void stopShareOfTerminal(ShareWorkCenter *wc, const char *name, int sender, bool own)
{
    ZQ_INFO("%s Started.", name);
    const int status = wc->sharedep_status.load();
    // The own share must be in state 1 and a foreign one in state 2. A mismatch returns before
    // anything has been changed.
    if (status != (own ? 1 : 2)) {
        ZQ_ERROR("sharedep_status=%d  error.", status);
        return;
    }
    if (own ? sender != wc->GetOwnTermId() : sender < 1) {
        ZQ_ERROR("screen_share sharedId=%d  error.", sender);
        return;
    }
    if (!own)
        ZQ_INFO("Close desktop share %d ", sender);
    wc->shareProperties.avtype = 0;
    wc->shareProperties.sharedaudio = 0;
    wc->shareProperties.isPauseSendDualVideo = false;
    wc->shareProperties.isAllowMark = false;
    // Set before the idle step and looked at after it. If the flag has been cleared meanwhile, the
    // sharedId of that moment is kept instead of being zeroed.
    wc->shareIdResetPending = true;
    wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
    // sharedId may be zeroed only now: the idle step needs it to name the stream it stops. The
    // sender came in by value, so the record below is still found.
    if (wc->shareIdResetPending)
        wc->sharedId = 0;
    TermInfo *t = wc->TermAt(sender);
    // An entry without a terminal gives no user id to report, so the application is not told in
    // that case, although the share has been idled.
    if (t && t->termid > 0) {
        t->sharing = false;
        t->screen.clear();
        ZQ_INFO("css or master(cohost) Close myself desktop shareavtermid=%d,tername=%s,suid=%u ",
                sender, t->term_name.c_str(), t->suid);
        if (ZQEngineImp *engine = wc->GetEngine())
            engine->setLocalSharing(false);
        wc->m_bStartLocalScreen = false;
        if (RudvaneCallback *cb = wc->GetConferenceCallback()) {
            ZQ_INFO("%s: call conference->app_event_conference_callback->onUserScreenStop.", name);
            cb->onUserScreenStop(t->suid);
        }
    }
    ZQ_INFO("%s End.", name);
}

void ShareWorkCenter::StopMyShareWhenRspConfTermList()
{
    stopShareOfTerminal(this, "VimoroRtc::ShareWorkCenter::StopMyShareWhenRspConfTermList",
                        sharedId.load(), true);
}

void ShareWorkCenter::StopOtherShareWhenRspConfTermList()
{
    stopShareOfTerminal(this, "VimoroRtc::ShareWorkCenter::StopOtherShareWhenRspConfTermList",
                        sharedId.load(), false);
}

// Books a slot in audioRecvChannelOpend and opens the audio stream. -1 comes back both for a
// terminal that is already listed and for a full table; 0 means that a new channel was added.
int ShareWorkCenter::AddAudioRecvChannel(int termId, bool secondType)
{
    static const char *const kFn = "ShareWorkCenter::AddAudioRecvChannel";
    int freeSlot = -1;
    // The search goes on after the first free slot, because removals leave holes. With slots -1
    // and 7, adding 7 notes slot 0 as free but then finds the 7 in slot 1 and returns -1.
    for (int i = 0; i < kMaxTerms; ++i) {
        if (audioRecvChannelOpend[i] == termId)
            return -1;
        if (freeSlot < 0 && audioRecvChannelOpend[i] == -1)
            freeSlot = i;
    }
    if (freeSlot < 0) {
        ZQ_ERROR("%s audioRecvChannelOpend >256  %d.", kFn, termId);
        return -1;
    }
    audioRecvChannelOpend[freeSlot] = termId;
    ZQ_INFO("%s add %d Start.", kFn, termId);
    if (media_)
        media_->MediaAddRecStream(termId, 0, secondType ? 5 : 0, nullptr);
    ZQ_INFO("%s add %d End.", kFn, termId);
    return 0;
}

// A termId of -1 removes all audio channels. The own terminal's entry is kept in both uses.
int ShareWorkCenter::RemoveAudioStreamChannel(int termId)
{
    static const char *const kFn = "ShareWorkCenter::RemoveAudioStreamChannel";
    const int own = GetOwnTermId();
    for (int i = 0; i < kMaxTerms; ++i) {
        const int id = audioRecvChannelOpend[i];
        if (id == -1 || id == own || (termId != -1 && id != termId))
            continue;
        ZQ_INFO("%s remove %d type 0 audio Start.", kFn, id);
        if (media_)
            media_->MediaRemoveRecStream(id, 0, 0);
        ZQ_INFO("%s remove %d type 0 audio End.", kFn, id);
        audioRecvChannelOpend[i] = -1;
        // AddAudioRecvChannel lists a terminal at most once, so the search for a single one can
        // stop here.
        if (termId != -1)
            break;
    }
    return 0;
}

bool ShareWorkCenter::IsAudioRecvChannelOpen(int termId) const
{
    for (int i = 0; i < kMaxTerms; ++i)
        if (audioRecvChannelOpend[i] == termId)
            return true;
    return false;
}

// Removes video streams in one of three ways: all of them, all of one terminal, or one source of
// it. The flag all overrules allOfTerminal, and streams of the own terminal stay in each case.
int ShareWorkCenter::RemoveVideoStreamChannel(bool all, bool allOfTerminal, int termId, int srcId)
{
    static const char *const kFn = "ShareWorkCenter::RemoveVideoStreamChannel";
    const int own = GetOwnTermId();
    // Terminal and source share one number: terminal 5 with source 2 is 5 * 256 + 2 = 1282.
    // Shifting by 8 gives back 5 and the low byte 2, which works as long as the source id fits in
    // a byte.
    const int key = termId << 8 | srcId;
    for (int i = 0; i < kMaxTerms; ++i) {
        const int entry = termIdList[i];
        if (entry == -1 || (entry >> 8) == own)
            continue;
        const bool match = all || (allOfTerminal ? (entry >> 8) == termId : entry == key);
        if (!match)
            continue;
        const int tid = entry >> 8;
        const int src = entry & 0xFF;
        ZQ_INFO("%s remove termId:%d  srcid:%d type 1 video Start.", kFn, tid, src);
        if (media_)
            media_->MediaRemoveRecStream(tid, src, 3);
        ZQ_INFO("%s remove termId:%d  srcid:%d type 1 video End.", kFn, tid, src);
        termIdList[i] = -1;
        // The count pairs with the increment in AddVideoStreamChannel; the test keeps it from
        // falling below 0.
        if (selectedStreamCount > 0)
            --selectedStreamCount;
        if (!all && !allOfTerminal)
            break;
    }
    return 0;
}

// Returns 0 when the stream is listed and -1 when not, so the result must not be used as a truth
// value.
int ShareWorkCenter::FindVideoStreamChannel(int termId, int srcId) const
{
    const int key = (termId & 0xFFFFFF) << 8 | srcId;
    for (int i = 0; i < kMaxTerms; ++i)
        if (termIdList[i] == key)
            return 0;
    return -1;
}

void ShareWorkCenter::SetUserCmdHandler(UserCmdHandler handler)
{
    Zq::RMutexLocker guard(userCmdLock_);
    userCmdHandler_ = std::move(handler);
}

// The handler is copied and then called without the lock, so a slow handler does not hold up
// SetUserCmdHandler. A handler replaced during the call still finishes. Without a handler the
// result is -1.
int ShareWorkCenter::SetUserCmdToEngine(int argc, const char *const *argv) const
{
    UserCmdHandler handler;
    {
        Zq::RMutexLocker guard(userCmdLock_);
        handler = userCmdHandler_;
    }
    return handler ? handler(argc, argv) : -1;
}

// Records the default device and, when there is one with a name, makes sure the list holds a
// camera of that name. One lock covers the search and the insertion, so two calls at once cannot
// add the same name twice.
void ShareWorkCenter::setDevName(bool bHave, const std::string &strName)
{
    ZQ_INFO("bHave=%s,strName=%s.", bHave ? "true" : "false", strName.c_str());
    Zq::RMutexLocker guard(devLock_);
    haveDefaultDev_ = bHave;
    defaultDevName_ = strName;
    if (!bHave || strName.empty())
        return;
    // A camera of that name is listed once, however often it is named: the
    // join request carries the list.
    for (const TermDeviceInfo &d : m_devinfos)
        if (d.kind == 1)
            for (const ZQSourceInfo &s : d.sources)
                if (s.name == strName)
                    return;
    TermDeviceInfo camera;
    camera.kind = 1;
    camera.sources.push_back({0, strName, 0, false});
    m_devinfos.push_back(camera);
}

// The name is written even when the result is false, and a null pointer asks for the flag alone.
bool ShareWorkCenter::GetDefaultDev(std::string *name) const
{
    Zq::RMutexLocker guard(devLock_);
    if (name)
        *name = defaultDevName_;
    return haveDefaultDev_;
}

std::list<TermDeviceInfo> ShareWorkCenter::GetDevInfos() const
{
    Zq::RMutexLocker guard(devLock_);
    return m_devinfos;
}

// The edit runs with devLock_ held, so a read and the change based on it form one step. It should
// be brief and must not keep a reference to the list after it returns. GetDevInfos hands out a
// copy instead.
void ShareWorkCenter::EditDevInfos(const std::function<void(std::list<TermDeviceInfo> &)> &edit)
{
    Zq::RMutexLocker guard(devLock_);
    edit(m_devinfos);
}

void ShareWorkCenter::SetDevInfos(const std::list<TermDeviceInfo> &devinfos)
{
    Zq::RMutexLocker guard(devLock_);
    m_devinfos = devinfos;
}

// Requests stream type 0 again for a stream that is already selected, and returns -1 for one that
// is not. The request is posted as a normal subscription job, so 0 means queued, not done.
int ShareWorkCenter::SameAccountDefaultSelect(int termId, int srcId)
{
    if (FindVideoStreamChannel(termId, srcId) != 0)
        return -1;
    ZQ_INFO("Same AccountInto Meeting termId=%d srcid=%d  isOn is true, You already Select , Now "
            "sdk default Select  90P first, Prevent black screen..",
            termId, srcId);
    auto *job = new ZQJobUserSelectVideo(this);
    job->jobType = 5006;
    VideoStreamRequest r;
    r.userId = UserIdOfTerm(termId);
    r.streamId = srcId;
    r.streamType = 0;
    job->items.push_back(r);
    job->subscribe = true;
    PostUserJob(job, true);
    return 0;
}

// Splits a comma-separated list of host:port entries and notes the index of the first IPv6 entry,
// or -1. For example a:1,b:2, gives two entries, as the empty last part is dropped, while a:1,,b:2
// fails at the empty middle part. On false, entries may hold the parts read so far.
bool ShareWorkCenter::SplitCascadeList(const std::string &joined, std::vector<std::string> &entries,
                                       int &firstIPv6)
{
    entries.clear();
    firstIPv6 = -1;
    size_t start = 0;
    while (start <= joined.size()) {
        const size_t comma = joined.find(',', start);
        const std::string entry =
            joined.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        start = comma == std::string::npos ? joined.size() + 1 : comma + 1;
        if (entry.empty() && comma == std::string::npos)
            break; // an empty last part is dropped
        // The port follows the last colon, so hosts that contain colons themselves are split
        // correctly. The entry x:y:3 has the host x:y, and the colon left in the host marks it as
        // IPv6. An empty host or an empty port makes the whole list invalid.
        const size_t colon = entry.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 >= entry.size())
            return false;
        if (firstIPv6 < 0 && entry.substr(0, colon).find(':') != std::string::npos)
            firstIPv6 = static_cast<int>(entries.size());
        entries.push_back(entry);
    }
    return !entries.empty();
}

// Starts joining a cascade session as audience. The checks are finished before JoinFirstClean, so
// a refused request leaves the running state alone. On success the configuration is filled and the
// init job posted; ReqJoinCasAtFostrelCallBack later builds the join itself from that
// configuration.
int ShareWorkCenter::ReqJoinCAS(const ZentrolJoinCASContext &request)
{
    static const char *const kFn = "VimoroRtc::ShareWorkCenter::ReqJoinCAS";
    ZQ_INFO("%s Start.", kFn);
    if (exitPending.load()) {
        ZQ_ERROR("%s %d: Please wait Exit back .", kFn, __LINE__);
        return -1;
    }
    if (!request.userinfo) {
        ZQ_ERROR("%s %d: userinfo is null .", kFn, __LINE__);
        return -1;
    }
    if (!request.confinfo) {
        ZQ_ERROR("%s %d: confinfo is null .", kFn, __LINE__);
        return -1;
    }
    const UserInfo &user = *request.userinfo;
    const ConfInfo &conf = *request.confinfo;
    if (conf.confid == 0) {
        ZQ_ERROR("%s %d: conf_id=%llu,error.", kFn, __LINE__,
                 static_cast<unsigned long long>(conf.confid));
        return -1;
    }
    if (user.userid == 0) {
        ZQ_ERROR("userinfo parameters error termUId:%u", static_cast<unsigned>(user.userid));
        return -1;
    }
    if (user.nickname.empty()) {
        ZQ_ERROR("userinfo parameters termUName  is null");
        return -1;
    }
    if (!config_)
        return -1;
    const std::string &casAddr = request.text1;
    if (casAddr.empty()) {
        ZQ_ERROR("casAddr is empty...");
        return -1;
    }
    ZQ_INFO("casAddr %s", casAddr.c_str());
    if (casAddr.find(':') == std::string::npos) {
        ZQ_ERROR("casAddr is error, not ip addr...");
        return -1;
    }
    const int mtu = request.value2;
    bool useIPv6 = request.flag;
    ZQ_INFO("joinconf_context.mtu_size %d", mtu);
    ZQ_INFO("user input isUseIPv6=%s", useIPv6 ? "ture" : "false");
    std::vector<std::string> entries;
    int firstIPv6 = -1;
    if (!SplitCascadeList(casAddr, entries, firstIPv6)) {
        ZQ_ERROR(" cas  addr incorrect, Please check...");
        return -1;
    }
    const int ipv4Entries = firstIPv6 < 0 ? static_cast<int>(entries.size()) : firstIPv6;
    for (int i = 0; i < ipv4Entries; ++i)
        ZQ_INFO("This Addr %s is ipv4", entries[static_cast<size_t>(i)].c_str());
    // One IPv6 entry in the list is enough to switch IPv6 on, whatever the caller asked for.
    if (firstIPv6 >= 0 && !useIPv6) {
        ZQ_ERROR("ipv6 cas  but  user input isUseIPv6 is false, Now sdk change it True");
        useIPv6 = true;
    }
    // Has to come before the fields below are set: it clears ismuted, which this join then sets to
    // true for the listener.
    JoinFirstClean(false);
    // An MTU of 0 or less leaves the engine's packet size as it is.
    if (mtu > 0 && GetMedia())
        GetMedia()->MediaSetNetworkMtuSize(mtu);
    ZQEngineContext &c = *config_;
    c.termUId = user.userid;
    c.userCorpId = user.usercorpid;
    c.SetTermUName(user.nickname);
    c.mediaGroupId = user.mediagroupid;
    c.specialtype = user.specialtype;
    c.usertype = user.usertype;
    c.confId = static_cast<uint64_t>(conf.confid);
    c.confPwd = conf.confpwd;
    c.termtype = request.termtype;
    c.fromtype = request.fromtype;
    c.sdkUseIPv6 = useIPv6;
    c.casList.assign(entries.begin(), entries.end());
    sameJoinTwice = false;
    ZQ_INFO("sdkUseIPv6=%s,networkCardName:%s", useIPv6 ? "ture" : "false",
            request.text2.empty() ? "null" : request.text2.c_str());
    if (GetMedia())
        GetMedia()->MediaStartTransportRelay(useIPv6 ? 1 : 0, 0);
    // An audience member listens: its own audio starts muted.
    ismuted = true;
    auto *job = new ZQJobUserInitCasMC(this);
    job->casAddrs = casAddr;
    job->u_id = user.userid;
    job->isUseIPv6 = useIPv6;
    PostUserJob(job, true);
    ZQ_INFO("%s End.", kFn);
    return 0;
}

void ShareWorkCenter::StartLocalScreenWhileIn()
{
    // Set first and checked afterwards: an exit that comes in between is seen by the check, and
    // the flag is taken back. With the check first, such an exit would be missed and the flag
    // would stay.
    m_bStartLocalScreen = true;
    if (isUserExit.load())
        m_bStartLocalScreen = false;
}

// The cascade counterpart of ReqJoinConfAtFostrelCallBack, with the same demand for the idle
// state. The request carries no devices, mute state or fingerprint.
int ShareWorkCenter::ReqJoinCasAtFostrelCallBack()
{
    static const char *const kFn = "VimoroRtc::ShareWorkCenter::ReqJoinCasAtFostrelCallBack";
    ZQ_INFO("%s Start.", kFn);
    if (GetEngStatus() != GSTATUS_IDLE) {
        ZQ_ERROR("%s %d:eng status != GSTATUS_IDLE", kFn, __LINE__);
        return -1;
    }
    if (!config_)
        return -1;
    const ZQEngineContext &c = *config_;
    ZQ_INFO("joincas confid = %llu,termUId= %u,termUName=%s,producttype=0x%04x,userCorpId=%u",
            static_cast<unsigned long long>(c.confId), static_cast<unsigned>(c.termUId),
            c.TermUName().c_str(), static_cast<unsigned>(c.producttype),
            static_cast<unsigned>(c.userCorpId));
    auto *job = new ZQJobUserReqJoinCAS(this);
    job->confId = c.confId;
    job->confPwd = c.confPwd;
    job->termUName = c.TermUName();
    job->termUID = static_cast<uint32_t>(c.termUId);
    job->termtype = c.termtype;
    job->fromtype = c.fromtype;
    job->producttype = c.producttype;
    job->userCorpId = c.userCorpId;
    job->usertype = c.usertype;
    job->mediagroupid = c.mediaGroupId;
    PostUserJob(job, true);
    ZQ_INFO("%s End.", kFn);
    return 0;
}

// Leaves a cascade session. A second call returns -4. When called inside a conference it logs the
// wrong use and unsubscribes all streams, but then goes on with the exit.
int ShareWorkCenter::ExitCAS(const char *reason, bool quickExit)
{
    static const char *const kFn = "VimoroRtc::ShareWorkCenter::ExitCAS";
    ZQ_INFO("%s Start.", kFn);
    if (reason)
        ZQ_INFO("exit_reason %s", reason);
    if (isUserExit) {
        ZQ_ERROR("You have already called it Exit!");
        return -4;
    }
    if (GetEngStatus() == GSTATUS_INCONF) {
        ZQ_INFO("Call Error , You are in Conference, Exit call ExitConf...., not Call ExitCAS!!!");
        UnsubscribeAll();
    }
    if (!IsDisconnectLeave()) {
        isUserExit = true;
        ZQ_INFO("change isUserExit true");
    }
    ismuted = false;
    isSpeaker = true;
    exitPending = true;
    if (config_)
        config_->stun_server_addrs.clear();
    preInfoSet = false;
    DeleteMediaStatsTimer();
    if (quickExit) {
        ZQ_INFO("Remove Job, quick exit...");
        // As in ExitConf, the queue is emptied before the exit job is posted so that the job
        // survives.
        jobq_->ClearAll();
    }
    auto *job = new ZQJobUserExitCAS(this);
    job->confId = GetConfId();
    job->termId = GetOwnTermId();
    if (reason)
        job->reason = reason;
    PostUserJob(job, true);
    ZQ_INFO("%s End.", kFn);
    return 0;
}

// Leaves from the waiting state. A repeated call returns -1 here, where ExitConf returns -4.
// During a reconnect series isUserExit stays unset, for the same reason as there.
int ShareWorkCenter::ExitConf_waitingState(const char *reason)
{
    static const char *const kFn = "VimoroRtc::ShareWorkCenter::ExitConf_waitingState";
    ZQ_INFO("%s Start.", kFn);
    if (reason)
        ZQ_INFO("exit_reason %s", reason);
    if (isUserExit) {
        ZQ_ERROR("You have already called it ExitConf");
        return -1;
    }
    if (!IsDisconnectLeave())
        isUserExit = true;
    ismuted = false;
    isSpeaker = true;
    if (config_)
        config_->stun_server_addrs.clear();
    DeleteMediaStatsTimer();
    auto *job = new ZQJobUserExitConf(this);
    job->confId = GetConfId();
    job->termId = GetOwnTermId();
    if (reason)
        job->reason = reason;
    PostUserJob(job, true);
    ZQ_INFO("%s End.", kFn);
    return 0;
}

// A value above 0 starts the statistics timer, 0 stops it and a negative one is refused. Both
// directions need the conference state; the exit functions remove the timer with
// DeleteMediaStatsTimer instead, which has no such condition.
int ShareWorkCenter::EnableRecvStreamInfoIndication(int on)
{
    if (on < 0)
        return -1;
    if (GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s !", "You are not in conference");
        return -1;
    }
    Zq::RMutexLocker guard(statsLock_);
    if (on > 0) {
        // A second switch-on keeps the existing timer object and just sets its period again, so no
        // second thread reports the same statistics.
        if (!m_pMediaStatsTimer)
            m_pMediaStatsTimer = std::make_unique<ProcessesTimer>(this, statsWaitMs_.load());
        m_pMediaStatsTimer->SetTimer(1, 4000);
    } else if (m_pMediaStatsTimer) {
        m_pMediaStatsTimer->KillTimer(1);
        m_pMediaStatsTimer.reset();
    }
    return 0;
}

void ShareWorkCenter::DeleteMediaStatsTimer()
{
    std::unique_ptr<ProcessesTimer> timer;
    {
        Zq::RMutexLocker guard(statsLock_);
        // Moving the pointer out under the lock makes this caller the only owner, so two exits at
        // once cannot both destroy the timer.
        timer = std::move(m_pMediaStatsTimer);
    }
    // Stopped outside the lock: the thread may be reporting.
    timer.reset();
}

bool ShareWorkCenter::HasMediaStatsTimer() const
{
    Zq::RMutexLocker guard(statsLock_);
    return m_pMediaStatsTimer != nullptr;
}

// Fills the forward record for one received stream and returns whether any target was accepted.
// Bad targets are logged and skipped one by one: of seven good ones the first five are kept, and a
// list with just bad ones gives false, for which the callers pass a null pointer to the media
// engine.
bool ShareWorkCenter::MakeRecvForward(int termId, int srcId, const NetWorkScreen &forward,
                                      EmvRecvForward &out)
{
    std::memset(&out, 0, sizeof out);
    out.valid = 1;
    out.termId = termId;
    out.srcId = srcId;
    for (const NetWorkScreenIp &target : forward.ips) {
        in_addr address{};
        if (inet_pton(AF_INET, target.ip.c_str(), &address) != 1 || target.port <= 0 ||
            target.port > 0xFFFF) {
            ZQ_ERROR("forward target %s:%d refused: an IPv4 address and a port are needed",
                     target.ip.c_str(), target.port);
            continue;
        }
        if (out.count == 5) {
            ZQ_ERROR("forward target %s:%d refused: five targets at most", target.ip.c_str(),
                     target.port);
            continue;
        }
        EmvForwardTarget &t = out.targets[out.count];
        t.ip = ntohl(address.s_addr);
        // The port was checked to lie between 1 and 65535, so the cast cannot cut it. Address and
        // port are both stored in host byte order.
        t.port = static_cast<uint16_t>(target.port);
        // The type sits at the same index as its target, so both arrays have to be filled before
        // count goes up.
        out.values[out.count] = target.ipVideoType;
        ++out.count;
    }
    return out.count > 0;
}

// Books the stream in termIdList, counts it and opens it in the media engine. A stream that is
// already listed and a full table both return -1. A kind of 1 selects stream type 6, other kinds
// type 3.
int ShareWorkCenter::AddVideoStreamChannel(int termId, int srcId, const NetWorkScreen &forward,
                                           int kind)
{
    static const char *const kFn = "ShareWorkCenter::AddVideoStreamChannel";
    const int key = termId << 8 | srcId;
    int freeSlot = -1;
    for (int i = 0; i < kMaxTerms; ++i) {
        if (termIdList[i] == key)
            return -1;
        if (freeSlot < 0 && termIdList[i] == -1)
            freeSlot = i;
    }
    if (freeSlot < 0) {
        ZQ_ERROR("%s termIdList >1024  %d.", kFn, termId);
        return -1;
    }
    // The key has the layout RemoveVideoStreamChannel takes apart: terminal id above, source id in
    // the low byte.
    termIdList[freeSlot] = key;
    ++selectedStreamCount;
    ZQ_INFO("%s add termId: %d srcid:%d Start.", kFn, termId, srcId);
    EmvRecvForward record;
    const bool forwarded = MakeRecvForward(termId, srcId, forward, record);
    if (media_)
        media_->MediaAddRecStream(termId, srcId, kind == 1 ? 6 : 3, forwarded ? &record : nullptr);
    ZQ_INFO("%s add termId: %d srcid:%d End.", kFn, termId, srcId);
    return 0;
}

// Requests videos in a cascade session. On a conference stack it just warns and returns 0, so 0
// does not prove that a request was posted. The items are checked before the job is created, and
// one bad item refuses the whole list.
int ShareWorkCenter::SelectVideo(const std::list<RequestVideoParam> &items)
{
    static const char *const kFn = "ShareWorkCenter::SelectVideo";
    if (!fostrelEvent_ || !fostrelEvent_->IsCascadeStack()) {
        ZQ_WARN("%s in Conference ,Please Use subscribeVideo unsubscribeVideo...", kFn);
        return 0;
    }
    if (GetEngStatus() != GSTATUS_INCAS) {
        ZQ_ERROR("%s !", "You are not in cas");
        return -1;
    }
    if (items.empty()) {
        ZQ_ERROR("Select error  size <= 0");
        return -1;
    }
    ZQ_INFO("cas %s select cnt=%d", kFn, static_cast<int>(items.size()));
    int desktops = 0;
    for (const RequestVideoParam &r : items) {
        const bool encoded = r.encodedSink != nullptr;
        if (r.video_type != 0)
            ZQ_INFO("cas terId=%d,srcid(mp_screen_id)=%d,video_type=%d,(%s),low_wnd=%s,wnd=%s,"
                    "delayflag=%d,replaceterid=%d,expectfps=%d,expectCodecType=%d.",
                    r.terId, r.srcid, r.video_type, encoded ? "264 or 265" : "yuv",
                    r.low_wnd ? "!null" : "null", r.wnd ? "!null" : "null", r.delayflag,
                    r.replaceterid, r.expectfps, r.expectCodecType);
        else
            ZQ_INFO("cas terId=%d,srcid(mp_screen_id)=%d,video_type=%d,low_wnd=%s,wnd=%s,"
                    "delayflag=%d,replaceterid=%d,expectfps=%d,expectCodecType=%d.",
                    r.terId, r.srcid, r.video_type, r.low_wnd ? "!null" : "null",
                    r.wnd ? "!null" : "null", r.delayflag, r.replaceterid, r.expectfps,
                    r.expectCodecType);
        if (r.terId == 0) {
            ZQ_ERROR("%s Select error  sterm_id  %d.", kFn, r.terId);
            return -1;
        }
        if (r.srcid < 0) {
            ZQ_ERROR("%s Select error  srcid  %d.", kFn, r.srcid);
            return -1;
        }
        // Types 15 and 16 count as desktops. Two of them in one request pass; a third makes it
        // fail after the loop.
        if (r.video_type == 15 || r.video_type == 16)
            ++desktops;
        for (const NetWorkScreenIp &screen : r.netScreen.ips)
            ZQ_INFO("Select CAS stermid :%d srcid:%d, to screen %s:%d", r.terId, r.srcid,
                    screen.ip.c_str(), screen.port);
    }
    if (desktops > 2) {
        ZQ_ERROR("%s Select error lot of Desktops.", kFn);
        return -1;
    }
    auto *job = new ZQJobUserSelectCASVideo(this);
    job->items = items;
    PostUserJob(job, true);
    return 0;
}

// Only state 1 is acted on. The notice is posted as a job, so the application's callback runs from
// the worker and not inside the media engine's call. Type 1 stands for a conference and 2 for a
// cascade session.
void ShareWorkCenter::OnMediaStreamTimeOut(int state)
{
    ZQ_INFO("%s state=%d", "StreamTimeOutResultState", state);
    if (state != 1)
        return;
    const int status = GetEngStatus();
    if (status != GSTATUS_INCONF && status != GSTATUS_INCAS)
        return;
    auto *job = new ZQJobUserToAppCallback(this);
    job->jobType = 5058;
    job->type = status == GSTATUS_INCONF ? 1 : 2;
    PostSessionJob(job, true);
}

// Turns the talk ids of the active voices into user ids for the application. Ids out of range and
// terminals without a known user are skipped. When nobody is left no call is made, so the
// application is not told of silence by an empty list.
void ShareWorkCenter::OnMediaActiveVoice(const EmvActiveVoice *voices, int count)
{
    if (count < 0 || !voices)
        return;
    const bool log = config_ && config_->enable_log_for_voice != 0;
    if (log && count == 1)
        ZQ_INFO("total voice active =%d talk_id = %d energy = %d\n", count, voices[0].talkId,
                voices[0].energy);
    else if (log && count == 2)
        ZQ_INFO("total voice active =%d talk_id = %d energy = %d talk_id = %d energy = %d\n", count,
                voices[0].talkId, voices[0].energy, voices[1].talkId, voices[1].energy);
    if (GetEngStatus() != GSTATUS_INCONF)
        return;
    std::list<uint64_t> speakers;
    for (int i = 0; i < count; ++i) {
        if (voices[i].talkId <= 0)
            continue;
        // The media SDK's thread: the worker may be rewriting the entry.
        const TermInfo *t = IsTermIdInRange(voices[i].talkId) ? TermAt(voices[i].talkId) : nullptr;
        const uint32_t suid = t ? t->frameSuid.load() : 0;
        if (suid != 0)
            speakers.push_back(suid);
    }
    if (!speakers.empty() && event_conference_callback) {
        if (log)
            ZQ_INFO("-----onActiveSpeakerListUpdated");
        event_conference_callback->onActiveSpeakerListUpdated(speakers);
    }
    if (log)
        ZQ_INFO("MediaActiveVoiceCallBack finished!\n");
}

// OnMediaCameraPlug keeps plugLock_ while it calls the sink. Once this returns on another thread,
// the old sink is no longer in use and may be destroyed. SetAudioPlugSink follows the same rule.
void ShareWorkCenter::SetCameraPlugSink(ZQCameraPlugSink *sink)
{
    Zq::RMutexLocker guard(plugLock_);
    cameraPlugSink_ = sink;
}

void ShareWorkCenter::SetAudioPlugSink(ZQAudioPlugSink *sink)
{
    Zq::RMutexLocker guard(plugLock_);
    audioPlugSink_ = sink;
}

namespace {

// The SDK's fixed-size texts, read up to their end even when unterminated.
std::string boundedText(const char *text, size_t size)
{
    size_t n = 0;
    // The size is tested before the character is read. A full four-byte field holding abcd without
    // an end mark gives four characters and no read beyond it.
    while (n < size && text[n] != '\0')
        ++n;
    return std::string(text, n);
}

} // namespace

// Reports a camera change to the plug sink. Types 1 and 3 are a local camera added and removed, 11
// and 12 a network camera connected and disconnected; they become change types 0, 1, 3 and 2.
// Other types are not reported. The names are copied, so the sink does not depend on the engine's
// buffers.
void ShareWorkCenter::OnMediaCameraPlug(int type, const EmvCameraDevice *camera)
{
    static const char *const kFn = "MediaCameraPlugedCallBack";
    ZQ_INFO("%s Start.", kFn);
    if (!camera)
        return;
    Zq::RMutexLocker guard(plugLock_);
    if (cameraPlugSink_) {
        ZQPluggedCamera c;
        c.srcid = camera->srcid;
        c.deviceIndex = camera->index;
        c.isSupportH264 = camera->svc == 1;
        c.name = boundedText(camera->name, sizeof camera->name);
        c.uniqueId = boundedText(camera->uniqueId, sizeof camera->uniqueId);
        c.hw_uniqueid = boundedText(camera->hwUniqueId, sizeof camera->hwUniqueId);
        c.kind = type == 11 || type == 12 ? 42 : 40;
        // A network camera's address may carry user:password@: the log
        // shows it without.
        const std::string shownId = ZQVideoCustomDeviceMgrImp::LoggedAddress(c.uniqueId);
        const std::string shownHwId = ZQVideoCustomDeviceMgrImp::LoggedAddress(c.hw_uniqueid);
        bool report = true;
        switch (type) {
        case 1:
            ZQ_INFO(" add camera name:%s,srcid:%d,uniqueId:%s,hw_uniqueid:%s,deviceIndex:%d,"
                    "isSupportH264:%d .",
                    c.name.c_str(), c.srcid, c.uniqueId.c_str(), c.hw_uniqueid.c_str(),
                    c.deviceIndex, c.isSupportH264 ? 1 : 0);
            ZQ_INFO("call conference->app_event_data_callback->OnCameraChange "
                    "ZQ_CAMERA_DEVICE_CHANGE_ADD");
            c.changeType = 0;
            break;
        case 3:
            ZQ_INFO(" remove camera name:%s,srcid:%d,uniqueId:%s,hw_uniqueid:%s,deviceIndex:%d,"
                    "isSupportH264:%d.",
                    c.name.c_str(), c.srcid, c.uniqueId.c_str(), c.hw_uniqueid.c_str(),
                    c.deviceIndex, c.isSupportH264 ? 1 : 0);
            ZQ_INFO("call conference->app_event_data_callback->OnCameraChange "
                    "ZQ_CAMERA_DEVICE_CHANGE_REMOVE");
            c.changeType = 1;
            break;
        case 11:
            ZQ_INFO(" connect vhd  camera name:%s,srcid:%d,uniqueId:%s,hw_uniqueid:%s,"
                    "isSupportH264:%d.",
                    c.name.c_str(), c.srcid, shownId.c_str(), shownHwId.c_str(),
                    c.isSupportH264 ? 1 : 0);
            ZQ_INFO("call conference->app_event_data_callback->OnCameraChange "
                    "ZQ_NETCAMERA_DEVICE_CHANGE_CONNECT");
            c.changeType = 3;
            break;
        case 12:
            ZQ_INFO(" disconnect vhd camera name:%s,srcid:%d,uniqueId:%s,hw_uniqueid:%s,"
                    "isSupportH264:%d.",
                    c.name.c_str(), c.srcid, shownId.c_str(), shownHwId.c_str(),
                    c.isSupportH264 ? 1 : 0);
            ZQ_INFO("call conference->app_event_data_callback->OnCameraChange "
                    "ZQ_NETCAMERA_DEVICE_CHANGE_DISCONNECT");
            c.changeType = 2;
            break;
        default:
            report = false;
        }
        if (report)
            cameraPlugSink_->OnCameraPlugged(c);
    }
    ZQ_INFO("%s End.", kFn);
}

// Reports audio device changes to the plug sink. A volume change is passed on and ends the call.
// For other types the added or removed devices are reported first, then a changed default device.
// In the sink's calls 1 means recording and 2 playout.
void ShareWorkCenter::OnMediaAudioPlug(int type, const char *recordName, const char *playoutName)
{
    static const char *const kFn = "MediaAudioAndVedioPlugedCallBack";
    ZQ_INFO("%s Start.", kFn);
    Zq::RMutexLocker guard(plugLock_);
    ZQAudioPlugSink *sink = audioPlugSink_;
    if (sink) {
        const std::string rec = recordName ? recordName : "";
        const std::string play = playoutName ? playoutName : "";
        // A volume's change is no device change: neither the lists nor the
        // defaults are looked at again.
        if (type == EMV_AUDIO_VOLUME_CHANGED) {
            ZQ_INFO("Audio dev volume changed, type:AUDIODEV_VOLUME_CHANGED, rec_dev_name:%s, "
                    "play_dev_name:%s",
                    rec.c_str(), play.c_str());
            if (!rec.empty())
                sink->onAudioDeviceVolumeChanged(rec, 1);
            if (!play.empty())
                sink->onAudioDeviceVolumeChanged(play, 2);
            ZQ_INFO("%s End.", kFn);
            return;
        }
        struct Row
        {
            int type;
            const char *line;
            int code;
            // What the type reports, in order: playout, record; 0 none,
            // 1 added, 2 removed.
            int playout, record;
            bool checkRecord, checkPlayout;
        };
        // One row per known type. Type 8 has playout 0 and record 2, so a removed recording device
        // is looked up and just the recording default is checked. Types 10 and 13 report no device
        // but check both defaults.
        static const Row rows[] = {
            {4, "Input&Output audio dev add, type:ADD_INPUT_OUTPUT_AUDIODEV, OnAudioChange:%d ", 14,
             1, 1, true, true},
            {5, "Input audio dev add, type:ADD_INPUT_AUDIODEV, OnAudioChange:%d ", 10, 0, 1, true,
             false},
            {6, "Output audio dev add, type:ADD_OUTPUT_AUDIODEV,  OnAudioChange:%d ", 12, 1, 0,
             false, true},
            {7,
             "Input&Output audio dev remove, type:REMOVE_INPUT_OUTPUT_AUDIODEV, OnAudioChange:%d ",
             15, 2, 2, true, true},
            {8, "Input audio dev remove, type:REMOVE_INPUT_AUDIODEV, OnAudioChange:%d ", 11, 0, 2,
             true, false},
            {9, "Output audio dev remove, type:REMOVE_OUTPUT_AUDIODEV, OnAudioChange:%d ", 13, 2, 0,
             false, true},
            {10, "Output audio dev remove, type:DEFAULT_AUDIODEV_CHANGED, OnAudioChange:%d ", 16, 0,
             0, true, true},
            {13, "CoreAudio API not surported, type:WAVE_AUDIODEV_CAPTURE, OnAudioChange:%d ", 17,
             0, 0, true, true},
        };
        // Stays null for a type that is not in the table. No device is reported then, but both
        // defaults are still checked.
        const Row *row = nullptr;
        for (const Row &r : rows)
            if (r.type == type)
                row = &r;
        bool checkRecord = true;
        bool checkPlayout = true;
        if (row) {
            char line[160];
            // The row's text is itself a format with one number, so it is filled in here and then
            // logged as plain text.
            std::snprintf(line, sizeof line, row->line, row->code);
            ZQ_INFO("%s", line);
            ZQ_INFO("%s: call conference->app_event_data_callback->OnAudioChange.rec_dev_name:%s,"
                    "play_dev_name:%s",
                    kFn, rec.c_str(), play.c_str());
            const auto report = [sink](int kind, int what, const char *text) {
                if (what == 0)
                    return;
                // The engine tells that something changed, not which device. The sink compares its
                // device lists to find the name, and an empty name means there is nothing to
                // report.
                const std::string name = sink->AudioDeviceListDifference(kind, what == 1);
                if (name.empty())
                    return;
                ZQ_INFO("call conference->m_pZQCallBack->onAudioDeviceStateChanged %s", text);
                // The state code differs from the table's: 1 for added becomes 0, and 2 for
                // removed becomes 1.
                sink->onAudioDeviceStateChanged(name, kind, what == 1 ? 0 : 1);
            };
            report(2, row->playout,
                   row->playout == 1 ? "Playout Added"
                                     : (type == 7 ? "Playout  Removed" : "Playout Removed"));
            report(1, row->record, row->record == 1 ? "Record Added" : "Record Removed");
            checkRecord = row->checkRecord;
            checkPlayout = row->checkPlayout;
        }
        // The sink is asked just for a device that matters to this type and has a name; the
        // callback follows when it confirms that the default really changed.
        if (checkRecord && !rec.empty() && sink->AudioDefaultDeviceChanged(rec, 1)) {
            ZQ_INFO("call conference->m_pZQCallBack->onAudioDefaultDeviceChanged rec_dev_name  %s",
                    rec.c_str());
            sink->onAudioDefaultDeviceChanged(rec, 1);
        }
        if (checkPlayout && !play.empty() && sink->AudioDefaultDeviceChanged(play, 2)) {
            ZQ_INFO("call conference->m_pZQCallBack->onAudioDefaultDeviceChanged play_dev_name  %s",
                    play.c_str());
            sink->onAudioDefaultDeviceChanged(play, 2);
        }
    }
    ZQ_INFO("%s End.", kFn);
}

void ShareWorkCenter::OnMediaAudioFrame(int kind, int on, const EmvAudioFormat *format)
{
    // Per frame: no log line.
    ZQMediaPlugInfo info;
    // Stand for a call without a format: 48000 samples a second on two channels, and 480 samples a
    // frame, which is 10 ms.
    info.values[0] = 48000;
    info.values[1] = 2;
    info.values[2] = 1;
    info.values[3] = 480;
    if (format) {
        info.values[0] = format->sampleRate;
        info.values[1] = format->channels;
        info.values[2] = format->bytesPerSample;
        info.values[3] = format->samplesPerFrame;
        info.values[5] = format->reserved;
    }
    if (ZQRoomControlMgr::ZQCallBack *room = getRoomCallBack())
        room->OnMediaPlugEvent(kind, on > 0, info);
}

// Passes notices of the audio engine to the room callback. Type 120 is the one that works both
// ways: the format is read into a request, the application may alter it, and the result is written
// back.
void ShareWorkCenter::OnMediaAudioNotify(int type, EmvAudioFormat *format)
{
    static const char *const kFn = "MediaAudioNotifyCallBack";
    ZQRoomControlMgr::ZQCallBack *room = getRoomCallBack();
    switch (type) {
    case 100:
        if (room) {
            ZQ_INFO("%s: call conference->app_event_data_callback->OnGetMoreAudioFrameData.", kFn);
            room->OnGetMoreAudioFrameData(100);
        }
        break;
    case 120: {
        // The application may change the format; the sample pointer stays
        // the SDK's.
        ZQAudioDataRequest request;
        request.values[0] = 48000;
        request.values[1] = 2;
        request.values[2] = 1;
        request.values[3] = 480;
        if (format) {
            request.values[0] = format->sampleRate;
            request.values[1] = format->channels;
            request.values[2] = format->bytesPerSample;
            request.values[3] = format->samplesPerFrame;
            request.values[4] = format->reserved;
            request.samples = static_cast<char *>(format->samples);
        }
        if (room)
            room->onNeedAudioData(&request);
        // Also runs without a room callback; the values written back are then the ones just read,
        // so the format stays as it was. The reserved field and the sample pointer are never
        // written back.
        if (format) {
            format->sampleRate = request.values[0];
            format->channels = request.values[1];
            format->bytesPerSample = request.values[2];
            format->samplesPerFrame = request.values[3];
        }
        break;
    }
    case 150:
        if (room) {
            ZQ_INFO("%s: call conference->event_conference_callback_old->OnTestAudioResult.", kFn);
            room->OnTestAudioResult(150);
        }
        break;
    case 160:
        if (room) {
            ZQ_INFO("%s: call conference->event_conference_callback_old->OnTestAudioResult "
                    "type=160 may be audio not record.",
                    kFn);
            room->OnTestAudioResult(160);
        }
        break;
    default:
        break;
    }
}

void ShareWorkCenter::OnMediaAudioQuality(int level)
{
    // Nothing is reported while the user is muted, and such calls do not count towards the log
    // interval below.
    ZQRoomControlMgr::ZQCallBack *room = getRoomCallBack();
    if (!room || ismuted)
        return;
    AudioQualityObserver record;
    record.quality_level = level;
    // The first report and every thirtieth after it are logged.
    const uint32_t n = audioQualityCount_.fetch_add(1);
    // The first report reads 0 and is logged, and the counter goes to 1. The next thirty read 1 to
    // 30, and the one that reads 30 is logged and sets the counter back to 1.
    if (n % 30 == 0) {
        audioQualityCount_ = 1;
        ZQ_INFO("%s: call conference->event_conference_callback_old->onLocalAudioQualityStats "
                "quality_level=%d ",
                "FUNC_AudioQuality", level);
    }
    room->onLocalAudioQualityStats(record);
}

} // namespace VimoroRtc
