// A bridge that goes while the application business lives on. The business
// pushes from its REST threads (the address book's progress, its "finished"
// notice) until it is deleted itself; a push after the bridge is gone must
// reach nothing, and a bridge attached later must hear the pushes.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "brokers/RBrokerSetting.h"
#include "brokers/RDataBaseFactory.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "messages/RSandripLoginRsp_t.h"
#include "platform/plugincore/RAccountInfo.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string percentData(int percent)
{
    return R"({"value":)" + std::to_string(percent) + "}";
}

// A progress push of the address book, as its REST thread makes it.
void pushPercent(RDonquilBusiness &business, int percent)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("razuvoda", "rrazuvoda:rrosters:percent",
                                                    "addressbookplugin", "razuvoda",
                                                    Zq::RMessage::eMessageSchemaPlain, 1),
        percentData(percent));
    business.facade()->masterControl()->push_msg(msg);
}

// The progress pushes a bridge hands to the plug-ins.
struct Heard
{
    explicit Heard(RAppProcess *bridge)
    {
        QObject::connect(bridge, &RQtProcess::messageReceived, &context,
                         [this](const std::string &text) {
                             slothjson::RMessage_t msg;
                             if (slothjson::load_from_string(text, msg) &&
                                 msg.header.endpoint == "rrazuvoda:rrosters:percent")
                                 data.push_back(msg.data);
                         });
    }
    bool has(int percent) const
    {
        return std::find(data.begin(), data.end(), percentData(percent)) != data.end();
    }
    QObject context;
    std::vector<std::string> data;
};

} // namespace

TEST(BridgeBusiness, APushAfterTheBridgeLeftReachesOnlyTheNextBridge)
{
    enum class Leave { Cleared, Deleted };
    for (const Leave leave : {Leave::Cleared, Leave::Deleted}) {
        const char *how = leave == Leave::Cleared ? "cleared" : "deleted while attached";
        RDonquilBusiness business;
        ASSERT_NE(business.facade(), nullptr);
        auto first = std::make_unique<RAppProcess>();
        first->setRazuvodaInterface(&business);
        auto heardFirst = std::make_unique<Heard>(first.get());
        if (leave == Leave::Cleared) {
            first->setRazuvodaInterface(nullptr);
        } else {
            heardFirst.reset();
            first.reset();
        }
        pushPercent(business, 40);

        RAppProcess next;
        next.setRazuvodaInterface(&business);
        Heard heardNext(&next);
        pushPercent(business, 100);
        // The pushes reach the plug-ins through the GUI thread's queue, in
        // order: once the second is heard, the first has been handed on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return heardNext.has(100); }, 20000)) << how;
        EXPECT_FALSE(heardNext.has(40)) << how << ": pushed before this bridge came";
        if (heardFirst) {
            EXPECT_TRUE(heardFirst->data.empty()) << how;
        }
        next.setRazuvodaInterface(nullptr);
    }
}

// The program's own set-up over a business that outlives it (as a test's,
// or a business kept across a second start of the shell).
TEST(BridgeBusiness, TheProgramsEndLeavesTheBusinessPushingIntoNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RDonquilBusiness business;
    ASSERT_NE(business.facade(), nullptr);
    MainManager::setFoldersForTest({hosttest::pluginDir(),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini"), &business});
    auto parent = std::make_unique<QObject>();
    ASSERT_NE(MainManager::getInstance(parent.get())->process(), nullptr);
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pushPercent(business, 40);

    parent = std::make_unique<QObject>();
    MainManager *again = MainManager::getInstance(parent.get());
    ASSERT_NE(again->process(), nullptr);
    Heard heard(again->process());
    pushPercent(business, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.has(100); }, 20000))
        << "the new program's bridge hears the business";
    EXPECT_FALSE(heard.has(40));
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
}

namespace {

// The program's own set-up over the application business, with the language
// the program folder's settings name.
class BusinessSetUp : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_NE(m_business.facade(), nullptr);
        {
            QSettings ini(m_dir.filePath("davevo.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language/currentLanguage"),
                         GetParam() ? QStringLiteral("zh_CN") : QStringLiteral("en_US"));
        }
        // The business starts from the other language, so only the program's
        // hand-over can give it this one.
        m_business.facade()->setLangue(!GetParam());
        MainManager::setFoldersForTest({hosttest::pluginDir(),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_dir.filePath("davevo.ini"), &m_business});
        m_parent = std::make_unique<QObject>();
        MainManager::getInstance(m_parent.get());
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
    }

    QTemporaryDir m_dir;
    RDonquilBusiness m_business;
    std::unique_ptr<QObject> m_parent;
};

