// The device-detection wizard of the plug-in bus on the offscreen platform:
// what each bus message does to the pages, the system page filled from the
// main program's answers, its network test against servers on 127.0.0.1,
// the translation chosen by the language setting, and its title strip.
#include "programkit/devicetest/DeviceDetection.h"
#include "plugins/home/tests/FakeBus.h"
#include "programkit/devicetest/RCameraDetection.h"
#include "programkit/devicetest/RMicDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"
#include "programkit/devicetest/RSystemDetection.h"
#include "testsupport/GtestWait.h"

#include "messages/RAudioDeviceInfos_t.h"
#include "messages/RDeviceNameList_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RServerDomainInfo_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RNomalTitleBar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The Qt messages written while a test runs.
QStringList g_logged;
// qInstallMessageHandler takes a plain function without a context argument, so the texts are
// collected in a global list.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_logged << text;
}

// Turns a message record into the JSON text that the bus carries as its data.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A shown wizard on a fake bus, already told of two speakers and two microphones. Tests change its
// state by pushing messages and read the requests it made from bus.sent.
struct DeviceDetectionWizard : ::testing::Test
{
    // The order of the members matters: config points to bus and the wizard is built on config, so
    // each is declared after what it uses and destroyed before it.
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<DeviceDetection> wizard;

    void SetUp() override
    {
        wizard = std::make_unique<DeviceDetection>(&config);
        wizard->initWidget();
        wizard->resize(800, 500);
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get(), ::testsupport::kWaitLimitMs));
        // The device list goes in as a bus message, the way the program would send it, so every
        // test of this fixture also depends on that message being handled. The current devices are
        // the first of each list, which leaves a second one to switch to.
        slothjson::RAudioDeviceInfos_t devices;
        for (const char *name : {"Speakers", "Headphones"}) {
            slothjson::RAudioDevice_t d;
            d.name = name;
            devices.outputDevices.audioDevices.push_back(d);
        }
        for (const char *name : {"Built-in mic", "USB mic"}) {
            slothjson::RAudioDevice_t d;
            d.name = name;
            devices.inputDevices.audioDevices.push_back(d);
        }
        devices.outputDevices.currentDevice = "Speakers";
        devices.inputDevices.currentDevice = "Built-in mic";
        bus.push("action:device:audiochange", json(devices), "app", 1);
    }
    void TearDown() override { wizard.reset(); }
};

} // namespace

