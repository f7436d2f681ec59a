#pragma once

#include "vordane_export.h"

namespace Zq {

// The 28 performance counters of one process, as formatted double values, in this order. A
// counter path is a backslash, "Process(%1)" with %1 replaced by the process name, another
// backslash and the counter name.
struct VORDANE_EXPORT RAppProcessCounters
{
    static constexpr int kCount = 28;
    double percentPrivilegedTime = 0.0;   // "% Privileged Time"
    double percentProcessorTime = 0.0;    // "% Processor Time"
    double percentUserTime = 0.0;         // "% User Time"
    double creatingProcessID = 0.0;       // "Creating Process ID"
    double elapsedTime = 0.0;             // "Elapsed Time"
    double handleCount = 0.0;             // "Handle Count"
    double idProcess = 0.0;               // "ID Process"
    double ioDataBytesPerSec = 0.0;       // "IO Data Bytes/sec"
    double ioDataOperationsPerSec = 0.0;  // "IO Data Operations/sec"
    double ioOtherBytesPerSec = 0.0;      // "IO Other Bytes/sec"
    double ioOtherOperationsPerSec = 0.0; // "IO Other Operations/sec"
    double ioReadBytesPerSec = 0.0;       // "IO Read Bytes/sec"
    double ioReadOperationsPerSec = 0.0;  // "IO Read Operations/sec"
    double ioWriteBytesPerSec = 0.0;      // "IO Write Bytes/sec"
    double ioWriteOperationsPerSec = 0.0; // "IO Write Operations/sec"
    double pageFaultsPerSec = 0.0;        // "Page Faults/sec"
    double pageFileBytes = 0.0;           // "Page File Bytes"
    double pageFileBytesPeak = 0.0;       // "Page File Bytes Peak"
    double poolNonpagedBytes = 0.0;       // "Pool Nonpaged Bytes"
    double poolPagedBytes = 0.0;          // "Pool Paged Bytes"
    double priorityBase = 0.0;            // "Priority Base"
    double privateBytes = 0.0;            // "Private Bytes"
    double threadCount = 0.0;             // "Thread Count"
    double virtualBytes = 0.0;            // "Virtual Bytes"
    double virtualBytesPeak = 0.0;        // "Virtual Bytes Peak"
    double workingSet = 0.0;              // "Working Set"
    double workingSetPrivate = 0.0;       // "Working Set - Private"
    double workingSetPeak = 0.0;          // "Working Set Peak"

    // The counter names, in field order.
    static const char *const *counterNames();
};

} // namespace Zq
