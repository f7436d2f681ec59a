// The meeting's own service requests run on two REST threads: a long list
// load held up at the service does not hold the meeting's single actions.
#include "RestFixture.h"

#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RRtcVoteListRequest_t.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcConferenceListMgrBusiness.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "testsupport/HttpServer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace resttest;

namespace {

// Records the answers routed to it; a test waits for them.
class Answers : public Zq::RRtc::RRestfulResultConsumer
{
public:
    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &,
                       const slothjson::RMessage_t &) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
        m_changed.notify_all();
    }
    // Bounded: a thread that never answers fails the test instead of hanging it.
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return m_calls.size() >= count; });
    }
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_calls;
};

// The service on 127.0.0.1: the first path it is asked for is answered only
// once the test releases it; every other path at once.
class HeldService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Zq::RRtc::RSandripTool::clear_api_versions();
        Zq::Tls::setExtraCaFile(server.caCertificateFile());
        cache.updateRestfulLoginDomain(server.baseUrl());
        Zq::RRtc::RSandripTool::set_api_version(server.baseUrl(), "v3");
        slothjson::RSandripJoinMeetingRsp_t join;
        join.confid = "C9";
        cache.updateRestfulJoinMeetingRsp(join);
        slothjson::RSandripLoginRsp_t login;
        login.token = "T1";
        cache.updateRestfulLoginRsp(login);
        server.setDefault([this](const testsupport::HttpRequest &request) {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_heldPath.empty())
                m_heldPath = request.path;
            if (request.path == m_heldPath) {
                ++m_heldArrived;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_released; });
            }
            return testsupport::HttpResponse::json(R"({"code":"200","isSuccess":true})");
        });
    }
    void TearDown() override
    {
        release();
        restful.stop();
        Zq::Tls::setExtraCaFile("");
        Zq::RRtc::RSandripTool::clear_api_versions();
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    bool waitHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20),
                                  [this] { return m_heldArrived > 0; });
    }
    int heldArrived()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_heldArrived;
    }

    testsupport::HttpServer server{testsupport::HttpServer::Mode::Https};
    Zq::RRtc::RRazUvodaCache cache;
    TestMasterControl ctrl{&cache};
    Answers confState;
    Answers audience;
    Zq::RRtc::RRtcMeetingRestful restful{Zq::RRtc::RRtcBusinessConfig(&ctrl), &confState,
                                         &audience};

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_heldPath;
    int m_heldArrived = 0;
    bool m_released = false;
};

TEST_F(HeldService, TheTwoThreadsAreTwo)
{
    ASSERT_NE(restful.thread(), nullptr);
    ASSERT_NE(restful.longTimerThread(), nullptr);
    EXPECT_NE(restful.thread(), restful.longTimerThread());
}

// The audience list asked on entering waits at the service; the presidium
// status asked after it is answered meanwhile, and the list when let go.
TEST_F(HeldService, AHeldAudienceListDoesNotHoldThePresidiumStatus)
{
    ASSERT_EQ(restful.longTimerThread()->addRequst(
                  busMessage("audiences", 1, json(slothjson::RAudientListReq_t()))),
              0);
    ASSERT_TRUE(waitHeld());
    ASSERT_EQ(
        restful.thread()->addRequst(busMessage("audiences:id:askforpresidiumstatus", 0,
                                               json(slothjson::RAskForPresidiumStatusReq_t()))),
        0);
    ASSERT_TRUE(confState.waitFor(1));
    EXPECT_EQ(confState.calls(), std::vector<std::string>{"updateAskToPresidium"});
    release();
    ASSERT_TRUE(confState.waitFor(2));
    EXPECT_EQ(confState.calls(),
              (std::vector<std::string>{"updateAskToPresidium", "updateAudientList"}));
    EXPECT_EQ(heldArrived(), 1);
}

// Through the conference-list manager as the meeting wires it: the meeting
// list a login loads goes on the long-timer thread, the vote list on the
// ordinary one, which answers while the list is held.
TEST_F(HeldService, AHeldMeetingListDoesNotHoldTheVoteList)
{
    Zq::RRtc::RRtcConferenceListMgrBusiness *lists = restful.conferenceList();
    ASSERT_NE(lists, nullptr);
    // The list's answer, whenever it comes, is seen here.
    Answers listAnswers;
    restful.longTimerThread()->setConsumer(Zq::RRtc::RRestfulConsumerKind::ConferenceList,
                                           &listAnswers);
    ASSERT_TRUE(lists->getConferenceList(true));
    ASSERT_TRUE(waitHeld());
    slothjson::RMessage_t votes =
        busMessage("conferences:meetlist:voteList", 0, json(slothjson::RRtcVoteListRequest_t()));
    bool handled = false;
    const slothjson::RMessageResponse_t queued = restful.call(
        Zq::RRtc::RRestfulManagerCalls::Manager::ConferenceList, "setVoteInfo", &votes, handled);
    EXPECT_TRUE(handled);
    EXPECT_NE(queued.result.code, static_cast<unsigned>(Zq::RMessage::eUnableProcess));
    ASSERT_TRUE(confState.waitFor(1));
    EXPECT_EQ(confState.calls(), std::vector<std::string>{"updateVoteListInfo"});
    EXPECT_TRUE(listAnswers.calls().empty()) << "the list was not held";
    release();
    ASSERT_TRUE(listAnswers.waitFor(1));
    EXPECT_EQ(listAnswers.calls(), std::vector<std::string>{"updateMeetingList"});
    EXPECT_EQ(heldArrived(), 1);
}

} // namespace
