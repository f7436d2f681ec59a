// The meeting client against an in-process local service over verified TLS:
// the has-password question (asked of the service), the join and start
// (handed to the real meeting program, whose stand-in facade joins at the
// service), and their answers through the callback on the GUI thread.
#include "platform/plugincore/RDaveVOClientService.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VideoClientCallBack.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "restclient/operations/RMeetingClientRest.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "testsupport/HttpServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The REST client's service, as the main program's set-up hands it down.
class RestService : public ::testing::Environment
{
public:
    void SetUp() override { RDaveVOClient::setService(std::make_shared<RMeetingClientRest>()); }
    void TearDown() override { RDaveVOClient::setService(nullptr); }
};
::testing::Environment *const g_restService = ::testing::AddGlobalTestEnvironment(new RestService);

// Keeps the join answers, which arrive on the GUI thread.
class Answers : public VideoClientCallBack
{
public:
    struct Answer
    {
        RResult result;
        bool hasRoom = false;
        RRoomInfo room;
    };

    void joinMeetingCallback(RResult result, RRoomInfo *room) override
    {
        {
            Zq::RMutexLocker lock(m_lock);
            Answer a;
            a.result = result;
            a.hasRoom = room != nullptr;
            if (room)
                a.room = *room;
            m_answers.push_back(a);
        }
        m_arrived.notify_all();
    }

    size_t count()
    {
        Zq::RMutexLocker lock(m_lock);
        return m_answers.size();
    }

    // The n-th answer (from 1), waited for while the GUI thread's events
    // run.
    bool wait(size_t n, Answer &out)
    {
        const bool arrived = QTest::qWaitFor([&] { return count() >= n; }, 60000);
        Zq::RMutexLocker lock(m_lock);
        if (arrived)
            out = m_answers[n - 1];
        return arrived;
    }

private:
    Zq::RMutex m_lock;
    std::condition_variable m_arrived;
    std::vector<Answer> m_answers ZQ_GUARDED_BY(m_lock);
};

class MeetingClientService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousTls = QSslConfiguration::defaultConfiguration();
        m_previousDomain = RRazUvodaRestfulMgr::restfulDomain();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        QSslConfiguration tls = m_previousTls;
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        QSslConfiguration::setDefaultConfiguration(tls);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        RRazUvodaRestfulMgr::setRestfulDomain(service.address().toStdString());

        RDaveVOClient::destoryVideoClient();
        client = RDaveVOClient::getInstance();
        client->setProgramPath(JOLVERN);
        client->setCallBack(&answers);
    }

    void TearDown() override
    {
        RDaveVOClient::destoryVideoClient();
        service.stop();
        RRazUvodaRestfulMgr::setRestfulDomain(m_previousDomain);
        QSslConfiguration::setDefaultConfiguration(m_previousTls);
        Zq::Tls::setExtraCaFile("");
    }

    // Logs in at the service as the program does and hands the login to the
    // meeting client; the session token.
    std::string logIn(const char *account, const char *password)
    {
        slothjson::RSandripLoginReq_t request;
        request.account = account;
        request.password = password;
        request.type = "1";
        const slothjson::RSandripLoginRsp_t login = RRazUvodaRestfulMgr::update_loginV3Qt(request);
        EXPECT_EQ(login.result.code, "200") << login.result.des;
        RAccountInfo info;
        info.suid = login.suid;
        info.nickname = login.nickname;
        info.token = login.token;
        info.serverAddress = service.address().toStdString();
        client->setLoginInfo(info);
        return login.token;
    }

    RLocalService service;
    Answers answers;
    RDaveVOClient *client = nullptr;

private:
    QTemporaryDir m_data;
    QSslConfiguration m_previousTls;
    std::string m_previousDomain;
};

