#include "testsupport/TestMain.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr const char *kCrashChild = "TESTMAIN_CRASH_CHILD";

// Run in a fresh process by the test below (skipped otherwise).
TEST(TestMainCrashChild, DiesOfASignal)
{
    if (!std::getenv(kCrashChild))
        GTEST_SKIP() << "only run as the child of AFatalSignalPrintsTheStack";
    std::raise(SIGSEGV);
}

// A test that dies of a signal leaves the stack of the thread it hit on
// standard error, and still dies of that signal.
TEST(TestMainFatalSignals, AFatalSignalPrintsTheStack)
{
    if (!testsupport::reportsFatalSignals())
        GTEST_SKIP() << "the sanitizer reports fatal signals in this build";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kCrashChild), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TestMainCrashChild.DiesOfASignal")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    const QByteArray err = child.readAllStandardError();
    ASSERT_TRUE(err.contains("*** fatal signal; the stack of the thread it hit")) << err.data();
    // At least the handler's frame and the test's below it, one per line.
    const QByteArray stack = err.mid(err.indexOf("names a frame):") + 15);
    EXPECT_GE(stack.count('\n'), 3) << err.data();
}

} // namespace
