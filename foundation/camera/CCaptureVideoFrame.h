#pragma once

#include "lomadex_export.h"

#include <QAbstractVideoSurface>
#include <QImage>
#include <QVideoFrame>

class QCamera;

// The viewfinder surface of the Qt camera capture: hands every valid frame on, mapped for
// reading, through CaptureFrame while the frame is mapped; it converts nothing and keeps
// nothing.
class LOMADEX_EXPORT CCaptureVideoFrame : public QAbstractVideoSurface
{
    Q_OBJECT
public:
    explicit CCaptureVideoFrame(QObject *parent = nullptr);
    ~CCaptureVideoFrame() override;

    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType handleType) const override;
    bool setCamera(QCamera *camera);

signals:
    // Connect directly: the data is valid only during the emission.
    void CaptureFrame(QVideoFrame &frame);
    void frameAvailable(QImage image);

public slots:
    bool present(const QVideoFrame &frame) override;
    bool start(const QVideoSurfaceFormat &format) override;
};
