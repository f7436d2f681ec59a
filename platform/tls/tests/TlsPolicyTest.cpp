/*
 * Tries the TLS policy with OpenSSL, libcurl and Qt clients against local HTTPS servers, and tries
 * the chain check on certificates made during the test. The client helpers make one connection
 * each and reduce it to a result, which the tests compare with tables of expected outcomes. The
 * extra CA path is shared by the whole process, so a test sets it before preparing a client, and
 * the fixture clears it afterwards.
 */
#include "platform/tls/RCertificateAuthority.h"
#include "platform/tls/RTlsPolicy.h"
#include "platform/tls/RTlsPolicyQt.h"
#include "testsupport/HttpServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTimer>

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testsupport::HttpServer;

namespace {

// Resets the process-wide trust after each test.
class TlsPolicyTest : public ::testing::Test
{
protected:
    void TearDown() override { Zq::Tls::setExtraCaFile({}); }
};

// A raw OpenSSL client handshake against the server on 127.0.0.1.
bool handshake(const HttpServer &server, const std::string &host, std::string *why = nullptr)
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    // From here on ok carries the first failure forward: later connection steps are skipped, while
    // the clean-up at the end still runs.
    bool ok = Zq::Tls::configure(ctx, why);
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(server.port());
    // The connection goes to loopback whatever host says; host affects only the name check and
    // SNI.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ok = ok && ::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0;
    SSL *ssl = SSL_new(ctx);
    ok = ok && Zq::Tls::bindHost(ssl, host);
    SSL_set_fd(ssl, fd);
    ok = ok && SSL_connect(ssl) == 1 && SSL_get_verify_result(ssl) == X509_V_OK;
    // SSL_set_fd does not hand over the socket, so SSL_free leaves it open and it is closed
    // separately.
    SSL_free(ssl);
    ::close(fd);
    SSL_CTX_free(ctx);
    return ok;
}

long curlStatus(const HttpServer &server, CURLcode *code)
{
    CURL *curl = curl_easy_init();
    const std::string url = server.baseUrl() + "/x";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
    // The body is thrown away, but the callback must return the full byte count, or curl stops
    // with a write error. The unary plus turns the lambda into a plain function pointer, which the
    // variadic curl_easy_setopt needs.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char *, size_t s, size_t n, void *) { return s * n; });
    EXPECT_TRUE(Zq::Tls::configureCurl(curl));
    *code = curl_easy_perform(curl);
    // Stays 0 when no HTTP response came, for instance after a refused handshake.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return status;
}

int qtStatus(const HttpServer &server, QSslConfiguration config, QNetworkReply::NetworkError *error)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(QString::fromStdString(server.baseUrl() + "/x")));
    request.setSslConfiguration(config);
    QNetworkReply *reply = nam.get(request);
    QEventLoop loop;
    // The reply finishes from within the event loop, so connecting after get() does not miss the
    // signal.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait if the reply never finishes. Such a reply may still report NoError, but
    // without response headers its status is 0, which is why the caller checks for 200 as well.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    *error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

// One row: the server's kind of certificate, whether the test CA becomes the extra CA, and whether
// the three clients must all accept or all refuse.
struct Case
{
    HttpServer::Mode mode;
    bool trustTestCa;
    bool accepted;
};

// The server's certificate is signed by the test CA for 127.0.0.1, or not
// signed by it (untrusted), or signed for another host (wrong host).
const Case kCases[] = {
    {HttpServer::Mode::Https, true, true},
    {HttpServer::Mode::Https, false, false},
    {HttpServer::Mode::HttpsUntrusted, true, false},
    {HttpServer::Mode::HttpsWrongHost, true, false},
};

TEST_F(TlsPolicyTest, OpenSslCurlAndQtAcceptOnlyATrustedPeerForItsHost)
{
    // The first two rows use the same kind of server and differ only in trust: with the CA file
    // set the chain is accepted, with an empty path the issuer is unknown and the clients must
    // refuse. The last row trusts the CA, so there the refusal must come from the host name.
    for (const Case &c : kCases) {
        HttpServer server(c.mode);
        server.route("GET", "/x", testsupport::HttpResponse::text("ok"));
        ASSERT_TRUE(server.listening()) << server.errorText();
        // Must come before the clients, which read the path while being set up. An empty string
        // also clears what the previous row left.
        Zq::Tls::setExtraCaFile(c.trustTestCa ? server.caCertificateFile() : std::string());
        const std::string label = "mode " + std::to_string(static_cast<int>(c.mode)) +
                                  (c.trustTestCa ? " trusted" : " untrusted");

        EXPECT_EQ(handshake(server, "127.0.0.1"), c.accepted) << label;

        CURLcode code = CURLE_OK;
        const long status = curlStatus(server, &code);
        EXPECT_EQ(code == CURLE_OK && status == 200, c.accepted) << label << " curl " << code;

        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        const int qt = qtStatus(server, Zq::Tls::qtConfiguration(), &error);
        EXPECT_EQ(error == QNetworkReply::NoError && qt == 200, c.accepted)
            << label << " qt " << error;
    }
}

