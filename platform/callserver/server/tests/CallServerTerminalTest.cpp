// What the call server lets one terminal do to the others: a terminal that
// left or was removed is done, a user has one terminal in a meeting, text a
// client chose stays inside its log line, and a client sending many records
// does not hold up the others.
#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/RCallServerLink.h"
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/callserver/server/tests/RawTerminal.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <QJsonArray>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <vector>

using namespace callservertest;

namespace {

class CallServerTerminalTest : public CallServerTest
{
protected:
    QString ticketOf(const char *account, const char *password)
    {
        return join(account, password, "5001").value("callTicket").toString();
    }
    QByteArray hello(const QString &ticket, const QString &conf = QStringLiteral("5001"))
    {
        return frame(body({{"op", "hello"}, {"conf", conf}, {"ticket", ticket}, {"name", "Raw"}}));
    }
    // A raw terminal admitted to meeting 5001 with ticket.
    void admit(RawTerminal &t, const QString &ticket)
    {
        t.socket = raw();
        t.socket->write(hello(ticket));
        QUENLOR_WAIT_UNTIL(!t.first("joined").isEmpty() || t.closed());
        ASSERT_FALSE(t.first("joined").isEmpty());
    }
    // The suids of the terminals in t's next list, and its chair.
    std::vector<uint32_t> listOf(Terminal &t, int32_t *chair = nullptr)
    {
        const size_t before = t.sink.of("list").size();
        t.client->EnableReqConfTermList(5001, t.term());
        QUENLOR_EXPECT_WAIT_UNTIL(t.sink.of("list").size() > before);
        std::vector<uint32_t> out;
        if (t.sink.of("list").size() <= before)
            return out;
        const Sink::Event list = t.sink.of("list").back();
        for (const TermRecord &r : list.terms)
            out.push_back(r.suid);
        if (chair)
            *chair = list.term;
        return out;
    }
    static size_t count(const std::vector<uint32_t> &suids, uint32_t suid)
    {
        return static_cast<size_t>(std::count(suids.begin(), suids.end(), suid));
    }
};

TEST_F(CallServerTerminalTest, ATerminalThatLeftOrWasRemovedIsDoneWithItsConnection)
{
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    const QString bobTicket = ticketOf("bob", "bob-local-2");

    // Bob says he leaves and, on the same connection, hello again: the
    // connection is closed and the hello admits no one.
    RawTerminal bob;
    ASSERT_NO_FATAL_FAILURE(admit(bob, bobTicket));
    const int32_t bobTerm = bob.first("joined").value("termid").toInt();
    bob.socket->write(frame(body({{"op", "leave"}, {"conf", "5001"}, {"from", bobTerm}})) +
                      hello(bobTicket));
    QUENLOR_WAIT_UNTIL(bob.closed());
    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    EXPECT_EQ(alice.sink.of("left").front().term, bobTerm);
    EXPECT_EQ(count(listOf(alice), 1002), 0u);
    // A hello taken after the leave would have told alice of a terminal
    // before her list was answered: she heard of bob once.
    EXPECT_EQ(alice.sink.of("joined").size(), 1u);
    size_t joinedEvents = 0;
    for (const QJsonObject &r : bob.got())
        joinedEvents += r.value("op").toString() == QLatin1String("joined");
    EXPECT_EQ(joinedEvents, 1u);

    // Having left, he comes back on a new connection with the same ticket.
    RawTerminal again;
    ASSERT_NO_FATAL_FAILURE(admit(again, bobTicket));
    const int32_t againTerm = again.first("joined").value("termid").toInt();

    // The chair removes him: he is told, his connection ends, and neither
    // that ticket nor one issued before the removal brings him back.
    const QString earlierTicket = ticketOf("bob", "bob-local-2");
    alice.client->DelParticipants(5001, alice.term(), 0, {againTerm}, 0);
    QUENLOR_WAIT_UNTIL(again.closed());
    EXPECT_FALSE(again.first("remove").isEmpty());
    QUENLOR_WAIT_UNTIL(alice.sink.of("left").size() == 2u);
    for (const QString &ticket : {bobTicket, earlierTicket}) {
        RawTerminal back;
        back.socket = raw();
        back.socket->write(hello(ticket));
        QUENLOR_WAIT_UNTIL(back.closed());
        EXPECT_TRUE(back.first("joined").isEmpty());
        EXPECT_EQ(back.first("refused").value("reason").toString(),
                  QStringLiteral("removed from the meeting"));
    }
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("user 1002 was removed"));
    EXPECT_EQ(count(listOf(alice), 1002), 0u);

