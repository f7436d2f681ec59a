/*
 * Stands between the engine and the media SDK in both directions. Calls from the engine are turned
 * into SDK records and calls; captured frames pass through SendMediaRawData, sendRaw and the frame
 * counter on their way in. The SDK's callbacks come back on its own threads and reach the work
 * centre only if it is the current target and matches the user value given to MediaInit. MediaInit
 * has to come before MediaStreamInit, because it stores the user value and configuration pointer
 * that the stream setup reads. The two targets and the picture count are shared by the whole
 * process, while the media state belongs to the engine object.
 */
#include "rtcengine/workcentre/MediaEngine.h"

#include "rtcengine/workcentre/ShareWorkCenter.h"

#include "platform/corelib/RMutex.h"
#include "platform/webrtckit/TickTime.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace VimoroRtc {

namespace {

// The work centre that frames go to: the SDK is one per process, so is the
// target. Frames are handed on only when the SDK's user value is that work
// centre (a wrapper started with another user value gets none).
std::atomic<ShareWorkCenter *> g_frameTarget{nullptr};
// The pictures' own copy of the target. A picture on its way into the work
// centre and its sinks counts in g_rendering for the whole call, with no
// lock held: a sink that calls back or blocks holds up no other picture and
// no other engine. Clearing the target waits until the pictures counted
// are out, so that once the render path is stopped nothing reaches the work
// centre or the application's sinks; a sink that stops the engine from
// inside its picture does not wait at all (t_rendering): two such pictures
// on two threads would wait for each other.
std::atomic<ShareWorkCenter *> g_renderTarget{nullptr};
std::atomic<int> g_rendering{0};
// A depth rather than a flag: if pictures nest on one thread, leaving the inner one must not make
// the thread look as if it were outside.
thread_local int t_rendering = 0;
// Wakes a clear waiting for the count to reach 0 (taken before notifying,
// so that a clear between its check and its wait is not missed).
Zq::RMutex g_renderingLock;
std::condition_variable g_renderingIdle;

// Holds the count for as long as a picture is inside onRender, on whatever path it leaves. It
// cannot be copied, since a copy would lower the count once more than it was raised.
class Rendering
{
public:
    Rendering()
    {
        // The count goes up before the target is read, and ClearFrameTarget clears the target
        // before it reads the count. With the default sequentially consistent order at least one
        // side sees the other: either the picture finds no target or the clear finds the picture.
        // Weaker ordering or swapped steps would break this.
        g_rendering.fetch_add(1);
        ++t_rendering;
    }
    ~Rendering()
    {
        --t_rendering;
        // fetch_sub gives the value before the subtraction, so 1 means that this was the last
        // picture out. With two pictures inside, the first to leave gets 2 and wakes nobody, the
        // second gets 1 and notifies.
        if (g_rendering.fetch_sub(1) == 1) {
            Zq::RMutexLocker lock(g_renderingLock);
            g_renderingIdle.notify_all();
        }
    }
    Rendering(const Rendering &) = delete;
    Rendering &operator=(const Rendering &) = delete;
};

// The media SDK's callbacks, on its threads.
void onRender(int talkId, int streamIndex, int format, int flags, const uint8_t *data,
              const uint8_t *plane1, const uint8_t *plane2, int width, int height, void *user)
{
    // Counted before the target is read: a clear that comes after the read
    // sees the count and waits.
    const Rendering counted;
    ShareWorkCenter *target = g_renderTarget.load();
    // Addresses are compared, so MediaInit must have been given the ShareWorkCenter pointer
    // itself; a pointer to another object that merely owns it would match nothing and the picture
    // would be dropped.
    if (target && user == target)
        target->OnRenderFrame(talkId, streamIndex, format, flags, data, plane1, plane2, width,
                              height);
}
void onP2pState(int, void *) {}
// Gives the work centre for a callback, or null when none is set or the user value belongs to
// something else. The callbacks below drop their event on null.
ShareWorkCenter *targetOf(void *user)
{
    ShareWorkCenter *target = g_frameTarget.load();
    return target && user == target ? target : nullptr;
}
// Device plug events go to the device managers' seams, local audio frames
// to the room-control callback.
void onCameraPlug(int type, const EmvCameraDevice *camera, void *, void *user)
{
    if (ShareWorkCenter *target = targetOf(user))
        target->OnMediaCameraPlug(type, camera);
}
void onAudioPlug(int type, const char *recordName, const char *playoutName, void *user)
{
    if (ShareWorkCenter *target = targetOf(user))
        target->OnMediaAudioPlug(type, recordName, playoutName);
}
void onAudioFrame(int kind, int on, EmvAudioFormat *format, void *user)
{
    if (ShareWorkCenter *target = targetOf(user))
        target->OnMediaAudioFrame(kind, on, format);
}
void onStreamTimeOut(int state, void *user)
{
    if (ShareWorkCenter *target = targetOf(user))
        target->OnMediaStreamTimeOut(state);
}
void onAudioQuality(int *level, void *user)
{
    ShareWorkCenter *target = targetOf(user);
    if (target && level)
        target->OnMediaAudioQuality(*level);
}
// The SDK gets 0 back whether or not a work centre took the event.
int onAudioNotify(int type, void *user, EmvAudioFormat *format)
{
    if (ShareWorkCenter *target = targetOf(user))
        target->OnMediaAudioNotify(type, format);
    return 0;
}
void onActiveVoice(const EmvActiveVoice *voices, int count, void *user)
{
    if (ShareWorkCenter *target = targetOf(user))
        target->OnMediaActiveVoice(voices, count);
}
void onAIServer(int, const char *, void *) {}

// Lets the codes 1 to 10 and 100 through and turns the rest into 0: 7 stays 7, 100 stays 100, 11
// becomes 0.
int platformForSdk(int platform)
{
    return (platform >= 1 && platform <= 10) || platform == 100 ? platform : 0;
}

// Falls back to 0 for anything but the three turned right angles, so 270 stays 270 while 45 and
// -90 become 0. Frames are thus sent unrotated rather than refused.
int rotationForSdk(int rotation)
{
    return rotation == 90 || rotation == 180 || rotation == 270 ? rotation : 0;
}

} // namespace

