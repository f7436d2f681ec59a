#include "screencapture/PelmarkCaptureV2.h"
#include "screencapture/RShareConfigV2.h"

#include "platform/corelib/RLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace {

// A back-end whose start succeeds or not, and that delivers one small image
// per StartCapture.
class FakeBackend : public Zq::RAbstractScreenCapturer
{
public:
    explicit FakeBackend(bool initOk)
        : ok(initOk)
    {}
    bool Init() override { return ok; }
    void StartCapture() override
    {
        ++frames;
        if (auto *cb = callback())
            cb->OnCaptureComplete(QImage(4, 2, QImage::Format_ARGB32));
    }
    void StopCapture() override {}
    void appendExcludedWindow(unsigned int id) override { excluded.push_back(id); }
    void fail()
    {
        if (auto *cb = callback())
            cb->OnCaptureFailed(RRect(0, 0, 1, 1), false);
    }
    bool ok;
    std::atomic<int> frames{0};
    std::vector<unsigned int> excluded;
};

std::string writeFile(const QTemporaryDir &dir, const std::string &text)
{
    const std::string path = dir.filePath("davevo.ini").toStdString();
    std::ofstream(path) << text;
    return path;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Chain
{
    bool magnifier;
    bool grab;
    bool magnifierObj;
    bool fluency;
    const char *expectedBackend; // "magnifier", "grab", "obj" or "none"
    int expectedInterval;
    int expectedFailures;
    bool expectedResult;
};

TEST(CaptureController, FallsBackDownTheChain)
{
    const Chain chains[] = {
        {true, true, false, false, "magnifier", 100, 0, true},
        {false, true, false, false, "grab", 100, 0, true},
        {false, true, false, true, "grab", 100, 0, true}, // fluency only on the DXGI path
        {false, false, false, false, "none", -1, 1, false},
        {false, true, true, false, "obj", -1, 0, true},
        {true, true, false, true, "magnifier", 100, 0, true},
    };
    for (const Chain &c : chains) {
        QTemporaryDir dir;
        auto config = std::make_unique<Zq::RShareConfigV2>(writeFile(dir, ""));
        Zq::PelmarkCaptureV2::Backends b;
        auto *mag = new FakeBackend(c.magnifier);
        auto *grab = new FakeBackend(c.grab);
        auto *obj = new FakeBackend(c.magnifierObj);
        b.magnifier.reset(mag);
        b.grab.reset(grab);
        b.magnifierObj.reset(obj);
        b.dxgi = std::make_unique<FakeBackend>(false);
        Zq::PelmarkCaptureV2 capture(std::move(b), std::move(config));
        QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
        EXPECT_EQ(capture.startCapture(0, c.fluency), c.expectedResult) << c.expectedBackend;
        EXPECT_EQ(failed.count(), c.expectedFailures) << c.expectedBackend;
        EXPECT_EQ(capture.timerInterval(), c.expectedInterval) << c.expectedBackend;
        const std::string used = mag->isCapturing()    ? "magnifier"
                                 : grab->isCapturing() ? "grab"
                                 : obj->isCapturing()  ? "obj"
                                                       : "none";
        EXPECT_EQ(used, c.expectedBackend);
    }
}

// A grab that takes its time, as a full-screen read does: held inside its
// capture until released, noting the thread it runs on.
class HeldBackend : public Zq::RAbstractScreenCapturer
{
public:
    bool Init() override { return true; }
    void StartCapture() override
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            thread = QThread::currentThread();
            ++started;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
        }
        if (auto *cb = callback())
            cb->OnCaptureComplete(QImage(4, 2, QImage::Format_ARGB32));
    }
    void StopCapture() override {}
    void release() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    QThread *thread = nullptr;
    int started = 0;
    bool released = false;
};

