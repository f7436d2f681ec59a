// The USB key library through its exports, with the key replaced by a fake transport that
// records every output report and answers from a script, and the system's device tree by a
// fake sysfs tree.

#include "nativehelpers/pravolt/Pravolt.h"
#include "nativehelpers/pravolt/HidTransport.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace pravolt;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes hex(const std::string &s)
{
    Bytes b;
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        b.push_back(uint8_t(std::stoi(s.substr(i, 2), nullptr, 16)));
    return b;
}

std::string upper(std::string s)
{
    for (char &c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string digits(size_t n, char first = 'a')
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += "0123456789abcdef"[(i + size_t(first - 'a')) % 16];
    return s;
}

// The input report of an answer: report number, big-endian length, the answer.
Bytes inputReport(const Bytes &answer, int lengthOverride = -1)
{
    Bytes r(kReportSize, 0);
    const size_t l = lengthOverride >= 0 ? size_t(lengthOverride) : answer.size();
    r[1] = uint8_t(l >> 8);
    r[2] = uint8_t(l);
    std::copy(answer.begin(), answer.end(), r.begin() + 3);
    return r;
}

struct Script
{
    std::vector<Bytes> written;
    std::deque<Bytes> answers;
    uint16_t vendor = kVendor, product = kProduct;
    int opened = 0;
};

class FakeKey : public HidTransport
{
public:
    explicit FakeKey(Script &s)
        : s_(s)
    {}
    bool writeReport(const uint8_t *report, size_t size) override
    {
        s_.written.emplace_back(report, report + size);
        return true;
    }
    long readReport(uint8_t *report, size_t size) override
    {
        if (s_.answers.empty())
            return -1;
        const Bytes a = s_.answers.front();
        s_.answers.pop_front();
        std::copy(a.begin(), a.begin() + long(std::min(size, a.size())), report);
        return long(a.size());
    }
    bool attributes(uint16_t &vendor, uint16_t &product) override
    {
        vendor = s_.vendor;
        product = s_.product;
        return true;
    }

private:
    Script &s_;
};

class Pravolt : public testing::Test
{
protected:
    void SetUp() override
    {
        saved = system();
        system().open = [this](const std::string &path, bool) -> std::unique_ptr<HidTransport> {
            if (path.find("missing") != std::string::npos)
                return nullptr;
            ++script.opened;
            return std::make_unique<FakeKey>(script);
        };
        handle = CSP_OpenDevice("/dev/hidraw0");
        ASSERT_NE(CSP_INVALID_HANDLE, handle);
    }
    void TearDown() override
    {
        if (handle != CSP_INVALID_HANDLE)
            CSP_CloseDevice(handle);
        system() = saved;
    }
    void answer(const std::string &data, const std::string &status = "9000")
    {
        script.answers.push_back(inputReport(hex(data + status)));
    }
    // The command bytes of the i-th report written: the length byte says how many.
    Bytes command(size_t i)
    {
        const Bytes &r = script.written.at(i);
        EXPECT_EQ(kReportSize, r.size());
        EXPECT_EQ(0, r[0]);
        const size_t n = r[1];
        for (size_t k = 2 + n; k < r.size(); ++k)
            EXPECT_EQ(0, r[k]) << "padding at " << k;
        return Bytes(r.begin() + 2, r.begin() + 2 + long(n));
    }
    System saved;
    Script script;
    void *handle = CSP_INVALID_HANDLE;
};

} // namespace

