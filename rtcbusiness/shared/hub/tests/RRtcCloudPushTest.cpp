// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "HubRecorders.h"
#include "WsTestServer.h"
#include "support/RManualTimerFactory.h"

#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "platform/corelib/RLog.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketForCloud.h"
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"
#include "testsupport/HttpServer.h"
#include "testsupport/TestCertificates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <QJsonObject>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using namespace Zq::RRtc;
using hubtest::RecordingUi;

namespace {

const char kHeart[] = "endpoint:ws:status:heart:error";
const char kOther[] = "endpoint:ws:message:other";

// Runs this thread's events (the local service lives here) until `done`.
bool waitRunningEvents(const std::function<bool()> &done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool connectedValue(const slothjson::RMessage_t &m)
{
    slothjson::RSingleValue_bool_t v;
    return slothjson::load_from_string(m.data, v) && v.value;
}

int heartPushes(RecordingUi &ui, bool value)
{
    int n = 0;
    for (const auto &m : ui.pushesOf(kHeart))
        n += connectedValue(m) == value;
    return n;
}

// The hub over a real cache, with the manual-tick timer in its setting, a
// recording user interface, and trust in both the local service's CA and
// the test CA of the in-program websocket servers.
class CloudPushTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        const std::string ca = m_data.filePath("trust.pem").toStdString();
        QFile serviceCa(service.caFile());
        ASSERT_TRUE(serviceCa.open(QIODevice::ReadOnly));
        std::ofstream(ca) << serviceCa.readAll().toStdString() << "\n"
                          << testsupport::testCaCertificatePem();
        Zq::Tls::setExtraCaFile(ca);

        ctrl = std::make_unique<RRtcMasterControl>(&cache);
        Zq::RBrokerSetting setting;
        setting.setBrokers({ctrl->webSocketFactory(), &timers});
        ctrl->setSetting(setting);
        ctrl->setDaveVOCallback(&ui);
        cloud = ctrl->clientForCloud();
        ASSERT_NE(cloud, nullptr);
    }

    void TearDown() override
    {
        ctrl.reset();
        service.stop();
        Zq::Tls::setExtraCaFile(std::string());
    }

    // A real login at the service; its answer is what the client logs in with.
    void loginAs(const char *account, const char *password)
    {
        testsupport::HttpRequest req;
        req.method = "POST";
        req.path = "/api/v3/user/login";
        req.body = std::string(R"({"account":")") + account + R"(","pwd":")" + password + "\"}";
        const auto answer = service.handle(req);
        const QJsonObject data = QJsonDocument::fromJson(QByteArray::fromStdString(answer.body))
                                     .object()["data"]
                                     .toObject();
        slothjson::RSandripLoginRsp_t login;
        login.suid = data["suid"].toInt();
        login.token = data["token"].toString().toStdString();
        login.companyid = data["companyID"].toString().toStdString();
        ASSERT_FALSE(login.token.empty());
        token = login.token;
        cache.updateRestfulLoginRsp(login);
    }

    void tick()
    {
        for (auto *t : timers.timers())
            t->tick();
    }

    QTemporaryDir m_data;
    RLocalService service;
    hubtest::RManualTimerFactory timers;
    RRazUvodaCache cache;
    RecordingUi ui;
    std::unique_ptr<RRtcMasterControl> ctrl;
    RRtcWebSocketForCloud *cloud = nullptr;
    std::string token;
};

} // namespace

