// The meeting program's own requests to the service: the main program logs
// in, its meeting client starts the built Jolvern against an in-process local
// service and joins a meeting; the meeting's REST business asks the service
// on its own (the company's watermark at the push-server login) at the
// login domain, in the service's version, with the login the program was
// handed.
#include "messages/RSandripLoginReq_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/VideoClientAnswers.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/HttpServer.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The main program's side, once per test: an in-process local service, a
// login at it, and the meeting client starting the built Jolvern with that
// login and joining a meeting.
class JolvernService : public ::testing::Test
{
protected:
    void TearDown() override
    {
        RDaveVOClient::destoryVideoClient();
        service.stop();
        Zq::Tls::setExtraCaFile("");
    }

    // Starts the service, logs in and asks the meeting client to join;
    // with `pushAddress` the program is told the service's push address, as
    // scripts/run.sh tells it.
    void startAndJoin(bool pushAddress)
    {
        ASSERT_TRUE(data.isValid());
        // The program's logs and lock below the test's folder.
        qputenv("XDG_DATA_HOME", data.filePath("home").toUtf8());
        qputenv("XDG_RUNTIME_DIR", data.path().toUtf8());
        qputenv("QUENLOR_LOOPBACK_SCENE", QUENLOR_LOOPBACK_SCENE);
        RLocalService::Options options;
        options.dataDir = data.filePath("service");
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        if (pushAddress)
            qputenv("QUENLOR_PUSH_ADDRESS", service.pushAddress().toUtf8());
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());

        slothjson::RSandripLoginReq_t request;
        request.account = "alice";
        request.password = "alice-local-1";
        request.type = "1";
        login = RRazUvodaRestfulMgr::update_loginV3Qt(request);
        ASSERT_EQ(login.result.code, "200") << login.result.des;

        RDaveVOClient::destoryVideoClient();
        client = RDaveVOClient::getInstance();
        client->setProgramPath(JOLVERN);
        client->setCallBack(&answers);
        RAccountInfo info;
        info.suid = login.suid;
        info.nickname = login.nickname;
        info.token = login.token;
        info.serverAddress = service.address().toStdString();
        client->setLoginInfo(info);
        service.http()->clearRequests();

        RoomConfiguration room;
        room.nickName = "Alice";
        ASSERT_EQ(client->joinMeeting("80018001", room), 0);
    }

    void leave()
    {
        client->leaveMeeting();
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers.left >= 1; }, 30000));
    }

    QTemporaryDir data;
    // Put back for the program's later tests, also when a check stops one.
    const testsupport::EnvironmentRestorer pushAddressRestored{"QUENLOR_PUSH_ADDRESS"};
    RLocalService service;
    slothjson::RSandripLoginRsp_t login;
    meetingtest::VideoClientAnswers answers;
    RDaveVOClient *client = nullptr;
};

} // namespace

TEST_F(JolvernService, TheMeetingsOwnRequestsReachTheServiceWithTheLoginItWasHanded)
{
    ASSERT_NO_FATAL_FAILURE(startAndJoin(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.answered >= 1; }, 60000));
    EXPECT_EQ(answers.joined.load(), 1);

    // The company's watermark, asked by the meeting program at its push
    // login: at the login domain, in the version the service told the
    // program, for the user whose login the program was handed.
    const std::string watermark = "/api/v3/watermark/getWatermark";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const testsupport::HttpRequest &r : service.http()->requests())
                if (r.path == watermark)
                    return true;
            return false;
        },
        30000));
    for (const testsupport::HttpRequest &r : service.http()->requests()) {
        if (r.path != watermark)
            continue;
        const QJsonObject body =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
        EXPECT_EQ(service.userOfToken(body.value("token").toString()), login.suid);
    }
    // The dial-out capabilities, asked at the same login on the meeting's
    // REST thread, with the handed token.
    bool capabilities = false;
    for (const testsupport::HttpRequest &r : service.http()->requests()) {
        const QUrlQuery form(QString::fromStdString(r.body));
        if (r.path != "/api/v3/dictionary/get" ||
            form.queryItemValue("type", QUrl::FullyDecoded) != "audioProtocol,videoProtocol")
            continue;
        capabilities = true;
        EXPECT_EQ(service.userOfToken(form.queryItemValue("token")), login.suid);
    }
    EXPECT_TRUE(capabilities) << "the dial-out capabilities were not asked";
    // The version query went first, so no request went out without the
    // version in its path.
    // (The push channel's websocket opening at the service address is no
    // REST request: this service keeps its push channel on a port of its
    // own, which this run does not name.)
    for (const testsupport::HttpRequest &r : service.http()->requests()) {
        const auto upgrade = r.headers.find("upgrade");
        if (upgrade != r.headers.end() && upgrade->second == "websocket")
            continue;
        EXPECT_TRUE(r.path == "/api/version/get" || r.path.rfind("/api/v3/", 0) == 0) << r.path;
    }

    leave();
}

namespace {

// Whether a trace log below the folder holds the text (the program's logger
// writes its lines out on its own, a little after they are made).
bool logsHold(const QString &folder, const QByteArray &text)
{
    QDirIterator files(folder, {QStringLiteral("*.log")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
    }
    return false;
}

} // namespace

// The meeting program's push channel: Jolvern, handed the login of the main
// program and (as scripts/run.sh does) the local service's push address,
// opens the channel at its push-server login and logs in there with the
// handed token; the requests of that login carry it; a push of the service
// reaches the meeting's push business, which publishes it on the bus.
TEST_F(JolvernService, ThePushChannelOpensAndLogsInWithTheHandedLogin)
{
    ASSERT_NO_FATAL_FAILURE(startAndJoin(true));
    // The service admits a socket only after a login with a token of the
    // user.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return service.push()->connectionsOf(login.suid) == 1; }, 30000));

    // The own address-book entry, the data dictionary and the device-group
    // setting, asked at the push login, with the handed token.
    std::set<std::string> expected = {"/api/v3/addrbook/detail", "/api/v3/dictionary/info",
                                      "/api/v3/system/config"};
    const auto askedAll = [&] {
        std::set<std::string> asked;
        for (const testsupport::HttpRequest &r : service.http()->requests())
            if (expected.count(r.path))
                asked.insert(r.path);
        return asked == expected;
    };
    EXPECT_TRUE(QTest::qWaitFor(askedAll, 30000));
    for (const testsupport::HttpRequest &r : service.http()->requests()) {
        if (!expected.count(r.path))
            continue;
        const QJsonObject body =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
        QString token = body.contains("token")
                            ? body.value("token").toString()
                            : body.value("head").toObject().value("token").toString();
        if (token.isEmpty())
            token = QUrlQuery(QString::fromStdString(r.body)).queryItemValue("token");
        EXPECT_EQ(service.userOfToken(token), login.suid) << r.path;
    }

    service.push()->push(login.suid, R"({"type":"SomethingNew","content":{"n":1}})");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return logsHold(data.filePath("home"), "handle_cloud_push_msg::type:SomethingNew"); },
        30000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.answered >= 1; }, 60000));
    leave();
}
