#include "meetingui/presenters/RVideoBusiness.h"

#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "qtcore/helpers/RIniSettings.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIVideoView.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"
#include "rtcbusiness/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/facade/RVideoStreamMgr.h"

#include <QFileInfo>
#include <QSettings>

namespace Zq::RDaveVOPresenter {

RVideoBusiness::RVideoBusiness(const QString &iniPath, QObject *parent)
    : RBusinessBase(parent)
{
    const QString path = iniPath.isEmpty() ? Wendrill::getAppConfigPath() + "davevo.ini" : iniPath;
    m_iniPath = path;
    // The settings apply only when the file exists.
    if (!QFileInfo::exists(path))
        return;
    Wendrill::RIniSettings s(path);
    s.setIniCodec("UTF-8");
    m_cameraMirror = s.value("/video/cameramirror", false).toBool();
    m_cameraFarMirror = s.value("/video/camerafarmirror", false).toBool();
    m_cameraFarMirrorEnable = s.value("/video/camerafarmirrorenable", false).toBool();
    m_videoPtzCtrlAuthority = s.value("/video/videoptzctrauthority", false).toBool();
    m_cameraCtrlPower = RDeviceSettingBusiness::cameraControlPermission(path);
}

RVideoBusiness::~RVideoBusiness() = default;

void RVideoBusiness::init(std::shared_ptr<Param> param)
{
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    if (RIVideoView *view = m_param->videoView) {
        keepConnection(view->signal_changeVideoState.connect(
            [this](zqview::eCameraState s) { slot_changeVideoState(s); }));
        keepConnection(view->signal_getCurrentDevice.connect(
            [this](std::string &id) { slot_getCurrentDevice(id); }));
        keepConnection(view->signal_setCurrentDevice.connect(
            [this](const std::string &id) { slot_setCurrentDevice(id); }));
        keepConnection(
            view->signal_getDevList.connect([this](std::list<rudvane::RVideoInfo> &list) {
                if (m_param->videoDeviceMgr)
                    m_param->videoDeviceMgr->getDevList(list);
            }));
        keepConnection(view->signal_getCameraState.connect([this](zqview::eCameraState &state) {
            if (m_param->roomControlMgr) {
                const int own = m_param->roomControlMgr->getOwnVideoState();
                state = own == rudvane::eRDevOn    ? zqview::eCamera_On
                        : own == rudvane::eRDevOff ? zqview::eCamera_Off
                                                   : zqview::eCamera_NoExist;
            }
        }));
    }
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        keepConnection(bar->signal_changeVideoState.connect(
            [this](zqview::eCameraState s) { slot_changeVideoState(s); }));
        // The share bar's camera arrow: the camera menu opens under it.
        keepConnection(bar->signal_showVideoDeviceMenu.connect([this](const std::string &anchor) {
            if (m_param && m_param->videoView)
                m_param->videoView->showVideoTip(anchor);
        }));
    }
    connectMirrors();
    connectCameraControlPower();
}

void RVideoBusiness::connectMirrors()
{
    RIDeviceSettingView *settings = m_param ? m_param->deviceSettingView : nullptr;
    if (!settings)
        return;
    // The camera the detection page takes when the meeting has none yet.
    keepConnection(settings->signal_setCurrentVideoDevice.connect([this](const std::string &id) {
        if (m_param && m_param->deviceSettingView)
            m_param->deviceSettingView->setCurrentCamera(id);
        slot_setCurrentDevice(id);
    }));
    keepConnection(settings->signal_mirrorFlip.connect([this](bool on) { setCameraMirror(on); }));
    keepConnection(
        settings->signal_farmirrorFlip.connect([this](bool on) { setCameraFarMirror(on); }));
    keepConnection(settings->signal_farmirrorEnable.connect(
        [this](bool enable) { m_cameraFarMirrorEnable = enable; }));
    keepConnection(
        settings->signal_getMirrorFlip.connect([this](bool &on) { on = m_cameraMirror; }));
    keepConnection(
        settings->signal_getFarmirrorFlip.connect([this](bool &on) { on = m_cameraFarMirror; }));
    keepConnection(settings->signal_getFarmirrorEnable.connect(
        [this](bool &enable) { enable = m_cameraFarMirrorEnable; }));
}

void RVideoBusiness::setCameraMirror(bool on)
{
    m_cameraMirror = on;
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    if (dev) {
        if (m_currentDevice.empty())
            slot_getCurrentDevice(m_currentDevice);
        dev->setEnableLocalMirror(m_currentDevice, on);
    }
    saveMirrors();
}

