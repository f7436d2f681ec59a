// The room-control manager's checks, as a table: each row puts the engine
// state in a shape where more than one check could refuse, and the first in
// the operation's order must decide the code and the logged reason; a
// refused command posts nothing, an accepted one posts exactly one job.

#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobQueue.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQRoomControlMgrImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace VimoroRtc;

namespace {

// The engine's error and warning lines while a test runs.
class LogCapture
{
public:
    // The buffer is static and outlives each capture, so it is emptied before the hooks go in;
    // otherwise lines of an earlier test could satisfy a search in this one. The hooks take no
    // object, so only one capture should be alive at a time.
    LogCapture()
    {
        lines().clear();
        tsk_debug_set_error_cb(&LogCapture::write);
        tsk_debug_set_warn_cb(&LogCapture::write);
    }
    // Sets both hooks back to null, as they would otherwise stay in place for the tests that
    // follow. The captured lines remain until the next capture or clear.
    ~LogCapture()
    {
        tsk_debug_set_error_cb(nullptr);
        tsk_debug_set_warn_cb(nullptr);
    }
    // Joins the lines without a separator and returns a copy made under the lock, since write may
    // be called from another thread while a test reads.
    static std::string all()
    {
        std::lock_guard<std::mutex> g(lock());
        std::string s;
        for (const auto &l : lines())
            s += l;
        return s;
    }
    // Called before each table row, so that a reason found afterwards was logged by that row and
    // not by one before it.
    static void clear()
    {
        std::lock_guard<std::mutex> g(lock());
        lines().clear();
    }

private:
    // Has the variadic shape the hooks call for and must be static, because they hold a plain
    // function pointer. The text is formatted into a local buffer before the lock is taken, which
    // keeps the locked part to one push_back. A line longer than 4095 characters is cut, and
    // vsnprintf still terminates it.
    static int write(const void *, const char *fmt, ...)
    {
        char buf[4096];
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        std::lock_guard<std::mutex> g(lock());
        lines().push_back(buf);
        return 0;
    }
    // Function-local statics are built on first use, so the order of static initialisation does
    // not matter, and their construction is thread-safe.
    static std::mutex &lock()
    {
        static std::mutex m;
        return m;
    }
    // Once the hooks are in, reach this only while holding lock().
    static std::vector<std::string> &lines()
    {
        static std::vector<std::string> l;
        return l;
    }
};

// The engine state a row starts from: in conference as terminal 1, the
// chair, with terminal 2 and 1023 in the conference.
struct State
{
    int status = GSTATUS_INCONF;
    bool exited = false;
    bool reconnecting = false;
    // The Room's own terminal is 1, so 1 makes it the chair and 2 gives the chair to somebody
    // else.
    int chair = 1;
    bool cohost = false;
    // When set, the ids given to commands are user ids to be mapped to terminals; when clear they
    // are terminal numbers already.
    bool mapping = false;
    // 0 is the state without a share; the rows use 1 for a share being sent.
    int share = 0;
};

// A work centre with a manager on top, built afresh for each test, whose state the tests overwrite
// by hand. config is declared before wc because the work centre is given its address: members are
// destroyed in reverse order, so config is still alive when wc goes.
class Room
{
public:
    Room()
    {
        // Has to be set before the next two steps, which hand config to the work centre and
        // initialise it.
        config.fake_engine = true;
        wc.reset(new ShareWorkCenter(nullptr, &config));
        // The result is stored and not asserted here, because a fatal gtest assertion cannot be
        // used in a constructor. Each test that builds a Room asserts it before doing anything
        // else.
        initialised = wc->Initialize(nullptr, nullptr) == 0;
        mgr.reset(new ZQRoomControlMgrImp(wc.get()));
        // Terminal 2 is the ordinary other participant, and 1023 is the highest id a chair
        // transfer accepts. 5, 7 and 9 stay unregistered because rows use them as terminals that
        // are not there; adding one of them would change what those rows test.
        wc->GetTermCache()->TermCacheAddTermHander(2);
        wc->GetTermCache()->TermCacheAddTermHander(1023);
        wc->SetConfId(900000000001ull);
        wc->SetOwnTermId(1);
    }
    ~Room()
    {
        // The manager goes first since it was built on the raw work centre pointer; Release then
        // runs while the work centre still exists, ahead of its deletion by the unique_ptr.
        mgr.reset();
        wc->Release();
    }
    // Writes every field of State, so no flag of the previous row survives into the next. What
    // State does not cover, such as the job queue, the terminal cache and the device list, carries
    // over. The fields are set directly and not through commands, which allows combinations such
    // as a user who has exited but is still in conference.
    void apply(const State &s)
    {
        wc->eng_status = s.status;
        wc->isUserExit = s.exited;
        wc->disconnectLeave = s.reconnecting;
        wc->chairtermid = s.chair;
        wc->ownIsCoHost = s.cohost;
        wc->idMappingEnabled = s.mapping;
        wc->sharedep_status = s.share;
    }
    // Tests compare two readings and never rely on the absolute number, since earlier jobs may
    // still be queued. The difference is meaningful only while nothing takes jobs out in between.
    int queued() { return wc->GetJobQueue()->Count(); }