TEST_F(MeetingClientService, TheHasPasswordQuestionIsAskedOfTheService)
{
    const std::string token = logIn("alice", "alice-local-1");
    struct Case
    {
        const char *conference;
        const char *token; // null: the login's
        bool hasPwd;
        bool success;
        int errorCode;
    };
    const Case cases[] = {
        {"80018001", nullptr, false, true, 0},           // no password
        {"80018002", nullptr, true, true, 0},            // a password
        {"80018002@77", nullptr, true, true, 0},         // with its company
        {"99999999", nullptr, false, false, 40004},      // no such meeting
        {"80018002", "not-a-token", false, false, 30001} // not logged in
    };
    for (const Case &c : cases) {
        RResult outcome;
        outcome.bSuccess = !c.success;
        const bool hasPwd = client->getHasPwd(c.token ? c.token : token, c.conference, &outcome);
        EXPECT_EQ(hasPwd, c.hasPwd) << c.conference;
        EXPECT_EQ(outcome.bSuccess, c.success) << c.conference;
        EXPECT_EQ(outcome.iErrorCode, c.errorCode) << c.conference;

        // The same question without waiting: the answer comes on the
        // client's worker thread.
        std::mutex lock;
        std::condition_variable answered;
        bool done = false, askedPwd = !c.hasPwd;
        RResult later;
        std::thread::id answeringThread;
        ASSERT_TRUE(client->askHasPwd(c.token ? c.token : token, c.conference,
                                      [&](bool pwd, const RResult &result) {
                                          std::lock_guard<std::mutex> hold(lock);
                                          askedPwd = pwd;
                                          later = result;
                                          answeringThread = std::this_thread::get_id();
                                          done = true;
                                          answered.notify_all();
                                      }));
        std::unique_lock<std::mutex> hold(lock);
        ASSERT_TRUE(answered.wait_for(hold, std::chrono::seconds(20), [&] { return done; }))
            << c.conference;
        EXPECT_EQ(askedPwd, c.hasPwd) << c.conference;
        EXPECT_EQ(later.bSuccess, c.success) << c.conference;
        EXPECT_EQ(later.iErrorCode, c.errorCode) << c.conference;
        EXPECT_NE(answeringThread, std::this_thread::get_id()) << c.conference;
    }
    const std::vector<std::string> calls = client->calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "getHasPwd 99999999"), calls.end());
    for (const std::string &call : calls)
        EXPECT_EQ(call.find(token), std::string::npos) << "the token stays out of the record";
}

TEST_F(MeetingClientService, AJoinRunsAtTheServiceAndAnswersThroughTheCallback)
{
    const std::string token = logIn("alice", "alice-local-1");
    struct Case
    {
        const char *number;
        const char *password;
        bool success;
        int errorCode;
        const char *confId;   // on success
        const char *roomName; // on success
    };
    const Case cases[] = {
        {"80018001", "", true, 0, "5001", "Weekly sync"},
        {"80018002", "4321", true, 0, "5002", "Design review"},
        {"80018002", "1111", false, 40005, "", ""}, // wrong password
        {"99999999", "", false, 40004, "", ""},     // not found
    };
    size_t n = 0;
    for (const Case &c : cases) {
        client->leaveMeeting();
        RoomConfiguration room;
        room.meetPwd = c.password;
        room.nickName = "Alice";
        ASSERT_EQ(client->joinMeeting(c.number, room), 0);
        Answers::Answer a;
        ASSERT_TRUE(answers.wait(++n, a)) << c.number;
        EXPECT_EQ(a.result.bSuccess, c.success) << c.number << " " << c.password;
        EXPECT_EQ(a.result.iErrorCode, c.errorCode) << c.number << " " << c.password;
        EXPECT_EQ(a.hasRoom, c.success);
        EXPECT_EQ(client->isMeetingRunning(), c.success);
        if (c.success) {
            EXPECT_EQ(a.room.roomId, c.number);
            EXPECT_EQ(a.room.confId, c.confId);
            EXPECT_EQ(a.room.roomName, c.roomName);
            EXPECT_EQ(client->getConferenceID(), c.number);
        }
    }

    // The record holds each request and its answer, never the password or
    // the token; nor does the trace log.
    const std::vector<std::string> calls = client->calls();
    for (const char *line :
         {"joinMeeting 80018002 openVideo", "joinMeeting 80018002 answered 200",
          "joinMeeting 80018002 answered 40005", "joinMeeting 99999999 answered 40004"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), line), calls.end()) << line;
    for (const std::string &call : calls) {
        EXPECT_EQ(call.find("4321"), std::string::npos) << call;
        EXPECT_EQ(call.find(token), std::string::npos) << call;
    }
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    EXPECT_TRUE(traced.contains("RDaveVOClient::joinMeeting: meeting 80018002"));
    // The password as a value of its own: not a part of a longer number
    // (a time stamp's fraction, a process id), which the log is full of.
    EXPECT_FALSE(QString::fromUtf8(traced).contains(
        QRegularExpression(QStringLiteral("(?<![0-9])4321(?![0-9])"))));
    EXPECT_FALSE(traced.contains(QByteArray::fromStdString(token)));
}

