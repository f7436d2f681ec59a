#pragma once

// Connections of a test's own to the call server, for what no honest client
// sends: a raw terminal that says hello and keeps the records it gets, and
// the server's process held still while a test lines up its clients' bytes.
#include "platform/callserver/server/tests/CallServerFixture.h"

#include <QJsonArray>

#include <csignal>

namespace callservertest {

// A connection of our own that says hello with a ticket and keeps what the
// server answers.
struct RawTerminal
{
    std::unique_ptr<QSslSocket> socket;
    QByteArray input;
    std::vector<QJsonObject> records;

    // The records the server has sent so far.
    const std::vector<QJsonObject> &got()
    {
        input += socket->readAll();
        while (input.size() >= 4) {
            const quint32 length = qFromBigEndian<quint32>(input.constData());
            if (input.size() < static_cast<int>(4 + length))
                break;
            records.push_back(
                QJsonDocument::fromJson(input.mid(4, static_cast<int>(length))).object());
            input.remove(0, static_cast<int>(4 + length));
        }
        return records;
    }
    QJsonObject first(const char *op)
    {
        for (const QJsonObject &r : got())
            if (r.value("op").toString() == QLatin1String(op))
                return r;
        return {};
    }
    bool closed() const { return socket->state() == QAbstractSocket::UnconnectedState; }
};

inline QByteArray body(const QJsonObject &record)
{
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}

// The server's process held still while a test lines up what its clients
// send, and let go on at goOn() or at the end of the scope.
class HeldStill
{
public:
    explicit HeldStill(const QProcess &server)
        : m_pid(static_cast<pid_t>(server.processId()))
        // A server not running has no process: a signal to pid 0 would stop
        // the whole test run.
        , m_stopped(m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0)
    {}
    ~HeldStill() { goOn(); }
    bool stopped() const { return m_stopped; }
    bool goOn()
    {
        if (!m_stopped)
            return true;
        m_stopped = false;
        return ::kill(m_pid, SIGCONT) == 0;
    }

private:
    pid_t m_pid;
    bool m_stopped;
};

} // namespace callservertest
