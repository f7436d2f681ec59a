#pragma once

// The host's end of the meeting program's channel for tests that run the
// program in their own process: frames handed to the program arrive as the
// standard-stream channel delivers them, through its signal.
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCMessage.h"
#include "platform/ipc/IPCSerialize.h"

namespace meetingtest {

class HostChannel : public IPCChannelQt
{
public:
    bool Open(const QString &) override { return true; }
    void Close() override {}
    bool Send(const IPCMessage &) override { return true; }

    void hand(const QString &payload)
    {
        Q_EMIT signal_MessageReceived(IPCMessage(IPCMessage::encodeMessage(payload)));
    }

    // The host's login, then at once its join of the room as "me".
    void handLoginAndJoin(const zqpaas::Configuration &login, const QString &roomId)
    {
        hand(IPCSerialize::toJosonString(IPCSerialize::KEY_INITIALIZE, login));
        zqpaas::RoomConfiguration room;
        room.userName = "me";
        hand(IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETING, roomId, room));
    }
};

} // namespace meetingtest
