#include "foundation/rest/ZQRestful.h"

#include "platform/corelib/RLog.h"

#include <QDebug>
#include <QPointer>
#include <QThread>
#include <QTimerEvent>

#include <atomic>
#include <cstdlib>

namespace ZQ {

class ZQRestful::DeliveryScope
{
public:
    explicit DeliveryScope(ZQRestful *queue)
        : m_queue(queue)
    {
        queue->enterDelivery();
    }
    ~DeliveryScope()
    {
        // A handler may have destroyed the queue.
        if (m_queue)
            m_queue->leaveDelivery();
    }
    DeliveryScope(const DeliveryScope &) = delete;
    DeliveryScope &operator=(const DeliveryScope &) = delete;

private:
    QPointer<ZQRestful> m_queue;
};

ZQRestful::ZQRestful(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(nullptr))
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    m_timerId = startTimer(200, Qt::CoarseTimer);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(m_pManager, &QNetworkAccessManager::networkAccessibleChanged, this,
            [this](QNetworkAccessManager::NetworkAccessibility accessible) {
                slot_networkAccessibleChanged(static_cast<int>(accessible));
            });
    QT_WARNING_POP
}

ZQRestful::~ZQRestful()
{
    for (ZQRestfulRequest *request : qAsConst(m_sendList)) {
        // Cut off before the stop, which reports a cancellation nobody is left to judge.
        request->abandonReply();
        request->deleteLater();
    }
    m_sendList.clear();
    // Deleting the manager deletes its replies and stops and joins its HTTP thread. A reply
    // still emitting the signal whose handler destroys this queue must outlive its emission,
    // and a manager is only deleted on its own thread.
    if (m_delivering > 0 || m_pManager->thread() != QThread::currentThread())
        m_pManager->deleteLater();
    else
        delete m_pManager;
}

void ZQRestful::enterDelivery()
{
    ZQ_RUN_ON(m_ownerThread);
    ++m_delivering;
}

void ZQRestful::leaveDelivery()
{
    ZQ_RUN_ON(m_ownerThread);
    --m_delivering;
}

int ZQRestful::getId()
{
    // One sequence for every queue of the process, whichever threads they live on.
    static std::atomic<int> counter{0};
    return ++counter;
}

void ZQRestful::setClock(std::function<QDateTime()> clock)
{
    ZQ_RUN_ON(m_ownerThread);
    if (clock)
        m_clock = std::move(clock);
}

int ZQRestful::send(ZQRestfulRequest *request, bool directJoin)
{
    ZQ_RUN_ON(m_ownerThread);
    if (!request) {
        qDebug() << QStringLiteral(" File:%1 Fun:%2 Line:%3 , pRequest is NULL")
                        .arg(QString::fromLatin1(__FILE__), QStringLiteral("ZQ::ZQRestful::send"))
                        .arg(__LINE__);
        return -1;
    }
    request->setId(getId());
    // Bodies carry credentials and form fields: only their size is written.
    rtraceLog(2, "!!!!ZQRestful::send pRequest:{0}", request->getId());
    qDebug() << "!!!!ZQRestful::send pRequest" << request;

    connect(request, &ZQRestfulRequest::signal_finished, this, &ZQRestful::slot_finished,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(request, &ZQRestfulRequest::signal_error, this, &ZQRestful::slot_error,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(request, &ZQRestfulRequest::signal_sslErrors, this, &ZQRestful::slot_sslError,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));

    request->send(m_pManager, directJoin);
    processSendList(request);
    return request->getId();
}

void ZQRestful::processSendList(ZQRestfulRequest *request)
{
    ZQ_RUN_ON(m_ownerThread);
    if (!m_sendList.contains(request->getId()))
        m_sendList.insert(request->getId(), request);
    qDebug() << "ZQRestful::processSendList count" << m_sendList.size();
}

int ZQRestful::resend(ZQRestfulRequest *request)
{
    ZQ_RUN_ON(m_ownerThread);
    // The replaced reply is cut off and aborted first, so its late answer can neither report
    // success after the resend nor be judged in place of the new reply.
    QNetworkReply *old = request->replayPtr();
    request->abandonReply();
    request->send(m_pManager, false);
    if (old && old != request->replayPtr())
        old->deleteLater();
    processSendList(request);
    return request->getId();
}

void ZQRestful::toAbort(ZQRestfulRequest *request)
{
    ZQ_RUN_ON(m_ownerThread);
    if (!request)
        return;
    // Unlisted first: the stop reports the cancellation at once, and its handler may destroy
    // this queue.
    m_sendList.remove(request->getId());
    request->toAbort();
}

void ZQRestful::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event)
    processTick();
}

