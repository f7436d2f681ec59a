#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RStopSignal.h"
#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Zq::RRtc {

class RRazUvodaCache;
class RRtcCameraManagerSeam;
class RRtcConfStateMgrBusiness;
class RRtcExtenderManager;
class RRtcTerminalMgrBusiness;
} // namespace Zq::RRtc

namespace slothjson {
struct RUserShareOperate_t;
} // namespace slothjson

namespace Zq::RRtc {

// The message process of the conference topics: joining and leaving, the
// conference states and indexes, the rejoin and the server errors. Each
// action (0 get, 1 update, 2 remove) has its own table of topics, compared
// by exact text; the first row of a topic decides. Topics no row takes
// are offered to the further processes (conference control, selection
// table, before joining), and answer 101 "unableprocess" when none takes
// them; the base only owns those processes.
//
// Threads: the facade's caller for user requests, the engine's event
// thread for engine events. The handlers keep no state of their own but
// the extender-screen members under `m_lock`.
class RTCSHARED_EXPORT RRtcConferenceProcess : public RRtcRoutedProcess
{
public:
    using Handler =
        slothjson::RMessageResponse_t (RRtcConferenceProcess::*)(slothjson::RMessage_t *);
    // One table row: the topic and the handler's name and body.
    struct Row
    {
        const char *topic;
        const char *name;
        Handler handler;
    };

    explicit RRtcConferenceProcess(RRtcMasterControl *ctrl);
    ~RRtcConferenceProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

    // The dispatch tables, in the order they are compared.
    static const std::vector<Row> &getTable();
    static const std::vector<Row> &updateTable();
    static const std::vector<Row> &removeTable();
    // The name of the handler the first row of that topic names; empty when
    // no row of the action's table takes it.
    static std::string handlerName(int action, const std::string &topic);