MediaEngine::MediaEngine()
{
    // Both counting windows start at construction. A first frame that arrives a second or more
    // later therefore closes its window at once, with a count of 1.
    const int64_t now = webrtc::TickTime::MillisecondTimestamp();
    camera_.start = now;
    screen_.start = now;
}

MediaEngine::~MediaEngine() = default;

// Makes target the receiver of both the events and the pictures, replacing any earlier one. It
// does not wait for pictures that are still inside the earlier target; only ClearFrameTarget does.
void MediaEngine::SetFrameTarget(ShareWorkCenter *target)
{
    g_frameTarget = target;
    g_renderTarget = target;
}

// Detaches target, then waits until the pictures in progress are out, so the caller can stop its
// sinks afterwards. The caller must not hold a lock that a picture needs in order to finish, or
// the wait will not end.
void MediaEngine::ClearFrameTarget(ShareWorkCenter *target)
{
    ShareWorkCenter *expected = target;
    // Cleared only if it still holds this target, so that a late clear by an old work centre does
    // not detach the one that has replaced it.
    g_renderTarget.compare_exchange_strong(expected, nullptr);
    // A failed exchange writes the value it found into expected, so it has to be set again before
    // the second exchange.
    expected = target;
    g_frameTarget.compare_exchange_strong(expected, nullptr);
    // Waits for the pictures on their way in, which read the target before
    // it was cleared; from inside a picture it cannot (see above).
    if (t_rendering > 0)
        return;
    // The count is for the whole process, so this also waits for pictures that matched no target.
    // The condition is tested before sleeping and after each wake-up, which covers a count that is
    // already 0 and a spurious wake-up.
    Zq::RUniqueLock lock(g_renderingLock);
    lock.wait(g_renderingIdle, [] { return g_rendering.load() == 0; });
}

// Brings up the SDK and registers the callbacks. A second call before MediaUninit returns -1 and
// leaves the stored user value and configuration as they were.
int MediaEngine::MediaInit(void *user, const MediaSetup &setup, ZQEngineContext *config)
{
    if (state_.status & 1u) {
        ZQ_INFO("media stream has been initialized.");
        return -1;
    }
    user_ = user;
    // Only the pointer is kept. MediaStreamInit and MediaStartSendDeskShared read through it
    // later, so the configuration must outlive those calls; null is allowed and selects their
    // defaults.
    config_ = config;
    // The format below gives 19 characters for a four-digit year, and the terminating zero fills
    // the twentieth byte. A longer format needs a larger buffer.
    char startTime[20] = {0};
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    std::strftime(startTime, sizeof(startTime), "%Y-%m-%d-%H-%M-%S", &tm);
    ZQ_INFO("use_sdk_captue = %s", setup.bUseInsideCaputer ? "true" : "false");

    EmvInitRecord rec{};
    rec.reserved = 0;
    rec.writeLog = setup.log;
    rec.platformType = platformForSdk(setup.platform_type);
    rec.hardDecode = setup.useHardDecode;
    rec.hardEncode = setup.useHardEncode;
    rec.useOwnCapture = setup.bUseInsideCaputer;
    rec.logPath = config ? config->logPath.c_str() : "";
    rec.confPath = config ? config->confPath.c_str() : "";
    rec.startTime = startTime;
    rec.render = onRender;
    rec.user = user;
    rec.createSrcid = setup.bUseInsideCreateSrcid;
    InitMediaCore(&rec);

    // Bit 0 is what the checks in MediaInit and MediaUninit go by. Bits 1, 2, 3, 5 and 6 start
    // afresh, while bit 4 and those above 6 are kept: a status of 0x7E becomes 0x7F here and 0x11
    // after the next line.
    state_.status |= 1u;
    state_.status &= ~((1u << 1) | (1u << 2) | (1u << 3) | (1u << 5) | (1u << 6));
    state_.userData = user;

    // The user value registered with the callbacks is the one targetOf compares with the current
    // target. Registering a different value would make those events disappear without an error.
    MediaCoreRegisterAudioAndVedioPluged(onCameraPlug, onAudioPlug, onAudioFrame, user);
    MediaSetP2pStateCallback(onP2pState, user);
    MediaSetStreamTimeOutStateCallback(onStreamTimeOut, user);
    MediaCoreRegisterAudioQualityObserver(onAudioQuality, user);
    MediaCoreRegisterAudioNotifyCallback(onAudioNotify, user);
    return 0;
}

