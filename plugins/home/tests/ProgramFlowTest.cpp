// The program's own start, with this tree's login module and home frame from
// the program folder (and, last, with the program's own application business
// against the local service): the main manager's plug-in host shows the login
// window; the login window sends its login on the program's bus; a "200"
// login result arriving there brings up this home frame, and the home
// frame's quit takes both down again.
#include "foundation/ui/UiHelpers.h"
#include "messages/RSMSLoginParam_t.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/ZQLoginConfig.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

std::string envelope(const char *endpoint, const char *from, int action, const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", endpoint, "client", from,
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

class ProgramFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_dir.filePath("davevo.ini")});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
    }

    // The login window the program shows once its module is ready, with
    // the local service's address and alice's account filled in.
    struct LoginWindow
    {
        QPointer<OstrevanModuleInterface> module;
        QLineEdit *password = nullptr;
        QPushButton *button = nullptr;
    };
    void showLoginWindow(LoginWindow &window)
    {
        GuiPluginManager *host = m_manager->pluginManager();
        ASSERT_NE(host, nullptr);
        window.module = host->loginModule();
        ASSERT_TRUE(window.module) << "libOstrevan.so from the program folder";
        QPointer<OstrevanModuleInterface> &login = window.module;
        ASSERT_TRUE(QTest::qWaitFor([&] { return login && login->isVisible(); },
                                    testsupport::kWaitLimitMs));
        auto *domain = login->findChild<QLineEdit *>(QStringLiteral("domainEdit"));
        auto *account = login->findChild<QLineEdit *>(QStringLiteral("accountEdit"));
        window.password = login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
        window.button = login->findChild<QPushButton *>(QStringLiteral("loginButton"));
        ASSERT_TRUE(domain && account && window.password && window.button);
        domain->setText(QStringLiteral("https://127.0.0.1:18443"));
        account->setText(QStringLiteral("alice"));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
};

} // namespace

TEST_F(ProgramFlow, LoginWindowThenHomeWindowThenQuit)
{
    GuiPluginManager *host = m_manager->pluginManager();
    LoginWindow window;
    ASSERT_NO_FATAL_FAILURE(showLoginWindow(window));
    QPointer<OstrevanModuleInterface> &login = window.module;
    QLineEdit *password = window.password;
    QPushButton *button = window.button;
    EXPECT_EQ(login->sign(), "rloginModule");
    password->setText(QStringLiteral("alice-local-1"));
    button->click();
    EXPECT_FALSE(button->isEnabled()) << "waiting for the login result";

    // The application business answers with the result push.
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    m_manager->process()->recv_video_msg(envelope("rrazuvoda:rapp:login:loginlogin", "razuvoda", 1,
                                                  R"({"code":"200","des":"","token":"tk"})"));
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(login->isLogined());
    EXPECT_TRUE(password->text().isEmpty());
    QPointer<VarnostModule> home = host->homeFrame();
    ASSERT_TRUE(home) << "libVarnost.so from the program folder";
    EXPECT_EQ(home->objectName(), QStringLiteral("HomePage"));
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(home->size(), QSize(990, 674));
    // The branding of the shipped configuration names the window.
    EXPECT_EQ(home->windowTitle(), QStringLiteral("Quenlor"));

    QSignalSpy quit(m_manager, &MainManager::signal_quitApp);
    m_manager->process()->sendMessage(
        envelope("homepage:quit", "homepageplugin", 1, R"({"value":false})"));
    EXPECT_EQ(quit.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(home);
    EXPECT_FALSE(login);
}

// Whatever kind of login brings the home window up (the login window's own
// password login, an SMS code's or a directory account's), the password typed
// into the login window is gone with it, from the field and from its undo
// history.
TEST_F(ProgramFlow, NoLoginOfAnyKindLeavesATypedPasswordBehind)
{
    const struct
    {
        const char *topic;
        bool pressLogIn;
    } cases[] = {
        {"rrazuvoda:rapp:login:loginlogin", true},
        {"rrazuvoda:rapp:login:smsloginlogin", false},
        {"rrazuvoda:rapp:login:adloginlogin", false},
    };
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.topic);
        if (!first) {
            // A program of its own for each kind of login.
            TearDown();
            SetUp();
        }
        first = false;
        GuiPluginManager *host = m_manager->pluginManager();
        LoginWindow window;
        ASSERT_NO_FATAL_FAILURE(showLoginWindow(window));
        QPointer<OstrevanModuleInterface> &login = window.module;
        QLineEdit *password = window.password;
        QPushButton *button = window.button;
        password->setFocus();
        QTest::keyClicks(password, QStringLiteral("alice-local-1"));
        ASSERT_EQ(password->text(), QStringLiteral("alice-local-1"));
        if (c.pressLogIn)
            QTest::mouseClick(button, Qt::LeftButton);

        QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
        m_manager->process()->recv_video_msg(
            envelope(c.topic, "razuvoda", 1, R"({"code":"200","des":"","token":"tk"})"));
        ASSERT_TRUE(loaded.wait(20000));
        ASSERT_TRUE(host->homeFrame());
        ASSERT_TRUE(login);
        EXPECT_TRUE(login->isLogined());
        EXPECT_TRUE(password->text().isEmpty());
        EXPECT_TRUE(button->isEnabled());
        // Nor does the field's undo history hold it: shown in the clear, an
        // undo brings nothing back.
        password->setEchoMode(QLineEdit::Normal);
        password->undo();
        EXPECT_TRUE(password->text().isEmpty()) << "kept for an undo";
    }
}

