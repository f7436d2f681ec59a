#pragma once

#include "lomadex_export.h"
#include "platform/corelib/RMutex.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace ZQ {

// Describes REST functions as four dictionaries (domains, modules, versions, functions) and
// composes a function's URL from them: domain/version/module/function. A subclass fills the
// dictionaries, by code or from the sections of a JSON configuration file.
class LOMADEX_EXPORT ZQRestfulInfo
{
public:
    enum ZQRestfulDomain : int { eDomainDefault = 0 };
    enum ZQRestfulModule : int { eModuleDefault = 0 };
    enum ZQRestfulFunc : int { eFuncDefault = 0 };
    // eVersionNone leaves the version out of a URL.
    enum ZQRestfulVersion : int { eVersionNone = -1, eVersionDefault = 0 };

    ZQRestfulInfo();
    ZQRestfulInfo(const ZQRestfulInfo &) = delete;
    ZQRestfulInfo &operator=(const ZQRestfulInfo &) = delete;

    void setDomain(ZQRestfulDomain domain, const QString &text);
    void setModule(ZQRestfulModule module, const QString &text);
    void setVersion(ZQRestfulVersion version, const QString &text);
    void setFunc(ZQRestfulFunc func, const QString &text);

    QString funcUrl(ZQRestfulDomain domain, ZQRestfulModule module, ZQRestfulFunc func,
                    ZQRestfulVersion version);
    QString fromfuncUrl(ZQRestfulModule module, ZQRestfulFunc func, ZQRestfulVersion version);

protected:
    // Not virtual: a subclass object is destroyed through its own type.
    ~ZQRestfulInfo();

    virtual void fromConfig(const QString &path);
    // kind 0: the "Domain" section, 2: "Module", 3: "Function".
    virtual void fromSection(int kind, const QJsonObject &section) = 0;

private:
    void clear() ZQ_EXCLUDES(m_lock);

    // Filled and read from any thread.
    Zq::RMutex m_lock;
    QMap<ZQRestfulDomain, QString> m_domains ZQ_GUARDED_BY(m_lock);
    QMap<ZQRestfulModule, QString> m_modules ZQ_GUARDED_BY(m_lock);
    QMap<ZQRestfulVersion, QString> m_versions ZQ_GUARDED_BY(m_lock);
    QMap<ZQRestfulFunc, QString> m_functions ZQ_GUARDED_BY(m_lock);
};

} // namespace ZQ
