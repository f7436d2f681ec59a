// Roll call, table cards, the AI settings and the service's answers to the
// presidium requests and the call-out, through the conference process and
// the conference-state manager over a real cache and master control.

#include "../../hub/tests/HubRecorders.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

class MeetingFeatures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        for (std::uint32_t id : {3u, 7u}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            s.setSuid(static_cast<int>(id * 10));
            s.setNickName("t" + std::to_string(id));
            s.setOnline(true);
            cache.addItem(id, s);
        }
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }

    slothjson::RMessageResponse_t send(const char *endpoint, int action, const char *from,
                                       const std::string &data)
    {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", endpoint, "razuvoda", from, 0, action),
            data);
        return process.handle_msg_by_router(&msg);
    }
    std::size_t pushes(const char *endpoint) { return ui.pushesOf(endpoint).size(); }
    bool rollCallRunning() const { return cache.selectRollCallStatus().rollcalloption.isrollcall; }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceProcess process{&ctrl};
    hubtest::RecordingUi ui;
};

const char kStartup[] = "conferences:id:rollcallstates:startup";
const char kTerminal[] = "conferences:id:rollcallstates:terminal";

} // namespace

// Only the engine reports the roll call: a client's report and a body that
// does not decode are refused and change nothing.
TEST_F(MeetingFeatures, RollCallReportsOnlyFromTheEngine)
{
    const std::string running = R"({"rollcalloption":{"isrollcall":true}})";
    const struct
    {
        const char *endpoint;
        const char *from;
        std::string data;
    } refused[] = {
        {"conferences:id:rollcallstates", "davevo", running},
        {kStartup, "client", running},
        {kTerminal, "davevo", R"({"term":{"suid":30}})"},
        {"conferences:id:rollcallstates:broadcast", "client", R"({"value":true})"},
        {"conferences:id:rollcallstates", "rtcengine", "{"},
        {kStartup, "rtcengine", "[1]"},
        {kTerminal, "rtcengine", "not json"},
        {"conferences:id:rollcallstates:broadcast", "rtcengine", R"({"value":"x"})"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(std::string(r.endpoint) + " from " + r.from + ": " + r.data);
        const auto answer = send(r.endpoint, 1, r.from, r.data);
        EXPECT_EQ(answer.result.code, 104u);
        EXPECT_FALSE(rollCallRunning());
        EXPECT_FALSE(cache.selectRollCallStatus().rollcalloption.isbroadcast);
        EXPECT_TRUE(ui.pushes().empty());
    }
}

// A running roll call is stored and shown; a state report pushes only when
// it starts or ends the roll call.
TEST_F(MeetingFeatures, RollCallStateIsPushedWhenItChanges)
{
    const std::string on = R"({"rollcalloption":{"isrollcall":true}})";
    const std::string off = R"({"rollcalloption":{"isrollcall":false}})";
    // The engine's whole status comes as the bare roll-call options.
    EXPECT_EQ(send("conferences:id:rollcallstates", 1, "rtcengine", R"({"isrollcall":false})")
                  .result.code,
              100u);
    EXPECT_EQ(pushes(kStartup), 0u);
    EXPECT_EQ(send("conferences:id:rollcallstates", 1, "rtcengine",
                   R"({"isrollcall":true,"maintermid":7})")
                  .result.code,
              100u);
    EXPECT_TRUE(rollCallRunning());
    EXPECT_EQ(cache.selectRollCallStatus().rollcalloption.maintermid, 7);
    EXPECT_EQ(pushes(kStartup), 1u);

    const struct
    {
        const std::string &data;
        bool running;
        std::size_t pushed;
    } steps[] = {{on, true, 1u}, {off, false, 2u}, {off, false, 2u}, {on, true, 3u}};
    int row = 0;
    for (const auto &s : steps) {
        EXPECT_EQ(send(kStartup, 1, "rtcengine", s.data).result.code, 100u) << row;
        EXPECT_EQ(rollCallRunning(), s.running) << row;
        EXPECT_EQ(pushes(kStartup), s.pushed) << row;
        ++row;
    }
    EXPECT_EQ(ui.pushesOf(kStartup).back().data, on);

    EXPECT_EQ(send("conferences:id:rollcallstates:broadcast", 1, "rtcengine", R"({"value":true})")
                  .result.code,
              100u);
    EXPECT_TRUE(cache.selectRollCallStatus().rollcalloption.isbroadcast);
}

// Each called terminal's result is kept with the roll call, under its last
// result only, and shown; a result of another type or from anyone but the
// engine changes nothing.
TEST_F(MeetingFeatures, CalledTerminalsResultsAreKeptUnderTheirLastResult)
{
    const char *result = "conferences:id:rollcallstates:terminal:result";
    const auto called = [](int type, int suid) {
        return R"({"type":)" + std::to_string(type) + R"(,"rollcallterms":[{"term":{"suid":)" +
               std::to_string(suid) + "}}]}";
    };
    const auto suidsOf = [](const std::vector<slothjson::RRollCallTermList_t> &lists) {
        std::vector<int> ids;
        for (const auto &l : lists)
            for (const auto &t : l.rollcallterms)
                ids.push_back(t.term.suid);
        return ids;
    };
    const struct
    {
        std::string data;
        const char *from;
        unsigned code;
        std::vector<int> passed, failed;
    } steps[] = {
        {called(1, 30), "rtcengine", 100u, {30}, {}},
        {called(2, 70), "rtcengine", 100u, {30}, {70}},
        {called(1, 70), "rtcengine", 100u, {30, 70}, {}},
        {called(2, 30), "rtcengine", 100u, {70}, {30}},
        {called(3, 70), "rtcengine", 104u, {70}, {30}},
        {called(2, 70), "davevo", 104u, {70}, {30}},
        {"{", "rtcengine", 104u, {70}, {30}},
    };
    std::size_t shown = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.data + " from " + step.from);
        EXPECT_EQ(send(result, 1, step.from, step.data).result.code, step.code);
        const auto options = cache.selectRollCallStatus().rollcalloption;
        EXPECT_EQ(suidsOf(options.cur_pass), step.passed);
        EXPECT_EQ(suidsOf(options.cur_unpass), step.failed);
        if (step.code == 100u)
            ++shown;
        EXPECT_EQ(pushes(result), shown);
    }
    // The engine's next whole status keeps the running flag apart from them.
    EXPECT_EQ(
        send("conferences:id:rollcallstates", 1, "rtcengine", R"({"isrollcall":true})").result.code,
        100u);
    EXPECT_TRUE(rollCallRunning());
}

