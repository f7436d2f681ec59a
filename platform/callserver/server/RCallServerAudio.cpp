/*
 * Takes a terminal's audio packet, checks and paces it, and hands a framed copy to each other
 * connected terminal of the meeting. onAudio is the way in: it asks m_directory for the members,
 * charges the packet to its source's bucket, updates the speaker's level through measured and
 * calls deliver once per receiver. Voice packets also fill m_meetings and start the m_reports
 * timer; report picks the loudest terminals from there and stops the timer when no meeting is
 * left.
 */
#include "platform/callserver/server/RCallServerAudio.h"

#include "platform/callserver/client/MediaWire.h"

#include "platform/callserver/server/RCallServerLink.h"
#include "platform/mediasdk/voice/VoiceProcessor.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPointer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using namespace IFOSTREL;

void logLine(const QString &conf, int32_t termid, const QString &text)
{
    std::fprintf(stderr, "QuenlorCallServer: meeting %s terminal %d: %s\n",
                 conf.left(64).toUtf8().constData(), termid, text.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

RCallServerAudio::RCallServerAudio(Directory directory, Announce announce, QObject *parent,
                                   Zq::RClock &clock)
    : QObject(parent)
    , m_clock(clock)
    , m_directory(std::move(directory))
    , m_announce(std::move(announce))
{
    m_reports.setInterval(kReportMs);
    connect(&m_reports, &QTimer::timeout, this, &RCallServerAudio::report);
}

bool RCallServerAudio::isAudio(const char *body, quint32 length)
{
    return MediaWire::isAudio(reinterpret_cast<const uint8_t *>(body), length);
}

// loggedAt is the caller's slot, so each terminal, source or cause is limited apart from the
// others. Zero means nothing logged yet; after a line at 5000, a call at 5999 is silent and one at
// 6000 logs.
void RCallServerAudio::logOnce(const QString &conf, int32_t termid, qint64 &loggedAt,
                               const QString &text)
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = m_clock.nowMs();
    if (loggedAt > 0 && now - loggedAt < 1000)
        return;
    loggedAt = std::max<qint64>(now, 1);
    logLine(conf, termid, text);
}

void RCallServerAudio::onAudio(const QString &conf, int32_t termid, const QByteArray &body)
{
    ZQ_RUN_ON(m_thread);
    MediaWire::AudioHeader h;
    const char *why = nullptr;
    auto *p = reinterpret_cast<const uint8_t *>(body.constData());
    if (!MediaWire::readAudioHeader(p, size_t(body.size()), h, &why)) {
        ++m_dropped;
        logOnce(conf, termid, m_badLogged[{conf, termid}],
                QStringLiteral("dropped an audio packet: %1").arg(QString::fromLatin1(why)));
        return;
    }
    // One snapshot serves both the mute check and the delivery. A sender missing from it keeps
    // both flags false, so its voice passes and its share sound does not.
    const std::vector<Member> members = m_directory(conf);
    bool muted = false, shareSound = false;
    for (const Member &m : members)
        if (m.termid == termid) {
            muted = m.muted;
            shareSound = m.shareSound;
        }
    // The chair's mute holds whatever the terminal sends, and a share's
    // sound comes only from a share with sound that runs: a muted terminal
    // sharing nothing is not heard through it.
    if ((muted && h.source == 0) || (h.source == 1 && !shareSound)) {
        ++m_dropped;
        return;
    }
    const qint64 now = m_clock.nowMs();
    // Keyed by source too, so a share's sound cannot use up the tokens of the same terminal's
    // voice. A new bucket starts full, and packets refused above take nothing from it.
    Pace &pace = m_paces[{conf, termid, h.source}];
    // 60 a second is 0.06 tokens a millisecond: a packet 20 ms after the last finds 1.2 more, and
    // an empty bucket is full again after about 1.7 s.
    if (pace.started)
        pace.tokens = std::min(double(kBurst),
                               pace.tokens + double(now - pace.at) * kMaxPacketsPerSecond / 1000.0);
    pace.started = true;
    pace.at = now;
    if (pace.tokens < 1) {
        ++pace.dropped;
        ++m_dropped;
        logOnce(conf, termid, pace.loggedAt,
                QStringLiteral("source %1 sends sound faster than %2 packets a second: "
                               "%3 dropped so far")
                    .arg(h.source)
                    .arg(kMaxPacketsPerSecond)
                    .arg(pace.dropped));
        return;
    }
    pace.tokens -= 1;
    if (h.source == 0) {
        Speaking &s = m_meetings[conf].speaking[termid];
        const int level = measured(s, h.level, p + MediaWire::kAudioHeader,
                                   size_t(body.size()) - MediaWire::kAudioHeader);
        // The level of the last few packets, held at their loudest and
        // falling back slowly: a syllable's pause does not end a speaker.
        s.level = level >= s.level || now - s.at > kSpeakingMs ? level
                                                               : std::max<int>(level, s.level - 2);
        // Set after the level, which needs the previous packet's time. Held at 80, a packet of 50
        // gives 78 and the next 76; after a gap of more than 400 ms the 50 is taken as it is.
        s.at = now;
        // Starting a running QTimer begins its interval anew, so with packets every 20 ms it would
        // never reach 300 ms.
        if (!m_reports.isActive())
            m_reports.start();
    }
    // The sender is the connection's terminal, whatever the packet said.
    h.termid = termid;
    QByteArray framed(4 + body.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<uint8_t *>(framed.data());
    qToBigEndian<quint32>(static_cast<quint32>(body.size()) | MediaWire::kMediaBit, out);
    std::memcpy(out + 4, p, size_t(body.size()));
    // Written after the copy, or the sender's own header would overwrite the one carrying the
    // admitted termid.
    MediaWire::writeAudioHeader(out + 4, h);
    for (const Member &m : members)
        if (m.termid != termid && m.socket)
            deliver(conf, m, framed);
}

int RCallServerAudio::measured(Speaking &s, int claimed, const uint8_t *payload, size_t length)
{
    ZQ_RUN_ON(m_thread);
    // Below the speakers' level the claim decides nothing: not decoded.
    if (claimed < kSpeakingLevel)
        return claimed;
    // Opus decoding carries state from packet to packet, so each speaker has its own decoder,
    // which goes when its Speaking entry is erased.
    if (!s.decoder)
        s.decoder = std::make_unique<emvarin::voice::VoiceDecoder>();
    int16_t frame[emvarin::voice::kFrame];
    // A packet that does not decode counts as silence for the speakers, yet onAudio still relays
    // it.
    if (!s.decoder->valid() || !s.decoder->decode(payload, length, frame))
        return 0;
    // A claim of 100 over sound measured at 35 gives 35, too low for a speaker; a claim of 50 over
    // 80 stays 50.
    return std::min(claimed,
                    emvarin::voice::VoiceProcessor::speechLevel(frame, emvarin::voice::kFrame));
}

// A loss here is this receiver's alone, and the counters move once per receiver: one packet to
// four terminals can add four to m_relayed.
void RCallServerAudio::deliver(const QString &conf, const Member &to, const QByteArray &framed)
{
    ZQ_RUN_ON(m_thread);
    // Sound goes ahead of the pictures waiting for the connection; sound
    // that would wait behind other sound is of no use and goes now.
    if (to.socket->urgentBacklog() + framed.size() > RCallServerLink::kMaxUrgentBacklog) {
        ++m_dropped;
        logOnce(conf, to.termid, m_backlogLogged[{conf, to.termid}],
                QStringLiteral("reads its sound slower than it comes: packets dropped"));
        return;
    }
    if (m_lossPercent > 0 && std::uniform_int_distribution<int>(0, 99)(m_random) < m_lossPercent) {
        ++m_dropped;
        return;
    }
    ++m_relayed;
    if (m_jitterMs <= 0) {
        to.socket->writeUrgent(framed);
        return;
    }
    const int delay = std::uniform_int_distribution<int>(0, m_jitterMs)(m_random);
    // Held by the socket: a connection that goes takes its late packets with it.
    QTimer::singleShot(delay, to.socket,
                       [socket = to.socket, framed] { socket->writeUrgent(framed); });
}

void RCallServerAudio::report()
{
    ZQ_RUN_ON(m_thread);
    const qint64 now = m_clock.nowMs();
    for (auto it = m_meetings.begin(); it != m_meetings.end();) {
        Meeting &m = it->second;
        std::vector<std::pair<int, int32_t>> loud;
        for (auto s = m.speaking.begin(); s != m.speaking.end();) {
            if (now - s->second.at > kSpeakingMs) {
                s = m.speaking.erase(s);
                continue;
            }
            if (s->second.level >= kSpeakingLevel)
                loud.emplace_back(s->second.level, s->first);
            ++s;
        }
        // Equal levels go by termid, which keeps the order steady between reports: level 70 from
        // terminals 9 and 4 and 55 from terminal 2 gives 4, 9, 2.
        std::sort(loud.begin(), loud.end(), [](const auto &a, const auto &b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        if (loud.size() > size_t(kMaxSpeakers))
            loud.resize(kMaxSpeakers);
        if (!loud.empty() || m.reported) {
            QJsonArray speakers;
            for (const auto &l : loud)
                speakers.append(QJsonObject{{"termid", l.second}, {"level", l.first}});
            // The loop's iterator is held over this call, so m_announce must not lead back into
            // clear.
            m_announce(
                it->first,
                QJsonObject{{"op", "speakers"}, {"conf", it->first}, {"speakers", speakers}});
            m.reported = !loud.empty();
        }
        it = m.speaking.empty() && !m.reported ? m_meetings.erase(it) : std::next(it);
    }
    if (m_meetings.empty())
        m_reports.stop();
}

void RCallServerAudio::forget(const QString &conf, int32_t termid)
{
    ZQ_RUN_ON(m_thread);
    for (auto it = m_paces.begin(); it != m_paces.end();)
        it = std::get<0>(it->first) == conf && std::get<1>(it->first) == termid ? m_paces.erase(it)
                                                                                : std::next(it);
    m_badLogged.erase({conf, termid});
    m_backlogLogged.erase({conf, termid});
    // The meeting's entry stays even when its last speaker goes, so the next report can still send
    // the empty list.
    auto meeting = m_meetings.find(conf);
    if (meeting != m_meetings.end())
        meeting->second.speaking.erase(termid);
}

// No last empty speakers list is sent from here, and the counters and the impairment stay as they
// are.
void RCallServerAudio::clear()
{
    ZQ_RUN_ON(m_thread);
    m_paces.clear();
    m_meetings.clear();
    m_badLogged.clear();
    m_backlogLogged.clear();
    m_reports.stop();
}

void RCallServerAudio::setImpairment(int lossPercent, int jitterMs)
{
    ZQ_RUN_ON(m_thread);
    m_lossPercent = std::clamp(lossPercent, 0, 100);
    m_jitterMs = std::clamp(jitterMs, 0, 1000);
}

qint64 RCallServerAudio::relayed() const
{
    ZQ_RUN_ON(m_thread);
    return m_relayed;
}

qint64 RCallServerAudio::dropped() const
{
    ZQ_RUN_ON(m_thread);
    return m_dropped;
}
