#include "screencapture/PelmarkCaptureV2.h"

#include "platform/system/RXcbWindowSystem.h"
#include "qtcore/helpers/RIniSettings.h"
#include "screencapture/RListenApplyEvent.h"
#include "screencapture/WindowCapturerComposite.h"

#include "foundation/display/RFileSystemWatcher.h"
#include "platform/corelib/RHeap.h"
#include "platform/corelib/RLog.h"
#include "screencapture/ScreenCaptureMaginfierObj.h"
#include "screencapture/ScreenCapturerDXGI.h"
#include "screencapture/ScreenCapturerGrab.h"
#include "screencapture/ScreenCapturerMagnifier.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <future>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zq {

namespace {
// From a share's stop to the return of its freed heap: the engine's sending
// thread and the annotation's canvas let go of the share's last frames
// within this.
constexpr int kGiveBackHeapAfterMs = 2000;

std::string threadId()
{
    std::ostringstream s;
    s << QThread::currentThreadId();
    return s.str();
}

int orDefault(int value, int fallback)
{
    return value == 0 ? fallback : value;
}

void put16(std::FILE *f, uint16_t v)
{
    const unsigned char b[2] = {uchar(v & 0xff), uchar(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE *f, uint32_t v)
{
    const unsigned char b[4] = {uchar(v & 0xff), uchar((v >> 8) & 0xff), uchar((v >> 16) & 0xff),
                                uchar(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
} // namespace

PelmarkCaptureV2::PelmarkCaptureV2(QObject *parent)
    : QObject(parent)
{
    m_backends.grab = std::make_unique<ScreenCapturerGrab>();
    m_backends.dxgi = std::make_unique<ScreenCapturerDXGI>();
    m_backends.magnifier = std::make_unique<ScreenCapturerMagnifier>();
    m_shareConfig = std::make_unique<RShareConfigV2>();
    if (m_shareConfig->captureType() == 1)
        m_backends.magnifierObj = std::make_unique<ScreenCaptureMaginfierObj>();
    m_backends.window = std::make_unique<WindowCapturerComposite>();
    m_backends.windowSystem = std::make_shared<RXcbWindowSystem>();
    construct();
}

PelmarkCaptureV2::PelmarkCaptureV2(Backends backends, std::unique_ptr<RShareConfigV2> config,
                                   QObject *parent)
    : QObject(parent)
    , m_backends(std::move(backends))
    , m_shareConfig(std::move(config))
{
    construct();
}

void PelmarkCaptureV2::construct()
{
    qRegisterMetaType<RRect>("RRect");
    RFileSystemWatcher::instance()->addPath(QString::fromStdString(m_shareConfig->configPath()));
    connect(RFileSystemWatcher::instance(), &QFileSystemWatcher::fileChanged, this,
            &PelmarkCaptureV2::slot_onFileChanged);
    rtraceLog(2, "PelmarkCaptureV2::threadId:{0}", threadId());
    for (RAbstractScreenCapturer *b :
         {m_backends.grab.get(), m_backends.dxgi.get(), m_backends.magnifier.get(),
          m_backends.magnifierObj.get(),
          static_cast<RAbstractScreenCapturer *>(m_backends.window.get())})
        if (b)
            b->registerCaptureCallback(this);
    if (m_backends.magnifier)
        m_backends.magnifier->setIsSaveToFile(m_shareConfig->isOutput());
    // A failure is handled on this thread after the failing back-end has
    // returned, on every path: it falls back or ends in signal_captrueFailer.
    connect(this, &PelmarkCaptureV2::signal_onCaptureHelp, this,
            &PelmarkCaptureV2::slot_onCaptureHelp, Qt::QueuedConnection);
    m_excludedWindows.clear();
    connect(RListenApplyEvent::instance(), &RListenApplyEvent::signal_switchWindow, this,
            &PelmarkCaptureV2::slot_switchApplyWindow, Qt::QueuedConnection);
    // The pause of a window switch runs on the event loop, never blocking it.
    m_singleShot = [this](int ms, std::function<void()> then) {
        QTimer::singleShot(ms, this, std::move(then));
    };
    // The timer-driven back-ends read the screen or the window on a thread
    // of their own, and the frame is handed over there: a full-screen read
    // and its hand-over never hold up this (the GUI) thread.
    m_captureThread = new QThread;
    m_captureThread->setObjectName(QStringLiteral("capture"));
    m_ticker = new QTimer;
    m_ticker->setTimerType(Qt::CoarseTimer);
    m_ticker->moveToThread(m_captureThread);
    connect(m_ticker, &QTimer::timeout, m_ticker, [this] { tick(); });
    m_captureThread->start();
}

void PelmarkCaptureV2::onCaptureThread(std::function<void()> work)
{
    if (QThread::currentThread() == m_captureThread) {
        work();
        return;
    }
    // Handed over without waiting: the owner's (GUI) thread never waits for
    // a capture under way (a full-screen read, a frame's hand-over). The
    // thread runs what it is handed in order, between ticks, so a back-end
    // is never reset while a tick uses it.
    QMetaObject::invokeMethod(m_ticker, std::move(work), Qt::QueuedConnection);
}

void PelmarkCaptureV2::onCaptureThreadAndWait(std::function<void()> work)
{
    if (QThread::currentThread() == m_captureThread) {
        work();
        return;
    }
    // Waited for through a promise rather than a blocking queued call, whose
    // semaphore inside Qt hides the hand-over from the thread checker. The
    // hand-over through Qt's event queue is published by a release the
    // thread's acquire pairs with, which the checker can see.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::atomic<bool> handedOver{false};
    handedOver.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        m_ticker,
        [&work, &done, &handedOver] {
            if (handedOver.load(std::memory_order_acquire))
                work();
            done.set_value();
        },
        Qt::QueuedConnection);
    finished.wait();
}

void PelmarkCaptureV2::stopTicker()
{
    // A tick that starts from now on finds its start outdated and captures
    // nothing; one under way ends on its own.
    m_tickGeneration.fetch_add(1);
    QTimer *ticker = m_ticker;
    onCaptureThread([ticker] { ticker->stop(); });
}

PelmarkCaptureV2::~PelmarkCaptureV2()
{
    stopBackends(false);
    {
        // The end of the controller waits for the thread: what it was handed
        // (back-ends' resets among it) runs first, and no tick outlives it.
        QTimer *ticker = m_ticker;
        onCaptureThreadAndWait([ticker] { delete ticker; });
        m_ticker = nullptr;
        m_captureThread->quit();
        m_captureThread->wait();
        delete m_captureThread;
        m_captureThread = nullptr;
    }
    if (m_backends.dxgi)
        m_backends.dxgi->release();
    if (m_backends.magnifier)
        m_backends.magnifier->StopCapture();
    if (m_backends.grab)
        m_backends.grab->release();
    if (m_backends.magnifierObj)
        m_backends.magnifierObj->release();
    if (m_backends.window)
        m_backends.window->release();
    for (RAbstractScreenCapturer *b :
         {m_backends.grab.get(), m_backends.dxgi.get(), m_backends.magnifier.get(),
          m_backends.magnifierObj.get(),
          static_cast<RAbstractScreenCapturer *>(m_backends.window.get())})
        if (b)
            b->deregisterCaptureCallback();
}

QRect PelmarkCaptureV2::getDesktopRect() const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *screen = m_nDesktopIndex >= 0 && m_nDesktopIndex < screens.size()
                          ? screens.at(m_nDesktopIndex)
                          : QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    const qreal r = screen->devicePixelRatio();
    const QRect g = screen->geometry();
    return QRect(int(g.x() * r), int(g.y() * r), int(g.width() * r), int(g.height() * r));
}

RRect PelmarkCaptureV2::getCaptureRect() const
{
    const QRect g = getDesktopRect();
    rtraceLog(2, "PelmarkCaptureV2::getCaptureRect::rect:{0},{1},{2},{3}", g.x(), g.y(), g.width(),
              g.height());
    return RRect(g.x(), g.y(), g.width(), g.height());
}

bool PelmarkCaptureV2::startCapture(int desktopIndex, bool bFluency)
{
    rtraceLog(2, "PelmarkCaptureV2::startCapture::decktopIndex:{0}, bFluency:{1}", desktopIndex,
              bFluency);
    m_nDesktopIndex = desktopIndex;
    // A window share before this one leaves its back-end marked; the timer
    // must not pick it.
    resetWindow();
    // Windows Graphics Capture and desktop duplication are not on this
    // platform; the magnifier object runs only when it is available.
    if (!bFluency && m_shareConfig->captureType() == 1 && m_backends.magnifierObj &&
        m_backends.magnifierObj->Init()) {
        m_backends.magnifierObj->setIsCapture(true);
        m_backends.magnifierObj->StartCapture();
        m_bCaptuerUsedX11 = false;
        return true;
    }
    m_bCaptuerUsedX11 = false;
    m_bFluency = false;
    return startCapturePreferredUseMagnifier();
}

bool PelmarkCaptureV2::startOne(RAbstractScreenCapturer *backend, const char *name,
                                bool stopPrimary)
{
    rtraceLog(2, "PelmarkCaptureV2::{0}", name);
    stopBackends(stopPrimary);
    if (!backend)
        return false;
    backend->setIsCapture(true);
    backend->setScreenIndex(m_nDesktopIndex);
    backend->setCaptureRect(getCaptureRect());
    return backend->Init();
}

bool PelmarkCaptureV2::startCaptureByDxgi(int, bool)
{
    return startOne(m_backends.dxgi.get(), "startCaptureByDxgi", false);
}

bool PelmarkCaptureV2::startCaptureByMagnifier(int, bool)
{
    return startOne(m_backends.magnifier.get(), "startCaptureByMagnifier", false);
}

bool PelmarkCaptureV2::startCaptureByQt(int, bool)
{
    return startOne(m_backends.grab.get(), "startCaptureByQt", true);
}

bool PelmarkCaptureV2::fallBackFromMagnifier()
{
    if (startCaptureByMagnifier(m_nDesktopIndex, m_bFluency)) {
        setExcludedWindows();
    } else {
        resetMagnifier();
        if (!startCaptureByQt(m_nDesktopIndex, m_bFluency)) {
            resetQt();
            rtraceLog(4, "PelmarkCaptureV2::startCapture::startCaptureByQt is err");
            emit signal_captrueFailer();
            return false;
        }
    }
    setCaptureTimer(m_bFluency);
    return true;
}

bool PelmarkCaptureV2::startCapturePreferredUseMagnifier()
{
    resetDxgi();
    resetQt();
    return fallBackFromMagnifier();
}

void PelmarkCaptureV2::resetDxgi()
{
    if (!m_backends.dxgi)
        return;
    rtraceLog(2, "PelmarkCaptureV2::resetDxgi::stopCapture");
    // Unselected at once; stopped and released on the capture thread,
    // after a tick that may be delivering from its buffer.
    RAbstractScreenCapturer *dxgi = m_backends.dxgi.get();
    dxgi->setIsCapture(false);
    onCaptureThread([dxgi] {
        dxgi->StopCapture();
        dxgi->release();
    });
}

void PelmarkCaptureV2::resetMagnifier()
{
    if (m_backends.magnifier)
        m_backends.magnifier->setIsCapture(false);
}

void PelmarkCaptureV2::resetQt()
{
    if (!m_backends.grab)
        return;
    // As resetDxgi.
    RAbstractScreenCapturer *grab = m_backends.grab.get();
    grab->setIsCapture(false);
    onCaptureThread([grab] {
        grab->StopCapture();
        grab->release();
    });
}

void PelmarkCaptureV2::resetCapture(bool)
{
    // Only a share that desktop duplication serves is moved down the chain.
    if (!m_bCaptuerUsedX11)
        return;
    resetDxgi();
    fallBackFromMagnifier();
}

void PelmarkCaptureV2::releaseMagnifier()
{
    if (!m_backends.magnifier)
        return;
    m_backends.magnifier->StopCapture();
    m_backends.magnifier->setIsCapture(false);
}

void PelmarkCaptureV2::setCaptureTimer(bool bFluency)
{
    const QRect g = getDesktopRect();
    const std::string key = std::to_string(g.width()) + "*" + std::to_string(g.height());
    int rate = 0;
    if (bFluency) {
        rate = orDefault(m_shareConfig->fluencyFps(), 35);
    } else {
        const auto &low = m_shareConfig->lowFpsResolution();
        rate = std::find(low.begin(), low.end(), key) != low.end()
                   ? orDefault(m_shareConfig->lowFps(), 5)
                   : orDefault(m_shareConfig->fps(), 10);
    }
    startCaptureTimer(rate);
}

void PelmarkCaptureV2::startCaptureTimer(int fps)
{
    rtraceLog(1, "PelmarkCaptureV2::startCaptureTimer:{0}", fps);
    // A negative rate from the file would divide by nothing sensible.
    const int rate = std::clamp(fps, 1, 1000);
    m_timerInterval = 1000 / rate;
    QTimer *ticker = m_ticker;
    const int interval = m_timerInterval;
    const unsigned generation = m_tickGeneration.load();
    onCaptureThread([this, ticker, interval, generation] {
        ZQ_RUN_ON(m_captureThreadChecker);
        m_tickerGeneration = generation;
        ticker->start(interval);
    });
    m_nTimerId = 1;
}

// Capture thread.
void PelmarkCaptureV2::tick()
{
    // A stop (or a restart) came after this tick's timer was started: the
    // tick is of a capture that ended. A back-end's buffer is delivered
    // without a copy; its resets run on this thread too, never during a
    // tick.
    ZQ_RUN_ON(m_captureThreadChecker);
    if (m_tickerGeneration != m_tickGeneration.load())
        return;
    for (RAbstractScreenCapturer *b :
         {m_backends.dxgi.get(), m_backends.magnifier.get(), m_backends.grab.get(),
          static_cast<RAbstractScreenCapturer *>(m_backends.window.get())})
        if (b && b->isCapturing()) {
            b->StartCapture();
            return;
        }
}

void PelmarkCaptureV2::stopCapture(bool bPrimaryScreenChanged)
{
    stopBackends(bPrimaryScreenChanged);
    // What the share's frames took from the heap goes back to the system
    // with the share, once the capture thread and the share's other threads
    // (the engine's sending, the annotation's canvas) let go of them, a
    // moment after the stop: the allocator would otherwise keep their free
    // pages for the rest of the process's life.
    QTimer *ticker = m_ticker;
    onCaptureThread([ticker] {
        QTimer::singleShot(kGiveBackHeapAfterMs, ticker, [] { RHeap::giveBackFree(); });
    });
}

void PelmarkCaptureV2::stopBackends(bool bPrimaryScreenChanged)
{
    rtraceLog(2, "PelmarkCaptureV2::stopCapture:: bPrimaryScreenChanged {0}",
              bPrimaryScreenChanged);
    stopFollowingEvents();
    ++m_stopCount;
    if (!m_bFluency && m_backends.magnifierObj && m_backends.magnifierObj->isCapturing())
        m_backends.magnifierObj->StopCapture();
    // A failure still queued belongs to the capture that ends here.
    m_failurePending = false;
    if (m_nTimerId > 0) {
        stopTicker();
        m_nTimerId = -1;
        m_nImageCount = 0;
    }
    if (m_backends.dxgi && m_backends.dxgi->isCapturing()) {
        rtraceLog(2, "PelmarkCaptureV2::stopCapture::DXGI");
        m_backends.dxgi->StopCapture();
    }
    if (m_backends.magnifier && m_backends.magnifier->isCapturing() && bPrimaryScreenChanged) {
        rtraceLog(2, "PelmarkCaptureV2::stopCapture::Magnifier");
        m_backends.magnifier->StopCapture();
    }
    if (m_backends.grab && m_backends.grab->isCapturing()) {
        rtraceLog(2, "PelmarkCaptureV2::stopCapture::Qt");
        m_backends.grab->StopCapture();
        // Its reader and buffers (a screen's size each) are not kept
        // between shares: let go of on the capture thread, after a tick
        // that may be delivering from them; the next frame opens them again.
        RAbstractScreenCapturer *grab = m_backends.grab.get();
        onCaptureThread([grab] { grab->release(); });
    }
    if (m_backends.window && m_backends.window->isCapturing()) {
        rtraceLog(2, "PelmarkCaptureV2::stopCapture::Window");
        m_backends.window->StopCapture();
    }
}

void PelmarkCaptureV2::slot_onCaptureHelp(RRect, bool bChangedRelation)
{
    rtraceLog(2, "PelmarkCaptureV2::slot_onCaptureHelp::threadId:{0},bChangedRelation:{1}",
              threadId(), bChangedRelation);
    if (!m_failurePending.exchange(false)) {
        // The capture that failed was stopped meanwhile: nothing to replace.
        rtraceLog(2, "PelmarkCaptureV2::slot_onCaptureHelp stale failure ignored");
        return;
    }
    if (bChangedRelation) {
        startCapture(m_nDesktopIndex, m_bFluency);
        return;
    }
    stopBackends(false);
    if (m_backends.dxgi && m_backends.dxgi->isCapturing()) {
        m_backends.dxgi->setIsCapture(false);
        fallBackFromMagnifier();
    } else if (m_backends.magnifier && m_backends.magnifier->isCapturing()) {
        m_backends.magnifier->setIsCapture(false);
        if (startCaptureByQt(m_nDesktopIndex, m_bFluency)) {
            setCaptureTimer(m_bFluency);
        } else {
            resetQt();
            emit signal_captrueFailer();
        }
    } else if (m_backends.window && m_backends.window->isCapturing()) {
        // The shared window is gone: the share ends, and so does the
        // following of its events (stopCapture above removed them).
        m_backends.window->setIsCapture(false);
        emit signal_ApplyHandelChange(0);
        emit signal_captrueFailer();
    } else {
        // The screen grab failed, or a back-end outside the timer chain: the
        // end of the chain, told to the caller.
        if (m_backends.grab)
            m_backends.grab->setIsCapture(false);
        emit signal_captrueFailer();
    }
}

void PelmarkCaptureV2::OnCaptureComplete(const QImage &image)
{
    const unsigned int count = ++m_nImageCount;
    if (count == 1)
        rtraceLog(2, "PelmarkCaptureV2::OnCaptureComplete:: threadId:{0}, image count:{1}",
                  threadId(), count);
    if (m_shareConfig->isOutput())
        dumpImage(image, count);
    emit signal_getCaptrueImage(image);
}

void PelmarkCaptureV2::OnCaptureComplete(uchar *pixels, BITMAPINFOHEADER *header)
{
    if (!pixels || !header)
        return;
    OnCaptureComplete(QImage(pixels, header->biWidth, header->biHeight, QImage::Format_ARGB32));
}

void PelmarkCaptureV2::OnCaptureComplete(void *pdata, int w, int h, int size, HWND)
{
    OnCaptureComplete(pdata, w, h, size);
}

void PelmarkCaptureV2::OnCaptureComplete(void *pdata, int w, int h, int size)
{
    // Every frame's hand-over, at debug level: below the trace level a line
    // costs one load, so a running share is not slowed by them.
    if (RLog::isEnabled(1))
        rtraceLog(1, "PelmarkCaptureV2::OnCaptureComplete::start::threadId:{0}", threadId());
    if (!pdata)
        return;
    ++m_nImageCount;
    emit signal_getCaptrueImage_v2(pdata, w, h, size);
    rtraceLog(1, "PelmarkCaptureV2::OnCaptureComplete::end");
}

void PelmarkCaptureV2::OnCaptureFailed(RRect rect, bool bChangedRelation)
{
    rtraceLog(2, "PelmarkCaptureV2::OnCaptureFailed::threadId:{0},bChangedRelation:{1}", threadId(),
              bChangedRelation);
    // One failing back-end may report again on every tick before the first
    // report is handled; handling it twice would go one step too far down
    // the chain.
    if (m_failurePending.exchange(true))
        return;
    emit signal_onCaptureHelp(rect, bChangedRelation);
}

void PelmarkCaptureV2::dumpImage(const QImage &image, unsigned int count)
{
#ifndef NDEBUG
    // Debug builds only: into the log folder, readable by the user alone
    // from the moment the file exists. Without a log there is no dump.
    const std::string logFile = RLog::currentLogFile();
    if (logFile.empty())
        return;
    const QString folder = QFileInfo(QString::fromStdString(logFile)).absolutePath();
    const QByteArray path =
        QFile::encodeName(folder + QDir::separator() + "_" + QString::number(count) + ".png");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600); // an older file of the same name keeps no wider mode
    QFile out;
    if (out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        image.save(&out, "PNG");
    else
        ::close(fd);
#else
    (void)image;
    (void)count;
#endif
}

void PelmarkCaptureV2::setScreenName(const std::string &name)
{
    m_screenName = name;
}

bool PelmarkCaptureV2::isFollowingWindowEvents() const
{
    return m_backends.windowSystem && m_backends.windowSystem->isSubscribed();
}

bool PelmarkCaptureV2::isSameWindow(quint64 window) const
{
    RWindowSystem *ws = m_backends.windowSystem.get();
    if (!ws || window == 0 || !ws->isWindow(window))
        return false;
    // Ids are handed out again once freed.
    auto known = m_identities.find(window);
    return known == m_identities.end() || ws->windowIdentity(window) == known->second;
}

int PelmarkCaptureV2::getShareAppFps() const
{
    const QString path = QString::fromStdString(m_shareConfig->configPath());
    Wendrill::RIniSettings settings(path);
    settings.setIniCodec("UTF-8");
    int fps = settings.value("/desktopcapture/fps", 10).toInt();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QSize size = screen->size() * screen->devicePixelRatio();
        if (size.width() >= 2560 || size.height() >= 1440)
            fps = settings.value("/desktopcapture/lowFps", 2).toInt();
    }
    return fps;
}

void PelmarkCaptureV2::resetWindow()
{
    if (!m_backends.window)
        return;
    // As resetDxgi.
    RWindowCapturer *window = m_backends.window.get();
    window->setIsCapture(false);
    onCaptureThread([window] { window->StopCapture(); });
}

void PelmarkCaptureV2::stopFollowingEvents()
{
    if (m_backends.windowSystem && m_backends.windowSystem->isSubscribed())
        m_backends.windowSystem->unsubscribe();
}

bool PelmarkCaptureV2::startCaptureForWindow(HWND hwnd)
{
    const auto id = quint64(reinterpret_cast<uintptr_t>(hwnd));
    RWindowSystem *ws = m_backends.windowSystem.get();
    if (isSameWindow(id)) {
        rtraceLog(2, "PelmarkCaptureV2::startCaptureForWindow:: hwnd is window");
        m_identities.emplace(id, ws->windowIdentity(id));
        m_currentApplyWindow = id;
        m_hwnd = hwnd;
        // Only the followed window and the one before it are remembered.
        for (auto it = m_identities.begin(); it != m_identities.end();)
            it = it->first == m_currentApplyWindow || it->first == m_lastApplyWindow
                     ? std::next(it)
                     : m_identities.erase(it);
    } else if (isSameWindow(m_currentApplyWindow)) {
        rtraceLog(2, "PelmarkCaptureV2::startCaptureForWindow:: m_hwnd is window");
    } else {
        rtraceLog(2, "PelmarkCaptureV2::startCaptureForWindow:: m_hwnd is not window");
        emit signal_ApplyHandelChange(0);
        emit signal_captrueFailer();
        return false;
    }
    emit signal_ApplyHandelChange(qint64(m_currentApplyWindow));

    // The screen back-ends keep their marks after a stop; the timer must
    // pick the window's.
    resetDxgi();
    resetMagnifier();
    resetQt();
    const bool following =
        ws->subscribe([this](int event, quint64 window) { onWindowEvent(event, window); });
    if (following)
        ws->watchWindow(m_currentApplyWindow);
    const int fps = getShareAppFps();

    RWindowCapturer *capturer = m_backends.window.get();
    if (!capturer || !capturer->Init()) {
        // No capture of single windows here: nothing is left following.
        rtraceLog(4, "PelmarkCaptureV2::startCaptureForWindow no window capture");
        stopFollowingEvents();
        resetWindow();
        emit signal_captrueFailer();
        return false;
    }
    capturer->setCapturedHandle(reinterpret_cast<HWND>(uintptr_t(m_currentApplyWindow)));
    capturer->setIsCapture(true);
    if (m_nTimerId > 0) // a caller that did not stop first: one timer still
        stopTicker();
    startCaptureTimer(fps > 0 ? fps : 10);
    return true;
}

void PelmarkCaptureV2::onWindowEvent(int event, quint64 window)
{
    RWindowSystem *ws = m_backends.windowSystem.get();
    if (!ws)
        return;
    static const QString markers[] = {QString::fromUtf8("PowerPoint 幻灯片放映"),
                                      QString::fromUtf8("WPS演示 幻灯片放映")};
    auto hasMarker = [](const QString &title) {
        return title.contains(markers[0]) || title.contains(markers[1]);
    };
    // The document part of the followed window's title: up to the first
    // suffix found, in the order given; empty when none is there.
    auto documentPart = [](const QString &title, std::initializer_list<const char *> suffixes) {
        for (const char *suffix : suffixes) {
            const int at = title.indexOf(QString::fromUtf8(suffix));
            if (at >= 0)
                return std::make_pair(true, title.left(at));
        }
        return std::make_pair(false, QString());
    };
    // Window ids are positive 32-bit values; others are nothing to follow.
    const bool positive = qint32(quint32(window)) > 0;
    switch (event) {
    case RWindowSystem::eForeground: {
        if (window == m_currentApplyWindow)
            return;
        const QString title = ws->windowTitle(window);
        if (!hasMarker(title))
            return;
        const auto part =
            documentPart(ws->windowTitle(m_currentApplyWindow), {" - PowerPoint", " - WPS Office"});
        if (!part.first || !title.contains(part.second) || !positive)
            return;
        rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 3 window.Title = {0}", title.toStdString());
        emit RListenApplyEvent::instance()->signal_switchWindow(qint64(window));
        return;
    }
    case RWindowSystem::eHide: {
        if (window != m_currentApplyWindow)
            return;
        const QString title = ws->windowTitle(window);
        if (!hasMarker(title) || m_lastApplyWindow == 0)
            return;
        emit RListenApplyEvent::instance()->signal_switchWindow(qint64(m_lastApplyWindow));
        rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 2 window.Title = {0}", title.toStdString());
        return;
    }
    case RWindowSystem::eNameChange: {
        const QString title = ws->windowTitle(window);
        if (!hasMarker(title))
            return;
        const QString current = ws->windowTitle(m_currentApplyWindow);
        rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 11111 new window Title = {0}",
                  title.toStdString());
        rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 22222 currentwindow Title = {0}",
                  current.toStdString());
        if (!title.contains(current)) {
            const auto part = documentPart(current, {" - PowerPoint", " - WPS"});
            if (!part.first) {
                rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 33333 iPos == std::string::npos");
                return;
            }
            if (!title.contains(part.second)) {
                rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 44444 new window title do not "
                             "contain current window title");
                return;
            }
        }
        if (!positive)
            return;
        rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 1 window.Title = {0}", title.toStdString());
        emit RListenApplyEvent::instance()->signal_switchWindow(qint64(window));
        rtraceLog(2, "PelmarkCaptureV2::WinEventsProc 55555 share window change success!");
        return;
    }
    default:
        return;
    }
}

