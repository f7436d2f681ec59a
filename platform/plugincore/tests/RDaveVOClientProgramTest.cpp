// The meeting client against meeting programs that misbehave: missing,
// silent, crashing, or ending by themselves before or during a meeting.
// Each join gets exactly one answer; a program that ends outside a join
// says so through ipcNotStartCallback (or a failed leave during a meeting).
#include "platform/corelib/RApp.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RDaveVOClientService.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "testsupport/EnvironmentRestorer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::EnvironmentRestorer;

class Events : public VideoClientCallBack
{
public:
    std::vector<std::string> seen;
    // The reason each answer gave, in the order of `seen`.
    std::vector<std::string> reasons;
    void joinMeetingCallback(RResult result, RRoomInfo *room) override
    {
        reasons.push_back(result.strErrorReason);
        seen.push_back("join " + std::to_string(result.bSuccess) + " " +
                       std::to_string(result.iErrorCode) + (room ? " " + room->roomId : ""));
    }
    void leaveMeetingCallback(RResult result) override
    {
        reasons.push_back(result.strErrorReason);
        seen.push_back("leave " + std::to_string(result.bSuccess) + " " +
                       std::to_string(result.iErrorCode));
    }
    void ipcNotStartCallback(int code) override
    {
        reasons.emplace_back();
        seen.push_back("ipcNotStart " + std::to_string(code));
    }
    void meetingEndedUnexpectedlyCallback(const std::string &meetNumber, int code) override
    {
        reasons.emplace_back();
        seen.push_back("unexpected " + meetNumber + " " + std::to_string(code));
    }
};

class MeetingClientProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RDaveVOClient::destoryVideoClient();
        client = RDaveVOClient::getInstance();
        client->setCallBack(&events);
        RAccountInfo account;
        account.suid = 5;
        account.token = "t";
        client->setLoginInfo(account);
    }
    void TearDown() override { RDaveVOClient::destoryVideoClient(); }

    // A program of a shell script's lines.
    std::string program(const char *name, const char *body)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path.toStdString();
    }
    bool waitFor(size_t n)
    {
        return QTest::qWaitFor([&] { return events.seen.size() >= n; }, 30000);
    }

    QTemporaryDir m_dir;
    Events events;
    RDaveVOClient *client = nullptr;
};

TEST_F(MeetingClientProgram, EachFailureGivesOneAnswer)
{
    struct Case
    {
        const char *name;
        const char *body; // null: no program at the path
        std::vector<std::string> seen;
        // The reason of the first answer; "%1" stands for the program's path.
        const char *reason;
    } cases[] = {
        // The page shows the reason: a missing program is named, so that
        // nobody goes looking for a crash.
        {"missing", nullptr, {"join 0 2"}, "The meeting program %1 is missing"},
        // Each reads the first byte of its input first, so the host's writes
        // are in the pipe before it goes.
        {"crashes", "head -c 1 >/dev/null; kill -9 $$", {"join 0 3"}, "The meeting program ended"},
        {"exits", "head -c 1 >/dev/null; exit 0", {"join 0 8"}, "The meeting program ended"},
        // Ends in the middle of its answer: the half frame is no answer.
        {"dies-mid-frame",
         "head -c 1 >/dev/null; printf "
         "'<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
         "{\"bSuccess\":true,\"roomId\":\"5\"}}'",
         {"join 0 8"},
         "The meeting program ended"},
        // Answers the join, then ends: the join stands, then the meeting
        // ends with a failed leave, told as an unexpected end.
        {"answers-then-exits",
         "head -c 1 >/dev/null; printf "
         "'<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
         "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n'",
         {"join 1 0 5", "leave 0 8", "unexpected 5 8"},
         ""},
        // Refuses the join, then ends: no meeting, the program is gone, and
        // the refusal is all the user hears (its end outside a meeting is
        // no failure of anything asked: the test below).
        {"refuses-then-exits",
         "head -c 1 >/dev/null; printf "
         "'<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
         "{\"bSuccess\":false,\"iErrorCode\":40004}}</zqipcmessage>\\n'",
         {"join 0 40004"},
         ""},
    };
    for (const Case &c : cases) {
        SetUp();
        const std::string path =
            c.body ? program(c.name, c.body) : m_dir.filePath("nothing-here").toStdString();
        client->setProgramPath(path);
        RoomConfiguration room;
        ASSERT_EQ(client->joinMeeting("5", room), 0);
        ASSERT_TRUE(waitFor(c.seen.size())) << c.name;
        EXPECT_EQ(events.seen, c.seen) << c.name;
        EXPECT_EQ(events.reasons.front(),
                  QString::fromLatin1(c.reason)
                      .replace(QLatin1String("%1"), QString::fromStdString(path))
                      .toStdString())
            << c.name;
        events.seen.clear();
        events.reasons.clear();
    }
}

