/*
 * Sends hand-built messages into a master control and checks where each one ends up: in a routed
 * process, at the UI callback, on the bus, or in the immediate or queued push path. Most cases
 * share a fixture with a real cache, a control over it and a recording UI, so an effect can be
 * read from the answer, the cache or the recorder. A queued push stays put until a UI callback is
 * set, so the queue tests fill the queue, count it, set the callback and then wait for delivery.
 * The tests of construction and lifetime make their own controls, some without a cache, because
 * the way a control is made decides which parts it has.
 */
#include "HubRecorders.h"
#include "TestProcessors.h"

#include "messages/RAppConfigGroups_t.h"
#include "messages/RSelectVideoOptions_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcConfigMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcGuiMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcAudiencemgrbusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcGroupMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazUvodaMessageRouter.h"
#include "rtcbusiness/shared/hub/RRazuvodaOptionsProcess.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcPlaceholderProcess.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"
#include "rtcbusiness/shared/hub/RRtcRouterTable.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketForCloud.h"
#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"
#include "rtcbusiness/shared/login/RRtcLoginProcess.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <list>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <vector>

using namespace Zq::RRtc;
using hubtest::RecordingUi;
using Zq::RMessage::RMessageTool;

namespace {

// The defaults give a schema-0 message from "client" to the hub itself. Addressing it to "davevo"
// sends it to the UI callback instead, and schema 1 sends it to the bus whatever the address says.
// In the option topics action 0 reads and action 1 writes.
slothjson::RMessage_t request(const std::string &endpoint, int action,
                              const std::string &data = std::string(), int schema = 0,
                              const char *to = "razuvoda")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("client", endpoint.c_str(), to, "client", schema, action),
        data);
}

// A push is an action-1 message addressed to the UI. It still carries "client" as its sender here,
// which lets a test see that the control stamps its own name on delivery.
slothjson::RMessage_t push(const std::string &endpoint, const std::string &data)
{
    return request(endpoint, 1, data, 0, "davevo");
}

// GoogleTest builds a new fixture object for each test, so no cached option, queued push or
// remembered delivery carries over from one test to the next.
class MasterControlTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one, so what it registers is
    // shared by all tests of the fixture.
    static void SetUpTestSuite() { hubtest::registerTestProcessors(); }
    RRazUvodaCache cache;
    // Takes the address of the cache, so the cache has to stay declared above it: members are
    // built in declaration order and destroyed in reverse, which keeps the cache alive for as long
    // as the control exists.
    RRtcMasterControl ctrl{&cache};
    RecordingUi ui;
};

} // namespace

// ---- the routing table as data ---------------------------------------------

// The 370 topics of the table and the called terminal's roll-call result,
// which the engine callback posts and the conference process keeps.
TEST(RouterTableTest, SixteenRulesOfThreeHundredSeventyOneDistinctTopics)
{
    const auto &table = routerRuleTable();
    ASSERT_EQ(table.size(), 16u);
    std::set<std::string> topics, classes;
    std::size_t total = 0;
    for (const auto &rule : table) {
        // The second value of insert is false when the element was already there, so a class named
        // by two rules fails here, and a topic listed twice fails in the inner loop.
        EXPECT_TRUE(classes.insert(rule.processClass).second) << rule.processClass;
        for (const auto &e : rule.endpoints) {
            EXPECT_TRUE(topics.insert(e).second) << "in two rules: " << e;
            ++total;
        }
    }
    // The total counts entries, not set members. Together with the insert checks above it proves
    // 371 different topics; a duplicate that hid a lost topic would keep the total right but fail
    // its insert.
    EXPECT_EQ(total, 371u);
    EXPECT_EQ(topics.count("conferences:id:rollcallstates:terminal:result"), 1u);
    // The wire's own spellings.
    for (const char *odd :
         {"terminals:paticipants", "terminals:id:states:handup:respones",
          "rrazuvoda:rapp:config:groups:id:idmodules:id:props:id",
          "action:device:canera:id:presetposition", "conferences:meetlist:id:detial"})
        EXPECT_EQ(topics.count(odd), 1u) << odd;
}

