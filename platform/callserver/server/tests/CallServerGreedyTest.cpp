// Greedy and broken clients beside an honest meeting: alice and bob meet
// through their own clients and exchange a burst of chat lines and marks
// while a third connection floods the server with one kind of record, opens
// hundreds of connections that never say hello, or sends broken frames.
// The honest records all arrive, none is refused, neither honest client is
// cut off; the flooder is refused past its budget and told once, then cut
// off, while subscription changes past their budget are coalesced and the
// latest set applied; refusals are logged one line per client and period.
#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/RCallServerBudget.h"
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/callserver/server/tests/RawTerminal.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpSocket>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace callservertest;

namespace {

constexpr int kHonestLines = 40;

class CallServerGreedyTest : public CallServerTest
{
protected:
    Terminal alice, bob;

    void SetUp() override
    {
        CallServerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
        ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
        QUENLOR_WAIT_UNTIL(alice.sink.of("joined").size() == 1u);
    }

    QString ticketOf(const char *account, const char *password)
    {
        return join(account, password, "5001").value("callTicket").toString();
    }
    void admitRaw(RawTerminal &t, const QString &ticket)
    {
        t.socket = raw();
        t.socket->write(
            frame(body({{"op", "hello"}, {"conf", "5001"}, {"ticket", ticket}, {"name", "Raw"}})));
        QUENLOR_WAIT_UNTIL(!t.first("joined").isEmpty() || t.closed());
        ASSERT_FALSE(t.first("joined").isEmpty());
    }

    // The honest meeting's burst: bob's lines to alice and alice's marks to
    // bob, each within its budget, sent while the greedy client goes on.
    void honestBurst(const std::string &tag)
    {
        for (int i = 0; i < kHonestLines; ++i) {
            ASSERT_EQ(bob.client->SendIMMessage(5001, bob.term(), {alice.term()},
                                                (tag + " " + std::to_string(i)).c_str()),
                      NetworkFostrel::kSent);
            ScreenLabelRecord mark;
            mark.labletype = 1;
            mark.leftuppoints_x = i;
            ASSERT_EQ(alice.client->AddScreenLabel(5001, alice.term(), mark),
                      NetworkFostrel::kSent);
        }
    }
    // Every line and mark of the burst arrived, in order; nothing of the
    // honest clients was refused, and both still meet.
    void expectHonestBurstWhole(const std::string &tag, size_t chatsBefore, size_t marksBefore,
                                int32_t greedy = 0)
    {
        const auto honest = [&](const Terminal &t, const char *kind, int32_t from, size_t before) {
            size_t n = 0;
            const std::vector<Sink::Event> events = t.sink.of(kind);
            for (size_t i = before; i < events.size(); ++i)
                n += events[i].term == from;
            return n;
        };
        QUENLOR_WAIT_UNTIL(honest(alice, "chat", bob.term(), chatsBefore) >= kHonestLines &&
                           honest(bob, "mark", alice.term(), marksBefore) >= kHonestLines);
        std::vector<Sink::Event> lines;
        for (const Sink::Event &e : alice.sink.of("chat"))
            if (e.term == bob.term() && e.text.rfind(tag + " ", 0) == 0)
                lines.push_back(e);
        ASSERT_EQ(lines.size(), static_cast<size_t>(kHonestLines));
        for (int i = 0; i < kHonestLines; ++i)
            EXPECT_EQ(lines[static_cast<size_t>(i)].text, tag + " " + std::to_string(i));
        std::vector<Sink::Event> marks;
        const std::vector<Sink::Event> all = bob.sink.of("mark");
        for (size_t i = marksBefore; i < all.size(); ++i)
            if (all[i].term != greedy)
                marks.push_back(all[i]);
        ASSERT_EQ(marks.size(), static_cast<size_t>(kHonestLines));
        for (int i = 0; i < kHonestLines; ++i) {
            EXPECT_EQ(marks[static_cast<size_t>(i)].term, alice.term());
            EXPECT_EQ(marks[static_cast<size_t>(i)].text, "1@" + std::to_string(double(i)));
        }
        EXPECT_EQ(alice.client->refusals(), 0);
        EXPECT_EQ(bob.client->refusals(), 0);
        // Both still in the meeting: a line each way.
        const std::string mark = tag + " still here";
        alice.client->SendIMMessage(5001, alice.term(), {bob.term()}, mark.c_str());
        bob.client->SendIMMessage(5001, bob.term(), {alice.term()}, mark.c_str());
        QUENLOR_WAIT_UNTIL(said(alice, bob.term(), mark) && said(bob, alice.term(), mark));
        for (const Sink::Event &e : alice.sink.of("left"))
            EXPECT_NE(e.term, bob.term()) << "bob was cut off";
        for (const Sink::Event &e : bob.sink.of("left"))
            EXPECT_NE(e.term, alice.term()) << "alice was cut off";
    }
    // Whether t heard `text` from terminal `from`.
    static bool said(const Terminal &t, int32_t from, const std::string &text)
    {
        for (const Sink::Event &e : t.sink.of("chat"))
            if (e.term == from && e.text == text)
                return true;
        return false;
    }

