#include "programs/meeting/MainManager.h"

#include "programs/meeting/DaveVODialog.h"
#include "qtcore/helpers/RIniSettings.h"

#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "platform/ipc/IPCChannelQt.h"
#include "platform/ipc/IPCSerialize.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QSettings>

namespace {
MainManager *g_instance = nullptr;

// The room as the engine reads it ("number@company" names the number).
QString meetingNumberOf(const QString &roomId)
{
    return QString::fromStdString(
        Zq::RDaveVOPresenter::ZQPaasEngineImpl::splitRoomId(roomId.toStdString(), std::string())
            .first);
}

// The program's settings beside it, in the folder a test may override like
// every other reader's.
QString programSettingsFile()
{
    return QString::fromStdString(Zq::RApp::appDir()) + QStringLiteral("/config/davevo.ini");
}
} // namespace

MainManager *MainManager::instance(QObject *parent)
{
    if (!g_instance) {
        g_instance = new MainManager(parent, createZQPaasEngine());
        g_instance->m_ownEngine = true;
    }
    return g_instance;
}

MainManager::MainManager(QObject *parent, ZQPaasEngine *engine)
    : QObject(parent)
    , m_engine(engine)
{
    if (m_engine)
        m_engine->setCallBack(this);
}

MainManager::~MainManager()
{
    // The channel goes first: its reader stops before the engine does.
    delete m_channel;
    m_channel = nullptr;
    if (m_engine) {
        m_engine->setCallBack(nullptr);
        if (m_ownEngine)
            m_engine->destroy();
    }
    m_engine = nullptr;
    if (g_instance == this)
        g_instance = nullptr;
}

void MainManager::setChannel(IPCChannelQt *channel)
{
    delete m_channel;
    m_channel = channel;
    connect(m_channel, &IPCChannelQt::signal_MessageReceived, this, &MainManager::onMessageReceived,
            Qt::QueuedConnection);
    connect(m_channel, &IPCChannelQt::signal_ChannelClosed, this, &MainManager::onChannelClosed,
            Qt::QueuedConnection);
    // The channel hands its error over on this thread, ahead of the requests
    // it had not handed over yet; those already queued here are then
    // dropped unanswered (onMessageReceived), not answered into the void.
    connect(m_channel, &IPCChannelQt::signal_ChannelError, this, &MainManager::onChannelError);
}

void MainManager::start()
{
    Wendrill::RIniSettings settings(programSettingsFile());
    settings.setIniCodec("UTF-8");
    if (settings.value("/ipc/ipctestdlg", false).toBool())
        showTestDialog();
    if (m_channel)
        return;
    setChannel(IPCChannelQt::CreateServer(IPCChannelHandle()));
    m_channel->Open(QString());
}

void MainManager::showTestDialog()
{
    if (!m_testDialog) {
        m_testDialog = std::make_unique<DaveVODialog>();
        m_testDialog->setEngine(m_engine);
    }
    m_testDialog->show();
}

void MainManager::echoToTestDialog(bool received, const QString &block)
{
    if (!m_testDialog)
        return;
    // A debug mirror: tokens and passwords masked.
    const QString shown = QString::fromStdString(Zq::RSecretMask::mask(block.toStdString()));
    for (const QString &line : {QStringLiteral("============start============"), shown,
                                QStringLiteral("============end============")}) {
        if (received)
            m_testDialog->appendReceivedText(line);
        else
            m_testDialog->appendSentText(line);
    }
}

void MainManager::onChannelClosed()
{
    rtraceLog(2, "MainManager: the host closed the input; leaving and quitting");
    leaveAndQuit();
}

void MainManager::onChannelError(int code)
{
    // The writer dropped the channel: the host stopped reading (or went),
    // so no report, the join's or the leave's, would reach it again.
    if (code != kChannelWriteFailed)
        return;
    rtraceLog(3, "MainManager: the channel to the host was dropped; leaving and quitting");
    leaveAndQuit();
}

void MainManager::leaveAndQuit()
{
    // Once only: the input may also end meanwhile.
    if (m_quitting)
        return;
    m_quitting = true;
    // Nobody hears the program's reports any more: leave the meeting, quit.
    // The host sees the program end as it sees any end.
    if (m_engine)
        m_engine->leaveRoom();
    Q_EMIT signal_HostGone();
    QCoreApplication::exit(0);
}

int MainManager::encodeTypeFromSettings()
{
    Wendrill::RIniSettings settings(programSettingsFile());
    settings.setIniCodec("UTF-8");
    const int w = settings.value("/video/FrameRate_w", "960").toInt();
    const int h = settings.value("/video/FrameRate_h", "540").toInt();
    if (w == 1280 && h == 720)
        return 1;
    if (w == 1920 && h == 1080)
        return 2;
    return 0;
}

