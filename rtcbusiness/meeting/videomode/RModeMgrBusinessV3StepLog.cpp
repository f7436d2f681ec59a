// The step log: one line per layout handed to the engine, with the local
// time, the engine's layout mode, the poll step and the engine's answer.
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Zq::RRtc {

void RModeMgrBusinessV3::setStepLog(RModeStepLogSink *sink)
{
    m_stepLog.store(sink);
}

std::string RModeMgrBusinessV3::setScreenZQLayoutLine(int layoutMode, int step, int result)
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char text[128];
    std::snprintf(text, sizeof text,
                  "%u:%u:%u:%u\tSetScreenZQLayout::layouteType:%4d, step:%4d, result:%4d\t\n",
                  static_cast<unsigned>(local.tm_hour), static_cast<unsigned>(local.tm_min),
                  static_cast<unsigned>(local.tm_sec), static_cast<unsigned>(ms), layoutMode, step,
                  result);
    return text;
}

void RModeMgrBusinessV3::writeSetScreenZQLayoutLog(int layoutMode, int step, int result)
{
    if (RModeStepLogSink *sink = m_stepLog.load())
        sink->writeStepLine(setScreenZQLayoutLine(layoutMode, step, result));
}

} // namespace Zq::RRtc