namespace {

// The processes the library builds: each of them must answer its rule's
// topics in place of a placeholder.
const std::set<std::string> &builtProcesses()
{
    // A class the library starts to build has to be added here. From then on the routing test
    // fails if one of its topics still ends at a placeholder, or if no rule names the class.
    static const std::set<std::string> built = {
        "RRtcTerminalProcess",     "RRtcTerminalStatusProcess",
        "RRtcModeMgrProcess",      "RRazuvodaOptionsProcess",
        "RRazuvodaRestfulProcess", "RRtcGroupProcess",
        "RRtcConfigProcess",       "RRtcGuiProcess",
        "RRtcSideEventProcess",    "RRtcLoginProcess",
        "RRtcDeviceProcess",       "RRtcAudiencesProcess"};
    return built;
}

// The class of a process as its type says, without its namespaces; for a
// placeholder the class it stands in for.
std::string classOf(const Zq::RMessage::RMessageProcess &process)
{
    // This has to come before the type name is used: placeholders for different rules share one
    // C++ type, and only className() tells which rule one answers for.
    if (const auto *placeholder = dynamic_cast<const RRtcPlaceholderProcess *>(&process))
        return placeholder->className();
    int status = 0;
    // With a null buffer the function allocates the result with malloc, so the caller has to
    // release it with free. On failure it returns null and a nonzero status; the raw type name is
    // used then, and free(nullptr) does nothing.
    char *name = abi::__cxa_demangle(typeid(process).name(), nullptr, nullptr, &status);
    std::string full = status == 0 && name ? name : typeid(process).name();
    std::free(name);
    // The name starts two characters after the last "::" begins. In
    // "Zq::RAppBusiness::RRtcLoginProcess" that is at index 16, so the text from index 18 on
    // remains, "RRtcLoginProcess". A name without a namespace is returned whole.
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

} // namespace

// Every topic of the table reaches its own process through the master
// control, and only that one; a process the library builds is never left
// to a placeholder.
TEST_F(MasterControlTest, EveryTopicReachesTheProcessOfItsRule)
{
    for (const auto &rule : routerRuleTable()) {
        for (const auto &endpoint : rule.endpoints) {
            slothjson::RMessage_t msg = request(endpoint, 0);
            // The router is asked directly first, because the answer alone does not say which
            // process gave it. The same message then goes through the control, which ties the
            // answer to the process found.
            Zq::RMessage::RMessageProcess *process = ctrl.router()->route(&msg);
            ASSERT_NE(process, nullptr) << endpoint;
            const auto answer = ctrl.handleRMessage(msg);
            if (auto *placeholder = dynamic_cast<RRtcPlaceholderProcess *>(process)) {
                EXPECT_EQ(placeholder->className(), rule.processClass) << endpoint;
                EXPECT_EQ(builtProcesses().count(rule.processClass), 0u)
                    << rule.processClass << " is built but left to a placeholder";
                // A placeholder answers 103 to whatever it gets. A built process may accept or
                // refuse a bare read without data, so below only code 0 is ruled out, the code of
                // a topic that no process takes.
                EXPECT_EQ(answer.result.code, 103u) << endpoint;
            } else {
                EXPECT_EQ(classOf(*process), rule.processClass) << endpoint;
                EXPECT_NE(answer.result.code, 0u) << endpoint;
            }
        }
    }
    // Every built class has a rule.
    std::set<std::string> classes;
    // The loop above goes from rules to processes and would not notice a built class that no rule
    // names. This check goes the other way.
    for (const auto &rule : routerRuleTable())
        classes.insert(rule.processClass);
    for (const auto &built : builtProcesses())
        EXPECT_EQ(classes.count(built), 1u) << built;
}

// A placeholder keeps what it is given only for a test that asks: the
// running program's would grow with every message.
TEST(PlaceholderProcessTest, KeepsNothingUnlessATestAsks)
{
    // The recording switch is global, but a placeholder takes its value when it is constructed.
    // This one is made while it is off and the next while it is on. It is off again before any
    // message is sent, yet the second still records, and placeholders made by later tests stay
    // quiet.
    RRtcPlaceholderProcess quiet(nullptr, "RRtcDeviceProcess");
    RRtcPlaceholderProcess::setRecording(true);
    RRtcPlaceholderProcess recording(nullptr, "RRtcDeviceProcess");
    RRtcPlaceholderProcess::setRecording(false);
    for (int i = 0; i < 3; ++i) {
        // The actions run 0, 1, 2, so each record differs in its prefix and the list below also
        // proves the order of arrival. An entry is the action, a colon and the endpoint.
        slothjson::RMessage_t msg = request("action:device:cameras", i % 3);
        EXPECT_EQ(quiet.handle_msg_by_router(&msg).result.code, 103u);
        EXPECT_EQ(recording.handle_msg_by_router(&msg).result.code, 103u);
    }
    EXPECT_TRUE(quiet.received().empty());
    EXPECT_EQ(recording.received(),
              (std::list<std::string>{"0:action:device:cameras", "1:action:device:cameras",
                                      "2:action:device:cameras"}));
}

// A topic has to match exactly, in case and to the last character. "controlbar:" with its closing
// colon has a process and "controlbar" has none; "pollList" is found and "polllist" is not. A
// shared prefix decides nothing either: topics under "conferences:id:states" go to different
// processes.
TEST_F(MasterControlTest, TopicsThatLookAlikeRouteApart)
{
    const struct
    {
        const char *endpoint;
        const char *process; // empty: no process
    } cases[] = {
        {"conferences:id:states:otherapplyshare", "RRtcConferenceProcess"},
        {"conferences:id:states:record", "RRtcConferenceCtrlProcess"},
        {"conferences:meetlist:meets", "RRtcSideEventProcess"},
        {"action:device:cameras", "RRtcConferenceProcess"},
        {"action:device:cameras:notify", "RRtcDeviceProcess"},
        {"audiences:id:askforpresidiumstatus", "RRtcAudiencesProcess"},
        {"audiences:id:to:audiences", "RRtcConferenceProcess"},
        {"rrazuvoda:options:davevo:primyscreen:controlbar:", "RRazuvodaOptionsProcess"},
        {"rrazuvoda:options:davevo:primyscreen:controlbar", ""},
        {"rrazuvoda:options:layout", ""},
        {"restfuls:appversion", ""},
        {"Terminals", ""},
        {"zq:rmessage:endpoint:razuvoda:layout:layouts:pollList", "RRtcModeMgrProcess"},
        {"zq:rmessage:endpoint:razuvoda:layout:layouts:polllist", ""},
        {"app:state", "RRtcLoginProcess"},
        {"app:cmd:joinmeeting", "RRazuvodaRestfulProcess"},
        {"app:cmd:loginhomepage", "RRazuvodaRestfulProcess"},
        {"layouts:id:filter", "RRtcModeMgrProcess"},
    };
    for (const auto &c : cases) {
        slothjson::RMessage_t msg = request(c.endpoint, 0);
        Zq::RMessage::RMessageProcess *process = ctrl.router()->route(&msg);
        if (*c.process == '\0') {
            EXPECT_EQ(process, nullptr) << c.endpoint;
            const auto answer = ctrl.handleRMessage(msg);
            // A topic without a process still gets a response, but with code 0 and fixed filler
            // texts. That keeps it apart from 103 and 104, which come from a process that did get
            // the message and refused it.
            EXPECT_EQ(answer.result.code, 0u) << c.endpoint;
            EXPECT_EQ(answer.result.des, "rinvaliddes");
            EXPECT_EQ(answer.data, "rinvaliddata");
        } else {
            ASSERT_NE(process, nullptr) << c.endpoint;
            EXPECT_EQ(classOf(*process), c.process) << c.endpoint;
        }
    }
}

// ---- requests ---------------------------------------------------------------

// A schema-0 request goes from its envelope text through the router to the
// options process, which stores into the real cache; a get reads it back.
TEST_F(MasterControlTest, SchemaZeroRoundTripFromEnvelopeText)
{
    const std::string text =
        R"({"header":{"id":7,"sign":"client","endpoint":"rrazuvoda:options:cmd","to":"razuvoda",)"
        R"("from":"client","traces":[],"schema":0,"action":1},"data":"abc"})";
    slothjson::RMessage_t msg;
    // Parsing real envelope text, where the other tests build the message in code, also covers the
    // field names and types that a sender outside has to use.
    ASSERT_TRUE(slothjson::load_from_string(text, msg));
    const auto stored = ctrl.handleRMessage(msg);
    EXPECT_EQ(stored.result.code, 100u);
    // A successful write echoes the stored text as its data, so the cache is read separately below
    // to prove that the value really arrived there.
    EXPECT_EQ(stored.data, "abc");
    EXPECT_EQ(cache.selectCmdOptions(), "abc");
    // The answer travels back the way the request came: the request went from "client" to
    // "razuvoda", so the two names change places.
    EXPECT_EQ(stored.header.to, "client");
    EXPECT_EQ(stored.header.from, "razuvoda");

    const auto read = ctrl.handleRMessage(request("rrazuvoda:options:cmd", 0));
    EXPECT_EQ(read.result.code, 100u);
    EXPECT_EQ(read.data, "abc");
    // This topic knows reading and writing only. Action 2 reaches the same process and is refused
    // there with 103, not with the 0 of an unrouted topic.
    EXPECT_EQ(ctrl.handleRMessage(request("rrazuvoda:options:cmd", 2)).result.code, 103u);
}

// The schema is looked at before the address. The recording UI is set on purpose: if the order
// were turned round, the request would show up in the recorder and the answer would be
// "ui-answer".
TEST_F(MasterControlTest, SchemaOneGoesToTheBusEvenWhenAddressedToTheUi)
{
    ctrl.setDaveVOCallback(&ui);
    const auto answer =
        ctrl.handleRMessage(request("v2:razuvoda:rooms:room:id:lock", 0, "", 1, "davevo"));
    EXPECT_EQ(answer.result.code, 100u);
    EXPECT_EQ(answer.data, "RMsgRoomProcess");
    EXPECT_TRUE(ui.requests().empty());
}

TEST_F(MasterControlTest, RequestToTheUiGoesToTheCallback)
{
    // Without a callback there is nobody to ask, and the request gets code 0, as an unrouted topic
    // does.
    EXPECT_EQ(ctrl.handleRMessage(request("anything", 0, "", 0, "davevo")).result.code, 0u);
    ctrl.setDaveVOCallback(&ui);
    const auto answer = ctrl.handleRMessage(request("anything", 0, "x", 0, "davevo"));
    EXPECT_EQ(answer.data, "ui-answer");
    ASSERT_EQ(ui.requests().size(), 1u);
    slothjson::RMessage_t seen;
    // The callback receives the request as serialized text, so it has to be parsed again before
    // its fields can be compared.
    ASSERT_TRUE(slothjson::load_from_string(ui.requests()[0], seen));
    EXPECT_EQ(seen.header.endpoint, "anything");
    EXPECT_EQ(seen.data, "x");
}

// Outside input never keeps an internal sender name.
TEST_F(MasterControlTest, OutsideRequestsGetTheSenderOfTheirClass)
{
    using Sender = RRtcMasterControl::SenderClass;
    // From the user interface only the hub's internal names are replaced, by "client"; names such
    // as "client:pad" pass unchanged. From the debugger the sender becomes "debugserver", even
    // where it gave the harmless "client".
    const struct
    {
        const char *from;
        Sender sender;
        const char *seen;
    } cases[] = {
        {"rtcengine", Sender::UserInterface, "client"},
        {"razuvoda", Sender::UserInterface, "client"},
        {"client:pad", Sender::UserInterface, "client:pad"},
        {"systemsettingplugin", Sender::UserInterface, "systemsettingplugin"},
        {"client", Sender::Debugger, "debugserver"},
        {"rtcengine", Sender::Debugger, "debugserver"},
    };
    ctrl.setDaveVOCallback(&ui);
    for (const auto &c : cases) {
        slothjson::RMessage_t msg = request("anything", 0, "", 0, "davevo");
        // The helper writes "client" as the sender, so the name under test has to be put in
        // afterwards.
        msg.header.from = c.from;
        ctrl.handleOutsideRMessage(msg, c.sender);
        slothjson::RMessage_t seen;
        // The recorder collects the requests of all rows, so the latest one belongs to this row.
        ASSERT_TRUE(slothjson::load_from_string(ui.requests().back(), seen));
        EXPECT_EQ(seen.header.from, c.seen) << c.from;
    }
}

// ---- the options process ----------------------------------------------------

TEST_F(MasterControlTest, SelectVideoUpdateMergesIntoTheStoredOptions)
{
    // Stands in for the selection thread and counts timer resets, which is how the test sees
    // whether an update counted as a change of the poll duration.
    struct Seam : RRtcSelectionThreadSeam
    {
        void resetPollTimer() override { ++resets; }
        void extrlDisconnect(int) override {}
        int resets = 0;
    } thread;
    ctrl.setVideoThread(&thread);
    // Only two fields of the stored options are altered. The layout version 7 is not mentioned by
    // any row below, so it shows whether a partial update wipes other fields; 120000 differs from
    // the 60000 of the first row, so that row is a real change.
    slothjson::RSelectVideoOptions_t stored = cache.selectSelectVideoOptions();
    stored.layout_version = 7;
    stored.pollduration = 120000;
    cache.setSelectVideoOptions(stored);

    // The rows run in order over one cache, and the resets column is a running total. The first
    // row goes from 120000 to 60000 and resets once; the second stores the same value and adds
    // nothing. The three refused rows leave value and count alone, and the last changes another
    // field only, so the total stays at 1.
    const struct
    {
        const char *data;
        unsigned code;
        int poll;
        int resets;
    } cases[] = {
        {R"({"pollduration":60000})", 100, 60000, 1},
        {R"({"pollduration":60000})", 100, 60000, 1}, // unchanged: no reset
        {"not json", 104, 60000, 1},
        {"[1,2]", 104, 60000, 1},
        {R"({"pollduration":"soon"})", 104, 60000, 1},
        {R"({"isRenderLabel":false})", 100, 60000, 1},
    };
    for (const auto &c : cases) {
        const auto answer =
            ctrl.handleRMessage(request("rrazuvoda:options:selectvideo", 1, c.data));
        EXPECT_EQ(answer.result.code, c.code) << c.data;
        const auto now = cache.selectSelectVideoOptions();
        EXPECT_EQ(now.pollduration, c.poll) << c.data;
        EXPECT_EQ(now.layout_version, 7) << "a partial update keeps the rest: " << c.data;
        EXPECT_EQ(thread.resets, c.resets) << c.data;
    }
    EXPECT_FALSE(cache.selectSelectVideoOptions().isRenderLabel);
    // Nesting deeper than the hub takes from outside is refused, and no depth
    // runs the parser out of stack.
    for (const std::size_t depth : {std::size_t(16), std::size_t(1000000)}) {
        // The brackets sit inside the object, so a depth of 16 makes 17 levels in all. The valid
        // poll duration of 1 comes before them, so a parser that stored fields as it read them
        // would leave 1 in the cache where 60000 is expected.
        const std::string deep =
            R"({"pollduration":1,"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
        EXPECT_EQ(
            ctrl.handleRMessage(request("rrazuvoda:options:selectvideo", 1, deep)).result.code,
            104u)
            << depth;
        EXPECT_EQ(cache.selectSelectVideoOptions().pollduration, 60000) << depth;
    }
    // The thread object is a local of this test and dies before the fixture's control does, so the
    // control has to let go of its pointer here.
    ctrl.setVideoThread(nullptr);
}

TEST(OptionsProcessTest, WithoutCacheEveryHandledTopicIsAParamError)
{
    // Made directly and not through a control, because only so can the process be given no cache
    // at all.
    RRazuvodaOptionsProcess process(nullptr);
    for (const char *endpoint : {"rrazuvoda:options:selectvideo", "rrazuvoda:options:cmd",
                                 "rrazuvoda:options:davevo:primyscreen:titlebar:"}) {
        slothjson::RMessage_t msg = request(endpoint, 0);
        EXPECT_EQ(process.handle_msg_by_router(&msg).result.code, 104u) << endpoint;
        EXPECT_EQ(process.handle_msg_by_router(&msg).data, "param error");
    }
    // This topic is not served for a read, and the refusal with 103 comes even without a cache.
    // The 104 above is therefore kept for topics that would have needed one.
    slothjson::RMessage_t poll = request("rrazuvoda:options:selectvideo:pollduration", 0);
    EXPECT_EQ(process.handle_msg_by_router(&poll).result.code, 103u);
}

// ---- the GUI command process ------------------------------------------------

TEST_F(MasterControlTest, GuiCommandsGoToTheGuiManager)
{
    // Replaces the GUI manager behind the command process, so the rows below test which topics and
    // actions get through to it and how its yes or no becomes a code.
    struct Gui : RRtcGuiManagerSeam
    {
        slothjson::RMessageResponse_t getCmdByType(slothjson::RMessage_t *msg) override
        {
            return RMessageTool::make_code_response(*msg, 100, "cmd-of-type");
        }
        bool updateCmds(const std::string &data) override
        {
            // The text is stored before it is judged, so that a refused one can be seen too.
            // Reading the first character needs a text that is not empty, which holds for the rows
            // that write.
            stored = data;
            return data.front() == '{';
        }
        std::string stored;
    } gui;
    // The master control's own GUI manager works over the real cache.
    EXPECT_EQ(ctrl.handleRMessage(request("rrazuvoda:rapp:cmds:type", 0)).result.code, 104u);
    // A table written to the control's own manager has to be readable by type afterwards. The read
    // names the type as "value":3 and gets the entry whose "type" is 3, recognised by its
    // description.
    EXPECT_EQ(ctrl.handleRMessage(request("rrazuvoda:rapp:cmds", 1,
                                          R"({"cmds":[{"type":3,"description":"three"}]})"))
                  .result.code,
              100u);
    const auto own = ctrl.handleRMessage(request("rrazuvoda:rapp:cmds:type", 0, R"({"value":3})"));
    EXPECT_EQ(own.result.code, 100u);
    EXPECT_NE(own.data.find("three"), std::string::npos) << own.data;
    ctrl.setGuiManager(&gui);
    // Only the plain command topic takes a write. It answers 100 with the written text when the
    // manager accepts it, and 104 with no data when the manager refuses. The login topic and the
    // unknown action 2 give 103 without asking the manager.
    const struct
    {
        const char *endpoint;
        int action;
        const char *data;
        unsigned code;
        const char *answer;
    } cases[] = {
        {"rrazuvoda:rapp:cmds:type", 0, R"({"type":1})", 100, "cmd-of-type"},
        {"rrazuvoda:rapp:cmds", 0, "", 103, ""},
        {"rrazuvoda:rapp:cmds:login", 0, "", 103, ""},
        {"rrazuvoda:rapp:cmds", 1, R"({"cmds":[]})", 100, R"({"cmds":[]})"},
        {"rrazuvoda:rapp:cmds", 1, "no table", 104, ""},
        {"rrazuvoda:rapp:cmds:login", 1, "{}", 103, ""},
        {"rrazuvoda:rapp:cmds", 2, "", 103, ""},
    };
    for (const auto &c : cases) {
        const auto answer = ctrl.handleRMessage(request(c.endpoint, c.action, c.data));
        EXPECT_EQ(answer.result.code, c.code) << c.endpoint << " " << c.action;
        EXPECT_EQ(answer.data, c.answer) << c.endpoint << " " << c.action;
    }
    // "no table" was the last text to reach the manager. The "{}" written to the login topic in a
    // later row would stand here if that topic were passed on.
    EXPECT_EQ(gui.stored, "no table");
    ctrl.setGuiManager(nullptr);
}

// ---- pushes -----------------------------------------------------------------

TEST_F(MasterControlTest, ImmediatePushesDropRepeatsOfLayoutAndSpeaker)
{
    // With no callback set a push cannot be delivered, and the result is -1. With one, 1 means
    // delivered and 0 means dropped as a repeat.
    EXPECT_EQ(ctrl.push_msg(push("terminals:id", "a")), -1);
    ctrl.setDaveVOCallback(&ui);
    const char *layout = "zq:rmessage:endpoint:razuvoda:layout:layouts:id:current";
    const char *speaker = "conferences:id:index:speaker";
    // Layout and speaker each remember their own last delivered data. L1 goes out, its repeat is
    // dropped, L2 goes out, and L1 goes out again because L2 was the last one. The L1 after the
    // speaker pushes is dropped, since these do not touch the layout's memory. Other topics are
    // not compared, so both T pushes arrive, which makes six deliveries.
    const struct
    {
        const char *endpoint;
        const char *data;
        int result;
    } cases[] = {
        {layout, "L1", 1}, {layout, "L1", 0},        {layout, "L2", 1},
        {layout, "L1", 1}, {speaker, "S1", 1},       {speaker, "S1", 0},
        {layout, "L1", 0}, {"terminals:id", "T", 1}, {"terminals:id", "T", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ctrl.push_msg(push(c.endpoint, c.data)), c.result) << c.endpoint << " " << c.data;
    EXPECT_EQ(ui.pushes().size(), 6u);
    for (const auto &m : ui.pushes())
        EXPECT_EQ(m.header.from, "razuvoda");

    // Leaving the conference forgets what was delivered.
    ctrl.handleRMessage(request("conferences:id", 2));
    EXPECT_EQ(ctrl.push_msg(push(layout, "L1")), 1);
    EXPECT_EQ(ctrl.push_msg(push(speaker, "S1")), 1);
    ctrl.handleRMessage(request("conferences:id:chairend", 1));
    EXPECT_EQ(ctrl.push_msg(push(layout, "L1")), 1);
}

// A push whose message its caller hands over answers and delivers as a push
// of a copy does, repeats dropped alike; the caller reads its message after,
// stamped, its text still in it.
TEST_F(MasterControlTest, AnOwnedPushIsDeliveredAsACopiedOneIs)
{
    slothjson::RMessage_t unsent = push("terminals:id", "a");
    EXPECT_EQ(ctrl.pushOwnedMsg(unsent), -1);
    ctrl.setDaveVOCallback(&ui);
    const char *layout = "zq:rmessage:endpoint:razuvoda:layout:layouts:id:current";
    const char *speaker = "conferences:id:index:speaker";
    const std::pair<const char *, const char *> cases[] = {
        {layout, "L1"},  {layout, "L1"},  {layout, "L2"},        {layout, "L1"},
        {speaker, "S1"}, {speaker, "S1"}, {"terminals:id", "T"}, {"terminals:id", "T"},
    };
    // Reduces the deliveries from a given index on to endpoint, data and sender, so that two runs
    // can be compared as plain values.
    const auto delivered = [this](std::size_t from) {
        std::vector<std::tuple<std::string, std::string, std::string>> out;
        const auto all = ui.pushes();
        for (std::size_t i = from; i < all.size(); ++i)
            out.emplace_back(all[i].header.endpoint, all[i].data, all[i].header.from);
        return out;
    };
    std::vector<int> copied;
    for (const auto &[endpoint, data] : cases)
        copied.push_back(ctrl.push_msg(push(endpoint, data)));
    const auto copiedPushes = delivered(0);
    // Leaving the conference forgets what was delivered: the same again.
    ctrl.handleRMessage(request("conferences:id", 2));
    // The second run starts with the same empty memory as the first, so its results have to be the
    // same too: 1, 0, 1, 1, 1, 0, 1, 1.
    std::vector<int> owned;
    for (const auto &[endpoint, data] : cases) {
        slothjson::RMessage_t msg = push(endpoint, data);
        owned.push_back(ctrl.pushOwnedMsg(msg));
        EXPECT_EQ(msg.data, data);
        EXPECT_EQ(msg.header.endpoint, endpoint);
    }
    EXPECT_EQ(owned, copied);
    // The recorder still holds the deliveries of the first run, so the second run begins at the
    // index equal to their number, six.
    EXPECT_EQ(delivered(copiedPushes.size()), copiedPushes);
}

// A focus push replaces a queued one and keeps its place, while nickname pushes are merged only if
// their data is equal. Five pushes thus leave A, F2 and B, in that order.
TEST_F(MasterControlTest, QueuedPushesCoalesceAndArriveOldestFirst)
{
    // No callback yet: the queue only fills.
    const char *focus = "conferences:id:index:focus";
    ctrl.push_msg_v2(push("terminals:id:states:nickname", "A"));
    ctrl.push_msg_v2(push(focus, "F1"));
    ctrl.push_msg_v2(push(focus, "F2"));                         // replaced in place
    ctrl.push_msg_v2(push("terminals:id:states:nickname", "A")); // already queued
    ctrl.push_msg_v2(push("terminals:id:states:nickname", "B")); // another state: appended
    EXPECT_EQ(ctrl.pendingPushCount(), 3u);

    ctrl.setDaveVOCallback(&ui);
    // Delivery runs on the control's push thread, so the test has to wait for the expected count
    // before it looks at the order.
    ASSERT_TRUE(ui.waitFor([](const auto &p) { return p.size() == 3; }));
    const auto got = ui.pushes();
    EXPECT_EQ(got[0].data, "A");
    EXPECT_EQ(got[1].header.endpoint, focus);
    EXPECT_EQ(got[1].data, "F2");
    EXPECT_EQ(got[2].data, "B");
}

// Once the chair has ended the conference, the states queued before are out of date. The end
// notice therefore empties the queue before it is queued itself, and the UI sees nothing else.
TEST_F(MasterControlTest, ChairEndLeavesOnlyItselfQueued)
{
    ctrl.push_msg_v2(push("terminals:id:states:nickname", "A"));
    ctrl.push_msg_v2(push("conferences:id:index:master", "M"));
    ctrl.push_msg_v2(push("conferences:id:chairend", "end"));
    EXPECT_EQ(ctrl.pendingPushCount(), 1u);
    ctrl.setDaveVOCallback(&ui);
    ASSERT_TRUE(ui.waitFor([](const auto &p) { return p.size() == 1; }));
    EXPECT_EQ(ui.pushes()[0].header.endpoint, "conferences:id:chairend");
}

// These states are merged by the terminal their data names, kvalue for audio and termid for video,
// not by the topic alone. Terminal 5's second state takes the place of its first and so still
// arrives ahead of terminal 7's. With the one video state for terminal 9, six pushes leave three.
TEST_F(MasterControlTest, TerminalStatesCoalescePerTerminal)
{
    const char *audio = "terminals:id:states:audio";
    const char *video = "terminals:id:states:video";
    ctrl.push_msg_v2(push(audio, R"({"kvalue":5,"vvalue":1,"type":0})"));
    ctrl.push_msg_v2(push(audio, R"({"kvalue":7,"vvalue":1,"type":0})"));
    ctrl.push_msg_v2(push(audio, R"({"kvalue":5,"vvalue":0,"type":0})")); // replaces terminal 5's
    ctrl.push_msg_v2(push(video, R"({"termid":9,"videoids":[1],"state":1,"type":0})"));
    // The video data has to be readable to find its terminal, so a text that cannot be parsed is
    // not queued and leaves the count unchanged.
    ctrl.push_msg_v2(push(video, "garbage")); // dropped
    ctrl.push_msg_v2(push(video, R"({"termid":9,"videoids":[1],"state":0,"type":0})"));
    EXPECT_EQ(ctrl.pendingPushCount(), 3u);
    ctrl.setDaveVOCallback(&ui);
    ASSERT_TRUE(ui.waitFor([](const auto &p) { return p.size() == 3; }));
    const auto got = ui.pushes();
    EXPECT_EQ(got[0].data, R"({"kvalue":5,"vvalue":0,"type":0})");
    EXPECT_EQ(got[1].data, R"({"kvalue":7,"vvalue":1,"type":0})");
    EXPECT_EQ(got[2].data, R"({"termid":9,"videoids":[1],"state":0,"type":0})");
}

TEST_F(MasterControlTest, OwnTerminalStateSupersedesTheQueue)
{
    // The control finds out from the cache which terminal is its own, so the id has to be there
    // before the pushes are queued. The istate 41 then counts as another terminal and 42 as the
    // own one.
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 42);
    ctrl.push_msg_v2(push("terminals:id:states:nickname", "A"));
    ctrl.push_msg_v2(push("terminals:id", R"({"istate":41})")); // another terminal: queued
    EXPECT_EQ(ctrl.pendingPushCount(), 2u);
    // The own terminal's state clears the two pushes waiting before it and stays alone in the
    // queue.
    ctrl.push_msg_v2(push("terminals:id", R"({"istate":42})"));
    EXPECT_EQ(ctrl.pendingPushCount(), 1u);
    ctrl.setDaveVOCallback(&ui);
    ASSERT_TRUE(ui.waitFor([](const auto &p) { return p.size() == 1; }));
    EXPECT_EQ(ui.pushes()[0].data, R"({"istate":42})");
}

TEST_F(MasterControlTest, NoticesReachTheSubscribersOfTheirEndpoint)
{
    // The subscription names the full endpoint. The second notice below goes to a shorter one that
    // is a prefix of it and must not arrive, which proves that prefixes do not match.
    hubtest::RecordingSubscriber subscriber({"v2:razuvoda:rooms:ws:msg"});
    ctrl.notfiyNewMsg("v2:razuvoda:rooms:ws:msg", "payload");
    ctrl.notfiyNewMsg("v2:razuvoda:rooms:ws", "other");
    ASSERT_EQ(subscriber.notices().size(), 1u);
    const auto n = subscriber.notices()[0];
    EXPECT_EQ(n.data, "payload");
    // A notice goes out as a schema-1 response with the success code 100, and the last entry of
    // its traces names the control as the one that sent it.
    EXPECT_EQ(n.header.schema, 1);
    EXPECT_EQ(n.result.code, 100u);
    ASSERT_FALSE(n.header.traces.empty());
    EXPECT_EQ(n.header.traces.back(), "RRtcMasterControl");
}

// ---- life -------------------------------------------------------------------

TEST(MasterControlLifeTest, HoldsItsPartsAndGoesWithPushesInFlight)
{
    RRazUvodaCache cache;
    RecordingUi ui;
    // Several rounds over the same cache and UI give the shutdown different moments to meet a
    // delivery, and show that one control leaves both usable for the next.
    for (int round = 0; round < 3; ++round) {
        auto ctrl = std::make_unique<RRtcMasterControl>(&cache);
        EXPECT_EQ(ctrl->sign(), "rrtcmastercontrol");
        EXPECT_NE(ctrl->clientForCloud(), nullptr);
        EXPECT_NE(ctrl->getPushMsgBusiness(), nullptr);
        EXPECT_EQ(ctrl->webSocketServerForDebug(), nullptr);
#ifndef QUENLOR_DEBUG_SERVER
        EXPECT_FALSE(ctrl->initWebSocketServer(0)); // not in this build
#endif
        EXPECT_EQ(ctrl->router()->size(), 16u);
        ctrl->setDaveVOCallback(&ui);
        std::atomic<bool> stop{false};
        std::vector<std::thread> pushers;
        for (int t = 0; t < 3; ++t) {
            pushers.emplace_back([&, t] {
                for (int i = 0; i < 200 && !stop; ++i) {
                    // The data runs from 0 to 199, 1000 to 1199 and 2000 to 2199 for the three
                    // threads, so no two are equal and none is merged with a queued one. That
                    // keeps the queue busy while the immediate pushes and requests run beside it.
                    ctrl->push_msg_v2(
                        push("terminals:id:states:nickname", std::to_string(t * 1000 + i)));
                    ctrl->push_msg(push("conferences:id:index:speaker", std::to_string(i)));
                    ctrl->handleRMessage(request("rrazuvoda:options:cmd", 1, "x"));
                }
            });
        }
        // Waiting for a first push makes sure that delivery has begun, so the control is not
        // destroyed before its push thread had any work.
        ASSERT_TRUE(ui.waitFor([](const auto &p) { return !p.empty(); }));
        // The pushers use the control through a reference, so they all have to end before it is
        // destroyed. Only the control's own thread may still be at work then.
        for (auto &t : pushers)
            t.join();
        ctrl.reset(); // the push thread may still be delivering
    }
}

TEST(MasterControlLifeTest, SelectionThreadVersionComesFromTheConfiguration)
{
    // The version is taken over as it is written, so "V4" is not turned into "v4". A configuration
    // without the property gives an empty version.
    const struct
    {
        const char *property; // null: no property
        const char *version;
    } cases[] = {{"v4", "v4"}, {"V4", "V4"}, {"v3", "v3"}, {nullptr, ""}};
    for (const auto &c : cases) {
        RRazUvodaCache cache;
        slothjson::RAppConfigGroups_t groups;
        slothjson::RAppConfigModule_t layout;
        if (c.property)
            layout.options.options["version"] = c.property;
        groups.groups["RTC"].modules["Lurmont"] = layout;
        RRtcMasterControl ctrl(&cache);
        // Built over an application configuration without one (none is
        // installed beside the test), the version is empty; read again once
        // the configuration holds one.
        EXPECT_EQ(ctrl.selectVideoThreadVersion(), "");
        // The configuration is installed after the control was built. One getter reads it again
        // and keeps the result, and the plain one then returns what was kept, so the two are
        // called in this order.
        cache.appConfigTable()->setAppXmlConfig({{"RTCConfig", groups}});
        EXPECT_EQ(ctrl.getSelectVideoThreadVersion(), c.version)
            << (c.property ? c.property : "none");
        EXPECT_EQ(ctrl.selectVideoThreadVersion(), c.version);
    }
    // Without a cache there is no configuration to ask, and the version is "v2", unlike the empty
    // one of a configuration that lacks the property.
    RRtcMasterControl bare;
    EXPECT_EQ(bare.getSelectVideoThreadVersion(), "v2");
}

TEST(MasterControlLifeTest, SettingWithoutWebsocketFactoryMakesNoCloudClient)
{
    RRtcMasterControl bare; // the business base's form
    EXPECT_EQ(bare.clientForCloud(), nullptr);
    Zq::RBrokerSetting empty;
    bare.setSetting(empty);
    EXPECT_EQ(bare.clientForCloud(), nullptr);
    // A control made without a cache still answers, with code 0, though the same topic gets 100
    // from a control over a cache.
    EXPECT_EQ(bare.handleRMessage(request("rrazuvoda:options:cmd", 0)).result.code, 0u);
}

// The sub-businesses this library has are made by the master control, in
// their order; the GUI process reaches the own GUI manager until another is
// set.
TEST(MasterControlLifeTest, SubBusinessesAreMadeInTheirOrder)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    ASSERT_NE(ctrl.appConfig(), nullptr);
    ASSERT_NE(ctrl.getConfigMgr(), nullptr);
    ASSERT_NE(ctrl.getLivesMgr(), nullptr);
    ASSERT_NE(ctrl.guiMgrBusiness(), nullptr);
    ASSERT_NE(ctrl.getGuiMgr(), nullptr);
    ASSERT_NE(ctrl.getRosterMgrBusiness(), nullptr);
    ASSERT_NE(ctrl.loginManager(), nullptr);
    // The list comparison checks the pointers and their order, so a new sub-business has to be
    // added here at its own place. The layout business is handed out under another type and needs
    // the dynamic_cast to be compared as a sub-business.
    const std::list<Zq::RRtc::RRtcBusiness *> expected = {
        ctrl.getConfigMgr(),
        ctrl.guiMgrBusiness(),
        ctrl.getLivesMgr(),
        ctrl.getPushMsgBusiness(),
        ctrl.getRosterMgrBusiness(),
        ctrl.loginManager(),
        ctrl.terminalMgrBusiness(),
        ctrl.getConfMgr(),
        ctrl.groupMgrBusiness(),
        ctrl.audienceMgrBusiness(),
        dynamic_cast<Zq::RRtc::RRtcBusiness *>(ctrl.getLayoutBusiness())};
    EXPECT_EQ(ctrl.subBusinesses(), expected);
    // The layout topics reach the real layout business and mode manager.
    ASSERT_NE(ctrl.getLayoutBusiness(), nullptr);
    ASSERT_NE(ctrl.getModeMgr(), nullptr);
    // The terminal-list manager is the terminal processes' seam.
    EXPECT_EQ(ctrl.getTermMgr(),
              static_cast<Zq::RRtc::RRtcTerminalManagerSeam *>(ctrl.terminalMgrBusiness()));
    // The group and audience managers are their processes' seams.
    EXPECT_EQ(ctrl.getGroupMgr(),
              static_cast<Zq::RRtc::RRtcGroupManagerSeam *>(ctrl.groupMgrBusiness()));
    // The cast turns the manager into its seam type, which adjusts the pointer where the seam is
    // not the first base, so both sides point to the same subobject.
    EXPECT_EQ(ctrl.getAudiencemgrbusiness(),
              static_cast<Zq::RRtc::RRtcAudienceManagerSeam *>(ctrl.audienceMgrBusiness()));
    for (Zq::RRtc::RRtcBusiness *b : ctrl.subBusinesses())
        EXPECT_EQ(b->masterCtrl(), &ctrl);
    EXPECT_NE(ctrl.getRRtcExtenderManager(), nullptr);

