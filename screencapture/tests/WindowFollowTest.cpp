/*
 * Drives the window-following part of a screen share on fakes, with no display or real clock for
 * its pauses. A test starts sharing window 100, injects a window event through the fake window
 * system, then calls settle() to deliver the queued switch and run the continuation held back by
 * the single-shot hook. Results are read from the controller's state, the handle given to the fake
 * capturer and two signal spies. Events have an effect only after a start has subscribed, and a
 * switch completes only after its pause has been ended.
 */
#include "platform/system/RWindowSystem.h"
#include "screencapture/PelmarkCaptureV2.h"
#include "screencapture/RShareConfigV2.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

// The desktop as the follow sees it: windows by id with a title and a mark
// of which window they are, and events the test injects.
class FakeWindows : public Zq::RWindowSystem
{
public:
    // The identity is kept apart from the id, so a test can leave id and title as they are and
    // still turn the entry into a different window.
    struct Window
    {
        QString title;
        std::string identity;
    };
    // Presence in the map is existence: 555 is never added, so it stands for a window that is
    // gone.
    bool isWindow(WindowId w) override { return windows.count(w) != 0; }
    QString windowTitle(WindowId w) override
    {
        auto it = windows.find(w);
        return it == windows.end() ? QString() : it->second.title;
    }
    std::string windowIdentity(WindowId w) override
    {
        auto it = windows.find(w);
        return it == windows.end() ? std::string() : it->second.identity;
    }
    // Holds one handler, a later subscription replacing the earlier. The counter is not lowered by
    // unsubscribe(), so zero proves that no subscription was ever tried.
    bool subscribe(Handler h) override
    {
        handler = std::move(h);
        ++subscriptions;
        return true;
    }
    void watchWindow(WindowId w) override { watched.push_back(w); }
    void unsubscribe() override { handler = nullptr; }
    bool isSubscribed() const override { return bool(handler); }
    // Calls the handler directly on the test's thread; after unsubscribe() the event is dropped,
    // as nobody listens.
    void inject(int event, WindowId w)
    {
        if (handler)
            handler(event, w);
    }
    std::map<WindowId, Window> windows;
    Handler handler;
    int subscriptions = 0;
    std::vector<WindowId> watched;
};

// Answers each StartCapture() at once with the same picture of 1 x 1 pixel, 4 bytes, labelled with
// the handle set last. The handle therefore tells which window the controller is capturing.
class FakeWindowCapturer : public Zq::RWindowCapturer
{
public:
    // False makes the back-end unusable even though the window itself exists.
    bool Init() override { return available; }
    void StartCapture() override
    {
        if (auto *cb = callback())
            cb->OnCaptureComplete(pixels, 1, 1, 4, handle);
    }
    void StopCapture() override { ++stops; }
    void setCapturedHandle(HWND w) override { handle = w; }
    // Reports a failure from outside a StartCapture() call, as if the captured window had vanished
    // between two frames.
    void gone()
    {
        if (auto *cb = callback())
            cb->OnCaptureFailed(RRect(0, 0, 1, 1), false);
    }
    bool available = true;
    HWND handle = nullptr;
    int stops = 0;
    // Handed out by pointer, so the bytes have to live as long as the capturer.
    unsigned char pixels[4] = {1, 2, 3, 4};
};

// Goes through uintptr_t so the integer has pointer width before the cast. The result is only a
// number to compare, such as 100, and must not be dereferenced.
HWND hwnd(quint64 id)
{
    return reinterpret_cast<HWND>(uintptr_t(id));
}

// Decoded from UTF-8 explicitly because of the Chinese characters. The titles in these tests that
// trigger a switch contain one of these two markers.
const QString kShow = QString::fromUtf8("PowerPoint 幻灯片放映");
const QString kWpsShow = QString::fromUtf8("WPS演示 幻灯片放映");