TEST_F(Pravolt, EachExportToItsReportBytes)
{
    const std::string pub = digits(128, 'b'), digest = digits(64, 'c'), sig = digits(128, 'd'),
                      priv = digits(64, 'e');
    struct Case
    {
        const char *what;
        std::vector<std::string> answers; // data of each answer, all with status 9000
        std::function<int(void *, char *)> call;
        std::vector<std::string> commands;
        std::string output; // what the output buffer holds afterwards
    };
    const std::string plain312 = digits(312), data130 = digits(130), data128 = digits(128);
    const Case cases[] = {
        {"serial",
         {"0102030405060708"},
         [](void *h, char *o) { return CSP_GetDeviceSnr(h, o); },
         {"8018000008"},
         "0102030405060708"},
        {"signature",
         {sig},
         [&](void *h, char *o) { return CSP_Signature(h, digest.c_str(), o); },
         {"8074020020" + digest + "40"},
         upper(sig)},
        {"verify",
         {""},
         [&](void *h, char *) { return CSP_Verify(h, pub.c_str(), digest.c_str(), sig.c_str()); },
         {"80760200A0" + pub + digest + sig},
         ""},
        {"import",
         {""},
         [&](void *h, char *) { return CSP_ImportPrivateKey(h, priv.c_str()); },
         {"8009010020" + priv},
         ""},
        {"encrypt",
         {"c0ffee"},
         [&](void *h, char *o) { return CSP_Encrypt(h, pub.c_str(), "11223344", o); },
         {"8078000044" + pub + "11223344"},
         "C0FFEE"},
        {"encrypt 312 digits",
         {"ab"},
         [&](void *h, char *o) { return CSP_Encrypt(h, pub.c_str(), plain312.c_str(), o); },
         {"80780000DC" + pub + plain312},
         "AB"},
        {"decrypt",
         {"11223344"},
         [](void *h, char *o) { return CSP_Decrypt(h, "a1b2c3d4", o); },
         {"8079000004a1b2c3d4"},
         "11223344"},
        {"digest of 130 digits",
         {"", "", "feed"},
         [&](void *h, char *o) { return CSP_Digest(h, data130.c_str(), o); },
         {"807E000000", "807E010040" + data130.substr(0, 128), "807E020001" + data130.substr(128)},
         "FEED"},
        {"digest of 128 digits",
         {"", "", "beef"},
         [&](void *h, char *o) { return CSP_Digest(h, data128.c_str(), o); },
         {"807E000000", "807E010040" + data128, "807E020000"},
         "BEEF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        script.written.clear();
        for (const std::string &a : c.answers)
            answer(a);
        char out[513] = "untouched";
        EXPECT_EQ(0, c.call(handle, out));
        ASSERT_EQ(c.commands.size(), script.written.size());
        for (size_t i = 0; i < c.commands.size(); ++i)
            EXPECT_EQ(hex(c.commands[i]), command(i)) << i;
        if (!c.output.empty()) {
            EXPECT_STREQ(c.output.c_str(), out);
        }
    }

    // The key pair: 32 bytes of private key, then 64 of public key.
    script.written.clear();
    answer(priv + pub);
    char privOut[65], pubOut[129];
    ASSERT_EQ(0, CSP_GenerateKeyPair(handle, privOut, pubOut));
    EXPECT_EQ(hex("8072000060"), command(0));
    EXPECT_STREQ(upper(priv).c_str(), privOut);
    EXPECT_STREQ(upper(pub).c_str(), pubOut);
}

TEST_F(Pravolt, StatusOtherThan9000AndTheAnswersLength)
{
    // 6A80: the code 8005 and the whole answer, status included, in the output.
    answer("0102", "6A80");
    char out[513];
    EXPECT_EQ(8005, CSP_GetDeviceSnr(handle, out));
    EXPECT_STREQ("01026A80", out);
    answer("", "6A80");
    char priv[65] = "keep", pub[129] = "keep";
    EXPECT_EQ(8005, CSP_GenerateKeyPair(handle, priv, pub));
    EXPECT_STREQ("keep", priv) << "neither key buffer is written on failure";
    // Status bytes alone: "9000".
    answer("");
    EXPECT_EQ(0, CSP_GetDeviceSnr(handle, out));
    EXPECT_STREQ("9000", out);

    struct Case
    {
        int length;
        int result;
    } cases[] = {{0, 8004}, {1, 8004}, {2, 0}, {253, 0}, {254, 8004}, {256, 8004}, {300, 8004}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        Bytes a(size_t(std::min(c.length, 253)), 0x42);
        if (a.size() >= 2) {
            a[a.size() - 2] = 0x90;
            a[a.size() - 1] = 0x00;
        }
        script.answers.push_back(inputReport(a, c.length));
        std::memset(out, 0, sizeof out);
        EXPECT_EQ(c.result, CSP_GetDeviceSnr(handle, out));
        if (c.length == 253) {
            std::string want;
            for (int i = 0; i < 251; ++i)
                want += "42";
            EXPECT_EQ(want, std::string(out));
        }
    }
}

TEST_F(Pravolt, AnswersShorterThanTheyClaimOrThanTheKeyPairAreRefused)
{
    // A report that came back shorter than its length field: the missing bytes were never
    // sent, so they are not taken as the answer.
    char out[513] = "keep";
    script.answers.push_back(Bytes{0x00, 0x0A, 0x90, 0x00}); // without its report number
    EXPECT_EQ(8004, CSP_GetDeviceSnr(handle, out));
    // A report as long as its length field is still read.
    script.answers.push_back(Bytes{0x00, 0x04, 0xAB, 0xCD, 0x90, 0x00});
    EXPECT_EQ(0, CSP_GetDeviceSnr(handle, out));
    EXPECT_STREQ("ABCD", out);

    // The key pair needs 96 bytes; fewer, or more, would leave a cut or wrong key behind a
    // success.
    const std::string pair = digits(192);
    struct Case
    {
        const char *what;
        std::string data;
        int result;
    } cases[] = {
        {"status alone", "", 8004},
        {"ten bytes", digits(20), 8004},
        {"one byte short", pair.substr(0, 190), 8004},
        {"one byte more", pair + "00", 8004},
        {"whole", pair, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.data);
        char priv[65] = "keep", pub[129] = "keep";
        EXPECT_EQ(c.result, CSP_GenerateKeyPair(handle, priv, pub));
        if (c.result != 0) {
            EXPECT_STREQ("keep", priv);
            EXPECT_STREQ("keep", pub);
        } else {
            EXPECT_EQ(upper(pair.substr(0, 64)), priv);
            EXPECT_EQ(upper(pair.substr(64)), pub);
        }
    }
}

TEST_F(Pravolt, InputChecks)
{
    const std::string pub = digits(128), digest = digits(64), sig = digits(128);
    char out[513];
    struct Case
    {
        const char *what;
        std::function<int()> call;
        int result;
    };
    const Case cases[] = {
        {"serial without buffer", [&] { return CSP_GetDeviceSnr(handle, nullptr); }, 8001},
        {"key pair without buffer", [&] { return CSP_GenerateKeyPair(handle, out, nullptr); },
         8002},
        {"signature without buffer", [&] { return CSP_Signature(handle, digest.c_str(), nullptr); },
         8002},
        {"digest of 63 digits", [&] { return CSP_Signature(handle, digits(63).c_str(), out); },
         8003},
        {"no digest", [&] { return CSP_Signature(handle, nullptr, out); }, 8003},
        {"public key of 127 digits",
         [&] { return CSP_Verify(handle, digits(127).c_str(), digest.c_str(), sig.c_str()); },
         8001},
        {"no signature", [&] { return CSP_Verify(handle, pub.c_str(), digest.c_str(), nullptr); },
         8001},
        {"private key of 62 digits",
         [&] { return CSP_ImportPrivateKey(handle, digits(62).c_str()); }, 8001},
        {"plain text of 314 digits",
         [&] { return CSP_Encrypt(handle, pub.c_str(), digits(314).c_str(), out); }, 8001},
        {"plain text of odd length", [&] { return CSP_Encrypt(handle, pub.c_str(), "123", out); },
         8001},
        {"empty plain text", [&] { return CSP_Encrypt(handle, pub.c_str(), "", out); }, 8001},
        {"cipher without buffer", [&] { return CSP_Encrypt(handle, pub.c_str(), "11", nullptr); },
         8001},
        {"plain without buffer", [&] { return CSP_Decrypt(handle, "11", nullptr); }, 8002},
        {"no cipher text", [&] { return CSP_Decrypt(handle, nullptr, out); }, 8001},
        {"cipher of 512 digits", [&] { return CSP_Decrypt(handle, digits(512).c_str(), out); },
         8001},
        // 250 bytes and the command's five would not fit the report.
        {"cipher of 500 digits", [&] { return CSP_Decrypt(handle, digits(500).c_str(), out); },
         8001},
        {"cipher of odd length", [&] { return CSP_Decrypt(handle, "123", out); }, 8000},
        {"cipher not hex", [&] { return CSP_Decrypt(handle, "zz", out); }, 8001},
        {"digest data empty", [&] { return CSP_Digest(handle, "", out); }, 8001},
        {"digest data odd", [&] { return CSP_Digest(handle, "abc", out); }, 8001},
        {"digest without buffer", [&] { return CSP_Digest(handle, "ab", nullptr); }, 8001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.call());
    }
    EXPECT_TRUE(script.written.empty()) << "no refused call reached the key";

    // The longest cipher text that fits: 249 bytes, a command of 254.
    answer("00");
    EXPECT_EQ(0, CSP_Decrypt(handle, digits(498).c_str(), out));
    EXPECT_EQ(254u, command(0).size());
}

TEST_F(Pravolt, HandlesThatAreNotOpenAreRefused)
{
    char out[513], pub[129];
    int stranger = 0;
    for (void *h :
         {CSP_INVALID_HANDLE, static_cast<void *>(nullptr), static_cast<void *>(&stranger)}) {
        EXPECT_EQ(8000, CSP_GetDeviceSnr(h, out));
        EXPECT_EQ(8000, CSP_GenerateKeyPair(h, out, pub));
        EXPECT_EQ(8000, CSP_Signature(h, digits(64).c_str(), out));
        EXPECT_EQ(8000, CSP_Verify(h, "", "", ""));
        EXPECT_EQ(8000, CSP_ImportPrivateKey(h, digits(64).c_str()));
        EXPECT_EQ(8000, CSP_Encrypt(h, digits(128).c_str(), "11", out));
        EXPECT_EQ(8000, CSP_Decrypt(h, "11", out));
        EXPECT_EQ(8000, CSP_Digest(h, "11", out));
        EXPECT_EQ(1001, CSP_CloseDevice(h));
    }
    EXPECT_TRUE(script.written.empty());
    EXPECT_EQ(CSP_INVALID_HANDLE, CSP_OpenDevice("/dev/missing"));
    EXPECT_EQ(CSP_INVALID_HANDLE, CSP_OpenDevice(nullptr));
    EXPECT_EQ(0, CSP_CloseDevice(handle));
    EXPECT_EQ(1001, CSP_CloseDevice(handle));
    EXPECT_EQ(8000, CSP_GetDeviceSnr(handle, out)) << "a closed handle is not followed";
    handle = CSP_INVALID_HANDLE;
    EXPECT_EQ(CSP_NOT_AVAILABLE, ::Test());
    EXPECT_NE(0, ::Test());
}

TEST(PravoltHidraw, TheReportNumberOfUnnumberedReportsIsPutBack)
{
    // A socket pair keeps report boundaries as the device node does.
    int fds[2];
    ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds));
    std::thread key([fd = fds[1]] {
        uint8_t report[256];
        for (int i = 0; i < 2; ++i) {
            if (read(fd, report, sizeof report) != 256)
                return;
            // Numbered the first time, as hidraw gives it back without the leading 0 after.
            Bytes in = inputReport(hex("01020304050607089000"));
            if (i == 1)
                in.erase(in.begin());
            if (write(fd, in.data(), in.size()) != ssize_t(in.size()))
                return;
        }
    });
    System saved = system();
    int fd = fds[0];
    system().open = [&fd](const std::string &, bool) -> std::unique_ptr<HidTransport> {
        return std::make_unique<HidrawTransport>(fd);
    };
    void *h = CSP_OpenDevice("/dev/hidraw7");
    ASSERT_NE(CSP_INVALID_HANDLE, h);
    char out[513];
    EXPECT_EQ(0, CSP_GetDeviceSnr(h, out));
    EXPECT_STREQ("0102030405060708", out);
    EXPECT_EQ(0, CSP_GetDeviceSnr(h, out));
    EXPECT_STREQ("0102030405060708", out);
    EXPECT_EQ(0, CSP_CloseDevice(h));
    key.join();
    close(fds[1]);
    system() = saved;

    uint8_t r[256] = {7, 8, 9};
    EXPECT_EQ(4u, restoreReportNumber(r, 3));
    EXPECT_EQ((Bytes{0, 7, 8, 9}), Bytes(r, r + 4));
    EXPECT_EQ(256u, restoreReportNumber(r, 256));
}

