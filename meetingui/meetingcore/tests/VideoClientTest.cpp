// The exported in-process client over a recording engine: what it hands the
// engine from the host's texts, the picture size and poll duration it reads
// beside the program, and how the engine's results reach the host.
#include "meetingui/meetingcore/RDaveVOClientImpl.h"
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/corelib/RApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace Zq::RDaveVOPresenter;

namespace {

// Runs RDaveVOClientImpl between a recording engine below and a recording host above, and compares
// the notes that both keep. ClientOverRecording puts the test's engine in through makeEngine; host
// calls then travel down into RecordingEngine's lists, while the tests call the client's callback
// methods themselves to send results up to Host. ProgramSettings redirects the program folder
// through the environment, so it has to exist before the client reads a setting. The engine is
// declared before the client because the client takes its callback off the engine when it is
// destroyed.
class RecordingEngine : public ZQPaasEngine
{
public:
    bool initialize(const zqpaas::Configuration &c) override
    {
        configurations.push_back(c);
        return true;
    }
    void setCallBack(ZQPaasEngineCallBack *c) override
    {
        // The list shows how often a client registered, while callBack holds just the latest
        // pointer, which becomes null when the client goes away.
        callBacks.push_back(c);
        callBack = c;
    }
    void startRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room) override
    {
        entries.push_back({"start", roomId, room});
    }
    void joinRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room) override
    {
        entries.push_back({"join", roomId, room});
    }
    void leaveRoom() override { calls.push_back("leave"); }
    void endRoom() override { calls.push_back("end"); }
    void destroy() override {}
    bool hasRoomPassword(const std::string &, const std::string &roomId) override
    {
        // The answer depends on the room id alone, so a client that mixed up the two texts would
        // fail the test.
        return roomId == "locked";
    }
    // Answers true so that a false from the client before initialize can't have come from here.
    bool isInMeeting() override { return true; }
    bool quitModule() override
    {
        calls.push_back("quit");
        // False is the opposite of what the client answers without an engine, so the result tells
        // which of the two replied.
        return false;
    }
    bool inviteUser(const std::list<int> &, int, std::list<int>) override { return false; }
    bool LogOutPushServer() override
    {
        calls.push_back("logout");
        return false;
    }
    void changeVideoFontSize(int size) override { calls.push_back("font " + std::to_string(size)); }
    void changeVideoFontColor(const QColor &) override { calls.push_back("font colour"); }
    void changeVideoBackgroundColor(const QColor &) override { calls.push_back("background"); }
    bool setRoomPolldurationTime(int time) override
    {
        // Kept apart from calls, because initialize sends a poll time too and would otherwise show
        // up in the exact list of forwarded operations.
        polls.push_back(time);
        return true;
    }
    void showSettingPage(int x, int y, int w, int h, bool show) override
    {
        calls.push_back("settings " + std::to_string(x) + "," + std::to_string(y) + "," +
                        std::to_string(w) + "," + std::to_string(h) + "," + std::to_string(show));
    }
    void setAccount(const std::string &account) override { calls.push_back("account " + account); }
    std::string currentRoomId() override { return "8001"; }
    void setCustomConfig(const zqpaas::RPAASCustomConfig &) override {}
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &) override {}

    // Starts and joins share one list, so kind has to tell them apart.
    struct Entry
    {
        std::string kind;
        std::string roomId;
        zqpaas::RoomConfiguration room;
    };
    std::vector<zqpaas::Configuration> configurations;
    std::vector<ZQPaasEngineCallBack *> callBacks;
    ZQPaasEngineCallBack *callBack = nullptr;
    std::vector<Entry> entries;
    std::vector<std::string> calls;
    std::vector<int> polls;
};

class ClientOverRecording : public RDaveVOClientImpl
{
public:
    explicit ClientOverRecording(RecordingEngine *engine)
        : m_recording(engine)
    {}

protected:
    // The test keeps ownership: the engine is a local object that is still inspected after the
    // client is gone, so the client must not delete it.
    ZQPaasEngine *makeEngine() override { return m_recording; }

private:
    RecordingEngine *m_recording;
};

