#pragma once

#include "lomadex_export.h"

#include "foundation/rest/ZQRestfulRequest.h"
#include "platform/corelib/RThreadChecker.h"

#include <QDateTime>
#include <QMap>
#include <QObject>

#include <functional>

namespace ZQ {

// Sends ZQRestfulRequest objects on one network access manager of its own, numbers them,
// keeps those in flight, looks at them every 200 ms for time-outs (resending where allowed)
// and reports each outcome through four signals. Callers read the replies themselves.
//
// Threads: a queue, its manager and its requests belong to one thread (m_ownerThread, the
// first to use it, normally the one it was made on); the requests' signals reach it directly.
//
// Destroying a queue stops what it still has in flight and ends its manager, and with it the
// manager's HTTP thread, at once: left to a later event loop pass, neither would go when no
// pass comes (the program's exit, a thread that ends) and the HTTP thread would still deliver
// into objects already destroyed. Only a queue destroyed from a handler of one of its own
// replies' signals leaves its manager to the event loop, as that reply is still emitting.
class LOMADEX_EXPORT ZQRestful : public QObject
{
    Q_OBJECT
public:
    explicit ZQRestful(QObject *parent = nullptr);
    ~ZQRestful() override;

    // Returns the request's new id, or -1 for a null request.
    int send(ZQRestfulRequest *request, bool directJoin = false);
    void toAbort(ZQRestfulRequest *request);

    // Runs one time-out pass now (the 200 ms timer does the same).
    void processTick();
    // The clock time-outs are measured with; the local date and time by default.
    void setClock(std::function<QDateTime()> clock);
    // Requests in flight, in ascending id order.
    QList<int> pendingIds() const
    {
        ZQ_RUN_ON(m_ownerThread);
        return m_sendList.keys();
    }

signals:
    void signal_requestFinished(ZQ::ZQRestfulRequest *request);
    void signal_error(ZQ::ZQRestfulRequest *request, QNetworkReply::NetworkError code);
    void signal_sslErrors(ZQ::ZQRestfulRequest *request, const QList<QSslError> &errors);
    void signal_timeout(ZQ::ZQRestfulRequest *request);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void slot_finished();
    void slot_error(QNetworkReply::NetworkError error);
    void slot_sslError(const QList<QSslError> &list);
    void slot_networkAccessibleChanged(int accessible);

private:
    static int getId();
    int resend(ZQRestfulRequest *request);
    void processSendList(ZQRestfulRequest *request);
    void timeoutProcess(QMap<int, ZQRestfulRequest *> snapshot);

    // Counts the reply signals being delivered through this queue (see the class comment).
    class DeliveryScope;
    void enterDelivery();
    void leaveDelivery();

    Zq::RThreadChecker m_ownerThread;
    QMap<int, ZQRestfulRequest *> m_sendList ZQ_GUARDED_BY(m_ownerThread);
    QNetworkAccessManager *const m_pManager;
    int m_timerId = 0;
    std::function<QDateTime()> m_clock ZQ_GUARDED_BY(m_ownerThread);
    int m_delivering ZQ_GUARDED_BY(m_ownerThread) = 0;
};

} // namespace ZQ
