#pragma once

#include "messages/RMemberListNew_t.h"
#include "messages/RRosterGroups_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <QMetaType>
#include <QObject>

#include <string>
#include <utility>
#include <vector>

namespace Zq::RAppBusiness {
class RRtcAddressBookInterface;
} // namespace Zq::RAppBusiness

using DepartmentPath = std::vector<std::pair<std::string, std::string>>;

// The address book's loading worker: one request per run of its thread (the
// department list or a department's members), read from the application
// business's address book. The window writes a request only while the thread
// is stopped and reads the answer after it stopped; the lock covers what both
// threads reach all the same.
class RPluginConfig;

class BelvordThreadObject : public QObject
{
    Q_OBJECT
public:
    // SubGroupList is served for callers that want a group's children off
    // the GUI thread; the window reads them synchronously.
    enum RType { DepartmentList = 1, MemberList = 2, SubGroupList = 3 };
    Q_ENUM(RType)

    explicit BelvordThreadObject(QObject *parent = nullptr);
    ~BelvordThreadObject() override;

    void setInterface(Zq::RAppBusiness::RRtcAddressBookInterface *addressBook);
    // The host's configuration: its address book is asked for again before
    // each query, so one the host sets or withdraws later is followed. Takes
    // precedence over setInterface.
    void setPluginConfig(RPluginConfig *config);
    void setRequestType(RType type);
    void setBookId(const std::string &bookId);
    void setGroupId(int groupId);
    void setParentGroupId(int parentGroupId);
    void setDepartmentPath(const DepartmentPath &path);
    // Marks the answers of the next run; the window drops answers of older
    // generations (a logout meanwhile).
    void setGeneration(quint64 generation);

    std::vector<slothjson::RRosterGroups_t> rosterGroups() const;
    slothjson::RMemberListNew_t memberList() const;
    DepartmentPath departmentPath() const;
    std::string bookId() const;
    std::vector<slothjson::RRosterGroups_t> subGroups() const;

    // Forgets every kept answer (logout); the window calls it only while the
    // thread is stopped.
    void reset();

Q_SIGNALS:
    void signal_getDataFinished(BelvordThreadObject::RType type, bool needUpdate,
                                quint64 generation);

public Q_SLOTS:
    // Runs the written request on the worker's thread.
    void slot_start();

private:
    mutable Zq::RMutex m_lock;
    Zq::RAppBusiness::RRtcAddressBookInterface *m_addressBook ZQ_GUARDED_BY(m_lock) = nullptr;
    RType m_type ZQ_GUARDED_BY(m_lock) = DepartmentList;
    std::string m_bookId ZQ_GUARDED_BY(m_lock);
    int m_groupId ZQ_GUARDED_BY(m_lock) = -1;
    int m_parentGroupId ZQ_GUARDED_BY(m_lock) = -1;
    RPluginConfig *m_config ZQ_GUARDED_BY(m_lock) = nullptr;
    std::vector<slothjson::RRosterGroups_t> m_subGroups ZQ_GUARDED_BY(m_lock);
    DepartmentPath m_path ZQ_GUARDED_BY(m_lock);
    DepartmentPath m_answerPath ZQ_GUARDED_BY(m_lock);
    std::string m_answerBookId ZQ_GUARDED_BY(m_lock);
    quint64 m_generation ZQ_GUARDED_BY(m_lock) = 0;
    std::vector<slothjson::RRosterGroups_t> m_rosterGroups ZQ_GUARDED_BY(m_lock);
    slothjson::RMemberListNew_t m_memberList ZQ_GUARDED_BY(m_lock);
};

Q_DECLARE_METATYPE(BelvordThreadObject::RType)