// Shuts the SDK down and clears bit 0, which lets MediaInit run again. The stored user value and
// configuration stay, and so does the frame target: ClearFrameTarget is a separate step.
int MediaEngine::MediaUninit()
{
    if (!(state_.status & 1u)) {
        ZQ_INFO("media stream has not been initialized.");
        return -1;
    }
    UnInitMediaCore();
    state_.status &= ~1u;
    return 0;
}

// Fills the stream record from the configuration given to MediaInit, or from fixed defaults if
// that was null, and sets the SDK up with it. The configuration is read at this moment, so a later
// change to it does not alter this record.
int MediaEngine::MediaStreamInit()
{
    state_.talkInitialised = 1;
    state_.videoSendPending = 0;
    EmvStreamInitRecord rec{};
    rec.enabled = 1;
    if (config_) {
        // This switch is reduced to 0 or 1; the two audio switches below go through with the
        // values they have.
        rec.mediaSwitch = config_->mediaSwitch != 0 ? 1 : 0;
        rec.audioSwitch2 = config_->audioSwitch2;
        rec.audioSwitch1 = config_->audioSwitch1;
        rec.sampleRate = config_->audioSampleRate;
        rec.encodeWidth = config_->encodeWidth;
        rec.encodeHeight = config_->encodeHeight;
        rec.encodeStartBitrate = config_->startBitrate;
        rec.encodeMinBitrate = config_->minBitrate;
        rec.encodeMaxBitrate = config_->maxBitrate;
        rec.encodeFrameRate = config_->encodeRate;
        rec.confId = config_->confId;
    } else {
        // What is not set in this branch, such as the two audio switches and the conference id,
        // stays 0 from the cleared record.
        rec.mediaSwitch = 1;
        rec.sampleRate = 48000;
        rec.encodeWidth = 1280;
        rec.encodeHeight = 720;
        rec.encodeStartBitrate = 1500;
        rec.encodeMinBitrate = 50;
        rec.encodeMaxBitrate = 3500;
        rec.encodeFrameRate = 24;
    }
    // Taken from the media state now, so the local terminal id has to be stored there before this
    // method is called.
    rec.localTermId = state_.localTermId;
    MediaCoreMulTalkRegisterActiveVoiceCallBack(onActiveVoice, user_);
    MediaCoreMulTalkAIServerRegisterCallback(onAIServer, user_);
    MediaCoreMulTalkInit(&rec);
    return 0;
}

int MediaEngine::MediaOpenCamera(bool open, int camera)
{
    if (open)
        ZQ_INFO("MediaEngine::MediaOpenCamera MediaCoreMulTalkOpenCamera open... ");
    else
        ZQ_INFO("MediaEngine::MediaOpenCamera MediaCoreMulTalkOpenCamera close... ");
    MediaCoreMulTalkOpenCamera(open ? 1 : 0, camera);
    return 0;
}

// Starts sending a share. The source and the video flag are not parameters: they are read from the
// media state, so the caller must put them there first.
int MediaEngine::MediaStartSendDeskShared(int streamId, int a, int b)
{
    // The two switches work in opposite senses: shareSwitch1 raises the mode from 1 to 3, while
    // shareSwitch2 lowers the flag from 1 to 0. Without a configuration the pair is 1 and 1.
    const int mode = config_ && config_->shareSwitch1 ? 3 : 1;
    const int flag = config_ && config_->shareSwitch2 ? 0 : 1;
    MediaCoreMulTalkStartDataShareSend(streamId, state_.shareSource, mode, flag, a, b,
                                       state_.shareSendVideo ? 1 : 0);
    return 0;
}

int MediaEngine::MediaStopSendDeskShared(int streamId)
{
    // Forgets the source, so the next share has to store its own before starting. The video flag
    // in the media state is left as it is.
    state_.shareSource = 0;
    MediaCoreMulTalkStopDataShareSend(streamId);
    return 0;
}

// Stream id 0 is refused with -1 before the SDK is called, and MediaStopRecvDeskShared refuses it
// in the same way. A nonzero flag is passed on as 6, zero as 4.
int MediaEngine::MediaStartRecvDeskShared(int streamId, void *forward, int b, int c, int flag)
{
    if (streamId == 0) {
        ZQ_ERROR("stream id is 0");
        return -1;
    }
    MediaCoreMulTalkStartDataShareReceive(streamId, forward, b, c, flag ? 6 : 4);
    return 0;
}

int MediaEngine::MediaStopRecvDeskShared(int streamId)
{
    if (streamId == 0) {
        ZQ_ERROR("stream id is 0");
        return -1;
    }
    MediaCoreMulTalkStopDataShareReceive(streamId);
    return 0;
}

