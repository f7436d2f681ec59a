// The wizard inside a meeting: no bus behind it. The device-setting
// component fills its pages and hears what the user does on them; the
// devices are named by their ids, as the meeting's audio page names them.
#include "meetingui/devicetest/DeviceDetection.h"
#include "meetingui/devicetest/RCameraDetection.h"
#include "meetingui/devicetest/RMicDetection.h"
#include "meetingui/devicetest/RSpeakerDetection.h"
#include "meetingui/devicetest/RSystemDetection.h"

#include <QEvent>

void DeviceDetection::initialize()
{
    initWidget();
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
    // A camera the user picks here becomes the meeting's camera too.
    connect(
        m_camera, &RCameraDetection::signal_selectCamera, this,
        [this](const QString &id) { Q_EMIT signal_selectCameraChanged(id, true); },
        Qt::UniqueConnection);
    m_camera->installEventFilter(this);
}

bool DeviceDetection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_camera && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        Q_EMIT signal_visibleChanged(event->type() == QEvent::Show);
    return QWidget::eventFilter(watched, event);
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

void DeviceDetection::setOutputTestState(bool testing)
{
    m_outputTesting = testing;
    if (m_speaker)
        m_speaker->setTestState(true, testing);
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
