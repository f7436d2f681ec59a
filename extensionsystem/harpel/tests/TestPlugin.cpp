// One plug-in source for every test plug-in: what it does is chosen by the
// name in its metadata, and every call is recorded.
#include "extensionsystem/harpel/src/iplugin.h"
#include "extensionsystem/harpel/src/pluginspec.h"
#include "extensionsystem/harpel/tests/TestRecorder.h"

#include <QTimer>

using namespace ZqBase::ExtensionSystem;

// The plug-in's name selects its behaviour: FailInit refuses to start, Busy returns true from the
// delayed step, and the Async names end their shutdown at different moments or not at all.
class TestPlugin : public IPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.quenlor.harpel.test" FILE "plugin.json")

public:
    // Asks for the name afresh, as m_name is still empty if initialize() was never called.
    ~TestPlugin() override { HarpelTest::record("deleted:" + name()); }

    bool initialize(const QStringList &arguments, QString *errorString) override
    {
        m_name = name();
        HarpelTest::record("initialize:" + m_name + ":" + arguments.join(','));
        if (m_name == QLatin1String("FailInit")) {
            *errorString = QStringLiteral("refused by the test");
            return false;
        }
        return true;
    }

    void extensionsInitialized() override { HarpelTest::record("extensionsInitialized:" + m_name); }

    bool delayedInitialize() override
    {
        HarpelTest::record("delayedInitialize:" + m_name);
        return m_name == QLatin1String("Busy");
    }

    ShutdownFlag aboutToShutdown() override
    {
        HarpelTest::record("aboutToShutdown:" + m_name);
        if (m_name == QLatin1String("AsyncLate")) {
            // With this as the context object the timer is dropped if the plug-in is deleted
            // first.
            QTimer::singleShot(100, this, [this] { finish(); });
            return AsynchronousShutdown;
        }
        if (m_name == QLatin1String("AsyncEarly")) {
            // A zero timer fires only from the event loop, so the signal still comes after this
            // method has returned.
            QTimer::singleShot(0, this, [this] { finish(); });
            return AsynchronousShutdown;
        }
        // Here the signal goes out before the caller has received AsynchronousShutdown, so a
        // listener has to be connected before the call.
        if (m_name == QLatin1String("AsyncDuring")) {
            finish();
            return AsynchronousShutdown;
        }
        if (m_name == QLatin1String("AsyncNever"))
            return AsynchronousShutdown;
        return SynchronousShutdown;
    }

    QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                           const QStringList &arguments) override
    {
        HarpelTest::record("remoteCommand:" + m_name + ":" + options.join(',') + "|" +
                           workingDirectory + "|" + arguments.join(','));
        // Core keeps the connection the command came on.
        return m_name == QLatin1String("Core") ? this : nullptr;
    }

private:
    // Gives "?" when no description is attached.
    QString name() const { return pluginSpec() ? pluginSpec()->name() : QStringLiteral("?"); }

    void finish()
    {
        // Logged before the signal, so that events recorded by a directly connected slot come
        // after it.
        HarpelTest::record("shutdownFinished:" + m_name);
        emit asynchronousShutdownFinished();
    }

    QString m_name;
};

#include "TestPlugin.moc"
