/*
 * Creates the engine, starts it and takes it down. initialize checks the configuration, fills the
 * shared context from it and from zqengine.ini, opens the log, creates the work centre and then
 * starts two threads: one runs the work centre's Iterate, the other calls its OnTimer. destroy
 * stops the threads before it releases the work centre and ends by deleting the engine. Before
 * initialize there is no work centre, and the calls that need one do nothing or report failure.
 */
#include "engine/managers/ZQEngineImp.h"

#include "engine/workcentre/EngineLogFile.h"
#include "engine/workcentre/EngineUtils.h"
#include "engine/workcentre/RemoveOldLogFile.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQFostrelEvent.h"
#include "engine/workcentre/ZQLog.h"
#include "engine/workcentre/ZQreaderINI.h"
#include "platform/webrtckit/EventWrapper.h"
#include "platform/webrtckit/ThreadWrapper.h"
#include "platform/webrtckit/tsk_debug.h"

#include <cstdio>
#include <new>
#include <sys/stat.h>

extern "C" VimoroRtc::ZQEngine *createZQEngine()
{
    std::printf("-------------createZQEngine %s\n", "VimoroRtc::createZQEngine");
    std::fflush(stdout);
    // When there is no memory for the object the result is null, which the caller has to check.
    return new (std::nothrow) VimoroRtc::ZQEngineImp();
}

