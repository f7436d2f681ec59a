// The manager as a host drives it: real plug-in libraries in temporary
// folders, discovered, loaded in dependency order, run and shut down.
#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include "extensionsystem/harpel/src/iplugin.h"
#include "extensionsystem/harpel/src/plugincollection.h"
#include "extensionsystem/harpel/tests/TestRecorder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace ZqBase::ExtensionSystem;
using namespace HarpelTest;

namespace {

// Drops order and repeats, for checks where neither is part of the rule. A name listed twice would
// go unnoticed here, so tests that depend on order or count compare the lists themselves.
QSet<QString> toSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// Filters the shared event log by a prefix and cuts the prefix off, keeping the order of
// recording: "deleted:Core" with "deleted:" gives "Core". The match is case-sensitive and tied to
// the start, so "initialize:" does not also pick up "delayedInitialize:" entries.
QStringList eventsStartingWith(const QString &prefix)
{
    QStringList out;
    for (const QString &e : events())
        if (e.startsWith(prefix))
            out << e.mid(prefix.size());
    return out;
}

} // namespace

// Adds nothing to the fixture, which brings the temporary folder, the manager and the helpers; the
// subclass only gives these tests a suite name of their own.
class PluginManagerTest : public HarpelFixture
{
};

TEST_F(PluginManagerTest, DiscoveryKeepsPluginsOfThisHostOnly)
{
    // NoMeta and OtherIid are missing from the list expected below: a library without metadata, or
    // with another host's identifier, gets no spec at all rather than a spec with an error.
    addPlugins({"Core", "NoMeta", "OtherIid"});
    addPlugins({"Editor", "Quiet"}, "a");
    addPlugins({"Tools", "NotHere", "NotPlugin"}, "a/b");
    // A spy records only what is emitted after it is made, so it has to exist before the search
    // starts.
    QSignalSpy changed(m_manager.get(), &PluginManager::pluginsChanged);
    discover();
    // One signal covers the whole search, although it went through three folders.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(names(PluginManager::plugins()),
              (QStringList{"Core", "Editor", "NotHere", "NotPlugin", "Quiet", "Tools"}));
    // NotPlugin passes here as well: that its object is no IPlugin comes out only when it is
    // loaded, as LifeCycleInDependencyOrder shows.
    for (PluginSpec *s : PluginManager::plugins()) {
        EXPECT_EQ(s->state(), PluginSpec::Resolved) << qPrintable(s->name());
        EXPECT_FALSE(s->hasError()) << qPrintable(s->errorString());
    }
    const QHash<QString, PluginCollection *> collections = PluginManager::pluginCollections();
    EXPECT_EQ(QSet<QString>(collections.keyBegin(), collections.keyEnd()),
              (QSet<QString>{"", "Base", "Extras"}));
    // Compared as sets, because the order inside a collection follows the folder search, which
    // FoldersAreSearchedBreadthFirst checks separately.
    EXPECT_EQ(toSet(names(collections.value("")->plugins())),
              (QSet<QString>{"NotPlugin", "Tools"}));
    EXPECT_EQ(toSet(names(collections.value("Base")->plugins())),
              (QSet<QString>{"Core", "Editor"}));
    EXPECT_EQ(pluginInfo("Core")->location(), m_dir.path());
    EXPECT_EQ(pluginInfo("Tools")->filePath(), m_dir.path() + "/a/b/libharpeltest_Tools.so");
    EXPECT_EQ(pluginInfo("Core")->description(), "The core of the test host.\nSecond line.");
}

TEST_F(PluginManagerTest, LifeCycleInDependencyOrder)
{
    addPlugins({"Tools", "Editor", "Core", "Busy", "Quiet", "NotHere", "NotPlugin"});
    discover();
    // The queue also holds plug-ins that will not run. Quiet, NotHere and NotPlugin keep their
    // places in it and simply leave no events in the steps below.
    EXPECT_EQ(names(PluginManager::loadQueue()),
              (QStringList{"Busy", "Core", "Editor", "NotHere", "NotPlugin", "Quiet", "Tools"}));
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    PluginManager::loadPlugins();
    // What follows the second colon of the recorded event is empty here, which is why each name
    // keeps a trailing colon.
    EXPECT_EQ(eventsStartingWith("initialize:"),
              (QStringList{"Busy:", "Core:", "Editor:", "Tools:"}));
    // This step walks the queue backwards, so Editor hears that everything is ready before Core,
    // which it depends on.
    EXPECT_EQ(eventsStartingWith("extensionsInitialized:"),
              (QStringList{"Tools", "Editor", "Core", "Busy"}));
    // loadPlugins returns before any delayed step has run. Those steps hang on a timer and need an
    // event loop, which first turns in the wait below.
    EXPECT_TRUE(eventsStartingWith("delayedInitialize:").isEmpty());
    // The 30 seconds are only an upper bound; wait returns as soon as the signal arrives.
    ASSERT_TRUE(done.wait(30000));
    // Busy reports work, so the others come at a later timer expiry; the
    // order is the reverse queue either way.
    EXPECT_EQ(eventsStartingWith("delayedInitialize:"),
              (QStringList{"Tools", "Editor", "Core", "Busy"}));

    EXPECT_EQ(pluginInfo("Core")->state(), PluginSpec::Running);
    EXPECT_EQ(pluginInfo("Core")->plugin()->pluginSpec(), pluginInfo("Core"));
    EXPECT_EQ(pluginInfo("Quiet")->state(), PluginSpec::Resolved);   // disabled by default
    EXPECT_EQ(pluginInfo("NotHere")->state(), PluginSpec::Resolved); // another platform
    EXPECT_EQ(pluginInfo("NotPlugin")->state(), PluginSpec::Resolved);
    // A failed load leaves the state at Resolved, just like a plug-in that was never tried. Only
    // the error tells the two apart, so code must not judge by the state alone.
    EXPECT_EQ(pluginInfo("NotPlugin")->errorString(),
              "Plugin is not valid (does not derive from IPlugin)");
    EXPECT_TRUE(PluginManager::hasError());

    // Emptied so that the lists below hold only what shutdown causes.
    events().clear();
    m_manager->shutdown();
    // Stopped in queue order (a plug-in after those it requires), deleted in
    // reverse.
    EXPECT_EQ(eventsStartingWith("aboutToShutdown:"),
              (QStringList{"Busy", "Core", "Editor", "Tools"}));
    EXPECT_EQ(eventsStartingWith("deleted:"), (QStringList{"Tools", "Editor", "Core", "Busy"}));
    // The spec outlives its plug-in object, so state and error can still be asked for after
    // shutdown.
    EXPECT_EQ(pluginInfo("Core")->state(), PluginSpec::Deleted);
}

