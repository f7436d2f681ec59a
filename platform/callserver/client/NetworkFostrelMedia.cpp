#include "platform/callserver/client/NetworkFostrelMedia.h"

#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/mediasdk/voice/VoicePacket.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace IFOSTREL {

namespace {

// The SDK holds one network sender for the process. The clients attached
// to it, in the order they attached: the latest holds the sender, and when
// it detaches the one before it takes the sender again, so that no client
// closing silences another still joined.
Zq::RMutex g_senderLock;

} // namespace

struct NetworkFostrelMedia::Outbox
{
    // The largest screen side taken (the SDK's own bound on a picture).
    static constexpr int kMaxScreenSide = 8192;

    // The outboxes attached to the SDK's sender, in the order they
    // attached; the last holds the sender.
    static std::vector<std::weak_ptr<Outbox>> &attached() ZQ_REQUIRES(g_senderLock)
    {
        // Never destroyed: a client's event thread detaches here as its
        // connection closes, and an exit() from elsewhere in the program ran
        // the static destructors under it.
        static auto *const list = new std::vector<std::weak_ptr<Outbox>>;
        return *list;
    }
    // The SDK's camera as the talk sends it goes out to the server through
    // `box`; nowhere when null.
    static void installSender(const std::shared_ptr<Outbox> &box) ZQ_REQUIRES(g_senderLock)
    {
        if (!box) {
            emvarin::setNetworkSender(nullptr);
            emvarin::setNetworkAudioSender(nullptr);
            return;
        }
        std::weak_ptr<Outbox> weak = box;
        emvarin::setNetworkAudioSender([weak](const emvarin::NetworkAudio &a) {
            if (auto held = weak.lock()) {
                AudioPacket out;
                emvarin::voice::copyPacketFields(out, a);
                out.payload = a.payload;
                out.length = a.length;
                held->offerAudio(out);
            }
        });
        emvarin::setNetworkSender([weak](const emvarin::NetworkFrame &f) {
            if (auto held = weak.lock()) {
                VideoFrame out;
                out.kind = f.kind;
                out.srcid = f.srcid;
                out.width = f.width;
                out.height = f.height;
                out.y = f.y;
                out.u = f.u;
                out.v = f.v;
                held->offer(out);
            }
        });
    }

    Zq::RMutex m;
    std::function<void()> wake ZQ_GUARDED_BY(m);
    bool joined ZQ_GUARDED_BY(m) = false;
    // The camera sources someone watches: only their pictures go out.
    std::set<int> wanted ZQ_GUARDED_BY(m);
    // The latest picture of each (kind, source), whole body.
    std::map<std::pair<int, int>, std::string> pending ZQ_GUARDED_BY(m);
    uint32_t sequence ZQ_GUARDED_BY(m) = 0;
    int dropped ZQ_GUARDED_BY(m) = 0;
    int received ZQ_GUARDED_BY(m) = 0;
    FrameReceiver receiver ZQ_GUARDED_BY(m);
    // Calls of the receiver under way (on the event thread, outside the
    // lock); a receiver changed waits for them, except from inside one.
    int receiving ZQ_GUARDED_BY(m) = 0;
    std::thread::id receivingOn ZQ_GUARDED_BY(m);
    std::condition_variable receiversIdle;
    bool ownMedia ZQ_GUARDED_BY(m) = false;
    // Sound: what waits to go out in order (a ring of bodies that keep
    // their room, so that a packet copied in allocates nothing), and where
    // received sound goes when the terminal brings its own.
    static constexpr size_t kAudioBody = MediaWire::kAudioHeader + MediaWire::kMaxAudioPayload;
    std::array<std::string, NetworkFostrelMedia::kMaxAudioQueued> audioOut ZQ_GUARDED_BY(m);
    size_t audioHead ZQ_GUARDED_BY(m) = 0;
    size_t audioCount ZQ_GUARDED_BY(m) = 0;
    uint32_t audioDropped ZQ_GUARDED_BY(m) = 0;
    int audioReceived ZQ_GUARDED_BY(m) = 0;
    bool ownAudio ZQ_GUARDED_BY(m) = false;
    // Shared rather than copied for each packet received: a copy of a
    // function of some size allocates.
    std::shared_ptr<const AudioReceiver> audioReceiver ZQ_GUARDED_BY(m);
    SpeakersReceiver speakersReceiver ZQ_GUARDED_BY(m);
    bool loggedBadAudio ZQ_GUARDED_BY(m) = false;
    bool sdkAttached ZQ_GUARDED_BY(m) = false;
    // A picture the server sent that did not read, logged once.
    bool loggedBad ZQ_GUARDED_BY(m) = false;