// Hands the whole list to the SDK in one call. A null or empty list returns 0 without calling it,
// so passing an empty list does not clear addresses set earlier.
int MediaEngine::MediaSetRemoteAddress(const ZQRemoteAddress *entries, int count)
{
    if (!entries || count <= 0)
        return 0;
    std::vector<EmvRemoteAddress> rec(static_cast<size_t>(count));
    // Each entry gets 128 bytes, two strings of 64: entry 2 has its first at offset 256 and its
    // second at 320. The vector has its full size before the loop because the records point into
    // it; growing it inside the loop could move the strings away from those pointers.
    std::vector<char> buffers(static_cast<size_t>(count) * 128, 0);
    for (int i = 0; i < count; ++i) {
        char *a1 = &buffers[static_cast<size_t>(i) * 128];
        char *a2 = a1 + 64;
        // Copies 63 of the 64 bytes and leaves the last one at the zero it was created with, so
        // the string ends even if the source fills its whole array. Both strings hold the same
        // address; only the ports may differ.
        std::memcpy(a1, entries[i].addr, 63);
        std::memcpy(a2, entries[i].addr, 63);
        rec[i].id = entries[i].id;
        rec[i].addr1 = a1;
        rec[i].port1 = entries[i].port1;
        rec[i].addr2 = a2;
        rec[i].port2 = entries[i].port2;
    }
    MediaCoreMulTalkSetRemoteAddress(rec.data(), count);
    return 0;
}

int MediaEngine::MediaTestSpeakerStart(int, const char *file, int)
{
    ZQ_INFO("Start Speaker Test!.");
    return TestSpeakerStart(0, file, 1);
}

int MediaEngine::MediaTestSpeakerStop(int)
{
    ZQ_INFO("Stop Speaker Test!.");
    return TestSpeakerStop(0);
}

int MediaEngine::MediaTestMicStop(int)
{
    ZQ_INFO("Stop Mic Test!.");
    return TestMicStop(0);
}

const char *MediaEngine::MediaGetCurrentSpeakerDevice()
{
    return MediaCoreGetCurrentAudioOutputDev();
}

int MediaEngine::MediaSetSpeakerDevice(const char *name)
{
    // The log prints an empty string for a null name, because %s must not be given null. The SDK
    // still receives the null itself.
    ZQ_INFO("Call %s  Start. audio_name =%s", "MediaEngine::MediaSetSpeakerDevice",
            name ? name : "");
    return MediaCoreSetAudioOutputDev(name);
}

const char *MediaEngine::MediaGetCurrentMicDevice()
{
    return MediaCoreGetCurrentAudioCaptureDev();
}

int MediaEngine::MediaRunningChgAudioCapDev(const char *name)
{
    ZQ_INFO("Call %s Start. dev_name=%s", "MediaEngine::MediaRunningChgAudioCapDev",
            name ? name : "");
    return MediaCoreMulTalkRunningChgAudioRecordDev(name);
}

int MediaEngine::MediaRunningChgAudioOutDev(const char *name)
{
    ZQ_INFO("Call %s Start. dev_name=%s", "MediaEngine::MediaRunningChgAudioOutDev",
            name ? name : "");
    return MediaCoreMulTalkRunningChgAudioPlayoutDev(name);
}

const EmvStatus *MediaEngine::MediaGetStatus()
{
    return MediaCoreMulTalkGetStatus();
}

int MediaEngine::MediaReadP2pAddress(EmvP2pEntry *mapped, EmvP2pEntry *seen)
{
    EmvP2pAddress buffer{};
    GetP2pAddress(&buffer);
    // Either pointer may be null when the caller wants only one of the two addresses.
    if (mapped)
        *mapped = buffer.entries[0];
    if (seen)
        *seen = buffer.entries[1];
    return 0;
}

// Fetches into a local record first and then replaces the copy in the media state. As it writes
// shared state, it belongs on the thread that owns that state; others use MediaReadP2pAddress.
int MediaEngine::MediaGetP2pAddress()
{
    EmvP2pAddress buffer{};
    GetP2pAddress(&buffer);
    // The record is cleared and only its first two entries are filled, so whatever else it holds
    // reads as zero and nothing from an earlier fetch remains.
    std::memset(&state_.p2pAddress, 0, sizeof(state_.p2pAddress));
    state_.p2pAddress.entries[0] = buffer.entries[0];
    state_.p2pAddress.entries[1] = buffer.entries[1];
    return 0;
}

int MediaEngine::MediaSetStunRelayServerAddress(const char *address)
{
    ZQ_INFO("Call %s address=%s", "MediaEngine::MediaSetStunRelayServerAddress",
            address ? address : "");
    SetStunRelayServerAddress(address);
    return 0;
}

int MediaEngine::MediaSetInsideRelayServerNoPublicAddress(const char *address)
{
    ZQ_INFO("Call %s address=%s", "MediaEngine::MediaSetInsideRelayServerNoPublicAddress",
            address ? address : "");
    SetInsideRelayServerNoPublicAddress(address);
    return 0;
}

int MediaEngine::MediaSetInsideRelayServerWithPublicAddress(const char *address)
{
    ZQ_INFO("Call %s address=%s", "MediaEngine::MediaSetInsideRelayServerWithPublicAddress",
            address ? address : "");
    SetInsideRelayServerWithPublicAddress(address);
    return 0;
}

int MediaEngine::MediaStartPlayingFileAsMicrophone(int talkId, const char *file)
{
    ZQ_INFO("Call %sStart. talk_id=%d,name =%s", "MediaEngine::MediaStartPlayingFileAsMicrophone",
            talkId, file ? file : "");
    MediaCoreMulTalkStartPlayingFileAsMicrophone(talkId, file);
    return 0;
}