// A controller on fakes, sharing window 100 with the given title.
struct Follow
{
    explicit Follow(const QString &followedTitle, bool available = true)
    {
        // The temporary stream closes at the end of the statement, so an empty settings file
        // exists before the configuration is built on its path.
        std::ofstream(dir.filePath("davevo.ini").toStdString()) << "";
        Zq::PelmarkCaptureV2::Backends b;
        windows = std::make_shared<FakeWindows>();
        windows->windows[100] = {followedTitle, "editor"};
        capturer = new FakeWindowCapturer;
        capturer->available = available;
        // Ownership moves to the back-ends and then to the controller; the raw pointer kept in the
        // fixture is valid only while the controller lives.
        b.window.reset(capturer);
        b.windowSystem = windows;
        capture = std::make_unique<Zq::PelmarkCaptureV2>(
            std::move(b),
            std::make_unique<Zq::RShareConfigV2>(dir.filePath("davevo.ini").toStdString()));
        // Instead of waiting, records the length and holds the continuation until settle(). There
        // is one slot, so a second pause asked for before then would replace the first. The lambda
        // captures this, so a Follow must stay where it was built.
        capture->setSingleShot([this](int ms, std::function<void()> then) {
            pauses.push_back(ms);
            pending = std::move(then);
        });
        changes = std::make_unique<QSignalSpy>(capture.get(),
                                               &Zq::PelmarkCaptureV2::signal_ApplyHandelChange);
        failures = std::make_unique<QSignalSpy>(capture.get(),
                                                &Zq::PelmarkCaptureV2::signal_captrueFailer);
    }
    // Delivers the queued switch and ends the pause.
    void settle()
    {
        // The switch is queued, not run inside inject(), so without this call no pause would have
        // been requested yet.
        QCoreApplication::processEvents();
        if (pending) {
            // The slot is emptied before the call, so a continuation that asks for another pause
            // can fill it without being wiped afterwards.
            auto then = std::move(pending);
            pending = nullptr;
            then();
        }
    }
    // Members are destroyed in reverse order: the spies go before the controller they observe, and
    // the directory goes last.
    QTemporaryDir dir;
    std::shared_ptr<FakeWindows> windows;
    FakeWindowCapturer *capturer = nullptr;
    std::unique_ptr<Zq::PelmarkCaptureV2> capture;
    std::vector<int> pauses;
    std::function<void()> pending;
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> failures;
};

// Which window events move the capture, by the titles involved.
TEST(WindowFollow, TitleDecisions)
{
    using W = Zq::RWindowSystem;
    struct Case
    {
        const char *name;
        QString followed;
        int event;
        QString other; // title of window 200, the one the event names
        bool switches;
    };
    // The suffix matters by event: "Deck - WPS" does not switch when the show comes to the front,
    // but does on a rename, while "Deck - WPS Office" switches at the front. A title without a
    // known suffix is matched whole, and only on a rename: "Notes" is found in the marker followed
    // by " Notes".
    const Case cases[] = {
        {"PowerPoint show of the deck", "Deck - PowerPoint", W::eForeground, kShow + " - Deck",
         true},
        {"WPS show of the deck", "Deck - WPS Office", W::eForeground, kWpsShow + " - Deck", true},
        {"show without the document part", "Deck - PowerPoint", W::eForeground, kShow, false},
        {"front window without a marker", "Deck - PowerPoint", W::eForeground, "Deck - Notepad",
         false},
        {"plain WPS suffix is not enough at the front", "Deck - WPS", W::eForeground,
         kWpsShow + " - Deck", false},
        {"no known suffix, at the front", "Notes", W::eForeground, kShow + " - Notes", false},
        {"rename holding the whole title", "Notes", W::eNameChange, kShow + " Notes", true},
        {"rename without the title", "Notes", W::eNameChange, kShow + " Other", false},
        {"rename with the document part", "Deck - PowerPoint", W::eNameChange, kShow + " - Deck",
         true},
        {"rename with the WPS document part", "Deck - WPS", W::eNameChange, kWpsShow + " Deck",
         true},
        {"rename without a marker", "Deck - PowerPoint", W::eNameChange, "Deck - Viewer", false},
        {"hiding another window", "Deck - PowerPoint", W::eHide, kShow + " - Deck", false},
    };
    for (const Case &c : cases) {
        // A new fixture for each row, so no followed window, pause or signal carries over.
        Follow f(c.followed);
        f.windows->windows[200] = {c.other, "show"};
        ASSERT_TRUE(f.capture->startCaptureForWindow(hwnd(100))) << c.name;
        // The start itself announces window 100, which is why later checks look at the last change
        // rather than the first.
        EXPECT_EQ(f.changes->count(), 1) << c.name;
        f.windows->inject(c.event, 200);
        f.settle();
        const quint64 expected = c.switches ? 200 : 100;
        EXPECT_EQ(f.capture->followedWindow(), expected) << c.name;
        EXPECT_EQ(f.capturer->handle, hwnd(expected)) << c.name;
        // An empty list shows that a rejected event does not even begin a restart.
        EXPECT_EQ(f.pauses, c.switches ? std::vector<int>{700} : std::vector<int>{}) << c.name;
        if (c.switches) {
            EXPECT_EQ(f.changes->last().at(0).toLongLong(), 200) << c.name;
            // The window left behind is remembered; the way back from a show depends on it.
            EXPECT_EQ(f.capture->lastApplyWindow(), 100u) << c.name;
            EXPECT_TRUE(f.capture->isFollowingWindowEvents()) << c.name;
        }
        EXPECT_EQ(f.failures->count(), 0) << c.name;
    }
}

