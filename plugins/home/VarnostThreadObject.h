#pragma once

#include "messages/RMemberListNew_t.h"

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
    RPluginConfig *m_config = nullptr;
    bool m_needUpdate = false;
    std::map<std::string, slothjson::RMemberListNew_t> m_members;
};