// The terminal called is kept and shown only when it is in the room.
TEST_F(MeetingFeatures, TheCalledTerminalMustBeInTheRoom)
{
    send(kTerminal, 1, "rtcengine", R"({"term":{"suid":99},"begintime":"t1"})");
    EXPECT_EQ(pushes(kTerminal), 0u);
    EXPECT_TRUE(cache.selectRollCallStatus().rollcalloption.curterinfo.begintime.empty());

    send(kTerminal, 1, "rtcengine", R"({"term":{"suid":70},"begintime":"t2"})");
    ASSERT_EQ(pushes(kTerminal), 1u);
    const auto stored = cache.selectRollCallStatus().rollcalloption.curterinfo;
    EXPECT_EQ(stored.term.suid, 70);
    EXPECT_EQ(stored.begintime, "t2");
    slothjson::RRtcRollCallStateOption_t shown;
    ASSERT_TRUE(slothjson::load_from_string(ui.pushesOf(kTerminal)[0].data, shown));
    EXPECT_EQ(shown.rollcalloption.curterinfo.term.suid, 70);
}

// Table cards are read from the cache and never switched from here; the
// AI settings are read, their updates accepted without effect from the
// user's senders alone.
TEST_F(MeetingFeatures, TableCardsAndAiSettings)
{
    const char *cards = "conferences:id:states:table:cards";
    auto get = send(cards, 0, "davevo", std::string());
    EXPECT_EQ(get.result.code, 100u);
    EXPECT_EQ(get.data, R"({"value":false})");
    cache.updateisOpenTableCards(true);
    EXPECT_EQ(send(cards, 0, "davevo", std::string()).data, R"({"value":true})");
    for (const char *body : {R"({"value":false})", "{", ""}) {
        const auto update = send(cards, 1, "davevo", body);
        EXPECT_EQ(update.result.code, 104u) << body;
        EXPECT_TRUE(update.data.empty()) << body;
    }
    EXPECT_TRUE(cache.getIsOpenTableCards());

    slothjson::ZQAIVideoCfgParameter_t config;
    config.bg_color = 4242;
    cache.updateAiVideoConfig(config);
    const auto ai = send("conferences:id:states:aivideocfg", 0, "davevo", std::string());
    EXPECT_EQ(ai.result.code, 100u);
    EXPECT_NE(ai.data.find("4242"), std::string::npos) << ai.data;
    // The user's settings come from the window or the user's clients; the
    // engine, a plug-in or a stranger is refused.
    const struct
    {
        const char *from;
        unsigned code;
        const char *data;
    } senders[] = {
        {"davevo", 100, ""},
        {"client", 100, ""},
        {"client:pad", 100, ""},
        {"rtcengine", 104, "from error"},
        {"razuvoda", 104, "from error"},
        {"someone", 104, "from error"},
    };
    for (const char *topic :
         {"conferences:id:states:aivideocfg", "conferences:id:init:states:aivideocfg",
          "conferences:id:states:face:recognition:so"}) {
        for (const auto &sender : senders) {
            const auto answer = send(topic, 1, sender.from, R"({"bg_color":7})");
            EXPECT_EQ(answer.result.code, sender.code) << topic << " " << sender.from;
            EXPECT_EQ(answer.data, sender.data) << topic << " " << sender.from;
        }
    }
    EXPECT_EQ(cache.selectAiVideoConfig().bg_color, 4242);
    EXPECT_EQ(send("conferences:id:states:aistatus", 0, "davevo", std::string()).result.code, 100u);
}

