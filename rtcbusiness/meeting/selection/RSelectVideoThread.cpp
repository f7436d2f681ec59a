#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"

#include "messages/LurmontOptionsList_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/selection/RBindBeanMatch.h"
#include "rtcbusiness/meeting/selection/RTermListIndex.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace Zq::RRtc {

namespace {

constexpr const char *kStreamsTopic = RTopic::kEpLayoutLayoutsIdSelectvideos;
// The first screen's layout carries the nicknames, in the style that
// shows them.
constexpr Zq::eRtcMode kNicknameMode = 10001;
constexpr int kNicknameStyle = 30;
constexpr int kShare = RTermSrcId::kShareSource;
// The display mode of the first screen.
constexpr Zq::eRtcMode kMainMode = 10001;
// The place a roll call's partner looks for among the special sources: the
// first free rectangle not kept for content (no rectangle state is -1).
constexpr int kRollCallPlace = -1;
// Where the rectangles are filled in order, the big rectangles of a cycle:
// one the ordered sources fill, and a fixed one whose source the order
// reaches (with the selection memory the fixed place is that source's big
// one, and it takes no other).
constexpr unsigned char kAsLaidOut = 0;
constexpr unsigned char kBoundBig = 1;
constexpr unsigned char kFixedShownBig = 2;
// The step log's headers of the poll lists, in the GBK code page its
// readers expect: "~~~下发的轮询列表~~~" and "~~~实际的轮询表~~~".
constexpr const char *kIssuedPollListHeader =
    "~~~~~~~~~~~~~~~\xcf\xc2\xb7\xa2\xb5\xc4\xc2\xd6\xd1\xaf\xc1\xd0\xb1\xed"
    "~~~~~~~~~~~~~\r\n";
constexpr const char *kKeptPollListHeader =
    "~~~~~~~~~~~~~~~\xca\xb5\xbc\xca\xb5\xc4\xc2\xd6\xd1\xaf\xb1\xed"
    "~~~~~~~~~~~~~~~\r\n";

struct SizeRow
{
    std::uint32_t width;
    std::uint32_t height;
    int streamClass;
};

// Rows in the order they are tried; 1920x1080 and 2560x1440 both ask the
// high 1080 class, which is what the engine sends for either.
constexpr SizeRow kSizeRows[] = {
    {160, 90, 1},     {256, 144, 2},    {320, 180, 3},    {384, 216, 4},    {432, 240, 5},
    {480, 270, 6},    {640, 360, 7},    {846, 480, 8},    {960, 540, 9},    {1280, 720, 10},
    {1920, 1080, 12}, {2560, 1440, 12}, {3840, 2160, 13}, {7680, 4320, 14},
};

bool isContent(const RTermSrcId &id)
{
    return id.srcId() == kShare;
}

// Adds the entry as emplace does (an entry of that source stays as it is),
// over an entry of `spare` where it holds one.
void emplaceReusing(RVideoTable::Selections &map, const RTermSrcId &source,
                    const RRazUvodaSelectBean &bean, RSelectVideoThread::SelectionNodes *spare)
{
    if (!spare || spare->empty()) {
        map.emplace(source, bean);
        return;
    }
    auto node = std::move(spare->back());
    spare->pop_back();
    node.key() = source;
    node.mapped() = bean;
    map.insert(std::move(node));
}

// Empties the map into `spare`, keeping its entries' storage.
void recycleNodes(RVideoTable::Selections &map, RSelectVideoThread::SelectionNodes &spare)
{
    while (!map.empty())
        spare.push_back(map.extract(map.begin()));
}

std::string stamp()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%u:%u:%u:%u", static_cast<unsigned>(local.tm_hour),
                  static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                  static_cast<unsigned>(ms));
    return text;
}

int defaultSink(const RSelectVideoThread::Requests &requests)
{
    // The wrapper exists once the engine was made; never make one here.
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    if (!sdk || !sdk->ConferenceInterface())
        return -1;
    return sdk->ConferenceInterface()->SelectVideo(requests);
}

int defaultScreenSink(const RSelectVideoThread::NetScreens &screens)
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
    if (!sdk || !sdk->ConferenceInterface())
        return -1;
    return sdk->ConferenceInterface()->setTransScreens(screens);
}

} // namespace

RSelectVideoThread::RSelectVideoThread(RRtcBusinessConfig config, RClock &clock, RequestSink sink)
    : RSelectVideoThread(config, clock, std::move(sink), RApp::appDir())
{}

RSelectVideoThread::RSelectVideoThread(RRtcBusinessConfig config, RClock &clock, RequestSink sink,
                                       const std::string &logFolder)
    : RRtcBusiness(config)
    , m_clock(clock)
    , m_sink(sink ? std::move(sink) : RequestSink(defaultSink))
    , m_stepLog(std::make_shared<RSelectStepLog>(logFolder + RDir::separator() + "logs" +
                                                 RDir::separator() + "app" + RDir::separator() +
                                                 "polling.txt"))
{
    {
        RRevisionLocker hold(m_lock, m_inputs);
        m_screenSink = defaultScreenSink;
        reset();
        clear();
    }
    m_selectThread.reset(RThreadWrapper::CreateThread(
        &RSelectVideoThread::selectVideoThreadProc, this, kRealtimePriority, "RSelectVideoThread"));
    m_transThread.reset(RThreadWrapper::CreateThread(&RSelectVideoThread::transThreadProc, this,
                                                     kRealtimePriority, "RTransThread"));
}

RSelectVideoThread::~RSelectVideoThread()
{
    endThread();
    {
        RRevisionLocker hold(m_lock, m_inputs);
        reset();
        clear();
    }
    // The mode manager may still hold the log: it writes nothing from now.
    m_stepLog->close();
}

void RSelectVideoThread::endThread()
{
    // The loop ends after its current pass; the pause is cut short. The
    // thread is joined before anything it reads goes, and no lock is held
    // while joining, so a pass waiting for the lock can finish.
    m_end.store(true);
    m_wake.request();
    m_transWake.request();
    {
        RMutexLocker hold(m_leaveLock);
        m_leaveDone.notify_all();
    }
    for (std::unique_ptr<RThreadWrapper> *thread : {&m_selectThread, &m_transThread}) {
        if (*thread) {
            (*thread)->SetNotAlive();
            (*thread)->Stop();
            thread->reset();
        }
    }
}

std::string RSelectVideoThread::sign()
{
    RRecursiveMutexLocker hold(m_lock);
    return "rselectvideothread";
}

// ---- lifecycle -------------------------------------------------------------

bool RSelectVideoThread::isRunning()
{
    RRecursiveMutexLocker hold(m_lock);
    return m_running.load();
}

void RSelectVideoThread::startUndelivered()
{
    // A leave asked for by a stop that no pass has carried out yet comes
    // first: the old selections close before the new meeting binds. With
    // the thread running its next pass does it (the pause is cut short);
    // without one it is done here.
    bool leaveHere = false;
    {
        RUniqueLock hold(m_leaveLock);
        if (m_leaveRequested) {
            if (m_threadStarted.load()) {
                m_wake.request();
                hold.wait(m_leaveDone, [this]() ZQ_REQUIRES(m_leaveLock) {
                    return !m_leaveRequested || m_end.load();
                });
            } else {
                m_leaveRequested = false;
                leaveHere = true;
            }
        }
    }
    RRevisionLocker hold(m_lock, m_inputs);
    if (leaveHere) {
        leaveMeeting();
        ++m_leaves;
    }
    if (!m_selectThread)
        return;
    m_running.store(true);
    m_firstRound = true;
    initModeFinished();
    if (!m_threadStarted.exchange(true))
        m_selectThread->Start();
}

void RSelectVideoThread::start()
{
    startUndelivered();
    deliverPushes();
}

void RSelectVideoThread::stop()
{
    rtraceLog(2, "RSelectVideoThread stop");
    {
        RMutexLocker hold(m_leaveLock);
        m_leaveRequested = true;
    }
    m_running.store(false);
    m_wake.request();
}

void RSelectVideoThread::setScreenSink(ScreenSink sink)
{
    RRevisionLocker hold(m_lock, m_inputs);
    m_screenSink = sink ? std::move(sink) : ScreenSink(defaultScreenSink);
}

void RSelectVideoThread::setRunning()
{
    RRevisionLocker hold(m_lock, m_inputs);
    rtraceLog(1, "RSelectVideoThread setRunning");
    m_running.store(true);
}

void RSelectVideoThread::updateMeetingState(bool inMeeting)
{
    m_inMeeting.store(inMeeting);
    // A meeting left and entered again is no steady cycle.
    m_inputs.fetch_add(1, std::memory_order_release);
}

void RSelectVideoThread::forgetSubscriptions()
{
    // Nothing is closed: the call server that held the subscriptions is
    // gone (or restarted, numbering the terminals afresh) and the engine
    // starts its table anew at the rejoin. What stays selected here would
    // go by the old numbers: a member whose number is the same again would
    // count as subscribed and never be asked for, another's old number
    // would close the stream of whoever holds it now.
    RRevisionLocker hold(m_lock, m_inputs);
    rtraceLog(2, "RSelectVideoThread::forgetSubscriptions");
    if (RRazUvodaCache *c = cache())
        c->noseeAll();
    m_subscribedSuids.clear();
    m_engineCall.reset();
    m_steady.reset();
}

void RSelectVideoThread::setSendMessageFlag()
{
    RRevisionLocker hold(m_lock, m_inputs);
    m_sendMessageFlag = true;
}

void RSelectVideoThread::updateVideoAndTransNetScreen(const std::string &)
{
    RRecursiveMutexLocker hold(m_lock);
}

void RSelectVideoThread::updateExtrFinished(const std::list<int> &modeIds)
{
    RRevisionLocker hold(m_lock, m_inputs);
    rtraceLog(2, "{0}::updateExtrFinished::start", logName());
    if (modeIds.empty())
        return;
    for (int id : modeIds) {
        m_modeInitFinished[id] = true;
        m_modeFirstConnect[id] = true;
        rtraceLog(2, "{0}::updateExtrFinished::modeId:{1}", logName(), id);
    }
    forceNextLayout();
}

void RSelectVideoThread::updateExtrFinished(const std::string &data)
{
    RRevisionLocker hold(m_lock, m_inputs);
    rtraceLog(2, "{0}::updateExtrFinished::data:{1}", logName(), data);
    slothjson::RSingleValue_int_t value;
    if (slothjson::load_from_string(data, value)) {
        m_modeInitFinished[value.value] = true;
        m_modeFirstConnect[value.value] = true;
        rtraceLog(2, "{0}::updateExtrFinished::modeId:{1}", logName(), value.value);
    }
    forceNextLayout();
}

void RSelectVideoThread::setSelectVideo(const Requests &requests)
{
    if (requests.empty())
        return;
    print_selectvideo_result(requests, "audience SelectVideo");
    m_sink(requests);
}

RSelectVideoOptions RSelectVideoThread::options() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_options;
}

void RSelectVideoThread::setOpentios(const RSelectVideoOptions &options)
{
    // What this keeps is no input of the cycle: no change is counted.
    RRecursiveMutexLocker hold(m_lock);
    m_options = options;
}

bool RSelectVideoThread::changeLocalVideo()
{
    // What this keeps is no input of the cycle: no change is counted.
    RRecursiveMutexLocker hold(m_lock);
    bool changed = false;
    if (m_oldLocalVideoTypes.size() == m_localVideoTypes.size()) {
        for (const auto &[mode, cls] : m_localVideoTypes) {
            const auto old = m_oldLocalVideoTypes.find(mode);
            if (old == m_oldLocalVideoTypes.end() ||
                (old->second != cls && old->second != 0 && cls != 0))
                changed = true;
        }
    } else {
        changed = !m_oldLocalVideoTypes.empty();
    }
    m_oldLocalVideoTypes = m_localVideoTypes;
    return changed;
}

void RSelectVideoThread::resetReplayFlag()
{
    RRevisionLocker hold(m_lock, m_inputs);
    if (!m_speakDelay || !m_speakerReplay)
        return;
    m_oldSpeakerId = m_speakerId;
    m_speakDelay = false;
    m_destSpeakId = RTermSrcId();
    rtraceLog(2, "{0}::resetReplayFlag::_oldSpeakerId:{1}, srcId:{2}", logName(),
              m_oldSpeakerId.terId(), m_oldSpeakerId.srcId());
}

bool RSelectVideoThread::selectVideoThreadProc(void *obj)
{
    return static_cast<RSelectVideoThread *>(obj)->threadBody();
}

bool RSelectVideoThread::threadBody()
{
    return passThenPause([this] { runPass(); }, m_interval.load(), m_wake);
}

bool RSelectVideoThread::passThenPause(const std::function<void()> &pass, int pauseMs,
                                       RStopSignal &wake)
{
    if (m_end.load())
        return false;
    pass();
    if (m_end.load())
        return false;
    m_clock.sleepMs(pauseMs, wake);
    if (!m_end.load())
        wake.reset();
    return !m_end.load();
}

// ---- the cycle -------------------------------------------------------------

void RSelectVideoThread::runPass()
{
    runCycle();
    callEngine();
    deliverPushes();
}

void RSelectVideoThread::callEngine()
{
    RMutexLocker order(m_engineOrder);
    std::optional<EngineCall> call;
    {
        RRecursiveMutexLocker hold(m_lock);
        call.swap(m_engineCall);
    }
    if (!call)
        return;
    RRazUvodaCache *c = cache();
    if (!call->subscriptions) {
        // An engine that is not ready yet refuses the list; what it did not
        // take must not count as selected, or no later cycle would ask for
        // it again.
        const int result = m_sink(call->requests);
        if (result < 0) {
            rtraceLog(2, "SelectVideo refused:{0}, asked again next cycle", result);
            if (c)
                for (const RTermSrcId &id : call->recorded)
                    c->nosee(id);
        }
        return;
    }
    ZQ::IZentrolConference *conference = call->conference;
    if (!call->unsubscribe.empty() && conference)
        conference->unsubscribeVideo(call->unsubscribe);
    if (call->subscribe.empty())
        return;
    // A conference that is not ready yet refuses the list; what it did not
    // take must not count as seen, or no later cycle would ask for it again.
    const int result = conference ? conference->subscribeVideo(call->subscribe) : -1;
    if (result >= 0)
        return;
    rtraceLog(2, "RSelectVideoThreadV4 subscribeVideo refused:{0}, asked again next cycle", result);
    if (c)
        for (const RTermSrcId &id : call->recorded)
            c->nosee(id);
    RRevisionLocker hold(m_lock, m_inputs);
    for (const RTermSrcId &id : call->recorded)
        m_subscribedSuids.erase(id);
}

void RSelectVideoThread::runCycle()
{
    RRazUvodaCache *c = cache();
    if (logsCycleStartLines())
        rtraceLog(1, "RSelectVideoThread process elapsed_milliseconds: {0}", m_clock.nowMs());
    if (!c)
        return;
    bool leave = false;
    {
        RMutexLocker hold(m_leaveLock);
        leave = m_leaveRequested;
    }
    if (leave) {
        if (logsCycleStartLines())
            rtraceLog(2, "{0}::selectVideoProcess::leaveMeeting start", logName());
        {
            RRevisionLocker hold(m_lock, m_inputs);
            leaveMeeting();
        }
        ++m_leaves;
        m_running.store(true);
        {
            RMutexLocker hold(m_leaveLock);
            m_leaveRequested = false;
            m_leaveDone.notify_all();
        }
        rtraceLog(2, "{0}::selectVideoProcess::leaveMeeting end", logName());
        return;
    }
    if (!m_inMeeting.load())
        return;
    const int activity = c->selectConfActivity();
    if (activity == 3)
        return;
    RRecursiveMutexLocker hold(m_lock);
    // Read before anything the cycle reads: a change made after this is
    // seen by the next cycle.
    const std::uint64_t cacheSeen = c->revision();
    const std::uint64_t inputsSeen = m_inputs.load(std::memory_order_acquire);
    if (activity == 0) {
        m_steady.reset();
        if (!m_mode_rect_select_beans.empty()) {
            reset();
            sendLayoutMessage();
        }
        return;
    }
    if (steadySince(cacheSeen, inputsSeen, activity))
        return;
    m_replaceRectSelectBeans.clear();
    m_selectParams.clear();
    m_receiveParamsChanged = false;
    m_localVideoTypes.clear();
    m_oldSpeakerModeId = -1;
    m_maxSelectLevel = c->maxSelect();
    beginCycle();
    m_speakerId = cycleSpeaker();
    const bool speakerChange = m_speakerId != m_oldSpeakerId;
    if ((speakerChange || !handsOverOnChangeOnly()) && m_destSpeakId.terId() != 0 &&
        m_destSpeakId != m_speakerId && !m_speakDelay) {
        m_oldSpeakerId = m_destSpeakId;
        m_destSpeakId = RTermSrcId();
    }
    if (speakerChange)
        speakerChanged(m_oldSpeakerId);
    m_placeHolderState = cyclePlaceHolder();
    m_cycleNoneOnline.reset();
    // The states read before this cycle are read again.
    ++m_cycleStamp;
    readLastCycleStates(c);
    // The bind result before this cycle, copied over the storage of the
    // one before it (its rectangles' strings included).
    m_cycleOldBeans = m_mode_rect_select_beans;
    const Beans &old = m_cycleOldBeans;
    // With the selection memory the render beans are made once, from its
    // result.
    const bool remembers = c->selectSelectVideoOptions().rrectbindfuncversion == 1;
    updateModeRects(!remembers);
    // A source bound twice is only reported; the cycle goes on with it.
    const bool reportFaults = m_placeHolderState == 0 || printsFaultsWithPlaceHolders();
    const auto faultTitle = [this](const char *which) {
        return std::string(logName()) + "::process totalSize is Error" + which;
    };
    if (reportFaults && resultCheck(m_mode_rect_select_beans))
        printRModeRectSelectBean(m_mode_rect_select_beans, faultTitle(""));
    updateSelectRequest();
    updateSdkSelect();
    // The selection memory: terminals go back to the rectangles they held.
    if (remembers) {
        // Taken, not copied: the result replaces it below.
        Beans current = std::move(m_mode_rect_select_beans);
        std::optional<Beans> optimised = optimiseCycle(current, old);
        m_mode_rect_select_beans = optimised ? std::move(*optimised) : std::move(current);
        if (reportFaults && resultCheck(m_mode_rect_select_beans)) {
            printRModeRectSelectBean(m_mode_rect_select_beans, faultTitle(", newBeans"));
            printRModeRectSelectBean(old, faultTitle(", oldBeans"));
        }
        createBindResult();
    }
    if (m_running.load())
        sendCycleRequests(m_selectParams);
    if (!m_speakDelay) {
        m_oldSpeakerId = m_speakerId;
        m_destSpeakId = RTermSrcId();
    }
    const bool changed = haveChanged(m_mode_rect_select_beans, old);
    if (changed)
        updateBindToCache();
    sendLayoutMessage(cycleForcesPush(changed));
    print_bind_result();
    endCycle();
    m_cycleNoneOnline.reset();
    ++m_cycleStamp;
    forgetOldCycleStates();
    m_extrlExchangeFinished = false;
    for (auto &[mode, first] : m_modeFirstConnect)
        first = false;
    updateSpeechState();
    markSteady(c, cacheSeen, inputsSeen, activity);
}

bool RSelectVideoThread::steadySince(std::uint64_t cacheSeen, std::uint64_t inputsSeen,
                                     int activity)
{
    if (!m_steady || m_steady->cache != cacheSeen || m_steady->inputs != inputsSeen ||
        m_steady->activity != activity || !m_running.load())
        return false;
    const std::int64_t now = m_clock.nowMs();
    if (m_steady->pollDue && now > *m_steady->pollDue)
        return false;
    // What the speaker step stamps each cycle while no change waits: a
    // later speaker change measures its delay from the last cycle.
    if (m_speakerId.terId() != 0) {
        m_speakElapsed = now;
        m_speakBgnElapsed = now;
    }
    return true;
}

void RSelectVideoThread::markSteady(RRazUvodaCache *c, std::uint64_t cacheSeen,
                                    std::uint64_t inputsSeen, int activity)
{
    m_steady.reset();
    // Only a cycle that waits for nothing but a change of its inputs (or
    // the next rotation of a polled rectangle) repeats itself unchanged: a
    // speaker change waiting for its stream, shown speech items, a forced
    // push and the network screens of a 4K setup all move on with time.
    if (!m_running.load() || m_sendMessageFlag || m_speakDelay || m_replayWait ||
        m_destSpeakId.terId() != 0 || m_oldSpeakerId != m_speakerId ||
        !m_select_speech_show_beans.empty() || m_extrlExchanging || m_engineCall || c->is4K())
        return;
    // Without a user interface to tell, the layout is not pushed yet.
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl || !ctrl->daveVoCallback())
        return;
    SteadyMark mark;
    mark.cache = cacheSeen;
    mark.inputs = inputsSeen;
    mark.activity = activity;
    if (!steadyUntil(c, mark.pollDue))
        return;
    m_steady = mark;
}

