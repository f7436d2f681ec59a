#include "screencapture/ScreenCapturerGrab.h"

#include "nativehelpers/quistal/ZQX11ShmReader.h"
#include "platform/corelib/RLog.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace Zq {

ScreenCapturerGrab::ScreenCapturerGrab() = default;
ScreenCapturerGrab::~ScreenCapturerGrab() = default;

void ScreenCapturerGrab::setCaptureRect(RRect rect)
{
    Zq::RMutexLocker lock(m_lock);
    m_rect = rect;
}

void ScreenCapturerGrab::setScreenIndex(int index)
{
    // Asked here, on the owner's (GUI) thread: the frames are read on the
    // capture thread, which leaves Qt's screen list alone where it can.
    const int screens = QGuiApplication::screens().size();
    Zq::RMutexLocker lock(m_lock);
    m_screenIndex = index;
    m_screenValid = index >= 0 && index < screens;
}

void ScreenCapturerGrab::StopCapture()
{
    Zq::RMutexLocker lock(m_lock);
    m_frames = 0;
}

void ScreenCapturerGrab::release()
{
    Zq::RMutexLocker lock(m_lock);
    m_reader.reset();
    m_readerTried = false;
    std::vector<uint8_t>().swap(m_frame);
}

void ScreenCapturerGrab::StartCapture()
{
    QImage image;
    {
        Zq::RMutexLocker lock(m_lock);
        if (!m_screenValid) {
            rtraceLog(4, "ScreenCapturerGrab::StartCapture::m_nScreenIdx:{0}", m_screenIndex);
            return;
        }
        if (!m_rect.isValid())
            return;
        if (!m_readerTried) {
            m_readerTried = true;
            auto reader = std::make_unique<VimoroRtc::ZQX11ShmReader>();
            if (reader->open(std::string()))
                m_reader = std::move(reader);
        }
        int stride = 0;
        const uint8_t *shared =
            m_reader ? m_reader->readShared(m_rect.x, m_rect.y, m_rect.width, m_rect.height, stride)
                     : nullptr;
        if (shared) {
            // The server's picture in the shared segment, wrapped as opaque
            // RGB (its fourth byte undefined), not copied: valid during the
            // delivery below only, which is on this thread before the next
            // read.
            image = QImage(shared, m_rect.width, m_rect.height, stride, QImage::Format_RGB32);
        } else if (m_reader) {
            m_frame.resize(size_t(m_rect.width) * m_rect.height * 4);
            if (!m_reader->read(m_rect.x, m_rect.y, m_rect.width, m_rect.height, m_frame.data()))
                return;
            // Wrapped, not copied: valid during the delivery below only.
            image = QImage(m_frame.data(), m_rect.width, m_rect.height, m_rect.width * 4,
                           QImage::Format_ARGB32);
        } else {
            // No shared-memory reader here: Qt's grab, whose screen may have
            // gone since the index was given.
            const QList<QScreen *> screens = QGuiApplication::screens();
            if (m_screenIndex >= screens.size())
                return;
            QScreen *screen = screens.at(m_screenIndex);
            const qreal ratio = screen->devicePixelRatio();
            const QRect logical = screen->geometry();
            image = screen
                        ->grabWindow(0, int(m_rect.x / ratio) - logical.x(),
                                     int(m_rect.y / ratio) - logical.y(), int(m_rect.width / ratio),
                                     int(m_rect.height / ratio))
                        .toImage();
        }
        ++m_frames;
    }
    if (RScreenCaptureCallback *cb = callback())
        cb->OnCaptureComplete(image);
}

} // namespace Zq
