/*
 * Reads single fields of a JSON object by key and checks their type without converting. When a
 * reader returns false, it leaves the out value untouched.
 */
#include "meetingui/chat/private/ChatJsonFields.h"

#include <QJsonValue>

#include <cmath>

namespace ChatJsonFields {

bool readText(const QJsonObject &o, const char *key, QString &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) {
        out.clear();
        return true;
    }
    if (!v.isString())
        return false;
    out = v.toString();
    return true;
}

bool readInt(const QJsonObject &o, const char *key, int &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) {
        out = 0;
        return true;
    }
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // JSON numbers are doubles: 3.0 passes, 3.5 and 2147483648 do not. The range is checked before
    // the cast, which is undefined for a value an int cannot hold.
    if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    out = static_cast<int>(d);
    return true;
}

bool readFlag(const QJsonObject &o, const char *key, bool &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) {
        out = false;
        return true;
    }
    if (!v.isBool())
        return false;
    out = v.toBool();
    return true;
}

} // namespace ChatJsonFields
