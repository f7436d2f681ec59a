// Which camera the meeting opens and whether it opens at the join.
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include <gtest/gtest.h>

using Zq::RRtc::RRazUvodaComponent;
using Zq::RRtc::RRtcTermComponent;

// The configured camera while the SDK lists it, else the first listed.
TEST(LocalCameraChoice, TheConfiguredCameraOrTheFirstListed)
{
    struct Row
    {
        std::vector<std::string> listed;
        std::string configured, chosen;
    };
    const Row rows[] = {
        {{"cam-a", "cam-b"}, "cam-b", "cam-b"},
        {{"cam-a", "cam-b"}, "", "cam-a"},
        {{"cam-a", "cam-b"}, "unplugged", "cam-a"},
        {{}, "cam-b", ""},
        {{}, "", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(RRazUvodaComponent::chooseCamera(row.listed, row.configured), row.chosen)
            << row.configured;
}

// A rejoin restores the camera as it was; a first join follows the user's
// choice where the meeting carries video.
TEST(LocalCameraChoice, TheCameraOpensAsTheJoinChoseOrAsBeforeTheRejoin)
{
    struct Row
    {
        std::vector<bool> saved;
        bool enableVideo, joinCameraOn, open;
    };
    const Row rows[] = {
        {{}, true, true, true},
        {{}, true, false, false},
        {{}, false, true, false},
        {{true, false, true}, true, true, false},  // rejoin, camera was off
        {{true, true, false}, false, false, true}, // rejoin, camera was on
        {{false, true, true}, true, false, false}, // no rejoin recorded
        {{true, true}, true, false, false},        // not three flags
    };
    int i = 0;
    for (const Row &row : rows)
        EXPECT_EQ(RRtcTermComponent::openCameraAtJoin(row.saved, row.enableVideo, row.joinCameraOn),
                  row.open)
            << "row " << i++;
}
