// Joining from the meeting page against an in-process local service: the
// page's has-password and join requests go to the meeting client (as the
// bridge hands them on), which asks the service over verified TLS (the join
// through the meeting program); its answer comes back through the bridge's
// meeting-client callback as the page's entry result. The user sees the
// password dialog, the service's refusal or the joined meeting.
#include "plugins/meeting/tests/MeetingFixture.h"

#include "app/bridge/RDaveVOClientTransform.h"
#include "app/bridge/RDaveVoClientCallBackSimply.h"
#include "messages/RConfHasPwdReq_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RInputLineEdit.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "plugins/meeting/pages/JoinMeetingPage.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Pelmark;

namespace {

// The bridge's side of the meeting-client callback: its pushes reach the
// page's bus on the GUI thread, as the bridge's queued signal brings them.
class BridgePushes : public RDaveVoClientCallBackSimply
{
public:
    explicit BridgePushes(FakeBus *bus)
        : m_bus(bus)
    {}
    int recv_client_msg(const std::string &) override { return 0; }
    int recv_client_push_msg(slothjson::RMessage_t *message) override
    {
        const slothjson::RMessage_t copy = *message;
        FakeBus *bus = m_bus;
        QMetaObject::invokeMethod(
            bus,
            [bus, copy] {
                bus->push(copy.header.endpoint, copy.data, copy.header.from,
                          int(copy.header.action));
            },
            Qt::QueuedConnection);
        return 0;
    }

private:
    FakeBus *const m_bus;
};

class MeetingServiceTest : public ::testing::Test, public MeetingPage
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
        RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());

        slothjson::RSandripLoginReq_t login;
        login.account = "alice";
        login.password = "alice-local-1";
        login.type = "1";
        const slothjson::RSandripLoginRsp_t answer = RRazUvodaRestfulMgr::update_loginV3Qt(login);
        ASSERT_EQ(answer.result.code, "200");
        m_token = answer.token;
        RDaveVOClient::destoryVideoClient();
        client = RDaveVOClient::getInstance();
        // The meeting program of this build tree joins at the service.
        client->setProgramPath(JOLVERN);
        RAccountInfo account;
        account.suid = answer.suid;
        account.token = answer.token;
        account.serverAddress = service.address().toStdString();
        client->setLoginInfo(account);
        transform.setClientCallBack(&pushes);
        client->setCallBack(&transform);

        // What the bridge does with the page's two requests.
        bus.replies["meeting:gethaspwd"] = [this](const slothjson::RMessage_t &request) {
            slothjson::RConfHasPwdReq_t ask;
            slothjson::load_from_string(request.data, ask);
            RResult outcome;
            slothjson::RConfHasPwdRsp_t reply;
            reply.hasPwd = client->getHasPwd(m_token, ask.conferenceId, &outcome);
            reply.code = outcome.bSuccess ? "200" : std::to_string(outcome.iErrorCode);
            const std::string data = json(reply);
            QMetaObject::invokeMethod(
                &bus, [this, data] { bus.push("meeting:gethaspwd", data); }, Qt::QueuedConnection);
            return std::string();
        };
        bus.replies["meeting:joinmeeting"] = [this](const slothjson::RMessage_t &request) {
            slothjson::RJoinMeetingInfo_t join;
            slothjson::load_from_string(request.data, join);
            RoomConfiguration room;
            room.meetPwd = join.pwd;
            room.nickName = join.nickname;
            client->joinMeeting(join.conferenceId, room);
            return std::string();
        };
    }

    void TearDown() override
    {
        RDaveVOClient::destoryVideoClient();
        page.reset();
        service.stop();
        RRazUvodaRestfulMgr::setRestfulDomain(m_previousDomain);
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
        Zq::Tls::setExtraCaFile("");
    }

    void typeAndJoin(const QString &number)
    {
        JoinMeetingPage *join = page->joinPage();
        join->inputLineEdit()->setText(number);
        QTest::mouseClick(join->inputLineEdit()->okButton(), Qt::LeftButton);
    }
    bool tipSays(const QString &text)
    {
        return QTest::qWaitFor(
            [&] { return page->tipDialog() && page->tipDialog()->tipMessage() == text; }, 30000);
    }

    RLocalService service;
    RDaveVOClient *client = nullptr;
    RDaveVOClientTransform transform;
    BridgePushes pushes{&bus};

private:
    QTemporaryDir m_data;
    QSslConfiguration m_previousTls;
    std::string m_previousDomain;
    std::string m_token;
};

TEST_F(MeetingServiceTest, AWrongPasswordIsRefusedAndTheRightOneJoins)
{
    build();
    typeAndJoin(QStringLiteral("80018002"));
    RInputDialog *dialog = page->joinPage()->passwordDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog && dialog->isVisible(); }, 30000))
        << "the service says the meeting has a password";
    dialog->setText(QStringLiteral("1111"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(tipSays(QStringLiteral("Wrong meeting password")));
    EXPECT_FALSE(page->inMeeting());

    typeAndJoin(QStringLiteral("80018002"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 30000));
    dialog->setText(QStringLiteral("4321"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->inMeeting(); }, 30000));
    EXPECT_EQ(client->getConferenceID(), "80018002");

    // The password went to the service, never into the trace log.
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    EXPECT_TRUE(traced.contains("meeting 80018002"));
    // As a number of its own: the log's ports, ids and times may hold the
    // same digits inside longer numbers.
    const QString text = QString::fromUtf8(traced);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(?<![0-9])4321(?![0-9])"))));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(?<![0-9])1111(?![0-9])"))));
}

TEST_F(MeetingServiceTest, AMeetingWithoutAPasswordJoinsAndAMissingOneIsSaid)
{
    build();
    typeAndJoin(QStringLiteral("99999999"));
    EXPECT_TRUE(tipSays(QStringLiteral("The meeting does not exist")));
    EXPECT_TRUE(page->joinPage()->confId().isEmpty());

    typeAndJoin(QStringLiteral("80018001"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->inMeeting(); }, 30000));
    EXPECT_FALSE(page->joinPage()->passwordDialog() &&
                 page->joinPage()->passwordDialog()->isVisible());
}

} // namespace
