#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

class QReadWriteLock;
class QSettings;
class QTextStream;

namespace ZqBase {
namespace ExtensionSystem {

class PluginCollection;
class PluginSpec;

namespace Internal {
class PluginManagerPrivate;
} // namespace Internal

// The one plug-in manager of a process: finds plug-in libraries below the
// plug-in paths, loads them in dependency order, runs and shuts them down,
// and keeps the pool in which plug-ins publish objects for one another.
// Everything but the pool runs on the thread that owns the manager.
class HARPEL_EXPORT PluginManager : public QObject
{
    Q_OBJECT

public:
    static PluginManager *instance();

    PluginManager();
    ~PluginManager() override;

    // The object pool (any thread). allObjects and the lookups take the
    // list lock for reading themselves and hand out a list of their own.
    // listLock is for code that must keep the pool unchanged across several
    // steps of its own: holding it for reading, it may call allObjects and
    // the lookups (the lock is recursive), but not addObject or removeObject.
    static void addObject(QObject *obj);
    static void removeObject(QObject *obj);
    static QList<QObject *> allObjects();
    static QReadWriteLock *listLock();
    static QObject *getObjectByName(const QString &name);
    static QObject *getObjectByClassName(const QString &className);

    // The host's identity.
    static void setPluginIID(const QString &iid);
    static QString pluginIID();
    static QString platformName();

    // Plug-ins. setPluginPaths searches again only while no plug-in is
    // loaded (before loadPlugins, or after shutdown); otherwise it warns and
    // keeps what it has.
    static void setPluginPaths(const QStringList &paths);
    static QStringList pluginPaths();
    static QList<PluginSpec *> plugins();
    static QHash<QString, PluginCollection *> pluginCollections();
    static QList<PluginSpec *> loadQueue();
    static void loadPlugins();
    static bool hasError();
    static QSet<PluginSpec *> pluginsRequiredByPlugin(PluginSpec *pluginInfo);
    static QSet<PluginSpec *> pluginsRequiringPlugin(PluginSpec *pluginInfo);

    // How long shutdown waits for plug-ins that shut down asynchronously
    // before it goes on without them (5000 ms unless set; a negative time
    // counts as 0).
    static void setAsynchronousShutdownTimeout(int msecs);
    static int asynchronousShutdownTimeout();

    // Settings.
    static void setSettings(QSettings *settings);
    static QSettings *settings();
    static void setGlobalSettings(QSettings *settings);
    static QSettings *globalSettings();
    static void writeSettings();

    // The command line.
    static bool parseOptions(const QStringList &args, const QMap<QString, bool> &appOptions,
                             QMap<QString, QString> *foundAppOptions, QString *errorString);
    static QStringList arguments();
    static void formatOptions(QTextStream &str, int optionIndentation, int descriptionIndentation);
    static void formatPluginOptions(QTextStream &str, int optionIndentation,
                                    int descriptionIndentation);
    static void formatPluginVersions(QTextStream &str);
    static QString serializedArguments();
    static bool testRunRequested();

    static void profilingReport(const char *what, const PluginSpec *pluginInfo = nullptr);

signals:
    void objectAdded(QObject *obj);
    void aboutToRemoveObject(QObject *obj);
    void pluginsChanged();
    void initializationDone();
    void testsFinished(int failedTests);

public slots:
    // A command line forwarded by another instance, with the socket it came
    // on. Only a local socket whose peer runs as this process's user is heard.
    void remoteArguments(const QString &serializedArguments, QObject *socket);
    void shutdown();

private:
    friend class Internal::PluginManagerPrivate;
};

} // namespace ExtensionSystem
} // namespace ZqBase
