// The room data proxy: what the room side learns reaches the conference
// cache of the master control it was given, reads answer from there, and a
// master control that goes away is forgotten rather than written into.
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <memory>

using Zq::RRtc::RRazUvodaCache;
using Zq::RRtc::RRoomTmrDataProxy;
using Zq::RRtc::RRtcMasterControl;

namespace {

Zq::RRazUvodaItemState terminal(std::uint32_t termId, int suid, Zq::eAudioState audio,
                                Zq::eVideoState video)
{
    Zq::RRazUvodaItemState s;
    s.setTerId(termId);
    s.setSuid(suid);
    s.setAudioState(audio);
    s.setVideoState(video);
    s.setOnline(true);
    return s;
}

} // namespace

TEST(RoomDataProxy, WritesReachTheCacheAndReadsComeFromIt)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
    proxy->setMasterControl(&ctrl);
    cache.addItem(1, terminal(1, 1001, Zq::Mute, Zq::Open));
    cache.addItem(2, terminal(2, 9001, Zq::UnMute, Zq::Closed));

    proxy->setOwerTermId(1);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Own), 1u);
    EXPECT_EQ(proxy->terminalSuid(1), 1001);
    EXPECT_EQ(proxy->terminalSuid(2), 9001);
    // Muted gives 2, an open camera 1.
    EXPECT_EQ(proxy->localAudioState(), 2);
    EXPECT_EQ(proxy->localVideoState(), 1);
    EXPECT_FALSE(proxy->localIsLockType());
    proxy->setConfTermIdByType(Zq::eTerminalType_LockFocus, 1);
    EXPECT_TRUE(proxy->localIsLockType());
    proxy->setConfTermIdByType(Zq::eTerminalType_Chair, 2);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Chair), 2u);

    // Room states become the conference activity; in the meeting (2) also
    // marks the meeting as joined.
    proxy->updateRoomState(1);
    EXPECT_EQ(cache.selectConfActivity(), 1);
    EXPECT_FALSE(cache.selectJoinMeetState());
    proxy->updateRoomState(2);
    EXPECT_EQ(cache.selectConfActivity(), 2);
    EXPECT_TRUE(cache.selectJoinMeetState());
    proxy->setMasterControl(nullptr);
}

TEST(RoomDataProxy, WithoutAMasterControlNothingIsWrittenAndReadsAreZero)
{
    RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
    auto cache = std::make_unique<RRazUvodaCache>();
    cache->addItem(1, terminal(1, 1001, Zq::Mute, Zq::Open));
    {
        RRtcMasterControl ctrl{cache.get()};
        proxy->setMasterControl(&ctrl);
        proxy->setOwerTermId(1);
        EXPECT_EQ(proxy->terminalSuid(1), 1001);
    }
    // The master control went: the proxy forgot it.
    EXPECT_EQ(proxy->masterControl(), nullptr);
    proxy->setOwerTermId(5);
    proxy->updateRoomState(2);
    EXPECT_EQ(cache->selectConfTermIdByType(Zq::eTerminalType_Own), 1u);
    EXPECT_EQ(proxy->terminalSuid(1), 0);
    EXPECT_EQ(proxy->localAudioState(), 0);
    EXPECT_EQ(proxy->localVideoState(), 0);
    EXPECT_FALSE(proxy->localIsLockType());
}
