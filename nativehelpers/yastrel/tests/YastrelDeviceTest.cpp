// The device client against a scripted device on 127.0.0.1 (its ports mapped to the
// scripted one's): commands and their answers, answers that do not fit the command, the
// stream request loop, stream values, data and channel messages (good and hostile), and the
// connection ending under a started device.

#include "nativehelpers/yastrel/CVideoDevice.h"
#include "nativehelpers/yastrel/tests/YastrelPeer.h"

#include <gtest/gtest.h>

#include <string>

using namespace yastrel;
using namespace yastreltest;

namespace {

// Answers each command with its reply code and `result`, and 33 with a parameter block.
void answerAll(Peer &peer, const Bytes &f, uint32_t result)
{
    const uint32_t code = wordAt(f, 0);
    if (code == 16 || code == 18 || code == 34) {
        peer.sendFrame(words({code + 1, result, 0, 0}));
    } else if (code == 32) {
        Bytes p(216, 0);
        std::memcpy(p.data(), words({33, 1, 2, 3, 4, 1}).data(), 24);
        p[215] = 0x5a;
        peer.sendFrame(p);
    }
}

class Recorder : public VideoDeviceCallback
{
public:
    int OnVideoData(int channel, const VideoDataRecord *r) override
    {
        std::lock_guard<std::mutex> g(m);
        lastChannel = channel;
        ++data;
        entryCount = r->entryCount;
        payloads.clear();
        for (uint32_t i = 0; i < r->entryCount; ++i)
            payloads.emplace_back(r->entries[i].data, r->entries[i].data + r->entries[i].length);
        if (r->entryCount)
            firstValue = r->entries[0].value1;
        cv.notify_all();
        return 0;
    }
    int OnChannelDown(int channel) override
    {
        std::lock_guard<std::mutex> g(m);
        events.push_back("down " + std::to_string(channel));
        cv.notify_all();
        return 0;
    }
    int OnChannelUp(int channel) override
    {
        std::lock_guard<std::mutex> g(m);
        events.push_back("up " + std::to_string(channel));
        cv.notify_all();
        return 0;
    }
    bool waitData(int n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(30), [&] { return data >= n; });
    }
    bool waitEvents(size_t n)
    {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, std::chrono::seconds(30), [&] { return events.size() >= n; });
    }
    std::mutex m;
    std::condition_variable cv;
    int data = 0, lastChannel = -1;
    uint32_t entryCount = 0, firstValue = 0;
    std::vector<Bytes> payloads;
    std::vector<std::string> events;
};

// A device opened to a scripted peer on `devicePort` (21011 or 21012).
struct Session
{
    explicit Session(int devicePort = 21011)
        : device([this](int) { return peer.port(); })
    {
        opened = device.Open("127.0.0.1", devicePort, 5);
        accepted = peer.accept();
    }
    ~Session()
    {
        device.Close();
        peer.stopServing();
    }
    int32_t start(uint8_t flag = 0)
    {
        VideoParam p;
        device.GetDefaultParam(&p, flag);
        return device.Start(&p, flag);
    }
    Peer peer;
    CVideoDevice device;
    int opened = -1;
    bool accepted = false;
};

Bytes dataMessage(std::vector<Bytes> entries, int32_t countOverride = -1,
                  int64_t dataLengthOverride = -1, int trim = 0)
{
    uint32_t total = 0;
    for (const Bytes &e : entries)
        total += uint32_t(e.size());
    Bytes m = words({49, 0, countOverride >= 0 ? uint32_t(countOverride) : uint32_t(entries.size()),
                     dataLengthOverride >= 0 ? uint32_t(dataLengthOverride) : total});
    m.resize(80, 0);
    for (size_t i = 0; i < entries.size() && i < 4; ++i) {
        uint8_t *head = m.data() + 16 + 16 * i;
        head[0] = uint8_t(i + 1);
        const Bytes w = words({uint32_t(100 + i), 7, uint32_t(entries[i].size())});
        std::memcpy(head + 4, w.data(), 12);
    }
    for (const Bytes &e : entries)
        m.insert(m.end(), e.begin(), e.end());
    m.resize(m.size() - size_t(trim));
    return m;
}

} // namespace

