#pragma once

// The numbers every mode manager's source names, kept once: the sources of
// one library are compiled in batches, where a second definition of the
// same name would clash.
namespace Zq::RRtc {

// The main screen's mode.
inline constexpr int kMainMode = 10001;
// The lecture layout's style.
inline constexpr int kLectureStyle = 104;

} // namespace Zq::RRtc
