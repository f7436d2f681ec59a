// The media SDK as it runs in one process: one media thread, started by
// InitMediaCore and joined by UnInitMediaCore, delivers the own preview and
// loops local camera and screen frames back to the open receive streams of
// simulated peers. Only I420 frames move; nothing is encoded. Every call is
// recorded for the tests.

#include "platform/mediasdk/EmvarinLoopback.h"

#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace {

// One picture waiting in the queue, with its own copy of the pixels, so the caller may reuse its
// buffers as soon as the input call returns. The planes are packed without row padding: y holds
// width * height bytes, and u and v hold the half sizes rounded up.
struct Frame
{
    int kind = 0;
    int srcid = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y, u, v;
};

// Key of an open receive stream. All three numbers take part in the ordering, so the same termId
// and srcId can be open once per type, and removing one type leaves the others open.
struct RecvStream
{
    int termId, srcId, type;
    bool operator<(const RecvStream &o) const
    {
        return std::tie(termId, srcId, type) < std::tie(o.termId, o.srcId, o.type);
    }
};

// All state of the process. The mutex m guards every other field. It is not recursive, so a
// function that holds it must not call record(), post() or another function that locks it.
struct State
{
    std::mutex m;
    // Serves two kinds of waiter, the media thread waiting for work and drain() waiting for
    // idleness, which is why it is signalled with notify_all.
    std::condition_variable cond;
    bool initialised = false;
    // Set while UnInitMediaCore waits for the thread. In that window initialised is still true,
    // and new tasks and frames are refused.
    bool stopping = false;
    // True while an item already taken from a queue is being worked on without the lock. Empty
    // queues alone therefore do not mean the work is done.
    bool busy = false;
    std::thread thread;
    std::deque<std::function<void()>> tasks;
    std::deque<Frame> frames; // at most 3, the oldest dropped

    std::vector<emvarin::Call> calls;
    emvarin::InitRecord init;
    EmvStreamInitRecord stream{};
    std::vector<EmvRawVideoFrame> frameRecords;
    std::vector<emvarin::RemoteAddress> remote;
    EmvAudioFormat audio{};

    EmvRenderCallback render = nullptr;
    void *renderUser = nullptr;
    EmvCameraPlugCallback cameraPlug = nullptr;
    EmvAudioPlugCallback audioPlug = nullptr;
    EmvAudioFrameCallback audioFrame = nullptr;
    // Shared by cameraPlug, audioPlug and audioFrame, which one call registers together.
    void *plugUser = nullptr;
    EmvAudioQualityCallback quality = nullptr;
    void *qualityUser = nullptr;
    EmvAudioNotifyCallback notify = nullptr;
    void *notifyUser = nullptr;
    EmvStreamTimeOutCallback timeout = nullptr;
    void *timeoutUser = nullptr;
    EmvActiveVoiceCallback voice = nullptr;
    void *voiceUser = nullptr;

    // A camera frame reaches a peer if the stream is listed here and its termId is in peers. The
    // two sets may be filled in either order, since they are compared at delivery.
    std::set<RecvStream> recv;
    std::set<int> peers;
    // Finished render calls by talk id. Previews count under EMV_LOCAL_PREVIEW_TALKID, and shared
    // screens under the id of the receiving share stream.
    std::map<int, int> delivered;
    // Zero means that no screen is being shared; any other value lets screen frames through.
    int shareSendStream = 0;
    std::set<int> shareRecv;
    bool talking = false;
    int netA = 0, netB = 0;
    EmvP2pAddress p2p{};
    EmvStatus status{};
    std::string speaker = "Loopback Speaker";
    std::string mic = "Loopback Microphone";
};

State &st()
{
    static State *s = new State(); // never destroyed: calls may come during process exit
    return *s;
}

// Takes the lock itself, so it must be called before the caller locks s.m; the other order would
// deadlock. The entry is built before locking to keep the locked part short.
void record(const char *name, std::vector<int64_t> ints = {}, std::vector<std::string> texts = {})
{
    State &s = st();
    emvarin::Call c;
    c.name = name;
    c.ints = std::move(ints);
    c.texts = std::move(texts);
    std::lock_guard<std::mutex> lock(s.m);
    // Oldest quarter dropped at once, so the cost stays amortised.
    if (s.calls.size() >= emvarin::kCallLogLimit)
        s.calls.erase(s.calls.begin(), s.calls.begin() + emvarin::kCallLogLimit / 4);
    // With a limit of 1000, the call that finds 1000 entries erases 250 and leaves 751, so the
    // next erasure is 249 calls away.
    s.calls.push_back(std::move(c));
}

// A std::string must not be built from a null pointer, so null becomes empty. In the call log the
// two cases look alike.
std::string text(const char *t)
{
    return t ? std::string(t) : std::string();
}

// The caller holds s.m. A task posted while the core is not running, or is stopping, is dropped
// without notice, because no loop would pick it up.
void postLocked(State &s, std::function<void()> fn)
{
    if (!s.initialised || s.stopping)
        return;
    s.tasks.push_back(std::move(fn));
    s.cond.notify_all();
}

void post(std::function<void()> fn)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    postLocked(s, std::move(fn));
}

