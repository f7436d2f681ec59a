#pragma once

#include <QString>
#include <QStringList>

#include <csignal>

#include "quenlorsystem_export.h"

namespace Zq {

// Catches the fatal signals of the process (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) on an alternate stack and writes a crash note with a backtrace
// into a chosen folder. The trace log is flushed first (its writer thread is
// given up to a second) and the note ends with the log's last lines.
// Everything done inside the handler is safe in a broken process: no
// allocation, no lock waited on for long, no Qt, no dialog. After the note
// the signal is raised again with the default action, so the process ends
// as it would have without the handler.
class QUENLORSYSTEM_EXPORT RCrashHandler
{
public:
    using Filter = void (*)(int, siginfo_t *, void *);

    // Installs filter (or the plain note writer when null) for the fatal
    // signals, notes go to folder. Returns false when the folder name is too
    // long or the handlers cannot be set. Installing again replaces the folder.
    static bool install(const QString &folder, Filter filter = nullptr);

    // Names the notes of this process: the note's first line is
    // "<program> crash" (the program that crashed; without a call, or with
    // an empty name, the executable's file name) and its file
    // "hh.mm.ss.zzz<fileSuffix>.dmp" (the meeting program's end in
    // "_jolvern.dmp"). Too long a name (over 48 bytes) or suffix (over 24)
    // is cut. Call before install.
    static void setNoteNaming(const QString &program, const QString &fileSuffix);

    // Writes the note for a signal now; called from a filter. Returns the
    // note's file name (in a static buffer) or null when it could not be made.
    static const char *writeCrashNote(int signo, const siginfo_t *info);

    // Ends the process with the signal's default action.
    static void dieWith(int signo);

    // Crash notes ("*.dmp") lying in a folder, oldest name first.
    static QStringList crashNotes(const QString &folder);

    static QString folder();
};

} // namespace Zq
