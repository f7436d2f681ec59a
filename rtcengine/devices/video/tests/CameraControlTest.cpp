// Camera control through the custom video-device manager: UVC PTZ through
// the media SDK, serial PTZ over a pseudo-terminal standing in for COM1,
// rotation and mirror, and the capture card's inputs.

#include "rtcengine/devices/video/tests/VideoDeviceFixture.h"

#include "rtcengine/workcentre/MediaBase.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdlib.h>
#include <thread>

using namespace videotest;

namespace {

// Copies the camera record that was opened, so name, unique id and srcid match the booked device
// unless a test changes one. The protocol number decides the route: below, 3 and 7 go to COM1 as
// VISCA and Pelco-D, 8 to COM2, 9 to the USB adapter, while 0 and 15 reach the media SDK.
ZQCameraPtzParam ptzOf(const ZQCameraOpenParam &open, int ptzType, int value, int protocol)
{
    ZQCameraPtzParam p;
    p.camera = open.camera;
    p.ptzType = ptzType;
    p.value = value;
    p.protocolType = protocol;
    return p;
}

// A pseudo-terminal pair: the manager writes to the slave, the test reads
// the master. A spare slave descriptor keeps the master readable after the
// manager closes its port.
class Pty
{
public:
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    // Failure is not thrown: the constructor returns early and leaves the descriptors for ok() to
    // judge.
    Pty()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return;
        slave_ = ptsname(master_);
        spare_ = ::open(slave_.c_str(), O_RDWR | O_NOCTTY);
    }
    ~Pty()
    {
        if (spare_ >= 0)
            ::close(spare_);
        if (master_ >= 0)
            ::close(master_);
    }
    // Testing spare_ as well catches a failed grantpt or unlockpt, where master_ is already valid
    // but no slave was opened.
    bool ok() const { return master_ >= 0 && spare_ >= 0; }
    const std::string &slave() const { return slave_; }
    // What the manager wrote so far: the writes are done when its call
    // returns, so nothing needs to be waited for.
    std::vector<uint8_t> take()
    {
        std::vector<uint8_t> out;
        pollfd p{master_, POLLIN, 0};
        // The zero timeout makes poll return at once, so the loop drains what is there and ends on
        // an empty terminal instead of blocking. Testing POLLIN also ends it when poll reports
        // just a hang-up or an error.
        while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            uint8_t buf[256];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0)
                break;
            out.insert(out.end(), buf, buf + n);
        }
        return out;
    }

private:
    int master_ = -1;
    int spare_ = -1;
    std::string slave_;
};

class Plugs : public ZQVideoCustomDeviceMgr::ZQCallBack
{
public:
    void OnCameraChange(int32_t, ZQCameraDevice &) override { ++count; }
    // Atomic because the media SDK's thread counts while the test thread reads.
    std::atomic<int> count{0};
};

} // namespace

TEST(UvcPtz, CommandsGoToTheSdkAndACameraWithoutUvcIsRefused)
{
    LogCapture log;
    Engine e({camera(EMV_CAMERA_LOCAL, "USB Cam", "usb-1")});
    ASSERT_TRUE(e.ok);
    const ZQCameraOpenParam open = openParam("USB Cam", "usb-1", 3);
    ASSERT_EQ(e.devices->OpenVideoDevice(open), 0);

    EXPECT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 45, 3, 0)), -1);
    EXPECT_TRUE(log.contains("This Camera Not surport usb uvc control.."));
    EmvPtzCommand sent = emvarin::lastPtzCommand();
    EXPECT_EQ(sent.command, 25);
    EXPECT_EQ(sent.value, 3);
    EXPECT_EQ(sent.info.srcid, 3);
    EXPECT_STREQ(sent.info.uniqueId, "usb-1");

    // From here the same camera accepts UVC commands; the mark is kept by unique id.
    emvarin::setUvcCamera("usb-1", true);
    const struct
    {
        // Pairs of the caller's action and the SDK's command. The numbers are not shifted evenly:
        // 25 becomes 15 (minus 10), but 46 becomes 26 (minus 20). Action 30 has no counterpart; it
        // is still sent, as command 0, and the call returns 0.
        int ptzType, command;
    } rows[] = {{1, 1}, {6, 6}, {25, 15}, {26, 16}, {27, 17}, {46, 26}, {47, 27}, {30, 0}};
    for (const auto &r : rows) {
        EXPECT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, r.ptzType, 0, 15)), 0) << r.ptzType;
        EXPECT_EQ(emvarin::lastPtzCommand().command, r.command) << r.ptzType;
    }

    ZQCameraPtzParam bad = ptzOf(open, 1, 0, 0);
    bad.camera.srcid = -1;
    EXPECT_EQ(e.devices->UserCtrlCameraPTZ(bad), -3);
    bad = ptzOf(open, 1, 0, 0);
    // The name still belongs to an open device, so this shows that a matching name alone is not
    // enough.
    bad.camera.uniqueId = "usb-2";
    EXPECT_EQ(e.devices->UserCtrlCameraPTZ(bad), -3) << "not open";
}

