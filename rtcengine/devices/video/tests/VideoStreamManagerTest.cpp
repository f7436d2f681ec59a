// The engine video-stream manager: its check order without a work centre,
// outside and inside a conference, local streams through their jobs, frames
// with their sizes, and a remote stream subscribed through it reaching a
// render sink in a loopback meeting.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "rtcengine/managers/ZQVideoStreamManagerImp.h"

using namespace scenes;

namespace {

// Conference tests build a Meeting, join it, and fetch the stream manager through this helper,
// which puts an empty function in place of its create pause. A call is judged first by its return
// code, where 0 means accepted. Its effect is read after settle(), from the device's source list,
// m.mc's counters or the calls and frames emvarin recorded. The counters are cumulative, so the
// order of steps inside a test matters. The helper passes a null manager through, and its
// static_cast is unchecked.
ZQVideoStreamManagerImp *streams(Meeting &m)
{
    auto *mgr = static_cast<ZQVideoStreamManagerImp *>(m.engine->getVideoStreamManager());
    if (mgr)
        mgr->SetCreatePause([] {});
    return mgr;
}

// Takes the first device of kind 1 and returns a copy of its sources, so a result is a snapshot:
// call it again after a job has run. With no such device the list is empty.
std::list<ZQSourceInfo> ownSources(Meeting &m)
{
    for (const TermDeviceInfo &d : m.wc->GetDevInfos())
        if (d.kind == 1)
            return d.sources;
    return {};
}

// The pointer leads into the list passed in, so it lives no longer than that list. With a
// temporary list it must be used within the same expression; to keep it, name the list first, as
// the creation test does with `after`.
const ZQSourceInfo *findSource(const std::list<ZQSourceInfo> &l, int srcid)
{
    for (const ZQSourceInfo &s : l)
        if (s.srcid == srcid)
            return &s;
    return nullptr;
}

ZQMediaFormat format(int kind, int fmt, int w, int h)
{
    ZQMediaFormat f;
    f.kind = kind;
    f.format = fmt;
    f.width = w;
    f.height = h;
    return f;
}

// Counts the frames delivered to it and keeps the width and first luma byte of the latest one. The
// mutex covers delivery on another thread; width and luma are plain fields, which the tests read
// after waitFrames has returned.
class Sink : public ZQRenderSink
{
public:
    void onYuvFrame(ZQMediaData frame, const ZQMediaFormat *info) override
    {
        std::lock_guard<std::mutex> g(m);
        ++frames;
        width = info->width;
        luma = frame.y ? frame.y[0] : 0;
        cv.notify_all();
    }
    void onEncodedFrame(const uint8_t *, int32_t, const ZQMediaFormat *) override {}
    // Waits until the total since construction reaches n, not for n further frames. Frames that
    // came before the call count too, so an early delivery is not missed; false means 10 seconds
    // passed first.
    bool waitFrames(int n)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, 10s, [&] { return frames >= n; });
    }
    int count()
    {
        std::lock_guard<std::mutex> g(m);
        return frames;
    }
    std::mutex m;
    std::condition_variable cv;
    int frames = 0, width = 0, luma = 0;
};

} // namespace

TEST(VideoStreamChecks, WithoutAWorkCentreEachOperationGivesItsCode)
{
    ZQVideoStreamManagerImp m(nullptr);
    std::list<VideoStreamRequest> list;
    uint8_t byte = 0;
    ZQMediaData planes;
    // A 2 x 2 I420 frame takes 4 + 1 + 1 = 6 bytes. The bytes row below offers just 1 and still
    // expects -1, not the -3 of a short frame: the missing work centre is noticed before the size.
    ZQMediaFormat f = format(1, 0, 2, 2);
    const struct
    {
        const char *op;
        int rc, want;
    } rows[] = {
        {"setCallback", m.setCallback(nullptr), -1},
        {"createVideoStream", m.createVideoStream(1, ""), -9},
        {"destroyVideoStream", m.destroyVideoStream(1), -9},
        {"startVideo", m.startVideo(0), -11},
        {"stopVideo", m.stopVideo(0), -9},
        {"putData planes", m.putData(0, &planes, 6, &f), -1},
        {"putData bytes", m.putData(0, &byte, 1, &f), -1},
        {"muteVideo", m.muteVideo(0), -9},
        {"unmuteVideo", m.unmuteVideo(0), -11},
        {"subscribeVideo list", m.subscribeVideo(list), -11},
        {"subscribeVideo one", m.subscribeVideo(1, 0, nullptr, kZQProfile640x360), -11},
        {"unsubscribeVideo list", m.unsubscribeVideo(list), -11},
        {"unsubscribeVideo one", m.unsubscribeVideo(1, 0), -11},
        {"createDefaultVideoStream", m.createDefaultVideoStream(), -1},
        {"destroyDefaultVideoStream", m.destroyDefaultVideoStream(), -1},
        {"returnsZero", m.returnsZero(1, 2, 3, 4, 5, 6), 0},
    };
    for (const auto &r : rows)
        EXPECT_EQ(r.rc, r.want) << r.op;
}

