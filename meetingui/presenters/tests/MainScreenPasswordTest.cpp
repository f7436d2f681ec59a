#include "meetingui/engine/RFakeRtcFacade.h"
#include "meetingui/engine/RRtcRoomCallBack.h"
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
#include <mutex>

namespace {

using namespace Zq::RDaveVOPresenter;

// The service's password question, held until the test lets it go (or, so
// that a caller that waits for it within its call cannot hang the test,
// until a safety limit passes); joins are taken.
class HoldingService
{
public:
    explicit HoldingService(int hasPwd)
        : server(testsupport::HttpServer::Mode::Https)
    {
        server.setDefault([this, hasPwd](const testsupport::HttpRequest &request) {
            if (request.path.find("haspwd") == std::string::npos)
                return testsupport::HttpResponse::json(R"({"code":"200","isSuccess":true})");
            {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait_for(lock, std::chrono::milliseconds(testsupport::kWaitLimitMs),
                                  [this] { return letGo; });
            }
            answered = true;
            return testsupport::HttpResponse::json(R"({"code":"200","isSuccess":true,"hasPwd":)" +
                                                   std::to_string(hasPwd) + "}");
        });
    }
    ~HoldingService() { release(); }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            letGo = true;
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
    std::mutex mutex;
    std::condition_variable released;
    bool letGo = false;
};

struct Meeting
{
    const int keptReplyTimeout = RRestExchange::replyTimeoutMs();
    HoldingService service;
    RFakeRtcFacade facade;
    RRtcRoomCallBack adapter;
    presenterfakes::FakeMainWindow window;
    RMainScreenBusiness presenter;

    explicit Meeting(int hasPwd)
        : service(hasPwd)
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

// A second join asked while the first one's question is open: only the
// latest continues, once.
TEST(MainScreenPassword, OnlyTheLatestQuestionContinues)
{
    Meeting m(0);
    RFacadeRoomConfiguration config;
    m.presenter.joinMeeting("tok", "8001", 7, config);
    m.presenter.joinMeeting("tok", "8002", 7, config);
    QUENLOR_WAIT_UNTIL(m.service.count("haspwd") == 2);
    m.service.release();
    QUENLOR_WAIT_UNTIL(m.service.count("joinmeeting") == 1);
    // Both answers are in once the presenter can be torn down; a late one
    // would have joined by now.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.service.count("joinmeeting"), 1);
    EXPECT_EQ(m.service.count("8002"), 2) << "question and join of the latest room";
}

} // namespace