void PelmarkCaptureV2::slot_switchApplyWindow(qint64 id)
{
    // Another controller's decision, or one that a stop already overtook.
    if (m_currentApplyWindow == 0 || m_nTimerId <= 0 || !m_backends.window ||
        !m_backends.window->isCapturing())
        return;
    m_lastApplyWindow = m_currentApplyWindow;
    stopBackends(false);
    const unsigned stops = m_stopCount;
    m_singleShot(700, [this, id, stops] {
        if (stops != m_stopCount)
            return; // stopped or started anew during the pause
        startCaptureForWindow(reinterpret_cast<HWND>(uintptr_t(quint64(id))));
    });
}

bool PelmarkCaptureV2::changeCaptureWindows(HWND hwnd)
{
    stopBackends(false);
    startCaptureForWindow(hwnd);
    return true;
}

void PelmarkCaptureV2::removeWindowList()
{
    m_hwnd = nullptr;
    m_currentApplyWindow = 0;
    m_lastApplyWindow = 0;
    m_identities.clear();
}

void PelmarkCaptureV2::appendExcludedWindow(unsigned int winId)
{
    qDebug() << "##############appendExcludedWindow########size:" << m_excludedWindows.size();
    rtraceLog(2, "PelmarkCaptureV2::appendExcludedWindow winid {0} ", winId);
    if (m_excludedWindows.contains(winId))
        return;
    m_excludedWindows.append(winId);
    for (RAbstractScreenCapturer *b :
         {m_backends.dxgi.get(), m_backends.magnifier.get(), m_backends.grab.get()})
        if (b)
            b->appendExcludedWindow(winId);
    if (m_backends.magnifierObj && m_shareConfig->captureType() == 1)
        m_backends.magnifierObj->appendExcludedWindow(winId);
}

