// What the chair and the call server decide during a meeting reaches the
// application as one callback each: every indication is injected into the
// loopback call server of a joined meeting and the callbacks are checked in
// order, with their arguments.

#include "rtcengine/jobs/ZQJobSessionOnIndChairTransfer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndRollCallTer.h"
#include "rtcengine/managers/ZQLiveCallback.h"
#include "rtcengine/tests/EngineSceneFixture.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"

#include <utility>

using namespace scenes;
using IFOSTREL::IFostrelInfoSink;

namespace {

IFOSTREL::RollCallTermRecord rollCall()
{
    IFOSTREL::RollCallTermRecord r;
    r.rcid = 77;
    r.rcname = "morning";
    r.suid = 6001;
    r.termname = "bob";
    r.rcstarttime = "09:00";
    r.rcendtime = "09:05";
    return r;
}

struct Indication
{
    const char *name;
    std::function<void(IFostrelInfoSink &, uint64_t confid, int own)> inject;
    std::vector<std::string> expected;
};

// A meeting with the own terminal (1) and bob (2, user 6001).
void joinWithBob(Meeting &m)
{
    joinAndAdmit(m);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
}

} // namespace

TEST(EngineControl, EachIndicationReachesItsCallback)
{
    const Indication cases[] = {
        {"video locked",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndChairLock(c, own, 2, {0, 1});
         },
         {"room.OnLockVideo(2,[0 1])"}},
        {"video unlocked",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndChairUnLock(c, own, 2, {1}); },
         {"room.OnUnLockVideo(2,[1])"}},
        {"conference locked",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndChairLockConf(c, own, true); },
         {"room.OnLockConf(true)"}},
        {"chair handed over",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndChairTransfer(c, own, 2); },
         {"room.OnMasterTransfer(2)"}},
        {"mode changed",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndChangeConfMode(c, own, 3); },
         {"room.OnChangeConfMode(3)"}},
        {"forced mute",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndForceMute(c, own, true); },
         {"room.OnConfForceMute(true)"}},
        {"terminals without video filtered",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndFilterNoVideo(c, own, 1); },
         {"room.OnIndFilterNoVideo(1)"}},
        {"hand raised",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndNotifyTerHandUp(c, own, 2, true); },
         {"room.OnTermHandUp(2,true)"}},
        {"hand raising forbidden",
         [](IFostrelInfoSink &s, uint64_t c, int) { s.OnIndPermissionTerRaiseHand(c, 2, false); },
         {"room.OnIndPermissionHandUp(false)"}},
        {"bytes to this terminal",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndBytesToOtherTer(c, own, 2, {7, "hello"});
         },
         {"room.OnIndBytesToOtherTer(2,7,hello)"}},
        {"bytes to several terminals",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndBytesToTers(c, own, 2, {8, "all"});
         },
         {"room.OnIndBytesToTers(2,8,all)"}},
        {"roll call",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndRollCallTer(c, own, rollCall()); },
         {"room.OnIndRollCallTer(77,morning,6001,bob,09:00,09:05)"}},
        {"roll-call result",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndRollCallTerResult(c, own, rollCall(), true);
         },
         {"room.OnIndRollCallTerResult(77,morning,6001,bob,09:00,09:05,true)"}},
        {"subtitle",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             IFOSTREL::SubtitleRecord st;
             st.displaytime = 30;
             st.msgpos = 2;
             st.msgcolor = "#ffffff";
             st.msgfontsize = 18;
             st.msgbgcolor = "#000000";
             st.enablemsgroll = true;
             st.rollspeed = 3;
             s.OnIndTerAddSubtitle(c, own, "welcome", st);
         },
         {"room.OnIndTerAddSubtitle(welcome,30,2,#ffffff,18,#000000,true,3)"}},
        {"mute of another terminal lifted",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndTerMute(c, own, 0, 2);
             s.OnIndCancelTerMute(c, own, 0, 2);
         },
         {"conf.onUserAudioMute(6001)", "conf.onUserAudioUnmute(6001)"}},
        {"own mute lifted",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndCancelTerMute(c, own, 0, own); },
         {"conf.onUserAudioUnmute(5001)"}},
        {"mute lifted for an empty slot: user 0",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndCancelTerMute(c, own, 0, 9); },
         {"conf.onUserAudioUnmute(0)"}},
        {"ids outside the table are refused",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndCancelTerMute(c, own, 0, 1024);
             s.OnIndCancelTerMute(c, own, 0, -1);
         },
         {}},
        {"cascade translation outside a cascade is dropped",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndCASChangeTranslationPermissionToTer(c, own, 1);
             s.OnIndCASTranslationStateToTer(c, own, 1, {});
         },
         {}},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    const uint64_t confid = m.wc->GetConfId();
    const int own = m.wc->GetOwnTermId();
    for (const Indication &c : cases) {
        SCOPED_TRACE(c.name);
        m.mc->inject([&c, confid, own](IFostrelInfoSink &s) { c.inject(s, confid, own); });
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.journal.lines(), c.expected);
        m.journal.clear();
    }
    EXPECT_EQ(m.wc->chairtermid, 2);
    EXPECT_FALSE(m.wc->TermAt(2)->ismuted) << "the lifted mute is stored";
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
}

