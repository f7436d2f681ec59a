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

private:
    std::int64_t m_startNs;
};

} // namespace Zq
