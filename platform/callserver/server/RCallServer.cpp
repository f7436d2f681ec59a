#include "platform/callserver/server/RCallServer.h"
#include "platform/callserver/server/RCallServerAudio.h"
#include "platform/callserver/server/RCallServerLink.h"
#include "platform/callserver/server/RCallServerMedia.h"

#include "platform/service/RCallServerAddress.h"
#include "platform/service/RCallTicket.h"
#include "platform/service/RServiceIdentity.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <unistd.h>

namespace {

const QString kOp = QStringLiteral("op");

QByteArray frame(const QJsonObject &record)
{
    const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(body.size()), out.data());
    return out + body;
}

// Text a client chose, fit for one log line: at most kLoggedChars
// characters, control characters, quotes and backslashes as \xNN, so that
// nothing it sends can end the line or make up another.
QString loggable(const QString &text)
{
    constexpr int kLoggedChars = 64;
    QString out;
    const QVector<uint> chars = text.left(kLoggedChars).toUcs4();
    for (uint c : chars) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == '"' || c == '\\')
            out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else if (c == 0x2028 || c == 0x2029)
            out += QStringLiteral("\\u%1").arg(c, 4, 16, QLatin1Char('0'));
        else
            out += QString::fromUcs4(&c, 1);
    }
    if (text.size() > kLoggedChars)
        out += QStringLiteral("...");
    return out;
}

// What became of one in a meeting's waiting room, which has no terminal.
void logWaiting(const QString &conf, qint64 suid, const char *what)
{
    std::fprintf(stderr, "QuenlorCallServer: meeting %s: user %lld %s\n",
                 loggable(conf).toUtf8().constData(), static_cast<long long>(suid), what);
    std::fflush(stderr);
}

} // namespace

RCallServer::RCallServer(QObject *parent)
    : QTcpServer(parent)
    , m_media(new RCallServerMedia(this))
    , m_audio(new RCallServerAudio(
          [this](const QString &conf) {
              ZQ_RUN_ON(m_thread);
              std::vector<RCallServerAudio::Member> out;
              auto it = m_meetings.find(conf);
              if (it != m_meetings.end())
                  for (const auto &t : it->second.terms) {
                      // The sound of its share only while it shares with
                      // sound and has not paused.
                      const Meeting &m = it->second;
                      const bool shareSound = m.sharer == t.first &&
                                              m.share.value("sharedaudio").toInt() != 0 &&
                                              !m.share.value("paused").toBool();
                      out.push_back({t.first, t.second->link, t.second->muted(), shareSound});
                  }
              return out;
          },
          [this](const QString &conf, const QJsonObject &record) { sendToMeeting(conf, record); },
          this))
{
    m_clock.start();
    setMaxPendingConnections(64);
    // A terminal sends the camera sources someone watches, and only those.
    connect(m_media, &RCallServerMedia::wantedChanged, this,
            [this](const QString &conf, int32_t termid, const QJsonArray &srcids) {
                ZQ_RUN_ON(m_thread);
                auto meeting = m_meetings.find(conf);
                if (meeting == m_meetings.end())
                    return;
                auto t = meeting->second.terms.find(termid);
                if (t != meeting->second.terms.end())
                    send(t->second, QJsonObject{{kOp, "want"}, {"srcids", srcids}});
            });
}

RCallServer::~RCallServer()
{
    stop();
}

bool RCallServer::start(const Options &options, QString &error)
{
    ZQ_RUN_ON(m_thread);
    RServiceIdentity identity;
    if (!RServiceIdentity::ensure(options.dataDir, identity, error))
        return false;
    if (!RCallTicket::ensureKey(options.dataDir, m_key, error))
        return false;
    m_dataDir = options.dataDir;
    m_certificatePem = QByteArray::fromStdString(identity.certificatePem);
    m_privateKeyPem = QByteArray::fromStdString(identity.privateKeyPem);
    // The folder's file first: a second server on it says so rather than
    // failing on a port or overwriting the first one's address.
    auto claimed = std::make_unique<RCallServerAddress>();
    if (!claimed->claim(options.dataDir, error))
        return false;
    if (m_threads.empty()) {
        const int count = options.connectionThreads > 0
                              ? options.connectionThreads
                              : std::clamp(QThread::idealThreadCount() / 2, 1, 4);
        for (int i = 0; i < count; ++i) {
            auto thread = std::make_unique<RCallServerLinkThread>();
            thread->setObjectName(QStringLiteral("CallServerConnections%1").arg(i));
            thread->start();
            m_threads.push_back(std::move(thread));
        }
    }
    if (!listen(QHostAddress::LocalHost, options.port)) {
        error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                    .arg(options.port)
                    .arg(errorString());
        return false;
    }
    // The service reads this at each join to hand the address out.
    if (!claimed->publish(address(), error)) {
        close();
        return false;
    }
    m_address = std::move(claimed);
    return true;
}

void RCallServer::stop()
{
    ZQ_RUN_ON(m_thread);
    m_address.reset();
    close();
    for (qintptr descriptor : m_deferred)
        ::close(static_cast<int>(descriptor));
    m_deferred.clear();
    m_meetings.clear();
    m_removed.clear();
    m_cutOff.clear();
    m_kept.clear();
    m_tickets.clear();
    m_media->clear();
    m_audio->clear();
    for (auto &entry : m_clients)
        release(entry.first);
    m_clients.clear();
    // Their threads end with what was queued for them: the links left are
    // deleted, and OpenSSL's state of the thread freed, before wait()
    // returns.
    for (auto &thread : m_threads) {
        thread->quit();
        thread->wait();
    }
    m_threads.clear();
}

int32_t RCallServer::termOf(const QJsonValue &v)
{
    const double d = v.toDouble(0);
    if (!v.isDouble() || d < 1 || d > 0x7fffffff ||
        d != static_cast<double>(static_cast<int32_t>(d)))
        return 0;
    return static_cast<int32_t>(d);
}

qint64 RCallServer::suidOf(const QJsonValue &v)
{
    const double d = v.toDouble(0);
    if (!v.isDouble() || !(d >= 0 && d <= 9007199254740992.0) || d != std::floor(d))
        return 0;
    return static_cast<qint64>(d);
}

QString RCallServer::address() const
{
    return isListening() ? QStringLiteral("127.0.0.1:%1").arg(serverPort()) : QString();
}

void RCallServer::setAudioImpairment(int lossPercent, int jitterMs)
{
    m_audio->setImpairment(lossPercent, jitterMs);
}

void RCallServer::setMediaBacklogBudget(qint64 bytes)
{
    m_media->setTotalBudget(bytes);
}

std::vector<RCallServerLink *> RCallServer::links() const
{
    ZQ_RUN_ON(m_thread);
    std::vector<RCallServerLink *> out;
    out.reserve(m_clients.size());
    for (const auto &entry : m_clients)
        out.push_back(entry.first);
    return out;
}