    ZQEngineContext config;
    std::unique_ptr<ShareWorkCenter> wc;
    std::unique_ptr<ZQRoomControlMgrImp> mgr;
    bool initialised = false;
};

using Op = std::function<int(ZQRoomControlMgrImp &)>;

// One table entry: the state to apply, the operation to call and three expectations. The rows fill
// it by position, so a new field in the middle would shift the values of every row.
struct Row
{
    const char *what;
    State state;
    Op op;
    int code;
    const char *reason; // a fragment of the logged refusal; "" for none
    // An accepted command can still have 0 here, as with the translation setting while waiting.
    int posted;
};

// Leaves the chair at terminal 1, so the row has full rights and can be refused only for its
// status, the exit or the reconnect.
State st(int status, bool exited = false, bool reconnecting = false)
{
    State s;
    s.status = status;
    s.exited = exited;
    s.reconnecting = reconnecting;
    return s;
}
// With the chair at terminal 2, the own terminal has the co-host right at most. true separates
// commands a co-host may give from those of the chair alone; false leaves no rights at all.
State notChair(bool cohost)
{
    State s;
    s.chair = 2;
    s.cohost = cohost;
    return s;
}
State withShare(int share)
{
    State s;
    s.share = share;
    return s;
}
// The same state as st(GSTATUS_INCONF, false, true), used for the rows that must succeed in spite
// of the reconnect.
State reconnectingChair()
{
    State s;
    s.reconnecting = true;
    return s;
}
// The table test gives no terminal a user id, so under this state a number such as 777 cannot be
// mapped.
State mapped(int status = GSTATUS_INCONF)
{
    State s;
    s.status = status;
    s.mapping = true;
    return s;
}

ZQConferenceCtrlMasterTransfer transferTo(int id)
{
    ZQConferenceCtrlMasterTransfer t;
    t.newchairtermid = id;
    return t;
}

// Numbers the screens from 1 in the order of their types: liveOf(5, {4, 4}) is channel 5 with the
// screens {1, 4} and {2, 4}. An empty list means no screens, which stopping and starting treat
// differently, as the record row with channel 0 shows.
ZQConferenceCtrlStopMeetingLive liveOf(int channel, std::vector<int> screenTypes)
{
    ZQConferenceCtrlStopMeetingLive r;
    r.mpmode = 1;
    r.mpinfo.channelid = channel;
    int id = 0;
    for (int t : screenTypes)
        r.mpinfo.screens.push_back({++id, t});
    return r;
}

// The number of sources is what the rows vary: locking refuses two and accepts none, while
// unlocking refuses none.
ZQConferenceCtrlLockVideo lockOf(int id, std::list<int> srcs)
{
    ZQConferenceCtrlLockVideo l;
    l.stermid = id;
    l.srcids = std::move(srcs);
    return l;
}

// An rcid of 0 stands for no id, which type 1 accepts and type 2 refuses.
ZQConferenceCtrlRollCallList rollCallList(int optype, uint64_t rcid)
{
    ZQConferenceCtrlRollCallList l;
    l.optype = optype;
    l.rollcall.rcid = rcid;
    return l;
}

// The rows that pass this are all refused because of the state, so its default contents never
// matter.
const ZQConfigureDualVideo kShare;

} // namespace

