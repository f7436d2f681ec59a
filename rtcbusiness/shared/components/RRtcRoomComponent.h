#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcComponent.h"
#include "rtcbusiness/shared/components/RRtcRoomWorker.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcrecords/RFacadeRecords.h"
#include "rtcrecords/RResult.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace slothjson {
struct RRoomInfo_t;
} // namespace slothjson

namespace rudvane {
class RMediaStatsObserver;
class RRoomCallBack;
} // namespace rudvane

namespace Zq {
class RClock;

namespace RRtc {

// Sends the current room to the facade as the reply to the last enter or
// leave request: the room record as data, the code, and the description
// (the error table's text for a positive code, or for a non-zero code with
// no description of its own); sign, when not empty, is added to the traces.
RTCSHARED_EXPORT void pushRoomReply(int code, const std::string &des, const std::string &sign);

// The owner of "the room": whether the local user is outside, entering,
// inside or reconnecting, what the room is, and how a room request of the
// facade becomes an engine join or leave. The room record lives in the room
// cache under its lock; the join texts handed to the engine are owned here
// until the next entry; the timed attempts (waiting for the host) run on one
// owned worker that cancelling and destruction stop.
class RTCSHARED_EXPORT RRtcRoomComponent : public RRtcComponent
{
public:
    // Not owned.
    explicit RRtcRoomComponent(slothjson::RRoomInfo_t *roomInfo);
    ~RRtcRoomComponent() override;

    int componetType() const override;
    std::string getSignName() const override;
    void clearData() override;

    RRtcRoomCache *getRoomCache() { return m_roomCache.get(); }
    // Room record back at its defaults; audio no longer started.
    virtual void clearRoomInfo();

    virtual std::string getRoomId();
    virtual void setRoomId(const std::string &id);
    virtual void setRoomName(const std::string &name);
    virtual int getRoomState();
    virtual void setRoomState(int state);
    virtual int getRoomAction();
    virtual void setRoomAction(int action);
    virtual bool getIsAudience();
    virtual void setRoomIsWait(bool wait);
    virtual int getOwerSuId();
    virtual void setOwerSuId(int id);
    virtual int getOwerTermId();
    virtual void setOwerTermId(int id);
    virtual int getChairTermId();
    virtual void setChairTermId(int id);
    virtual int getShareTermId();
    virtual void setShareTermId(int id);
    // shareUserId truncated to int; -1 without a room cache.
    virtual int getShareUserId();
    virtual bool getProEnterRoom();
    virtual void setProEnterRoom(bool pro);
    virtual int getUserExId();
    virtual std::string getCtrlDomain();
    virtual std::string getCtrlId();
    virtual std::string getEdgeId();
    virtual void setAudioState(int state);
    virtual void setVideoState(int state);
    virtual void setTranPowerType(int power);

    // The facade's room callback (not owned; null stops the reports).
    void setRoomCallBack(void *callBack);
    void *getRoomCallBack() const;
    rudvane::RRoomCallBack *roomCallBack() const;
    void setMediaStatsObserver(rudvane::RMediaStatsObserver *observer);
    rudvane::RMediaStatsObserver *getMediaStatsObserver() const;
    // Hands one statistics report to the installed observer, if any. The
    // report runs under the observer's lock, which setMediaStatsObserver
    // takes too: once it has returned, the observer it replaced hears
    // nothing more and may go.
    void reportMediaStats(const std::function<void(rudvane::RMediaStatsObserver &)> &report);

    // The gateway switch the REST layer sets from the platform's device-group setting.
    virtual void setGatWayEnable(bool enable);
    virtual bool getGatWayEnable();
    virtual void setTermVideoPower(uint64_t userId, int power);
    virtual void RspCommonInfoConfirm(const rudvane::RResult &result, int type,
                                      const std::string &data);
    // What init knows of the user before any room: token, domains, edge
    // group flag and user id; kept, and handed to the engine as given.
    virtual void setProbeInfo(const std::string &token, const std::string &domains, bool edgeGroup,
                              uint64_t userId);
    std::string probeDomains() const;
    // Engine result; -1 while no engine is bound.
    virtual int putShareData(void *data, int length, const VimoroRtc::ZQMediaFormat &format);
    // The local user is the current sharer: the share runs (any state but
    // 0) and its sharer is the user the public cache names.
    bool isSharer() const;
    // Stops the local user's running or paused share (the sharer forgotten
    // on success): the engine's answer, 0 when there is nothing to stop.
    int stopScreen();
    virtual void setAudience(bool audience);
    // Local audio through the engine: true when it runs (started now or before).
    bool ensureAudioStarted();
    // The same as the engine's answer: 0 when it runs already (the engine
    // is asked once) or when no engine is bound, else the engine's result.
    int startAudio();
    // Stops local audio: the engine's answer (0 without an engine); the
    // audio counts as stopped whatever it says, so the next start asks the
    // engine again.
    int stopAudio();
    bool audioIsStart() const { return m_audioStarted.load(); }
    // Whether the meeting was entered as a projection terminal.
    bool enteredAsProjection() const { return m_proScreenEnter.load(); }
    // The engine's room information after a join, a group join or a
    // cascade join, and its conference status, into the room record.
    virtual void setApiRoomInfo(const VimoroRtc::GroupMeetingRoomInfo &info);
    // The service's answer to the REST join of the meeting, into the room
    // record: its id, name, times, audio and video switches, audience flag
    // and owner, and a room type of 1 for a meeting of type "5".
    virtual void setApiRoomInfo(const slothjson::RSandripJoinMeetingRsp_t &rsp);
    virtual void setSdkRoomInfo(const VimoroRtc::ConfStatus &status);

