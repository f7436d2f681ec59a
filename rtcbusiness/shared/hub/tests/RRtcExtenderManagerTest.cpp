/*
 * Drives the extender manager of a real master control and checks its answers together with what
 * it leaves in the screen cache and in the mode manager. The fixture's init and leave build JSON
 * requests and hand them straight to the manager, so no message routing takes part. Modes keeps
 * screens and styles in maps and notes removals, while the recording user interface collects
 * pushed messages. The mode manager and the callback are installed before each test body runs, and
 * the mode manager is unhooked afterwards.
 */
#include "HubRecorders.h"

#include "messages/RScreen_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcExtenderManager.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <map>
#include <string>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// A mode manager with room for the three network modes 10001 to 10003.
class Modes : public RRtcModeManagerSeam
{
public:
    bool isScreenExist(const std::string &ip) override { return byIp.count(ip) != 0; }
    slothjson::RScreen_t updateScreen(const std::string &ip, int w, int h) override
    {
        // The lookup creates an entry for an unknown address, so an update without an earlier add
        // leaves a screen that carries nothing but its size.
        slothjson::RScreen_t &s = byIp[ip];
        s.options.resolution.size.w = w;
        s.options.resolution.size.h = h;
        return s;
    }
    bool addScreen(const slothjson::RScreen_t &screen) override
    {
        // The range is checked before the write, so a refused screen leaves the map as it was;
        // mode 10004, for example, gives false.
        if (screen.options.modeid < 10001 || screen.options.modeid > 10003)
            return false;
        // Screens are keyed by address: a second screen with the same address replaces the first.
        byIp[screen.options.ip_options.ip] = screen;
        return true;
    }
    int removeScreen(int modeId) override
    {
        // A removal is only noted. The entry stays in byIp, so tests of a leave look at removed
        // and at the cache, not at this map.
        removed.push_back(modeId);
        return -1;
    }
    void removeScreenFinished() override { ++finished; }
    slothjson::RScreen_t selectScreenById(int id) override
    {
        // The map is keyed by address, so an id needs a walk over the entries; an unknown id gives
        // a default screen.
        for (auto &e : byIp)
            if (e.second.id == id)
                return e.second;
        return slothjson::RScreen_t();
    }
    void storeScreen(const slothjson::RScreen_t &screen) override
    {
        // Unlike addScreen this takes any mode number and overwrites what is stored for the
        // address.
        byIp[screen.options.ip_options.ip] = screen;
    }
    // A mode whose style was never set reads as 0, the value the map creates for it.
    int selectModeStyle(int modeId) override { return styles[modeId]; }
    void updateModeStyleByModeId(int modeId, int style) override { styles[modeId] = style; }

    std::map<std::string, slothjson::RScreen_t> byIp;
    std::map<int, int> styles;
    std::vector<int> removed;
    int finished = 0;
};

class ExtenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setModeManager(&modes);
        ctrl.setDaveVOCallback(&ui);
    }
    void TearDown() override { ctrl.setModeManager(nullptr); }

    slothjson::RMessageResponse_t init(const std::string &ip, int w = 1920, int h = 1080)
    {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("extender", "zq:rmessage:endpoint:razuvoda:extender:init",
                                          "razuvoda", "extender4k", 0, 1),
            R"({"mac_addr":"m-)" + ip + R"(","ip":")" + ip +
                R"(","options":{"name":"x","resolution":{"width":)" + std::to_string(w) +
                R"(,"height":)" + std::to_string(h) + "}}}");
        return manager().initExtender(&msg);
    }
    slothjson::RMessageResponse_t leave(int uid)
    {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("client", "action:device:extender:disconnect", "razuvoda",
                                          "client", 0, 2),
            R"({"id":)" + std::to_string(uid) + "}");
        return manager().extenderDisconnect_v2(&msg);
    }
    // Reads d[a], or d[a][b] when b is given. The path must exist and hold an int, since rapidjson
    // asserts on a missing member or another type.
    static int intOf(const std::string &json, const char *a, const char *b = nullptr)
    {
        rapidjson::Document d;
        d.Parse(json.c_str());
        const rapidjson::Value &v = b ? d[a][b] : d[a];
        return v.GetInt();
    }
    RRtcExtenderManager &manager() { return *ctrl.getRRtcExtenderManager(); }
    // Collects uid to mode pairs from the cache into a map, so comparisons do not depend on the
    // order in which the cache lists its screens.
    std::map<int, int> modeOfUid()
    {
        std::map<int, int> out;
        for (const auto &s : cache.allNetScreen())
            out[s.uid] = s.modeid;
        return out;
    }

    // ctrl is built with a pointer to cache, so cache must be declared before it. modes is
    // declared later and destroyed before ctrl, which is why TearDown unhooks it.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    Modes modes;
    hubtest::RecordingUi ui;
};

} // namespace

