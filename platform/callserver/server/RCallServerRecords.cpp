// The records one terminal sends the others beyond joins, chat and the
// controls of RCallServer.cpp: the share and its pauses, marks on the shared
// screen, byte messages (sign-in and votes), terminals' own states, captions, the waiting room,
// roll call, locks, layouts and co-hosts.
//
// Each carries its content in "args", relayed as it came (the frame's bound
// holds it), with "from" the sender the server knows. Who may send it is the
// server's to check, since the others take it as the chair's word.
#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/RCallServerMedia.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

const QString kRelayOp = QStringLiteral("op");

// Who may send a record.
enum class Sender {
    Anyone,
    Chair,
    ChairOrCoHost,
};
// Who is told of it.
enum class Audience {
    Others,
    Everyone,  // the sender too, as the confirmation of what it set
    Addressed, // the terminals of "to" (the others when empty)
};

struct Row
{
    const char *op;
    Sender sender;
    Audience audience;
};

// The share and the co-hosts keep state of their own and are handled apart.
const Row kRows[] = {
    {"mark", Sender::Anyone, Audience::Others},
    {"bytes", Sender::Anyone, Audience::Addressed},
    // A terminal's own states for the others (who may steer its camera).
    {"status", Sender::Anyone, Audience::Others},
    {"subtitle", Sender::ChairOrCoHost, Audience::Everyone},
    // The chair admitting or refusing those waiting.
    {"waitingRoom", Sender::ChairOrCoHost, Audience::Everyone},
    {"callWaiting", Sender::Chair, Audience::Everyone},
    {"rollCall", Sender::Chair, Audience::Everyone},
    {"lockConf", Sender::Chair, Audience::Everyone},
    {"lockVideo", Sender::Chair, Audience::Everyone},
    {"layout", Sender::Chair, Audience::Everyone},
};

// A roll-call list's id as the server keys it: decimal text of a 64-bit
// unsigned id (how clients write ids whole) or a whole non-negative number
// below 2^64 (how earlier clients wrote them), both written back as plain
// decimal text, so that "007", "7" and 7 name one list. A negative, a
// fraction, text with other characters, an empty text or one past 64 bits
// names no list; false then.
bool rollCallIdOf(const QJsonValue &v, QString &id)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!(d >= 0 && d < 18446744073709551616.0) || d != std::floor(d))
            return false;
        id = QString::number(d, 'f', 0);
        return true;
    }
    if (!v.isString())
        return false;
    const QString text = v.toString();
    if (text.isEmpty() || text.size() > 20)
        return false;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        const quint64 digit = static_cast<quint64>(c.unicode() - '0');
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    id = QString::number(value);
    return true;
}

} // namespace

