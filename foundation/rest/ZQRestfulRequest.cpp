/*
 * Turns a stored request into one call on a network manager and passes the reply's signals on as
 * its own. send() picks the manager call by m_operation and takes the request from request(),
 * which first puts TLS settings on a secure one. The reply is then held in m_pReplay, on which
 * isFinished(), toAbort(), abandonReply() and releaseReplayPtr() work; send() itself never
 * releases it.
 */
#include "foundation/rest/ZQRestfulRequest.h"
#include "foundation/ui/UiHelpers.h"
#include "qtcore/helpers/RIniSettings.h"

#include "platform/corelib/RLog.h"
#include "platform/tls/RTlsPolicyQt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QSslConfiguration>

namespace ZQ {

namespace {

// What may be logged of a URL: never its query, which carries tokens and form fields.
std::string loggableUrl(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment)
        .toStdString();
}

// A Qt 5 manager marked as not accessible fails new requests without trying the network, so send()
// lifts the mark before a GET or POST. The calls are deprecated, hence the warning guards.
void forceAccessible(QNetworkAccessManager *manager)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (manager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
    QT_WARNING_POP
}

} // namespace

ZQRestfulRequest::ZQRestfulRequest(const QNetworkRequest &request,
                                   QNetworkAccessManager::Operation operation, QByteArray body,
                                   eRestfulType type, QObject *parent)
    : QObject(parent)
    , m_operation(operation)
    , m_type(type)
    , m_request(request)
    , m_body(std::move(body))
{}

ZQRestfulRequest::ZQRestfulRequest(const QNetworkRequest &request,
                                   QNetworkAccessManager::Operation operation, eRestfulType type,
                                   QObject *parent)
    : ZQRestfulRequest(request, operation, QByteArray(), type, parent)
{}

