#pragma once

#include "platform/corelib/RThreadChecker.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QEvent;
class QLocalServer;
class QLocalSocket;

namespace Zq {
class RInstanceLock;
}

// The main program's application object. While it is constructed it finds
// out whether a primary instance of the program runs (by the per-user
// instance lock); if so it hands this start's arguments to it over the
// primary's local socket and reports isRunning. Otherwise it becomes the
// primary and listens for later starts: the single argument "forcequit" ends
// it, other arguments go to the command parser and the main manager.
//
// Messages between instances are framed (length, then the argument list), so
// arguments with blanks arrive intact and are read without blocking.
//
// Threads: the object, its server and its sockets belong to the GUI thread
// (m_guiThread); whether a primary runs is settled in the constructor and
// read-only afterwards.
class ZQSingleApp : public QApplication
{
    Q_OBJECT
public:
    ZQSingleApp(const QString &serverName, int &argc, char **argv);
    ~ZQSingleApp() override;

    bool isRunning() const;
    // With isRunning: whether this start's arguments reached the primary.
    // False when the primary could not be reached (that start failed).
    bool handedOver() const;
    bool notify(QObject *receiver, QEvent *event) override;

    // The socket of a program name: "<runtime folder>/<name>.sock".
    static QString serverPath(const QString &serverName);

    // The frame one start sends to the primary.
    static QByteArray encodeArguments(const QStringList &arguments);
    // Takes one complete frame off the front of buffer into arguments; false
    // while the frame is incomplete. A broken frame sets *bad.
    static bool decodeArguments(QByteArray &buffer, QStringList *arguments, bool *bad);

Q_SIGNALS:
    void signal_new_connection(QString strArguments);
    void mouseKeyEvent(QObject *receiver, QEvent *event);

public Q_SLOTS:
    void newLocalConnection();

protected:
    // The received arguments with the running program's path in front.
    virtual void receiveNewConnect(QStringList arguments);

private:
    // The log lines of a start, then verifyRunningState.
    bool startUp(const QString &serverName);
    bool verifyRunningState(const QString &serverName);
    void connectSuccessed(QLocalSocket *socket) ZQ_REQUIRES(m_guiThread);
    void readConnection(QLocalSocket *socket);
    void handleArguments(const QStringList &arguments);

    Zq::RThreadChecker m_guiThread;
    // Made by verifyRunningState while the constructor settles m_bIsRunning.
    std::unique_ptr<Zq::RInstanceLock> m_lock ZQ_GUARDED_BY(m_guiThread);
    // Set by verifyRunningState too, so declared (and initialised) before it runs.
    bool m_bHandedOver ZQ_GUARDED_BY(m_guiThread) = false;
    const bool m_bIsRunning;
    QLocalServer *m_pServer ZQ_GUARDED_BY(m_guiThread) = nullptr;
};
