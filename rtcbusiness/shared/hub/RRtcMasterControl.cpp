/*
 * Builds and holds the hub's managers, routes messages to them, and carries pushes and media
 * frames to the one registered callback. Requests go by schema to the callback, the router or the
 * bus; pushes either go out at once or wait in a coalescing queue that a push thread empties.
 * Managers are reached through atomic seam pointers, which a caller may set and which are
 * otherwise filled with the object's own instances. Teardown must first stop the threads that call
 * in, then clear the seams, then destroy the managers.
 */
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"

#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/components/RRtcConfigMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcGuiMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/conference/RRtcAudiencemgrbusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcGroupMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RBusProcessors.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageBus.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageRouteInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazUvodaMessageRouter.h"
#include "rtcbusiness/shared/hub/RRtcExtenderManager.h"
#include "rtcbusiness/shared/hub/RRtcMeetingManagerCalls.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketForCloud.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketServerForDebug.h"
#include "rtcbusiness/shared/hub/RTimerFactoryCustom.h"
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"
#include "rtcbusiness/shared/login/RRtcLoginMgrBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"
#include "rtcbusiness/shared/rosters/RRtcRostersMgrBusiness.h"

#include "messages/RDeviceStateOptions_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RStateError_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/components/RRtcBusinessConfig.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/layout/LurmontBussiness.h"
#include "rtcbusiness/shared/layout/RRtcStreamInfo.h"

#include <chrono>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

// The maker of the version-3 mode manager, installed by the meeting library.
std::atomic<RRtcMasterControl::ModeManagerMaker> s_modeManagerMaker{nullptr};

// The receiver name that sends a message of a schema below V2 to the callback instead of the
// router.
const char kDaveVo[] = "davevo";

// Topics whose newest state replaces the queued one in place.
bool replacesInPlace(const std::string &endpoint)
{
    return endpoint == RTopic::kConferencesIdIndexSpeaker ||
           endpoint == RTopic::kConferencesIdIndexSpeaker2 ||
           endpoint == RTopic::kConferencesIdIndexMaster ||
           endpoint == RTopic::kConferencesIdIndexMyself ||
           endpoint == RTopic::kConferencesIdIndexFocus ||
           endpoint == RTopic::kEpLayoutLayoutsIdCurrent;
}

// Two queued pushes are about the same thing when they share the topic, the
// action, the receiver and the schema. Ids and traces differ on every push:
// compared whole, two headers are never equal, nothing queued would ever be
// replaced or dropped, and a burst of speaker or layout changes would queue
// every one of them for the window to replay.
bool sameTopic(const slothjson::RMessageHeader_t &a, const slothjson::RMessageHeader_t &b)
{
    return a.endpoint == b.endpoint && a.action == b.action && a.to == b.to && a.schema == b.schema;
}

} // namespace

// A state of the same terminal replaces the queued one's data; a state of
// another terminal queues behind it; data that does not load is dropped.
template <typename Record, typename TermOf>
void RRtcMasterControl::coalesceByTerminal(slothjson::RMessage_t &found,
                                           const slothjson::RMessage_t &msg, TermOf termOf)
{
    // Runs under the queue lock that push_msg_v2 holds. The found reference points into m_pending,
    // so it is not used again once something has been appended.
    Record queued, fresh;
    if (!slothjson::load_from_string(msg.data, fresh) ||
        !slothjson::load_from_string(found.data, queued)) {
        rtraceLog(3, "RRtcMasterControl::push_msg_v2::dropped a state that does not load:{0}",
                  msg.header.endpoint);
        return;
    }
    // With a state of terminal 5 found in the queue, a fresh state of terminal 5 overwrites its
    // data and keeps its place, while one of terminal 7 is appended.
    if (termOf(queued) == termOf(fresh))
        found.data = msg.data;
    else
        m_pending.push_back(msg);
}

RRtcSelectionThreadSeam::~RRtcSelectionThreadSeam() = default;
RRtcVideoProcessSeam::~RRtcVideoProcessSeam() = default;
RRtcAudioManagerSeam::~RRtcAudioManagerSeam() = default;
RRtcCameraManagerSeam::~RRtcCameraManagerSeam() = default;
RRtcVideoManagerSeam::~RRtcVideoManagerSeam() = default;

// The base answer says the call is not supported. Without a message there is no header to answer
// to, so a null gets a parameter error built on an empty message.
slothjson::RMessageResponse_t RRtcCameraManagerSeam::cameraInit(slothjson::RMessage_t *msg)
{
    return msg ? RMessage::RMessageTool::nonsupport_result(*msg)
               : RMessage::RMessageTool::paramerror_result(slothjson::RMessage_t());
}

// The common base answer to which the device open and close calls below also fall back.
slothjson::RMessageResponse_t RRtcCameraManagerSeam::cameraTopic(slothjson::RMessage_t *msg)
{
    return msg ? RMessage::RMessageTool::nonsupport_result(*msg)
               : RMessage::RMessageTool::paramerror_result(slothjson::RMessage_t());
}
slothjson::RMessageResponse_t RRtcCameraManagerSeam::videoDeviceOpen(slothjson::RMessage_t *msg)
{
    return cameraTopic(msg);
}

slothjson::RMessageResponse_t RRtcCameraManagerSeam::videoDeviceClose(slothjson::RMessage_t *msg)
{
    return cameraTopic(msg);
}
RRtcAudienceManagerSeam::~RRtcAudienceManagerSeam() = default;
RRtcModeManagerSeam::~RRtcModeManagerSeam() = default;
RRtcLayoutBusinessSeam::~RRtcLayoutBusinessSeam() = default;
RRtcGuiManagerSeam::~RRtcGuiManagerSeam() = default;
RRtcGroupManagerSeam::~RRtcGroupManagerSeam() = default;
RRtcTerminalManagerSeam::~RRtcTerminalManagerSeam() = default;
RRtcLoginManagerSeam::~RRtcLoginManagerSeam() = default;

