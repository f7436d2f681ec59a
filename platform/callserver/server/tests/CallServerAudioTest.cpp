// The sound the call server carries: each terminal's packets reach the other
// terminals of its meeting with the sender the server knows, never the sender
// itself and never another meeting; the chair's mute holds whatever the
// muted terminal sends; a source sending too fast loses the excess; the
// speakers are reported from the levels, the loudest first; a packet that
// does not read is dropped and the connection goes on. Every "nothing came"
// is read once a later packet of the same path has come.
#include "platform/callserver/server/RCallServerAudio.h"
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/corelib/RManualClock.h"
#include "platform/mediasdk/voice/VoiceDecoder.h"
#include "platform/mediasdk/voice/VoiceEncoder.h"
#include "platform/mediasdk/voice/VoiceProcessor.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cmath>

namespace {

using callservertest::Terminal;
using IFOSTREL::AudioPacket;
using IFOSTREL::NetworkFostrel;

// What one terminal heard: every packet (sender, source, sequence, level,
// the sender it claimed in its payload) and every speaker report. A test
// declares its ears before the terminals that feed them: a terminal's network
// thread delivers until the terminal ends, so the ears must outlive it.
struct Ears
{
    struct Heard
    {
        int32_t from;
        int source;
        uint32_t sequence;
        int level;
        std::string payload;
    };
    mutable std::mutex m;
    std::vector<Heard> heard;
    std::vector<std::vector<std::pair<int32_t, int>>> reports;

    void add(const AudioPacket &a)
    {
        std::lock_guard<std::mutex> g(m);
        heard.push_back({a.termid, a.source, a.sequence, a.level,
                         std::string(reinterpret_cast<const char *>(a.payload), a.length)});
    }
    void report(const std::vector<std::pair<int32_t, int>> &s)
    {
        std::lock_guard<std::mutex> g(m);
        reports.push_back(s);
    }
    std::vector<Heard> all() const
    {
        std::lock_guard<std::mutex> g(m);
        return heard;
    }
    // Packets from `from` of `source` (any sender when 0).
    int count(int32_t from, int source) const
    {
        int n = 0;
        for (const Heard &h : all())
            n += (from == 0 || h.from == from) && h.source == source ? 1 : 0;
        return n;
    }
    bool heardPayload(const std::string &payload) const
    {
        for (const Heard &h : all())
            if (h.payload == payload)
                return true;
        return false;
    }
    std::vector<std::vector<std::pair<int32_t, int>>> allReports() const
    {
        std::lock_guard<std::mutex> g(m);
        return reports;
    }
};

class CallServerAudio : public callservertest::CallServerTest
{
protected:
    // A terminal of the account in meeting confId whose sound goes to ears.
    void enterWithEars(Terminal &t, Ears &ears, const char *account, const char *password,
                       const char *confId, const char *name)
    {
        // 5002 asks its password.
        const QJsonObject conference =
            join(account, password, confId, std::string(confId) == "5002" ? "4321" : "");
        NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = conference.value("callTicket").toString().toStdString();
        t.client = std::make_unique<NetworkFostrel>(&t.sink, endpoint);
        t.client->media().setOwnMedia([](const IFOSTREL::VideoFrame &) {});
        t.client->media().setOwnAudio(
            [&ears](const AudioPacket &a) { ears.add(a); },
            [&ears](const std::vector<std::pair<int32_t, int>> &s) { ears.report(s); });
        t.client->InitStack(IFOSTREL::initstack_context{});
        QUENLOR_WAIT_UNTIL(t.sink.stackUp());
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = name;
        t.client->ReqJoinConf(std::stoull(confId), ctx);
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty());
        ASSERT_GT(t.term(), 0);
    }