TEST(EngineControl, TheApplicationHearsUserIdsOnceMappingIsOn)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.wc->SetIdMappingEnabled(true);
    const uint64_t confid = m.wc->GetConfId();
    m.mc->inject([confid](IFostrelInfoSink &s) {
        s.OnIndChairTransfer(confid, 1, 2);
        s.OnIndNotifyTerHandUp(confid, 1, 2, false);
        s.OnIndChairLock(confid, 1, 4000, {0});
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnMasterTransfer(6001)",
                                                           "room.OnTermHandUp(6001,false)",
                                                           "room.OnLockVideo(0,[0])"}));
    EXPECT_EQ(m.wc->chairtermid, 2) << "the terminal id is kept, the user id reported";
}

TEST(EngineControl, WithoutARoomCallbackTheChairStillMoves)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.wc->SetRoomCallBack(nullptr);
    const uint64_t confid = m.wc->GetConfId();
    m.mc->inject([confid](IFostrelInfoSink &s) {
        s.OnIndChairTransfer(confid, 1, 2);
        s.OnIndChairLockConf(confid, 1, true);
        s.OnIndChangeConfMode(confid, 1, 5);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.journal.lines().empty());
    EXPECT_EQ(m.wc->chairtermid, 2);
    EXPECT_NE(m.wc->confStatus.confmode, 5) << "without a callback nothing is stored";
    m.wc->SetRoomCallBack(&m.journal);
}

TEST(EngineControl, AModeChangeWhileAwayIsKeptForTheRejoin)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // The flag alone, as a lost call server leaves it, without the series.
    m.wc->disconnectLeave = true;
    const uint64_t confid = m.wc->GetConfId();
    m.mc->inject([confid](IFostrelInfoSink &s) { s.OnIndChangeConfMode(confid, 1, 6); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnChangeConfMode(6)"}));
    EXPECT_EQ(m.wc->confStatus.confmode, 6);
    m.wc->disconnectLeave = false;
}

TEST(EngineControl, CascadeTranslationIndicationsInACascade)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.wc->SetEngStatus(GSTATUS_INCAS);
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndCASChangeTranslationPermissionToTer(42, 3, 0);
        s.OnIndCASTranslationStateToTer(42, 3, 1, {});
        IFOSTREL::ReasonInfo r;
        r.errorcode = 9;
        r.reason = "busy";
        s.OnIndCASTranslationStateToTer(42, 3, 0, r);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnTransPowerChange(42,3,0)",
                                                           "room.OnTransEnableResult(1,0,default)",
                                                           "room.OnTransEnableResult(0,9,busy)"}));
    m.wc->SetEngStatus(GSTATUS_INCONF);
}

TEST(EngineControl, ARollCallIsReportedAfterTheUserAskedToLeave)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // Jobs already queued when the user asks to leave: the roll call is
    // still reported, the chair handover is not.
    m.wc->isUserExit = true;
    auto *call = new ZQJobSessionOnIndRollCallTer(m.wc);
    call->rcid = 5;
    call->rcname = "late";
    m.wc->PostSessionJob(call, true);
    auto *chair = new ZQJobSessionOnIndChairTransfer(m.wc);
    chair->chairtermid = 2;
    m.wc->PostSessionJob(chair, true);
    ASSERT_TRUE(m.settle());
    m.wc->isUserExit = false;
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnIndRollCallTer(5,late,0,,,)"}));
    EXPECT_NE(m.wc->chairtermid, 2);
}

TEST(EngineControl, IndicationsAfterTheLeaveAreDropped)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndChairLockConf(1, 1, true);
        s.OnIndNotifyTerHandUp(1, 1, 2, true);
        EXPECT_TRUE(s.OnIndCASChangeTranslationPermissionToTer(1, 1, 1));
    });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.journal.lines().empty());
}

namespace {

IFOSTREL::LayoutRecord layout(int type, std::vector<int32_t> panes, std::vector<int32_t> polls)
{
    IFOSTREL::LayoutRecord l;
    l.layouttype = type;
    l.layoutmode = type + 10;
    for (size_t i = 0; i < panes.size(); ++i) {
        IFOSTREL::PaneRecord p;
        p.paneindex = static_cast<int32_t>(i);
        p.terid = panes[i];
        l.panes.push_back(p);
    }
    l.terms = std::move(polls);
    l.chairfollow = 1;
    l.mp.channelid = 900;
    l.mp.screens.push_back({3, 4});
    return l;
}

} // namespace

