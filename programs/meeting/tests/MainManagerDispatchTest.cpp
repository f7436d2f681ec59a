/*
 * Feeds framed request texts to a MainManager and compares the engine calls that follow with the
 * expected ones. Each test hands the manager an engine that writes its calls as text lines, so one
 * comparison covers the call, its arguments and the order. Payloads mostly come from IPCSerialize,
 * are framed by IPCMessage::encodeMessage and enter through onMessageReceived, all without a
 * second process or a real meeting. A derived engine holds back the end of its set-up, which shows
 * the manager's queueing. The last test also watches the manager's signals and plays the engine's
 * answer by hand.
 */
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCSerialize.h"
#include "programs/meeting/MainManager.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records each call as text.
class RecordingEngine : public ZQPaasEngine
{
public:
    // Oldest call first. The tests compare the whole list, so a call too many fails as surely as a
    // missing one.
    std::vector<std::string> calls;

    bool initialize(const zqpaas::Configuration &c) override
    {
        // The text is the contract with the expected strings below: a changed word or space here
        // breaks those comparisons.
        calls.push_back("initialize " + c.appId + " " + std::to_string(c.userId));
        return true;
    }
    // The callback object is dropped, so this engine never answers a request; a test that needs an
    // answer calls the manager's callback itself.
    void setCallBack(ZQPaasEngineCallBack *) override {}
    void startRoom(const std::string &id, const zqpaas::RoomConfiguration &r) override
    {
        // Only the id and the encode type are written, so a start row says nothing about the
        // password or the mute flag.
        calls.push_back("startRoom " + id + " " + std::to_string(r.encodeType));
    }
    void joinRoom(const std::string &id, const zqpaas::RoomConfiguration &r) override
    {
        // An empty password still leaves both its spaces: room 7 with encode type 0 gives
        // "joinRoom 7  0". The mute flag adds text only when set.
        calls.push_back("joinRoom " + id + " " + r.roomPwd + " " + std::to_string(r.encodeType) +
                        (r.isMute ? " muted" : ""));
    }
    void leaveRoom() override { calls.push_back("leaveRoom"); }
    void endRoom() override { calls.push_back("endRoom"); }
    void destroy() override { calls.push_back("destroy"); }
    // Queries give fixed answers and leave no line, so the manager may ask them without disturbing
    // a comparison.
    bool hasRoomPassword(const std::string &, const std::string &) override { return false; }
    // Stays false even after a join, so what the manager knows of a running meeting can't come
    // from this answer.
    bool isInMeeting() override { return false; }
    bool quitModule() override
    {
        calls.push_back("quitModule");
        return true;
    }
    bool inviteUser(const std::list<int> &u, int mode, std::list<int> t) override
    {
        // The lists come out with commas, so {3, 5}, mode 1 and {2} read "inviteUser 3,5 1 2".
        calls.push_back("inviteUser " + IPCSerialize::listText(u).toStdString() + " " +
                        std::to_string(mode) + " " + IPCSerialize::listText(t).toStdString());
        return true;
    }
    bool LogOutPushServer() override
    {
        calls.push_back("LogOutPushServer");
        return true;
    }
    void changeVideoFontSize(int s) override
    {
        calls.push_back("changeVideoFontSize " + std::to_string(s));
    }
    void changeVideoFontColor(const QColor &c) override
    {
        // HexArgb puts the alpha first, so a lost alpha shows up: opaque blue is "#ff0000ff", and
        // QColor(1, 2, 3, 4) is "#04010203".
        calls.push_back("changeVideoFontColor " + c.name(QColor::HexArgb).toStdString());
    }
    void changeVideoBackgroundColor(const QColor &c) override
    {
        calls.push_back("changeVideoBackgroundColor " + c.name(QColor::HexArgb).toStdString());
    }
    bool setRoomPolldurationTime(int t) override
    {
        calls.push_back("setRoomPolldurationTime " + std::to_string(t));
        return true;
    }
    void showSettingPage(int x, int y, int w, int h, bool v) override
    {
        calls.push_back("showSettingPage " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(w) + " " + std::to_string(h) + (v ? " visible" : ""));
    }
    void setAccount(const std::string &a) override { calls.push_back("setAccount " + a); }
    // Always empty, which gives the last test its case of an engine that can't name the room.
    std::string currentRoomId() override { return std::string(); }
    void setCustomConfig(const zqpaas::RPAASCustomConfig &c) override
    {
        calls.push_back("setCustomConfig " + c.titleBarName);
    }
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &c) override
    {
        calls.push_back("setFunctionConfig " + c.realtimeSubtitle);
    }
};

