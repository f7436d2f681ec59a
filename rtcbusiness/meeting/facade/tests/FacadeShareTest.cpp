// Screen sharing through the facade over the real hub, conference process
// and push subscriber: the own share's start, pause, resume and stop, a
// peer's share, the chair stopping ours and requests to share, each with
// the callbacks in order and the share state after it. The engine's
// conference calls are recorded; its answers arrive as engine events.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoProcess.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

using namespace facadetest;
using rudvane::RResult;
using Zq::RMessage::RMessageTool;

namespace {

// The engine's conference calls of the share, in order, with the answer the
// test sets. Called on the test's thread (the requests are synchronous).
class RecordingConference : public Zq::RRtc::RRtcConferenceEngine
{
public:
    // Three arguments go into the record and the unnamed first one is dropped. A bool prints as 0
    // or 1, so startScreen(false, config) with avType 1 and no shared sound reads "start(0,1,0)".
    int StartSendDualVideo(int, bool video, const VimoroRtc::ZQConfigureDualVideo &c) override
    {
        calls.push_back("start(" + std::to_string(video) + "," + std::to_string(c.avtype) + "," +
                        std::to_string(c.sharedaudio) + ")");
        // Zero lets the start go on to wait for the engine's answer; the state table's last check
        // sets -1 to have the call itself refused.
        return startResult;
    }
    int StopSendDualVideo() override
    {
        calls.push_back("stop");
        return 0;
    }
    // The engine has one call for both pausing and resuming. Only the flag in the configuration
    // tells them apart, so it is recorded as two different words.
    int ChangeSendDualVideoStatus(const VimoroRtc::ZQConfigureDualVideo &c) override
    {
        calls.push_back(c.isPauseSendDualVideo ? "pause" : "resume");
        return 0;
    }
    // The terminal's id is recorded, not the user's. The rows answer user 2002 and expect
    // "reply(9,...)", which shows that the user was mapped to the terminal before the engine was
    // called.
    int RspSendDualVideoProxy(std::uint32_t termId, bool agree, const std::string &) override
    {
        calls.push_back("reply(" + std::to_string(termId) + "," + std::to_string(agree) + ")");
        return 0;
    }
    // Accepted but left out of the record, so such a notification never disturbs a comparison of
    // the calls.
    int RunningStatusNotify(int, int, const std::string &) override { return 0; }

    // Compared as a whole list, so a call too many, a missing one or a changed order fails the
    // row.
    std::vector<std::string> calls;
    int startResult = 0;
};

// Writes each callback down as text with its arguments, so that order and values can be compared
// in one go. The list is locked on both sides, so a callback may arrive on another thread than the
// one that reads it.
class RecordingShare : public rudvane::RScreenShareCallBack
{
public:
    void onScreenShareStartConfirm(RResult r) override
    {
        add("startConfirm(" + std::to_string(r.bSuccess) + "," + std::to_string(r.iErrorCode) +
            ")");
    }
    void onUserScreenShareStartConfirm(int id) override { add("userStart(" + n(id) + ")"); }
    void onUserScreenShareCloseConfirm(int id) override { add("userClose(" + n(id) + ")"); }
    void onUserScreenSharePauseConfirm(int id) override { add("userPause(" + n(id) + ")"); }
    void onUserScreenShareResumeConfirm(int id) override { add("userResume(" + n(id) + ")"); }
    void onUserScreenShareApplyConfirm(int id) override { add("apply(" + n(id) + ")"); }
    void onScreenShareConfigConfirm(const rudvane::RScreenConfig &c) override
    {
        // Of the configuration only avType is kept; a difference in its other fields does not show
        // in the reports.
        add("config(" + n(c.avType) + ")");
    }
    void onStopScreenByChair() override { add("stopByChair"); }

