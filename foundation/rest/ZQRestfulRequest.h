#pragma once

#include "lomadex_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QUrl>
#include <QVariant>

namespace ZQ {

// One HTTP request of the REST core: the network request, operation, body, whether TLS
// settings apply, a time-out and resend allowance, free user data and, while it runs, the
// reply. It issues itself on a manager it is handed and turns the reply's signals into its
// own; the queue (ZQRestful) times, resends and judges it.
class LOMADEX_EXPORT ZQRestfulRequest : public QObject
{
    Q_OBJECT
public:
    enum eRestfulType { eRestfulPlain = 0, eRestfulSecure = 1 };
    enum eRestfulDataRole { eRestfulUserRole = 0 };

    ZQRestfulRequest(const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                     QByteArray body, eRestfulType type, QObject *parent = nullptr);
    ZQRestfulRequest(const QNetworkRequest &request, QNetworkAccessManager::Operation operation,
                     eRestfulType type, QObject *parent = nullptr);
    ZQRestfulRequest(const QNetworkRequest &request, eRestfulType type, QObject *parent = nullptr);
    ZQRestfulRequest(const QUrl &url, QNetworkAccessManager::Operation operation, QByteArray body,
                     eRestfulType type, QObject *parent = nullptr);
    explicit ZQRestfulRequest(eRestfulType type = eRestfulPlain, QObject *parent = nullptr);
    ~ZQRestfulRequest() override;

    // The stored network request; for a secure request the TLS settings are applied first.
    virtual QNetworkRequest &request();
    virtual const QByteArray &byteArray() const;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    QNetworkAccessManager::Operation operatorType() const { return m_operation; }
    void setOperatorType(QNetworkAccessManager::Operation operation) { m_operation = operation; }
    int timeout() const { return m_timeout; }
    void setTimeout(int ms) { m_timeout = ms; }
    eRestfulType restfulType() const { return m_type; }
    void setRestfulType(eRestfulType type) { m_type = type; }
    bool isAutoResend() const { return m_autoResend; }
    void setAutoResend(bool on) { m_autoResend = on; }
    int resendCount() const { return m_resendCount; }
    void setResendCount(int count) { m_resendCount = count; }
    QDateTime sendDt() const { return m_sendDt; }
    QNetworkReply *replayPtr() const { return m_pReplay; }
    QVariant data(eRestfulDataRole role) const { return m_userData.value(role); }
    void setData(eRestfulDataRole role, const QVariant &value) { m_userData.insert(role, value); }
    void setRawHeader(const QByteArray &name, const QByteArray &value);

    // Issues the request on `manager`. For GET the body is the query: `directJoin` appends it
    // to the URL as it is, otherwise "?" and the body.
    void send(QNetworkAccessManager *manager, bool directJoin);
    bool isFinished() const;
    void releaseReplayPtr();
    void toAbort();

    // Cuts the held reply off from this request (no further signal of it reaches the request)
    // and aborts it when it still runs. The reply stays held, finished, until released.
    void abandonReply();

    // The TLS protocol actually used for a configured "Restful/SslProtocol" value: the
    // configured one when it is TLS 1.2 or newer, otherwise TLS 1.2 or later.
    static QSsl::SslProtocol effectiveSslProtocol(int configured);
    // The settings file that holds "Restful/SslProtocol": the program's davevo.ini.
    static QString settingsFile();

signals:
    void signal_finished();
    void signal_error(QNetworkReply::NetworkError code);
    void signal_sslErrors(const QList<QSslError> &errors);

private slots:
    void slot_updateDataReadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    void initVariable();
    void applyTls(QNetworkRequest &request) const;

    int m_id = 0;
    QNetworkAccessManager::Operation m_operation = QNetworkAccessManager::CustomOperation;
    QDateTime m_sendDt;
    int m_timeout = 5000;
    eRestfulType m_type = eRestfulPlain;
    QNetworkRequest m_request;
    QByteArray m_body;
    // Guarded: the reply dies with its network manager, which may go first.
    QPointer<QNetworkReply> m_pReplay;
    QMap<eRestfulDataRole, QVariant> m_userData;
    bool m_autoResend = false;
    int m_resendCount = 3;
};

} // namespace ZQ
