#pragma once

#include "callserverlib_export.h"

#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTcpServer>

#include <cstdint>
#include <map>
#include <memory>

class QSslSocket;
class RCallServerAddress;

// The machine's call server: holds each meeting's terminals and relays
// their records to one another, over TLS on 127.0.0.1 with the local
// service's certificate authority.
//
// Framing: every record is a JSON object preceded by its length (4 bytes,
// big-endian), at most kMaxRecord bytes. A longer frame or a record that is
// not a JSON object closes that client; the others go on.
//
// A client's first record is {"op":"hello","conf":<meeting>,"ticket":...,
// "name":...} with the ticket the service's join answer gave it; until that
// is verified for the meeting it names, it is told nothing. Afterwards each
// record it sends that names another meeting ("conf") or another sender
// ("from") is refused ({"op":"refused","reason":...}) and logged; every
// record relayed carries "from", the sender's terminal as the server knows
// it.
//
// Lives on the thread that creates it (its event loop runs everything).
class CALLSERVERLIB_EXPORT RCallServer : public QTcpServer
{
    Q_OBJECT
public:
    static constexpr int kMaxRecord = 64 * 1024;
    // Bounds on what clients can make the server keep.
    static constexpr int kMaxTerminals = 256;
    static constexpr int kMaxMeetings = 1024;
    static constexpr int kMaxClients = 2048;
    static constexpr qint64 kMaxBacklog = 4 * 1024 * 1024;
    static constexpr int kMaxName = 256;
    static constexpr int kMaxText = 16 * 1024;
    // A connection that has not said hello by then is closed.
    static constexpr int kHelloMs = 15000;

    struct Options
    {
        // The local service's data folder: its CA, the key its tickets are
        // signed with, and where this server leaves its address.
        QString dataDir;
        quint16 port = 0;
    };

    explicit RCallServer(QObject *parent = nullptr);
    ~RCallServer() override;

    bool start(const Options &options, QString &error);
    void stop();
    // "127.0.0.1:<port>" once listening.
    QString address() const;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Client
    {
        QSslSocket *socket = nullptr;
        QByteArray input;
        QString conf; // empty until admitted
        int32_t termid = 0;
        qint64 suid = 0;
        QString name;
        bool muted = false;
        bool hand = false;
        bool camera = false;
    };
    struct Meeting
    {
        std::map<int32_t, Client *> terms;
        int32_t nextTermId = 1;
        int32_t chair = 0;
    };

    void onReadable(Client *client);
    void onRecord(Client *client, const QJsonObject &record);
    void onHello(Client *client, const QJsonObject &record);
    // Closes a client with a log line; a terminal in a meeting leaves it.
    void drop(Client *client, const QString &why);
    void refuse(Client *client, const QString &why);
    void leave(Client *client, const QString &reason);
    void send(Client *client, const QJsonObject &record);
    void sendToMeeting(const QString &conf, const QJsonObject &record, int32_t except = 0);
    QJsonObject terminal(const Client &c) const;
    QJsonArray terminals(const Meeting &m) const;
    void log(const Client *client, const QString &text) const;

    Zq::RThreadChecker m_thread;
    QByteArray m_key ZQ_GUARDED_BY(m_thread);
    // Held while listening: the service hands the address out only then.
    std::unique_ptr<RCallServerAddress> m_address ZQ_GUARDED_BY(m_thread);
    QByteArray m_certificatePem ZQ_GUARDED_BY(m_thread);
    QByteArray m_privateKeyPem ZQ_GUARDED_BY(m_thread);
    std::map<QSslSocket *, std::unique_ptr<Client>> m_clients ZQ_GUARDED_BY(m_thread);
    std::map<QString, Meeting> m_meetings ZQ_GUARDED_BY(m_thread);
};
