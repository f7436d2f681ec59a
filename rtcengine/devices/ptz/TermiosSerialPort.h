#pragma once

// A serial line through termios: opened raw (no echo, no line editing, no
// CR/LF translation, no XON/XOFF), with the line settings the cameras use,
// and watched by a thread of its own that calls back when bytes arrive.

#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace VimoroRtc {

class FEROLIN_EXPORT TermiosSerialPort
{
public:
    struct Settings
    {
        int baud = 9600;     // 1200, 2400, 4800, 9600, 19200, 38400, 57600 or 115200
        int dataBits = 8;    // 5 to 8
        bool parity = false; // even parity when set
        int stopBits = 1;    // 1 or 2
        bool hardwareFlowControl = false;
    };
    // Runs on the watcher thread whenever bytes can be read.
    using ReadyCallback = std::function<void()>;

    TermiosSerialPort() = default;
    ~TermiosSerialPort();
    TermiosSerialPort(const TermiosSerialPort &) = delete;
    TermiosSerialPort &operator=(const TermiosSerialPort &) = delete;

    // Opens the device and starts the watcher; false (with lastError()) when
    // the device cannot be opened or is no terminal, or a setting is invalid.
    bool open(const std::string &device, const Settings &settings, ReadyCallback onReady);
    // Stops the watcher and closes the device; harmless when closed. Not to be
    // called from the ready callback.
    void close();
    bool isOpen() const;
    // Writes every byte, waiting up to a second for the line to take them;
    // the number written, or -1 when the port is closed or the write fails.
    int write(const uint8_t *data, size_t length);
    // What has arrived, at most `capacity` bytes; 0 when nothing waits, -1
    // when the port is closed or the read fails.
    int read(uint8_t *buffer, size_t capacity);
    std::string lastError() const;

    // Serial devices of this machine, from /sys/class/tty: ttyUSB* and
    // ttyACM* adapters and the ttyS* ports that have a UART behind them, as
    // "/dev/..." names in name order.
    static std::vector<std::string> availablePorts();
    // Whether the device (a link is followed) is a terminal that opens; a
    // missing or busy device, or anything else, is not.
    static bool isTerminal(const std::string &device);

private:
    static void watch(int fd, int wakeFd, ReadyCallback onReady);

    // open and close run under this lock, so the watcher thread is started
    // and joined by one caller at a time; the watcher never takes it.
    mutable Zq::RMutex lifecycle_;
    std::thread watcher_ ZQ_GUARDED_BY(lifecycle_);
    int wakeFd_ ZQ_GUARDED_BY(lifecycle_) = -1;

    // The descriptor and the error text, shared by the callers and the
    // watcher's callback.
    mutable Zq::RMutex io_;
    int fd_ ZQ_GUARDED_BY(io_) = -1;
    std::string error_ ZQ_GUARDED_BY(io_);
};

} // namespace VimoroRtc
