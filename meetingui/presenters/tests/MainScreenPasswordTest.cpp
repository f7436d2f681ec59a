#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/meetingcore/tests/RFakeRtcFacade.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/tls/RTlsPolicy.h"
#include "restclient/operations/RRestExchange.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using testsupport::HttpResponse;

// The service's answer to the password question.
HttpResponse pwdAnswer(int hasPwd)
{
    return HttpResponse::json(R"({"code":"200","isSuccess":true,"hasPwd":)" +
                              std::to_string(hasPwd) + "}");
}

// The service's password question, held until the test lets that room's (or
// every) question go (or, so that a caller that waits for it within its call
// cannot hang the test, until a safety limit passes). Joins are taken at
// once, or held the same way until "joinmeeting" is let go.
class HoldingService
{
public:
    explicit HoldingService(HttpResponse answer, bool holdJoins = false)
        : server(testsupport::HttpServer::Mode::Https)
    {
        server.setDefault([this, answer, holdJoins](const testsupport::HttpRequest &request) {
            const bool question = request.path.find("haspwd") != std::string::npos;
            if (!question && !holdJoins)
                return HttpResponse::json(R"({"code":"200","isSuccess":true})");
            const std::string asked = question ? request.query + " " + request.body : "joinmeeting";
            {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                  [this, &asked, question] { return letGo(asked, question); });
            }
            if (!question)
                return HttpResponse::json(R"({"code":"200","isSuccess":true})");
            answered = true;
            return answer;
        });
    }
    ~HoldingService() { release(); }
    void release() { release(std::string()); }
    // The questions naming room go (an empty room: all of them and the
    // joins; "joinmeeting": the joins).
    void release(const std::string &room)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            rooms.insert(room);
        }
        released.notify_all();
    }
    int count(const std::string &part) const
    {
        int n = 0;
        for (const testsupport::HttpRequest &r : server.requests())
            n += (r.path + "?" + r.query + " " + r.body).find(part) != std::string::npos;
        return n;
    }

    testsupport::HttpServer server;
    std::atomic<bool> answered{false};

private:
    bool letGo(const std::string &asked, bool question) const
    {
        for (const std::string &room : rooms)
            if (room.empty() || (question ? asked.find(room) != std::string::npos : asked == room))
                return true;
        return false;
    }

    std::mutex mutex;
    std::condition_variable released;
    std::set<std::string> rooms;
};

// The stand-in facade, noting (on the GUI thread) the entries it is asked
// for and, once the presenter has handled a password answer, that room: the
// note is posted to the GUI thread right after the presenter's own
// delivery, so it runs after it.
class NotingFacade : public RFakeRtcFacade, public presenterfakes::Recorder
{
public:
    explicit NotingFacade(QObject *gui)
        : m_gui(gui)
    {}
    RFacadeResult startRoom(const std::string &token, const std::string &roomId,
                            const RFacadeRoomConfiguration &room) override
    {
        note("start " + roomId);
        return RFakeRtcFacade::startRoom(token, roomId, room);
    }
    RFacadeResult joinRoom(const std::string &token, const std::string &roomId,
                           const RFacadeRoomConfiguration &room) override
    {
        note("join " + roomId);
        return RFakeRtcFacade::joinRoom(token, roomId, room);
    }
    void askHavePwd(const std::string &token, const std::string &roomId, PwdAnswer answer) override
    {
        note("ask " + roomId);
        QObject *gui = m_gui;
        RFakeRtcFacade::askHavePwd(
            token, roomId, [this, gui, roomId, answer](const RFacadeResult &r, bool hasPwd) {
                answer(r, hasPwd);
                QMetaObject::invokeMethod(
                    gui, [this, roomId] { note("handled " + roomId); }, Qt::QueuedConnection);
            });
    }

private:
    QObject *const m_gui;
};

// The tips shown, by text.
class TipWindow : public presenterfakes::FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &text) override { note("tip " + text); }
};