    // The terminal shares its screen with sound, the watcher told of it: the
    // sound of its share (source 1) goes only while such a share runs.
    static void shareWithSound(Terminal &t, Terminal &watcher)
    {
        ASSERT_EQ(t.client->IndAssistVideoOpen(5001, t.term(), 1, 1), NetworkFostrel::kSent);
        QUENLOR_WAIT_UNTIL(!watcher.sink.of("shareOn").empty());
    }
    // 20 ms of a tone at `amplitude` as Opus, from the talker's own encoder.
    static std::string tone(emvarin::voice::VoiceEncoder &encoder, int amplitude, uint32_t n)
    {
        std::vector<int16_t> frame(emvarin::voice::kFrame);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = int16_t(amplitude *
                               std::sin(2 * M_PI * 440.0 * double(n * frame.size() + i) / 48000.0));
        std::vector<uint8_t> out;
        EXPECT_TRUE(encoder.encode(frame.data(), out));
        return std::string(out.begin(), out.end());
    }

    // A packet whose payload names it.
    static void say(Terminal &t, const std::string &payload, int source = 0, int level = 50,
                    uint32_t sequence = 0)
    {
        AudioPacket a;
        a.source = source;
        a.level = level;
        a.sequence = sequence;
        a.timestamp = sequence * 960;
        a.payload = reinterpret_cast<const uint8_t *>(payload.data());
        a.length = payload.size();
        ASSERT_TRUE(t.client->media().offerAudio(a)) << payload;
    }
};

TEST_F(CallServerAudio, ReachesTheMeetingsOthersOnlyWithTheSenderTheServerKnows)
{
    Ears aliceEars, bobEars, otherEars, carolEars;
    Terminal alice, bob, other, carol;
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(alice, aliceEars, "alice", "alice-local-1", "5001", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterWithEars(bob, bobEars, "bob", "bob-local-2", "5001", "Bob"));
    // Bob's meeting, with carol and bob's own second terminal in it.
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(other, otherEars, "bob", "bob-local-2", "5002", "Bob elsewhere"));
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(carol, carolEars, "carol", "carol-local-3", "5002", "Carol"));
    // Carol's join is answered to her before the others hear of it.
    QUENLOR_WAIT_UNTIL(other.sink.of("joined").size() == 1u);

    for (uint32_t n = 0; n < 10; ++n)
        ASSERT_NO_FATAL_FAILURE(say(alice, "alice " + std::to_string(n), 0, 50, n));
    QUENLOR_WAIT_UNTIL(bobEars.count(alice.term(), 0) == 10);
    const auto heard = bobEars.all();
    for (uint32_t n = 0; n < 10; ++n) {
        EXPECT_EQ(heard[n].payload, "alice " + std::to_string(n));
        EXPECT_EQ(heard[n].sequence, n);
        EXPECT_EQ(heard[n].from, alice.term());
    }
    // Bob's answer reaches alice after whatever her own packets would have
    // brought her; carol's reaches bob's terminal in her meeting likewise.
    ASSERT_NO_FATAL_FAILURE(say(bob, "bob's answer"));
    ASSERT_NO_FATAL_FAILURE(say(carol, "carol's answer"));
    QUENLOR_WAIT_UNTIL(aliceEars.heardPayload("bob's answer"));
    QUENLOR_WAIT_UNTIL(otherEars.heardPayload("carol's answer"));
    EXPECT_EQ(aliceEars.all().size(), 1u) << "alice heard herself";
    EXPECT_EQ(otherEars.all().size(), 1u) << "another meeting heard alice";
    EXPECT_EQ(carolEars.all().size(), 0u) << "carol heard herself or alice";
    EXPECT_EQ(bobEars.count(carol.term(), 0), 0);
}

