// The update controller: the report and the prompt for each answer of the
// version check, and the whole road from the local service's answer to the
// installer, with the program's quit counted.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/HeldProbe.h"
#include "plugins/update/PackageInstaller.h"
#include "plugins/update/VersionUpdateWidget.h"
#include "plugins/update/VersionWidget.h"
#include "plugins/update/ZQVersionRestfullManager.h"

#include "foundation/rest/RDownLoader.h"
#include "foundation/ui/UiHelpers.h"
#include "messages/RVersionCheckInfo_t.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RProgressBar.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RupdateVersionWidget.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RWorkerThread.h"
#include "platform/service/RLocalService.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"
#include "testsupport/QtWait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using Fanlowe::VersionUpdateWidget;

// Builds the expected text from a default-made record with a few fields set, through the same
// serializer that is used for comparing, so a case names just the fields it cares about and the
// others keep their defaults. The parameter is a plain function pointer, so a lambda passed here
// must capture nothing.
std::string report(void (*fill)(slothjson::RVersionCheckInfo_t &))
{
    slothjson::RVersionCheckInfo_t r;
    fill(r);
    std::string text;
    slothjson::dump_to_string(r, text);
    return text;
}

// Holds one controller together with its surroundings. The members' order matters: the
// configuration keeps a pointer to the bus, and the controller is given a pointer to the
// configuration, so each is declared after what it leans on and is destroyed before it.
struct Controller : ::testing::Test
{
    // Stands in for the program's directory, through QUENLOR_APP_DIR; it holds the configuration
    // file with the installed version and is deleted with the fixture.
    QTemporaryDir appDir;
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<VersionUpdateWidget> widget;
    // The texts of initWidgetFinished in the order they came, to be compared with what report()
    // builds.
    std::vector<std::string> reports;
    // Counted by the quit hook, so a quit asked for by the controller can be checked without
    // ending the test program.
    int quits = 0;
    // What the controller's network monitor finds, polled on its thread;
    // shared with the probe, which a monitor's last poll may still call
    // after the fixture went.
    std::shared_ptr<std::atomic<bool>> online = std::make_shared<std::atomic<bool>>(true);

