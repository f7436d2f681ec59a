// The camera controller: the direction table, the device it is aimed at, the three capability
// questions, and the operations that never reach the capture library.

#include "platform/videocapture/IGalmerinManager.h"
#include "rtcenginesdk/ZQCameraControllerImp.h"

#include <gtest/gtest.h>

#include <set>

using namespace VimoroRtc;
using namespace galmerinmodule;

namespace {

// The capture library at its seam: records what the controller asks.
struct Capture : IGalmerinManager
{
    int Enumerate(std::vector<std::string> &, std::vector<std::string> &) override { return 0; }
    int DeviceCount() override { return 0; }
    int Open(const std::string &, const GalmerinCapability &, IGalmerinSink *) override
    {
        return -1;
    }
    int Start(const std::string &) override { return -1; }
    int Pause(const std::string &) override { return -1; }
    int Resume(const std::string &) override { return -1; }
    int CloseGalmerin(const std::string &) override { return -1; }
    bool IsOpened(const std::string &) override { return false; }
    int GetCurrentCapability(const std::string &, GalmerinCurrentCapability &) override
    {
        return -1;
    }
    IGalmerinObserver *Observer() override { return nullptr; }
    int PtzControl(const std::string &id, const GalmerinPtzCommand &c) override
    {
        ids.push_back(id);
        commands.push_back(c);
        return answer;
    }
    bool IsPanSupported(const std::string &id) override { return ask("pan", id); }
    bool IsTiltSupported(const std::string &id) override { return ask("tilt", id); }
    bool IsZoomSupported(const std::string &id) override { return ask("zoom", id); }
    int Reserved14() override { return -1; }
    int Reserved15() override { return -1; }
    bool ask(const std::string &what, const std::string &id)
    {
        asked.push_back(what + ":" + id);
        return supported.count(what) != 0;
    }
    std::vector<std::string> ids, asked;
    std::vector<GalmerinPtzCommand> commands;
    std::set<std::string> supported;
    int answer = 0;
};

struct Owner : ZQCaptureManagerOwner
{
    IGalmerinManager *getVideoCaputerMgr() override { return capture; }
    int32_t serialPtzControl(const std::string &id, int32_t protocol, int32_t action) override
    {
        serial.push_back(id + ":" + std::to_string(protocol) + ":" + std::to_string(action));
        return serialAnswer;
    }
    IGalmerinManager *capture = nullptr;
    std::vector<std::string> serial;
    int32_t serialAnswer = 0;
};

} // namespace

TEST(CameraController, SendsEachCommandWithItsDirection)
{
    Capture capture;
    Owner owner;
    owner.capture = &capture;
    ZQCameraControllerImp controller(&owner);
    EXPECT_EQ(controller.ptzControl(2), 0); // before any aim: the empty id
    controller.setDeviceId("cam");
    const std::pair<int, int> table[] = {{1, 0}, {2, 1}, {3, -1}, {4, 0},   {5, 1},  {6, -1},
                                         {7, 0}, {8, 0}, {9, 1},  {10, -1}, {11, 0}, {-4, 0}};
    for (auto [command, direction] : table)
        EXPECT_EQ(controller.ptzControl(command), 0);
    ASSERT_EQ(capture.commands.size(), 13u);
    EXPECT_EQ(capture.ids.front(), "");
    for (size_t i = 0; i < 12; ++i) {
        const GalmerinPtzCommand &c = capture.commands[i + 1];
        EXPECT_EQ(c.command, table[i].first);
        EXPECT_EQ(c.direction, table[i].second) << c.command;
        EXPECT_EQ(c.value1 | c.value2 | c.value3 | c.value4, 0);
        EXPECT_EQ(capture.ids[i + 1], "cam");
    }
    capture.answer = -7;
    EXPECT_EQ(controller.ptzControl(2), -1); // refused: -1, not retried
    EXPECT_EQ(capture.commands.size(), 14u);
}