// Every row runs against the same Room: set the state, clear the log, count the jobs, call, then
// compare the code, the number of new jobs and the reason. Where a state breaks two rules at once,
// swapping the two checks in the operation changes the code or the logged text, and the row fails.
// When a check is moved on purpose, its rows have to move with it.
TEST(RoomControlChecks, TheFirstFailingCheckDecides)
{
    // The rows run in the order written, and whatever an accepted command leaves in the work
    // centre is there for the rows after it.
    const Row rows[] = {
        // I, X, C, R and the rights, in that order.
        {"hand up: exited beats not in conference", st(GSTATUS_CALLWAITING, true),
         [](auto &m) { return m.HandUp(true); }, -4, "You have already called it ExitConf !", 0},
        {"hand up: not in conference beats reconnecting", st(GSTATUS_CALLWAITING, false, true),
         [](auto &m) { return m.HandUp(true); }, -4, "You are not in conference !", 0},
        {"hand up while reconnecting", st(GSTATUS_INCONF, false, true),
         [](auto &m) { return m.HandUp(true); }, -4, "You are in reconnecting", 0},
        {"hand up", State(), [](auto &m) { return m.HandUp(true); }, 0, "", 1},
        {"hands down has no reconnect check", reconnectingChair(),
         [](auto &m) { return m.PutAllHandDown(); }, 0, "", 1},
        {"hands down: not in conference beats no rights",
         [] {
             // Breaks two rules together, no conference and no rights, a combination none of the
             // helpers offers. The lambda is called on the spot to give the row a finished State.
             // -4 shows that the conference is checked first; the missing rights alone give -1, as
             // the next row shows.
             State s = notChair(false);
             s.status = GSTATUS_CALLWAITING;
             return s;
         }(),
         [](auto &m) { return m.PutAllHandDown(); }, -4, "You are not in conference!!", 0},
        {"hands down without rights", notChair(false), [](auto &m) { return m.PutAllHandDown(); },
         -1, "You are not a chair man or cohost, no permission", 0},
        // Chair, co-host and neither.
        {"force mute as co-host", notChair(true),
         [](auto &m) { return m.ForceMuteAudio(ZQConferenceCtrlForceMuteAudio()); }, 0, "", 1},
        {"force mute without rights", notChair(false),
         [](auto &m) { return m.ForceMuteAudio(ZQConferenceCtrlForceMuteAudio()); }, -1,
         "no permission!!", 0},
        {"conference mode as co-host", notChair(true),
         [](auto &m) { return m.ChangeConfMode(ZQConferenceCtrlChangeConfMode()); }, -1,
         "You are not a chair man, no permission!!", 0},
        {"layout as co-host", notChair(true),
         [](auto &m) { return m.SetScreenZQLayout(ZQConferenceCtrlSetScreenLayout()); }, -1,
         "You are not a chair man, no permission!!", 0},
        {"chair transfer as co-host", notChair(true),
         [](auto &m) { return m.MasterTransfer(transferTo(2)); }, -3,
         "You are not a chair man, no permission!!", 0},
        // Chair transfer targets.
        {"chair to 1023", State(), [](auto &m) { return m.MasterTransfer(transferTo(1023)); }, 0,
         "", 1},
        {"chair to 0", State(), [](auto &m) { return m.MasterTransfer(transferTo(0)); }, -3,
         "new_stermid is error...", 0},
        {"chair to 1024", State(), [](auto &m) { return m.MasterTransfer(transferTo(1024)); }, -3,
         "new_stermid is error...", 0},
        {"chair to -1", State(), [](auto &m) { return m.MasterTransfer(transferTo(-1)); }, -3,
         "new_stermid is error...", 0},
        {"chair to a free entry", State(), [](auto &m) { return m.MasterTransfer(transferTo(5)); },
         -3, "toDoTerm is NULL", 0},
        {"chair to a free entry before the chair check", notChair(true),
         [](auto &m) { return m.MasterTransfer(transferTo(5)); }, -3, "toDoTerm is NULL", 0},
        // Muting: the id before the conference, a remote terminal needs
        // rights, the own one the started audio.
        {"mute an unknown user id, before the conference check", mapped(GSTATUS_CALLWAITING),
         [](auto &m) { return m.MuteAudio(777); }, -3, "Input parameters error", 0},
        {"mute a terminal not in the conference", State(), [](auto &m) { return m.MuteAudio(7); },
         -1, "no this Termid 7 in conference", 0},
        {"mute a terminal without rights", notChair(false), [](auto &m) { return m.MuteAudio(2); },
         -1, "no permission", 0},
        {"mute another terminal", State(), [](auto &m) { return m.MuteAudio(2); }, 0, "", 1},
        {"unmute another terminal", State(), [](auto &m) { return m.UnMuteAudio(2); }, 0, "", 1},
        {"unmute an own camera needs no open channel", State(),
         [](auto &m) { return m.UnMuteVideo(1, {0}); }, 0, "", 1},
        {"unmute a negative own source", State(), [](auto &m) { return m.UnMuteVideo(1, {-1}); },
         -3, "srcid < 0", 0},
        {"mute the own terminal before its audio started", State(),
         [](auto &m) { return m.MuteAudio(1); }, -4, "State error, You should startAudio first", 0},
        // Messages: the text before the conference, each id, the rights.
        {"message without text, outside the conference", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.SendConfMessage({2}, ""); }, -3, "your param is error! .", 0},
        {"message to 0", State(),
         [](auto &m) {
             // The valid terminal 2 stands in front of the 0, so a check of the first id alone
             // would let this through. One bad id refuses the message for all receivers, and
             // nothing is posted.
             return m.SendConfMessage({2, 0}, "hi");
         },
         -3, "You sendMessage to  0  error !", 0},
        {"message without rights", notChair(false),
         [](auto &m) { return m.SendConfMessage({2}, "hi"); }, -1, "no permission", 0},
        {"instant message needs no rights", notChair(false),
         [](auto &m) { return m.SendIMMessage({2}, "hi"); }, 0, "", 1},
        // Record and live targets.
        {"stop live with two screens", State(),
         [](auto &m) {
             // Both screens have the accepted type 4, which leaves their number as the only cause
             // for refusal; the logged size is 2. The next row does the opposite, with one screen
             // of the wrong type.
             return m.StopMeetingLive(liveOf(5, {4, 4}));
         },
         -3, "stop live mp mp_info.screens size 2", 0},
        {"stop live with a screen of type 3", State(),
         [](auto &m) { return m.StopMeetingLive(liveOf(5, {3})); }, -3,
         "stop live mp you set live screentype ==4", 0},
        {"stop live of channel 5, one screen of type 4", State(),
         [](auto &m) { return m.StopMeetingLive(liveOf(5, {4})); }, 0, "", 1},
        {"start record takes any target", State(),
         [](auto &m) { return m.StartMeetingRecord(liveOf(0, {})); }, 0, "", 1},
        {"stop record of terminal 0", State(),
         [](auto &m) { return m.StopMeetingRecord(ZQConferenceCtrlMeetingRecord()); }, -3,
         "stop record term stermid <=0", 0},
        // Share state.
        {"share properties while sending", withShare(1),
         [](auto &m) { return m.ChangeConfShareProperties(0x10, kShare); }, -4,
         "don't set This status in recving or sending!!", 0},
        {"share status while not sending", State(),
         [](auto &m) { return m.ChangeSendDualVideoStatus(kShare); }, -4,
         "You are not  share sender...", 0},
        {"share start after the exit", st(GSTATUS_INCONF, true),
         [](auto &m) { return m.StartSendDualVideo(0, false, kShare); }, -4,
         "You have already called it ExitConf!!!", 0},
        // Cascade join.
        {"cascade join in a conference", State(),
         [](auto &m) { return m.ReqJoinCAS(ZentrolJoinCASContext()); }, -4,
         "You are in  conference, Pelease Exit ...", 0},
        {"cascade join while waiting", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.ReqJoinCAS(ZentrolJoinCASContext()); }, -4,
         "You are in  conference callwaiting, Please Exit ...", 0},
        {"cascade join when idle", st(GSTATUS_IDLE),
         [](auto &m) { return m.ReqJoinCAS(ZentrolJoinCASContext()); }, -4,
         "eng status != GSTATUS_READY", 0},
        // Video locks.
        {"lock two sources before the rights", notChair(false),
         [](auto &m) { return m.LockVideo(lockOf(2, {0, 1})); }, -3, "srcids  size  > 1..", 0},
        {"lock without sources", State(), [](auto &m) { return m.LockVideo(lockOf(2, {})); }, 0, "",
         1},
        {"lock outside the conference", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.LockVideo(lockOf(2, {0})); }, -4, "You are not in conference", 0},
        {"lock without rights before the terminal lookup", notChair(false),
         [](auto &m) { return m.LockVideo(lockOf(9, {0})); }, -1, "no permission", 0},
        {"unlock without sources", State(), [](auto &m) { return m.UnLockVideo(lockOf(2, {})); },
         -3, "srcids is empty", 0},
        {"unlock outside the conference", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.UnLockVideo(lockOf(2, {0})); }, -3, "You are not in conference", 0},
        {"key frame of an unknown user, before the conference check", mapped(GSTATUS_IDLE),
         [](auto &m) { return m.RequestKeyFrame(777, 0); }, -3, "Input parameters error", 0},
        // Roll call.
        {"roll call as co-host", notChair(true),
         [](auto &m) { return m.ReqConfRollCallInfoStatus(); }, -3,
         "You are not a chair man, no permission!!", 0},
        {"roll-call list as co-host", notChair(true),
         [](auto &m) { return m.CmdMCSetConfRollCallList(rollCallList(1, 1)); }, -1,
         "You are not a chair man, no permission!!", 0},
        {"roll-call list type 1 without id", State(),
         [](auto &m) { return m.CmdMCSetConfRollCallList(rollCallList(1, 0)); }, 0, "", 1},
        {"roll-call list type 2 without id", State(),
         [](auto &m) { return m.CmdMCSetConfRollCallList(rollCallList(2, 0)); }, -1,
         "rcid <=0,Please Check..", 0},
        // Slots that accept and post nothing.
        {"translation while waiting", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.SetTransEnable(1); }, 0, "", 0},
        {"translation in a cascade", st(GSTATUS_INCAS), [](auto &m) { return m.SetTransEnable(1); },
         0, "", 1},
        {"source change of type 2", State(),
         [](auto &m) { return m.ChangeVideoSourceNameOrPriority(2, {ZQSourceInfo()}); }, 0, "", 0},
        {"own camera already closed", State(), [](auto &m) { return m.MuteVideo(1, {0}); }, -3,
         "You has been already muted", 0},
        {"co-hosts with a zero", State(), [](auto &m) { return m.CmdSetCoHosts(1, {7, 0, 9}); }, -3,
         "cohosts_suids <=0(7 0 ),Please Checked...", 0},
        {"debug command line without a command", State(),
         [](auto &m) { return m.SetUserCmdToEngine(1, nullptr); }, -3, "", 0},
        {"audio callback without a format", State(),
         [](auto &m) { return m.SetLocalRecordAudioCallbackStatus(true, nullptr); }, -3,
         "want is null", 0},
        // The remaining slots, each at the check that decides it.
        {"conference status while reconnecting", st(GSTATUS_INCONF, false, true),
         [](auto &m) { return m.ReqZQConfStatus(1); }, -4, "You are in reconnecting", 0},
        {"conference status", State(), [](auto &m) { return m.ReqZQConfStatus(1); }, 0, "", 1},
        {"terminal list", State(), [](auto &m) { return m.EnableReqConfTermList(); }, 0, "", 1},
        {"hand-up answer has no reconnect check", reconnectingChair(),
         [](auto &m) { return m.RspWhoHandUp({0, 2, true}); }, 0, "", 1},
        {"hand-up answer for a terminal not in the meeting", State(),
         [](auto &m) { return m.RspWhoHandUp({0, 9, true}); }, -3, "no this Termid 9", 0},
        {"remove participants without rights", notChair(false),
         [](auto &m) { return m.DelParticipants(ZQConferenceCtrlDelParticipants()); }, -1,
         "no permission", 0},
        {"remove participants has no exit check", st(GSTATUS_INCONF, true),
         [](auto &m) { return m.DelParticipants(ZQConferenceCtrlDelParticipants()); }, 0, "", 1},
        {"group-room exit has no exit check", st(GSTATUS_INCONF, true),
         [](auto &m) {
             // The state has the exit flag set and still one job is expected, whereas the same
             // flag stops HandUp in the first row.
             return m.CtrlTerExitGroupMeetingRoom(ZQConferenceCtrlExitGroupMeetingRoom());
         },
         0, "", 1},
        {"self-exit from a group room in any state", st(GSTATUS_IDLE, true),
         [](auto &m) {
             // Neither the idle status nor the exit flag stops this one: the state breaks both
             // rules and the job is posted all the same.
             return m.TermSelfExitGroupMeetingRoom(ZQConferenceCtrlSelfExitGroupMeetingRoom());
         },
         0, "", 1},
        {"automatic terminal list in any state", st(GSTATUS_IDLE, true),
         [](auto &m) { return m.SetIsAutoReqTerm(false); }, 0, "", 0},
        {"cascade video outside a cascade", State(),
         [](auto &m) { return m.SelectVideo({RequestVideoParam()}); }, 0, "Please Use subscribeVideo", 0},
        {"layout request: the rights before the reconnect", [] {
             // No rights and a reconnect at the same time; the reason "no permission" shows that
             // the rights decide.
             State s = notChair(false);
             s.reconnecting = true;
             return s;
         }(),
         [](auto &m) { return m.ReqZQLayoutInfo(ZQConferenceCtrlReqLayoutInfo()); }, -1,
         "no permission", 0},
        {"subtitle: rights before the text", notChair(false),
         [](auto &m) { return m.AddSubtitle(ZQConferenceCtrlAddSubtitle()); }, -1,
         "no permission", 0},
        {"subtitle without text", State(),
         [](auto &m) { return m.AddSubtitle(ZQConferenceCtrlAddSubtitle()); }, -3,
         "subtitlemsg is null", 0},
        {"subtitle without colours",
         State(),
         [](auto &m) {
             // Has its text, so the check of the row above passes, and sets just one of the two
             // colours: a single missing colour is enough for the refusal.
             ZQConferenceCtrlAddSubtitle c;
             c.subtitlemsg = "hi";
             c.subtitle.msgcolor = "#fff";
             return m.AddSubtitle(c);
         },
         -3, "msgbgcolor or msgcolor  is null", 0},
        {"subtitle at position 0",
         State(),
         [](auto &m) {
             // Fills in all that the earlier checks ask for. The logged reason covers font size
             // and position together, so the size is set to 12 and the position, left at its
             // default, is the only possible cause.
             ZQConferenceCtrlAddSubtitle c;
             c.subtitlemsg = "hi";
             c.subtitle.msgcolor = c.subtitle.msgbgcolor = "#fff";
             c.subtitle.msgfontsize = 12;
             return m.AddSubtitle(c);
         },
         -3, "msgfontsize or msgpos  <= 0", 0},
        {"running status outside the conference", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.RunningStatusNotify(1, 2, nullptr); }, -1,
         "You are not in conference", 0},
        {"running status without text", State(),
         [](auto &m) { return m.RunningStatusNotify(1, 2, nullptr); }, 0, "", 1},
        {"no-video filter outside the conference", st(GSTATUS_CALLWAITING),
         [](auto &m) { return m.ChangeFilterNoVideo(ZQConferenceCtrlFilterNoVideo()); }, -3,
         "You are not in conference", 0},
        {"stop another share of terminal 0", State(),
         [](auto &m) { return m.CmdStopSendShareDualVideo(0); }, -3, "duovideoterid <= 0", 0},
        {"play-out of another terminal, not chair", notChair(true),
         [](auto &m) { return m.MutePlayOutAudio(2); }, -1,
         "You are not chairman , no permit to lock other sterm", 0},
        {"own play-out needs no rights", notChair(false),
         [](auto &m) { return m.UnMutePlayOutAudio(1); }, 0, "", 1},
        {"play-out after the exit", st(GSTATUS_INCONF, true),
         [](auto &m) { return m.MutePlayOutAudio(1); }, -4, "You have already called it ExitConf",
         0},
        {"network change after the exit", st(GSTATUS_INCONF, true),
         [](auto &m) { return m.NotifyNetworkChanged(); }, -3,
         "You have already called it ExitConf!", 0},
        {"noise suppression outside the conference", st(GSTATUS_IDLE),
         [](auto &m) { return m.SetAudioNsStatus(1); }, -3, "You are not in conference", 0},
        {"audio device reset outside the conference", st(GSTATUS_IDLE),
         [](auto &m) { return m.ResetAudioDevice(); }, -3, "You are not in conference", 0},
        {"new sources: an empty list before the state", st(GSTATUS_IDLE),
         [](auto &m) { return m.AddNewVideoSource({}, {ZQSourceInfo()}); }, -3,
         "add_srcinfos is empty, Please check...", 0},
        {"new sources with a negative id", State(),
         [](auto &m) { return m.AddNewVideoSource({{-1, "x", 0, false}}, {ZQSourceInfo()}); },
         -3, "srcid < 0", 0},
        {"removed sources while no device is listed", State(),
         [](auto &m) { return m.RemoveNewVideoSource({ZQSourceInfo()}, {}); }, -3,
         "m_devinfos is empty, no need remove...", 0},
        {"translation rights without rights", notChair(false),
         [](auto &m) { return m.ChangeTransPower(1); }, -1, "no permission", 0},
        {"bytes to user 0 before the state", st(GSTATUS_IDLE),
         [](auto &m) { return m.CmdBytesToOtherTer({5, 0}, ZQTermMessage()); }, -3,
         "dist_suids < 0", 0},
        {"bytes without rights", notChair(false),
         [](auto &m) { return m.CmdBytesToOtherTer({5}, ZQTermMessage()); }, -1,
         "no permission!!", 0},
        {"MC bytes need no rights", notChair(false),
         [](auto &m) { return m.IndMCBytesToTers({5}, ZQTermMessage()); }, 0, "", 1},
        {"co-hosts as co-host", notChair(true), [](auto &m) { return m.CmdSetCoHosts(1, {7}); },
         -1, "You are not a chair man, no permission!!", 0},
        {"rename outside the conference", st(GSTATUS_IDLE),
         [](auto &m) { return m.ChangeTermName("x"); }, -4, "You are not in conference", 0},
        {"label after the exit", st(GSTATUS_INCONF, true),
         [](auto &m) { return m.AddScreenLabel(ZQScreenLableAttr()); }, -4,
         "You have already called it ExitConf !", 0},
        {"call waiting without rights", notChair(false),
         [](auto &m) { return m.SetCallWaitingState(ZQConferenceCtrlCallWaitingState()); }, -1,
         "no permission!!", 0},
        {"name null before the state", st(GSTATUS_IDLE),
         [](auto &m) { return m.ChangeTermName(nullptr); }, -3, "name is null", 0},
    };
    // One Room serves the whole table. The assertion ends the test before a row can touch a work
    // centre that did not initialise.
    Room room;
    ASSERT_TRUE(room.initialised);
    // Declared after room, so lines logged while the Room is built are not captured, and the hooks
    // come off before the Room is torn down.
    LogCapture log;
    for (const Row &row : rows) {
        // All rows fail at the same source lines, so this text is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(row.what);
        room.apply(row.state);
        LogCapture::clear();
        // Read directly before the call: if 4 jobs are queued here and 5 afterwards, the row
        // posted 1, however many came from earlier rows.
        const int before = room.queued();
        EXPECT_EQ(row.op(*room.mgr), row.code);
        EXPECT_EQ(room.queued() - before, row.posted);
        // Only the presence of the fragment is required; further lines beside it are no failure.
        // An accepted command can have a reason too, as the cascade video row does with code 0.
        if (*row.reason) {
            EXPECT_NE(LogCapture::all().find(row.reason), std::string::npos) << LogCapture::all();
        } else if (row.code == 0) {
            // An accepted command without a reason must log no error and no warning at all. A
            // refusal with an empty reason, such as the debug command line without a command,
            // reaches neither branch and is judged by its code and job count alone.
            EXPECT_EQ(LogCapture::all(), "");
        }
    }
}

