// The audio presenter's device half: it answers the microphone view's
// device questions from the facade's audio device manager and turns the
// manager's plug, unplug and default-change notices into one refresh of the
// view's devices on the GUI thread (the view then tells the change by a tip
// and an open menu closes).
#include "meetingui/presenters/RAudioBusiness.h"

#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace Zq::RDaveVOPresenter {

namespace {

// The manager's notices may come from its own thread: each is re-posted to
// the presenter's thread, where the views live. A child of the presenter,
// so it goes with it and takes itself off the manager first.
class DeviceNotices : public QObject, public rudvane::RAudioDevCallBack
{
public:
    DeviceNotices(RAudioBusiness *owner, rudvane::RAudioDeviceMgr *devices,
                  RIDeviceSettingView *settings)
        : QObject(owner)
        , m_owner(owner)
        , m_devices(devices)
        , m_settings(settings)
    {
        m_devices->setCallBack(this);
    }
    ~DeviceNotices() override
    {
        if (m_devices->getCallBack() == this)
            m_devices->setCallBack(nullptr);
    }

    void onAudioRecordDevAddConfirm(const rudvane::RAudioInfo &info) override
    {
        post([this, info] {
            if (m_settings)
                m_settings->onRecordDeviceAdded(info);
        });
    }
    void onAudioRecordDevRemoveConfirm(const rudvane::RAudioInfo &info) override
    {
        post([this, info] {
            if (m_settings)
                m_settings->onRecordDeviceRemoved(info);
        });
    }
    void onRecordDevDefaultChanageConfirm(const rudvane::RAudioInfo &) override { post({}); }
    void onAudioPlayOutDevAddConfirm(const rudvane::RAudioInfo &info) override
    {
        post([this, info] {
            if (m_settings)
                m_settings->onPlayoutDeviceAdded(info);
        });
    }
    void onAudioPlayOutDevRemoveConfirm(const rudvane::RAudioInfo &info) override
    {
        post([this, info] {
            if (m_settings)
                m_settings->onPlayoutDeviceRemoved(info);
        });
    }
    void onPlayOutDevDefaultChanageConfirm(const rudvane::RAudioInfo &) override { post({}); }
    void onAudioVolumeChange(int deviceType, int volume) override
    {
        QMetaObject::invokeMethod(
            this, [this, deviceType, volume] { m_owner->onDeviceVolume(deviceType, volume); },
            Qt::QueuedConnection);
    }
    void onAudioQualityChange(const int &level) override
    {
        QMetaObject::invokeMethod(
            this, [this, level] { m_owner->slot_AudioQualityLevel(level); }, Qt::QueuedConnection);
    }

private:
    void post(std::function<void()> settingsStep)
    {
        QMetaObject::invokeMethod(
            this,
            [this, settingsStep] {
                if (settingsStep)
                    settingsStep();
                m_owner->onAudioDevicesChanged();
            },
            Qt::QueuedConnection);
    }

    RAudioBusiness *m_owner;
    rudvane::RAudioDeviceMgr *m_devices;
    RIDeviceSettingView *m_settings;
};

// The device lists and current devices a view asks for, answered by the
// manager of the moment (none: the view's values stay); keep takes each
// connection, so that it leaves with the presenter.
template <class View, class Manager, class Keep>
void answerDeviceQueries(View &view, Manager manager, Keep keep)
{
    keep(view.signal_getRecordDevList.connect([manager](std::list<rudvane::RAudioInfo> &list) {
        if (auto *d = manager())
            d->getRecordDevList(list);
    }));
    keep(view.signal_getPlayDevList.connect([manager](std::list<rudvane::RAudioInfo> &list) {
        if (auto *d = manager())
            d->getPlayDevList(list);
    }));
    keep(view.signal_getRecordDevice.connect([manager](std::string &id) {
        if (auto *d = manager())
            d->getRecordDevice(id);
    }));
    keep(view.signal_getPlayoutDevice.connect([manager](std::string &id) {
        if (auto *d = manager())
            d->getPlayoutDevice(id);
    }));
}

} // namespace

