/*
 * Carries the application's calls to a work centre that initialize builds and release frees.
 * joinChannel asks the conference service first, copies the answer into the shared context and
 * then posts a job for the worker thread, while a second thread drives the timer. Media calls test
 * the engine state on the caller's thread, then call the media layer or post a job, so 0 often
 * means accepted rather than finished. Teardown has a fixed order: threads, managers, work centre,
 * context, then the engine object itself.
 */
#include "rtcengine/managers/ZQEngineImp.h"

#include "rtcengine/devices/audio/ZQAudioDevMgrImp.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgrImp.h"
#include "rtcengine/managers/ZQRoomControlMgrImp.h"
#include "rtcengine/managers/ZQVideoStreamManagerImp.h"

#include "platform/webrtckit/EventWrapper.h"
#include "platform/webrtckit/ThreadWrapper.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobUserChangeSendDualVideoStatus.h"
#include "rtcengine/jobs/ZQJobUserInitCasMC.h"
#include "rtcengine/jobs/ZQJobUserInitMC.h"
#include "rtcengine/jobs/ZQJobUserMuteAudio.h"
#include "rtcengine/jobs/ZQJobUserPlayOutAudio.h"
#include "rtcengine/jobs/ZQJobUserSelectScreen.h"
#include "rtcengine/jobs/ZQJobUserStartSendDualVideo.h"
#include "rtcengine/jobs/ZQJobUserStopSendDualVideo.h"
#include "rtcengine/jobs/ZQJobUserToReconnect.h"
#include "rtcengine/jobs/ZQJobUserUnMuteAudio.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcengine/workcentre/ConfereceRestfulTool.h"
#include "rtcengine/workcentre/EngineLogFile.h"
#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/MediaEngine.h"
#include "rtcengine/workcentre/RemoveOldLogFile.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"
#include "rtcengine/workcentre/ZQreaderINI.h"

#include "platform/callserver/client/IFostrel.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <sys/stat.h>
#include <thread>
#include <vector>

extern "C" VimoroRtc::ZQEngine *createZQEngine()
{
    std::printf("-------------createZQEngine %s\n", "VimoroRtc::createZQEngine");
    std::fflush(stdout);
    // The nothrow form gives the caller a null pointer instead of an exception across the C
    // boundary when the object's memory cannot be allocated.
    return new (std::nothrow) VimoroRtc::ZQEngineImp();
}

