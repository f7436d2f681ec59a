// The scene's simulated peers in the meetings of the machine's call server:
// started with a scene file, the server joins its peers to a meeting when
// its first user comes, and every user there sees them as terminals of the
// meeting, with their names, microphone states, chat line, raised hand and
// camera pictures in their colours; they leave with the meeting's last user.
#include "platform/callserver/client/LoopbackScene.h"
#include "platform/callserver/server/tests/CallServerFixture.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <QWebSocket>

#include <map>
#include <set>
#include <tuple>

namespace {

using callservertest::Sink;
using callservertest::Terminal;
using IFOSTREL::LoopbackScene;
using IFOSTREL::NetworkFostrel;
using IFOSTREL::VideoFrame;

constexpr uint64_t kConf = 5001;

struct ScenePeer
{
    uint32_t suid;
    const char *name;
    uint32_t rgb;
};
const ScenePeer kAda{9001, "Ada", 0xd04040};
const ScenePeer kBo{9002, "Bo", 0x4060d0};
const char kAdaSays[] = "Hello from Ada";

const char kScene[] = R"({"*": {"peers": [
  {"suid": 9001, "name": "Ada", "colour": "#d04040", "chat": "Hello from Ada"},
  {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false, "handUpMs": 1}]}})";

// The pictures one user's terminal received, by sender.
class Pictures
{
public:
    struct Seen
    {
        int frames = 0;
        int width = 0, height = 0;
        // The middle of every picture: (Y, U, V).
        std::set<std::tuple<int, int, int>> colours;
    };
    void add(const VideoFrame &f)
    {
        const int x = f.width / 2, y = f.height / 2;
        const size_t c = size_t(y / 2) * size_t((f.width + 1) / 2) + size_t(x / 2);
        std::lock_guard<std::mutex> lock(m_);
        Seen &s = seen_[f.termid];
        ++s.frames;
        s.width = f.width;
        s.height = f.height;
        s.colours.insert({f.y[size_t(y) * f.width + x], f.u[c], f.v[c]});
    }
    Seen of(int32_t term) const
    {
        std::lock_guard<std::mutex> lock(m_);
        auto it = seen_.find(term);
        return it == seen_.end() ? Seen() : it->second;
    }

private:
    mutable std::mutex m_;
    std::map<int32_t, Seen> seen_;
};

std::tuple<int, int, int> yuvOf(uint32_t rgb)
{
    uint8_t y = 0, u = 0, v = 0;
    emvarin::colourToYuv(rgb, y, u, v);
    return {y, u, v};
}

class CallServerSceneTest : public callservertest::CallServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useScene(scene));
        CallServerTest::SetUp();
    }

    // A user's terminal in the meeting, its pictures kept.
    void enterWithPictures(Terminal &t, Pictures &pictures, const char *account,
                           const char *password, const char *name)
    {
        ASSERT_NO_FATAL_FAILURE(enter(t, join(account, password, "5001"), kConf, name,
                                      [&pictures](const VideoFrame &f) { pictures.add(f); }));
        QUENLOR_WAIT_UNTIL(!t.sink.of("join").empty());
        ASSERT_GT(t.term(), 0);
    }
    // The first user's terminal, and the peers' terminals once both joined
    // after it.
    void enterAndMeetThePeers(Terminal &t, Pictures &pictures, const char *account,
                              const char *password, const char *name, int32_t &ada, int32_t &bo)
    {
        ASSERT_NO_FATAL_FAILURE(enterWithPictures(t, pictures, account, password, name));
        QUENLOR_WAIT_UNTIL((ada = peerTerm(t, kAda.suid)) > 0 && (bo = peerTerm(t, kBo.suid)) > 0);
    }
    // The terminal of a scene peer that joined after t did, 0 while none.
    static int32_t peerTerm(const Terminal &t, uint32_t suid)
    {
        for (const Sink::Event &e : t.sink.of("joined"))
            if (e.terms.front().suid == suid)
                return e.term;
        return 0;
    }
    static bool saidBy(const Terminal &t, int32_t term, const std::string &text)
    {
        for (const Sink::Event &e : t.sink.of("chat"))
            if (e.term == term && e.text == text)
                return true;
        return false;
    }
    static bool eventFrom(const Terminal &t, const char *kind, int32_t term)
    {
        for (const Sink::Event &e : t.sink.of(kind))
            if (e.term == term)
                return true;
        return false;
    }
    void subscribe(Terminal &t, int32_t ada, int32_t bo)
    {
        // Class 7: 640x360.
        t.client->SelectVideo(kConf, t.term(), {{ada, 0, 7, 0}, {bo, 0, 7, 0}});
    }
    // Subscribed to both peers, t gets at least `frames` pictures of each.
    void watch(Terminal &t, Pictures &pictures, int32_t ada, int32_t bo, int frames)
    {
        subscribe(t, ada, bo);
        QUENLOR_WAIT_UNTIL(pictures.of(ada).frames >= frames && pictures.of(bo).frames >= frames);
    }
    bool serverSaid(const char *text) { return serverLog.contains(text); }

    QByteArray scene = kScene;
};

