/*
 * Opens a named port with fixed line settings, passes frames to it and prints whatever comes back.
 * Writing happens on the caller's thread; reception runs on the port's watcher thread, which
 * enters OnReceive through the callback given to open. The two sides share only the port object
 * and the atomic byte count.
 */
#include "rtcengine/devices/ptz/SerialPortDo.h"

#include "rtcengine/workcentre/ZQLog.h"

#include <cstdio>
#include <cstring>

namespace VimoroRtc {

SerialPortDo::~SerialPortDo()
{
    ZQ_INFO("call Delete %s %s .", "SerialPortDo::~SerialPortDo", portName.c_str());
    // received_ is destroyed before serialPort, so the watcher has to be joined here, while
    // OnReceive can still use it.
    serialPort.close();
}

bool SerialPortDo::OpenPort(std::string name)
{
    ZQ_INFO("SerialPortDo::OpenPort Start.");
    if (name.empty())
        return false;
    TermiosSerialPort::Settings line; // 9600 baud, 8N1, no flow control
    if (!serialPort.open(name, line, [this] { OnReceive(); })) {
        ZQ_ERROR("open portName=%s  failed", name.c_str());
        return false;
    }
    ZQ_INFO("%s Open Port %s .", "SerialPortDo::OpenPort", name.c_str());
    portName = name;
    ZQ_INFO("SerialPortDo::OpenPort End.");
    return true;
}

int SerialPortDo::WritePort(const uint8_t *bytes, int length)
{
    if (length < 0)
        return -1;
    return serialPort.write(bytes, static_cast<size_t>(length));
}

std::string SerialPortDo::formatReceived(const uint8_t *bytes, int length)
{
    std::string line = "receive data : ";
    char group[8];
    for (int i = 0; i < length; ++i) {
        std::snprintf(group, sizeof group, " %02x ", bytes[i]);
        line += group;
    }
    line += '\n';
    return line;
}

void SerialPortDo::OnReceive()
{
    // A burst larger than the buffer is printed in several lines.
    for (;;) {
        uint8_t buffer[256];
        std::memset(buffer, 0, sizeof buffer);
        int n = serialPort.read(buffer, sizeof buffer);
        if (n <= 0)
            return;
        std::string line = formatReceived(buffer, n);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
        // Counted after the flush, so a caller that sees the new count knows the text has gone to
        // stdout.
        received_ += static_cast<uint64_t>(n);
    }
}

} // namespace VimoroRtc
