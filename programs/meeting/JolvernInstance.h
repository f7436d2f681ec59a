#pragma once

// Jolvern's single-instance key: the first start of the user's that takes
// it is the primary and listens on its per-user local socket; a later start
// finds the key taken and hands the primary its command text (its
// arguments, blank-separated, maybe empty) as one line, then ends. The
// primary takes lines only from the user's own processes: "forcequit" asks
// it to end, any other text to run its start step again.
//
// The key is a lock of its own beside the start-up mutex of a start without
// arguments, so that a start without arguments still reaches the key when
// the primary was started with arguments (and holds no mutex).
//
// Threads: the object, its server and its sockets belong to the GUI thread
// (m_guiThread); whether a primary runs is settled in the constructor and
// read-only afterwards.
#include "platform/corelib/RThreadChecker.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace Zq {
class RInstanceLock;
}

class JolvernInstance : public QObject
{
    Q_OBJECT
public:
    // `arguments` as the application has them (the program's path first).
    JolvernInstance(const QString &key, const QStringList &arguments, QObject *parent = nullptr);
    ~JolvernInstance() override;

    // Another start holds the key: this start's text went to it (or could
    // not, handedOver() says which) and this start is to end.
    bool isRunning() const { return m_running; }
    bool handedOver() const;

    // "<runtime folder>/<key>.sock".
    static QString serverPath(const QString &key);
    // The line a start hands over: its arguments after the program's path.
    static QByteArray lineOf(const QStringList &arguments);
    // The longest line taken; a longer one is refused.
    static constexpr int kMaxLine = 64 * 1024;

Q_SIGNALS:
    // A later start asked the primary to end.
    void forceQuitRequested();
    // A later start handed over this text (not "forcequit").
    void restartRequested(const QString &text);

private:
    bool settle(const QString &key, const QStringList &arguments);
    void listen(const QString &key);
    void onConnection();
    void readLine(QLocalSocket *socket);

    Zq::RThreadChecker m_guiThread;
    std::unique_ptr<Zq::RInstanceLock> m_lock ZQ_GUARDED_BY(m_guiThread);
    QLocalServer *m_server ZQ_GUARDED_BY(m_guiThread) = nullptr;
    bool m_handedOver ZQ_GUARDED_BY(m_guiThread) = false;
    const bool m_running;
};
