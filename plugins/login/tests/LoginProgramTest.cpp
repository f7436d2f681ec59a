// The login window in the program's own start, with the program's own
// application business against the local service over verified TLS: logins
// of several kinds under way at once, as a user makes them.
#include "messages/RLoginResultParam_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RMutex.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"
#include "testsupport/GtestWait.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::string envelope(const char *endpoint, int action, const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("smsloginplugin", endpoint, "razuvoda",
                                                    "smsloginplugin",
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

template <typename T> std::string json(const T &value)
{
    std::string text;
    slothjson::dump_to_string(value, text);
    return text;
}

// The service's SMS-code logins wait until the test lets them through; every
// other request is answered as the service answers it.
class HeldSmsLogins
{
public:
    explicit HeldSmsLogins(RLocalService &service)
    {
        for (const char *path : {"/api/v3/user/login", "/api/v2/user/login"})
            service.http()->route("*", path,
                                  [this, &service](const Zq::Http::HttpRequest &request) {
                                      if (request.body.find("smsCode") != std::string::npos)
                                          hold();
                                      return service.handle(request);
                                  });
    }
    ~HeldSmsLogins() { release(); }
    int held() const
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_held;
    }
    void release()
    {
        {
            Zq::RMutexLocker lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }

private:
    // On a request thread of the service.
    void hold()
    {
        Zq::RUniqueLock lock(m_mutex);
        ++m_held;
        m_changed.notify_all();
        // Bounded, so that a failing test still ends.
        lock.wait_for(m_changed, std::chrono::minutes(2),
                      [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_open; });
    }

    // The test's thread and the service's request threads.
    mutable Zq::RMutex m_mutex;
    std::condition_variable m_changed;
    int m_held ZQ_GUARDED_BY(m_mutex) = 0;
    bool m_open ZQ_GUARDED_BY(m_mutex) = false;
};

class ProgramLogins : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(m_service.start(options, error)) << qPrintable(error);
        m_held = std::make_unique<HeldSmsLogins>(m_service);
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
        m_business = std::make_unique<RDonquilBusiness>();
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_app.filePath("davevo.ini"), m_business.get()});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
        // Every login result the program's bus pushes, as the plug-ins hear it.
        QObject::connect(m_manager->process(), &RQtProcess::messageReceived, m_parent.get(),
                         [this](const std::string &text) {
                             slothjson::RMessage_t msg;
                             slothjson::RLoginResultParam_t result;
                             if (slothjson::load_from_string(text, msg) &&
                                 msg.header.endpoint.rfind("rrazuvoda:rapp:login:", 0) == 0 &&
                                 msg.header.endpoint.size() > 10 &&
                                 msg.header.endpoint.compare(msg.header.endpoint.size() - 10, 10,
                                                             "loginlogin") == 0 &&
                                 slothjson::load_from_string(msg.data, result) &&
                                 !result.code.empty())
                                 m_results.push_back({msg.header.endpoint, result});
                         });
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
        m_business.reset();
        if (m_held)
            m_held->release();
        m_service.stop();
        m_held.reset();
        Zq::Tls::setExtraCaFile("");
        ::unsetenv(Zq::RApp::appDirEnvName());
        m_results.clear();
    }

    struct Pushed
    {
        std::string topic;
        slothjson::RLoginResultParam_t result;
    };
    // The results pushed on a topic so far.
    std::vector<slothjson::RLoginResultParam_t> resultsOf(const char *topic) const
    {
        std::vector<slothjson::RLoginResultParam_t> out;
        for (const Pushed &p : m_results)
            if (p.topic == topic)
                out.push_back(p.result);
        return out;
    }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService m_service;
    std::unique_ptr<HeldSmsLogins> m_held;
    std::unique_ptr<RDonquilBusiness> m_business;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
    std::vector<Pushed> m_results;
};

} // namespace

