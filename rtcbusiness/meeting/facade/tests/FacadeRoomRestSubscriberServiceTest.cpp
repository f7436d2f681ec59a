// The room's REST subscriber (RRtcRoomRefulMsgSubscriber), as the meeting's
// REST request thread hands it a room request queued on the room topic: it
// asks the local service on 127.0.0.1 to join the meeting and takes the
// answer into the room record; a request it cannot read, or the service's
// refusal, reaches the facade's room callback as the room's reply.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RRoomParam_t.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "testsupport/GtestWait.h"

#include <string>

namespace {

// The room request as the REST thread takes it: schema 1, so that the
// thread hands it to the room's subscriber.
void queueRoomRequest(servicetest::FacadeOnLocalService &on, const std::string &endpoint,
                      const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("razuvoda", endpoint.c_str(), "razuvoda",
                                                    "davevo", 1, 1),
        data);
    ASSERT_EQ(on.master()->meetingRestful()->thread()->addRequst(msg), 0);
}

std::string roomRequest(const std::string &token, const std::string &roomId, bool mute = false,
                        bool cameraOn = false)
{
    slothjson::RRoomParam_t room;
    room.isMute = mute;
    room.isCameraOn = cameraOn;
    room.token = token;
    room.roomId = roomId;
    room.userId = 1001;
    room.userName = "Alice";
    room.roomAction = 6;
    room.enableAudio = true;
    room.enableVideo = true;
    std::string text;
    slothjson::dump_to_string(room, text);
    return text;
}

} // namespace

TEST(FacadeRoomRestSubscriber, ARoomRequestOnTheRestThreadJoinsTheMeetingThroughTheService)
{
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    ASSERT_NO_FATAL_FAILURE(on.login());
    facadetest::RecordingRoom room;
    on.facade->getRoomControlMgr()->setCallBack(&room);
    Zq::RRtc::RRtcRoomComponent *component =
        Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet(std::string());
    ASSERT_NE(component, nullptr);

    // The meeting the service knows: the room record takes its answer.
    ASSERT_NO_FATAL_FAILURE(
        queueRoomRequest(on, Zq::RRtc::RTopic::kRoom, roomRequest(on.loginToken(), "80018001")));
    QUENLOR_EXPECT_WAIT_UNTIL(component->getRoomId() == "80018001");
    EXPECT_EQ(component->getRoomState(), Zq::RRtc::RoomIdle);
    EXPECT_EQ(on.cache()->selectRestfulJoinMeetingRsp().thirdconfid, "80018001");

    // A meeting the service does not know: its refusal is the room's reply.
    room.clear();
    ASSERT_NO_FATAL_FAILURE(
        queueRoomRequest(on, Zq::RRtc::RTopic::kRoom, roomRequest(on.loginToken(), "99999999")));
    QUENLOR_EXPECT_WAIT_UNTIL(!room.events().empty());
    const auto refused = room.events().front();
    EXPECT_FALSE(refused.result.bSuccess);
    EXPECT_NE(refused.result.iErrorCode, 200);
    EXPECT_EQ(component->getRoomId(), "80018001") << "a refusal leaves the room record";

    // A room request that does not read: 104 (described as the error table
    // describes the code).
    room.clear();
    ASSERT_NO_FATAL_FAILURE(queueRoomRequest(on, Zq::RRtc::RTopic::kRoom, "not json"));
    // The reply among whatever else the room reports meanwhile (its state,
    // the network's quality), which may come first on a slow machine.
    const auto replied104 = [&] {
        for (const auto &e : room.events())
            if (e.result.iErrorCode == 104)
                return true;
        return false;
    };
    QUENLOR_EXPECT_WAIT_UNTIL(replied104());
}

// The join carries the user's choice of microphone and camera in the form
// the join's audio and camera decisions read back from the stored request:
// "1" for a microphone muted on joining and for a camera opened. A choice
// that came out inverted would let a user who asked to be muted be heard.
TEST(FacadeRoomRestSubscriber, TheJoinCarriesTheUsersMicrophoneAndCameraChoice)
{
    // The room's answers come on the request thread after the request is
    // stored, which is all this test waits for: the callback outlives the
    // facade that calls it.
    facadetest::RecordingRoom room;
    servicetest::FacadeOnLocalService on;
    ASSERT_NO_FATAL_FAILURE(on.start(nullptr));
    ASSERT_NO_FATAL_FAILURE(on.login());
    on.facade->getRoomControlMgr()->setCallBack(&room);
    const struct
    {
        bool mute, cameraOn;
        const char *micautoenable, *cameraautoenable;
    } cases[] = {{true, false, "1", "0"},
                 {false, true, "0", "1"},
                 {true, true, "1", "1"},
                 {false, false, "0", "0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("mute ") + (c.mute ? "1" : "0") + " camera " +
                     (c.cameraOn ? "1" : "0"));
        on.cache()->updateRestfulJoinMeetingReq(slothjson::RSandripJoinMeetingReq_t());
        ASSERT_NO_FATAL_FAILURE(
            queueRoomRequest(on, Zq::RRtc::RTopic::kRoom,
                             roomRequest(on.loginToken(), "80018001", c.mute, c.cameraOn)));
        QUENLOR_WAIT_UNTIL(on.cache()->selectRestfulJoinMeetingReq().thirdconfid == "80018001");
        const slothjson::RSandripJoinMeetingReq_t asked = on.cache()->selectRestfulJoinMeetingReq();
        EXPECT_EQ(asked.micautoenable, c.micautoenable);
        EXPECT_EQ(asked.cameraautoenable, c.cameraautoenable);
    }
}