class Reports : public ZQPaasEngineCallBack
{
public:
    std::vector<std::pair<zqpaas::RResult, zqpaas::RRoomInfo>> joins;

    void joinMeetingCallback(zqpaas::RResult r, const zqpaas::RRoomInfo &room) override
    {
        joins.emplace_back(r, room);
    }
    void leaveMeetingCallback(zqpaas::RResult) override {}
    void endMeetingCallback(zqpaas::RResult) override {}
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &) override {}
    void pushServerIsConnectedCallback(bool) override {}
    void cancelAppQuitConferenceCallback() override {}
    // What the host heard of the join waiting for its user, in order.
    std::vector<bool> waits;
    void joinMeetingWaitingCallback(bool waiting) override { waits.push_back(waiting); }

    int of(const std::string &roomId) const
    {
        return int(std::count_if(joins.begin(), joins.end(),
                                 [&](const auto &j) { return j.second.roomId == roomId; }));
    }
};

// The presenter with a facade over the service and the window it asks in:
// a recording stand-in, or the meeting window itself.
template <class Window> struct BasicMeeting
{
    const int keptReplyTimeout = RRestExchange::replyTimeoutMs();
    HoldingService service;
    // Outlives the facade, whose threads post the notes to it.
    QObject gui;
    NotingFacade facade{&gui};
    RRtcRoomCallBack adapter;
    Window window;
    Reports reports;
    RMainScreenBusiness presenter;

    explicit BasicMeeting(int hasPwd, bool holdJoins = false)
        : BasicMeeting(pwdAnswer(hasPwd), holdJoins)
    {}
    explicit BasicMeeting(HttpResponse answer, bool holdJoins = false)
        : service(std::move(answer), holdJoins)
    {
        // The REST client speaks TLS only, to hosts it trusts.
        Zq::Tls::setExtraCaFile(service.server.caCertificateFile());
        // A question is not given up before the service's answer, however
        // long it is held.
        RRestExchange::setReplyTimeoutMs(2 * testsupport::kWaitLimitMs);
        RFacadeEngineConfig config;
        config.appId = "app";
        config.domains = service.server.baseUrl();
        facade.init(config);
        facade.setRoomCallBack(&adapter);
        auto param = std::make_shared<Param>();
        param->rtcEngine = &facade;
        param->roomCallBack = &adapter;
        param->mainWindowView = &window;
        param->engineCallBack = &reports;
        presenter.init(param);
    }
    // A join (of 8000, its password given, so it asks nothing) that the
    // service holds: an entry under way.
    void holdAnEntry()
    {
        RFacadeRoomConfiguration given;
        given.roomPwd = "given";
        presenter.joinMeeting("tok", "8000", 7, given);
        QUENLOR_WAIT_UNTIL(service.count("joinmeeting") == 1);
    }
    ~BasicMeeting()
    {
        // The facade outlives the adapter it reports to.
        facade.setRoomCallBack(nullptr);
        service.release();
        Zq::Tls::setExtraCaFile("");
        RRestExchange::setReplyTimeoutMs(keptReplyTimeout);
    }
};
using Meeting = BasicMeeting<TipWindow>;

// The user's ways of moving on from a join whose question is open or whose
// password window asks: a start of the personal meeting, a join that asks
// nothing (its password given), a leave or an end.
struct MoveOn
{
    const char *name;
    std::function<void(RMainScreenBusiness &)> moveOn;
};
const std::vector<MoveOn> &movingOn()
{
    static const std::vector<MoveOn> cases = {
        {"start",
         [](RMainScreenBusiness &p) {
             RFacadeRoomConfiguration own;
             p.startMeeting("tok", "9001", 7, own);
         }},
        {"join with its password",
         [](RMainScreenBusiness &p) {
             RFacadeRoomConfiguration given;
             given.roomPwd = "given";
             p.joinMeeting("tok", "8002", 7, given);
         }},
        {"leave", [](RMainScreenBusiness &p) { p.leaveMeeting(); }},
        {"end", [](RMainScreenBusiness &p) { p.endMeeting(); }},
    };
    return cases;
}