// Unlike the camera calls, a null message here gives the same not-supported answer, built on an
// empty message.
slothjson::RMessageResponse_t RRtcLoginManagerSeam::updateAppState(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

slothjson::RMessageResponse_t RRtcLoginManagerSeam::getUserOptions(slothjson::RMessage_t *msg)
{
    return RMessageTool::nonsupport_result(msg ? *msg : slothjson::RMessage_t());
}

// The GUI manager as the GUI process sees it.
class RRtcGuiManagerFront : public RRtcGuiManagerSeam
{
public:
    // Holds a bare pointer and forwards to it, so the business must outlive this front; the master
    // control's destructor resets the front first.
    explicit RRtcGuiManagerFront(RRtcGuiMgrBusiness *gui)
        : m_gui(gui)
    {}
    slothjson::RMessageResponse_t getCmdByType(slothjson::RMessage_t *msg) override
    {
        return m_gui->getCmdByType(msg);
    }
    bool updateCmds(const std::string &data) override { return m_gui->updateCmds(data); }

private:
    RRtcGuiMgrBusiness *const m_gui;
};

// The login manager as the master control's login seam, with the meeting
// list's, the rosters' and the lives managers' refreshes after a login. The
// meeting list is the meeting REST object's, which the master control makes
// after this front: it is looked up at each call.
class RRtcLoginManagerFront : public RRtcLoginManagerSeam
{
public:
    // The pointers are borrowed from the master control, which makes this front after the login,
    // rosters and lives managers and destroys it before them.
    RRtcLoginManagerFront(RRtcMasterControl *ctrl, RAppBusiness::RRtcLoginMgrBusiness *login,
                          RAppBusiness::RRtcRostersMgrBusiness *rosters,
                          RRtcLivesMgrBusiness *lives)
        : m_ctrl(ctrl)
        , m_login(login)
        , m_rosters(rosters)
        , m_lives(lives)
    {}
    void loginIn(slothjson::RMessage_t *msg) override { m_login->loginIn(msg); }
    void disConnectWs() override { m_login->disConnectWs(); }
    void cleancatcheterminal() override { m_login->cleancatcheterminal(); }
    slothjson::RMessageResponse_t updateAppState(slothjson::RMessage_t *msg) override
    {
        return m_login->updateAppState(msg);
    }
    std::string getDomain() override { return m_login->getDomain(); }
    std::string getServerAddress() override { return m_login->getServerAddress(); }
    slothjson::RMessageResponse_t getUserOptions(slothjson::RMessage_t *msg) override
    {
        return m_login->getUserOptions(msg);
    }
    void checkVersion(slothjson::RMessage_t *msg) override { m_login->checkVersion(msg); }
    void updateConfig(slothjson::RMessage_t *msg) override { m_login->updateConfig(msg); }
    void checkCertCode(slothjson::RMessage_t *msg) override { m_login->checkCertCode(msg); }
    bool updateUserOptions(const std::string &json) override
    {
        return m_login->updateUserOptions(json);
    }
    void deleteUserOptions(const std::string &json) override { m_login->deleteUserOptions(json); }
    void ConnectWs() override { m_login->ConnectWs(); }
    void ConnectWs(const std::string &json) override { m_login->ConnectWs(json); }
    void getConferenceList(bool flag) override
    {
        // A null means that there are no meeting managers at the moment; the refresh is then
        // skipped without an error.
        if (RRtcMeetingManagerCalls *calls = m_ctrl->meetingManagers())
            calls->getConferenceList(flag);
    }
    void getRosters(bool check) override { m_rosters->getRosters(check); }
    void getTermitList() override { m_rosters->getTermitList(); }
    void getLives(bool clear) override { m_lives->getLives(clear); }

private:
    RRtcMasterControl *const m_ctrl;
    RAppBusiness::RRtcLoginMgrBusiness *const m_login;
    RAppBusiness::RRtcRostersMgrBusiness *const m_rosters;
    RRtcLivesMgrBusiness *const m_lives;
};

// The live-list answers of a REST thread, for the lives manager.
class RRtcLivesConsumer : public RRestfulResultConsumer
{
public:
    explicit RRtcLivesConsumer(RRtcLivesMgrBusiness *lives)
        : m_lives(lives)
    {}
    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &) override
    {
        // Results of other calls are ignored, as this consumer serves the live list alone.
        if (call == "updateLiveList")
            m_lives->updateLiveList(response);
    }

private:
    RRtcLivesMgrBusiness *const m_lives;
};

// Makes no router, bus, managers or push thread. The methods check for these, so a message then
// gets an empty answer and addRoute returns eRouteNotAdded.
RRtcMasterControl::RRtcMasterControl() = default;

// The order matters: the cache must be set before initSubbusiness, which reads the selection
// version from it, and the application configuration must exist because the configuration manager
// takes its pointer.
RRtcMasterControl::RRtcMasterControl(RRazUvodaCache *cache)
{
    m_cache.store(cache);
    // The thread object is only made here; startPushThread starts it with the first queued push.
    m_pushThread.reset(RThreadWrapper::CreateThread(&RRtcMasterControl::pushMsgThreadProc, this,
                                                    kNormalPriority, "RPushMsgThread"));
    m_appConfig = std::make_unique<RRtcAppConfig>();
    initSubbusiness();
    m_router = std::make_unique<RRazUvodaMessageRouter>(this);
    registerBusProcessors();
    m_bus = std::make_unique<RMessageBus>(this);
    RRtcPluginMgr::instance()->setMasterControl(this);

    m_wsFactory = std::make_unique<RWebSocketFactoryPP>();
    m_timerFactory = std::make_unique<RTimerFactoryCustom>();
    // Passing the setting on also makes the cloud client, since the web socket factory is among
    // the brokers. The setting holds bare pointers to the two factories, which this object owns.
    RBrokerSetting local;
    local.setBrokers({m_wsFactory.get(), m_timerFactory.get()});
    setSetting(local);
    // The local cameras are polled from now on, over the camera factory the
    // program puts into the setting.
    if (m_cameraManager)
        m_cameraManager->startGetDevices();
}

namespace {
// A static inside a function is made on first use, so a factory can be stored even while other
// static objects are still being set up.
std::atomic<RRtcMasterControl::SelectionThreadFactory> &selectionFactory()
{
    static std::atomic<RRtcMasterControl::SelectionThreadFactory> factory{nullptr};
    return factory;
}
} // namespace

// Must be called before a master control is constructed, because initSubbusiness reads the factory
// once; a later call affects the next object.
void RRtcMasterControl::setSelectionThreadFactory(SelectionThreadFactory factory)
{
    selectionFactory().store(factory);
}

