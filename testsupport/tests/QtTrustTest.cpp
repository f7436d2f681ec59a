/*
 * Checks that Qt's network client, given the test CA's configuration, accepts the test HTTPS
 * server and fails the handshake with the two other server modes. The fetching tests start a
 * server, add a route and pass its URL to one helper, which blocks on a local event loop and
 * returns a plain copy of the outcome. The refusal tests also look at the requests the server
 * recorded.
 */
#include "testsupport/QtTrust.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTimer>

#include <memory>

using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

struct Fetched
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    // False when the time limit ended the wait; error can still read NoError then, so the tests
    // assert this first.
    bool finished = false;
};

// The server runs on its own threads, so the test thread's event loop only drives the client.
Fetched fetch(const QUrl &url)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setSslConfiguration(testsupport::testCaConfiguration());
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Bounds the wait to 30 seconds. With the loop as context, the timer cannot fire into it once
    // this function has returned.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A reply that is already finished has emitted its signal, so entering the loop would wait out
    // the whole limit.
    if (!reply->isFinished())
        loop.exec();
    Fetched out;
    out.finished = reply->isFinished();
    out.error = reply->error();
    // Without an HTTP response, as after a failed handshake, the attribute is an invalid QVariant
    // and toInt gives 0.
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    return out;
}

} // namespace

TEST(QtTrust, ConfigurationTrustsOnlyTheTestCa)
{
    const QList<QSslCertificate> cas = testsupport::testCaCertificates();
    ASSERT_EQ(cas.size(), 1);
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    EXPECT_EQ(cas.first().toPem().toStdString(), server.caCertificatePem());

    const QSslConfiguration config = testsupport::testCaConfiguration();
    EXPECT_EQ(config.caCertificates(), cas);
    EXPECT_EQ(config.peerVerifyMode(), QSslSocket::VerifyPeer);
}

TEST(QtTrust, NetworkAccessManagerFetchesOverHttps)
{
    ASSERT_TRUE(QSslSocket::supportsSsl());
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("GET", "/api/v3/ping", HttpResponse::json(R"({"ok":true})"));

    const Fetched got = fetch(QUrl(QString::fromStdString(server.baseUrl() + "/api/v3/ping")));
    ASSERT_TRUE(got.finished);
    EXPECT_EQ(got.error, QNetworkReply::NoError);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, QByteArray(R"({"ok":true})"));
}

// The same trust refuses servers the test CA did not certify for this host.
class QtTrustRefuses : public ::testing::TestWithParam<HttpServer::Mode>
{
};

TEST_P(QtTrustRefuses, HandshakeFails)
{
    HttpServer server(GetParam());
    ASSERT_TRUE(server.listening()) << server.errorText();
    server.route("GET", "/x", HttpResponse::text("x"));
    const Fetched got = fetch(QUrl(QString::fromStdString(server.baseUrl() + "/x")));
    ASSERT_TRUE(got.finished);
    EXPECT_EQ(got.error, QNetworkReply::SslHandshakeFailedError);
    // The handshake fails before any HTTP is sent, so the route is never reached.
    EXPECT_TRUE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, QtTrustRefuses,
                         ::testing::Values(HttpServer::Mode::HttpsUntrusted,
                                           HttpServer::Mode::HttpsWrongHost),
                         [](const ::testing::TestParamInfo<HttpServer::Mode> &info) {
                             // Any mode but HttpsUntrusted is named WrongHost, so a third value
                             // needs its own name: gtest requires unique ones.
                             return std::string(info.param == HttpServer::Mode::HttpsUntrusted
                                                    ? "SelfSigned"
                                                    : "WrongHost");
                         });
