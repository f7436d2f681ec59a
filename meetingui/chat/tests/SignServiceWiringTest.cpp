// The sign-in window over the RTC library's facade against the local
// service on 127.0.0.1, as the meeting engine joins them: the room callback
// of the engine, its room adapter and the sign-in presenter carry every
// answer to the real sign-in component. The chair launches a sign-in from
// the window, a second seed user signs in, and the records and the members
// show what the service holds. A participant hears of the chair's sign-in
// through the service's push channel, signs in from the window and is told
// of its end. The poll window hears of a poll the chair starts, lists it as
// the service holds it, and marks the participant's answer; one the chair
// deletes leaves the list with a notice. What the service's speech
// recognition pushes shows in the live-subtitle panel; a failed
// transcription closes the shown panel with a tip. A state the service read
// before it opened the chair's sign-in still ends on the running sign-in.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "meetingui/chat/RLaunchSignWidget.h"
#include "meetingui/chat/RRealtimesubtitleComponent.h"
#include "meetingui/chat/RSignComponent.h"
#include "meetingui/chat/RSignDetailsWidget.h"
#include "meetingui/chat/RSignListModel.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/chat/RSignProcessWidget.h"
#include "meetingui/chat/RSignRecordWidget.h"
#include "meetingui/chat/RStartSignWidget.h"
#include "meetingui/chat/RVoteComponent.h"
#include "meetingui/chat/RVoteListData.h"
#include "meetingui/chat/RVoteListModel.h"
#include "meetingui/chat/RVoteListWidget.h"
#include "meetingui/chat/RVoteMainWidget.h"
#include "meetingui/chat/RealTimeSubTitleWgt.h"
#include "meetingui/chat/realtimeItem.h"
#include "meetingui/meetingcore/Param.h"
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RSignVoteBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/guikit/LinkDialog.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketForCloud.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "testsupport/HttpServer.h"

#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOView::RSignComponent;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

// The seed's "Weekly sync", owned by Alice.
const char kConfId[] = "5001";

