#pragma once

#include <string>

#include "mivarexwindow_export.h"

// One chat message as it travels between terminals.
struct RChatMessage
{
    int fromSuid = 0;
    std::string message; // UTF-8
    int toSuid = 0;
    // 1: to everyone; any other value: private, to toSuid.
    int type = 1;
};

// The one codec of the chat message JSON, used by the sending and the
// receiving side alike: {"from_suid":N,"message":"…","to_suid":N,"type":N},
// keys in that order, compact, UTF-8.
class MIVAREXWINDOW_EXPORT RChatMessageCodec
{
public:
    enum class Kind {
        Chat,    // a chat message from the transport's sender
        Notice,  // an object with "sign" (a file-transfer notice or other): not shown
        Invalid, // not a JSON object, or a member missing or of the wrong type
        Spoofed, // "from_suid" names someone else than the transport's sender
    };
    struct Decoded
    {
        Kind kind = Kind::Invalid;
        RChatMessage message;
    };

    static std::string encode(const RChatMessage &message);

    // Reads an instant message that the transport delivered from `senderId`.
    // The transport's sender is the sender: a message whose "from_suid"
    // differs is dropped (and logged, without its text).
    static Decoded decode(int senderId, const std::string &text);

    // The conversation a received chat message belongs to, by the rules of
    // the receiver whose id is `localUserId`: 0 for the public one, the
    // sender's id for a private message to us. False: not for us, dropped.
    // The unread mark and the stored message both go under this id.
    static bool conversationOf(const RChatMessage &message, int localUserId, int *conversation);
};
