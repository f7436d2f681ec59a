/*
 * Keeps two option records behind one lock and exchanges them with callers as whole copies. A
 * setter replaces its record completely, so changing one field means reading the record, editing
 * the copy and storing it again, which are two separate locked steps.
 */
#include "rtcbusiness/shared/tables/RProductOptionsTable.h"

#include "platform/corelib/RLog.h"

namespace Zq::RRtc {

RProductOptionsTable::RProductOptionsTable() = default;
RProductOptionsTable::~RProductOptionsTable() = default;

std::string RProductOptionsTable::sign() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return "RProductOptionsTable";
}

void RProductOptionsTable::setProductOptions(const slothjson::RProductOptions_t &options)
{
    // Logs from the caller's argument before locking, so the lock is not held while the line is
    // written.
    rtraceLog(2, "RProductOptionsTable::setProductOptions:pdtype:{0}", options.pdtype);
    RRevisionLocker lock(m_lock, m_revision);
    m_product = options;
}

void RProductOptionsTable::setFunctionOptions(const slothjson::RFunctionOptions_t &options)
{
    rtraceLog(2, "RProductOptionsTable::setFunctionOptions:speakerisvalid:{0}",
              options.speakerisvalid);
    RRevisionLocker lock(m_lock, m_revision);
    m_function = options;
}

slothjson::RProductOptions_t RProductOptionsTable::getProductOptions() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_product;
}

int RProductOptionsTable::productType() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_product.pdtype;
}

slothjson::RFunctionOptions_t RProductOptionsTable::getFunctionOptions() const
{
    RRevisionLocker lock(m_lock, m_revision);
    return m_function;
}

void RProductOptionsTable::clear()
{
    // Both records are reset under one lock, so no other thread can read between the two resets.
    RRevisionLocker lock(m_lock, m_revision);
    m_product = slothjson::RProductOptions_t();
    m_function = slothjson::RFunctionOptions_t();
}

} // namespace Zq::RRtc
