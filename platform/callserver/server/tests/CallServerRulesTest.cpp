// The chair's rules held at the call server: the mute of everyone and the
// forced mute silence the others' voices whatever their clients send, a
// muted terminal cannot lift the chair's mute itself, the forced mute holds
// those who come later, a terminal that connects again comes back under the
// mute it left with; the chair's recording is told to everyone (those who
// come later too) and lands in the service's records list. A client's
// budgets hold across its reconnects. Every "nothing came" is read once a
// later packet of the same path has come.
#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/callserver/server/tests/RawTerminal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

#include <set>

using namespace callservertest;

namespace {

// What one terminal heard: the payloads, by sender.
struct Heard
{
    mutable std::mutex m;
    std::vector<std::pair<int32_t, std::string>> packets;
    void add(const AudioPacket &a)
    {
        std::lock_guard<std::mutex> g(m);
        packets.emplace_back(a.termid,
                             std::string(reinterpret_cast<const char *>(a.payload), a.length));
    }
    bool heard(const std::string &payload) const
    {
        std::lock_guard<std::mutex> g(m);
        for (const auto &p : packets)
            if (p.second == payload)
                return true;
        return false;
    }
    int from(int32_t sender) const
    {
        std::lock_guard<std::mutex> g(m);
        int n = 0;
        for (const auto &p : packets)
            n += p.first == sender;
        return n;
    }
};

class CallServerRules : public CallServerTest
{
protected:
    void enterHearing(Terminal &t, Heard &heard, const char *account, const char *password,
                      const char *name, bool muted = false, const QString &ticket = QString())
    {
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = (ticket.isEmpty() ? ticketOf(account, password) : ticket).toStdString();
        t.client = std::make_unique<NetworkFostrel>(&t.sink, endpoint);
        t.client->media().setOwnMedia([](const VideoFrame &) {});
        t.client->media().setOwnAudio([&heard](const AudioPacket &a) { heard.add(a); }, {});
        t.client->InitStack(initstack_context{});
        QUENLOR_WAIT_UNTIL(t.sink.stackUp());
        joinconf_context ctx;
        ctx.termUName = name;
        ctx.isRecMuted = muted;
        t.client->ReqJoinConf(5001, ctx);
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty() || !t.sink.of("refused").empty());
        ASSERT_GT(t.term(), 0);
    }
    QString ticketOf(const char *account, const char *password)
    {
        return join(account, password, "5001").value("callTicket").toString();
    }
    static void say(Terminal &t, const std::string &payload)
    {
        AudioPacket a;
        a.payload = reinterpret_cast<const uint8_t *>(payload.data());
        a.length = payload.size();
        a.level = 20;
        ASSERT_TRUE(t.client->media().offerAudio(a)) << payload;
    }
    static std::string last(const Sink &sink, const char *kind)
    {
        const auto events = sink.of(kind);
        return events.empty() ? std::string() : events.back().text;
    }
};

