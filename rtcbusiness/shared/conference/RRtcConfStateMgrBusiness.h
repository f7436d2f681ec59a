#pragma once

#include "messages/RConferences_t.h"
#include "messages/RDevices_t.h"
#include "messages/RLiveInfo_t.h"
#include "messages/RLockVideoOptions_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Zq {
class RRtcConfStatus;
}

namespace Zq::RRtc {

class RRtcConferenceEngine;

// The conference activity the cache keeps.
enum eRtcConfActivity : int {
    eRtcConfActivity_Idle = 0,
    eRtcConfActivity_Joining = 1,
    eRtcConfActivity_InMeeting = 2,
    eRtcConfActivity_Exited = 3,
    eRtcConfActivity_WaitArea = 4,
    eRtcConfActivity_ToPresidium = 5,
    eRtcConfActivity_ToAudience = 6,
};

// Owns the life of one conference on this terminal: starts and joins
// meetings through the REST thread, enters, leaves and rejoins through the
// engine, and keeps the conference-wide roles and switches in the cache in
// step with the meeting user interface, which learns every change from a
// push. Every setter pushes only a value the cache actually stored.
//
// Threads: called from the bus thread, the engine's event thread and the
// REST thread. All conference state lives in the cache (each access atomic
// by itself); the three members of its own are atomics.
class RTCSHARED_EXPORT RRtcConfStateMgrBusiness : public RRtcBusiness, public RRestfulResultConsumer
{
public:
    explicit RRtcConfStateMgrBusiness(RRtcBusinessConfig config);
    ~RRtcConfStateMgrBusiness() override;

    std::string sign() override;

    // The engine calls go here (not owned); null: every call answers -1.
    void setEngine(RRtcConferenceEngine *engine);
    // The REST join's secret key, also used as the service id when the
    // before-joining infos name none. Unless set here, the configured key
    // of the public cache, else the built-in default. Never logged.
    void setDefaultSecretKey(const std::string &key);

    // ---- activity, roles and switches -----------------------------------
    void setConfActivity(int activity);
    void checkmySelfRole();
    slothjson::RMessageResponse_t getMyRole(slothjson::RMessage_t *request);
    void setMySelf(std::uint32_t termId);
    // True when it changed the stored chair; previous: the chair before.
    bool setMaster(std::uint32_t termId, std::uint32_t *previous = nullptr);
    // The user of a terminal in the cache; 0 for no terminal (no chair yet).
    int suidOf(std::uint32_t termId);
    void reset();
    void reset_enter_wait();
    void notfiyMsg(const std::string &topic, const std::string &data);
    void setLockId(const slothjson::RLockVideoOptions_t &options);
    void setSpeackerId(std::uint32_t termId);
    void setSpeacker2Id(std::uint32_t termId);
    void setLayoutSpeakerId(std::uint32_t termId);
    void setRecordState(int state);
    void setLiveState(const slothjson::RLiveInfo_t &info);
    void setProjectorId(std::uint32_t termId);
    void setProjectorState(int state, bool force);
    int getWaitMembers();
    bool waitMembersLoaded() const { return m_bWaitMembersLoaded.load(); }
    std::uint32_t selfRole() const { return m_nSelfRole.load(); }

    // ---- start, join, entry and rejoin ----------------------------------
    slothjson::RMessageResponse_t startMeeting(slothjson::RMessage_t *request);
    slothjson::RMessageResponse_t joinMeting(slothjson::RMessage_t *request);
    void updateRestfulStartMeetingEnd(const slothjson::RMessageResponse_t &response);
    void updateRestfulJoinMeetingEnd_V2(const slothjson::RMessageResponse_t &response);
    int conference_enter_sdk(const slothjson::RMessageResponse_t &response);
    int update_conference_enter_audience(const slothjson::RMessageResponse_t &response);
    slothjson::RMessageResponse_t updateRspJoinConf(slothjson::RMessage_t *message);
    slothjson::RMessageResponse_t updateRspJoinCASConf(slothjson::RMessage_t *message);
    void makeconfEnterResult(int code, const std::string &des, const std::string &successDes);
    void makeconfEnterWaitResult(int code, const std::string &des);
    void makeaudientconfEnterResult(int code, const std::string &des);
    void rejoinConference();
    void pushmessage_enterRejoinConference(int attempt, int allowed);
    void stopRejoinConference();
    bool rejoinStopRequested() const { return m_bStopRejoinMeeting.load(); }

    // ---- leaving, dropping and server errors ----------------------------
    slothjson::RMessageResponse_t exitConf(slothjson::RMessage_t *request);
    slothjson::RMessageResponse_t exitConference(int chairEnd, const std::string &reason,
                                                 const slothjson::RMessage_t &request);
    void terminalLeave(slothjson::RMessage_t *message);
    void setTerminalLeave(std::uint32_t termId);
    virtual void delPaticipants(slothjson::RMessage_t *message);
    slothjson::RMessageResponse_t dropTerminal(slothjson::RMessage_t *request);
    slothjson::RMessageResponse_t updateServerError(slothjson::RMessage_t *request);
    bool setUserCmdToEngine(int argc, const char *const *argv);

