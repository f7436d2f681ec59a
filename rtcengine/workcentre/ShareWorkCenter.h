#pragma once

#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/emvarin.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"
#include "rtcengine/workcentre/ConfereceRestfulTool.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace webrtc {
class EventWrapper;
}

namespace VimoroRtc {

class MediaBase;
class ZQFostrelEvent;
class ZQJobBase;
class ZQJobQueue;
class TermCache;
class InnerCameraManager;
class ZQEngineImp;
class ZQEngineCallback;
class ZQMediaStatsObserver;
class ZQVideSteamCallback;
class ProcessesTimer;
class ZQCameraPlugSink;
class ZQAudioPlugSink;

enum {
    GSTATUS_RELEASED = 0,
    GSTATUS_READY = 1,
    GSTATUS_IDLE = 2,
    GSTATUS_JOINING = 3,
    GSTATUS_INCONF = 4,
    GSTATUS_CALLWAITING = 5,
    GSTATUS_INCAS = 6,
};

// The engine's central state: the conference record, the terminal table,
// the media engine, the call-server sink with its client, the job queue and
// the worker's wake-up event. Jobs change it on the worker thread; the timer
// thread reads the state, the conference id and the heartbeat fields.
class FEROLIN_EXPORT ShareWorkCenter
{
public:
    static constexpr int kMaxTerms = 1024;
    static constexpr unsigned long kWorkerWaitMs = 150;

    ShareWorkCenter(RudvaneCallback *callback, ZQEngineContext *config);
    // `wakeEvent` stands in for the worker's event (a test's, recording the
    // waits).
    ShareWorkCenter(RudvaneCallback *callback, ZQEngineContext *config,
                    std::unique_ptr<webrtc::EventWrapper> wakeEvent);
    ~ShareWorkCenter();
    ShareWorkCenter(const ShareWorkCenter &) = delete;
    ShareWorkCenter &operator=(const ShareWorkCenter &) = delete;

    int Initialize(const ZentrolConfig *config, const ZentrolInitOptions *options);
    int Release();

    int GetEngStatus() const { return eng_status.load(); }
    int SetEngStatus(int state)
    {
        eng_status = state;
        return 0;
    }
    ZQEngineImp *GetEngine() const { return engine_; }
    void SetEngine(ZQEngineImp *engine) { engine_ = engine; }

    // Jobs. Posts are taken from Initialize to Release; outside that time a
    // posted job is deleted unrun.
    void PostUserJob(ZQJobBase *job, bool wake);
    void PostSessionJob(ZQJobBase *job, bool wake);
    bool Iterate();
    // The worker's event; Release and the engine's destroy set it.
    void Wake();

    // Timer thread.
    int OnTimer();
    int HeartBeat();
    // What the join operations do to the heartbeat: interval at least 3
    // seconds, counted from now.
    void ResetHeartbeatForJoin();

    // Objects.
    MediaBase *GetMedia() const { return media_.get(); }
    ZQFostrelEvent *GetFostrelEvent() const { return fostrelEvent_.get(); }
    // The queue lives as long as the work centre: after Release it is empty
    // and the posts above no longer reach it.
    ZQJobQueue *GetJobQueue() const { return jobq_.get(); }
    TermCache *GetTermCache() const { return termCache_.get(); }
    // The media processors' audio channels, kept apart from the terminals.
    TermCache *GetAudioChannelCache() const { return audioChannelCache_.get(); }
    InnerCameraManager *GetCameraManager() const { return cameraManager_.get(); }
    ZQEngineContext *GetConfig() const { return config_; }

