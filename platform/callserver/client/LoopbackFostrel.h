#pragma once

#include "platform/callserver/client/IFostrel.h"
#include "platform/callserver/client/LoopbackRecorder.h"
#include "platform/callserver/client/LoopbackScene.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RStopSignal.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace IFOSTREL {

// The client as it runs on one machine: every command is recorded and
// returns at once, and a small scripted MC answers the commands of the main
// road (stack start, joins, terminal list, status, share requests) from its
// own event thread, never from inside a command. Tests reach it through
// LoopbackFostrel::of(client) to change the script, add simulated remote
// terminals or inject any event.
class FOSTREL_EXPORT LoopbackFostrel : public IFostrel
{
public:
    using Command = LoopbackCommand;

    enum class JoinAnswer { Admit, Wait, Refuse };
    // How the cascade answers a join: accepted with one media processor,
    // refused, or accepted with no media processor at all.
    enum class CascadeAnswer { Accept, Refuse, NoMediaProcessors };

    explicit LoopbackFostrel(IFostrelInfoSink *sink);
    ~LoopbackFostrel() override;

    static LoopbackFostrel *of(IFostrel *client);
    // The newest client alive in this process, or null: how a test of a
    // whole program reaches the stand-in its engine made. Valid while that
    // client lives.
    static LoopbackFostrel *newest();

    // Script.
    void setJoinAnswer(JoinAnswer answer, int32_t refuseCode = 0x40001,
                       const std::string &refuseText = "refused");
    void setShareAllowed(bool allowed);
    void setCascadeAnswer(CascadeAnswer answer, int32_t refuseCode = 0x40001);
    // The next stack starts answer failure.
    void setStackStartFails(bool fails);
    // The next n joins are refused (a reconnect series meeting a busy MC).
    void failNextJoins(int n, int32_t code = 0x40001);
    // What an admitted join answer carries for the media session.
    void setMediaKey(int32_t encryptType, const std::string &key);
    void setInsideRelay(const std::string &addr, int32_t port);
    // Admits the terminal waiting in the waiting room: a second join answer
    // with its terminal id.
    void admitFromWaiting();
    // Admits the terminal waiting in the waiting room through a group room:
    // the group-room join indication with its terminal id.
    void admitThroughGroupRoom(int32_t gmrid, int32_t gmrtype, const std::string &name);
    // A simulated terminal starts or stops sharing its screen.
    void botShare(int32_t termid, bool on, int32_t avtype = 1, int32_t sharedaudio = 0);
    // A simulated terminal's own acts, each announced (when the own terminal
    // is in the room) as the MC announces it and kept in the terminal's
    // record: microphone mute, a new name, a raised or lowered hand, cameras
    // opened or closed, a video source added or removed, sources locked or
    // unlocked by the chair. Unknown terminals change nothing.
    void botMute(int32_t termid, bool mute);
    void botRename(int32_t termid, const std::string &name);
    void botHandUp(int32_t termid, bool up);
    void botCamera(int32_t termid, bool open, const std::vector<int32_t> &srcids = {0});
    void botSource(int32_t termid, bool add, const SourceRecord &source);
    void botLock(int32_t termid, bool lock, const std::vector<int32_t> &srcids = {0});
    // A simulated terminal sends an instant message (the chat text as the
    // terminals write it) to everyone (no terms) or to the listed terminals;
    // the own terminal receives it, from the sender's terminal id, only when
    // it is among the addressees. Returns whether it was delivered.
    bool botSendIM(int32_t termid, const std::string &text, const std::vector<int32_t> &terms = {});
    // A simulated terminal draws, undoes, erases or clears a mark on the
    // shared screen (the label's operation type): the screen-label indication
    // reaches the own terminal with that terminal as the label's sender,
    // whatever the record's own labelterid says. Returns whether it was sent.
    bool botMark(int32_t termid, const ScreenLabelRecord &label);
    // A simulated chair or co-host puts a caption with its style over every
    // terminal's picture, or takes it away: the indication reaches the own
    // terminal when it is in the room. Anyone else's caption is refused.
    // Returns whether it was sent.
    bool botAddSubtitle(int32_t termid, const std::string &msg, const SubtitleRecord &style);
    bool botStopSubtitle(int32_t termid);
    // Simulated people in the conference's waiting area (group 1): a new
    // one is announced as entering it when the own terminal is in the room.
    // The chair's admission (a move to the main room) takes it out of the
    // waiting area and into the room as a simulated terminal; a refusal
    // takes it out; a move of a simulated terminal to the waiting area puts
    // it there. Returns false for a user id already waiting.
    bool addWaitingBot(uint32_t suid, const std::string &name);
    std::vector<uint32_t> waitingBots() const;
    // The simulated terminal with this user id, and whether there is one.
    bool botBySuid(uint32_t suid, TermRecord &out) const;
    // The chair role passes to this terminal (a simulated one or the own).
    void chairTransfer(int32_t termid);
    // The same hand-over with the room's terminal list, already showing
    // the new chair, sent before its event: the order a call server's
    // snapshot and its events can reach a terminal in.
    void chairTransferAfterList(int32_t termid);
    // The conference's share permissions as the chair last set them.
    SharePropertyRecord shareProperties() const;
    // The conference's cloud recording and live broadcast as the chair last
    // set them.
    bool recording() const;
    LiveStateRecord liveState() const;
    // The MC removes the own terminal with this reason.
    void kick(const std::string &reason, int32_t code);
    // The chair moves the own terminal out of the room into the waiting
    // area, where it stays until admitFromWaiting or admitThroughGroupRoom.
    void moveOwnToWaitingArea();
    // Joins refused because no stack was started first.
    int joinsBeforeStack() const;
    // Remote terminals of the simulated room; returns the new terminal id and
    // announces it when the own terminal is in the room.
    int32_t addBot(uint32_t suid, const std::string &name);
    void removeBot(int32_t termid, int32_t leaveid = 0);
    std::vector<TermRecord> bots() const;
    void dropSession(int32_t type = 1);
    void chairEnd(int32_t code);
    void failTermList(const std::string &reason = "timeout");
    // While held, a terminal-list request goes unanswered (a call server lost
    // between a join's admission and its list).
    void holdTermLists(bool hold);
    // The MC sends the whole terminal list again, as it stands (LoopbackFostrelTranslation.cpp).
    void resendTermList();
    // Runs fn with the sink on the event thread, after every event queued before.
    void inject(std::function<void(IFostrelInfoSink &)> fn);
    // The clock a scene's waiting-room pause runs on (the system's unless
    // set); tests drive it by hand.
    void setClock(Zq::RClock &clock) { clock_.store(&clock); }