namespace VimoroRtc {

namespace {

// The kept copy of the join options for the rejoins: its texts are kept as
// strings of their own, so the record holds no pointer into the caller's
// memory.
ZentrolJoinOptions withoutTexts(ZentrolJoinOptions options)
{
    options.userName = nullptr;
    options.rtcServer = nullptr;
    options.companyid = nullptr;
    options.channelPwd = nullptr;
    return options;
}

// Engines made and not yet freed.
std::atomic<int> liveEngines{0};

// False both for a missing path and for one that is not a directory; stat follows links, so a link
// to a directory counts as one.
bool folderExists(const std::string &path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// The context is made with the object, not in initialize, so it can be read before initialize and
// after a failed one. It lives until release.
ZQEngineImp::ZQEngineImp()
    : context_(new ZQEngineContext())
{
    ++liveEngines;
}

// Only the count drops here. Threads, managers and the work centre are taken down by release,
// which then deletes the object.
ZQEngineImp::~ZQEngineImp()
{
    --liveEngines;
}

void ZQEngineImp::setCallback(ZQEngineCallback *callback)
{
    if (m_pWorkcenter)
        m_pWorkcenter->SetEngineCallBack(callback);
}

int ZQEngineImp::setMediaStatsObserver(ZQMediaStatsObserver *observer)
{
    if (!m_pWorkcenter) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    return m_pWorkcenter->SetMediaStatsObserver(observer);
}

// Null when there is no work centre or when it has no event part yet, so callers test the result
// before sending a request.
IFOSTREL::IFostrel *ZQEngineImp::getFostrelClient() const
{
    if (!m_pWorkcenter || !m_pWorkcenter->GetFostrelEvent())
        return nullptr;
    return m_pWorkcenter->GetFostrelEvent()->GetClient();
}

// Fills the context's switches and service credentials from zqengine.ini in the configuration
// folder. It runs before the log is opened, because en_log decides whether there is one.
void ZQEngineImp::readIni()
{
    ZQEngineContext &c = *context_;
    ZQreaderINI ini;
    // A read error alone does not end the method: if some sections were parsed, they are still
    // used. With nothing parsed, the context keeps its defaults.
    if (ini.readINI(c.confPath + "/zqengine.ini") != 0 && ini.sections().empty())
        return;
    ini.getValue("debug", "en_log", c.en_log, 0);
    ini.getValue("debug", "enable_log_for_voice", c.enable_log_for_voice, 0);
    int v = 0;
    ini.getValue("debug", "enable_log_for_render", v, 0);
    c.enable_log_for_render = v;
    // The shared variable goes back to 0 before the next key, so a key missing from the file
    // cannot inherit the value read before it.
    v = 0;
    ini.getValue("debug", "remote_control", v, 0);
    // Only the exact value 1 switches this on; a 2 counts as off. en_log differs: there, any value
    // but 0 opens the log.
    c.remote_control = v == 1;
    v = 0;
    ini.getValue("media", "fake_engine", v, 0);
    c.fake_engine = v == 1;
    v = 0;
    ini.getValue("media", "fake_encode", v, 0);
    c.fake_encode = v == 1;
    // The service credentials of the join request; their defaults are the
    // built-in values.
    std::string text;
    if (ini.getValue("restful", "appId", text) == 0 && !text.empty())
        c.restAppId = text;
    if (ini.getValue("restful", "secretKey", text) == 0 && !text.empty())
        c.restSecretKey = text;
    if (ini.getValue("restful", "serviceId", text) == 0 && !text.empty())
        c.restServiceId = text;
    // Unlike the three credentials above, an empty caFile entry is taken over and replaces the
    // value in the context.
    if (ini.getValue("restful", "caFile", text) == 0)
        c.restCaFile = text;
}

// Prunes old files in the log folders first and opens the new engine log afterwards. On the first
// run only the zq folder is created; the other folders are left for their own writers.
void ZQEngineImp::CreateEngineLog(bool withVc)
{
    ZQEngineContext &c = *context_;
    const std::string root = c.logPath + "/logs";
    const std::string zq = root + "/zq";
    if (!folderExists(zq))
        CreateDirectoryTree(zq.c_str());
    else
        RemoveOldZqengineLogFile(zq.c_str(), 2);
    // One row per folder: its name under the log root, the function that prunes it and the age
    // limit passed to that function. A null name makes the loop skip the row.
    struct Folder
    {
        const char *name;
        void (*prune)(const char *, int);
        int keepDays;
    };
    // The capture library's folder only at initialise.
    const Folder folders[] = {
        {withVc ? "vc" : nullptr, RemoveOldVCLogFile, 1},
        {"transport", RemoveOldTransportLogFile, 1},
        {"frel", RemoveOldFostrelFile, 2},
        {"linuxau", RemoveOldLinuxAuFile, 2},
    };
    for (const auto &f : folders) {
        if (!f.name)
            continue;
        const std::string path = root + "/" + f.name;
        // A folder that does not exist yet is passed over, not created.
        if (folderExists(path))
            f.prune(path.c_str(), f.keepDays);
    }
    if (folderExists(root + "/mc"))
        RemoveOldMediaCoreFile((root + "/mc").c_str(), 2.0f);
    if (folderExists(root + "/vhdcamera"))
        RemoveOldVhdLogFile((root + "/vhdcamera").c_str(), 2);

    // When the log cannot be opened, en_log goes to 0, and release then does not try to close a
    // log that was never open.
    if (EngineLogFile((zq + "/zqengine_log").c_str(), DEBUG_LEVEL_INFO) < 0) {
        c.en_log = 0;
        return;
    }
    ZQ_INFO("*****************************welcome********************************");
    ZQ_INFO("ZQEngine Version: %s.%s.%s.%s Build:  %s,%s)", "LINUX", "5", "3", "3", __DATE__,
            __TIME__);
    ZQ_INFO("ZQEngine Runing Time: %s.", EngineLogTimeText().c_str());
    // The opening lines are in the file from the start.
    EngineLogFlush();
}

// Checks the configuration, fills the context, builds the work centre, then starts the worker and
// the timer with the managers created in between. Returns -3 for a missing or empty appId, -4 when
// already initialized and -1 when the work centre refuses or an exception is caught.
int ZQEngineImp::initialize(const ZentrolConfig *config, ZentrolInitOptions *options)
{
    ZQ_INFO("Call VimoroRtc::ZQEngineImp::initialize Start.");
    try {
        if (!config || !config->appId) {
            ZQ_ERROR("config.appId is error");
            return -3;
        }
        if (config->appId[0] == '\0') {
            ZQ_ERROR("config.appId is empty");
            return -3;
        }
        // Tested after the configuration, so a second call with a bad appId answers -3, not -4.
        if (m_pWorkcenter) {
            ZQ_ERROR("ZQEngineImp have initialized");
            return -4;
        }
        ZQEngineContext &c = *context_;
        // Null must be turned into an empty text first, as building a std::string from a null
        // pointer is undefined.
        const std::string rtcServer = config->rtcServer ? config->rtcServer : "";
        const std::string logPath = config->logPath ? config->logPath : "";
        const std::string confPath = config->confPath ? config->confPath : "";
        // Without a path from the application, logs go next to the module itself; the
        // configuration path below falls back the same way.
        c.logPath = logPath.empty() ? GetModulePath() : logPath;
        std::printf("ZQ-logPath= %s\n ", c.logPath.c_str());
        c.confPath = confPath.empty() ? GetModulePath() : confPath;
        std::printf("ZQ-confPath= %s\n ", c.confPath.c_str());
        std::fflush(stdout);

        if (!c.logPath.empty()) {
            readIni();
            if (c.en_log != 0)
                CreateEngineLog(true);
        }
        // A null server leaves the context's value alone. joinChannel may still replace it for a
        // later join.
        if (config->rtcServer) {
            c.rtcServer = BracketIPv6Url(rtcServer);
            ZQ_INFO("Config rtcServer:%s.", c.rtcServer.c_str());
        }

        // The work centre keeps working with this raw context pointer, which is why release drops
        // the context after the work centre.
        m_pWorkcenter = new ShareWorkCenter(config->eventCallback, context_.get());
        if (m_pWorkcenter->Initialize(config, options) != 0) {
            ZQ_INFO("Call ShareWorkCenter Initialize Error...");
            // No thread or manager exists at this point, so deleting the work centre is enough.
            // Setting the pointer to null lets the application call initialize again.
            delete m_pWorkcenter;
            m_pWorkcenter = nullptr;
            return -1;
        }
        // The engine pointer and the room-control manager are in place before the worker starts,
        // so the first job already finds both.
        m_pWorkcenter->SetEngine(this);
        roomControlMgr_ = new ZQRoomControlMgrImp(m_pWorkcenter);

        // The thread gets this as its argument and uses m_pWorkcenter without a test, so it may
        // start only once the work centre exists.
        workerThread_ = webrtc::ThreadWrapper::CreateThread(
            IterateThread, this, webrtc::kNormalPriority, "ZQengineIterate");
        if (workerThread_)
            workerThread_->Start();
        m_pWorkcenter->SetEngStatus(GSTATUS_READY);
        audioDeviceMgr_ = new ZQAudioDevMgrImp(m_pWorkcenter);

        // Created before the timer thread, because TimerThread waits on this event without testing
        // it for null.
        timerEvent_ = webrtc::EventWrapper::Create();
        timerThread_ = webrtc::ThreadWrapper::CreateThread(
            TimerThread, this, webrtc::kNormalPriority, "ZQengineTimer");
        if (timerThread_)
            timerThread_->Start();
        customVideoDeviceMgr_ = new ZQVideoCustomDeviceMgrImp(m_pWorkcenter);
        videoStreamMgr_ = new ZQVideoStreamManagerImp(m_pWorkcenter);

        // The default camera: a virtual device as source 0, unless the
        // application captures video itself.
        if (options && options->bUseInsideCaputer) {
            // An srcid of -1 records that no default camera was opened; release closes the camera
            // only when the number is 0 or above.
            defaultCamera_.camera.srcid = -1;
        } else {
            // The text form of a UUID has 36 characters, so 37 leaves room for the closing zero.
            char id[37] = {0};
            tsk_uuidgenerate(&id);
            defaultCamera_.camera.type = kZQCameraVirtual;
            defaultCamera_.camera.name = std::string("Windows_Camera") + "0";
            defaultCamera_.camera.uniqueId = id;
            // The virtual camera has no hardware behind it, so the generated id serves as both the
            // unique id and the hardware id.
            defaultCamera_.camera.hw_uniqueid = id;
            defaultCamera_.camera.srcid = 0;
            customVideoDeviceMgr_->OpenVideoDeviceWithSrcid(defaultCamera_, 0);
        }

        // A fresh UUID, separate from the camera's, names this terminal for the lifetime of the
        // work centre.
        char uuid[37] = {0};
        tsk_uuidgenerate(&uuid);
        m_pWorkcenter->SetTerminalMd5(uuid);
    } catch (...) {
        ZQ_ERROR("Unknown exception");
        return -1;
    }
    ZQ_INFO("Call VimoroRtc::ZQEngineImp::initialize End.");
    return 0;
}

// ThreadWrapper calls this again as long as it returns true, so the result of Iterate decides
// whether the worker goes on.
bool ZQEngineImp::IterateThread(void *obj)
{
    return static_cast<ZQEngineImp *>(obj)->m_pWorkcenter->Iterate();
}

// One timer turn: wait, run the work centre's timer, write out the log. It returns true each time,
// so the thread ends only through SetNotAlive and Stop.
bool ZQEngineImp::TimerThread(void *obj)
{
    auto *engine = static_cast<ZQEngineImp *>(obj);
    // Waits up to 500 ms, which gives about two turns a second. stopThreads sets the event to cut
    // the wait short.
    engine->timerEvent_->Wait(500);
    // The wake may have come from stopThreads, so the thread checks that it is still alive before
    // it starts another timer run.
    if (engine->timerThread_ && engine->timerThread_->IsAlive() && engine->m_pWorkcenter)
        engine->m_pWorkcenter->OnTimer();
    // Information lines wait at most one timer turn in the log's buffer.
    EngineLogFlush();
    return true;
}

// Counts engine objects, not initialized engines; an engine being released on the detached thread
// still counts until its destructor runs.
int ZQEngineImp::LiveEngines()
{
    return liveEngines.load();
}

// Ends the engine in one of two ways: called from an application thread, it joins both threads and
// frees everything before returning; called from an engine callback, it returns first and frees
// later. In both cases the caller must not use the pointer again.
void ZQEngineImp::destroy()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::destroy";
    ZQ_INFO("call %s ", kName);
    localSharing_ = false;
    if (m_pWorkcenter) {
        // The status changes before the threads stop, so the operations that test for a running
        // conference refuse from here on.
        m_pWorkcenter->SetEngStatus(GSTATUS_RELEASED);
        // Pictures stop first, waiting for one under way: the application
        // may let its sinks go once destroy has returned, and a destroy from
        // an engine thread returns before the media SDK has ended.
        MediaEngine::ClearFrameTarget(m_pWorkcenter);
    }
    ZQ_INFO("free media framework ....");
    // True means both threads were joined, so nothing else can be inside the work centre and the
    // release can follow at once.
    if (stopThreads(kName)) {
        release();
        return;
    }
    // Called on an engine thread (from a callback): that thread cannot be
    // joined from itself and is still inside a call on the work centre, so
    // nothing may be freed yet. It has been told to end after that call; a
    // thread of its own waits for it and then releases everything. The rest
    // of the call reaches none of the callbacks the engine can forget, as the
    // application may delete them once destroy has returned.
    ZQ_ERROR("%s: an engine thread is still running, released when it ends", kName);
    if (m_pWorkcenter) {
        m_pWorkcenter->SetEngineCallBack(nullptr);
        m_pWorkcenter->SetRoomCallBack(nullptr);
        m_pWorkcenter->SetStreamCallBack(nullptr);
        m_pWorkcenter->SetMediaStatsObserver(nullptr);
        // Camera and audio plug events no longer reach the device managers'
        // callbacks; this waits for one being delivered on the media thread.
        m_pWorkcenter->SetCameraPlugSink(nullptr);
        m_pWorkcenter->SetAudioPlugSink(nullptr);
    }
    liveCallback_ = nullptr;
    // The lambda holds a bare this. That works because the engine object is deleted only at the
    // end of release, which in this case runs on this very thread.
    std::thread([this] {
        if (stopThreads("VimoroRtc::ZQEngineImp::destroy"))
            release();
    }).detach();
}

// Can be called twice: a thread that was joined has its pointer reset and is skipped, so the
// second call from destroy waits only for what is still running. False means at least one thread
// could not be joined.
bool ZQEngineImp::stopThreads(const char *name)
{
    // Both engine threads are stopped and joined before anything they use
    // is released: the timer first, then the worker.
    bool stopped = true;
    if (timerThread_) {
        // The flag goes down before the event is set. The other way round, the timer thread could
        // wake, still find itself alive and wait another 500 ms.
        timerThread_->SetNotAlive();
        if (timerEvent_)
            timerEvent_->Set();
        if (timerThread_->Stop()) {
            timerThread_.reset();
        } else {
            ZQ_ERROR("%s: could not stop thread_timer_ thread", name);
            stopped = false;
        }
    }
    if (workerThread_) {
        // Same order as for the timer: mark the thread as ending, then wake it in case it is
        // waiting for a job.
        workerThread_->SetNotAlive();
        if (m_pWorkcenter)
            m_pWorkcenter->Wake();
        if (workerThread_->Stop()) {
            workerThread_.reset();
        } else {
            ZQ_ERROR("%s: could not stop ZQengineIterate thread", name);
            stopped = false;
        }
    }
    return stopped;
}

// Runs only after stopThreads has answered true, on the application's thread or on the detached
// one. Deleted pointers are set to null as it goes.
void ZQEngineImp::release()
{
    // The managers go once both threads have ended (no job can reach them
    // any more): the audio-device manager, the custom video-device manager,
    // the video-stream manager, then the room-control manager, each before
    // the work centre it points to.
    delete audioDeviceMgr_;
    audioDeviceMgr_ = nullptr;
    // Both conditions matter: the manager is null if initialize never got that far, and the srcid
    // is below 0 when the application captures video itself.
    if (customVideoDeviceMgr_ && defaultCamera_.camera.srcid >= 0)
        customVideoDeviceMgr_->CloseVideoDevice(defaultCamera_);
    // The device manager leaves the work centre's camera plug seam as it goes.
    delete customVideoDeviceMgr_;
    customVideoDeviceMgr_ = nullptr;
    delete videoStreamMgr_;
    videoStreamMgr_ = nullptr;
    delete roomControlMgr_;
    roomControlMgr_ = nullptr;
    if (m_pWorkcenter) {
        // Release runs while the object is still whole; the delete comes only afterwards.
        m_pWorkcenter->Release();
        delete m_pWorkcenter;
        m_pWorkcenter = nullptr;
    }
    timerEvent_.reset();
    ZQ_INFO("free media framework ok.");
    // en_log is 0 when the log was switched off or failed to open, and then there is nothing to
    // close.
    if (context_ && context_->en_log)
        EngineLogClose();
    ZQ_INFO("Free all Resource OK!.");
    // Comes after the work centre, which was given the raw pointer to this context.
    context_.reset();
    // The last statement, and it has to stay last: no member may be touched after it.
    delete this;
}

// Writes one row of encoder settings into the context. It runs in joinChannel before the join job
// is posted, so the job finds the values in place.
void ZQEngineImp::applyVideoProfile(int profile)
{
    ZQEngineContext &c = *context_;
    struct Row
    {
        const char *line;
        int w, h, rate, start, min, max;
    };
    static const Row rows[] = {
        {"Encode540P--Encode (Width,Height,Fps)(%d, %d, %d)", 960, 540, 24, 500, 100, 1200},
        {"Encode720P --Encode (Width,Height,Fps)(%d, %d, %d)", 1280, 720, 24, 500, 100, 4000},
        {"Encode1080P -- Encode (Width,Height,Fps)(%d, %d, %d)", 1920, 1080, 24, 500, 100, 4000},
    };
    static const Row other = {
        "default Encode (Width,Height,Fps)(%d, %d, %d)", 1920, 1080, 24, 1200, 100, 4000};
    // The range test guards the array index. Profile 1 picks 1280x720 with a start bitrate of 500;
    // -1 or 7 falls to the default row, 1920x1080 with a start bitrate of 1200.
    const Row &r = profile >= 0 && profile <= 2 ? rows[profile] : other;
    c.encodeWidth = r.w;
    c.encodeHeight = r.h;
    c.encodeRate = r.rate;
    c.startBitrate = r.start;
    c.minBitrate = r.min;
    c.maxBitrate = r.max;
    char line[128];
    // The row's text is itself the format, so a new row needs exactly three %d places for width,
    // height and rate.
    std::snprintf(line, sizeof line, r.line, r.w, r.h, r.rate);
    ZQ_INFO("%s", line);
    ZQ_INFO("Encode (StartBitrate,MinBitrate,MaxBitrate)(%d, %d, %d)", r.start, r.min, r.max);
}

// Joins in stages: check arguments, reset the last join's data, ask the service, take over its
// answer, then post the job that contacts the media server. The service is asked on the caller's
// thread; the rest of the joining happens on the worker. A failure up to the in-conference test
// leaves the context as it was.
int ZQEngineImp::joinChannel(const char *token, const char *channelId, uint64_t userId,
                             const ZentrolJoinOptions *options, ZQRoomPreInfo *preInfo)
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::joinChannel";
    try {
        ZQ_INFO("%s Started.", kName);
        ShareWorkCenter *wc = m_pWorkcenter;
        if (!wc) {
            ZQ_ERROR("m_pWorkcenter is null  %s.", kName);
            return -11;
        }
        // Read once at the start, since JoinFirstClean below needs to know whether this join
        // belongs to a reconnect.
        const bool reconnecting = wc->IsDisconnectLeave();
        ZQ_INFO("%s", reconnecting ? "in Reconnting." : "not in Reconnting.");
        if (!token) {
            ZQ_ERROR("token is null  %s.", kName);
            return -3;
        }
        if (!channelId) {
            ZQ_ERROR("channelId is null  %s.", kName);
            return -3;
        }
        // Cross-company joining as this call's pre-information says, not as
        // the previous call left it.
        const bool enableCross = preInfo ? preInfo->bEnableCross : wc->bEnableCross.load();
        // A user id of 0 is accepted only for a cross-company join; the comparison with the
        // service's id is skipped for such a join as well.
        if (userId == 0 && !enableCross) {
            ZQ_ERROR("userId <= 0  %s.", kName);
            return -3;
        }
        // options is tested before its field, as the || stops at a null pointer. The emptiness
        // test below relies on both being set.
        if (!options || !options->userName) {
            ZQ_ERROR("userName is null %s.", kName);
            return -3;
        }
        if (!*token || !*options->userName) {
            ZQ_ERROR("strUserName or strToken is empty  %s.", kName);
            return -3;
        }
        // Collects what a later rejoin needs, copied into strings of its own, as the caller's
        // pointers may be gone by then.
        ShareWorkCenter::JoinParameters kept;
        kept.userName = options->userName;
        // Comes before the first change to the context, so a second join during a conference
        // cannot wipe the data of the running one.
        if (wc->GetEngStatus() == GSTATUS_INCONF) {
            ZQ_ERROR("in Conference  %s.", kName);
            return -4;
        }
        ZQEngineContext &c = *context_;
        // These must be cleared here because applyAnswer does not overwrite all of them:
        // relaymc_info_v3, for one, is set only when the answer has entries, and an old list would
        // otherwise be used for the new conference.
        c.relaymc_info_v3.clear();
        c.relaymc_info_v2.clear();
        c.mcAddr = 0;
        c.mcIPv6.clear();
        c.producttype = 0x10000;
        c.confId = 0;
        c.confPwd.clear();
        c.relatedCompanys.clear();
        c.stun_server_addrs.clear();
        c.relayserveraddrs_with_public_addr.clear();
        c.sdkUseIPv6 = false;
        c.token = token;
        // A new conference has no audio send channel yet; with the flag left set, startAudio would
        // answer 0 without opening one.
        audioStarted_ = false;
        // Without pre-information from the caller a default record is used, so the termtype,
        // usertype and speaker values read further down are defined either way.
        ZQRoomPreInfo pre = preInfo ? *preInfo : ZQRoomPreInfo();
        if (preInfo) {
            // A refusal does not stop the join.
            if (roomControlMgr_)
                roomControlMgr_->SetRoomPreInfo(pre);
            else
                wc->SetRoomPreInfo(pre);
            kept.preInfo = pre;
        }
        wc->preInfoSet = false;
        // A null server here keeps the one from initialize or from an earlier join.
        if (options->rtcServer) {
            c.rtcServer = BracketIPv6Url(options->rtcServer);
            ZQ_INFO("re Config rtcServer:%s.", c.rtcServer.c_str());
        }
        c.SetTermUName(options->userName);
        ZQ_INFO("re termUName :%s.", c.TermUName().c_str());

        ConfereceRestfulTool rest;
        rest.baseUrl = c.rtcServer;
        rest.token = token;
        rest.appId = c.restAppId;
        rest.secretKey = c.restSecretKey;
        rest.serviceId = c.restServiceId;
        rest.caFile = c.restCaFile;
        // Company id and password are optional. They go both into this request and into the kept
        // copy, so a rejoin sends the same ones.
        if (options->companyid) {
            rest.companyId = options->companyid;
            kept.companyid = options->companyid;
        }
        ConfereceRestfulTool::Request request;
        request.meetingNumber = channelId;
        if (options->channelPwd) {
            request.password = options->channelPwd;
            kept.channelPwd = options->channelPwd;
        }
        request.languageEnglish = c.languageEnglish;
        const int rest_result = rest.JoinMeeting(request, options->isStart);
        if (rest_result != 0) {
            ZQ_ERROR(" JoinMeeting  error ConfereceRestfulTool::JoinMeeting: %d", rest_result);
            // A -1 from the service call becomes -301, which sets it apart from the -1 this method
            // uses for its own failures. Other codes pass through unchanged.
            return rest_result == -1 ? -301 : rest_result;
        }
        const ConfereceRestfulTool::JoinMeetingInfo &info = rest.info;
        const bool started = LeadingInt(info.hasStarted) != 0;
        ZQ_INFO(" Meeting  state:%d", started ? 1 : 0);
        // A meeting that has not started ends the join only when specialtype is 1. The code
        // returned is positive (131853), so a caller must test for not equal to 0, not for below
        // 0.
        if (!started && c.specialtype == 1)
            return 0x2030d;
        // Runs only once the service has accepted the join, so a refused request does not clean up
        // the work centre.
        wc->JoinFirstClean(reconnecting);
        // The service's user id compared whole: ids of 2^31 and above are
        // ids like any other.
        if (!wc->bEnableCross && std::strtoull(info.daveVod.c_str(), nullptr, 10) != userId) {
            ZQ_ERROR("JoinMeeting  m_bEnableCross = %d", wc->bEnableCross ? 1 : 0);
            return -3;
        }
        if (info.isAudient == 1 && c.specialtype == 1) {
            ZQ_ERROR("JoinMeeting  specialtype not surport isAudient");
            return -13;
        }
        // Set before applyAnswer, which replaces a termtype of 0 with 274 and takes the usertype
        // from the service's answer.
        c.termtype = pre.termtype;
        ZQ_INFO("re termtype :%d.", c.termtype);
        c.usertype = pre.usertype;
        ZQ_INFO("re usertype :%d.", c.usertype);
        if (applyAnswer(info, rest.rawReply) != 0) {
            ZQ_ERROR("restful info is error..");
            return -1;
        }
        ZQ_INFO("SetVideoEncodeType.....");
        applyVideoProfile(options->videoProfile);
        // An MTU of 0 or below in the answer leaves the media layer's own size in force.
        if (info.MTU > 0 && wc->GetMedia())
            wc->GetMedia()->MediaSetNetworkMtuSize(info.MTU);
        wc->isSpeaker = pre.speaker;
        if (info.isAudient == 1) {
            const int r = joinCascade(info);
            if (r != 0)
                return r;
            wc->preInfoSet = false;
            kept.userId = userId;
            kept.channelId = channelId;
            kept.options = withoutTexts(*options);
            kept.token = token;
            wc->KeepJoinParameters(kept);
            ZQ_INFO("%s end.", kName);
            return 0;
        }
        if (c.sdkUseIPv6 && !c.mcIPv6.empty()) {
            // The last colon separates the port, because an IPv6 address has colons of its own:
            // for a:b:77 the host is a:b and the port 77. A colon at the very start means no host,
            // one at the very end no port, and both are refused.
            const size_t colon = c.mcIPv6.rfind(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 >= c.mcIPv6.size()) {
                ZQ_ERROR("mc_ipv6 address is not ip:port = %s", c.mcIPv6.c_str());
                return -4;
            }
        }
        ZQ_INFO("sdkUseIPv6=%s", c.sdkUseIPv6 ? "ture" : "false");
        if (wc->GetMedia()) {
            wc->GetMedia()->MediaStartTransportRelay(c.sdkUseIPv6 ? 1 : 0, 0);
            // The STUN list is used only when the answer named no relay servers; with relays
            // present it is left out.
            if (c.relayserveraddrs_with_public_addr.empty() && !c.stun_server_addrs.empty()) {
                ZQ_INFO("relayserveraddrs_with_public_addr is null, stun is not null, Set stun");
                wc->GetMedia()->MediaSetStunRelayServerAddress(c.stun_server_addrs.c_str());
            } else if (!c.relayserveraddrs_with_public_addr.empty()) {
                ZQ_INFO("relayserveraddrs_with_public_addr is not null, not set stun");
            }
        }
        auto *job = new ZQJobUserInitMC(wc);
        job->v2List = c.relaymc_info_v2;
        job->v3List = c.relaymc_info_v3;
        // mcip_port has two meanings. For IPv6 it holds just the port, with the host in mcIPv6;
        // otherwise it holds the numeric server address from the answer. isUseIPv6 is passed along
        // with it. The colon was checked above, so both substr calls are in range.
        if (c.sdkUseIPv6 && !c.mcIPv6.empty()) {
            const size_t colon = c.mcIPv6.rfind(':');
            job->mcIPv6 = c.mcIPv6.substr(0, colon);
            job->mcip_port = static_cast<uint64_t>(LeadingInt(c.mcIPv6.substr(colon + 1)));
        } else {
            job->mcip_port = c.mcAddr;
        }
        job->isUseIPv6 = c.sdkUseIPv6;
        job->u_id = c.termUId;
        job->relatedCompanys = c.relatedCompanys;
        // Everything the join keeps is kept before its job is posted: the
        // answer may come, and a callback may destroy the engine and its
        // work centre on the worker, before this call returns.
        wc->preInfoSet = false;
        kept.userId = userId;
        kept.channelId = channelId;
        kept.options = withoutTexts(*options);
        kept.token = token;
        wc->KeepJoinParameters(kept);
        ZQ_INFO("%s end.", kName);
        wc->PostUserJob(job, true);
        return 0;
    } catch (...) {
        // No exception may reach the application, so whatever is thrown on the way becomes -1.
        ZQ_ERROR("Unknown exception");
        return -1;
    }
}

// The audience counterpart of the media-server step in joinChannel: the same kind of job
// hand-over, but with the whole list of cascade addresses in place of one server.
int ZQEngineImp::joinCascade(const ConfereceRestfulTool::JoinMeetingInfo &info)
{
    ZQEngineContext &c = *context_;
    ShareWorkCenter *wc = m_pWorkcenter;
    // Entries "address:port", split at the last colon so an IPv6 address
    // needs no brackets.
    std::string joined;
    for (const std::string &entry : info.casList)
        joined += (joined.empty() ? "" : ",") + entry;
    // SplitCascadeList fills the entries and gives the index of the first IPv6 one; firstIPv6
    // stays at -1 when there is none. A malformed list ends the join with -1 before any state is
    // changed.
    std::vector<std::string> entries;
    int firstIPv6 = -1;
    if (!ShareWorkCenter::SplitCascadeList(joined, entries, firstIPv6)) {
        ZQ_ERROR("cas  addr incorrect, Please check...");
        return -1;
    }
    const bool useIPv6 = firstIPv6 >= 0;
    // The entries before the first IPv6 one are IPv4. With three entries and firstIPv6 at 2,
    // entries 0 and 1 are logged; with -1, all three are.
    const int ipv4Entries = useIPv6 ? firstIPv6 : static_cast<int>(entries.size());
    for (int i = 0; i < ipv4Entries; ++i)
        ZQ_INFO("casList[%d] %s is ipv4", i, entries[static_cast<size_t>(i)].c_str());
    c.sdkUseIPv6 = useIPv6;
    c.casList = info.casList;
    ZQ_INFO("cas sdkUseIPv6=%s", useIPv6 ? "ture" : "false");
    if (wc->GetMedia())
        wc->GetMedia()->MediaStartTransportRelay(useIPv6 ? 1 : 0, 0);
    // An audience member listens: its own audio starts muted.
    wc->ismuted = true;
    auto *job = new ZQJobUserInitCasMC(wc);
    job->casAddrs = joined;
    job->u_id = c.termUId;
    job->isUseIPv6 = useIPv6;
    wc->PostUserJob(job, true);
    return 0;
}

// Copies the service's answer into the context and the work centre. Returns 0, or -1 when a relay
// entry cannot be split, in which case joinChannel stops before posting a job.
int ZQEngineImp::applyAnswer(const ConfereceRestfulTool::JoinMeetingInfo &info,
                             const std::string &rawReply)
{
    ZQEngineContext &c = *context_;
    ShareWorkCenter *wc = m_pWorkcenter;
    if (info.isAudient != 1) {
        // An empty numeric address means the server is given as text in mcIpPort, which selects
        // IPv6. An audience member has no media server of its own here and skips this step.
        if (info.mcAddr.empty()) {
            c.mcIPv6 = info.mcIpPort;
            c.sdkUseIPv6 = true;
        } else {
            c.mcAddr = static_cast<uint64_t>(LeadingInt(info.mcAddr));
            c.sdkUseIPv6 = false;
        }
    }
    // The join answer names the call server the terminal meets the others
    // on; without one the in-process loopback answers. The user belongs to
    // the domain of the service it joined through, which the call server
    // names it with in the group-room lists.
    if (info.isAudient != 1 && wc->GetFostrelEvent())
        wc->GetFostrelEvent()->UseCallServer(info.callServer, info.callTicket, c.rtcServer);
    c.mediaGroupId = info.mediaGroupId;
    c.userCorpId = info.userCorpId;
    c.termUId = static_cast<int32_t>(LeadingInt(info.daveVod));
    c.usertype = static_cast<int32_t>(LeadingInt(info.userType));
    // joinChannel sets this already; the test keeps a 0 from ever going into the join.
    if (c.producttype == 0)
        c.producttype = 0x10000;
    c.confId = static_cast<uint64_t>(std::strtoull(info.confId.c_str(), nullptr, 10));
    wc->SetJoinMeetingInfo(info, rawReply);
    c.confPwd = info.confPwd;
    c.OCI = info.OCI;
    // A join starts muted: startAudio then opens the send channel but leaves sending off until an
    // unmute.
    wc->ismuted = true;
    if (c.termtype == 0)
        c.termtype = 274;
    std::string relays;
    // Joins the servers with a slash between them and none at the ends, so r1 and r2 become r1/r2
    // and an empty list stays an empty text.
    for (const auto &r : info.relayServer)
        relays += (relays.empty() ? "" : "/") + r;
    c.relayserveraddrs_with_public_addr = relays;
    if (!relays.empty())
        ZQ_INFO("relayserveraddrs_with_public_addr %s ", relays.c_str());
    // An empty list is not copied; the value cleared by joinChannel stays.
    if (!info.relayMcInfos.empty())
        c.relaymc_info_v3 = info.relayMcInfos;
    if (c.relaymc_info_v3.empty()) {
        ZQ_INFO("relaymc_info_v3 is null ");
    } else {
        std::list<std::string> pieces;
        // The first entry is checked piece by piece. Splitting from the right takes off the two
        // last fields, so colons inside an IPv6 address do not break it up; any count but three
        // parts refuses the answer.
        SplitString(c.relaymc_info_v3.front(), ",", pieces);
        for (const auto &piece : pieces) {
            std::list<std::string> parts;
            SplitFromRight(piece, ":", parts, 2);
            if (parts.size() != 3) {
                ZQ_ERROR("relaymc  addr incorrect, Please check...");
                return -1;
            }
            // This replaces the IPv6 choice made above from the server address, since the
            // connection goes by way of the relay.
            c.sdkUseIPv6 = IsIPv6Address(parts.back());
        }
        for (const auto &e : c.relaymc_info_v3)
            ZQ_INFO("relaymc v3 relay mc %s ", e.c_str());
    }
    std::string stun;
    for (const auto &s : info.stServer)
        stun += (stun.empty() ? "" : "/") + s;
    c.stun_server_addrs = stun;
    if (stun.empty())
        ZQ_INFO("stun_server_addrs is null ");
    else
        ZQ_INFO("stun_server_addrs %s ", stun.c_str());
    c.relatedCompanys = info.relatedCompanys;
    return 0;
}

void ZQEngineImp::setLocalSharingWhileIn()
{
    // Set first, checked second. If the user left in between, either this check sees the exit flag
    // or the second clearing in leaveChannel comes after this set; in both orders sharing ends up
    // false.
    localSharing_ = true;
    if (m_pWorkcenter && m_pWorkcenter->isUserExit.load())
        localSharing_ = false;
}

// Ends the conference at the user's wish and so also gives up a reconnect in progress. Returns -11
// without a work centre, -4 when the user has left already, otherwise the result of the exit call.
int ZQEngineImp::leaveChannel()
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (wc->isUserExit) {
        ZQ_ERROR("%s !", "You have already called it ExitConf");
        return -4;
    }
    localSharing_ = false;
    // Without this, the reconnect state would outlive the user's leaving; the attempt count goes
    // back to 0 along with it.
    if (wc->IsDisconnectLeave()) {
        wc->SetDisconnectLeave(false);
        wc->m_iCurrentConnectNum = 0;
    }
    wc->m_bStartLocalScreen = false;
    // A cascade joined through the room control has no audience answer: the
    // engine state says it is a cascade.
    const int left = wc->IsAudient() || wc->GetEngStatus() == GSTATUS_INCAS
                         ? wc->ExitCAS("user Exit", true)
                         : wc->ExitConf("user Exit", -1, true);
    // Cleared again after the exit flag is up: a share answer on the worker
    // that got past its exit check sets sharing before these lines or sees
    // the flag after its own set (setLocalSharingWhileIn,
    // StartLocalScreenWhileIn). A screen flag left set would let the next
    // meeting take screen frames no share was started for.
    localSharing_ = false;
    wc->m_bStartLocalScreen = false;
    return left;
}