    // Made without a cache, the control has no sub-businesses, and the getters for its managers
    // return null, so a caller has to check them.
    RRtcMasterControl bare;
    EXPECT_TRUE(bare.subBusinesses().empty());
    EXPECT_EQ(bare.getGuiMgr(), nullptr);
    EXPECT_EQ(bare.getLoginMgrBusiness(), nullptr);
    EXPECT_EQ(bare.getRosterMgrBusiness(), nullptr);
    EXPECT_EQ(bare.rosterLoadState(), nullptr);
}

// The full hub of the control core with its engine holds the login and
// rosters managers of the shared sources: the login seam and the router's
// login process reach the login manager (it reads and writes the hub's
// cache), the rosters manager keeps the hub's load state, and without REST
// threads their requests are dropped rather than crash.
TEST(MasterControlLifeTest, TheFullHubHoldsTheLoginAndRostersManagers)
{
    RRtcControl control(RRtcControl::Engine::Attached);
    RRtcMasterControl *ctrl = control.masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    Zq::RAppBusiness::RRtcLoginMgrBusiness *login = ctrl->loginManager();
    Zq::RAppBusiness::RRtcRostersMgrBusiness *rosters = ctrl->getRosterMgrBusiness();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(rosters, nullptr);
    EXPECT_EQ(login->masterCtrl(), ctrl);
    EXPECT_EQ(rosters->masterCtrl(), ctrl);
    EXPECT_NE(ctrl->rosterLoadState(), nullptr);
    EXPECT_EQ(ctrl->getRestfulThread(), nullptr);

    // The seam is the login manager seen through the interface the processes use. A domain written
    // to the cache therefore comes back alike through both.
    RRtcLoginManagerSeam *seam = ctrl->getLoginMgrBusiness();
    ASSERT_NE(seam, nullptr);
    ctrl->cache()->updateRestfulLoginDomain("corvend.example");
    EXPECT_EQ(seam->getDomain(), "corvend.example");
    EXPECT_EQ(seam->getDomain(), login->getDomain());
    // The state is set to 0 first, so that the 1 found after the disconnect can only come from
    // that call.
    ctrl->cache()->updateAppState(0);
    seam->disConnectWs();
    EXPECT_EQ(ctrl->cache()->getAppState(), 1);
    slothjson::RMessage_t check = request("rrazuvoda:rapp:login:checkversion", 1);
    // There is no REST thread, so these calls have nowhere to send a request. Returning at all is
    // what is tested here.
    seam->checkVersion(&check);
    seam->getRosters(true);
    seam->getTermitList();

    // The login rule's topics reach the login process over this hub's login
    // manager, no longer a placeholder.
    slothjson::RMessage_t domain = request("rrazuvoda:rapp:login:logindomain", 0);
    // The cast succeeds only for the real login process, so a placeholder left on this rule would
    // give null and fail.
    EXPECT_NE(dynamic_cast<Zq::RAppBusiness::RRtcLoginProcess *>(ctrl->router()->route(&domain)),
              nullptr);
    const auto answer = ctrl->handleRMessage(domain);
    EXPECT_EQ(answer.result.code, 100u);
    EXPECT_EQ(answer.data, "corvend.example");
    slothjson::RMessage_t state = request("app:state", 0);
    EXPECT_EQ(ctrl->handleRMessage(state).result.code, 100u);
    slothjson::RMessage_t wsserver = request("rrazuvoda:rapp:login:wsserver", 1);
    // The login topic takes its value wrapped in an object; the text inside, without the wrapping,
    // is what has to be found in the cache as the service id.
    wsserver.data = R"({"value":"push.corvend.example"})";
    EXPECT_EQ(ctrl->handleRMessage(wsserver).result.code, 100u);
    EXPECT_EQ(ctrl->cache()->selectServiceId(), "push.corvend.example");
}

