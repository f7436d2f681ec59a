#pragma once

#include "messages/RRostersTreeData_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <QObject>

namespace Zq::RAppBusiness {
class RRtcAddressBookInterface;
} // namespace Zq::RAppBusiness

// Reads the whole roster tree on the invitation window's thread, once per
// run, and tells whether it differs from the previous read.
class ZorbaniThreadObject : public QObject
{
    Q_OBJECT
public:
    enum RType { RosterTreeData = 0 };

    explicit ZorbaniThreadObject(QObject *parent = nullptr);
    ~ZorbaniThreadObject() override;

    void setInterface(Zq::RAppBusiness::RRtcAddressBookInterface *addressBook);
    slothjson::RRostersTreeData_t rostersTreeData() const;
    void reset();

Q_SIGNALS:
    void signal_getDataFinished(int type, bool needUpdate, quint64 run);

public Q_SLOTS:
    // One read, numbered by the window; the number comes back with the answer.
    void slot_start(quint64 run);

private:
    mutable Zq::RMutex m_lock;
    Zq::RAppBusiness::RRtcAddressBookInterface *m_addressBook ZQ_GUARDED_BY(m_lock) = nullptr;
    slothjson::RRostersTreeData_t m_data ZQ_GUARDED_BY(m_lock);
};