// While the service holds the password question of a join, the window's
// event loop goes on (a posted event is delivered before the service has
// answered); the answer then does what it always did: a room with a
// password asks the user for it and joins with it, a room without one joins.
// Either way the host hears only the join's own answer.
TEST(MainScreenPassword, TheQuestionOfAJoinLeavesTheWindowsLoopRunning)
{
    for (int hasPwd : {1, 0}) {
        SCOPED_TRACE(hasPwd);
        Meeting m(hasPwd);
        ASSERT_TRUE(m.service.server.listening()) << m.service.server.errorText();
        RFacadeRoomConfiguration config;
        m.presenter.joinMeeting("tok", "8001", 7, config);
        EXPECT_FALSE(m.service.answered) << "the join waited for the service";

        QUENLOR_WAIT_UNTIL(m.service.count("haspwd") == 1);
        bool delivered = false;
        bool answeredWhenDelivered = true;
        QTimer::singleShot(0, &m.presenter, [&] {
            delivered = true;
            answeredWhenDelivered = m.service.answered;
        });
        QUENLOR_WAIT_UNTIL(delivered);
        EXPECT_FALSE(answeredWhenDelivered) << "the loop waited for the service";
        EXPECT_EQ(m.window.count("showEnterPwdWidget"), 0);
        EXPECT_EQ(m.service.count("joinmeeting"), 0) << "nothing joins before the answer";

        m.service.release();
        if (hasPwd) {
            QUENLOR_WAIT_UNTIL(m.window.count("showEnterPwdWidget") == 1);
            EXPECT_EQ(m.service.count("joinmeeting"), 0);
            EXPECT_TRUE(m.reports.joins.empty()) << "the join is not over while the window asks";
            EXPECT_EQ(m.reports.waits, std::vector<bool>{true})
                << "the host was not told the join waits for its user";
            m.window.signal_enterPwdConfirm("s3cret");
            EXPECT_EQ(m.reports.waits, (std::vector<bool>{true, false}))
                << "the host was not told the join goes on";
        } else {
            EXPECT_TRUE(m.reports.waits.empty()) << "a join that asked nobody waited";
        }
        QUENLOR_WAIT_UNTIL(m.service.count("joinmeeting") == 1);
        EXPECT_EQ(m.service.count("s3cret"), hasPwd) << "the join carries the password entered";
        EXPECT_EQ(m.window.count("showEnterPwdWidget"), hasPwd);
        QUENLOR_WAIT_UNTIL(m.reports.joins.size() == 1u);
        EXPECT_TRUE(m.reports.joins[0].first.bSuccess);
        EXPECT_EQ(m.reports.joins[0].second.roomId, "8001");
    }
}

// A join with its password, or without a window to ask in, asks nothing.
TEST(MainScreenPassword, AJoinWithItsPasswordAsksNothing)
{
    Meeting m(1);
    RFacadeRoomConfiguration config;
    config.roomPwd = "given";
    m.presenter.joinMeeting("tok", "8001", 7, config);
    QUENLOR_WAIT_UNTIL(m.service.count("joinmeeting") == 1);
    EXPECT_EQ(m.service.count("haspwd"), 0);
    EXPECT_EQ(m.window.count("showEnterPwdWidget"), 0);
}