    // A ticket the service issues after the removal admits him anew.
    QByteArray key;
    QString error;
    ASSERT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << qPrintable(error);
    RCallTicket::Claims later{QStringLiteral("5001"), 1002, false,
                              QDateTime::currentSecsSinceEpoch() + RCallTicket::kLifetimeSeconds +
                                  60,
                              QStringLiteral("Bob")};
    RawTerminal readmitted;
    ASSERT_NO_FATAL_FAILURE(admit(readmitted, RCallTicket::issue(key, later)));
    EXPECT_EQ(count(listOf(alice), 1002), 1u);
}

TEST_F(CallServerTerminalTest, ASecondJoinOfAUserReplacesItsTerminalAndTheChairStaysWhereItIs)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));

    // Alice, the chair, joins again: her old terminal is told it left and
    // goes; the new one is hers alone and keeps the chair.
    const int32_t aliceTerm = alice.term();
    Terminal alice2;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice2, "alice", "alice-local-1", "Alice"));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    EXPECT_EQ(alice.sink.of("left").front().term, aliceTerm);
    EXPECT_EQ(alice.sink.of("left").front().text, "replaced by a new join of the same user");
    QUENLOR_WAIT_UNTIL(!bob.sink.of("left").empty());
    EXPECT_EQ(bob.sink.of("left").front().term, aliceTerm);
    int32_t chair = 0;
    std::vector<uint32_t> terms = listOf(bob, &chair);
    EXPECT_EQ(count(terms, 1001), 1u);
    EXPECT_EQ(chair, alice2.term());

    // She hands the chair to bob and joins once more with the owner's
    // ticket: bob keeps it.
    alice2.client->MasterTransfer(5001, alice2.term(), bob.term(), 0);
    QUENLOR_WAIT_UNTIL((listOf(bob, &chair), chair == bob.term()));
    Terminal alice3;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice3, "alice", "alice-local-1", "Alice"));
    QUENLOR_WAIT_UNTIL(!alice2.sink.of("left").empty());
    terms = listOf(bob, &chair);
    EXPECT_EQ(count(terms, 1001), 1u);
    EXPECT_EQ(count(terms, 1002), 1u);
    EXPECT_EQ(chair, bob.term());
    // The new terminal is no chair: its removal of bob is refused.
    alice3.client->DelParticipants(5001, alice3.term(), 0, {bob.term()}, 0);
    QUENLOR_WAIT_UNTIL(alice3.client->refusals() == 1);
    EXPECT_EQ(count(listOf(bob), 1002), 1u);
}

TEST_F(CallServerTerminalTest, TextAClientChoseStaysInsideItsLogLine)
{
    RawTerminal carol;
    ASSERT_NO_FATAL_FAILURE(admit(carol, ticketOf("carol", "carol-local-3")));
    const QString fake = QStringLiteral("QuenlorCallServer: meeting 5001 terminal 1 (user 1001): ");
    const struct
    {
        const char *name;
        bool hello; // sent as a hello's meeting by one not admitted, else as carol's record
        QString text;
        const char *logged;
    } cases[] = {
        {"newline in a hello's meeting", true, "5001\n" + fake + "joined", "5001\\x0aQuenlor"},
        {"carriage return and escape in a record", false, "x\r\n" + fake + "\x1b[2J",
         "x\\x0d\\x0aQuenlor"},
        {"quote and backslash", false, "a\" \\ b", "a\\x22 \\x5c b"},
        {"a long one", false, QString(60000, QLatin1Char('z')), "zzz..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = serverLog.count(c.logged);
        std::unique_ptr<QSslSocket> s;
        if (c.hello) {
            s = raw();
            s->write(hello(QStringLiteral("x"), c.text));
        } else {
            carol.socket->write(frame(body({{"op", c.text}})));
        }
        QUENLOR_WAIT_UNTIL(serverLog.count(c.logged) > before);
    }
    // Every line the server wrote is one it wrote whole: none starts as
    // what a client sent, and none is longer than its bounds.
    for (const QByteArray &line : serverLog.split('\n')) {
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.startsWith("QuenlorCallServer: ")) << line.constData();
        EXPECT_FALSE(line.contains(fake.toUtf8() + "joined")) << line.constData();
        EXPECT_FALSE(line.contains('\r')) << line.constData();
        EXPECT_FALSE(line.contains('\x1b')) << line.constData();
        EXPECT_LT(line.size(), 1024) << line.left(200).constData();
    }
}

