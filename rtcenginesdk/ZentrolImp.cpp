/*
 * The public SDK object is a layer over one engine: most operations fetch the engine or a manager,
 * return an error code when it is missing, and otherwise pass the call on. Construction makes the
 * engine and the desktop capture; initialize adds the managers, the engine callback and a thread
 * that refreshes the device list; destroy takes it all down in a fixed order. The members are
 * atomic pointers read afresh in each call, because the engine's, the capture's and the check
 * threads reach the object too. The expected order of calls is initialize, joinChannel, media
 * operations, leaveChannel or endChannel, destroy, and then deletion by the caller.
 */
#include "rtcenginesdk/ZentrolImp.h"

#include "nativehelpers/quistal/TalvoxMgr.h"
#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQVideoStreamMgr.h"
#include "rtcenginesdk/RudvaneLiveMgrImp.h"
#include "rtcenginesdk/ZQAudioDeviceMgrImp.h"
#include "rtcenginesdk/ZQEngineCallBackImp.h"
#include "rtcenginesdk/ZQQuistalCallBack.h"
#include "rtcenginesdk/ZQScreenSourceManagerImp.h"
#include "rtcenginesdk/ZQVideoDeviceMgrImp.h"
#include "rtcenginesdk/ZQVideoDeviceMgrKylinImp.h"
#include "rtcenginesdk/ZQVideoStreamMgrImp.h"

#include <chrono>

namespace VimoroRtc {

namespace {
// The video encoding group the engine context also starts from.
constexpr int32_t kJoinVideo[10] = {1280, 720, 30, 1280, 720, 24, 1500, 50, 3500, 2};
} // namespace

ZentrolImp::ZentrolImp()
{
    screenCaptureMgr_ = createDesktopCaptureMgr();
    engine_ = createZQEngine();
}

ZentrolImp::ZentrolImp(WithoutEngine)
{
    screenCaptureMgr_ = createDesktopCaptureMgr();
}

// An explicit destroy leaves both pointers null, so the teardown does not run a second time here.
ZentrolImp::~ZentrolImp()
{
    // A caller that forgot destroy still gets its threads stopped before the memory goes.
    if (engine_.load() || screenCaptureMgr_.load())
        destroy();
}

void ZentrolImp::reserved(ZQReservedRecord record)
{
    // Only the two texts travel on; the flag and the two numbers of the record are dropped.
    if (ZQEngine *e = engine())
        e->reserved(ZQReservedStrings{record.first, record.second});
}

void ZentrolImp::setProbeInfo(const char *token, const char *domains, bool edgeGroup,
                              uint64_t userId)
{
    // Kept with or without engine: the business library hands it over once,
    // as it initialises, whatever the engine's state.
    Zq::RMutexLocker guard(probeLock_);
    // A null pointer becomes an empty text, because building a std::string from null is undefined.
    // All four fields change under one lock, so probeInfo never returns a mix of two calls.
    probeInfo_.token = token ? token : "";
    probeInfo_.domains = domains ? domains : "";
    probeInfo_.edgeGroup = edgeGroup;
    probeInfo_.userId = userId;
}

ZQProbeInfo ZentrolImp::probeInfo() const
{
    Zq::RMutexLocker guard(probeLock_);
    // The copy is made while the guard is still held, so the caller owns a consistent record and
    // needs no lock to read it.
    return probeInfo_;
}

int32_t ZentrolImp::initialize(const ZentrolConfig *config)
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    ZentrolInitOptions options;
    options.bUseInsideCaputer = false;
    options.bUseInsideCreateSrcid = false;
    options.platform_type = 0;
    // The engine must accept the configuration before anything else is made. When it refuses, its
    // code is returned with no manager created and no thread started.
    const int32_t result = e->initialize(config, &options);
    if (result != 0)
        return result;