// Turns each callback into one line of text, so that a single comparison checks arguments and
// order together. Flags print as 1 or 0, and an empty reason leaves a trailing space, as in "join
// 1 900 ".
class Host : public VideoClientCallBack
{
public:
    void onJoinMeeting(bool ok, const QString &confId, const QString &reason) override
    {
        seen.push_back("join " + std::to_string(ok) + " " + confId.toStdString() + " " +
                       reason.toStdString());
    }
    void onEnterWaitArea(bool ok, const QString &confId, const QString &reason) override
    {
        seen.push_back("wait " + std::to_string(ok) + " " + confId.toStdString() + " " +
                       reason.toStdString());
    }
    void onLeaveMeeting(bool ok, int code, QString reason) override
    {
        seen.push_back("leave " + std::to_string(ok) + " " + std::to_string(code) + " " +
                       reason.toStdString());
    }
    void onEndMeeting() override { seen.push_back("end"); }
    void onQuitModule() override { seen.push_back("quit"); }
    void onShowInviteWidget(bool invisible) override
    {
        seen.push_back("invite " + std::to_string(invisible));
    }
    void onPushServerMessage(const std::string &text) override { seen.push_back("push " + text); }
    void onPushServerConnected(bool connected) override
    {
        seen.push_back("connected " + std::to_string(connected));
    }
    std::vector<std::string> seen;
};