// Takes a snapshot under the lock, then calls render once per target. Example: camera frame with
// srcid 0, peers {7}, open streams (7,0,0), (7,0,1) and (8,0,1). The preview is drawn first, then
// talk id 7 once; type 0 carries no pictures and 8 is no peer.
void deliver(State &s, const Frame &f)
{
    // Called on the media thread without the lock; the callback pointers and
    // the stream set are read under it.
    EmvRenderCallback render;
    void *user;
    // Copies of the targets, because streams may be opened or closed while render runs. A stream
    // closed after the snapshot still gets this frame.
    std::vector<RecvStream> targets;
    bool toShare = false;
    std::vector<int> shareTargets;
    {
        std::lock_guard<std::mutex> lock(s.m);
        // Callback and user pointer are read under one lock so that they belong to the same
        // registration.
        render = s.render;
        user = s.renderUser;
        if (f.kind == EMV_KIND_CAMERA) {
            for (const auto &r : s.recv)
                if (s.peers.count(r.termId) && r.srcId == f.srcid && r.type != 0)
                    targets.push_back(r);
        } else if (s.shareSendStream != 0) {
            // Sharing is checked again here because it may have stopped after the frame was
            // queued.
            toShare = true;
            shareTargets.assign(s.shareRecv.begin(), s.shareRecv.end());
        }
    }
    // Without a render callback the frame is dropped and not counted, not even as a preview.
    if (!render)
        return;
    // The plane pointers refer to the frame being delivered and are valid only during the
    // callback; a receiver that needs the picture later must copy it.
    auto call = [&](int talkId, int idx, int flags) {
        // Runs without the lock, so the callback may call back into functions that lock s.m.
        render(talkId, idx, EMV_FORMAT_I420, flags, f.y.data(), f.u.data(), f.v.data(), f.width,
               f.height, user);
        // Counted after render returns, so a test that sees the count knows that the callback has
        // finished.
        std::lock_guard<std::mutex> lock(s.m);
        ++s.delivered[talkId];
    };
    if (f.kind == EMV_KIND_CAMERA) {
        // The own preview needs no open stream and no peer. It is marked with flag 1, while peer
        // pictures carry 0 and shared screens 4.
        call(EMV_LOCAL_PREVIEW_TALKID, f.srcid, 1);
        for (const auto &r : targets)
            call(r.termId, r.srcId, 0);
    } else if (toShare) {
        // Share receivers are addressed by the stream id they were opened with. That id is
        // compared neither with the sending stream nor with the peers.
        for (int id : shareTargets)
            call(id, 0, 4);
    }
}

// Body of the media thread. It holds the lock except while it waits or works on an item, and
// handles one task or one frame per round, so callbacks made from here do not overlap within this
// thread.
void mediaLoop()
{
    State &s = st();
    std::unique_lock<std::mutex> lock(s.m);
    for (;;) {
        // The condition is tested before sleeping as well as after waking, so work queued before
        // the thread got here is not missed and a spurious wakeup does no harm.
        s.cond.wait(lock, [&] { return s.stopping || !s.tasks.empty() || !s.frames.empty(); });
        // Tested ahead of the queues, so a stop does not work through what is still waiting;
        // UnInitMediaCore discards it.
        if (s.stopping)
            return;
        std::function<void()> task;
        Frame frame;
        bool haveFrame = false;
        // Tasks go before frames, so an injected event can overtake pictures that were queued
        // earlier.
        if (!s.tasks.empty()) {
            // The item is moved out before unlocking, because other threads change the queues
            // while it is being processed.
            task = std::move(s.tasks.front());
            s.tasks.pop_front();
        } else {
            frame = std::move(s.frames.front());
            s.frames.pop_front();
            haveFrame = true;
        }
        // Set under the same lock that removed the item, so drain() cannot find empty queues and
        // an idle flag while the item is still in work.
        s.busy = true;
        // The injected tasks lock s.m themselves, and so do many functions a callback may call;
        // keeping the lock here would deadlock.
        lock.unlock();
        if (task)
            task();
        if (haveFrame)
            deliver(s, frame);
        lock.lock();
        s.busy = false;
        // Wakes drain(), which may be waiting for this item to finish.
        s.cond.notify_all();
    }
}

// Copies an I420 frame of consistent sizes; anything else is not moved.
bool copyFrame(int kind, const EmvRawVideoFrame *f, int srcid, Frame &out)
{
    // The limit of 8192 per side also bounds memory: the largest accepted luma plane is 67,108,864
    // bytes. On any rejection the output frame stays untouched.
    if (!f || f->format != EMV_FORMAT_I420 || f->width <= 0 || f->height <= 0 || f->width > 8192 ||
        f->height > 8192 || !f->plane0 || !f->plane1 || !f->plane2)
        return false;
    const int64_t y = int64_t(f->width) * f->height;
    // Chroma has half the size in both directions, rounded up so that odd sizes keep their last
    // column and row. A 5 x 3 picture has 15 luma bytes and 3 * 2 = 6 bytes in each chroma plane.
    const int64_t c = int64_t((f->width + 1) / 2) * ((f->height + 1) / 2);
    // Larger planes are accepted and their surplus ignored. The copy takes the leading bytes in
    // one run, so rows must follow each other without gaps.
    if (f->size0 < y || f->size1 < c || f->size2 < c)
        return false;
    out.kind = kind;
    out.srcid = srcid;
    out.width = f->width;
    out.height = f->height;
    out.y.assign(f->plane0, f->plane0 + y);
    out.u.assign(f->plane1, f->plane1 + c);
    out.v.assign(f->plane2, f->plane2 + c);
    return true;
}

