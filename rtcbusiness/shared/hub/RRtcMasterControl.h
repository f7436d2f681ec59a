#pragma once

#include "brokers/RBrokerSetting.h"
#include "messages/Lurmont_t.h"
#include "messages/Lurmonts_t.h"
#include "messages/RDevice_t.h"
#include "messages/RDevices_t.h"
#include "messages/REncodeParameter_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "messages/RPriPoint_t.h"
#include "messages/RRtcLayoutInfoRect_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RRtcLayoutInfos_t.h"
#include "messages/RRtcPollTables_t.h"
#include "messages/RRtcSDKZQLayoutInfo_t.h"
#include "messages/RRtcSDKZQTemplateLayouts_t.h"
#include "messages/RScreen_t.h"
#include "messages/RTermDevices_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcshared_export.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Zq {
class RRazUvodaItemState;
class RThreadWrapper;
namespace RMessage {
class RMessageProcessInterface;
}
namespace RAppBusiness {
class RRtcDataBaseMgrBusiness;
class RRtcLoginMgrBusiness;
class RRtcRosterLoadState;
class RRtcRostersMgrBusiness;
} // namespace RAppBusiness
namespace RRtc {

class RDaveVOCallback;
class RMessageBus;
class RMessageInterceptorInterface;
class RMessageProcessorInterface;
class RMessageSubscriberInterface;
class RRazUvodaCache;
class RRazUvodaMessageRouter;
class RRestfulThread;
class RRtcAppConfig;
class RRtcBusiness;
class RRtcConfigMgrBusiness;
class RRtcConfStateMgrBusiness;
class RRtcMeetingRestful;
class RRtcMeetingManagerCalls;
class RRestfulResultConsumer;
class LurmontBussiness;
class RRtcBusinessConfig;
class RRtcConferenceEngine;
class RRtcTerminalMgrBusiness;
class RRtcGroupMgrBusiness;
class RRtcAudiencemgrbusiness;
class RRtcExtenderManager;
class RRtcGuiManagerFront;
class RRtcLoginManagerFront;
class RRtcGuiMgrBusiness;
class RRtcLivesMgrBusiness;
class RRtcPushMsgBusiness;
class RRtcWebSocketForCloud;
class RRtcWebSocketServerForDebug;
class RTimerFactoryCustom;
class RWebSocketFactoryPP;
class RModeStepLogSink;

// What the master control asks of the video-selection thread, which a later
// part of the library supplies; until then the seam stays empty.
class RTCSHARED_EXPORT RRtcSelectionThreadSeam
{
public:
    virtual ~RRtcSelectionThreadSeam();
    virtual void resetPollTimer() = 0;
    // A network screen of that mode went away.
    virtual void extrlDisconnect(int modeId) = 0;
    // The network screens are being exchanged; the exchange ended.
    virtual void extrlExchanged(const slothjson::RUId2ModeIds_t &) {}
    virtual void extrlExchangedFinished(const slothjson::RUId2ModeIds_t &) {}
    // The network screens of these modes are ready.
    virtual void updateExtrFinished(const std::list<int> &) {}
    virtual bool isRunning() { return false; }
    virtual void start() {}
    virtual void stop() {}
    // The optional test thread beside the selection thread.
    virtual bool testThreadIsEnabled() { return false; }
    virtual bool testThreadIsRunning() { return false; }
    virtual void startTestThread() {}
    virtual void stopTestThread() {}
    // Something the selection depends on changed: the next pass sends.
    virtual void setSendMessageFlag() {}
    // What the layout topics tell the thread.
    virtual void sendMessage(bool) {}
    virtual void updateMeetingState(bool) {}
    // The call server holds none of this terminal's subscriptions any more
    // (the connection to it was lost and is made again): every source is
    // asked for afresh.
    virtual void forgetSubscriptions() {}
    virtual void updateVideoAndTransNetScreen(const std::string &) {}
    virtual void writeSDKScreenZQLayoutLog(const std::string &) {}
    virtual void setAudienceSelectVideo(const slothjson::Lurmont_t &, bool) {}
    // The step log the selection thread keeps, which the master control
    // hands to the mode manager; none where the thread keeps none.
    virtual std::shared_ptr<RModeStepLogSink> sysFilePtr() { return nullptr; }
};

// What the terminal processes ask of the terminal manager, which a later
// part of the library supplies.
class RTCSHARED_EXPORT RRtcTerminalManagerSeam
{
public:
    virtual ~RRtcTerminalManagerSeam();
    virtual void updateItemInfo(int termid, int fromType, int termType) = 0;
    virtual void itemAudioStateChanged(slothjson::RMessage_t *msg) = 0;
    virtual void itemNicknameChanged(slothjson::RMessage_t *msg) = 0;
    virtual void itemSpecialTypeChanged(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t
    itemVideoStateChanged_multiVideo(slothjson::RMessage_t *msg) = 0;
    virtual void itemHandUpStateChanged(slothjson::RMessage_t *msg) = 0;
    virtual void itemHandStateChanged(slothjson::RMessage_t *msg) = 0;
    virtual void allItemHandDown(slothjson::RMessage_t *msg) = 0;
    virtual void updateTermVideos(const slothjson::RTermDevices_t &devices) = 0;
    virtual void removeTermVideos(const slothjson::RTermDevices_t &devices) = 0;
    // The conference state manager's focus video of a terminal.
    virtual void setFocusVideo(std::uint32_t termId, int videoId) = 0;
    // Joins, leaves and lists, for the terminal manager and the conference
    // state manager both.
    virtual void itemJoin(const std::string &) {}
    virtual void updatePaticipants(slothjson::RMessage_t *) {}
    virtual void delPaticipants(slothjson::RMessage_t *) {}
    virtual void terminalListChanged(slothjson::RMessage_t *) {}
    virtual void itemLeave(slothjson::RMessage_t *) {}
    virtual void terminalLeave(slothjson::RMessage_t *) {}
    virtual void makeconfEnterAskAudientList(std::uint32_t) {}
    virtual void get_AskForPresidiumStatus() {}
    // The audio manager's.
    virtual void updateCurrentAudioState() {}
    // The camera manager's: the own terminal's cameras replaced (0, -1
    // before the own terminal is known), and the layout's speaker and local
    // view recomputed after a terminal's video state changed.
    virtual int updateLocalVideos(const slothjson::RDevices_t &) { return -1; }
    virtual void updateLayoutSpeakerAndLocal(std::uint32_t, const Zq::RRazUvodaItemState &) {}
    // The polling lists of the layout.
    virtual void updatePollList(const slothjson::RRtcPollTables_t &) {}
    // The conference state manager's: the conference mode changed.
    virtual void updateConfMode() {}
};

// What the extender manager asks of the mode manager, which a later part of
// the library supplies: the network screens the layout uses.
class RTCSHARED_EXPORT RRtcModeManagerSeam
{
public:
    virtual ~RRtcModeManagerSeam();
    // Where the layouts handed to the engine are logged (borrowed; none
    // stops the logging).
    virtual void setSysFilePtr(RModeStepLogSink *) {}
    virtual bool isScreenExist(const std::string &ip) = 0;
    // The screen of that address with its new size.
    virtual slothjson::RScreen_t updateScreen(const std::string &ip, int width, int height) = 0;
    // False when the mode manager refuses the screen.
    virtual bool addScreen(const slothjson::RScreen_t &screen) = 0;
    // The mode id the removed screen moved to, or -1 when it only hid (or
    // was refused).
    virtual int removeScreen(int modeId) = 0;
    virtual void removeScreenFinished() = 0;
    virtual void terminalVideoStateChanged(int) {}
    virtual void updateVideos() {}
    // Network screens exchanged their uids and modes.
    virtual void exchangedScreen(const slothjson::RUId2ModeIds_t &) {}
    // The network screens of these modes are ready to show their layouts.
    virtual void screenFinished(const std::vector<int> &) {}
    virtual void terminalJoin(const std::string &) {}
    virtual void terminalListChanged() {}
    virtual void terminalLeave(std::uint32_t) {}
    virtual void updateShareState(const std::string &, bool) {}
    // The end of a conference: its layouts and layout objects go.
    virtual void reset() {}
    // The screen and mode records of the layout (the cache keeps no screen
    // table yet; the mode manager holds the same records).
    virtual slothjson::RScreen_t selectScreenById(int id) = 0;
    virtual void storeScreen(const slothjson::RScreen_t &screen) = 0;
    virtual int selectModeStyle(int modeId) = 0;
    virtual void updateModeStyleByModeId(int modeId, int style) = 0;

