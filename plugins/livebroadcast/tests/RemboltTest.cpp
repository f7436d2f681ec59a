// The live-broadcast listener on a real X display (the web engine draws with
// OpenGL): which playing-status messages open a page, the one view reused
// and gone with its window, and the library as a host loads it by its path.
#include "plugins/livebroadcast/Rembolt.h"
#include "plugins/livebroadcast/RemboltWindow.h"
#include "plugins/livebroadcast/tests/RemboltListener.h"

#include "messages/RServerDomainInfo_t.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/BuiltPlugin.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/QtWait.h"
#include "testsupport/TestCertificates.h"

#include <QCoreApplication>
#include <QFile>
#include <QPluginLoader>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// The Qt messages written while a test runs.
QStringList g_logged;
// Takes the place of the installed handler rather than adding to it, so while it is set the texts
// go only to g_logged. Severity and source position are dropped.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_logged << text;
}

} // namespace

// Tries the address filter alone, with no window or message. An address opens only with https, a
// listed host and that entry's port, where an entry without a port stands for 443.
TEST(RemboltPages, OnlyHttpsPagesOfTheServiceHostsOpen)
{
    // A name and an IPv6 literal come without a port, and another of each with one, so the port
    // rule is tried on both forms. The brackets keep the colons of a literal apart from the one
    // before the port.
    const QStringList hosts{QStringLiteral("meet.example.com"),
                            QStringLiteral("media.example.com:8443"),
                            QStringLiteral("[2001:db8::1]"), QStringLiteral("[2001:db8::2]:8443")};
    struct Case
    {
        const char *address;
        bool opens;
    };
    const Case cases[] = {
        {"https://meet.example.com/live/42?t=1", true},
        {"https://MEET.example.com/live/42", true},
        {"https://meet.example.com:443/live", true},
        {"https://media.example.com:8443/live", true},
        {"http://meet.example.com/live", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>x</b>", false},
        {"javascript:alert(1)", false},
        {"zqapp://meet.example.com/live", false},
        {"https://evil.example.org/live", false},
        {"https://meet.example.com.evil.org/live", false},
        {"https://meet.example.com@evil.org/live", false},
        {"https://evil.org@meet.example.com/live", false},
        {"https://meet.example.com:8443/live", false},
        {"https://media.example.com/live", false},
        {"https:///live", false},
        {"https://[2001:db8::1]/live", true},
        {"https://[2001:DB8:0::1]:443/live", true},
        {"https://[2001:db8::1]:8443/live", false},
        {"https://[2001:db8::2]:8443/live", true},
        {"https://[2001:db8::2]/live", false},
        {"https://[2001:db8::3]/live", false},
        {"", false},
    };
    for (const Case &c : cases) {
        QString why;
        const QUrl url = RemboltWindow::allowedPage(QString::fromUtf8(c.address), hosts, &why);
        // An empty URL is the filter's refusal, so the address and the reason are printed to tell
        // which row failed.
        EXPECT_EQ(!url.isEmpty(), c.opens) << c.address << " " << why.toStdString();
        if (!c.opens) {
            EXPECT_FALSE(why.isEmpty()) << c.address;
        }
    }
    // The last argument is null here: a caller that does not want the reason may leave it out.
    EXPECT_TRUE(RemboltWindow::allowedPage(QStringLiteral("https://meet.example.com/"), {}, nullptr)
                    .isEmpty())
        << "no service host known: nothing opens";
}

// Follows one listener from refused messages through a first page, a second one and a close to a
// fresh view. The steps build on each other, so their order matters.
TEST_F(RemboltListener, APlayingLivePageOpensInOneViewReusedAndGoneWhenClosed)
{
    RemboltWindow listener(&config);
    struct Case
    {
        const char *what;
        std::string data;
        std::string from;
    };
    // These rows run before anything has opened, so a null view proves that the message was
    // ignored. Once a view exists, a refusal shows only in its unchanged address.
    const Case refused[] = {
        {"another sender", page("https://meet.example.com/live/1"), "davevo"},
        {"empty kvalue", R"({"kvalue":"","vvalue":1})", "livelistplugin"},
        {"no data", "{}", "livelistplugin"},
        {"vvalue as a string", R"({"kvalue":"https://meet.example.com/live/1","vvalue":"1"})",
         "livelistplugin"},
        {"http", page("http://meet.example.com/live/1"), "livelistplugin"},
        {"another host", page("https://evil.example.org/live/1"), "livelistplugin"},
    };
    for (const Case &c : refused) {
        playing(c.data, c.from);
        EXPECT_EQ(listener.view(), nullptr) << c.what;
    }
    // The data and the sender are those of a message that opens a page, so only the endpoint can
    // be the reason that nothing happens.
    bus.push("rrazuvoda:live:lives:id:other", page("https://meet.example.com/live/1"),
             "livelistplugin", 1);
    EXPECT_EQ(listener.view(), nullptr) << "another endpoint";

    playing(page("https://meet.example.com/live/1"));
    // The guarded pointer turns null when the view is destroyed, which is how the close further
    // down is observed.
    QPointer<QWebEngineView> view = listener.view();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    // The requested address is known without a finished load, so the test needs no server behind
    // these host names.
    EXPECT_EQ(view->page()->requestedUrl(),
              QUrl(QStringLiteral("https://meet.example.com/live/1")));
    EXPECT_FALSE(view->settings()->testAttribute(QWebEngineSettings::PluginsEnabled));
    // Without a parent the view is a window of its own, and no other widget's destruction takes it
    // along.
    EXPECT_EQ(view->parent(), nullptr);
    auto *livePage = qobject_cast<RemboltLivePage *>(view->page());
    ASSERT_NE(livePage, nullptr) << "the view's navigations go through the filter";
    EXPECT_EQ(livePage->allowedHosts(), QStringList({QStringLiteral("meet.example.com"),
                                                     QStringLiteral("media.example.com:8443")}));

    playing(page("https://meet.example.com/live/2"));
    EXPECT_EQ(listener.view(), view.data()) << "one view, reused";
    EXPECT_EQ(view->page()->requestedUrl(),
              QUrl(QStringLiteral("https://meet.example.com/live/2")));
    // A refused address must not disturb what is showing: the view stays on the second page.
    playing(page("file:///etc/passwd"));
    EXPECT_EQ(view->page()->requestedUrl(),
              QUrl(QStringLiteral("https://meet.example.com/live/2")));

    view->close();
    // The view may be destroyed only when the event loop runs, so the wait keeps handling events
    // and ends as soon as the pointer is null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }, 30000)) << "gone with its window";
    playing(page("https://media.example.com:8443/live/3"));
    ASSERT_NE(listener.view(), nullptr) << "the listener goes on after a close";
    EXPECT_EQ(listener.view()->page()->requestedUrl(),
              QUrl(QStringLiteral("https://media.example.com:8443/live/3")));
}

// The test's servers have a certificate of the test authority, which the web
// engine does not know; this page takes it, and only on this machine.
class TrustingLivePage : public RemboltLivePage
{
public:
    using RemboltLivePage::RemboltLivePage;

protected:
    // True tells the engine to go on loading in spite of the certificate error; false ends the
    // load.
    bool certificateError(const QWebEngineCertificateError &error) override
    {
        return error.url().host() == QLatin1String("127.0.0.1");
    }
};

// The page loaded from the service's host may not take the view elsewhere:
// a redirect and a link to another host stop there, and that host sees no
// request; a link on the service's own host opens.
TEST(RemboltPages, NavigationsAndRedirectsStayAtTheServiceHosts)
{
    testsupport::HttpServer service(testsupport::HttpServer::Mode::HttpsUntrusted);
    testsupport::HttpServer elsewhere(testsupport::HttpServer::Mode::HttpsUntrusted);
    ASSERT_TRUE(service.listening());
    ASSERT_TRUE(elsewhere.listening());
    const std::string away = elsewhere.baseUrl() + "/away";
    service.route("GET", "/redirect", testsupport::HttpResponse::redirect(away));
    testsupport::HttpResponse links;
    links.headers = {{"Content-Type", "text/html"}};
    links.body = "<html><body><a id='away' href='" + away +
                 "'>away</a> <a id='own' href='/own'>own</a></body></html>";
    service.route("GET", "/links", links);
    service.route("GET", "/own", testsupport::HttpResponse::text("own"));
    elsewhere.route("GET", "/away", testsupport::HttpResponse::text("away"));

    QWebEngineView view;
    auto *page = new TrustingLivePage(&view);
    view.setPage(page);
    // The entry carries the port this server was given, so the other server is off the list by its
    // port even at the same address.
    page->setAllowedHosts({QStringLiteral("127.0.0.1:%1").arg(service.port())});
    // Both spies are connected before the first load, so no early signal is lost.
    QSignalSpy refused(page, &RemboltLivePage::signal_navigationRefused);
    QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
    view.show();

    const QString base = QString::fromStdString(service.baseUrl());
    view.load(QUrl(base + "/redirect"));
    ASSERT_TRUE(refused.wait(testsupport::kWaitLimitMs)) << "the redirect was followed";
    EXPECT_TRUE(refused.last().at(0).toString().contains(QString::number(elsewhere.port())));

    loaded.clear();
    view.load(QUrl(base + "/links"));
    // The stopped load may still report its end first.
    QUENLOR_WAIT_UNTIL(!loaded.isEmpty() && loaded.last().at(0).toBool());
    refused.clear();
    // The script runs in the engine after this call has returned, so its effect has to be waited
    // for.
    page->runJavaScript(QStringLiteral("document.getElementById('away').click();"));
    ASSERT_TRUE(refused.wait(testsupport::kWaitLimitMs)) << "the link elsewhere was followed";
    // The service has been asked for other paths by now, so a bare request count would not show
    // that the link was followed.
    const auto askedForOwn = [&service] {
        for (const testsupport::HttpRequest &r : service.requests())
            if (r.path == "/own")
                return true;
        return false;
    };
    // The counterpart to the refused click: a filter that stopped every click would pass the
    // checks above but fail here.
    page->runJavaScript(QStringLiteral("document.getElementById('own').click();"));
    QUENLOR_WAIT_UNTIL(askedForOwn());
    // Asked last, so that it covers both the redirect and the link.
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

// The service's page opens when the program's further authority (the local
// service's CA) certified it for its host; a self-signed one, or one for
// another host, does not, whatever that authority.
TEST_F(RemboltListener, OnlyAPageTheFurtherAuthorityCertifiedLoads)
{
    QTemporaryDir dir;
    const QString caFile = dir.filePath(QStringLiteral("ca.pem"));
    {
        // The inner block closes the file at its end, so the certificate is wholly written before
        // its path is handed on.
        QFile file(caFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(testsupport::testCaCertificatePem()));
    }
    // The setting belongs to the whole process, so the earlier value is kept and put back after
    // the last case.
    const std::string before = Zq::Tls::extraCaFile();
    Zq::Tls::setExtraCaFile(caFile.toStdString());
    struct Case
    {
        testsupport::HttpServer::Mode mode;
        bool loads;
    };
    const Case cases[] = {
        {testsupport::HttpServer::Mode::Https, true},
        {testsupport::HttpServer::Mode::HttpsUntrusted, false},
        {testsupport::HttpServer::Mode::HttpsWrongHost, false},
    };
    for (const Case &c : cases) {
        testsupport::HttpServer service(c.mode);
        ASSERT_TRUE(service.listening());
        service.route("GET", "/live/1", testsupport::HttpResponse::text("live"));
        // By the name "localhost": the engine keeps an exception for a
        // host's certificate for the whole process, and the test of the
        // navigations above made one for 127.0.0.1's self-signed one.
        const std::string base = "https://localhost:" + std::to_string(service.port());
        slothjson::RServerDomainInfo_t server;
        server.domain_info = base;
        const std::string answer = json(server);
        // The answer names this round's server, which puts localhost with its port among the
        // allowed hosts. The text is captured by value because the handler stays in the bus after
        // the round's locals are gone.
        bus.replies["rrazuvoda:rapp:action:serverinfo"] = [answer](const slothjson::RMessage_t &) {
            return answer;
        };
        RemboltWindow listener(&config);
        playing(page((base + "/live/1").c_str()));
        // A view is expected even for a bad certificate: the address passes the host filter, and
        // the certificate is judged only during the load.
        ASSERT_NE(listener.view(), nullptr);
        QSignalSpy loaded(listener.view()->page(), &QWebEnginePage::loadFinished);
        QUENLOR_WAIT_UNTIL(!loaded.isEmpty());
        EXPECT_EQ(loaded.last().at(0).toBool(), c.loads) << static_cast<int>(c.mode);
        // A request is sent only after the TLS handshake, so a refused certificate must leave the
        // server with none at all.
        EXPECT_EQ(service.requestCount() > 0, c.loads) << static_cast<int>(c.mode);
    }
    Zq::Tls::setExtraCaFile(before);
}

TEST_F(RemboltListener, TheServiceMayHaveAnIpv6Address)
{
    slothjson::RServerDomainInfo_t server;
    // The two fields give the service in different forms, a whole URL and a bare host with a port.
    // The first allows port 443 of its address, the second only 8443.
    server.domain_info = "https://[2001:db8::1]/";
    server.server_info.addr = "[2001:db8::2]:8443";
    const std::string answer = json(server);
    bus.replies["rrazuvoda:rapp:action:serverinfo"] = [answer](const slothjson::RMessage_t &) {
        return answer;
    };
    RemboltWindow listener(&config);
    // Without a port this means 443, which does not match the listed 8443. It comes first, while a
    // null view can still show the refusal.
    playing(page("https://[2001:db8::2]/live/1"));
    EXPECT_EQ(listener.view(), nullptr) << "the second address has its own port";
    playing(page("https://[2001:db8::1]/live/1"));
    ASSERT_NE(listener.view(), nullptr);
    EXPECT_EQ(listener.view()->page()->requestedUrl(),
              QUrl(QStringLiteral("https://[2001:db8::1]/live/1")));
    playing(page("https://[2001:db8::2]:8443/live/2"));
    EXPECT_EQ(listener.view()->page()->requestedUrl(),
              QUrl(QStringLiteral("https://[2001:db8::2]:8443/live/2")));
}

TEST_F(RemboltListener, ARefusalIsLoggedByHostWithoutTheAddress)
{
    RemboltWindow listener(&config);
    g_logged.clear();
    // The handler is in place for this one message only and is put back before the checks, so
    // their own output is not collected.
    QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    playing(page("https://evil.example.org/live/7?viewerToken=secret-778899"));
    qInstallMessageHandler(previous);
    EXPECT_EQ(listener.view(), nullptr);
    const QString all = g_logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("evil.example.org"))) << all.toStdString();
    // A live's path and query can carry a viewer's token, so the log may name the host but neither
    // of these.
    EXPECT_FALSE(all.contains(QStringLiteral("secret-778899")));
    EXPECT_FALSE(all.contains(QStringLiteral("/live/7")));
}