TEST(PravoltDevices, TheListFromTheSysfsTree)
{
    char tmpl[] = "/tmp/pravolt-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    const std::string root = tmpl;
    auto add = [&](const std::string &name, const std::string &hidId) {
        const std::string dir = root + "/sys/class/hidraw/" + name + "/device";
        ASSERT_EQ(0, std::system(("mkdir -p '" + dir + "'").c_str()));
        std::ofstream(dir + "/uevent")
            << "DRIVER=hid-generic\nHID_ID=" << hidId << "\nHID_NAME=key\n";
    };
    System saved = system();
    system().sysfs = root + "/sys";
    system().devRoot = root + "/dev";
    std::vector<std::string> opened;
    system().open = [&opened](const std::string &path, bool) -> std::unique_ptr<HidTransport> {
        opened.push_back(path);
        static Script confirmed, other;
        other.product = 0x9999;
        return std::make_unique<FakeKey>(path.find("hidraw10") != std::string::npos ? other
                                                                                    : confirmed);
    };

    char list[1024];
    std::memset(list, 'x', sizeof list);
    int listed = -1, confirmedCount = -1;
    EXPECT_EQ(0, CSP_GetDeviceList(&listed, &confirmedCount, list));
    EXPECT_EQ(0, listed);
    EXPECT_EQ(0, confirmedCount);
    EXPECT_EQ(0, list[0]);

    add("hidraw0", "0003:00000925:00001234");
    add("hidraw1", "0003:0000046D:0000C52B");
    add("hidraw10", "0003:00000925:00001234");
    add("hidraw2", "0003:00000925:00001234");
    EXPECT_EQ(0, CSP_GetDeviceList(&listed, &confirmedCount, list));
    EXPECT_EQ(3, listed);
    EXPECT_EQ(2, confirmedCount) << "hidraw10 answers another product";
    const std::string want = root + "/dev/hidraw0" + '\0' + root + "/dev/hidraw2" + '\0' + root +
                             "/dev/hidraw10" + '\0' + '\0';
    EXPECT_EQ(want, std::string(list, want.size()));
    EXPECT_EQ(3u, opened.size());
    EXPECT_EQ(8000, CSP_GetDeviceList(&listed, &confirmedCount, nullptr));
    system() = saved;
    std::system(("rm -rf '" + root + "'").c_str());
}