    // Callbacks (not owned).
    RudvaneCallback *GetConferenceCallback() const { return event_conference_callback; }
    void SetEngineCallBack(ZQEngineCallback *cb) { engineCallback_ = cb; }
    ZQEngineCallback *getEngineCallBack() const { return engineCallback_; }
    int SetRoomCallBack(ZQRoomControlMgr::ZQCallBack *cb)
    {
        event_conference_callback_old = cb;
        return 0;
    }
    ZQRoomControlMgr::ZQCallBack *getRoomCallBack() const { return event_conference_callback_old; }
    ZQVideSteamCallback *getStreamCallBack() const { return event_stream_callback; }
    int SetStreamCallBack(ZQVideSteamCallback *cb)
    {
        event_stream_callback = cb;
        return 0;
    }
    // Once this returns, the observer it replaced is called no more: a
    // period's report in progress is waited for.
    int SetMediaStatsObserver(ZQMediaStatsObserver *observer)
    {
        Zq::RRecursiveMutexLocker guard(statsObserverLock_);
        m_pMediaStatObserver = observer;
        return 0;
    }
    // Calls report with the observer, which stays set while it runs; not at
    // all when there is none. An observer's own call to
    // SetMediaStatsObserver from inside it does not wait for itself.
    template <typename Report> void ReportToMediaStatsObserver(Report &&report)
    {
        Zq::RRecursiveMutexLocker guard(statsObserverLock_);
        if (m_pMediaStatObserver)
            report(m_pMediaStatObserver);
    }
    // Media statistics on (1: every 4000 ms) or off (0); only in a
    // conference. The statistics thread is created and deleted under one
    // lock, from whichever thread asks.
    int EnableRecvStreamInfoIndication(int on);
    void DeleteMediaStatsTimer();
    bool HasMediaStatsTimer() const;
    // Test seam: how long the statistics thread waits between checks.
    void SetMediaStatsWaitMilliseconds(unsigned long ms) { statsWaitMs_ = ms; }

    // Conference record.
    uint32_t GetOwnUserId() const { return ownUserId_; }
    void SetOwnUserId(uint32_t id) { ownUserId_ = id; }
    int GetOwnTermId() const { return ownTermId_.load(); }
    void SetOwnTermId(int id) { ownTermId_ = id; }
    uint64_t GetConfId() const { return confId_.load(); }
    void SetConfId(uint64_t id) { confId_ = id; }
    void SetCallWaitingData(int a, int b)
    {
        callWaitingA_ = a;
        callWaitingB_ = b;
    }
    bool IsAudient() const { return joinMeetingInfo.isAudient; }
    int GetAudioSampleRate() const;

    // Turning the flag on leaves the conference without telling the user
    // (the engine's disConnectLeaveChannel); the reconnect series follows.
    void SetDisconnectLeave(bool leave);

    // The reconnect series: a lost session or stream of the given kind
    // (GTIMEOUT_*: 0 cascade session, 1 cascade stream, 2 conference stream,
    // 3 conference session, 4 MC heartbeat) starts it; each step makes one
    // attempt, spaced by the interval, up to countNum.
    void ReConnectProcessCallBack(int kind);
    // A re-join of the series was admitted to the conference (its terminal
    // list, which ends the series, still to come): a loss from then on is a
    // loss of its own, which the application hears of as the first was.
    void RejoinAdmitted() { rejoinAdmitted_ = true; }
    bool ReAutoConnectToWork();
    bool ReTryJoinConfence();
    bool IsDisconnectLeave() const { return disconnectLeave.load(); }
    bool GetIsAutoReqTerm() const { return isAutoReqTerm.load(); }
    void SetIsAutoReqTerm(bool v) { isAutoReqTerm = v; }

    // Join and exit. Called on the caller's thread; each ends by posting the
    // job that does the work on the worker.
    int JoinFirstClean(bool keepUserExit);
    int CleanConferenceTerms();
    // The sink, once the stack reports it started: posts the join request.
    int ReqJoinConfAtFostrelCallBack();
    // The cascade join of an audience member, from the room control: checks
    // the request, prepares the conference state and the engine
    // configuration from it and posts the start of the cascade stack; 0, or
    // -1 for a refused request.
    int ReqJoinCAS(const ZentrolJoinCASContext &request);
    // "address:port" entries of a cascade list joined by commas, each split
    // at its last colon (an IPv6 address needs no brackets). False for an
    // empty list or an entry without a port; `firstIPv6` is the index of the
    // first entry whose address is IPv6, -1 when none is.
    static bool SplitCascadeList(const std::string &joined, std::vector<std::string> &entries,
                                 int &firstIPv6);
    // The cascade twins: the join request once the cascade stack started,
    // and leaving the cascade.
    int ReqJoinCasAtFostrelCallBack();
    int ExitCAS(const char *reason, bool quickExit);
    // Leaves the conference from a group room: neither unsubscribes nor
    // clears queued jobs.
    int ExitConf_waitingState(const char *reason);
    int ExitConf(const char *reason, int exitCode, bool quickExit);
    int EnableReqConfTermList();
    int ReqZQConfStatus(const int *kind);
    // Clears every stream and screen subscription, so no frame reaches a
    // sink once the conference is left.
    void UnsubscribeAll();
    // The ids the media controller names terminals and channels by are
    // indices of the terminal table: anything outside 1..1023 is refused
    // with an error line naming where it came from.
    static bool IsTermIdInRange(int termId) { return termId >= 1 && termId < kMaxTerms; }
    bool AcceptTermId(int termId, const char *where) const;
    // The room-control callback's id for a terminal (the terminal-id to
    // user-id rule) and the conference callback's user id of it.
    int ReportId(int termId) { return TermIdToApiId(termId); }
    uint64_t ReportUserId(int termId) { return UserIdOfTerm(termId); }

