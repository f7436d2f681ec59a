/*
 * Turns local stream commands and remote subscriptions into jobs on the work centre's queue, and
 * passes raw frames straight to the media bridge on the caller's thread. A command checks the work
 * centre pointer, the conference state and the stream id, then fills a job and posts it, so a
 * result of 0 from a posting command means queued, not carried out. Source lists are edited as
 * copies that travel inside the job; the device list itself is only read here. Starting and
 * stopping a stream are an unmute and a mute job, not job types of their own.
 */
#include "rtcengine/managers/ZQVideoStreamManagerImp.h"

#include "rtcengine/jobs/ZQJobUserAddNewVideoSource.h"
#include "rtcengine/jobs/ZQJobUserMuteVideo.h"
#include "rtcengine/jobs/ZQJobUserRemoveNewVideoSource.h"
#include "rtcengine/jobs/ZQJobUserSelectVideo.h"
#include "rtcengine/jobs/ZQJobUserUnMuteVideo.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <chrono>
#include <thread>

namespace VimoroRtc {

namespace {

// Inclusive: with 0 as the lowest id, 31 passes and 32 is refused.
constexpr int kMaxStreamId = 31;
// The largest picture side a frame may claim: keeps the size arithmetic far
// from overflowing.
constexpr int kMaxSide = 16384;
// The engine's pixel-format codes that carry a known size: 0 planar 4:2:0,
// 9 32-bit pixels (the shared screen).
constexpr int kFormatI420 = 0;
constexpr int kFormat32Bit = 9;

// Joins adjacent string literals at compile time, so the argument has to be a literal; a variable
// would not compile.
#define VSM_FN(name) "VimoroRtc::ZQVideoStreamManagerImp::" name

// Callers pass 1 as the lowest id where the default stream 0 must stay out of reach, as
// createVideoStream and destroyVideoStream do: validId(0, 1) is false, validId(0, 0) is true.
bool validId(int32_t id, int32_t lowest)
{
    return id >= lowest && id <= kMaxStreamId;
}

// Reads through wc at once, so the caller must have ruled out null. It logs the refusal itself,
// and callers return their code without another line.
bool inConference(ShareWorkCenter *wc)
{
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s !", "You are not in conference");
        return false;
    }
    return true;
}

// The checks most stream operations make first, in this order: initialised
// (else `notInitialised`), in the conference (-4), a stream id from `lowest`
// to the highest (-3). 0 when all pass.
int32_t streamChecks(ShareWorkCenter *wc, int32_t streamId, int32_t lowest, int32_t notInitialised)
{
    // The null test has to come first because inConference dereferences the pointer. Its code is a
    // parameter since operations differ: muteVideo reports -9, unmuteVideo -11.
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return notInitialised;
    }
    if (!inConference(wc))
        return -4;
    if (!validId(streamId, lowest)) {
        ZQ_ERROR("Pram is error.. !");
        return -3;
    }
    return 0;
}

// Returns a copy, so callers can append and erase freely. An empty list has two causes, no device
// of kind 1 or one without sources, and *found tells them apart.
std::list<ZQSourceInfo> ownSources(ShareWorkCenter *wc, bool *found)
{
    // The first device of kind 1 decides; later ones of that kind are not looked at.
    for (const TermDeviceInfo &d : wc->GetDevInfos())
        if (d.kind == 1) {
            *found = true;
            return d.sources;
        }
    *found = false;
    return {};
}

bool hasOwnSource(ShareWorkCenter *wc, int32_t srcid)
{
    bool found = false;
    // found is not evaluated: without a device of kind 1 the list is empty and the id counts as
    // free.
    for (const ZQSourceInfo &s : ownSources(wc, &found))
        if (s.srcid == srcid)
            return true;
    return false;
}