void RCallServer::incomingConnection(qintptr descriptor)
{
    ZQ_RUN_ON(m_thread);
    // New connections are taken into their handshake at a bounded pace:
    // a client opening connections faster waits in a short queue, past it
    // its newest are closed at once, and the handshakes' cost never grows
    // with its rate (the meeting's records share this thread).
    const qint64 now = m_clock.elapsed();
    m_acceptTokens = std::min<double>(
        kAcceptBurst, m_acceptTokens + double(now - m_acceptAt) * kAcceptsPerSecond / 1000.0);
    m_acceptAt = now;
    if (m_acceptTokens < 1 || !m_deferred.empty()) {
        if (m_deferred.size() >= static_cast<size_t>(kMaxDeferred)) {
            ::close(static_cast<int>(descriptor));
            ++m_evicted;
            queueEvictionLog();
            return;
        }
        m_deferred.push_back(descriptor);
        queueDeferred();
        return;
    }
    m_acceptTokens -= 1;
    takeConnection(descriptor);
}

void RCallServer::queueDeferred()
{
    ZQ_RUN_ON(m_thread);
    if (m_deferredQueued || m_deferred.empty())
        return;
    m_deferredQueued = true;
    const qint64 wait =
        m_acceptTokens >= 1 ? 0 : qint64((1 - m_acceptTokens) * 1000.0 / kAcceptsPerSecond) + 1;
    QTimer::singleShot(wait, this, [this] {
        ZQ_RUN_ON(m_thread);
        m_deferredQueued = false;
        const qint64 now = m_clock.elapsed();
        m_acceptTokens = std::min<double>(
            kAcceptBurst, m_acceptTokens + double(now - m_acceptAt) * kAcceptsPerSecond / 1000.0);
        m_acceptAt = now;
        while (!m_deferred.empty() && m_acceptTokens >= 1) {
            m_acceptTokens -= 1;
            const qintptr descriptor = m_deferred.front();
            m_deferred.pop_front();
            takeConnection(descriptor);
        }
        queueDeferred();
    });
}

void RCallServer::takeConnection(qintptr descriptor)
{
    ZQ_RUN_ON(m_thread);
    if (m_clients.size() >= static_cast<size_t>(kMaxClients)) {
        std::fprintf(stderr, "QuenlorCallServer: refused a connection: too many clients\n");
        ::close(static_cast<int>(descriptor));
        return;
    }
    // Connections without hello are few: past the bound, the one idle
    // longest makes room (a client handshaking or saying hello is active;
    // one that opened connections and went silent is not).
    if (unadmitted() >= kMaxUnadmitted) {
        Client *idle = nullptr;
        for (auto &entry : m_clients) {
            Client *c = entry.second.get();
            if (c->conf.isEmpty() && c->waitingFor.isEmpty() && !c->finished &&
                (!idle || c->activeAt < idle->activeAt))
                idle = c;
        }
        if (idle)
            evict(idle);
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(m_certificatePem));
    tls.setPrivateKey(QSslKey(m_privateKeyPem, QSsl::Ec));
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients bring no certificate
    // Until its hello is taken, a connection holds little: its hello.
    auto *link = new RCallServerLink(descriptor, tls, kMaxHello);
    // The connection threads in turn: each holds about as many receivers.
    link->moveToThread(m_threads[m_nextThread++ % m_threads.size()].get());
    auto client = std::make_unique<Client>();
    client->link = link;
    // What is queued for the client dies with it: the link's signals and
    // the client's timers come through this.
    client->anchor = std::make_unique<QObject>();
    client->activeAt = m_clock.elapsed();
    Client *raw = client.get();
    QObject *anchor = client->anchor.get();
    m_clients.emplace(link, std::move(client));
    connect(link, &RCallServerLink::readable, anchor, [this, raw] {
        ZQ_RUN_ON(m_thread);
        raw->activeAt = m_clock.elapsed();
        onReadable(raw);
    });
    // The handshake's progress counts as activity too.
    connect(link, &RCallServerLink::encrypted, anchor, [this, raw] {
        ZQ_RUN_ON(m_thread);
        raw->activeAt = m_clock.elapsed();
    });
    connect(link, &RCallServerLink::disconnected, anchor, [this, raw, link] {
        ZQ_RUN_ON(m_thread);
        // A client's last records (a leave just before its close) may still
        // wait in the buffer, behind a pass's bound: they are taken first,
        // so that a leave is a leave and not a lost connection.
        raw->closed = true;
        onReadable(raw);
        if (m_clients.find(link) != m_clients.end())
            dropQuietly(raw, QStringLiteral("the connection closed"));
    });
    connect(link, &RCallServerLink::failed, anchor,
            [this, raw] { dropQuietly(raw, QStringLiteral("TLS failed")); });
    QTimer::singleShot(kHelloMs, anchor, [this, link] {
        ZQ_RUN_ON(m_thread);
        auto it = m_clients.find(link);
        if (it != m_clients.end() && it->second->conf.isEmpty() &&
            it->second->waitingFor.isEmpty() && !it->second->finished)
            dropQuietly(it->second.get(), QStringLiteral("closed: no hello in time"));
    });
    link->start();
}

void RCallServer::release(RCallServerLink *link)
{
    ZQ_RUN_ON(m_thread);
    link->disconnect(this);
    link->abort();
    link->deleteLater();
}

void RCallServer::log(const Client *client, const QString &text) const
{
    const QString who = client && !client->conf.isEmpty()
                            ? QStringLiteral("meeting %1 terminal %2 (user %3)")
                                  .arg(loggable(client->conf))
                                  .arg(client->termid)
                                  .arg(client->suid)
                            : QStringLiteral("a client not admitted");
    std::fprintf(stderr, "QuenlorCallServer: %s: %s\n", who.toUtf8().constData(),
                 text.toUtf8().constData());
    std::fflush(stderr);
}