    // Recorder (see LoopbackRecorder: off until a test switches it on).
    static constexpr size_t kCommandLogLimit = LoopbackRecorder::kLimit;
    LoopbackRecorder &recorder() { return recorder_; }
    std::vector<Command> commands() const;
    int count(const std::string &name) const;
    bool waitFor(const std::string &name, int atLeast, std::chrono::milliseconds timeout);
    void clearCommands();
    // Waits until the event thread has delivered everything queued so far.
    bool drain(std::chrono::milliseconds timeout);
    // Events queued and not yet delivered.
    int pendingEvents() const;
    int32_t ownTermId() const;

    int InitStack(const initstack_context &ctx) override;
    int InitStackPresidium(int32_t uid, const char *casAddrs, bool log,
                           const char *logPath) override;
    int StartLog(const char *logRoot) override;
    int StopLog() override;
    int FiniStack(bool quick) override;
    int ReqJoinConf(uint64_t confid, const joinconf_context &ctx) override;
    bool IndExitConf(uint64_t confid, int32_t termid, const char *reason) override;
    int ReqJoinCAS(uint64_t confid, const joincas_context &ctx) override;
    bool IndTerExitCAS(uint64_t confid, int32_t termid, const char *reason) override;
    int EnableReqConfTermList(uint64_t confid, int32_t termid) override;
    int ReqZQConfStatus(uint64_t confid, int32_t termid, int32_t value) override;
    int CmdMCControlTranslation(uint64_t confid, int32_t termid, int32_t value,
                                int32_t enable) override;
    int ReqLayoutInfo(uint64_t confid, int32_t termid, int32_t layouttype,
                      int32_t sponsortype) override;
    int SetScreenLayout(uint64_t confid, int32_t termid, const LayoutRecord &layout,
                        int32_t steplength) override;
    int ReqSendAssistantVideo(uint64_t confid, int32_t termid) override;
    int HandUp(uint64_t confid, int32_t termid, bool ishandup) override;
    int RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                     bool ispermission) override;
    int PutAllHandDown(uint64_t confid, int32_t termid) override;
    int IndOpenCamera(uint64_t confid, int32_t termid, const std::vector<int32_t> &srcids) override;
    int IndCloseCamera(uint64_t confid, int32_t termid,
                       const std::vector<int32_t> &srcids) override;
    int IndAssistVideoOpen(uint64_t confid, int32_t termid, int32_t avtype,
                           int32_t sharedaudio) override;
    int IndConfStatusToMC(uint64_t confid, int32_t termid,
                          const MCConfShareStatus &status) override;
    int IndConfStatusToMC2(uint64_t confid, int32_t termid, int32_t mask,
                           const MCConfShareStatus &status) override;
    int CmdStopSendAssistVideo(uint64_t confid, int32_t termid, int32_t duovideoterid) override;
    int IndAssistVideoClose(uint64_t confid, int32_t termid) override;
    int IndSendAssistVideoRelease(uint64_t confid, int32_t termid) override;
    int ChairEndConf(uint64_t confid, int32_t termid, int32_t value) override;
    int ChangeConfMode(uint64_t confid, int32_t termid, int32_t newconfmode,
                       int32_t value) override;
    int MasterTransfer(uint64_t confid, int32_t termid, int32_t newchair, int32_t value) override;
    int LockVideo(uint64_t confid, int32_t termid, int32_t lockid, int32_t value,
                  const std::vector<int32_t> &srcids) override;
    int UnLockVideo(uint64_t confid, int32_t termid, int32_t unlockid, int32_t value,
                    const std::vector<int32_t> &srcids) override;
    int MuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid) override;
    int UnMuteAudio(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid) override;
    int ForceMuteAudio(uint64_t confid, int32_t termid, int32_t sponsortype,
                       int32_t isforcemute) override;
    int ChangeFilterNoVideo(uint64_t confid, int32_t termid, int32_t filternovideo) override;
    int CmdMCChangeTranslationPermission(uint64_t confid, int32_t termid, int32_t target,
                                         int32_t permission) override;
    int AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                    const SubtitleRecord &style) override;
    int StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype) override;
    int DisplayTername(uint64_t confid, int32_t termid, const SubtitleRecord &style) override;
    int HideTername(uint64_t confid, int32_t termid) override;
    int DelParticipants(uint64_t confid, int32_t termid, int32_t value,
                        const std::vector<int32_t> &terms, int32_t joincasconf) override;
    int StartMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                           int32_t stermid, const MPRecord &mp) override;
    int StopMeetingRecord(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                          int32_t stermid, const MPRecord &mp) override;
    int StartMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                         int32_t stermid, const MPRecord &mp,
                         const LiveSettingRecord &live) override;
    int StopMeetingLive(uint64_t confid, int32_t termid, int32_t value, int32_t mode,
                        int32_t stermid, const MPRecord &mp) override;
    int ChangeLiveSetting(uint64_t confid, int32_t termid, int32_t value,
                          const LiveSettingRecord &live) override;
    int UnMuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                    const std::vector<int32_t> &srcids) override;
    int MuteVideo(uint64_t confid, int32_t termid, int32_t target, int32_t sponsor,
                  const std::vector<int32_t> &srcids) override;
    int OpenCamera(uint64_t confid, int32_t termid, int32_t stermid, int32_t sponsorid,
                   const std::vector<int32_t> &srcids) override;
    int IndNewVideoSourceJoined(uint64_t confid, int32_t termid,
                                const std::vector<SourceRecord> &added,
                                const std::vector<SourceRecord> &all) override;
    int IndVideoSourceLeave(uint64_t confid, int32_t termid,
                            const std::vector<SourceRecord> &removed,
                            const std::vector<SourceRecord> &all) override;
    int ChangeVideoSourceName(uint64_t confid, int32_t termid,
                              const std::vector<SourceRecord> &sources) override;
    int ChangeVideoSourcePriority(uint64_t confid, int32_t termid,
                                  const std::vector<SourceRecord> &sources) override;
    int SelectVideo(uint64_t confid, int32_t termid,
                    const std::vector<SelectVideoItem> &items) override;
    int CmdTermSelectAssistVideo(uint64_t confid, int32_t termid, int32_t a, int32_t type,
                                 int32_t sharedId, int32_t b) override;
    int SelectCASVideo(uint64_t confid, int32_t termid,
                       const std::vector<MCSelectVideoRecord> &items) override;
    int CmdTerControlTranslationToCAS(uint64_t confid, int32_t termid, int32_t value,
                                      int32_t enable) override;
    int ChangeTermName(uint64_t confid, int32_t termid, const char *name) override;
    int CmdMCSetConfRollCallList(uint64_t confid, int32_t termid, int32_t optype,
                                 const RollCallListRecord &list) override;
    int ReqConfRollCallInfoStatus(uint64_t confid, int32_t termid) override;
    int CmdMCSetConfRollCallState(uint64_t confid, int32_t termid, bool isrollcall,
                                  bool isbroadcast) override;
    int CmdMCRollCallTer(uint64_t confid, int32_t termid, const RollCallTermRecord &term) override;
    int CmdMCRollCallTerResult(uint64_t confid, int32_t termid, const RollCallTermRecord &term,
                               bool ispass) override;
    int CmdMCSetRollCallBroadcast(uint64_t confid, int32_t termid, bool isbroadcast) override;
    int SendConfMessage(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                        const char *text) override;
    int SendIMMessage(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                      const char *text) override;
    int AddScreenLabel(uint64_t confid, int32_t termid, const ScreenLabelRecord &label) override;
    int ConfHeartBeat(uint64_t confid, int32_t termid) override;
    int CasHeartBeat(uint64_t confid, int32_t termid) override;
    int RspSendDualVideoProxy(uint64_t confid, int32_t termid, int32_t avterid, bool isok,
                              const char *text) override;
    int MuteAudioAllTerm(uint64_t confid, int32_t termid, int32_t is_mute, int32_t value) override;
    int LockConf(uint64_t confid, int32_t termid, bool is_lock, int32_t value) override;
    int RunningStatusNotify(uint64_t confid, int32_t termid, int32_t status_id,
                            int32_t status_sub_id, const char *status) override;
    int SetCallWaitingState(uint64_t confid, int32_t termid, bool biscallwaiting,
                            bool ballallow) override;
    int CmdTerJoinGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                   const std::vector<GroupRoomMoveRecord> &moves) override;
    int ReqConfGMRTerLists(uint64_t confid, int32_t termid, int32_t value,
                           const std::vector<GroupRoomRecord> &rooms) override;
    int IndExitGroupMeetingRoom(uint64_t confid, int32_t value, const GroupRoomMember &member,
                                const char *reason) override;
    int CtrlTerExitGroupMeetingRoom(uint64_t confid, int32_t termid, int32_t value,
                                    const GroupRoomTermList &room) override;
    int WaitingHeartBeat(uint64_t confid, const CallWaitingTerm &term,
                         const SelfAddress &self) override;
    int CmdSetCoHosts(uint64_t confid, int32_t termid, int32_t opttype,
                      const std::vector<MCTermRecord> &terms) override;
    int CmdBytesToOtherTer(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                           const ByteMessageRecord &msg) override;
    int IndMCBytesToTers(uint64_t confid, int32_t termid, const std::vector<int32_t> &terms,
                         const ByteMessageRecord &msg) override;

