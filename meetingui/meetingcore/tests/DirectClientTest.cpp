// The direct client of the meeting library: the push address it derives
// from a service address, the room configurations of its start and join, its
// refusals (no config folder, a facade whose init fails, operations before
// the set-up), and a real set-up over the RTC library's facade that joins the
// loopback room through a local HTTPS stand-in of the service, meets the
// scene's peers and leaves; and the facade the seam makes.
#include "meetingui/meetingcore/RCorvendRtcFacade.h"
#include "meetingui/meetingcore/RDaveVODirectClient.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/tests/RFakeRtcFacade.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::RDaveVOClient;
using Zq::RDaveVOPresenter::RFacadeRoomConfiguration;
using Zq::RDaveVOPresenter::RMainScreenBusiness;

namespace {

const char *const kTwoPeers = R"({"*": {"entry": "admit", "peers": [
    {"suid": 9001, "name": "Ada"}, {"suid": 9002, "name": "Bo"}]}})";

// The stand-in facade, installed through the seam's maker.
std::unique_ptr<Zq::RDaveVOPresenter::RRtcFacade> makeStandIn()
{
    return std::make_unique<Zq::RDaveVOPresenter::RFakeRtcFacade>();
}

bool hasPeer(const RMainScreenBusiness &screen, std::int64_t id)
{
    for (const auto &user : screen.roster())
        if (user.userId == id)
            return true;
    return false;
}

// The loopback meeting staged with the program's config folder, over the
// RTC library's facade.
void stageWithConfig(LoopbackMeeting &meeting)
{
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(kTwoPeers);
    ASSERT_TRUE(QDir(meeting.dir.path()).mkpath(QStringLiteral("config")));
    Zq::RDaveVOPresenter::setRtcFacadeMaker(nullptr);
}

// A set-up client joins room 8001, finds both peers in its roster and
// leaves.
void joinMeetAndLeave(RDaveVOClient &client)
{
    auto *screen = dynamic_cast<RMainScreenBusiness *>(client.presenter());
    ASSERT_NE(screen, nullptr);
    client.joinMeeting("probe-token", "8001", 5001, "me", "", true, false);
    QUENLOR_WAIT_UNTIL(screen->isInMeeting());
    QUENLOR_WAIT_UNTIL(hasPeer(*screen, 9001) && hasPeer(*screen, 9002));
    client.leaveMeeting();
    QUENLOR_WAIT_UNTIL(!screen->isInMeeting());
}

} // namespace

TEST(DirectClient, PushAddressOfServiceAddresses)
{
    const struct
    {
        const char *server;
        const char *address;
    } cases[] = {
        {"https://meet.example.com", "wss://meet.example.com:443/ws"},
        {"http://meet.example.com:8080/api/v3?x=1", "ws://meet.example.com:8080/ws"},
        {"https://user:secret@meet.example.com:9443/path", "wss://meet.example.com:9443/ws"},
        // The scheme test is case-sensitive.
        {"HTTPS://meet.example.com", "ws://meet.example.com:80/ws"},
        {"https://[::1]:9000", "wss://[::1]:9000/ws"},
        // Without scheme there is no host; bad and empty texts likewise.
        {"meet.example.com", "ws://:80/ws"},
        {"", "ws://:80/ws"},
        // A port out of range counts as none.
        {"http://meet.example.com:99999", "ws://meet.example.com:80/ws"},
        {"::::", "ws://:80/ws"},
    };
    RDaveVOClient client;
    for (const auto &c : cases)
        EXPECT_EQ(client.getWSServer(QString::fromUtf8(c.server), false).toStdString(), c.address)
            << c.server;
}