    Outbox()
    {
        Zq::RMutexLocker lock(m);
        for (std::string &body : audioOut)
            body.reserve(kAudioBody);
    }

    bool offerAudio(const AudioPacket &a)
    {
        if (!a.payload || a.length == 0 || a.length > size_t(MediaWire::kMaxAudioPayload) ||
            a.source < 0 || a.source > MediaWire::kMaxAudioSource)
            return false;
        MediaWire::AudioHeader h;
        h.source = a.source;
        h.level = a.level;
        h.sequence = a.sequence;
        h.timestamp = a.timestamp;
        h.takenUs = a.takenUs ? a.takenUs : MediaWire::nowUs();
        Zq::RMutexLocker lock(m);
        if (!joined)
            return false;
        if (audioCount == audioOut.size()) {
            // A stalled connection: the oldest goes.
            audioHead = (audioHead + 1) % audioOut.size();
            --audioCount;
            ++audioDropped;
        }
        // Written in place, within the room the body keeps (a packet or so
        // of work under the lock: the event thread only swaps bodies).
        std::string &body = audioOut[(audioHead + audioCount) % audioOut.size()];
        ++audioCount;
        body.resize(MediaWire::kAudioHeader + a.length);
        auto *p = reinterpret_cast<uint8_t *>(&body[0]);
        MediaWire::writeAudioHeader(p, h);
        std::memcpy(p + MediaWire::kAudioHeader, a.payload, a.length);
        if (wake)
            wake();
        return true;
    }

    size_t takeAudio(std::vector<std::string> &out)
    {
        Zq::RMutexLocker lock(m);
        const size_t count = audioCount;
        if (out.size() < count)
            out.resize(count);
        for (size_t i = 0; i < count; ++i) {
            std::string &slot = audioOut[(audioHead + i) % audioOut.size()];
            out[i].swap(slot);
            // A body handed in without room gets it once, here.
            if (slot.capacity() < kAudioBody)
                slot.reserve(kAudioBody);
        }
        audioHead = 0;
        audioCount = 0;
        return count;
    }

    bool offer(const VideoFrame &f)
    {
        // A screen larger than the wire carries goes at the largest size it
        // carries; a camera must fit.
        const bool screen = f.kind == EMV_KIND_SCREEN;
        const int limit = screen ? kMaxScreenSide : MediaWire::kMaxWidth;
        if (!f.y || !f.u || !f.v || f.width < 2 || f.height < 2 || f.width > limit ||
            f.height > (screen ? kMaxScreenSide : MediaWire::kMaxHeight) || f.srcid < 0 ||
            f.srcid > MediaWire::kMaxSource || f.kind < 0 || f.kind > 1)
            return false;
        {
            // Before the copy: an unwatched camera costs nothing.
            Zq::RMutexLocker lock(m);
            if (f.kind == 1 && joined && !wanted.count(f.srcid))
                return true;
        }
        int width = f.width, height = f.height;
        MediaWire::fitInside(f.width, f.height, MediaWire::kMaxWidth, MediaWire::kMaxHeight, width,
                             height);
        const size_t ySize = size_t(width) * size_t(height);
        const size_t cSize = size_t((width + 1) / 2) * size_t((height + 1) / 2);
        std::string body(MediaWire::kHeader + ySize + 2 * cSize, '\0');
        auto *p = reinterpret_cast<uint8_t *>(&body[0]);
        if (width == f.width && height == f.height) {
            std::memcpy(p + MediaWire::kHeader, f.y, ySize);
            std::memcpy(p + MediaWire::kHeader + ySize, f.u, cSize);
            std::memcpy(p + MediaWire::kHeader + ySize + cSize, f.v, cSize);
        } else {
            MediaWire::scaleI420(f.y, f.u, f.v, f.width, f.height, p + MediaWire::kHeader, width,
                                 height);
        }
        {
            Zq::RMutexLocker lock(m);
            if (!joined)
                return false;
            // The watched set may have changed during the copy.
            if (f.kind == 1 && !wanted.count(f.srcid))
                return true;
            MediaWire::Header h;
            h.kind = f.kind;
            h.srcid = f.srcid;
            h.width = width;
            h.height = height;
            h.sequence = ++sequence;
            h.takenUs = f.takenUs ? f.takenUs : MediaWire::nowUs();
            MediaWire::writeHeader(p, h);
            std::string &slot = pending[{f.kind, f.srcid}];
            if (!slot.empty())
                ++dropped;
            slot = std::move(body);
            // Under the lock: the client clears it before its wake pipe goes.
            if (wake)
                wake();
        }
        return true;
    }
};

