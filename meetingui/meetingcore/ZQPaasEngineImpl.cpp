#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/meetingcore/RDaveVOContext.h"

#include "meetingui/meetingcore/RRazUvodaStreamCallBack.h"
#include "meetingui/meetingcore/RRosterLayoutSource.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcLayoutSource.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasDataMgr.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RParticipantBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RScreenControlBusiness.h"
#include "meetingui/presenters/RSmallVideoBusiness.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "qtcore/helpers/UiHelpers.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RISmallVideoView.h"
#include "render/RRazUvodaRender.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ZQPaasEngine::~ZQPaasEngine() = default;

void ZQPaasEngine::initializeAsync(const zqpaas::Configuration &configuration,
                                   std::function<void(bool)> done)
{
    const bool initialized = initialize(configuration);
    if (done)
        done(initialized);
}

ZQPaasEngineCallBack::~ZQPaasEngineCallBack() = default;

ZQPaasEngine *createZQPaasEngine()
{
    // Made and used on the GUI thread only.
    static ZQPaasEngine *engine = new Zq::RDaveVOPresenter::ZQPaasEngineImpl();
    return engine;
}

namespace Zq::RDaveVOPresenter {

ZQPaasEngineImpl::ZQPaasEngineImpl()
{
    rtraceLog(2, "ZQPaasEngineImpl::ZQPaasEngineImpl >>>>>>>");
}

ZQPaasEngineImpl::~ZQPaasEngineImpl()
{
    rtraceLog(2, "ZQPaasEngineImpl::~ZQPaasEngineImpl <<<<<<<< start");
    if (m_rtcEngine)
        m_rtcEngine->setRoomCallBack(nullptr);
    // No frame reaches the presenters once they start to go.
    releaseVideo();
    m_mainScreenBusiness = nullptr;
    m_presenters.reset();
    // The shared records forget the managers that go with the facade, so a
    // view asking later gets the answers of no meeting, not a freed manager.
    forgetInRecords(m_param);
    if (m_param)
        m_adapters.release(*m_param);
    if (m_rtcEngine)
        destroyRtcFacade();
    m_rtcEngine = nullptr;
    if (m_param && m_param->roomCallBack)
        m_param->roomCallBack->deleteLater();
    m_initialized = false;
    rtraceLog(2, "~ZQPaasEngineImpl <<<<<<<< end");
}

std::string ZQPaasEngineImpl::pushAddress(const std::string &host, bool proxy,
                                          const std::string &proxyCompanyId)
{
    return pushServerAddress(host, proxy, proxyCompanyId);
}

std::pair<std::string, std::string> ZQPaasEngineImpl::splitRoomId(const std::string &roomId,
                                                                  const std::string &company)
{
    const size_t at = roomId.find('@');
    if (at == std::string::npos)
        return {roomId, company};
    const size_t next = roomId.find('@', at + 1);
    return {roomId.substr(0, at),
            roomId.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1)};
}

void ZQPaasEngineImpl::requestCompanySettings()
{
    // The company's settings for its meetings (the invitation template, the
    // transcription switch): the room-control manager keeps the answer.
    if (m_param && m_param->roomControlMgr)
        m_param->roomControlMgr->reqCommonInfo(rudvane::RRCommonType(0));
}

void ZQPaasEngineImpl::logInPush()
{
    const std::string host =
        m_configuration.bUserProDomain ? m_configuration.proxyDomains : m_configuration.domains;
    const std::string ws = pushLoginAddress(
        pushAddress(host, m_configuration.bUserProDomain, m_configuration.proxyCompanyId));
    m_rtcEngine->LogInPushServer(ws, m_configuration.token,
                                 static_cast<std::int64_t>(m_configuration.userId));
}

bool ZQPaasEngineImpl::initialize(const zqpaas::Configuration &configuration)
{
    rtraceLog(2, "ZQPaasEngineImpl::initialize");
    if (m_initialized)
        return initializeAgain(configuration);
    if (m_initializing) {
        rtraceLog(3, "ZQPaasEngineImpl::initialize: a set-up is under way, this one is refused");
        return false;
    }
    const RFacadeEngineConfig engineConfig = beginInitialize(configuration);
    return completeInitialize(m_rtcEngine->init(engineConfig));
}

