#include "plugins/devicedetection/ElquintAudio.h"

#include "messages/RMessage_t.h"
#include "platform/mediasdk/EmvarinAudioWatch.h"
#include "platform/mediasdk/emvarin.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RQtProcess.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace RTopic = Zq::RRtc::RTopic;

// The wizard's resources (the test sound) live in its static library.
static void initElquintAudioResources()
{
    Q_INIT_RESOURCE(devicedetection);
}

namespace {

constexpr int kLevelPollMs = 500;

QStringList namesOf(const EmvDeviceList &list)
{
    QStringList out;
    for (int i = 0; i < list.count && i < EMV_MAX_DEVICES; ++i)
        out << QString::fromUtf8(list.names[i]);
    return out;
}

QString text(const char *name)
{
    return name ? QString::fromUtf8(name) : QString();
}

} // namespace

ElquintAudio::ElquintAudio(DeviceDetection *wizard, RQtProcess *process)
    : QObject(wizard)
    , m_wizard(wizard)
{
    initElquintAudioResources();
    m_levels.setInterval(kLevelPollMs);
    connect(&m_levels, &QTimer::timeout, this, &ElquintAudio::pollLevels);
    connect(
        wizard, &DeviceDetection::signal_testAudioOutputDevice, this,
        [this](const QString &device, const QString &, bool start) { testSpeaker(device, start); });
    connect(wizard, &DeviceDetection::signal_testAudioInputDevice, this,
            [this](const QString &device, int &, bool start) { testMicrophone(device, start); });
    connect(wizard, &DeviceDetection::signal_audioOutputDeviceSelected, this,
            &ElquintAudio::chooseSpeaker);
    connect(wizard, &DeviceDetection::signal_audioCaptureDeviceSelected, this,
            &ElquintAudio::chooseMicrophone);
    connect(wizard, &DeviceDetection::signal_setAudioOutputDeviceLevel, this,
            [](int level) { SetSpeakerLevel(level); });
    if (process)
        connect(process, &RQtProcess::messageReceived, this, &ElquintAudio::onBusMessage);
    // Devices that come and go, and a new default, reach the lists: told by
    // the SDK once its own lists hold them.
    m_watch = emvarin::watchAudioDevices([this](const emvarin::AudioDeviceEvent &e) {
        if (e.type != emvarin::AudioDeviceEvent::VolumeChanged)
            QMetaObject::invokeMethod(this, "refresh", Qt::QueuedConnection);
    });
    refresh();
}

ElquintAudio::~ElquintAudio()
{
    // No device event is on its way once the watch ended. The wizard is on
    // its way out too (this is its child): only the tests end.
    emvarin::unwatchAudioDevices(m_watch);
    m_wizard = nullptr;
    stopTests();
}

QString ElquintAudio::testSoundFile()
{
    initElquintAudioResources();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("devicetest.wav"));
    QFile resource(QStringLiteral(":/sounds/test.wav"));
    QFile existing(path);
    // Written again when it differs (a new build's sound, a damaged copy).
    if (!existing.exists() || existing.size() != resource.size()) {
        QFile::remove(path);
        resource.copy(path);
    }
    return path;
}

void ElquintAudio::refresh()
{
    if (!m_wizard)
        return;
    EmvDeviceList speakers{}, microphones{};
    MediaCoreGetAudioOutputDevices(&speakers);
    MediaCoreGetAudioCaptureDevices(&microphones);
    const QStringList outputs = namesOf(speakers);
    const QStringList inputs = namesOf(microphones);
    m_wizard->setAudioOutputDevices(outputs);
    m_wizard->setAudioInputDevices(inputs);
    m_wizard->setCurrentAudioOutputDevice(text(MediaCoreGetCurrentAudioOutputDev()));
    m_wizard->setCurrentAudioInputDevice(text(MediaCoreGetCurrentAudioCaptureDev()));
    const int volume = GetSpeakerLevel();
    if (volume >= 0 && m_wizard->speakerPage())
        m_wizard->speakerPage()->setVolume(volume);
    // A device in test that went away ends its test.
    if (m_speakerTest && outputs.isEmpty())
        testSpeaker(QString(), false);
    if (m_micTest && inputs.isEmpty())
        testMicrophone(QString(), false);
}

void ElquintAudio::chooseSpeaker(const QString &device)
{
    if (MediaCoreSetAudioOutputDev(device.toUtf8().constData()) < 0)
        return;
    // A running test goes on on the device chosen.
    if (m_speakerTest) {
        testSpeaker(device, false);
        testSpeaker(device, true);
    }
}

void ElquintAudio::chooseMicrophone(const QString &device)
{
    if (MediaCoreSetAudioCaptureDev(device.toUtf8().constData()) < 0)
        return;
    if (m_micTest) {
        testMicrophone(device, false);
        testMicrophone(device, true);
    }
}

void ElquintAudio::testSpeaker(const QString &device, bool start)
{
    if (start && !m_speakerTest) {
        // In a meeting the meeting's own settings test the devices.
        const bool meeting = RDaveVOClient::getInstance()->isMeetingRunning();
        if (!meeting && !device.isEmpty())
            MediaCoreSetAudioOutputDev(device.toUtf8().constData());
        m_speakerTest =
            !meeting && TestSpeakerStart(0, testSoundFile().toUtf8().constData(), 1) >= 0;
        if (!m_speakerTest)
            qDebug() << "ElquintAudio: the speaker test did not start";
    } else if (!start && m_speakerTest) {
        TestSpeakerStop(0);
        m_speakerTest = false;
    }
    if (m_wizard)
        m_wizard->setOutputTestState(m_speakerTest);
    if (m_speakerTest || m_micTest)
        m_levels.start();
    else
        m_levels.stop();
}

void ElquintAudio::testMicrophone(const QString &device, bool start)
{
    if (start && !m_micTest) {
        const bool meeting = RDaveVOClient::getInstance()->isMeetingRunning();
        if (!meeting && !device.isEmpty())
            MediaCoreSetAudioCaptureDev(device.toUtf8().constData());
        int level = 0;
        m_micTest = !meeting && TestMicStart(0, &level, 0, 0) == 0;
        if (!m_micTest)
            qDebug() << "ElquintAudio: the microphone test did not start";
    } else if (!start && m_micTest) {
        TestMicStop(0);
        m_micTest = false;
    }
    if (m_wizard)
        m_wizard->setInputTestState(m_micTest);
    if (m_speakerTest || m_micTest)
        m_levels.start();
    else
        m_levels.stop();
}

void ElquintAudio::stopTests()
{
    if (m_speakerTest)
        testSpeaker(QString(), false);
    if (m_micTest)
        testMicrophone(QString(), false);
}

void ElquintAudio::pollLevels()
{
    if (!m_wizard)
        return;
    if (m_speakerTest)
        m_wizard->showOutputLevel(MediaCoreGetPlayoutDataLevel());
    if (m_micTest) {
        int level = 0;
        if (TestMicStart(0, &level, 0, 0) == 0)
            m_wizard->showInputLevel(level);
    }
}

void ElquintAudio::onBusMessage(const std::string &text)
{
    slothjson::RMessage_t message;
    if (!slothjson::load_from_string(text, message))
        return;
    // A meeting starting takes the devices over.
    const std::string &e = message.header.endpoint;
    if (e == RTopic::kActionConferenceEnter || e == RTopic::kActionConferenceEnterwait)
        stopTests();
}
