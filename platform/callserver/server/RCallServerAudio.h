#pragma once

#include "callserverlib_export.h"

#include "platform/corelib/RClock.h"
#include "platform/corelib/RThreadChecker.h"
#include "platform/mediasdk/voice/VoiceDecoder.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

class RCallServerLink;

// The sound the call server carries between the terminals of a meeting
// (the audio packets of MediaWire.h): each terminal's packets go to every
// other terminal of its meeting, never back to the sender and never to
// another meeting, with the sender the server admitted on that connection
// written into them whatever they said. The chair's mutes hold: the voice of
// a terminal the server knows as muted goes nowhere; the sound of a share
// (source 1) goes only while that terminal's share with sound runs.
//
// Bounds, apart from those of the records and of the pictures: a source
// is held to a token bucket of kMaxPacketsPerSecond with a burst of kBurst
// (two seconds of frames: a microphone whose frames come bunched is an
// honest talker), the excess lost (logged once a second); sound goes to a
// receiver's connection ahead of the pictures waiting there, and sound that
// would wait (more than RCallServerLink::kMaxUrgentBacklog of it unwritten)
// is dropped, never queued; a packet that does not match its header is
// dropped and logged.
//
// The speakers are judged from the sound itself: a packet whose level says
// it could make a speaker is decoded (libopus) and its level taken as the
// smaller of what it claims and what it holds, so a client that always says
// 100 is not always the speaker. Each meeting's active speakers (those whose
// voice came within kSpeakingMs at a level of kSpeakingLevel or more, the
// loudest first, at most kMaxSpeakers) are told every terminal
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
    static constexpr int kBurst = 100;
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
        // Its share with sound runs: the sound of its source 1 goes.
        bool shareSound = false;
    };
    // The terminals of a meeting now.
    using Directory = std::function<std::vector<Member>(const QString &conf)>;
    // A record to every terminal of a meeting.
    using Announce = std::function<void(const QString &conf, const QJsonObject &record)>;

    // Its buckets and speaking window on `clock` (a steady one).
    RCallServerAudio(Directory directory, Announce announce, QObject *parent = nullptr,
                     Zq::RClock &clock = Zq::RClock::system());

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
        bool started = false;
        qint64 at = 0;
        qint64 dropped = 0;
        qint64 loggedAt = 0;
    };
    struct Speaking
    {
        int level = 0;
        qint64 at = 0;
        // What its loud packets hold, decoded.
        std::unique_ptr<emvarin::voice::VoiceDecoder> decoder;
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
    // The level a packet's sound holds (0 to 100), its claim bounding it.
    int measured(Speaking &s, int claimed, const uint8_t *payload, size_t length);

    Zq::RThreadChecker m_thread;
    Zq::RClock &m_clock;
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