namespace {
// Translates the engine's codes and carries the rest over. The pixels are not copied: the result
// points to the caller's planes, which must stay valid while it is used.
EmvRawVideoFrame convertRaw(const ZQRawVideoFrame &f)
{
    EmvRawVideoFrame r{};
    // Formats 0 to 5 are the same on both sides, 9 becomes 6, and other values fall back to 0: 3
    // stays 3 and 7 becomes 0.
    r.format = (f.format >= 0 && f.format <= 5) ? f.format : (f.format == 9 ? 6 : 0);
    r.rotation = (f.rotation == 0 || f.rotation == 90 || f.rotation == 180 || f.rotation == 270)
                     ? f.rotation
                     : 0;
    r.mirror = f.mirror;
    r.width = f.width;
    r.height = f.height;
    r.size0 = f.size0;
    r.size1 = f.size1;
    r.size2 = f.size2;
    r.plane0 = f.plane0;
    r.plane1 = f.plane1;
    r.plane2 = f.plane2;
    return r;
}
} // namespace

// A null frame returns 0 without reaching the SDK, so the result does not tell a skipped frame
// from one handed over.
int MediaEngine::MediaInRawVideoWithSrcid(int kind, const ZQRawVideoFrame *frame, int srcid)
{
    if (!frame)
        return 0;
    EmvRawVideoFrame r = convertRaw(*frame);
    MediaCoreInRawVideoWithSrcid(kind, &r, srcid);
    return 0;
}

int MediaEngine::MediaInRawVideo(int kind, const ZQRawVideoFrame *frame)
{
    if (!frame)
        return 0;
    EmvRawVideoFrame r = convertRaw(*frame);
    MediaCoreInRawVideo(kind, &r);
    return 0;
}

int MediaEngine::MediaInRawAudio(const ZQAudioRecord *audio)
{
    if (!audio)
        return 0;
    EmvAudioFormat f{};
    f.sampleRate = audio->sampleRate;
    f.channels = audio->channels;
    f.bytesPerSample = audio->bytesPerSample;
    f.samplesPerFrame = audio->samplesPerFrame;
    // Only the pointer is passed, so the caller's samples must remain valid during the call.
    f.samples = audio->samples;
    f.reserved = 0;
    MediaCoreInRawAudio(&f);
    return 0;
}

int MediaEngine::MediaRequestKeyFrame(int termId, int srcId)
{
    // Terminal ids start at 1 here; zero or a negative id gives -1 and no request is made.
    if (termId < 1)
        return -1;
    MediaCoreRequestKeyFrame(termId, srcId);
    return 0;
}

int MediaEngine::MediaCpuLoadNotify(const ZQCpuLoad &load)
{
    // Packs two bytes into one number, the first load above the second: 50 and 30 give 50 * 256 +
    // 30 = 12830. The masks keep one value from spilling into the other, but anything over 255
    // wraps, so 300 would go out as 44.
    const int packed = ((load.first & 0xff) << 8) | (load.second & 0xff);
    return MediaCoreCpuLoadNotify(packed);
}

int MediaEngine::MediaSetLoudspeakerStatus(bool enable)
{
    ZQ_INFO("%s enable=%s", "MediaEngine::MediaSetLoudspeakerStatus", enable ? "true" : "false");
    MediaCoreSetLoudspeakerStatus(enable ? 1 : 0);
    return 0;
}

int MediaEngine::MediaSetLocalRecordAudioCallbackStatus(bool on,
                                                        const ZQAudioCallbackFormat &format)
{
    // The caller decides the sample rate and the bytes per sample; 2 channels and 480 samples per
    // frame stay fixed. Those 480 samples last 10 ms at 48000 Hz and 30 ms at 16000 Hz.
    EmvAudioFormat f{48000, 2, 1, 480, nullptr, 0};
    f.sampleRate = format.sampleRate;
    f.bytesPerSample = format.third;
    return MediaCoreSetLocalRecordAudioCallbackStatus(on ? 1 : 0, &f);
}

int MediaEngine::MediaSetLocalPlayOutAudioCallbackStatus(bool on,
                                                         const ZQAudioCallbackFormat &format)
{
    // Built in the same way as for the recording callback above, so the two should be changed
    // together.
    EmvAudioFormat f{48000, 2, 1, 480, nullptr, 0};
    f.sampleRate = format.sampleRate;
    f.bytesPerSample = format.third;
    return MediaCoreSetLocalPlayOutAudioCallbackStatus(on ? 1 : 0, &f);
}

int MediaEngine::MediaSetApmNsMode(int mode)
{
    // Modes 0, 1 and 2 go through; anything else, -1 or 7 for instance, becomes 3.
    return MediaCoreMultalkApmNsMode(mode >= 0 && mode <= 2 ? mode : 3);
}