// The call server in this process, on a thread of its own: a test can hold
// that thread still, and only it, while the connection threads read on,
// until what several clients sent waits whole in the server's links.
class CallServerInProcessTest : public CallServerTerminalTest
{
protected:
    void startServer() override
    {
        home.moveToThread(&thread);
        thread.setObjectName(QStringLiteral("CallServer"));
        thread.start();
        RCallServer::Options options;
        options.dataDir = data.path();
        bool started = false;
        QString error, address;
        onServersThread([&] {
            ZQ_RUN_ON(serversThread);
            callServer = std::make_unique<RCallServer>();
            started = callServer->start(options, error);
            address = callServer->address();
        });
        ASSERT_TRUE(started) << qPrintable(error);
        port = address.split(QLatin1Char(':')).last().toUShort();
        ASSERT_GT(port, 0);
    }
    void stopServer() override
    {
        if (!thread.isRunning())
            return;
        onServersThread([this] {
            ZQ_RUN_ON(serversThread);
            callServer.reset();
        });
        thread.quit();
        thread.wait();
    }
    // Runs f on the server's thread and returns once it has.
    template <typename F> void onServersThread(F f)
    {
        QMetaObject::invokeMethod(&home, f, Qt::BlockingQueuedConnection);
    }

    // The server's links, on its thread.
    std::vector<RCallServerLink *> links()
    {
        ZQ_RUN_ON(serversThread);
        return callServer->links();
    }

    // The server's thread held still inside a call of its own until goOn()
    // or the end of the scope; meanwhile the connection threads go on
    // reading what the clients send into the links' inboxes.
    class ThreadHeld
    {
    public:
        explicit ThreadHeld(CallServerInProcessTest &test)
        {
            // The call may begin after a failed test has left this scope:
            // it holds the state itself.
            QMetaObject::invokeMethod(
                &test.home,
                [state = m_state, &test] {
                    Zq::RUniqueLock lock(state->lock);
                    state->links = test.links();
                    state->held = true;
                    lock.wait(state->changed,
                              [&state]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return state->released; });
                },
                Qt::QueuedConnection);
        }
        ~ThreadHeld() { goOn(); }
        ThreadHeld(const ThreadHeld &) = delete;
        ThreadHeld &operator=(const ThreadHeld &) = delete;

        bool held() const
        {
            Zq::RMutexLocker lock(m_state->lock);
            return m_state->held;
        }
        // How many links hold at least `bytes` the server has not read.
        int holding(qint64 bytes) const
        {
            Zq::RMutexLocker lock(m_state->lock);
            int n = 0;
            for (const RCallServerLink *link : m_state->links)
                n += link->bytesAvailable() >= bytes;
            return n;
        }
        // Returns once every link's thread is done with what it was doing:
        // a link that filled its inbox has then told the server's thread
        // too (it signals after filling it).
        void settle()
        {
            std::vector<RCallServerLink *> links;
            {
                Zq::RMutexLocker lock(m_state->lock);
                links = m_state->links;
            }
            for (RCallServerLink *link : links)
                QMetaObject::invokeMethod(
                    link, [] {}, Qt::BlockingQueuedConnection);
        }
        void goOn()
        {
            {
                Zq::RMutexLocker lock(m_state->lock);
                m_state->released = true;
            }
            m_state->changed.notify_all();
        }

    private:
        struct State
        {
            mutable Zq::RMutex lock;
            std::condition_variable changed;
            // The links while held: none is let go of meanwhile.
            std::vector<RCallServerLink *> links ZQ_GUARDED_BY(lock);
            bool held ZQ_GUARDED_BY(lock) = false;
            bool released ZQ_GUARDED_BY(lock) = false;
        };
        const std::shared_ptr<State> m_state = std::make_shared<State>();
    };

    // Declared before what lives on it, so that it is there first and
    // gone last.
    QThread thread;
    // Of that thread: what the test runs there is queued to it.
    QObject home;
    Zq::RThreadChecker serversThread;
    std::unique_ptr<RCallServer> callServer ZQ_GUARDED_BY(serversThread);
};

