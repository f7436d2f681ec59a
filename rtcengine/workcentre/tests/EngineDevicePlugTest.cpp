// The media SDK's device notifications and local audio frames, delivered
// on the stand-in's media thread to the seams the device managers install.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "rtcengine/devices/audio/ZQAudioDeviceMgr.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/workcentre/DevicePlugSeams.h"

#include <condition_variable>
#include <cstring>

using namespace scenes;

namespace {

// Lines with a lock; waits for a count.
class Lines
{
public:
    // The lock is released before the notification, so the woken thread can take it at once.
    void add(const std::string &l)
    {
        {
            std::lock_guard<std::mutex> g(m_);
            lines_.push_back(l);
        }
        cv_.notify_all();
    }
    // Returns false when fewer than n lines arrive within ten seconds. More than n also satisfies
    // it, which is why the tests compare the whole list afterwards.
    bool waitCount(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_);
        return cv_.wait_for(lock, 10s, [&] { return lines_.size() >= n; });
    }
    // Hands out a copy made under the lock, so a test can compare it while another thread may
    // still be adding.
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> g(m_);
        return lines_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> lines_;
};

// Flattens a camera record into one line: "0 40 usb cam 3 2 h264" is change type 0, kind 40, the
// name, source id 3, device index 2 and H.264 support.
class CameraSink : public ZQCameraPlugSink
{
public:
    void OnCameraPlugged(const ZQPluggedCamera &c) override
    {
        lines.add(std::to_string(c.changeType) + " " + std::to_string(c.kind) + " " + c.name + " " +
                  std::to_string(c.srcid) + " " + std::to_string(c.deviceIndex) + " " +
                  (c.isSupportH264 ? "h264" : "-"));
    }
    Lines lines;
};

// Plays the manager with fixed answers: kind 1 is "mic-usb", any other kind "speaker-hdmi", and
// just the microphone is confirmed as a changed default. Questions and reports go into one list,
// so their relative order can be checked.
class AudioSink : public ZQAudioPlugSink
{
public:
    std::string AudioDeviceListDifference(int kind, bool added) override
    {
        lines.add("diff(" + std::to_string(kind) + "," + (added ? "added" : "removed") + ")");
        return kind == 1 ? "mic-usb" : "speaker-hdmi";
    }
    bool AudioDefaultDeviceChanged(const std::string &name, int kind) override
    {
        lines.add("default?(" + name + "," + std::to_string(kind) + ")");
        return name == "mic-usb";
    }
    void onAudioDeviceStateChanged(const std::string &name, int kind, int state) override
    {
        lines.add("state(" + name + "," + std::to_string(kind) + "," + std::to_string(state) + ")");
    }
    void onAudioDefaultDeviceChanged(const std::string &name, int kind) override
    {
        lines.add("defaultChanged(" + name + "," + std::to_string(kind) + ")");
    }
    Lines lines;
};

class FrameRoom : public ZQRoomControlMgr::ZQCallBack
{
public:
    void OnMediaPlugEvent(int kind, bool on, const ZQMediaPlugInfo &info) override
    {
        std::string l = std::to_string(kind) + (on ? " on" : " off");
        for (int v : info.values)
            l += " " + std::to_string(v);
        lines.add(l);
    }
    Lines lines;
};

// Zeroing the struct and copying at most one byte less than the array leaves name terminated,
// however long the given text is.
EmvCameraDevice camera(const char *name, int srcid, int index, bool h264)
{
    EmvCameraDevice c{};
    c.srcid = srcid;
    c.index = index;
    c.svc = h264 ? 1 : 0;
    std::strncpy(c.name, name, sizeof c.name - 1);
    // An unterminated unique id: the engine reads no further than the field.
    std::memset(c.uniqueId, 'u', sizeof c.uniqueId);
    return c;
}

} // namespace

