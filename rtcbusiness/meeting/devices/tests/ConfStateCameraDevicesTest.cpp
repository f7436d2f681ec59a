// The conference-state manager's camera operations: a preview opened and
// closed through the master control's video manager (a recording one, and
// the meeting library's own), its state in the cache's camera list; the
// open and close of a listed device, the profile and the camera list.

#include "messages/RDevice_t.h"
#include "messages/RDevices_t.h"
#include "messages/RVideoOptions_t.h"
#include "rtcbusiness/meeting/devices/RRazUvodaManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Records the opens and closes and answers each with `answer`.
class RecordingVideos : public RRtcVideoManagerSeam
{
public:
    // The call is noted before the answer goes back, so a refused open still shows up in `calls`.
    // Only the unique name is kept, so a row checks which device was asked for, not its id or
    // capture options.
    int openDev(const slothjson::RVideoOptions_t &o) override
    {
        calls.push_back("open " + o.video.options.uniqename);
        return answer;
    }
    int closeDev(const slothjson::RVideoOptions_t &o) override
    {
        calls.push_back("close " + o.video.options.uniqename);
        return answer;
    }
    int answer = 0;
    std::vector<std::string> calls;
};

slothjson::RDevice_t camera(int id, const std::string &unique, int state)
{
    slothjson::RDevice_t d;
    d.type = 40;
    d.options.id = id;
    d.options.uniqename = unique;
    d.options.state = state;
    return d;
}

// Builds the body of a preview request, and `state` is what picks the operation: 2 asks for an
// open and 1 for a close. The id stays 1 whatever the name, and `type` is a parameter only so that
// one row can send 43 in place of the camera kind 40.
std::string preview(const std::string &unique, int state, int type = 40)
{
    slothjson::RVideoOptions_t o;
    o.video = camera(1, unique, state);
    o.video.type = type;
    std::string out;
    slothjson::dump_to_string(o, out);
    return out;
}

slothjson::RMessage_t request(const std::string &endpoint, const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint.c_str(), "razuvoda", "client", 0, 1),
        data);
}

// `ctrl` is built from the address of `cache`, so `cache` has to be declared first and then also
// outlives it. `videos` is declared last and is destroyed before `ctrl`, which is why TearDown
// takes the pointer back while both still exist.
class ConfStateCameras : public ::testing::Test
{
protected:
    void SetUp() override
    {
        slothjson::RDevices_t list;
        // Both cameras start in state 1, the closed state, so a 2 read later can only come from an
        // operation under test.
        list.devices = {camera(0, "cam-a", 1), camera(1, "cam-b", 1)};
        cache.updateVideoDevices(list);
        ctrl.setVideoManager(&videos);
    }
    void TearDown() override { ctrl.setVideoManager(nullptr); }
    RRtcConfStateMgrBusiness *conf() { return ctrl.getConfMgr(); }
    int stateOf(const std::string &unique) { return cache.selectVideoDevice(unique).options.state; }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RecordingVideos videos;
};

} // namespace

