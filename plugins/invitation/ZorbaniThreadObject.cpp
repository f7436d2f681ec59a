/*
 * Reads the roster tree from the address book and keeps the last copy that held rosters. The
 * window posts slot_start() and reset() to its worker and fetches the copy after the finishing
 * signal, so m_lock guards both the copy and the interface pointer.
 */
#include "plugins/invitation/ZorbaniThreadObject.h"

#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "platform/corelib/RLog.h"

ZorbaniThreadObject::ZorbaniThreadObject(QObject *parent)
    : QObject(parent)
{}

ZorbaniThreadObject::~ZorbaniThreadObject() = default;

void ZorbaniThreadObject::setInterface(Zq::RAppBusiness::RRtcAddressBookInterface *addressBook)
{
    Zq::RMutexLocker lock(m_lock);
    m_addressBook = addressBook;
}

slothjson::RRostersTreeData_t ZorbaniThreadObject::rostersTreeData() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_data;
}

void ZorbaniThreadObject::reset()
{
    Zq::RMutexLocker lock(m_lock);
    m_data = slothjson::RRostersTreeData_t();
}

void ZorbaniThreadObject::slot_start(quint64 run)
{
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBook = nullptr;
    {
        // Only the pointer is taken under the lock; the long read runs without it, so
        // rostersTreeData() need not wait for the address book.
        Zq::RMutexLocker lock(m_lock);
        addressBook = m_addressBook;
    }
    bool needUpdate = false;
    if (addressBook) {
        slothjson::RRostersTreeData_t data = addressBook->getRostersTreeData();
        Zq::RMutexLocker lock(m_lock);
        // An answer without rosters (the roster business not ready, a
        // failed load) says nothing of the tree: the one read before stays,
        // and the window draws it again.
        if (data.rosters.list.empty()) {
            needUpdate = true;
        } else {
            needUpdate = !(data == m_data);
            if (needUpdate)
                m_data = std::move(data);
        }
        rtraceLog(2, "ZorbaniThreadObject::slot_start: rosters {0}, needUpdate {1}",
                  m_data.rosters.list.size(), needUpdate);
    }
    // Sent without the lock, and also when there is no address book, so the window can end its
    // loading state.
    Q_EMIT signal_getDataFinished(RosterTreeData, needUpdate, run);
}
