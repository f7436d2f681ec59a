#pragma once

// Pruning of the log folders below the engine's log root: in each folder,
// entries without the component's marker in their name are deleted, and the
// component's files once the time written in their name is older than the
// keep time.

#include "ferolin_export.h"

#include <ctime>
#include <string>

namespace VimoroRtc {

FEROLIN_EXPORT void RemoveOldZqengineLogFile(const char *folder, int keepDays);
FEROLIN_EXPORT void RemoveOldVCLogFile(const char *folder, int keepDays);
FEROLIN_EXPORT void RemoveOldTransportLogFile(const char *folder, int keepDays);
FEROLIN_EXPORT void RemoveOldFostrelFile(const char *folder, int keepDays);
FEROLIN_EXPORT void RemoveOldLinuxAuFile(const char *folder, int keepDays);
FEROLIN_EXPORT void RemoveOldMediaCoreFile(const char *folder, float keepDays);
FEROLIN_EXPORT void RemoveOldVhdLogFile(const char *folder, int keepDays);

// The local time written in a log file name by one of the patterns above
// (by the operation's marker); -1 when the name is undated.
FEROLIN_EXPORT time_t LogNameTime(const std::string &marker, const std::string &name);

} // namespace VimoroRtc
