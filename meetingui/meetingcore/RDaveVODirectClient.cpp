/*
 * Builds a meeting inside the host's own process and passes start, join, leave and end on to the
 * main-screen presenter. A successful set-up runs in a fixed order: facade, push login, room
 * listener, managers, adapters, shared records, views, screens, presenters, stream callback. Param
 * carries the results from one step to the next. Client copies share the set-up through one shared
 * pointer, and its destructor undoes the wiring. Two file-level variables tell that destructor
 * whether the facade's listeners are still its own and whether the facade itself may go.
 */
#include "meetingui/meetingcore/RDaveVODirectClient.h"

#include "meetingui/meetingcore/Param.h"
#include "meetingui/meetingcore/RBusinessBase.h"
#include "meetingui/meetingcore/RDaveVOClientConfigure.h"
#include "meetingui/meetingcore/RDaveVOMeetingData.h"
#include "meetingui/meetingcore/RMeetingWiring.h"
#include "meetingui/meetingcore/RRazUvodaStreamCallBack.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcLayoutSource.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RStringIpVerify.h"
#include "qtcore/reflect/RReflectBase.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIApplicationView.h"
#include "qtcore/views/RIAudientView.h"
#include "qtcore/views/RIAudioSwitchView.h"
#include "qtcore/views/RIAudioView.h"
#include "qtcore/views/RIChatView.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "qtcore/views/RIHnadupView.h"
#include "qtcore/views/RIInviteView.h"
#include "qtcore/views/RILayoutView.h"
#include "qtcore/views/RIMeetingShareView.h"
#include "qtcore/views/RIModeratorManageView.h"
#include "qtcore/views/RIParticipantView.h"
#include "qtcore/views/RIRealtimesubtitleView.h"
#include "qtcore/views/RIRecordView.h"
#include "qtcore/views/RISignView.h"
#include "qtcore/views/RIStaticspageView.h"
#include "qtcore/views/RIVideoView.h"
#include "qtcore/views/RIVoteView.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QUrl>

#include <cstdint>
#include <vector>

Q_LOGGING_CATEGORY(lcDaveVOPresenter, "zqtolvanepro.DaveVO.DaveVOPresenter")

namespace Zq::RDaveVOPresenter {

// What one successful initRazUvoda made, released in the meeting engine's
// order when the last client copy goes (or a new set-up replaces it).
class RDirectClientSetup
{
public:
    RDirectClientSetup();
    ~RDirectClientSetup();
    // The live count and the newest-set-up pointer hold only while each set-up is a single object,
    // counted once and released once.
    RDirectClientSetup(const RDirectClientSetup &) = delete;
    RDirectClientSetup &operator=(const RDirectClientSetup &) = delete;