// Leaves because the connection was lost, not because the user asked. It passes false where
// leaveChannel passes true, and keeps the reconnect state and the sharing flags untouched.
int ZQEngineImp::disConnectLeaveChannel()
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (wc->isUserExit) {
        ZQ_ERROR("%s !", "You have already called it ExitConf");
        return -4;
    }
    if (wc->IsAudient() || wc->GetEngStatus() == GSTATUS_INCAS)
        return wc->ExitCAS("", false);
    return wc->ExitConf("user Exit", -1, false);
}

// Ends the conference for everyone, which only the chair may do. Anyone else gets -1 and stays in
// the conference.
int ZQEngineImp::endChannel()
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    const int state = wc->GetEngStatus();
    if (state == GSTATUS_INCONF) {
        if (wc->GetOwnTermId() != wc->chairtermid) {
            ZQ_ERROR("You are not a chair man, no permission!!");
            return -1;
        }
        // Without a call-server client the request is skipped, and the chair still leaves below.
        if (IFOSTREL::IFostrel *client = getFostrelClient())
            client->ChairEndConf(wc->GetConfId(), wc->GetOwnTermId(), 1);
    } else {
        // Not being in a conference is logged but does not stop the call: it goes on to
        // leaveChannel, so a join still under way is ended too.
        ZQ_ERROR("endChannel %s:%d eng_sts err, eng->eng_status=%d",
                 "VimoroRtc::ZQEngineImp::endChannel", __LINE__, state);
    }
    leaveChannel();
    return 0;
}