// Makes the managers in the order of their dependencies, so a manager that takes another's pointer
// comes after it. The destructor relies on this order as well.
void RRtcMasterControl::initSubbusiness()
{
    // The video process comes from the engine port; the selection threads,
    // the mode, terminal, conference state, group, database, login, audience,
    // camera, audio and video managers, the REST business and threads and the layout business
    // are supplied through their setters by the parts that make them.
    if (RRtcEnginePort *port = RRtcEnginePort::installed()) {
        m_ownVideoProcess.reset(port->createVideoProcess(this));
        RRtcVideoProcessSeam *noVideo = nullptr;
        // The exchange fills the slot only while it is null, so a seam set by someone else is
        // kept. The object made here is still owned and is destroyed in the destructor either way.
        // The other seams below follow the same pattern.
        if (m_ownVideoProcess)
            m_videoProcess.compare_exchange_strong(noVideo, m_ownVideoProcess.get());
    }
    const RRtcBusinessConfig config(this);
    m_configMgr = std::make_unique<RRtcConfigMgrBusiness>(config, m_appConfig.get());
    m_subBusinesses.push_back(m_configMgr.get());
    // The configuration manager has put the application configuration into
    // the cache, where the selection version is read.
    const std::string version = getSelectVideoThreadVersion();
    // Without a factory no selection thread is made, and the code that uses it has to check for
    // null.
    if (SelectionThreadFactory make = selectionFactory().load()) {
        m_selectionThread = make(this, version);
        RRtcSelectionThreadSeam *none = nullptr;
        m_videoThread.compare_exchange_strong(none, m_selectionThread.get());
    }
    m_guiMgrBusiness = std::make_unique<RRtcGuiMgrBusiness>(config);
    m_subBusinesses.push_back(m_guiMgrBusiness.get());
    m_guiFront = std::make_unique<RRtcGuiManagerFront>(m_guiMgrBusiness.get());
    RRtcGuiManagerSeam *none = nullptr;
    m_guiMgr.compare_exchange_strong(none, m_guiFront.get());
    m_livesMgr = std::make_unique<RRtcLivesMgrBusiness>(config);
    m_subBusinesses.push_back(m_livesMgr.get());
    m_pushBusiness = std::make_unique<RRtcPushMsgBusiness>(config);
    m_subBusinesses.push_back(m_pushBusiness.get());
    m_extenderManager = std::make_unique<RRtcExtenderManager>(config);
    // Made before the rosters manager, which keeps its pointer, and destroyed after it.
    m_rosterLoadState = std::make_unique<RAppBusiness::RRtcRosterLoadState>();
    m_rostersManager =
        std::make_unique<RAppBusiness::RRtcRostersMgrBusiness>(config, m_rosterLoadState.get());
    m_subBusinesses.push_back(m_rostersManager.get());
    m_loginManager = std::make_unique<RAppBusiness::RRtcLoginMgrBusiness>(config);
    m_subBusinesses.push_back(m_loginManager.get());
    m_loginFront = std::make_unique<RRtcLoginManagerFront>(
        this, m_loginManager.get(), m_rostersManager.get(), m_livesMgr.get());
    RRtcLoginManagerSeam *noLogin = nullptr;
    m_loginMgr.compare_exchange_strong(noLogin, m_loginFront.get());
    // The terminal-list manager, then the conference state manager it hands
    // the list events to.
    m_terminalMgr = std::make_unique<RRtcTerminalMgrBusiness>(config);
    m_subBusinesses.push_back(m_terminalMgr.get());
    RRtcTerminalManagerSeam *noTerms = nullptr;
    m_termMgr.compare_exchange_strong(noTerms, m_terminalMgr.get());
    m_confStateMgr = std::make_unique<RRtcConfStateMgrBusiness>(config);
    m_subBusinesses.push_back(m_confStateMgr.get());
    m_terminalMgr->setConfStateManager(m_confStateMgr.get());
    // The group and audience managers fill their seams.
    m_groupMgrBusiness = std::make_unique<RRtcGroupMgrBusiness>(config);
    m_subBusinesses.push_back(m_groupMgrBusiness.get());
    RRtcGroupManagerSeam *noGroups = nullptr;
    m_groupMgr.compare_exchange_strong(noGroups, m_groupMgrBusiness.get());
    m_audienceMgrBusiness = std::make_unique<RRtcAudiencemgrbusiness>(config);
    m_subBusinesses.push_back(m_audienceMgrBusiness.get());
    RRtcAudienceManagerSeam *noAudience = nullptr;
    m_audienceMgr.compare_exchange_strong(noAudience, m_audienceMgrBusiness.get());
    // Their service requests run on a REST thread of their own; its answers
    // go back to the two managers.
    m_meetingRestful = std::make_unique<RRtcMeetingRestful>(config, m_confStateMgr.get(),
                                                            m_audienceMgrBusiness.get());
    // The side-event topics reach the lives, rosters and conference-list
    // managers; the live list, a long load, is refreshed on the meeting's
    // long-timer REST thread and its answer kept by the lives manager.
    m_meetingManagers = std::make_unique<RRtcMeetingManagerCalls>(this);
    m_livesConsumer = std::make_unique<RRtcLivesConsumer>(m_livesMgr.get());
    m_meetingRestful->longTimerThread()->setConsumer(RRestfulConsumerKind::Lives,
                                                     m_livesConsumer.get());
    // Looks up the REST object at each call instead of capturing it, so a request made while there
    // is none is dropped. The lambda captures this, and the lives manager that holds it is
    // destroyed before this object is gone.
    m_livesMgr->setRestfulQueue([this](const slothjson::RMessage_t &msg) {
        if (RRtcMeetingRestful *restful = meetingRestful())
            restful->longTimerThread()->addRequst(msg);
    });
    // The version-3 mode manager and the layout business fill the layout
    // topics' seams; a seam already set by its owner is kept.
    if (const ModeManagerMaker maker = s_modeManagerMaker.load()) {
        m_modeManager = maker(config);
        RRtcModeManagerSeam *noModes = nullptr;
        // Reads the maker's result through the seam slot as above; the layout topics then use
        // either this manager or the one already set.
        m_modeMgr.compare_exchange_strong(noModes, m_modeManager.get());
        // It writes its engine-layout lines into the selection's step log.
        if (m_selectionThread)
            m_stepLog = m_selectionThread->sysFilePtr();
        // The mode manager takes a bare pointer, while m_stepLog stays with this object: the
        // selection thread that the log came from is released earlier in teardown than the mode
        // manager.
        m_modeManager->setSysFilePtr(m_stepLog.get());
    }
    m_lurmontBusiness = std::make_unique<LurmontBussiness>(config);
    m_subBusinesses.push_back(m_lurmontBusiness.get());
    RRtcLayoutBusinessSeam *noLayouts = nullptr;
    m_layoutBusiness.compare_exchange_strong(noLayouts, m_lurmontBusiness.get());
    // The audio devices' manager reaches the engine: the meeting library's
    // adapter of the engine port makes it.
    if (RRtcEnginePort *port = RRtcEnginePort::installed()) {
        // Without an installed port these three stay null, which the getters below and the
        // constructor's camera start allow for.
        m_audioManager = port->createAudioManager(config);
        m_cameraManager = port->createCameraManager(config);
        m_videoDeviceManager = port->createVideoDeviceManager(config);
    }
}

// Takes effect for master controls constructed afterwards, as the maker is read once in
// initSubbusiness.
void RRtcMasterControl::installModeManagerMaker(ModeManagerMaker maker)
{
    s_modeManagerMaker.store(maker);
}

// A manager set from outside wins over the one made by the engine port; null when there is
// neither.
RRtcAudioManagerSeam *RRtcMasterControl::audiosManagerBusiness() const
{
    RRtcAudioManagerSeam *mgr = m_audioMgr.load();
    return mgr ? mgr : m_audioManager.get();
}

// Prefers the manager set from outside. The cast gives null both when the port made no manager and
// when the one it made does not offer the seam, so callers must check.
RRtcVideoManagerSeam *RRtcMasterControl::getVideoManager() const
{
    if (RRtcVideoManagerSeam *mgr = m_videoMgr.load())
        return mgr;
    // The port makes the manager as a business of the hub; it offers the
    // camera opening when it is the meeting library's.
    return dynamic_cast<RRtcVideoManagerSeam *>(m_videoDeviceManager.get());
}

// An engine set through setConferenceEngine takes precedence; otherwise the port's engine is asked
// for at each call and not remembered.
RRtcConferenceEngine *RRtcMasterControl::conferenceEngine() const
{
    RRtcConferenceEngine *engine = m_conferenceEngine.load();
    return engine ? engine : RRtcEnginePort::conferenceEngine();
}

