// Test control of the media SDK stand-in.

#include "platform/mediasdk/EmvarinState.h"

#include <algorithm>

using namespace emvarin::detail;

namespace emvarin {

void setCallLogEnabled(bool on)
{
    setRecordingOn(on);
}

bool callLogEnabled()
{
    return recordingOn();
}

std::vector<Call> calls()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.calls;
}

std::vector<Call> callsNamed(const std::string &name)
{
    std::vector<Call> out;
    for (auto &c : calls())
        if (c.name == name)
            out.push_back(c);
    return out;
}

void clearCalls()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.calls.clear();
    s.frameRecords.clear();
    s.forwards.clear();
    s.shareForwards.clear();
    s.lastScreen = Frame();
    s.spareScreen = Frame();
    s.delivered.clear();
    s.sentTo.clear();
    s.screenSentTo.clear();
    s.recvTally.clear();
    s.sendTally = {};
}

bool initialised()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.initialised;
}

InitRecord lastInitRecord()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.init;
}

EmvStreamInitRecord lastStreamInitRecord()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.stream;
}

std::vector<EmvRawVideoFrame> frameRecords()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.frameRecords;
}

bool lastScreenPixel(int x, int y, uint32_t &argb)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    // Read through the guarded member itself: the thread checker does not
    // follow a reference to it.
    if (x < 0 || y < 0 || x >= s.lastScreen.width || y >= s.lastScreen.height)
        return false;
    const size_t at = (size_t(y) * size_t(s.lastScreen.width) + size_t(x)) * 4;
    // Stored B, G, R, A: the last byte is the highest.
    argb = 0;
    for (int i = 3; i >= 0; --i)
        argb = argb << 8 | s.lastScreen.y[at + size_t(i)];
    return true;
}

std::vector<EmvRecvForward> recvForwards()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.forwards;
}

std::vector<EmvRecvForward> shareRecvForwards()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.shareForwards;
}

std::vector<RemoteAddress> lastRemoteAddresses()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.remote;
}

EmvAudioFormat lastAudioFormat()
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    return s.audio;
}

int deliveredFrames(int talkId)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    auto it = s.delivered.find(talkId);
    return it == s.delivered.end() ? 0 : it->second;
}

int framesSentTo(int termId)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    auto it = s.sentTo.find(termId);
    return it == s.sentTo.end() ? 0 : it->second;
}

int screenFramesSentTo(int termId)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    auto it = s.screenSentTo.find(termId);
    return it == s.screenSentTo.end() ? 0 : it->second;
}

void injectPeerFrame(int termId, int srcId, int width, int height, uint8_t luma)
{
    if (termId <= 0 || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return;
    Frame f;
    f.peer = termId;
    f.kind = EMV_KIND_CAMERA;
    f.srcid = srcId;
    f.width = width;
    f.height = height;
    const size_t c = size_t((width + 1) / 2) * size_t((height + 1) / 2);
    f.y.assign(size_t(width) * size_t(height), luma);
    f.u.assign(c, 128);
    f.v.assign(c, 128);
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    if (!s.initialised || s.stopping)
        return;
    s.frames.push_back(std::move(f));
    s.cond.notify_all();
}

void setStatusClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.statusClock = std::move(clock);
    s.statusAt = {};
}

void colourToYuv(uint32_t rgb, uint8_t &y, uint8_t &u, uint8_t &v)
{
    const int r = int((rgb >> 16) & 0xff), g = int((rgb >> 8) & 0xff), b = int(rgb & 0xff);
    y = uint8_t(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8));
    u = uint8_t(128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8));
    v = uint8_t(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8));
}

PeerPicture peerPicture(uint32_t rgb, int width, int height)
{
    PeerPicture p;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return p;
    p.width = width;
    p.height = height;
    uint8_t y = 0, u = 0, v = 0;
    colourToYuv(rgb, y, u, v);
    const size_t c = size_t((width + 1) / 2) * size_t((height + 1) / 2);
    p.y.assign(size_t(width) * size_t(height), y);
    p.u.assign(c, u);
    p.v.assign(c, v);
    return p;
}