    // Puts the monitor's defaults, the directory, the version file and the quit hook in place
    // before it makes the controller, so that nothing the controller looks up at its start comes
    // from the machine the test runs on.
    void SetUp() override
    {
        // The lambda captures the shared flag by value and not the fixture, so a late poll on the
        // monitor's thread reads memory that is still alive. Tests flip the flag from the GUI
        // thread, hence the atomic.
        ZQ::ZQNetworkMonitor::setDefaults(
            [online = online](unsigned &flags) {
                flags = 0;
                return online->load();
            },
            5);
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
        QDir().mkpath(appDir.filePath("config"));
        QSettings ini(appDir.filePath("config/zqloginconfig.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("User/Version"), QStringLiteral("V 5.3.3"));
        // The settings object lives until the end of this method, after the controller is made;
        // without this write the file might not yet hold the version when the controller reads it.
        ini.sync();
        VersionUpdateWidget::setQuitHook([this] { ++quits; });
        widget = std::make_unique<VersionUpdateWidget>(&config);
        // The connection goes away with this controller. A test that makes a new one and wants its
        // reports must connect again, as the first test does.
        QObject::connect(widget.get(), &VersionUpdateWidget::initWidgetFinished,
                         [this](const std::string &text) { reports.push_back(text); });
    }
    // The controller goes first, while the hook and the directory it was given still stand. The
    // hook captures the fixture, so it must be cleared before the fixture is destroyed.
    void TearDown() override
    {
        widget.reset();
        VersionUpdateWidget::setQuitHook({});
        ZQ::ZQNetworkMonitor::setDefaults({}, 0);
        // Several tests expect this directory to be empty, so a package left by one of them must
        // not reach the next.
        QDir(Fanlowe::PackageInstaller::downloadDir()).removeRecursively();
        qunsetenv("QUENLOR_APP_DIR");
    }
    // Makes an answer as the version check would deliver it, with the platform indicator present.
    // The notes hold a tag and an ampersand on purpose: escaping or interpreting them on the way
    // to the prompt would change the text.
    static ZQVersionInfo answer(bool indMatch, const char *version, bool force, bool platMix)
    {
        ZQVersionInfo info;
        info.isIndMatch = indMatch;
        info.versionNum = QString::fromLatin1(version);
        info.isForce = force;
        info.isPlatMix = platMix;
        info.hasPlatInd = true;
        info.updateLog = QStringLiteral("<b>bold</b> & notes");
        return info;
    }
};

// Hands answers straight to the controller's slot, with no service involved, and checks the
// reports and prompts as soon as the slot returns.
TEST_F(Controller, EachAnswerGivesItsReportAndItsPrompt)
{
    // The installed version is 5.3.3, from SetUp. So 9.1.0 with a matching indicator is an offer,
    // or a forced update when the force flag is set, while 5.3.3 gives no prompt even with the
    // flag set, and its report does not carry isForce. When the indicator does not match,
    // isPlatMix decides between no prompt and the platform prompt.
    const struct
    {
        const char *name;
        ZQVersionInfo info;
        std::vector<std::string> reports;
        // The platform prompt (3) uses the same window as the offer (1), so the check below
        // expects that window for both values.
        int tip; // 0 none, 1 offer, 2 forced, 3 platform
    } cases[] = {
        {"offer",
         answer(true, "9.1.0", false, false),
         {report([](auto &r) { r.isIndMatch = 1; })},
         1},
        {"forced",
         answer(true, "9.1.0", true, false),
         {report([](auto &r) { r.isForce = true, r.isIndMatch = 1; })},
         2},
        {"up to date",
         answer(true, "5.3.3", true, false),
         {report([](auto &r) { r.isIndMatch = 1; })},
         0},
        {"mixed platform",
         answer(false, "9.1.0", false, true),
         {report([](auto &r) { r.isPlatMix = 1; })},
         0},
        {"other platform",
         answer(false, "9.1.0", false, false),
         {report([](auto &r) { r.isPlatMix = 0; })},
         3},
    };
    for (const auto &c : cases) {
        // A prompt shown for one case would still be visible in the next, so the controller is
        // made anew for every case.
        widget.reset();
        widget = std::make_unique<VersionUpdateWidget>(&config);
        reports.clear();
        QObject::connect(widget.get(), &VersionUpdateWidget::initWidgetFinished,
                         [this](const std::string &text) { reports.push_back(text); });
        widget->slot_onCheckVersionSucceed(QVariant::fromValue(c.info));
        EXPECT_EQ(reports, c.reports) << c.name;
        EXPECT_EQ(widget->updateTip()->isVisible(), c.tip == 1 || c.tip == 3) << c.name;
        EXPECT_EQ(widget->forceTip()->isVisible(), c.tip == 2) << c.name;
        if (c.tip == 1) {
            EXPECT_EQ(widget->updateTip()->versionText(), QStringLiteral("V 9.1.0"));
            EXPECT_EQ(widget->updateTip()->updateContent(), QStringLiteral("<b>bold</b> & notes"))
                << "the notes are shown as the service wrote them";
        }
        if (c.tip == 2) {
            EXPECT_TRUE(widget->forceTip()->switchButton()->isVisible())
                << "no cloud client: switch instead of exit";
            EXPECT_FALSE(widget->forceTip()->cancelButton()->isVisible());
        }
        if (c.tip == 3) {
            // Another platform's version cannot be taken from here: the window is the offer's, but
            // without its update button, and the remaining button just acknowledges.
            EXPECT_FALSE(widget->updateTip()->updateButton()->isVisible());
            EXPECT_EQ(widget->updateTip()->cancelButton()->text(), QStringLiteral("OK"));
        }
    }

    // A null platInd is told first; a failed check is told as a network error.
    widget.reset();
    widget = std::make_unique<VersionUpdateWidget>(&config);
    reports.clear();
    QObject::connect(widget.get(), &VersionUpdateWidget::initWidgetFinished,
                     [this](const std::string &text) { reports.push_back(text); });
    ZQVersionInfo nullPlatform = answer(false, "9.1.0", false, true);
    // Apart from this flag the answer is the mixed platform one from the table, so what differs in
    // the reports comes from the missing indicator.
    nullPlatform.hasPlatInd = false;
    widget->slot_onCheckVersionSucceed(QVariant::fromValue(nullPlatform));
    widget->slot_failuer(0);
    widget->slot_failuer(ZQVersionRestfullManager::kCheckRefused);
    // The list is compared once, after all three calls, so a missing report, an extra one or a
    // changed order fails too.
    EXPECT_EQ(reports, (std::vector<std::string>{report([](auto &r) { r.canLogin = -1; }),
                                                 report([](auto &r) { r.isPlatMix = 1; }),
                                                 report([](auto &r) { r.networkerror = true; })}));
}

// An offer the user may put off leaves the program's other windows
// answering while it shows (the home window's "Return to Meeting" during a
// meeting); only a forced update holds them until it is answered. The
// click comes through the window system, where modality is decided.
// Qt's debug output while the controller gets its events.
QStringList g_controllerLines;
// qInstallMessageHandler takes a plain function, which can capture nothing; that is why the lines
// go to a global list. While this handler is installed, messages are kept here and not printed.
void keepControllerLine(QtMsgType, const QMessageLogContext &, const QString &line)
{
    g_controllerLines << line;
}

// A change of language while the program runs is only noted: the texts stay
// as they were made, and no check or report follows.
TEST_F(Controller, ALanguageChangeIsOnlyLogged)
{
    const QString title = widget->windowTitle();
    // The list outlives a single test, so whatever it holds from before is dropped.
    g_controllerLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepControllerLine);
    // A change event of another kind serves as the control: it goes through the same handler and
    // must not produce the language line.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(widget.get(), &other);
    const int beforeChange =
        g_controllerLines.filter(QStringLiteral("QEvent::LanguageChange")).size();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget.get(), &change);
    // The former handler is put back before anything is checked, so that messages written from
    // here on are printed again. sendEvent delivers at once, so the lines wanted are already in
    // the list.
    qInstallMessageHandler(previous);
    EXPECT_EQ(beforeChange, 0) << "another change is not one of language";
    // The pattern is anchored at both ends, so the line must match as a whole, and it must appear
    // exactly once.
    EXPECT_EQ(g_controllerLines
                  .filter(QRegularExpression(QStringLiteral("^case QEvent::LanguageChange$")))
                  .size(),
              1)
        << g_controllerLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(widget->windowTitle(), title);
    EXPECT_TRUE(reports.empty());
}