// An SMS-code login (asked by another window before this one's Log in was
// pressed) logs Alice in while the login window's own login for Bob still
// waits behind it. The window's answer comes after the SMS one's: a success
// is the program's session from then on and the window takes it whole (Bob's
// token, user and account, never Bob's session under Alice's name); a
// refusal is not shown over Alice's session.
TEST_F(ProgramLogins, AnOwnLoginAnsweredAfterAnSmsCodeLoginKeepsTheWindowWhole)
{
    const struct
    {
        const char *label;
        const char *password;
        const char *lateCode;
    } cases[] = {
        {"its own login succeeds late", "bob-local-2", "200"},
        {"its own login is refused late", "not-bobs-password", "30004"},
    };
    bool first = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        if (!first) {
            // A program of its own for each case.
            TearDown();
            SetUp();
        }
        first = false;
        HeldSmsLogins &held = *m_held;
        GuiPluginManager *host = m_manager->pluginManager();
        ASSERT_NE(host, nullptr);
        QPointer<OstrevanModuleInterface> login = host->loginModule();
        ASSERT_TRUE(login);
        ASSERT_TRUE(QTest::qWaitFor([&] { return login && login->isVisible(); },
                                    testsupport::kWaitLimitMs));
        auto *domain = login->findChild<QLineEdit *>(QStringLiteral("domainEdit"));
        auto *account = login->findChild<QLineEdit *>(QStringLiteral("accountEdit"));
        auto *password = login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
        auto *button = login->findChild<QPushButton *>(QStringLiteral("loginButton"));
        auto *refusal = login->findChild<QLabel *>(QStringLiteral("errorLabel"));
        ASSERT_TRUE(domain && account && password && button && refusal);

        // The SMS-code window's login for Alice, held at the service.
        slothjson::RSingleValue_string_t server;
        server.value = m_service.address().toStdString();
        m_manager->process()->sendMessage(
            envelope("rrazuvoda:rapp:login:serveraddress", 1, json(server)));
        slothjson::RSMSLoginParam_t sms;
        sms.account = "alice";
        sms.smsCode = "246810";
        sms.isFirstLogin = "0";
        m_manager->process()->sendMessage(
            envelope("rrazuvoda:rapp:login:smsloginlogin", 1, json(sms)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return held.held() == 1; }, testsupport::kWaitLimitMs))
            << "the SMS-code login never reached the service";

        // Meanwhile the user logs in as Bob in the login window.
        domain->setText(m_service.address());
        account->setText(QStringLiteral("bob"));
        password->setFocus();
        QTest::keyClicks(password, QString::fromLatin1(c.password));
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_FALSE(button->isEnabled()) << "waiting for its result";

        held.release();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !resultsOf("rrazuvoda:rapp:login:loginlogin").empty(); }, 60000))
            << "the window's own login was never answered";
        QCoreApplication::processEvents();
        const auto smsResults = resultsOf("rrazuvoda:rapp:login:smsloginlogin");
        ASSERT_EQ(smsResults.size(), 1u);
        ASSERT_EQ(smsResults[0].code, "200");
        const auto own = resultsOf("rrazuvoda:rapp:login:loginlogin");
        ASSERT_EQ(own.size(), 1u);
        ASSERT_EQ(own[0].code, c.lateCode) << "the own login's answer came after the SMS one's";

        ASSERT_TRUE(login);
        EXPECT_TRUE(login->isLogined());
        // The window stands for one login, whole: the later success, else
        // the SMS-code one.
        const slothjson::RLoginResultParam_t &session =
            own[0].code == "200" ? own[0] : smsResults[0];
        const char *other = own[0].code == "200" ? "alice" : "bob";
        EXPECT_TRUE(login->isSameAccount(own[0].code == "200" ? "bob" : "alice", "", ""));
        EXPECT_FALSE(login->isSameAccount(other, "", ""));
        EXPECT_TRUE(login->isSameAccount("", "", session.suid));
        EXPECT_TRUE(login->isSameToken(session.token));
        EXPECT_TRUE(refusal->text().isEmpty()) << refusal->text().toStdString();
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(password->text().isEmpty());
    }
}