TEST(YastrelDevice, OpenPortsAndStates)
{
    CVideoDevice d;
    EXPECT_EQ(-1, d.Open("127.0.0.1", 8080, 1));
    EXPECT_EQ(0, d.GetState());
    EXPECT_EQ(-10, d.Close());
    VideoParam p;
    d.GetDefaultParam(&p, 1);
    EXPECT_EQ(-12, d.Start(&p, 1)) << "before Open";
    EXPECT_EQ(-10, d.Stop());
    EXPECT_EQ(-10, d.QueueStreamRequest());
    uint32_t a, b, c;
    EXPECT_EQ(-1, d.GetChannelInfo(&a, nullptr, &c));
    EXPECT_EQ(0, d.GetChannelInfo(&a, &b, &c));

    int free = 0;
    {
        Peer probe;
        free = probe.port();
    }
    CVideoDevice unreachable([free](int) { return free; });
    EXPECT_EQ(-7, unreachable.Open("127.0.0.1", 21011, 1));
    EXPECT_EQ(0, unreachable.GetState());

    Session s(21012);
    ASSERT_EQ(0, s.opened);
    EXPECT_EQ(1, s.device.channel());
    EXPECT_EQ(1, s.device.GetState());
}

TEST(YastrelDevice, CommandsAndTheirAnswers)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    ASSERT_TRUE(s.accepted);
    s.peer.serve([](Peer &p, const Bytes &f) { answerAll(p, f, 0); });
    ASSERT_EQ(0, s.start(1));
    EXPECT_EQ(2, s.device.GetState());
    EXPECT_EQ(-10, s.start(1));
    const std::vector<Bytes> starts = s.peer.received(16);
    ASSERT_EQ(1u, starts.size());
    ASSERT_EQ(216u, starts[0].size());
    EXPECT_EQ(3840u, wordAt(starts[0], 1));
    EXPECT_EQ(1u, wordAt(starts[0], 6 + 10)) << "flag 1 marks every stream in use";

    VideoParam got;
    ASSERT_EQ(0, s.device.GetParam(&got));
    EXPECT_EQ(33u, got.words[0]);
    EXPECT_EQ(2u, got.words[2]);
    EXPECT_EQ(0x5a000000u, got.words[53]);
    EXPECT_EQ(words({32, 32, 0, 0}), s.peer.received(32).at(0));

    VideoParam changed;
    s.device.GetDefaultParam(&changed, 0);
    EXPECT_EQ(0, s.device.SetParam(&changed));
    EXPECT_EQ(34u, wordAt(s.peer.received(34).at(0), 0));

    EXPECT_EQ(0, s.device.Stop());
    EXPECT_EQ(words({18, 18, 0, 0}), s.peer.received(18).at(0));
    EXPECT_EQ(1, s.device.GetState());
    EXPECT_EQ(0, s.device.Close());
    EXPECT_EQ(0, s.device.GetState());
}

TEST(YastrelDevice, AStartAnsweredWithAnErrorLeavesItOpened)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    s.peer.serve([](Peer &p, const Bytes &f) { answerAll(p, f, 5); });
    EXPECT_EQ(5, s.start());
    EXPECT_EQ(1, s.device.GetState());
}

TEST(YastrelDevice, OnlyTheWholeAnswerToTheWaitingCommandCounts)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    s.peer.serve([](Peer &p, const Bytes &f) {
        if (wordAt(f, 0) != 16)
            return;
        p.sendFrame(words({19, 9, 0, 0})); // the answer to another command
        p.sendFrame(words({17, 8}));       // a short reply
        p.sendFrame(words({35, 7, 0, 0})); // another command's again
        p.sendFrame(words({17, 0, 0, 0})); // the answer
    });
    EXPECT_EQ(0, s.start());
    EXPECT_EQ(2, s.device.GetState());
}

