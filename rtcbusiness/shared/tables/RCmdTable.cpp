#include "rtcbusiness/shared/tables/RCmdTable.h"

namespace Zq::RRtc {

void RCmdTable::updateCmds(const slothjson::RCmds_t &cmds)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_cmds = cmds;
}

slothjson::RCmds_t RCmdTable::selectCmds() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_cmds;
}

void RCmdTable::clearCmds()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_cmds.cmds.clear();
}

slothjson::RCmd_t RCmdTable::selectCmdByType(int type) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &c : m_cmds.cmds) {
        if (c.type == type)
            return c;
    }
    return slothjson::RCmd_t();
}

slothjson::RCmdLoginData_t RCmdTable::selctCmdLoginData() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RCmdLoginData_t data;
    for (const auto &c : m_cmds.cmds) {
        if (c.type == 0 || c.type == 1) {
            // Fields that cannot be read keep their defaults.
            slothjson::load_from_string(c.data, data);
            break;
        }
    }
    return data;
}

slothjson::RCmdConfData_t RCmdTable::selctCmdConfData() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RCmdConfData_t data;
    for (const auto &c : m_cmds.cmds) {
        if (c.type == 2 || c.type == 3) {
            // Fields that cannot be read keep their defaults.
            slothjson::load_from_string(c.data, data);
            break;
        }
    }
    return data;
}

} // namespace Zq::RRtc
