// The layout process through the master control, over the real cache, with
// recording stand-ins for the mode manager, the selection thread, the
// terminal manager, the layout business and the engine.

#include "HubRecorders.h"

#include "messages/RConfSummary_t.h"
#include "messages/RFilterNoVideo_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcSDKZQLayoutInfos_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazUvodaMessageRouter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcModeMgrProcess.h"
#include "rtcbusiness/shared/hub/RRtcRouterTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Common stem of the layout topics; tests append a suffix such as ":id:operation". The bare stem
// is itself a topic, which is why one query case uses an empty suffix. The filter topic
// "layouts:id:filter" does not start with this stem and is written out in full.
const std::string kLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts";

// Puts a comma before each part once the output holds text, so {"1","3"} gives "1,3" and an empty
// list gives "". The fake getters use it to show which ids the process split out of a request.
std::string join(const std::vector<std::string> &parts)
{
    std::string out;
    for (const auto &p : parts)
        out += (out.empty() ? "" : ",") + p;
    return out;
}

// Flattens rectangles into text so that a whole call can be compared as one string. The order is
// rectid/recttype/termid/videoid/contenttype/nickname, so a rectangle 0 of type 1 showing video 2
// of terminal 7 reads "[0/1/7/2/0/]". An empty list gives nothing, which explains the double comma
// in expectations like "setMasterLayout(10001,104,,110)".
std::string rectsText(const RRtcModeManagerSeam::Rects &rects)
{
    std::string out;
    for (const auto &r : rects)
        out += "[" + std::to_string(r.rectid) + "/" + std::to_string(r.recttype) + "/" +
               std::to_string(r.termid) + "/" + std::to_string(r.videoid) + "/" +
               std::to_string(r.contenttype) + "/" + r.nickname + "]";
    return out;
}

// Writes the calls that change something into one ordered list, and answers from the public fields
// that a test sets beforehand. Plain getters leave no trace, except getlayout and
// getCurrentlayouts. A test that compares the complete list therefore also proves that nothing
// else was asked and that the order was right.
class Modes : public RRtcModeManagerSeam
{
public:
    bool isScreenExist(const std::string &) override { return false; }
    slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
    bool addScreen(const slothjson::RScreen_t &) override { return true; }
    int removeScreen(int) override { return -1; }
    void removeScreenFinished() override {}
    slothjson::RScreen_t selectScreenById(int) override { return {}; }
    void storeScreen(const slothjson::RScreen_t &) override {}
    int selectModeStyle(int) override { return 0; }
    void updateModeStyleByModeId(int, int) override {}

    bool isRunning() override { return running; }
    void start() override { calls.push_back("start"); }
    void useZQTemplateLayouts() override { calls.push_back("useZQTemplateLayouts"); }
    void modeLayoutProcess() override { calls.push_back("modeLayoutProcess"); }
    // The bool goes through std::to_string as an int, so the trailing flag appears as 0 or 1 in
    // the expected text.
    void setLocalLayout(int mode, int style, const Rects &rects, bool keep) override
    {
        calls.push_back("setLocalLayout(" + std::to_string(mode) + "," + std::to_string(style) +
                        "," + rectsText(rects) + "," + std::to_string(keep) + ")");
    }
    void setMasterStyle(int style) override
    {
        calls.push_back("setMasterStyle(" + std::to_string(style) + ")");
    }
    int getMasterStyle() override { return masterStyle; }
    // The three flags are printed without separators: "110" means a and b are true and c is false.
    // Changing this format breaks the expected strings of the set-layout, style and engine-layout
    // tests together.
    void setMasterLayout(int mode, int style, const Rects &rects, bool a, bool b, bool c) override
    {
        calls.push_back("setMasterLayout(" + std::to_string(mode) + "," + std::to_string(style) +
                        "," + rectsText(rects) + "," + std::to_string(a) + std::to_string(b) +
                        std::to_string(c) + ")");
    }
    void setSdkMasterLayout(const slothjson::RRtcLayoutInfo_t &info, bool changed) override
    {
        calls.push_back("setSdkMasterLayout(" + std::to_string(info.layouttype) + "," +
                        std::to_string(changed) + ")");
    }
    // The call is recorded before the canned answer is returned. With sdkDataAccepted false the
    // process is expected to stop here, so this entry is then the last one in the list.
    bool setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &l) override
    {
        calls.push_back("setSdkLayoutData(" + std::to_string(l.layoutmode) + ")");
        return sdkDataAccepted;
    }
    bool isChangedMasterLayout(int, int, const Rects &) override { return changedMaster; }
    void cancelMasterLayout(int mode) override
    {
        calls.push_back("cancelMasterLayout(" + std::to_string(mode) + ")");
    }
    bool setLocalFocus(int mode, int style, const Rects &rects, int term) override
    {
        calls.push_back("setLocalFocus(" + std::to_string(mode) + "," + std::to_string(style) +
                        "," + rectsText(rects) + "," + std::to_string(term) + ")");
        return true;
    }
    bool cancelLocalFouse(bool a, bool b) override
    {
        calls.push_back("cancelLocalFouse(" + std::to_string(a) + std::to_string(b) + ")");
        return true;
    }
    // Only the number of templates is kept; it is enough to show that the body was decoded before
    // it was handed over.
    void setSdkTemplateLayout(const slothjson::RRtcSDKZQTemplateLayouts_t &t) override
    {
        calls.push_back("setSdkTemplateLayout(" + std::to_string(t.templatelayouts.size()) + ")");
    }
    bool setLayoutThumbnail(int state, bool recompute) override
    {
        calls.push_back("setLayoutThumbnail(" + std::to_string(state) + "," +
                        std::to_string(recompute) + ")");
        return thumbnailChanged;
    }
    // Records the request text as received and returns iframeResult. Zero is taken as success; the
    // notices test sets 1 to provoke the refusal answer.
    int requestIFrame(const std::string &data) override
    {
        calls.push_back("requestIFrame(" + data + ")");
        return iframeResult;
    }
    void updateLayoutFilterState() override { calls.push_back("updateLayoutFilterState"); }
    void screenCountChanged(const std::string &d) override
    {
        calls.push_back("screenCountChanged(" + d + ")");
    }
    void updateGeometry(const std::string &d) override
    {
        calls.push_back("updateGeometry(" + d + ")");
    }
    void updateRectMinSize(const std::string &d) override
    {
        calls.push_back("updateRectMinSize(" + d + ")");
    }
    // From here on each getter returns its own recognisable text, with the argument built in where
    // there is one. A query that reached the wrong getter, or lost its argument, then shows up in
    // the answer's data.
    std::string getScreenInfo() override { return "screens"; }
    std::string getScreenInfoByScreenId(int id) override { return "screen" + std::to_string(id); }
    std::string getAllmodeData_V2() override { return "bindings"; }
    std::string getmodeDataByMode_V2(int m) override { return "binding" + std::to_string(m); }
    std::string getlayouts_V2(const LayoutIds &ids) override { return "v2:" + join(ids); }
    std::string getAllModeRects() override { return "rects"; }
    // Mode 10001 returns the JSON in mainLayout once a test has set it, because the style request
    // reads its rectangles from there. Any other mode, or an empty mainLayout, gives a marker such
    // as "rects10003".
    std::string getLayoutByMode(int m) override
    {
        return m == 10001 && !mainLayout.empty() ? mainLayout : "rects" + std::to_string(m);
    }
    std::string getSelectVideos() override { return "selections"; }
    std::string getAllmodeData() override { return "all"; }
    std::string getmodeDataByMode(int m) override { return "mode" + std::to_string(m); }
    std::string getlayouts(const LayoutIds &ids) override { return "layouts:" + join(ids); }
    std::string getTermInfoByPoint(const slothjson::RPriPoint_t &p) override
    {
        return "hit" + std::to_string(p.point.x) + "," + std::to_string(p.point.y);
    }
    // Knows a single layout, id "3". Asking for "1,3" therefore adds one record and asking for
    // "77" adds none, yet both return true: an unknown id is not a failure.
    bool getCurrentlayouts(const LayoutIds &ids, slothjson::RRtcLayoutInfos_t &infos) override
    {
        calls.push_back("getCurrentlayouts(" + join(ids) + ")");
        for (const auto &id : ids)
            if (id == "3") {
                slothjson::RRtcLayoutInfo_t info;
                info.layouttype = 3;
                infos.layoutInfos.push_back(info);
            }
        return true;
    }
    // Answers with the same record whatever the id, and records the id so that a test can see that
    // 104 was asked for. Until a test fills lecture, the record is default-built, which the focus
    // code treats as having no lecture layout.
    slothjson::RRtcLayoutInfo_t getlayout(const std::string &id) override
    {
        calls.push_back("getlayout(" + id + ")");
        return lecture;
    }

    std::vector<std::string> calls;
    bool running = false;
    // Returned by getMasterStyle. The engine-layout cases use -1 for a device that has no master
    // style of its own yet.
    int masterStyle = -1;
    bool sdkDataAccepted = true;
    bool changedMaster = false;
    bool thumbnailChanged = true;
    int iframeResult = 0;
    std::string mainLayout;
    slothjson::RRtcLayoutInfo_t lecture;
};