bool RSelectVideoThread::steadyUntil(RRazUvodaCache *c, std::optional<std::int64_t> &due)
{
    // In chair mode the polled rectangles do not rotate by themselves.
    if (!m_cycleWaiting || cycleChairSynced())
        return true;
    // A polled rectangle rotates once it showed its terminal longer than
    // the poll period, while a terminal waits unbound for one.
    const std::int64_t period = c->selectSelectVideoOptions().pollduration;
    for (const RRtcModeRectSelect &e : m_mode_rect_select_beans) {
        const RRtcRectSelectBean &bean = e.rectSelectBean();
        if ((bean.mode() != 5 && bean.mode() != 6) || bean.isBigRect() ||
            bean.termId().terId() == 0)
            continue;
        const std::int64_t at = e.bgnElapsed() + period;
        if (!due || at < *due)
            due = at;
    }
    return true;
}

RTermSrcId RSelectVideoThread::roleSource(Zq::eTerminalType role) const
{
    RRazUvodaCache *c = const_cast<RSelectVideoThread *>(this)->cache();
    if (!c)
        return RTermSrcId();
    const std::uint32_t id = c->selectConfTermIdByType(role);
    if (id == 0)
        return RTermSrcId();
    // Only the primary source is read, where the state is stored. A stored
    // list may lack a camera of priority 0 (one camera's priority changed at
    // a time): the primary is then the one a copy of the state names.
    int primary = 0;
    c->visitTermState(id, [&](const Zq::RRazUvodaItemState &state) {
        primary = state.selectPrimryVideoId();
        if (primary == RTermSrcId::kAnySource && !state.videos().empty())
            primary = Zq::RRazUvodaItemState(state).selectPrimryVideoId();
    });
    return RTermSrcId(id, primary, 0);
}

void RSelectVideoThread::reset()
{
    m_mode_rect_select_beans.clear();
    m_mode_render_beans.clear();
    m_renderBeanRects.reset();
    RRazUvodaCache *c = cache();
    if (!(c && c->isChairMode() && !c->isChangedPollList()))
        m_pollTermIds.write().clear();
    m_selectTermIds.clear();
    m_wantedKept.valid = false;
    m_oldSpeakerId = roleSource(Zq::eTerminalType_Speaker);
}

void RSelectVideoThread::clear()
{
    m_selectParams.clear();
    m_subscribedSuids.clear();
    m_localVideoTypes.clear();
    m_layoutText.clear();
    m_lastNickname.reset();
    m_layoutSent = false;
    m_lockTermIds.clear();
    m_fixedTermIds.clear();
    m_rollCallMap.clear();
    m_pollTermIds.write().clear();
    m_wantedModes.clear();
    m_wantedKept.valid = false;
    m_termIps.clear();
    m_transOptions.clear();
    m_oldLocalVideoTypes.clear();
    m_speakerReplay = false;
    m_netScreens = slothjson::RScreens_t();
    m_selectStreams.clear();
    m_changedModeSelects.clear();
    m_modeSelectChanged = false;
    m_receiveParamsChanged = false;
    m_extrlExchanging = false;
    m_extrlExchangeFinished = false;
    m_ackSelectParams.clear();
    m_ackTransScreens.clear();
    m_sdkParams.clear();
    m_sdkTrans.clear();
    m_firstRound = true;
}

void RSelectVideoThread::initModeFinished()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (Zq::eRtcMode mode : c->selectShowMode()) {
        m_modeInitFinished.emplace(mode, true);
        m_modeFirstConnect.emplace(mode, true);
    }
}

void RSelectVideoThread::leaveMeeting()
{
    rtraceLog(2, "{0} leaveMeeting", logName());
    RRazUvodaCache *c = cache();
    // A cycle's engine call not made yet asks for the meeting that ends.
    m_engineCall.reset();
    reset();
    m_oldProjectId = 0;
    // A speaker change still waiting belongs to the meeting that ended.
    m_speakDelay = false;
    m_replayWait = false;
    m_destSpeakId = RTermSrcId();
    leaveMeeting_closeSelectVideo();
    if (c) {
        c->clearRenderBean();
        if (!c->is4K())
            sendLayoutMessage();
    }
    print_bind_result();
    m_select_speech_show_beans.clear();
    speechsendMessage();
    clear();
    // A meeting that starts later seeds the connection maps afresh.
    m_modeInitFinished.clear();
    m_modeFirstConnect.clear();
    if (c)
        c->updateReceiveParams(slothjson::RSelectStreams_t());
    afterLeave();
}

void RSelectVideoThread::leaveNowAndInCycle()
{
    leaveMeeting();
    ++m_leaves;
    {
        RMutexLocker hold(m_leaveLock);
        m_leaveRequested = true;
    }
    m_wake.request();
}

bool RSelectVideoThread::cycleFiltersNoVideo()
{
    RRazUvodaCache *c = cache();
    return c && c->isFilterNoVideo();
}

bool RSelectVideoThread::modeFinished(int mode) const
{
    const auto it = m_modeInitFinished.find(mode);
    return it != m_modeInitFinished.end() && it->second;
}

RSelectVideoThread::ForwardingView RSelectVideoThread::forwardingView()
{
    ForwardingView view;
    RRazUvodaCache *c = cache();
    if (!c)
        return view;
    view.local = roleSource(Zq::eTerminalType_Own);
    view.sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    view.speaker = m_speakerId;
    view.online = c->layoutOnlineTermSrcs_ordered();
    return view;
}

RTermSrcId RSelectVideoThread::cycleSpeaker()
{
    return roleSource(Zq::eTerminalType_Speaker);
}

std::list<RTermSrcId> RSelectVideoThread::cycleLockIds()
{
    RRazUvodaCache *c = cache();
    return c ? c->selectLockIds() : std::list<RTermSrcId>();
}

std::vector<int> RSelectVideoThread::cycleRoleOrder()
{
    return {Zq::eTerminalType_Sharer, Zq::eTerminalType_LockFocus, Zq::eTerminalType_Speaker,
            Zq::eTerminalType_Own};
}

int RSelectVideoThread::cyclePlaceHolder()
{
    RRazUvodaCache *c = cache();
    return c ? c->readConfStatus(
                   [](const Zq::RRtcConfStatus &status) { return status.placeHolderState(); })
             : 0;
}

void RSelectVideoThread::leaveMeeting_closeSelectVideo()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    Requests closing;
    for (const auto &[source, bean] : c->selecteds()) {
        (void)bean;
        const Zq::RRazUvodaItemState state = c->termState(source.terId());
        appendSelectParam(
            makeSelectVideoParame(source, RRazUvodaSelectBean(), state, m_maxSelectLevel), closing);
    }
    c->noseeAll();
    // Close whatever the engine still sends, whether or not a conference
    // is on any more: selectVideoSdk refuses to run without one.
    Requests sent;
    for (const auto &r : closing)
        if (r.terId != 0)
            sent.push_back(r);
    if (!sent.empty()) {
        print_selectvideo_result(sent, "SelectVideo close");
        m_sink(sent);
    }
    if (c->is4K()) {
        // Nothing is forwarded any more: each closed source goes to the
        // engine without addresses.
        NetScreens screens;
        for (const auto &r : sent) {
            VimoroRtc::NetWorkScreen screen;
            screen.termId = r.terId;
            screen.videoId = r.srcid;
            screens.push_back(screen);
        }
        if (!screens.empty()) {
            print_netscreen_result(screens, std::string(logName()) +
                                                "::leaveMeeting_closeSelectVideo::_sdkTrans::");
            m_screenSink(screens);
        }
        // The network screens stop too: their stored sets go out closed.
        closeStreamSets();
        m_sdkParams.clear();
        m_sdkTrans.clear();
    }
}

// ---- binding ---------------------------------------------------------------

std::uint64_t RSelectVideoThread::StampedTerms::nextStamp()
{
    // Shared by every list of the kind, so that no two writes ever leave
    // the same stamp (also not in two selections, or one made anew).
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

bool RSelectVideoThread::isInTermList(const RTermSrcId &id, const std::list<RTermSrcId> &list)
{
    for (const RTermSrcId &e : list) {
        if (e.terId() != id.terId())
            continue;
        if (e.srcId() == id.srcId() || e.srcId() == RTermSrcId::kAnySource ||
            id.srcId() == RTermSrcId::kAnySource)
            return true;
    }
    return false;
}

void RSelectVideoThread::updateModeRects(bool makeRenderBeans)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    rtraceLog(1, "rselectvideothread function-- {0} start",
              "Zq::RRtc::RSelectVideoThread::updateModeRects");
    m_cycleWaiting = false;
    // Read over the list the last cycle read, reusing its entries.
    std::list<RTermSrcId> &terms = m_cycleTerms;
    // Only the terminals whose rows changed are written again; the others'
    // entries stay as this step left them (their sources of -1 resolved
    // below from the same states).
    c->readLayoutOnlineTermSrcs_ordered(terms, m_cycleTermRows);
    // Whether the list differs from the one the last cycle left.
    bool termsChanged = m_cycleTermRows.changed;
    // The engine requests of this cycle ask again only whether anybody is
    // online: the list is read once per cycle.
    m_cycleNoneOnline = terms.empty();
    // A list the read left as it was is as this step left it: cleaned and
    // resolved already (a row whose state changed is written again, its
    // source of -1 among it, and counts as changed).
    if (termsChanged) {
        const std::size_t read = terms.size();
        terms.remove_if([](const RTermSrcId &t) { return t.terId() == 0 && t.srcId() == 0; });
        // Sources with -1 are the terminal's primary video, resolved once.
        for (RTermSrcId &t : terms) {
            if (t.srcId() == RTermSrcId::kAnySource)
                t.setSrcId(cycleTermState(c, t.terId()).selectPrimryVideoId());
        }
        // The rows can no longer say where entries stand once one went.
        if (terms.size() != read)
            m_cycleTermRows = RTerminalTable::SourceRows();
    }
    if (terms.empty()) {
        m_candidatesMade.valid = false;
        return;
    }
    if (m_shownRectsOf != c) {
        m_shownRectsSeen.reset();
        m_shownRectsOf = c;
    }
    const bool rectsRead = c->readShowModeRectsOrdered(m_shownRects, m_shownRectsSeen);
    const std::vector<RRtcModeRectSelect> &rects = m_shownRects;
    // Where the version says so, a cycle without a shown rectangle keeps
    // the result it had: nothing is bound, and nothing is let go.
    if (rects.empty() && endsCycleWithoutRects()) {
        m_candidatesMade.valid = false;
        return;
    }
    const slothjson::RSelectVideoOptions_t options = c->selectSelectVideoOptions();
    m_fixedTermIds = m_lockTermIds;
    m_lockTermIds = cycleLockIds();

    // A new layout starts from nobody bound and a new waiting list: the
    // places the last result kept, and the rotation, were the old layout's.
    if (cycleLayoutChanged())
        reset();

    // Entries of rectangles that are no longer shown go.
    const auto sameRect = [](const RRtcModeRectSelect &a, const RRtcModeRectSelect &b) {
        return a.mode() == b.mode() && a.rectSelectBean().rectId() == b.rectSelectBean().rectId();
    };
    // The shown rectangles by (mode, rectangle id), then by their place: a
    // stored entry finds its rectangle without walking them all, and the
    // last of the shown ones it matches (whose geometry it takes) last.
    // Made again only when the shown rectangles were read again.
    std::vector<std::tuple<Zq::eRtcMode, int, std::size_t>> &shownIndex = m_shownIndex;
    if (rectsRead) {
        shownIndex.clear();
        shownIndex.reserve(rects.size());
        for (std::size_t i = 0; i < rects.size(); ++i)
            shownIndex.emplace_back(rects[i].mode(), rects[i].rectSelectBean().rectId(), i);
        std::sort(shownIndex.begin(), shownIndex.end());
        m_shownRectsDistinct = std::adjacent_find(shownIndex.begin(), shownIndex.end(),
                                                  [](const auto &a, const auto &b) {
                                                      return std::get<0>(a) == std::get<0>(b) &&
                                                             std::get<1>(a) == std::get<1>(b);
                                                  }) == shownIndex.end();
    }
    // The place of the last shown rectangle of the stored entry's, or none.
    const auto lastShown = [&](const RRtcModeRectSelect &stored) ZQ_REQUIRES(m_lock) {
        const Zq::eRtcMode mode = stored.mode();
        const int rectId = stored.rectSelectBean().rectId();
        // Past every entry of that mode and id.
        const auto end =
            std::upper_bound(shownIndex.begin(), shownIndex.end(), std::make_pair(mode, rectId),
                             [](const std::pair<Zq::eRtcMode, int> &key, const auto &e) {
                                 return key < std::make_pair(std::get<0>(e), std::get<1>(e));
                             });
        if (end == shownIndex.begin())
            return std::optional<std::size_t>();
        const auto &last = *std::prev(end);
        if (std::get<0>(last) != mode || std::get<1>(last) != rectId)
            return std::optional<std::size_t>();
        return std::optional<std::size_t>(std::get<2>(last));
    };
    // Those still shown keep their order and take the layout's geometry,
    // each looked up once.
    std::vector<RRtcModeRectSelect> &beans = m_mode_rect_select_beans;
    std::size_t keptEntries = 0;
    for (std::size_t k = 0; k < beans.size(); ++k) {
        const std::optional<std::size_t> at = lastShown(beans[k]);
        if (!at)
            continue;
        if (keptEntries != k)
            beans[keptEntries] = std::move(beans[k]);
        RRtcModeRectSelect &entry = beans[keptEntries++];
        const RRtcModeRectSelect &r = rects[*at];
        entry.setRect(r.rect());
        entry.setRectF(r.rectF());
        entry.setRectFDefault(r.rectFDefault());
    }
    beans.erase(beans.begin() + static_cast<std::ptrdiff_t>(keptEntries), beans.end());

    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const RTermSrcId own = roleSource(Zq::eTerminalType_Own);
    // The candidates are the online list without the sources bound before
    // the waiting list is chosen: those are gathered first, and the list is
    // made again only when it would differ from the one kept.
    std::list<RTermSrcId> &candidates = m_cycleCandidates;
    std::vector<std::pair<std::uint32_t, int>> &taken = m_cycleTaken;
    taken.clear();
    std::vector<unsigned char> &bound = m_cycleBound;
    bound.assign(rects.size(), 0);
    std::vector<RTermSrcId> &binding = m_cycleBinding;
    binding.resize(rects.size());
    for (RTermSrcId &b : binding) {
        b.setTerId(0);
        b.setSrcId(0);
        b.setSuid(0);
        if (!b.name().empty())
            b.setName(std::string());
    }
    const auto isBound = [&](const RTermSrcId &source) ZQ_REQUIRES(m_lock) {
        // The ids first: they mostly differ, and are cheaper to read than
        // the flags.
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (binding[i] == source && bound[i])
                return true;
        return false;
    };
    // The candidates matter until the waiting terminals are chosen from
    // them.
    bool waitingChosen = false;
    const auto take = [&](std::size_t i, const RTermSrcId &source) ZQ_REQUIRES(m_lock) {
        bound[i] = 1;
        // A terminal's user id and name are read from its state where it is
        // bound; only a binding of nobody keeps those it was given.
        if (source.terId() != 0) {
            binding[i].setTerId(source.terId());
            binding[i].setSrcId(source.srcId());
        } else {
            binding[i] = source;
        }
        if (!waitingChosen)
            taken.emplace_back(source.terId(), source.srcId());
    };
    const auto online = [&](const RTermSrcId &s)
                            ZQ_REQUIRES(m_lock) { return isInTermList(s, terms); };

    // A speaking-state rectangle shows the speaker where this version has
    // such rectangles; the first one does, the others stay empty.
    bool speakingBound = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].rectSelectBean().mode() != 10)
            continue;
        const std::optional<RTermSrcId> speaking =
            speakingBound ? std::optional<RTermSrcId>(RTermSrcId()) : speakingRectSource();
        if (!speaking)
            break;
        speakingBound = true;
        bound[i] = 1;
        binding[i] = *speaking;
    }
    const bool inOrder = fillsRectsInOrder();
    std::vector<int> &stateOf = m_cycleRectState;
    stateOf.assign(rects.size(), -1);
    std::vector<unsigned char> &big = m_cycleBig;
    big.assign(rects.size(), kAsLaidOut);
    // Fixed rectangles keep the terminal the layout gave them; one reserved
    // for a user not yet in (terminal 0) keeps the reservation where this
    // version keeps them.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const RRtcRectSelectBean &bean = rects[i].rectSelectBean();
        if (keepsReservations() && isReservation(bean)) {
            bound[i] = 1;
            binding[i] = bean.termId();
            continue;
        }
        if ((bean.mode() == 4 || bean.mode() == 7) && bean.termId().terId() != 0 &&
            online(bean.termId())) {
            RTermSrcId fixed = bean.termId();
            const Zq::RRazUvodaItemState &state = cycleTermState(c, fixed.terId());
            // A terminal without any camera is shown by its unset source,
            // whatever source the layout named.
            if (fixed.srcId() == RTermSrcId::kAnySource)
                fixed.setSrcId(state.selectPrimryVideoId());
            else if (state.videos().empty())
                fixed.setSrcId(RTermSrcId::kAnySource);
            take(i, fixed);
            continue;
        }
        // Where the rectangles are filled in order, a content rectangle
        // fixed to a terminal shows that terminal's content while it is in.
        if (inOrder && bean.mode() == 0 && bean.termId().terId() != 0 &&
            online(RTermSrcId(bean.termId().terId(), RTermSrcId::kAnySource))) {
            take(i, RTermSrcId(bean.termId().terId(), kShare));
            continue;
        }
        // A fixed rectangle without its terminal is free for anyone where
        // the rectangles are filled in order.
        if (inOrder && (bean.mode() == 0 || bean.mode() == 4 || bean.mode() == 7))
            stateOf[i] = 8;
    }
    // The special sources: content, locked sources, the speaker, the own
    // video. Each takes the rectangle of its own state where the layout has
    // one, else the first free rectangle.
    std::vector<std::pair<RTermSrcId, int>> &special = m_cycleSpecial;
    special.clear();
    // During a roll call its partner comes before them all, in the first
    // free rectangle that is not for content. Where the rectangles are
    // filled in order, the leading sources of the order hold the roll
    // call's instead; a layout without a rectangle to fill in order (polled
    // ones only) still gives it the first rotating one.
    const RTermSrcId partner = rollCallPartner(c, own.terId());
    if (partner.terId() != 0)
        special.emplace_back(partner, kRollCallPlace);
    for (const int role : cycleRoleOrder()) {
        switch (role) {
        case Zq::eTerminalType_Sharer:
            // Content shows while its sharer is in the conference.
            if (sharer != 0 && !c->isProjector() && cycleTermState(c, sharer).isOnline())
                special.emplace_back(RTermSrcId(sharer, kShare, 0), 0);
            break;
        case Zq::eTerminalType_LockFocus:
            for (const RTermSrcId &l : m_lockTermIds)
                if (online(l))
                    special.emplace_back(l, 2);
            break;
        case Zq::eTerminalType_Speaker:
            if (m_speakerId.terId() != 0 && online(m_speakerId) &&
                cycleTermState(c, m_speakerId.terId()).specialType() != 1)
                special.emplace_back(m_speakerId, 1);
            break;
        case Zq::eTerminalType_Own:
            if (own.terId() != 0 && online(own))
                special.emplace_back(own, 3);
            break;
        default:
            break;
        }
    }
    // Without such a rectangle left the special sources go to the rotating
    // ones, ahead of the waiting terminals, as the content at the head of
    // the candidates would.
    bool freeInOrder = false;
    for (std::size_t i = 0; i < rects.size() && inOrder && !freeInOrder; ++i)
        freeInOrder = !bound[i] && rects[i].rectSelectBean().mode() != 5;
    if (freeInOrder) {
        // The sources the fixed rectangles show: they take no other
        // rectangle, and the order asks which of them are placed already.
        std::list<RTermSrcId> &fixedShown = m_cycleFixedShown;
        fixedShown.clear();
        for (std::size_t j = 0; j < rects.size(); ++j) {
            const int rs = rects[j].rectSelectBean().mode();
            if (bound[j] && stateOf[j] < 0 && (rs == 0 || rs == 4 || rs == 7) &&
                binding[j].terId() != 0 &&
                std::find(fixedShown.begin(), fixedShown.end(), binding[j]) == fixedShown.end())
                fixedShown.push_back(binding[j]);
        }
        // The leading sources (by default the special sources, then the
        // recent speakers still in, each by its primary video), then
        // everybody else not bound yet in the online order; each rectangle that does not rotate
        // takes the next of them. With the selection memory a fixed rectangle whose terminal the
        // order reaches becomes that terminal's big one.
        std::list<RTermSrcId> &order = m_cycleOrder;
        order.clear();
        if (!orderLeadingSources(fixedShown, order)) {
            for (const auto &[source, state] : special)
                if (std::find(order.begin(), order.end(), source) == order.end())
                    order.push_back(source);
            for (const RTermSrcId &h : recentSpeakers()) {
                if (h.terId() == 0)
                    continue;
                const Zq::RRazUvodaItemState &state = cycleTermState(c, h.terId());
                const RTermSrcId recent(h.terId(), state.selectPrimryVideoId(), state.suid());
                if (state.isOnline() && online(recent) &&
                    std::find(order.begin(), order.end(), recent) == order.end())
                    order.push_back(recent);
            }
        }
        special.clear();
        for (const RTermSrcId &t : terms)
            if (!isInTermList(t, order) && !isBound(t))
                order.push_back(t);
        const bool sinceMemory = options.rrectbindfuncversion == 1;
        const bool filter = cycleFiltersNoVideo();
        // A fixed rectangle of the screen that this cycle gives the source
        // (the same terminal where either names no video of its own, never
        // the content for its camera); rects.size() without.
        const auto fixedShowing = [&](const RTermSrcId &id, Zq::eRtcMode mode) ZQ_REQUIRES(m_lock) {
            for (std::size_t j = 0; j < rects.size(); ++j) {
                const int rs = rects[j].rectSelectBean().mode();
                const RTermSrcId &b = binding[j];
                if (!bound[j] || stateOf[j] >= 0 || (rs != 4 && rs != 7) || b.terId() == 0 ||
                    rects[j].mode() != mode)
                    continue;
                if (isInTermListTakeShare(id, {b}))
                    return j;
            }
            return rects.size();
        };
        auto next = order.begin();
        for (std::size_t i = 0; i < rects.size() && next != order.end(); ++i) {
            if (bound[i] || rects[i].rectSelectBean().mode() == 5)
                continue;
            while (next != order.end()) {
                const RTermSrcId &id = *next++;
                if (sinceMemory) {
                    const std::size_t fixed = fixedShowing(id, rects[i].mode());
                    if (fixed != rects.size()) {
                        big[fixed] = kFixedShownBig;
                        continue;
                    }
                }
                // A source that a fixed rectangle shows already is not shown
                // twice.
                if (isBound(id))
                    continue;
                const bool locked =
                    std::any_of(m_lockTermIds.begin(), m_lockTermIds.end(),
                                [&id](const RTermSrcId &l) { return l.terId() == id.terId(); });
                const bool content = isContent(id);
                // The main screen shows no closed camera where the
                // conference filters them; the lock and content always show.
                if (filter && !locked && !content && rects[i].mode() == kMainMode &&
                    cycleTermState(c, id.terId()).videoState(id.srcId()) != Zq::Open)
                    continue;
                if (locked)
                    stateOf[i] = 2;
                else if (content)
                    stateOf[i] = 0;
                else if (id.terId() == m_speakerId.terId() && m_speakerId.terId() != 0 &&
                         id.srcId() == (sinceMemory ? m_speakerId.srcId() : 0))
                    stateOf[i] = 1;
                take(i, id);
                big[i] = kBoundBig;
                break;
            }
        }
    }
    for (const auto &[source, state] : special) {
        if (isBound(source))
            continue;
        std::size_t at = rects.size();
        for (std::size_t i = 0; i < rects.size() && at == rects.size(); ++i) {
            const int rs = rects[i].rectSelectBean().mode();
            if (!bound[i] && (rs == state || (state == 0 && rs == 8) ||
                              (state == kRollCallPlace && rs != 0 && rs != 8)))
                at = i;
        }
        for (std::size_t i = 0; i < rects.size() && at == rects.size(); ++i) {
            const int rs = rects[i].rectSelectBean().mode();
            if (!bound[i] && rs != 0 && rs != 8 && rs != 1 && rs != 2 && rs != 3)
                at = i;
        }
        if (at != rects.size())
            take(at, source);
    }
    // Content shows only in a share rectangle, unless the rectangles are
    // filled in order (a free one then takes anyone).
    for (std::size_t i = 0; i < rects.size() && !inOrder; ++i) {
        const int rs = rects[i].rectSelectBean().mode();
        if ((rs == 0 || rs == 8) && !bound[i])
            bound[i] = 1;
    }

    if (termsChanged || !m_candidatesMade.valid || taken != m_candidatesMade.taken) {
        candidates = terms;
        for (const auto &[terId, srcId] : taken)
            candidates.remove(RTermSrcId(terId, srcId));
        m_candidatesMade.taken = taken;
        m_candidatesMade.stamp = StampedTerms::nextStamp();
        m_candidatesMade.valid = true;
    }
    // Terminals without an open video wait outside where the conference
    // (or the local layout) filters them: the candidates then follow the
    // states, and are made again next cycle.
    if (cycleFiltersNoVideo()) {
        candidates.remove_if([&](const RTermSrcId &t) ZQ_REQUIRES(m_lock) {
            return !isContent(t) && cycleTermState(c, t.terId()).videoState(t.srcId()) != Zq::Open;
        });
        m_candidatesMade.valid = false;
    }
    handleReplayDelay(terms, rects, bound, binding, options);
    cycleWaitTerminals(candidates,
                       static_cast<std::size_t>(std::count(bound.begin(), bound.end(), 0)));
    waitingChosen = true;

    // The bound sources are looked up in one sorted copy, not in every
    // rectangle for each one asked about; the rotating rectangles below
    // keep it sorted as they bind, and the waiting list is made from it.
    std::vector<std::pair<std::uint32_t, int>> &boundIds = m_cycleBoundIds;
    boundIds.clear();
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (bound[i])
            boundIds.emplace_back(binding[i].terId(), binding[i].srcId());
    std::sort(boundIds.begin(), boundIds.end());
    // Rotating rectangles keep the terminal they showed while it is still
    // waiting, so a join or a leave does not reshuffle the others.
    // A rectangle's stored entry (the first of its rectangle) mostly stands
    // at the rectangle's own place: while every entry before it stands at
    // its own rectangle's and no two shown rectangles are the same, no entry
    // before it can be this rectangle's, and the others are not searched.
    std::size_t entriesInPlace = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (bound[i])
            continue;
        const RRtcModeRectSelect *stored = nullptr;
        if (m_shownRectsDistinct) {
            while (entriesInPlace < i && entriesInPlace < m_mode_rect_select_beans.size() &&
                   sameRect(m_mode_rect_select_beans[entriesInPlace], rects[entriesInPlace]))
                ++entriesInPlace;
            if (entriesInPlace == i && i < m_mode_rect_select_beans.size() &&
                sameRect(m_mode_rect_select_beans[i], rects[i]))
                stored = &m_mode_rect_select_beans[i];
        }
        if (!stored)
            for (const RRtcModeRectSelect &e : m_mode_rect_select_beans)
                if (sameRect(e, rects[i])) {
                    stored = &e;
                    break;
                }
        if (!stored)
            continue;
        const RTermSrcId &was = stored->rectSelectBean().termId();
        const std::pair<std::uint32_t, int> wasIds(was.terId(), was.srcId());
        if (was.terId() != 0 && !std::binary_search(boundIds.begin(), boundIds.end(), wasIds) &&
            std::find(m_pollTermIds.read().begin(), m_pollTermIds.read().end(), was) !=
                m_pollTermIds.read().end()) {
            take(i, was);
            boundIds.insert(std::lower_bound(boundIds.begin(), boundIds.end(), wasIds), wasIds);
        }
    }
    // Then the waiting terminals in their order: the waiting list without
    // the sources bound so far, kept while both are as they were.
    std::list<RTermSrcId> &waiting = m_cycleWaitingTerms;
    // Entries a cycle held apart and did not put back (it ended early) make
    // the kept list incomplete: it is made again.
    if (!m_cycleWaitingTaken.empty()) {
        m_cycleWaitingTermsSpare.splice(m_cycleWaitingTermsSpare.end(), m_cycleWaitingTaken);
        m_waitingMadeStamp = 0;
    }
    if (m_waitingMadeStamp == 0 || m_waitingMadeStamp != m_pollTermIds.stamp() ||
        boundIds != m_waitingMadeBound) {
        // Made over the entries of the last one's.
        m_cycleWaitingTermsSpare.splice(m_cycleWaitingTermsSpare.end(), waiting);
        for (const RTermSrcId &w : m_pollTermIds.read()) {
            if (std::binary_search(boundIds.begin(), boundIds.end(),
                                   std::make_pair(w.terId(), w.srcId())))
                continue;
            if (m_cycleWaitingTermsSpare.empty()) {
                waiting.push_back(w);
            } else {
                waiting.splice(waiting.end(), m_cycleWaitingTermsSpare,
                               m_cycleWaitingTermsSpare.begin());
                waiting.back() = w;
            }
        }
        m_waitingMadeBound = boundIds;
        m_waitingMadeStamp = m_pollTermIds.stamp();
    }
    // Those bound now are held apart until the cycle's polling has seen the
    // rest, then go back in front for the next cycle.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (bound[i] || waiting.empty())
            continue;
        take(i, waiting.front());
        m_cycleWaitingTaken.splice(m_cycleWaitingTaken.end(), waiting, waiting.begin());
    }

    // Each rectangle's new binding is made in one bean kept for the loop:
    // the rectangle entry itself is not copied, and the name is written over
    // the bean's own storage.
    RRtcRectSelectBean bean;
    RTermSrcId source;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        source.setTerId(binding[i].terId());
        source.setSrcId(binding[i].srcId());
        if (source.terId() != 0) {
            const Zq::RRazUvodaItemState &state = cycleTermState(c, source.terId());
            // A rectangle that goes on showing the same source only has its
            // time renewed: its binding is not built, names and all.
            if (stateOf[i] < 0 && renewsUnchangedBinding(rects[i], source, i, state))
                continue;
            source.setSuid(state.suid());
            source.setName(state.nickName());
        } else {
            source.setSuid(binding[i].suid());
            source.setName(binding[i].name());
        }
        bean = rects[i].rectSelectBean();
        bean.setTermId(source);
        if (stateOf[i] >= 0)
            bean.setMode(stateOf[i]);
        if (big[i] == kBoundBig)
            bean.setIsBigRect(true);
        updateModeRectSelectBean(rects[i], bean, i, own);
        if (big[i] == kFixedShownBig)
            showFixedEntryBig(rects[i]);
    }
    m_cycleWaiting = !waiting.empty();
    cyclePolling(waiting, options);
    waiting.splice(waiting.begin(), m_cycleWaitingTaken);
    // A poll list the service issued anew: its step, the list as issued and
    // the list as this terminal keeps it go into the step log, once.
    if (c->isNextPoll()) {
        c->updateIsNextPoll(false);
        writeStepLog(c->selectPollStep());
        writeLine(kIssuedPollListHeader);
        writeLog(c->selectWaitTerminals());
        writeLine(kKeptPollListHeader);
        writeLog(m_pollTermIds.read());
    }
    handleSpeaker(options);
    // A shown mode (another screen) in which nothing is bound shows the own
    // video, in its big rectangle or else its rectangle 0, so that no
    // screen of this terminal stays empty; where the rectangles are filled
    // in order, in its first free rectangle (state 8) before those.
    if (own.terId() != 0 && online(own)) {
        for (Zq::eRtcMode mode : c->selectShowMode()) {
            const bool showsSomebody =
                std::any_of(m_mode_rect_select_beans.begin(), m_mode_rect_select_beans.end(),
                            [this, mode](const RRtcModeRectSelect &e) ZQ_REQUIRES(m_lock) {
                                return e.mode() == mode && entryFillsItsScreen(e.rectSelectBean());
                            });
            if (showsSomebody)
                continue;
            // Where the rectangles are filled in order, one held for nobody
            // (a reservation for a user not yet in) is not free for it.
            const auto candidate = [&](std::size_t i) ZQ_REQUIRES(m_lock) {
                return rects[i].mode() == mode && !(inOrder && bound[i]);
            };
            std::size_t at = rects.size();
            for (std::size_t i = 0; i < rects.size() && at == rects.size() && inOrder; ++i)
                if (candidate(i) &&
                    (stateOf[i] >= 0 ? stateOf[i] : rects[i].rectSelectBean().mode()) == 8)
                    at = i;
            for (std::size_t i = 0; i < rects.size() && at == rects.size(); ++i)
                if (candidate(i) && rects[i].rectSelectBean().isBigRect())
                    at = i;
            for (std::size_t i = 0; i < rects.size() && at == rects.size(); ++i)
                if (candidate(i) && rects[i].rectSelectBean().rectId() == 0)
                    at = i;
            if (at == rects.size())
                continue;
            const Zq::RRazUvodaItemState &state = cycleTermState(c, own.terId());
            RTermSrcId placed(own.terId(), own.srcId(), state.suid());
            placed.setName(state.nickName());
            updateModeRectSelectBean(
                rects[at],
                RRtcRectSelectBean(rects[at].rectSelectBean().rectId(), 3, placed, false, -1), at,
                own);
        }
    }
    if (makeRenderBeans)
        createBindResult();
    m_firstRound = false;
    rtraceLog(1, "rselectvideothread function-- {0} end",
              "Zq::RRtc::RSelectVideoThread::updateModeRects");
}