void ZQPaasEngineImpl::initializeAsync(const zqpaas::Configuration &configuration,
                                       std::function<void(bool)> done)
{
    if (m_initialized || m_initializing) {
        const bool initialized = initialize(configuration);
        if (done)
            done(initialized);
        return;
    }
    rtraceLog(2, "ZQPaasEngineImpl::initialize");
    m_initializing = true;
    const RFacadeEngineConfig engineConfig = beginInitialize(configuration);
    // The facade answers on a thread of its own; the rest of the set-up
    // (the presenters, the views' wiring) is the GUI thread's. An answer
    // that comes after the engine went is dropped there.
    const std::weak_ptr<const int> alive = m_alive;
    m_rtcEngine->initAsync(engineConfig, [this, alive, done](const RFacadeResult &result) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive, done, result] {
                if (alive.expired())
                    return;
                m_initializing = false;
                const bool initialized = completeInitialize(result);
                if (done)
                    done(initialized);
            },
            Qt::QueuedConnection);
    });
}

bool ZQPaasEngineImpl::initializeAgain(const zqpaas::Configuration &configuration)
{
    m_configuration = configuration;
    // Again: the new account reaches the push login and the presenter, so
    // later joins use its token.
    logInPush();
    if (!m_dataMgr)
        m_dataMgr = std::make_unique<ZQPaasDataMgr>();
    m_dataMgr->setConfiguration(m_configuration);
    requestCompanySettings();
    if (m_mainScreenBusiness)
        m_mainScreenBusiness->setConfiguration(m_configuration);
    if (m_presenters && m_presenters->participants())
        m_presenters->participants()->setConfiguration(m_configuration);
    RDaveVOContext::instance().setDomains(m_configuration.domains);
    RDaveVOContext::instance().setProxyDomains(m_configuration.proxyDomains);
    RDaveVOContext::instance().setUseProxyDomains(m_configuration.bUserProDomain);
    rtraceLog(2, "ZQPaasEngineImpl::initialize result {0}", true);
    return true;
}

RFacadeEngineConfig ZQPaasEngineImpl::beginInitialize(const zqpaas::Configuration &configuration)
{
    m_configuration = configuration;
    m_rtcEngine = createRtcFacade();
    RFacadeEngineConfig engineConfig;
    engineConfig.appId = configuration.appId;
    engineConfig.domains =
        configuration.bUserProDomain ? configuration.proxyDomains : configuration.domains;
    engineConfig.secretKey = configuration.secretKey;
    engineConfig.appVer = configuration.appVer;
    engineConfig.appendInfo = configuration.appendInfo;
    // A host that names no log folder leaves the program's own (set by its
    // main), where the engine's log file and the selection's logs then go:
    // an empty one would put them into the program's folder.
    engineConfig.logDir =
        configuration.logDir.empty() ? Zq::RApp::logDirEx() : configuration.logDir;
    engineConfig.appDir = configuration.appDir;
    engineConfig.token = configuration.token;
    engineConfig.edgeGroup = configuration.bEdgeGroup;
    engineConfig.supportServer6 = configuration.bSupportSever6;
    engineConfig.userId = static_cast<std::int64_t>(configuration.userId);
    return engineConfig;
}

