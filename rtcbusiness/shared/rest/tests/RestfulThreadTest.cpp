/*
 * Runs RRestfulThread against stub executors and recording consumers to check merging, ordering,
 * routing, stopping and the login follow-up. Several tests park the worker inside the executor on
 * a gate, queue requests behind it so the queue holds still, then open the gate and wait on a
 * consumer for the routed results. Gate and consumers are shared between the test thread and the
 * worker, so their state sits behind a mutex. One test swaps the stub for the real business, and
 * the last races a stop against a second thread that keeps adding requests.
 */
#include "RestFixture.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

using namespace resttest;
using Zq::RRtc::RRestfulConsumerKind;
using Zq::RRtc::RRestfulThread;
using Zq::RRtc::RRtcBusinessConfig;

namespace {

// Records what the thread routes, and lets a test wait for it.
class RecordingConsumer : public Zq::RRtc::RRestfulResultConsumer
{
public:
    struct Entry
    {
        std::string call;
        slothjson::RMessageResponse_t response;
        slothjson::RMessage_t request;
    };

    // Called on the worker while the test thread may be waiting or reading, hence the lock. The
    // arguments are copied into the entry, so it stays valid after the call returns.
    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.push_back({call, response, request});
        m_changed.notify_all();
    }

    // Returns at once if enough entries are already there, and false on timeout. The count is a
    // lower bound: waitFor(4) also succeeds with five entries, so tests that need an exact number
    // check the size separately.
    bool waitFor(std::size_t count, int timeoutMs = 20000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_entries.size() >= count; });
    }

    // Hands out a copy, so a test can walk the entries while the worker appends more.
    std::vector<Entry> entries()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
};

// An exchange that holds the worker until the test lets it go, so requests
// queue up behind it.
class Gate
{
public:
    // One-way: nothing closes the gate again, so later arrivals pass straight through and a second
    // open() from TearDown does no harm.
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // The arrival is counted and announced before blocking, which is how waitArrived() learns that
    // the worker is inside. Both waits share one condition variable, so each checks its own
    // predicate.
    void passOrWait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_arrived;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
    }
    bool waitArrived(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_arrived >= n; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_arrived = 0;
};

class ThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        thread.setConsumer(RRestfulConsumerKind::ConferenceList, &lists);
        thread.setConsumer(RRestfulConsumerKind::ConfState, &state);
        // Runs on the worker, so blocking here stalls the whole queue. Endpoints other than "hold"
        // get a success response immediately, without any network.
        thread.setExecutor([this](slothjson::RMessage_t *m) {
            if (m->header.endpoint == "hold")
                gate.passOrWait();
            auto r = Zq::RMessage::RMessageTool::noerror_result(*m);
            return r;
        });
        // Sends the result of "hold" to the ConfState consumer, so it is never counted among the
        // entries a test expects in lists.
        thread.setRouting([] {
            auto routes = RRestfulThread::corvendRouting();
            routes.push_back({"hold", -1, false, RRestfulConsumerKind::ConfState, "held"});
            return routes;
        }());
    }
    void TearDown() override
    {
        // The gate must open first: stop() waits for the pass in progress, and a worker still
        // parked after an early ASSERT would keep it waiting forever.
        gate.open();
        thread.stop();
    }

    // Members are destroyed in reverse order, so the consumers, gate, cache and ctrl that the
    // thread and its executor point to must stay declared before it.
    RecordingConsumer lists;
    RecordingConsumer state;
    Gate gate;
    Zq::RRtc::RRazUvodaCache cache;
    TestMasterControl ctrl{&cache};
    RRestfulThread thread{RRtcBusinessConfig(&ctrl)};
};