    // ---- what the layout topics ask of the mode manager -------------------
    using Rects = std::vector<slothjson::RRtcLayoutInfoRect_t>;
    using LayoutIds = std::vector<std::string>;
    virtual bool isRunning() { return false; }
    virtual void start() {}
    virtual void useZQTemplateLayouts() {}
    virtual void modeLayoutProcess() {}
    virtual void setLocalLayout(int /*mode*/, int /*style*/, const Rects &, bool /*keepFlags*/) {}
    virtual void setMasterStyle(int) {}
    // -1 when there is none.
    virtual int getMasterStyle() { return -1; }
    virtual void setMasterLayout(int /*mode*/, int /*style*/, const Rects &, bool /*markChanged*/,
                                 bool /*resetThumbnail*/, bool /*focusCall*/)
    {}
    virtual void setSdkMasterLayout(const slothjson::RRtcLayoutInfo_t &, bool /*markChanged*/) {}
    virtual bool setSdkLayoutData(const slothjson::RRtcSDKZQLayoutInfo_t &) { return false; }
    virtual bool isChangedMasterLayout(int /*mode*/, int /*style*/, const Rects &) { return false; }
    virtual void cancelMasterLayout(int /*mode*/) {}
    virtual bool setLocalFocus(int /*mode*/, int /*style*/, const Rects &, int /*termId*/)
    {
        return false;
    }
    virtual bool cancelLocalFouse(bool /*restoreLayout*/, bool /*notify*/) { return false; }
    virtual void setSdkTemplateLayout(const slothjson::RRtcSDKZQTemplateLayouts_t &) {}
    // State 1 on, 2 off.
    virtual bool setLayoutThumbnail(int /*state*/, bool /*recompute*/) { return false; }
    // 0 when the key frame was asked for.
    virtual int requestIFrame(const std::string &) { return -1; }
    virtual void updateLayoutFilterState() {}
    virtual void screenCountChanged(const std::string &) {}
    virtual void updateGeometry(const std::string &) {}
    virtual void updateRectMinSize(const std::string &) {}
    // Queries: JSON text made by the mode manager.
    virtual std::string getScreenInfo() { return std::string(); }
    virtual std::string getScreenInfoByScreenId(int) { return std::string(); }
    virtual std::string getAllmodeData_V2() { return std::string(); }
    virtual std::string getmodeDataByMode_V2(int) { return std::string(); }
    virtual std::string getlayouts_V2(const LayoutIds &) { return std::string(); }
    virtual std::string getAllModeRects() { return std::string(); }
    virtual std::string getLayoutByMode(int) { return std::string(); }
    virtual std::string getSelectVideos() { return std::string(); }
    virtual std::string getAllmodeData() { return std::string(); }
    virtual std::string getmodeDataByMode(int) { return std::string(); }
    virtual std::string getlayouts(const LayoutIds &) { return std::string(); }
    virtual std::string getTermInfoByPoint(const slothjson::RPriPoint_t &) { return std::string(); }
    virtual bool getCurrentlayouts(const LayoutIds &, slothjson::RRtcLayoutInfos_t &)
    {
        return false;
    }
    virtual slothjson::RRtcLayoutInfo_t getlayout(const std::string &)
    {
        return slothjson::RRtcLayoutInfo_t();
    }
    // ---- what the conference process asks of the mode manager ------------
    // The layout shown now; its layout type is the master style (-1 none).
    virtual slothjson::RRtcLayoutInfo_t getCurrentDisplaylayouts()
    {
        slothjson::RRtcLayoutInfo_t none;
        none.layouttype = -1;
        return none;
    }
    // The thumbnail setting (1 on, 2 off).
    virtual int getLayoutThumbnail() { return 0; }
    // The chair moved from the first terminal to the second.
    virtual void updateMaster(std::uint32_t, std::uint32_t) {}
    // The conference named another speaker, locked or unlocked a video, or
    // started or ended a roll call (the texts are the messages' data).
    virtual void updateSpeakerStateChanged(const std::string &) {}
    virtual void updateLockVideoState(const std::string &) {}
    virtual void updateRollCallState(bool /*started*/) {}
    // ---- what the room's reconnect handling asks of the mode manager -----
    // The call server holds none of the layouts handed to it before (the
    // connection to it was lost and is made again): the chair's layout is
    // handed to it afresh, even where nothing in it changed.
    virtual void forgetMasterSyncLayout() {}
};

// What the layout topics ask of the layout business, which a later part of
// the library supplies.
class RTCSHARED_EXPORT RRtcLayoutBusinessSeam
{
public:
    virtual ~RRtcLayoutBusinessSeam();
    virtual slothjson::Lurmonts_t getLayouts(const slothjson::Lurmonts_t &layouts) = 0;
    virtual slothjson::Lurmont_t getLayout(const slothjson::Lurmont_t &layout) = 0;
    virtual slothjson::Lurmont_t getDefaultLayout(slothjson::RMessage_t *msg) = 0;
};

// What the push business asks of the audience manager, which a later part
// of the library supplies: leave the audience; 0 when that worked.
class RTCSHARED_EXPORT RRtcAudienceManagerSeam
{
public:
    virtual ~RRtcAudienceManagerSeam();
    virtual int AudienceLeave(const std::string &reason) = 0;
};

// What the GUI command process asks of the GUI manager, which a later part
// of the library supplies: the stored command table.
class RTCSHARED_EXPORT RRtcGuiManagerSeam
{
public:
    virtual ~RRtcGuiManagerSeam();
    virtual slothjson::RMessageResponse_t getCmdByType(slothjson::RMessage_t *msg) = 0;
    // False when the data is no command table.
    virtual bool updateCmds(const std::string &data) = 0;
};

// What the group process asks of the group manager and of the conference
// state manager, which later parts of the library supply. The int answers
// are 0 on success.
class RTCSHARED_EXPORT RRtcGroupManagerSeam
{
public:
    virtual ~RRtcGroupManagerSeam();
    virtual int getGroups(const std::string &data) = 0;
    virtual int updateAllGroup(const std::string &data) = 0;
    virtual int joinGroup(const std::string &data) = 0;
    virtual int termEnterGroup(const std::string &data) = 0;
    virtual int termLeaveGroup(const std::string &data) = 0;
    virtual slothjson::RMessageResponse_t termChangeGroup(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t removeTermFromGroup(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t leaveGroup(slothjson::RMessage_t *msg) = 0;
    // The conference state manager's.
    virtual int getWaitMembers() = 0;
    // The answer of a terminal's leave; the terminal process does not use it.
    virtual slothjson::RMessageResponse_t termLeave(slothjson::RMessage_t *)
    {
        return slothjson::RMessageResponse_t();
    }
};

// What the application and login processors ask of the login manager (and,
// after new login options, of the list managers), which later parts of the
// library supply. Defaults do nothing and report failure.
class RTCSHARED_EXPORT RRtcLoginManagerSeam
{
public:
    virtual ~RRtcLoginManagerSeam();
    virtual void loginIn(slothjson::RMessage_t *) {}
    virtual void disConnectWs() {}
    virtual void cleancatcheterminal() {}
    virtual slothjson::RMessageResponse_t updateAppState(slothjson::RMessage_t *msg);
    virtual std::string getDomain() { return std::string(); }
    virtual std::string getServerAddress() { return std::string(); }
    virtual slothjson::RMessageResponse_t getUserOptions(slothjson::RMessage_t *msg);
    virtual void checkVersion(slothjson::RMessage_t *) {}
    virtual void updateConfig(slothjson::RMessage_t *) {}
    virtual void checkCertCode(slothjson::RMessage_t *) {}
    virtual bool updateUserOptions(const std::string &) { return false; }
    virtual void deleteUserOptions(const std::string &) {}
    virtual void ConnectWs() {}
    // The push login's address and login (the user options' JSON form),
    // kept before the channel opens.
    virtual void ConnectWs(const std::string &) {}
    // The conference-list, rosters and lives managers' refreshes.
    virtual void getConferenceList(bool) {}
    virtual void getRosters(bool) {}
    virtual void getTermitList() {}
    virtual void getLives(bool) {}
};

// One raw picture handed to the engine for sending (kind 0: I420).
struct RRtcRawFrame
{
    int kind = 0;
    int width = 0;
    int height = 0;
    const unsigned char *planes[3] = {nullptr, nullptr, nullptr};
    int sizes[3] = {0, 0, 0};
};

// The local microphones' and speakers' manager of the main program's
// "action:device:" topics; the meeting library supplies it (through its
// engine port), elsewhere there is none.
class RTCSHARED_EXPORT RRtcAudioManagerSeam
{
public:
    virtual ~RRtcAudioManagerSeam();
    // The get and update requests of the audio topics.
    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) = 0;
    // "action:device:audio:state": the own terminal's audio state.
    virtual slothjson::RMessageResponse_t getAudioState(slothjson::RMessage_t *msg) = 0;
    // After a terminal list: the own microphone's state to the conference.
    virtual void updateCurrentAudioState() = 0;
    virtual void joinConferenceInitAudioState() = 0;
    virtual void pushAudioStateToUi() = 0;
};

// The local cameras' manager; the meeting library supplies it (through its
// engine port), elsewhere there is none.
class RTCSHARED_EXPORT RRtcCameraManagerSeam
{
public:
    virtual ~RRtcCameraManagerSeam();
    // Starts the poll of the local cameras.
    virtual void startGetDevices() = 0;
    // "action:device:cameras:init": the camera list built; 103 without a
    // manager that builds one.
    virtual slothjson::RMessageResponse_t cameraInit(slothjson::RMessage_t *msg);
    // "action:device:cameras:id": a camera plugged in; pulled out (the bus
    // code of the removal).
    virtual void videoDeviceadd(slothjson::RDevice_t) {}
    virtual int videoDeviceremove(slothjson::RMessage_t *) { return 103; }
    // The cameras' conference topics (video state, preview, join, leave);
    // 103 without a manager that serves them.
    virtual slothjson::RMessageResponse_t cameraTopic(slothjson::RMessage_t *msg);
    // A camera renamed: the bus code (103 without a manager that names
    // cameras).
    virtual int setCameraName(const slothjson::RDeviceOptions_t &) { return 103; }
    // The own camera opened or closed by the user; 103 without a manager.
    virtual slothjson::RMessageResponse_t videoDeviceOpen(slothjson::RMessage_t *msg);
    virtual slothjson::RMessageResponse_t videoDeviceClose(slothjson::RMessage_t *msg);
    // The mirror setting the capture applies.
    virtual void sendMessage_mirror(bool) {}
    // A listed camera's stored control (its port and protocol), taken back
    // into its options by its hardware id; nothing without a manager.
    virtual void restoreControl(slothjson::RDevice_t &) {}
};

// The video capture-device manager's opening and closing of a local camera
// (the engine's code, -1 without an engine or a conference); the meeting
// library's manager supplies it, elsewhere there is none.
class RTCSHARED_EXPORT RRtcVideoManagerSeam
{
public:
    virtual ~RRtcVideoManagerSeam();
    virtual int openDev(const slothjson::RVideoOptions_t &options) = 0;
    virtual int closeDev(const slothjson::RVideoOptions_t &options) = 0;
};

// What the master control forwards to the video process and to the engine's
// raw-stream input, which later parts of the library supply.
class RTCSHARED_EXPORT RRtcVideoProcessSeam
{
public:
    virtual ~RRtcVideoProcessSeam();
    virtual void inputLocalVideoStream(unsigned char *y, unsigned char *u, unsigned char *v,
                                       int width, int height, bool mirror) = 0;
    virtual int setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v, int width,
                                  int height, int kind) = 0;
    virtual int setVideoRawStream(int width, int height, unsigned char *planes[3],
                                  int sizes[3]) = 0;
    virtual int setOutputAudioFramePcm(const void *pcm, int a, int b, int c, int d) = 0;
    virtual void startWatchLive(bool on) = 0;
    // The engine conference's raw-stream input.
    virtual int inputVideoRawStream(const RRtcRawFrame &frame, int value) = 0;
    // The engine conference's encoder parameters; 0 when applied.
    virtual int setVideoEncodeParameter(const slothjson::REncodeParameter_t &) { return -1; }
    // The engine conference's dual video (shared content) stop; 0 when done.
    virtual int stopSendDualVideo() { return -1; }
    virtual void reqConfRollCallInfoStatus(int) {}
    virtual void onConfForceMute(bool) {}
    // The conference-control interface's layout operations; 0 accepted.
    virtual int changeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &) { return -1; }
    virtual int setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &) { return -1; }
    // A key frame of a terminal's video source; 0 when asked for.
    virtual int requestKeyFrame(int /*termId*/, int /*videoId*/) { return -1; }
    virtual int changeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &) { return -1; }
    // The frame rate the shared content goes at; 0 when taken.
    virtual int setSecondTargetFrameRate(int) { return -1; }
};

