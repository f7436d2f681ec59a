// Joining from the meeting page against an in-process local service: the
// page's has-password and join requests go to the meeting client (as the
// bridge hands them on), which asks the service over verified TLS (the join
// through the meeting program); its answer comes back through the bridge's
// meeting-client callback as the page's entry result. The user sees the
// password dialog, the service's refusal or the joined meeting.
#include "plugins/meetingpage/tests/MeetingFixture.h"

#include "messages/PelmarkLists_t.h"
#include "messages/RConfHasPwdReq_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetListDetialResponse_t.h"
#include "messages/RMeetListRequest_t.h"
#include "messages/RModeMettingListRequest_t.h"
#include "messages/ROperatorMettingListRequest_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RInputLineEdit.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "plugins/meetingpage/pages/JoinMeetingPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "programs/main/bridge/RDaveVOClientTransform.h"
#include "programs/main/bridge/RDaveVoClientCallBackSimply.h"
#include "restclient/operations/RMeetingClientRest.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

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
        m_login = answer;
        RDaveVOClient::destoryVideoClient();
        // The REST client answers the meeting client's questions, as the
        // program's set-up hands it down.
        RDaveVOClient::setService(std::make_shared<RMeetingClientRest>());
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
        RDaveVOClient::setService(nullptr);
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

protected:
    slothjson::RSandripLoginRsp_t m_login;

    // What the service lists for the user, as the bridge hands it to the
    // page.
    // The meeting list's detail of the served meeting 5001, as the service
    // answers it, shown in the list page.
    slothjson::ROperatorMettingListRequest_t detailRequest() const
    {
        slothjson::ROperatorMettingListRequest_t request;
        request.head.token = m_login.token;
        request.data.meetoption.confId = "5001";
        return request;
    }
    void showServedDetail(slothjson::RMeetListDetialResponse_t &detail)
    {
        build();
        page->slot_listWidgetItemClicked(
            page->navigationKeys().indexOf(QStringLiteral("meet list")));
        pushMeetingList();
        slothjson::RResult_t result;
        detail = RRazUvodaRestfulMgr::get_MeetingDetialV3(detailRequest(), m_login, result);
        ASSERT_TRUE(result.isok);
        bus.push("conferences:meetlist:id:detial",
                 "{\"result\":{\"code\":\"200\"},\"data\":" + json(detail.data) + "}", "app", 0);
        ASSERT_EQ(page->listPage()->currentView(), MeetListWidget::DetailView);
    }
    void pushMeetingList()
    {
        slothjson::RMeetListRequest_t request;
        request.head.token = m_login.token;
        slothjson::RResult_t result;
        const slothjson::PelmarkLists_t lists =
            RRazUvodaRestfulMgr::get_MeetingListV3(request, m_login, result);
        ASSERT_TRUE(result.isok);
        bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    }
    void scheduleMeeting(const char *name, const char *start, const char *end)
    {
        slothjson::RModeMettingListRequest_t create;
        create.head.token = m_login.token;
        create.data.meetlist.meetoption.confName = name;
        create.data.meetlist.meetoption.confType = 1;
        create.data.meetlist.meetingtime.starttime = start;
        create.data.meetlist.meetingtime.endTime = end;
        slothjson::RResult_t result;
        RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, result);
        ASSERT_TRUE(result.isok) << name;
    }
    QStringList listedNames() const
    {
        QStringList names;
        auto *model = qobject_cast<RMeetRowsModel *>(page->listPage()->tabList(0)->model());
        for (int i = 0; model && i < model->meetingCount(); ++i)
            names << model->itemAt(i)->confName;
        return names;
    }
};

QStringList chipTexts(QWidget *section)
{
    QStringList texts;
    for (QLabel *chip : section->findChildren<QLabel *>()) {
        const QString name = chip->objectName();
        // The chips are the section's unnamed labels, in grid order.
        if (name.isEmpty() && chip->isVisibleTo(section))
            texts << chip->text();
    }
    return texts;
}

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

// The service answers its meetings in the order they were made; the page
// lists them latest start first, and a meeting made later stands where its
// start puts it.
TEST_F(MeetingServiceTest, TheListedMeetingsStandByTheirStartLatestFirst)
{
    build();
    scheduleMeeting("Planning", "2030-01-10 09:00:00", "2030-01-10 10:00:00");
    scheduleMeeting("Retro", "2030-01-05 16:00:00", "2030-01-05 17:00:00");
    page->slot_listWidgetItemClicked(page->navigationKeys().indexOf(QStringLiteral("meet list")));
    pushMeetingList();
    EXPECT_EQ(listedNames(), QStringList({"Planning", "Design review", "Weekly sync", "Retro"}));

    scheduleMeeting("Kick-off", "2030-01-07 12:00:00", "2030-01-07 13:00:00");
    pushMeetingList();
    EXPECT_EQ(listedNames(),
              QStringList({"Planning", "Design review", "Kick-off", "Weekly sync", "Retro"}));
}