// Common path of both raw video inputs: log the call, copy the pixels, then keep the description
// and queue the copy. Only a null frame gives -1. A frame that is not queued, for its format or
// because the core is not running, still returns 0.
int inRawVideo(const char *name, int kind, const EmvRawVideoFrame *frame, int srcid)
{
    State &s = st();
    // A log entry starts with kind and srcid, followed by eight numbers from the frame. A null
    // frame leaves just the first two.
    std::vector<int64_t> ints{kind, srcid};
    if (frame) {
        ints.insert(ints.end(), {frame->format, frame->rotation, frame->mirror, frame->width,
                                 frame->height, frame->size0, frame->size1, frame->size2});
    }
    record(name, ints);
    if (!frame)
        return -1;
    Frame copy;
    // Copied before locking, since a 1280 x 720 picture is 1,382,400 bytes and the media thread
    // would otherwise wait for it.
    const bool ok = copyFrame(kind, frame, srcid, copy);
    std::lock_guard<std::mutex> lock(s.m);
    // Refused frames are listed too. The copied structure keeps the caller's plane pointers, which
    // may be stale once the input call has returned.
    s.frameRecords.push_back(*frame);
    // Keeps the latest 64 descriptions, so a long run does not grow without bound.
    if (s.frameRecords.size() > 64)
        s.frameRecords.erase(s.frameRecords.begin());
    // Camera frames are queued whenever the core runs, because the preview needs them even outside
    // a talk. Frames of other kinds need an active share.
    if (ok && s.initialised && !s.stopping && (kind == EMV_KIND_CAMERA || s.shareSendStream)) {
        // The caller is not made to wait for a slow render callback. With F1, F2 and F3 waiting,
        // the arrival of F4 drops F1. Camera and screen frames share the three places.
        if (s.frames.size() >= 3)
            s.frames.pop_front();
        s.frames.push_back(std::move(copy));
        s.cond.notify_all();
    }
    return 0;
}

void fillDevices(EmvDeviceList *list, const std::string &name)
{
    if (!list)
        return;
    // Clearing first also supplies the terminator: strncpy writes at most EMV_NAME_LEN - 1 bytes,
    // so the last one stays zero even when the name is cut.
    std::memset(list, 0, sizeof(*list));
    list->count = 1;
    std::strncpy(list->names[0], name.c_str(), EMV_NAME_LEN - 1);
}

// Rebuilds the whole status from the open streams and the last stream settings. The caller holds
// s.m.
void refreshStatusLocked(State &s)
{
    // Also sets recvCount back to zero, which the loop below uses as its write position.
    std::memset(&s.status, 0, sizeof(s.status));
    for (const auto &r : s.recv) {
        // Streams beyond the array are left out. The set is sorted, so those with the lowest
        // termId are the ones reported.
        if (s.status.recvCount >= EMV_MAX_STATUS_STREAMS)
            break;
        EmvRecvStreamStatus &e = s.status.recv[s.status.recvCount++];
        e.termId = r.termId;
        e.srcId = r.srcId;
        e.type = r.type;
        // Fixed figures: they do not depend on the size of delivered frames, nor on whether the
        // peer exists.
        e.width = 1280;
        e.height = 720;
        e.fps = 24;
        e.bitrate = r.type == 0 ? 48 : 1500;
    }
    // These come from the last MediaCoreMulTalkInit and are zero before the first one.
    s.status.sendWidth = s.stream.encodeWidth;
    s.status.sendHeight = s.stream.encodeHeight;
    s.status.sendFps = s.stream.encodeFrameRate;
    s.status.sendBitrate = s.stream.encodeStartBitrate;
    s.status.audioSendBitrate = 48;
    s.status.sendBandwidth = 4000;
    s.status.recvBandwidth = 4000;
}

} // namespace

