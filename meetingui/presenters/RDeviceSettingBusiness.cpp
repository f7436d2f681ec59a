/*
 * Connects the device settings view's signals to the audio device manager and the room manager.
 * Setter signals pass a value down, while getter signals carry a reference that the handler fills
 * before the emit returns. The two static mappings translate between the view's noise-suppression
 * choice and the manager's mode.
 */
#include "meetingui/presenters/RDeviceSettingBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <algorithm>

namespace Zq::RDaveVOPresenter {

RDeviceSettingBusiness::RDeviceSettingBusiness(QObject *parent)
    : RBusinessBase(parent)
{}

RDeviceSettingBusiness::~RDeviceSettingBusiness() = default;

// Choices 0, 1 and 2 become modes 0, 2 and 3; an unknown choice counts as 1 and gives mode 2.
int RDeviceSettingBusiness::nsModeOfChoice(int choice)
{
    return choice == 0 ? 0 : choice == 2 ? 3 : 2;
}

// Not an exact inverse: mode 1 shows as choice 1, which nsModeOfChoice would write back as mode 2.
int RDeviceSettingBusiness::choiceOfNsMode(int mode)
{
    return mode == 0 ? 0 : mode == 3 ? 2 : 1;
}

void RDeviceSettingBusiness::init(std::shared_ptr<Param> param)
{
    // The argument is moved from here, so everything below reads m_param.
    RBusinessBase::init(std::move(param));
    RIDeviceSettingView *view = m_param ? m_param->deviceSettingView : nullptr;
    if (!view)
        return;
    // Looked up anew on each signal, so a handler sees the manager m_param holds at that moment,
    // or null.
    auto devices = [this] { return m_param->audioDeviceMgr; };
    keepConnection(view->signal_setAudioOutputDeviceLevel.connect([devices](int volume) {
        // Clamped before the cast: -1 would otherwise wrap to 4294967295 as unsigned.
        if (auto *d = devices())
            d->setPlayoutDeviceVolume(unsigned(std::max(0, volume)));
    }));
    keepConnection(view->signal_setAudioInputDeviceLevel.connect([devices](int volume) {
        if (auto *d = devices())
            d->setRecordDeviceVolume(unsigned(std::max(0, volume)));
    }));
    keepConnection(view->signal_audioNsStateChanged.connect([devices](int choice) {
        if (auto *d = devices())
            d->setAudioNsStatus(rudvane::RAudioNsMode(nsModeOfChoice(choice)));
    }));
    keepConnection(view->signal_getAudioNsState.connect([devices](int &choice) {
        auto *d = devices();
        // Without a manager the choice is still written, as 0.
        choice = choiceOfNsMode(d ? int(d->getAudioNsStatus()) : 0);
    }));
    // Without a manager the caller's value stays untouched, as in the three getters below.
    keepConnection(view->signal_getPlayoutDeviceVolume.connect([devices](unsigned int &v) {
        if (auto *d = devices())
            d->getPlayoutDeviceVolume(&v);
    }));
    keepConnection(view->signal_getRecordDeviceVolume.connect([devices](unsigned int &v) {
        if (auto *d = devices())
            d->getRecordDeviceVolume(&v);
    }));
    keepConnection(view->signal_getTestAudioInputDevice.connect([devices](unsigned int &v) {
        if (auto *d = devices())
            d->getTestRecordingVolume(&v);
    }));
    keepConnection(view->signal_getTestAudioOutputDevice.connect([devices](unsigned int &v) {
        if (auto *d = devices())
            d->getTestPlayoutVolume(&v);
    }));
    keepConnection(view->signal_setPollTime.connect([this](unsigned int &seconds) {
        if (m_param->roomControlMgr)
            m_param->roomControlMgr->setPolldurationTime(int(seconds));
    }));
    // The meeting left: an invitation to another meeting no longer asks to
    // leave this one first.
    if (m_roomCallBack)
        connect(
            m_roomCallBack, &RRtcRoomCallBack::signal_RoomLeaveConfirm, this,
            [this](RFacadeResult) {
                // Checked again because the queued call runs later, from the event loop.
                if (m_param && m_param->deviceSettingView)
                    m_param->deviceSettingView->onRoomLeft();
            },
            Qt::QueuedConnection);
}

} // namespace Zq::RDaveVOPresenter