private:
    using Answer = std::function<void(IFostrelInfoSink &)>;
    using Answers = std::vector<Answer>;
    // The scripted MC: one row per command it answers or that changes its
    // room. Rows run under the lock and return the events to send.
    using Row = void (LoopbackFostrel::*)(const Command &, Answers &);
    static const std::map<std::string, Row> &script();
    void answerInitStack(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    Answer admittedAnswer() const ZQ_REQUIRES(mutex_);
    // The own terminal leaves the waiting area for the room; false when it
    // was not waiting.
    bool enterFromWaitingLocked() ZQ_REQUIRES(mutex_);
    void answerInitStackPresidium(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void answerReqJoinConf(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // The scene's answer to a join; false when the scene leaves it to the
    // script.
    bool answerFromScene(Answers &out) ZQ_REQUIRES(mutex_);
    // A scene peer in the room; with its camera on it sends its colour to
    // the media SDK's receive stream the local terminal opens for it.
    TermRecord sceneBotLocked(const LoopbackScene::Peer &peer) ZQ_REQUIRES(mutex_);
    // The same, announced, for a peer that comes after the waiting room.
    void addSceneBot(const LoopbackScene::Peer &peer);
    // A scene peer's hand, raised after its delay on a timer thread of its
    // own (the event thread keeps answering meanwhile); the tear-down cuts
    // the delay short and joins it.
    void scheduleSceneHandLocked(int32_t termid, int delayMs) ZQ_REQUIRES(mutex_);
    void answerReqJoinCAS(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void answerTermList(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void answerConfStatus(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void answerSendAssistantVideo(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void noteShareOpen(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void noteShareClose(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void noteExit(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void noteFiniStack(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // Echo indications of the commands the MC tells every terminal about.
    void echoMute(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void noteUnmute(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoMuteAll(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoHandUp(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoLockConf(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoLockVideo(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoMasterTransfer(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoForceMute(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoConfMode(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoFilterNoVideo(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // The chair's participant commands as the room hears them: a removed
    // terminal leaves, an answered hand and all hands go down.
    void echoDelParticipants(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoHandAnswer(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoAllHandsDown(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoChangeTermName(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoCloseCamera(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // The waiting area and the co-host role as the MC carries them out.
    void echoGroupMoves(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoGroupExit(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoCoHosts(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoCallWaiting(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // The groups' member lists: the waiting area with those who wait.
    void answerGroupLists(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // Live transcription (LoopbackFostrelTranslation.cpp): the chair's
    // permission reaches the whole room; the switch is answered with the
    // state it asked for.
    void echoTranslationPermission(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoTranslationState(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    // Share permissions (LoopbackFostrelShare.cpp): the chair's change is
    // kept, answered in the status and told back; the mask bits name the
    // fields it carries.
    void echoSharePermissions(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    static constexpr int32_t kShareActorMask = 0x10;
    static constexpr int32_t kShareLimitMask = 0x20;
    static constexpr int32_t kShareWaterMarkMask = 0x40;
    // Cloud recording and live broadcast (LoopbackFostrelRecording.cpp):
    // the chair's start and stop are confirmed with the state now in force;
    // anyone else's are dropped.
    void echoRecordStart(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoRecordStop(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoLiveStart(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void echoLiveStop(const Command &c, Answers &out) ZQ_REQUIRES(mutex_);
    void confirmRecording(const Command &c, bool on, Answers &out) ZQ_REQUIRES(mutex_);
    void confirmLive(const Command &c, bool on, Answers &out) ZQ_REQUIRES(mutex_);
    // The conference's media processors told to a terminal a scene with a
    // recorder admits: one whose only screen (type 4) is the one recordings
    // and broadcasts take.
    static std::vector<MPRecord> recordingProcessors();
    static constexpr int32_t kRecordingChannel = 1000;
    // A new simulated terminal's record (camera 0 on), kept in the room.
    TermRecord newBotLocked(uint32_t suid, const std::string &name) ZQ_REQUIRES(mutex_);

    void handle(Command &c);
    void post(Answer fn);
    // Queues an event in the same locked step as the change it announces,
    // as the MC orders its messages after its room: an answer made from
    // the room (the terminal list) never goes out before the event of a
    // change it already shows.
    void postLocked(Answer fn) ZQ_REQUIRES(mutex_);
    void eventLoop();
    std::vector<TermRecord> roomLocked() const ZQ_REQUIRES(mutex_);

    template <typename T> struct Arg
    {
        const char *name;
        const T &value;
    };
    template <typename T> static Arg<T> arg(const char *name, const T &value)
    {
        return Arg<T>{name, value};
    }

    static void describe(Command &c, const initstack_context &v);
    static void describe(Command &c, const joinconf_context &v);
    static void describe(Command &c, const joincas_context &v);
    static void describe(Command &c, const CallWaitingTerm &v);
    static void describe(Command &c, const SelfAddress &v);
    static void describe(Command &c, const MCConfShareStatus &v);
    static void describe(Command &c, const ByteMessageRecord &v);
    static void describe(Command &c, const SubtitleRecord &v);
    static void describe(Command &c, const RollCallTermRecord &v);
    static void describe(Command &c, const ScreenLabelRecord &v);
    static void describe(Command &c, const LiveSettingRecord &v);
    // "room.groupId", "room.groupType" and "members[]" = "suid suid".
    static void describe(Command &c, const GroupRoomTermList &v);
    template <typename T> static void describe(Command &, const T &) {}

    // Decodes a command's arguments by name: integers and flags as numbers,
    // texts as texts, lists by their size, records through their describe.
    template <typename... Ts> void record(Command c, const Arg<Ts> &...args)
    {
        (describeArg(c, args.name, args.value), ...);
        handle(c);
    }
    template <typename T> static void describeArg(Command &c, const char *name, const T &v)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            c.add(name, static_cast<int64_t>(v));
        else if constexpr (std::is_same_v<T, std::string>)
            c.addText(name, v);
        else if constexpr (std::is_convertible_v<T, const char *>)
            c.addText(name, v ? v : "");
        else
            describeRecord(c, name, v);
    }
    template <typename T> static void describeRecord(Command &c, const char *name, const T &v)
    {
        describe(c, v);
        (void)name;
    }
    template <typename T>
    static void describeRecord(Command &c, const char *name, const std::vector<T> &v)
    {
        c.add(name, static_cast<int64_t>(v.size()));
    }
    // Id lists also as a text of their elements, "name[]" = "3 5".
    static void describeRecord(Command &c, const char *name, const std::vector<int32_t> &v);
    static void describeRecord(Command &c, const char *name, const std::vector<MCTermRecord> &v);
    // "fromId>toId:suid,suid" per move, "moves[]".
    static void describeRecord(Command &c, const char *name,
                               const std::vector<GroupRoomMoveRecord> &v);
    // "terid/srcid/videotype/delayflag" per selected stream.
    static void describeRecord(Command &c, const char *name,
                               const std::vector<MCSelectVideoRecord> &v);

    IFostrelInfoSink *const sink_;
    LoopbackRecorder recorder_;
    mutable Zq::RMutex mutex_;
    std::condition_variable cond_;
    std::deque<Answer> events_ ZQ_GUARDED_BY(mutex_);
    bool stopping_ ZQ_GUARDED_BY(mutex_) = false;
    bool busy_ ZQ_GUARDED_BY(mutex_) = false;
    // Requested by the destructor: cuts short a scene's waiting-room pause
    // on the event thread.
    Zq::RStopSignal stopWaits_;
    std::atomic<Zq::RClock *> clock_{&Zq::RClock::system()};

    // The scripted MC's room.
    JoinAnswer joinAnswer_ ZQ_GUARDED_BY(mutex_) = JoinAnswer::Admit;
    // The machine's loopback scene (QUENLOR_LOOPBACK_SCENE), read once: how
    // a default-scripted join is answered and which peers are in the room.
    const LoopbackScene scene_ = LoopbackScene::fromEnvironment();
    int32_t refuseCode_ ZQ_GUARDED_BY(mutex_) = 0x40001;
    std::string refuseText_ ZQ_GUARDED_BY(mutex_) = "refused";
    bool shareAllowed_ ZQ_GUARDED_BY(mutex_) = true;
    CascadeAnswer cascadeAnswer_ ZQ_GUARDED_BY(mutex_) = CascadeAnswer::Accept;
    int32_t cascadeRefuseCode_ ZQ_GUARDED_BY(mutex_) = 0x40001;
    bool stackFails_ ZQ_GUARDED_BY(mutex_) = false;
    int failJoins_ ZQ_GUARDED_BY(mutex_) = 0;
    bool holdTermLists_ ZQ_GUARDED_BY(mutex_) = false;
    int32_t failJoinCode_ ZQ_GUARDED_BY(mutex_) = 0x40001;
    int joinsBeforeStack_ ZQ_GUARDED_BY(mutex_) = 0;
    bool waiting_ ZQ_GUARDED_BY(mutex_) = false;
    int32_t encryptType_ ZQ_GUARDED_BY(mutex_) = 0;
    std::string mediaKey_ ZQ_GUARDED_BY(mutex_);
    std::string relayAddr_ ZQ_GUARDED_BY(mutex_);
    int32_t relayPort_ ZQ_GUARDED_BY(mutex_) = 0;
    bool stackUp_ ZQ_GUARDED_BY(mutex_) = false;
    bool inRoom_ ZQ_GUARDED_BY(mutex_) = false;
    uint64_t confid_ ZQ_GUARDED_BY(mutex_) = 0;
    int32_t ownTermId_ ZQ_GUARDED_BY(mutex_) = 0;
    uint32_t ownSuid_ ZQ_GUARDED_BY(mutex_) = 0;
    std::string ownName_ ZQ_GUARDED_BY(mutex_);
    // The own microphone as the call server knows it: muted at a join that
    // asked so, then as the terminal's own mute and unmute requests set it.
    bool ownMuted_ ZQ_GUARDED_BY(mutex_) = false;
    int32_t nextTermId_ ZQ_GUARDED_BY(mutex_) = 1;
    int32_t chairId_ ZQ_GUARDED_BY(mutex_) = 0;
    int32_t sharerId_ ZQ_GUARDED_BY(mutex_) = 0;
    std::map<int32_t, TermRecord> bots_ ZQ_GUARDED_BY(mutex_);
    // Who waits in the waiting area: user id and name.
    std::map<uint32_t, std::string> waitingBots_ ZQ_GUARDED_BY(mutex_);
    // The waiting area's switch, as the chair last set it.
    bool callWaiting_ ZQ_GUARDED_BY(mutex_) = false;
    // The conference's share permissions, as the chair last set them.
    SharePropertyRecord shareProps_ ZQ_GUARDED_BY(mutex_);
    // The conference's cloud recording and live broadcast, as the chair
    // last set them.
    bool recording_ ZQ_GUARDED_BY(mutex_) = false;
    LiveStateRecord live_ ZQ_GUARDED_BY(mutex_);
    // Scene peers whose camera this client started in the media SDK; stopped
    // when they leave and when the client ends.
    std::set<int32_t> sceneCameras_ ZQ_GUARDED_BY(mutex_);
    // The scene peers' hand timers, joined by the destructor.
    std::vector<std::thread> sceneTimers_ ZQ_GUARDED_BY(mutex_);
    // Applies change to the simulated terminal's record and, while the own
    // terminal is in the room, queues the event announce makes of the
    // conference and own terminal ids (none when it answers null); false
    // for an unknown terminal.
    using Announce = std::function<Answer(uint64_t confid, int32_t own)>;
    bool changeBot(int32_t termid, const std::function<void(TermRecord &)> &change,
                   const Announce &announce, bool *announced = nullptr);
    // The room hears a caption set or taken away, the sender's included
    // (LoopbackFostrelCaptions.cpp), when the sender (a simulated terminal,
    // or 0 for the own one) is the chair or a co-host. Returns whether it
    // was announced.
    bool announceSubtitle(int32_t sender, bool on, const std::string &msg,
                          const SubtitleRecord &style);
    // chairTransfer and chairTransferAfterList.
    void handOverChair(int32_t termid, bool listFirst);

    std::thread thread_;
};

} // namespace IFOSTREL
