#include "testsupport/TestMain.h"

#include "platform/corelib/RLog.h"
#include "testsupport/QtTrust.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <execinfo.h>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

// The sanitizers report a fatal signal themselves, with a better stack.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUENLOR_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUENLOR_TEST_SANITIZED 1
#endif
#endif

namespace testsupport {

namespace {

void pointAt(const char *variable, const QTemporaryDir &dir, const char *sub)
{
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(sub);
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    qputenv(variable, QFile::encodeName(path));
}

bool g_reportsFatalSignals = false;

#ifndef QUENLOR_TEST_SANITIZED
// GoogleTest says nothing of a test that dies of a signal, and the test's
// buffered standard output dies with it: the crashed thread's stack goes to
// standard error, then the signal takes its course.
void printStackAndDie(int sig)
{
    static const char head[] = "\n*** fatal signal; the stack of the thread it hit "
                               "(addr2line -f -C -e <file> <+offset> names a frame):\n";
    if (::write(STDERR_FILENO, head, sizeof head - 1) < 0) {
        // nothing better to do in a dying process
    }
    void *frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
    ::raise(sig); // the default action again (SA_RESETHAND)
}
#endif

void reportFatalSignals()
{
#ifndef QUENLOR_TEST_SANITIZED
    void *warm[1];
    ::backtrace(warm, 1); // loads the unwinder now rather than in the handler
    for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction old = {};
        if (::sigaction(sig, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0 ||
            old.sa_handler != SIG_DFL)
            continue; // somebody else's handler
        struct sigaction sa = {};
        sa.sa_handler = printStackAndDie;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND | SA_NODEFER;
        if (::sigaction(sig, &sa, nullptr) == 0)
            g_reportsFatalSignals = true;
    }
#endif
}

} // namespace

bool reportsFatalSignals()
{
    return g_reportsFatalSignals;
}

int runTests(int argc, char **argv, const TestMainOptions &options)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery only lists the tests: no folders, no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    reportFatalSignals();
    if (options.offscreenUnlessSet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir folders;
    if (options.privateUserFolders) {
        pointAt("XDG_CONFIG_HOME", folders, "config");
        pointAt("XDG_DATA_HOME", folders, "data");
        pointAt("XDG_RUNTIME_DIR", folders, "runtime");
    }
    if (options.traceLog) {
        Zq::RLog::init((folders.path() + QStringLiteral("/log")).toStdString());
        Zq::RLog::CreateTraceCache(0, 1, "");
        Zq::RLog::setTraceLevel(options.traceLevel);
    }
    if (options.beforeApp)
        options.beforeApp(folders.path());

    std::unique_ptr<QCoreApplication> app;
    if (options.makeApp) {
        app = options.makeApp(argc, argv);
        if (!app) {
            if (options.traceLog)
                Zq::RLog::quit();
            return 2;
        }
    } else {
        switch (options.app) {
        case TestApp::None:
            break;
        case TestApp::Core:
            app = std::make_unique<QCoreApplication>(argc, argv);
            break;
        case TestApp::Gui:
            app = std::make_unique<QGuiApplication>(argc, argv);
            break;
        case TestApp::Widgets:
            app = std::make_unique<QApplication>(argc, argv);
            // A focused text field's cursor stays drawn instead of blinking,
            // so that a picture of it does not depend on when it is taken.
            QApplication::setCursorFlashTime(0);
            break;
        }
    }
    if (options.trustTestCa)
        QSslConfiguration::setDefaultConfiguration(testCaConfiguration());

    const int rc = RUN_ALL_TESTS();
    app.reset();
    if (options.traceLog)
        Zq::RLog::quit();
    return rc;
}

} // namespace testsupport