// A capture on a HeldBackend alone, whose hand-overs a test hears on the
// capture thread.
class HeldCapture : public ::testing::Test
{
protected:
    HeldCapture()
        : grab(new HeldBackend)
        , capture(backends(grab), std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")))
    {}
    static Zq::PelmarkCaptureV2::Backends backends(HeldBackend *grab)
    {
        Zq::PelmarkCaptureV2::Backends b;
        b.grab.reset(grab);
        return b;
    }
    void onHandOver(std::function<void()> heard)
    {
        QObject::connect(
            &capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage, &capture,
            [heard](const QImage &) { heard(); }, Qt::DirectConnection);
    }
    // Starts the capture and waits until its first frame is held.
    void startHeld()
    {
        ASSERT_TRUE(capture.startCapture(0, false));
        std::unique_lock<std::mutex> lock(grab->mutex);
        ASSERT_TRUE(grab->changed.wait_for(lock, std::chrono::seconds(30),
                                           [&] { return grab->started > 0; }));
    }

    QTemporaryDir dir;
    HeldBackend *const grab; // the capture's
    Zq::PelmarkCaptureV2 capture;
};

// The timer-driven capture and its hand-over run on the controller's capture
// thread: a capture that is held up leaves the owner's (GUI) thread free to
// run its events, and the capture under way ends on that thread.
TEST_F(HeldCapture, CapturesRunOnTheCaptureThread)
{
    std::atomic<QThread *> handedOverOn{nullptr};
    onHandOver([&] { handedOverOn = QThread::currentThread(); });
    ASSERT_NO_FATAL_FAILURE(startHeld());
    {
        std::lock_guard<std::mutex> lock(grab->mutex);
        EXPECT_NE(grab->thread, QThread::currentThread());
    }
    // Held in its capture, and this thread's events still run.
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }));
    grab->release();
    capture.stopCapture(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOverOn.load() != nullptr; }));
    EXPECT_NE(handedOverOn.load(), QThread::currentThread());
}

// A share's stop and its next start while the capture thread is held in a
// frame (a read that hangs, a hand-over that waits): neither holds the
// owner's (GUI) thread, whose events go on; once the frame ends, the new
// capture goes on. (A watchdog
// lets the frame go after a long while, so that a stop that waits fails
// the test instead of hanging it.)
TEST_F(HeldCapture, AShareStopsAndStartsWhileAFrameIsHeld)
{
    std::atomic<int> frames{0};
    onHandOver([&] { ++frames; });
    ASSERT_NO_FATAL_FAILURE(startHeld());
    std::atomic<bool> stopped{false};
    std::atomic<bool> watchdogFired{false};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(grab->mutex);
        if (!grab->changed.wait_for(lock, std::chrono::seconds(60),
                                    [&] { return stopped.load() || grab->released; })) {
            watchdogFired = true;
            grab->released = true;
            grab->changed.notify_all();
        }
    });
    capture.stopCapture(false);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }));
    ASSERT_TRUE(capture.startCapture(0, false));
    {
        std::lock_guard<std::mutex> lock(grab->mutex);
        stopped = true;
        grab->changed.notify_all();
    }
    watchdog.join();
    EXPECT_FALSE(watchdogFired) << "the stop or the start waited for the held frame";
    // The held frame ends; the restarted capture goes on.
    const int held = grab->started;
    grab->release();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> lock(grab->mutex);
        return grab->started > held + 1;
    }));
    EXPECT_GE(frames.load(), 2);
    capture.stopCapture(false);
}