TEST(EngineControl, ForwardedIndicationsReachTheirCallbacks)
{
    const Indication cases[] = {
        {"waiting-room state",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndTerConfCallWaitingState(c, own, 1);
         },
         {"room.OnIndTerConfCallWaitingState(true)"}},
        {"recording state",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             IFOSTREL::ReasonInfo r;
             r.errorcode = 3;
             s.OnIndTerCRSRecState(c, own, 2, r);
         },
         {"room.OnIndTerCRSRecState(2,3,)"}},
        {"terminal names shown: roll at speed 2",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             IFOSTREL::SubtitleRecord st;
             st.displaytime = 9;
             st.msgcolor = "#abc";
             st.msgpos = 1;
             st.rollspeed = 7;
             s.OnIndTerDisplayOtherTername(c, own, st);
         },
         {"room.OnIndTerDisplayOtherTername(9,#abc,1,true,2)"}},
        {"terminal names hidden",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndTerHideOtherTername(c, own); },
         {"room.OnIndTerHideOtherTername()"}},
        {"subtitle ended",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndTerStopSubtitle(c, own); },
         {"room.OnIndTerStopSubtitle()"}},
        {"hands down",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnIndTerPutAllHandDown(c, own); },
         {"room.OnIndTerPutAllHandDown()"}},
        {"running status",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             EXPECT_TRUE(s.OnIndTermStatusToTerm(c, own, 2, 5, 6, "sharing"));
             EXPECT_TRUE(s.OnIndTermStatusToTerm(c, own, 2, 1, 0, nullptr));
         },
         {"room.OnOtherTermRunningStatus(2,5,6,sharing)", "room.OnOtherTermRunningStatus(2,1,0,)"}},
        {"translation state",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnIndTranslationState(c, own, 1, {});
             IFOSTREL::ReasonInfo r;
             r.errorcode = 4;
             r.reason = "no interpreter";
             s.OnIndTranslationState(c, own, 0, r);
         },
         {"room.OnTransEnableResult(1,0,default)", "room.OnTransEnableResult(0,4,no interpreter)"}},
        {"two layouts of three panes, in order",
         [](IFostrelInfoSink &s, uint64_t c, int own) {
             s.OnMPIndLayoutInfo(c, own, {layout(1, {1, 2, 3}, {2}), layout(2, {3, 2, 1}, {})});
         },
         {"room.OnScreenZQLayoutInfo({1 mode 11 panes 0:1 1:2 2:3 poll [2] mp 900/3.4 follow 1}"
          "{2 mode 12 panes 0:3 1:2 2:1 poll [] mp 900/3.4 follow 1})"}},
        {"no layouts",
         [](IFostrelInfoSink &s, uint64_t c, int own) { s.OnMPIndLayoutInfo(c, own, {}); },
         {"room.OnScreenZQLayoutInfo()"}},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    const uint64_t confid = m.wc->GetConfId();
    const int own = m.wc->GetOwnTermId();
    for (const Indication &c : cases) {
        SCOPED_TRACE(c.name);
        m.mc->inject([&c, confid, own](IFostrelInfoSink &s) { c.inject(s, confid, own); });
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.journal.lines(), c.expected);
        m.journal.clear();
    }
}

TEST(EngineControl, LayoutPollListsFollowTheIdRuleWhilePanesKeepTerminalIds)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.wc->SetIdMappingEnabled(true);
    m.mc->inject([](IFostrelInfoSink &s) { s.OnMPIndLayoutInfo(1, 1, {layout(1, {2}, {2, 1})}); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "room.OnScreenZQLayoutInfo({1 mode 11 panes 0:2 poll [6001 5001] mp 900/3.4 "
                  "follow 1})"}));
}

TEST(EngineControl, OnlyTheWaitingRoomStateIsForwardedOutsideTheConference)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.mc->setJoinAnswer(LoopbackFostrel::JoinAnswer::Wait);
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.wc->GetEngStatus(), GSTATUS_CALLWAITING);
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndTerPutAllHandDown(1, 0);
        s.OnIndTerStopSubtitle(1, 0);
        s.OnIndTerConfCallWaitingState(1, 0, 0);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnIndTerConfCallWaitingState(false)"}));
}

