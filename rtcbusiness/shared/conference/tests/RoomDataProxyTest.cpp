// The room data proxy: what the room side learns reaches the conference
// cache of the master control it was given, reads answer from there, and a
// master control that goes away is forgotten rather than written into.
#include "messages/RRoomParam_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using Zq::RRtc::RRazUvodaCache;
using Zq::RRtc::RRazuvodarRestfulTable;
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

// The login a room request hands reaches the REST records together: a
// reader on another thread sees one room's login or the other's, never the
// token of one with the domain of the other. The end of the conference
// forgets the application secret and the token, and keeps the domains.
TEST(RoomDataProxy, TheHandedLoginIsWrittenInOneStepAndForgottenAtTheEnd)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRoomTmrDataProxy *proxy = RRoomTmrDataProxy::instance();
    proxy->setMasterControl(&ctrl);
    slothjson::RRoomParam_t rooms[2];
    for (int i = 0; i < 2; ++i) {
        rooms[i].roomId = "room" + std::to_string(i);
        rooms[i].domains = "https://d" + std::to_string(i) + ".example";
        rooms[i].token = "token" + std::to_string(i);
        rooms[i].userName = "user";
        rooms[i].userId = 40 + i;
        rooms[i].companyid = "co" + std::to_string(i);
    }
    std::atomic<bool> stop{false};
    std::atomic<int> mixed{0};
    std::thread reader([&] {
        while (!stop.load()) {
            cache.restfulTable()->modify([&](RRazuvodarRestfulTable::Records &r) {
                if (r.loginRsp.token.empty())
                    return;
                const char t = r.loginRsp.token.back();
                if (r.domains.addr != rooms[t - '0'].domains || r.loginDomain != r.domains.addr ||
                    r.joinRsp.thirdconfid != rooms[t - '0'].roomId ||
                    r.loginReq.companyid != rooms[t - '0'].companyid)
                    mixed.fetch_add(1);
            });
        }
    });
    for (int i = 0; i < 2000; ++i)
        proxy->setEnterRoomInfo(rooms[i % 2], "app", "secret", "server");
    stop.store(true);
    reader.join();
    EXPECT_EQ(mixed.load(), 0);
    EXPECT_EQ(cache.selectRestfulLoginReq().secretkey, "secret");
    EXPECT_EQ(cache.selectRestfulLoginRsp().token, "token1");
    EXPECT_EQ(cache.selectRestfulMeetingDaveVOInfo().addr, "https://d1.example");

    // A request without a domain keeps the stored one.
    slothjson::RRoomParam_t bare = rooms[0];
    bare.domains.clear();
    proxy->setEnterRoomInfo(bare, "app", "secret", "server");
    EXPECT_EQ(cache.selectRestfulDomains().addr, "https://d1.example");

    proxy->clearConferenceInfo();
    EXPECT_EQ(cache.selectRestfulLoginReq().appid, "");
    EXPECT_EQ(cache.selectRestfulLoginReq().secretkey, "");
    EXPECT_EQ(cache.selectRestfulLoginRsp().token, "");
    EXPECT_EQ(cache.selectRestfulDomains().addr, "https://d1.example");
    proxy->setMasterControl(nullptr);
}