    auto *callback = new ZQEngineCallBackImp(this);
    engineCallback_ = callback;
    e->setCallback(callback);
    screenSourceMgr_ = new ZQScreenSourceManagerImp(this);
    videoStreamMgr_ = new ZQVideoStreamMgrImp(this);
    audioDeviceMgr_ = new ZQAudioDeviceMgrImp(e);
    liveMgr_ = new RudvaneLiveMgrImp(this);
    auto *data = new RudvaneDataMgr;
    // The record keeps the capture choice given to the engine, since two places depend on it: the
    // choice of device manager below and the device-check loop, which refreshes only when the flag
    // is false.
    data->bUseInsideCaputer = options.bUseInsideCaputer;
    dataMgr_ = data;
    // With the options above the engine captures no camera itself: the SDK's own manager.
    if (data->bUseInsideCaputer)
        videoDeviceMgr_ = new ZQVideoDeviceMgrKylinImp(this);
    else
        videoDeviceMgr_ = new ZQVideoDeviceMgrImp(
            this, config && config->logPath ? std::string(config->logPath) : std::string());
    conferenceCallback_ = config ? config->eventCallback : nullptr;
    // Set before the thread starts, because the loop tests it first and would otherwise end at
    // once. The thread comes last so that the data record and the device manager it reads already
    // exist.
    running_ = true;
    checkThread_ = std::thread([this] { deviceCheckLoop(); });
    return 0;
}

// Wakes once a second and refreshes the device list on every second wake. With round starting at
// 0, the wake after 1 s refreshes and leaves round at 1, the wake after 2 s only raises it to 2,
// and the wake after 3 s refreshes again. The lock is released only while waiting, so
// stopDeviceCheck waits for a refresh in progress.
void ZentrolImp::deviceCheckLoop()
{
    int32_t round = 0;
    Zq::RUniqueLock lock(checkLock_);
    while (running_) {
        // The predicate ends the wait early on a stop and ignores spurious wakes, which would
        // otherwise upset the one-second rhythm.
        lock.wait_for(checkWake_, std::chrono::seconds(1), [this] { return !running_.load(); });
        if (!running_)
            break;
        RudvaneDataMgr *data = dataMgr();
        ZQVideoDeviceManager *devices = videoDeviceMgr_.load();
        if (data && !data->bUseInsideCaputer && devices && round % 2 == 0) {
            devices->refreshDeviceList(2);
            ++deviceChecks_;
            round = 0;
        }
        ++round;
    }
}

void ZentrolImp::stopDeviceCheck()
{
    {
        // The flag changes under the lock the loop waits with. Without it, the notification could
        // fall between the loop's test and its sleep, and the stop would take up to another
        // second.
        Zq::RMutexLocker lock(checkLock_);
        running_ = false;
    }
    checkWake_.notify_all();
    // The thread is not joinable when initialize never got as far as starting it, or when it was
    // joined before. This must not run on the check thread itself, which cannot join itself.
    if (checkThread_.joinable())
        checkThread_.join();
}

int32_t ZentrolImp::joinChannel(const char *token, const char *channelId, uint64_t userId,
                                const ZentrolJoinOptions *options)
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    ZQRoomPreInfo pre;
    pre.producttype = 0;
    for (int i = 0; i < 10; ++i)
        pre.video[i] = kJoinVideo[i];
    pre.specialtype = 0;
    pre.bEnableCross = false;
    pre.languageEnglish = false;
    pre.termtype = 0;
    pre.speaker = false;
    pre.usertype = 1;
    ZQVideoDeviceManager *devices = videoDeviceMgr_.load();
    // A camera is announced to the channel only when the device manager knows of a device;
    // otherwise devinfos stays empty. The single source has id 0, the stream id that startVideo
    // and stopVideo also use.
    if (devices && devices->hasDevices()) {
        TermDeviceInfo camera;
        camera.kind = 1;
        ZQSourceInfo source;
        source.srcid = 0;
        source.name = "default";
        source.priority = 0;
        source.isOnLive = false;
        camera.sources.push_back(source);
        pre.devinfos.push_back(camera);
    }
    const int32_t result = e->joinChannel(token, channelId, userId, options, &pre);
    if (result != 0)
        return result;
    // Recorded only after the engine accepted the join, so a failed join leaves the previous
    // values. A successful join also turns notifyEngine back on, whatever setParameter had set
    // before.
    if (RudvaneDataMgr *data = dataMgr()) {
        data->userId = userId;
        data->notifyEngine = true;
    }
    return 0;
}

// Runs before the engine leaves, while the stops can still act on the channel. The results are
// ignored on purpose: stopScreen, for example, returns -1 when nothing is shared, and that must
// not keep the later steps from running.
void ZentrolImp::stopAllMedia()
{
    stopMediaStats();
    stopAudio();
    stopScreen();
    if (ZQVideoStreamMgrImp *streams = videoStreamMgr())
        streams->stopAllStreams();
}

int32_t ZentrolImp::leaveChannel()
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    stopAllMedia();
    // The caller gets the engine's leave result only; failures while stopping media are not
    // reported.
    return e->leaveChannel();
}

