/*
 * Owns a terminal descriptor and a watcher thread that polls it together with an eventfd. open
 * configures the line, publishes the descriptor and then starts the watcher; the callback is
 * expected to drain the input through read, and close writes the eventfd, joins the thread and
 * only then releases both descriptors. lifecycle_ serialises open and close, io_ guards the
 * descriptor and the error text, and where both are needed lifecycle_ is taken first.
 */
#include "rtcengine/devices/ptz/TermiosSerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace VimoroRtc {

namespace {

bool baudConstant(int baud, speed_t &out)
{
    switch (baud) {
    case 1200:
        out = B1200;
        return true;
    case 2400:
        out = B2400;
        return true;
    case 4800:
        out = B4800;
        return true;
    case 9600:
        out = B9600;
        return true;
    case 19200:
        out = B19200;
        return true;
    case 38400:
        out = B38400;
        return true;
    case 57600:
        out = B57600;
        return true;
    case 115200:
        out = B115200;
        return true;
    default:
        return false;
    }
}

bool sizeFlag(int bits, tcflag_t &out)
{
    switch (bits) {
    case 5:
        out = CS5;
        return true;
    case 6:
        out = CS6;
        return true;
    case 7:
        out = CS7;
        return true;
    case 8:
        out = CS8;
        return true;
    default:
        return false;
    }
}

// Must run before another library call, ::close included, can change errno.
std::string errnoText(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// A ttyS entry of the kernel is listed for every possible UART; only those
// whose port type is not "unknown" (0) have one behind them.
bool uartPresent(const std::string &name)
{
    std::ifstream in("/sys/class/tty/" + name + "/type");
    int type = 0;
    // A missing or unreadable type file fails the extraction and counts as no UART.
    return (in >> type) && type != 0;
}

} // namespace

TermiosSerialPort::~TermiosSerialPort()
{
    close();
}

bool TermiosSerialPort::open(const std::string &device, const Settings &settings,
                             ReadyCallback onReady)
{
    Zq::RMutexLocker life(lifecycle_);
    {
        Zq::RMutexLocker lock(io_);
        // fd_ changes only in open and close, both under lifecycle_, so this answer still holds
        // after io_ is released.
        if (fd_ >= 0) {
            error_ = "already open";
            return false;
        }
    }
    speed_t speed;
    tcflag_t size;
    auto fail = [this](std::string text) {
        Zq::RMutexLocker lock(io_);
        error_ = std::move(text);
        return false;
    };
    if (!baudConstant(settings.baud, speed) || !sizeFlag(settings.dataBits, size) ||
        (settings.stopBits != 1 && settings.stopBits != 2))
        return fail("unsupported line settings");
    if (device.empty())
        return fail("no device name");

    // O_NONBLOCK keeps open from waiting for a modem line and makes a full output queue return
    // EAGAIN, which the deadline in write depends on. O_NOCTTY keeps the line from becoming the
    // process's controlling terminal.
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errnoText(device.c_str()));
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        std::string text = errnoText("not a terminal");
        ::close(fd);
        return fail(text);
    }
    ::cfmakeraw(&tio);
    // Cleared first because the device may keep settings from earlier use; the lines below then
    // only set bits.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= size | CLOCAL | CREAD;
    if (settings.parity)
        tio.c_cflag |= PARENB;
    if (settings.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    if (settings.hardwareFlowControl)
        tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With both at zero a read returns at once with whatever is there.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        std::string text = errnoText("line settings refused");
        ::close(fd);
        return fail(text);
    }
    ::tcflush(fd, TCIOFLUSH);

    int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        std::string text = errnoText("eventfd");
        ::close(fd);
        return fail(text);
    }
    {
        // fd_ must be set before the thread starts, since its first callback may call read at
        // once.
        Zq::RMutexLocker lock(io_);
        fd_ = fd;
        error_.clear();
    }
    wakeFd_ = wake;
    // The watcher holds its own copies: the descriptors stay open until
    // close() has joined it.
    watcher_ = std::thread(&TermiosSerialPort::watch, fd, wake, std::move(onReady));
    return true;
}