namespace {

class LiveJournal : public ZQLiveCallback
{
public:
    int32_t onLiveStarted(int32_t r) override
    {
        std::lock_guard<std::mutex> g(m);
        lines.push_back("started(" + std::to_string(r) + ")");
        return 0;
    }
    int32_t onLiveStopped(int32_t r) override
    {
        std::lock_guard<std::mutex> g(m);
        lines.push_back("stopped(" + std::to_string(r) + ")");
        return 0;
    }
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> g(m);
        return std::exchange(lines, {});
    }

private:
    std::mutex m;
    std::vector<std::string> lines;
};

int cmdLogCalls()
{
    return static_cast<int>(emvarin::callsNamed("MediaCoreCmdLog").size());
}

} // namespace

TEST(EngineMessages, TextMessagesReachTheApplicationWithinTheirLimit)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    const std::string longest(ZQFostrelEvent::kMaxTextLength, 'x');
    m.mc->inject([&longest](IFostrelInfoSink &s) {
        EXPECT_TRUE(s.IndMsgToTer(1, 1, 2, "hello"));
        EXPECT_TRUE(s.IndTextMsgToTers(1, 1, 2, "to all"));
        // A control mark that is not an integer, and a text that is no
        // JSON, are plain messages.
        EXPECT_TRUE(s.IndMsgToTer(1, 1, 2, R"({"fromsdklog":"1","log":10})"));
        EXPECT_TRUE(s.IndMsgToTer(1, 1, 2, "{not json"));
        EXPECT_TRUE(s.IndTextMsgToTers(1, 1, 2, longest.c_str()));
        const std::string over(ZQFostrelEvent::kMaxTextLength + 1, 'y');
        EXPECT_FALSE(s.IndTextMsgToTers(1, 1, 2, over.c_str()));
        EXPECT_FALSE(s.IndMsgToTer(1, 1, 2, over.c_str()));
        EXPECT_FALSE(s.IndMsgToTer(1, 1, 2, nullptr));
        EXPECT_FALSE(s.IndTextMsgToTers(1, 1, 2, nullptr));
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnRecvIMMessage(2,hello)",
                                     "room.OnRecvConfMessage(2,to all)",
                                     R"(room.OnRecvIMMessage(2,{"fromsdklog":"1","log":10}))",
                                     "room.OnRecvIMMessage(2,{not json)",
                                     "room.OnRecvConfMessage(2," + longest.substr(0, 40) + ")",
                                 }));
}

TEST(EngineMessages, ControlMessagesAreObeyedOnlyFromTheMcAndOnlyWhenAllowed)
{
    struct Case
    {
        const char *name;
        bool allowed;
        int from;
        const char *text;
        int cmdLogs;
        std::vector<std::string> userCmds;
    } cases[] = {
        {"a participant, though allowed", true, 2, R"({"fromsdklog":1,"log":1})", 0, {}},
        {"the MC, not allowed", false, 0, R"({"fromsdklog":1,"log":1})", 0, {}},
        {"the MC, allowed: media log on", true, 0, R"({"fromsdklog":1,"log":1})", 1, {}},
        {"no log member: media log off", true, 0, R"({"fromsdklog":1})", 1, {}},
        {"engine log start", true, 0, R"({"fromsdklog":1,"log":10})", 0, {"./app zqlogstart"}},
        {"wav start", true, 0, R"({"fromsdklog":1,"log":12})", 0, {"./app wavstart"}},
        {"a failover is never faked", true, 0, R"({"fromsdklog":1,"log":1001})", 0, {}},
        {"an unknown code", true, 0, R"({"fromsdklog":1,"log":500})", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        m.engine->getContext()->remote_control = c.allowed;
        joinWithBob(m);
        std::mutex lock;
        std::vector<std::string> userCmds;
        m.wc->SetUserCmdHandler([&](int argc, const char *const *argv) {
            std::string line;
            for (int i = 0; i < argc; ++i)
                line += (i ? " " : "") + std::string(argv[i]);
            std::lock_guard<std::mutex> g(lock);
            userCmds.push_back(line);
            return 0;
        });
        const int before = cmdLogCalls();
        const int from = c.from;
        const std::string text = c.text;
        m.mc->inject([from, text](IFostrelInfoSink &s) {
            EXPECT_TRUE(s.IndMsgToTer(1, 1, from, text.c_str()));
        });
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(cmdLogCalls() - before, c.cmdLogs);
        {
            std::lock_guard<std::mutex> g(lock);
            EXPECT_EQ(userCmds, c.userCmds);
        }
        EXPECT_TRUE(m.journal.lines().empty()) << "no text and no failover reach the application";
        EXPECT_EQ(m.engine->getContext()->enable_log_for_render, 0);
        m.wc->SetUserCmdHandler(nullptr);
    }
}

TEST(EngineMessages, RenderLoggingIsSwitchedByTheMcWhenAllowed)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.engine->getContext()->remote_control = true;
    joinWithBob(m);
    m.mc->inject([](IFostrelInfoSink &s) {
        s.IndMsgToTer(1, 1, 0, R"({"fromsdklog":1,"log":11})");
        s.IndMsgToTer(1, 1, 0, R"({"fromsdklog":1,"log":14})");
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.engine->getContext()->enable_log_for_render, 1);
    EXPECT_EQ(m.engine->getContext()->enable_log_max_render, 1);
}

TEST(EngineMessages, LiveIndicationsReachTheRoomAndTheLiveCallback)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    LiveJournal live;
    m.engine->setExternalHandle(&live);
    joinWithBob(m);
    m.mc->inject([](IFostrelInfoSink &s) {
        IFOSTREL::LiveSettingRecord setting;
        setting.chairman = "ann";
        setting.text2 = "weekly";
        setting.ispublic = 0;
        setting.livepwd = "LIVE-SECRET";
        s.IndLiveSettingChanged(1, 0, setting);
        IFOSTREL::LiveStateRecord on;
        on.livestate = 1;
        on.liveplayurl = "rtmp://127.0.0.1/live";
        s.IndTerCRSLiveState_New(on, {});
        IFOSTREL::LiveStateRecord off;
        IFOSTREL::ReasonInfo failed;
        failed.errorcode = 0x1F4;
        failed.reason = "stream lost";
        s.IndTerCRSLiveState_New(off, failed);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnIndLiveSettingChanged(ann,weekly,0)",
                                     "room.OnIndTerCRSLiveState(1,rtmp://127.0.0.1/live,0,)",
                                     "room.OnIndTerCRSLiveState(0,,500,stream lost)",
                                 }));
    EXPECT_EQ(live.taken(), (std::vector<std::string>{"started(0)", "stopped(-1)"}));
    EXPECT_EQ(m.wc->liveplayurl, "");
    m.engine->setExternalHandle(nullptr);
}