bool ZQEngineImp::getChannelIng()
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return false;
    }
    // Tested before the status, so the answer is false from the moment the user leaves, even if
    // the status still says in conference.
    if (wc->isUserExit) {
        ZQ_ERROR("You have already called it ExitConf");
        return false;
    }
    if (wc->GetEngStatus() == GSTATUS_INCONF)
        return true;
    ZQ_ERROR("You are not in conference!!");
    return false;
}

int ZQEngineImp::GotoReConnect()
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    // Works only in the reconnecting state, so it cannot disturb a running conference.
    if (!wc->IsDisconnectLeave()) {
        ZQ_ERROR("%s !", "You are not ReConnect");
        return -4;
    }
    // The count restarts before the job is posted, so the job begins with the full number of
    // attempts.
    wc->m_iCurrentConnectNum = 0;
    wc->PostUserJob(new ZQJobUserToReconnect(wc), true);
    return 0;
}

bool ZQEngineImp::isDisconnectLeave()
{
    return m_pWorkcenter && m_pWorkcenter->IsDisconnectLeave();
}

void ZQEngineImp::setReConnectInfo(const ZQReConnectInfo *info)
{
    // Before initialize there is nowhere to keep the values, so the call is dropped without a
    // result; the application sets them afterwards.
    if (!m_pWorkcenter || !info)
        return;
    m_pWorkcenter->countNum = info->countNum;
    m_pWorkcenter->reconnectInterval = info->interval;
}

