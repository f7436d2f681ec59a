#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

using namespace VimoroRtc;

TEST(TermInfo, CopiesNeverCarrySubscriptions)
{
    TermInfo entry;
    entry.termid = 4;
    entry.suid = 77;
    entry.sources[3].subscribed = true;
    entry.sharing = true;
    TermInfo copy(entry);
    EXPECT_EQ(copy.termid, 4);
    EXPECT_FALSE(copy.sources[3].subscribed);
    EXPECT_FALSE(copy.sharing);
    copy.term_name = "renamed";
    entry = copy;
    EXPECT_EQ(entry.term_name, "renamed");
    EXPECT_TRUE(entry.sources[3].subscribed);
    EXPECT_TRUE(entry.sharing);
    entry.clearAll();
    EXPECT_FALSE(entry.sources[3].subscribed);
    EXPECT_EQ(entry.usertype, 1);
    EXPECT_EQ(entry.termid, 0);
}

TEST(Records, Defaults)
{
    EXPECT_EQ(TermDeviceInfo().kind, 1);
    EXPECT_EQ(ZQConfigureDualVideo().allow_share_actor, 2);
    EXPECT_EQ(ZQConferenceAbnormal().errorcode, 11000u);
    ZQEngineContext c;
    EXPECT_EQ(c.restAppId, "5f0e1c39a8d27b64e0c93f1a5d7b2e86");
    EXPECT_EQ(c.restSecretKey, "907318");
    EXPECT_EQ(c.restServiceId, "907318");
}

namespace {

class WorkCenterStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        config.fake_engine = true;
        wc.reset(new ShareWorkCenter(nullptr, &config));
    }
    ZQEngineContext config;
    std::unique_ptr<ShareWorkCenter> wc;
};

} // namespace

TEST_F(WorkCenterStateTest, InitialiseAndReleaseTwice)
{
    EXPECT_EQ(wc->GetEngStatus(), GSTATUS_IDLE);
    ASSERT_EQ(wc->Initialize(nullptr, nullptr), 0);
    EXPECT_NE(wc->GetMedia(), nullptr);
    EXPECT_NE(wc->GetFostrelEvent(), nullptr);
    EXPECT_NE(wc->GetJobQueue(), nullptr);
    EXPECT_EQ(wc->platform_type, 1);
    EXPECT_EQ(wc->Release(), 0);
    EXPECT_EQ(wc->Release(), 0);
    EXPECT_EQ(wc->GetMedia(), nullptr);
    // The queue stays, emptied, for the lifetime of the work centre.
    ASSERT_NE(wc->GetJobQueue(), nullptr);
    EXPECT_EQ(wc->GetJobQueue()->Count(), 0);
}

// A share change that cannot be made (a receive without a sender, a state
// of no meaning) leaves the share as it was and is no error; the changes
// that are made answer 0 too.
TEST_F(WorkCenterStateTest, AShareChangeThatCannotBeMadeChangesNothing)
{
    wc->sharedId = 0;
    wc->sharedep_status = 0;
    EXPECT_EQ(wc->DualStreamSafeChangeStatusHander(2, 11, NetWorkScreen(), 0), 0);
    EXPECT_EQ(wc->sharedep_status.load(), 0);
    EXPECT_EQ(wc->DualStreamSafeChangeStatusHander(7, 0, NetWorkScreen(), 0), 0);
    EXPECT_EQ(wc->sharedep_status.load(), 0);
    wc->sharedId = 900;
    EXPECT_EQ(wc->DualStreamSafeChangeStatusHander(2, 11, NetWorkScreen(), 0), 0);
    EXPECT_EQ(wc->sharedep_status.load(), 2);
    EXPECT_EQ(wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0), 0);
    EXPECT_EQ(wc->sharedep_status.load(), 0);
}

