#pragma once

#include "extensionsystem/harpel/src/extensionsystem_global.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace ZqBase {
namespace ExtensionSystem {

class PluginSpec;

namespace Internal {
class IPluginPrivate;
class PluginSpecPrivate;
} // namespace Internal

// The base of every plug-in's main object. The PluginSpec that loads the
// library drives the plug-in only through these operations.
class HARPEL_EXPORT IPlugin : public QObject
{
    Q_OBJECT

public:
    enum ShutdownFlag { SynchronousShutdown = 0, AsynchronousShutdown = 1 };

    IPlugin();
    ~IPlugin() override;

    virtual bool initialize(const QStringList &arguments, QString *errorString) = 0;
    virtual void extensionsInitialized() = 0;
    virtual bool delayedInitialize() { return false; }
    virtual ShutdownFlag aboutToShutdown() { return SynchronousShutdown; }
    virtual QObject *remoteCommand(const QStringList &options, const QString &workingDirectory,
                                   const QStringList &arguments);
    virtual QList<QObject *> createTestObjects() const;

    PluginSpec *pluginSpec() const;

    void addObject(QObject *obj);
    void addAutoReleasedObject(QObject *obj);
    void removeObject(QObject *obj);

signals:
    void asynchronousShutdownFinished();

private:
    friend class Internal::PluginSpecPrivate;
    Internal::IPluginPrivate *d;
};

} // namespace ExtensionSystem
} // namespace ZqBase