void RAudioBusiness::connectDeviceMenu()
{
    if (!m_param)
        return;
    rudvane::RAudioDeviceMgr *devices = m_param->audioDeviceMgr;
    if (RIAudioView *mic = m_param->audioView) {
        answerDeviceQueries(
            *mic, [this] { return m_param->audioDeviceMgr; },
            [this](boost::signals2::connection c) { keepConnection(std::move(c)); });
        keepConnection(mic->signal_getRoomInfo.connect([this](rudvane::RRoomInfo &info) {
            if (m_param->roomControlMgr)
                m_param->roomControlMgr->getRoomInfo(info);
        }));
        keepConnection(
            mic->signal_getRoomDetailInfo.connect([this](rudvane::RRoomDetailInfo &info) {
                if (m_param->roomControlMgr)
                    m_param->roomControlMgr->getRoomDetailInfo(info);
            }));
    }
    connectDeviceSettings();
    // The meeting's audio-device adapter, installed on the manager by the
    // meeting's set-up, re-emits the manager's notices as Qt signals (on the
    // library's thread): queued to this thread.
    if (RRtcAudioDevCallBack *adapter = m_param->audioDevCallBack) {
        const auto notice = [this, adapter](auto signal, DeviceNotice kind) {
            connect(
                adapter, signal, this,
                [this, kind](rudvane::RAudioInfo info) { onDeviceNotice(kind, info); },
                Qt::QueuedConnection);
        };
        notice(&RRtcAudioDevCallBack::sign_AudioRecordDevAddConfirm, DeviceNotice::RecordAdded);
        notice(&RRtcAudioDevCallBack::sign_AudioRecordDevRemoveConfirm,
               DeviceNotice::RecordRemoved);
        notice(&RRtcAudioDevCallBack::sign_RecordDevDefaultChanageConfirm,
               DeviceNotice::RecordDefault);
        notice(&RRtcAudioDevCallBack::sign_AudioPlayOutDevAddConfirm, DeviceNotice::PlayoutAdded);
        notice(&RRtcAudioDevCallBack::sign_AudioPlayOutDevRemoveConfirm,
               DeviceNotice::PlayoutRemoved);
        notice(&RRtcAudioDevCallBack::sign_PlayOutDevDefaultChanageConfirm,
               DeviceNotice::PlayoutDefault);
        connect(adapter, &RRtcAudioDevCallBack::sign_AudioQualityLevel, this,
                &RAudioBusiness::slot_AudioQualityLevel, Qt::QueuedConnection);
        connect(adapter, &RRtcAudioDevCallBack::sign_AudioVolumeChange, this,
                &RAudioBusiness::onDeviceVolume, Qt::QueuedConnection);
        return;
    }
    // Without the adapter (a presenter set up on its own): a listener of
    // its own. One listener per manager: a second presenter would take the
    // notices away from the first.
    if (devices && !devices->getCallBack())
        new DeviceNotices(this, devices, m_param->deviceSettingView);
}

void RAudioBusiness::onDeviceNotice(DeviceNotice notice, const rudvane::RAudioInfo &info)
{
    if (!m_param)
        return;
    rtraceLog(2, "RAudioBusiness::onDeviceNotice {0} {1}", static_cast<int>(notice), info.audioId);
    onAudioDevicesChanged();
    RIDeviceSettingView *settings = m_param->deviceSettingView;
    rudvane::RAudioDeviceMgr *devices = m_param->audioDeviceMgr;
    switch (notice) {
    case DeviceNotice::RecordAdded:
        if (settings)
            settings->onRecordDeviceAdded(info);
        break;
    case DeviceNotice::RecordRemoved:
        if (settings)
            settings->onRecordDeviceRemoved(info);
        break;
    case DeviceNotice::PlayoutAdded:
        if (settings)
            settings->onPlayoutDeviceAdded(info);
        break;
    case DeviceNotice::PlayoutRemoved: {
        if (settings)
            settings->onPlayoutDeviceRemoved(info);
        // The last speaker gone: its test ends with it.
        std::list<rudvane::RAudioInfo> speakers;
        if (devices)
            devices->getPlayDevList(speakers);
        // A stop the manager refused leaves the test running.
        if (speakers.empty() && !m_playoutTestDevice.empty() && devices &&
            !testPlayoutDevice(*devices, m_playoutTestDevice, false)) {
            if (settings)
                settings->setSpeakerTestState(false);
        }
        break;
    }
    case DeviceNotice::RecordDefault: {
        std::string current;
        if (devices)
            devices->getRecordDevice(current);
        if (settings)
            settings->setCurrentRecordDevice(current);
        // A running test moves to the new default.
        if (!m_recordTestDevice.empty() && devices) {
            const bool running = testRecordDevice(*devices, current, true);
            if (settings)
                settings->setMicTestState(running);
        }
        break;
    }
    case DeviceNotice::PlayoutDefault: {
        std::string current;
        if (devices)
            devices->getPlayoutDevice(current);
        if (settings)
            settings->setCurrentPlayoutDevice(current);
        if (!m_playoutTestDevice.empty() && devices) {
            const bool running = testPlayoutDevice(*devices, current, true);
            if (settings)
                settings->setSpeakerTestState(running);
        }
        break;
    }
    }
    // The own audio state as the device change left it.
    if (rudvane::RRoomControlMgr *room = m_param->roomControlMgr)
        slot_userAudioStateUpdate(localUserId(), room->getOwnAudioState(), true);
}

