/*
 * Exercises RAppProcess as the bridge between plug-ins and the business, with envelopes going in
 * from both sides. A request enters through sendMessage and may be handed to a RecordingBusiness;
 * its outcome is the returned reply, a messageReceived signal caught by Pushes, or both. In the
 * other direction RecordingBusiness::deliver calls the callback that the process registered, and a
 * filter decides by topic, action and recipient what the plug-ins hear. Tests on business pushes
 * or on other threads let the Qt event loop run before they judge the result. Tables of cases pin
 * the routing rules, so a change to a rule in the bridge needs its row here changed as well.
 */
#include "programs/main/bridge/RAppProcess.h"
#include "messages/RMessageResponse_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Lets a QVariant hold std::string, which QSignalSpy needs to record the signal's text and
// value<std::string>() needs to read it back. The macro specialises a Qt template, so it has to
// stay outside the anonymous namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

// The defaults describe a plug-in's request to the business; tests of pushes pass another
// recipient. The data argument is JSON carried as a string member, so it appears with escaped
// quotes inside the finished envelope.
std::string envelope(const std::string &endpoint, int action, const std::string &to = "razuvoda",
                     const std::string &data = "{}")
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("test", endpoint.c_str(), to.c_str(), "client",
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

// Records every request it is handed and answers "reply:<request>"; can
// deliver pushes from any thread like the application business does.
class RecordingBusiness : public RAppBusinessFacade
{
public:
    // The reply repeats the request, so a test can tell from the text both that the business
    // answered and which request it answered.
    std::string handleRMessage(const std::string &request) override
    {
        Zq::RMutexLocker lock(m_mutex);
        // Checked before the request is stored, so a call that throws does not show up in
        // requests().
        if (m_throw)
            throw std::runtime_error("broken");
        m_requests.push_back(request);
        return "reply:" + request;
    }
    void addMsgCallback(RAppBusinessMsgCallback *callback) override
    {
        Zq::RMutexLocker lock(m_mutex);
        m_callbacks.push_back(callback);
    }
    void removeMsgCallback(RAppBusinessMsgCallback *callback) override
    {
        Zq::RMutexLocker lock(m_mutex);
        m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback),
                          m_callbacks.end());
    }
    // Copies the list under the lock and calls the callbacks with the lock released, so a callback
    // that comes back into this object does not wait for a mutex its own thread holds. The copy
    // holds raw pointers: a registered process has to stay alive until a running deliver()
    // returns.
    void deliver(const std::string &text)
    {
        std::vector<RAppBusinessMsgCallback *> callbacks;
        {
            Zq::RMutexLocker lock(m_mutex);
            callbacks = m_callbacks;
        }
        for (RAppBusinessMsgCallback *c : callbacks)
            c->recv_video_msg(text);
    }
    // Returns a copy, so the caller can look at it without the lock while another thread goes on
    // recording.
    std::vector<std::string> requests()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_requests;
    }
    size_t callbackCount()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_callbacks.size();
    }
    void setThrow(bool on)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_throw = on;
    }

private:
    // Guards the three fields below, which the test thread and threads calling deliver() or
    // sendMessage() may touch at the same time.
    Zq::RMutex m_mutex;
    std::vector<std::string> m_requests ZQ_GUARDED_BY(m_mutex);
    // Not owned. The same pointer added twice would be called twice by deliver(), which is why the
    // filter test checks for exactly one registration.
    std::vector<RAppBusinessMsgCallback *> m_callbacks ZQ_GUARDED_BY(m_mutex);
    bool m_throw ZQ_GUARDED_BY(m_mutex) = false;
};

