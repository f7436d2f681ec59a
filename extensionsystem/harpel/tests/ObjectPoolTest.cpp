// The object pool from several threads at once: publishing, withdrawing,
// walking and looking up.
#include "extensionsystem/harpel/src/pluginmanager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "extensionsystem/common/RReadWriteLock.h"
#include "testsupport/NestedReadProbe.h"

#ifdef ZQBASE_TSAN_LOCKS
// Qt Core's and GLib's own locks and atomics (the event loop's wake-up
// among them) are invisible to the checker, as neither is built for it: what
// it reports inside them is not ours to see.
extern "C" const char *__tsan_default_suppressions()
{
    return "race:libQt5Core.so\nrace:libglib-2.0.so\n";
}
#endif

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using ZqBase::ExtensionSystem::PluginManager;

TEST(ObjectPool, SeveralThreadsPublishAndWithdraw)
{
    PluginManager manager;
    constexpr int kThreads = 4;
    constexpr int kObjects = 100;
    std::vector<std::unique_ptr<QObject>> objects;
    for (int i = 0; i < kThreads * kObjects; ++i) {
        objects.emplace_back(new QObject);
        objects.back()->setObjectName(QString("o%1").arg(i));
    }
    std::atomic<int> misses{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kObjects; ++i) {
                QObject *obj = objects[t * kObjects + i].get();
                PluginManager::addObject(obj);
                if (PluginManager::getObjectByName(obj->objectName()) != obj)
                    ++misses;
                // allObjects takes the read lock itself.
                if (!PluginManager::allObjects().contains(obj))
                    ++misses;
                PluginManager::getObjectByClassName("QObject");
            }
            for (int i = 0; i < kObjects; ++i)
                PluginManager::removeObject(objects[t * kObjects + i].get());
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(misses.load(), 0);
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());
}

// Code that holds the list lock to keep the pool still may read the pool
// under it, even while another thread waits to change it.
TEST(ObjectPool, ReadsUnderTheHeldListLockPassAWaitingWriter)
{
    // Left behind if the reads block: the blocked threads still use it.
    auto *manager = new PluginManager;
    auto *pooled = new QObject;
    pooled->setObjectName("pooled");
    auto *added = new QObject;
    PluginManager::addObject(pooled);
    QObject *found = nullptr;
    QList<QObject *> all;
    const bool passed = ZqBase::nestedReadPassesWaitingWriter(
        *PluginManager::listLock(), [added] { PluginManager::addObject(added); },
        [&] {
            all = PluginManager::allObjects();
            found = PluginManager::getObjectByName("pooled");
        });
    ASSERT_TRUE(passed);
    EXPECT_EQ(all, QList<QObject *>{pooled});
    EXPECT_EQ(found, pooled);
    EXPECT_EQ(PluginManager::allObjects(), (QList<QObject *>{pooled, added}));
    PluginManager::removeObject(added);
    PluginManager::removeObject(pooled);
    delete manager;
    delete added;
    delete pooled;
}
