// The company's switch over calling out through device groups, as the
// system-setting query of that type answers it: the seed company's
// "enableDeviceGroup" ("1" on), off when the seed sets none.

#include "platform/service/RLocalService.h"

#include <QJsonValue>

QJsonObject RLocalService::deviceGroupSetting() const
{
    const QJsonValue v = m_seed.company.value("enableDeviceGroup");
    const bool on = v.isString() ? v.toString() == QLatin1String("1")
                                 : (v.isBool() ? v.toBool() : v.toInt() == 1);
    return QJsonObject{{"enableDeviceGroup", on ? "1" : "0"}};
}
