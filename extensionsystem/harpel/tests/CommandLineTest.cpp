// The command line: options parsed, help texts, the serialised form, and a
// second instance's command line reaching the running plug-ins.
#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include "extensionsystem/harpel/src/iplugin.h"
#include "extensionsystem/harpel/tests/TestRecorder.h"

#include <QDir>
#include <QJsonArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

using namespace ZqBase::ExtensionSystem;
using namespace HarpelTest;

class CommandLineTest : public HarpelFixture
{
protected:
    void SetUp() override
    {
        HarpelFixture::SetUp();
        m_core = addSpec(
            meta("Core", "1.0",
                 {{"Arguments",
                   QJsonArray{QJsonObject{{"Name", "-color"},
                                          {"Parameter", "color"},
                                          {"Description", "Paint in <color>"}},
                              QJsonObject{{"Name", "-quiet"}, {"Description", "Say less"}}}}}));
        m_editor = addSpec(meta(
            "Editor", "1.0",
            {{"Dependencies", QJsonArray{QJsonObject{{"Name", "Core"}, {"Version", "1.0"}}}}}));
        m_tools = addSpec(meta(
            "Tools", "1.0",
            {{"Dependencies", QJsonArray{QJsonObject{{"Name", "Editor"}, {"Version", "1.0"}}}}}));
        m_other = addSpec(meta("Other", "1.0", {{"Description", "stands alone"}}));
        Internal::managerPrivate()->resolveDependencies();
    }
    void TearDown() override
    {
        Internal::PluginManagerPrivate::setPeerUserId(nullptr);
        HarpelFixture::TearDown();
    }

    PluginSpec *m_core = nullptr;
    PluginSpec *m_editor = nullptr;
    PluginSpec *m_tools = nullptr;
    PluginSpec *m_other = nullptr;
};

