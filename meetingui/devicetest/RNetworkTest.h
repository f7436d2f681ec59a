#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QTcpSocket;
class QTimer;

// One reachability probe of the service: a TCP connection to the server
// address (host, and port when given, else 443), then to the proxy address
// when there is one. Lives on the system page's test thread and reports
// through its signal only; nothing of it is touched from another thread.
class RNetworkTest : public QObject
{
    Q_OBJECT
public:
    explicit RNetworkTest(QObject *parent = nullptr);
    ~RNetworkTest() override;

    // "host", "host:port", or a URL with a host; empty host: nothing.
    static bool splitAddress(const QString &address, QString &host, quint16 &port);

public Q_SLOTS:
    void start(const QString &server, const QString &proxy);

Q_SIGNALS:
    // One per probed address, in order.
    void signal_result(const QString &address, bool reachable);
    void signal_finished();

private:
    void probeNext();

    QTcpSocket *m_socket = nullptr;
    QTimer *m_timeout = nullptr;
    QStringList m_pending;
    QString m_current;
};
