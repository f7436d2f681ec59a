// The meeting window through a meeting's course: the manager's frames and the
// engine's reports move the real window (offscreen). (The window's own leave
// choice is the main-screen presenter's: MeetingExitWiringTest.cpp.)
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/ipc/IPCSerialize.h"
#include "programs/meeting/MainManager.h"
#include "programs/meeting/RMeetingWindowDriver.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the real window offscreen through two complete meetings and then a refused join. Join
// frames enter the manager as encoded messages, while the test itself plays the engine's part by
// calling the manager's callbacks. The manager's signals carry each step to the driver, which
// shows, switches or hides the window. The engine here only records room calls and gives fixed
// answers, so no meeting advances until the test reports a result.
class CountingEngine : public ZQPaasEngine
{
public:
    std::vector<std::string> calls;
    bool initialize(const zqpaas::Configuration &) override { return true; }
    void setCallBack(ZQPaasEngineCallBack *) override {}
    void startRoom(const std::string &id, const zqpaas::RoomConfiguration &) override
    {
        calls.push_back("startRoom " + id);
    }
    // Records the request and reports nothing back, which leaves the window in its entering state
    // until the test calls joinMeetingCallback.
    void joinRoom(const std::string &id, const zqpaas::RoomConfiguration &) override
    {
        calls.push_back("joinRoom " + id);
    }
    void leaveRoom() override { calls.push_back("leaveRoom"); }
    void endRoom() override { calls.push_back("endRoom"); }
    void destroy() override {}
    bool hasRoomPassword(const std::string &, const std::string &) override { return false; }
    bool isInMeeting() override { return false; }
    bool quitModule() override { return true; }
    bool inviteUser(const std::list<int> &, int, std::list<int>) override { return true; }
    bool LogOutPushServer() override { return true; }
    void changeVideoFontSize(int) override {}
    void changeVideoFontColor(const QColor &) override {}
    void changeVideoBackgroundColor(const QColor &) override {}
    bool setRoomPolldurationTime(int) override { return true; }
    void showSettingPage(int, int, int, int, bool) override {}
    void setAccount(const std::string &) override {}
    std::string currentRoomId() override { return std::string(); }
    void setCustomConfig(const zqpaas::RPAASCustomConfig &) override {}
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &) override {}
};

// Builds the join request as JSON with a default room configuration, encodes it, and wraps the
// bytes in an IPCMessage, so the manager has to parse the room id out of a frame.
void joinFrame(MainManager &manager, const QString &roomId)
{
    zqpaas::RoomConfiguration room;
    manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(
        IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, roomId, room))));
}

} // namespace

TEST(MeetingWindowDriverTest, JoinMuteLeaveAndASecondMeeting)
{
    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RMainWindow window;
    CountingEngine engine;
    // The manager holds a plain pointer to the engine. Locals are destroyed in reverse order, so
    // declaring the engine first keeps it alive for the manager's whole life.
    MainManager manager(nullptr, &engine);
    RMeetingWindowDriver driver(&window);
    // Sender and receiver live on the test's thread, so these default connections call the slots
    // directly. That is why the checks below can follow a manager call without waiting on the
    // event loop.
    QObject::connect(&manager, &MainManager::signal_meetingEntering, &driver,
                     &RMeetingWindowDriver::onEntering);
    QObject::connect(&manager, &MainManager::signal_meetingJoined, &driver,
                     &RMeetingWindowDriver::onJoined);
    QObject::connect(&manager, &MainManager::signal_meetingLeft, &driver,
                     &RMeetingWindowDriver::onLeft);
    std::vector<zqview::eMicState> micAsks;
    audio.signal_changeAudioState.connect(
        [&micAsks](zqview::eMicState s) { micAsks.push_back(s); });

    // Both passes share one window, manager and driver, so the second fails if the first leave
    // left state behind. The page goes 0 while entering, 3 once joined, and 0 again after the
    // leave.
    for (const char *roomId : {"80018001", "80018002"}) {
        joinFrame(manager, QString::fromLatin1(roomId));
        EXPECT_TRUE(window.isVisible()) << roomId;
        EXPECT_EQ(window.currentPage(), 0) << roomId;

        zqpaas::RResult ok;
        ok.bSuccess = true;
        zqpaas::RRoomInfo room;
        room.roomId = roomId;
        room.roomName = "Weekly <b>sync</b>";
        manager.joinMeetingCallback(ok, room);
        EXPECT_EQ(window.currentPage(), 3) << roomId;
        EXPECT_FALSE(window.titleBar()->isHidden());
        // The title is the room name, two spaces and the room id, so the first pass expects
        // "Weekly <b>sync</b>  80018001" with the tags kept as typed.
        EXPECT_EQ(window.titleBar()->findChild<QLabel *>("labelTitle")->text(),
                  QStringLiteral("Weekly <b>sync</b>  ") + QString::fromLatin1(roomId));

        // Mute asks the presenter; nothing changes until it answers.
        QTest::mouseClick(audio.muteButton(), Qt::LeftButton);
        ASSERT_FALSE(micAsks.empty());

        // The engine's leave answer puts the window away.
        manager.leaveMeetingCallback(ok);
        EXPECT_FALSE(window.isVisible()) << roomId;
        EXPECT_EQ(window.currentPage(), 0) << roomId;
        EXPECT_FALSE(driver.inMeeting());
    }

    // A refused join hides the window again.
    joinFrame(manager, QStringLiteral("80018003"));
    EXPECT_TRUE(window.isVisible());
    // bSuccess is left at its default here, and the test counts on that meaning failure.
    zqpaas::RResult refused;
    manager.joinMeetingCallback(refused, zqpaas::RRoomInfo());
    EXPECT_FALSE(window.isVisible());
    // A late report of a room nobody asked for shows nothing.
    zqpaas::RResult ok;
    ok.bSuccess = true;
    // The refusal ended the last request, so even a successful result must not bring the window
    // back.
    manager.joinMeetingCallback(ok, zqpaas::RRoomInfo());
    EXPECT_FALSE(window.isVisible());
}
