// The terminal-list manager's video states over the real master control,
// router, terminal status process and cache, with an engine that logs the
// camera calls and answers scripted codes.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RDeviceStateOptions_t.h"
#include "messages/RDevices_t.h"
#include "messages/RTermDevices_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Joins the ids with commas and no trailing one, so {0, 1} gives "0,1" and an empty list gives "".
// The expected call strings in the tables rely on this form.
std::string idsOf(const std::list<int> &ids)
{
    std::string out;
    for (int id : ids)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// Each override turns its arguments into one line of text and hands it to answer(), together with
// the bare operation name. A scripted code therefore applies to an operation whatever terminal or
// sources it was called with.
class CameraEngine : public RRtcConferenceEngine
{
public:
    int MuteVideo(std::uint32_t t, const std::list<int> &ids) override
    {
        return answer("MuteVideo:" + std::to_string(t) + ":" + idsOf(ids), "MuteVideo");
    }
    int UnMuteVideo(std::uint32_t t, const std::list<int> &ids) override
    {
        return answer("UnMuteVideo:" + std::to_string(t) + ":" + idsOf(ids), "UnMuteVideo");
    }
    int RunningStatusNotify(int a, int b, const std::string &text) override
    {
        return answer("RunningStatusNotify:" + std::to_string(a) + "," + std::to_string(b) + "," +
                          text,
                      "RunningStatusNotify");
    }
    // The swap empties the log under the lock, so each call returns just what was logged since the
    // previous one. The table loops call it once before acting, to drop leftovers, and once after,
    // to compare.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        std::vector<std::string> out;
        out.swap(m_calls);
        return out;
    }
    // Scripted return codes, keyed by operation name; an operation not listed answers 0. The tests
    // write this map without taking m_lock, so change it only while no engine call is running.
    std::map<std::string, int> codes;

private:
    // The call is logged before its code is looked up, so a refused call still shows in the log.
    int answer(const std::string &call, const std::string &name)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_calls.push_back(call);
        const auto it = codes.find(name);
        return it == codes.end() ? 0 : it->second;
    }
    std::mutex m_lock;
    std::vector<std::string> m_calls;
};

// One camera source. In these tests state 0 means no camera, 1 closed and 2 open, and the source
// with priority 0 is the terminal's primary one.
slothjson::RDevice_t source(int id, int pri, int state)
{
    slothjson::RDevice_t d;
    d.options.id = id;
    d.options.pri = pri;
    d.options.state = state;
    return d;
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Builds the message data that asks for one state on all the listed sources of one terminal; an
// empty list is allowed and is itself a tested case.
std::string videoBody(int termId, std::vector<int> ids, int state)
{
    slothjson::RDeviceStateOptions_t body;
    body.termid = termId;
    body.videoids = std::move(ids);
    body.state = state;
    return json(body);
}

// The two terminals of every test: 5 is the own one, 9 another one. kRefused is the answer code
// expected when the engine turns a camera call down.
constexpr std::uint32_t kOwn = 5;
constexpr std::uint32_t kOther = 9;
constexpr unsigned kRefused = 106000002;

// Both terminals start online with sources 0 and 1 closed, so a test that expects "open" or "no
// device" can only see it through a change it made itself. The tests read and prepare state in the
// same cache that the control works on.
class VideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        for (std::uint32_t id : {kOwn, kOther}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            s.setSuid(static_cast<int>(id * 10));
            s.setOnline(true);
            // The terminal-level state is separate from the states of the single sources set below
            // it; the two are checked separately with videoState() and videoState(id).
            s.setVideoState(Zq::Closed);
            s.setVideos({source(0, 0, 1), source(1, 1, 1)});
            cache.addItem(id, s);
        }
        // The chair role goes to the other terminal, which makes the own one a plain participant.
        // The refusals for closing another's camera depend on this.
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, kOther);
        // Activity 2 is being in the meeting; with 1 the camera is not opened at the engine, as
        // the record-form table shows.
        cache.updateConfActivity(2);
    }
    // ui is declared after ctrl and so is destroyed before it; clearing the callback keeps ctrl
    // from holding a pointer to a dead object.
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    // Sends the message through the whole control, so the status process sees it before the
    // manager does. The sender name is a parameter because the outcome depends on it.
    slothjson::RMessageResponse_t video(const char *from, const std::string &data)
    {
        return ctrl.handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("terminals", "terminals:id:states:video", "razuvoda",
                                          from, 0, 1),
            data));
    }
    // Returns a copy: a test that edits it must write it back with changeTermState for the cache
    // to change.
    Zq::RRazUvodaItemState state(std::uint32_t id) { return cache.termState(id); }
    RRtcTerminalMgrBusiness &terms() { return *ctrl.terminalMgrBusiness(); }

    // Must stay ahead of ctrl, which is built with its address and is destroyed before it.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    CameraEngine engine;
    hubtest::RecordingUi ui;
};