RTermSrcId RSelectVideoThread::rollCallPartner(RRazUvodaCache *c, std::uint32_t own)
{
    const slothjson::RRtcRollCallStateOption_t status = c->selectRollCallStatus();
    const slothjson::RRollCallStateOption_t &roll = status.rollcalloption;
    if (!roll.isrollcall)
        return RTermSrcId();
    const int calledSuid = roll.curterinfo.term.suid;
    const Zq::RRazUvodaItemState called =
        calledSuid > 0 ? c->termStatefromSuid(calledSuid) : Zq::RRazUvodaItemState();
    const std::uint32_t calledId = called.terId();
    const std::uint32_t caller =
        roll.maintermid > 0 ? static_cast<std::uint32_t>(roll.maintermid) : 0;
    rtraceLog(2,
              "handleSpecialVideoV4::localId:{0},rollCallId:{1}, curRollcall:{2},isbroadcast:{3}",
              own, caller, calledId, roll.isbroadcast);
    if (calledId != 0) {
        const int video = called.selectPrimryVideoId();
        const auto kept =
            std::find_if(m_rollCallMap.begin(), m_rollCallMap.end(),
                         [calledSuid](const RollCallEntry &e) { return e.suid == calledSuid; });
        if (kept != m_rollCallMap.end()) {
            kept->terId = calledId;
            kept->videoId = video;
        } else {
            m_rollCallMap.push_back(RollCallEntry{calledSuid, calledId, video});
        }
    }
    for (const RollCallEntry &e : m_rollCallMap)
        rtraceLog(2, "handleSpecialVideoV4::rollmap::suid:{0},termId:{1}, videoId:{2}", e.suid,
                  e.terId, e.videoId);
    // A terminal's primary video, when the terminal is online.
    const auto shownOf = [&](std::uint32_t terId) ZQ_REQUIRES(m_lock) {
        if (terId == 0)
            return RTermSrcId();
        const Zq::RRazUvodaItemState &state = cycleTermState(c, terId);
        if (!state.isOnline())
            return RTermSrcId();
        return RTermSrcId(terId, state.selectPrimryVideoId(), state.suid());
    };
    const RTermSrcId callerShown = shownOf(caller);
    RTermSrcId partner;
    if (own == caller || (calledId != own && roll.isbroadcast))
        partner = called.isOnline() ? shownOf(calledId) : RTermSrcId();
    else
        partner = callerShown;
    if (partner.terId() == 0) {
        // Nobody of the two to show: the last member of the roll still
        // online, unless the one called went and what this terminal sees of
        // that member is still open (the caller is shown then).
        std::optional<Zq::RRazUvodaItemState> fallback;
        bool calledWent = false;
        for (auto it = m_rollCallMap.begin(); it != m_rollCallMap.end();) {
            const Zq::RRazUvodaItemState member = c->termStatefromSuid(it->suid);
            if (member.isOnline()) {
                fallback = member;
                ++it;
                continue;
            }
            // The one called stays listed while it is the one called, so
            // that the next cycles decide alike; others who went leave it.
            if (it->suid != calledSuid || it->terId == 0) {
                it = m_rollCallMap.erase(it);
                continue;
            }
            const RollCallEntry went = *it;
            calledWent = true;
            // The terminal id the member had may be another member's by
            // now (a restarted call server numbers the terminals afresh):
            // what is seen under it then is not that member's.
            const Zq::RRazUvodaItemState &holder = cycleTermState(c, went.terId);
            if (!holder.isOnline() || holder.suid() == went.suid) {
                const RRazUvodaSelectBean seen = c->maxSee(RTermSrcId(went.terId, went.videoId));
                if (seen.isValid() && !seen.isClose())
                    fallback.reset();
            }
            break;
        }
        if (calledWent && fallback && fallback->isOnline())
            partner = shownOf(fallback->terId());
        else
            partner = callerShown;
    }
    if (partner.terId() != 0)
        rtraceLog(2, "handleSpecialVideoV4::rollcall after::termId:{0}", partner.terId());
    return partner;
}

int RSelectVideoThread::getNeedDelayVideo(int height)
{
    switch (height) {
    case 0:
        return 0;
    case 90:
        return 1;
    case 144:
        return 2;
    case 180:
        return 3;
    case 216:
        return 4;
    case 240:
        return 5;
    case 270:
        return 6;
    case 360:
        return 7;
    case 480:
        return 8;
    case 540:
        return 9;
    case 720:
        return 10;
    case 1080:
        return 11;
    case 2160:
        return 13;
    case 4320:
        return 14;
    default:
        return 7;
    }
}

bool RSelectVideoThread::oldKeepStill(const RTermSrcId &source) const
{
    RRazUvodaCache *c = const_cast<RSelectVideoThread *>(this)->cache();
    if (!c || source == m_oldSpeakerId)
        return false;
    const RRazUvodaSelectBean mine = c->maxSee(source);
    const RRazUvodaSelectBean old = c->maxSee(m_oldSpeakerId);
    if (mine.isClose() || old.isClose())
        return false;
    return mine.videoParam().video_type >= old.videoParam().video_type;
}

void RSelectVideoThread::handleReplayDelay(const std::list<RTermSrcId> &terms,
                                           const std::vector<RRtcModeRectSelect> &rects,
                                           const std::vector<unsigned char> &bound,
                                           const std::vector<RTermSrcId> &binding,
                                           const slothjson::RSelectVideoOptions_t &options)
{
    RRazUvodaCache *c = cache();
    const RTermSrcId d0 = m_destSpeakId;
    const RTermSrcId n = m_speakerId;
    if ((m_oldSpeakerId.terId() == 0 && m_oldSpeakerId.srcId() == 0) ||
        (m_oldSpeakerId.terId() == n.terId() && (m_oldSpeakerId.srcId() == RTermSrcId::kAnySource ||
                                                 n.srcId() == RTermSrcId::kAnySource)) ||
        !isInTermList(m_oldSpeakerId, terms))
        m_oldSpeakerId = n;
    // The old speaker shown in a fixed rectangle needs no hand-over.
    const RTermSrcId oldSpeaker = m_oldSpeakerId;
    const bool oldInFixed =
        std::any_of(m_mode_rect_select_beans.begin(), m_mode_rect_select_beans.end(),
                    [&oldSpeaker](const RRtcModeRectSelect &e) {
                        const int rs = e.rectSelectBean().mode();
                        return (rs == 4 || rs == 7) && e.rectSelectBean().termId() == oldSpeaker;
                    });
    bool delay = false;
    if (m_oldSpeakerId != n && !oldInFixed) {
        if (d0.terId() == 0 || d0 == m_oldSpeakerId)
            m_destSpeakId = n;
        // The rectangle the new speaker takes: the largest that shows it.
        int k = 0;
        int longest = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (!bound[i] || binding[i] != n)
                continue;
            const RRect r = rects[i].rect();
            const int side = std::max(r.width, r.height);
            if (side > longest) {
                longest = side;
                k = RRtcModeRectSelect::makeVideoType(r, n, std::min(r.width, r.height) == 0, true);
            }
        }
        k = std::min(k, m_maxSelectLevel);
        const int newClass = c->maxSee(n).videoParam().video_type;
        const int oldClass = c->maxSee(m_oldSpeakerId).videoParam().video_type;
        const int relay = getNeedDelayVideo(options.relayvideoreachbase);
        const int need = getNeedDelayVideo(options.needdelayvideobase);
        if (cycleTermState(c, n.terId()).videoState(n.srcId()) == Zq::Open && mayDelaySpeaker(n)) {
            delay =
                m_speakDelay || (k >= need && newClass < relay && newClass < k && oldClass >= need);
        }
    } else if (m_destSpeakId.terId() != 0 && m_destSpeakId != n) {
        m_destSpeakId = RTermSrcId();
    }
    if (delay && !m_speakDelay)
        rtraceLog(2, "RSelectVideoThread::handleReplayDelay::delay oldSpeaker:{0}, newSpeaker:{1}",
                  m_oldSpeakerId.terId(), n.terId());
    m_speakDelay = delay;
    m_replayWait = d0 != n && (m_speakDelay || oldKeepStill(n));
}