bool ZQPaasEngineImpl::completeInitialize(const RFacadeResult &init)
{
    if (!init.bSuccess) {
        rtraceLog(3, "RRazUvodaEngine initialize failed!");
        rtraceLog(2, "ZQPaasEngineImpl::initialize result {0}", false);
        return false;
    }
    m_dataMgr = std::make_unique<ZQPaasDataMgr>();
    m_dataMgr->setConfiguration(m_configuration);
    m_param = std::make_shared<Param>();
    m_param->engine = this;
    m_param->rtcEngine = m_rtcEngine;
    m_param->engineCallBack = m_callBack;
    // The library's own texts (its error descriptions, the dial-out
    // capabilities the push login brings) in the language of the meeting.
    if (rudvane::RRazUvodaEngine *root = m_rtcEngine->rtcRoot())
        root->switchLanguage(Wendrill::getAppLanguageIsChinese(QStringLiteral("davevo.ini")) ? 0
                                                                                             : 1);
    logInPush();
    m_param->roomCallBack = new RRtcRoomCallBack();
    m_rtcEngine->setRoomCallBack(m_param->roomCallBack);
    // The library's managers, which the presenters drive.
    takeFacadeManagers(*m_param);
    requestCompanySettings();
    m_adapters.create(*m_param);
    m_param->mainWindowView = m_views.mainWindowView;
    m_param->audioView = m_views.audioView;
    m_param->videoView = m_views.videoView;
    m_param->handupView = m_views.handupView;
    m_param->participantView = m_views.participantView;
    m_param->shareControlView = m_views.shareControlView;
    m_param->meetingShareView = m_views.meetingShareView;
    m_param->audioSwitchView = m_views.audioSwitchView;
    m_param->smallVideoView = m_views.smallVideoView;
    m_param->chatView = m_views.chatView;
    m_param->audientView = m_views.audientView;
    m_param->deviceSettingView = m_views.deviceSettingView;
    m_param->signView = m_views.signView;
    m_param->voteView = m_views.voteView;
    m_param->staticsPageView = m_views.staticsPageView;
    m_param->recordView = m_views.recordView;
    m_param->subtitleView = m_views.subtitleView;
    m_param->moderatorView = m_views.moderatorView;
    m_param->inviteView = m_views.inviteView;
    m_param->applicationView = m_views.applicationView;
    m_param->layoutView = m_views.layoutView ? m_views.layoutView : ownLayoutView();
    m_param->layoutSource = m_views.layoutSource;
    rudvane::LurmontMgr *layoutMgr = m_param->rtcRoot ? m_param->rtcRoot->getLayoutMgr() : nullptr;
    if (!m_param->layoutSource && layoutMgr) {
        // The tiles follow the layout the library computes for each screen.
        m_rtcLayout = std::make_unique<RRtcLayoutSource>(layoutMgr);
        m_param->layoutSource = m_rtcLayout.get();
    } else if (!m_param->layoutSource) {
        m_rosterLayout = std::make_unique<RRosterLayoutSource>([this] {
            std::vector<RRosterLayoutSource::Member> members;
            // The local user as the library knows him in the meeting (the
            // presenters address his tile by that id), else as logged in.
            std::int64_t own = static_cast<std::int64_t>(m_configuration.userId);
            if (m_param && m_param->roomControlMgr) {
                const int inMeeting = m_param->roomControlMgr->getUserId(rudvane::eRUserIdType(4));
                if (inMeeting > 0)
                    own = inMeeting;
            }
            members.push_back({own, m_ownName});
            if (m_mainScreenBusiness)
                for (const RFacadeUserInfo &user : m_mainScreenBusiness->roster())
                    members.push_back({user.userId, user.name});
            return members;
        });
        m_param->layoutSource = m_rosterLayout.get();
    }
    // The shared records answer the views' questions from this record's
    // managers from now on.
    shareWithRecords(m_param);
    RDaveVOContext &context = RDaveVOContext::instance();
    context.setDomains(m_configuration.domains);
    context.setProxyDomains(m_configuration.proxyDomains);
    context.setUseProxyDomains(m_configuration.bUserProDomain);
    m_presenters = std::make_unique<RMeetingPresenters>(m_param);
    m_mainScreenBusiness = m_presenters->mainScreen();
    m_mainScreenBusiness->setConfiguration(m_configuration);
    // The meeting link the participant panel copies is made of the account's
    // addresses and page.
    if (RParticipantBusiness *participants = m_presenters->participants())
        participants->setConfiguration(m_configuration);
    wireVideo();
    m_initialized = true;
    rtraceLog(2, "ZQPaasEngineImpl::initialize result {0}", true);
    return true;
}

LurmontBusiness *ZQPaasEngineImpl::layoutBusiness() const
{
    return m_presenters ? m_presenters->layout() : nullptr;
}

RSmallVideoBusiness *ZQPaasEngineImpl::smallVideoBusiness() const
{
    return m_presenters ? m_presenters->smallVideo() : nullptr;
}

void ZQPaasEngineImpl::setViews(const Param &views)
{
    m_views = views;
}

RILayoutView *ZQPaasEngineImpl::ownLayoutView()
{
    // The layout component is a widget set: only where widgets can be, and
    // only in a program that holds the window library.
    if (!m_layoutComponent && qobject_cast<QApplication *>(QCoreApplication::instance()))
        m_layoutComponent.reset(RReflectFactory::getInstance().getObject("LurmontComponent"));
    return dynamic_cast<RILayoutView *>(m_layoutComponent.get());
}

