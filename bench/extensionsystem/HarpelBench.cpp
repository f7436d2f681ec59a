// Goals: discovery and resolution of 200 plug-in files within 1.5 times the
// time QPluginLoader::metaData alone takes over the same files; the tree
// model's row lookups over 10,000 rows within 2 times QStandardItemModel's.
#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/treemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace ZqBase::ExtensionSystem;

namespace {

const int kPluginFiles = 200;
const int kRows = 10000;

// The constructor builds the whole folder and QTemporaryDir deletes it again on destruction. Five
// built test plug-ins are copied in rotation under new names: for i = 47 the target is
// set2/libbench_47.so, and 47 % 5 = 2 picks Tools.
struct PluginFolder
{
    QTemporaryDir dir;
    QStringList files;

    PluginFolder()
    {
        const QStringList names{"Core", "Editor", "Tools", "Busy", "Quiet"};
        for (int i = 0; i < kPluginFiles; ++i) {
            // With 200 files, i / 20 gives set0 to set9 with twenty files each. mkpath also
            // succeeds on a folder that exists, so it can run for every file.
            const QString sub = QString("set%1").arg(i / 20);
            QDir(dir.path()).mkpath(sub);
            const QString target = dir.filePath(QString("%1/libbench_%2.so").arg(sub).arg(i));
            QFile::copy(
                QString(HARPEL_TEST_PLUGIN_DIR "/libharpeltest_%1.so").arg(names[i % names.size()]),
                target);
            // Discovery refuses what others may write to, whatever the umask.
            const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup;
            QFile::setPermissions(target, mode);
            // The folder needs the execute bit to be entered. It must also stay writable for its
            // owner, because this runs after each file while more files are still to be copied
            // into the same set.
            QFile::setPermissions(dir.filePath(sub), mode);
            files << target;
        }
    }
};

// The files are copied on the first call, so whichever benchmark comes first pays for it; later
// calls return the same folder.
PluginFolder &folder()
{
    static PluginFolder f;
    return f;
}

void discovery()
{
    // Only the root is given, while the files lie one level below it in the set folders.
    PluginManager::setPluginPaths({folder().dir.path()});
    benchmark::DoNotOptimize(PluginManager::plugins().size());
}

void metaDataOnly()
{
    // The plug-in descriptions of a discovery keep their files' metadata: let them go, or
    // the loaders below would find it read already.
    if (!PluginManager::plugins().isEmpty())
        PluginManager::setPluginPaths({});
    // A new loader for each file, and load() is not called, so no plug-in code is brought in and
    // only the metadata is read.
    for (const QString &file : folder().files) {
        QPluginLoader loader(file);
        benchmark::DoNotOptimize(loader.metaData().size());
    }
}

// Two models with the same 10,000 top-level rows. items[i] and standardItems[i] both stand for row
// i, so one index drives both sides of a comparison; rows must not be moved or removed afterwards.
struct Trees
{
    TreeModel tree;
    QStandardItemModel standard;
    std::vector<TreeItem *> items;
    std::vector<QStandardItem *> standardItems;
    std::vector<int> order;

    Trees()
    {
        for (int i = 0; i < kRows; ++i) {
            auto *item = new TreeItem(QStringList{QString::number(i)});
            tree.rootItem()->appendChild(item);
            items.push_back(item);
            auto *s = new QStandardItem(QString::number(i));
            standard.appendRow(s);
            standardItems.push_back(s);
        }
        // The fixed seed gives the same 1,000 rows in every run and for both models. The rows come
        // in random order and may repeat, so a lookup cannot profit from walking neighbours.
        std::mt19937 random(7);
        for (int i = 0; i < 1000; ++i)
            order.push_back(int(random() % kRows));
    }
};

Trees &trees()
{
    static Trees t;
    return t;
}

// One call makes 1,000 lookups from item to row, so a figure of 50 microseconds per call means 50
// nanoseconds per lookup.
void treeIndexForItem()
{
    for (int i : trees().order)
        benchmark::DoNotOptimize(trees().tree.indexForItem(trees().items[i]).row());
}

void standardIndexFromItem()
{
    for (int i : trees().order)
        benchmark::DoNotOptimize(trees().standard.indexFromItem(trees().standardItems[i]).row());
}

// Covers the opposite direction: a row number becomes an index, and the index is then used to
// fetch the display text.
void treeIndexByRow()
{
    for (int i : trees().order)
        benchmark::DoNotOptimize(trees().tree.data(trees().tree.index(i, 0), Qt::DisplayRole));
}

void standardIndexByRow()
{
    for (int i : trees().order)
        benchmark::DoNotOptimize(
            trees().standard.data(trees().standard.index(i, 0), Qt::DisplayRole));
}

void run(benchmark::State &state, void (*f)())
{
    for (auto _ : state)
        f();
}

// Averages over runs, which must be above zero: 60,000,000 ns over 5 runs gives 12 ms. The untimed
// first call takes the one-time costs, such as building the static folder or trees, and for
// metaDataOnly the release of the descriptions an earlier discovery left.
double millisecondsPerRun(void (*f)(), int runs)
{
    f(); // warm
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        f();
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

} // namespace

BENCHMARK_CAPTURE(run, DiscoveryAndResolution200, discovery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, MetaDataOnly200, metaDataOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, TreeIndexForItem1000, treeIndexForItem)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(run, StandardIndexFromItem1000, standardIndexFromItem)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(run, TreeIndexByRow1000, treeIndexByRow)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(run, StandardIndexByRow1000, standardIndexByRow)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // As a host runs: without the diagnostic lines of every file read.
    QLoggingCategory::setFilterRules("extensionsystem.debug=false\nextensionsystem.info=false");
    PluginManager manager;
    PluginManager::setPluginIID("org.quenlor.harpel.test");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The ratios come from these separate loops and not from the benchmark results above, so they
    // are printed even when a filter leaves benchmarks out.
    const double discover = millisecondsPerRun(discovery, 5);
    const double meta = millisecondsPerRun(metaDataOnly, 5);
    std::printf("discovery and resolution %.2f ms, metadata alone %.2f ms: ratio %.2f (goal <= "
                "1.5)\n",
                discover, meta, discover / meta);
    const double byItem = millisecondsPerRun(treeIndexForItem, 20);
    const double byItemStd = millisecondsPerRun(standardIndexFromItem, 20);
    std::printf("index of an item among %d rows: %.3f ms, QStandardItemModel %.3f ms per 1000: "
                "ratio %.2f (goal <= 2)\n",
                kRows, byItem, byItemStd, byItem / byItemStd);
    const double byRow = millisecondsPerRun(treeIndexByRow, 20);
    const double byRowStd = millisecondsPerRun(standardIndexByRow, 20);
    std::printf("row to index and data among %d rows: %.3f ms, QStandardItemModel %.3f ms per "
                "1000: ratio %.2f (goal <= 2)\n",
                kRows, byRow, byRowStd, byRow / byRowStd);
    // The goals are only printed; the exit status is 0 whatever the ratios are.
    return 0;
}