    // A decoded frame from the media SDK (on its threads): the own preview
    // goes to the stream callback, a subscribed remote stream or share to
    // its render sink (and the stream callback). Reads only atomics of the
    // terminal table and never allocates.
    void OnRenderFrame(int talkId, int streamIndex, int format, int flags, const uint8_t *data,
                       const uint8_t *plane1, const uint8_t *plane2, int width, int height);

    // The media SDK's other callbacks, on its threads: the stream time-out
    // (handed to the worker as a job), active speakers, audio notifications
    // and the local audio quality.
    void OnMediaStreamTimeOut(int state);
    void OnMediaActiveVoice(const EmvActiveVoice *voices, int count);
    void OnMediaAudioNotify(int type, EmvAudioFormat *format);
    void OnMediaAudioQuality(int level);
    // Device notifications, to the managers' seams, and the local audio
    // frames, to the room-control callback's OnMediaPlugEvent.
    void OnMediaCameraPlug(int type, const EmvCameraDevice *camera);
    void OnMediaAudioPlug(int type, const char *recordName, const char *playoutName);
    void OnMediaAudioFrame(int kind, int on, const EmvAudioFormat *format);
    // The managers install themselves here; a call in progress on a media
    // thread finishes before an uninstall returns.
    void SetCameraPlugSink(ZQCameraPlugSink *sink);
    void SetAudioPlugSink(ZQAudioPlugSink *sink);

    // The share state machine (worker thread): idle 0, sending the own
    // share 1, receiving sharedId's share 2. Each change tells the MC and the
    // media SDK what stopped and what started. A receive asks the MC for the
    // share at the assist type's size (11, 1920x1080, when 0) and takes
    // encoded frames when kind is set.
    int DualStreamSafeChangeStatusHander(int status, int assistType, const NetWorkScreen &forward,
                                         int kind);
    int DualStreamSetIdleStatusHander();
    // The terminal list's share clean-ups (worker thread). The first tells
    // the MC that the own share is released without touching the media; the
    // other two idle a share the list no longer shows: the own one being
    // sent, or the one of another terminal being received.
    void StopScreenToMcNoMedia();
    void StopMyShareWhenRspConfTermList();
    void StopOtherShareWhenRspConfTermList();

    // Receive channels (worker thread). Audio: one per terminal, the own
    // terminal's kept when all are removed (-1); stream type 5 for the
    // channels of a full media-processor list, else 0. Video: one per
    // (terminal, source), keyed terminal << 8 | source.
    int AddAudioRecvChannel(int termId, bool secondType);
    int RemoveAudioStreamChannel(int termId);
    bool IsAudioRecvChannelOpen(int termId) const;
    int RemoveVideoStreamChannel(bool all, bool allOfTerminal, int termId, int srcId);
    // 0 when the video channel (terminal, source) is open, else -1.
    int FindVideoStreamChannel(int termId, int srcId) const;
    // Opens the video channel (terminal, source): stream type 6 for kind 1
    // (encoded frames), else 3; -1 when open already or the table is full.
    // The media SDK forwards the stream to the request's targets (network
    // screens), when it names any.
    int AddVideoStreamChannel(int termId, int srcId, const NetWorkScreen &forward, int kind);
    // The media SDK's forwarding record of a request: false when it names
    // no target the SDK can take (IPv4 addresses, at most five).
    static bool MakeRecvForward(int termId, int srcId, const NetWorkScreen &forward,
                                EmvRecvForward &out);
    // The cascade's video selection (application threads): checks the list
    // and posts it; 0, or -1 for a list the cascade cannot take.
    int SelectVideo(const std::list<RequestVideoParam> &items);

