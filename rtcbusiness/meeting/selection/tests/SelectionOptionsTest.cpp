// The selection's value records: its own options and the acknowledgement
// records of stream requests and of stream selections sent to a peer.
#include "platform/corelib/RManualClock.h"
#include "rtcbusiness/meeting/selection/RSelectVideoOptions.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

using namespace Zq::RRtc;

// Both records are moved off their defaults before they are copied, so a copy that left a field at
// its default would fail the comparisons.
TEST(SelectionOptions, DefaultsAndCopies)
{
    RSelectVideoOptions options;
    EXPECT_EQ(options.bindBigRectFunctionVersion(), RSelectVideoOptions::eBindBigRectV2);
    // The number is pinned as well as the name: renumbering the enumerators would pass the check
    // above and fail here.
    EXPECT_EQ(static_cast<int>(options.bindBigRectFunctionVersion()), 1);
    EXPECT_EQ(options.pollDuration(), 30000);
    options.bindBigRectFunctionVersion(RSelectVideoOptions::eBindBigRect);
    options.setPollDuration(120000);
    const RSelectVideoOptions copy(options);
    RSelectVideoOptions assigned;
    assigned = options;
    // One set of checks covers the copy constructor and the assignment. The cast is needed because
    // a braced list must hold a single pointer type, and assigned is not const.
    for (const RSelectVideoOptions *o :
         {&copy, static_cast<const RSelectVideoOptions *>(&assigned)}) {
        EXPECT_EQ(o->bindBigRectFunctionVersion(), RSelectVideoOptions::eBindBigRect);
        EXPECT_EQ(o->pollDuration(), 120000);
    }

    RTransAckReachOptions sent;
    EXPECT_EQ(sent.uid(), -1);
    EXPECT_TRUE(sent.data().empty());
    EXPECT_FALSE(sent.isReach());
    sent.setParam(4, "{\"uid\":4}", false);
    sent.setIsReach(true);
    const RTransAckReachOptions sentCopy(sent);
    EXPECT_EQ(sentCopy.uid(), 4);
    EXPECT_EQ(sentCopy.data(), "{\"uid\":4}");
    EXPECT_TRUE(sentCopy.isReach());
}

TEST(SelectionOptions, AcknowledgementsOfEveryAddress)
{
    RAckReachOptions ack;
    // With nothing recorded the answer is vacuously true, so true alone does not prove that an
    // acknowledgement arrived.
    EXPECT_TRUE(ack.isAllReach()) << "no address";
    EXPECT_FALSE(ack.isReach("10.0.0.1"));
    EXPECT_TRUE(ack.ip2AckReachMap().empty()) << "asking adds nothing";
    ack.setIsReach("10.0.0.1", true);
    ack.setIsReach("10.0.0.2", false);
    EXPECT_FALSE(ack.isAllReach());
    EXPECT_TRUE(ack.isReach("10.0.0.1"));
    EXPECT_FALSE(ack.isReach("10.0.0.2"));
    // Setting a known address again replaces its flag: false becomes true and the map stays at two
    // entries, not three.
    ack.setIsReach("10.0.0.2", true);
    EXPECT_TRUE(ack.isAllReach());
    EXPECT_EQ(ack.ip2AckReachMap().size(), 2u);
    VimoroRtc::RequestVideoParam param;
    param.terId = 7;
    param.srcid = 2;
    param.video_type = 10;
    ack.setParam(param);
    RAckReachOptions copy;
    copy = ack;
    EXPECT_EQ(copy.param().terId, 7);
    EXPECT_EQ(copy.param().video_type, 10);
    EXPECT_EQ(copy.ip2AckReachMap(), ack.ip2AckReachMap());
}

// The thread keeps the options it is given, whole.
TEST(SelectionOptions, TheThreadKeepsItsOptions)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    Zq::RManualClock clock{1000};
    // Declared last, the thread is destroyed before the clock, control and cache it was built on.
    // Its request callback drops everything and returns 0.
    RSelectVideoThread thread(RRtcBusinessConfig(&ctrl), clock,
                              [](const RSelectVideoThread::Requests &) { return 0; });
    EXPECT_EQ(thread.options().pollDuration(), 30000);
    RSelectVideoOptions options;
    options.setPollDuration(5000);
    // Both options now differ from their defaults, so a setter that took over only one of them
    // would be caught.
    options.bindBigRectFunctionVersion(RSelectVideoOptions::eBindBigRect);
    thread.setOpentios(options);
    EXPECT_EQ(thread.options().pollDuration(), 5000);
    EXPECT_EQ(thread.options().bindBigRectFunctionVersion(), RSelectVideoOptions::eBindBigRect);
}
