#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QTimer;
class RNetworkTest;

// The wizard's system page: the account, the server and the proxy server in
// use, and a reachability test of the two on a thread of its own.
class RSystemDetection : public QWidget
{
    Q_OBJECT
public:
    explicit RSystemDetection(QWidget *parent = nullptr);
    ~RSystemDetection() override;

    // Empties the rows, then shows the page's fixed texts again.
    void resetRows();
    void refreshRows();
    void setAccount(const QString &account);
    void setServer(const QString &server);
    void setProxyServer(const QString &proxy);
    QString account() const { return m_account; }
    QString server() const { return m_server; }
    QString proxyServer() const { return m_proxy; }

    void startNetworkTest(const QString &server, const QString &proxy);
    // Stops the test thread when it runs and waits for it.
    void stopNetworkTest();
    bool networkTestRunning() const;
    // The outcome row: "", "testing", "reachable" or "unreachable" (as shown,
    // translated).
    QString networkResult() const;

Q_SIGNALS:
    void signal_networkTestFinished();

private:
    void showRow(QLabel *label, const QString &text);

    QLabel *m_accountRow = nullptr;
    QLabel *m_serverRow = nullptr;
    QLabel *m_proxyRow = nullptr;
    QLabel *m_networkRow = nullptr;
    QString m_account;
    QString m_server;
    QString m_proxy;
    void readNews();

    // The probe of this page and the timer that reads its news (GUI thread).
    std::unique_ptr<RNetworkTest> m_test;
    QTimer *m_newsTimer = nullptr;
};
