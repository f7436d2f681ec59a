// The meeting library's engine adapter is the process's one engine port from
// the moment the library is loaded. Without an engine it withholds the room
// facet (the components then skip their engine calls) and its conference
// facet refuses every call; while the engine of the media stand-in exists
// the room facet's calls reach that engine.
#include "rtcbusiness/meeting/engineadapter/RRtcEngineAdapter.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"

#include <gtest/gtest.h>

namespace {

using Zq::RRtc::RRtcEngineAdapter;
using Zq::RRtc::RRtcEnginePort;

TEST(EngineAdapter, InstalledAtLoadAsTheOnePort)
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    ASSERT_EQ(port, &RRtcEngineAdapter::instance());
    EXPECT_EQ(RRtcEnginePort::conferenceEngine(), port->conference());
    EXPECT_EQ(RRtcEnginePort::conferenceEngineOr(nullptr), port->conference());
    EXPECT_EQ(RRtcEnginePort::roomEngine(), port->room());
}

TEST(EngineAdapter, WithoutAnEngineNoRoomAndTheConferenceRefuses)
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    ASSERT_NE(port, nullptr);
    port->release();
    EXPECT_EQ(port->room(), nullptr);
    Zq::RRtc::RRtcConferenceEngine *conference = port->conference();
    ASSERT_NE(conference, nullptr);
    EXPECT_EQ(conference->MuteAudio(3, true), -1);
    EXPECT_EQ(conference->SendTermsMessage({}, "hello"), -1);
}

TEST(EngineAdapter, TheRoomFacetReachesTheEngineWhileItExists)
{
    RRtcEnginePort *port = RRtcEnginePort::installed();
    ASSERT_NE(port, nullptr);
    ASSERT_EQ(port->initEngine(true, "app"), 0);
    Zq::RRtc::RRtcRoomEngine *room = port->room();
    ASSERT_NE(room, nullptr);
    // The engine's own answer outside a conference, not the -1 of no engine.
    EXPECT_EQ(room->muteAudio(), -4);
    port->release();
    EXPECT_EQ(port->room(), nullptr);
}

} // namespace
