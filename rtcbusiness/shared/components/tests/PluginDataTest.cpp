/*
 * One thread keeps rewriting the room name and a terminal record while the test's own thread asks
 * the plug-in manager for its component data, which is built from those same records. Both threads
 * reach the two components through the manager's singleton, so it is initialised first and
 * released at the end. After the writer has been joined, one more query must show the name written
 * last.
 */
#include "messages/RRazUvodaData_t.h"
#include "messages/RTerminalInfo_t.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The component data read while the engine's thread writes the room and
// terms records: every answer is whole, and the last one carries the last
// writes (the sanitizer builds check that no record is read outside its
// lock).
TEST(PluginDataTest, ComponentDataReadsRoomAndTermsUnderTheirLocks)
{
    // A manager that is still initialised would answer the InitPluginMgr below with code 102
    // instead of 100, so the test starts from a released one.
    RRtcPluginMgr::release();
    if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
        bridge->release();
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    slothjson::RMessage_t init =
        RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "{}");
    ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
    RRtcRoomComponent *room = mgr->getRoomComponet();
    RRtcTermComponent *terms = mgr->getTermComponet();
    ASSERT_NE(room, nullptr);
    ASSERT_NE(terms, nullptr);

    const int rounds = 300;
    std::thread writer([&] {
        for (int i = 0; i < rounds; ++i) {
            // The run of n's grows from 0 to 39 letters and then starts over, so the name changes
            // its length from each write to the next; the number at the end tells which write it
            // was.
            room->setRoomName("room-name-" + std::string(static_cast<size_t>(i % 40), 'n') +
                              std::to_string(i));
            slothjson::RTerminalInfo_t t;
            t.termname = "peer-" + std::string(static_cast<size_t>(i % 40), 'p');
            terms->setTermInfo(0, t);
        }
    });
    for (int i = 0; i < rounds; ++i) {
        slothjson::RMessage_t req =
            RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "");
        ASSERT_EQ(mgr->getRazUvodaData(&req).result.code, 100u);
    }
    writer.join();

    slothjson::RMessage_t req =
        RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "");
    const slothjson::RMessageResponse_t r = mgr->getRazUvodaData(&req);
    ASSERT_EQ(r.result.code, 100u);
    // The last write has i = 299, and 299 % 40 is 19, so the expected name is "room-name-",
    // nineteen n's and "299".
    const std::string last = "room-name-" +
                             std::string(static_cast<size_t>((rounds - 1) % 40), 'n') +
                             std::to_string(rounds - 1);
    EXPECT_NE(r.data.find(last), std::string::npos);
    RRtcPluginMgr::release();
}

} // namespace
