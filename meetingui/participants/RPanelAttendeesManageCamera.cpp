// Camera control of a participant from the action menu: direct control, an
// application to the participant, its withdrawal and the end of control,
// and the answers that come back. The user is the one recorded when the
// action was chosen, never the menu's (which is gone by then).
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/participants/RparticipantListWidget.h"
#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOView {

void RPanelAttendeesManage::cameraAction(eAttendeeAction action, int userId, const QModelIndex &row)
{
    const quint64 id = static_cast<quint64>(userId);
    switch (action) {
    case eAttendeeAction_CtrCamera: {
        const int held = m_cameraUser ? m_list->userVideoControlState(int(m_cameraUser)) : 0;
        if (m_cameraApplication || held == 1 || held == 2) {
            const quint64 holder = m_cameraApplication ? m_cameraApplication : m_cameraUser;
            const QString name =
                m_list->findIndexByUserId(int(holder)).data(Qt::DisplayRole).toString();
            showTip(tr("You are controlling") + name +
                    tr("s camera pan-tilt, if you want to switch, please close the current "
                       "control permission and try again"));
            return;
        }
        // Steering a camera needs the host's role now: it may have gone
        // while the menu was open, and nothing after the panel asks again
        // before a camera that needs no consent is steered.
        if (!mayControl()) {
            rtraceLog(2, "RPanelAttendeesManage: camera control of {0} refused, no host role",
                      userId);
            return;
        }
        m_cameraUser = id;
        if (userId == m_conf.iUserId) {
            startCameraControl(id);
            return;
        }
        const uint power = row.data(VideoPowerRole).toUInt();
        if (power == 2) {
            m_cameraApplication = id;
            emit signal_reqVideoControl(id, 0, 0);
        } else if (power == 1)
            startCameraControl(id);
        return;
    }
    case eAttendeeAction_StopCtrCamera:
        emit signal_reqVideoControl(id, 0, 3);
        stopCameraControlOf(id);
        return;
    case eAttendeeAction_CancelApplication:
        m_cameraUser = 0;
        m_cameraApplication = 0;
        m_list->setUserVideoControlState(userId, 0);
        emit signal_reqVideoControl(id, 0, 1);
        return;
    default:
        return;
    }
}

void RPanelAttendeesManage::startCameraControl(quint64 userId)
{
    m_list->setUserVideoControlState(int(userId), 1);
    emit signal_setCtrPTZCarmeraVisible(userId, true);
    selectCameraVideo(userId, true);
}

void RPanelAttendeesManage::selectCameraVideo(quint64 userId, bool select)
{
    if (userId != 0)
        emit signal_SelectUserVideo(int(userId), select);
}

void RPanelAttendeesManage::onVideoControlNotice(quint64 userId, int kind, bool success)
{
    if (kind == 0 && userId == m_cameraApplication) {
        m_cameraApplication = 0;
        // A refused application holds nothing.
        if (!success && userId == m_cameraUser)
            m_cameraUser = 0;
    }
    if (!success)
        return;
    if (kind == 0) {
        m_cameraUser = userId;
        m_list->setUserVideoControlState(int(userId), 2);
    } else if (kind == 1) {
        m_cameraUser = 0;
        m_list->setUserVideoControlState(int(userId), 0);
    }
}

void RPanelAttendeesManage::setVideoControl(quint64 userId, bool granted)
{
    // Only the participant applied to answers: another's answer (a late one
    // to a withdrawn application) would start a second control beside the
    // one held, or end the record of a control whose camera panel stays up.
    if (userId != m_cameraUser) {
        rtraceLog(2, "RPanelAttendeesManage::setVideoControl from {0} ignored, applied to {1}",
                  userId, m_cameraUser);
        return;
    }
    if (granted) {
        // Only an application still standing is granted.
        if (!m_cameraUser || m_list->userVideoControlState(int(m_cameraUser)) == 0)
            return;
        m_cameraUser = userId;
        m_list->setUserVideoControlState(int(userId), 1);
        selectCameraVideo(userId, true);
        return;
    }
    m_cameraUser = 0;
    m_list->setUserVideoControlState(int(userId), 0);
    selectCameraVideo(userId, false);
}

void RPanelAttendeesManage::stopCameraControlOf(quint64 userId)
{
    // The chosen row is the camera stopped. The one recorded may be another
    // (the window's control marks record whom they name): its control, and
    // the window's camera panel that shows it, stay.
    if (userId == m_cameraUser) {
        stopVideoControl(true);
        return;
    }
    m_list->setUserVideoControlState(int(userId), 0);
    selectCameraVideo(userId, false);
    if (m_menu)
        m_menu->hide();
}

void RPanelAttendeesManage::stopVideoControl(bool cancelSelect)
{
    const quint64 id = m_cameraUser;
    m_cameraUser = 0;
    m_cameraApplication = 0;
    if (id != 0) {
        m_list->setUserVideoControlState(int(id), 0);
        emit signal_setCtrPTZCarmeraVisible(id, false);
        if (cancelSelect)
            selectCameraVideo(id, false);
    }
    if (m_menu)
        m_menu->hide();
}

void RPanelAttendeesManage::setAttendeeVideoControl(quint64 userId, int state)
{
    m_list->setUserVideoControlState(int(userId), state);
    m_cameraUser = userId;
}

} // namespace Zq::RDaveVOView
