#pragma once

#include "quenlorservicelib_export.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What the machine's two stand-in programs, the local service and the call
// server, do alike from their start to their end: the application, the
// command line with its help, the messages on standard error, the ports,
// SIGINT and SIGTERM ending the event loop, the "name: value" lines a client
// reads on standard output once the program serves, and "stopped" at its
// end. Each program adds its own options and what it serves.
class QUENLORSERVICELIB_EXPORT RStandInProgram
{
public:
    // `name` opens each message ("QuenlorService: ...").
    RStandInProgram(int &argc, char **argv, const char *name, const QString &description);
    ~RStandInProgram();
    RStandInProgram(const RStandInProgram &) = delete;
    RStandInProgram &operator=(const RStandInProgram &) = delete;

    // The local service's data folder (both programs share it).
    QString defaultDataDir() const;
    // Reads the command line (with --help) for these options; exits on
    // --help and on options it does not know.
    void process(const QList<QCommandLineOption> &options);
    QCommandLineParser &parser() { return m_parser; }
    // The option's value as a port, 0 to 65535.
    bool port(const QCommandLineOption &option, quint16 *value) const;
    // Writes "<name>: <text>" on standard error.
    void warn(const QString &text) const;
    // The same, for the end of the program: returns code.
    int fail(int code, const QString &text) const;
    // SIGINT and SIGTERM end the event loop from now on; false (and said)
    // where they cannot be watched.
    bool watchSignals();
    // The lines a client reads once the program serves, "key: value" each.
    void ready(const std::vector<std::pair<const char *, QString>> &lines) const;
    // Runs the event loop until a signal, then stop, then says "stopped".
    int run(const std::function<void()> &stop);

private:
    QCoreApplication m_app;
    const QString m_name;
    QCommandLineParser m_parser;
    std::unique_ptr<QSocketNotifier> m_signals;
};
