#pragma once

// One pseudo-terminal pair standing in for a serial line and the device on
// it: the code under test opens the slave side (by its name, or through a
// link named like a machine's serial device) and the test reads what reaches
// the master side, byte for byte, and answers there. A second slave
// descriptor stays open, so that the master never reads end-of-file errors
// when the code closes its port.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

class PseudoTerminal
{
public:
    using Bytes = std::vector<uint8_t>;

    PseudoTerminal()
    {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            return;
        const char *name = ::ptsname(master_);
        if (!name)
            return;
        slaveName_ = name;
        spare_ = ::open(name, O_RDWR | O_NOCTTY);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal() { closeAll(); }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool ok() const { return master_ >= 0 && spare_ >= 0; }
    // The slave side's device name (/dev/pts/N).
    const std::string &slave() const { return slaveName_; }

    // Waits until `count` bytes have arrived (a safety bound of `limit` for
    // a loaded machine, never a pace): fewer when the bound passed.
    Bytes read(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        Bytes out;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            uint8_t buf[256];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0)
                out.insert(out.end(), buf, buf + n);
        }
        return out;
    }
    // What has arrived already. A write to the slave is in the master's
    // buffer once the write call returned, so no waiting is needed.
    Bytes pending()
    {
        Bytes out;
        uint8_t buf[256];
        ssize_t n;
        while ((n = ::read(master_, buf, sizeof buf)) > 0)
            out.insert(out.end(), buf, buf + n);
        return out;
    }
    // Writes the bytes on the master side (the device answering); false
    // when not all went.
    bool reply(const Bytes &bytes)
    {
        return ::write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void closeAll()
    {
        if (master_ >= 0)
            ::close(master_);
        if (spare_ >= 0)
            ::close(spare_);
        master_ = spare_ = -1;
    }

private:
    int master_ = -1;
    int spare_ = -1;
    std::string slaveName_;
};

} // namespace testsupport