int32_t ZentrolImp::endChannel()
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    stopAllMedia();
    return e->endChannel();
}

int32_t ZentrolImp::startAudio()
{
    ZQEngine *e = engine();
    return e ? e->startAudio() : -1;
}

int32_t ZentrolImp::stopAudio()
{
    ZQEngine *e = engine();
    return e ? e->stopAudio() : -1;
}

int32_t ZentrolImp::startVideo(ZQVideoRenderCallback *render, ZQVideoProfileType profile)
{
    ZQVideoStreamMgrImp *streams = videoStreamMgr();
    if (!engine() || !streams)
        return -1;
    // The call without a stream id is shorthand for stream 0 of the SDK's stream manager;
    // stopVideo must use the same id to end what this starts.
    return streams->startVideo(0, render, profile);
}

int32_t ZentrolImp::stopVideo()
{
    ZQVideoStreamMgrImp *streams = videoStreamMgr();
    return streams ? streams->stopVideo(0) : -1;
}

int32_t ZentrolImp::subscribeVideo(uint64_t userId, ZQRenderSink *receiver,
                                   ZQVideoProfileType profile)
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    // Remote video goes straight to the engine's stream manager, not to the SDK's own, which
    // handles the local streams. Id 0 is the user's stream, and unsubscribeVideo has to name the
    // same one.
    ZQVideoStreamMgr *streams = e->getVideoStreamManager();
    if (!streams)
        return -11;
    return streams->subscribeVideo(userId, 0, receiver, profile);
}

int32_t ZentrolImp::unsubscribeVideo(uint64_t userId)
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    ZQVideoStreamMgr *streams = e->getVideoStreamManager();
    if (!streams)
        return -11;
    return streams->unsubscribeVideo(userId, 0);
}

int32_t ZentrolImp::muteAudio()
{
    ZQEngine *e = engine();
    return e ? e->muteAudio() : -1;
}

int32_t ZentrolImp::unmuteAudio()
{
    ZQEngine *e = engine();
    return e ? e->unmuteAudio() : -1;
}

int32_t ZentrolImp::muteVideo()
{
    ZQVideoStreamMgrImp *streams = videoStreamMgr();
    // The stream manager answers this with a fixed -9, so the result is -9 once the manager exists
    // and -1 without it; no video is paused. unmuteVideo behaves the same way.
    return streams ? streams->unsupported11(0) : -1;
}

int32_t ZentrolImp::unmuteVideo()
{
    ZQVideoStreamMgrImp *streams = videoStreamMgr();
    return streams ? streams->unsupported12(0) : -1;
}

int32_t ZentrolImp::startScreen(int32_t, const ZQScreenParam *param)
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    const ZQScreenParam defaults;
    const ZQScreenParam &p = param ? *param : defaults;
    // The engine enters the sharing state first and the capture starts second, with the frame rate
    // from the same parameters. A missing capture object counts as a failed start, with -1.
    const int32_t result = e->startScreen(&p);
    if (result != 0)
        return result;
    TalvoxMgr *capture = screenCaptureMgr();
    const int32_t started = capture ? capture->startCapture(3, 0, p.frameRate, 0) : -1;
    if (started != 0) {
        // Nothing to share: the engine does not stay in the sharing state it entered.
        e->stopScreen();
        return started;
    }
    // The callback object is made on the first share and reused by later ones; stopScreen only
    // detaches it, and destroy deletes it.
    ZQQuistalCallBack *callback = screenCaptureCallback_.load();
    if (!callback) {
        callback = new ZQQuistalCallBack(this);
        screenCaptureCallback_ = callback;
    }
    // The capture pointer cannot be null here, because a null one gave -1 above and returned.
    capture->setCallBack(callback);
    return 0;
}

int32_t ZentrolImp::startScreen(int32_t value)
{
    if (!engine())
        return -1;
    const ZQScreenParam defaults;
    return startScreen(value, &defaults);
}

int32_t ZentrolImp::startScreen()
{
    return startScreen(0);
}

int32_t ZentrolImp::requestScreenFrame()
{
    ZQEngine *e = engine();
    TalvoxMgr *capture = screenCaptureMgr();
    if (!e || !capture || !e->isLocalSharing())
        return -1;
    return capture->captureFrame();
}

