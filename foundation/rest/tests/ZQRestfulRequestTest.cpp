/*
 * Exercises single requests against a local test server: what goes over the wire for an operation,
 * which TLS settings apply, and what is reported when a reply is aborted or abandoned. Most tests
 * prepare the server's answer, build a request and pass it to sendAndWait(), which runs the Qt
 * event loop until the reply has finished; then the reply and the requests recorded by the server
 * are compared with what was expected. Tests about the time before the answer call send()
 * themselves. The last test changes process-wide TLS state, which SystemRootsOnly sets up and puts
 * back.
 */
#include "foundation/rest/ZQRestfulRequest.h"

#include "TestWait.h"

#include "platform/tls/RTlsPolicy.h"
#include "testsupport/HttpServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::HttpResponse;
using testsupport::HttpServer;
using ZQ::ZQRestfulRequest;

namespace {

QUrl url(const HttpServer &server, const std::string &path)
{
    return QUrl(QString::fromStdString(server.baseUrl() + path));
}

// Sends and waits until the reply finished.
bool sendAndWait(ZQRestfulRequest &request, QNetworkAccessManager &manager, bool directJoin)
{
    // The spy must be connected before send(), or a finish reported early would be missed.
    QSignalSpy finished(&request, &ZQRestfulRequest::signal_finished);
    request.send(&manager, directJoin);
    // No reply, as after an unsupported operation, gives false at once. isFinished() is asked
    // before wait() because the spy waits for a further signal: with a reply that had already
    // finished it would use up the 30 seconds and fail. A reply that ends in an error also counts
    // as finished, so callers check error() themselves.
    return request.replayPtr() && (request.replayPtr()->isFinished() || finished.wait(30000));
}

} // namespace

TEST(ZQRestfulRequest, Defaults)
{
    ZQRestfulRequest request;
    EXPECT_EQ(request.timeout(), 5000);
    EXPECT_EQ(request.resendCount(), 3);
    EXPECT_FALSE(request.isAutoResend());
    EXPECT_EQ(request.operatorType(), QNetworkAccessManager::CustomOperation);
    EXPECT_FALSE(request.data(ZQRestfulRequest::eRestfulUserRole).isValid());
    // A request without a reply counts as finished, and aborting or releasing it must do no harm.
    // Callers can therefore use these methods before the first send.
    EXPECT_TRUE(request.isFinished());
    request.toAbort();
    request.releaseReplayPtr();
    EXPECT_EQ(request.replayPtr(), nullptr);
}

TEST(ZQRestfulRequest, UnsupportedOperationIssuesNothing)
{
    HttpServer server;
    QNetworkAccessManager manager;
    ZQRestfulRequest third(QNetworkRequest(url(server, "/x")), ZQRestfulRequest::eRestfulPlain);
    ZQRestfulRequest fifth;
    // Neither request names an operation, so send() has nothing to issue and leaves the reply
    // null.
    third.send(&manager, false);
    fifth.send(&manager, false);
    EXPECT_EQ(third.replayPtr(), nullptr);
    EXPECT_EQ(fifth.replayPtr(), nullptr);
    EXPECT_TRUE(third.isFinished());
    EXPECT_TRUE(server.requests().empty());
}

TEST(ZQRestfulRequest, GetJoinsTheBodyAndKeepsHeaders)
{
    HttpServer server;
    server.setDefault([](const testsupport::HttpRequest &) { return HttpResponse::json("{}"); });
    QNetworkAccessManager manager;

    struct Case
    {
        const char *name;
        std::string path;
        QByteArray body;
        // With directJoin the body is appended to the URL as it stands; without it a "?" goes in
        // between. So "/api/list" and "a=1" joined directly become the path "/api/lista=1" with an
        // empty query, which is why a caller who joins directly must bring the "?" along.
        bool directJoin;
        std::string expectedPath;
        std::string expectedQuery;
    } cases[] = {
        {"question mark", "/api/list", "a=1&b=2", false, "/api/list", "a=1&b=2"},
        {"direct join", "/api/list", "?a=1&b=2", true, "/api/list", "a=1&b=2"},
        {"direct join without separator", "/api/list", "a=1", true, "/api/lista=1", ""},
        {"empty body", "/api/list", "", false, "/api/list", ""},
    };
    for (const Case &c : cases) {
        // The server is shared by the cases, so its record is emptied to make the count of one
        // below belong to this case alone.
        server.clearRequests();
        QNetworkRequest base(url(server, c.path));
        ZQRestfulRequest request(base, QNetworkAccessManager::GetOperation, c.body,
                                 ZQRestfulRequest::eRestfulPlain);
        request.setRawHeader("X-Client", "quenlor");
        ASSERT_TRUE(sendAndWait(request, manager, c.directJoin)) << c.name;
        ASSERT_EQ(server.requests().size(), 1u) << c.name;
        const auto got = server.requests().front();
        EXPECT_EQ(got.path, c.expectedPath) << c.name;
        EXPECT_EQ(got.query, c.expectedQuery) << c.name;
        // The server records header names in lower case, whatever case the request used. count()
        // comes first so that a missing header fails the expectation instead of throwing from
        // at().
        EXPECT_EQ(got.headers.count("x-client") ? got.headers.at("x-client") : "", "quenlor")
            << c.name;
    }
}