void RCallServer::onReadable(Client *client)
{
    ZQ_RUN_ON(m_thread);
    RCallServerLink *socket = client->link;
    if (client->finished) {
        socket->skipAll();
        return;
    }
    // A record is read once whole; the buffer never holds more than one
    // frame's bound beyond what has been taken out. One pass takes at most
    // kRecordsPerPass records, so that a client sending many cannot keep
    // the others waiting until it stops.
    int taken = 0;
    int audioTaken = 0;
    for (;;) {
        while (client->input.size() - client->inputAt >= 4) {
            const char *at = client->input.constData() + client->inputAt;
            const quint32 word = qFromBigEndian<quint32>(at);
            // Pictures only from a terminal in a meeting, or one sent from it
            // into the waiting room (passed over: sent before it knew).
            const bool picture =
                RCallServerMedia::isPicture(word) && (!client->conf.isEmpty() || client->movedOut);
            const quint32 length = picture ? RCallServerMedia::lengthOf(word) : word;
            const bool hello = client->conf.isEmpty() && client->waitingFor.isEmpty();
            const quint32 bound = picture ? RCallServerMedia::maxLength()
                                  : hello ? quint32(kMaxHello)
                                          : quint32(kMaxRecord);
            if (length == 0 || length > bound) {
                drop(client, QStringLiteral("closed: a frame of %1 bytes, over the bound of %2")
                                 .arg(length)
                                 .arg(bound));
                return;
            }
            if (client->input.size() - client->inputAt < static_cast<int>(4 + length))
                break;
            // The record where it lies in the input: each of its readers
            // copies what it keeps, and the input does not change before
            // they return.
            const QByteArray body = QByteArray::fromRawData(at + 4, static_cast<int>(length));
            if (picture && client->conf.isEmpty()) {
                client->inputAt += static_cast<int>(4 + length);
                continue;
            }
            // Sound has bounds of its own (RCallServerAudio), apart from the
            // records' and the pictures'.
            if (picture && RCallServerAudio::isAudio(at + 4, length)) {
                if (audioTaken == RCallServerAudio::kPacketsPerPass && !client->closed) {
                    queueRead(client);
                    return;
                }
                ++audioTaken;
                client->inputAt += static_cast<int>(4 + length);
                m_audio->onAudio(client->conf, client->termid, body);
                continue;
            }
            if (taken == kRecordsPerPass && !client->closed) {
                queueRead(client);
                return;
            }
            ++taken;
            client->inputAt += static_cast<int>(4 + length);
            QString why;
            if (picture && !m_media->onPicture(client->conf, client->termid,
                                               sharing(client->conf, client->termid), body, why))
                refuse(client, why);
            if (picture)
                continue;
            QJsonParseError parseError;
            const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
            if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
                drop(client, QStringLiteral("closed: a malformed record"));
                return;
            }
            const QJsonObject record = doc.object();
            bool coalesce = false;
            if (!client->conf.isEmpty() &&
                !charge(client, record.value(kOp).toString(), coalesce)) {
                // Refused; or cut off, and what it sent after is not read.
                if (client->finished) {
                    client->input.clear();
                    client->inputAt = 0;
                    socket->skipAll();
                    return;
                }
                continue;
            }
            onRecord(client, record, coalesce);
            // The record may have closed the client, or ended its part.
            if (m_clients.find(socket) == m_clients.end())
                return;
            if (client->finished) {
                client->input.clear();
                client->inputAt = 0;
                socket->skipAll();
                return;
            }
        }
        if (socket->bytesAvailable() <= 0)
            return;
        // What was taken goes before more is read: once a pass.
        client->input.remove(0, client->inputAt);
        client->inputAt = 0;
        const qint64 room =
            4 +
            (client->conf.isEmpty() && !client->movedOut
                 ? (client->waitingFor.isEmpty() ? qint64(kMaxHello) : qint64(kMaxRecord))
                 : qint64(RCallServerMedia::maxLength())) -
            client->input.size();
        const QByteArray more = socket->read(qMax<qint64>(room, 1));
        // Taken whole when nothing is left over: often the link's own
        // buffer, not a copy.
        if (client->input.isEmpty())
            client->input = more;
        else
            client->input.append(more);
    }
}

void RCallServer::queueRead(Client *client)
{
    ZQ_RUN_ON(m_thread);
    if (client->readQueued)
        return;
    client->readQueued = true;
    // Posted behind what the event loop already has, the other clients'
    // records among it.
    QMetaObject::invokeMethod(
        client->anchor.get(),
        [this, socket = client->link] {
            ZQ_RUN_ON(m_thread);
            auto it = m_clients.find(socket);
            if (it == m_clients.end())
                return;
            it->second->readQueued = false;
            onReadable(it->second.get());
        },
        Qt::QueuedConnection);
}

void RCallServer::refuse(Client *client, const QString &why)
{
    logRefusal(client, why);
    send(client, QJsonObject{{kOp, "refused"}, {"reason", why}});
}

void RCallServer::refuse(Client *client, const QString &why, const QString &of)
{
    logRefusal(client, why);
    send(client, QJsonObject{{kOp, "refused"}, {"reason", why}, {"of", of}});
}

void RCallServer::logRefusal(Client *client, const QString &why)
{
    ZQ_RUN_ON(m_thread);
    if (client->budget.logNow(m_clock.elapsed(), why)) {
        log(client, QStringLiteral("refused a record: ") + why);
        return;
    }
    if (client->summaryQueued)
        return;
    client->summaryQueued = true;
    const qint64 wait = std::max<qint64>(0, client->budget.periodEnd() - m_clock.elapsed());
    QTimer::singleShot(wait, client->anchor.get(), [this, socket = client->link] {
        ZQ_RUN_ON(m_thread);
        auto it = m_clients.find(socket);
        if (it == m_clients.end())
            return;
        it->second->summaryQueued = false;
        logRefusalSummary(it->second.get());
    });
}

void RCallServer::logRefusalSummary(Client *client)
{
    ZQ_RUN_ON(m_thread);
    int count = 0;
    const QString reasons = client->budget.takeSummary(count);
    if (count > 0)
        log(client, QStringLiteral("refused %1 more records within %2 ms: %3")
                        .arg(count)
                        .arg(RCallServerBudget::kLogPeriodMs)
                        .arg(reasons));
}

bool RCallServer::charge(Client *client, const QString &op, bool &coalesce)
{
    ZQ_RUN_ON(m_thread);
    // One waiting may only go; that is never held back.
    if (!client->waitingFor.isEmpty())
        return true;
    const RCallServerBudget::Kind kind = RCallServerBudget::kindOf(op);
    const RCallServerBudget::Verdict verdict = client->budget.charge(kind, m_clock.elapsed());
    if (verdict == RCallServerBudget::Verdict::Take)
        return true;
    if (verdict == RCallServerBudget::Verdict::Coalesce) {
        coalesce = true;
        return true;
    }
    const RCallServerBudget::Figures &f = RCallServerBudget::figures(kind);
    const QString why = QStringLiteral("over its budget of %1 \"%2\" records a second")
                            .arg(f.perSecond)
                            .arg(QLatin1String(f.name));
    if (verdict == RCallServerBudget::Verdict::CutOff) {
        // Out of the meeting, the others told; the connection closes once
        // what it was told is written (its one notice among it).
        logRefusalSummary(client);
        log(client, QStringLiteral("closed: it went on sending past its budget (%1 refused)")
                        .arg(client->budget.refusedSinceTold()));
        // Its user is kept out for a moment; the bound keeps the list short
        // (the oldest pause forgotten first).
        if (m_cutOff.size() >= static_cast<size_t>(kMaxCutOff))
            m_cutOff.erase(
                std::min_element(m_cutOff.begin(), m_cutOff.end(),
                                 [](const auto &x, const auto &y) { return x.second < y.second; }));
        m_cutOff[{client->conf, client->suid}] = m_clock.elapsed() + kCutOffPauseMs;
        finish(client, QStringLiteral("cut off: over its record budget"));
        return false;
    }
    logRefusal(client, why);
    // Told once, not once a record: its refusals would only add to what it
    // floods.
    if (verdict == RCallServerBudget::Verdict::Tell)
        send(client,
             QJsonObject{{kOp, "refused"}, {"reason", why}, {"of", op}, {"budget", f.name}});
    return false;
}