// Runs a table of bus messages against one wizard. The rows build on each other: each starts from
// the state the rows before it left, so moving or removing one can change what a later one proves.
TEST_F(DeviceDetectionWizard, BusMessagesReachTheirPagesRowByRow)
{
    RSpeakerDetection *speaker = wizard->speakerPage();
    RMicDetection *mic = wizard->micPage();
    RCameraDetection *camera = wizard->cameraPage();
    ASSERT_TRUE(speaker && mic && camera);
    EXPECT_EQ(speaker->devices(), QStringList({"Speakers", "Headphones"}));
    EXPECT_EQ(mic->currentDevice(), QStringLiteral("Built-in mic"));

    // The spies are set up after the fixture's device list was pushed, so they count only what the
    // table below causes.
    QSignalSpy speakerPicked(speaker, &RAudioDetectionPage::signal_deviceSelected);
    QSignalSpy volumeMoved(speaker, &RSpeakerDetection::signal_volumeChanged);
    QSignalSpy cameraPicked(camera, &RCameraDetection::signal_selectCamera);

    // One message and the state expected right after it. A null endpoint stands for raw text that
    // is sent without an envelope.
    struct Case
    {
        const char *what;
        int page; // shown before the message
        const char *endpoint;
        int action;
        const char *from;
        std::string data;
        std::function<bool()> effect;
    };
    // The shown names and the unique names run in parallel: Front belongs to cam-front and Rear to
    // cam-rear. The current camera is deliberately the second, so a page that just took the first
    // would fail.
    slothjson::RDeviceNameList_t cameras;
    cameras.namelist = {"Front", "Rear"};
    cameras.uniqueNameList = {"cam-front", "cam-rear"};
    cameras.currentName = "Rear";
    // The volume rows show the filter step by step. Action 0 counts only while page 2 is shown, so
    // 40 is first ignored and then taken. Action 1 counts only from the device plug-in, so 90 is
    // ignored from app and taken from devicedetectionplugin. The last row of the table expects
    // that 90 to be still there.
    const Case cases[] = {
        {"volume, action 0, speaker page hidden", 0, "action:device:audiosout:id:volume", 0, "app",
         R"({"value":40})", [&] { return speaker->volume() == 0; }},
        {"volume, action 0, speaker page shown", 2, "action:device:audiosout:id:volume", 0, "app",
         R"({"value":40})", [&] { return speaker->volume() == 40; }},
        {"volume, action 1, another sender", 0, "action:device:audiosout:id:volume", 1, "app",
         R"({"value":90})", [&] { return speaker->volume() == 40; }},
        {"volume, action 1, the device plug-in", 0, "action:device:audiosout:id:volume", 1,
         "devicedetectionplugin", R"({"value":90})", [&] { return speaker->volume() == 90; }},
        {"speaker test running", 0, "action:device:speaktest", 1, "app",
         R"({"ivalue":1,"svalue":""})",
         [&] { return speaker->testButton()->text() == QStringLiteral("stop"); }},
        {"speaker test whose text is no text", 0, "action:device:speaktest", 1, "app",
         R"({"ivalue":1,"svalue":5})",
         [&] { return speaker->testButton()->text() == QStringLiteral("start"); }},
        {"speaker device", 0, "action:device:audiosout:id", 1, "app", "Headphones",
         [&] { return speaker->currentDevice() == QStringLiteral("Headphones"); }},
        {"speaker device, wrong action", 0, "action:device:audiosout:id", 0, "app", "Speakers",
         [&] { return speaker->currentDevice() == QStringLiteral("Headphones"); }},
        {"mic test with a level", 0, "action:device:mictest", 1, "app",
         R"({"ivalue":9000,"bvalue":true})",
         [&] {
             // Half of the 18000 scale gives half of the bar: 9000 * 255 / 18000 = 127.5, cut to
             // 127.
             return mic->testButton()->text() == QStringLiteral("stop") && mic->levelShown() == 127;
         }},
        {"mic test with a level and a flag that is no bool", 0, "action:device:mictest", 1, "app",
         R"({"ivalue":9000,"bvalue":"yes"})",
         [&] {
             // A flag of the wrong type must not leave half a record in effect: the valid 9000
             // beside it is not shown either, and the test counts as stopped. The next row brings
             // the level back to 127, so that the row after it has something to clear.
             return mic->testButton()->text() == QStringLiteral("start") && mic->levelShown() == 0;
         }},
        {"mic test with a level, again", 0, "action:device:mictest", 1, "app",
         R"({"ivalue":9000,"bvalue":true})", [&] { return mic->levelShown() == 127; }},
        {"mic test whose data does not decode", 0, "action:device:mictest", 1, "app", "[x",
         [&] {
             // Data that cannot be decoded also ends in the stopped state, with the button enabled
             // so that the user can start the test again.
             return mic->testButton()->isEnabled() &&
                    mic->testButton()->text() == QStringLiteral("start") && mic->levelShown() == 0;
         }},
        {"mic device", 0, "action:device:audiosin:id", 1, "app", "USB mic",
         [&] { return mic->currentDevice() == QStringLiteral("USB mic"); }},
        {"cameras", 1, "action:device:cameras", 1, "app", json(cameras),
         [&] {
             // The list is compared with the shown names; the unique names appear only in the
             // signal checked after the loop.
             return camera->cameraViewShown() &&
                    camera->cameraDevices() == QStringList({"Front", "Rear"}) &&
                    camera->currentCameraDevice() == QStringLiteral("Rear");
         }},
        {"current camera", 1, "action:device:cameras:id", 1, "app",
         R"({"kvalue":true,"vvalue":"Front"})",
         [&] { return camera->currentCameraDevice() == QStringLiteral("Front"); }},
        {"both tests from one message", 0, "action:device:speaktest", 0, "app",
         R"({"kvalue":true,"bvalue":false})",
         [&] {
             // In this message a true flag means the test can be started and false means it is
             // running: kvalue sets the speaker button, bvalue the microphone button.
             return speaker->testButton()->text() == QStringLiteral("start") &&
                    mic->testButton()->text() == QStringLiteral("stop");
         }},
        {"both tests, the second flag no bool", 0, "action:device:speaktest", 0, "app",
         R"({"kvalue":true,"bvalue":"no"})",
         [&] {
             // The row before left the microphone at stop, so its return to start comes from this
             // message. The next row sends kvalue false, which would turn the speaker button to
             // stop under action 0, and expects action 2 to change nothing.
             return speaker->testButton()->text() == QStringLiteral("start") &&
                    mic->testButton()->text() == QStringLiteral("start");
         }},
        {"speaker test, action 2", 0, "action:device:speaktest", 2, "app",
         R"({"kvalue":false,"bvalue":true})",
         [&] { return speaker->testButton()->text() == QStringLiteral("start"); }},
        {"text that is no envelope", 0, nullptr, 0, "app", "",
         [&] { return speaker->volume() == 90; }},
    };
    // The page is chosen before each message because some messages take effect only while their
    // page is shown.
    for (const Case &c : cases) {
        wizard->showPage(c.page);
        if (c.endpoint)
            bus.push(c.endpoint, c.data, c.from, c.action);
        else
            Q_EMIT bus.messageReceived("not json");
        // Checked straight after the push, without running the event loop, so a message has to
        // take effect before the push returns.
        EXPECT_TRUE(c.effect()) << c.what;
    }
    // The table has changed the speaker's device and volume by now, so a count of zero shows that
    // these changes were not reported back as choices of the user.
    EXPECT_EQ(speakerPicked.count(), 0) << "bus changes run no change handling";
    EXPECT_EQ(volumeMoved.count(), 0);
    // The signal carries the unique name cam-front, not the shown name Front.
    ASSERT_EQ(cameraPicked.count(), 1) << "the camera list on show picks one";
    EXPECT_EQ(cameraPicked[0][0].toString(), QStringLiteral("cam-front"));

    // An empty camera list shows the empty view and picks nothing.
    bus.push("action:device:cameras", json(slothjson::RDeviceNameList_t()), "app", 1);
    EXPECT_FALSE(camera->cameraViewShown());
    EXPECT_EQ(cameraPicked.count(), 1);
}