// The four managers receive the engine individually, so a change has to be passed on to each of
// them here; a null is passed on the same way. Managers that do not exist yet are skipped.
void RRtcMasterControl::setConferenceEngine(RRtcConferenceEngine *engine)
{
    m_conferenceEngine.store(engine);
    if (m_terminalMgr)
        m_terminalMgr->setEngine(engine);
    if (m_confStateMgr)
        m_confStateMgr->setEngine(engine);
    if (m_groupMgrBusiness)
        m_groupMgrBusiness->setEngine(engine);
    if (m_audienceMgrBusiness)
        m_audienceMgrBusiness->setEngine(engine);
}

// The slot is cleared before the thread is destroyed, so code that loads it afterwards finds null
// and not a dead object. If the slot holds someone else's seam, the exchange fails and that seam
// stays.
void RRtcMasterControl::releaseSelectionThread()
{
    RRtcSelectionThreadSeam *selection = m_selectionThread.get();
    m_videoThread.compare_exchange_strong(selection, nullptr);
    m_selectionThread.reset();
}

// May run more than once, as in a derived destructor and then in this class's: the second run
// finds the members already moved out or null and does nothing more.
void RRtcMasterControl::stopThreadsCallingIn()
{
    // The selection thread goes first (joined by its destructor): it pushes
    // through the callback and the push business and reads the cache.
    releaseSelectionThread();
    // Then whoever else delivers into this object: the cloud client (its
    // I/O and timer threads reach the push business), the debug server, the
    // push thread. Each ends here, before this object's destruction begins,
    // so nothing they did races with it.
    std::unique_ptr<RRtcWebSocketForCloud> cloud;
    std::unique_ptr<RRtcWebSocketServerForDebug> debug;
    {
        // The members are moved out under the lock but destroyed after it is released. Their
        // destructors end threads, and a thread waiting for m_lock at that moment could not finish
        // if the lock were still held.
        RRecursiveMutexLocker hold(m_lock);
        cloud = std::move(m_cloudClient);
        // From here clientForCloud gives null, so connect and disconnect requests no longer reach
        // the client that is about to go.
        m_cloudClientPtr.store(nullptr);
        debug = std::move(m_debugServer);
    }
    debug.reset();
    cloud.reset();
    stopPushThread();
    // The REST object is only stopped here; the destructor destroys it later, before the managers
    // that receive its answers.
    if (m_meetingRestful)
        m_meetingRestful->stop();
}

// Runs in three stages: end the threads, withdraw this object from the longer-lived singletons,
// then destroy the managers after emptying their seam slots.
RRtcMasterControl::~RRtcMasterControl()
{
    rtraceLog(2, "RRtcMasterControl::~RRtcMasterControl() begin------------------");
    // Already done where a derived object's teardown did it.
    stopThreadsCallingIn();
    // Cleared after the threads have ended; frames or messages that still arrive find no callback
    // and are not delivered.
    m_daveVoCallback.store(nullptr);
    // The plugin manager is shared, so it is reset only if it still points to this object; another
    // master control may have registered since.
    if (RRtcPluginMgr::instance()->masterCtrl() == this)
        RRtcPluginMgr::instance()->setMasterControl(nullptr);
    // The camera settings record outlives this object.
    RVideoDeviceConfig::instance()->forgetMasterControl(this);
    RRoomTmrDataProxy::instance()->forgetMasterControl(this);
    m_router.reset();
    m_bus.reset();
    // The REST thread stops before the managers its answers reach.
    m_meetingRestful.reset();
    // The list holds bare pointers to the managers, so it is emptied before the first of them is
    // destroyed.
    m_subBusinesses.clear();
    // The mode manager goes first: the layout topics reach it through its
    // seam, and it reaches the cache and the push business.
    RRtcModeManagerSeam *modes = m_modeManager.get();
    // The local variable holds this object's own manager as the expected value, so the slot is
    // emptied only if it points there. A seam set from outside is left alone, as with the other
    // slots below.
    m_modeMgr.compare_exchange_strong(modes, nullptr);
    m_modeManager.reset();
    RRtcLayoutBusinessSeam *layouts = m_lurmontBusiness.get();
    m_layoutBusiness.compare_exchange_strong(layouts, nullptr);
    m_lurmontBusiness.reset();
    // The login seam goes first, then the managers in the reverse order of
    // their making.
    RRtcLoginManagerSeam *loginFront = m_loginFront.get();
    m_loginMgr.compare_exchange_strong(loginFront, nullptr);
    m_loginFront.reset();
    RRtcTerminalManagerSeam *terms = m_terminalMgr.get();
    m_termMgr.compare_exchange_strong(terms, nullptr);
    RRtcGroupManagerSeam *groups = m_groupMgrBusiness.get();
    m_groupMgr.compare_exchange_strong(groups, nullptr);
    RRtcAudienceManagerSeam *audience = m_audienceMgrBusiness.get();
    m_audienceMgr.compare_exchange_strong(audience, nullptr);
    // The device managers made by the engine port go before the managers that were made earlier.
    m_videoDeviceManager.reset();
    m_cameraManager.reset();
    m_audioManager.reset();
    m_audienceMgrBusiness.reset();
    m_groupMgrBusiness.reset();
    m_confStateMgr.reset();
    m_terminalMgr.reset();
    m_loginManager.reset();
    m_rostersManager.reset();
    // Goes after the rosters manager that was given its pointer.
    m_rosterLoadState.reset();
    m_pushBusiness.reset();
    m_livesMgr.reset();
    RRtcGuiManagerSeam *front = m_guiFront.get();
    m_guiMgr.compare_exchange_strong(front, nullptr);
    m_guiFront.reset();
    m_guiMgrBusiness.reset();
    m_extenderManager.reset();
    // The configuration manager reads the application configuration.
    m_configMgr.reset();
    m_appConfig.reset();
    RRtcVideoProcessSeam *video = m_ownVideoProcess.get();
    m_videoProcess.compare_exchange_strong(video, nullptr);
    m_ownVideoProcess.reset();
    {
        RRecursiveMutexLocker hold(m_lock);
        // Replaces the setting with an empty one, so that no pointer to the two factories is left
        // in it when they are destroyed below.
        m_setting = RBrokerSetting();
    }
    m_timerFactory.reset();
    m_wsFactory.reset();
    rtraceLog(2, "RRtcMasterControl::~RRtcMasterControl() end------------------");
}

// ---- messages ------------------------------------------------------------