TEST_F(CommandLineTest, ProgramAloneParses)
{
    QString error = "stale";
    EXPECT_TRUE(PluginManager::parseOptions({"host"}, {}, nullptr, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(PluginManager::arguments().isEmpty());
    EXPECT_TRUE(PluginManager::parseOptions({}, {}, nullptr, nullptr));
}

TEST_F(CommandLineTest, ApplicationOptionsAndFreeArguments)
{
    QMap<QString, QString> found;
    QString error;
    EXPECT_TRUE(PluginManager::parseOptions({"host", "-o", "out.txt", "input.txt", "--", "-x"},
                                            {{"-o", true}}, &found, &error));
    EXPECT_EQ(found, (QMap<QString, QString>{{"-o", "out.txt"}}));
    EXPECT_EQ(PluginManager::arguments(), (QStringList{"input.txt", "-x"}));
    // The manager's own options come first: "-load" is never the host's.
    found.clear();
    EXPECT_TRUE(PluginManager::parseOptions({"host", "-load", "Other"}, {{"-load", false}}, &found,
                                            &error));
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(m_other->isForceEnabled());
}

TEST_F(CommandLineTest, ErrorsStopTheParse)
{
    const struct
    {
        QStringList args;
        QString error;
    } cases[] = {
        {{"host", "-load"}, "The option -load requires an argument."},
        {{"host", "-load", "Missing"}, "The plugin \"Missing\" does not exist."},
        {{"host", "-noload", "Missing"}, "The plugin \"Missing\" does not exist."},
        {{"host", "file", "-zzz", "later"}, "Unknown option -zzz"},
        {{"host", "-color"}, "The option -color requires an argument."},
        {{"host", "-o"}, "The option -o requires an argument."},
    };
    for (const auto &c : cases) {
        QString error;
        QMap<QString, QString> found;
        EXPECT_FALSE(PluginManager::parseOptions(c.args, {{"-o", true}}, &found, &error))
            << qPrintable(c.args.join(' '));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(m_core->isForceEnabled());
    EXPECT_FALSE(m_core->isForceDisabled());
    EXPECT_FALSE(PluginManager::parseOptions({"host", "-zzz"}, {}, nullptr, nullptr));
}

TEST_F(CommandLineTest, NoLoadTakesTheDependantsAlong)
{
    ASSERT_TRUE(PluginManager::parseOptions({"host", "-noload", "Core"}, {}, nullptr, nullptr));
    EXPECT_TRUE(m_core->isForceDisabled());
    EXPECT_TRUE(m_editor->isForceDisabled());
    EXPECT_TRUE(m_tools->isForceDisabled());
    EXPECT_FALSE(m_other->isForceDisabled());
    EXPECT_FALSE(m_tools->isEffectivelyEnabled());

    // -load of a dependant switches its requirements back on indirectly.
    ASSERT_TRUE(PluginManager::parseOptions({"host", "-load", "Tools"}, {}, nullptr, nullptr));
    EXPECT_TRUE(m_tools->isEffectivelyEnabled());
    EXPECT_TRUE(m_editor->isEnabledIndirectly());
    EXPECT_TRUE(m_core->isEnabledIndirectly());

    ASSERT_TRUE(PluginManager::parseOptions({"host", "-noload", "all"}, {}, nullptr, nullptr));
    for (PluginSpec *s : PluginManager::plugins())
        EXPECT_TRUE(s->isForceDisabled()) << qPrintable(s->name());
    ASSERT_TRUE(PluginManager::parseOptions({"host", "-load", "all"}, {}, nullptr, nullptr));
    for (PluginSpec *s : PluginManager::plugins())
        EXPECT_TRUE(s->isForceEnabled()) << qPrintable(s->name());
}

TEST_F(CommandLineTest, PluginOptionsAndSerialisedForm)
{
    ASSERT_TRUE(PluginManager::parseOptions({"host", "-color", "red", "-quiet", "file.txt"}, {},
                                            nullptr, nullptr));
    EXPECT_EQ(m_core->arguments(), (QStringList{"-color", "red", "-quiet"}));
    EXPECT_EQ(PluginManager::arguments(), QStringList{"file.txt"});
    EXPECT_EQ(PluginManager::serializedArguments(),
              ":Core|-color|red|-quiet|:pwd|" + QDir::currentPath() + "|:arguments|file.txt");
    m_core->setArguments({});
    ASSERT_TRUE(PluginManager::parseOptions({"host"}, {}, nullptr, nullptr));
    EXPECT_EQ(PluginManager::serializedArguments(), ":pwd|" + QDir::currentPath());
}

TEST_F(CommandLineTest, HelpTexts)
{
    QString text;
    QTextStream str(&text);
    PluginManager::formatOptions(str, 2, 24);
    str.flush();
    EXPECT_EQ(text,
              "  -load <plugin>        Load <plugin> and all plugins that it requires\n"
              "  -load all             Load all available plugins\n"
              "  -noload <plugin>      Do not load <plugin> and all plugins that require it\n"
              "  -noload all           Do not load any plugin (useful when followed by one or "
              "more \"-load\" arguments)\n"
              "  -profile              Profile plugin loading\n");
    text.clear();
    PluginManager::formatPluginOptions(str, 2, 8);
    str.flush();
    EXPECT_EQ(text, "\nPlugin: Core\n  -color <color> Paint in <color>\n  -quiet Say less\n");
    text.clear();
    PluginManager::formatPluginVersions(str);
    str.flush();
    EXPECT_EQ(text, "  Core 1.0 \n  Editor 1.0 \n  Tools 1.0 \n  Other 1.0 stands alone\n");
}

// --- a second instance ---

class RemoteArgumentsTest : public HarpelFixture
{
protected:
    void SetUp() override
    {
        HarpelFixture::SetUp();
        addPlugins({"Core", "Editor", "Tools"});
        discover();
        ASSERT_TRUE(loadAndWait());
        events().clear();
    }
    void TearDown() override
    {
        Internal::PluginManagerPrivate::setPeerUserId(nullptr);
        HarpelFixture::TearDown();
    }

    // Runs the second instance with the given command line in `folder` and
    // hands what it sends to the manager; answers the socket it came on (null
    // once deleted).
    QPointer<QLocalSocket> runSecondInstance(const QStringList &commandLine, const QString &folder)
    {
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        const QString name = QString("harpel-test-%1-%2").arg(getpid()).arg(++m_serial);
        EXPECT_TRUE(server.listen(name)) << qPrintable(server.errorString());
        QProcess second;
        second.setWorkingDirectory(folder);
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(HARPEL_REMOTE_SENDER, QStringList{name, m_dir.path(), kTestIid} + commandLine);
        QPointer<QLocalSocket> socket;
        QByteArray received;
        bool handled = false;
        QObject::connect(&server, &QLocalServer::newConnection, [&] {
            socket = server.nextPendingConnection();
            QObject::connect(socket.data(), &QLocalSocket::readyRead, [&] {
                received += socket->readAll();
                if (!handled && received.endsWith('\n')) {
                    handled = true;
                    QLocalSocket *s = socket.data();
                    m_manager->remoteArguments(QString::fromUtf8(received.trimmed()), s);
                    // A socket a plug-in kept stays open: close it so the
                    // second instance can leave (a deleted one closed itself).
                    if (socket)
                        socket->disconnectFromServer();
                }
            });
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 30000));
        EXPECT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 0);
        return socket;
    }

    int m_serial = 0;
};

TEST_F(RemoteArgumentsTest, SecondInstanceReachesTheRunningPlugins)
{
    QTemporaryDir work;
    const QString cwd = QFileInfo(work.path()).canonicalFilePath();
    QPointer<QLocalSocket> socket =
        runSecondInstance({"-color", "blue", "-quiet", "file.txt", "other"}, cwd);
    EXPECT_EQ(events(),
              (QStringList{"remoteCommand:Core:-color,blue,-quiet|" + cwd + "|file.txt,other",
                           "remoteCommand:Editor:|" + cwd + "|file.txt,other",
                           "remoteCommand:Tools:|" + cwd + "|file.txt,other"}));
    // Core keeps the connection: it lives as long as the plug-in.
    ASSERT_FALSE(socket.isNull());
    EXPECT_EQ(socket->parent(), pluginInfo("Core")->plugin());
}

TEST_F(RemoteArgumentsTest, PeerOfAnotherUserIsRefused)
{
    Internal::PluginManagerPrivate::setPeerUserId([](QObject *) { return qint64(geteuid()) + 1; });
    MessageCatcher catcher;
    QPointer<QLocalSocket> socket = runSecondInstance({"-color", "red"}, m_dir.path());
    EXPECT_TRUE(events().isEmpty());
    EXPECT_TRUE(socket.isNull());
    EXPECT_TRUE(catcher.containsWarning("Refused a command line"));
}

// A host hands the socket over from inside that socket's own signal, which
// the socket outlives by a moment: refused or kept by nobody, it goes at the
// next turn of the event loop, never under its caller.
TEST_F(RemoteArgumentsTest, SocketNobodyKeepsGoesAfterTheCallReturns)
{
    const struct
    {
        const char *name;
        qint64 peerOffset;
        QString text;
    } cases[] = {
        {"refused peer", 1, ":Core|-quiet"},
        {"no plug-in keeps it", 0, ":Tools|-v"},
    };
    // Core, the one plug-in that keeps sockets, is not running for the second.
    PluginSpec *core = pluginInfo("Core");
    for (const auto &c : cases) {
        Internal::PluginManagerPrivate::setPeerUserId(
            [offset = c.peerOffset](QObject *) { return qint64(geteuid()) + offset; });
        if (c.peerOffset == 0)
            priv(core)->state = PluginSpec::Stopped;
        QPointer<QObject> socket = new QObject;
        m_manager->remoteArguments(c.text, socket);
        EXPECT_FALSE(socket.isNull()) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.isNull(); }, 30000)) << c.name;
    }
    priv(core)->state = PluginSpec::Running;
}

