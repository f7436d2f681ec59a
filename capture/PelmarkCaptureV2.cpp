#include "capture/PelmarkCaptureV2.h"

#include "capture/ScreenCaptureMaginfierObj.h"
#include "capture/ScreenCapturerDXGI.h"
#include "capture/ScreenCapturerGrab.h"
#include "capture/ScreenCapturerMagnifier.h"
#include "foundation/display/RFileSystemWatcher.h"
#include "platform/corelib/RLog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>

#include <cstdio>
#include <sstream>

namespace Zq {

namespace {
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
    for (RAbstractScreenCapturer *b : {m_backends.grab.get(), m_backends.dxgi.get(),
                                       m_backends.magnifier.get(), m_backends.magnifierObj.get()})
        if (b)
            b->registerCaptureCallback(this);
    if (m_backends.magnifier)
        m_backends.magnifier->setIsSaveToFile(m_shareConfig->isOutput());
    // A failure is handled on this thread after the failing back-end has
    // returned, on every path: it falls back or ends in signal_captrueFailer.
    connect(this, &PelmarkCaptureV2::signal_onCaptureHelp, this,
            &PelmarkCaptureV2::slot_onCaptureHelp, Qt::QueuedConnection);
}

PelmarkCaptureV2::~PelmarkCaptureV2()
{
    stopCapture(false);
    if (m_backends.dxgi)
        m_backends.dxgi->release();
    if (m_backends.magnifier)
        m_backends.magnifier->StopCapture();
    if (m_backends.grab)
        m_backends.grab->release();
    if (m_backends.magnifierObj)
        m_backends.magnifierObj->release();
    for (RAbstractScreenCapturer *b : {m_backends.grab.get(), m_backends.dxgi.get(),
                                       m_backends.magnifier.get(), m_backends.magnifierObj.get()})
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
    stopCapture(stopPrimary);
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
    m_backends.dxgi->StopCapture();
    m_backends.dxgi->setIsCapture(false);
    m_backends.dxgi->release();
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
    m_backends.grab->StopCapture();
    m_backends.grab->setIsCapture(false);
    m_backends.grab->release();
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
    m_nTimerId = startTimer(m_timerInterval, Qt::CoarseTimer);
}

void PelmarkCaptureV2::timerEvent(QTimerEvent *)
{
    for (RAbstractScreenCapturer *b :
         {m_backends.dxgi.get(), m_backends.magnifier.get(), m_backends.grab.get()})
        if (b && b->isCapturing()) {
            b->StartCapture();
            return;
        }
}

void PelmarkCaptureV2::stopCapture(bool bPrimaryScreenChanged)
{
    rtraceLog(2, "PelmarkCaptureV2::stopCapture:: bPrimaryScreenChanged {0}",
              bPrimaryScreenChanged);
    if (!m_bFluency && m_backends.magnifierObj && m_backends.magnifierObj->isCapturing())
        m_backends.magnifierObj->StopCapture();
    if (m_nTimerId > 0) {
        killTimer(m_nTimerId);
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
    }
}

void PelmarkCaptureV2::slot_onCaptureHelp(RRect, bool bChangedRelation)
{
    rtraceLog(2, "PelmarkCaptureV2::slot_onCaptureHelp::threadId:{0},bChangedRelation:{1}",
              threadId(), bChangedRelation);
    if (bChangedRelation) {
        startCapture(m_nDesktopIndex, m_bFluency);
        return;
    }
    stopCapture(false);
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
    ++m_nImageCount;
    if (m_nImageCount == 1)
        rtraceLog(2, "PelmarkCaptureV2::OnCaptureComplete:: threadId:{0}, image count:{1}",
                  threadId(), m_nImageCount);
    if (m_shareConfig->isOutput())
        dumpImage(image);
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
    emit signal_onCaptureHelp(rect, bChangedRelation);
}

void PelmarkCaptureV2::dumpImage(const QImage &image)
{
#ifndef NDEBUG
    // Debug builds only: into the log folder, readable by the user alone.
    const QString folder = QFileInfo(QString::fromStdString(RLog::currentLogFile())).absolutePath();
    const QString path = folder + QDir::separator() + "_" + QString::number(m_nImageCount) + ".png";
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && image.save(&out, "PNG") && out.commit())
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#else
    (void)image;
#endif
}

void PelmarkCaptureV2::setScreenName(const std::string &name)
{
    m_screenName = name;
}

bool PelmarkCaptureV2::startCaptureForWindow(HWND hwnd)
{
    if (hwnd)
        m_hwnd = hwnd;
    emit signal_ApplyHandelChange(qint64(reinterpret_cast<intptr_t>(m_hwnd)));
    rtraceLog(3, "PelmarkCaptureV2::startCaptureForWindow no window back-end");
    emit signal_captrueFailer();
    return false;
}

bool PelmarkCaptureV2::changeCaptureWindows(HWND hwnd)
{
    stopCapture(false);
    startCaptureForWindow(hwnd);
    return true;
}

void PelmarkCaptureV2::removeWindowList()
{
    m_hwnd = nullptr;
}

void PelmarkCaptureV2::appendExcludedWindow(unsigned int winId)
{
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
    m_excludedWindows.removeOne(winId);
    if (m_backends.magnifier)
        m_backends.magnifier->removeExcludedWindow(winId);
}

void PelmarkCaptureV2::setExcludedWindows()
{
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