// The order of checks shows in the codes: destroy 40 and subscribe 32 give -3 for the id, while
// stop 32 gives -4, because there the conference state is looked at first. An id within range
// gives -4 in each of these calls.
TEST(VideoStreamChecks, OutsideAConferenceTheIdIsCheckedFirstWhereItComesFirst)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ZQVideoStreamManagerImp *s = streams(m);
    ASSERT_NE(s, nullptr);
    std::list<VideoStreamRequest> list(1);
    uint8_t buf[6] = {};
    ZQMediaFormat f = format(1, 0, 2, 2);
    const struct
    {
        const char *op;
        int rc, want;
    } rows[] = {
        {"create 0", s->createVideoStream(0, ""), -4},
        {"create 5", s->createVideoStream(5, ""), -4},
        {"destroy 40", s->destroyVideoStream(40), -3},
        {"destroy 5", s->destroyVideoStream(5), -4},
        {"start 0", s->startVideo(0), -4},
        {"stop 32", s->stopVideo(32), -4},
        {"subscribe 32", s->subscribeVideo(6001, 32, nullptr, kZQProfile640x360), -3},
        {"subscribe 0", s->subscribeVideo(6001, 0, nullptr, kZQProfile640x360), -4},
        {"unsubscribe -1", s->unsubscribeVideo(6001, -1), -3},
        {"subscribe list", s->subscribeVideo(list), -4},
        {"unsubscribe list", s->unsubscribeVideo(list), -4},
        {"putData", s->putData(0, buf, 6, &f), -4},
        {"create default", s->createDefaultVideoStream(), -4},
        {"setCallback", s->setCallback(nullptr), 0},
    };
    for (const auto &r : rows)
        EXPECT_EQ(r.rc, r.want) << r.op;
    // A refused subscription must leave no trace, so no SelectVideo may have been counted.
    EXPECT_EQ(m.mc->count("SelectVideo"), 0);
}

