#pragma once

#include "corvend_export.h"
#include "messages/Lurmonts_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RSelectVideoOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/cache/RRazUvodaSelectBean.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"
#include "rtcbusiness/shared/layout/RRtcStreamInfo.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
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
    // A copy of every member: it reads the same cache and shares the lock of
    // the snapshot it was made from (what one holds, the other waits for).
    RSelectVideoCacheData(const RSelectVideoCacheData &other);
    RSelectVideoCacheData &operator=(const RSelectVideoCacheData &) = delete;
    virtual ~RSelectVideoCacheData();

    // The cache the next refresh reads (none: the copies are left empty).
    void setCache(RRazUvodaCache *cache);

    void refresh();
    // Empties the copies; with all, the speaker history too (the cache's
    // as well).
    void clear(bool all);
    // Records a previous speaker (none for terminal id 0) at the front of
    // the history, drops the former speakers the last refresh did not find
    // online and bounds it by the configured count (a negative one sets no
    // bound); the cache keeps it too. Answers a copy of the history.
    std::list<RTermSrcId> handleOldSpeakers(const RTermSrcId &speaker);

    std::list<RTermSrcId> layoutOnlineTermSrcs_ordered() const;
    // The state the last refresh took of a terminal of its online list;
    // any other terminal's as the cache holds it (empty without a cache).
    Zq::RRazUvodaItemState termState(std::uint32_t terId) const;
    std::vector<RRtcModeRectSelect> selectShowModeRectsOrdered() const;
    std::list<RTermSrcId> newLockTerminals() const;
    std::uint32_t shareTermId() const;
    std::uint32_t speakerTermId() const;
    Zq::RRazUvodaItemState speakerTermState() const;
    std::uint32_t localTermId() const;
    std::list<Zq::eRtcMode> selectShowMode() const;
    int placeHolder() const;
    // The roles (sharer, locked, speaker, own) in the configured order of
    // their priorities.
    std::vector<int> roleOrder() const;
    std::list<RTermSrcId> getOldSpeakers() const;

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
    // The two stamps themselves: the latest one, and the beginning (-1
    // while no period runs).
    std::int64_t elapsed() const;
    std::int64_t bgnElapsed() const;
    void setElapsed(std::int64_t ms);
    void setBgnElapsed(std::int64_t ms);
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

    // ---- RSelectVideoCacheDataLookups.cpp ----
    // The best selection and the receive-stream info the last refresh took
    // of a source of its online list; any other source's as the cache holds
    // it now (defaults without a cache). Removing a stream info removes it
    // from the cache too.
    RRazUvodaSelectBean maxSee(const RTermSrcId &id) const;
    RRtcStreamInfo selectTerminalReceiveStreamInfo(const RTermSrcId &id) const;
    void removeTerminalReceiveStreamInfo(const RTermSrcId &id);
    // The locked terminal (0 for none) and the states of the locked, sharing
    // and own terminals as the last refresh found them.
    std::uint32_t lockId() const;
    Zq::RRazUvodaItemState lockTermState() const;
    Zq::RRazUvodaItemState shareTermState() const;
    Zq::RRazUvodaItemState localTermState() const;
    // Membership: the same source, or the same terminal where either source
    // is unresolved (-1); the same source only; and the first rule with a
    // terminal's shared content (31) never matched by an unresolved source.
    bool isInTermList(RTermSrcId id, std::list<RTermSrcId> list) const;
    bool isInTermListNotln(RTermSrcId id, std::list<RTermSrcId> list) const;
    bool isInTermListTakeShare(RTermSrcId id, std::list<RTermSrcId> list) const;
    // A rectangle of the same display mode and rectangle id is in the list.
    static bool isPollingRect(const RRtcModeRectSelect &rect,
                              const std::vector<RRtcModeRectSelect> &rects);
    // The shown rectangles that are not polled, in display order.
    std::vector<RRtcModeRectSelect> selectNoPollShowModeRectsOrdered() const;
    // The cache's select-video options over the schema defaults (the
    // defaults alone without a cache); read anew on every call.
    slothjson::RSelectVideoOptions_t selectSelectVideoOptions() const;
    // The layouts with their geometry per display mode, taken anew.
    void updateGeometry();
    // Whether a display mode may use its size-based stream classes: always
    // with select-video type 0, else while its automatic layout is smaller
    // than 2560 x 1440 in both directions.
    bool bSelectVideoType(Zq::eRtcMode mode) const;
    // In chair mode, the index of a terminal's pane among the engine
    // layout's automatic panes (optype 3) counted before it; -1 outside
    // chair mode or for a terminal no pane shows.
    int selectAutoTermIdex(std::uint32_t terId) const;
    // The next polling step as the cache says at the last refresh; setting
    // it writes the cache, seen here at the next refresh.
    bool isNextPoll() const;
    void updateIsNextPoll(bool next);
    int selectPollStep() const;
    int getSpeakerHistoryMemberCount() const;
    // The priority list (shared content, locked, speaker and own sources in
    // the configured order) and its hand-over to a candidate list: content
    // already in the fixed list leaves the priority list, the rest follows.
    // The list is the cache's as the last refresh found it.
    std::list<RTermSrcId> rVideoList();
    void handleRTerminalList(const std::list<RTermSrcId> &fixed, std::list<RTermSrcId> &out);
    // Former speakers, each by its primary video, online only, once.
    void hanldeSpeakerHistoryTerminalList(std::list<RTermSrcId> &out);
    // A waiting source that is among the new-lock sources leaves the wait
    // list, unless it is the speaker's.
    void removeFormWaitTerminals(const RTermSrcId &id);
    // The roll call as the last refresh found it: its options, the called
    // terminal and the calling one; and the candidates it puts first.
    slothjson::RRtcRollCallStateOption_t rollcallStateOptions() const;
    Zq::RRazUvodaItemState curRollCalledTermState() const;
    Zq::RRazUvodaItemState curRollCallTermState() const;
    void handleRollCallTerminalList(std::list<RTermSrcId> &out);
    // The terminals roll-called so far: suid, terminal id, video source.
    std::list<slothjson::RMessageKeyValueType_t> rollCallMap() const;

