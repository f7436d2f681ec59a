#include "plugins/home/tests/FakeBus.h"
#include "plugins/login/RLoginWindow.h"

#include "messages/RLoginResultParam_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/plugincore/RUserConfigFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string loginResult(const std::string &code, const std::string &des)
{
    slothjson::RLoginResultParam_t result;
    result.code = code;
    result.des = des;
    result.token = "tok-1";
    result.suid = "1001";
    std::string text;
    slothjson::dump_to_string(result, text);
    return text;
}

QString storedAppId()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       RUserConfigFolder::organisation(), QStringLiteral("AppConfig"));
    return settings.value(QStringLiteral("AppId")).toString();
}

struct LoginFixture : ::testing::Test
{
    FakeBus bus;
    FakeConfig config{&bus};
    RLoginWindow window{&config, "rloginModule"};

    void type(const QString &domain, const QString &account, const QString &password)
    {
        window.domainEdit()->setText(domain);
        window.accountEdit()->setText(account);
        window.passwordEdit()->setText(password);
    }
};

} // namespace

// The demo login module hands its login over as the service's reply: the
// record under "data", where the program takes the session's token from.
TEST(LoginModule, TheDemoModulesLoginCarriesTheReplyWithItsRecordUnderData)
{
    FakeBus bus;
    FakeConfig config{&bus};
    RLoginWindow demo{&config, "LoginDemoWindow"};
    QSignalSpy finished(&demo, &OstrevanModuleInterface::loginFinished);
    demo.domainEdit()->setText("127.0.0.1:8443");
    demo.accountEdit()->setText("alice");
    demo.passwordEdit()->setText("alice-local-1");
    demo.loginButton()->click();
    bus.push("rrazuvoda:rapp:login:loginlogin", loginResult("200", ""));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    const auto data = finished.at(0).at(1).value<OstrevanModuleData>();
    EXPECT_EQ(data.serverAddress, "127.0.0.1:8443");
    EXPECT_EQ(data.suid, 1001);
    const QJsonDocument reply = QJsonDocument::fromJson(QByteArray::fromStdString(data.loginReply));
    ASSERT_TRUE(reply.isObject()) << data.loginReply;
    const QJsonObject record = reply.object().value(QStringLiteral("data")).toObject();
    EXPECT_EQ(record.value(QStringLiteral("token")).toString(), QStringLiteral("tok-1"));
    EXPECT_EQ(record.value(QStringLiteral("code")).toString(), QStringLiteral("200"));
}