// Gives the same answer twice, differing only in the force flag, while a second top-level window
// is open. One click on that window's button is tried each time: it arrives once for the offer and
// not at all for the forced update.
TEST_F(Controller, OnlyAForcedUpdateHoldsTheOtherWindows)
{
    const struct
    {
        const char *name;
        bool force;
        int clicks; // that reach the other window
    } cases[] = {{"offer", false, 1}, {"forced", true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // This also takes away the last round's tip. A forced one left standing would hold the new
        // home window as well and spoil the next count.
        widget.reset();
        widget = std::make_unique<VersionUpdateWidget>(&config);
        QWidget home;
        // The offer's own home window, which it comes up over.
        home.setObjectName(QStringLiteral("HomePage"));
        auto *back = new QPushButton(QStringLiteral("Return to Meeting"), &home);
        back->setGeometry(20, 20, 160, 36);
        home.setGeometry(50, 50, 300, 200);
        home.show();
        // The click further down goes to the native window, which must be on screen before it can
        // take one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&home, ::testsupport::kWaitLimitMs));
        QSignalSpy clicked(back, &QPushButton::clicked);
        widget->slot_onCheckVersionSucceed(
            QVariant::fromValue(answer(true, "9.1.0", c.force, false)));
        Fanlowe::VersionWidget *tip = c.force ? widget->forceTip() : widget->updateTip();
        ASSERT_TRUE(tip->isVisible());
        // Above the home window whichever of the two is clicked.
        ASSERT_NE(tip->windowHandle(), nullptr);
        EXPECT_EQ(tip->windowHandle()->transientParent(), home.windowHandle());
        // The click is addressed to the QWindow rather than the button, since an event sent
        // directly to the button would get past a modal tip. The button is a direct child of the
        // window, so its geometry is in window coordinates: (20, 20, 160, 36) has its centre at
        // (99, 37).
        QTest::mouseClick(home.windowHandle(), Qt::LeftButton, {}, back->geometry().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_TRUE(tip->isVisible()) << "the tip stays until it is answered";
    }
}

// The login's check answered before the home window shows: the offer waits
// for it, so that it comes up over the home window, not under it.
TEST_F(Controller, TheLoginsOfferWaitsForTheHomeWindowToShow)
{
    // The window exists with its object name but is not shown yet, which is the state in which the
    // offer has to wait.
    QWidget home;
    home.setObjectName(QStringLiteral("HomePage"));
    home.setGeometry(50, 50, 300, 200);
    widget->slot_onCheckVersionSucceed(QVariant::fromValue(answer(true, "9.1.0", false, false)));
    Fanlowe::VersionWidget *tip = widget->updateTip();
    EXPECT_FALSE(tip->isVisible()) << "shown before the home window";
    home.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home, ::testsupport::kWaitLimitMs));
    // The offer may come some event loop turns after the home window appeared, so it is waited for
    // and not expected at once.
    ASSERT_TRUE(QTest::qWaitFor([tip] { return tip->isVisible(); }, ::testsupport::kWaitLimitMs));
    ASSERT_NE(tip->windowHandle(), nullptr);
    EXPECT_EQ(tip->windowHandle()->transientParent(), home.windowHandle());
    // Both geometries are in screen coordinates, so the tip's centre must lie within the home
    // window's rectangle, not merely somewhere on the screen.
    EXPECT_TRUE(home.geometry().contains(tip->geometry().center()));
}