void ZQPaasEngineImpl::wireVideo()
{
    RRenderBusiness *render = m_presenters->render();
    // The main window's video area is render view 0 of the primary screen.
    if (RIMainWindowView *window = m_param->mainWindowView) {
        if (Zq::RAbstractRender *target = window->render()) {
            m_mainRender = std::make_unique<Zq::RRazUvodaRender>(target);
            render->setRender(0, 0, m_mainRender.get());
        } else {
            rtraceLog(3, "ZQPaasEngineImpl: the main window has no video area to render into");
        }
    }
    // The small-video window, taken over by the main window, is render view
    // 1 of the primary screen: the strip of the layouts that have one.
    RIRenderView *smallView = nullptr;
    if (RISmallVideoView *small = m_param->smallVideoView) {
        if (RIMainWindowView *window = m_param->mainWindowView)
            window->initSmallVideoWidget(small);
        smallView = small->createSmallVideoWidget();
        if (Zq::RAbstractRender *target = smallView ? smallView->render() : nullptr) {
            m_smallRender = std::make_unique<Zq::RRazUvodaRender>(target);
            render->setRender(0, 1, m_smallRender.get());
        }
    }
    // The primary screen: the main window, its video area view 0.
    if (RIMainWindowView *window = m_param->mainWindowView) {
        std::vector<RIRenderView *> views{window};
        if (smallView)
            views.push_back(smallView);
        m_presenters->screens()->registerScreen({0, 0, views});
    }
    if (m_param->videoStreamMgr) {
        m_streamCallBack = std::make_unique<RRazUvodaStreamCallBack>(render);
        m_param->videoStreamMgr->setCallBack(m_streamCallBack.get());
    }
    if (m_rtcLayout) {
        // The library's layout notices re-lay the tiles (through the stream
        // callback); so does the room's confirmation, as the notice may have
        // come while the window still showed the joining page. The window's
        // lecture switch asks the library for the lecture layout or the
        // gallery.
        QObject::connect(
            m_param->roomCallBack, &RRtcRoomCallBack::signal_RoomJoinConfirm, render,
            [render](RFacadeResult result, RFacadeRoomInfo) {
                if (result.bSuccess)
                    render->slot_LayoutChanged();
            },
            Qt::QueuedConnection);
        rudvane::LurmontMgr *layoutMgr = m_param->rtcRoot->getLayoutMgr();
        if (RIMainWindowView *window = m_param->mainWindowView)
            m_layoutChoice = window->signal_changeLayoutModel.connect([layoutMgr](bool lecture) {
                layoutMgr->bindAndSubscribeLayout(lecture ? 100 : 0);
            });
        return;
    }
    if (!m_rosterLayout)
        return;
    // The roster's layout follows the meeting: built when the room is
    // confirmed and again whenever someone comes or goes (queued after the
    // main-screen presenter's own handling, which keeps the roster), and
    // emptied by the render presenter when the meeting is left.
    RRtcRoomCallBack *room = m_param->roomCallBack;
    QObject::connect(
        room, &RRtcRoomCallBack::signal_RoomJoinConfirm, render,
        [this, render](RFacadeResult result, RFacadeRoomInfo) {
            m_showing = result.bSuccess;
            if (m_showing)
                render->slot_LayoutChanged();
        },
        Qt::QueuedConnection);
    const auto relayout = [this, render] {
        if (m_showing)
            render->slot_LayoutChanged();
    };
    QObject::connect(room, &RRtcRoomCallBack::signal_UserJoinConfirm, render, relayout,
                     Qt::QueuedConnection);
    QObject::connect(room, &RRtcRoomCallBack::signal_UserLeaveConfirm, render, relayout,
                     Qt::QueuedConnection);
    QObject::connect(
        room, &RRtcRoomCallBack::signal_RoomLeaveConfirm, render,
        [this](RFacadeResult) { m_showing = false; }, Qt::QueuedConnection);
    QObject::connect(
        room, &RRtcRoomCallBack::signal_RoomEndConfirm, render,
        [this](RFacadeResult) { m_showing = false; }, Qt::QueuedConnection);
    // The window's layout choice: lecture (one large) or gallery.
    if (RIMainWindowView *window = m_param->mainWindowView)
        m_layoutChoice = window->signal_changeLayoutModel.connect([this, render](bool lecture) {
            m_rosterLayout->setLecture(lecture);
            if (m_showing)
                render->slot_LayoutChanged();
        });
}

void ZQPaasEngineImpl::releaseVideo()
{
    if (m_param && m_param->videoStreamMgr && m_streamCallBack)
        m_param->videoStreamMgr->setCallBack(nullptr);
    // A frame already past the manager ends under the presenter's routing
    // lock before the detach returns; the callback object itself stays until
    // the engine goes, so such a frame never runs on a freed one.
    if (m_presenters && m_presenters->render())
        m_presenters->render()->detachRenders();
    m_mainRender.reset();
    m_smallRender.reset();
}