    // Assigned straight after construction, because the destructor dereferences it on every path,
    // a failed facade init included.
    std::shared_ptr<Param> param;
    // Param and the managers hold bare pointers to these adapters, so the destructor body takes
    // them off the managers before the members are destroyed.
    RFacadeCallBackAdapters adapters;
    std::unique_ptr<RRtcLayoutSource> layoutSource;
    // Owns the view components; the view pointers in Param are borrowed from here.
    std::vector<std::unique_ptr<RReflectBase>> components;
    std::unique_ptr<RMeetingPresenters> presenters;
    std::unique_ptr<RRazUvodaStreamCallBack> streamCallBack;
};

namespace {

// Set-ups share the process's one facade: a copy of a client may keep an
// earlier set-up while another copy made a newer one. The newest set-up's
// room adapter is the facade's listener, and only the last one to go takes
// the facade down. GUI thread only, as every set-up.
const RDirectClientSetup *g_newestSetup = nullptr;
// Counts every set-up object from construction on, so one whose facade init fails is counted too
// until it is dropped.
int g_liveSetups = 0;

} // namespace

RDirectClientSetup::RDirectClientSetup()
{
    g_liveSetups += 1;
}

// Undoes the wiring according to two questions: is this the newest set-up, and is it the last one?
// Say copies A and B share set-up 1 and A makes set-up 2, so the count is 2. When B goes, the
// count falls to 1 and set-up 1 is neither, so listeners and facade stay. When A goes, the count
// is 0 and set-up 2 is both: its listeners are removed and the facade is destroyed. If the newest
// goes first, the older one still takes the facade down later, as the last.
RDirectClientSetup::~RDirectClientSetup()
{
    g_liveSetups -= 1;
    const bool newest = g_newestSetup == this;
    if (newest)
        g_newestSetup = nullptr;
    // Read after the decrement above, so zero means that no other set-up needs the facade.
    const bool last = g_liveSetups == 0;
    if (param->rtcEngine && newest)
        param->rtcEngine->setRoomCallBack(nullptr);
    // No frame reaches the presenters once they start to go.
    if (param->videoStreamMgr && streamCallBack)
        param->videoStreamMgr->setCallBack(nullptr);
    if (presenters && presenters->render())
        presenters->render()->detachRenders();
    // The presenters go while the records, adapters and views they were built over still exist.
    presenters.reset();
    forgetInRecords(param);
    // An older set-up's adapters were replaced on the managers already; the
    // statistics observer is the newest one's.
    if (newest)
        adapters.release(*param);
    // Comes after the listeners are taken off, as that needs the facade's managers. A failed init
    // has cleared rtcEngine, so this is skipped and the facade stays.
    if (param->rtcEngine && last)
        destroyRtcFacade();
    // Left to the event loop, so the adapter is not deleted in the middle of handling one of its
    // own events.
    if (param->roomCallBack)
        param->roomCallBack->deleteLater();
    // The views go after the presenters, which reach them through the bare pointers in Param.
    components.clear();
}

namespace {

// The view components the presenters drive, made through the reflection
// factory; a name nobody registered gives a null view.
template <typename View> View *component(RDirectClientSetup &setup, const char *name)
{
    RReflectBase *object = RReflectFactory::getInstance().getObject(name);
    if (!object)
        return nullptr;
    // The set-up owns the object from here on, even when the cast below fails and the caller gets
    // null.
    setup.components.emplace_back(object);
    // The reflection base and the view interface are separate types, so the cast is checked at run
    // time and gives null for a component that does not implement View.
    return dynamic_cast<View *>(object);
}

// Without a QApplication no view is made, yet initRazUvoda still goes on to build the presenters,
// so code that uses these pointers has to cope with missing views.
void makeComponents(RDirectClientSetup &setup)
{
    // Widgets only where widgets can be.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    Param &p = *setup.param;
    p.audioView = component<RIAudioView>(setup, "RAudioComponent");
    p.handupView = component<RIHnadupView>(setup, "RHandupComponent");
    p.audioSwitchView = component<RIAudioSwitchView>(setup, "RAudioSwitchComponent");
    p.videoView = component<RIVideoView>(setup, "RVideoComponent");
    p.meetingShareView = component<RIMeetingShareView>(setup, "RShareComponent");
    p.participantView = component<RIParticipantView>(setup, "RParticipantComponent");
    p.chatView = component<RIChatView>(setup, "RChatComponent");
    p.layoutView = component<RILayoutView>(setup, "LurmontComponent");
    p.staticsPageView = component<RIStaticspageView>(setup, "RStaticspageComponent");
    p.moderatorView = component<RIModeratorManageView>(setup, "RModeratorManageComponent");
    p.audientView = component<RIAudientView>(setup, "RAudientComponent");
    p.deviceSettingView = component<RIDeviceSettingView>(setup, "RDeviceSettingComponent");
    p.signView = component<RISignView>(setup, "RSignComponent");
    p.voteView = component<RIVoteView>(setup, "RVoteComponent");
    p.subtitleView = component<RIRealtimesubtitleView>(setup, "RRealtimesubtitleComponent");
    p.inviteView = component<RIInviteView>(setup, "RInviteComponent");
    p.recordView = component<RIRecordView>(setup, "RRecordComponent");
    // No presenter reads the application view; it is asked for all the same.
    component<RIApplicationView>(setup, "RApplicationComponent");
}

// Needs the display modes in the meeting data record, so it must run after shareWithRecords has
// asked for them. Only the first set-up's modes shape the screens, because initUi runs once per
// process.
void makeScreens(Param &p)
{
    RDaveVOClientConfigure *screens = RDaveVOClientConfigure::getInstance();
    if (!screens || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // The screens and their windows live to the process end: made by the
    // first set-up, a later one shows the meeting in the same windows (a
    // second build would put new screens over the first ones, left behind).
    static bool made = false;
    if (!made)
        screens->initUi(RDaveVOMeetingData::instance()->modes());
    made = true;
    // Taken on every set-up, since each one has a new Param that must point at the lasting
    // windows.
    p.mainWindowView = screens->primaryScreen();
    p.smallVideoView = screens->smallVideoView();
    p.shareControlView = screens->shareScreenView();
}

// A missing folder is always logged, but the message box appears only where widgets can be. The
// box blocks until it is answered, then the application is asked to quit, and the caller still
// gets false and has to stop.
bool configFolderPresent()
{
    const QString folder =
        QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() + QStringLiteral("config");
    if (QDir(folder).exists())
        return true;
    rtraceLog(3, "RDaveVOClient: no config folder beside the program");
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        const QMessageBox::StandardButton answer =
            QMessageBox::warning(nullptr, QObject::tr("Program startup failure"),
                                 QObject::tr("The current path is invalid!"), QMessageBox::Yes);
        if (answer == QMessageBox::Yes || answer == QMessageBox::No)
            QCoreApplication::quit();
    }
    return false;
}

} // namespace

RDaveVOClient::RDaveVOClient()
{
    Zq::RLog::init(std::string());
    Zq::RLog::setTraceLevel(2);
}

QString RDaveVOClient::getWSServer(const QString &server, bool)
{
    const std::string text = server.toStdString();
    qCDebug(lcDaveVOPresenter) << "LoginWindow::updateWSServer()----server.host()============="
                               << QUrl(QString::fromStdString(
                                           Zq::RStringIpVerify::ipv6StringTransitionForReq(text)))
                                      .host();
    // Only the host is passed; the proxy arguments keep their defaults.
    const QString address = QString::fromStdString(pushServerAddress(text));
    qCDebug(lcDaveVOPresenter) << "LoginWindow::updateWSServer()----wsserver============="
                               << address;
    return address;
}

// Without the config folder it returns before touching anything, so an earlier set-up keeps
// working. After that point the earlier one is already dropped, and a failed facade init leaves
// the client with no presenter. The new set-up stays local until all steps are done, so m_setup
// never holds a half-built one.
bool RDaveVOClient::initRazUvoda(const std::string &loginId, unsigned long long userId,
                                 std::string serverAddress)
{
    if (!configFolderPresent())
        return false;
    // A set-up again: the earlier one goes first, as it shares the one facade.
    m_presenter = nullptr;
    // The presenter pointer above points into this set-up, so it is cleared first.
    m_setup.reset();
    auto setup = std::make_shared<RDirectClientSetup>();
    setup->param = std::make_shared<Param>();
    Param &p = *setup->param;
    p.rtcEngine = createRtcFacade();
    RFacadeEngineConfig engineConfig;
    engineConfig.domains = serverAddress;
    if (!p.rtcEngine->init(engineConfig).bSuccess) {
        qCDebug(lcDaveVOPresenter) << "RRazUvodaEngine initialize failed!";
        rtraceLog(3, "RRazUvodaEngine initialize failed!");
        // The facade stays for the next try; nothing was registered with it.
        setup->param->rtcEngine = nullptr;
        return false;
    }
    // The push server knows the user by the low 32 bits of his id.
    const auto userNumber = static_cast<std::uint32_t>(userId);
    // The address is derived from the service address, then pushLoginAddress may replace it with a
    // configured one.
    p.rtcEngine->LogInPushServer(
        pushLoginAddress(getWSServer(QString::fromStdString(serverAddress), false).toStdString()),
        loginId, userNumber);
    p.roomCallBack = new RRtcRoomCallBack();
    p.rtcEngine->setRoomCallBack(p.roomCallBack);
    // From here on the destructor treats the room listener and the adapters as this set-up's to
    // remove. An older set-up held by another copy loses that right at the same moment.
    g_newestSetup = setup.get();
    // Comes before the adapters and the records: adapters are installed on these managers, and the
    // layout requests go through the root stored here.
    takeFacadeManagers(p);
    setup->adapters.create(p);
    if (rudvane::LurmontMgr *layoutMgr = p.rtcRoot ? p.rtcRoot->getLayoutMgr() : nullptr) {
        setup->layoutSource = std::make_unique<RRtcLayoutSource>(layoutMgr);
        // Param only borrows the layout source; without a layout manager the pointer is left as it
        // was.
        p.layoutSource = setup->layoutSource.get();
    }
    shareWithRecords(setup->param);
    makeComponents(*setup);
    makeScreens(p);
    // Built once Param has its managers, adapters, views and screens.
    setup->presenters = std::make_unique<RMeetingPresenters>(setup->param);
    // Comes last because the callback forwards to the render presenter, which has to exist before
    // frames can arrive.
    if (p.videoStreamMgr) {
        setup->streamCallBack =
            std::make_unique<RRazUvodaStreamCallBack>(setup->presenters->render());
        p.videoStreamMgr->setCallBack(setup->streamCallBack.get());
    }
    // A bare pointer into the set-up; it stays valid for this client and its copies because each
    // also holds m_setup.
    m_presenter = setup->presenters->mainScreen();
    m_setup = std::move(setup);
    return true;
}

RFacadeRoomConfiguration RDaveVOClient::roomConfiguration(unsigned long long userId,
                                                          const std::string &userName,
                                                          const std::string &password)
{
    RFacadeRoomConfiguration configuration;
    configuration.roomPwd = password;
    configuration.userName = userName;
    // Keeps the low 32 bits only, matching the number used for the push login, while start and
    // join also pass the presenter the full 64-bit id.
    configuration.userId = static_cast<std::uint32_t>(userId);
    return configuration;
}

RFacadeRoomConfiguration RDaveVOClient::joinConfiguration(unsigned long long userId,
                                                          const std::string &userName,
                                                          const std::string &password,
                                                          bool cameraOn, bool mute)
{
    RFacadeRoomConfiguration configuration = roomConfiguration(userId, userName, password);
    configuration.isCameraOn = cameraOn;
    configuration.isMute = mute;
    return configuration;
}

// The configuration built here leaves the camera and microphone fields at their defaults;
// joinMeeting sets them.
void RDaveVOClient::startMeeting(const std::string &token, const std::string &roomId,
                                 unsigned long long userId, const std::string &userName,
                                 const std::string &password)
{
    startMeeting(token, roomId, userId, roomConfiguration(userId, userName, password));
}

void RDaveVOClient::startMeeting(const std::string &token, const std::string &roomId,
                                 unsigned long long userId,
                                 const RFacadeRoomConfiguration &configuration)
{
    if (!m_presenter)
        return;
    // The presenter gets a local copy, so the caller's configuration stays as it was whatever is
    // done with this one.
    RFacadeRoomConfiguration config = configuration;
    m_presenter->startMeeting(token, roomId, userId, config);
}

void RDaveVOClient::joinMeeting(const std::string &token, const std::string &roomId,
                                unsigned long long userId, const std::string &userName,
                                const std::string &password, bool cameraOn, bool mute)
{
    joinMeeting(token, roomId, userId,
                joinConfiguration(userId, userName, password, cameraOn, mute));
}

void RDaveVOClient::joinMeeting(const std::string &token, const std::string &roomId,
                                unsigned long long userId,
                                const RFacadeRoomConfiguration &configuration)
{
    if (!m_presenter)
        return;
    RFacadeRoomConfiguration config = configuration;
    m_presenter->joinMeeting(token, roomId, userId, config);
}

// The presenter and the set-up are kept, so another meeting can be started without a new
// initRazUvoda.
void RDaveVOClient::leaveMeeting()
{
    if (m_presenter)
        m_presenter->leaveMeeting();
}

void RDaveVOClient::endMeeting()
{
    if (m_presenter)
        m_presenter->endMeeting();
}

void RDaveVOClient::changeSkin() {}

} // namespace Zq::RDaveVOPresenter