void startPeerCamera(int termId, int srcId, uint32_t rgb, int width, int height)
{
    if (termId <= 0 || width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return;
    // Built once: every tick sends the same picture.
    auto f = std::make_shared<Frame>();
    f->peer = termId;
    f->kind = EMV_KIND_CAMERA;
    f->srcid = srcId;
    f->width = width;
    f->height = height;
    PeerPicture picture = peerPicture(rgb, width, height);
    f->y = std::move(picture.y);
    f->u = std::move(picture.u);
    f->v = std::move(picture.v);
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.peerCameras[termId] = PeerCamera{srcId, std::move(f)};
    s.cond.notify_all();
}

void stopPeerCamera(int termId)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.peerCameras.erase(termId);
}

void setPeerCameraInterval(std::chrono::milliseconds interval)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.peerCameraInterval = std::max(interval, std::chrono::milliseconds(1));
    s.nextPeerTick = std::chrono::steady_clock::now();
    s.cond.notify_all();
}

void addLoopbackPeer(int termId)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.peers.insert(termId);
}

void removeLoopbackPeer(int termId)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.peers.erase(termId);
}

void setNetworkStatus(int a, int b)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.netA = a;
    s.netB = b;
}

void setP2pAddress(const EmvP2pAddress &address)
{
    State &s = st();
    Zq::RMutexLocker lock(s.m);
    s.p2p = address;
}

void injectStreamTimeout(int state)
{
    post([state] {
        State &s = st();
        EmvStreamTimeOutCallback cb;
        void *user;
        {
            Zq::RMutexLocker lock(s.m);
            cb = s.timeout;
            user = s.timeoutUser;
        }
        if (cb)
            cb(state, user);
    });
}

void injectCameraPlug(int type, const EmvCameraDevice &camera)
{
    post([type, camera] {
        State &s = st();
        EmvCameraPlugCallback cb;
        void *user;
        {
            Zq::RMutexLocker lock(s.m);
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
            Zq::RMutexLocker lock(s.m);
            cb = s.audioPlug;
            user = s.plugUser;
        }
        if (cb)
            cb(type, rec.c_str(), play.c_str(), user);
    });
}

void injectLocalAudioFrame(int kind, int on, const EmvAudioFormat &format)
{
    post([kind, on, format] {
        State &s = st();
        EmvAudioFrameCallback cb;
        void *user;
        {
            Zq::RMutexLocker lock(s.m);
            cb = s.audioFrame;
            user = s.plugUser;
        }
        EmvAudioFormat f = format;
        if (cb)
            cb(kind, on, &f, user);
    });
}

void injectAudioQuality(int level)
{
    detail::reportAudioQuality(level);
}

void detail::reportAudioQuality(int level)
{
    post([level] {
        State &s = st();
        EmvAudioQualityCallback cb;
        void *user;
        {
            Zq::RMutexLocker lock(s.m);
            cb = s.quality;
            user = s.qualityUser;
        }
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
            Zq::RMutexLocker lock(s.m);
            cb = s.notify;
            user = s.notifyUser;
        }
        EmvAudioFormat f{48000, 2, 1, 480, nullptr, 0};
        if (cb)
            cb(type, user, &f);
    });
}

void injectActiveVoice(const std::vector<EmvActiveVoice> &voices)
{
    post([voices] {
        State &s = st();
        EmvActiveVoiceCallback cb;
        void *user;
        {
            Zq::RMutexLocker lock(s.m);
            cb = s.voice;
            user = s.voiceUser;
        }
        if (cb)
            cb(voices.data(), static_cast<int>(voices.size()), user);
    });
}

bool drain(std::chrono::milliseconds timeout)
{
    State &s = st();
    Zq::RUniqueLock lock(s.m);
    return lock.wait_for(s.cond, timeout, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        return !s.initialised ||
               (s.tasks.empty() && s.frames.empty() && s.netFrames.empty() && !s.busy);
    });
}

} // namespace emvarin