TEST_F(CallServerSceneTest, ThePeersJoinAUsersMeetingAndShowTheirPicturesChatAndHand)
{
    Terminal alice;
    Pictures pictures;
    int32_t ada = 0, bo = 0;
    ASSERT_NO_FATAL_FAILURE(
        enterAndMeetThePeers(alice, pictures, "alice", "alice-local-1", "Alice", ada, bo));
    for (const Sink::Event &e : alice.sink.of("joined")) {
        const IFOSTREL::TermRecord &t = e.terms.front();
        if (t.suid == kAda.suid) {
            EXPECT_EQ(e.text, kAda.name) << "the name the scene gives it";
            EXPECT_FALSE(t.ismuted);
        } else if (t.suid == kBo.suid) {
            EXPECT_EQ(e.text, kBo.name);
            EXPECT_TRUE(t.ismuted) << "a peer without a microphone joins muted";
        }
    }
    EXPECT_NE(ada, bo);

    // What the scene scripts, each from the peer's own terminal.
    const std::string line = LoopbackScene::groupChatText(kAda.suid, kAdaSays);
    QUENLOR_WAIT_UNTIL(saidBy(alice, ada, line));
    QUENLOR_WAIT_UNTIL(eventFrom(alice, "handUp", bo));
    QUENLOR_WAIT_UNTIL(eventFrom(alice, "cameraOn", ada) && eventFrom(alice, "cameraOn", bo));
    EXPECT_FALSE(eventFrom(alice, "handUp", ada)) << "only the peer the scene says raises it";

    // Subscribed, alice gets each peer's colour as its camera picture.
    ASSERT_NO_FATAL_FAILURE(watch(alice, pictures, ada, bo, 3));
    for (const auto &[term, rgb] : {std::make_pair(ada, kAda.rgb), std::make_pair(bo, kBo.rgb)}) {
        const Pictures::Seen seen = pictures.of(term);
        EXPECT_EQ(seen.width, 640);
        EXPECT_EQ(seen.height, 360);
        EXPECT_EQ(seen.colours, (std::set<std::tuple<int, int, int>>{yuvOf(rgb)}))
            << "terminal " << term << " shows its own colour only";
    }
}

TEST_F(CallServerSceneTest, ThePeersStayWhileAUserIsLeftLeaveWithTheLastAndComeBackWithTheNext)
{
    Terminal alice, bob, carol;
    Pictures alicePictures, bobPictures, carolPictures;
    int32_t ada = 0, bo = 0;
    ASSERT_NO_FATAL_FAILURE(
        enterAndMeetThePeers(alice, alicePictures, "alice", "alice-local-1", "Alice", ada, bo));

    // Bob comes after them: they are in his meeting already, not joined
    // twice, and he gets their pictures.
    ASSERT_NO_FATAL_FAILURE(enterWithPictures(bob, bobPictures, "bob", "bob-local-2", "Bob"));
    ASSERT_NO_FATAL_FAILURE(watch(bob, bobPictures, ada, bo, 2));
    EXPECT_EQ(peerTerm(bob, kAda.suid), 0);

    // Alice leaves; with bob still there the peers go on sending.
    const int32_t aliceTerm = alice.term();
    alice.client->IndExitConf(kConf, aliceTerm, "done");
    QUENLOR_WAIT_UNTIL(eventFrom(bob, "left", aliceTerm));
    const int adaBefore = bobPictures.of(ada).frames;
    const int boBefore = bobPictures.of(bo).frames;
    QUENLOR_WAIT_UNTIL(bobPictures.of(ada).frames >= adaBefore + 5 &&
                       bobPictures.of(bo).frames >= boBefore + 5);
    EXPECT_FALSE(eventFrom(bob, "left", ada));
    EXPECT_FALSE(eventFrom(bob, "left", bo));

    // Bob, the last user, leaves: so do the peers, as terminals that say so.
    bob.client->IndExitConf(kConf, bob.term(), "done");
    QUENLOR_WAIT_UNTIL(serverSaid("(user 9001): left") && serverSaid("(user 9002): left"));

    // Carol finds an empty meeting, which the peers join again for her,
    // with Ada's line said again.
    int32_t ada2 = 0, bo2 = 0;
    ASSERT_NO_FATAL_FAILURE(
        enterAndMeetThePeers(carol, carolPictures, "carol", "carol-local-3", "Carol", ada2, bo2));
    QUENLOR_WAIT_UNTIL(saidBy(carol, ada2, LoopbackScene::groupChatText(kAda.suid, kAdaSays)));
    ASSERT_NO_FATAL_FAILURE(watch(carol, carolPictures, ada2, bo2, 2));
}