TEST_F(TlsPolicyTest, QtConfigurationRaisesAnOldProtocolAndKeepsVerification)
{
    // Starts from TLS 1.0 without verification, so the expected values can only come from
    // qtConfiguration replacing both.
    QSslConfiguration weak = QSslConfiguration::defaultConfiguration();
    weak.setProtocol(QSsl::TlsV1_0);
    weak.setPeerVerifyMode(QSslSocket::VerifyNone);
    const QSslConfiguration fixed = Zq::Tls::qtConfiguration(weak);
    EXPECT_EQ(fixed.protocol(), QSsl::TlsV1_2OrLater);
    EXPECT_EQ(fixed.peerVerifyMode(), QSslSocket::VerifyPeer);
}

TEST_F(TlsPolicyTest, AMissingCaFileFailsClosed)
{
    // Setting the path does not open the file; the failure appears when configure tries to load
    // it.
    Zq::Tls::setExtraCaFile("/nonexistent/ca.pem");
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    std::string why;
    EXPECT_FALSE(Zq::Tls::configure(ctx, &why));
    // "CA file" occurs in the message for the extra file but not in the one for the system's
    // roots, so this tells which step failed.
    EXPECT_NE(why.find("CA file"), std::string::npos) << why;
    SSL_CTX_free(ctx);
    EXPECT_FALSE(Zq::Tls::configure(nullptr));
    EXPECT_FALSE(Zq::Tls::bindHost(nullptr, "127.0.0.1"));
}

// The web engine's further check, for a page of the local service: a chain
// the trusted authority issued for the page's host, and nothing else.
TEST_F(TlsPolicyTest, OnlyTheTrustedAuthoritysCertificateForTheHostPassesTheWebCheck)
{
    using Zq::Tls::RCertificateAuthority;
    // The directory must last for the whole test, because the CA file is read again on each check.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RCertificateAuthority::Identity authority =
        RCertificateAuthority::makeAuthority("Trusted test authority", 30);
    const RCertificateAuthority::Identity stranger =
        RCertificateAuthority::makeAuthority("Another authority", 30);
    ASSERT_FALSE(authority.certificatePem.empty());
    const std::string caFile = dir.filePath(QStringLiteral("ca.pem")).toStdString();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(caFile) << authority.certificatePem;

    const struct
    {
        const char *what;
        const RCertificateAuthority::Identity *issuer; // null: self-signed
        const char *names;
        const char *host;
        bool accepted;
    } cases[] = {
        {"its name", &authority, "DNS:localhost,IP:127.0.0.1", "localhost", true},
        {"its address", &authority, "DNS:localhost,IP:127.0.0.1", "127.0.0.1", true},
        {"its name in capitals", &authority, "DNS:localhost", "LOCALHOST", true},
        {"another host", &authority, "DNS:localhost,IP:127.0.0.1", "example.org", false},
        {"another address", &authority, "IP:127.0.0.1", "127.0.0.2", false},
        {"a whole-label wildcard", &authority, "DNS:*.example.org", "live.example.org", true},
        {"a partial wildcard", &authority, "DNS:l*.example.org", "live.example.org", false},
        {"another authority", &stranger, "DNS:localhost", "localhost", false},
        {"self-signed", nullptr, "DNS:localhost", "localhost", false},
        {"no host", &authority, "DNS:localhost", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty Identity makes issueServer sign the leaf with its own key. The common name
        // "page" equals none of the hosts, so acceptance rests on the names column.
        const RCertificateAuthority::Identity leaf = RCertificateAuthority::issueServer(
            c.issuer ? *c.issuer : RCertificateAuthority::Identity(), "page", c.names, 30);
        ASSERT_FALSE(leaf.certificatePem.empty());
        const QList<QSslCertificate> chain =
            QSslCertificate::fromData(QByteArray::fromStdString(leaf.certificatePem));
        // The chain is the leaf alone, without its issuer, so the check has to find the authority
        // in the CA file.
        ASSERT_EQ(chain.size(), 1);
        // Set again for each row, because the end of the row clears it.
        Zq::Tls::setExtraCaFile(caFile);
        EXPECT_EQ(Zq::Tls::issuedByExtraAuthority(chain, QString::fromLatin1(c.host)), c.accepted);
        // Without the further authority nothing passes.
        Zq::Tls::setExtraCaFile({});
        EXPECT_FALSE(Zq::Tls::issuedByExtraAuthority(chain, QString::fromLatin1(c.host)));
    }
}

} // namespace
