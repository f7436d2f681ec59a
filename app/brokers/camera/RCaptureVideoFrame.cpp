/*
 * Turns each viewfinder frame into a QImage that owns its pixels: Qt asks for the formats, calls
 * start, then hands frames to present, which checks, maps, copies, unmaps and emits.
 */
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
    // map() is not const, so a second handle is needed; it shares the frame's buffer.
    QVideoFrame copy(frame);
    const QVideoFrame::PixelFormat format = copy.pixelFormat();
    if ((format != QVideoFrame::Format_ARGB32 && format != QVideoFrame::Format_RGB32) ||
        !copy.map(QAbstractVideoBuffer::ReadOnly)) {
        emit frameAvailable(QImage());
        return true;
    }
    const int width = copy.width(), height = copy.height(), stride = copy.bytesPerLine();
    bool filled = false;
    // The last row may lack its padding: 640x480 with a stride of 2688 needs 2688 * 479 + 2560 =
    // 1290112 bytes.
    if (width > 0 && height > 0 && stride >= width * 4 &&
        copy.mappedBytes() >= stride * (height - 1) + width * 4) {
        if (m_image.size() != QSize(width, height))
            m_image = QImage(width, height, QImage::Format_ARGB32);
        uchar *bits = m_image.bits(); // detaches from a receiver that kept the last frame
        const int out = m_image.bytesPerLine();
        for (int row = 0; row < height; ++row)
            std::memcpy(bits + std::size_t(row) * out, copy.bits() + std::size_t(row) * stride,
                        std::size_t(width) * 4);
        filled = true;
    }
    copy.unmap();
    // A frame too small for its stated size goes out as an empty image, not as the previous
    // picture still held in m_image.
    emit frameAvailable(filled ? m_image : QImage());
    return true;
}
