// The login window against the local service, end to end: the window sends
// the typed address and the login on the bus; a bus of this test stands in
// for the application business's login manager and logs in at an in-process
// local service over verified TLS, then pushes the login result back on the
// login topic. On "200" the test does what the main program does with that
// push: it loads the home frame plug-in and shows the home window.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/home/tests/FakePlugin.h"
#include "plugins/login/RLoginWindow.h"

#include "messages/RLoginResultParam_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/plugincore/RModuleInterface.h"
#include "platform/plugincore/RModulePluginInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/BuiltPlugin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the two login topics as the login manager does: the address is
// kept, the login is accepted at once and its result pushed later.
class ServiceBus : public FakeBus
{
public:
    QString sendMessage(const std::string &message) override
    {
        const QString reply = FakeBus::sendMessage(message);
        const slothjson::RMessage_t &sentMessage = sent.back();
        if (sentMessage.header.endpoint == "rrazuvoda:rapp:login:serveraddress") {
            slothjson::RSingleValue_string_t address;
            if (slothjson::load_from_string(sentMessage.data, address))
                RRazUvodaRestfulMgr::setRestfulDomain(address.value);
        } else if (sentMessage.header.endpoint == "rrazuvoda:rapp:login:loginlogin") {
            slothjson::RSMSLoginParam_t login;
            slothjson::load_from_string(sentMessage.data, login);
            QTimer::singleShot(0, this, [this, login] { finishLogin(login); });
        }
        return reply;
    }

private:
    void finishLogin(const slothjson::RSMSLoginParam_t &login)
    {
        slothjson::RSandripLoginReq_t request;
        request.account = login.account;
        request.password = login.password;
        request.appid = login.appid;
        request.secretkey = login.secretKey;
        request.type = "1";
        const auto answer = RRazUvodaRestfulMgr::update_loginV3Qt(request);
        slothjson::RLoginResultParam_t result;
        result.code = answer.result.code;
        result.des = answer.result.des;
        result.token = answer.token;
        result.nickname = answer.nickname;
        result.account = answer.account;
        result.suid = std::to_string(answer.suid);
        std::string text;
        slothjson::dump_to_string(result, text);
        push("rrazuvoda:rapp:login:loginlogin", text, "razuvoda");
    }
};

class LoginEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousTls = QSslConfiguration::defaultConfiguration();
        m_previousDomain = RRazUvodaRestfulMgr::restfulDomain();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        QSslConfiguration tls = m_previousTls;
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
    }

    void TearDown() override
    {
        service.stop();
        RRazUvodaRestfulMgr::setRestfulDomain(m_previousDomain);
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
        Zq::Tls::setExtraCaFile("");
    }

    void logIn(const char *account, const char *password)
    {
        window.domainEdit()->setText(service.address());
        window.accountEdit()->setText(QString::fromLatin1(account));
        window.passwordEdit()->setText(QString::fromLatin1(password));
        window.loginButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isWaiting(); }, 20000));
    }

    RLocalService service;
    ServiceBus bus;
    FakeConfig config{&bus};
    RLoginWindow window{&config, "rloginModule"};

private:
    QTemporaryDir m_data;
    QSslConfiguration m_previousTls;
    std::string m_previousDomain;
};

} // namespace

TEST_F(LoginEndToEnd, ASeedAccountReachesTheHomeWindow)
{
    window.showLogin();
    logIn("alice", "alice-local-1");
    ASSERT_TRUE(window.isLogined()) << window.errorLabel()->text().toStdString();
    EXPECT_TRUE(window.passwordEdit()->text().isEmpty());

    // What the main program does with the "200" push.
    testsupport::BuiltPlugin built(QStringLiteral("libVarnost.so"));
    ASSERT_TRUE(built.load());
    auto *factory = built.instance<RModulePluginInterface>();
    ASSERT_NE(factory, nullptr);
    auto *home = dynamic_cast<VarnostModule *>(factory->createModule(&config));
    ASSERT_NE(home, nullptr);
    FakePlugin meeting{2, "Jolvern", "Jolvern", 2};
    FakePlugin contacts{2, "RURivirerArod", "AddressBook"};
    ASSERT_TRUE(home->add(&meeting));
    ASSERT_TRUE(home->add(&contacts));
    home->setActive(QStringLiteral("Jolvern"), false, window.currentScreen());
    window.hideLogin();
    home->showWindow();
    EXPECT_TRUE(home->WindowIsVisible());
    EXPECT_FALSE(window.isVisible());
    auto *stack = home->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentWidget(), meeting.secondLevelWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return contacts.widget() != nullptr; }, 30000));
    EXPECT_TRUE(home->remove(QStringLiteral("Jolvern")));
    EXPECT_TRUE(home->remove(QStringLiteral("AddressBook")));
    delete home;
}

TEST_F(LoginEndToEnd, AWrongPasswordShowsTheDescriptionAndStays)
{
    window.showLogin();
    logIn("alice", "not-her-password");
    EXPECT_FALSE(window.isLogined());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.errorLabel()->text(), QStringLiteral("Wrong account or password"))
        << window.errorLabel()->text().toStdString();
    EXPECT_TRUE(window.loginButton()->isEnabled());
}

// A phone number typed as the account logs in the account it belongs to: the
// window stands for that account, as a command naming it is this session's.
TEST_F(LoginEndToEnd, APhoneNumberLogsInTheAccountItBelongsTo)
{
    window.showLogin();
    logIn("13800000001", "alice-local-1");
    ASSERT_TRUE(window.isLogined()) << window.errorLabel()->text().toStdString();
    EXPECT_TRUE(window.isSameAccount("alice", "", ""));
    EXPECT_TRUE(window.isSameAccount("", "", "1001"));
}
