/*
 * Sends requests through a master control, or straight to a processor, and compares result codes,
 * answer data and side effects. Tables of cases cover the bus processors before and after the
 * engine topic is initialised, a counting subscriber covers the notices around a request, and a
 * recording login manager shows what the app and login processors call. The plug-in manager is a
 * shared instance, so the order of requests matters: the cases without components must run before
 * the initialising one.
 */
#include "HubRecorders.h"

#include "messages/RSandripLoginRsp_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RMsgAppProcess.h"
#include "rtcbusiness/shared/hub/RMsgLoginProcess.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

slothjson::RMessage_t busRequest(const std::string &topic, int action, const std::string &data)
{
    return RMessageTool::make_msg(RMessageTool::make_davevo_msg_header(topic, action, 1), data);
}

struct Case
{
    const char *name;
    // Points at the topic instead of copying it, so the string must outlive the table. That is why
    // roomOther is a named local and not a temporary.
    const std::string *topic;
    // 0 is a get, 1 an update and 2 a remove.
    int action;
    // Becomes a std::string when the request is made, so it must not be null; a request without
    // data uses "".
    const char *data;
    unsigned code;
    const char *answerData; // null: not checked
};

void runCases(RRtcMasterControl &ctrl, const Case *begin, const Case *end)
{
    for (const Case *c = begin; c != end; ++c) {
        const auto answer = ctrl.handleRMessage(busRequest(*c->topic, c->action, c->data));
        // EXPECT and not ASSERT, so one failing row does not hide the rows after it; the name
        // tells which row it was.
        EXPECT_EQ(answer.result.code, c->code) << c->name;
        // An empty expected text is still compared and demands an answer without data.
        if (c->answerData) {
            EXPECT_EQ(answer.data, c->answerData) << c->name;
        }
    }
}

} // namespace

// The bus processors through the master control: first with no component
// registered (every handler answers its preset), then after the engine topic
// has initialised the plug-in manager and its components.
TEST(BusProcessorsTest, HandlersAnswerPresetsThenReachTheirComponents)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    // A known topic with one more segment that no handler knows. It answers 101 both before and
    // after initialisation, so that code does not depend on the components.
    const std::string roomOther = RTopic::kRoomId + ":whiteboard";

    // Without a component the room audio body is not looked at: "not json" gives 103 here, but 102
    // with "decode fail" in the second table. Term audio is the exception among the presets, with
    // 100 where the others give 103.
    const Case without[] = {
        {"room without component", &RTopic::kRoom, 0, "", 103, ""},
        {"room audio without component", &RTopic::kRoomAudio, 1, "not json", 103, ""},
        {"share without component", &RTopic::kRoomShare, 0, "", 103, ""},
        {"terms without component", &RTopic::kTerms, 0, "", 103, ""},
        {"drop user without component", &RTopic::kTermsId, 1, R"({"userOper":5})", 103, ""},
        {"term audio without component", &RTopic::kTermsAudio, 1, R"({"value":3})", 100, ""},
        {"audios without component", &RTopic::kAudios, 0, "", 103, ""},
        {"videos without component", &RTopic::kVideos, 0, "", 103, ""},
        {"engine data before init", &RTopic::kRoot, 0, "", 102, nullptr},
        {"engine remove", &RTopic::kRoot, 2, "", 102, ""},
        {"unknown room member", &roomOther, 0, "", 101, ""},
    };
    runCases(ctrl, std::begin(without), std::end(without));

    // This update on the root topic creates the components. It is asserted because the second
    // table and the getTermComponet() call further down depend on it; repeating it later answers
    // 102.
    ASSERT_EQ(ctrl.handleRMessage(busRequest(RTopic::kRoot, 1, "{}")).result.code, 100u);
    ASSERT_NE(RRtcPluginMgr::instance()->getRoomComponet(), nullptr);

    // The answer to an operation that matches nothing differs by topic: value 3 on room audio
    // gives 103, while value 5 on terminal audio gives 100. Both reject a body that does not parse
    // with 102.
    const Case with[] = {
        {"room audio value 3 is no operation", &RTopic::kRoomAudio, 1, R"({"value":3})", 103, ""},
        {"room audio not json", &RTopic::kRoomAudio, 1, "not json", 102, "decode fail"},
        {"share not json even for a get", &RTopic::kRoomShare, 0, "not json", 102, "decode fail"},
        {"share operation 7 is none", &RTopic::kRoomShare, 1, R"({"shareoperate":7})", 103, ""},
        {"video state only on get", &RTopic::kRoomVideo, 1, "", 103, ""},
        {"drop user needs operation 5", &RTopic::kTermsId, 1, R"({"userOper":4})", 103, ""},
        {"rename needs an update", &RTopic::kTermsName, 0, R"({"userOper":4})", 103, ""},
        {"hand up needs a record", &RTopic::kTermsIsHandUp, 1, "oops", 103, ""},
        {"term audio value 5 calls nothing", &RTopic::kTermsAudio, 1, R"({"value":5})", 100, ""},
        {"term audio not json", &RTopic::kTermsAudio, 1, "oops", 102, "decode fail"},
        {"engine init twice", &RTopic::kRoot, 1, "{}", 102, nullptr},
        {"unknown room member", &roomOther, 1, "", 101, ""},
    };
    runCases(ctrl, std::begin(with), std::end(with));

    // The processors sign the requests they handle, and the terminal
    // handlers add the component's name.
    const auto audio = ctrl.handleRMessage(busRequest(RTopic::kTermsAudio, 1, R"({"value":5})"));
    // Must hold before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(audio.header.traces.empty());
    EXPECT_EQ(audio.header.traces.back(),
              RRtcPluginMgr::instance()->getTermComponet()->getSignName());
}