// The hub of the library: owns the router of first-generation messages, the
// message bus of second-generation ones, the push business, the cloud push
// client and the websocket and timer factories they use, and is the gate to
// the user interface (the callback). Requests enter through handleRMessage on
// the caller's thread; pushes leave through push_msg (at once) or push_msg_v2
// (queued for the push thread).
//
// Threads: requests and immediate pushes run on their callers' threads; the
// cloud client's I/O and timer threads deliver service pushes; the push
// thread delivers queued pushes. The callback pointer and the cache pointer
// are atomic; the last-push state is guarded by m_pushLock, the queue by
// m_queueLock; the owned objects are made by the constructor and released by
// the destructor only, after every thread that reaches them has stopped.
class RTCSHARED_EXPORT RRtcMasterControl
{
public:
    // Without cache, router, bus or factories: the form the business base
    // needs when it is tested on its own.
    RRtcMasterControl();
    // The full hub over the given cache (not owned; it outlives this object).
    explicit RRtcMasterControl(RRazUvodaCache *cache);
    virtual ~RRtcMasterControl();
    RRtcMasterControl(const RRtcMasterControl &) = delete;
    RRtcMasterControl &operator=(const RRtcMasterControl &) = delete;

    // ---- messages ------------------------------------------------------
    // Schema below 1: to "davevo" the callback's recv_msg, else the process
    // the router picks; schema 1 or more: the message bus. Without a handler
    // the default response (code 0, "rinvaliddes", "rinvaliddata").
    virtual slothjson::RMessageResponse_t handleRMessage(const slothjson::RMessage_t &msg);
    // Where a request from outside the library came from. A message's own
    // `from` is no right: the library's internal sender names ("rtcengine",
    // "razuvoda") pass sender checks, so outside input never keeps them.
    enum class SenderClass {
        UserInterface, // the facade's caller: internal names become "client"
        Debugger,      // the local debug server: always "debugserver"
    };
    // handleRMessage for a request from outside, its sender set by class.
    slothjson::RMessageResponse_t handleOutsideRMessage(const slothjson::RMessage_t &msg,
                                                        SenderClass sender);
    // Queues a push for the push thread (coalescing equal topics); always 0.
    virtual int push_msg_v2(const slothjson::RMessage_t &msg);
    // Hands a copy, its sender stamped "razuvoda", to the callback's
    // recv_push_msg on this thread and returns its answer; -1 without
    // callback. A current-layout or speaker push whose data equals the last
    // one delivered on its topic is dropped (answer 0).
    virtual int push_msg(const slothjson::RMessage_t &msg);
    // The same for a message its caller hands over: the message itself is
    // stamped and handed on, not a copy of it (a long text is copied only
    // into the kept last push of its topic). The receiver reads it as it
    // would read the copy; the caller may read it after, stamped.
    int pushOwnedMsg(slothjson::RMessage_t &msg);
    // The compact JSON text of a copy whose sender is "razuvoda" goes to the
    // callback's recv_msg; without callback the 102 "unknow" reply.
    virtual slothjson::RMessageResponse_t
    handle_message_to_davevo(const slothjson::RMessage_t &msg);
    virtual std::string sign();
    virtual void addSubscriber(RMessageSubscriberInterface *subscriber);
    virtual void addInterceptor(RMessageInterceptorInterface *interceptor);
    virtual int addRoute(const std::string &topic, RMessageProcessorInterface *processor);