// The rows run in order on one fixture and build on each other. The first opens source 0 of
// terminal 9, and the later refused rows expect to find it still at 2; the own camera is likewise
// opened by one row and closed by the next.
TEST_F(VideoTest, TheMessageFormAnswersBySenderAndTerminal)
{
    struct Row
    {
        const char *name;
        const char *from;
        std::string data;
        unsigned code;
        // The exact engine calls in order; an empty list means the engine must not be touched at
        // all.
        std::vector<std::string> calls;
        // The state of terminal `term`'s source 0 afterwards.
        std::uint32_t term;
        int source0;
    };
    // An engine report is accepted with 100 and written to the cache without calling the engine
    // back. The user's own change is also answered 100, but goes out as a notify and then the
    // camera call. Closing another's camera gives 107000006 under each sender name tried, so the
    // name "davevo" brings a participant no extra right.
    const Row rows[] = {
        {"another terminal reported by the engine",
         "rtcengine",
         videoBody(kOther, {0}, 2),
         100,
         {},
         kOther,
         2},
        {"a body that does not decode", "client", "{", 104, {}, kOwn, 1},
        {"terminal 0", "client", videoBody(0, {0}, 2), 107000005, {}, kOwn, 1},
        {"no source of the own terminal", "client", videoBody(kOwn, {}, 2), 104, {}, kOwn, 1},
        {"the own camera opened",
         "client",
         videoBody(kOwn, {0}, 2),
         100,
         {"RunningStatusNotify:4,1,Exist", "UnMuteVideo:5:0"},
         kOwn,
         2},
        {"the own camera closed",
         "client",
         videoBody(kOwn, {0}, 1),
         100,
         {"RunningStatusNotify:4,1,Exist", "MuteVideo:5:0"},
         kOwn,
         1},
        {"another's camera by a participant",
         "client",
         videoBody(kOther, {1}, 1),
         107000006,
         {},
         kOther,
         2},
        {"another's camera by a participant from the pad",
         "client:pad",
         videoBody(kOther, {0}, 1),
         107000006,
         {},
         kOther,
         2},
        {"another's camera by a participant named as the user interface",
         "davevo",
         videoBody(kOther, {0}, 1),
         107000006,
         {},
         kOther,
         2},
        {"another's camera by a participant under an unknown name",
         "debugserver",
         videoBody(kOther, {0}, 1),
         107000006,
         {},
         kOther,
         2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        engine.take();
        const auto answer = video(row.from, row.data);
        EXPECT_EQ(answer.result.code, row.code);
        EXPECT_EQ(engine.take(), row.calls);
        // For the refused rows this is the check that the cache was left alone, since the answer
        // code by itself would not show it.
        EXPECT_EQ(state(row.term).videoState(0), row.source0);
    }
    // The last accepted row for the own terminal closed source 0, its primary one, so the
    // terminal-level state must end as Closed.
    EXPECT_EQ(state(kOwn).videoState(), Zq::Closed);
    // The decoder's terminal id 0 is refused by the status process before
    // the manager; the manager refuses it as well.
    slothjson::RMessage_t zero = RMessageTool::make_msg(
        RMessageTool::make_client_msg_header("terminals:id:states:video", 1), videoBody(0, {0}, 2));
    EXPECT_EQ(terms().itemVideoStateChanged_multiVideo(&zero).result.code, 107000005u);
}

// The engine is asked first and the cache written only after it accepts. With -1 scripted for
// UnMuteVideo, neither of the two sources nor the terminal level may move.
TEST_F(VideoTest, ARefusedCameraCallWritesNothing)
{
    engine.codes["UnMuteVideo"] = -1;
    const auto answer = video("client", videoBody(kOwn, {0, 1}, 2));
    EXPECT_EQ(answer.result.code, kRefused);
    // Even a refused answer carries the terminal's record in its data.
    EXPECT_NE(answer.data.find("\"termid\":5"), std::string::npos);
    EXPECT_EQ(state(kOwn).videoState(0), 1);
    EXPECT_EQ(state(kOwn).videoState(1), 1);
    EXPECT_EQ(state(kOwn).videoState(), Zq::Closed);

    // Accepted: the listed sources and the terminal-level state are open.
    engine.codes.clear();
    EXPECT_EQ(video("client", videoBody(kOwn, {0, 1}, 2)).result.code, 100u);
    // Nothing has been taken yet in this test, so the log still holds the refused attempt too;
    // only the last entry belongs to the accepted one. Both sources travel in a single engine
    // call.
    EXPECT_EQ(engine.take().back(), "UnMuteVideo:5:0,1");
    EXPECT_EQ(state(kOwn).videoState(1), 2);
    EXPECT_EQ(state(kOwn).videoState(), Zq::Open);
}

// This form takes the record directly, without a message or a sender, and returns an int. Unlike
// the message table, each row puts the terminal back to closed first, so the rows do not depend on
// each other.
TEST_F(VideoTest, TheRecordFormFollowsStateAndActivity)
{
    struct Row
    {
        const char *name;
        int activity;
        std::vector<int> ids;
        int state;
        int result;
        std::vector<std::string> calls;
        // The terminal-level state expected afterwards, which need not equal the requested state.
        Zq::eVideoState level;
    };
    // State 0 sends the "unExist" notify and no camera call; the other states send "Exist" ahead
    // of any camera call. Opening {0, 1} logs UnMuteVideo:5:0,1 and lifts the level to Open, while
    // opening {1} leaves primary source 0 closed and so the level at Closed.
    const Row rows[] = {
        // clang-format off
        {"no camera", 2, {0}, 0, 0, {"RunningStatusNotify:4,0,unExist"}, Zq::NoDevice},
        {"closed with nothing changed: source 0 is asked", 2, {0}, 1, 0,
         {"RunningStatusNotify:4,1,Exist", "MuteVideo:5:0"}, Zq::Closed},
        {"opened while not in the meeting", 1, {1}, 2, 0,
         {"RunningStatusNotify:4,1,Exist"}, Zq::Closed},
        {"opened in the meeting", 2, {0, 1}, 2, 0,
         {"RunningStatusNotify:4,1,Exist", "UnMuteVideo:5:0,1"}, Zq::Open},
        // The terminal's level is its primary source's (source 0 here).
        {"a second source opened", 2, {1}, 2, 0,
         {"RunningStatusNotify:4,1,Exist", "UnMuteVideo:5:1"}, Zq::Closed},
        // Nothing changed: source 0 is asked for; its state comes with the
        // engine's report.
        {"a negative source is not asked for", 2, {-1}, 2, 0,
         {"RunningStatusNotify:4,1,Exist", "UnMuteVideo:5:0"}, Zq::Closed},
        // clang-format on
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        engine.take();
        // With activity 1 the notify still goes out, but UnMuteVideo does not and the level stays
        // Closed.
        cache.updateConfActivity(row.activity);
        Zq::RRazUvodaItemState s = state(kOwn);
        s.setVideoState(Zq::Closed);
        s.setVideos({source(0, 0, 1), source(1, 1, 1)});
        cache.changeTermState(kOwn, s);
        slothjson::RDeviceStateOptions_t opt;
        opt.termid = static_cast<int>(kOwn);
        opt.videoids = row.ids;
        opt.state = row.state;
        EXPECT_EQ(terms().itemVideoStateChanged_multiVideo(opt), row.result);
        EXPECT_EQ(engine.take(), row.calls);
        EXPECT_EQ(state(kOwn).videoState(), row.level);
    }
    slothjson::RDeviceStateOptions_t none;
    // A record with nothing filled in is refused, not taken to mean the own terminal.
    EXPECT_EQ(terms().itemVideoStateChanged_multiVideo(none), -1);
}

// For every sender here the states are written and 0 is returned; only "client" also reaches the
// engine. Source 1 is already open when the client row asks to open it, and the engine is asked
// all the same.
TEST_F(VideoTest, TheSingleFormDrivesTheEngineOnlyForTheUser)
{
    struct Row
    {
        const char *from;
        int state;
        std::vector<std::string> calls;
    };
    // Unlike the record form, opening logs no "Exist" notify here; only state 0 sends one.
    const Row rows[] = {
        {"rtcengine", 2, {}},
        {"davevo", 2, {}},
        {"client", 2, {"UnMuteVideo:5:1"}},
        {"client", 0, {"RunningStatusNotify:4,0,unExist"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.from) + ":" + std::to_string(row.state));
        engine.take();
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("terminals", "terminals:id:states:video", "razuvoda",
                                          row.from, 0, 1),
            videoBody(kOwn, {1}, row.state));
        EXPECT_EQ(terms().itemVideoStateChanged(&msg), 0);
        EXPECT_EQ(engine.take(), row.calls);
        EXPECT_EQ(state(kOwn).videoState(1), row.state);
    }
    // A refusal stops before the states are written.
    engine.codes["MuteVideo"] = -1;
    slothjson::RMessage_t close =
        RMessageTool::make_msg(RMessageTool::make_client_msg_header("terminals:id:states:video", 1),
                               videoBody(kOwn, {0}, 1));
    // The engine is asked only for the user's messages, so with another sender the scripted -1
    // would never come into play.
    close.header.from = "client";
    Zq::RRazUvodaItemState s = state(kOwn);
    // Source 0 is still closed from SetUp. Opening it first makes the final check tell something:
    // a state written despite the refusal would read 1 instead of 2.
    s.setVideoState(0, 2);
    cache.changeTermState(kOwn, s);
    EXPECT_EQ(terms().itemVideoStateChanged(&close), -1);
    EXPECT_EQ(state(kOwn).videoState(0), 2);
}