TEST_F(ThreadTest, ListRefreshesMergeAndEverythingElseKeepsItsOrder)
{
    ASSERT_EQ(thread.addRequst(busMessage("hold", 0, "")), 0);
    ASSERT_TRUE(gate.waitArrived(1));
    // Behind the held request: two list loads (merged into the later one),
    // two deletes of different meetings and an edit (all kept, in order).
    thread.addRequst(busMessage("conferences:meetlist:meets", 0, "first"));
    thread.addRequst(busMessage("conferences:meetlist:id", 2, "delete 1"));
    thread.addRequst(busMessage("conferences:meetlist:meets", 0, "second"));
    thread.addRequst(busMessage("conferences:meetlist:id", 2, "delete 2"));
    thread.addRequst(busMessage("conferences:meetlist:id", 1, "edit"));
    // Five requests were added behind the held one and the two list loads became one, leaving
    // four. The held request has already left the queue, which waitArrived(1) made certain.
    EXPECT_EQ(thread.queuedCount(), 4u);
    gate.open();
    ASSERT_TRUE(lists.waitFor(4));
    const auto got = lists.entries();
    ASSERT_EQ(got.size(), 4u);
    // The merged load keeps the later position: had "second" taken over the slot of "first", it
    // would come before "delete 1".
    EXPECT_EQ(got[0].request.data, "delete 1");
    EXPECT_EQ(got[0].call, "removeMeetingList");
    EXPECT_EQ(got[1].request.data, "second");
    EXPECT_EQ(got[1].call, "updateMeetingList");
    EXPECT_EQ(got[2].request.data, "delete 2");
    EXPECT_EQ(got[3].call, "updateEditMeetingList");
}

TEST_F(ThreadTest, EachServedRequestLogsTheQueueItWasTakenFrom)
{
    Zq::RLog::setTraceLevel(0);
    ASSERT_TRUE(Zq::RLog::traceLogger());
    // Flushes before reading, since buffered lines would otherwise be missing from the file.
    const auto logText = [] {
        Zq::RLog::traceLogger()->flush();
        std::ifstream file(Zq::RLog::currentLogFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    ASSERT_EQ(thread.addRequst(busMessage("hold", 0, "")), 0);
    ASSERT_TRUE(gate.waitArrived(1));
    // Measured while the worker is held, so substr(before) cuts off whatever was logged up to
    // here.
    const std::size_t before = logText().size();
    for (int i = 0; i < 3; ++i)
        thread.addRequst(busMessage("conferences:meetlist:id", 2, std::to_string(i)));
    gate.open();
    ASSERT_TRUE(lists.waitFor(3));
    const std::string log = logText().substr(before);
    std::size_t last = 0;
    // Searching from the previous hit enforces the order. The logged size still includes the
    // request being taken: with three queued, the first take logs 3 and the last logs 1.
    for (const char *size : {"size:3", "size:2", "size:1"}) {
        const auto at = log.find(std::string("RRestfulThread::restfulProcess:") + size, last);
        ASSERT_NE(at, std::string::npos) << size;
        last = at;
    }
    Zq::RLog::setTraceLevel(2);
}

TEST_F(ThreadTest, ReplacingARosterLoadClearsTheFinishedFlag)
{
    ASSERT_EQ(thread.addRequst(busMessage("hold", 0, "")), 0);
    ASSERT_TRUE(gate.waitArrived(1));
    // The flag is set by hand while the worker is held, so both loads of a pair meet in the queue.
    // Merging meeting lists must leave it set; merging roster loads must clear it.
    thread.setRequestRosterFinished();
    thread.addRequst(busMessage("conferences:meetlist:meets", 0, ""));
    thread.addRequst(busMessage("conferences:meetlist:meets", 0, ""));
    EXPECT_TRUE(thread.isRequestRosterFinished());
    thread.addRequst(busMessage("rrazuvoda:rrosters", 0, ""));
    thread.addRequst(busMessage("rrazuvoda:rrosters", 0, ""));
    EXPECT_FALSE(thread.isRequestRosterFinished());
}

TEST_F(ThreadTest, StopRefusesVisiblyAndOnlyForItsOwnInstance)
{
    // Shares ctrl with the fixture's thread but has its own executor and consumer, so it shows
    // that the stopped state belongs to one instance.
    RRestfulThread other{RRtcBusinessConfig(&ctrl), "OtherRestful"};
    other.setExecutor(
        [](slothjson::RMessage_t *m) { return Zq::RMessage::RMessageTool::noerror_result(*m); });
    RecordingConsumer otherState;
    other.setConsumer(RRestfulConsumerKind::ConfState, &otherState);

    ASSERT_EQ(thread.addRequst(busMessage("hold", 0, "")), 0);
    ASSERT_TRUE(gate.waitArrived(1));
    thread.addRequst(busMessage("conferences:id:join", 1, "queued"));
    // Stop with work queued: the stop waits for the pass in progress, and no
    // request gets in afterwards.
    gate.open();
    thread.stop();
    EXPECT_TRUE(thread.isStopped());
    EXPECT_EQ(thread.addRequst(busMessage("conferences:id:join", 1, "late")), -1);

    // The other thread still serves.
    EXPECT_EQ(other.addRequst(busMessage("conferences:id:join", 1, "other")), 0);
    ASSERT_TRUE(otherState.waitFor(1));
    EXPECT_EQ(otherState.entries()[0].call, "updateRestfulJoinMeetingEnd_V2");
    other.stop();
    // Whether "queued" was still served depends on timing, so just the absence of "late" is
    // checked.
    for (const auto &e : state.entries())
        EXPECT_NE(e.request.data, "late");
}

TEST_F(ThreadTest, BusSchemaMessagesAreNotExchanged)
{
    auto msg = busMessage("conferences:id:join", 1, "bus");
    msg.header.schema = 1;
    thread.addRequst(msg);
    // Added second on purpose: once its result arrives, the worker is past the bus message, so a
    // count of one is conclusive.
    thread.addRequst(busMessage("conferences:id:join", 1, "rest"));
    ASSERT_TRUE(state.waitFor(1));
    // The schema-1 message goes to the plug-in manager: its default response
    // has no endpoint and is not routed.
    const auto got = state.entries();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].request.data, "rest");
}

