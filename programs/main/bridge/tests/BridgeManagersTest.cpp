/*
 * Tests the bridge's managers, partly by calling them directly and partly by registering them with
 * an RAppProcess and sending it request envelopes. An answer can come back in two ways, as the
 * return value of sendMessage or as a messageReceived push, so the tests collect the pushes in a
 * vector and check which way was taken. Effects on the meeting client are read from the call log
 * of the RDaveVOClient singleton. That client is shared by the tests, so the log is cleared before
 * the calls of interest and changed client state is set back afterwards.
 */
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "programs/main/bridge/RAppMeetingMgrBusiness.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RAppSettingMgrBusiness.h"
#include "programs/main/bridge/RDavevoBusiness.h"
#include "restclient/operations/RMeetingClientRest.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the serialised envelope the bridge expects. The header names are fixed, so tests vary
// only the endpoint, the action and the data; for the close state and the application state,
// action 0 asks and action 1 sets.
std::string request(const char *endpoint, int action, const std::string &data)
{
    std::string text;
    slothjson::dump_to_string(Zq::RMessage::RMessageTool::make_msg(
                                  Zq::RMessage::RMessageTool::make_msg_header(
                                      "generalsetting", endpoint, "razuvoda", "generalsetting",
                                      Zq::RMessage::eMessageSchemaPlain, action),
                                  data),
                              text);
    return text;
}

// Reads the flag as text rather than as a bool, so a test can tell a stored "false" from a stored
// "0". A missing key gives an empty string.
QString stored(const QString &ini)
{
    QSettings settings(ini, QSettings::IniFormat);
    return settings.value("/generalsetting/closeToTray").toString();
}

// The file is closed when the helper returns, so the text is on disk before a manager opens the
// same path. A failed ASSERT leaves only this helper, not the test that called it.
void writeIni(const QString &ini, const QByteArray &text)
{
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(RAppConfigMgrBusinessTest, TheFlagIsReadOnceAndWrittenBack)
{
    struct IniCase
    {
        const char *text; // null: no file
        bool closeToTray;
        const char *written;
    };
    // Without a file, without the key or with an empty value the flag is true. Both "false" and
    // "0" read as false, and the file then holds the word "false", so "0" doesn't survive the
    // first read.
    const IniCase cases[] = {
        {nullptr, true, "true"},
        {"[generalsetting]\ncloseToTray=\n", true, "true"},
        {"[generalsetting]\ncloseToTray=false\n", false, "false"},
        {"[generalsetting]\ncloseToTray=0\n", false, "false"},
        {"[generalsetting]\ncloseToTray=true\n", true, "true"},
        {"[other]\nx=1\n", true, "true"},
    };
    for (const IniCase &c : cases) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("davevo.ini");
        if (c.text)
            writeIni(ini, c.text);
        RAppConfigMgrBusiness manager(Zq::RRtc::RRtcBusinessConfig(), ini);
        EXPECT_EQ(manager.closeToTray(), c.closeToTray) << (c.text ? c.text : "(none)");
        // No setter has been called at this point, so the stored text shows that the manager
        // writes the flag it settled on back to the file by itself.
        EXPECT_EQ(stored(ini).toStdString(), c.written) << (c.text ? c.text : "(none)");
        EXPECT_EQ(manager.sign(), "RAppConfigMgrBusiness");
    }
}