bool MainManager::onMessageReceived(const IPCMessage &message)
{
    // Ending: the host hears no answer any more.
    if (m_quitting)
        return true;
    for (const QString &payload : IPCMessage::decodeMessage(message.message())) {
        echoToTestDialog(true, payload);
        parseMessage(payload.trimmed());
    }
    return true;
}

bool MainManager::parseMessage(const QString &message)
{
    QString type;
    QJsonObject content;
    IPCSerialize::fromJsonString(message, type, content);
    if (type.isEmpty()) {
        // The length only: the content may hold secrets.
        rtraceLog(3, "MainManager: a message of {0} characters that does not read ignored",
                  message.size());
        return true;
    }
    if (!m_engine)
        return true;
    if (m_initializing) {
        m_heldBack.emplace_back(type, content);
        return true;
    }
    dispatch(type, content);
    return true;
}

void MainManager::onInitialized(bool initialized)
{
    m_initializing = false;
    rtraceLog(2, "MainManager: the engine's set-up ended, initialized {0}, {1} requests waited",
              initialized, m_heldBack.size());
    // A held "initialize" holds the rest again.
    while (!m_initializing && !m_heldBack.empty()) {
        const std::pair<QString, QJsonObject> request = std::move(m_heldBack.front());
        m_heldBack.pop_front();
        dispatch(request.first, request.second);
    }
}

void MainManager::dispatch(const QString &type, const QJsonObject &content)
{
    if (type == IPCSerialize::KEY_INITIALIZE) {
        zqpaas::Configuration config;
        IPCSerialize::fromJsonString(content, config);
        m_initializing = true;
        const QPointer<MainManager> self(this);
        m_engine->initializeAsync(config, [self](bool initialized) {
            if (self)
                self->onInitialized(initialized);
        });
    } else if (type == IPCSerialize::KEY_STARTMEETING || type == IPCSerialize::KEY_JOINMEETING) {
        QString roomId;
        zqpaas::RoomConfiguration room;
        IPCSerialize::fromJsonString(content, roomId, room);
        if (answeredByTheRunningMeeting(type, roomId))
            return;
        if (IPCSerialize::isReturnRequest(content)) {
            // The host's return to a meeting that has just ended (its leave
            // answered while the host still took it for running): the frame
            // has no name, password or company to enter with, and the host
            // waits for no answer.
            rtraceLog(2, "MainManager: return to meeting {0} dropped: no meeting runs",
                      meetingNumberOf(roomId).toStdString());
            return;
        }
        m_enteringRoom = meetingNumberOf(roomId);
        if (!content.contains(QStringLiteral("encodeType")))
            room.encodeType = encodeTypeFromSettings();
        Q_EMIT signal_meetingEntering(roomId);
        if (type == IPCSerialize::KEY_STARTMEETING)
            m_engine->startRoom(roomId.toStdString(), room);
        else
            m_engine->joinRoom(roomId.toStdString(), room);
    } else if (type == IPCSerialize::KEY_ENDMEETING) {
        m_engine->endRoom();
    } else if (type == IPCSerialize::KEY_LEAVEMEETING) {
        // The meeting is on its way out: a start or join after the leave is
        // a new entry (the engine carries it out once the leave is done).
        m_runningRoom.clear();
        m_engine->leaveRoom();
    } else if (type == IPCSerialize::KEY_QUITMODULE) {
        m_engine->quitModule();
    } else if (type == IPCSerialize::KEY_INVITEUSER) {
        std::list<int> users, types;
        int mode = 0;
        IPCSerialize::fromJsonString(content, users, mode, types);
        m_engine->inviteUser(users, mode, std::list<int>(types.begin(), types.end()));
    } else if (type == IPCSerialize::KEY_LOGOUTPUSHSERVER) {
        m_engine->LogOutPushServer();
    } else if (type == IPCSerialize::KEY_CHANGEVIDEOFONTSIZE) {
        int size = 0;
        IPCSerialize::fromJsonString(content, size);
        m_engine->changeVideoFontSize(size);
    } else if (type == IPCSerialize::KEY_CHANGEVIDEOFONTCOLOR) {
        QColor colour;
        IPCSerialize::fromJsonString(content, colour);
        m_engine->changeVideoFontColor(colour);
    } else if (type == IPCSerialize::KEY_CHANGEVIDEOBACKGROUNDCOLOR) {
        QColor colour;
        IPCSerialize::fromJsonString(content, colour);
        m_engine->changeVideoBackgroundColor(colour);
    } else if (type == IPCSerialize::KEY_SETROOMPOLLDURATIONTIME) {
        int time = 0;
        IPCSerialize::fromJsonString(content, time);
        m_engine->setRoomPolldurationTime(time);
    } else if (type == IPCSerialize::KEY_SHOWSETTINGPAGE) {
        int x = 0, y = 0, w = 0, h = 0;
        bool visible = false;
        IPCSerialize::fromJsonString(content, x, y, w, h, visible);
        m_engine->showSettingPage(x, y, w, h, visible);
    } else if (type == IPCSerialize::KEY_SETACCOUNT) {
        QString account;
        IPCSerialize::fromJsonString(content, account);
        m_engine->setAccount(account.toStdString());
    } else if (type == IPCSerialize::KEY_SETCUSTOMCONFIG) {
        zqpaas::RPAASCustomConfig config;
        IPCSerialize::fromJsonString(content, config);
        m_engine->setCustomConfig(config);
    } else if (type == IPCSerialize::KEY_SETFUNCTIONCONFIG) {
        zqpaas::RPAASFunctionConfig config;
        IPCSerialize::fromJsonString(content, config);
        m_engine->setFunctionConfig(config);
    } else {
        rtraceLog(3, "MainManager: message type {0} not handled", type.toStdString());
    }
}