TEST(DirectClient, RoomConfigurationsOfStartAndJoin)
{
    const struct
    {
        unsigned long long userId;
        bool cameraOn, mute;
        std::int64_t configured;
    } cases[] = {
        {5001, true, false, 5001},
        {5001, false, true, 5001},
        // Only the low 32 bits reach the configuration.
        {(1ull << 32) + 7, true, true, 7},
        {0xFFFFFFFFull, false, false, 0xFFFFFFFFll},
    };
    for (const auto &c : cases) {
        const RFacadeRoomConfiguration defaults;
        const RFacadeRoomConfiguration start =
            RDaveVOClient::roomConfiguration(c.userId, "Eve", "pw 1");
        EXPECT_EQ(start.roomPwd, "pw 1");
        EXPECT_EQ(start.userName, "Eve");
        EXPECT_EQ(start.userId, c.configured) << c.userId;
        EXPECT_EQ(start.isCameraOn, defaults.isCameraOn);
        EXPECT_EQ(start.isMute, defaults.isMute);
        EXPECT_TRUE(start.domains.empty());
        const RFacadeRoomConfiguration join =
            RDaveVOClient::joinConfiguration(c.userId, "Eve", "pw 1", c.cameraOn, c.mute);
        EXPECT_EQ(join.roomPwd, "pw 1");
        EXPECT_EQ(join.userName, "Eve");
        EXPECT_EQ(join.userId, c.configured);
        EXPECT_EQ(join.isCameraOn, c.cameraOn);
        EXPECT_EQ(join.isMute, c.mute);
        EXPECT_EQ(join.enableVideo, defaults.enableVideo);
        EXPECT_EQ(join.encodeType, defaults.encodeType);
    }
}

TEST(DirectClient, OperationsBeforeTheSetUpReachNobody)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(kTwoPeers);
    RDaveVOClient client;
    client.startMeeting("probe-token", "8001", 5001, "me", "");
    client.joinMeeting("probe-token", "8001", 5001, "me", "", true, false);
    client.leaveMeeting();
    client.endMeeting();
    client.changeSkin();
    EXPECT_EQ(client.presenter(), nullptr);
    EXPECT_EQ(meeting.server.requestCount(), 0u);
}

TEST(DirectClient, WithoutTheConfigFolderTheWarningShowsAndNothingIsSetUp)
{
    QTemporaryDir bare;
    ASSERT_TRUE(bare.isValid());
    ::setenv("QUENLOR_APP_DIR", bare.path().toLocal8Bit().constData(), 1);
    QString title;
    QString text;
    // The box is modal: answered from its own event loop once it shows.
    std::function<void()> answer = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, answer);
            return;
        }
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Yes)->click();
    };
    QTimer::singleShot(0, answer);
    RDaveVOClient client;
    EXPECT_FALSE(client.initRazUvoda("probe-token", 5001, "https://127.0.0.1:1"));
    ::unsetenv("QUENLOR_APP_DIR");
    EXPECT_EQ(title, QStringLiteral("Program startup failure"));
    EXPECT_EQ(text, QStringLiteral("The current path is invalid!"));
    EXPECT_EQ(client.presenter(), nullptr);
    // No facade was made: the next one made is the one chosen now.
    using namespace Zq::RDaveVOPresenter;
    setRtcFacadeMaker(makeStandIn);
    EXPECT_NE(dynamic_cast<RFakeRtcFacade *>(createRtcFacade()), nullptr);
    destroyRtcFacade();
    setRtcFacadeMaker(nullptr);
}

// The seam makes the facade a test's maker makes, and the library's when no
// maker is installed or the maker makes nothing (never no facade at all).
TEST(RtcFacadeSeam, MakesTheInstalledFacadeOrTheLibrarys)
{
    using namespace Zq::RDaveVOPresenter;
    struct Case
    {
        const char *name;
        RRtcFacadeMaker maker;
        bool standIn;
    };
    const Case cases[] = {
        {"stand-in", makeStandIn, true},
        {"a maker of nothing", [] { return std::unique_ptr<RRtcFacade>(); }, false},
        {"no maker", nullptr, false},
    };
    for (const Case &c : cases) {
        setRtcFacadeMaker(c.maker);
        RRtcFacade *facade = createRtcFacade();
        EXPECT_EQ(dynamic_cast<RFakeRtcFacade *>(facade) != nullptr, c.standIn) << c.name;
        EXPECT_EQ(dynamic_cast<RCorvendRtcFacade *>(facade) != nullptr, !c.standIn) << c.name;
        EXPECT_EQ(createRtcFacade(), facade) << c.name << ": made once";
        destroyRtcFacade();
    }
    setRtcFacadeMaker(nullptr);
}

