#pragma once

// One request as the service's operations see it: the request, its
// parameters (query, form or JSON body) and the logged-in user.
#include "platform/service/RLocalService.h"

#include <QMap>
#include <QString>

struct RLocalService::Call
{
    const testsupport::HttpRequest &request;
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
