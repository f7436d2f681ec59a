#pragma once

// The engine log file: installed as the callback of all four severities, it
// writes every line with a time stamp into one file per opening and empties
// that file once more than 50 MiB have been written to it. Warnings, errors
// and fatal errors reach the file at once; information lines may wait in the
// file's buffer for up to 100 ms (or until the next warning, a flush, the
// engine timer's next turn, the close or the end of the program).

#include "ferolin_export.h"

#include <string>

namespace VimoroRtc {

constexpr int kEngineLogRollBytes = 52428800; // 50 MiB
constexpr int kEngineLogBufferSize = 4096;

// Opens "<prefix>-<time>.log" and installs the callbacks; 0, or -1 when the
// file cannot be opened.
FEROLIN_EXPORT int EngineLogFile(const char *prefix, int level);
FEROLIN_EXPORT int EngineLogWrite(const void *argData, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The information lines' callback: the same line, written out later.
FEROLIN_EXPORT int EngineLogWriteInfo(const void *argData, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Writes out what waits in the buffer; -1 when no log is open.
FEROLIN_EXPORT int EngineLogFlush();
FEROLIN_EXPORT int EngineLogReopen();
FEROLIN_EXPORT int EngineLogClose();
// Local time with milliseconds, "2024-01-24-18.29.41-007".
FEROLIN_EXPORT std::string EngineLogTimeText();

// The path of the file last opened, and the bytes written to it since it was
// opened or last emptied; the setter lets a test bring the count to the roll
// limit without writing 50 MiB.
FEROLIN_EXPORT std::string EngineLogCurrentPath();
FEROLIN_EXPORT int EngineLogWrittenBytes();
FEROLIN_EXPORT void EngineLogSetWrittenBytes(int count);

} // namespace VimoroRtc
