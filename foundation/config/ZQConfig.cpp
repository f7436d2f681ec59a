#include "foundation/config/ZQConfig.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ZQ {

namespace {

// The per-user application data directory; kept local so the configuration files do not
// depend on the UI helpers.
QString userDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

ZQConfig::ZQConfig(const QString &fileName, const QString &unused, QObject *parent)
    : ZQConfig(fileName, parent)
{
    Q_UNUSED(unused)
}

ZQConfig::ZQConfig(const QString &fileName, QObject *parent)
    : QObject(parent)
    , m_strDir(configDir())
    , m_strFileName(fileName)
{
    // Virtual calls do not reach a derived class during construction; run the base check.
    baseValidCheck();
}

ZQConfig::~ZQConfig() = default;

QString ZQConfig::appDataDir()
{
    const QString path = userDataPath();
    qDebug() << "+++++++++++++++++ZQConfig path++++++++++" << path;
    return path;
}

QString ZQConfig::configDir()
{
    return appDataDir() + QDir::separator() + QStringLiteral("config") + QDir::separator();
}

QString ZQConfig::fullFileName() const
{
    return m_strDir + m_strFileName;
}

void ZQConfig::setGroup(const QString &group)
{
    m_strDir = appDataDir() + QDir::separator() + group + QDir::separator();
    validCheck();
}

void ZQConfig::setFileName(const QString &fileName)
{
    m_strFileName = fileName;
}

bool ZQConfig::baseExists() const
{
    if (m_strFileName.isEmpty())
        return false;
    const QFileInfo info(fullFileName());
    qDebug() << info.absoluteFilePath() << "\n";
    return info.absoluteDir().exists(info.fileName());
}

bool ZQConfig::exists()
{
    return baseExists();
}

void ZQConfig::baseValidCheck()
{
    if (!baseExists())
        qDebug().noquote() << QStringLiteral("%1 is not exists,please write default config to file")
                                  .arg(m_strFileName);
    else if (!QFileInfo(fullFileName()).isFile())
        qDebug().noquote() << QStringLiteral("%1 is not a valid fileName").arg(m_strFileName);
    else
        qDebug().noquote() << QStringLiteral("%1 is constructor ").arg(m_strFileName);
}

void ZQConfig::validCheck()
{
    if (!exists())
        qDebug().noquote() << QStringLiteral("%1 is not exists,please write default config to file")
                                  .arg(m_strFileName);
    else if (!QFileInfo(fullFileName()).isFile())
        qDebug().noquote() << QStringLiteral("%1 is not a valid fileName").arg(m_strFileName);
    else
        qDebug().noquote() << QStringLiteral("%1 is constructor ").arg(m_strFileName);
}

} // namespace ZQ
