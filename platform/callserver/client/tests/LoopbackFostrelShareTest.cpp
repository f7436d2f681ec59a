// The loopback MC's share permissions at the client interface: the chair's
// change is told back with the fields its mask names, kept in the
// conference's status (also after the chair has passed on), and refused from
// anyone else.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/tests/JoinedLoopbackFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace IFOSTREL;
using namespace std::chrono_literals;

namespace {

class ShareSink : public IFostrelInfoSink, public NotedEvents
{
public:
    void OnIndConfStatusToTerm2(uint64_t, int32_t, int32_t mask,
                                const SharePropertyRecord &share) override
    {
        note("told " + std::to_string(mask) + " " + describe(share));
    }
    void OnRspConfStatus(bool, uint64_t, const ConfStatusRecord &status,
                         const ReasonInfo &) override
    {
        note("status " + describe(status.share));
    }

private:
    static std::string describe(const SharePropertyRecord &s)
    {
        return "actor " + std::to_string(s.allow_share_actor) + " limit " +
               std::to_string(s.shareLimitTimes) + " watermark " +
               std::to_string(s.isWaterMark ? 1 : 0);
    }
};

class LoopbackSharePermissions : public JoinedLoopback<ShareSink>
{
protected:
    void set(int32_t mask, bool masterOnly, int32_t limit, bool watermark)
    {
        MCConfShareStatus status;
        status.allowShareMasterOnly = masterOnly;
        status.shareLimitTimes = limit;
        status.isWaterMark = watermark;
        raw->IndConfStatusToMC2(42, mc->ownTermId(), mask, status);
    }
};

TEST_F(LoopbackSharePermissions, TheChairsChangeIsToldBackKeptAndRefusedFromOthers)
{
    using Events = std::vector<std::string>;
    // Each change carries only its own field; the others stay as they were.
    set(0x20, true, 600, true);
    EXPECT_EQ(after(), (Events{"told 32 actor 2 limit 600 watermark 0"}));
    set(0x10, true, 0, false);
    EXPECT_EQ(after(), (Events{"told 16 actor 1 limit 600 watermark 0"}));
    set(0x40, false, 0, true);
    EXPECT_EQ(after(), (Events{"told 64 actor 1 limit 600 watermark 1"}));
    // A mask naming none of them changes and tells nothing.
    set(0x08, false, 5, false);
    EXPECT_EQ(after(), Events{});
    raw->ReqZQConfStatus(42, mc->ownTermId(), 0);
    EXPECT_EQ(after(), (Events{"status actor 1 limit 600 watermark 1"}));

    // Once the chair has passed on, ours is refused, and the status still
    // holds what the conference has.
    const int32_t bob = mc->addBot(6001, "bob");
    mc->chairTransfer(bob);
    after();
    set(0x20, false, 300, false);
    EXPECT_EQ(after(), Events{});
    raw->ReqZQConfStatus(42, mc->ownTermId(), 0);
    EXPECT_EQ(after(), (Events{"status actor 1 limit 600 watermark 1"}));
    EXPECT_EQ(mc->shareProperties().shareLimitTimes, 600);
}

} // namespace