void RCallServer::queueCoalesced(Client *client)
{
    ZQ_RUN_ON(m_thread);
    if (client->coalescedQueued)
        return;
    client->coalescedQueued = true;
    const qint64 now = m_clock.elapsed();
    QTimer::singleShot(client->budget.nextCoalescedAt(now) - now, client->anchor.get(),
                       [this, socket = client->link] {
                           ZQ_RUN_ON(m_thread);
                           auto it = m_clients.find(socket);
                           if (it == m_clients.end())
                               return;
                           Client *c = it->second.get();
                           c->coalescedQueued = false;
                           if (c->conf.isEmpty())
                               return;
                           c->budget.coalescedApplied(m_clock.elapsed());
                           m_media->applyDeferred(c->conf, c->termid);
                       });
}

int RCallServer::unadmitted() const
{
    ZQ_RUN_ON(m_thread);
    int n = 0;
    for (const auto &entry : m_clients) {
        const Client &c = *entry.second;
        n += c.conf.isEmpty() && c.waitingFor.isEmpty() && !c.finished;
    }
    return n;
}

void RCallServer::onHello(Client *client, const QJsonObject &record)
{
    ZQ_RUN_ON(m_thread);
    const QString conf = record.value("conf").toString();
    RCallTicket::Claims claims;
    if (record.value(kOp).toString() != QLatin1String("hello") ||
        !RCallTicket::verify(m_key, record.value("ticket").toString(),
                             QDateTime::currentSecsSinceEpoch(), claims) ||
        claims.confId != conf) {
        // Told only that it was refused: nothing of the meeting.
        send(client, QJsonObject{{kOp, "refused"}, {"reason", "not admitted"}});
        client->link->flush();
        drop(client,
             QStringLiteral("closed: no valid ticket for meeting \"%1\"").arg(loggable(conf)));
        return;
    }
    // One cut off for flooding comes back after a pause, not at once: its
    // coming back would cost the meeting a join and a leave each time.
    if (auto cut = m_cutOff.find({conf, claims.suid}); cut != m_cutOff.end()) {
        if (cut->second > m_clock.elapsed()) {
            send(client, QJsonObject{{kOp, "refused"}, {"reason", "cut off for its records"}});
            client->link->flush();
            dropQuietly(client, QStringLiteral("closed: cut off for its records a moment ago"));
            return;
        }
        m_cutOff.erase(cut);
    }
    if (barred(conf, claims.suid, claims.expires)) {
        send(client, QJsonObject{{kOp, "refused"}, {"reason", "removed from the meeting"}});
        client->link->flush();
        drop(client, QStringLiteral("closed: user %1 was removed from meeting \"%2\" by the chair")
                         .arg(claims.suid)
                         .arg(loggable(conf)));
        return;
    }
    client->ticket = QCryptographicHash::hash(record.value("ticket").toString().toUtf8(),
                                              QCryptographicHash::Sha256);
    if (QString why; !mayComeAgain(conf, claims.suid, client->ticket, claims.expires, why)) {
        send(client, QJsonObject{{kOp, "refused"}, {"reason", why}});
        client->link->flush();
        client->ticket.clear();
        drop(client, QStringLiteral("closed: user %1 in meeting \"%2\": %3")
                         .arg(claims.suid)
                         .arg(loggable(conf), why));
        return;
    }
    client->suid = claims.suid;
    // The name the service signed into the ticket, not the one the client
    // sends: no terminal shows itself to the others as someone else.
    client->name =
        claims.name.isEmpty() ? QString::number(claims.suid) : claims.name.left(kMaxName);
    // Its own mute as its hello says; the chair's, if it comes back under
    // one, is the server's (admit).
    client->selfMuted = record.value("muted").toBool(false);
    // Its domain and product type as it says: the others see them only as
    // its description in the group-room lists. A product type that is no
    // 32-bit integer is none.
    client->userDomain = record.value("userdomain").toString().left(kMaxName);
    const double product = record.value("producttype").toDouble(0);
    client->productType = product >= std::numeric_limits<int32_t>::min() &&
                                  product <= std::numeric_limits<int32_t>::max() &&
                                  product == static_cast<double>(static_cast<int32_t>(product))
                              ? static_cast<int32_t>(product)
                              : 0;
    client->chairTicket = claims.chair;
    auto found = m_meetings.find(conf);
    if (found == m_meetings.end() && m_meetings.size() >= static_cast<size_t>(kMaxMeetings)) {
        drop(client, QStringLiteral("closed: too many meetings"));
        return;
    }
    // A user in the meeting already (joining again) comes in; the others as
    // the meeting takes them, the owner never held in the waiting room (it
    // is who lets the others in).
    bool inside = false;
    if (found != m_meetings.end())
        for (const auto &t : found->second.terms)
            inside = inside || t.second->suid == claims.suid;
    Entry entry;
    if (m_entry && !inside)
        entry = m_entry(conf, claims.suid);
    if (found != m_meetings.end() && found->second.waitingSet && entry.kind != Entry::Refuse &&
        !inside)
        entry = Entry{found->second.waitingOn ? Entry::Wait : Entry::Admit, 0};
    if (entry.kind == Entry::Wait && claims.chair)
        entry = Entry();
    if (entry.kind == Entry::Refuse) {
        send(client, QJsonObject{{kOp, "refused"}, {"reason", "refused by the meeting"}});
        client->link->flush();
        drop(client, QStringLiteral("closed: meeting \"%1\" refuses user %2")
                         .arg(loggable(conf))
                         .arg(claims.suid));
        return;
    }
    if (entry.kind == Entry::Wait)
        hold(client, conf, entry.waitMs);
    else
        admit(client, conf);
}

