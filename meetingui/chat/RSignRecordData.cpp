/*
 * Parses the JSON texts for sign-in lists, states and members into plain structs. Each object is
 * read field by field through the shared readText, readInt and readFlag helpers, and the first one
 * to return false rejects that object. A rejected list entry or member costs only itself, while a
 * state is taken whole or not at all.
 */
#include "meetingui/chat/RSignRecordData.h"

#include "meetingui/chat/private/ChatJsonFields.h"

#include "platform/corelib/RLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using ChatJsonFields::readFlag;
using ChatJsonFields::readInt;
using ChatJsonFields::readText;

RSignRecordList RSignRecordList::fromJson(const std::string &json, bool *ok)
{
    RSignRecordList list;
    // Set to false up front so that the early return below already reports failure.
    if (ok)
        *ok = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    const QJsonValue groups = doc.object().value(QLatin1String("group_list"));
    // A missing or null "group_list" counts as an empty list: {} succeeds with no records, while
    // {"group_list": 5} or a top-level array fails.
    if (error.error != QJsonParseError::NoError || !doc.isObject() ||
        !(groups.isArray() || groups.isUndefined() || groups.isNull())) {
        rtraceLog(3, "RSignRecordList::fromJson: not a sign-in list, {0} bytes", json.size());
        return list;
    }
    int index = 0;
    for (const QJsonValue &v : groups.toArray()) {
        RSignRecord r;
        const QJsonObject o = v.toObject();
        // The chain stops at the first bad field and may leave r half filled, which does no harm
        // as r is stored only when good holds.
        bool good =
            v.isObject() && readText(o, "chairName", r.chairName) &&
            readText(o, "description", r.description) && readText(o, "startTime", r.startTime) &&
            readText(o, "endTime", r.endTime) && readText(o, "currentTime", r.currentTime) &&
            readInt(o, "duration", r.duration) && readText(o, "signId", r.signId) &&
            readFlag(o, "currentSign", r.currentSign) && readInt(o, "signCount", r.signCount);
        const QJsonValue users = o.value(QLatin1String("user_list"));
        good = good && (users.isArray() || users.isUndefined() || users.isNull());
        // A bad member does not spoil its record: with three users, one of them a bare string, two
        // are kept. signCount comes from its own field, so it need not equal members.size().
        for (const QJsonValue &u : users.toArray()) {
            RSignMember m;
            const QJsonObject mo = u.toObject();
            if (u.isObject() && readText(mo, "userName", m.userName) &&
                readText(mo, "signTime", m.signTime))
                r.members.push_back(m);
            else
                rtraceLog(3, "RSignRecordList::fromJson: a member of sign-in {0} left out", index);
        }
        if (good)
            list.records.push_back(r);
        else
            rtraceLog(3, "RSignRecordList::fromJson: sign-in {0} left out, of the wrong shape",
                      index);
        // Counts dropped entries too, so the logged number is the zero-based position in the
        // input, not in the resulting list.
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
    // Steps into the wrapper only when "stateDetail" is an object; otherwise the fields are read
    // from the outer object.
    if (o.value(QLatin1String("stateDetail")).isObject())
        o = o.value(QLatin1String("stateDetail")).toObject();
    // Read into a second object so that a failure halfway returns the untouched default, not a mix
    // of both.
    RSignStateInfo read;
    const bool good =
        error.error == QJsonParseError::NoError && doc.isObject() &&
        readText(o, "status", read.status) && readText(o, "chairName", read.chairName) &&
        readText(o, "description", read.description) && readText(o, "signId", read.signId) &&
        readInt(o, "duration", read.duration) && readText(o, "startTime", read.startTime) &&
        readFlag(o, "currentSign", read.currentSign) && readText(o, "endTime", read.endTime) &&
        readInt(o, "signCount", read.signCount) && readText(o, "currentTime", read.currentTime);
    if (!good) {
        rtraceLog(3, "RSignStateInfo::fromJson: not a sign-in state, {0} bytes", json.size());
        return state;
    }
    // An empty status is treated as no sign-in, and the read still counts as successful.
    if (read.status.isEmpty())
        read.status = QStringLiteral("-1");
    if (ok)
        *ok = true;
    return read;
}

// Reports no errors: unparsable text gives an empty document, hence an empty vector, the same
// result as a sign-in nobody has joined.
QVector<RSignMember> signMembersFromJson(const std::string &json)
{
    QVector<RSignMember> out;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    for (const QJsonValue &u : doc.object().value(QLatin1String("user_list")).toArray()) {
        RSignMember m;
        const QJsonObject o = u.toObject();
        if (u.isObject() && readText(o, "userName", m.userName) &&
            readText(o, "signTime", m.signTime))
            out.push_back(m);
    }
    return out;
}