// The delayed steps driven by hand in place of the timer: one expiry runs
// plug-ins until one reports work, the next expiry the rest.
TEST_F(PluginManagerTest, DelayedInitializationPausesAfterWork)
{
    addPlugins({"Core", "Busy", "AsyncDuring"});
    discover();
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    PluginManager::loadPlugins();
    // The private object gives access to the timer and the slot behind it, which lets the test
    // choose when an expiry happens.
    Internal::PluginManagerPrivate *d = Internal::managerPrivate();
    ASSERT_NE(d->delayedInitializeTimer, nullptr);
    EXPECT_EQ(d->delayedInitializeTimer->interval(), 20);
    EXPECT_TRUE(d->delayedInitializeTimer->isSingleShot());
    // With the timer stopped no expiry can slip in between the checks; the slot is then called by
    // name through the meta-object, and a wrong name makes invokeMethod return false.
    d->delayedInitializeTimer->stop();
    ASSERT_TRUE(QMetaObject::invokeMethod(d, "nextDelayedInitialize"));
    // The queue AsyncDuring, Busy, Core is walked backwards. Core reports no work, so the pass
    // goes on to Busy; Busy reports work, so the pass ends there and the timer is started again
    // for AsyncDuring.
    EXPECT_EQ(eventsStartingWith("delayedInitialize:"), (QStringList{"Core", "Busy"}));
    ASSERT_NE(d->delayedInitializeTimer, nullptr);
    EXPECT_TRUE(d->delayedInitializeTimer->isActive());
    EXPECT_EQ(done.count(), 0);
    d->delayedInitializeTimer->stop();
    ASSERT_TRUE(QMetaObject::invokeMethod(d, "nextDelayedInitialize"));
    EXPECT_EQ(eventsStartingWith("delayedInitialize:"),
              (QStringList{"Core", "Busy", "AsyncDuring"}));
    EXPECT_EQ(done.count(), 1);
    // With nobody left to run, the timer is dropped and its pointer cleared in the same pass that
    // announces the end, so the pointer also tells whether delayed steps are pending.
    EXPECT_EQ(d->delayedInitializeTimer, nullptr);
}

TEST_F(PluginManagerTest, FoldersAreSearchedBreadthFirst)
{
    // Core lies two levels down under "a", Editor one level down under "z". A depth-first walk in
    // name order would reach a/b before z and find Core first.
    addPlugins({"Core"}, "a/b");
    addPlugins({"Editor"}, "z");
    discover();
    // Collections list plug-ins in the order they were found.
    EXPECT_EQ(names(PluginManager::pluginCollections().value("Base")->plugins()),
              (QStringList{"Editor", "Core"}));
}

TEST_F(PluginManagerTest, ShutdownWhileDelayedInitializationPends)
{
    addPlugins({"Core", "Busy"});
    discover();
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    PluginManager::loadPlugins();
    // No event loop has run since loadPlugins, so the delayed steps are certain to be still
    // pending at this point.
    m_manager->shutdown();
    EXPECT_TRUE(eventsStartingWith("delayedInitialize:").isEmpty());
    EXPECT_EQ(eventsStartingWith("deleted:"), (QStringList{"Core", "Busy"}));
    // The timer is gone: nothing more may come. A marker started now, longer
    // than the delayed-initialization pause, fires after it would have.
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QSignalSpy markerFired(&marker, &QTimer::timeout);
    // The pause between delayed steps is 20 ms, so at 100 ms a timer left running would have fired
    // well before the marker.
    marker.start(100);
    ASSERT_TRUE(markerFired.wait(30000));
    EXPECT_EQ(done.count(), 0);
}