// The sized list never writes past the room it is told: a list that does not fit is refused
// whole, with the count of paths; the unsized entry point still fills a list with room.
TEST(PravoltDevices, TheSizedListKeepsToItsRoom)
{
    char tmpl[] = "/tmp/pravolt-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    const std::string root = tmpl;
    for (const char *name : {"hidraw0", "hidraw1"}) {
        const std::string dir = root + "/sys/class/hidraw/" + name + "/device";
        ASSERT_EQ(0, std::system(("mkdir -p '" + dir + "'").c_str()));
        std::ofstream(dir + "/uevent") << "HID_ID=0003:00000925:00001234\n";
    }
    System saved = system();
    system().sysfs = root + "/sys";
    system().devRoot = root + "/dev";
    system().open = [](const std::string &, bool) -> std::unique_ptr<HidTransport> {
        return nullptr;
    };
    const std::string whole = root + "/dev/hidraw0" + '\0' + root + "/dev/hidraw1" + '\0' + '\0';
    const struct
    {
        size_t room;
        int result;
    } cases[] = {
        {whole.size(), CSP_OK},
        {whole.size() - 1, CSP_LIST_TOO_SMALL},
        {whole.size() / 2, CSP_LIST_TOO_SMALL},
        {2, CSP_LIST_TOO_SMALL},
        {1, CSP_LIST_TOO_SMALL},
        {0, CSP_BAD_HANDLE},
    };
    for (const auto &c : cases) {
        std::vector<char> buffer(whole.size() + 16, 'x');
        int listed = -1, confirmed = -1;
        EXPECT_EQ(c.result, CSP_GetDeviceListSized(&listed, &confirmed, buffer.data(), c.room))
            << c.room;
        for (size_t i = c.room; i < buffer.size(); ++i)
            ASSERT_EQ('x', buffer[i]) << "written past a room of " << c.room << " at " << i;
        if (c.result == CSP_OK) {
            EXPECT_EQ(whole, std::string(buffer.data(), whole.size()));
        } else if (c.room > 0) {
            EXPECT_EQ(0, buffer[0]) << c.room;
        }
        if (c.room > 0) {
            EXPECT_EQ(2, listed) << c.room;
        }
    }
    std::vector<char> roomy(1024, 'x');
    EXPECT_EQ(CSP_OK, CSP_GetDeviceList(nullptr, nullptr, roomy.data()));
    EXPECT_EQ(whole, std::string(roomy.data(), whole.size()));
    system() = saved;
    std::system(("rm -rf '" + root + "'").c_str());
}