// Uids count from 0 and modes from 10001, so the second address gets uid 1 and mode 10002.
TEST_F(ExtenderTest, RegistersAndRecognisesAnAddressAgain)
{
    auto first = init("10.0.0.1");
    EXPECT_EQ(first.result.code, 200u);
    EXPECT_EQ(first.result.des, "noerror");
    EXPECT_EQ(intOf(first.data, "uid"), 0);
    EXPECT_EQ(intOf(first.data, "options", "modeid"), 10001);
    EXPECT_EQ(cache.selectNetScreenByUid(0).scrennName, "screen1");
    // The answer goes to the sender named in the request, but its own sender is not the razuvoda
    // the request was addressed to.
    EXPECT_EQ(first.header.to, "extender4k");
    EXPECT_EQ(first.header.from, "client:7A");

    auto second = init("10.0.0.2");
    EXPECT_EQ(intOf(second.data, "uid"), 1);
    EXPECT_EQ(intOf(second.data, "options", "modeid"), 10002);

    // A known address is answered with 102 instead of 200, yet it still counts: it keeps uid 0,
    // its new width 1280 reaches the cache and no third row appears.
    auto again = init("10.0.0.1", 1280, 720);
    EXPECT_EQ(again.result.code, 102u);
    EXPECT_EQ(again.result.des, "same ip already init");
    EXPECT_EQ(intOf(again.data, "uid"), 0);
    EXPECT_EQ(cache.selectNetScreenByUid(0).w, 1280);
    EXPECT_EQ(cache.allNetScreen().size(), 2u);
}

// After a middle extender leaves, the later one moves down a mode, and the
// next newcomer takes the freed screen id, not one still in use.
TEST_F(ExtenderTest, RenumbersAfterAMiddleOneLeaves)
{
    init("10.0.0.1");
    init("10.0.0.2");
    init("10.0.0.3");
    EXPECT_EQ(modeOfUid(), (std::map<int, int>{{0, 10001}, {1, 10002}, {2, 10003}}));

    // Uid 1 held mode 10002. Once it is gone uid 2 moves from 10003 to 10002, while uid 0 stays
    // where it was.
    EXPECT_EQ(leave(1).result.code, 100u);
    EXPECT_EQ(modeOfUid(), (std::map<int, int>{{0, 10001}, {2, 10002}}));
    EXPECT_EQ(modes.removed, std::vector<int>{10002});
    EXPECT_EQ(modes.finished, 1);
    // Only the extender that moved is told, by a push on the init endpoint that carries its uid
    // and its new mode.
    const auto pushes = ui.pushesOf("zq:rmessage:endpoint:razuvoda:extender:init");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(intOf(pushes[0].data, "uid"), 2);
    EXPECT_EQ(intOf(pushes[0].data, "options", "modeid"), 10002);

    // Uid and mode are chosen separately: 1 is the free uid, but 10001 and 10002 are taken, so the
    // newcomer gets 10003.
    auto newcomer = init("10.0.0.4");
    EXPECT_EQ(intOf(newcomer.data, "uid"), 1);
    EXPECT_EQ(intOf(newcomer.data, "options", "modeid"), 10003);
    EXPECT_EQ(modeOfUid(), (std::map<int, int>{{0, 10001}, {1, 10003}, {2, 10002}}));
    EXPECT_EQ(cache.selectNetScreenByUid(2).ip, "10.0.0.3");
}

TEST_F(ExtenderTest, RefusalsAreReportedAndRecordNothing)
{
    init("10.0.0.1");
    init("10.0.0.2");
    init("10.0.0.3");
    // Modes takes nothing above 10003 and three screens already fill the range, so the fourth has
    // no mode to get.
    auto fourth = init("10.0.0.4");
    EXPECT_EQ(fourth.result.code, RRtcExtenderManager::kExtenderRefused);
    EXPECT_EQ(cache.allNetScreen().size(), 3u);

    slothjson::RMessage_t garbage = RMessageTool::make_msg(
        RMessageTool::make_msg_header("e", "zq:rmessage:endpoint:razuvoda:extender:init", "r", "e",
                                      0, 1),
        "not json");
    EXPECT_EQ(manager().initExtender(&garbage).result.code, 104u);
    EXPECT_EQ(cache.allNetScreen().size(), 3u);

    // An empty array is valid JSON but not an object with an id; it is answered with 104 just like
    // text that does not parse.
    slothjson::RMessage_t badLeave = RMessageTool::make_msg(
        RMessageTool::make_msg_header("c", "action:device:extender:disconnect", "r", "c", 0, 2),
        "[]");
    EXPECT_EQ(manager().extenderDisconnect_v2(&badLeave).result.code, 104u);
    EXPECT_EQ(leave(9).result.code, 100u); // unknown: nothing changes
    EXPECT_EQ(cache.allNetScreen().size(), 3u);
}

