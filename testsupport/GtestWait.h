#pragma once

// Waiting for events inside GoogleTest tests.
//
// Qt Test's QTRY_*, QVERIFY and QCOMPARE report a failure to Qt Test's own
// result log and return from the function: in a GoogleTest body nobody reads
// that log, so a wait that timed out passed the test. These fail it, and
// say what was waited for. Like every ASSERT_*, they end only the function
// they are used in: a helper that uses them is called through
// ASSERT_NO_FATAL_FAILURE.
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// A safety limit for a loaded machine, never a pace: the waits end as soon as
// the condition holds.
constexpr int kWaitLimitMs = 30000;

} // namespace testsupport

// Runs the event loop until cond holds; fails the test (and returns) when it
// did not within the limit.
#define QUENLOR_WAIT_UNTIL(cond)                                                                   \
    ASSERT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(cond); },                 \
                                ::testsupport::kWaitLimitMs))                                      \
        << "waited " << ::testsupport::kWaitLimitMs << " ms for: " #cond

// The same, but the test goes on after a failure (for helpers that return a
// value and for checks after which the test still says something useful).
#define QUENLOR_EXPECT_WAIT_UNTIL(cond)                                                            \
    EXPECT_TRUE(QTest::qWaitFor([&]() -> bool { return static_cast<bool>(cond); },                 \
                                ::testsupport::kWaitLimitMs))                                      \
        << "waited " << ::testsupport::kWaitLimitMs << " ms for: " #cond

// Runs the event loop until actual == expected, then compares the two, so a
// failure prints both values (QString values: compare their toStdString()).
#define QUENLOR_WAIT_EQ(actual, expected)                                                          \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&]() -> bool { return (actual) == (expected); },        \
                                          ::testsupport::kWaitLimitMs));                           \
        ASSERT_EQ(actual, expected) << "after waiting " << ::testsupport::kWaitLimitMs             \
                                    << " ms for " #actual " == " #expected;                        \
    } while (false)