// Each call here has to return before it reaches through the null pointer, so a check placed too
// late would crash the test and not just fail it. The codes are not uniform: -4 for most, -11 for
// the two settings and -3 for the command line.
TEST(RoomControlChecks, WithoutAWorkCentreEveryCheckedOperationRefuses)
{
    ZQRoomControlMgrImp mgr(nullptr);
    LogCapture log;
    ZQRoomControlMgr::ZQCallBack callback;
    // The code reports a refusal, yet the next line expects the callback to be kept: storing it
    // does not depend on a work centre.
    EXPECT_EQ(mgr.setCallBack(&callback), -4);
    EXPECT_EQ(mgr.getCallBack(), &callback);
    EXPECT_EQ(mgr.HandUp(true), -4);
    EXPECT_EQ(mgr.MuteAudio(1), -4);
    EXPECT_EQ(mgr.SendConfMessage({1}, "x"), -4);
    EXPECT_EQ(mgr.ExitConf("bye", -1), -4);
    EXPECT_EQ(mgr.SetRoomPreInfo(ZQRoomPreInfo()), -11);
    EXPECT_EQ(mgr.SetIsDefaultVideoDev(ZQDefaultVideoDev()), -11);
    // Writable arrays, because a string literal does not convert to the char * that argv holds.
    char app[] = "./app", cmd[] = "zqlogstart";
    char *argv[] = {app, cmd};
    // The table expects -3 for a missing command as well, so the code alone does not tell these
    // two refusals apart.
    EXPECT_EQ(mgr.SetUserCmdToEngine(2, argv), -3);
    // The log is not cleared between the calls, so this proves that at least one of them logged
    // the reason, not that each did.
    EXPECT_NE(LogCapture::all().find("initialize first... !"), std::string::npos);
}

