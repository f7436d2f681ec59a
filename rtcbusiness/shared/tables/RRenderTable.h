#pragma once

#include "rtcshared_export.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"
#include "rtcbusiness/shared/layout/RRtcStreamInfo.h"

#include <list>
#include <map>

namespace Zq::RRtc {

// Per display mode the rectangle-to-source bindings, per terminal source
// the size of the stream last received.
class RTCSHARED_EXPORT RRenderTable
{
public:
    // The number of changes of the table's content so far.
    std::uint64_t revision() const { return m_revision.load(std::memory_order_acquire); }
    RRenderTable() = default;
    RRenderTable(const RRenderTable &) = delete;
    RRenderTable &operator=(const RRenderTable &) = delete;

    void updateModeRenderBean(Zq::eRtcMode mode, const RRtcModeRenderBean &bean);
    void insertModeRenderBean(Zq::eRtcMode mode, const RRtcModeRenderBean &bean)
    {
        updateModeRenderBean(mode, bean);
    }
    // The mode's bean; a mode without one first gets an empty bean.
    RRtcModeRenderBean selectModeRenderBean(Zq::eRtcMode mode);
    void insert(Zq::eRtcMode mode, int rectId, const RTermSrcId &source);
    void remove(Zq::eRtcMode mode, int rectId);
    std::list<int> selectRectIdsByTerId(Zq::eRtcMode mode, const RTermSrcId &source);
    void updateTerminalReceiveStreamInfo(const RTermSrcId &source, const RRtcStreamInfo &info);
    RRtcStreamInfo selectTerminalReceiveStreamInfo(const RTermSrcId &source) const;
    void removeTerminalReceiveStreamInfo(const RTermSrcId &source);
    // Empties the render beans; the stream infos stay.
    void clear();

private:
    mutable Zq::RRecursiveMutex m_lock;
    // Counts the changes of the content (see RRevisionLocker).
    RRevision m_revision{0};
    std::map<Zq::eRtcMode, RRtcModeRenderBean> m_beans ZQ_GUARDED_BY(m_lock);
    std::map<RTermSrcId, RRtcStreamInfo> m_streams ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