extern "C" {

// Starts the media thread. A null record is allowed and leaves the earlier init record in place. A
// second call while running is logged, returns -1 and changes nothing else. Callbacks registered
// beforehand are kept.
int InitMediaCore(const EmvInitRecord *rec)
{
    State &s = st();
    record("InitMediaCore",
           rec ? std::vector<int64_t>{rec->writeLog, rec->platformType, rec->hardDecode,
                                      rec->hardEncode, rec->useOwnCapture, rec->createSrcid}
               : std::vector<int64_t>{});
    std::lock_guard<std::mutex> lock(s.m);
    if (s.initialised)
        return -1;
    if (rec) {
        s.init.rec = *rec;
        // The texts are copied into strings of our own and the pointers in the stored record then
        // cleared, so that nothing refers to memory the caller may release.
        s.init.logPath = text(rec->logPath);
        s.init.confPath = text(rec->confPath);
        s.init.startTime = text(rec->startTime);
        s.init.rec.logPath = s.init.rec.confPath = s.init.rec.startTime = nullptr;
        s.render = rec->render;
        s.renderUser = rec->user;
    }
    s.initialised = true;
    s.stopping = false;
    s.tasks.clear();
    s.frames.clear();
    // Started while the lock is held: the new thread blocks on s.m until this function returns,
    // and so sees the finished state.
    s.thread = std::thread(mediaLoop);
    return 0;
}

// Stops in three steps: raise stopping under the lock, wait for the thread without it, then reset
// under the lock again. Returns -1 if the core is not running.
int UnInitMediaCore(void)
{
    State &s = st();
    record("UnInitMediaCore");
    std::thread t;
    {
        std::lock_guard<std::mutex> lock(s.m);
        if (!s.initialised)
            return -1;
        s.stopping = true;
        s.cond.notify_all();
        // Moved out so that the wait can happen without the lock, which the media thread needs to
        // finish its item and notice the stop. It also leaves s.thread empty, as the next start
        // requires: assigning to a joinable std::thread ends the process.
        t = std::move(s.thread);
    }
    if (t.joinable() && t.get_id() != std::this_thread::get_id())
        t.join();
    else if (t.joinable())
        t.detach();
    std::lock_guard<std::mutex> lock(s.m);
    s.initialised = false;
    s.stopping = false;
    s.tasks.clear();
    s.frames.clear();
    // Callbacks do not survive a shutdown and must be registered again. Their user pointers may
    // stay, as they are used only together with a callback.
    s.render = nullptr;
    s.cameraPlug = nullptr;
    s.audioPlug = nullptr;
    s.audioFrame = nullptr;
    s.quality = nullptr;
    s.notify = nullptr;
    s.timeout = nullptr;
    s.voice = nullptr;
    // Open streams end here, but peers, delivery counts, the call log and the last records remain,
    // so a test can still examine them after shutdown.
    s.recv.clear();
    s.shareRecv.clear();
    s.shareSendStream = 0;
    s.talking = false;
    return 0;
}

// Defines a registration function that logs its own name and stores callback and user pointer
// under one lock, so the media thread cannot see a mixed pair. Registering null switches the event
// off.
#define EMV_REGISTER(fn, field, userField, type)                                                   \
    int fn(type cb, void *user)                                                                    \
    {                                                                                              \
        record(#fn);                                                                               \
        State &s = st();                                                                           \
        std::lock_guard<std::mutex> lock(s.m);                                                     \
        s.field = cb;                                                                              \
        s.userField = user;                                                                        \
        return 0;                                                                                  \
    }

EMV_REGISTER(MediaCoreRegisterAudioQualityObserver, quality, qualityUser, EmvAudioQualityCallback)
EMV_REGISTER(MediaCoreRegisterAudioNotifyCallback, notify, notifyUser, EmvAudioNotifyCallback)
EMV_REGISTER(SetStreamTimeOutStateCallback, timeout, timeoutUser, EmvStreamTimeOutCallback)
EMV_REGISTER(MediaCoreMulTalkRegisterActiveVoiceCallBack, voice, voiceUser, EmvActiveVoiceCallback)
#undef EMV_REGISTER

int MediaCoreRegisterAudioAndVedioPluged(EmvCameraPlugCallback camera,
                                         EmvAudioPlugCallback audioPlug,
                                         EmvAudioFrameCallback audioFrame, void *user)
{
    record("MediaCoreRegisterAudioAndVedioPluged");
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.cameraPlug = camera;
    s.audioPlug = audioPlug;
    s.audioFrame = audioFrame;
    s.plugUser = user;
    return 0;
}

// The callback is accepted but not kept; the caller still gets success.
int SetP2pStateCallback(EmvP2pStateCallback, void *)
{
    record("SetP2pStateCallback");
    return 0;
}

int MediaCoreMulTalkAIServerRegisterCallback(EmvAIServerCallback, void *)
{
    record("MediaCoreMulTalkAIServerRegisterCallback");
    return 0;
}

// Keeps the settings for the tests and for the send figures of the status. A null record leaves
// the previous settings in force, and open streams are not touched.
int MediaCoreMulTalkInit(const EmvStreamInitRecord *rec)
{
    record("MediaCoreMulTalkInit",
           rec ? std::vector<int64_t>{rec->mediaSwitch, rec->localTermId, rec->sampleRate,
                                      static_cast<int64_t>(rec->confId)}
               : std::vector<int64_t>{});
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    if (rec)
        s.stream = *rec;
    return 0;
}

// Only notes that a talk is on. Frame delivery does not look at this flag but at the open streams
// and the share.
int MediaCoreMulTalkStart(void)
{
    record("MediaCoreMulTalkStart");
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.talking = true;
    return 0;
}

// Ends all receive and share streams, so they must be added again after a new start. The media
// thread keeps running, and camera frames still reach the own preview.
int MediaCoreMulTalkStop(void)
{
    record("MediaCoreMulTalkStop");
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.talking = false;
    s.recv.clear();
    s.shareRecv.clear();
    s.shareSendStream = 0;
    return 0;
}

int MediaCoreSetSecret(int type, const uint8_t *)
{
    record("MediaCoreSetSecret", {type}); // the key itself is never recorded
    return 0;
}

// Replaces the whole list. A null array or a count of zero or less leaves it empty.
int MediaCoreMulTalkSetRemoteAddress(const EmvRemoteAddress *entries, int count)
{
    record("MediaCoreMulTalkSetRemoteAddress", {count});
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.remote.clear();
    for (int i = 0; entries && i < count; ++i) {
        // Each address is read for at most 64 bytes, so it needs no terminator if it fills them; a
        // longer one is cut. Null becomes an empty string.
        emvarin::RemoteAddress a;
        a.id = entries[i].id;
        a.addr1 =
            entries[i].addr1 ? std::string(entries[i].addr1, strnlen(entries[i].addr1, 64)) : "";
        a.port1 = entries[i].port1;
        a.addr2 =
            entries[i].addr2 ? std::string(entries[i].addr2, strnlen(entries[i].addr2, 64)) : "";
        a.port2 = entries[i].port2;
        s.remote.push_back(a);
    }
    return 0;
}

// Produces no pictures by itself; frames come in through the raw video functions.
int MediaCoreMulTalkOpenCamera(int open, int srcid)
{
    record("MediaCoreMulTalkOpenCamera", {open, srcid});
    return 0;
}

// Adding the same stream twice leaves one entry, so a single removal closes it. The forward
// pointer is logged as 0 or 1, because its address would differ from run to run.
int MediaCoreMulTalkAddRecStream(int termId, int srcId, int type, void *forward, int reserved)
{
    record("MediaCoreMulTalkAddRecStream", {termId, srcId, type, forward ? 1 : 0, reserved});
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.recv.insert(RecvStream{termId, srcId, type});
    return 0;
}

// All three numbers must match the added stream. Removing one that is not open also returns 0.
int MediacoreMulTalkRemoveRecStream(int termId, int srcId, int type)
{
    record("MediacoreMulTalkRemoveRecStream", {termId, srcId, type});
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.recv.erase(RecvStream{termId, srcId, type});
    return 0;
}

int MediaCoreMulTalkStartDataShareSend(int streamId, int source, int mode, int flag, int a, int b,
                                       int sendVideo)
{
    record("MediaCoreMulTalkStartDataShareSend", {streamId, source, mode, flag, a, b, sendVideo});
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    // Stream id 0 is stored as 1, because 0 in this field means that nothing is shared.
    s.shareSendStream = streamId ? streamId : 1;
    return 0;
}

int MediaCoreMulTalkStopDataShareSend(int streamId)
{
    record("MediaCoreMulTalkStopDataShareSend", {streamId});
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    // Ends the share whatever id is given, since there is one sending share at a time.
    s.shareSendStream = 0;
    return 0;
}

int MediaCoreMulTalkStartDataShareReceive(int streamId, int a, int b, int c, int mode)
{
    record("MediaCoreMulTalkStartDataShareReceive", {streamId, a, b, c, mode});
    // Id 0 is refused, but only after the call has been logged.
    if (streamId == 0)
        return -1;
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.shareRecv.insert(streamId);
    return 0;
}

int MediaCoreMulTalkStopDataShareReceive(int streamId)
{
    record("MediaCoreMulTalkStopDataShareReceive", {streamId});
    if (streamId == 0)
        return -1;
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.shareRecv.erase(streamId);
    return 0;
}

// The next three macros define functions that do nothing but log their arguments and return 0. The
// log name is the function name as spelled, which is what callsNamed() must be given.
#define EMV_RECORD_INT(fn)                                                                         \
    int fn(int a)                                                                                  \
    {                                                                                              \
        record(#fn, {a});                                                                          \
        return 0;                                                                                  \
    }
#define EMV_RECORD_VOID(fn)                                                                        \
    int fn(void)                                                                                   \
    {                                                                                              \
        record(#fn);                                                                               \
        return 0;                                                                                  \
    }
// The text goes into texts and ints stays empty; null is logged as an empty text.
#define EMV_RECORD_TEXT(fn)                                                                        \
    int fn(const char *t)                                                                          \
    {                                                                                              \
        record(#fn, {}, {text(t)});                                                                \
        return 0;                                                                                  \
    }

EMV_RECORD_INT(MediaCoreMulTalkSetSendAudio)
EMV_RECORD_INT(MediaCoreMulTalkSetPlayOutAudio)
EMV_RECORD_INT(SetReqSendVideo)
EMV_RECORD_INT(MediaCoreMulTalkStopPlayingFileAsMicrophone)
EMV_RECORD_INT(TestSpeakerStop)
EMV_RECORD_INT(TestMicStop)
EMV_RECORD_INT(SetSpeakerLevel)
EMV_RECORD_INT(SetMicLevel)
EMV_RECORD_INT(MediaCoreMultalkSetSpeakerMode)
EMV_RECORD_INT(MediaCoreSetLoudspeakerStatus)
EMV_RECORD_INT(MediaCoreMultalkApmNsMode)
EMV_RECORD_INT(MediaCoreMultalkApmWritePCMEnable)
EMV_RECORD_INT(SetP2pAvailable)
EMV_RECORD_INT(MediaCoreMulTalkAIVideoEnable)
EMV_RECORD_INT(MediaCoreCmdLog)
EMV_RECORD_INT(MediaCoreTransportCmdLog)
EMV_RECORD_INT(MediaCoreCpuLoadNotify)
EMV_RECORD_INT(MediaCoreNetWordChange)
EMV_RECORD_INT(MediaCoreSetNetworkMtuSize)
EMV_RECORD_VOID(MediaCoreMultalkOpenAudioSendChannel)
EMV_RECORD_VOID(MediaCoreMultalkCloseAudioSendChannel)
EMV_RECORD_VOID(MediaCoreResetAudioDevice)
EMV_RECORD_VOID(StopTransportRelay)
EMV_RECORD_VOID(DelSocketTransportLater)
EMV_RECORD_VOID(CleanTransportrRun)
EMV_RECORD_TEXT(MediaCoreMulTalkRunningChgAudioRecordDev)
EMV_RECORD_TEXT(MediaCoreMulTalkRunningChgAudioPlayoutDev)
EMV_RECORD_TEXT(SetStunRelayServerAddress)
EMV_RECORD_TEXT(SetInsideRelayServerNoPublicAddress)
EMV_RECORD_TEXT(SetInsideRelayServerWithPublicAddress)
EMV_RECORD_TEXT(MediaCoreMulTalkAIServerConfig)
EMV_RECORD_TEXT(MediaCoreMulTalkAIVideoMixerConfig)
#undef EMV_RECORD_INT
#undef EMV_RECORD_VOID
#undef EMV_RECORD_TEXT

int MediaCoreMulTalkSetSendDesktopSharedVideo(int a, int b, int send)
{
    record("MediaCoreMulTalkSetSendDesktopSharedVideo", {a, b, send});
    return 0;
}

// The limits themselves are not read; the log holds just their count.
int SetSendVideoSizeLimit(int termId, int srcId, const EmvSendSizeLimit *, int count)
{
    record("SetSendVideoSizeLimit", {termId, srcId, count});
    return 0;
}

int MediaCoreMultalkSetRecStreamForwardInfo(void *info)
{
    record("MediaCoreMultalkSetRecStreamForwardInfo", {info ? 1 : 0});
    return 0;
}

int MediaCoreRequestKeyFrame(int termId, int srcId)
{
    record("MediaCoreRequestKeyFrame", {termId, srcId});
    return 0;
}

int MediaCoreMulTalkStartPlayingFileAsMicrophone(int talkId, const char *file)
{
    record("MediaCoreMulTalkStartPlayingFileAsMicrophone", {talkId}, {text(file)});
    return 0;
}

// Uses srcid 0, so these camera frames reach the streams opened with srcId 0.
int MediaCoreInRawVideo(int kind, const EmvRawVideoFrame *frame)
{
    return inRawVideo("MediaCoreInRawVideo", kind, frame, 0);
}

int MediaCoreInRawVideoWithSrcid(int kind, const EmvRawVideoFrame *frame, int srcid)
{
    return inRawVideo("MediaCoreInRawVideoWithSrcid", kind, frame, srcid);
}

// Keeps the last format given; null leaves the earlier one. The audio itself is not played back to
// anyone.
int MediaCoreInRawAudio(const EmvAudioFormat *format)
{
    State &s = st();
    record("MediaCoreInRawAudio",
           format
               ? std::vector<int64_t>{format->sampleRate, format->channels, format->bytesPerSample,
                                      format->samplesPerFrame, format->reserved}
               : std::vector<int64_t>{});
    std::lock_guard<std::mutex> lock(s.m);
    if (format)
        s.audio = *format;
    return 0;
}

int TestSpeakerStart(int reserved, const char *file, int loop)
{
    record("TestSpeakerStart", {reserved, loop}, {text(file)});
    return 0;
}

int MediaCoreGetPlayoutDataLevel(void)
{
    record("MediaCoreGetPlayoutDataLevel");
    return 0;
}

int TestMicStart(int reserved, const char *out, int a, int b)
{
    record("TestMicStart", {reserved, a, b}, {text(out)});
    return 0;
}

// The result is the number of devices, and it is 1 even when no list is passed.
int MediaCoreGetAudioOutputDevices(EmvDeviceList *list)
{
    record("MediaCoreGetAudioOutputDevices");
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    fillDevices(list, s.speaker);
    return 1;
}

// The name has static storage, so the caller may keep the pointer and must not free it. Choosing
// another device does not change the answer.
const char *MediaCoreGetCurrentAudioOutputDev(void)
{
    record("MediaCoreGetCurrentAudioOutputDev");
    static const char name[] = "Loopback Speaker";
    return name;
}

int MediaCoreSetAudioOutputDev(const char *name)
{
    record("MediaCoreSetAudioOutputDev", {}, {text(name)});
    return 0;
}

// A fixed level; SetSpeakerLevel is logged but does not alter it.
int GetSpeakerLevel(void)
{
    record("GetSpeakerLevel");
    return 50;
}

int MediaCoreGetAudioCaptureDevices(EmvDeviceList *list)
{
    record("MediaCoreGetAudioCaptureDevices");
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    fillDevices(list, s.mic);
    return 1;
}

const char *MediaCoreGetCurrentAudioCaptureDev(void)
{
    record("MediaCoreGetCurrentAudioCaptureDev");
    static const char name[] = "Loopback Microphone";
    return name;
}

int MediaCoreSetAudioCaptureDev(const char *name)
{
    record("MediaCoreSetAudioCaptureDev", {}, {text(name)});
    return 0;
}

int GetMicLevel(void)
{
    record("GetMicLevel");
    return 50;
}

int MediaCoreSetLocalRecordAudioCallbackStatus(int on, EmvAudioFormat *format)
{
    record("MediaCoreSetLocalRecordAudioCallbackStatus",
           {on, format ? format->sampleRate : 0, format ? format->bytesPerSample : 0});
    return 0;
}

int MediaCoreSetLocalPlayOutAudioCallbackStatus(int on, EmvAudioFormat *format)
{
    record("MediaCoreSetLocalPlayOutAudioCallbackStatus",
           {on, format ? format->sampleRate : 0, format ? format->bytesPerSample : 0});
    return 0;
}

// On entry count holds the room in items, on return the number of entries written. With room for 4
// cameras it comes back as 1; with a null array or no room it comes back as 0.
int MediaCoreGetCameraDevicesInThisComputer(EmvCameraDevice *items, int *count)
{
    record("MediaCoreGetCameraDevicesInThisComputer");
    if (!count)
        return -1;
    if (items && *count > 0) {
        // Clearing the entry also keeps the names below terminated, as strncpy leaves the last
        // byte alone.
        std::memset(&items[0], 0, sizeof(EmvCameraDevice));
        items[0].kind = 40;
        std::strncpy(items[0].name, "Loopback Camera", EMV_NAME_LEN - 1);
        std::strncpy(items[0].uniqueId, "loopback-camera-0", EMV_NAME_LEN - 1);
        std::strncpy(items[0].hwUniqueId, "loopback-camera-0", EMV_NAME_LEN - 1);
        *count = 1;
    } else {
        *count = 0;
    }
    return 0;
}

int MediaCoreUserGetCameraPresets(int a, int b, void *)
{
    record("MediaCoreUserGetCameraPresets", {a, b});
    return 0;
}

// Grants the source id that was asked for. The caller then passes this id with its frames, and
// streams with the same srcId receive them. A null device is logged with an empty name and gives
// -1.
int MediaCoreOpenVideoDeviceWithSrcid(const EmvCameraDevice *device, int wantSrcid)
{
    record("MediaCoreOpenVideoDeviceWithSrcid", {wantSrcid}, {device ? device->name : ""});
    return device ? wantSrcid : -1;
}

int MediaCoreOpenVideoDevice(const EmvCameraDevice *device)
{
    record("MediaCoreOpenVideoDevice", {}, {device ? device->name : ""});
    return device ? 0 : -1;
}

int MediaCoreCloseVideoDevice(const EmvCameraDevice *device)
{
    record("MediaCoreCloseVideoDevice", {}, {device ? device->name : ""});
    return device ? 0 : -1;
}

int MediaCoreCloseVideoDevices(int a, int b)
{
    record("MediaCoreCloseVideoDevices", {a, b});
    return 0;
}

int MediaCoreChangeVideoDeviceStatus(int a, int b)
{
    record("MediaCoreChangeVideoDeviceStatus", {a, b});
    return 0;
}

int MediaCoreGetVideoDevicesStatus(int a, int b)
{
    record("MediaCoreGetVideoDevicesStatus", {a, b});
    return 0;
}

int RegisterNetCamera(const EmvCameraDevice *camera)
{
    record("RegisterNetCamera", {}, {camera ? camera->name : ""});
    return 0;
}

int UnRegisterNetCamera(const EmvCameraDevice *camera)
{
    record("UnRegisterNetCamera", {}, {camera ? camera->name : ""});
    return 0;
}

int RegisterCamera(const EmvCameraDevice *camera, int b)
{
    record("RegisterCamera", {b}, {camera ? camera->name : ""});
    return 0;
}

int UnRegisterCamera(const EmvCameraDevice *camera)
{
    record("UnRegisterCamera", {}, {camera ? camera->name : ""});
    return 0;
}

int MediaCoreUserCtrlCameraPTZ(const EmvPtzCommand *command)
{
    record("MediaCoreUserCtrlCameraPTZ",
           command ? std::vector<int64_t>{command->srcid, command->command, command->speed,
                                          command->preset}
                   : std::vector<int64_t>{});
    return 0;
}

int MediaCoreCtrlVideoDeviceRotationOrMirror(const EmvCameraDevice *device, int angle, int flag1,
                                             int flag2)
{
    record("MediaCoreCtrlVideoDeviceRotationOrMirror", {angle, flag1, flag2},
           {device ? device->name : ""});
    return 0;
}

int MediaCoreSetSendCodecResolution(int a, int b, int c, int d, int e, int f)
{
    record("MediaCoreSetSendCodecResolution", {a, b, c, d, e, f});
    return 0;
}

// Returns a pointer to storage owned by the SDK, not a copy. The caller must not free it, and the
// next call rewrites its contents.
const EmvStatus *MediaCoreMulTalkGetStatus(void)
{
    record("MediaCoreMulTalkGetStatus");
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    refreshStatusLocked(s);
    return &s.status;
}

// Hands out what the test set with setP2pAddress, or zeros before that.
int GetP2pAddress(EmvP2pAddress *out)
{
    record("GetP2pAddress");
    if (!out)
        return -1;
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    *out = s.p2p;
    return 0;
}

// Only the ip of the first entry is logged; a null address is logged as 0.
int SetPeerP2pAddress(const EmvP2pAddress *address)
{
    record("SetPeerP2pAddress", {address ? static_cast<int64_t>(address->entries[0].ip) : 0});
    return 0;
}

int StartTransportRelay(int a, int b)
{
    record("StartTransportRelay", {a, b});
    return 0;
}

int MediaCoreSetNetworkType(int a, int b, int c)
{
    record("MediaCoreSetNetworkType", {a, b, c});
    return 0;
}

// Returns the figures given to setNetworkStatus, both 0 at first. Either pointer may be null if
// that figure is not wanted.
int MediaCoreMulTalkGetNetworkStatus(int *a, int *b)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    if (a)
        *a = s.netA;
    if (b)
        *b = s.netB;
    return 0;
}

} // extern "C"

namespace emvarin {

// Returns a copy, so a test can go through it without the lock while further calls are being
// logged.
std::vector<Call> calls()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.calls;
}

// Takes no lock here, because calls() does so itself and the loop runs over its copy.
std::vector<Call> callsNamed(const std::string &name)
{
    std::vector<Call> out;
    for (auto &c : calls())
        if (c.name == name)
            out.push_back(c);
    return out;
}

// Resets what tests count: the log, the frame descriptions and the delivery counts. Streams,
// peers, callbacks and the last records stay as they are.
void clearCalls()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.calls.clear();
    s.frameRecords.clear();
    s.delivered.clear();
}

// Still true while UnInitMediaCore waits for the media thread.
bool initialised()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.initialised;
}

// The path and time texts are in the string members; the matching pointers inside rec are null.
InitRecord lastInitRecord()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.init;
}

