// The plug-in manager's shared records under concurrent use: the public
// cache is written from the REST and engine threads while the facade asks
// for the component data and others read the cache's entries.

#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

void releaseAll()
{
    RRtcPluginMgr::release();
    if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
        bridge->release();
}

TEST(PluginMgrThreads, ComponentDataIsCopiedWhileThePublicCacheIsWritten)
{
    releaseAll();
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init = RMessageTool::make_msg(
        RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), R"({"appid":"a"})");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    RRtcPublicCache *pub = mgr->getPublicCache();
    ASSERT_NE(pub, nullptr);

    std::atomic<int> written{0};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; !stop.load(); ++i) {
            pub->setToken("token-" + std::to_string(i));
            pub->setUserName(std::string(64, static_cast<char>('a' + i % 26)));
            pub->setMeetingIsMute(i % 2 == 0);
            slothjson::RMessageHeader_t header;
            header.endpoint = "rooms:id:join";
            pub->setTempHeader(header);
            pub->setValue("Other", i);
            written.fetch_add(1);
        }
    });
    int copies = 0;
    // Copies interleave with writes: at least a few of each happen together.
    while (copies < 200 || written.load() < 50) {
        slothjson::RMessage_t req = RMessageTool::make_msg(
            RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 2), std::string());
        const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
        ASSERT_EQ(r.result.code, 100u);
        EXPECT_EQ(r.data.find("token-"), std::string::npos);
        boost::any value;
        pub->getValue("Other", value);
        (void)pub->getTempHeader();
        ++copies;
    }
    stop = true;
    writer.join();
    releaseAll();
}

} // namespace
