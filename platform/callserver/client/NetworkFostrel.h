#pragma once

#include "platform/callserver/client/IFostrel.h"
#include "platform/callserver/client/NetworkFostrelMedia.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Json {
class Value;
}

namespace IFOSTREL {

// The client of the machine's call server (QuenlorCallServer), reached over
// TLS on 127.0.0.1: the meeting's terminals, their joins and leaves, chat,
// mute, camera, hand and chair actions go through the server to the other
// terminals; its records come back as the sink's events. Records are JSON
// objects, each preceded by its length (4 bytes, big-endian).
//
// One thread of its own (the event thread) owns the connection: it
// connects at the join, writes what the commands queued and reads the
// server's records, and makes every sink call. Commands only queue, from
// any thread, and return at once. Commands the server does not carry (the
// cascade, live broadcast, translation, video sources, group rooms other
// than the waiting room's admit and refuse) return at once and do nothing.
//
// Pictures: while joined, the media SDK's camera pictures and, while it
// shares, its screen go to the server, and what the video selection and the
// share's subscription subscribe (SelectVideo, CmdTermSelectAssistVideo)
// comes back to the SDK's receive streams and its share receive
// (NetworkFostrelMedia).
//
// A join the meeting holds in its waiting room is answered at once without
// a terminal (as the MC answers it) and then waits, without the join's
// bound, until it is let in (a second answer, with its terminal) or refused.
class FOSTREL_EXPORT NetworkFostrel : public IFostrel
{
public:
    // Where the server is and the ticket the service's join answer gave.
    struct Endpoint
    {
        std::string host = "127.0.0.1";
        uint16_t port = 0;
        std::string ticket;
        // The domain of the service the user signed in through, and so the
        // domain it belongs to: told to the call server in the hello, which
        // names it with the terminal in the group-room lists.
        std::string userDomain;
        // How long a join waits for the server: the TCP connection, the TLS
        // handshake and the answer to its hello each within this, else the
        // join fails as refused. A write of the joined connection is held
        // to it too, so a server that stops reading ends the call instead
        // of stalling the client's thread.
        int answerTimeoutMs = 10000;
    };
    static constexpr uint32_t kMaxRecord = 64 * 1024;
    // What a command that sends a record returns: 0 once the record is
    // queued for the server, else why it was not (nothing went out).
    static constexpr int kSent = 0;
    static constexpr int kNotJoined = -1; // no connection: before the join or after its end
    static constexpr int kTooLarge = -2;  // over kMaxRecord: the server would refuse the frame
    static constexpr int kQueueFull = -3; // kMaxQueued waiting: the server is not reading
    // Records the commands queued beyond this are dropped (the server is
    // not reading): the queue never grows without bound.
    static constexpr size_t kMaxQueued = 4096;
    // What one pass of the event thread reads before its own pictures go
    // out again: a few of the largest pictures.
    static constexpr size_t kReadPerPass = 4 * MediaWire::kMaxBody;
    // How long a close waits for the server to close its side (it does at
    // once when it is there): a server gone silent holds no one longer.
    static constexpr int kCloseWaitMs = 2000;

    NetworkFostrel(IFostrelInfoSink *sink, Endpoint endpoint);
    // With no server yet: setEndpoint names it before the join.
    explicit NetworkFostrel(IFostrelInfoSink *sink);
    ~NetworkFostrel() override;

    // The server and ticket the next join uses (each join answer brings
    // its own ticket).
    void setEndpoint(Endpoint endpoint);

    // Records of the own terminal the server refused so far.
    int refusals() const { return refusals_.load(); }
    int32_t ownTermId() const { return ownTerm_.load(); }
    // The pictures of this terminal; a terminal with media of its own
    // (media().setOwnMedia) hands its pictures to sendVideoFrame.
    NetworkFostrelMedia &media() { return *media_; }
    bool sendVideoFrame(const VideoFrame &frame) { return media_->offer(frame); }

