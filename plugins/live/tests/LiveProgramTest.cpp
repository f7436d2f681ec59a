// The user's road in the program with its own application business against
// the local service: log in through the login window, open the live page
// from the home window's navigation; the service's lives arrive through the
// bridge and the business; "live View" plays the seed live from the service;
// with the recordings switched on, the service's recordings reach the
// records page.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "platform/corelib/RApp.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The program with its own application business, logged in as Alice on an
// in-process local service with the shipped seed; `config` names settings
// of the program's zqapp.ini written before it starts.
struct Program
{
    QTemporaryDir app;
    QTemporaryDir data;
    RLocalService service;
    std::unique_ptr<RDonquilBusiness> business;
    std::unique_ptr<QObject> parent;
    MainManager *manager = nullptr;

    // `answers` changes the service's answers before the login asks.
    void start(const QList<QPair<QString, QVariant>> &config = {},
               const std::function<void(Zq::Http::HttpServer &)> &answers = {})
    {
        ASSERT_TRUE(app.isValid() && data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), app.path().toUtf8().constData(), 1);
        if (!config.isEmpty()) {
            ASSERT_TRUE(QDir(app.path()).mkpath(QStringLiteral("config")));
            QSettings zqapp(app.filePath(QStringLiteral("config/zqapp.ini")), QSettings::IniFormat);
            for (const auto &setting : config)
                zqapp.setValue(setting.first, setting.second);
        }
        qputenv("SDL_AUDIODRIVER", "dummy");
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        if (answers)
            answers(*service.http());
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        qputenv("QUENLOR_EXTRA_CA_FILE", QFile::encodeName(service.caFile()));
        business = std::make_unique<RDonquilBusiness>();
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        app.filePath("davevo.ini"), business.get()});
        parent = std::make_unique<QObject>();
        manager = MainManager::getInstance(parent.get());
        GuiPluginManager *host = manager->pluginManager();
        ASSERT_NE(host, nullptr);

        QPointer<OstrevanModuleInterface> login = host->loginModule();
        ASSERT_TRUE(QTest::qWaitFor([&] { return login && login->isVisible(); }, 30000));
        login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(service.address());
        login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))
            ->setText(QStringLiteral("alice"));
        login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
            ->setText(QStringLiteral("alice-local-1"));
        QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
        login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
        ASSERT_TRUE(loaded.wait(30000));
        ASSERT_TRUE(host->homeFrame());
    }

    ~Program()
    {
        parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
        business.reset();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        qunsetenv("QUENLOR_EXTRA_CA_FILE");
        ::unsetenv(Zq::RApp::appDirEnvName());
    }
};

// The first widget of that object name, once the home window has made it.
QWidget *widgetNamed(const char *name)
{
    QWidget *found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == QLatin1String(name))
                    found = w;
            return found != nullptr;
        },
        30000);
    return found;
}

// Clicks the home window's navigation rows from `first` on until `page`
// shows, as the user looks for it.
void openFromTheNavigation(QWidget *homePage, QWidget *page, int first)
{
    for (int row = first; row < 4 && !page->isVisible(); ++row) {
        QMetaObject::invokeMethod(homePage, "slot_narBarListWidget_itemClicked", Q_ARG(int, row));
        (void)QTest::qWaitFor([&] { return page->isVisible(); }, 2000);
    }
}

} // namespace

TEST(UlmavinProgram, TheServiceLivesReachThePageAndTheSeedLivePlays)
{
    Program program;
    program.start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The live entry of the navigation, as the user clicks it: the row after
    // the meeting page's.
    QWidget *homePage = widgetNamed("HomePage");
    ASSERT_NE(homePage, nullptr);
    // The home window makes the other pages a moment after it opens.
    QWidget *livePage = widgetNamed("LivePage");
    ASSERT_NE(livePage, nullptr) << "libUlmavin.so was filed in the navigation";
    openFromTheNavigation(homePage, livePage, 1);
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
}