TEST(EngineMessages, ATerminalBecomingACommonParticipantGetsItsAudio)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // Carol joins as an audience (special type 1): no audio channel yet.
    m.mc->inject([](IFostrelInfoSink &s) {
        IFOSTREL::TermRecord t;
        t.termid = 3;
        t.suid = 7001;
        t.termname = "carol";
        t.specialtype = 1;
        s.OnIndNewTerJoinConf(1, 1, t);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.wc->IsAudioRecvChannelOpen(3));
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.IndTerSpecialtypeTransfer(1, 1, 3, 0);
        s.IndTerSpecialtypeTransfer(1, 1, 9, 0); // not in the meeting
        s.IndTerSpecialtypeTransfer(1, 1, 1, 0); // the own terminal
        EXPECT_TRUE(s.IndChangeTranslationPermission(42, 3, 0));
    });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.wc->IsAudioRecvChannelOpen(3));
    EXPECT_FALSE(m.wc->IsAudioRecvChannelOpen(1)) << "no channel for the own terminal";
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnIndTerSpecialtypeTransfer(3,0)",
                                     "room.OnIndTerSpecialtypeTransfer(1,0)",
                                     "room.OnTransPowerChange(42,3,0)",
                                 }));
}

TEST(EngineMcCommands, ReopenLayoutSendVideoP2pAndParticipants)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    emvarin::clearCalls();
    const std::string longest(63, 'a');
    m.mc->inject([&longest](IFostrelInfoSink &s) {
        s.OnCmdReOpenMediaPort(1, 1, longest.c_str(), 1, 2, 3, 4, 5, 6, 7, 8, 9, 65536 + 10, 0);
        IFOSTREL::MultiScreenLayoutRecord layouts;
        layouts.layouts.push_back(layout(4, {2}, {}));
        layouts.layouts.front().mp.channelid = 0;
        s.OnCmdSetMultiScreenLayout(1, 1, layouts);
        std::vector<IFOSTREL::EncoderRequestRecord> reqs(18);
        for (size_t i = 0; i < reqs.size(); ++i) {
            reqs[i].srcid = i < 17 ? 1 : 0;
            reqs[i].level = static_cast<int32_t>(i);
            reqs[i].req_cnt = 1;
        }
        s.OnCmdStartSendVideo(1, 1, reqs);
        s.OnCmdStartSendVideo(1, 1, {}); // nothing asked
        EXPECT_TRUE(s.OnCmdTerStartP2P(1, 2));
        std::vector<IFOSTREL::TermRecord> people(2);
        people[0].suid = 8001;
        people[0].termname = "dave";
        people[1].suid = 8002;
        people[1].termname = "erin";
        s.OnCmdUpdatePaticipants(1, 0, 1, people);
        s.OnCmdUpdatePaticipants(1, 0, 1, {people[0]}); // listed already: kept, warned
        s.OnCmdUpdatePaticipants(1, 0, 2, {people[1]});
        s.OnCmdUpdatePaticipants(1, 0, 3, {people[1]}); // unknown operation
    });
    ASSERT_TRUE(m.settle());
    const auto remote = emvarin::lastRemoteAddresses();
    ASSERT_EQ(remote.size(), 5u);
    for (const auto &a : remote) {
        EXPECT_EQ(a.addr1, longest) << "the whole 63-character address in every entry";
        EXPECT_EQ(a.addr2, longest);
    }
    EXPECT_EQ(remote[0].port1, 2);
    EXPECT_EQ(remote[0].port2, 1);
    EXPECT_EQ(remote[4].port1, 10) << "a port above 65535 is cut to 16 bits";
    const auto limits = emvarin::callsNamed("SetSendVideoSizeLimit");
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits[0].num("srcId"), 0) << "lower source first";
    EXPECT_EQ(limits[0].num("count"), 1);
    EXPECT_EQ(limits[1].num("srcId"), 1);
    EXPECT_EQ(limits[1].num("count"), 16) << "at most 16 requests";
    EXPECT_EQ(m.wc->p2pPeerId, 2);
    EXPECT_EQ(emvarin::callsNamed("SetP2pAvailable").back().num("value"), 1);
    EXPECT_EQ(m.wc->notOnlineParticipants.size(), 1u);
    EXPECT_EQ(m.wc->notOnlineParticipants.count(8001), 1u);
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "room.OnScreenZQLayoutInfo({4 mode 14 panes 0:2 poll [] mp 0 follow 1})",
                  "room.OnUpdateAddPaticipants([8001 dave][8002 erin])",
                  "room.OnUpdateAddPaticipants([8001 dave])",
                  "room.OnUpdateDelPaticipants([8002 erin])",
              }));
    m.mc->inject([](IFostrelInfoSink &s) { EXPECT_TRUE(s.OnCmdTerStopP2P(1, 1)); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->p2pPeerId, 0);
    EXPECT_EQ(emvarin::callsNamed("SetP2pAvailable").back().num("value"), 0);
}

