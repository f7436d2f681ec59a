#pragma once

#include "vordane_export.h"

namespace Zq {

// The 28 performance counters of one processor instance, as formatted double values, in this
// order. A counter path is a backslash, "Processor Information(%1)" with %1 replaced by the
// instance name, another backslash and the counter name.
struct VORDANE_EXPORT RProcessorCounters
{
    static constexpr int kCount = 28;
    double percentProcessorTime = 0.0;        // "% Processor Time"
    double percentC1Time = 0.0;               // "% C1 Time"
    double percentC2Time = 0.0;               // "% C2 Time"
    double percentC3Time = 0.0;               // "% C3 Time"
    double percentDPCTime = 0.0;              // "% DPC Time"
    double percentIdleTime = 0.0;             // "% Idle Time"
    double percentInterruptTime = 0.0;        // "% Interrupt Time"
    double percentOfMaximumFrequency = 0.0;   // "% of Maximum Frequency"
    double percentPerformanceLimit = 0.0;     // "% Performance Limit"
    double percentPriorityTime = 0.0;         // "% Priority Time"
    double percentPrivilegedTime = 0.0;       // "% Privileged Time"
    double percentPrivilegedUtility = 0.0;    // "% Privileged Utility"
    double percentProcessorPerformance = 0.0; // "% Processor Performance"
    double percentProcessorUtility = 0.0;     // "% Processor Utility"
    double percentUserTime = 0.0;             // "% User Time"
    double averageIdleTime = 0.0;             // "Average Idle Time"
    double c1TransitionsPerSec = 0.0;         // "C1 Transitions/sec"
    double c2TransitionsPerSec = 0.0;         // "C2 Transitions/sec"
    double c3TransitionsPerSec = 0.0;         // "C3 Transitions/sec"
    double clockInterruptsPerSec = 0.0;       // "Clock Interrupts/sec"
    double dpcRate = 0.0;                     // "DPC Rate"
    double dpcsQueuedPerSec = 0.0;            // "DPCs Queued/sec"
    double idleBreakEventsPerSec = 0.0;       // "Idle Break Events/sec"
    double interruptsPerSec = 0.0;            // "Interrupts/sec"
    double parkingStatus = 0.0;               // "Parking Status"
    double performanceLimitFlags = 0.0;       // "Performance Limit Flags"
    double processorFrequency = 0.0;          // "Processor Frequency"
    double processorStateFlags = 0.0;         // "Processor State Flags"

    // The counter names, in field order.
    static const char *const *counterNames();
};

} // namespace Zq