// The service's answers to the presidium requests and the call-out go back
// to the meeting window under the request's topic; the hand follows the
// answer, and an answer that does not decode is forwarded empty and
// changes nothing.
TEST_F(MeetingFeatures, ServiceAnswersAreForwarded)
{
    auto result = [](const char *endpoint, unsigned code, const std::string &data) {
        slothjson::RMessageResponse_t r;
        r.header =
            RMessageTool::make_msg_header("conference", endpoint, "razuvoda", "davevo", 0, 1);
        r.result.code = code;
        r.result.des = code == 100 ? "noerror" : "failed";
        r.data = data;
        return r;
    };
    RRtcConfStateMgrBusiness &conf = *ctrl.getConfMgr();
    const slothjson::RMessage_t none;
    // An audience member asks to join the presidium.
    cache.setAudience("1");

    conf.restfulResult("updatehandupPresidium",
                       result("audiences:id:handup", 100, R"({"result":{"isSuccess":true}})"),
                       none);
    EXPECT_TRUE(cache.selectAudientHandupState());
    conf.restfulResult("updatehandupPresidium", result("audiences:id:handup", 100, "{"), none);
    EXPECT_TRUE(cache.selectAudientHandupState());
    ASSERT_EQ(ui.pushesOf("audiences:id:handup").size(), 2u);
    EXPECT_EQ(ui.pushesOf("audiences:id:handup")[0].header.to, "davevo");
    EXPECT_EQ(ui.pushesOf("audiences:id:handup")[0].header.from, "razuvoda");
    EXPECT_TRUE(ui.pushesOf("audiences:id:handup")[1].data.empty());

    conf.restfulResult("updateCancelToPresidium",
                       result("audiences:id:cancelhandup", 100, R"({"isok":true})"), none);
    EXPECT_FALSE(cache.selectAudientHandupState());
    EXPECT_EQ(ui.pushesOf("audiences:id:cancelhandup").size(), 1u);

    conf.restfulResult("updateMeetingCall", result("conferences:invite:callonline", 1203, ""),
                       none);
    ASSERT_EQ(ui.pushesOf("conferences:invite:callonline").size(), 1u);
    slothjson::RMessageResult_t call;
    ASSERT_TRUE(
        slothjson::load_from_string(ui.pushesOf("conferences:invite:callonline")[0].data, call));
    EXPECT_EQ(call.code, 1203u);
    EXPECT_EQ(call.des, "failed");
}

