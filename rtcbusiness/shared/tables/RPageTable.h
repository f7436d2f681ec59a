#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcbusiness/shared/layout/RRtcPageBean.h"

#include <map>

namespace Zq::RRtc {

// The paging state of the video wall per display mode. A page id is valid
// when it is below the page count, so a mode with no pages takes none and
// the last page can be chosen.
class RTCSHARED_EXPORT RPageTable
{
public:
    RPageTable() = default;
    RPageTable(const RPageTable &) = delete;
    RPageTable &operator=(const RPageTable &) = delete;

    void setPageBean(Zq::eRtcMode mode, const RRtcPageBean &bean);
    RRtcPageBean pageBean(Zq::eRtcMode mode) const;
    uint32_t pageId(Zq::eRtcMode mode) const;
    uint32_t pageCount(Zq::eRtcMode mode) const;
    uint32_t currentShowTermFirstIndex(Zq::eRtcMode mode) const;
    void setPageCount(Zq::eRtcMode mode, uint32_t count);
    void setCurrentShowTermFirstIndex(Zq::eRtcMode mode, uint32_t index);
    void setPageId(Zq::eRtcMode mode, uint32_t id);
    void nextPage(Zq::eRtcMode mode);
    void prevPage(Zq::eRtcMode mode);

private:
    mutable Zq::RRecursiveMutex m_lock;
    std::map<Zq::eRtcMode, RRtcPageBean> m_beans ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