slothjson::RMessage_t busMessage(const std::string &endpoint, const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.endpoint = endpoint;
    m.header.action = 1;
    m.header.from = "client:test";
    m.header.to = "razuvoda";
    m.data = data;
    return m;
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

class SignServiceWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        Zq::RRtc::RSandripTool::clear_api_versions();
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "local-app";
        info.domains = service.address().toStdString();
        info.logDir = data.filePath("logs").toStdString();
        info.userId = 0;
        const rudvane::RResult init = facade->init(info);
        ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;
        ctrl = facade->getRoomControlMgr();
        ASSERT_NE(ctrl, nullptr);
    }
    // In the meeting as the seed user, with the sign-in window of the chair
    // or of a participant.
    void enter(const char *account, const char *password, bool chair)
    {
        loginAndJoin(account, password);

        // The engine's room callback, its adapter and the presenter, as the
        // meeting engine makes them.
        forwarder.setListener(&adapter);
        ctrl->setCallBack(&forwarder);
        const QString settings = data.filePath("davevo.ini");
        {
            QSettings s(settings, QSettings::IniFormat);
            s.setValue("/TestControlBtn/BtnSign", true);
            s.setValue("/TestControlBtn/BtnVote", true);
        }
        sign.setSettingsFile(settings);
        sign.setJoinDelay(0);
        RSignComponent::MeetingFacts facts;
        facts.isChair = [chair] { return chair; };
        sign.setMeetingFacts(facts);
        main.resize(1280, 720);
        main.show();
        Zq::RDaveVOView::IComponent::setMainWidget(&main);
        ASSERT_NE(sign.getHomePageButton(&bar), nullptr);
        ASSERT_NE(sign.window(), nullptr);
        vote.setSettingsFile(settings);
        Zq::RDaveVOView::RVoteComponent::MeetingFacts voteFacts;
        voteFacts.isChair = [chair] { return chair; };
        voteFacts.localUserId = [this] { return static_cast<int>(localUser); };
        voteFacts.domains = [this] { return service.address().toStdString(); };
        vote.setMeetingFacts(voteFacts);
        ASSERT_NE(vote.getHomePageButton(&bar), nullptr);
        subtitles.setSettingsFile(settings);
        Zq::RDaveVOView::RRealtimesubtitleComponent::MeetingFacts subtitleFacts;
        subtitleFacts.confId = [] { return std::string(kConfId); };
        subtitles.setMeetingFacts(subtitleFacts);
        subtitles.signal_getIsChair.connect([chair](bool &answer) { answer = chair; });
        ASSERT_NE(subtitles.getHomePageButton(&bar), nullptr);
        param = std::make_shared<Param>();
        param->roomControlMgr = ctrl;
        param->roomCallBack = &adapter;
        param->signView = &sign;
        param->voteView = &vote;
        param->subtitleView = &subtitles;
        presenter.init(param);
        votePresenter.init(param);
        mainPresenter.init(param);
    }
    void TearDown() override
    {
        if (ctrl)
            ctrl->setCallBack(nullptr);
        forwarder.setListener(nullptr);
        Zq::RDaveVOView::IComponent::setMainWidget(nullptr);
        destroyCorvendEngine();
        service.stop();
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
    }
    static Zq::RRtc::RRtcMasterControl *master()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    }
    // Logged in to the service and joined to the meeting, as the client
    // does it.
    void loginAndJoin(const char *account, const char *password)
    {
        Zq::RRtc::RRtcMeetingRestful *restful = master()->meetingRestful();
        ASSERT_NE(restful, nullptr);
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.address().toStdString();
        auto check = busMessage("rrazuvoda:rapp:login:checkversion", json(domains));
        ASSERT_EQ(restful->business()->update(&check).result.code, 100u);
        slothjson::RSandripLoginReq_t req;
        req.account = account;
        req.password = password;
        req.appid = "local-app";
        auto login = busMessage("rrazuvoda:rapp:login:loginlogin", json(req));
        ASSERT_EQ(restful->business()->update(&login).result.code, 100u);
        slothjson::RSandripJoinMeetingRsp_t joined;
        joined.confid = kConfId;
        master()->cache()->updateRestfulJoinMeetingRsp(joined);
        ASSERT_TRUE(
            call(account, password, "/api/v3/conference/joinmeeting")["isSuccess"].toBool());
    }
    // A seed user's request, straight to the service as his own client
    // would make it.
    QJsonObject call(const char *account, const char *password, const std::string &path,
                     QJsonObject body = QJsonObject())
    {
        testsupport::HttpRequest in;
        in.method = "POST";
        in.path = "/api/v3/user/login";
        in.body = std::string("account=") + account + "&pwd=" + password;
        const QString token =
            QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(in).body))
                .object()["data"]
                .toObject()["token"]
                .toString();
        testsupport::HttpRequest r;
        r.method = "POST";
        r.path = path;
        body.insert("confId", kConfId);
        r.body = QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString();
        r.headers["authorization"] = token.toStdString();
        return QJsonDocument::fromJson(QByteArray::fromStdString(service.handle(r).body)).object();
    }
    QJsonObject asBob(const std::string &path) { return call("bob", "bob-local-2", path); }
    // Bob in the meeting with his push channel, his poll window open on the
    // list the service gave it.
    void bobOpensThePollWindow(RVoteMainWidget *&window)
    {
        enter("bob", "bob-local-2", false);
        localUser = 1002;
        ASSERT_TRUE(master()->clientForCloud()->connectTo(service.pushAddress().toStdString()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return service.push()->connectionsOf(1002) == 1; }, 30000));
        vote.onVoteButtonClicked();
        window = vote.window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->listReceived(); }, 30000));
    }
    QJsonObject asAlice(const std::string &path, QJsonObject body = QJsonObject())
    {
        return call("alice", "alice-local-1", path, body);
    }
    RSignProcessWidget *panel() const { return sign.window()->panel(); }

    QTemporaryDir data;
    RLocalService service;
    rudvane::RRazUvodaEngine *facade = nullptr;
    rudvane::RRoomControlMgr *ctrl = nullptr;
    Zq::RDaveVOPresenter::RCorvendRoomForwarder forwarder;
    Zq::RDaveVOPresenter::RRtcRoomCallBack adapter;
    QWidget main;
    QWidget bar;
    RSignComponent sign;
    Zq::RDaveVOPresenter::RSignBusiness presenter;
    Zq::RDaveVOView::RVoteComponent vote;
    Zq::RDaveVOPresenter::RVoteBusiness votePresenter;
    std::int64_t localUser = 0;
    Zq::RDaveVOView::RRealtimesubtitleComponent subtitles;
    Zq::RDaveVOPresenter::RMainScreenBusiness mainPresenter;
    // What the presenters share; a test may give it a main window.
    std::shared_ptr<Param> param;
};