    // The server's log lines about the terminal's refused records.
    int refusalLines(int32_t term) const
    {
        int n = 0;
        const QByteArray who = "terminal " + QByteArray::number(term) + " ";
        for (const QByteArray &line : serverLog.split('\n'))
            n += line.contains(who) && line.contains("refused") && !line.contains("closed:");
        return n;
    }
};

// A flood of one kind of record from a terminal admitted to the meeting:
// refused past the kind's budget, the flooder told once and then cut off;
// a record the server does not know is refused whatever its rate, and its
// flood goes the same way. Each flood meets a meeting of its own.
struct Flood
{
    const char *name;
    QJsonObject record;
    const char *budget;
    // What the others hear of one record (the sink's event).
    const char *heard;
};

class CallServerFloodTest : public CallServerGreedyTest, public ::testing::WithParamInterface<Flood>
{
};

TEST_P(CallServerFloodTest, IsRefusedToldOnceAndCutOffBesideAnHonestMeeting)
{
    const Flood &f = GetParam();
    RawTerminal carol;
    ASSERT_NO_FATAL_FAILURE(admitRaw(carol, ticketOf("carol", "carol-local-3")));
    const int32_t carolTerm = carol.first("joined").value("termid").toInt();
    QByteArray out;
    const QByteArray one = frame(body(f.record));
    for (int i = 0; i < 3000; ++i)
        out += one;
    QElapsedTimer elapsed;
    elapsed.start();
    const size_t chats = alice.sink.of("chat").size();
    const size_t marks = bob.sink.of("mark").size();
    carol.socket->write(out);
    ASSERT_NO_FATAL_FAILURE(honestBurst(f.name));
    QUENLOR_WAIT_UNTIL(carol.closed());
    ASSERT_NO_FATAL_FAILURE(expectHonestBurstWhole(f.name, chats, marks, carolTerm));

    // Told once that it is over its budget, with the kind.
    carol.got();
    int told = 0;
    for (const QJsonObject &r : carol.records)
        if (r.value("op") == "refused" && r.contains("budget")) {
            ++told;
            EXPECT_EQ(r.value("budget").toString(), QLatin1String(f.budget));
        }
    EXPECT_EQ(told, 1);
    QUENLOR_WAIT_UNTIL(serverLog.contains("went on sending past its budget"));
    // What reached the others is about the budget's burst, not the flood.
    int fromCarol = 0;
    for (const Sink::Event &e : alice.sink.of(f.heard))
        fromCarol += e.term == carolTerm;
    const RCallServerBudget::Figures &figures =
        RCallServerBudget::figures(RCallServerBudget::kindOf(f.record.value("op").toString()));
    EXPECT_LE(fromCarol, figures.burst + figures.perSecond * (elapsed.elapsed() / 1000.0 + 1));
    // One line a period about its refusals, however many.
    const qint64 periods = elapsed.elapsed() / RCallServerBudget::kLogPeriodMs + 2;
    EXPECT_LE(refusalLines(carolTerm), periods) << serverLog.right(3000).constData();
    EXPECT_GE(refusalLines(carolTerm), 1);
    // Its going is told to the others.
    QUENLOR_WAIT_UNTIL([&] {
        for (const Sink::Event &e : alice.sink.of("left"))
            if (e.term == carolTerm)
                return true;
        return false;
    }());
    // Coming straight back, it is refused for a while: each return would
    // cost the meeting a join and a leave.
    RawTerminal again;
    again.socket = raw();
    again.socket->write(frame(
        body({{"op", "hello"}, {"conf", "5001"}, {"ticket", ticketOf("carol", "carol-local-3")}})));
    QUENLOR_WAIT_UNTIL(again.closed());
    EXPECT_EQ(again.first("refused").value("reason").toString(),
              QStringLiteral("cut off for its records"));
    EXPECT_TRUE(again.first("joined").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Greedy, CallServerFloodTest,
    ::testing::Values(Flood{"chat", {{"op", "chat"}, {"text", "spam"}}, "chat", "chat"},
                      Flood{"marks",
                            {{"op", "mark"}, {"args", QJsonObject{{"labletype", 7}, {"x1", 0.5}}}},
                            "mark",
                            "mark"},
                      Flood{"hands", {{"op", "hand"}, {"up", true}}, "control", "handUp"},
                      Flood{"unknown", {{"op", "nonsense"}}, "other", "chat"}),
    [](const ::testing::TestParamInfo<Flood> &info) { return std::string(info.param.name); });

// Subscription changes far past their budget are not refused: the server
// merges them and applies the latest set at its own pace, and the last one
// holds. The client that sends them stays.
TEST_F(CallServerGreedyTest, SubscriptionChangesPastTheBudgetAreCoalescedAndTheLatestHolds)
{
    Terminal carol;
    std::atomic<int> carolPictures{0};
    std::atomic<int> lastSource{-1};
    ASSERT_NO_FATAL_FAILURE(enter(carol, join("carol", "carol-local-3", "5001"), 5001, "Carol",
                                  [&](const IFOSTREL::VideoFrame &f) {
                                      lastSource = f.srcid;
                                      ++carolPictures;
                                  }));
    QUENLOR_WAIT_UNTIL(!carol.sink.of("join").empty());
    const int32_t a = alice.term();
    const size_t chats = alice.sink.of("chat").size();
    const size_t marks = bob.sink.of("mark").size();
    // Three thousand changes at once: each source of alice's on and off in
    // turn, the last one watching her source 2.
    for (int i = 0; i < 2999; ++i)
        ASSERT_EQ(carol.client->SelectVideo(5001, carol.term(), {{a, i % 4, i % 2 ? 0 : 10, 0}}),
                  NetworkFostrel::kSent);
    ASSERT_NO_FATAL_FAILURE(honestBurst("selects"));
    ASSERT_EQ(carol.client->SelectVideo(5001, carol.term(), {{a, 2, 10, 0}, {a, 0, 0, 0}}),
              NetworkFostrel::kSent);
    // The latest set reaches alice (she is asked for her source 2) and
    // carol gets its pictures.
    std::vector<uint8_t> y(64 * 32, 80), u(32 * 16, 120), v(u.size(), 140);
    IFOSTREL::VideoFrame f;
    f.width = 64;
    f.height = 32;
    f.y = y.data();
    f.u = u.data();
    f.v = v.data();
    f.srcid = 2;
    QUENLOR_WAIT_UNTIL((alice.client->sendVideoFrame(f), carolPictures.load() > 0));
    EXPECT_EQ(lastSource.load(), 2);
    ASSERT_NO_FATAL_FAILURE(expectHonestBurstWhole("selects", chats, marks));
    EXPECT_EQ(carol.client->refusals(), 0) << "a subscription change was refused";
    EXPECT_FALSE(serverLog.contains("went on sending past its budget"));
    // Still in the meeting.
    carol.client->SendIMMessage(5001, carol.term(), {a}, "still watching");
    QUENLOR_WAIT_UNTIL(said(alice, carol.term(), "still watching"));
}

// Three times the bound of connections that never say hello (some never
// even finish their handshake): the server keeps at most its bound of them,
// closing the one idle longest to make room, logs them one line a period,
// and a user who comes meanwhile joins; the honest meeting loses nothing.
TEST_F(CallServerGreedyTest, ConnectionsThatNeverSayHelloAreBoundedAndAUserStillJoins)
{
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    std::vector<std::unique_ptr<QSslSocket>> handshaken;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 90; ++i) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QStringLiteral("127.0.0.1"), port);
        silent.push_back(std::move(s));
    }
    for (int i = 0; i < 90; ++i)
        handshaken.push_back(raw());
    const size_t chats = alice.sink.of("chat").size();
    const size_t marks = bob.sink.of("mark").size();
    ASSERT_NO_FATAL_FAILURE(honestBurst("silent"));
    // A user comes while the silent ones hold their connections.
    Terminal carol;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(carol, "carol", "carol-local-3", "Carol"));
    ASSERT_NO_FATAL_FAILURE(expectHonestBurstWhole("silent", chats, marks));
    QUENLOR_WAIT_UNTIL(serverLog.contains("connections without hello to make room"));
    // No more than the bound of them are open at the server.
    int open = 0;
    QUENLOR_WAIT_UNTIL([&] {
        open = 0;
        for (const auto &s : handshaken)
            open += s->state() == QAbstractSocket::ConnectedState;
        for (const auto &s : silent)
            open += s->state() == QAbstractSocket::ConnectedState;
        return open <= RCallServer::kMaxUnadmitted;
    }());
    // Their closes in a line a period, not one a connection: the handshakes'
    // pace spreads them over seconds, more of them on a slow machine.
    const qint64 periods = elapsed.elapsed() / RCallServerBudget::kLogPeriodMs + 2;
    EXPECT_LE(serverLog.count("connections without hello to make room"), periods)
        << serverLog.right(3000).constData();
}