// An exit during a reconnect must stop the reconnect, and it must last: the commands after it are
// refused.
TEST(RoomControlChecks, ExitEndsTheReconnectAndRefusesTheSecondTime)
{
    Room room;
    ASSERT_TRUE(room.initialised);
    State s;
    s.reconnecting = true;
    room.apply(s);
    // Starts from 3 so that the 0 read after the exit proves a reset and cannot be a value that
    // was there from the beginning.
    room.wc->m_iCurrentConnectNum = 3;
    // A null reason is an empty one, never read.
    EXPECT_EQ(room.mgr->ExitConf(nullptr, -1), 0);
    EXPECT_FALSE(room.wc->IsDisconnectLeave());
    EXPECT_EQ(room.wc->m_iCurrentConnectNum.load(), 0);
    // The state is not applied again after the first exit, so these two refusals come from what
    // ExitConf itself left behind.
    EXPECT_EQ(room.mgr->ExitConf("again", -1), -4);
    EXPECT_EQ(room.mgr->HandUp(true), -4);
}

TEST(RoomControlChecks, AWaitingRoomExitLeavesTheUserInTheMeeting)
{
    Room room;
    ASSERT_TRUE(room.initialised);
    room.apply(State());
    // The reason text is the only thing in this call that marks it as a move to the waiting room,
    // so it is test data and not free wording. The exit is accepted with 0, but the exit flag must
    // stay clear.
    EXPECT_EQ(room.mgr->ExitConf("exit main room then to waiting room", -1), 0);
    EXPECT_FALSE(room.wc->isUserExit);
}