int32_t ZentrolImp::stopScreen()
{
    ZQEngine *e = engine();
    if (!e || !e->isLocalSharing())
        return -1;
    // The callback is detached only when the capture reports that it stopped. The engine's sharing
    // state ends either way, and its code is the result.
    if (TalvoxMgr *capture = screenCaptureMgr())
        if (capture->stopCapture() == 0)
            capture->setCallBack(nullptr);
    return e->stopScreen();
}

int32_t ZentrolImp::muteScreen()
{
    ZQEngine *e = engine();
    RudvaneDataMgr *data = dataMgr();
    // A second mute in a row returns -1 without reaching the engine; unmuteScreen mirrors this, so
    // the flag and the engine's state change together.
    if (!e || !e->isLocalSharing() || !data || data->screenMuted)
        return -1;
    const int32_t result = e->muteScreen();
    // Only a pause the engine made: frames stay flowing when it refused.
    if (result == 0)
        data->screenMuted = true;
    return result;
}

int32_t ZentrolImp::unmuteScreen()
{
    ZQEngine *e = engine();
    RudvaneDataMgr *data = dataMgr();
    if (!e || !e->isLocalSharing() || !data || !data->screenMuted)
        return -1;
    const int32_t result = e->unmuteScreen();
    if (result == 0)
        data->screenMuted = false;
    return result;
}

int32_t ZentrolImp::putScreenFrame(uint8_t *data, int32_t length, ZQMediaFormat *format)
{
    ZQEngine *e = engine();
    RudvaneDataMgr *state = dataMgr();
    // The gate for captured frames: only the screen kind passes, and only while the engine is
    // sharing and not muted. A missing data record counts as not muted.
    if (!e || !format || format->kind != kZQMediaScreen || !e->isLocalSharing() ||
        (state && state->screenMuted))
        return -1;
    return e->putMediaData(data, length, format);
}

int32_t ZentrolImp::subscribeScreen(uint64_t userId, ZQRenderSink *receiver)
{
    ZQEngine *e = engine();
    if (!e)
        return 0;
    ZQScreenSubscribe key;
    key.userId = userId;
    key.receiver = receiver;
    key.streamType = 0;
    return e->subscribeScreen(key);
}

int32_t ZentrolImp::unsubscribeScreen(uint64_t userId)
{
    ZQEngine *e = engine();
    return e ? e->unsubscribeScreen(userId) : 0;
}

ZQScreenSourceManager *ZentrolImp::getScreenSourceManager()
{
    return screenSourceMgr_.load();
}

ZQVideoStreamManager *ZentrolImp::getVideoStreamManager()
{
    return videoStreamMgr_.load();
}

int32_t ZentrolImp::setMediaStatsObserver(ZQMediaStatsObserver *observer)
{
    ZQEngine *e = engine();
    if (!e)
        return -1;
    const int32_t result = e->setMediaStatsObserver(observer);
    // The pointer is kept even when the engine returns an error. The object stays the caller's:
    // destroy clears the pointer but does not delete it.
    mediaStatsObserver_ = observer;
    return result;
}

int32_t ZentrolImp::setParameter(int32_t key, const void *value, int32_t)
{
    RudvaneDataMgr *data = dataMgr();
    // Only key 27 has an effect: its first byte switches notifyEngine, with 0 for off and any
    // other value for on. The size is not looked at, so value must point to at least one readable
    // byte. The result is -9 for every key, this one included.
    if (key == 27 && value && data)
        data->notifyEngine = *static_cast<const uint8_t *>(value) != 0;
    return -9;
}

ZQRoomControlMgr *ZentrolImp::getRoomControlMgr()
{
    ZQEngine *e = engine();
    return e ? e->getRoomControlMgr() : nullptr;
}

void ZentrolImp::setReConnectInfo(const ZQReConnectInfo *info)
{
    if (ZQEngine *e = engine())
        e->setReConnectInfo(info);
}

int32_t ZentrolImp::getReConnectCountNum()
{
    // The engine's own limit, which setReConnectInfo changes (not a fixed 12).
    ZQEngine *e = engine();
    return e ? e->getReConnectCountNum() : -1;
}

int32_t ZentrolImp::getReConnectCurrentNum()
{
    ZQEngine *e = engine();
    return e ? e->getReConnectCurrentNum() : -1;
}

int32_t ZentrolImp::GotoReConnect()
{
    ZQEngine *e = engine();
    return e ? e->GotoReConnect() : -1;
}

int32_t ZentrolImp::startMediaStats()
{
    ZQEngine *e = engine();
    return e ? e->startMediaStats() : -1;
}

