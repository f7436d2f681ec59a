// The port manager over pseudo-terminal pairs: the code under test opens the
// slave side (through links named like the machine's serial devices) and the
// test reads what reaches the master side, byte for byte.

#include "rtcengine/devices/ptz/PTZCameraManager.h"
#include "rtcengine/devices/ptz/SerialPortDo.h"
#include "rtcengine/workcentre/EngineStandardError.h"
#include "testsupport/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

using Pty = testsupport::PseudoTerminal;

class PtzSerialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(com1.ok() && com2.ok() && usb.ok());
        char tmpl[] = "/tmp/ptz-serial-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::create_symlink(com1.slave(), dir / "ttyS0");
        fs::create_symlink(com2.slave(), dir / "ttyS1");
        fs::create_symlink(usb.slave(), dir / "ttyUSB0");
        fs::create_symlink(dir / "missing", dir / "ttyS2");
        available = {(dir / "ttyS0").string(), (dir / "ttyS1").string(),
                     (dir / "ttyUSB0").string()};
        manager.setPortDevices({(dir / "ttyS0").string(), (dir / "ttyS1").string()});
        // Never the machine's own ports: the test decides what exists.
        manager.setPortLister([this] { return available; });
    }
    void TearDown() override
    {
        manager.closeSerialPort();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    Pty com1, com2, usb;
    fs::path dir;
    std::vector<std::string> available;
    PTZCameraManager manager;
};

Bytes pelcoDStop(uint8_t address)
{
    return {0xFF, address, 0x00, 0x00, 0x00, 0x00, address};
}

} // namespace

// Line-control bytes (LF, CR, XON, XOFF, FF) pass unchanged: the port is raw.
// A cooked line would turn LF into CR LF and swallow XON and XOFF.
TEST_F(PtzSerialTest, FramesCrossTheLineUnchanged)
{
    manager.setPortName("COM1");
    for (uint8_t address : {0x0A, 0x0D, 0x11, 0x13}) {
        manager.setCameraAddress(address);
        ASSERT_EQ(manager.setPtzStop(kPtzPelcoD), 0);
        EXPECT_EQ(com1.read(7), pelcoDStop(address)) << "address " << int(address);
    }
    manager.setCameraAddress(1);
    ASSERT_EQ(manager.gotoPreset(kPtzVisca, 0x0D), 0);
    EXPECT_EQ(com1.read(7), (Bytes{0x81, 0x01, 0x04, 0x3F, 0x02, 0x0D, 0xFF}));
    ASSERT_EQ(manager.setPreset(kPtzPelcoP, 0x13), 0);
    EXPECT_EQ(com1.read(8), (Bytes{0xA0, 0x00, 0x00, 0x03, 0x00, 0x13, 0xAF, 0x1F}));
    EXPECT_TRUE(com2.pending().empty());
    EXPECT_TRUE(usb.pending().empty());
}

// The wanted name picks one line; a name that matches no available port
// writes to none (not to every port there is).
TEST_F(PtzSerialTest, RoutingByPortName)
{
    struct Case
    {
        const char *wanted;
        Pty *line; // null: nothing may be written anywhere
    };
    const Case cases[] = {{"COM1", &com1},   {"COM2", &com2}, {"USB", &usb},
                          {"COM3", nullptr}, {"", nullptr},   {"ttyS0", nullptr}};
    const Bytes up = {0xFF, 0x01, 0x00, 0x08, 0x00, 0x10, 0x19};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted);
        manager.closeSerialPort();
        manager.setPortName(c.wanted);
        int rc = manager.setPtzUp(kPtzPelcoD);
        if (c.line) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(c.line->read(up.size()), up);
            EXPECT_TRUE(manager.isOpen());
        } else {
            EXPECT_EQ(rc, -1);
            EXPECT_FALSE(manager.isOpen());
        }
        for (Pty *p : {&com1, &com2, &usb})
            EXPECT_TRUE(p->pending().empty());
    }
}

