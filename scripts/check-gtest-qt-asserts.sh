#!/usr/bin/env bash
# Fails when a GoogleTest source uses Qt Test's checking macros. QTRY_*,
# QVERIFY, QCOMPARE and friends report to Qt Test's own result log and return
# from the function, so inside a GoogleTest test a failed check or a wait that
# timed out passes the test. GoogleTest tests wait with
# testsupport/GtestWait.h and check with ASSERT_*/EXPECT_*. Real Qt Test
# classes (QTEST_MAIN, no GoogleTest) are not concerned.
set -euo pipefail
cd "$(dirname "$0")/.."
gtest='\b(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(|#include <g(test|mock)/'
qtest='\b(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z_]*|QFAIL|QSKIP|QEXPECT_FAIL|QFETCH|QTEST)\s*\('
found=0
while IFS= read -r file; do
  # Lines that are comments only do not count.
  if hits=$(grep -nE "$qtest" "$file" | grep -vE '^[0-9]+:\s*//'); then
    echo "$file: Qt Test check in a GoogleTest source (use testsupport/GtestWait.h or ASSERT_*/EXPECT_*):"
    echo "$hits"
    found=1
  fi
done < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' | xargs -r grep -lE "$gtest" || true)
exit $found
