#include "programs/player/RMediaPlayer.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "programkit/mediapaths/RPlayerMediaPaths.h"
#include "programs/player/RPlayerRenderCallback.h"

#include <QDebug>
#include <QFile>
#include <QMetaObject>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 100;
constexpr int kBlockMs = 10;

} // namespace

RMediaPlayer::RMediaPlayer(QObject *parent, const RMediaPlayerBackends &backends)
    : RIMediaPlayer(parent)
    , m_delvoss(backends.createDelvoss
                    ? backends.createDelvoss(this, Zq::RApp::logDirEx())
                    : delvoss::DelvossFactory::CreateDelvoss(this, Zq::RApp::logDirEx()))
    , m_audio(backends.createAudioPlayer ? backends.createAudioPlayer()
                                         : audioplayer::CreateAudioPlayer())
    , m_resampler(backends.createResampler ? backends.createResampler()
                                           : audioplayer::CreateAudioResampler())
{
    ZQ_RUN_ON(m_gui);
    // Progress crosses queued connections.
    qRegisterMetaType<int64_t>("int64_t");
    if (m_audio) {
        m_audio->RegisterObserver(this);
        std::string current;
        m_audio->GetCurrentOutputDevice(&current);
        m_outputDevice = QString::fromStdString(current);
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &RMediaPlayer::onTimeOut);
    m_pipeRelease = new QTimer(this);
    m_pipeRelease->setInterval(100);
    connect(m_pipeRelease, &QTimer::timeout, this, [this] {
        ZQ_RUN_ON(m_gui);
        if (m_opening)
            releaseFifoOpen(m_openingUrl);
        else
            m_pipeRelease->stop();
    });
}

RMediaPlayer::~RMediaPlayer()
{
    ZQ_RUN_ON(m_gui);
    if (m_openThread.joinable()) {
        // An open that waits on the network or on a named pipe ends now; its
        // answer, posted to this object, goes with it.
        m_delvoss->Interrupt();
        releaseFifoOpen(m_openingUrl);
        m_openThread.join();
        m_opening = false;
    }
    if (m_paused || m_playing)
        doStop();
    m_timer->stop();
    delete m_timer;
    m_timer = nullptr;
    m_callback.store(nullptr);
    delete m_delvoss;
    audioplayer::AudioPlayerInterface *audio = m_audio;
    audioplayer::DestroyAudioPlayer(audio);
    audioplayer::AudioResamplerInterface *resampler = m_resampler;
    audioplayer::DestroyAudioResampler(resampler);
}

bool RMediaPlayer::isOpening() const
{
    ZQ_RUN_ON(m_gui);
    return m_opening;
}

void RMediaPlayer::setRenderCallback(RPlayerRenderCallback *callback)
{
    rtraceLog(2, "RMediaPlayer::setRenderCallback");
    m_callback.store(callback, std::memory_order_release);
}

void RMediaPlayer::setPlayUrl(const QString &url)
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::setPlayUrl:url:{0}", delvoss::redactAddress(url.toStdString()));
    qDebug() << "RMediaPlayer::setPlayUrl"
             << QString::fromStdString(delvoss::redactAddress(url.toStdString()));
    if (!m_delvoss)
        return;
    m_url = url;
    m_opened = false;
    m_playWanted = false;
    if (m_opening) {
        // The library opens one item at a time: the open under way is ended
        // and dropped, and this one follows at once.
        ++m_openGeneration;
        m_queuedUrl = url;
        m_queued = true;
        cancelOpenUnderWay();
        return;
    }
    startOpen(url);
}

void RMediaPlayer::cancelOpenUnderWay()
{
    ZQ_RUN_ON(m_gui);
    {
        Zq::RMutexLocker lock(m_openLock);
        if (!m_openReturned)
            m_delvoss->SetOpenCancelled(true);
    }
    // The library's cancel does not reach a wait in the system's open() of
    // a named pipe; its other end, opened until the open returns, does.
    releaseFifoOpen(m_openingUrl);
    if (!localPath(m_openingUrl).isEmpty())
        m_pipeRelease->start();
}