namespace {

// Whether `seen` holds the (terminal, source) pairs of `list` in its order;
// `seen` becomes them.
bool sameIds(const std::list<RTermSrcId> &list, std::vector<std::pair<std::uint32_t, int>> &seen)
{
    bool same = seen.size() == list.size();
    std::size_t i = 0;
    for (auto it = list.begin(); same && it != list.end(); ++it, ++i)
        same = seen[i].first == it->terId() && seen[i].second == it->srcId();
    if (same)
        return true;
    seen.clear();
    for (const RTermSrcId &t : list)
        seen.emplace_back(t.terId(), t.srcId());
    return false;
}

} // namespace

void RSelectVideoThread::handleWaitTerminals(const std::list<RTermSrcId> &candidates)
{
    // The step is decided by the ids alone (of the candidates, of the
    // waiting list and of the two speakers) and, without a speaker swap,
    // leaves a list it made as it is: with the same candidates and the list
    // it left, it has nothing to do. Both are compared in one walk each.
    // Both comparisons run, so that each kept copy is brought up to date.
    // The binding's own candidates and the waiting list are not walked
    // while their stamps say they are those the copies were made of.
    const bool ownCandidates = &candidates == &m_cycleCandidates && m_candidatesMade.valid;
    const bool sameCandidates =
        (ownCandidates && m_waitSeen.candidatesStamp == m_candidatesMade.stamp) ||
        sameIds(candidates, m_waitSeen.candidates);
    m_waitSeen.candidatesStamp = ownCandidates ? m_candidatesMade.stamp : 0;
    const bool sameWaiting = m_waitSeen.waitingStamp == m_pollTermIds.stamp() ||
                             sameIds(m_pollTermIds.read(), m_waitSeen.waiting);
    m_waitSeen.waitingStamp = m_pollTermIds.stamp();
    if (m_waitSeen.valid && sameCandidates && sameWaiting && !m_replayWait &&
        m_waitSeen.oldSpeaker == m_oldSpeakerId && m_waitSeen.speaker == m_speakerId)
        return;
    waitTerminalsFrom(candidates);
    sameIds(m_pollTermIds.read(), m_waitSeen.waiting);
    m_waitSeen.waitingStamp = m_pollTermIds.stamp();
    m_waitSeen.oldSpeaker = m_oldSpeakerId;
    m_waitSeen.speaker = m_speakerId;
    m_waitSeen.valid = !m_replayWait;
}

void RSelectVideoThread::waitTerminalsFrom(const std::list<RTermSrcId> &candidates)
{
    // Entries of terminal 0, source 0 stand for nobody.
    const auto somebody = [](const RTermSrcId &t) { return !(t.terId() == 0 && t.srcId() == 0); };
    const RTermListIndex candidate(candidates, somebody);
    std::list<RTermSrcId> &poll = m_pollTermIds.write();
    if (candidate.empty()) {
        poll.clear();
        return;
    }
    RTermListIndex waiting(poll);
    for (const RTermSrcId &t : candidates) {
        if (somebody(t) && !waiting.contains(t)) {
            poll.push_back(t);
            waiting.add(t);
        }
    }
    if (m_replayWait) {
        auto o = std::find(poll.begin(), poll.end(), m_oldSpeakerId);
        auto n = std::find(poll.begin(), poll.end(), m_speakerId);
        if (o != poll.end())
            *o = m_speakerId;
        if (n != poll.end())
            *n = m_oldSpeakerId;
    }
    poll.remove_if([&](const RTermSrcId &w) { return !candidate.contains(w); });
    // The old speaker (never terminal 0) is among the candidates.
    if (m_oldSpeakerId != m_speakerId && m_oldSpeakerId.terId() != 0 &&
        std::find(candidates.begin(), candidates.end(), m_oldSpeakerId) != candidates.end() &&
        std::find(poll.begin(), poll.end(), m_oldSpeakerId) == poll.end())
        poll.push_back(m_oldSpeakerId);
}

void RSelectVideoThread::handleWaitTerminals_Auto(const std::list<RTermSrcId> &candidates)
{
    // Entries of terminal 0, source 0 stand for nobody.
    std::list<RTermSrcId> terms;
    for (const RTermSrcId &t : candidates)
        if (!(t.terId() == 0 && t.srcId() == 0))
            terms.push_back(t);
    const std::list<RTermSrcId> &before = m_pollTermIds.read();
    std::list<RTermSrcId> wait = terms.empty() ? std::list<RTermSrcId>() : before;
    if (!terms.empty()) {
        const std::list<RTermSrcId> waiting = wait;
        for (const RTermSrcId &t : terms)
            if (!isInTermListTakeShare(t, waiting))
                wait.push_back(t);
        wait.remove_if([&](const RTermSrcId &w) { return !isInTermListTakeShare(w, terms); });
    }
    // The list's stamp tells later steps it changed: a steady cycle keeps it.
    if (wait != before)
        m_pollTermIds.write() = std::move(wait);
}

bool RSelectVideoThread::isInTermListTakeShare(const RTermSrcId &id,
                                               const std::list<RTermSrcId> &list)
{
    for (const RTermSrcId &e : list) {
        if (e.terId() != id.terId())
            continue;
        if (e.srcId() == id.srcId() ||
            (id.srcId() == RTermSrcId::kAnySource && e.srcId() != kShare) ||
            (e.srcId() == RTermSrcId::kAnySource && id.srcId() != kShare))
            return true;
    }
    return false;
}

void RSelectVideoThread::syncWaitTerminals(const std::list<RTermSrcId> &candidates,
                                           const std::list<RTermSrcId> &autos,
                                           std::list<RTermSrcId> wait, const RTermSrcId &content,
                                           bool topUp, std::size_t freeRects)
{
    const RTermListIndex candidate(candidates);
    wait.remove_if([&](const RTermSrcId &w) { return !candidate.contains(w); });
    RTermListIndex waiting(wait);
    for (const RTermSrcId &t : candidates) {
        if (isInTermListTakeShare(t, autos) && !waiting.contains(t)) {
            wait.push_front(t);
            waiting.add(t);
        }
    }
    std::list<RTermSrcId> &poll = m_pollTermIds.write();
    poll = std::move(wait);
    if (content.terId() != 0 &&
        std::find(candidates.begin(), candidates.end(), content) != candidates.end() &&
        !waiting.contains(content))
        poll.push_back(content);
    poll.remove_if([&](const RTermSrcId &w) { return !candidate.contains(w); });
    if (!topUp || poll.size() >= freeRects || poll.size() >= candidates.size())
        return;
    // The issued list fell short of the rectangles: an error of the list.
    for (const RTermSrcId &w : poll)
        rtraceLog(4, "RSelectVideoThreadV4::updateModeRects::waitListErr::termId:{0}", w.terId());
    RRazUvodaCache *c = cache();
    const bool filtered = cycleFiltersNoVideo();
    std::size_t wanted = freeRects - poll.size();
    for (auto t = candidates.begin(); t != candidates.end() && wanted > 0; ++t) {
        if (isInTermListTakeShare(*t, poll))
            continue;
        if (filtered && !isContent(*t) &&
            (!c || cycleTermState(c, t->terId()).videoState(t->srcId()) != Zq::Open))
            continue;
        poll.push_back(*t);
        --wanted;
    }
}

bool RSelectVideoThread::cycleChairSynced()
{
    RRazUvodaCache *c = cache();
    return c && c->isChairMode() && !c->isShowLocalLayout();
}

void RSelectVideoThread::handleWaitTerminals_V3(const std::list<RTermSrcId> &candidates,
                                                std::size_t freeRects)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const RTermSrcId old = m_oldSpeakerId;
    const RTermSrcId spk = m_speakerId;
    const bool filtered = cycleFiltersNoVideo();
    // A source shows (content has no camera of its own).
    const auto open = [&](const RTermSrcId &t) ZQ_REQUIRES(m_lock) {
        return isContent(t) || cycleTermState(c, t.terId()).videoState(t.srcId()) == Zq::Open;
    };
    const auto loose = [](const RTermSrcId &a, const RTermSrcId &b) {
        return a == b || (a.terId() == b.terId() && (a.srcId() == RTermSrcId::kAnySource ||
                                                     b.srcId() == RTermSrcId::kAnySource));
    };
    std::list<RTermSrcId> wait = c->selectWaitTerminals();
    // Locked in the previous cycle and no longer.
    std::list<RTermSrcId> unlocked = m_fixedTermIds;
    unlocked.remove_if([&](const RTermSrcId &f)
                           ZQ_REQUIRES(m_lock) { return isInTermList(f, m_lockTermIds); });
    // The locked ones leave the list; one no longer locked takes a place so
    // freed.
    for (const RTermSrcId &l : m_lockTermIds) {
        const auto found = std::find_if(wait.begin(), wait.end(),
                                        [&](const RTermSrcId &e) { return loose(e, l); });
        if (found == wait.end())
            continue;
        auto moved = wait.end();
        if (!unlocked.empty())
            moved = std::find_if(wait.begin(), wait.end(),
                                 [&](const RTermSrcId &e) { return loose(e, unlocked.front()); });
        if (moved != wait.end() && moved != found) {
            found->setTerId(moved->terId());
            found->setSrcId(moved->srcId());
            wait.erase(moved);
            unlocked.pop_front();
        } else {
            wait.erase(found);
        }
    }
    if (m_replayWait) {
        // A speaker change waiting for its stream: the two trade places.
        const auto o = std::find_if(wait.begin(), wait.end(),
                                    [&](const RTermSrcId &e) { return e.terId() == old.terId(); });
        const auto n = std::find_if(wait.begin(), wait.end(),
                                    [&](const RTermSrcId &e) { return e.terId() == spk.terId(); });
        if (o != wait.end())
            *o = spk;
        if (n != wait.end())
            *n = old;
    } else if (spk.terId() != 0 && isInTermList(spk, wait)) {
        wait.remove(spk);
    }
    // The old speaker queues again.
    if (old.terId() != spk.terId() && old.terId() != 0 && (!filtered || open(old)) &&
        !isInTermList(old, wait) && isInTermList(old, candidates))
        wait.push_back(old);
    // The own terminal never waits.
    const RTermSrcId own = roleSource(Zq::eTerminalType_Own);
    if (own.terId() != 0 && isInTermList(own, wait))
        wait.remove(own);
    wait.remove_if([&](const RTermSrcId &w) ZQ_REQUIRES(m_lock) {
        return !isInTermList(w, candidates) || (filtered && !open(w));
    });
    // Fewer waiting than rectangles to fill while others are there: the
    // issued list fell short, and the candidates fill it up.
    if (wait.size() < freeRects && candidates.size() > wait.size()) {
        for (const RTermSrcId &w : wait)
            rtraceLog(3, "RSelectVideoThreadV4::updateModeRects::waitListErr::termId:{0}",
                      w.terId());
        std::size_t wanted = freeRects - wait.size();
        for (auto t = candidates.begin(); t != candidates.end() && wanted > 0; ++t) {
            if (isInTermList(*t, wait) || (filtered && !open(*t)))
                continue;
            wait.push_back(*t);
            --wanted;
        }
    }
    // Written only when it changed: what the cycle made of the list is kept
    // while it stays.
    const std::list<RTermSrcId> &kept = m_pollTermIds.read();
    const bool same = std::equal(wait.begin(), wait.end(), kept.begin(), kept.end(),
                                 [](const RTermSrcId &a, const RTermSrcId &b) {
                                     return a == b && a.suid() == b.suid() && a.name() == b.name();
                                 });
    if (!same)
        m_pollTermIds.write() = std::move(wait);
}

void RSelectVideoThread::replaceWaitTerminal(const RTermSrcId &oldId, const RTermSrcId &newId)
{
    std::list<RTermSrcId> &poll = m_pollTermIds.write();
    poll.remove(newId);
    auto at = std::find(poll.begin(), poll.end(), oldId);
    if (at != poll.end()) {
        *at = newId;
        poll.push_back(oldId);
    } else {
        poll.push_front(newId);
    }
}

void RSelectVideoThread::handlePolling(const std::list<RTermSrcId> &waiting,
                                       const slothjson::RSelectVideoOptions_t &options)
{
    if (waiting.empty())
        return;
    // The waiting terminals are taken in their order, the list left as it is.
    auto nextWaiting = waiting.begin();
    const std::int64_t period = options.pollduration;
    const std::int64_t now = m_clock.nowMs();
    for (RRtcModeRectSelect &e : m_mode_rect_select_beans) {
        RRtcRectSelectBean bean = e.rectSelectBean();
        if ((bean.mode() != 5 && bean.mode() != 6) || bean.isBigRect() ||
            bean.termId().terId() == 0)
            continue;
        if (e.elapsed() - e.bgnElapsed() <= period)
            continue;
        if (nextWaiting != waiting.end()) {
            const RTermSrcId next = *nextWaiting++;
            replaceWaitTerminal(bean.termId(), next);
            RTermSrcId shown = next;
            if (RRazUvodaCache *c = cache()) {
                const Zq::RRazUvodaItemState state = c->termState(next.terId());
                shown.setSuid(state.suid());
                shown.setName(state.nickName());
            }
            rtraceLog(3,
                      "handlePolling::setElapsed::mode:{0},rectId:{1},termId:{2},oldBeginTime:{3}, "
                      "begintime:{4},endTime:{5}",
                      bean.mode(), bean.rectId(), next.terId(), e.bgnElapsed(), now, now);
            bean.setTermId(shown);
            e.setRectSelectBean(bean);
            e.setBgnElapsed(now);
            e.setElapsed(now);
        } else {
            // Nobody waits: look again after half a period.
            const std::int64_t begin = now - period / 2;
            rtraceLog(
                3,
                "handlePolling::setElapsed2::mode:{0},rectId:{1},termId:{2},oldBeginTime:{3}, "
                "begintime:{4},endTime:{5}",
                bean.mode(), bean.rectId(), bean.termId().terId(), e.bgnElapsed(), begin,
                e.elapsed());
            e.setBgnElapsed(begin);
        }
    }
}

void RSelectVideoThread::rotatePolledRects(const std::list<RTermSrcId> &waiting,
                                           const std::vector<RRtcModeRectSelect> &polled)
{
    if (waiting.empty())
        return;
    RRazUvodaCache *c = cache();
    const auto entryOf = [this](const RRtcModeRectSelect &r) ZQ_REQUIRES(m_lock) {
        for (RRtcModeRectSelect &e : m_mode_rect_select_beans)
            if (e.mode() == r.mode() && e.rectSelectBean().rectId() == r.rectSelectBean().rectId())
                return &e;
        return static_cast<RRtcModeRectSelect *>(nullptr);
    };
    // Only rectangles that show a waiting terminal (or nobody) rotate: the
    // own video, the speaker, content and locks stay where the binding put
    // them, or they would be bound again next cycle and push another out.
    std::vector<RRtcModeRectSelect *> rotating;
    for (const RRtcModeRectSelect &r : polled) {
        RRtcModeRectSelect *e = entryOf(r);
        const RTermSrcId shows = e ? e->rectSelectBean().termId() : RTermSrcId();
        const std::list<RTermSrcId> &poll = m_pollTermIds.read();
        if (e && (shows.terId() == 0 || std::find(poll.begin(), poll.end(), shows) != poll.end()))
            rotating.push_back(e);
    }
    std::list<RTermSrcId> queue = waiting;
    for (RRtcModeRectSelect *e : rotating)
        if (e->rectSelectBean().termId().terId() != 0)
            queue.push_back(e->rectSelectBean().termId());
    m_pollTermIds.write() = queue;
    const std::int64_t now = m_clock.nowMs();
    auto next = queue.begin();
    for (RRtcModeRectSelect *e : rotating) {
        if (next == queue.end())
            continue;
        RTermSrcId shown = *next++;
        if (c && shown.terId() != 0) {
            const Zq::RRazUvodaItemState state = c->termState(shown.terId());
            shown.setSuid(state.suid());
            shown.setName(state.nickName());
        }
        RRtcRectSelectBean bean = e->rectSelectBean();
        rtraceLog(3, "handlePolling_V4::mode:{0},rectId:{1},termId:{2}", e->mode(), bean.rectId(),
                  shown.terId());
        bean.setTermId(shown);
        e->setRectSelectBean(bean);
        e->setBgnElapsed(now);
        e->setElapsed(now);
    }
}

void RSelectVideoThread::handleSpeaker(const slothjson::RSelectVideoOptions_t &options)
{
    RRazUvodaCache *c = cache();
    const RTermSrcId n = m_speakerId;
    if (n.terId() == 0)
        return;
    const std::int64_t now = m_clock.nowMs();
    const auto switchNow = [&]() ZQ_REQUIRES(m_lock) {
        m_sendMessageFlag = true;
        m_speakBgnElapsed = m_speakElapsed;
        m_oldSpeakerId = n;
        m_speakDelay = false;
        m_destSpeakId = RTermSrcId();
        c->removeTerminalReceiveStreamInfo(n);
    };
    if (m_speakDelay) {
        m_speakElapsed = now;
        const RRtcStreamInfo got = c->selectTerminalReceiveStreamInfo(n);
        const RRazUvodaSelectBean want = c->maxSee(n);
        const int shorter = std::min(got.width(), got.height());
        const int wanted = static_cast<int>(std::min(want.width(), want.height()));
        const bool reached = shorter >= options.relayvideoreachbase ||
                             (shorter > 0 && shorter >= wanted && want.replaceTId().terId() != 0);
        m_speakerReplay = reached;
        if (reached || m_speakElapsed - m_speakBgnElapsed > options.delaytimeoutduration) {
            rtraceLog(2, "RSelectVideoThread::handleSpeaker::switch speaker:{0}, reached:{1}",
                      n.terId(), reached);
            switchNow();
            return;
        }
        if (m_destSpeakId.terId() != 0 && m_destSpeakId != n && m_destSpeakId != m_oldSpeakerId) {
            m_destSpeakId = n;
            m_speakElapsed = now;
            m_speakBgnElapsed = now;
        }
        return;
    }
    if (m_oldSpeakerId != n && c->termState(n.terId()).videoState(n.srcId()) != Zq::Open)
        switchNow();
    m_speakElapsed = now;
    m_speakBgnElapsed = m_speakElapsed;
}

// A polled rectangle (5, not the big one) or a speaker's (1) that goes on
// showing the same source keeps its binding: only its time is renewed.
bool RSelectVideoThread::onlyRenewsItsTime(const RRtcRectSelectBean &was, Zq::eRtcRectState mode,
                                           const RTermSrcId &source)
{
    return was.termId() == source && was.mode() == mode &&
           ((mode == 5 && !was.isBigRect()) || mode == 1);
}

bool RSelectVideoThread::renewsUnchangedBinding(const RRtcModeRectSelect &sel,
                                                const RTermSrcId &source, std::size_t hint,
                                                const Zq::RRazUvodaItemState &state)
{
    // Only the entry where the rectangle stands in the binding order, which
    // updateModeRectSelectBean would take first; any other case goes there.
    if (hint >= m_mode_rect_select_beans.size())
        return false;
    RRtcModeRectSelect &stored = m_mode_rect_select_beans[hint];
    const RRtcRectSelectBean &bean = sel.rectSelectBean();
    if (stored.mode() != sel.mode() || stored.rectSelectBean().rectId() != bean.rectId())
        return false;
    if (!onlyRenewsItsTime(stored.rectSelectBean(), bean.mode(), source))
        return false;
    const RTermSrcId &was = stored.rectSelectBean().termId();
    if (was.suid() != state.suid())
        return false;
    stored.setElapsed(m_clock.nowMs());
    return true;
}