// Covers both directions of the switch: with mapping on, a user id becomes a terminal number or
// -1; with mapping off, the number passes through.
TEST(RoomControlChecks, UserIdsAreMappedToTheirTerminals)
{
    Room room;
    ASSERT_TRUE(room.initialised);
    room.wc->TermAt(2)->frameSuid = 6001;
    // This id turns into -16 when MapId takes it as an int. Expecting 1023 below shows that a
    // negative argument is not refused as such and is matched as its unsigned 32-bit value.
    room.wc->TermAt(1023)->frameSuid = 0xFFFFFFF0u;
    room.apply(mapped());
    EXPECT_EQ(room.mgr->MapId(6001), 2);
    EXPECT_EQ(room.mgr->MapId(static_cast<int>(0xFFFFFFF0u)), 1023);
    // No terminal carries 7001, and 0 does not count as a user id; both give -1, which no valid
    // terminal number can be mistaken for.
    EXPECT_EQ(room.mgr->MapId(7001), -1);
    EXPECT_EQ(room.mgr->MapId(0), -1);
    // An entry the cache no longer holds is free, whatever it still says.
    room.wc->TermAt(5)->frameSuid = 8001;
    // Room registered only 2 and 1023 with the terminal cache, so entry 5 has a user id without
    // being in the conference. A lookup that compared ids alone would return 5.
    EXPECT_EQ(room.mgr->MapId(8001), -1);
    room.apply(State());
    // The same number gave 2 above; with mapping off it comes back unchanged and is not looked up.
    EXPECT_EQ(room.mgr->MapId(6001), 6001);
}

