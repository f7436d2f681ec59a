#pragma once

// One request as the service's operations see it: the request, its
// parameters (query, form or JSON body) and the logged-in user.
#include "platform/service/RLocalService.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <cstdint>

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

// The fields the operations read and write, as the clients spell them.

constexpr int kMaxPage = 3000;

inline QString text(std::int64_t v)
{
    return QString::number(v);
}

inline double num(std::int64_t v)
{
    return static_cast<double>(v);
}

inline QString flag(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

inline QList<std::int64_t> idsOf(const QString &list)
{
    QList<std::int64_t> out;
    for (const QString &part : list.split(',', Qt::SkipEmptyParts)) {
        bool okId = false;
        const std::int64_t id = part.trimmed().toLongLong(&okId);
        if (okId)
            out.append(id);
    }
    return out;
}

inline bool sameText(const QString &a, const QString &b)
{
    // Comparing every byte, whatever the first difference, keeps the time
    // of a refusal from telling how much of a password was right.
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    unsigned char diff = x.size() == y.size() ? 0 : 1;
    const int n = std::min(x.size(), y.size());
    for (int i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(x[i] ^ y[i]);
    return diff == 0;
}

struct Page
{
    int current = 1;
    int size = kMaxPage;
    int first = 0;
};

inline Page pageOf(const RLocalService::Call &call, int total)
{
    Page p;
    p.current = std::max(1, call.number("currentPage", 1));
    p.size = call.number("pageSize", kMaxPage);
    if (p.size <= 0 || p.size > kMaxPage)
        p.size = kMaxPage;
    const qint64 first = static_cast<qint64>(p.current - 1) * p.size;
    p.first = static_cast<int>(std::min<qint64>(first, total));
    return p;
}

} // namespace rlocalservice
