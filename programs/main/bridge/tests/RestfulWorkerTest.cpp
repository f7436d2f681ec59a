/*
 * Drives the bridge through its public message entry and checks how REST requests travel:
 * sendMessage hands a job to a worker, the worker calls the business, and the answer returns
 * through the messageReceived signal. SlowBusiness stands at the far end and holds each call until
 * open() is called, which lets a test look at the bridge while a call is still running. Bridge
 * wires that business, the process and the REST manager together and collects the pushed texts.
 * Since pushes arrive through the Qt event loop, the tests wait with qWaitFor or call
 * processEvents before they look at them.
 */
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RSandripModifyUserReq_t.h"
#include "platform/corelib/RMutex.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RAppRestfulMgrBusiness.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

namespace {

// Builds the JSON text that sendMessage takes. The payload in data is itself JSON kept as a string
// inside the envelope, so a test has to decode twice: first the message, then its data.
std::string request(const char *endpoint, int action, const char *to, const std::string &data)
{
    std::string text;
    slothjson::dump_to_string(Zq::RMessage::RMessageTool::make_msg(
                                  Zq::RMessage::RMessageTool::make_msg_header(
                                      "systemsettingplugin", endpoint, to, "systemsettingplugin",
                                      Zq::RMessage::eMessageSchemaPlain, action),
                                  data),
                              text);
    return text;
}

// A business whose REST answers wait until the test lets them go, as a slow
// service would; it answers with code 100 and "answer:<data>".
class SlowBusiness : public RAppBusinessFacade
{
public:
    std::string handleRMessage(const std::string &text) override
    {
        slothjson::RMessage_t msg;
        slothjson::load_from_string(text, msg);
        // One mutex covers the records, the counter and the gate, because the worker writes them
        // while the test thread reads them.
        Zq::RUniqueLock lock(m_mutex);
        // The request is recorded before the wait, so a test can see that a call has arrived while
        // it is still held.
        m_requests.push_back(msg);
        m_threads.push_back(std::this_thread::get_id());
        ++m_inside;
        m_changed.notify_all();
        // The lock is held while the predicate runs.
        lock.wait(m_changed, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_open; });
        // Reached only after open(), with the lock held again, so inside() cannot show 0 while a
        // call is still blocked at the gate.
        --m_inside;
        std::string reply;
        slothjson::dump_to_string(
            Zq::RMessage::RMessageTool::make_code_response(msg, 100, "answer:" + msg.data), reply);
        return reply;
    }
    void addMsgCallback(RAppBusinessMsgCallback *) override {}
    void removeMsgCallback(RAppBusinessMsgCallback *) override {}
    // The gate stays open once opened: later calls record themselves and answer at once.
    void open()
    {
        Zq::RMutexLocker lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Counts every request that has arrived so far, answered ones included, and does not fall when
    // a call returns. Use inside() for the calls still running.
    size_t waiting()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_requests.size();
    }
    // Calls that are still inside the business.
    int inside()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_inside;
    }
    std::vector<slothjson::RMessage_t> requests()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_requests;
    }
    std::vector<std::thread::id> threads()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_threads;
    }

private:
    Zq::RMutex m_mutex;
    // Signalled both on arrival and on opening; the predicate on m_open makes a call woken by
    // another arrival go back to waiting.
    std::condition_variable m_changed;
    bool m_open ZQ_GUARDED_BY(m_mutex) = false;
    int m_inside ZQ_GUARDED_BY(m_mutex) = 0;
    std::vector<slothjson::RMessage_t> m_requests ZQ_GUARDED_BY(m_mutex);
    std::vector<std::thread::id> m_threads ZQ_GUARDED_BY(m_mutex);
};

// Members are destroyed in reverse order, so the order here matters: context goes first and ends
// the connection before pushes disappears, and rest goes before the process and the business it
// works with.
struct Bridge
{
    SlowBusiness business;
    RAppProcess process;
    RAppRestfulMgrBusiness rest{Zq::RRtc::RRtcBusinessConfig(), &process};
    std::vector<std::string> pushes;
    QObject context;
    Bridge()
    {
        process.setRazuvodaInterface(&business);
        process.addBusiness(&rest);
        // The context object ties the lambda to the thread that created it: a signal emitted on
        // another thread is queued and runs when this thread's event loop turns, so pushes needs
        // no lock.
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [this](const std::string &text) { pushes.push_back(text); });
    }
    ~Bridge()
    {
        // Opened first, so that a call still held by the gate can finish before the REST manager
        // is taken out.
        business.open();
        process.removeBusiness(&rest);
    }
};