TEST_F(CallServerSceneTest, AUserWhoJoinsAgainFindsThePeersWhereTheyWere)
{
    Terminal first, again;
    Pictures firstPictures, pictures;
    int32_t ada = 0, bo = 0;
    ASSERT_NO_FATAL_FAILURE(
        enterAndMeetThePeers(first, firstPictures, "alice", "alice-local-1", "Alice", ada, bo));
    // Her second join replaces her first terminal, for a moment the
    // meeting's only user: the peers stay the terminals they were.
    ASSERT_NO_FATAL_FAILURE(enterWithPictures(again, pictures, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(watch(again, pictures, ada, bo, 5));
    EXPECT_EQ(peerTerm(again, kAda.suid), 0) << "not joined again";
}

TEST_F(CallServerSceneTest, APeerTheChairRemovesStaysOutAndTheOthersGoOn)
{
    Terminal alice;
    Pictures pictures;
    int32_t ada = 0, bo = 0;
    ASSERT_NO_FATAL_FAILURE(
        enterAndMeetThePeers(alice, pictures, "alice", "alice-local-1", "Alice", ada, bo));
    // Alice owns the meeting: she is its chair, and removes Bo.
    alice.client->DelParticipants(kConf, alice.term(), 0, {bo}, 0);
    QUENLOR_WAIT_UNTIL(eventFrom(alice, "left", bo));
    QUENLOR_WAIT_UNTIL(
        serverSaid("scene peer Bo (user 9002) of meeting 5001: is out of the meeting"));
    subscribe(alice, ada, bo);
    QUENLOR_WAIT_UNTIL(pictures.of(ada).frames >= 3);
    EXPECT_EQ(pictures.of(bo).frames, 0);
    EXPECT_EQ(alice.sink.of("joined").size(), 2u) << "Bo is not joined again";
}

class CallServerBadSceneTest : public CallServerSceneTest
{
protected:
    void SetUp() override
    {
        scene = R"({"*": {"peers": [{"suid": 9001, "colour": "red"}]}})";
        CallServerSceneTest::SetUp();
    }
};

TEST_F(CallServerBadSceneTest, AServerWhoseSceneDoesNotReadServesWithoutPeersAndSaysWhy)
{
    QUENLOR_WAIT_UNTIL(serverSaid("is not used: a peer colour that is not #rrggbb"));
    Terminal alice;
    Pictures pictures;
    ASSERT_NO_FATAL_FAILURE(enterWithPictures(alice, pictures, "alice", "alice-local-1", "Alice"));
    EXPECT_EQ(server.state(), QProcess::Running);
}

} // namespace

namespace {

// With the peers' voices, the speaking peer's words (its chat line) come to
// the users who switched captions on, as the service's speech-to-text
// notices on their push channel: one word more each time, the whole line
// final; the peer whose microphone is off says nothing, and a user who did
// not switch captions on hears none.
class CallServerSceneCaptions : public callservertest::CallServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useScene(R"({"*": {"peers": [
          {"suid": 9001, "name": "Ada", "colour": "#d04040", "chat": "Good morning to you all"},
          {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false, "chat": "Not me"}]}})"));
        serverArgs << QStringLiteral("--peer-voices");
        CallServerTest::SetUp();
    }
    QString login(const char *account, const char *password)
    {
        return call("/api/v3/user/login", std::string("account=") + account + "&pwd=" + password)
            .value("data")
            .toObject()
            .value("token")
            .toString();
    }
    // The captions a user's push channel received, in order.
    struct Channel
    {
        QWebSocket socket;
        QList<QJsonObject> captions;
        int received = 0;
    };
    std::unique_ptr<Channel> open(const QString &token)
    {
        auto c = std::make_unique<Channel>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        c->socket.setSslConfiguration(tls);
        Channel *raw = c.get();
        QObject::connect(&c->socket, &QWebSocket::textMessageReceived, [raw](const QString &t) {
            ++raw->received;
            const QJsonObject o = QJsonDocument::fromJson(t.toUtf8()).object();
            if (o.value("type").toString() == QLatin1String("NoticeConvertWrite"))
                raw->captions.append(
                    QJsonDocument::fromJson(o.value("content").toString().toUtf8()).object());
        });
        c->socket.open(QUrl(service.pushAddress() + QStringLiteral("?token=") + token));
        QUENLOR_EXPECT_WAIT_UNTIL(raw->received > 0);
        return c;
    }
};

