#pragma once

// Plays the meeting user interface against the real facade, hub, master
// control, bus, room processor, room component and push subscriber. The one
// stand-in is the engine behind the room component (RecordingEngine); the
// engine's room events are delivered through the real room callback.

#include "platform/corelib/RManualClock.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomCallback.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "testsupport/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace facadetest {

// The engine seen from the room component: records each call, answers
// with the result the test set.
class RecordingEngine : public Zq::RRtc::RRtcRoomEngine
{
public:
    struct Join
    {
        std::string token, roomId, userName, domains, companyId, pwd;
        uint64_t userId = 0;
        int videoProfile = 0;
        bool isStart = false;
        // The password as the engine got it: the address it may keep.
        const char *pwdText = nullptr;
    };

    bool hasRoomControl() override { return true; }
    int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &info) override
    {
        Zq::RMutexLocker guard(m_lock);
        m_preInfos.push_back(info);
        return 0;
    }
    int joinChannel(const char *token, const char *roomId, std::uint64_t userId,
                    const VimoroRtc::ZentrolJoinOptions *options) override
    {
        int result = 0;
        std::function<void()> during;
        {
            Zq::RMutexLocker guard(m_lock);
            Join j;
            j.token = token ? token : "";
            j.roomId = roomId ? roomId : "";
            j.userId = userId;
            if (options) {
                j.userName = options->userName ? options->userName : "";
                j.domains = options->rtcServer ? options->rtcServer : "";
                j.companyId = options->companyid ? options->companyid : "";
                j.pwd = options->channelPwd ? options->channelPwd : "";
                j.pwdText = options->channelPwd;
                j.videoProfile = options->videoProfile;
                j.isStart = options->isStart;
            }
            m_joins.push_back(j);
            m_changed.notify_all();
            result = m_joinResult;
            during = m_duringJoin;
        }
        // What the engine does on the joining thread before it answers.
        if (during)
            during();
        return result;
    }
    void setDuringJoin(std::function<void()> during)
    {
        Zq::RMutexLocker guard(m_lock);
        m_duringJoin = std::move(during);
    }
    int leaveChannel() override { return leaving("leave"); }
    int endChannel() override { return leaving("end"); }
    int exitCAS(const std::string &) override { return count("exitCAS", 0); }
    int startAudio() override { return count("startAudio", 0); }
    int stopAudio() override { return count("stopAudio", 0); }
    int muteAudio() override { return count("muteAudio", 0); }
    int unmuteAudio() override { return count("unmuteAudio", 0); }
    int startVideo(VimoroRtc::ZQVideoProfileType) override { return count("startVideo", 0); }
    int stopVideo() override { return count("stopVideo", m_stopVideoResult.load()); }
    int muteVideo() override { return count("muteVideo", 0); }
    int unmuteVideo() override { return count("unmuteVideo", 0); }
    int putShareData(const uint8_t *data, int length, const VimoroRtc::ZQMediaFormat &) override
    {
        Zq::RMutexLocker guard(m_lock);
        m_shareLengths.push_back(length);
        if (m_keepShareBytes)
            m_lastShare.assign(data, data + length);
        return 0;
    }
    // The next frames' bytes are kept (their buffers must then hold them).
    void keepShareBytes()
    {
        Zq::RMutexLocker guard(m_lock);
        m_keepShareBytes = true;
    }
    std::vector<uint8_t> lastShare() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_lastShare;
    }
    int setHandUp(bool up) override { return count(up ? "handUp" : "handDown", 0); }
    int changeLocalName(const std::string &) override { return count("rename", 0); }
    int dropTerminal(std::uint64_t) override { return count("drop", 0); }
    int sendBytesToTerminals(const std::list<std::uint32_t> &userIds, int type,
                             const std::string &data, bool answer) override
    {
        Zq::RMutexLocker guard(m_lock);
        for (std::uint32_t id : userIds)
            m_bytes.push_back(std::to_string(id) + (answer ? " answer " : " request ") +
                              std::to_string(type) + " " + data);
        return m_bytesResult;
    }
    std::vector<std::string> bytes() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_bytes;
    }
    void setBytesResult(int result)
    {
        Zq::RMutexLocker guard(m_lock);
        m_bytesResult = result;
    }
    // The camera moves: "move<command>" for each, and the device and
    // protocol of the last.
    int moveCamera(const std::string &deviceId, int controlProtocol, int command) override
    {
        {
            Zq::RMutexLocker guard(m_lock);
            m_lastMove = deviceId + ":" + std::to_string(controlProtocol);
        }
        return count(("move" + std::to_string(command)).c_str(), 0);
    }
    std::string lastMove() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_lastMove;
    }
    // The camera bound to channel 0 (none unless bound: -1 is answered).
    void bindCamera(const std::string &deviceId)
    {
        Zq::RMutexLocker guard(m_lock);
        m_boundCamera = deviceId;
    }
    int getCaptureDevice(int channel, std::string &deviceId) override
    {
        Zq::RMutexLocker guard(m_lock);
        if (channel != 0 || m_boundCamera.empty())
            return -1;
        deviceId = m_boundCamera;
        return 0;
    }
    // Whether cameras pan, tilt or zoom (none unless set); the protocol
    // asked last.
    void setPtzCameras(bool ptz) { m_ptz = ptz; }
    bool isPtzSupported(const std::string &, int controlProtocol) override
    {
        m_askedProtocol = controlProtocol;
        return m_ptz.load();
    }
    int askedProtocol() const { return m_askedProtocol.load(); }
    // "status<kind>:<value>" for each running status told.
    int runningStatusNotify(int kind, int value, const std::string &) override
    {
        return count(("status" + std::to_string(kind) + ":" + std::to_string(value)).c_str(), 0);
    }
    void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &) override {}
    int getReConnectCountNum() override { return 6; }
    int getReConnectCurrentNum() override { return 0; }
    int gotoReConnect() override { return count("gotoReConnect", 0); }
    int startMediaStats() override { return count("startMediaStats", m_statsResult.load()); }
    int stopMediaStats() override { return count("stopMediaStats", m_statsResult.load()); }
    // What the statistics switch answers (0 by default).
    void setStatsResult(int result) { m_statsResult = result; }
    // What stopping the camera answers (0 by default).
    void setStopVideoResult(int result) { m_stopVideoResult = result; }

    void setJoinResult(int result)
    {
        Zq::RMutexLocker guard(m_lock);
        m_joinResult = result;
    }
    void setLeaveResult(int result)
    {
        Zq::RMutexLocker guard(m_lock);
        m_leaveResult = result;
    }
    std::vector<Join> joins() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_joins;
    }
    std::vector<std::string> calls() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_calls;
    }
    std::vector<int> shareLengths() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_shareLengths;
    }
    int callCount(const std::string &name) const
    {
        Zq::RMutexLocker guard(m_lock);
        int n = 0;
        for (const std::string &c : m_calls)
            n += c == name;
        return n;
    }
    // Waits for the join calls to reach count (an event, not a time).
    bool waitForJoins(size_t count)
    {
        Zq::RUniqueLock lock(m_lock);
        return lock.wait_for(m_changed, std::chrono::seconds(30),
                             [&]()
                                 ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_joins.size() >= count; });
    }