// The main road of service pushes: the client logs in over TLS, its
// heartbeats are answered, and what the service pushes reaches the user
// interface; after logout nothing is sent and nothing reconnects.
TEST_F(CloudPushTest, LogsInBeatsAndDeliversPushesToTheUi)
{
    loginAs("alice", "alice-local-1");
    ASSERT_TRUE(cloud->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1001) == 1; }));
    ASSERT_TRUE(waitRunningEvents([&] { return heartPushes(ui, true) == 1; }));
    EXPECT_TRUE(cache.selectWSState());

    for (int i = 0; i < 3; ++i)
        tick();
    EXPECT_EQ(cloud->unansweredHeartbeats(), 3);
    ASSERT_TRUE(waitRunningEvents([&] { return cloud->unansweredHeartbeats() == 0; }));

    service.push()->push(1001, R"({"type":"SomethingNew","content":{"n":1}})");
    ASSERT_TRUE(waitRunningEvents([&] { return ui.pushesOf(kOther).size() == 1; }));
    EXPECT_EQ(ui.pushesOf(kOther)[0].data, R"({"type":"SomethingNew","content":{"n":1}})");

    service.push()->push(
        1001, R"({"type":"InviteToMeeting","data":{"subject":"80018001","confPwd":"s3cret-pw",)"
              R"("nickname":"Alice","micautoenable":"","camaraautoenable":"0"}})");
    ASSERT_TRUE(waitRunningEvents(
        [&] { return ui.pushesOf("conferences:mostrel:meetingcallin").size() == 1; }));
    // The user interface gets the inviter's name, not the whole push.
    const QJsonObject invitation =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(ui.pushesOf("conferences:mostrel:meetingcallin")[0].data))
            .object();
    EXPECT_EQ(invitation["invitednickname"].toString(), "Alice");
    const QJsonObject join = invitation["callin_joinmeeting_ifon"].toObject();
    EXPECT_EQ(join["conferenceId"].toString(), "80018001");
    EXPECT_EQ(join["pwd"].toString(), "s3cret-pw");
    EXPECT_TRUE(join["bstartaudio"].toBool());
    EXPECT_FALSE(join["bstartvideo"].toBool());

    cloud->logoutAndDisconnect();
    ASSERT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1001) == 0; }));
    const std::size_t before = ui.pushes().size();
    for (int i = 0; i < 10; ++i)
        tick();
    EXPECT_FALSE(cloud->isActive());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(service.push()->connectionsOf(1001), 0);
    EXPECT_EQ(ui.pushes().size(), before);
    EXPECT_EQ(cache.getAppState(), 1);
}

// An invitation made at the service reaches the invited user's interface as
// a call-in push with the meeting to join and no password in its name.
TEST_F(CloudPushTest, AnInvitationAtTheServiceReachesTheInvitedUi)
{
    loginAs("bob", "bob-local-2");
    ASSERT_TRUE(cloud->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1002) == 1; }));

    // Alice invites Bob to her meeting.
    testsupport::HttpRequest login;
    login.method = "POST";
    login.path = "/api/v3/user/login";
    login.body = R"({"account":"alice","pwd":"alice-local-1"})";
    const std::string aliceToken =
        QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(login).body))
            .object()["data"]
            .toObject()["token"]
            .toString()
            .toStdString();
    testsupport::HttpRequest invite;
    invite.method = "POST";
    invite.path = "/api/v3/conference/inviteOnline";
    invite.body = R"({"token":")" + aliceToken + R"(","confId":"5001","participants":"1002,"})";
    ASSERT_EQ(service.handle(invite).status, 200);

    ASSERT_TRUE(waitRunningEvents(
        [&] { return ui.pushesOf("conferences:mostrel:meetingcallin").size() == 1; }));
    const QJsonObject callIn =
        QJsonDocument::fromJson(
            QByteArray::fromStdString(ui.pushesOf("conferences:mostrel:meetingcallin")[0].data))
            .object();
    EXPECT_EQ(callIn["invitednickname"].toString(), "Alice");
    EXPECT_EQ(callIn["callin_joinmeeting_ifon"].toObject()["conferenceId"].toString(), "80018001");
    // The meeting does not mute everyone on joining (the service writes its
    // switch "0" into the invitation): the invited join's microphone starts on.
    EXPECT_TRUE(callIn["callin_joinmeeting_ifon"].toObject()["bstartaudio"].toBool());
}