    // The local devices and their sources, as the join request lists them:
    // set by the application's threads, read by the jobs and the sink.
    // setDevName adds the named camera (source 0) once.
    void setDevName(bool bHave, const std::string &strName);
    bool GetDefaultDev(std::string *name) const;
    std::list<TermDeviceInfo> GetDevInfos() const;
    void SetDevInfos(const std::list<TermDeviceInfo> &devinfos);
    // Changes the local device list under its lock.
    void EditDevInfos(const std::function<void(std::list<TermDeviceInfo> &)> &edit);
    // Selects (terminal, source) again with its smallest stream first when
    // its video channel is open, so a changed device shows no black picture:
    // 0, or -1 when no such channel is open.
    int SameAccountDefaultSelect(int termId, int srcId);

    // Terminal table.
    TermInfo *TermAt(int termId)
    {
        return termId >= 0 && termId < kMaxTerms ? &ConferenceTerms[termId] : nullptr;
    }
    TermInfo *FindTermByUserId(uint64_t userId);
    int TermIdOfUser(uint64_t userId);
    uint32_t UserIdOfTerm(int termId);
    // The same, for threads other than the worker (media, statistics): reads
    // the atomic copy the worker keeps with every change of the entry.
    uint32_t UserIdOfTermOffWorker(int termId);
    // The terminal id of a member from the API threads: the entry that the
    // locked terminal cache holds and whose atomic copy of the user id
    // matches; -1 for none (user ids 0 and of 2^32 and above never match).
    int TermIdOfUserOffWorker(uint64_t userId);
    bool IsOwnUser(uint64_t userId);
    // The API's ids and the terminal ids, from any thread (the off-worker
    // forms above).
    int ApiIdToTermId(int id);
    int TermIdToApiId(int termId);
    void SetIdMappingEnabled(bool enabled) { idMappingEnabled = enabled; }
    void SetStreamSubscription(int termId, int streamIndex, bool subscribed, ZQRenderSink *sink);
    void ClearScreenSubscription(uint64_t userId);
    // The same from the API threads: finds the member by the atomic copy of
    // its user id and clears its screen flag; false when no member has it.
    bool ClearScreenSubscriptionOffWorker(uint64_t userId);
    // From the API threads, as TermIdOfUserOffWorker finds the member.
    void ClearStreamSubscriptions(uint64_t userId);

    // What the last join was given, kept for the re-joins of the reconnect
    // series. Written by joinChannel on its caller's thread (the worker's
    // during a re-join), read by the worker: under one lock.
    struct JoinParameters
    {
        std::string token, channelId, userName, companyid, channelPwd;
        uint64_t userId = 0;
        ZentrolJoinOptions options;
        ZQRoomPreInfo preInfo;
    };
    void KeepJoinParameters(const JoinParameters &parameters);
    JoinParameters KeptJoinParameters() const;
    // An exit that leaves the conference hands the local devices, as they
    // stand now, to the kept join parameters, so a re-join announces them
    // rather than those of the first join, and empties the list for the next
    // join's own description.
    void KeepDevicesForRejoin();
    // An exit into the waiting room keeps the devices but no camera is live
    // there.
    void ClearLiveSources();

    // The application's description of the local terminal before a join:
    // checks everything first (-3 for a source with a negative id, -4 when
    // set already since the last join, -11 without engine context) and only
    // then stores it: the own devices, the own-terminal values of the
    // engine context, bEnableCross and a full copy. 0 when stored.
    int SetRoomPreInfo(const ZQRoomPreInfo &info);
    ZQRoomPreInfo RoomPreInfoCopy() const;

    // Copies the join or start reply into joinMeetingInfo.
    void SetJoinMeetingInfo(const ConfereceRestfulTool::JoinMeetingInfo &info,
                            const std::string &rawReply);
    // The group meeting room the own terminal is in, into joinMeetingInfo.
    void SetRoomGroup(int32_t groupId, int32_t groupType);
    // The room information as the application may read it on any thread:
    // the copy that every change of joinMeetingInfo above publishes.
    GroupMeetingRoomInfo GetRoomInfo() const;

    void SetTerminalMd5(const std::string &md5);
    std::string GetTerminalMd5() const;

    // Test seams: the clock in seconds that the timer step reads.
    void SetSecondsClock(std::function<uint32_t()> clock);
    uint32_t NowSeconds() const;
    // The millisecond tick the reconnect series spaces its attempts by, and
    // how the sleep job waits; tests stand in a clock they move themselves.
    void SetMillisecondClock(std::function<int64_t()> clock);
    int64_t NowMilliseconds() const;
    void SetSleeper(std::function<void(int milliseconds)> sleeper);
    void SleepMilliseconds(int milliseconds) const;
    // Where the jobs hand commands for the room-control manager
    // (SetUserCmdToEngine: an argument count and the argument texts); none
    // until the manager installs itself.
    using UserCmdHandler = std::function<int(int argc, const char *const *argv)>;
    void SetUserCmdHandler(UserCmdHandler handler);
    int SetUserCmdToEngine(int argc, const char *const *argv) const;

