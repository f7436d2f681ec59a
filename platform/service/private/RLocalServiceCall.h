#pragma once

// One request as the service's operations see it: the request, its
// parameters (query, form or JSON body) and the logged-in user.
#include "platform/service/RLocalService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

struct RLocalService::Call
{
    const Zq::Http::HttpRequest &request;
    QMap<QString, QString> params;
    std::int64_t suid = 0;

    QString value(const char *key) const { return params.value(QLatin1String(key)); }
    int number(const char *key, int fallback) const
    {
        bool ok = false;
        const int v = value(key).toInt(&ok);
        return ok ? v : fallback;
    }
};

// The answers every operation builds: the service's JSON, a success with the
// operation's own members, and a refusal with its code and reason.
namespace rlocalservice {

inline Zq::Http::HttpResponse answer(const QJsonObject &o)
{
    return Zq::Http::HttpResponse::json(
        QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString());
}

inline QJsonObject ok(QJsonObject extra = {})
{
    extra.insert("code", "200");
    extra.insert("isSuccess", true);
    return extra;
}

inline Zq::Http::HttpResponse refusal(int code, const QString &des)
{
    return answer(QJsonObject{
        {"code", QString::number(code)}, {"isSuccess", false}, {"errorCode", code}, {"des", des}});
}

} // namespace rlocalservice
