/*
 * Puts a REST path together from numeric selectors: small tables turn each number into a
 * configuration key, and the base's stored values for those keys become the segments.
 */
#include "plugins/update/ZQAppRestfulAddressInfo.h"

#include <QStringList>

// The library's resources (the default table among them), also when the
// library is linked statically into a program.
static const QString &registeredDefault(const QString &path)
{
    // Runs while the base's arguments are evaluated, so the resources are registered before the
    // base constructor gets the path. Q_INIT_RESOURCE does not work inside a namespace, so this
    // helper stays outside one.
    Q_INIT_RESOURCE(update);
    return path;
}

ZQAppRestfulAddressInfo::ZQAppRestfulAddressInfo(const QString &fileName,
                                                 const QString &defaultPath, const QString &folder,
                                                 QObject *parent)
    : ZQ::ZQJsonConfig(fileName, registeredDefault(defaultPath), folder, parent)
{
    m_guiThread.attach();
}

ZQAppRestfulAddressInfo::~ZQAppRestfulAddressInfo() = default;

QString ZQAppRestfulAddressInfo::restfulAddress(int application, int version, int module,
                                                int function)
{
    ZQ_RUN_ON(m_guiThread);
    QStringList parts;
    auto key = [this, &parts](const char *name) {
        parts << value(QLatin1String(name), QVariant(), false).toString();
    };
    static const char *const apps[] = {"Api", "App1"};
    if (application >= 0 && application < 2)
        key(apps[application]);
    // Version 0 is read from the configuration; 1 and 2 are fixed texts. The selectors (0, 1, 1,
    // 1) give the value of Api, then v2, then the values of UpdateVersion and CheckVersion.
    if (version == 0)
        key("Version1");
    else if (version == 1)
        parts << QStringLiteral("v2");
    else if (version == 2)
        parts << QStringLiteral("v3");
    static const char *const modules[] = {"User", "UpdateVersion", "UpdateConfig"};
    if (module >= 0 && module < 3)
        key(modules[module]);
    static const char *const functions[] = {"Login", "CheckVersion", "ConfigInfo"};
    if (function >= 0 && function < 3)
        key(functions[function]);
    return parts.join(QLatin1Char('/'));
}
