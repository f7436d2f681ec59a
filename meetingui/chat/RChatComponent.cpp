/*
 * Joins the meeting to its chat window: room events go in as member changes and messages, typed
 * lines go out encoded through signal_sendMsg. A received line is decoded, offered to the dialog
 * and, if the dialog takes it, handed to markUnread, while picking a conversation in the dialog
 * runs updateUnread. Both work on one list of unread conversations, which decides how the control
 * bar button looks. The meeting facts must be set before the window is shown or a user list is
 * handled, since both call them.
 */
#include "meetingui/chat/RChatComponent.h"

#include "meetingui/chat/ControlBarButton.h"
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/RChatMessageCodec.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/Reflector.h"

#include <QApplication>
#include <QSettings>

namespace Zq::RDaveVOView {

namespace {
RReflectBase *createChatComponent()
{
    // Converts by way of RIChatView, so the RReflectBase handed back is the one inside that
    // interface.
    return static_cast<RIChatView *>(new RChatComponent);
}
// Constructed during static initialization, which ties the name to the factory before anything
// here is called.
const Reflector g_reflector("RChatComponent", &createChatComponent);
} // namespace

RChatComponent::RChatComponent(QObject *parent)
    : IComponent(parent)
    , m_ratio(Wendrill::displayRadio())
{
    // Created without a parent, so no Qt parent deletes it and the destructor has to.
    m_dialog = new GIRChatMainWidget;
    connect(m_dialog, &GIRChatMainWidget::signal_itemChanged, this, &RChatComponent::updateUnread);
    connect(m_dialog, &GIRChatMainWidget::signal_appendExcludedWin, this,
            [this](WId window, bool show) {
                signal_excludedWindowListChanged(reinterpret_cast<HWND>(window), show);
            });
    connect(m_dialog, &GIRChatMainWidget::signal_sendMsg, this,
            [this](int to, int type, QString &text) { send(to, type, text); });
}

void RChatComponent::setMeetingFacts(MeetingFacts facts)
{
    // Just titleIcon is tested before its call; the joining, reconnecting and user list facts are
    // called elsewhere without a test, so they have to be filled in.
    m_facts = std::move(facts);
    if (m_dialog && m_facts.titleIcon)
        m_dialog->setTitleLogo(m_facts.titleIcon());
}

RChatComponent::~RChatComponent()
{
    delete m_dialog;
}

QWidget *RChatComponent::getHomePageButton(QWidget *parent)
{
    const QString file = m_settingsFile.isEmpty()
                             ? Wendrill::getAppConfigPath() + QStringLiteral("davevo.ini")
                             : m_settingsFile;
    Wendrill::RIniSettings settings(file);
    settings.setIniCodec("UTF-8");
    const bool enabled = settings.value(QStringLiteral("/TestControlBtn/BtnChat"), true).toBool();
    // The button is made once: later calls return the same one, whatever parent they pass, and
    // switching the setting off afterwards does not remove it. With the setting off from the start
    // none is made, which is why setButtonLook tests for it.
    if (!m_button && enabled) {
        m_buttonParent = parent;
        m_button = makeControlBarButton(parent, QStringLiteral("btnchat"));
        m_button->setAccessibleName(QStringLiteral("m_btnChat"));
        m_button->setTextAndAutoResize(tr("Chats"));
        connect(m_button, &RGraphicButton::signal_clicked, this, &RChatComponent::showChatWindow);
        m_button->show();
    }
    return m_button;
}

QWidget *RChatComponent::getHomePageWidget()
{
    return m_dialog;
}

void RChatComponent::setDisplayedWidgetTop()
{
    if (m_dialog)
        Wendrill::SetWindowTopMost(m_dialog);
}

bool RChatComponent::takesPartInChat(const rudvane::RUserInfo &info)
{
    // Everyone listed passes through here, both from the initial list and on joining. A user of
    // type 3 with eGroupType 0 who is no isProScreen entry is taken; type 2, or eGroupType 1 with
    // any type, is refused.
    const int t = info.userType;
    return !info.isProScreen && (t == 0 || t == 1 || t == 3 || t == 7 || t == 8) &&
           info.eGroupType != 1;
}

RChatUserInfo RChatComponent::toChatUser(const rudvane::RUserInfo &info)
{
    RChatUserInfo user;
    user.userId = info.userId;
    user.name = info.userName;
    user.isHandup = info.isHandup;
    user.isOnLine = info.isOnLine;
    user.isProScreen = info.isProScreen;
    user.audioState = static_cast<int>(info.audioState);
    user.videoState = static_cast<int>(info.videoState);
    user.userType = info.userType;
    user.eGroupType = info.eGroupType;
    return user;
}

void RChatComponent::onRecvIMMessage(int userId, const std::string &message)
{
    const RChatMessageCodec::Decoded decoded = RChatMessageCodec::decode(userId, message);
    if (decoded.kind != RChatMessageCodec::Kind::Chat)
        return;
    int conversation = 0;
    if (!RChatMessageCodec::conversationOf(decoded.message, localId(), &conversation))
        return;
    const QString text = QString::fromStdString(decoded.message.message);
    // Conversation 0 is the group everywhere in this class, so no member's private conversation
    // can use that id.
    const bool group = conversation == 0;
    // Only a message the dialog shows counts as unread: a dropped one would
    // light the button for a conversation the user cannot open.
    if (m_dialog &&
        !m_dialog->receiveMessage(group ? decoded.message.fromSuid : userId, text, group))
        return;
    markUnread(decoded.message.fromSuid, group);
}

void RChatComponent::updateUserName(int userId, std::string userName)
{
    if (m_dialog)
        m_dialog->renameMember(userId, userName);
}

void RChatComponent::onSendIMMessageResult(bool success, const std::string &)
{
    if (!success)
        rtraceLog(3, "RChatComponent: a chat message was not sent");
}

void RChatComponent::addChatMember(rudvane::RUserInfo &info)
{
    if (m_dialog && takesPartInChat(info))
        m_dialog->addMember(toChatUser(info));
}

// Someone who leaves is set offline in the dialog, whereas someone moved to the waiting area is
// removed from it.
void RChatComponent::onUserLeave(rudvane::RUserInfo &info)
{
    if (m_dialog)
        m_dialog->setMemberOffline(info.userId);
}

void RChatComponent::onUserJoinWaitArea(rudvane::RUserInfo &info)
{
    if (m_dialog)
        m_dialog->removeMember(info.userId);
}

void RChatComponent::showChatWindow()
{
    if (m_facts.isJoiningRoom()) {
        signal_showReconnectWidget();
        return;
    }
    if (m_facts.isReconnecting())
        return;
    if (m_dialog) {
        m_dialog->setMeetingWindow(getMainWidget());
        m_dialog->resetChat(false);
        // Shown before it is centred and raised, and after resetChat, so it appears with its
        // conversation already reset.
        m_dialog->show();
        if (QWidget *main = getMainWidget())
            Wendrill::moveWidgetCenter(m_dialog, main);
        Wendrill::SetWindowTopMost(m_dialog);
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_dialog->winId()), true);
        m_dialog->raise();
    }
    // Clears the group's mark alone: with 0 and 7 unread, 7 remains and the button stays lit.
    updateUnread(0);
}