private:
    int leaving(const char *name)
    {
        Zq::RMutexLocker guard(m_lock);
        m_calls.push_back(name);
        return m_leaveResult;
    }
    int count(const char *name, int result)
    {
        Zq::RMutexLocker guard(m_lock);
        m_calls.push_back(name);
        return result;
    }

    std::atomic<int> m_statsResult{0};
    std::atomic<int> m_stopVideoResult{0};
    std::atomic<bool> m_ptz{false};
    std::atomic<int> m_askedProtocol{-1};
    mutable Zq::RMutex m_lock;
    std::string m_lastMove ZQ_GUARDED_BY(m_lock);
    std::string m_boundCamera ZQ_GUARDED_BY(m_lock);
    std::condition_variable m_changed;
    std::vector<Join> m_joins ZQ_GUARDED_BY(m_lock);
    std::vector<VimoroRtc::ZQRoomPreInfo> m_preInfos ZQ_GUARDED_BY(m_lock);
    std::vector<std::string> m_calls ZQ_GUARDED_BY(m_lock);
    std::vector<int> m_shareLengths ZQ_GUARDED_BY(m_lock);
    bool m_keepShareBytes ZQ_GUARDED_BY(m_lock) = false;
    std::vector<uint8_t> m_lastShare ZQ_GUARDED_BY(m_lock);
    std::vector<std::string> m_bytes ZQ_GUARDED_BY(m_lock);
    int m_bytesResult ZQ_GUARDED_BY(m_lock) = 0;
    int m_joinResult ZQ_GUARDED_BY(m_lock) = 0;
    int m_leaveResult ZQ_GUARDED_BY(m_lock) = 0;
    std::function<void()> m_duringJoin ZQ_GUARDED_BY(m_lock);
};