// The plane sizes of a frame of a known format; false when the frame claims
// a size it cannot have or more bytes than it brings.
bool frameSizes(const ZQMediaFormat &f, int64_t length, int64_t *y, int64_t *chroma)
{
    *y = 0;
    *chroma = 0;
    // Returning true with both sizes still 0 is what makes putData fall back to the given length
    // for the first plane.
    if (f.format != kFormatI420 && f.format != kFormat32Bit)
        return true; // packed and compressed frames: the bridge reads the length it is given
    // The sides are bounded before they are multiplied. At 16384 by 16384 a 32-bit picture takes
    // 1073741824 bytes, which still fits the int32_t plane sizes putData stores.
    if (f.width <= 0 || f.height <= 0 || f.width > kMaxSide || f.height > kMaxSide)
        return false;
    const int64_t pixels = int64_t(f.width) * f.height;
    if (f.format == kFormat32Bit) {
        *y = pixels * 4;
        // 640 by 360 needs 921600 bytes; a longer buffer passes, a shorter one is refused.
        return length >= *y;
    }
    *y = pixels;
    *chroma = int64_t((f.width + 1) / 2) * ((f.height + 1) / 2);
    // Chroma sides round up so that odd pictures keep their last column and row. 5 by 3 gives 15
    // luma bytes and 3 * 2 = 6 per chroma plane, so length must be at least 27.
    return length >= *y + 2 * *chroma;
}

ZQFrameDesc descOf(const ZQMediaFormat &f)
{
    ZQFrameDesc d;
    d.kind = f.kind;
    d.format = f.format;
    d.width = f.width;
    d.height = f.height;
    d.rotation = f.rotation;
    return d;
}

void defaultPause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

} // namespace

// A null centre is accepted, because the public operations that use it test it and return a code.
// The pointer is not owned, so the work centre has to outlive the manager.
ZQVideoStreamManagerImp::ZQVideoStreamManagerImp(ShareWorkCenter *centre)
    : conference(centre)
    , pause_(defaultPause)
{}

ZQVideoStreamManagerImp::~ZQVideoStreamManagerImp() = default;

// Null restores the default sleep, so pause_ can be called by createVideoStream without a test.
void ZQVideoStreamManagerImp::SetCreatePause(void (*pause)())
{
    pause_ = pause ? pause : defaultPause;
}

// The profile type is the index into the table, so the order of the entries is the numbering: 0
// gives "160x90", 14 gives "close". Outside 0 to 14 the result is an empty string and not null,
// which keeps it usable for %s.
const char *ZQVideoStreamManagerImp::ProfileName(int32_t profileType)
{
    static const char *const names[] = {"160x90",    "256*144",   "320x180",    "384*216",
                                        "432*240",   "480*270",   " 640x360",   " 846*480",
                                        " 960x540",  "1280x720",  "1920x1080p", "1920x1080hp",
                                        "3840*2160", "7680x4320", "close"};
    return profileType >= 0 && profileType <= 14 ? names[profileType] : "";
}

// Takes effect directly, without a job, and has no conference check, so a callback can be set
// before joining.
int32_t ZQVideoStreamManagerImp::setCallback(ZQVideSteamCallback *callback)
{
    ZQ_INFO("%s Started.", VSM_FN("setCallback"));
    if (!conference) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    conference->SetStreamCallBack(callback);
    ZQ_INFO("%s end.", VSM_FN("setCallback"));
    return 0;
}

// Expects a non-null work centre, which both callers have checked. An id already among the own
// sources gives -1 and nothing is posted.
int32_t ZQVideoStreamManagerImp::addSource(int32_t streamId, const std::string &name,
                                           bool isDefault)
{
    if (hasOwnSource(conference, streamId))
        return -1;
    ZQSourceInfo info;
    info.srcid = streamId;
    info.priority = streamId;
    // The given name counts only for a non-default stream: stream 3 without a name becomes
    // "Windows_Camera3", the default stream "Windows_Camera0".
    info.name = isDefault || name.empty() ? "Windows_Camera" + std::to_string(streamId) : name;
    info.isOnLive = false;
    // The job carries the new entry alone and the full list with it appended. found is not tested:
    // without a device of kind 1 the full list is just the new entry.
    bool found = false;
    std::list<ZQSourceInfo> all = ownSources(conference, &found);
    all.push_back(info);
    auto *job = new ZQJobUserAddNewVideoSource(conference);
    job->jobType = 5061;
    job->confId = conference->GetConfId();
    job->termId = conference->GetOwnTermId();
    job->added.push_back(info);
    job->all = std::move(all);
    conference->PostUserJob(job, true);
    return 0;
}

