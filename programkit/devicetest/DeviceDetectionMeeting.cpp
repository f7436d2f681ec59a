// The wizard inside a meeting: no bus behind it. The device-setting
// component fills its pages and hears what the user does on them; the
// devices are named by their ids, as the meeting's audio page names them.
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RCameraDetection.h"
#include "programkit/devicetest/RMicDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"
#include "programkit/devicetest/RSystemDetection.h"
#include "render/ROpenglRenderWidget.h"
#include "render/RRenderRect.h"

#include <QEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QWindow>

void DeviceDetection::initialize()
{
    initWidget();
    // A camera the user picks here becomes the meeting's camera too.
    connect(
        m_camera, &RCameraDetection::signal_selectCamera, this,
        [this](const QString &id) { Q_EMIT signal_selectCameraChanged(id, true); },
        Qt::UniqueConnection);
    m_camera->installEventFilter(this);
}

namespace {
// The camera page's one stream: the local camera.
constexpr unsigned int kPreviewStreamId = 10000;
} // namespace

bool DeviceDetection::eventFilter(QObject *watched, QEvent *event)
{
    // Each time the window system shows the window anew, all of it is
    // drawn again: a frameless window first mapped without a window
    // manager showed, through its title strip and page list, the window
    // behind it until something there changed.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (windowHandle()->isExposed())
            update();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_camera || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return QWidget::eventFilter(watched, event);
    const bool shown = event->type() == QEvent::Show;
    // The stream first, then the flag, then the news: the preview that
    // starts on the news finds somewhere to draw.
    if (shown && !m_stream.load() && m_camera->picture()) {
        RRenderRect rect(0, RRectF(0, 0, 1, 1), RRect(0, 0, 384, 216));
        rect.type = 3;
        m_stream.store(m_camera->picture()->addIncomingRenderStream(kPreviewStreamId, 0, rect));
    }
    m_previewShown.store(shown);
    Q_EMIT signal_visibleChanged(shown);
    return QWidget::eventFilter(watched, event);
}

int DeviceDetection::renderFrame(Zq::RRenderFrame *frame)
{
    Zq::RAbstractRenderCallback *stream = m_stream.load();
    return stream && m_previewShown.load() ? stream->renderFrame(frame) : -1;
}

int DeviceDetection::renderFrame(Zq::RRenderFrame &frame)
{
    Zq::RAbstractRenderCallback *stream = m_stream.load();
    return stream && m_previewShown.load() ? stream->renderFrame(frame) : -1;
}

int DeviceDetection::renderFrame(const unsigned char *y, const unsigned char *u,
                                 const unsigned char *v, int width, int height)
{
    // A late frame after the page hid draws nothing.
    Zq::RAbstractRenderCallback *stream = m_stream.load();
    if (stream && m_previewShown.load())
        stream->renderFrame(y, u, v, width, height);
    return 0;
}

void DeviceDetection::setAudioOutputDevices(const QStringList &ids)
{
    if (m_speaker)
        m_speaker->setDevices(ids);
}

void DeviceDetection::setAudioInputDevices(const QStringList &ids)
{
    if (m_mic)
        m_mic->setDevices(ids);
}

void DeviceDetection::connectAudioPages()
{
    connect(m_speaker, &RAudioDetectionPage::signal_deviceSelected, this,
            &DeviceDetection::signal_audioOutputDeviceSelected, Qt::UniqueConnection);
    connect(m_mic, &RAudioDetectionPage::signal_deviceSelected, this,
            &DeviceDetection::signal_audioCaptureDeviceSelected, Qt::UniqueConnection);
    connect(m_speaker, &RSpeakerDetection::signal_volumeChanged, this,
            &DeviceDetection::signal_setAudioOutputDeviceLevel, Qt::UniqueConnection);
    // The component picks the test sound; the wizard names none.
    connect(
        m_speaker, &RAudioDetectionPage::signal_testClicked, this,
        [this](bool start) {
            Q_EMIT signal_testAudioOutputDevice(m_speaker->currentDevice(), QString(), start);
        },
        Qt::UniqueConnection);
    connect(
        m_mic, &RAudioDetectionPage::signal_testClicked, this,
        [this](bool start) {
            int interval = 0;
            Q_EMIT signal_testAudioInputDevice(m_mic->currentDevice(), interval, start);
        },
        Qt::UniqueConnection);
}

void DeviceDetection::stopTests()
{
    if (m_outputTesting && m_speaker)
        Q_EMIT signal_testAudioOutputDevice(m_speaker->currentDevice(), QString(), false);
    if (m_inputTesting && m_mic) {
        int interval = 0;
        Q_EMIT signal_testAudioInputDevice(m_mic->currentDevice(), interval, false);
    }
}

void DeviceDetection::showEvent(QShowEvent *event)
{
    if (!m_exposeWatched && windowHandle()) {
        windowHandle()->installEventFilter(this);
        m_exposeWatched = true;
    }
    QWidget::showEvent(event);
}

void DeviceDetection::hideEvent(QHideEvent *event)
{
    // Closing the window (or hiding it with its owner) ends what it plays
    // and hears: nobody would see the test to stop it.
    if (!event->spontaneous())
        stopTests();
    QWidget::hideEvent(event);
}

void DeviceDetection::setOutputTestState(bool testing)
{
    m_outputTesting = testing;
    if (m_speaker)
        m_speaker->setTestState(true, testing);
    if (!testing && m_speaker)
        m_speaker->showOutputLevel(0);
}

void DeviceDetection::showOutputLevel(int level)
{
    if (m_speaker)
        m_speaker->showOutputLevel(level);
}

void DeviceDetection::setInputTestState(bool testing)
{
    m_inputTesting = testing;
    if (m_mic)
        m_mic->setTestState(true, testing);
    if (!testing && m_mic)
        m_mic->onMicVolumeVoice(0);
}

void DeviceDetection::setVideoDevices(const QStringList &names, const QStringList &ids,
                                      const QString &currentId)
{
    if (!m_camera)
        return;
    // Filling the list is no choice of the user's: the meeting's camera
    // stays as it is.
    const QSignalBlocker quiet(m_camera);
    m_cameraNames = names;
    m_cameraIds = ids;
    m_camera->updateCameraDevices(names, ids);
    m_camera->showCameraView(!names.isEmpty());
    setCurrentVideoDevice(currentId);
}

void DeviceDetection::setCurrentVideoDevice(const QString &id)
{
    // The page lists the cameras by name.
    const int row = m_cameraIds.indexOf(id);
    if (!m_camera || row < 0 || row >= m_cameraNames.size())
        return;
    const QSignalBlocker quiet(m_camera);
    m_camera->setCurrentCameraDevice(m_cameraNames.at(row), false);
}

void DeviceDetection::showInputLevel(int level)
{
    if (m_mic)
        m_mic->onMicVolumeVoice(level);
}

void DeviceDetection::setAccount(const QString &account)
{
    if (m_system)
        m_system->setAccount(account);
}

void DeviceDetection::setServerAddresses(const QString &inUse, const QString &configured)
{
    if (m_system)
        m_system->setServer(inUse.isEmpty() ? configured : inUse);
}