    // State read and written by the jobs and the engine.
    std::atomic<int> eng_status{GSTATUS_IDLE};
    std::atomic<bool> isUserExit{false};
    std::atomic<bool> exitPending{false};
    std::atomic<bool> sameJoinTwice{false};
    std::atomic<bool> disconnectLeave{false};
    std::atomic<bool> rejoinAdmitted_{false};
    std::atomic<bool> isAutoReqTerm{true};
    std::atomic<bool> idMappingEnabled{false};
    std::atomic<bool> NativeCallbackEnable{true};
    std::atomic<bool> stackReady{false};

    GroupMeetingRoomInfo joinMeetingInfo;
    // Flags and ids the API threads and the worker both write.
    std::atomic<int> chairtermid{0};
    std::atomic<int> sharedep_status{0}; // idle 0, sending 1, receiving 2
    std::atomic<int> sharedId{0};
    std::atomic<bool> bEnableCross{false};
    std::atomic<bool> preInfoSet{false};
    std::atomic<bool> m_bStartLocalScreen{false};
    // For the share answer on the worker: the local screen is being sent
    // unless the user has left meanwhile (the engine's leave clears the flag
    // again after raising the exit flag, so whichever comes second undoes
    // the other's set).
    void StartLocalScreenWhileIn();
    ConfStatus confStatus; // the last status answer, worker thread
    int termIdList[kMaxTerms];
    int selectedStreamCount = 0;
    int audioRecvChannelOpend[kMaxTerms];
    std::atomic<bool> ismuted{false};
    // The local microphone as the user set it (the application's mute) and
    // as a mute-all of the chair forces it; ismuted is either.
    std::atomic<bool> userMuted{false};
    std::atomic<bool> forcedMute{false};
    std::atomic<bool> ownIsCoHost{false};
    // The current share's properties and the local share request; worker
    // thread.
    ZQConfigureDualVideo shareProperties;
    uint32_t localShareAvtype = 0;
    uint32_t localShareAudio = 0;
    bool isShareVideo = false;
    std::atomic<bool> skipAssistRelease{false};
    // The application shares through the room-control manager (set by its
    // StartSendDualVideo, cleared by the engine's startScreen and stopScreen).
    std::atomic<bool> roomShareMode{false};
    bool shareIdResetPending = false;
    std::atomic<bool> isSpeaker{true};
    int platform_type = 1;
    // Reconnect settings and the series' count: set by the application's
    // threads, read by the worker.
    std::atomic<int> countNum{6};
    std::atomic<int> reconnectInterval{5};
    std::atomic<int> m_iCurrentConnectNum{0};
    int64_t lastRetryTick = 0; // worker thread
    std::string liveplayurl;   // worker thread
    // Participants of the meeting that are not online, by user id (worker
    // thread); their order number and co-host flag wait here for the join.
    std::map<uint32_t, TermInfo> notOnlineParticipants;
    // User ids the conference status named as co-hosts before they were
    // known here (worker thread): the terminal list or the terminal's join
    // marks the terminal and takes the id out.
    std::set<uint32_t> pendingCoHosts;
    // The media processors with their screens, as last announced in full
    // and grown by screen indications (worker thread).
    std::list<ZQMediaPInfo> mpInfoList;
    std::atomic<int> p2pPeerId{0};
    // Set when the far side closed the share this terminal receives, so
    // closing the receive side later leaves the share state alone.
    std::atomic<bool> remoteShareClosed{false};

    // What the API threads read of the worker's records: the engine's
    // sourceList and conferenceStrings take a copy made under a lock. The
    // worker publishes after each change of mpInfoList; the live play
    // address and the join reply's texts are set through these.
    void PublishMpInfoList();
    std::list<ZQMediaPInfo> MpInfoListCopy() const;
    void SetLivePlayUrl(const std::string &url);
    // thirdConfId, playAddrPrefix, pullAddrPrefix and the live play address.
    void ConferenceStrings(std::string out[4]) const;

private:
    // Installed from the application's threads, read by the worker, the
    // timer and the media threads.
    RudvaneCallback *const event_conference_callback;
    std::atomic<ZQRoomControlMgr::ZQCallBack *> event_conference_callback_old{nullptr};
    std::atomic<ZQVideSteamCallback *> event_stream_callback{nullptr};
    std::atomic<ZQEngineCallback *> engineCallback_{nullptr};
    ZQEngineContext *config_;
    ZQEngineImp *engine_ = nullptr;