// The user interface's room callback: every report in order, thread-safe.
class RecordingRoom : public rudvane::RRoomCallBack
{
public:
    struct Event
    {
        std::string name;
        rudvane::RResult result;
        int value = 0;
        rudvane::RRoomInfo room;
    };

    void onRoomJoinConfirm(rudvane::RResult r, const rudvane::RRoomInfo &room) override
    {
        add({"join", r, 0, room});
    }
    void onRoomLeaveConfirm(rudvane::RResult r) override { add({"leave", r, 0, {}}); }
    void onRoomEndConfirm(rudvane::RResult r) override { add({"end", r, 0, {}}); }
    void onRoomStateConfirm(rudvane::RResult r, rudvane::eRoomState s) override
    {
        add({"state", r, s, {}});
    }
    void onRoomInfoConfirm(rudvane::RResult r, const rudvane::RRoomDetailInfo &) override
    {
        add({"info", r, 0, {}});
    }
    void onMessageErrorConfirm(rudvane::RResult r) override { add({"error", r, 0, {}}); }
    void onRoomReConnectConfirm(rudvane::eFailoverState s) override
    {
        add({"reconnect", {}, s, {}});
    }
    void onRoomLockConfirm(bool locked) override { add({"lock", {}, locked, {}}); }
    void onUserListConfirm(rudvane::RResult r) override { add({"userList", r, 0, {}}); }
    void onAllUserHandDownConfirm() override { add({"allHandDown", {}, 0, {}}); }
    void onUserJoinConfirm(const rudvane::RUserInfo &u) override
    {
        add({"userJoin", {}, u.userId, {}});
    }
    // The power a peer told, as "videoPower<power>" for its user.
    void onUserVideoPowerConfirm(uint64_t userId, rudvane::eRVideoPower power) override
    {
        add({"videoPower" + std::to_string(int(power)), {}, static_cast<int>(userId), {}});
    }
    void onUserLeaveConfirm(const rudvane::RUserInfo &u) override
    {
        add({"userLeave", {}, u.userId, {}});
    }
    void onUserAudioMute(uint64_t id) override { add({"audioMute", {}, static_cast<int>(id), {}}); }
    void onUserAudioUnmute(uint64_t id) override
    {
        add({"audioUnmute", {}, static_cast<int>(id), {}});
    }
    void onUserHandUpConfirm(int id, bool up) override { add({"handUp", {}, id * 10 + up, {}}); }
    void onUserForceMuteAudioConfirm(bool m) override { add({"forceMute", {}, m, {}}); }
    void onAllUserMuteAudioConfirm(bool m) override { add({"allMute", {}, m, {}}); }
    void onChairTransferConfirm(int n, int o) override { add({"chair", {}, n * 1000 + o, {}}); }
    void onRoomModeConfirm(rudvane::eRoomMode m) override { add({"mode", {}, m, {}}); }
    void onUserAudioChanageConfirm(uint64_t, std::string, rudvane::eRDevSate s) override
    {
        add({"audioState", {}, s, {}});
    }
    void onUserVideoChanageConfirm(uint64_t, int stream, int state) override
    {
        add({"videoState", {}, stream * 10 + state, {}});
    }
    void onPushServerIsConnected(bool c) override { add({"ws", {}, c, {}}); }
    void onPushServerRecvMsgConfirm(const std::string &text) override
    {
        add({"wsMsg", rudvane::RResult{true, 0, text}, 0, {}});
    }
    void onLayoutFilterConfirm(rudvane::RResult r, bool on) override { add({"filter", r, on, {}}); }
    void onWaitAreaState(rudvane::RWaitAreaState s) override
    {
        add({"waitArea", {}, s.bEnableWaiting, {}});
    }
    void onUserLeaveWaitArea(int id) override { add({"leaveWait", {}, id, {}}); }
    void onUserJoinWaitArea(const rudvane::RUserInfo &u) override
    {
        add({"joinWait", {}, u.userId, {}});
    }
    void onUserFromWaitAreaToRoom(int id) override { add({"fromWait", {}, id, {}}); }
    // The value is the number of people waiting, the reason their ids.
    void onWaitAreaUserList(std::list<rudvane::RUserInfo> users) override
    {
        std::string ids;
        for (const rudvane::RUserInfo &u : users)
            ids += (ids.empty() ? "" : " ") + std::to_string(u.userId);
        add({"waitList", rudvane::RResult{true, 0, ids}, static_cast<int>(users.size()), {}});
    }
    // The co-host role: the value is the user id, the result's code the
    // operation (1 granted, other taken back).
    void onUserToCoHostConfirm(rudvane::eRCoHostCtrlOp op, uint64_t id, bool) override
    {
        add({"coHost", rudvane::RResult{true, static_cast<int>(op), {}}, static_cast<int>(id), {}});
    }
    void onSetCoHostResult(rudvane::eRCoHostCtrlOp op, rudvane::RResult r) override
    {
        add({"coHostResult", r, static_cast<int>(op), {}});
    }
    // Another terminal's video-control request: the value is its user id,
    // the result's code the operation.
    void onUserVideoControlConfirm(uint64_t userId, rudvane::eRVideoCtrlOp op) override
    {
        add({"videoControl",
             rudvane::RResult{true, static_cast<int>(op), {}},
             static_cast<int>(userId),
             {}});
    }
    // The answer to our own request: the value is the answering user's id,
    // the result's success whether it was granted.
    void onUserVideoControlApplyConfirm(uint64_t userId, bool granted) override
    {
        add({"videoControlAnswer", rudvane::RResult{granted, 0, {}}, static_cast<int>(userId), {}});
    }
    // The value is the sum, the reason the three values in order.
    void onRealTimeSubTitlePermission(int room, int chair, int power) override
    {
        add({"subtitlePower",
             rudvane::RResult{true, 0,
                              std::to_string(room) + " " + std::to_string(chair) + " " +
                                  std::to_string(power)},
             room + chair + power,
             {}});
    }
    // Live transcription switched: the value is whether it is on, the
    // result the code and text that came with it.
    void onRealTimeSubTitleTransEnable(bool on, int code, std::string text) override
    {
        add({"transEnable", rudvane::RResult{code == 0, code, text}, on, {}});
    }
    void onAudientToRoomEnableConfirm(bool e) override { add({"audientEnable", {}, e, {}}); }
    void onDialInviteConfirm(rudvane::RResult r) override { add({"dialInvite", r, 0, {}}); }
    // The dictionary: the value is the number of entries, the reason their
    // names.
    void onDictionaryInfoList(rudvane::RResult r, const rudvane::RDictionaryInfoList &l) override
    {
        std::string names;
        for (const rudvane::RDictionaryInfo &d : l.dictionaryInfos)
            names += (names.empty() ? "" : " ") + d.syncName;
        add({"dictionary",
             rudvane::RResult{r.bSuccess, r.iErrorCode, names},
             static_cast<int>(l.dictionaryInfos.size()),
             {}});
    }
    // A chat line: its sender's user id, its text in the result's reason.
    void OnRecvIMMessage(int userId, const std::string &text) override
    {
        add({"im", rudvane::RResult{true, 0, text}, userId, {}});
    }