struct Row
{
    // The bare payload; the loop adds the frame around it.
    QString payload;
    std::string call; // empty: no call
};

// Table test: each payload goes to a manager of its own, and the recorded list must be exactly the
// row's one call, or empty.
TEST(MainManagerDispatch, EveryRequestTypeMakesItsEngineCall)
{
    zqpaas::Configuration account;
    account.appId = "app";
    // Above 2147483647, the largest signed 32-bit value, so an id squeezed into an int on its way
    // would come out as -294967296 and fail the row.
    account.userId = 4000000000ULL;
    zqpaas::RoomConfiguration room;
    // Password, mute flag and encode type all differ from what a bare join yields, so a field lost
    // in the serialising shows in the join row.
    room.roomPwd = "pw";
    room.isMute = true;
    room.encodeType = 2;
    zqpaas::RPAASCustomConfig custom{"T", "", ""};
    zqpaas::RPAASFunctionConfig function{"sub"};
    zqpaas::RResult result;
    // Most payloads are built by the same serialiser the host's side uses; the literal ones cover
    // what it would not produce, such as a missing field or a text that isn't JSON. The last row
    // shows that white space around a payload is tolerated.
    const std::vector<Row> rows = {
        {IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, account),
         "initialize app 4000000000"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_STARTMEETING, QStringLiteral("5"), room),
         "startRoom 5 2"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, QStringLiteral("6@c"), room),
         "joinRoom 6@c pw 2 muted"},
        // Without "encodeType" the settings' value (default 960x540: 0).
        {"{\"type\":\"joinMeeting\",\"content\":{\"roomId\":\"7\"}}", "joinRoom 7  0"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_ENDMEETING), "endRoom"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING), "leaveRoom"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_QUITMODULE), "quitModule"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_INVITEUSER, {3, 5}, 1, {2}),
         "inviteUser 3,5 1 2"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_LOGOUTPUSHSERVER), "LogOutPushServer"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOFONTSIZE, 14),
         "changeVideoFontSize 14"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOFONTCOLOR, QColor(Qt::blue)),
         "changeVideoFontColor #ff0000ff"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_CHANGEVIDEOBACKGROUNDCOLOR,
                                     QColor(1, 2, 3, 4)),
         "changeVideoBackgroundColor #04010203"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_SETROOMPOLLDURATIONTIME, 900),
         "setRoomPolldurationTime 900"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_SHOWSETTINGPAGE, 1, 2, 3, 4, true),
         "showSettingPage 1 2 3 4 visible"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_SETACCOUNT, QStringLiteral("acc")),
         "setAccount acc"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_SETCUSTOMCONFIG, custom),
         "setCustomConfig T"},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_SETFUNCTIONCONFIG, function),
         "setFunctionConfig sub"},
        // Replies sent by the host, unknown types and unreadable payloads do
        // nothing.
        {IPCSerialize::toJosonString(IPCSerialize::KEY_EDNMEETINGCB, result), ""},
        {IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETINGCB, result, zqpaas::RRoomInfo()),
         ""},
        {"{\"type\":\"nosuch\",\"content\":{}}", ""},
        {"not json", ""},
        {"  \n" + IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING) + "\r\n ",
         "leaveRoom"},
    };
    for (const Row &row : rows) {
        // A new engine and manager for each row keep a set-up or join of one row from changing how
        // a later one is handled. The engine is declared first, so it outlives the manager that
        // holds its pointer.
        RecordingEngine engine;
        MainManager manager(nullptr, &engine);
        manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(row.payload)));
        if (row.call.empty())
            EXPECT_TRUE(engine.calls.empty()) << row.payload.toStdString();
        else
            EXPECT_EQ(engine.calls, std::vector<std::string>{row.call})
                << row.payload.toStdString();
    }
}