// How many times this process's trace log holds text.
int hostSaid(const QByteArray &text)
{
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    if (!trace.open(QIODevice::ReadOnly))
        return 0;
    return trace.readAll().count(text);
}

// How many times the meeting program's error stream, which the client keeps
// in this process's trace log, said text.
int programSaid(const QByteArray &text)
{
    return hostSaid("Jolvern: " + text);
}

// A meeting with a password joined without it: the meeting program asks the
// user in its password window, and the join is not over while the window is
// open, so the host hears nothing of it; then exactly one answer. A leave
// gives the join up (one refusal); a join with the password replaces it
// (one refusal, then the new join's entry).
TEST_F(MeetingClientService, AJoinWithoutTheMeetingsPasswordWaitsForTheUser)
{
    logIn("alice", "alice-local-1");
    const QByteArray asked("join: meeting 80018002 waits for its password");
    RoomConfiguration room;
    room.nickName = "Alice";
    ASSERT_EQ(client->joinMeeting("80018002", room), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return programSaid(asked) == 1; }, 60000))
        << "the program did not ask for the password";
    EXPECT_EQ(answers.count(), 0u) << "the host heard of a join still open";

    client->leaveMeeting();
    Answers::Answer a;
    ASSERT_TRUE(answers.wait(1, a));
    EXPECT_FALSE(a.result.bSuccess);
    EXPECT_EQ(a.result.iErrorCode, -1) << "given up, not refused by the service";
    EXPECT_FALSE(a.hasRoom);
    EXPECT_FALSE(client->isMeetingRunning());

    ASSERT_EQ(client->joinMeeting("80018002", room), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return programSaid(asked) == 2; }, 60000));
    room.meetPwd = "4321";
    ASSERT_EQ(client->joinMeeting("80018002", room), 0);
    ASSERT_TRUE(answers.wait(2, a));
    EXPECT_FALSE(a.result.bSuccess);
    EXPECT_EQ(a.result.iErrorCode, -1);
    ASSERT_TRUE(answers.wait(3, a));
    EXPECT_TRUE(a.result.bSuccess) << a.result.iErrorCode << " " << a.result.strErrorReason;
    EXPECT_EQ(a.room.confId, "5002");
    EXPECT_TRUE(client->isMeetingRunning());
    EXPECT_EQ(answers.count(), 3u);
}

// The host's join time-out does not run while the meeting program's password
// window is open: a user who takes longer than it is not failed on the home
// side, and the join then entered is the one the host hears of, once.
TEST_F(MeetingClientService, AJoinWaitingForItsPasswordOutlastsTheJoinTimeOut)
{
    logIn("alice", "alice-local-1");
    const QByteArray held("RDaveVOClient: the join waits for the user");
    const int heldBefore = hostSaid(held);
    RoomConfiguration room;
    room.nickName = "Alice";
    ASSERT_EQ(client->joinMeeting("80018002", room), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostSaid(held) == heldBefore + 1; }, 60000))
        << "the program did not say the join waits for its user";

    // A short time-out from now on (the channel's timer restarts with it if
    // it runs), and a timer of twice that started after it: when the test's
    // timer fires, the join's would have fired before.
    constexpr int kTimeout = 100;
    client->setJoinTimeoutMs(kTimeout);
    QTimer past;
    past.setSingleShot(true);
    past.setTimerType(Qt::PreciseTimer);
    bool passed = false;
    QObject::connect(&past, &QTimer::timeout, [&passed] { passed = true; });
    past.start(2 * kTimeout);
    ASSERT_TRUE(QTest::qWaitFor([&passed] { return passed; }, 60000));
    EXPECT_EQ(answers.count(), 0u) << "the host failed a join its user still answers";

    // The test's stand-in for typing the password: the join with it.
    client->setJoinTimeoutMs(60000);
    room.meetPwd = "4321";
    ASSERT_EQ(client->joinMeeting("80018002", room), 0);
    Answers::Answer a;
    ASSERT_TRUE(answers.wait(1, a));
    EXPECT_FALSE(a.result.bSuccess);
    EXPECT_EQ(a.result.iErrorCode, -1) << "replaced, not timed out";
    ASSERT_TRUE(answers.wait(2, a));
    EXPECT_TRUE(a.result.bSuccess) << a.result.iErrorCode << " " << a.result.strErrorReason;
    EXPECT_EQ(a.room.confId, "5002");
    EXPECT_TRUE(client->isMeetingRunning());
    EXPECT_EQ(answers.count(), 2u);
}