// With the recordings switched on ("/plugin/recordlist" in zqapp.ini, as a
// user of the build tree does), the live entry opens on the user's
// recordings: the seed's recording by its name and its meeting's number.
// Opened a second time, the list comes back from its wait page though the
// service's list has not changed.
TEST(UlmavinProgram, TheServiceRecordingsReachTheRecordsPageEveryTime)
{
    Program program;
    program.start({{QStringLiteral("plugin/recordlist"), true}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QWidget *homePage = widgetNamed("HomePage");
    ASSERT_NE(homePage, nullptr);
    QWidget *records = widgetNamed("page_myrecordlist");
    ASSERT_NE(records, nullptr) << "libUlmavin.so was filed in the navigation";
    openFromTheNavigation(homePage, records, 1);
    ASSERT_TRUE(records->isVisible());

    auto *stack = records->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *list = records->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_TRUE(stack && list);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return stack->currentIndex() == 0 && list->model() && list->model()->rowCount() == 1;
        },
        30000))
        << "the service's recording through the bridge and the business; page "
        << stack->currentIndex();
    // The row's stamp, filled for the row it painted.
    QLabel *number = nullptr;
    QLabel *topic = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::allWidgets()) {
                if (w->objectName() != QLatin1String("RRecordlistWidgetItem"))
                    continue;
                auto *label = w->findChild<QLabel *>(QStringLiteral("labConfNum"));
                if (label && !label->text().isEmpty()) {
                    number = label;
                    topic = w->findChild<QLabel *>(QStringLiteral("labTopic"));
                }
            }
            return number != nullptr;
        },
        30000));
    EXPECT_TRUE(number->text().endsWith(QStringLiteral(": 80018001")))
        << number->text().toStdString();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(), QStringLiteral("Weekly sync"));

    // Away to the meeting page and back: asked again, answered the same.
    QMetaObject::invokeMethod(homePage, "slot_narBarListWidget_itemClicked", Q_ARG(int, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !records->isVisible(); }, 30000));
    openFromTheNavigation(homePage, records, 1);
    ASSERT_TRUE(records->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return stack->currentIndex() == 0 && list->model()->rowCount() == 1; }, 30000))
        << "the list, not the wait page: page " << stack->currentIndex();
}

// The chair's recording that the call server ended: the record it leaves in
// the service's "recordings" folder (its own format, as RCallServer writes
// it when a recording ends) is on Alice's records page beside the seed's,
// under the meeting's name and number and with its start. The page is captured into
// $QUENLOR_SCREENSHOT_DIR when set.
TEST(UlmavinProgram, ARecordingTheCallServerEndedIsOnTheRecordsPage)
{
    Program program;
    ASSERT_TRUE(QDir(program.data.path()).mkpath(QStringLiteral("recordings")));
    {
        QFile record(program.data.filePath(QStringLiteral("recordings/900050011000000001.json")));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(R"({"recordId":"900050011000000001","confId":"5001","owner":1001,)"
                     R"("startTime":"2030-01-07 09:05:00","endTime":"2030-01-07 09:35:00",)"
                     R"("timespan":1800})");
    }
    program.start({{QStringLiteral("plugin/recordlist"), true}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QWidget *homePage = widgetNamed("HomePage");
    ASSERT_NE(homePage, nullptr);
    QWidget *records = widgetNamed("page_myrecordlist");
    ASSERT_NE(records, nullptr);
    openFromTheNavigation(homePage, records, 1);
    ASSERT_TRUE(records->isVisible());
    auto *list = records->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list->model() && list->model()->rowCount() == 2; }, 30000))
        << "the seed's recording and the call server's";
    // Its row, by its start. The list paints every row with one row widget,
    // which shows the row painted last: each row is painted in turn here
    // (own recordings come newest first, so this one leads), and the widget
    // looked at after each.
    QWidget *row = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int i = 0; i < list->model()->rowCount() && !row; ++i) {
                QImage picture(list->viewport()->width(), 80, QImage::Format_ARGB32);
                QPainter painter(&picture);
                QStyleOptionViewItem option;
                option.rect = picture.rect();
                list->itemDelegate()->paint(&painter, option, list->model()->index(i, 0));
                for (QWidget *w : QApplication::allWidgets()) {
                    auto *time = w->objectName() == QLatin1String("RRecordlistWidgetItem")
                                     ? w->findChild<QLabel *>(QStringLiteral("labTime"))
                                     : nullptr;
                    if (time && time->text().contains(QStringLiteral("2030.01.07 09:05")))
                        row = w;
                }
            }
            return row != nullptr;
        },
        30000))
        << "no row starts as the call server's recording did: " << [] {
               QStringList times;
               for (QWidget *w : QApplication::allWidgets())
                   if (w->objectName() == QLatin1String("labTime"))
                       times << static_cast<QLabel *>(w)->text();
               return times.join(QStringLiteral(" | ")).toStdString();
           }();
    auto *topic = row->findChild<QLabel *>(QStringLiteral("labTopic"));
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->text(), QStringLiteral("Weekly sync"));
    // Its meeting by the number the users know it by, as the seed's row.
    auto *number = row->findChild<QLabel *>(QStringLiteral("labConfNum"));
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->text().endsWith(QStringLiteral(": 80018001")))
        << number->text().toStdString();
    const QByteArray shots = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        records->window()->grab().save(QDir(QString::fromLocal8Bit(shots))
                                           .filePath(QStringLiteral("records-after-the-call.png")));
}