TEST(CaptureController, AFailureWhileRunningFallsBackOrEnds)
{
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    auto *mag = new FakeBackend(true);
    auto *grab = new FakeBackend(true);
    b.magnifier.reset(mag);
    b.grab.reset(grab);
    Zq::PelmarkCaptureV2 capture(std::move(b),
                                 std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage);
    ASSERT_TRUE(capture.startCapture(0, false));
    ASSERT_TRUE(mag->isCapturing());
    mag->fail();
    QCoreApplication::processEvents(); // the failure is handled after the back-end returned
    EXPECT_FALSE(mag->isCapturing());
    EXPECT_TRUE(grab->isCapturing());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(capture.timerInterval(), 100);
    ASSERT_TRUE(frames.wait(30000)); // the timer pulls frames from the grab
    grab->fail();
    ASSERT_TRUE(failed.wait(30000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(grab->isCapturing());
    EXPECT_EQ(capture.timerInterval(), -1);
}

// A back-end may report its failure again before the first report is handled; and the user may
// stop the share while a report waits. Neither may move the share further down the chain.
TEST(CaptureController, AFailureIsHandledOnceAndNotAfterAStop)
{
    struct Case
    {
        const char *name;
        int reports;
        bool stopFirst;
        bool grabRuns;
        int failures;
        int interval;
    };
    const Case cases[] = {
        {"one report", 1, false, true, 0, 100},
        {"three reports before handling", 3, false, true, 0, 100},
        {"stopped before handling", 1, true, false, 0, -1},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        Zq::PelmarkCaptureV2::Backends b;
        auto *mag = new FakeBackend(true);
        auto *grab = new FakeBackend(true);
        b.magnifier.reset(mag);
        b.grab.reset(grab);
        Zq::PelmarkCaptureV2 capture(std::move(b),
                                     std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
        QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
        ASSERT_TRUE(capture.startCapture(0, false)) << c.name;
        for (int i = 0; i < c.reports; ++i)
            mag->fail();
        if (c.stopFirst)
            capture.stopCapture(false);
        QCoreApplication::processEvents();
        EXPECT_EQ(grab->isCapturing(), c.grabRuns) << c.name;
        EXPECT_EQ(failed.count(), c.failures) << c.name;
        EXPECT_EQ(capture.timerInterval(), c.interval) << c.name;
    }
}

// The debug dump of frames: debug builds only, into the log folder, readable by the user
// alone; never in the working directory.
TEST(CaptureController, TheFrameDumpIsPrivateAndDebugOnly)
{
    const std::string logFile = Zq::RLog::currentLogFile();
    ASSERT_FALSE(logFile.empty());
    const QString dumped = QFileInfo(QString::fromStdString(logFile)).absolutePath() + "/_1.png";
    QFile::remove(dumped);
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    b.grab = std::make_unique<FakeBackend>(true);
    Zq::PelmarkCaptureV2 capture(std::move(b), std::make_unique<Zq::RShareConfigV2>(writeFile(
                                                   dir, "[desktopcapture]\nisoutput=true\n")));
    ASSERT_TRUE(capture.isSaveImageToFile());
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage);
    ASSERT_TRUE(capture.startCapture(0, false));
    ASSERT_TRUE(frames.wait(30000));
    capture.stopCapture(false);
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("_1.png")));
#ifndef NDEBUG
    ASSERT_TRUE(QFile::exists(dumped));
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(dumped).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(QImage(dumped).isNull());
#else
    EXPECT_FALSE(QFile::exists(dumped));
#endif
    QFile::remove(dumped);
}

// Editing isoutput while a controller lives: the file watcher looks only at the settings read
// before, so the change counts from the next share start, which re-reads the file.
TEST(CaptureController, TheDumpFlagChangesAtTheNextShareStart)
{
    QTemporaryDir dir;
    const std::string path = writeFile(dir, "[desktopcapture]\nisoutput=false\n");
    Zq::PelmarkCaptureV2::Backends b;
    Zq::PelmarkCaptureV2 capture(std::move(b), std::make_unique<Zq::RShareConfigV2>(path));
    EXPECT_FALSE(capture.isSaveImageToFile());
    std::ofstream(path) << "[desktopcapture]\nisoutput=true\n";
    capture.slot_onFileChanged(QString::fromStdString(path));
    EXPECT_FALSE(capture.isSaveImageToFile());
    capture.readSaveImageToFile();
    EXPECT_TRUE(capture.isSaveImageToFile());
    capture.slot_onFileChanged(QString::fromStdString(path));
    EXPECT_TRUE(capture.isSaveImageToFile());
    std::ofstream(path) << "[desktopcapture]\nisoutput=false\n";
    capture.readSaveImageToFile();
    EXPECT_FALSE(capture.isSaveImageToFile());
    std::ofstream(path) << "not a settings file\n";
    capture.readSaveImageToFile(); // unreadable: no dump
    EXPECT_FALSE(capture.isSaveImageToFile());
}

TEST(CaptureController, FrameRateRules)
{
    struct Rate
    {
        const char *file;
        int interval;
    };
    const Rate rates[] = {
        {"[desktopcapture]\nfps=0\n", 100},
        {"[desktopcapture]\nfps=20\n", 50},
        {"[desktopcapture]\nlowFps=4\nlowFpsResolution=1*1 999999*999999\n", 100},
    };
    for (const Rate &r : rates) {
        QTemporaryDir dir;
        Zq::PelmarkCaptureV2::Backends b;
        b.grab = std::make_unique<FakeBackend>(true);
        Zq::PelmarkCaptureV2 capture(std::move(b),
                                     std::make_unique<Zq::RShareConfigV2>(writeFile(dir, r.file)));
        ASSERT_TRUE(capture.startCapture(0, false));
        EXPECT_EQ(capture.timerInterval(), r.interval) << r.file;
    }
}

TEST(CaptureController, ExcludedWindowsAreListedOnce)
{
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    auto *mag = new FakeBackend(true);
    b.magnifier.reset(mag);
    Zq::PelmarkCaptureV2 capture(std::move(b),
                                 std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
    capture.appendExcludedWindow(7);
    capture.appendExcludedWindow(7);
    EXPECT_EQ(capture.excludedWindows(), QList<unsigned int>{7});
    EXPECT_EQ(mag->excluded, std::vector<unsigned int>{7});
    capture.removeExcludedWindow(9); // never added
    EXPECT_EQ(capture.excludedWindows(), QList<unsigned int>{7});
}

namespace {
QStringList g_debugLines;
void keepDebugLine(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg)
        g_debugLines << text;
}
} // namespace

