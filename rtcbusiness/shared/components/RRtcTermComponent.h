#pragma once

#include "messages/RMessageResult_t.h"
#include "messages/RTerminalInfo_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcComponent.h"
#include "rtcrecords/RResult.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace slothjson {
struct RTermsInfo_t;
struct RVideosDevInfo_t;
} // namespace slothjson

namespace Zq {
namespace RRtc {

// The terminals of the room as this library keeps them: the terms record
// (four fixed role slots, position 0 the local person, then the terminals
// in arrival order), the co-hosts, the holder of the local camera's
// control, and the local microphone through the engine. The record is
// reached from the facade's thread and the engine's event thread, so it is
// read and written only under the component's lock.
class RTCSHARED_EXPORT RRtcTermComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRtcTermComponent(slothjson::RTermsInfo_t *termsInfo);
    ~RRtcTermComponent() override;

    int componetType() const override;
    std::string getSignName() const override;

    // Empties the terms record and forgets the camera-control holder; the
    // co-hosts and the states kept for a rejoin stay.
    virtual void clearCacheData();
    virtual void setTermInfo(int role, const slothjson::RTerminalInfo_t &info);
    virtual void appendTermInfo(const slothjson::RTerminalInfo_t &info);
    // Once per meeting (until clearCacheData): the local user's own record
    // (the own terminal, the user's id and name, microphone and camera state
    // 0), so that his states can be kept like everybody's.
    void initLocalTermInfo(int termId);
    virtual bool getTermInfo(slothjson::RTerminalInfo_t &out, unsigned userId);
    virtual bool setTermInfo(const slothjson::RTerminalInfo_t &in, unsigned userId);
    // The suid (sign-extended) of the terminal; all bits set when unknown.
    virtual uint64_t getUserId(unsigned termId);
    virtual void removeTermInfo(unsigned termId);
    virtual void removeTermInfoByUserId(unsigned userId);
    virtual int getAudioState(uint64_t userId);
    // The raised or lowered hand of the terminal's record, as the conference
    // reports it; nothing for a terminal without one.
    virtual void updateHandUpState(unsigned termId, bool up);
    // The terminal's new name: in its record of the terms record, and as
    // its nick name in the conference cache (record or not).
    virtual void changeUserName(unsigned termId, const std::string &name);
    // A copy of the terms record.
    slothjson::RTermsInfo_t termsRecord() const;

    // False for an empty name and while no engine renames.
    virtual bool changeLocalName(const std::string &name);
    // 104 for user id 0; 102 when the local person is not chair or is the
    // user; 106 "DelParticipants fail" when the engine refuses.
    virtual slothjson::RMessageResult_t dropUser(uint64_t userId);
    // 104 with empty data without request; otherwise 100 with the terms record.
    virtual slothjson::RMessageResponse_t getTermList(slothjson::RMessage_t *request);
    // 104 without room component; 106 "sdk MuteAudio fail" /
    // "sdk UnMuteAudio fail" when the engine refuses.
    virtual slothjson::RMessageResult_t muteAudio();
    virtual slothjson::RMessageResult_t unmuteAudio();
    // The user's audio state (0 none, 1 on, 2 off) in the terms record and
    // the room, converted into the conference cache.
    virtual void updateAudioState(uint64_t userId, int state);
    // Another user's audio state (0 none, 1 on, 2 off): his record and,
    // converted, the conference cache; the room record is the own user's.
    virtual void updateUserAudioStateByUserId(uint64_t userId, unsigned state);
    // The nick name the conference cache holds for the user.
    virtual std::string selectTermNameBySuid(int suid);

    // Cameras of the users' records, states
    // 0 none, 1 open, 2 closed. The state of one camera of the user's
    // record, 0 for an unknown user or camera.
    virtual int getCameraState(uint64_t userId, const std::string &deviceId);
    // The camera's state and the user's video state in his record, then,
    // record or not, the converted state into every video source of his
    // terminal in the conference cache (the layout told).
    virtual void updateCameraState(uint64_t userId, const std::string &deviceId, int state);
    // Only the conference cache's step of updateCameraState.
    virtual void updateOtherTermCameraState(uint64_t userId, int channel, int state);
    // The own record's cameras become the listed ones, each closed (2); with
    // none the own video state is 0.
    virtual void updateLocalCameraDevices(const slothjson::RVideosDevInfo_t &cameras);
    // 106 "sdk setHandUp fail".
    virtual slothjson::RMessageResult_t setHandUp(bool up);

    // The local audio devices detached from the meeting and attached again
    // (RRtcTermComponentAudioLink.cpp): attaching acts only after a
    // detach (or a meeting entered detached), detaching only once; each
    // answers whether it acted.
    virtual bool connectAudio(bool mute);
    virtual bool disConnectAudio();
    virtual bool getIsDisConnectAudio();

