/*
 * Checks the two processes that stand between the bus and the REST business: which topic and
 * action leads to which manager operation, business call, queued request or list load, and which
 * code comes back. Each test fills an RRestfulProcessWiring with the collaborators it needs and
 * leaves the others null, then calls get, update or remove on the process. The collaborators are
 * doubles that record what reaches them, while the business and its service are the real ones from
 * the fixture. Declaration order matters, since a process and its wiring hold plain pointers to
 * objects on the test's stack.
 */
#include "RestFixture.h"

#include "messages/RDialUpInvitedInfoRequest_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "rtcbusiness/shared/hub/RRazuvodaRestfulProcess.h"
#include "rtcbusiness/shared/hub/RRtcSideEventProcess.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"

#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace resttest;
using Zq::RRtc::RRestfulManagerCalls;
using Zq::RRtc::RRestfulProcessWiring;

namespace {

// Records the manager operations the processes hand their topics to.
class RecordingManagers : public RRestfulManagerCalls
{
public:
    // Operation names in the order they came in; a test clears the list itself between cases.
    std::vector<std::string> calls;
    // Code 104 and the operation's name as data mark the answer as coming from here, so a test can
    // tell it from the 100 or 103 that a process gives by itself.
    slothjson::RMessageResponse_t call(Manager, const std::string &operation,
                                       slothjson::RMessage_t *msg, bool &handled) override
    {
        calls.push_back(operation);
        handled = true;
        auto r = Zq::RMessage::RMessageTool::make_code_response(*msg, 104, "");
        r.data = operation;
        return r;
    }
};

// Walks a table of topics through the process. A row with an operation expects exactly that one
// call; a row with an empty operation expects that the managers are left alone.
TEST(SideEventProcess, TopicsReachTheirManagerOperations)
{
    RecordingManagers managers;
    RRestfulProcessWiring wiring;
    wiring.managers = &managers;
    Zq::RRtc::RRtcSideEventProcess process(wiring);
    // The code and the operation are checked apart because they can differ: "ScheduleMeeting"
    // passes the manager's 104 on, while "update_invite" is called and the bus still gets 103. The
    // same topic with another action is another row, as for "conferences:meetlist:id" with 0, 1
    // and 2.
    struct Case
    {
        const char *topic;
        int action;
        unsigned code;
        const char *operation; // "" none
    } cases[] = {
        {"rrazuvoda:live:lives", 0, 104, "getLives"},
        {"rrazuvoda:live:lives:id:url", 0, 103, ""},
        {"rrazuvoda:live:lives:id:domain", 0, 104, "getLoginDomain"},
        {"conferences:meetlist:voteList", 0, 104, "setVoteInfo"},
        {"rrazuvoda:sign:state", 0, 104, "getCommonInterface"},
        {"conferences:meetlist:id", 0, 104, "ScheduleMeeting"},
        {"conferences:meetlist:id", 1, 104, "updateConference"},
        {"conferences:meetlist:id", 2, 104, "deleteConference"},
        {"rrazuvoda:rrosters:id:groups:id", 0, 103, ""},
        {"conferences:schedulemeeting:addressbook", 0, 103, "update_invite"},
        // The address book's own answer, not a success whatever it did.
        {"conferences:invite:terminalsinvite", 1, 104, "terminals_invite"},
        {"rrazuvoda:rrosters", 1, 103, ""},
        {"conferences:meetlist:meets", 2, 103, ""},
    };
    for (const Case &c : cases) {
        // Without this the calls of earlier rows would add up and the comparison with a single
        // name would fail.
        managers.calls.clear();
        auto msg = busMessage(c.topic, c.action, "");
        // The action picks the entry point here in the test: 0 is get, 1 is update, anything else
        // is remove.
        const auto rsp = c.action == 0   ? process.get(&msg)
                         : c.action == 1 ? process.update(&msg)
                                         : process.remove(&msg);
        EXPECT_EQ(rsp.result.code, c.code) << c.topic << " " << c.action;
        if (*c.operation)
            EXPECT_EQ(managers.calls, std::vector<std::string>{c.operation}) << c.topic;
        else
            EXPECT_TRUE(managers.calls.empty()) << c.topic;
    }
    // A topic that is in none of the rows above: the process claims it, though nothing is sent for
    // it.
    EXPECT_TRUE(process.can_process("rrazuvoda:config:company"));
}

using RestProcess = LocalServiceFixture;

// Takes one process through its kinds of answer: from the cache, from the request itself, as
// queued on the thread, refused with 103, and handed to the managers. The second half repeats the
// queued topics once no thread can take them.
TEST_F(RestProcess, AnswersAndQueues)
{
    Zq::RRtc::RRestfulThread thread{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    // The executor replaces the exchange with the service, so queued requests succeed without any
    // network traffic.
    thread.setExecutor(
        [](slothjson::RMessage_t *m) { return Zq::RMessage::RMessageTool::noerror_result(*m); });
    RecordingManagers managers;
    RRestfulProcessWiring wiring{&ctrl, business.get(), &thread, nullptr, &managers};
    Zq::RRtc::RRazuvodaRestfulProcess process(wiring);

    // The home page question is answered from the stored login answer: iscmdloadhomepage 1 there
    // becomes the value true here.
    slothjson::RSandripLoginRsp_t stored;
    stored.iscmdloadhomepage = 1;
    cache.updateRestfulLoginRsp(stored);
    auto home = busMessage("app:cmd:loginhomepage", 0, "");
    const auto homeRsp = process.get(&home);
    EXPECT_EQ(homeRsp.result.code, 100u);
    EXPECT_TRUE(decoded<slothjson::RSingleValue_bool_t>(homeRsp.data).value);

    // The request's data comes back unchanged because it holds no secret;
    // DialUpAnswerCarriesNoLoginSecret covers the requests that do.
    auto dial = busMessage("restfuls:dialupaudiovideocapabilitys", 0, "{\"x\":1}");
    const auto dialRsp = process.get(&dial);
    EXPECT_EQ(dialRsp.result.code, 100u);
    EXPECT_EQ(dialRsp.data, "{\"x\":1}");

    // The queued updates are under way: answered as taken, without the
    // request's data (it carries the login).
    for (const char *topic :
         {"restfuls:joinmeeting", "restfuls:startmeeting", "rrazuvoda:watermark:watermarks"}) {
        auto queued = busMessage(topic, 1, "{\"token\":\"PLANTED-TOKEN\"}");
        const auto rsp = process.update(&queued);
        EXPECT_EQ(rsp.result.code, 100u) << topic;
        EXPECT_EQ(rsp.data.find("PLANTED-TOKEN"), std::string::npos) << topic;
    }

    // Code 103 does not mean that nothing happened: the version sent with this topic is in the
    // cache afterwards.
    slothjson::RCheckVersion_t version;
    version.version = "9.9";
    auto check = busMessage("restfuls:v2:getversion", 1, json(version));
    EXPECT_EQ(process.update(&check).result.code, 103u);
    EXPECT_EQ(cache.getCheckVersion().version, "9.9");

    // These topics are refused for update although they look much like ones that are taken, such
    // as "restfuls:startmeeting" above.
    for (const char *topic : {"restfuls:meetingdavevoinfo", "restfuls:v3:startmeeting"}) {
        auto m = busMessage(topic, 1, "");
        EXPECT_EQ(process.update(&m).result.code, 103u) << topic;
    }
    // Login has no get and domains has no remove; both end in the same 103.
    auto getLogin = busMessage("restfuls:login", 0, "");
    EXPECT_EQ(process.get(&getLogin).result.code, 103u);
    auto removeAny = busMessage("restfuls:domains", 2, "");
    EXPECT_EQ(process.remove(&removeAny).result.code, 103u);

    // The list must hold this one name only, which also shows that none of the requests before it
    // went to the managers.
    auto link = busMessage("app:cmd:joinmeeting", 1, "");
    process.update(&link);
    EXPECT_EQ(managers.calls, std::vector<std::string>{"updateAppLinkJoinMeeting"});
    // Stopped by hand before the last part, because the process keeps its pointer to the thread
    // and must cope with one that no longer runs.
    thread.stop();

    // A stopped thread, or none, takes nothing: the answer says so.
    Zq::RRtc::RRazuvodaRestfulProcess withoutThread(
        RRestfulProcessWiring{&ctrl, business.get(), nullptr, nullptr, &managers});
    // Both ways of having no worker are tried: a pointer to a stopped thread and a null pointer. A
    // 100 here would tell the sender that a request is under way which nobody will carry out.
    for (Zq::RRtc::RRazuvodaRestfulProcess *p : {&process, &withoutThread})
        for (const char *topic :
             {"restfuls:joinmeeting", "restfuls:startmeeting", "rrazuvoda:watermark:watermarks"}) {
            auto refused = busMessage(topic, 1, "{}");
            EXPECT_EQ(p->update(&refused).result.code, 103u) << topic;
        }
}

// A successful login must open the database first and then load the lists; a refused one must load
// nothing.
TEST_F(RestProcess, LoginThroughTheProcessStartsTheLists)
{
    // Records only the four steps the test compares. The other overrides just return true, so a
    // call to one of them leaves no trace in the list.
    struct Loader : Zq::RRtc::RRestfulListLoader
    {
        std::vector<std::string> calls;
        bool initDataBaseManagerForLogin(const std::string &, const std::string &) override
        {
            calls.push_back("db");
            return true;
        }
        bool initDataBaseManagerForUrl(const std::string &, const std::string &) override
        {
            return true;
        }
        bool setMySuidOfTables(int) override { return true; }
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
        bool getTermitList() override { return true; }
    } loader;
    // With no thread in the wiring the login cannot be queued, so its code and the loader calls
    // are there as soon as update returns.
    RRestfulProcessWiring wiring{&ctrl, business.get(), nullptr, &loader, nullptr};
    Zq::RRtc::RRazuvodaRestfulProcess process(wiring);
    slothjson::RSandripDoamins_t domains;
    domains.addr = address;
    auto check = busMessage("restfuls:domains", 1, json(domains));
    // The login goes to the domain this check stores, so the test ends here if the check fails.
    ASSERT_EQ(process.update(&check).result.code, 100u);

    slothjson::RSandripLoginReq_t req;
    req.account = "alice";
    req.password = "wrong";
    auto refused = busMessage("restfuls:login", 1, json(req));
    EXPECT_NE(process.update(&refused).result.code, 100u);
    // An empty list shows that not even the database was opened for the refused password.
    EXPECT_TRUE(loader.calls.empty());

    req.password = "alice-local-1";
    auto accepted = busMessage("restfuls:login", 1, json(req));
    EXPECT_EQ(process.update(&accepted).result.code, 100u);
    // The order counts, not just the set of names: "db" has to come before the lists.
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"db", "meetlist", "rosters", "lives"}));

    // With the address book switched off in group "plugin" the rosters are not
    // loaded. The switch is written to a folder of this test's own, never to
    // the program folder's settings that the other tests read.
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    cache.getPAllConfigTable()->setConfigDir(settings.path().toStdString());
    ASSERT_TRUE(cache.getPAllConfigTable()->saveAppBoolValue("plugin", "addressbook", false));
    Zq::RRtc::RRazuvodaRestfulProcess withoutBook(wiring);
    loader.calls.clear();
    // The message of the first successful login is sent again; the new process differs only in the
    // setting written above, and just "rosters" drops out.
    EXPECT_EQ(withoutBook.update(&accepted).result.code, 100u);
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"db", "meetlist", "lives"}));
}

} // namespace

