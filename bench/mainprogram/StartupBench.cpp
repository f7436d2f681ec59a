// Each iteration starts two fresh processes of this program: one runs the
// main program's start-up up to its first event-loop turn, the other a bare
// QApplication up to the same point. The ratio of their times is reported
// (goal at most 5). The program folder is the build's bin/ (QUENLOR_APP_DIR),
// so the start-up reads its configuration and loads the login plug-in from
// there, as the program does.

#include "programs/main/shell/QuenlorStartup.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::string g_self;
std::string g_tmp;

double runChild(const char *mode)
{
    const auto start = std::chrono::steady_clock::now();
    char *argv[] = {const_cast<char *>(g_self.c_str()), const_cast<char *>(mode), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, g_self.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void StartupToFirstEventLoopTurn(benchmark::State &state)
{
    double quenlor = 0, bare = 0;
    for (auto _ : state) {
        const double q = runChild("--child-quenlor");
        const double b = runChild("--child-bare");
        if (q < 0 || b < 0) {
            state.SkipWithError("a child start failed");
            return;
        }
        quenlor += q;
        bare += b;
        state.SetIterationTime(q / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["quenlor_ms"] = quenlor / n;
    state.counters["bare_qapplication_ms"] = bare / n;
    state.counters["ratio"] = bare > 0 ? quenlor / bare : 0;
    std::printf("Quenlor start-up %.1f ms, bare QApplication %.1f ms, ratio %.2f (goal <= 5)\n",
                quenlor / n, bare / n, bare > 0 ? quenlor / bare : 0.0);
}
BENCHMARK(StartupToFirstEventLoopTurn)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int childQuenlor(char *self)
{
    int argc = 1;
    char *argv[] = {self, nullptr};
    return Quenlor::quenlorMain(argc, argv, {[] { QCoreApplication::exit(0); }});
}

int childBare(char *self)
{
    int argc = 1;
    char *argv[] = {self, nullptr};
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--child-quenlor") == 0)
        return childQuenlor(argv[0]);
    if (argc == 2 && std::strcmp(argv[1], "--child-bare") == 0)
        return childBare(argv[0]);

    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return 1;
    buffer[n] = '\0';
    g_self = buffer;

    // The children start against the program folder of the build and
    // folders of their own, so no running instance is disturbed.
    char tmpl[] = "/tmp/quenlor-bench-XXXXXX";
    if (!::mkdtemp(tmpl))
        return 1;
    g_tmp = tmpl;
    const std::string runtime = g_tmp + "/runtime";
    ::mkdir(runtime.c_str(), 0700);
    const std::string binDir = g_self.substr(0, g_self.rfind('/')) + "/../bin";
    ::setenv("QUENLOR_APP_DIR", binDir.c_str(), 0);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (g_tmp + "/data").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::string clean = "rm -rf '" + g_tmp + "'";
    return std::system(clean.c_str()) == 0 ? 0 : 1;
}