// A key that never answers: the read gives up after its time-out instead of holding the
// caller; an answer that comes is read.
TEST(PravoltHidraw, AReadThatGetsNoAnswerGivesUp)
{
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair));
    HidrawTransport transport(pair[0], 50);
    uint8_t report[kReportSize] = {};
    EXPECT_EQ(-1, transport.readReport(report, sizeof report));
    const uint8_t answer[4] = {0, 0, 2, 0x90};
    ASSERT_EQ(ssize_t(sizeof answer), ::write(pair[1], answer, sizeof answer));
    EXPECT_EQ(long(sizeof answer), transport.readReport(report, sizeof report));
    ::close(pair[1]);
}

namespace {

// A key shared by threads: it notes a command written while another's answer is still to be
// read, and can hold a read until released.
struct SharedKey
{
    std::mutex mutex;
    std::condition_variable changed;
    int inFlight = 0;
    bool overlapped = false;
    bool holdReads = false;
    bool reading = false;
};

class SharedFake : public HidTransport
{
public:
    explicit SharedFake(std::shared_ptr<SharedKey> key)
        : m_key(std::move(key))
    {}
    bool writeReport(const uint8_t *, size_t) override
    {
        {
            std::lock_guard<std::mutex> lock(m_key->mutex);
            if (++m_key->inFlight > 1)
                m_key->overlapped = true;
        }
        std::this_thread::yield();
        return true;
    }
    long readReport(uint8_t *report, size_t size) override
    {
        std::unique_lock<std::mutex> lock(m_key->mutex);
        m_key->reading = true;
        m_key->changed.notify_all();
        m_key->changed.wait(lock, [this] { return !m_key->holdReads; });
        --m_key->inFlight;
        const Bytes a = inputReport(hex("01020304"
                                        "9000"));
        std::copy(a.begin(), a.begin() + long(std::min(size, a.size())), report);
        return long(a.size());
    }
    bool attributes(uint16_t &vendor, uint16_t &product) override
    {
        vendor = kVendor;
        product = kProduct;
        return true;
    }

private:
    std::shared_ptr<SharedKey> m_key;
};

} // namespace