void RSelectVideoThread::updateModeRectSelectBean(const RRtcModeRectSelect &sel,
                                                  const RRtcRectSelectBean &bean, std::size_t hint,
                                                  const RTermSrcId &local)
{
    const std::int64_t now = m_clock.nowMs();
    const RTermSrcId &source = bean.termId();
    const auto isStored = [&](const RRtcModeRectSelect &e) {
        return e.mode() == sel.mode() && e.rectSelectBean().rectId() == bean.rectId();
    };
    // The entry of the rectangle mostly stands where the rectangle stands in
    // the binding order; else it is looked for.
    RRtcModeRectSelect *stored = nullptr;
    if (hint < m_mode_rect_select_beans.size() && isStored(m_mode_rect_select_beans[hint])) {
        stored = &m_mode_rect_select_beans[hint];
    } else {
        const auto it = std::find_if(m_mode_rect_select_beans.begin(),
                                     m_mode_rect_select_beans.end(), isStored);
        if (it != m_mode_rect_select_beans.end())
            stored = &*it;
    }
    if (stored && !mergesStoredEntry(stored->rectSelectBean()))
        stored = nullptr;
    if (!stored) {
        if (!keepsNewEntry(bean))
            return;
        // A binding that replaces takes the place of the rectangle's entry.
        if (!mergesStoredEntry(bean)) {
            const auto it = std::find_if(m_mode_rect_select_beans.begin(),
                                         m_mode_rect_select_beans.end(), isStored);
            if (it != m_mode_rect_select_beans.end())
                m_mode_rect_select_beans.erase(it);
        }
        RRtcModeRectSelect fresh = sel;
        fresh.setRectSelectBean(bean);
        fresh.setElapsed(now);
        fresh.setBgnElapsed(now);
        m_mode_rect_select_beans.push_back(fresh);
        return;
    }
    // Read before the stored entry takes the new binding at the end.
    const RRtcRectSelectBean &was = stored->rectSelectBean();
    // Only while the same member holds the terminal: a terminal id given to
    // another user takes that user's id and name.
    if (onlyRenewsItsTime(was, bean.mode(), source) && was.termId().suid() == source.suid()) {
        stored->setElapsed(now);
        return;
    }
    // The first other rectangle of the mode that holds the source (the
    // stored entries do not change before this is read).
    const auto otherPolled = [&]() ZQ_REQUIRES(m_lock) {
        for (const RRtcModeRectSelect &e : m_mode_rect_select_beans)
            if (e.mode() == sel.mode() && e.rectSelectBean().rectId() != bean.rectId() &&
                e.rectSelectBean().termId() == source)
                return e.rectSelectBean().mode() == 5;
        return false;
    };
    bool isNew =
        std::none_of(m_replaceRectSelectBeans.begin(), m_replaceRectSelectBeans.end(),
                     [&](const RRtcModeRectSelect &r) {
                         return r.mode() == sel.mode() && r.rectSelectBean().termId() == source;
                     });
    const auto render = m_mode_render_beans.find(sel.mode());
    if (isNew && render != m_mode_render_beans.end())
        isNew = render->second.selectRectIdsByTerId(source).empty();
    const bool bothPolled = bean.mode() == 5 && otherPolled();
    if (isNew && !bothPolled)
        stored->setBgnElapsed(now);
    if (was.termId() != source && bothPolled && was.termId() != local)
        updateReplaceModeRectSelectBeanVector(*stored);
    stored->setElapsed(now);
    stored->setRectSelectBean(bean);
}

void RSelectVideoThread::showFixedEntryBig(const RRtcModeRectSelect &sel)
{
    const std::int64_t now = m_clock.nowMs();
    for (RRtcModeRectSelect &e : m_mode_rect_select_beans) {
        if (e.mode() != sel.mode() || e.rectSelectBean().rectId() != sel.rectSelectBean().rectId())
            continue;
        RRtcRectSelectBean flagged = e.rectSelectBean();
        flagged.setIsBigRect(true);
        e.setRectSelectBean(flagged);
        e.setBgnElapsed(now);
        e.setElapsed(now);
        return;
    }
}

void RSelectVideoThread::updateReplaceModeRectSelectBeanVector(const RRtcModeRectSelect &displaced)
{
    for (RRtcModeRectSelect &e : m_replaceRectSelectBeans) {
        if (e.mode() == displaced.mode() &&
            e.rectSelectBean().termId() == displaced.rectSelectBean().termId()) {
            e = displaced;
            return;
        }
    }
    m_replaceRectSelectBeans.push_back(displaced);
}

void RSelectVideoThread::createBindResult()
{
    // While a speaker change waits for the new speaker's stream, the old
    // speaker stays where the new one is bound and the other way round,
    // unless either stands in a fixed rectangle.
    bool exchange = m_speakDelay && m_oldSpeakerId.terId() != 0 && m_speakerId.terId() != 0;
    std::optional<RRect> oldRect;
    std::optional<RRect> newRect;
    for (const RRtcModeRectSelect &e : m_mode_rect_select_beans) {
        const RRtcRectSelectBean &b = e.rectSelectBean();
        if ((b.mode() == 4 || b.mode() == 7) &&
            (b.termId() == m_oldSpeakerId || b.termId() == m_speakerId))
            exchange = false;
        if (b.termId() == m_oldSpeakerId && !oldRect)
            oldRect = e.rect();
        if (b.termId() == m_speakerId && !newRect)
            newRect = e.rect();
    }
    // Two rectangles of one geometry gain nothing from the swap.
    if (!swapsEqualRects() && oldRect && newRect && *oldRect == *newRect)
        exchange = false;
    // Beans of the rectangles the last ones were made of take the new
    // bindings in place: every rectangle is written again, none is left
    // over, and no map is built anew.
    // The rectangles are compared where they stand; their list is made only
    // when it changed.
    const auto sameRects = [&]() ZQ_REQUIRES(m_lock) {
        if (!m_renderBeanRects || m_renderBeanRects->size() != m_mode_rect_select_beans.size())
            return false;
        for (std::size_t i = 0; i < m_mode_rect_select_beans.size(); ++i) {
            const RRtcModeRectSelect &e = m_mode_rect_select_beans[i];
            if ((*m_renderBeanRects)[i] != std::make_pair(e.mode(), e.rectSelectBean().rectId()))
                return false;
        }
        return true;
    };
    const bool inPlace = sameRects();
    std::map<Zq::eRtcMode, RRtcModeRenderBean> fresh;
    std::map<Zq::eRtcMode, RRtcModeRenderBean> &beans = inPlace ? m_mode_render_beans : fresh;
    std::vector<std::pair<RTermSrcId, int>> &inserted = m_renderBeanInserted;
    if (!inPlace)
        inserted.clear();
    // In place, the entries up to the first that differs from what was
    // inserted at its place last time are left as they are: a later entry
    // of the same rectangle then still writes last, as it did.
    bool writing = !inPlace || inserted.size() != m_mode_rect_select_beans.size();
    // An entry without a rect id or a terminal: the whole bind result is
    // printed, once.
    bool unbound = false;
    for (std::size_t i = 0; i < m_mode_rect_select_beans.size(); ++i) {
        const RRtcModeRectSelect &e = m_mode_rect_select_beans[i];
        const RRtcRectSelectBean &b = e.rectSelectBean();
        const RTermSrcId *source = &b.termId();
        if (exchange && *source == m_speakerId)
            source = &m_oldSpeakerId;
        else if (exchange && *source == m_oldSpeakerId && b.mode() != 1)
            source = &m_speakerId;
        if (b.rectId() < 0 || source->terId() == 0)
            unbound = true;
        if (!writing) {
            const auto &[was, state] = inserted[i];
            if (state == b.mode() && was == *source && was.suid() == source->suid() &&
                was.name() == source->name())
                continue;
            writing = true;
        }
        auto it = beans.find(e.mode());
        if (it == beans.end())
            it = beans.emplace(e.mode(), RRtcModeRenderBean(e.mode())).first;
        it->second.insert(b.rectId(), *source, b.mode());
        if (i < inserted.size()) {
            inserted[i].first = *source;
            inserted[i].second = b.mode();
        } else {
            inserted.emplace_back(*source, b.mode());
        }
    }
    inserted.resize(m_mode_rect_select_beans.size());
    if (unbound && printsUnboundBindings())
        printRModeRectSelectBean(m_mode_rect_select_beans,
                                 "rselectvideothread::createBindResult _mode_rect_select_beans ");
    if (!inPlace) {
        m_mode_render_beans = std::move(fresh);
        std::vector<std::pair<Zq::eRtcMode, int>> rects;
        rects.reserve(m_mode_rect_select_beans.size());
        for (const RRtcModeRectSelect &e : m_mode_rect_select_beans)
            rects.emplace_back(e.mode(), e.rectSelectBean().rectId());
        m_renderBeanRects = std::move(rects);
    }
}

void RSelectVideoThread::updateBindToCache()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    for (const auto &[mode, bean] : m_mode_render_beans)
        c->updateModeRenderBean(mode, bean);
}

bool RSelectVideoThread::haveChanged(const std::vector<RRtcModeRectSelect> &newBeans,
                                     const std::vector<RRtcModeRectSelect> &oldBeans)
{
    RRazUvodaCache *c = cache();
    if (c && c->is4K() &&
        std::none_of(m_modeInitFinished.begin(), m_modeInitFinished.end(),
                     [](const auto &e) { return e.second; }))
        return false;
    if (m_speakerId != m_seenSpeaker) {
        m_seenSpeaker = m_speakerId;
        return true;
    }
    const std::uint32_t locked = c ? c->selectConfTermIdByType(Zq::eTerminalType_LockFocus) : 0;
    if (locked != m_seenLocked) {
        m_seenLocked = locked;
        return true;
    }
    if (m_sendMessageFlag) {
        m_sendMessageFlag = false;
        return true;
    }
    if (newBeans.size() != oldBeans.size())
        return true;
    if (newBeans.empty())
        return false;
    const auto differ = [&](const RRtcModeRectSelect &p, const RRtcModeRectSelect &q) {
        const RRtcRectSelectBean &x = p.rectSelectBean();
        const RRtcRectSelectBean &y = q.rectSelectBean();
        return p.mode() != q.mode() || x.rectId() != y.rectId() || x.termId() != y.termId() ||
               (comparesSuids() && x.termId().suid() != y.termId().suid()) ||
               x.mode() != y.mode() || x.isBigRect() != y.isBigRect() || p.rect() != q.rect() ||
               p.replaceId() != q.replaceId();
    };
    // Lists of the same rectangles in the same order (most cycles) pair up
    // by place as they would once sorted.
    bool samePlaces = true;
    for (std::size_t i = 0; i < newBeans.size() && samePlaces; ++i)
        samePlaces = newBeans[i].mode() == oldBeans[i].mode() &&
                     newBeans[i].rectSelectBean().rectId() == oldBeans[i].rectSelectBean().rectId();
    if (samePlaces) {
        for (std::size_t i = 0; i < newBeans.size(); ++i)
            if (differ(newBeans[i], oldBeans[i]))
                return true;
        return false;
    }
    const auto order = [](const RRtcModeRectSelect &a, const RRtcModeRectSelect &b) {
        if (a.mode() != b.mode())
            return a.mode() > b.mode();
        return a.rectSelectBean().rectId() < b.rectSelectBean().rectId();
    };
    // Both lists in one order, as pointers: the entries themselves are
    // compared, never copied.
    const auto sorted = [&](const std::vector<RRtcModeRectSelect> &beans) {
        std::vector<const RRtcModeRectSelect *> out;
        out.reserve(beans.size());
        for (const RRtcModeRectSelect &e : beans)
            out.push_back(&e);
        std::stable_sort(out.begin(), out.end(),
                         [&](const RRtcModeRectSelect *l, const RRtcModeRectSelect *r) {
                             return order(*l, *r);
                         });
        return out;
    };
    const std::vector<const RRtcModeRectSelect *> a = sorted(newBeans);
    const std::vector<const RRtcModeRectSelect *> b = sorted(oldBeans);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (differ(*a[i], *b[i]))
            return true;
    return false;
}

// ---- stream requests -------------------------------------------------------

int RSelectVideoThread::streamClassForSize(std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0)
        return 0;
    for (const SizeRow &row : kSizeRows) {
        if (width <= row.width && height <= row.height)
            return row.streamClass;
    }
    return 12;
}

VimoroRtc::RequestVideoParam
RSelectVideoThread::makeSelectVideoParame(const RTermSrcId &source, const RRazUvodaSelectBean &bean,
                                          const Zq::RRazUvodaItemState &state, int maxLevel)
{
    VimoroRtc::RequestVideoParam p;
    if (source.terId() == 0)
        return p;
    p.terId = static_cast<int32_t>(source.terId());
    p.srcid =
        source.srcId() == RTermSrcId::kAnySource ? state.selectPrimryVideoId() : source.srcId();
    p.wnd = nullptr;
    p.low_wnd = nullptr;
    p.delayflag = bean.isDelay() ? 1 : 0;
    p.replaceterid = static_cast<int32_t>(bean.replaceTId().terId());
    if (p.srcid == kShare) {
        p.expectfps = 3;
        p.video_type = bean.width() != 0 && bean.height() != 0 ? 15 : 16;
        return p;
    }
    if (state.videoState(p.srcid) != Zq::Open || bean.width() == 0 || bean.height() == 0)
        p.video_type = 0;
    else
        p.video_type = streamClassForSize(bean.width(), bean.height());
    if (p.video_type > maxLevel)
        p.video_type = maxLevel;
    return p;
}

void RSelectVideoThread::appendSelectParam(const VimoroRtc::RequestVideoParam &param,
                                           Requests &list)
{
    if (param.terId == 0)
        return;
    for (auto &e : list) {
        if (e.terId == param.terId && e.srcid == param.srcid) {
            e = param;
            return;
        }
    }
    list.push_back(param);
}

void RSelectVideoThread::updateSelectVideo(Zq::eRtcMode mode, const RRazUvodaSelectBean &bean,
                                           ModeSelections &map, bool fourK, std::uint32_t ownTermId,
                                           SelectionNodes *spare)
{
    // The source read once; the classes compared without copying requests.
    const RTermSrcId source = bean.tId();
    if (source.terId() == 0 || mode < 0 || mode > 11000)
        return;
    if (!fourK && source.terId() == ownTermId)
        return;
    auto &inner = map[mode];
    const auto it = inner.find(source);
    if (it == inner.end())
        emplaceReusing(inner, source, bean, spare);
    else if (it->second.streamClass() < bean.streamClass())
        it->second = bean;
}

namespace {

// Equal as the map and the table compare them, and with the same user id
// and name: what a reader of the entry sees.
bool sameSource(const RTermSrcId &a, const RTermSrcId &b)
{
    return a == b && a.suid() == b.suid() && a.name() == b.name();
}

bool sameSelection(const RRazUvodaSelectBean &a, const RRazUvodaSelectBean &b)
{
    return a == b && sameSource(a.tId(), b.tId()) && sameSource(a.replaceTId(), b.replaceTId());
}

bool sameSelections(const RVideoTable::Selections &a, const RVideoTable::Selections &b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto &x, const auto &y) {
               return sameSource(x.first, y.first) && sameSelection(x.second, y.second);
           });
}

bool isExtenderMode(Zq::eRtcMode mode)
{
    return mode >= 10001 && mode <= 10003;
}

} // namespace

void RSelectVideoThread::makeWantedRow(const RRtcModeRectSelect &r, WantedRow &row, bool &changed,
                                       std::uint32_t projector, std::uint32_t ownTerId,
                                       WantedEntries *dirty)
{
    RRazUvodaCache *c = cache();
    const RRtcRectSelectBean &b = r.rectSelectBean();
    const RTermSrcId &bound = b.termId();
    const bool gathered = bound.terId() != 0 && b.mode() != 6 && b.mode() != 7;
    const Zq::RRazUvodaItemState *state = gathered ? &cycleTermState(c, bound.terId()) : nullptr;
    std::uint64_t stateStamp = 0;
    if (state) {
        const auto entry = m_cycleStates.find(bound.terId());
        stateStamp = entry == m_cycleStates.end() ? 0 : entry->second.stamp;
    }
    const RRect rect = r.rect();
    if (!changed && row.mode == r.mode() && row.rectId == b.rectId() &&
        sameSource(row.bound, bound) && row.rectState == b.mode() && row.rect == rect &&
        row.replaceTerId == r.replaceId().terId() && row.delay == r.isDelay() &&
        row.fit == r.selectVideoType() && row.stateStamp == stateStamp &&
        (stateStamp != 0 || !gathered))
        return;
    changed = true;
    if (dirty && row.wants)
        dirty->emplace_back(row.mode, row.wanted.tId());
    row.mode = r.mode();
    row.rectId = b.rectId();
    row.bound = bound;
    row.rectState = b.mode();
    row.rect = rect;
    row.replaceTerId = r.replaceId().terId();
    row.delay = r.isDelay();
    row.fit = r.selectVideoType();
    row.stateStamp = stateStamp;
    row.wants = false;
    if (!state)
        return;
    RTermSrcId t = bound;
    if (t.srcId() == RTermSrcId::kAnySource)
        t.setSrcId(state->selectPrimryVideoId());
    VimoroRtc::RequestVideoParam p = r.toRequestVideoParam(*state);
    if (isContent(t))
        p.video_type = RRtcModeRectSelect::makeVideoType(rect, t, projector == 0, true);
    else if (p.video_type > m_maxSelectLevel)
        p.video_type = m_maxSelectLevel;
    RRazUvodaSelectBean &wanted = row.wanted;
    wanted.setMode(r.mode());
    wanted.setTId(t);
    wanted.setWidth(static_cast<std::uint32_t>(std::max(0, rect.width)));
    wanted.setHeight(static_cast<std::uint32_t>(std::max(0, rect.height)));
    if (m_speakDelay) {
        if (bound == m_speakerId)
            p.replaceterid = static_cast<int32_t>(m_oldSpeakerId.terId());
        if (bound == m_oldSpeakerId)
            p.delayflag = 1;
    }
    wanted.setReplayTId(RTermSrcId(static_cast<std::uint32_t>(p.replaceterid), 0));
    wanted.setDelay(p.delayflag == 1);
    wanted.setVideoParam(p);
    // What updateSelectVideo takes (outside a 4K setup, where the kept rows
    // are not used).
    row.wants = t.terId() != 0 && r.mode() >= 0 && r.mode() <= 11000 && t.terId() != ownTerId;
}