slothjson::RMessageResponse_t RRtcMasterControl::handleRMessage(const slothjson::RMessage_t &msg)
{
    // Handles a request in the calling thread and returns its answer. The plugin manager is told
    // of the request before and of the answer after, even when nobody handled it and the answer is
    // a default one.
    RRtcPluginMgr *plugins = RRtcPluginMgr::instance();
    plugins->sendUpdData(msg.header, msg.data, "req", 0, std::string());
    slothjson::RMessageResponse_t response;
    // Router and bus take a pointer to a message they may change, so they work on a copy and the
    // caller's message stays as it was.
    slothjson::RMessage_t request = msg;
    // Older schemas are split by receiver: messages to the callback go out as text, the rest go to
    // the router. From V2 on, everything goes to the bus.
    if (msg.header.schema < RMessage::eSchemaV2) {
        if (msg.header.to == kDaveVo) {
            if (RDaveVOCallback *cb = m_daveVoCallback.load()) {
                std::string text;
                if (slothjson::dump_to_string(msg, text))
                    response = cb->recv_msg(text);
            }
        } else if (m_router) {
            // When the router finds no process for the message, the answer stays empty.
            if (RMessage::RMessageProcess *process = m_router->route(&request)) {
                response = process->handle_msg_by_router(&request);
                // Leaving or ending a meeting forgets the last pushes once the request is handled.
                // Otherwise a first layout or speaker push of the next meeting with the same data
                // would be taken for a repeat and held back.
                if ((msg.header.endpoint == RTopic::kConferencesId &&
                     msg.header.action == RMessage::eActionRemove) ||
                    msg.header.endpoint == RTopic::kConferencesIdChairend)
                    resetLastPushes();
            }
        }
    } else if (m_bus) {
        response = m_bus->handleMessage(&request);
    }
    plugins->sendUpdData(response.header, response.data, "sync-rsp", response.result.code,
                         response.result.des);
    return response;
}

// Entry for messages from outside the program, which gives them a sender name before normal
// handling. A debugger becomes debugserver whatever it wrote; from other senders the names
// rtcengine and razuvoda are replaced by client, and further names pass unchanged.
slothjson::RMessageResponse_t
RRtcMasterControl::handleOutsideRMessage(const slothjson::RMessage_t &msg, SenderClass sender)
{
    slothjson::RMessage_t stamped = msg;
    // A reference into the copy, so the assignments below change the message that is handled and
    // not the caller's.
    std::string &from = stamped.header.from;
    if (sender == SenderClass::Debugger)
        from = "debugserver";
    else if (from == "rtcengine" || from == "razuvoda")
        from = "client";
    return handleRMessage(stamped);
}

// Sends a request to the callback as text and waits for its answer. A missing callback and a
// message that cannot be written as text both give eUnknow with an empty description.
slothjson::RMessageResponse_t
RRtcMasterControl::handle_message_to_davevo(const slothjson::RMessage_t &msg)
{
    RDaveVOCallback *cb = m_daveVoCallback.load();
    if (!cb)
        return RMessageTool::make_code_response(msg, RMessage::eUnknow, std::string());
    slothjson::RMessage_t copy = msg;
    copy.header.from = "razuvoda";
    std::string text;
    if (!slothjson::dump_to_string(copy, text))
        return RMessageTool::make_code_response(msg, RMessage::eUnknow, std::string());
    return cb->recv_msg(text);
}

// Checks and records in one step under the push lock, so of two threads pushing the same layout at
// once one is told that it is a repeat. Topics other than the current layout and the speaker are
// never held back.
bool RRtcMasterControl::repeatsLastPush(const slothjson::RMessage_t &msg)
{
    const std::string &endpoint = msg.header.endpoint;
    if (endpoint != RTopic::kEpLayoutLayoutsIdCurrent &&
        endpoint != RTopic::kConferencesIdIndexSpeaker)
        return false;
    // Every builder gives a new id, so equality is judged on the topic and
    // the data: a push that changes nothing is not delivered again.
    RMutexLocker hold(m_pushLock);
    slothjson::RMessage_t &last =
        endpoint == RTopic::kEpLayoutLayoutsIdCurrent ? m_lastLayoutPush : m_lastSpeakerPush;
    // The topic is compared as well so that an empty record does not match: after a reset the
    // stored endpoint is empty, and a first push with empty data still goes out.
    if (last.header.endpoint == endpoint && last.data == msg.data)
        return true;
    // Recorded before the callback is called, so its result does not influence what counts as the
    // last push.
    last = msg;
    return false;
}

// Delivers at once in the calling thread, past the queue. Returns -1 without a callback, 0 for a
// repeat, and otherwise the callback's own result.
int RRtcMasterControl::push_msg(const slothjson::RMessage_t &msg)
{
    RDaveVOCallback *cb = m_daveVoCallback.load();
    // Comes before the repeat check on purpose: a push that nobody could receive is not recorded,
    // so the same data goes out once a callback is set.
    if (!cb)
        return -1;
    if (repeatsLastPush(msg))
        return 0;
    slothjson::RMessage_t copy = msg;
    copy.header.from = "razuvoda";
    return cb->recv_push_msg(copy);
}

// Does the same as push_msg but saves the copy by writing the sender into the caller's message.
// The message is left unchanged when there is no callback or the push is a repeat.
int RRtcMasterControl::pushOwnedMsg(slothjson::RMessage_t &msg)
{
    RDaveVOCallback *cb = m_daveVoCallback.load();
    if (!cb)
        return -1;
    if (repeatsLastPush(msg))
        return 0;
    msg.header.from = "razuvoda";
    return cb->recv_push_msg(msg);
}

// Empties both records, so the next layout and speaker pushes go out even if their data equals the
// last ones.
void RRtcMasterControl::resetLastPushes()
{
    RMutexLocker hold(m_pushLock);
    m_lastLayoutPush = slothjson::RMessage_t();
    m_lastSpeakerPush = slothjson::RMessage_t();
}

// Queues a push for the push thread and merges it with what is already waiting, so a slow receiver
// gets the latest state rather than every step. It returns 0 in every case, even if the push was
// merged or dropped, and does not wait for delivery.
int RRtcMasterControl::push_msg_v2(const slothjson::RMessage_t &msg)
{
    const std::string &endpoint = msg.header.endpoint;
    // Read before the queue lock: the cache has locks of its own.
    bool ownTerminalState = false;
    if (endpoint == RTopic::kTerminalsId) {
        slothjson::RStateError_t state;
        // Without a cache, or when the data does not load, the message is treated like any other
        // terminal push and clears nothing.
        RRazUvodaCache *c = m_cache.load();
        ownTerminalState = c && slothjson::load_from_string(msg.data, state) &&
                           static_cast<std::uint32_t>(state.istate) ==
                               c->selectConfTermIdByType(Zq::eTerminalType_Own);
    }
    {
        RMutexLocker hold(m_queueLock);
        if (ownTerminalState) {
            // The own terminal's new state supersedes everything queued.
            m_pending.clear();
            m_pending.push_back(msg);
        } else if (endpoint == RTopic::kConferencesIdChairend) {
            // The meeting is over for everyone: nothing queued before matters.
            m_pending.clear();
            m_pending.push_back(msg);
        } else {
            // Looks for the oldest queued push on the same topic; what happens to the new one
            // depends on that entry alone.
            auto found = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if (sameTopic(it->header, msg.header)) {
                    found = it;
                    break;
                }
            }
            if (found == m_pending.end()) {
                m_pending.push_back(msg);
            } else if (found->data == msg.data) {
                // Already queued.
            } else if (replacesInPlace(endpoint)) {
                // Only the data is replaced, so the queued push keeps its place and its header,
                // including the id. Three speaker changes in a row leave one entry with the third
                // one's data.
                found->data = msg.data;
            } else if (endpoint == RTopic::kTerminalsIdStatesAudio) {
                coalesceByTerminal<slothjson::RMessageKeyValueType_t>(
                    *found, msg, [](const auto &r) { return r.kvalue; });
            } else if (endpoint == RTopic::kTerminalsIdStatesVideo) {
                coalesceByTerminal<slothjson::RDeviceStateOptions_t>(
                    *found, msg, [](const auto &r) { return r.termid; });
            } else {
                // Topics without a merge rule are queued one after another, so a join and a later
                // leave both reach the receiver.
                m_pending.push_back(msg);
            }
        }
        // Sent for each call, even if the queue did not change; the waiting thread tests its
        // condition again and goes back to sleep when there is nothing to do.
        m_queueChanged.notify_all();
    }
    // Called after the block above has released the queue lock, because startPushThread takes that
    // lock itself.
    startPushThread();
    return 0;
}

