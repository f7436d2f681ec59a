// The facade's camera manager: the local and sent mirrors, the first
// channel's capture profile and PTZ support go through the video component
// to the engine, which says whether it did them.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RVideosDevInfo_t.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

using namespace facadetest;
using Zq::RRtc::RRazUvodaComponent;
using Zq::RRtc::RRtcPluginMgr;

namespace {

// Lists two cameras, records each device property it is given (the
// device, the property, its bytes), reports a profile for an open camera
// and PTZ for "cam-b"; refuses the properties while refuse is set.
class CameraEngine : public RecordingEngine
{
public:
    // The order counts: the first camera listed becomes the default one, which the profile test
    // expects to be "cam-a".
    std::vector<std::string> cameraIds() override { return {"cam-a", "cam-b"}; }
    // Stores the property before answering, so a refused call leaves a record too; the refused
    // rows rely on that to show that the engine was really asked.
    int setDeviceParameter(const std::string &deviceId, int parameter, const void *value,
                           int size) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto *bytes = static_cast<const unsigned char *>(value);
        // The bytes are copied during the call, so the record does not depend on how long the
        // caller's buffer lives.
        properties.push_back(
            {deviceId, parameter, std::vector<unsigned char>(bytes, bytes + size)});
        // The tests look at success or failure, not at this number; what counts is that it is not
        // 0.
        return refuse ? -9 : 0;
    }
    // Answers the same profile for any device and notes the id, so a test can see which camera was
    // asked about, or that none was.
    bool deviceProfile(const std::string &deviceId, int &width, int &height, int &rate) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        profiled.push_back(deviceId);
        width = 1280;
        height = 720;
        rate = 30;
        return true;
    }
    bool isPtzSupported(const std::string &deviceId, int) override { return deviceId == "cam-b"; }

    struct Property
    {
        std::string device;
        int parameter;
        std::vector<unsigned char> bytes;
    };
    // Hands over the properties and leaves the list empty, so each table row sees just the calls
    // it caused.
    std::vector<Property> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(properties, {});
    }
    // Returns a copy and keeps the list, unlike taken(), so the ids add up over a whole test.
    std::vector<std::string> profiledDevices()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return profiled;
    }
    // The test changes this between calls, not during one.
    bool refuse = false;

private:
    std::mutex mutex;
    std::vector<Property> properties;
    std::vector<std::string> profiled;
};

// The local render's record: 20 bytes, all zero but the mirror flag (16).
std::vector<unsigned char> renderRecord(bool mirror)
{
    // For example renderRecord(true) is sixteen zero bytes, a 1, then three more zeros; comparing
    // whole records also shows a stray value in the other bytes.
    std::vector<unsigned char> record(20, 0);
    record[16] = mirror ? 1 : 0;
    return record;
}

} // namespace

