/*
 * Pins down the contract of TermCache, a table of positive ids whose operations reach only the
 * slots within an active length. Each test starts from a fresh cache and runs its calls in a fixed
 * order, so later expectations rest on the slots that earlier calls filled, freed or hid.
 */
#include "rtcengine/managers/TermCache.h"

#include <gtest/gtest.h>

using VimoroRtc::TermCache;

TEST(TermCache, TheDuplicateScanCoversTheWholeActiveRangeBeforeAFreeSlotIsTaken)
{
    TermCache c;
    EXPECT_EQ(c.TermCacheAddTermHander(5), 0);
    EXPECT_EQ(c.TermCacheAddTermHander(7), 0);
    EXPECT_EQ(c.TermCacheDeleteTermHander(5), 0);
    // The slots now read [free, 7]. A scan that stopped at the first free slot would store 7
    // twice, and a single delete would then leave a copy behind.
    EXPECT_EQ(c.TermCacheAddTermHander(7), -1) << "7 sits behind the hole";
    EXPECT_EQ(c.TermCacheAddTermHander(9), 0) << "lands in the freed first slot";
    EXPECT_EQ(c.TermCacheIsExsitHander(9), 1);
    EXPECT_EQ(c.TermCacheIsExsitHander(5), 0);
    EXPECT_EQ(c.TermCacheDeleteTermHander(5), -1) << "not present";
}

TEST(TermCache, IdsBelowOneAreRefusedByEveryOperation)
{
    TermCache c;
    for (int id : {0, -1, -1000}) {
        EXPECT_EQ(c.TermCacheAddTermHander(id), -1) << id;
        EXPECT_EQ(c.TermCacheDeleteTermHander(id), -1) << id;
        // Since -1 is non-zero, a caller using the result as a plain condition would take a
        // refused id for a present one.
        EXPECT_EQ(c.TermCacheIsExsitHander(id), -1) << id << ": a refusal, not absence";
    }
}

TEST(TermCache, TheActiveLengthBoundsEveryOperation)
{
    TermCache c;
    EXPECT_EQ(c.TermCacheInitHander(0), -1);
    EXPECT_EQ(c.TermCacheInitHander(-3), -1);
    for (int id = 1; id <= 21; ++id)
        ASSERT_EQ(c.TermCacheAddTermHander(id), 0);
    EXPECT_EQ(c.TermCacheIsExsitHander(21), 1) << "the refused lengths changed nothing";

    // Slot 20 holds 21; a length of 10 hides it from the check, the add and
    // the delete.
    ASSERT_EQ(c.TermCacheInitHander(10), 0);
    EXPECT_EQ(c.TermCacheIsExsitHander(21), 0);
    EXPECT_EQ(c.TermCacheDeleteTermHander(21), -1);
    // This add can succeed only because setting the length to 10 also emptied those ten slots,
    // which held ids 1 to 10.
    EXPECT_EQ(c.TermCacheAddTermHander(21), 0) << "again, now within the first ten";
    for (int id = 100; id < 109; ++id)
        ASSERT_EQ(c.TermCacheAddTermHander(id), 0);
    EXPECT_EQ(c.TermCacheAddTermHander(200), -1) << "ten slots, all taken";
    EXPECT_EQ(c.TermCacheClearHander(), 0);
    EXPECT_EQ(c.TermCacheIsExsitHander(21), 0) << "cleared within the active length";

    // A longer length brings the hidden id back into view until a reset.
    ASSERT_EQ(c.TermCacheInitHander(5000), 0) << "taken as 1024";
    // Had only the previous ten slots been cleared, the old 21 in slot 20 would show up again
    // here.
    EXPECT_EQ(c.TermCacheIsExsitHander(21), 0) << "1024 clears every slot";
    ASSERT_EQ(c.TermCacheInitHander(3), 0);
    for (int id = 1; id <= 3; ++id)
        ASSERT_EQ(c.TermCacheAddTermHander(id), 0);
    EXPECT_EQ(c.TermCacheAddTermHander(4), -1) << "full";
    ASSERT_EQ(c.TermCacheResetHander(), 0);
    EXPECT_EQ(c.TermCacheAddTermHander(4), 0) << "1024 slots again";
    EXPECT_EQ(c.TermCacheIsExsitHander(1), 0);
}

TEST(TermCache, AFullTableRefusesTheNewIdAndKeepsTheOld)
{
    TermCache c;
    for (int id = 1; id <= TermCache::kSize; ++id)
        ASSERT_EQ(c.TermCacheAddTermHander(id), 0);
    // Ids 1 to kSize fill the table exactly, so this is the first id without a slot; the checks
    // below show that neither end was overwritten.
    EXPECT_EQ(c.TermCacheAddTermHander(TermCache::kSize + 1), -1);
    EXPECT_EQ(c.TermCacheIsExsitHander(1), 1);
    EXPECT_EQ(c.TermCacheIsExsitHander(TermCache::kSize), 1);
}