TEST(RAppConfigMgrBusinessTest, SetAndGetTheCloseState)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    RAppConfigMgrBusiness manager(Zq::RRtc::RRtcBusinessConfig(), ini);

    const std::string bad = request("guiplugin::action:closestate", 1, "not a value");
    // The setter returns the request text unchanged whether or not it could use the data, so only
    // the flag tells a refused value from an accepted one.
    EXPECT_EQ(manager.setCloseState(bad), bad);
    EXPECT_TRUE(manager.closeToTray());

    const std::string off = request("guiplugin::action:closestate", 1, R"({"value":false})");
    EXPECT_EQ(manager.setCloseState(off), off);
    EXPECT_FALSE(manager.closeToTray());
    EXPECT_EQ(stored(ini), "false");

    // Text that is no envelope has no header to answer to, so the result is an empty string.
    EXPECT_EQ(manager.getCloseState("nonsense"), "");
    const std::string ask = request("guiplugin::action:closestate", 0, "");
    slothjson::RMessage_t answer;
    ASSERT_TRUE(slothjson::load_from_string(manager.getCloseState(ask), answer));
    slothjson::RMessage_t asked;
    ASSERT_TRUE(slothjson::load_from_string(ask, asked));
    // The answer carries the id of the question, which lets the asker match the two.
    EXPECT_EQ(answer.header.id, asked.header.id);
    EXPECT_EQ(answer.header.endpoint, "guiplugin::action:closestate");
    slothjson::RSingleValue_bool_t value;
    // Preset to the opposite of the expected value, so a decode that left the field untouched
    // would not pass.
    value.value = true;
    ASSERT_TRUE(slothjson::load_from_string(answer.data, value));
    EXPECT_FALSE(value.value);

    // A new manager reads what the last one stored.
    RAppConfigMgrBusiness again(Zq::RRtc::RRtcBusinessConfig(), ini);
    EXPECT_FALSE(again.closeToTray());
}

TEST(RAppConfigMgrBusinessTest, TheBridgeAnswersTheCloseStateThroughIt)
{
    QTemporaryDir dir;
    RAppProcess process;
    std::vector<std::string> pushes;
    QObject context;
    // The connection ends with `context`, which is declared last and so destroyed first; the
    // lambda can't run on `pushes` after the vector is gone, although `process` outlives it.
    QObject::connect(&process, &RQtProcess::messageReceived, &context,
                     [&pushes](const std::string &text) { pushes.push_back(text); });

    // Without the manager: nothing to say.
    EXPECT_EQ(process.sendMessage(request("guiplugin::action:closestate", 0, "")), QString());
    EXPECT_TRUE(pushes.empty());

    RAppConfigMgrBusiness manager(Zq::RRtc::RRtcBusinessConfig(), dir.filePath("davevo.ini"));
    process.addBusiness(&manager);
    EXPECT_EQ(process.configMgr(), &manager);
    // Setting the state is silent: nothing is returned and nothing is pushed, and only the
    // manager's flag changes.
    EXPECT_EQ(process.sendMessage(request("guiplugin::action:closestate", 1, R"({"value":false})")),
              QString());
    EXPECT_TRUE(pushes.empty());
    EXPECT_FALSE(manager.closeToTray());
    // The answer to a question arrives as a push, while the return value stays empty.
    EXPECT_EQ(process.sendMessage(request("guiplugin::action:closestate", 0, "")), QString());
    ASSERT_EQ(pushes.size(), 1u);
    slothjson::RMessage_t pushed;
    ASSERT_TRUE(slothjson::load_from_string(pushes[0], pushed));
    EXPECT_EQ(pushed.data, R"({"value":false})");

    // The manager is declared after `process` and destroyed before it, so it is taken out first to
    // leave no dangling pointer in the bridge.
    process.removeBusiness(&manager);
    EXPECT_EQ(process.configMgr(), nullptr);
}

} // namespace

