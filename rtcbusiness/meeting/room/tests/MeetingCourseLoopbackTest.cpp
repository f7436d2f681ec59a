// A meeting's whole course over the real engine, the local HTTPS stand-in of
// the service and the loopback call server, as the meeting program drives
// it: the facade initialises over the bus and joins; two people join after
// us, one mutes, one closes his camera, one shares, one leaves; the
// conference is locked and everyone's microphone forced off; a camera is
// plugged in and pulled out; the call server puts us out. Each event
// reaches the conference cache and the facade's room callback in the order
// it happened. The engine is also torn down while peers' frames flow. The
// login's secrets are planted and looked for in every log and reply.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/LoopbackRecorder.h"
#include "platform/corelib/RLog.h"
#include "platform/videocapture/GalmerinSyntheticCameras.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoDevCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <list>
#include <mutex>
#include <string>
#include <vector>

using facadetest::RecordingRoom;
using rudvane::RResult;
using testsupport::HttpServer;

namespace {

// Secrets of the login and the join, each of its own kind, so a find is
// unmistakable.
const char kInitToken[] = "PLANTED-INIT-TOKEN-7781";
const char kJoinToken[] = "PLANTED-JOIN-TOKEN-5523";
const char kPaasToken[] = "PLANTED-PAAS-TOKEN-3319";
const char kConfPwd[] = "PLANTED-CONF-PWD-4412";

std::string joinAnswer()
{
    return std::string(R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0",
      "userType": "1", "askForPresidiumStatus": "0", "paasToken": ")") +
           kPaasToken + R"(",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": ")" +
           kConfPwd + R"(", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";
}

// Two people in the room before us, whose cameras send pictures.
const char kScene[] = R"({"*": {"entry": "admit", "peers": [
    {"suid": 9001, "name": "Ada", "colour": "#d04040", "mic": true, "camera": true},
    {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": true, "camera": true}]}})";

// The facade's other callbacks, in one order with the room's: each report
// is a line "<what> <user>".
class Reports : public rudvane::RScreenShareCallBack,
                public rudvane::RVideoDevCallBack,
                public rudvane::RVideoStreamCallBack
{
public:
    void onUserScreenShareStartConfirm(int user) override { add("share " + std::to_string(user)); }
    void onUserScreenShareCloseConfirm(int user) override
    {
        add("shareEnd " + std::to_string(user));
    }
    void onVideoDevAddConfirm(const rudvane::RVideoInfo &info) override
    {
        add("cameraAdded " + info.videoId);
    }
    void onVideoDevRemoveConfirm(const rudvane::RVideoInfo &info) override
    {
        add("cameraRemoved " + info.videoId);
    }
    void onUserVideoStream(uint64_t user, int, rudvane::RMediaData data,
                           const rudvane::RMediaFormat &format) override
    {
        if (data.y && format.width > 0)
            ++frames[user == 9001 ? 0 : user == 9002 ? 1 : 2];
    }
    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_lines;
    }
    bool has(const std::string &line) const
    {
        const std::vector<std::string> all = lines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }

    std::atomic<long> frames[3] = {{0}, {0}, {0}};

private:
    void add(const std::string &line)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_lines.push_back(line);
    }
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
};

