// One connection's record budget on the server's clock, given here: each
// kind's burst is taken, the next record of the kind is over budget (told
// once, then refused silently, then cut off), the rate refills it, a quiet
// spell starts a new excess, subscription changes are coalesced rather than
// refused, and the refusal log says one line a period.
#include "platform/callserver/server/RCallServerBudget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Verdict = RCallServerBudget::Verdict;

TEST(CallServerBudget, EachKindTakesItsBurstThenTellsOnceRefusesAndCutsOff)
{
    for (int k = 0; k < RCallServerBudget::kKinds; ++k) {
        const auto kind = static_cast<RCallServerBudget::Kind>(k);
        const RCallServerBudget::Figures &f = RCallServerBudget::figures(kind);
        SCOPED_TRACE(f.name);
        RCallServerBudget budget;
        const qint64 now = 1000;
        for (int i = 0; i < static_cast<int>(f.burst); ++i)
            ASSERT_EQ(budget.charge(kind, now), Verdict::Take) << i;
        if (kind == RCallServerBudget::Select) {
            // Never refused: merged and applied later, at a bounded pace.
            for (int i = 0; i < 1000; ++i)
                ASSERT_EQ(budget.charge(kind, now), Verdict::Coalesce);
            EXPECT_EQ(budget.nextCoalescedAt(now), now);
            budget.coalescedApplied(now);
            EXPECT_EQ(budget.nextCoalescedAt(now),
                      now + 1000 / RCallServerBudget::kCoalescedPerSecond);
            continue;
        }
        EXPECT_EQ(budget.charge(kind, now), Verdict::Tell);
        for (int i = 1; i < RCallServerBudget::kCutOffAfter; ++i)
            ASSERT_EQ(budget.charge(kind, now), Verdict::Refuse) << i;
        EXPECT_EQ(budget.charge(kind, now), Verdict::CutOff);
        // The other kinds are budgets of their own.
        const auto other =
            static_cast<RCallServerBudget::Kind>((k + 1) % RCallServerBudget::kKinds);
        EXPECT_NE(budget.charge(other, now), Verdict::CutOff);
    }
}

TEST(CallServerBudget, TheRateRefillsAndAQuietSpellStartsANewExcess)
{
    RCallServerBudget budget;
    const auto chat = RCallServerBudget::Chat;
    const RCallServerBudget::Figures &f = RCallServerBudget::figures(chat);
    qint64 now = 0;
    for (int i = 0; i < static_cast<int>(f.burst); ++i)
        budget.charge(chat, now);
    EXPECT_EQ(budget.charge(chat, now), Verdict::Tell);
    // A record's worth of time later: one more is taken, the next refused.
    now += static_cast<qint64>(1000 / f.perSecond) + 1;
    EXPECT_EQ(budget.charge(chat, now), Verdict::Take);
    EXPECT_EQ(budget.charge(chat, now), Verdict::Refuse);
    // At the honest rate, a minute long: never over.
    RCallServerBudget steady;
    for (int i = 0; i < 60 * static_cast<int>(f.perSecond); ++i)
        ASSERT_EQ(steady.charge(chat, i * static_cast<qint64>(1000 / f.perSecond)), Verdict::Take);
    // After a quiet spell (long enough for the burst to refill) a new
    // excess is told again, its count anew.
    now += std::max<qint64>(RCallServerBudget::kQuietMs,
                            static_cast<qint64>(f.burst / f.perSecond * 1000) + 1);
    for (int i = 0; i < static_cast<int>(f.burst); ++i)
        budget.charge(chat, now);
    EXPECT_EQ(budget.charge(chat, now), Verdict::Tell);
    EXPECT_EQ(budget.refusedSinceTold(), 1);
    // The leave is never held back.
    EXPECT_EQ(RCallServerBudget::kindOf(QStringLiteral("leave")), RCallServerBudget::kKinds);
    EXPECT_EQ(budget.charge(RCallServerBudget::kKinds, now), Verdict::Take);
}

TEST(CallServerBudget, TheRefusalLogSaysOneLineAPeriod)
{
    RCallServerBudget budget;
    const qint64 p = RCallServerBudget::kLogPeriodMs;
    EXPECT_TRUE(budget.logNow(0, QStringLiteral("a")));
    // The rest of the period is counted, reasons bounded.
    for (int i = 0; i < 1000; ++i)
        EXPECT_FALSE(budget.logNow(i % p, QStringLiteral("r%1").arg(i % 20)));
    EXPECT_EQ(budget.periodEnd(), p);
    int count = 0;
    const QString summary = budget.takeSummary(count);
    EXPECT_EQ(count, 1000);
    EXPECT_EQ(summary.count(QLatin1Char(';')), 8) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QLatin1String("others")));
    // The summary started the next period: a refusal in it is counted, one
    // after it said at once.
    EXPECT_FALSE(budget.logNow(p + 10, QStringLiteral("b")));
    budget.takeSummary(count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(budget.logNow(3 * p, QStringLiteral("c")));
    budget.takeSummary(count);
    EXPECT_EQ(count, 0);
}

TEST(CallServerBudget, TheRecordsOfTheClientHaveTheirKinds)
{
    const struct
    {
        const char *op;
        RCallServerBudget::Kind kind;
    } rows[] = {
        {"chat", RCallServerBudget::Chat},       {"mark", RCallServerBudget::Mark},
        {"bytes", RCallServerBudget::Bytes},     {"select", RCallServerBudget::Select},
        {"terms", RCallServerBudget::Terms},     {"shareAsk", RCallServerBudget::Terms},
        {"mute", RCallServerBudget::Control},    {"remove", RCallServerBudget::Control},
        {"share", RCallServerBudget::Room},      {"layout", RCallServerBudget::Room},
        {"status", RCallServerBudget::Status},   {"forceMute", RCallServerBudget::Control},
        {"muteAll", RCallServerBudget::Control}, {"record", RCallServerBudget::Room},
        {"whatever", RCallServerBudget::Other},  {"", RCallServerBudget::Other},
    };
    for (const auto &r : rows)
        EXPECT_EQ(RCallServerBudget::kindOf(QString::fromLatin1(r.op)), r.kind) << r.op;
}

} // namespace
