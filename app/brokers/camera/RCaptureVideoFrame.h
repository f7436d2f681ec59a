#pragma once

#include "quenlorbrokers_export.h"

#include <QAbstractVideoSurface>
#include <QImage>

// The viewfinder surface of the Qt camera broker. It offers only the 32-bit formats its
// consumer converts (ARGB32, RGB32), copies every frame into an image of its own, row by row
// with the frame's bytesPerLine, and emits that copy, so the receiver may run on any thread
// after the frame is unmapped.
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

private:
    // Reused while no receiver still holds the last frame (writing into a shared image
    // detaches it), so a steady stream allocates nothing.
    QImage m_image;
};
