#include "programs/meeting/JolvernInstance.h"

#include "platform/corelib/RLog.h"
#include "platform/system/RInstanceLock.h"
#include "platform/system/RUserLocalServer.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int kConnectWaitMs = 5000;
constexpr int kReadWaitMs = 5000;
const char *const kBufferProperty = "jolvernLineBuffer";

// The lock of the key, apart from the start-up mutex of the same name.
QString lockName(const QString &key)
{
    return key + QStringLiteral("-instance");
}

} // namespace

JolvernInstance::JolvernInstance(const QString &key, const QStringList &arguments, QObject *parent)
    : QObject(parent)
    , m_running(settle(key, arguments))
{
    if (!m_running)
        listen(key);
}

JolvernInstance::~JolvernInstance()
{
    ZQ_RUN_ON(m_guiThread);
    if (m_server)
        m_server->close();
}

bool JolvernInstance::handedOver() const
{
    ZQ_RUN_ON(m_guiThread);
    return m_handedOver;
}

QString JolvernInstance::serverPath(const QString &key)
{
    return Zq::RUserLocalServer::socketPath(key);
}

QByteArray JolvernInstance::lineOf(const QStringList &arguments)
{
    QStringList rest = arguments;
    if (!rest.isEmpty())
        rest.removeFirst();
    // One line: a line break inside an argument would end it early.
    QString text = rest.join(QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.toUtf8() + '\n';
}

bool JolvernInstance::settle(const QString &key, const QStringList &arguments)
{
    ZQ_RUN_ON(m_guiThread);
    m_lock = std::make_unique<Zq::RInstanceLock>(lockName(key));
    // A lock found taken is tried again for a moment: a primary that is
    // ending holds it only briefly.
    if (m_lock->tryLock(5, 10))
        return false;
    if (m_lock->isUnavailable()) {
        rtraceLog(2, "JolvernInstance: no instance lock, running unguarded");
        return false;
    }
    // A primary runs; it may not listen yet, so the connection is tried for
    // a bounded time.
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    bool connected = false;
    while (waited.elapsed() < kConnectWaitMs) {
        socket.connectToServer(serverPath(key), QIODevice::WriteOnly);
        if (socket.waitForConnected(200)) {
            connected = true;
            break;
        }
        socket.abort();
        if (m_lock->tryLock())
            return false; // the primary ended meanwhile: this start is it now
        QThread::msleep(50);
    }
    if (!connected) {
        rtraceLog(2, "JolvernInstance: the running copy could not be reached: {0}",
                  socket.errorString().toStdString());
        return true;
    }
    const QByteArray line = lineOf(arguments);
    const bool queued = socket.write(line) == line.size();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kReadWaitMs)) {
    }
    m_handedOver = queued && socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return true;
}

void JolvernInstance::listen(const QString &key)
{
    ZQ_RUN_ON(m_guiThread);
    const QString path = serverPath(key);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &JolvernInstance::onConnection);
    // The key is ours, so a socket file at the path is a stale one of a copy
    // that died: its name is taken over.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path))
        rtraceLog(2, "JolvernInstance: cannot listen on {0}: {1}", path.toStdString(),
                  m_server->errorString().toStdString());
}

void JolvernInstance::onConnection()
{
    ZQ_RUN_ON(m_guiThread);
    // Only the user's own starts may end or restart the program; a start
    // that connects and sends nothing whole is dropped.
    Zq::RUserLocalServer::acceptOwnUser(m_server, kReadWaitMs,
                                        "JolvernInstance: a start of another user refused",
                                        [this](QLocalSocket *socket) { readLine(socket); });
}

void JolvernInstance::readLine(QLocalSocket *socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    const int end = buffer.indexOf('\n');
    if (end < 0) {
        if (buffer.size() > kMaxLine) {
            rtraceLog(2, "JolvernInstance: an overlong line refused");
            socket->abort();
            socket->deleteLater();
            return;
        }
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    if (end > kMaxLine) {
        rtraceLog(2, "JolvernInstance: an overlong line refused");
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    const QString text = QString::fromUtf8(buffer.left(end)).trimmed();
    socket->disconnectFromServer();
    socket->deleteLater();
    rtraceLog(2, "JolvernInstance: a later start handed over {0} characters", text.size());
    // The text is the later start's arguments joined by blanks: the word
    // "forcequit" alone, in any case, ends the program; a start without
    // arguments asks nothing of the running copy.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 1 &&
        words.first().compare(QLatin1String("forcequit"), Qt::CaseInsensitive) == 0) {
        rtraceLog(2, " Connect server , program will force quit! ");
        emit forceQuitRequested();
    } else if (!words.isEmpty()) {
        emit restartRequested(text);
    }
}