// The reason is a fixed array that may be full, so its reader has to stop at the array's size and
// cannot count on a terminating zero.
TEST(RoomControlChecks, AnExitReasonThatFillsItsArrayIsReadWithinIt)
{
    Room room;
    ASSERT_TRUE(room.initialised);
    room.apply(State());
    ZQConferenceCtrlSelfExitGroupMeetingRoom ctrl;
    // Overwrites every byte, including the last, which leaves no terminator. The assertions see
    // only the result and the job count; a read past the end would show up under a memory checker.
    std::memset(ctrl.reason, 'r', sizeof ctrl.reason);
    const int before = room.queued();
    EXPECT_EQ(room.mgr->TermSelfExitGroupMeetingRoom(ctrl), 0);
    EXPECT_EQ(room.queued() - before, 1);
}

// Three calls in a row: a good one that is stored, a bad one and a repeated one. After the two
// refusals everything must still read as the first call left it.
TEST(RoomControlChecks, RoomPreInformationIsCheckedBeforeAnythingIsStored)
{
    Room room;
    ASSERT_TRUE(room.initialised);
    ZQRoomPreInfo first;
    TermDeviceInfo camera;
    // A value other than 1 on purpose: the stored device must have kind 1, so the manager sets the
    // kind itself and does not keep the caller's. Kind 1 is also what ZQVideoStreamManagerImp
    // looks for when it collects the own sources.
    camera.kind = 42;
    camera.sources.push_back({0, "cam", 1, true});
    first.devinfos.push_back(camera);
    first.user_version = "5.3";
    ASSERT_EQ(room.mgr->SetRoomPreInfo(first), 0);
    // Fatal, because front() on an empty list in the next line would be undefined behaviour.
    ASSERT_EQ(room.wc->GetDevInfos().size(), 1u);
    EXPECT_EQ(room.wc->GetDevInfos().front().kind, 1);
    EXPECT_EQ(room.config.user_version, "5.3");

    // Differs from the first by a source id of -1 and by its version. The information is already
    // set at this point, so -3 and not -4 shows that the contents are checked before the question
    // whether they were set.
    ZQRoomPreInfo bad = first;
    bad.devinfos.front().sources.push_back({-1, "bad", 0, false});
    bad.user_version = "6";
    EXPECT_EQ(room.mgr->SetRoomPreInfo(bad), -3);
    ZQRoomPreInfo second = first;
    // Valid in every respect and changed only in the name, so that having been set before is the
    // one cause left for the refusal, and a wrongly stored name would be noticed.
    second.devinfos.front().sources.front().name = "other";
    // Already set: refused, and the refusal changes nothing.
    EXPECT_EQ(room.mgr->SetRoomPreInfo(second), -4);
    // Still "cam" and "5.3": neither the other name of the last call nor the version "6" of the
    // bad one got through.
    EXPECT_EQ(room.wc->GetDevInfos().front().sources.front().name, "cam");
    EXPECT_EQ(room.config.user_version, "5.3");
}