NetworkFostrelMedia::NetworkFostrelMedia(std::function<void()> wake)
    : outbox_(std::make_shared<Outbox>())
{
    Zq::RMutexLocker lock(outbox_->m);
    outbox_->wake = std::move(wake);
}

NetworkFostrelMedia::~NetworkFostrelMedia()
{
    setJoined(false);
    // The SDK may still hold the outbox for a picture in hand: it finds it
    // closed and wakes no one.
    Zq::RMutexLocker lock(outbox_->m);
    outbox_->wake = nullptr;
}

void NetworkFostrelMedia::setOwnMedia(FrameReceiver receiver)
{
    FrameReceiver replaced;
    Zq::RUniqueLock lock(outbox_->m);
    replaced.swap(outbox_->receiver);
    outbox_->receiver = std::move(receiver);
    outbox_->ownMedia = static_cast<bool>(outbox_->receiver);
    // Once this returns the receiver replaced is not running: what it holds
    // may go.
    if (outbox_->receivingOn != std::this_thread::get_id())
        lock.wait(outbox_->receiversIdle,
                  [this]() ZQ_REQUIRES(outbox_->m) { return outbox_->receiving == 0; });
}

void NetworkFostrelMedia::setOwnAudio(AudioReceiver receiver, SpeakersReceiver speakers)
{
    std::shared_ptr<const AudioReceiver> replaced;
    SpeakersReceiver replacedSpeakers;
    std::shared_ptr<const AudioReceiver> shared;
    if (receiver)
        shared = std::make_shared<const AudioReceiver>(std::move(receiver));
    Zq::RUniqueLock lock(outbox_->m);
    replaced.swap(outbox_->audioReceiver);
    replacedSpeakers.swap(outbox_->speakersReceiver);
    outbox_->audioReceiver = std::move(shared);
    outbox_->speakersReceiver = std::move(speakers);
    outbox_->ownAudio = true;
    if (outbox_->receivingOn != std::this_thread::get_id())
        lock.wait(outbox_->receiversIdle,
                  [this]() ZQ_REQUIRES(outbox_->m) { return outbox_->receiving == 0; });
}

void NetworkFostrelMedia::setJoined(bool joined)
{
    bool attach = false;
    bool detach = false;
    {
        Zq::RMutexLocker lock(outbox_->m);
        outbox_->joined = joined;
        if (!joined) {
            outbox_->pending.clear();
            outbox_->wanted.clear();
            outbox_->audioHead = 0;
            outbox_->audioCount = 0;
        }
        // A terminal with pictures of its own and no sound of its own (the
        // tests' picture terminals) still leaves the SDK's sound alone: it
        // attaches only when it carries the SDK's pictures.
        attach = joined && !outbox_->ownMedia && !outbox_->sdkAttached;
        detach = !joined && outbox_->sdkAttached;
        if (attach || detach)
            outbox_->sdkAttached = attach;
    }
    if (attach) {
        Zq::RMutexLocker owner(g_senderLock);
        Outbox::attached().push_back(outbox_);
        Outbox::installSender(outbox_);
    } else if (detach) {
        Zq::RMutexLocker owner(g_senderLock);
        auto &attached = Outbox::attached();
        const bool held = !attached.empty() && attached.back().lock() == outbox_;
        attached.erase(std::remove_if(attached.begin(), attached.end(),
                                      [this](const std::weak_ptr<Outbox> &w) {
                                          const auto box = w.lock();
                                          return !box || box == outbox_;
                                      }),
                       attached.end());
        if (held)
            Outbox::installSender(attached.empty() ? nullptr : attached.back().lock());
    }
}

bool NetworkFostrelMedia::offer(const VideoFrame &frame)
{
    return outbox_->offer(frame);
}