TEST(ZQRestfulRequest, EmptyGetBodyLeavesALoneQuestionMark)
{
    HttpServer server;
    QNetworkAccessManager manager;
    ZQRestfulRequest request(QNetworkRequest(url(server, "/p")),
                             QNetworkAccessManager::GetOperation, QByteArray(),
                             ZQRestfulRequest::eRestfulPlain);
    request.send(&manager, false);
    ASSERT_NE(request.replayPtr(), nullptr);
    // The check looks at the reply's own URL because the server's record splits path from query,
    // and there a lone "?" looks the same as no query.
    EXPECT_TRUE(request.replayPtr()->request().url().toString().endsWith("/p?"));
}

TEST(ZQRestfulRequest, PostCarriesHeadersAndBody)
{
    HttpServer server;
    server.route("POST", "/login", HttpResponse::json(R"({"ok":true})"));
    QNetworkAccessManager manager;
    ZQRestfulRequest request(QNetworkRequest(url(server, "/login")),
                             QNetworkAccessManager::PostOperation, "user=a&password=b",
                             ZQRestfulRequest::eRestfulPlain);
    request.setRawHeader("X-Client", "quenlor");
    ASSERT_TRUE(sendAndWait(request, manager, false));
    EXPECT_EQ(request.replayPtr()->error(), QNetworkReply::NoError);
    EXPECT_EQ(request.replayPtr()->readAll(), R"({"ok":true})");
    const auto got = server.requests().front();
    EXPECT_EQ(got.body, "user=a&password=b");
    EXPECT_EQ(got.headers.at("x-client"), "quenlor");
    // The test names no content type, so this is the one a POST goes out with when its caller sets
    // none.
    EXPECT_EQ(got.headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST(ZQRestfulRequest, OtherOperations)
{
    HttpServer server;
    server.setDefault([](const testsupport::HttpRequest &) { return HttpResponse::text("x"); });
    QNetworkAccessManager manager;
    // The three operations get the same body, but only the method that reaches the server is
    // compared.
    for (auto op : {QNetworkAccessManager::HeadOperation, QNetworkAccessManager::PutOperation,
                    QNetworkAccessManager::DeleteOperation}) {
        server.clearRequests();
        ZQRestfulRequest request(QNetworkRequest(url(server, "/r")), op, "body",
                                 ZQRestfulRequest::eRestfulPlain);
        ASSERT_TRUE(sendAndWait(request, manager, false)) << op;
        ASSERT_EQ(server.requests().size(), 1u);
        const char *method = op == QNetworkAccessManager::HeadOperation  ? "HEAD"
                             : op == QNetworkAccessManager::PutOperation ? "PUT"
                                                                         : "DELETE";
        EXPECT_EQ(server.requests().front().method, method);
    }
}

// The protocol setting is read from the program's own folder, the one the
// whole process agrees on (it follows the program-folder override).
TEST(ZQRestfulRequest, SettingsFileIsInTheProgramFolder)
{
    QTemporaryDir dir;
    // The variable belongs to the whole process, so it is put back right after the one call that
    // needs it. qgetenv() gives an empty array for an unset variable, hence the unset for an empty
    // old value.
    const QByteArray old = qgetenv("QUENLOR_APP_DIR");
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(dir.path()));
    const QString file = ZQRestfulRequest::settingsFile();
    if (old.isEmpty())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", old);
    EXPECT_EQ(file, dir.path() + QStringLiteral("/config/davevo.ini"));
}

TEST(ZQRestfulRequest, SslProtocolHasATls12Floor)
{
    struct Case
    {
        // The configured value is a plain int, so numbers that match no protocol, such as 9999 and
        // -1, must also end at the floor. A setting that admits anything below TLS 1.2 is raised
        // to TlsV1_2OrLater, while TlsV1_2 and TlsV1_3OrLater already meet the floor and stay as
        // they are.
        int configured;
        QSsl::SslProtocol expected;
    } cases[] = {
        {QSsl::TlsV1SslV3, QSsl::TlsV1_2OrLater},
        {QSsl::SslV3, QSsl::TlsV1_2OrLater},
        {QSsl::AnyProtocol, QSsl::TlsV1_2OrLater},
        {QSsl::TlsV1_0, QSsl::TlsV1_2OrLater},
        {QSsl::TlsV1_1OrLater, QSsl::TlsV1_2OrLater},
        {QSsl::SecureProtocols, QSsl::TlsV1_2OrLater},
        {QSsl::TlsV1_2, QSsl::TlsV1_2},
        {QSsl::TlsV1_3OrLater, QSsl::TlsV1_3OrLater},
        {9999, QSsl::TlsV1_2OrLater},
        {-1, QSsl::TlsV1_2OrLater},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZQRestfulRequest::effectiveSslProtocol(c.configured), c.expected) << c.configured;

    ZQRestfulRequest secure(QNetworkRequest(QUrl("https://a.example/")),
                            QNetworkAccessManager::PostOperation, QByteArray(),
                            ZQRestfulRequest::eRestfulSecure);
    const QSslConfiguration tls = secure.request().sslConfiguration();
    EXPECT_EQ(tls.peerVerifyMode(), QSslSocket::VerifyPeer);
    // The protocol setting comes from a file this test does not control, so any result at or above
    // the floor is accepted.
    EXPECT_TRUE(tls.protocol() == QSsl::TlsV1_2OrLater || tls.protocol() == QSsl::TlsV1_2 ||
                tls.protocol() == QSsl::TlsV1_3 || tls.protocol() == QSsl::TlsV1_3OrLater);
}

TEST(ZQRestfulRequest, HttpsVerifiesThePeer)
{
    struct Case
    {
        // The two failing modes cover separate checks: one certificate has no trusted issuer, the
        // other does not fit the host name.
        HttpServer::Mode mode;
        bool ok;
    } cases[] = {
        {HttpServer::Mode::Https, true},
        {HttpServer::Mode::HttpsUntrusted, false},
        {HttpServer::Mode::HttpsWrongHost, false},
    };
    for (const Case &c : cases) {
        HttpServer server(c.mode);
        server.route("GET", "/v", HttpResponse::json("{}"));
        QNetworkAccessManager manager;
        ZQRestfulRequest request(QNetworkRequest(url(server, "/v")),
                                 QNetworkAccessManager::GetOperation, "x=1",
                                 ZQRestfulRequest::eRestfulSecure);
        QSignalSpy sslErrors(&request, &ZQRestfulRequest::signal_sslErrors);
        QSignalSpy errors(&request, &ZQRestfulRequest::signal_error);
        // This holds for the failing cases too, since a reply refused during the TLS handshake
        // still finishes.
        ASSERT_TRUE(sendAndWait(request, manager, false));
        EXPECT_EQ(request.replayPtr()->error() == QNetworkReply::NoError, c.ok)
            << static_cast<int>(c.mode) << " " << request.replayPtr()->errorString().toStdString();
        // A refused certificate is reported through both signals, signal_sslErrors and
        // signal_error; an accepted one through neither.
        EXPECT_EQ(sslErrors.isEmpty(), c.ok);
        EXPECT_EQ(errors.isEmpty(), c.ok);
    }
}

TEST(ZQRestfulRequest, ReleaseAndAbort)
{
    HttpServer server;
    HttpResponse silent;
    // With no answer from the server, the reply is still open when toAbort() is called.
    silent.silent = true;
    server.route("GET", "/slow", silent);
    QNetworkAccessManager manager;
    ZQRestfulRequest request(QNetworkRequest(url(server, "/slow")),
                             QNetworkAccessManager::GetOperation, "",
                             ZQRestfulRequest::eRestfulPlain);
    QSignalSpy errors(&request, &ZQRestfulRequest::signal_error);
    request.send(&manager, true);
    ASSERT_NE(request.replayPtr(), nullptr);
    EXPECT_FALSE(request.isFinished());
    request.toAbort();
    // No event loop runs between toAbort() and these checks, so the abort must have finished the
    // reply and reported the cancellation by the time it returns.
    EXPECT_TRUE(request.isFinished());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).value<QNetworkReply::NetworkError>(),
              QNetworkReply::OperationCanceledError);
    // Aborting stops the reply but keeps it, so its error can still be read; releaseReplayPtr() is
    // what drops the pointer.
    EXPECT_NE(request.replayPtr(), nullptr);
    request.releaseReplayPtr();
    EXPECT_EQ(request.replayPtr(), nullptr);
    EXPECT_TRUE(request.isFinished());
}

