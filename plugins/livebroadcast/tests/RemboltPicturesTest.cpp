// The live-broadcast window as a user meets it: the live list reports a
// playing live page of the service, and the listener opens it in its web
// view, served on 127.0.0.1 by a server the program's further authority
// certified, as the local service's pages are.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/livebroadcast/RemboltWindow.h"

#include "messages/RServerDomainInfo_t.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/Pictures.h"
#include "testsupport/TestCertificates.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace pictures = testsupport::pictures;

namespace {

// A live page as the service serves it: the live's subject as its title,
// the player's place and a line about the live.
std::string livePage(bool chinese)
{
    const char *title = chinese ? "产品发布会" : "Product launch";
    const char *line = chinese ? "直播中 · 主持人 Alice" : "Live now · hosted by Alice";
    return std::string("<!DOCTYPE html><html><head><meta charset='utf-8'><title>") + title +
           "</title><style>body{margin:0;font-family:'Microsoft YaHei';background:#f5f6f8;}"
           "#player{height:360px;background:#1f2329;}"
           "h1{font-size:20px;margin:16px 24px 4px;color:#1f2329;}"
           "p{font-size:14px;margin:0 24px;color:#63656a;}</style></head><body>"
           "<div id='player'></div><h1>" +
           title + "</h1><p>" + line + "</p></body></html>";
}

} // namespace

TEST(RemboltPictures, ThePlayingLivePage)
{
    if (pictures::runInChildren())
        return;
    const bool chinese = pictures::language() == QLatin1String("zh");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caFile = dir.filePath(QStringLiteral("ca.pem"));
    {
        QFile file(caFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(testsupport::testCaCertificatePem()));
    }
    Zq::Tls::setExtraCaFile(caFile.toStdString());

    testsupport::HttpServer service(testsupport::HttpServer::Mode::Https);
    ASSERT_TRUE(service.listening()) << service.errorText();
    testsupport::HttpResponse page;
    page.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    page.body = livePage(chinese);
    service.route("GET", "/live/7", page);

    FakeBus bus;
    FakeConfig config(&bus);
    slothjson::RServerDomainInfo_t server;
    server.domain_info = service.baseUrl();
    std::string answer;
    slothjson::dump_to_string(server, answer);
    bus.replies["rrazuvoda:rapp:action:serverinfo"] = [answer](const slothjson::RMessage_t &) {
        return answer;
    };
    RemboltWindow listener(&config);
    bus.push("rrazuvoda:live:lives:id:playing_status",
             R"({"kvalue":")" + service.baseUrl() + R"(/live/7","vvalue":1})", "livelistplugin");
    QWebEngineView *view = listener.view();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    QUENLOR_WAIT_UNTIL(!loaded.isEmpty());
    ASSERT_TRUE(loaded.last().at(0).toBool()) << "the service's page did not load";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view, testsupport::kWaitLimitMs));
    // The page is drawn by the web engine's own process: wait until its
    // player's place has reached the window at the window's zoom (the
    // player is three quarters of the window high zoomed, half of it at
    // ratio 1.5 unzoomed).
    QImage picture;
    const QColor player(0x1f, 0x23, 0x29);
    QUENLOR_WAIT_UNTIL(
        (picture = pictures::grabScreenRegion(view),
         !picture.isNull() && picture.pixelColor(picture.width() / 2, 20) == player &&
             picture.pixelColor(picture.width() / 2, picture.height() * 7 / 10) == player));
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8(chinese ? "产品发布会" : "Product launch"));
    // The window grows with the screen's ratio as the program's others do.
    const bool wide = pictures::ratio() == QLatin1String("1.5x");
    EXPECT_EQ(view->size(), wide ? QSize(960, 720) : QSize(640, 480));
    pictures::expectImage(picture, QStringLiteral("live"));
    view->close();
}