EmvStreamInitRecord lastStreamInitRecord()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.stream;
}

// Use the sizes and flags of these entries, not their plane pointers, which belong to whoever
// supplied the frame.
std::vector<EmvRawVideoFrame> frameRecords()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.frameRecords;
}

std::vector<RemoteAddress> lastRemoteAddresses()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.remote;
}

EmvAudioFormat lastAudioFormat()
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    return s.audio;
}

int deliveredFrames(int talkId)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    // Searched with find, because operator[] would add an entry for every id that is asked about.
    auto it = s.delivered.find(talkId);
    return it == s.delivered.end() ? 0 : it->second;
}

// A peer gets camera frames only once a stream with its termId is open too. Peers outlast a
// shutdown until they are removed.
void addLoopbackPeer(int termId)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.peers.insert(termId);
}

void removeLoopbackPeer(int termId)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.peers.erase(termId);
}

void setNetworkStatus(int a, int b)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.netA = a;
    s.netB = b;
}

void setP2pAddress(const EmvP2pAddress &address)
{
    State &s = st();
    std::lock_guard<std::mutex> lock(s.m);
    s.p2p = address;
}

// This and the other inject functions only queue the event, and do nothing if the core is not
// running. The callback is looked up when the task runs, so the registration valid at that moment
// counts, and it is called without the lock. Use drain() to wait for it.
void injectStreamTimeout(int state)
{
    post([state] {
        State &s = st();
        EmvStreamTimeOutCallback cb;
        void *user;
        {
            std::lock_guard<std::mutex> lock(s.m);
            cb = s.timeout;
            user = s.timeoutUser;
        }
        if (cb)
            cb(state, user);
    });
}