// Stream 0 is refused with -3, as it belongs to createDefaultVideoStream. The pause also runs when
// addSource refuses a duplicate, so every call that passes the checks blocks for its length; do
// not call this from a thread that must not wait.
int32_t ZQVideoStreamManagerImp::createVideoStream(int32_t streamId, const std::string &name)
{
    ZQ_INFO("%s Started.", VSM_FN("createVideoStream"));
    if (int32_t r = streamChecks(conference, streamId, 1, -9))
        return r;
    ZQ_INFO("%s  create streamId = %d.", VSM_FN("createVideoStream"), streamId);
    const int32_t rc = addSource(streamId, name, false);
    // The caller waits for the job to have a chance to run, as callers
    // expect of this operation.
    pause_();
    if (rc == 0)
        ZQ_INFO("%s end.", VSM_FN("createVideoStream"));
    return rc;
}

// Here -1 stands for both a missing work centre and a source 0 that already exists; only the first
// logs an error. Unlike createVideoStream it returns without pausing.
int32_t ZQVideoStreamManagerImp::createDefaultVideoStream()
{
    ZQ_INFO("%s Started.", VSM_FN("createDefaultVideoStream"));
    if (!conference) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    if (!inConference(conference))
        return -4;
    const int32_t rc = addSource(0, std::string(), true);
    if (rc == 0)
        ZQ_INFO("%s end.", VSM_FN("createDefaultVideoStream"));
    return rc;
}

// fn is the name for the closing log line, so each destroy operation logs under its own. The
// callers have already checked the pointer and the conference.
int32_t ZQVideoStreamManagerImp::removeSource(int32_t streamId, const char *fn)
{
    bool found = false;
    std::list<ZQSourceInfo> remaining = ownSources(conference, &found);
    std::list<ZQSourceInfo> removed;
    // The entry is copied before it is erased, and the loop ends at once because erase invalidates
    // the iterator. With sources 0 and 1, removing 1 leaves removed = {1} and remaining = {0}.
    for (auto it = remaining.begin(); it != remaining.end(); ++it) {
        if (it->srcid == streamId) {
            ZQSourceInfo s = *it;
            s.isOnLive = false;
            removed.push_back(s);
            remaining.erase(it);
            break;
        }
    }
    // An unknown id and a missing device both end here, with nothing posted.
    if (removed.empty()) {
        ZQ_ERROR("%s !", "remove_srcinfos is empty");
        return -3;
    }
    auto *job = new ZQJobUserRemoveNewVideoSource(conference);
    job->jobType = 5063;
    job->confId = conference->GetConfId();
    job->termId = conference->GetOwnTermId();
    job->removed = std::move(removed);
    job->all = std::move(remaining);
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", fn);
    return 0;
}

// The id is checked before the conference, the reverse of streamChecks: a bad id outside a
// conference gives -3 here but -4 from createVideoStream.
int32_t ZQVideoStreamManagerImp::destroyVideoStream(int32_t streamId)
{
    ZQ_INFO("%s Started.", VSM_FN("destroyVideoStream"));
    if (!conference) {
        ZQ_ERROR("initialize first... !");
        return -9;
    }
    if (!validId(streamId, 1)) {
        ZQ_ERROR("Pram is error.. !");
        return -3;
    }
    if (!inConference(conference))
        return -4;
    return removeSource(streamId, VSM_FN("destroyVideoStream"));
}

