/*
 * Keeps the local camera's state in step between the meeting library, which does the switching,
 * and the views that show it. Construction reads the mirror settings and the steering permission
 * from the ini file; init then ties the views' signals and the queued room events to the slots. A
 * view's request goes to the stream or device manager first, and the views are updated only once
 * it has succeeded. Where the room is the source instead, its own-video state is read and spread
 * to roster, camera button and share bar. Collaborators in m_param may be null and are checked
 * before use.
 */
#include "meetingui/presenters/RVideoBusiness.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "qtcore/helpers/RIniSettings.h"

#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIVideoView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <QFileInfo>
#include <QSettings>

namespace Zq::RDaveVOPresenter {

RVideoBusiness::RVideoBusiness(const QString &iniPath, QObject *parent)
    : RBusinessBase(parent)
{
    const QString path = iniPath.isEmpty() ? Wendrill::getAppConfigPath() + "davevo.ini" : iniPath;
    // Kept before the existence check, because later writes of the mirrors and the permission go
    // to this path even when no file was there at the start. Without a file the header's initial
    // values stand: both mirrors off, far mirroring enabled, permission 3.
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
    // param is moved away here, so everything below has to read m_param.
    RBusinessBase::init(std::move(param));
    if (!m_param)
        return;
    // The handlers capture this and must not run once the presenter is gone, so a connection added
    // here has to go through keepConnection like the others.
    if (RIVideoView *view = m_param->videoView) {
        keepConnection(view->signal_changeVideoState.connect(
            [this](zqview::eCameraState s) { slot_changeVideoState(s); }));
        // A signal with a non-const reference argument is a question: the handler writes the
        // answer into the caller's variable before the emit returns, so it cannot be deferred.
        keepConnection(view->signal_getDevList.connect(
            [this](std::list<rudvane::RVideoInfo> &list) { slot_getDevList(list); }));
        keepConnection(view->signal_getCurrentDevice.connect(
            [this](std::string &id) { slot_getCurrentDevice(id); }));
        keepConnection(view->signal_setCurrentDevice.connect(
            [this](const std::string &id) { slot_setCurrentDevice(id); }));
        keepConnection(view->signal_getCameraState.connect([this](zqview::eCameraState &state) {
            // Without a room manager, state keeps the value the asking view passed in.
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
    connectDevicePlugs();
    connectDeviceSettings();
    if (m_roomCallBack) {
        // Queued, so the handler runs from the event loop and not inside the adapter's emit. This
        // connection is made before the one in connectCameraControlPower, so for one roster the
        // camera state is shown before the permission is sent.
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
                &RVideoBusiness::slot_UserListConfirm, Qt::QueuedConnection);
        // A queued connection copies its arguments through Qt's meta-type system, so the event
        // type is registered before the connect.
        qRegisterMetaType<RParticipantEvent>("Zq::RDaveVOPresenter::RParticipantEvent");
        connect(m_roomCallBack, &RRtcRoomCallBack::signal_ParticipantEvent, this,
                &RVideoBusiness::onParticipantEvent, Qt::QueuedConnection);
    }
    connectCameraControlPower();
}

// Returns 0 while there is no room manager. slot_userVideoStateUpdate treats 0 as no local user;
// the roster updates pass it on as it is.
int RVideoBusiness::localUserId() const
{
    return m_param && m_param->roomControlMgr
               ? m_param->roomControlMgr->getUserId(rudvane::eRUserIdType(4))
               : 0;
}

// Requires a non-null m_param, which applyOwnVideoState checks. The roster gets the room's state
// unmapped, while the button and the bar get a view state in which anything other than on or off
// counts as no camera; that also disables the bar's camera arrow.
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
    applyOwnVideoState();
}

// Asks the room each time and remembers nothing, so it can be called after any event that may have
// changed the camera.
void RVideoBusiness::applyOwnVideoState()
{
    if (m_param && m_param->roomControlMgr)
        applyVideoState(m_param->roomControlMgr->getOwnVideoState());
}

void RVideoBusiness::slot_getDevList(std::list<rudvane::RVideoInfo> &listVideoInfo)
{
    if (m_param && m_param->videoDeviceMgr)
        m_param->videoDeviceMgr->getDevList(listVideoInfo);
}

void RVideoBusiness::slot_getCurrentDevice(std::string &deviceId)
{
    // deviceId stays untouched here, so a caller that passed a fresh string still holds an empty
    // one.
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
    if (!dev || !dev->setCurrentDevice(deviceId).bSuccess) {
        rtraceLog(2, "RVideoBusiness::slot_setCurrentDevice {0} not taken", deviceId);
        return;
    }
    // Reached only when the device manager took the camera, so m_currentDevice never names a
    // refused one. The mirrors are set per device id and therefore have to be given again for the
    // new camera.
    applyOwnVideoState();
    m_currentDevice = deviceId;
    dev->setEnableLocalMirror(deviceId, m_cameraMirror);
    // Others see a mirrored picture only if both flags are set: far mirror on with the enable flag
    // off sends false.
    dev->setEnableSendMirror(deviceId, m_cameraFarMirror && m_cameraFarMirrorEnable);
    // The settings show the camera in use once the library took it (and move
    // a running preview to it); a refused camera is not shown as current.
    if (m_param->deviceSettingView)
        m_param->deviceSettingView->setCurrentCamera(deviceId);
}

void RVideoBusiness::slot_setCurrentDevice2(const std::string &deviceId, bool)
{
    slot_setCurrentDevice(deviceId);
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
            // The id is read from the device manager because m_currentDevice may still be empty
            // when no camera was chosen through this presenter.
            slot_getCurrentDevice(id);
            dev->setEnableLocalMirror(id, m_cameraMirror);
            dev->setEnableSendMirror(id, m_cameraFarMirrorEnable && m_cameraFarMirror);
        }
    } else {
        // No-camera is a state to show, not one that can be requested.
        return;
    }
    // A refused switch leaves button, bar and roster on the state they showed before.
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
    // Emitted last, so a listener finds the button, the bar and the roster already updated.
    emit localVideoStateChanged(localUserId(), int(dev));
}

} // namespace Zq::RDaveVOPresenter
