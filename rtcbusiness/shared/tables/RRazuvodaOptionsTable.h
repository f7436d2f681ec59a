#pragma once

#include "rtcshared_export.h"

#include "messages/RSelectVideoOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"

namespace Zq::RRtc {

// The tuning values of the video-selection threads.
class RTCSHARED_EXPORT RRazuvodaOptionsTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    RRazuvodaOptionsTable() = default;
    ~RRazuvodaOptionsTable() = default;
    RRazuvodaOptionsTable(const RRazuvodaOptionsTable &) = delete;
    RRazuvodaOptionsTable &operator=(const RRazuvodaOptionsTable &) = delete;

    slothjson::RSelectVideoOptions_t selectSelectVideoOptions() const;
    void setSelectVideoOptions(const slothjson::RSelectVideoOptions_t &options);
    // Back to the defaults.
    void clear();

private:
    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    slothjson::RSelectVideoOptions_t m_options ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
