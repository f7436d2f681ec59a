/*
 * Carries out the quality monitor's single steps up or down on three levers: the local frame rate,
 * the encode layers and the cap on the received stream level. Each strategy reads its settings
 * once, in its constructor, so a later configuration change does not reach it. A step goes through
 * exec, which picks a target, applies it through the borrowed interface or the cache, and leaves a
 * number with setValue that the monitor thread turns into its level code. A false result tells the
 * monitor to try the next strategy.
 */
#include "rtcbusiness/meeting/videomode/RMonitorStragegys.h"

#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/videomode/RMonitorConfigKeys.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

namespace DD = Zq::Cadrimo::Config::DD;
namespace K = RMonitorKeys;

RMonitorFrameRates::~RMonitorFrameRates() = default;
RMonitorEncodeLayers::~RMonitorEncodeLayers() = default;

// A null control and a null cache both end in an empty module, so the strategies can chain their
// lookups without a check of their own.
RRtcConfigModule monitorConfigModule(RRtcMasterControl *ctrl)
{
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return RRtcConfigModule();
    const RRtcConfigGroup group(
        cache
            ->getGroupConfigById(DD::RConfigDictionary::rtcConfigGroupName(), DD::RTC::group_name())
            .group);
    return group.findModule(K::kModule);
}

bool monitorInMeeting(RRtcMasterControl *ctrl)
{
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    return cache && cache->selectConfActivity() == eRtcConfActivity_InMeeting;
}

namespace {

RRtcConfigModule strategyModule(RRtcMasterControl *ctrl, const char *name)
{
    return monitorConfigModule(ctrl).findModule(K::kStrategyModule).findModule(name);
}

// A configured list of integers, ascending.
std::list<std::uint32_t> ladderOf(const RRtcConfigProp &prop)
{
    std::list<std::uint32_t> out;
    for (const RRtcConfigProp &item : prop.toList())
        out.push_back(item.toUInt());
    // The target searches rely on this order: they take the first match from the back for the
    // highest fitting rung, or from the front for the lowest.
    out.sort();
    return out;
}

// Used both in the log lines and as the direction sent to the engine, so the two numbers have to
// stay as REncodeLayerRequest describes them.
int directionOf(RRtcMonitorStragegy::eFlag flag)
{
    return flag == RRtcMonitorStragegy::eReduce ? 0 : 1;
}

} // namespace

// ---- frame rate --------------------------------------------------------------

RVideoInputFpsStragegy::RVideoInputFpsStragegy(RRtcMasterControl *ctrl, RMonitorFrameRates *rates)
    : m_ctrl(ctrl)
    , m_rates(rates)
{
    const RRtcConfigModule module = strategyModule(ctrl, K::kVideoInputFpsModule);
    setName(K::kVideoInputFpsModule);
    setPriority(module.findProp(K::kPri).toUInt());
    m_historyWindowMs = module.findProp(K::kHistoryWindowMs).toUInt();
    m_ladder = ladderOf(module.findProp(K::kLadderFps));
}

bool RVideoInputFpsStragegy::isEffectivety(eFlag)
{
    return monitorInMeeting(m_ctrl);
}

unsigned RVideoInputFpsStragegy::inputframe_rate()
{
    return m_rates ? m_rates->inputFrameRate() : 0;
}

unsigned RVideoInputFpsStragegy::decimatedframe_rate()
{
    return m_rates ? m_rates->decimatedFrameRate() : 0;
}

// Reducing takes the highest rung strictly below both rates: with a ladder of 10, 15, 20, input 30
// and decimated 20 the result is 15, and at decimated 10 it is -1. Increasing skips the rungs and
// returns the full input rate, so 15 of 30 goes straight to 30. An empty ladder turns off both
// directions.
int RVideoInputFpsStragegy::target_rate(eFlag flag, unsigned input, unsigned decimated) const
{
    if (m_ladder.empty())
        return -1;
    if (flag == eReduce) {
        for (auto it = m_ladder.rbegin(); it != m_ladder.rend(); ++it)
            if (*it < decimated && *it < input)
                return static_cast<int>(*it);
        return -1;
    }
    if (flag == eIncrease)
        return decimated < input ? static_cast<int>(input) : -1;
    return -1;
}

bool RVideoInputFpsStragegy::exec(eFlag flag)
{
    const unsigned input = inputframe_rate();
    const unsigned decimated = decimatedframe_rate();
    const int target = target_rate(flag, input, decimated);
    // Greater than zero rules out -1 as well as a configured rung of 0, which would stop the video
    // altogether.
    if (target > 0 && m_rates) {
        m_rates->setTargetFrameRate(static_cast<unsigned>(target));
        setValue(target);
        rtraceLog(2,
                  "RVideoInputFpsStragegy::exec===true ({0}) , targetRate = {1} ,input_rate = {2} "
                  ",decimated_rate = {3}",
                  directionOf(flag), target, input, decimated);
        return true;
    }
    setValue(0);
    rtraceLog(2,
              "RVideoInputFpsStragegy::exec===false ({0}) , targetRate = {1} ,input_rate = {2} "
              ",decimated_rate = {3}",
              directionOf(flag), target, input, decimated);
    return false;
}

// ---- encode layers -----------------------------------------------------------

REncodelayerStragegy::REncodelayerStragegy(RRtcMasterControl *ctrl, RMonitorEncodeLayers *layers)
    : m_ctrl(ctrl)
    , m_layers(layers)
{
    setName(K::kEncodeLayerModule);
    setPriority(strategyModule(ctrl, K::kEncodeLayerModule).findProp(K::kPri).toUInt());
}

