// The about box on the offscreen platform, in a program folder of its own
// (its settings, the built translations): years, version, the update key,
// links opened or refused, skins and languages, the page object and the
// library as the host loads it.
#include "plugins/about/Sorveni.h"
#include "plugins/about/RSorveniPlugin.h"
#include "plugins/about/RSorveniWidget.h"
#include "plugins/about/TitleBarWidget.h"
#include "testsupport/GtestWait.h"

#include "platform/corelib/RApp.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "platform/plugincore/ZQLoginConfig.h"
#include "testsupport/BuiltPlugin.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Read once at start-up. Expected texts are built from it, so no test has a current year written
// into it.
const QString kYear = QDate::currentDate().toString(QStringLiteral("yyyy"));

// Catches the links the box opens instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Plain http and file links are caught as well, so an address that should have been refused
    // shows up in the list instead of reaching the desktop.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~UrlCatcher() override
    {
        // Handlers belong to the whole process. Left in place, they would still be registered for
        // an object that no longer exists when later tests run.
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by the name given in setUrlHandler, so it must stay a slot with
    // this name and a QUrl parameter.
    void open(const QUrl &url) { opened << url; }
};

// Gives each test a program folder of its own, named to the program through an environment
// variable. The usual order in a test is to write settings, call open() and then check the box.
struct SorveniFolder : ::testing::Test
{
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
        // The folders come first because QFile::copy does not create missing ones.
        ASSERT_TRUE(QDir().mkpath(dir.filePath("translations")));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
        const QDir built(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                         QStringLiteral("/translations"));
        // A copy fails when the source is missing, so an absent translation stops the test here,
        // with the file's name, and not later as a wrong text.
        for (const char *name : {"sorveni.zh_CN.qm", "sorveni.en_CN.qm"})
            ASSERT_TRUE(
                QFile::copy(built.filePath(QLatin1String(name)),
                            dir.filePath(QStringLiteral("translations/") + QLatin1String(name))))
                << name;
        // Gives every test the same starting address; a test about links calls setServer again
        // before open().
        setServer(QString());
    }
    // The variable outlives the fixture, while the folder it names is deleted with it, so it is
    // removed here.
    void TearDown() override { ::unsetenv(Zq::RApp::appDirEnvName()); }

    void davevo(const QString &key, const QVariant &value)
    {
        // The local QSettings writes its file when it goes out of scope, so the value is on disk
        // before the caller opens a box. The codec is set before the write, so that Chinese text
        // is stored as UTF-8 and not as escapes.
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.setValue(key, value);
    }
    void loginIni(const QString &key, const QVariant &value)
    {
        QSettings ini(dir.filePath("config/zqloginconfig.ini"), QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        ini.setValue(key, value);
    }
    static void setServer(const QString &address)
    {
        auto *config =
            new ZQLoginConfig(QStringLiteral("LoginConfig.ini"), QStringLiteral("config"));
        config->setValue(QStringLiteral("User/customServerAddress"), address);
        delete config;
    }
    // The caller owns the box. A test that changes a setting opens a new box to see the effect and
    // does not expect an open one to follow.
    std::unique_ptr<Sorveni> open()
    {
        auto box = std::make_unique<Sorveni>(nullptr);
        box->initialize();
        return box;
    }
};

// Tries labels first, then buttons, so one helper reads both kinds. An unknown name gives
// "<missing>", which makes a comparison fail with a readable value and not crash.
QString text(QWidget *box, const char *name)
{
    auto *label = box->findChild<QLabel *>(QLatin1String(name));
    if (label)
        return label->text();
    auto *button = box->findChild<QPushButton *>(QLatin1String(name));
    return button ? button->text() : QStringLiteral("<missing>");
}

