#pragma once

#include "extensionsystem/common/RReadWriteLock.h"
#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginspec.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QEventLoop;
class QSettings;
class QTimer;

namespace ZqBase {
namespace ExtensionSystem {

class PluginCollection;

namespace Internal {

class PluginSpecPrivate;
class PluginManagerPrivate;

// The private state of the process's manager (null while there is none).
HARPEL_EXPORT PluginManagerPrivate *managerPrivate();

// The platform name that Windows version code (QSysInfo::WindowsVersion) gives.
HARPEL_EXPORT QString windowsPlatformName(int versionCode);

// The manager's state. Reached by the manager's class-level operations, the
// views and the tests.
class HARPEL_EXPORT PluginManagerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PluginManagerPrivate(PluginManager *pluginManager);
    ~PluginManagerPrivate() override;

    // The pool.
    void addObject(QObject *obj);
    void removeObject(QObject *obj);
    QList<QObject *> pooledObjects();
    QObject *objectByName(const QString &name);
    QObject *objectByClassName(const QString &className);

    // Plug-ins.
    void setPluginPaths(const QStringList &paths);
    QList<PluginSpec *> loadQueue();
    void loadPlugins();
    void shutdown();
    void loadPlugin(PluginSpec *pluginInfo, PluginSpec::State destState);
    void resolveDependencies();
    QSet<PluginSpec *> pluginsRequiredByPlugin(PluginSpec *pluginInfo) const;
    QSet<PluginSpec *> pluginsRequiringPlugin(PluginSpec *pluginInfo);

    // Settings and profiling.
    void setSettings(QSettings *settings);
    void setGlobalSettings(QSettings *settings);
    void readSettings();
    void writeSettings();
    void initProfiling();
    void profilingReport(const char *what, const PluginSpec *pluginInfo = nullptr);
    void profilingSummary() const;

    // The command line.
    PluginSpec *pluginByName(const QString &name) const;
    PluginSpec *pluginForOption(const QString &option, bool *requiresArgument) const;
    bool containsTestSpec(PluginSpec *pluginInfo) const;
    void enableOnlyTestedSpecs();
    void remoteArguments(const QString &serializedArguments, QObject *socket);

    static PluginSpec *createSpec();
    static PluginSpecPrivate *privateSpec(PluginSpec *pluginInfo);

    // The user id of the peer on the other end of a socket, or -1 when it
    // cannot be told (not a connected local socket). Tests replace it.
    using PeerUserId = std::function<qint64(QObject *socket)>;
    static void setPeerUserId(PeerUserId peerUserId);
    static qint64 localSocketPeerUserId(QObject *socket);

    struct TestSpec
    {
        PluginSpec *pluginSpec = nullptr;
        QStringList testFunctions;
    };

    QHash<QString, PluginCollection *> pluginCategories;
    QList<PluginSpec *> pluginSpecs;
    QList<TestSpec> testSpecs;
    QStringList pluginPaths;
    QString pluginIID;
    QStringList defaultDisabledPlugins;
    QStringList defaultEnabledPlugins;
    QStringList disabledPlugins;
    QStringList forceEnabledPlugins;
    QTimer *delayedInitializeTimer = nullptr;
    QList<PluginSpec *> delayedInitializeQueue;
    QList<PluginSpec *> asynchronousPlugins;
    QEventLoop *shutdownEventLoop = nullptr;
    int asynchronousShutdownTimeout = 5000;
    QStringList arguments;
    // Profiling is on once the start is set; objects published from any
    // thread read it (and the verbosity) for their profiling line.
    std::atomic<qint64> profileStartNs{-1};
    QHash<const PluginSpec *, int> profileTotal;
    int profileElapsedMS = 0;
    std::atomic<int> profilingVerbosity{0};
    bool profiling() const { return profileStartNs.load() >= 0; }
    int profileElapsed() const;
    QSettings *settings = nullptr;
    QSettings *globalSettings = nullptr;
    PluginCollection *defaultCollection = nullptr;
    PluginManager *q;

    RReadWriteLock m_lock;

private slots:
    void nextDelayedInitialize();
    void asyncShutdownFinished();

private:
    void stopSpec(PluginSpec *pluginInfo);
    void readPluginPaths();
    bool loadQueue(PluginSpec *pluginInfo, QList<PluginSpec *> &queue,
                   QList<PluginSpec *> &circularityCheckQueue);
    void stopAll();
    void deleteAll();

    QList<QObject *> m_allObjects ZQ_GUARDED_BY(m_lock);
    // The plug-in description whose aboutToShutdown is running, and whether it reported
    // its end within that call.
    PluginSpec *m_stoppingSpec = nullptr;
    bool m_finishedWhileStopping = false;
};

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
