#include "foundation/camera/RYUVFileCapture.h"

#include "render/RRenderFrame.h"

#include <QDebug>

#include <chrono>

namespace Zq {

RYUVFileCapture::RYUVFileCapture(unsigned int captureId, const char *fileName, int width,
                                 int height, int intervalMs)
    : m_captureId(captureId)
    , m_width(width)
    , m_height(height)
    , m_intervalMs(intervalMs)
    , m_file(QString::fromLocal8Bit(fileName ? fileName : ""))
    , m_frame(std::make_unique<RRenderFrame>())
{}

RYUVFileCapture::~RYUVFileCapture()
{
    RMutexLocker lock(m_lock);
    stopThread();
    m_file.close();
}

int RYUVFileCapture::startCapture()
{
    RMutexLocker lock(m_lock);
    if (m_thread.joinable())
        return 0;
    if (m_width <= 0 || m_height <= 0)
        return -1;
    if (!m_file.isOpen()) {
        if (!m_file.open(QIODevice::ReadOnly))
            return -1;
        qDebug() << "fileName is : " << m_file.fileName();
    }
    m_running = true;
    m_thread = std::thread([this] {
        while (readProcess()) {
        }
    });
    return 0;
}

void RYUVFileCapture::stopThread()
{
    {
        RMutexLocker callbacks(m_callbackLock);
        m_running = false;
    }
    m_tick.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int RYUVFileCapture::stopCapture()
{
    RMutexLocker lock(m_lock);
    stopThread();
    m_file.close();
    return 0;
}

int RYUVFileCapture::registerCaptureDataCallback(RCaptureDataCallback *callback)
{
    RMutexLocker lock(m_callbackLock);
    m_callback = callback;
    return 0;
}

int RYUVFileCapture::deregisterCaptureDataCallback()
{
    return registerCaptureDataCallback(nullptr);
}

int RYUVFileCapture::registerCaptureFeedback(RCaptureFeedBack *feedback)
{
    RMutexLocker lock(m_callbackLock);
    m_feedback = feedback;
    return 0;
}

int RYUVFileCapture::deregisterCaptureFeedback()
{
    return registerCaptureFeedback(nullptr);
}

bool RYUVFileCapture::readProcess()
{
    {
        RUniqueLock lock(m_callbackLock);
        lock.wait_for(m_tick, std::chrono::milliseconds(m_intervalMs),
                      [this] { return !m_running.load(); });
    }
    if (!m_running.load())
        return false;
    ++m_steps;
    const std::uint64_t ySize = std::uint64_t(m_width) * std::uint64_t(m_height);
    const std::uint64_t cSize = ySize / 4;
    const std::uint64_t frameSize = ySize + 2 * cSize;
    const std::uint64_t fileSize = std::uint64_t(m_file.size());
    if (m_position >= fileSize || m_position + frameSize > fileSize) {
        // The end (or a short last frame): one tick without a frame, then the first again.
        m_position = 0;
        return true;
    }
    m_buffer.resize(frameSize);
    if (!m_file.seek(qint64(m_position)) || m_file.read(reinterpret_cast<char *>(m_buffer.data()),
                                                        qint64(frameSize)) != qint64(frameSize)) {
        m_position = 0;
        return true;
    }
    RMutexLocker lock(m_callbackLock);
    // A stop that came while the frame was read leaves it unplayed: the
    // next start plays it, so a stop and a start skip no frame.
    if (!m_running.load())
        return false;
    m_position += frameSize;
    if (m_callback) {
        const unsigned char *y = m_buffer.data();
        m_frame->CreateFrame(int(ySize), y, int(cSize), y + ySize, int(cSize), y + ySize + cSize,
                             m_width, m_height, m_width, m_width / 2, m_width / 2);
        m_callback->onCaptureData(m_captureId, *m_frame);
    }
    return true;
}

} // namespace Zq
