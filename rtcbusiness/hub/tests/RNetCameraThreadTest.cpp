#include "rtcbusiness/hub/RNetCameraThread.h"
#include "messages/RDevice_t.h"
#include "rtcbusiness/hub/RNetCameraThreadCallBack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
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
    };
    for (const auto &c : cases)
        EXPECT_EQ(RNetCameraThread::addressWithoutCredentials(c.first), c.second) << c.first;
}