// One handle from two threads: their commands take turns (no command is written while
// another waits for its answer), and a close while a call runs leaves that call its device.
TEST(PravoltHandles, CallsOnOneHandleTakeTurnsAndACloseWaitsForThem)
{
    auto key = std::make_shared<SharedKey>();
    System saved = system();
    system().open = [key](const std::string &, bool) -> std::unique_ptr<HidTransport> {
        return std::make_unique<SharedFake>(key);
    };
    void *handle = CSP_OpenDevice("/dev/hidraw0");
    ASSERT_NE(CSP_INVALID_HANDLE, handle);
    const auto work = [handle] {
        char serial[513];
        for (int i = 0; i < 300; ++i)
            EXPECT_EQ(CSP_OK, CSP_GetDeviceSnr(handle, serial));
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_FALSE(key->overlapped) << "a command was written while another waited for its answer";

    {
        std::lock_guard<std::mutex> lock(key->mutex);
        key->holdReads = true;
        key->reading = false;
    }
    int result = -1;
    std::thread caller([&] {
        char serial[513];
        result = CSP_GetDeviceSnr(handle, serial);
    });
    {
        std::unique_lock<std::mutex> lock(key->mutex);
        key->changed.wait(lock, [&] { return key->reading; });
    }
    EXPECT_EQ(CSP_OK, CSP_CloseDevice(handle));
    {
        std::lock_guard<std::mutex> lock(key->mutex);
        key->holdReads = false;
        key->changed.notify_all();
    }
    caller.join();
    EXPECT_EQ(CSP_OK, result);
    char serial[513];
    EXPECT_EQ(CSP_BAD_HANDLE, CSP_GetDeviceSnr(handle, serial)) << "closed";
    system() = saved;
}