TEST_F(PluginManagerTest, ShutdownBeforeLoadingDoesNothing)
{
    addPlugins({"Core"});
    discover();
    // Without loadPlugins there are no plug-in objects to stop or delete, so the state must stay
    // Resolved and not move on to Deleted.
    m_manager->shutdown();
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(pluginInfo("Core")->state(), PluginSpec::Resolved);
}

TEST_F(PluginManagerTest, FailingInitializeStopsItsDependants)
{
    addPlugins({"Core", "FailInit", "NeedsFailInit"});
    discover();
    ASSERT_TRUE(loadAndWait());
    const QString failText = "Plugin initialization failed: refused by the test";
    EXPECT_EQ(pluginInfo("FailInit")->errorString(), failText);
    // A dependant's error names the dependency with its version and then carries that plug-in's
    // own error after "Reason:", so the first cause can be read from either spec.
    EXPECT_EQ(pluginInfo("NeedsFailInit")->errorString(),
              "Cannot load plugin because dependency failed to load: FailInit(1.0)\nReason: " +
                  failText);
    // The refusing plug-in and its loaded dependant are deleted at once; the
    // dependant never got initialize.
    EXPECT_EQ(eventsStartingWith("initialize:"), (QStringList{"Core:", "FailInit:"}));
    // The dependant goes first, so that it is never left alive without the plug-in it requires.
    EXPECT_EQ(eventsStartingWith("deleted:"), (QStringList{"NeedsFailInit", "FailInit"}));
    EXPECT_EQ(pluginInfo("FailInit")->state(), PluginSpec::Deleted);
    EXPECT_EQ(pluginInfo("NeedsFailInit")->state(), PluginSpec::Deleted);
    EXPECT_EQ(pluginInfo("Core")->state(), PluginSpec::Running);
}

// A plug-in that throws while it is made, initialised, told the others are
// ready or initialised late is refused with the exception's text as its
// error; the sound plug-ins beside it load and run.
TEST_F(PluginManagerTest, AThrowingPluginIsRefusedAndTheRestLoad)
{
    addPlugins({"Core", "Editor", "ThrowCreate", "ThrowInit", "ThrowReady", "ThrowDelayed"});
    discover();
    ASSERT_TRUE(loadAndWait());
    // The text before the colon tells which step threw, the text after it is the exception's own.
    // Both are compared in full, so a change of wording in the manager has to be repeated here.
    const struct
    {
        const char *name;
        QString error;
    } refused[] = {
        {"ThrowCreate", "Plugin could not be created: thrown in create"},
        {"ThrowInit", "Plugin initialization failed: thrown in initialize"},
        {"ThrowReady", "Plugin failed in extensionsInitialized: thrown in ready"},
        {"ThrowDelayed", "Plugin failed in delayedInitialize: thrown in delayed"},
    };
    for (const auto &r : refused) {
        PluginSpec *plugin = pluginInfo(r.name);
        ASSERT_NE(plugin, nullptr) << r.name;
        EXPECT_TRUE(plugin->hasError()) << r.name;
        EXPECT_EQ(plugin->errorString(), r.error) << r.name;
    }
    // The exception came while the object was being made, so there is none to delete and the
    // pointer stays null. The two plug-ins below did exist and therefore end as Deleted.
    EXPECT_EQ(pluginInfo("ThrowCreate")->plugin(), nullptr);
    EXPECT_EQ(pluginInfo("ThrowInit")->state(), PluginSpec::Deleted);
    EXPECT_EQ(pluginInfo("ThrowReady")->state(), PluginSpec::Deleted);
    for (const char *sound : {"Core", "Editor"}) {
        EXPECT_EQ(pluginInfo(sound)->state(), PluginSpec::Running) << sound;
        EXPECT_FALSE(pluginInfo(sound)->hasError()) << sound;
    }
    // ThrowDelayed fails within the same round of delayed steps; Editor must still get its turn.
    EXPECT_TRUE(eventsStartingWith("delayedInitialize:").contains("Editor"));
    m_manager->shutdown();
    EXPECT_TRUE(toSet(eventsStartingWith("deleted:")).contains("Core"));
}

// A running plug-in whose dependency went wrong is still asked to shut down
// and deleted, as is the failed dependency itself.
TEST_F(PluginManagerTest, RunningPluginWithFailedDependencyIsStoppedAndDeleted)
{
    addPlugins({"Core", "Editor"});
    discover();
    ASSERT_TRUE(loadAndWait());
    // The error is planted through the private part once everything runs, so Core is Running and
    // has an error at the same time, a pair that loading alone does not give.
    priv(pluginInfo("Core"))->reportError("gone wrong while running");
    events().clear();
    m_manager->shutdown();
    EXPECT_TRUE(pluginInfo("Editor")->errorString().startsWith(
        "Cannot load plugin because dependency failed to load: Core(1.2)"))
        << qPrintable(pluginInfo("Editor")->errorString());
    // Skipping specs with an error would leave both objects alive here. The order of stopping is
    // left open, but deletion below must still take Editor before Core.
    EXPECT_EQ(toSet(eventsStartingWith("aboutToShutdown:")), (QSet<QString>{"Core", "Editor"}));
    EXPECT_EQ(eventsStartingWith("deleted:"), (QStringList{"Editor", "Core"}));
    EXPECT_EQ(pluginInfo("Core")->plugin(), nullptr);
    EXPECT_EQ(pluginInfo("Editor")->plugin(), nullptr);
}

