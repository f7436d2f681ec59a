#pragma once

#include <boost/signals2/signal.hpp>

#include <list>
#include <string>

#include "qtcore/views/RIView.h"
#include "qtcore/views/RViewFacadeTypes.h"
#include "wendrill_export.h"

// The in-meeting chat: its button and its window with a public and one
// private conversation per member. Messages travel as the chat message JSON
// that the chat component's codec (RChatMessageCodec, meetingui/chat/) writes
// and reads; the sender of a received message is the transport's user id,
// and chat text is shown as plain text.
class WENDRILL_EXPORT RIChatView : public RIView
{
public:
    RIChatView();
    ~RIChatView() override;

    // An instant message arrived from userId (the transport's sender).
    virtual void onRecvIMMessage(int userId, const std::string &message) = 0;
    virtual void updateUserName(int userId, std::string userName) = 0;
    virtual void onSendIMMessageResult(bool success, const std::string &errorReason) = 0;
    virtual void addChatMember(rudvane::RUserInfo &info) = 0;
    virtual void onUserLeave(rudvane::RUserInfo &info) = 0;
    virtual void onUserJoinWaitArea(rudvane::RUserInfo &info) = 0;
    virtual void showChatWindow() = 0;
    virtual void hideChatWindow() = 0;
    virtual void onRoomLeave() = 0;
    virtual void onUserList(rudvane::RUserInfo &localUser) = 0;
    virtual void appendExcludedWindow() = 0;
    virtual void removeChatMember(int userId) = 0;
    virtual void activateChatWindow() = 0;
    virtual void changeMeetSkin() = 0;

    // The chat message JSON to send; no ids for everyone, else the addressee.
    boost::signals2::signal<void(const std::list<int> &toUserIds, const std::string &message)>
        signal_sendMsg;
    boost::signals2::signal<void(bool hasUnread)> signal_chatStyleChanged;
};
