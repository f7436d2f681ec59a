/*
 * Turns a client command into a Command entry and, where the script has an answer, into functions
 * queued for the sink. record walks the arguments left to right through describeArg and passes the
 * finished entry to handle, while post takes the functions meant for the event thread. Callers and
 * the event thread share the script settings, the simulated room and the log, so these are read
 * and changed under mutex_. Helpers copy what an event needs inside the lock and call post after
 * leaving it. Events capture values, because a command's arguments may be gone by the time the
 * event runs.
 */
#pragma once

#include "platform/callserver/IFostrel.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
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
    // One recorded call. Arguments are sorted by kind, so their position among the other
    // parameters is lost: recording 7, "a" and true gives ints {7, 1} and texts {"a"}. To find an
    // integer, count only the integers and flags before it, plus whatever a record's describe
    // adds.
    struct Command
    {
        std::string name;
        // The zero defaults here and in termid cover commands such as StartLog and StopLog, whose
        // signatures name neither a conference nor a terminal.
        uint64_t confid = 0;
        int32_t termid = 0;
        // Values are widened to signed 64 bits. A uint32_t of 4000000000 keeps its value, but a
        // uint64_t of 2^63 or more shows as negative and has to be cast back before it is
        // compared.
        std::vector<int64_t> ints{};
        std::vector<std::string> texts{};
    };

    // The scripted outcome of a conference join. The code and text given to setJoinAnswer belong
    // to Refuse. A wait is still a successful answer in the interface's terms, told apart by a
    // terminal id of 0.
    enum class JoinAnswer { Admit, Wait, Refuse };

    explicit LoopbackFostrel(IFostrelInfoSink *sink);
    ~LoopbackFostrel() override;

    static LoopbackFostrel *of(IFostrel *client);

    // Script.
    void setJoinAnswer(JoinAnswer answer, int32_t refuseCode = 0x40001,
                       const std::string &refuseText = "refused");
    void setShareAllowed(bool allowed);
    // Remote terminals of the simulated room; returns the new terminal id and
    // announces it when the own terminal is in the room.
    int32_t addBot(uint32_t suid, const std::string &name);
    // Leaving out leaveid gives 0, which is how echoDelParticipants removes terminals on the
    // chair's command.
    void removeBot(int32_t termid, int32_t leaveid = 0);
    // Returns copies, so changing a returned record does not change the room, and a later hand or
    // mute change does not show in a list already taken.
    std::vector<TermRecord> bots() const;
    void dropSession(int32_t type = 1);
    void chairEnd(int32_t code);
    void failTermList(const std::string &reason = "timeout");
    // Runs fn with the sink on the event thread, after every event queued before.
    void inject(std::function<void(IFostrelInfoSink &)> fn);

    // Recorder. It keeps the newest commands only: heartbeats alone add one
    // every few seconds, so a long meeting would otherwise grow it without
    // end. When full, the oldest quarter is dropped at once.
    static constexpr size_t kCommandLogLimit = 4096;
    // Returns a copy, so a test can walk it while other threads go on adding commands. Take a new
    // one to see later entries.
    std::vector<Command> commands() const;
    // Entries that the size limit dropped cannot be counted. With a limit of 4096 a quarter is
    // 1024 entries, so the number for a name can fall during a long run, and 0 does not prove that
    // the command was never sent.
    int count(const std::string &name) const;
    bool waitFor(const std::string &name, int atLeast, std::chrono::milliseconds timeout);
    void clearCommands();
    // Waits until the event thread has delivered everything queued so far.
    bool drain(std::chrono::milliseconds timeout);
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
    // The room's side is echoHandAnswer, which lowers the hand of handupterid whatever
    // ispermission says: a refused hand goes down as well.
    int RspWhoHandUp(uint64_t confid, int32_t termid, int32_t handupterid,
                     bool ispermission) override;
    // Answered in the room by echoAllHandsDown. It clears ishandup on the simulated terminals even
    // when the own terminal is outside the room, but posts its single event only when inside.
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
    // announceSubtitle sends the caption back to the own terminal as an event, and sends nothing
    // when the own terminal is not in the room. Text and style are copied into the event, so the
    // caller may free its own at once.
    int AddSubtitle(uint64_t confid, int32_t termid, const std::string &msg,
                    const SubtitleRecord &style) override;
    int StopSubtitle(uint64_t confid, int32_t termid, int32_t sponsortype) override;
    int DisplayTername(uint64_t confid, int32_t termid, const SubtitleRecord &style) override;
    int HideTername(uint64_t confid, int32_t termid) override;
    // The room's side is echoDelParticipants, which calls removeBot once for each id in terms, in
    // list order. An empty list therefore removes no one.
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
                                  uint64_t rcid) override;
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
    // echoMuteAll collects the terminal ids under the lock and mutes them one by one after
    // releasing it, so the room hears this command through the same path as a single mute.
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
    // Last step of record, which owns the entry by value and does not read it again. The entry may
    // therefore be changed or moved from here.
    void handle(Command &c);
    // Queues fn for the event thread. Capture by value: references to a command's arguments or to
    // locals of the caller would dangle once the caller returns. The helpers call this after their
    // locked block has ended.
    void post(std::function<void(IFostrelInfoSink &)> fn);
    void eventLoop();
    std::vector<TermRecord> roomLocked() const;

    // These exact overloads win over the two templates below, so these record types can put chosen
    // members into the log. Give a new record type an overload here if tests have to see its
    // contents.
    static void describe(Command &c, const initstack_context &v);
    static void describe(Command &c, const joinconf_context &v);
    static void describe(Command &c, const joincas_context &v);
    static void describe(Command &c, const CallWaitingTerm &v);
    static void describe(Command &c, const SelfAddress &v);
    // Keeps the number of elements and not the elements: srcids {3, 5, 9} adds a single 3 to ints.
    // It is more specialised than the catch-all below, so vectors come here.
    template <typename T> static void describe(Command &c, const std::vector<T> &v)
    {
        c.ints.push_back(static_cast<int64_t>(v.size()));
    }
    // Catch-all for records without an overload. It adds nothing and still compiles, so a
    // LayoutRecord or SubtitleRecord passed to record leaves no trace among the arguments.
    template <typename T> static void describe(Command &, const T &) {}

    // Records a command: integers and flags go to its ints, texts to its
    // texts, records through their describe, all in argument order.
    template <typename... Args> void record(Command c, const Args &...args)
    {
        (describeArg(c, args), ...);
        // The comma fold above runs left to right and is finished here, so handle sees the
        // complete entry with its arguments in order.
        handle(c);
    }
    template <typename T> static void describeArg(Command &c, const T &v)
    {
        // The order of the branches matters. Flags and enums count as integers, so true is stored
        // as 1. A std::string does not convert to const char * and needs its own branch. A null C
        // string is stored as an empty text, so the log cannot tell the two apart. Branches not
        // taken are discarded at compile time, so describe is considered only for what is left.
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            c.ints.push_back(static_cast<int64_t>(v));
        else if constexpr (std::is_same_v<T, std::string>)
            c.texts.push_back(v);
        else if constexpr (std::is_convertible_v<T, const char *>)
            c.texts.push_back(v ? v : "");
        else
            describe(c, v);
    }

    // Held as a plain pointer and not owned: the sink has to stay alive until this client is gone.
    IFostrelInfoSink *sink_;
    // Mutable so that const readers such as bots() and commands() can lock it. Keep locked blocks
    // short and leave them before calling a method that locks again, as echoMuteAll does before
    // botMute.
    mutable std::mutex mutex_;
    std::condition_variable cond_;
    // First in, first out: the order of posting is the order in which the sink hears of a change.
    std::deque<std::function<void(IFostrelInfoSink &)>> events_;
    bool stopping_ = false;
    bool busy_ = false;
    std::vector<Command> commands_;

    JoinAnswer joinAnswer_ = JoinAnswer::Admit;
    // setJoinAnswer has the same code and text as its defaults, so a call that gives only the
    // answer passes these again instead of keeping an earlier choice.
    int32_t refuseCode_ = 0x40001;
    std::string refuseText_ = "refused";
    bool shareAllowed_ = true;
    bool stackUp_ = false;
    // Decides whether a change is announced. The caption helpers give up when it is false, and a
    // mark on the shared screen is reported only when the change is to be announced.
    bool inRoom_ = false;
    uint64_t confid_ = 0;
    int32_t ownTermId_ = 0;
    uint32_t ownSuid_ = 0;
    std::string ownName_;
    // Starts at 1, which leaves 0 free as the "no terminal" value that ownTermId_, chairId_ and
    // sharerId_ begin with.
    int32_t nextTermId_ = 1;
    // May be the id of a simulated terminal: botMayCaption accepts a caption from the terminal
    // whose id equals this one, or from a co-host.
    int32_t chairId_ = 0;
    int32_t sharerId_ = 0;
    // Keyed by terminal id, so loops over the room go in ascending id order. The records are live
    // state: ishandup and isCoHost are changed and read here.
    std::map<int32_t, TermRecord> bots_;

    // Declared last, so the members above are constructed before it and destroyed after it. The
    // thread has to be joined before this member is destroyed, since destroying a joinable
    // std::thread ends the program.
    std::thread thread_;
};

} // namespace IFOSTREL