// The loudest voice the engine reports is the speaker and the next one the
// second speaker; the own terminal never becomes the speaker; a client may
// not report voices.
TEST_F(MeetingFeatures, ActiveSpeakersFromTheEngine)
{
    Zq::RRazUvodaItemState five;
    five.setTerId(5);
    five.setSuid(50);
    five.setOnline(true);
    cache.addItem(5, five);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const char *speaker = "conferences:id:index:speaker";
    auto speakerIs = [this]() { return cache.selectConfTermIdByType(Zq::eTerminalType_Speaker); };
    auto secondIs = [this]() { return cache.selectConfTermIdByType(Zq::eTerminalType_Speaker2); };
    const std::string loudThree = R"({"voice_acives":[{"talk_id":7,"energy":10},)"
                                  R"({"talk_id":3,"energy":90},{"talk_id":5,"energy":40}]})";
    EXPECT_EQ(send(speaker, 1, "davevo", loudThree).data, "from error");
    EXPECT_EQ(speakerIs(), 0u);

    EXPECT_EQ(send(speaker, 1, "rtcengine", loudThree).result.code, 100u);
    EXPECT_EQ(speakerIs(), 3u);
    EXPECT_EQ(secondIs(), 5u);
    EXPECT_EQ(pushes(speaker), 1u);

    const std::string loudOwn = R"({"voice_acives":[{"talk_id":3,"energy":1},)"
                                R"({"talk_id":7,"energy":80},{"talk_id":5,"energy":5}]})";
    EXPECT_EQ(send(speaker, 1, "rtcengine", loudOwn).result.code, 100u);
    EXPECT_EQ(speakerIs(), 3u);
    EXPECT_EQ(secondIs(), 5u);
    EXPECT_EQ(pushes(speaker), 1u);
    for (const char *bad : {"{", R"({"voice_acives":[]})"}) {
        EXPECT_EQ(send(speaker, 1, "rtcengine", bad).result.code, 100u) << bad;
        EXPECT_EQ(speakerIs(), 3u) << bad;
    }
}

// The engine's lock report is stored and shown once; the same state again
// shows nothing.
TEST_F(MeetingFeatures, TheConferenceLockIsShownWhenItChanges)
{
    const char *lock = "conferences:id:states:lockconf";
    RRtcConfStateMgrBusiness &conf = *ctrl.getConfMgr();
    conf.setLockConfState(true);
    EXPECT_TRUE(cache.selectConfStatus().isLocked());
    conf.setLockConfState(true);
    conf.setLockConfState(false);
    const auto shown = ui.pushesOf(lock);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].data, R"({"value":true})");
    EXPECT_EQ(shown[1].data, R"({"value":false})");
    EXPECT_FALSE(cache.selectConfStatus().isLocked());
}

// Without an engine the chair's focus lock fails and stores nothing.
TEST_F(MeetingFeatures, AFocusLockTheEngineRefusesIsNotStored)
{
    EXPECT_NE(ctrl.getConfMgr()->setFocusVideo(3, 0), 0);
    EXPECT_EQ(cache.selectLockVideo().termid, slothjson::RLockVideoOptions_t().termid);
}

namespace {

class FocusEngine : public RRtcConferenceEngine
{
public:
    int LockVideo(std::uint32_t termId, const std::list<int> &videoIds) override
    {
        locks.push_back(std::to_string(termId) + ":" + std::to_string(videoIds.size()));
        return answer;
    }
    std::vector<std::string> locks;
    int answer = 0;
};

} // namespace

