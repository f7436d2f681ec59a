#pragma once

// A program folder of a picture child's own: every file of the built
// program folder (translations, images, the plug-ins' resources) linked in,
// and a configuration folder of its own holding the built defaults with the
// child's language, so no shared settings file is written and the windows
// read the language as the program gives it to them.
#include "platform/corelib/RApp.h"
#include "testsupport/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

class PictureProgramFolder
{
public:
    // False with `error` set when the folder cannot be made.
    bool make(QString &error)
    {
        if (!m_dir.isValid()) {
            error = QStringLiteral("no temporary folder");
            return false;
        }
        const QDir bin(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")));
        if (!bin.exists()) {
            error = QStringLiteral("QUENLOR_TEST_BIN names no folder");
            return false;
        }
        const QDir own(m_dir.path());
        for (const QFileInfo &entry :
             bin.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            if (entry.fileName() == QLatin1String("config") ||
                entry.fileName() == QLatin1String("db"))
                continue;
            if (!QFile::link(entry.absoluteFilePath(), own.filePath(entry.fileName()))) {
                error = QStringLiteral("cannot link ") + entry.absoluteFilePath();
                return false;
            }
        }
        const QDir builtConfig(bin.filePath(QStringLiteral("config")));
        if (!own.mkpath(QStringLiteral("config")) || !own.mkpath(QStringLiteral("db"))) {
            error = QStringLiteral("cannot make the configuration folder");
            return false;
        }
        for (const QFileInfo &entry : builtConfig.entryInfoList(QDir::Files)) {
            // Another test's program writing the built settings holds their
            // lock file, or the new text before it replaces the old, for a
            // moment: neither is a setting, and either may be gone before
            // it is copied.
            if (entry.suffix() == QLatin1String("lock") ||
                entry.fileName().contains(QLatin1String(".tmp-")))
                continue;
            if (!QFile::copy(entry.absoluteFilePath(),
                             own.filePath(QStringLiteral("config/") + entry.fileName()))) {
                error = QStringLiteral("cannot copy ") + entry.absoluteFilePath();
                return false;
            }
        }
        for (const QFileInfo &entry : builtConfig.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(entry.absoluteFilePath(),
                        own.filePath(QStringLiteral("config/") + entry.fileName()));
        {
            QSettings davevo(own.filePath(QStringLiteral("config/davevo.ini")),
                             QSettings::IniFormat);
            davevo.setValue(QStringLiteral("Language/currentLanguage"),
                            testsupport::pictures::languageSetting());
            davevo.sync();
            if (davevo.status() != QSettings::NoError) {
                error = QStringLiteral("cannot write davevo.ini");
                return false;
            }
        }
        ::setenv(Zq::RApp::appDirEnvName(), QFile::encodeName(m_dir.path()).constData(), 1);
        return true;
    }

    QString path() const { return m_dir.path(); }

    ~PictureProgramFolder() { ::unsetenv(Zq::RApp::appDirEnvName()); }

private:
    QTemporaryDir m_dir;
};