void NetworkFostrelMedia::setWanted(const std::vector<int> &srcids)
{
    Zq::RMutexLocker lock(outbox_->m);
    outbox_->wanted = std::set<int>(srcids.begin(), srcids.end());
    // A source no longer watched: its picture waiting goes too.
    for (auto it = outbox_->pending.begin(); it != outbox_->pending.end();)
        it = it->first.first == 1 && !outbox_->wanted.count(it->first.second)
                 ? outbox_->pending.erase(it)
                 : std::next(it);
}

bool NetworkFostrelMedia::offerAudio(const AudioPacket &packet)
{
    return outbox_->offerAudio(packet);
}

std::vector<std::string> NetworkFostrelMedia::takeOutgoing()
{
    std::vector<std::string> out;
    out.resize(takeOutgoingAudio(out));
    for (std::string &picture : takeOutgoingPictures())
        out.push_back(std::move(picture));
    return out;
}

size_t NetworkFostrelMedia::takeOutgoingAudio(std::vector<std::string> &out)
{
    return outbox_->takeAudio(out);
}

std::vector<std::string> NetworkFostrelMedia::takeOutgoingPictures()
{
    std::vector<std::string> out;
    Zq::RMutexLocker lock(outbox_->m);
    for (auto &entry : outbox_->pending)
        out.push_back(std::move(entry.second));
    outbox_->pending.clear();
    return out;
}

void NetworkFostrelMedia::onFrame(const uint8_t *body, size_t length)
{
    if (MediaWire::isAudio(body, length)) {
        onAudio(body, length);
        return;
    }
    MediaWire::Header h;
    const char *why = nullptr;
    const bool ok = MediaWire::readHeader(body, length, h, &why) && h.termid > 0;
    FrameReceiver receiver;
    {
        Zq::RMutexLocker lock(outbox_->m);
        if (!ok) {
            if (!outbox_->loggedBad)
                std::fprintf(stderr, "NetworkFostrel: a picture from the call server dropped: %s\n",
                             why ? why : "no sender");
            outbox_->loggedBad = true;
            return;
        }
        ++outbox_->received;
        receiver = outbox_->receiver;
        if (receiver) {
            ++outbox_->receiving;
            outbox_->receivingOn = std::this_thread::get_id();
        }
    }
    const size_t ySize = size_t(h.width) * size_t(h.height);
    const size_t cSize = size_t((h.width + 1) / 2) * size_t((h.height + 1) / 2);
    VideoFrame f;
    f.kind = h.kind;
    f.srcid = h.srcid;
    f.width = h.width;
    f.height = h.height;
    f.termid = h.termid;
    f.takenUs = h.takenUs;
    f.y = body + MediaWire::kHeader;
    f.u = f.y + ySize;
    f.v = f.u + cSize;
    if (receiver) {
        receiver(f);
        // The copy goes before the call counts as over: what it captured is
        // not touched after a waiting setOwnMedia() returns.
        receiver = nullptr;
        Zq::RMutexLocker lock(outbox_->m);
        if (--outbox_->receiving == 0) {
            outbox_->receivingOn = std::thread::id();
            outbox_->receiversIdle.notify_all();
        }
        return;
    }
    emvarin::NetworkFrame n;
    n.kind = f.kind;
    n.srcid = f.srcid;
    n.width = f.width;
    n.height = f.height;
    n.y = f.y;
    n.u = f.u;
    n.v = f.v;
    emvarin::receiveNetworkFrame(f.termid, f.srcid, n);
}

void NetworkFostrelMedia::onAudio(const uint8_t *body, size_t length)
{
    MediaWire::AudioHeader h;
    const char *why = nullptr;
    const bool ok = MediaWire::readAudioHeader(body, length, h, &why) && h.termid > 0;
    AudioPacket a;
    std::shared_ptr<const AudioReceiver> receiver;
    {
        Zq::RMutexLocker lock(outbox_->m);
        if (!ok) {
            if (!outbox_->loggedBadAudio)
                std::fprintf(stderr,
                             "NetworkFostrel: a sound packet from the call server dropped: %s\n",
                             why ? why : "no sender");
            outbox_->loggedBadAudio = true;
            return;
        }
        ++outbox_->audioReceived;
        if (outbox_->ownAudio) {
            receiver = outbox_->audioReceiver;
            if (!receiver)
                return;
            ++outbox_->receiving;
            outbox_->receivingOn = std::this_thread::get_id();
        }
    }
    emvarin::voice::copyPacketFields(a, h);
    a.payload = body + MediaWire::kAudioHeader;
    a.length = length - size_t(MediaWire::kAudioHeader);
    if (!receiver) {
        emvarin::NetworkAudio n;
        emvarin::voice::copyPacketFields(n, a);
        n.payload = a.payload;
        n.length = a.length;
        emvarin::receiveNetworkAudio(n);
        return;
    }
    (*receiver)(a);
    receiver.reset();
    Zq::RMutexLocker lock(outbox_->m);
    if (--outbox_->receiving == 0) {
        outbox_->receivingOn = std::thread::id();
        outbox_->receiversIdle.notify_all();
    }
}