// Feeds the wizard prepared answers to its two questions and checks the rows as well as the order
// of the requests.
TEST_F(DeviceDetectionWizard, TheSystemPageShowsTheAccountServerAndProxyOfTheAnswers)
{
    slothjson::RPersonalInfo_t personal;
    // The two account fields differ on purpose: the page has to show reqaccount, so alice and not
    // the other value.
    personal.account = "shown-elsewhere";
    personal.reqaccount = "alice";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [&](const slothjson::RMessage_t &) {
        return json(personal);
    };
    struct Case
    {
        const char *what;
        const char *addr;
        const char *proxy;
        const char *domain;
        QString expected;
    };
    // A proxy is shown only when one is given and the login domain differs from the server's
    // address; it then reads as the proxy, an at sign and the company id, as in
    // proxy.example.com@8001. The first row has no proxy, the third has equal domains, and both
    // read unused.
    const Case cases[] = {
        {"no proxy", "meet.example.com", "", "", QStringLiteral("unused")},
        {"a proxy, another login domain", "meet.example.com", "proxy.example.com",
         "login.example.com", QStringLiteral("proxy.example.com@8001")},
        {"a proxy, logged in at the server itself", "meet.example.com", "proxy.example.com",
         "meet.example.com", QStringLiteral("unused")},
    };
    for (const Case &c : cases) {
        slothjson::RServerDomainInfo_t server;
        server.server_info.addr = c.addr;
        server.server_info.proxyadd = c.proxy;
        server.server_info.confcompanyid = "8001";
        server.domain_info = c.domain;
        const std::string answer = json(server);
        // The answer is captured by copy because the handler stays in bus.replies after this
        // round's local text is gone.
        bus.replies["rrazuvoda:rapp:action:serverinfo"] = [answer](const slothjson::RMessage_t &) {
            return answer;
        };
        // Drops the requests of the wizard's start and of the round before, so the count of three
        // below belongs to this call alone.
        bus.sent.clear();
        wizard->getSystemInfo();
        RSystemDetection *system = wizard->systemPage();
        EXPECT_EQ(system->account(), QStringLiteral("alice")) << c.what;
        EXPECT_EQ(system->server(), QLatin1String(c.addr)) << c.what;
        EXPECT_EQ(system->proxyServer(), c.expected) << c.what;
        ASSERT_EQ(bus.sent.size(), 3u) << c.what;
        EXPECT_EQ(bus.sent[0].header.endpoint, "rrazuvoda:rapp:action:personalinfo");
        EXPECT_EQ(bus.sent[1].header.endpoint, "rrazuvoda:rapp:action:serverinfo");
        EXPECT_EQ(bus.sent[2].header.endpoint, "action:device:cameras");
        EXPECT_EQ(bus.sent[2].header.to, "razuvoda");
        EXPECT_EQ(bus.sent[2].header.from, "client");
        // No probe may run on into the next round. The call does nothing when no test is running.
        wizard->systemPage()->stopNetworkTest();
    }
    // An answer that does not decode leaves the row empty; the camera
    // request still goes out.
    bus.replies["rrazuvoda:rapp:action:serverinfo"] = [](const slothjson::RMessage_t &) {
        return std::string("{broken");
    };
    bus.sent.clear();
    wizard->getSystemInfo();
    EXPECT_EQ(wizard->systemPage()->server(), QString());
    EXPECT_EQ(bus.sent.size(), 3u);
}