TEST_F(WorkCenterStateTest, UserAndTerminalIds)
{
    TermInfo *t = wc->TermAt(12);
    ASSERT_NE(t, nullptr);
    t->termid = 12;
    t->suid = 5001;
    wc->TermAt(13)->suid = 5001; // not in use: termid 0
    wc->SetOwnTermId(12);
    EXPECT_EQ(wc->TermIdOfUser(5001), 12);
    EXPECT_EQ(wc->TermIdOfUser((1ULL << 32) | 5001), -1);
    EXPECT_EQ(wc->TermIdOfUser(4), -1);
    EXPECT_EQ(wc->UserIdOfTerm(12), 5001u);
    for (int id : {-1, 1024})
        EXPECT_EQ(wc->UserIdOfTerm(id), 0u) << id;
    EXPECT_TRUE(wc->IsOwnUser(5001));

    EXPECT_EQ(wc->ApiIdToTermId(5001), 5001);
    EXPECT_EQ(wc->TermIdToApiId(12), 12);
    wc->SetIdMappingEnabled(true);
    // The API threads' forms read only what the worker publishes: the entry
    // in the locked terminal cache (none before the engine is initialised)
    // and the atomic copy of its user id. The meeting scenes map them.
    EXPECT_EQ(wc->ApiIdToTermId(5001), -1);
    t->frameSuid = t->suid;
    EXPECT_EQ(wc->ApiIdToTermId(9), -1);
    EXPECT_EQ(wc->TermIdToApiId(12), 5001);
    EXPECT_EQ(wc->TermIdToApiId(2000), 0);
}

TEST_F(WorkCenterStateTest, StreamSubscriptions)
{
    auto *sink = reinterpret_cast<ZQRenderSink *>(0x1);
    TermInfo *t = wc->TermAt(3);
    t->termid = 3;
    t->suid = 8;
    wc->SetStreamSubscription(3, 2, true, sink);
    EXPECT_TRUE(t->sources[2].subscribed);
    EXPECT_EQ(t->sources[2].sink, sink);
    wc->SetStreamSubscription(3, 2, false, sink);
    EXPECT_FALSE(t->sources[2].subscribed);
    EXPECT_EQ(t->sources[2].sink, nullptr);
    wc->SetStreamSubscription(3, 1, true, sink);
    wc->SetStreamSubscription(3, 4, true, sink);
    wc->SetStreamSubscription(3, -1, false, nullptr);
    EXPECT_FALSE(t->sources[1].subscribed);
    EXPECT_FALSE(t->sources[4].subscribed);
    wc->SetStreamSubscription(1024, 0, true, sink); // ignored
    t->screen.subscribed = true;
    wc->ClearScreenSubscription(8);
    EXPECT_FALSE(t->screen.subscribed);
}

TEST_F(WorkCenterStateTest, TerminalMd5KeepsTheFirstValue)
{
    wc->SetTerminalMd5("");
    wc->SetTerminalMd5("first");
    wc->SetTerminalMd5("second");
    EXPECT_EQ(wc->GetTerminalMd5(), "first");
}

TEST_F(WorkCenterStateTest, JoinMeetingInfoFromTheReply)
{
    config.termUId = 42;
    ConfereceRestfulTool::JoinMeetingInfo info;
    info.audioEnable = "1";
    info.videoEnable = "0";
    info.encryptAlg = "2";
    info.confType = "5";
    info.isAudient = 1;
    info.userId = "314";
    info.thirdConfId = "8001";
    wc->SetJoinMeetingInfo(info, R"({"paasToken":"secret","conference":{"confPwd":"pw"}})");
    const auto &j = wc->joinMeetingInfo;
    EXPECT_TRUE(j.audioEnable);
    EXPECT_FALSE(j.videoEnable);
    EXPECT_TRUE(j.encrypted);
    EXPECT_EQ(j.confKind, 1);
    EXPECT_TRUE(j.isAudient);
    EXPECT_EQ(j.userId, 314);
    EXPECT_EQ(j.ownUserId, 42);
    EXPECT_EQ(j.thirdConfId, "8001");
    EXPECT_EQ(j.rawReply.find("secret"), std::string::npos);
    EXPECT_EQ(j.rawReply.find("pw"), std::string::npos);
    info.confType = "50";
    info.isAudient = 2;
    wc->SetJoinMeetingInfo(info, "{}");
    EXPECT_EQ(j.confKind, 0);
    EXPECT_FALSE(j.isAudient);
}