// Records what the layout process asks of the selection thread. The running field decides whether
// the process is expected to send a message when the screens are finished.
class Thread : public RRtcSelectionThreadSeam
{
public:
    void resetPollTimer() override {}
    void extrlDisconnect(int) override {}
    bool isRunning() override { return running; }
    void setSendMessageFlag() override { calls.push_back("setSendMessageFlag"); }
    void sendMessage(bool b) override { calls.push_back("sendMessage(" + std::to_string(b) + ")"); }
    void updateMeetingState(bool b) override
    {
        calls.push_back("updateMeetingState(" + std::to_string(b) + ")");
    }
    void updateVideoAndTransNetScreen(const std::string &d) override
    {
        calls.push_back("updateVideoAndTransNetScreen(" + d + ")");
    }
    // Only the fact of logging is recorded. The log text is dropped, so its wording can change
    // without touching the tests.
    void writeSDKScreenZQLayoutLog(const std::string &) override
    {
        calls.push_back("writeSDKScreenZQLayoutLog");
    }
    void setAudienceSelectVideo(const slothjson::Lurmont_t &l, bool b) override
    {
        calls.push_back("setAudienceSelectVideo(" + std::to_string(l.modeid) + "," +
                        std::to_string(b) + ")");
    }
    std::vector<std::string> calls;
    bool running = false;
};

// Keeps just the two calls the layout process makes here: new poll lists, by their count, and the
// change of conference mode. The per-terminal notifications do nothing.
class Terms : public RRtcTerminalManagerSeam
{
public:
    void updateItemInfo(int, int, int) override {}
    void itemAudioStateChanged(slothjson::RMessage_t *) override {}
    void itemNicknameChanged(slothjson::RMessage_t *) override {}
    void itemSpecialTypeChanged(slothjson::RMessage_t *) override {}
    slothjson::RMessageResponse_t itemVideoStateChanged_multiVideo(slothjson::RMessage_t *) override
    {
        return {};
    }
    void itemHandUpStateChanged(slothjson::RMessage_t *) override {}
    void itemHandStateChanged(slothjson::RMessage_t *) override {}
    void allItemHandDown(slothjson::RMessage_t *) override {}
    void updateTermVideos(const slothjson::RTermDevices_t &) override {}
    void removeTermVideos(const slothjson::RTermDevices_t &) override {}
    void setFocusVideo(std::uint32_t, int) override {}
    void updatePollList(const slothjson::RRtcPollTables_t &t) override
    {
        calls.push_back("updatePollList(" + std::to_string(t.pollLists.size()) + ")");
    }
    void updateConfMode() override { calls.push_back("updateConfMode"); }
    std::vector<std::string> calls;
};

// The three conference-control calls record their fields and return result, so a test can play an
// engine that accepts (0) or refuses (a negative number). The audio and video calls take no part
// and simply report success.
class Engine : public RRtcVideoProcessSeam
{
public:
    void inputLocalVideoStream(unsigned char *, unsigned char *, unsigned char *, int, int,
                               bool) override
    {}
    int setVideoRawStream(unsigned char *, unsigned char *, unsigned char *, int, int, int) override
    {
        return 0;
    }
    int setVideoRawStream(int, int, unsigned char *[3], int[3]) override { return 0; }
    int setOutputAudioFramePcm(const void *, int, int, int, int) override { return 0; }
    void startWatchLive(bool) override {}
    int inputVideoRawStream(const RRtcRawFrame &, int) override { return 0; }
    int changeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &r) override
    {
        calls.push_back("ChangeConfMode(" + std::to_string(r.newconfmode) + "," +
                        std::to_string(r.value) + ")");
        return result;
    }
    // The text holds layout type, layout mode, the panes as index/optype/source, the channel of
    // the media processor and the request's value. "SetScreenZQLayout(1,16,[0/1/2][1/3/0],4,1)" is
    // thus type 1, mode 16, two panes, channel 4, value 1.
    int setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &r) override
    {
        std::string panes;
        for (const auto &p : r.layout.panes)
            panes += "[" + std::to_string(p.paneindex) + "/" + std::to_string(p.optype) + "/" +
                     std::to_string(p.vsrcid) + "]";
        calls.push_back("SetScreenZQLayout(" + std::to_string(r.layout.layouttype) + "," +
                        std::to_string(r.layout.layoutmode) + "," + panes + "," +
                        std::to_string(r.layout.mpinfo.channelid) + "," + std::to_string(r.value) +
                        ")");
        return result;
    }
    int changeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &r) override
    {
        calls.push_back("ChangeFilterNoVideo(" + std::to_string(r.value) + "," +
                        std::to_string(r.filternovideo) + ")");
        return result;
    }
    std::vector<std::string> calls;
    int result = 0;
};

// Each answer is computed from the request, so a test can tell that the request arrived decoded
// and that this reply, not a default record, came back.
class Layouts : public RRtcLayoutBusinessSeam
{
public:
    // Returns the asked list with one more entry, mode 99. One layout in must come out as two,
    // with the asked one first.
    slothjson::Lurmonts_t getLayouts(const slothjson::Lurmonts_t &asked) override
    {
        slothjson::Lurmonts_t out = asked;
        slothjson::Lurmont_t extra;
        extra.modeid = 99;
        out.layouts.push_back(extra);
        return out;
    }
    slothjson::Lurmont_t getLayout(const slothjson::Lurmont_t &asked) override
    {
        slothjson::Lurmont_t out = asked;
        out.layoutstyle = asked.modeid + 1;
        return out;
    }
    // Turns the length of the raw message data into the mode id. The body "abc" gives 3, which
    // shows that the message is passed on whole and need not be JSON.
    slothjson::Lurmont_t getDefaultLayout(slothjson::RMessage_t *msg) override
    {
        slothjson::Lurmont_t out;
        out.modeid = static_cast<int>(msg->data.size());
        return out;
    }
};

// Serialises a record the way answers are, so that cache contents and answer data can be compared
// as text without comparing field by field.
template <typename T> std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A decoding failure is reported with the offending text but does not stop the test, since EXPECT
// is used. The caller then goes on with whatever the record holds, so code that indexes into a
// list should first assert its size.
template <typename T> T decoded(const std::string &text)
{
    T record;
    EXPECT_TRUE(slothjson::load_from_string(text, record)) << text;
    return record;
}