// The terminal processes and the camera manager move the chair's focus
// through the terminal manager: it reaches the engine and is kept when the
// engine takes it.
TEST_F(MeetingFeatures, TheTerminalManagersFocusMoveReachesTheEngine)
{
    Zq::RRazUvodaItemState three = cache.termState(3);
    slothjson::RDevice_t camera;
    camera.options.id = 1;
    three.setVideos({camera});
    cache.changeTermState(3, three);
    FocusEngine engine;
    ctrl.setConferenceEngine(&engine);
    const struct
    {
        const char *name;
        int answer;
        int video;
        const char *asked;
        bool kept;
    } cases[] = {
        {"refused by the engine", 5, 1, "3:1", false},
        {"a video the terminal has", 0, 1, "3:1", true},
    };
    for (const auto &c : cases) {
        engine.answer = c.answer;
        engine.locks.clear();
        ctrl.getTermMgr()->setFocusVideo(3, c.video);
        EXPECT_EQ(engine.locks, std::vector<std::string>{c.asked}) << c.name;
        const slothjson::RLockVideoOptions_t lock = cache.selectLockVideo();
        EXPECT_EQ(lock.termid == 3 && lock.islock, c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(lock.videoids, std::vector<int>{c.video}) << c.name;
        }
    }
    ctrl.setConferenceEngine(nullptr);
}

namespace {

class LabelEngine : public RRtcConferenceEngine
{
public:
    int AddScreenLabel(const VimoroRtc::ZQScreenLableAttr &label) override
    {
        labels.push_back(std::to_string(label.labelterid) + ":" +
                         std::to_string(label.operatetype));
        return 0;
    }
    std::vector<std::string> labels;
};

} // namespace

// A peer's clearing of the marks on the screen we share is sent on as our
// own; other marks, and a clearing while someone else shares, are not.
TEST_F(MeetingFeatures, TheSharerPassesOnAClearingOfTheMarks)
{
    LabelEngine engine;
    ctrl.setConferenceEngine(&engine);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const char *mark = "conferences:id:states:mark";
    const struct
    {
        std::uint32_t sharer;
        std::string data;
        std::vector<std::string> labels;
    } rows[] = {
        {7, R"({"labelterid":3,"operatetype":3})", {"7:3"}},
        {7, R"({"labelterid":3,"operatetype":1})", {}},
        {3, R"({"labelterid":3,"operatetype":3})", {}},
        {7, "{", {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.data);
        engine.labels.clear();
        cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, r.sharer);
        EXPECT_EQ(send(mark, 1, "rtcengine", r.data).result.code, 100u);
        EXPECT_EQ(engine.labels, r.labels);
    }
    engine.labels.clear();
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 7);
    send(mark, 1, "davevo", R"({"labelterid":3,"operatetype":3})");
    EXPECT_TRUE(engine.labels.empty());
    ctrl.setConferenceEngine(nullptr);
}

// The live-subtitle permission and the transcription switch's result reach
// the meeting window only from the engine; a client posing them is refused.
TEST_F(MeetingFeatures, SubtitleNoticesOnlyFromTheEngine)
{
    struct Row
    {
        const char *endpoint;
        std::string topic;
    };
    const Row rows[] = {
        {"action:conferences:realtimesubtitlepermissions",
         RTopic::kRoomStatesRealTimeSubtitlePermissons},
        {"action:conferences:realtimesubtitle:transenable:result",
         RTopic::kRoomStatesRealTimeSubtitleTransEnableResult},
    };
    const std::string body = R"({"ivalue":1,"iivalue":0,"vvalue":""})";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.endpoint);
        hubtest::RecordingSubscriber window({row.topic});
        EXPECT_EQ(send(row.endpoint, 1, "davevo", body).data, "from error");
        EXPECT_TRUE(window.notices().empty());
        EXPECT_EQ(send(row.endpoint, 1, "rtcengine", body).result.code, 100u);
        ASSERT_TRUE(window.waitForCount(1, 30000));
        EXPECT_EQ(window.notices().front().data, body);
    }
}