// The detail window of a meeting the service answers with two invited
// persons and one room system: the persons under the participants, the room
// under the room systems.
TEST_F(MeetingServiceTest, TheDetailWindowShowsPersonsAsParticipantsAndRoomsAsRooms)
{
    slothjson::RMeetListDetialResponse_t detail;
    ASSERT_NO_FATAL_FAILURE(showServedDetail(detail));

    MeetDetialPage *list = page->listPage()->detailPage();
    QTest::mouseClick(list->findChild<QPushButton *>("pb_details"), Qt::LeftButton);
    MeetingHistoryDetialPage *window = list->detailWindowForTest();
    ASSERT_NE(window, nullptr);
    MeetDetialPage *inner = window->detailPage();
    auto *rooms = inner->findChild<QFrame *>("frame3");
    auto *persons = inner->findChild<QFrame *>("frame4");
    ASSERT_TRUE(rooms && persons);
    EXPECT_EQ(chipTexts(rooms), QStringList({"Room A"}));
    EXPECT_EQ(chipTexts(persons), QStringList({"Bob", "Carol"}));
    EXPECT_EQ(inner->findChild<QLabel *>("label_meettremit")->text(), "Conference terminal(1)");
    EXPECT_EQ(inner->findChild<QLabel *>("label_room")->text(), "participant(2)");
}

// Editing that meeting as the service answers it: the persons stand in the
// participants' box and the room in the rooms' box; the unchanged edit,
// taken by the service, leaves the meeting with the same persons and rooms.
// A meeting number of three digits typed into the schedule form is the
// meeting's at the service, and typed on the join page it joins that
// meeting.
TEST_F(MeetingServiceTest, AShortTypedNumberIsTheMeetingsAndJoinsIt)
{
    build();
    page->slot_listWidgetItemClicked(
        page->navigationKeys().indexOf(QStringLiteral("Schedult meeting")));
    ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    form->subjectEdit()->setText(QStringLiteral("Stand-up"));
    form->setStartDate(QDate::currentDate().addDays(2));
    form->setStartTime(QStringLiteral("10:00"));
    QTest::mouseClick(form->randomNumberCheck(), Qt::LeftButton);
    ASSERT_FALSE(form->randomNumberCheck()->isChecked());
    QTest::keyClicks(form->meetIdEdit(), QStringLiteral("123"));
    slothjson::PelmarkListDetial_t committed;
    QObject::connect(form, &ScheduleMeeting::signal_schedulemeetingcommit, form,
                     [&committed](const slothjson::PelmarkListDetial_t &d) { committed = d; });
    ASSERT_TRUE(form->commit(QDateTime::currentDateTime()));
    ASSERT_EQ(committed.meetlist.meetoption.thirdConfId, "123");
    slothjson::RModeMettingListRequest_t create;
    create.head.token = m_login.token;
    create.data = committed;
    slothjson::RResult_t result;
    const auto created = RRazUvodaRestfulMgr::create_ScheduleMeetingListV3(create, result);
    ASSERT_TRUE(result.isok);
    EXPECT_EQ(created.confid, "123") << "the number typed, not one of the service's";

    typeAndJoin(QStringLiteral("123"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->inMeeting(); }, 30000));
    EXPECT_EQ(client->getConferenceID(), "123");
}

TEST_F(MeetingServiceTest, EditingAServedMeetingKeepsItsPersonsAndRooms)
{
    slothjson::RMeetListDetialResponse_t detail;
    ASSERT_NO_FATAL_FAILURE(showServedDetail(detail));
    QTest::mouseClick(page->listPage()->detailEditButton(), Qt::LeftButton);
    ScheduleMeeting *form = page->listPage()->editWidget();
    ASSERT_NE(form, nullptr);
    const auto names = [](const slothjson::RParticipants_t &list) {
        QStringList out;
        for (const auto &p : list.participants)
            out << QString::fromStdString(p.nickName);
        return out;
    };
    const auto ids = [](const slothjson::RParticipants_t &list) {
        std::vector<int> out;
        for (const auto &p : list.participants)
            out.push_back(p.id);
        return out;
    };
    EXPECT_EQ(names(form->participantBox()->participants()), QStringList({"Bob", "Carol"}));
    EXPECT_EQ(names(form->locationBox()->participants()), QStringList({"Room A"}));

    slothjson::PelmarkListDetial_t committed;
    QObject::connect(form, &ScheduleMeeting::signal_schedulemeetingcommit, form,
                     [&committed](const slothjson::PelmarkListDetial_t &d) { committed = d; });
    ASSERT_TRUE(form->commit(QDateTime::currentDateTime()));
    slothjson::RModeMettingListRequest_t edit;
    edit.head.token = m_login.token;
    edit.data = committed;
    slothjson::RResult_t result;
    RRazUvodaRestfulMgr::update_editMeetingListV3(edit, result);
    ASSERT_TRUE(result.isok);
    const slothjson::RMeetListDetialResponse_t after =
        RRazUvodaRestfulMgr::get_MeetingDetialV3(detailRequest(), m_login, result);
    ASSERT_TRUE(result.isok);
    EXPECT_EQ(ids(after.data.room), ids(detail.data.room)) << "the persons";
    EXPECT_EQ(ids(after.data.termit), ids(detail.data.termit)) << "the rooms";
    EXPECT_EQ(ids(after.data.room).size(), 2u);
}

} // namespace