// Collects what the plug-ins hear.
struct Pushes
{
    // Ties the lambda to context, so the connection ends with this object and the captured this is
    // not used afterwards. With the default connection type the lambda runs in the thread that
    // created context, so the vectors need no lock even when the signal is raised elsewhere.
    explicit Pushes(RAppProcess &process)
    {
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [this](const std::string &text) {
                             texts.push_back(text);
                             threads.push_back(QThread::currentThread());
                         });
    }
    QObject context;
    std::vector<std::string> texts;
    // Runs parallel to texts: threads[i] is the thread on which texts[i] was received.
    std::vector<QThread *> threads;
};

// What sendMessage must return: an empty string, the text "reply:" plus the request, or an encoded
// response with code 103 that names the request's endpoint.
enum class Reply { Empty, Business, Error };
// What a push must contain: the request text itself, the business's reply to it, or a response
// with code 103 for the same endpoint.
enum class Push { Request, Business, Error };

// One row of the routing table. The attached flag says whether a business is set before sending,
// forwarded whether that business must see the request once, and pushes lists the expected signals
// in order; an empty list means that none may be raised.
struct DispatchCase
{
    const char *endpoint;
    int action;
    bool attached;
    Reply reply;
    bool forwarded;
    std::vector<Push> pushes;
};

// Global because a Qt message handler is a plain function pointer and cannot capture. The test
// clears it before installing the handler.
std::vector<QString> g_debugLines;

// Messages of other types are dropped while this handler is installed, so it should be in place
// just for the code under observation.
void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines.push_back(text);
}

