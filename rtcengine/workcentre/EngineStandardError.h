#pragma once

// The engine's log lines while no engine log file (no callback) is installed:
// they go to the standard error stream through a hand-over ring
// (EngineLineRing.h) and one writer thread, which writes the waiting lines in one block and
// flushes it, instead of one unbuffered write per line. Information lines
// reach the stream within about 20 ms; a warning, error or fatal line is on
// the stream, with every line handed before it, when its call returns. A
// caller of an information line that finds the ring full waits for the
// writer to make room (it is behind, as when it shares one processor with
// the thread that logs, or the stream is read slowly) for as long as the
// stream keeps taking what the writer writes; when the stream took nothing
// for 100 ms (nobody reads it), that line and the information lines after it are
// dropped without waiting until one finds room again, and the number dropped
// goes out as "*INFO: <n> lines dropped" in their place, before the next
// line handed over. A
// forked child writes its own lines at once; so does a line handed once the
// exit began, after the writer has put out every line taken in before.

#include "ferolin_export.h"

#include <cstddef>

namespace VimoroRtc {
namespace zqlog {

// `level` is the logging kit's (DEBUG_LEVEL_INFO and below).
FEROLIN_EXPORT void toStandardError(int level, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// A line given as its own text (a log statement without arguments): handed
// over as it is, without formatting, when it holds no '%'; one that does
// ("100%%") is formatted as printf would.
FEROLIN_EXPORT void textToStandardError(int level, const char *text);
// A line given as text that stays as it is for the life of the process
// (a log statement's own, with no '%' and no argument) and its length:
// handed over as its address, without a copy.
FEROLIN_EXPORT void lastingTextToStandardError(int level, const char *text, std::size_t size);
// Waits until every line handed so far is on the stream; false when that
// did not happen within a few seconds.
FEROLIN_EXPORT bool flushStandardError();

} // namespace zqlog
} // namespace VimoroRtc