// Connections whose handshake fails on their connection thread: bytes that
// are no TLS, and one that closes before its handshake ends. The server
// closes the first, forgets the second, and the honest meeting loses
// nothing.
TEST_F(CallServerGreedyTest, AFailedOrAbandonedHandshakeClosesOnlyItsOwnConnection)
{
    const size_t chats = alice.sink.of("chat").size();
    const size_t marks = bob.sink.of("mark").size();
    QTcpSocket plain;
    plain.connectToHost(QStringLiteral("127.0.0.1"), port);
    QUENLOR_WAIT_UNTIL(plain.state() == QAbstractSocket::ConnectedState);
    plain.write(QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    std::vector<std::unique_ptr<QSslSocket>> abandoned;
    for (int i = 0; i < 8; ++i) {
        auto s = std::make_unique<QSslSocket>();
        s->setPeerVerifyMode(QSslSocket::VerifyNone);
        s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        QUENLOR_WAIT_UNTIL(s->state() == QAbstractSocket::ConnectedState);
        s->abort();
        abandoned.push_back(std::move(s));
    }
    ASSERT_NO_FATAL_FAILURE(honestBurst("handshakes"));
    QUENLOR_WAIT_UNTIL(plain.state() == QAbstractSocket::UnconnectedState);
    ASSERT_NO_FATAL_FAILURE(expectHonestBurstWhole("handshakes", chats, marks));
    Terminal carol;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(carol, "carol", "carol-local-3", "Carol"));
}