// No operation is given here, so send() issues nothing until setOperatorType() has named one that
// it handles.
ZQRestfulRequest::ZQRestfulRequest(const QNetworkRequest &request, eRestfulType type,
                                   QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_request(request)
{
    initVariable();
}

ZQRestfulRequest::ZQRestfulRequest(const QUrl &url, QNetworkAccessManager::Operation operation,
                                   QByteArray body, eRestfulType type, QObject *parent)
    : ZQRestfulRequest(QNetworkRequest(url), operation, std::move(body), type, parent)
{}

ZQRestfulRequest::ZQRestfulRequest(eRestfulType type, QObject *parent)
    : QObject(parent)
    , m_type(type)
{
    initVariable();
}

ZQRestfulRequest::~ZQRestfulRequest() = default;

void ZQRestfulRequest::initVariable()
{
    m_operation = QNetworkAccessManager::CustomOperation;
    m_timeout = 5000;
    m_pReplay = nullptr;
    m_autoResend = false;
    m_resendCount = 3;
}

// The accepted values are listed one by one because the enum's numbers do not rise with strength:
// in Qt 5 TlsV1_1OrLater is a larger number than TlsV1_2, so a plain comparison would let it
// through.
QSsl::SslProtocol ZQRestfulRequest::effectiveSslProtocol(int configured)
{
    switch (configured) {
    case QSsl::TlsV1_2:
    case QSsl::TlsV1_2OrLater:
    case QSsl::TlsV1_3:
    case QSsl::TlsV1_3OrLater:
        return static_cast<QSsl::SslProtocol>(configured);
    default:
        // Older protocols, "any" and unknown numbers all get the floor.
        return QSsl::TlsV1_2OrLater;
    }
}

QString ZQRestfulRequest::settingsFile()
{
    return Lomadex::getAppConfigPath() + QStringLiteral("davevo.ini");
}

void ZQRestfulRequest::applyTls(QNetworkRequest &request) const
{
    const Wendrill::RIniSettings settings(settingsFile());
    // A missing entry gives the default. Text that is not a number becomes 0, which
    // effectiveSslProtocol() turns into TLS 1.2 or later.
    const int configured =
        settings
            .value(QStringLiteral("Restful/SslProtocol"), static_cast<int>(QSsl::TlsV1_2OrLater))
            .toInt();
    // The one TLS policy (the process default's authorities plus the extra CA file, the peer
    // always verified); a configured TLS 1.2 or newer is kept.
    QSslConfiguration tls = Zq::Tls::qtConfiguration();
    tls.setProtocol(effectiveSslProtocol(configured));
    request.setSslConfiguration(tls);
}

// Each call on a secure request builds the TLS settings anew, so an SSL configuration set on the
// stored request by hand is overwritten. A plain request is returned untouched.
QNetworkRequest &ZQRestfulRequest::request()
{
    if (m_type == eRestfulSecure)
        applyTls(m_request);
    return m_request;
}

const QByteArray &ZQRestfulRequest::byteArray() const
{
    return m_body;
}

void ZQRestfulRequest::setRawHeader(const QByteArray &name, const QByteArray &value)
{
    m_request.setRawHeader(name, value);
}

void ZQRestfulRequest::send(QNetworkAccessManager *manager, bool directJoin)
{
    if (!manager)
        return;
    m_sendDt = QDateTime::currentDateTime();
    QNetworkReply *reply = nullptr;

    switch (m_operation) {
    case QNetworkAccessManager::HeadOperation:
        reply = manager->head(request());
        break;
    case QNetworkAccessManager::GetOperation: {
        const QNetworkRequest &stored = request();
        const QString base = stored.url().toString();
        const QString body = QString::fromUtf8(byteArray());
        const QString full = directJoin ? base + body : base + QLatin1Char('?') + body;
        // The caller's headers and TLS settings go with the query URL.
        QNetworkRequest get(stored);
        get.setUrl(QUrl(full, QUrl::TolerantMode));
        // A secure GET already carries the policy and its configured protocol, copied from the
        // stored request; setting it again here would lose that protocol.
        if (m_type != eRestfulSecure) {
            get.setSslConfiguration(Zq::Tls::qtConfiguration());
        }
        qDebug() << "ZQRestfulRequest::send" << QString::fromStdString(loggableUrl(get.url()));
        rtraceLog(2, "ZQRestfulRequest::send:strUrl:{0}", loggableUrl(get.url()));
        forceAccessible(manager);
        reply = manager->get(get);
        break;
    }
    case QNetworkAccessManager::PutOperation:
        reply = manager->put(request(), byteArray());
        break;
    case QNetworkAccessManager::PostOperation: {
        forceAccessible(manager);
        QNetworkRequest &post = request();
        rtraceLog(2, "ZQRestfulRequest::send:strUrl:{0}", loggableUrl(post.url()));
        reply = manager->post(post, byteArray());
        break;
    }
    // The body is not sent with a DELETE, nor with a HEAD above.
    case QNetworkAccessManager::DeleteOperation:
        reply = manager->deleteResource(request());
        break;
    // CustomOperation, the default, ends here: there is no reply and no signal will follow.
    default:
        break;
    }

    if (!reply)
        return;
    m_pReplay = reply;
    qDebug() << "!!!!!ZQRestfulRequest::send "
             << QString::fromStdString(loggableUrl(reply->request().url())) << "m_pReplay" << reply;
    connect(reply, &QNetworkReply::finished, this, &ZQRestfulRequest::signal_finished);
    connect(reply, &QNetworkReply::downloadProgress, this,
            &ZQRestfulRequest::slot_updateDataReadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &ZQRestfulRequest::signal_error);
    connect(reply, &QNetworkReply::sslErrors, this, &ZQRestfulRequest::signal_sslErrors);
}

// Having no reply counts as finished. That covers a request not yet sent, one already released,
// and one whose reply was destroyed along with its manager.
bool ZQRestfulRequest::isFinished() const
{
    return !m_pReplay || m_pReplay->isFinished();
}

void ZQRestfulRequest::releaseReplayPtr()
{
    if (!m_pReplay)
        return;
    rtraceLog(2, "ZQRestfulRequest::releaseReplayPtr::m_pReplay");
    // Deletion is deferred because this may run inside a slot called by the reply's own signal,
    // where deleting the sender at once would break the emission.
    m_pReplay->deleteLater();
    m_pReplay = nullptr;
}

// Unlike abandonReply(), this leaves the signals connected, so the cancellation is reported to
// this request's listeners, possibly before abort() returns.
void ZQRestfulRequest::toAbort()
{
    if (m_pReplay)
        m_pReplay->abort();
}

void ZQRestfulRequest::abandonReply()
{
    if (!m_pReplay)
        return;
    // Disconnect first: abort() reports finish and cancellation synchronously.
    disconnect(m_pReplay.data(), nullptr, this, nullptr);
    if (!m_pReplay->isFinished())
        m_pReplay->abort();
}

void ZQRestfulRequest::slot_updateDataReadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    Q_UNUSED(bytesReceived)
    Q_UNUSED(bytesTotal)
}

} // namespace ZQ