// Each command ends with one log line carrying the written count (the
// engine's log statements end the line themselves).
TEST_F(PtzSerialTest, CommandEndLines)
{
    manager.setPortName("COM1");
    ASSERT_EQ(manager.setPtzUp(kPtzPelcoD), 0); // opens before the capture
    testing::internal::CaptureStderr();
    manager.setPtzDown(kPtzPelcoD);
    manager.setPtzStop(kPtzVisca);
    manager.gotoPreset(kPtzPelcoP, 2);
    // Information lines reach the stream through the engine log's writer.
    ASSERT_TRUE(VimoroRtc::zqlog::flushStandardError());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("*INFO: PTZCameraManager::setPtzDown ret =7 End.\n*INFO: "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("*INFO: PTZCameraManager::setPtzStop ret=9 End.\n*INFO: "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("*INFO: PTZCameraManager::gotoPreset ret= 8 End.\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("\n\n"), std::string::npos) << "no empty lines: " << log;
    com1.read(7 + 7 + 9 + 8);
}

// COM2 wanted while only the first port exists: -1, and COM1 gets nothing.
TEST_F(PtzSerialTest, MissingWantedPortWritesNowhere)
{
    available = {(dir / "ttyS0").string()};
    manager.setPortName("COM2");
    EXPECT_EQ(manager.setPtzLeft(kPtzVisca), -1);
    EXPECT_EQ(manager.gotoPreset(kPtzVisca, 1), -1);
    EXPECT_FALSE(manager.isOpen());
    EXPECT_TRUE(com1.pending().empty());

    available.clear();
    EXPECT_EQ(manager.setPtzLeft(kPtzVisca), -1) << "no port at all";
}

// Without a lister of the test's, the lines are the machine's and the
// configured ones that are terminals: a COM1 set to a line the machine does
// not list (here a pseudo-terminal, as an adapter's stable link would be)
// opens, a COM2 set to a device that is missing or is no terminal does not.
TEST_F(PtzSerialTest, AConfiguredLineOutsideTheMachinesListOpens)
{
    manager.setPortLister(nullptr);
    const std::string plainFile = (dir / "not-a-line").string();
    std::ofstream(plainFile) << "x";
    for (const std::string &com2 : {(dir / "missing").string(), plainFile}) {
        SCOPED_TRACE(com2);
        manager.setPortDevices({(dir / "ttyS0").string(), com2});
        manager.closeSerialPort();
        manager.setPortName("COM2");
        EXPECT_EQ(manager.setPtzLeft(kPtzVisca), -1);
        EXPECT_FALSE(manager.isOpen());
        manager.setPortName("COM1");
        ASSERT_EQ(manager.setPtzLeft(kPtzVisca), 0);
        EXPECT_EQ(com1.read(9), (Bytes{0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x01, 0x03, 0xFF}));
        EXPECT_EQ(manager.openPortDevice(), (dir / "ttyS0").string());
    }
    EXPECT_TRUE(com2.pending().empty());
}

// A stop on a closed manager opens the port and stops the camera.
TEST_F(PtzSerialTest, StopOpensThePort)
{
    manager.setPortName("COM1");
    ASSERT_FALSE(manager.isOpen());
    EXPECT_EQ(manager.setPtzStop(kPtzVisca), 0);
    EXPECT_EQ(com1.read(9), (Bytes{0x81, 0x01, 0x06, 0x01, 0x05, 0x05, 0x03, 0x03, 0xFF}));
    manager.closeSerialPort();
    EXPECT_EQ(manager.setPtzZoomStop(kPtzVisca), 0);
    EXPECT_EQ(com1.read(6), (Bytes{0x81, 0x01, 0x04, 0x07, 0x00, 0xFF}));
}

// The port opens once and stays open; every opening is counted, a failed one
// is not, and the next command tries again.
TEST_F(PtzSerialTest, OpensOncePerCloseAndRetriesAfterFailure)
{
    manager.setPortName("COM1");
    EXPECT_EQ(manager.openCount(), 0u);
    EXPECT_EQ(manager.setPtzUp(kPtzPelcoD), 0);
    EXPECT_EQ(manager.setPtzDown(kPtzPelcoD), 0);
    EXPECT_EQ(manager.openCount(), 1u);
    EXPECT_EQ(manager.openPortDevice(), (dir / "ttyS0").string());
    EXPECT_EQ(manager.closeSerialPort(), 0);
    EXPECT_EQ(manager.closeSerialPort(), 0) << "closing a closed manager";
    EXPECT_FALSE(manager.isOpen());
    EXPECT_EQ(manager.setPtzRight(kPtzPelcoD), 0);
    EXPECT_EQ(manager.openCount(), 2u);
    com1.read(21);

    // A port that is listed but cannot be opened.
    manager.closeSerialPort();
    manager.setPortDevices({(dir / "ttyS2").string(), (dir / "ttyS1").string()});
    available.push_back((dir / "ttyS2").string());
    EXPECT_EQ(manager.setPtzUp(kPtzPelcoD), -1);
    EXPECT_EQ(manager.openCount(), 2u);
    EXPECT_FALSE(manager.isOpen());
    manager.setPortDevices({(dir / "ttyS0").string(), (dir / "ttyS1").string()});
    EXPECT_EQ(manager.setPtzUp(kPtzPelcoD), 0) << "the next command opens again";
    EXPECT_EQ(manager.openCount(), 3u);
    EXPECT_EQ(com1.read(7), (Bytes{0xFF, 0x01, 0x00, 0x08, 0x00, 0x10, 0x19}));
}

TEST_F(PtzSerialTest, CameraAddressAndUnknownProtocol)
{
    manager.setPortName("COM2");
    for (int address : {0, -5}) {
        manager.setCameraAddress(address);
        ASSERT_EQ(manager.setPtzZoomIn(kPtzPelcoD), 0);
        EXPECT_EQ(com2.read(7), (Bytes{0xFF, 0x01, 0x00, 0x20, 0x00, 0x00, 0x21}));
    }
    manager.setCameraAddress(3);
    ASSERT_EQ(manager.setPtzZoomOut(kPtzPelcoP), 0);
    EXPECT_EQ(com2.read(8), (Bytes{0xA0, 0x02, 0x00, 0x40, 0x00, 0x00, 0xAF, 0x4D}));

    manager.closeSerialPort();
    EXPECT_EQ(manager.setPtzUp(7), 0) << "no builder for protocol 7: nothing written";
    EXPECT_TRUE(manager.isOpen());
    EXPECT_TRUE(com2.pending().empty());
    EXPECT_EQ(manager.ignoreCommand(kPtzVisca), 0);
}

// A write that fails is reported, not counted as sent.
TEST_F(PtzSerialTest, FailedWriteReturnsMinusOne)
{
    manager.setPortName("USB");
    ASSERT_EQ(manager.setPtzUp(kPtzVisca), 0);
    usb.read(9);
    usb.closeAll(); // the line hangs up
    EXPECT_EQ(manager.setPtzDown(kPtzVisca), -1);
    EXPECT_EQ(manager.setPtzStop(kPtzVisca), -1);
}

// What a camera answers is printed as hex groups; line-control bytes arrive
// as sent.
TEST_F(PtzSerialTest, ReplyIsPrinted)
{
    SerialPortDo port;
    ASSERT_TRUE(port.OpenPort((dir / "ttyS0").string()));
    EXPECT_FALSE(SerialPortDo().OpenPort(""));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(com1.reply({0x90, 0x41, 0xFF}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port.receivedBytes() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "receive data :  90  41  ff \n");
    EXPECT_EQ(SerialPortDo::formatReceived(Bytes{0x0D, 0x11, 0x0A}.data(), 3),
              "receive data :  0d  11  0a \n");
}

// The receiving side of the line is raw too: a cooked line would turn CR into
// LF, take XON and XOFF as flow control and hold everything back until a line
// end.
TEST_F(PtzSerialTest, RepliesCrossTheLineUnchanged)
{
    SerialPortDo port;
    ASSERT_TRUE(port.OpenPort((dir / "ttyS0").string()));
    testing::internal::CaptureStdout();
    const Bytes sent = {0x0D, 0x11, 0x41, 0x13, 0x0A, 0x7F, 0x03, 0xFF};
    ASSERT_TRUE(com1.reply(sent));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port.receivedBytes() < sent.size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string out = testing::internal::GetCapturedStdout();
    // The bytes may arrive in more than one read, each printed on a line of
    // its own: compare the bytes of all lines.
    Bytes got;
    std::istringstream lines(out);
    std::string line;
    const std::string head = "receive data : ";
    while (std::getline(lines, line)) {
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        std::istringstream groups(line.substr(head.size()));
        unsigned value;
        while (groups >> std::hex >> value)
            got.push_back(static_cast<uint8_t>(value));
    }
    EXPECT_EQ(got, sent) << out;
}
