// Other terminals' share requests and starts, from the engine through the
// control core's callback to the conference process and the cache.

#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Zq::RRtc;

class EngineShareRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control = std::make_unique<RRtcControl>();
        callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
        ASSERT_NE(callback, nullptr);
        ASSERT_NE(cache(), nullptr);
        // User 77 is terminal 7.
        Zq::RRazUvodaItemState state;
        state.setSuid(77);
        state.setTerId(7);
        state.setOnline(true);
        control->addItem(state);
    }
    void TearDown() override { control.reset(); }
    RRazUvodaCache *cache() { return control->masterCtrl()->cache(); }

    std::unique_ptr<RRtcControl> control;
    RRtcEngineCallback *callback = nullptr;
};

// The engine raises the request through the hub's full set; the conference
// process keeps the applicant for the chair's answer.
TEST_F(EngineShareRequests, APeersRequestToShareReachesTheCacheThroughTheHub)
{
    ASSERT_EQ(cache()->selectConfTermIdByType(Zq::eTerminalType_ShareApplicant), 0u);
    ZQ::ZQSdk::instance()->getRtcEngineSignals()->OnReqAssistVideoProxy(7);
    EXPECT_EQ(cache()->selectConfTermIdByType(Zq::eTerminalType_ShareApplicant), 7u);
}

TEST_F(EngineShareRequests, AUsersShareStartOpensTheShareOfItsTerminalOnly)
{
    struct Case
    {
        const char *name;
        uint64_t userId;
        int sharer;
    };
    const Case cases[] = {
        {"unknown user", 78, 0},
        {"user id wider than the engine's", (1ull << 32) + 77, 0},
        {"known user", 77, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        callback->onUserScreenStart(c.userId);
        EXPECT_EQ(cache()->selectROtherTermShareInfo().termId, c.sharer);
        EXPECT_EQ(cache()->selectProjectorState(), c.sharer ? 2 : 0);
    }
}

} // namespace