// The share handler announces its outcome itself: the subscribers hear the
// request before, never after.
TEST(BusProcessorsTest, ShareRequestsSkipTheAfterNotice)
{
    // The inherited constructor registers the object for both endpoints. The two overrides count
    // notices that the base class ignores.
    struct Subscriber : hubtest::RecordingSubscriber
    {
        using RecordingSubscriber::RecordingSubscriber;
        void befor(slothjson::RMessage_t *) override { ++before; }
        void after(slothjson::RMessage_t *) override { ++afterCount; }
        int before = 0, afterCount = 0;
    } subscriber({RTopic::kRoomShare, RTopic::kRoomVideo});
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    ctrl.handleRMessage(busRequest(RTopic::kRoomShare, 0, "not json"));
    EXPECT_EQ(subscriber.before, 1);
    EXPECT_EQ(subscriber.afterCount, 0);
    ctrl.handleRMessage(busRequest(RTopic::kRoomVideo, 0, ""));
    // The counts run on from the share request: before goes from 1 to 2 and afterCount from 0 to
    // 1, so the one after notice belongs to the video request.
    EXPECT_EQ(subscriber.before, 2);
    EXPECT_EQ(subscriber.afterCount, 1);
}

namespace {

// Login manager that keeps its calls as texts in the order they came, so a test can compare the
// whole sequence. The two ConnectWs overloads stay distinguishable because the one with data
// appends it after a colon.
class Login : public RRtcLoginManagerSeam
{
public:
    void loginIn(slothjson::RMessage_t *) override { calls.push_back("loginIn"); }
    void disConnectWs() override { calls.push_back("disConnectWs"); }
    void ConnectWs() override { calls.push_back("ConnectWs"); }
    void ConnectWs(const std::string &data) override { calls.push_back("ConnectWs:" + data); }
    void cleancatcheterminal() override { calls.push_back("clean"); }
    std::string getDomain() override { return "d.example"; }
    // Accepts exactly "{}", which lets the test choose between an accepted and a refused options
    // update.
    bool updateUserOptions(const std::string &data) override { return data == "{}"; }
    void getConferenceList(bool) override { calls.push_back("conferences"); }
    void getLives(bool) override { calls.push_back("lives"); }
    std::vector<std::string> calls;
};

// Unlike busRequest, this lets the caller choose the sender, on which the handling of a quit
// depends.
slothjson::RMessage_t appRequest(const char *endpoint, int action, const char *from,
                                 const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("app", endpoint, "razuvoda", from, 1, action), data);
}

} // namespace