// A main window that keeps the tips it is asked to show.
class TipWindow : public presenterfakes::FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &text) override { tips.push_back(text); }
    std::vector<std::string> tips;
};

} // namespace

TEST_F(SignServiceWiring, TheChairsSignInRunsFromTheWindowAndTheRecordsShowTheAnswers)
{
    enter("alice", "alice-local-1", true);
    // The button asks the service for the state; nothing runs: the launch page.
    sign.showSignWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sign.window()->isVisible(); }, 30000));
    ASSERT_EQ(panel()->currentPage(), RSignProcessWidget::LaunchPage);

    // Launched for the whole meeting: the service opens it and the window
    // shows it running.
    panel()->launchPage()->wholeMeeting()->setChecked(true);
    panel()->launchPage()->description()->setPlainText(QStringLiteral("Morning <b>roll</b>"));
    QTest::mouseClick(panel()->launchPage()->launchButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel()->currentPage() == RSignProcessWidget::RunningPage; }, 30000))
        << panel()->currentPage();
    // The state that follows the start shows the running sign-in: who
    // started it, for the whole meeting, with its description; the window
    // stays on it.
    RStartSignWidget *running = panel()->runningPage();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !running->wholeMeetingLabel()->text().isEmpty(); }, 30000));
    EXPECT_EQ(panel()->currentPage(), RSignProcessWidget::RunningPage);
    EXPECT_TRUE(sign.window()->isVisible());
    EXPECT_TRUE(running->isVisible());
    EXPECT_EQ(running->wholeMeetingLabel()->text(), QStringLiteral("The whole meeting"));
    EXPECT_TRUE(running->nameLabel()->text().startsWith(QStringLiteral("Alice")))
        << running->nameLabel()->text().toStdString();
    EXPECT_EQ(running->explainLabel()->text(), QStringLiteral("Morning <b>roll</b>"));

    // Bob signs in from his own client; the chair's records list the
    // sign-in with his answer.
    ASSERT_TRUE(asBob("/api/v3/sign/add")["isSuccess"].toBool());
    panel()->requestSignList();
    RSignRecordWidget *records = panel()->recordsPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return records->signList().records.size() == 1; }, 30000));
    const RSignRecord record = records->signList().records.front();
    EXPECT_EQ(record.signCount, 1);
    EXPECT_EQ(record.chairName, QStringLiteral("Alice"));
    EXPECT_EQ(record.description, QStringLiteral("Morning <b>roll</b>"));
    ASSERT_EQ(record.members.size(), 1);
    EXPECT_EQ(record.members.front().userName, QStringLiteral("Bob"));
    EXPECT_EQ(records->model()->rowCount(), 1);

    // Its members, as the service holds them.
    panel()->requestSignDetails(record.signId);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sign.window()->currentPage() == RSignMainWidget::DetailsPage; }, 30000));
    QAbstractItemModel *members = sign.window()->details()->table()->model();
    ASSERT_NE(members, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return members->rowCount() == 1; }, 30000));
    bool bobListed = false;
    for (int c = 0; c < members->columnCount(); ++c)
        bobListed = bobListed || members->index(0, c).data().toString() == QStringLiteral("Bob");
    EXPECT_TRUE(bobListed);

    // The chair ends it through the presenter: the service closes it, and
    // Bob's state says so.
    sign.signal_getSignStopRequest();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return asBob("/api/v3/sign/getStatus")["data"].toObject()["status"] == "-1"; },
        30000));
}

