#pragma once

#include "meetingui/chat/RRtcChatListView.h"
#include "meetingui/mainwindow/IComponent.h"
#include "qtcore/views/RIChatView.h"

#include <functional>
#include <list>

#include "mivarexwindow_export.h"

class GIRChatMainWidget;
class RGraphicButton;

namespace Zq::RDaveVOView {

// The in-meeting chat: the control-bar button ("btnchat", "CurStyle" 1 while
// a conversation holds unread messages), the chat window, and the chat
// message JSON both ways. What it needs of the meeting comes through
// MeetingFacts until the meeting context is built.
class MIVAREXWINDOW_EXPORT RChatComponent : public IComponent, public RIChatView
{
    Q_OBJECT
public:
    // The local user as the room reported it, else as the meeting facts give
    // it; 0 or less while neither knows.
    int localId() const { return m_localUserId >= 0 ? m_localUserId : m_facts.localUserId(); }

    struct MeetingFacts
    {
        std::function<int()> localUserId = [] { return 0; };
        std::function<bool()> isJoiningRoom = [] { return false; };
        std::function<bool()> isReconnecting = [] { return false; };
        std::function<std::list<rudvane::RUserInfo>()> userList = [] {
            return std::list<rudvane::RUserInfo>();
        };
        // The meeting's title icon, below the program folder; empty: none.
        std::function<QString()> titleIcon = [] { return QString(); };
    };

    explicit RChatComponent(QObject *parent = nullptr);
    ~RChatComponent() override;

    // The facts in force; the chat window's logo is the title icon they name.
    void setMeetingFacts(MeetingFacts facts);
    // Where "/TestControlBtn/BtnChat" is read; the program's "davevo.ini" by default.
    void setSettingsFile(const QString &file) { m_settingsFile = file; }

    QWidget *getHomePageButton(QWidget *parent) override;
    QWidget *getMoreHomePageButton(QWidget *) override { return nullptr; }
    QWidget *getHomePageWidget() override;
    int getID() const override { return 8; }
    Role role() const override { return Role_ToolBar; }

    void setDisplayedWidgetTop() override;
    void onRecvIMMessage(int userId, const std::string &message) override;
    void updateUserName(int userId, std::string userName) override;
    void onSendIMMessageResult(bool success, const std::string &errorReason) override;
    void addChatMember(rudvane::RUserInfo &info) override;
    void onUserLeave(rudvane::RUserInfo &info) override;
    void onUserJoinWaitArea(rudvane::RUserInfo &info) override;
    void showChatWindow() override;
    void hideChatWindow() override;
    void onRoomLeave() override;
    void onUserList(rudvane::RUserInfo &localUser) override;
    void appendExcludedWindow() override;
    void removeChatMember(int userId) override;
    void activateChatWindow() override;
    void changeMeetSkin() override {}

    static bool takesPartInChat(const rudvane::RUserInfo &info);
    static RChatUserInfo toChatUser(const rudvane::RUserInfo &info);

    GIRChatMainWidget *dialog() const { return m_dialog; }
    RGraphicButton *button() const { return m_button; }
    QList<int> unreadConversations() const { return m_unread; }

private:
    void markUnread(int id, bool group);
    void updateUnread(int conversation);
    void setButtonLook(bool unread);
    void send(int toSuid, int type, const QString &text);

    RGraphicButton *m_button = nullptr;
    GIRChatMainWidget *m_dialog = nullptr;
    QWidget *m_buttonParent = nullptr;
    float m_ratio = 1.0f;
    QList<int> m_unread;
    bool m_membersLoaded = false;
    // The local user as the room reported it; -1 until then.
    int m_localUserId = -1;
    MeetingFacts m_facts;
    QString m_settingsFile;
};

} // namespace Zq::RDaveVOView