    // ---- joining, leaving, rejoin and server errors ------------------------
    slothjson::RMessageResponse_t update_conference_enter(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_conference_enter_audience(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t remove_conference_id(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t remove_conference_id_audience(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t remove_conference_chairend(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_server_error(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateTimeOutRejoin(slothjson::RMessage_t *msg);
    void clearConferenceStatus(slothjson::RMessage_t *msg);
    void leave_meeting();
    void leave_meeting_for_rejoin();
    void leave_meeting_to_wait_area();
    slothjson::RMessage_t make_conference_leave_msg(unsigned code, const std::string &text);

    // ---- conference states, modes and indexes ------------------------------
    slothjson::RMessageResponse_t get_conference_sdkstatus(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_conference_states(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_conference_index(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t get_conference_focus(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_conference_all_status(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_confMode(slothjson::RMessage_t *msg);
    // Before the chair is handed over in chair mode, the conference leaves
    // chair mode (unless the new chair's terminal type keeps it).
    void reset_conf_mode_for_master(std::uint32_t newMaster);
    void notify_davevo_subscribers(const std::string &topic, const std::string &data);

private:
    using Index = std::unordered_map<std::string, Handler>;
    static const Index &indexOf(int action);
    slothjson::RMessageResponse_t dispatch(int action, slothjson::RMessage_t *msg);

    RRtcConfStateMgrBusiness *confMgr() const;
    RRtcTerminalMgrBusiness *termMgr() const;
    void post(const char *endpoint, int action, const std::string &data);
    void postRequest(const slothjson::RMessage_t &msg);

    // ---- rows ---------------------------------------------------------------
    slothjson::RMessageResponse_t join_answer(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t audience_join_answer(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t remove_conference(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t remove_group_terminal(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t stop_rejoin(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t start_meeting(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t join_meeting(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t conference_info(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t my_role(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t is_master(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t workshop_identity(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t drop_terminal(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t conf_status(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_master(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t subtitle_permissions(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t subtitle_transenable(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t modeResult(const slothjson::RMessage_t &msg, int detail, int mode,
                                             const std::string &text);
    slothjson::RMessageResponse_t update_conference_all_mute(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_conference_force_mute(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_focus(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t mark_changed(slothjson::RMessage_t *msg);
    // ---- sharing ------------------------------------------------------------
    slothjson::RMessageResponse_t update_conference_apply_share(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_conference_stop_share(slothjson::RMessage_t *msg);
    // Pauses a running share and resumes a paused one.
    slothjson::RMessageResponse_t update_conference_pause_share(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_conference_repaly_share(slothjson::RMessage_t *msg);
    // The share states the engine reports.
    slothjson::RMessageResponse_t share_state(slothjson::RMessage_t *msg);
    // ---- marks on a shared screen (RRtcConferenceMarks.cpp) ---------------
    // The own terminal's mark goes to the engine; the engine's report of
    // another terminal's mark goes to the facade's subscribers.
    slothjson::RMessageResponse_t update_conference_mark_share(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t mark_info(slothjson::RMessage_t *msg);
    void notifyShare(const slothjson::RUserShareOperate_t &event);
    // The sharer role (0 none); the mode manager hears of a change.
    void changeSharer(std::uint32_t termId, const std::string &data);
    void setProjector(int state);
    // Share permissions, cascaded shares and the media file's audio
    // (RRtcConferenceSharePermissions.cpp).
    slothjson::RMessageResponse_t update_conference_share_permission(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t termin_conference_share_permission(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t share_permissions_report(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t cascade_share_state(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getMoreAudioFrameData(slothjson::RMessage_t *msg);
    // The subtitle's start and end (RRtcConfStateMgrSubtitle.cpp).
    slothjson::RMessageResponse_t start_subtitle(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t stop_subtitle(slothjson::RMessage_t *msg);
    // Another terminal's cameras and the stream statistics
    // (RRtcConferenceStreams.cpp).
    slothjson::RMessageResponse_t update_term_cameras(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t stream_infos_switch(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t send_stream_infos(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t recv_stream_infos(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t call_invite(slothjson::RMessage_t *msg);
    // Roll call and the smaller meeting features, handed to the
    // conference-state manager (RRtcConfStateMgrMeetingFeatures.cpp).
    slothjson::RMessageResponse_t roll_call(slothjson::RMessage_t *msg);
    // The no-video filter lifted for a roll call's run, given back at its end.
    void keepFilterAcrossRollCall(RRazUvodaCache &c, bool started);
    slothjson::RMessageResponse_t meeting_feature(slothjson::RMessage_t *msg);
    // The audio devices and the camera status (RRtcConfStateMgrDevices.cpp).
    slothjson::RMessageResponse_t device_request(slothjson::RMessage_t *msg);
    // The engine's active speakers (RRtcConfStateMgrSpeakers.cpp).
    slothjson::RMessageResponse_t speaker_update(slothjson::RMessage_t *msg);
    // The engine's share state and sharer (RRtcConferenceProjector.cpp).
    slothjson::RMessageResponse_t projector_state(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t sharer_index(slothjson::RMessage_t *msg);
    // The own microphone appearing or going (RRtcConferenceAudioChange.cpp).
    slothjson::RMessageResponse_t update_audiochanged(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t camera_joinmeeting_init(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t empty_success(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t plain_success(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t unable(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t nonsupport(slothjson::RMessage_t *msg);

    // The camera list's topics, handed to the master control's camera
    // manager (RRtcConferenceProcessCameras.cpp).
    slothjson::RMessageResponse_t camera_init(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t update_device_camera(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t remove_device_camera(slothjson::RMessage_t *msg);
    // A removed camera leaves the own terminal's locked videos; the chair's
    // last one moves the focus to the terminal's primary video.
    void releaseLockedVideo(int videoId);
    // The cameras' conference topics (video state, preview, join, leave).
    slothjson::RMessageResponse_t camera_topic(slothjson::RMessage_t *msg);

    // ---- the own cameras and the extender screens
    // (RRtcConferenceCameraRows.cpp) ------------------------------------------
public:
    // The extender-screen readiness as the rows left it, for the window's
    // delivery and for tests.
    struct ExtenderReadiness
    {
        bool screensFinished = false;
        bool waiting = false;
        std::map<int, bool> modeFinished;
        std::vector<int> screenIds;
    };
    ExtenderReadiness extenderReadiness() const ZQ_EXCLUDES(m_lock);
    // One pass of the extender-init thread ("RExtrInitThread", every
    // 100 ms): once the extenders wait, the ready screens are delivered when
    // every known mode is ready or after six passes with those that are;
    // true when it delivered.
    bool extrlInitProcess() ZQ_EXCLUDES(m_lock);
    // True once the first ready report started the thread.
    bool extrThreadStarted() const;
    // Off: the ready reports start no thread and the caller runs the passes
    // (tests count the passes instead of waiting for them).
    void setExtrInitThreadEnabled(bool enabled);
    // The clock the thread waits on between passes (not owned; it outlives
    // this process). Set before the first ready report.
    void setExtrClock(Zq::RClock &clock) { m_extrClock.store(&clock); }
    // Ends the extender-init thread and waits for it: the conference that
    // waited for its extenders is over. The next ready report starts one
    // again.
    void stopExtrInitThread();

private:
    RRtcCameraManagerSeam *cameraManager() const;
    RRtcExtenderManager *extenderManager() const;
    // Posts "action:device:cameras:id:status" with the value; the posted
    // message.
    slothjson::RMessage_t push_camera_status(bool on);
    slothjson::RMessageResponse_t rename_camera(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t open_own_camera(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t close_own_camera(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t exchange_screens(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extender_id(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extender_diswork(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extender_disconnect(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extender_init(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extender_finished(slothjson::RMessage_t *msg);
    // The screen of the data (when it is one) waits again for its mode.
    void extenderModeGone(const std::string &data) ZQ_EXCLUDES(m_lock);
    void markExtenderFinished(int modeId) ZQ_REQUIRES(m_lock);
    void startExtrInitThread();

    // ---- reads of the cached conference state, the extender's reads and
    // the share cards (RRtcConferenceCachedReads.cpp,
    // RRtcConferenceShareCards.cpp) -----------------------------------------
    // The share permission and the roll call as the cache keeps them.
    slothjson::RMessageResponse_t share_permissions_read(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t roll_call_read(slothjson::RMessage_t *msg);
    // Which terminal each rendered rectangle shows: of every shown mode, or
    // of the one mode the request names.
    slothjson::RMessageResponse_t rect2terms(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t rect2terms_id(slothjson::RMessage_t *msg);
    // The extender's information and heartbeat, answered by the extender
    // manager.
    slothjson::RMessageResponse_t extender_info(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t extender_heartbeat(slothjson::RMessage_t *msg);
    // The address a share card joins by: the conference and its password as
    // asked, the service's addresses as the cache keeps them.
    slothjson::RMessageResponse_t share_address(slothjson::RMessage_t *msg);
    // The share card's start and list requests, handed to the meeting
    // window.
    slothjson::RMessageResponse_t share_card(slothjson::RMessage_t *msg);

    // The further processes (owned by the base), in the order they are tried.
    std::vector<RMessage::RMessageProcess *> m_further;

    // The extender-screen state the leave resets.
    mutable RMutex m_lock;
    bool m_extrScreensFinished ZQ_GUARDED_BY(m_lock) = false;
    bool m_extrWaiting ZQ_GUARDED_BY(m_lock) = false;
    int m_extrWaitTicks ZQ_GUARDED_BY(m_lock) = 0;
    std::map<int, bool> m_extrModeFinished ZQ_GUARDED_BY(m_lock);
    std::vector<int> m_extrScreenIds ZQ_GUARDED_BY(m_lock);
    // Made and started by the first ready report of a bus handler, stopped
    // by the conference's end or the destructor.
    std::thread m_extrInitThread ZQ_GUARDED_BY(m_extrThreadLock);
    // Cuts that thread's wait short when it is to end; each thread has its
    // own, which it holds too.
    std::shared_ptr<Zq::RStopSignal> m_extrStop ZQ_GUARDED_BY(m_extrThreadLock);
    std::atomic<Zq::RClock *> m_extrClock{&Zq::RClock::system()};
    std::atomic<bool> m_extrThreadStarted{false};
    std::atomic<bool> m_extrThreadEnabled{true};
    RMutex m_extrThreadLock;
};

} // namespace Zq::RRtc