// Counts frames in windows of at least a second and logs one window in five. No timer is involved:
// a window closes when a frame arrives, so after a pause the count covers more than a second and
// is logged without scaling.
void MediaEngine::countFrame(FrameWindow &w, bool camera, int srcid, int width, int height)
{
    bool report = false;
    int32_t reportSrcid = 0, reportFrames = 0, reportWidth = 0, reportHeight = 0;
    {
        // Frames may come in on several threads, so the window is changed and the figures for the
        // log are copied under its lock.
        Zq::RMutexLocker lock(w.mutex);
        ++w.frames;
        w.width = width;
        w.height = height;
        // Cameras share one window: the count takes in all their frames, and the srcid, like the
        // size, is that of the latest frame.
        if (camera)
            w.srcid = srcid;
        const int64_t now = webrtc::TickTime::MillisecondTimestamp();
        if (now - w.start >= 1000) {
            if (w.counter % 5 == 0) {
                report = true;
                reportSrcid = w.srcid;
                reportFrames = w.frames;
                reportWidth = w.width;
                reportHeight = w.height;
                // Set to 1, not 0, because 0 would report the very next window. From 1 the
                // following four windows raise it to 5, and the fifth finds 5 % 5 == 0 and
                // reports.
                w.counter = 1;
            } else {
                ++w.counter;
            }
            w.start = now;
            w.frames = 0;
            w.width = 0;
            w.height = 0;
        }
    }
    // Logged outside the lock: a slow log never holds up another camera's frames.
    if (report) {
        if (camera)
            ZQ_INFO("stream yuv %s srcid:%d  1:fps:%d w:%d h:%d", "MediaEngine::SendMediaRawData",
                    reportSrcid, reportFrames, reportWidth, reportHeight);
        else
            ZQ_INFO("screen stream %s  1:fps:%d w:%d h:%d", "MediaEngine::SendMediaRawData",
                    reportFrames, reportWidth, reportHeight);
    }
}

// The common end of both SendMediaRawData overloads, which must have set the format and the planes
// in rec already. Any kind but 1 is treated as a screen here, so the callers have to turn other
// kinds away first.
int MediaEngine::sendRaw(int srcid, const ZQFrameDesc &desc, EmvRawVideoFrame &rec)
{
    const bool camera = desc.kind == 1;
    countFrame(camera ? camera_ : screen_, camera, srcid, desc.width, desc.height);
    rec.width = desc.width;
    rec.height = desc.height;
    rec.mirror = desc.mirror;
    rec.rotation = rotationForSdk(desc.rotation);
    if (camera) {
        // A srcid of 0 means that the camera frame carries none and takes the SDK call without
        // one. For screen frames the srcid is ignored.
        if (srcid != 0)
            MediaCoreInRawVideoWithSrcid(EMV_KIND_CAMERA, &rec, srcid);
        else
            MediaCoreInRawVideo(EMV_KIND_CAMERA, &rec);
    } else {
        MediaCoreInRawVideo(EMV_KIND_SCREEN, &rec);
    }
    return 0;
}

// Takes a frame whose planes are already separate. The length serves only as a check for an empty
// frame; the sizes passed on are those in planes. A rejected frame returns 0, just as a sent one
// does.
int MediaEngine::SendMediaRawData(int srcid, const ZQPlanes &planes, int length,
                                  const ZQFrameDesc &desc)
{
    if (length <= 0 || (desc.kind != 1 && desc.kind != 2))
        return 0;
    EmvRawVideoFrame rec{};
    // Format 9 becomes 4 for a screen only; a camera's format goes through unchanged. This differs
    // from convertRaw, so the two paths cannot share one mapping.
    rec.format = desc.kind == 2 && desc.format == 9 ? 4 : desc.format;
    rec.plane0 = planes.data[0];
    rec.size0 = planes.size[0];
    // For other formats only the first plane is passed on, and the remaining two stay null with
    // size 0.
    if (rec.format == EMV_FORMAT_I420) {
        rec.plane1 = planes.data[1];
        rec.size1 = planes.size[1];
        rec.plane2 = planes.data[2];
        rec.size2 = planes.size[2];
    }
    return sendRaw(srcid, desc, rec);
}

// Takes a frame in one contiguous buffer. For I420 it works out where the planes lie; for other
// formats the whole buffer goes out as the first plane, without a check against the width and
// height. Frames rejected here are not counted, since counting happens in sendRaw.
int MediaEngine::SendMediaRawData(int srcid, const uint8_t *buffer, int length,
                                  const ZQFrameDesc &desc)
{
    if (!buffer || length <= 0 || (desc.kind != 1 && desc.kind != 2))
        return 0;
    EmvRawVideoFrame rec{};
    rec.format = desc.kind == 2 && desc.format == 9 ? 4 : desc.format;
    rec.plane0 = buffer;
    rec.size0 = length;
    if (rec.format == EMV_FORMAT_I420) {
        // Split as planar 4:2:0 only when the buffer holds the whole frame;
        // odd sizes round the chroma planes up.
        if (desc.width <= 0 || desc.height <= 0)
            return 0;
        // Calculated in 64 bits so that large dimensions do not overflow the product. A 5x3 frame
        // has n = 15 and c = 3 * 2 = 6, so it needs 27 bytes, with the second plane at offset 15
        // and the third at 21.
        const int64_t n = int64_t(desc.width) * desc.height;
        const int64_t c = int64_t((desc.width + 1) / 2) * ((desc.height + 1) / 2);
        if (int64_t(length) < n + 2 * c) {
            ZQ_WARN("frame buffer too short: %d bytes for %dx%d", length, desc.width, desc.height);
            return 0;
        }
        // Replaces the full length set above, so bytes after the frame belong to no plane. The
        // narrowing loses nothing: n and c are no larger than length, which is itself an int.
        rec.size0 = static_cast<int>(n);
        rec.plane1 = buffer + n;
        rec.size1 = static_cast<int>(c);
        rec.plane2 = buffer + n + c;
        rec.size2 = static_cast<int>(c);
    }
    return sendRaw(srcid, desc, rec);
}