    // Co-hosts: a set, so one revocation ends the role however often it
    // was granted.
    virtual void setCoHost(int op, const std::list<unsigned> &userIds, int notify);
    virtual void setCoHostResult(int op, unsigned errorCode);
    // The conference status's co-host list replaces the kept one.
    virtual void replaceCoHosts(const std::list<unsigned> &userIds);
    virtual bool getIsCoHost(uint64_t userId);
    virtual bool getOwnIsCoHost();
    // The local user made co-host: the conference status again and, in a
    // meeting with an audience, its list and presidium switch from the
    // service (RRtcTermComponentAudience.cpp). Another user's id asks
    // nothing.
    virtual void ReqAudientList(uint64_t userId);
    // The co-hosts' user ids, in ascending order (a copy).
    std::list<unsigned> coHostUserIds() const;

    // Camera control between terminals.
    virtual rudvane::RResult reqVideoControl(uint64_t userId, int op);
    virtual rudvane::RResult rspVideoControlApply(uint64_t userId, bool agree);
    // An application (0) or release (3) from another terminal's user.
    virtual void proecessVideoApply(uint64_t fromUserId, int op);
    virtual void proecessApplyResult(uint64_t fromUserId, int op, bool agree);
    // The user allowed to steer the local camera, -1 for none.
    int64_t videoCtrlUserId() const { return m_videoCtrlUserId.load(); }

    virtual void updateVideoAndAudioStateBeforeRejoin(bool rejoin, int videoState, int audioState);
    virtual void clearVideoAndAudioStateBeforeRejoin();
    std::vector<bool> selectVideoAndAudioStateBeforeRejoin() const;
    void setJoinMeetFlag(bool flag) { m_joinMeetFlag = flag; }

    // The local camera when the own terminal first appears in the terminal
    // list (once per meeting, until clearCacheData): no camera is state 0;
    // else it opens as the user chose at the join (where the meeting
    // carries video), or as it was before a rejoin, and stays closed
    // otherwise. The room record keeps the resulting state. The
    // microphone's start state is set where the join sets it.
    void initLocalTermDeviceState(bool enableAudio, bool enableVideo);
    // Whether the camera opens: on a rejoin (three saved flags, the first
    // set) the second flag, else the meeting's video and the join's choice.
    static bool openCameraAtJoin(const std::vector<bool> &stateBeforeRejoin, bool enableVideo,
                                 bool joinCameraOn);

private:
    // The local user: the one the last room entry named.
    static uint64_t localUserId();
    slothjson::RTerminalInfo_t *findBySuid(uint64_t userId) ZQ_REQUIRES(m_lock);
    slothjson::RTerminalInfo_t *findByTermId(unsigned termId) ZQ_REQUIRES(m_lock);
    slothjson::RMessageResult_t setMute(bool mute);

    // Audio-state records in the order their events happened, whichever
    // thread gets to write first: the facade's request takes its ticket
    // before it asks the engine, the engine's indication (which may be
    // handled on the engine's thread while the request is still inside the
    // engine) when it arrives. A record older than the one already written
    // for that user is dropped, so the last event decides.
    std::uint64_t takeAudioTicket();
    void writeAudioState(uint64_t userId, int state, std::uint64_t ticket, bool ownRoom = true)
        ZQ_EXCLUDES(m_audioOrderLock, m_lock);
    // The terms record as one log line.
    void printTermList() ZQ_EXCLUDES(m_lock);

    // Taken around the three audio-state writes (terms record, room record,
    // conference cache), never around an engine call.
    RMutex m_audioOrderLock ZQ_ACQUIRED_BEFORE(m_lock);
    std::uint64_t m_audioTickets ZQ_GUARDED_BY(m_audioOrderLock) = 0;
    std::map<uint64_t, std::uint64_t> m_audioWritten ZQ_GUARDED_BY(m_audioOrderLock);
    mutable RMutex m_lock;
    slothjson::RTermsInfo_t *const m_termsInfo ZQ_PT_GUARDED_BY(m_lock);
    std::set<unsigned> m_coHostUserIds ZQ_GUARDED_BY(m_lock);
    std::vector<bool> m_stateBeforeRejoin ZQ_GUARDED_BY(m_lock);
    std::atomic<int64_t> m_videoCtrlUserId{-1};
    std::atomic<bool> m_localTermInited{false};
    std::atomic<bool> m_localDevicesInited{false};
    std::atomic<bool> m_joinMeetFlag{false};
};

} // namespace RRtc
} // namespace Zq