int ZQEngineImp::getReConnectCountNum()
{
    return m_pWorkcenter ? m_pWorkcenter->countNum.load() : 0;
}

int ZQEngineImp::getReConnectCurrentNum()
{
    return m_pWorkcenter ? m_pWorkcenter->m_iCurrentConnectNum.load() : 0;
}

// ---- media operations ----

namespace {

const char *const kNotInConference = "You are not in conference";

} // namespace

// Uses m_pWorkcenter without a test, so a caller must have checked it for null first. fn only
// names the refused operation in the log.
bool ZQEngineImp::inConferenceOrLog(const char *fn) const
{
    if (m_pWorkcenter->GetEngStatus() == GSTATUS_INCONF)
        return true;
    ZQ_ERROR("%s ! (%s)", kNotInConference, fn);
    return false;
}

int ZQEngineImp::startAudio()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::startAudio";
    ZQ_INFO("%s Start .....", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(kName))
        return -4;
    // A repeated start is a success, not an error. stopAudio is stricter and answers -4 when
    // nothing was started.
    if (audioStarted_) {
        ZQ_INFO("audio State already Start..");
        return 0;
    }
    // A failure here returns before audioStarted_ is set, so the application can simply try again.
    MediaBase *media = wc->GetMedia();
    if (!media || media->MediaOpenAudioSendChannel() < 0)
        return -1;
    // Opening the channel and sending on it are separate: a muted user gets an open channel with
    // sending off, and a later unmute needs no new channel.
    const bool send = !wc->ismuted;
    media->MediaSendAudioEnable(send);
    ZQ_INFO("%s  Set MediaSendAudioEnable %s", kName, send ? "true" : "false");
    audioStarted_ = true;
    ZQ_INFO("%s End.", kName);
    return 0;
}