    // ---- terminal list, status, mode, master, call waiting, lock --------
    void terminalListChanged(slothjson::RMessage_t *message);
    slothjson::RMessageResponse_t updateConfStatus(slothjson::RMessage_t *request);
    void updateConfStatus(const RRtcConfStatus &status);
    // The engine's whole status.
    void updateConfStatus(const slothjson::RConferences_t &conferences);
    void updateConfMode(slothjson::RMessage_t *message);
    slothjson::RMessageResponse_t updateMaster(slothjson::RMessage_t *request);
    // When the own terminal has just become the master of an audience
    // conference it did not enter as master: asks the service for the
    // audience list and the presidium-ask switch.
    void makeaudientRequest(std::uint32_t previousMaster, std::uint32_t own,
                            std::uint32_t newMaster);
    slothjson::RMessageResponse_t getConferenceInfo(slothjson::RMessage_t *request);
    void setCallWaitState(bool waiting);
    slothjson::RMessageResponse_t updateCallWait(slothjson::RMessage_t *request);
    slothjson::RMessageResponse_t updateLockConf(slothjson::RMessage_t *request);
    // The engine's report of the cloud recording (RRtcConfStateMgrRecording.cpp):
    // kept, handed on and told to the room's subscribers; 104 for a body
    // that does not read.
    slothjson::RMessageResponse_t updateconferencerecordstatus(slothjson::RMessage_t *message);
    // The engine's report of the live broadcast (same file): its state,
    // settings and play address kept in the conference status, handed on
    // and told to the subscribers of the live state and of its settings;
    // 104 for a body that does not read.
    slothjson::RMessageResponse_t updateconferencelivestatus(slothjson::RMessage_t *message);
    // A lock or unlock of the focus video (the chair's or a co-host's), or
    // the engine's report of one.
    slothjson::RMessageResponse_t updateFocusVideoState(slothjson::RMessage_t *request);
    // Annotation of the shared content: the chair's or a co-host's switch,
    // the engine's report of it, and annotation information.
    slothjson::RMessageResponse_t updateAllowedMark(slothjson::RMessage_t *request);
    void update_state_markChanged(slothjson::RMessage_t *request);
    void update_markInfo(slothjson::RMessage_t *request);

    // REST results routed to this manager.
    void restfulResult(const std::string &call, const slothjson::RMessageResponse_t &response,
                       const slothjson::RMessage_t &request) override;

    // The service's answers to the sign-in and vote requests, each handed
    // to the room callback once: the result part as the result (failure
    // when the answer does not decode) and the answer as the payload
    // (RRtcConfStateMgrSignVote.cpp). False: `call` is none of them.
    bool signVoteResult(const std::string &call, const slothjson::RMessageResponse_t &response);

    // The service's answers to the audience list and to the transcription
    // notices' subscription (RRtcConfStateMgrServiceAnswers.cpp): the list's
    // change is relayed to the window and the room's subscribers; the
    // subscription's outcome is the result of the switch-on (0, or the
    // service's code and text). False: `call` is neither.
    bool serviceAnswerResult(const std::string &call,
                             const slothjson::RMessageResponse_t &response);
    void reportTranscriptionSwitchOn(int code, const std::string &reason);