// A join the facade is bound to refuse is refused at once, before any
// question: one made while another is under way (code 4), one without a
// login (code 1). The host hears the refusal within the call.
TEST(MainScreenPassword, AJoinBoundToBeRefusedIsRefusedBeforeAnyQuestion)
{
    Meeting m(0, true);
    m.holdAnEntry();

    RFacadeRoomConfiguration config;
    m.presenter.joinMeeting("tok", "8001", 7, config);
    ASSERT_EQ(m.reports.joins.size(), 1u) << "the refusal waited";
    EXPECT_EQ(m.reports.joins[0].first.iErrorCode, 4);
    EXPECT_EQ(m.reports.joins[0].second.roomId, "8001");
    m.presenter.joinMeeting("", "8002", 7, config);
    ASSERT_EQ(m.reports.joins.size(), 2u);
    EXPECT_EQ(m.reports.joins[1].first.iErrorCode, 1);
    EXPECT_EQ(m.reports.joins[1].second.roomId, "8002");
    EXPECT_EQ(m.facade.count("ask 8001") + m.facade.count("ask 8002"), 0);
    EXPECT_EQ(m.service.count("haspwd"), 0);
}

// The facade's questions wait for nothing: a question is answered while the
// service still holds another room's question and an entry.
TEST(MainScreenPassword, AQuestionWaitsNeitherForAnotherNorForAnEntry)
{
    Meeting m(0, true);
    m.holdAnEntry();
    std::mutex lock;
    std::condition_variable answered;
    std::vector<std::string> rooms;
    const auto note = [&](const std::string &room) {
        return [&, room](const RFacadeResult &, bool) {
            std::lock_guard<std::mutex> hold(lock);
            rooms.push_back(room);
            answered.notify_all();
        };
    };
    m.facade.askHavePwd("tok", "8001", note("8001"));
    QUENLOR_WAIT_UNTIL(m.service.count("8001") == 1); // held by the service
    m.facade.askHavePwd("tok", "8002", note("8002"));
    m.service.release("8002");
    std::unique_lock<std::mutex> hold(lock);
    ASSERT_TRUE(answered.wait_for(hold, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                  [&] { return !rooms.empty(); }));
    EXPECT_EQ(rooms, std::vector<std::string>{"8002"});
    m.service.release();
    ASSERT_TRUE(answered.wait_for(hold, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                  [&] { return rooms.size() == 2; }));
}

// A second join asked while the first one's question is open: whichever
// question the service answers first, only the latest join continues, once,
// the older answer joins nothing and the host hears the older join once, as
// not made.
TEST(MainScreenPassword, OnlyTheLatestQuestionContinues)
{
    for (const bool newerFirst : {true, false}) {
        SCOPED_TRACE(newerFirst ? "newer answered first" : "older answered first");
        Meeting m(0);
        RFacadeRoomConfiguration config;
        m.presenter.joinMeeting("tok", "8001", 7, config);
        m.presenter.joinMeeting("tok", "8002", 7, config);
        ASSERT_EQ(m.reports.joins.size(), 1u) << "the replaced join is answered at once";
        EXPECT_FALSE(m.reports.joins[0].first.bSuccess);
        EXPECT_EQ(m.reports.joins[0].first.iErrorCode, -1);
        EXPECT_EQ(m.reports.joins[0].second.roomId, "8001");
        QUENLOR_WAIT_UNTIL(m.service.count("haspwd") == 2);
        EXPECT_EQ(m.facade.count("join 8001") + m.facade.count("join 8002"), 0)
            << "a join before its answer";
        m.service.release(newerFirst ? "8002" : "8001");
        m.service.release(newerFirst ? "8001" : "8002");
        QUENLOR_WAIT_UNTIL(m.facade.count("handled 8001") == 1 &&
                           m.facade.count("handled 8002") == 1);
        EXPECT_EQ(m.facade.count("join 8001"), 0) << "the older answer joined its room";
        EXPECT_EQ(m.facade.count("join 8002"), 1);
        QUENLOR_WAIT_UNTIL(m.service.count("joinmeeting") == 1);
        EXPECT_EQ(m.service.count("8002"), 2) << "question and join of the latest room";
        QUENLOR_WAIT_UNTIL(m.reports.joins.size() == 2u);
        EXPECT_EQ(m.reports.of("8001"), 1);
        EXPECT_TRUE(m.reports.joins[1].first.bSuccess);
    }
}

