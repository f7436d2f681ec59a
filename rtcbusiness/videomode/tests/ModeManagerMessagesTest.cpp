// What the version-3 mode manager tells the engine and the user interface
// beyond the layouts themselves: key frames asked for the streams shown.

#include "HubRecorders.h"
#include "ModeTestSupport.h"

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/videomode/RModeMgrBusinessV3.h"

#include <gtest/gtest.h>

#include <memory>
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