// The result of the last call counts only for its own direction. The initial values, eIncrease and
// true, let the first call through either way. After a refused reduce, another reduce is held back
// until an increase has been requested, whatever its answer.
bool REncodelayerStragegy::isNeedToCallSdkFunc(eFlag flag) const
{
    return flag == m_lastFlag ? m_sdkResult : true;
}

bool REncodelayerStragegy::isEffectivety(eFlag flag)
{
    return monitorInMeeting(m_ctrl) && isNeedToCallSdkFunc(flag);
}

bool REncodelayerStragegy::exec(eFlag flag)
{
    REncodeLayerRequest request;
    request.direction = directionOf(flag);
    // Checked here again because the monitor keeps its current strategy between steps and calls
    // exec on it directly. The early return leaves m_lastFlag and m_sdkResult alone, so the
    // refusal stays in force.
    if (!isNeedToCallSdkFunc(flag)) {
        setValue(2);
        return false;
    }
    const int result = m_layers ? m_layers->requestEncodeLayer(request) : 1;
    m_lastFlag = flag;
    m_sdkResult = result == 0;
    rtraceLog(2, "REncodelayerStragegy::exec-- {0}  ({1})  ", request.direction, m_sdkResult);
    // The value tells the outcomes apart: 10 for a request the engine took, 1 for a refused one, 2
    // above for one that was not sent.
    setValue(m_sdkResult ? 10 : 1);
    return m_sdkResult;
}

// ---- receive level -----------------------------------------------------------

RReceiveStragegy::RReceiveStragegy(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{
    const RRtcConfigModule module = strategyModule(ctrl, K::kReceiveModule);
    setName(K::kReceiveModule);
    setPriority(module.findProp(K::kPri).toUInt());
    m_minResolution = module.findProp(K::kMinResolution).toInt();
    m_maxResolution = module.findProp(K::kMaxResolution).toInt();
    m_maxDisplayScale = module.findProp(K::kMaxDisplayScale).toReal();
    m_ladder = ladderOf(module.findProp(K::kLadderLevel));
}

bool RReceiveStragegy::isEffectivety(eFlag)
{
    return monitorInMeeting(m_ctrl);
}

// The new level must lie strictly beyond both the current cap and the highest selected level,
// otherwise the step would change nothing. With a ladder of 1, 2, 4, cap 4 and selected 2, a
// reduce gives 1; with cap 1 and selected 2, an increase gives 4.
int RReceiveStragegy::target_level(eFlag flag, int curMaxLevel, int maxSelectedLevel) const
{
    if (m_ladder.empty())
        return -1;
    const auto cur = static_cast<std::uint32_t>(curMaxLevel);
    const auto selected = static_cast<std::uint32_t>(maxSelectedLevel);
    if (flag == eReduce) {
        for (auto it = m_ladder.rbegin(); it != m_ladder.rend(); ++it)
            if (*it < cur && *it < selected)
                return static_cast<int>(*it);
    } else if (flag == eIncrease) {
        for (const std::uint32_t level : m_ladder)
            if (level > cur && level > selected)
                return static_cast<int>(level);
    }
    return -1;
}

// Called when this strategy becomes the current one, before its first exec, which then reads the
// cap set here. It places the cap relative to the level selected now, not to a cap left over from
// an earlier turn.
void RReceiveStragegy::reset(eFlag flag)
{
    RRazUvodaCache *cache = m_ctrl ? m_ctrl->cache() : nullptr;
    if (m_ladder.empty() || !cache)
        return;
    const auto current = static_cast<std::uint32_t>(cache->maxSelectedLevel());
    const auto limit = static_cast<std::uint32_t>(cache->maxSelectLimit());
    std::uint32_t level = 0;
    if (flag == eReduce) {
        // The lowest rung is the fallback when none lies below the selected level. With a ladder
        // of 1, 2, 4, selected 4 gives 2, and selected 1 stays at 1.
        level = m_ladder.front();
        for (auto it = m_ladder.rbegin(); it != m_ladder.rend(); ++it)
            if (*it < current) {
                level = *it;
                break;
            }
    } else {
        level = m_ladder.back();
        for (const std::uint32_t l : m_ladder)
            if (l > current && l <= limit) {
                level = l;
                break;
            }
    }
    cache->setMaxSelectLevel(static_cast<int>(level));
}

bool RReceiveStragegy::exec(eFlag flag)
{
    RRazUvodaCache *cache = m_ctrl ? m_ctrl->cache() : nullptr;
    const int curMax = cache ? cache->maxSelectLevel() : 0;
    const int selected = cache ? cache->maxSelectedLevel() : 0;
    const int target = target_level(flag, curMax, selected);
    // Without a cache both levels read 0, and an increase could still find a rung; the cache is
    // therefore tested besides the target.
    if (target < 1 || !cache) {
        setValue(0);
        rtraceLog(2,
                  "RReceiveStragegy::exec===false ({0}), targetLevel = {1} ,curMaxLevel = {2} "
                  ",maxSelectedLevel = {3}",
                  directionOf(flag), target, curMax, selected);
        return false;
    }
    cache->setMaxSelectLevel(target);
    setValue(target);
    rtraceLog(2,
              "RReceiveStragegy::exec===true ({0}), targetLevel = {1}  ,curMaxLevel = {2} "
              ",maxSelectedLevel = {3}",
              directionOf(flag), target, curMax, selected);
    return true;
}

} // namespace Zq::RRtc
