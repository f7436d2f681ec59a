#include "meetingui/engine/RFakeRtcFacade.h"
#include "meetingui/engine/RRtcRoomCallBack.h"
#include "meetingui/engine/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "platform/tls/RTlsPolicy.h"
#include "restclient/operations/RRestExchange.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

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
// cannot hang the test, until a safety limit passes); joins are taken.
class HoldingService
{
public:
    explicit HoldingService(HttpResponse answer)
        : server(testsupport::HttpServer::Mode::Https)
    {
        server.setDefault([this, answer](const testsupport::HttpRequest &request) {
            if (request.path.find("haspwd") == std::string::npos)
                return testsupport::HttpResponse::json(R"({"code":"200","isSuccess":true})");
            const std::string asked = request.query + " " + request.body;
            {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                  [this, &asked] { return letGo(asked); });
            }
            answered = true;
            return answer;
        });
    }
    ~HoldingService() { release(); }
    void release() { release(std::string()); }
    // The questions naming room go (an empty room: all of them).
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
    bool letGo(const std::string &asked) const
    {
        for (const std::string &room : rooms)
            if (room.empty() || asked.find(room) != std::string::npos)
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
};

struct Meeting
{
    const int keptReplyTimeout = RRestExchange::replyTimeoutMs();
    HoldingService service;
    // Outlives the facade, whose worker posts the notes to it.
    QObject gui;
    NotingFacade facade{&gui};
    RRtcRoomCallBack adapter;
    TipWindow window;
    Reports reports;
    RMainScreenBusiness presenter;

    explicit Meeting(int hasPwd)
        : Meeting(pwdAnswer(hasPwd))
    {}
    explicit Meeting(HttpResponse answer)
        : service(std::move(answer))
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
        auto param = std::make_shared<Param>();
        param->rtcEngine = &facade;
        param->roomCallBack = &adapter;
        param->mainWindowView = &window;
        param->engineCallBack = &reports;
        presenter.init(param);
    }
    ~Meeting()
    {
        Zq::Tls::setExtraCaFile("");
        RRestExchange::setReplyTimeoutMs(keptReplyTimeout);
    }
};

// While the service holds the password question of a join, the window's
// event loop goes on (a posted event is delivered before the service has
// answered); the answer then does what it always did: a room with a
// password asks the user for it and joins with it, a room without one joins.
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
            m.window.signal_enterPwdConfirm("s3cret");
        }
        QUENLOR_WAIT_UNTIL(m.service.count("joinmeeting") == 1);
        EXPECT_EQ(m.service.count("s3cret"), hasPwd) << "the join carries the password entered";
        EXPECT_EQ(m.window.count("showEnterPwdWidget"), hasPwd);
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

// A second join asked while the first one's question is open: whichever
// question the service answers first, only the latest join continues, once,
// and the older answer joins nothing.
TEST(MainScreenPassword, OnlyTheLatestQuestionContinues)
{
    for (const bool newerFirst : {true, false}) {
        SCOPED_TRACE(newerFirst ? "newer answered first" : "older answered first");
        Meeting m(0);
        RFacadeRoomConfiguration config;
        m.presenter.joinMeeting("tok", "8001", 7, config);
        m.presenter.joinMeeting("tok", "8002", 7, config);
        QUENLOR_WAIT_UNTIL(m.service.count("haspwd") >= 1);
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
        EXPECT_TRUE(m.reports.joins.empty()) << "nothing failed";
    }
}

// The user moves on while a join's question is open: a start of the personal
// meeting, a join that asks nothing (its password given), a leave or an
// end. The late answer is void: it neither joins its room nor asks for its
// password.
TEST(MainScreenPassword, AnAnswerAfterTheUserMovedOnIsVoid)
{
    struct Case
    {
        const char *name;
        std::function<void(RMainScreenBusiness &)> moveOn;
    };
    const Case cases[] = {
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
    for (const int hasPwd : {0, 1}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hasPwd ? ", room with a password" : ""));
            Meeting m(hasPwd);
            RFacadeRoomConfiguration config;
            m.presenter.joinMeeting("tok", "8001", 7, config);
            QUENLOR_WAIT_UNTIL(m.service.count("haspwd") == 1);
            c.moveOn(m.presenter);
            m.service.release();
            QUENLOR_WAIT_UNTIL(m.facade.count("handled 8001") == 1);
            EXPECT_EQ(m.facade.count("join 8001"), 0) << "the old room was joined";
            EXPECT_EQ(m.window.count("showEnterPwdWidget"), 0) << "the old room's password";
        }
    }
}

// A question that fails (the service drops the connection, answers with a
// server error or with something that is no answer) fails the join as a
// refused join does: its tip and one report with the room, and no join.
TEST(MainScreenPassword, AFailedQuestionFailsTheJoin)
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
        QUENLOR_WAIT_UNTIL(m.facade.count("handled 8001") == 1);
        ASSERT_EQ(m.reports.joins.size(), 1u) << "the failed join was not reported";
        EXPECT_FALSE(m.reports.joins[0].first.bSuccess);
        EXPECT_EQ(m.reports.joins[0].second.roomId, "8001");
        EXPECT_EQ(m.window.count("tip Joining a Conference Fails"), 1);
        EXPECT_EQ(m.facade.count("join 8001"), 0) << "joined without knowing";
        EXPECT_EQ(m.window.count("showEnterPwdWidget"), 0);
    }
}

} // namespace
