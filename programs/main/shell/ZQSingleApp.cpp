#include "programs/main/shell/ZQSingleApp.h"

#include "platform/corelib/RLog.h"
#include "platform/plugincore/RCmdParseManager.h"
#include "platform/system/RInstanceLock.h"
#include "platform/system/RUserLocalServer.h"
#include "programs/main/shell/LogRedaction.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/ZQXmlRead.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace {

constexpr quint32 kFrameMagic = 0x51554E4C; // "QUNL"
constexpr int kMaxFrame = 1 << 20;
constexpr int kConnectWaitMs = 5000;
constexpr int kReadWaitMs = 5000;
constexpr int kLockAttempts = 5;
constexpr int kLockBackoffMs = 10; // then 20, 40, 80: 150 ms at most
const char *const kBufferProperty = "quenlorFrameBuffer";

} // namespace

ZQSingleApp::ZQSingleApp(const QString &serverName, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_bIsRunning(startUp(serverName))
{
    rtraceLog(2, "ZQSingleApp::ZQSingleApp isrunning:{0}", m_bIsRunning);
    qDebug() << "localsocket m_bIsRunning:" << m_bIsRunning;

    if (!m_bIsRunning && !m_pServer) {
        const QString path = serverPath(serverName);
        m_pServer = new QLocalServer(this);
        m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_pServer, &QLocalServer::newConnection, this, &ZQSingleApp::newLocalConnection);
        // We hold the instance lock, so a socket file left at the path is a
        // stale one of a program that died: take the name over.
        QLocalServer::removeServer(path);
        if (!m_pServer->listen(path)) {
            rtraceLog(2, "ZQSingleApp::ZQSingleApp:{0}", int(m_pServer->serverError()));
            qDebug() << "server name: " << path
                     << ", localSocket m_pServer->serverError(): " << m_pServer->errorString();
        }
    }
}

ZQSingleApp::~ZQSingleApp()
{
    if (m_pServer) {
        m_pServer->close();
        m_pServer->deleteLater();
    }
    ZQXmlRead::release();
}

bool ZQSingleApp::isRunning() const
{
    return m_bIsRunning;
}

bool ZQSingleApp::handedOver() const
{
    ZQ_RUN_ON(m_guiThread);
    return m_bHandedOver;
}

QString ZQSingleApp::serverPath(const QString &serverName)
{
    return Zq::RUserLocalServer::socketPath(serverName);
}

bool ZQSingleApp::startUp(const QString &serverName)
{
    rtraceLog(2, ">>>>>>>>>>>>>>>>>>>>>>>>>>>> app start {0}",
              QDateTime::currentDateTime()
                  .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                  .toStdString());
    const QStringList args = arguments();
    rtraceLog(2, "ZQSingleApp::ZQSingleApp+++++++++ {0}",
              args.isEmpty() ? std::string() : Quenlor::redactArgument(args.first()).toStdString());
    return verifyRunningState(serverName);
}

bool ZQSingleApp::verifyRunningState(const QString &serverName)
{
    ZQ_RUN_ON(m_guiThread);
    m_lock = std::make_unique<Zq::RInstanceLock>(serverName);
    // A lock found taken is tried again for a moment: a primary that is
    // exiting, or another start taking it at the same time, holds it only
    // briefly.
    if (m_lock->tryLock(kLockAttempts, kLockBackoffMs)) {
        rtraceLog(2, "ZQSingleApp::verifyRunningState bRet: {0}", false);
        return false;
    }
    if (m_lock->isUnavailable()) {
        // No lock can be had at all (no private runtime folder): run alone
        // rather than never.
        rtraceLog(2, "ZQSingleApp::verifyRunningState no instance lock, running unguarded");
        return false;
    }

    // A primary runs. It may still be starting and not listen yet, so retry
    // the connection for a bounded time; its name is never taken over.
    const QString path = serverPath(serverName);
    qDebug() << "server name" << path;
    QLocalSocket socket;
    QElapsedTimer waited;
    waited.start();
    bool connected = false;
    while (waited.elapsed() < kConnectWaitMs) {
        socket.connectToServer(path, QIODevice::ReadWrite);
        if (socket.waitForConnected(200)) {
            connected = true;
            break;
        }
        socket.abort();
        if (m_lock->tryLock()) {
            // The primary ended while we waited: we are the primary now.
            rtraceLog(2, "ZQSingleApp::verifyRunningState bRet: {0}", false);
            return false;
        }
        QThread::msleep(50);
    }
    if (connected) {
        connectSuccessed(&socket);
    } else {
        rtraceLog(
            2,
            "ZQSingleApp::verifyRunningState_________ waitForConnected failed!!!!!: {0}, error:{1}",
            socket.errorString().toStdString(), int(socket.error()));
        qDebug() << "verifyRunningState socket error " << socket.errorString();
    }
    rtraceLog(2, "ZQSingleApp::verifyRunningState bRet: {0}", true);
    socket.abort();
    return true;
}

QByteArray ZQSingleApp::encodeArguments(const QStringList &arguments)
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << kFrameMagic << arguments;
    }
    QByteArray frame;
    QDataStream head(&frame, QIODevice::WriteOnly);
    head << quint32(body.size());
    frame.append(body);
    return frame;
}

