/*
 * Limits how fast records of each kind are taken and how often log lines about them are written.
 * kindOf maps an op to its kind, and charge spends a token from that kind's bucket or answers how
 * the excess is to be met; for excess selects, nextCoalescedAt gives the earliest time for the
 * next one. logNow and takeSummary fold repeated log lines into one per period. There is no clock
 * here: the caller passes the time in milliseconds.
 */
#include "platform/callserver/server/RCallServerBudget.h"

#include <QStringList>

#include <algorithm>

namespace {

// Indexed by Kind, so the rows must keep the enumerators' order; a missing row would be all zeros
// and let nothing through.
constexpr RCallServerBudget::Figures kFigures[RCallServerBudget::kKinds] = {
    {"chat", 20, 60},    {"mark", 250, 500}, {"bytes", 50, 100},
    {"select", 60, 120}, {"terms", 20, 50},  {"control", 30, 100},
    {"room", 30, 100},   {"status", 10, 30}, {"other", 10, 20},
};

// Distinct reasons one period's line names; the rest are counted together.
constexpr size_t kMaxReasons = 8;

struct OpKind
{
    const char *op;
    RCallServerBudget::Kind kind;
};

// Ops of one kind share its bucket: a burst of camera leaves less for hand. An op not listed falls
// to Other.
const OpKind kOps[] = {
    {"chat", RCallServerBudget::Chat},          {"mark", RCallServerBudget::Mark},
    {"bytes", RCallServerBudget::Bytes},        {"select", RCallServerBudget::Select},
    {"terms", RCallServerBudget::Terms},        {"rollCallStatus", RCallServerBudget::Terms},
    {"waitingList", RCallServerBudget::Terms},  {"shareAsk", RCallServerBudget::Terms},
    {"mute", RCallServerBudget::Control},       {"hand", RCallServerBudget::Control},
    {"handAnswer", RCallServerBudget::Control}, {"handsDown", RCallServerBudget::Control},
    {"camera", RCallServerBudget::Control},     {"chair", RCallServerBudget::Control},
    {"remove", RCallServerBudget::Control},     {"share", RCallServerBudget::Room},
    {"subtitle", RCallServerBudget::Room},      {"waitingRoom", RCallServerBudget::Room},
    {"callWaiting", RCallServerBudget::Room},   {"rollCall", RCallServerBudget::Room},
    {"lockConf", RCallServerBudget::Room},      {"lockVideo", RCallServerBudget::Room},
    {"layout", RCallServerBudget::Room},        {"cohosts", RCallServerBudget::Room},
    {"muteAll", RCallServerBudget::Control},    {"forceMute", RCallServerBudget::Control},
    {"record", RCallServerBudget::Room},        {"status", RCallServerBudget::Status},
};

} // namespace

RCallServerBudget::Kind RCallServerBudget::kindOf(const QString &op)
{
    // The leave ends the connection: never held back.
    if (op == QLatin1String("leave"))
        return kKinds;
    for (const OpKind &k : kOps)
        if (op == QLatin1String(k.op))
            return k.kind;
    return Other;
}

const RCallServerBudget::Figures &RCallServerBudget::figures(Kind kind)
{
    return kFigures[std::clamp<int>(kind, 0, kKinds - 1)];
}

RCallServerBudget::Verdict RCallServerBudget::charge(Kind kind, qint64 nowMs)
{
    // kindOf answers kKinds for a leave, which lies outside the table and the buckets.
    if (kind < 0 || kind >= kKinds)
        return Verdict::Take;
    const Figures &f = kFigures[kind];
    Bucket &b = m_buckets[kind];
    // Below zero means not used yet, so the bucket starts full. Tokens are spent only from 1
    // upwards, so a used bucket never gets back here.
    if (b.tokens < 0)
        b.tokens = f.burst;
    else if (nowMs > b.at)
        b.tokens = std::min(f.burst, b.tokens + double(nowMs - b.at) * f.perSecond / 1000.0);
    // Never moved back, or an earlier nowMs would let the same span be credited twice.
    b.at = std::max(b.at, nowMs);
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return Verdict::Take;
    }
    if (kind == Select)
        return Verdict::Coalesce;
    // A quiet spell since the last excess: this is a new one, told anew.
    const bool quiet = m_lastOver < 0 || nowMs - m_lastOver >= kQuietMs;
    // Moved on by each excess of whichever kind but Select, so the quiet spell counts from the
    // latest one, not the first.
    m_lastOver = nowMs;
    if (quiet) {
        m_refused = 1;
        return Verdict::Tell;
    }
    // The Tell counted as one: if kCutOffAfter were 3, a Tell and two Refuse would be followed by
    // CutOff until a quiet spell.
    if (++m_refused > kCutOffAfter)
        return Verdict::CutOff;
    return Verdict::Refuse;
}

qint64 RCallServerBudget::nextCoalescedAt(qint64 nowMs) const
{
    if (m_lastCoalesced < 0)
        return nowMs;
    return std::max(nowMs, m_lastCoalesced + 1000 / kCoalescedPerSecond);
}

// True means the caller logs this line itself; false means it was counted for takeSummary. Once a
// period with counted lines is over, new ones still join them until the summary is taken.
bool RCallServerBudget::logNow(qint64 nowMs, const QString &why)
{
    if (m_periodStart < 0 || nowMs - m_periodStart >= kLogPeriodMs) {
        // The period before ended with nothing counted (its line is said
        // when its end comes, takeSummary).
        if (m_counted == 0) {
            m_periodStart = nowMs;
            return true;
        }
    }
    ++m_counted;
    if (m_reasons.size() < kMaxReasons || m_reasons.count(why))
        ++m_reasons[why];
    else
        ++m_reasons[QStringLiteral("others")];
    return false;
}

// Checks no time itself: it moves the period's start on by one whole period, so it belongs at the
// period's end. With nothing counted it returns an empty string and leaves the period alone.
QString RCallServerBudget::takeSummary(int &count)
{
    count = m_counted;
    if (m_counted == 0)
        return QString();
    QStringList parts;
    for (const auto &r : m_reasons)
        parts << QStringLiteral("%1 x%2").arg(r.first).arg(r.second);
    m_counted = 0;
    m_reasons.clear();
    // The line said now starts the next period.
    m_periodStart += kLogPeriodMs;
    return parts.join(QStringLiteral("; "));
}