TEST_F(CallServerAudio, TheChairsMuteHoldsWhateverTheMutedTerminalSends)
{
    Ears aliceEars, bobEars;
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(alice, aliceEars, "alice", "alice-local-1", "5001", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterWithEars(bob, bobEars, "bob", "bob-local-2", "5001", "Bob"));
    alice.client->MuteAudio(5001, alice.term(), bob.term(), alice.term());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("mute").empty());
    // Bob's client goes on sending, his voice and a share's sound while he
    // shares nothing: neither goes anywhere.
    for (uint32_t n = 0; n < 5; ++n)
        ASSERT_NO_FATAL_FAILURE(say(bob, "muted " + std::to_string(n), 0, 70, n));
    ASSERT_NO_FATAL_FAILURE(say(bob, "no share's sound", 1));
    // It tries to lift the chair's mute itself: refused, the mute holds.
    bob.client->UnMuteAudio(5001, bob.term(), bob.term(), bob.term());
    QUENLOR_WAIT_UNTIL(bob.sink.of("mute").size() >= 2u);
    ASSERT_NO_FATAL_FAILURE(say(bob, "after its own unmute", 0, 70, 6));
    // Once he shares with sound, the share's sound goes; his voice still not.
    ASSERT_NO_FATAL_FAILURE(shareWithSound(bob, alice));
    ASSERT_NO_FATAL_FAILURE(say(bob, "shared sound", 1));
    QUENLOR_WAIT_UNTIL(aliceEars.heardPayload("shared sound"));
    EXPECT_EQ(aliceEars.count(bob.term(), 0), 0);
    EXPECT_FALSE(aliceEars.heardPayload("no share's sound"));
    EXPECT_TRUE(alice.sink.of("unmute").empty()) << "the muted terminal lifted the chair's mute";

    alice.client->UnMuteAudio(5001, alice.term(), bob.term(), alice.term());
    QUENLOR_WAIT_UNTIL(!bob.sink.of("unmute").empty());
    ASSERT_NO_FATAL_FAILURE(say(bob, "heard again", 0, 70, 5));
    QUENLOR_WAIT_UNTIL(aliceEars.heardPayload("heard again"));
    EXPECT_EQ(aliceEars.count(bob.term(), 0), 1);
}

TEST_F(CallServerAudio, ASourceSendingTooFastLosesTheExcess)
{
    Ears aliceEars, bobEars;
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(alice, aliceEars, "alice", "alice-local-1", "5001", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterWithEars(bob, bobEars, "bob", "bob-local-2", "5001", "Bob"));
    QElapsedTimer took;
    took.start();
    ASSERT_NO_FATAL_FAILURE(shareWithSound(bob, alice));
    took.restart();
    // Ten seconds of voice at once, a few packets at a time (the client
    // keeps half a second's worth waiting at most).
    int offered = 0;
    QTimer burst;
    QObject::connect(&burst, &QTimer::timeout, [&] {
        for (int i = 0; i < 20 && offered < 500; ++i, ++offered)
            say(bob, "fast " + std::to_string(offered), 0, 30, uint32_t(offered));
        if (offered == 500) {
            burst.stop();
            say(bob, "the end", 1);
        }
    });
    burst.start(0);
    QUENLOR_WAIT_UNTIL(aliceEars.heardPayload("the end"));
    const double seconds = double(took.elapsed()) / 1000;
    const int got = aliceEars.count(bob.term(), 0);
    EXPECT_LE(got,
              RCallServerAudio::kBurst + int(seconds * RCallServerAudio::kMaxPacketsPerSecond) + 1);
    EXPECT_GT(got, 0);
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.contains("sends sound faster than"));
}

TEST_F(CallServerAudio, ReportsTheSpeakersFromTheLevelsTheLoudestFirst)
{
    Ears aliceEars, bobEars, carolEars;
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(alice, aliceEars, "alice", "alice-local-1", "5001", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterWithEars(bob, bobEars, "bob", "bob-local-2", "5001", "Bob"));
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(carol, carolEars, "carol", "carol-local-3", "5001", "Carol"));
    // Their microphones, every 20 ms: alice loud, bob speaking softly, carol
    // only breathing but claiming to shout (her packets hold no voice: the
    // server hears it); bob stops first, then alice.
    bool aliceTalks = true, bobTalks = true;
    uint32_t n = 0;
    emvarin::voice::VoiceEncoder aliceVoice, bobVoice, carolVoice;
    QTimer microphones;
    QObject::connect(&microphones, &QTimer::timeout, [&] {
        ++n;
        if (aliceTalks)
            say(alice, tone(aliceVoice, 20000, n), 0, 85, n);
        if (bobTalks)
            say(bob, tone(bobVoice, 20000, n), 0, 55, n);
        say(carol, tone(carolVoice, 0, n), 0, 100, n);
    });
    microphones.start(20);
    const std::vector<std::pair<int32_t, int>> both = {{alice.term(), 85}, {bob.term(), 55}};
    auto told = [](const Ears &ears, const std::vector<std::pair<int32_t, int>> &speakers) {
        for (const auto &r : ears.allReports())
            if (r == speakers)
                return true;
        return false;
    };
    QUENLOR_WAIT_UNTIL(told(carolEars, both));
    QUENLOR_WAIT_UNTIL(told(aliceEars, both));
    bobTalks = false;
    QUENLOR_WAIT_UNTIL(told(carolEars, {{alice.term(), 85}}));
    aliceTalks = false;
    QUENLOR_WAIT_UNTIL(told(carolEars, {}));
    microphones.stop();
    // Carol, silent whatever she claimed, was never named.
    for (const auto &r : carolEars.allReports())
        for (const auto &s : r)
            EXPECT_NE(s.first, carol.term());
}