// Delivers at most one queued push. Returns true when there was nothing to deliver or the callback
// gave a non-zero result, and false when it gave 0.
bool RRtcMasterControl::pushMsgProcess()
{
    // Loaded again, since the callback may have been removed after the thread woke. Leaving before
    // the pop keeps the push in the queue for the next callback.
    RDaveVOCallback *cb = m_daveVoCallback.load();
    if (!cb)
        return true;
    slothjson::RMessage_t next;
    {
        RMutexLocker hold(m_queueLock);
        if (m_pending.empty())
            return true;
        // Oldest first: the window must see a terminal's states in the
        // order they happened (a join before its leave, a mute before its
        // unmute); newest first would leave it showing the older state.
        next = std::move(m_pending.front());
        // The entry was moved from, so it has to be removed under the same lock before another
        // thread can look at it.
        m_pending.pop_front();
    }
    rtraceLog(1, "RRtcMasterControl::pushMsgProcess::start");
    next.header.from = "razuvoda";
    // Delivered without any lock held, so a callback may push again.
    const int result = cb->recv_push_msg(next);
    rtraceLog(1, "RRtcMasterControl::pushMsgProcess::end::endpoint:{0}, length:{1}",
              next.header.endpoint, next.data.size());
    return result != 0;
}

std::size_t RRtcMasterControl::pendingPushCount() const
{
    RMutexLocker hold(m_queueLock);
    return m_pending.size();
}

// Static entry point for the thread, with the master control passed as obj. The wait inside
// pushThreadPass keeps the repeated passes from spinning.
bool RRtcMasterControl::pushMsgThreadProc(void *obj)
{
    static_cast<RRtcMasterControl *>(obj)->pushThreadPass();
    // The thread runs until the destructor stops it, whatever a pass gave.
    return true;
}

// One pass of the push thread: wait, then deliver one push. The lock's block ends before
// pushMsgProcess, which takes the queue lock itself.
bool RRtcMasterControl::pushThreadPass()
{
    {
        RUniqueLock hold(m_queueLock);
        // Sleeps until there is a push and a callback to deliver it to, or
        // the stop: queued pushes without a callback wait here, not in a
        // loop (setDaveVOCallback wakes the thread).
        hold.wait(m_queueChanged, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
            // Evaluated with the queue lock held. The stop comes first, so a thread without a
            // callback or without pushes still wakes to end.
            return m_stopping || (!m_pending.empty() && m_daveVoCallback.load() != nullptr);
        });
        // Pushes still queued at the stop are not delivered.
        if (m_stopping)
            return false;
    }
    return pushMsgProcess();
}

// Can be called with each push: it returns early once the thread runs, after a stop, or when there
// is no thread object.
void RRtcMasterControl::startPushThread()
{
    RMutexLocker hold(m_queueLock);
    if (m_pushThreadStarted || m_stopping || !m_pushThread)
        return;
    // Keeps the result of Start, so after a failed start the flag is still false and the next push
    // tries again.
    m_pushThreadStarted = m_pushThread->Start();
}

// Final for this object: m_stopping is not set back here, so startPushThread refuses from then on.
// A second call finds no thread and returns.
void RRtcMasterControl::stopPushThread()
{
    {
        RMutexLocker hold(m_queueLock);
        // Set under the queue lock, so the thread cannot miss it between testing its condition and
        // falling asleep.
        m_stopping = true;
        m_queueChanged.notify_all();
    }
    // Done without the queue lock, which the thread needs in order to leave its wait; holding it
    // while stopping would block both sides.
    if (m_pushThread) {
        m_pushThread->SetNotAlive();
        m_pushThread->Stop();
        m_pushThread.reset();
    }
}

// Wraps the data in a successful V2 update and gives it to the subscriber registry in the calling
// thread, past both the queue and the callback. The response is a local object, so the pointer
// passed is valid only during the call.
void RRtcMasterControl::notfiyNewMsg(const std::string &endpoint, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header = RMessageTool::make_davevo_msg_header(endpoint, RMessage::eActionUpdate,
                                                           RMessage::eSchemaV2);
    response.header.traces.push_back("RRtcMasterControl");
    response.result.code = RMessage::eNoError;
    response.result.des = std::string();
    response.data = data;
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

std::string RRtcMasterControl::sign()
{
    return "rrtcmastercontrol";
}

// Does nothing when there is no bus, and the caller gets no sign of it; addRoute, by contrast,
// reports that case in its result.
void RRtcMasterControl::addSubscriber(RMessageSubscriberInterface *subscriber)
{
    if (m_bus)
        m_bus->addSubscriber(subscriber);
}

void RRtcMasterControl::addInterceptor(RMessageInterceptorInterface *interceptor)
{
    if (m_bus)
        m_bus->addInterceptor(interceptor);
}

int RRtcMasterControl::addRoute(const std::string &topic, RMessageProcessorInterface *processor)
{
    return m_bus ? m_bus->addRoute(topic, processor) : RMessage::eRouteNotAdded;
}

// ---- what the hub holds ----------------------------------------------------

RRazUvodaCache *RRtcMasterControl::cache() const
{
    return m_cache.load();
}

RDaveVOCallback *RRtcMasterControl::daveVoCallback() const
{
    return m_daveVoCallback.load();
}

void RRtcMasterControl::setDaveVOCallback(RDaveVOCallback *callback)
{
    // The new callback is stored first and the lock taken afterwards for the wake-up. A push
    // thread that just tested its condition with the old value is thus already asleep when the
    // notification comes and does not miss it.
    m_daveVoCallback.store(callback);
    // Pushes queued while no callback was set can go now.
    RMutexLocker hold(m_queueLock);
    m_queueChanged.notify_all();
}

void RRtcMasterControl::setCache(RRazUvodaCache *cache)
{
    m_cache.store(cache);
}

// Reads an atomic copy of the owning pointer, so callers need not take m_lock. Null before a
// setting with a web socket factory arrives and again after the threads are stopped.
RRtcWebSocketForCloud *RRtcMasterControl::clientForCloud() const
{
    return m_cloudClientPtr.load();
}

// Refreshes the rosters, the termit list and the lives after the login options are there; a
// manager that is missing is skipped.
void RRtcMasterControl::refreshAfterLoginOptions()
{
    if (RAppBusiness::RRtcRostersMgrBusiness *rosters = getRosterMgrBusiness()) {
        rosters->getRosters(true);
        rosters->getTermitList();
    }
    if (RRtcLivesMgrBusiness *lives = getLivesMgr())
        lives->getLives(true);
}

// Without a cloud client the request is dropped and not remembered for later.
void RRtcMasterControl::connectCloudPush(const std::string &serviceId)
{
    if (RRtcWebSocketForCloud *client = clientForCloud())
        client->connectTo(serviceId);
}

void RRtcMasterControl::disconnectCloudPush()
{
    if (RRtcWebSocketForCloud *client = clientForCloud())
        client->logoutAndDisconnect();
}

void RRtcMasterControl::registerMsgProcess(RMessage::RMessageProcessInterface *process)
{
    m_registeredProcess.store(process);
}

// Returns a copy made under the lock, so the caller can read it while another thread sets a new
// one.
RBrokerSetting RRtcMasterControl::setting() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_setting;
}

