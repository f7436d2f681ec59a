/*
 * Reads and writes one key of the INI file through the base class, trimming on both sides, so
 * blanks typed into the file by hand do not reach the caller.
 */
#include "platform/plugincore/ZQLoginConfig.h"

ZQLoginConfig::ZQLoginConfig(const QString &fileName, const QString &folder, QObject *parent)
    : ZQ::ZQIniConfig(fileName, folder, parent)
{}

ZQLoginConfig::~ZQLoginConfig() = default;

void ZQLoginConfig::writeDefaultConfig() {}

QString ZQLoginConfig::customServerAddress() const
{
    return value(QStringLiteral("User/customServerAddress")).toString().trimmed();
}

void ZQLoginConfig::setCustomServerAddress(const QString &address)
{
    setValue(QStringLiteral("User/customServerAddress"), address.trimmed());
}
