// From the main manager's start to the login window, and from a login answer
// to the home window with its pages, over the host's test plug-ins; against
// showing one plain window of the login window's size in the same process.
// Goals: the login window under 500 ms after start, the home window under
// 1 s after the login answer.

#include "platform/plugincore/OstrevanModuleInterface.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Keeps fractions of a millisecond: 1,500 microseconds come back as 1.5.
double ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Wraps a JSON body with code 200 and a token in a message header and serialises both to text, the
// form recv_video_msg takes below.
std::string loginAnswer()
{
    std::string text;
    slothjson::dump_to_string(
        Zq::RMessage::RMessageTool::make_msg(Zq::RMessage::RMessageTool::make_msg_header(
                                                 "app", "rrazuvoda:rapp:login:loginlogin", "client",
                                                 "razuvoda", Zq::RMessage::eMessageSchemaPlain, 1),
                                             R"({"code":"200","token":"tk"})"),
        text);
    return text;
}

void StartToLoginAndHomeWindow(benchmark::State &state)
{
    // One folder serves all iterations, so an ini file written in one is there for the next; it is
    // removed when the function returns.
    QTemporaryDir dir;
    MainManager::Folders folders;
    folders.pluginFolder = QStringLiteral(QUENLOR_TEST_PLUGIN_DIR);
    folders.configDefaultsFolder = QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG);
    folders.iniFile = dir.filePath("davevo.ini");
    MainManager::setFoldersForTest(folders);
    double login = 0, home = 0, plain = 0;
    for (auto _ : state) {
        const Clock::time_point p0 = Clock::now();
        {
            // The block ends before p1 is taken, so the plain figure includes destroying the
            // window.
            QWidget window;
            window.resize(400, 300);
            window.show();
            QApplication::processEvents();
        }
        const Clock::time_point p1 = Clock::now();

        auto parent = std::make_unique<QObject>();
        const Clock::time_point t0 = Clock::now();
        MainManager *manager = MainManager::getInstance(parent.get());
        manager->cmdmMnage(slothjson::RCmds_t(), false);
        OstrevanModuleInterface *loginWindow = manager->pluginManager()->loginModule();
        if (!loginWindow || !loginWindow->isVisible()) {
            state.SkipWithError("no login window (are the test plug-ins built?)");
            return;
        }
        // One round of events, as the plain window gets, so pending show and paint work counts
        // towards the login time.
        QApplication::processEvents();
        const Clock::time_point t1 = Clock::now();
        QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
        manager->process()->recv_video_msg(loginAnswer());
        // wait() succeeds only on an emission that arrives while it runs the event loop; one made
        // inside recv_video_msg itself would not end it.
        if (!loaded.wait(20000)) {
            state.SkipWithError("the home window did not come up");
            return;
        }
        const Clock::time_point t2 = Clock::now();
        parent.reset();
        // No event loop runs at this level, so objects left to deleteLater are deleted here,
        // before the next iteration; this falls after t2 and is not timed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        plain += ms(p0, p1);
        login += ms(t0, t1);
        home += ms(t1, t2);
        // Manual time is in seconds: 300 ms to login and 500 ms to home give 0.8.
        state.SetIterationTime((ms(t0, t2)) / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["login_window_ms"] = login / n;
    state.counters["home_window_ms"] = home / n;
    state.counters["plain_window_ms"] = plain / n;
    // Both are sums over the same iterations, so n cancels out: 3000 / 600 gives 5.
    state.counters["login_ratio"] = plain > 0 ? login / plain : 0;
    std::printf("login window %.1f ms (goal < 500), home window %.1f ms after the login answer "
                "(goal < 1000), a plain window %.1f ms, ratio %.2f\n",
                login / n, home / n, plain / n, plain > 0 ? login / plain : 0.0);
    MainManager::setFoldersForTest({});
}
// With manual time, the plain window and the teardown stay out of the reported time.
BENCHMARK(StartToLoginAndHomeWindow)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plug-in when constructed; a
    // non-empty value from the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
