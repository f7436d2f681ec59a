// Two users on one machine see each other through the call server: an
// engine whose join answer names the server and a second terminal each send
// their camera's test pattern, and each gets the other's at the size its
// subscription asked; a third terminal that stops reading holds neither up.
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcengine/tests/EngineSceneFixture.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <thread>

namespace {

using callservertest::Sink;
using callservertest::Terminal;
using IFOSTREL::NetworkFostrel;
using IFOSTREL::VideoFrame;

constexpr uint64_t kMediaConf = 900000000001ull;

// A test pattern: four bands of (Y, U, V), across (vertical) or down
// (horizontal); the band of a point tells which camera it came from.
struct Pattern
{
    bool across = true;
    uint8_t bands[4][3];
    int width = 1280, height = 720;
    std::vector<uint8_t> y, u, v;

    void paint()
    {
        y.assign(size_t(width) * height, 0);
        u.assign(size_t(width / 2) * (height / 2), 0);
        v.assign(u.size(), 0);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                const int b = band(c, r, width, height);
                y[size_t(r) * width + c] = bands[b][0];
                if (r % 2 == 0 && c % 2 == 0) {
                    u[size_t(r / 2) * (width / 2) + c / 2] = bands[b][1];
                    v[size_t(r / 2) * (width / 2) + c / 2] = bands[b][2];
                }
            }
    }
    int band(int x, int yy, int w, int h) const { return across ? x * 4 / w : yy * 4 / h; }
    // The painted pattern as a picture of the kind a terminal hands in.
    VideoFrame frame(int kind) const
    {
        VideoFrame f;
        f.kind = kind;
        f.width = width;
        f.height = height;
        f.y = y.data();
        f.u = u.data();
        f.v = v.data();
        return f;
    }
    // Whether a picture of w x h shows this pattern: the middle of each band
    // has the band's colour.
    bool shownIn(const uint8_t *py, const uint8_t *pu, const uint8_t *pv, int w, int h,
                 int stride) const
    {
        for (int b = 0; b < 4; ++b) {
            const int x = across ? (2 * b + 1) * w / 8 : w / 2;
            const int yy = across ? h / 2 : (2 * b + 1) * h / 8;
            const int c = (yy / 2) * ((stride + 1) / 2) + x / 2;
            if (py[size_t(yy) * stride + x] != bands[b][0] || pu[c] != bands[b][1] ||
                pv[c] != bands[b][2])
                return false;
        }
        return true;
    }
};

// A picture frame as a client writes it: its length word and a header of
// the kind, source and size, with `planes` bytes of planes after it (zeros).
QByteArray framedPicture(int kind, int srcid, int width, int height, int planes)
{
    QByteArray p(IFOSTREL::MediaWire::kHeader + planes, '\0');
    IFOSTREL::MediaWire::Header h;
    h.kind = kind;
    h.srcid = srcid;
    h.width = width;
    h.height = height;
    IFOSTREL::MediaWire::writeHeader(reinterpret_cast<uint8_t *>(p.data()), h);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(p.size()) | IFOSTREL::MediaWire::kMediaBit,
                          out.data());
    return out + p;
}

const Pattern kEngineCamera{
    true, {{40, 90, 160}, {100, 200, 60}, {160, 60, 200}, {220, 128, 128}}, 1280, 720, {}, {}, {}};
const Pattern kBobCamera{
    false, {{200, 60, 60}, {50, 160, 100}, {130, 100, 180}, {80, 220, 40}}, 1280, 720, {}, {}, {}};

// What a receiver was given: how many pictures, the last one's size and
// whether every one showed the expected pattern.
struct Seen
{
    std::mutex m;
    std::condition_variable cv;
    int frames = 0;
    int width = 0, height = 0;
    int32_t from = 0;
    bool allMatch = true;

    void add(bool match, int w, int h, int32_t term)
    {
        std::lock_guard<std::mutex> g(m);
        ++frames;
        width = w;
        height = h;
        from = term;
        allMatch = allMatch && match;
        cv.notify_all();
    }
    int count()
    {
        std::lock_guard<std::mutex> g(m);
        return frames;
    }
};

// The engine's render sink for one of bob's streams, which shows `pattern`.
class EngineSink : public ZQRenderSink
{
public:
    EngineSink(Seen &seen, const Pattern &pattern)
        : seen_(seen)
        , pattern_(pattern)
    {}
    void onYuvFrame(ZQMediaData frame, const ZQMediaFormat *info) override
    {
        const int stride = frame.yValue > 0 ? frame.yValue : info->width;
        seen_.add(frame.y && pattern_.shownIn(frame.y, frame.u, frame.v, info->width, info->height,
                                              stride),
                  info->width, info->height, 0);
    }
    void onEncodedFrame(const uint8_t *, int32_t, const ZQMediaFormat *) override {}

private:
    Seen &seen_;
    const Pattern &pattern_;
};