// The user moves on while a join's question is open or its password window
// asks (movingOn). The old join is answered to the host
// once, as not made; a late answer neither joins its room nor asks for its
// password, and a password typed into the old window joins nothing.
TEST(MainScreenPassword, AJoinTheUserMovedOnFromIsAnsweredOnceAndDoesNothing)
{
    for (const bool windowOpen : {false, true}) {
        for (const int hasPwd : {0, 1}) {
            if (windowOpen && !hasPwd)
                continue;
            for (const MoveOn &c : movingOn()) {
                SCOPED_TRACE(std::string(c.name) + (hasPwd ? ", room with a password" : "") +
                             (windowOpen ? ", its window open" : ""));
                Meeting m(hasPwd);
                RFacadeRoomConfiguration config;
                m.presenter.joinMeeting("tok", "8001", 7, config);
                QUENLOR_WAIT_UNTIL(m.service.count("haspwd") == 1);
                if (windowOpen) {
                    m.service.release();
                    QUENLOR_WAIT_UNTIL(m.window.count("showEnterPwdWidget") == 1);
                }
                c.moveOn(m.presenter);
                ASSERT_EQ(m.reports.of("8001"), 1) << "the old join was not answered";
                for (const auto &j : m.reports.joins) {
                    if (j.second.roomId == "8001") {
                        EXPECT_FALSE(j.first.bSuccess);
                    }
                }
                m.service.release();
                QUENLOR_WAIT_UNTIL(m.facade.count("handled 8001") == 1);
                m.window.signal_enterPwdConfirm("typed late");
                m.window.signal_enterPwdCancel();
                EXPECT_EQ(m.facade.count("join 8001"), 0) << "the old room was joined";
                EXPECT_EQ(m.service.count("typed late"), 0) << "the old window's password used";
                EXPECT_EQ(m.window.count("showEnterPwdWidget"), windowOpen ? 1 : 0)
                    << "the old room's password asked";
                EXPECT_EQ(m.reports.of("8001"), 1) << "the old join answered again";
            }
        }
    }
}

// The meeting window's password window of a join the user moved on from
// goes with the join, and what was typed there with it: it is no longer on
// the screen, nor is the text left for the next join that asks. The old join
// is answered as replaced, not as cancelled by the user.
TEST(MainScreenPassword, ThePasswordWindowOfAJoinGivenUpGoesWithIt)
{
    for (const MoveOn &c : movingOn()) {
        SCOPED_TRACE(c.name);
        BasicMeeting<Zq::RDaveVOView::RMainWindow> m(1);
        m.service.release();
        m.window.show();
        RInputDialog *dialog = m.window.passwordDialog();
        ASSERT_NE(dialog, nullptr);
        RFacadeRoomConfiguration config;
        m.presenter.joinMeeting("tok", "8001", 7, config);
        QUENLOR_WAIT_UNTIL(dialog->isVisible());
        QTest::keyClicks(dialog->lineEdit(), QStringLiteral("typed for 8001"));

        c.moveOn(m.presenter);
        EXPECT_FALSE(dialog->isVisible()) << "the old join's password window stayed";
        EXPECT_TRUE(dialog->text().isEmpty()) << "the old join's password stayed typed";
        ASSERT_EQ(m.reports.of("8001"), 1);
        EXPECT_EQ(m.reports.joins[0].first.iErrorCode,
                  RMainScreenBusiness::replacedJoin().iErrorCode);
        EXPECT_EQ(m.service.count("typed for 8001"), 0);
    }
}