// Returns 0 as soon as the SDK call has been made, as do many of the short methods below. That 0
// says nothing about whether the SDK succeeded; only the methods that return the SDK's own value
// do.
int MediaEngine::MediaStreamStart()
{
    MediaCoreMulTalkStart();
    return 0;
}

int MediaEngine::MediaStreamStop()
{
    MediaCoreMulTalkStop();
    return 0;
}

int MediaEngine::MediaAddRecStream(int termId, int srcId, int type, void *buffer)
{
    MediaCoreMulTalkAddRecStream(termId, srcId, type, buffer, 0);
    return 0;
}

int MediaEngine::MediaRemoveRecStream(int termId, int srcId, int type)
{
    MediacoreMulTalkRemoveRecStream(termId, srcId, type);
    return 0;
}

int MediaEngine::MediaSendAudioEnable(bool enable)
{
    MediaCoreMulTalkSetSendAudio(enable ? 1 : 0);
    return 0;
}

int MediaEngine::MediaPlayOutAudioEnable(bool enable)
{
    MediaCoreMulTalkSetPlayOutAudio(enable ? 1 : 0);
    return 0;
}

int MediaEngine::MediaSendDesktopSharedVideo(int a, int b, bool send)
{
    MediaCoreMulTalkSetSendDesktopSharedVideo(a, b, send ? 1 : 0);
    return 0;
}

int MediaEngine::MediaGetPlayoutDataLevel()
{
    return MediaCoreGetPlayoutDataLevel();
}

int MediaEngine::MediaTestMicStart(int, int *level, int, int)
{
    return TestMicStart(0, level, 0, 0);
}

int MediaEngine::MediaGetSpeakerDevices(EmvDeviceList *list)
{
    return MediaCoreGetAudioOutputDevices(list);
}

int MediaEngine::MediaGetSpeakerLevel()
{
    return GetSpeakerLevel();
}

int MediaEngine::MediaSetSpeakerLevel(int volume)
{
    return SetSpeakerLevel(volume);
}

int MediaEngine::MediaGetMicDevices(EmvDeviceList *list)
{
    return MediaCoreGetAudioCaptureDevices(list);
}

int MediaEngine::MediaSetMicDevice(const char *name)
{
    return MediaCoreSetAudioCaptureDev(name);
}

int MediaEngine::MediaGetMicLevel()
{
    return GetMicLevel();
}

int MediaEngine::MediaSetMicLevel(int volume)
{
    return SetMicLevel(volume);
}

int MediaEngine::MediaGetCameraDevicesInThisComputer(const EmvCameraDevice **items, int *count)
{
    return MediaCoreGetCameraDevicesInThisComputer(items, count);
}

int MediaEngine::MediaGetCameraPresets(int a, int b, void *c)
{
    return MediaCoreUserGetCameraPresets(a, b, c);
}

int MediaEngine::MediaOpenVideoDeviceWithSrcid(const EmvCameraOpen *device, int wantSrcid)
{
    // Logged on both sides of the call, so a start line without its end line points to an open
    // that has not returned.
    ZQ_INFO("%s Start wantSrcid=%d .", "MediaEngine::MediaOpenVideoDeviceWithSrcid", wantSrcid);
    int rc = MediaCoreOpenVideoDeviceWithSrcid(device, wantSrcid);
    ZQ_INFO("MediaEngine::MediaOpenVideoDeviceWithSrcid End.");
    return rc;
}

int MediaEngine::MediaOpenVideoDevice(const EmvCameraOpen *device)
{
    return MediaCoreOpenVideoDevice(device);
}

int MediaEngine::MediaCloseVideoDevice(const EmvCameraOpen *device)
{
    return MediaCoreCloseVideoDevice(device);
}

int MediaEngine::MediaCloseVideoDevices(const EmvCameraOpen *devices, int count)
{
    return MediaCoreCloseVideoDevices(devices, count);
}

int MediaEngine::MediaChangeVideoDeviceStatus(const EmvCameraOpen *devices, int count)
{
    return MediaCoreChangeVideoDeviceStatus(devices, count);
}

int MediaEngine::MediaGetVideoDevicesStatus(int a, int b)
{
    return MediaCoreGetVideoDevicesStatus(a, b);
}

int MediaEngine::MediaRegisterNetCamera(const EmvCameraDevice *camera)
{
    return RegisterNetCamera(camera);
}

int MediaEngine::MediaUnRegisterNetCamera(const EmvCameraDevice *camera)
{
    return UnRegisterNetCamera(camera);
}

int MediaEngine::MediaRegisterCamera(const EmvCameraDevice *camera, int b)
{
    return RegisterCamera(camera, b);
}