// The service's answer to the recording list is broken, from the login's
// first request on: the records page leaves its wait page for the page that
// says the list could not be loaded (not the empty list's), and the program
// goes on.
struct BrokenList
{
    const char *name;
    const char *body;
};

class UlmavinProgramBroken : public ::testing::TestWithParam<BrokenList>
{
};

TEST_P(UlmavinProgramBroken, TheRecordsPageStopsWaiting)
{
    Program program;
    program.start({{QStringLiteral("plugin/recordlist"), true}}, [](Zq::Http::HttpServer &http) {
        Zq::Http::HttpResponse broken;
        broken.body = GetParam().body;
        http.route("*", "/api/v3/record/getRecordList", broken);
    });
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QWidget *homePage = widgetNamed("HomePage");
    ASSERT_NE(homePage, nullptr);
    QWidget *records = widgetNamed("page_myrecordlist");
    ASSERT_NE(records, nullptr);
    openFromTheNavigation(homePage, records, 1);
    ASSERT_TRUE(records->isVisible());
    auto *stack = records->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(stack, nullptr);
    // A failure is not an empty list: the page says the list could not be
    // loaded, in the page's own words.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return stack->currentWidget()->objectName() == QLatin1String("RLiveFailedPage"); },
        30000))
        << "the failure's page, not the wait or the empty page: page " << stack->currentIndex();
    auto *failed = stack->currentWidget()->findChild<QLabel *>(QStringLiteral("lbTips"));
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->isVisible());
    EXPECT_EQ(failed->text(), QCoreApplication::translate(
                                  "Lives::PelmarkRecordPage",
                                  "The recordings could not be loaded. Please try again later."));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UlmavinProgramBroken,
    ::testing::Values(BrokenList{"NoJson", "{\"code\":\"200\",\"data\":{\"list\":["},
                      BrokenList{"NoList", R"({"code":"200","isSuccess":true})"},
                      BrokenList{"RowOfWrongTypes",
                                 R"({"code":"200","isSuccess":true,"data":{"total":1,)"
                                 R"("list":[{"recordId":"x","confName":7,"startTime":[]}]}})"},
                      BrokenList{"Refused", R"({"code":"500","isSuccess":false})"}),
    [](const ::testing::TestParamInfo<BrokenList> &info) { return info.param.name; });
