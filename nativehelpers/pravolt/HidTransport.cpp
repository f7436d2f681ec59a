#include "nativehelpers/pravolt/HidTransport.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace pravolt {

HidrawTransport::HidrawTransport(int fd, int readTimeoutMs)
    : m_fd(fd)
    , m_readTimeoutMs(readTimeoutMs)
{}

HidrawTransport::~HidrawTransport()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool HidrawTransport::writeReport(const uint8_t *report, size_t size)
{
    for (;;) {
        const ssize_t n = ::write(m_fd, report, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n == ssize_t(size);
    }
}

long HidrawTransport::readReport(uint8_t *report, size_t size)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(m_readTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{m_fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(std::max<long long>(0, left.count())));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0 || !(ready.revents & (POLLIN | POLLHUP | POLLERR)))
            return -1;
        const ssize_t n = ::read(m_fd, report, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 ? -1 : long(n);
    }
}

bool HidrawTransport::attributes(uint16_t &vendor, uint16_t &product)
{
    hidraw_devinfo info{};
    if (ioctl(m_fd, HIDIOCGRAWINFO, &info) != 0)
        return false;
    vendor = uint16_t(info.vendor);
    product = uint16_t(info.product);
    return true;
}

size_t restoreReportNumber(uint8_t *report, size_t got)
{
    if (got >= kReportSize)
        return kReportSize;
    std::memmove(report + 1, report, got);
    report[0] = 0;
    return got + 1;
}

std::vector<FoundInterface> listHidraw(const std::string &sysfs, const std::string &devRoot)
{
    std::vector<FoundInterface> found;
    const std::string classDir = sysfs + "/class/hidraw";
    DIR *dir = opendir(classDir.c_str());
    if (!dir)
        return found;
    std::vector<std::string> names;
    while (dirent *e = readdir(dir)) {
        if (std::strncmp(e->d_name, "hidraw", 6) == 0)
            names.emplace_back(e->d_name);
    }
    closedir(dir);
    // hidraw2 before hidraw10.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const std::string &name : names) {
        FoundInterface f;
        f.path = devRoot + "/" + name;
        // HID_ID=<bus>:<vendor>:<product>, each in hex.
        std::ifstream uevent(classDir + "/" + name + "/device/uevent");
        std::string line;
        while (std::getline(uevent, line)) {
            if (line.rfind("HID_ID=", 0) != 0)
                continue;
            unsigned bus = 0, vendor = 0, product = 0;
            if (std::sscanf(line.c_str() + 7, "%x:%x:%x", &bus, &vendor, &product) == 3) {
                f.vendor = uint16_t(vendor);
                f.product = uint16_t(product);
            }
        }
        found.push_back(f);
    }
    return found;
}

System &system()
{
    static System s = [] {
        System d;
        d.open = [](const std::string &path, bool) -> std::unique_ptr<HidTransport> {
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                return nullptr;
            return std::make_unique<HidrawTransport>(fd);
        };
        return d;
    }();
    return s;
}

} // namespace pravolt