QString RMediaPlayer::localPath(const QString &url)
{
    const int colon = url.indexOf(QLatin1String("://"));
    if (colon <= 0)
        return url;
    if (url.left(colon).compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return QString();
    return QUrl(url).toLocalFile();
}

void RMediaPlayer::releaseFifoOpen(const QString &url)
{
    // An open of a named pipe nobody writes waits in the system's open(),
    // which the library's interrupt does not reach: opening its other end
    // (without waiting) lets that open return, and closing it again ends
    // the stream, so the library's open fails and its thread ends.
    const QString path = localPath(url);
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 ||
        !S_ISFIFO(info.st_mode))
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
}

void RMediaPlayer::startOpen(const QString &url)
{
    ZQ_RUN_ON(m_gui);
    if (url.isEmpty()) {
        m_opened = false;
        return;
    }
    // Every open runs beside the window, which goes on answering: a network
    // open waits on the server (up to the library's 15 s time-out), a local
    // one on the file system (a named pipe nobody writes, a hung mount).
    // play() asked meanwhile starts the item once it is open.
    if (m_openThread.joinable())
        m_openThread.join();
    m_opening = true;
    m_openingUrl = url;
    const quint64 generation = m_openGeneration;
    delvoss::IDelvoss *media = m_delvoss;
    const std::string address = url.toStdString();
    {
        Zq::RMutexLocker lock(m_openLock);
        m_openReturned = false;
    }
    m_openThread = std::thread([this, media, address, generation] {
        const int result = media->Open(address.c_str(), false, false);
        {
            // A cancel is for this open alone: the next one starts clear.
            Zq::RMutexLocker lock(m_openLock);
            m_openReturned = true;
            media->SetOpenCancelled(false);
        }
        QMetaObject::invokeMethod(
            this, [this, generation, result] { onOpened(generation, result); },
            Qt::QueuedConnection);
    });
}

void RMediaPlayer::onOpened(quint64 generation, int result)
{
    ZQ_RUN_ON(m_gui);
    if (m_openThread.joinable())
        m_openThread.join();
    m_opening = false;
    m_pipeRelease->stop();
    if (generation != m_openGeneration) {
        // Replaced while it opened: the item asked for since goes next.
        if (result >= 0)
            m_delvoss->Stop();
        if (m_queued) {
            m_queued = false;
            const QString next = m_queuedUrl;
            m_queuedUrl.clear();
            startOpen(next);
            if (!m_opening && m_opened && m_playWanted) {
                m_playWanted = false;
                play();
            }
        }
        return;
    }
    finishOpen(result);
    if (m_opened && m_playWanted) {
        m_playWanted = false;
        play();
    }
    m_playWanted = false;
}

void RMediaPlayer::finishOpen(int result)
{
    ZQ_RUN_ON(m_gui);
    qDebug() << "RMediaPlayer::setPlayUrl::StreamOpen result" << result;
    if (result < 0) {
        m_opened = false;
        m_delvoss->Stop();
        emit signal_videoOpenfail();
        return;
    }
    m_delvoss->GetMediaInfo(&m_info);
    m_videoWidth = m_info.width;
    m_videoHeight = m_info.height;
    m_opened = true;
}