TEST(VideoStreamLocal, StreamsAreSourcesOfTheOwnDeviceMadeAndRemovedByTheirJobs)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    ZQVideoStreamManagerImp *s = streams(m);
    // Ids 0 and 32 are refused here even inside a conference. Source 0 is made by
    // createDefaultVideoStream further down, not by this call.
    EXPECT_EQ(s->createVideoStream(0, "x"), -3);
    EXPECT_EQ(s->createVideoStream(32, "x"), -3);
    ASSERT_EQ(s->createVideoStream(5, ""), 0);
    // A return of 0 says the request was accepted; the source appears once its job has run on the
    // worker thread. Reading the list without settling first would race with that job.
    ASSERT_TRUE(m.settle());
    const std::list<ZQSourceInfo> after = ownSources(m);
    const ZQSourceInfo *five = findSource(after, 5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->name, "Windows_Camera5");
    EXPECT_EQ(five->priority, 5);
    EXPECT_FALSE(five->isOnLive);
    EXPECT_EQ(m.mc->count("IndNewVideoSourceJoined"), 1);
    // A duplicate id gives -1, unlike the -3 of an id out of range, so a caller can tell the two
    // apart.
    EXPECT_EQ(s->createVideoStream(5, "again"), -1) << "the id is a source already";
    ASSERT_EQ(s->createVideoStream(7, "Document camera"), 0);
    ASSERT_EQ(s->createDefaultVideoStream(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(findSource(ownSources(m), 7)->name, "Document camera");
    ASSERT_NE(findSource(ownSources(m), 0), nullptr);
    EXPECT_EQ(findSource(ownSources(m), 0)->name, "Windows_Camera0");
    EXPECT_EQ(s->createDefaultVideoStream(), -1);

    // Id 6 is in range but was never created, and destroying it gives -3. The second
    // destroyDefaultVideoStream below gets the same code, whereas a second default creation gets
    // -1.
    EXPECT_EQ(s->destroyVideoStream(6), -3);
    ASSERT_EQ(s->destroyVideoStream(5), 0);
    ASSERT_EQ(s->destroyDefaultVideoStream(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(findSource(ownSources(m), 5), nullptr);
    EXPECT_EQ(findSource(ownSources(m), 0), nullptr);
    EXPECT_NE(findSource(ownSources(m), 7), nullptr);
    EXPECT_EQ(s->destroyDefaultVideoStream(), -3);
}

TEST(VideoStreamLocal, StartAndStopOpenAndCloseTheSendChannelAndTellTheMc)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    ZQVideoStreamManagerImp *s = streams(m);
    // Empties the record so that the exact sizes checked below count from here and not from
    // anything logged while joining.
    emvarin::clearCalls();
    EXPECT_EQ(s->startVideo(32), -3);
    ASSERT_EQ(s->startVideo(0), 0);
    ASSERT_TRUE(m.settle());
    auto opens = emvarin::callsNamed("MediaCoreMulTalkOpenCamera");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].num("open"), 1);
    EXPECT_EQ(opens[0].num("srcid"), 0);
    EXPECT_EQ(m.mc->count("IndOpenCamera"), 1);
    ASSERT_EQ(s->stopVideo(0), 0);
    ASSERT_TRUE(m.settle());
    // The record still holds the opening call, so two entries are expected and the closing one is
    // at index 1.
    opens = emvarin::callsNamed("MediaCoreMulTalkOpenCamera");
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[1].num("open"), 0);
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 1);

    // The engine's own default-camera operations go through the manager.
    ASSERT_EQ(m.engine->startVideo(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("IndOpenCamera"), 2);
    ASSERT_EQ(m.engine->muteDefaultVideo(), 0);
    ASSERT_TRUE(m.settle());
    // Muting the default camera raises the same counter as stopVideo did, from 1 to 2.
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 2);
}

TEST(VideoStreamFrames, FramesAreCheckedForTheSizeTheyClaimAndHandedOnUncopied)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    ZQVideoStreamManagerImp *s = streams(m);
    // I420 5 x 3: 15 luma bytes and two chroma planes of 3 x 2.
    std::vector<uint8_t> i420(27, 0x40);
    ZQMediaFormat f = format(kZQMediaCamera, 0, 5, 3);
    emvarin::clearCalls();
    // Stream 2 was never created or started in this test, yet its frame is accepted: putData
    // judges the id's range and the frame, not whether a source exists.
    ASSERT_EQ(s->putData(2, i420.data(), 27, &f), 0);
    std::vector<EmvRawVideoFrame> recs = emvarin::frameRecords();
    ASSERT_FALSE(recs.empty());
    EXPECT_EQ(recs.back().size0, 15);
    EXPECT_EQ(recs.back().size1, 6);
    EXPECT_EQ(recs.back().plane1, i420.data() + 15) << "the caller's bytes, not a copy";
    EXPECT_EQ(s->putData(2, i420.data(), 26, &f), -3) << "one byte short";
    EXPECT_EQ(s->putData(32, i420.data(), 27, &f), -3);
    // The cast picks the byte overload; a bare nullptr would fit the ZQMediaData pointer equally
    // well and not compile.
    EXPECT_EQ(s->putData(2, static_cast<uint8_t *>(nullptr), 27, &f), -3);
    // The luma plane alone would be 10,000,000,000 bytes, which does not fit in 32 bits. Wrapped,
    // it would come out as 1,410,065,408, so the size check must not rely on a 32-bit product.
    ZQMediaFormat huge = format(kZQMediaCamera, 0, 100000, 100000);
    EXPECT_EQ(s->putData(2, i420.data(), 27, &huge), -3);

    ZQMediaData planes;
    planes.y = i420.data();
    planes.u = i420.data() + 15;
    // V starts at 15 + 6 = 21, after the luma plane and the 3 x 2 U plane.
    planes.v = i420.data() + 21;
    ASSERT_EQ(s->putData(0, &planes, 27, &f), 0);
    recs = emvarin::frameRecords();
    EXPECT_EQ(recs.back().plane2, i420.data() + 21);
    EXPECT_EQ(recs.back().size2, 6);
    planes.v = nullptr;
    EXPECT_EQ(s->putData(0, &planes, 27, &f), -3);

    // A screen frame needs local sharing.
    std::vector<uint8_t> bgra(64 * 32 * 4, 0x10);
    ZQMediaFormat screen = format(kZQMediaScreen, 9, 64, 32);
    EXPECT_EQ(s->putData(0, bgra.data(), static_cast<int>(bgra.size()), &screen), -4);
    // Sets the flag directly instead of starting a share. The same 8192 bytes (64 x 32 x 4) that
    // gave -4 are now accepted, and 8191 give -3.
    m.wc->m_bStartLocalScreen = true;
    EXPECT_EQ(s->putData(0, bgra.data(), static_cast<int>(bgra.size()), &screen), 0);
    EXPECT_EQ(s->putData(0, bgra.data(), static_cast<int>(bgra.size()) - 1, &screen), -3);
    m.wc->m_bStartLocalScreen = false;

    ASSERT_EQ(m.engine->leaveChannel(), 0);
    // The code after leaving is -1, not the -4 that putData gives before a conference has been
    // joined.
    EXPECT_EQ(s->putData(2, i420.data(), 27, &f), -1) << "after leaving";
}