    // Waiting for the host.
    int getWaitToRoomCount() const { return m_waitToRoomCount.load(); }
    void setWaitToRoomCount(int count) { m_waitToRoomCount.store(count); }
    int getWaitToRoomPerTime() const { return m_waitToRoomPerTime.load(); }
    void setWaitToRoomPerTime(int ms) { m_waitToRoomPerTime.store(ms); }
    int getCurrentWaitIndex() const { return m_currentWaitIndex.load(); }
    void setCurrentWaitIndex(int index) { m_currentWaitIndex.store(index); }
    bool getCancelWaitSign() const { return m_cancelWaitSign.load(); }
    // Setting it also cuts the current wait short, so the cancel is seen at once.
    void setCancelWaitSign(bool cancel);
    // One immediate join with the stored values while the room is idle.
    virtual bool rejoinRoom();
    // The next attempt while waiting for the host, after the interval.
    void scheduleWaitToRoom();
    virtual bool rejoinWaitToRoom();
    // The library's own reconnect while the room is reconnecting: one
    // attempt after the reconnect interval, and the next while the count
    // allows (at its end the room callback hears onRoomReConnectConfirm(2));
    // on the owned worker, as the waiting for the host. Nothing in the
    // library starts it; it is offered to the component's callers.
    virtual bool ReAutoConnect();
    // The clock of the timed attempts (tests pass a manual one).
    void setClock(RClock *clock);
    bool attemptsPending() const { return m_worker.busy(); }

    // Reconnect controls of the engine.
    int getReConnectCurrentNumLocal() const { return m_reconnectCurrentNum.load(); }
    void setReConnectCurrentNumLocal(int n) { m_reconnectCurrentNum.store(n); }
    virtual int setRoomReConnectInfo(const VimoroRtc::ZQReConnectInfo &info);
    virtual int getReConnectCountNum();
    virtual int getReConnectCurrentNum();
    virtual int CancelReConnect();
    virtual int GotoReConnect();

    // Room controls through the engine (RRtcRoomComponentControls.cpp),
    // each the engine's answer (-1 while none is bound): the statistics
    // reports on and off, who may use live subtitles and live transcription
    // on (1) or off (2).
    virtual int startMediaStats();
    virtual int stopMediaStats();
    virtual int setRealTimeSubTitlePower(int power);
    virtual int setTransEnable(int type);
    // Conference controls through the engine's conference control
    // (RRtcRoomComponentConferenceControls.cpp): each the engine's answer, 0
    // when no engine is bound; what the engine took is mirrored into the
    // conference state cache. The first argument of forceMuteAudio is not
    // used; releasing the forced mute also puts every hand down.
    virtual int forceMuteAudio(int unused, bool mute);
    // A chat message to the given users (user ids, sent by terminal id).
    virtual int SendIMMessage(const std::list<int> &userIds, const std::string &text);
    virtual int setScreenSharePower(int power);
    virtual int setScreenShareLimitTimes(int times);
    virtual int setScreenShareWaterMark(bool on);
    // Grants or takes back a user's co-host role: success when the engine
    // took it.
    virtual rudvane::RResult setUserToCoHost(rudvane::eRCoHostCtrlOp op, uint64_t userId);
    // Locks or unlocks the conference: the chair's, and only a change; 100,
    // or 102 with "is not chair", "room oper error" or "sdk LockConf fail".
    virtual slothjson::RMessageResult_t lockRoom(bool lock);

    // The service's answer to a call-out: the room callback hears success
    // for code 100, else the code and text.
    virtual void notfiyDialInvite(const slothjson::RMessageResult_t &result);

