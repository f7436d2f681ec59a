#pragma once

#include "extensionsystem/harpel/src/pluginmanager.h"
#include "extensionsystem/harpel/src/pluginmanager_p.h"
#include "extensionsystem/harpel/src/pluginspec.h"
#include "extensionsystem/harpel/src/pluginspec_p.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace HarpelTest {

extern const char kTestIid[];

// Every message Qt's logger is given while one is alive.
class MessageCatcher
{
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList warnings() const;
    QStringList debugs() const;
    bool containsWarning(const QString &part) const;

    struct Message
    {
        QtMsgType type;
        QString text;
    };
    QList<Message> messages;
};

// A plug-in manager of its own for each test, with the test identifier set
// and a temporary folder to fill with test plug-ins.
class HarpelFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the named test plug-in libraries into the folder (or a sub-folder
    // of it) and answers the folder.
    QString addPlugins(const QStringList &names, const QString &subFolder = QString());
    static QString builtPlugin(const QString &name);
    void discover() { ZqBase::ExtensionSystem::PluginManager::setPluginPaths({m_dir.path()}); }
    static ZqBase::ExtensionSystem::PluginSpec *pluginInfo(const QString &name);
    static QStringList names(const QList<ZqBase::ExtensionSystem::PluginSpec *> &pluginInfos);
    // A plug-in description made from metadata alone (no library), put into the manager's list.
    static ZqBase::ExtensionSystem::PluginSpec *addSpec(const QJsonObject &metaData);
    static ZqBase::ExtensionSystem::Internal::PluginSpecPrivate *
    priv(ZqBase::ExtensionSystem::PluginSpec *pluginInfo)
    {
        return ZqBase::ExtensionSystem::Internal::PluginManagerPrivate::privateSpec(pluginInfo);
    }
    // Loads the plug-ins and waits for the end of delayed initialisation.
    bool loadAndWait();

    QTemporaryDir m_dir;
    std::unique_ptr<ZqBase::ExtensionSystem::PluginManager> m_manager;
};

// A metadata object with the keys given (name and version first).
QJsonObject meta(const QString &name, const QString &version,
                 const QJsonObject &more = QJsonObject());

} // namespace HarpelTest