    // One pass of the push thread: delivers the oldest queued push, outside
    // every lock. True when nothing was pending or the callback answered
    // non-zero.
    bool pushMsgProcess();
    // Announces a schema-1 notice of the endpoint to the bus subscribers.
    void notfiyNewMsg(const std::string &endpoint, const std::string &data);
    // Pushes queued and not yet delivered.
    std::size_t pendingPushCount() const;

    // ---- what the hub holds --------------------------------------------
    RRazUvodaCache *cache() const;
    RDaveVOCallback *daveVoCallback() const;
    // Not owned; a null pointer detaches. The caller keeps the callback alive
    // until it has registered another one or destroyed this object.
    void setDaveVOCallback(RDaveVOCallback *callback);
    RRazUvodaMessageRouter *router() const { return m_router.get(); }
    RMessageBus *messageBus() const { return m_bus.get(); }
    RRtcPushMsgBusiness *getPushMsgBusiness() const { return m_pushBusiness.get(); }
    RRtcWebSocketForCloud *clientForCloud() const;
    RWebSocketFactoryPP *webSocketFactory() const { return m_wsFactory.get(); }
    RTimerFactoryCustom *timerFactory() const { return m_timerFactory.get(); }
    // The debug server exists only after initWebSocketServer in a build
    // that enables it; the library holds no pad or extender server and no
    // monitor.
    RRtcWebSocketServerForDebug *webSocketServerForDebug() const;
    // Builds the debug server over the setting's websocket factory and
    // listens on 127.0.0.1:9898 (or `port`); false, and nothing built, unless
    // the build enables the debug server (QUENLOR_DEBUG_SERVER).
    bool initWebSocketServer(unsigned short port = 9898);
    void *webSocketServerForPad() const { return nullptr; }
    void *webSocketServerForExtender() const { return nullptr; }
    void *getMonitorThread() const { return nullptr; }

