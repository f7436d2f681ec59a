#pragma once

// The engine log file: installed as the callback of all four severities, it
// writes every line with a time stamp into one file per opening and empties
// that file once more than 50 MiB have been written to it.
//
// A caller formats its line into a bounded queue and returns; one writer
// thread stamps the queued lines and writes them out in batches. Warnings,
// errors and fatal errors are in the file when their call returns, together
// with every line handed before them; information lines reach the file
// within about 20 ms (sooner when the queue fills, on a flush, a warning, the
// close or the end of the program). A full queue makes an information
// caller wait for the writer; a warning writes the queue out itself. No line
// is dropped while the log is open. A forked child, having no writer thread,
// writes its own lines, as does any line logged after the exit handler ran.
// While the file is written its blocks are reserved a few MiB past its end
// (its size is what was written); a file the log leaves keeps only its own.

#include "ferolin_export.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace VimoroRtc {

constexpr int kEngineLogRollBytes = 52428800; // 50 MiB
constexpr int kEngineLogBufferSize = 4096;

// Opens "<prefix>-<time>.log" and installs the callbacks; 0, or -1 when the
// file cannot be opened.
FEROLIN_EXPORT int EngineLogFile(const char *prefix, int level);
// The callback of warnings and errors: 0 when the line is in the file, -1
// when the log is closed or the line was lost (a roll that cannot reopen the
// file loses every line still queued behind it, warnings included, and
// closes the log; a write the file refuses, as on a full disk, loses the
// lines no flush has yet seen in the file, and the log goes on).
FEROLIN_EXPORT int EngineLogWrite(const void *argData, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The information lines' callback: the same line, written out later. Its 0
// says the line was taken; a roll that then cannot reopen the file loses it
// and refuses the lines after it.
FEROLIN_EXPORT int EngineLogWriteInfo(const void *argData, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The information lines' callback's way for a line given as its own text
// (a log statement without arguments and without '%'): the same line,
// without formatting. The text must stay as it is for the life of the
// process (a statement's literal): only its address is queued, and the
// text is read when the line is written. `mayHoldLogin` false: the text has
// no '@', so no address with a login to mask.
FEROLIN_EXPORT int EngineLogWriteInfoText(const char *text, std::size_t size,
                                          bool mayHoldLogin = true);
// Writes out what waits in the buffer; -1 when no log is open or a line
// could not be written.
FEROLIN_EXPORT int EngineLogFlush();
// Starts the current file again, emptied (the roll); -1 once the log is
// closed, which leaves the closed file as it is, and -1 when the file cannot
// be opened again, which closes the log.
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

// For tests of the queue: holding the writer thread leaves information lines
// queued (warnings, flushes and the close still write them out, and a warning
// finding the queue full empties it itself), so a test can fill the queue;
// the bytes queued and the queue's size.
FEROLIN_EXPORT void EngineLogHoldWriter(bool hold);
FEROLIN_EXPORT int EngineLogQueuedBytes();
FEROLIN_EXPORT int EngineLogQueueCapacity();
// For tests of the lines' times: a line's stamp is taken before its caller
// reaches the queue, so another thread's later-stamped line can go in first.
// EngineLogTakeStamp takes a stamp as a caller does; EngineLogWriteInfoTextAt
// hands a lasting text as EngineLogWriteInfoText does, with that stamp.
FEROLIN_EXPORT std::uint64_t EngineLogTakeStamp();
FEROLIN_EXPORT int EngineLogWriteInfoTextAt(std::uint64_t stamp, const char *text, std::size_t size,
                                            bool mayHoldLogin = true);

} // namespace VimoroRtc