// With a null configuration there is no bus to ask; the wizard must still come up, with its server
// row empty.
TEST(DeviceDetectionAlone, WithoutConfigurationItAsksNothing)
{
    DeviceDetection wizard(nullptr);
    wizard.initWidget();
    EXPECT_EQ(wizard.systemPage()->server(), QString());
}

// The bus is destroyed while the configuration and the wizard live on. Nothing is checked after
// that point: the test passes if the calls and the wizard's own destruction get through without
// touching the dead bus.
TEST(DeviceDetectionAlone, APageThatOutlivesTheHostsBusAsksNoMore)
{
    auto bus = std::make_unique<FakeBus>();
    FakeConfig config(bus.get());
    auto wizard = std::make_unique<DeviceDetection>(&config);
    wizard->initWidget();
    // initWidget has already asked for the cameras once, which shows that the wizard did use the
    // bus while it existed.
    EXPECT_EQ(bus->sentTo("action:device:cameras").size(), 1u);
    bus.reset();
    wizard->getSystemInfo();
    wizard->showPage(0);
    wizard.reset();
}

TEST(DeviceDetectionNetwork, TheTestReportsAReachableAndAClosedServer)
{
    // Two local servers give both outcomes without an outside network. The second one listens only
    // to be given a port number and is closed again, so that connections to that port are refused.
    QTcpServer open;
    ASSERT_TRUE(open.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();

    RSystemDetection page;
    QSignalSpy done(&page, &RSystemDetection::signal_networkTestFinished);
    // The signal is emitted from a timer tick and so needs the event loop; it cannot come before
    // wait() begins to listen for it.
    page.startNetworkTest(QStringLiteral("127.0.0.1:%1").arg(open.serverPort()), QString());
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(page.networkResult(), QStringLiteral("reachable"));
    // The server answers but the proxy does not, and a single failure makes the whole result
    // unreachable.
    page.startNetworkTest(QStringLiteral("127.0.0.1:%1").arg(open.serverPort()),
                          QStringLiteral("https://127.0.0.1:%1").arg(closedPort));
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(page.networkResult(), QStringLiteral("unreachable"));
    page.startNetworkTest(QString(), QString());
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(page.networkResult(), QStringLiteral("unreachable"))
        << "without a server address nothing was reached";
    // Stopped before the event loop has run, so this test never gets to report. Handling the
    // pending events afterwards would bring out a late signal if one were left.
    page.startNetworkTest(QStringLiteral("127.0.0.1:%1").arg(open.serverPort()), QString());
    page.stopNetworkTest();
    EXPECT_FALSE(page.networkTestRunning()) << "stopped and waited for";
    const int finished = done.count();
    QCoreApplication::processEvents();
    EXPECT_EQ(done.count(), finished) << "a stopped test reports nothing later";
}

// Builds a program folder of its own with the translations and a settings file, and creates a new
// wizard for each setting, since the translation is already in place once the constructor has
// returned.
TEST(DeviceDetectionLanguage, TheTranslationFollowsTheSettingInTheProgramFolder)
{
    QTemporaryDir dir;
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("translations")));
    // The built translations are found through an environment variable that the test run has to
    // set; without them the copies below fail and end the test.
    const QDir built(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                     QStringLiteral("/translations"));
    for (const char *name : {"devicedetection.zh_CN.qm", "devicedetection.en_CN.qm"})
        ASSERT_TRUE(
            QFile::copy(built.filePath(QLatin1String(name)),
                        dir.filePath(QStringLiteral("translations/") + QLatin1String(name))));
    // The QSettings object lives only inside the lambda, and its destructor writes the file, so
    // the setting is on disk before the next wizard reads it.
    const auto language = [&](const char *value) {
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue("Language/currentLanguage", value);
    };
    // The setting en_US leads to the file named en_CN; the two names do not match letter for
    // letter.
    language("en_US");
    {
        DeviceDetection wizard(nullptr);
        EXPECT_EQ(wizard.translationPath(), dir.filePath("translations/devicedetection.en_CN.qm"));
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Device detection"));
    }
    language("zh_CN");
    {
        DeviceDetection wizard(nullptr);
        EXPECT_EQ(wizard.translationPath(), dir.filePath("translations/devicedetection.zh_CN.qm"));
        EXPECT_EQ(wizard.windowTitle(), QString::fromUtf8("设备检测"));
    }
    // With the Chinese file gone and the setting still zh_CN, no path is reported and the title
    // falls back to the untranslated text. Its small first letter tells it apart from the English
    // translation, Device detection.
    QFile::remove(dir.filePath("translations/devicedetection.zh_CN.qm"));
    DeviceDetection wizard(nullptr);
    EXPECT_EQ(wizard.translationPath(), QString()) << "nothing from the root of the disk";
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("device detection"));
    ::unsetenv(Zq::RApp::appDirEnvName());
}