namespace {

// The whole road of a user: the program's own application business, logging
// in through the login window against the local service over verified TLS.
class ProgramLoginRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        // The service offers a version newer than the build's.
        options.offeredVersion = QStringLiteral("9.1.0");
        QString error;
        ASSERT_TRUE(m_service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
        m_business = std::make_unique<RDonquilBusiness>();
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_app.filePath("davevo.ini"), m_business.get()});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
        m_business.reset();
        m_service.stop();
        Zq::Tls::setExtraCaFile("");
        ::unsetenv(Zq::RApp::appDirEnvName());
    }

    // The login window once it shows, filled in for Alice on the local
    // service.
    void fillInAlice(QPointer<OstrevanModuleInterface> &login)
    {
        GuiPluginManager *host = m_manager->pluginManager();
        ASSERT_NE(host, nullptr);
        login = host->loginModule();
        ASSERT_TRUE(login);
        ASSERT_TRUE(QTest::qWaitFor([&] { return login && login->isVisible(); },
                                    testsupport::kWaitLimitMs));
        login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(m_service.address());
        login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))
            ->setText(QStringLiteral("alice"));
        login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
            ->setText(QStringLiteral("alice-local-1"));
    }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService m_service;
    std::unique_ptr<RDonquilBusiness> m_business;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
};

} // namespace

TEST_F(ProgramLoginRoad, ARefusedPasswordStaysAndASeedAccountOpensTheHomeWindow)
{
    GuiPluginManager *host = m_manager->pluginManager();
    ASSERT_NE(host, nullptr);
    QPointer<OstrevanModuleInterface> login = host->loginModule();
    ASSERT_TRUE(login);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return login && login->isVisible(); }, testsupport::kWaitLimitMs));
    auto *domain = login->findChild<QLineEdit *>(QStringLiteral("domainEdit"));
    auto *account = login->findChild<QLineEdit *>(QStringLiteral("accountEdit"));
    auto *password = login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
    auto *button = login->findChild<QPushButton *>(QStringLiteral("loginButton"));
    auto *refusal = login->findChild<QLabel *>(QStringLiteral("errorLabel"));
    ASSERT_TRUE(domain && account && password && button && refusal);
    domain->setText(m_service.address());
    account->setText(QStringLiteral("alice"));

    password->setText(QStringLiteral("not-her-password"));
    button->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isEnabled(); }, 20000))
        << "the refusal answers the waiting window";
    EXPECT_FALSE(refusal->text().isEmpty());
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(host->homeFrame());

    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    password->setText(QStringLiteral("alice-local-1"));
    button->click();
    ASSERT_TRUE(loaded.wait(20000)) << qPrintable(refusal->text());
    QPointer<VarnostModule> home = host->homeFrame();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(password->text().isEmpty()) << "no password is kept after the login";
}

