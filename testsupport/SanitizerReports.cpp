#include "testsupport/SanitizerReports.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {

constexpr int kShownChars = 20000;

QByteArray textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool SanitizerReports::direct()
{
    if (!m_folder.isValid())
        return false;
    const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("report")));
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        const QByteArray before = qgetenv(name);
        m_before.emplace_back(name, qEnvironmentVariableIsSet(name), before);
        qputenv(name, before + " handle_abort=1 log_path=" + path);
    }
    return true;
}

std::vector<ProgramReport> SanitizerReports::collect()
{
    for (const auto &[name, set, value] : m_before) {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    m_before.clear();
    std::vector<ProgramReport> reports;
    if (!m_folder.isValid())
        return reports;
    for (const QFileInfo &report : QDir(m_folder.path()).entryInfoList(QDir::Files)) {
        const QByteArray text = textOf(report.filePath());
        if (!text.trimmed().isEmpty())
            reports.push_back({report.fileName(), text.left(kShownChars)});
    }
    return reports;
}

std::vector<ProgramReport> SanitizerReports::crashNotes(const QString &folder)
{
    std::vector<ProgramReport> notes;
    QDirIterator found(folder, {QStringLiteral("*.dmp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        notes.push_back({path, textOf(path).left(kShownChars)});
    }
    return notes;
}

} // namespace testsupport