// Returns null for an unknown name. Most callers use the result directly, so a renamed button must
// be renamed in the tests too.
QPushButton *button(QWidget *box, const char *name)
{
    return box->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

TEST(SorveniYears, OnlyAFourDigitYearAfterTheFirstDashIsRefreshed)
{
    struct Case
    {
        const char *text;
        QString expected;
    };
    // The first dash alone decides. In "a-b 2019-2020" it is followed by "b 20", so the later
    // range stays. In "400-12345678" and "2019-20221" a fifth digit follows the four, so they are
    // no year, while the dot in "2019-2022." ends the number and the year is refreshed.
    const Case cases[] = {
        {"Copyright 2019-2022 Tolvane", QStringLiteral("Copyright 2019-%1 Tolvane").arg(kYear)},
        {"2019-2022", QStringLiteral("2019-%1").arg(kYear)},
        {"2019-abcd Tolvane", QStringLiteral("2019-abcd Tolvane")},
        {"2019-20", QStringLiteral("2019-20")},
        {"no dash at all 2019", QStringLiteral("no dash at all 2019")},
        {"a-b 2019-2020", QStringLiteral("a-b 2019-2020")},
        {"Hotline 400-12345678", QStringLiteral("Hotline 400-12345678")},
        {"2019-20221 Tolvane", QStringLiteral("2019-20221 Tolvane")},
        {"2019-2022. Tolvane", QStringLiteral("2019-%1. Tolvane").arg(kYear)},
        {"", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sorveni::refreshYear(QString::fromUtf8(c.text), kYear), c.expected) << c.text;
    // A range that already ends in the current year must come back unchanged.
    const QString current = QStringLiteral("2019-") + kYear;
    EXPECT_EQ(Sorveni::refreshYear(current, kYear), current);

    EXPECT_EQ(Sorveni::refreshTrailingYear(QStringLiteral("Copyright 2019"), kYear),
              QStringLiteral("Copyright ") + kYear);
    EXPECT_EQ(Sorveni::refreshTrailingYear(QStringLiteral("2019"), kYear), QStringLiteral("2019"))
        << "four characters or fewer stay";
    EXPECT_EQ(Sorveni::refreshTrailingYear(QStringLiteral("Tolvane Inc."), kYear),
              QStringLiteral("Tolvane Inc."));
    EXPECT_EQ(Sorveni::refreshTrailingYear(QStringLiteral("Hotline 4008001234"), kYear),
              QStringLiteral("Hotline 4008001234"))
        << "the end of a longer number is no year";
    EXPECT_EQ(Sorveni::refreshTrailingYear(QStringLiteral("2019-2022"), kYear),
              QStringLiteral("2019-") + kYear);
}

TEST_F(SorveniFolder, ShowsVersionRightsAndUpdateWithoutRewritingTheSettings)
{
    davevo(QStringLiteral("Language/currentLanguage"), QStringLiteral("zh_CN"));
    davevo(QStringLiteral("sorveni/CopyrightText"),
           QString::fromUtf8("版权所有 2019-2021 Tolvane"));
    davevo(QStringLiteral("sorveni/CopyrightTextEn"), QStringLiteral("Copyright 2019"));
    // The tag is there on purpose: a label that guessed its format could take it as markup, so
    // both the literal text and the plain-text format are checked.
    davevo(QStringLiteral("sorveni/AllRightText"), QStringLiteral("All rights reserved <b>"));
    davevo(QStringLiteral("sorveni/sorveniVersionUpdate"), true);
    loginIni(QStringLiteral("User/Version"), QStringLiteral("1.0.0"));
    loginIni(QStringLiteral("User/VersionSuffix"), QStringLiteral("-beta"));
    // The bytes are kept before the box opens and compared after it has been shown. The file is
    // closed in between, so the second open reads from the start again.
    QFile file(dir.filePath("config/davevo.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    auto box = open();
    // The label joins the two values: "1.0.0" and "-beta" give "1.0.0-beta".
    EXPECT_EQ(text(box.get(), "label_version"), QStringLiteral("1.0.0-beta"));
    EXPECT_EQ(text(box.get(), "label_4"), QString::fromUtf8("版权所有 2019-%1 Tolvane").arg(kYear));
    EXPECT_EQ(text(box.get(), "label_5"), QStringLiteral("All rights reserved <b>"));
    EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("label_5"))->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->copyrightTextEn(), QStringLiteral("Copyright ") + kYear);
    // isVisible() is true only when the parents are visible too, so the box has to be shown before
    // the button is checked.
    box->show();
    EXPECT_TRUE(button(box.get(), "pb_update")->isVisible()) << "the update key is set";
    EXPECT_EQ(box->size(), QSize(420, 370));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the refreshed year is for the display only";

    davevo(QStringLiteral("sorveni/sorveniVersionUpdate"), false);
    auto plain = open();
    // Without this call the button would count as invisible whatever the setting says, and the
    // check would prove nothing.
    plain->show();
    EXPECT_FALSE(button(plain.get(), "pb_update")->isVisible());
}

TEST_F(SorveniFolder, TheLanguageSettingChoosesTextsAndPages)
{
    // The address has a path and a closing slash. The expected pages show that the path is kept
    // and that exactly one slash joins it to "register".
    setServer(QStringLiteral("https://meet.example.com/portal/"));
    struct Case
    {
        const char *language;
        const char *qm;
        QString title;
        QString agreement;
        const char *page;
    };
    // Both en_US and a missing language key lead to the en_CN translation and the English page;
    // only zh_CN gives the Chinese ones.
    const Case cases[] = {
        {"zh_CN", "sorveni.zh_CN.qm", QString::fromUtf8("关于"), QString::fromUtf8("用户协议"),
         "https://meet.example.com/portal/register/notice-cn.html"},
        {"en_US", "sorveni.en_CN.qm", QStringLiteral("About"), QStringLiteral("User Agreement"),
         "https://meet.example.com/portal/register/notice-en.html"},
        {nullptr, "sorveni.en_CN.qm", QStringLiteral("About"), QStringLiteral("User Agreement"),
         "https://meet.example.com/portal/register/notice-en.html"},
    };
    for (const Case &c : cases) {
        // Needed for the last case: without the removal the en_US key of the case before would
        // still be in the file.
        QFile::remove(dir.filePath("config/davevo.ini"));
        if (c.language)
            davevo(QStringLiteral("Language/currentLanguage"), QLatin1String(c.language));
        auto box = open();
        const char *what = c.language ? c.language : "no language key";
        EXPECT_EQ(box->translationPath(),
                  dir.filePath(QStringLiteral("translations/") + QLatin1String(c.qm)))
            << what;
        EXPECT_EQ(box->windowTitle(), c.title) << what;
        EXPECT_EQ(box->findChild<QLabel *>(QStringLiteral("labelTitle"))->text(), c.title) << what;
        EXPECT_EQ(text(box.get(), "pb_userAgreement"), c.agreement) << what;
        EXPECT_EQ(box->agreementUrl(), QUrl(QLatin1String(c.page))) << what;
        if (!c.language || QLatin1String(c.language) != QLatin1String("zh_CN")) {
            EXPECT_TRUE(text(box.get(), "label_4").contains(kYear)) << "the built-in English line";
            EXPECT_FALSE(text(box.get(), "label_4")
                             .contains(QStringLiteral("rights reserved"), Qt::CaseInsensitive))
                << "the line below says it: once is enough";
        }
    }
}

// The rights line follows the chosen language; a text a deployer wrote
// stays as written.
TEST_F(SorveniFolder, TheRightsLineIsInTheChosenLanguage)
{
    struct Case
    {
        const char *language;
        const char *english;
        const char *chinese; // null: no Chinese text in the file
        const char *shown;
    };
    // With zh_CN the Chinese text wins when there is one. The third row leaves that key out and
    // the box falls back to AllRightText; the last row writes both keys empty and expects an empty
    // line.
    const Case cases[] = {
        {"zh_CN", "All rights reserved", "保留所有权利", "保留所有权利"},
        {"en_CN", "All rights reserved", "保留所有权利", "All rights reserved"},
        {"zh_CN", "Tolvane reserves its rights", nullptr, "Tolvane reserves its rights"},
        {"en_CN", "Tolvane reserves its rights", nullptr, "Tolvane reserves its rights"},
        {"zh_CN", "", "", ""},
    };
    for (const Case &c : cases) {
        QFile::remove(dir.filePath("config/davevo.ini"));
        davevo(QStringLiteral("Language/currentLanguage"), QLatin1String(c.language));
        davevo(QStringLiteral("sorveni/AllRightText"), QString::fromUtf8(c.english));
        // A null skips the write, so the key is absent. An empty string would store the key with
        // an empty value, which is a different case.
        if (c.chinese)
            davevo(QStringLiteral("sorveni/AllRightTextCn"), QString::fromUtf8(c.chinese));
        auto box = open();
        EXPECT_EQ(text(box.get(), "label_5"), QString::fromUtf8(c.shown))
            << c.language << " " << c.english;
    }
}

TEST_F(SorveniFolder, LinksOpenOnlyTheServicesHttpsPages)
{
    UrlCatcher catcher;
    struct Case
    {
        const char *address;
        const char *privacy; // null: the links are off
    };
    // An address counts when it is https with a host; a port is allowed. The refused rows each
    // miss that in some way: another scheme or none, no host, a user name and password, or a
    // query.
    const Case cases[] = {
        {"https://meet.example.com", "https://meet.example.com/register/privacyPolivy-en.html"},
        {"https://meet.example.com:8443",
         "https://meet.example.com:8443/register/privacyPolivy-en.html"},
        {"", nullptr},
        {"http://meet.example.com", nullptr},
        {"file:///etc", nullptr},
        {"javascript:alert(1)", nullptr},
        {"zqapp://open", nullptr},
        {"https://", nullptr},
        {"https://user:pw@meet.example.com", nullptr},
        {"meet.example.com", nullptr},
        {"https://meet.example.com/?next=file:///etc", nullptr},
    };
    for (const Case &c : cases) {
        // The address is stored before the box is made, and every case gets a box of its own.
        setServer(QLatin1String(c.address));
        auto box = open();
        box->show();
        QPushButton *privacy = button(box.get(), "pb_privatePolicy");
        QPushButton *agreement = button(box.get(), "pb_userAgreement");
        // Drops links from earlier cases, so the count below belongs to this address alone.
        catcher.opened.clear();
        EXPECT_EQ(privacy->isEnabled(), c.privacy != nullptr) << c.address;
        EXPECT_EQ(agreement->isEnabled(), c.privacy != nullptr) << c.address;
        // Called directly because a disabled button would swallow a click. This shows that the
        // slot itself refuses a bad address and does not rely on the button's state.
        box->slot_pb_privatePolicy();
        if (c.privacy) {
            // Stops the test when nothing was opened, since the next line reads the first entry.
            ASSERT_EQ(catcher.opened.size(), 1) << c.address;
            EXPECT_EQ(catcher.opened[0], QUrl(QLatin1String(c.privacy)));
        } else {
            EXPECT_TRUE(catcher.opened.isEmpty()) << c.address;
        }
        EXPECT_FALSE(box->isVisible()) << "the box closes after a link";
    }
    // A click on the enabled link, as the user makes it.
    setServer(QStringLiteral("https://meet.example.com"));
    // No language is set in this test, so the English page is expected.
    auto box = open();
    box->show();
    catcher.opened.clear();
    QTest::mouseClick(button(box.get(), "pb_userAgreement"), Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0],
              QUrl(QStringLiteral("https://meet.example.com/register/notice-en.html")));
}

TEST_F(SorveniFolder, EachSkinTakesItsOwnSheetAndAnUnknownOneNone)
{
    struct Case
    {
        const char *skin;
        const char *accent;
    };
    // The skins blue and green each have an accent colour and a logo of their own; white stands
    // for a skin without a sheet, marked by the null accent.
    for (const Case &c :
         {Case{"blue", "#6090FF"}, Case{"green", "rgba(52,165,81,1)"}, Case{"white", nullptr}}) {
        davevo(QStringLiteral("UiStyle/qssfolder"), QLatin1String(c.skin));
        auto box = open();
        const QString sheet = box->styleSheet();
        if (c.accent) {
            EXPECT_TRUE(sheet.contains(QLatin1String(c.accent))) << c.skin;
            // The path contains the skin's name, as in ":/image/blue/login_logo.png", so a sheet
            // taken from the other skin would not pass.
            EXPECT_TRUE(sheet.contains(
                QStringLiteral(":/image/%1/login_logo.png").arg(QLatin1String(c.skin))))
                << c.skin;
        } else {
            EXPECT_FALSE(sheet.contains(QStringLiteral("login_logo"))) << c.skin;
        }
        EXPECT_TRUE(sheet.contains(QStringLiteral("QLabel#icoLabel{border-image:url(")))
            << "the logo rule is appended whatever the skin";
    }
}

TEST(SorveniTitleBar, ReportsMinimiseAndCloseOnly)
{
    // The spy keeps signal arguments as QVariant, so the enum has to be registered before the spy
    // is created.
    qRegisterMetaType<TitleBarWidget::eButtonFlags>();
    TitleBarWidget bar;
    QSignalSpy clicked(&bar, &TitleBarWidget::signal_buttonClicked);
    for (const char *name : {"btnSetting", "btnMin", "btnClose"}) {
        auto *b = bar.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->text().isEmpty()) << name;
        // click() works on a hidden button as long as it is enabled. The setting button's click
        // therefore reaches the slot and is dropped there, which leaves two signals from three
        // clicks.
        b->click();
    }
    ASSERT_EQ(clicked.count(), 2) << "the hidden setting button emits nothing";
    EXPECT_EQ(clicked[0][0].value<TitleBarWidget::eButtonFlags>(), TitleBarWidget::eMin);
    EXPECT_EQ(clicked[1][0].value<TitleBarWidget::eButtonFlags>(), TitleBarWidget::eClose);
    // The bar is never shown here: the constructor alone brings the height to 30, although it
    // first asks for 87.
    EXPECT_EQ(bar.height(), 30);
    bar.setTitle(QStringLiteral("About"));
    EXPECT_EQ(bar.findChild<QLabel *>(QStringLiteral("labelTitle"))->text(),
              QStringLiteral("About"));
}