void RCallServer::admit(Client *client, const QString &conf)
{
    ZQ_RUN_ON(m_thread);
    // One terminal per user: a join of a user already in the meeting
    // replaces the old terminal, which is told it left. The chair goes with
    // it if the old one held it.
    bool keepsChair = false;
    if (auto found = m_meetings.find(conf); found != m_meetings.end()) {
        for (auto &t : found->second.terms) {
            Client *old = t.second;
            if (old->suid != client->suid)
                continue;
            keepsChair = found->second.chair == old->termid;
            const QString why = QStringLiteral("replaced by a new join of the same user");
            send(old,
                 QJsonObject{
                     {kOp, "termLeft"}, {"conf", conf}, {"termid", old->termid}, {"reason", why}});
            finish(old, why);
            break;
        }
    }
    auto it = m_meetings.find(conf);
    if (it == m_meetings.end() && m_meetings.size() >= static_cast<size_t>(kMaxMeetings)) {
        drop(client, QStringLiteral("closed: too many meetings"));
        return;
    }
    Meeting &m = m_meetings[conf];
    if (m.terms.size() >= static_cast<size_t>(kMaxTerminals) || m.nextTermId == 0x7fffffff) {
        if (m.terms.empty() && m.waiting.empty())
            m_meetings.erase(conf);
        drop(client, QStringLiteral("closed: the meeting is full"));
        return;
    }
    client->conf = conf;
    client->movedOut = false;
    client->termid = m.nextTermId++;
    // What its user's last connection left: its budgets and the chair's
    // mute on it.
    if (auto kept = m_kept.find({conf, client->suid}); kept != m_kept.end()) {
        client->budget = kept->second.budget;
        client->hostMuted = client->hostMuted || kept->second.hostMuted;
        kept->second.leftAt = -1;
    }
    // Admitted: its socket may hold what a terminal sends.
    client->link->setReadLimit(kMaxReadBuffer);
    // The owner's ticket makes it chair only while no one is: once handed
    // on, the chair stays with whoever holds it.
    if (keepsChair || (client->chairTicket && m.chair == 0))
        m.chair = client->termid;
    // The forced mute holds those who come while it does.
    if (m.forceMute && m.chair != client->termid && !m.cohosts.count(client->suid))
        client->hostMuted = true;
    if (m.chair == client->termid)
        client->hostMuted = false;
    m.terms.emplace(client->termid, client);
    log(client, QStringLiteral("joined"));
    send(client, QJsonObject{{kOp, "joined"},
                             {"conf", conf},
                             {"termid", client->termid},
                             {"chair", m.chair},
                             {"terms", terminals(m)}});
    sendToMeeting(conf, QJsonObject{{kOp, "termJoined"}, {"term", terminal(*client)}},
                  client->termid);
    tellRules(m, client);
    // Subscriptions to this terminal made before it was here.
    const QJsonArray wanted = m_media->wanted(conf, client->termid);
    if (!wanted.isEmpty())
        send(client, QJsonObject{{kOp, "want"}, {"srcids", wanted}});
    // One who admits is told who waits.
    if (!m.waiting.empty() && (m.chair == client->termid || m.cohosts.count(client->suid)))
        send(client,
             QJsonObject{
                 {kOp, "waiting"}, {"conf", conf}, {"in", true}, {"members", waitingMembers(m)}});
    Q_EMIT terminalJoined(conf, client->suid);
}

void RCallServer::hold(Client *client, const QString &conf, int waitMs)
{
    ZQ_RUN_ON(m_thread);
    // One place per user: a second entrant of the same user replaces the
    // first (whose going may end the meeting's record: it is taken after).
    if (auto found = m_meetings.find(conf); found != m_meetings.end())
        if (auto old = found->second.waiting.find(client->suid);
            old != found->second.waiting.end()) {
            Client *replaced = old->second;
            unwait(replaced, false);
            send(replaced, QJsonObject{{kOp, "refused"}, {"reason", "replaced by a new join"}});
            finish(replaced, QStringLiteral("replaced by a new join of the same user"));
        }
    Meeting &m = m_meetings[conf];
    if (m.waiting.size() >= static_cast<size_t>(kMaxTerminals)) {
        if (m.terms.empty() && m.waiting.empty())
            m_meetings.erase(conf);
        drop(client, QStringLiteral("closed: the waiting room is full"));
        return;
    }
    client->waitingFor = conf;
    client->link->setReadLimit(kMaxReadBuffer);
    m.waiting.emplace(client->suid, client);
    logWaiting(conf, client->suid, "waits in the waiting room");
    // Told it waits, and nothing of the meeting.
    send(client, QJsonObject{{kOp, "waiting"}, {"conf", conf}});
    sendToHosts(m, QJsonObject{{kOp, "waiting"},
                               {"conf", conf},
                               {"in", true},
                               {"members", QJsonArray{waitingMember(*client)}}});
    if (waitMs <= 0)
        return;
    // Let in after waitMs as if the chair had, unless it went before.
    QTimer::singleShot(waitMs, client->anchor.get(), [this, socket = client->link] {
        ZQ_RUN_ON(m_thread);
        auto it = m_clients.find(socket);
        if (it == m_clients.end() || it->second->waitingFor.isEmpty() || it->second->finished)
            return;
        Client *c = it->second.get();
        const QString conf = c->waitingFor;
        unwait(c, true);
        admit(c, conf);
    });
}

void RCallServer::unwait(Client *client, bool tell)
{
    ZQ_RUN_ON(m_thread);
    if (client->waitingFor.isEmpty())
        return;
    const QString conf = client->waitingFor;
    client->waitingFor.clear();
    auto it = m_meetings.find(conf);
    if (it == m_meetings.end())
        return;
    Meeting &m = it->second;
    auto w = m.waiting.find(client->suid);
    if (w != m.waiting.end() && w->second == client)
        m.waiting.erase(w);
    if (tell)
        sendToHosts(m, QJsonObject{{kOp, "waiting"},
                                   {"conf", conf},
                                   {"in", false},
                                   {"members", QJsonArray{waitingMember(*client)}}});
    if (m.terms.empty() && m.waiting.empty())
        m_meetings.erase(it);
}

