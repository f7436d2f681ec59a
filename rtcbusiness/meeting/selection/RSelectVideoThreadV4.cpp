#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"

#include "platform/corelib/RApp.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/selection/RSelectVideoTestThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/conference/RRtcConfigModule.h"
#include "rtcbusiness/shared/conference/RRtcConfigProp.h"

namespace Zq::RRtc {

namespace {

// The rect state of a rectangle whose stored entry a new binding replaces
// (the speaking-state rectangle among them).
constexpr int kReplacedState = 10;

bool debugSwitch(RRazUvodaCache *cache)
{
    if (!cache)
        return false;
    namespace DD = Zq::Cadrimo::Config::DD;
    const slothjson::RAppConfigGroup_Response_t group = cache->getGroupConfigById(
        DD::RConfigDictionary::rtcConfigGroupName(), DD::RTC::group_name());
    return RRtcConfigGroup(group.group)
        .findModule(DD::RTC::LurmontModule::module_name())
        .findProp(DD::RTC::LurmontModule::debug_enabled())
        .toBool();
}

// The folder of the polling and the bind log: the extended log folder when
// there is one.
std::string logFolder()
{
    std::string dir = RApp::logDirEx();
    return dir.empty() ? RApp::appDir() : dir;
}

std::string bindLogPath()
{
    const std::string sep = RDir::separator();
    return logFolder() + sep + "logs" + sep + "app" + sep + "bind.txt";
}

} // namespace

RSelectVideoThreadV4::RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock,
                                           RequestSink sink, ZQ::IZentrolConference *conference)
    : RSelectVideoThreadV4(config, clock, std::move(sink), conference, debugSwitch(config.cache()))
{}

RSelectVideoThreadV4::RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock,
                                           RequestSink sink, ZQ::IZentrolConference *conference,
                                           bool diagnostics)
    : RSelectVideoThread(config, clock, std::move(sink), logFolder())
    , m_cacheData(config.cache())
    , m_conference(conference)
    , m_testThread(diagnostics
                       ? std::make_unique<RSelectVideoTestThread>(config.ctrl(), bindLogPath())
                       : nullptr)
{
    if (RRazUvodaCache *c = config.cache())
        c->setMaxSelectLimit(12);
}

RSelectVideoThreadV4::~RSelectVideoThreadV4()
{
    // No cycle may run on into the snapshot or the overrides of this class
    // once they start to go.
    endThread();
}

bool RSelectVideoThreadV4::hasBindLog() const
{
    return m_testThread && m_testThread->hasFile();
}

bool RSelectVideoThreadV4::testThreadIsEnabled()
{
    return debugSwitch(cache());
}

bool RSelectVideoThreadV4::testThreadIsRunning()
{
    return m_testThread && m_testThread->isRunning();
}

void RSelectVideoThreadV4::startTestThread()
{
    if (m_testThread)
        m_testThread->start();
}

void RSelectVideoThreadV4::stopTestThread()
{
    if (m_testThread)
        m_testThread->stop();
}

void RSelectVideoThreadV4::stop()
{
    rtraceLog(2, "RSelectVideoThreadV4 stop Start");
    {
        // The leave's closes go after a cycle's subscriptions in flight.
        RMutexLocker order(engineOrderLock());
        RRecursiveMutexLocker hold(selectionLock());
        if (isRunning()) {
            setRunningFlag(false);
            leaveNowAndInCycle();
        }
    }
    // The leave's pushes go out after the lock is released.
    deliverPushes();
    rtraceLog(2, "RSelectVideoThreadV4 stop End");
}

void RSelectVideoThreadV4::resetPollTimer()
{
    RRecursiveMutexLocker hold(selectionLock());
    m_cacheData.resetPollingTime();
    m_cacheData.processPollingTime(selectionClock().nowMs());
}

void RSelectVideoThreadV4::beginCycle()
{
    m_cacheData.refresh();
    // The polling period counts from the first cycle that shows polled
    // rectangles; a cycle without any ends it, so that a layout polled
    // later does not rotate at once on a period that ran unseen.
    if (m_cacheData.selectPollShowModeRectsOrdered().empty())
        m_cacheData.resetPollingTime();
    else
        m_cacheData.processPollingTime(selectionClock().nowMs());
}

