#pragma once

// The ends of the log files a test's programs wrote, for its failure messages.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace testsupport {

// The last `chars` characters of every file below `folder` whose name matches
// `pattern` ("rtrace*.log"), each after a line that names the file.
inline QByteArray logTails(const QString &folder, const QString &pattern, int chars)
{
    QByteArray text;
    QDirIterator logs(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (logs.hasNext()) {
        QFile log(logs.next());
        if (log.open(QIODevice::ReadOnly))
            text += "\n--- " + log.fileName().toLocal8Bit() + ":\n" + log.readAll().right(chars);
    }
    return text;
}

} // namespace testsupport
