// libFuzzer target over the chat codec's reader: any text as an instant
// message from a peer, with the sender the transport names taken from the
// input's first bytes. A message read as chat must be the transport's
// sender's, encode again and read back the same; its conversation is looked
// up as the receiver does.
#include "meetingui/chat/RChatMessageCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    std::int32_t sender = 0;
    std::memcpy(&sender, data, sizeof sender);
    const std::string text(reinterpret_cast<const char *>(data + 4), size - 4);
    const RChatMessageCodec::Decoded d = RChatMessageCodec::decode(sender, text);
    if (d.kind != RChatMessageCodec::Kind::Chat)
        return 0;
    if (d.message.fromSuid != sender)
        std::abort();
    const RChatMessageCodec::Decoded again =
        RChatMessageCodec::decode(sender, RChatMessageCodec::encode(d.message));
    if (again.kind != RChatMessageCodec::Kind::Chat ||
        again.message.fromSuid != d.message.fromSuid || again.message.toSuid != d.message.toSuid ||
        again.message.type != d.message.type || again.message.message != d.message.message)
        std::abort();
    int conversation = 0;
    for (int local : {0, d.message.toSuid, sender})
        RChatMessageCodec::conversationOf(d.message, local, &conversation);
    return 0;
}