// Late (a timer after the request), early (the next event loop turn) and
// during aboutToShutdown itself: shutdown waits for exactly what is pending
// and then deletes everything.
TEST_F(PluginManagerTest, AsynchronousShutdownsAllEnd)
{
    addPlugins({"AsyncLate", "AsyncEarly", "AsyncDuring", "Core"});
    discover();
    ASSERT_TRUE(loadAndWait());
    events().clear();
    MessageCatcher catcher;
    m_manager->shutdown();
    EXPECT_FALSE(catcher.containsWarning("asynchronous shutdown"));
    EXPECT_EQ(toSet(eventsStartingWith("shutdownFinished:")),
              (QSet<QString>{"AsyncLate", "AsyncEarly", "AsyncDuring"}));
    // Everything finished before anything was deleted.
    const int lastFinish = events().lastIndexOf(QRegExp("shutdownFinished:.*"));
    // For a QRegExp, indexOf wants the whole entry to match, hence the trailing ".*". No match
    // gives -1: a missing deletion fails the comparison below, while a missing finish would pass
    // it and is caught by the set check above.
    const int firstDelete = events().indexOf(QRegExp("deleted:.*"));
    EXPECT_LT(lastFinish, firstDelete);
    EXPECT_EQ(eventsStartingWith("deleted:").size(), 4);
}

// A second shutdown from an event handled while the first waits leaves the
// waiting to the first.
TEST_F(PluginManagerTest, ShutdownCalledDuringTheWaitLeavesItToTheFirst)
{
    addPlugins({"AsyncLate", "Core"});
    discover();
    ASSERT_TRUE(loadAndWait());
    events().clear();
    MessageCatcher catcher;
    bool secondCalled = false;
    // Queued for the next turn of the event loop. Nothing turns that loop before the first
    // shutdown starts to wait, so the second call is sure to land inside the wait.
    QTimer::singleShot(0, m_manager.get(), [&] {
        secondCalled = true;
        m_manager->shutdown();
    });
    m_manager->shutdown();
    // Without this the test would also pass if the nested call had never happened.
    EXPECT_TRUE(secondCalled);
    EXPECT_FALSE(catcher.containsWarning("asynchronous shutdown"))
        << qPrintable(catcher.warnings().join('\n'));
    // The nested call must return without deleting anything, as AsyncLate has not yet reported its
    // end when it comes.
    EXPECT_LT(events().indexOf("shutdownFinished:AsyncLate"),
              events().indexOf("deleted:AsyncLate"));
    EXPECT_EQ(eventsStartingWith("deleted:").size(), 2);
}

TEST_F(PluginManagerTest, AsynchronousShutdownEndsAfterTheTimeLimit)
{
    // Reads the default of five seconds before the test lowers the limit to keep its own wait
    // short.
    EXPECT_EQ(PluginManager::asynchronousShutdownTimeout(), 5000);
    // AsyncDuring ends in time and AsyncNever does not, so the warning has to name only the
    // latter.
    addPlugins({"AsyncNever", "AsyncDuring"});
    discover();
    ASSERT_TRUE(loadAndWait());
    PluginManager::setAsynchronousShutdownTimeout(200);
    MessageCatcher catcher;
    m_manager->shutdown();
    EXPECT_TRUE(catcher.containsWarning(
        "Plugins did not finish their asynchronous shutdown within 200 ms: AsyncNever"))
        << qPrintable(catcher.warnings().join('\n'));
    // Running out of time ends the wait but not the shutdown: the plug-in that never reported is
    // deleted like the rest.
    EXPECT_EQ(pluginInfo("AsyncNever")->state(), PluginSpec::Deleted);
    EXPECT_EQ(pluginInfo("AsyncDuring")->state(), PluginSpec::Deleted);
}

TEST_F(PluginManagerTest, NegativeTimeLimitDoesNotWaitForEver)
{
    addPlugins({"AsyncNever"});
    discover();
    ASSERT_TRUE(loadAndWait());
    // A negative limit is stored as 0, which means no waiting time; the warning below accordingly
    // speaks of 0 ms.
    PluginManager::setAsynchronousShutdownTimeout(-1);
    // Checked first: with a negative limit the shutdown below would not end.
    ASSERT_EQ(PluginManager::asynchronousShutdownTimeout(), 0);
    MessageCatcher catcher;
    m_manager->shutdown();
    EXPECT_TRUE(catcher.containsWarning(
        "Plugins did not finish their asynchronous shutdown within 0 ms: AsyncNever"));
    EXPECT_EQ(pluginInfo("AsyncNever")->state(), PluginSpec::Deleted);
}

TEST_F(PluginManagerTest, LibraryThatDoesNotLoadNamesItsPath)
{
    addPlugins({"Core"});
    discover();
    // Same metadata, but the code can no longer be loaded.
    priv(pluginInfo("Core"))->loader.setFileName(m_dir.path() + "/missing.so");
    PluginSpec *core = pluginInfo("Core");
    // The loader and the spec each keep a path of their own. Both are changed, so that the path in
    // the error text is the one the loader really tried.
    priv(core)->filePath = m_dir.path() + "/missing.so";
    EXPECT_FALSE(priv(core)->loadLibrary());
    // Only the start is compared, since the text after the path is the reason for the failure and
    // may differ between systems.
    EXPECT_TRUE(core->errorString().startsWith(QDir::toNativeSeparators(core->filePath()) + ": "))
        << qPrintable(core->errorString());
    EXPECT_EQ(core->state(), PluginSpec::Resolved);
}

