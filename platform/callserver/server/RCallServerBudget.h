#pragma once

#include "callserverlib_export.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <map>

// What one connection may send the call server, by kind of record: each
// kind has a token bucket (a rate and a burst). A record that finds its
// kind's bucket empty is over budget. Subscription changes are never
// refused for it: the server coalesces them (the latest set, applied at
// kCoalescedPerSecond). Any other record over budget is refused; the
// client is told once (the first refusal after a quiet period), and one
// that goes on past kCutOffAfter refusals without a quiet period between
// is cut off.
//
// The figures leave an honest terminal far from its budget (each is
// several times the most a meeting program sends of its kind):
//   chat      20/s, burst 60: a person types a line a second or two; a
//             pasted list or lines to several people come as a burst.
//   mark     250/s, burst 500: annotation sends a mark per pointer move,
//             about 125 a second with a fast mouse.
//   bytes     50/s, burst 100: sign-in, votes and camera control texts,
//             a few a minute; a sign-in list to every participant at once.
//   select    60/s, burst 120: a 25-tile gallery subscribes each tile,
//             so a page flip is 25 changes and a resize 25 more at another
//             class; two flips a second stay within the rate.
//   terms     20/s, burst 50: lists and status asked at joins and
//             re-joins.
//   control   30/s, burst 100: mute, hand, camera, chair and removals,
//             the mute of all and the forced mute; the chair muting or
//             removing a 25-person room one by one.
//   room      30/s, burst 100: share, its pauses, roll call, waiting
//             room, locks, layouts, co-hosts, captions and the recording.
//   status    10/s, burst 30: a terminal's own states for the others (its
//             devices there or gone, its share paused, who may steer its
//             camera), a few at a change of devices.
//   other     10/s, burst 20: records the server does not know (refused
//             whatever their rate).
// Pictures and sound are media kinds with bounds of their own (a source's
// frame rate, its packet rate): they are not counted here.
//
// Also keeps the refusal log's period: one line per client and period
// (kLogPeriodMs), the first refusal of a period at once, the others of
// the period counted and said in one line at its end.
//
// Plain data of one connection, used on the server's thread.
class CALLSERVERLIB_EXPORT RCallServerBudget
{
public:
    enum Kind { Chat, Mark, Bytes, Select, Terms, Control, Room, Status, Other, kKinds };
    struct Figures
    {
        const char *name;
        double perSecond;
        double burst;
    };
    static constexpr int kCutOffAfter = 200;
    // A client that sent nothing over budget for this long is told again
    // at its next excess, and its count starts again.
    static constexpr qint64 kQuietMs = 2000;
    static constexpr int kCoalescedPerSecond = 10;
    static constexpr qint64 kLogPeriodMs = 1000;

    // The kind of a record by its op; "leave" and the hello are never
    // charged (Kind kKinds).
    static Kind kindOf(const QString &op);
    static const Figures &figures(Kind kind);

    enum class Verdict {
        Take,     // within the budget
        Coalesce, // a subscription change over budget: merged, applied later
        Tell,     // refused, and the client is told (once)
        Refuse,   // refused again, silently
        CutOff,   // refused past kCutOffAfter: the connection goes
    };
    // Charges one record of the kind at nowMs (a steady clock).
    Verdict charge(Kind kind, qint64 nowMs);
    // Records refused for the budget since the client was last told.
    int refusedSinceTold() const { return m_refused; }

    // When the next coalesced subscription set may be applied.
    qint64 nextCoalescedAt(qint64 nowMs) const;
    void coalescedApplied(qint64 nowMs) { m_lastCoalesced = nowMs; }

    // The refusal log: true when this refusal starts a period and is said
    // now; else it is counted for the period's end line.
    bool logNow(qint64 nowMs, const QString &why);
    // The counted refusals of the period that ended (count, then the
    // reasons with their counts), cleared; empty when none.
    QString takeSummary(int &count);
    // When the period that holds counted refusals ends (0 when none do).
    qint64 periodEnd() const { return m_counted > 0 ? m_periodStart + kLogPeriodMs : 0; }

private:
    struct Bucket
    {
        double tokens = -1; // full until first used
        qint64 at = 0;
    };
    std::array<Bucket, kKinds> m_buckets{};
    int m_refused = 0;
    qint64 m_lastOver = -1;
    qint64 m_lastCoalesced = -1;
    qint64 m_periodStart = -1;
    int m_counted = 0;
    // The reasons counted in the period: bounded, the server's own texts
    // (a client's text is cut to a few characters in them).
    std::map<QString, int> m_reasons;
};