// A program that ends by itself in the middle of a meeting, crashing or
// not: after the failed leave the user is told the meeting ended
// unexpectedly, and joining again starts a new program with the same
// meeting. A program that was asked to go is no such end.
TEST_F(MeetingClientProgram, AMeetingProgramThatEndsInAMeetingIsToldAndJoinedAgain)
{
    const struct
    {
        const char *name;
        const char *end;
        int code;
    } ends[] = {
        {"crashes", "kill -SEGV $$", 3},
        {"exits", "exit 1", 8},
    };
    for (const auto &e : ends) {
        SCOPED_TRACE(e.name);
        SetUp();
        const QString marker = m_dir.filePath(QString::fromLatin1(e.name) + ".ran");
        // Answers the join; the first time it then ends, the second it stays.
        client->setProgramPath(program(
            e.name, (std::string("head -c 1 >/dev/null; printf "
                                 "'<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                                 "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n'\n"
                                 "if [ -e '") +
                     marker.toStdString() + "' ]; then exec cat >/dev/null; fi\n: > '" +
                     marker.toStdString() + "'\n" + e.end)
                        .c_str()));
        RoomConfiguration room;
        room.muteAudio = true;
        ASSERT_EQ(client->joinMeeting("5", room), 0);
        ASSERT_TRUE(waitFor(3));
        EXPECT_EQ(events.seen,
                  (std::vector<std::string>{"join 1 0 5", "leave 0 " + std::to_string(e.code),
                                            "unexpected 5 " + std::to_string(e.code)}));
        EXPECT_FALSE(client->isMeetingRunning());
        // Join again: the same meeting, with the same configuration.
        ASSERT_EQ(client->rejoinLastMeeting(), 0);
        ASSERT_TRUE(waitFor(4));
        EXPECT_EQ(events.seen.back(), "join 1 0 5");
        EXPECT_TRUE(client->isMeetingRunning());
        EXPECT_EQ(client->lastRoomId(), "5");
        EXPECT_TRUE(client->lastRoom().muteAudio);
        events.seen.clear();
        events.reasons.clear();
    }
    // Nothing to join again before any join.
    RDaveVOClient::destoryVideoClient();
    client = RDaveVOClient::getInstance();
    EXPECT_EQ(client->rejoinLastMeeting(), -1);
}

// With the program folder moved elsewhere (as tests and portable installs
// do), the meeting program started is the one in that folder, not one beside
// the running binary.
TEST_F(MeetingClientProgram, TheProgramComesFromTheOverriddenFolder)
{
    const EnvironmentRestorer folderRestored(Zq::RApp::appDirEnvName());
    const EnvironmentRestorer programRestored("QUENLOR_MEETING_PROGRAM");
    qunsetenv("QUENLOR_MEETING_PROGRAM");
    qputenv(Zq::RApp::appDirEnvName(), QFile::encodeName(m_dir.path()));
    const std::string expected =
        program("Jolvern", "printf '<zqipcmessage>{\"type\":\"joinMeetingCallback\","
                           "\"content\":{\"bSuccess\":true,\"roomId\":\"5\"}}"
                           "</zqipcmessage>\\n'\n"
                           "exec cat >/dev/null");
    // A client made now reads the folder.
    SetUp();
    EXPECT_EQ(client->programPath(), expected);
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("5", room), 0);
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"join 1 0 5"}));
}

