// The video presenter's part in camera control by others: the room learns
// the user's stored permission; the room's camera component refuses any
// steering command the permission does not allow.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RDeviceSettingBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"

#include <QFile>

#include <sys/stat.h>

namespace Zq::RDaveVOPresenter {

void RVideoBusiness::connectCameraControlPower()
{
    applyCameraControlPower();
    // The settings' video page shows the choice as it was read.
    if (RIDeviceSettingView *settings = m_param ? m_param->deviceSettingView : nullptr) {
        int power = m_cameraCtrlPower;
        settings->setCameraCtrlPower(power);
    }
    // The room's camera component starts every meeting afresh: each
    // roster tells it again.
    if (m_roomCallBack)
        connect(
            m_roomCallBack, &RRtcRoomCallBack::signal_UserListConfirm, this,
            [this](RFacadeResult) { applyCameraControlPower(); }, Qt::QueuedConnection);
}

bool RVideoBusiness::FileStamp::operator==(const FileStamp &o) const
{
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
           modifiedSec == o.modifiedSec && modifiedNsec == o.modifiedNsec &&
           changedSec == o.changedSec && changedNsec == o.changedNsec;
}

RVideoBusiness::FileStamp RVideoBusiness::stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat st = {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedSec = st.st_mtim.tv_sec;
    stamp.modifiedNsec = st.st_mtim.tv_nsec;
    stamp.changedSec = st.st_ctim.tv_sec;
    stamp.changedNsec = st.st_ctim.tv_nsec;
    return stamp;
}

void RVideoBusiness::applyCameraControlPower()
{
    // Read again only when the file changed since the last read (a write
    // through QSettings replaces the file, and any write moves its times):
    // the whole file parsed for every roster was most of this presenter's
    // part in a large room's roster.
    const FileStamp stamp = stampOf(m_iniPath);
    if (!m_powerRead || !(stamp == m_powerStamp)) {
        m_cameraCtrlPower = RDeviceSettingBusiness::cameraControlPermission(m_iniPath);
        m_powerStamp = stamp;
        m_powerRead = true;
        rtraceLog(2, "RVideoBusiness: camera control permission read from the settings: {0}",
                  m_cameraCtrlPower);
    }
    rudvane::RRoomControlMgr *room = m_param ? m_param->roomControlMgr : nullptr;
    if (!room)
        return;
    const rudvane::RResult result =
        room->setVideoCtrlPower(static_cast<rudvane::eRVideoPower>(m_cameraCtrlPower));
    rtraceLog(2, "RVideoBusiness: camera control permission {0} given to the room: {1}",
              m_cameraCtrlPower, result.bSuccess);
}

} // namespace Zq::RDaveVOPresenter