// A service that takes the login but never answers a heartbeat: after seven
// heartbeats the eighth tick declares the connection lost, and the client
// connects again on the ticks after.
TEST_F(CloudPushTest, SevenUnansweredHeartbeatsLoseTheConnectionThenItReconnects)
{
    loginAs("alice", "alice-local-1");
    service.push()->setAnswerHeartbeats(false);
    ASSERT_TRUE(cloud->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(waitRunningEvents([&] { return heartPushes(ui, true) == 1; }));
    for (int i = 0; i < 7; ++i)
        tick();
    EXPECT_EQ(cloud->unansweredHeartbeats(), 7);
    EXPECT_TRUE(cloud->isConnected());
    EXPECT_EQ(heartPushes(ui, false), 0);
    tick();
    EXPECT_FALSE(cloud->isConnected());
    EXPECT_GE(heartPushes(ui, false), 1);
    EXPECT_FALSE(cache.selectWSState());

    // Ticks only until the new connection is up: each later tick is one more
    // unanswered heartbeat, and on a busy machine eight of them could pass
    // before its login answer arrives, losing the new connection again.
    ASSERT_TRUE(waitRunningEvents([&] {
        if (!cloud->isConnected())
            tick();
        return heartPushes(ui, true) == 2;
    }));
    EXPECT_TRUE(cloud->isConnected());
    EXPECT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1001) == 1; }));
}

TEST_F(CloudPushTest, OnlyVerifiedTlsAddressesAreUsed)
{
    loginAs("alice", "alice-local-1");
    EXPECT_FALSE(cloud->connectTo("ws://127.0.0.1:1/ws"));
    EXPECT_FALSE(cloud->connectTo("http://127.0.0.1:1/ws"));
    EXPECT_FALSE(cloud->isActive());

    for (auto kind : {testsupport::ServerCertificateKind::SelfSigned,
                      testsupport::ServerCertificateKind::WrongHost}) {
        hubtest::WsTlsServer server(kind);
        // The scheme is compared without regard to case.
        ASSERT_TRUE(cloud->connectTo("WSS://127.0.0.1:" + std::to_string(server.port()) + "/ws"));
        for (int i = 0; i < 3; ++i)
            tick();
        EXPECT_FALSE(cloud->isConnected());
        EXPECT_EQ(server.opened(), 0);
        EXPECT_EQ(heartPushes(ui, true), 0);
        cloud->logoutAndDisconnect();
    }
}

// A first attempt that fails is not the end: the timer tries again.
TEST_F(CloudPushTest, AFailedFirstAttemptIsRetried)
{
    loginAs("alice", "alice-local-1");
    const std::string address = service.pushAddress().toStdString();
    ASSERT_TRUE(cloud->connectTo("wss://127.0.0.1:1/ws"));
    ASSERT_FALSE(timers.timers().empty());
    EXPECT_FALSE(cloud->isConnected());
    // The address given next is the one the ticks try.
    ASSERT_TRUE(cloud->connectTo(address));
    ASSERT_TRUE(waitRunningEvents([&] {
        tick();
        return heartPushes(ui, true) == 1;
    }));
}