void RCallServer::onWaitingMoves(Meeting &m, const QString &conf, const QJsonObject &args,
                                 bool tell, int32_t sender)
{
    ZQ_RUN_ON(m_thread);
    // Moves out of the waiting room: into the meeting (a room to go to) is
    // the admit, nowhere the refusal. The entrants are found by user. A
    // move from the meeting into the waiting room sends its terminals
    // (never the chair's, nor the sender's own) there.
    std::vector<std::pair<Client *, bool>> moved;
    std::vector<Client *> sent;
    // One named twice is moved once: the first move of it holds.
    std::set<qint64> named;
    for (const QJsonValue &mv : args.value("moves").toArray()) {
        const QJsonObject move = mv.toObject();
        const int fromGroup = move.value("from").toObject().value("groupId").toInt(-1);
        if (fromGroup == 0 && move.value("to").isObject() &&
            move.value("to").toObject().value("groupId").toInt(-1) == kWaitingRoomId) {
            for (const QJsonValue &member : move.value("members").toArray()) {
                const qint64 suid = suidOf(member.toObject().value("suid"));
                for (auto &t : m.terms)
                    if (t.second->suid == suid && t.first != m.chair && t.first != sender &&
                        !t.second->finished && named.insert(suid).second)
                        sent.push_back(t.second);
            }
            continue;
        }
        if (fromGroup != kWaitingRoomId)
            continue;
        const bool admitted = move.value("to").isObject() &&
                              move.value("to").toObject().value("groupId").toInt(-1) == 0;
        for (const QJsonValue &member : move.value("members").toArray()) {
            const qint64 suid = suidOf(member.toObject().value("suid"));
            auto w = m.waiting.find(suid);
            if (w != m.waiting.end() && named.insert(suid).second)
                moved.emplace_back(w->second, admitted);
        }
    }
    // Those moved leave the list before any is let in: admitting one changes
    // the meeting the list is in.
    for (auto &entry : moved)
        unwait(entry.first, tell);
    for (auto &entry : moved) {
        Client *c = entry.first;
        if (m_clients.find(c->link) == m_clients.end() || c->finished)
            continue;
        if (entry.second) {
            admit(c, conf);
        } else {
            logWaiting(conf, c->suid, "refused entry by the chair");
            send(c, QJsonObject{{kOp, "refused"}, {"reason", "refused by the chair"}});
            finish(c, QStringLiteral("refused entry by the chair"));
        }
    }
    // Sent to the waiting room: told first (the others are told it left, as
    // of any leave), then held as a later entrant is, for the chair's admit.
    for (Client *c : sent) {
        if (m_clients.find(c->link) == m_clients.end() || c->finished || c->conf != conf)
            continue;
        send(c, QJsonObject{{kOp, "toWaiting"}, {"conf", conf}, {"member", waitingMember(*c)}});
        leave(c, QStringLiteral("moved to the waiting room by the chair"));
        c->movedOut = true;
        hold(c, conf, 0);
    }
}

QJsonObject RCallServer::waitingMember(const Client &c)
{
    return QJsonObject{{"suid", static_cast<double>(c.suid)},
                       {"termname", c.name},
                       {"userdomain", c.userDomain},
                       {"producttype", c.productType}};
}

QJsonArray RCallServer::waitingMembers(const Meeting &m)
{
    QJsonArray out;
    for (const auto &w : m.waiting)
        out.append(waitingMember(*w.second));
    return out;
}

void RCallServer::sendToHosts(Meeting &m, const QJsonObject &record)
{
    ZQ_RUN_ON(m_thread);
    for (auto &t : m.terms)
        if (t.first == m.chair || m.cohosts.count(t.second->suid))
            send(t.second, record);
}

void RCallServer::setEntryPolicy(EntryPolicy policy)
{
    ZQ_RUN_ON(m_thread);
    m_entry = std::move(policy);
}

void RCallServer::onRecord(Client *client, const QJsonObject &record, bool coalesce)
{
    ZQ_RUN_ON(m_thread);
    if (!client->waitingFor.isEmpty()) {
        // A waiting entrant may only go.
        if (record.value(kOp).toString() == QLatin1String("leave")) {
            logWaiting(client->waitingFor, client->suid, "left the waiting room");
            unwait(client, true);
            finish(client, QStringLiteral("left the waiting room"));
        }
        return;
    }
    if (client->conf.isEmpty()) {
        onHello(client, record);
        return;
    }
    if (record.contains("conf") && record.value("conf").toString() != client->conf) {
        refuse(client, QStringLiteral("a record for another meeting"));
        return;
    }
    if (record.contains("from") && termOf(record.value("from")) != client->termid) {
        refuse(client, QStringLiteral("a record naming another terminal as its sender"));
        return;
    }
    Meeting &m = m_meetings[client->conf];
    const QString op = record.value(kOp).toString();
    const int32_t from = client->termid;
    const bool chair = m.chair == from;
    QJsonObject out{{kOp, op}, {"conf", client->conf}, {"from", from}};
    if (op == QLatin1String("leave")) {
        finish(client, QStringLiteral("left"));
    } else if (op == QLatin1String("terms")) {
        QJsonObject answer{{kOp, "terms"}, {"chair", m.chair}, {"terms", terminals(m)}};
        // A share running: a terminal that came after its start learns of
        // it here.
        if (m.sharer != 0)
            answer.insert("share", m.share);
        // What the list answers: the terminal list or the meeting's status.
        const bool forStatus = record.value("for").toString() == QLatin1String("status");
        if (forStatus) {
            answer.insert("for", "status");
            answer.insert("forceMute", m.forceMute);
            answer.insert("allMute", m.allMute);
            answer.insert("recording", m.recording ? 1 : 0);
        }
        send(client, answer);
        // After the list: what the others said of their microphones and
        // cameras before this terminal came (or before its list).
        if (!forStatus) {
            sendDevicePresences(client, m);
            sendPollTables(client, m);
        }
    } else if (op == QLatin1String("chat")) {
        const QString text = record.value("text").toString();
        if (text.isEmpty() || text.size() > kMaxText) {
            refuse(client, QStringLiteral("a chat line empty or too long"));
            return;
        }
        out.insert("text", text);
        out.insert("kind",
                   record.value("kind").toString() == QLatin1String("conf") ? "conf" : "im");
        const QJsonArray to = record.value("to").toArray();
        out.insert("private", !to.isEmpty());
        sendToListed(client, m, to, out);
    } else if (op == QLatin1String("hand")) {
        client->hand = record.value("up").toBool(false);
        out.insert("up", client->hand);
        sendToMeeting(client->conf, out);
    } else if (op == QLatin1String("handAnswer")) {
        // The chair (or a co-host) answers one raised hand: the one who
        // raised it hears whether they may speak, and everyone sees the
        // hand go down.
        const int32_t target = termOf(record.value("target"));
        auto t = m.terms.find(target);
        if ((!chair && m.cohosts.count(client->suid) == 0) || t == m.terms.end() ||
            target == from) {
            refuse(client, QStringLiteral("a hand answered not by the chair or of no one"));
            return;
        }
        Client *raiser = t->second;
        raiser->hand = false;
        // Allowed to speak: the chair's mute on it is lifted, and it opens
        // its microphone itself (its own unmute is taken now).
        if (record.value("allow").toBool(false) && raiser->hostMuted) {
            raiser->selfMuted = true;
            raiser->hostMuted = false;
        }
        out.insert("target", target);
        out.insert("allow", record.value("allow").toBool(false));
        send(raiser, out);
        sendToMeeting(
            client->conf,
            QJsonObject{{kOp, "hand"}, {"conf", client->conf}, {"from", target}, {"up", false}});
    } else if (op == QLatin1String("handsDown")) {
        if (!chair) {
            refuse(client, QStringLiteral("hands put down by one not the chair"));
            return;
        }
        for (auto &t : m.terms)
            t.second->hand = false;
        sendToMeeting(client->conf, out);
    } else if (op == QLatin1String("camera")) {
        client->camera = record.value("on").toBool(false);
        QJsonArray srcids;
        for (const QJsonValue &v : record.value("srcids").toArray())
            if (srcids.size() < 16)
                srcids.append(v.toInt(0));
        out.insert("on", client->camera);
        out.insert("srcids", srcids);
        sendToMeeting(client->conf, out);
    } else if (op == QLatin1String("chair")) {
        const int32_t target = termOf(record.value("target"));
        if (!chair || m.terms.find(target) == m.terms.end()) {
            refuse(client, QStringLiteral("a chair hand-over not from the chair or to no one"));
            return;
        }
        m.chair = target;
        out.insert("target", target);
        sendToMeeting(client->conf, out);
        if (!m.waiting.empty())
            send(m.terms[target], QJsonObject{{kOp, "waiting"},
                                              {"conf", client->conf},
                                              {"in", true},
                                              {"members", waitingMembers(m)}});
    } else if (op == QLatin1String("select")) {
        // Over its budget a subscription change is merged into the set that
        // waits, and the latest set applied at the budget's pace: a change
        // is never lost, and a flood of them costs the others nothing.
        QString why;
        const QJsonArray items = record.value("items").toArray();
        if (coalesce || m_media->hasDeferred(client->conf, from)) {
            if (!m_media->defer(client->link, client->conf, from, items, why))
                refuse(client, why);
            else
                queueCoalesced(client);
        } else if (!m_media->select(client->link, client->conf, from, items, why)) {
            refuse(client, why);
        }
    } else if (op == QLatin1String("remove")) {
        const int32_t target = termOf(record.value("target"));
        auto t = m.terms.find(target);
        if (!chair || t == m.terms.end() || target == from) {
            refuse(client, QStringLiteral("a removal not from the chair or of no one"));
            return;
        }
        Client *removed = t->second;
        send(removed, out);
        bar(client->conf, removed->suid);
        finish(removed, QStringLiteral("removed by the chair"));
    } else if (rules(client, m, op, record)) {
    } else if (!relay(client, m, op, record)) {
        // Named, so that a client newer than this server tells its engine
        // which of its records this server does not carry.
        refuse(client, QStringLiteral("an unknown record \"%1\"").arg(loggable(op)),
               op.left(kMaxName));
    }
}