// One port serves the whole test, and the order of the steps matters: whether a command goes out
// twice depends on whether the port was opened since the last repetition.
TEST(SerialPtz, Com1FramesGoToItsPortAndTheHdmiRepetitionHappensOncePerOpening)
{
    Pty pty;
    ASSERT_TRUE(pty.ok());
    LogCapture log;
    Engine e({camera(EMV_CAMERA_LOCAL, "VIMORO CARD", "card-1")});
    ASSERT_TRUE(e.ok);
    PTZCameraManager::PortDevices ports;
    ports.com1 = pty.slave();
    ports.com2 = "/nonexistent/ttyS1";
    const std::string slave = pty.slave();
    e.devices->SetPtzPorts(ports, [slave] { return std::vector<std::string>{slave}; });

    ZQCameraOpenParam open = openParam("VIMORO CARD", "card-1", 0, kZQCameraCaptureCard);
    ZQSignalSource hdmi;
    // A capture card whose source has type 1 is what brings on the Pelco-D repetition. The control
    // address 1 goes into the frame: VISCA starts with 0x80 plus the address, hence 0x81 below.
    hdmi.type = 1;
    hdmi.name = "HDMI";
    hdmi.ctrolAddress = 1;
    open.camera.signalSources = {hdmi};
    ASSERT_EQ(e.devices->OpenVideoDeviceWithSrcid(open, 0), 0);

    // VISCA tilt up on COM1, then the same action once more in Pelco-D.
    ASSERT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 2, 0, 3)), 0);
    // take() empties the terminal, so a later count covers just the commands sent since. Here
    // bytes 0 to 8 are the VISCA frame, closed by 0xFF, and bytes 9 to 15 the Pelco-D frame, which
    // opens with 0xFF; the two equal bytes side by side belong to different frames.
    std::vector<uint8_t> bytes = pty.take();
    ASSERT_EQ(bytes.size(), 9u + 7u);
    EXPECT_EQ(bytes[0], 0x81);
    EXPECT_EQ(bytes[8], 0xFF);
    EXPECT_EQ(bytes[9], 0xFF) << "Pelco-D sync byte";
    EXPECT_TRUE(log.contains("hdmi need check, used PELCO_D try..."));

    ASSERT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 2, 0, 3)), 0);
    EXPECT_EQ(pty.take().size(), 9u) << "the second command is sent once";
    ASSERT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 30, 0, 3)), 0);
    EXPECT_TRUE(pty.take().empty()) << "an unknown action sends nothing and is done";

    // COM2 is missing: the COM1 port is closed for it, the command fails.
    log.clear();
    EXPECT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 2, 0, 8)), -1);
    EXPECT_TRUE(log.contains("COM2 was selected, now close before COM1"));
    EXPECT_TRUE(log.contains("Please check ttyS[0-9]'s permissions!!!"));
    // A command meant for COM2 must not end up on COM1 when COM2 cannot be opened.
    EXPECT_TRUE(pty.take().empty());

    // Back on COM1 the port opens again and the repetition goes out again.
    ASSERT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 1, 0, 7)), 0);
    bytes = pty.take();
    // The repetition does not depend on the first frame's protocol: a command already in Pelco-D
    // goes out as two frames of 7 bytes, 14 in all.
    EXPECT_EQ(bytes.size(), 7u + 7u) << "Pelco-D stop, then its repetition";

    // A COM1 command that cannot go out is a failure, not a success.
    e.devices->SetPtzPorts(ports, [] { return std::vector<std::string>{}; });
    // With the port closed, the next command has to open it again, and the empty port list now
    // rules that out although the COM1 path still exists.
    e.devices->CloseTTyCom();
    EXPECT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 2, 0, 3)), -1);
}