// An installed version that cannot be read: no offer, forced or not, and
// the window says why, from the login's check and the home page's alike.
TEST_F(Controller, AnUnreadableOwnVersionOffersNothingAndSaysSo)
{
    {
        // The inner block ends the settings object's life, which writes the file, before the
        // controllers below are made.
        QSettings ini(appDir.filePath("config/zqloginconfig.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("User/Version"), QStringLiteral("V unknown"));
    }
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced" : "optional");
        widget.reset();
        widget = std::make_unique<VersionUpdateWidget>(&config);
        widget->slot_onCheckVersionSucceed(
            QVariant::fromValue(answer(true, "9.1.0", force, false)));
        EXPECT_FALSE(widget->updateTip()->isVisible());
        EXPECT_FALSE(widget->forceTip()->isVisible());
        ASSERT_NE(widget->tipDialog(), nullptr);
        EXPECT_TRUE(widget->tipDialog()->isVisible());
        EXPECT_EQ(widget->tipDialog()->tipMessage(),
                  QStringLiteral("The installed version cannot be read, so no update is offered."));
        // Hidden by hand, so that seeing it again below proves that the home page's check showed
        // it and not the login's.
        widget->tipDialog()->hide();
        widget->slot_onhomepageCheckVersionSucceed(
            QVariant::fromValue(answer(true, "9.1.0", force, false)));
        EXPECT_FALSE(widget->homepageTip()->isVisible());
        EXPECT_TRUE(widget->tipDialog()->isVisible());
    }
    // Not even a forced update ends the program when it could not be offered.
    EXPECT_EQ(quits, 0);
}

// The prompts are windows of the controller's: they show the branded
// window icon that the custom configuration names, and a configuration that
// names none leaves them the program's own.
TEST_F(Controller, ItsPromptsShowTheConfiguredWindowIcon)
{
    // Reads the middle pixel of the icon. The test images are filled with one colour, so scaling
    // them to 16 by 16 leaves that pixel's colour as it was.
    const auto colourOf = [](const QIcon &icon) {
        return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    QPixmap brand(32, 32);
    brand.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(appDir.filePath(QStringLiteral("images"))));
    ASSERT_TRUE(brand.save(appDir.filePath(QStringLiteral("images/brand.png"))));
    QPixmap own(32, 32);
    own.fill(Qt::blue);
    const QIcon previous = QApplication::windowIcon();
    // The program's own icon is made blue, so that falling back to it can be told from the red
    // configured one.
    QApplication::setWindowIcon(QIcon(own));
    // A configured file that does not exist counts like no configuration: the prompts keep the
    // program's icon instead of an empty one.
    const struct
    {
        const char *name;
        const char *windowIcon;
        QColor expected;
    } cases[] = {
        {"configured", "images/brand.png", Qt::red},
        {"none configured", "", Qt::blue},
        {"missing file", "images/none.png", Qt::blue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The configuration is set before the controller is made, so that the prompts it builds
        // can take up the icon.
        RAppCustomConfig::getInstance()->setTexts({{"windowicon", c.windowIcon}});
        widget.reset();
        widget = std::make_unique<VersionUpdateWidget>(&config);
        EXPECT_EQ(colourOf(widget->installBox()->windowIcon()), c.expected);
        EXPECT_EQ(colourOf(widget->progressBar()->windowIcon()), c.expected);
    }
    // The configuration singleton and the application icon are shared by the whole test program,
    // so both are put back. The checks in the loop do not leave the test when they fail, so these
    // lines still run.
    RAppCustomConfig::getInstance()->setTexts({});
    QApplication::setWindowIcon(previous);
}

// The frameless tip moves with the mouse while any of its buttons is held
// on it, as far as the mouse went.
TEST(VersionTip, ItIsDraggedWithAnyButtonHeld)
{
    // The tip stands at (100, 100), is pressed at the screen position (150, 120) and the mouse
    // goes to (190, 165). That is 40 right and 45 down, so the tip must end at (140, 145).
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(button));
        Fanlowe::VersionWidget tip(nullptr);
        tip.move(100, 100);
        const QPoint start(150, 120);
        QMouseEvent press(QEvent::MouseButtonPress, start - tip.pos(), start, button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&tip, &press);
        const QPoint end(190, 165);
        // A move event names no button that caused it; the held one is found only in its set of
        // buttons. Code that looked at the causing button would never drag.
        QMouseEvent move(QEvent::MouseMove, end - tip.pos(), end, Qt::NoButton, button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&tip, &move);
        EXPECT_EQ(tip.pos(), QPoint(140, 145));
    }
}