void RChatComponent::hideChatWindow()
{
    // The unread list is left as it is. While hidden, even the current conversation counts as
    // unread when a line arrives.
    if (m_dialog && m_dialog->isVisible())
        m_dialog->hide();
}

void RChatComponent::onRoomLeave()
{
    if (m_dialog) {
        m_dialog->clearAllChats();
        m_dialog->hide();
        m_dialog->hidePopups();
        m_dialog->clearCache();
    }
    // Lets the next room's onUserList load its members; left true, that call would return before
    // reading the list.
    m_membersLoaded = false;
    m_localUserId = -1;
    setButtonLook(false);
    m_unread.clear();
}

void RChatComponent::onUserList(rudvane::RUserInfo &localUser)
{
    // A room that does not know the local user yet answers an empty record:
    // its id 0 would go out as the sender of our lines, which receivers drop
    // as forged. The id the meeting facts give stays until a real one comes.
    if (localUser.userId > 0) {
        m_localUserId = localUser.userId;
        if (m_dialog)
            m_dialog->setLocalUser(localUser.userId, QString::fromStdString(localUser.userName));
    }
    if (m_membersLoaded)
        return;
    // Added to what is listed, not in its place: members the room reported
    // before the local user stay listed.
    const std::list<rudvane::RUserInfo> users = m_facts.userList();
    // Read after the id above is stored, so the local user is left out of the member list under
    // the newest id.
    const int self = localId();
    for (const rudvane::RUserInfo &user : users)
        if (m_dialog && user.userId != self && takesPartInChat(user))
            m_dialog->addMember(toChatUser(user));
    // A join answered before the room's list came has nothing to load yet:
    // the list's own confirmation loads it (those already in the room never
    // arrive as joins, and their lines would be dropped as from strangers).
    m_membersLoaded = !users.empty();
}