void TermiosSerialPort::watch(int fd, int wakeFd, ReadyCallback onReady)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    for (;;) {
        int n = ::poll(fds, 2, -1);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked before the data, so close is not held up by input that keeps arriving.
        if (fds[1].revents)
            return;
        // poll reports the level, not the change: a callback that leaves bytes unread is called
        // again immediately.
        if (fds[0].revents & POLLIN) {
            if (onReady)
                onReady();
            else {
                uint8_t drop[256];
                if (::read(fd, drop, sizeof drop) < 0) {
                    // nothing to drop after all
                }
            }
        }
        // The other end is gone (a hung-up line): nothing more will arrive,
        // and polling on would spin.
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))
            return;
    }
}

void TermiosSerialPort::close()
{
    Zq::RMutexLocker life(lifecycle_);
    // A watcher that ended on a hang-up is still joinable and has to be joined as well.
    if (watcher_.joinable()) {
        uint64_t one = 1;
        // An eventfd write fails only when its counter would overflow, which
        // one write per close cannot reach.
        if (::write(wakeFd_, &one, sizeof one) < 0) {
        }
        watcher_.join();
    }
    if (wakeFd_ >= 0) {
        ::close(wakeFd_);
        wakeFd_ = -1;
    }
    // Taken only after the join: a callback inside read may be waiting for io_, and holding it
    // during the join would deadlock.
    Zq::RMutexLocker lock(io_);
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool TermiosSerialPort::isOpen() const
{
    Zq::RMutexLocker lock(io_);
    return fd_ >= 0;
}

int TermiosSerialPort::write(const uint8_t *data, size_t length)
{
    // Held for the whole call, so frames from two threads cannot mix; a read on the watcher thread
    // may wait that long too.
    Zq::RMutexLocker lock(io_);
    if (fd_ < 0) {
        error_ = "port not open";
        return -1;
    }
    if (!data && length > 0) {
        error_ = "no data";
        return -1;
    }
    // One deadline for the whole call, not one per piece.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    size_t done = 0;
    while (done < length) {
        ssize_t n = ::write(fd_, data + done, length - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            error_ = errnoText("write");
            return -1;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Fractions of a millisecond are cut off, so 0.9 ms left counts as expired. Bytes already
        // accepted are not taken back, and -1 does not tell how many there were.
        if (left.count() <= 0) {
            error_ = "write timed out";
            return -1;
        }
        // A poll that times out needs no case of its own: the loop tries the write once more and
        // then finds the deadline passed.
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            error_ = errnoText("poll");
            return -1;
        }
    }
    return static_cast<int>(done);
}

int TermiosSerialPort::read(uint8_t *buffer, size_t capacity)
{
    Zq::RMutexLocker lock(io_);
    if (fd_ < 0 || !buffer) {
        error_ = "port not open";
        return -1;
    }
    for (;;) {
        ssize_t n = ::read(fd_, buffer, capacity);
        if (n >= 0)
            return static_cast<int>(n);
        if (errno == EINTR)
            continue;
        // An empty queue is no error and leaves error_ unchanged.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        error_ = errnoText("read");
        return -1;
    }
}

std::string TermiosSerialPort::lastError() const
{
    Zq::RMutexLocker lock(io_);
    return error_;
}

std::vector<std::string> TermiosSerialPort::availablePorts()
{
    std::vector<std::string> out;
    DIR *dir = ::opendir("/sys/class/tty");
    if (!dir)
        return out;
    while (dirent *e = ::readdir(dir)) {
        std::string name = e->d_name;
        // rfind from position 0 matches only at the start, so this is a prefix test.
        bool adapter = name.rfind("ttyUSB", 0) == 0 || name.rfind("ttyACM", 0) == 0;
        bool uart = name.rfind("ttyS", 0) == 0 && uartPresent(name);
        if (adapter || uart)
            out.push_back("/dev/" + name);
    }
    ::closedir(dir);
    // Plain string order: /dev/ttyS10 comes before /dev/ttyS2.
    std::sort(out.begin(), out.end());
    return out;
}

bool TermiosSerialPort::isTerminal(const std::string &device)
{
    // Opened without becoming the controlling terminal and without waiting
    // for a modem line, only to ask; closed at once.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
}

} // namespace VimoroRtc