    int InitStack(const initstack_context &ctx) override;
    int FiniStack(bool quick) override;
    int ReqJoinConf(uint64_t confid, const joinconf_context &ctx) override;
    bool IndExitConf(uint64_t confid, int32_t termid, const char *reason) override;
    int EnableReqConfTermList(uint64_t confid, int32_t termid) override;
    int ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t value) override;
    int HandUp(uint64_t confid, int32_t termid, bool ishandup) override;
    int RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                     bool ispermission) override;
    int PutAllHandDown(uint64_t confid, int32_t termid) override;
    int IndOpenCamera(uint64_t confid, int32_t termid, const std::vector<int32_t> &srcids) override;
    int IndCloseCamera(uint64_t confid, int32_t termid,
                       const std::vector<int32_t> &srcids) override;
    int MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair, int32_t value) override;
    int MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid) override;
    int UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid) override;
    int DelParticipants(uint64_t confid, int32_t termid, int32_t value,
                        const std::vector<int32_t> &terms, int32_t joincasconf) override;
    int SendConfMessage(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                        const char *text) override;
    int SendIMMessage(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                      const char *text) override;

    // The chair's rules, held by the server (NetworkFostrelRules.cpp): the
    // mute of everyone, the forced mute and the recording. Each returns what
    // sending its record gave (kSent, kNotJoined, kTooLarge, kQueueFull);
    // the outcome comes as the server's indication.
    int MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute, int32_t value) override;
    int ForceMuteAudio(uint64_t confid, int32_t termid, int32_t sponsortype,
                       int32_t isforcemute) override;
    int StartMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                           int32_t stermid, const MPRecord &mp) override;
    int StopMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                          int32_t stermid, const MPRecord &mp) override;

    // Relayed through the server to the other terminals
    // (NetworkFostrelRecords.cpp).
    int ReqSendAssistantVideo(uint64_t confid, int32_t termid) override;
    int IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                           int32_t sharedaudio) override;
    int IndConfStatusToMC(uint64_t confid, int32_t termid,
                          const MCConfShareStatus &status) override;
    int CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid) override;
    int IndAssistVideoClose(uint64_t confid, int32_t termid) override;
    int IndSendAssistVideoRelease(uint64_t confid, int32_t termid) override;
    int AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &label) override;
    int CmdBytesToOtherTer(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                           const ByteMessageRecord &msg) override;
    int IndMCBytesToTers(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                         const ByteMessageRecord &msg) override;
    int AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                    const SubtitleRecord &style) override;
    int StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype) override;
    int SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                            bool ballallow) override;
    int CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                   const std::vector<GroupRoomMoveRecord> &moves) override;
    int CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                    const GroupRoomTermList &room) override;
    int CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                 const RollCallListRecord &list) override;
    int CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                  bool isbroadcast) override;
    int CmdMCRollCallTer(uint64_t confid, int32_t termid, const RollCallTermRecord &term) override;
    int CmdMCRollCallTerResult(uint64_t confid, int32_t termid, const RollCallTermRecord &term,
                               bool ispass) override;
    int CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast) override;
    int LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t value) override;
    int LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t value,
                  const std::vector<int32_t> &srcids) override;
    int UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t value,
                    const std::vector<int32_t> &srcids) override;
    int SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                        int32_t steplength) override;
    int CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                      const std::vector<MCTermRecord> &terms) override;

    int InitStackPresidium(int32_t, const char *, bool, const char *) override { return 0; }
    int StartLog(const char *) override { return 0; }
    int StopLog() override { return 0; }
    int ReqJoinCAS(uint64_t, const joincas_context &) override { return 0; }
    bool IndTerExitCAS(uint64_t, int32_t, const char *) override { return false; }
    // Captions on or off (NetworkFostrelRules.cpp).
    int CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t value,
                                int32_t enable) override;
    int ReqLayoutInfo(uint64_t, int32_t, int32_t, int32_t) override { return 0; }
    int IndConfStatusToMC2(uint64_t, int32_t, int32_t, const MCConfShareStatus &) override
    {
        return 0;
    }
    int ChairEndConf(uint64_t, int32_t, int32_t) override { return 0; }
    int ChangeConfMode(uint64_t, int32_t, int32_t, int32_t) override { return 0; }
    int ChangeFilterNoVideo(uint64_t, int32_t, int32_t) override { return 0; }
    int CmdMCChangeTranslationPermission(uint64_t, int32_t, int32_t, int32_t) override { return 0; }
    int DisplayTername(uint64_t, int32_t, const SubtitleRecord &) override { return 0; }
    int HideTername(uint64_t, int32_t) override { return 0; }
    int StartMeetingLive(uint64_t, int32_t, int32_t, int32_t, int32_t, const MPRecord &,
                         const LiveSettingRecord &) override
    {
        return 0;
    }
    int StopMeetingLive(uint64_t, int32_t, int32_t, int32_t, int32_t, const MPRecord &) override
    {
        return 0;
    }
    int ChangeLiveSetting(uint64_t, int32_t, int32_t, const LiveSettingRecord &) override
    {
        return 0;
    }
    int UnMuteVideo(uint64_t, int32_t, int32_t, int32_t, const std::vector<int32_t> &) override
    {
        return 0;
    }
    int MuteVideo(uint64_t, int32_t, int32_t, int32_t, const std::vector<int32_t> &) override
    {
        return 0;
    }
    int OpenCamera(uint64_t, int32_t, int32_t, int32_t, const std::vector<int32_t> &) override
    {
        return 0;
    }
    int IndNewVideoSourceJoined(uint64_t, int32_t, const std::vector<SourceRecord> &,
                                const std::vector<SourceRecord> &) override
    {
        return 0;
    }
    int IndVideoSourceLeave(uint64_t, int32_t, const std::vector<SourceRecord> &,
                            const std::vector<SourceRecord> &) override
    {
        return 0;
    }
    int ChangeVideoSourceName(uint64_t, int32_t, const std::vector<SourceRecord> &) override
    {
        return 0;
    }
    int ChangeVideoSourcePriority(uint64_t, int32_t, const std::vector<SourceRecord> &) override
    {
        return 0;
    }
    int SelectVideo(uint64_t confid, int32_t termid,
                    const std::vector<SelectVideoItem> &items) override;
    // The subscription to a share: its sender, and the stream class of the
    // size wanted (0 ends it).
    int CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t a, int32_t type,
                                 int32_t sharedId, int32_t b) override;
    int SelectCASVideo(uint64_t, int32_t, const std::vector<MCSelectVideoRecord> &) override
    {
        return 0;
    }
    int CmdTerControlTranslationToCAS(uint64_t, int32_t, int32_t, int32_t) override { return 0; }
    int ChangeTermName(uint64_t, int32_t, const char *) override { return 0; }
    // Answered from the roll call the chair's records left at the server.
    int ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid) override;
    int ConfHeartBeat(uint64_t, int32_t) override { return 0; }
    int CasHeartBeat(uint64_t, int32_t) override { return 0; }
    int RspSendDualVideoProxy(uint64_t, int32_t, int32_t, bool, const char *) override { return 0; }
    // A state of this terminal for the others (who may steer its camera,
    // among them).
    int RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                            int32_t status_sub_id, const char *status) override;
    // Answered with the waiting room's list (the server has no other group
    // rooms), to the chair and co-hosts.
    int ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t value,
                           const std::vector<GroupRoomRecord> &rooms) override;
    int IndExitGroupMeetingRoom(uint64_t, int32_t, const GroupRoomMember &, const char *) override
    {
        return 0;
    }
    int WaitingHeartBeat(uint64_t, const CallWaitingTerm &, const SelfAddress &) override
    {
        return 0;
    }