TEST_F(CallServerAudio, APacketThatDoesNotReadIsDroppedAndTheConnectionGoesOn)
{
    Ears aliceEars, bobEars;
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(
        enterWithEars(alice, aliceEars, "alice", "alice-local-1", "5001", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterWithEars(bob, bobEars, "bob", "bob-local-2", "5001", "Bob"));
    // Carol's own connection, admitted, sends packets no client would.
    std::unique_ptr<QSslSocket> s = raw();
    s->write(frame(
        QJsonDocument(
            QJsonObject{
                {"op", "hello"},
                {"conf", "5001"},
                {"ticket", join("carol", "carol-local-3", "5001").value("callTicket").toString()}})
            .toJson(QJsonDocument::Compact)));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("joined").empty());
    // Each claims to be alice's.
    auto packet = [&alice](int source, int level, int payload) {
        QByteArray body(IFOSTREL::MediaWire::kAudioHeader + payload, 'x');
        IFOSTREL::MediaWire::AudioHeader h;
        h.source = source;
        h.level = 50;
        h.termid = alice.term();
        IFOSTREL::MediaWire::writeAudioHeader(reinterpret_cast<uint8_t *>(body.data()), h);
        body[1] = char(level);
        return frame(body, quint32(body.size()) | IFOSTREL::MediaWire::kMediaBit);
    };
    const int before = serverLog.count("dropped an audio packet");
    s->write(packet(2, 50, 10));
    s->write(packet(0, 50, IFOSTREL::MediaWire::kMaxAudioPayload + 1));
    s->write(packet(0, 50, 0));
    s->write(packet(0, 101, 10));
    s->write(packet(0, 50, 4));
    s->write(frame(R"({"op":"chat","text":"still here"})"));
    QUENLOR_WAIT_UNTIL(!alice.sink.of("chat").empty());
    EXPECT_EQ(alice.sink.of("chat").front().text, "still here");
    // Only the good one came, and the bad ones were told in the log.
    EXPECT_EQ(aliceEars.all().size(), 1u);
    EXPECT_EQ(aliceEars.count(0, 0), 1);
    EXPECT_EQ(aliceEars.count(alice.term(), 0), 0) << "the sender it claimed";
    QUENLOR_EXPECT_WAIT_UNTIL(serverLog.count("dropped an audio packet") > before);
    EXPECT_EQ(s->state(), QAbstractSocket::ConnectedState);
}

// With --peer-voices the scene's peer whose microphone is on speaks: her
// packets are Opus frames of a voice (levels rising and falling, pauses
// between), and the server names her as the speaker; the peer whose
// microphone is off says nothing.
class CallServerPeerVoices : public CallServerAudio
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useScene(R"({"*": {"peers": [
          {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true},
          {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false}]}})"));
        serverArgs << QStringLiteral("--peer-voices");
        CallServerAudio::SetUp();
    }
};

