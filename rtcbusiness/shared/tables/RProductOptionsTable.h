#pragma once

#include "rtcshared_export.h"

#include "messages/RFunctionOptions_t.h"
#include "messages/RProductOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"

#include <string>

namespace Zq::RRtc {

// The product options (product and client type) and the function options.
// Reads hand out copies.
class RTCSHARED_EXPORT RProductOptionsTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    RProductOptionsTable();
    virtual ~RProductOptionsTable();
    RProductOptionsTable(const RProductOptionsTable &) = delete;
    RProductOptionsTable &operator=(const RProductOptionsTable &) = delete;

    virtual std::string sign() const;
    void setProductOptions(const slothjson::RProductOptions_t &options);
    void setFunctionOptions(const slothjson::RFunctionOptions_t &options);
    slothjson::RProductOptions_t getProductOptions() const;
    // The product type alone, read without a copy of the options (the
    // selection asks each cycle whether it runs on a 4K setup).
    int productType() const;
    slothjson::RFunctionOptions_t getFunctionOptions() const;
    void clear();

private:
    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    slothjson::RProductOptions_t m_product ZQ_GUARDED_BY(m_lock);
    slothjson::RFunctionOptions_t m_function ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