// Two requests in flight: the program answers both, in order (the second is
// refused, the user being in the first meeting). Each request hears its own
// answer, and the meeting the client reports is the one that was joined.
TEST_F(MeetingClientProgram, TwoJoinsInFlightEachGetTheirOwnAnswer)
{
    client->setProgramPath(
        program("answers-two",
                "printf '<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n'\n"
                "printf '<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                "{\"bSuccess\":false,\"iErrorCode\":4,\"roomId\":\"7\"}}</zqipcmessage>\\n'\n"
                "exec cat >/dev/null"));
    RoomConfiguration room;
    // Both are asked before the program has started.
    ASSERT_EQ(client->joinMeeting("5", room), 0);
    ASSERT_EQ(client->joinMeeting("7@42", room), 0);
    ASSERT_TRUE(waitFor(2));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"join 1 0 5", "join 0 4"}));
    EXPECT_EQ(client->getConferenceID(), "5");
    EXPECT_TRUE(client->isMeetingRunning());
}

// A join without a number (the page's "return to the meeting" after the
// meeting ended) asks nothing of the program but is answered.
TEST_F(MeetingClientProgram, AJoinWithoutANumberIsAnsweredAtOnce)
{
    client->setProgramPath(m_dir.filePath("nothing-here").toStdString());
    RoomConfiguration room;
    EXPECT_EQ(client->joinMeeting("", room), -1);
    EXPECT_EQ(client->startMeeting("", room), -1);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"join 0 2", "join 0 2"}));
    EXPECT_EQ(client->meetingProgramPid(), 0) << "no program was started for it";
}

// A program that never answers (cat returns the frames, which are no
// replies): the join timer answers.
TEST_F(MeetingClientProgram, ASilentJoinFailsWhenItsTimeIsUp)
{
    client->setProgramPath("/bin/cat");
    client->setJoinTimeoutMs(200);
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("5", room), 0);
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(events.seen, std::vector<std::string>{"join 0 408"});
    EXPECT_GT(client->meetingProgramPid(), 0) << "the program still runs";
    EXPECT_FALSE(client->isMeetingRunning());
}

} // namespace

namespace {

// A callback that acts on the client from inside its own calls, as the main
// program's does when the user accepts an invitation during a meeting.
class Reentrant : public Events
{
public:
    RDaveVOClient *client = nullptr;
    std::function<void(Reentrant &)> onJoin;
    void joinMeetingCallback(RResult result, RRoomInfo *room) override
    {
        Events::joinMeetingCallback(result, room);
        if (onJoin) {
            auto once = std::move(onJoin);
            onJoin = nullptr;
            once(*this);
        }
    }
    bool pushServerRecvMsgCallback(const std::string &) override
    {
        seen.push_back("push");
        return true;
    }
};

size_t setCallBackCount(RDaveVOClient *client)
{
    const std::vector<std::string> calls = client->calls();
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), "setCallBack"));
}

} // namespace

// From inside a callback: a push handed to it (which calls the callback
// again), another join sent to the program, and a new callback set. None of them waits for the call
// it is made from.
TEST_F(MeetingClientProgram, ACallbackMayJoinAndReplaceItself)
{
    client->setProgramPath(program(
        "answers-both", "printf '<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                        "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n"
                        "<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                        "{\"bSuccess\":true,\"roomId\":\"7\"}}</zqipcmessage>\\n'\n"
                        "exec cat >/dev/null"));
    Reentrant reentrant;
    Events next;
    reentrant.client = client;
    reentrant.onJoin = [&](Reentrant &self) {
        EXPECT_TRUE(self.client->pushChannelMessage("{}"));
        RoomConfiguration room;
        // The invitation accepted: the other meeting is joined from here.
        EXPECT_EQ(self.client->joinMeeting("7", room), 0);
        self.client->setCallBack(&next);
    };
    client->setCallBack(&reentrant);
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("5", room), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !next.seen.empty(); }, 30000));
    EXPECT_EQ(reentrant.seen, (std::vector<std::string>{"join 1 0 5", "push"}));
    EXPECT_EQ(next.seen, (std::vector<std::string>{"join 1 0 7"}))
        << "the join made from the callback is answered to the new callback";
}