TEST(MainManagerDispatch, FramesOfOneBlockRunInOrder)
{
    RecordingEngine engine;
    MainManager manager(nullptr, &engine);
    zqpaas::Configuration account;
    account.appId = "a";
    // Two complete frames with stray text between them, in one string: the stray text must be
    // skipped without losing the second frame.
    const QString block =
        IPCMessage::encodeMessage(
            IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, account)) +
        "noise" +
        IPCMessage::encodeMessage(IPCSerialize::toJosonString(
            IPCSerialize::KEY_JOINMEETING, QStringLiteral("1"), zqpaas::RoomConfiguration()));
    manager.onMessageReceived(IPCMessage(block));
    // The 0 after "a" is the untouched user id; the two spaces enclose the default room's empty
    // password.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"initialize a 0", "joinRoom 1  0"}));
}

// The frame size a join without "encodeType" takes comes from davevo.ini in
// the program folder the override names, not from the one beside the
// executable.
TEST(MainManagerDispatch, AJoinsFrameSizeFollowsTheOverriddenProgramFolder)
{
    struct Case
    {
        // Empty means that no file is written at all, not an empty file.
        QByteArray ini;
        std::string call;
    };
    const std::vector<Case> cases = {
        {"[video]\nFrameRate_w=1280\nFrameRate_h=720\n", "joinRoom 7  1"},
        {"[video]\nFrameRate_w=1920\nFrameRate_h=1080\n", "joinRoom 7  2"},
        {"[video]\nFrameRate_w=960\nFrameRate_h=540\n", "joinRoom 7  0"},
        {QByteArray(), "joinRoom 7  0"}, // no file: the default size
    };
    // Kept to be put back after the loop, since the environment is shared by the whole test
    // process.
    const QByteArray before = qgetenv("QUENLOR_APP_DIR");
    for (const Case &c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (!c.ini.isEmpty()) {
            ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("config")));
            // The file object ends with this block, which flushes and closes it before the manager
            // can read the settings.
            QFile file(folder.path() + QStringLiteral("/config/davevo.ini"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.ini);
        }
        // Set before the manager is built, so the folder is in place whether the settings are read
        // then or at the join.
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(folder.path()));
        RecordingEngine engine;
        MainManager manager(nullptr, &engine);
        manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(
            "{\"type\":\"joinMeeting\",\"content\":{\"roomId\":\"7\"}}")));
        EXPECT_EQ(engine.calls, std::vector<std::string>{c.call}) << c.ini.constData();
    }
    // A null array means the variable was not set, which differs from set but empty; only the
    // first case removes it.
    if (before.isNull())
        qunsetenv("QUENLOR_APP_DIR");
    else
        qputenv("QUENLOR_APP_DIR", before);
}

// An engine whose set-up ends only when the test says so.
class SlowSetUpEngine : public RecordingEngine
{
public:
    // Records the set-up and returns at once, keeping the completion for finishOne. The result of
    // initialize is ignored here, as the test chooses the outcome.
    void initializeAsync(const zqpaas::Configuration &c, std::function<void(bool)> done) override
    {
        initialize(c);
        pending.push_back(done);
    }
    // Ends the oldest open set-up with the given outcome. One must be pending, since front() on an
    // empty vector is undefined.
    void finishOne(bool initialized)
    {
        // Copied out and erased before it runs: the completion lets held requests go, and a second
        // initialize among them pushes onto this same vector.
        std::function<void(bool)> done = pending.front();
        pending.erase(pending.begin());
        done(initialized);
    }
    std::vector<std::function<void(bool)>> pending;
};

