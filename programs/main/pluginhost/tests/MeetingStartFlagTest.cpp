// The user's own conference after a meeting the user started, through the
// program's own set-up: the meeting page asks the bridge to start (or join)
// a meeting, the meeting client hands it to a meeting program (a real child
// that answers the request as the meeting program does), the join's
// answer reaches the program's meeting-client callback, and the page's
// question "meeting:getconferenceid" is answered from the business's cache.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "messages/RExclusiveConfId_t.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string envelope(const char *endpoint, int action, const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", endpoint, "client", "meetingplugin",
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

// The answers of "action:conference:enter" and "meeting:getconferenceid"
// the bridge pushes to the plug-ins.
struct Pushes
{
    explicit Pushes(RAppProcess *bridge)
    {
        QObject::connect(bridge, &RQtProcess::messageReceived, &context,
                         [this](const std::string &text) {
                             slothjson::RMessage_t msg;
                             if (!slothjson::load_from_string(text, msg))
                                 return;
                             if (msg.header.endpoint == "action:conference:enter")
                                 ++entries;
                             if (msg.header.endpoint == "meeting:getconferenceid")
                                 conferenceIds.push_back(msg.data);
                         });
    }
    QObject context;
    int entries = 0;
    std::vector<std::string> conferenceIds;
};

struct Step
{
    const char *topic; // "meeting:startmeeting" or "meeting:joinmeeting"
    const char *number;
};

struct Case
{
    const char *name;
    const char *ownConference; // the login's exclusiveConf
    std::vector<Step> steps;
    std::vector<std::string> answers; // the meeting program's (hosttest::writeMeetingProgram)
    const char *conferenceId;         // what "meeting:getconferenceid" answers after
};

TEST(MeetingStartFlag, AStartedMeetingBecomesTheUsersOwnConferenceWhenTheLoginGaveNone)
{
    const Case cases[] = {
        {"a start without an own conference",
         "",
         {{"meeting:startmeeting", "7788"}},
         {"enter 7788"},
         "7788"},
        {"a start with an own conference",
         "1001",
         {{"meeting:startmeeting", "7788"}},
         {"enter 7788"},
         "1001"},
        {"a join", "", {{"meeting:joinmeeting", "7788"}}, {"enter 7788"}, ""},
        // The refused start leaves no mark for the meeting joined after it.
        {"a refused start, then a join",
         "",
         {{"meeting:startmeeting", "4455"}, {"meeting:joinmeeting", "7788"}},
         {"refuse", "enter 7788"},
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        RDonquilBusiness business;
        ASSERT_NE(business.facade(), nullptr);
        Zq::RRtc::RRazUvodaCache *cache = business.facade()->masterControl()->cache();
        ASSERT_NE(cache, nullptr);
        slothjson::RSandripLoginRsp_t login = cache->selectRestfulLoginRsp();
        login.exclusiveConf = c.ownConference;
        login.nickname = "Ann";
        cache->updateRestfulLoginRsp(login);

        MainManager::setFoldersForTest({hosttest::pluginDir(),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        dir.filePath("davevo.ini"), &business});
        auto parent = std::make_unique<QObject>();
        MainManager *manager = MainManager::getInstance(parent.get());
        // The home window with its meeting page, whose manager answers the
        // meeting topics.
        QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
        manager->loadHomePage(true);
        ASSERT_TRUE(loaded.wait(20000));
        RDaveVOClient *client = RDaveVOClient::getInstance();
        const QString program = dir.filePath(QStringLiteral("Jolvern"));
        ASSERT_TRUE(hosttest::writeMeetingProgram(program, c.answers));
        client->setProgramPath(program.toStdString());
        RAccountInfo account;
        account.suid = 5;
        account.token = "t";
        client->setLoginInfo(account);
        Pushes pushes(manager->process());

        for (const Step &step : c.steps) {
            const int before = pushes.entries;
            manager->process()->sendMessage(envelope(step.topic, 1,
                                                     std::string(R"({"conferenceId":")") +
                                                         step.number + R"(","nickname":"Ann"})"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return pushes.entries > before; }, 30000))
                << step.topic << " " << step.number << " was not answered";
        }
        EXPECT_TRUE(client->isMeetingRunning());
        manager->process()->sendMessage(envelope("meeting:getconferenceid", 0, "{}"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pushes.conferenceIds.empty(); }, 20000));
        slothjson::RExclusiveConfId_t answer;
        ASSERT_TRUE(slothjson::load_from_string(pushes.conferenceIds.back(), answer))
            << pushes.conferenceIds.back();
        EXPECT_EQ(answer.conferenceid, c.conferenceId);
        EXPECT_FALSE(cache->bStartMeeting()) << "the start's mark is spent";

        client->leaveMeeting();
        parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
    }
}

} // namespace