TEST_F(CallServerSceneCaptions, TheSpeakingPeersLineComesWordByWordToThoseWhoSwitchedCaptionsOn)
{
    const QString token = login("bob", "bob-local-2");
    const std::string follow =
        QJsonDocument(QJsonObject{{"confId", "5001"}, {"type", "audioToText"}})
            .toJson(QJsonDocument::Compact)
            .toStdString();
    ASSERT_TRUE(call("/api/v3/confNotice/subscribe", follow, token)["isSuccess"].toBool());
    auto bobs = open(token);
    auto carols = open(login("carol", "carol-local-3"));
    Terminal alice, bob, carol;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(carol, "carol", "carol-local-3", "Carol"));

    // The line twice: the second time it begins again from its first word.
    const auto finals = [&] {
        int n = 0;
        for (const QJsonObject &c : bobs->captions)
            n += c.value("isFinal").toBool() ? 1 : 0;
        return n;
    };
    QUENLOR_WAIT_UNTIL(finals() >= 2);
    const QStringList line{"Good", "Good morning", "Good morning to", "Good morning to you",
                           "Good morning to you all"};
    QStringList heard;
    for (int i = 0; i < 2 * line.size(); ++i) {
        const QJsonObject &c = bobs->captions.at(i);
        heard << c.value("speech").toString();
        EXPECT_EQ(c.value("tername").toString(), QStringLiteral("Ada")) << i;
        EXPECT_EQ(c.value("confid_str").toString(), QStringLiteral("5001")) << i;
        EXPECT_EQ(c.value("isFinal").toBool(), i % line.size() == line.size() - 1) << i;
    }
    EXPECT_EQ(heard, line + line);
    EXPECT_TRUE(carols->captions.isEmpty());
}

// A terminal's switch of its captions is answered to it alone, with the
// state it asked for: its engine then follows the service's notices.
TEST_F(CallServerSceneCaptions, ATerminalsCaptionsSwitchIsAnsweredToItAlone)
{
    Terminal alice, bob;
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(alice, "alice", "alice-local-1", "Alice"));
    ASSERT_NO_FATAL_FAILURE(enterAndJoin(bob, "bob", "bob-local-2", "Bob"));
    const auto states = [](const Terminal &t) {
        std::vector<int> out;
        for (const Sink::Event &e : t.sink.of("captions"))
            out.push_back(e.term);
        return out;
    };
    // As the engine switches: 1 on, 2 off.
    ASSERT_EQ(bob.client->CmdMCControlTranslation(kConf, bob.term(), 1, 1), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(states(bob) == std::vector<int>{1});
    ASSERT_EQ(bob.client->CmdMCControlTranslation(kConf, bob.term(), 1, 2), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(states(bob) == (std::vector<int>{1, 0}));
    // What the server tells alice after bob's answers comes after them in
    // her stream: she was told none of them.
    ASSERT_EQ(alice.client->ForceMuteAudio(kConf, alice.term(), 1, 1), NetworkFostrel::kSent);
    QUENLOR_WAIT_UNTIL(!alice.sink.of("forceMute").empty());
    EXPECT_TRUE(states(alice).empty());
}

} // namespace
