#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/corelib/RApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <thread>

namespace {

using namespace Zq::RDaveVOPresenter;

TEST(MeetingEngineTest, PushAddresses)
{
    struct Case
    {
        const char *host;
        bool proxy;
        const char *company;
        const char *address;
    } cases[] = {
        {"https://meet.example.com", false, "", "wss://meet.example.com:443/ws"},
        {"https://meet.example.com:8443", false, "", "wss://meet.example.com:8443/ws"},
        {"http://10.0.0.5", false, "", "ws://10.0.0.5:80/ws"},
        {"http://10.0.0.5:81", true, "c9", "ws://10.0.0.5:81/c9/ws"},
        {"https://proxy.example.com", true, "77", "wss://proxy.example.com:443/77/ws"},
        {"https://[::1]:9000", false, "", "wss://[::1]:9000/ws"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZQPaasEngineImpl::pushAddress(c.host, c.proxy, c.company), c.address) << c.host;
}

// The push login's address: the environment's push endpoint when it is a
// TLS websocket address with a host, else the one the service address gave.
TEST(MeetingEngineTest, PushLoginAddresses)
{
    const std::string rule = "wss://127.0.0.1:8443/ws";
    struct Case
    {
        const char *setting; // null: not set
        std::string address;
    } cases[] = {
        {nullptr, rule},
        {"", rule},
        {"wss://127.0.0.1:9100/", "wss://127.0.0.1:9100/"},
        {"  WSS://push.example.com/ws ", "WSS://push.example.com/ws"},
        {"ws://127.0.0.1:9100/", rule},
        {"https://127.0.0.1:9100/", rule},
        {"907318", rule},
        {"wss://", rule},
        {"wss://[::1:9100/", rule},
    };
    for (const Case &c : cases) {
        if (c.setting)
            qputenv("QUENLOR_PUSH_ADDRESS", c.setting);
        else
            qunsetenv("QUENLOR_PUSH_ADDRESS");
        EXPECT_EQ(pushLoginAddress(rule), c.address) << (c.setting ? c.setting : "(not set)");
    }
    qunsetenv("QUENLOR_PUSH_ADDRESS");
}

TEST(MeetingEngineTest, RoomIdsWithACompany)
{
    struct Case
    {
        const char *roomId;
        const char *room;
        const char *company;
    } cases[] = {
        {"123", "123", "given"},      {"123@co", "123", "co"}, {"123@", "123", ""},
        {"123@co@more", "123", "co"}, {"@co", "", "co"},
    };
    for (const Case &c : cases) {
        const auto [room, company] = ZQPaasEngineImpl::splitRoomId(c.roomId, "given");
        EXPECT_EQ(room, c.room) << c.roomId;
        EXPECT_EQ(company, c.company) << c.roomId;
    }
}

// The host's title icon goes into a style sheet later: only a file of the
// program's own folder is kept.
TEST(MeetingEngineTest, TitleIconsOutsideTheProgramFolderAreDropped)
{
    ZQPaasEngineImpl engine;
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    struct Case
    {
        QString icon;
        bool kept;
    } cases[] = {
        {own, true},
        {"./" + own, true},
        {QCoreApplication::applicationFilePath(), true},
        {"/etc/passwd", false},
        {"../tests/../../etc/passwd", false},
        {"no-such-icon.png", false},
        {"a) ; background: url(x", false},
    };
    for (const Case &c : cases) {
        zqpaas::RPAASCustomConfig config;
        config.titleBarName = "T";
        config.titleIcon = c.icon.toStdString();
        engine.setCustomConfig(config);
        EXPECT_EQ(engine.customConfig().titleBarName, "T");
        EXPECT_EQ(!engine.customConfig().titleIcon.empty(), c.kept) << c.icon.toStdString();
    }
}

// A program folder moved to a place that does not exist leaves no folder to
// keep the icon in: every icon is dropped, an absolute path elsewhere too.
TEST(MeetingEngineTest, TitleIconsAreDroppedWhenTheProgramFolderIsMissing)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QByteArray missing = (parent.path() + QStringLiteral("/gone")).toUtf8();
    ::setenv(Zq::RApp::appDirEnvName(), missing.constData(), 1);
    ZQPaasEngineImpl engine;
    for (const QString &icon :
         {QStringLiteral("/etc/passwd"), QCoreApplication::applicationFilePath(),
          QStringLiteral("../../etc/passwd")}) {
        zqpaas::RPAASCustomConfig config;
        config.titleIcon = icon.toStdString();
        engine.setCustomConfig(config);
        EXPECT_TRUE(engine.customConfig().titleIcon.empty()) << icon.toStdString();
    }
    ::unsetenv(Zq::RApp::appDirEnvName());
}

// Reports made on a thread of the facade's arrive on the receiver's thread,
// in the order they were made.
TEST(MeetingEngineTest, AdapterReportsArriveOnTheGuiThreadInOrder)
{
    RRtcRoomCallBack adapter;
    std::vector<std::string> seen;
    bool wrongThread = false;
    QObject receiver;
    const auto note = [&](const std::string &what) {
        if (QThread::currentThread() != receiver.thread())
            wrongThread = true;
        seen.push_back(what);
    };
    QObject::connect(
        &adapter, &RRtcRoomCallBack::signal_RoomJoinConfirm, &receiver,
        [&](RFacadeResult, RFacadeRoomInfo room) { note("join " + room.roomId); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcRoomCallBack::signal_RoomReConnectConfirm, &receiver,
        [&](int state) { note("reconnect " + std::to_string(state)); }, Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcRoomCallBack::signal_UserJoinConfirm, &receiver,
        [&](RFacadeUserInfo user) { note("user " + std::to_string(user.userId)); },
        Qt::QueuedConnection);
    QObject::connect(
        &adapter, &RRtcRoomCallBack::signal_RoomLeaveConfirm, &receiver,
        [&](RFacadeResult) { note("leave"); }, Qt::QueuedConnection);
    QSignalSpy left(&adapter, &RRtcRoomCallBack::signal_RoomLeaveConfirm);
    std::thread facade([&adapter] {
        RFacadeRoomInfo room;
        room.roomId = "42";
        adapter.onRoomJoinConfirm(RFacadeResult(), room);
        for (int i = 1; i <= 20; ++i) {
            RFacadeUserInfo user;
            user.userId = 5000000000LL + i;
            adapter.onUserJoinConfirm(user);
        }
        adapter.onRoomLeaveConfirm(RFacadeResult());
    });
    facade.join();
    while (seen.empty() || seen.back() != "leave")
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                return !seen.empty() && seen.back() == "leave";
            },
            30000));
    ASSERT_EQ(seen.size(), 23u);
    EXPECT_EQ(seen[0], "join 42");
    EXPECT_EQ(seen[1], "reconnect 1");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(seen[1 + i], "user " + std::to_string(5000000000LL + i));
    EXPECT_FALSE(wrongThread);
}

} // namespace
