/*
 * Carries calls from the host down to the conference engine and the engine's results back up to
 * the host's callback. getInstance makes the one shared client, whose constructor picks the style
 * sheets; the engine comes with the first initialize, which also registers the client for results.
 * Until then calls are dropped or answered with a fixed value. Starting and joining a meeting
 * share one builder for the room settings. That builder reads the picture size from davevo.ini,
 * the file initialize reads the poll interval from.
 */
#include "meetingui/meetingcore/RDaveVOClientImpl.h"

#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/settings/RSettingData.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace Zq::RDaveVOPresenter {

VideoClient *VideoClient::instance = nullptr;

VideoClient *VideoClient::getInstance()
{
    // Made on first use, so a call after destoryVideoClient yields a fresh client with no engine
    // and no callback; the host has to initialize it and set its callback again.
    if (!instance)
        instance = new RDaveVOClientImpl();
    return instance;
}

void VideoClient::destoryVideoClient()
{
    // Clearing the pointer lets getInstance build a new client instead of returning the freed one.
    // With no client the delete does nothing, so a second call is harmless.
    delete instance;
    instance = nullptr;
}

RDaveVOClientImpl::RDaveVOClientImpl()
{
    QList<QString> sheets;
    // An exact comparison: a ratio of 1.0 takes the normal sheets, while any other value, 1.25 or
    // 2.0 alike, takes the HD set. A sheet added to one list needs its counterpart in the other.
    if (Wendrill::displayRadio() == 1.0f) {
        sheets = {":/qss/Resources/mivarexview.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/RMainWindow.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/RPanelLeaveMeeting.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/RPanelAttendManager.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/PelmarkShare.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/layout.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/systemsetting.qss",
                  ":/defaultQss/Resources/image/skin/default/qss/RimWidget.qss"};
    } else {
        sheets = {":/qss/Resources/mivarexviewHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/RMainWindowHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/RPanelLeaveMeetingHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/RPanelAttendManagerHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/PelmarkShareHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/layoutHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/systemsettingHD.qss",
                  ":/defaultQssHD/Resources/image/skin/default/qssHD/RimWidgetHD.qss"};
    }
    // Handed over in the constructor, so the list is in place before the first initialize or
    // meeting call can reach this client.
    RSettingData::setMeetStyle(sheets);
}

RDaveVOClientImpl::~RDaveVOClientImpl()
{
    // The engine outlives the client: no result may reach a freed one.
    if (m_engine)
        m_engine->setCallBack(nullptr);
}

ZQPaasEngine *RDaveVOClientImpl::makeEngine()
{
    return createZQPaasEngine();
}

void RDaveVOClientImpl::initialize(const ClientConfiguration &c)
{
    // The engine is made once and kept; a repeated initialize only hands it the new configuration.
    // If makeEngine gave null, the next initialize tries again. The callback is registered before
    // the engine's own initialize, so results reported during that call already reach this client.
    if (!m_engine) {
        m_engine = makeEngine();
        if (m_engine)
            m_engine->setCallBack(this);
    }
    if (m_engine) {
        zqpaas::Configuration config;
        config.appId = c.appId.toStdString();
        config.companyId = c.companyId.toStdString();
        config.secretKey = c.secretKey.toStdString();
        config.userId = c.userId;
        config.domains = c.domains.toStdString();
        config.proxyDomains = c.proxyDomains.toStdString();
        config.token = c.token.toStdString();
        config.clientType = 0;
        config.proxyCompanyId = c.proxyCompanyId.toStdString();
        config.domainVersion = c.domainVersion.toStdString();
        config.linkType = c.linkType.toStdString();
        config.appVer = c.appVer.toStdString();
        // Sent as Base64 of the UTF-8 bytes, so the engine receives plain ASCII whatever the text
        // holds: "ab" becomes "YWI=". The other texts go over as plain UTF-8.
        config.appendInfo = c.appendInfo.toUtf8().toBase64().toStdString();
        config.userName = c.userName.toStdString();
        config.bUserProDomain = c.bUserProDomain;
        config.bEdgeGroup = c.bEdgeGroup;
        config.bSupportSever6 = c.bSupportSever6;
        config.logDir = Zq::RApp::logDirEx();
        m_engine->initialize(config);
    }
    // Read after the engine is made, because setRoomPollDurationTime forwards to an existing
    // engine and keeps nothing itself. A missing key gives 60000; a value that is not a number
    // becomes 0 through toInt.
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath(QString()) +
                                    QStringLiteral("davevo.ini"));
    settings.setIniCodec("UTF-8");
    setRoomPollDurationTime(settings.value("/videooptions/pollduration", 60000).toInt());
}