bool ZQSingleApp::decodeArguments(QByteArray &buffer, QStringList *arguments, bool *bad)
{
    *bad = false;
    if (buffer.size() < 4)
        return false;
    quint32 length = 0;
    {
        QDataStream head(buffer.left(4));
        head >> length;
    }
    if (length > quint32(kMaxFrame)) {
        *bad = true;
        return false;
    }
    if (quint32(buffer.size()) < 4 + length)
        return false;
    const QByteArray body = buffer.mid(4, int(length));
    buffer.remove(0, int(4 + length));
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    // Every argument takes at least its 4-byte length, so a count beyond what
    // the body can hold is a broken frame. QDataStream's own list reader would
    // reserve room for the claimed count first and throw on a huge one.
    if (magic != kFrameMagic || in.status() != QDataStream::Ok ||
        count > quint32(body.size() - 8) / 4) {
        *bad = true;
        return false;
    }
    QStringList list;
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString item;
        in >> item;
        if (in.status() != QDataStream::Ok) {
            *bad = true;
            return false;
        }
        list.append(item);
    }
    *arguments = list;
    return true;
}

void ZQSingleApp::connectSuccessed(QLocalSocket *socket)
{
    qDebug() << "localSck connected!!!!";
    QStringList args = arguments();
    if (!args.isEmpty())
        args.removeFirst();
    const QByteArray frame = encodeArguments(args);
    const bool queued = socket->write(frame) == frame.size();
    socket->flush();
    qDebug() << " Connect server , program will quit ";
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(30000)) {
    }
    // Everything written is handed over, even when the primary has already
    // read it and closed its end.
    m_bHandedOver = queued && socket->bytesToWrite() == 0;
}

void ZQSingleApp::newLocalConnection()
{
    ZQ_RUN_ON(m_guiThread);
    // A start that connects and never sends is dropped after a while.
    Zq::RUserLocalServer::acceptOwnUser(
        m_pServer, kReadWaitMs, "ZQSingleApp::newLocalConnection peer of another user refused",
        [this](QLocalSocket *socket) { readConnection(socket); });
}

void ZQSingleApp::readConnection(QLocalSocket *socket)
{
    QByteArray buffer = socket->property(kBufferProperty).toByteArray();
    buffer.append(socket->readAll());
    QStringList list;
    bool bad = false;
    if (!decodeArguments(buffer, &list, &bad)) {
        if (bad) {
            rtraceLog(2, "ZQSingleApp::newLocalConnection malformed message dropped");
            socket->abort();
            socket->deleteLater();
        } else {
            socket->setProperty(kBufferProperty, buffer);
        }
        return;
    }
    socket->setProperty(kBufferProperty, QByteArray());
    socket->disconnectFromServer();
    socket->deleteLater();
    handleArguments(list);
}

void ZQSingleApp::handleArguments(const QStringList &list)
{
    qDebug().noquote() << "The value is: " << Quenlor::redactArguments(list);
    if (list.size() == 1 &&
        list.first().compare(QLatin1String("forcequit"), Qt::CaseInsensitive) == 0) {
        qDebug() << " Connect server , program will force quit! ";
        QCoreApplication::exit(0);
        return;
    }
    emit signal_new_connection(list.join(QLatin1Char(' ')));
    // A start without arguments asks for the running program: its window
    // comes to the front.
    if (std::all_of(list.cbegin(), list.cend(),
                    [](const QString &a) { return a.trimmed().isEmpty(); })) {
        MainManager::getInstance(nullptr)->bringToFront();
        return;
    }
    QStringList withPath = list;
    withPath.prepend(QCoreApplication::applicationFilePath());
    receiveNewConnect(withPath);
}

void ZQSingleApp::receiveNewConnect(QStringList arguments)
{
    if (arguments.size() < 2)
        return;
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(arguments.size()));
    for (const QString &a : arguments)
        bytes.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    int argc = arguments.size();
    qDebug().noquote() << "ZQSingleApp::receiveNewConnect:::"
                       << Quenlor::redactArguments(arguments);

    RCmdParseManager parser(ZQXmlRead::instance()->linkProtocolName(), argc, argv.data());
    const slothjson::RCmds_t cmds = parser.cmds();
    if (!cmds.cmds.empty())
        MainManager::getInstance(nullptr)->cmdmMnage(cmds, parser.cmdIs706());
}

bool ZQSingleApp::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        emit mouseKeyEvent(receiver, event);
        return QApplication::notify(receiver, event);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        static const char *const tabWidgets[] = {
            "DUDizivevMainWindowWindow", "accountLineEdit",         "pwdLineEdit",
            "loginServerAddrLineEdit",   "proxyServerAddrLineEdit", "corporateLogoLineEdit",
        };
        const QString name = receiver ? receiver->objectName() : QString();
        for (const char *allowed : tabWidgets) {
            if (name == QLatin1String(allowed))
                return QApplication::notify(receiver, event);
        }
        return true;
    }
    return QApplication::notify(receiver, event);
}
