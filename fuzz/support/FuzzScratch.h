#pragma once

// What every fuzz target shares: one private scratch folder per process and
// the trace log in it.
//
// The folder is made under $TMPDIR (fuzz.sh gives each run its own, and
// removes it) or /tmp, with a name of its own, and is removed when the
// process exits. Inside it the trace log is set up before the first input,
// with a small cap on its files: without a logger every trace line the
// readers write would print "rtrace logger init failed!" on standard output,
// a line per log line and megabytes a run, and the lines themselves (and the
// writer thread that formats them) would go untested. Qt's debug lines are
// off (QT_LOGGING_RULES, unless set already): several readers print each
// body they read.

#include <string>

namespace fuzzsupport {

// The process's scratch folder (made on the first call; absolute, no
// trailing separator). Aborts when no folder can be made.
const std::string &scratchDir();

// A new empty folder inside the scratch folder, named after `name`.
std::string scratchSubdir(const std::string &name);

} // namespace fuzzsupport
