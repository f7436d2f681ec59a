#include "brokers/RProcessorCounters.h"

namespace Zq {

const char *const *RProcessorCounters::counterNames()
{
    static const char *const names[kCount] = {"% Processor Time",
                                              "% C1 Time",
                                              "% C2 Time",
                                              "% C3 Time",
                                              "% DPC Time",
                                              "% Idle Time",
                                              "% Interrupt Time",
                                              "% of Maximum Frequency",
                                              "% Performance Limit",
                                              "% Priority Time",
                                              "% Privileged Time",
                                              "% Privileged Utility",
                                              "% Processor Performance",
                                              "% Processor Utility",
                                              "% User Time",
                                              "Average Idle Time",
                                              "C1 Transitions/sec",
                                              "C2 Transitions/sec",
                                              "C3 Transitions/sec",
                                              "Clock Interrupts/sec",
                                              "DPC Rate",
                                              "DPCs Queued/sec",
                                              "Idle Break Events/sec",
                                              "Interrupts/sec",
                                              "Parking Status",
                                              "Performance Limit Flags",
                                              "Processor Frequency",
                                              "Processor State Flags"};
    return names;
}

} // namespace Zq
