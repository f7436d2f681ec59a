/*
 * Builds the live list's outgoing bus messages and reads the incoming state changes. send()
 * numbers an envelope, encodes it and returns the process's reply, while parseLiveState() fills
 * its result only after all checks pass, so a failed parse leaves the caller's record untouched.
 */
#include "plugins/live/LiveMessages.h"

#include "platform/plugincore/RQtProcess.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>

namespace Lives {
namespace Messages {

namespace {

std::atomic<int> g_lastId{0};

// Ids run from 1 to 2147483647 and then start at 1 again, so 0 is never sent. A failed exchange
// reloads current, so threads racing here get different ids.
int nextId()
{
    int current = g_lastId.load();
    int next = 0;
    do {
        next = current >= 2147483647 ? 1 : current + 1;
    } while (!g_lastId.compare_exchange_weak(current, next));
    return next;
}

} // namespace

QString send(RQtProcess *process, const char *endpoint, const std::string &data, const char *to,
             int action, const char *sign, const char *from)
{
    if (!process)
        return QString();
    slothjson::RMessage_t message;
    message.header.id = static_cast<std::uint64_t>(nextId());
    message.header.sign = sign;
    message.header.endpoint = endpoint;
    message.header.to = to;
    message.header.from = from;
    message.header.schema = 0;
    message.header.action = action;
    message.data = data;
    const std::string text = encode(message);
    if (text.empty())
        return QString();
    return process->sendMessage(text);
}

} // namespace Messages

bool parseLiveState(const std::string &text, LiveState &out)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!doc.isObject())
        return false;
    const QJsonObject object = doc.object();
    const QJsonValue confid = object.value(QStringLiteral("confid"));
    if (!confid.isString())
        return false;
    const QJsonValue state =
        object.value(QStringLiteral("content")).toObject().value(QStringLiteral("state"));
    // A missing state counts as 0, but one of another type, such as the text "1" or null, rejects
    // the whole message.
    if (!state.isUndefined() && !state.isDouble())
        return false;
    out.confid = confid.toString().toStdString();
    out.state = state.toInt(0);
    return true;
}

} // namespace Lives
