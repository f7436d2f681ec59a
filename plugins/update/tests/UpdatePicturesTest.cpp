// The version update as the local service offers it: the offer, the
// download under way, the confirmation of the install and the failure
// prompt, each pictured from the screen's own pixels (no compositing manager
// on the private X server, so black corners or a black box would show),
// checked for texts that do not fit, in both languages and at both screen
// ratios.
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "plugins/update/PackageInstaller.h"
#include "plugins/update/VersionUpdateWidget.h"
#include "plugins/update/VersionWidget.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/QtWait.h"

#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RProgressBar.h"
#include "platform/guikit/RupdateVersionWidget.h"
#include "platform/service/RLocalService.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pictures = testsupport::pictures;

namespace {

using Fanlowe::VersionUpdateWidget;

// An update controller of its own over the local service.
struct Controller
{
    FakeBus bus;
    FakeConfig config{&bus};
    VersionUpdateWidget widget{&config};

    // Asks the service for the newest version and waits for its offer.
    void waitForOffer(const RLocalService &service)
    {
        widget.initWidget(service.address().toStdString());
        QUENLOR_WAIT_UNTIL(widget.updateTip()->isVisible());
    }
};

// Waits for the window on screen, then checks its picture, its texts and
// that its close (`close`, when it has one) is at the title buttons' place.
void expectWindowPicture(QWidget *window, const char *name, const char *close = nullptr)
{
    QUENLOR_WAIT_UNTIL(window->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
    pictures::expectImage(pictures::grabScreenRegion(window), QLatin1String(name));
    if (close) {
        expectTitleButtonsInPlace(window, {close},
                                  pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    }
    pictures::expectNoCutTexts(window);
}

TEST(UpdatePictures, TheOfferAndTheDownloadUnderWay)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString made;
    ASSERT_TRUE(folder.make(made)) << qPrintable(made);
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    {
        QSettings login(QDir(folder.path()).filePath(QStringLiteral("config/zqloginconfig.ini")),
                        QSettings::IniFormat);
        login.setValue(QStringLiteral("User/Version"), QStringLiteral("V 5.3.3"));
    }

    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    // The service offers a version newer than the build's.
    options.offeredVersion = QStringLiteral("9.1.0");
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    // The client trusts the service's publisher key.
    qputenv("QUENLOR_UPDATE_PUBLISHER_KEY", QFile::encodeName(service.publisherKeyFile()));
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = previous;
    tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    ZQ::ZQNetworkMonitor::setDefaults(
        [](unsigned &flags) {
            flags = 0;
            return true;
        },
        1000);
    VersionUpdateWidget::setQuitHook([] {});
    const char *const package = "/download/quenlor-9.1.0-linux.tar";

    // The offer, and the confirmation of the install once the package came
    // whole and verified: over the home window, which the user may have
    // brought to the front meanwhile (painted in a colour no box has, so
    // any part of it over the box shows).
    {
        Controller c;
        ASSERT_NO_FATAL_FAILURE(c.waitForOffer(service));
        ASSERT_NO_FATAL_FAILURE(expectWindowPicture(c.widget.updateTip(), "offer"));
        QWidget home(nullptr, Qt::FramelessWindowHint);
        home.setObjectName(QStringLiteral("HomePage"));
        QPalette palette = home.palette();
        palette.setColor(QPalette::Window, Qt::magenta);
        home.setPalette(palette);
        home.setAutoFillBackground(true);
        // Off the screen's middle: the home window the question belongs to
        // came after the controller was made.
        home.setGeometry(40, 40, 700, 520);
        QTest::mouseClick(c.widget.updateTip()->updateButton(), Qt::LeftButton);
        home.show();
        home.raise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&home, ::testsupport::kWaitLimitMs));
        RConfirmBox *box = c.widget.installBox();
        ASSERT_NO_FATAL_FAILURE(expectWindowPicture(box, "install", "confirmBoxClose"));
        const QImage shown = pictures::grabScreenRegion(box).convertToFormat(QImage::Format_RGB32);
        int covered = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                covered += shown.pixel(x, y) == qRgb(255, 0, 255) ? 1 : 0;
        EXPECT_EQ(covered, 0) << "the home window lies over the install question";
        const QPoint away = box->frameGeometry().center() - home.frameGeometry().center();
        EXPECT_LE(away.manhattanLength(), 4) << "over the home window's middle";
    }
    QDir(Fanlowe::PackageInstaller::downloadDir()).removeRecursively();