namespace {

// Decodes in two steps, first the response envelope and then the value inside its data. It returns
// -1 when either step fails; a code other than 100 is recorded as a failure, but the value is
// still returned.
int stateOf(const QString &reply)
{
    slothjson::RMessageResponse_t response;
    slothjson::RSingleValue_int_t value;
    value.value = -1;
    if (!slothjson::load_from_string(reply.toStdString(), response) ||
        !slothjson::load_from_string(response.data, value))
        return -1;
    EXPECT_EQ(response.result.code, 100);
    return value.value;
}

TEST(RDavevoBusinessTest, TheApplicationStateIsStoredAndAnOpenMeetingIsState3)
{
    RAppProcess process;
    // Without the manager the state topic is pushed on like any other.
    EXPECT_EQ(process.sendMessage(request("app:state", 0, "")), QString());

    RDaveVOClient *client = RDaveVOClient::getInstance();
    RDavevoBusiness manager(Zq::RRtc::RRtcBusinessConfig(), client);
    process.addBusiness(&manager);
    EXPECT_EQ(process.davevoBusiness(), &manager);
    // The reply to a set already carries the new state, so 2 is expected here as well as from the
    // question that follows.
    EXPECT_EQ(stateOf(process.sendMessage(request("app:state", 1, R"({"value":2})"))), 2);
    EXPECT_EQ(stateOf(process.sendMessage(request("app:state", 0, ""))), 2);
    // A value that does not decode changes nothing, and the answer says so.
    for (const char *bad : {"oops", R"({"value":"two"})"}) {
        // Decoded by hand because stateOf expects code 100, while a refused value is answered with
        // 104.
        slothjson::RMessageResponse_t refused;
        ASSERT_TRUE(slothjson::load_from_string(
            process.sendMessage(request("app:state", 1, bad)).toStdString(), refused))
            << bad;
        EXPECT_EQ(refused.result.code, 104) << bad;
    }
    EXPECT_EQ(stateOf(process.sendMessage(request("app:state", 0, ""))), 2);
    // A running meeting is reported as 3 in place of the stored 2. The stored value isn't
    // overwritten: 2 is back once the meeting has ended.
    client->setMeetingRunning(true, "1");
    EXPECT_EQ(stateOf(process.sendMessage(request("app:state", 0, ""))), 3);
    client->setMeetingRunning(false);
    // A manager that replaces this one keeps the state.
    RDavevoBusiness later(Zq::RRtc::RRtcBusinessConfig(), nullptr);
    // This manager has no client, so the 2 it reports can't come from a meeting. It was never told
    // the value either, which shows that the state isn't kept in a single manager.
    process.addBusiness(&later);
    EXPECT_EQ(stateOf(process.sendMessage(request("app:state", 0, ""))), 2);
    // Sets the state back to 0 while a manager is still registered to take the request.
    process.sendMessage(request("app:state", 1, R"({"value":0})"));
    process.removeBusiness(&later);
}

} // namespace

namespace {

TEST(RAppSettingMgrBusinessTest, SettingsTopicsAreAnsweredByTheManagerOnceRegistered)
{
    RAppProcess process;
    std::vector<std::string> pushes;
    QObject context;
    QObject::connect(&process, &RQtProcess::messageReceived, &context,
                     [&pushes](const std::string &text) { pushes.push_back(text); });
    const char *topics[] = {"rrazuvoda:rapp:action:serverinfo", "rrazuvoda:rapp:action:domaininfo",
                            "rrazuvoda:rapp:action:personalinfo",
                            "rrazuvoda:rapp:action:generalsetjoininfo"};
    for (const char *topic : topics)
        process.sendMessage(request(topic, 0, ""));
    EXPECT_EQ(pushes.size(), 4u) << "without the manager they go on to every plug-in";

    pushes.clear();
    // The default configuration names no business, yet registering the manager is enough for the
    // topics to be taken: the replies are empty and nothing is pushed on.
    RAppSettingMgrBusiness manager{Zq::RRtc::RRtcBusinessConfig()};
    process.addBusiness(&manager);
    for (const char *topic : topics)
        EXPECT_EQ(process.sendMessage(request(topic, 0, "")), QString()) << topic;
    EXPECT_TRUE(pushes.empty());
    // Asking for the join information with action 1 is no settings question.
    process.sendMessage(request("rrazuvoda:rapp:action:generalsetjoininfo", 1, ""));
    EXPECT_EQ(pushes.size(), 1u);
    process.removeBusiness(&manager);
}

// The business's side of the received-streams query: answers with the
// code it is given and the request's header sent back by the business.
class StreamsBusiness : public Zq::RRtc::RRtcMasterControl
{
public:
    int code = 100;
    // Keeps the requests received, so the test can check that the query reached the business
    // exactly once and with its endpoint intact.
    std::vector<slothjson::RMessage_t> asked;
    slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg) override
    {
        asked.push_back(msg);
        slothjson::RMessageResponse_t response =
            Zq::RMessage::RMessageTool::make_code_response(msg, code, "{\"streams\":[1]}");
        // Set for both codes alike, so a different `to` in the pushed answer must have been put
        // there after this stub returned.
        response.header.from = "razuvoda";
        response.header.to = "generalsetting";
        return response;
    }
};