void RChatComponent::appendExcludedWindow()
{
    // winId() creates the native window if there is none yet, so this also works before the dialog
    // was first shown.
    if (m_dialog)
        signal_excludedWindowListChanged(reinterpret_cast<HWND>(m_dialog->winId()), true);
}

void RChatComponent::removeChatMember(int userId)
{
    if (m_dialog)
        m_dialog->removeMember(userId);
}

void RChatComponent::activateChatWindow()
{
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->activateWindow();
        m_dialog->focusInput();
    }
}

void RChatComponent::markUnread(int id, bool group)
{
    // A private line from user 7 gives conversation 7. If that one is open in the visible window,
    // the line counts as read at once.
    const int conversation = group ? 0 : id;
    if (m_dialog && m_dialog->isVisible() && m_dialog->currentChatId() == conversation)
        return;
    setButtonLook(true);
    RIChatView::signal_chatStyleChanged(true);
    // Several lines in one conversation leave one entry, so the list holds conversations, not a
    // message count.
    if (!m_unread.contains(conversation))
        m_unread.append(conversation);
}

void RChatComponent::updateUnread(int conversation)
{
    m_unread.removeAll(conversation);
    // The button goes dark when the last unread conversation is opened: from 0 and 7, opening 7
    // keeps it lit, then opening 0 clears it.
    if (!m_unread.isEmpty()) {
        setButtonLook(true);
        RIChatView::signal_chatStyleChanged(true);
    } else {
        RIChatView::signal_chatStyleChanged(false);
        setButtonLook(false);
    }
}

void RChatComponent::setButtonLook(bool unread)
{
    if (!m_button)
        return;
    m_button->setProperty("CurStyle", unread ? 1 : 0);
    m_button->setTextAndAutoResize(tr("Chats"));
    // Style sheet rules that select on a property are not evaluated again when it changes; setting
    // the style repolishes the button, so this has to follow setProperty.
    m_button->setStyle(QApplication::style());
}

void RChatComponent::send(int toSuid, int type, const QString &text)
{
    // Until the room names the local user a line would go out from user 0,
    // which every receiver drops as forged: it is not sent.
    if (localId() <= 0) {
        rtraceLog(2,
                  "RChatComponent: a chat message was not sent: the local user is not known yet");
        return;
    }
    RChatMessage message;
    message.fromSuid = localId();
    message.message = text.toStdString();
    // Type 1 is a group line: send(42, 1, text) carries toSuid 0 and an empty recipient list. Any
    // other type goes to one member: send(42, 2, text) carries toSuid 42 and the list holds 42.
    message.toSuid = type == 1 ? 0 : toSuid;
    message.type = type;
    std::list<int> recipients;
    if (type != 1)
        recipients.push_back(toSuid);
    signal_sendMsg(recipients, RChatMessageCodec::encode(message));
}

} // namespace Zq::RDaveVOView
