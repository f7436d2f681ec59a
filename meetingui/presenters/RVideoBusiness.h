#pragma once

#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "qtcore/views/RViewStates.h"

#include <QString>

#include <list>
#include <string>

#include "mivarex_export.h"

namespace Zq::RDaveVOPresenter {

// The local camera during a meeting: turns the own video on and off, picks
// the camera and applies the mirror settings of the "/video/" group, runs
// the settings' camera preview, follows cameras plugged in and pulled out,
// and shows the camera state on the camera button, the share control bar
// and the roster. GUI thread.
class MIVAREX_EXPORT RVideoBusiness : public RBusinessBase
{
    Q_OBJECT
public:
    // iniPath empty: davevo.ini in the application's config folder.
    explicit RVideoBusiness(const QString &iniPath = QString(), QObject *parent = nullptr);
    ~RVideoBusiness() override;

    void init(std::shared_ptr<Param> param) override;

    bool cameraMirror() const { return m_cameraMirror; }
    bool cameraFarMirror() const { return m_cameraFarMirror; }
    bool cameraFarMirrorEnable() const { return m_cameraFarMirrorEnable; }
    int cameraCtrlPower() const { return m_cameraCtrlPower; }
    // The camera the settings' preview runs on; empty while none runs.
    const std::string &previewDevice() const { return m_previewDevice; }

Q_SIGNALS:
    // The local user's camera changed (rudvane::eRDevSate: 1 on, 2 off): his
    // rectangles show his video or the camera-off picture.
    void localVideoStateChanged(qint64 userId, int devState);

public Q_SLOTS:
    void slot_changeVideoState(zqview::eCameraState cameraState);
    // The roster arrived: the camera button, the share bar and the roster
    // show the own camera as the room has it.
    void slot_UserListConfirm(Zq::RDaveVOPresenter::RFacadeResult result);
    void slot_getDevList(std::list<rudvane::RVideoInfo> &listVideoInfo);
    void slot_setCurrentDevice(const std::string &deviceId);
    // The settings' choice; whether it is to reach the meeting changes
    // nothing: the meeting has one camera.
    void slot_setCurrentDevice2(const std::string &deviceId, bool bNeedChangeToMeeting);
    void slot_getCurrentDevice(std::string &deviceId);
    // A camera plugged in or pulled out (the video-device adapter's report).
    void slot_videoDevAddConfirm(rudvane::RVideoInfo info);
    void slot_videoDevRemoveConfirm(rudvane::RVideoInfo info);
    // A participant's camera as the room reports it: the own camera
    // switched on takes the mirror settings again.
    void slot_userVideoStateUpdate(quint64 userId, int eVideoState);
    // The settings' preview of one camera, and its end.
    void slot_startPreview(const std::string &deviceId);
    void slot_stopPreview();
    // The user's choice of who may steer this camera (1 allow, 2 ask, 3
    // deny): kept in "/video/cameractrpower" and told to the room.
    void slot_setCameraCtrPower(int power);

    // Camera control by others: the stored permission ("/video/cameractrpower",
    // denied unless the user chose otherwise) goes to the room at start and
    // with every roster; the file is read again whenever it changed since,
    // so the settings' last choice holds.
    void applyCameraControlPower();

private:
    void connectCameraControlPower();
    // The settings' camera list, choice, preview and permission, and its
    // mirror switches: read, applied to the current camera and kept in
    // "/video/" (RVideoBusinessDevices.cpp).
    void connectDeviceSettings();
    void connectDevicePlugs();
    void onParticipantEvent(const Zq::RDaveVOPresenter::RParticipantEvent &event);
    void applyOwnVideoState();
    void setCameraMirror(bool on);
    void setCameraFarMirror(bool on);
    void saveMirrors();
    // The video devices, with the current camera read first where none is
    // known yet; null without them.
    rudvane::RVideoDeviceMgr *currentCameraDevices();
    void applyVideoState(int ownState);
    int localUserId() const;

    bool m_cameraMirror = false;
    bool m_cameraFarMirror = false;
    bool m_cameraFarMirrorEnable = true;
    bool m_videoPtzCtrlAuthority = false;
    std::string m_currentDevice;
    std::string m_previewDevice;
    int m_cameraCtrlPower = 3;
    QString m_iniPath;
    // The settings file as it stood when the permission was last read
    // (whether it existed, its file, size and times); none before the read.
    struct FileStamp
    {
        bool exists = false;
        unsigned long long device = 0, inode = 0;
        long long size = 0, modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
        bool operator==(const FileStamp &o) const;
    };
    static FileStamp stampOf(const QString &path);
    bool m_powerRead = false;
    FileStamp m_powerStamp;
};

} // namespace Zq::RDaveVOPresenter