TEST_F(SignServiceWiring, AParticipantIsInvitedByThePushSignsInAndHearsTheEnd)
{
    enter("bob", "bob-local-2", false);
    // Bob's client on the service's push channel.
    ASSERT_TRUE(master()->clientForCloud()->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.push()->connectionsOf(1002) == 1; }, 30000));

    // Alice opens a sign-in for the whole meeting: Bob is invited.
    QJsonObject start{{"duration", "-1"}, {"description", "Roll call"}};
    ASSERT_TRUE(asAlice("/api/v3/sign/start", start)["isSuccess"].toBool());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sign.inviteTip() && sign.inviteTip()->isVisible(); }, 30000))
        << "the sign-in notice did not reach the window";

    // "Go sign in", then his own sign-in from the running page: the service
    // holds it under his name.
    sign.onInviteAccepted();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return sign.window()->isVisible() &&
                   panel()->currentPage() == RSignProcessWidget::RunningPage;
        },
        30000))
        << panel()->currentPage();
    QTest::mouseClick(panel()->runningPage()->signButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return asBob("/api/v3/sign/getStatus")["data"].toObject()["status"] == "1"; },
        30000));

    // Alice ends it: Bob's window tells him so.
    ASSERT_TRUE(asAlice("/api/v3/sign/stop")["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sign.notice() && sign.notice()->isVisible(); }, 30000))
        << "the end notice did not reach the window";
}

TEST_F(SignServiceWiring, APollTheChairStartsIsListedAndTheAnswerMarked)
{
    // Bob opens the poll window: the list is asked for, and nothing is there.
    RVoteMainWidget *window = nullptr;
    ASSERT_NO_FATAL_FAILURE(bobOpensThePollWindow(window));
    RVoteListModel *polls = window->listPage()->model();
    EXPECT_EQ(polls->rowCount(), 0);

    // Alice makes a poll and starts it: Bob is told, and his list shows it
    // running, its pages on the service's host.
    const QJsonObject made =
        asAlice("/api/v3/vote/create", QJsonObject{{"surveyName", "Lunch <b>place</b>"},
                                                   {"option1", "noodles"},
                                                   {"option2", "rice"}});
    ASSERT_TRUE(made["isSuccess"].toBool());
    const QString id = made["data"].toObject()["id"].toString();
    ASSERT_TRUE(asAlice("/api/v3/vote/start", QJsonObject{{"id", id}})["isSuccess"].toBool());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->notice() && window->notice()->isVisible(); }, 30000))
        << "the poll notice did not reach the window";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return polls->rowCount() == 1 && polls->voteAt(0)->surveyState == 1; }, 30000));
    const RVoteListItemData *poll = polls->voteAt(0);
    EXPECT_EQ(poll->name, QStringLiteral("Lunch <b>place</b>"));
    EXPECT_EQ(poll->id, id);
    EXPECT_EQ(poll->answerStatus, 0);
    EXPECT_TRUE(poll->voteUrl.startsWith(service.address())) << poll->voteUrl.toStdString();

    // Bob answers, as the vote page does: the answer comes back to him and
    // his list marks it.
    ASSERT_TRUE(call("bob", "bob-local-2", "/api/v3/vote/answer",
                     QJsonObject{{"id", id}, {"option", "noodles"}})["isSuccess"]
                    .toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return polls->rowCount() == 1 && polls->voteAt(0)->answerStatus == 1; }, 30000));
    // Once only; and the poll is Alice's to end.
    EXPECT_FALSE(call("bob", "bob-local-2", "/api/v3/vote/answer",
                      QJsonObject{{"id", id}, {"option", "rice"}})["isSuccess"]
                     .toBool());
    EXPECT_FALSE(
        call("bob", "bob-local-2", "/api/v3/vote/end", QJsonObject{{"id", id}})["isSuccess"]
            .toBool());
    ASSERT_TRUE(asAlice("/api/v3/vote/end", QJsonObject{{"id", id}})["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return polls->rowCount() == 1 && polls->voteAt(0)->surveyState == 2; }, 30000));
}

// A poll its maker deletes at the service (the client sends no delete):
// the participant is told and his list loses it.
TEST_F(SignServiceWiring, APollTheChairDeletesLeavesTheListWithANotice)
{
    RVoteMainWidget *window = nullptr;
    ASSERT_NO_FATAL_FAILURE(bobOpensThePollWindow(window));
    RVoteListModel *polls = window->listPage()->model();

    const QJsonObject made =
        asAlice("/api/v3/vote/create",
                QJsonObject{{"surveyName", "Lunch"}, {"option1", "noodles"}, {"option2", "rice"}});
    ASSERT_TRUE(made["isSuccess"].toBool());
    const QString id = made["data"].toObject()["id"].toString();
    ASSERT_TRUE(asAlice("/api/v3/vote/start", QJsonObject{{"id", id}})["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls->rowCount() == 1; }, 30000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->notice() && window->notice()->isVisible(); }, 30000));
    window->notice()->hide();

    // Bob may not delete it; Alice does.
    EXPECT_FALSE(
        call("bob", "bob-local-2", "/api/v3/vote/delete", QJsonObject{{"id", id}})["isSuccess"]
            .toBool());
    ASSERT_TRUE(asAlice("/api/v3/vote/delete", QJsonObject{{"id", id}})["isSuccess"].toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->notice()->isVisible() &&
                   window->notice()->linkText() == QStringLiteral("The host has deleted a poll");
        },
        30000))
        << window->notice()->linkText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return polls->rowCount() == 0; }, 30000))
        << polls->rowCount() << " polls listed";
}