// Bob and carol each send a burst of records several passes long, both
// waiting whole at the server before it takes any: it takes them in turns
// (RCallServer::kRecordsPerPass at a time), so alice hears both first lines
// before either last one.
TEST_F(CallServerInProcessTest, AClientSendingManyRecordsDoesNotHoldUpTheOthers)
{
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    RawTerminal bob, carol;
    ASSERT_NO_FATAL_FAILURE(admit(bob, ticketOf("bob", "bob-local-2")));
    ASSERT_NO_FATAL_FAILURE(admit(carol, ticketOf("carol", "carol-local-3")));

    // A line to everyone, then marks for four passes, then a last line to
    // everyone; within a terminal's budgets (a flood past them is
    // CallServerGreedyTest's).
    const auto flood = [](const char *who) {
        QByteArray out = frame(body({{"op", "chat"}, {"text", QString(who) + " first"}}));
        const QByteArray quiet =
            frame(body({{"op", "mark"}, {"args", QJsonObject{{"labletype", 1}, {"x1", 0.5}}}}));
        for (int i = 0; i < 4 * RCallServer::kRecordsPerPass; ++i)
            out += quiet;
        return out + frame(body({{"op", "chat"}, {"text", QString(who) + " last"}}));
    };
    const QByteArray bobs = flood("bob"), carols = flood("carol");
    const auto texts = [&alice] {
        std::vector<std::string> out;
        for (const Sink::Event &e : alice.sink.of("chat"))
            out.push_back(e.text);
        return out;
    };
    const auto position = [](const std::vector<std::string> &v, const std::string &text) {
        const auto it = std::find(v.begin(), v.end(), text);
        return it == v.end() ? -1 : static_cast<int>(it - v.begin());
    };

    {
        ThreadHeld held(*this);
        QUENLOR_WAIT_UNTIL(held.held());
        bob.socket->write(bobs);
        carol.socket->write(carols);
        // Both bursts read whole into their links (nothing else sends as
        // much), and the server's thread told of both.
        const qint64 shorter = std::min(bobs.size(), carols.size());
        const qint64 longer = std::max(bobs.size(), carols.size());
        QUENLOR_WAIT_UNTIL(held.holding(longer) >= 1 && held.holding(shorter) >= 2);
        held.settle();
    }
    QUENLOR_WAIT_UNTIL(alice.sink.of("chat").size() == 4u);
    const std::vector<std::string> order = texts();
    for (const char *first : {"bob first", "carol first"})
        for (const char *last : {"bob last", "carol last"})
            EXPECT_LT(position(order, first), position(order, last)) << first << " / " << last;
    EXPECT_FALSE(bob.closed());
    EXPECT_FALSE(carol.closed());
}

// A client that leaves and closes at once, its leave behind more records
// than the server takes in a pass: the leave still counts as one, not as a
// lost connection.
TEST_F(CallServerTerminalTest, ALeaveJustBeforeTheCloseIsALeave)
{
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    RawTerminal bob;
    ASSERT_NO_FATAL_FAILURE(admit(bob, ticketOf("bob", "bob-local-2")));
    const int32_t bobTerm = bob.first("joined").value("termid").toInt();

    HeldStill held(server);
    ASSERT_TRUE(held.stopped());
    const QByteArray quiet = frame(body({{"op", "chat"}, {"text", "x"}, {"to", QJsonArray{0}}}));
    QByteArray out;
    // More than the server takes from one client in a pass, within its
    // chat budget.
    for (int i = 0; i < 50; ++i)
        out += quiet;
    bob.socket->write(out + frame(body({{"op", "leave"}})));
    bob.socket->disconnectFromHost();
    QUENLOR_WAIT_UNTIL(bob.closed() || (bob.socket->bytesToWrite() == 0 &&
                                        bob.socket->encryptedBytesToWrite() == 0));
    ASSERT_TRUE(held.goOn());

    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    EXPECT_EQ(alice.sink.of("left").front().term, bobTerm);
    EXPECT_EQ(alice.sink.of("left").front().text, "left");
}

