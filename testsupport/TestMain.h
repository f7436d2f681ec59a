#pragma once

// The one start of every Qt test program: private folders for the per-user
// state the code under test writes (configuration, data, runtime), a trace
// log in a temporary folder that tests may read, the application object the
// tests need, then GoogleTest.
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
};

int runTests(int argc, char **argv, const TestMainOptions &options = {});

} // namespace testsupport
