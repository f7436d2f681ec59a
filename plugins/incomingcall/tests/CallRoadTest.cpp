// The whole road of a call with the program's own application business
// against the local service: bob logs in through the login window; alice
// invites him to her meeting at the service, whose push reaches bob's
// program; the call window rings with her name; Answer joins the meeting
// through the meeting client and the meeting program.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "platform/corelib/RApp.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"
#include "testsupport/HttpServer.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Searches the hidden top-level widgets too, so the call window is found before it has ever been
// shown. Returns null when no widget has the name, and the caller does not own the result.
QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

TEST(MostrelCallRoad, AliceInvitesBobHisWindowRingsAndAnswerJoins)
{
    // Both directories are declared ahead of the service, so they are removed only after it has
    // been destroyed.
    QTemporaryDir app;
    QTemporaryDir data;
    ASSERT_TRUE(app.isValid() && data.isValid());
    ::setenv(Zq::RApp::appDirEnvName(), app.path().toUtf8().constData(), 1);
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    // Set before the login below, so the service's certificate authority is already known when
    // bob's program first connects.
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    qputenv("QUENLOR_MEETING_PROGRAM", QUENLOR_PROGRAM_DIR "/Jolvern");
    QFile scene(data.filePath("scene.json"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write(R"({"*": {"entry": "admit", "peers": []}})");
    // Closing flushes the scene to disk before its path is published in the environment.
    scene.close();
    qputenv("QUENLOR_LOOPBACK_SCENE", QFile::encodeName(scene.fileName()));
    // The manager's folders get only the raw pointer, while this unique_ptr keeps ownership. That
    // is why the folders are cleared at the end before the object is destroyed.
    auto business = std::make_unique<RDonquilBusiness>();
    MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    app.filePath("davevo.ini"), business.get()});
    // Held in a unique_ptr so that the test chooses the moment of its destruction, ahead of the
    // business object and the service.
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    GuiPluginManager *host = manager->pluginManager();
    ASSERT_NE(host, nullptr);

    // Bob logs in.
    QPointer<OstrevanModuleInterface> login = host->loginModule();
    // The QPointer becomes null if the login module is deleted while the event loop runs, so the
    // lambda tests it before each call.
    ASSERT_TRUE(login && QTest::qWaitFor([&] { return login && login->isVisible(); }, 30000));
    login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(service.address());
    login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))->setText(QStringLiteral("bob"));
    login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
        ->setText(QStringLiteral("bob-local-2"));
    // Created before the click, because a spy records only what is emitted after it exists.
    QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
    login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
    ASSERT_TRUE(loaded.wait(20000));
    RDaveVOClient *client = RDaveVOClient::getInstance();
    // 1002 is bob's user id at the service; the connection count and alice's list of participants
    // below use the same number.
    ASSERT_EQ(client->loginInfo().suid, 1002);
    ASSERT_TRUE(QTest::qWaitFor([] { return topLevel("MostrelWgt") != nullptr; }, 20000));
    QPointer<QWidget> call = topLevel("MostrelWgt");

    // The meeting program holds the service's push channel and hands what it
    // hears to the meeting client; a websocket with bob's token stands in.
    QWebSocket channel;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // This list belongs to the one socket, which needs the service's authority in order to accept
    // its certificate.
    tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    channel.setSslConfiguration(tls);
    QObject::connect(&channel, &QWebSocket::textMessageReceived, [client](const QString &text) {
        client->pushChannelMessage(text.toStdString());
    });
    // Possible only after the login, since the token in the address comes from bob's login info.
    channel.open(QUrl(service.push()->address() + QStringLiteral("?token=") +
                      QString::fromStdString(client->loginInfo().token)));
    // Waits until the service itself counts the connection; an invitation sent earlier would find
    // no channel of bob's to travel on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.push()->connectionsOf(1002) == 1; }, 20000));

    // Alice, elsewhere, invites bob to her meeting.
    testsupport::HttpRequest request;
    // Alice's requests go straight into the service's handler, so her login leaves the client
    // object holding bob's.
    request.method = "POST";
    request.path = "/api/v3/user/login";
    request.body = "account=alice&pwd=alice-local-1";
    const QJsonObject alice =
        QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(request).body)).object();
    const QString token = alice.value("data").toObject().value("token").toString();
    // Missing JSON keys read as empty values, so a failed login of alice stops here instead of in
    // a confusing later step.
    ASSERT_FALSE(token.isEmpty());
    request.path = "/api/v3/conference/inviteOnline";
    // Only the path and the body are replaced; the method is still POST from the login.
    request.body = "token=" + token.toStdString() + "&confId=5001&participants=1002";
    ASSERT_EQ(service.handle(request).status, 200);

    ASSERT_TRUE(QTest::qWaitFor([&] { return call && call->isVisible(); }, 20000))
        << "bob's window rings";
    EXPECT_EQ(call->findChild<QLabel *>(QStringLiteral("label_Nickname"))->text(),
              QStringLiteral("Alice"));
    // The click runs its handler before it returns, so the hiding can be checked at once, whereas
    // the join has to be waited for.
    call->findChild<QPushButton *>(QStringLiteral("Btn_answer"))->click();
    EXPECT_FALSE(call->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return client->getConferenceID() == "80018001"; }, 20000))
        << "Answer joined alice's meeting at the service";
    channel.close();

    // The parent goes first, then the objects left to deleteLater, which no running event loop
    // would collect here. The business object and the service must still exist while these are
    // destroyed.
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
    business.reset();
    service.stop();
    // The certificate file and the variables are process-wide, so they are reset for whatever test
    // runs next.
    Zq::Tls::setExtraCaFile("");
    qunsetenv("QUENLOR_MEETING_PROGRAM");
    qunsetenv("QUENLOR_LOOPBACK_SCENE");
    ::unsetenv(Zq::RApp::appDirEnvName());
}
