#include "plugins/home/VarnostThreadObject.h"

#include "platform/plugincore/RPluginConfig.h"

#include <QDebug>
#include <QElapsedTimer>

VarnostThreadObject::VarnostThreadObject(QObject *parent)
    : QObject(parent)
{}

VarnostThreadObject::~VarnostThreadObject() = default;

void VarnostThreadObject::setConfig(RPluginConfig *config)
{
    Zq::RMutexLocker lock(m_lock);
    m_config = config;
}

void VarnostThreadObject::slot_start()
{
    getRosters_FromRtc();
    bool needUpdate = false;
    {
        Zq::RMutexLocker lock(m_lock);
        needUpdate = m_needUpdate;
    }
    Q_EMIT signal_getDataFinished(needUpdate);
}

void VarnostThreadObject::slot_onThreadFinished() {}

void VarnostThreadObject::getRosters_FromRtc()
{
    QElapsedTimer clock;
    clock.start();
    Zq::RMutexLocker lock(m_lock);
    if (m_config && m_config->addressBookInterface()) {
        // The application business's address book offers no member query to
        // plug-ins yet; a read finds no members, which counts as an update
        // and leaves the copy as it was.
        qDebug()
            << "VarnostThreadObject::getRosters_FromRtc(): get rosters members from cache, use "
            << clock.elapsed() << "ms";
        m_needUpdate = true;
        return;
    }
    qDebug() << "VarnostThreadObject::getRosters_FromRtc(): get rosters data end, use "
             << clock.elapsed() << "ms";
}

std::map<std::string, slothjson::RMemberListNew_t> VarnostThreadObject::members() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_members;
}

void VarnostThreadObject::reset()
{
    Zq::RMutexLocker lock(m_lock);
    m_members.clear();
    m_needUpdate = true;
}
