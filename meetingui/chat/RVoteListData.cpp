/*
 * Turns the service's JSON text into the window's copy of the polls in two steps. The outer
 * object, its token and its list must hold up, or the whole result is empty; after that a bad item
 * costs just itself.
 */
#include "meetingui/chat/RVoteListData.h"

#include "meetingui/chat/private/ChatJsonFields.h"

#include "platform/corelib/RLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

using ChatJsonFields::readInt;
using ChatJsonFields::readText;

RVoteListCopy RVoteListCopy::fromJson(const std::string &json, bool *ok)
{
    RVoteListCopy copy;
    // Starts as false, so the early returns need not report their failure one by one.
    if (ok)
        *ok = false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        rtraceLog(3, "RVoteListCopy::fromJson: not a vote list, {0} bytes", json.size());
        return copy;
    }
    const QJsonObject root = doc.object();
    if (!readText(root, "token", copy.token)) {
        rtraceLog(3, "RVoteListCopy::fromJson: the token is not a text");
        copy.token.clear();
        return copy;
    }
    const QJsonValue list = root.value(QLatin1String("votelist"));
    // A missing or null list passes and counts as no polls: {"token":"x"} gives true and no items,
    // while "votelist":{} is refused.
    if (!list.isUndefined() && !list.isNull() && !list.isArray()) {
        rtraceLog(3, "RVoteListCopy::fromJson: the poll list is not a list");
        copy.token.clear();
        return copy;
    }
    const QJsonArray items = list.toArray();
    int index = 0;
    for (const QJsonValue &v : items) {
        RVoteListItemData item;
        const QJsonObject o = v.toObject();
        // The first bad field stops the chain, and the half-filled item is thrown away.
        const bool good = v.isObject() && readText(o, "surveyName", item.name) &&
                          readText(o, "opUrl", item.manageUrl) &&
                          readText(o, "voteUrl", item.voteUrl) && readText(o, "id", item.id) &&
                          readText(o, "createDate", item.createDate) &&
                          readInt(o, "answerStatus", item.answerStatus) &&
                          readInt(o, "surveyState", item.surveyState);
        if (good)
            copy.items.push_back(item);
        else
            rtraceLog(3, "RVoteListCopy::fromJson: poll {0} left out, of the wrong shape", index);
        // Counts the refused items too, so the log gives the place in the service's array: of
        // three polls with the second bad, it names 1.
        ++index;
    }
    if (ok)
        *ok = true;
    return copy;
}