TEST_F(SorveniFolder, TheTitleBarMinimisesAndClosesTheBoxAndOtherCodesDoNothing)
{
    auto box = open();
    box->show();
    // The box must be on screen before the simulated mouse click further down.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get(), ::testsupport::kWaitLimitMs));
    // These are the numbers of eMax, eSetting and eRestore; the box must stay open for each.
    for (int flag : {0, 1, 3}) {
        box->slot_buttonClicked(flag);
        EXPECT_TRUE(box->isVisible()) << flag;
    }
    QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());
}

namespace {

// A Qt message handler is a plain function and cannot carry state, so the lines are collected in a
// global.
QStringList g_debugLines;

void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines << text;
}

} // namespace

TEST_F(SorveniFolder, ALanguageChangeIsNotedAndLeavesTheTextsAsTheyAre)
{
    auto box = open();
    const QString title = box->windowTitle();
    g_debugLines.clear();
    // Installed only after the box is open, so messages from its start-up are not collected.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the debug line is already stored when the old
    // handler is put back.
    QCoreApplication::sendEvent(box.get(), &change);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_debugLines.contains(QStringLiteral("case QEvent::LanguageChange")))
        << g_debugLines.join(QLatin1Char('\n')).toStdString();
    // The title stays the same because the event is only noted; it does not load the texts again.
    EXPECT_EQ(box->windowTitle(), title);
}

