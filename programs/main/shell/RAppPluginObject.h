#pragma once

#include "platform/corelib/RMutex.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class GuiPluginManager;

// One page plug-in of the list the shell loads: its file name and whether the
// configuration enables it.
struct RPluginEntry
{
    QString fileName;
    bool enabled = false;
};

// Loads the page plug-ins on the loader thread. Only the slow part, mapping
// each library into the process, runs there; each loaded library is then
// handed to the GUI thread (signal_pluginLibraryLoaded, queued), where the
// host creates and files the plug-in. signal_loadPluginsFinished follows the
// last of them through the same queue, so when it arrives every page is in
// place.
class RAppPluginObject : public QObject
{
    Q_OBJECT
public:
    explicit RAppPluginObject(GuiPluginManager *manager, QObject *parent = nullptr);
    ~RAppPluginObject() override;

    // The list of the next pass (a copy is taken).
    void setPlugins(const QList<RPluginEntry> &plugins);
    // Any thread: the pass ends after the library being loaded.
    void cancel() { m_cancelled.store(true); }

Q_SIGNALS:
    void signal_pluginLibraryLoaded(QString fileName);
    void signal_loadPluginsFinished();

public Q_SLOTS:
    void slot_start();
    void slot_onThreadFinished();

private:
    GuiPluginManager *const m_manager;
    // Set on the GUI thread, read by the loader thread's pass.
    Zq::RMutex m_mutex;
    QList<RPluginEntry> m_plugins ZQ_GUARDED_BY(m_mutex);
    std::atomic<bool> m_cancelled{false};
};