TEST(RAppSettingMgrBusinessTest, TheReceivedStreamsQueryGoesToTheBusinessAndItsAnswerIsPushed)
{
    const std::string query = request("conferences:id:infos:recvstreams", 0, "{}");
    {
        // A bridge of its own, without a manager, shows the default route: the query is pushed on
        // byte for byte.
        RAppProcess process;
        std::vector<std::string> pushes;
        QObject context;
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [&pushes](const std::string &text) { pushes.push_back(text); });
        EXPECT_EQ(process.sendMessage(query), QString());
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0], query) << "without the manager it goes on to every plug-in";
    }
    struct StreamsCase
    {
        int code;
        const char *endpoint; // of the pushed answer
        const char *to;
    };
    // The stub builds both answers the same way apart from the code. With 100 its header comes
    // through but its {"streams":[1]} is dropped, leaving empty data; with 104 the endpoint, the
    // receiver and the data are all replaced by the invalid markers.
    const StreamsCase cases[] = {
        {100, "conferences:id:infos:recvstreams", "generalsetting"},
        {104, "rinvalidendpoint", "rinvalidto"},
    };
    for (const StreamsCase &c : cases) {
        // Declared before the manager and the bridge, so the business outlives the manager whose
        // configuration points to it.
        StreamsBusiness business;
        business.code = c.code;
        RAppSettingMgrBusiness manager{Zq::RRtc::RRtcBusinessConfig(&business)};
        RAppProcess process;
        process.addBusiness(&manager);
        std::vector<std::string> pushes;
        QObject context;
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [&pushes](const std::string &text) { pushes.push_back(text); });
        EXPECT_EQ(process.sendMessage(query), QString()) << c.code;
        ASSERT_EQ(business.asked.size(), 1u) << c.code;
        EXPECT_EQ(business.asked[0].header.endpoint, "conferences:id:infos:recvstreams");
        ASSERT_EQ(pushes.size(), 1u) << c.code;
        slothjson::RMessage_t pushed;
        ASSERT_TRUE(slothjson::load_from_string(pushes[0], pushed)) << pushes[0];
        EXPECT_EQ(pushed.header.endpoint, c.endpoint) << c.code;
        EXPECT_EQ(pushed.header.to, c.to) << c.code;
        // The answer says the query was taken; the streams come by their own push.
        EXPECT_EQ(pushed.data, c.code == 100 ? "" : "rinvaliddata") << c.code;
        process.removeBusiness(&manager);
    }
    RAppSettingMgrBusiness manager{Zq::RRtc::RRtcBusinessConfig()};
    // Refused before any business is needed: this manager has none, and the text doesn't decode.
    EXPECT_EQ(manager.getRecvStreams("no envelope"), "");
}

} // namespace

namespace {

// Returns the singleton's log since the last clearCalls. Comparing the whole vector also catches
// extra calls and a changed order.
std::vector<std::string> clientCalls()
{
    return RDaveVOClient::getInstance()->calls();
}

struct EncodeCase
{
    const char *ini;
    int level;
};

TEST(RAppMeetingMgrBusinessTest, TheEncodeTypeFollowsTheConfiguredVideoSize)
{
    // An entry matches when its width, height and rate equal those under [video]. "720p 1280 720
    // 24 5 6" matches 1280x720 at 24 and gives 1; a rate of 25 doesn't match and gives 0. In the
    // third case one entry has a seventh field and the other a doubled space with a field too few,
    // so neither counts. In the fourth, the match is the second entry and gives 2. An empty file
    // gives 0.
    const EncodeCase cases[] = {
        {"[video]\nFrameRate_w=1280\nFrameRate_h=720\nFrameRate=24\n"
         "[videoencodelevel]\nhd=\"720p 1280 720 24 5 6\"\n",
         1},
        {"[video]\nFrameRate_w=1280\nFrameRate_h=720\nFrameRate=24\n"
         "[videoencodelevel]\nhd=\"720p 1280 720 25 5 6\"\n",
         0},
        {"[video]\nFrameRate_w=1280\nFrameRate_h=720\nFrameRate=24\n"
         "[videoencodelevel]\nhd=\"720p 1280 720 24 5 6 7\"\nhe=\"720p  1280 720 24 5\"\n",
         0},
        {"[video]\nFrameRate_w=1920\nFrameRate_h=1080\nFrameRate=24\n"
         "[videoencodelevel]\na=\"x 1 1 1 1 1\"\nfhd=\"1080p 1920 1080 24 0 0\"\n",
         2},
        {"", 0},
    };
    for (const EncodeCase &c : cases) {
        QTemporaryDir dir;
        const QString ini = dir.filePath("davevo.ini");
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.ini);
        // The manager reads the file by its path in its constructor or later, so the buffered text
        // has to be written out first.
        file.close();
        RAppMeetingMgrBusiness manager(Zq::RRtc::RRtcBusinessConfig(), nullptr, nullptr, ini);
        EXPECT_EQ(manager.videoEncodeLevel(), c.level) << c.ini;
    }
}