    // Hands over what was reported since the last call and leaves the list empty, so one row's
    // reports cannot leak into the next.
    std::vector<std::string> take()
    {
        Zq::RMutexLocker guard(m_lock);
        std::vector<std::string> out;
        out.swap(m_events);
        return out;
    }

private:
    static std::string n(int v) { return std::to_string(v); }
    void add(std::string e)
    {
        Zq::RMutexLocker guard(m_lock);
        m_events.push_back(std::move(e));
    }
    Zq::RMutex m_lock;
    std::vector<std::string> m_events ZQ_GUARDED_BY(m_lock);
};

Zq::RRtc::RRtcMasterControl *ctrl()
{
    return rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
}

// An engine event as the engine callback hands it to the hub.
unsigned engineEvent(const std::string &endpoint, const std::string &data)
{
    const slothjson::RMessage_t msg = RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint.c_str(), "razuvoda", "rtcengine",
                                      Zq::RMessage::eSchemaV1, Zq::RMessage::eActionUpdate),
        data);
    // This code says whether the event was handled, not whether the share succeeded: a well-formed
    // answer with "isok":false still gives 100, while a body that does not decode gives 104.
    return ctrl()->handleRMessage(msg).result.code;
}

} // namespace

// The rows are one continuous run, not separate cases: each starts in the share state the row
// before left behind. Pause needs the accepted start above it, and the peer's pause needs the
// peer's start, so a row moved or added in the middle changes what the later ones see.
TEST_F(FacadeTest, ShareStateMachineTable)
{
    joinConfirmed();
    Zq::RRtc::RRazUvodaCache *c = ctrl()->cache();
    // Terminal 7 belongs to user 1001 and terminal 9 to user 2002. The cache needs both pairs
    // because the engine's events and calls partly name terminals while the facade's callbacks
    // name users.
    for (auto [term, user] : {std::pair{7, 1001}, std::pair{9, 2002}}) {
        Zq::RRazUvodaItemState state;
        state.setTerId(static_cast<uint32_t>(term));
        state.setSuid(user);
        c->updateItemAutoCreate(static_cast<uint32_t>(term), state);
    }
    // Makes terminal 7, and with it user 1001, our own side; user 2002 is then the peer.
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    RecordingConference conference;
    // The recorder is a local registered by its address, so the test unregisters it with nullptr
    // before it ends.
    ctrl()->setConferenceEngine(&conference);
    RecordingShare callbacks;
    rudvane::RRScreenShareMgr *share = facade->getScreenShareMgr();
    ASSERT_NE(share, nullptr);
    share->setCallBack(&callbacks);
    rudvane::RScreenConfig config;
    config.avType = 1;

    struct Row
    {
        const char *what;
        std::function<unsigned()> step; // the answer code (100 success)
        unsigned code;
        std::vector<std::string> engineCalls;
        std::vector<std::string> reports;
        rudvane::eShareState state;
        int sharer; // the sharing user's id, 0 for nobody
    };
    // Brings a facade call to the same form as an engine event's answer, 100 for success and the
    // error code otherwise, so one column serves both kinds of step. The returned lambda holds its
    // own copy of the call, but what that call captured by reference must outlive the table.
    auto facadeCall = [](std::function<RResult()> call) {
        return [call]() -> unsigned {
            const RResult r = call();
            return r.bSuccess ? 100u : static_cast<unsigned>(r.iErrorCode);
        };
    };
    // Asking and starting are two steps: the first row reaches the engine yet stays at eShareNone,
    // and only the accepting applyshare event moves the state to eShareRunning with sharer 1001.
    // Pause, resume and stop change the state at once and report nothing. Stopping or pausing
    // without a share succeeds without an engine call.
    const Row rows[] = {
        {"own start asked",
         facadeCall([&] { return share->startScreen(false, config); }),
         100,
         {"start(0,1,0)"},
         {},
         rudvane::eShareNone,
         0},
        {"own start accepted",
         [] { return engineEvent("conferences:id:states:applyshare", R"({"isok":true})"); },
         100,
         {},
         {"startConfirm(1,0)"},
         rudvane::eShareRunning,
         1001},
        {"pause",
         facadeCall([&] { return share->muteScreen(); }),
         100,
         {"pause"},
         {},
         rudvane::eSharePaused,
         1001},
        {"resume",
         facadeCall([&] { return share->unmuteScreen(); }),
         100,
         {"resume"},
         {},
         rudvane::eShareRunning,
         1001},
        {"stop",
         facadeCall([&] { return share->stopScreen(); }),
         100,
         {"stop"},
         {},
         rudvane::eShareNone,
         0},
        {"stop while not sharing",
         facadeCall([&] { return share->stopScreen(); }),
         100,
         {},
         {},
         rudvane::eShareNone,
         0},
        {"pause while not sharing",
         facadeCall([&] { return share->muteScreen(); }),
         100,
         {},
         {},
         rudvane::eShareNone,
         0},
        {"own start refused by the engine's answer",
         [&] {
             // The row before ended without a share, so a start is asked again here for the engine
             // to refuse; that is why this row expects a start call too.
             share->startScreen(false, config);
             // The body's cur_error is 0, yet the report carries -1, so a refused start does not
             // arrive with the error code of a successful one.
             return engineEvent("conferences:id:states:applyshare",
                                R"({"isok":false,"error":{"cur_error":0,"brief_reason":"busy"}})");
         },
         100,
         {"start(0,1,0)"},
         {"startConfirm(0,-1)"},
         rudvane::eShareNone,
         0},
        {"a peer shares",
         [] {
             // The event names terminal 9 and the callback user 2002. The configuration's avtype 1
             // follows as its own report, after the start.
             return engineEvent("conferences:id:states:othershare",
                                R"({"termId":9,"configure":{"avtype":1,"sharedaudio":0}})");
         },
         100,
         {},
         {"userStart(2002)", "config(1)"},
         rudvane::eShareRunning,
         2002},
        {"the peer's share pauses",
         [] { return engineEvent("conferences:id:states:casprojector", R"({"kvalue":4})"); },
         100,
         {},
         {"userPause(0)"},
         rudvane::eSharePaused,
         2002},
        {"the peer's share resumes",
         [] { return engineEvent("conferences:id:states:casprojector", R"({"kvalue":2})"); },
         100,
         {},
         {"userResume(0)"},
         rudvane::eShareRunning,
         2002},
        {"the peer stops",
         [] { return engineEvent("conferences:id:states:otherstopshare", R"({"value":2002})"); },
         100,
         {},
         {"userClose(2002)"},
         rudvane::eShareNone,
         0},
        {"the chair stops ours",
         [&] {
             // Brings our own share to running first, since the stop below only counts as the
             // chair's when it hits our share.
             share->startScreen(false, config);
             engineEvent("conferences:id:states:applyshare", R"({"isok":true})");
             // Drops the start's report and engine call made as preparation, leaving only what the
             // stop itself causes.
             callbacks.take();
             conference.calls.clear();
             // The same topic ended the peer's share with value 2002. Here the value is our own
             // user 1001, so the report is stopByChair instead of userClose, and no stop call goes
             // back to the engine.
             return engineEvent("conferences:id:states:otherstopshare", R"({"value":1001})");
         },
         100,
         {},
         {"stopByChair"},
         rudvane::eShareNone,
         0},
        {"a peer asks to share",
         [] { return engineEvent("conferences:id:states:otherapplyshare", R"({"value":9})"); },
         100,
         {},
         {"apply(2002)"},
         rudvane::eShareNone,
         0},
        {"agree",
         facadeCall([&] { return share->rspUserScreenApply(2002, true); }),
         100,
         {"reply(9,1)"},
         {},
         rudvane::eShareNone,
         0},
        {"disagree",
         facadeCall([&] { return share->rspUserScreenApply(2002, false); }),
         100,
         {"reply(9,0)"},
         {},
         rudvane::eShareNone,
         0},
        // Bodies that do not decode are refused and change nothing.
        {"bad own start answer",
         [] { return engineEvent("conferences:id:states:applyshare", "x"); },
         104,
         {},
         {},
         rudvane::eShareNone,
         0},
        {"bad peer share",
         [] { return engineEvent("conferences:id:states:othershare", "{"); },
         104,
         {},
         {},
         rudvane::eShareNone,
         0},
        {"bad share request",
         [] {
             // This request goes in through the facade's message route instead of the hub's engine
             // event path; an undecodable body is answered with 104 there as well.
             return static_cast<unsigned>(
                 rudvane::RRazUvodasEngineImp::instance()
                     ->routeMessageRsp("action:conference:applyshare", "[", 1)
                     .result.code);
         },
         104,
         {},
         {},
         rudvane::eShareNone,
         0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        conference.calls.clear();
        // The step must run before the comparisons below. Nothing waits after it, so calls,
        // reports and state must all be in place when it returns.
        EXPECT_EQ(row.step(), row.code);
        EXPECT_EQ(conference.calls, row.engineCalls);
        EXPECT_EQ(callbacks.take(), row.reports);
        EXPECT_EQ(share->getShareState(), row.state);
        EXPECT_EQ(share->getShareUserId(), row.sharer);
    }

    // The engine refusing the start call answers 106 and starts nothing.
    conference.startResult = -1;
    const RResult refused = share->startScreen(false, config);
    EXPECT_FALSE(refused.bSuccess);
    // The facade's code is longer than the bare 106 and is compared in full.
    EXPECT_EQ(refused.iErrorCode, 106000002);
    // No engine event follows a refused call, so the state must already be right when startScreen
    // returns.
    EXPECT_EQ(share->getShareState(), rudvane::eShareNone);
    ctrl()->setConferenceEngine(nullptr);
}

// The own share's frames go to the conference at the rate of what it
// carries: 24 a second for a video or its sound, 10 for a screen; none once
// it stopped.
TEST_F(FacadeTest, TheSharesFramesGoAtTheRateOfWhatItCarries)
{
    joinConfirmed();
    Zq::RRtc::RRazUvodaCache *c = ctrl()->cache();
    Zq::RRazUvodaItemState state;
    state.setTerId(7);
    state.setSuid(1001);
    c->updateItemAutoCreate(7, state);
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    RecordingConference conference;
    ctrl()->setConferenceEngine(&conference);
    rudvane::RRScreenShareMgr *share = facade->getScreenShareMgr();
    ASSERT_NE(share, nullptr);
    // The master control's video process, on a clock of the test's.
    Zq::RManualClock frames;
    // Takes its time from the manual clock, so seconds of capture pass without waiting. The clock
    // is declared first and therefore outlives it.
    Zq::RRtc::RVideoProcess video(ctrl(), frames);
    // Kept so that it can be put back at the end, before the local replacement goes out of scope.
    Zq::RRtc::RRtcVideoProcessSeam *own = ctrl()->getVideoProcess();
    ctrl()->setVideoProcess(&video);
    // One full-size luma plane and two chroma planes halved in both directions: 3072 bytes and
    // twice 768 for a 64 by 48 picture.
    std::vector<unsigned char> y(64 * 48, 0x80), u(32 * 24, 0x80), v(32 * 24, 0x80);
    // Three seconds of a screen captured at 30 frames a second.
    const auto capture = [&] {
        // The count runs on over the whole test, so a capture's own share of it is the difference.
        const unsigned before = video.handedFrames(0);
        for (int i = 0; i < 90; ++i) {
            // Time moves before each frame, so no two frames carry the same moment. 90 steps of 33
            // ms make 2970 ms, just under three seconds.
            frames.advance(33);
            ctrl()->setVideoRawStream(y.data(), u.data(), v.data(), 64, 48, 0);
        }
        return video.handedFrames(0) - before;
    };
    const struct
    {
        int avType;
        bool sharedAudio;
        unsigned rate;
    } cases[] = {{1, false, 24}, {0, true, 24}, {0, false, 10}};
    // Either avType 1 or shared sound alone is enough for 24; only the case with neither falls to
    // 10.
    for (const auto &k : cases) {
        SCOPED_TRACE(std::to_string(k.avType) + "/" + std::to_string(k.sharedAudio));
        rudvane::RScreenConfig config;
        config.avType = k.avType;
        config.sharedAudio = k.sharedAudio;
        ASSERT_TRUE(share->startScreen(false, config).bSuccess);
        ASSERT_EQ(engineEvent("conferences:id:states:applyshare", R"({"isok":true})"), 100u);
        // The target is in force as soon as the engine's acceptance has been handled, before any
        // frame arrives.
        EXPECT_EQ(video.secondTargetFrameRate(), k.rate);
        // Once the rate is measured the filter keeps to it.
        capture();
        const unsigned handed = capture();
        // Three frames of slack either way: 69 to 75 for a rate of 24, and 27 to 33 for a rate of
        // 10.
        EXPECT_GE(handed, k.rate * 3 - 3);
        EXPECT_LE(handed, k.rate * 3 + 3);
        // Also gives the next case a clean beginning without a running share.
        ASSERT_TRUE(share->stopScreen().bSuccess);
        EXPECT_EQ(capture(), 0u) << "no share, no frames";
    }
    ctrl()->setVideoProcess(own);
    ctrl()->setConferenceEngine(nullptr);
}

// Each share request the caller makes leaves one trace line that names it,
// whatever it then sends or refuses; the argument-less start names itself
// too. Only the name: the values stay in the request.
TEST_F(FacadeTest, EveryShareRequestNamesItselfInTheTrace)
{
    // No engine event accepts the start here, so the later requests run without a running share.
    // Their results are ignored, because the trace line must appear whether or not a request has
    // anything to do.
    joinConfirmed();
    RecordingConference conference;
    ctrl()->setConferenceEngine(&conference);
    rudvane::RRScreenShareMgr *share = facade->getScreenShareMgr();
    ASSERT_NE(share, nullptr);
    const struct
    {
        const char *name;
        std::function<void()> call;
    } rows[] = {
        {"startScreen", [&] { share->startScreen(); }},
        {"setScreenConfig", [&] { share->setScreenConfig(rudvane::RScreenConfig()); }},
        {"setScreenSharePower",
         [&] { share->setScreenSharePower(static_cast<rudvane::eScreenSharePower>(2)); }},
        {"setScreenShareLimitTimes", [&] { share->setScreenShareLimitTimes(300); }},
        {"setScreenShareWaterMark", [&] { share->setScreenShareWaterMark(true); }},
        {"muteScreen", [&] { share->muteScreen(); }},
        {"unmuteScreen", [&] { share->unmuteScreen(); }},
        {"stopScreen", [&] { share->stopScreen(); }},
        {"rspUserScreenApply", [&] { share->rspUserScreenApply(2002, false); }},
        {"sendAnnotation", [&] { share->sendAnnotation(rudvane::RAnnotationInfo()); }},
        {"setIsAllowMark", [&] { share->setIsAllowMark(true); }},
        {"stopScreenByChair", [&] { share->stopScreenByChair(); }},
        {"updateScreenConfig", [&] { share->updateScreenConfig(1, true); }},
    };
    for (const auto &row : rows) {
        row.call();
        const std::string line = std::string("RRScreenShareMgrImp::") + row.name;
        // Read again after each call, so that it includes the line just written.
        const std::string log = logText();
        bool whole = false;
        // Finding the text is not enough: "stopScreen" is also the beginning of
        // "stopScreenByChair". The search goes on from one match to the next until the name is
        // followed by a line end or the end of the log. Values printed after the name would fail
        // this too, while a prefix before it is allowed.
        for (auto at = log.find(line); at != std::string::npos && !whole;
             at = log.find(line, at + 1)) {
            const std::size_t end = at + line.size();
            whole = end == log.size() || log[end] == '\n' || log[end] == '\r';
        }
        EXPECT_TRUE(whole) << "no line that is just " << line;
    }
    ctrl()->setConferenceEngine(nullptr);
}
