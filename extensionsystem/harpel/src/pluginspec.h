#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QHash>
#include <QMetaType>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ZqBase {
namespace ExtensionSystem {

class IPlugin;

namespace Internal {
class PluginSpecPrivate;
class PluginManagerPrivate;
} // namespace Internal

struct HARPEL_EXPORT PluginDependency
{
    enum Type { Required = 0, Optional = 1, Test = 2 };

    PluginDependency();
    PluginDependency(const PluginDependency &) = default;
    PluginDependency(PluginDependency &&) = default;
    PluginDependency &operator=(const PluginDependency &) = default;
    PluginDependency &operator=(PluginDependency &&) = default;
    ~PluginDependency() = default;

    QString name;
    QString version;
    Type type;

    bool operator==(const PluginDependency &other) const;
};

// Dependencies hash by their name alone: records that differ only in version
// or type share a hash value and stay distinct keys.
HARPEL_EXPORT uint qHash(const PluginDependency &value, uint seed = 0);

struct HARPEL_EXPORT PluginArgumentDescription
{
    QString name;
    QString parameter;
    QString description;
};

// One plug-in library: what its metadata declares, where it lies, whether it
// is enabled and why, what its dependencies resolved to, its state and error.
// Specs are made and owned by the plug-in manager.
class HARPEL_EXPORT PluginSpec
{
public:
    enum State { Invalid, Read, Resolved, Loaded, Initialized, Running, Stopped, Deleted };

    ~PluginSpec();
    PluginSpec(const PluginSpec &) = delete;
    PluginSpec &operator=(const PluginSpec &) = delete;

    QString name() const;
    QString version() const;
    QString compatVersion() const;
    QString vendor() const;
    QString copyright() const;
    QString license() const;
    QString description() const;
    QString url() const;
    QString category() const;
    QRegExp platformSpecification() const;
    bool isAvailableForHostPlatform() const;
    bool isRequired() const;
    bool isExperimental() const;
    bool isEnabledByDefault() const;
    bool isEnabledBySettings() const;
    bool isEffectivelyEnabled() const;
    bool isEnabledIndirectly() const;
    bool isForceEnabled() const;
    bool isForceDisabled() const;
    QVector<PluginDependency> dependencies() const;
    QVector<PluginArgumentDescription> argumentDescriptions() const;

    QString location() const;
    QString filePath() const;

    QStringList arguments() const;
    void setArguments(const QStringList &arguments);
    void addArgument(const QString &argument);

    bool provides(const QString &pluginName, const QString &version) const;
    QHash<PluginDependency, PluginSpec *> dependencySpecs() const;

    IPlugin *plugin() const;
    State state() const;
    bool hasError() const;
    QString errorString() const;

private:
    PluginSpec();

    Internal::PluginSpecPrivate *d;
    friend class Internal::PluginManagerPrivate;
    friend class Internal::PluginSpecPrivate;
};

} // namespace ExtensionSystem
} // namespace ZqBase

Q_DECLARE_METATYPE(ZqBase::ExtensionSystem::PluginSpec *)
