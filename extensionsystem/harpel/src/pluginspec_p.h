/*
 * Declares the working half of a plug-in description: identity, enable flags, dependencies, load
 * state and error text, next to the operations that read the metadata, resolve dependencies and
 * load, start and stop the plug-in. PluginView reads through PluginSpec but writes its check boxes
 * here, through setEnabledBySettings. The class declares no signals, so code that changes a field
 * has to refresh whatever displays it.
 */
#pragma once

#include "extensionsystem/harpel/src/pluginspec.h"

#include "extensionsystem/harpel/src/iplugin.h"

#include <QJsonObject>
#include <QObject>
#include <QPluginLoader>

namespace ZqBase {
namespace ExtensionSystem {
namespace Internal {

// The data and operations of a plug-in description that only the manager, the views and the
// tests reach (through PluginManagerPrivate::privateSpec).
class HARPEL_EXPORT PluginSpecPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PluginSpecPrivate(PluginSpec *pluginInfo);

    bool read(const QString &fileName);
    bool readMetaData(const QJsonObject &metaData);
    bool provides(const QString &pluginName, const QString &version) const;
    bool resolveDependencies(const QList<PluginSpec *> &pluginInfos);
    void enableDependenciesIndirectly();

    bool loadLibrary();
    bool initializePlugin();
    bool initializeExtensions();
    bool delayedInitialize();
    IPlugin::ShutdownFlag stop();
    void kill();

    void setEnabledBySettings(bool value);
    void setEnabledByDefault(bool value);
    void setForceEnabled(bool value);
    void setForceDisabled(bool value);

    static bool isValidVersion(const QString &version);
    static int versionCompare(const QString &version1, const QString &version2);

    // Records a failure: the text and the error flag. Returns true.
    bool reportError(const QString &message);

    QPluginLoader loader;

    QString name;
    QString version;
    QString compatVersion;
    bool required = false;
    bool experimental = false;
    bool enabledByDefault = true;
    QString vendor;
    QString copyright;
    QString license;
    QString description;
    QString url;
    QString category;
    QRegExp platformSpecification;
    QVector<PluginDependency> dependencies;
    // Kept apart from the indirect and forced flags below: the check box in PluginView stands for
    // this setting, while the others appear there just as tooltip reasons.
    bool enabledBySettings = true;
    bool enabledIndirectly = false;
    bool forceEnabled = false;
    bool forceDisabled = false;

    QString location;
    QString filePath;
    QStringList arguments;

    QHash<PluginDependency, PluginSpec *> dependencySpecs;
    QVector<PluginArgumentDescription> argumentDescriptions;
    IPlugin *plugin = nullptr;

    // A new object starts as Invalid with no error. The error flag is separate from the state, and
    // PluginView tests it first when it picks an icon.
    PluginSpec::State state = PluginSpec::Invalid;
    bool hasError = false;
    QString errorString;

private:
    static const QRegExp &versionRegExp();

    PluginSpec *owner;
};

} // namespace Internal
} // namespace ExtensionSystem
} // namespace ZqBase