int ZQEngineImp::stopAudio()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::stopAudio";
    ZQ_INFO("%s Started.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(kName))
        return -4;
    if (!audioStarted_) {
        ZQ_ERROR("State error");
        return -4;
    }
    MediaBase *media = wc->GetMedia();
    const int r = media ? media->MediaCloseAudioSendChannel() : -1;
    // Cleared even when closing failed, so the next startAudio opens a channel again instead of
    // reporting that audio is running.
    audioStarted_ = false;
    ZQ_INFO("%s End.", kName);
    return r < 0 ? -1 : 0;
}

// The common gate for startVideo and stopVideo: 0 lets them go on, and any refusal is -4, also
// without a work centre, where the audio calls answer -11.
int ZQEngineImp::videoStreamCheck(const char *fn)
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -4;
    }
    if (!inConferenceOrLog(fn))
        return -4;
    if (wc->IsDisconnectLeave()) {
        ZQ_WARN("You are in reconnecting");
        return -4;
    }
    return 0;
}

int ZQEngineImp::startVideo()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::startVideo";
    ZQ_INFO("%s Started.", kName);
    if (const int r = videoStreamCheck(kName))
        return r;
    // Stream 0, the default camera, through the video-stream manager.
    return videoStreamMgr_ ? videoStreamMgr_->startVideo(0) : -1;
}

