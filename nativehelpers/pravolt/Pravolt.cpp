#include "nativehelpers/pravolt/Pravolt.h"

#include "nativehelpers/pravolt/HidTransport.h"
#include "platform/corelib/RMutex.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace pravolt {

namespace {

// The longest command a 256-byte report carries behind its report number and length byte.
constexpr size_t kMaxCommand = kReportSize - 2;
// The longest answer behind the report number and the two length bytes.
constexpr size_t kMaxAnswer = kReportSize - 3;
// Output text: the longest answer as hex, and its zero.
constexpr size_t kTextSize = 2 * kMaxAnswer + 1;

// One opened key. Its calls take turns on `lock`: a command and its answer (and a digest's
// run of commands) are never interleaved with another thread's.
struct Device
{
    Zq::RMutex lock;
    std::unique_ptr<HidTransport> transport ZQ_GUARDED_BY(lock);
};

// The handles handed out and not closed: any other value is refused, not followed. A call
// keeps its device alive while it runs, so a close from another thread frees it only after.
Zq::RMutex g_devicesLock;
std::map<void *, std::shared_ptr<Device>> g_devices ZQ_GUARDED_BY(g_devicesLock);

std::shared_ptr<Device> lookUp(void *handle)
{
    if (!handle || handle == CSP_INVALID_HANDLE)
        return nullptr;
    Zq::RMutexLocker lock(g_devicesLock);
    auto it = g_devices.find(handle);
    return it == g_devices.end() ? nullptr : it->second;
}

void wipe(void *p, size_t n)
{
    volatile uint8_t *v = static_cast<volatile uint8_t *>(p);
    while (n--)
        *v++ = 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hex text to bytes into `out` (room for `size`): the byte count, or -1 for a character that
// is not a hex digit or a text too long for the room.
long hexToBytes(const std::string &text, uint8_t *out, size_t size)
{
    if (text.size() / 2 > size)
        return -1;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return -1;
        out[i / 2] = uint8_t(hi << 4 | lo);
    }
    return long(text.size() / 2);
}

// Bytes to upper-case hex with its zero, into `out` (room for `size`, at least 2n + 1).
void bytesToHex(const uint8_t *in, size_t n, char *out, size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    size_t i = 0;
    for (; i < n && 2 * i + 2 < size; ++i) {
        out[2 * i] = digits[in[i] >> 4];
        out[2 * i + 1] = digits[in[i] & 15];
    }
    out[2 * i] = 0;
}

size_t textLength(const char *s)
{
    return s ? std::strlen(s) : 0;
}

// One command to the key and its answer as text into `out` (room for `outSize`, null: the
// answer is dropped). The command text is wiped from the report buffers afterwards, as it may
// hold a private key.
int transmit(Device *device, const std::string &command, char *out, size_t outSize)
    ZQ_REQUIRES(device->lock)
{
    if (command.empty() || command.size() % 2)
        return CSP_BAD_HANDLE;
    uint8_t report[kReportSize] = {};
    const long n = hexToBytes(command, report + 2, kMaxCommand);
    if (n < 0) {
        wipe(report, sizeof report);
        return CSP_BAD_INPUT;
    }
    report[0] = 0;
    report[1] = uint8_t(n);
    const bool written = device->transport->writeReport(report, sizeof report);
    wipe(report, sizeof report);
    if (!written)
        return CSP_IO_FAILED;
    const long got = device->transport->readReport(report, sizeof report);
    if (got <= 0) {
        wipe(report, sizeof report);
        return CSP_IO_FAILED;
    }
    const size_t have = restoreReportNumber(report, size_t(got));
    const size_t length = size_t(report[1]) << 8 | report[2];
    // An answer holds at least its two status bytes and ends inside the report, and inside
    // what the key really sent: a shorter report's missing bytes are not its answer.
    if (length < 2 || length > kMaxAnswer || 3 + length > have) {
        wipe(report, sizeof report);
        return CSP_BAD_ANSWER_LENGTH;
    }
    const uint8_t *answer = report + 3;
    const bool ok = answer[length - 2] == 0x90 && answer[length - 1] == 0x00;
    if (out) {
        if (ok && length == 2)
            std::snprintf(out, outSize, "9000");
        else
            bytesToHex(answer, ok ? length - 2 : length, out, outSize);
    }
    wipe(report, sizeof report);
    return ok ? CSP_OK : CSP_STATUS;
}

std::string hexByte(size_t value)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", unsigned(value & 0xff));
    return text;
}

} // namespace

} // namespace pravolt

using namespace pravolt;

namespace {

int listDevices(int *listed, int *confirmed, char *list, size_t size)
{
    if (!list || size == 0)
        return CSP_BAD_HANDLE;
    int l = 0, c = 0;
    size_t used = 0;
    bool fits = true;
    System &sys = system();
    list[0] = 0;
    for (const FoundInterface &f : listHidraw(sys.sysfs, sys.devRoot)) {
        if (f.vendor != kVendor || f.product != kProduct)
            continue;
        ++l;
        // This path, its zero and the list's closing zero.
        if (fits && size - used >= f.path.size() + 2) {
            std::memcpy(list + used, f.path.c_str(), f.path.size() + 1);
            used += f.path.size() + 1;
            list[used] = 0;
        } else {
            fits = false;
        }
        if (auto t = sys.open ? sys.open(f.path, false) : nullptr) {
            uint16_t vendor = 0, product = 0;
            if (t->attributes(vendor, product) && vendor == kVendor && product == kProduct)
                ++c;
        }
    }
    if (listed)
        *listed = l;
    if (confirmed)
        *confirmed = c;
    if (!fits) {
        // No half list: a caller that reads up to the double zero finds none.
        list[0] = 0;
        if (size > 1)
            list[1] = 0;
        return CSP_LIST_TOO_SMALL;
    }
    return CSP_OK;
}

} // namespace