TEST(ZQRestfulRequest, AbandonedReplyIsSilent)
{
    HttpServer server;
    // Both flags are shared pointers because the answer that uses them runs on the server's side
    // and may outlive this body.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    auto answered = std::make_shared<std::atomic<bool>>(false);
    server.route("GET", "/slow", heldAnswer(gate, answered, "{}"));
    server.route("GET", "/ok", HttpResponse::json("{}"));
    QNetworkAccessManager manager;
    ZQRestfulRequest request(QNetworkRequest(url(server, "/slow")),
                             QNetworkAccessManager::GetOperation, "",
                             ZQRestfulRequest::eRestfulPlain);
    QSignalSpy finished(&request, &ZQRestfulRequest::signal_finished);
    QSignalSpy errors(&request, &ZQRestfulRequest::signal_error);
    request.send(&manager, true);
    // Abandoned while the server holds it, so that its answer comes after.
    ASSERT_TRUE(waitForRequests(server, 1, 30000));
    // Unlike toAbort(), which reports OperationCanceledError, this ends the request without any
    // signal, so both spies must stay empty to the end.
    request.abandonReply();
    EXPECT_TRUE(request.isFinished());
    // The answer comes now; a request sent after it finishes after it.
    gate->store(true);
    ASSERT_TRUE(waitFor([&] { return answered->load(); }, 30000));
    // The marker gives the silence a meaning: without a later request that did finish, empty spies
    // could just mean that the client had not read the held answer yet.
    ZQRestfulRequest marker(QNetworkRequest(url(server, "/ok")),
                            QNetworkAccessManager::GetOperation, "",
                            ZQRestfulRequest::eRestfulPlain);
    QSignalSpy markerFinished(&marker, &ZQRestfulRequest::signal_finished);
    marker.send(&manager, true);
    ASSERT_TRUE(waitFor([&] { return markerFinished.count() == 1; }, 30000));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

namespace {

// The process default trusts only the system's roots (not the test CA) while it lives.
class SystemRootsOnly
{
public:
    // Copies the current default and changes just its CA list, so the other TLS settings stay as
    // they were.
    SystemRootsOnly()
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration plain = m_saved;
        plain.setCaCertificates(QSslConfiguration::systemCaCertificates());
        QSslConfiguration::setDefaultConfiguration(plain);
    }
    ~SystemRootsOnly()
    {
        QSslConfiguration::setDefaultConfiguration(m_saved);
        // The test sets an extra CA file while this object lives. Clearing it here also covers an
        // ASSERT that leaves the test early, so later tests do not inherit the file.
        Zq::Tls::setExtraCaFile({});
    }

private:
    QSslConfiguration m_saved;
};

} // namespace