// Takes both ways out of a forced update in turn: switching hides the tip and leaves the program
// running, while cancelling quits.
TEST_F(Controller, TheSwitchButtonAsksTheHostAndCancellingAForcedUpdateQuits)
{
    widget->slot_onCheckVersionSucceed(QVariant::fromValue(answer(true, "9.1.0", true, false)));
    QSignalSpy switched(widget.get(), &VersionUpdateWidget::signal_switchPlatform);
    widget->forceTip()->switchButton()->click();
    ASSERT_EQ(switched.count(), 1);
    EXPECT_TRUE(switched.at(0).at(0).toBool());
    EXPECT_FALSE(widget->forceTip()->isVisible());
    EXPECT_EQ(quits, 0);
    // The tip is already hidden here, but click() still works on a hidden button as long as it is
    // enabled, so the second answer needs no new prompt.
    widget->forceTip()->cancelButton()->click();
    EXPECT_EQ(quits, 1);
}

// The controller goes while its network monitor's poll is held (a network
// query that does not come back): its end returns at once, the GUI thread
// goes on delivering what was posted to it, and the poll's report, which
// comes after the controller went, reaches nothing.
TEST_F(Controller, ItGoesDuringAHeldPollWithoutWaitingForIt)
{
    widget.reset();
    // No other worker thread is left, so that the count below tells when
    // the held monitor's has gone.
    QUENLOR_WAIT_UNTIL(RWorkerThread::count() == 0);
    HeldProbe held;
    // Replaces the probe from SetUp; the next controller's monitor polls the held one instead.
    ZQ::ZQNetworkMonitor::setDefaults(held.probe(), 5);
    widget = std::make_unique<VersionUpdateWidget>(&config);
    // The controller must go during the poll, not before it, so the test waits until the monitor's
    // thread is inside the probe.
    ASSERT_TRUE(held.waitHeld());
    bool delivered = false;
    // Posted before the controller goes and delivered only when the event loop runs again, so it
    // shows that the GUI thread is not stuck behind the held poll.
    QMetaObject::invokeMethod(
        qApp, [&] { delivered = true; }, Qt::QueuedConnection);
    // If the controller's end did wait for the poll, the test would hang; the watchdog lets the
    // poll go after a while, so the test fails instead. disarm() tells below whether that was
    // needed.
    held.armWatchdog();
    widget.reset();
    EXPECT_FALSE(held.released()) << "the controller's end waited for the held poll";
    QUENLOR_EXPECT_WAIT_UNTIL(delivered);
    EXPECT_FALSE(held.disarm()) << "the held poll had to be let go for the controller to go";
    held.release();
    // The monitor's thread ends by itself, after its offline report found no
    // controller.
    QUENLOR_WAIT_UNTIL(RWorkerThread::count() == 0);
}

// Adds a running local service to the controller, so that the version check, the package and its
// signature come over a real connection. The controller is already made when the service starts;
// it learns the address through initWidget, which the tests call themselves.
struct ServiceRoad : Controller
{
    QTemporaryDir data;
    RLocalService service;
    QSslConfiguration previous;
    QString argvFile;

    void SetUp() override
    {
        Controller::SetUp();
        // Saved before the first assertion: TearDown runs even when SetUp fails, and it would
        // otherwise put an empty TLS configuration in place of the program's.
        previous = QSslConfiguration::defaultConfiguration();
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        // The service offers a version newer than the build's.
        options.offeredVersion = QStringLiteral("9.1.0");
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        // The client trusts the service's publisher key.
        qputenv("QUENLOR_UPDATE_PUBLISHER_KEY", QFile::encodeName(service.publisherKeyFile()));
        QSslConfiguration tls = previous;
        // This replaces the list of authorities rather than adding to it, so connections made with
        // the default configuration accept the local service's authority and no other.
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);
        argvFile = appDir.filePath("installer-argv.txt");
    }
    // Puts a small shell script in the installer's place and names it in the settings. The script
    // writes its arguments to argvFile, one on each line, so a test sees both that the installer
    // was started and what it was given.
    void installStub()
    {
        const QString stub = appDir.filePath("installer.sh");
        QFile script(stub);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes to a temporary name and then renames it, so the file is complete from
        // the moment it exists. The tests rely on this, since they wait for the file to exist and
        // read it straight away. Both %1 markers and their repeats are replaced by argvFile; %s is
        // left for printf.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(argvFile)
                .toUtf8());
        script.close();
        // Without the owner's execute permission the script could not be started as a program.
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner);
        QSettings ini(Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("update/installer"), stub);
        ini.sync();
    }
    // Undoes the service's part first and the controller's last. A test may have stopped the
    // service itself, so stop() can be called a second time here.
    void TearDown() override
    {
        service.stop();
        QSslConfiguration::setDefaultConfiguration(previous);
        qunsetenv("QUENLOR_UPDATE_PUBLISHER_KEY");
        Controller::TearDown();
    }
};