void RRtcMasterControl::setSetting(const RBrokerSetting &setting)
{
    RRecursiveMutexLocker hold(m_lock);
    if (&setting == &m_setting)
        return;
    m_setting = setting;
    // Takes m_lock a second time in the same thread, which works because the lock is recursive.
    initWebSocketClientForCloud();
}

void RRtcMasterControl::initWebSocketClientForCloud()
{
    RRecursiveMutexLocker hold(m_lock);
    // Gives null both when the setting has no such broker and when the broker found is of another
    // type; no client is made then.
    auto *factory = dynamic_cast<RWebSocketFactory *>(
        m_setting.getBroker(RWebSocketFactory::getClassNameStatic()));
    // The client is made once. A later setting with another factory keeps the client that exists,
    // which still uses the first factory.
    if (!factory || m_cloudClient)
        return;
    m_cloudClient = std::make_unique<RRtcWebSocketForCloud>(this, factory);
    m_cloudClientPtr.store(m_cloudClient.get());
}

RRtcWebSocketServerForDebug *RRtcMasterControl::webSocketServerForDebug() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_debugServer.get();
}

// Works in builds with QUENLOR_DEBUG_SERVER; others log a line and return false. It also returns
// false when there is no web socket factory, when a server exists already or when listening fails.
// The server listens on the loopback interface.
bool RRtcMasterControl::initWebSocketServer(unsigned short port)
{
#ifdef QUENLOR_DEBUG_SERVER
    RRecursiveMutexLocker hold(m_lock);
    auto *factory = dynamic_cast<RWebSocketFactory *>(
        m_setting.getBroker(RWebSocketFactory::getClassNameStatic()));
    if (!factory || m_debugServer)
        return false;
    // Held locally until it listens, so a failed attempt leaves m_debugServer empty and a later
    // call may try another port.
    auto server = std::make_unique<RRtcWebSocketServerForDebug>(this, factory);
    if (!server->listen("127.0.0.1", port))
        return false;
    m_debugServer = std::move(server);
    return true;
#else
    (void)port;
    rtraceLog(2, "RRtcMasterControl::initWebSocketServer::the debug server is not in this build");
    return false;
#endif
}

// Reads the version from the cached group configuration and stores it. A missing module or
// property stores an empty version over an earlier one, while a missing cache leaves the stored
// version as it is.
std::string RRtcMasterControl::getSelectVideoThreadVersion()
{
    if (RRazUvodaCache *c = m_cache.load()) {
        namespace DD = Zq::Cadrimo::Config::DD;
        const slothjson::RAppConfigGroup_Response_t group = c->getGroupConfigById(
            DD::RConfigDictionary::rtcConfigGroupName(), DD::RTC::group_name());
        std::string version;
        const auto module = group.group.modules.find(DD::RTC::LurmontModule::module_name());
        if (module != group.group.modules.end()) {
            const auto &props = module->second.options.options;
            const auto prop = props.find(DD::RTC::LurmontModule::module_version());
            if (prop != props.end())
                version = prop->second;
        }
        rtraceLog(2, "RRtcMasterControl::getSelectVideoThreadVersion::{0}", version);
        // Taken for the assignment alone and released at the end of this block, before
        // selectVideoThreadVersion takes it again.
        RMutexLocker hold(m_versionLock);
        m_selectVideoThreadVersion = version;
    }
    return selectVideoThreadVersion();
}

std::string RRtcMasterControl::selectVideoThreadVersion() const
{
    RMutexLocker hold(m_versionLock);
    return m_selectVideoThreadVersion;
}

void RRtcMasterControl::resetSelectionPollTimer()
{
    if (RRtcSelectionThreadSeam *thread = m_videoThread.load())
        thread->resetPollTimer();
}

// ---- media frames ----------------------------------------------------------

namespace {
constexpr int kSourceShare = 31;
// In 4K mode, frames with an id below this are recorded but not delivered.
constexpr std::uint32_t k4KRecordOnlyBelow = 1500;
constexpr std::uint32_t k4KForwardId = 5000;
constexpr std::uint32_t kAudienceUserId = 10000;
constexpr std::uint32_t kAudienceTerminalId = 10001;
// Bounds both sides, so the largest luma plane is 16384 * 16384 = 268435456 bytes and the size
// calculations stay within an int.
constexpr int kMaxFrameSide = 16384;
} // namespace

// Every frame entry that passes planes to the callback tests this first, so zero, negative and
// oversized dimensions end there.
bool RRtcMasterControl::isFrameSize(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxFrameSide && height <= kMaxFrameSide;
}

// Each side is halved rounding up, so odd sizes keep their last column and row: 5 by 3 gives 3 * 2
// = 6, where plain halving would give 2. Meant for sizes that passed isFrameSize.
int RRtcMasterControl::chromaPlaneSize(int width, int height)
{
    return ((width + 1) / 2) * ((height + 1) / 2);
}

// Filters a decoded frame, rewrites its id for 4K and audience mode, delivers it and then records
// the stream's size under the id it was delivered with. Without a cache the frame is delivered
// with its id unchanged.
void RRtcMasterControl::onVideoDataRecieved(std::uint32_t id, int source, int flag,
                                            unsigned char *y, unsigned char *u, unsigned char *v,
                                            int width, int height)
{
    if (!isFrameSize(width, height) || !y || !u || !v)
        return;
    RRazUvodaCache *c = m_cache.load();
    if (c) {
        // Share frames are neither delivered nor recorded while the projector state is 4.
        if (source == kSourceShare && c->infoTable()->selectProjectorState() == 4)
            return;
        if (c->is4K()) {
            // In 4K mode, id 1499 or flag 4 just updates the stream record, whereas id 1500 with
            // flag 0 goes on and is delivered as 5000.
            if (id < k4KRecordOnlyBelow || flag == 4) {
                c->updateTerminalReceiveStreamInfo(RTermSrcId(id, source),
                                                   RRtcStreamInfo(id, flag, width, height));
                return;
            }
            id = k4KForwardId;
        }
        // An audience member gets all streams under one terminal id, 10001, except the 4K stream,
        // whose 5000 has to survive from the step above.
        if (c->isAudience() && id != k4KForwardId)
            id = kAudienceTerminalId;
    }
    if (RDaveVOCallback *cb = m_daveVoCallback.load())
        cb->onVideoDataRecieved(static_cast<int>(id), source, flag, y, u, v, width, height);
    if (c)
        c->updateTerminalReceiveStreamInfo(RTermSrcId(id, source),
                                           RRtcStreamInfo(id, flag, width, height));
}

