#pragma once

// What the programs a test starts report when they are built with the
// sanitizers: each writes its report to a file of its own in a folder of the
// test's, rather than to its error stream (which for the meeting programs
// goes to a log or nowhere), and a crash (a fault or an abort) is a report
// too. A test fails on any report, and on any crash note a program's own
// crash handler wrote in its place.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <tuple>
#include <utility>
#include <vector>

namespace testsupport {

// A file a program of the test wrote, its name and (the first 20,000
// characters of) its text.
struct ProgramReport
{
    QString file;
    QByteArray text;
};

class SanitizerReports
{
public:
    // Points the sanitizers' options in this process's environment, which
    // the programs it starts from now on inherit, at files in a folder of
    // this object's (the sanitizer adds each process's id to the name).
    // This process's own sanitizers keep the options they started with.
    // False when the folder could not be made.
    bool direct();
    // Gives this process's environment back the options it had, and returns
    // every report that is not empty.
    std::vector<ProgramReport> collect();
    // The crash notes (*.dmp) below the folder: a program that installs a
    // crash handler (the main and the meeting programs) writes one in its
    // log folder in place of the sanitizer's report of a fault.
    static std::vector<ProgramReport> crashNotes(const QString &folder);

private:
    QTemporaryDir m_folder;
    // Each option's name, whether it was set, and its value before.
    std::vector<std::tuple<const char *, bool, QByteArray>> m_before;
};

} // namespace testsupport