int32_t ZQVideoStreamManagerImp::destroyDefaultVideoStream()
{
    ZQ_INFO("%s Started.", VSM_FN("destroyDefaultVideoStream"));
    if (!conference) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    if (!inConference(conference))
        return -4;
    return removeSource(0, VSM_FN("destroyDefaultVideoStream"));
}

// A wrapper around unmuteVideo, which repeats the same checks; 0 means the unmute job is queued.
int32_t ZQVideoStreamManagerImp::startVideo(int32_t streamId)
{
    ZQ_INFO("%s Started.", VSM_FN("startVideo"));
    if (int32_t r = streamChecks(conference, streamId, 0, -11))
        return r;
    const int32_t rc = unmuteVideo(streamId);
    if (rc == 0)
        ZQ_INFO("%s end.", VSM_FN("startVideo"));
    return rc;
}

// Posts a mute job and no removal, unlike destroyVideoStream.
int32_t ZQVideoStreamManagerImp::stopVideo(int32_t streamId)
{
    ZQ_INFO("%s Started.", VSM_FN("stopVideo"));
    if (int32_t r = streamChecks(conference, streamId, 0, -9))
        return r;
    const int32_t rc = muteVideo(streamId);
    if (rc == 0)
        ZQ_INFO("%s end.", VSM_FN("stopVideo"));
    return rc;
}

int32_t ZQVideoStreamManagerImp::muteVideo(int32_t streamId)
{
    ZQ_INFO("%s Started.", VSM_FN("muteVideo"));
    if (int32_t r = streamChecks(conference, streamId, 0, -9))
        return r;
    // Both the sender and the target are the own terminal, so this mutes a local stream and never
    // a remote one.
    auto *job = new ZQJobUserMuteVideo(conference);
    job->jobType = 5015;
    job->confId = conference->GetConfId();
    job->termId = conference->GetOwnTermId();
    job->target = conference->GetOwnTermId();
    job->value = 1;
    job->srcids.push_back(streamId);
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", VSM_FN("muteVideo"));
    return 0;
}

int32_t ZQVideoStreamManagerImp::unmuteVideo(int32_t streamId)
{
    ZQ_INFO("%s Started.", VSM_FN("unmuteVideo"));
    if (int32_t r = streamChecks(conference, streamId, 0, -11))
        return r;
    auto *job = new ZQJobUserUnMuteVideo(conference);
    job->jobType = 5016;
    job->confId = conference->GetConfId();
    job->termId = conference->GetOwnTermId();
    job->sponsorid = conference->GetOwnTermId();
    job->stermid = conference->GetOwnTermId();
    job->srcids.push_back(streamId);
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", VSM_FN("unmuteVideo"));
    return 0;
}

// The exit flag is tested before the status, so after a user exit the result is -1 whatever the
// status says.
int32_t ZQVideoStreamManagerImp::putData(int32_t streamId, ZQMediaData *frame, int32_t length,
                                         ZQMediaFormat *format)
{
    ShareWorkCenter *wc = conference;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    if (wc->isUserExit.load()) {
        ZQ_ERROR("%s !", "You have already called it ExitConf");
        return -1;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("State is error.. !");
        return -4;
    }
    if (!validId(streamId, 0)) {
        ZQ_ERROR("Pram is error.. !");
        return -3;
    }
    int64_t ySize = 0, chroma = 0;
    // The null tests must stay in front, since frameSizes dereferences format. u and v are
    // demanded only for planar 4:2:0; other formats may leave them null.
    if (!frame || !format || !frame->y || length <= 0 ||
        !frameSizes(*format, length, &ySize, &chroma) ||
        (format->format == kFormatI420 && (!frame->u || !frame->v))) {
        ZQ_ERROR("frame is error.. !");
        return -3;
    }
    ZQPlanes planes;
    planes.data[0] = frame->y;
    planes.data[1] = frame->u;
    planes.data[2] = frame->v;
    // A planar 640 by 360 frame gives 230400, 57600 and 57600. For a format without a known size
    // the whole length becomes plane 0 and the chroma sizes are 0.
    planes.size[0] = static_cast<int32_t>(ySize ? ySize : length);
    planes.size[1] = static_cast<int32_t>(chroma);
    planes.size[2] = static_cast<int32_t>(chroma);
    // Without a media bridge the frame is dropped and the result is still 0.
    if (MediaBase *media = wc->GetMedia())
        media->SendMediaRawData(streamId, planes, length, descOf(*format));
    return 0;
}