TEST_F(PluginManagerTest, LifeCycleStepsCheckTheirState)
{
    addPlugins({"Core"});
    discover();
    PluginSpec *core = pluginInfo("Core");
    auto *sp = priv(core);
    // Called too early, these three steps do nothing and report no error. stop answers
    // SynchronousShutdown, so a caller does not wait for a plug-in that never ran.
    EXPECT_FALSE(sp->delayedInitialize());
    EXPECT_FALSE(core->hasError());
    EXPECT_EQ(sp->stop(), IPlugin::SynchronousShutdown);
    EXPECT_EQ(core->state(), PluginSpec::Resolved);
    sp->kill();
    EXPECT_EQ(core->state(), PluginSpec::Resolved);

    ASSERT_TRUE(sp->loadLibrary());
    EXPECT_TRUE(sp->loadLibrary()); // already loaded
    EXPECT_TRUE(sp->initializePlugin());
    EXPECT_TRUE(sp->initializeExtensions());
    // Repeating a step already done counts as success, but the plug-in must not be told twice: the
    // log holds a single entry.
    EXPECT_TRUE(sp->initializeExtensions());
    EXPECT_EQ(eventsStartingWith("extensionsInitialized:"), QStringList{"Core"});
    sp->kill();
    // The second kill finds the state at Deleted and no object left, so only one deletion is
    // recorded.
    sp->kill();
    EXPECT_EQ(eventsStartingWith("deleted:"), QStringList{"Core"});
    EXPECT_EQ(core->state(), PluginSpec::Deleted);

    // This spec was never resolved. Unlike the steps above, loadLibrary does report being called
    // in the wrong state, and the error stays on the spec.
    PluginSpec *fresh = addSpec(meta("Fresh", "1"));
    EXPECT_FALSE(priv(fresh)->loadLibrary());
    EXPECT_EQ(fresh->errorString(), "Loading the library failed because state != Resolved");
}

// --- what discovery refuses ---

TEST_F(PluginManagerTest, GroupWritableLibraryIsRefusedWithItsReason)
{
    const QString folder = addPlugins({"Core", "Editor"});
    const QString corePath = folder + "/libharpeltest_Core.so";
    // Adds the one bit to the permissions already there, so the group's write access is the only
    // reason for a refusal. It must be set before discover, where the check is made.
    QFile::setPermissions(corePath, QFile::permissions(corePath) | QFileDevice::WriteGroup);
    discover();
    PluginSpec *core = pluginInfo("Core");
    ASSERT_NE(core, nullptr);
    // A refused library still gets a spec that carries the reason, so a host can show why a
    // plug-in is missing.
    EXPECT_EQ(core->errorString(),
              QString("The plugin file \"%1\" is writable by other users than its owner, so it "
                      "is not loaded.")
                  .arg(corePath));
    ASSERT_TRUE(loadAndWait());
    EXPECT_EQ(core->plugin(), nullptr);
    EXPECT_TRUE(eventsStartingWith("initialize:").isEmpty());
    // Editor itself has nothing wrong with it; it fails because the Core it requires is not
    // loaded.
    EXPECT_TRUE(pluginInfo("Editor")->hasError());
}

TEST_F(PluginManagerTest, WritableFolderIsRefused)
{
    const QString sub = addPlugins({"Core"}, "shared");
    // The library keeps its own permissions; those of the folder alone are enough to refuse what
    // lies in it.
    QFile::setPermissions(sub, QFile::permissions(sub) | QFileDevice::WriteOther);
    discover();
    ASSERT_NE(pluginInfo("Core"), nullptr);
    EXPECT_TRUE(pluginInfo("Core")->errorString().startsWith(
        QString("The plugin folder \"%1\" is writable by other users").arg(sub)))
        << qPrintable(pluginInfo("Core")->errorString());
}

TEST_F(PluginManagerTest, LinkOutOfThePluginPathsIsRefused)
{
    QTemporaryDir outside;
    const QString target = outside.filePath("libharpeltest_Core.so");
    // The copy lies in a second temporary folder that is not among the plug-in paths, and only the
    // link to it is placed inside them.
    ASSERT_TRUE(QFile::copy(builtPlugin("Core"), target));
    const QString link = m_dir.filePath("libharpeltest_Core.so");
    ASSERT_TRUE(QFile::link(target, link));
    // A link to a file inside the paths is the same file found twice: left out.
    addPlugins({"Editor"}, "real");
    ASSERT_TRUE(QFile::link(m_dir.filePath("real/libharpeltest_Editor.so"),
                            m_dir.filePath("libharpeltest_EditorLink.so")));
    discover();
    EXPECT_EQ(names(PluginManager::plugins()), (QStringList{"Core", "Editor"}));
    // The message names the link as it was found and the target in canonical form, so the expected
    // path is resolved too, in case the temporary folder is itself reached through a link.
    EXPECT_EQ(pluginInfo("Core")->errorString(),
              QString("The plugin file \"%1\" is a link to \"%2\" outside the plugin paths, so "
                      "it is not loaded.")
                  .arg(link, QFileInfo(target).canonicalFilePath()));
    // Editor may well carry an error, as the Core it requires is refused; only the reason about
    // links must not appear.
    EXPECT_FALSE(pluginInfo("Editor")->errorString().contains("link"));
}

