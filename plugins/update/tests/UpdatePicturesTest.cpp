// The version update as the local service offers it: the offer and the
// download under way, each pictured from the screen's own pixels (no
// compositing manager on the private X server, so black corners or a black
// box would show), checked for texts that do not fit, in both languages and
// at both screen ratios.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/update/PackageInstaller.h"
#include "plugins/update/VersionUpdateWidget.h"
#include "plugins/update/VersionWidget.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/QtWait.h"

#include "platform/guikit/RProgressBar.h"
#include "platform/service/RLocalService.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QFile>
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

TEST(UpdatePictures, TheOfferAndTheDownloadUnderWay)
{
    if (pictures::runInChildren())
        return;
    QTemporaryDir appDir;
    QTemporaryDir data;
    ASSERT_TRUE(appDir.isValid() && data.isValid());
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
    ASSERT_TRUE(QDir().mkpath(appDir.filePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(appDir.filePath(QStringLiteral("translations"))));
    const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
    for (const char *name : {"versionupdate.zh_CN.qm", "versionupdate.en_CN.qm"})
        ASSERT_TRUE(
            QFile::copy(bin.filePath(QStringLiteral("translations/") + QLatin1String(name)),
                        appDir.filePath(QStringLiteral("translations/") + QLatin1String(name))))
            << name;
    {
        QSettings davevo(appDir.filePath(QStringLiteral("config/davevo.ini")),
                         QSettings::IniFormat);
        davevo.setValue(QStringLiteral("Language/currentLanguage"), pictures::languageSetting());
        QSettings login(appDir.filePath(QStringLiteral("config/zqloginconfig.ini")),
                        QSettings::IniFormat);
        login.setValue(QStringLiteral("User/Version"), QStringLiteral("V 5.3.3"));
    }

    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    QSslConfiguration tls = previous;
    tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    // The package's size comes, then nothing more: the download runs and
    // its window stays as it opened (how far a part of the body came over
    // the wire would vary from run to run).
    testsupport::HttpResponse stalled;
    stalled.body = std::string(262144, 'x');
    stalled.headers = {{"Content-Type", "application/octet-stream"}};
    stalled.stallAfterBytes = 0;
    service.http()->route("GET", "/download/quenlor-9.1.0-linux.tar", stalled);

    ZQ::ZQNetworkMonitor::setDefaults(
        [](unsigned &flags) {
            flags = 0;
            return true;
        },
        1000);
    VersionUpdateWidget::setQuitHook([] {});
    {
        FakeBus bus;
        FakeConfig config{&bus};
        VersionUpdateWidget widget(&config);
        widget.initWidget(service.address().toStdString());
        Fanlowe::VersionWidget *offer = widget.updateTip();
        QUENLOR_WAIT_UNTIL(offer->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(offer, ::testsupport::kWaitLimitMs));
        pictures::expectImage(pictures::grabScreenRegion(offer), QStringLiteral("offer"));
        pictures::expectNoCutTexts(offer);

        service.http()->clearRequests();
        QTest::mouseClick(offer->updateButton(), Qt::LeftButton);
        RProgressBar *download = widget.progressBar();
        ASSERT_TRUE(testsupport::waitForRequestsRunningEvents(*service.http(), 1,
                                                              ::testsupport::kWaitLimitMs));
        ASSERT_TRUE(widget.installer()->running());
        ASSERT_TRUE(download->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(download, ::testsupport::kWaitLimitMs));
        pictures::expectImage(pictures::grabScreenRegion(download), QStringLiteral("download"));
        pictures::expectNoCutTexts(download);
        QTest::mouseClick(download->cancelButton(), Qt::LeftButton);
        QUENLOR_EXPECT_WAIT_UNTIL(!widget.installer()->running());
    }
    VersionUpdateWidget::setQuitHook({});
    ZQ::ZQNetworkMonitor::setDefaults({}, 0);
    QDir(Fanlowe::PackageInstaller::downloadDir()).removeRecursively();
    service.stop();
    QSslConfiguration::setDefaultConfiguration(previous);
    qunsetenv("QUENLOR_APP_DIR");
}

} // namespace