// The variant keyed by user id. The callback gets the user id, while the stream record is kept by
// terminal id, so the id is translated after delivery.
void RRtcMasterControl::OnUserVideoStream(std::uint64_t suid, int source,
                                          VimoroRtc::ZQMediaData data,
                                          VimoroRtc::ZQMediaFormat &format)
{
    if (!isFrameSize(format.width, format.height) || !data.y || !data.u || !data.v)
        return;
    RRazUvodaCache *c = m_cache.load();
    if (c && source == kSourceShare && c->infoTable()->selectProjectorState() == 4)
        return;
    // Only the low 32 bits of the user id are compared, the same part that is delivered below.
    if (c && c->isAudience() && static_cast<std::uint32_t>(suid) != k4KForwardId) {
        // For the audience the format decides about the share: a screen frame is given the share
        // source even if it arrived with another one.
        if (format.kind == VimoroRtc::kZQMediaScreen)
            source = kSourceShare;
        suid = kAudienceUserId;
    }
    if (RDaveVOCallback *cb = m_daveVoCallback.load())
        cb->onVideoDataRecieved(static_cast<int>(static_cast<std::uint32_t>(suid)), source, data,
                                format);
    if (c) {
        // The terminal id alone: copying the whole item per frame would allocate.
        const std::uint32_t terId =
            c->selectTermIdBySuid(static_cast<int>(static_cast<std::uint32_t>(suid)));
        // Uses the user id as rewritten above, so for an audience member the terminal is looked up
        // by 10000 and not by the sender's id. The flag is recorded as 0, as this path has none.
        c->updateTerminalReceiveStreamInfo(RTermSrcId(terId, source),
                                           RRtcStreamInfo(terId, 0, format.width, format.height));
    }
}

// Delivers and records with the id as it came: neither the 4K and audience rewriting nor the
// projector check applies on this path.
void RRtcMasterControl::onNewFrameReceived(std::uint32_t id, int source, int flag,
                                           const VimoroRtc::VideoFrame &frame)
{
    if (!isFrameSize(frame.width, frame.height) || !frame.y || !frame.u || !frame.v)
        return;
    if (RDaveVOCallback *cb = m_daveVoCallback.load())
        cb->onNewFrameReceived(static_cast<int>(id), source, flag, frame);
    if (RRazUvodaCache *c = m_cache.load())
        c->updateTerminalReceiveStreamInfo(RTermSrcId(id, source),
                                           RRtcStreamInfo(id, flag, frame.width, frame.height));
}

// Passes the local camera picture to the video process without a check of its own; without a video
// process the frame is dropped.
void RRtcMasterControl::inputLocalVideoStream(unsigned char *y, unsigned char *u, unsigned char *v,
                                              int width, int height, bool mirror)
{
    if (RRtcVideoProcessSeam *p = m_videoProcess.load())
        p->inputLocalVideoStream(y, u, v, width, height, mirror);
}

// Feeds a picture of the own share. It is accepted when the conference activity is 2, the
// projector state is 2 and the own terminal is also the sharer; otherwise, or with a missing part
// or an invalid size, it returns -1.
int RRtcMasterControl::setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v,
                                         int width, int height)
{
    RRazUvodaCache *c = m_cache.load();
    RRtcVideoProcessSeam *p = m_videoProcess.load();
    if (!c || !p || !isFrameSize(width, height) || !y || !u || !v)
        return -1;
    if (c->selectConfActivity() != 2 || c->infoTable()->selectProjectorState() != 2 ||
        c->selectConfTermIdByType(Zq::eTerminalType_Own) !=
            c->selectConfTermIdByType(Zq::eTerminalType_Sharer))
        return -1;
    // The frame borrows the caller's planes, which therefore have to stay valid for the call
    // below.
    RRtcRawFrame frame;
    frame.kind = 0;
    frame.width = width;
    frame.height = height;
    frame.planes[0] = y;
    frame.planes[1] = u;
    frame.planes[2] = v;
    // The sizes count no padding at the row ends: 1280 by 720 gives 921600 bytes for the first
    // plane and 640 * 360 = 230400 for each of the other two.
    frame.sizes[0] = width * height;
    frame.sizes[1] = frame.sizes[2] = chromaPlaneSize(width, height);
    return p->inputVideoRawStream(frame, 0);
}

// Unlike the overload without a kind, this one makes no check of the conference or the share and
// returns 0 even when there is no video process.
int RRtcMasterControl::setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v,
                                         int width, int height, int kind)
{
    if (RRtcVideoProcessSeam *p = m_videoProcess.load())
        p->setVideoRawStream(y, u, v, width, height, kind);
    return 0;
}

// Takes the plane sizes from the caller instead of deriving them from width and height; returns 0
// in every case.
int RRtcMasterControl::setVideoRawStream(int width, int height, unsigned char *planes[3],
                                         int sizes[3])
{
    if (RRtcVideoProcessSeam *p = m_videoProcess.load())
        p->setVideoRawStream(width, height, planes, sizes);
    return 0;
}

// Hands the sound and its four parameters on unchanged, and returns 0 whether or not a video
// process took them.
int RRtcMasterControl::setOutputAudioFramePcm(const void *pcm, int a, int b, int c, int d)
{
    if (RRtcVideoProcessSeam *p = m_videoProcess.load())
        p->setOutputAudioFramePcm(pcm, a, b, c, d);
    return 0;
}

// Lets the callback fill the engine's buffer. When the frame is unusable or there is no callback,
// the buffer is left as it came.
void RRtcMasterControl::OnNeedAudioData(VimoroRtc::AudioFrame &frame)
{
    if (!frame.buffer || frame.samples <= 0 || frame.bytesPerSample <= 0 || frame.channels <= 0)
        return;
    // Widened before the first multiplication, as a product in int could overflow before it is
    // compared with the limit. For example, 480 samples of 2 bytes in 2 channels give 1920 bytes.
    // The limit is there because the callback takes the size as an int.
    const int64_t size = int64_t(frame.samples) * frame.bytesPerSample * frame.channels;
    if (size > INT32_MAX)
        return;
    if (RDaveVOCallback *ui = m_daveVoCallback.load())
        ui->onNeedAudioData(frame.buffer, static_cast<int>(size));
}

int RRtcMasterControl::startWatchLive(bool on)
{
    // Stores the new state and reads the old one in a single step, so a repeated call changes
    // nothing, and of two threads switching it on at once only one reaches the video process.
    if (m_watchingLive.exchange(on) == on)
        return 0;
    if (RRtcVideoProcessSeam *p = m_videoProcess.load())
        p->startWatchLive(on);
    return 0;
}

} // namespace RRtc
} // namespace Zq