TEST_F(SignServiceWiring, TheRecognisedSpeechShowsInTheSubtitlePanel)
{
    enter("alice", "alice-local-1", true);
    ASSERT_TRUE(master()->clientForCloud()->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.push()->connectionsOf(1001) == 1; }, 30000));
    subtitles.onSubTitleButtonClicked();
    ASSERT_TRUE(subtitles.isSubTitleOpen());
    const auto notice = [](const QJsonObject &content) {
        return QJsonDocument(
                   QJsonObject{{"type", "NoticeConvertWrite"},
                               {"content", QString::fromUtf8(QJsonDocument(content).toJson(
                                               QJsonDocument::Compact))}})
            .toJson(QJsonDocument::Compact);
    };
    const auto lines = [&] {
        QStringList out;
        for (realtimeItem *line : subtitles.panel()->lines())
            out << line->text();
        return out;
    };
    // As the service's speech recognition pushes it.
    service.push()->push(1001, notice(QJsonObject{{"speech", "good <i>morning</i>"},
                                                  {"tername", "Bob"},
                                                  {"isFinal", true},
                                                  {"confid_str", kConfId}}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return lines() == QStringList{"good <i>morning</i>"}; }, 30000))
        << lines().join('|').toStdString();
    // A failed transcription is not shown: the next line follows the first.
    service.push()->push(1001, notice(QJsonObject{{"errorCode", "5"}}));
    service.push()->push(
        1001,
        notice(QJsonObject{
            {"speech", "next"}, {"tername", "Bob"}, {"isFinal", true}, {"confid_str", kConfId}}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return lines() == (QStringList{"good <i>morning</i>", "next"});
        },
        30000))
        << lines().join('|').toStdString();
}

// A failed transcription while the subtitle panel shows: the main window
// tips the failure and the panel closes; no line is added.
TEST_F(SignServiceWiring, AFailedTranscriptionClosesTheShownPanelWithATip)
{
    enter("alice", "alice-local-1", true);
    TipWindow window;
    param->mainWindowView = &window;
    // Taken back before the window goes, whatever the test's end.
    struct Forget
    {
        std::shared_ptr<Param> param;
        ~Forget() { param->mainWindowView = nullptr; }
    } forget{param};
    ASSERT_TRUE(master()->clientForCloud()->connectTo(service.pushAddress().toStdString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.push()->connectionsOf(1001) == 1; }, 30000));
    subtitles.onSubTitleButtonClicked();
    ASSERT_TRUE(subtitles.isSubTitleOpen());
    ASSERT_TRUE(subtitles.isSubTitleVisible());
    service.push()->push(1001, QJsonDocument(QJsonObject{{"type", "NoticeConvertWrite"},
                                                         {"content", R"({"errorCode":"5"})"}})
                                   .toJson(QJsonDocument::Compact));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.tips.empty(); }, 30000));
    EXPECT_EQ(window.tips, std::vector<std::string>{"error"});
    EXPECT_FALSE(subtitles.isSubTitleVisible());
    EXPECT_TRUE(subtitles.panel()->lines().isEmpty());
}