// The plug-in path as a host may spell it: the checks climb from a file's
// folder to that path and no further, whatever the spelling, so the folders
// above it (a shared temporary folder, say) are never held against it.
TEST_F(PluginManagerTest, PluginPathSpellingsAreCheckedUpToThePathOnly)
{
    addPlugins({"Core"});
    // The spelling "sub/.." resolves only if "sub" exists.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("sub"));
    for (const QString &path :
         {m_dir.path() + "/", m_dir.path() + "//", m_dir.path() + "/sub/..", m_dir.path() + "/."}) {
        PluginManager::setPluginPaths({path});
        // Looked up afresh for every spelling, because each new search replaces the specs of the
        // one before.
        PluginSpec *core = pluginInfo("Core");
        ASSERT_NE(core, nullptr) << qPrintable(path);
        EXPECT_FALSE(core->hasError())
            << qPrintable(path) << ": " << qPrintable(core->errorString());
    }
}

// --- settings ---

TEST_F(PluginManagerTest, SettingsSwitchPluginsAndRoundTrip)
{
    addPlugins({"Core", "Editor", "Tools", "Quiet"});
    const QString userFile = m_dir.filePath("user.ini");
    const QString globalFile = m_dir.filePath("global.ini");
    {
        QSettings user(userFile, QSettings::IniFormat);
        user.setValue("Plugins/Ignored", QStringList{"Tools"});
        user.setValue("Plugins/ForceEnabled", QStringList{"Quiet"});
        QSettings global(globalFile, QSettings::IniFormat);
        global.setValue("Plugins/Ignored", QStringList{"Editor"});
    }
    PluginManager::setSettings(new QSettings(userFile, QSettings::IniFormat));
    PluginManager::setGlobalSettings(new QSettings(globalFile, QSettings::IniFormat));
    discover();
    // The user's file changes only the setting, so Tools stays enabled by default. The global file
    // changes the default itself, so Editor is off in both.
    EXPECT_FALSE(pluginInfo("Tools")->isEnabledBySettings());
    EXPECT_TRUE(pluginInfo("Tools")->isEnabledByDefault());
    EXPECT_TRUE(pluginInfo("Quiet")->isEnabledBySettings());
    EXPECT_FALSE(pluginInfo("Editor")->isEnabledByDefault());
    EXPECT_FALSE(pluginInfo("Editor")->isEnabledBySettings());
    EXPECT_TRUE(pluginInfo("Core")->isEnabledBySettings());

    // Only deviations from the default are written. Tools is on by default and switched off, Quiet
    // the reverse; Editor is off either way and so must not turn up in the user's Ignored list.
    PluginManager::writeSettings();
    // Pushes the values to disk, since the check below reads the file through a separate
    // QSettings.
    PluginManager::settings()->sync();
    QSettings check(userFile, QSettings::IniFormat);
    EXPECT_EQ(check.value("Plugins/Ignored").toStringList(), QStringList{"Tools"});
    EXPECT_EQ(check.value("Plugins/ForceEnabled").toStringList(), QStringList{"Quiet"});
    QSettings global(globalFile, QSettings::IniFormat);
    EXPECT_EQ(global.value("Plugins/Ignored").toStringList(), QStringList{"Editor"});
}

TEST_F(PluginManagerTest, WritingSettingsWithoutDeviations)
{
    addPlugins({"Core"});
    discover();
    PluginManager::writeSettings(); // no user settings: nothing, no crash
    const QString userFile = m_dir.filePath("user.ini");
    PluginManager::setSettings(new QSettings(userFile, QSettings::IniFormat));
    PluginManager::writeSettings();
    PluginManager::settings()->sync();
    QSettings check(userFile, QSettings::IniFormat);
    // Both keys are written even when their lists are empty. contains is needed to see that, as a
    // missing key would read as an empty list too.
    EXPECT_TRUE(check.contains("Plugins/Ignored"));
    EXPECT_TRUE(check.contains("Plugins/ForceEnabled"));
    EXPECT_TRUE(check.value("Plugins/Ignored").toStringList().isEmpty());
}

// --- profiling ---