// GoogleTest builds a new fixture for each test, so the cache, the recorded calls and the canned
// answers start fresh. Within one test they persist, and table-driven tests must reset what a case
// depends on.
class ModeMgrProcessTest : public ::testing::Test
{
protected:
    // The device itself is terminal 3, and beMaster relies on that number. Terminal 7, with suid
    // 705, is the other participant; it is put into the cache because the focus code takes a
    // nickname from there.
    void SetUp() override
    {
        ctrl.setModeManager(&modes);
        ctrl.setVideoThread(&thread);
        ctrl.setTerminalManager(&terms);
        ctrl.setVideoProcess(&engine);
        ctrl.setLayoutBusiness(&layouts);
        ctrl.setDaveVOCallback(&ui);
        Zq::RRazUvodaItemState s;
        s.setTerId(7);
        s.setSuid(705);
        s.setNickName("seven");
        s.setOnline(true);
        cache.addItem(7, s);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 3);
    }
    // The recorders are declared after ctrl and are therefore destroyed before it. Taking the
    // pointers back here keeps the controller from holding addresses of dead objects while it is
    // destroyed itself.
    void TearDown() override
    {
        ctrl.setModeManager(nullptr);
        ctrl.setVideoThread(nullptr);
        ctrl.setTerminalManager(nullptr);
        ctrl.setVideoProcess(nullptr);
        ctrl.setLayoutBusiness(nullptr);
        ctrl.setDaveVOCallback(nullptr);
    }
    // Sends one message through the whole route and returns the answer. In these tests action 0
    // queries, 1 sets and 2 removes. The sender matters: some topics are accepted from "rtcengine"
    // only, and the filter behaves differently depending on who asks.
    slothjson::RMessageResponse_t send(const std::string &endpoint, int action,
                                       const std::string &data = std::string(),
                                       const char *from = "client")
    {
        return ctrl.handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("client", endpoint.c_str(), "razuvoda", from, 0, action),
            data));
    }
    // The engine posts the media processors' layouts, templates and poll
    // lists; the UI everything else.
    static const char *senderOf(const std::string &topic)
    {
        // Compares the end of the topic, so both a bare suffix and a full topic work.
        // ":id:sdktemplate" needs its own entry because it does not end in ":id:sdk". The length
        // test must come first: for a shorter topic the unsigned subtraction would wrap and
        // compare would throw.
        for (const char *engineOnly : {":id:sdk", ":id:sdktemplate", ":pollList"}) {
            const std::string end(engineOnly);
            if (topic.size() >= end.size() &&
                topic.compare(topic.size() - end.size(), end.size(), end) == 0)
                return "rtcengine";
        }
        return "client";
    }
    // The device is master when the chair's terminal id equals its own, 3. The value 8 stands for
    // some other chair, and the meeting summary test expects to see exactly that number.
    void beMaster(bool master)
    {
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, master ? 3 : 8);
    }
    // Reads the status, changes one field and writes it back, so that other fields such as the
    // no-video filter survive. Mode 0 is the free conference mode, 1 the mode led by a chair.
    void setConfMode(int mode)
    {
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(mode);
        cache.updateConfStatus(status);
    }
    // Empties the call lists only. The cache, the canned answers and the pushes recorded by ui
    // stay as they are, so a case that counts pushes has to note the number beforehand.
    void clearCalls()
    {
        modes.calls.clear();
        thread.calls.clear();
        terms.calls.clear();
        engine.calls.clear();
    }

    // The order of these members matters: ctrl takes the cache's address on construction, so the
    // cache must be built first and destroyed last.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    Modes modes;
    Thread thread;
    Terms terms;
    Engine engine;
    Layouts layouts;
    hubtest::RecordingUi ui;
};

} // namespace

// ---- routing ----------------------------------------------------------------

// Every topic of the layout rule reaches this process under all three
// actions; what no handler names answers 101.
TEST_F(ModeMgrProcessTest, EveryLayoutTopicReachesTheProcess)
{
    const RRtcRouterRuleEntry *rule = nullptr;
    for (const auto &r : routerRuleTable())
        if (r.processClass == "RRtcModeMgrProcess")
            rule = &r;
    // Without a matching rule the pointer is still null, and the test has to stop before it is
    // used.
    ASSERT_NE(rule, nullptr);
    // Pins the size of the rule. Whoever adds or removes a layout topic has to change this number
    // and decide which handler answers it.
    ASSERT_EQ(rule->endpoints.size(), 37u);
    for (const auto &endpoint : rule->endpoints) {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("client", endpoint.c_str(), "razuvoda", "client", 0, 0),
            "");
        // Routing is checked apart from the answer: the cast yields null if the router picked a
        // process of another class, even if that process would have replied with a plausible code.
        ASSERT_NE(dynamic_cast<RRtcModeMgrProcess *>(ctrl.router()->route(&msg)), nullptr)
            << endpoint;
        // The bodies are empty, so many of these requests are refused, and that is fine. The check
        // only excludes 0 and 103, whichever handler is reached.
        for (int action : {0, 1, 2}) {
            const auto answer = send(endpoint, action);
            EXPECT_NE(answer.result.code, 0u) << endpoint << " " << action;
            EXPECT_NE(answer.result.code, 103u) << endpoint << " " << action;
        }
    }
    for (const char *unnamed : {":id:rects:id", ":id:selectvideos", ":id:rects:id:renderrect",
                                ":id:rects:id:selectstyle"})
        for (int action : {0, 1, 2})
            EXPECT_EQ(send(kLayouts + unnamed, action).result.code, 101u) << unnamed;
    // The same topic answers action 0 and action 1, so a topic being known does not mean that its
    // removal is.
    EXPECT_EQ(send(kLayouts + ":screens", 2).result.code, 101u);
}

// Without a mode manager the process answers 104 rather than guessing.
TEST_F(ModeMgrProcessTest, WithoutTheModeManagerRequestsAreParamErrors)
{
    ctrl.setModeManager(nullptr);
    EXPECT_EQ(send(kLayouts + ":screens", 0).result.code, 104u);
    // The body is a valid local layout request. With a mode manager it would succeed, so 104 can
    // only come from the manager being absent; an unusable toSet would give 107000004 instead.
    EXPECT_EQ(send(kLayouts + ":id:operation", 1, R"({"toSet":"1"})").result.code, 104u);
    EXPECT_EQ(send(kLayouts + ":id:operation", 2).result.code, 104u);
    // The cache alone still answers its own queries.
    EXPECT_EQ(send(kLayouts + ":modes", 0).result.code, 100u);
}

// ---- queries ------------------------------------------------------------------

TEST_F(ModeMgrProcessTest, ModeManagerQueriesPassItsTextThrough)
{
    // Each row is a topic suffix, a body and the exact reply. The numbers in the replies come out
    // of the bodies, for example value 10003 becomes "rects10003", so a row fails both when the
    // wrong getter is called and when the argument is not decoded.
    const struct
    {
        const char *suffix;
        std::string data;
        std::string reply;
    } cases[] = {
        {":screens", "", "screens"},
        {":id:screen", R"({"value":2})", "screen2"},
        {":id:screen", "", "screen0"}, // an empty body asks for screen 0
        {":bingdings", "", "bindings"},
        {":id:bingding", R"({"value":10002})", "binding10002"},
        {":operation", R"({"value":"104,3"})", "v2:104,3"},
        {":rects", "", "rects"},
        {":id:rects", R"({"value":10003})", "rects10003"},
        {":selectvideos", "", "selections"},
        {"", "", "all"},
        {":id", R"({"ivalue":10002,"svalue":"x"})", "mode10002"},
        {":id", R"({"ivalue":"10002"})", "mode0"}, // wrong type: the defaults
        {":id:operation", R"({"layouttypes":"1,2"})", "layouts:1,2"},
        {":id:point", R"({"pri":0,"point":{"x":30,"y":40}})", "hit30,40"},
    };
    for (const auto &c : cases) {
        const auto answer = send(kLayouts + c.suffix, 0, c.data);
        EXPECT_EQ(answer.result.code, 100u) << c.suffix;
        EXPECT_EQ(answer.result.des, "noerror") << c.suffix;
        EXPECT_EQ(answer.data, c.reply) << c.suffix;
        EXPECT_EQ(answer.header.to, "client");
    }
    // A point that does not decode is refused with the request echoed.
    for (const std::string bad : {"not json", "[1,2]", R"({"pri":"x"})"}) {
        // Unlike the ":id" query, which falls back to defaults for a value of the wrong type, the
        // point query needs a usable body. Otherwise a hit test would silently run at some default
        // position.
        const auto answer = send(kLayouts + ":id:point", 0, bad);
        EXPECT_EQ(answer.result.code, 104u) << bad;
        EXPECT_EQ(answer.data, bad);
    }
    // Current layouts: ids naming nothing give the empty list, still 100.
    const auto none = send(kLayouts + ":id:current", 0, R"({"value":"77"})");
    EXPECT_EQ(none.result.code, 100u);
    EXPECT_TRUE(decoded<slothjson::RRtcLayoutInfos_t>(none.data).layoutInfos.empty());
    const auto three = send(kLayouts + ":id:current", 0, R"({"value":"1,3"})");
    // Two ids were asked for and only "3" is known to the recorder, so exactly one layout comes
    // back; the unknown id is left out without an error.
    ASSERT_EQ(decoded<slothjson::RRtcLayoutInfos_t>(three.data).layoutInfos.size(), 1u);
}