// Pushes a message whose data holds a token and reads what was logged: the endpoint has to appear,
// the data must not.
TEST_F(DeviceDetectionWizard, BusMessagesAreLoggedByTheirEndpointOnly)
{
    // The list is global and may hold texts from an earlier use.
    g_logged.clear();
    QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    bus.push("restfuls:modifyuser", R"({"token":"secret-token-1234","nickname":"Al"})", "razuvoda",
             1);
    // The former handler is put back before the checks, so that later output and later tests do
    // not write into g_logged.
    qInstallMessageHandler(previous);
    const QString all = g_logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("restfuls:modifyuser")));
    EXPECT_FALSE(all.contains(QStringLiteral("secret-token-1234")));
}

// The wizard is a window of its own: the kit's title strip with its name
// and a close that closes it, and a frame that paints its whole rectangle.
TEST_F(DeviceDetectionWizard, ItsTitleStripNamesAndClosesItOverAnOpaqueFrame)
{
    // The title is compared with windowTitle() and not with a fixed text, so the check holds in
    // any language.
    RNomalTitleBar *bar = wizard->titleBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->titleText(), wizard->windowTitle());
    EXPECT_TRUE(wizard->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(wizard->testAttribute(Qt::WA_TranslucentBackground));
    auto *close = bar->findChild<QPushButton *>(QStringLiteral("btnClose"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(close->isVisible());
    // The button's position is relative to its parent and is mapped to the wizard first. The whole
    // button has to lie inside the window, or part of it could not be clicked.
    EXPECT_TRUE(
        wizard->rect().contains(QRect(close->mapTo(wizard.get(), QPoint()), close->size())));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
}

// The frameless window keeps a visible edge: its contents stop one pixel
// inside it, where the style sheet's border is drawn; and the speaker's
// slider is captioned as the volume it sets.
TEST_F(DeviceDetectionWizard, ItsEdgeShowsAndTheSpeakersVolumeIsCaptioned)
{
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    EXPECT_TRUE(wizard->styleSheet().contains(QLatin1String("border:1px solid")));
    // A window of 800 by 500 leaves its children the rectangle from (1, 1) with 798 by 498 pixels.
    // A child that reached further would paint over the border.
    const QMargins edge = wizard->layout()->contentsMargins();
    EXPECT_EQ(edge, QMargins(1, 1, 1, 1));
    // Only direct children are compared, since the geometry of deeper ones is relative to their
    // own parents. Hidden children and separate windows are passed over.
    for (QWidget *child : wizard->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow()) {
            EXPECT_TRUE(wizard->rect().marginsRemoved(edge).contains(child->geometry()))
                << child->objectName().toStdString();
        }
    // Both are looked up by the object names that the speaker page gives them, so a rename there
    // has to be repeated here.
    auto *slider = wizard->findChild<QSlider *>(QStringLiteral("volumeSlider"));
    auto *caption = wizard->findChild<QLabel *>(QStringLiteral("volumeLabel"));
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->text().isEmpty());
    // The caption is tied to the slider in two ways: as its buddy and by the same text as
    // accessible name. A change of only one of the two texts fails here.
    EXPECT_EQ(caption->buddy(), slider);
    EXPECT_EQ(slider->accessibleName(), caption->text());
    EXPECT_EQ(caption->parentWidget(), slider->parentWidget());
}