bool RMediaPlayer::play()
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::play");
    if (m_opening) {
        m_playWanted = true;
        return true;
    }
    if (!m_opened || !m_delvoss || !m_audio)
        return false;
    std::vector<std::string> devices;
    m_audio->GetOutputDevices(&devices);
    std::string current;
    m_audio->GetCurrentOutputDevice(&current);
    const std::string wanted = m_outputDevice.toStdString();
    const auto listed = [&](const std::string &name) {
        return std::find(devices.begin(), devices.end(), name) != devices.end();
    };
    // A device that is gone (or a name the sound library never knew) would
    // fail every item's output: the sound goes to the current device when
    // that one is listed, else to the first listed, and the library is told,
    // since its current device is often the missing one itself.
    // No name at all is the system's default device, which is not listed.
    const bool systemDefault = wanted.empty() && current.empty();
    if (!systemDefault && !listed(wanted)) {
        if (!devices.empty()) {
            const std::string fallback = listed(current) ? current : devices.front();
            m_outputDevice = QString::fromStdString(fallback);
            rtraceLog(2, "RMediaPlayer::play: no output device \"{0}\", using \"{1}\"", wanted,
                      fallback);
            if (fallback != current)
                m_audio->SelectOutputDevice(fallback);
        } else if (!current.empty()) {
            m_outputDevice = QString::fromStdString(current);
        }
    }
    m_delvoss->Play(this);
    m_audio->SetDataSource(this, kBlockMs);
    m_audio->StartOutput();
    m_playing = true;
    m_paused = false;
    m_audioStarted = true;
    {
        Zq::RMutexLocker lock(m_lock);
        m_seekFloor = 0;
    }
    setLoopMode(1);
    if (!m_timer->isActive())
        m_timer->start(kPollMs);
    return true;
}

void RMediaPlayer::setPause(bool pause)
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::setPause:{0}", pause);
    if (!m_opened || m_opening) {
        m_timer->stop();
        return;
    }
    Zq::RMutexLocker lock(m_lock);
    if (!m_delvoss || m_paused == pause)
        return;
    m_delvoss->Pause();
    m_paused = pause;
    m_playing = !pause;
    if (pause)
        m_timer->stop();
    else
        m_timer->start(kPollMs);
}

void RMediaPlayer::stop()
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::stop");
    // An item still opening stays open, unplayed, as a stopped one does.
    m_playWanted = false;
    if (m_opening)
        return;
    Zq::RMutexLocker lock(m_lock);
    doStop();
}

void RMediaPlayer::doStop() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    // Called with the lock held (stop, the poll) and without (destructor).
    ZQ_RUN_ON(m_gui);
    if (!m_delvoss)
        return;
    m_timer->stop();
    m_delvoss->Stop();
    if (m_audio) {
        m_audio->StopOutput();
        m_audio->SetDataSource(nullptr, 0);
    }
    m_paused = false;
    m_playing = false;
    m_audioStarted = false;
    m_unchanged = 0;
    m_lastPosition = 0;
    m_seekFloor = 0;
}

void RMediaPlayer::setLoopMode(int mode)
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::setLoopMode:{0}", mode);
    if (m_delvoss && !m_opening)
        m_delvoss->SetLoopMode(mode);
}

void RMediaPlayer::setCurrentPosition(int percent)
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::setCurrentPosition:{0}", percent);
    if (m_opening)
        return;
    Zq::RMutexLocker lock(m_lock);
    m_seekPending = true;
    const bool wasRunning = m_timer->isActive();
    m_timer->stop();
    if (!m_delvoss)
        return;
    m_delvoss->Seek(static_cast<uint8_t>(std::clamp(percent, 0, 100)));
    m_seekFloor = m_delvoss->GetCurrentPosition();
    if (wasRunning)
        m_timer->start(kPollMs);
}

int64_t RMediaPlayer::currentPosition()
{
    ZQ_RUN_ON(m_gui);
    if (m_opening)
        return 0;
    return m_delvoss ? m_delvoss->GetCurrentPosition() : -1;
}

bool RMediaPlayer::isPlaying()
{
    ZQ_RUN_ON(m_gui);
    return m_playing;
}

bool RMediaPlayer::isPaused()
{
    ZQ_RUN_ON(m_gui);
    return m_paused;
}

QString RMediaPlayer::outputDevice() const
{
    ZQ_RUN_ON(m_gui);
    return m_outputDevice;
}

bool RMediaPlayer::pollRunning() const
{
    ZQ_RUN_ON(m_gui);
    return m_timer && m_timer->isActive();
}

