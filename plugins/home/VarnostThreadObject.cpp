#include "plugins/home/VarnostThreadObject.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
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
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBook = nullptr;
    {
        Zq::RMutexLocker lock(m_lock);
        addressBook = m_config ? m_config->addressBookInterface() : nullptr;
    }
    if (!addressBook) {
        // Nothing was read: the last verdict stands.
        qDebug() << "VarnostThreadObject::getRosters_FromRtc(): get rosters data end, use "
                 << clock.elapsed() << "ms";
        return;
    }
    // The read runs without the lock: the window may ask for the copy
    // meanwhile and gets the previous one.
    std::map<std::string, slothjson::RMemberListNew_t> members = addressBook->getAllMembers();
    qDebug() << "VarnostThreadObject::getRosters_FromRtc(): get rosters members from cache, use "
             << clock.elapsed() << "ms";
    Zq::RMutexLocker lock(m_lock);
    if (members.empty()) {
        // The business had no roster to give (no roster manager at that
        // moment): a refresh is asked for, but the members read before stay.
        m_needUpdate = true;
        return;
    }
    m_needUpdate = !(members == m_members);
    if (m_needUpdate)
        m_members = std::move(members);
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