// The dial-up capability request carries the login token: the REST thread
// needs it, the answer that goes back over the bus does not. Whatever shape
// the request has, no answer of the route carries a secret, and the fields a
// reader may use stay.
TEST_F(RestProcess, DialUpAnswerCarriesNoLoginSecret)
{
    // The executor below uses these three by reference, so they stand before the thread: locals
    // are destroyed in reverse order, and the thread has to be gone first.
    std::mutex lock;
    std::condition_variable ran;
    std::vector<std::string> executed; // guarded by lock
    Zq::RRtc::RRestfulThread thread{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
    thread.setExecutor([&](slothjson::RMessage_t *m) {
        // The executor runs on the REST thread while the test reads the same list, hence the lock
        // around both.
        std::lock_guard<std::mutex> guard(lock);
        executed.push_back(m->data);
        ran.notify_all();
        return Zq::RMessage::RMessageTool::noerror_result(*m);
    });
    RRestfulProcessWiring wiring{&ctrl, business.get(), &thread, nullptr, nullptr};
    Zq::RRtc::RRazuvodaRestfulProcess process(wiring);

    slothjson::RDialUpInvitedInfoRequest_t facadeRequest;
    facadeRequest.appid = "app-1";
    facadeRequest.token = "PLANTED-TOKEN";
    facadeRequest.companyID = "company-7";
    facadeRequest.i18n = "en";
    facadeRequest.type = "audioProtocol,videoProtocol";
    // Each row names texts that must survive. The second row shows that the name is matched in any
    // case and at depth: "Token" inside "head" goes, its neighbour "x" stays. The last two rows
    // expect nothing to be kept, only that no secret comes back.
    struct Case
    {
        const char *name;
        std::string data;
        std::vector<std::string> kept; // texts the answer still holds
    } cases[] = {
        {"the facade's request",
         json(facadeRequest),
         {"\"appid\":\"app-1\"", "\"companyID\":\"company-7\"", "\"i18n\":\"en\"",
          "audioProtocol,videoProtocol"}},
        {"a secret key and a nested token",
         R"({"appid":"a","secrectkey":"PLANTED-KEY","head":{"Token":"PLANTED-TOKEN","x":1}})",
         {"\"appid\":\"a\"", "\"x\":1"}},
        {"text that is no JSON", "token=PLANTED-TOKEN&appid=a", {}},
        // Deeper than any request nests: answered without it, not walked
        // (a recursive walk of this one would overflow the stack).
        {"nesting a hundred thousand deep",
         std::string(100000, '[') + "{\"token\":\"PLANTED-TOKEN\"}" + std::string(100000, ']'),
         {}},
    };
    for (const Case &c : cases) {
        auto dial = busMessage("restfuls:dialupaudiovideocapabilitys", 0, c.data);
        const auto rsp = process.get(&dial);
        EXPECT_EQ(rsp.result.code, 100u) << c.name;
        // "PLANTED" is the common start of the planted token and the planted key, so one search
        // covers both.
        EXPECT_EQ(rsp.data.find("PLANTED"), std::string::npos) << c.name << ": " << rsp.data;
        for (const std::string &k : c.kept)
            EXPECT_NE(rsp.data.find(k), std::string::npos) << c.name << ": " << k;
    }
    // The queued requests still hold the token the service asks for (the
    // limit only guards a loaded machine).
    std::vector<std::string> seen;
    {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate is checked before waiting, so requests that ran before this point are not
        // missed. The test ends here unless all four arrive.
        ASSERT_TRUE(ran.wait_for(guard, std::chrono::seconds(30),
                                 [&] { return executed.size() == std::size(cases); }));
        // Copied under the lock, so that the comparisons below need no lock.
        seen = executed;
    }
    thread.stop();
    // Even the row with a hundred thousand brackets must arrive whole: the secret is taken out of
    // the answer, not out of the queued request.
    for (const std::string &data : seen)
        EXPECT_NE(data.find("PLANTED-TOKEN"), std::string::npos) << data;
}
