#pragma once

// Drives pan-tilt-zoom cameras over a serial line. The wanted port is named
// "COM1", "COM2" or "USB": COM1 and COM2 stand for configured Linux devices
// (/dev/ttyS0 and /dev/ttyS1 unless set otherwise), USB for the first
// available device whose name contains "USB". The port opens at the first
// command and stays open until closeSerialPort; each command builds one frame
// with the builder of its protocol (0 VISCA, 1 Pelco-D, 2 Pelco-P) and writes
// it to that port. When the wanted port is not there, nothing is written
// anywhere.
//
// The manager has no lock: its owner calls it under its own.

#include "ferolin_export.h"
#include "rtcengine/devices/ptz/PtzProtocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VimoroRtc {

class SerialPortDo;

enum PtzProtocolType : int { kPtzVisca = 0, kPtzPelcoD = 1, kPtzPelcoP = 2 };

class FEROLIN_EXPORT PTZCameraManager
{
public:
    // The Linux devices behind the port names "COM1" and "COM2".
    struct PortDevices
    {
        std::string com1 = "/dev/ttyS0";
        std::string com2 = "/dev/ttyS1";
        // The defaults, or QUENLOR_PTZ_COM1 and QUENLOR_PTZ_COM2 when set.
        static PortDevices fromEnvironment();
    };
    using PortLister = std::function<std::vector<std::string>()>;

    PTZCameraManager();
    virtual ~PTZCameraManager();
    PTZCameraManager(const PTZCameraManager &) = delete;
    PTZCameraManager &operator=(const PTZCameraManager &) = delete;

    // Takes effect at the next open; always 0.
    int setPortName(std::string name);
    // 0 or a negative address means camera 1.
    void setCameraAddress(int address);
    bool openSerialPort();
    // Closes the open port; always 0.
    int closeSerialPort();

    // 0 when the frame was written, -1 when no port opens or the write fails.
    int setPtzUp(int protocol);
    int setPtzDown(int protocol);
    int setPtzLeft(int protocol);
    int setPtzRight(int protocol);
    int setPtzStop(int protocol);
    int setPtzZoomIn(int protocol);
    int setPtzZoomOut(int protocol);
    int setPtzZoomStop(int protocol);
    int setPreset(int protocol, int index);
    int gotoPreset(int protocol, int index);
    int ignoreCommand(int protocol);

    // Settings: the devices behind COM1 and COM2, and where available ports
    // are listed. Unless set, the machine's serial lines
    // (TermiosSerialPort::availablePorts) and the configured COM1 and COM2
    // devices where they are terminals (a configured line need not be one
    // the machine lists: an adapter's stable link, a pseudo-terminal).
    void setPortDevices(const PortDevices &devices);
    void setPortLister(PortLister lister);

    bool isOpen() const { return isOpen_; }
    // The device the port was opened on; empty while closed.
    std::string openPortDevice() const;
    // How many times a port has been opened; a caller that must do something
    // once per opening compares it with the value it saw last.
    uint64_t openCount() const { return openCount_; }

private:
    bool ensureOpen();
    // The bytes written, 0 for an unknown protocol, -1 when a write failed.
    int writeFrame(int protocol, const std::function<PtzFrame(PtzProtocol &)> &build);
    std::string wantedDevice(const std::vector<std::string> &available) const;
    // The default lister's answer: the machine's lines and the configured
    // devices that are terminals, each once.
    std::vector<std::string> machineAndConfiguredPorts() const;

    std::map<std::string, std::unique_ptr<SerialPortDo>> ports;
    std::string portName;
    int cameraAddress = 1;
    bool isOpen_ = false;
    uint64_t openCount_ = 0;
    PortDevices devices_;
    PortLister lister_;
};

} // namespace VimoroRtc