void RCallServer::leave(Client *client, const QString &reason)
{
    ZQ_RUN_ON(m_thread);
    unwait(client, true);
    if (client->conf.isEmpty())
        return;
    const QString conf = client->conf;
    const int32_t termid = client->termid;
    log(client, reason);
    m_media->forget(conf, termid);
    m_audio->forget(conf, termid);
    keep(client);
    client->conf.clear();
    auto it = m_meetings.find(conf);
    if (it == m_meetings.end())
        return;
    it->second.terms.erase(termid);
    // A recording ends with the meeting's last terminal.
    if (it->second.terms.empty())
        endRecording(it->second, conf, QStringLiteral("the meeting's last terminal left"));
    if (it->second.chair == termid)
        it->second.chair = 0;
    endShareOf(it->second, conf, termid);
    if (it->second.terms.empty()) {
        // Those waiting go on waiting for someone to let them in.
        if (it->second.waiting.empty())
            m_meetings.erase(it);
        Q_EMIT terminalLeft(conf, client->suid);
        return;
    }
    sendToMeeting(
        conf,
        QJsonObject{{kOp, "termLeft"}, {"conf", conf}, {"termid", termid}, {"reason", reason}});
    Q_EMIT terminalLeft(conf, client->suid);
}

void RCallServer::finish(Client *client, const QString &reason)
{
    ZQ_RUN_ON(m_thread);
    leave(client, reason);
    client->finished = true;
    client->input.clear();
    client->inputAt = 0;
    RCallServerLink *socket = client->link;
    socket->disconnectFromHost();
    // One that never lets the close complete is cut off.
    QTimer::singleShot(kHelloMs, client->anchor.get(), [this, socket] {
        ZQ_RUN_ON(m_thread);
        auto it = m_clients.find(socket);
        if (it != m_clients.end())
            drop(it->second.get(), QStringLiteral("closed: it did not close after leaving"));
    });
}

bool RCallServer::sharing(const QString &conf, int32_t termid) const
{
    ZQ_RUN_ON(m_thread);
    auto it = m_meetings.find(conf);
    return it != m_meetings.end() && it->second.sharer != 0 && it->second.sharer == termid;
}

bool RCallServer::barred(const QString &conf, qint64 suid, qint64 expires)
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    auto it = m_removed.find({conf, suid});
    if (it == m_removed.end())
        return false;
    // A ticket issued after the removal is the service admitting the user
    // anew; one issued before it is the one the chair removed.
    if (it->second + RCallTicket::kLifetimeSeconds < now) {
        m_removed.erase(it);
        return false;
    }
    return expires <= it->second + RCallTicket::kLifetimeSeconds;
}

void RCallServer::bar(const QString &conf, qint64 suid)
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (auto it = m_removed.begin(); it != m_removed.end();)
        it = it->second + RCallTicket::kLifetimeSeconds < now ? m_removed.erase(it) : std::next(it);
    if (m_removed.find({conf, suid}) == m_removed.end() &&
        m_removed.size() >= static_cast<size_t>(kMaxRemoved)) {
        auto oldest = m_removed.begin();
        for (auto it = m_removed.begin(); it != m_removed.end(); ++it)
            if (it->second < oldest->second)
                oldest = it;
        std::fprintf(stderr, "QuenlorCallServer: forgot a removal: too many removed users\n");
        m_removed.erase(oldest);
    }
    m_removed[{conf, suid}] = now;
}

void RCallServer::evict(Client *client)
{
    ZQ_RUN_ON(m_thread);
    drop(client, QString(), false);
    ++m_evicted;
    queueEvictionLog();
}

void RCallServer::dropQuietly(Client *client, const QString &why)
{
    ZQ_RUN_ON(m_thread);
    // One that said its hello has its line; those that did not are counted
    // in a line a period, however many a client opens.
    if (!client->conf.isEmpty() || !client->waitingFor.isEmpty() || client->finished) {
        drop(client, why);
        return;
    }
    drop(client, why, false);
    ++m_closedSilent;
    queueEvictionLog();
}

void RCallServer::queueEvictionLog()
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = m_clock.elapsed();
    if (m_evictedLoggedAt < 0 || now - m_evictedLoggedAt >= RCallServerBudget::kLogPeriodMs) {
        logEvictions();
        return;
    }
    if (m_evictionLogQueued)
        return;
    m_evictionLogQueued = true;
    QTimer::singleShot(m_evictedLoggedAt + RCallServerBudget::kLogPeriodMs - now, this, [this] {
        ZQ_RUN_ON(m_thread);
        m_evictionLogQueued = false;
        logEvictions();
    });
}