TEST(EngineDevicePlug, CamerasReachTheInstalledSinkWithTheirChangeType)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // Nothing installed, or no record: dropped.
    const EmvCameraDevice lost = camera("lost", 9, 9, false);
    m.wc->OnMediaCameraPlug(1, &lost);
    CameraSink sink;
    m.wc->SetCameraPlugSink(&sink);
    m.wc->OnMediaCameraPlug(1, nullptr);
    m.wc->SetCameraPlugSink(nullptr);
    m.wc->SetCameraPlugSink(&sink);
    emvarin::injectCameraPlug(1, camera("usb cam", 3, 2, true));
    // This change code must leave no line. It is sent between accepted ones, so a report of it
    // would land in the middle of the list and fail the comparison, not arrive after the wait has
    // ended.
    emvarin::injectCameraPlug(99, camera("ignored", 4, 0, false));
    emvarin::injectCameraPlug(3, camera("usb cam", 3, 2, true));
    emvarin::injectCameraPlug(11, camera("vhd", 5, 0, false));
    emvarin::injectCameraPlug(12, camera("vhd", 5, 0, false));
    ASSERT_TRUE(sink.lines.waitCount(4));
    m.wc->SetCameraPlugSink(nullptr);
    // Codes 1, 3, 11 and 12 come out as change types 0, 1, 3 and 2, the first two with kind 40 and
    // the last two with kind 42.
    EXPECT_EQ(sink.lines.get(),
              (std::vector<std::string>{"0 40 usb cam 3 2 h264", "1 40 usb cam 3 2 h264",
                                        "3 42 vhd 5 0 -", "2 42 vhd 5 0 -"}));
}

TEST(EngineDevicePlug, AudioChangesAskTheManagerAndReportInTheTablesOrder)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    AudioSink sink;
    m.wc->SetAudioPlugSink(&sink);
    emvarin::injectAudioPlug(4, "mic-usb", "speaker-hdmi");
    emvarin::injectAudioPlug(9, "", "speaker-hdmi");
    // Event 4 accounts for seven lines and event 9 for three. The sink answers false for the
    // speaker, so no "defaultChanged" line follows that question.
    ASSERT_TRUE(sink.lines.waitCount(10));
    m.wc->SetAudioPlugSink(nullptr);
    EXPECT_EQ(sink.lines.get(),
              (std::vector<std::string>{
                  // 4: playout added, record added, both defaults
                  "diff(2,added)", "state(speaker-hdmi,2,0)", "diff(1,added)", "state(mic-usb,1,0)",
                  "default?(mic-usb,1)", "defaultChanged(mic-usb,1)", "default?(speaker-hdmi,2)",
                  // 9: playout removed; no record name, playout default only
                  "diff(2,removed)", "state(speaker-hdmi,2,1)", "default?(speaker-hdmi,2)"}))
        << "";
}

TEST(EngineDevicePlug, LocalAudioFramesGoToTheRoomCallbackWithTheirFormat)
{
    // A callback outlives the engine that calls it.
    FrameRoom room;
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.wc->SetRoomCallBack(&room);
    EmvAudioFormat f{};
    f.sampleRate = 16000;
    f.channels = 1;
    f.bytesPerSample = 2;
    f.samplesPerFrame = 160;
    f.reserved = 7;
    emvarin::injectLocalAudioFrame(2, 1, f);
    emvarin::injectLocalAudioFrame(2, 0, f);
    ASSERT_TRUE(room.lines.waitCount(2));
    // After the kind and on/off come sample rate, channels, bytes per sample and samples per
    // frame, then a 0 and the reserved 7 at the end.
    EXPECT_EQ(room.lines.get(),
              (std::vector<std::string>{"2 on 16000 1 2 160 0 7", "2 off 16000 1 2 160 0 7"}));
}

namespace {

class AudioObserver : public ZQAudioDeviceCallback
{
public:
    void onAudioDeviceStateChanged(const char *name, ZQAudioDeviceType type,
                                   ZQAudioDeviceState state) override
    {
        lines.add(std::string("state(") + name + "," + std::to_string(type) + "," +
                  std::to_string(state) + ")");
    }
    void onAudioDefaultDeviceChanged(const char *name, ZQAudioDeviceType type) override
    {
        lines.add(std::string("default(") + name + "," + std::to_string(type) + ")");
    }
    Lines lines;
};

// Destroys the engine on its worker, as an application may from an engine
// callback, then keeps the worker (and so the engine) until let go.
class DestroyOnTheWorker : public ZQJobBase
{
public:
    DestroyOnTheWorker(ShareWorkCenter *wc, ZQEngine *engine)
        : ZQJobBase(wc)
        , engine_(engine)
    {}
    // destroy runs before the mutex is taken, so it is not held during the teardown. wait_for
    // gives the mutex up while it blocks, which lets the test see destroyed and set letGo; the
    // time limit frees the worker if the test stops early.
    int Execute() override
    {
        engine_->destroy();
        std::unique_lock<std::mutex> lock(m);
        destroyed = true;
        cv.notify_all();
        cv.wait_for(lock, 10s, [&] { return letGo; });
        return 0;
    }
    // Static, so the test can signal the job without keeping a pointer to it. The flags outlast
    // each job and have to be reset before the next use.
    static std::mutex m;
    static std::condition_variable cv;
    static bool destroyed, letGo;

private:
    ZQEngine *engine_;
};
std::mutex DestroyOnTheWorker::m;
std::condition_variable DestroyOnTheWorker::cv;
bool DestroyOnTheWorker::destroyed = false;
bool DestroyOnTheWorker::letGo = false;

} // namespace

