/*
 * Builds the player window from the command line, opens the message channel and applies what
 * arrives. start() creates the window, then the channel server, whose signals are queued to this
 * object's thread. A received text is decoded into payloads, each payload is parsed as JSON, and
 * its type picks the call on the window; text typed in the test dialog joins the same path at
 * onMessageReceived. One object at a time lives behind instance(), and it owns the window, the
 * server and the dialog.
 */
#include "programs/player/MainManager.h"

#include "platform/corelib/RLog.h"
#include "platform/ipc/IPCMessage.h"
#include "platform/mediaplayer/Delvoss.h"
#include "programs/player/IMediaPlayerIpcServer.h"
#include "programs/player/MediaPlayerWidget.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#ifdef QUENLOR_PLAYER_TEST_DIALOG
#include "programs/player/MediaPlayerTestWidget.h"
#endif

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QScreen>
#include <QSettings>
#include <QStringList>

namespace {
MainManager *g_instance = nullptr;
} // namespace

// parent counts when the object is built; later calls return the existing one. The destructor
// clears the pointer, so a call after it builds a new object.
MainManager *MainManager::instance(QObject *parent)
{
    if (!g_instance)
        g_instance = new MainManager(parent);
    return g_instance;
}

MainManager::MainManager(QObject *parent)
    : QObject(parent)
{
    rtraceLog(2, "MainManager::MainManager");
}

// The dialog goes first because it holds a plain pointer to the window. The server goes next, so
// no message is being read when the window is deleted.
MainManager::~MainManager()
{
    rtraceLog(2, "MainManager::~MainManager");
#ifdef QUENLOR_PLAYER_TEST_DIALOG
    delete m_testDialog;
#endif
    m_testDialog = nullptr;
    delete m_ipcServer;
    m_ipcServer = nullptr;
    delete m_playerWidget;
    m_playerWidget = nullptr;
    if (g_instance == this)
        g_instance = nullptr;
}

// Empty parts are kept: "a;;b" gives three entries, and empty text gives one empty entry, not an
// empty list. setPlayList skips the blank ones, so empty text clears the playlist.
QVector<QString> MainManager::splitList(const QString &text)
{
    return text.split(';', Qt::KeepEmptyParts).toVector();
}

void MainManager::start()
{
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath(QString()) + "davevo.ini");
    settings.setIniCodec("UTF-8");
    const bool testDialog = settings.value("/player/ipctestdlg", false).toBool();

    if (!m_playerWidget) {
        QString list;
        QString name;
        QString device;
        const QStringList args = QCoreApplication::arguments();
        rtraceLog(2, "MainManager::start::CommandLine:argc:{0}", args.size());
        for (int i = 1; i < args.size(); ++i)
            rtraceLog(2, "CommandLine:argv:{0}", delvoss::redactText(args.at(i).toStdString()));
        // The value is taken with ++i, so it is not itself read as an option. An option at the end
        // with no value is ignored, and a repeated one keeps its last value.
        for (int i = 1; i < args.size(); ++i) {
            const QString &a = args.at(i);
            const bool more = i + 1 < args.size();
            if (a == "--setplaylist" && more)
                list = args.at(++i);
            else if (a == "--setlistname" && more)
                name = args.at(++i);
            else if (a == "--setoutputdevice" && more)
                device = args.at(++i);
        }
        m_playerWidget = new MediaPlayerWidget();
        // The list and the device are set before show(), whose show event starts playback.
        m_playerWidget->setPlayList(splitList(list));
        m_playerWidget->setListName(name);
        m_playerWidget->setOutputDevice(device);
        m_playerWidget->show();
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            // On a 1920x1080 screen a 1000x662 window lands at 460, 209.
            const QSize size = screen->geometry().size();
            m_playerWidget->move((size.width() - m_playerWidget->width()) / 2,
                                 (size.height() - m_playerWidget->height()) / 2);
        }
    }
    if (!m_ipcServer) {
        m_ipcServer = new IMediaPlayerIpcServer(this);
        m_ipcServer->setInputFd(m_inputFd);
        // Connected before start(), which can emit the closed signal itself when the input does
        // not open.
        connect(m_ipcServer, &IMediaPlayerIpcServer::signal_MessageReceived, this,
                &MainManager::onMessageReceived, Qt::QueuedConnection);
        connect(m_ipcServer, &IMediaPlayerIpcServer::signal_ChannelClosed, this,
                &MainManager::signal_ChannelClosed, Qt::QueuedConnection);
        m_ipcServer->start(QString());
    }
    if (testDialog)
        showIpcTestDialog();
}

void MainManager::showIpcTestDialog()
{
#ifdef QUENLOR_PLAYER_TEST_DIALOG
    if (!m_testDialog) {
        m_testDialog = new MediaPlayerTestWidget();
        m_testDialog->setPlayerWidget(m_playerWidget);
        connect(m_testDialog, &MediaPlayerTestWidget::signal_sendMessage, this,
                &MainManager::onMessageReceived, Qt::QueuedConnection);
        connect(this, &MainManager::signal_SendMessage, this, &MainManager::onMessageReceived,
                Qt::QueuedConnection);
    }
    m_testDialog->show();
#else
    // The dialog injects messages: release builds leave it out.
    rtraceLog(3, "MainManager::showIpcTestDialog: not in this build");
#endif
}

void MainManager::appendToTestDialog(const QString &text)
{
#ifdef QUENLOR_PLAYER_TEST_DIALOG
    if (!m_testDialog)
        return;
    m_testDialog->appendIpcText("============start============");
    m_testDialog->appendIpcText(text);
    m_testDialog->appendIpcText("============end============");
#else
    Q_UNUSED(text);
#endif
}

bool MainManager::onMessageReceived(const QString &message)
{
    // The text may be a list of a megabyte, with addresses that carry
    // credentials or signed queries: its size alone goes to the log.
    rtraceLog(2, "MainManager:onMessageReceived: {0} bytes", message.toUtf8().size());
    appendToTestDialog(message);
    const QStringList payloads = IPCMessage::decodeMessage(message);
    for (const QString &payload : payloads)
        parseMessage(payload.trimmed());
    return true;
}

void MainManager::fromJsonString(const QString &payload, QString &type, QString &content)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload.toUtf8(), &error);
    // On bad JSON the out arguments stay as the caller set them; parseMessage passes empty
    // strings, so no type matches. JSON that is not an object gives an empty type.
    if (doc.isNull() || error.error != QJsonParseError::NoError)
        return;
    const QJsonObject object = doc.object();
    type = object.value("type").toString();
    if (!type.isEmpty())
        content = object.value("content").toString();
}

bool MainManager::parseMessage(const QString &message)
{
    rtraceLog(2, "MainManager:parseMessage");
    QString type;
    QString content;
    fromJsonString(message, type, content);
    if (type == "setplaylist" && m_playerWidget) {
        // The old item stops before its list is replaced. Content "a.mp4;b.mp4" becomes two items,
        // and play is asked for anew.
        m_playerWidget->stop();
        m_playerWidget->setPlayList(splitList(content));
        m_playerWidget->play();
    } else if (type == "setoutputdevice" && m_playerWidget) {
        m_playerWidget->setOutputDevice(content);
    }
    return true;
}