    // The download under way: the package's size comes, then nothing more,
    // so its window stays as it opened (how far a part of the body came
    // over the wire would vary from run to run).
    {
        testsupport::HttpResponse stalled;
        stalled.body = std::string(262144, 'x');
        stalled.headers = {{"Content-Type", "application/octet-stream"}};
        stalled.stallAfterBytes = 0;
        service.http()->route("GET", package, stalled);
        Controller c;
        ASSERT_NO_FATAL_FAILURE(c.waitForOffer(service));
        service.http()->clearRequests();
        QTest::mouseClick(c.widget.updateTip()->updateButton(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitForRequestsRunningEvents(*service.http(), 1,
                                                              ::testsupport::kWaitLimitMs));
        ASSERT_TRUE(c.widget.installer()->running());
        RProgressBar *download = c.widget.progressBar();
        ASSERT_TRUE(download->isVisible());
        ASSERT_NO_FATAL_FAILURE(expectWindowPicture(download, "download", "btn_close"));
        QTest::mouseClick(download->cancelButton(), Qt::LeftButton);
        QUENLOR_EXPECT_WAIT_UNTIL(!c.widget.installer()->running());
    }
    QDir(Fanlowe::PackageInstaller::downloadDir()).removeRecursively();

    // The failure prompt: the service refuses the package.
    {
        testsupport::HttpResponse refused;
        refused.status = 404;
        refused.body = "not here";
        service.http()->route("GET", package, refused);
        Controller c;
        ASSERT_NO_FATAL_FAILURE(c.waitForOffer(service));
        QTest::mouseClick(c.widget.updateTip()->updateButton(), Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(expectWindowPicture(c.widget.failureTip(), "failure", "btn_close"));
    }
    VersionUpdateWidget::setQuitHook({});
    ZQ::ZQNetworkMonitor::setDefaults({}, 0);
    QDir(Fanlowe::PackageInstaller::downloadDir()).removeRecursively();
    service.stop();
    qunsetenv("QUENLOR_UPDATE_PUBLISHER_KEY");
    QSslConfiguration::setDefaultConfiguration(previous);
}

// The home window shows the controller as it shows a More menu entry's page,
// over its middle: nothing of it may reach the screen. The square it left
// painted nothing, so it kept what was there before it (a part of the update
// offer): the home window turns from white to black under it here, and any
// square left white shows.
TEST(UpdatePictures, TheControllerLeavesNothingOverTheHomeWindow)
{
    if (pictures::runInChildren())
        return;
    PictureProgramFolder folder;
    QString made;
    ASSERT_TRUE(folder.make(made)) << qPrintable(made);
    QWidget home(nullptr, Qt::FramelessWindowHint);
    const auto paint = [&home](Qt::GlobalColor colour) {
        QPalette palette = home.palette();
        palette.setColor(QPalette::Window, colour);
        home.setPalette(palette);
    };
    paint(Qt::white);
    home.setAutoFillBackground(true);
    home.setGeometry(100, 100, 200, 160);
    home.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home, ::testsupport::kWaitLimitMs));
    Controller c;
    QWidget *page = &c.widget;
    page->move(home.x() + home.width() / 2 - page->width() / 2,
               home.y() + home.height() / 2 - page->height() / 2);
    page->showNormal();
    // The X server handles a client's requests in order: once a window
    // shown after the page is on screen, the page would be too.
    QWidget probe(nullptr, Qt::FramelessWindowHint);
    probe.setGeometry(400, 100, 20, 20);
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe, ::testsupport::kWaitLimitMs));
    paint(Qt::black);
    home.repaint();
    pictures::settle();
    pictures::expectImage(pictures::grabScreenRegion(&home), QStringLiteral("home-behind"));
}

} // namespace