bool RCallServer::relay(Client *client, Meeting &m, const QString &op, const QJsonObject &record)
{
    ZQ_RUN_ON(m_thread);
    const int32_t from = client->termid;
    const bool chair = m.chair == from;
    const QJsonObject args = record.value("args").toObject();
    QJsonObject out{{kRelayOp, op}, {"conf", client->conf}, {"from", from}, {"args", args}};

    if (op == QLatin1String("shareAsk")) {
        // Whether a share would be taken now: no one else holds it.
        const bool ok = m.sharer == 0 || m.sharer == from;
        send(client, QJsonObject{{kRelayOp, "shareAnswer"}, {"ok", ok}});
        return true;
    }
    if (op == QLatin1String("share")) {
        const QString state = args.value("state").toString();
        if (state == QLatin1String("start")) {
            if (m.sharer != 0 && m.sharer != from) {
                refuse(client, QStringLiteral("a share while another terminal shares"), op);
                return true;
            }
            m.sharer = from;
            m.share = QJsonObject{{"owner", from},
                                  {"avtype", args.value("avtype").toInt()},
                                  {"sharedaudio", args.value("sharedaudio").toInt()},
                                  {"paused", false}};
        } else if (state == QLatin1String("status")) {
            if (m.sharer != from) {
                refuse(client, QStringLiteral("a share's pause or marks not from its owner"));
                return true;
            }
            if (args.value("pauseChanged").toBool())
                m.share.insert("paused", args.value("paused").toBool());
        } else if (state == QLatin1String("stop")) {
            // The owner ends its share; the chair ends anyone's, the one it
            // names. The end of an own share ends no other: one already over
            // (its release after its close) ends nothing, and another's
            // started since goes on.
            const bool own = args.value("own").toBool();
            const int32_t target = termOf(args.value("target"));
            if (own && m.sharer == 0)
                return true;
            if (m.sharer == 0 || (m.sharer != from && (own || !chair)) ||
                (target != 0 && target != m.sharer)) {
                refuse(client, QStringLiteral("the end of a share not its owner's"));
                return true;
            }
        } else {
            refuse(client, QStringLiteral("a share record of no known state"));
            return true;
        }
        out.insert("owner", m.sharer);
        if (state == QLatin1String("stop")) {
            m_media->endShare(client->conf, m.sharer);
            m.sharer = 0;
            m.share = QJsonObject();
        }
        // The owner is told only of an end the chair made.
        sendToMeeting(client->conf, out, out.value("owner").toInt() == from ? from : 0);
        return true;
    }
    if (op == QLatin1String("rollCallStatus")) {
        // The roll call as it stands, for anyone in the meeting.
        send(client, QJsonObject{{kRelayOp, "rollCallStatus"}, {"status", rollCallStatus(m)}});
        return true;
    }
    if (op == QLatin1String("waitingList")) {
        // Who waits, for those who may let them in.
        if (!chair && m.cohosts.count(client->suid) == 0) {
            refuse(client,
                   QStringLiteral("the waiting list asked by one not the chair or a co-host"), op);
            return true;
        }
        send(client, QJsonObject{{kRelayOp, "waitingList"}, {"members", waitingMembers(m)}});
        return true;
    }
    if (op == QLatin1String("cohosts")) {
        if (!chair) {
            refuse(client, QStringLiteral("co-hosts set by one not the chair"), op);
            return true;
        }
        const bool add = args.value("opttype").toInt() == 1;
        for (const QJsonValue &v : args.value("suids").toArray()) {
            const qint64 suid = suidOf(v);
            if (add && m.cohosts.size() < static_cast<size_t>(kMaxTerminals))
                m.cohosts.insert(suid);
            else if (!add)
                m.cohosts.erase(suid);
        }
        sendToMeeting(client->conf, out);
        return true;
    }

    const Row *row = nullptr;
    for (const Row &r : kRows)
        if (op == QLatin1String(r.op))
            row = &r;
    if (!row)
        return false;
    const bool cohost = m.cohosts.count(client->suid) != 0;
    if ((row->sender == Sender::Chair && !chair) ||
        (row->sender == Sender::ChairOrCoHost && !chair && !cohost)) {
        refuse(client,
               QStringLiteral("\"%1\" from one not the chair%2")
                   .arg(op, row->sender == Sender::ChairOrCoHost ? " or a co-host" : ""),
               op);
        return true;
    }
    // A list no client can name again would be kept and told as id 0.
    QString rollCallId;
    if (op == QLatin1String("rollCall") && args.value("kind").toString() == QLatin1String("list") &&
        !rollCallIdOf(args.value("rcid"), rollCallId)) {
        refuse(client, QStringLiteral("a roll-call list of no valid id"), op);
        return true;
    }
    switch (row->audience) {
    case Audience::Others:
        sendToMeeting(client->conf, out, from);
        break;
    case Audience::Everyone:
        sendToMeeting(client->conf, out);
        break;
    case Audience::Addressed:
        sendToListed(client, m, record.value("to").toArray(), out);
        break;
    }
    // What the server itself does of the waiting room's records, once all
    // were told: the chair's switch holds (or lets in) later entrants, and
    // its admit and refusal let in or send away those waiting.
    const QString conf = client->conf;
    if (op == QLatin1String("callWaiting")) {
        m.waitingSet = true;
        m.waitingOn = args.value("on").toBool();
        if (!m.waitingOn && args.value("allowAll").toBool()) {
            QJsonArray members = waitingMembers(m);
            onWaitingMoves(
                m, conf,
                QJsonObject{{"moves", QJsonArray{QJsonObject{
                                          {"from", QJsonObject{{"groupId", kWaitingRoomId}}},
                                          {"to", QJsonObject{{"groupId", 0}}},
                                          {"members", members}}}}},
                true);
        }
    } else if (op == QLatin1String("waitingRoom")) {
        onWaitingMoves(m, conf, args, false, from);
    } else if (op == QLatin1String("rollCall")) {
        noteRollCall(m, from, args);
    } else if (op == QLatin1String("layout")) {
        notePollTables(m, conf, from, args);
    } else if (op == QLatin1String("status")) {
        noteDevicePresence(client, args);
    }
    return true;
}

