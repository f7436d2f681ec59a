// The vote window's web view over the real web engine: a page served on
// 127.0.0.1 loads; a self-signed server is refused and a closed port fails,
// each reported as a failed load; the process's proxy setting is left alone.
#include "meetingui/chat/web/RCustomWebEnginePage.h"
#include "meetingui/chat/web/RVoteWebEngineWidget.h"
#include "testsupport/HttpServer.h"
#include "testsupport/TestMain.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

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

TEST(VoteWebView, InstalledItIsTheVoteWindowsPageView)
{
    RVoteWebEngineWidget::install();
    QWidget parent;
    RVotePageView *made = RVotePageView::make(&parent);
    EXPECT_NE(dynamic_cast<RVoteWebEngineWidget *>(made), nullptr);
    EXPECT_EQ(made->parentWidget(), &parent);
    RVotePageView::setMaker({});
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &) {
        // The web engine shares OpenGL contexts, set before the application
        // object; its sandbox does not run as root.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    };
    return testsupport::runTests(argc, argv, options);
}