void injectCameraPlug(int type, const EmvCameraDevice &camera)
{
    // The device is captured by value, since the task runs after this function may have returned.
    // The pointer passed on is valid only during the callback.
    post([type, camera] {
        State &s = st();
        EmvCameraPlugCallback cb;
        void *user;
        {
            std::lock_guard<std::mutex> lock(s.m);
            cb = s.cameraPlug;
            user = s.plugUser;
        }
        if (cb)
            cb(type, &camera, nullptr, user);
    });
}

void injectAudioPlug(int type, const std::string &rec, const std::string &play)
{
    post([type, rec, play] {
        State &s = st();
        EmvAudioPlugCallback cb;
        void *user;
        {
            std::lock_guard<std::mutex> lock(s.m);
            cb = s.audioPlug;
            user = s.plugUser;
        }
        if (cb)
            cb(type, rec.c_str(), play.c_str(), user);
    });
}

void injectAudioQuality(int level)
{
    post([level] {
        State &s = st();
        EmvAudioQualityCallback cb;
        void *user;
        {
            std::lock_guard<std::mutex> lock(s.m);
            cb = s.quality;
            user = s.qualityUser;
        }
        // The callback receives a pointer to this local copy, because the captured value is const
        // inside the lambda.
        int l = level;
        if (cb)
            cb(&l, user);
    });
}