TEST(RestfulWorkerTest, TheGuiNeverWaitsForASlowRestCall)
{
    Bridge b;
    const std::string modify = request("restfuls:modifyuser", 1, "razuvoda",
                                       R"({"account":"a","nickname":"Ann","token":"mine"})");
    const std::string reset =
        request("restfuls:resetpassword", 1, "razuvoda", R"({"pwd":"new","oldpwd":"old"})");
    // Both hand-overs return at once although the first call is still
    // waiting for its answer.
    EXPECT_EQ(b.process.sendMessage(modify), QString());
    // Spins the event loop until the condition holds or 20000 milliseconds pass, so a lost call
    // fails the test and does not hang it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.business.waiting() == 1; }, 20000));
    EXPECT_EQ(b.process.sendMessage(reset), QString());
    // The second job is queued but has not reached the business, so the count is still 1.
    EXPECT_EQ(b.business.waiting(), 1u) << "jobs run one after the other";
    EXPECT_TRUE(b.pushes.empty()) << "nothing is pushed before the answer";

    b.business.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.pushes.size() == 2; }, 20000));
    const std::vector<slothjson::RMessage_t> sent = b.business.requests();
    ASSERT_EQ(sent.size(), 2u);
    for (std::thread::id id : b.business.threads())
        EXPECT_NE(id, std::this_thread::get_id()) << "REST calls run on the worker thread";
    // The user change goes out with the login's token in place of the page's.
    slothjson::RSandripModifyUserReq_t user;
    ASSERT_TRUE(slothjson::load_from_string(sent[0].data, user));
    EXPECT_EQ(user.account, "a");
    EXPECT_EQ(user.nickname, "Ann");
    EXPECT_EQ(user.token, "");
    // Replies come back in order, each carrying the whole response envelope.
    slothjson::RMessage_t first, second;
    ASSERT_TRUE(slothjson::load_from_string(b.pushes[0], first));
    ASSERT_TRUE(slothjson::load_from_string(b.pushes[1], second));
    EXPECT_EQ(first.header.endpoint, "restfuls:modifyuser");
    EXPECT_EQ(second.header.endpoint, "restfuls:resetpassword");
    slothjson::RMessageResponse_t response;
    ASSERT_TRUE(slothjson::load_from_string(second.data, response));
    // 100 is the code SlowBusiness puts in its answer, so it has passed through the bridge
    // unchanged.
    EXPECT_EQ(response.result.code, 100);
}

