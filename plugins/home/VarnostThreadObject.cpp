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
        m_needUpdate = false;
        addressBook = m_config ? m_config->addressBookInterface() : nullptr;
    }
    if (!addressBook) {
        qDebug() << "VarnostThreadObject::getRosters_FromRtc(): get rosters data end, use "
                 << clock.elapsed() << "ms";
        return;
    }
    // The read runs without the lock: the window may ask for the copy
    // meanwhile and gets the previous one.
    std::map<std::string, slothjson::RMemberListNew_t> members = addressBook->getAllMembers();
    Zq::RMutexLocker lock(m_lock);
    m_needUpdate = members.empty() || !(members == m_members);
    if (m_needUpdate)
        m_members = std::move(members);
    qDebug() << "VarnostThreadObject::getRosters_FromRtc(): get rosters members from cache,"
             << m_members.size() << "books, use " << clock.elapsed() << "ms";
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