// A queued join end to end: the REST thread, the business and the local
// service, reaching a recording conference-state consumer.
class QueuedJoin : public LocalServiceFixture
{
};

TEST_F(QueuedJoin, ReachesTheConferenceStateConsumer)
{
    ASSERT_EQ(login("alice", "alice-local-1").result.code, 100u);
    RecordingConsumer confState;
    RecordingConsumer conferenceList;
    RRestfulThread thread{RRtcBusinessConfig(&ctrl)};
    thread.setRestfulBusiness(business.get());
    thread.setConsumer(RRestfulConsumerKind::ConfState, &confState);
    thread.setConsumer(RRestfulConsumerKind::ConferenceList, &conferenceList);
    slothjson::RSandripJoinMeetingReq_t req;
    req.thirdconfid = "80018001";
    ASSERT_EQ(thread.addRequst(busMessage("conferences:id:join", 1, json(req))), 0);
    ASSERT_EQ(thread.addRequst(busMessage("conferences:meetlist:meets", 0, "{}")), 0);
    ASSERT_TRUE(confState.waitFor(1));
    ASSERT_TRUE(conferenceList.waitFor(1));
    // Copies the element, because entries() returns a temporary vector that is gone after this
    // statement.
    const auto join = confState.entries()[0];
    EXPECT_EQ(join.call, "updateRestfulJoinMeetingEnd_V2");
    // Two codes exist: the one inside the payload is a string, while the envelope's, checked for
    // the list below, is a number.
    EXPECT_EQ(decoded<slothjson::RSandripJoinMeetingRsp_t>(join.response.data).result.code, "200");
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().confid, "5001");
    const auto list = conferenceList.entries()[0];
    EXPECT_EQ(list.call, "updateMeetingList");
    EXPECT_EQ(list.response.result.code, 200u);
    EXPECT_FALSE(decoded<slothjson::PelmarkLists_t>(list.response.data).meetlists.empty());
    // Stops the worker while the consumers and the business it calls are still alive.
    thread.stop();
}