TEST(RestfulWorkerTest, UpdatesAndPersonalInformationCarryTheServiceAndOnlyTheAnswerData)
{
    Bridge b;
    QTemporaryDir dir;
    RAppConfigMgrBusiness config(Zq::RRtc::RRtcBusinessConfig(), dir.filePath("davevo.ini"));
    b.process.addBusiness(&config);
    // Opened before anything is sent, since this test looks at contents and not at timing.
    b.business.open();
    EXPECT_EQ(b.process.sendMessage(request("restfuls:conferences:update", 1, "razuvoda",
                                            R"({"confId":"77","subject":"Plan"})")),
              QString());
    EXPECT_EQ(b.process.sendMessage(request("guiplugin::action:generalsetinfo", 0, "razuvoda",
                                            R"({"confId":"ignored"})")),
              QString());
    // The close state is pushed at once; the two REST replies follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.pushes.size() == 3; }, 20000));
    slothjson::RMessage_t close;
    ASSERT_TRUE(slothjson::load_from_string(b.pushes[0], close));
    EXPECT_EQ(close.header.endpoint, "guiplugin::action:generalsetinfo");
    EXPECT_EQ(close.data, R"({"value":true})");

    const std::vector<slothjson::RMessage_t> sent = b.business.requests();
    ASSERT_EQ(sent.size(), 2u);
    slothjson::RRtcUpdateConferenceInfoReq_t update, personal;
    ASSERT_TRUE(slothjson::load_from_string(sent[0].data, update));
    EXPECT_EQ(update.confId, "77");
    // The page's JSON held neither serviceId nor confCategory, so these two checks cover fields
    // the page did not send.
    EXPECT_EQ(update.serviceId, "907318");
    EXPECT_EQ(update.confCategory, 1);
    EXPECT_EQ(sent[1].header.endpoint, "restfuls:conferences:personalinfo");
    ASSERT_TRUE(slothjson::load_from_string(sent[1].data, personal));
    EXPECT_EQ(personal.confId, "") << "the page's data is not read";

    slothjson::RMessage_t updateReply, personalReply;
    ASSERT_TRUE(slothjson::load_from_string(b.pushes[1], updateReply));
    ASSERT_TRUE(slothjson::load_from_string(b.pushes[2], personalReply));
    // rfind with start position 0 can match only at the beginning, so this is a prefix test: data
    // is the bare answer text and not a response envelope as in the test above.
    EXPECT_EQ(updateReply.data.rfind("answer:", 0), 0u);
    EXPECT_EQ(personalReply.header.to, "client");
    EXPECT_EQ(personalReply.header.from, "razuvoda");
    // config is declared after b and is destroyed before it, and Bridge's destructor takes out
    // only rest, so config has to be taken out here.
    b.process.removeBusiness(&config);
}

TEST(RestfulWorkerTest, RestRequestsForSomeoneElseOrWithoutTheManagerAreNotBroadcast)
{
    struct Case
    {
        const char *to;
        bool withManager;
    };
    // A recipient with a trailing space, a different recipient, and the right recipient with no
    // REST manager registered: each must be refused with code 103.
    const Case cases[] = {{"razuvoda ", true}, {"client", true}, {"razuvoda", false}};
    for (const Case &c : cases) {
        SlowBusiness business;
        // With the gate open, a request forwarded by mistake would show up in waiting() and would
        // not block the worker.
        business.open();
        RAppProcess process;
        process.setRazuvodaInterface(&business);
        RAppRestfulMgrBusiness rest(Zq::RRtc::RRtcBusinessConfig(), &process);
        if (c.withManager)
            process.addBusiness(&rest);
        std::vector<std::string> pushes;
        QObject context;
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [&pushes](const std::string &text) { pushes.push_back(text); });
        const std::string reply =
            process.sendMessage(request("restfuls:modifyuser", 1, c.to, R"({"pwd":"secret"})"))
                .toStdString();
        slothjson::RMessageResponse_t response;
        ASSERT_TRUE(slothjson::load_from_string(reply, response)) << c.to;
        EXPECT_EQ(response.result.code, 103) << c.to;
        // Delivers pushes that may be queued, so that the emptiness check below means something.
        QCoreApplication::processEvents();
        EXPECT_TRUE(pushes.empty()) << c.to;
        EXPECT_EQ(business.waiting(), 0u) << c.to;
        process.removeBusiness(&rest);
    }
}

} // namespace

// The shell deletes the business right after taking it out of the bridge:
// a REST call the worker is making through it must have ended by then.
TEST(RestfulWorkerTest, TakingTheBusinessOutWaitsForTheRestCallInIt)
{
    Bridge b;
    EXPECT_EQ(b.process.sendMessage(request("restfuls:modifyuser", 1, "razuvoda", "{}")),
              QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.business.waiting() == 1; }, 20000));
    // Holds the helper back until this thread is about to detach the business, so the call is
    // still inside when detaching starts or very shortly before.
    std::atomic<bool> detaching{false};
    std::thread service([&] {
        while (!detaching.load())
            std::this_thread::yield();
        b.business.open();
    });
    detaching.store(true);
    // Has to block until the held call returns; the helper thread opens the gate meanwhile, since
    // this thread cannot.
    b.process.setRazuvodaInterface(nullptr);
    EXPECT_EQ(b.business.inside(), 0);
    service.join();
    EXPECT_EQ(b.process.razuvodaInterface(), nullptr);
}