TEST_F(MeetingClientService, StartingThePersonalMeetingMarksItStarted)
{
    logIn("alice", "alice-local-1");
    RoomConfiguration room;
    room.muteAudio = true;
    ASSERT_EQ(client->startMeeting("90001001", room), 0);
    Answers::Answer a;
    ASSERT_TRUE(answers.wait(1, a));
    EXPECT_TRUE(a.result.bSuccess) << a.result.strErrorReason;
    ASSERT_TRUE(a.hasRoom);
    EXPECT_EQ(a.room.roomId, "90001001");
    EXPECT_TRUE(client->isMeetingRunning());
    EXPECT_EQ(client->getConferenceID(), "90001001");

    // The service has it started now: another user's join sees so.
    slothjson::RSandripLoginReq_t bob;
    bob.account = "bob";
    bob.password = "bob-local-2";
    bob.type = "1";
    slothjson::RSandripJoinMeetingReq_t join;
    join.token = RRazUvodaRestfulMgr::update_loginV3Qt(bob).token;
    join.thirdconfid = "90001001";
    const slothjson::RSandripJoinMeetingRsp_t joined =
        RRazUvodaRestfulMgr::update_joinmeetingV3(join);
    EXPECT_EQ(joined.result.code, "200");
    EXPECT_EQ(joined.hasstarted, "1");

    // Starting a meeting that is not there (after leaving this one)
    // answers the service's error.
    client->leaveMeeting();
    ASSERT_EQ(client->startMeeting("12121212", room), 0);
    ASSERT_TRUE(answers.wait(2, a));
    EXPECT_FALSE(a.result.bSuccess);
    EXPECT_EQ(a.result.iErrorCode, 40004);
    EXPECT_FALSE(a.hasRoom);
}

// "Return to Meeting": the meeting that runs asked for again, by a join or
// a start, reaches the meeting program, whose window comes to the front; the
// service hears of no second entry and the host of no second answer. The
// password is not asked for again, nor sent.
TEST_F(MeetingClientService, TheMeetingThatRunsAskedAgainComesToTheFront)
{
    logIn("alice", "alice-local-1");
    const QByteArray asked("join: meeting 80018002 waits for its password");
    const int askedBefore = programSaid(asked);
    RoomConfiguration room;
    room.meetPwd = "4321";
    room.nickName = "Alice";
    ASSERT_EQ(client->joinMeeting("80018002", room), 0);
    Answers::Answer a;
    ASSERT_TRUE(answers.wait(1, a));
    ASSERT_TRUE(a.result.bSuccess) << a.result.iErrorCode << " " << a.result.strErrorReason;

    const QByteArray inFront("meeting window: meeting 80018002 in front");
    ASSERT_EQ(programSaid(inFront), 0);
    ASSERT_EQ(client->joinMeeting("80018002", RoomConfiguration()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return programSaid(inFront) == 1; }, 60000))
        << "the meeting program never brought its window forward";
    ASSERT_EQ(client->startMeeting("80018002", RoomConfiguration()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return programSaid(inFront) == 2; }, 60000));
    // The meeting's number with its company names the same meeting.
    ASSERT_EQ(client->joinMeeting("80018002@corp", RoomConfiguration()), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return programSaid(inFront) == 3; }, 60000));

    EXPECT_EQ(answers.count(), 1u);
    EXPECT_TRUE(client->isMeetingRunning());
    EXPECT_EQ(client->getConferenceID(), "80018002");
    const std::vector<std::string> calls = client->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showMeeting 80018002"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "joinMeeting 80018002 answered 200"), 1);
    EXPECT_EQ(programSaid(asked), askedBefore);
}

