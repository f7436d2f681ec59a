#include "rtcbusiness/shared/hub/RNetCameraThread.h"
#include "messages/RDevice_t.h"
#include "rtcbusiness/shared/components/RVideoDeviceRecords.h"
#include "rtcbusiness/shared/hub/RNetCameraThreadCallBack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;
using namespace std::chrono_literals;

namespace {

// A worker whose engine answers the position of each registration, and
// which can hold a registration until the test lets it go.
class RecordingWorker : public RNetCameraThread
{
public:
    int registerNetCamera(const std::string &name, const std::string &address,
                          std::string &device) override
    {
        std::unique_lock<std::mutex> hold(m_lock);
        registered.push_back(address + "=" + name);
        const int result = static_cast<int>(registered.size()) - 1;
        device = name;
        m_changed.notify_all();
        m_changed.wait_for(hold, 10s, [this] { return !m_hold; });
        return result;
    }
    void holdRegistrations(bool on)
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_hold = on;
        }
        m_changed.notify_all();
    }
    bool waitForRegistrations(std::size_t n)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, 10s, [&] { return registered.size() >= n; });
    }
    std::vector<std::string> snapshot()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return registered;
    }
    ~RecordingWorker()
    {
        // The held registration is let go only once the stop has dropped the
        // queue, so what a test queued behind it is never registered.
        std::thread stopper([this] { shutdown(); });
        for (int i = 0; i < 100000 && hasQueuedCameras(); ++i)
            std::this_thread::yield();
        holdRegistrations(false);
        stopper.join();
    }

    std::vector<std::string> registered;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_hold = false;
};

class Reports : public RNetCameraThreadCallBack
{
public:
    void onCameraRegistered(int result, std::string device) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_reports.push_back(std::to_string(result) + ":" + device);
    }
    std::vector<std::string> reports()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_reports;
    }
    virtual ~Reports() = default;

private:
    std::mutex m_lock;
    std::vector<std::string> m_reports;
};

template <typename Fn> bool eventually(Fn fn)
{
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!fn()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::yield();
    }
    return true;
}

} // namespace

// Queued together, cameras are registered in byte order of their addresses,
// once per address, with the first name given for it.
TEST(RNetCameraThreadTest, QueuedCamerasAreRegisteredInAddressOrderOncePerAddress)
{
    Reports reports;
    RecordingWorker worker;
    worker.setCallBack(&reports);
    worker.holdRegistrations(true);
    worker.addCamera("first", "rtsp://10.0.0.1");
    ASSERT_TRUE(worker.waitForRegistrations(1)); // the worker is busy with it
    worker.addCamera("ten", "rtsp://10.0.0.10");
    worker.addCamera("two", "rtsp://10.0.0.2");
    worker.addCamera("again", "rtsp://10.0.0.10");
    worker.holdRegistrations(false);
    ASSERT_TRUE(worker.waitForRegistrations(3));
    ASSERT_TRUE(eventually([&] { return !worker.isRunning(); }));
    EXPECT_EQ(worker.snapshot(),
              (std::vector<std::string>{"rtsp://10.0.0.1=first", "rtsp://10.0.0.10=ten",
                                        "rtsp://10.0.0.2=two"}));
    ASSERT_TRUE(eventually([&] { return reports.reports().size() == 3; }));
    EXPECT_EQ(reports.reports(), (std::vector<std::string>{"0:first", "1:ten", "2:two"}));

    // Taken addresses may be queued again; the worker starts again for them.
    worker.addCamera("back", "rtsp://10.0.0.1");
    ASSERT_TRUE(worker.waitForRegistrations(4));
    EXPECT_EQ(worker.snapshot().back(), "rtsp://10.0.0.1=back");
    ASSERT_TRUE(eventually([&] { return !worker.isRunning(); }));
}

TEST(RNetCameraThreadTest, RegistersWithoutACallback)
{
    RecordingWorker worker;
    worker.addCamera("a", "rtsp://a");
    worker.addCamera("b", "rtsp://b");
    ASSERT_TRUE(worker.waitForRegistrations(2));
}

// Destroying a busy worker waits for the registration in progress and drops the rest.
TEST(RNetCameraThreadTest, StopsWhenDestroyedWhileBusy)
{
    Reports reports;
    {
        RecordingWorker worker;
        worker.setCallBack(&reports);
        worker.holdRegistrations(true);
        worker.addCamera("busy", "rtsp://1");
        worker.addCamera("dropped", "rtsp://2");
        ASSERT_TRUE(worker.waitForRegistrations(1));
    }
    EXPECT_EQ(reports.reports(), std::vector<std::string>{"0:busy"});
}