// The chair's "Start now" sends the start and the state request together;
// the service may read the state before it opens the sign-in. Answered in
// that order through the RTC library's callback (on a thread of its own, as
// the library calls it), the adapter and the presenter, the window still
// ends on the running sign-in: the answered start asks for the state again.
TEST(SignStartWiring, AStateReadBeforeTheStartStillEndsOnTheRunningSignIn)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString settings = data.filePath("davevo.ini");
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue("/TestControlBtn/BtnSign", true);
    }
    Zq::RDaveVOPresenter::RCorvendRoomForwarder forwarder;
    Zq::RDaveVOPresenter::RRtcRoomCallBack adapter;
    forwarder.setListener(&adapter);
    QWidget main;
    QWidget bar;
    main.resize(1280, 720);
    main.show();
    Zq::RDaveVOView::IComponent::setMainWidget(&main);
    RSignComponent sign;
    sign.setSettingsFile(settings);
    RSignComponent::MeetingFacts facts;
    facts.isChair = [] { return true; };
    sign.setMeetingFacts(facts);
    ASSERT_NE(sign.getHomePageButton(&bar), nullptr);
    int stateRequests = 0;
    int startRequests = 0;
    sign.signal_getSignStateRequest.connect([&] { ++stateRequests; });
    sign.signal_getSignStartRequest.connect(
        [&](rudvane::RRSignStartReOptions &) { ++startRequests; });
    auto param = std::make_shared<Param>();
    param->roomCallBack = &adapter;
    param->signView = &sign;
    Zq::RDaveVOPresenter::RSignBusiness presenter;
    presenter.init(param);
    // The library reports from its own thread.
    auto report = [&](std::function<void()> call) { std::thread(std::move(call)).join(); };
    const auto state = [](const char *status) {
        return rudvane::RSignStateDetail{std::string(R"({"status":")") + status +
                                         R"(","chairName":"Alice","signId":"s1","duration":-1,)"
                                         R"("description":"roll"})"};
    };
    rudvane::RResult ok;
    ok.bSuccess = true;

    sign.showSignWidget();
    ASSERT_EQ(stateRequests, 1);
    report([&] { forwarder.onSignStateConfirm(ok, state("-1")); });
    RSignProcessWidget *panel = sign.window()->panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sign.window()->isVisible(); }, 30000));
    ASSERT_EQ(panel->currentPage(), RSignProcessWidget::LaunchPage);

    panel->launchPage()->wholeMeeting()->setChecked(true);
    QTest::mouseClick(panel->launchPage()->launchButton(), Qt::LeftButton);
    ASSERT_EQ(startRequests, 1);
    ASSERT_EQ(stateRequests, 2);
    // The state read before the start, then the start.
    report([&] { forwarder.onSignStateConfirm(ok, state("-1")); });
    report([&] { forwarder.onSignStartConfirm(ok); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stateRequests == 3; }, 30000)) << stateRequests;
    report([&] { forwarder.onSignStateConfirm(ok, state("0")); });
    RStartSignWidget *running = panel->runningPage();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !running->wholeMeetingLabel()->text().isEmpty(); }, 30000));
    EXPECT_EQ(panel->currentPage(), RSignProcessWidget::RunningPage);
    EXPECT_TRUE(running->isVisible());
    EXPECT_EQ(running->wholeMeetingLabel()->text(), QStringLiteral("The whole meeting"));
    EXPECT_EQ(running->explainLabel()->text(), QStringLiteral("roll"));

    // A refused start asks nothing more: the reports arrive in order, so
    // once the state after it shows, the refusal has been handled.
    rudvane::RResult refused;
    refused.bSuccess = false;
    report([&] { forwarder.onSignStartConfirm(refused); });
    report([&] { forwarder.onSignStateConfirm(ok, state("-1")); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel->currentPage() == RSignProcessWidget::LaunchPage; }, 30000));
    EXPECT_EQ(stateRequests, 3);
    Zq::RDaveVOView::IComponent::setMainWidget(nullptr);
    forwarder.setListener(nullptr);
}