// The "shown" roles are derived from the plain ones: terminal 9 is the speaker throughout, and the
// filter together with its primary source's state decides whether it is also the speaker shown.
TEST_F(VideoTest, TheLayoutRolesFollowTheVideoWithTheFilter)
{
    cache.updateConfTermIdByType(Zq::eTerminalType_Speaker, kOther);
    // Without the filter the speaker is shown whatever its video.
    slothjson::RTermDevices_t closed;
    closed.termid = static_cast<int>(kOther);
    closed.devices = {source(3, 0, 1)};
    EXPECT_EQ(terms().applyTermVideos(closed, false), 0);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_SpeakerShown), kOther);
    // The applied list replaced the old one: sources 0 and 1 from SetUp are gone.
    EXPECT_EQ(state(kOther).videoSrcIds(), (std::list<int>{3}));

    // With it, a speaker whose primary source is closed is not.
    cache.updateIsShowLocalLayout(false);
    cache.modifyConfStatus([](Zq::RRtcConfStatus &s) { s.setFilterNoVideoState(1); });
    // The checks below prove nothing unless the filter is on, hence an assertion that ends the
    // test.
    ASSERT_TRUE(cache.isFilterNoVideo());
    EXPECT_EQ(terms().applyTermVideos(closed, false), 0);
    // The same closed list as before now leaves the role empty, which reads as terminal 0.
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_SpeakerShown), 0u);
    slothjson::RTermDevices_t open = closed;
    open.devices = {source(3, 0, 2)};
    terms().applyTermVideos(open, false);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_SpeakerShown), kOther);

    // The own terminal: role 8 the same way.
    Zq::RRazUvodaItemState own = state(kOwn);
    // own is a local copy that is never written back by this test, so what decides here is the
    // record passed in, not the list the cache held for terminal 5.
    own.setVideos({source(0, 0, 1)});
    terms().updateLayoutSpeakerAndLocal(kOwn, own);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_OwnShown), 0u);
    own.setVideos({source(0, 0, 2)});
    terms().updateLayoutSpeakerAndLocal(kOwn, own);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_OwnShown), kOwn);
}

