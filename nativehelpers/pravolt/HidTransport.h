#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pravolt {

constexpr size_t kReportSize = 256;
constexpr uint16_t kVendor = 0x0925;
constexpr uint16_t kProduct = 0x1234;

// One opened HID interface of the key: whole reports out and in.
class HidTransport
{
public:
    virtual ~HidTransport() = default;
    // Writes the 256-byte output report (report number first); false on failure.
    virtual bool writeReport(const uint8_t *report, size_t size) = 0;
    // Reads one input report into `report` (room for `size` bytes): the count, or -1.
    virtual long readReport(uint8_t *report, size_t size) = 0;
    // The interface's vendor and product; false when they cannot be asked.
    virtual bool attributes(uint16_t &vendor, uint16_t &product) = 0;
};

// How long a read waits for the key's answer before it counts as failed.
constexpr int kReadTimeoutMs = 5000;

// hidraw on a file descriptor (owned). A read waits at most `readTimeoutMs` for a report: a
// key that never answers fails the call instead of holding its caller for good.
class HidrawTransport : public HidTransport
{
public:
    explicit HidrawTransport(int fd, int readTimeoutMs = kReadTimeoutMs);
    ~HidrawTransport() override;
    bool writeReport(const uint8_t *report, size_t size) override;
    long readReport(uint8_t *report, size_t size) override;
    bool attributes(uint16_t &vendor, uint16_t &product) override;

private:
    const int m_fd;
    const int m_readTimeoutMs;
};

// hidraw drops the report number 0 of a device with unnumbered reports from what it reads;
// the answer's fields stand at fixed offsets behind it, so it is put back. `got` bytes were
// read into `report` (room for kReportSize); the result is the report's length with it.
size_t restoreReportNumber(uint8_t *report, size_t got);

// A key interface found on the system: the path to open and the vendor and product that the
// system's device tree gives for it.
struct FoundInterface
{
    std::string path;
    uint16_t vendor = 0, product = 0;
};

// The hidraw interfaces under <sysfs>/class/hidraw, their paths under `devRoot`.
std::vector<FoundInterface> listHidraw(const std::string &sysfs, const std::string &devRoot);

// Where the library looks and how it opens; tests put a fake tree and transport in.
struct System
{
    std::string sysfs = "/sys";
    std::string devRoot = "/dev";
    std::function<std::unique_ptr<HidTransport>(const std::string &path, bool exclusive)> open;
};
System &system();

} // namespace pravolt