// The rows share one fixture and run in order, so each starts from the state the previous one
// left. For example, "open again" meets cam-b already at 2 and still reaches the manager, and
// "close" brings it back to 1 before the refused opens are tried. Moving a row changes what the
// later ones prove.
TEST_F(ConfStateCameras, PreviewOpensAndClosesThroughTheVideoManager)
{
    ASSERT_NE(conf(), nullptr);
    const struct
    {
        const char *name;
        std::string data;
        int answer;
        unsigned code;
        // An empty list means the request must be turned down before the video manager is asked.
        // Those rows carry answer 0, so their 104 can't have come from the manager.
        std::vector<std::string> calls;
        int stateAfter; // of cam-b in the cache
    } rows[] = {
        {"open", preview("cam-b", 2), 0, 100u, {"open cam-b"}, 2},
        {"open again", preview("cam-b", 2), 0, 100u, {"open cam-b"}, 2},
        {"close", preview("cam-b", 1), 0, 100u, {"close cam-b"}, 1},
        {"open refused", preview("cam-b", 2), -1, 104u, {"open cam-b"}, 1},
        // The engine's other refusals opened nothing either.
        {"open, no such device", preview("cam-b", 2), -3, 104u, {"open cam-b"}, 1},
        {"close unsupported", preview("cam-b", 1), -9, 104u, {"close cam-b"}, 1},
        {"capture card", preview("cam-b", 2, 43), 0, 104u, {}, 1},
        {"state 0", preview("cam-b", 0), 0, 104u, {}, 1},
        {"state 3", preview("cam-b", 3), 0, 104u, {}, 1},
        {"broken body", "{\"video\":", 0, 104u, {}, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The recorder lives for the whole test, so it is emptied here; otherwise a row would also
        // see the calls of the rows before it.
        videos.calls.clear();
        videos.answer = row.answer;
        slothjson::RMessage_t msg = request("action:device:camera:id:preview", row.data);
        const slothjson::RMessageResponse_t r = conf()->cameraPreview(&msg);
        EXPECT_EQ(r.result.code, row.code);
        // Holds for refusals too: even the body that doesn't parse comes back unchanged.
        EXPECT_EQ(r.data, row.data) << "the reply echoes the request";
        EXPECT_EQ(videos.calls, row.calls);
        EXPECT_EQ(stateOf("cam-b"), row.stateAfter);
        EXPECT_EQ(stateOf("cam-a"), 1) << "the other camera is untouched";
    }
}

// Without an installed one the manager is the meeting library's own, which
// opens nothing outside a conference.
TEST_F(ConfStateCameras, TheHubsOwnVideoManagerRefusesOutsideAConference)
{
    // Clearing the installed manager doesn't leave the control without one: getVideoManager() must
    // then hand out its own, and the cast below checks which class that is.
    ctrl.setVideoManager(nullptr);
    RRtcVideoManagerSeam *own = ctrl.getVideoManager();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(dynamic_cast<RRazUvodaManagerBusiness *>(own), nullptr);
    slothjson::RMessage_t msg = request("action:device:camera:id:preview", preview("cam-a", 2));
    EXPECT_EQ(conf()->cameraPreview(&msg).result.code, 104u);
    // The request asked for state 2, so a 1 here shows that the cache isn't changed when the open
    // is refused.
    EXPECT_EQ(stateOf("cam-a"), 1);
}

// In contrast to the preview, the device open and close answer 103 with an empty reply for a
// readable body, and 104 with the body echoed for a broken one. Neither reaches the video manager
// or changes the cached state.
TEST_F(ConfStateCameras, DeviceOpenCloseProfileAndList)
{
    std::string device;
    // The body carries state 2 while the cache holds 1 for cam-b, so the state check after the
    // loop would notice if either operation stored what it was sent.
    slothjson::dump_to_string(camera(1, "cam-b", 2), device);
    using Op = slothjson::RMessageResponse_t (RRtcConfStateMgrBusiness::*)(slothjson::RMessage_t *);
    const struct
    {
        const char *name;
        Op op;
        std::string data;
        unsigned code;
        std::string reply;
    } rows[] = {
        {"open a listed device", &RRtcConfStateMgrBusiness::videoDeviceOpen, device, 103u, ""},
        {"open, broken body", &RRtcConfStateMgrBusiness::videoDeviceOpen, "[", 104u, "["},
        {"close a listed device", &RRtcConfStateMgrBusiness::videoDeviceClose, device, 103u, ""},
        {"close, broken body", &RRtcConfStateMgrBusiness::videoDeviceClose, "x", 104u, "x"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        slothjson::RMessage_t msg = request("action:device:cameras:id", row.data);
        const slothjson::RMessageResponse_t r = (conf()->*row.op)(&msg);
        EXPECT_EQ(r.result.code, row.code);
        EXPECT_EQ(r.data, row.reply);
    }
    EXPECT_TRUE(videos.calls.empty()) << "this door opens and closes no device";
    EXPECT_EQ(stateOf("cam-b"), 1);

    slothjson::RMessage_t profile = request("action:device:profile", R"({"value":7})");
    EXPECT_EQ(conf()->setProfile(&profile).result.code, 100u);
    EXPECT_EQ(cache.selectProfile(), 7);
    // The answer is 100 for an unreadable body as well, so the code alone doesn't tell whether the
    // profile was stored; only the cached value does.
    slothjson::RMessage_t broken = request("action:device:profile", "seven");
    EXPECT_EQ(conf()->setProfile(&broken).result.code, 100u);
    EXPECT_EQ(cache.selectProfile(), 7) << "a broken body keeps the stored profile";

    slothjson::RDevices_t replaced;
    // None of the names set up by the fixture is in this list. Ending with a single entry
    // therefore proves that the update replaces the cached list and doesn't merge into it.
    replaced.devices = {camera(5, "cam-z", 2)};
    EXPECT_EQ(conf()->updateVideoList(replaced), 0);
    const slothjson::RDevices_t now = cache.selectVideoDevices();
    ASSERT_EQ(now.devices.size(), 1u);
    EXPECT_EQ(now.devices.front().options.uniqename, "cam-z");
}