// setCallBack from another thread returns only once the call to the old
// callback under way has ended: its caller may free the old one then.
TEST_F(MeetingClientProgram, ReplacingTheCallbackWaitsForACallUnderWay)
{
    Reentrant reentrant;
    reentrant.client = client;
    std::atomic<bool> replaced{false};
    std::thread other;
    reentrant.onJoin = [&](Reentrant &self) {
        const size_t before = setCallBackCount(self.client);
        other = std::thread([&] {
            self.client->setCallBack(nullptr);
            replaced.store(true);
        });
        // The other thread is inside setCallBack (it records the call as it
        // replaces the callback) while this call still runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return setCallBackCount(self.client) > before; }, 30000));
        EXPECT_FALSE(replaced.load()) << "setCallBack returned during a call to the old callback";
    };
    client->setCallBack(&reentrant);
    RoomConfiguration room;
    EXPECT_EQ(client->joinMeeting("", room), -1);
    ASSERT_TRUE(other.joinable());
    other.join();
    EXPECT_TRUE(replaced.load());
    EXPECT_EQ(client->callBack(), nullptr);
}

// The company's transcription setting reaches the meeting program as its
// function configuration: with the set-up of the first join, and again
// when it changes while the program runs.
TEST_F(MeetingClientProgram, TheTranscriptionSettingReachesTheProgram)
{
    const QString input = m_dir.filePath("input");
    client->setProgramPath(program(
        "records", ("printf '<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                    "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n'\nexec cat > '" +
                    input.toStdString() + "'")
                       .c_str()));
    const auto received = [&input] {
        QFile f(input);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    client->setTranscriptionDisplay("1");
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("5", room), 0);
    ASSERT_TRUE(waitFor(1));
    const QByteArray one = R"({"content":{"realtimeSubtitle":"1"},"type":"setFunctionConfig"})";
    ASSERT_TRUE(QTest::qWaitFor([&] { return received().contains(one); }, 30000))
        << received().constData();
    client->setTranscriptionDisplay("0");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return received().contains(R"("realtimeSubtitle":"0")"); }, 30000))
        << received().constData();
}

// The has-password question goes to the service the program's set-up hands
// down, on the client's worker thread, and its code is read the service's
// way; the worker's end is the service's to hear. Without a service nothing
// is asked and the answer says why.
TEST(MeetingClientServiceSeam, TheQuestionGoesToTheServiceHandedDown)
{
    struct Service : RDaveVOClientService
    {
        std::mutex lock;
        std::vector<std::string> asked;
        std::vector<std::thread::id> threads;
        std::string code = "yes";
        std::atomic<int> ends{0};
        slothjson::RSandripMeetinghasPwsRsp_t
        hasPwd(const slothjson::RSandripMeetinghasPwsReq_t &request) override
        {
            std::lock_guard<std::mutex> guard(lock);
            asked.push_back(request.thirdconfid + " " + request.companyid + " " +
                            request.paastoken);
            threads.push_back(std::this_thread::get_id());
            slothjson::RSandripMeetinghasPwsRsp_t answer;
            answer.result.code = code;
            answer.result.des = "said " + code;
            answer.hasPwd = 1;
            return answer;
        }
        int codeValue(const std::string &text) const override { return text == "yes" ? 200 : 77; }
        void threadEnds() override { ++ends; }
    };
    const std::shared_ptr<RDaveVOClientService> previous = RDaveVOClient::service();
    auto service = std::make_shared<Service>();
    RDaveVOClient::setService(service);
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();

    RResult outcome;
    EXPECT_TRUE(client->getHasPwd("tok", "8001@77", &outcome));
    EXPECT_TRUE(outcome.bSuccess);
    {
        std::lock_guard<std::mutex> guard(service->lock);
        service->code = "no";
    }
    EXPECT_FALSE(client->getHasPwd("tok", "8002", &outcome));
    EXPECT_FALSE(outcome.bSuccess);
    EXPECT_EQ(outcome.iErrorCode, 77);
    EXPECT_EQ(outcome.strErrorReason, "said no");
    std::atomic<bool> answered{false};
    ASSERT_TRUE(client->askHasPwd("tok", "8003", [&](bool hasPwd, const RResult &result) {
        EXPECT_FALSE(hasPwd);
        EXPECT_EQ(result.iErrorCode, 77);
        answered = true;
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.load(); }, 30000));
    RDaveVOClient::destoryVideoClient();
    // The worker ends beside the caller (the end does not wait for it).
    EXPECT_TRUE(QTest::qWaitFor([&] { return service->ends.load() == 1; }, 30000))
        << "the worker's end was not handed to the service";
    {
        std::lock_guard<std::mutex> guard(service->lock);
        EXPECT_EQ(service->asked,
                  (std::vector<std::string>{"8001 77 tok", "8002  tok", "8003  tok"}));
        ASSERT_EQ(service->threads.size(), 3u);
        for (const std::thread::id &thread : service->threads)
            EXPECT_NE(thread, std::this_thread::get_id()) << "asked on the caller's thread";
    }

    RDaveVOClient::setService(nullptr);
    client = RDaveVOClient::getInstance();
    EXPECT_FALSE(client->getHasPwd("tok", "8004", &outcome));
    EXPECT_FALSE(outcome.bSuccess);
    EXPECT_EQ(outcome.iErrorCode, 503);
    {
        std::lock_guard<std::mutex> guard(service->lock);
        EXPECT_EQ(service->asked.size(), 3u);
    }
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient::setService(previous);
}