void RMediaPlayer::setPlayOutDevice(const QString &device)
{
    ZQ_RUN_ON(m_gui);
    rtraceLog(2, "RMediaPlayer::setPlayOutDevice:{0}", device.toStdString());
    m_outputDevice = device;
    if (!m_audio)
        return;
    if (m_audioStarted)
        m_audio->StopOutput();
    m_audio->SelectOutputDevice(device.toStdString());
    if (m_audioStarted)
        m_audio->StartOutput();
}

int RMediaPlayer::videoWidth()
{
    ZQ_RUN_ON(m_gui);
    return m_videoWidth;
}

int RMediaPlayer::videoHeight()
{
    ZQ_RUN_ON(m_gui);
    return m_videoHeight;
}

delvoss::MediaInfo RMediaPlayer::mediaInfo()
{
    delvoss::MediaInfo info;
    if (m_delvoss)
        m_delvoss->GetMediaInfo(&info);
    return info;
}

void RMediaPlayer::onTimeOut()
{
    ZQ_RUN_ON(m_gui);
    bool ended = false;
    {
        Zq::RMutexLocker lock(m_lock);
        if (m_seekPending) {
            m_seekPending = false;
            return;
        }
        if (!m_delvoss)
            return;
        const int64_t pos = m_delvoss->GetCurrentPosition();
        if (pos < m_seekFloor)
            return;
        m_seekFloor = 0;
        if (pos == m_lastPosition) {
            ++m_unchanged;
        } else {
            m_lastPosition = pos;
            m_unchanged = 0;
        }
        const int64_t duration = m_info.duration;
        emit signal_PlayProgress(pos, duration);
        if (duration > 0) {
            const int64_t remaining = duration - pos;
            ended = remaining <= 0 || (m_unchanged >= 5 && remaining / 1000000 == 0);
        } else {
            // Unknown duration (a live stream): over once it has played and
            // then stood still for five ticks.
            ended = pos > 0 && m_unchanged >= 5;
        }
        if (ended) {
            m_unchanged = 0;
            m_lastPosition = 0;
            doStop();
        }
    }
    if (ended)
        emit signal_PlayFinish();
}

void RMediaPlayer::OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t)
{
    RPlayerRenderCallback *callback = m_callback.load(std::memory_order_acquire);
    if (!callback || !RPlayerMediaPaths::readableFrame(frame))
        return;
    // The sink takes packed planes; each frame says its own size.
    const int chroma = (frame->width + 1) / 2;
    if (frame->strideY != frame->width || frame->strideU != chroma || frame->strideV != chroma)
        return;
    // Planes the media library keeps alive go on without a copy.
    if (frame->keep)
        callback->renderKeptFrame(frame->y, frame->u, frame->v, frame->width, frame->height,
                                  frame->keep);
    else
        callback->renderFrame(frame->y, frame->u, frame->v, frame->width, frame->height);
}

void RMediaPlayer::NoVideoStream()
{
    rtraceLog(2, "RMediaPlayer::NoVideoStream:");
    qDebug() << "RMediaPlayer::NoVideoStream";
    emit signal_noVideoStream();
}

void RMediaPlayer::NoAudioStream()
{
    rtraceLog(2, "RMediaPlayer::NoAudioStream:");
    qDebug() << "RMediaPlayer::NoAudioStream";
    emit signal_moAudioStream();
}

bool RMediaPlayer::PullAudioData(audioplayer::AudioFrame *frame)
{
    RPlayerMediaPaths::pullAudio(frame, m_delvoss, m_resampler, m_pullBlock);
    return true;
}

bool RMediaPlayer::OnPlayError()
{
    rtraceLog(2, "RMediaPlayer::OnPlayError:");
    qDebug() << "RMediaPlayer::OnPlayError";
    return true;
}

bool RMediaPlayer::OnDeviceChangeNotify()
{
    rtraceLog(2, "RMediaPlayer::OnDeviceChangeNotify:");
    qDebug() << "RMediaPlayer::OnDeviceChangeNotify";
    return true;
}
