#pragma once

// The one start of every Qt test program: private folders for the per-user
// state the code under test writes (configuration, data, runtime), a trace
// log in a temporary folder that tests may read, the application object the
// tests need, then GoogleTest. A program that needs more than the defaults
// writes a main that calls runTests with its options.
#include <QString>

#include <functional>
#include <memory>

class QCoreApplication;

namespace testsupport {

enum class TestApp { None, Core, Gui, Widgets };

struct TestMainOptions
{
    TestApp app = TestApp::Core;
    // Starts the trace log in a temporary folder (Zq::RLog::currentLogFile()).
    bool traceLog = true;
    // Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at temporary
    // folders (0700), so no test touches the user's own files or sockets.
    bool privateUserFolders = true;
    // Trusts the test CA of testsupport::HttpServer as the only root.
    bool trustTestCa = false;
    // The trace level of that log (0: everything).
    int traceLevel = 0;
    // The offscreen platform when the runner names none (widget tests run
    // directly); OpenGL tests leave it to the runner's display.
    bool offscreenUnlessSet = false;
    // Runs once the folders and the trace log are set up and before the
    // application object is made, with the temporary folder that holds them
    // (for files and settings the code under test reads at start).
    std::function<void(const QString &folder)> beforeApp;
    // Makes the application object in place of `app` (a program's own
    // application class); null ends the program with 2.
    std::function<std::unique_ptr<QCoreApplication>(int &argc, char **argv)> makeApp;
};

int runTests(int argc, char **argv, const TestMainOptions &options = {});

// Whether runTests set a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) to print the stack of the thread it hit on standard error before
// the program dies of it: everywhere but in the sanitizer builds, which print
// their own.
bool reportsFatalSignals();

} // namespace testsupport