// State is written straight into the cache and read back through messages, which shows that these
// handlers take their answers from it and not from the recorders.
TEST_F(ModeMgrProcessTest, CacheQueriesAnswerFromTheRealCache)
{
    slothjson::RModes_t storedModes;
    storedModes.modes.resize(2);
    storedModes.modes[1].options.modeId = 10002;
    cache.updateAllModes(storedModes);
    // The answer must be the same text that the cache's record serialises to. The next check
    // counts the modes as well, because two empty records would also compare equal.
    EXPECT_EQ(send(kLayouts + ":modes", 0).data, encoded(cache.selectModes()));
    EXPECT_EQ(decoded<slothjson::RModes_t>(send(kLayouts + ":modes", 0).data).modes.size(), 2u);

    slothjson::RRtcPollTables_t polls;
    polls.pollLists.resize(3);
    for (int i = 0; i < 3; ++i)
        polls.pollLists[i].id = i + 1;
    cache.updatePollList(polls);
    EXPECT_EQ(
        decoded<slothjson::RRtcPollTables_t>(send(kLayouts + ":pollList", 0).data).pollLists.size(),
        3u);

    slothjson::RRtcPadScreenInfos_t screens;
    screens.screens.resize(2);
    cache.updateScreenInfos(screens);
    EXPECT_EQ(send(kLayouts + ":id:screencout", 0).data, encoded(cache.selectScreenInfos()));

    // The filter: the conference status outside the local layout.
    cache.updateIsShowLocalLayout(false);
    // Filter state 1 is set in the conference status only. With the local layout switched off just
    // above, a true answer shows that the status is what was read, not the select-video options.
    Zq::RRtcConfStatus status = cache.selectConfStatus();
    status.setFilterNoVideoState(1);
    status.setConfMode(1);
    cache.updateConfStatus(status);
    EXPECT_TRUE(
        decoded<slothjson::RFilterNoVideo_t>(send("layouts:id:filter", 0).data).isfilterNoVideo);

    // The meeting summary.
    slothjson::RSandripJoinMeetingRsp_t joined;
    // The summary is put together from several places: conference id and subject from the join
    // response, the mode from the status, the three terminal ids from the cache's table by type,
    // and the share state from the projector. Each gets a different value so that a swap would be
    // noticed.
    joined.confid = "9001";
    joined.subject = "weekly";
    cache.updateRestfulJoinMeetingRsp(joined);
    beMaster(false);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 7);
    cache.updateProjectorState(2);
    const auto meet = decoded<slothjson::RConfSummary_t>(send(kLayouts + ":meet", 0).data);
    // This 1 is the conference mode stored for the filter check above; moving that block out of
    // the test would break this line.
    EXPECT_EQ(meet.confmode, 1);
    EXPECT_EQ(meet.confid, "9001");
    EXPECT_EQ(meet.subject, "weekly");
    EXPECT_EQ(meet.chairmanterid, 8);
    EXPECT_EQ(meet.terid, 3);
    EXPECT_EQ(meet.share.projectID, 7);
    EXPECT_EQ(meet.share.projectState, 2);
}

TEST_F(ModeMgrProcessTest, LayoutBusinessQueries)
{
    const auto all = decoded<slothjson::Lurmonts_t>(
        send(kLayouts + ":all", 0, R"({"layouts":[{"modeid":5}]})").data);
    // One layout was asked for and the recorder adds its own, hence two. The size is asserted
    // because both elements are indexed next.
    ASSERT_EQ(all.layouts.size(), 2u);
    EXPECT_EQ(all.layouts[0].modeid, 5);
    EXPECT_EQ(all.layouts[1].modeid, 99);
    // The recorder answers with the mode id plus one: 4 in, style 5 out.
    EXPECT_EQ(decoded<slothjson::Lurmont_t>(send(kLayouts + ":fix", 0, R"({"modeid":4})").data)
                  .layoutstyle,
              5);
    EXPECT_EQ(decoded<slothjson::Lurmont_t>(send(kLayouts + ":default", 0, "abc").data).modeid, 3);
    ctrl.setLayoutBusiness(nullptr);
    // The body "{}" decodes, so 104 is due to the absent layout business alone.
    EXPECT_EQ(send(kLayouts + ":fix", 0, "{}").result.code, 104u);
}

// ---- removal ------------------------------------------------------------------

TEST_F(ModeMgrProcessTest, CancellingTheMasterLayout)
{
    const std::string topic = kLayouts + ":id:operation";
    // A device that is not the master gets a success with its body echoed, yet the engine is not
    // asked. Cancelling is then accepted without any effect on the conference.
    beMaster(false);
    auto answer = send(topic, 2, "x");
    EXPECT_EQ(answer.result.code, 100u);
    EXPECT_EQ(answer.data, "x");
    EXPECT_TRUE(engine.calls.empty());

    beMaster(true);
    // The engine is asked first, and its refusal ends the request: neither the mode manager nor
    // the terminal manager may change, or the device would show a mode that the conference does
    // not have.
    engine.result = -1;
    answer = send(topic, 2, "x");
    EXPECT_EQ(answer.result.code, 107u);
    EXPECT_EQ(answer.result.des, "razuvoda");
    EXPECT_EQ(answer.data, "chang conf mode fail");
    EXPECT_EQ(engine.calls, std::vector<std::string>{"ChangeConfMode(0,1)"});
    EXPECT_TRUE(modes.calls.empty());
    EXPECT_TRUE(terms.calls.empty());

    // Once the engine agrees, the terminal manager refreshes its conference mode and the master
    // layout of mode 10001 is cancelled. The two are kept in separate lists, so their order
    // relative to each other is not checked.
    engine.result = 0;
    EXPECT_EQ(send(topic, 2, "x").result.code, 100u);
    EXPECT_EQ(terms.calls, std::vector<std::string>{"updateConfMode"});
    EXPECT_EQ(modes.calls, std::vector<std::string>{"cancelMasterLayout(10001)"});
}

// ---- set layout -----------------------------------------------------------------