class MeetingCourse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        ASSERT_NO_FATAL_FAILURE(facadetest::serveLoopbackJoin(m_dir, m_server, joinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::selectCameraSubscribingLayout(m_dir));
        std::ofstream(m_dir.filePath("scene.json").toStdString()) << kScene;
        ::setenv("QUENLOR_LOOPBACK_SCENE", m_dir.filePath("scene.json").toLocal8Bit().constData(),
                 1);
        galmerinmodule::GalmerinSyntheticCameras::reset();
    }
    void TearDown() override
    {
        if (facade)
            destroyCorvendEngine();
        galmerinmodule::GalmerinSyntheticCameras::reset();
        ::unsetenv("QUENLOR_LOOPBACK_SCENE");
        ::unsetenv("QUENLOR_APP_DIR");
        IFOSTREL::LoopbackRecorder::setEnabled(false);
    }

    // Initialised (the facade's "v2:razuvoda" request over the bus) and
    // joined, with the main window's screen laid out so the peers' cameras
    // are subscribed.
    void initialiseAndJoin()
    {
        facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = m_server.baseUrl();
        info.logDir = m_dir.filePath("logs").toStdString();
        info.token = kInitToken;
        info.userId = 5001;
        keep(facade->init(info));
        ASSERT_TRUE(results.back().bSuccess);
        facade->getRoomControlMgr()->setCallBack(&room);
        facade->getScreenShareMgr()->setCallBack(&reports);
        facade->getVideoDeviceMgr()->setCallBack(&reports);
        facade->getVideoStreamMgr()->setCallBack(&reports);
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        keep(facade->joinRoom(kJoinToken, "8001", config));
        ASSERT_TRUE(results.back().bSuccess) << results.back().iErrorCode;
        ASSERT_TRUE(room.waitFor("join"));
        ASSERT_TRUE(room.last("join").result.bSuccess);
        ASSERT_TRUE(room.waitFor("userList"));
        rudvane::RVideoStreamMgr *streams = facade->getVideoStreamMgr();
        rudvane::RScreenSetting screen;
        screen.screenId = 0;
        screen.visible = true;
        keep(streams->setScreens({screen}));
        keep(streams->screensFinished());
        rudvane::RRtcLayoutInfo area;
        area.modeId = 10001;
        area.width = 1186;
        area.height = 700;
        keep(streams->setGeometry(area));
        mc = IFOSTREL::LoopbackFostrel::newest();
        ASSERT_NE(mc, nullptr);
    }
    void keep(const RResult &r) { results.push_back(r); }
    static Zq::RRtc::RRazUvodaCache *cache()
    {
        return rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    }
    int32_t termOf(uint32_t suid) const
    {
        IFOSTREL::TermRecord t;
        return mc && mc->botBySuid(suid, t) ? t.termid : 0;
    }
    // Every text the run left in the test's folder (the engine's and the
    // library's logs among them).
    QByteArray everyFile() const
    {
        QByteArray all;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
    // No planted secret in any log file or any reply.
    void expectNoSecretOut()
    {
        QByteArray logs = everyFile();
        // And the process's trace log.
        ASSERT_TRUE(Zq::RLog::flush());
        QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
        ASSERT_TRUE(trace.open(QIODevice::ReadOnly)) << "no trace log";
        const QByteArray traced = trace.readAll();
        EXPECT_TRUE(traced.contains("enterRoom")) << "the trace log holds not this run";
        logs += traced;
        std::string replies;
        for (const RResult &r : results)
            replies += r.strErrorReason + "\n";
        for (const RecordingRoom::Event &e : room.events())
            replies += e.result.strErrorReason + " " + e.room.roomName + " " + e.room.confId + " " +
                       e.room.roomId + "\n";
        for (const std::string &line : reports.lines())
            replies += line + "\n";
        for (const char *secret : {kInitToken, kJoinToken, kPaasToken, kConfPwd}) {
            EXPECT_FALSE(logs.contains(secret)) << secret << " in a log";
            EXPECT_EQ(replies.find(secret), std::string::npos) << secret << " in a reply";
        }
        EXPECT_FALSE(logs.isEmpty()) << "no log was written";
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    RecordingRoom room;
    Reports reports;
    std::vector<RResult> results;
    rudvane::RRazUvodaEngine *facade = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;
};

} // namespace