TEST_F(RemboltListener, ThePageObjectStartsOneListenerAndHasNoPage)
{
    Rembolt object(&config);
    EXPECT_EQ(object.group(), 4);
    EXPECT_EQ(object.pluginId(), QStringLiteral("ZQLiveBroadcast"));
    EXPECT_EQ(object.pluginName(), QStringLiteral("Rembolt"));
    EXPECT_EQ(object.createWidget(), nullptr);
    RemboltWindow *first = object.listener();
    ASSERT_NE(first, nullptr);
    // Asking again must keep the listener already there; a second one would answer the same
    // messages too.
    EXPECT_EQ(object.createWidget(), nullptr);
    EXPECT_EQ(object.listener(), first);
    object.destroyWidget();
    // Carries out pending deleteLater calls at once, since no event loop is running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(object.listener(), nullptr);
    object.createWidget();
    playing(page("https://meet.example.com/live/9"));
    ASSERT_NE(object.listener(), nullptr);
    EXPECT_NE(object.listener()->view(), nullptr) << "exactly one listener, connected";
}

TEST_F(RemboltListener, AHostLoadsTheLibraryByItsPath)
{
    testsupport::BuiltPlugin built(QStringLiteral("libRembolt.so"));
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("RemboltPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    VarnostPlugin *object = root->createPlugin(&config);
    ASSERT_NE(object, nullptr);
    // The second call gets the existing object even with a null configuration: the library keeps
    // one object until destoryPlugin.
    EXPECT_EQ(root->createPlugin(nullptr), object);
    ASSERT_NE(object->subPlugin(), nullptr);
    EXPECT_EQ(object->subPlugin()->pluginId(), QStringLiteral("ZQLiveBroadcast"));
    EXPECT_EQ(object->subPlugin()->createWidget(), nullptr);
    QPointer<VarnostPlugin> alive(object);
    root->destoryPlugin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    EXPECT_NE(root->createPlugin(&config), nullptr) << "a new one after destoryPlugin";
    root->destoryPlugin();
    // The object's code lives in the library, so its deletion is completed here, before the
    // library could be unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