void ZQRestful::processTick()
{
    ZQ_RUN_ON(m_ownerThread);
    timeoutProcess(m_sendList);
}

void ZQRestful::timeoutProcess(QMap<int, ZQRestfulRequest *> snapshot)
{
    ZQ_RUN_ON(m_ownerThread);
    // A time-out's handler may destroy the queue; the pass then ends.
    const QPointer<ZQRestful> alive(this);
    for (auto it = snapshot.constBegin(); it != snapshot.constEnd(); ++it) {
        ZQRestfulRequest *request = it.value();
        // An earlier step of this pass may have settled it.
        if (!m_sendList.contains(it.key()))
            continue;
        const QDateTime now = m_clock();
        const qint64 elapsed = std::llabs(request->sendDt().msecsTo(now));
        const bool timedOut = !request->isFinished() && elapsed > request->timeout();
        if (timedOut) {
            rtraceLog(2, "ZQRestful::timeoutProcess:{0}", request->getId());
            if (request->isAutoResend() && request->resendCount() > 0) {
                request->setResendCount(request->resendCount() - 1);
                resend(request);
            } else {
                // No success may follow a time-out: the reply is stopped and cut off.
                request->abandonReply();
                m_sendList.remove(it.key());
                emit signal_timeout(request);
                if (!alive)
                    return;
            }
            continue;
        }
        QNetworkReply *reply = request->replayPtr();
        if (request->isFinished() && reply && reply->bytesAvailable() == 0) {
            rtraceLog(2, "ZQRestful::timeoutProcess:{0}", request->getId());
            m_sendList.remove(it.key());
            request->deleteLater();
        }
    }
}

void ZQRestful::slot_finished()
{
    ZQ_RUN_ON(m_ownerThread);
    const DeliveryScope delivering(this);
    auto *request = qobject_cast<ZQRestfulRequest *>(sender());
    if (!request)
        return;
    QNetworkReply *reply = request->replayPtr();
    qDebug() << "!!!!!!!!!!! ZQRestful::slot_finished() m_pReplay =" << reply;
    if (reply)
        qDebug() << "!!!!!!!!!!! ZQRestful::slot_finished() m_pReplay isFinished"
                 << reply->isFinished();
    if (reply && reply->error() == QNetworkReply::NoError) {
        rtraceLog(2, "ZQRestful::slot_finished replay bytesAvailable:{0}", reply->bytesAvailable());
        m_sendList.remove(request->getId());
        emit signal_requestFinished(request);
    }
}

void ZQRestful::slot_error(QNetworkReply::NetworkError error)
{
    const DeliveryScope delivering(this);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qDebug() << m_pManager->networkAccessible();
    QT_WARNING_POP
    m_pManager->clearAccessCache();
    auto *request = qobject_cast<ZQRestfulRequest *>(sender());
    if (request) {
        rtraceLog(2, "ZQRestful::slot_error:{0}", static_cast<int>(error));
        emit signal_error(request, error);
    }
}

void ZQRestful::slot_sslError(const QList<QSslError> &list)
{
    const DeliveryScope delivering(this);
    auto *request = qobject_cast<ZQRestfulRequest *>(sender());
    if (request)
        emit signal_sslErrors(request, list);
}

void ZQRestful::slot_networkAccessibleChanged(int accessible)
{
    Q_UNUSED(accessible)
    qDebug() << "accessiblechanged";
}

} // namespace ZQ
