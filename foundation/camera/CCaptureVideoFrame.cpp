#include "foundation/camera/CCaptureVideoFrame.h"

#include <QCamera>

CCaptureVideoFrame::CCaptureVideoFrame(QObject *parent)
    : QAbstractVideoSurface(parent)
{}

CCaptureVideoFrame::~CCaptureVideoFrame() = default;

QList<QVideoFrame::PixelFormat>
CCaptureVideoFrame::supportedPixelFormats(QAbstractVideoBuffer::HandleType) const
{
    return {QVideoFrame::Format_ARGB32,
            QVideoFrame::Format_ARGB32_Premultiplied,
            QVideoFrame::Format_RGB24,
            QVideoFrame::Format_RGB32,
            QVideoFrame::Format_RGB565,
            QVideoFrame::Format_RGB555,
            QVideoFrame::Format_ARGB8565_Premultiplied,
            QVideoFrame::Format_BGRA32,
            QVideoFrame::Format_BGRA32_Premultiplied,
            QVideoFrame::Format_BGR32,
            QVideoFrame::Format_BGR24,
            QVideoFrame::Format_BGR565,
            QVideoFrame::Format_BGR555,
            QVideoFrame::Format_BGRA5658_Premultiplied,
            QVideoFrame::Format_AYUV444,
            QVideoFrame::Format_AYUV444_Premultiplied,
            QVideoFrame::Format_YUV444,
            QVideoFrame::Format_YUV420P,
            QVideoFrame::Format_YV12,
            QVideoFrame::Format_UYVY,
            QVideoFrame::Format_YUYV,
            QVideoFrame::Format_Jpeg};
}

bool CCaptureVideoFrame::setCamera(QCamera *camera)
{
    camera->setViewfinder(this);
    return true;
}

bool CCaptureVideoFrame::present(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return false;
    QVideoFrame copy(frame);
    if (!copy.map(QAbstractVideoBuffer::ReadOnly))
        return true;
    emit CaptureFrame(copy);
    copy.unmap();
    return true;
}

bool CCaptureVideoFrame::start(const QVideoSurfaceFormat &)
{
    return true;
}