// Requests that come while the engine's set-up is under way wait for it and
// then run in the order they came, a second set-up holding the rest again;
// a failed set-up lets them run too (the engine answers them as it answers
// any request before a set-up).
TEST(MainManagerDispatch, RequestsDuringTheSetUpWaitForItAndRunInOrder)
{
    // Both outcomes are held to the same expectations.
    for (const bool initialized : {true, false}) {
        SlowSetUpEngine engine;
        MainManager manager(nullptr, &engine);
        zqpaas::Configuration first;
        first.appId = "a";
        zqpaas::Configuration second;
        second.appId = "b";
        for (const QString &payload :
             {IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, first),
              IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, QStringLiteral("1"),
                                          zqpaas::RoomConfiguration()),
              IPCSerialize::toJosonString(IPCSerialize::KEY_SETACCOUNT, QStringLiteral("acc")),
              IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, second),
              IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETING)})
            manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
        // All five requests have arrived, yet only the first set-up has reached the engine.
        EXPECT_EQ(engine.calls, std::vector<std::string>{"initialize a 0"});
        engine.finishOne(initialized);
        // The first completion releases the join, the account and the second set-up; that one is
        // now open, so the leave stays held until the next finishOne.
        EXPECT_EQ(engine.calls, (std::vector<std::string>{"initialize a 0", "joinRoom 1  0",
                                                          "setAccount acc", "initialize b 0"}));
        engine.finishOne(initialized);
        EXPECT_EQ(engine.calls,
                  (std::vector<std::string>{"initialize a 0", "joinRoom 1  0", "setAccount acc",
                                            "initialize b 0", "leaveRoom"}));
        // Later requests run at once.
        manager.onMessageReceived(IPCMessage(
            IPCMessage::encodeMessage(IPCSerialize::toJosonString(IPCSerialize::KEY_ENDMEETING))));
        EXPECT_EQ(engine.calls.back(), "endRoom");
    }
}

} // namespace

// The host's return to its meeting: a marked request. With no meeting
// running (the leave just answered, the host not yet told) it enters
// nothing; once a join succeeded it brings that meeting forward, also when
// the engine's answer could not name the room.
TEST(MainManagerDispatch, AReturnShowsTheRunningMeetingAndNeverEntersOne)
{
    const auto hand = [](MainManager &manager, const QString &payload) {
        manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
    };
    // The closing true is what marks the request as a return; the rest is an ordinary join.
    const QString asReturn = IPCSerialize::toJosonString(
        IPCSerialize::KEY_JOINMEETING, QStringLiteral("8001"), zqpaas::RoomConfiguration(), true);

    RecordingEngine engine;
    MainManager manager(nullptr, &engine);
    // Both spies are attached before the first request, so the zero counts below cover everything
    // the manager emitted.
    QSignalSpy entering(&manager, &MainManager::signal_meetingEntering);
    QSignalSpy forward(&manager, &MainManager::signal_meetingForward);
    hand(manager, asReturn);
    EXPECT_TRUE(engine.calls.empty()) << "a return with no meeting became an entry";
    EXPECT_EQ(entering.count(), 0);
    EXPECT_EQ(forward.count(), 0);

    zqpaas::RoomConfiguration room;
    room.userName = "me";
    hand(manager, IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING,
                                              QStringLiteral("8001@corp"), room));
    ASSERT_EQ(engine.calls.size(), 1u);
    zqpaas::RResult joined;
    joined.bSuccess = true;
    // Stands in for the engine's answer. The room info is left at its defaults, so it names no
    // room.
    manager.joinMeetingCallback(joined, zqpaas::RRoomInfo());
    hand(manager, asReturn);
    EXPECT_EQ(engine.calls.size(), 1u) << "the return entered the meeting a second time";
    ASSERT_EQ(forward.count(), 1) << "the running meeting did not come forward";
    // The signal carries the bare room id, although the join was asked for as "8001@corp".
    EXPECT_EQ(forward.at(0).at(0).toString(), QStringLiteral("8001"));
}
