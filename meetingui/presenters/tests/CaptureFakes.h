#pragma once

#include "screencapture/PelmarkCaptureV2.h"

#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace presenterfakes {

// A screen back-end that delivers one picture of one colour per timer tick
// and counts its starts and stops.
class PictureBackend : public Zq::RAbstractScreenCapturer
{
public:
    bool Init() override
    {
        ++inits;
        return ok;
    }
    void StartCapture() override
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        if (Zq::RScreenCaptureCallback *cb = callback())
            cb->OnCaptureComplete(picture);
    }
    void StopCapture() override { ++stops; }
    // The back-end cannot go on (the controller falls back or gives up).
    void fail()
    {
        if (Zq::RScreenCaptureCallback *cb = callback())
            cb->OnCaptureFailed(RRect(0, 0, 1, 1), false);
    }
    bool ok = true;
    int width = 16;
    int height = 8;
    std::atomic<int> inits{0};
    std::atomic<int> stops{0};
};

// A capture controller over that back-end alone, with its settings in a
// folder of the test's own.
struct FakeCapture
{
    QTemporaryDir dir;
    PictureBackend *backend = nullptr;
    std::unique_ptr<Zq::PelmarkCaptureV2> make()
    {
        Zq::PelmarkCaptureV2::Backends backends;
        backend = new PictureBackend;
        backends.grab.reset(backend);
        return std::make_unique<Zq::PelmarkCaptureV2>(
            std::move(backends),
            std::make_unique<Zq::RShareConfigV2>(dir.filePath("davevo.ini").toStdString()));
    }
};

} // namespace presenterfakes