TEST(EngineControl, RollCallPollingAndWhiteListReachTheApplication)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.mc->inject([](IFostrelInfoSink &s) {
        IFOSTREL::RollCallListRecord list;
        list.rcid = 7;
        list.rcname = "noon";
        list.parts.resize(3);
        const char *names[] = {"ann", "bob", "cid"};
        for (int i = 0; i < 3; ++i) {
            list.parts[i].suid = 100 + i;
            list.parts[i].termname = names[i];
            list.parts[i].ismuted = true; // not carried on
        }
        s.OnIndTerModifyConfRollCallList(1, 1, 2, list);
        s.OnIndTerModifyConfRollCallList(1, 1, 3, {});
        IFOSTREL::ReasonInfo ended;
        ended.errorcode = 0x1F5;
        ended.reason = "not carried";
        s.OnIndTerConfRollCallState(1, 1, false, true, 2, ended);
        s.OnIndTerRollCallBroadcast(1, 1, true);
        std::vector<IFOSTREL::AutoPollRecord> polls(1);
        polls[0].a = 4;
        polls[0].b = 1;
        polls[0].c = 9;
        polls[0].name = "hall";
        polls[0].ids = {2, 3};
        s.OnIndTerAutoPollInfo(1, 1, polls);
        IFOSTREL::WhiteListRecord white;
        white.whitelisttype = 1;
        white.suids = {6001, 7001};
        s.OnIndWhitelistInfo(1, 1, white);
        s.OnIndTerInWhitelistState(1, 1, 1, true);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "room.OnIndTerModifyConfRollCallList(2,7,noon,[100 ann][101 bob][102 cid])",
                  "room.OnIndTerModifyConfRollCallList(3,0,,)",
                  "room.OnIndTerConfRollCallState(false,true,2,501,)",
                  "room.OnIndTerRollCallBroadcast(true)",
                  "room.OnIndTerAutoPollInfoTable(4,1,9,hall[2 3])",
                  "room.OnIndWhitelistInfo(1,[6001 7001])",
                  "room.OnIndTerInWhitelistState(1,true)",
              }));
    // With the id rule on, the main terminal is reported by its user.
    m.journal.clear();
    m.wc->SetIdMappingEnabled(true);
    m.mc->inject(
        [](IFostrelInfoSink &s) { s.OnIndTerConfRollCallState(1, 1, true, false, 2, {}); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnIndTerConfRollCallState(true,false,6001,0,)"}));
}

TEST(EngineControl, GroupRoomListsRollCallStatusLayoutsAndTemplates)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.mc->inject([](IFostrelInfoSink &s) {
        std::vector<IFOSTREL::GroupRoomTermList> rooms(2);
        rooms[0].room.groupId = 1;
        rooms[0].room.groupName = "empty";
        rooms[1].room.groupId = 2;
        rooms[1].room.groupName = "blue";
        rooms[1].members.push_back({6001, "bob", "corp", 0x10000});
        s.OnRspConfGroupMeetingRoomTerLists(true, 1, rooms);
        s.OnRspConfGroupMeetingRoomTerLists(false, {});
        IFOSTREL::RollCallStatusRecord status;
        status.isrollcall = true;
        IFOSTREL::RollCallListRecord list;
        list.rcid = 0x100000001ull;
        list.rcname = "big";
        list.parts.resize(2);
        status.lists.push_back(list);
        IFOSTREL::RollCallListRecord second;
        second.rcid = 3;
        second.rcname = "small";
        status.lists.push_back(second);
        status.current.rcid = 9; // nobody called: suid 0
        status.details.push_back({1, {{0x100000001ull, "big", 6001, "bob", "", ""}}});
        status.details.push_back(
            {2, {{3, "small", 6002, "cid", "", ""}, {0x100000001ull, "big", 6003, "dan", "", ""}}});
        s.OnRspConfRollCallInfoStatus(1, 1, status);
        IFOSTREL::LayoutRecord l = layout(3, {2}, {2});
        l.panes[0].optype = 3;
        l.panes[0].autopulltableIds = {11, 12};
        s.OnRspLayoutInfo(1, 1, {l});
        IFOSTREL::TemplateRecord t;
        t.templateid = 77;
        t.name = "grid";
        t.layoutmode = 4;
        t.panes = l.panes; // auto-poll tables are not kept in a template
        s.OnIndTemplateInfo(1, 1, {t}, 77);
        s.OnIndTemplateInfo(1, 1, {}, 5);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "room.OnRspConfGroupMeetingRoomTerLists(true,0,default,[1 empty][2 blue "
                  "6001:bob])",
                  "room.OnRspConfGroupMeetingRoomTerLists(false,0,default,)",
                  "room.OnRspConfRollCallInfoStatus(true,lists 4294967297:big:2 3:small:0,current "
                  "0 0,results 1[(4294967297 big 6001 bob)] 2[(3 small 6002 cid)(4294967297 big "
                  "6003 dan)])",
                  "room.OnScreenZQLayoutInfo({3 mode 13 panes 0:2~2 poll [2] mp 900/3.4 follow 1})",
                  "room.OnIndTemplateInfo([77 grid mode 4 0:2],77)",
                  "room.OnIndTemplateInfo(,5)",
              }));
}