TEST_F(MeetingClientService, WithoutALoginTheJoinIsRefusedAndTheCallbackSaysSo)
{
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("80018001", room), 0);
    Answers::Answer a;
    ASSERT_TRUE(answers.wait(1, a));
    EXPECT_FALSE(a.result.bSuccess);
    // No token: refused before the service is asked.
    EXPECT_EQ(a.result.iErrorCode, 1);
    EXPECT_FALSE(client->isMeetingRunning());
    EXPECT_EQ(client->joinMeeting("", room), -1) << "no number, nothing asked";
}

TEST_F(MeetingClientService, GoingAwayWithWorkQueuedEndsCleanly)
{
    logIn("alice", "alice-local-1");
    RoomConfiguration room;
    constexpr size_t kQueued = 20;
    for (size_t i = 0; i < kQueued; ++i)
        client->joinMeeting("80018001", room);
    // The client ends before the meeting program has answered any of them
    // (the answers need the GUI thread's events, which have not run): the
    // program is ended, and once the client has gone no answer comes later.
    RDaveVOClient::destoryVideoClient();
    const size_t answered = answers.count();
    EXPECT_LT(answered, kQueued) << "work queued behind the exchange under way was still sent";

    client = RDaveVOClient::getInstance();
    client->setProgramPath(JOLVERN);
    Answers next;
    client->setCallBack(&next);
    logIn("alice", "alice-local-1");
    client->joinMeeting("80018001", room);
    Answers::Answer a;
    ASSERT_TRUE(next.wait(1, a));
    EXPECT_TRUE(a.result.bSuccess);
    EXPECT_EQ(answers.count(), answered) << "nothing of the old client's work came afterwards";
    RDaveVOClient::destoryVideoClient();
}