// The program folder's "config/davevo.ini", written for one test.
class ProgramSettings
{
public:
    ProgramSettings()
    {
        ::setenv("QUENLOR_APP_DIR", m_dir.path().toLocal8Bit().constData(), 1);
        // An ofstream creates no folders, so without this step write would produce no file and the
        // client would see its defaults.
        QDir().mkpath(m_dir.filePath("config"));
    }
    // The variable belongs to the whole process; it is removed before m_dir deletes the folder, so
    // later tests don't look there.
    ~ProgramSettings() { ::unsetenv("QUENLOR_APP_DIR"); }
    void write(const std::string &text) const
    {
        // Replaces the whole file, so keys from an earlier write are gone. The temporary stream
        // closes at the end of the statement, which puts the text on disk before the next client
        // call.
        std::ofstream(m_dir.filePath("config/davevo.ini").toStdString()) << text;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(VideoClient, InitializeMakesTheEngineOnceAndHandsTheAccount)
{
    ProgramSettings settings;
    RecordingEngine engine;
    ClientOverRecording client(&engine);
    // Before initialize nothing reaches an engine.
    client.leaveMeeting();
    client.startMeeting("me", false, true, true);
    EXPECT_FALSE(client.isInMeeting());
    // True is the client's own answer, as the recording engine would return false.
    EXPECT_TRUE(client.engineLogOutPushServer());
    EXPECT_TRUE(client.currentRoomId().isEmpty());
    EXPECT_TRUE(engine.calls.empty() && engine.entries.empty());

    ClientConfiguration c;
    c.appId = "app";
    // Needs more than 32 bits: cut to 32 it would arrive as 5.
    c.userId = 0x100000005ull;
    c.domains = "https://svc";
    c.token = "tok";
    // The host's value isn't passed on: 9 goes in here and the engine is given 0.
    c.clientType = 9;
    c.appendInfo = QStringLiteral("系统");
    c.userName = "Ann";
    c.bUserProDomain = true;
    // The log folder isn't part of ClientConfiguration; the client takes it from RApp, so it must
    // be set before initialize.
    Zq::RApp::setLogDirEx("/tmp/client-logs");
    client.initialize(c);
    // A second initialize hands over the configuration again but keeps the one registration.
    client.initialize(c);
    ASSERT_EQ(engine.configurations.size(), 2u);
    EXPECT_EQ(engine.callBacks.size(), 1u) << "the client registers once";
    EXPECT_EQ(engine.callBack, static_cast<ZQPaasEngineCallBack *>(&client));
    const zqpaas::Configuration &given = engine.configurations.front();
    EXPECT_EQ(given.appId, "app");
    EXPECT_EQ(given.userId, 0x100000005ull);
    EXPECT_EQ(given.domains, "https://svc");
    EXPECT_EQ(given.token, "tok");
    EXPECT_EQ(given.clientType, 0);
    EXPECT_EQ(given.userName, "Ann");
    EXPECT_TRUE(given.bUserProDomain);
    // The extra text travels as base64 of its UTF-8 bytes, which carries the non-ASCII characters
    // through a std::string.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(given.appendInfo)),
              QStringLiteral("系统").toUtf8());
    EXPECT_EQ(given.logDir, "/tmp/client-logs");
    // No poll duration set: 60000, each time.
    EXPECT_EQ(engine.polls, (std::vector<int>{60000, 60000}));
    settings.write("[videooptions]\npollduration=15000\n");
    // The duration is read anew at each initialize, so the changed file takes effect without a new
    // client.
    client.initialize(c);
    EXPECT_EQ(engine.polls.back(), 15000);
}

TEST(VideoClient, StartAndJoinRecords)
{
    ProgramSettings settings;
    // Both sides must match a known size: 1280 with 540 gives 0, not 1. The row without a file has
    // to come first, because each later row leaves one behind.
    const struct
    {
        const char *ini;
        int encodeType;
    } sizes[] = {
        {nullptr, 0},
        {"[video]\nFrameRate_w=1280\nFrameRate_h=720\n", 1},
        {"[video]\nFrameRate_w=1920\nFrameRate_h=1080\n", 2},
        {"[video]\nFrameRate_w=1280\nFrameRate_h=540\n", 0},
        {"[video]\nFrameRate_w=960\nFrameRate_h=540\n", 0},
    };
    for (const auto &size : sizes) {
        if (size.ini)
            settings.write(size.ini);
        EXPECT_EQ(RDaveVOClientImpl::resolutionIndex(), size.encodeType)
            << (size.ini ? size.ini : "no file");
    }

    RecordingEngine engine;
    ClientOverRecording client(&engine);
    client.initialize(ClientConfiguration());
    // The loop left 960 by 540, which means 0. Writing 1280 by 720 after initialize and still
    // expecting 1 shows that the size is read when a meeting starts.
    settings.write("[video]\nFrameRate_w=1280\nFrameRate_h=720\n");
    client.startMeeting("Ann", true, false, true);
    client.joinMeeting("Bob", "8001", "pw", false, true, true, false, "co");
    // The references below point into the vector, so both entries must exist and none may be added
    // while they are in use.
    ASSERT_EQ(engine.entries.size(), 2u);
    const auto &start = engine.entries[0];
    EXPECT_EQ(start.kind, "start");
    EXPECT_EQ(start.roomId, "");
    EXPECT_EQ(start.room.roomPwd, "");
    EXPECT_EQ(start.room.companyId, "");
    EXPECT_EQ(start.room.userName, "Ann");
    EXPECT_TRUE(start.room.isProScreen);
    EXPECT_FALSE(start.room.isCameraOn);
    EXPECT_FALSE(start.room.isMute);
    EXPECT_EQ(start.room.encodeType, 1);
    const auto &join = engine.entries[1];
    EXPECT_EQ(join.kind, "join");
    EXPECT_EQ(join.roomId, "8001");
    EXPECT_EQ(join.room.roomPwd, "pw");
    EXPECT_EQ(join.room.companyId, "co");
    EXPECT_TRUE(join.room.isMute) << "a join with the microphone off is muted";
    EXPECT_TRUE(join.room.isCameraOn);
    EXPECT_TRUE(join.room.enableVideo && join.room.enableAudio);
    EXPECT_FALSE(join.room.enableRec || join.room.isDisAudioDev);

    // The other operations reach the engine unchanged.
    client.leaveMeeting();
    client.endMeeting();
    client.showSettingPage(1, 2, 3, 4, true);
    client.setAccount("ann@x");
    client.changeVideoFontSize(14);
    client.logoutPushServer();
    EXPECT_FALSE(client.quitModule());
    EXPECT_EQ(engine.calls,
              (std::vector<std::string>{"leave", "end", "settings 1,2,3,4,1", "account ann@x",
                                        "font 14", "logout", "quit"}));
    EXPECT_EQ(client.currentRoomId(), "8001");
    EXPECT_TRUE(client.hasRoomPassword("", "locked"));
    EXPECT_FALSE(client.hasRoomPassword("", "open"));
}

TEST(VideoClient, EngineResultsReachTheHost)
{
    ProgramSettings settings;
    RecordingEngine engine;
    ClientOverRecording client(&engine);
    client.initialize(ClientConfiguration());
    zqpaas::RResult ok;
    ok.bSuccess = true;
    zqpaas::RRoomInfo room;
    room.confId = "900";
    // Without a host the results are dropped.
    client.joinMeetingCallback(ok, room);

    Host host;
    client.setCallBack(&host);
    client.joinMeetingCallback(ok, room);
    // The flag sends the same callback to onEnterWaitArea instead of onJoinMeeting, whether or not
    // the result is a success.
    room.isWaitArea = true;
    zqpaas::RResult refused;
    refused.bSuccess = false;
    refused.strErrorReason = "no";
    client.joinMeetingCallback(refused, room);
    client.leaveMeetingCallback(refused);
    client.endMeetingCallback(ok);
    client.showInviteWgtCallback(R"({"invitationuioption_t": {"invisible": true}})");
    client.showInviteWgtCallback(R"({"invitationuioption_t": {"invisible": false}})");
    // Text that doesn't parse isn't dropped: the host still gets a call, with invisible false.
    client.showInviteWgtCallback("not json");
    client.pushServerRecvMsgCallback("hello");
    client.pushServerIsConnectedCallback(true);
    client.cancelAppQuitConferenceCallback();
    // The end result and the cancelled quit add no line here. The leave line carries code 1
    // although the test sets no code in refused.
    EXPECT_EQ(host.seen,
              (std::vector<std::string>{"join 1 900 ", "wait 0 900 no", "leave 0 1 no", "invite 1",
                                        "invite 0", "invite 0", "push hello", "connected 1"}));
}

TEST(VideoClient, QuitWithoutEngineAndAFreshClientAfterDestroy)
{
    Host host;
    {
        RecordingEngine engine;
        {
            ProgramSettings settings;
            ClientOverRecording client(&engine);
            client.setCallBack(&host);
            // With no engine to ask, the client tells the host of the quit itself and returns
            // true.
            EXPECT_TRUE(client.quitModule());
            EXPECT_EQ(host.seen, (std::vector<std::string>{"quit"}));
            client.initialize(ClientConfiguration());
            EXPECT_EQ(engine.callBack, static_cast<ZQPaasEngineCallBack *>(&client));
        }
        // The inner scope has destroyed the client while the engine is still alive, so the cleared
        // pointer can be checked.
        EXPECT_EQ(engine.callBack, nullptr) << "a freed client is still the engine's callback";
    }
    VideoClient *first = VideoClient::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VideoClient::getInstance(), first);
    VideoClient::destoryVideoClient();
    // From here first dangles and must not be used, not even to compare addresses, since the new
    // client may get the same memory.
    EXPECT_EQ(VideoClient::instance, nullptr);
    auto *fresh = dynamic_cast<RDaveVOClientImpl *>(VideoClient::getInstance());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->engine(), nullptr) << "a new client forwards nothing before initialize";
    // Leaves no shared client behind for tests that run later in this process.
    VideoClient::destoryVideoClient();
}