TEST(YastrelDevice, NoAnswerWithinTheWait)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    s.peer.serve(nullptr);
    EXPECT_EQ(-12, s.start());
    EXPECT_EQ(1, s.device.GetState());
}

TEST(YastrelDevice, StreamCountsAboveFourAreRefused)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    s.peer.serve([](Peer &p, const Bytes &f) { answerAll(p, f, 0); });
    VideoParam p;
    s.device.GetDefaultParam(&p, 0);
    p.words[5] = 5;
    EXPECT_EQ(-1, s.device.Start(&p, 1));
    EXPECT_EQ(-1, s.device.Start(nullptr, 0));
    ASSERT_EQ(0, s.start(0));
    EXPECT_EQ(-1, s.device.SetParam(&p));
    EXPECT_TRUE(s.peer.received(34).empty());
}

TEST(YastrelDevice, StreamValuesAndRequests)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    s.peer.serve([](Peer &p, const Bytes &f) { answerAll(p, f, 0); });
    ASSERT_EQ(0, s.start(0)); // two streams
    const uint32_t values[3] = {111, 222, 333};
    EXPECT_EQ(-1, s.device.SetStreamValues(3, values));
    EXPECT_EQ(0, s.device.SetStreamValues(2, values));
    ASSERT_TRUE(s.peer.waitFor(38));
    EXPECT_EQ(words({38, 2, 111, 222, 0, 0, 111, 222, 0, 0}), s.peer.received(38).at(0));
    const VideoParam sent = s.device.sentParam();
    EXPECT_EQ(111u, sent.words[6 + 5]);
    EXPECT_EQ(222u, sent.words[18 + 5]);

    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(0, s.device.QueueStreamRequest());
    ASSERT_TRUE(s.peer.waitFor(36));
    const auto firstRequest = std::chrono::steady_clock::now();
    EXPECT_EQ(words({36, 2, 1, 1, 0, 0}), s.peer.received(36).at(0));
    EXPECT_EQ(0, s.device.NotifyChannel());
    ASSERT_TRUE(s.peer.waitFor(64));
    EXPECT_EQ(words({64, 0, 0, 0}), s.peer.received(64).at(0));
    // Requests queued later wait out the spacing from the first.
    EXPECT_EQ(0, s.device.QueueStreamRequest());
    ASSERT_TRUE(s.peer.waitFor(36, 2));
    EXPECT_GE(std::chrono::steady_clock::now() - firstRequest, std::chrono::milliseconds(950));
}

TEST(YastrelDevice, DataMessagesGoodAndHostile)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    Recorder rec;
    s.device.SetCallback(&rec);
    const Bytes e0 = {1, 2, 3, 4}, e1 = {5, 6, 7, 8, 9, 10};
    struct Case
    {
        const char *what;
        Bytes message;
    } hostile[] = {
        {"length not 80 plus its data", dataMessage({e0, e1}, -1, -1, 1)},
        {"data length 0", dataMessage({}, 0, 0)},
        {"five entries", dataMessage({e0, e1}, 5)},
        {"entries past the data", dataMessage({e0, e1}, -1, 9, 1)},
        {"shorter than its heads", words({49, 0, 1, 4})},
    };
    for (const Case &c : hostile)
        s.peer.sendFrame(c.message);
    s.peer.sendFrame(dataMessage({e0, e1}));
    ASSERT_TRUE(rec.waitData(1));
    std::lock_guard<std::mutex> g(rec.m);
    EXPECT_EQ(1, rec.data) << "only the well-formed message came through";
    EXPECT_EQ(0, rec.lastChannel);
    EXPECT_EQ(2u, rec.entryCount);
    EXPECT_EQ(100u, rec.firstValue);
    ASSERT_EQ(2u, rec.payloads.size());
    EXPECT_EQ(e0, rec.payloads[0]);
    EXPECT_EQ(e1, rec.payloads[1]);
}