int RDaveVOClientImpl::resolutionIndex()
{
    // The program folder's settings, found as every other reader finds them.
    Wendrill::RIniSettings settings(Wendrill::getAppConfigPath(QString()) +
                                    QStringLiteral("davevo.ini"));
    // The codec has to be set before the first value is read, or text outside ASCII would be
    // decoded wrongly.
    settings.setIniCodec("UTF-8");
    const int width = settings.value("/video/FrameRate_w", "960").toInt();
    const int height = settings.value("/video/FrameRate_h", "540").toInt();
    // Width and height must match as a pair. With FrameRate_w=1280 and no FrameRate_h, the height
    // defaults to 540, the pair 1280x540 matches nothing, and the result is 0.
    if (height == 540 && width == 960)
        return 0;
    if (height == 720 && width == 1280)
        return 1;
    if (height == 1080 && width == 1920)
        return 2;
    return 0;
}

namespace {
// Builds the settings common to starting and joining. Audio and video stay enabled in both cases;
// the user's choices act through isMute, the inverse of micOn, and isCameraOn. The encode type is
// read from the ini file at each call, so an edited size applies from the next meeting on.
zqpaas::RoomConfiguration roomConfiguration(const QString &userName, const QString &password,
                                            const QString &companyId, bool isProScreen,
                                            bool isCameraOn, bool micOn)
{
    zqpaas::RoomConfiguration room;
    room.roomPwd = password.toStdString();
    room.userName = userName.toStdString();
    room.companyId = companyId.toStdString();
    room.enableVideo = true;
    room.enableAudio = true;
    room.isMute = !micOn;
    room.isDisAudioDev = false;
    room.isCameraOn = isCameraOn;
    room.enableRec = false;
    room.isProScreen = isProScreen;
    room.encodeType = RDaveVOClientImpl::resolutionIndex();
    return room;
}
} // namespace

void RDaveVOClientImpl::startMeeting(const QString &userName, bool isProScreen, bool isCameraOn,
                                     bool micOn)
{
    if (!m_engine)
        return;
    // A new meeting has no room number, password or company to pass on, so these go as empty
    // texts; joinMeeting fills them in.
    m_engine->startRoom(std::string(), roomConfiguration(userName, QString(), QString(),
                                                         isProScreen, isCameraOn, micOn));
}

// The unnamed flag is accepted for the interface's sake and has no effect on the join.
void RDaveVOClientImpl::joinMeeting(const QString &userName, const QString &roomId,
                                    const QString &password, bool isProScreen, bool isCameraOn,
                                    bool, bool micOn, const QString &companyId)
{
    if (!m_engine)
        return;
    m_engine->joinRoom(roomId.toStdString(), roomConfiguration(userName, password, companyId,
                                                               isProScreen, isCameraOn, micOn));
}

void RDaveVOClientImpl::leaveMeeting()
{
    if (m_engine)
        m_engine->leaveRoom();
}

void RDaveVOClientImpl::endMeeting()
{
    if (m_engine)
        m_engine->endRoom();
}

QString RDaveVOClientImpl::currentRoomId()
{
    return m_engine ? QString::fromStdString(m_engine->currentRoomId()) : QString();
}

void RDaveVOClientImpl::showSettingPage(int x, int y, int width, int height, bool show)
{
    if (m_engine)
        m_engine->showSettingPage(x, y, width, height, show);
}

void RDaveVOClientImpl::logoutPushServer()
{
    // Goes through the virtual method, so a subclass that overrides engineLogOutPushServer changes
    // this call too. The result is dropped.
    engineLogOutPushServer();
}