int ZQEngineImp::stopVideo()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::stopVideo";
    ZQ_INFO("%s Started.", kName);
    if (const int r = videoStreamCheck(kName))
        return r;
    return videoStreamMgr_ ? videoStreamMgr_->stopVideo(0) : -1;
}

int ZQEngineImp::putMediaData(const uint8_t *data, int32_t length, const ZQMediaFormat *format)
{
    // The per-frame path: state tests and one call, no copy, no job.
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -4;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        // Frames keep coming while the engine reconnects, so that case is refused silently;
        // logging it would add one line per frame.
        if (!wc->IsDisconnectLeave())
            ZQ_ERROR("%s !", kNotInConference);
        return -4;
    }
    // Frames of kind 2 are taken only while sharedep_status is 1, when this terminal is the share
    // sender. A null format skips this test.
    if (format && format->kind == 2 && wc->sharedep_status.load() != 1) {
        ZQ_ERROR("You are not  share sender...");
        return -4;
    }
    // The manager reads the frame and never writes it.
    return videoStreamMgr_ ? videoStreamMgr_->putData(0, const_cast<uint8_t *>(data), length,
                                                      const_cast<ZQMediaFormat *>(format))
                           : -1;
}

// Does no state check of its own beyond the manager's existence; stream 0 is the default camera,
// as in startVideo.
int ZQEngineImp::muteDefaultVideo()
{
    return videoStreamMgr_ ? videoStreamMgr_->muteVideo(0) : -1;
}

int ZQEngineImp::unmuteDefaultVideo()
{
    return videoStreamMgr_ ? videoStreamMgr_->unmuteVideo(0) : -1;
}

int ZQEngineImp::muteAudio()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::muteAudio";
    ZQ_INFO("%s Started.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(kName))
        return -4;
    // Muting needs a started send channel, so startAudio has to come first; unmuteAudio has the
    // same rule.
    if (!audioStarted_) {
        ZQ_ERROR("isAudioStart is false State error");
        return -4;
    }
    auto *job = new (std::nothrow) ZQJobUserMuteAudio(wc);
    if (!job)
        return -1;
    job->confId = wc->GetConfId();
    // Acting terminal and target are the same id: this call mutes the user's own microphone, not
    // someone else's.
    job->termId = wc->GetOwnTermId();
    job->target = wc->GetOwnTermId();
    job->sponsor = 1;
    wc->PostUserJob(job, true);
    ZQ_INFO("%s End.", kName);
    return 0;
}

int ZQEngineImp::unmuteAudio()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::unmuteAudio";
    ZQ_INFO("%s Started.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(kName))
        return -4;
    if (!audioStarted_) {
        ZQ_ERROR("State error");
        return -4;
    }
    auto *job = new (std::nothrow) ZQJobUserUnMuteAudio(wc);
    if (!job)
        return -1;
    // The ids are read now, on the caller's thread, so the job carries the conference and terminal
    // as they were when the application asked.
    job->confId = wc->GetConfId();
    job->termId = wc->GetOwnTermId();
    job->stermid = wc->GetOwnTermId();
    job->sponsorid = 1;
    wc->PostUserJob(job, true);
    ZQ_INFO("%s End.", kName);
    return 0;
}

int ZQEngineImp::startScreen(const ZQScreenParam *param)
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::startScreen";
    ZQ_INFO("%s Start.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(kName))
        return -4;
    // A share that is already on refuses a second one with -4, so no second start job is posted.
    if (localSharing_)
        return -4;
    auto *job = new (std::nothrow) ZQJobUserStartSendDualVideo(wc);
    if (!job)
        return -1;
    // Only the low byte counts: 0x101 gives 1, while 0x100 gives 0. A null param means no shared
    // audio.
    job->sharedaudio = param && (param->shareAudio & 0xff) != 0 ? 1 : 0;
    wc->PostUserJob(job, true);
    wc->roomShareMode = false;
    localSharing_ = true;
    ZQ_INFO("%s End.", kName);
    return 0;
}

int ZQEngineImp::stopScreen()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::stopScreen";
    ZQ_INFO("%s Start.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    // Cleared before the conference test, so the local screen flag goes down even when the call is
    // then refused.
    wc->m_bStartLocalScreen = false;
    if (!inConferenceOrLog(kName))
        return -4;
    // While reconnecting no stop job is posted and the call answers 0; the local screen flag is
    // already down.
    if (wc->IsDisconnectLeave()) {
        ZQ_WARN("%s Current Stat is IsReConnect do not ZQJobUserStopSendDualVideo.", kName);
        return 0;
    }
    auto *job = new (std::nothrow) ZQJobUserStopSendDualVideo(wc);
    if (!job)
        return -1;
    wc->PostUserJob(job, true);
    wc->roomShareMode = false;
    localSharing_ = false;
    ZQ_INFO("%s End.", kName);
    return 0;
}

// Serves both muteScreen and unmuteScreen. It refuses with -3 where most media calls use -4.
int ZQEngineImp::pauseScreen(bool pause)
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(pause ? "VimoroRtc::ZQEngineImp::muteScreen"
                                 : "VimoroRtc::ZQEngineImp::unmuteScreen"))
        return -3;
    const int share = wc->sharedep_status.load();
    // Pausing needs a status of exactly 1. Resuming is refused only for 0 and 2, so it also works
    // from other values, such as the one a paused share may have.
    if (pause ? share != 1 : (share == 0 || share == 2)) {
        ZQ_ERROR("You are not  share sender...");
        return -3;
    }
    auto *job = new (std::nothrow) ZQJobUserChangeSendDualVideoStatus(wc);
    if (!job)
        return -1;
    job->termId = wc->GetOwnTermId();
    job->properties.isPauseSendDualVideo = pause;
    wc->PostUserJob(job, true);
    return 0;
}

int ZQEngineImp::muteScreen()
{
    return pauseScreen(true);
}

int ZQEngineImp::unmuteScreen()
{
    return pauseScreen(false);
}

