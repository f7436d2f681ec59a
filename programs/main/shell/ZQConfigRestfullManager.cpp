/*
 * Posts the client's version, type and model as name=value pairs and turns the JSON answer into a
 * result number and, on success, an address. checkVersion builds the request and hands it to the
 * base class; parseReply judges the answer, with 0 for acceptance and 1 for a reply that is not a
 * JSON object.
 */
#include "programs/main/shell/ZQConfigRestfullManager.h"

#include "foundation/rest/ZQRestfulRequest.h"

#include <QDebug>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringList>
#include <QUrl>

ZQConfigRestfullManager::ZQConfigRestfullManager(QObject *parent)
    : ZQRestfullManager(parent, eReleaseAfterRead)
{}

ZQConfigRestfullManager::~ZQConfigRestfullManager() = default;

void ZQConfigRestfullManager::checkVersion(const QString &address, const QString &clientVersion,
                                           const QString &clientModel, const QString &clientType,
                                           bool autoResend)
{
    const QStringList pairs = {QString("%1=%2").arg("clientversion", clientVersion),
                               QString("%1=%2").arg("clienttype", clientType),
                               QString("%1=%2").arg("clientmodel", clientModel)};
    const QByteArray body = pairs.join('&').toUtf8();
    qDebug().noquote() << "ZQConfigRestfullManager::checkVersion" << body << address;
    const QNetworkRequest network{QUrl(address, QUrl::TolerantMode)};
    const auto type = address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
                          ? ZQ::ZQRestfulRequest::eRestfulSecure
                          : ZQ::ZQRestfulRequest::eRestfulPlain;
    auto *pRequest =
        new ZQ::ZQRestfulRequest(network, QNetworkAccessManager::PostOperation, body, type, this);
    pRequest->setAutoResend(autoResend);
    request(pRequest);
}

int ZQConfigRestfullManager::parseReply(const QJsonDocument &reply, QVariant &value)
{
    int result = 0;
    if (!reply.isObject()) {
        result = 1;
    } else {
        const QJsonObject object = reply.object();
        // The code is read as a JSON string: a bare number 200 gives empty text here and ends as
        // -1.
        const QString code = object.value("respCode").toString();
        if (code != QLatin1String("200")) {
            bool ok = false;
            const int number = code.toInt(&ok, 10);
            // Keeps 0 for success only: "404" gives 404, while "0" or "abc" gives -1.
            result = ok && number != 0 ? number : -1;
        } else {
            // The value is written only on this path; a missing url makes it an empty string.
            value = object.value("url").toString();
        }
    }
    Q_EMIT signal_failuer(result);
    return result;
}
