// The video presenter's side of the settings' camera page and detection
// panel (the camera list and choice, the mirrors, the preview, who may steer
// the camera) and of cameras plugged in and pulled out during a meeting.
#include "meetingui/meetingcore/RRazUvodaDevCallBack.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIVideoView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"

#include <QSettings>

namespace Zq::RDaveVOPresenter {

namespace {

// The settings' preview runs at this capture profile.
constexpr VimoroRtc::ZQVideoProfileType kPreviewProfile = VimoroRtc::kZQProfile384x216;

} // namespace

// Without an adapter nothing is connected, and plugging or pulling a camera then goes unnoticed by
// this presenter.
void RVideoBusiness::connectDevicePlugs()
{
    RRazUvodaDevCallBack *adapter = m_param ? m_param->videoDevCallBack : nullptr;
    if (!adapter)
        return;
    connect(adapter, &RRazUvodaDevCallBack::sign_videoDevAddConfirm, this,
            &RVideoBusiness::slot_videoDevAddConfirm, Qt::QueuedConnection);
    connect(adapter, &RRazUvodaDevCallBack::sign_videoDevRemoveConfirm, this,
            &RVideoBusiness::slot_videoDevRemoveConfirm, Qt::QueuedConnection);
}

// Joins the settings page to the same slots the meeting's camera menu uses, so a camera chosen in
// either place takes one path. The signals whose handler takes a non-const reference are answered
// on the spot from members or the device manager; the others carry out a change.
void RVideoBusiness::connectDeviceSettings()
{
    RIDeviceSettingView *settings = m_param ? m_param->deviceSettingView : nullptr;
    if (!settings)
        return;
    keepConnection(settings->signal_changeCurrentCarmers.connect(
        [this](const std::string &id, bool toMeeting) { slot_setCurrentDevice2(id, toMeeting); }));
    keepConnection(settings->signal_getVideoDevList.connect(
        [this](std::list<rudvane::RVideoInfo> &list) { slot_getDevList(list); }));
    keepConnection(settings->signal_getCurrentVideoDevice.connect(
        [this](std::string &id) { slot_getCurrentDevice(id); }));
    // The camera the detection page takes when the meeting has none yet.
    keepConnection(settings->signal_setCurrentVideoDevice.connect(
        [this](const std::string &id) { slot_setCurrentDevice(id); }));
    keepConnection(settings->signal_mirrorFlip.connect([this](bool on) { setCameraMirror(on); }));
    keepConnection(
        settings->signal_farmirrorFlip.connect([this](bool on) { setCameraFarMirror(on); }));
    // Only the flag changes here: no device is told and nothing is stored. It takes effect the
    // next time a camera is chosen or the own video is switched on, where it is combined with
    // m_cameraFarMirror.
    keepConnection(settings->signal_farmirrorEnable.connect(
        [this](bool enable) { m_cameraFarMirrorEnable = enable; }));
    keepConnection(
        settings->signal_getMirrorFlip.connect([this](bool &on) { on = m_cameraMirror; }));
    keepConnection(
        settings->signal_getFarmirrorFlip.connect([this](bool &on) { on = m_cameraFarMirror; }));
    keepConnection(settings->signal_getFarmirrorEnable.connect(
        [this](bool &enable) { enable = m_cameraFarMirrorEnable; }));
    keepConnection(settings->signal_startVideoPreview.connect(
        [this](const std::string &id) { slot_startPreview(id); }));
    keepConnection(settings->signal_stopVideoPreview.connect([this] { slot_stopPreview(); }));
    keepConnection(settings->signal_getPtzCtrAuthority.connect(
        [this](bool &shown) { shown = m_videoPtzCtrlAuthority; }));
    keepConnection(settings->signal_cameraPtzAuthority.connect(
        [this](int power) { slot_setCameraCtrPower(power); }));
}

rudvane::RVideoDeviceMgr *RVideoBusiness::currentCameraDevices()
{
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    // The member itself is the output argument, so a successful read is remembered. As long as it
    // stays empty, each call asks again; afterwards slot_setCurrentDevice keeps it current.
    if (dev && m_currentDevice.empty())
        slot_getCurrentDevice(m_currentDevice);
    return dev;
}

void RVideoBusiness::setCameraMirror(bool on)
{
    // Remembered and stored even when there is no device manager; the choice then reaches a camera
    // when one is next chosen or switched on.
    m_cameraMirror = on;
    if (rudvane::RVideoDeviceMgr *dev = currentCameraDevices())
        dev->setEnableLocalMirror(m_currentDevice, on);
    saveMirrors();
}

void RVideoBusiness::setCameraFarMirror(bool on)
{
    m_cameraFarMirror = on;
    // The page's own switch: applied as chosen.
    if (rudvane::RVideoDeviceMgr *dev = currentCameraDevices())
        dev->setEnableSendMirror(m_currentDevice, on);
    saveMirrors();
}

// Stores both mirror flags whichever of them changed. Writing also alters the file's stamp, so the
// next applyCameraControlPower reads the permission again.
void RVideoBusiness::saveMirrors()
{
    // The camera-control choice in the same group is written with its own
    // change only: the main program's settings may have stored a newer one.
    Wendrill::RIniSettings s(m_iniPath);
    s.setIniCodec("UTF-8");
    s.setValue("/video/cameramirror", m_cameraMirror);
    s.setValue("/video/camerafarmirror", m_cameraFarMirror);
    // The write is forced now so that status() below can report its outcome. On failure the
    // members keep the new values, and the choice lasts only as long as this presenter.
    s.sync();
    if (s.status() != QSettings::NoError)
        rtraceLog(2, "RVideoBusiness: the mirror settings could not be stored");
}

// Stores the choice first and passes it on only when that worked. Needs a non-null m_param by
// then; the settings signal that leads here is connected only when there is one.
void RVideoBusiness::slot_setCameraCtrPower(int power)
{
    // Valid choices run from 1 to kDenyCameraControl; 0, for example, is turned away before the
    // file is touched.
    if (power < 1 || power > RDeviceSettingBusiness::kDenyCameraControl) {
        rtraceLog(2, "RVideoBusiness: camera control permission {0} is no choice", power);
        return;
    }
    Wendrill::RIniSettings s(m_iniPath);
    s.setIniCodec("UTF-8");
    s.setValue(QStringLiteral("/video/cameractrpower"), power);
    s.sync();
    // Returning here keeps member, page and room on the old permission. Were they changed anyway,
    // a later reading of the file in applyCameraControlPower would bring the old value back.
    if (s.status() != QSettings::NoError) {
        rtraceLog(2, "RVideoBusiness: the camera-control choice could not be stored");
        return;
    }
    m_cameraCtrlPower = power;
    if (m_param->deviceSettingView)
        m_param->deviceSettingView->setCameraCtrlPower(power);
    // The room refuses others' camera commands by this choice.
    if (m_param->roomControlMgr)
        m_param->roomControlMgr->setVideoCtrlPower(static_cast<rudvane::eRVideoPower>(power));
}

// Keeps at most one preview running, with m_previewDevice as its record. With A running, a request
// for B stops A, which empties the record, and then starts B; a second request for A skips the
// start and only renews the mirror and the steering check.
void RVideoBusiness::slot_startPreview(const std::string &deviceId)
{
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    if (!dev || deviceId.empty())
        return;
    // Another camera for a running preview: the old one stops first; the
    // camera that runs already goes on running.
    if (!m_previewDevice.empty() && m_previewDevice != deviceId)
        slot_stopPreview();
    bool started = m_previewDevice == deviceId;
    if (!started) {
        // The record is set only after a successful start, so a failed one leaves it empty and the
        // next request for the same camera tries again.
        started = dev->startPreview(deviceId, nullptr, kPreviewProfile).bSuccess;
        if (started)
            m_previewDevice = deviceId;
        else
            rtraceLog(2, "RVideoBusiness: the preview of {0} did not start", deviceId);
    }
    dev->setEnableLocalMirror(deviceId, m_cameraMirror);
    // A camera that cannot be steered, or none that runs, offers nobody
    // the steering.
    if (RIDeviceSettingView *settings = m_param->deviceSettingView) {
        // A camera that did not start is not asked about steering. The denial is only shown on the
        // page: m_cameraCtrlPower, the stored choice and the room's permission stay as they are.
        if (!started || !dev->getIsSupPTZ(deviceId)) {
            int deny = RDeviceSettingBusiness::kDenyCameraControl;
            settings->setCameraCtrlPower(deny);
        }
    }
}

// The id is cleared after the stop because the stop needs it, and it is cleared even without a
// device manager. With no preview running the call changes nothing.
void RVideoBusiness::slot_stopPreview()
{
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    if (!m_previewDevice.empty() && dev)
        dev->stopPreview(m_previewDevice);
    m_previewDevice.clear();
}

void RVideoBusiness::slot_videoDevAddConfirm(rudvane::RVideoInfo info)
{
    rtraceLog(2, "RVideoBusiness::slot_videoDevAddConfirm {0}", info.videoId);
    if (!m_param)
        return;
    if (m_param->videoView)
        m_param->videoView->hideVideoMenus();
    // Plugging in a camera can change whether the user has one at all, so the state is read from
    // the room again before the settings page is told.
    applyOwnVideoState();
    if (m_param->deviceSettingView)
        m_param->deviceSettingView->onVideoDeviceAdded(info);
}

void RVideoBusiness::slot_videoDevRemoveConfirm(rudvane::RVideoInfo info)
{
    rtraceLog(2, "RVideoBusiness::slot_videoDevRemoveConfirm {0}", info.videoId);
    if (!m_param)
        return;
    if (m_param->videoView)
        m_param->videoView->hideVideoMenus();
    applyOwnVideoState();
    // The page hears of the removal before the preview is checked. If it answers by previewing
    // another camera, slot_startPreview has already stopped the old one and m_previewDevice names
    // the new one, so the comparison below leaves that preview running.
    if (m_param->deviceSettingView)
        m_param->deviceSettingView->onVideoDeviceRemoved(info);
    // The camera the settings preview went away: its preview ends with it.
    if (!m_previewDevice.empty() && info.videoId == m_previewDevice)
        slot_stopPreview();
}

void RVideoBusiness::onParticipantEvent(const RParticipantEvent &event)
{
    // The id is widened through qint64 just as slot_userVideoStateUpdate widens the local id, so
    // both sides compare alike even for a negative value: -1 becomes 18446744073709551615 on each.
    if (event.kind == RParticipantEvent::VideoState)
        slot_userVideoStateUpdate(quint64(qint64(event.userId)), event.state);
}

void RVideoBusiness::slot_userVideoStateUpdate(quint64 userId, int eVideoState)
{
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    // Only the local user's switch to on passes. The test for 0 comes first because without a room
    // the local id is 0, and an event carrying user 0 would otherwise match it.
    if (!dev || eVideoState != rudvane::eRDevOn || localUserId() == 0 ||
        userId != quint64(qint64(localUserId())))
        return;
    std::string id;
    slot_getCurrentDevice(id);
    dev->setEnableLocalMirror(id, m_cameraMirror);
    dev->setEnableSendMirror(id, m_cameraFarMirror && m_cameraFarMirrorEnable);
}

} // namespace Zq::RDaveVOPresenter