TEST_F(ServiceRoad, AnOfferedUpdateDownloadsVerifiesInstallsAndOnlyThenQuits)
{
    installStub();
    // The address is given with a slash at its end here and without one in the tests below; both
    // forms must lead to the same requests.
    widget->initWidget(service.address().toStdString() + "/");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, testsupport::kWaitLimitMs));
    EXPECT_EQ(reports.front(), report([](auto &r) { r.isIndMatch = 1; }));
    ASSERT_TRUE(widget->updateTip()->isVisible());
    widget->updateTip()->updateButton()->click();
    EXPECT_TRUE(widget->progressBar()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->installBox()->isVisible(); },
                                testsupport::kWaitLimitMs))
        << "the verified package is offered for installing";
    EXPECT_FALSE(widget->progressBar()->isVisible());
    EXPECT_EQ(quits, 0);
    // Emits the box's signal directly, as pressing its OK button would. The quit is expected by
    // the time the emission returns.
    Q_EMIT widget->installBox()->okButtonClicked();
    EXPECT_EQ(quits, 1);
    // The installer is a process of its own and may write its file after the quit was counted, so
    // the file is waited for.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(argvFile); }, testsupport::kWaitLimitMs));
    QFile argv(argvFile);
    ASSERT_TRUE(argv.open(QIODevice::ReadOnly));
    // The whole content is compared, so the package's path must be the one and only argument; a
    // second would add a line.
    EXPECT_EQ(QString::fromUtf8(argv.readAll()).trimmed(),
              Fanlowe::PackageInstaller::downloadDir() + QStringLiteral("quenlor-9.1.0-linux.tar"));
}

// The service's answer with its package signature changed (as a changed
// service, or anyone between, could hand any package over): the user is
// told the package could not be verified, with the official download page;
// nothing is downloaded, installed or quit.
TEST_F(ServiceRoad, APackageWhoseSignatureWasChangedIsRefusedWithANotice)
{
    installStub();
    // Asks the service directly for its genuine answer, with a query made by the client's own
    // builder, so that everything but the signature stays as the client would have received it.
    Zq::Http::HttpRequest ask;
    ask.method = "POST";
    ask.path = "/tolvane4/v1/version/checkversion";
    ask.headers = {{"content-type", "application/x-www-form-urlencoded"}};
    ask.body =
        buildCheckVersionQuery(QStringLiteral("5.3.3"), QStringLiteral("cloud"), QString(), false)
            .toStdString();
    QJsonObject answer =
        QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(ask).body)).object();
    QJsonObject version = answer.value("version").toObject();
    QByteArray signature =
        QByteArray::fromBase64(version.value("packageSignature").toString().toLatin1());
    ASSERT_EQ(signature.size(), 64);
    // Flips the highest bit of the first byte, so 0x12 would become 0x92. The signature keeps its
    // 64 bytes and stays valid base64, so it fails for what it says and not for its form.
    signature[0] = char(signature.at(0) ^ 0x80);
    version.insert("packageSignature", QString::fromLatin1(signature.toBase64()));
    answer.insert("version", version);
    testsupport::HttpResponse changed;
    changed.body = QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    changed.headers = {{"Content-Type", "application/json"}};
    service.http()->route("POST", "/tolvane4/v1/version/checkversion", changed);

    widget->initWidget(service.address().toStdString());
    // The offer still appears: the signature is judged when the user asks for the update, not when
    // the answer arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->updateTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    QSignalSpy notAuthentic(widget->installer(), &Fanlowe::PackageInstaller::notAuthentic);
    // Forgets the version check's request, so that any request seen further down was made after
    // the update button was clicked.
    service.http()->clearRequests();
    widget->updateTip()->updateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->failureTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    EXPECT_EQ(notAuthentic.count(), 1);
    const QString text = widget->failureTip()->titleLabel()->text();
    EXPECT_TRUE(text.contains(QLatin1String("could not be verified as the publisher")))
        << text.toStdString();
    EXPECT_NE(text.indexOf(QStringLiteral("href=\"")), -1) << text.toStdString();
    EXPECT_FALSE(widget->progressBar()->isVisible());
    EXPECT_FALSE(widget->installBox()->isVisible());
    EXPECT_TRUE(service.http()->requests().empty()) << "the package was downloaded";
    EXPECT_TRUE(QDir(Fanlowe::PackageInstaller::downloadDir())
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(QFile::exists(argvFile));
    // When the variable names a directory, a picture of the notice is saved there; otherwise this
    // step is skipped.
    const QByteArray shots = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        widget->failureTip()->grab().save(
            QDir(QString::fromLocal8Bit(shots))
                .filePath(QStringLiteral("update-signature-changed.png")));
}