    // Kept; nothing reads it.
    void registerMsgProcess(RMessage::RMessageProcessInterface *process);
    RBrokerSetting setting() const;
    // Takes the setting unless it is this object's own, then creates the
    // cloud push client when the setting holds a websocket factory and no
    // client exists yet.
    void setSetting(const RBrokerSetting &setting);

    // Reads the video-selection thread's version from the cache's
    // configuration (the layout module's "version" of the RTC group), keeps
    // and answers it: "v2" without a cache, empty when the group, module or
    // property is missing. "v4" selects the version-4 selection thread.
    std::string getSelectVideoThreadVersion();
    std::string selectVideoThreadVersion() const;
    // The video-selection thread (not owned), supplied by its own part.
    RRtcSelectionThreadSeam *getVideoThread() const { return m_videoThread.load(); }
    void setVideoThread(RRtcSelectionThreadSeam *thread) { m_videoThread.store(thread); }
    // Makes the selection business of a configured version. The library
    // that holds the selection threads installs it when it loads; without
    // one the hub makes none.
    using SelectionThreadFactory = std::unique_ptr<RRtcSelectionThreadSeam> (*)(
        RRtcMasterControl *ctrl, const std::string &version);
    static void setSelectionThreadFactory(SelectionThreadFactory factory);
    // The selection business this hub made and owns; null without factory.
    RRtcSelectionThreadSeam *selectionThread() const { return m_selectionThread.get(); }
    // Stops and frees the selection business (its thread is joined). The
    // destructor does it first; a class derived from this one calls it in
    // its own destructor, as the thread makes virtual calls into this
    // object, whose type changes while the derived part is destroyed.
    // Called on the thread that owns this object.
    void releaseSelectionThread();
    // The same for every thread of this object that makes virtual calls into
    // it: the selection business is freed, the cloud client and debug server
    // closed, the push thread joined and the meeting's REST thread stopped
    // (its object stays until the destructor). A derived class calls this one
    // first in its destructor. On the owning thread; a second call does
    // nothing more.
    void stopThreadsCallingIn();
    RRtcLoginManagerSeam *getLoginMgrBusiness() const { return m_loginMgr.load(); }
    void setLoginManager(RRtcLoginManagerSeam *mgr) { m_loginMgr.store(mgr); }
    // What the login and rosters managers ask of the program that holds them:
    // the general, long-running and roster REST threads, the database
    // business and the rosters' load state. The hub owns none of them; a
    // master control that does answers them (none here, so the managers
    // drop their requests).
    virtual RRestfulThread *getRestfulThread() const { return nullptr; }
    virtual RRestfulThread *getLongTimerRestfulThread() const { return nullptr; }
    virtual RRestfulThread *getRestfulRosterThread() const { return nullptr; }
    virtual RAppBusiness::RRtcDataBaseMgrBusiness *getDbBrokerMgrBusiness() const
    {
        return nullptr;
    }
    virtual RAppBusiness::RRtcRosterLoadState *rosterLoadState() const
    {
        return m_rosterLoadState.get();
    }
    // The login and rosters managers this hub made (the full hub makes both
    // and installs the login manager as its login seam); null otherwise.
    virtual RAppBusiness::RRtcLoginMgrBusiness *loginManager() const
    {
        return m_loginManager.get();
    }
    // After the login process has stored new login options: the lists the
    // user sees are loaded again (here the rosters, the terminal list and
    // the lives).
    virtual void refreshAfterLoginOptions();
    RAppBusiness::RRtcRostersMgrBusiness *getRosterMgrBusiness() const
    {
        return m_rostersManager.get();
    }
    // The login manager's connect of the cloud push client for a service id
    // (the push server's address) and its disconnect; here the hub's own
    // client (nothing without one): connectTo, then logoutAndDisconnect.
    virtual void connectCloudPush(const std::string &serviceId);
    virtual void disconnectCloudPush();
    RRtcTerminalManagerSeam *getTermMgr() const { return m_termMgr.load(); }
    void setTerminalManager(RRtcTerminalManagerSeam *mgr) { m_termMgr.store(mgr); }
    RRtcGroupManagerSeam *getGroupMgr() const { return m_groupMgr.load(); }
    void setGroupManager(RRtcGroupManagerSeam *mgr) { m_groupMgr.store(mgr); }
    RRtcGuiManagerSeam *getGuiMgr() const { return m_guiMgr.load(); }
    void setGuiManager(RRtcGuiManagerSeam *mgr) { m_guiMgr.store(mgr); }
    RRtcModeManagerSeam *getModeMgr() const { return m_modeMgr.load(); }
    void setModeManager(RRtcModeManagerSeam *mgr) { m_modeMgr.store(mgr); }
    RRtcLayoutBusinessSeam *getLayoutBusiness() const { return m_layoutBusiness.load(); }
    // Makes the version-3 mode manager. It lives in the meeting library,
    // which installs its maker when it is loaded; where none is installed
    // (the main program) the master control makes no mode manager.
    using ModeManagerMaker = std::unique_ptr<RRtcModeManagerSeam> (*)(const RRtcBusinessConfig &);
    static void installModeManagerMaker(ModeManagerMaker maker);
    void setLayoutBusiness(RRtcLayoutBusinessSeam *b) { m_layoutBusiness.store(b); }
    RRtcExtenderManager *getRRtcExtenderManager() const { return m_extenderManager.get(); }
    // The conference state manager and the terminal-list manager this hub
    // made (the terminal manager is also the terminal seam unless another
    // was installed first).
    RRtcConfStateMgrBusiness *getConfMgr() const { return m_confStateMgr.get(); }
    // The meeting's own service requests (sign-in, votes, company settings);
    // null outside the full hub.
    RRtcMeetingRestful *meetingRestful() const { return m_meetingRestful.get(); }
    // The managers the side-event topics are handed to (lives, rosters, the
    // conference lists of the meeting REST object); null outside the full
    // hub.
    RRtcMeetingManagerCalls *meetingManagers() const { return m_meetingManagers.get(); }
    RRtcTerminalMgrBusiness *terminalMgrBusiness() const { return m_terminalMgr.get(); }
    // The group and audience managers this hub made (each is also its seam
    // unless another was installed first).
    RRtcGroupMgrBusiness *groupMgrBusiness() const { return m_groupMgrBusiness.get(); }
    RRtcAudiencemgrbusiness *audienceMgrBusiness() const { return m_audienceMgrBusiness.get(); }
    // The engine's conference calls: the ones bound to this hub (not owned;
    // a test binds them), else the engine port's conference facet; null:
    // every such call is refused.
    RRtcConferenceEngine *conferenceEngine() const;
    void setConferenceEngine(RRtcConferenceEngine *engine);
    // The businesses of this library the master control makes itself, and
    // the application configuration the configuration manager reads.
    RRtcAppConfig *appConfig() const { return m_appConfig.get(); }
    RRtcConfigMgrBusiness *getConfigMgr() const { return m_configMgr.get(); }
    RRtcLivesMgrBusiness *getLivesMgr() const { return m_livesMgr.get(); }
    RRtcGuiMgrBusiness *guiMgrBusiness() const { return m_guiMgrBusiness.get(); }
    // The listed sub-businesses in the order they were made (configuration,
    // GUI, lives, push message, rosters, login; the others come with their
    // own parts).
    std::list<RRtcBusiness *> subBusinesses() const { return m_subBusinesses; }
    // The audio devices' manager: the one installed, else the one this hub
    // had the engine port make; null without either.
    RRtcAudioManagerSeam *audiosManagerBusiness() const;
    // Not owned; null goes back to the hub's own.
    void setAudioManager(RRtcAudioManagerSeam *mgr) { m_audioMgr.store(mgr); }
    // The local cameras' manager the engine port made; null without one.
    RRtcCameraManagerSeam *cameraManagerBusiness() const { return m_cameraManager.get(); }
    // The video capture-device manager the engine port made; null without one.
    RRtcBusiness *videoDeviceManagerBusiness() const { return m_videoDeviceManager.get(); }
    // Its camera opening and closing: the one installed, else the one the
    // engine port made; null without either.
    RRtcVideoManagerSeam *getVideoManager() const;
    // Not owned; null goes back to the hub's own.
    void setVideoManager(RRtcVideoManagerSeam *mgr) { m_videoMgr.store(mgr); }
    // The audience manager (not owned), supplied by its own part.
    RRtcAudienceManagerSeam *getAudiencemgrbusiness() const { return m_audienceMgr.load(); }
    void setAudienceManager(RRtcAudienceManagerSeam *mgr) { m_audienceMgr.store(mgr); }
    // The selection thread's poll timer starts again; nothing without one.
    void resetSelectionPollTimer();

