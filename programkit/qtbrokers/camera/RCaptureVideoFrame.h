#pragma once

#include "quenlorbrokers_export.h"

#include <QAbstractVideoSurface>
#include <QByteArray>
#include <QImage>

// The viewfinder surface of the Qt camera broker. It offers only the 32-bit formats its
// consumer converts (ARGB32, RGB32). For a receiver of frameAvailable it copies every frame
// into an image of its own, row by row with the frame's bytesPerLine; for a receiver of
// i420Available it converts the mapped frame straight into I420 planes of its own (turned
// upright: the last row first), one conversion and no other copy. Either is emitted after
// the frame is unmapped, so the receiver may run on any thread.
class QUENLORBROKERS_EXPORT RCaptureVideoFrame : public QAbstractVideoSurface
{
    Q_OBJECT
public:
    explicit RCaptureVideoFrame(QObject *parent = nullptr);
    ~RCaptureVideoFrame() override;

    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType handleType) const override;
    Q_INVOKABLE bool start(const QVideoSurfaceFormat &format) override;
    // False for an invalid frame; a frame that cannot be read or is of another format is
    // passed on as an empty image.
    Q_INVOKABLE bool present(const QVideoFrame &frame) override;

signals:
    void frameAvailable(QImage image);
    // Y (width x height), then U and V ((width + 1) / 2 x (height + 1) / 2 each); empty
    // with zero sizes for a frame that cannot be read.
    void i420Available(QByteArray planes, int width, int height);

private:
    // Reused while no receiver still holds the last frame (writing into a shared image
    // detaches it), so a steady stream allocates nothing.
    QImage m_image;
    QByteArray m_i420;
};
