// What the version-3 mode manager tells the engine and the user interface
// beyond the layouts themselves: key frames asked for the streams shown, and
// the step log of the layouts handed to the engine.

#include "ModeManagerRig.h"

#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using namespace Zq::RRtc;

namespace {

// The engine's conference control, also answering key-frame requests: the
// streams asked for are kept, terminal 9 is unknown to it.
class KeyFrameEngine : public modetest::RecordingEngine
{
public:
    int requestKeyFrame(int termId, int videoId) override
    {
        keyFrames.emplace_back(termId, videoId);
        return termId == 9 ? -3 : 0;
    }
    std::vector<std::pair<int, int>> keyFrames;
};

class ModeManagerMessagesTest : public TempAppDirSuite
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        manager = std::make_unique<RModeMgrBusinessV3>(RRtcBusinessConfig(&ctrl));
    }
    void TearDown() override
    {
        manager.reset();
        ctrl.setVideoProcess(nullptr);
        ctrl.setDaveVOCallback(nullptr);
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    KeyFrameEngine engine;
    std::unique_ptr<RModeMgrBusinessV3> manager;
};

} // namespace

TEST_F(ModeManagerMessagesTest, KeyFramesAreAskedOfTheEngineStreamByStream)
{
    // Without an engine every request fails.
    EXPECT_EQ(manager->requestIFrame(R"({"terms":[{"termid":2,"videoid":0}]})"), -1);
    ctrl.setVideoProcess(&engine);
    EXPECT_EQ(manager->requestIFrame(R"({"terms":[{"termid":2,"videoid":0},)"
                                     R"({"termid":3,"videoid":1}]})"),
              0);
    EXPECT_EQ(engine.keyFrames, (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}}));
    // Nothing asked, nothing refused.
    EXPECT_EQ(manager->requestIFrame(R"({"terms":[]})"), 0);
    EXPECT_EQ(engine.keyFrames.size(), 2u);
    // A refusal is the answer; the other streams are still asked.
    engine.keyFrames.clear();
    EXPECT_EQ(manager->requestIFrame(R"({"terms":[{"termid":9,"videoid":0},)"
                                     R"({"termid":2,"videoid":0}]})"),
              -3);
    EXPECT_EQ(engine.keyFrames, (std::vector<std::pair<int, int>>{{9, 0}, {2, 0}}));
    // A request that does not decode asks nothing.
    engine.keyFrames.clear();
    for (const char *bad :
         {"", "{", R"({"terms":{"termid":2}})", R"({"terms":[{"termid":"two"}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(manager->requestIFrame(bad), -1);
    }
    EXPECT_TRUE(engine.keyFrames.empty());
}

namespace {

// The selection thread's step log, as the mode manager sees it.
class RecordingStepLog : public RModeStepLogSink
{
public:
    void writeStepLine(const std::string &line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

class StepLogTest : public modetest::ModeManagerRig
{
};

} // namespace

TEST_F(StepLogTest, EveryLayoutHandedToTheEngineIsALineOfTheStepLog)
{
    RecordingStepLog log;
    manager->setStepLog(&log);
    chairMode();
    show();
    manager->setMasterLayout(10001, 4, {modetest::fixedRect(0, 2)}, true, true, false);
    ASSERT_EQ(engine.layouts.size(), 1u);
    ASSERT_EQ(log.lines.size(), 1u);
    const std::regex line(R"(\d{1,2}:\d{1,2}:\d{1,2}:\d{1,3}\tSetScreenZQLayout::layouteType: +4, )"
                          R"(step: +\d+, result: +0\t\n)");
    EXPECT_TRUE(std::regex_match(log.lines[0], line)) << log.lines[0];
    // A refusal is written too, with the engine's answer.
    engine.result = -3;
    manager->setMasterLayout(10001, 100, {}, true, true, false);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("layouteType:  16, "), std::string::npos) << log.lines[1];
    EXPECT_NE(log.lines[1].find("result:  -3\t\n"), std::string::npos) << log.lines[1];
    // Without a step log nothing is written, the engine is still asked.
    manager->setStepLog(nullptr);
    manager->terminalListChanged();
    EXPECT_EQ(engine.layouts.size(), 3u);
    EXPECT_EQ(log.lines.size(), 2u);
}

namespace {

// The current layouts as the user interface receives them, on three
// screens, the main one in the gallery.
class LayoutMessageTest : public modetest::ModeManagerRig
{
protected:
    static constexpr const char *kCurrent =
        "zq:rmessage:endpoint:razuvoda:layout:layouts:id:current";
    std::vector<std::string> pushed()
    {
        std::vector<std::string> out;
        for (const auto &m : ui.pushesOf(kCurrent))
            out.push_back(m.data);
        return out;
    }
    // What the record writer makes of the current layouts now.
    std::string written()
    {
        slothjson::RRtcLayoutInfos_t infos;
        manager->getCurrentlayouts({"1"}, infos);
        return modetest::encoded(infos);
    }
    // The selection thread binds a terminal to a tile of the main screen.
    void bind(int rectId, uint32_t terminal)
    {
        RRtcRectSelectBean bean = cache.findRectSelectByRectId(10001, rectId);
        bean.setTermId(terminal == 0 ? RTermSrcId()
                                     : RTermSrcId(terminal, 0, static_cast<int>(100 + terminal),
                                                  "t" + std::to_string(terminal)));
        cache.updateRectSelectBean(10001, bean);
    }
};

} // namespace

// Every message after the first copies the text of the tiles that stayed the
// same: whatever changed on the main screen of three, the message is the one
// a full write gives.
TEST_F(LayoutMessageTest, EachChangeOfTheMainScreenOfThreeReachesTheMessageInFull)
{
    for (uint32_t id = 5; id <= 12; ++id)
        modetest::joinTerminal(cache, id);
    show(3);
    manager->setLocalLayout(10001, 0, {}, false);
    ASSERT_EQ(cache.selectModeLayoutStyle(10001), 0);
    ASSERT_GE(cache.selectRect(10001).size(), 6u);
    ASSERT_FALSE(pushed().empty());
    EXPECT_EQ(pushed().back(), written());

    // What the pass itself changes on the main screen: the tiles, a place
    // a requested layout fixes and frees; the tiles the selection thread
    // bound meanwhile go out with it.
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"a terminal joined: a tile more", [&] { modetest::joinTerminal(cache, 13); }},
        {"terminal 3 fixed in the third tile",
         [&] { manager->setLocalLayout(10001, 0, {modetest::fixedRect(2, 3)}, false); }},
        {"the other tiles bound, then terminal 3 left",
         [&] {
             for (int rect : {0, 1, 3, 4})
                 bind(rect, static_cast<uint32_t>(rect + 5));
             cache.removeItem(3);
         }},
        {"two left: a tile fewer",
         [&] {
             cache.removeItem(13);
             cache.removeItem(12);
         }},
    };
    for (const auto &[name, change] : steps) {
        const std::size_t before = pushed().size();
        change();
        manager->terminalListChanged();
        ASSERT_EQ(pushed().size(), before + 1) << name;
        EXPECT_EQ(pushed().back(), written()) << name;
        // The same pass again changes nothing and sends nothing.
        manager->terminalListChanged();
        EXPECT_EQ(pushed().size(), before + 1) << name;
    }
}