// The library's control core makes the full hub over its cache: the router
// answers the layout topics and the sub-businesses exist. The application
// business's form (no engine) keeps the cache holder only.
TEST(MasterControlLifeTest, TheControlCoreMakesTheFullHub)
{
    {
        // Engine::None gives a control that has a cache but no router, so code that gets such a
        // control has to test the router before it uses it.
        RRtcControl holder(RRtcControl::Engine::None);
        ASSERT_NE(holder.masterCtrl(), nullptr);
        EXPECT_NE(holder.masterCtrl()->cache(), nullptr);
        EXPECT_EQ(holder.masterCtrl()->router(), nullptr);
    }
    RRtcControl control;
    RRtcMasterControl *ctrl = control.masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_NE(ctrl->cache(), nullptr);
    EXPECT_NE(ctrl->router(), nullptr);
    EXPECT_NE(ctrl->getConfigMgr(), nullptr);
    EXPECT_NE(ctrl->getPushMsgBusiness(), nullptr);
    // The same eleven that the test of their order lists, here reached through the control core.
    EXPECT_EQ(ctrl->subBusinesses().size(), 11u);
    // The answer 100 can only come from a routed process, so this one request shows that the
    // router and the layout part behind it work together.
    const auto modes =
        ctrl->handleRMessage(request("zq:rmessage:endpoint:razuvoda:layout:layouts:modes", 0));
    EXPECT_EQ(modes.result.code, 100u);
}

