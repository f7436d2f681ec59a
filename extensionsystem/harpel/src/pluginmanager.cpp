/*
 * Finds plug-in libraries, decides which may be loaded, takes them through their life cycle and
 * keeps a pool of shared objects. The static functions of PluginManager mostly forward to one
 * PluginManagerPrivate, which owns the plug-in descriptions and collections. setPluginPaths()
 * reads the settings, searches and resolves dependencies; loadPlugins() works through a queue that
 * puts dependencies first; shutdown() stops and deletes the plug-ins. The state kept in each
 * description decides which step it may take next, so the calls have to come in that order. A lock
 * guards the pool for use from several threads; it covers nothing else.
 */
#include "extensionsystem/harpel/src/pluginmanager.h"

#include "extensionsystem/harpel/src/iplugin.h"
#include "extensionsystem/harpel/src/plugincollection.h"
#include "extensionsystem/harpel/src/pluginmanager_p.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QLocalSocket>
#include <QMetaObject>
#include <QMultiMap>
#include <QPair>
#include <QQueue>
#include <QSettings>
#include <QSysInfo>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>

#include <sys/socket.h>
#include <unistd.h>

namespace ZqBase {
namespace ExtensionSystem {

namespace {

// Set on the manager's thread, read by the pool's callers on any thread.
std::atomic<PluginManager *> m_instance{nullptr};
// Held apart from m_instance so the destructor can withdraw it first: from then on the pool
// functions find no pool, while instance() still answers.
std::atomic<Internal::PluginManagerPrivate *> m_private{nullptr};

// Gives null before a manager is built and once its destructor has begun. The pool functions test
// for that; the other forwarding functions use the result at once and so need a live manager.
Internal::PluginManagerPrivate *d()
{
    return m_private.load();
}

// Group and name are joined to the keys Plugins/Ignored and Plugins/ForceEnabled. Changing a part
// here leaves the choices already stored under the old key unread.
const char kSettingsGroup[] = "Plugins";
const char kIgnoredPlugins[] = "Ignored";
const char kForceEnabledPlugins[] = "ForceEnabled";
// In milliseconds: the pause in which the event loop runs between two rounds of delayed
// initialization.
const int kDelayedInitializeInterval = 20;

// Gives the free functions and the private class the translation context of PluginManager, so
// their messages are found together with that class's own.
QString managerTr(const char *text)
{
    return QCoreApplication::translate("ZqBase::ExtensionSystem::PluginManager", text);
}

// Holds the function that names the user behind a socket. It is a static inside a function, so it
// is set up at first use and doesn't depend on the order in which globals are built; the reference
// lets setPeerUserId() replace it.
Internal::PluginManagerPrivate::PeerUserId &peerUserIdHook()
{
    static Internal::PluginManagerPrivate::PeerUserId hook =
        &Internal::PluginManagerPrivate::localSocketPeerUserId;
    return hook;
}

// Names with an underscore come before those without, and within each group the names decide:
// Core, My_Tool and Alpha sort as My_Tool, Alpha, Core. Equal names compare false both ways, as
// std::sort requires.
bool lessThanByPluginName(const PluginSpec *one, const PluginSpec *two)
{
    const bool oneUnderscore = one->name().contains(QLatin1Char('_'));
    const bool twoUnderscore = two->name().contains(QLatin1Char('_'));
    if (oneUnderscore == twoUnderscore)
        return one->name() < two->name();
    return oneUnderscore;
}

} // namespace

// --- the manager object ---

PluginManager *PluginManager::instance()
{
    return m_instance;
}

PluginManager::PluginManager()
{
    // The instance is stored before the private part, so a thread that finds the private part
    // finds the instance as well.
    m_instance.store(this);
    m_private.store(new Internal::PluginManagerPrivate(this));
}

PluginManager::~PluginManager()
{
    // The pointer is null before the deletion starts. An object that withdraws itself from the
    // pool while the plug-ins are being destroyed then finds no pool, instead of one that is half
    // gone.
    delete m_private.exchange(nullptr);
    PluginManager *self = this;
    // Clears the entry only if it still names this manager; one built in the meantime keeps its
    // place. The local copy is needed because a failed exchange writes the current value into it.
    m_instance.compare_exchange_strong(self, nullptr);
}

// The pool outlives no manager: without one, objects are neither published
// nor withdrawn (a plug-in object destroyed after the manager still goes).
void PluginManager::addObject(QObject *obj)
{
    if (Internal::PluginManagerPrivate *p = d())
        p->addObject(obj);
    else
        qWarning() << "PluginManager::addObject(): there is no plugin manager";
}
void PluginManager::removeObject(QObject *obj)
{
    if (Internal::PluginManagerPrivate *p = d())
        p->removeObject(obj);
}
QList<QObject *> PluginManager::allObjects()
{
    Internal::PluginManagerPrivate *p = d();
    return p ? p->pooledObjects() : QList<QObject *>();
}
// The very lock that the pool functions take themselves. It is null without a manager, so the
// caller has to test it.
QReadWriteLock *PluginManager::listLock()
{
    Internal::PluginManagerPrivate *p = d();
    return p ? &p->m_lock.native() : nullptr;
}
QObject *PluginManager::getObjectByName(const QString &name)
{
    Internal::PluginManagerPrivate *p = d();
    return p ? p->objectByName(name) : nullptr;
}
QObject *PluginManager::getObjectByClassName(const QString &className)
{
    Internal::PluginManagerPrivate *p = d();
    return p ? p->objectByClassName(className) : nullptr;
}

void PluginManager::setPluginIID(const QString &iid)
{
    d()->pluginIID = iid;
}
QString PluginManager::pluginIID()
{
    return d()->pluginIID;
}

// Worked out once, at the first call, and then kept. It doesn't touch the private part, so it
// works without a manager.
QString PluginManager::platformName()
{
    static const QString result = [] {
#if defined(Q_OS_WIN)
        return Internal::windowsPlatformName(int(QSysInfo::WindowsVersion));
#elif defined(Q_OS_LINUX)
        return QStringLiteral("Linux");
#elif defined(Q_OS_MACOS)
        return QStringLiteral("OS X");
#else
        return QSysInfo::kernelType();
#endif
    }();
    return result;
}

void PluginManager::setPluginPaths(const QStringList &paths)
{
    d()->setPluginPaths(paths);
}
QStringList PluginManager::pluginPaths()
{
    return d()->pluginPaths;
}
// The list is a copy, but the descriptions in it belong to the manager and are deleted by the next
// search.
QList<PluginSpec *> PluginManager::plugins()
{
    return d()->pluginSpecs;
}
QHash<QString, PluginCollection *> PluginManager::pluginCollections()
{
    return d()->pluginCategories;
}
// Built anew at each call, and not without effect: a circular or failed dependency met on the way
// is written into the plug-ins concerned as their error.
QList<PluginSpec *> PluginManager::loadQueue()
{
    return d()->loadQueue();
}
void PluginManager::loadPlugins()
{
    d()->loadPlugins();
}

// An error in a plug-in that is switched off doesn't count, since nobody is waiting for that
// plug-in to work.
bool PluginManager::hasError()
{
    for (PluginSpec *pluginInfo : qAsConst(d()->pluginSpecs)) {
        if (pluginInfo->hasError() && pluginInfo->isEffectivelyEnabled())
            return true;
    }
    return false;
}

QSet<PluginSpec *> PluginManager::pluginsRequiredByPlugin(PluginSpec *pluginInfo)
{
    return d()->pluginsRequiredByPlugin(pluginInfo);
}

QSet<PluginSpec *> PluginManager::pluginsRequiringPlugin(PluginSpec *pluginInfo)
{
    return d()->pluginsRequiringPlugin(pluginInfo);
}

void PluginManager::setAsynchronousShutdownTimeout(int msecs)
{
    // A negative time would never start the guard timer, and shutdown would
    // wait for ever: it means no waiting at all.
    d()->asynchronousShutdownTimeout = qMax(0, msecs);
}

int PluginManager::asynchronousShutdownTimeout()
{
    return d()->asynchronousShutdownTimeout;
}

void PluginManager::setSettings(QSettings *settings)
{
    d()->setSettings(settings);
}
QSettings *PluginManager::settings()
{
    return d()->settings;
}
void PluginManager::setGlobalSettings(QSettings *settings)
{
    d()->setGlobalSettings(settings);
}
QSettings *PluginManager::globalSettings()
{
    return d()->globalSettings;
}
void PluginManager::writeSettings()
{
    d()->writeSettings();
}

void PluginManager::profilingReport(const char *what, const PluginSpec *pluginInfo)
{
    d()->profilingReport(what, pluginInfo);
}

void PluginManager::remoteArguments(const QString &serializedArgument, QObject *socket)
{
    d()->remoteArguments(serializedArgument, socket);
}

void PluginManager::shutdown()
{
    d()->shutdown();
}

// A new search clears testSpecs, so the answer turns false until tests are requested again.
bool PluginManager::testRunRequested()
{
    return !d()->testSpecs.isEmpty();
}

namespace Internal {

// The way in for other source files: d() lies in an unnamed namespace and can't be seen outside
// this one. Null without a manager.
PluginManagerPrivate *managerPrivate()
{
    return d();
}

// The code comes in as a plain number, so the table doesn't depend on the system it runs on. 0xC0
// and above give Windows 10; an unknown lower code such as 0x91 gives plain Windows.
QString windowsPlatformName(int versionCode)
{
    QString result = QStringLiteral("Windows");
    switch (versionCode) {
    case 0x30:
        result += QLatin1String(" XP");
        break;
    case 0x40:
        result += QLatin1String(" 2003");
        break;
    case 0x80:
        result += QLatin1String(" Vista");
        break;
    case 0x90:
        result += QLatin1String(" 7");
        break;
    case 0xA0:
        result += QLatin1String(" 8");
        break;
    case 0xB0:
        result += QLatin1String(" 8.1");
        break;
    default:
        if (versionCode >= 0xC0)
            result += QLatin1String(" 10");
        break;
    }
    return result;
}

PluginManagerPrivate::PluginManagerPrivate(PluginManager *pluginManager)
    : q(pluginManager)
{}

// The collections hold bare pointers and don't own the plug-ins, so both lists are deleted here.
// The timer and the event loop were made without a parent and need their own delete; it does
// nothing if they are null. The settings objects are children and go with the base class.
PluginManagerPrivate::~PluginManagerPrivate()
{
    qDeleteAll(pluginSpecs);
    qDeleteAll(pluginCategories);
    delete delayedInitializeTimer;
    delete shutdownEventLoop;
}

PluginSpec *PluginManagerPrivate::createSpec()
{
    return new PluginSpec;
}

// The manager changes a plug-in's state, error and enabled flags through this pointer.
PluginSpecPrivate *PluginManagerPrivate::privateSpec(PluginSpec *pluginInfo)
{
    return pluginInfo->d;
}

// --- the pool ---

void PluginManagerPrivate::addObject(QObject *obj)
{
    {
        // The block releases the write lock before the signal goes out. A slot that looks into the
        // pool would otherwise wait for a lock held by its own thread.
        RWriteLocker locker(m_lock);
        if (!obj) {
            qWarning() << "PluginManagerPrivate::addObject(): trying to add null object";
            return;
        }
        if (m_allObjects.contains(obj)) {
            qWarning() << "PluginManagerPrivate::addObject(): trying to add duplicate object";
            return;
        }
        // One call of initProfiling() isn't enough for this line: a second one has to raise the
        // verbosity.
        if (profilingVerbosity.load() > 0 && profiling())
            qDebug("  %-43s %8dms", obj->metaObject()->className(), profileElapsed());
        m_allObjects.append(obj);
    }
    emit q->objectAdded(obj);
}

void PluginManagerPrivate::removeObject(QObject *obj)
{
    if (!obj) {
        qWarning() << "PluginManagerPrivate::removeObject(): trying to remove null object";
        return;
    }
    bool pooled;
    {
        // Under the lock: another thread may be changing the pool.
        RReadLocker locker(m_lock);
        pooled = m_allObjects.contains(obj);
    }
    if (!pooled) {
        qWarning() << "PluginManagerPrivate::removeObject(): object not in list:" << obj
                   << obj->objectName();
        return;
    }
    // Sent while the object is still in the pool, so that receivers can look it up and let go of
    // it, and with no lock held, so that they may call the pool functions.
    emit q->aboutToRemoveObject(obj);
    RWriteLocker locker(m_lock);
    m_allObjects.removeAll(obj);
}

QList<QObject *> PluginManagerPrivate::pooledObjects()
{
    // A list of its own, not one sharing the pool's data: a writer that finds
    // the data no longer shared changes it in place, without an ordering
    // against the reader that just let go of its copy.
    QList<QObject *> copy;
    RReadLocker locker(m_lock);
    copy.reserve(m_allObjects.size());
    for (QObject *obj : qAsConst(m_allObjects))
        copy.append(obj);
    return copy;
}

// The first match in the order of adding wins. The lock ends with the call, so nothing here keeps
// the returned object alive for the caller.
QObject *PluginManagerPrivate::objectByName(const QString &name)
{
    RReadLocker locker(m_lock);
    for (QObject *obj : qAsConst(m_allObjects)) {
        if (obj->objectName() == name)
            return obj;
    }
    return nullptr;
}

// inherits() also accepts base classes, so the first pooled object whose class is or derives from
// the named one is returned; asking for QObject gives the first object of the pool.
QObject *PluginManagerPrivate::objectByClassName(const QString &className)
{
    const QByteArray ba = className.toUtf8();
    RReadLocker locker(m_lock);
    for (QObject *obj : qAsConst(m_allObjects)) {
        if (obj->inherits(ba.constData()))
            return obj;
    }
    return nullptr;
}

// --- discovery ---

namespace {

// The separator is added before comparing, so /opt/plugins2 isn't taken to lie inside
// /opt/plugins. Both sides have to be canonical; an empty path, as a dangling link gives, is
// inside nothing.
bool isInside(const QString &canonicalPath, const QStringList &canonicalRoots)
{
    for (const QString &root : canonicalRoots) {
        if (canonicalPath == root || canonicalPath.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The effective user id counts, the one under which this process accesses files; 0 is root.
bool ownedByUserOrRoot(const QFileInfo &info)
{
    const uint owner = info.ownerId();
    return owner == uint(geteuid()) || owner == 0;
}

bool writableByOthers(const QFileInfo &info)
{
    // One flag at a time: these come from the file's mode alone, while the
    // whole set would ask the system about this user's access too.
    return info.permission(QFileDevice::WriteGroup) || info.permission(QFileDevice::WriteOther);
}

// Why a folder may hold no library to load, or empty: it must belong to
// this user or root and be writable by nobody else, as must every folder
// between it and its plug-in path. Verdicts are kept for one discovery.
QString folderRefusal(const QString &folderPath, const QString &rootPath,
                      QHash<QString, QString> &verdicts)
{
    // A folder with fifty libraries is judged once. The kept text still has its %2 open, so it
    // serves each of those files.
    auto known = verdicts.constFind(folderPath);
    if (known != verdicts.constEnd())
        return *known;
    const QFileInfo folderInfo(folderPath);
    const QString folderNative = QDir::toNativeSeparators(folderPath);
    QString verdict;
    // arg() fills the lowest open number, so the folder goes into %1 and %2 is left for
    // refusalReason() to fill with the file.
    if (!ownedByUserOrRoot(folderInfo))
        verdict = managerTr("The plugin folder \"%1\" belongs to another user, so the plugin "
                            "file \"%2\" is not loaded.")
                      .arg(folderNative);
    else if (writableByOthers(folderInfo))
        verdict = managerTr("The plugin folder \"%1\" is writable by other users than its "
                            "owner, so the plugin file \"%2\" is not loaded.")
                      .arg(folderNative);
    else if (folderPath != rootPath && folderPath.startsWith(rootPath.endsWith(QLatin1Char('/'))
                                                                 ? rootPath
                                                                 : rootPath + QLatin1Char('/'))) {
        // Up to the plug-in path and no further: the folders above it are the
        // host's choice, not the plug-ins'.
        QDir up(folderPath);
        // For the plug-in path /opt/plugins and the folder /opt/plugins/a/b this judges b, then a,
        // then /opt/plugins, where the climb ends because the folder equals the path. The climb
        // also stops at the first folder that is refused.
        if (up.cdUp())
            verdict = folderRefusal(up.absolutePath(), rootPath, verdicts);
    }
    // An empty verdict is stored too, so a folder that passed isn't climbed from again.
    verdicts.insert(folderPath, verdict);
    return verdict;
}

// Why a library found below a plug-in path must not be loaded, or empty: it
// must be a regular file owned by this user or root, writable by nobody else,
// in folders that pass folderRefusal.
QString refusalReason(const QFileInfo &file, const QString &root, QHash<QString, QString> &verdicts)
{
    const QString native = QDir::toNativeSeparators(file.absoluteFilePath());
    if (!file.isFile())
        return managerTr("The plugin file \"%1\" is not a regular file, so it is not loaded.")
            .arg(native);
    if (!ownedByUserOrRoot(file))
        return managerTr("The plugin file \"%1\" belongs to another user, so it is not loaded.")
            .arg(native);
    if (writableByOthers(file))
        return managerTr("The plugin file \"%1\" is writable by other users than its owner, "
                         "so it is not loaded.")
            .arg(native);
    // Both spelled alike (no trailing or doubled separators, no "." or ".."),
    // so the climb from the file's folder meets the plug-in path.
    const QString verdict =
        folderRefusal(QDir::cleanPath(file.absolutePath()),
                      QDir::cleanPath(QFileInfo(root).absoluteFilePath()), verdicts);
    // The folder's text leaves the file's name open.
    return verdict.isEmpty() ? verdict : verdict.arg(native);
}

// A library file met by the search. The two passes of readPluginPaths() are joined by a list of
// these.
struct Candidate
{
    QString filePath;
    // The text to show the user, or empty if the file may be loaded.
    QString refusal;
};

} // namespace

// Builds the descriptions anew in two passes: the walk through the folders collects candidates,
// then each candidate is read, filed under its category and given its enabled flags. Dependencies
// are resolved when the list is complete. The settings must have been read, and no plug-in may be
// loaded, since the old descriptions are deleted; setPluginPaths() sees to both.
void PluginManagerPrivate::readPluginPaths()
{
    // Nothing may keep a plug-in description of the last search.
    delayedInitializeQueue.clear();
    asynchronousPlugins.clear();
    testSpecs.clear();
    profileTotal.clear();
    qDeleteAll(pluginSpecs);
    qDeleteAll(pluginCategories);
    pluginSpecs.clear();
    pluginCategories.clear();
    // It was one of the collections just deleted, filed under the empty name.
    defaultCollection = nullptr;

    QStringList canonicalRoots;
    for (const QString &path : qAsConst(pluginPaths)) {
        // A path that doesn't exist has no canonical form and is left out; the empty string must
        // not become a root for isInside().
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty())
            canonicalRoots.append(canonical);
    }

    QList<Candidate> candidates;
    QHash<QString, QString> folderVerdicts;
    // Breadth first; each folder remembers the plug-in path it lies under.
    QQueue<QPair<QString, QString>> folders;
    for (const QString &path : qAsConst(pluginPaths))
        folders.enqueue({path, path});
    while (!folders.isEmpty()) {
        const QPair<QString, QString> folder = folders.dequeue();
        const QDir dir(folder.first);
        if (!dir.exists())
            continue;
        // No sorting is needed here, as pluginSpecs is sorted at the end.
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::NoSort);
        for (const QFileInfo &file : files) {
            // Goes by the file name alone; whether the library really is a plug-in shows when it
            // is read.
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            if (file.isSymLink()) {
                const QString target = file.canonicalFilePath();
                // A link within the plug-in paths names a file found where it lies.
                if (target.isEmpty() || isInside(target, canonicalRoots))
                    continue;
                // The link is kept as a candidate with its refusal, so that the plug-in can be
                // listed with the reason instead of silently missing.
                candidates.append(
                    {file.absoluteFilePath(),
                     managerTr("The plugin file \"%1\" is a link to \"%2\" outside the plugin "
                               "paths, so it is not loaded.")
                         .arg(QDir::toNativeSeparators(file.absoluteFilePath()),
                              QDir::toNativeSeparators(target))});
                continue;
            }
            candidates.append(
                {file.absoluteFilePath(), refusalReason(file, folder.second, folderVerdicts)});
        }
        const QFileInfoList subFolders =
            dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &sub : subFolders) {
            if (sub.isSymLink()) {
                // Linked folders are not followed: a loop, or a way out of the paths.
                if (!isInside(sub.canonicalFilePath(), canonicalRoots))
                    qCWarning(extensionSystemLog())
                        << "Not searching the linked folder" << sub.absoluteFilePath()
                        << "that leads out of the plugin paths";
                continue;
            }
            // The subfolder inherits the plug-in path of its parent, which tells folderRefusal()
            // where to end its climb.
            folders.enqueue({sub.absoluteFilePath(), folder.second});
        }
    }