    std::vector<Event> events() const
    {
        Zq::RMutexLocker guard(m_lock);
        return m_events;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const Event &e : events())
            out.push_back(e.name);
        return out;
    }
    void clear()
    {
        Zq::RMutexLocker guard(m_lock);
        m_events.clear();
    }
    // Waits until count reports of that name arrived (an event, not a time).
    bool waitFor(const std::string &name, int count = 1)
    {
        return waitForMatching([&name](const Event &e) { return e.name == name; }, count);
    }
    // Waits until count reports of that name carry that value.
    bool waitForValue(const std::string &name, int value, int count = 1)
    {
        return waitForMatching(
            [&name, value](const Event &e) { return e.name == name && e.value == value; }, count);
    }
    template <typename Match> bool waitForMatching(Match match, int count)
    {
        Zq::RUniqueLock lock(m_lock);
        return lock.wait_for(
            m_changed, std::chrono::seconds(30), [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return std::count_if(m_events.begin(), m_events.end(), match) >= count;
            });
    }
    Event last(const std::string &name) const
    {
        Event found;
        for (const Event &e : events())
            if (e.name == name)
                found = e;
        return found;
    }

private:
    void add(Event e)
    {
        Zq::RMutexLocker guard(m_lock);
        m_events.push_back(std::move(e));
        m_changed.notify_all();
    }

    mutable Zq::RMutex m_lock;
    std::condition_variable m_changed;
    std::vector<Event> m_events ZQ_GUARDED_BY(m_lock);
};

