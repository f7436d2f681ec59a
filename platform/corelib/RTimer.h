#pragma once

#include "abrevo_export.h"

#include <cstdint>

namespace Zq {

// A stopwatch on the monotonic clock, started on construction.
class ABREVO_EXPORT RTimer
{
public:
    RTimer();
    // Starts again from now.
    void reset();
    // Milliseconds since construction or the last reset.
    std::int64_t elapsed() const;
    // Milliseconds on the monotonic clock (never 0 or less once the
    // machine runs).
    static std::int64_t now();

private:
    std::int64_t m_startNs;
};

} // namespace Zq
