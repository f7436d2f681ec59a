// The chair's rules at the call server: the mutes, the mute of everyone, the
// forced mute and the recording. What the chair sets here holds whatever the
// terminals send: the voice of a terminal the server holds muted goes nowhere
// (RCallServerAudio), and a mute the chair set is lifted by the chair only,
// never by the muted terminal's own unmute. A terminal that connects again
// finds the mute it left with, whatever its hello says.
//
// Records (each {"op","conf","from",...}, "from" the sender the server knows):
//   {"op":"mute","target":T,"on":B}   a terminal's own mute, or the chair's
//                                      of another; told to everyone as it is.
//   {"op":"muteAll","on":B}            the chair (or a co-host) muting all but
//                                      the chair and co-hosts, or lifting it;
//                                      told to everyone.
//   {"op":"forceMute","on":B}          the same for the forced mute, which
//                                      also holds those who come later.
//   {"op":"record","on":B}             the chair (or a co-host) starting or
//                                      stopping the recording; everyone told
//                                      {"op":"record","state":1|0}.
//   {"op":"transcribe","on":B}         a terminal switching its captions on
//                                      or off; the sender alone is answered
//                                      {"op":"transcribe","state":1|0} (the
//                                      words come from the service).
// A record refused is answered {"op":"refused","reason","of"} (a recording's
// refusal also with "state", the recording's state in force).
#include "platform/callserver/server/RCallServer.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>

namespace {

const QString kRulesOp = QStringLiteral("op");

} // namespace

bool RCallServer::rules(Client *client, Meeting &m, const QString &op, const QJsonObject &record)
{
    ZQ_RUN_ON(m_thread);
    const int32_t from = client->termid;
    const bool chair = m.chair == from;
    const bool host = chair || m.cohosts.count(client->suid) != 0;
    const QString conf = client->conf;
    if (op == QLatin1String("mute")) {
        const int32_t target = termOf(record.value("target"));
        auto t = m.terms.find(target);
        if (t == m.terms.end()) {
            refuse(client, QStringLiteral("mute of a terminal not in the meeting"), op);
            return true;
        }
        const bool on = record.value("on").toBool(true);
        if (target == from) {
            // A terminal's own: its own mute changes; the chair's stays
            // (unless it is the chair or a co-host now: theirs is their own).
            if (!on && client->hostMuted && !host) {
                refuse(client,
                       QStringLiteral("an unmute of a mute the chair set: only the chair lifts it"),
                       op);
                // Its client is told again what holds.
                send(client, QJsonObject{{kRulesOp, "mute"},
                                         {"conf", conf},
                                         {"from", m.chair},
                                         {"target", from},
                                         {"on", true}});
                return true;
            }
            setMutes(m, client, on, client->hostMuted && !host, from, true);
            return true;
        }
        // Only the chair mutes or unmutes another; its unmute opens the
        // terminal's microphone, as it did before.
        if (!chair) {
            refuse(client, QStringLiteral("mute of another terminal by one not the chair"), op);
            return true;
        }
        Client *c = t->second;
        setMutes(m, c, on ? c->selfMuted : false, on, from, true);
        return true;
    }
    if (op == QLatin1String("muteAll") || op == QLatin1String("forceMute")) {
        if (!host) {
            refuse(client, QStringLiteral("\"%1\" from one not the chair or a co-host").arg(op),
                   op);
            return true;
        }
        const bool on = record.value("on").toBool(false);
        const bool forced = op == QLatin1String("forceMute");
        (forced ? m.forceMute : m.allMute) = on;
        // The state everyone is told first, then each terminal whose voice
        // it changed.
        sendToMeeting(conf,
                      QJsonObject{{kRulesOp, op}, {"conf", conf}, {"from", from}, {"on", on}});
        for (auto &t : m.terms) {
            Client *c = t.second;
            if (t.first == m.chair || m.cohosts.count(c->suid))
                continue;
            // Lifting one lifts the chair's mute unless the other still holds.
            const bool held = on || m.forceMute || m.allMute;
            setMutes(m, c, c->selfMuted, on ? true : (held && c->hostMuted), from, false);
        }
        if (!on && !m.forceMute && !m.allMute)
            for (auto &k : m_kept)
                if (k.first.first == conf)
                    k.second.hostMuted = false;
        return true;
    }
    if (op == QLatin1String("transcribe")) {
        // Who may switch captions on is the meeting's choice the clients
        // keep; the server only answers the switch.
        send(client, QJsonObject{{kRulesOp, "transcribe"},
                                 {"conf", conf},
                                 {"from", from},
                                 {"state", record.value("on").toBool(false) ? 1 : 0}});
        return true;
    }
    if (op == QLatin1String("record")) {
        const bool on = record.value("on").toBool(false);
        if (!host) {
            logRefusal(client, QStringLiteral("a recording not from the chair or a co-host"));
            send(client, QJsonObject{{kRulesOp, "refused"},
                                     {"reason", "only the chair records the meeting"},
                                     {"of", op},
                                     {"state", m.recording ? 1 : 0}});
            return true;
        }
        if (on == m.recording) {
            // Nothing changes: the sender hears the state in force.
            send(client, QJsonObject{{kRulesOp, "record"},
                                     {"conf", conf},
                                     {"from", from},
                                     {"state", m.recording ? 1 : 0}});
            return true;
        }
        if (on) {
            m.recording = true;
            m.recordingOwner = client->suid;
            m.recordingStartedAt = QDateTime::currentMSecsSinceEpoch();
            // A number, as the service's recordings are: the meeting's and
            // the start's.
            m.recordingId = QString::number(900000000000000000LL +
                                            (conf.toLongLong() % 100000) * 10000000000LL +
                                            m.recordingStartedAt % 10000000000LL);
            log(client, QStringLiteral("started the recording %1").arg(m.recordingId));
        } else {
            endRecording(m, conf, QStringLiteral("stopped by terminal %1").arg(from));
        }
        sendToMeeting(conf, QJsonObject{{kRulesOp, "record"},
                                        {"conf", conf},
                                        {"from", from},
                                        {"state", m.recording ? 1 : 0}});
        return true;
    }
    return false;
}