int CSP_GetDeviceList(int *listed, int *confirmed, char *list)
{
    // The old entry point's callers give no size: they promise room for the whole list.
    return listDevices(listed, confirmed, list, SIZE_MAX);
}

int CSP_GetDeviceListSized(int *listed, int *confirmed, char *list, unsigned long size)
{
    return listDevices(listed, confirmed, list, size_t(size));
}

void *CSP_OpenDevice(const char *path)
{
    System &sys = system();
    if (!path || !sys.open)
        return CSP_INVALID_HANDLE;
    std::unique_ptr<HidTransport> t = sys.open(path, true);
    if (!t)
        return CSP_INVALID_HANDLE;
    auto device = std::make_shared<Device>();
    {
        Zq::RMutexLocker hold(device->lock);
        device->transport = std::move(t);
    }
    void *handle = device.get();
    Zq::RMutexLocker lock(g_devicesLock);
    g_devices.emplace(handle, std::move(device));
    return handle;
}

int CSP_CloseDevice(void *handle)
{
    std::shared_ptr<Device> device;
    {
        Zq::RMutexLocker lock(g_devicesLock);
        auto it = g_devices.find(handle);
        if (!handle || handle == CSP_INVALID_HANDLE || it == g_devices.end())
            return CSP_CLOSE_FAILED;
        device = std::move(it->second);
        g_devices.erase(it);
    }
    // A call still running on it from another thread keeps it until that call ends.
    return CSP_OK;
}

int CSP_GetDeviceSnr(void *handle, char *serial)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (!serial)
        return CSP_BAD_INPUT;
    return transmit(d, "8018000008", serial, kTextSize);
}

int CSP_GenerateKeyPair(void *handle, char *privateKey, char *publicKey)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (!privateKey || !publicKey)
        return CSP_IO_FAILED;
    char answer[kTextSize] = {};
    int r = transmit(d, "8072000060", answer, sizeof answer);
    // Both keys or neither: a shorter or longer answer would hand out a cut key as success.
    if (r == CSP_OK && std::strlen(answer) != 64 + 128)
        r = CSP_BAD_ANSWER_LENGTH;
    if (r == CSP_OK) {
        std::memcpy(privateKey, answer, 64);
        privateKey[64] = 0;
        std::memcpy(publicKey, answer + 64, 128);
        publicKey[128] = 0;
    }
    // The private key leaves this library only through the caller's buffer.
    wipe(answer, sizeof answer);
    return r;
}

int CSP_Signature(void *handle, const char *digest, char *signature)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (!signature)
        return CSP_IO_FAILED;
    if (textLength(digest) != 64)
        return CSP_BAD_DIGEST;
    return transmit(d, std::string("8074020020") + digest + "40", signature, kTextSize);
}

int CSP_Verify(void *handle, const char *publicKey, const char *digest, const char *signature)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (textLength(publicKey) != 128 || textLength(digest) != 64 || textLength(signature) != 128)
        return CSP_BAD_INPUT;
    return transmit(d, std::string("80760200A0") + publicKey + digest + signature, nullptr, 0);
}

int CSP_ImportPrivateKey(void *handle, const char *privateKey)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (textLength(privateKey) != 64)
        return CSP_BAD_INPUT;
    std::string command = std::string("8009010020") + privateKey;
    const int r = transmit(d, command, nullptr, 0);
    wipe(&command[0], command.size());
    return r;
}

int CSP_Encrypt(void *handle, const char *publicKey, const char *plain, char *cipher)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (!cipher)
        return CSP_BAD_INPUT;
    const size_t n = textLength(plain);
    if (textLength(publicKey) != 128 || n == 0 || n % 2 || n > 312)
        return CSP_BAD_INPUT;
    char answer[kTextSize] = {};
    const int r =
        transmit(d, "80780000" + hexByte(64 + n / 2) + publicKey + plain, answer, sizeof answer);
    if (r == CSP_OK)
        std::memcpy(cipher, answer, std::strlen(answer) + 1);
    return r;
}

int CSP_Decrypt(void *handle, const char *cipher, char *plain)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    if (!plain)
        return CSP_IO_FAILED;
    if (!cipher)
        return CSP_BAD_INPUT;
    const size_t n = std::strlen(cipher);
    // The command (five bytes and the cipher text) must fit its report.
    if (n >= 512 || 5 + n / 2 > kMaxCommand)
        return CSP_BAD_INPUT;
    return transmit(d, "80790000" + hexByte(n / 2) + cipher, plain, kTextSize);
}

int CSP_Digest(void *handle, const char *data, char *digest)
{
    const std::shared_ptr<Device> device = lookUp(handle);
    if (!device)
        return CSP_BAD_HANDLE;
    Device *const d = device.get();
    Zq::RMutexLocker turn(d->lock);
    const size_t n = textLength(data);
    if (n == 0 || n % 2 || !digest)
        return CSP_BAD_INPUT;
    int r = transmit(d, "807E000000", digest, kTextSize);
    size_t at = 0;
    for (; r == CSP_OK && n - at >= 128; at += 128)
        r = transmit(d, "807E010040" + std::string(data + at, 128), digest, kTextSize);
    if (r == CSP_OK)
        r = transmit(d, "807E0200" + hexByte((n - at) / 2) + std::string(data + at), digest,
                     kTextSize);
    return r;
}

int Test(void)
{
    return CSP_NOT_AVAILABLE;
}