TEST(RAppMeetingMgrBusinessTest, DisplayOptionsReachTheMeetingClient)
{
    QTemporaryDir dir;
    // The REST client answers the meeting client's questions, as the
    // program's set-up hands it down.
    RDaveVOClient::setService(std::make_shared<RMeetingClientRest>());
    // The service goes with the test, as it goes with the program.
    struct ServiceReset
    {
        // Done in a destructor so that it also happens when a failed ASSERT leaves the test early.
        // Being declared before the manager and the bridge, it runs after both are gone.
        ~ServiceReset() { RDaveVOClient::setService(nullptr); }
    } serviceReset;
    RDaveVOClient *client = RDaveVOClient::getInstance();
    RAppMeetingMgrBusiness manager(Zq::RRtc::RRtcBusinessConfig(), client, nullptr,
                                   dir.filePath("davevo.ini"));
    RAppProcess process;
    process.addBusiness(&manager);
    std::vector<std::string> pushes;
    QObject context;
    QObject::connect(&process, &RQtProcess::messageReceived, &context,
                     [&pushes](const std::string &text) { pushes.push_back(text); });

    client->clearCalls();
    // A font size of 0 sends no size call, and changecolor 2 picks the background colour, so this
    // request causes one call. The next has size 12 and changecolor 1, which gives a size call and
    // then a font colour of 9 0 0 255: missing green and blue count as 0 and a missing alpha as
    // 255.
    process.sendMessage(
        request("conferences:video:namestate", 1,
                R"({"fontsize":0,"changecolor":2,"backgroundcolorr":1,)"
                R"("backgroundcolorg":2,"backgroundcolorb":3,"backgroundcolora":40})"));
    process.sendMessage(request("conferences:video:namestate", 1,
                                R"({"fontsize":12,"changecolor":1,"fontcolorr":9})"));
    // The poll time is handed on as it stands, even when negative.
    process.sendMessage(
        request("rrazuvoda:options:selectvideo:pollduration", 0, R"({"value":-5})"));
    process.sendMessage(request("guiplugin::action:clickedshowsettingpage", 1,
                                R"({"pointx":1,"pointy":2,"width":3,"height":4})"));
    EXPECT_EQ(clientCalls(), std::vector<std::string>(
                                 {"changeVideoBackgroundColor 1 2 3 40", "changeVideoFontSize 12",
                                  "changeVideoFontColor 9 0 0 255", "setRoomPollDurationTime -5",
                                  "showSettingPage 1 2 3 4 visible"}));
    EXPECT_TRUE(pushes.empty());

    // The meeting state is answered through the return value, with the bare word as data, and not
    // by a push. It is set back to true below because the client is shared.
    client->setMeetingState(false);
    slothjson::RMessage_t state;
    ASSERT_TRUE(slothjson::load_from_string(
        process.sendMessage(request("meeting:state", 0, "")).toStdString(), state));
    EXPECT_EQ(state.data, "false");
    client->setMeetingState(true);

    // The password question: an empty conference id has no answer, a real
    // one is asked of the meeting client, which asks the service; with no
    // service address the refusal goes to the page as such, never as a
    // meeting without a password. The question returns at once; the answer
    // comes later from the meeting client's worker, through the GUI thread.
    const std::string domain = RRazUvodaRestfulMgr::restfulDomain();
    // The service address is static and so shared by the whole process, which is why it was saved
    // first.
    RRazUvodaRestfulMgr::setRestfulDomain("");
    // This refusal, with code 103, is pushed before sendMessage returns, so no waiting is needed.
    process.sendMessage(request("meeting:gethaspwd", 1, R"({"conferenceId":""})"));
    ASSERT_EQ(pushes.size(), 1u);
    slothjson::RMessageResponse_t none;
    ASSERT_TRUE(slothjson::load_from_string(pushes[0], none));
    EXPECT_EQ(none.result.code, 103);
    EXPECT_TRUE(
        process.sendMessage(request("meeting:gethaspwd", 1, R"({"conferenceId":"88"})")).isEmpty());
    // The wait runs the event loop, without which the answer handed to the GUI thread would not be
    // delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pushes.size() == 2; }, 20000));
    // Put back only after the answer has come; earlier, the worker might still have read the real
    // address and asked the service.
    RRazUvodaRestfulMgr::setRestfulDomain(domain);
    slothjson::RMessage_t answer;
    ASSERT_TRUE(slothjson::load_from_string(pushes[1], answer));
    EXPECT_EQ(answer.header.endpoint, "meeting:gethaspwd");
    EXPECT_EQ(answer.header.to, "meetingplugin");
    EXPECT_EQ(answer.data, R"({"hasPwd":false,"code":"808","des":"invalid service domain"})");

    // Without the business cache a join pushes the poll time and goes no
    // further.
    client->clearCalls();
    process.sendMessage(request("meeting:joinmeeting", 1, R"({"conferenceId":"5"})"));
    EXPECT_EQ(clientCalls(), std::vector<std::string>({"setRoomPollDurationTime 60000"}));
    process.removeBusiness(&manager);
}

} // namespace