TEST(YastrelDevice, ChannelStatusOnEitherChannel)
{
    for (int port : {21011, 21012}) {
        SCOPED_TRACE(port);
        Session s(port);
        ASSERT_EQ(0, s.opened);
        Recorder rec;
        s.device.SetCallback(&rec);
        s.peer.serve([](Peer &p, const Bytes &f) { answerAll(p, f, 0); });
        ASSERT_EQ(0, s.start());
        const int ch = port == 21012 ? 1 : 0;
        auto status = [&](uint32_t mine, uint32_t other) {
            const uint32_t c0 = ch == 0 ? mine : other, c1 = ch == 1 ? mine : other;
            return words({65, c0, c1, 0, 0, 41, 42, 43});
        };
        s.peer.sendFrame(words({65, 1, 1})); // short: ignored
        s.peer.sendFrame(status(7, 1));      // other value: nothing changes
        s.peer.sendFrame(status(0, 1));      // absent
        ASSERT_TRUE(rec.waitEvents(1));
        EXPECT_EQ(1, s.device.GetState());
        s.peer.sendFrame(status(1, 0));
        ASSERT_TRUE(rec.waitEvents(2));
        uint32_t a = 0, b = 0, c = 0;
        EXPECT_EQ(0, s.device.GetChannelInfo(&a, &b, &c));
        EXPECT_EQ(41u, a);
        EXPECT_EQ(43u, c);
        std::lock_guard<std::mutex> g(rec.m);
        EXPECT_EQ(
            (std::vector<std::string>{"down " + std::to_string(ch), "up " + std::to_string(ch)}),
            rec.events);
    }
}

TEST(YastrelDevice, TheConnectionEndingUnderAStartedDevice)
{
    Session s;
    ASSERT_EQ(0, s.opened);
    s.peer.serve([](Peer &p, const Bytes &f) { answerAll(p, f, 0); });
    ASSERT_EQ(0, s.start());
    testing::internal::CaptureStdout();
    s.peer.stopServing();
    s.peer.close();
    ASSERT_TRUE(eventually([&] { return s.device.GetState() == 3; }));
    EXPECT_EQ(-10, s.device.QueueStreamRequest());
    EXPECT_EQ(0, s.device.Close());
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(
                                     "DoQoTransportThreadMain: FrameRead failed with error[-11]"));
    EXPECT_EQ(0, s.device.GetState());
}

TEST(YastrelDevice, CloseWhileDataFlows)
{
    for (int round = 0; round < 5; ++round) {
        Session s;
        ASSERT_EQ(0, s.opened);
        Recorder rec;
        s.device.SetCallback(&rec);
        std::atomic<bool> stop{false};
        std::thread flood([&] {
            const Bytes m = frame(dataMessage({Bytes(1000, 1)}));
            while (!stop.load())
                s.peer.send(m);
        });
        ASSERT_TRUE(rec.waitData(3));
        EXPECT_EQ(0, s.device.Close());
        stop = true;
        s.peer.shutdown();
        flood.join();
        s.peer.close();
    }
}

TEST(YastrelDevice, DefaultParameters)
{
    CVideoDevice d;
    VideoParam one, two;
    d.GetDefaultParam(&one, 1);
    d.GetDefaultParam(&two, 0);
    EXPECT_EQ(1u, one.words[5]);
    EXPECT_EQ(450u, one.words[6 + 9]);
    EXPECT_EQ(3840u, one.words[6 + 3]);
    EXPECT_EQ(0u, one.words[18 + 3]) << "entry 1 not written";
    EXPECT_EQ(2u, two.words[5]);
    EXPECT_EQ(6000u, two.words[4]);
    EXPECT_EQ(125u, two.words[6 + 9]);
    EXPECT_EQ(125u, two.words[18 + 9]);
    EXPECT_EQ(1280u, two.words[6 + 3]);
    EXPECT_EQ(3840u, two.words[18 + 3]);
    EXPECT_EQ(1u, two.words[18 + 11]);

    QoVideoDevice *exported = QoVideoDevice::CreateDevice();
    ASSERT_NE(nullptr, exported);
    EXPECT_EQ(0, exported->GetState());
    QoVideoDevice::DeleteDevice(exported);
    QoVideoDevice::DeleteDevice(nullptr);
}
