#pragma once

#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq {
namespace RRtc {

// One video device as the engine's video-device manager keeps it.
struct RTCSHARED_EXPORT RVideoDeviceRecord
{
    int id = 0;
    int kind = 40;
    std::string name;
    std::string uniqueName;
    std::string hardwareId;
    std::list<std::string> list;
    int number = 0;
};

// What opening a device asks for: preview, the stream class (the engine's
// profile numbers: 7 is 846x480, 9 1280x720, 10 1920x1080), the frame rate
// and whether the picture goes to the conference.
struct RTCSHARED_EXPORT RVideoDeviceOpenOptions
{
    RVideoDeviceRecord device;
    bool preview = false;
    int resolution = 7;
    int fps = 25;
    bool send = false;
    int reservedA = 0;
    int reservedB = 0;
};

// The engine's video-device manager as the network cameras use it: devices
// are added by record (a network camera's record carries its connection
// address as the unique name, used to reach it and never kept), listed,
// opened, closed and removed. Results: 0 done; -1500 already in that state
// (counted as done); otherwise a failure. The shared code sees only this
// face; the meeting library gives the one that reaches the cameras.
class RTCSHARED_EXPORT RVideoDeviceRecords
{
public:
    virtual ~RVideoDeviceRecords();

    virtual int getVideoDevices(std::list<RVideoDeviceRecord> &devices) = 0;
    virtual int openVideoDevice(const RVideoDeviceOpenOptions &options) = 0;
    virtual int closeVideoDevice(const RVideoDeviceRecord &device) = 0;
    // The new device's id (0 or more), or a negative failure.
    virtual int addVideoDevice(const RVideoDeviceRecord &device) = 0;
    virtual int removeVideoDevice(const RVideoDeviceRecord &device) = 0;
};

} // namespace RRtc
} // namespace Zq