TEST(EngineShareStatus, PauseMarksRulesLabelsAndTheStopRequest)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.mc->botShare(2, true, 1, 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRecvDualVideoOpen"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) {
        IFOSTREL::SharePropertyRecord paused;
        paused.pauseChanged = true;
        paused.isPauseSendDualVideo = true;
        s.OnIndConfStatusToTerm(1, 1, paused);
        // Nothing present: the stored values are reported again.
        s.OnIndConfStatusToTerm(1, 1, {});
        IFOSTREL::SharePropertyRecord marks;
        marks.pauseChanged = true;
        marks.allowMarkChanged = true;
        marks.isAllowMark = true;
        s.OnIndConfStatusToTerm(1, 1, marks);
        IFOSTREL::SharePropertyRecord rules;
        rules.allow_share_actor = 1;
        rules.shareLimitTimes = 30;
        rules.isWaterMark = true;
        s.OnIndConfStatusToTerm2(1, 1, 0x10 | 0x20 | 0x40, rules);
        s.OnIndConfStatusToTerm2(1, 1, 0x20, rules); // the stored limit: nothing changes
        EXPECT_TRUE(
            s.OnIndSendAssistVideolabel(1, 1, 2, 1, 2, 3, 4, 5, 0.1, 0.2, 0.3, 0.4, 1920, 1080));
        EXPECT_TRUE(s.OnIndAssistVideolabelClear(1, 1, 2));
        s.OnIndStopSendAssistVideo(1, 1);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "conf.onUserScreenMute(6001)",
                                     "room.OnRecvDualVideoStatusChange(1,true,false)",
                                     "conf.onUserScreenMute(6001)",
                                     "room.OnRecvDualVideoStatusChange(1,true,false)",
                                     "conf.onUserScreenUnmute(6001)",
                                     "room.OnRecvDualVideoStatusChange(1,false,true)",
                                     "room.OnRecvConfSharePropertiesChange(112,1,30,true)",
                                     "room.OnRecvConfSharePropertiesChange(0,2,30,false)",
                                     "room.OnScreenDrawLabel(2,1,1920x1080)",
                                     "room.OnScreenClearLabel(2)",
                                     "room.OnIndStopSendShareDualVideo()",
                                 }));
    EXPECT_EQ(m.wc->shareProperties.allow_share_actor, 1);
    EXPECT_EQ(m.wc->shareProperties.shareLimitTimes, 30);
    EXPECT_TRUE(m.wc->shareProperties.isWaterMark);
    // A new share keeps the rules and resets pause and marks.
    m.mc->botShare(2, false);
    m.mc->botShare(2, true, 1, 1);
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.wc->shareProperties.isAllowMark);
    EXPECT_EQ(m.wc->shareProperties.allow_share_actor, 1);
    EXPECT_EQ(m.wc->shareProperties.sharedaudio, 1u);
}

