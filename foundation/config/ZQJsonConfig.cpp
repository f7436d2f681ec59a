#include "foundation/config/ZQJsonConfig.h"

#include "foundation/config/ZQJsonFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <memory>

namespace ZQ {

namespace {

// Writes of one file are serialised across every object and thread of the process, so two
// writers never interleave their temporaries.
Zq::RMutex registryLock;
QHash<QString, std::shared_ptr<Zq::RMutex>> writeLocks ZQ_GUARDED_BY(registryLock);

Zq::RMutex &fileWriteLock(const QString &path)
{
    Zq::RMutexLocker guard(registryLock);
    auto &slot = writeLocks[QFileInfo(path).absoluteFilePath()];
    if (!slot)
        slot = std::make_shared<Zq::RMutex>();
    return *slot;
}

} // namespace

ZQJsonConfig::ZQJsonConfig(const QString &fileName, const QString &defaultFilePath,
                           const QString &group, QObject *parent)
    : ZQConfig(fileName, group, parent)
    , m_strDefaultFilePath(defaultFilePath)
{
    if (!m_strDefaultFilePath.isEmpty())
        copyJsonFile();
    loadConfig();
}

ZQJsonConfig::ZQJsonConfig(const QString &fileName, const QString &defaultFilePath, QObject *parent)
    : ZQConfig(fileName, parent)
    , m_strDefaultFilePath(defaultFilePath)
{
    if (!m_strDefaultFilePath.isEmpty())
        copyJsonFile();
    loadConfig();
}

ZQJsonConfig::~ZQJsonConfig() = default;

void ZQJsonConfig::setCopyFilePath(const QString &defaultFilePath)
{
    m_strDefaultFilePath = defaultFilePath;
    if (!m_strDefaultFilePath.isEmpty())
        copyJsonFile();
    loadConfig();
}

void ZQJsonConfig::writeDefaultConfig() {}

bool ZQJsonConfig::copyJsonFile()
{
    if (exists())
        return false;
    const QString target = fullFileName();
    const QDir dir = QFileInfo(target).absoluteDir();
    if (!dir.exists())
        QDir().mkpath(dir.absolutePath());
    if (!QFile::copy(m_strDefaultFilePath, target))
        return false;
    // A copy keeps the source's permissions, and files of the built-in resources are
    // read-only: the copy must stay writable for setValue.
    QFile::setPermissions(target,
                          QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

void ZQJsonConfig::loadConfig()
{
    QJsonObject root;
    if (!readJsonObjectFile(fullFileName(), &root, staticMetaObject.className()))
        return;
    Zq::RMutexLocker guard(m_lock);
    m_values = root.toVariantMap();
    qDebug() << "ZQJsonConfig::value" << m_values;
}

QVariant ZQJsonConfig::value(const QString &key, const QVariant &defaultValue, bool flag) const
{
    Q_UNUSED(defaultValue)
    Q_UNUSED(flag)
    Zq::RMutexLocker guard(m_lock);
    return getMapValue(key, m_values);
}

QVariant ZQJsonConfig::getMapValue(const QString &key, const QVariantMap &map) const
{
    const auto found = map.constFind(key);
    if (found != map.constEnd())
        return found.value();
    if (key.isEmpty())
        return QVariant();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QVariantMap child = it.value().toMap();
        const auto inChild = child.constFind(key);
        if (inChild != child.constEnd())
            return inChild.value();
    }
    return QVariant();
}

void ZQJsonConfig::setMapValue(const QString &key, const QVariant &value, QVariantMap &map)
{
    auto found = map.find(key);
    if (found != map.end()) {
        found.value() = value;
        return;
    }
    if (key.isEmpty())
        return;
    for (auto it = map.begin(); it != map.end(); ++it) {
        QVariantMap child = it.value().toMap();
        auto inChild = child.find(key);
        if (inChild != child.end()) {
            inChild.value() = value;
            it.value() = child;
            return;
        }
    }
}

void ZQJsonConfig::setValue(const QString &key, const QVariant &value, bool flag)
{
    Q_UNUSED(flag)
    {
        Zq::RMutexLocker guard(m_lock);
        setMapValue(key, value, m_values);
    }

    const QString path = fullFileName();
    Zq::RMutexLocker writeGuard(fileWriteLock(path));

    // A file that cannot be read as one object is left as it is, not overwritten.
    if (!readJsonObjectFile(path, nullptr, staticMetaObject.className()))
        return;

    QByteArray text;
    {
        Zq::RMutexLocker guard(m_lock);
        text = QJsonDocument(QJsonObject::fromVariantMap(m_values)).toJson(QJsonDocument::Indented);
    }
    if (!text.endsWith('\n'))
        text.append('\n');

    // Write a temporary beside the file and rename it over the old one, so a crash or a full
    // disk leaves either the old or the new content, never a truncated file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        qDebug() << "ZQJsonConfig::setValue write failed" << path << out.errorString();
}

} // namespace ZQ
