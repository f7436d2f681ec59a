#pragma once

#include "corvend_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/cache/RRazUvodaItemState.h"
#include "rtcbusiness/cache/RTermSrcId.h"
#include "rtcbusiness/layout/RRtcLayoutTypes.h"
#include "rtcbusiness/layout/RRtcModeRectSelect.h"

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <vector>

namespace Zq::RRtc {

class RRazUvodaCache;

// One selection cycle's frozen view of the conference state cache: the
// version-4 thread refreshes it at the top of a cycle and its steps read the
// copies, so that one cycle sees one state while the engine keeps changing
// the cache. Every refresh rebuilds the copies from nothing, so nothing of
// an earlier cycle (a terminal that left, a lock that ended) survives in
// them; only the speaker history belongs to the snapshot itself.
class CORVEND_EXPORT RSelectVideoCacheData
{
public:
    explicit RSelectVideoCacheData(RRazUvodaCache *cache = nullptr);
    virtual ~RSelectVideoCacheData();

    void refresh();
    // Empties the copies; with all, the speaker history too (the cache's
    // as well).
    void clear(bool all);
    // Records a previous speaker (none for terminal id 0) at the front of
    // the history, drops the former speakers the last refresh did not find
    // online and bounds it by the configured count (a negative one sets no
    // bound); the cache keeps it too. Answers a copy of the history.
    std::list<RTermSrcId> handleOldSpeakers(const RTermSrcId &speaker);

    std::list<RTermSrcId> layoutOnlineTermSrcs() const;
    // The state the last refresh took of a terminal of its online list;
    // any other terminal's as the cache holds it (empty without a cache).
    Zq::RRazUvodaItemState termState(std::uint32_t terId) const;
    std::vector<RRtcModeRectSelect> showModeRects() const;
    std::list<RTermSrcId> newLockTerminals() const;
    std::uint32_t shareTermId() const;
    std::uint32_t speakerTermId() const;
    Zq::RRazUvodaItemState speakerTermState() const;
    std::uint32_t localTermId() const;
    std::list<Zq::eRtcMode> showModes() const;
    int placeHolder() const;
    // The roles (sharer, locked, speaker, own) in the configured order of
    // their priorities.
    std::vector<int> roleOrder() const;
    std::list<RTermSrcId> oldSpeakers() const;

    // The period of the rotation of the polled rectangles, in the
    // thread's milliseconds: processPollingTime stamps now and, when no
    // period runs, begins one; resetPollingTime ends the running one. The
    // copies' clear leaves it; clear with all ends it too.
    void processPollingTime(std::int64_t nowMs);
    void resetPollingTime();
    // How long the running period has lasted (0 when none runs).
    std::int64_t pollingIntervalTime() const;
    // When the running period began (nothing when none runs).
    std::optional<std::int64_t> pollingBegin() const;
    // Chair mode, the local layout shown, and the terminals the service
    // issued for the layout (selected automatically, and waiting).
    bool isChairMode() const;
    // This terminal shares, and the configured polling rule (0: the polled
    // rectangles rotate together by period, else each by its age).
    bool isProjector() const;
    int getPollRule() const;
    bool isFilterNoVideo() const;
    bool isShowLocalLayout() const;
    std::list<RTermSrcId> selectAutoTerminals() const;
    std::list<RTermSrcId> selectWaitTerminals() const;
    // The polled rectangles of the refresh before the last one.
    std::vector<RRtcModeRectSelect> selectOldPollShowModeRectsOrdered() const;
    // Whether the last refresh found the shown rectangles laid out
    // differently (other rectangles, sizes or states) or the projector
    // state flipped since the refresh before.
    bool isModeLayoutStyleChanged() const;
    // The shown rectangles whose state is polled (5), in display order.
    std::vector<RRtcModeRectSelect> selectPollShowModeRectsOrdered() const;

private:
    RRazUvodaCache *const m_cache;
    mutable RRecursiveMutex m_lock;
    std::list<RTermSrcId> m_online ZQ_GUARDED_BY(m_lock);
    std::map<std::uint32_t, Zq::RRazUvodaItemState> m_states ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_rects ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_locks ZQ_GUARDED_BY(m_lock);
    std::uint32_t m_share ZQ_GUARDED_BY(m_lock) = 0;
    std::uint32_t m_speaker ZQ_GUARDED_BY(m_lock) = 0;
    Zq::RRazUvodaItemState m_speakerState ZQ_GUARDED_BY(m_lock);
    std::uint32_t m_local ZQ_GUARDED_BY(m_lock) = 0;
    std::list<Zq::eRtcMode> m_modes ZQ_GUARDED_BY(m_lock);
    int m_placeHolder ZQ_GUARDED_BY(m_lock) = 0;
    std::vector<int> m_roleOrder ZQ_GUARDED_BY(m_lock);
    int m_historyCount ZQ_GUARDED_BY(m_lock) = 0;
    std::list<RTermSrcId> m_oldSpeakers ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_oldPollRects ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_layoutSeen ZQ_GUARDED_BY(m_lock);
    bool m_projectorSeen ZQ_GUARDED_BY(m_lock) = false;
    bool m_projector ZQ_GUARDED_BY(m_lock) = false;
    int m_pollRule ZQ_GUARDED_BY(m_lock) = 0;
    bool m_styleChanged ZQ_GUARDED_BY(m_lock) = false;
    bool m_chairMode ZQ_GUARDED_BY(m_lock) = false;
    bool m_filterNoVideo ZQ_GUARDED_BY(m_lock) = false;
    bool m_showLocalLayout ZQ_GUARDED_BY(m_lock) = false;
    std::list<RTermSrcId> m_autoTerms ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_waitTerms ZQ_GUARDED_BY(m_lock);
    std::int64_t m_pollBegin ZQ_GUARDED_BY(m_lock) = -1;
    std::int64_t m_pollElapsed ZQ_GUARDED_BY(m_lock) = 0;
};

} // namespace Zq::RRtc
