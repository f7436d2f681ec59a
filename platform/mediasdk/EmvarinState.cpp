// The in-process media SDK's shared state, call log and media thread: one
// media thread, started by InitMediaCore and joined by UnInitMediaCore,
// delivers the own preview and loops local camera and screen frames back to
// the open receive streams of simulated peers, and paces the simulated peers'
// own cameras.

#include "platform/mediasdk/EmvarinState.h"

#include "platform/corelib/RSecretMask.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"

#include <atomic>
#include <cstring>

namespace emvarin {
namespace detail {

namespace {
std::atomic<bool> g_recording{false};
} // namespace

bool recordingOn()
{
    return g_recording.load();
}

void setRecordingOn(bool on)
{
    g_recording = on;
}

State &st()
{
    static State *s = new State(); // never destroyed: calls may come during process exit
    return *s;
}

void record(const char *name, Fields ints, TextFields texts)
{
    // Every program that links the stand-in runs it: only a test that reads
    // the log switches it on, and secrets never reach it in the clear.
    if (!recordingOn())
        return;
    State &s = st();
    emvarin::Call c;
    c.name = name;
    for (auto &f : ints)
        c.fields.push_back({std::move(f.first), f.second, std::string(), false});
    for (auto &t : texts)
        c.fields.push_back({t.first, 0,
                            Zq::RSecretMask::mask(Zq::RSecretMask::maskValue(t.first, t.second)),
                            true});
    Zq::RMutexLocker lock(s.m);
    // Oldest quarter dropped at once, so the cost stays amortised.
    if (s.calls.size() >= emvarin::kCallLogLimit)
        s.calls.erase(s.calls.begin(), s.calls.begin() + emvarin::kCallLogLimit / 4);
    s.calls.push_back(std::move(c));
}

std::string text(const char *t)
{
    return t ? std::string(t) : std::string();
}

void postLocked(State &s, std::function<void()> fn) ZQ_REQUIRES(s.m)
{
    if (!s.initialised || s.stopping)
        return;
    s.tasks.push_back(std::move(fn));
    s.cond.notify_all();
}

void post(std::function<void()> fn)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    postLocked(s, std::move(fn));
}

namespace {
// Whether this thread is inside a delivery (the media thread, in a callback).
thread_local bool t_delivering = false;

class Delivering
{
public:
    Delivering() { t_delivering = true; }
    ~Delivering() { t_delivering = false; }
    Delivering(const Delivering &) = delete;
    Delivering &operator=(const Delivering &) = delete;
};
} // namespace

void waitForDeliveries(State &s)
{
    if (t_delivering)
        return;
    Zq::RMutexLocker wait(s.delivery);
}

void deliver(State &s, const Frame &f)
{
    // Called on the media thread without the state's lock; the callback
    // pointers and the stream set are read under it, and the delivery lock is
    // held throughout, so that a stream closed, a talk stopped or a sender
    // replaced is never called once its teardown has returned.
    Zq::RMutexLocker delivering(s.delivery);
    const Delivering inside;
    EmvRenderCallback render;
    void *user;
    std::vector<RecvStream> targets;
    bool toShare = false;
    std::vector<int> shareTargets;
    std::shared_ptr<const emvarin::NetworkSender> sender;
    bool ownCapture = false;
    {
        Zq::RMutexLocker lock(s.m);
        render = s.render;
        user = s.renderUser;
        ownCapture = s.init.rec.useOwnCapture != 0;
        // Remote streams play only in a started talk, as in the real SDK.
        if (f.peer > 0 && f.kind == EMV_KIND_SCREEN) {
            // Another machine's shared screen, to the share received from it.
            if (s.talking && s.shareRecv.count(f.peer)) {
                toShare = true;
                shareTargets.push_back(f.peer);
            }
        } else if (f.peer > 0) {
            for (const auto &r : s.recv)
                if (s.talking && r.termId == f.peer && r.srcId == f.srcid && r.type != 0)
                    targets.push_back(r);
        } else if (f.kind == EMV_KIND_CAMERA) {
            for (const auto &r : s.recv)
                if (s.talking && s.peers.count(r.termId) && r.srcId == f.srcid && r.type != 0)
                    targets.push_back(r);
            if (s.talking)
                for (int peer : s.peers)
                    ++s.sentTo[peer];
            if (s.talking)
                countFrameLocked(s.sendTally, f.width, f.height);
            if (s.talking)
                sender = s.networkSender;
        } else if (s.shareSendStream != 0) {
            toShare = true;
            shareTargets.assign(s.shareRecv.begin(), s.shareRecv.end());
            // The own share goes to other machines while the talk runs.
            if (s.talking)
                sender = s.networkSender;
        }
    }
    if (sender && *sender) {
        emvarin::NetworkFrame out;
        out.kind = f.kind;
        out.srcid = f.srcid;
        out.width = f.width;
        out.height = f.height;
        out.y = f.y.data();
        out.u = f.u.data();
        out.v = f.v.data();
        (*sender)(out);
    }
    if (!render)
        return;
    auto call = [&](int talkId, int idx, int flags) {
        render(talkId, idx, EMV_FORMAT_I420, flags, f.y.data(), f.u.data(), f.v.data(), f.width,
               f.height, user);
        Zq::RMutexLocker lock(s.m);
        ++s.delivered[talkId];
        if (flags == 0)
            countFrameLocked(s.recvTally[{talkId, idx}], f.width, f.height);
    };
    if (f.peer > 0 && !toShare) {
        for (const auto &r : targets)
            call(r.termId, r.srcId, 0);
    } else if (f.peer == 0 && f.kind == EMV_KIND_CAMERA) {
        // The own preview only of a picture the SDK captured: one the caller
        // captured it shows itself, and a second copy here would draw it
        // twice.
        if (ownCapture)
            call(EMV_LOCAL_PREVIEW_TALKID, f.srcid, 1);
        for (const auto &r : targets)
            call(r.termId, r.srcId, 0);
    } else if (toShare) {
        for (int id : shareTargets)
            call(id, 0, 4);
    }
}

// The peers' camera pictures due now, for streams the local terminal has
// open; schedules the next tick.
static std::vector<std::shared_ptr<const Frame>> peerTickLocked(State &s) ZQ_REQUIRES(s.m)
{
    std::vector<std::shared_ptr<const Frame>> out;
    for (const auto &cam : s.peerCameras)
        for (const auto &r : s.recv)
            if (r.termId == cam.first && r.srcId == cam.second.srcId && r.type != 0) {
                out.push_back(cam.second.frame);
                break;
            }
    const auto now = std::chrono::steady_clock::now();
    s.nextPeerTick += s.peerCameraInterval;
    // After a pause (no talk, no camera) the pace starts again from now
    // rather than catching up.
    if (s.nextPeerTick <= now)
        s.nextPeerTick = now + s.peerCameraInterval;
    return out;
}

void mediaLoop()
{
    State &s = st();
    for (;;) {
        std::function<void()> task;
        Frame frame;
        bool haveFrame = false;
        std::vector<std::shared_ptr<const Frame>> peerFrames;
        {
            Zq::RUniqueLock lock(s.m);
            // The predicates run with the lock held.
            const auto pacing = [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return s.talking && !s.peerCameras.empty();
            };
            const auto ready = [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return s.stopping || !s.tasks.empty() || !s.frames.empty() ||
                       !s.netFrames.empty() ||
                       (pacing() && std::chrono::steady_clock::now() >= s.nextPeerTick);
            };
            while (!ready()) {
                if (pacing()) {
                    // A copy: the member may move while the lock is let go.
                    const auto due = s.nextPeerTick;
                    lock.wait_until(s.cond, due, ready);
                } else {
                    lock.wait(s.cond,
                              [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return ready() || pacing(); });
                }
            }
            if (s.stopping)
                return;
            if (!s.tasks.empty()) {
                task = std::move(s.tasks.front());
                s.tasks.pop_front();
            } else if (!s.frames.empty()) {
                frame = std::move(s.frames.front());
                s.frames.pop_front();
                haveFrame = true;
            } else if (!s.netFrames.empty()) {
                frame = std::move(s.netFrames.begin()->second);
                s.netFrames.erase(s.netFrames.begin());
                haveFrame = true;
            } else {
                peerFrames = peerTickLocked(s);
            }
            s.busy = true;
        }
        if (task)
            task();
        if (haveFrame)
            deliver(s, frame);
        // deliver checks again that the stream is open and the talk runs.
        for (const auto &f : peerFrames)
            deliver(s, *f);
        Zq::RMutexLocker lock(s.m);
        s.busy = false;
        if (haveFrame && frame.peer == 0 && s.spareFrames.size() < 2)
            s.spareFrames.push_back(std::move(frame));
        s.cond.notify_all();
    }
}

void countFrameLocked(StreamTally &t, int width, int height)
{
    ++t.frames;
    t.width = width;
    t.height = height;
}

int codedKbps(int width, int height, int fps)
{
    // A coder sends about a hundredth of the raw I420 bits.
    if (width <= 0 || height <= 0 || fps <= 0)
        return 0;
    return static_cast<int>(int64_t{width} * height * 12 * fps / 100 / 1000);
}

// The figures of the frames counted since the last status; a status asked
// for again within a quarter of a second keeps the last figures, too short
// a time to count over.
static void rateTalliesLocked(State &s) ZQ_REQUIRES(s.m)
{
    const auto now = s.statusClock ? s.statusClock() : std::chrono::steady_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - s.statusAt).count();
    if (ms < 250)
        return;
    const bool first = s.statusAt == std::chrono::steady_clock::time_point{};
    s.statusAt = now;
    auto rate = [&](StreamTally &t) {
        t.fps = first ? 0 : static_cast<int>((int64_t{t.frames} * 1000 + ms / 2) / ms);
        t.kbps = codedKbps(t.width, t.height, t.fps);
        const int offered = t.frames + t.dropped;
        t.lossFraction = offered > 0 ? t.dropped * 255 / offered : 0;
        t.frames = 0;
        t.dropped = 0;
    };
    for (auto &entry : s.recvTally)
        rate(entry.second);
    rate(s.sendTally);
}