TEST(VideoAttribute, RotationAndMirrorOfAnOpenDevice)
{
    Engine e({camera(EMV_CAMERA_LOCAL, "USB Cam", "usb-1")});
    ASSERT_TRUE(e.ok);
    const ZQCameraOpenParam open = openParam("USB Cam", "usb-1", 3);
    ZQCameraVideoAttribute a;
    a.camera = open.camera;
    a.rotation = 180;
    a.ismirror = true;
    EXPECT_EQ(e.devices->UserCtrlCameraVideoAttribute(a), -3) << "not open yet";
    ASSERT_EQ(e.devices->OpenVideoDevice(open), 0);
    // A fresh copy with one wrong field at a time, so the -3 can be put down to that field.
    ZQCameraVideoAttribute bad = a;
    bad.camera.srcid = -1;
    EXPECT_EQ(e.devices->UserCtrlCameraVideoAttribute(bad), -3);
    bad = a;
    bad.rotation = 45;
    EXPECT_EQ(e.devices->UserCtrlCameraVideoAttribute(bad), -3);
    ASSERT_EQ(e.devices->UserCtrlCameraVideoAttribute(a), 0);
    const EmvCameraOpen sdk = emvarin::openCameras().at(0);
    EXPECT_EQ(sdk.rotation, 180);
    EXPECT_EQ(sdk.mirror, 1);
    EXPECT_EQ(sdk.remoteMirror, 0);
    std::list<ZQCameraOpenParam> opens;
    e.devices->GetOpenVideoDevices(opens);
    // The SDK now turns the picture by 180 while the list of open devices still says 0:
    // GetOpenVideoDevices returns the settings of the opening, not the current rotation.
    EXPECT_EQ(opens.front().rotation, 0) << "the booked settings keep their values";
    // The SDK's own code is not handed on: -4 from the SDK becomes -1 for the caller.
    emvarin::scriptCameraResult("MediaCoreCtrlVideoDeviceRotationOrMirror", -4);
    EXPECT_EQ(e.devices->UserCtrlCameraVideoAttribute(a), -1);

    // The media wrapper itself takes the four right angles only.
    emvarin::clearCalls();
    EmvCameraDevice rec = camera(EMV_CAMERA_LOCAL, "USB Cam", "usb-1");
    // The wrapper answers -1 where the manager answers -3 for the same angle, and it does so
    // before the SDK is called, as the empty call list shows.
    EXPECT_EQ(e.wc->GetMedia()->MediaCtrlVideoDeviceRotationOrMirror(&rec, 45, 0, 0), -1);
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreCtrlVideoDeviceRotationOrMirror").empty());
    EXPECT_EQ(e.wc->GetMedia()->MediaCtrlVideoDeviceRotationOrMirror(&rec, 270, 1, 1), 0);
    EXPECT_EQ(emvarin::openCameras().at(0).rotation, 270);
    EXPECT_EQ(emvarin::openCameras().at(0).remoteMirror, 1);
}

