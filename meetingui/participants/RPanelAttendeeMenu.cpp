#include "meetingui/participants/RPanelAttendeeMenu.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Zq::RDaveVOView {

namespace {

struct Entry
{
    eAttendeeAction action;
    const char *name;
    const char *text;
};

// The menu form's buttons, in its order.
const Entry kEntries[] = {
    {eAttendeeAction_SetAsMaster, "ymenu_btnSetAsMaster", "设为主持人"},
    {eAttendeeAction_Invite, "ymenu_btnInvite", "呼叫"},
    {eAttendeeAction_PhoneInvite, "ymenu_btnPhoneInvite", "短信邀请"},
    {eAttendeeAction_EmailInvite, "ymenu_btnEmailInvite", "邮件邀请"},
    {eAttendeeAction_Drop, "ymenu_btnDrop", "移除"},
    {eAttendeeAction_ChangeName, "ymenu_btnChangeName", "改名"},
    {eAttendeeAction_SetFocus, "ymenu_btnSetFocus", "设为焦点"},
    {eAttendeeAction_CancelFocus, "ymenu_btnCancelFocus", "取消焦点"},
    {eAttendeeAction_AddWait, "ymenu_btnAddWait", "加入等候区"},
    {eAttendeeAction_RefuseApplySpeech, "ymenu_btnRefusApplySpeech", "拒绝举手发言"},
    {eAttendeeAction_SelectVideo, "ymenu_btnselectvideo", "选看视频"},
    {eAttendeeAction_CameraControl, "ymenu_btncameracortol", "镜头控制"},
    {eAttendeeAction_CancelSelectVideo, "ymenu_btncancelselectvideo", "取消选看"},
    {eAttendeeAction_DropAudience, "ymenu_btndropAudient", "移为观众"},
    {eAttendeeAction_CtrCamera, "ymenu_btnCtrCamera", "控制摄像头"},
    {eAttendeeAction_StopCtrCamera, "ymenu_btnStopCtrCamera", "停止控制摄像头"},
    {eAttendeeAction_CancelApplication, "ymenu_btnCancelApplication", "取消申请"},
    {eAttendeeAction_SetCoHost, "ymenu_btnSetCoHost", "设为联席主持人"},
    {eAttendeeAction_CancelCoHost, "ymenu_btnCancelCoHost", "收回联席主持人权限"},
};

} // namespace

RPanelAttendeeMenu::RPanelAttendeeMenu(QWidget *parent, float ratio)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_itemSize(int(kItemWidth * ratio), int(kItemHeight * ratio))
{
    setObjectName(QStringLiteral("RPanelAttendeeMenu"));
    setAttribute(Qt::WA_StyledBackground);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (const Entry &e : kEntries) {
        auto *b = new QPushButton(tr(e.text), this);
        b->setObjectName(QString::fromLatin1(e.name));
        b->setFixedSize(m_itemSize);
        b->setFlat(true);
        b->hide();
        const int action = e.action;
        connect(b, &QPushButton::clicked, this, [this, action] {
            hide();
            emit signal_actionTriggered(action);
        });
        m_layout->addWidget(b);
        m_buttons.insert(action, b);
    }
}

RPanelAttendeeMenu::~RPanelAttendeeMenu() = default;

void RPanelAttendeeMenu::setActions(int flags)
{
    m_flags = flags;
    int shown = 0;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        const bool on = (flags & it.key()) != 0;
        it.value()->setVisible(on);
        shown += on ? 1 : 0;
    }
    setFixedSize(m_itemSize.width(), m_itemSize.height() * shown);
}

void RPanelAttendeeMenu::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit signal_hidden();
}

} // namespace Zq::RDaveVOView
