#include "app/brokers/camera/RCaptureVideoFrame.h"

#include <QDebug>
#include <QVideoSurfaceFormat>

#include <cstring>

RCaptureVideoFrame::RCaptureVideoFrame(QObject *parent)
    : QAbstractVideoSurface(parent)
{}

RCaptureVideoFrame::~RCaptureVideoFrame() = default;

QList<QVideoFrame::PixelFormat>
RCaptureVideoFrame::supportedPixelFormats(QAbstractVideoBuffer::HandleType) const
{
    return {QVideoFrame::Format_ARGB32, QVideoFrame::Format_RGB32};
}

bool RCaptureVideoFrame::start(const QVideoSurfaceFormat &format)
{
    qDebug("frameRate=%f\n", format.frameRate());
    return true;
}

bool RCaptureVideoFrame::present(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return false;
    QVideoFrame copy(frame);
    const QVideoFrame::PixelFormat format = copy.pixelFormat();
    if ((format != QVideoFrame::Format_ARGB32 && format != QVideoFrame::Format_RGB32) ||
        !copy.map(QAbstractVideoBuffer::ReadOnly)) {
        emit frameAvailable(QImage());
        return true;
    }
    const int width = copy.width(), height = copy.height(), stride = copy.bytesPerLine();
    QImage image;
    if (width > 0 && height > 0 && stride >= width * 4 &&
        copy.mappedBytes() >= stride * (height - 1) + width * 4) {
        image = QImage(width, height, QImage::Format_ARGB32);
        for (int row = 0; row < height; ++row)
            std::memcpy(image.scanLine(row), copy.bits() + std::size_t(row) * stride,
                        std::size_t(width) * 4);
    }
    copy.unmap();
    emit frameAvailable(image);
    return true;
}