TEST_F(SorveniFolder, TheLibraryGivesOnePageObjectAndOneDialog)
{
    testsupport::BuiltPlugin built(QStringLiteral("libsorveni.so"), dir.path());
    ASSERT_TRUE(built.load());
    QPluginLoader &loader = built.loader();
    // The loader's metadata comes from the library file itself, so these checks cover what a host
    // can read without creating the plug-in object.
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral(VarnostPluginInterface_iid));
    EXPECT_EQ(loader.metaData().value("className").toString(), QStringLiteral("RSorveniPlugin"));
    auto *root = built.instance<VarnostPluginInterface>();
    ASSERT_NE(root, nullptr);
    VarnostPlugin *page = root->createPlugin(nullptr);
    ASSERT_NE(page, nullptr);
    // A second call hands back the existing page and makes no new one.
    EXPECT_EQ(root->createPlugin(nullptr), page);
    EXPECT_EQ(page->group(), 4);
    RSubPluginInterface *sub = page->subPlugin();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->pluginId(), QStringLiteral("ZQSorveni")) << "the key the home frame files";
    EXPECT_EQ(sub->pluginName(), QStringLiteral("Sorveni")) << "the More-menu word";
    EXPECT_EQ(sub->level(), 1);
    EXPECT_TRUE(sub->pluginIcons().isEmpty());
    sub->initWidget(std::string());
    EXPECT_EQ(sub->widget(), nullptr) << "initWidget before createWidget does nothing";
    QWidget *dialog = sub->createWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sub->createWidget(), dialog);
    sub->initWidget(std::string());
    EXPECT_EQ(dialog->size(), QSize(420, 370));
    // QPointer turns null when its object is deleted, so the end of the test can ask about both
    // objects without touching freed memory.
    QPointer<QWidget> alive(dialog);
    QPointer<VarnostPlugin> pageAlive(page);
    root->destoryPlugin();
    // Called twice on purpose: a repeated call must do no harm.
    root->destoryPlugin();
    // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
    // hand. The second pass picks up any that were posted while the first one was deleting
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pageAlive);
    EXPECT_FALSE(alive);
}

TEST(SorveniPlugin, OffersNoCallbackAndThrowsNothing)
{
    // The plug-in object is built directly here, without the library loader. The callback is asked
    // for before and after the page exists, since creating the page must not change the answer.
    RSorveniPlugin root;
    EXPECT_EQ(root.callback(), nullptr);
    ASSERT_NE(root.createPlugin(nullptr), nullptr);
    EXPECT_EQ(root.callback(), nullptr);
}

#include "SorveniTest.moc"