TEST(CaptureCard, ListedWithItsInputsAndItsSettingsRefuseControlCharacters)
{
    Engine e({camera(EMV_CAMERA_LOCAL, "USB Cam", "usb-1"),
              camera(EMV_CAMERA_LOCAL, "VIMORO CARD", "card-1", 5)});
    ASSERT_TRUE(e.ok);
    fs::create_directories(e.dir() / "sdk");
    // Must be written before the manager below is built, because its constructor looks for the
    // card. The configured name has no space, yet it matches the device "VIMORO CARD".
    std::ofstream(e.dir() / "sdk" / "card.ini")
        << "[capture]\ncardname=VIMOROCARD\ncontroltool=/bin/"
           "true\nsignalsource=0\ncardhdmishowname=HDMI\ncardsdishowname=SDI\n";
    CaptrueCard::Settings settings;
    settings.programDir = e.dir().string();
    // A program that does nothing and succeeds stands in for the card tool, so no card hardware is
    // needed.
    settings.controlTool = "/bin/true";
    ZQVideoCustomDeviceMgrImp devices(e.wc, settings);
    ASSERT_TRUE(devices.hasCaptureCard());
    EXPECT_EQ(devices.getCaptureCardName(), "VIMOROCARD");

    std::list<ZQCameraDevice> list;
    ASSERT_EQ(devices.GetCameraDevices(list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().type, kZQCameraLocal);
    const ZQCameraDevice card = list.back();
    // The SDK reported this device as a local camera too; the match with the configured name is
    // what gives it the card type and its two inputs.
    EXPECT_EQ(card.type, kZQCameraCaptureCard);
    ASSERT_EQ(card.signalSources.size(), 2u);
    EXPECT_EQ(devices.captureCardIndex(), 5) << "the list's device index goes to the card";

    // A card plugged in again under another index: the card follows it.
    Plugs plugs;
    devices.setCallBack(&plugs);
    emvarin::injectCameraPlug(1, camera(EMV_CAMERA_LOCAL, "VIMORO CARD", "card-1", 7));
    emvarin::injectCameraPlug(1, camera(EMV_CAMERA_LOCAL, "Other Cam", "o-1", 9));
    // Plug events arrive on another thread; without this wait the count and the index could be
    // read too early.
    ASSERT_TRUE(emvarin::drain(std::chrono::seconds(5)));
    EXPECT_EQ(plugs.count.load(), 2);
    // Both cameras reached the callback, but the index moved from 5 to 7 and not on to 9: a camera
    // with another name leaves the card alone.
    EXPECT_EQ(devices.captureCardIndex(), 7);
    // plugs is declared after devices and so is destroyed first; the manager must not keep a
    // pointer to it.
    devices.setCallBack(nullptr);
    EXPECT_EQ(card.signalSources.front().name, "HDMI") << "the default input first";

    ZQCameraDevice edited = card;
    // Written out as it stands, this name would make two lines in card.ini, the second one setting
    // signalsource to 1.
    edited.signalSources.front().editname = "Podium\nsignalsource=1";
    EXPECT_EQ(devices.EditVideoDeviceSignalSource(edited), -3);
    edited.signalSources.front().editname = "Podium";
    EXPECT_EQ(devices.EditVideoDeviceSignalSource(edited), 0) << "the card need not be open";
    // Reads the file back to show that the new name was stored on disk and not just held in
    // memory.
    std::ifstream in(e.dir() / "sdk" / "card.ini");
    const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find("Podium"), std::string::npos);
    ZQCameraDevice plain = card;
    plain.type = kZQCameraLocal;
    EXPECT_EQ(devices.EditVideoDeviceSignalSource(plain), -3);
    ZQCameraDevice none = card;
    none.signalSources.clear();
    EXPECT_EQ(devices.EditVideoDeviceSignalSource(none), -3);

    // Choosing an input needs the device open with exactly one source.
    ZQCameraDevice one = card;
    // Keeps the first source, which is the default HDMI input.
    one.signalSources.resize(1);
    EXPECT_EQ(devices.ChangeVideoDeviceSignalSource(one), -3) << "not open";
    ZQCameraOpenParam open;
    open.camera = one;
    open.isRemoteMirror = true;
    ASSERT_EQ(devices.OpenVideoDevice(open), 0);
    EXPECT_EQ(emvarin::lastCameraRecords().at(0).remoteMirror, 1) << "a card takes it";
    EXPECT_EQ(devices.ChangeVideoDeviceSignalSource(card), -3) << "two sources";
    EXPECT_EQ(devices.ChangeVideoDeviceSignalSource(one), 0);

    // An ordinary open camera with one source: still 0, nothing to switch.
    ZQCameraOpenParam cam = openParam("USB Cam", "usb-1", 1);
    ASSERT_EQ(devices.OpenVideoDevice(cam), 0);
    ZQCameraDevice withSource = cam.camera;
    withSource.signalSources = {ZQSignalSource()};
    EXPECT_EQ(devices.ChangeVideoDeviceSignalSource(withSource), 0);
}

