#pragma once

#include "messages/RMemberListNew_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <QObject>

#include <map>
#include <string>

class RPluginConfig;

// Reads the address book's members on the roster thread and tells whether
// they changed since the last read. The window reads members() only after the
// thread has stopped.
class VarnostThreadObject : public QObject
{
    Q_OBJECT
public:
    explicit VarnostThreadObject(QObject *parent = nullptr);
    ~VarnostThreadObject() override;

    void setConfig(RPluginConfig *config);
    void getRosters_FromRtc();
    std::map<std::string, slothjson::RMemberListNew_t> members() const;
    // Drops the copy and reports an update on the next read.
    void reset();

Q_SIGNALS:
    void signal_getDataFinished(bool needUpdate);

public Q_SLOTS:
    void slot_start();
    void slot_onThreadFinished();

private:
    // Written by the GUI thread (setConfig, reset), read and written by the
    // roster thread while a read runs.
    mutable Zq::RMutex m_lock;
    RPluginConfig *m_config ZQ_GUARDED_BY(m_lock) = nullptr;
    bool m_needUpdate ZQ_GUARDED_BY(m_lock) = false;
    std::map<std::string, slothjson::RMemberListNew_t> m_members ZQ_GUARDED_BY(m_lock);
};