void ZQPaasEngineImpl::setCallBack(ZQPaasEngineCallBack *callBack)
{
    m_callBack = callBack;
    if (m_param)
        m_param->engineCallBack = callBack;
}

void ZQPaasEngineImpl::enter(bool start, const std::string &roomId,
                             const zqpaas::RoomConfiguration &room)
{
    rtraceLog(2,
              start ? "ZQPaasEngineImpl::startRoom roomId {0}"
                    : "ZQPaasEngineImpl::joinRoom roomId {0}",
              roomId);
    const auto [id, company] = splitRoomId(roomId, room.companyId);
    if (!m_mainScreenBusiness) {
        // Not set up (or the set-up failed): the host still hears of it.
        if (m_callBack) {
            zqpaas::RResult result;
            result.iErrorCode = 1;
            result.strErrorReason = "not initialized";
            zqpaas::RRoomInfo info;
            info.roomId = id;
            m_callBack->joinMeetingCallback(result, info);
        }
        return;
    }
    RFacadeRoomConfiguration config;
    config.domains =
        m_configuration.bUserProDomain ? m_configuration.proxyDomains : m_configuration.domains;
    config.roomPwd = room.roomPwd;
    // The engine refuses a join without a name: a room without one takes the
    // account's nickname, else its account, else its user id.
    config.userName = room.userName;
    if (config.userName.empty())
        config.userName = m_configuration.userName;
    if (config.userName.empty())
        config.userName = m_account;
    if (config.userName.empty())
        config.userName = std::to_string(m_configuration.userId);
    config.companyId = company;
    m_ownName = config.userName;
    config.userId = static_cast<std::int64_t>(m_configuration.userId);
    config.enableVideo = room.enableVideo;
    config.enableAudio = room.enableAudio;
    config.isMute = room.isMute;
    config.isDisAudioDev = room.isDisAudioDev;
    config.isCameraOn = room.isCameraOn;
    config.enableRec = room.enableRec;
    config.isProScreen = room.isProScreen;
    config.encodeType = room.encodeType;
    if (start)
        m_mainScreenBusiness->startMeeting(m_configuration.token, id, m_configuration.userId,
                                           config);
    else
        m_mainScreenBusiness->joinMeeting(m_configuration.token, id, m_configuration.userId,
                                          config);
}

void ZQPaasEngineImpl::startRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room)
{
    enter(true, roomId, room);
}

void ZQPaasEngineImpl::joinRoom(const std::string &roomId, const zqpaas::RoomConfiguration &room)
{
    enter(false, roomId, room);
}

void ZQPaasEngineImpl::leaveRoom()
{
    rtraceLog(2, "ZQPaasEngineImpl::leaveRoom");
    if (m_mainScreenBusiness)
        m_mainScreenBusiness->leaveMeeting();
}

void ZQPaasEngineImpl::endRoom()
{
    rtraceLog(2, "ZQPaasEngineImpl::endRoom");
    if (m_mainScreenBusiness)
        m_mainScreenBusiness->endMeeting();
}

void ZQPaasEngineImpl::destroy()
{
    rtraceLog(2, "ZQPaasEngineImpl::destroy");
    delete this;
}

bool ZQPaasEngineImpl::hasRoomPassword(const std::string &, const std::string &roomId)
{
    return m_mainScreenBusiness && m_mainScreenBusiness->getHavePwd(m_configuration.token, roomId);
}

bool ZQPaasEngineImpl::isInMeeting()
{
    return m_mainScreenBusiness && m_mainScreenBusiness->isInMeeting();
}

bool ZQPaasEngineImpl::quitModule()
{
    if (!isInMeeting())
        return true;
    // The user decides on the leave panel: leave or end the meeting, or
    // cancel the quit, which the host then hears of.
    if (m_param && m_param->mainWindowView) {
        m_param->mainWindowView->showLeaveWidget(true);
        return false;
    }
    // Without a meeting window there is no leave panel to show: a quit
    // during a meeting leaves it.
    leaveRoom();
    return false;
}