int32_t ZentrolImp::stopMediaStats()
{
    ZQEngine *e = engine();
    return e ? e->stopMediaStats() : -1;
}

RudvaneLive *ZentrolImp::getLiveManager()
{
    return liveMgr_.load();
}

int32_t ZentrolImp::mutePlayOut()
{
    ZQEngine *e = engine();
    return e ? e->mutePlayOut() : -1;
}

int32_t ZentrolImp::unmutePlayOut()
{
    ZQEngine *e = engine();
    return e ? e->unmutePlayOut() : -1;
}

// Ends everything initialize and the constructor made, but not the object itself. Each owned
// pointer is swapped with null before its object is deleted, so a repeated call finds nothing left
// to delete and later operations see a missing manager. The order follows who calls whom: threads
// stop before the objects they use are freed.
void ZentrolImp::destroy()
{
    // 1. Leave: media stops, the streams close their cameras.
    if (engine()) {
        leaveChannel();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // 2. The device-check thread.
    conferenceCallback_ = nullptr;
    // Has to come before the video-device manager is deleted, because the loop calls
    // refreshDeviceList through a plain pointer it has loaded.
    stopDeviceCheck();
    // 3. The engine's threads no longer reach the SDK: detach waits for a leave indication
    //    in progress.
    if (ZQEngineCallBackImp *callback = engineCallback_.load()) {
        callback->detach();
        if (ZQEngine *e = engine())
            e->setCallback(nullptr);
    }
    // 4. The desktop capture: its thread stops before the callback it calls goes away.
    if (TalvoxMgr *capture = screenCaptureMgr_.exchange(nullptr)) {
        capture->setCallBack(nullptr);
        delete capture;
    }
    // 5. The cameras: the video-device manager closes the capture library, whose threads
    //    reach the SDK object and the engine through the sinks.
    delete videoDeviceMgr_.exchange(nullptr);
    // 6. The engine: it stops its worker and timer threads, the last ones that could call a
    //    manager or the stream callback.
    if (ZQEngine *e = engine_.exchange(nullptr))
        e->destroy();
    // 7. Nothing calls the rest any more.
    delete screenCaptureCallback_.exchange(nullptr);
    delete engineCallback_.exchange(nullptr);
    delete videoStreamMgr_.exchange(nullptr);
    delete audioDeviceMgr_.exchange(nullptr);
    delete liveMgr_.exchange(nullptr);
    delete screenSourceMgr_.exchange(nullptr);
    delete dataMgr_.exchange(nullptr);
    mediaStatsObserver_ = nullptr;
}

bool ZentrolImp::hasEngineVideoStream()
{
    ZQEngine *e = engine();
    // Tells whether putEngineVideoData would find a target, since both look for the engine's
    // stream manager.
    return e && e->getVideoStreamManager();
}

int ZentrolImp::putEngineVideoData(int32_t streamId, const uint8_t *data, int32_t length,
                                   ZQMediaFormat *format)
{
    ZQEngine *e = engine();
    ZQVideoStreamMgr *streams = e ? e->getVideoStreamManager() : nullptr;
    if (!streams)
        return -1;
    // The cast only drops const to fit the parameter type of putData; no copy of the frame is made
    // here.
    return streams->putData(streamId, const_cast<uint8_t *>(data), length, format);
}

ZQVideSteamCallback *ZentrolImp::sdkStreamCallback()
{
    ZQVideoStreamMgrImp *streams = videoStreamMgr();
    // Null means either no stream manager or no callback set, so the caller has to test the result
    // before using it.
    return streams ? streams->callback() : nullptr;
}

int32_t ZentrolImp::findStreamByDevice(const std::string &deviceId)
{
    ZQVideoStreamMgrImp *streams = videoStreamMgr();
    // Returns -1 when there is no stream manager.
    return streams ? streams->findStreamByDevice(deviceId) : -1;
}

uint64_t ZentrolImp::localUserId()
{
    RudvaneDataMgr *data = dataMgr();
    // 0 stands for no data record, as after destroy.
    return data ? data->userId.load() : 0;
}

} // namespace VimoroRtc

extern "C" {

VimoroRtc::Zentrol *createZentrol()
{
    // Returns null when there is no memory for the object, so the caller must test it before
    // calling initialize.
    return new (std::nothrow) VimoroRtc::ZentrolImp();
}

const char *getZqSdkVersion()
{
    return "5.3.0";
}

void setZqLogLevel() {}
}
