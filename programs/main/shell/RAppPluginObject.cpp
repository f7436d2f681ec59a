/*
 * Runs one loading pass over a copied plug-in list: disabled entries are skipped, each enabled
 * library is preloaded and timed, and a signal with its file name follows. The list is guarded by
 * a mutex and the cancel flag is atomic, so both can be set from another thread during a pass. A
 * pass that is cancelled or has an empty list still ends with the finished signal.
 */
#include "programs/main/shell/RAppPluginObject.h"

#include "platform/corelib/RLog.h"
#include "programs/main/pluginhost/GuiPluginManager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <sstream>
#include <thread>

namespace {
std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}
} // namespace

RAppPluginObject::RAppPluginObject(GuiPluginManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{}

RAppPluginObject::~RAppPluginObject() = default;

void RAppPluginObject::setPlugins(const QList<RPluginEntry> &plugins)
{
    Zq::RMutexLocker lock(m_mutex);
    m_plugins = plugins;
    // A new list also withdraws an earlier cancel, so cancel must come after setPlugins to stop
    // the pass.
    m_cancelled.store(false);
}

void RAppPluginObject::slot_start()
{
    // Copied out so that the mutex is not held during the slow loads; a list set meanwhile counts
    // from the next pass.
    QList<RPluginEntry> plugins;
    {
        Zq::RMutexLocker lock(m_mutex);
        plugins = m_plugins;
    }
    rtraceLog(2, "RAppPluginObject::slot_start::plugins.size: {0}, threadId:{1}", plugins.size(),
              threadIdText());
    for (const RPluginEntry &entry : qAsConst(plugins)) {
        if (m_cancelled.load())
            break;
        if (!entry.enabled)
            continue;
        QElapsedTimer timer;
        timer.start();
        if (m_manager)
            m_manager->preloadLibrary(entry.fileName);
        const qint64 ms = timer.elapsed();
        qDebug().noquote() << "RAppPluginObject::slot_start() load" << entry.fileName << ", use "
                           << ms << "ms";
        rtraceLog(2, "RAppPluginObject::slot_start::load:{0},use::{1} ms",
                  entry.fileName.toStdString(), ms);
        // Created and filed on the GUI thread, in list order.
        Q_EMIT signal_pluginLibraryLoaded(entry.fileName);
    }
    Q_EMIT signal_loadPluginsFinished();
    rtraceLog(2, "RAppPluginObject::slot_start::end");
}

void RAppPluginObject::slot_onThreadFinished()
{
    rtraceLog(2, "RAppPluginObject::slot_onThreadFinished=============== {0}", threadIdText());
}