bool ZQPaasEngineImpl::inviteUser(const std::list<int> &userIds, int inviteMode,
                                  std::list<int> inviteTypes)
{
    rtraceLog(2, "ZQPaasEngineImpl::inviteUser inviteMode {0}", inviteMode);
    rudvane::RRoomControlMgr *room =
        m_param && m_param->rtcRoot ? m_param->rtcRoot->getRoomControlMgr() : nullptr;
    if (!room)
        return false;
    std::list<rudvane::eInviteType> types;
    for (int type : inviteTypes)
        types.push_back(rudvane::eInviteType(type));
    return room->inviteUser(userIds, rudvane::eInviteMode(inviteMode), types).bSuccess;
}

bool ZQPaasEngineImpl::LogOutPushServer()
{
    rtraceLog(2, "ZQPaasEngineImpl::LogOutPushServer");
    // An invitation on show belongs to the push server's session.
    if (m_param && m_param->deviceSettingView)
        m_param->deviceSettingView->closeInviteCall();
    if (!m_param || !m_param->rtcRoot)
        return true;
    return m_param->rtcRoot->LogOutPushServer().bSuccess;
}

void ZQPaasEngineImpl::changeVideoFontSize(int size)
{
    rtraceLog(2, "ZQPaasEngineImpl::changeVideoFontSize size {0}", size);
    if (RRenderBusiness *render = m_presenters ? m_presenters->render() : nullptr)
        render->changeVideoFontSize(size);
}

void ZQPaasEngineImpl::changeVideoFontColor(const QColor &colour)
{
    rtraceLog(2, "ZQPaasEngineImpl::changeVideoFontColor");
    if (RRenderBusiness *render = m_presenters ? m_presenters->render() : nullptr)
        render->changeVideoFontColor(colour);
}

void ZQPaasEngineImpl::changeVideoBackgroundColor(const QColor &colour)
{
    rtraceLog(2, "ZQPaasEngineImpl::changeVideoBackgroundColor");
    if (RRenderBusiness *render = m_presenters ? m_presenters->render() : nullptr)
        render->changeVideoBackgroundColor(colour);
}

bool ZQPaasEngineImpl::setRoomPolldurationTime(int time)
{
    rtraceLog(2, "ZQPaasEngineImpl::setRoomPolldurationTime iTime {0}", time);
    return m_mainScreenBusiness && m_mainScreenBusiness->setPolldurationTime(time);
}

void ZQPaasEngineImpl::showSettingPage(int x, int y, int width, int height, bool show)
{
    // The host asks for the settings dialog at its place; without a
    // device-setting view (or before initialize) there is nothing to show.
    if (m_param && m_param->deviceSettingView)
        m_param->deviceSettingView->showSettingWindow(x, y, width, height, show);
}

void ZQPaasEngineImpl::setAccount(const std::string &account)
{
    m_account = account;
    RDaveVOContext::instance().setAccount(account);
}

std::string ZQPaasEngineImpl::currentRoomId()
{
    if (!m_mainScreenBusiness || !m_rtcEngine)
        return std::string();
    RFacadeRoomInfo room;
    m_rtcEngine->getRoomInfo(room);
    return room.roomId;
}

void ZQPaasEngineImpl::setCustomConfig(const zqpaas::RPAASCustomConfig &config)
{
    m_customConfig = config;
    checkTitleIcon();
    RDaveVOContext::instance().setCustomConfig(m_customConfig);
}

void ZQPaasEngineImpl::checkTitleIcon()
{
    const zqpaas::RPAASCustomConfig config = m_customConfig;
    if (config.titleIcon.empty())
        return;
    // The icon must be a file of the program's own folder: a host's path
    // goes into a style sheet later. A moved program folder that does not
    // exist has no canonical path, and an empty prefix would let every
    // absolute path through.
    const QString appDir = QDir(QString::fromStdString(Zq::RApp::appDir())).canonicalPath();
    const QString icon =
        appDir.isEmpty()
            ? QString()
            : QFileInfo(QDir(appDir), QString::fromStdString(config.titleIcon)).canonicalFilePath();
    if (icon.isEmpty() || !icon.startsWith(appDir + QLatin1Char('/'))) {
        rtraceLog(3, "ZQPaasEngineImpl::setCustomConfig: title icon outside the program folder "
                     "ignored");
        m_customConfig.titleIcon.clear();
        return;
    }
    m_customConfig.titleIcon = icon.toStdString();
}

void ZQPaasEngineImpl::setFunctionConfig(const zqpaas::RPAASFunctionConfig &config)
{
    m_functionConfig = config;
    RDaveVOContext::instance().setFunctionConfig(config);
}

} // namespace Zq::RDaveVOPresenter
