/*
 * Signs captions with a shared key, checks such signatures, and posts captions to the service on
 * this machine. The service is found through an address file in the data folder, read again for
 * each caption. The signature is an HMAC over the caption's fields, and the receiver must rebuild
 * those fields exactly to verify it. Posting is asynchronous: a failed caption is not sent again.
 */
#include "platform/service/RServiceCaptions.h"

#include "platform/tls/RTlsPolicyQt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <cstdio>

namespace RServiceCaptions {

const char *route()
{
    return "/callserver/caption";
}

QString addressFile(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("service-address"));
}

// Reads at most 256 bytes. A missing file and an address of another host or scheme both give an
// empty string, which post() takes as no service.
QString address(const QString &dataDir)
{
    QFile file(addressFile(dataDir));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.read(256)).trimmed();
    // Only a service on this machine.
    if (!text.startsWith(QLatin1String("https://127.0.0.1:")))
        return QString();
    return text;
}

// Lengths count UTF-8 bytes, not characters. With confId "12", speaker "Al", speech "hi" and final
// set, the lines signed are "caption", "2:12", "2:Al", "2:hi" and "1". The result is 64 lowercase
// hex digits.
QByteArray signature(const QByteArray &key, const Caption &caption)
{
    // Each field's length before it: no two captions sign alike.
    QByteArray fields("caption");
    for (const QString &f : {caption.confId, caption.speaker, caption.speech}) {
        const QByteArray utf8 = f.toUtf8();
        fields += '\n' + QByteArray::number(utf8.size()) + ':' + utf8;
    }
    fields += caption.final ? "\n1" : "\n0";
    return QMessageAuthenticationCode::hash(fields, key, QCryptographicHash::Sha256).toHex();
}

// The final flag travels as the text "1" or "0", not as a JSON boolean.
QByteArray body(const QByteArray &key, const Caption &caption)
{
    return QJsonDocument(QJsonObject{{"confId", caption.confId},
                                     {"speaker", caption.speaker},
                                     {"speech", caption.speech},
                                     {"isFinal", caption.final ? "1" : "0"},
                                     {"signature", QString::fromLatin1(signature(key, caption))}})
        .toJson(QJsonDocument::Compact);
}

bool verify(const QByteArray &key, const Caption &caption, const QByteArray &signatureHex)
{
    // Anyone can compute an HMAC with an empty key, so such a signature proves nothing.
    if (key.isEmpty())
        return false;
    const QByteArray expected = signature(key, caption);
    if (signatureHex.size() != expected.size())
        return false;
    // Collects the differing bits of all positions instead of stopping at the first mismatch, so
    // the time taken does not tell how many digits were right. Uppercase hex does not match.
    unsigned char diff = 0;
    for (int i = 0; i < expected.size(); ++i)
        diff |= static_cast<unsigned char>(expected[i] ^ signatureHex[i]);
    return diff == 0;
}

Poster::Poster(QString dataDir, QByteArray key, QObject *parent)
    : QObject(parent)
    , m_dataDir(std::move(dataDir))
    , m_key(std::move(key))
    , m_network(std::make_unique<QNetworkAccessManager>())
{}

Poster::~Poster() = default;

void Poster::post(const Caption &caption)
{
    // Read at each caption: the service may start after the call server,
    // or again on another port.
    const QString service = address(m_dataDir);
    if (service.isEmpty()) {
        if (!m_failing)
            std::fprintf(stderr, "QuenlorCallServer: captions not told: no service in %s\n",
                         m_dataDir.toUtf8().constData());
        m_failing = true;
        // A caption dropped for want of a service counts as answered too.
        ++m_answered;
        return;
    }
    QNetworkRequest request(QUrl(service + QLatin1String(route())));
    request.setSslConfiguration(Zq::Tls::qtConfiguration());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(5000);
    QNetworkReply *reply = m_network->post(request, body(m_key, caption));
    // With this object as the context, the handler does not run once the Poster is gone.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        ++m_answered;
        // HTTP error statuses and the five second timeout count as errors here as well.
        const bool ok = reply->error() == QNetworkReply::NoError;
        if (!ok && !m_failing)
            std::fprintf(stderr, "QuenlorCallServer: captions not told to the service: %s\n",
                         reply->errorString().toUtf8().constData());
        // A success clears the flag, so the next failure is logged again.
        m_failing = !ok;
    });
}

} // namespace RServiceCaptions