TEST_F(ModeMgrProcessTest, SetLayoutBranches)
{
    // The media processor that the engine cases refer to, with channel 4 and one screen. It is put
    // into the cache only for rows with a channel.
    VimoroRtc::ZQMediaPInfo mp;
    mp.channelid = 4;
    mp.screens.push_back({11, 1});
    // A JSON member without outer braces, to be spliced into the bodies below. The first rectangle
    // names terminal 7 and video 2. The second names no terminal but still carries video 5, which
    // lets a row check what becomes of it.
    const std::string rects =
        R"("rectList":[{"rectid":0,"recttype":1,"termid":7,"videoid":2,"contenttype":0},)"
        R"({"rectid":1,"recttype":3,"termid":0,"videoid":5,"contenttype":3}])";
    // toSet picks the destination: 1 the local layout, 2 the synchronised master layout, 3 the
    // engine. The rows break one condition at a time. The master path needs the master role, a
    // conference mode other than free and a style with an engine mode; the engine path needs a
    // known media processor and such a style, but not the master role.
    const struct
    {
        const char *name;
        std::string body;
        bool master;
        int confMode;
        int mpChannel; // 0: no media processor known
        int engineResult;
        unsigned code;
        std::vector<std::string> modeCalls;
        std::vector<std::string> engineCalls;
    } cases[] = {
        {"local",
         R"({"toSet":"1","layouttype":4,)" + rects + "}",
         false,
         0,
         0,
         0,
         100,
         {"setLocalLayout(10001,4,[0/1/7/2/0/][1/3/0/5/3/],0)"},
         {}},
        {"master sync, 100 becomes 104",
         R"({"toSet":"2","layouttype":100})",
         true,
         1,
         0,
         0,
         100,
         {"setMasterStyle(104)", "setMasterLayout(10001,104,,110)"},
         {}},
        {"master sync, not the master",
         R"({"toSet":"2","layouttype":4})",
         false,
         1,
         0,
         0,
         107000004,
         {},
         {}},
        {"master sync, free conference mode",
         R"({"toSet":"2","layouttype":4})",
         true,
         0,
         0,
         0,
         107000004,
         {},
         {}},
        {"master sync, style without an engine mode",
         R"({"toSet":"2","layouttype":77})",
         true,
         1,
         0,
         0,
         107000004,
         {},
         {}},
        {"engine",
         R"({"toSet":"3","layouttype":104,)" + rects + "}",
         false,
         1,
         4,
         0,
         100,
         {},
         {"SetScreenZQLayout(1,16,[0/1/2][1/3/0],4,1)"}},
        {"engine refuses",
         R"({"toSet":"3","layouttype":4})",
         false,
         1,
         4,
         -1,
         107000004,
         {},
         {"SetScreenZQLayout(1,4,,4,1)"}},
        // The engine answers 0 when it accepts; its other refusals (-3 a bad
        // argument, -4 the wrong state, e.g. while reconnecting) are no success.
        {"engine refuses a bad argument",
         R"({"toSet":"3","layouttype":4})",
         false,
         1,
         4,
         -3,
         107000004,
         {},
         {"SetScreenZQLayout(1,4,,4,1)"}},
        {"engine refuses in the wrong state",
         R"({"toSet":"3","layouttype":4})",
         false,
         1,
         4,
         -4,
         107000004,
         {},
         {"SetScreenZQLayout(1,4,,4,1)"}},
        {"engine, no media processor",
         R"({"toSet":"3","layouttype":4})",
         false,
         1,
         0,
         0,
         107000004,
         {},
         {}},
        {"engine, style without an engine mode",
         R"({"toSet":"3","layouttype":77})",
         false,
         1,
         4,
         0,
         107000004,
         {},
         {}},
        {"unknown toSet", R"({"toSet":"4","layouttype":4})", true, 1, 0, 0, 107000004, {}, {}},
        {"no toSet", R"({"layouttype":4})", true, 1, 0, 0, 107000004, {}, {}},
        {"body not JSON", "][", true, 1, 0, 0, 107000004, {}, {}},
        {"toSet of the wrong type", R"({"toSet":1})", true, 1, 0, 0, 107000004, {}, {}},
        {"huge toSet", R"({"toSet":"99999999999999999999"})", true, 1, 0, 0, 107000004, {}, {}},
    };
    // For the row "engine", style 104 goes out as engine mode 16, while style 4 stays 4 and 77 has
    // no counterpart. The first rectangle becomes pane 0 with source 2, its video id; the second
    // becomes pane 1 with source 0 although its rectangle says video 5.
    for (const auto &c : cases) {
        clearCalls();
        beMaster(c.master);
        setConfMode(c.confMode);
        // Removes the media processor a previous row may have stored, or a row without one would
        // find it and reach the engine. Channel 4 is the only one the table uses; a row with
        // another channel would need its own removal.
        cache.removeMPInfo(4);
        if (c.mpChannel) {
            mp.channelid = c.mpChannel;
            cache.updateMPInfo(mp);
        }
        engine.result = c.engineResult;
        const auto answer = send(kLayouts + ":id:operation", 1, c.body);
        EXPECT_EQ(answer.result.code, c.code) << c.name;
        // A success echoes the request body. Each refusal in the table carries the same text,
        // whatever its cause, so the code and the recorded calls are what tell the rows apart.
        if (c.code == 100) {
            EXPECT_EQ(answer.data, c.body) << c.name;
        } else {
            EXPECT_EQ(answer.result.des, "razuvoda[3toset error]") << c.name;
        }
        // Both lists are compared in full. For refused rows an empty list shows that the request
        // was rejected before anything was applied.
        EXPECT_EQ(modes.calls, c.modeCalls) << c.name;
        EXPECT_EQ(engine.calls, c.engineCalls) << c.name;
    }
}

TEST_F(ModeMgrProcessTest, LayoutStyleBecomesASetLayout)
{
    // A style request carries no rectangles, so the process takes them from the mode manager's
    // main layout. Rectangles 4 and 6 have to reappear in the resulting call; their ids are
    // unusual so that they cannot be mistaken for a default numbering.
    modes.mainLayout = R"({"modeid":10001,"rects":[{"rectid":4},{"rectid":6}]})";
    cache.updateIsShowLocalLayout(true);
    EXPECT_EQ(send(kLayouts + ":id:style", 1, R"({"value":5})").result.code, 100u);
    EXPECT_EQ(modes.calls,
              std::vector<std::string>{"setLocalLayout(10001,0,[4/3/0/0/0/][6/3/0/0/0/],0)"});

    // Outside the local layout the style goes to the master layout.
    clearCalls();
    cache.updateIsShowLocalLayout(false);
    // The style now takes the same path as toSet 2, so the master role and a conference mode other
    // than free are both needed. Style 100 is turned into 104 on the way, as in a direct request.
    beMaster(true);
    setConfMode(1);
    EXPECT_EQ(send(kLayouts + ":id:style", 1, R"({"value":100})").result.code, 100u);
    EXPECT_EQ(modes.calls, (std::vector<std::string>{
                               "setMasterStyle(104)",
                               "setMasterLayout(10001,104,[4/3/0/0/0/][6/3/0/0/0/],110)"}));

    clearCalls();
    // A number sent as a string is not converted. The request is refused with the same code as an
    // unusable toSet, and no default style is applied.
    const auto bad = send(kLayouts + ":id:style", 1, R"({"value":"5"})");
    EXPECT_EQ(bad.result.code, 107000004u);
    EXPECT_TRUE(modes.calls.empty());
}

// ---- focus ----------------------------------------------------------------------