// Serves both subscribing and unsubscribing. The user is looked up before a job is posted, so an
// unknown id gets -3 at once instead of failing later on the worker.
int ZQEngineImp::selectScreen(const ZQScreenSubscribe &key, bool subscribe)
{
    const char *const name = subscribe ? "VimoroRtc::ZQEngineImp::subscribeScreen"
                                       : "VimoroRtc::ZQEngineImp::unsubscribeScreen";
    ZQ_INFO("%s Started.", name);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -4;
    }
    if (!inConferenceOrLog(name))
        return -4;
    // The terminal table belongs to the worker: this lookup reads only the
    // atomic copy of each user id; the job looks again when it runs.
    if (!wc->ClearScreenSubscriptionOffWorker(key.userId)) {
        ZQ_ERROR("subscribeVideo error param err");
        return -3;
    }
    // The operation code tells the job the direction: 15 subscribes, 16 unsubscribes.
    const int operation = subscribe ? 15 : 16;
    if (subscribe)
        ZQ_INFO("%s select userId=%llu,expect_videosize_type=%d,streamType=%d ", name,
                static_cast<unsigned long long>(key.userId), operation, key.streamType);
    else
        ZQ_INFO("%s select userId=%llu,expect_videosize_type=%d ", name,
                static_cast<unsigned long long>(key.userId), operation);
    auto *job = new (std::nothrow) ZQJobUserSelectScreen(wc);
    if (!job)
        return -1;
    // Unsubscribing passes no receiver and stream type 0; only the user id of the key matters
    // then.
    job->receiver = subscribe ? key.receiver : nullptr;
    job->userId = key.userId;
    job->subscribe = subscribe;
    job->operation = operation;
    job->streamType = subscribe ? key.streamType : 0;
    wc->PostUserJob(job, true);
    ZQ_INFO("%s End.", name);
    return 0;
}

int ZQEngineImp::subscribeScreen(ZQScreenSubscribe key)
{
    return selectScreen(key, true);
}

int ZQEngineImp::unsubscribeScreen(uint64_t userId)
{
    ZQScreenSubscribe key;
    key.userId = userId;
    return selectScreen(key, false);
}

int ZQEngineImp::setLoudspeakerStatus(bool on)
{
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    ZQ_INFO("setLoudspeakerStatus Parm: %d", on ? 1 : 0);
    const int state = wc->GetEngStatus();
    // Allowed in a cascade as well as in a conference, since audience members listen too; the
    // audio send calls above accept a conference only.
    if (state != GSTATUS_INCONF && state != GSTATUS_INCAS) {
        ZQ_ERROR("Call the SetLoudspeakerStatus Error...");
        return -1;
    }
    ZQ_INFO("SetLoudspeakerStatus enable=%s", on ? "true" : "false");
    if (MediaBase *media = wc->GetMedia())
        media->MediaSetLoudspeakerStatus(on);
    return 0;
}

int ZQEngineImp::startMediaStats()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::startMediaStats";
    ZQ_INFO("%s Start.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConferenceOrLog(kName))
        return -4;
    // Leaving a conference ends the statistics thread: a flag left from
    // then does not refuse the next start.
    if (mediaStatsRunning_ && wc->HasMediaStatsTimer()) {
        ZQ_ERROR("%s !", "You have start MediaStats");
        return -1;
    }
    if (wc->EnableRecvStreamInfoIndication(1) < 0) {
        ZQ_ERROR("%s !", "EnableRecvStreamInfoIndication start fail");
        return -1;
    }
    // Set only after the work centre agreed, so a failed start can be repeated.
    mediaStatsRunning_ = true;
    ZQ_INFO("%s End.", kName);
    return 0;
}

int ZQEngineImp::stopMediaStats()
{
    static const char *const kName = "VimoroRtc::ZQEngineImp::stopMediaStats";
    ZQ_INFO("%s Start.", kName);
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return -4;
    // Either sign that nothing is running is enough. The flag is also put back to false, so it
    // agrees again with a statistics thread that ended when a conference was left.
    if (!mediaStatsRunning_ || !wc->HasMediaStatsTimer()) {
        mediaStatsRunning_ = false;
        ZQ_ERROR("%s !", "You haved stop MediaStats");
        return -1;
    }
    // A failed stop leaves the flag set, so the application can call stop again.
    if (wc->EnableRecvStreamInfoIndication(0) < 0) {
        ZQ_ERROR("%s !", "EnableRecvStreamInfoIndication stop fail");
        return -1;
    }
    mediaStatsRunning_ = false;
    ZQ_INFO("%s End.", kName);
    return 0;
}

// Serves both playout calls: it checks the state and posts a job that switches playout for the
// user's own terminal.
int ZQEngineImp::playOut(bool on)
{
    static const char *const kName =
        on ? "VimoroRtc::ZQEngineImp::unmutePlayOut" : "VimoroRtc::ZQEngineImp::mutePlayOut";
    ShareWorkCenter *wc = m_pWorkcenter;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -4;
    }
    ZQ_INFO("%s Start.", kName);
    if (wc->isUserExit) {
        ZQ_ERROR("%s !", "You have already called it ExitConf");
        return -4;
    }
    // An audience member is refused here, before the tests for a terminal id and a running
    // conference.
    if (wc->IsAudient()) {
        ZQ_ERROR("%s !", "You have not Power Exec");
        return -4;
    }
    const int own = wc->GetOwnTermId();
    // Terminal ids start at 1, so a lower value means that none has been assigned yet.
    if (own < 1) {
        ZQ_ERROR("%s  %s %d", "Input parameters error", kName, __LINE__);
        return -3;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference!!");
        return -4;
    }
    ZQ_INFO("MutePlayOutAudio  %d", own);
    auto *job = new (std::nothrow) ZQJobUserPlayOutAudio(wc);
    if (!job)
        return -1;
    job->confId = wc->GetConfId();
    job->termId = own;
    job->target = own;
    job->on = on;
    wc->PostUserJob(job, true);
    ZQ_INFO("%s End.", kName);
    return 0;
}

int ZQEngineImp::mutePlayOut()
{
    return playOut(false);
}

int ZQEngineImp::unmutePlayOut()
{
    return playOut(true);
}

// ---- the rest of the interface ----

ZQVideoStreamMgr *ZQEngineImp::getVideoStreamManager()
{
    if (!m_pWorkcenter) {
        ZQ_ERROR("initialize first... !");
        return nullptr;
    }
    // Not ready yet, or already released: in either case the manager is withheld.
    if (m_pWorkcenter->GetEngStatus() <= 0) {
        ZQ_ERROR("Engine Status != GSTATUS_READY.");
        return nullptr;
    }
    return videoStreamMgr_;
}

std::string ZQEngineImp::configString()
{
    // Gives the user name set by the last join. release drops the context, hence the test.
    return context_ ? context_->TermUName() : std::string();
}

std::list<ZQMediaPInfo> ZQEngineImp::sourceList()
{
    // Returns a copy made by the work centre, or an empty list before initialize.
    return m_pWorkcenter ? m_pWorkcenter->MpInfoListCopy() : std::list<ZQMediaPInfo>();
}

void ZQEngineImp::conferenceStrings(std::string out[4])
{
    // An array parameter arrives as a pointer, so it can be null despite the 4 in its type.
    if (!out)
        return;
    if (m_pWorkcenter) {
        m_pWorkcenter->ConferenceStrings(out);
        return;
    }
    // Without a work centre the caller's strings are emptied, so no old content is mistaken for
    // conference data.
    for (int i = 0; i < 4; ++i)
        out[i].clear();
}

void ZQEngineImp::setCurrentConnectNum(int32_t number)
{
    if (m_pWorkcenter)
        m_pWorkcenter->m_iCurrentConnectNum = number;
}

} // namespace VimoroRtc