class CallServerMediaTest : public callservertest::CallServerTest
{
protected:
    std::string ticket(qint64 suid, bool chair)
    {
        QByteArray key;
        QString error;
        EXPECT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << qPrintable(error);
        RCallTicket::Claims claims;
        claims.confId = QString::number(kMediaConf);
        claims.suid = suid;
        claims.chair = chair;
        claims.expires = QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds;
        return RCallTicket::issue(key, claims).toStdString();
    }
    // The engine of meeting m joined at the server, its terminal list come;
    // its client is the server's.
    static void joinEngine(scenes::Meeting &m, NetworkFostrel *&network)
    {
        ASSERT_TRUE(m.ready());
        ASSERT_EQ(m.join(), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
        network = dynamic_cast<NetworkFostrel *>(m.engine->getFostrelClient());
        ASSERT_NE(network, nullptr);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList(true"));
        ASSERT_TRUE(m.settle());
    }
    // A terminal of user suid in the media meeting whose pictures are the
    // test's own: it hands them in, and what it receives goes to `pictures`.
    void joinOwn(Terminal &t, qint64 suid, bool chair, const char *name,
                 IFOSTREL::FrameReceiver pictures)
    {
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = ticket(suid, chair);
        t.client = std::make_unique<NetworkFostrel>(&t.sink, endpoint);
        t.client->media().setOwnMedia(std::move(pictures));
        t.client->InitStack(IFOSTREL::initstack_context{});
        QUENLOR_WAIT_UNTIL(t.sink.stackUp());
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = name;
        t.client->ReqJoinConf(kMediaConf, ctx);
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty());
        ASSERT_GT(t.term(), 0);
    }
    std::string replyNamingTheServer()
    {
        std::string reply = scenes::joinReply();
        const std::string confId = R"("confId": "900000000001",)";
        const size_t at = reply.find(confId);
        EXPECT_NE(at, std::string::npos);
        reply.insert(at + confId.size(), R"( "callServer": "127.0.0.1:)" + std::to_string(port) +
                                             R"(", "callTicket": ")" +
                                             ticket(static_cast<qint64>(scenes::kUserId), true) +
                                             R"(",)");
        return reply;
    }
};