int MediaEngine::MediaUnRegisterCamera(const EmvCameraDevice *camera)
{
    return UnRegisterCamera(camera);
}

int MediaEngine::MediaUserCtrlCameraPTZ(const EmvPtzCommand *command)
{
    return MediaCoreUserCtrlCameraPTZ(command);
}

int MediaEngine::MediaCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device, int rotation,
                                                      int mirror, int remoteMirror)
{
    // The SDK takes the four right angles only.
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        return -1;
    // After the check above the rotation passes through unchanged. The mirror flags are reduced to
    // 0 or 1, so any nonzero value switches them on.
    return MediaCoreCtrlVideoDeviceRotationOrMirror(device, rotationForSdk(rotation),
                                                    mirror ? 1 : 0, remoteMirror ? 1 : 0);
}

int MediaEngine::MediaSetP2pAvailable(bool available)
{
    SetP2pAvailable(available ? 1 : 0);
    return 0;
}

int MediaEngine::MediaSetPeerP2pAddress(const EmvP2pAddress *address)
{
    SetPeerP2pAddress(address);
    return 0;
}

// MediaInit installs the engine's own time-out callback through this method, so a change here
// affects that as well. The same goes for MediaSetP2pStateCallback.
int MediaEngine::MediaSetStreamTimeOutStateCallback(EmvStreamTimeOutCallback callback, void *user)
{
    SetStreamTimeOutStateCallback(callback, user);
    return 0;
}

int MediaEngine::MediaSetP2pStateCallback(EmvP2pStateCallback callback, void *user)
{
    SetP2pStateCallback(callback, user);
    return 0;
}

int MediaEngine::MediaStartTransportRelay(int a, int b)
{
    // The SDK's result is passed on here and in the three methods that follow, so callers see its
    // codes rather than a fixed 0.
    return StartTransportRelay(a, b);
}

int MediaEngine::MediaStopTransportRelay()
{
    return StopTransportRelay();
}

int MediaEngine::MediaDelSocketTransportLater()
{
    return DelSocketTransportLater();
}

int MediaEngine::MediaCleanTransportRun()
{
    return CleanTransportrRun();
}

int MediaEngine::MediaAIServerConfig(const char *a)
{
    MediaCoreMulTalkAIServerConfig(a);
    return 0;
}

int MediaEngine::MediaAIVideoEnable(bool enable)
{
    MediaCoreMulTalkAIVideoEnable(enable ? 1 : 0);
    return 0;
}

int MediaEngine::MediaAIVideoMixerConfig(const char *a)
{
    MediaCoreMulTalkAIVideoMixerConfig(a);
    return 0;
}

int MediaEngine::MediaSetReqSendVideo(int a)
{
    SetReqSendVideo(a);
    return 0;
}

int MediaEngine::MediaSetSendVideoSizeLimit(int a, int b, const EmvSendSizeLimit *c, int d)
{
    SetSendVideoSizeLimit(a, b, c, d);
    return 0;
}

int MediaEngine::MediaSetRecStreamForwardInfo(void *a)
{
    return MediaCoreMultalkSetRecStreamForwardInfo(a);
}

int MediaEngine::MediaStopPlayingFileAsMicrophone(int talkId)
{
    MediaCoreMulTalkStopPlayingFileAsMicrophone(talkId);
    return 0;
}

int MediaEngine::MediaApmWritePCMEnable()
{
    // The argument is fixed at 1, so this method can switch the writing on but not off.
    MediaCoreMultalkApmWritePCMEnable(1);
    return 0;
}

int MediaEngine::MediaSetSecret(int type, const uint8_t *key16)
{
    MediaCoreSetSecret(type, key16);
    return 0;
}

int MediaEngine::MediaCmdLog(int on)
{
    MediaCoreCmdLog(on);
    return 0;
}

int MediaEngine::MediaTransportCmdLog(bool on)
{
    MediaCoreTransportCmdLog(on ? 1 : 0);
    return 0;
}

int MediaEngine::MediaSetSpeakerMode(int mode)
{
    return MediaCoreMultalkSetSpeakerMode(mode);
}

int MediaEngine::MediaSetNetworkType(const ZQNetworkType &type)
{
    MediaCoreSetNetworkType(type.a, type.b, type.c);
    return 0;
}

int MediaEngine::MediaNetWorkChange(int a)
{
    MediaCoreNetWordChange(a);
    return 0;
}

int MediaEngine::MediaResetAudioDevice()
{
    MediaCoreResetAudioDevice();
    return 0;
}

int MediaEngine::MediaSetSendCodecResolution(int a, int b, int c, int d, int e, int f)
{
    MediaCoreSetSendCodecResolution(a, b, c, d, e, f);
    return 0;
}

int MediaEngine::MediaGetNetworkStatus(int *a, int *b)
{
    return MediaCoreMulTalkGetNetworkStatus(a, b);
}

int MediaEngine::MediaSetNetworkMtuSize(int size)
{
    return MediaCoreSetNetworkMtuSize(size);
}

int MediaEngine::MediaOpenAudioSendChannel()
{
    return MediaCoreMultalkOpenAudioSendChannel();
}

int MediaEngine::MediaCloseAudioSendChannel()
{
    return MediaCoreMultalkCloseAudioSendChannel();
}
} // namespace VimoroRtc
