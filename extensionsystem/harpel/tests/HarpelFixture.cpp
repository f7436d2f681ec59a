#include "extensionsystem/harpel/tests/HarpelFixture.h"

#include "extensionsystem/harpel/tests/TestRecorder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace ZqBase::ExtensionSystem;

namespace HarpelTest {

const char kTestIid[] = "org.quenlor.harpel.test";

namespace {
MessageCatcher *g_catcher = nullptr;
QtMessageHandler g_previous = nullptr;

void catchMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_catcher)
        g_catcher->messages.append({type, text});
    if (g_previous && type != QtDebugMsg && type != QtInfoMsg)
        g_previous(type, context, text);
}
} // namespace

MessageCatcher::MessageCatcher()
{
    g_catcher = this;
    g_previous = qInstallMessageHandler(catchMessage);
}

MessageCatcher::~MessageCatcher()
{
    qInstallMessageHandler(g_previous);
    g_catcher = nullptr;
}

QStringList MessageCatcher::warnings() const
{
    QStringList out;
    for (const Message &m : messages)
        if (m.type == QtWarningMsg)
            out << m.text;
    return out;
}

QStringList MessageCatcher::debugs() const
{
    QStringList out;
    for (const Message &m : messages)
        if (m.type == QtDebugMsg)
            out << m.text;
    return out;
}

bool MessageCatcher::containsWarning(const QString &part) const
{
    for (const QString &w : warnings())
        if (w.contains(part))
            return true;
    return false;
}

void HarpelFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    events().clear();
    m_manager = std::make_unique<PluginManager>();
    PluginManager::setPluginIID(QLatin1String(kTestIid));
}

void HarpelFixture::TearDown()
{
    // Plug-ins still alive are shut down as a host would.
    bool alive = false;
    for (PluginSpec *s : PluginManager::plugins())
        alive = alive || s->plugin();
    if (alive)
        m_manager->shutdown();
    m_manager.reset();
}

QString HarpelFixture::builtPlugin(const QString &name)
{
    return QStringLiteral(HARPEL_TEST_PLUGIN_DIR "/libharpeltest_%1.so").arg(name);
}

QString HarpelFixture::addPlugins(const QStringList &names, const QString &subFolder)
{
    // Discovery refuses what others may write to: the files and folders get
    // modes of their own, whatever the umask of the build or the test.
    const QFileDevice::Permissions folderMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther;
    QDir dir(m_dir.path());
    if (!subFolder.isEmpty()) {
        dir.mkpath(subFolder);
        QString path = m_dir.path();
        for (const QString &part : subFolder.split('/')) {
            path += '/' + part;
            QFile::setPermissions(path, folderMode);
        }
        dir.cd(subFolder);
    }
    for (const QString &name : names) {
        const QString target = dir.filePath(QStringLiteral("libharpeltest_%1.so").arg(name));
        EXPECT_TRUE(QFile::copy(builtPlugin(name), target)) << qPrintable(name);
        QFile::setPermissions(target, folderMode);
    }
    return dir.path();
}

PluginSpec *HarpelFixture::pluginInfo(const QString &name)
{
    for (PluginSpec *s : PluginManager::plugins())
        if (s->name() == name)
            return s;
    return nullptr;
}

QStringList HarpelFixture::names(const QList<PluginSpec *> &pluginInfos)
{
    QStringList out;
    for (PluginSpec *s : pluginInfos)
        out << s->name();
    return out;
}

PluginSpec *HarpelFixture::addSpec(const QJsonObject &metaData)
{
    PluginSpec *s = Internal::PluginManagerPrivate::createSpec();
    Internal::PluginSpecPrivate *sp = priv(s);
    QJsonObject whole{{"IID", QLatin1String(kTestIid)}, {"MetaData", metaData}};
    EXPECT_TRUE(sp->readMetaData(whole));
    sp->state = PluginSpec::Read;
    Internal::managerPrivate()->pluginSpecs.append(s);
    return s;
}

bool HarpelFixture::loadAndWait()
{
    QSignalSpy done(m_manager.get(), &PluginManager::initializationDone);
    PluginManager::loadPlugins();
    return done.wait(30000);
}

QJsonObject meta(const QString &name, const QString &version, const QJsonObject &more)
{
    QJsonObject o = more;
    o.insert("Name", name);
    o.insert("Version", version);
    return o;
}

} // namespace HarpelTest