// A facade initialised over the recording engine, its room callback
// installed; each test runs in its own process.
class FacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_logDir.isValid());
        Zq::RRtc::installTestRoomEngine(&engine);
        facade = createCorvendEngine();
        ASSERT_NE(facade, nullptr);
        const rudvane::RResult init = facade->init(initInfo());
        ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;
        ASSERT_NE(facade->getRoomControlMgr(), nullptr);
        facade->getRoomControlMgr()->setCallBack(&room);
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        Zq::RRtc::installTestRoomEngine(nullptr);
    }

    rudvane::RInitInfo initInfo() const
    {
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = "http://127.0.0.1:1";
        info.logDir = m_logDir.path().toStdString();
        info.token = "probe-token";
        info.userId = 1001;
        return info;
    }
    static rudvane::RRoomConfiguration config()
    {
        rudvane::RRoomConfiguration c;
        c.userId = 1001;
        c.userName = "Ada";
        c.roomPwd = "S3cr3t-Pw";
        c.companyId = "co-1";
        c.encodeType = 1;
        return c;
    }
    static Zq::RRtc::RRtcRoomComponent *component()
    {
        return Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet();
    }
    // The engine's answer to the join: in the meeting, owner 1001, terminal 7.
    static VimoroRtc::GroupMeetingRoomInfo joinedRoom()
    {
        VimoroRtc::GroupMeetingRoomInfo info;
        info.thirdConfId = "room-1";
        info.confName = "Weekly";
        info.ownUserId = 1001;
        info.confId = 4242;
        return info;
    }
    // Joins and lets the engine confirm; the room is then in the meeting.
    void joinConfirmed()
    {
        const rudvane::RResult r = facade->joinRoom("tok", "room-1", config());
        ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        joinAnswer(true, 0, 7, joinedRoom());
        ASSERT_TRUE(room.waitFor("join"));
    }
    std::string logText() const;
    // The engine's answer to a join, as its observer receives it.
    void joinAnswer(bool ok, int code, int termId, VimoroRtc::GroupMeetingRoomInfo info)
    {
        VimoroRtc::ZQConferenceAbnormal abnormal;
        abnormal.errorcode = static_cast<uint32_t>(code);
        callback.onRspJoinConf(ok, abnormal, termId, info);
    }

    // Outlives the facade, whose room worker may wait on it until teardown.
    Zq::RManualClock clock;
    RecordingEngine engine;
    RecordingRoom room;
    Zq::RRtc::RRtcRoomCallback callback;
    rudvane::RRazUvodaEngine *facade = nullptr;
    QTemporaryDir m_logDir;
};

// The facade over the real engine, the local HTTPS service and the loopback
// call server. Each helper that can fail is called through
// ASSERT_NO_FATAL_FAILURE.

// The service's answer to the join of meeting "8001": started, its MC the
// loopback call server on 127.0.0.1:7000.
inline std::string loopbackJoinAnswer()
{
    return R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-SECRET",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": "CONF-SECRET", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";
}

// The engine reads its settings beside the program: here the CA of the local
// service, so its HTTPS is trusted; the service answers the meeting join with
// the given text.
inline void serveLoopbackJoin(const QTemporaryDir &dir, testsupport::HttpServer &server,
                              const std::string &joinAnswer)
{
    ASSERT_TRUE(dir.isValid());
    std::ofstream(dir.filePath("zqengine.ini").toStdString())
        << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
    ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);
    server.route("POST", "/api/v3/conference/joinmeeting",
                 testsupport::HttpResponse::json(joinAnswer));
}

// The layout module's version in the program's RTC settings.
inline void selectLayoutVersion(const QTemporaryDir &dir, const std::string &version)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("config/xml/RTCConfig"));
    // The module's type declares the property it may carry.
    std::ofstream(dir.filePath("config/xml/RTCConfig/layout.prop.ini").toStdString())
        << "[common]\nversion=\n";
    std::ofstream(dir.filePath("config/xml/RTCConfig/RTC.xml").toStdString())
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RTC>\n"
        << "<module name=\"Lurmont\" type=\"layout\">"
        << "<property name=\"version\">" << version << "</property></module>\n</RTC>\n";
}

// The version-4 layout selection, which subscribes the peers' cameras so
// their frames flow.
inline void selectCameraSubscribingLayout(const QTemporaryDir &dir)
{
    selectLayoutVersion(dir, "v4");
}

// The facade created and initialised as user 5001 against the service, its
// room callback installed.
inline void initLoopbackFacade(rudvane::RRazUvodaEngine *&facade, const QTemporaryDir &dir,
                               const testsupport::HttpServer &server, rudvane::RRoomCallBack *room)
{
    facade = createCorvendEngine();
    ASSERT_NE(facade, nullptr);
    rudvane::RInitInfo info;
    info.appId = "app";
    info.domains = server.baseUrl();
    info.logDir = dir.filePath("logs").toStdString();
    info.token = "probe-token";
    info.userId = 5001;
    const rudvane::RResult init = facade->init(info);
    ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;
    facade->getRoomControlMgr()->setCallBack(room);
}

} // namespace facadetest
