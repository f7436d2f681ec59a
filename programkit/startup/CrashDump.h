#pragma once

#include <QString>
#include <QStringList>

#include <csignal>

#include "quenlorstartupkit_export.h"

// Deletes the oldest "*.log*" files of a folder (smallest names first) until
// `keep` remain. The log file in use is never deleted, and at least one file
// is kept whatever `keep` says.
QUENLORSTARTUPKIT_EXPORT void pruneLogFiles(QString folder, int keep,
                                            QString currentLogFile = QString());

// The crash handler of both programs: writes a crash note (signal, code,
// address, backtrace) into the log folder and lets the process end.
QUENLORSTARTUPKIT_EXPORT void crashDumpFilter(int signo, siginfo_t *info, void *context);

// Installs crashDumpFilter for the fatal signals, notes going to the folder.
QUENLORSTARTUPKIT_EXPORT bool installCrashDumpFilter(const QString &logFolder);

// Reports crash notes that an earlier run left in the folder (trace log and
// diagnostic output), once per note; returns the notes reported. Reported
// notes are kept for whoever looks into them, the newest
// kKeptReportedCrashNotes of them: the folder does not grow with every crash.
constexpr int kKeptReportedCrashNotes = 10;
QUENLORSTARTUPKIT_EXPORT QStringList reportEarlierCrashes(const QString &logFolder);

// What a crash note says of its crash: the code and the address, each in
// lower-case hexadecimal without a prefix, as the note gives them (empty
// when the note cannot be read or does not say).
struct CrashNoteFacts
{
    QString code;
    QString address;
};
QUENLORSTARTUPKIT_EXPORT CrashNoteFacts readCrashNote(const QString &path);