namespace {

QWidget *visibleTopLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

TEST_F(ProgramLoginRoad, TheMoreButtonsMenuOpensAboutWithItsLinksAndUpdateWithoutAMeetingProgram)
{
    // The shipped settings the about box reads beside the program.
    ASSERT_TRUE(QDir().mkpath(m_app.filePath("config")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QUENLOR_SHIPPED_DAVEVO), m_app.filePath("config/davevo.ini")));
    // And the built catalogues: the menu speaks English, not source keys.
    ASSERT_TRUE(QDir().mkpath(m_app.filePath("translations")));
    const QDir built(QStringLiteral(QUENLOR_PROGRAM_DIR "/translations"));
    for (const QString &qm : built.entryList({QStringLiteral("*.qm")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(built.filePath(qm), m_app.filePath("translations/" + qm)));
    QPointer<OstrevanModuleInterface> login;
    ASSERT_NO_FATAL_FAILURE(fillInAlice(login));
    GuiPluginManager *host = m_manager->pluginManager();
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
    ASSERT_TRUE(loaded.wait(testsupport::kWaitLimitMs));
    QPointer<VarnostModule> home = host->homeFrame();
    ASSERT_TRUE(home);
    EXPECT_EQ(ZQLoginConfig(QStringLiteral("LoginConfig.ini"), QStringLiteral("config"))
                  .customServerAddress(),
              m_service.address())
        << "the login keeps the address it logged in to";

    // No meeting program runs: the button opens the home window's own menu.
    auto *more = home->findChild<QWidget *>(QStringLiteral("moreBtn"));
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return more->isVisible(); }, 20000));
    QTest::mouseClick(more, Qt::LeftButton);
    auto *menu = home->findChild<QWidget *>(QStringLiteral("moreMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 10000));
    auto *list = menu->findChild<QListWidget *>(QStringLiteral("menuListWidget"));
    ASSERT_NE(list, nullptr);
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    // In the order the plug-ins come in, which the loader does not fix.
    QStringList sorted = rows;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("About"), QStringLiteral("Device detection"),
                                   QStringLiteral("Settings"), QStringLiteral("Version update")}))
        << qPrintable(rows.join(QStringLiteral(", ")));
    const int aboutRow = rows.indexOf(QStringLiteral("About"));
    ASSERT_GE(aboutRow, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(aboutRow)).center());
    QWidget *about = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            about = visibleTopLevel("Sorveni");
            return about != nullptr;
        },
        20000));
    EXPECT_FALSE(menu->isVisible());
    for (const char *link : {"pb_userAgreement", "pb_privatePolicy"}) {
        auto *button = about->findChild<QPushButton *>(QLatin1String(link));
        ASSERT_NE(button, nullptr) << link;
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << link << " leads to the service";
    }
    auto *update = about->findChild<QPushButton *>(QStringLiteral("pb_update"));
    ASSERT_NE(update, nullptr);
    ASSERT_TRUE(update->isVisible()) << "the shipped settings offer the update";
    update->click();
    // The update page checks the version with the service and answers
    // with its offer or its "latest version" notice.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                for (QWidget *shown = w; shown; shown = shown->parentWidget())
                    if (w->isVisible() &&
                        (shown->objectName() == QLatin1String("VersionUpdateWidget")))
                        return true;
            return false;
        },
        20000))
        << "the update button opens the update page";
    EXPECT_FALSE(about->isVisible());
}