namespace {

slothjson::RRtcRollCallStateOption_t rollCallOn(int mainTermId)
{
    slothjson::RRtcRollCallStateOption_t roll;
    roll.rollcalloption.isrollcall = true;
    roll.rollcalloption.maintermid = mainTermId;
    return roll;
}

} // namespace

// The terminal a roll call has called keeps its voice against a forced
// mute, unless it is the chair; lifting the mute always applies.
TEST_F(MeetingFeatures, ForcedMuteSparesTheRollCallsCalledTerminal)
{
    struct Case
    {
        const char *name;
        bool rollCall;
        int mainTermId;
        bool ownIsChair;
        const char *data;
        unsigned code;
        bool forceMuted;
    };
    const Case cases[] = {
        {"called terminal, mute", true, 3, false, R"({"value":true})", 103u, false},
        {"called terminal, unmute", true, 3, false, R"({"value":false})", 100u, false},
        {"another terminal called", true, 7, false, R"({"value":true})", 100u, true},
        {"no roll call", false, 3, false, R"({"value":true})", 100u, true},
        {"called chair", true, 3, true, R"({"value":true})", 100u, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 3);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.ownIsChair ? 3 : 7);
        cache.updateRollCallStatus(c.rollCall ? rollCallOn(c.mainTermId)
                                              : slothjson::RRtcRollCallStateOption_t());
        cache.modifyConfStatus([](Zq::RRtcConfStatus &s) { s.setForceMute(false); });
        const auto answer = send("conferences:id:states:forcemute", 1, "rtcengine", c.data);
        EXPECT_EQ(answer.result.code, c.code);
        EXPECT_EQ(cache.selectConfStatus().isForceMute(), c.forceMuted);
    }
}

// While a roll call runs on the local layout the local choice to hide
// terminals without video is lifted, and it is given back when the roll
// call ends; a roll call seen elsewhere, or a client's report, leaves it.
TEST_F(MeetingFeatures, RollCallLiftsTheNoVideoFilterForItsRun)
{
    const std::string on = R"({"rollcalloption":{"isrollcall":true}})";
    const std::string off = R"({"rollcalloption":{"isrollcall":false}})";
    const auto filter = [this] { return cache.selectSelectVideoOptions().isfilterNoVideo; };
    const auto setFilter = [this](bool hide) {
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.isfilterNoVideo = hide;
        cache.setSelectVideoOptions(options);
    };

    cache.updateIsShowLocalLayout(true);
    setFilter(true);
    EXPECT_EQ(send(kStartup, 1, "client", on).result.code, 104u);
    EXPECT_TRUE(filter());
    EXPECT_EQ(send(kStartup, 1, "rtcengine", on).result.code, 100u);
    EXPECT_FALSE(filter());
    EXPECT_TRUE(cache.selectRollCallBeforeInfo().isrollcall);
    EXPECT_EQ(send(kStartup, 1, "rtcengine", off).result.code, 100u);
    EXPECT_TRUE(filter());
    EXPECT_FALSE(cache.selectRollCallBeforeInfo().isrollcall);

    // Not hidden before: nothing to give back, the user's later choice stays.
    setFilter(false);
    EXPECT_EQ(send(kStartup, 1, "rtcengine", on).result.code, 100u);
    EXPECT_EQ(send(kStartup, 1, "rtcengine", off).result.code, 100u);
    EXPECT_FALSE(filter());

    // The chair's layout shown: the filter is not the local layout's.
    cache.updateIsShowLocalLayout(false);
    setFilter(true);
    EXPECT_EQ(send(kStartup, 1, "rtcengine", on).result.code, 100u);
    EXPECT_TRUE(filter());
    EXPECT_EQ(send(kStartup, 1, "rtcengine", off).result.code, 100u);
    EXPECT_TRUE(filter());
}