TEST_F(LoginFixture, SendsTheAddressThenTheLoginAndSucceedsOnCode200)
{
    type("127.0.0.1:8443", "alice", "alice-local-1");
    window.loginButton()->click();

    ASSERT_EQ(bus.sent.size(), 2u);
    EXPECT_EQ(bus.sent[0].header.endpoint, "rrazuvoda:rapp:login:serveraddress");
    slothjson::RSingleValue_string_t address;
    ASSERT_TRUE(slothjson::load_from_string(bus.sent[0].data, address));
    EXPECT_EQ(address.value, "127.0.0.1:8443");
    EXPECT_EQ(bus.sent[1].header.endpoint, "rrazuvoda:rapp:login:loginlogin");
    EXPECT_EQ(bus.sent[1].header.action, 1);
    EXPECT_EQ(bus.sent[1].header.to, "razuvoda");
    slothjson::RSMSLoginParam_t login;
    ASSERT_TRUE(slothjson::load_from_string(bus.sent[1].data, login));
    EXPECT_EQ(login.account, "alice");
    EXPECT_EQ(login.password, "alice-local-1");
    EXPECT_FALSE(login.appid.empty());
    EXPECT_TRUE(window.isWaiting());
    EXPECT_FALSE(window.loginButton()->isEnabled());

    // The bus's immediate answer echoes the request: not a result.
    bus.push("rrazuvoda:rapp:login:loginlogin", bus.sent[1].data);
    EXPECT_TRUE(window.isWaiting());

    bus.push("rrazuvoda:rapp:login:loginlogin", loginResult("200", ""));
    EXPECT_TRUE(window.isLogined());
    EXPECT_FALSE(window.isWaiting());
    EXPECT_TRUE(window.passwordEdit()->text().isEmpty()) << "no password kept after login";
    EXPECT_EQ(storedAppId().toStdString(), login.appid);
    // Kept in nested folders of the user's configuration folder, never in
    // one folder whose name holds backslashes.
    const QString configHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDirIterator walk(configHome, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    bool settingsFound = false;
    while (walk.hasNext()) {
        const QString path = walk.next();
        EXPECT_FALSE(walk.fileName().contains(QLatin1Char('\\'))) << path.toStdString();
        settingsFound = settingsFound || path.endsWith(QStringLiteral("/config/AppConfig.ini"));
    }
    EXPECT_TRUE(settingsFound) << configHome.toStdString();
    EXPECT_TRUE(window.isSameToken("tok-1"));
    EXPECT_TRUE(window.isSameAccount("alice", "", ""));
}

TEST_F(LoginFixture, ARefusalShowsTheDescriptionAsPlainTextAndStays)
{
    type("127.0.0.1:8443", "alice", "wrong");
    window.loginButton()->click();
    bus.push("rrazuvoda:rapp:login:loginlogin",
             loginResult("39999", "<b>wrong account or password</b>"));
    EXPECT_FALSE(window.isLogined());
    EXPECT_EQ(window.errorLabel()->text(), QStringLiteral("<b>wrong account or password</b>"));
    EXPECT_EQ(window.errorLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.passwordEdit()->text(), QStringLiteral("wrong")) << "the user may correct it";
    EXPECT_TRUE(window.loginButton()->isEnabled());

    // An empty description still says that the login failed.
    window.loginButton()->click();
    bus.push("rrazuvoda:rapp:login:loginlogin", loginResult("39998", ""));
    EXPECT_TRUE(window.errorLabel()->text().contains(QStringLiteral("39998")));
    // A code of the error table is described by the table.
    window.loginButton()->click();
    bus.push("rrazuvoda:rapp:login:loginlogin", loginResult("30004", "raw"));
    EXPECT_EQ(window.errorLabel()->text(), QStringLiteral("Wrong account or password"));
}

TEST_F(LoginFixture, MissingFieldsSendNothing)
{
    struct Case
    {
        const char *domain, *account, *password;
    };
    for (const Case &c :
         {Case{"", "alice", "pw"}, Case{"host", "", "pw"}, Case{"host", "alice", ""}}) {
        bus.sent.clear();
        type(c.domain, c.account, c.password);
        window.loginButton()->click();
        EXPECT_TRUE(bus.sent.empty()) << c.domain << "/" << c.account;
        EXPECT_FALSE(window.errorLabel()->text().isEmpty());
    }
}

TEST_F(LoginFixture, OtherTopicsAndBadTextAreIgnored)
{
    type("h", "alice", "pw");
    window.loginButton()->click();
    bus.push("rrazuvoda:rapp:login:options", loginResult("200", ""));
    bus.push("rrazuvoda:rapp:login:loginlogin", "{not json");
    EXPECT_FALSE(window.isLogined());
    EXPECT_TRUE(window.isWaiting());
}

// The SMS-code and directory logins are not this window's: their refusals
// leave it as it is (waiting for its own result, its typed password kept for
// another try), but once one of them has logged the program in, the window
// stands for that login and nothing typed into it stays.
TEST_F(LoginFixture, ALoginOfAnotherKindThatSucceedsTakesThePasswordAlong)
{
    for (const char *topic :
         {"rrazuvoda:rapp:login:smsloginlogin", "rrazuvoda:rapp:login:adloginlogin"}) {
        SCOPED_TRACE(topic);
        RLoginWindow fresh{&config, "rloginModule"};
        fresh.domainEdit()->setText(QStringLiteral("h"));
        fresh.accountEdit()->setText(QStringLiteral("alice"));
        fresh.passwordEdit()->setText(QStringLiteral("pw"));
        fresh.loginButton()->click();
        ASSERT_TRUE(fresh.isWaiting());
        bus.push(topic, loginResult("401", "wrong code"));
        EXPECT_TRUE(fresh.isWaiting());
        EXPECT_FALSE(fresh.isLogined());
        EXPECT_TRUE(fresh.errorLabel()->text().isEmpty());
        EXPECT_EQ(fresh.passwordEdit()->text(), QStringLiteral("pw"));

        bus.push(topic, loginResult("200", ""));
        EXPECT_TRUE(fresh.isLogined());
        EXPECT_FALSE(fresh.isWaiting());
        EXPECT_TRUE(fresh.loginButton()->isEnabled());
        EXPECT_TRUE(fresh.passwordEdit()->text().isEmpty());
        EXPECT_TRUE(fresh.isSameToken("tok-1"));
    }
}

// The window stands for the account another kind of login logged in, not
// for the one typed into it before: a command naming the typed account would
// otherwise be taken as this session's and carried out in it.
TEST_F(LoginFixture, ALoginOfAnotherKindStandsForItsOwnAccount)
{
    type(QStringLiteral("h"), QStringLiteral("bob"), QStringLiteral("bobs-pw"));
    window.loginButton()->click();
    ASSERT_TRUE(window.isWaiting());
    slothjson::RLoginResultParam_t result;
    result.code = "200";
    result.account = "alice";
    result.suid = "1001";
    result.token = "tok-1";
    std::string text;
    slothjson::dump_to_string(result, text);
    bus.push("rrazuvoda:rapp:login:smsloginlogin", text);
    ASSERT_TRUE(window.isLogined());
    EXPECT_TRUE(window.isSameAccount("alice", "", ""));
    EXPECT_FALSE(window.isSameAccount("bob", "", ""))
        << "the account typed before is not logged in";
    EXPECT_TRUE(window.isSameAccount("", "", "1001"));
}

// Another login succeeds while the window's own one is under way; the own
// answer comes after it. A success is the program's session from then on
// (the business stores it too), so the window takes it whole: its token, its
// user and its account, never the other login's account with its token. A
// refusal is not shown over the session the other login made.
TEST_F(LoginFixture, AnOwnAnswerAfterAnotherLoginsSuccessKeepsTheWindowWhole)
{
    auto result = [](const char *code, const char *account, const char *suid, const char *token) {
        slothjson::RLoginResultParam_t r;
        r.code = code;
        r.account = account;
        r.suid = suid;
        r.token = token;
        std::string text;
        slothjson::dump_to_string(r, text);
        return text;
    };
    const char *const sms = "rrazuvoda:rapp:login:smsloginlogin";
    const char *const directory = "rrazuvoda:rapp:login:adloginlogin";
    struct Case
    {
        const char *name;
        // The other logins that succeed, in order, before the own answer;
        // the last one's session is alice's.
        std::vector<const char *> otherTopics;
        std::string late;
        const char *account, *suid, *token;
    };
    const Case cases[] = {
        {"late success after an SMS-code login",
         {sms},
         result("200", "bob", "1002", "tok-bob"),
         "bob",
         "1002",
         "tok-bob"},
        {"late success naming no account",
         {directory},
         result("200", "", "1002", "tok-bob"),
         "bob",
         "1002",
         "tok-bob"},
        {"late refusal after a directory login",
         {directory},
         result("30004", "", "", ""),
         "alice",
         "1001",
         "tok-sms"},
        {"late refusal after two other logins",
         {sms, directory},
         result("30004", "", "", ""),
         "alice",
         "1001",
         "tok-sms"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RLoginWindow fresh{&config, "rloginModule"};
        fresh.domainEdit()->setText(QStringLiteral("h"));
        fresh.accountEdit()->setText(QStringLiteral("bob"));
        fresh.passwordEdit()->setText(QStringLiteral("pw"));
        fresh.loginButton()->click();
        ASSERT_TRUE(fresh.isWaiting());
        for (const char *topic : c.otherTopics)
            bus.push(topic, result("200", "alice", "1001", "tok-sms"));
        ASSERT_TRUE(fresh.isLogined());
        EXPECT_FALSE(fresh.isWaiting());
        bus.push("rrazuvoda:rapp:login:loginlogin", c.late);
        EXPECT_TRUE(fresh.isLogined());
        EXPECT_TRUE(fresh.isSameAccount(c.account, "", ""));
        EXPECT_TRUE(fresh.isSameAccount("", "", c.suid));
        EXPECT_TRUE(fresh.isSameToken(c.token));
        EXPECT_TRUE(fresh.errorLabel()->text().isEmpty())
            << fresh.errorLabel()->text().toStdString();
        EXPECT_TRUE(fresh.loginButton()->isEnabled());

        // A login the user starts afterwards has its refusal shown as ever.
        fresh.passwordEdit()->setText(QStringLiteral("pw"));
        fresh.loginButton()->click();
        bus.push("rrazuvoda:rapp:login:loginlogin", result("30004", "", "", ""));
        EXPECT_FALSE(fresh.isWaiting());
        EXPECT_EQ(fresh.errorLabel()->text(), QStringLiteral("Wrong account or password"));
    }
}

TEST_F(LoginFixture, ARefusedRequestEndsTheWaitAndAcceptedOnesKeepIt)
{
    // What the bus answers at once: an acceptance waits for the result push;
    // a refusal (no login manager, a failure on the way) brings none, so the
    // window must not stay waiting with its button off.
    struct Case
    {
        const char *name;
        int code; // -1: an empty answer
        bool waits;
    };
    for (const Case &c : {Case{"accepted", 100, true}, Case{"no login manager", 103, false},
                          Case{"failed on the way", 102, false}, Case{"empty answer", -1, true}}) {
        RLoginWindow fresh(&config, "rloginModule");
        bus.replies["rrazuvoda:rapp:login:loginlogin"] = [c](const slothjson::RMessage_t &m) {
            if (c.code < 0)
                return std::string();
            slothjson::RMessageResponse_t response;
            response.header = m.header;
            response.result.code = static_cast<unsigned>(c.code);
            response.data = m.data;
            std::string text;
            slothjson::dump_to_string(response, text);
            return text;
        };
        fresh.domainEdit()->setText("h");
        fresh.accountEdit()->setText("alice");
        fresh.passwordEdit()->setText("pw");
        fresh.loginButton()->click();
        EXPECT_EQ(fresh.isWaiting(), c.waits) << c.name;
        EXPECT_EQ(fresh.loginButton()->isEnabled(), !c.waits) << c.name;
        EXPECT_EQ(fresh.errorLabel()->text().isEmpty(), c.waits) << c.name;
        EXPECT_FALSE(fresh.isLogined()) << c.name;
    }
    bus.replies.erase("rrazuvoda:rapp:login:loginlogin");
}

TEST(LoginModule, AnswersItsSignAndAnnouncesReady)
{
    RLoginWindow demo(nullptr, "LoginDemoWindow");
    EXPECT_EQ(demo.sign(), "LoginDemoWindow");
    QSignalSpy ready(&demo, &OstrevanModuleInterface::initFinished);
    demo.announceReady();
    EXPECT_TRUE(demo.isVisible()) << "the window comes up by itself";
    ASSERT_EQ(ready.count(), 1);
    EXPECT_TRUE(ready.at(0).at(0).toBool());
    // Without a bus nothing can be sent: a clear note instead.
    demo.domainEdit()->setText("h");
    demo.accountEdit()->setText("a");
    demo.passwordEdit()->setText("p");
    demo.loginButton()->click();
    EXPECT_FALSE(demo.errorLabel()->text().isEmpty());
}

TEST(LoginErrors, TheTableDescribesKnownCodesAndTheServiceTextTheRest)
{
    EXPECT_EQ(RLoginWindow::describe("30004", "whatever"),
              QStringLiteral("Wrong account or password"));
    EXPECT_EQ(RLoginWindow::describe("77777", "the service's text"),
              QStringLiteral("the service's text"));
    EXPECT_EQ(RLoginWindow::describe("77777", ""), QStringLiteral("Login failed (77777)"));
}

TEST_F(LoginFixture, ACommandLineLoginIsRememberedWithoutItsPassword)
{
    slothjson::RCmdLoginData_t data;
    data.domain = "https://127.0.0.1:18443";
    data.account = "bob";
    data.password = "bob-local-2";
    data.suid = "1002";
    data.restful.token = "tok-9";
    window.setCmdLoginData(data);
    EXPECT_TRUE(window.isLogined());
    EXPECT_TRUE(window.isSameToken("tok-9"));
    EXPECT_TRUE(window.isSameAccount("", "", "1002"));
    EXPECT_FALSE(window.isSameAccount("alice", "", ""));
    EXPECT_TRUE(window.passwordEdit()->text().isEmpty());
    EXPECT_EQ(window.accountEdit()->text(), QStringLiteral("bob"));
    slothjson::RCmdLoginData_t other;
    other.domain = "https://127.0.0.1:18443";
    std::string text;
    slothjson::dump_to_string(other, text);
    EXPECT_TRUE(window.isSameDomain(text));
    other.domain = "https://elsewhere";
    slothjson::dump_to_string(other, text);
    EXPECT_FALSE(window.isSameDomain(text));
    EXPECT_FALSE(window.isSameDomain("not json"));
}