namespace {

TEST(RDavevoBusinessTest, TerminalInvitationsReachTheMeetingClientAfterThePush)
{
    struct InviteCase
    {
        const char *data;
        const char *call; // null: no invitation
    };
    // In the first row two participants give "invite 2", parorter 1 gives mode 2, and the empty
    // item in "1,,2" is skipped. In the second there are no participants, parorter 2 gives mode 1,
    // and "a" becomes type 0. In the third an unlisted parorter gives mode 0, and an empty type
    // text gives no types.
    const InviteCase cases[] = {
        {R"({"memberlist_t":{"rparticipants_t":{"participants":[{},{}]},)"
         R"("invitationuioption_t":{"parorter":1}},"invite_type":"1,,2"})",
         "invite 2 mode 2 types 1 2"},
        {R"({"memberlist_t":{"invitationuioption_t":{"parorter":2}},"invite_type":"a"})",
         "invite 0 mode 1 types 0"},
        {R"({"memberlist_t":{"invitationuioption_t":{"parorter":5}},"invite_type":""})",
         "invite 0 mode 0 types"},
        {"not json", nullptr},
    };
    RDaveVOClient *client = RDaveVOClient::getInstance();
    for (const InviteCase &c : cases) {
        RAppProcess process;
        RDavevoBusiness manager(Zq::RRtc::RRtcBusinessConfig(), client);
        process.addBusiness(&manager);
        std::vector<std::string> pushes;
        QObject context;
        QObject::connect(&process, &RQtProcess::messageReceived, &context,
                         [&pushes, client](const std::string &text) {
                             // Runs inside sendMessage, so an invitation sent before the push
                             // would already be in the log here. This relies on the log being
                             // cleared just before the request is sent.
                             pushes.push_back(text);
                             // The plug-ins hear the request before it is sent.
                             EXPECT_TRUE(client->calls().empty());
                         });
        client->clearCalls();
        EXPECT_EQ(process.sendMessage(request("conferences:invite:terminalsinvite", 1, c.data)),
                  QString());
        // Data that doesn't decode is still pushed to the plug-ins; only the invitation is left
        // out.
        EXPECT_EQ(pushes.size(), 1u) << c.data;
        if (c.call) {
            EXPECT_EQ(clientCalls(), std::vector<std::string>({c.call})) << c.data;
        } else {
            EXPECT_TRUE(clientCalls().empty()) << c.data;
        }
        process.removeBusiness(&manager);
    }
}

} // namespace
