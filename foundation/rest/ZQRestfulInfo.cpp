/*
 * Keeps the text pieces of REST addresses under enum keys and joins them with slashes on request.
 * The setters fill the dictionaries one entry at a time, while fromConfig() empties them all and
 * hands three sections of a JSON file to the subclass's fromSection(). Setters, URL builders and
 * clear() each take m_lock for their own access.
 */
#include "foundation/rest/ZQRestfulInfo.h"

#include "foundation/config/ZQJsonFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QStringList>

namespace ZQ {

ZQRestfulInfo::ZQRestfulInfo() = default;
ZQRestfulInfo::~ZQRestfulInfo() = default;

void ZQRestfulInfo::setDomain(ZQRestfulDomain domain, const QString &text)
{
    Zq::RMutexLocker guard(m_lock);
    m_domains.insert(domain, text);
}

void ZQRestfulInfo::setModule(ZQRestfulModule module, const QString &text)
{
    Zq::RMutexLocker guard(m_lock);
    m_modules.insert(module, text);
}

void ZQRestfulInfo::setVersion(ZQRestfulVersion version, const QString &text)
{
    Zq::RMutexLocker guard(m_lock);
    m_versions.insert(version, text);
}

void ZQRestfulInfo::setFunc(ZQRestfulFunc func, const QString &text)
{
    Zq::RMutexLocker guard(m_lock);
    m_functions.insert(func, text);
}

QString ZQRestfulInfo::funcUrl(ZQRestfulDomain domain, ZQRestfulModule module, ZQRestfulFunc func,
                               ZQRestfulVersion version)
{
    QStringList parts;
    {
        Zq::RMutexLocker guard(m_lock);
        parts << m_domains.value(domain);
        if (version != eVersionNone)
            parts << m_versions.value(version);
        parts << m_modules.value(module) << m_functions.value(func);
    }
    return parts.join(QLatin1Char('/'));
}

QString ZQRestfulInfo::fromfuncUrl(ZQRestfulModule module, ZQRestfulFunc func,
                                   ZQRestfulVersion version)
{
    QStringList parts;
    {
        Zq::RMutexLocker guard(m_lock);
        if (version != eVersionNone)
            parts << m_versions.value(version);
        parts << m_modules.value(module) << m_functions.value(func);
    }
    return parts.join(QLatin1Char('/'));
}

void ZQRestfulInfo::clear()
{
    Zq::RMutexLocker guard(m_lock);
    m_domains.clear();
    m_modules.clear();
    m_versions.clear();
    m_functions.clear();
}

void ZQRestfulInfo::fromConfig(const QString &path)
{
    QJsonObject root;
    // Returning before clear() keeps the present entries when the file cannot be read.
    if (!readJsonObjectFile(path, &root, "ZQ::ZQRestfulInfo"))
        return;
    // This drops the versions too, and no version section is read below, so versions have to be
    // set after this point.
    clear();
    // A section that is absent or not an object arrives in fromSection() as an empty object.
    fromSection(0, root.value(QStringLiteral("Domain")).toObject());
    fromSection(2, root.value(QStringLiteral("Module")).toObject());
    fromSection(3, root.value(QStringLiteral("Function")).toObject());

    Zq::RMutexLocker guard(m_lock);
    qDebug() << "ZQPaasRestfulInfo::fromConfig" << m_domains << m_versions << m_modules
             << m_functions;
}

} // namespace ZQ