    // The chair's or a co-host's subtitle over the conference, and its end,
    // through the engine (RRtcConfStateMgrSubtitle.cpp).
    slothjson::RMessageResponse_t start_conference_subtitle(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t stop_conference_subtitle(slothjson::RMessage_t *msg);

    // The engine's receive statistics: kept and pushed to the meeting window
    // (RRtcConferenceStreams.cpp). Only "rtcengine" reports them; a report
    // that does not decode changes nothing.
    slothjson::RMessageResponse_t updateRecvStreamInfos(slothjson::RMessage_t *msg);

    // The chair's or a co-host's call-out to an H.323 or SIP device,
    // completed from the login and meeting and queued for the service; the
    // reply names the call, never the key or token it carries
    // (RRtcConfStateMgrCallInvite.cpp).
    slothjson::RMessageResponse_t setMeetingCallInvite(slothjson::RMessage_t *msg);

    // The older device door (RRtcConfStateMgrDevices.cpp): the local audio
    // devices through the engine's audio-device interface, answered with
    // the engine's failure at level 106 and the operation's text; the
    // camera-status change is not carried out here.
    slothjson::RMessageResponse_t audioDeviceNamesInput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t audioDeviceNamesOutput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceInput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceOutput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceInput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceOutput(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceInputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changeCurrentAudioDeviceOutputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t speakTest(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t changevideoDeviceStatus(slothjson::RMessage_t *msg);

    // The older door's cameras (RRtcConfStateMgrCameraDevices.cpp): a
    // camera's preview opened (state 2) or closed (state 1) through the
    // master control's video manager, its new state kept in the cache's
    // camera list; the open and close of a listed device (103, nothing
    // done), the stored profile and the cache's camera list replaced (0).
    slothjson::RMessageResponse_t cameraPreview(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t videoDeviceOpen(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t videoDeviceClose(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t setProfile(slothjson::RMessage_t *msg);
    int updateVideoList(const slothjson::RDevices_t &devices);
    // The camera names and their states are the camera manager's to list:
    // this door answers nonsupport (103) for both.
    slothjson::RMessageResponse_t videoDeviceNamesList(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getvideoDeviceStatus(slothjson::RMessage_t *msg);
    // The network's quality through the engine port (1 good, 0 fair, 2
    // poor), the engine's failure "GetNetWorkStatusNotify" otherwise; the
    // volume reads and the microphone test as the audio devices' manager
    // answers them (103 without one) (RRtcConfStateMgrDevices.cpp).
    slothjson::RMessageResponse_t netWorkStatus(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceOutputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t currentAudioDeviceInputVolume(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t micTest(slothjson::RMessage_t *msg);

    // The locked video, the active speakers and the conference lock's state
    // (RRtcConfStateMgrSpeakers.cpp): the chair's lock of one video (the
    // engine's answer, stored on success), an active-speaker list from the
    // engine, and the lock stored and pushed when it changes.
    int setFocusVideo(std::uint32_t lockId, int srcId);
    void updateSpeaker(const std::string &text);
    void setLockConfState(bool locked);

    // The smaller meeting features (RRtcConfStateMgrMeetingFeatures.cpp):
    // the service's answers to the presidium requests, the dictionary and
    // the call-out (false: `call` is none of them); roll call as the engine
    // reports it; the AI video settings and status, face recognition and
    // table cards.
    bool meetingFeatureResult(const std::string &call,
                              const slothjson::RMessageResponse_t &response);
    slothjson::RMessageResponse_t updateRollCallStatus(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateRollCallState(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateRollCallTermInfo(slothjson::RMessage_t *msg);
    // A called terminal's result (passed or not), kept with the roll call's
    // state and pushed to the meeting window.
    slothjson::RMessageResponse_t updateRollCallTermResult(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateRollCallBroadcast(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getAIVideoConfig(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateAIVideoConfig(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t initAIVideoConfig(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getAiStatus(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateFaceRecognition(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t getTableCards(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateTableCards(slothjson::RMessage_t *msg);

    // The engine's sharer and share state ({"kvalue": terminal id or
    // state}); a body that does not decode changes nothing
    // (RRtcConferenceProjector.cpp).
    slothjson::RMessageResponse_t updateProjector(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t updateProjectorState(slothjson::RMessage_t *msg);

private:
    // The own terminal is chair or co-host.
    bool chairOrCoHost();
    RRtcConferenceEngine *engine() const;
    std::string defaultSecretKey() const;
    // Pushes {sign "conference", endpoint, to, from, schema 0, action 1}.
    void pushState(const char *endpoint, const char *to, const char *from, const std::string &data);
    // Resets the rejoin counters and the saved audio/video state.
    void endRejoin();
    // Queues a message on the master control's REST thread; false when
    // there is none or it refused.
    bool queueRest(const slothjson::RMessage_t &msg);

    std::atomic<std::uint32_t> m_nSelfRole{0};
    // One chair change at a time: the user's hand-over runs on the caller's
    // thread, the terminal list and the engine's event on the engine's, and
    // each reads the chair, sets it and tells the room as one step.
    // Recursive: setting the chair pushes the state to the embedder, which
    // may ask this business again on the same thread.
    RRecursiveMutex m_chairLock;
    struct HandOver
    {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
    };
    // The user's hand-over the room has already heard of, until the engine
    // confirms it or the next terminal list arrives: a list sent before the
    // call server applied it still shows the old chair and is not announced.
    HandOver m_handOver ZQ_GUARDED_BY(m_chairLock);
    std::atomic<bool> m_bWaitMembersLoaded{false};
    std::atomic<bool> m_bStopRejoinMeeting{false};
    std::atomic<RRtcConferenceEngine *> m_engine{nullptr};
    // Held through one rejoin step (queue the join, announce the attempt).
    RMutex m_rejoinStepLock;
    mutable RMutex m_keyLock;
    std::string m_secretKey ZQ_GUARDED_BY(m_keyLock);
    bool m_secretKeySet ZQ_GUARDED_BY(m_keyLock) = false;
};

} // namespace Zq::RRtc