TEST_F(CallServerMediaTest, EachUserSeesTheOthersCameraAndAReaderThatStopsHoldsNoOneUp)
{
    Pattern engineCamera = kEngineCamera;
    engineCamera.paint();
    Pattern bobCamera = kBobCamera;
    bobCamera.paint();

    // Bob, whose camera and screen are the test's own.
    Seen bobSaw;
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(
        joinOwn(bob, 1002, false, "Bob", [&bobSaw, &engineCamera](const VideoFrame &f) {
            bobSaw.add(engineCamera.shownIn(f.y, f.u, f.v, f.width, f.height, f.width), f.width,
                       f.height, f.termid);
        }));

    // The engine's render sink for bob's stream outlives the engine: the
    // application lets a subscribed sink go only once destroy has returned.
    Seen engineSaw;
    EngineSink sink(engineSaw, bobCamera);
    scenes::Meeting m(replyNamingTheServer());
    NetworkFostrel *network = nullptr;
    ASSERT_NO_FATAL_FAILURE(joinEngine(m, network));
    const int32_t engineTerm = network->ownTermId();

    // Both cameras run, about 30 pictures a second, as a camera does.
    std::atomic<bool> stop{false};
    std::thread cameras([&] {
        EmvRawVideoFrame f{};
        f.format = EMV_FORMAT_I420;
        f.width = engineCamera.width;
        f.height = engineCamera.height;
        f.size0 = static_cast<int>(engineCamera.y.size());
        f.size1 = f.size2 = static_cast<int>(engineCamera.u.size());
        f.plane0 = engineCamera.y.data();
        f.plane1 = engineCamera.u.data();
        f.plane2 = engineCamera.v.data();
        const VideoFrame b = bobCamera.frame(EMV_KIND_CAMERA);
        while (!stop) {
            MediaCoreInRawVideo(EMV_KIND_CAMERA, &f);
            bob.client->sendVideoFrame(b);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    });
    struct Stop
    {
        std::atomic<bool> &stop;
        std::thread &t;
        ~Stop()
        {
            stop = true;
            t.join();
        }
    } stopCameras{stop, cameras};

    // The engine's video selection subscribes to bob at 640x360; bob to the
    // engine at 1280x720.
    auto *job = new ZQJobUserSelectVideo(m.wc);
    VideoStreamRequest r;
    r.userId = 1002;
    r.streamId = 0;
    r.profileType = kZQProfile640x360;
    job->items.push_back(r);
    job->subscribe = true;
    job->sink = &sink;
    m.wc->PostUserJob(job, true);
    bob.client->SelectVideo(kMediaConf, bob.term(), {{engineTerm, 0, 10, 0}});

    QUENLOR_WAIT_UNTIL(engineSaw.count() >= 5 && bobSaw.count() >= 5)
        << "\nthe engine showed " << engineSaw.count() << " of the " << network->media().received()
        << " its client received; bob showed " << bobSaw.count() << " of "
        << bob.client->media().received() << "\nthe server's log:\n"
        << serverLog.constData();
    {
        std::lock_guard<std::mutex> g(engineSaw.m);
        EXPECT_TRUE(engineSaw.allMatch) << "the engine shows bob's pattern";
        EXPECT_EQ(engineSaw.width, 640) << "scaled to the size the subscription asked";
        EXPECT_EQ(engineSaw.height, 360);
    }
    {
        std::lock_guard<std::mutex> g(bobSaw.m);
        EXPECT_TRUE(bobSaw.allMatch) << "bob shows the engine's pattern";
        EXPECT_EQ(bobSaw.width, 1280);
        EXPECT_EQ(bobSaw.height, 720);
        EXPECT_EQ(bobSaw.from, engineTerm) << "named as the terminal the server admitted";
    }

    // A third terminal subscribes to both and then reads nothing: its
    // socket's buffer fills and TCP holds the server back.
    auto carol = raw();
    carol->setReadBufferSize(4096);
    const auto body = [](const QJsonObject &o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    carol->write(frame(body({{"op", "hello"},
                             {"conf", QString::number(kMediaConf)},
                             {"ticket", QString::fromStdString(ticket(1003, false))},
                             {"name", "Carol"}})));
    carol->write(frame(body(
        {{"op", "select"},
         {"items",
          QJsonArray{QJsonObject{{"termid", engineTerm}, {"srcid", 0}, {"videotype", 11}},
                     QJsonObject{{"termid", bob.term()}, {"srcid", 0}, {"videotype", 11}}}}})));
    QUENLOR_WAIT_UNTIL(serverLog.contains("reads its pictures slower than they come"));
    const int engineBefore = engineSaw.count();
    const int bobBefore = bobSaw.count();
    QUENLOR_WAIT_UNTIL(engineSaw.count() >= engineBefore + 10 && bobSaw.count() >= bobBefore + 10);
    EXPECT_EQ(carol->state(), QAbstractSocket::ConnectedState)
        << "a slow reader loses pictures, not its place";
}

// A screen picture source: sends its pattern as a shared screen about 30
// times a second (as a capture does) until it goes.
class ScreenSender
{
public:
    ScreenSender(NetworkFostrel &client, const Pattern &pattern)
        : thread_([this, &client, &pattern] {
            const VideoFrame f = pattern.frame(EMV_KIND_SCREEN);
            while (!stop_) {
                client.sendVideoFrame(f);
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
        })
    {}
    ~ScreenSender()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The screen pictures a terminal received: each checked against the sharer's
// pattern.
IFOSTREL::FrameReceiver screenInto(Seen &seen, const Pattern &pattern)
{
    return [&seen, &pattern](const VideoFrame &f) {
        if (f.kind == EMV_KIND_SCREEN)
            seen.add(pattern.shownIn(f.y, f.u, f.v, f.width, f.height, f.width), f.width, f.height,
                     f.termid);
    };
}

TEST_F(CallServerMediaTest, AShareReachesItsSubscribersAndOneWhoComesLaterIsToldOfIt)
{
    Pattern screen = kBobCamera;
    screen.width = 1920;
    screen.height = 1080;
    screen.paint();
    Seen aliceSaw, bobSaw, carolSaw;
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(joinOwn(alice, 1001, true, "Alice", screenInto(aliceSaw, screen)));
    ASSERT_NO_FATAL_FAILURE(joinOwn(bob, 1002, false, "Bob", screenInto(bobSaw, screen)));
    const int32_t a = alice.term();
    const int32_t b = bob.term();

    // Alice shares; bob is told and subscribes at 1280x720.
    alice.client->ReqSendAssistantVideo(kMediaConf, a);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("shareAnswer").empty());
    ASSERT_EQ(alice.sink.of("shareAnswer").front().text, "ok");
    alice.client->IndAssistVideoOpen(kMediaConf, a, 1, 0);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareOn").empty());
    EXPECT_EQ(bob.sink.of("shareOn").front().term, a);
    bob.client->CmdTermSelectAssistVideo(kMediaConf, b, 0, 10, a, 0);
    ScreenSender sending(*alice.client, screen);
    QUENLOR_WAIT_UNTIL(bobSaw.count() >= 3) << serverLog.constData();
    {
        std::lock_guard<std::mutex> g(bobSaw.m);
        EXPECT_TRUE(bobSaw.allMatch) << "bob shows alice's screen";
        EXPECT_EQ(bobSaw.width, 1280) << "scaled to the size the subscription asked";
        EXPECT_EQ(bobSaw.height, 720);
        EXPECT_EQ(bobSaw.from, a);
    }

    // Paused, then carol comes: her terminal list names the share, and she
    // is told of it and of its pause after the list, as those who were there.
    IFOSTREL::MCConfShareStatus pause;
    pause.pauseChanged = true;
    pause.isPauseSendDualVideo = true;
    alice.client->IndConfStatusToMC(kMediaConf, a, pause);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("sharePaused").empty());
    EXPECT_EQ(bob.sink.of("sharePaused").front().text, "paused");
    ASSERT_NO_FATAL_FAILURE(joinOwn(carol, 1003, false, "Carol", screenInto(carolSaw, screen)));
    const int32_t c = carol.term();
    carol.client->EnableReqConfTermList(kMediaConf, c);
    QUENLOR_WAIT_UNTIL(!carol.sink.of("sharePaused").empty());
    {
        const std::vector<Sink::Event> got = carol.sink.events();
        std::vector<std::string> kinds;
        for (const Sink::Event &e : got)
            if (e.kind == "list" || e.kind == "shareOn" || e.kind == "sharePaused")
                kinds.push_back(e.kind);
        EXPECT_EQ(kinds, (std::vector<std::string>{"list", "shareOn", "sharePaused"}));
        EXPECT_EQ(carol.sink.of("shareOn").front().term, a);
        EXPECT_EQ(carol.sink.of("sharePaused").front().text, "paused");
    }
    carol.client->CmdTermSelectAssistVideo(kMediaConf, c, 0, 7, a, 0);
    QUENLOR_WAIT_UNTIL(carolSaw.count() >= 3) << serverLog.constData();
    {
        std::lock_guard<std::mutex> g(carolSaw.m);
        EXPECT_TRUE(carolSaw.allMatch);
        EXPECT_EQ(carolSaw.width, 640);
        EXPECT_EQ(carolSaw.height, 360);
    }
    EXPECT_EQ(aliceSaw.count(), 0) << "the sharer is sent nothing of its own";

    // The share ends: everyone is told, and alice's screen pictures from
    // then on are refused, not carried.
    alice.client->IndAssistVideoClose(kMediaConf, a);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareOff").empty() && !carol.sink.of("shareOff").empty());
    const int refusedBefore = alice.client->refusals();
    QUENLOR_WAIT_UNTIL(alice.client->refusals() > refusedBefore);
    QUENLOR_WAIT_UNTIL(
        serverLog.contains("shared-screen picture from a terminal that does not share"));

    // Bob shares next; alice's release of her own share, come late, ends
    // nothing of his (she is the chair, who may end anyone's share, but only
    // by naming it).
    bob.client->IndAssistVideoOpen(kMediaConf, b, 1, 0);
    QUENLOR_WAIT_UNTIL(alice.sink.of("shareOn").size() == 1u);
    alice.client->IndSendAssistVideoRelease(kMediaConf, a);
    alice.client->SendIMMessage(kMediaConf, a, {b}, "after my release");
    QUENLOR_WAIT_UNTIL(!bob.sink.of("chat").empty());
    EXPECT_TRUE(bob.sink.of("shareStopped").empty()) << "bob's share goes on";
    EXPECT_EQ(carol.sink.of("shareOff").size(), 1u);
    // The chair ending a share it names: bob's.
    alice.client->CmdStopSendAssistVideo(kMediaConf, a, b);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareStopped").empty());
}

// The engine's screen share goes to the server as the other terminals see
// it, and another terminal's share reaches the engine's screen sink: the
// whole road from the engine's share commands through the media SDK.
TEST_F(CallServerMediaTest, TheEnginesScreenReachesAnotherUserAndTheirsReachesTheEngine)
{
    // The engine's screen: 32-bit pixels (B, G, R, A) in four bands across.
    const uint32_t colours[4] = {0xd04040, 0x40a040, 0x4050d0, 0xe0e0e0};
    constexpr int kW = 1280, kH = 720;
    std::vector<uint8_t> pixels(size_t(kW) * kH * 4);
    for (int r = 0; r < kH; ++r)
        for (int c = 0; c < kW; ++c) {
            uint8_t *p = &pixels[(size_t(r) * kW + c) * 4];
            const uint32_t rgb = colours[c * 4 / kW];
            p[0] = rgb & 0xff;
            p[1] = (rgb >> 8) & 0xff;
            p[2] = (rgb >> 16) & 0xff;
            p[3] = 0xff;
        }
    // What bob sees of it: each band's colour, within the rounding of a
    // conversion to I420.
    Seen bobSaw;
    const auto showsScreen = [&colours](const VideoFrame &f) {
        for (int b = 0; b < 4; ++b) {
            uint8_t y = 0, u = 0, v = 0;
            emvarin::colourToYuv(colours[b], y, u, v);
            const int x = (2 * b + 1) * f.width / 8, row = f.height / 2;
            const int c = (row / 2) * ((f.width + 1) / 2) + x / 2;
            if (std::abs(f.y[size_t(row) * f.width + x] - y) > 2 || std::abs(f.u[c] - u) > 2 ||
                std::abs(f.v[c] - v) > 2)
                return false;
        }
        return true;
    };
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(joinOwn(bob, 1002, false, "Bob", [&](const VideoFrame &f) {
        if (f.kind == EMV_KIND_SCREEN)
            bobSaw.add(showsScreen(f), f.width, f.height, f.termid);
    }));
    const int32_t b = bob.term();

    Seen engineSaw;
    Pattern bobScreen = kBobCamera;
    bobScreen.width = 1920;
    bobScreen.height = 1080;
    bobScreen.paint();
    EngineSink screenSink(engineSaw, bobScreen);
    scenes::Meeting m(replyNamingTheServer());
    NetworkFostrel *network = nullptr;
    ASSERT_NO_FATAL_FAILURE(joinEngine(m, network));
    const int32_t engineTerm = network->ownTermId();

    // The engine shares; bob subscribes at 960x540.
    ZQScreenParam param;
    ASSERT_EQ(m.engine->startScreen(&param), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspSendDualVideo(true"));
    ASSERT_TRUE(m.settle());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareOn").empty());
    EXPECT_EQ(bob.sink.of("shareOn").front().term, engineTerm);
    bob.client->CmdTermSelectAssistVideo(kMediaConf, b, 0, 9, engineTerm, 0);
    // The 32-bit pixels under each code they come with: the screen
    // capture's (5), which the engine passes on as it is, first (no picture
    // of another code is on its way then), and the engine's own (9).
    for (const int code : {5, 9}) {
        const int before = bobSaw.count();
        std::atomic<bool> stop{false};
        std::thread capture([&] {
            ZQMediaFormat f;
            f.kind = kZQMediaScreen;
            f.format = code;
            f.width = kW;
            f.height = kH;
            f.length = static_cast<int32_t>(pixels.size());
            while (!stop) {
                m.engine->putMediaData(pixels.data(), f.length, &f);
                std::this_thread::sleep_for(std::chrono::milliseconds(33));
            }
        });
        QUENLOR_EXPECT_WAIT_UNTIL(bobSaw.count() >= before + 3) << "pixel code " << code << "\n"
                                                                << serverLog.constData();
        stop = true;
        capture.join();
    }
    {
        std::lock_guard<std::mutex> g(bobSaw.m);
        EXPECT_TRUE(bobSaw.allMatch) << "bob shows the engine's screen";
        EXPECT_EQ(bobSaw.width, 960);
        EXPECT_EQ(bobSaw.height, 540);
        EXPECT_EQ(bobSaw.from, engineTerm);
    }
    ASSERT_EQ(m.engine->stopScreen(), 0);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareOff").empty());
    ASSERT_TRUE(m.settle());

    // Bob shares; the engine's application subscribes to it, decoded: a
    // screen share is always asked for at its full size.
    bob.client->ReqSendAssistantVideo(kMediaConf, b);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("shareAnswer").empty());
    bob.client->IndAssistVideoOpen(kMediaConf, b, 1, 0);
    ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenStart(1002)"));
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.engine->subscribeScreen({1002, &screenSink, 0}), 0);
    ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenSubscribe(1002,0)")) << [&] {
        std::string all;
        for (const std::string &l : m.journal.lines())
            all += l + "\n";
        return all;
    }();
    ScreenSender sending(*bob.client, bobScreen);
    QUENLOR_WAIT_UNTIL(engineSaw.count() >= 3)
        << "the engine's client received " << network->media().received() << "\n"
        << serverLog.constData();
    std::lock_guard<std::mutex> g(engineSaw.m);
    EXPECT_TRUE(engineSaw.allMatch) << "the engine shows bob's screen";
    EXPECT_EQ(engineSaw.width, 1920);
    EXPECT_EQ(engineSaw.height, 1080);
}

TEST_F(CallServerMediaTest, PicturesThatDoNotMatchTheirHeaderOrComeTooFastAreRefused)
{
    auto t = raw();
    const auto body = [](const QJsonObject &o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    t->write(frame(body({{"op", "hello"},
                         {"conf", QString::number(kMediaConf)},
                         {"ticket", QString::fromStdString(ticket(1003, false))},
                         {"name", "Raw"}})));
    QByteArray got;
    QUENLOR_WAIT_UNTIL((got += t->readAll()).contains("joined"));
    // A picture header of 64x32 whose planes are given for other sizes.
    const auto picture = [](int width, int height, int planes) {
        return framedPicture(EMV_KIND_CAMERA, 0, width, height, planes);
    };
    const struct
    {
        int width, height, planes;
    } bad[] = {{64, 32, 64 * 32}, {64, 32, 64 * 32 * 2}, {4000, 32, 4000 * 48}, {1, 1, 3}};
    for (const auto &b : bad)
        t->write(picture(b.width, b.height, b.planes));
    QUENLOR_WAIT_UNTIL((got += t->readAll()).count("refused") >= 4);
    EXPECT_TRUE(serverLog.contains("does not match its header")) << serverLog.constData();
    // A flood: far more than the bound in one go; the excess is dropped and
    // said so, and the connection stays.
    for (int i = 0; i < 200; ++i)
        t->write(picture(64, 32, 64 * 32 * 3 / 2));
    QUENLOR_WAIT_UNTIL(serverLog.contains("sends pictures faster than"));
    EXPECT_EQ(t->state(), QAbstractSocket::ConnectedState);
}

// A shared screen's bad input: a screen picture from a terminal not sharing,
// or of a source a screen does not have, or whose length does not match; a
// subscription to a screen source that is not one; a flood. Each is refused
// or dropped and logged, and the connections stay.
TEST_F(CallServerMediaTest, BadShareInputIsRefusedAndLoggedAndTheConnectionsStay)
{
    const auto body = [](const QJsonObject &o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    auto sharer = raw();
    auto watcher = raw();
    // What a socket was sent: the records' ops, and the pictures' kinds.
    struct Got
    {
        QByteArray in;
        std::vector<QString> ops;
        int screens = 0;
        int32_t term = 0; // as it was admitted
        void read(QSslSocket &s)
        {
            in += s.readAll();
            while (in.size() >= 4) {
                const quint32 word = qFromBigEndian<quint32>(in.constData());
                const int length = static_cast<int>(word & ~IFOSTREL::MediaWire::kMediaBit);
                if (in.size() < 4 + length)
                    break;
                if (word & IFOSTREL::MediaWire::kMediaBit)
                    screens += in.at(4) == 0;
                else {
                    const QJsonObject o = QJsonDocument::fromJson(in.mid(4, length)).object();
                    ops.push_back(o.value("op").toString());
                    if (ops.back() == QLatin1String("joined"))
                        term = o.value("termid").toInt();
                }
                in.remove(0, 4 + length);
            }
        }
        int count(const char *op) const
        {
            return static_cast<int>(std::count(ops.begin(), ops.end(), QLatin1String(op)));
        }
    } sharerGot, watcherGot;
    sharer->write(frame(body({{"op", "hello"},
                              {"conf", QString::number(kMediaConf)},
                              {"ticket", QString::fromStdString(ticket(1002, false))}})));
    QUENLOR_WAIT_UNTIL((sharerGot.read(*sharer), sharerGot.count("joined") == 1));
    watcher->write(frame(body({{"op", "hello"},
                               {"conf", QString::number(kMediaConf)},
                               {"ticket", QString::fromStdString(ticket(1003, false))}})));
    QUENLOR_WAIT_UNTIL((watcherGot.read(*watcher), watcherGot.count("joined") == 1));
    const int32_t sharerTerm = sharerGot.term;
    ASSERT_GT(sharerTerm, 0);
    const auto screen = [](int srcid, int width, int height, int planes) {
        return framedPicture(EMV_KIND_SCREEN, srcid, width, height, planes);
    };
    const int whole = 64 * 32 * 3 / 2;
    const auto subscribe = [&](int kind, int srcid, int videotype) {
        watcher->write(frame(body({{"op", "select"},
                                   {"items", QJsonArray{QJsonObject{{"termid", sharerTerm},
                                                                    {"kind", kind},
                                                                    {"srcid", srcid},
                                                                    {"videotype", videotype}}}}})));
    };

    // Not sharing: its screen is refused, and a subscription to a screen
    // source other than 0, or of no kind, too.
    sharer->write(screen(0, 64, 32, whole));
    subscribe(EMV_KIND_SCREEN, 1, 7);
    subscribe(5, 0, 7);
    QUENLOR_WAIT_UNTIL((sharerGot.read(*sharer), sharerGot.count("refused") == 1));
    QUENLOR_WAIT_UNTIL((watcherGot.read(*watcher), watcherGot.count("refused") == 2));
    QUENLOR_WAIT_UNTIL(serverLog.contains("from a terminal that does not share"));

    // Sharing: a screen of another source, or whose planes do not match its
    // size, is refused; a whole one reaches the subscriber.
    subscribe(EMV_KIND_SCREEN, 0, 7);
    sharer->write(frame(body({{"op", "share"}, {"args", QJsonObject{{"state", "start"}}}})));
    QUENLOR_WAIT_UNTIL((watcherGot.read(*watcher), watcherGot.count("share") == 1));
    sharer->write(screen(2, 64, 32, whole));
    sharer->write(screen(0, 64, 32, whole - 1));
    sharer->write(screen(0, 64, 32, whole));
    QUENLOR_WAIT_UNTIL((sharerGot.read(*sharer), sharerGot.count("refused") == 3));
    QUENLOR_WAIT_UNTIL((watcherGot.read(*watcher), watcherGot.screens == 1));

    // A flood: the excess is dropped and said so; both stay.
    for (int i = 0; i < 200; ++i)
        sharer->write(screen(0, 64, 32, whole));
    QUENLOR_WAIT_UNTIL(serverLog.contains("sends pictures faster than"));
    EXPECT_EQ(sharer->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(watcher->state(), QAbstractSocket::ConnectedState);
    // Answered after the flood: what it was sent about the flood came before.
    sharer->write(frame(body({{"op", "terms"}})));
    QUENLOR_WAIT_UNTIL((sharerGot.read(*sharer), sharerGot.count("terms") == 1));
    EXPECT_EQ(sharerGot.count("refused"), 3) << "a flood is dropped, not answered";
    EXPECT_EQ(sharerGot.count("want"), 0) << "a screen watched asks for no camera";
}

// A subscription list with one entry refused changes nothing: neither the
// end of a subscription nor a new one before the refused entry is applied.
TEST_F(CallServerMediaTest, ASubscriptionListWithAnEntryRefusedChangesNothing)
{
    const auto body = [](const QJsonObject &o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    const auto hello = [&](QSslSocket &s, qint64 suid) {
        s.write(frame(body({{"op", "hello"},
                            {"conf", QString::number(kMediaConf)},
                            {"ticket", QString::fromStdString(ticket(suid, false))},
                            {"name", "Raw"}})));
    };
    auto sender = raw();
    auto watcher = raw();
    hello(*sender, 1002);
    QByteArray senderGot;
    QUENLOR_WAIT_UNTIL((senderGot += sender->readAll()).contains("joined"));
    const int32_t senderTerm =
        QJsonDocument::fromJson(senderGot.mid(4)).object().value("termid").toInt();
    ASSERT_GT(senderTerm, 0);
    hello(*watcher, 1003);
    // What the watcher was sent: each picture's source, and the refusals.
    QByteArray in;
    std::vector<int> pictures;
    int refusals = 0;
    int answers = 0;
    const auto read = [&] {
        in += watcher->readAll();
        while (in.size() >= 4) {
            const quint32 word = qFromBigEndian<quint32>(in.constData());
            const int length = static_cast<int>(word & ~IFOSTREL::MediaWire::kMediaBit);
            if (in.size() < 4 + length)
                break;
            const QByteArray b = in.mid(4, length);
            in.remove(0, 4 + length);
            IFOSTREL::MediaWire::Header h;
            if (word & IFOSTREL::MediaWire::kMediaBit) {
                if (IFOSTREL::MediaWire::readHeader(
                        reinterpret_cast<const uint8_t *>(b.constData()),
                        static_cast<size_t>(b.size()), h, nullptr))
                    pictures.push_back(h.srcid);
            } else {
                const QString op = QJsonDocument::fromJson(b).object().value("op").toString();
                refusals += op == QLatin1String("refused");
                answers += op == QLatin1String("terms");
            }
        }
    };
    const auto select = [&](const QJsonArray &items) {
        watcher->write(frame(body({{"op", "select"}, {"items", items}})));
    };
    const auto entry = [](int term, int srcid, int videotype) {
        return QJsonObject{{"termid", term}, {"srcid", srcid}, {"videotype", videotype}};
    };
    const auto picture = [&](int srcid) {
        sender->write(framedPicture(EMV_KIND_CAMERA, srcid, 64, 32, 64 * 32 * 3 / 2));
    };
    const QJsonObject refused = entry(senderTerm, 0, 9999); // no such stream class

    select({entry(senderTerm, 0, 10)});
    // Answered after the subscription was taken: the pictures sent from
    // then on are the watcher's.
    watcher->write(frame(body({{"op", "terms"}})));
    QUENLOR_WAIT_UNTIL((read(), answers == 1));
    picture(0);
    QUENLOR_WAIT_UNTIL((read(), pictures.size() == 1u));

    // The end of source 0 and a new source 1, each in a list with an entry
    // refused after it.
    select({entry(senderTerm, 0, 0), refused});
    select({entry(senderTerm, 1, 10), refused});
    QUENLOR_WAIT_UNTIL((read(), refusals == 2));
    picture(1);
    picture(0);
    QUENLOR_WAIT_UNTIL((read(), pictures.size() >= 2u));
    EXPECT_EQ(pictures, (std::vector<int>{0, 0}))
        << "source 0 still subscribed, source 1 never was";
}

// A terminal is told which of its camera sources someone watches, and told
// again when that changes: when a subscription starts or ends, and when the
// one watching leaves.
TEST_F(CallServerMediaTest, ATerminalIsToldWhichOfItsCamerasSomeoneWatches)
{
    const auto body = [](const QJsonObject &o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    const auto hello = [&](QSslSocket &s, qint64 suid) {
        s.write(frame(body({{"op", "hello"},
                            {"conf", QString::number(kMediaConf)},
                            {"ticket", QString::fromStdString(ticket(suid, false))},
                            {"name", "Raw"}})));
    };
    // The records a socket was sent, in order.
    struct Records
    {
        QByteArray in;
        std::vector<QJsonObject> got;
        void read(QSslSocket &s)
        {
            in += s.readAll();
            while (in.size() >= 4) {
                const int length = static_cast<int>(qFromBigEndian<quint32>(in.constData()) &
                                                    ~IFOSTREL::MediaWire::kMediaBit);
                if (in.size() < 4 + length)
                    break;
                got.push_back(QJsonDocument::fromJson(in.mid(4, length)).object());
                in.remove(0, 4 + length);
            }
        }
        std::vector<QJsonArray> wants() const
        {
            std::vector<QJsonArray> out;
            for (const QJsonObject &o : got)
                if (o.value("op").toString() == QLatin1String("want"))
                    out.push_back(o.value("srcids").toArray());
            return out;
        }
    };
    auto camera = raw();
    Records cameraGot;
    hello(*camera, 1002);
    QUENLOR_WAIT_UNTIL((cameraGot.read(*camera), !cameraGot.got.empty()));
    const int32_t cameraTerm = cameraGot.got.front().value("termid").toInt();
    ASSERT_GT(cameraTerm, 0);
    EXPECT_TRUE(cameraGot.wants().empty()) << "no one watches a terminal that just came";

    auto watcher = raw();
    hello(*watcher, 1003);
    const auto select = [&](int srcid, int videotype) {
        watcher->write(frame(body({{"op", "select"},
                                   {"items", QJsonArray{QJsonObject{{"termid", cameraTerm},
                                                                    {"srcid", srcid},
                                                                    {"videotype", videotype}}}}})));
    };
    select(0, 10);
    select(3, 7);
    select(0, 9); // another size of a source already watched: nothing to tell
    select(0, 0);
    QUENLOR_WAIT_UNTIL((cameraGot.read(*camera), cameraGot.wants().size() == 3u));
    EXPECT_EQ(cameraGot.wants()[0], (QJsonArray{0}));
    EXPECT_EQ(cameraGot.wants()[1], (QJsonArray{0, 3}));
    EXPECT_EQ(cameraGot.wants()[2], (QJsonArray{3}));

    watcher->disconnectFromHost();
    QUENLOR_WAIT_UNTIL((cameraGot.read(*camera), cameraGot.wants().size() == 4u));
    EXPECT_EQ(cameraGot.wants()[3], QJsonArray()) << "the one watching left";
}

// The server started with a small budget for what all receivers may hold
// unwritten together (4 MB, under what four slow readers would hold at
// their own bound).
class CallServerMediaBudgetTest : public CallServerMediaTest
{
protected:
    static constexpr int kBudgetMb = 4;
    void SetUp() override
    {
        serverArgs =
            QStringList{QStringLiteral("--media-backlog-budget"), QString::number(kBudgetMb)};
        CallServerMediaTest::SetUp();
    }
};

// What the receivers' backlogs held together each time the server said
// (a receiver held back by the budget, or one losing pictures), in KB.
std::vector<long> heldFigures(const QByteArray &log)
{
    std::vector<long> figures;
    const QByteArray mark = "backlogs hold ";
    for (int at = log.indexOf(mark); at >= 0; at = log.indexOf(mark, at + 1)) {
        const int from = at + mark.size();
        figures.push_back(log.mid(from, log.indexOf(' ', from) - from).toLong());
    }
    return figures;
}

TEST_F(CallServerMediaBudgetTest,
       ManySlowReadersHoldNoMoreThanTheBudgetAndAReaderThatKeepsUpGetsAll)
{
    Pattern bobCamera = kBobCamera;
    bobCamera.paint();
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(joinOwn(bob, 1002, false, "Bob", [](const VideoFrame &) {}));
    Seen aliceSaw;
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(
        joinOwn(alice, 1001, true, "Alice", [&aliceSaw, &bobCamera](const VideoFrame &f) {
            aliceSaw.add(bobCamera.shownIn(f.y, f.u, f.v, f.width, f.height, f.width), f.width,
                         f.height, f.termid);
        }));
    alice.client->SelectVideo(kMediaConf, alice.term(), {{bob.term(), 0, 10, 0}});

    // Bob's camera, 1280x720 (1.4 MB a picture) about 30 times a second.
    std::atomic<bool> stop{false};
    std::thread camera([&] {
        const VideoFrame f = bobCamera.frame(EMV_KIND_CAMERA);
        while (!stop) {
            bob.client->sendVideoFrame(f);
            std::this_thread::sleep_for(std::chrono::milliseconds(33));
        }
    });
    struct Stop
    {
        std::atomic<bool> &stop;
        std::thread &t;
        ~Stop()
        {
            stop = true;
            t.join();
        }
    } stopCamera{stop, camera};
    QUENLOR_WAIT_UNTIL(aliceSaw.count() >= 5) << serverLog.constData();

    // Four terminals subscribe to bob at his size and read nothing: each
    // alone could hold RCallServerMedia::kMaxBacklog (3.5 MB) unwritten.
    constexpr int kSlow = 4;
    const auto body = [](const QJsonObject &o) {
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    std::vector<std::unique_ptr<QSslSocket>> slow;
    for (int i = 0; i < kSlow; ++i) {
        slow.push_back(raw());
        slow.back()->setReadBufferSize(4096);
        slow.back()->write(frame(body({{"op", "hello"},
                                       {"conf", QString::number(kMediaConf)},
                                       {"ticket", QString::fromStdString(ticket(1003 + i, false))},
                                       {"name", QStringLiteral("Slow %1").arg(i)}})));
        slow.back()->write(frame(body(
            {{"op", "select"},
             {"items",
              QJsonArray{QJsonObject{{"termid", bob.term()}, {"srcid", 0}, {"videotype", 10}}}}})));
    }
    // The budget holds them back, and each loses pictures (said once a
    // second each): two rounds of those lines.
    QUENLOR_WAIT_UNTIL(serverLog.contains("held back: the receivers' backlogs hold") &&
                       heldFigures(serverLog).size() >= 2 * kSlow + 1)
        << serverLog.constData();
    const int aliceBefore = aliceSaw.count();
    QUENLOR_WAIT_UNTIL(aliceSaw.count() >= aliceBefore + 10)
        << "a reader that keeps up gets bob's pictures whatever the slow ones hold";
    // What the slow readers hold: the budget, and at most one picture each
    // beyond it (the one handed to a connection that was empty).
    const long picture = (IFOSTREL::MediaWire::kHeader + 1280 * 720 * 3 / 2 + 4) / 1024 + 1;
    for (long held : heldFigures(serverLog))
        EXPECT_LE(held, kBudgetMb * 1024 + (kSlow + 1) * picture) << serverLog.constData();
    for (const auto &s : slow)
        EXPECT_EQ(s->state(), QAbstractSocket::ConnectedState)
            << "a slow reader loses pictures, not its place";
    std::lock_guard<std::mutex> g(aliceSaw.m);
    EXPECT_TRUE(aliceSaw.allMatch);
}

} // namespace