TEST_F(VideoTest, VideoSourcesOfTerminals)
{
    // The removal with nothing left leaves the terminal without camera.
    slothjson::RTermDevices_t left;
    // The device list stays empty, and with true as the second argument that removes the last
    // camera.
    left.termid = static_cast<int>(kOther);
    EXPECT_EQ(terms().applyTermVideos(left, true), 0);
    EXPECT_EQ(state(kOther).videoState(), Zq::NoDevice);
    EXPECT_TRUE(state(kOther).videos().empty());
    left.termid = 0;
    EXPECT_EQ(terms().applyTermVideos(left, false), -1);

    // Over the bus: the engine's device list of a terminal.
    slothjson::RTermDevices_t devices;
    devices.termid = static_cast<int>(kOther);
    devices.devices = {source(4, 1, 2), source(6, 0, 1)};
    EXPECT_EQ(ctrl
                  .handleRMessage(RMessageTool::make_msg(
                      RMessageTool::make_msg_header("terminals", "terminals:id:devices:videos",
                                                    "razuvoda", "rtcengine", 0, 1),
                      json(devices)))
                  .result.code,
              100u);
    // Sources are kept by priority, not by arrival: 4 came first with priority 1, 6 second with
    // priority 0, so the list reads 6, 4.
    EXPECT_EQ(state(kOther).videoSrcIds(), (std::list<int>{6, 4}));

    // The own sources: their priorities and the list itself.
    terms().updateLocalPri(1, 0);
    // The last source started with priority 1, so reading 0 here shows that the change arrived.
    EXPECT_EQ(state(kOwn).videos().back().options.pri, 0);
    slothjson::RDevices_t mine;
    mine.devices = {source(8, 0, 2)};
    // The record names no terminal; the one holding the own role, here 5, receives the list.
    EXPECT_EQ(terms().updateLocalVideos(mine), 0);
    EXPECT_EQ(state(kOwn).videoSrcIds(), (std::list<int>{8}));
    // With no terminal in the own role there is nowhere to write: the call returns -1 and terminal
    // 5 keeps its list.
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 0);
    EXPECT_EQ(terms().updateLocalVideos(mine), -1);
    EXPECT_EQ(state(kOwn).videoSrcIds(), (std::list<int>{8}));
}

} // namespace
