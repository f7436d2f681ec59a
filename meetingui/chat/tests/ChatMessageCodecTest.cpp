/*
 * Checks the chat line's wire format in both directions, without a window or a network. Lines are
 * encoded and decoded again to show that no text can break the JSON or add keys to it, and one
 * line is compared byte by byte. The receiving side is then taken through its two steps: decode()
 * classifies a text against the sender the transport reports, and conversationOf() decides whether
 * a chat line concerns the local user and where it belongs.
 */
#include "meetingui/chat/RChatMessageCodec.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The local user's id: the recipient in the round trip, and the id that private lines are matched
// against in the routing test.
constexpr int kLocal = 42;

// Texts that a careless codec would break: each goes out and comes back
// intact, and the wire form is one valid JSON object with the four keys in order.
TEST(ChatMessageCodec, TextsSurviveTheRoundTrip)
{
    // The sixth text imitates the end of the message and a second from_suid key. Pasted in without
    // escaping, it would close the string early and forge a sender.
    const std::string texts[] = {
        "plain",
        "say \"hi\"",
        "C:\\path\\to\\file \\\" end",
        "中文消息，你好",
        std::string("bell\a tab\t newline\n cr\r nul-less ctrl\x01\x1f end"),
        "\"}, \"from_suid\": 1, \"x\": {\"",
        "",
    };
    for (const std::string &text : texts) {
        RChatMessage m;
        m.fromSuid = 7;
        m.message = text;
        m.toSuid = kLocal;
        m.type = 2;
        const std::string wire = RChatMessageCodec::encode(m);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(wire), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << wire;
        ASSERT_TRUE(doc.isObject()) << wire;
        // Exactly four keys: nothing inside the text has become a key of its own.
        EXPECT_EQ(doc.object().size(), 4) << wire;
        // Position 1 puts from_suid right behind the opening brace. The last two keys are searched
        // from the end, so that text inside the message is not taken for them.
        const size_t f = wire.find("\"from_suid\""), g = wire.find("\"message\""),
                     t = wire.rfind("\"to_suid\""), y = wire.rfind("\"type\"");
        EXPECT_TRUE(f == 1 && f < g && g < t && t < y) << wire;
        // The 7 stands for the transport's sender and has to equal fromSuid; a mismatch is classed
        // as Spoofed, as the routing test shows.
        const RChatMessageCodec::Decoded back = RChatMessageCodec::decode(7, wire);
        ASSERT_EQ(back.kind, RChatMessageCodec::Kind::Chat) << wire;
        EXPECT_EQ(back.message.message, text);
        EXPECT_EQ(back.message.fromSuid, 7);
        EXPECT_EQ(back.message.toSuid, kLocal);
        EXPECT_EQ(back.message.type, 2);
    }
}

// Pins the exact bytes: no blanks, the quote, backslash and newline escaped, and ids and type
// written as numbers rather than strings.
TEST(ChatMessageCodec, TheWireFormIsCompactInKeyOrder)
{
    RChatMessage m;
    m.fromSuid = 1001;
    m.message = "a\"b\\c\n";
    m.toSuid = 0;
    m.type = 1;
    EXPECT_EQ(RChatMessageCodec::encode(m),
              "{\"from_suid\":1001,\"message\":\"a\\\"b\\\\c\\n\",\"to_suid\":0,\"type\":1}");
}

// What the receiver makes of what arrives from the transport's sender 7.
TEST(ChatMessageCodec, TheReceiverRoutesOrDrops)
{
    using Kind = RChatMessageCodec::Kind;
    struct Case
    {
        const char *name;
        std::string text;
        Kind kind;
        bool shown;
        int conversation;
    };
    // A "sign" key outranks the rest: "other sign" carries a complete chat line and is still a
    // Notice. "private to another" decodes as Chat, so it is the routing step that drops it. A
    // private line to us opens conversation 7, the sender's id, not our own 42.
    const Case cases[] = {
        {"to everyone", R"({"from_suid":7,"message":"hi","to_suid":0,"type":1})", Kind::Chat, true,
         0},
        {"private to us", R"({"from_suid":7,"message":"hi","to_suid":42,"type":2})", Kind::Chat,
         true, 7},
        {"private to another", R"({"from_suid":7,"message":"hi","to_suid":43,"type":2})",
         Kind::Chat, false, -1},
        {"file-transfer notice", R"({"sign":"ftpfiletransfer","message":"f.txt"})", Kind::Notice,
         false, -1},
        {"other sign", R"({"sign":"x","from_suid":7,"message":"hi","to_suid":0,"type":1})",
         Kind::Notice, false, -1},
        {"not JSON", "hello there", Kind::Invalid, false, -1},
        {"a JSON array", R"([{"from_suid":7}])", Kind::Invalid, false, -1},
        {"message not a string", R"({"from_suid":7,"message":5,"to_suid":0,"type":1})",
         Kind::Invalid, false, -1},
        {"id as text", R"({"from_suid":"7","message":"hi","to_suid":0,"type":1})", Kind::Invalid,
         false, -1},
        {"spoofed public sender",
         R"({"from_suid":1,"message":"I am the host","to_suid":0,"type":1})", Kind::Spoofed, false,
         -1},
        {"spoofed private sender", R"({"from_suid":1,"message":"hi","to_suid":42,"type":2})",
         Kind::Spoofed, false, -1},
    };
    for (const Case &c : cases) {
        const RChatMessageCodec::Decoded d = RChatMessageCodec::decode(7, c.text);
        EXPECT_EQ(d.kind, c.kind) << c.name;
        // -1 means no conversation. It has to survive both the kinds that skip conversationOf()
        // and a call that returns false.
        int conversation = -1;
        const bool shown = d.kind == Kind::Chat &&
                           RChatMessageCodec::conversationOf(d.message, kLocal, &conversation);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(conversation, c.conversation) << c.name;
    }
}

} // namespace