// The user closes the password window: the join is over, and the host hears
// it once, as the service answers a join without the meeting's password;
// nothing joins, and a password typed afterwards joins nothing either.
TEST(MainScreenPassword, ClosingThePasswordWindowAnswersTheJoinOnce)
{
    Meeting m(1);
    m.service.release();
    RFacadeRoomConfiguration config;
    m.presenter.joinMeeting("tok", "8001", 7, config);
    QUENLOR_WAIT_UNTIL(m.window.count("showEnterPwdWidget") == 1);
    EXPECT_TRUE(m.reports.joins.empty());
    m.window.signal_enterPwdCancel();
    ASSERT_EQ(m.reports.joins.size(), 1u);
    EXPECT_FALSE(m.reports.joins[0].first.bSuccess);
    EXPECT_EQ(m.reports.joins[0].first.iErrorCode, RMainScreenBusiness::kNoPasswordCode);
    EXPECT_FALSE(m.reports.joins[0].first.strErrorReason.empty());
    EXPECT_EQ(m.reports.joins[0].second.roomId, "8001");
    m.window.signal_enterPwdCancel();
    m.window.signal_enterPwdConfirm("s3cret");
    EXPECT_EQ(m.reports.joins.size(), 1u);
    EXPECT_EQ(m.facade.count("join 8001"), 0);
}

// A start asked during a leave waits for it and then goes; a join asked
// after that start is the user's latest request, so the held start, when it
// goes, does not give up the join's question.
TEST(MainScreenPassword, AStartHeldByALeaveDoesNotGiveUpALaterJoin)
{
    Meeting m(0);
    RFacadeRoomConfiguration given;
    given.roomPwd = "given";
    m.presenter.joinMeeting("tok", "8000", 7, given);
    ASSERT_EQ(m.facade.count("join 8000"), 1);
    QUENLOR_WAIT_UNTIL(m.presenter.isInMeeting());
    m.presenter.leaveMeeting();
    RFacadeRoomConfiguration own;
    m.presenter.startMeeting("tok", "9001", 7, own);
    EXPECT_EQ(m.facade.count("start 9001"), 0) << "the start did not wait for the leave";
    RFacadeRoomConfiguration config;
    m.presenter.joinMeeting("tok", "8001", 7, config);
    QUENLOR_WAIT_UNTIL(m.service.count("haspwd") == 1);
    m.presenter.slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_EQ(m.facade.count("start 9001"), 1);
    m.service.release();
    QUENLOR_WAIT_UNTIL(m.facade.count("handled 8001") == 1);
    EXPECT_EQ(m.facade.count("join 8001"), 1) << "the later join's answer was voided";
    for (const auto &j : m.reports.joins) {
        EXPECT_NE(j.first.iErrorCode, RMainScreenBusiness::replacedJoin().iErrorCode)
            << j.second.roomId << " answered as given up";
    }
}

// A question that fails (the service drops the connection, answers with a
// server error or with something that is no answer) does not hold the join
// up: the join goes on without a password and the service judges it, with
// no tip of the question's own and no password window.
TEST(MainScreenPassword, AFailedQuestionLetsTheJoinGoOn)
{
    HttpResponse dropped;
    dropped.closeWithoutAnswer = true;
    const std::pair<const char *, HttpResponse> cases[] = {
        {"connection dropped", dropped},
        {"server error", HttpResponse::json(R"({"code":"500","isSuccess":false})", 500)},
        {"no answer", HttpResponse::text("<html>busy</html>")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        Meeting m(c.second);
        m.service.release();
        RFacadeRoomConfiguration config;
        m.presenter.joinMeeting("tok", "8001", 7, config);
        QUENLOR_WAIT_UNTIL(m.facade.count("join 8001") == 1);
        EXPECT_EQ(m.window.count("showEnterPwdWidget"), 0);
        EXPECT_EQ(m.window.count("tip Joining a Conference Fails"), 0);
        QUENLOR_WAIT_UNTIL(m.reports.joins.size() == 1u);
        EXPECT_TRUE(m.reports.joins[0].first.bSuccess) << "the join's own answer is its report";
    }
}

} // namespace
