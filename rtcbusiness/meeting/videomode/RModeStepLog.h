#pragma once

#include "corvend_export.h"

#include <string>

namespace Zq::RRtc {

// Where the mode manager writes one line per layout handed to the engine:
// the selection thread's step log, which owns its file and writes each line
// whole under its own lock. The mode manager only borrows the sink.
class CORVEND_EXPORT RModeStepLogSink
{
public:
    virtual ~RModeStepLogSink() = default;
    virtual void writeStepLine(const std::string &line) = 0;
};

} // namespace Zq::RRtc
