/*
 * Receives frames from the Qt camera, copies or converts the pixels into buffers of its own and
 * emits them as signals. present maps the frame, checks that the mapped memory covers the picture,
 * fills the buffers that have a receiver, unmaps and only then emits them. m_image and m_i420
 * persist between frames and are shared with receivers through Qt's implicit sharing.
 */
#include "programkit/qtbrokers/camera/RCaptureVideoFrame.h"

#include <QDebug>
#include <QMetaMethod>
#include <QVideoSurfaceFormat>

#include <cstring>

#include <libyuv.h>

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
    // An output without a receiver is neither filled nor emitted further down, which saves its
    // copy or conversion.
    const bool wantImage =
        isSignalConnected(QMetaMethod::fromSignal(&RCaptureVideoFrame::frameAvailable));
    const bool wantI420 =
        isSignalConnected(QMetaMethod::fromSignal(&RCaptureVideoFrame::i420Available));
    // map cannot be called on the const frame; this copy shares the frame's pixel buffer, so no
    // pixels are copied here.
    QVideoFrame copy(frame);
    const QVideoFrame::PixelFormat format = copy.pixelFormat();
    if ((format != QVideoFrame::Format_ARGB32 && format != QVideoFrame::Format_RGB32) ||
        !copy.map(QAbstractVideoBuffer::ReadOnly)) {
        emit frameAvailable(QImage());
        emit i420Available(QByteArray(), 0, 0);
        return true;
    }
    const int width = copy.width(), height = copy.height(), stride = copy.bytesPerLine();
    bool filled = false;
    int i420Width = 0, i420Height = 0;
    // The last row needs no padding: 638x480 with a stride of 2560 must map at least 2560 * 479 +
    // 2552 = 1228792 bytes. A smaller mapping or a negative stride leaves filled false, and the
    // receivers get empty data.
    if (width > 0 && height > 0 && stride >= width * 4 &&
        copy.mappedBytes() >= stride * (height - 1) + width * 4) {
        if (wantImage) {
            if (m_image.size() != QSize(width, height))
                m_image = QImage(width, height, QImage::Format_ARGB32);
            uchar *bits = m_image.bits(); // detaches from a receiver that kept the last frame
            const int out = m_image.bytesPerLine();
            for (int row = 0; row < height; ++row)
                std::memcpy(bits + std::size_t(row) * out, copy.bits() + std::size_t(row) * stride,
                            std::size_t(width) * 4);
        }
        if (wantI420) {
            const int cw = (width + 1) / 2, ch = (height + 1) / 2;
            // Odd sizes round up: 641x481 takes 308321 bytes for Y and 321 * 241 = 77361 each for
            // U and V, 463043 in all.
            const int size = width * height + 2 * cw * ch;
            // A receiver that kept the last planes keeps them: new ones are made.
            if (m_i420.size() != size || !m_i420.isDetached())
                m_i420 = QByteArray(size, Qt::Uninitialized);
            auto *y = reinterpret_cast<uint8_t *>(m_i420.data());
            uint8_t *u = y + std::size_t(width) * height;
            uint8_t *v = u + std::size_t(cw) * ch;
            // The vertical flip happens in the conversion: the last row first, read upwards.
            libyuv::ARGBToI420(copy.bits() + std::size_t(height - 1) * stride, -stride, y, width, u,
                               cw, v, cw, width, height);
            i420Width = width;
            i420Height = height;
        }
        filled = true;
    }
    // Both outputs hold their own pixels by now, so the frame's memory can be released before
    // receivers run.
    copy.unmap();
    if (wantImage)
        emit frameAvailable(filled ? m_image : QImage());
    if (wantI420)
        emit i420Available(filled ? m_i420 : QByteArray(), i420Width, i420Height);
    return true;
}