    // Made before any plug-in is read, so the collection with the empty name exists even when the
    // search finds nothing.
    defaultCollection = new PluginCollection(QString());
    pluginCategories.insert(QString(), defaultCollection);

    for (const Candidate &candidate : qAsConst(candidates)) {
        PluginSpec *pluginInfo = createSpec();
        PluginSpecPrivate *sp = privateSpec(pluginInfo);
        // A file that read() turns down gets no entry at all, unlike a refused one, which stays in
        // the list.
        if (!sp->read(candidate.filePath)) {
            delete pluginInfo;
            continue;
        }
        // The metadata is read without running the library's code; a refused
        // library stays listed with the reason, and is never loaded.
        if (!candidate.refusal.isEmpty())
            sp->reportError(candidate.refusal);
        PluginCollection *collection = nullptr;
        if (pluginInfo->category().isEmpty()) {
            collection = defaultCollection;
        } else {
            collection = pluginCategories.value(pluginInfo->category());
            if (!collection) {
                collection = new PluginCollection(pluginInfo->category());
                pluginCategories.insert(pluginInfo->category(), collection);
            }
        }
        // The global settings shift the default first, then the user's settings are weighed
        // against that new default. Take a plug-in that is on by default, ignored globally and
        // force-enabled by the user: both flags go to false here, then the force-enabled list sets
        // the settings flag to true, and the user's choice wins.
        if (pluginInfo->isEnabledByDefault() &&
            defaultDisabledPlugins.contains(pluginInfo->name())) {
            sp->setEnabledByDefault(false);
            sp->setEnabledBySettings(false);
        } else if (!pluginInfo->isEnabledByDefault() &&
                   defaultEnabledPlugins.contains(pluginInfo->name())) {
            sp->setEnabledByDefault(true);
            sp->setEnabledBySettings(true);
        }
        if (!pluginInfo->isEnabledByDefault() && forceEnabledPlugins.contains(pluginInfo->name()))
            sp->setEnabledBySettings(true);
        if (pluginInfo->isEnabledByDefault() && disabledPlugins.contains(pluginInfo->name()))
            sp->setEnabledBySettings(false);

        collection->addPlugin(pluginInfo);
        pluginSpecs.append(pluginInfo);
    }
    resolveDependencies();
    // The order is more than display: loadQueue() walks this list, so it also settles which of two
    // independent plug-ins is loaded first.
    std::sort(pluginSpecs.begin(), pluginSpecs.end(), lessThanByPluginName);
    // Sent last, when the list is complete, resolved and sorted, since a receiver may read it at
    // once.
    emit q->pluginsChanged();
}

void PluginManagerPrivate::setPluginPaths(const QStringList &paths)
{
    // A new search deletes every plug-in description: a plug-in still alive would keep a
    // deleted plug-in description, and the delayed queue and shutdown would lose or reach
    // through it.
    for (PluginSpec *pluginInfo : qAsConst(pluginSpecs)) {
        if (pluginInfo->plugin()) {
            qCWarning(extensionSystemLog())
                << "Not searching the plugin paths again while plugins are loaded:" << paths;
            return;
        }
    }
    qCDebug(extensionSystemLog()) << "Plugin search paths:" << paths;
    qCDebug(extensionSystemLog()) << "Required IID:" << pluginIID;
    pluginPaths = paths;
    // Has to come before the search, which applies the four lists read here to each plug-in it
    // finds.
    readSettings();
    readPluginPaths();
}

void PluginManagerPrivate::resolveDependencies()
{
    for (PluginSpec *pluginInfo : qAsConst(pluginSpecs)) {
        // A flag left from an earlier resolution would keep a plug-in enabled after the one that
        // needed it was switched off.
        privateSpec(pluginInfo)->enabledIndirectly = false;
        privateSpec(pluginInfo)->resolveDependencies(pluginSpecs);
    }
    const QList<PluginSpec *> queue = loadQueue();
    // Backwards, so that a plug-in comes before its dependencies. If A needs B and B needs C, the
    // queue is C, B, A; A is taken first, and what it passes on to B is there when B's turn comes.
    for (auto it = queue.crbegin(); it != queue.crend(); ++it)
        privateSpec(*it)->enableDependenciesIndirectly();
}

// --- load queue and life cycle ---

QList<PluginSpec *> PluginManagerPrivate::loadQueue()
{
    QList<PluginSpec *> queue;
    for (PluginSpec *pluginInfo : qAsConst(pluginSpecs)) {
        // Each start gets a fresh trail, while the queue is shared, so a plug-in reached from
        // several others is queued once.
        QList<PluginSpec *> circularityCheckQueue;
        loadQueue(pluginInfo, queue, circularityCheckQueue);
    }
    return queue;
}

// Goes depth first and appends a plug-in after its dependencies, so A needing B needing C yields
// C, B, A. The trail holds the plug-ins entered since the start; meeting one again that isn't
// queued yet means a cycle. The result tells the caller whether the plug-in can serve as a
// dependency, and false makes the caller record an error and stay out of the queue.
bool PluginManagerPrivate::loadQueue(PluginSpec *pluginInfo, QList<PluginSpec *> &queue,
                                     QList<PluginSpec *> &circularityCheckQueue)
{
    if (queue.contains(pluginInfo))
        return true;
    PluginSpecPrivate *sp = privateSpec(pluginInfo);
    const int index = circularityCheckQueue.indexOf(pluginInfo);
    // The message starts where the cycle does: on the trail X, A, B, meeting A again names A, B
    // and A, but not X. None of the plug-ins in the cycle is appended, so loading never reaches
    // them.
    if (index != -1) {
        sp->hasError = true;
        sp->errorString = managerTr("Circular dependency detected:");
        sp->errorString += QLatin1Char('\n');
        for (int i = index; i < circularityCheckQueue.size(); ++i) {
            const PluginSpec *entry = circularityCheckQueue.at(i);
            sp->errorString += managerTr("%1(%2) depends on").arg(entry->name(), entry->version());
            sp->errorString += QLatin1Char('\n');
        }
        sp->errorString += managerTr("%1(%2)").arg(pluginInfo->name(), pluginInfo->version());
        return false;
    }
    circularityCheckQueue.append(pluginInfo);
    // Dependencies were not resolved in these states, so there are none to follow. The plug-in is
    // queued all the same, which lets the later passes see it, while its caller is told that it
    // failed.
    if (pluginInfo->state() == PluginSpec::Invalid || pluginInfo->state() == PluginSpec::Read) {
        queue.append(pluginInfo);
        return false;
    }
    const QHash<PluginDependency, PluginSpec *> deps = pluginInfo->dependencySpecs();
    for (auto it = deps.cbegin(); it != deps.cend(); ++it) {
        // Plug-ins needed for tests don't affect the order and can't block loading.
        if (it.key().type == PluginDependency::Test)
            continue;
        PluginSpec *depInfo = it.value();
        if (!loadQueue(depInfo, queue, circularityCheckQueue)) {
            sp->hasError = true;
            sp->errorString =
                managerTr("Cannot load plugin because dependency failed to load: %1(%2)\n"
                          "Reason: %3")
                    .arg(depInfo->name(), depInfo->version(), depInfo->errorString());
            return false;
        }
    }
    queue.append(pluginInfo);
    return true;
}

// Moves one plug-in a single step towards destState, or leaves it alone. Failures are not
// returned: they are recorded in the plug-in, and its unchanged state keeps it out of later steps.
void PluginManagerPrivate::loadPlugin(PluginSpec *pluginInfo, PluginSpec::State destState)
{
    // Relies on the states being numbered in life-cycle order. The step to Initialized accepts
    // just a plug-in that is Loaded, so one that missed a step can't skip ahead.
    if (pluginInfo->hasError() || pluginInfo->state() != destState - 1)
        return;
    // Tested at this step alone: a plug-in that is switched off stays Resolved, and the state test
    // above then holds it back from all later ones.
    if (destState == PluginSpec::Loaded && !pluginInfo->isEffectivelyEnabled())
        return;
    PluginSpecPrivate *sp = privateSpec(pluginInfo);
    // These two steps run through the queue backwards, dependents first, so the dependencies
    // haven't reached destState yet; the check further down would refuse them and must be skipped.
    switch (destState) {
    case PluginSpec::Running:
        profilingReport(">initializeExtensions", pluginInfo);
        sp->initializeExtensions();
        profilingReport("<initializeExtensions", pluginInfo);
        return;
    case PluginSpec::Deleted:
        profilingReport(">delete", pluginInfo);
        sp->kill();
        profilingReport("<delete", pluginInfo);
        return;
    default:
        break;
    }
    const QHash<PluginDependency, PluginSpec *> deps = pluginInfo->dependencySpecs();
    for (auto it = deps.cbegin(); it != deps.cend(); ++it) {
        // A missing or failed optional dependency doesn't hold the plug-in back.
        if (it.key().type != PluginDependency::Required)
            continue;
        PluginSpec *depInfo = it.value();
        // Works because the queue is walked forwards for these steps: each dependency has had its
        // turn before this plug-in.
        if (depInfo->state() != destState) {
            sp->hasError = true;
            sp->errorString =
                managerTr("Cannot load plugin because dependency failed to load: %1(%2)\n"
                          "Reason: %3")
                    .arg(depInfo->name(), depInfo->version(), depInfo->errorString());
            return;
        }
    }
    switch (destState) {
    case PluginSpec::Loaded:
        profilingReport(">loadLibrary", pluginInfo);
        sp->loadLibrary();
        profilingReport("<loadLibrary", pluginInfo);
        break;
    case PluginSpec::Initialized:
        profilingReport(">initializePlugin", pluginInfo);
        sp->initializePlugin();
        profilingReport("<initializePlugin", pluginInfo);
        break;
    case PluginSpec::Stopped:
        stopSpec(pluginInfo);
        break;
    default:
        break;
    }
}

// Connected before the plug-in is asked, so a plug-in that reports the end
// of its shutdown inside aboutToShutdown is not waited for.
void PluginManagerPrivate::stopSpec(PluginSpec *pluginInfo)
{
    PluginSpecPrivate *sp = privateSpec(pluginInfo);
    profilingReport(">stop", pluginInfo);
    IPlugin *plugin = sp->plugin;
    if (plugin)
        connect(plugin, &IPlugin::asynchronousShutdownFinished, this,
                &PluginManagerPrivate::asyncShutdownFinished);
    // Tells asyncShutdownFinished() that this plug-in is still inside its stop() call and not on
    // the waiting list yet; the signal then just sets the flag below.
    m_stoppingSpec = pluginInfo;
    m_finishedWhileStopping = false;
    const IPlugin::ShutdownFlag flag = sp->stop();
    m_stoppingSpec = nullptr;
    if (plugin) {
        // Waited for only if the plug-in asked for time and didn't report its end during stop().
        // Otherwise the connection is cut, so that a later signal can't disturb the wait for
        // others.
        if (flag == IPlugin::AsynchronousShutdown && !m_finishedWhileStopping)
            asynchronousPlugins.append(pluginInfo);
        else
            disconnect(plugin, &IPlugin::asynchronousShutdownFinished, this,
                       &PluginManagerPrivate::asyncShutdownFinished);
    }
    profilingReport("<stop", pluginInfo);
}

// Takes the whole queue through one step before the next begins, so all libraries are loaded
// before the first plug-in is initialized. What remains, the delayed initialization, runs from a
// timer after this function has returned.
void PluginManagerPrivate::loadPlugins()
{
    const QList<PluginSpec *> queue = loadQueue();
    for (PluginSpec *pluginInfo : queue)
        loadPlugin(pluginInfo, PluginSpec::Loaded);
    for (PluginSpec *pluginInfo : queue)
        loadPlugin(pluginInfo, PluginSpec::Initialized);
    // Backwards: a plug-in's extensions are initialized after those of the plug-ins that depend on
    // it. The delayed queue is filled in the same order.
    for (auto it = queue.crbegin(); it != queue.crend(); ++it) {
        PluginSpec *pluginInfo = *it;
        loadPlugin(pluginInfo, PluginSpec::Running);
        // A plug-in that didn't get this far, through an error or because it is switched off, gets
        // no delayed initialization and is killed at once.
        if (pluginInfo->state() == PluginSpec::Running)
            delayedInitializeQueue.append(pluginInfo);
        else
            privateSpec(pluginInfo)->kill();
    }
    emit q->pluginsChanged();

    delete delayedInitializeTimer;
    delayedInitializeTimer = new QTimer;
    delayedInitializeTimer->setInterval(kDelayedInitializeInterval);
    delayedInitializeTimer->setSingleShot(true);
    connect(delayedInitializeTimer, &QTimer::timeout, this,
            &PluginManagerPrivate::nextDelayedInitialize);
    delayedInitializeTimer->start();
}

// Works through the queue until a plug-in answers that it did real work, then lets the event loop
// run for one interval. With answers false, true, false the first two plug-ins run in one round
// and the third in the next.
void PluginManagerPrivate::nextDelayedInitialize()
{
    while (!delayedInitializeQueue.isEmpty()) {
        PluginSpec *pluginInfo = delayedInitializeQueue.takeFirst();
        profilingReport(">delayedInitialize", pluginInfo);
        const bool delay = privateSpec(pluginInfo)->delayedInitialize();
        profilingReport("<delayedInitialize", pluginInfo);
        if (delay)
            break;
    }
    // Also reached when the last plug-in asked for a pause: with nothing left to start, there is
    // no reason to wait before initializationDone goes out.
    if (delayedInitializeQueue.isEmpty()) {
        delete delayedInitializeTimer;
        delayedInitializeTimer = nullptr;
        profilingSummary();
        emit q->initializationDone();
    } else {
        delayedInitializeTimer->start();
    }
}

void PluginManagerPrivate::stopAll()
{
    if (delayedInitializeTimer && delayedInitializeTimer->isActive()) {
        delayedInitializeTimer->stop();
        delete delayedInitializeTimer;
        delayedInitializeTimer = nullptr;
    }
    // A plug-in that is being stopped must not get its delayed initialization any more.
    delayedInitializeQueue.clear();
    const QList<PluginSpec *> queue = loadQueue();
    // In load order, because the step to Stopped wants the required dependencies stopped first.
    for (PluginSpec *pluginInfo : queue)
        loadPlugin(pluginInfo, PluginSpec::Stopped);
    // A plug-in still running because its dependency failed, or because it
    // carries an error of its own, is asked to shut down all the same.
    for (PluginSpec *pluginInfo : queue) {
        const PluginSpec::State state = pluginInfo->state();
        // stopSpec() is called directly here, past the tests in loadPlugin() that held the plug-in
        // back.
        if (pluginInfo->plugin() && state != PluginSpec::Stopped && state != PluginSpec::Deleted)
            stopSpec(pluginInfo);
    }
}

void PluginManagerPrivate::deleteAll()
{
    const QList<PluginSpec *> queue = loadQueue();
    // Backwards, so a plug-in is deleted before the ones it depends on and can still use them in
    // its destructor.
    for (auto it = queue.crbegin(); it != queue.crend(); ++it)
        loadPlugin(*it, PluginSpec::Deleted);
    // Whatever still has an instance (an error kept the step above from it).
    for (auto it = queue.crbegin(); it != queue.crend(); ++it) {
        if ((*it)->plugin()) {
            profilingReport(">delete", *it);
            privateSpec(*it)->kill();
            profilingReport("<delete", *it);
        }
    }
}

// Stops the plug-ins, waits for those that need time, then deletes them all. The wait runs an
// event loop of its own, so events, and with them host code, are handled inside this call.
void PluginManagerPrivate::shutdown()
{
    // Called again from an event of the wait below (the host quitting, say):
    // the running shutdown finishes the job. Going on here would find the
    // wait loop busy, give up on the pending plug-ins at once and delete
    // them under the outer wait.
    if (shutdownEventLoop && shutdownEventLoop->isRunning())
        return;
    stopAll();
    // Plug-ins that ended while others were being stopped are off the list already, so there may
    // be nothing to wait for.
    if (!asynchronousPlugins.isEmpty()) {
        if (!shutdownEventLoop)
            shutdownEventLoop = new QEventLoop;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, shutdownEventLoop, &QEventLoop::quit);
        // Bounds the wait: the loop ends when the last plug-in reports or when this time is up,
        // whichever comes first.
        guard.start(asynchronousShutdownTimeout);
        shutdownEventLoop->exec();
        // Still filled only if the wait ended early. These plug-ins are deleted below regardless,
        // so their signals are cut off and they are named in the log.
        if (!asynchronousPlugins.isEmpty()) {
            QStringList names;
            for (PluginSpec *pluginInfo : qAsConst(asynchronousPlugins)) {
                names.append(pluginInfo->name());
                if (pluginInfo->plugin())
                    disconnect(pluginInfo->plugin(), &IPlugin::asynchronousShutdownFinished, this,
                               &PluginManagerPrivate::asyncShutdownFinished);
            }
            qCWarning(extensionSystemLog()).noquote()
                << QStringLiteral("Plugins did not finish their asynchronous shutdown within "
                                  "%1 ms: %2")
                       .arg(asynchronousShutdownTimeout)
                       .arg(names.join(QLatin1String(", ")));
            asynchronousPlugins.clear();
        }
    }
    deleteAll();
    // By now the plug-ins should have withdrawn their objects. Leftovers are reported but not
    // deleted, as the pool doesn't own them.
    const QList<QObject *> left = pooledObjects();
    if (!left.isEmpty()) {
        qDebug() << "There are" << left.size() << "objects left in the plugin manager pool.";
        qDebug() << "The following objects left in the plugin manager pool:" << left;
    }
}

// Handles the signal for whichever plug-in sent it. During that plug-in's own stop() it just
// leaves a note for stopSpec(); afterwards it strikes the plug-in off the waiting list.
void PluginManagerPrivate::asyncShutdownFinished()
{
    auto *plugin = qobject_cast<IPlugin *>(sender());
    if (!plugin)
        return;
    PluginSpec *pluginInfo = plugin->pluginSpec();
    if (pluginInfo && pluginInfo == m_stoppingSpec) {
        m_finishedWhileStopping = true;
        return;
    }
    disconnect(plugin, &IPlugin::asynchronousShutdownFinished, this,
               &PluginManagerPrivate::asyncShutdownFinished);
    asynchronousPlugins.removeAll(pluginInfo);
    // Ends the wait with the last plug-in. The loop isn't running when a plug-in reports while
    // others are still being stopped.
    if (asynchronousPlugins.isEmpty() && shutdownEventLoop && shutdownEventLoop->isRunning())
        shutdownEventLoop->exit(0);
}

// Follows required dependencies to any depth: if A needs B and B needs C, asking for A gives B and
// C. The set doubles as the record of plug-ins seen, so a cycle comes to an end.
QSet<PluginSpec *> PluginManagerPrivate::pluginsRequiredByPlugin(PluginSpec *pluginInfo) const
{
    QSet<PluginSpec *> recursiveDependencies;
    recursiveDependencies.insert(pluginInfo);
    QList<PluginSpec *> queue;
    queue.append(pluginInfo);
    while (!queue.isEmpty()) {
        PluginSpec *checkSpec = queue.takeFirst();
        const QHash<PluginDependency, PluginSpec *> deps = checkSpec->dependencySpecs();
        for (auto it = deps.cbegin(); it != deps.cend(); ++it) {
            if (it.key().type != PluginDependency::Required)
                continue;
            PluginSpec *depInfo = it.value();
            if (!recursiveDependencies.contains(depInfo)) {
                recursiveDependencies.insert(depInfo);
                queue.append(depInfo);
            }
        }
    }
    // Put in as the starting point, but a plug-in doesn't count among its own requirements.
    recursiveDependencies.remove(pluginInfo);
    return recursiveDependencies;
}

// One pass is enough, because the queue lists dependencies before their dependents. With the queue
// C, B, A and a question about C, B is added because it needs C, then A because it needs B.
QSet<PluginSpec *> PluginManagerPrivate::pluginsRequiringPlugin(PluginSpec *pluginInfo)
{
    QSet<PluginSpec *> dependingPlugins;
    dependingPlugins.insert(pluginInfo);
    const QList<PluginSpec *> queue = loadQueue();
    for (PluginSpec *checkSpec : queue) {
        const QHash<PluginDependency, PluginSpec *> deps = checkSpec->dependencySpecs();
        for (auto it = deps.cbegin(); it != deps.cend(); ++it) {
            if (it.key().type != PluginDependency::Required)
                continue;
            if (dependingPlugins.contains(it.value())) {
                dependingPlugins.insert(checkSpec);
                break;
            }
        }
    }
    dependingPlugins.remove(pluginInfo);
    return dependingPlugins;
}

// --- settings and profiling ---

void PluginManagerPrivate::setSettings(QSettings *s)
{
    // The manager takes ownership: the former object is deleted here and the new one becomes a
    // child. Null is accepted and leaves the manager without settings.
    if (settings)
        delete settings;
    settings = s;
    if (settings)
        settings->setParent(this);
}

void PluginManagerPrivate::setGlobalSettings(QSettings *s)
{
    if (globalSettings)
        delete globalSettings;
    globalSettings = s;
    if (globalSettings)
        globalSettings->setParent(this);
}

void PluginManagerPrivate::readSettings()
{
    const QString ignored =
        QLatin1String(kSettingsGroup) + QLatin1Char('/') + QLatin1String(kIgnoredPlugins);
    const QString forced =
        QLatin1String(kSettingsGroup) + QLatin1Char('/') + QLatin1String(kForceEnabledPlugins);
    // The global lists change what counts as the default, the user's lists deviate from it.
    // Without a settings object, the matching lists keep what they held before.
    if (globalSettings) {
        defaultDisabledPlugins = globalSettings->value(ignored).toStringList();
        defaultEnabledPlugins = globalSettings->value(forced).toStringList();
    }
    if (settings) {
        disabledPlugins = settings->value(ignored).toStringList();
        forceEnabledPlugins = settings->value(forced).toStringList();
    }
}

// Stores just the deviations from the default: a plug-in that is on by default and left on appears
// in neither list. The global settings are read but not written.
void PluginManagerPrivate::writeSettings()
{
    if (!settings)
        return;
    QStringList tempDisabledPlugins;
    QStringList tempForceEnabledPlugins;
    for (PluginSpec *pluginInfo : qAsConst(pluginSpecs)) {
        if (pluginInfo->isEnabledByDefault() && !pluginInfo->isEnabledBySettings())
            tempDisabledPlugins.append(pluginInfo->name());
        if (!pluginInfo->isEnabledByDefault() && pluginInfo->isEnabledBySettings())
            tempForceEnabledPlugins.append(pluginInfo->name());
    }
    settings->setValue(QLatin1String(kSettingsGroup) + QLatin1Char('/') +
                           QLatin1String(kIgnoredPlugins),
                       tempDisabledPlugins);
    settings->setValue(QLatin1String(kSettingsGroup) + QLatin1Char('/') +
                           QLatin1String(kForceEnabledPlugins),
                       tempForceEnabledPlugins);
}

// Milliseconds since profiling began, cut to whole ones: 2500000 ns give 2. The steady clock
// doesn't jump when the system time is changed.
int PluginManagerPrivate::profileElapsed() const
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    return int((now - profileStartNs.load()) / 1000000);
}

// The first call starts the clock, each further one raises the verbosity; above 0, objects added
// to the pool are logged as well.
void PluginManagerPrivate::initProfiling()
{
    if (!profiling()) {
        profileElapsedMS = 0;
        profileStartNs.store(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count());
        qDebug("Profiling started");
    } else {
        profilingVerbosity++;
    }
}

void PluginManagerPrivate::profilingReport(const char *what, const PluginSpec *pluginInfo)
{
    if (!profiling())
        return;
    const int absoluteElapsedMS = profileElapsed();
    // The time since the previous report, whichever plug-in that was for. With reports at 8, 10
    // and 35 ms, the last two for the same plug-in, that plug-in is charged 2 and then 25 ms.
    const int elapsedMS = absoluteElapsedMS - profileElapsedMS;
    profileElapsedMS = absoluteElapsedMS;
    if (pluginInfo) {
        profileTotal[pluginInfo] += elapsedMS;
        qDebug("%-22s %-22s %8dms (%8dms)", what, qPrintable(pluginInfo->name()), absoluteElapsedMS,
               elapsedMS);
    } else {
        qDebug("%-45s %8dms (%8dms)", what, absoluteElapsedMS, elapsedMS);
    }
}

void PluginManagerPrivate::profilingSummary() const
{
    if (!profiling())
        return;
    // Sorts by time, the slowest plug-in last. A multimap is needed, since two plug-ins may take
    // the same number of milliseconds and both must be listed.
    QMultiMap<int, const PluginSpec *> sorter;
    int total = 0;
    for (auto it = profileTotal.cbegin(); it != profileTotal.cend(); ++it) {
        sorter.insert(it.value(), it.key());
        total += it.value();
    }
    for (auto it = sorter.cbegin(); it != sorter.cend(); ++it) {
        // A grand total of 0 ms gives every plug-in a share of 0.
        const double share = total > 0 ? it.key() * 100.0 / total : 0.0;
        qDebug("%-22s %8dms   ( %5.2f%% )", qPrintable(it.value()->name()), it.key(), share);
    }
    qDebug("Total: %8dms", total);
}

// --- remote commands ---

void PluginManagerPrivate::setPeerUserId(PeerUserId peerUserId)
{
    // An empty function restores the built-in lookup, so the hook can be called without a test.
    peerUserIdHook() = peerUserId ? std::move(peerUserId) : &localSocketPeerUserId;
}

// Asks the kernel who is at the other end, instead of believing anything the peer sends. Every
// failure gives -1; user ids are unsigned and widened to 64 bits, so -1 equals none of them and
// the caller refuses the peer.
qint64 PluginManagerPrivate::localSocketPeerUserId(QObject *socket)
{
    auto *local = qobject_cast<QLocalSocket *>(socket);
    if (!local)
        return -1;
    const qintptr fd = local->socketDescriptor();
    if (fd < 0)
        return -1;
    struct ucred credentials = {};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return qint64(credentials.uid);
}

namespace {

// The socket is deleted at the next turn of the event loop, not at once: a
// host calls in from the socket's own readyRead, and the socket goes on
// using itself after that signal returns.
void releaseSocket(QObject *socket)
{
    if (socket)
        socket->deleteLater();
}

// Returns what follows the key, up to the next entry that starts with a colon. In the list :pwd,
// /tmp, :arguments, a, b the key :arguments gives a and b. A key that is absent, or has nothing
// after it, gives an empty list.
QStringList subList(const QStringList &in, const QString &key)
{
    QStringList rc;
    const int index = in.indexOf(key);
    if (index < 0)
        return rc;
    for (int i = index + 1; i < in.size(); ++i) {
        if (in.at(i).startsWith(QLatin1Char(':')))
            break;
        rc.append(in.at(i));
    }
    return rc;
}

} // namespace

// Takes a command line apart and offers it to the running plug-ins. For
// :Core|-x|:pwd|/tmp|:arguments|a.txt the plug-in Core gets the option -x, the directory /tmp and
// the argument a.txt; other plug-ins get the same directory and argument with no options.
void PluginManagerPrivate::remoteArguments(const QString &serializedArgument, QObject *socket)
{
    if (serializedArgument.isEmpty())
        return;
    // A command line steers the running plug-ins: only this user's own
    // instances may send one.
    const qint64 peer = peerUserIdHook()(socket);
    if (peer != qint64(geteuid())) {
        qCWarning(extensionSystemLog())
            << "Refused a command line from a peer that is not this user (peer user id" << peer
            << ")";
        releaseSocket(socket);
        return;
    }
    const QStringList serializedArguments = serializedArgument.split(QLatin1Char('|'));
    const QStringList pwdValue = subList(serializedArguments, QLatin1String(":pwd"));
    QString workingDirectory = pwdValue.isEmpty() ? QString() : pwdValue.first();
    // A bad directory costs just the directory: the options and arguments are still delivered,
    // with an empty path.
    if (!workingDirectory.isEmpty() && !QFileInfo(workingDirectory).isDir()) {
        qCWarning(extensionSystemLog()) << "Dropped the forwarded working directory"
                                        << workingDirectory << "that does not exist";
        workingDirectory.clear();
    }
    const QStringList arguments = subList(serializedArguments, QLatin1String(":arguments"));
    for (PluginSpec *ps : qAsConst(pluginSpecs)) {
        // In any other state the plug-in may have no instance, and plugin() is used below without
        // a test.
        if (ps->state() != PluginSpec::Running)
            continue;
        const QStringList pluginOptions =
            subList(serializedArguments, QLatin1Char(':') + ps->name());
        QObject *socketParent =
            ps->plugin()->remoteCommand(pluginOptions, workingDirectory, arguments);
        // The first plug-in that returns an object takes the socket over. Clearing the pointer
        // keeps later plug-ins from claiming it too and the release below from deleting it.
        if (socketParent && socket) {
            socket->setParent(socketParent);
            socket = nullptr;
        }
    }
    // Does nothing if a plug-in took the socket; otherwise nobody needs it any more.
    releaseSocket(socket);
}

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