namespace {

// Every window of the program that comes up while another is shown where it
// goes: "shown over shown", by their classes. The login and home windows,
// which the notices belong to, and popups do not count.
class OverlapWatch : public QObject
{
public:
    explicit OverlapWatch(const QWidget *login)
        : m_login(login)
    {
        qApp->installEventFilter(this);
    }
    ~OverlapWatch() override { qApp->removeEventFilter(this); }
    QStringList overlaps;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *shown = static_cast<QWidget *>(watched);
        if (!counts(shown))
            return false;
        for (QWidget *other : QApplication::topLevelWidgets())
            if (other != shown && counts(other) && other->isVisible() &&
                other->frameGeometry().intersects(shown->frameGeometry()))
                overlaps << QStringLiteral("%1 over %2")
                                .arg(QLatin1String(shown->metaObject()->className()),
                                     QLatin1String(other->metaObject()->className()));
        return false;
    }

private:
    bool counts(const QWidget *w) const
    {
        return w->isWindow() && w != m_login && w->objectName() != QLatin1String("HomePage") &&
               w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
    }
    const QWidget *m_login;
};

// A window of the class, shown or not, and of the home window where `homes`.
QWidget *windowOf(const char *className, bool homes = false, bool shown = false)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if ((!shown || w->isVisible()) && w->inherits(className) &&
            (!homes ||
             (w->parentWidget() && w->parentWidget()->objectName() == QLatin1String("HomePage"))))
            return w;
    return nullptr;
}

QWidget *visibleOf(const char *className, bool homes = false)
{
    return windowOf(className, homes, true);
}

} // namespace

// A new user's first login: the service offers a newer version and the
// address book downloads for the first time. Their notices come up one at a
// time, none over another: each later one below the one shown, or, with no
// room there, once that one is gone.
TEST_F(ProgramLoginRoad, TheUpdateOfferAndTheAddressBookNoticesOfALoginCoverNoneOfEachOther)
{
    // The shipped version beside the program, older than the service's offer.
    ASSERT_TRUE(QDir().mkpath(m_app.filePath("config")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLOR_PROGRAM_DIR "/config/zqloginconfig.ini"),
                            m_app.filePath("config/zqloginconfig.ini")));
    QPointer<OstrevanModuleInterface> login;
    ASSERT_NO_FATAL_FAILURE(fillInAlice(login));
    GuiPluginManager *host = m_manager->pluginManager();
    OverlapWatch watch(login);
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
    ASSERT_TRUE(loaded.wait(testsupport::kWaitLimitMs));
    ASSERT_TRUE(host->homeFrame());

    // The download is short: its done notice comes up, or waits for the
    // offer where there is no room beside it. Whichever came first, the
    // other comes up beside it or once the user has closed it.
    QWidget *done = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            done = windowOf("RTipDialog", true);
            return done && (done->isVisible() || Lomadex::waitsToOpen(done));
        },
        testsupport::kWaitLimitMs))
        << "the address book's download-done notice";
    if (!done->isVisible()) {
        QWidget *offer = visibleOf("Fanlowe::VersionWidget");
        ASSERT_NE(offer, nullptr) << "the done notice waits for the offer";
        auto *cancel = offer->findChild<QPushButton *>(QStringLiteral("cancelpushButton"));
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done->isVisible(); }, testsupport::kWaitLimitMs))
            << "the done notice once the offer is closed";
    } else if (!visibleOf("Fanlowe::VersionWidget")) {
        auto *ok = done->findChild<QPushButton *>(QStringLiteral("tipOk"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([] { return visibleOf("Fanlowe::VersionWidget") != nullptr; },
                                    testsupport::kWaitLimitMs))
            << "the update offer";
    }
    EXPECT_TRUE(watch.overlaps.isEmpty()) << qPrintable(watch.overlaps.join(QStringLiteral("; ")));
}