int32_t ZQVideoStreamManagerImp::putData(int32_t streamId, uint8_t *data, int32_t length,
                                         ZQMediaFormat *format)
{
    ShareWorkCenter *wc = conference;
    if (!wc) {
        ZQ_ERROR("initialize first... !");
        return -1;
    }
    if (wc->isUserExit.load()) {
        ZQ_ERROR("%s !", "You have already called it ExitConf");
        return -1;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        // While IsDisconnectLeave holds, the refusal is not logged, so an application that keeps
        // feeding frames does not add an error line for each; the code is -4 either way.
        if (!wc->IsDisconnectLeave())
            ZQ_ERROR("State is error.. !");
        return -4;
    }
    // format has not been tested for null yet, hence the guard. Only screen frames depend on the
    // local share having started.
    if (format && format->kind == kZQMediaScreen && !wc->m_bStartLocalScreen.load()) {
        ZQ_ERROR("You are not  share sender...");
        return -4;
    }
    if (!validId(streamId, 0)) {
        ZQ_ERROR("Pram is error.. !");
        return -3;
    }
    int64_t ySize = 0, chroma = 0;
    // The computed sizes serve only the length check here; the bridge gets the one buffer and its
    // length.
    if (!data || !format || length <= 0 || !frameSizes(*format, length, &ySize, &chroma)) {
        ZQ_ERROR("frame is error.. !");
        return -3;
    }
    if (MediaBase *media = wc->GetMedia())
        media->SendMediaRawData(streamId, data, length, descOf(*format));
    return 0;
}

// Users are not looked up in this form, and an empty list is accepted and still posts a job.
int32_t ZQVideoStreamManagerImp::subscribeVideo(std::list<VideoStreamRequest> &requests)
{
    ZQ_INFO("%s Started.", VSM_FN("subscribeVideo"));
    if (!conference)
        return -11;
    if (!inConference(conference))
        return -4;
    // A stream id outside 0 to 31 would index past the terminal's stream
    // slots: the whole list is refused before anything is posted.
    for (const VideoStreamRequest &r : requests) {
        if (!validId(r.streamId, 0)) {
            ZQ_ERROR("Pram is error.. !");
            return -3;
        }
    }
    ZQ_INFO("%s subscribe cnt=%d", VSM_FN("subscribeVideo"), static_cast<int>(requests.size()));
    for (const VideoStreamRequest &r : requests)
        ZQ_INFO("userId=%llu,streamId=%d,profileType=%d,%s,streamType=%d,fpsType=%d ",
                static_cast<unsigned long long>(r.userId), r.streamId, r.profileType,
                ProfileName(r.profileType), r.streamType, r.fpsType);
    // Job type 5006 serves both directions; the subscribe flag tells them apart.
    auto *job = new ZQJobUserSelectVideo(conference);
    job->jobType = 5006;
    job->items = requests;
    job->sink = nullptr;
    job->subscribe = true;
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", VSM_FN("subscribeVideo"));
    return 0;
}