    std::unique_ptr<MediaBase> media_;
    std::unique_ptr<ZQFostrelEvent> fostrelEvent_;
    std::unique_ptr<TermCache> termCache_;
    std::unique_ptr<TermCache> audioChannelCache_;
    // Made with the work centre and kept until it goes, so the worker and
    // the posters read them without a lock. The queue is open from
    // Initialize to Release, which closes it and empties it instead of
    // freeing it; a post to the closed queue deletes its job.
    const std::unique_ptr<ZQJobQueue> jobq_;
    const std::unique_ptr<webrtc::EventWrapper> wakeEvent_;
    std::unique_ptr<InnerCameraManager> cameraManager_;
    // Made with the work centre and never replaced, so that TermAt off the
    // worker (the media and statistics threads, reading an entry's atomic
    // user id) finds the same table the worker writes; its entries' plain
    // fields are the worker's.
    const std::unique_ptr<TermInfo[]> ConferenceTerms;

    std::atomic<uint32_t> ownUserId_{0};
    std::atomic<int> ownTermId_{0};
    std::atomic<uint64_t> confId_{0};
    std::atomic<int> callWaitingA_{0};
    std::atomic<int> callWaitingB_{0};

    std::atomic<uint32_t> heartbeatInterval_{0};
    std::atomic<uint32_t> lastHeartbeat_{0};
    std::atomic<uint32_t> lastQualityReport_{0};

    // Set by a post while no wake is outstanding; taken back by the worker
    // when its wait ends. Posts while it is set skip the event: the worker is
    // already woken or busy and passes a wake on to jobs still queued.
    std::atomic<bool> wakePending_{false};

    mutable Zq::RMutex clockLock_;
    std::function<uint32_t()> clock_ ZQ_GUARDED_BY(clockLock_);
    std::function<int64_t()> msClock_ ZQ_GUARDED_BY(clockLock_);
    std::function<void(int)> sleeper_ ZQ_GUARDED_BY(clockLock_);
    mutable Zq::RMutex joinLock_;
    JoinParameters joinParameters_ ZQ_GUARDED_BY(joinLock_);
    ZQRoomPreInfo roomPreInfo_ ZQ_GUARDED_BY(joinLock_);
    mutable Zq::RMutex statsLock_;
    std::unique_ptr<ProcessesTimer> m_pMediaStatsTimer ZQ_GUARDED_BY(statsLock_);
    std::atomic<unsigned long> statsWaitMs_{1500};
    std::atomic<uint32_t> audioQualityCount_{0};
    mutable Zq::RMutex devLock_;
    std::list<TermDeviceInfo> m_devinfos ZQ_GUARDED_BY(devLock_);
    bool haveDefaultDev_ ZQ_GUARDED_BY(devLock_) = false;
    std::string defaultDevName_ ZQ_GUARDED_BY(devLock_);
    mutable Zq::RMutex userCmdLock_;
    UserCmdHandler userCmdHandler_ ZQ_GUARDED_BY(userCmdLock_);
    Zq::RRecursiveMutex statsObserverLock_;
    ZQMediaStatsObserver *m_pMediaStatObserver ZQ_GUARDED_BY(statsObserverLock_) = nullptr;
    mutable Zq::RMutex plugLock_;
    ZQCameraPlugSink *cameraPlugSink_ ZQ_GUARDED_BY(plugLock_) = nullptr;
    ZQAudioPlugSink *audioPlugSink_ ZQ_GUARDED_BY(plugLock_) = nullptr;
    void publishRoomInfo();
    mutable Zq::RMutex roomInfoLock_;
    GroupMeetingRoomInfo roomInfoCopy_ ZQ_GUARDED_BY(roomInfoLock_);
    mutable Zq::RMutex publicLock_;
    std::list<ZQMediaPInfo> mpInfoPublished_ ZQ_GUARDED_BY(publicLock_);
    std::string confStrings_[4] ZQ_GUARDED_BY(publicLock_);
    mutable Zq::RMutex md5Lock_;
    std::string terminalmd5_ ZQ_GUARDED_BY(md5Lock_);
};

} // namespace VimoroRtc