bool RSelectVideoThread::updateChangedSelectRequest(RRazUvodaCache *c, const RTermSrcId &own,
                                                    std::uint32_t projector, bool &rowsCurrent)
{
    rowsCurrent = false;
    WantedKept &k = m_wantedKept;
    if (!k.valid || c->is4K() || m_speakDelay || !sameSource(k.own, own) ||
        k.noProjector != (projector == 0) || k.maxLevel != m_maxSelectLevel ||
        k.speaker != m_speakerId || k.oldSpeaker != m_oldSpeakerId)
        return false;
    for (const auto &[mode, first] : m_modeFirstConnect)
        if (first)
            return false;
    const std::vector<RRtcModeRectSelect> &beans = m_mode_rect_select_beans;
    if (beans.size() != k.rows.size())
        return false;
    for (std::size_t i = 0; i < beans.size(); ++i)
        if (beans[i].mode() != k.rows[i].mode ||
            beans[i].rectSelectBean().rectId() != k.rows[i].rectId)
            return false;
    // The (mode, source) entries a changed rectangle wanted before or wants
    // now; the old speaker's are made anew every cycle.
    WantedEntries &dirty = m_wantedScratch.dirty;
    dirty.clear();
    // The modes wanting streams, as a short list: most rectangles follow
    // the one before in its mode.
    std::vector<Zq::eRtcMode> &wantedModes = m_wantedScratch.wantedModes;
    wantedModes.clear();
    std::size_t changedRows = 0;
    for (std::size_t i = 0; i < beans.size(); ++i) {
        WantedRow &row = k.rows[i];
        bool changed = false;
        makeWantedRow(beans[i], row, changed, projector, own.terId(), &dirty);
        changedRows += changed ? 1 : 0;
        if (row.wants) {
            if (wantedModes.empty() || wantedModes.back() != row.mode)
                wantedModes.push_back(row.mode);
            if (changed || (m_oldSpeakerId.terId() != 0 && row.wanted.tId() == m_oldSpeakerId))
                dirty.emplace_back(row.mode, row.wanted.tId());
        }
    }
    // With many rectangles changed the entries are gathered whole, which
    // costs less there than entry by entry; the rows are current.
    rowsCurrent = true;
    if (changedRows * 4 > beans.size())
        return false;
    std::sort(wantedModes.begin(), wantedModes.end());
    wantedModes.erase(std::unique(wantedModes.begin(), wantedModes.end()), wantedModes.end());
    std::vector<Zq::eRtcMode> &settled = m_wantedScratch.settled;
    settled.assign({10001, 10002, 10003});
    // Read once for the cycle's two steps that ask.
    std::list<Zq::eRtcMode> &shown = m_wantedScratch.shown;
    shown = c->selectShowMode();
    for (Zq::eRtcMode mode : shown)
        settled.push_back(mode);
    settled.insert(settled.end(), m_wantedModes.begin(), m_wantedModes.end());
    settled.insert(settled.end(), wantedModes.begin(), wantedModes.end());
    std::sort(settled.begin(), settled.end());
    settled.erase(std::unique(settled.begin(), settled.end()), settled.end());
    if (!std::equal(settled.begin(), settled.end(), k.settled.begin(), k.settled.end()))
        return false;
    // Nobody else wrote a settled mode since, and the cache holds what was
    // written, names included.
    ModeSelections &before = m_selectionsBefore;
    for (Zq::eRtcMode mode : settled) {
        const auto m = k.modes.find(mode);
        if (m == k.modes.end() || !m->second.exact)
            return false;
        if (isExtenderMode(mode)) {
            c->vTable()->readSelecteds(mode, before[mode], m_selectionsBeforeStamps[mode]);
            if (m_selectionsBeforeStamps[mode] != m->second.stamp)
                return false;
        } else if (c->vTable()->modeSelectionsStamp(mode) != m->second.stamp) {
            return false;
        }
    }
    // Only the mode of the old speaker's largest selection: not copied.
    Zq::eRtcMode oldSpeakerMode = 0;
    c->vTable()->visitMaxSee(m_oldSpeakerId, [&oldSpeakerMode](const RRazUvodaSelectBean &largest) {
        oldSpeakerMode = largest.mode();
    });
    m_oldSpeakerModeId = oldSpeakerMode;
    if (!std::equal(wantedModes.begin(), wantedModes.end(), m_wantedModes.begin(),
                    m_wantedModes.end()))
        m_wantedModes = std::set<Zq::eRtcMode>(wantedModes.begin(), wantedModes.end());
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    // Each touched entry as gathering them all would leave it: the first
    // rectangle's source as its key, the first of the largest class as its
    // stream; none when it wants nothing seen.
    TouchedSources touched;
    std::vector<WantedScratch::ModePatch> &patchList = m_wantedScratch.patchList;
    std::size_t &patches = m_wantedScratch.patches;
    patches = 0;
    for (const auto &[mode, t] : dirty) {
        const RTermSrcId *key = nullptr;
        const RRazUvodaSelectBean *winner = nullptr;
        for (const WantedRow &row : k.rows) {
            if (!row.wants || row.mode != mode || row.wanted.tId() != t)
                continue;
            if (!winner) {
                key = &row.wanted.tId();
                winner = &row.wanted;
            } else if (winner->streamClass() < row.wanted.streamClass()) {
                winner = &row.wanted;
            }
        }
        std::optional<RRazUvodaSelectBean> now;
        if (winner) {
            now = *winner;
            if (t == m_oldSpeakerId)
                now->setVideoParam(
                    makeSelectVideoParame(t, *now, cycleTermState(c, t.terId()), m_maxSelectLevel));
            if (now->streamClass() == 0)
                now.reset();
        }
        RVideoTable::Selections &next = k.modes[mode].next;
        const auto was = next.find(t);
        if (was == next.end() && !now)
            continue;
        if (was != next.end() && now && sameSource(was->first, *key) &&
            sameSelection(was->second, *now))
            continue;
        const bool unequal = was == next.end() || !now || !(was->second == *now);
        // The entries come sorted by mode: a mode's changes follow on.
        if (patches == 0 || patchList[patches - 1].mode != mode) {
            if (patches == patchList.size())
                patchList.emplace_back();
            WantedScratch::ModePatch &started = patchList[patches++];
            started.mode = mode;
            started.differs = false;
            started.changes.clear();
        }
        WantedScratch::ModePatch &patch = patchList[patches - 1];
        patch.differs = patch.differs || unequal;
        touched[mode].push_back(t);
        if (was != next.end())
            next.erase(was);
        RTermSrcId changedKey = now ? *key : t;
        if (now)
            next.emplace(*key, std::move(*now));
        patch.changes.push_back(RVideoTable::Change{std::move(changedKey), nullptr});
    }
    // The changed modes written, each in one step; a mode whose entries
    // differ only in names is not written (as a whole write finds it equal),
    // and the cache then no longer holds exactly what is kept.
    std::vector<std::pair<Zq::eRtcMode, std::uint64_t>> &written = m_wantedScratch.written;
    written.clear();
    for (std::size_t p = 0; p < patches; ++p) {
        const Zq::eRtcMode mode = patchList[p].mode;
        std::vector<RVideoTable::Change> &list = patchList[p].changes;
        WantedMode &wm = k.modes[mode];
        if (!patchList[p].differs) {
            wm.exact = false;
            continue;
        }
        for (RVideoTable::Change &change : list) {
            const auto at = wm.next.find(change.key);
            change.bean = at == wm.next.end() ? nullptr : &at->second;
        }
        std::uint64_t stamp = 0;
        if (!c->vTable()->patchModeSelections(mode, list, wm.stamp, stamp)) {
            // Another writer came between: the mode is written whole.
            const bool changed = c->vTable()->updateModeSelections(mode, wm.next, &stamp);
            wm.exact = changed;
        }
        wm.stamp = stamp;
        if (isExtenderMode(mode))
            written.emplace_back(mode, stamp);
    }
    // The sources seen, in the order gathering them all gives; the same as
    // the last cycle's while no entry changed.
    // Written over the list's own entries (their names' storage kept);
    // what is left over at the end goes. The ids written so far are looked
    // up in a flat copy, not in the list's nodes.
    auto listed = m_selectTermIds.begin();
    std::vector<std::pair<std::uint32_t, int>> &listedIds = m_wantedScratch.listed;
    listedIds.clear();
    const auto isListed = [&](const RTermSrcId &id) ZQ_REQUIRES(m_lock) {
        for (const auto &[terId, srcId] : listedIds)
            if (terId == id.terId() && (srcId == id.srcId() || srcId == RTermSrcId::kAnySource ||
                                        id.srcId() == RTermSrcId::kAnySource))
                return true;
        return false;
    };
    SelectionsOfModes after;
    for (Zq::eRtcMode mode : settled) {
        const RVideoTable::Selections &next = k.modes[mode].next;
        if (!touched.empty())
            for (const auto &[t, bean] : next) {
                if (isListed(t))
                    continue;
                listedIds.emplace_back(t.terId(), t.srcId());
                if (listed == m_selectTermIds.end()) {
                    m_selectTermIds.push_back(t);
                    listed = m_selectTermIds.end();
                } else {
                    *listed++ = t;
                }
            }
        if (isExtenderMode(mode) && !next.empty())
            after.emplace(mode, &next);
    }
    if (!touched.empty())
        m_selectTermIds.erase(listed, m_selectTermIds.end());
    getChangedMode2SelectMap(before, after, m_modeFirstConnect, &touched, &shown);
    // What was written is what the next cycle reads first: the kept reads
    // take the same entries.
    for (const auto &[mode, stamp] : written) {
        RVideoTable::Selections &kept = before[mode];
        const RVideoTable::Selections &next = k.modes[mode].next;
        for (const RTermSrcId &t : touched[mode]) {
            kept.erase(t);
            const auto at = next.find(t);
            if (at != next.end())
                kept.emplace(at->first, at->second);
        }
        m_selectionsBeforeStamps[mode] = stamp;
    }
    return true;
}

void RSelectVideoThread::updateSelectRequest()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const RTermSrcId own = roleSource(Zq::eTerminalType_Own);
    const std::uint32_t projector = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const bool fourK = c->is4K();
    bool rowsCurrent = false;
    if (updateChangedSelectRequest(c, own, projector, rowsCurrent))
        return;
    WantedKept &k = m_wantedKept;
    k.valid = false;
    // Gathered in the maps of the last cycle, emptied first: their entries
    // are written over, not allocated.
    ModeSelections &work = m_wantedWork;
    for (auto &[mode, inner] : work)
        recycleNodes(inner, m_wantedNodes);
    // Each rectangle's stream is worked out into its kept row, for the next
    // cycle to redo only the rectangles that change.
    k.rows.resize(m_mode_rect_select_beans.size());
    for (std::size_t i = 0; i < m_mode_rect_select_beans.size(); ++i) {
        const RRtcModeRectSelect &r = m_mode_rect_select_beans[i];
        const RRtcRectSelectBean &b = r.rectSelectBean();
        // Rows made this cycle from the same inputs stay.
        bool changed = !rowsCurrent;
        makeWantedRow(r, k.rows[i], changed, projector, own.terId());
        if (b.termId().terId() == 0 || b.mode() == 6 || b.mode() == 7)
            continue;
        updateSelectVideo(r.mode(), k.rows[i].wanted, work, fourK, own.terId(), &m_wantedNodes);
    }
    // A mode this cycle wants nothing of is not in the map, as in a map
    // gathered anew.
    for (auto it = work.begin(); it != work.end();)
        it = it->second.empty() ? work.erase(it) : std::next(it);
    // getMode2SelectMap, read over the last cycle's maps, each copied only
    // when the mode's selections changed since (an empty one stays, as the
    // comparison below takes an empty mode as one it does not hold).
    ModeSelections &before = m_selectionsBefore;
    for (Zq::eRtcMode mode : {10001, 10002, 10003})
        c->vTable()->readSelecteds(mode, before[mode], m_selectionsBeforeStamps[mode]);
    m_selectTermIds.clear();
    Zq::eRtcMode oldSpeakerMode = 0;
    c->vTable()->visitMaxSee(m_oldSpeakerId, [&oldSpeakerMode](const RRazUvodaSelectBean &largest) {
        oldSpeakerMode = largest.mode();
    });
    m_oldSpeakerModeId = oldSpeakerMode;
    // The modes whose wanted streams this cycle settles: the network
    // screens' modes, the shown modes and the modes that wanted streams in
    // the last cycle (all of them want nothing unless this cycle's binding
    // gives them something: a mode no longer shown would otherwise keep its
    // streams open through the largest selection of the others), and the
    // modes of this cycle's binding.
    std::set<Zq::eRtcMode> settled = {10001, 10002, 10003};
    std::list<Zq::eRtcMode> &shown = m_wantedScratch.shown;
    shown = c->selectShowMode();
    for (Zq::eRtcMode mode : shown)
        settled.insert(mode);
    settled.insert(m_wantedModes.begin(), m_wantedModes.end());
    m_wantedModes.clear();
    for (const auto &[mode, inner] : work) {
        settled.insert(mode);
        if (!inner.empty())
            m_wantedModes.insert(mode);
    }
    const auto extender = [](Zq::eRtcMode mode) { return mode >= 10001 && mode <= 10003; };
    ModeSelections after;
    // The network screens' modes this cycle changed, with their stamps
    // after the write.
    std::map<Zq::eRtcMode, std::uint64_t> written;
    // Outside a 4K setup and a speaker change waiting for its stream, what
    // is written is kept for the next cycle to change only in part.
    const bool keep = !fourK && !m_speakDelay;
    k.modes.clear();
    for (Zq::eRtcMode mode : settled) {
        // Each mode's selections are written once, compared with what the
        // cache holds: a steady cycle changes nothing there.
        RVideoTable::Selections next;
        const auto w = work.find(mode);
        if (w != work.end()) {
            RVideoTable::Selections &gathered = w->second;
            for (auto it = gathered.begin(); it != gathered.end();) {
                const auto at = it++;
                const RTermSrcId &t = at->first;
                RRazUvodaSelectBean &bean = at->second;
                if (t == m_oldSpeakerId)
                    bean.setVideoParam(makeSelectVideoParame(t, bean, cycleTermState(c, t.terId()),
                                                             m_maxSelectLevel));
                if (t == own)
                    m_localVideoTypes[mode] = bean.streamClass();
                if (bean.streamClass() == 0) {
                    // Not seen.
                } else if (!fourK || modeFinished(mode)) {
                    if (!isInTermList(t, m_selectTermIds))
                        m_selectTermIds.push_back(t);
                    // The gathered entry itself moves over: nothing reads
                    // it in the gathered map again this cycle.
                    next.insert(gathered.extract(at));
                } else if (!extender(mode)) {
                    // A network screen that has not finished its set-up wants
                    // nothing yet; another mode keeps what it wanted.
                    const RRazUvodaSelectBean kept = c->selected(mode, t);
                    if (kept.tId() == t && kept.tId().terId() != 0)
                        next.emplace(t, kept);
                }
            }
        }
        // A write that changed the mode stores `next` as it stands; one that
        // found it equal keeps the stored entries (their names may differ):
        // the kept read of those stays as it was read.
        std::uint64_t stamp = 0;
        if (keep)
            k.modes[mode].next = next;
        const bool changed = c->vTable()->updateModeSelections(mode, next, &stamp);
        if (changed && extender(mode))
            written[mode] = stamp;
        if (keep) {
            // Unwritten, the cache holds its read of this cycle's start.
            WantedMode &wm = k.modes[mode];
            wm.stamp = stamp;
            wm.exact = changed || (extender(mode) && m_selectionsBeforeStamps[mode] == stamp &&
                                   sameSelections(before[mode], next));
        }
        if (extender(mode) && !next.empty())
            after.emplace(mode, std::move(next));
        else
            recycleNodes(next, m_wantedNodes);
    }
    SelectionsOfModes afterOfModes;
    for (const auto &[mode, selections] : after)
        afterOfModes.emplace(mode, &selections);
    getChangedMode2SelectMap(before, afterOfModes, m_modeFirstConnect, nullptr, &shown);
    if (keep) {
        k.valid = true;
        k.own = own;
        k.noProjector = projector == 0;
        k.maxLevel = m_maxSelectLevel;
        k.speaker = m_speakerId;
        k.oldSpeaker = m_oldSpeakerId;
        k.settled = std::move(settled);
    }
    // What this cycle wrote of those modes is what the next one reads first
    // unless another write comes between (the stamps tell): the maps written
    // become the kept reads, and the reads before them lend their entries.
    for (const auto &[mode, stamp] : written) {
        RVideoTable::Selections &kept = before[mode];
        const auto a = after.find(mode);
        if (a != after.end())
            std::swap(kept, a->second);
        else
            recycleNodes(kept, m_wantedNodes);
        m_selectionsBeforeStamps[mode] = stamp;
    }
    for (auto &[mode, selections] : after)
        recycleNodes(selections, m_wantedNodes);
}

void RSelectVideoThread::updateSdkSelect()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    const RTermSrcId applicant = roleSource(Zq::eTerminalType_ShareApplicant);
    const std::uint32_t projector = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    bool contentChanged = false;
    if (m_oldProjectId == 0 && projector != 0) {
        m_sendMessageFlag = true;
        m_oldProjectId = projector;
    }
    // Read over the storage of the last cycle's reads; nothing below
    // changes the cache's selections.
    RVideoTable::Selections &sel = m_currentSelections;
    c->vTable()->readSelecteds(sel, m_currentSelectionsStamp);
    // The sources seen, sorted, for each selection to be looked up in.
    std::vector<SeenId> &seenIds = m_cycleSeenIds;
    seenIds.resize(m_selectTermIds.size());
    std::size_t seenAt = 0;
    for (const RTermSrcId &t : m_selectTermIds) {
        SeenId &id = seenIds[seenAt];
        id.terId = t.terId();
        id.srcId = t.srcId();
        id.at = seenAt++;
    }
    const auto idsBefore = [](const SeenId &a, const SeenId &b) {
        return a.terId != b.terId ? a.terId < b.terId : a.srcId < b.srcId;
    };
    // Gathered mode after mode, each in its map's order: with one mode, or
    // sources that follow on over the modes, they come sorted already.
    if (!std::is_sorted(seenIds.begin(), seenIds.end(), idsBefore))
        std::sort(seenIds.begin(), seenIds.end(), idsBefore);
    std::vector<char> &seenCurrent = m_cycleSeenCurrent;
    seenCurrent.assign(seenIds.size(), 0);
    // The largest selections of the seen sources are looked at where the
    // cache keeps them, all under one lock of the table, and only a request
    // that goes is copied out; the others are worked out after, in the
    // selections' order.
    const bool projectorChanged = m_oldProjectId > 0 && m_oldProjectId != projector;
    std::vector<SeenLook> &looks = m_cycleSeenLooks;
    looks.resize(sel.size());
    // The visit runs under the table's lock, inside this cycle and under the
    // selection lock it holds: it is handed the storage itself, not the
    // members the lock guards.
    SeenLook *const lookAt = looks.data();
    char *const currentAt = seenCurrent.data();
    const auto seenBegin = seenIds.cbegin();
    const auto seenEnd = seenIds.cend();
    std::size_t at = 0;
    c->vTable()->visitMaxSees(sel, [lookAt, currentAt, &at, seenBegin, seenEnd, idsBefore,
                                    projectorChanged](const RTermSrcId &t,
                                                      const RRazUvodaSelectBean &now,
                                                      const RRazUvodaSelectBean &want) {
        SeenLook &look = lookAt[at++];
        const SeenId key{t.terId(), t.srcId(), 0};
        look.seen = false;
        for (auto found = std::lower_bound(seenBegin, seenEnd, key, idsBefore);
             found != seenEnd && !idsBefore(key, *found); ++found) {
            look.seen = true;
            currentAt[found->at] = 1;
        }
        look.goes = false;
        if (!look.seen)
            return;
        look.content = isContent(t) && projectorChanged;
        look.goes = look.content || !want.isVideoSame(now);
        if (look.goes)
            look.request = want.videoParam();
    });
    at = 0;
    VimoroRtc::RequestVideoParam request;
    bool goes = false;
    for (const auto &[t, current] : sel) {
        const SeenLook &look = looks[at++];
        if (look.seen) {
            contentChanged = contentChanged || look.content;
            if (look.goes)
                appendSelectParam(look.request, m_selectParams);
            continue;
        }
        VimoroRtc::RequestVideoParam p = makeSelectVideoParame(
            t, RRazUvodaSelectBean(), cycleTermState(c, t.terId()), m_maxSelectLevel);
        if (isContent(t) && m_oldProjectId > 0 && m_oldProjectId != projector) {
            contentChanged = true;
            appendSelectParam(p, m_selectParams);
        } else if (p.srcid == kShare) {
            appendSelectParam(p, m_selectParams);
        } else if (t == m_oldSpeakerId && m_oldSpeakerId.terId() > 0 && m_speakDelay) {
            p.delayflag = 1;
            const VimoroRtc::RequestVideoParam now = current.videoParam();
            if (!(now.video_type == p.video_type && now.delayflag == p.delayflag))
                appendSelectParam(p, m_selectParams);
        } else {
            p.video_type = 0;
            appendSelectParam(p, m_selectParams);
        }
    }
    // The seen sources the current selections do not hold, in their order.
    seenAt = 0;
    for (const RTermSrcId &t : m_selectTermIds) {
        if (seenCurrent[seenAt++])
            continue;
        goes = false;
        c->vTable()->visitMaxSee(t, [&](const RRazUvodaSelectBean &want) {
            goes = want.tId().terId() > 0;
            if (goes)
                request = want.videoParam();
        });
        if (goes)
            appendSelectParam(request, m_selectParams);
    }
    // Smaller classes first, the order of equal ones kept; a list in that
    // order already (a cycle after one change asks one or two) stays.
    const auto smallerClass = [](const auto &a, const auto &b) {
        return a.video_type < b.video_type;
    };
    if (!std::is_sorted(m_selectParams.begin(), m_selectParams.end(), smallerClass)) {
        std::vector<VimoroRtc::RequestVideoParam> sorted(m_selectParams.begin(),
                                                         m_selectParams.end());
        std::stable_sort(sorted.begin(), sorted.end(), smallerClass);
        m_selectParams.assign(sorted.begin(), sorted.end());
    }

    // The projector changed: the old content closes, the new one opens.
    auto content = std::find_if(m_selectParams.begin(), m_selectParams.end(),
                                [](const auto &r) { return r.srcid == kShare; });
    if (content != m_selectParams.end() && contentChanged) {
        VimoroRtc::RequestVideoParam q = *content;
        if (m_oldProjectId != own) {
            q.video_type = 16;
            q.terId = static_cast<int32_t>(m_oldProjectId);
            m_selectParams.erase(content);
            appendSelectParam(q, m_selectParams);
        }
        q.terId = static_cast<int32_t>(projector != 0 ? projector : applicant.terId());
        q.srcid = projector != 0 ? kShare : applicant.srcId();
        if (q.terId > 0 && static_cast<std::uint32_t>(q.terId) != own &&
            static_cast<std::uint32_t>(q.terId) != m_oldProjectId) {
            q.video_type = 15;
            appendSelectParam(q, m_selectParams);
        }
    }

    // A delayed request goes only together with its replay request.
    m_localSelectParam.terId = 0;
    m_localSelectParam2.terId = 0;
    auto delayed = std::find_if(m_selectParams.begin(), m_selectParams.end(),
                                [](const auto &r) { return r.delayflag == 1; });
    std::optional<VimoroRtc::RequestVideoParam> d;
    if (delayed != m_selectParams.end()) {
        d = *delayed;
        m_selectParams.erase(delayed);
    }
    auto replay = std::find_if(m_selectParams.begin(), m_selectParams.end(),
                               [](const auto &r) { return r.replaceterid != 0; });
    std::optional<VimoroRtc::RequestVideoParam> r;
    if (replay != m_selectParams.end()) {
        r = *replay;
        m_selectParams.erase(replay);
    }
    if (d && r) {
        m_selectParams.push_back(*d);
        m_selectParams.push_back(*r);
        m_localSelectParam = *d;
        m_localSelectParam2 = *r;
    }
}

const Zq::RRazUvodaItemState &RSelectVideoThread::cycleTermState(RRazUvodaCache *c,
                                                                 std::uint32_t terId)
{
    CycleState &entry = m_cycleStates[terId];
    if (entry.read != m_cycleStamp) {
        // Copied only when the row changed since an earlier cycle read it.
        c->readTermState(terId, entry.state, entry.stamp);
        entry.read = m_cycleStamp;
    }
    entry.cycle = m_cycleStamp;
    return entry.state;
}

void RSelectVideoThread::readLastCycleStates(RRazUvodaCache *c)
{
    // The last cycle ran two counts ago (counted on at its start and end).
    std::vector<RTerminalTable::StampedRead> &reads = m_cycleStateReads;
    reads.clear();
    for (auto &[terId, entry] : m_cycleStates) {
        if (entry.cycle + 2 != m_cycleStamp)
            continue;
        reads.push_back(RTerminalTable::StampedRead{terId, &entry.state, &entry.stamp});
        entry.read = m_cycleStamp;
    }
    if (!reads.empty())
        c->readTermStates(reads);
}

