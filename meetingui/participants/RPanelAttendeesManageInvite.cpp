// The participant panel's invitations: the invite button's menu (address
// book, room systems, dial-up, the link) and the dial-out window.
#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "platform/guikit/RMenu.h"
#include "platform/guikit/RPopupGuard.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QSettings>

#include <functional>

namespace Zq::RDaveVOView {

namespace {

struct InviteConfig
{
    bool present = false;
    bool menuEnabled = true;
    bool roomSystems = true;
    bool gateway = false;
};

// Reports a pop-up as gone from the shared picture whenever it hides,
// whoever hid it (a click outside a menu, its own close button).
class HideReporter : public QObject
{
public:
    HideReporter(QWidget *popup, std::function<void(WId)> gone)
        : QObject(popup)
        , m_gone(std::move(gone))
    {
        popup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_gone(static_cast<QWidget *>(watched)->winId());
        return false;
    }

private:
    std::function<void(WId)> m_gone;
};

InviteConfig inviteConfig()
{
    InviteConfig c;
    const QString ini = Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini");
    if (!QFile::exists(ini))
        return c;
    Wendrill::RIniSettings settings(ini);
    settings.setIniCodec("UTF-8");
    c.present = true;
    c.menuEnabled = settings.value(QStringLiteral("/Invite/enable"), true).toBool();
    c.roomSystems =
        settings.value(QStringLiteral("/ScheduleMeetingPage/LocationVisible"), true).toBool();
    c.gateway =
        settings.value(QStringLiteral("/InvitationofAttendee/Gateway_enabled"), false).toBool();
    return c;
}

} // namespace

void RPanelAttendeesManage::withdrawWhenHidden(QWidget *popup)
{
    new HideReporter(popup, [this](WId id) { emit signal_appendExcludedWin(id, false); });
}

void RPanelAttendeesManage::slot_BtnInviteClicked()
{
    // Inviting is the chair's and the co-hosts'; the role may have gone
    // since the button was shown.
    if (!mayControl())
        return;
    const InviteConfig config = inviteConfig();
    if (!config.menuEnabled) {
        emit signal_panelAttendInvite();
        return;
    }
    closeAttendeePopups();
    if (!m_inviteMenu) {
        m_inviteMenu = new RMenu(this);
        m_inviteMenu->setObjectName(tr("rPanelAttendmanageInviteMenu"));
        m_inviteMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        RPopupGuard::guard(m_inviteMenu);
        m_inviteMenu->setItemSize(m_ratio == 1.5f ? QSize(235, 60) : QSize(150, 40));
        m_inviteMenu->addActionItem(0, tr("AddressBook Invite"), QString());
        m_inviteMenu->addActionItem(1, tr("ConferenceRoom System"), QString());
        m_inviteMenu->addActionItem(2, tr("DialUp Invite"), QString());
        m_inviteMenu->addActionItem(3, tr("Copy invitation link"), QString());
        m_inviteMenu->setItemVisible(1, config.roomSystems);
        m_inviteMenu->setButtonShowCount(config.roomSystems ? 4 : 3);
        withdrawWhenHidden(m_inviteMenu);
        connect(m_inviteMenu, &RMenu::signal_item_btn_pressed, this, [this](const int &index) {
            m_inviteMenu->hide();
            slot_InviteMenuItemClicked(index);
        });
    }
    if (m_ratio == 1.0f || m_ratio == 1.5f) {
        const QPoint button = m_btnInvite->mapTo(this, QPoint(0, 0));
        const int x = button.x() - (m_ratio == 1.5f ? 108 : 68);
        const int y = button.y() - m_inviteMenu->height() + 12;
        m_inviteMenu->move(mapToGlobal(QPoint(x, y)));
    }
    m_inviteMenu->show();
    emit signal_appendExcludedWin(m_inviteMenu->winId(), true);
}

void RPanelAttendeesManage::slot_InviteMenuItemClicked(int nIndex)
{
    switch (nIndex) {
    case 0:
    case 1:
        // The address book and the room systems invite: the role is checked
        // again, as it may have gone while the menu was open.
        if (!mayControl())
            return;
        emit signal_showInvatationWidget(nIndex);
        if (m_dialUp && m_dialUp->isVisible())
            m_dialUp->close();
        break;
    case 2: {
        // Calling out is the chair's.
        if (!mayControl())
            return;
        emit signal_showInvatationWidget(2);
        if (!m_dialUp) {
            m_dialUp = new DialUpInvited(nullptr, m_ratio);
            withdrawWhenHidden(m_dialUp);
            connect(m_dialUp, &DialUpInvited::signal_initeCallOn, this,
                    [this](const rudvane::RDialInfo &info) {
                        if (mayControl())
                            emit signal_initeCallOn(info);
                    });
            if (inviteConfig().gateway)
                connect(m_dialUp, &DialUpInvited::signal_switchTerminalType, this,
                        &RPanelAttendeesManage::slot_switchTerminalType);
        }
        if (!m_dialUpInfoFetched) {
            rudvane::RDialUpInvitedCapabilitysInfo info;
            emit signal_DialUpInvitedInfo(info);
            m_dialUp->setDialUpInvitedInfo(info);
            // An empty answer (the room had none yet) is asked again at the
            // next opening.
            m_dialUpInfoFetched = !info.videoProtocols.empty() || !info.audioProtocols.empty();
        }
        slot_switchTerminalType();
        m_dialUp->move(x() + (width() - m_dialUp->width()) / 2,
                       y() + (height() - m_dialUp->height()) / 2);
        m_dialUp->show();
        m_dialUp->raise();
        emit signal_appendExcludedWin(m_dialUp->winId(), true);
        break;
    }
    case 3:
        emit signal_showInvatationWidget(3);
        break;
    default:
        break;
    }
}

void RPanelAttendeesManage::slot_switchTerminalType()
{
    if (!m_dialUp || !inviteConfig().gateway)
        return;
    bool enabled = false;
    emit signal_getGateWayIsEnable(enabled);
    std::list<rudvane::RGateWayInfo> gateways;
    emit signal_inviteGateWayData(gateways);
    m_dialUp->updateGateWayInfo(gateways, enabled);
}

void RPanelAttendeesManage::setDialUpResult(bool success, int code, const QString &description)
{
    if (!m_dialUp)
        return;
    m_dialUp->setDialUpResult(success, code, description);
}

} // namespace Zq::RDaveVOView