TEST(EngineCascade, CascadeIndicationsActOnlyInACascade)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // In the conference the cascade twins are dropped.
    m.mc->inject([](IFostrelInfoSink &s) { s.OnCasIndChangeName(1, 1, 2, "ignored"); });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.journal.lines().empty());
    m.wc->SetEngStatus(GSTATUS_INCAS);
    m.wc->shareProperties.allow_share_actor = 1;
    emvarin::clearCalls();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnCasIndChangeName(1, 1, 5, "hall");
        s.OnCasIndAssistVideoOn(1, 1, 5, "slides", 2, 0);
        IFOSTREL::SharePropertyRecord status;
        status.pauseChanged = true;
        status.isPauseSendDualVideo = true;
        s.OnCasIndConfStatusToTerm(1, 1, 0, status);
        s.OnCasIndConfStatusToTerm(1, 1, 0, {});
        s.OnCasIndAssistVideoOff(1, 1, 1); // the own terminal: nothing
        s.OnCasIndAssistVideoOff(1, 1, 5);
        std::vector<IFOSTREL::MPRecord> mps(255);
        for (size_t i = 0; i < mps.size(); ++i)
            mps[i].channelid = 700 + static_cast<int32_t>(i);
        EXPECT_TRUE(s.OnCasIndConfAllMPIInfoToTer(1, 1, mps));
        mps.emplace_back();
        EXPECT_FALSE(s.OnCasIndConfAllMPIInfoToTer(1, 1, mps));
        EXPECT_TRUE(s.OnCasIndMPIInfoToTer(1, 1, 990, 1));
        EXPECT_TRUE(s.OnCasIndMPIInfoToTer(1, 1, 990, 0));
        EXPECT_TRUE(s.OnCasIndScreenInfoToTer(1, 1, 700, 1, 2, 1));
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnCasTermChangeName(5,hall)",
                                     "room.OnCasRecvDualVideoOpen(5,slides,2,1)",
                                     "room.OnCasRecvConfSharePropertiesChange(4,2,true)",
                                     "room.OnCasRecvConfSharePropertiesChange(0,2,false)",
                                     "room.OnCasRecvDualVideoClose(5)",
                                     "room.OnCasAllMPInfo(255)",
                                     "room.OnCasMPInfo(990,1)",
                                     "room.OnCasMPInfo(990,0)",
                                     "room.OnCasMPScreenInfo(700,1,2,1)",
                                 }));
    EXPECT_EQ(m.wc->sharedId, 0);
    EXPECT_TRUE(m.wc->mpInfoList.empty()) << "the cascade keeps no processor list";
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkAddRecStream").size(), 256u);
    // The cascade stack going down for another reason reports nothing.
    m.wc->GetFostrelEvent()->SetCascadeStack();
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) { s.OnFiniStack(2); });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.journal.lines().empty()) << "no stack error as the conference stack reports";
    EXPECT_FALSE(m.wc->stackReady);
    m.wc->SetEngStatus(GSTATUS_INCONF);
}

TEST(EngineShareStatus, AShareProxyRequestGoesToTheApplicationOnlyInRoomShareMode)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.mc->clearCommands();
    // Sharing through the engine: refused at once, the application not told.
    m.mc->inject([](IFostrelInfoSink &s) { s.OnReqAssistVideoProxy(1, 1, 2); });
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.journal.lines().empty());
    bool refused = false;
    for (const auto &c : m.mc->commands())
        if (c.name == "RspSendDualVideoProxy") {
            refused = true;
            EXPECT_EQ(c.num("avterid"), 2);
            EXPECT_EQ(c.num("isok"), 0);
            EXPECT_EQ(c.str("text"), "Is busy");
        }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(m.wc->skipAssistRelease);
    // Sharing through the room-control manager: the application decides.
    m.wc->roomShareMode = true;
    m.mc->clearCommands();
    m.mc->inject([](IFostrelInfoSink &s) { s.OnReqAssistVideoProxy(1, 1, 2); });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnReqAssistVideoProxy(2)"}));
    EXPECT_TRUE(m.wc->skipAssistRelease);
    EXPECT_EQ(m.mc->count("RspSendDualVideoProxy"), 0);
}
