// The company's switch over calling out through device groups, as the
// system-setting query of that type answers it: the seed company's
// "enableDeviceGroup" ("1" on), off when the seed sets none.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

using rlocalservice::answer;
using rlocalservice::ok;
using Zq::Http::HttpResponse;

QJsonObject RLocalService::deviceGroupSetting() const
{
    const QJsonValue v = m_seed.company.value("enableDeviceGroup");
    const bool on = v.isString() ? v.toString() == QLatin1String("1")
                                 : (v.isBool() ? v.toBool() : v.toInt() == 1);
    return QJsonObject{{"enableDeviceGroup", on ? "1" : "0"}};
}

HttpResponse RLocalService::deviceGroups(Call &)
{
    const QJsonArray list{QJsonObject{{"id", "gw-1"}, {"name", "Local gateway"}}};
    return answer(ok({{"data", QJsonObject{{"list", list}}}}));
}

HttpResponse RLocalService::edgeGroups(Call &)
{
    return answer(
        ok({{"data", QJsonArray{QJsonObject{{"egId", "edge-1"}, {"egName", "Local edge"}}}}}));
}