TEST(AppAndLoginProcessorsTest, WorkThroughTheLoginManager)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    hubtest::RecordingUi ui;
    ctrl.setDaveVOCallback(&ui);
    // The processors are built without a reference to ctrl. They look up the login manager when a
    // request comes, so the setLoginManager calls below take effect on these same objects.
    RMsgAppProcess app;
    RMsgLoginProcess loginProcess;
    slothjson::RMessage_t quit = appRequest("homepage:quit", 1, "client", "");
    ASSERT_NE(ctrl.getLoginMgrBusiness(), nullptr); // the hub's own
    ctrl.setLoginManager(nullptr);
    EXPECT_EQ(app.update(&quit).result.code, 103u); // no login manager

    Login login;
    ctrl.setLoginManager(&login);
    slothjson::RSandripLoginRsp_t rsp;
    // This cached flag is what the homepage request below reads back as true.
    rsp.iscmdloadhomepage = 1;
    cache.updateRestfulLoginRsp(rsp);
    slothjson::RMessage_t home = appRequest("app:cmd:loginhomepage", 0, "client", "mine");
    const auto homeAnswer = app.get(&home);
    EXPECT_EQ(homeAnswer.result.code, 100u);
    EXPECT_EQ(homeAnswer.data, R"({"value":true})"); // the value, not the request's data

    EXPECT_EQ(app.update(&quit).result.code, 100u);
    // The comparison includes the order: the websocket is disconnected before the terminal cache
    // is cleaned.
    EXPECT_EQ(login.calls, (std::vector<std::string>{"disConnectWs", "clean"}));
    EXPECT_TRUE(ui.pushesOf("homepage:quit").empty());
    // The sender decides whether the user interface hears of it: a quit from "client" gave no
    // push, and this one gives exactly one.
    slothjson::RMessage_t quitFromSettings =
        appRequest("homepage:quit", 1, "systemsettingplugin", "");
    app.update(&quitFromSettings);
    EXPECT_EQ(ui.pushesOf("homepage:quit").size(), 1u);
    slothjson::RMessage_t anyRemove = appRequest("app:state", 2, "client", "");
    EXPECT_EQ(app.remove(&anyRemove).result.code, 103u);

    // The bus never reaches the login processor's operations: its table is empty.
    slothjson::RMessage_t domain = appRequest("rrazuvoda:rapp:login:logindomain", 0, "client", "");
    bool notify = true;
    EXPECT_EQ(loginProcess.handleMessage(&domain, notify).result.code, 101u);
    // A direct call goes past the dispatch, so the request that just got 101 now reaches the login
    // manager's domain.
    EXPECT_EQ(loginProcess.get(&domain).data, "d.example");

    login.calls.clear();
    slothjson::RMessage_t options = appRequest("rrazuvoda:rapp:login:options", 1, "client", "{}");
    EXPECT_EQ(loginProcess.update(&options).result.code, 100u);
    // Accepted options lead to a reload of both lists, conferences first.
    EXPECT_EQ(login.calls, (std::vector<std::string>{"conferences", "lives"}));
    slothjson::RMessage_t badOptions = appRequest("rrazuvoda:rapp:login:options", 1, "client", "x");
    EXPECT_EQ(loginProcess.update(&badOptions).result.code, 101u);

    // The push login hands its address and login on; a request without
    // data connects to the address kept before.
    login.calls.clear();
    const std::string handed = R"({"serveraddress":"wss://push.example/ws","token":"t"})";
    slothjson::RMessage_t connect =
        appRequest("rrazuvoda:rapp:login:connectwsserver", 1, "client", handed);
    EXPECT_EQ(loginProcess.update(&connect).result.code, 100u);
    // The request is used again with its data alone changed, so the difference between the two
    // recorded calls comes from the empty data.
    connect.data.clear();
    EXPECT_EQ(loginProcess.update(&connect).result.code, 100u);
    // The handed JSON text is passed on whole, not just the address in it; empty data selects the
    // overload without an argument.
    EXPECT_EQ(login.calls, (std::vector<std::string>{"ConnectWs:" + handed, "ConnectWs"}));

    // A reply never carries back the secrets of the request it answers.
    const std::string secret =
        R"({"account":"ann","password":"hunter2","token":"tok-77","restful":{"secretKey":"sk-5"}})";
    // The flag picks the processor: false goes to app.update, true to loginProcess, where action 2
    // means remove and the other rows mean update. The login request is tried on both processors.
    struct Echo
    {
        const char *endpoint;
        int action;
        bool loginProcess;
    };
    for (const Echo &e : {Echo{"rrazuvoda:rapp:login:loginlogin", 1, false},
                          Echo{"rrazuvoda:rapp:login:loginlogin", 1, true},
                          Echo{"rrazuvoda:rapp:login:checkversion", 1, true},
                          Echo{"rrazuvoda:rapp:login:connectwsserver", 1, true},
                          Echo{"rrazuvoda:rapp:login:options", 2, true}}) {
        slothjson::RMessage_t request = appRequest(e.endpoint, e.action, "client", secret);
        const auto reply = !e.loginProcess ? app.update(&request)
                           : e.action == 2 ? loginProcess.remove(&request)
                                           : loginProcess.update(&request);
        EXPECT_EQ(reply.result.code, 100u) << e.endpoint;
        // One of the hidden values sits a level deeper, inside "restful", so masking the top-level
        // fields alone would fail here.
        for (const char *hidden : {"hunter2", "tok-77", "sk-5"})
            EXPECT_EQ(reply.data.find(hidden), std::string::npos) << e.endpoint << ": " << hidden;
        // Guards against passing the checks above by returning no data: the account name has to
        // survive the masking.
        EXPECT_NE(reply.data.find("ann"), std::string::npos) << "the rest stays: " << e.endpoint;
    }

    // Kept to show that a refused update leaves the cached address alone: "[]" holds no value
    // field and answers 101.
    const std::string before = cache.selectWsServer();
    slothjson::RMessage_t ws = appRequest("rrazuvoda:rapp:login:wsserver", 1, "client", "[]");
    EXPECT_EQ(loginProcess.update(&ws).result.code, 101u);
    EXPECT_EQ(cache.selectWsServer(), before);
    ws.data = R"({"value":"wss://push.example/ws"})";
    EXPECT_EQ(loginProcess.update(&ws).result.code, 100u);
    EXPECT_EQ(cache.selectWsServer(), "wss://push.example/ws");
    // login was declared after ctrl and is destroyed first, so the hub must drop the pointer
    // before the test ends.
    ctrl.setLoginManager(nullptr);
}
