/*
 * Runs requests through its own queue and reduces each reported outcome to a success value or an
 * error kind. A finished request has its body read, parsed as JSON and given to the subclass's
 * parseReply(); errors, TLS errors and time-outs go straight to signal_failuer. Replies are
 * released through releaseFinished(), and m_policy decides when that happens for a request that
 * finished normally.
 */
#include "foundation/rest/ZQRestfullManager.h"

#include "platform/corelib/RLog.h"

#include <QDebug>

ZQRestfullManager::ZQRestfullManager(QObject *parent, eReleasePolicy policy, eReleaseTrace trace)
    : QObject(parent)
    , m_policy(policy)
    , m_trace(trace)
{
    connect(&m_restful, &ZQ::ZQRestful::signal_requestFinished, this,
            &ZQRestfullManager::slot_onRequestFinished);
    connect(&m_restful, &ZQ::ZQRestful::signal_error, this,
            &ZQRestfullManager::slot_onRestfulError);
    connect(&m_restful, &ZQ::ZQRestful::signal_sslErrors, this,
            &ZQRestfullManager::slot_onRestfulASslError);
    connect(&m_restful, &ZQ::ZQRestful::signal_timeout, this,
            &ZQRestfullManager::slot_onRestfulTimeout);
}

ZQRestfullManager::~ZQRestfullManager() = default;

void ZQRestfullManager::request(ZQ::ZQRestfulRequest *pRequest)
{
    qDebug() << "ZQRestfullManager::request pRequest" << pRequest;
    if (pRequest)
        m_restful.send(pRequest, false);
}

// A reply still running is left alone. A request that holds no reply counts as finished, and
// releasing it then changes nothing.
void ZQRestfullManager::releaseFinished(ZQ::ZQRestfulRequest *pRequest, const char *where,
                                        bool traced)
{
    if (!pRequest || !pRequest->isFinished())
        return;
    if (m_trace == eReleaseTraced && traced)
        rtraceLog(2, "ZQRestfullManager::{0}::releaseReplayPtr", where);
    // One piece: the stream would put a blank between the class and the slot.
    qDebug().noquote() << QStringLiteral("ZQRestfullManager::%1 releaseReplayPtr pRequest")
                              .arg(QLatin1String(where))
                       << pRequest;
    pRequest->releaseReplayPtr();
}

void ZQRestfullManager::slot_onRequestFinished(ZQ::ZQRestfulRequest *pRequest)
{
    qDebug() << "ZQRestfullManager::slot_onRequestFinished pRequest" << pRequest;
    if (!pRequest)
        return;
    QNetworkReply *reply = pRequest->replayPtr();
    // The body must be taken before any release, which clears the request's reply pointer. Without
    // a reply the body is empty, which is not valid JSON and so ends as eError_ServerConnetError.
    const QByteArray body = reply ? reply->readAll() : QByteArray();
    qDebug().noquote() << "ZQRestfullManager::slot_onRequestFinished pRequest data:" << body;
    if (m_policy == eReleaseAfterRead)
        releaseFinished(pRequest, "slot_onRequestFinished");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "ZQRestfullManager::slot_onRequestFinished eError_ServerConnetError";
        Q_EMIT signal_failuer(eError_ServerConnetError);
        // Under this policy the release follows the signal, so a directly connected receiver must
        // not delete pRequest while handling it.
        if (m_policy == eReleaseOnBadReplyOnly)
            releaseFinished(pRequest, "slot_onRequestFinished");
        return;
    }
    QVariant value;
    const int result = parseReply(document, value);
    qDebug() << "$$$$$$$$$$$$$" << value;
    // A non-zero result emits neither signal from here.
    if (result == 0)
        Q_EMIT signal_succeed(value);
}

// This slot and the two below release a finished reply whatever m_policy says, and do so before
// they signal the failure.
void ZQRestfullManager::slot_onRestfulError(ZQ::ZQRestfulRequest *pRequest,
                                            QNetworkReply::NetworkError error)
{
    if (m_trace == eReleaseTraced && pRequest && pRequest->isFinished())
        rtraceLog(2, "ZQRestfullManager::slot_onRestfulError::{0}", int(error));
    // Its trace line is the one with the error's code above.
    releaseFinished(pRequest, "slot_onRestfulError", false);
    Q_EMIT signal_failuer(eError_NetworkError);
}

// TLS errors are reported during the handshake, so the reply may still be running; it then stays
// held by the request.
void ZQRestfullManager::slot_onRestfulASslError(ZQ::ZQRestfulRequest *pRequest, QList<QSslError>)
{
    releaseFinished(pRequest, "slot_onRestfulASslError");
    Q_EMIT signal_failuer(eError_SslError);
}

void ZQRestfullManager::slot_onRestfulTimeout(ZQ::ZQRestfulRequest *pRequest)
{
    releaseFinished(pRequest, "slot_onRestfulTimeout");
    Q_EMIT signal_failuer(eError_Timeout);
}