// The login follow-up loads the lists the plug-in switches allow.
class RecordingLoader : public Zq::RRtc::RRestfulListLoader
{
public:
    std::vector<std::string> calls;
    bool initDataBaseManagerForLogin(const std::string &, const std::string &) override
    {
        calls.push_back("db");
        return true;
    }
    bool initDataBaseManagerForUrl(const std::string &, const std::string &) override
    {
        calls.push_back("dbUrl");
        return true;
    }
    bool setMySuidOfTables(int suid) override
    {
        calls.push_back("suid " + std::to_string(suid));
        return true;
    }
    bool getConferenceList(bool) override
    {
        calls.push_back("meetlist");
        return true;
    }
    bool getRosters(bool) override
    {
        calls.push_back("rosters");
        return true;
    }
    bool getLives(bool) override
    {
        calls.push_back("lives");
        return true;
    }
    bool getTermitList() override
    {
        calls.push_back("terminals");
        return true;
    }
};

TEST(RestfulThreadFollowUp, LoginSuccessLoadsListsAndFailureDoesNot)
{
    Zq::RRtc::RRazUvodaCache cache;
    slothjson::RSandripJoinMeetingReq_t stale;
    stale.thirdconfid = "old";
    // A leftover join request shows whether the follow-up clears the cache. The failure case has
    // to run first, because the success case empties it.
    cache.updateRestfulJoinMeetingReq(stale);
    TestMasterControl ctrl{&cache};
    RRestfulThread thread{RRtcBusinessConfig(&ctrl)};
    RecordingLoader loader;
    thread.setListLoader(&loader);
    auto request = busMessage("rrazuvoda:rapp:login:loginlogin", 1, "");
    auto failed = Zq::RMessage::RMessageTool::make_code_response(request, 104, "");
    thread.loginFollowUp(failed, request);
    EXPECT_TRUE(loader.calls.empty());
    EXPECT_EQ(cache.selectRestfulJoinMeetingReq().thirdconfid, "old");
    thread.loginFollowUp(Zq::RMessage::RMessageTool::noerror_result(request), request);
    // Compares the exact sequence, so a missing, extra or reordered step fails, as would a "dbUrl"
    // entry.
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"db", "suid 0", "meetlist", "rosters",
                                                      "lives", "terminals"}));
    EXPECT_TRUE(cache.selectRestfulJoinMeetingReq().thirdconfid.empty());
}

} // namespace

// A request racing a stop either gets in before the stop or is refused; it
// never starts the stopped worker again (which would leave the thread
// running with its flag cleared, taking requests after the stop).
TEST(RestfulThreadStop, ARequestRacingTheStopNeverRestartsTheWorker)
{
    Zq::RRtc::RRazUvodaCache cache;
    TestMasterControl ctrl{&cache};
    const auto msg = busMessage("conferences:id:join", 1, "racing");
    for (int round = 0; round < 300; ++round) {
        // A new thread per round, since a stopped one refuses requests.
        RRestfulThread thread{RRtcBusinessConfig(&ctrl)};
        thread.setExecutor([](slothjson::RMessage_t *m) {
            return Zq::RMessage::RMessageTool::noerror_result(*m);
        });
        ASSERT_EQ(thread.addRequst(msg), 0);
        std::atomic<bool> stopped{false};
        std::atomic<int> afterStop{0};
        std::thread adder([&] {
            // Until refused, or long enough after the stop to have seen it.
            while (thread.addRequst(msg) == 0) {
                // Bounds the loop if requests are wrongly accepted after the stop: fetch_add
                // returns the old value, so the 102nd such add breaks out instead of hanging
                // join().
                if (stopped.load() && afterStop.fetch_add(1) > 100)
                    break;
            }
        });
        thread.stop();
        stopped.store(true);
        // Joined before the assertions: a failing ASSERT returns from the test, and destroying a
        // joinable std::thread terminates the process.
        adder.join();
        ASSERT_TRUE(thread.isStopped()) << "round " << round;
        ASSERT_FALSE(thread.isRunning()) << "round " << round;
        ASSERT_EQ(thread.addRequst(msg), -1) << "round " << round;
    }
}