void RSelectVideoThread::forgetKeptReads()
{
    RRecursiveMutexLocker hold(m_lock);
    m_cycleStates.clear();
    m_cycleTermRows = RTerminalTable::SourceRows();
    m_waitSeen = WaitSeen();
    m_candidatesMade = CandidatesMade();
    m_waitingMadeStamp = 0;
    m_shownRectsSeen.reset();
    m_renderBeanRects.reset();
    m_selectionsBeforeStamps.clear();
    m_currentSelectionsStamp = 0;
    m_wantedKept = WantedKept();
    m_layoutReads = RLayoutReads();
    m_layoutText.forgetTexts();
    m_asGivenSeen = AsGivenSeen();
    // The binding's working lists too, so that nothing of a cycle before
    // reaches one that forgot.
    m_cycleBound.clear();
    m_cycleBinding.clear();
    m_cycleSpecial.clear();
    m_cycleOrder.clear();
    m_cycleRectState.clear();
}

void RSelectVideoThread::forgetOldCycleStates()
{
    // Terminals that left keep no storage for long: what no cycle of the
    // last few asked for goes once the map outgrows what a cycle uses.
    constexpr std::uint64_t kKeptCycles = 8;
    if (m_cycleStates.size() < 64)
        return;
    for (auto it = m_cycleStates.begin(); it != m_cycleStates.end();) {
        if (m_cycleStamp - it->second.cycle > kKeptCycles)
            it = m_cycleStates.erase(it);
        else
            ++it;
    }
}

bool RSelectVideoThread::noneOnline(RRazUvodaCache *c)
{
    return m_cycleNoneOnline ? *m_cycleNoneOnline : c->layoutOnlineTermSrcCount() == 0;
}

bool RSelectVideoThread::ownIsSpecial(RRazUvodaCache *c)
{
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    if (own == 0)
        return false;
    const Zq::RRazUvodaItemState &state = cycleTermState(c, own);
    return state.terId() != 0 && state.specialType() == 1;
}

bool RSelectVideoThread::selectVideoSdk(Requests requests)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    if (c->selectConfActivity() == 0)
        return false;
    if (noneOnline(c) || ownIsSpecial(c))
        return false;
    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const RTermSrcId speaker = m_speakerId;
    // The engine's current selections are written with the engine step's
    // kept read of them, which follows where it is in step: the whole list
    // at once after the walk, each open from the source's largest selection
    // with the request's stream as it was asked (a close reads none).
    std::vector<RVideoTable::Recording> recordings;
    recordings.reserve(requests.size());
    const auto record = [&recordings](std::uint32_t terId, int srcId, bool opens, int fromSrcId,
                                      const VimoroRtc::RequestVideoParam &param) {
        RVideoTable::Recording &r = recordings.emplace_back();
        r.terId = terId;
        r.srcId = srcId;
        r.opens = opens;
        r.fromSrcId = fromSrcId;
        if (opens)
            r.param = param;
    };
    // The sources this call records as selected; undone when the engine
    // refuses the list.
    std::vector<RTermSrcId> recorded;
    for (auto it = requests.begin(); it != requests.end();) {
        if (it->terId == 0) {
            it = requests.erase(it);
            continue;
        }
        const auto term = static_cast<std::uint32_t>(it->terId);
        if (it->video_type == 0 && it->delayflag == 0) {
            if (m_oldSpeakerId.terId() != 0 && m_oldSpeakerId.terId() == term &&
                m_oldSpeakerId.srcId() == it->srcid) {
                m_oldSpeakerId = speaker;
                m_speakDelay = false;
                m_destSpeakId = RTermSrcId();
                m_sendMessageFlag = true;
                rtraceLog(2, "selectVideoSdk::close oldSpeakerId:{0}, srcId:{1}",
                          m_oldSpeakerId.terId(), m_oldSpeakerId.srcId());
            }
            record(term, it->srcid, false, 0, *it);
            c->removeTerminalReceiveStreamInfo(speaker);
            ++it;
        } else if (it->video_type == 16) {
            const RTermSrcId content(term, kShare, 0);
            m_sendMessageFlag = true;
            record(term, kShare, false, 0, *it);
            if (m_oldProjectId == 0 || m_oldProjectId == own) {
                it = requests.erase(it);
                continue;
            }
            rtraceLog(2, "selectVideoSdk::closeShare::oldProjectId:{0}, projectId:{1}",
                      m_oldProjectId, sharer);
            it->terId = static_cast<int32_t>(m_oldProjectId);
            it->srcid = kShare;
            c->removeTerminalReceiveStreamInfo(content);
            ++it;
        } else if (it->video_type == 15) {
            if (sharer == 0) {
                it = requests.erase(it);
                continue;
            }
            if (m_oldProjectId != 0 && m_oldProjectId != sharer) {
                m_oldProjectId = sharer;
                m_sendMessageFlag = true;
            }
            if (sharer == own) {
                it = requests.erase(it);
                continue;
            }
            record(term, kShare, true, it->srcid, *it);
            recorded.emplace_back(term, kShare, 0);
            it->terId = static_cast<int32_t>(sharer);
            it->srcid = kShare;
            ++it;
        } else {
            record(term, it->srcid, true, it->srcid, *it);
            recorded.emplace_back(term, it->srcid, 0);
            ++it;
        }
    }
    c->vTable()->record(recordings, m_currentSelections, m_currentSelectionsStamp);
    if (c->is4K()) {
        forwardRequests(requests);
        return true;
    }
    if (!requests.empty()) {
        print_selectvideo_result(requests, "SelectVideo");
        // Made once the lock is released (callEngine).
        EngineCall call;
        call.requests = std::move(requests);
        call.recorded = std::move(recorded);
        m_engineCall = std::move(call);
    }
    return true;
}

VimoroRtc::ZQVideoProfileType RSelectVideoThread::makeVideosType(int videoType)
{
    using namespace VimoroRtc;
    switch (videoType) {
    case 1:
    case 2:
        return static_cast<ZQVideoProfileType>(0);
    case 3:
    case 4:
    case 5:
    case 6:
        return static_cast<ZQVideoProfileType>(2);
    case 7:
    case 8:
        return static_cast<ZQVideoProfileType>(6);
    case 9:
        return static_cast<ZQVideoProfileType>(8);
    case 10:
        return static_cast<ZQVideoProfileType>(9);
    case 11:
        return static_cast<ZQVideoProfileType>(10);
    case 12:
        return static_cast<ZQVideoProfileType>(11);
    case 13:
        return static_cast<ZQVideoProfileType>(12);
    case 14:
        return static_cast<ZQVideoProfileType>(13);
    default:
        return static_cast<ZQVideoProfileType>(10);
    }
}

bool RSelectVideoThread::selectVideoSdkV2(Requests requests, ZQ::IZentrolConference *conference)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return false;
    if (c->selectConfActivity() == 0)
        return false;
    if (noneOnline(c) || ownIsSpecial(c))
        return false;
    const std::uint32_t sharer = c->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    const RTermSrcId speaker = m_speakerId;
    std::list<VimoroRtc::VideoStreamRequest> unsubscribe;
    std::list<VimoroRtc::VideoStreamRequest> subscribe;
    // The sources asked for by subscription; undone when the conference
    // refuses the list.
    std::vector<RTermSrcId> recorded;
    for (auto it = requests.begin(); it != requests.end();) {
        if (it->terId == 0) {
            it = requests.erase(it);
            continue;
        }
        const auto term = static_cast<std::uint32_t>(it->terId);
        int suid = cycleTermState(c, term).suid();
        // A terminal that left has no cached item any more; its stream is
        // closed under the suid it was subscribed with, or the engine could
        // not tell whose stream to close.
        const auto known = m_subscribedSuids.find(RTermSrcId(term, it->srcid));
        if (suid == 0 && known != m_subscribedSuids.end())
            suid = known->second;
        const RTermSrcId source(term, it->srcid, suid);
        // The source's largest selection with the request's stream, read
        // only by the requests that record one.
        const auto opened = [&]() {
            RRazUvodaSelectBean bean = c->maxSee(source);
            bean.setVideoParam(*it);
            return bean;
        };
        VimoroRtc::VideoStreamRequest record;
        record.userId = static_cast<std::uint64_t>(static_cast<std::int64_t>(suid));
        record.streamId = it->srcid;
        record.streamType = 0;
        record.profileType = VimoroRtc::kZQProfileClose;
        record.fpsType = 3;
        if (it->video_type == 0 && it->delayflag == 0) {
            if (m_oldSpeakerId.terId() != 0 && m_oldSpeakerId == source) {
                m_oldSpeakerId = speaker;
                m_speakDelay = false;
                m_destSpeakId = RTermSrcId();
                m_sendMessageFlag = true;
                m_speakBgnElapsed = m_speakElapsed;
                rtraceLog(2, "RSelectVideoThreadV4::close oldSpeakerId:{0}, srcId:{1}",
                          m_oldSpeakerId.terId(), m_oldSpeakerId.srcId());
            }
            unsubscribe.push_back(record);
            m_subscribedSuids.erase(source);
            c->nosee(source);
            c->removeTerminalReceiveStreamInfo(speaker);
        } else if (it->video_type == 16) {
            const RTermSrcId content(term, kShare, suid);
            m_sendMessageFlag = true;
            c->nosee(content);
            if (m_oldProjectId == 0 || m_oldProjectId == own) {
                it = requests.erase(it);
                continue;
            }
            rtraceLog(2, "selectVideoSdk::closeShare::oldProjectId:{0}, projectId:{1}",
                      m_oldProjectId, sharer);
            it->terId = static_cast<int32_t>(m_oldProjectId);
            it->srcid = kShare;
            c->removeTerminalReceiveStreamInfo(content);
            // The screen that was shown is the old sharer's.
            if (conference)
                conference->unsubscribeScreen(static_cast<std::uint64_t>(
                    static_cast<std::int64_t>(c->termState(m_oldProjectId).suid())));
        } else if (it->video_type == 15) {
            if (sharer == 0) {
                it = requests.erase(it);
                continue;
            }
            if (m_oldProjectId != 0 && m_oldProjectId != sharer) {
                m_oldProjectId = sharer;
                m_sendMessageFlag = true;
            }
            if (sharer == own) {
                it = requests.erase(it);
                continue;
            }
            RRazUvodaSelectBean bean = opened();
            bean.setTId(RTermSrcId(term, kShare, suid));
            c->see(bean.tId(), bean);
            it->terId = static_cast<int32_t>(sharer);
            it->srcid = kShare;
            it->expectfps = 3;
            if (conference)
                conference->subscribeScreen(static_cast<std::uint64_t>(static_cast<std::int64_t>(
                                                c->termState(sharer).suid())),
                                            nullptr);
        } else if (it->delayflag == 1) {
            // A delayed request (a delayed close among them): the old
            // speaker stays on screen in the stream it has until the new
            // speaker's arrives, so its current subscription is kept as it
            // is (a delayed close in a profile would subscribe it at 1080p,
            // a smaller class would shrink it while it is still shown big).
            RRazUvodaSelectBean bean = opened();
            bean.setTId(source);
            c->see(source, bean);
        } else {
            RRazUvodaSelectBean bean = opened();
            bean.setTId(source);
            c->see(source, bean);
            recorded.push_back(source);
            record.profileType = makeVideosType(it->video_type);
            subscribe.push_back(record);
            m_subscribedSuids[source] = suid;
        }
        ++it;
    }
    if (c->is4K()) {
        forwardRequests(requests);
        return true;
    }
    if (!unsubscribe.empty() || !subscribe.empty()) {
        // Made once the lock is released (callEngine).
        EngineCall call;
        call.subscriptions = true;
        call.conference = conference;
        call.unsubscribe = std::move(unsubscribe);
        call.subscribe = std::move(subscribe);
        call.recorded = std::move(recorded);
        m_engineCall = std::move(call);
    }
    return true;
}

// ---- messages --------------------------------------------------------------

void RSelectVideoThread::sendMessage(bool force)
{
    {
        RRevisionLocker hold(m_lock, m_inputs);
        sendLayoutMessage(force);
    }
    deliverPushes();
}

void RSelectVideoThread::queuePush(Push push)
{
    RMutexLocker hold(m_outLock);
    m_outbox.push_back(std::move(push));
}

void RSelectVideoThread::deliverPushes()
{
    {
        RMutexLocker hold(m_outLock);
        // The thread already delivering takes these too, after its own:
        // two deliverers could hand them out of order.
        if (m_delivering)
            return;
        m_delivering = true;
    }
    for (;;) {
        Push push;
        {
            RMutexLocker hold(m_outLock);
            if (m_outbox.empty()) {
                m_delivering = false;
                return;
            }
            push = std::move(m_outbox.front());
            m_outbox.pop_front();
        }
        RRtcMasterControl *ctrl = masterCtrl();
        if (!ctrl || !ctrl->daveVoCallback())
            continue;
        try {
            deliverPush(ctrl, push);
        } catch (...) {
            // A handler that throws must not leave the flag set: every
            // later push would wait for a deliverer that is gone. The
            // pushes still queued go with the next delivery.
            RMutexLocker hold(m_outLock);
            m_delivering = false;
            throw;
        }
    }
}

void RSelectVideoThread::deliverPush(RRtcMasterControl *ctrl, Push &push)
{
    // The user interface reads the message, which is handed on itself; the
    // room subscribers then read the same text, moved on from it.
    using RMessage::RMessageTool;
    // The header is written in the message's own, from the constant texts:
    // one made apart and moved over it would build and drop its texts per
    // push.
    slothjson::RMessage_t msg;
    const char *topic = push.kind == Push::Layout     ? RTopic::kEpLayoutLayouts
                        : push.kind == Push::Streams  ? kStreamsTopic
                        : push.kind == Push::Nickname ? RTopic::kEpLayoutLayoutsIdNickname
                                                      : RTopic::kTerminalsIdStatesHandupShowChanged;
    const char *from = push.kind == Push::Speech ? "client" : "rtcengine";
    RMessageTool::fill_msg_header(msg.header, "conference", topic, "razuvoda", from,
                                  RMessage::eSchemaV1, RMessage::eActionUpdate);
    msg.data = std::move(push.text);
    ctrl->pushOwnedMsg(msg);
    if (push.kind != Push::Layout)
        return;
    if (RRtcPushMsgBusiness *bus = ctrl->getPushMsgBusiness())
        bus->notfiyLayoutMsg(RTopic::kLayouts, std::move(msg.data), RMessage::eActionUpdate);
}

void RSelectVideoThread::sendLayoutMessage(bool force)
{
    RRazUvodaCache *c = cache();
    if (!c || c->selectConfActivity() == 0 || (c->is4K() && !m_running.load()))
        return;
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl || !ctrl->daveVoCallback())
        return;
    pushLayoutList(force);
    sendNicknameMessage(kNicknameMode);
}

void RSelectVideoThread::sendNicknameMessage(Zq::eRtcMode mode)
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    slothjson::LurmontOptions_t &layout = m_nicknameBuild;
    c->selectLayoutByModeId(mode, 2, layout, m_layoutReads);
    // A mode without rectangles names nobody.
    if (layout.rects.empty() || (nicknameNeedsStyle() && layout.layoutstyle != kNicknameStyle))
        return;
    // The layout is compared as it stands; its text is written only for
    // a push.
    if (m_lastNickname && *m_lastNickname == layout)
        return;
    std::string text;
    slothjson::dump_to_string(layout, text);
    if (text.empty())
        return;
    queuePush(Push{Push::Nickname, std::move(text)});
    // The layout pushed is kept; the one it replaces lends its storage to
    // the next build.
    if (m_lastNickname)
        std::swap(*m_lastNickname, layout);
    else
        m_lastNickname = std::move(layout);
}

void RSelectVideoThread::pushLayoutList(bool force)
{
    RRazUvodaCache *c = cache();
    // Built over the storage of the list built before the last push.
    slothjson::LurmontOptionsList_t &list = m_layoutBuild;
    if (c->is4K())
        c->selectAllLayoutList(0, list, m_layoutReads);
    else if (usesSecondLayoutRules())
        c->selectAllLayoutList_V2(1, list, m_layoutReads);
    else
        c->selectAllLayoutList(1, list, m_layoutReads);
    if (m_speakDelay) {
        for (auto &layout : list.layouts) {
            if (layout.modeid != m_oldSpeakerModeId)
                continue;
            for (const auto &rect : layout.rects) {
                if (rect.termid == m_localSelectParam.terId &&
                    rect.videoid == m_localSelectParam.srcid) {
                    layout.speaker_rectid = rect.rectid;
                    break;
                }
            }
            break;
        }
    }
    // What the build changed of the list it built over is known to the
    // text only while the list last written stood as the build found it.
    const bool lastWasBuilt = m_layoutLastIsBuild;
    m_layoutLastIsBuild = false;
    if (list.layouts.empty() && !pushesEmptyLayouts())
        return;
    // One push per change: a layout the user interface already shows is
    // not sent again, unless this version honours a forced push (never on
    // a 4K product). The lists are compared as they stand (their text
    // differs exactly when they do); the text is written only for a push.
    const bool forced = force && honoursForcedPush() && !c->is4K();
    // A list built over the one last written is compared only where the
    // build wrote it again.
    if (m_layoutSent && !forced &&
        m_layoutText.sameAsLast(list, lastWasBuilt ? &m_layoutReads.lastListChanges() : nullptr)) {
        // Found equal, the list stands as the text's last one byte for byte
        // only where every screen was kept over a list that stood so: a
        // screen written whole may differ in what == leaves out (the sign
        // of a zero), which its next write must still see.
        const std::vector<RLayoutReads::ScreenChange> &changes = m_layoutReads.lastListChanges();
        m_layoutLastIsBuild =
            lastWasBuilt && std::all_of(changes.begin(), changes.end(),
                                        [](const RLayoutReads::ScreenChange &c) { return c.kept; });
        return;
    }
    std::string text;
    if (list.layouts.empty()) {
        m_layoutText.clear();
    } else if (m_layoutText.writeKept(
                   list, lastWasBuilt ? &m_layoutReads.lastListChanges() : nullptr, text)) {
        // The list stays as built, for the next build to go over.
        m_layoutLastIsBuild = true;
        rtraceLog(2, "selectVideoSdk::sendMessage:data:{0}", text);
    } else {
        // Half a text would reach the user interface as a broken message;
        // the next cycle tries again. The kept text is gone, and what the
        // user interface shows is no longer known: the next list is sent
        // whatever it is, an empty one too.
        rtraceLog(2, "selectVideoSdk::sendMessage: a layout holds a coordinate JSON cannot "
                     "express, not sent");
        m_layoutSent = false;
        return;
    }
    // Sent once the lock is released (deliverPushes), in this order.
    queuePush(Push{Push::Layout, std::move(text)});
    m_layoutSent = true;
}

void RSelectVideoThread::speechsendMessage()
{
    RRtcMasterControl *ctrl = masterCtrl();
    if (!ctrl || !ctrl->daveVoCallback())
        return;
    queuePush(Push{Push::Speech, std::string()});
}

// ---- speech items ----------------------------------------------------------

namespace {
constexpr std::int64_t kSpeechShowMs = 20000;
constexpr std::size_t kSpeechItems = 3;
} // namespace

bool RSelectVideoThread::expireSpeechItems(const std::list<Zq::RRazUvodaItemState> *shown)
{
    RRazUvodaCache *c = cache();
    bool removed = false;
    const std::int64_t now = m_clock.nowMs();
    for (auto it = m_select_speech_show_beans.begin(); it != m_select_speech_show_beans.end();) {
        const std::uint32_t id = it->speechItem().id();
        if (shown && std::none_of(shown->begin(), shown->end(), [&](const auto &s) {
                if (logsSpeechSearch())
                    rtraceLog(2, "{0}:updateSpeechState:1111 speechshowItems termid:{1}", logName(),
                              s.terId());
                return s.terId() == id;
            })) {
            rtraceLog(2, "{0}:updateSpeechState:remove id:{1} ", logName(), id);
            it = m_select_speech_show_beans.erase(it);
            removed = true;
            continue;
        }
        it->setElapsed(now);
        if (it->elapsed() - it->bgnElapsed() > kSpeechShowMs) {
            rtraceLog(2, "{0}:updateSpeechState:time out remove itemid:{1} ", logName(), id);
            c->removeSpeechShowItem(id);
            it = m_select_speech_show_beans.erase(it);
            removed = true;
            continue;
        }
        ++it;
    }
    return removed;
}

void RSelectVideoThread::addSpeechItems(const std::list<Zq::RRazUvodaItemState> &waiting)
{
    RRazUvodaCache *c = cache();
    const std::int64_t now = m_clock.nowMs();
    for (const Zq::RRazUvodaItemState &entry : waiting) {
        if (m_select_speech_show_beans.size() >= kSpeechItems)
            break;
        // The lowest position no shown item holds, so two items never
        // share one place on screen.
        int position = 0;
        while (std::any_of(m_select_speech_show_beans.begin(), m_select_speech_show_beans.end(),
                           [position](const RRtcAppSpeechItemShow &i) {
                               return i.speechItem().speechId() == position;
                           }))
            ++position;
        m_select_speech_show_beans.emplace_back(RRtcAppSpeechItem(entry.terId(), position), now,
                                                now);
        c->updateSpeechShowTermItem(entry.terId(), entry);
        c->removeSpeechNotShowItem(entry);
        rtraceLog(2, "{0}:updateSpeechState:add new item termid:{1} ", logName(), entry.terId());
    }
}

