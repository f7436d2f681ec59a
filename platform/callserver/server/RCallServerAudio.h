#pragma once

#include "callserverlib_export.h"

#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <tuple>
#include <vector>

class RCallServerLink;

// The sound the call server carries between the terminals of a meeting
// (the audio packets of MediaWire.h): each terminal's packets go to every
// other terminal of its meeting, never back to the sender and never to
// another meeting, with the sender the server admitted on that connection
// written into them whatever they said. The chair's forced mute holds: the
// voice of a terminal the server knows as muted goes nowhere (the shared
// media's sound still goes: it is no one's voice).
//
// Bounds, apart from those of the records and of the pictures: a source
// sending more than kMaxPacketsPerSecond loses the excess (logged once a
// second); a receiver whose connection holds more than kMaxBacklog unwritten
// gets no sound until it drains (sound that waits is of no use: it is
// dropped, not queued); a packet that does not match its header is dropped
// and logged.
//
// From the packets' speech levels it keeps each meeting's active speakers
// (those whose voice came within kSpeakingMs at a level of kSpeakingLevel or
// more, the loudest first, at most kMaxSpeakers) and tells every terminal
// of the meeting ({"op":"speakers","speakers":[{"termid","level"}]}) every
// kReportMs while someone speaks, and once more, empty, when no one does.
//
// A test knob (setImpairment) drops a share of the packets it relays and
// delays each by a random time up to a bound, as a poor network would.
//
// Lives on its server's thread.
class CALLSERVERLIB_EXPORT RCallServerAudio : public QObject
{
    Q_OBJECT
public:
    // 50 a second is one source's 20 ms frames; the rest is room for a
    // connection that bunched them.
    static constexpr int kMaxPacketsPerSecond = 60;
    static constexpr int kBurst = 25;
    static constexpr qint64 kMaxBacklog = 3584 * 1024;
    // Packets taken from one connection in one pass of its reading, apart
    // from the records'.
    static constexpr int kPacketsPerPass = 64;
    static constexpr int kSpeakingLevel = 40;
    static constexpr int kSpeakingMs = 400;
    static constexpr int kReportMs = 300;
    static constexpr int kMaxSpeakers = 3;

    struct Member
    {
        int32_t termid = 0;
        RCallServerLink *socket = nullptr;
        bool muted = false;
    };
    // The terminals of a meeting now.
    using Directory = std::function<std::vector<Member>(const QString &conf)>;
    // A record to every terminal of a meeting.
    using Announce = std::function<void(const QString &conf, const QJsonObject &record)>;

    RCallServerAudio(Directory directory, Announce announce, QObject *parent = nullptr);

    // Whether a media frame's body is an audio packet.
    static bool isAudio(const char *body, quint32 length);
    // An audio packet from an admitted terminal; dropped (and logged) when
    // it does not read.
    void onAudio(const QString &conf, int32_t termid, const QByteArray &body);
    // A terminal gone: its pace and its speaking go.
    void forget(const QString &conf, int32_t termid);
    void clear();

    // lossPercent of the packets relayed dropped, each delayed by up to
    // jitterMs (0 and 0: none).
    void setImpairment(int lossPercent, int jitterMs);

    // Packets relayed and dropped so far (for the tests).
    qint64 relayed() const;
    qint64 dropped() const;

private:
    struct Pace
    {
        double tokens = kBurst;
        qint64 at = 0;
        qint64 dropped = 0;
        qint64 loggedAt = 0;
    };
    struct Speaking
    {
        int level = 0;
        qint64 at = 0;
    };
    struct Meeting
    {
        std::map<int32_t, Speaking> speaking;
        // Someone was told as speaking in the last report.
        bool reported = false;
    };

    void deliver(const QString &conf, const Member &to, const QByteArray &framed);
    void report();
    void logOnce(const QString &conf, int32_t termid, qint64 &loggedAt, const QString &text);

    Zq::RThreadChecker m_thread;
    const Directory m_directory;
    const Announce m_announce;
    std::map<std::tuple<QString, int32_t, int>, Pace> m_paces ZQ_GUARDED_BY(m_thread);
    std::map<QString, Meeting> m_meetings ZQ_GUARDED_BY(m_thread);
    std::map<std::pair<QString, int32_t>, qint64> m_badLogged ZQ_GUARDED_BY(m_thread);
    std::map<std::pair<QString, int32_t>, qint64> m_backlogLogged ZQ_GUARDED_BY(m_thread);
    int m_lossPercent ZQ_GUARDED_BY(m_thread) = 0;
    int m_jitterMs ZQ_GUARDED_BY(m_thread) = 0;
    std::mt19937 m_random ZQ_GUARDED_BY(m_thread){20240};
    qint64 m_relayed ZQ_GUARDED_BY(m_thread) = 0;
    qint64 m_dropped ZQ_GUARDED_BY(m_thread) = 0;
    QTimer m_reports ZQ_GUARDED_BY(m_thread);
};