TEST(RNetCameraThreadTest, WithoutAnEngineTheCameraIsReportedOfflineWithoutCredentials)
{
    RNetCameraThread worker;
    EXPECT_EQ(worker.sign(), "rnetcamerathread");
    std::string device;
    EXPECT_EQ(worker.registerNetCamera("door", "rtsp://admin:secret@192.168.1.9:5556/live", device),
              -1);
    slothjson::RDevice_t record;
    ASSERT_TRUE(slothjson::load_from_string(device, record));
    EXPECT_EQ(record.options.name, "door");
    EXPECT_EQ(record.options.uniqename, "rtsp://192.168.1.9:5556/live");
    EXPECT_EQ(record.options.state, 1);
    EXPECT_FALSE(record.options.isOnline);
    EXPECT_EQ(device.find("secret"), std::string::npos);

    const std::pair<const char *, const char *> cases[] = {
        {"rtsp://u:p@h:1/x", "rtsp://h:1/x"},
        {"rtsp://h:1/x@y", "rtsp://h:1/x@y"},
        {"u:p@h", "h"},
        {"rtsp://h", "rtsp://h"},
        {"", ""},
        {"vhd:admin:pqxzr:192.168.1.9:5556", "vhd:192.168.1.9:5556"},
        {"vhd:admin:pa:ss:w@rd:10.0.0.2:5556", "vhd:10.0.0.2:5556"},
        {"vhd:admin::10.0.0.2:5556", "vhd:10.0.0.2:5556"},
        // Already without credentials, or malformed: never the secret.
        {"vhd:10.0.0.2:5556", "vhd:10.0.0.2:5556"},
        {"vhd:admin:pqxzr:10.0.0.2:", "vhd:10.0.0.2:"},
        {"vhd:admin:pqxzr:10.0.0.2:70000", "vhd:10.0.0.2:70000"},
        {"vhd:admin:pqxzr::5556", "vhd::5556"},
        {"vhd:pqxzr", "vhd:"},
        {"vhd:", "vhd:"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RNetCameraThread::addressWithoutCredentials(c.first), c.second) << c.first;
}

namespace {

// The engine's video-device manager as the worker sees it: adds answer the
// scripted id and the device is listed with a hardware id.
class ScriptedDevices : public RVideoDeviceRecords
{
public:
    int answer = 0;
    std::vector<RVideoDeviceRecord> added;
    int getVideoDevices(std::list<RVideoDeviceRecord> &devices) override
    {
        RVideoDeviceRecord other;
        other.id = answer + 1;
        other.hardwareId = "other";
        RVideoDeviceRecord mine;
        mine.id = answer;
        mine.hardwareId = "HW-7";
        devices = {other, mine};
        return 0;
    }
    int openVideoDevice(const RVideoDeviceOpenOptions &) override { return 0; }
    int closeVideoDevice(const RVideoDeviceRecord &) override { return 0; }
    int addVideoDevice(const RVideoDeviceRecord &device) override
    {
        added.push_back(device);
        return answer;
    }
    int removeVideoDevice(const RVideoDeviceRecord &) override { return 0; }
};

TEST(RNetCameraThreadTest, TheEngineHearsTheAddressTheRecordNamesTheCameraWithout)
{
    struct Case
    {
        int answer;
        bool online;
        int type;
        const char *hardwareId;
    } cases[] = {{101, true, 42, "HW-7"}, {-3, false, 0, ""}};
    for (const Case &c : cases) {
        ScriptedDevices devices;
        devices.answer = c.answer;
        RNetCameraThread worker;
        worker.setDevices(&devices);
        std::string device;
        EXPECT_EQ(worker.registerNetCamera("hall", "vhd:admin:pqxzr:127.0.0.9:5556", device),
                  c.answer);
        ASSERT_EQ(devices.added.size(), 1u);
        EXPECT_EQ(devices.added[0].kind, 42);
        EXPECT_EQ(devices.added[0].name, "hall");
        EXPECT_EQ(devices.added[0].uniqueName, "vhd:admin:pqxzr:127.0.0.9:5556");
        slothjson::RDevice_t record;
        ASSERT_TRUE(slothjson::load_from_string(device, record));
        EXPECT_EQ(record.type, c.type) << c.answer;
        EXPECT_EQ(record.options.id, c.online ? c.answer : -1); // -1: the record's own default
        EXPECT_EQ(record.options.isOnline, c.online);
        EXPECT_EQ(record.options.hardwareId, c.hardwareId);
        EXPECT_EQ(record.options.uniqename, "vhd:127.0.0.9:5556");
        EXPECT_EQ(record.options.state, 1);
        EXPECT_EQ(device.find("pqxzr"), std::string::npos);
    }
}

TEST(RNetCameraThreadTest, CameraAddressesParsedOrRefused)
{
    struct Case
    {
        const char *address;
        bool ok;
        const char *user, *password, *ip;
        int port;
    } cases[] = {
        {"vhd:admin:pqxzr:192.168.1.9:5556", true, "admin", "pqxzr", "192.168.1.9", 5556},
        {"vhd:u:a:b:c:10.0.0.1:1", true, "u", "a:b:c", "10.0.0.1", 1},
        {"vhd:u:10.0.0.1:5556", true, "u", "", "10.0.0.1", 5556},
        {"vhd:u:p:10.0.0.1:", false, "", "", "", 0},
        {"vhd:u:p:10.0.0.1:70000", false, "", "", "", 0},
        {"vhd:u:p:10.0.0.1:55x6", false, "", "", "", 0},
        {"vhd:u:p::5556", false, "", "", "", 0},
        {"vhd:10.0.0.1:5556", false, "", "", "", 0},
        {"rtsp://u:p@h:1/x", false, "", "", "", 0},
        {"", false, "", "", "", 0},
    };
    for (const Case &c : cases) {
        std::string user, password, ip;
        int port = 0;
        EXPECT_EQ(RNetCameraThread::parseVhdAddress(c.address, user, password, ip, port), c.ok)
            << c.address;
        EXPECT_EQ(user, c.user) << c.address;
        EXPECT_EQ(password, c.password) << c.address;
        EXPECT_EQ(ip, c.ip) << c.address;
        EXPECT_EQ(port, c.port) << c.address;
    }
}

} // namespace
