#pragma once

#include "rtcshared_export.h"

#include "messages/RCmdConfData_t.h"
#include "messages/RCmdLoginData_t.h"
#include "messages/RCmds_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

namespace Zq::RRtc {

// The start-up commands; types 0 and 1 carry login data, 2 and 3 meeting
// data, each as JSON text.
class RTCSHARED_EXPORT RCmdTable
{
public:
    RCmdTable() = default;
    ~RCmdTable() = default;
    RCmdTable(const RCmdTable &) = delete;
    RCmdTable &operator=(const RCmdTable &) = delete;

    void updateCmds(const slothjson::RCmds_t &cmds);
    slothjson::RCmds_t selectCmds() const;
    void clearCmds();
    slothjson::RCmd_t selectCmdByType(int type) const;
    slothjson::RCmdLoginData_t selctCmdLoginData() const;
    slothjson::RCmdConfData_t selctCmdConfData() const;

private:
    mutable Zq::RRecursiveMutex m_lock;
    slothjson::RCmds_t m_cmds ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
