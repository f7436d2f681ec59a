/*
 * Keeps the latest product options and function options for callers on different threads. Each
 * setter replaces a whole record and each getter returns a copy made under m_lock, so no caller
 * holds a reference into the table. Nothing is merged: a member left unset in a new record does
 * not keep its former value.
 */
#include "rtcbusiness/tables/RProductOptionsTable.h"

#include "platform/corelib/RLog.h"

namespace Zq::RRtc {

RProductOptionsTable::RProductOptionsTable() = default;
RProductOptionsTable::~RProductOptionsTable() = default;

std::string RProductOptionsTable::sign() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return "RProductOptionsTable";
}

void RProductOptionsTable::setProductOptions(const slothjson::RProductOptions_t &options)
{
    rtraceLog(2, "RProductOptionsTable::setProductOptions:pdtype:{0}", options.pdtype);
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_product = options;
}

void RProductOptionsTable::setFunctionOptions(const slothjson::RFunctionOptions_t &options)
{
    rtraceLog(2, "RProductOptionsTable::setFunctionOptions:speakerisvalid:{0}",
              options.speakerisvalid);
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_function = options;
}

slothjson::RProductOptions_t RProductOptionsTable::getProductOptions() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_product;
}

slothjson::RFunctionOptions_t RProductOptionsTable::getFunctionOptions() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_function;
}

void RProductOptionsTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    // Both records go back to their defaults within one hold of the lock.
    m_product = slothjson::RProductOptions_t();
    m_function = slothjson::RFunctionOptions_t();
}

} // namespace Zq::RRtc