// Both the secure request and the plain request's query form take their TLS settings from
// the one TLS policy: its extra CA file is trusted, verification stays on.
TEST(ZQRestfulRequest, TrustComesFromTheTlsPolicy)
{
    HttpServer server(HttpServer::Mode::Https);
    server.route("GET", "/v", HttpResponse::json("{}"));
    // Without this the process default would already trust the test CA, and the round without the
    // extra CA file would succeed as well.
    const SystemRootsOnly systemRoots;
    for (const bool extraCa : {false, true}) {
        Zq::Tls::setExtraCaFile(extraCa ? server.caCertificateFile() : std::string());
        for (const auto type :
             {ZQRestfulRequest::eRestfulSecure, ZQRestfulRequest::eRestfulPlain}) {
            // A manager keeps connections open for reuse. A new one for each request forces a new
            // handshake, so a round cannot pass on a connection made under the earlier trust
            // settings.
            QNetworkAccessManager manager;
            ZQRestfulRequest request(QNetworkRequest(url(server, "/v")),
                                     QNetworkAccessManager::GetOperation, "x=1", type);
            ASSERT_TRUE(sendAndWait(request, manager, false));
            // Success must follow the extra CA file alone: both request types fail without it and
            // both succeed with it.
            EXPECT_EQ(request.replayPtr()->error() == QNetworkReply::NoError, extraCa)
                << "type " << type << " extra CA " << extraCa << " "
                << request.replayPtr()->errorString().toStdString();
        }
    }
}