TEST_F(CallServerPeerVoices, TheScenesPeerWithHerMicrophoneOnSpeaks)
{
    Ears ears;
    Terminal alice;
    ASSERT_NO_FATAL_FAILURE(enterWithEars(alice, ears, "alice", "alice-local-1", "5001", "Alice"));
    int32_t ada = 0, bo = 0;
    QUENLOR_WAIT_UNTIL([&] {
        for (const callservertest::Sink::Event &e : alice.sink.of("joined")) {
            if (e.terms.front().suid == 9001)
                ada = e.term;
            if (e.terms.front().suid == 9002)
                bo = e.term;
        }
        return ada > 0 && bo > 0;
    }());
    // Three seconds of her voice.
    QUENLOR_WAIT_UNTIL(ears.count(ada, 0) >= 150);
    QUENLOR_WAIT_UNTIL([&] {
        for (const auto &r : ears.allReports())
            if (!r.empty() && r.front().first == ada)
                return true;
        return false;
    }());
    emvarin::voice::VoiceDecoder decoder;
    std::vector<int16_t> frame(emvarin::voice::kFrame);
    int loud = 0, quiet = 0, decoded = 0, fromAda = 0;
    for (const Ears::Heard &h : ears.all()) {
        if (h.from != ada)
            continue;
        ++fromAda;
        decoded += decoder.decode(reinterpret_cast<const uint8_t *>(h.payload.data()),
                                  h.payload.size(), frame.data())
                       ? 1
                       : 0;
        const int level = emvarin::voice::VoiceProcessor::speechLevel(frame.data(), frame.size());
        loud += level >= 45 ? 1 : 0;
        quiet += level < 15 ? 1 : 0;
    }
    EXPECT_EQ(decoded, fromAda);
    EXPECT_GT(loud, 30);
    EXPECT_GT(quiet, 5);
    EXPECT_EQ(ears.count(bo, 0), 0);
}

} // namespace

namespace {

// The per-source bound, on a clock of the test's: an honest microphone whose
// frames come bunched (a capture thread that stalls and catches up, a
// connection that delivers a second's worth at once) loses nothing; one that
// sends faster than the frame rate for long loses the excess.
TEST(CallServerAudioBound, PassesAnHonestBurstyTalkerAndHoldsAFastOne)
{
    Zq::RManualClock clock(1000);
    std::vector<RCallServerAudio::Member> members = {{1, nullptr, false, false},
                                                     {2, nullptr, false, false}};
    RCallServerAudio audio([&members](const QString &) { return members; },
                           [](const QString &, const QJsonObject &) {}, nullptr, clock);
    uint32_t sequence = 0;
    auto packet = [&sequence](int32_t from) {
        QByteArray body(IFOSTREL::MediaWire::kAudioHeader + 40, 'v');
        IFOSTREL::MediaWire::AudioHeader h;
        h.termid = from;
        h.sequence = sequence++;
        IFOSTREL::MediaWire::writeAudioHeader(reinterpret_cast<uint8_t *>(body.data()), h);
        return body;
    };
    struct Case
    {
        const char *what;
        int bunch;   // packets at once
        int everyMs; // between bunches
        int bunches;
        bool honest; // at the frame rate on the whole
    };
    const Case cases[] = {
        {"25 frames every half second", 25, 500, 20, true},
        {"a second's worth at once, each second", 50, 1000, 10, true},
        {"two seconds stalled, then caught up", 100, 2000, 5, true},
        {"twice the frame rate", 40, 400, 25, false},
    };
    for (const Case &c : cases) {
        const int32_t talker = int32_t(&c - cases) + 10;
        members.push_back({talker, nullptr, false, false});
        const qint64 droppedBefore = audio.dropped();
        for (int b = 0; b < c.bunches; ++b) {
            for (int i = 0; i < c.bunch; ++i)
                audio.onAudio(QStringLiteral("5001"), talker, packet(talker));
            clock.advance(c.everyMs);
        }
        const qint64 lost = audio.dropped() - droppedBefore;
        if (c.honest)
            EXPECT_EQ(lost, 0) << c.what;
        else
            EXPECT_GT(lost, c.bunch * c.bunches / 4) << c.what;
        audio.forget(QStringLiteral("5001"), talker);
    }
}

} // namespace