    // An audience member's entry (RRtcRoomComponentAudience.cpp): the
    // cascaded conference's identity and the control addresses, into the
    // room record and the conference cache the other processes read. The
    // number and the text beside the conference id are kept by nobody; the
    // flag is whether the audience may ask for the presidium. Both answer 0.
    virtual int setAudienceConferenceInfo(const std::string &confId, int number,
                                          const std::string &text, bool presidium);
    virtual int setAudienceCtrlInfo(const std::string &ctrlId, const std::string &ctrlDomain,
                                    const std::string &edgeId);

    bool edgeListRequested() const { return m_edgeListRequested.load(); }
    void setEdgeListRequested(bool requested) { m_edgeListRequested.store(requested); }

    // The header of the last enter or leave request: the one pushRoomReply answers.
    slothjson::RMessageHeader_t lastRequestHeader() const;
    // The user id the last entry gave, 0 before one.
    int64_t enteredUserId() const;

    virtual slothjson::RMessageResponse_t getRoomInfo(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t enterRoom(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t leaveRoom(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getAudioState(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t startAudio(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t stopAudio(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getVideoState(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t getShareState(slothjson::RMessage_t *request);
    // The local user's screen share (RRtcRoomComponentShare.cpp), kept in
    // step with the room record's share state: 0 none, 1 asked, 2 sharing,
    // 4 paused. Each answers 100, an engine refusal (106, detail 1) or, in a
    // state the operation does not apply to, 104 with a state-error text.
    virtual slothjson::RMessageResponse_t startScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t stopScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t pauseScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t resumeScreen(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t updateScreenConfig(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t agreeShareApply(slothjson::RMessage_t *request);
    virtual slothjson::RMessageResponse_t disagreeShareApply(slothjson::RMessage_t *request);

private:
    // Sends the pre-information and joins with the stored texts; the engine
    // result, -1 without an engine.
    int joinStored(bool special, bool startFlag);
    void stopLocalMedia();

    std::unique_ptr<RRtcRoomCache> m_roomCache;
    std::atomic<bool> m_edgeListRequested{false};
    std::atomic<int> m_reconnectCurrentNum{0};
    std::atomic<bool> m_proScreenEnter{false};
    std::atomic<int> m_reconnectCountNum{12};
    std::atomic<int> m_reconnectInterval{5};
    std::atomic<int> m_waitToRoomCount{5};
    std::atomic<int> m_currentWaitIndex{1};
    std::atomic<int> m_waitToRoomPerTime{8000};
    std::atomic<bool> m_cancelWaitSign{false};
    std::atomic<void *> m_roomCallBack{nullptr};
    std::atomic<rudvane::RMediaStatsObserver *> m_mediaStatsObserver{nullptr};
    RMutex m_mediaStatsLock;
    std::atomic<bool> m_audioStarted{false};
    std::atomic<bool> m_startRoomFlag{false};
    std::atomic<bool> m_gateWayEnable{false};

    // The texts of the last entry, handed to the engine by address: they
    // stay here, unchanged, until the next entry (the engine keeps them for
    // its own rejoining). Written only while the room is idle.
    mutable RMutex m_joinLock;
    std::string m_token ZQ_GUARDED_BY(m_joinLock);
    std::string m_userName ZQ_GUARDED_BY(m_joinLock);
    std::string m_domains ZQ_GUARDED_BY(m_joinLock);
    std::string m_companyId ZQ_GUARDED_BY(m_joinLock);
    // The passwords handed to the engine since the last entry, the current
    // one last: a rejoin that takes the room record's newer password adds
    // it, so the texts the engine got before stay valid and unchanged.
    std::list<std::string> m_roomPwds ZQ_GUARDED_BY(m_joinLock);
    std::string m_joinRoomId ZQ_GUARDED_BY(m_joinLock);
    int m_encodeType ZQ_GUARDED_BY(m_joinLock) = 2;
    VimoroRtc::ZentrolJoinOptions m_options ZQ_GUARDED_BY(m_joinLock);
    // The join lock is held for the whole of the engine's join, which asks
    // the service over the network: what other threads only read (the
    // engine's callbacks among them) lives outside it.
    // Written with the join texts, read from any thread.
    std::atomic<int64_t> m_userId{0};
    mutable RMutex m_infoLock;
    slothjson::RMessageHeader_t m_header ZQ_GUARDED_BY(m_infoLock);
    std::string m_probeToken ZQ_GUARDED_BY(m_infoLock);
    std::string m_probeDomains ZQ_GUARDED_BY(m_infoLock);
    bool m_probeEdgeGroup ZQ_GUARDED_BY(m_infoLock) = false;
    uint64_t m_probeUserId ZQ_GUARDED_BY(m_infoLock) = 0;

    RRtcRoomWorker m_worker;
};

} // namespace RRtc
} // namespace Zq