TEST(VideoStreamRemote, ASubscribedStreamReachesItsSinkUntilUnsubscribed)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    // Subscribing looks the user up among the meeting's members, so bob's arrival must have been
    // handled first; otherwise the valid subscription below could get -3, as the unknown id 7777
    // does.
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    ZQVideoStreamManagerImp *s = streams(m);
    Sink sink;
    EXPECT_EQ(s->subscribeVideo(7777, 0, &sink, kZQProfile1280x720), -3) << "nobody has this id";
    // Both halves of this 64-bit id are 6001. Cut to 32 bits it would become bob's id and be
    // accepted, so the lookup has to respect the full width.
    EXPECT_EQ(s->subscribeVideo(uint64_t(6001) << 32 | 6001, 0, &sink, kZQProfile1280x720), -3);
    ASSERT_EQ(s->subscribeVideo(6001, 0, &sink, kZQProfile1280x720), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("SelectVideo"), 1);
    emvarin::injectPeerFrame(bob, 0, 64, 48, 0x5A);
    ASSERT_TRUE(sink.waitFrames(1));
    EXPECT_EQ(sink.width, 64);
    EXPECT_EQ(sink.luma, 0x5A);

    // A list naming a stream past the 32 slots is refused whole.
    std::list<VideoStreamRequest> bad(2);
    bad.front().userId = 6001;
    bad.back().userId = 6001;
    bad.back().streamId = 32;
    EXPECT_EQ(s->subscribeVideo(bad), -3);
    EXPECT_EQ(s->unsubscribeVideo(bad), -3);
    bad.back().streamId = -1;
    EXPECT_EQ(s->subscribeVideo(bad), -3);
    ASSERT_TRUE(m.settle());
    // Still 1: the acceptable first entry of the refused lists was not applied either.
    EXPECT_EQ(m.mc->count("SelectVideo"), 1);

    EXPECT_EQ(s->unsubscribeVideo(kUserId, 0), 0) << "the own user: nothing to do";
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("SelectVideo"), 1);

    ASSERT_EQ(s->unsubscribeVideo(6001, 0), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("SelectVideo"), 2);
    emvarin::injectPeerFrame(bob, 0, 64, 48, 0x5A);
    // Absence can be checked only once the injected frame has been worked through; without the
    // drain the count could be read too early and pass by luck.
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(sink.count(), 1) << "no frame after the unsubscribe";

    std::list<VideoStreamRequest> list(1);
    list.front().userId = 6001;
    list.front().profileType = kZQProfile640x360;
    ASSERT_EQ(s->unsubscribeVideo(list), 0);
    // The request list is passed by reference and its profile overwritten, so a caller who wants
    // to subscribe again with the same list must set profileType anew.
    EXPECT_EQ(list.front().profileType, kZQProfileClose) << "the caller's list is changed";
}

