#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "meetingui/meetingcore/RShareGlobalState.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "screencapture/PelmarkCaptureV2.h"

#include <QImage>

namespace Zq::RDaveVOPresenter {

Zq::PelmarkCaptureV2 *PelmarkShareBusiness::capture()
{
    if (!m_capture)
        setCapture(std::make_unique<Zq::PelmarkCaptureV2>());
    return m_capture.get();
}

void PelmarkShareBusiness::setCapture(std::unique_ptr<Zq::PelmarkCaptureV2> controller)
{
    stopCapture();
    m_capture = std::move(controller);
    Zq::PelmarkCaptureV2 *c = m_capture.get();
    if (!c)
        return;
    // Frames and window reports are taken on the thread that captured them:
    // a picture may wrap the back-end's own buffer, valid during the call only.
    connect(
        c, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2, this,
        [this](void *pixels, int width, int height, int size) {
            onCapturedImage(static_cast<const unsigned char *>(pixels), width, height, size);
        },
        Qt::DirectConnection);
    connect(c, &Zq::PelmarkCaptureV2::signal_getCaptrueImage, this,
            &PelmarkShareBusiness::onCapturedPicture, Qt::DirectConnection);
    connect(
        c, &Zq::PelmarkCaptureV2::signal_ApplyHandelChange, this,
        [this](qint64 window) { m_appliedWindow = static_cast<std::uint64_t>(window); },
        Qt::DirectConnection);
    connect(c, &Zq::PelmarkCaptureV2::signal_captrueFailer, this,
            &PelmarkShareBusiness::onCaptureFailed);
}

bool PelmarkShareBusiness::startCapture(int screenIndex)
{
    Zq::PelmarkCaptureV2 *c = capture();
    c->readSaveImageToFile();
    c->setScreenName(m_request.shareName);
    const bool fluency = m_request.avType == 1;
    // The share window watches the shared application window.
    Zq::RDaveVOView::RShareGlobalState::setSharedAppWindow(
        m_request.shareName == "ShareApp" ? m_request.window : 0);
    const bool started =
        m_request.shareName == "ShareApp"
            ? c->startCaptureForWindow(reinterpret_cast<HWND>(uintptr_t(m_request.window)))
            : c->startCapture(screenIndex, fluency);
    rtraceLog(2, "PelmarkShareBusiness::startCapture {0} screen {1}: {2}", m_request.shareName,
              screenIndex, started);
    return started;
}

void PelmarkShareBusiness::stopCapture()
{
    Zq::RDaveVOView::RShareGlobalState::setSharedAppWindow(0);
    if (!m_capture)
        return;
    m_capture->stopCapture(false);
    m_capture->removeWindowList();
}

void PelmarkShareBusiness::onCaptureFailed()
{
    // The capture gave up on every back-end: a share that shows nothing is
    // ended rather than left running black.
    if (!m_sharing.load())
        return;
    rtraceLog(3, "PelmarkShareBusiness: the capture failed; the share stops");
    // The share window tells the user and asks for the stop; without one
    // the stop and the tip are ours.
    if (m_param && m_param->shareControlView) {
        m_param->shareControlView->shareError();
        if (!m_sharing.load())
            return;
    }
    slot_stopShare();
    if (m_param && m_param->mainWindowView)
        m_param->mainWindowView->showShowTipWidget(
            tr("Sharing failed, please try again").toStdString());
}

void PelmarkShareBusiness::slot_excludedWindowListChanged(HWND window, bool excluded)
{
    // Only a shared screen or whiteboard leaves windows out; a window or a
    // media file shows nothing else anyway.
    const std::string &name = m_request.shareName;
    if (!m_capture || name.empty() || name == "video" || name == "ShareApp")
        return;
    const auto id = static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(window));
    if (excluded)
        m_capture->appendExcludedWindow(id);
    else
        m_capture->removeExcludedWindow(id);
}

void PelmarkShareBusiness::onCapturedPicture(const QImage &image)
{
    if (!m_sharing.load() || !m_inMeeting.load())
        return;
    if (image.width() <= 0 || image.height() <= 0)
        return;
    // The engine takes tightly packed 32-bit pixels; a picture of another
    // format or with padded rows is converted first.
    QImage pixels = image;
    const bool packed32 = image.format() == QImage::Format_ARGB32 ||
                          image.format() == QImage::Format_RGB32 ||
                          image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!packed32 || image.bytesPerLine() != image.width() * 4)
        pixels = image.convertToFormat(QImage::Format_ARGB32);
    if (!pixels.constBits())
        return;
    handOver(pixels.constBits(), pixels.width(), pixels.height());
}

void PelmarkShareBusiness::handOver(const unsigned char *argb, int width, int height)
{
    rudvane::RRazUvodaEngine *root = m_root.load();
    if (!root)
        return;
    VimoroRtc::ZQMediaData data;
    data.y = const_cast<unsigned char *>(argb);
    data.yValue = width * 4;
    VimoroRtc::ZQMediaFormat format;
    format.kind = 2;
    format.format = 5;
    format.width = width;
    format.height = height;
    root->putShareData(static_cast<std::uint64_t>(m_localUserId.load()), data, format);
}

void PelmarkShareBusiness::slot_playOneFrameYuv(unsigned char *y, unsigned char *u,
                                                unsigned char *v, unsigned int width,
                                                unsigned int height)
{
    if (!m_sharing.load() || !m_inMeeting.load())
        return;
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        return;
    ++m_frameCount;
    if (!y)
        return;
    rudvane::RRazUvodaEngine *root = m_root.load();
    if (!root)
        return;
    VimoroRtc::ZQMediaData data;
    data.y = y;
    data.yValue = int(width);
    data.u = u;
    data.uValue = int((width + 1) / 2);
    data.v = v;
    data.vValue = int((width + 1) / 2);
    VimoroRtc::ZQMediaFormat format;
    format.kind = 2;
    format.format = 0;
    format.width = int(width);
    format.height = int(height);
    root->putShareData(static_cast<std::uint64_t>(m_localUserId.load()), data, format);
}

} // namespace Zq::RDaveVOPresenter