TEST_F(CallServerRules, TheForcedMuteSilencesEveryoneButTheChairAndHoldsAgainstTheirUnmute)
{
    Heard aliceHears, bobHears, carolHears;
    Terminal alice, bob, carol;
    // Before the join nothing goes out, and the chair hears so.
    {
        Terminal early;
        early.client = std::make_unique<NetworkFostrel>(&early.sink);
        EXPECT_EQ(early.client->ForceMuteAudio(5001, 1, 1, 1), NetworkFostrel::kNotJoined);
        EXPECT_EQ(early.client->MuteAudioAllTerm(5001, 1, 1, 1), NetworkFostrel::kNotJoined);
        EXPECT_EQ(early.client->RunningStatusNotify(5001, 1, 3, 2, "Exist"),
                  NetworkFostrel::kNotJoined);
    }
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, aliceHears, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterHearing(bob, bobHears, "bob", "bob-local-2", "Bob"));
    QUENLOR_WAIT_UNTIL(alice.sink.of("joined").size() == 1u);

    // Only the chair: bob's try changes nothing.
    ASSERT_EQ(bob.client->ForceMuteAudio(5001, bob.term(), 1, 1), NetworkFostrel::kSent);
    ASSERT_EQ(alice.client->ForceMuteAudio(5001, alice.term(), 1, 1), NetworkFostrel::kSent);
    // The chair learns the outcome from the server's indication, as all do.
    for (Terminal *t : {&alice, &bob})
        QUENLOR_WAIT_UNTIL(last(t->sink, "forceMute") == "on");
    EXPECT_EQ(alice.sink.of("forceMute").size(), 1u) << "bob's forced mute was taken";
    QUENLOR_WAIT_UNTIL(!bob.sink.of("mute").empty());
    // His client goes on sending, and he tries to lift it himself.
    ASSERT_NO_FATAL_FAILURE(say(bob, "bob muted"));
    ASSERT_EQ(bob.client->UnMuteAudio(5001, bob.term(), bob.term(), 0), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(bob.sink.of("mute").size() == 2u); // told again what holds
    ASSERT_NO_FATAL_FAILURE(say(bob, "bob after his own unmute"));
    // The forced mute holds one who comes later too.
    ASSERT_NO_FATAL_FAILURE(enterHearing(carol, carolHears, "carol", "carol-local-3", "Carol"));
    QUENLOR_WAIT_UNTIL(last(carol.sink, "forceMute") == "on");
    QUENLOR_WAIT_UNTIL(!carol.sink.of("mute").empty());
    EXPECT_EQ(carol.sink.of("mute").front().term, carol.term());
    ASSERT_NO_FATAL_FAILURE(say(carol, "carol muted"));
    // The chair still speaks; once her packets came, nothing of theirs did.
    ASSERT_NO_FATAL_FAILURE(say(alice, "the chair"));
    QUENLOR_WAIT_UNTIL(carolHears.heard("the chair") && bobHears.heard("the chair"));
    ASSERT_NO_FATAL_FAILURE(say(alice, "the chair again"));
    QUENLOR_WAIT_UNTIL(bobHears.heard("the chair again") && carolHears.heard("the chair again"));
    EXPECT_EQ(aliceHears.from(bob.term()), 0);
    EXPECT_EQ(aliceHears.from(carol.term()), 0);
    EXPECT_TRUE(alice.sink.of("unmute").empty()) << "bob lifted the chair's mute himself";

    // Lifted: each is heard again.
    ASSERT_EQ(alice.client->ForceMuteAudio(5001, alice.term(), 1, 0), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(last(bob.sink, "forceMute") == "off");
    QUENLOR_WAIT_UNTIL(alice.sink.of("unmute").size() == 2u);
    ASSERT_NO_FATAL_FAILURE(say(bob, "bob again"));
    ASSERT_NO_FATAL_FAILURE(say(carol, "carol again"));
    QUENLOR_WAIT_UNTIL(aliceHears.heard("bob again") && aliceHears.heard("carol again"));
}

TEST_F(CallServerRules, MuteAllMutesThoseThereAndTheyComeBackMutedAfterAReconnect)
{
    Heard aliceHears, bobHears, bobAgainHears, carolHears;
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, aliceHears, "alice", "alice-local-1", "Alice"));
    const QString bobTicket = ticketOf("bob", "bob-local-2");
    ASSERT_NO_FATAL_FAILURE(
        enterHearing(bob, bobHears, "bob", "bob-local-2", "Bob", false, bobTicket));
    QUENLOR_WAIT_UNTIL(alice.sink.of("joined").size() == 1u);
    ASSERT_EQ(alice.client->MuteAudioAllTerm(5001, alice.term(), 1, 1), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(last(bob.sink, "muteAll") == "on" && last(alice.sink, "muteAll") == "on");
    // Mute of all holds those who were there, not those who come after.
    ASSERT_NO_FATAL_FAILURE(enterHearing(carol, carolHears, "carol", "carol-local-3", "Carol"));
    EXPECT_TRUE(carol.sink.of("muteAll").empty());
    ASSERT_NO_FATAL_FAILURE(say(carol, "carol speaks"));
    QUENLOR_WAIT_UNTIL(aliceHears.heard("carol speaks"));

    // Bob's connection ends and he comes back with the same ticket, his
    // hello saying he is not muted: the server's mute is what holds.
    bob.client.reset();
    QUENLOR_WAIT_UNTIL(!alice.sink.of("left").empty());
    Terminal again;
    ASSERT_NO_FATAL_FAILURE(
        enterHearing(again, bobAgainHears, "bob", "bob-local-2", "Bob", false, bobTicket));
    QUENLOR_WAIT_UNTIL(!again.sink.of("mute").empty());
    EXPECT_EQ(again.sink.of("mute").back().term, again.term());
    ASSERT_NO_FATAL_FAILURE(say(again, "bob after the reconnect"));
    ASSERT_NO_FATAL_FAILURE(say(carol, "carol again"));
    QUENLOR_WAIT_UNTIL(aliceHears.heard("carol again"));
    EXPECT_EQ(aliceHears.from(again.term()), 0);

    // The chair lifts it: bob is heard.
    ASSERT_EQ(alice.client->MuteAudioAllTerm(5001, alice.term(), 0, 1), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(last(again.sink, "muteAll") == "off");
    ASSERT_NO_FATAL_FAILURE(say(again, "bob heard"));
    QUENLOR_WAIT_UNTIL(aliceHears.heard("bob heard"));
}

TEST_F(CallServerRules, TheChairsRecordingIsToldToEveryoneAndListedByTheService)
{
    Heard h1, h2, h3;
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, h1, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterHearing(bob, h2, "bob", "bob-local-2", "Bob"));
    // Not the chair's: refused, with the state in force.
    ASSERT_EQ(bob.client->StartMeetingRecord(5001, bob.term(), 1, 0, bob.term(), MPRecord{}),
              NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(!bob.sink.of("record").empty());
    EXPECT_EQ(bob.sink.of("record").back().term, 0);
    EXPECT_FALSE(bob.sink.of("record").back().text.empty());
    ASSERT_EQ(alice.client->StartMeetingRecord(5001, alice.term(), 1, 0, alice.term(), MPRecord{}),
              NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(alice.sink.of("record").size() == 1u && bob.sink.of("record").size() == 2u);
    EXPECT_EQ(alice.sink.of("record").back().term, 1);
    EXPECT_EQ(bob.sink.of("record").back().term, 1);
    // One who comes while it runs sees it.
    ASSERT_NO_FATAL_FAILURE(enterHearing(carol, h3, "carol", "carol-local-3", "Carol"));
    QUENLOR_WAIT_UNTIL(!carol.sink.of("record").empty());
    EXPECT_EQ(carol.sink.of("record").back().term, 1);

    ASSERT_EQ(alice.client->StopMeetingRecord(5001, alice.term(), 1, 0, alice.term(), MPRecord{}),
              NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(carol.sink.of("record").size() == 2u);
    EXPECT_EQ(carol.sink.of("record").back().term, 0);
    QUENLOR_WAIT_UNTIL(
        !QDir(data.filePath("recordings")).entryList({"*.json"}, QDir::Files).isEmpty());
    const QString file =
        QDir(data.filePath("recordings")).entryList({"*.json"}, QDir::Files).front();
    QFile written(data.filePath("recordings/" + file));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString id =
        QJsonDocument::fromJson(written.readAll()).object().value("recordId").toString();
    ASSERT_FALSE(id.isEmpty());
    // The chair's records list holds it, with the meeting's name.
    const QString token = call("/api/v3/user/login", "account=alice&pwd=alice-local-1")
                              .value("data")
                              .toObject()
                              .value("token")
                              .toString();
    QJsonArray list;
    QUENLOR_WAIT_UNTIL(
        (list = call("/api/v3/record/getRecordList", "pageCurrent=1&pageSize=100", token)
                    .value("data")
                    .toObject()
                    .value("list")
                    .toArray(),
         [&list, &id] {
             for (const QJsonValue &v : list)
                 if (v.toObject().value("recordIdString").toString() == id &&
                     v.toObject().value("confName").toString() == "Weekly sync")
                     return true;
             return false;
         }()));
    // Bob's list does not.
    const QString bobToken = call("/api/v3/user/login", "account=bob&pwd=bob-local-2")
                                 .value("data")
                                 .toObject()
                                 .value("token")
                                 .toString();
    for (const QJsonValue &v :
         call("/api/v3/record/getRecordList", "pageCurrent=1&pageSize=100", bobToken)
             .value("data")
             .toObject()
             .value("list")
             .toArray())
        EXPECT_NE(v.toObject().value("recordIdString").toString(), id);
}

TEST_F(CallServerRules, ARecordThisServerDoesNotKnowIsRefusedByName)
{
    Heard h1;
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, h1, "alice", "alice-local-1", "Alice"));
    RawTerminal raw_;
    raw_.socket = raw();
    raw_.socket->write(frame(
        body({{"op", "hello"}, {"conf", "5001"}, {"ticket", ticketOf("bob", "bob-local-2")}})));
    QUENLOR_WAIT_UNTIL(!raw_.first("joined").isEmpty());
    raw_.socket->write(frame(body({{"op", "presence"}, {"on", true}})));
    QUENLOR_WAIT_UNTIL(!raw_.first("refused").isEmpty());
    EXPECT_EQ(raw_.first("refused").value("of").toString(), QStringLiteral("presence"));
    EXPECT_FALSE(raw_.closed());
}

// A client that comes back again and again with the same ticket, flooding
// chat each time, gets through no more than one connection would have: its
// budgets are its user's in the meeting, not its connection's, and its
// comings are paced.
TEST_F(CallServerRules, AGreedyClientThatReconnectsGetsNoFreshBudget)
{
    Heard h1;
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, h1, "alice", "alice-local-1", "Alice"));
    const QString ticket = ticketOf("carol", "carol-local-3");
    ASSERT_FALSE(ticket.isEmpty());
    QElapsedTimer took;
    took.start();
    int admitted = 0;
    for (int round = 0; round < 64; ++round) {
        RawTerminal t;
        t.socket = raw();
        t.socket->write(frame(body({{"op", "hello"}, {"conf", "5001"}, {"ticket", ticket}})));
        QUENLOR_WAIT_UNTIL(!t.first("joined").isEmpty() || !t.first("refused").isEmpty() ||
                           t.closed());
        if (t.first("joined").isEmpty())
            continue;
        ++admitted;
        const int32_t own = t.first("joined").value("termid").toInt();
        QByteArray lines;
        for (int i = 0; i < 60; ++i)
            lines += frame(body({{"op", "chat"},
                                 {"from", own},
                                 {"to", QJsonArray{alice.term()}},
                                 {"text", QStringLiteral("flood %1").arg(i)}}));
        t.socket->write(lines);
        t.socket->write(frame(body({{"op", "leave"}})));
        QUENLOR_WAIT_UNTIL(t.closed() || t.socket->waitForDisconnected(50));
    }
    const double seconds = double(took.elapsed()) / 1000;
    // Alice's own line after the flood: what came before it is all there is.
    Heard h2;
    Terminal bob;
    ASSERT_NO_FATAL_FAILURE(enterHearing(bob, h2, "bob", "bob-local-2", "Bob"));
    ASSERT_EQ(bob.client->SendIMMessage(5001, bob.term(), {alice.term()}, "the honest line"),
              NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL([&] {
        for (const Sink::Event &e : alice.sink.of("chat"))
            if (e.text == "the honest line")
                return true;
        return false;
    }());
    const int flood = int(alice.sink.of("chat").size()) - 1;
    const auto &chat = RCallServerBudget::figures(RCallServerBudget::Chat);
    EXPECT_LE(flood, int(chat.burst + seconds * chat.perSecond) + 1)
        << admitted << " connections in " << seconds << " s";
    EXPECT_LE(admitted,
              RCallServer::kRejoinBurst + int(seconds * 1000 / RCallServer::kRejoinIntervalMs) + 1);
    EXPECT_GE(admitted, 1);
}

} // namespace