void refreshStatusLocked(State &s) ZQ_REQUIRES(s.m)
{
    std::memset(&s.status, 0, sizeof(s.status));
    rateTalliesLocked(s);
    for (const auto &r : s.recv) {
        if (s.status.recvCount >= EMV_MAX_STATUS_STREAMS)
            break;
        EmvRecvStreamStatus &e = s.status.recv[s.status.recvCount++];
        e.termId = r.termId;
        e.srcId = r.srcId;
        e.type = r.type;
        if (r.type == 0) {
            // The talk's coder rate in kbit/s, as every sender codes it (the
            // 48 shown before was the sampling rate's kHz).
            e.bitrate = emvarin::voice::VoiceEncoder::kDefaultBitrate / 1000;
            continue;
        }
        const auto it = s.recvTally.find({r.termId, r.srcId});
        if (it == s.recvTally.end())
            continue; // nothing arrived on it yet
        e.width = it->second.width;
        e.height = it->second.height;
        e.fps = it->second.fps;
        e.bitrate = it->second.kbps;
        e.lossFraction = it->second.lossFraction;
    }
    const int sentFps = s.sendTally.fps;
    s.status.sendWidth = s.stream.encodeWidth > 0 ? s.stream.encodeWidth : s.sendTally.width;
    s.status.sendHeight = s.stream.encodeHeight > 0 ? s.stream.encodeHeight : s.sendTally.height;
    s.status.sendFps = sentFps;
    s.status.sendBitrate = codedKbps(s.status.sendWidth, s.status.sendHeight, sentFps);
    s.status.audioSendBitrate = emvarin::voice::VoiceEncoder::kDefaultBitrate / 1000;
    s.status.sendBandwidth = 4000;
    s.status.recvBandwidth = 4000;
    s.status.audioSampleRate = 48000;
    // Three send layers: a quarter, a half and the whole encode size.
    for (int i = 0; i < 3; ++i) {
        const int div = i == 0 ? 4 : (i == 1 ? 2 : 1);
        const int w = s.status.sendWidth / div;
        const int h = s.status.sendHeight / div;
        s.status.layers[i] = {w, h, codedKbps(w, h, sentFps), sentFps};
    }
    if (s.shareSendStream != 0)
        s.status.screenSend = {1920, 1080, 2000, 15};
    if (!s.shareRecv.empty()) {
        s.status.screenRecvTermId = *s.shareRecv.begin();
        s.status.screenRecv = {1920, 1080, 2000, 15};
        s.status.screenRecvLoss = 51.0f;
    }
}

} // namespace detail
} // namespace emvarin