// A join under way when the user logs out answers for a login that has
// ended: it must not leave the client "in a meeting" nor tell the page of
// one. A second join while the first is under way does not reach the
// service, not even with its password question: the meeting program
// refuses it at once (a room is being entered), and the page hears that
// refusal.
TEST(MeetingClientLogout, AJoinAnsweredAfterTheLogoutIsNoMeeting)
{
    using testsupport::HttpResponse;
    using testsupport::HttpServer;
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    server.route("*", "/api/v3/conference/joinmeeting", [&](const testsupport::HttpRequest &) {
        std::unique_lock<std::mutex> lock(gate);
        opened.wait_for(lock, std::chrono::seconds(60), [&] { return open; });
        return HttpResponse::json(R"({"code":"200","isSuccess":true,"conference":{"confId":"C"}})");
    });
    server.route("*", "/api/v3/conference/haspwd", HttpResponse::json(R"({"code":"200",
        "isSuccess":true,"hasPwd":0})"));

    const QSslConfiguration previousTls = QSslConfiguration::defaultConfiguration();
    const std::string previousDomain = RRazUvodaRestfulMgr::restfulDomain();
    QSslConfiguration tls = previousTls;
    tls.setCaCertificates(
        QSslCertificate::fromPath(QString::fromStdString(server.caCertificateFile())));
    QSslConfiguration::setDefaultConfiguration(tls);
    Zq::Tls::setExtraCaFile(server.caCertificateFile());
    RRazUvodaRestfulMgr::setRestfulDomain(server.baseUrl());

    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();
    client->setProgramPath(JOLVERN);
    Answers answers;
    client->setCallBack(&answers);
    RAccountInfo account;
    account.suid = 7;
    account.token = "old-login-token";
    account.serverAddress = server.baseUrl();
    client->setLoginInfo(account);
    RoomConfiguration room;
    ASSERT_EQ(client->joinMeeting("80018001", room), 0);
    // The first join is under way once its request is at the service (a
    // has-password question may come before it).
    const auto joinsAtTheService = [&server] {
        size_t n = 0;
        for (const testsupport::HttpRequest &request : server.requests())
            if (request.path == "/api/v3/conference/joinmeeting")
                ++n;
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return joinsAtTheService() == 1; }, 60000));
    ASSERT_EQ(client->joinMeeting("80018002", room), 0); // while the first is under way
    // The refusal comes while the service still holds the first join: only
    // then is it sure that the program had the second while the first was
    // under way (a program busy for a moment may read it later).
    Answers::Answer refused;
    ASSERT_TRUE(answers.wait(1, refused));
    EXPECT_FALSE(refused.result.bSuccess);
    EXPECT_EQ(refused.result.iErrorCode, 4) << "refused as a room is being entered";
    EXPECT_FALSE(refused.hasRoom);

    client->logoutNotice();
    {
        std::lock_guard<std::mutex> lock(gate);
        open = true;
    }
    opened.notify_all();
    // The first join is answered by the meeting program once the service
    // has answered, and its answer finds the login ended.
    const auto afterLogout = [client] {
        size_t n = 0;
        for (const std::string &call : client->calls())
            if (call.size() > 17 && call.compare(call.size() - 17, 17, " after the logout") == 0)
                ++n;
        return n;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return afterLogout() == 1; }, 60000));

    EXPECT_FALSE(client->isMeetingRunning()) << "no meeting for a login that has ended";
    EXPECT_EQ(client->getConferenceID(), "");
    EXPECT_EQ(answers.count(), 1u) << "the page hears of no meeting after the logout";
    EXPECT_EQ(joinsAtTheService(), 1u) << "the second join never reached the service";
    size_t questions = 0;
    std::string asked;
    for (const testsupport::HttpRequest &request : server.requests()) {
        asked += request.path + " ";
        questions += request.path.find("/conference/haspwd") != std::string::npos;
    }
    EXPECT_EQ(questions, 1u) << "the refused join asked the service whether it has a password: "
                             << asked;

    RDaveVOClient::destoryVideoClient();
    RRazUvodaRestfulMgr::setRestfulDomain(previousDomain);
    QSslConfiguration::setDefaultConfiguration(previousTls);
    Zq::Tls::setExtraCaFile("");
}

// The service's answers as they may come: the success test is the REST
// client's own (a code that reads as 200), and a refusal never carries 200
// as its code, which the page would take for an answered question.
TEST(MeetingClientAnswers, TheHasPasswordAnswerIsReadAsTheRestClientReadsIt)
{
    using testsupport::HttpResponse;
    using testsupport::HttpServer;
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    const QSslConfiguration previousTls = QSslConfiguration::defaultConfiguration();
    const std::string previousDomain = RRazUvodaRestfulMgr::restfulDomain();
    QSslConfiguration tls = previousTls;
    tls.setCaCertificates(
        QSslCertificate::fromPath(QString::fromStdString(server.caCertificateFile())));
    QSslConfiguration::setDefaultConfiguration(tls);
    Zq::Tls::setExtraCaFile(server.caCertificateFile());
    RRazUvodaRestfulMgr::setRestfulDomain(server.baseUrl());
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();

    struct Case
    {
        const char *answer;
        bool success;
        int errorCode;
        bool hasPwd;
    };
    const Case cases[] = {
        {R"({"code":"200","isSuccess":true,"hasPwd":1})", true, 0, true},
        {R"({"code":" 200","isSuccess":true,"hasPwd":1})", true, 0, true},
        {R"({"code":"40004","isSuccess":false,"errorCode":40004})", false, 40004, false},
        {R"({"code":"500","isSuccess":false,"errorCode":200})", false, 500, false},
        {R"({"code":"200x","isSuccess":false})", false, 0, false},
    };
    for (const Case &c : cases) {
        server.route("*", "/api/v3/conference/haspwd", HttpResponse::json(c.answer));
        RResult outcome;
        const bool hasPwd = client->getHasPwd("token", "80018002", &outcome);
        EXPECT_EQ(outcome.bSuccess, c.success) << c.answer;
        EXPECT_EQ(outcome.iErrorCode, c.errorCode) << c.answer;
        EXPECT_EQ(hasPwd, c.hasPwd) << c.answer;
    }

    RDaveVOClient::destoryVideoClient();
    RRazUvodaRestfulMgr::setRestfulDomain(previousDomain);
    QSslConfiguration::setDefaultConfiguration(previousTls);
    Zq::Tls::setExtraCaFile("");
}

