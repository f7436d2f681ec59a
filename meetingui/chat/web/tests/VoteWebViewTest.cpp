// The vote window's web view over the real web engine: a page served on
// 127.0.0.1 loads; a self-signed server is refused and a closed port fails,
// each reported as a failed load; the process's proxy setting is left alone;
// a page the program's further authority certified loads.
#include "meetingui/chat/web/RCustomWebEnginePage.h"
#include "meetingui/chat/web/RVoteWebEngineWidget.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/HttpServer.h"
#include "testsupport/TestCertificates.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebEngineView>

#include <gtest/gtest.h>

using testsupport::HttpResponse;
using testsupport::HttpServer;

namespace {

// Loads the address and waits for the page's answer.
bool load(RVoteWebEngineWidget &widget, const QUrl &url)
{
    QSignalSpy finished(&widget, &RVotePageView::loadFinished);
    widget.loadUrl(url);
    if (finished.isEmpty() && !finished.wait(30000))
        return false;
    return finished.takeFirst().at(0).toBool();
}

} // namespace

TEST(VoteWebView, APageLoadsAnUntrustedServerAndAClosedPortDoNot)
{
    const bool systemProxy = QNetworkProxyFactory::usesSystemConfiguration();
    RVoteWebEngineWidget widget;
    widget.resize(878, 607);
    widget.show();
    EXPECT_EQ(QNetworkProxyFactory::usesSystemConfiguration(), systemProxy);
    EXPECT_EQ(widget.view()->contextMenuPolicy(), Qt::NoContextMenu);

    HttpServer pages(HttpServer::Mode::Http);
    ASSERT_TRUE(pages.listening());
    pages.route("GET", "/vote", HttpResponse::text("<html><body>vote here</body></html>"));
    EXPECT_TRUE(load(widget, QUrl(QString::fromStdString(pages.baseUrl() + "/vote?token=T"))));

    HttpServer untrusted(HttpServer::Mode::HttpsUntrusted);
    ASSERT_TRUE(untrusted.listening());
    untrusted.route("GET", "/vote", HttpResponse::text("<html><body>forged</body></html>"));
    EXPECT_FALSE(load(widget, QUrl(QString::fromStdString(untrusted.baseUrl() + "/vote"))));
    EXPECT_GE(widget.page()->refusedCertificates(), 1);

    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    EXPECT_FALSE(load(widget, QUrl(QStringLiteral("https://127.0.0.1:%1/vote").arg(port))));
}

// The program's further authority (the local service's CA) is the one the
// page accepts beyond the system's roots: a page it certified for this host
// loads; one for another host, a self-signed one, and any page while no
// such authority is set are refused.
TEST(VoteWebView, APageTheTrustedExtraAuthorityCertifiedLoads)
{
    QTemporaryDir dir;
    const QString caFile = dir.filePath("ca.pem");
    {
        QFile file(caFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(testsupport::testCaCertificatePem()));
    }
    const std::string before = Zq::Tls::extraCaFile();
    RVoteWebEngineWidget widget;
    widget.resize(878, 607);
    widget.show();
    HttpServer certified(HttpServer::Mode::Https);
    HttpServer otherHost(HttpServer::Mode::HttpsWrongHost);
    HttpServer selfSigned(HttpServer::Mode::HttpsUntrusted);
    for (HttpServer *server : {&certified, &otherHost, &selfSigned}) {
        ASSERT_TRUE(server->listening());
        server->route("GET", "/vote", HttpResponse::text("<html><body>vote here</body></html>"));
    }
    const auto url = [](const HttpServer &s) {
        return QUrl(QString::fromStdString(s.baseUrl() + "/vote?token=T"));
    };

    // No further authority yet: the web engine's own trust refuses it.
    Zq::Tls::setExtraCaFile(std::string());
    EXPECT_FALSE(load(widget, url(certified)));
    const int refusedBefore = widget.page()->refusedCertificates();
    EXPECT_GE(refusedBefore, 1);

    Zq::Tls::setExtraCaFile(caFile.toStdString());
    // Each server once in a fresh page: the engine remembers an accepted
    // certificate for its host and port.
    EXPECT_FALSE(load(widget, url(otherHost)));
    EXPECT_FALSE(load(widget, url(selfSigned)));
    EXPECT_EQ(widget.page()->refusedCertificates(), refusedBefore + 2);
    RVoteWebEngineWidget fresh;
    fresh.resize(878, 607);
    fresh.show();
    EXPECT_TRUE(load(fresh, url(certified)));
    EXPECT_EQ(fresh.page()->refusedCertificates(), 0);
    Zq::Tls::setExtraCaFile(before);
}

// The local service's own create page, at the address it hands out, shows
// in the web view with the user's token: its authority is the program's.
TEST(VoteWebView, TheLocalServicesCreatePageShows)
{
    QTemporaryDir data;
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << error.toStdString();
    const std::string before = Zq::Tls::extraCaFile();
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());

    testsupport::HttpRequest login;
    login.method = "POST";
    login.path = "/api/v3/user/login";
    login.body = "account=alice&pwd=alice-local-1";
    const QString token =
        QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(login).body))
            .object()["data"]
            .toObject()["token"]
            .toString();
    ASSERT_FALSE(token.isEmpty());
    testsupport::HttpRequest ask;
    ask.method = "POST";
    ask.path = "/api/v3/vote/create_url";
    ask.body = R"({"confId":"5001"})";
    ask.headers["authorization"] = token.toStdString();
    QUrl page(QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(ask).body))
                  .object()["data"]
                  .toObject()["createUrl"]
                  .toString());
    ASSERT_EQ(page.scheme(), "https");
    QUrlQuery query(page);
    query.addQueryItem("token", QString::fromLatin1(QUrl::toPercentEncoding(token)));
    page.setQuery(query);

    RVoteWebEngineWidget widget;
    widget.resize(878, 607);
    widget.show();
    EXPECT_TRUE(load(widget, page));
    EXPECT_EQ(widget.page()->refusedCertificates(), 0);
    EXPECT_EQ(widget.page()->title(), "New poll");
    Zq::Tls::setExtraCaFile(before);
}

TEST(VoteWebView, InstalledItIsTheVoteWindowsPageView)
{
    RVoteWebEngineWidget::install();
    QWidget parent;
    RVotePageView *made = RVotePageView::make(&parent);
    EXPECT_NE(dynamic_cast<RVoteWebEngineWidget *>(made), nullptr);
    EXPECT_EQ(made->parentWidget(), &parent);
    RVotePageView::setMaker({});
}