// Checks the id before the conference, the reverse of the list form, and refuses an unknown user
// before anything is posted.
int32_t ZQVideoStreamManagerImp::subscribeVideo(uint64_t userId, int32_t streamId,
                                                ZQRenderSink *receiver,
                                                ZQVideoProfileType profileType)
{
    ZQ_INFO("%s Started.", VSM_FN("subscribeVideo"));
    if (!conference) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!validId(streamId, 0)) {
        ZQ_ERROR("Pram is error.. !");
        return -3;
    }
    if (!inConference(conference))
        return -4;
    // The caller's thread: the member is looked up the way that does not
    // race with the worker rewriting the terminal table.
    if (conference->TermIdOfUserOffWorker(userId) < 0) {
        ZQ_ERROR("subscribeVideo error param err");
        return -3;
    }
    ZQ_INFO("one subscribeVideo  select  userId=%llu,streamId=%d,profileType=%d %s",
            static_cast<unsigned long long>(userId), streamId, profileType,
            ProfileName(profileType));
    VideoStreamRequest r;
    r.userId = userId;
    r.streamId = streamId;
    r.profileType = profileType;
    // This form has no parameters for these two, so they are fixed; the list form lets the caller
    // choose them.
    r.streamType = 0;
    r.fpsType = 3;
    auto *job = new ZQJobUserSelectVideo(conference);
    job->jobType = 5006;
    job->items.push_back(r);
    // The job may run after this call has returned, so the sink has to stay alive beyond it.
    job->sink = receiver;
    job->subscribe = true;
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", VSM_FN("subscribeVideo"));
    return 0;
}

int32_t ZQVideoStreamManagerImp::unsubscribeVideo(std::list<VideoStreamRequest> &requests)
{
    ZQ_INFO("%s Started.", VSM_FN("unsubscribeVideo"));
    if (!conference) {
        // Nothing can be posted without the work centre.
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!inConference(conference))
        return -4;
    // A separate pass ahead of the loop that writes, so a refused list goes back with its profile
    // types unchanged.
    for (const VideoStreamRequest &r : requests) {
        if (!validId(r.streamId, 0)) {
            ZQ_ERROR("Pram is error.. !");
            return -3;
        }
    }
    ZQ_INFO("%s unsubscribe cnt=%d", VSM_FN("unsubscribeVideo"), static_cast<int>(requests.size()));
    // Must run before the list is assigned to the job, otherwise the job would carry the old
    // profile types.
    for (VideoStreamRequest &r : requests) {
        r.profileType = kZQProfileClose;
        ZQ_INFO("userId=%llu,streamId=%d,profileType=%d close",
                static_cast<unsigned long long>(r.userId), r.streamId, r.profileType);
    }
    auto *job = new ZQJobUserSelectVideo(conference);
    job->jobType = 5006;
    job->items = requests;
    job->subscribe = false;
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", VSM_FN("unsubscribeVideo"));
    return 0;
}

int32_t ZQVideoStreamManagerImp::unsubscribeVideo(uint64_t userId, int32_t streamId)
{
    ZQ_INFO("%s Started.", VSM_FN("unsubscribeVideo"));
    if (!conference) {
        ZQ_ERROR("initialize first... !");
        return -11;
    }
    if (!validId(streamId, 0)) {
        ZQ_ERROR("Pram is error.. !");
        return -3;
    }
    if (!inConference(conference))
        return -4;
    const int termId = conference->TermIdOfUserOffWorker(userId);
    if (termId < 0) {
        ZQ_ERROR("subscribeVideo error param err");
        return -3;
    }
    // The own user is accepted as a no-op: 0, and no job.
    if (termId == conference->GetOwnTermId())
        return 0;
    // Done on the caller's thread ahead of posting, so it has happened before the worker can see
    // the close job.
    conference->ClearStreamSubscriptions(userId);
    ZQ_INFO("%s select userId=%llu  close", VSM_FN("unsubscribeVideo"),
            static_cast<unsigned long long>(userId));
    VideoStreamRequest r;
    r.userId = userId;
    r.streamId = streamId;
    r.profileType = kZQProfileClose;
    r.streamType = 0;
    r.fpsType = 3;
    auto *job = new ZQJobUserSelectVideo(conference);
    job->jobType = 5006;
    job->items.push_back(r);
    job->subscribe = false;
    conference->PostUserJob(job, true);
    ZQ_INFO("%s end.", VSM_FN("unsubscribeVideo"));
    return 0;
}

// Ignores its arguments and needs no work centre.
int32_t ZQVideoStreamManagerImp::returnsZero(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    return 0;
}

} // namespace VimoroRtc