TEST_F(ModeMgrProcessTest, LocalFocusAndItsCancel)
{
    const std::string topic = kLayouts + ":id:selectterminal";
    // Builds the request for a terminal and a switch: true asks for the focus, false gives it up.
    // Suid and video stay fixed at 705 and 1, matching terminal 7.
    auto body = [](int term, bool on) {
        return R"({"terminfo":{"terminalid":)" + std::to_string(term) +
               R"(,"suid":705,"videoid":1,"videopri":0},"bSelected":)" + (on ? "true" : "false") +
               "}";
    };
    // Checks the fixture first: if terminal 7 were not in the cache, the nickname comparisons
    // further down would prove nothing.
    Zq::RRazUvodaItemState seven = cache.termState(7);
    EXPECT_EQ(seven.terId(), 7u);

    // Terminal 0 (or below) names nobody.
    for (int term : {0, -3}) {
        // Both switch positions are tried because the terminal id is checked before the two paths
        // part: giving up the focus of terminal 0 is refused just like setting it.
        for (bool on : {true, false}) {
            const auto answer = send(topic, 1, body(term, on));
            EXPECT_EQ(answer.result.code, 107000005u) << term;
            EXPECT_EQ(answer.result.des, "razuvoda[4ter_id<=0]");
        }
    }
    EXPECT_TRUE(modes.calls.empty());

    // While somebody shares, no local focus.
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 9);
    // The empty call list shows that sharing is checked before the lecture layout is looked up.
    // The selected terminal must also stay 0, so that a refused request leaves no half-made focus
    // in the cache.
    EXPECT_EQ(send(topic, 1, body(7, true)).result.code, 103u);
    EXPECT_TRUE(modes.calls.empty());
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
    // Terminal 0 as sharer means that nobody shares, which reopens the path for the rest of the
    // test.
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 0);

    // Without a lecture layout, no local focus either.
    EXPECT_EQ(send(topic, 1, body(7, true)).result.code, 103u);
    // The code is the same 103 as for sharing, so the recorded lookup of layout 104 is what shows
    // that the request came further this time and stopped at the empty lecture layout.
    EXPECT_EQ(modes.calls, std::vector<std::string>{"getlayout(104)"});

    // One rectangle is passed unchanged; the terminal is still selected.
    clearCalls();
    // A layout type of 104 with at least one rectangle is what makes the lookup count as found
    // here.
    modes.lecture.layouttype = 104;
    modes.lecture.rectList.resize(1);
    modes.lecture.rectList[0].rectid = 0;
    modes.lecture.rectList[0].recttype = 3;
    EXPECT_EQ(send(topic, 1, body(7, true)).result.code, 100u);
    EXPECT_EQ(modes.calls, (std::vector<std::string>{"getlayout(104)",
                                                     "setLocalFocus(10001,104,[0/3/0/0/0/],7)"}));
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 7u);

    // Several: the first, or the last when the lecture goes to the end.
    for (bool toEnd : {false, true}) {
        clearCalls();
        // Gives the lecture layout three plain rectangles numbered 0 to 2, so the one that gets
        // the terminal stands out by its changed fields.
        modes.lecture.rectList.resize(3);
        for (int i = 0; i < 3; ++i) {
            modes.lecture.rectList[i] = slothjson::RRtcLayoutInfoRect_t();
            modes.lecture.rectList[i].rectid = i;
            modes.lecture.rectList[i].recttype = 3;
        }
        modes.lecture.isUseLectureToEnd = toEnd;
        ASSERT_EQ(send(topic, 1, body(7, true)).result.code, 100u);
        // What the chosen rectangle looks like after its id: type 1, terminal 7, video 1, content
        // 0 and the nickname. The nickname is asked from the cache, so the test does not fix how a
        // source name is put together.
        const std::string filled = "/1/7/1/0/" + cache.termState(7).termSrcNickName(1) + "]";
        ASSERT_EQ(modes.calls.size(), 2u);
        if (toEnd) {
            // With the lecture at the end, rectangle 2 is filled and 0 and 1 keep type 3 with no
            // terminal. In the other pass rectangle 0 is filled instead. The id order stays the
            // same both times; only the contents move.
            EXPECT_EQ(modes.calls[1],
                      "setLocalFocus(10001,104,[0/3/0/0/0/][1/3/0/0/0/][2" + filled + ",7)");
        } else {
            EXPECT_EQ(modes.calls[1],
                      "setLocalFocus(10001,104,[0" + filled + "[1/3/0/0/0/][2/3/0/0/0/],7)");
        }
    }

    clearCalls();
    // Giving up the focus needs no lecture layout, so no lookup is recorded, only the cancel call
    // with its flags 1 and 0.
    EXPECT_EQ(send(topic, 1, body(7, false)).result.code, 100u);
    EXPECT_EQ(modes.calls, std::vector<std::string>{"cancelLocalFouse(10)"});
}

// ---- the no-video filter ----------------------------------------------------------

