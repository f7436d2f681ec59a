/*
 * Wraps request data in an envelope with a fresh id, hands the encoded text to the message process
 * and returns its reply. It also reads two values from the user's configuration. The id counter is
 * the only shared state; it is atomic, so callers on different threads get different ids until the
 * counter wraps.
 */
#include "plugins/meetingpage/MeetingMessages.h"

#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/RUserConfigFolder.h"
#include "qtcore/helpers/RIniSettings.h"

#include <QCoreApplication>
#include <QSettings>

#include <atomic>

namespace Pelmark {
namespace Messages {

namespace {

std::atomic<int> g_lastId{0};

int nextId()
{
    int current = g_lastId.load();
    int next = 0;
    // If another thread took the number first, the failed exchange loads the newer value into
    // current and the loop computes the next id again.
    do {
        // Wraps before the int would overflow: 2147483647 is followed by 1, so 0 is never given
        // out.
        next = current >= 2147483647 ? 1 : current + 1;
    } while (!g_lastId.compare_exchange_weak(current, next));
    return next;
}

QString organisation()
{
    return RUserConfigFolder::organisation();
}

} // namespace

slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint, const char *to,
                                            const char *from, int schema, int action)
{
    slothjson::RMessageHeader_t header;
    header.id = static_cast<std::uint64_t>(nextId());
    header.sign = sign;
    header.endpoint = endpoint;
    header.to = to;
    header.from = from;
    header.traces.clear();
    header.schema = schema;
    header.action = action;
    return header;
}

slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header, const std::string &data)
{
    slothjson::RMessage_t message;
    message.header = header;
    message.data = data;
    return message;
}

QString send(RQtProcess *process, const char *sign, const char *endpoint, const char *to,
             const char *from, int action, const std::string &data)
{
    const slothjson::RMessage_t message =
        make_msg(make_msg_header(sign, endpoint, to, from, 0, action), data);
    // The envelope is built before this test, so a call without a process still uses up an id.
    if (!process)
        return QString();
    const std::string text = encode(message);
    // encode reports failure as an empty text; no message goes out then, and the caller sees the
    // same empty reply as without a process.
    if (text.empty())
        return QString();
    return process->sendMessage(text);
}

QString readAppId()
{
    Wendrill::RIniSettings settings(QSettings::IniFormat, QSettings::UserScope, organisation(),
                                    QStringLiteral("AppConfig"));
    return settings.value(QStringLiteral("AppId")).toString();
}

void readMyConferenceId(QString &out)
{
    Wendrill::RIniSettings settings(QSettings::IniFormat, QSettings::UserScope, organisation(),
                                    QStringLiteral("UserConfig"));
    out = settings.value(QStringLiteral("MyConferenceID")).toString();
}

} // namespace Messages
} // namespace Pelmark
