// Time to a shown login window, and from the login answer to a shown home
// window with its first page, each against a bare QWidget of the same size
// shown the same way (the reference). Run on a display (Xvfb) or offscreen.

#include "plugins/home/HomePage.h"
#include "plugins/login/RLoginWindow.h"

#include "messages/RLoginResultParam_t.h"
#include "messages/RMessage_t.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostPlugin.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Each benchmark builds a window on stub collaborators, waits in showAndWait until it is exposed,
// then sends a plain QWidget through the same wait. Only the first window's time goes to
// SetIterationTime; the plain widget's appears in the counters, as a mean and as a ratio. Bus
// drops every message and Config hands out that Bus, so the windows get empty answers from it.
// main creates the QApplication before either benchmark runs, since both make widgets.
class Bus : public RQtProcess
{
public:
    QString sendMessage(const std::string &) override { return QString(); }
};

// Keeps the bus pointer without owning it, so the Bus must outlive the Config; both benchmarks
// declare the Bus first.
class Config : public RPluginConfig
{
public:
    explicit Config(RQtProcess *p)
        : m_p(p)
    {}
    ~Config() override = default;
    RQtProcess *messageProcess() override { return m_p; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return nullptr; }

private:
    RQtProcess *m_p;
};

class Page : public VarnostPlugin, public RSubPluginInterface
{
public:
    int group() override { return 2; }
    QString pluginId() override { return QStringLiteral("Jolvern"); }
    QString pluginName() override { return QStringLiteral("Jolvern"); }
    QList<QIcon> pluginIcons() override { return {}; }
    QWidget *createWidget() override { return m_page = new QLabel(QStringLiteral("meeting")); }
    void initWidget(const std::string &) override {}
    void clearWidget() override {}
    void updateWidget() override {}
    // The QPointer turns null if the label was already deleted elsewhere, for example by a parent
    // widget, and deleting null does nothing.
    void destroyWidget() override { delete m_page.data(); }
    int level() override { return 1; }
    QWidget *widget() override { return m_page; }
    QWidget *secondLevelWidget() override { return nullptr; }
    QWidget *threeLevelWidget() override { return nullptr; }

private:
    QPointer<QLabel> m_page;
};

// Returns the milliseconds from show() until the window is exposed and pending events have run, or
// -1 if it is not exposed within 5000 ms.
double showAndWait(QWidget &w)
{
    const auto start = std::chrono::steady_clock::now();
    w.show();
    if (!QTest::qWaitForWindowExposed(&w, 5000))
        return -1;
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void LoginWindowShown(benchmark::State &state)
{
    Bus bus;
    Config config(&bus);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Construction has its own clock because showAndWait starts counting only at show(). With
        // 30 ms built and 20 ms shown, ms is 50 and the iteration time is 0.05 s.
        const auto start = std::chrono::steady_clock::now();
        RLoginWindow window(&config, "rloginModule");
        const double built =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const double ms = built + showAndWait(window);
        QWidget reference;
        // The size is read after the login window was shown, so the reference matches what was on
        // screen.
        reference.resize(window.size());
        const double ref = showAndWait(reference);
        ours += ms;
        bare += ref;
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["login_ms"] = ours / n;
    state.counters["bare_widget_ms"] = bare / n;
    // A ratio of sums, not a mean of ratios: totals of 500 and 200 ms over 10 iterations give 50,
    // 20 and 2.5.
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

void HomeWindowAfterLoginAnswer(benchmark::State &state)
{
    Bus bus;
    Config config(&bus);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Declared before the window, so the page outlives it.
        Page page;
        const auto start = std::chrono::steady_clock::now();
        auto home = std::make_unique<HomePage>(&config);
        home->add(&page);
        home->setActive(QStringLiteral("Jolvern"), false, -1);
        const double built =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const double ms = built + showAndWait(*home);
        // The page is taken out while both objects still exist; this and the window's destruction
        // fall outside the measured time.
        home->remove(QStringLiteral("Jolvern"));
        home.reset();
        QWidget reference;
        reference.resize(990, 710);
        const double ref = showAndWait(reference);
        ours += ms;
        bare += ref;
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["home_ms"] = ours / n;
    state.counters["bare_widget_ms"] = bare / n;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
}

BENCHMARK(LoginWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(HomeWindowAfterLoginAnswer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
