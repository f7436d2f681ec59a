/*
 * Lookup names for the quality monitor's settings, nested as their readers walk them: the
 * monitor's module holds the switches, one threshold module and one strategy module, which in turn
 * holds a module per strategy.
 */
#pragma once

// The names under which the quality monitor and its strategies are
// configured, in the RTC group of the application configuration.
namespace Zq::RRtc::RMonitorKeys {

inline constexpr const char *kModule = "RMonitor";
inline constexpr const char *kEnabled = "enabled";
inline constexpr const char *kLogEnabled = "log_enabled";
inline constexpr const char *kOutputFile = "isOutputFile";

// Looked up inside this module, not directly under the monitor's. kDuration is the length of one
// cycle in milliseconds; the max and min durations say how long a load must persist before a step.
inline constexpr const char *kThresholdModule = "RThreshold";
inline constexpr const char *kMaxCpuload = "maxCpuload";
inline constexpr const char *kMaxAppload = "maxAppload";
inline constexpr const char *kMaxDuration = "maxDuration";
inline constexpr const char *kMinCpuload = "minCpuload";
inline constexpr const char *kMinAppload = "minAppload";
inline constexpr const char *kMinDuration = "minDuration";
inline constexpr const char *kDuration = "duration";

// kPri is read from each strategy's own module, so the same name yields a separate priority for
// each.
inline constexpr const char *kStrategyModule = "RStrategy";
inline constexpr const char *kPri = "pri";
inline constexpr const char *kVideoInputFpsModule = "RVideoInputFps";
inline constexpr const char *kHistoryWindowMs = "historywindowms";
inline constexpr const char *kLadderFps = "ladderfps";
inline constexpr const char *kEncodeLayerModule = "REncodeLayer";
inline constexpr const char *kReceiveModule = "RReceive";
inline constexpr const char *kMinResolution = "minresolution";
inline constexpr const char *kMaxResolution = "maxresolution";
inline constexpr const char *kMaxDisplayScale = "maxdisplayscale";
inline constexpr const char *kLadderLevel = "ladderlevel";

} // namespace Zq::RRtc::RMonitorKeys