void RCallServer::logEvictions()
{
    ZQ_RUN_ON(m_thread);
    if (m_evicted == 0 && m_closedSilent == 0)
        return;
    if (m_evicted > 0)
        std::fprintf(stderr,
                     "QuenlorCallServer: closed %d connections without hello to make room for "
                     "others (at most %d wait for their hello, %d for their handshake)\n",
                     m_evicted, kMaxUnadmitted, kMaxDeferred);
    if (m_closedSilent > 0)
        std::fprintf(stderr,
                     "QuenlorCallServer: %d connections ended without a hello (closed, "
                     "handshake failed or none in time)\n",
                     m_closedSilent);
    std::fflush(stderr);
    m_evicted = 0;
    m_closedSilent = 0;
    m_evictedLoggedAt = m_clock.elapsed();
}

void RCallServer::drop(Client *client, const QString &why, bool logged)
{
    ZQ_RUN_ON(m_thread);
    auto it = m_clients.find(client->link);
    if (it == m_clients.end())
        return;
    logRefusalSummary(client);
    if (logged)
        log(client, why);
    leave(client, QStringLiteral("the connection ended"));
    if (auto used = m_tickets.find(client->ticket);
        !client->ticket.isEmpty() && used != m_tickets.end())
        used->second.endedAt = m_clock.elapsed();
    release(client->link);
    m_clients.erase(it);
}

void RCallServer::send(Client *client, const QJsonObject &record)
{
    ZQ_RUN_ON(m_thread);
    // A client that does not read is cut off before its backlog grows
    // without bound.
    if (client->link->backlog() > kMaxBacklog) {
        QMetaObject::invokeMethod(
            client->anchor.get(),
            [this, socket = client->link] {
                ZQ_RUN_ON(m_thread);
                auto it = m_clients.find(socket);
                if (it != m_clients.end())
                    drop(it->second.get(), QStringLiteral("closed: it does not read"));
            },
            Qt::QueuedConnection);
        return;
    }
    client->link->write(frame(record));
}

void RCallServer::sendToListed(Client *client, Meeting &m, const QJsonArray &to,
                               const QJsonObject &record)
{
    ZQ_RUN_ON(m_thread);
    if (to.isEmpty()) {
        sendToMeeting(client->conf, record, client->termid);
        return;
    }
    // A terminal named many times gets the record once: its copies would
    // only fill its connection until it is cut off as one that does not read.
    std::set<int32_t> told;
    for (const QJsonValue &v : to) {
        const int32_t termid = termOf(v);
        auto t = m.terms.find(termid);
        if (t != m.terms.end() && termid != client->termid && told.insert(termid).second)
            send(t->second, record);
    }
}

void RCallServer::sendToMeeting(const QString &conf, const QJsonObject &record, int32_t except)
{
    ZQ_RUN_ON(m_thread);
    auto it = m_meetings.find(conf);
    if (it == m_meetings.end())
        return;
    for (auto &t : it->second.terms)
        if (t.first != except)
            send(t.second, record);
}

QJsonObject RCallServer::terminal(const Client &c) const
{
    return QJsonObject{{"termid", c.termid}, {"suid", static_cast<double>(c.suid)},
                       {"name", c.name},     {"muted", c.muted()},
                       {"hand", c.hand},     {"camera", c.camera}};
}

QJsonArray RCallServer::terminals(const Meeting &m) const
{
    QJsonArray out;
    for (const auto &t : m.terms)
        out.append(terminal(*t.second));
    return out;
}

void RCallServer::keep(Client *client)
{
    ZQ_RUN_ON(m_thread);
    if (client->conf.isEmpty())
        return;
    const qint64 now = m_clock.elapsed();
    // What is kept is forgotten once no ticket could bring its user back to
    // it, and the oldest ended first past the bound.
    for (auto it = m_kept.begin(); it != m_kept.end();)
        it = it->second.leftAt >= 0 && now - it->second.leftAt > kTicketReuseMs ? m_kept.erase(it)
                                                                                : std::next(it);
    const std::pair<QString, qint64> key{client->conf, client->suid};
    if (m_kept.find(key) == m_kept.end() && m_kept.size() >= static_cast<size_t>(kMaxKept)) {
        auto oldest = m_kept.end();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (it->second.leftAt >= 0 &&
                (oldest == m_kept.end() || it->second.leftAt < oldest->second.leftAt))
                oldest = it;
        if (oldest == m_kept.end())
            return;
        m_kept.erase(oldest);
    }
    Kept &k = m_kept[key];
    k.budget = client->budget;
    k.hostMuted = client->hostMuted;
    k.leftAt = now;
}

bool RCallServer::mayComeAgain(const QString &conf, qint64 suid, const QByteArray &ticket,
                               qint64 expires, QString &why)
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = m_clock.elapsed();
    // A ticket is remembered until it expires: one forgotten earlier would
    // count as never used.
    const qint64 epoch = QDateTime::currentSecsSinceEpoch();
    for (auto it = m_tickets.begin(); it != m_tickets.end();)
        it = it->second.expires < epoch ? m_tickets.erase(it) : std::next(it);
    auto used = m_tickets.find(ticket);
    if (used != m_tickets.end()) {
        if (used->second.uses >= kMaxTicketUses) {
            why = QStringLiteral("its ticket was used too often: join the meeting again");
            return false;
        }
        if (used->second.endedAt >= 0 && now - used->second.endedAt > kTicketReuseMs) {
            why = QStringLiteral("its ticket is too old to come back with: join the meeting again");
            return false;
        }
    }
    // The pace of the user's comings: a burst, then one an interval.
    const std::pair<QString, qint64> key{conf, suid};
    auto kept = m_kept.find(key);
    if (kept != m_kept.end()) {
        Kept &k = kept->second;
        k.joinTokens = k.joinAt < 0
                           ? kRejoinBurst
                           : std::min<double>(kRejoinBurst, k.joinTokens + double(now - k.joinAt) /
                                                                               kRejoinIntervalMs);
        if (k.joinTokens < 1) {
            why = QStringLiteral("it comes again too often");
            return false;
        }
        k.joinTokens -= 1;
        k.joinAt = now;
    } else if (m_kept.size() < static_cast<size_t>(kMaxKept)) {
        Kept &k = m_kept[key];
        k.joinTokens = kRejoinBurst - 1;
        k.joinAt = now;
        k.leftAt = now;
    }
    if (m_tickets.size() >= static_cast<size_t>(kMaxKept) && used == m_tickets.end()) {
        // The oldest ended ticket makes room; a stale ticket found later is
        // only as old as the service lets it be.
        auto oldest = m_tickets.end();
        for (auto it = m_tickets.begin(); it != m_tickets.end(); ++it)
            if (it->second.endedAt >= 0 &&
                (oldest == m_tickets.end() || it->second.endedAt < oldest->second.endedAt))
                oldest = it;
        if (oldest != m_tickets.end())
            m_tickets.erase(oldest);
    }
    TicketUse &u = m_tickets[ticket];
    u.expires = expires;
    ++u.uses;
    u.endedAt = -1;
    return true;
}