TEST_F(ExtenderTest, HeartbeatInfoAndTheOldSlots)
{
    // The body is not JSON, yet the answer is 200: a heartbeat is answered from its header alone,
    // with sender and receiver swapped.
    slothjson::RMessage_t beat = RMessageTool::make_msg(
        RMessageTool::make_msg_header("e", "zq:rmessage:endpoint:razuvoda:extender:heartbeat",
                                      "razuvoda", "extender4k", 0, 0),
        "x");
    const auto answer = manager().heartBeat(&beat);
    EXPECT_EQ(answer.header.to, "extender4k");
    EXPECT_EQ(answer.header.from, "razuvoda");
    EXPECT_EQ(answer.data, "");
    EXPECT_EQ(answer.result.code, 200u);

    // With a fresh cache there is no meeting and the version is an empty string.
    const auto info = manager().getInfo(&beat);
    rapidjson::Document d;
    d.Parse(info.data.c_str());
    EXPECT_FALSE(d["isinmeeting"].GetBool());
    EXPECT_STREQ(d["version"].GetString(), "");

    // There are three slots, 0 to 2, and -1 means none is free. A released slot is handed out
    // again, here 1.
    EXPECT_EQ(manager().giveUid(), 0);
    EXPECT_EQ(manager().giveUid(), 1);
    EXPECT_EQ(manager().giveUid(), 2);
    EXPECT_EQ(manager().giveUid(), -1);
    manager().releaseUid(1);
    EXPECT_EQ(manager().giveUid(), 1);
}

TEST_F(ExtenderTest, ScreenExchangeKeepsTheFirstModesStyle)
{
    init("10.0.0.1");
    init("10.0.0.2");
    // Mode 10002 has no style of its own yet; after the exchange it has 1, while 10001 still has
    // 4, so the style stays with the mode and does not travel with the screen.
    modes.styles[10001] = 4;
    // Both halves of the swap go in one call: uid 0 moves from 10001 to 10002 and uid 1 the other
    // way. Each pair causes one push, two in all.
    slothjson::RUId2ModeIds_t pairs;
    pairs.uid2modeids.resize(2);
    pairs.uid2modeids[0].uid = 0;
    pairs.uid2modeids[0].modeid = 10002;
    pairs.uid2modeids[1].uid = 1;
    pairs.uid2modeids[1].modeid = 10001;
    manager().exchangedScreen(pairs);
    EXPECT_EQ(modes.styles[10001], 4);
    EXPECT_EQ(modes.styles[10002], 1);
    EXPECT_EQ(modes.byIp["10.0.0.1"].options.modeid, 10002);
    EXPECT_EQ(ui.pushesOf("zq:rmessage:endpoint:razuvoda:extender:changemodeid").size(), 2u);
}

// Streams are forwarded to the addresses registered here, so only an IPv4
// literal of the local network is taken; anything else is refused and leaves
// no screen behind.
TEST_F(ExtenderTest, OnlyLocalLiteralAddressesRegister)
{
    const struct
    {
        const char *ip;
        bool taken;
    } rows[] = {
        {"127.0.0.5", true},         {"10.1.2.3", true},     {"172.16.0.1", true},
        {"172.31.255.254", true},    {"192.168.1.20", true}, {"169.254.3.4", true},
        {"172.32.0.1", false},       {"8.8.8.8", false},     {"192.169.0.1", false},
        {"extender.example", false}, {"::1", false},         {"10.0.0.1; rm -rf /", false},
        {"010.0.0.1", false},        {"10.0.0", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.ip);
        EXPECT_EQ(RRtcExtenderManager::isLocalAddress(row.ip), row.taken);
    }
    // The refusal shares code 104 with unreadable bodies, and neither the cache nor the mode
    // manager gets an entry.
    EXPECT_EQ(init("8.8.8.8").result.code, 104u);
    EXPECT_EQ(init("extender.example").result.code, 104u);
    EXPECT_TRUE(cache.allNetScreen().empty());
    EXPECT_TRUE(modes.byIp.empty());
    EXPECT_EQ(init("192.168.1.20").result.code, 200u);
    EXPECT_EQ(cache.allNetScreen().size(), 1u);

    // Adding a screen directly is a second way to register an address, so the same address rule is
    // checked here.
    const auto add = [this](const std::string &body) {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("c", "screen:add", "r", "c", 0, 1), body);
        return manager().addNetExternder(&msg);
    };
    EXPECT_FALSE(add(R"({"id":5,"options":{"modeid":10002,"ip_options":{"ip":"8.8.4.4"}}})"));
    EXPECT_FALSE(add("not json"));
    EXPECT_EQ(modes.byIp.size(), 1u);
    EXPECT_TRUE(add(R"({"id":5,"options":{"modeid":10002,"ip_options":{"ip":"10.9.9.9"}}})"));
    EXPECT_EQ(modes.byIp.count("10.9.9.9"), 1u);
}
