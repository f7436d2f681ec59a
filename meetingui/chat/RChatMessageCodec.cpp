/*
 * Writes a chat message as JSON by hand, reads one back through Qt's parser, and picks the
 * conversation a received one is filed under. Of decode()'s results only Kind::Chat carries a
 * filled message, so the kind has to be checked before the message goes on to conversationOf().
 * Nothing is kept between calls.
 */
#include "meetingui/chat/RChatMessageCodec.h"

#include "platform/corelib/RJsonEscape.h"
#include "platform/corelib/RLog.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <limits>

namespace {

void appendEscaped(std::string &out, const std::string &utf8)
{
    // Invalid UTF-8 becomes U+FFFD, so the text is always valid JSON.
    out += '"';
    Zq::RJsonEscape::append(out, utf8);
    out += '"';
}

// A JSON number that is a whole int.
bool readInt(const QJsonObject &object, const char *key, int *value)
{
    const QJsonValue v = object.value(QLatin1String(key));
    // A missing member reads as Undefined, which is no double either, so this also rejects absent
    // keys.
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The range is checked before the cast because converting an out-of-range double to int is
    // undefined. 3.0 passes; 2.5 and 3000000000 do not.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return false;
    *value = static_cast<int>(d);
    return true;
}

} // namespace

std::string RChatMessageCodec::encode(const RChatMessage &message)
{
    std::string out = "{\"from_suid\":" + std::to_string(message.fromSuid) + ",\"message\":";
    appendEscaped(out, message.message);
    out += ",\"to_suid\":" + std::to_string(message.toSuid) +
           ",\"type\":" + std::to_string(message.type) + "}";
    return out;
}

RChatMessageCodec::Decoded RChatMessageCodec::decode(int senderId, const std::string &text)
{
    Decoded result;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        rtraceLog(3, "RChatMessageCodec::decode not a chat message from {0}", senderId);
        return result;
    }
    const QJsonObject object = doc.object();
    // Tested before the chat members, so an object with "sign" is a notice even if it would also
    // read as a chat message.
    if (object.contains(QLatin1String("sign"))) {
        result.kind = Kind::Notice;
        return result;
    }
    RChatMessage m;
    const QJsonValue message = object.value(QLatin1String("message"));
    if (!message.isString() || !readInt(object, "from_suid", &m.fromSuid) ||
        !readInt(object, "to_suid", &m.toSuid) || !readInt(object, "type", &m.type)) {
        rtraceLog(3, "RChatMessageCodec::decode malformed chat message from {0}", senderId);
        return result;
    }
    m.message = message.toString().toStdString();
    if (m.fromSuid != senderId) {
        rtraceLog(3, "RChatMessageCodec::decode from_suid {0} differs from the sender {1}",
                  m.fromSuid, senderId);
        result.kind = Kind::Spoofed;
        return result;
    }
    result.kind = Kind::Chat;
    result.message = std::move(m);
    return result;
}

bool RChatMessageCodec::conversationOf(const RChatMessage &message, int localUserId,
                                       int *conversation)
{
    // With local id 7, a type 1 message from 5 goes to conversation 0 whatever its toSuid; type 2
    // from 5 to 7 goes to 5; type 2 from 5 to 9 returns false and leaves *conversation untouched.
    if (message.type == 1) {
        *conversation = 0;
        return true;
    }
    if (message.toSuid != localUserId)
        return false;
    *conversation = message.fromSuid;
    return true;
}
