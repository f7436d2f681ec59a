/*
 * Keeps one FTP server record behind a recursive lock. Updates replace it whole and readers get a
 * copy, so the JSON text is built after the lock has been released.
 */
#include "rtcbusiness/shared/tables/RRtcConfigOptionsTable.h"

namespace Zq::RRtc {

RRtcConfigOptionsTable::~RRtcConfigOptionsTable()
{
    clear();
}

void RRtcConfigOptionsTable::updateFtpServerInfo(const slothjson::RFtpServerInfo_t &info)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_info = info;
}

std::string RRtcConfigOptionsTable::selectFtpServerInfoStr() const
{
    slothjson::RFtpServerInfo_t out = selectFtpServerInfo();
    // Just the local copy loses its password; m_info keeps it for selectFtpServerInfo().
    out.pwd.clear();
    std::string text;
    return slothjson::dump_to_string(out, text) ? text : std::string();
}

slothjson::RFtpServerInfo_t RRtcConfigOptionsTable::selectFtpServerInfo() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_info;
}

void RRtcConfigOptionsTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_info = slothjson::RFtpServerInfo_t();
}

} // namespace Zq::RRtc
