// The company's video watermark the service answers: the seed's setting,
// cleaned to the kinds the client reads (texts; the columns a list of
// names), and off when the seed sets none.

#include "platform/service/RLocalService.h"
#include "platform/service/private/RLocalServiceCall.h"

#include <QJsonArray>
#include <QJsonValue>

using rlocalservice::answer;
using rlocalservice::ok;
using Zq::Http::HttpResponse;

QJsonObject RLocalService::watermarkSetting() const
{
    const QJsonObject &w = m_seed.watermark;
    const QJsonValue enable = w.value("isEnable");
    QString isEnable = QStringLiteral("0");
    if (enable.isString())
        isEnable = enable.toString();
    else if (enable.isDouble())
        isEnable = QString::number(enable.toInt());
    else if (enable.isBool())
        isEnable = enable.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    QJsonArray columns;
    for (const QJsonValue &column : w.value("columns").toArray())
        if (column.isString())
            columns.append(column);
    return QJsonObject{
        {"isEnable", isEnable}, {"custom", w.value("custom").toString()}, {"columns", columns}};
}

HttpResponse RLocalService::watermark(Call &)
{
    return answer(ok({{"data", watermarkSetting()}}));
}
