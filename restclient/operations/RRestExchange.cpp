#include "restclient/operations/RRestExchange.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

std::atomic<int> g_replyTimeoutMs{6000};

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

int RRestExchange::replyTimeoutMs()
{
    return g_replyTimeoutMs.load();
}

void RRestExchange::setReplyTimeoutMs(int ms)
{
    g_replyTimeoutMs.store(ms > 0 ? ms : 6000);
}

bool RRestExchange::isServiceDomain(const std::string &domain)
{
    if (domain.empty())
        return false;
    const QUrl url(fromUtf8(domain), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    if (!url.userInfo().isEmpty() || !url.path().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    // Refuse anything QUrl silently repaired: the text must be the URL itself.
    const QString text = fromUtf8(domain);
    return !text.contains(QLatin1Char('@')) && !text.contains(QLatin1Char('\\')) &&
           !text.contains(QLatin1Char(' ')) && text.count(QLatin1Char('/')) == 2;
}

int RRestExchange::codeValue(const std::string &code)
{
    bool ok = false;
    const int value = fromUtf8(code).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

std::string RRestExchange::run(const Call &call, Outcome &outcome)
{
    // Whatever an earlier exchange left in the record must not survive this one.
    outcome.code = failureCode();
    outcome.des.clear();

    const std::string domain = Zq::RStringIpVerify::ipv6StringTransitionForReq(call.domain);
    const std::string urlText = domain + call.path;
    // Checked before anything is written: a text that is no bare origin may
    // carry a query with secrets, and nothing is sent to it either.
    if (!isServiceDomain(domain)) {
        outcome.des = "invalid service domain";
        rtraceLog(4, "{0}::path:{1}, invalid service domain", call.formName, call.path);
        return std::string();
    }
    qDebug().noquote() << "#######################domain:" << fromUtf8(domain);
    qDebug().noquote() << "#######################domain + uri:" << fromUtf8(urlText);
    if (!QCoreApplication::instance()) {
        outcome.des = "no Qt application object";
        rtraceLog(4, "{0}::path:{1}, no Qt application object", call.formName, call.path);
        return std::string();
    }

    std::unique_ptr<QNetworkAccessManager> manager(new QNetworkAccessManager);
    if (call.kind == BodyKind::Form) {
        // Try the request whatever the platform's network-state detection says.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        manager->setNetworkAccessible(QNetworkAccessManager::Accessible);
        QT_WARNING_POP
    }
    // Credentials (forms, JSON bodies, the Authorization header) may follow a
    // redirect only to the same scheme, host and port.
    manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkRequest request(QUrl(fromUtf8(urlText), QUrl::TolerantMode));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::SecureProtocols);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      call.kind == BodyKind::Json
                          ? QByteArrayLiteral("application/json")
                          : QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (!call.authorization.empty())
        request.setRawHeader(
            QByteArrayLiteral("Authorization"),
            QByteArray(call.authorization.data(), static_cast<int>(call.authorization.size())));

    QPointer<QNetworkReply> reply = manager->post(request, call.body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (reply)
        QObject::connect(reply.data(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(replyTimeoutMs());
    // User input stays queued while we wait: a click handled in here could
    // delete the objects of the caller that is blocked in this call.
    if (reply && !reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    QByteArray body;
    int status = 0;
    if (reply && reply->isFinished()) {
        timer.stop();
        body = reply->readAll();
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool transferOk = reply->error() == QNetworkReply::NoError;
        if (status == 200 && transferOk) {
            outcome.code = okCode();
        } else if (status == 404) {
            outcome.code = notFoundCode();
            outcome.des = "404";
        } else {
            outcome.code = failureCode();
            outcome.des = reply->errorString().toStdString();
        }
    } else {
        if (reply)
            reply->abort();
        outcome.code = timeoutCode();
        outcome.des = "timeout";
    }
    rtraceLog(2, "{0}::path:{1}, code:{2}, status:{3}", call.formName, call.path, outcome.code,
              status);
    // Invalid UTF-8 becomes the replacement character.
    const QByteArray text = QString::fromUtf8(body).toUtf8();
    return std::string(text.constData(), static_cast<std::size_t>(text.size()));
}