TEST_F(PluginManagerTest, ProfilingStampsEveryStep)
{
    addPlugins({"Core", "Editor"});
    discover();
    MessageCatcher catcher;
    PluginManager::profilingReport(">before", nullptr); // not started: nothing
    EXPECT_TRUE(catcher.debugs().filter(">before").isEmpty());
    QString error;
    // The option is given twice: profiling starts once, and the repetition shows up as verbosity 1
    // instead of a second start.
    ASSERT_TRUE(PluginManager::parseOptions({"host", "-profile", "-profile"}, {}, nullptr, &error));
    EXPECT_EQ(catcher.debugs().filter("Profiling started").size(), 1);
    EXPECT_EQ(Internal::managerPrivate()->profilingVerbosity.load(), 1);
    ASSERT_TRUE(loadAndWait());
    m_manager->shutdown();
    const QStringList debugs = catcher.debugs();
    // Each step is stamped twice, with ">" on entry and "<" on leaving.
    for (const char *mark :
         {">loadLibrary", "<loadLibrary", ">initializePlugin", "<initializePlugin",
          ">initializeExtensions", "<initializeExtensions", ">delayedInitialize",
          "<delayedInitialize", ">stop", "<stop", ">delete", "<delete"}) {
        // Matches a whole line such as ">stop  Core  12ms (  3ms)". The mark is escaped so that it
        // is taken literally, and exactly one hit per mark shows that no step is stamped twice.
        const QStringList lines = debugs.filter(
            QRegExp(QString("^%1 +Core +\\d+ms \\( +\\d+ms\\)$").arg(QRegExp::escape(mark))));
        EXPECT_EQ(lines.size(), 1) << mark;
    }
    EXPECT_EQ(debugs.filter(QRegExp("^Total: +\\d+ms$")).size(), 1);
    // The summary gives each plug-in a line with its share to two decimals, for example "Editor
    // 5ms   ( 41.67% )".
    EXPECT_EQ(debugs.filter(QRegExp("^Editor +\\d+ms   \\( +\\d+\\.\\d\\d% \\)$")).size(), 1);
}

// A new search while plug-ins are loaded is refused: it would delete the
// plug-in descriptions they and the manager still use. Once nothing is loaded any more, a
// search starts over.
TEST_F(PluginManagerTest, SearchingAgainWaitsUntilNothingIsLoaded)
{
    addPlugins({"Core", "Editor"});
    discover();
    // Kept to compare addresses later: the same pointer after the refused search shows that the
    // spec was not replaced.
    PluginSpec *core = pluginInfo("Core");
    ASSERT_TRUE(loadAndWait());
    MessageCatcher catcher;
    PluginManager::setPluginPaths({m_dir.path()});
    EXPECT_TRUE(catcher.containsWarning("Not searching the plugin paths again"));
    EXPECT_EQ(pluginInfo("Core"), core);
    EXPECT_EQ(core->state(), PluginSpec::Running);

    m_manager->shutdown();
    EXPECT_EQ(eventsStartingWith("deleted:"), (QStringList{"Editor", "Core"}));
    // The warning from the refused search would otherwise still be in the catcher and fail the
    // next check.
    catcher.messages.clear();
    PluginManager::setPluginPaths({m_dir.path()});
    EXPECT_FALSE(catcher.containsWarning("Not searching the plugin paths again"));
    // Looked up again, as the search has deleted the spec that core points to. Resolved in place
    // of Deleted shows that this one is new.
    ASSERT_NE(pluginInfo("Core"), nullptr);
    EXPECT_EQ(pluginInfo("Core")->state(), PluginSpec::Resolved);
}

// Nothing is loaded once the only plug-in has failed, so a search may come
// before the delayed steps end: their summary then names no plug-in description of the
// search before.
TEST_F(PluginManagerTest, SearchBeforeTheDelayedStepsEndLeavesNoOldSpecBehind)
{
    addPlugins({"FailInit"});
    discover();
    QString error;
    // The summary checked at the end is printed only while profiling is on.
    ASSERT_TRUE(PluginManager::parseOptions({"host", "-profile"}, {}, nullptr, &error));
    MessageCatcher catcher;
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    PluginManager::loadPlugins();
    // With no plug-in object left, the search below is not refused, although the delayed steps are
    // still pending.
    ASSERT_EQ(pluginInfo("FailInit")->plugin(), nullptr);
    PluginManager::setPluginPaths({m_dir.path()});
    ASSERT_TRUE(done.wait(30000));
    // Lines for single plug-ins end in "% )", while the total ends in "ms". Finding none of the
    // former shows that the timings of the replaced specs were dropped with them.
    EXPECT_TRUE(catcher.debugs().filter(QRegExp("%\\s*\\)$")).isEmpty())
        << qPrintable(catcher.debugs().join('\n'));
    EXPECT_EQ(catcher.debugs().filter(QRegExp("^Total: +\\d+ms$")).size(), 1);
}

// --- the object pool ---

namespace {
// The least that IPlugin demands. It is made with new and not by the manager, so it has no spec
// and can be deleted at a moment the test picks.
class PoolPlugin : public IPlugin
{
public:
    bool initialize(const QStringList &, QString *) override { return true; }
    void extensionsInitialized() override {}
};

// Logs its own end, and whether the pool still held it at that moment: ":gone" is the right
// answer, ":pooled" means it was deleted without being withdrawn. The log is not owned and must
// outlive the object.
class Named : public QObject
{
public:
    Named(const QString &name, QStringList *log)
        : m_log(log)
    {
        setObjectName(name);
    }
    ~Named() override
    {
        // Asked in this destructor, where the QObject part is still whole and the name can be
        // read. With no manager the pool reads as empty, which gives ":gone" as well.
        const bool pooled = PluginManager::allObjects().contains(this);
        m_log->append(objectName() + (pooled ? ":pooled" : ":gone"));
    }
    QStringList *m_log;
};
} // namespace