// Flushes first, because lines still held in a buffer would be missing from the file that is read
// next.
std::string traceLogText()
{
    Zq::RLog::flush();
    std::ifstream in(Zq::RLog::currentLogFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both effects come from the constructor, so the process is created and destroyed at once and
// nothing is sent through it.
TEST(RAppProcessTest, ConstructionNamesItsThreadAndReadsTheShippedErrorTable)
{
    // The directory gets a unique name, so finding the table's path in the log proves that this
    // run wrote the line, even if the log holds older entries.
    QTemporaryDir app;
    ASSERT_TRUE(QDir(app.path()).mkpath(QStringLiteral("config")));
    const QString table = app.filePath(QStringLiteral("config/errorCode.json"));
    {
        // The inner scope closes the file, which writes out its buffer before the process reads
        // the table.
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The array and the object are left open, so the text cannot be parsed and the reader has
        // to report the path.
        file.write("{\"errors\": [");
    }
    // Environment and message handler belong to the whole test program. Both are saved here and
    // put back before the checks, so a failing check cannot leave them changed for later tests.
    const QByteArray previousDir = qgetenv("QUENLOR_APP_DIR");
    qputenv("QUENLOR_APP_DIR", QFile::encodeName(app.path()));
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    {
        RAppProcess process;
    }
    qInstallMessageHandler(previous);
    // An unset variable reads as an empty array, so empty is restored by unsetting rather than by
    // setting an empty value.
    if (previousDir.isEmpty())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", previousDir);

    // Compares the start of the line, since the thread id after it differs from run to run.
    const auto named = std::find_if(g_debugLines.begin(), g_debugLines.end(), [](const QString &l) {
        return l.startsWith(QStringLiteral("threadid ================= "));
    });
    EXPECT_NE(named, g_debugLines.end());
    // The broken table is read, and says so in the trace.
    EXPECT_NE(
        traceLogText().find("RError::getErrorInfoVector malformed file: " + table.toStdString()),
        std::string::npos);
}

TEST(RAppProcessTest, DispatchFollowsTheRuleOfTheTopicAndAction)
{
    using P = Push;
    // The segment "id" is literal text in these topics. Several topics appear more than once to
    // pin the action or the attached business as part of the rule: "rrazuvoda:rapp:ftps" with
    // action 1 is forwarded and not pushed, while action 2 is pushed and not forwarded.
    const std::vector<DispatchCase> cases = {
        // Forwarded only with the business; otherwise the default path.
        {"rrazuvoda:rapp:apps:id:invite", 0, true, Reply::Business, true, {}},
        {"rrazuvoda:rapp:apps:id:invite", 0, false, Reply::Empty, false, {P::Request}},
        {"action:conference:status", 0, true, Reply::Business, true, {}},
        {"rrazuvoda:rapp:ftps", 1, true, Reply::Empty, true, {}},
        {"rrazuvoda:rapp:ftps", 2, true, Reply::Empty, false, {P::Request}},
        // Always handled: A answers, B swallows, C pushes the reply, D both,
        // E pushes the request, F pushes the request and answers.
        {"rrazuvoda:rrosters:id:groups:id", 5, true, Reply::Business, true, {}},
        {"rrazuvoda:rrosters:id:groups:id", 5, false, Reply::Empty, false, {}},
        {"rrazuvoda:rrosters", 0, true, Reply::Business, true, {}},
        {"conferences:meetlist:id", 0, true, Reply::Empty, true, {}},
        {"action:device:audiosin:id", 1, true, Reply::Empty, true, {}},
        {"action:device:audiosin:id", 0, true, Reply::Empty, false, {P::Request}},
        {"rrazuvoda:live:lives", 0, true, Reply::Empty, true, {P::Business}},
        {"rrazuvoda:live:lives", 0, false, Reply::Empty, false, {}},
        // Answered to the asker alone: its address carries credentials.
        {"rrazuvoda:Record:id:downloadurl", 1, true, Reply::Business, true, {}},
        {"conferences:schedulemeeting:addressbook", 0, true, Reply::Empty, true, {P::Request}},
        {"rrazuvoda:rrosters:reload", 0, true, Reply::Business, true, {P::Request}},
        {"rrazuvoda:rrosters:reload", 0, false, Reply::Empty, false, {P::Request}},
        // Forwarded and then pushed on.
        {"homepage:quit", 1, true, Reply::Empty, true, {P::Request}},
        {"action:conference:entershare", 0, true, Reply::Business, true, {P::Request}},
        {"guiplugin::action:clickedplugin", 1, true, Reply::Empty, true, {P::Request}},
        // Acknowledged.
        {"action:device:cameras:id:mirror", 1, true, Reply::Empty, false, {}},
        {"action:device:cameras", 0, true, Reply::Empty, false, {}},
        {"action:device:camerasopen", 3, true, Reply::Empty, false, {}},
        // Plug-ins talking to each other; the heart error goes out once.
        {"homepage:globalsearch", 0, true, Reply::Empty, false, {P::Request}},
        {"endpoint:ws:status:heart:error", 0, true, Reply::Empty, false, {P::Request}},
        {"meeting:tosystemsetting", 1, true, Reply::Empty, false, {P::Request}},
        // Manager topics while no manager is registered.
        {"meeting:joinmeeting", 0, true, Reply::Empty, false, {}},
        {"meeting:state", 0, true, Reply::Empty, false, {}},
        // Questions answered by a push get a push that says "no answer".
        {"meeting:gethaspwd", 1, true, Reply::Empty, false, {P::Error}},
        {"meeting:meetinginfo", 1, true, Reply::Empty, false, {P::Error}},
        {"meeting:getconferenceid", 1, false, Reply::Empty, false, {P::Error}},
        {"guiplugin::action:closestate", 0, true, Reply::Empty, false, {}},
        {"conferences:video:namestate", 0, true, Reply::Empty, false, {P::Request}},
        {"app:state", 0, true, Reply::Empty, false, {P::Request}},
        {"app:state", 2, true, Reply::Empty, false, {P::Request}},
        {"conferences:invite:terminalsinvite", 1, true, Reply::Empty, false, {P::Request}},
        // Unknown, wrong case, literal "id": the default path.
        {"some:unknown:topic", 0, true, Reply::Empty, false, {P::Request}},
        {"rrazuvoda:record:records", 0, true, Reply::Empty, false, {P::Request}},
        {"rrazuvoda:rrosters:12:groups:7", 0, true, Reply::Empty, false, {P::Request}},
        {"rrazuvoda:rapp:cmds:login", 0, true, Reply::Error, false, {}},
        // Requests that carry credentials never reach every plug-in.
        {"rrazuvoda:rapp:apps:id:login", 0, false, Reply::Error, false, {}},
        {"restfuls:modifyuser", 0, true, Reply::Error, false, {}},
        {"restfuls:resetpassword", 1, true, Reply::Error, false, {}},
        {"app:cmd:loginhomepage", 0, false, Reply::Error, false, {}},
    };
    for (const DispatchCase &c : cases) {
        // Declared before the process, which keeps a pointer to it, so the process is destroyed
        // first. Fresh objects for each case keep requests and pushes from one row out of the
        // counts of the next.
        RecordingBusiness business;
        RAppProcess process;
        if (c.attached)
            process.setRazuvodaInterface(&business);
        Pushes pushes(process);
        const std::string request = envelope(c.endpoint, c.action);
        // Sent from the GUI thread and checked without running the event loop, so these pushes
        // must have been raised by the time sendMessage returns.
        const std::string reply = process.sendMessage(request).toStdString();
        // Names the row in failure messages. The endpoint alone would not do, because it can recur
        // with another action or without the business.
        const std::string where = std::string(c.endpoint) + " action " + std::to_string(c.action) +
                                  (c.attached ? " attached" : " alone");
        switch (c.reply) {
        case Reply::Empty:
            EXPECT_EQ(reply, "") << where;
            break;
        case Reply::Business:
            EXPECT_EQ(reply, "reply:" + request) << where;
            break;
        case Reply::Error: {
            slothjson::RMessageResponse_t response;
            ASSERT_TRUE(slothjson::load_from_string(reply, response)) << where;
            EXPECT_EQ(response.result.code, 103) << where;
            EXPECT_EQ(response.header.endpoint, c.endpoint) << where;
            // The request's data was "{}"; the error reply must not carry it back to the sender.
            EXPECT_EQ(reply.find("\"data\":\"{}\""), std::string::npos) << where;
            break;
        }
        }
        // An exact count, so a request that is handed over twice fails just like one that is not
        // handed over.
        EXPECT_EQ(business.requests().size(), c.forwarded ? 1u : 0u) << where;
        // Has to stop the test on a mismatch, because the loop below indexes pushes.texts by the
        // expected count.
        ASSERT_EQ(pushes.texts.size(), c.pushes.size()) << where;
        for (size_t i = 0; i < c.pushes.size(); ++i) {
            if (c.pushes[i] == Push::Error) {
                slothjson::RMessageResponse_t pushed;
                ASSERT_TRUE(slothjson::load_from_string(pushes.texts[i], pushed)) << where;
                EXPECT_EQ(pushed.header.endpoint, c.endpoint) << where;
                EXPECT_EQ(pushed.result.code, 103) << where;
                continue;
            }
            // Compares whole texts, so a request that was decoded and encoded again with any
            // difference would fail.
            EXPECT_EQ(pushes.texts[i], c.pushes[i] == Push::Request ? request : "reply:" + request)
                << where << " push " << i;
        }
    }
}

// Text without a readable topic is treated like an unknown topic: an empty reply, one push of the
// same characters, and no call to the business.
TEST(RAppProcessTest, TextThatIsNoEnvelopeIsPushedOnUnchanged)
{
    RecordingBusiness business;
    RAppProcess process;
    process.setRazuvodaInterface(&business);
    Pushes pushes(process);
    EXPECT_EQ(process.sendMessage("not json at all"), QString());
    ASSERT_EQ(pushes.texts.size(), 1u);
    EXPECT_EQ(pushes.texts[0], "not json at all");
    EXPECT_TRUE(business.requests().empty());
}

TEST(RAppProcessTest, AnExceptionOfTheBusinessIsAnErrorReplyNotACrash)
{
    RecordingBusiness business;
    business.setThrow(true);
    RAppProcess process;
    process.setRazuvodaInterface(&business);
    // The topic has to be one that is forwarded; otherwise the business would not be called and
    // nothing would be thrown.
    const std::string reply =
        process.sendMessage(envelope("rrazuvoda:rapp:login:options", 1)).toStdString();
    slothjson::RMessageResponse_t response;
    ASSERT_TRUE(slothjson::load_from_string(reply, response));
    // Differs from the 103 of the dispatch table, so a business that threw can be told from a
    // request that was refused or found no answer.
    EXPECT_EQ(response.result.code, 102);
}

// One push from the business: the envelope's topic, recipient and action, and whether the plug-ins
// must hear it.
struct FilterCase
{
    const char *endpoint;
    const char *to;
    int action;
    bool delivered;
};

TEST(RAppProcessTest, PushFilterDeliversOnlyItsTopics)
{
    // The recipient "x" marks topics that pass whatever the recipient, such as "conferences:id".
    // Others check recipient and action together: "action:device:cameras" passes to "client" with
    // action 1, but not with action 0 or to "razuvoda". Case counts too, as "Conferences:id" is
    // dropped.
    const FilterCase cases[] = {
        {"action:device:cameras", "client", 1, true},
        {"action:device:cameras", "client", 0, false},
        {"action:device:cameras", "razuvoda", 1, false},
        {"conferences:id", "x", 7, true},
        {"conferences:id:infos:recvstreams", "x", 1, true},
        {"conferences:id:infos:recvstreams", "x", 0, false},
        {"restfuls:modifyuser", "x", 1, true},
        {"restfuls:modifyuser", "x", 0, false},
        {"restfuls:conferences:personalinfo", "client", 0, true},
        {"restfuls:conferences:personalinfo", "client", 1, false},
        {"restfuls:conferences:personalinfo", "razuvoda", 0, false},
        {"conferences:id:states:settingmodelshow", "client", 3, true},
        {"conferences:id:states:settingmodelshow", "other", 3, false},
        {"rrazuvoda:rapp:login:loginlogin", "x", 1, true},
        {"rrazuvoda:rrosters:percent", "x", 0, true},
        {"rrazuvoda:options:selectvideo:pollduration", "x", 0, true},
        {"rrazuvoda:options:selectvideo:pollduration", "x", 1, false},
        {"action:device:audiosout:id:volume", "x", 0, true},
        {"conferences:id:states:record:transfer", "x", 1, true},
        {"endpoint:ws:status:heart:error", "x", 0, true},
        {"action:conference:enter", "client", 0, true},
        {"action:conference:enter", "razuvoda", 0, false},
        {"action:conference:enterwait", "x", 1, true},
        {"action:conference:enterwait", "x", 0, false},
        {"Conferences:id", "x", 0, false},
        {"some:topic", "client", 1, false},
        // A recording's download address (credentials in its query) is
        // never handed to every plug-in; its neighbour topic still is.
        {"rrazuvoda:Record:id:downloadurl", "x", 0, false},
        {"rrazuvoda:Record:id:playurl", "x", 0, true},
    };
    RecordingBusiness business;
    RAppProcess process;
    process.setRazuvodaInterface(&business);
    // setRazuvodaInterface has to register the process once. Without this check, a missing
    // registration would look like a filter that drops everything.
    ASSERT_EQ(business.callbackCount(), 1u);
    for (const FilterCase &c : cases) {
        // The process is shared by the rows, so each row gets its own collector; the previous one
        // disconnects when it goes out of scope and the count starts at zero again.
        Pushes pushes(process);
        const std::string text = envelope(c.endpoint, c.action, c.to);
        business.deliver(text);
        // Gives a queued push the chance to arrive before counting; without it, a push that should
        // have been dropped could go unnoticed.
        QCoreApplication::processEvents();
        ASSERT_EQ(pushes.texts.size(), c.delivered ? 1u : 0u)
            << c.endpoint << " to " << c.to << " action " << c.action;
        if (c.delivered) {
            EXPECT_EQ(pushes.texts[0], text) << c.endpoint;
        }
    }
}

TEST(RAppProcessTest, StreamsNoticeGoesOutOnceReEncodedAndBadTextIsDropped)
{
    RecordingBusiness business;
    RAppProcess process;
    process.setRazuvodaInterface(&business);
    Pushes pushes(process);
    // Extra members the envelope does not know are dropped by the re-encoding.
    std::string text = envelope("conferences:id:infos:sendstreams", 1);
    // Position 1 is just behind the opening brace, so the text becomes {"extra":1,... and stays
    // valid JSON with one unknown member.
    text.insert(1, "\"extra\":1,");
    business.deliver(text);
    // Valid JSON with a number where the header object belongs, followed by text that is no JSON.
    // Neither may add a push to the one from the good notice.
    business.deliver("{\"header\": 5}");
    business.deliver("garbage");
    QCoreApplication::processEvents();
    ASSERT_EQ(pushes.texts.size(), 1u);
    EXPECT_EQ(pushes.texts[0].find("extra"), std::string::npos);
    slothjson::RMessage_t msg;
    ASSERT_TRUE(slothjson::load_from_string(pushes.texts[0], msg));
    EXPECT_EQ(msg.header.endpoint, "conferences:id:infos:sendstreams");
}

TEST(RAppProcessTest, WorkerThreadPushesArriveInOrderOnTheGuiThread)
{
    RecordingBusiness business;
    RAppProcess process;
    process.setRazuvodaInterface(&business);
    Pushes pushes(process);
    constexpr int kCount = 300;
    // The delivered values run from 0 to 299, so the receiver can detect a lost, doubled or
    // reordered push from the data alone.
    std::thread worker([&business] {
        for (int i = 0; i < kCount; ++i)
            business.deliver(envelope("rrazuvoda:rrosters:percent", 0, "client",
                                      "{\"value\":" + std::to_string(i) + "}"));
    });
    // The meeting client's callback may report from its own thread too.
    std::thread client([&process] {
        // The message lives on this thread's stack and is gone once the lambda returns, so a push
        // that arrives later cannot depend on it.
        slothjson::RMessage_t msg;
        msg.header.endpoint = "conferences:id";
        process.recv_client_push_msg(&msg);
    });
    // The main thread runs no events until both threads have ended, so neither call may wait for
    // the GUI thread; a blocking delivery would hang here.
    worker.join();
    client.join();
    // Runs the event loop until the 300 worker pushes and the single client push are in, or until
    // 20 seconds have passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pushes.texts.size() == kCount + 1; }, 20000));
    // Order is promised within one thread, not between the two. The client's message may land
    // anywhere, as in 0, 1, "conferences:id", 2, so it is skipped and next counts just the
    // worker's messages.
    int next = 0;
    for (size_t i = 0; i < pushes.texts.size(); ++i) {
        EXPECT_EQ(pushes.threads[i], QCoreApplication::instance()->thread());
        slothjson::RMessage_t msg;
        ASSERT_TRUE(slothjson::load_from_string(pushes.texts[i], msg));
        if (msg.header.endpoint == "conferences:id")
            continue;
        EXPECT_EQ(msg.data, "{\"value\":" + std::to_string(next) + "}");
        ++next;
    }
    EXPECT_EQ(next, kCount);
}

// Lets a test choose by plain fields whether the join counts as started by a command or by a link.
class JoinState : public RAppJoinStateSource
{
public:
    bool cmd = false;
    bool link = false;
    bool isCmdJoinMeeting() const override { return cmd; }
    bool isLinkJoinMeeting() const override { return link; }
};

TEST(RAppProcessTest, AFailedCommandJoinIsReportedAndStillDelivered)
{
    struct JoinCase
    {
        // The last two fields are the expected outcome: leaveCount is how often
        // signal_tokenLeaveMeeting must be raised, and info is its first argument.
        bool cmd;
        bool link;
        const char *data;
        int leaveCount;
        const char *info;
    };
    // The signal needs a command or link join and a result that is not a fully decoded code 100.
    // With cmd set, code 105 and "refused" give one signal carrying "refused", while code 100
    // gives none; with neither flag set, the same 105 gives none either.
    const JoinCase cases[] = {
        {false, false, R"({"code":105,"des":"refused"})", 0, ""},
        {true, false, R"({"code":100,"des":"noerror"})", 0, ""},
        {true, false, R"({"code":105,"des":"refused"})", 1, "refused"},
        // A result without its text: the shell shows its own, never the
        // decoder's placeholder.
        {false, true, "no json", 1, ""},
        {true, false, R"({"code":105})", 1, ""},
        // A result that does not read whole is no entry, whatever code was
        // read before the field that failed.
        {true, false, R"({"code":100,"des":5})", 1, ""},
        {false, true, R"({"code":100,"des":"noerror","x":)", 1, ""},
    };
    for (const JoinCase &c : cases) {
        RecordingBusiness business;
        RAppProcess process;
        JoinState state;
        state.cmd = c.cmd;
        state.link = c.link;
        process.setRazuvodaInterface(&business);
        process.setJoinStateSource(&state);
        Pushes pushes(process);
        // Has to exist before the push is delivered, since a spy records just what is raised after
        // its construction.
        QSignalSpy left(&process, &RAppProcess::signal_tokenLeaveMeeting);
        business.deliver(envelope("action:conference:enter", 0, "client", c.data));
        QCoreApplication::processEvents();
        // Holds for failed and successful joins alike: raising the signal does not replace the
        // push to the plug-ins.
        EXPECT_EQ(pushes.texts.size(), 1u) << c.data;
        // Stops on a mismatch, because left.at(0) below needs a recorded signal.
        ASSERT_EQ(left.count(), c.leaveCount) << c.data;
        if (c.leaveCount) {
            EXPECT_EQ(left.at(0).at(0).value<std::string>(), c.info);
            EXPECT_TRUE(left.at(0).at(1).toBool());
        }
    }
}

// The returned string is empty in each case, so the collected pushes are what tells the accepted
// message from the ignored ones. A null pointer is allowed, and the same topic with action 0 is
// not passed on.
TEST(RAppProcessTest, NotifyMessagePushesOnlyTheTerminalInvitation)
{
    RAppProcess process;
    Pushes pushes(process);
    EXPECT_EQ(process.notifyMessage(nullptr), QString());
    const std::string invite0 = envelope("conferences:invite:terminalsinvite", 0);
    const std::string invite1 = envelope("conferences:invite:terminalsinvite", 1);
    EXPECT_EQ(process.notifyMessage(&invite0), QString());
    EXPECT_TRUE(pushes.texts.empty());
    EXPECT_EQ(process.notifyMessage(&invite1), QString());
    ASSERT_EQ(pushes.texts.size(), 1u);
    EXPECT_EQ(pushes.texts[0], invite1);
    EXPECT_EQ(process.recv_client_msg("x"), -1);
}

// A business whose only distinguishing mark is the text returned by sign(), which the process uses
// as the key for lookup.
class SignedBusiness : public Zq::RRtc::RRtcBusiness
{
public:
    SignedBusiness(std::string sign)
        : RRtcBusiness(Zq::RRtc::RRtcBusinessConfig())
        , m_sign(std::move(sign))
    {}
    std::string sign() override { return m_sign; }

private:
    std::string m_sign;
};

TEST(RAppProcessTest, ALaterManagerOfTheSameSignReplacesTheEarlier)
{
    RAppProcess process;
    // Two objects share a sign, so the checks compare addresses to see which of them is
    // registered.
    SignedBusiness first("RDavevoBusiness");
    SignedBusiness second("RDavevoBusiness");
    SignedBusiness other("RAppConfigMgrBusiness");
    EXPECT_EQ(process.business("RDavevoBusiness"), nullptr);
    process.addBusiness(&first);
    process.addBusiness(&other);
    EXPECT_EQ(process.business("RDavevoBusiness"), &first);
    process.addBusiness(&second);
    // A null pointer must be ignored: the lookups that follow still find both managers.
    process.addBusiness(nullptr);
    EXPECT_EQ(process.business("RDavevoBusiness"), &second);
    EXPECT_EQ(process.business("RAppConfigMgrBusiness"), &other);
    // The sign is matched with its case, so the lower-case spelling finds nothing.
    EXPECT_EQ(process.business("rdavevobusiness"), nullptr);
}

} // namespace

// An envelope whose header does not decode keeps the default path, but a
// credential topic in it must not go out to every plug-in: the decoder stops
// at the first bad field and leaves the topic unread behind it.
TEST(RAppProcessTest, AHalfReadEnvelopeOfACredentialTopicIsNotBroadcast)
{
    // The bad field stands before the endpoint in some texts and behind it in others: a number as
    // "sign" comes first, while a string as "action" comes after the topic. The refusal must work
    // whether or not the topic was read before decoding stopped.
    const char *const hostile[] = {
        R"({"header":{"id":"one","endpoint":"restfuls:resetpassword","to":"razuvoda","action":1},)"
        R"("data":"{\"password\":\"s3cret\"}"})",
        R"({"header":{"sign":7,"endpoint":"rrazuvoda:rapp:login:loginlogin","action":1},)"
        R"("data":"{\"password\":\"s3cret\"}"})",
        R"({"header":{"endpoint":"rrazuvoda:rapp:cmds:login","action":"1"},)"
        R"("data":"{\"password\":\"s3cret\"}"})",
        R"({"header":{"id":-1.5,"endpoint":"app:cmd:loginhomepage"},"data":"{\"token\":\"t\"}"})",
    };
    for (const char *text : hostile) {
        RecordingBusiness business;
        RAppProcess process;
        process.setRazuvodaInterface(&business);
        Pushes pushes(process);
        const std::string reply = process.sendMessage(text).toStdString();
        // Brings out a push that was merely queued, so the check for no pushes covers delayed ones
        // as well.
        QCoreApplication::processEvents();
        EXPECT_TRUE(pushes.texts.empty()) << text;
        slothjson::RMessageResponse_t response;
        ASSERT_TRUE(slothjson::load_from_string(reply, response)) << text;
        EXPECT_EQ(response.result.code, 103) << text;
        EXPECT_EQ(reply.find("s3cret"), std::string::npos) << text;
    }
}

// A plug-in may send from a thread of its own: what the dispatch pushes on
// is the plug-ins' own talk, not a business push, so it reaches them on the
// GUI thread unfiltered, in the order it was sent.
TEST(RAppProcessTest, RequestsSentFromAnotherThreadArePushedOnInOrder)
{
    RecordingBusiness business;
    RAppProcess process;
    process.setRazuvodaInterface(&business);
    Pushes pushes(process);
    const std::vector<std::string> sent = {
        envelope("homepage:globalsearch", 0, "homepageplugin"),
        envelope("meeting:quitmeeting", 1, "homepageplugin"),
        envelope("homepage:somethingelse", 0, "meetingplugin"),
    };
    // The sender is joined before the main thread runs events, so sendMessage has to return
    // without waiting for the GUI thread.
    std::thread sender([&] {
        for (const std::string &text : sent)
            process.sendMessage(text);
    });
    sender.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pushes.texts.size() == sent.size(); }, 20000))
        << pushes.texts.size();
    // Comparing the whole vectors checks number, content and order in one step.
    EXPECT_EQ(pushes.texts, sent);
    for (QThread *thread : pushes.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}