    // ---- media frames ---------------------------------------------------
    // Decoded pictures of other participants: the terminal id is rewritten
    // for 4K devices, audiences and the projector, the picture goes to the
    // callback and its size into the cache. Frames with an impossible size
    // or missing planes are dropped. Called at frame rate from the engine's
    // threads; no lock of its own, nothing allocated per frame.
    void onVideoDataRecieved(std::uint32_t id, int source, int flag, unsigned char *y,
                             unsigned char *u, unsigned char *v, int width, int height);
    void OnUserVideoStream(std::uint64_t suid, int source, VimoroRtc::ZQMediaData data,
                           VimoroRtc::ZQMediaFormat &format);
    void onNewFrameReceived(std::uint32_t id, int source, int flag,
                            const VimoroRtc::VideoFrame &frame);
    // Local pictures and live watching go to the video process.
    void inputLocalVideoStream(unsigned char *y, unsigned char *u, unsigned char *v, int width,
                               int height, bool mirror);
    // Sends the picture as the shared screen when this terminal shares on
    // the projector in a meeting; -1 otherwise.
    int setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v, int width,
                          int height);
    int setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v, int width,
                          int height, int kind);
    int setVideoRawStream(int width, int height, unsigned char *planes[3], int sizes[3]);
    int setOutputAudioFramePcm(const void *pcm, int a, int b, int c, int d);
    // The media layer wants audio: the frame's buffer goes to the callback
    // to be filled; nothing without a callback or a buffer.
    void OnNeedAudioData(VimoroRtc::AudioFrame &frame);
    int startWatchLive(bool on);
    bool bStartWatchLive() const { return m_watchingLive.load(); }
    RRtcVideoProcessSeam *getVideoProcess() const { return m_videoProcess.load(); }
    void setVideoProcess(RRtcVideoProcessSeam *process) { m_videoProcess.store(process); }
    // Width and height a frame may have: 1 to 16384 each.
    static bool isFrameSize(int width, int height);
    // ceil(w/2) x ceil(h/2): the size of one chroma plane of an I420 picture.
    static int chromaPlaneSize(int width, int height);