void RCallServer::setMutes(Meeting &m, Client *c, bool selfMuted, bool hostMuted, int32_t by,
                           bool always)
{
    ZQ_RUN_ON(m_thread);
    const bool before = c->muted();
    c->selfMuted = selfMuted;
    c->hostMuted = hostMuted;
    if (!always && before == c->muted())
        return;
    (void)m;
    sendToMeeting(c->conf, QJsonObject{{kRulesOp, "mute"},
                                       {"conf", c->conf},
                                       {"from", by},
                                       {"target", c->termid},
                                       {"on", c->muted()}});
}

void RCallServer::tellRules(Meeting &m, Client *client)
{
    ZQ_RUN_ON(m_thread);
    const QString conf = client->conf;
    if (m.forceMute)
        send(client,
             QJsonObject{{kRulesOp, "forceMute"}, {"conf", conf}, {"from", m.chair}, {"on", true}});
    // Its own mute as the server holds it: the chair's from before its
    // connection ended, or the forced mute it comes under.
    if (client->hostMuted)
        send(client, QJsonObject{{kRulesOp, "mute"},
                                 {"conf", conf},
                                 {"from", m.chair},
                                 {"target", client->termid},
                                 {"on", true}});
    if (m.recording)
        send(client,
             QJsonObject{{kRulesOp, "record"}, {"conf", conf}, {"from", m.chair}, {"state", 1}});
}

void RCallServer::endRecording(Meeting &m, const QString &conf, const QString &why)
{
    ZQ_RUN_ON(m_thread);
    if (!m.recording)
        return;
    m.recording = false;
    const qint64 endedAt = QDateTime::currentMSecsSinceEpoch();
    const auto stamp = [](qint64 ms) {
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    // The record the service lists among its owner's recordings: one file a
    // recording in the service's "recordings" folder, written whole or not
    // at all.
    const QJsonObject entry{
        {"recordId", m.recordingId},
        {"confId", conf},
        {"owner", static_cast<double>(m.recordingOwner)},
        {"startTime", stamp(m.recordingStartedAt)},
        {"endTime", stamp(endedAt)},
        {"timespan", static_cast<double>((endedAt - m.recordingStartedAt) / 1000)}};
    bool written = false;
    if (!m_dataDir.isEmpty() && QDir(m_dataDir).mkpath(QStringLiteral("recordings"))) {
        // The id is the server's own (the meeting's number and a time): no
        // client's text reaches the file's name.
        QString name = m.recordingId;
        for (QChar &ch : name)
            if (!ch.isLetterOrNumber() && ch != QLatin1Char('-'))
                ch = QLatin1Char('_');
        QSaveFile file(QDir(m_dataDir).filePath(QStringLiteral("recordings/%1.json").arg(name)));
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact)) > 0 &&
                  file.commit();
    }
    std::fprintf(stderr, "QuenlorCallServer: meeting %s: recording %s ended (%s)%s\n",
                 conf.left(64).toUtf8().constData(), m.recordingId.toUtf8().constData(),
                 why.toUtf8().constData(), written ? "" : ": its record could not be written");
    std::fflush(stderr);
}

bool RCallServer::speaks(const QString &conf, qint64 suid) const
{
    ZQ_RUN_ON(m_thread);
    const auto m = m_meetings.find(conf);
    if (m == m_meetings.end())
        return false;
    for (const auto &entry : m->second.terms)
        if (entry.second->suid == suid && !entry.second->finished)
            return !entry.second->muted();
    return false;
}
