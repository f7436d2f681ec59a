#include "meetingui/chat/RSignRecordData.h"

#include "platform/corelib/RLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

bool text(const QJsonObject &o, const char *key, QString &out)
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

bool number(const QJsonObject &o, const char *key, int &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) {
        out = 0;
        return true;
    }
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    out = static_cast<int>(d);
    return true;
}

bool flag(const QJsonObject &o, const char *key, bool &out)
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

} // namespace

RSignRecordList RSignRecordList::fromJson(const std::string &json, bool *ok)
{
    RSignRecordList list;
    if (ok)
        *ok = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    const QJsonValue groups = doc.object().value(QLatin1String("group_list"));
    if (error.error != QJsonParseError::NoError || !doc.isObject() ||
        !(groups.isArray() || groups.isUndefined() || groups.isNull())) {
        rtraceLog(3, "RSignRecordList::fromJson: not a sign-in list, {0} bytes", json.size());
        return list;
    }
    int index = 0;
    for (const QJsonValue &v : groups.toArray()) {
        RSignRecord r;
        const QJsonObject o = v.toObject();
        bool good = v.isObject() && text(o, "chairName", r.chairName) &&
                    text(o, "description", r.description) && text(o, "startTime", r.startTime) &&
                    text(o, "endTime", r.endTime) && text(o, "currentTime", r.currentTime) &&
                    number(o, "duration", r.duration) && text(o, "signId", r.signId) &&
                    flag(o, "currentSign", r.currentSign) && number(o, "signCount", r.signCount);
        const QJsonValue users = o.value(QLatin1String("user_list"));
        good = good && (users.isArray() || users.isUndefined() || users.isNull());
        for (const QJsonValue &u : users.toArray()) {
            RSignMember m;
            const QJsonObject mo = u.toObject();
            if (u.isObject() && text(mo, "userName", m.userName) &&
                text(mo, "signTime", m.signTime))
                r.members.push_back(m);
            else
                rtraceLog(3, "RSignRecordList::fromJson: a member of sign-in {0} left out", index);
        }
        if (good)
            list.records.push_back(r);
        else
            rtraceLog(3, "RSignRecordList::fromJson: sign-in {0} left out, of the wrong shape",
                      index);
        ++index;
    }
    if (ok)
        *ok = true;
    return list;
}

RSignStateInfo RSignStateInfo::fromJson(const std::string &json, bool *ok)
{
    RSignStateInfo state;
    if (ok)
        *ok = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    QJsonObject o = doc.object();
    if (o.value(QLatin1String("stateDetail")).isObject())
        o = o.value(QLatin1String("stateDetail")).toObject();
    RSignStateInfo read;
    const bool good =
        error.error == QJsonParseError::NoError && doc.isObject() &&
        text(o, "status", read.status) && text(o, "chairName", read.chairName) &&
        text(o, "description", read.description) && text(o, "signId", read.signId) &&
        number(o, "duration", read.duration) && text(o, "startTime", read.startTime) &&
        flag(o, "currentSign", read.currentSign) && text(o, "endTime", read.endTime) &&
        number(o, "signCount", read.signCount) && text(o, "currentTime", read.currentTime);
    if (!good) {
        rtraceLog(3, "RSignStateInfo::fromJson: not a sign-in state, {0} bytes", json.size());
        return state;
    }
    if (read.status.isEmpty())
        read.status = QStringLiteral("-1");
    if (ok)
        *ok = true;
    return read;
}

QVector<RSignMember> signMembersFromJson(const std::string &json)
{
    QVector<RSignMember> out;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    for (const QJsonValue &u : doc.object().value(QLatin1String("user_list")).toArray()) {
        RSignMember m;
        const QJsonObject o = u.toObject();
        if (u.isObject() && text(o, "userName", m.userName) && text(o, "signTime", m.signTime))
            out.push_back(m);
    }
    return out;
}