// Broken frames beside the meeting: a hello frame over the hello's bound, a
// record over the record's bound from a terminal in the meeting, half a
// frame and then silence, bytes that are no record. Each closes only its own
// connection (the half frame waits for the hello's time-out); the honest
// meeting loses nothing.
TEST_F(CallServerGreedyTest, BrokenFramesCloseOnlyTheirOwnConnection)
{
    const size_t chats = alice.sink.of("chat").size();
    const size_t marks = bob.sink.of("mark").size();
    std::unique_ptr<QSslSocket> bigHello = raw();
    bigHello->write(frame(QByteArray(RCallServer::kMaxHello + 1, ' ')));
    std::unique_ptr<QSslSocket> half = raw();
    half->write(frame(QByteArray(10, '{'), 1000));
    std::unique_ptr<QSslSocket> garbage = raw();
    garbage->write(QByteArray(64, '\xff'));
    RawTerminal carol;
    ASSERT_NO_FATAL_FAILURE(admitRaw(carol, ticketOf("carol", "carol-local-3")));
    carol.socket->write(frame(QByteArray(64 * 1024 + 1, ' ')));
    ASSERT_NO_FATAL_FAILURE(honestBurst("broken"));
    QUENLOR_WAIT_UNTIL(bigHello->state() == QAbstractSocket::UnconnectedState);
    QUENLOR_WAIT_UNTIL(garbage->state() == QAbstractSocket::UnconnectedState);
    QUENLOR_WAIT_UNTIL(carol.closed());
    ASSERT_NO_FATAL_FAILURE(expectHonestBurstWhole("broken", chats, marks));
    EXPECT_EQ(half->state(), QAbstractSocket::ConnectedState) << "a half frame may still come";
    EXPECT_TRUE(serverLog.contains("over the bound of 4096"));
}

// The client never reports a record it did not send as sent: one over the
// frame bound is refused at the call with its error, the connection stays
// and the next record goes.
TEST_F(CallServerGreedyTest, ARecordOverTheFrameBoundIsRefusedToItsCaller)
{
    const std::string longLine(NetworkFostrel::kMaxRecord, 'x');
    EXPECT_EQ(bob.client->SendIMMessage(5001, bob.term(), {alice.term()}, longLine.c_str()),
              NetworkFostrel::kTooLarge);
    ByteMessageRecord bytes;
    bytes.content = longLine;
    EXPECT_EQ(bob.client->CmdBytesToOtherTer(5001, bob.term(), {alice.term()}, bytes),
              NetworkFostrel::kTooLarge);
    EXPECT_EQ(bob.client->SendIMMessage(5001, bob.term(), {alice.term()}, "short"),
              NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());
    EXPECT_EQ(alice.sink.of("chat").back().text, "short");
    EXPECT_EQ(alice.sink.of("chat").size(), 1u);
    EXPECT_TRUE(bob.sink.of("left").empty());
    // After the leave nothing is sent, and the caller hears it.
    bob.client->IndExitConf(5001, bob.term(), "bye");
    EXPECT_EQ(bob.client->SendIMMessage(5001, bob.term(), {alice.term()}, "gone"),
              NetworkFostrel::kNotJoined);
}

} // namespace