namespace VimoroRtc {

namespace {

bool folderExists(const std::string &path)
{
    struct stat st
    {
    };
    // stat follows symbolic links, so a link to a directory counts as a folder, while a plain file
    // of that name does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

ZQEngineImp::ZQEngineImp()
    : context_(new ZQEngineContext())
{}

ZQEngineImp::~ZQEngineImp() = default;

void ZQEngineImp::setCallback(ZQEngineCallback *callback)
{
    // Before initialize the callback is dropped, not remembered; one wanted from the start goes
    // into config->eventCallback.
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

IFOSTREL::IFostrel *ZQEngineImp::getFostrelClient() const
{
    if (!m_pWorkcenter || !m_pWorkcenter->GetFostrelEvent())
        return nullptr;
    return m_pWorkcenter->GetFostrelEvent()->GetClient();
}

void ZQEngineImp::readIni()
{
    ZQEngineContext &c = *context_;
    ZQreaderINI ini;
    // A failed read is tolerated if at least one section was parsed; with none, the context keeps
    // the values it had.
    if (ini.readINI(c.confPath + "/zqengine.ini") != 0 && ini.sections().empty())
        return;
    ini.getValue("debug", "en_log", c.en_log, 0);
    ini.getValue("debug", "enable_log_for_voice", c.enable_log_for_voice, 0);
    ini.getValue("debug", "enable_log_for_render", c.enable_log_for_render, 0);
    int v = 0;
    ini.getValue("media", "fake_engine", v, 0);
    // Only 1 turns the fake engine on; a value of 2, for example, leaves it off.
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
    // Unlike the three texts above, an empty caFile is accepted and replaces the current value.
    if (ini.getValue("restful", "caFile", text) == 0)
        c.restCaFile = text;
}

void ZQEngineImp::CreateEngineLog(bool withVc)
{
    ZQEngineContext &c = *context_;
    const std::string root = c.logPath + "/logs";
    const std::string zq = root + "/zq";
    // A folder made just now has nothing to prune, so pruning is left to the runs that find it
    // there.
    if (!folderExists(zq))
        CreateDirectoryTree(zq.c_str());
    else
        RemoveOldZqengineLogFile(zq.c_str(), 2);
    struct Folder
    {
        // A null name makes the loop skip the row, which is how the vc folder drops out when
        // withVc is false.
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
        if (folderExists(path))
            f.prune(path.c_str(), f.keepDays);
    }
    if (folderExists(root + "/mc"))
        RemoveOldMediaCoreFile((root + "/mc").c_str(), 2.0f);
    if (folderExists(root + "/vhdcamera"))
        RemoveOldVhdLogFile((root + "/vhdcamera").c_str(), 2);

    // If the log cannot be opened, en_log goes back to 0; destroy tests the same flag before it
    // closes the log.
    if (EngineLogFile((zq + "/zqengine_log").c_str(), DEBUG_LEVEL_INFO) < 0) {
        c.en_log = 0;
        return;
    }
    ZQ_INFO("*****************************welcome********************************");
    ZQ_INFO("ZQEngine Version: %s.%s.%s.%s Build:  %s,%s)", "LINUX", "5", "3", "3", __DATE__,
            __TIME__);
    ZQ_INFO("ZQEngine Runing Time: %s.", EngineLogTimeText().c_str());
}

// Returns -3 for a missing or empty appId, -4 when a work centre already exists, -1 when the work
// centre fails to initialise or something throws, and 0 otherwise.
int ZQEngineImp::initialize(const ZentrolConfig *config, ZentrolInitOptions *options)
{
    ZQ_INFO("Call %s Start.", "VimoroRtc::ZQEngineImp::initialize");
    try {
        if (!config || !config->appId) {
            ZQ_ERROR("config.appId is error");
            return -3;
        }
        if (config->appId[0] == '\0') {
            ZQ_ERROR("config.appId is empty");
            return -3;
        }
        if (m_pWorkcenter) {
            ZQ_ERROR("ZQEngineImp have initialized");
            return -4;
        }
        ZQEngineContext &c = *context_;
        const std::string rtcServer = config->rtcServer ? config->rtcServer : "";
        const std::string logPath = config->logPath ? config->logPath : "";
        const std::string confPath = config->confPath ? config->confPath : "";
        c.logPath = logPath.empty() ? GetModulePath() : logPath;
        std::printf("ZQ-logPath= %s\n ", c.logPath.c_str());
        c.confPath = confPath.empty() ? GetModulePath() : confPath;
        std::printf("ZQ-confPath= %s\n ", c.confPath.c_str());
        std::fflush(stdout);

        if (!c.logPath.empty()) {
            // Needs confPath, set above, and must come before the test of en_log, which it loads.
            readIni();
            if (c.en_log != 0)
                CreateEngineLog(true);
        }
        if (config->rtcServer) {
            c.rtcServer = rtcServer;
            if (rtcServer.size() > 7 && IsIPv6Address(rtcServer.substr(7)))
                c.rtcServer = "http://[" + rtcServer.substr(7) + "]";
            ZQ_INFO("Config rtcServer:%s.", c.rtcServer.c_str());
        }

        // The work centre gets a plain pointer to the context, which this object owns, so destroy
        // deletes the work centre before it resets context_.
        m_pWorkcenter = new ShareWorkCenter(config->eventCallback, context_.get());
        if (m_pWorkcenter->Initialize(config, options) != 0) {
            ZQ_INFO("Call ShareWorkCenter Initialize Error...");
            delete m_pWorkcenter;
            m_pWorkcenter = nullptr;
            return -1;
        }
        m_pWorkcenter->SetEngine(this);

        // The worker is handed the work centre, not the engine, so the work centre must live until
        // this thread has stopped.
        workerThread_ = webrtc::ThreadWrapper::CreateThread(
            IterateThread, m_pWorkcenter, webrtc::kNormalPriority, "ZQengineIterate");
        if (workerThread_)
            workerThread_->Start();
        m_pWorkcenter->SetEngStatus(GSTATUS_READY);

        // Created before the timer thread, because TimerThread waits on it as its first step.
        timerEvent_ = webrtc::EventWrapper::Create();
        timerThread_ = webrtc::ThreadWrapper::CreateThread(
            TimerThread, this, webrtc::kNormalPriority, "ZQengineTimer");
        if (timerThread_)
            timerThread_->Start();

        // Room for the 36 characters of a UUID's text and the closing zero.
        char uuid[37] = {0};
        tsk_uuidgenerate(&uuid);
        m_pWorkcenter->SetTerminalMd5(uuid);
    } catch (...) {
        ZQ_ERROR("Unknown exception");
        return -1;
    }
    ZQ_INFO("Call %s End.", "VimoroRtc::ZQEngineImp::initialize");
    return 0;
}

// The thread wrapper repeats this call while it returns true, so the result of Iterate decides
// whether the worker goes on.
bool ZQEngineImp::IterateThread(void *obj)
{
    return static_cast<ShareWorkCenter *>(obj)->Iterate();
}

// One round of the timer: waits up to 500 ms, then calls OnTimer, so about twice a second. destroy
// cuts the wait short through the event, and the IsAlive test is there to keep that last round
// away from the work centre.
bool ZQEngineImp::TimerThread(void *obj)
{
    auto *engine = static_cast<ZQEngineImp *>(obj);
    engine->timerEvent_->Wait(500);
    if (engine->timerThread_ && engine->timerThread_->IsAlive() && engine->m_pWorkcenter)
        engine->m_pWorkcenter->OnTimer();
    return true;
}

// Must be called from a thread other than the timer and the worker, since it stops both and waits
// for them. The pointer is invalid on return.
void ZQEngineImp::destroy()
{
    ZQ_INFO("call %s ", "VimoroRtc::ZQEngineImp::destroy");
    localSharing_ = false;
    if (m_pWorkcenter)
        m_pWorkcenter->SetEngStatus(GSTATUS_RELEASED);
    ZQ_INFO("free media framework ....");

    if (timerThread_) {
        // Marked before the event is set: in the other order the thread could wake, still find
        // itself alive and begin another round.
        timerThread_->SetNotAlive();
        if (timerEvent_)
            timerEvent_->Set();
        if (timerThread_->Stop())
            timerThread_.reset();
        else
            ZQ_ERROR("%s: could not stop thread_timer_ thread", "VimoroRtc::ZQEngineImp::destroy");
    }
    // The worker is stopped and joined before the work centre releases the
    // queue, the media engine and the sink, so no job runs against them.
    if (workerThread_) {
        // The same order as for the timer: first the mark, then the wake-up.
        workerThread_->SetNotAlive();
        if (m_pWorkcenter)
            m_pWorkcenter->Wake();
        if (workerThread_->Stop())
            workerThread_.reset();
        else
            ZQ_ERROR("%s: could not stop ZQengineIterate thread",
                     "VimoroRtc::ZQEngineImp::destroy");
    }
    if (m_pWorkcenter) {
        m_pWorkcenter->Release();
        delete m_pWorkcenter;
        m_pWorkcenter = nullptr;
    }
    // The timer thread's event goes once the thread is gone.
    if (!timerThread_)
        timerEvent_.reset();
    ZQ_INFO("free media framework ok.");
    // The flag lives in the context, so this has to come before context_ is reset.
    if (context_ && context_->en_log)
        EngineLogClose();
    ZQ_INFO("Free all Resource OK!.");
    context_.reset();
    // Matches the new in createZQEngine; nothing may touch a member after this.
    delete this;
}

} // namespace VimoroRtc