TEST_P(BusinessSetUp, TheBusinessSpeaksTheProgramsLanguage)
{
    EXPECT_EQ(m_business.facade()->masterControl()->cache()->languageChinese(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, BusinessSetUp, ::testing::Bool());

// The brokers the program hands the business: its database, then the
// system information, found under their interfaces' keys.
TEST(BridgeBusiness, TheBusinessGetsTheDatabaseAndTheSystemInformation)
{
    RDonquilBusiness business;
    ASSERT_NE(business.facade(), nullptr);
    const Zq::RBrokerSetting setting = business.facade()->setting();
    EXPECT_NE(dynamic_cast<Zq::RDataBaseFactory *>(
                  setting.getBroker(Zq::RDataBaseFactory::getClassNameStatic())),
              nullptr);
    EXPECT_NE(dynamic_cast<Zq::RSysInfoBrokerFactory *>(
                  setting.getBroker(Zq::RSysInfoBrokerFactory::getClassNameStatic())),
              nullptr);
}

} // namespace

namespace {

// A successful account login as the business pushes it to the plug-ins.
std::string loginSucceeded()
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", "rrazuvoda:rapp:login:loginlogin",
                                                    "client", "razuvoda",
                                                    Zq::RMessage::eMessageSchemaPlain, 1),
        R"({"code":"200","des":"ok","token":"tk","nickname":"Ann"})");
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

// The meeting client learns of a login what the meeting program hands the
// service: the client version of the login configuration, the system, the
// custom configuration and the login reply's edge-group and server-6 flags.
TEST(BridgeBusiness, ALoginTellsTheMeetingClientTheVersionTheSystemAndTheReplysFlags)
{
    QTemporaryDir app;
    ASSERT_TRUE(app.isValid());
    ASSERT_TRUE(QDir(app.path()).mkpath(QStringLiteral("config")));
    {
        QSettings ini(app.filePath(QStringLiteral("config/zqloginconfig.ini")),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("User/Version"), QStringLiteral("3.2.1"));
    }
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(app.path()));
    RAppCustomConfig::getInstance()->setCustomConfig("brand");

    RDonquilBusiness business;
    ASSERT_NE(business.facade(), nullptr);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "flags on" : "flags off");
        slothjson::RSandripLoginRsp_t reply;
        reply.hasEdgeGroup = on;
        reply.isSupportServer6 = on;
        business.facade()->masterControl()->cache()->updateRestfulLoginRsp(reply);
        MainManager::setFoldersForTest({hosttest::pluginDir(),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        app.filePath("config/davevo.ini"), &business});
        auto parent = std::make_unique<QObject>();
        MainManager *manager = MainManager::getInstance(parent.get());
        ASSERT_NE(manager->process(), nullptr);
        manager->process()->recv_video_msg(loginSucceeded());
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return RDaveVOClient::getInstance()->loginInfo().token == "tk"; }, 20000));
        const RAccountInfo account = RDaveVOClient::getInstance()->loginInfo();
        EXPECT_EQ(account.clientVersion, "3.2.1");
        EXPECT_EQ(account.systemInfo, MainManager::getSystemInfo().toStdString());
        EXPECT_NE(account.systemInfo.find("\"sysVersion\""), std::string::npos);
        EXPECT_EQ(account.customConfig, "brand");
        EXPECT_EQ(account.hasEdgeGroup, on);
        EXPECT_EQ(account.isSupportServer6, on);
        parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
    }
    RAppCustomConfig::getInstance()->setCustomConfig(std::string());
    qunsetenv("QUENLOR_APP_DIR");
}

TEST(MainManagerSystemInfo, TheProductNameAndVersionFollowTheBuildAndTheDisplayVersion)
{
    const struct
    {
        const char *product;
        int build;
        const char *display;
        const char *name;
        const char *version;
    } cases[] = {
        {"Windows 10 Pro", 22000, "", "Windows 11 Pro", "10.0.22000"},
        {"Windows 10 Pro", 21999, "", "Windows 10 Pro", "10.0.22000"},
        {"Windows 10 Pro 10", 22621, "22H2", "Windows 11 Pro 11", "22H2 10.0.22000"},
        {"Windows 10 Home", 19045, "22H2", "Windows 10 Home", "22H2 10.0.22000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.product + std::string(" ") + std::to_string(c.build));
        const QJsonObject info =
            QJsonDocument::fromJson(MainManager::systemInfoText(
                                        QString::fromUtf8(c.product), c.build,
                                        QString::fromUtf8(c.display), QStringLiteral("10.0.22000"))
                                        .toUtf8())
                .object();
        EXPECT_EQ(info.value("termType").toString(), QStringLiteral("windows"));
        EXPECT_EQ(info.value("sysName").toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(info.value("sysVersion").toString(), QString::fromUtf8(c.version));
    }
}

} // namespace

namespace {

// A join command without a name from the home window joins under the name
// the service gave the logged-in user.
TEST(BridgeBusiness, ANamelessJoinCommandJoinsUnderTheLoggedInUsersName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RDonquilBusiness business;
    ASSERT_NE(business.facade(), nullptr);
    slothjson::RSandripLoginRsp_t reply;
    reply.nickname = "Ann";
    business.facade()->masterControl()->cache()->updateRestfulLoginRsp(reply);
    MainManager::setFoldersForTest({hosttest::pluginDir(),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini"), &business});
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    const struct
    {
        const char *data;
        const char *nickname;
    } cases[] = {
        {R"({"meetid":"9001"})", "Ann"},
        {R"({"meetid":"9002","nickname":"Bob"})", "Bob"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.data);
        manager->setAppState(2);
        ASSERT_EQ(manager->getAppState(), 2);
        manager->cmdmMnage(hosttest::commands(2, c.data), false);
        EXPECT_EQ(RDaveVOClient::getInstance()->lastRoom().nickName, c.nickname);
    }
    manager->setAppState(0);
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
}

} // namespace