void NetworkFostrelMedia::onTermLeft(int32_t termid)
{
    {
        Zq::RMutexLocker lock(outbox_->m);
        if (outbox_->ownAudio)
            return;
    }
    emvarin::forgetNetworkAudio(termid);
}

void NetworkFostrelMedia::onSpeakers(const std::vector<std::pair<int32_t, int>> &speakers)
{
    SpeakersReceiver receiver;
    {
        Zq::RMutexLocker lock(outbox_->m);
        if (!outbox_->joined)
            return;
        if (outbox_->ownAudio) {
            receiver = outbox_->speakersReceiver;
            if (!receiver)
                return;
            ++outbox_->receiving;
            outbox_->receivingOn = std::this_thread::get_id();
        }
    }
    if (!receiver) {
        std::vector<EmvActiveVoice> voices;
        for (const auto &s : speakers)
            voices.push_back(EmvActiveVoice{s.first, s.second});
        emvarin::receiveActiveSpeakers(voices);
        return;
    }
    receiver(speakers);
    receiver = nullptr;
    Zq::RMutexLocker lock(outbox_->m);
    if (--outbox_->receiving == 0) {
        outbox_->receivingOn = std::thread::id();
        outbox_->receiversIdle.notify_all();
    }
}

int NetworkFostrelMedia::audioReceived() const
{
    Zq::RMutexLocker lock(outbox_->m);
    return outbox_->audioReceived;
}

int NetworkFostrelMedia::audioDropped() const
{
    Zq::RMutexLocker lock(outbox_->m);
    return int(outbox_->audioDropped);
}

int NetworkFostrelMedia::droppedOutgoing() const
{
    Zq::RMutexLocker lock(outbox_->m);
    return outbox_->dropped;
}

int NetworkFostrelMedia::received() const
{
    Zq::RMutexLocker lock(outbox_->m);
    return outbox_->received;
}

} // namespace IFOSTREL

// ---- the video selection -----------------------------------------------------

#include "platform/callserver/client/NetworkFostrel.h"

#include <json/json.h>

namespace IFOSTREL {

namespace {

// A subscription record: the items each name a sender's source and the
// stream class of the size wanted.
std::string selectText(uint64_t confid, int32_t termid, const Json::Value &items)
{
    Json::Value r(Json::objectValue);
    r["op"] = "select";
    r["conf"] = std::to_string(confid);
    r["from"] = termid;
    r["items"] = items;
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, r);
}

} // namespace

int NetworkFostrel::SelectVideo(uint64_t confid, int32_t termid,
                                const std::vector<SelectVideoItem> &items)
{
    // The server sends each subscribed source at the size its class asks;
    // class 0 ends the subscription.
    Json::Value list(Json::arrayValue);
    for (const SelectVideoItem &item : items) {
        Json::Value e(Json::objectValue);
        e["termid"] = item.termid;
        e["srcid"] = item.srcid;
        e["videotype"] = item.videotype;
        list.append(e);
    }
    return send(selectText(confid, termid, list));
}

int NetworkFostrel::CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t, int32_t type,
                                             int32_t sharedId, int32_t)
{
    // The share's screen, subscribed to as a camera is: at the size the
    // class asks, class 0 ending it.
    if (sharedId <= 0)
        return 0;
    Json::Value e(Json::objectValue);
    e["termid"] = sharedId;
    e["srcid"] = 0;
    e["kind"] = EMV_KIND_SCREEN;
    e["videotype"] = type;
    Json::Value list(Json::arrayValue);
    list.append(e);
    return send(selectText(confid, termid, list));
}

} // namespace IFOSTREL