std::optional<RTermSrcId> RSelectVideoThreadV4::speakingRectSource()
{
    // No source to show: the rectangle says so by the reserved ids.
    constexpr int kNoVideo = 100;
    const std::uint32_t speaker = m_cacheData.speakerTermId();
    if (speaker == 0)
        return RTermSrcId(0, kNoVideo, 5002);
    const Zq::RRazUvodaItemState state = m_cacheData.speakerTermState();
    const int primary = state.selectPrimryVideoId();
    int source = kNoVideo;
    if (primary != RTermSrcId::kAnySource && !state.videos().empty() &&
        state.videoState(primary) == Zq::Open)
        source = primary;
    return RTermSrcId(speaker, source, 0);
}

bool RSelectVideoThreadV4::keepsReservations() const
{
    return m_cacheData.placeHolder() == 1;
}

bool RSelectVideoThreadV4::cycleLayoutChanged()
{
    return m_cacheData.isModeLayoutStyleChanged();
}

bool RSelectVideoThreadV4::isReservation(const RRtcRectSelectBean &bean) const
{
    constexpr int kContentPlaceHolder = 40;
    return RSelectVideoThread::isReservation(bean) ||
           (bean.mode() == 0 && bean.termId().suid() == kContentPlaceHolder);
}

bool RSelectVideoThreadV4::mergesStoredEntry(const RRtcRectSelectBean &stored) const
{
    return stored.mode() != kReplacedState;
}

bool RSelectVideoThreadV4::keepsNewEntry(const RRtcRectSelectBean &bean) const
{
    return bean.termId().terId() != 0 ||
           (m_cacheData.placeHolder() == 1 && bean.termId().suid() > 0) ||
           bean.mode() == kReplacedState;
}

bool RSelectVideoThreadV4::orderLeadingSources(const std::list<RTermSrcId> &fixed,
                                               std::list<RTermSrcId> &order)
{
    RRazUvodaCache *c = cache();
    if (c && c->selectRollCallStatus().rollcalloption.isrollcall)
        m_cacheData.handleRollCallTerminalList(order);
    m_cacheData.handleRTerminalList(fixed, order);
    // A projector shows no shared content in its rectangles.
    if (m_cacheData.isProjector())
        order.remove_if([](const RTermSrcId &s) { return s.srcId() == RTermSrcId::kShareSource; });
    m_cacheData.hanldeSpeakerHistoryTerminalList(order);
    return true;
}

bool RSelectVideoThreadV4::mayDelaySpeaker(const RTermSrcId &speaker)
{
    // A locked speaker is shown where the lock puts it, at once.
    return !isInTermList(speaker, m_cacheData.newLockTerminals());
}

void RSelectVideoThreadV4::speakerChanged(const RTermSrcId &old)
{
    m_cacheData.handleOldSpeakers(old);
}

void RSelectVideoThreadV4::cycleWaitTerminals(const std::list<RTermSrcId> &candidates,
                                              std::size_t freeRects)
{
    // In chair mode the chair's layout decides who waits, unless this
    // terminal shows its own layout.
    if (!cycleChairSynced()) {
        handleWaitTerminals_Auto(candidates);
        return;
    }
    const std::uint32_t sharer = m_cacheData.shareTermId();
    const RTermSrcId content = sharer != 0 ? RTermSrcId(sharer, RTermSrcId::kShareSource,
                                                        m_cacheData.termState(sharer).suid())
                                           : RTermSrcId();
    // On the projector a list shorter than the free rectangles is filled up
    // from the candidates.
    syncWaitTerminals(candidates, m_cacheData.selectAutoTerminals(),
                      m_cacheData.selectWaitTerminals(), content, m_cacheData.isProjector(),
                      freeRects);
}