TEST_F(FacadeTest, MirrorsGoThroughTheVideoComponentToTheEngine)
{
    CameraEngine cameras;
    // The installed engine is a local object, so the fixture's engine has to be put back before
    // this test returns.
    Zq::RRtc::installTestRoomEngine(&cameras);
    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    ASSERT_NE(devices, nullptr);
    // The two mirrors differ in property and in size: the local one sends parameter 11 with the
    // 20-byte record, the sent one parameter 26 with a single byte. The refused rows expect the
    // same bytes as the accepted ones.
    const struct
    {
        const char *name;
        bool local;
        bool on;
        bool refuse;
        int parameter;
        std::vector<unsigned char> bytes;
    } rows[] = {
        {"local on", true, true, false, 11, renderRecord(true)},
        {"local off", true, false, false, 11, renderRecord(false)},
        {"sent on", false, true, false, 26, {1}},
        {"sent off", false, false, false, 26, {0}},
        {"local refused", true, true, true, 11, renderRecord(true)},
        {"sent refused", false, true, true, 26, {1}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        cameras.refuse = row.refuse;
        const rudvane::RResult r = row.local ? devices->setEnableLocalMirror("cam-b", row.on)
                                             : devices->setEnableSendMirror("cam-b", row.on);
        // The engine's refusal must come back to the caller as a failure, not be swallowed on the
        // way.
        EXPECT_EQ(r.bSuccess, !row.refuse);
        const std::vector<CameraEngine::Property> got = cameras.taken();
        // One call gives one property; stopping here otherwise also keeps got[0] from being read
        // in an empty vector.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].device, "cam-b");
        EXPECT_EQ(got[0].parameter, row.parameter);
        EXPECT_EQ(got[0].bytes, row.bytes);
    }
    EXPECT_TRUE(devices->getIsSupPTZ("cam-b"));
    EXPECT_FALSE(devices->getIsSupPTZ("cam-a"));
    Zq::RRtc::installTestRoomEngine(&engine);
}

// The profile is the first channel's camera's: none chosen yet, none read;
// once the cameras are listed the chosen one's size and rate.
TEST_F(FacadeTest, TheProfileIsTheFirstChannelsCamerasOnceOneIsChosen)
{
    CameraEngine cameras;
    Zq::RRtc::installTestRoomEngine(&cameras);
    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    RRazUvodaComponent *video = RRtcPluginMgr::instance()->getVideoComponet();
    ASSERT_NE(video, nullptr);
    // The first half of the test needs a state in which no camera was chosen, so this is asserted
    // before anything is asked.
    ASSERT_TRUE(video->getDefaultVideoDevice().empty());

    rudvane::RVideoDeviceProfile profile;
    // With 99 in each field, the zeros expected below must have been written by the failing call;
    // it clears the size and rate rather than leaving the caller's old values.
    profile.width = profile.height = profile.fps = 99;
    profile.reserved1 = profile.reserved2 = profile.reserved3 = profile.reserved4 = 99;
    EXPECT_FALSE(devices->getCurrentDeviceProfile(profile).bSuccess);
    EXPECT_EQ(profile.width, 0);
    EXPECT_EQ(profile.height, 0);
    EXPECT_EQ(profile.fps, 0);
    // With no camera chosen the request stops before the engine, so not even an empty device id is
    // asked about.
    EXPECT_TRUE(cameras.profiledDevices().empty());

    // Passing true asks the engine for its list again, and it is this refresh that chooses
    // "cam-a".
    video->getCameraDevices(true);
    ASSERT_EQ(video->getDefaultVideoDevice(), "cam-a");
    EXPECT_TRUE(devices->getCurrentDeviceProfile(profile).bSuccess);
    // A single entry confirms both the camera and the count: the failed attempt above added none.
    EXPECT_EQ(cameras.profiledDevices(), std::vector<std::string>{"cam-a"});
    EXPECT_EQ(profile.width, 1280);
    EXPECT_EQ(profile.height, 720);
    EXPECT_EQ(profile.fps, 30);
    // The engine's profile call has outputs for width, height and rate alone, so these four values
    // are filled in on the library's side: 1 in reserved3 and 0 in the others.
    EXPECT_EQ(profile.reserved1, 0);
    EXPECT_EQ(profile.reserved2, 0);
    EXPECT_EQ(profile.reserved3, 1);
    EXPECT_EQ(profile.reserved4, 0);
    Zq::RRtc::installTestRoomEngine(&engine);
}

// Both camera managers' lists hold the cameras of the last answer once,
// whatever the caller's list held before.
TEST_F(FacadeTest, ACameraListAskedAgainHoldsEachCameraOnce)
{
    CameraEngine cameras;
    Zq::RRtc::installTestRoomEngine(&cameras);
    using Ask = std::function<rudvane::RResult(std::list<rudvane::RVideoInfo> &)>;
    // Wrapping both getters in one signature lets the same loop check the two managers, which must
    // treat the caller's list alike.
    const struct
    {
        const char *name;
        Ask ask;
    } managers[] = {
        {"device manager",
         [this](std::list<rudvane::RVideoInfo> &l) {
             return facade->getVideoDeviceMgr()->getDevList(l);
         }},
        {"stream manager",
         [this](std::list<rudvane::RVideoInfo> &l) {
             return facade->getVideoStreamMgr()->getDevList(l);
         }},
    };
    for (const auto &manager : managers) {
        SCOPED_TRACE(manager.name);
        // The stale entry must be gone after the first round: camera lists are replaced, whereas
        // the audio manager's lists are appended to.
        std::list<rudvane::RVideoInfo> list{rudvane::RVideoInfo{"stale", "Stale"}};
        // The second round passes in the list the first one filled; appending would give four ids
        // instead of two.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(manager.ask(list).bSuccess);
            std::vector<std::string> ids;
            for (const rudvane::RVideoInfo &camera : list)
                ids.push_back(camera.videoId);
            EXPECT_EQ(ids, (std::vector<std::string>{"cam-a", "cam-b"})) << "round " << round;
        }
    }
    Zq::RRtc::installTestRoomEngine(&engine);
}
