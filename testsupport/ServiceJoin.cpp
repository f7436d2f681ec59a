#include "testsupport/ServiceJoin.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace testsupport {

namespace {

QJsonObject post(const ServiceHandle &handle, const std::string &path, const std::string &body,
                 const QString &token)
{
    Zq::Http::HttpRequest r;
    r.method = "POST";
    r.path = path;
    r.body = body;
    if (!token.isEmpty())
        r.headers["authorization"] = token.toStdString();
    return QJsonDocument::fromJson(QByteArray::fromStdString(handle(r).body)).object();
}

} // namespace

QJsonObject serviceJoinConference(const ServiceHandle &handle, const std::string &account,
                                  const std::string &password, const std::string &number)
{
    const QString token =
        post(handle, "/api/v3/user/login", "account=" + account + "&pwd=" + password, QString())
            .value("data")
            .toObject()
            .value("token")
            .toString();
    return post(handle, "/api/v3/conference/joinmeeting",
                R"({"confId":")" + number + R"(","confPwd":""})", token)
        .value("conference")
        .toObject();
}

} // namespace testsupport
