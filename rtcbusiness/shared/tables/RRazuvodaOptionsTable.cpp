/*
 * Holds one options record behind a lock; reads return a copy and writes replace the whole record,
 * so a later change does not reach copies already handed out.
 */
#include "rtcbusiness/shared/tables/RRazuvodaOptionsTable.h"

namespace Zq::RRtc {

slothjson::RSelectVideoOptions_t RRazuvodaOptionsTable::selectSelectVideoOptions() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_options;
}

void RRazuvodaOptionsTable::setSelectVideoOptions(const slothjson::RSelectVideoOptions_t &options)
{
    RRevisionLocker lock(m_lock, m_revision);
    m_options = options;
}

void RRazuvodaOptionsTable::clear()
{
    RRevisionLocker lock(m_lock, m_revision);
    m_options = slothjson::RSelectVideoOptions_t();
}

} // namespace Zq::RRtc