// The control core's request entry is the master control's, for a caller
// outside the library: its answer is the router's, and an internal sender
// name it gives is not kept.
TEST(MasterControlLifeTest, TheControlCoreAnswersThroughTheMasterControl)
{
    // Declared before the control core and therefore destroyed after it, so the callback outlives
    // the hub that points to it.
    RecordingUi ui;
    RRtcControl control;
    const auto modes =
        control.handleRMessage(request("zq:rmessage:endpoint:razuvoda:layout:layouts:modes", 0));
    EXPECT_EQ(modes.result.code, 100u);
    EXPECT_EQ(control.handleRMessage(request("no:such:topic", 0)).result.code, 0u);
    control.masterCtrl()->setDaveVOCallback(&ui);
    slothjson::RMessage_t toUi = request("anything", 0, "x", 0, "davevo");
    // "rtcengine" is one of the internal names. The control core treats its caller like the user
    // interface, so the UI has to see "client".
    toUi.header.from = "rtcengine";
    EXPECT_EQ(control.handleRMessage(toUi).data, "ui-answer");
    ASSERT_EQ(ui.requests().size(), 1u);
    slothjson::RMessage_t seen;
    ASSERT_TRUE(slothjson::load_from_string(ui.requests()[0], seen));
    EXPECT_EQ(seen.header.from, "client");
    control.masterCtrl()->setDaveVOCallback(nullptr);
}

