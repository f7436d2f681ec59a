// The meeting program's own requests to the service: the main program logs
// in, its meeting client starts the built Jolvern against an in-process local
// service and joins a meeting; the meeting's REST business asks the service
// on its own (the company's watermark at the push-server login) at the
// login domain, in the service's version, with the login the program was
// handed.
#include "meeting/tests/VideoClientAnswers.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

TEST(JolvernService, TheMeetingsOwnRequestsReachTheServiceWithTheLoginItWasHanded)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // The program's logs and lock below the test's folder.
    qputenv("XDG_DATA_HOME", data.filePath("home").toUtf8());
    qputenv("XDG_RUNTIME_DIR", data.path().toUtf8());
    qputenv("QUENLOR_LOOPBACK_SCENE", QUENLOR_LOOPBACK_SCENE);
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.filePath("service");
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());

    slothjson::RSandripLoginReq_t request;
    request.account = "alice";
    request.password = "alice-local-1";
    request.type = "1";
    const slothjson::RSandripLoginRsp_t login = RRazUvodaRestfulMgr::update_loginV3Qt(request);
    ASSERT_EQ(login.result.code, "200") << login.result.des;

    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setProgramPath(JOLVERN);
    meetingtest::VideoClientAnswers answers;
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
    for (const testsupport::HttpRequest &r : service.http()->requests())
        EXPECT_TRUE(r.path == "/api/version/get" || r.path.rfind("/api/v3/", 0) == 0) << r.path;

    client->leaveMeeting();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.left >= 1; }, 30000));
    RDaveVOClient::destoryVideoClient();
    service.stop();
    Zq::Tls::setExtraCaFile("");
}