// The slide show ends: its window hides and capture returns to the editor.
TEST(WindowFollow, HidingTheShowReturnsToTheEditor)
{
    Follow f("Deck - PowerPoint");
    f.windows->windows[200] = {kShow + " - Deck", "show"};
    ASSERT_TRUE(f.capture->startCaptureForWindow(hwnd(100)));
    f.windows->inject(Zq::RWindowSystem::eForeground, 200);
    f.settle();
    ASSERT_EQ(f.capture->followedWindow(), 200u);
    // Here 200 is the followed window. In the table above the same event changes nothing, because
    // 100 is followed there.
    f.windows->inject(Zq::RWindowSystem::eHide, 200);
    f.settle();
    EXPECT_EQ(f.capture->followedWindow(), 100u);
    EXPECT_EQ(f.changes->last().at(0).toLongLong(), 100);
    // One pause for the switch to the show and one for the way back.
    EXPECT_EQ(f.pauses.size(), 2u);
}

// The editor's id now names another program's window: the stored id is not
// trusted, capture stays where it is.
TEST(WindowFollow, AStoredWindowIsCheckedBeforeARestart)
{
    Follow f("Deck - PowerPoint");
    f.windows->windows[200] = {kShow + " - Deck", "show"};
    ASSERT_TRUE(f.capture->startCaptureForWindow(hwnd(100)));
    f.windows->inject(Zq::RWindowSystem::eForeground, 200);
    f.settle();
    ASSERT_EQ(f.capture->followedWindow(), 200u);
    // Id and title stay the same, so only the identity can reveal the change.
    f.windows->windows[100] = {"Deck - PowerPoint", "another program"};
    f.windows->inject(Zq::RWindowSystem::eHide, 200);
    f.settle();
    EXPECT_EQ(f.capture->followedWindow(), 200u);
    EXPECT_NE(f.capturer->handle, hwnd(100));
}

// A stop during the pause wins: no capture is started after it.
TEST(WindowFollow, AStopDuringThePauseCancelsTheRestart)
{
    Follow f("Deck - PowerPoint");
    f.windows->windows[200] = {kShow + " - Deck", "show"};
    ASSERT_TRUE(f.capture->startCaptureForWindow(hwnd(100)));
    f.windows->inject(Zq::RWindowSystem::eForeground, 200);
    // Events are processed without settle(), which leaves the switch halfway: the pause is
    // requested and its continuation still held.
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.pending);
    f.capture->stopCapture(false);
    // Runs the held continuation after the stop; it has to notice that the share has ended. The
    // followed window is still 100, since the switch takes effect only after the pause.
    f.settle();
    EXPECT_EQ(f.capture->followedWindow(), 100u);
    EXPECT_EQ(f.capture->timerInterval(), -1);
    EXPECT_FALSE(f.capture->isFollowingWindowEvents());
}

TEST(WindowFollow, FailuresEndTheFollow)
{
    {
        SCOPED_TRACE("a window that is gone");
        Follow f("Deck - PowerPoint");
        EXPECT_FALSE(f.capture->startCaptureForWindow(hwnd(555)));
        EXPECT_EQ(f.changes->last().at(0).toLongLong(), 0);
        EXPECT_EQ(f.failures->count(), 1);
        // The start fails before it listens for any events.
        EXPECT_EQ(f.windows->subscriptions, 0);
    }
    {
        SCOPED_TRACE("a destroyed window while the previous one is still there");
        Follow f("Deck - PowerPoint");
        ASSERT_TRUE(f.capture->startCaptureForWindow(hwnd(100)));
        f.capture->stopCapture(false);
        // The stop keeps the followed window, so a start for the missing 555 falls back to 100 and
        // reports success.
        EXPECT_TRUE(f.capture->startCaptureForWindow(hwnd(555)));
        EXPECT_EQ(f.capture->followedWindow(), 100u);
        EXPECT_EQ(f.failures->count(), 0);
    }
    {
        SCOPED_TRACE("no window capture here");
        Follow f("Deck - PowerPoint", false);
        EXPECT_FALSE(f.capture->startCaptureForWindow(hwnd(100)));
        EXPECT_EQ(f.failures->count(), 1);
        EXPECT_FALSE(f.capture->isFollowingWindowEvents());
        EXPECT_EQ(f.capture->timerInterval(), -1);
    }
    {
        SCOPED_TRACE("the shared window goes while captured");
        Follow f("Deck - PowerPoint");
        QSignalSpy frames(f.capture.get(), &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2);
        ASSERT_TRUE(f.capture->startCaptureForWindow(hwnd(100)));
        // Makes sure capture is running before the window goes, so the failure comes from a live
        // share and not from the start.
        ASSERT_TRUE(frames.wait(30000));
        f.capturer->gone();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.failures->count(), 1);
        EXPECT_FALSE(f.capture->isFollowingWindowEvents());
        EXPECT_FALSE(f.capturer->isCapturing());
        EXPECT_EQ(f.capture->timerInterval(), -1);
    }
}

} // namespace
