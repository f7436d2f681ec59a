// The service's sign-in notices on its push channel: those in the meeting
// (joined, or the chair who opened the sign-in) hear its start, each
// sign-in and its end, in that order, as the terminal clients read them; a
// user logged in but not in the meeting hears nothing of it.
#include "platform/service/RLocalService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ServiceSignPush : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    }
    QString login(const char *account, const char *password)
    {
        testsupport::HttpRequest r;
        r.method = "POST";
        r.path = "/api/v3/user/login";
        r.body = std::string("account=") + account + "&pwd=" + password;
        return object(service.handle(r))["data"].toObject()["token"].toString();
    }
    QJsonObject call(const std::string &path, QJsonObject body, const QString &token)
    {
        body.insert("confId", "5001");
        testsupport::HttpRequest r;
        r.method = "POST";
        r.path = path;
        r.body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        r.headers["authorization"] = token.toStdString();
        return object(service.handle(r));
    }
    static QJsonObject object(const testsupport::HttpResponse &r)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    }

    // One user's push channel and the notices' types it received after the
    // greeting.
    struct Channel
    {
        QWebSocket socket;
        QList<QJsonObject> received;
        QStringList types() const
        {
            QStringList out;
            for (const QJsonObject &o : received)
                if (o.value("type").toString() != QLatin1String("connected"))
                    out << o.value("type").toString();
            return out;
        }
    };
    std::unique_ptr<Channel> open(const QString &token)
    {
        auto c = std::make_unique<Channel>();
        // The service's own CA trusted, verification left on.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        c->socket.setSslConfiguration(tls);
        Channel *raw = c.get();
        QObject::connect(&c->socket, &QWebSocket::textMessageReceived, [raw](const QString &t) {
            raw->received.append(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        c->socket.open(QUrl(service.pushAddress() + QStringLiteral("?token=") + token));
        EXPECT_TRUE(QTest::qWaitFor([raw] { return !raw->received.isEmpty(); }, 30000))
            << "no greeting on the push channel";
        return c;
    }

    QTemporaryDir data;
    RLocalService service;
};

} // namespace

TEST_F(ServiceSignPush, OnlyThoseInTheMeetingHearOfItsSignIn)
{
    const QString alice = login("alice", "alice-local-1");
    const QString bob = login("bob", "bob-local-2");
    const QString carol = login("carol", "carol-local-3");
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, bob)["isSuccess"].toBool());
    auto alices = open(alice);
    auto bobs = open(bob);
    auto carols = open(carol);

    QJsonObject start{{"duration", "-1"}, {"description", "Roll <call>"}};
    ASSERT_TRUE(call("/api/v3/sign/start", start, alice)["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobs->types() == QStringList{"SignStart"}; }, 30000))
        << bobs->types().join(',').toStdString();
    const QJsonObject notice = bobs->received.last().value("data").toObject();
    EXPECT_EQ(notice.value("confid").toString(), QStringLiteral("5001"));
    EXPECT_EQ(notice.value("chairName").toString(), QStringLiteral("Alice"));
    EXPECT_EQ(notice.value("description").toString(), QStringLiteral("Roll <call>"));
    EXPECT_EQ(notice.value("duration").toInt(), -1);
    EXPECT_FALSE(notice.value("signId").toString().isEmpty());

    ASSERT_TRUE(call("/api/v3/sign/add", {}, bob)["isSuccess"].toBool());
    // Signing in again counts once and tells nobody again.
    ASSERT_TRUE(call("/api/v3/sign/add", {}, bob)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/sign/stop", {}, alice)["isSuccess"].toBool());
    const QStringList road{"SignStart", "SignAdd", "SignStop"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobs->types() == road; }, 30000))
        << bobs->types().join(',').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alices->types() == road; }, 30000))
        << alices->types().join(',').toStdString();
    EXPECT_EQ(bobs->received[2].value("data").toObject().value("userName").toString(),
              QStringLiteral("Bob"));

    // Carol was never in the meeting: the first notice she hears is her own
    // sign-in, once she is.
    ASSERT_TRUE(call("/api/v3/sign/start", start, alice)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/conference/joinmeeting", {}, carol)["isSuccess"].toBool());
    ASSERT_TRUE(call("/api/v3/sign/add", {}, carol)["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !carols->types().isEmpty(); }, 30000));
    EXPECT_EQ(carols->types().first(), QStringLiteral("SignAdd"))
        << carols->types().join(',').toStdString();
}