// The settings dialog's audio page and the detection pages: lists, choices
// and the two device tests, each answered from the audio device manager.
void RAudioBusiness::connectDeviceSettings()
{
    RIDeviceSettingView *view = m_param ? m_param->deviceSettingView : nullptr;
    if (!view)
        return;
    auto manager = [this] { return m_param->audioDeviceMgr; };
    answerDeviceQueries(*view, manager,
                        [this](boost::signals2::connection c) { keepConnection(std::move(c)); });
    keepConnection(
        view->signal_audioCaptureDeviceSelected.connect([this, view](const std::string &id) {
            slot_setRecordDevice(id);
            view->setCurrentRecordDevice(id);
        }));
    keepConnection(
        view->signal_audioOutputDeviceSelected.connect([this, view](const std::string &id) {
            slot_setPlayoutDevice(id);
            view->setCurrentPlayoutDevice(id);
        }));
    keepConnection(view->signal_testAudioOutputDevice.connect(
        [this, manager, view](const std::string &id, const std::string &file, bool start) {
            // The file of the latest request, which a change of speaker
            // plays again.
            m_playoutTestFile = file;
            auto *d = manager();
            if (!d)
                return;
            view->setSpeakerTestState(testPlayoutDevice(*d, id, start));
        }));
    keepConnection(view->signal_testAudioInputDevice.connect(
        [this, manager, view](const std::string &id, int &level, bool start) {
            auto *d = manager();
            if (!d)
                return;
            const bool running = testRecordDevice(*d, id, start);
            unsigned int volume = 0;
            if (running && d->getTestRecordingVolume(&volume).bSuccess)
                level = int(volume);
            view->setMicTestState(running);
        }));
    keepConnection(view->signal_isAudioOutputTest.connect(
        [this](bool &testing) { testing = !m_playoutTestDevice.empty(); }));
    keepConnection(view->signal_isAudioInputTest.connect(
        [this](bool &testing) { testing = !m_recordTestDevice.empty(); }));
}

bool RAudioBusiness::testRecordDevice(rudvane::RAudioDeviceMgr &devices,
                                      const std::string &deviceId, bool start)
{
    // The device under test asked again: its test starts over.
    if (start && !m_recordTestDevice.empty() && deviceId == m_recordTestDevice) {
        const rudvane::RResult stopped = devices.stopRecordDeviceTest();
        rtraceLog(2, "RAudioBusiness::testRecordDevice stopRecordDeviceTest {0}", stopped.bSuccess);
    }
    if (start) {
        if (devices.startRecordDeviceTest(deviceId).bSuccess)
            m_recordTestDevice = deviceId;
    } else if (devices.stopRecordDeviceTest().bSuccess) {
        m_recordTestDevice.clear();
    }
    return !m_recordTestDevice.empty();
}

bool RAudioBusiness::testPlayoutDevice(rudvane::RAudioDeviceMgr &devices,
                                       const std::string &deviceId, bool start)
{
    if (start && !m_playoutTestDevice.empty() && deviceId == m_playoutTestDevice) {
        const rudvane::RResult stopped = devices.stopPlayoutDeviceTest();
        rtraceLog(2, "RAudioBusiness::testPlayoutDevice stopPlayoutDeviceTest {0}",
                  stopped.bSuccess);
    }
    if (start) {
        if (devices.startPlayoutDeviceTest(deviceId, m_playoutTestFile.c_str()).bSuccess)
            m_playoutTestDevice = deviceId;
    } else if (devices.stopPlayoutDeviceTest().bSuccess) {
        m_playoutTestDevice.clear();
    }
    return !m_playoutTestDevice.empty();
}

void RAudioBusiness::onDeviceVolume(int deviceType, int volume)
{
    rtraceLog(2, "RAudioBusiness::onDeviceVolume {0} {1}", deviceType, volume);
    if (m_param && m_param->deviceSettingView)
        m_param->deviceSettingView->onDeviceVolumeChanged(deviceType, volume);
}

void RAudioBusiness::onAudioDevicesChanged()
{
    rtraceLog(2, "RAudioBusiness::onAudioDevicesChanged");
    if (m_param && m_param->audioView)
        m_param->audioView->refreshAudioDevices();
}

} // namespace Zq::RDaveVOPresenter