bool MainManager::answeredByTheRunningMeeting(const QString &type, const QString &roomId)
{
    if (m_runningRoom.isEmpty())
        return false;
    const QString number = meetingNumberOf(roomId);
    if (number == m_runningRoom) {
        // The host's "Return to Meeting": no second entry at the service and
        // no answer (the host waits for none), only the window in front.
        rtraceLog(2, "MainManager: {0} of meeting {1}, which runs: its window comes forward",
                  type.toStdString(), number.toStdString());
        Q_EMIT signal_meetingForward(m_runningRoom);
        return true;
    }
    // One meeting at a time: the one that runs stays, in front, and the host
    // hears the refusal at once rather than after its join's time-out.
    rtraceLog(3, "MainManager: {0} of meeting {1} refused: meeting {2} runs", type.toStdString(),
              number.toStdString(), m_runningRoom.toStdString());
    Q_EMIT signal_meetingForward(m_runningRoom);
    zqpaas::RResult refused;
    refused.iErrorCode = kInAnotherMeetingCode;
    refused.strErrorReason = "In the meeting";
    zqpaas::RRoomInfo room;
    room.roomId = number.toStdString();
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETINGCB, refused, room));
    return true;
}

void MainManager::send(const QString &payload)
{
    if (!m_channel)
        return;
    m_channel->Send(IPCMessage(payload));
    echoToTestDialog(false, payload);
    Q_EMIT signal_SendMessage(payload);
}

void MainManager::joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &room)
{
    rtraceLog(2, "MainManager::joinMeetingCallback room {0} success {1} code {2}", room.roomId,
              result.bSuccess, result.iErrorCode);
    const QString roomId = QString::fromStdString(room.roomId);
    if (result.bSuccess)
        // The answer names the room entered; when the engine could not read
        // the room's details it names none, and the number it was asked for
        // is the one that runs.
        m_runningRoom = roomId.isEmpty() ? m_enteringRoom : roomId;
    else if (roomId.isEmpty() || roomId == m_runningRoom)
        m_runningRoom.clear();
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETINGCB, result, room));
    Q_EMIT signal_meetingJoined(result.bSuccess, QString::fromStdString(room.roomName),
                                QString::fromStdString(room.roomId));
}

void MainManager::leaveMeetingCallback(zqpaas::RResult result)
{
    // The window goes with any answer to a leave (a refused one included).
    m_runningRoom.clear();
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_LEAVEMEETINGCB, result));
    Q_EMIT signal_meetingLeft();
}

void MainManager::endMeetingCallback(zqpaas::RResult result)
{
    m_runningRoom.clear();
    // Under the request's own type, as the host reads it.
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_ENDMEETING, result));
    Q_EMIT signal_meetingLeft();
}

void MainManager::showInviteWgtCallback(std::string text)
{
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_SHOWINVITEWGTCB,
                                     QString::fromStdString(text)));
}

void MainManager::pushServerRecvMsgCallback(const std::string &message)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(message), &error);
    const QJsonObject data =
        error.error == QJsonParseError::NoError && doc.isObject() ? doc.object() : QJsonObject();
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_PUSHSERVERMESSAGECB, data));
}

void MainManager::pushServerIsConnectedCallback(bool connected)
{
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_PUSHSERVERISCONNECTEDCB, connected));
}

void MainManager::joinMeetingWaitingCallback(bool waiting)
{
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_JOINMEETINGWAITINGCB, waiting));
}

void MainManager::cancelAppQuitConferenceCallback()
{
    send(IPCSerialize::toJosonString(IPCSerialize::KEY_CANCELAPPQUITCONFERENCECB));
}
