// The device-detection wizard inside the meeting: made on the first request
// for its window, filled with the meeting's devices and states, and heard
// through the same slots as the audio and video pages.
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RSpeakerDetection.h"

namespace Zq::RDaveVOView {

DeviceDetection *RDeviceSettingComponent::detection() const
{
    return m_detection.data();
}

void RDeviceSettingComponent::createDetection()
{
    m_detection = new DeviceDetection(nullptr, nullptr);
    m_detection->initialize();
    m_detection->setAudioOutputDevices(speakerIds());
    m_detection->setAudioInputDevices(microphoneIds());
    std::string mic, speaker;
    signal_getRecordDevice(mic);
    setCurrentRecordDevice(mic);
    signal_getPlayoutDevice(speaker);
    setCurrentPlayoutDevice(speaker);
    // The speaker page's slider starts where the speaker is, as the audio
    // page's does: at 0 a touch of it would have silenced the speaker.
    unsigned int volume = 0;
    signal_getPlayoutDeviceVolume(volume);
    if (RSpeakerDetection *page = m_detection->speakerPage())
        page->setVolume(int(volume));
    bool testing = false;
    signal_isAudioOutputTest(testing);
    m_detection->setOutputTestState(testing);
    testing = false;
    signal_isAudioInputTest(testing);
    m_detection->setInputTestState(testing);

    std::list<rudvane::RVideoInfo> cameras;
    signal_getVideoDevList(cameras);
    std::string current;
    signal_getCurrentVideoDevice(current);
    refreshVideoDevices();
    // No current camera yet: the first one becomes it.
    if (current.empty() && !cameras.empty())
        signal_setCurrentVideoDevice(cameras.front().videoId);

    connect(m_detection, &DeviceDetection::signal_setAudioOutputDeviceLevel, this,
            &RDeviceSettingComponent::slot_setAudioOutputDeviceLevel);
    connect(m_detection, &DeviceDetection::signal_audioOutputDeviceSelected, this,
            &RDeviceSettingComponent::slot_audioOutputDeviceSelected);
    connect(m_detection, &DeviceDetection::signal_testAudioOutputDevice, this,
            &RDeviceSettingComponent::slot_testAudioOutputDevice);
    connect(m_detection, &DeviceDetection::signal_testAudioInputDevice, this,
            &RDeviceSettingComponent::slot_testAudioInputDevice);
    connect(m_detection, &DeviceDetection::signal_audioCaptureDeviceSelected, this,
            &RDeviceSettingComponent::slot_audioCaptureDeviceSelected);
    connect(m_detection,
            qOverload<const QString &, bool>(&DeviceDetection::signal_selectCameraChanged), this,
            &RDeviceSettingComponent::slot_changeCurrentCarmers);
    connect(m_detection, &DeviceDetection::signal_visibleChanged, this,
            &RDeviceSettingComponent::slot_VideoPreView);
}

} // namespace Zq::RDaveVOView