// The program kept between meetings ends (it crashed, or was stopped): no
// one asked anything of it, so the home window hears nothing; in particular
// not that the user "cannot join". The next join starts a new program.
TEST_F(MeetingClientProgram, AProgramThatEndsBetweenMeetingsTellsNoOne)
{
    client->setProgramPath(program(
        "leaves-then-exits", "head -c 1 >/dev/null; printf "
                             "'<zqipcmessage>{\"type\":\"joinMeetingCallback\",\"content\":"
                             "{\"bSuccess\":true,\"roomId\":\"5\"}}</zqipcmessage>\\n'\n"
                             "printf '<zqipcmessage>{\"type\":\"leaveMeetingCallback\",\"content\":"
                             "{\"bSuccess\":true}}</zqipcmessage>\\n'\n"
                             "exec cat >/dev/null"));
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("5", room), 0);
    ASSERT_TRUE(waitFor(2));
    ASSERT_EQ(events.seen, (std::vector<std::string>{"join 1 0 5", "leave 1 0"}));
    const qint64 pid = client->meetingProgramPid();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->meetingProgramPid() == 0; }, 30000));

    // The next join, to a program that is not there, is answered as such;
    // nothing came between.
    client->setProgramPath(m_dir.filePath("nothing-here").toStdString());
    ASSERT_EQ(client->joinMeeting("6", room), 0);
    ASSERT_TRUE(waitFor(3));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"join 1 0 5", "leave 1 0", "join 0 2"}));
}

// The settings dialog is the meeting program's: asked for it outside a
// meeting, the client starts the program, sets it up for the login (the
// engine's set-up first, which the program needs before any request) and
// hands it the request; nothing is joined.
TEST_F(MeetingClientProgram, TheSettingsDialogOutsideAMeetingStartsTheProgram)
{
    const QString input = m_dir.filePath("input");
    client->setProgramPath(
        program("records", ("exec cat > '" + input.toStdString() + "'").c_str()));
    const auto received = [&input] {
        QFile f(input);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    client->showSettingPage(10, 20, 800, 600, true);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return received().contains(R"("type":"showSettingPage")"); }, 30000))
        << received().constData();
    const QByteArray frames = received();
    const int initialize = frames.indexOf(R"("type":"initialize")");
    EXPECT_GE(initialize, 0) << frames.constData();
    EXPECT_LT(initialize, frames.indexOf(R"("type":"showSettingPage")"));
    EXPECT_FALSE(frames.contains("joinMeeting"));
    EXPECT_TRUE(events.seen.empty());
}