void RCallServer::noteDevicePresence(Client *client, const QJsonObject &args)
{
    ZQ_RUN_ON(m_thread);
    const int kind = args.value("id").toInt();
    if (kind != 3 && kind != 4)
        return;
    // Only what a status record holds, so a kept one stays as small.
    client->devicePresence.insert(QString::number(kind),
                                  QJsonObject{{"id", kind},
                                              {"sub", args.value("sub").toInt()},
                                              {"text", args.value("text").toString()}});
}

void RCallServer::sendDevicePresences(Client *client, const Meeting &m)
{
    ZQ_RUN_ON(m_thread);
    for (const auto &t : m.terms) {
        const Client *other = t.second;
        if (other == client)
            continue;
        for (const QJsonValue &presence : other->devicePresence)
            send(client, QJsonObject{{kRelayOp, "status"},
                                     {"conf", client->conf},
                                     {"from", other->termid},
                                     {"args", presence}});
    }
}

void RCallServer::noteRollCall(Meeting &m, int32_t from, const QJsonObject &args)
{
    ZQ_RUN_ON(m_thread);
    const QString kind = args.value("kind").toString();
    if (kind == QLatin1String("state")) {
        // A roll call started afresh starts with no one called or judged.
        if (args.value("on").toBool() && !m.rollCall.value("on").toBool()) {
            m.rollCall.remove("current");
            m.rollCallResults.clear();
        }
        m.rollCall.insert("on", args.value("on").toBool());
        m.rollCall.insert("broadcast", args.value("broadcast").toBool());
        m.rollCall.insert("main", from);
    } else if (kind == QLatin1String("broadcast")) {
        m.rollCall.insert("broadcast", args.value("broadcast").toBool());
    } else if (kind == QLatin1String("call")) {
        m.rollCall.insert("current", args.value("term").toObject());
    } else if (kind == QLatin1String("result")) {
        // One verdict per user, bounded as the meeting's terminals are.
        const QJsonObject term = args.value("term").toObject();
        const qint64 suid = suidOf(term.value("suid"));
        if (m.rollCallResults.find(suid) == m.rollCallResults.end() &&
            m.rollCallResults.size() >= static_cast<size_t>(kMaxTerminals))
            return;
        m.rollCallResults[suid] =
            QJsonObject{{"type", args.value("pass").toBool() ? 1 : 2}, {"term", term}};
    } else if (kind == QLatin1String("list")) {
        // Kept by id, a list again replacing the one before; bounded.
        // Ids come as decimal text (64-bit ids whole) or, from earlier
        // clients, as numbers; either is kept as it came, under the id it
        // reads as (relay refused those that read as none).
        const QJsonValue rcid = args.value("rcid");
        QString id;
        if (!rollCallIdOf(rcid, id))
            return;
        if (m.rollCallLists.find(id) == m.rollCallLists.end() &&
            m.rollCallLists.size() >= static_cast<size_t>(kMaxRollCallLists))
            m.rollCallLists.erase(m.rollCallLists.begin());
        m.rollCallLists[id] = QJsonObject{
            {"rcid", rcid}, {"rcname", args.value("rcname")}, {"parts", args.value("parts")}};
    }
}