// The client's end while a has-password exchange waits on a service that
// does not answer: the end returns at once (before the exchange has ended,
// which it would have by the REST client's time-out had the end waited for
// it), and the question's answer, coming later, reaches no one.
TEST(MeetingClientEnd, TheEndDoesNotWaitForAServiceThatDoesNotAnswer)
{
    using testsupport::HttpResponse;
    using testsupport::HttpServer;
    HttpServer server(HttpServer::Mode::Https);
    ASSERT_TRUE(server.listening()) << server.errorText();
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    server.route("*", "/api/v3/conference/haspwd", [&](const testsupport::HttpRequest &) {
        std::unique_lock<std::mutex> lock(gate);
        opened.wait_for(lock, std::chrono::seconds(120), [&] { return open; });
        return HttpResponse::json(R"({"code":"200","isSuccess":true,"hasPwd":1})");
    });
    const QSslConfiguration previousTls = QSslConfiguration::defaultConfiguration();
    const std::string previousDomain = RRazUvodaRestfulMgr::restfulDomain();
    QSslConfiguration tls = previousTls;
    tls.setCaCertificates(
        QSslCertificate::fromPath(QString::fromStdString(server.caCertificateFile())));
    QSslConfiguration::setDefaultConfiguration(tls);
    Zq::Tls::setExtraCaFile(server.caCertificateFile());
    RRazUvodaRestfulMgr::setRestfulDomain(server.baseUrl());
    // The REST client as the main program hands it down, telling whether an
    // exchange of its is under way.
    struct Watched : RDaveVOClientService
    {
        RMeetingClientRest rest;
        std::atomic<int> underWay{0};
        slothjson::RSandripMeetinghasPwsRsp_t
        hasPwd(const slothjson::RSandripMeetinghasPwsReq_t &request) override
        {
            ++underWay;
            slothjson::RSandripMeetinghasPwsRsp_t answer = rest.hasPwd(request);
            --underWay;
            return answer;
        }
        int codeValue(const std::string &code) const override { return rest.codeValue(code); }
        void threadEnds() override { rest.threadEnds(); }
    };
    const std::shared_ptr<RDaveVOClientService> previous = RDaveVOClient::service();
    auto watched = std::make_shared<Watched>();
    RDaveVOClient::setService(watched);
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient *client = RDaveVOClient::getInstance();

    std::atomic<bool> answered{false};
    ASSERT_TRUE(
        client->askHasPwd("token", "80018002", [&](bool, const RResult &) { answered = true; }));
    ASSERT_TRUE(server.waitForRequests(1, 60000)) << "the question never reached the service";
    RDaveVOClient::destoryVideoClient();
    // The end came back while the exchange was still under way.
    EXPECT_EQ(watched->underWay.load(), 1) << "the end waited for the exchange to end";
    EXPECT_FALSE(answered.load());
    {
        std::lock_guard<std::mutex> lock(gate);
        open = true;
    }
    opened.notify_all();
    // A new client answers at once, and the old question's answer reached
    // no one.
    client = RDaveVOClient::getInstance();
    server.route("*", "/api/v3/conference/haspwd",
                 HttpResponse::json(R"({"code":"200","isSuccess":true,"hasPwd":0})"));
    RResult outcome;
    EXPECT_FALSE(client->getHasPwd("token", "80018003", &outcome));
    EXPECT_TRUE(outcome.bSuccess);
    EXPECT_FALSE(answered.load());
    RDaveVOClient::destoryVideoClient();
    RDaveVOClient::setService(previous);
    RRazUvodaRestfulMgr::setRestfulDomain(previousDomain);
    QSslConfiguration::setDefaultConfiguration(previousTls);
    Zq::Tls::setExtraCaFile("");
}

} // namespace
