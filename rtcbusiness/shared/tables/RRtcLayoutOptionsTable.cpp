/*
 * Holds the layout options as plain text without parsing them, so a reader gets back exactly the
 * string last set. After construction or clear() that is a JSON object with an empty
 * layoutModeList.
 */
#include "rtcbusiness/shared/tables/RRtcLayoutOptionsTable.h"

namespace Zq::RRtc {

RRtcLayoutOptionsTable::RRtcLayoutOptionsTable()
{
    clear();
}

RRtcLayoutOptionsTable::~RRtcLayoutOptionsTable() = default;

void RRtcLayoutOptionsTable::setLayoutOptions(const std::string &text)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_text = text;
}

std::string RRtcLayoutOptionsTable::selectLayoutOptions() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_text;
}

void RRtcLayoutOptionsTable::clear()
{
    const std::string text = defaultText();
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_text = text;
}

} // namespace Zq::RRtc

std::string Zq::RRtc::RRtcLayoutOptionsTable::defaultText()
{
    return "{\"layoutModeList\":[]}";
}