TEST(DirectClient, AFacadeWhoseInitFailsLeavesTheClientUnset)
{
    using namespace Zq::RDaveVOPresenter;
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(kTwoPeers);
    ASSERT_TRUE(QDir(meeting.dir.path()).mkpath(QStringLiteral("config")));
    // The stand-in refuses a second init, as the library refuses one it
    // cannot take.
    setRtcFacadeMaker(makeStandIn);
    ASSERT_TRUE(createRtcFacade()->init(RFacadeEngineConfig()).bSuccess);
    {
        RDaveVOClient client;
        EXPECT_FALSE(client.initRazUvoda("probe-token", 5001, meeting.server.baseUrl()));
        EXPECT_EQ(client.presenter(), nullptr);
        client.joinMeeting("probe-token", "8001", 5001, "me", "", true, false);
        EXPECT_EQ(meeting.server.requestCount(), 0u);
    }
    destroyRtcFacade();
    setRtcFacadeMaker(nullptr);
}

TEST(DirectClient, JoinsTheLoopbackRoomMeetsThePeersLeavesAndSetsUpAgain)
{
    LoopbackMeeting meeting;
    ASSERT_NO_FATAL_FAILURE(stageWithConfig(meeting));
    RDaveVOClient client;
    ASSERT_TRUE(client.initRazUvoda("probe-token", 5001, meeting.server.baseUrl()));
    auto *screen = dynamic_cast<RMainScreenBusiness *>(client.presenter());
    ASSERT_NE(screen, nullptr);

    // The presenter hears of the whole 64-bit user; the room configuration
    // carries its low 32 bits, the account the service answers for.
    const unsigned long long wide = (1ull << 32) + 5001;
    client.joinMeeting("probe-token", "8001", wide, "me", "pw 7", true, false);
    QUENLOR_WAIT_UNTIL(screen->isInMeeting());
    EXPECT_EQ(Zq::RDaveVOPresenter::RDaveVOMeetingData::instance()->userId(), wide);
    std::string joinBody;
    for (const auto &request : meeting.server.requests())
        if (request.path == "/api/v3/conference/joinmeeting")
            joinBody = request.body;
    EXPECT_NE(joinBody.find("thirdConfId=8001"), std::string::npos) << joinBody;
    EXPECT_NE(joinBody.find("confPwd=pw%207"), std::string::npos) << joinBody;
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    IFOSTREL::TermRecord peer;
    QUENLOR_WAIT_UNTIL(mc->botBySuid(9001, peer) && mc->botBySuid(9002, peer));
    QUENLOR_WAIT_UNTIL(hasPeer(*screen, 9001) && hasPeer(*screen, 9002));

    client.leaveMeeting();
    QUENLOR_WAIT_UNTIL(!screen->isInMeeting());

    // A second set-up replaces the first over a new facade, and joins again.
    ASSERT_TRUE(client.initRazUvoda("probe-token", 5001, meeting.server.baseUrl()));
    ASSERT_NO_FATAL_FAILURE(joinMeetAndLeave(client));
}

TEST(DirectClient, ACopyKeepingTheEarlierSetUpLeavesTheNewerOneWhole)
{
    LoopbackMeeting meeting;
    ASSERT_NO_FATAL_FAILURE(stageWithConfig(meeting));
    RDaveVOClient client;
    ASSERT_TRUE(client.initRazUvoda("probe-token", 5001, meeting.server.baseUrl()));
    {
        const RDaveVOClient copy = client;
        EXPECT_EQ(copy.presenter(), client.presenter());
        // The set-up again while the copy still holds the first one, which
        // then goes: the facade and its managers stay for the newer one.
        ASSERT_TRUE(client.initRazUvoda("probe-token", 5001, meeting.server.baseUrl()));
        EXPECT_NE(copy.presenter(), client.presenter());
    }
    ASSERT_NO_FATAL_FAILURE(joinMeetAndLeave(client));
}