void RSelectVideoThreadV4::cyclePolling(const std::list<RTermSrcId> &waiting,
                                        const slothjson::RSelectVideoOptions_t &options)
{
    // The chair's list rotates where the chair says; outside chair mode the
    // polling rule chooses the rotation by a rectangle's age or by period.
    if (cycleChairSynced() || waiting.empty())
        return;
    if (m_cacheData.getPollRule() != 0) {
        pollByAge(waiting, options);
        return;
    }
    if (m_cacheData.pollingIntervalTime() <= options.pollduration)
        return;
    rotatePolledRects(waiting, m_cacheData.selectPollShowModeRectsOrdered());
    m_cacheData.resetPollingTime();
}

std::optional<RSelectVideoThread::Beans> RSelectVideoThreadV4::optimiseCycle(Beans &current,
                                                                             const Beans &old)
{
    m_optimiserLines.clear();
    std::optional<Beans> result =
        optimizeBindResult_V4(current, old, m_cacheData.selectPollShowModeRectsOrdered(),
                              m_cacheData.selectOldPollShowModeRectsOrdered(),
                              m_cacheData.isModeLayoutStyleChanged(), &m_optimiserLines);
    writeOptimiserLines();
    return result;
}

namespace {

// A minute of cycles 200 ms apart.
constexpr int kRepeatsPerCountLine = 300;

} // namespace

void RSelectVideoThreadV4::writeOptimiserLines()
{
    if (m_optimiserLines.empty())
        return;
    if (m_optimiserLines == m_writtenLines) {
        if (++m_linesRepeated >= kRepeatsPerCountLine)
            writeRepeats();
        return;
    }
    writeRepeats();
    for (const OptimiserLine &line : m_optimiserLines)
        rtraceLog(2, fmt::string_view(line.text), line.rectId, line.termId);
    std::swap(m_writtenLines, m_optimiserLines);
}

void RSelectVideoThreadV4::writeRepeats()
{
    if (m_linesRepeated == 0)
        return;
    rtraceLog(2,
              "RSelectVideoThreadV4::optimizeBindResultV4: the {0} lines above repeated {1} times",
              m_writtenLines.size(), m_linesRepeated);
    m_linesRepeated = 0;
}

bool RSelectVideoThreadV4::steadyUntil(RRazUvodaCache *c, std::optional<std::int64_t> &due)
{
    if (m_layoutRefresh)
        return false;
    if (!cycleWaiting() || cycleChairSynced())
        return true;
    if (m_cacheData.getPollRule() != 0)
        return RSelectVideoThread::steadyUntil(c, due);
    // cyclePolling rotates once the period lasted longer than the poll
    // duration; a period that a rotation just ended begins with the next
    // cycle, which therefore runs.
    const std::optional<std::int64_t> begin = m_cacheData.pollingBegin();
    if (!begin)
        return false;
    due = *begin + c->selectSelectVideoOptions().pollduration;
    return true;
}

bool RSelectVideoThreadV4::cycleForcesPush(bool changed)
{
    if (changed)
        return true;
    const bool refresh = m_layoutRefresh;
    m_layoutRefresh = false;
    return refresh;
}

RTermSrcId RSelectVideoThreadV4::cycleSpeaker()
{
    const std::uint32_t speaker = m_cacheData.speakerTermId();
    if (speaker == 0)
        return RTermSrcId();
    const Zq::RRazUvodaItemState state = m_cacheData.speakerTermState();
    return RTermSrcId(speaker, state.selectPrimryVideoId(), state.suid());
}

std::list<RTermSrcId> RSelectVideoThreadV4::cycleLockIds()
{
    return m_cacheData.newLockTerminals();
}

int RSelectVideoThreadV4::cyclePlaceHolder()
{
    return m_cacheData.placeHolder();
}

std::vector<int> RSelectVideoThreadV4::cycleRoleOrder()
{
    return m_cacheData.roleOrder();
}

bool RSelectVideoThreadV4::sendCycleRequests(Requests requests)
{
    ZQ::IZentrolConference *conference = m_conference;
    if (!conference) {
        // The wrapper exists once the engine was made; never make one here.
        ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
        conference = sdk ? sdk->ConferenceInterface() : nullptr;
    }
    return selectVideoSdkV2(std::move(requests), conference);
}

