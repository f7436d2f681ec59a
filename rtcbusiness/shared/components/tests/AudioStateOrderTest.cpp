// The local microphone's state in the room record against the order of the
// user's request and the engine's mute indication. The engine may deliver
// the indication on its own thread while the request is still inside the
// engine call; whatever the order, the record ends at the state the last
// event means, and a peer's microphone never changes it.
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/components/RRtcTermCallback.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The engine seen from the terminal component: accepts every call; the
// first mute or unmute request runs the test's indication on a second
// thread (the engine's event thread) and returns only when it is handled.
class IndicatingEngine : public RRtcRoomEngine
{
public:
    void deliverInsideNextRequest(std::function<void()> indication)
    {
        m_inside = std::move(indication);
    }
    int muteAudio() override { return request(); }
    int unmuteAudio() override { return request(); }

    bool hasRoomControl() override { return true; }
    int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &) override { return 0; }
    int joinChannel(const char *, const char *, std::uint64_t,
                    const VimoroRtc::ZentrolJoinOptions *) override
    {
        return 0;
    }
    int leaveChannel() override { return 0; }
    int endChannel() override { return 0; }
    int exitCAS(const std::string &) override { return 0; }
    int startAudio() override { return 0; }
    int stopAudio() override { return 0; }
    int startVideo(VimoroRtc::ZQVideoProfileType) override { return 0; }
    int stopVideo() override { return 0; }
    int muteVideo() override { return 0; }
    int unmuteVideo() override { return 0; }
    int putShareData(const uint8_t *, int, const VimoroRtc::ZQMediaFormat &) override { return 0; }
    int setHandUp(bool) override { return 0; }
    int changeLocalName(const std::string &) override { return 0; }
    int dropTerminal(std::uint64_t) override { return 0; }
    int sendBytesToTerminals(const std::list<std::uint32_t> &, int, const std::string &,
                             bool) override
    {
        return 0;
    }
    int moveCamera(const std::string &, int, int) override { return 0; }
    void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &) override {}
    int getReConnectCountNum() override { return 0; }
    int getReConnectCurrentNum() override { return 0; }
    int gotoReConnect() override { return 0; }

private:
    int request()
    {
        // Taken by the first request only: the indication's own request to
        // the engine (the mute of the local microphone) goes through.
        std::function<void()> inside = std::move(m_inside);
        m_inside = nullptr;
        if (inside)
            std::thread(inside).join();
        return 0;
    }

    // Set and taken on the requesting thread before the indication's thread
    // starts; that thread, joined before the request returns, finds it empty.
    std::function<void()> m_inside;
};

class AudioStateOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RRtcPluginMgr::release();
        if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
            bridge->release();
        RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
        slothjson::RMessage_t init =
            RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "{}");
        ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
        room = mgr->getRoomComponet();
        terms = mgr->getTermComponet();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(terms, nullptr);
        // Not entered: the local user is user 0, and so is the room's owner.
        room->setOwerSuId(static_cast<int>(kOwn));
        // The meeting's audio connected, as a join with audio leaves it: a
        // meeting whose audio is disconnected opens no microphone.
        ASSERT_NE(mgr->getPublicCache(), nullptr);
        mgr->getPublicCache()->setMeetingIsDisAudioDev(false);
        // And a microphone: the engine's word on the own microphone goes to
        // the terminal's only while it has one.
        ASSERT_NE(mgr->getAudioComponet(), nullptr);
        mgr->getAudioComponet()->withTable([](slothjson::RAudioDeviceInfos_t &t) {
            slothjson::RAudioDevice_t mic;
            mic.name = "Microphone";
            t.inputDevices.audioDevices.push_back(mic);
        });
        installTestRoomEngine(&engine);
    }
    void TearDown() override
    {
        installTestRoomEngine(nullptr);
        RRtcPluginMgr::release();
    }

    static constexpr uint64_t kOwn = 0;
    static constexpr uint64_t kPeer = 4242;
    IndicatingEngine engine;
    RRtcTermCallback indications;
    RRtcRoomComponent *room = nullptr;
    RRtcTermComponent *terms = nullptr;
};

TEST_F(AudioStateOrderTest, TheLastEventDecidesTheRoomRecord)
{
    enum Indication { None, Mute, Unmute };
    enum When { Inside, After };
    struct Case
    {
        const char *name;
        bool requestMute;
        Indication indication;
        When when;
        int expected; // 1 on, 2 off
    };
    const Case cases[] = {
        {"mute, its indication inside the call", true, Mute, Inside, 2},
        {"mute, its indication after the call", true, Mute, After, 2},
        {"mute, no indication", true, None, After, 2},
        {"unmute, a host's mute inside the call", false, Mute, Inside, 2},
        {"unmute, a host's mute after the call", false, Mute, After, 2},
        {"unmute, an unmute inside the call", false, Unmute, Inside, 1},
        {"mute, a host's unmute inside the call", true, Unmute, Inside, 1},
        {"mute, a host's unmute after the call", true, Unmute, After, 1},
        {"unmute, no indication", false, None, After, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // From the opposite state, so that a lost write shows.
        if (c.requestMute)
            terms->unmuteAudio();
        else
            terms->muteAudio();
        ASSERT_EQ(room->getRoomCache()->audioState(), c.requestMute ? 1 : 2);

        const std::function<void()> indicate = [this, &c] {
            if (c.indication == Mute)
                indications.onUserAudioMute(kOwn);
            else if (c.indication == Unmute)
                indications.onUserAudioUnmute(kOwn);
        };
        if (c.when == Inside)
            engine.deliverInsideNextRequest(indicate);
        const slothjson::RMessageResult_t r =
            c.requestMute ? terms->muteAudio() : terms->unmuteAudio();
        EXPECT_EQ(r.code, static_cast<unsigned>(Zq::RMessage::eNoError));
        if (c.when == After)
            indicate();
        EXPECT_EQ(room->getRoomCache()->audioState(), c.expected);
    }
}

TEST_F(AudioStateOrderTest, APeersMicrophoneLeavesTheLocalOne)
{
    for (const bool mute : {true, false}) {
        SCOPED_TRACE(mute ? "local muted" : "local open");
        mute ? terms->muteAudio() : terms->unmuteAudio();
        const int local = mute ? 2 : 1;
        ASSERT_EQ(room->getRoomCache()->audioState(), local);
        indications.onUserAudioMute(kPeer);
        EXPECT_EQ(room->getRoomCache()->audioState(), local);
        indications.onUserAudioUnmute(kPeer);
        EXPECT_EQ(room->getRoomCache()->audioState(), local);
    }
}

} // namespace