TEST_F(PluginManagerTest, ObjectPoolWarnsAndFinds)
{
    MessageCatcher catcher;
    QObject first;
    first.setObjectName("first");
    QSignalSpy added(m_manager.get(), &PluginManager::objectAdded);
    QSignalSpy removing(m_manager.get(), &PluginManager::aboutToRemoveObject);
    QObject *seenByName = nullptr;
    QObject::connect(m_manager.get(), &PluginManager::objectAdded, [&](QObject *) {
        // The slot runs inside addObject and reads the pool, so the signal has to be sent after
        // the write lock is released; otherwise this lookup would hang.
        seenByName = PluginManager::getObjectByName("first"); // must not block
    });
    PluginManager::addObject(&first);
    // The duplicate and the null are refused with a warning and send no signal, so three calls
    // leave one object and one signal.
    PluginManager::addObject(&first);
    PluginManager::addObject(nullptr);
    EXPECT_EQ(seenByName, &first);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(PluginManager::allObjects().size(), 1);
    EXPECT_TRUE(catcher.containsWarning("trying to add duplicate object"));
    EXPECT_TRUE(catcher.containsWarning("trying to add null object"));

    QObject never;
    PluginManager::removeObject(&never);
    EXPECT_EQ(removing.count(), 0);
    EXPECT_TRUE(
        catcher.containsWarning("PluginManagerPrivate::removeObject(): object not in list:"));
    EXPECT_EQ(PluginManager::getObjectByClassName("QObject"), &first);
    // Two QSignalSpy objects exist at this point, but neither was added: the lookup sees the pool
    // only.
    EXPECT_EQ(PluginManager::getObjectByClassName("QSignalSpy"), nullptr);
    PluginManager::removeObject(&first);
    EXPECT_EQ(removing.count(), 1);
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());
}

// A plain TEST, since the fixture would keep a manager of its own alive and this case needs none
// to be left.
TEST(PluginManagerGone, PluginOutlivingTheManagerStillGoes)
{
    QStringList log;
    auto *plugin = new PoolPlugin;
    {
        // The inner block ends the manager's life before the plug-in's. The static calls below
        // must then cope without an instance.
        PluginManager manager;
        plugin->addAutoReleasedObject(new Named("kept", &log));
    }
    EXPECT_EQ(PluginManager::instance(), nullptr);
    EXPECT_TRUE(PluginManager::allObjects().isEmpty());
    delete plugin; // no manager to withdraw from: the object is deleted all the same
    EXPECT_EQ(log, QStringList{"kept:gone"});
}

// An object the plug-in handed over that something else deleted first (its
// Qt parent, an aggregate) is neither withdrawn nor deleted a second time.
TEST_F(PluginManagerTest, AutoReleasedObjectDeletedEarlierIsLeftAlone)
{
    QStringList log;
    auto *plugin = new PoolPlugin;
    auto *a = new Named("A", &log);
    auto *b = new Named("B", &log);
    plugin->addAutoReleasedObject(a);
    plugin->addAutoReleasedObject(b);
    // Withdrawn before it is deleted, the order every pooled object needs, or the pool would keep
    // a dangling pointer.
    PluginManager::removeObject(a);
    delete a;
    QStringList removedOrder;
    // Connected only after A has left, so the list records just what the plug-in's destructor
    // withdraws.
    QObject::connect(m_manager.get(), &PluginManager::aboutToRemoveObject,
                     [&](QObject *o) { removedOrder << o->objectName(); });
    MessageCatcher catcher;
    delete plugin;
    EXPECT_EQ(removedOrder, QStringList{"B"});
    EXPECT_EQ(log, (QStringList{"A:gone", "B:gone"}));
    // Withdrawing A a second time would bring the "object not in list" warning.
    EXPECT_TRUE(catcher.warnings().isEmpty()) << qPrintable(catcher.warnings().join('\n'));
}

TEST_F(PluginManagerTest, AutoReleasedObjectsLeaveNewestFirst)
{
    QStringList log;
    auto *plugin = new PoolPlugin;
    // The defaults a plug-in gets without overriding anything: no spec until the manager sets one,
    // no delayed work, nothing to wait for at shutdown.
    EXPECT_EQ(plugin->pluginSpec(), nullptr);
    EXPECT_FALSE(plugin->delayedInitialize());
    EXPECT_EQ(plugin->aboutToShutdown(), IPlugin::SynchronousShutdown);
    EXPECT_EQ(plugin->remoteCommand({}, {}, {}), nullptr);
    EXPECT_TRUE(plugin->createTestObjects().isEmpty());
    auto *a = new Named("A", &log);
    auto *b = new Named("B", &log);
    plugin->addAutoReleasedObject(a);
    plugin->addAutoReleasedObject(b);
    QStringList removedOrder;
    QObject::connect(m_manager.get(), &PluginManager::aboutToRemoveObject,
                     [&](QObject *o) { removedOrder << o->objectName(); });
    delete plugin;
    // Objects go in the reverse order of being handed over, so a later one may still use an
    // earlier one while it is being destroyed.
    EXPECT_EQ(removedOrder, (QStringList{"B", "A"}));
    EXPECT_EQ(log, (QStringList{"B:gone", "A:gone"}));
}