TEST_F(ServiceRoad, WithoutAnInstallerTheProgramStaysAndSaysWhy)
{
    // installStub() is deliberately not called, so no installer is set up by this test.
    widget->initWidget(service.address().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->updateTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    widget->updateTip()->updateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->installBox()->isVisible(); },
                                testsupport::kWaitLimitMs));
    // The package was downloaded and verified, yet nothing could be started to install it, so the
    // program must not quit and leave the user without either.
    Q_EMIT widget->installBox()->okButtonClicked();
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(widget->failureTip()->isVisible());
    EXPECT_FALSE(QFile::exists(argvFile));
}

TEST_F(ServiceRoad, CancellingTheDownloadReportsItAndLeavesNoFile)
{
    widget->initWidget(service.address().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->updateTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    widget->updateTip()->updateButton()->click();
    // Drops the version check's own report, which has the same text as the one expected after the
    // cancel.
    reports.clear();
    widget->progressBar()->cancelButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, testsupport::kWaitLimitMs))
        << "delivered queued";
    EXPECT_EQ(reports.front(), report([](auto &r) { r.isIndMatch = 1; }));
    // Gives a late failure of the cancelled transfer the chance to show its prompt before its
    // absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget->failureTip()->isVisible()) << "a cancel is no failure";
    EXPECT_TRUE(QDir(Fanlowe::PackageInstaller::downloadDir())
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
}

TEST_F(ServiceRoad, AFailedDownloadShowsOneEscapedHttpsLinkAndALinkOfAnOptionalUpdateDoesNotQuit)
{
    widget->initWidget(service.address().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->updateTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    // The service stops: the download cannot start.
    service.stop();
    widget->updateTip()->updateButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->failureTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    const QString text = widget->failureTip()->titleLabel()->text();
    EXPECT_NE(text.indexOf(QStringLiteral("href=\"")), -1) << text.toStdString();
    EXPECT_EQ(text.indexOf(QLatin1Char('$')), -1);
    Q_EMIT widget->failureTip()->signal_linkActivated(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(quits, 0) << "an optional update's link never ends the program";
}

// The downloader's network error (a refused connection among them) or
// time-out is told as a notice with the service's own download page and no
// version; a download that ended failed (a package that is not the one
// announced) is told as a failed download of that version.
TEST_F(ServiceRoad, ANetworkErrorIsToldAsANoticeWithTheServicesDownloadPage)
{
    // Names how a round's download ends; the loop sets up the route, the time-out or the service's
    // stop accordingly.
    enum Ending { ServiceGone, TransferStalls, WrongPackage };
    const struct
    {
        const char *name;
        Ending ending;
        // Whether the failure counts as one of the network, which decides the notice's heading and
        // whether it names the version.
        bool byNetwork;
    } cases[] = {
        // The service's end last: it stays stopped.
        {"the package is another", WrongPackage, false},
        {"the transfer stalls", TransferStalls, true},
        {"the service is gone", ServiceGone, true},
    };
    const QString page = service.address() + QStringLiteral("/download.html");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh controller for each ending.
        widget.reset();
        // Removes what the previous round may have left, so that each round starts its download
        // from nothing.
        QDir(Fanlowe::PackageInstaller::downloadDir()).removeRecursively();
        widget = std::make_unique<VersionUpdateWidget>(&config);
        testsupport::HttpResponse served;
        served.headers = {{"Content-Type", "application/octet-stream"}};
        if (c.ending == TransferStalls) {
            // The transfer stops after 1000 of 262144 bytes with the connection left open, so only
            // the downloader's time-out can end it; that is shortened here to keep the test quick.
            served.body = std::string(262144, 'x');
            served.stallAfterBytes = 1000;
            widget->installer()->downLoader()->setTimeoutInterval(300);
        } else {
            // A complete transfer with content that is not the announced package: the network did
            // its part and the failure comes from checking the file. When the service is gone,
            // this body is never sent.
            served.body = std::string(262144, 'z');
        }
        service.http()->route("GET", "/download/quenlor-9.1.0-linux.tar", served);
        widget->initWidget(service.address().toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->updateTip()->isVisible(); },
                                    testsupport::kWaitLimitMs));
        // Stopped only after the offer is shown, because the version check still needs the service
        // to answer.
        if (c.ending == ServiceGone)
            service.stop();
        widget->updateTip()->updateButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->failureTip()->isVisible(); },
                                    testsupport::kWaitLimitMs));
        EXPECT_FALSE(widget->progressBar()->isVisible());
        EXPECT_EQ(widget->installer()->failedByNetwork(), c.byNetwork);
        const QString text = widget->failureTip()->titleLabel()->text();
        // The link must be the address of the service in use, escaped for HTML, and not some fixed
        // page.
        EXPECT_NE(text.indexOf(QStringLiteral("href=\"%1\"").arg(page.toHtmlEscaped())), -1)
            << text.toStdString();
        EXPECT_EQ(widget->failureTip()->headingText(),
                  c.byNetwork ? VersionUpdateWidget::tr("tipsEx")
                              : VersionUpdateWidget::tr("New version"));
        EXPECT_EQ(widget->failureTip()->versionText(),
                  c.byNetwork ? QString() : QStringLiteral("V 9.1.0"));
        EXPECT_EQ(quits, 0);
    }
}