TEST(SerialPtz, ClosingADeviceOnTheUsbAdapterClosesThePortOnTheWorker)
{
    Pty pty;
    ASSERT_TRUE(pty.ok());
    LogCapture log;
    Engine e({camera(EMV_CAMERA_LOCAL, "USB Cam", "usb-1")});
    ASSERT_TRUE(e.ok);
    // The adapter is found by its name: a link called ttyUSB0 to the pty.
    const fs::path link = e.dir() / "ttyUSB0";
    fs::create_symlink(pty.slave(), link);
    const std::string usb = link.string();
    e.devices->SetPtzPorts(PTZCameraManager::PortDevices(),
                           [usb] { return std::vector<std::string>{usb}; });
    const ZQCameraOpenParam open = openParam("USB Cam", "usb-1", 1);
    ASSERT_EQ(e.devices->OpenVideoDevice(open), 0);
    // This command opens the serial port, so it has to come before the device is closed; otherwise
    // there would be no port to close.
    ASSERT_EQ(e.devices->UserCtrlCameraPTZ(ptzOf(open, 5, 0, 9)), 0); // Pelco-D left on USB
    EXPECT_EQ(pty.take().size(), 7u);

    // Returns without waiting for the port: closing it is a job for the worker, which the loop
    // below looks for in the log.
    ASSERT_EQ(e.devices->CloseVideoDevice(open), 0);
    bool ran = false;
    // The worker may be slow to start: wait on the line with a generous bound.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ran && std::chrono::steady_clock::now() < until) {
        ran = log.contains("Call ZQJobUserCloseTTyCom ZQJobUserCloseTTyCom::Execute End.");
        std::this_thread::yield();
    }
    ASSERT_TRUE(ran);
    // Needs no wait of its own, since the job's end line was already seen.
    EXPECT_TRUE(log.contains("PTZCameraManager::closeSerialPort"));
}

TEST(CaptureCard, OpeningSelectsTheInputAndAFailedOpenSelectsTheOldOneAgain)
{
    Engine e({camera(EMV_CAMERA_LOCAL, "VIMORO CARD", "card-1", 5)});
    ASSERT_TRUE(e.ok);
    // A card tool that writes down how it was run.
    const fs::path tool = e.dir() / "mwcap-control";
    const fs::path runs = e.dir() / "runs.txt";
    // The stream is a temporary, closed at the end of the statement; Linux refuses to run a file
    // that is still open for writing. The script appends its arguments, one line for a run, so the
    // file keeps the order of the runs.
    std::ofstream(tool) << "#!/bin/sh\necho \"$@\" >> '" << runs.string() << "'\n";
    fs::permissions(tool, fs::perms::owner_all);
    fs::create_directories(e.dir() / "sdk");
    std::ofstream(e.dir() / "sdk" / "card.ini")
        << "[capture]\ncardname=VIMOROCARD\nsignalsource=0\ncontroltool=" << tool.string() << "\n";
    CaptrueCard::Settings settings;
    settings.programDir = e.dir().string();
    ZQVideoCustomDeviceMgrImp devices(e.wc, settings);
    ASSERT_TRUE(devices.hasCaptureCard());
    std::list<ZQCameraDevice> list;
    ASSERT_EQ(devices.GetCameraDevices(list), 0);
    // Reads the file anew at each call, and gives an empty list while the tool has not run yet.
    auto lines = [&] {
        std::ifstream in(runs);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    };
    // The default input at start, again at the card's device index from the list.
    const std::vector<std::string> start = {"-v hdmi /dev/video0", "-v hdmi /dev/video5"};
    EXPECT_EQ(lines(), start);

    ZQCameraOpenParam open;
    open.camera = list.front();
    // Type 0 is the SDI input here, as the "-v sdi" run below shows, whereas signalsource=0 in
    // card.ini starts the card on HDMI. The two numberings must not be mixed up.
    open.camera.signalSources.remove_if([](const ZQSignalSource &s) { return s.type != 0; });
    ASSERT_EQ(open.camera.signalSources.size(), 1u);
    // The scripted failure holds for one call, so the same open succeeds further down.
    emvarin::scriptCameraResult("MediaCoreOpenVideoDevice", -1);
    EXPECT_EQ(devices.OpenVideoDevice(open), -1);
    std::vector<std::string> refused = start;
    // The input is switched before the SDK opens the device, so a refused open has already moved
    // the card to SDI and needs a second run to bring HDMI back.
    refused.push_back("-v sdi /dev/video5");
    refused.push_back("-v hdmi /dev/video5");
    EXPECT_EQ(lines(), refused) << "the refused open leaves the card on its old input";
    // The same request works at the second try, so the refused one left no booking behind that
    // would block it.
    ASSERT_EQ(devices.OpenVideoDevice(open), 0);
    EXPECT_EQ(lines().back(), "-v sdi /dev/video5");
}