TEST(EngineDevicePlug, TheAudioDeviceManagerReportsPluggedDevicesToItsObserver)
{
    // The device list is set up before a Meeting exists and is not part of one, so it is reset
    // here and at the end to keep devices from carrying over between tests.
    emvarin::resetAudioDevices();
    emvarin::useLoopbackAudioDevices();
    AudioObserver observer;
    Meeting m;
    ASSERT_TRUE(m.ready());
    ZQAudioDeviceMgr *audio = m.engine->getAudioDeviceMgr();
    ASSERT_NE(audio, nullptr);
    audio->setObserver(&observer);
    ASSERT_TRUE(emvarin::addAudioDevice(emvarin::kAudioRecord, "USB Mic"));
    emvarin::injectAudioPlug(5, "USB Mic", "");
    // Both reports on the plugged device must be in before the list changes again, or the two
    // events could be handled against the same list.
    ASSERT_TRUE(observer.lines.waitCount(2));
    ASSERT_TRUE(emvarin::removeAudioDevice(emvarin::kAudioRecord, "USB Mic"));
    // The event names the microphone that is now the default, not the one removed. The "USB Mic"
    // in the expected state line must therefore come from the manager's own view of the device
    // list.
    emvarin::injectAudioPlug(8, "Loopback Microphone", "");
    ASSERT_TRUE(observer.lines.waitCount(4));
    audio->setObserver(nullptr);
    EXPECT_EQ(observer.lines.get(),
              (std::vector<std::string>{"state(USB Mic,1,0)", "default(USB Mic,1)",
                                        "state(USB Mic,1,1)", "default(Loopback Microphone,1)"}));
    emvarin::resetAudioDevices();
}

TEST(EngineDevicePlug, NoAudioDeviceReportAfterTheEngineWasDestroyedOnItsWorker)
{
    emvarin::resetAudioDevices();
    emvarin::useLoopbackAudioDevices();
    AudioObserver observer;
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.engine->getAudioDeviceMgr()->setObserver(&observer);
    // Taken while this engine still counts, so the check at the end can ask for exactly one fewer,
    // whatever other engines are alive.
    const int live = ZQEngineImp::LiveEngines();
    DestroyOnTheWorker::destroyed = DestroyOnTheWorker::letGo = false;
    m.wc->PostUserJob(new DestroyOnTheWorker(m.wc, m.engine), true);
    {
        // The predicate is tested before sleeping, so it does not matter whether the job gets to
        // its notification first.
        std::unique_lock<std::mutex> lock(DestroyOnTheWorker::m);
        ASSERT_TRUE(DestroyOnTheWorker::cv.wait_for(lock, 10s,
                                                    [] { return DestroyOnTheWorker::destroyed; }));
    }
    // destroy has returned: the observer may be deleted now, while the
    // engine waits for its worker to be freed.
    ASSERT_TRUE(emvarin::addAudioDevice(emvarin::kAudioRecord, "Late Mic"));
    emvarin::injectAudioPlug(5, "Late Mic", "");
    // An empty list would prove nothing while the event could still be queued, so the drain has to
    // succeed before the check.
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_TRUE(observer.lines.get().empty())
        << "an audio report reached the observer after destroy";
    {
        // The flag changes under the mutex Execute waits with, so the change cannot slip in
        // between its test of letGo and its sleep.
        std::lock_guard<std::mutex> lock(DestroyOnTheWorker::m);
        DestroyOnTheWorker::letGo = true;
        DestroyOnTheWorker::cv.notify_all();
    }
    // The engine goes away on another thread some time after the job returns, so the count is
    // polled up to a deadline.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (ZQEngineImp::LiveEngines() >= live && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(ZQEngineImp::LiveEngines(), live - 1);
    // The job has already destroyed this engine, so the fixture must not be left holding the
    // pointer.
    m.engine = nullptr;
    emvarin::resetAudioDevices();
}