TEST_F(ModeMgrProcessTest, FilterWithoutVideoMatrix)
{
    // The filter has two homes. In chair mode outside the local layout it belongs to the
    // conference status; in the local layout or in free mode it belongs to the select-video
    // options. The rows check which of the two changes, whether the engine is asked and whether
    // the change is announced.
    const struct
    {
        const char *name;
        int confMode;
        const char *from;
        bool master;
        bool localLayout;
        int engineResult;
        unsigned code;
        int statusAfter;   // the conference status's filter state
        bool optionsAfter; // the select-video options' filter
        bool pushed;       // refreshed and pushed
        bool engineAsked;
    } cases[] = {
        {"chair mode, from the engine", 1, "rtcengine", false, false, 0, 100, 1, false, true,
         false},
        {"chair mode, not the master", 1, "client", false, false, 0, 107000004, 0, false, false,
         false},
        {"chair mode, master, local layout", 1, "client", true, true, 0, 100, 0, true, true, false},
        {"chair mode, master, engine agrees", 1, "client", true, false, 0, 100, 1, false, true,
         true},
        {"chair mode, master, engine refuses", 1, "client", true, false, -1, 107000003, 0, false,
         false, true},
        {"free mode, from the user", 0, "client", false, false, 0, 100, 0, true, true, false},
        {"free mode, from the engine", 0, "rtcengine", false, false, 0, 100, 0, false, false,
         false},
    };
    // In chair mode a message from the engine is taken as a fact and not sent back to it, while a
    // user must be master and the engine must agree first. If it refuses, the answer is 107000003
    // and neither store changes. In free mode a message from the engine is answered with 100 but
    // ignored.
    for (const auto &c : cases) {
        clearCalls();
        // Both stores are switched off before each row, since the request always switches the
        // filter on. A value left over from an earlier row would otherwise pass for a change.
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(c.confMode);
        status.setFilterNoVideoState(0);
        cache.updateConfStatus(status);
        slothjson::RSelectVideoOptions_t options = cache.selectSelectVideoOptions();
        options.isfilterNoVideo = false;
        cache.setSelectVideoOptions(options);
        beMaster(c.master);
        cache.updateIsShowLocalLayout(c.localLayout);
        engine.result = c.engineResult;
        // The recorded pushes add up over the whole loop because clearCalls leaves them alone, so
        // each row compares with the count before its own request.
        const std::size_t pushesBefore = ui.pushes().size();

        const auto answer = send("layouts:id:filter", 1, R"({"isfilterNoVideo":true})", c.from);
        EXPECT_EQ(answer.result.code, c.code) << c.name;
        EXPECT_EQ(cache.selectConfStatus().filterNoVideoState(), c.statusAfter) << c.name;
        EXPECT_EQ(cache.selectSelectVideoOptions().isfilterNoVideo, c.optionsAfter) << c.name;
        EXPECT_EQ(ui.pushes().size(), pushesBefore + (c.pushed ? 1 : 0)) << c.name;
        // The refresh of the mode manager and the push to the UI belong together: a row expects
        // both or neither, so the UI is never told of a filter that the layouts do not follow.
        EXPECT_EQ(modes.calls, c.pushed ? std::vector<std::string>{"updateLayoutFilterState"}
                                        : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(engine.calls, c.engineAsked ? std::vector<std::string>{"ChangeFilterNoVideo(1,1)"}
                                              : std::vector<std::string>{})
            << c.name;
    }
}

// ---- engine layouts -----------------------------------------------------------------

TEST_F(ModeMgrProcessTest, MediaProcessorLayoutsGoToTheCacheAndOneNoticeIsPushed)
{
    // One layout of type 1 with mode 4, whose media processor has two screens of types 1 and 4.
    // This single entry is expected to fill two places in the cache, the record/live layout and
    // the gateway layout.
    const std::string body = R"({"layoutinfos":[{"layouttype":1,"layoutmode":4,)"
                             R"("mpinfo":{"channelid":2,"screens":[{"screenid":1,"screentype":1},)"
                             R"({"screenid":2,"screentype":4}]}}]})";
    EXPECT_EQ(send(kLayouts + ":id:sdk", 1, body, "rtcengine").result.code, 100u);
    EXPECT_EQ(cache.selectRecordLiveLayout().layoutmode, 4);
    EXPECT_EQ(cache.selectGatewayLayout().layoutmode, 4);
    const auto pushed = ui.pushesOf(kLayouts + ":id:current");
    // Two cache entries changed, but the UI must get one notice and not one per screen.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].header.to, "davevo");
    ASSERT_EQ(decoded<slothjson::RRtcLayoutInfos_t>(pushed[0].data).layoutInfos.size(), 1u);
    // The notice is built by asking the mode manager for layout id 3, the one id the recorder
    // knows; that is why the pushed list holds exactly one element.
    EXPECT_EQ(modes.calls, std::vector<std::string>{"getCurrentlayouts(3)"});
}

TEST_F(ModeMgrProcessTest, ConferenceLayoutsOfTheEngine)
{
    // A conference layout is layout type 2. Its only pane shows video 1 of terminal 7 and must
    // arrive as the rectangle "[0/1/7/1/0/]", with an empty nickname.
    auto body = [](int chairfollow, int mode) {
        return R"({"layoutinfos":[{"layouttype":2,"layoutmode":)" + std::to_string(mode) +
               R"(,"chairfollow":)" + std::to_string(chairfollow) +
               R"(,"panes":[{"paneindex":0,"optype":1,"terid":7,"videoid":1}]}]})";
    };
    // The rows vary who the master is, the chairfollow value and the style the device had before.
    // Engine mode 16 becomes style 104. For other participants the first flag of setMasterLayout
    // tells whether the style changed: 1 coming from 4, but 0 coming from 100, which counts as the
    // same style as 104.
    const struct
    {
        const char *name;
        int confMode;
        bool master;
        int chairfollow;
        int prevStyle;
        bool accepted; // setSdkLayoutData
        bool fourK;
        std::vector<std::string> calls;
        bool storedInCache;
    } cases[] = {
        {"free conference mode: skipped", 0, false, 0, -1, true, false, {}, false},
        {"not master",
         1,
         false,
         0,
         4,
         true,
         false,
         {"setSdkLayoutData(16)", "setMasterStyle(104)",
          "setMasterLayout(10001,104,[0/1/7/1/0/],110)"},
         true},
        {"not master, same style",
         1,
         false,
         1,
         100,
         true,
         false,
         {"setSdkLayoutData(16)", "setMasterStyle(104)",
          "setMasterLayout(10001,104,[0/1/7/1/0/],010)"},
         true},
        {"master, chair follows 0",
         1,
         true,
         0,
         4,
         true,
         false,
         {"setSdkLayoutData(16)", "setMasterStyle(104)", "setSdkMasterLayout(104,1)"},
         true},
        {"master, chair follows 2, own style differs", 1, true, 2, 4, true, false, {}, false},
        {"master, chair follows 2, no own style",
         1,
         true,
         2,
         -1,
         true,
         false,
         {"setSdkLayoutData(16)", "setMasterStyle(104)", "setSdkMasterLayout(104,0)"},
         true},
        {"master, chair follows 3, own style differs", 1, true, 3, 4, true, false, {}, true},
        {"mode manager refuses", 1, false, 0, 4, false, false, {"setSdkLayoutData(16)"}, true},
    };
    // For the master, chairfollow 0 applies the layout. With 2 it is applied only if the device
    // has no style of its own; if that differs, the layout is not even stored. With 3 and a
    // differing style it is stored but not applied. A refusal by the mode manager comes after
    // storing, so the cache holds the layout all the same.
    for (const auto &c : cases) {
        clearCalls();
        // Puts an empty layout back, whose mode is -1. That is how the check below tells a stored
        // layout (16) from a skipped one.
        cache.updateConfLayout(slothjson::RRtcSDKZQLayoutInfo_t());
        setConfMode(c.confMode);
        beMaster(c.master);
        modes.masterStyle = c.prevStyle;
        modes.sdkDataAccepted = c.accepted;
        // The engine gets 100 in every row, even if its layout was skipped or refused by the mode
        // manager; the outcome is visible only in the calls and in the cache.
        EXPECT_EQ(send(kLayouts + ":id:sdk", 1, body(c.chairfollow, 16), "rtcengine").result.code,
                  100u)
            << c.name;
        std::vector<std::string> expected = c.calls;
        EXPECT_EQ(modes.calls, expected) << c.name;
        EXPECT_EQ(cache.selectSysncLayoutInfo().layoutmode, c.storedInCache ? 16 : -1) << c.name;
        // The next-poll flag is written along with the layout, so it says something about this row
        // only if the layout was stored. It is then true for chairfollow 2 and false for the
        // others.
        if (c.storedInCache) {
            EXPECT_EQ(cache.isNextPoll(), c.chairfollow == 2) << c.name;
        }
        // The log entry is written before any decision is taken, so even a skipped layout leaves
        // one.
        EXPECT_EQ(thread.calls, std::vector<std::string>{"writeSDKScreenZQLayoutLog"}) << c.name;
    }

    // A 4K device does not take the master layouts of 7 to 25 panes.
    clearCalls();
    slothjson::RProductOptions_t product = cache.getProductOptions();
    // Product type 1 marks the 4K device here. Engine mode 12 becomes style 16; the data and the
    // style are still handed over, but the setMasterLayout call that the other participants got
    // above must not follow.
    product.pdtype = 1;
    cache.setProductOptions(product);
    setConfMode(1);
    beMaster(false);
    modes.sdkDataAccepted = true;
    EXPECT_EQ(send(kLayouts + ":id:sdk", 1, body(0, 12), "rtcengine").result.code, 100u);
    EXPECT_EQ(modes.calls,
              (std::vector<std::string>{"setSdkLayoutData(12)", "setMasterStyle(16)"}));
}

// ---- small updates --------------------------------------------------------------------

TEST_F(ModeMgrProcessTest, NoticesForTheModeManagerAndTheSelectionThread)
{
    // Each row gives the exact calls on both recorders, so a notice that goes to only one of them
    // is also shown not to reach the other. Several bodies are plain letters like "s" because
    // these handlers hand the text on without decoding it.
    const struct
    {
        const char *suffix;
        std::string data;
        unsigned code;
        std::vector<std::string> modeCalls;
        std::vector<std::string> threadCalls;
    } cases[] = {
        {":screens", "s", 100, {"screenCountChanged(s)"}, {}},
        {":id:screencout", "c", 100, {"screenCountChanged(c)"}, {}},
        {":id:rects:id:size", "z", 100, {"updateRectMinSize(z)"}, {}},
        {":id:render:visible", "", 100, {}, {"setSendMessageFlag"}},
        {":id:selectvideos:ack", "a", 100, {}, {"updateVideoAndTransNetScreen(a)"}},
        {":id:geometry", R"({"modeid":10002})", 100, {R"(updateGeometry({"modeid":10002}))"}, {}},
        {":iframe", "k", 100, {"requestIFrame(k)"}, {}},
        {":id:thumbnail",
         R"({"value":false})",
         100,
         {"setLayoutThumbnail(2,1)"},
         {"setSendMessageFlag"}},
        {":id:thumbnail",
         R"({"value":true})",
         100,
         {"setLayoutThumbnail(1,1)"},
         {"setSendMessageFlag"}},
        {":id:sdktemplate",
         R"({"templatelayouts":[{"templateid":1},{"templateid":2}]})",
         100,
         {"setSdkTemplateLayout(2)"},
         {}},
        {":screens:finished",
         "",
         100,
         {"start", "useZQTemplateLayouts", "modeLayoutProcess"},
         {"updateMeetingState(1)"}},
    };
    // The thumbnail rows show the translation of the switch: true becomes state 1 and false state
    // 2, each with the recompute flag set. The last row fixes the start-up order: start the
    // manager, load the templates, then run the layout process, while the selection thread learns
    // that the meeting is on.
    for (const auto &c : cases) {
        clearCalls();
        // The sender is derived from the suffix because the template row is accepted from the
        // engine only; sent as "client" it would end in 104.
        EXPECT_EQ(send(kLayouts + c.suffix, 1, c.data, senderOf(c.suffix)).result.code, c.code)
            << c.suffix;
        EXPECT_EQ(modes.calls, c.modeCalls) << c.suffix;
        EXPECT_EQ(thread.calls, c.threadCalls) << c.suffix;
    }

    // An audience's geometry also goes to the selection thread.
    clearCalls();
    // The same body reached only the mode manager in the table above. Being an audience member is
    // the one thing that changes here, and it adds the call with mode 10002.
    cache.setAudience("1");
    send(kLayouts + ":id:geometry", 1, R"({"modeid":10002})");
    EXPECT_EQ(thread.calls, std::vector<std::string>{"setAudienceSelectVideo(10002,0)"});
    // A geometry that does not decode never becomes an empty audience layout.
    for (const std::string &bad :
         {std::string("not json"), std::string(R"({"modeid":"10002"})"), std::string(3000, '[')}) {
        // The three bodies are no JSON at all, a mode id of the wrong type, and 3000 nested
        // brackets. The mode manager takes the geometry as raw text and could not reject it in
        // advance, so its empty list shows that decoding comes before both calls.
        clearCalls();
        const auto answer = send(kLayouts + ":id:geometry", 1, bad);
        EXPECT_EQ(answer.result.code, 107u) << bad.substr(0, 40);
        EXPECT_EQ(answer.data, "json error");
        EXPECT_TRUE(thread.calls.empty()) << bad.substr(0, 40);
        EXPECT_TRUE(modes.calls.empty()) << bad.substr(0, 40);
    }

    // A refused key frame.
    modes.iframeResult = 1;
    // Any result other than 0 from the mode manager would leave the user without a key frame, so
    // the answer must not be 100; it carries a code and text of its own that name the engine as
    // the source.
    const auto refused = send(kLayouts + ":iframe", 1, "k");
    EXPECT_EQ(refused.result.code, 106000002u);
    EXPECT_EQ(refused.result.des, "rtcengine[1RequestKeyFrame error]");

    // A running manager is not started again; a running thread sends.
    clearCalls();
    // Finished screens can be reported more than once. The second time must not start the manager
    // or reload templates, but the meeting state is still passed on, after the running thread has
    // been told to send.
    modes.running = true;
    thread.running = true;
    send(kLayouts + ":screens:finished", 1);
    EXPECT_TRUE(modes.calls.empty());
    EXPECT_EQ(thread.calls, (std::vector<std::string>{"sendMessage(1)", "updateMeetingState(1)"}));

    // Without a selection thread nothing is asked of one.
    ctrl.setVideoThread(nullptr);
    EXPECT_EQ(send(kLayouts + ":id:render:visible", 1).result.code, 100u);
    EXPECT_EQ(send(kLayouts + ":id:thumbnail", 1, R"({"value":true})").result.code, 100u);
}

TEST_F(ModeMgrProcessTest, PollListsGoToTheTerminalManagerAndTheUi)
{
    // Two empty entries are enough: the terminal manager's recorder only counts them, and the
    // empty objects show that an entry's members may be left out.
    const std::string body = R"({"pollLists":[{},{}]})";
    EXPECT_EQ(send(kLayouts + ":pollList", 1, body, "rtcengine").result.code, 100u);
    EXPECT_EQ(terms.calls, std::vector<std::string>{"updatePollList(2)"});
    const auto pushed = ui.pushesOf(kLayouts + ":pollList");
    ASSERT_EQ(pushed.size(), 1u);
    // The UI gets the text as the engine sent it. Decoding and writing it again would spell out
    // default members and no longer match.
    EXPECT_EQ(pushed[0].data, body);
}

// Only the engine sets what the media processors lay out and poll: the same
// messages from anyone else change nothing and reach no one.
TEST_F(ModeMgrProcessTest, EngineLayoutsAndPollListsOnlyFromTheEngine)
{
    // Master role and chair mode are set so that nothing but the sender can be the reason for the
    // refusals below.
    setConfMode(1);
    beMaster(true);
    // The layout is kept as text, so one comparison at the end covers all its fields.
    const std::string layoutBefore = encoded(cache.selectSysncLayoutInfo());
    const struct
    {
        const char *topic;
        const char *data;
    } cases[] = {
        {":id:sdk", R"({"layoutinfos":[{"layouttype":1,"layoutmode":16}]})"},
        {":id:sdktemplate", R"({"templatelayouts":[{"templateid":1}]})"},
        {":pollList", R"({"pollLists":[{},{}]})"},
    };
    // All three bodies decode, and the senders include an empty name and one that merely begins
    // with "client". The answer is 104 with "from error" and not 107 with "json error", which
    // tells a wrong sender from a wrong body.
    for (const auto &c : cases)
        for (const char *from : {"client", "davevo", "client:pad", ""}) {
            clearCalls();
            const auto answer = send(kLayouts + c.topic, 1, c.data, from);
            EXPECT_EQ(answer.result.code, 104u) << c.topic << " from " << from;
            EXPECT_EQ(answer.data, "from error") << c.topic << " from " << from;
            EXPECT_TRUE(modes.calls.empty()) << c.topic << " from " << from;
            EXPECT_TRUE(terms.calls.empty()) << c.topic << " from " << from;
        }
    // Checked once after the loop: clearCalls does not touch the pushes, so a push caused by any
    // of the combinations would still be here.
    EXPECT_TRUE(ui.pushes().empty());
    EXPECT_EQ(encoded(cache.selectSysncLayoutInfo()), layoutBefore);
}

// Bodies of the wrong kind, with missing or huge members: a clear error, no
// change anywhere.
TEST_F(ModeMgrProcessTest, HostileBodiesAreRefusedWithoutChanges)
{
    setConfMode(1);
    beMaster(true);
    // 200000 opening brackets, a nesting far deeper than any real body. A decoder that recursed
    // once per level without a limit could run out of stack, so it has to give up with an error.
    const std::string huge(200000, '[');
    const std::string layoutBefore = encoded(cache.selectSysncLayoutInfo());
    // The bodies cover wrong containers, wrong member types and numbers out of range: 99999999999
    // does not fit a 32-bit integer and 1e400 does not fit a double. Terminal 4294967297 is 2^32 +
    // 1; cut to 32 bits it would become terminal 1 and pass the check for ids of 0 or below.
    const struct
    {
        const char *topic;
        std::string data;
    } cases[] = {
        {":id:sdk", "not json"},
        {":id:sdk", R"({"layoutinfos":{"layouttype":1}})"},
        {":id:sdk", R"({"layoutinfos":[{"layouttype":"1"}]})"},
        {":id:sdk", R"({"layoutinfos":[{"layoutmode":99999999999}]})"},
        {":id:sdk", huge},
        {":id:sdktemplate", R"({"templatelayouts":[{"templateid":"x"}]})"},
        {":id:sdktemplate", R"({"templatelayouts":[{"templateid":1e400}]})"},
        {":id:thumbnail", R"({"value":"true"})"},
        {":id:thumbnail", R"([])"},
        {":id:selectterminal", R"({"terminfo":[],"bSelected":true})"},
        {":id:selectterminal", R"({"terminfo":{"terminalid":4294967297},"bSelected":true})"},
        {":id:selectterminal", huge},
        {":pollList", R"({"pollLists":7})"},
        {"layouts:id:filter", R"({"isfilterNoVideo":"yes"})"},
        {"layouts:id:filter", ""},
    };
    for (const auto &c : cases) {
        clearCalls();
        // Entries that start with a colon are suffixes of the common stem; the filter topic is
        // already complete.
        const std::string topic = c.topic[0] == ':' ? kLayouts + c.topic : std::string(c.topic);
        // The engine's topics are sent in the engine's name so that they get past the sender check
        // and their bodies are really decoded.
        const auto answer = send(topic, 1, c.data, senderOf(topic));
        // An empty body is an error for the filter, unlike for some queries, where it stands for
        // the defaults: switching a filter needs an explicit value. The printed body is cut to 60
        // characters so that a failure does not print the huge ones.
        EXPECT_EQ(answer.result.code, 107u) << c.topic << " " << c.data.substr(0, 60);
        EXPECT_EQ(answer.data, "json error") << c.topic;
        EXPECT_TRUE(modes.calls.empty()) << c.topic;
        EXPECT_TRUE(engine.calls.empty()) << c.topic;
        EXPECT_TRUE(terms.calls.empty()) << c.topic;
    }
    // These checks cover the whole loop. Nothing was pushed, the conference layout is unchanged
    // and no terminal became selected, so a refused body left no trace in the cache places watched
    // here.
    EXPECT_TRUE(ui.pushes().empty());
    EXPECT_EQ(encoded(cache.selectSysncLayoutInfo()), layoutBefore);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Selected), 0u);
}