void injectAudioNotify(int type)
{
    post([type] {
        State &s = st();
        EmvAudioNotifyCallback cb;
        void *user;
        {
            std::lock_guard<std::mutex> lock(s.m);
            cb = s.notify;
            user = s.notifyUser;
        }
        // Lives only for the length of the call; a receiver must copy what it wants to keep.
        EmvAudioFormat f{48000, 2, 1, 480, nullptr, 0};
        if (cb)
            cb(type, user, &f);
    });
}

void injectActiveVoice(const std::vector<EmvActiveVoice> &voices)
{
    // The list is copied into the task. An empty list is still reported, with a count of 0, and
    // its data pointer may then be null.
    post([voices] {
        State &s = st();
        EmvActiveVoiceCallback cb;
        void *user;
        {
            std::lock_guard<std::mutex> lock(s.m);
            cb = s.voice;
            user = s.voiceUser;
        }
        if (cb)
            cb(voices.data(), static_cast<int>(voices.size()), user);
    });
}

// Waits until the media thread has nothing queued or in work, or the core is not running, and
// returns false if the time runs out first. Called from a callback on the media thread it would
// wait for itself until the timeout, since busy stays set.
bool drain(std::chrono::milliseconds timeout)
{
    State &s = st();
    std::unique_lock<std::mutex> lock(s.m);
    return s.cond.wait_for(lock, timeout, [&] {
        return !s.initialised || (s.tasks.empty() && s.frames.empty() && !s.busy);
    });
}

} // namespace emvarin