void RVideoBusiness::setCameraFarMirror(bool on)
{
    m_cameraFarMirror = on;
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    if (dev) {
        if (m_currentDevice.empty())
            slot_getCurrentDevice(m_currentDevice);
        // The page's own switch: applied as chosen.
        dev->setEnableSendMirror(m_currentDevice, on);
    }
    saveMirrors();
}

void RVideoBusiness::saveMirrors()
{
    // The camera-control choice in the same group is the settings
    // presenter's to keep.
    Wendrill::RIniSettings s(m_iniPath);
    s.setIniCodec("UTF-8");
    s.setValue("/video/cameramirror", m_cameraMirror);
    s.setValue("/video/camerafarmirror", m_cameraFarMirror);
    s.sync();
    if (s.status() != QSettings::NoError)
        rtraceLog(2, "RVideoBusiness: the mirror settings could not be stored");
}

int RVideoBusiness::localUserId() const
{
    return m_param && m_param->roomControlMgr
               ? m_param->roomControlMgr->getUserId(rudvane::eRUserIdType(4))
               : 0;
}

void RVideoBusiness::applyVideoState(int ownState)
{
    if (m_param->participantView)
        m_param->participantView->userVideoStateUpdate(localUserId(), rudvane::eRDevSate(ownState));
    const zqview::eCameraState camera = ownState == rudvane::eRDevOn    ? zqview::eCamera_On
                                        : ownState == rudvane::eRDevOff ? zqview::eCamera_Off
                                                                        : zqview::eCamera_NoExist;
    if (m_param->videoView)
        m_param->videoView->setCameraState(camera);
    if (RIMeetingShareControlView *bar = m_param->shareControlView) {
        bar->updateVideoState(camera);
        bar->setVideoMoreEnable(camera != zqview::eCamera_NoExist);
    }
}

void RVideoBusiness::slot_UserListConfirm(RFacadeResult result)
{
    if (!result.bSuccess) {
        rtraceLog(2, "RVideoBusiness::slot_UserListConfirm bSuccess false");
        return;
    }
    if (m_param && m_param->roomControlMgr)
        applyVideoState(m_param->roomControlMgr->getOwnVideoState());
}

void RVideoBusiness::slot_getCurrentDevice(std::string &deviceId)
{
    if (!m_param || !m_param->videoDeviceMgr)
        return;
    if (m_param->videoDeviceMgr->getCurrentDevice(deviceId).bSuccess)
        rtraceLog(2, "RVideoBusiness::slot_getCurrentDevice deviceId {0}", deviceId);
    else
        rtraceLog(2, "RVideoBusiness::slot_getCurrentDevice failed");
}

void RVideoBusiness::slot_setCurrentDevice(const std::string &deviceId)
{
    rudvane::RVideoDeviceMgr *dev = m_param ? m_param->videoDeviceMgr : nullptr;
    if (!dev || !dev->setCurrentDevice(deviceId).bSuccess)
        return;
    if (m_param->roomControlMgr)
        applyVideoState(m_param->roomControlMgr->getOwnVideoState());
    m_currentDevice = deviceId;
    dev->setEnableLocalMirror(deviceId, m_cameraMirror);
    dev->setEnableSendMirror(deviceId, m_cameraFarMirror && m_cameraFarMirrorEnable);
}

void RVideoBusiness::slot_changeVideoState(zqview::eCameraState cameraState)
{
    if (!m_param || !m_param->videoView || !m_param->videoStreamMgr)
        return;
    rudvane::RVideoStreamMgr *streams = m_param->videoStreamMgr;
    rudvane::RResult result;
    if (cameraState == zqview::eCamera_Off) {
        result = streams->muteVideo(0);
    } else if (cameraState == zqview::eCamera_On) {
        result = streams->unmuteVideo(0);
        if (rudvane::RVideoDeviceMgr *dev = m_param->videoDeviceMgr) {
            std::string id;
            slot_getCurrentDevice(id);
            dev->setEnableLocalMirror(id, m_cameraMirror);
            dev->setEnableSendMirror(id, m_cameraFarMirrorEnable && m_cameraFarMirror);
        }
    } else {
        return;
    }
    if (!result.bSuccess) {
        rtraceLog(2, "RVideoBusiness::slot_changeVideoState failed {0}", result.iErrorCode);
        return;
    }
    m_param->videoView->setCameraState(cameraState);
    if (m_param->shareControlView)
        m_param->shareControlView->updateVideoState(cameraState);
    const rudvane::eRDevSate dev =
        cameraState == zqview::eCamera_Off ? rudvane::eRDevOff : rudvane::eRDevOn;
    if (m_param->participantView)
        m_param->participantView->userVideoStateUpdate(localUserId(), dev);
    emit localVideoStateChanged(localUserId(), int(dev));
}

} // namespace Zq::RDaveVOPresenter