bool RDaveVOClientImpl::quitModule()
{
    // With an engine its answer is returned and the host is not called from here. Without one
    // there is nothing to shut down, so the host is told at once and the result is true.
    if (m_engine)
        return m_engine->quitModule();
    if (m_callBack)
        m_callBack->onQuitModule();
    return true;
}

bool RDaveVOClientImpl::engineLogOutPushServer()
{
    // No engine means no push connection made through this client, which counts as a successful
    // logout.
    return m_engine ? m_engine->LogOutPushServer() : true;
}

bool RDaveVOClientImpl::isInMeeting()
{
    return m_engine && m_engine->isInMeeting();
}

bool RDaveVOClientImpl::hasRoomPassword(const std::string &first, const std::string &roomId)
{
    return m_engine && m_engine->hasRoomPassword(first, roomId);
}

// Nothing is stored here: a size sent before the engine exists is lost and has to be sent again
// after initialize. The same holds for the two colours, the poll time and the account.
void RDaveVOClientImpl::changeVideoFontSize(int size)
{
    if (m_engine)
        m_engine->changeVideoFontSize(size);
}

void RDaveVOClientImpl::changeVideoFontColor(const QColor &colour)
{
    if (m_engine)
        m_engine->changeVideoFontColor(colour);
}

void RDaveVOClientImpl::changeVideoBackgroundColor(const QColor &colour)
{
    if (m_engine)
        m_engine->changeVideoBackgroundColor(colour);
}

void RDaveVOClientImpl::setRoomPollDurationTime(int time)
{
    if (m_engine)
        m_engine->setRoomPolldurationTime(time);
}

void RDaveVOClientImpl::setAccount(const QString &account)
{
    if (m_engine)
        m_engine->setAccount(account.toStdString());
}

std::string RDaveVOClientImpl::deviceSettingText()
{
    // The engine keeps no device-setting text of its own.
    return std::string();
}

void RDaveVOClientImpl::joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &room)
{
    if (!m_callBack)
        return;
    const QString confId = QString::fromStdString(room.confId);
    const QString reason = QString::fromStdString(result.strErrorReason);
    // The waiting area is tested before success, so a failed result with isWaitArea set arrives as
    // onEnterWaitArea with false, not as onJoinMeeting.
    if (room.isWaitArea)
        m_callBack->onEnterWaitArea(result.bSuccess, confId, reason);
    else
        m_callBack->onJoinMeeting(result.bSuccess, confId, reason);
}

void RDaveVOClientImpl::leaveMeetingCallback(zqpaas::RResult result)
{
    // The second argument is the constant 1 for any leave, so the host cannot tell leaves apart by
    // it; success and reason come from the engine.
    if (m_callBack)
        m_callBack->onLeaveMeeting(result.bSuccess, 1,
                                   QString::fromStdString(result.strErrorReason));
}

void RDaveVOClientImpl::endMeetingCallback(zqpaas::RResult)
{
    // An end is not reported to the host.
}

void RDaveVOClientImpl::showInviteWgtCallback(std::string text)
{
    if (!m_callBack)
        return;
    // Only the window's visibility of the request matters here; text that
    // does not decode asks for a visible window.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    bool invisible = false;
    if (doc.isObject()) {
        // {"invitationuioption_t":{"invisible":true}} gives true. A missing key or a value of
        // another type falls back to false without a log entry, since toObject then yields an
        // empty object and toBool its default.
        const QJsonValue options = doc.object().value(QStringLiteral("invitationuioption_t"));
        invisible = options.toObject().value(QStringLiteral("invisible")).toBool(false);
    } else {
        rtraceLog(3, "RDaveVOClientImpl::showInviteWgtCallback: the request does not decode");
    }
    m_callBack->onShowInviteWidget(invisible);
}

void RDaveVOClientImpl::pushServerRecvMsgCallback(const std::string &message)
{
    if (m_callBack)
        m_callBack->onPushServerMessage(message);
}

void RDaveVOClientImpl::pushServerIsConnectedCallback(bool connected)
{
    if (m_callBack)
        m_callBack->onPushServerConnected(connected);
}

} // namespace Zq::RDaveVOPresenter
