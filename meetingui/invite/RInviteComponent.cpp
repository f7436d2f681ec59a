#include "meetingui/invite/RInviteComponent.h"

#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RMenu.h"
#include "platform/guikit/RPopupGuard.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace Zq::RDaveVOView {

namespace {

RReflectBase *createInviteComponent()
{
    return static_cast<RIInviteView *>(new RInviteComponent);
}

const Reflector g_inviteReflector("RInviteComponent", &createInviteComponent);

} // namespace

RInviteComponent::RInviteComponent(QObject *parent)
    : IComponent(parent)
{
    m_ratio = Wendrill::displayRadio();
}

RInviteComponent::~RInviteComponent()
{
    // The menu is a window of its own; the button belongs to its parent.
    delete m_menu;
}

QWidget *RInviteComponent::getHomePageButton(QWidget *parent)
{
    if (m_button)
        return m_button;
    // A button made again (its window was closed) gets a menu of its own;
    // the old one goes.
    delete m_menu;
    m_menu = nullptr;
    m_button = new RGraphicButton(parent);
    m_button->setObjectName(QStringLiteral("btnInvite"));
    m_button->setAccessibleName(QStringLiteral("m_btnInvite"));
    m_button->setAttribute(Qt::WA_StyledBackground);
    m_button->setStyle(QApplication::style());
    m_button->setStretchList({33, 20});
    m_button->setOrientation(Qt::Vertical);
    m_button->setLayoutMargins(
        QMargins(0, static_cast<int>(4 * m_ratio), 0, static_cast<int>(4 * m_ratio)));
    m_button->setTextAndAutoResize(tr("Invite"));
    connect(m_button, &RGraphicButton::signal_clicked, this, &RInviteComponent::slot_inviteClicked);
    // The window shows every tool-bar button when it leaves the audience
    // page: the button of one who may not invite stays hidden.
    m_button->installEventFilter(this);
    m_button->setVisible(m_allowed);

    m_menu = new RMenu(nullptr);
    m_menu->setObjectName(QStringLiteral("inviteMenu"));
    m_menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    RPopupGuard::guard(m_menu);
    m_menu->setLookRatio(m_ratio);
    m_menu->setItemSize(m_ratio == 1.5f ? QSize(235, 60) : QSize(150, 40));
    m_menu->addActionItem(0, tr("AddressBook Invite"), QString());
    m_menu->addActionItem(1, tr("ConferenceRoom System"), QString());
    m_menu->addActionItem(2, tr("DialUp Invite"), QString());
    m_menu->addActionItem(3, tr("Copy invitation link"), QString());
    m_menu->setButtonShowCount(4);
    // Wide enough for the longest entry in the language shown (its padding
    // and a margin besides).
    int widest = 0;
    for (int index = 0; index < 4; ++index)
        if (QPushButton *entry = m_menu->itemButton(index)) {
            entry->ensurePolished();
            widest = std::max(widest, entry->fontMetrics().horizontalAdvance(entry->text()));
        }
    const QSize item = m_menu->itemSize();
    const int needed = widest + static_cast<int>(40 * m_ratio);
    if (needed > item.width()) {
        m_menu->setItemSize(QSize(needed, item.height()));
        m_menu->setItemStyle();
    }
    connect(m_menu, &RMenu::signal_item_btn_pressed, this,
            [this](const int &index) { onItemChosen(index); });
    // The menu is a window of its own: it closes with the button's window
    // rather than float over the desktop with nothing under it.
    connect(m_button, &QObject::destroyed, this, [this] { hideMenu(); });
    return m_button;
}

bool RInviteComponent::eventFilter(QObject *watched, QEvent *event)
{
    // The event's type first: while the button is being destroyed its
    // child-removed events still come here.
    if (event->type() == QEvent::Show && !m_allowed && watched == m_button)
        m_button->hide();
    return IComponent::eventFilter(watched, event);
}

void RInviteComponent::slot_inviteClicked()
{
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting() || !m_menu || !m_button)
        return;
    // Above the button, centred on it.
    const QPoint top = m_button->mapToGlobal(QPoint(0, 0));
    m_menu->move(top.x() + (m_button->width() - m_menu->width()) / 2, top.y() - m_menu->height());
    m_menu->show();
    Wendrill::SetWindowTopMost(m_menu);
    m_menu->raise();
}

void RInviteComponent::onItemChosen(int index)
{
    hideMenu();
    // Only one who may invite runs an invitation, whatever menu was left.
    if (m_allowed && m_button)
        signal_inviteItemClicked(index);
}

void RInviteComponent::setAllowed(bool allowed)
{
    m_allowed = allowed;
    if (m_button)
        m_button->setVisible(allowed);
    // One who may no longer invite keeps no open menu of invitations.
    if (!allowed)
        hideMenu();
}

void RInviteComponent::hideMenu()
{
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
}

void RInviteComponent::updateInviteForChair(int newChairUserId)
{
    setAllowed(newChairUserId == m_facts.localUserId() || m_facts.isCoHost());
    hideMenu();
}

void RInviteComponent::setInviteButtonVisible(bool visible)
{
    setAllowed(visible);
}

void RInviteComponent::updateInviteForCoHost()
{
    setAllowed(m_facts.isCoHost());
    hideMenu();
}

} // namespace Zq::RDaveVOView
