#pragma once

#include <cstdint>
#include <string>

namespace Zq {

// What an RProcessorInfoBroker holds about the processors; nothing in the system reads it.
struct RProcessorSummary
{
    int architecture = 0;
    std::string name;
    int cores = 0;
    int logicalProcessors = 0;
    int frequencyMHz = 0;
};

// Processor times held by an RProcessorInfoBroker; nothing in the system reads them.
struct RProcessorTimes
{
    std::uint64_t idle = 0;
    std::uint64_t kernel = 0;
    std::uint64_t user = 0;
};

} // namespace Zq
