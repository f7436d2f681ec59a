#include "programkit/startup/CrashDump.h"

#include "platform/corelib/RLog.h"
#include "platform/system/RCrashHandler.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

void pruneLogFiles(QString folder, int keep, QString currentLogFile)
{
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.exists())
        return;
    const QStringList names =
        dir.entryList({QStringLiteral("*.log*")}, QDir::Files | QDir::NoSymLinks);
    QStringList paths;
    for (const QString &name : names)
        paths.append(dir.absoluteFilePath(name));
    std::sort(paths.begin(), paths.end()); // ordinal, case-sensitive: the log names sort by age

    const int kept = std::max(keep, 1);
    int surplus = paths.size() - kept;
    const QString current =
        currentLogFile.isEmpty() ? QString() : QFileInfo(currentLogFile).absoluteFilePath();
    for (const QString &path : paths) {
        if (surplus <= 0)
            break;
        if (path == current)
            continue; // counted among the kept files, never deleted
        if (QFile::exists(path))
            QFile::remove(path);
        --surplus;
    }
}

void crashDumpFilter(int signo, siginfo_t *info, void *)
{
    // Nothing here may allocate, lock or show a window: the process is broken
    // and this may be any thread. The user is told at the next start.
    Zq::RCrashHandler::writeCrashNote(signo, info);
    Zq::RCrashHandler::dieWith(signo);
}

bool installCrashDumpFilter(const QString &logFolder)
{
    return Zq::RCrashHandler::install(logFolder, &crashDumpFilter);
}

QStringList reportEarlierCrashes(const QString &logFolder)
{
    QStringList reported;
    QDir dir(logFolder);
    for (const QString &note : Zq::RCrashHandler::crashNotes(logFolder)) {
        const QString path = dir.absoluteFilePath(note);
        rtraceLog(4, " creat dmp : {0} start", note.toStdString());
        qDebug() << "应用程序崩溃,对于发生的错误，表示诚挚的歉意" << path;
        rtraceLog(4, " creat dmp end");
        // Keep the note for whoever looks into it, but report it only once.
        QFile::rename(path, path + QStringLiteral(".reported"));
        reported.append(note);
    }
    // Note names start with their time, so name order is age order.
    const QStringList old = dir.entryList({QStringLiteral("*.dmp.reported")},
                                          QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (int i = 0; i + kKeptReportedCrashNotes < old.size(); ++i)
        QFile::remove(dir.absoluteFilePath(old.at(i)));
    return reported;
}

CrashNoteFacts readCrashNote(const QString &path)
{
    CrashNoteFacts facts;
    QFile note(path);
    if (!note.open(QIODevice::ReadOnly))
        return facts;
    // The head of the note: the lines its writer puts before the backtrace.
    const QString head = QString::fromUtf8(note.read(4096));
    static const QRegularExpression code(QStringLiteral("^错误代码：([0-9a-f]{1,16})$"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression address(QStringLiteral("^错误地址：([0-9a-f]{1,16})$"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch c = code.match(head);
    const QRegularExpressionMatch a = address.match(head);
    if (c.hasMatch())
        facts.code = c.captured(1);
    if (a.hasMatch())
        facts.address = a.captured(1);
    return facts;
}