TEST(CaptureController, ExclusionListSizeIsPrintedOnEveryChange)
{
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    b.magnifier = std::make_unique<FakeBackend>(true);
    Zq::PelmarkCaptureV2 capture(std::move(b),
                                 std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    capture.appendExcludedWindow(7);
    capture.appendExcludedWindow(8);
    ASSERT_TRUE(capture.startCapture(0, false)); // the magnifier applies the list
    capture.removeExcludedWindow(7);
    qInstallMessageHandler(previous);
    capture.stopCapture(false);
    EXPECT_EQ(g_debugLines, (QStringList{"##############appendExcludedWindow########size: 0",
                                         "##############appendExcludedWindow########size: 1",
                                         "##############setExcludedWindows########size: 2",
                                         "##############removeExcludedWindow########size: 2"}));
}

// A raw frame's hand-over is traced at its start and, when a frame was there, at its end.
TEST(CaptureController, RawFrameHandOverIsTraced)
{
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    Zq::PelmarkCaptureV2 capture(std::move(b),
                                 std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2);
    const std::string file = Zq::RLog::currentLogFile();
    ASSERT_FALSE(file.empty());
    auto logSize = [&file] { return QFileInfo(QString::fromStdString(file)).size(); };
    auto countSince = [&file](qint64 from, const QByteArray &text) -> int {
        EXPECT_TRUE(Zq::RLog::flush());
        QFile in(QString::fromStdString(file));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        in.seek(from);
        return int(in.readAll().count(text));
    };
    const int before = Zq::RLog::traceLevel();
    Zq::RLog::setTraceLevel(1);
    ASSERT_TRUE(Zq::RLog::flush());
    const qint64 from = logSize();
    capture.OnCaptureComplete(nullptr, 4, 2, 32); // no frame: nothing handed over
    uchar pixels[32] = {};
    capture.OnCaptureComplete(pixels, 4, 2, 32);
    Zq::RLog::setTraceLevel(before);
    EXPECT_EQ(frames.count(), 1);
    EXPECT_EQ(countSince(from, "PelmarkCaptureV2::OnCaptureComplete::start::threadId:"), 2);
    EXPECT_EQ(countSince(from, "PelmarkCaptureV2::OnCaptureComplete::end"), 1);
}

// A reset concerns a desktop-duplication share only: a magnifier share runs on untouched.
TEST(CaptureController, ResetLeavesAShareWithoutDesktopDuplicationAlone)
{
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    auto *mag = new FakeBackend(true);
    auto *grab = new FakeBackend(true);
    b.magnifier.reset(mag);
    b.grab.reset(grab);
    Zq::PelmarkCaptureV2 capture(std::move(b),
                                 std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    ASSERT_TRUE(capture.startCapture(0, false));
    ASSERT_FALSE(capture.getCaptuerUsedX11());
    capture.appendExcludedWindow(5);
    mag->excluded.clear();
    capture.resetCapture(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mag->isCapturing());
    EXPECT_FALSE(grab->isCapturing());
    EXPECT_TRUE(mag->excluded.empty()) << "the magnifier was started again";
    EXPECT_EQ(capture.timerInterval(), 100);
    EXPECT_EQ(failed.count(), 0);
    capture.stopCapture(false);
}

TEST(CaptureController, SaveBitmapWritesATopDownHeader)
{
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends b;
    Zq::PelmarkCaptureV2 capture(std::move(b),
                                 std::make_unique<Zq::RShareConfigV2>(writeFile(dir, "")));
    std::vector<uchar> pixels(32, 0xab);
    const std::string path = dir.filePath("f.bmp").toStdString();
    capture.saveBitmap(4, 2, pixels.data(), 32, path);
    const std::string bmp = readFile(path);
    ASSERT_EQ(bmp.size(), 86u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    int32_t height = 0;
    std::memcpy(&height, bmp.data() + 22, 4);
    EXPECT_EQ(height, -2);
    uint32_t fileSize = 0;
    std::memcpy(&fileSize, bmp.data() + 2, 4);
    EXPECT_EQ(fileSize, 86u);
}

TEST(ShareSettings, NoFileGetsTheDefaultsWritten)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("davevo.ini").toStdString();
    Zq::RShareConfigV2 config(path);
    EXPECT_EQ(config.fps(), 10);
    EXPECT_EQ(config.fluencyFps(), 35);
    EXPECT_EQ(config.captureType(), 1);
    const std::string text = readFile(path);
    for (const char *line :
         {"[desktopcapture]", "filtrateEnable=false", "fluencyEnable=false", "fluencyFps=35",
          "lowfluencyFps=6", "fps=10", "lowFps=5", "captureType=1", "isoutput=false"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("shareResolution"), std::string::npos);
}

TEST(ShareSettings, ABadValueTakesItsDefaultAndOtherSectionsStay)
{
    QTemporaryDir dir;
    const std::string path =
        writeFile(dir, "[Language]\ncurrentLanguage=zh\n\n[desktopcapture]\nfps=abc\n"
                       "shareResolution=1920*1080 2560*1440\n\n[other]\nkey=1\n");
    Zq::RShareConfigV2 config(path);
    EXPECT_EQ(config.fps(), 10);
    EXPECT_EQ(config.shareResolution(), (std::vector<std::string>{"1920*1080", "2560*1440"}));
    const std::string text = readFile(path);
    EXPECT_NE(text.find("fps=10"), std::string::npos);
    EXPECT_NE(text.find("[Language]\ncurrentLanguage=zh"), std::string::npos);
    EXPECT_NE(text.find("[other]\nkey=1"), std::string::npos);
    EXPECT_NE(text.find("shareResolution=1920*1080 2560*1440"), std::string::npos);
}

// What the writer writes back reads as it did. The section is found by the
// name the reader takes from its header, so that the writer never adds a
// second one (which made the whole file unreadable from then on); the other
// lines are kept byte for byte (a zero byte or a byte that is no UTF-8 once
// cut or replaced them, and a line cut before its '=' left a file that no
// longer read).
TEST(ShareSettings, WrittenBackAsRead)
{
    const std::string odd("odd\0key= s\nlatin=caf\xe9\n", 22);
    const std::string other = "[other]\na=1\n\n";
    const struct
    {
        std::string before; // the lines before the section: written back as they were
        std::string header;
        std::string after; // the lines after it, of which `kept` is written back
        std::string kept;
    } files[] = {
        {other, "[desktopcapture]er]", "[after]\nb=2\n", "[after]\nb=2"},
        {other, "[ desktopcapture ]", "[after]\nb=2\n", "[after]\nb=2"},
        {other, "  [desktopcapture]", "[after]\nb=2\n", "[after]\nb=2"},
        {odd, "[desktopcapture]", "", ""},
    };
    for (const auto &f : files) {
        QTemporaryDir dir;
        const std::string path = writeFile(dir, f.before + f.header + "\nfps=20\n" + f.after);
        {
            Zq::RShareConfigV2 config(path);
            ASSERT_FALSE(config.readFailed()) << f.header;
            EXPECT_EQ(config.fps(), 20) << f.header;
        }
        const std::string written = readFile(path);
        EXPECT_EQ(written.substr(0, f.before.size()), f.before) << f.header << ":\n" << written;
        EXPECT_NE(written.find(f.kept), std::string::npos) << f.header << ":\n" << written;
        Zq::RShareConfigV2 again(path);
        EXPECT_FALSE(again.readFailed()) << f.header << ":\n" << written;
        EXPECT_EQ(again.fps(), 20) << f.header;
    }
}

TEST(ShareSettings, AnUnreadableFileIsNeverWritten)
{
    QTemporaryDir dir;
    const std::string original = "[Language]\ncurrentLanguage=zh\nthis line is no setting\n"
                                 "[desktopcapture]\nfps=20\n";
    const std::string path = writeFile(dir, original);
    Zq::RShareConfigV2 config(path);
    EXPECT_TRUE(config.readFailed());
    EXPECT_EQ(config.fps(), 10);
    EXPECT_EQ(readFile(path), original);
}

TEST(ShareSettings, TheDebugFlagFollowsTheFileOnlyWhenAsked)
{
    QTemporaryDir dir;
    const std::string path = writeFile(dir, "[desktopcapture]\nisoutput=false\n");
    Zq::RShareConfigV2 config(path);
    EXPECT_FALSE(config.isOutput());
    std::ofstream(path) << "[desktopcapture]\nisoutput=true\n";
    EXPECT_FALSE(config.isOutput());
    config.readSaveImageToFile();
    EXPECT_TRUE(config.isOutput());
}

} // namespace