namespace {
// This clock adds up the processor time of all threads of the process, so a push thread that spins
// shows in it even while the calling thread sleeps. A sum of 1 second and 500000000 nanoseconds
// comes out as 1.5 seconds.
std::chrono::nanoseconds processCpuTime()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
} // namespace

// A push queued while no UI callback is set waits for one without keeping a
// core busy, and goes out once a callback is set.
TEST(MasterControlLifeTest, AQueuedPushWithoutCallbackWaitsWithoutSpinning)
{
    RRazUvodaCache cache;
    RecordingUi ui;
    RRtcMasterControl ctrl(&cache);
    ctrl.push_msg_v2(push("terminals:id:states:nickname", "A"));
    const auto before = processCpuTime();
    // The one place a test watches the clock: what it measures is what the
    // process does while nothing should happen.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto used = processCpuTime() - before;
    // A thread that polled without pause would use close to 2 seconds of processor time during the
    // sleep, and one that waits uses almost none. The limit of 500 milliseconds lies well between
    // the two and leaves room for a slow machine.
    EXPECT_LT(used, std::chrono::milliseconds(500))
        << std::chrono::duration_cast<std::chrono::milliseconds>(used).count() << " ms";
    // The push must not have been dropped for want of a callback. Setting one afterwards has to
    // wake the waiting thread by itself, since no further push follows to do it.
    EXPECT_EQ(ctrl.pendingPushCount(), 1u);
    ctrl.setDaveVOCallback(&ui);
    ASSERT_TRUE(ui.waitFor([](const auto &p) { return p.size() == 1; }));
    EXPECT_EQ(ui.pushes()[0].data, "A");
}
