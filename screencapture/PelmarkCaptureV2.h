#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>

#include <atomic>
#include <memory>
#include <string>

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"
#include "screencapture/RAbstractScreenCapturer.h"
#include "screencapture/RScreenCaptureCallback.h"
#include "screencapture/RShareConfigV2.h"
#include "screencapture/RWindowCapturer.h"
#include "talvox_export.h"

#include <functional>
#include <map>

class QThread;
class QTimer;

namespace Zq {
class RWindowSystem;
}

namespace Zq {

// The screen-share capture controller: picks a back-end, falls back down the
// chain (magnifier, then the screen grab) when one fails, paces the
// timer-driven ones and hands every frame on as a Qt signal. Lives on the
// thread that owns it (the GUI thread); the timer-driven back-ends capture on
// the controller's capture thread, and their frames' signals are emitted
// there (receivers connect directly and take the frame during the call).
class TALVOX_EXPORT PelmarkCaptureV2 : public QObject, public RScreenCaptureCallback
{
    Q_OBJECT
public:
    // The back-ends the controller owns; any may be absent.
    struct Backends
    {
        std::unique_ptr<RAbstractScreenCapturer> dxgi;
        std::unique_ptr<RAbstractScreenCapturer> magnifier;
        std::unique_ptr<RAbstractScreenCapturer> grab;
        std::unique_ptr<RAbstractScreenCapturer> magnifierObj;
        // Sharing one window: its capture and the desktop's window events.
        std::unique_ptr<RWindowCapturer> window;
        std::shared_ptr<RWindowSystem> windowSystem;
    };
    // Runs `then` once after `ms` milliseconds on this thread (tests replace
    // the timer).
    using SingleShot = std::function<void(int ms, std::function<void()> then)>;

    explicit PelmarkCaptureV2(QObject *parent = nullptr);
    // With other back-ends and settings (tests).
    PelmarkCaptureV2(Backends backends, std::unique_ptr<RShareConfigV2> config,
                     QObject *parent = nullptr);
    ~PelmarkCaptureV2() override;

    // False when no back-end could be started (signal_captrueFailer then
    // came once).
    bool startCapture(int desktopIndex, bool bFluency);
    void stopCapture(bool bPrimaryScreenChanged);
    // Shares one window and follows it when a presentation switches between
    // its editor and its slide show. False (with signal_captrueFailer) when
    // the window is gone, or no window capture is possible here.
    bool startCaptureForWindow(HWND hwnd);
    bool changeCaptureWindows(HWND hwnd);
    void setScreenName(const std::string &name);
    void appendExcludedWindow(unsigned int winId);
    void removeExcludedWindow(unsigned int winId);
    void removeWindowList();
    const QList<unsigned int> &excludedWindows() const { return m_excludedWindows; }
    void readSaveImageToFile();
    bool isSaveImageToFile() const;
    // Writes a 32-bit top-down BMP of `size` bytes of pixels.
    void saveBitmap(int width, int height, uchar *data, int size, std::string path);
    void releaseMagnifier();
    // Restarts a desktop-duplication share one step down its chain; any
    // other share is left as it runs.
    void resetCapture(bool);
    bool getCaptuerUsedX11() const { return m_bCaptuerUsedX11; }
    bool recoveCapture_changedResolution(QRect) { return true; }
    // The running timer's interval in ms, or -1.
    int timerInterval() const { return m_nTimerId > 0 ? m_timerInterval : -1; }
    // The pause between leaving one followed window and capturing the next.
    void setSingleShot(SingleShot singleShot) { m_singleShot = std::move(singleShot); }
    // The window followed, and the one followed before the last switch.
    quint64 followedWindow() const { return m_currentApplyWindow; }
    quint64 lastApplyWindow() const { return m_lastApplyWindow; }
    // Whether the desktop's window events are being followed.
    bool isFollowingWindowEvents() const;