// A terminal whose leave waits behind its own pictures while records for it
// arrive that it has not read yet: its close must not cut the connection
// short (an unread byte at the close makes the system reset the connection
// and throw away what was still to be sent, the leave among it), so the
// leave still counts as one.
TEST_F(CallServerTerminalTest, ALeaveBehindPicturesWhileRecordsArriveIsALeave)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    std::atomic<int> bobPictures{0};
    ASSERT_NO_FATAL_FAILURE(enter(bob, join("bob", "bob-local-2", "5001"), 5001, "Bob",
                                  [&bobPictures](const IFOSTREL::VideoFrame &) { ++bobPictures; }));
    QUENLOR_WAIT_UNTIL(!bob.sink.of("join").empty());
    const int32_t a = alice.term();
    // Eight sources: each keeps its own picture until it is written, so the
    // pictures together are more than the connection's buffers hold.
    constexpr int kSources = 8;
    std::vector<IFOSTREL::SelectVideoItem> watched;
    for (int s = 0; s < kSources; ++s)
        watched.push_back({a, s, 10, 0});
    bob.client->SelectVideo(5001, bob.term(), watched);
    std::vector<uint8_t> y(1920 * 1080, 80), u(960 * 540, 120), v(u.size(), 140);
    IFOSTREL::VideoFrame f;
    f.width = 1920;
    f.height = 1080;
    f.y = y.data();
    f.u = u.data();
    f.v = v.data();
    // The watch has reached alice once a picture of hers reaches bob.
    QUENLOR_WAIT_UNTIL((alice.client->sendVideoFrame(f), bobPictures.load() > 0));
    {
        HeldStill held(server);
        ASSERT_TRUE(held.stopped());
        for (int s = 0; s < kSources; ++s) {
            f.srcid = s;
            alice.client->sendVideoFrame(f);
        }
        // Relayed to alice while she is still writing her pictures.
        for (int i = 0; i < 50; ++i)
            bob.client->SendIMMessage(5001, bob.term(), {}, "while you write");
        alice.client->IndExitConf(5001, a, "done");
    }
    QUENLOR_WAIT_UNTIL(!bob.sink.of("left").empty());
    EXPECT_EQ(bob.sink.of("left").front().term, a);
    EXPECT_EQ(bob.sink.of("left").front().text, "left");
}

} // namespace

// A chair whose roll-call and layout records carry entries of the wrong type
// (a number where a terminal, a list's member or a pane should be) is relayed
// as it sent them; the other terminals read those entries as nothing and go
// on hearing the meeting, and so does one that asks for the roll call's
// status the server kept from them. User ids no integer holds are taken as
// no user.
TEST_F(CallServerTerminalTest, WrongTypedEntriesInAChairsRecordsLeaveTheOthersListening)
{
    RawTerminal chair;
    ASSERT_NO_FATAL_FAILURE(admit(chair, ticketOf("alice", "alice-local-1")));
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    const auto relayed = [&](const char *op, const QJsonObject &args) {
        chair.socket->write(frame(body({{"op", op}, {"args", args}})));
    };
    relayed("rollCall", QJsonObject{{"kind", "call"}, {"term", 5}});
    relayed("rollCall", QJsonObject{{"kind", "result"}, {"term", "x"}, {"pass", true}});
    relayed("rollCall", QJsonObject{{"kind", "list"},
                                    {"optype", 1},
                                    {"rcid", 3},
                                    {"rcname", "morning"},
                                    {"parts", QJsonArray{7, "x", QJsonArray{1}}}});
    // User ids past any integer's range, in a verdict and a co-host grant.
    relayed("rollCall", QJsonObject{{"kind", "result"},
                                    {"term", QJsonObject{{"suid", 1e300}, {"termname", "Far"}}},
                                    {"pass", true}});
    relayed("cohosts", QJsonObject{{"opttype", 1}, {"suids", QJsonArray{1e300, -1e300}}});
    relayed("layout", QJsonObject{{"layout", QJsonObject{{"layouttype", 4},
                                                         {"panes", QJsonArray{3, true}}}}});
    relayed("rollCall", QJsonObject{{"kind", "call"},
                                    {"term", QJsonObject{{"suid", 1002}, {"termname", "Bob"}}}});
    QUENLOR_WAIT_UNTIL(bob.sink.of("rollCallTer").size() >= 2);
    const std::vector<Sink::Event> called = bob.sink.of("rollCallTer");
    ASSERT_EQ(called.size(), 2u);
    EXPECT_EQ(called[0].term, 0);
    EXPECT_EQ(called[0].text, "");
    EXPECT_EQ(called[1].term, 1002);
    EXPECT_EQ(called[1].text, "Bob");
    ASSERT_EQ(bob.sink.of("layout").size(), 1u);
    EXPECT_EQ(bob.sink.of("layout").front().text, "4/0");

    ASSERT_EQ(bob.client->ReqConfRollCallInfoStatus(5001, bob.term()), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("rollCallStatus").empty());
    EXPECT_EQ(bob.sink.of("rollCallStatus").front().text, "off/-/morning:0/Bob");
    ASSERT_EQ(bob.sink.of("rollCallDetails").size(), 1u);
    EXPECT_EQ(bob.sink.of("rollCallDetails").front().text, "1:Far@0");
}