namespace {

// What a raw receiver took off its connection: the sound packets (their
// sequence and how late each came, by the steady clock both sides share),
// the pictures, and the records.
struct RawReceiver
{
    std::unique_ptr<QSslSocket> socket;
    QByteArray input;
    std::vector<std::pair<uint32_t, int64_t>> sound; // sequence, lateness in us
    int pictures = 0;
    std::vector<QJsonObject> records;

    // Takes up to `budget` bytes of what came (all when below 0).
    void take(qint64 budget)
    {
        input += budget < 0 ? socket->readAll() : socket->read(budget);
        while (input.size() >= 4) {
            const quint32 word = qFromBigEndian<quint32>(input.constData());
            const quint32 length = word & ~IFOSTREL::MediaWire::kMediaBit;
            if (input.size() < int(4 + length))
                break;
            const auto *body = reinterpret_cast<const uint8_t *>(input.constData() + 4);
            if (word & IFOSTREL::MediaWire::kMediaBit) {
                IFOSTREL::MediaWire::AudioHeader h;
                const char *why = nullptr;
                if (IFOSTREL::MediaWire::isAudio(body, length) &&
                    IFOSTREL::MediaWire::readAudioHeader(body, length, h, &why))
                    sound.emplace_back(h.sequence,
                                       int64_t(IFOSTREL::MediaWire::nowUs() - h.takenUs));
                else
                    ++pictures;
            } else {
                records.push_back(QJsonDocument::fromJson(input.mid(4, int(length))).object());
            }
            input.remove(0, int(4 + length));
        }
    }
    bool got(const char *op, const QString &text = QString()) const
    {
        for (const QJsonObject &r : records)
            if (r.value("op").toString() == QLatin1String(op) &&
                (text.isEmpty() || r.value("text").toString() == text))
                return true;
        return false;
    }
};

// A receiver that reads 300 KB a second while it watches a 640x360 camera
// keeps its sound: the pictures it cannot take wait (or go) behind it, and
// the sound goes ahead of them, within about a picture of its time.
TEST_F(CallServerRules, ASlowReceiverWithACameraKeepsItsSound)
{
    Heard aliceHears;
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, aliceHears, "alice", "alice-local-1", "Alice"));
    RawReceiver bob;
    bob.socket = raw();
    // What Qt reads ahead of us is bounded: the rest waits in TCP.
    bob.socket->setReadBufferSize(32 * 1024);
    bob.socket->write(frame(
        body({{"op", "hello"}, {"conf", "5001"}, {"ticket", ticketOf("bob", "bob-local-2")}})));
    QUENLOR_WAIT_UNTIL((bob.take(-1), bob.got("joined")));
    // Alice's camera at 640x360, as bob's window subscribes it.
    bob.socket->write(frame(body(
        {{"op", "select"},
         {"items",
          QJsonArray{QJsonObject{{"termid", alice.term()}, {"srcid", 0}, {"videotype", 7}}}}})));
    std::vector<uint8_t> planes(IFOSTREL::MediaWire::planesSize(640, 360), 0x80);
    constexpr int kPackets = 500;
    int sent = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Every 20 ms a sound packet, every 60 ms a picture (about 16 a
        // second, 5.5 MB/s: far more than bob takes).
        if (sent % 3 == 0) {
            VideoFrame f;
            f.width = 640;
            f.height = 360;
            f.y = planes.data();
            f.u = f.y + 640 * 360;
            f.v = f.u + 320 * 180;
            alice.client->sendVideoFrame(f);
        }
        const std::string payload = "voice " + std::to_string(sent);
        AudioPacket a;
        a.sequence = uint32_t(sent);
        a.takenUs = IFOSTREL::MediaWire::nowUs();
        a.payload = reinterpret_cast<const uint8_t *>(payload.data());
        a.length = payload.size();
        alice.client->media().offerAudio(a);
        if (++sent == kPackets) {
            tick.stop();
            alice.client->SendIMMessage(5001, alice.term(), {}, "the end");
        }
    });
    tick.start(20);
    // Bob reads 30 KB every 100 ms while the sound comes, then all there is
    // until alice's last line, which comes after every packet she sent.
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] { bob.take(30 * 1024); });
    reader.start(100);
    QUENLOR_WAIT_UNTIL(sent == kPackets);
    reader.stop();
    QUENLOR_WAIT_UNTIL((bob.take(-1), bob.got("chat", "the end")));
    ASSERT_GT(bob.pictures, 0) << "bob watched no camera";
    std::vector<int64_t> lateness;
    for (const auto &s : bob.sound)
        lateness.push_back(s.second);
    std::sort(lateness.begin(), lateness.end());
    EXPECT_GE(int(bob.sound.size()), kPackets * 9 / 10) << bob.pictures << " pictures";
    ASSERT_FALSE(lateness.empty());
    // About one picture's time at bob's pace (1.2 s) at worst, more where a
    // loaded machine's timers make his reads late (2.5 s seen under the
    // address sanitizer beside a full build); far from the 6.8 s a queue
    // shared with the pictures held it.
    EXPECT_LT(lateness[lateness.size() / 2], 4000 * 1000) << bob.sound.size() << " packets";
}