TEST(CameraController, AsksAllThreeCapabilityQuestions)
{
    Capture capture;
    Owner owner;
    owner.capture = &capture;
    ZQCameraControllerImp controller(&owner);
    controller.setDeviceId("cam");
    EXPECT_FALSE(controller.isPtzSupported());
    capture.supported = {"pan"};
    EXPECT_TRUE(controller.isPtzSupported());
    EXPECT_EQ(capture.asked, (std::vector<std::string>{"pan:cam", "tilt:cam", "zoom:cam", "pan:cam",
                                                       "tilt:cam", "zoom:cam"}));
}

TEST(CameraController, ReservedOperationsAndAMissingLibraryStayOut)
{
    Capture capture;
    Owner owner;
    owner.capture = &capture;
    ZQCameraControllerImp controller(&owner);
    EXPECT_FALSE(controller.querySupportA());
    EXPECT_EQ(controller.controlA(1, 2), -9);
    EXPECT_FALSE(controller.querySupportB());
    EXPECT_EQ(controller.controlB(1, 2), -9);
    EXPECT_TRUE(capture.commands.empty() && capture.asked.empty());
    owner.capture = nullptr;
    EXPECT_FALSE(controller.isPtzSupported());
    EXPECT_EQ(controller.ptzControl(2), -1);
    ZQCameraControllerImp orphan(nullptr);
    EXPECT_EQ(orphan.ptzControl(2), -1);
}

// A camera given a serial line's code is steered over that line through the
// engine, each command as its actions; another camera, and the same one once
// its code is taken away, through the capture library as before.
TEST(CameraController, ACameraOnASerialLineIsSteeredThroughTheEngine)
{
    Capture capture;
    Owner owner;
    owner.capture = &capture;
    ZQCameraControllerImp controller(&owner);
    controller.setDeviceId("ptz");
    EXPECT_EQ(controller.setControlProtocol(7), 0);
    // No capability question goes to the library: the line is configured.
    EXPECT_TRUE(controller.isPtzSupported());
    EXPECT_TRUE(capture.asked.empty());
    const std::pair<int, std::vector<std::string>> table[] = {{1, {"ptz:7:1"}},
                                                              {2, {"ptz:7:2"}},
                                                              {3, {"ptz:7:3"}},
                                                              {4, {"ptz:7:4"}},
                                                              {5, {"ptz:7:5"}},
                                                              {6, {"ptz:7:6"}},
                                                              {8, {"ptz:7:1", "ptz:7:25"}},
                                                              {9, {"ptz:7:26"}},
                                                              {10, {"ptz:7:27"}},
                                                              {7, {}},
                                                              {11, {}},
                                                              {-1, {}}};
    for (const auto &[command, actions] : table) {
        SCOPED_TRACE(command);
        owner.serial.clear();
        EXPECT_EQ(controller.ptzControl(command), actions.empty() ? -1 : 0);
        EXPECT_EQ(owner.serial, actions);
    }
    EXPECT_TRUE(capture.commands.empty());
    // A refused first stop still lets the second one out; the command fails.
    owner.serial.clear();
    owner.serialAnswer = -1;
    EXPECT_EQ(controller.ptzControl(8), -1);
    EXPECT_EQ(owner.serial.size(), 2u);
    owner.serialAnswer = 0;

    // The code is the camera's: another one goes to the library.
    controller.setDeviceId("usb");
    owner.serial.clear();
    EXPECT_EQ(controller.ptzControl(2), 0);
    EXPECT_TRUE(owner.serial.empty());
    ASSERT_EQ(capture.ids, (std::vector<std::string>{"usb"}));
    EXPECT_EQ(controller.controlProtocol("ptz"), 7);
    EXPECT_EQ(controller.controlProtocol("usb"), 0);
    // Codes outside the serial lines (the UVC route, 0) are no serial line.
    for (int code : {0, 2, 15, -3}) {
        controller.setDeviceId("ptz");
        controller.setControlProtocol(code);
        EXPECT_EQ(controller.controlProtocol("ptz"), 0) << code;
        EXPECT_EQ(controller.ptzControl(2), 0);
        EXPECT_EQ(capture.ids.back(), "ptz");
    }
    EXPECT_TRUE(owner.serial.empty());
    ZQCameraControllerImp orphan(nullptr);
    orphan.setControlProtocol(3);
    EXPECT_EQ(orphan.ptzControl(2), -1);
}