QJsonObject RCallServer::rollCallStatus(const Meeting &m)
{
    QJsonObject status = m.rollCall;
    QJsonArray lists;
    for (const auto &list : m.rollCallLists)
        lists.append(list.second);
    status.insert("lists", lists);
    // The verdicts in two groups, those passed (type 1) and those not (2);
    // a group without anyone is left out.
    QJsonArray details;
    for (const int type : {1, 2}) {
        QJsonArray terms;
        for (const auto &result : m.rollCallResults)
            if (result.second.value("type").toInt() == type)
                terms.append(result.second.value("term"));
        if (!terms.isEmpty())
            details.append(QJsonObject{{"type", type}, {"terms", terms}});
    }
    status.insert("details", details);
    return status;
}

void RCallServer::notePollTables(Meeting &m, const QString &conf, int32_t from,
                                 const QJsonObject &args)
{
    ZQ_RUN_ON(m_thread);
    const QJsonObject layout = args.value("layout").toObject();
    // Who is polled: the layout's poll terminals that are in the meeting,
    // or, when it names none, everyone in it, as users.
    QJsonArray suids;
    const QJsonArray named = layout.value("terms").toArray();
    if (named.isEmpty()) {
        for (const auto &t : m.terms)
            suids.append(static_cast<double>(t.second->suid));
    } else {
        for (const QJsonValue &v : named) {
            const auto t = m.terms.find(termOf(v));
            if (t != m.terms.end())
                suids.append(static_cast<double>(t->second->suid));
        }
    }
    std::map<int32_t, QJsonObject> tables;
    for (const QJsonValue &v : layout.value("panes").toArray()) {
        const QJsonObject pane = v.toObject();
        if (pane.value("optype").toInt() != 3)
            continue;
        for (const QJsonValue &id : pane.value("autopulltableIds").toArray()) {
            const int32_t tableid = id.toInt();
            if (tableid <= 0 || tables.count(tableid) != 0 ||
                tables.size() >= static_cast<size_t>(kMaxPollTables))
                continue;
            tables[tableid] = QJsonObject{{"tableid", tableid},
                                          {"optype", 1},
                                          {"value", pane.value("polltime").toInt()},
                                          {"name", pane.value("tername").toString()},
                                          {"suids", suids}};
        }
    }
    QJsonArray polls;
    for (const auto &old : m.pollTables)
        if (tables.count(old.first) == 0)
            polls.append(QJsonObject{{"tableid", old.first},
                                     {"optype", 2},
                                     {"value", 0},
                                     {"name", old.second.value("name")},
                                     {"suids", QJsonArray()}});
    for (const auto &table : tables)
        polls.append(table.second);
    m.pollTables = std::move(tables);
    if (polls.isEmpty())
        return;
    sendToMeeting(
        conf,
        QJsonObject{{kRelayOp, "autoPoll"}, {"conf", conf}, {"from", from}, {"polls", polls}});
}

void RCallServer::sendPollTables(Client *client, const Meeting &m)
{
    ZQ_RUN_ON(m_thread);
    if (m.pollTables.empty())
        return;
    QJsonArray polls;
    for (const auto &table : m.pollTables)
        polls.append(table.second);
    send(client,
         QJsonObject{
             {kRelayOp, "autoPoll"}, {"conf", client->conf}, {"from", m.chair}, {"polls", polls}});
}

void RCallServer::endShareOf(Meeting &m, const QString &conf, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    if (m.sharer == 0 || m.sharer != termid)
        return;
    m_media->endShare(conf, termid);
    m.sharer = 0;
    m.share = QJsonObject();
    sendToMeeting(conf, QJsonObject{{kRelayOp, "share"},
                                    {"conf", conf},
                                    {"from", termid},
                                    {"owner", termid},
                                    {"args", QJsonObject{{"state", "stop"}}}});
}