private:
    RRect selectGeometryByModel(Zq::eRtcMode mode, int style) const;
    // The cache of the moment, read under the lock; its calls then go
    // without it (the cache locks what it reads).
    RRazUvodaCache *cacheNow() const ZQ_EXCLUDES(m_lock);
    // The snapshot's part of refresh and clear for the members above.
    void refreshLookups() ZQ_REQUIRES(m_lock);
    void clearLookups(bool all) ZQ_REQUIRES(m_lock);
    void initNewLockTerminals();

    // One lock for the snapshot and its copies, released with the last.
    const std::shared_ptr<RRecursiveMutex> m_sharedLock;
    RRecursiveMutex &m_lock;
    RRazUvodaCache *m_cache ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_online ZQ_GUARDED_BY(m_lock);
    std::map<std::uint32_t, Zq::RRazUvodaItemState> m_states ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_rects ZQ_GUARDED_BY(m_lock);
    // The shown rectangles split by rect state: the polled ones and the
    // others; kept over a clear until the next refresh splits them again.
    std::vector<RRtcModeRectSelect> m_pollRects ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_noPollRects ZQ_GUARDED_BY(m_lock);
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
    // -1 until a cycle with polled rectangles stamps it.
    std::int64_t m_pollElapsed ZQ_GUARDED_BY(m_lock) = -1;
    std::map<RTermSrcId, RRazUvodaSelectBean> m_videoMap ZQ_GUARDED_BY(m_lock);
    std::map<RTermSrcId, RRtcStreamInfo> m_streamMap ZQ_GUARDED_BY(m_lock);
    std::uint32_t m_lockId ZQ_GUARDED_BY(m_lock) = 0;
    Zq::RRazUvodaItemState m_lockState ZQ_GUARDED_BY(m_lock);
    Zq::RRazUvodaItemState m_shareState ZQ_GUARDED_BY(m_lock);
    Zq::RRazUvodaItemState m_localState ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_rVideoList ZQ_GUARDED_BY(m_lock);
    slothjson::RRtcSDKZQLayoutInfo_t m_syncLayout ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, slothjson::Lurmonts_t> m_geometry ZQ_GUARDED_BY(m_lock);
    int m_selectVideoType ZQ_GUARDED_BY(m_lock) = 0;
    bool m_nextPoll ZQ_GUARDED_BY(m_lock) = false;
    int m_pollStep ZQ_GUARDED_BY(m_lock) = 0;
    slothjson::RRtcRollCallStateOption_t m_rollCall ZQ_GUARDED_BY(m_lock);
    Zq::RRazUvodaItemState m_rollCalledState ZQ_GUARDED_BY(m_lock);
    Zq::RRazUvodaItemState m_rollCallerState ZQ_GUARDED_BY(m_lock);
    std::list<slothjson::RMessageKeyValueType_t> m_rollCallMap ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq::RRtc