namespace {

// The request for one stream of the audience layout, sized to the whole
// layout area.
VimoroRtc::RequestVideoParam audienceRequest(int terId, int srcId, int width, int height,
                                             bool closed)
{
    VimoroRtc::RequestVideoParam p;
    p.terId = terId;
    p.srcid = srcId;
    p.video_type = RRtcModeRectSelect::makeVideoType(
        RRect{0, 0, width, height},
        RTermSrcId(static_cast<std::uint32_t>(std::max(0, terId)), srcId), closed, true);
    return p;
}

// The first screen of each media processor of the given type.
template <typename Add>
void eachFirstOfType(const slothjson::RRtcRspJoinCASConf_t &answer, int type, Add add)
{
    for (const auto &mp : answer.mpis) {
        for (const auto &screen : mp.screens) {
            if (screen.screentype == type) {
                add(mp.channelid, screen.screenid);
                break;
            }
        }
    }
}

} // namespace

void RSelectVideoThreadV4::setAudienceSelectVideo(const slothjson::Lurmont_t &layout, bool closed)
{
    RRazUvodaCache *c = cache();
    if (!c || c->selectConfActivity() == 0)
        return;
    const slothjson::RRtcRspJoinCASConf_t answer = c->getAudienceRspJoinCASConf();
    const int width = layout.geo.size.w;
    const int height = layout.geo.size.h;
    Requests params;
    auto add = [&](int terId, int srcId) {
        params.push_back(audienceRequest(terId, srcId, width, height, closed));
    };
    if (!c->selectAudienceSelectCas()) {
        eachFirstOfType(answer, 4, add);
        setSelectVideo(params);
        return;
    }
    if (layout.modeid != 10001) {
        rtraceLog(4, "RSelectVideoThreadV4::setAudienceSelectVideo::screen modeid is error");
        return;
    }
    if (layout.layoutstyle != 0 && layout.layoutstyle != 1)
        return;
    // In the cascade a layout area without size closes the streams.
    closed = width == 0 || height == 0;
    if (layout.layoutstyle == 0 && c->selectProjectorState()) {
        if (closed) {
            Requests first;
            eachFirstOfType(answer, 6, [&](int terId, int srcId) {
                if (first.empty())
                    first.push_back(audienceRequest(terId, srcId, width, height, closed));
            });
            if (!first.empty()) {
                setSelectVideo(first);
                return;
            }
        }
        add(c->selectROtherTermShareInfo().termId, RTermSrcId::kShareSource);
    } else {
        eachFirstOfType(answer, 6, add);
    }
    setSelectVideo(params);
}

RSelectVideoThread::ForwardingView RSelectVideoThreadV4::forwardingView()
{
    // The cycle's snapshot, as everything else of this version's cycle.
    ForwardingView view;
    const Zq::RRazUvodaItemState local = m_cacheData.termState(m_cacheData.localTermId());
    view.local = RTermSrcId(m_cacheData.localTermId(), local.selectPrimryVideoId(), local.suid());
    view.sharer = m_cacheData.shareTermId();
    const Zq::RRazUvodaItemState speaker = m_cacheData.speakerTermState();
    view.speaker =
        RTermSrcId(m_cacheData.speakerTermId(), speaker.selectPrimryVideoId(), speaker.suid());
    view.online = m_cacheData.layoutOnlineTermSrcs_ordered();
    return view;
}

void RSelectVideoThreadV4::print_bind_result()
{
    const std::uint32_t sharer = m_cacheData.shareTermId();
    for (const auto &[mode, bean] : currentRenderBeans()) {
        rtraceLog(2, "mode:{0} begin--------------", static_cast<int>(mode));
        for (const auto &[rectId, item] : bean.selectRectId2ItemMap()) {
            const RTermSrcId source = item.termId();
            rtraceLog(2, "rectId:{0}, termId:{1}, videoId:{2}, rectState:{3}, isSharer:{4}", rectId,
                      source.terId(), source.srcId(), static_cast<int>(item.state()),
                      sharer != 0 && source.terId() == sharer);
        }
        rtraceLog(2, "mode:{0} end--------------", static_cast<int>(mode));
    }
    rtraceLog(2, "mode_select_beans end");
}

void RSelectVideoThreadV4::afterLeave()
{
    writeRepeats();
    m_writtenLines.clear();
    m_cacheData.clear(true);
}

} // namespace Zq::RRtc