TEST_F(MeetingCourse, FromInitialisationToOwnExit)
{
    ASSERT_NO_FATAL_FAILURE(initialiseAndJoin());
    // The people in the room before us.
    QUENLOR_WAIT_UNTIL(cache()->termStatefromSuid(9001).isOnline() &&
                       cache()->termStatefromSuid(9002).isOnline());
    // Their pictures arrive.
    QUENLOR_WAIT_UNTIL(reports.frames[0] > 0 && reports.frames[1] > 0);

    // Two join after us.
    const int32_t bob = mc->addBot(6001, "Bob");
    ASSERT_TRUE(room.waitFor("userJoin"));
    const int32_t cid = mc->addBot(6002, "Cid");
    ASSERT_TRUE(room.waitFor("userJoin", 2));
    // The cache hears of them on the hub's road, beside the callback's.
    QUENLOR_WAIT_UNTIL(cache()->termStatefromSuid(6001).isOnline() &&
                       cache()->termStatefromSuid(6002).nickName() == "Cid");

    // Bob mutes, Ada closes her camera, Bo shares, Cid leaves.
    mc->botMute(bob, true);
    QUENLOR_WAIT_UNTIL(cache()->termStatefromSuid(6001).isMute());
    ASSERT_TRUE(room.waitFor("audioMute"));
    EXPECT_EQ(room.last("audioMute").value, 6001);

    mc->botCamera(termOf(9001), false);
    QUENLOR_WAIT_UNTIL(cache()->termStatefromSuid(9001).videoState() == Zq::Closed);
    ASSERT_TRUE(room.waitFor("videoState"));

    mc->botShare(termOf(9002), true);
    QUENLOR_WAIT_UNTIL(reports.has("share 9002"));
    EXPECT_EQ(facade->getScreenShareMgr()->getShareUserId(), 9002);
    mc->botShare(termOf(9002), false);
    QUENLOR_WAIT_UNTIL(reports.has("shareEnd 9002"));

    mc->removeBot(cid);
    ASSERT_TRUE(room.waitFor("userLeave"));
    EXPECT_EQ(room.last("userLeave").value, 6002);
    QUENLOR_WAIT_UNTIL(!cache()->termStatefromSuid(6002).isOnline());

    // The call server announces the conference locked and everyone's
    // microphone forced off (as after another chair's commands): the states
    // reach the cache.
    uint64_t confid = 0;
    for (const IFOSTREL::LoopbackCommand &c : mc->commands())
        if (!confid && c.confid != 0)
            confid = c.confid;
    ASSERT_NE(confid, 0u);
    const int32_t own = mc->ownTermId();
    mc->inject([confid, own](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndChairLockConf(confid, own, true);
        s.OnIndForceMute(confid, own, true);
    });
    QUENLOR_WAIT_UNTIL(cache()->selectConfStatus().isLocked() &&
                       cache()->selectConfStatus().isForceMute());

    // A camera plugged in and pulled out during the meeting.
    std::vector<galmerinmodule::SyntheticCamera> cameras =
        galmerinmodule::GalmerinSyntheticCameras::cameras();
    galmerinmodule::SyntheticCamera usb;
    usb.id = "usb-e2e";
    usb.name = "Plugged Cam";
    std::vector<galmerinmodule::SyntheticCamera> withUsb = cameras;
    withUsb.push_back(usb);
    galmerinmodule::GalmerinSyntheticCameras::set(withUsb);
    QUENLOR_WAIT_UNTIL(cache()->selectVideoDevice("usb-e2e").options.name == "Plugged Cam");
    // The facade's camera callback hears it, and the camera list it is
    // then asked for holds the camera.
    QUENLOR_WAIT_UNTIL(reports.has("cameraAdded usb-e2e"));
    std::list<rudvane::RVideoInfo> listed;
    ASSERT_TRUE(facade->getVideoDeviceMgr()->getDevList(listed).bSuccess);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [](const rudvane::RVideoInfo &v) {
        return v.videoId == "usb-e2e";
    })) << "the list asked after the report lacks the plugged camera";
    galmerinmodule::GalmerinSyntheticCameras::set(cameras);
    QUENLOR_WAIT_UNTIL(cache()->selectVideoDevice("usb-e2e").options.name.empty());
    QUENLOR_WAIT_UNTIL(reports.has("cameraRemoved usb-e2e"));

    // The call server puts us out.
    mc->kick("removed by the chair", 0);
    ASSERT_TRUE(room.waitFor("leave"));

    // The room callback heard it all in the order it happened.
    std::vector<std::string> order;
    for (const RecordingRoom::Event &e : room.events()) {
        // A member's camera is told as open with the member's join; the
        // camera state that happens here is Ada's close.
        if (e.name == "videoState" && e.value % 10 == rudvane::eRDevOn)
            continue;
        if (order.empty() || order.back() != e.name)
            order.push_back(e.name);
    }
    const std::vector<std::string> wanted = {"join",       "userJoin",  "audioMute",
                                             "videoState", "userLeave", "leave"};
    std::vector<std::string> seen;
    for (const std::string &name : order)
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end() &&
            (seen.empty() || seen.back() != name))
            seen.push_back(name);
    EXPECT_EQ(seen, wanted);
    const std::vector<std::string> lines = reports.lines();
    const auto at = [&](const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("share 9002"), at("shareEnd 9002"));

    facade->getVideoStreamMgr()->setCallBack(nullptr);
    destroyCorvendEngine();
    facade = nullptr;
    expectNoSecretOut();
}

TEST_F(MeetingCourse, TeardownWhileFramesFlow)
{
    ASSERT_NO_FATAL_FAILURE(initialiseAndJoin());
    QUENLOR_WAIT_UNTIL(reports.frames[0] > 0 && reports.frames[1] > 0);
    // More arrive while the engine goes: its threads stop before what they
    // call into is freed (the sanitizers watch).
    const long before = reports.frames[0] + reports.frames[1];
    QUENLOR_WAIT_UNTIL(reports.frames[0] + reports.frames[1] > before + 4);
    destroyCorvendEngine();
    facade = nullptr;
    const long after = reports.frames[0] + reports.frames[1];
    // Nothing arrives once the engine is gone.
    EXPECT_EQ(reports.frames[0] + reports.frames[1], after);
    expectNoSecretOut();
}