    void OnCaptureComplete(const QImage &image) override;
    void OnCaptureComplete(void *pdata, int w, int h, int size, HWND window) override;
    void OnCaptureComplete(void *pdata, int w, int h, int size) override;
    void OnCaptureComplete(uchar *pixels, BITMAPINFOHEADER *header) override;
    void OnCaptureFailed(RRect rect, bool bChangedRelation) override;

signals:
    void signal_getCaptrueImage(const QImage &image);
    void signal_getCaptrueImage_v2(void *pdata, int w, int h, int size);
    void signal_captrueFailer();
    void signal_ApplyHandelChange(qint64 id);
    void signal_onCaptureHelp(RRect srcRect, bool bChangedRelation);

public slots:
    void slot_onCaptureHelp(RRect srcRect, bool bChangedRelation);
    void slot_onFileChanged(const QString &path);

private slots:
    void slot_switchApplyWindow(qint64 id);

private:
    // Stops every back-end; the stop of the capture itself also gives the
    // freed memory of its frames back.
    void stopBackends(bool bPrimaryScreenChanged);
    // Capture thread: one frame from the selected timer-driven back-end.
    void tick();
    // Hands `work` to the capture thread, which runs it after what it was
    // handed before (at once on that thread); never waits for it.
    void onCaptureThread(std::function<void()> work);
    // The same, returning once it ran (the controller's end only).
    void onCaptureThreadAndWait(std::function<void()> work);
    // Stops the ticks: none that starts from now on captures.
    void stopTicker();
    void construct();
    bool startOne(RAbstractScreenCapturer *backend, const char *name, bool stopPrimary);
    bool startCaptureByDxgi(int desktopIndex, bool bFluency);
    bool startCaptureByMagnifier(int desktopIndex, bool bFluency);
    bool startCaptureByQt(int desktopIndex, bool bFluency);
    bool startCapturePreferredUseMagnifier();
    // From the magnifier down: false (and signal_captrueFailer) when nothing started.
    bool fallBackFromMagnifier();
    void resetDxgi();
    void resetMagnifier();
    void resetQt();
    void setCaptureTimer(bool bFluency);
    void startCaptureTimer(int fps);
    void setExcludedWindows();
    // The shared screen in device pixels.
    QRect getDesktopRect() const;
    RRect getCaptureRect() const;
    void dumpImage(const QImage &image, unsigned int count);
    int getShareAppFps() const;
    void resetWindow();
    // The window-event rules of the follow: a slide show of the followed
    // document coming to the front, hidden, or taking a title.
    void onWindowEvent(int event, quint64 window);
    void stopFollowingEvents();
    // Whether `window` still names the window once followed under that id.
    bool isSameWindow(quint64 window) const;

    Backends m_backends;
    std::unique_ptr<RShareConfigV2> m_shareConfig;
    HWND m_hwnd = nullptr;
    QList<unsigned int> m_excludedWindows;
    // Made in the constructor, gone in the destructor: the capture thread
    // and its timer (which lives on it and is used there only).
    QThread *m_captureThread = nullptr;
    QTimer *m_ticker = nullptr;
    // Moved on by every stop of the ticks (the owner's thread); the ticks'
    // timer keeps the value it was started with (m_tickerGeneration, the
    // capture thread's own), and a tick of an older start captures nothing.
    std::atomic<unsigned> m_tickGeneration{0};
    Zq::RThreadChecker m_captureThreadChecker;
    unsigned m_tickerGeneration ZQ_GUARDED_BY(m_captureThreadChecker) = 0;
    // 1 while the ticks run, else -1 (the owner's thread).
    int m_nTimerId = -1;
    int m_timerInterval = -1;
    int m_nDesktopIndex = 0;
    // Counted by the delivering back-end's thread, reset by the owner's.
    std::atomic<unsigned int> m_nImageCount{0};
    // A failure was posted and not yet handled: later reports of the same
    // failure are dropped, and one that a stop overtook is stale.
    std::atomic<bool> m_failurePending{false};
    bool m_bCaptuerUsedX11 = false;
    bool m_bFluency = false;
    std::string m_screenName;
    quint64 m_currentApplyWindow = 0;
    quint64 m_lastApplyWindow = 0;
    // What the window system said of the followed and the last window when
    // they were first followed: a stored id is trusted only while it still
    // names that window.
    std::map<quint64, std::string> m_identities;
    // Counts stops: a restart that waits for its pause is dropped when a
    // stop came after it was planned.
    unsigned m_stopCount = 0;
    SingleShot m_singleShot;
};

} // namespace Zq

Q_DECLARE_METATYPE(RRect)