private:
    // The channel of the recording processor the server names at a join.
    static constexpr int32_t kRecordingChannel = 1000;
    using Event = std::function<void(IFostrelInfoSink &)>;
    // What the event thread does next, in the order the commands asked:
    // write a record, close the connection (after what was queued before),
    // or connect for a join and say hello.
    struct Step
    {
        enum Kind { Record, Close, Join } kind = Record;
        std::string body; // the record, or the join's hello
        uint64_t confid = 0;
        Endpoint endpoint;
        uint64_t join = 0; // a join's number, counted by joins_
    };
    // Queues a record for the server; kSent, or why it was not (before the
    // join, after the connection ended, over the frame bound, the queue
    // full), with a log line: a command never reports what it did not send
    // as sent.
    int send(const std::string &json);
    // Queues a step whatever the connection (false when stopping).
    bool queueLocked(Step step) ZQ_REQUIRES(mutex_);
    // Queues an event for the event thread.
    void post(Event event);
    void wake();
    void run();
    // On the event thread: connects and says hello; false when it could
    // not, after the join's refusal went to the sink.
    bool connectTo(const Step &join);
    bool writeFrame(const std::string &body, bool picture = false);
    // Reads one TLS record's worth of what the socket has, adding its
    // length to taken; false when the connection ended.
    bool readSome(size_t &taken);
    // Reads what has come on the connection's socket fd, up to
    // kReadPerPass; false when the connection ended.
    bool readAvailable(int fd);
    void onRecord(const std::string &body);
    // The relayed records of NetworkFostrelRecords.cpp told to the sink;
    // false for an op it does not know.
    bool onRelayed(const std::string &op, const Json::Value &r);
    // A share running as a terminal list names it ({"owner","avtype",
    // "sharedaudio","paused"}), told to the sink unless it was already.
    void onShareListed(const Json::Value &share);
    // A refusal of one of those, told to the sink where the engine waits
    // for an answer.
    void onRelayRefused(const Json::Value &r);
    // The server's indications of the chair's rules told to the sink; false
    // for an op they do not know (NetworkFostrelRules.cpp).
    bool onRules(const std::string &op, const Json::Value &r);
    // A refusal of one of the rules' records; false when it is none.
    bool onRulesRefused(const Json::Value &r);
    // Queues a relayed record: op, the sender and its content.
    int relay(const char *op, uint64_t confid, int32_t termid, const Json::Value &args,
              const Json::Value *to = nullptr);
    // An orderly close (not lost) ends the TLS session and, with drain, waits
    // for the server to close its side before the socket closes.
    void closeConnection(bool lost, bool drain = true);
    // After our close_notify: the sending side ends, and the server's last
    // bytes are read until it closes (kCloseWaitMs at most).
    void drainUntilServerCloses();
    // The join whose hello the server has not answered in time fails.
    void helloTimedOut();

    IFostrelInfoSink *const sink_;
    int wakeFds_[2] = {-1, -1}; // set in the constructor, closed in the destructor

    mutable Zq::RMutex mutex_;
    std::deque<Event> events_ ZQ_GUARDED_BY(mutex_);
    Endpoint endpoint_ ZQ_GUARDED_BY(mutex_);
    std::deque<Step> steps_ ZQ_GUARDED_BY(mutex_);
    bool stopping_ ZQ_GUARDED_BY(mutex_) = false;
    // Whether records may be queued: from the join until the connection ends.
    bool open_ ZQ_GUARDED_BY(mutex_) = false;
    // The joins asked so far: a failing join closes the queue only when no
    // later join has opened it again.
    uint64_t joins_ ZQ_GUARDED_BY(mutex_) = 0;

    // Read by commands to fill in records; written by the event thread.
    std::atomic<uint64_t> confid_{0};
    std::atomic<int32_t> ownTerm_{0};
    std::atomic<int32_t> chair_{0};
    std::atomic<int> refusals_{0};
    // The socket, for the destructor to cut a blocked read or write short;
    // closed under the lock, so that the destructor never reaches another
    // file that reused its number.
    int fd_ ZQ_GUARDED_BY(mutex_) = -1;

    // Owned by the event thread (run() and what it calls).
    Zq::RThreadChecker eventThread_;
    struct Connection;
    Connection *conn_ ZQ_GUARDED_BY(eventThread_) = nullptr;
    std::string input_ ZQ_GUARDED_BY(eventThread_);
    // The sound taken from the media outbox, and the frame being written.
    std::vector<std::string> outgoingAudio_ ZQ_GUARDED_BY(eventThread_);
    std::string frameOut_ ZQ_GUARDED_BY(eventThread_);
    bool joined_ ZQ_GUARDED_BY(eventThread_) = false;
    // Held in the meeting's waiting room: the join is answered, and waits
    // for no bound until admitted or refused.
    bool waiting_ ZQ_GUARDED_BY(eventThread_) = false;
    // Its own user, as the meeting's terminal list at its join names it: a
    // move of its user into the waiting room is its own, not another's.
    uint32_t ownSuid_ ZQ_GUARDED_BY(eventThread_) = 0;
    // The share the sink was last told of (its owner, 0 for none): a
    // terminal list naming one it was not told of tells it then.
    int32_t toldSharer_ ZQ_GUARDED_BY(eventThread_) = 0;
    // Until the server answers the hello: when the join fails unanswered,
    // and which join it is.
    std::chrono::steady_clock::time_point helloDeadline_ ZQ_GUARDED_BY(eventThread_);
    uint64_t helloJoin_ ZQ_GUARDED_BY(eventThread_) = 0;

    // Made before the event thread starts, gone after it ended.
    std::unique_ptr<NetworkFostrelMedia> media_;
    std::thread thread_;
};

} // namespace IFOSTREL