void RSelectVideoThread::updateSpeechState()
{
    RRazUvodaCache *c = cache();
    if (!c)
        return;
    bool changed = false;
    const auto waiting = c->selectSpeechNotShowTermList();
    if (m_select_speech_show_beans.empty() &&
        (c->selectSpeechTermList().empty() || waiting.empty()))
        return;
    if (!c->isMaster())
        return;
    if (c->selectConfActivity() == 2) {
        const auto shown = c->selectSpeechShowTermList();
        const bool items = !m_select_speech_show_beans.empty();
        if (!items && shown.empty() && !waiting.empty()) {
            addSpeechItems(waiting);
            changed = true;
        } else if (items && shown.empty() && waiting.empty()) {
            rtraceLog(2,
                      "{0}:updateSpeechState:_select_speech_show_beans.size() > "
                      "0 && speechshowItems.size() == 0 clear all ",
                      logName());
            m_select_speech_show_beans.clear();
            changed = true;
        } else if (items && !shown.empty() && waiting.empty()) {
            if (m_select_speech_show_beans.size() < shown.size())
                rtraceLog(2, "{0}:updateSpeechState:error ", logName());
            else
                changed = expireSpeechItems(
                    m_select_speech_show_beans.size() > shown.size() ? &shown : nullptr);
        } else if (items && !shown.empty() && !waiting.empty()) {
            changed = expireSpeechItems(&shown);
            if (m_select_speech_show_beans.size() < kSpeechItems) {
                addSpeechItems(waiting);
                changed = true;
            }
        }
    }
    if (changed)
        speechsendMessage();
}

// ---- what a pass left behind ----------------------------------------------

std::vector<RRtcModeRectSelect> RSelectVideoThread::bindResult() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_mode_rect_select_beans;
}

std::map<Zq::eRtcMode, RRtcModeRenderBean> RSelectVideoThread::renderBeans() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_mode_render_beans;
}

std::vector<RRtcAppSpeechItemShow> RSelectVideoThread::speechItems() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_select_speech_show_beans;
}

RTermSrcId RSelectVideoThread::oldSpeakerId() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_oldSpeakerId;
}

std::list<RTermSrcId> RSelectVideoThread::waitingTerminals() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollTermIds.read();
}

std::uint32_t RSelectVideoThread::projectTermId() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_oldProjectId;
}

// ---- polling log -----------------------------------------------------------

void RSelectVideoThread::writeLine(const std::string &line)
{
    m_stepLog->writeStepLine(line);
}

void RSelectVideoThread::writeStepLog(int step)
{
    char text[32];
    std::snprintf(text, sizeof text, "step:%4d\t\n", step);
    writeLine(text);
}

void RSelectVideoThread::writeLog(const std::list<RTermSrcId> &sources)
{
    RRazUvodaCache *c = cache();
    for (const RTermSrcId &s : sources) {
        const std::string name = c ? c->termState(s.terId()).nickName() : std::string();
        char ids[32];
        std::snprintf(ids, sizeof ids, "\t%4d\t%4d\t", static_cast<int>(s.terId()), s.srcId());
        writeLine(stamp() + ids + name + "\t\n");
    }
}

std::shared_ptr<RModeStepLogSink> RSelectVideoThread::sysFilePtr()
{
    return m_stepLog;
}

void RSelectVideoThread::writeSDKScreenZQLayoutLog(const std::string &data)
{
    writeLine(stamp() + "\tonScreenZQLayoutInfo::data:" + data + "\t\n");
}

} // namespace Zq::RRtc

// ---- the bind-result optimisation ------------------------------------------

namespace Zq::RRtc {

using namespace BindBeans;

bool RSelectVideoThread::resultCheck(const Beans &beans)
{
    // A rectangle bound to no terminal is no terminal bound twice: counted as
    // one, any layout with two empty rectangles threw the selection memory's
    // result away (and logged an error) on every cycle.
    // The test is symmetric: each pair is looked at once.
    for (std::size_t i = 0; i < beans.size(); ++i) {
        const RRtcModeRectSelect &e = beans[i];
        if (termOf(e).terId() == 0)
            continue;
        for (std::size_t j = i + 1; j < beans.size(); ++j) {
            const RRtcModeRectSelect &o = beans[j];
            if (e.mode() == o.mode() && termOf(e) == termOf(o) &&
                e.rectSelectBean().mode() == o.rectSelectBean().mode() &&
                rectIdOf(e) != rectIdOf(o))
                return true;
        }
    }
    return false;
}

std::string RSelectVideoThread::rectSelectBeanText(const Beans &beans, const std::string &title)
{
    Beans sorted = beans;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RRtcModeRectSelect &a, const RRtcModeRectSelect &b) {
                         if (a.mode() != b.mode())
                             return a.mode() > b.mode();
                         return rectIdOf(a) < rectIdOf(b);
                     });
    std::ostringstream out;
    out << "RSelectVideoThread::" << title << " begin \n";
    for (const RRtcModeRectSelect &e : sorted) {
        const RRtcRectSelectBean &b = e.rectSelectBean();
        const RRectF f = e.rectF();
        const RRect r = e.rect();
        out << "mode111: " << static_cast<int>(e.mode()) << ",rectId:" << b.rectId()
            << ",termId:" << b.termId().terId() << ",videoId:" << b.termId().srcId()
            << ", replaceId:" << e.replaceId().terId()
            << ",selectmode:" << static_cast<int>(b.mode())
            << ",rectmode:" << static_cast<int>(b.rectMode()) << ",isBig:" << b.isBigRect()
            << ", rectF: [ x:" << f.x << ",y:" << f.y << ",w:" << f.w << ",h:" << f.h
            << "], absRect: [ x:" << r.x << ",y:" << r.y << ",w:" << r.width << ",h:" << r.height
            << "]\n";
    }
    out << "RSelectVideoThread::" << title << " end \n\n";
    return out.str();
}

void RSelectVideoThread::printRModeRectSelectBean(const Beans &beans, const std::string &title)
{
    std::cout << rectSelectBeanText(beans, title) << std::flush;
}

namespace {

void logRejectedResult()
{
    rtraceLog(4, "*******************************RSelectVideoThread::"
                 "optimizeBindResult resultBeans error");
}

} // namespace

bool RSelectVideoThread::sameBindKeys(const Beans &beans, std::vector<BindKey> &seen)
{
    const auto keyOf = [](const RRtcModeRectSelect &e) {
        return BindKey{e.mode(), rectIdOf(e), termOf(e).terId(), termOf(e).srcId(), stateOf(e)};
    };
    bool same = seen.size() == beans.size();
    for (std::size_t i = 0; same && i < beans.size(); ++i)
        same = seen[i] == keyOf(beans[i]);
    if (same)
        return true;
    seen.clear();
    for (const RRtcModeRectSelect &e : beans)
        seen.push_back(keyOf(e));
    return false;
}

std::optional<Beans> RSelectVideoThread::optimiseCycle(Beans &current, const Beans &old)
{
    // Most cycles move nobody: `current` then stays, not copied. The answer
    // reads nothing of the entries but their keys: with the keys (and the
    // place holders) of the last cycle that kept `current` as it stood, it
    // keeps it again, and logs what that one logged.
    AsGivenSeen &seen = m_asGivenSeen;
    const bool placeHolders = m_placeHolderState != 0;
    // Both compared, so that both kept copies are brought up to date.
    const bool sameCurrent = sameBindKeys(current, seen.current);
    const bool sameOld = sameBindKeys(old, seen.old);
    if (seen.asGiven && sameCurrent && sameOld && seen.placeHolders == placeHolders) {
        if (seen.rejected && !placeHolders)
            logRejectedResult();
        return std::nullopt;
    }
    bool asGiven = false;
    bool rejected = false;
    std::optional<Beans> result =
        optimizeBindResult_V2(current, old, placeHolders, &asGiven, &rejected);
    seen.placeHolders = placeHolders;
    seen.asGiven = asGiven;
    seen.rejected = rejected;
    return result;
}

std::optional<Beans> RSelectVideoThread::optimizeBindResult_V2(const Beans &newBeans,
                                                               const Beans &oldBeans,
                                                               bool placeHolders, bool *asGiven,
                                                               bool *rejected)
{
    if (newBeans.size() != oldBeans.size() || newBeans.empty())
        return std::nullopt;
    // Pinned rectangles stay as the binding made them: fixed ones, and the
    // speaker's and the locked terminal's, or a speaker change would be
    // undone whenever the old speaker's new rectangle has the size of the
    // speaker's.
    const std::initializer_list<int> pinnedStates = {0, 4, 7, 1, 2};
    const auto pinned = [&](const RRtcModeRectSelect &e) {
        return std::find(pinnedStates.begin(), pinnedStates.end(), stateOf(e)) !=
               pinnedStates.end();
    };
    // Bound as the old result had it; the old entry mostly stands at the
    // same place.
    const auto unchanged = [&](std::size_t i) {
        return sameBinding(oldBeans[i], newBeans[i]) ||
               std::any_of(oldBeans.begin(), oldBeans.end(), [&](const RRtcModeRectSelect &o) {
                   return sameBinding(o, newBeans[i]);
               });
    };
    Beans result;
    const auto checked = [&]() -> std::optional<Beans> {
        if (!resultCheck(result) || placeHolders)
            return std::move(result);
        logRejectedResult();
        return std::nullopt;
    };
    // A change that moved nobody (most cycles after a change) keeps every
    // entry: the result is the pinned entries, then the others, each in the
    // new order, as the moves below would make it, without the work lists.
    bool allKept = true;
    for (std::size_t i = 0; i < newBeans.size() && allKept; ++i)
        allKept = pinned(newBeans[i]) || unchanged(i);
    // The pinned entries already in front, the result is newBeans in their
    // order: a caller that takes them as they stand is answered nothing,
    // whether the check accepts them or not (as it would reject the same).
    if (allKept && asGiven) {
        const auto firstFree = std::find_if_not(newBeans.begin(), newBeans.end(), pinned);
        if (std::none_of(firstFree, newBeans.end(), pinned)) {
            *asGiven = true;
            const bool duplicate = resultCheck(newBeans);
            if (rejected)
                *rejected = duplicate;
            if (duplicate && !placeHolders)
                logRejectedResult();
            return std::nullopt;
        }
    }
    result.reserve(newBeans.size());
    if (allKept) {
        for (const RRtcModeRectSelect &e : newBeans)
            if (pinned(e))
                result.push_back(e);
        for (const RRtcModeRectSelect &e : newBeans)
            if (!pinned(e))
                result.push_back(e);
        return checked();
    }
    Beans work = newBeans;
    takeStates(work, result, pinnedStates);
    // So do bindings the old result had.
    takeUnchanged(work, oldBeans, result);
    Beans rest = work;
    Beans samesOld;
    for (const RRtcModeRectSelect &w : work)
        for (const RRtcModeRectSelect &o : oldBeans)
            if (movedSameSize(o, w)) {
                samesOld.push_back(o);
                break;
            }
    // Back to the old rectangle of the same size.
    for (const RRtcModeRectSelect &o : samesOld) {
        const auto a = findIn(work, [&](const RRtcModeRectSelect &e) { return sameRect(e, o); });
        if (a == work.end())
            continue;
        RRtcModeRectSelect moved = *a;
        setTerm(moved, termOf(o));
        result.push_back(moved);
        work.erase(a);
    }
    eraseFirstOfEach(rest, result, sameTerminal);
    work = newBeans;
    eraseFirstOfEach(work, result, sameRect);
    // Terminals not moved keep the rectangle the new cycle gave them.
    for (auto t = rest.begin(); t != rest.end();) {
        rtraceLog(3, "RSelectVideoThread::optimizeBindResult_3::rectId:{0}, termId:{1}",
                  rectIdOf(*t), termOf(*t).terId());
        const auto f =
            findIn(work, [&](const RRtcModeRectSelect &e) { return sameTerminal(e, *t); });
        if (f == work.end()) {
            ++t;
            continue;
        }
        result.push_back(*f);
        work.erase(f);
        t = rest.erase(t);
    }
    // The free rectangles take the terminals left.
    for (RRtcModeRectSelect &free : work) {
        rtraceLog(3, "RSelectVideoThread::optimizeBindResult_4::rectId:{0}, termId:{1}",
                  rectIdOf(free), termOf(free).terId());
        const auto f =
            findIn(rest, [&](const RRtcModeRectSelect &e) { return e.mode() == free.mode(); });
        if (f != rest.end()) {
            setTerm(free, termOf(*f));
            setStates(free, f->rectSelectBean().mode(), free.rectSelectBean().rectMode());
            rest.erase(f);
            rtraceLog(3, "RSelectVideoThread::optimizeBindResult_4_after::rectId:{0}, termId:{1}",
                      rectIdOf(free), termOf(free).terId());
        }
        result.push_back(free);
    }
    return checked();
}

void RSelectVideoThread::handleRectMode_V2(const Beans &polled, Beans &beans)
{
    for (RRtcModeRectSelect &e : beans) {
        const bool isPolled =
            std::any_of(polled.begin(), polled.end(),
                        [&](const RRtcModeRectSelect &p) { return sameRect(p, e); });
        RRtcRectSelectBean b = e.rectSelectBean();
        b.setRectMode(isPolled ? 5 : 8);
        e.setRectSelectBean(b);
    }
}

std::optional<Beans>
RSelectVideoThread::optimizeBindResult_V4(Beans &newBeans, const Beans &oldBeans,
                                          const Beans &pollNow, const Beans &pollOld,
                                          bool layoutStyleChanged, OptimiserLines *lines)
{
    const auto note = [lines](const char *text, int rectId, std::uint32_t termId) {
        if (lines)
            lines->push_back({text, rectId, termId});
        else
            rtraceLog(2, fmt::string_view(text), rectId, termId);
    };
    Beans prev = oldBeans;
    handleRectMode_V2(pollNow, newBeans);
    handleRectMode_V2(pollOld, prev);
    const Beans fresh = newBeans;
    Beans work = newBeans;
    if (newBeans.empty() || layoutStyleChanged)
        return std::nullopt;
    Beans result;
    const auto pinned = [](const RRtcModeRectSelect &e) {
        const int state = e.rectSelectBean().mode();
        const int src = termOf(e).srcId();
        // The speaker's and the locked terminal's rectangles too (see
        // optimizeBindResult_V2).
        return state == 0 || state == 4 || state == 7 || state == 10 || state == 1 || state == 2 ||
               src == kShare || src == 100;
    };
    for (auto it = work.begin(); it != work.end();) {
        if (!pinned(*it)) {
            ++it;
            continue;
        }
        if (termOf(*it).terId() != 0)
            result.push_back(*it);
        it = work.erase(it);
    }
    // An unchanged binding takes its previous entry with it.
    for (auto it = work.begin(); it != work.end();) {
        const RRtcModeRectSelect &w = *it;
        if (!eraseFirst(prev, [&](const RRtcModeRectSelect &p) { return sameBinding(p, w); })) {
            ++it;
            continue;
        }
        if (termOf(w).terId() != 0)
            result.push_back(w);
        it = work.erase(it);
    }
    Beans rest = work;
    Beans samesNew;
    Beans samesOld;
    for (const RRtcModeRectSelect &n : work) {
        const auto o =
            findIn(prev, [&](const RRtcModeRectSelect &e) { return movedSameKind(e, n); });
        if (o == prev.end())
            continue;
        // Only while the rectangle it held is still unplaced.
        const bool unplaced =
            std::any_of(work.begin(), work.end(),
                        [&](const RRtcModeRectSelect &e) { return sameRectAndKind(e, *o); });
        if (unplaced) {
            samesNew.push_back(n);
            samesOld.push_back(*o);
        }
    }
    // Back to the old rectangle, as the previous cycle's entry.
    for (const RRtcModeRectSelect &n : samesNew) {
        const auto o =
            findIn(samesOld, [&](const RRtcModeRectSelect &e) { return sameTerminal(e, n); });
        if (o == samesOld.end())
            continue;
        setStates(*o, n.rectSelectBean().mode(), kindOf(n));
        if (termOf(*o).terId() != 0)
            result.push_back(*o);
    }
    eraseFirstOfEach(rest, result, sameTerminal);
    work = fresh;
    Beans prevBind = oldBeans;
    eraseFirstOfEach(work, result, sameRect);
    eraseFirstOfEach(prevBind, result, sameRect);
    sortByModeAndRect(work);
    sortByModeAndRect(rest);
    // Previous bindings whose terminal and rectangle are both still free.
    for (auto o = prevBind.begin(); o != prevBind.end();) {
        note("RSelectVideoThreadV4::optimizeBindResultV4_2_1::rectId:{0}, termId:{1}", rectIdOf(*o),
             termOf(*o).terId());
        const auto r =
            findIn(rest, [&](const RRtcModeRectSelect &e) { return sameBinding(e, *o); });
        const auto w =
            findIn(work, [&](const RRtcModeRectSelect &e) { return sameBinding(e, *o); });
        if (r == rest.end() || w == work.end()) {
            ++o;
            continue;
        }
        RRtcModeRectSelect kept = *o;
        setTerm(kept, termOf(*r));
        setStates(kept, r->rectSelectBean().mode(), kindOf(*r));
        rest.erase(r);
        work.erase(w);
        o = prevBind.erase(o);
        note("RSelectVideoThreadV4::optimizeBindResultV4_2::rectId:{0}, termId:{1}", rectIdOf(kept),
             termOf(kept).terId());
        result.push_back(kept);
    }
    // Terminals of automatic rectangles: their own rectangle, else a free
    // automatic one of the same size.
    for (auto t = rest.begin(); t != rest.end();) {
        note("RSelectVideoThreadV4::optimizeBindResultV4_3::rectId:{0}, termId:{1}", rectIdOf(*t),
             termOf(*t).terId());
        if (kindOf(*t) != 8) {
            ++t;
            continue;
        }
        const auto own = findIn(work, [&](const RRtcModeRectSelect &e) { return sameRect(e, *t); });
        if (own != work.end()) {
            note("RSelectVideoThreadV4::optimizeBindResultV4_4::replaceBeans_1::rectId:{0}, "
                 "termId:{1}",
                 rectIdOf(*t), termOf(*t).terId());
            result.push_back(*t);
            work.erase(own);
            t = rest.erase(t);
            continue;
        }
        const auto free = findIn(work, [&](const RRtcModeRectSelect &e) {
            return e.mode() == t->mode() && kindOf(e) == 8 && sameSize(e, *t);
        });
        if (free == work.end()) {
            ++t;
            continue;
        }
        RRtcModeRectSelect moved = *t;
        RRtcRectSelectBean b = moved.rectSelectBean();
        b.setRectId(rectIdOf(*free));
        moved.setRectSelectBean(b);
        note("RSelectVideoThreadV4::optimizeBindResultV4_5::modeBean_1::rectId:{0}, termId:{1}",
             rectIdOf(moved), termOf(moved).terId());
        work.erase(free);
        note("RSelectVideoThreadV4::optimizeBindResultV4_6::replaceBeans::rectId:{0}, termId:{1}",
             rectIdOf(*t), termOf(*t).terId());
        result.push_back(moved);
        t = rest.erase(t);
    }
    // The free rectangles take the terminals left, mode by mode.
    // Each rectangle is named before and after it takes a terminal.
    for (RRtcModeRectSelect &s : work) {
        note("RSelectVideoThreadV4::optimizeBindResultV4_7::rectId:{0}, termId:{1}", rectIdOf(s),
             termOf(s).terId());
        const auto f =
            findIn(rest, [&](const RRtcModeRectSelect &e) { return e.mode() == s.mode(); });
        if (f != rest.end()) {
            setTerm(s, termOf(*f));
            setStates(s, f->rectSelectBean().mode(), kindOf(*f));
            rest.erase(f);
        }
        note("RSelectVideoThreadV4::optimizeBindResultV4_7::rectId:{0}, termId:{1}", rectIdOf(s),
             termOf(s).terId());
        result.push_back(s);
    }
    if (!resultCheck(result))
        return result;
    rtraceLog(4, "*******************************RSelectVideoThreadV4::optimizeBindResult "
                 "resultBeans error");
    // The lists that led to it, when terminals were moved back.
    if (!samesNew.empty()) {
        printRModeRectSelectBean(newBeans, "optimizeBindResult newBeans");
        printRModeRectSelectBean(oldBeans, "optimizeBindResult oldBeans");
        printRModeRectSelectBean(samesNew, "optimizeBindResult samesInNewBeans");
        printRModeRectSelectBean(samesOld, "optimizeBindResult samesInOldBeans");
        printRModeRectSelectBean(result, "optimizeBindResult resultBeans");
    }
    return std::nullopt;
}

} // namespace Zq::RRtc
