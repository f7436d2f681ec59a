#pragma once

// One open serial port of the PTZ camera manager: 9600 baud, 8 data bits, no
// parity, one stop bit, no flow control. What the camera answers is only
// printed to standard output; replies are never interpreted.

#include "ferolin_export.h"
#include "rtcengine/devices/ptz/TermiosSerialPort.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace VimoroRtc {

class FEROLIN_EXPORT SerialPortDo
{
public:
    SerialPortDo() = default;
    virtual ~SerialPortDo();
    SerialPortDo(const SerialPortDo &) = delete;
    SerialPortDo &operator=(const SerialPortDo &) = delete;

    bool OpenPort(std::string name);
    // The number of bytes written, or -1 when the port is not open or the
    // write fails.
    int WritePort(const uint8_t *bytes, int length);
    // Runs on the port's watcher thread when bytes arrive.
    void OnReceive();

    // Bytes received so far (for callers that wait for a reply).
    uint64_t receivedBytes() const { return received_.load(); }
    // " %02x " for each byte between "receive data : " and the line end.
    static std::string formatReceived(const uint8_t *bytes, int length);

private:
    TermiosSerialPort serialPort;
    std::string portName; // set by OpenPort before the watcher starts; read by the owner only
    std::atomic<uint64_t> received_{0};
};

} // namespace VimoroRtc
