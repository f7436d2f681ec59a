// The user's road in the program with its own application business against
// the local service: log in through the login window, open the live page
// from the home window's navigation; the service's lives arrive through the
// bridge and the business; "live View" plays the seed live from the service.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "app/pluginhost/GuiPluginManager.h"
#include "app/shell/MainManager.h"
#include "app/shell/RDonquilBusiness.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

TEST(UlmavinProgram, TheServiceLivesReachThePageAndTheSeedLivePlays)
{
    QTemporaryDir app;
    QTemporaryDir data;
    ASSERT_TRUE(app.isValid() && data.isValid());
    ::setenv(Zq::RApp::appDirEnvName(), app.path().toUtf8().constData(), 1);
    qputenv("SDL_AUDIODRIVER", "dummy");
    RLocalService service;
    RLocalService::Options options;
    options.dataDir = data.path();
    options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
    QString error;
    ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
    Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    qputenv("QUENLOR_EXTRA_CA_FILE", QFile::encodeName(service.caFile()));
    auto business = std::make_unique<RDonquilBusiness>();
    MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    app.filePath("davevo.ini"), business.get()});
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    GuiPluginManager *host = manager->pluginManager();
    ASSERT_NE(host, nullptr);

    QPointer<OstrevanModuleInterface> login = host->loginModule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return login && login->isVisible(); }, 30000));
    login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(service.address());
    login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))->setText(QStringLiteral("alice"));
    login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
        ->setText(QStringLiteral("alice-local-1"));
    QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
    login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
    ASSERT_TRUE(loaded.wait(30000));
    QPointer<VarnostModule> home = host->homeFrame();
    ASSERT_TRUE(home);

    // The live entry of the navigation, as the user clicks it: the row after
    // the meeting page's.
    QWidget *homePage = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("HomePage"))
            homePage = w;
    ASSERT_NE(homePage, nullptr);
    // The home window makes the other pages a moment after it opens.
    QWidget *livePage = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String("LivePage"))
                    livePage = w;
            return livePage != nullptr;
        },
        30000))
        << "libUlmavin.so was filed in the navigation";
    for (int row = 1; row < 4 && !livePage->isVisible(); ++row) {
        QMetaObject::invokeMethod(homePage, "slot_narBarListWidget_itemClicked", Q_ARG(int, row));
        (void)QTest::qWaitFor([&] { return livePage->isVisible(); }, 2000);
    }
    ASSERT_TRUE(livePage->isVisible());

    auto *list = livePage->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list->model() && list->model()->rowCount() == 2; }, 30000))
        << "the service's two lives through the bridge and the business";
    auto *stack = livePage->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentIndex(), 0) << "the list page, not the wait page";

    // "live View" on the public seed live: the watch window plays it.
    const QRect firstRow = list->visualRect(list->model()->index(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 30000));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(firstRow.left() + firstRow.width() - 153 + 31, firstRow.top() + 30));
    QWidget *window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("RLiveWatchPlayer") && w->isVisible())
                    window = w;
            return window != nullptr;
        },
        30000));
    auto *time = window->findChild<QWidget *>(QStringLiteral("labelPlayTime"));
    ASSERT_NE(time, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return time->property("text").toString() != QStringLiteral("0:00:00"); }, 30000))
        << "pictures arrive: the time watched runs";
    window->close();
    EXPECT_FALSE(window->isVisible());

    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
    business.reset();
    service.stop();
    Zq::Tls::setExtraCaFile("");
    qunsetenv("QUENLOR_EXTRA_CA_FILE");
    ::unsetenv(Zq::RApp::appDirEnvName());
}
