// The conference's media processors reported by the engine reach the
// control core's table, where the recording request finds them; a screen
// report changes only a processor the table holds.

#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/components/RRtcControl.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Zq::RRtc;

using Screens = std::vector<std::pair<int, int>>;

Screens screensOf(const VimoroRtc::ZQMediaPInfo &info)
{
    Screens out;
    for (const VimoroRtc::ZQMediaPScreenInfo &s : info.screens)
        out.emplace_back(s.screenid, s.screentype);
    return out;
}

TEST(EngineCallbackMediaProcessors, TheListIsKeptAndScreenReportsChangeOnlyHeldProcessors)
{
    RRtcControl control;
    auto *callback = dynamic_cast<RRtcEngineCallback *>(control.engineCallback());
    ASSERT_NE(callback, nullptr);

    VimoroRtc::ZQMediaPInfo mixer;
    mixer.channelid = 1000;
    mixer.screens.push_back(VimoroRtc::ZQMediaPScreenInfo{1, 4});
    VimoroRtc::ZQMediaPInfo gateway;
    gateway.channelid = 1001;
    callback->onAllMPInfo({mixer, gateway});
    EXPECT_EQ(screensOf(control.selectMPInfo(1000)), (Screens{{1, 4}}));
    EXPECT_EQ(control.selectMPInfo(1001).channelid, 1001);

    struct Row
    {
        const char *what;
        int mpId, screenId, value, op;
        Screens after;
    };
    const std::vector<Row> rows = {
        {"a new screen is appended", 1000, 2, 3, 1, {{1, 4}, {2, 3}}},
        {"a held screen takes the new value, not a second entry", 1000, 2, 4, 1, {{1, 4}, {2, 4}}},
        {"a removal takes the screen out", 1000, 1, 0, 2, {{2, 4}}},
        {"the removal of a screen not held changes nothing", 1000, 9, 0, 2, {{2, 4}}},
        {"another operation changes nothing", 1000, 2, 7, 5, {{2, 4}}},
    };
    for (const Row &row : rows) {
        callback->onMPScreenInfo(row.mpId, row.screenId, row.value, row.op);
        EXPECT_EQ(screensOf(control.selectMPInfo(row.mpId)), row.after) << row.what;
    }

    // A processor the table does not hold is not made up from a screen.
    callback->onMPScreenInfo(1500, 1, 4, 1);
    EXPECT_EQ(control.selectMPInfo(1500).channelid, -1);

    // A new list replaces the old one.
    callback->onAllMPInfo({gateway});
    EXPECT_EQ(control.selectMPInfo(1000).channelid, -1);
}

} // namespace