TEST(VideoStreamRemote, MembersAreLookedUpWhileTerminalsJoinAndLeave)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    ZQVideoStreamManagerImp *s = streams(m);
    // The caller's thread looks members up while the worker rewrites the
    // terminal table for each join and leave.
    std::atomic<bool> stop{false};
    std::atomic<int> odd{0};
    std::thread api([&] {
        while (!stop) {
            const int sub = s->subscribeVideo(6001, 0, nullptr, kZQProfile640x360);
            const int unsub = s->unsubscribeVideo(6001, 0);
            // Bob may be present or gone at any moment, so 0 and -3 are both right; any other code
            // in either call counts as odd.
            odd += (sub != 0 && sub != -3) || (unsub != 0 && unsub != -3);
        }
    });
    for (int i = 0; i < 20; ++i)
        m.mc->removeBot(m.mc->addBot(6001, "bob"));
    // The lookup thread is stopped only after the joins and leaves have drained, so that lookups
    // overlap the table changes.
    ASSERT_TRUE(m.mc->drain(10s));
    stop = true;
    api.join();
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(odd, 0);
    EXPECT_EQ(s->subscribeVideo(6001, 0, nullptr, kZQProfile640x360), -3) << "bob has left";
    EXPECT_EQ(s->unsubscribeVideo(kUserId, 0), 0) << "the own user is found";
}

TEST(VideoStreamChecks, TheWorkCentreTakesStreamMinusOneOnlyToUnsubscribe)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    TermInfo *t = m.wc->TermAt(3);
    ASSERT_NE(t, nullptr);
    // Nobody joins in this test, so the table entry gets its terminal id by hand before the work
    // centre is asked to find terminal 3.
    t->termid = 3;
    Sink sink;
    m.wc->SetStreamSubscription(3, -1, true, &sink);
    m.wc->SetStreamSubscription(3, 32, true, &sink);
    for (const auto &slot : t->sources)
        EXPECT_FALSE(slot.subscribed) << "no slot is taken by -1 or 32";
    m.wc->SetStreamSubscription(3, 31, true, &sink);
    EXPECT_TRUE(t->sources[31].subscribed);
    // With false, -1 stands for the terminal's streams as a whole; slot 31, the last one, is
    // cleared without being named. The manager's own unsubscribeVideo refuses -1.
    m.wc->SetStreamSubscription(3, -1, false, nullptr);
    EXPECT_FALSE(t->sources[31].subscribed);
    t->clearAll();
}

TEST(VideoStreamFrames, CameraFramesFromACaptureThreadReachASimulatedPeer)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    emvarin::addLoopbackPeer(bob);
    ZQVideoStreamManagerImp *s = streams(m);
    ASSERT_EQ(s->startVideo(0), 0);
    ASSERT_TRUE(m.settle());
    std::atomic<bool> stop{false};
    std::atomic<int> refused{0};
    std::thread capture([&] {
        // 64 x 48 luma bytes plus half as many for chroma: 3072 + 1536 = 4608.
        std::vector<uint8_t> frame(64 * 48 * 3 / 2, 0x50);
        ZQMediaFormat f = format(kZQMediaCamera, 0, 64, 48);
        while (!stop)
            refused += s->putData(0, frame.data(), static_cast<int>(frame.size()), &f) != 0;
    });
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (emvarin::framesSentTo(bob) < 5 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_GE(emvarin::framesSentTo(bob), 5);
    // Leaving while frames flow: they are refused from then on, never a crash.
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    const auto refusedUntil = std::chrono::steady_clock::now() + 10s;
    // Waits for a refusal before stopping the capture thread; stopping at once could end it before
    // it had offered a frame after the leave. The deadline keeps a failure from hanging the test.
    while (refused == 0 && std::chrono::steady_clock::now() < refusedUntil)
        std::this_thread::yield();
    stop = true;
    capture.join();
    EXPECT_GT(refused.load(), 0);
    emvarin::removeLoopbackPeer(bob);
}