// Seventy terminals come one after another, each speaking and leaving
// before the next: each is heard, the server keeping nothing of those gone.
TEST_F(CallServerRules, SeventySendersOneAfterAnotherAreAllHeard)
{
    Heard aliceHears;
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterHearing(alice, aliceHears, "alice", "alice-local-1", "Alice"));
    QByteArray key;
    QString error;
    ASSERT_TRUE(RCallTicket::ensureKey(data.path(), key, error)) << error.toStdString();
    for (int i = 0; i < 70; ++i) {
        RCallTicket::Claims claims;
        claims.confId = QStringLiteral("5001");
        claims.suid = 7000 + i;
        claims.name = QStringLiteral("Sender %1").arg(i);
        claims.expires = QDateTime::currentSecsSinceEpoch() + 600;
        Heard heard;
        Terminal t;
        ASSERT_NO_FATAL_FAILURE(
            enterHearing(t, heard, "", "", "Sender", false, RCallTicket::issue(key, claims)));
        const std::string payload = "sender " + std::to_string(i);
        for (uint32_t n = 0; n < 3; ++n) {
            AudioPacket a;
            a.sequence = n;
            a.payload = reinterpret_cast<const uint8_t *>(payload.data());
            a.length = payload.size();
            ASSERT_TRUE(t.client->media().offerAudio(a));
        }
        QUENLOR_WAIT_UNTIL(aliceHears.heard(payload));
        t.client->IndExitConf(5001, t.term(), "done");
        QUENLOR_WAIT_UNTIL(int(alice.sink.of("left").size()) == i + 1);
    }
    EXPECT_EQ(alice.sink.of("joined").size(), 70u);
}

} // namespace