TEST_F(ServiceRoad, GoingOfflineEndsARunningDownloadWithOnePromptAndNothingElse)
{
    // The package comes half-way, then nothing more: the download runs on
    // until something ends it.
    testsupport::HttpResponse stalled;
    stalled.body = std::string(262144, 'x');
    stalled.headers = {{"Content-Type", "application/octet-stream"}};
    stalled.stallAfterBytes = 1000;
    service.http()->route("GET", "/download/quenlor-9.1.0-linux.tar", stalled);
    installStub();
    widget->initWidget(service.address().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->updateTip()->isVisible(); },
                                testsupport::kWaitLimitMs));

    // Offline with no download: the state is kept, nothing is shown.
    *online = false;
    // The flag reaches the controller by way of the monitor's thread and the event loop, so the
    // change is waited for rather than read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget->isOnline(); }, testsupport::kWaitLimitMs));
    EXPECT_TRUE(widget->updateTip()->isVisible());
    EXPECT_FALSE(widget->failureTip()->isVisible());
    *online = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isOnline(); }, testsupport::kWaitLimitMs));

    // Created after the first offline spell, so it counts just the failures that belong to the
    // download.
    QSignalSpy failed(widget->installer(), &Fanlowe::PackageInstaller::failed);
    // Clears the check's requests, so that the one waited for below is the package's.
    service.http()->clearRequests();
    widget->updateTip()->updateButton()->click();
    ASSERT_TRUE(widget->progressBar()->isVisible());
    // Once the server has the request, the transfer is under way; going offline earlier could end
    // a download that had not really begun.
    ASSERT_TRUE(
        testsupport::waitForRequestsRunningEvents(*service.http(), 1, testsupport::kWaitLimitMs));
    ASSERT_TRUE(widget->installer()->running());
    *online = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->failureTip()->isVisible(); },
                                testsupport::kWaitLimitMs));
    EXPECT_FALSE(widget->progressBar()->isVisible());
    EXPECT_FALSE(widget->installer()->running());
    // Whatever the aborted transfer still reports adds no second prompt.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The abort and whatever the transfer reports after it must come to a single failure, whose
    // text names the network as the reason.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QLatin1String("network")));
    EXPECT_TRUE(QDir(Fanlowe::PackageInstaller::downloadDir())
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(QFile::exists(argvFile));

    // Back online, the prompt's retry downloads again.
    *online = true;
    // The retry waits until the controller itself knows that it is online again, not just the
    // flag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget->isOnline(); }, testsupport::kWaitLimitMs));
    widget->failureTip()->okButton()->click();
    // The route still stalls, so this download is running when the test ends; TearDown then stops
    // the service and destroys the controller during the transfer.
    EXPECT_TRUE(widget->progressBar()->isVisible());
    EXPECT_TRUE(widget->installer()->running());
}

} // namespace