protected:
    // The cache belongs to the control core.
    void setCache(RRazUvodaCache *cache);

private:
    static bool pushMsgThreadProc(void *obj);
    // Waits a little for a queued push or the stop, then runs one pass.
    bool pushThreadPass();
    void startPushThread();
    void stopPushThread();
    void initWebSocketClientForCloud();
    // Makes the sub-businesses that exist in this library, in their order.
    void initSubbusiness();
    template <typename Record, typename TermOf>
    void coalesceByTerminal(slothjson::RMessage_t &found, const slothjson::RMessage_t &msg,
                            TermOf termOf) ZQ_REQUIRES(m_queueLock);
    // Forgets the last current-layout and speaker pushes.
    void resetLastPushes();

    std::atomic<RRazUvodaCache *> m_cache{nullptr};
    std::atomic<RDaveVOCallback *> m_daveVoCallback{nullptr};
    std::atomic<RMessage::RMessageProcessInterface *> m_registeredProcess{nullptr};
    std::atomic<RRtcSelectionThreadSeam *> m_videoThread{nullptr};
    // Made by initSubbusiness, freed first by the destructor: its thread
    // reaches the callback, the push business and the cache.
    std::unique_ptr<RRtcSelectionThreadSeam> m_selectionThread;
    std::atomic<RRtcVideoProcessSeam *> m_videoProcess{nullptr};
    std::atomic<RRtcAudienceManagerSeam *> m_audienceMgr{nullptr};
    std::atomic<RRtcModeManagerSeam *> m_modeMgr{nullptr};
    std::atomic<RRtcLayoutBusinessSeam *> m_layoutBusiness{nullptr};
    std::atomic<RRtcGuiManagerSeam *> m_guiMgr{nullptr};
    std::atomic<RRtcGroupManagerSeam *> m_groupMgr{nullptr};
    std::atomic<RRtcTerminalManagerSeam *> m_termMgr{nullptr};
    std::atomic<RRtcLoginManagerSeam *> m_loginMgr{nullptr};
    std::atomic<RRtcAudioManagerSeam *> m_audioMgr{nullptr};
    std::atomic<RRtcVideoManagerSeam *> m_videoMgr{nullptr};
    std::atomic<bool> m_watchingLive{false};
    mutable RMutex m_versionLock;
    std::string m_selectVideoThreadVersion ZQ_GUARDED_BY(m_versionLock) = "v2";

    // Made by the constructor, released by the destructor; read from any
    // thread between.
    std::unique_ptr<RWebSocketFactoryPP> m_wsFactory;
    std::unique_ptr<RTimerFactoryCustom> m_timerFactory;
    std::unique_ptr<RRtcAppConfig> m_appConfig;
    std::unique_ptr<RRtcConfigMgrBusiness> m_configMgr;
    std::unique_ptr<RRtcGuiMgrBusiness> m_guiMgrBusiness;
    std::unique_ptr<RRtcGuiManagerFront> m_guiFront;
    // Made in this order by initSubbusiness of the full hub, released in the
    // reverse order.
    std::unique_ptr<RAppBusiness::RRtcRosterLoadState> m_rosterLoadState;
    std::unique_ptr<RAppBusiness::RRtcRostersMgrBusiness> m_rostersManager;
    std::unique_ptr<RAppBusiness::RRtcLoginMgrBusiness> m_loginManager;
    std::unique_ptr<RRtcLoginManagerFront> m_loginFront;
    std::unique_ptr<RRtcLivesMgrBusiness> m_livesMgr;
    std::unique_ptr<RRtcTerminalMgrBusiness> m_terminalMgr;
    std::unique_ptr<RRtcConfStateMgrBusiness> m_confStateMgr;
    std::unique_ptr<RRtcGroupMgrBusiness> m_groupMgrBusiness;
    std::unique_ptr<RRtcAudiencemgrbusiness> m_audienceMgrBusiness;
    std::unique_ptr<RRtcMeetingRestful> m_meetingRestful;
    std::unique_ptr<RRtcMeetingManagerCalls> m_meetingManagers;
    // Hands the meeting REST thread's live-list answers to the lives manager.
    std::unique_ptr<RRestfulResultConsumer> m_livesConsumer;
    std::unique_ptr<RRtcModeManagerSeam> m_modeManager;
    // The selection thread's step log, held here as long as the mode
    // manager may write into it.
    std::shared_ptr<RModeStepLogSink> m_stepLog;
    std::unique_ptr<LurmontBussiness> m_lurmontBusiness;
    // The engine port's video process, made first; the seam holds it
    // unless a test put its own in before.
    std::unique_ptr<RRtcVideoProcessSeam> m_ownVideoProcess;
    std::unique_ptr<RRtcAudioManagerSeam> m_audioManager;
    std::unique_ptr<RRtcCameraManagerSeam> m_cameraManager;
    std::unique_ptr<RRtcBusiness> m_videoDeviceManager;
    std::atomic<RRtcConferenceEngine *> m_conferenceEngine{nullptr};
    std::list<RRtcBusiness *> m_subBusinesses;
    std::unique_ptr<RRtcPushMsgBusiness> m_pushBusiness;
    std::unique_ptr<RRtcExtenderManager> m_extenderManager;
    std::unique_ptr<RRazUvodaMessageRouter> m_router;
    std::unique_ptr<RMessageBus> m_bus;

    // Guards the broker setting and the cloud client's creation.
    mutable RRecursiveMutex m_lock;
    RBrokerSetting m_setting ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<RRtcWebSocketForCloud> m_cloudClient ZQ_GUARDED_BY(m_lock);
    std::atomic<RRtcWebSocketForCloud *> m_cloudClientPtr{nullptr};
    std::unique_ptr<RRtcWebSocketServerForDebug> m_debugServer ZQ_GUARDED_BY(m_lock);

    // The last delivered current-layout and speaker pushes, as received.
    // True when `msg` repeats the last one of its topic (it is then not
    // delivered); else `msg` is kept as the last one where its topic is one
    // of those.
    bool repeatsLastPush(const slothjson::RMessage_t &msg) ZQ_EXCLUDES(m_pushLock);
    mutable RMutex m_pushLock;
    slothjson::RMessage_t m_lastLayoutPush ZQ_GUARDED_BY(m_pushLock);
    slothjson::RMessage_t m_lastSpeakerPush ZQ_GUARDED_BY(m_pushLock);

    // Queued pushes, oldest first, and the push thread that delivers them.
    mutable RMutex m_queueLock;
    std::condition_variable m_queueChanged;
    std::list<slothjson::RMessage_t> m_pending ZQ_GUARDED_BY(m_queueLock);
    bool m_stopping ZQ_GUARDED_BY(m_queueLock) = false;
    bool m_pushThreadStarted ZQ_GUARDED_BY(m_queueLock) = false;
    std::unique_ptr<RThreadWrapper> m_pushThread;
};

} // namespace RRtc
} // namespace Zq