TEST_F(RemoteArgumentsTest, SplitsTheForwardedText)
{
    Internal::PluginManagerPrivate::setPeerUserId([](QObject *) { return qint64(geteuid()); });
    const QString existing = m_dir.path();
    QPointer<QObject> carrier = new QObject;
    m_manager->remoteArguments(":Core|x|:Editor|:pwd|" + existing + "|:arguments", carrier);
    EXPECT_EQ(events(), (QStringList{"remoteCommand:Core:x|" + existing + "|",
                                     "remoteCommand:Editor:|" + existing + "|",
                                     "remoteCommand:Tools:|" + existing + "|"}));
    EXPECT_FALSE(carrier.isNull()); // kept by Core

    // A working directory that does not exist is dropped; no plug-in keeps
    // the carrier, so it goes.
    events().clear();
    pluginInfo("Core")->plugin()->setProperty("unused", 1);
    QPointer<QObject> second = new QObject;
    m_manager->remoteArguments(":Tools|-v|:pwd|/no/such/folder|:arguments|a|b", second);
    EXPECT_EQ(events().first(), "remoteCommand:Core:||a,b");
    EXPECT_EQ(events().last(), "remoteCommand:Tools:-v||a,b");

    // An empty text calls nobody and leaves the carrier alone.
    events().clear();
    QObject third;
    m_manager->remoteArguments(QString(), &third);
    EXPECT_TRUE(events().isEmpty());
}