// A service that refuses the login closes the socket at once. The client
// neither reconnects on the close nor on every tick: each refused attempt
// waits longer (1, 2, 4, then 6 ticks), and once a login holds (its heartbeat
// is answered) the pauses start again from the shortest.
TEST_F(CloudPushTest, RefusedLoginsAreRetriedWithGrowingPauses)
{
    slothjson::RSandripLoginRsp_t refused;
    refused.suid = 1001;
    refused.token = "no-such-token";
    cache.updateRestfulLoginRsp(refused);
    // Ticks until the client opens its socket again; 0 when it does not
    // within the limit.
    const auto ticksToNextAttempt = [&] {
        const int before = cloud->connectionAttempts();
        for (int i = 1; i <= 10; ++i) {
            tick();
            if (cloud->connectionAttempts() != before)
                return i;
        }
        return 0;
    };
    // The attempt reached the service and was refused: opened, then closed.
    const auto refusedAgain = [&] {
        return waitRunningEvents([&] {
            return heartPushes(ui, true) == cloud->connectionAttempts() && !cloud->isConnected();
        });
    };

    ASSERT_TRUE(cloud->connectTo(service.pushAddress().toStdString()));
    ASSERT_EQ(cloud->connectionAttempts(), 1);
    ASSERT_TRUE(refusedAgain());
    // A broker that reports the end of the read channel on a close does not
    // make the client open again at once.
    cloud->r_readChannelFinished();
    EXPECT_EQ(cloud->connectionAttempts(), 1);

    for (int pause : {1, 2, 4, 6, 6}) {
        SCOPED_TRACE(pause);
        ASSERT_EQ(ticksToNextAttempt(), pause);
        ASSERT_TRUE(refusedAgain());
    }
    EXPECT_EQ(service.push()->connectionsOf(1001), 0);

    // A login the service takes holds once its heartbeat is answered.
    loginAs("alice", "alice-local-1");
    ASSERT_EQ(ticksToNextAttempt(), 6);
    ASSERT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1001) == 1; }));
    ASSERT_TRUE(waitRunningEvents([&] { return cloud->isConnected(); }));
    tick();
    ASSERT_TRUE(waitRunningEvents([&] { return cloud->unansweredHeartbeats() == 0; }));

    // Lost after that, and refused again: the pauses are short again.
    cache.updateRestfulLoginRsp(refused);
    cloud->disConnect();
    ASSERT_TRUE(waitRunningEvents([&] { return !cloud->isConnected(); }));
    for (int pause : {1, 1, 2}) {
        SCOPED_TRACE(pause);
        ASSERT_EQ(ticksToNextAttempt(), pause);
        ASSERT_TRUE(refusedAgain());
    }
}

// Tokens and passwords that travel in logins and pushes reach no log line.
TEST_F(CloudPushTest, SecretsOfLoginsAndPushesStayOutOfTheLog)
{
    loginAs("alice", "alice-local-1");
    ASSERT_TRUE(cloud->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1001) == 1; }));
    const char *pushes[] = {
        R"({"type":"InviteToMeeting","data":{"subject":"1","confPwd":"PLANTED-CONFPWD","nickname":"n"}})",
        R"({"type":"LiveSettingChange","confid":"1","content":{"livePwd":"PLANTED-LIVEPWD","isPublic":true}})",
        R"({"type":"Other","casToken":"PLANTED-CASTOKEN","password":"PLANTED-PASSWORD"})",
        R"(not json PLANTED-RAW)",
    };
    for (const char *p : pushes)
        service.push()->push(1001, p);
    ASSERT_TRUE(waitRunningEvents([&] {
        return ui.pushesOf(kOther).size() >= 2 &&
               ui.pushesOf("conferences:mostrel:meetingcallin").size() == 1;
    }));
    tick();
    cloud->logoutAndDisconnect();
    ASSERT_TRUE(waitRunningEvents([&] { return service.push()->connectionsOf(1001) == 0; }));
    Zq::RLog::traceLogger()->flush();
    std::ifstream in(Zq::RLog::currentLogFile());
    std::stringstream log;
    log << in.rdbuf();
    ASSERT_FALSE(log.str().empty());
    for (const std::string &secret :
         {std::string("PLANTED-CONFPWD"), std::string("PLANTED-LIVEPWD"),
          std::string("PLANTED-CASTOKEN"), std::string("PLANTED-PASSWORD"),
          std::string("PLANTED-RAW"), token})
        EXPECT_EQ(log.str().find(secret), std::string::npos) << secret;
}