void PelmarkCaptureV2::removeExcludedWindow(unsigned int winId)
{
    qDebug() << "##############removeExcludedWindow########size:" << m_excludedWindows.size();
    m_excludedWindows.removeOne(winId);
    if (m_backends.magnifier)
        m_backends.magnifier->removeExcludedWindow(winId);
}

void PelmarkCaptureV2::setExcludedWindows()
{
    qDebug() << "##############setExcludedWindows########size:" << m_excludedWindows.size();
    for (unsigned int id : m_excludedWindows) {
        for (RAbstractScreenCapturer *b :
             {m_backends.dxgi.get(), m_backends.magnifier.get(), m_backends.grab.get()})
            if (b)
                b->appendExcludedWindow(id);
        if (m_backends.magnifierObj && m_shareConfig->captureType() == 1)
            m_backends.magnifierObj->appendExcludedWindow(id);
    }
}

void PelmarkCaptureV2::readSaveImageToFile()
{
    m_shareConfig->readSaveImageToFile();
}

bool PelmarkCaptureV2::isSaveImageToFile() const
{
    return m_shareConfig->isOutput();
}

void PelmarkCaptureV2::slot_onFileChanged(const QString &)
{
    const bool output = m_shareConfig->readSaveImageFromTree(m_shareConfig->isOutput());
    if (output != m_shareConfig->isOutput())
        m_shareConfig->setSaveImageToFile(output);
}

void PelmarkCaptureV2::saveBitmap(int width, int height, uchar *data, int size, std::string path)
{
    if (!data || size < 0)
        return;
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::printf("Cannot open file!\n");
        return;
    }
    std::fwrite("BM", 1, 2, f);
    put32(f, uint32_t(size) + 54);
    put16(f, 0);
    put16(f, 0);
    put32(f, 54);
    put32(f, 40);
    put32(f, uint32_t(width));
    put32(f, uint32_t(-height));
    put16(f, 1);
    put16(f, 32);
    put32(f, 0);
    put32(f, uint32_t(size));
    for (int i = 0; i < 4; ++i)
        put32(f, 0);
    std::fwrite(data, 1, size_t(size), f);
    std::fclose(f);
}

} // namespace Zq