TEST(CloudMessagesTest, LoginHeartbeatAndLogoutAreFlatStringObjects)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    slothjson::RSandripLoginRsp_t login;
    login.suid = 1001;
    login.token = "tok/1";
    login.companyid = "77";
    cache.updateRestfulLoginRsp(login);
    RRtcWebSocketForCloud *cloud = ctrl.clientForCloud();
    ASSERT_NE(cloud, nullptr);
    cloud->Login(); // no socket yet: builds and drops
    EXPECT_EQ(cloud->loginMessage(),
              "{\n    \"op\": \"login\",\n    \"userid\": \"1001\",\n"
              "    \"token\": \"tok\\/1\",\n    \"clienttype\": \"windows\"\n}\n");
    const QJsonObject beat =
        QJsonDocument::fromJson(QByteArray::fromStdString(cloud->heartbeatMessage())).object();
    EXPECT_EQ(beat.keys().size(), 6);
    for (const char *key : {"op", "userid", "clienttype", "compid", "terip", "heartbeat"})
        EXPECT_TRUE(beat.value(key).isString()) << key;
    EXPECT_EQ(beat.value("op").toString(), "terstate");
    EXPECT_FALSE(beat.contains("confid "));

    slothjson::RBeforeJoiningInfos_t infos;
    infos.otherinfos.subject = "80018001";
    cache.updateBeforeJoiningInofs(infos);
    cache.updateConfActivity(2);
    const QJsonObject inMeeting =
        QJsonDocument::fromJson(QByteArray::fromStdString(cloud->heartbeatMessage())).object();
    EXPECT_EQ(inMeeting.value("confid ").toString(), "80018001");

    const QJsonObject logout =
        QJsonDocument::fromJson(QByteArray::fromStdString(cloud->logoutMessage())).object();
    EXPECT_EQ(logout.value("op").toString(), "logout");
    EXPECT_FALSE(logout.contains("token"));
}

namespace {
// Counts the host-address lookups the client makes.
class CountingCloud : public RRtcWebSocketForCloud
{
public:
    using RRtcWebSocketForCloud::RRtcWebSocketForCloud;
    mutable std::atomic<int> lookups{0};

protected:
    std::string lookupLocalAddress() const override
    {
        return "10.0.0." + std::to_string(++lookups);
    }
};
} // namespace

namespace {
// A host-address lookup that takes long: while it runs, another thread uses
// the client.
class SlowLookupCloud : public RRtcWebSocketForCloud
{
public:
    using RRtcWebSocketForCloud::RRtcWebSocketForCloud;
    mutable std::atomic<bool> otherThreadGotIn{false};
    // Kept until the test ends: a client still holding its lock when the
    // lookup returns lets the other thread in only after r_connected.
    mutable std::future<void> other;

protected:
    std::string lookupLocalAddress() const override
    {
        auto *self = const_cast<SlowLookupCloud *>(this);
        other = std::async(std::launch::async, [self] { self->currentSocket(); });
        // Bounded only so that a client holding its lock here fails the test
        // instead of hanging it.
        otherThreadGotIn = other.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        return "10.0.0.9";
    }
};
} // namespace

// The client's lock is not held across the host-address lookup: a caller on
// another thread (a connect, a logout) does not wait for a slow name server.
TEST(CloudMessagesTest, TheHostAddressIsLookedUpOutsideTheClientsLock)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    SlowLookupCloud cloud(&ctrl, nullptr);
    cloud.r_connected();
    EXPECT_TRUE(cloud.otherThreadGotIn.load());
    EXPECT_TRUE(cloud.isConnected());
    EXPECT_NE(cloud.heartbeatMessage().find("10.0.0.9"), std::string::npos);
}

// The host's address is looked up when a connection comes up, not for every
// heartbeat, and again for the next connection.
TEST(CloudMessagesTest, TheHostAddressIsLookedUpOncePerConnection)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    CountingCloud cloud(&ctrl, nullptr);
    const auto terip = [&] {
        return QJsonDocument::fromJson(QByteArray::fromStdString(cloud.heartbeatMessage()))
            .object()
            .value("terip")
            .toString()
            .toStdString();
    };
    cloud.r_connected();
    for (int i = 0; i < 5; ++i)
        cloud.heartTest();
    EXPECT_EQ(terip(), "10.0.0.1");
    EXPECT_EQ(cloud.lookups.load(), 1);
    cloud.r_disconnected();
    cloud.r_connected();
    cloud.heartTest();
    EXPECT_EQ(terip(), "10.0.0.2");
    EXPECT_EQ(cloud.lookups.load(), 2);
}
