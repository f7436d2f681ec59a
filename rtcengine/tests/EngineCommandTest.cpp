// The command jobs of a joined meeting: each carries one command to the
// loopback call server, with its values, in the right state only; the MC's
// echo of the commands it tells every terminal about comes back as the
// matching callback.

#include "rtcengine/jobs/ZQJobUserAddNewVideoSource.h"
#include "rtcengine/jobs/ZQJobUserAddScreenLabel.h"
#include "rtcengine/jobs/ZQJobUserAddSubtitle.h"
#include "rtcengine/jobs/ZQJobUserChangeConfMode.h"
#include "rtcengine/jobs/ZQJobUserChangeConfShareProperties.h"
#include "rtcengine/jobs/ZQJobUserChangeFilterNoVideo.h"
#include "rtcengine/jobs/ZQJobUserChangeLiveSetting.h"
#include "rtcengine/jobs/ZQJobUserChangeSendDualVideoStatus.h"
#include "rtcengine/jobs/ZQJobUserChangeTermName.h"
#include "rtcengine/jobs/ZQJobUserChangeVideoSourceName.h"
#include "rtcengine/jobs/ZQJobUserChangeVideoSourcePriority.h"
#include "rtcengine/jobs/ZQJobUserCmdBytesToOtherTer.h"
#include "rtcengine/jobs/ZQJobUserCmdMCChangeTranslationPermission.h"
#include "rtcengine/jobs/ZQJobUserCmdMCControlTranslation.h"
#include "rtcengine/jobs/ZQJobUserCmdMCRollCallTer.h"
#include "rtcengine/jobs/ZQJobUserCmdMCRollCallTerResult.h"
#include "rtcengine/jobs/ZQJobUserCmdMCSetConfRollCallList.h"
#include "rtcengine/jobs/ZQJobUserCmdMCSetConfRollCallState.h"
#include "rtcengine/jobs/ZQJobUserCmdMCSetRollCallBroadcast.h"
#include "rtcengine/jobs/ZQJobUserCmdSetCoHosts.h"
#include "rtcengine/jobs/ZQJobUserCmdStopSendShareDualVideo.h"
#include "rtcengine/jobs/ZQJobUserCmdTerControlTranslationToCAS.h"
#include "rtcengine/jobs/ZQJobUserCtrlTerExitGroupMeetingRoom.h"
#include "rtcengine/jobs/ZQJobUserDelParticipants.h"
#include "rtcengine/jobs/ZQJobUserDisplayTername.h"
#include "rtcengine/jobs/ZQJobUserForceMuteAudio.h"
#include "rtcengine/jobs/ZQJobUserHandUp.h"
#include "rtcengine/jobs/ZQJobUserHideTername.h"
#include "rtcengine/jobs/ZQJobUserIndMCBytesToTers.h"
#include "rtcengine/jobs/ZQJobUserLockConf.h"
#include "rtcengine/jobs/ZQJobUserLockVideo.h"
#include "rtcengine/jobs/ZQJobUserMasterTransfer.h"
#include "rtcengine/jobs/ZQJobUserMuteAudio.h"
#include "rtcengine/jobs/ZQJobUserMuteAudioAllTerm.h"
#include "rtcengine/jobs/ZQJobUserMuteVideo.h"
#include "rtcengine/jobs/ZQJobUserPlayOutAudio.h"
#include "rtcengine/jobs/ZQJobUserPutAllHandDown.h"
#include "rtcengine/jobs/ZQJobUserRemoveNewVideoSource.h"
#include "rtcengine/jobs/ZQJobUserReqConfGMRTerLists.h"
#include "rtcengine/jobs/ZQJobUserReqConfRollCallInfoStatus.h"
#include "rtcengine/jobs/ZQJobUserReqLayoutInfo.h"
#include "rtcengine/jobs/ZQJobUserRspSendDualVideoProxy.h"
#include "rtcengine/jobs/ZQJobUserRspWhoHandUp.h"
#include "rtcengine/jobs/ZQJobUserRunningStatusNotify.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/tests/EngineSceneFixture.h"

#include <map>

using namespace scenes;

namespace {

using Fields = std::map<std::string, std::string>;

// The posted-time ids of the jobs that carry them.
template <typename Job> Job *posted(Meeting &m)
{
    // The ids are read now, on the test's thread, and not when the job runs. The job comes back as
    // a plain pointer: the caller either posts it or wraps it in a unique_ptr.
    auto *job = new Job(m.wc);
    job->confId = m.wc->GetConfId();
    job->termId = m.wc->GetOwnTermId();
    return job;
}

// One row of the command table. The job is built by a function because its ids come from the
// running Meeting. The echo lists the callbacks expected in order; an empty echo means that none
// may come, not that they are ignored.
struct Command
{
    const char *name;
    std::function<ZQJobBase *(Meeting &)> make;
    const char *command;
    Fields fields;
    std::vector<std::string> echo;
};

// Every field named in `want`, as a number or a text.
void expectFields(const IFOSTREL::LoopbackCommand &c, const Fields &want)
{
    // Fields that are not named in the row are not checked. An empty text is taken to mean a
    // number, which is then compared in decimal, so a row can name a field of either kind but
    // cannot ask for an empty text.
    for (const auto &[name, value] : want) {
        ASSERT_TRUE(c.has(name)) << c.name << " has no " << name;
        const std::string text = c.str(name);
        const std::string got = text.empty() ? std::to_string(c.num(name)) : text;
        EXPECT_EQ(got, value) << c.name << "." << name;
    }
}

// Heartbeats depend on how much time passes, not on the job under test. They are left out so that
// the number of commands can be compared exactly.
std::vector<IFOSTREL::LoopbackCommand> sent(Meeting &m)
{
    std::vector<IFOSTREL::LoopbackCommand> out;
    for (const auto &c : m.mc->commands())
        if (c.name != "ConfHeartBeat")
            out.push_back(c);
    return out;
}

// The starting point of most tests here: the own terminal is 1 and bob, user 6001, is terminal 2.
// Journal and commands are emptied only after settling, so nothing from either join leaks into the
// first check.
void joinWithBob(Meeting &m)
{
    joinAndAdmit(m);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->clearCommands();
}

} // namespace

// One Meeting runs the whole table, so each row inherits what the rows before it changed. Moving a
// row can change its echo: the co-host row is refused only because the chair was handed over
// earlier, and the removal has to stay last.
TEST(EngineCommands, EachJobSendsItsCommandWithItsValues)
{
    const Command cases[] = {
        {"screen label",
         [](Meeting &m) {
             // The label job gets its conference and terminal ids through posted(); jobs built
             // with plain new are not given both, yet their commands must carry the same ids.
             auto *j = posted<ZQJobUserAddScreenLabel>(m);
             j->label.operatetype = 1;
             j->label.labletype = 2;
             j->label.resolution_x = 1920;
             j->label.resolution_y = 1080;
             return j;
         },
         "AddScreenLabel",
         {{"operatetype", "1"}, {"labletype", "2"}, {"resolution_x", "1920"}},
         {}},
        {"subtitle",
         [](Meeting &m) {
             // Only three style values are set. The others show up in the echo at their defaults,
             // as 0, an empty text and false.
             auto *j = new ZQJobUserAddSubtitle(m.wc);
             j->subtitlemsg = "hello";
             j->subtitle.displaytime = 10;
             j->subtitle.msgcolor = "#fff";
             j->subtitle.rollspeed = 4;
             return j;
         },
         "AddSubtitle",
         {{"msg", "hello"}, {"displaytime", "10"}, {"msgcolor", "#fff"}, {"rollspeed", "4"}},
         {"room.OnIndTerAddSubtitle(hello,10,0,#fff,0,,false,4)"}},
        {"conference mode",
         [](Meeting &m) {
             // The field names differ on the way out: modetype is sent as newconfmode and sendtype
             // as value. Only the mode comes back in the callback.
             auto *j = new ZQJobUserChangeConfMode(m.wc);
             j->modetype = 2;
             j->sendtype = 1;
             return j;
         },
         "ChangeConfMode",
         {{"newconfmode", "2"}, {"value", "1"}},
         {"room.OnChangeConfMode(2)"}},
        {"filter terminals without video",
         [](Meeting &m) {
             // Given its terminal id but no conference id, and still the command is expected to
             // name the current conference.
             auto *j = new ZQJobUserChangeFilterNoVideo(m.wc);
             j->termId = m.wc->GetOwnTermId();
             j->filternovideo = 1;
             return j;
         },
         "ChangeFilterNoVideo",
         {{"filternovideo", "1"}},
         {"room.OnIndFilterNoVideo(1)"}},
        {"live setting",
         [](Meeting &m) {
             // The row sets no "value", yet 1 is expected in the command; the job fills it in by
             // itself.
             auto *j = posted<ZQJobUserChangeLiveSetting>(m);
             j->setting.chairman = "ann";
             j->setting.ispublic = 0;
             j->setting.livepwd = "LIVE-SECRET";
             return j;
         },
         "ChangeLiveSetting",
         {{"value", "1"}, {"chairman", "ann"}, {"ispublic", "0"}},
         {}},
        {"rename",
         [](Meeting &m) {
             auto *j = new ZQJobUserChangeTermName(m.wc);
             j->name = "me again";
             return j;
         },
         "ChangeTermName",
         {{"name", "me again"}},
         {"room.OnTermChangeName(1,me again)"}},
        {"translation permission",
         [](Meeting &m) {
             // The target is never set here: the command is expected to name the own terminal, 1,
             // with transPowerType sent as permission.
             auto *j = posted<ZQJobUserCmdMCChangeTranslationPermission>(m);
             j->transPowerType = 3;
             return j;
         },
         "CmdMCChangeTranslationPermission",
         {{"target", "1"}, {"permission", "3"}},
         {"room.OnTransPowerChange(900000000001,1,3)"}},
        {"translation on",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserCmdMCControlTranslation>(m);
             j->optype = 1;
             return j;
         },
         "CmdMCControlTranslation",
         {{"value", "1"}, {"enable", "1"}},
         {"room.OnTransEnableResult(1,0,default)"}},
        {"roll call of a terminal",
         [](Meeting &m) {
             // The called terminal is described by user id and name, 6001 and "bob", not by its
             // terminal id 2. The nested terinfo goes out as the flat fields suid and termname.
             auto *j = posted<ZQJobUserCmdMCRollCallTer>(m);
             j->term.rcid = 9;
             j->term.rcname = "noon";
             j->term.terinfo.suid = 6001;
             j->term.terinfo.term_name = "bob";
             return j;
         },
         "CmdMCRollCallTer",
         {{"rcid", "9"}, {"rcname", "noon"}, {"suid", "6001"}, {"termname", "bob"}},
         {}},
        {"roll-call result",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserCmdMCRollCallTerResult>(m);
             j->term.rcid = 9;
             j->ispass = true;
             return j;
         },
         "CmdMCRollCallTerResult",
         {{"rcid", "9"}, {"ispass", "1"}},
         {}},
        {"roll-call broadcast",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserCmdMCSetRollCallBroadcast>(m);
             j->isbroadcast = true;
             return j;
         },
         "CmdMCSetRollCallBroadcast",
         {{"isbroadcast", "1"}},
         {}},
        {"roll-call list",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserCmdMCSetConfRollCallList>(m);
             j->optype = 2;
             j->list.rcid = 9;
             return j;
         },
         "CmdMCSetConfRollCallList",
         {{"optype", "2"}},
         {}},
        {"roll call started",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserCmdMCSetConfRollCallState>(m);
             j->isrollcall = true;
             j->isbroadcast = true;
             return j;
         },
         "CmdMCSetConfRollCallState",
         {{"isrollcall", "1"}, {"isbroadcast", "1"}},
         {}},
        {"terminals back from a group room",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserCtrlTerExitGroupMeetingRoom>(m);
             j->value = 3;
             j->room.room_info.groupId = 4;
             j->room.terms.push_back({6001, "bob", "corp", 1});
             return j;
         },
         "CtrlTerExitGroupMeetingRoom",
         {{"value", "3"}},
         {}},
        {"group-room lists asked",
         [](Meeting &m) {
             // Two rooms at their defaults are enough, since the command is checked for the number
             // of rooms. With none the job sends nothing, as the refused table shows. The single
             // room in the echo is the loopback server's answer.
             auto *j = posted<ZQJobUserReqConfGMRTerLists>(m);
             j->value = 1;
             j->rooms.resize(2);
             return j;
         },
         "ReqConfGMRTerLists",
         {{"value", "1"}, {"rooms", "2"}},
         {"room.OnRspConfGroupMeetingRoomTerLists(true,0,default,[1 等候区])"}},
        {"roll-call status",
         [](Meeting &m) { return posted<ZQJobUserReqConfRollCallInfoStatus>(m); },
         "ReqConfRollCallInfoStatus",
         {},
         {}},
        {"stop another terminal's share",
         [](Meeting &m) {
             // What the job calls dual video the command calls assist video; both mean the share
             // of terminal 2 here.
             auto *j = posted<ZQJobUserCmdStopSendShareDualVideo>(m);
             j->duovideoterid = 2;
             return j;
         },
         "CmdStopSendAssistVideo",
         {{"duovideoterid", "2"}},
         {}},
        {"terminal names shown, rolling at speed 2",
         [](Meeting &m) {
             // Rolling and its speed are not set in the row: the job adds enablemsgroll 1 and
             // rollspeed 2 by itself.
             auto *j = new ZQJobUserDisplayTername(m.wc);
             j->style.displaytime = 5;
             j->style.msgpos = 1;
             return j;
         },
         "DisplayTername",
         {{"displaytime", "5"}, {"msgpos", "1"}, {"enablemsgroll", "1"}, {"rollspeed", "2"}},
         {}},
        {"forced mute",
         [](Meeting &m) {
             auto *j = new ZQJobUserForceMuteAudio(m.wc);
             j->isforcemute = true;
             j->sponsortype = 3;
             return j;
         },
         "ForceMuteAudio",
         {{"sponsortype", "3"}, {"isforcemute", "1"}},
         {"room.OnConfForceMute(true)"}},
        {"hand up",
         [](Meeting &m) {
             // The job names no terminal. The command goes out for the own one, so the echo
             // reports a raised hand for terminal 1.
             auto *j = new ZQJobUserHandUp(m.wc);
             j->ishandup = true;
             return j;
         },
         "HandUp",
         {{"ishandup", "1"}},
         {"room.OnTermHandUp(1,true)"}},
        {"terminal names hidden",
         [](Meeting &m) { return new ZQJobUserHideTername(m.wc); },
         "HideTername",
         {},
         {}},
        {"conference locked",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserLockConf>(m);
             j->is_lock = true;
             j->value = 4;
             return j;
         },
         "LockConf",
         {{"is_lock", "1"}, {"value", "4"}},
         {"room.OnLockConf(true)"}},
        {"video locked",
         [](Meeting &m) {
             // Lists are recorded as one text with spaces between the entries, under a name ending
             // in []: sources 0 and 1 read "0 1".
             auto *j = new ZQJobUserLockVideo(m.wc);
             j->lock_stermid = 2;
             j->srcids = {0, 1};
             return j;
         },
         "LockVideo",
         {{"lockid", "2"}, {"srcids[]", "0 1"}},
         {"room.OnLockVideo(2,[0 1])"}},
        {"chair handed over",
         [](Meeting &m) {
             // From here to the end of the table terminal 2 holds the chair, and the check of
             // chairtermid after the loop relies on it.
             auto *j = new ZQJobUserMasterTransfer(m.wc);
             j->newmaster = 2;
             return j;
         },
         "MasterTransfer",
         {{"newchair", "2"}},
         {"room.OnMasterTransfer(2)"}},
        {"everybody muted",
         [](Meeting &m) {
             auto *j = posted<ZQJobUserMuteAudioAllTerm>(m);
             j->is_mute = true;
             return j;
         },
         "MuteAudioAllTerm",
         {{"is_mute", "1"}},
         {"room.OnMuteAudioAllTermNotify(true)"}},
        {"hands down",
         [](Meeting &m) { return new ZQJobUserPutAllHandDown(m.wc); },
         "PutAllHandDown",
         {},
         {"room.OnIndTerPutAllHandDown()"}},
        {"layout asked",
         [](Meeting &m) {
             auto *j = new ZQJobUserReqLayoutInfo(m.wc);
             j->sponsortype = 1;
             j->layouttype = 3;
             return j;
         },
         "ReqLayoutInfo",
         {{"layouttype", "3"}, {"sponsortype", "1"}},
         {}},
        {"raised hand answered",
         [](Meeting &m) {
             // Although the permission is granted, the echo is a lowered hand for terminal 2:
             // answering a hand settles it, so it no longer counts as raised.
             auto *j = new ZQJobUserRspWhoHandUp(m.wc);
             j->permissionstermid = 2;
             j->ispermission = true;
             return j;
         },
         "RspWhoHandUp",
         {{"handupterid", "2"}, {"ispermission", "1"}},
         {"room.OnTermHandUp(2,false)"}},
        {"running status",
         [](Meeting &m) {
             // Class, subclass and text travel as status_id, status_sub_id and status.
             auto *j = posted<ZQJobUserRunningStatusNotify>(m);
             j->status_class = 1;
             j->status_sub_class = 2;
             j->text = "busy";
             return j;
         },
         "RunningStatusNotify",
         {{"status_id", "1"}, {"status_sub_id", "2"}, {"status", "busy"}},
         {}},
        {"co-hosts set",
         [](Meeting &m) {
             // The user ids are sent as they are, unlike the next row, where a user is turned into
             // a terminal.
             auto *j = new ZQJobUserCmdSetCoHosts(m.wc);
             j->opttype = 1;
             j->cohosts_suids = {6001, 7001};
             return j;
         },
         "CmdSetCoHosts",
         {{"opttype", "1"}, {"terms[]", "6001 7001"}},
         // The chair passed to bob above: the MC refuses.
         {"room.OnIndSetCoHostsFaild(1,[6001 7001],262146,not chair)"}},
        {"bytes to the terminals of a user",
         [](Meeting &m) {
             // User 6001 is looked up and the command carries bob's terminal id, 2. A user without
             // a terminal in the meeting leaves nothing to send.
             auto *j = new ZQJobUserCmdBytesToOtherTer(m.wc);
             j->suids = {6001};
             j->message = {7, "hi"};
             return j;
         },
         "CmdBytesToOtherTer",
         {{"terms[]", "2"}, {"msgid", "7"}, {"msgdata", "hi"}},
         {}},
        {"bytes through the MC to everybody",
         [](Meeting &m) {
             // A single 0 stands for everybody and is passed on as 0. It has this meaning only
             // when it is alone in the list; the refused table has it next to another id.
             auto *j = new ZQJobUserIndMCBytesToTers(m.wc);
             j->suids = {0};
             j->message = {8, "all"};
             return j;
         },
         "IndMCBytesToTers",
         {{"terms[]", "0"}, {"msgid", "8"}},
         {}},
        {"only the chair may share",
         [](Meeting &m) {
             // The mask says which properties the job means to change, and 0x10 | 0x20 is sent as
             // 48. allow_share_actor goes out as allowShareMasterOnly.
             auto *j = new ZQJobUserChangeConfShareProperties(m.wc);
             j->properties.allow_share_actor = 1;
             j->properties.shareLimitTimes = 5;
             j->mask = 0x10 | 0x20;
             return j;
         },
         "IndConfStatusToMC2",
         {{"mask", "48"}, {"allowShareMasterOnly", "1"}, {"shareLimitTimes", "5"}},
         {}},
        {"share paused",
         [](Meeting &m) {
             // The new status is compared with the stored one and each difference is flagged.
             // Pausing differs from what is stored, the mark setting does not, hence pauseChanged
             // 1 and allowMarkChanged 0.
             auto *j = new ZQJobUserChangeSendDualVideoStatus(m.wc);
             j->termId = m.wc->GetOwnTermId();
             j->properties.isPauseSendDualVideo = true;
             return j;
         },
         "IndConfStatusToMC",
         {{"pauseChanged", "1"}, {"isPauseSendDualVideo", "1"}, {"allowMarkChanged", "0"}},
         {}},
        {"share proxy answered",
         [](Meeting &m) {
             // Terminal 2 is known, so the answer goes out alone; the test with sharer 77 shows
             // the extra command sent for an unknown one.
             auto *j = posted<ZQJobUserRspSendDualVideoProxy>(m);
             j->avterid = 2;
             j->isok = true;
             j->text = "ok";
             return j;
         },
         "RspSendDualVideoProxy",
         {{"avterid", "2"}, {"isok", "1"}, {"text", "ok"}},
         {}},
        // Last: the MC removes the peer, for every row after it as well.
        {"participant removed",
         [](Meeting &m) {
             // One removal gives two callbacks, one naming the user, 6001, and one naming the
             // terminal, 2. Bob is gone afterwards, and rows that speak to him would no longer
             // work.
             auto *j = new ZQJobUserDelParticipants(m.wc);
             j->terms = {2};
             j->joincasconf = 1;
             return j;
         },
         "DelParticipants",
         {{"terms[]", "2"}, {"joincasconf", "1"}},
         {"conf.onUserLeaveIndication(6001,0)", "room.OnTermLeave(2,0)"}},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // Read once before the loop, since no row may change the ids under which the commands are
    // sent.
    const uint64_t confid = m.wc->GetConfId();
    const int own = m.wc->GetOwnTermId();
    for (const Command &c : cases) {
        SCOPED_TRACE(c.name);
        // The job is handed over with the post; nothing here deletes it or touches it again.
        m.wc->PostUserJob(c.make(m), true);
        ASSERT_TRUE(m.settle());
        const auto commands = sent(m);
        // An ASSERT, because the checks below read the first element. It also demands that a job
        // sends one command and no more.
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].name, c.command);
        EXPECT_EQ(commands[0].confid, confid);
        EXPECT_EQ(commands[0].termid, own);
        expectFields(commands[0], c.fields);
        EXPECT_EQ(m.journal.lines(), c.echo);
        // Both records are emptied after each row, so the next one is measured by itself although
        // the Meeting goes on.
        m.journal.clear();
        m.mc->clearCommands();
    }
    EXPECT_EQ(m.wc->chairtermid, 2);
    EXPECT_EQ(m.wc->shareProperties.allow_share_actor, 1) << "stored before the MC answers";
}

// All of these send nothing, but they differ in their result: -1 marks a job whose input is wrong,
// 0 one that found nothing to do. The result is what a job posted in the usual way would not show
// the test.
TEST(EngineCommands, RefusedJobsSendNothing)
{
    struct Case
    {
        const char *name;
        std::function<ZQJobBase *(Meeting &)> make;
        int result;
    };
    const Case cases[] = {
        {"an empty new name", [](Meeting &m) { return new ZQJobUserChangeTermName(m.wc); }, -1},
        {"a terminal id 0 among those removed",
         [](Meeting &m) {
             // The valid terminal 2 does not save the request: one id of 0 refuses the whole list,
             // so bob is not removed.
             auto *j = new ZQJobUserDelParticipants(m.wc);
             j->terms = {2, 0};
             return j;
         },
         -1},
        {"users that are not in the meeting",
         [](Meeting &m) {
             auto *j = new ZQJobUserCmdBytesToOtherTer(m.wc);
             j->suids = {9999};
             return j;
         },
         0},
        {"a listed user 0 through the MC among others",
         [](Meeting &m) {
             // Next to another id the 0 no longer means everybody, and 9999 is not in the meeting,
             // so no receiver is left.
             auto *j = new ZQJobUserIndMCBytesToTers(m.wc);
             j->suids = {0, 9999};
             return j;
         },
         0},
        {"share properties as they are",
         [](Meeting &m) {
             // Three properties are named, but their values equal the stored ones, so there is no
             // change to tell the MC about.
             auto *j = new ZQJobUserChangeConfShareProperties(m.wc);
             j->mask = 0x10 | 0x20 | 0x40;
             return j;
         },
         0},
        {"a mask naming no property",
         [](Meeting &m) {
             // The reverse of the row above: a value that differs from the stored one, but a mask
             // of 0 that does not name it.
             auto *j = new ZQJobUserChangeConfShareProperties(m.wc);
             j->properties.allow_share_actor = 1;
             return j;
         },
         0},
        {"the share status as it is",
         [](Meeting &m) { return new ZQJobUserChangeSendDualVideoStatus(m.wc); }, 0},
        {"cascade translation outside a cascade",
         [](Meeting &m) { return posted<ZQJobUserCmdTerControlTranslationToCAS>(m); }, 0},
        {"no co-hosts", [](Meeting &m) { return new ZQJobUserCmdSetCoHosts(m.wc); }, 0},
        {"no group rooms to ask for",
         [](Meeting &m) { return posted<ZQJobUserReqConfGMRTerLists>(m); }, 0},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ZQJobBase> job(c.make(m));
        // Run on the worker, as the queue would, and keep the job for its
        // result.
        std::atomic<int> result{1000};
        // Wraps the job under test. The result starts at 1000, which no row expects, so a job that
        // never ran cannot pass for one that returned 0 or -1.
        struct Runner : ZQJobBase
        {
            Runner(ShareWorkCenter *wc, ZQJobBase *job, std::atomic<int> &result)
                : ZQJobBase(wc)
                , job_(job)
                , result_(result)
            {}
            int Execute() override
            {
                // The inner job's result is kept for the test, while the queue sees 0 from the
                // wrapper whatever the inner job returned.
                result_ = job_->Execute();
                return 0;
            }
            ZQJobBase *job_;
            std::atomic<int> &result_;
        };
        // The wrapper holds a plain pointer to the job and a reference to the result, both owned
        // by this pass of the loop. Settling before they go out of scope is what keeps them valid
        // while the worker uses them.
        m.wc->PostUserJob(new Runner(m.wc, job.get(), result), true);
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(sent(m).empty());
    }
}

// There are two kinds of jobs: those that carry the ids from when they were made, and those that
// read them when they run. The difference counts if the meeting changes while a job waits in the
// queue.
TEST(EngineCommands, PostedIdsAreSentAsPostedAndCurrentOnesAsTheyAre)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    auto *lock = new ZQJobUserLockConf(m.wc);
    // Neither id belongs to this meeting, so finding 123 and 9 in the command proves that the job
    // does not replace them with the current ones.
    lock->confId = 123;
    lock->termId = 9;
    m.wc->PostUserJob(lock, true);
    m.wc->PostUserJob(new ZQJobUserPutAllHandDown(m.wc), true);
    ASSERT_TRUE(m.settle());
    const auto commands = sent(m);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].confid, 123u);
    EXPECT_EQ(commands[0].termid, 9);
    // The hands-down job was given no ids at all; it takes those of the meeting as it runs.
    EXPECT_EQ(commands[1].confid, m.wc->GetConfId());
    EXPECT_EQ(commands[1].termid, m.wc->GetOwnTermId());
}

TEST(EngineCommands, AfterTheLeaveNoCommandGoesOut)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.settle());
    // Cleared after settling, so that the commands of the leave itself are not counted against the
    // jobs posted next.
    m.mc->clearCommands();
    // One job with posted ids and two without, so both kinds are shown to check the state when
    // they run.
    m.wc->PostUserJob(posted<ZQJobUserLockConf>(m), true);
    auto *hand = new ZQJobUserHandUp(m.wc);
    hand->ishandup = true;
    m.wc->PostUserJob(hand, true);
    auto *master = new ZQJobUserMasterTransfer(m.wc);
    master->newmaster = 2;
    m.wc->PostUserJob(master, true);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
    // The refused transfer must not change the local record of the chair either, or the engine
    // would hold a chair that the MC was never told about.
    EXPECT_NE(m.wc->chairtermid, 2);
}

TEST(EngineCommands, PausingTheShareWithMarksOnSendsBothChangesAndStopsTheStream)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // The job compares its own defaults with the stored status. With marks stored as on, a job
    // that means only to pause differs in two places, and the command flags both.
    m.wc->shareProperties.isAllowMark = true;
    // What muting the screen posts: a pause with the rest at its defaults.
    auto *pause = new ZQJobUserChangeSendDualVideoStatus(m.wc);
    pause->termId = m.wc->GetOwnTermId();
    pause->properties.isPauseSendDualVideo = true;
    m.wc->PostUserJob(pause, true);
    ASSERT_TRUE(m.settle());
    const auto commands = sent(m);
    ASSERT_EQ(commands.size(), 1u);
    // Compare the table's row for a paused share, where marks were off already and
    // allowMarkChanged stayed 0.
    expectFields(commands[0], {{"pauseChanged", "1"},
                               {"isPauseSendDualVideo", "1"},
                               {"allowMarkChanged", "1"},
                               {"isAllowMark", "0"}});
    const auto sends = emvarin::callsNamed("MediaCoreMulTalkSetSendDesktopSharedVideo");
    ASSERT_FALSE(sends.empty());
    EXPECT_EQ(sends.back().num("b"), 31);
    // Besides telling the MC, the job has to stop the stream in the media SDK: the last call
    // switches sending off.
    EXPECT_EQ(sends.back().num("send"), 0);
}

TEST(EngineCommands, AProxyAnswerForAnUnknownSharerReleasesTheOwnToken)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // This flag is set to show two things: the release goes out in spite of it, and it is cleared
    // afterwards.
    m.wc->skipAssistRelease = true;
    auto *answer = posted<ZQJobUserRspSendDualVideoProxy>(m);
    answer->avterid = 77;
    answer->isok = true;
    m.wc->PostUserJob(answer, true);
    ASSERT_TRUE(m.settle());
    const auto commands = sent(m);
    ASSERT_EQ(commands.size(), 2u);
    // The order matters: the own token is released first and the answer follows. Terminal 77 is
    // not in the meeting, which is what sets this apart from the table's row for terminal 2.
    EXPECT_EQ(commands[0].name, "IndSendAssistVideoRelease");
    EXPECT_EQ(commands[1].name, "RspSendDualVideoProxy");
    EXPECT_FALSE(m.wc->skipAssistRelease);
}

namespace {

// Runs a job on the worker, as the queue would, and gives its result.
int runOnWorker(Meeting &m, std::unique_ptr<ZQJobBase> job)
{
    // The function owns the job and frees it on return, after the worker is done with it. The
    // wrapper only borrows it, so it must have run before this function ends.
    struct Runner : ZQJobBase
    {
        Runner(ShareWorkCenter *wc, ZQJobBase *job, std::atomic<int> &result)
            : ZQJobBase(wc)
            , job_(job)
            , result_(result)
        {}
        int Execute() override
        {
            result_ = job_->Execute();
            return 0;
        }
        ZQJobBase *job_;
        std::atomic<int> &result_;
    };
    std::atomic<int> result{1000};
    m.wc->PostUserJob(new Runner(m.wc, job.get(), result), true);
    // An EXPECT, since a fatal assertion cannot be used in a function that returns a value. If the
    // job never ran, the caller gets 1000 and its own comparison fails.
    EXPECT_TRUE(m.settle());
    return result;
}

// For jobs that act on a target terminal. The posted ids stay those of this terminal whoever the
// target is, and whether the two are equal decides if the local devices are touched.
template <typename Job> std::unique_ptr<Job> own(Meeting &m, int target)
{
    std::unique_ptr<Job> j(posted<Job>(m));
    j->target = target;
    return j;
}

// Gives the names of the commands sent since the last look and then forgets them, so each call
// covers only the steps in between. Where the fields matter too, the tests use sent() and clear by
// hand.
std::vector<std::string> names(Meeting &m)
{
    std::vector<std::string> out;
    for (const auto &c : sent(m))
        out.push_back(c.name);
    m.mc->clearCommands();
    return out;
}

} // namespace

// The same jobs serve the own terminal and others. For the own one they switch the local device;
// for another they leave it alone and, except for the speaker, ask the MC instead.
TEST(EngineLocalMedia, MicrophoneSpeakerAndCameras)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // The camera is live, so the join opens its send channel; the capture
    // card is not.
    m.wc->SetDevInfos({TermDeviceInfo{1, {{0, "cam", 0, true}, {1, "hdmi", 0, false}}}});
    // Joined only after the devices are set, because the join looks at them to decide which
    // cameras get a channel.
    joinWithBob(m);
    const int me = m.wc->GetOwnTermId();
    emvarin::clearCalls();
    // The own microphone, twice (the join left it unmuted for this test).
    m.wc->ismuted = false;
    // Muting oneself does three things that are checked in turn: the flag, the SDK's audio sending
    // and the command to the MC.
    EXPECT_EQ(runOnWorker(m, own<ZQJobUserMuteAudio>(m, me)), 0);
    EXPECT_TRUE(m.wc->ismuted);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetSendAudio").back().num("value"), 0);
    // Muting what is muted already returns -1 and goes no further, so the names below hold one
    // MuteAudio for two jobs.
    EXPECT_EQ(runOnWorker(m, own<ZQJobUserMuteAudio>(m, me)), -1);
    EXPECT_EQ(names(m), (std::vector<std::string>{"MuteAudio"})) << "the second sends nothing";
    // Another terminal's audio: the own microphone is not touched.
    m.wc->ismuted = false;
    // The flag was reset just before, so that it would show if muting terminal 2 had changed the
    // own microphone by mistake.
    EXPECT_EQ(runOnWorker(m, own<ZQJobUserMuteAudio>(m, 2)), 0);
    EXPECT_FALSE(m.wc->ismuted);
    EXPECT_EQ(names(m), (std::vector<std::string>{"MuteAudio"}));
    // The speaker.
    auto speaker = [&](int target, bool on) {
        // A fresh job for each call, since runOnWorker takes the job over and frees it.
        auto j = own<ZQJobUserPlayOutAudio>(m, target);
        j->on = on;
        return runOnWorker(m, std::move(j));
    };
    EXPECT_EQ(speaker(me, false), 0);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetPlayOutAudio").back().num("value"), 0);
    EXPECT_EQ(speaker(me, false), -1);
    // The calls so far are counted, because the last value alone could not show whether a further
    // call was made.
    const size_t playouts = emvarin::callsNamed("MediaCoreMulTalkSetPlayOutAudio").size();
    EXPECT_EQ(speaker(2, true), 0);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetPlayOutAudio").size(), playouts)
        << "another terminal's speaker is not ours to switch";
    EXPECT_TRUE(names(m).empty()) << "the speaker tells the MC nothing";
    // The own cameras: closed here, the MC told by IndCloseCamera.
    EXPECT_TRUE(m.wc->GetCameraManager()->HasChannel(0));
    EXPECT_FALSE(m.wc->GetCameraManager()->HasChannel(1));
    // Both sources are named although only 0 has a channel; the one without must be left out of
    // the command.
    auto stopOwn = own<ZQJobUserMuteVideo>(m, me);
    stopOwn->srcids = {0, 1};
    EXPECT_EQ(runOnWorker(m, std::move(stopOwn)), 0);
    const auto closed = sent(m);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].name, "IndCloseCamera");
    EXPECT_EQ(closed[0].str("srcids[]"), "0") << "only the source that had a channel";
    // The MC tells every terminal, this one too.
    EXPECT_TRUE(m.journal.waitFor("conf.onUserVideoStop(5001)"));
    m.mc->clearCommands();
    // Kept in a local list, so that the sources reached through front() live as long as the loop
    // that walks them.
    const std::list<TermDeviceInfo> devices = m.wc->GetDevInfos();
    for (const auto &s : devices.front().sources)
        EXPECT_FALSE(s.isOnLive) << s.name;
    // For another terminal the own channels play no part: both sources go out as asked, under
    // MuteVideo instead of IndCloseCamera.
    auto stopOther = own<ZQJobUserMuteVideo>(m, 2);
    stopOther->srcids = {0, 1};
    EXPECT_EQ(runOnWorker(m, std::move(stopOther)), 0);
    const auto asked = sent(m);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].name, "MuteVideo");
    EXPECT_EQ(asked[0].str("srcids[]"), "0 1");
}

TEST(EngineLocalMedia, VideoSourcesComeAndGo)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // A source is written as id, name, priority and whether it is live; the leading 1 is the
    // device's kind.
    m.wc->SetDevInfos({TermDeviceInfo{1, {{0, "cam", 0, true}}}});
    joinWithBob(m);
    // The job takes the new sources and the full list; the tests pass the same one for both.
    auto add = [&](std::list<ZQSourceInfo> sources) {
        std::unique_ptr<ZQJobUserAddNewVideoSource> j(posted<ZQJobUserAddNewVideoSource>(m));
        j->added = sources;
        j->all = sources;
        return runOnWorker(m, std::move(j));
    };
    auto remove = [&](std::list<ZQSourceInfo> sources) {
        std::unique_ptr<ZQJobUserRemoveNewVideoSource> j(posted<ZQJobUserRemoveNewVideoSource>(m));
        j->removed = sources;
        return runOnWorker(m, std::move(j));
    };
    // The source ids of all devices in list order, to compare the whole local state in one go.
    auto srcids = [&] {
        std::vector<int> ids;
        for (const auto &d : m.wc->GetDevInfos())
            for (const auto &s : d.sources)
                ids.push_back(s.srcid);
        return ids;
    };
    // Id 0 is taken already. The new name makes no difference, and the job returns 0 while sending
    // nothing.
    EXPECT_EQ(add({{0, "again", 0, false}}), 0);
    EXPECT_TRUE(names(m).empty()) << "a source listed already is refused";
    EXPECT_EQ(add({{5, "board", 0, false}}), 0);
    EXPECT_EQ(names(m), (std::vector<std::string>{"IndNewVideoSourceJoined"}));
    EXPECT_EQ(srcids(), (std::vector<int>{0, 5}));
    // A live source needs its device open, and only source 0 is sent live.
    EXPECT_EQ(add({{6, "live", 0, true}}), -1);
    // With the device open, the first reason for refusing is gone. The second try fails only
    // because the live source is not number 0.
    m.wc->GetCameraManager()->SetDeviceOpen(6, true);
    EXPECT_EQ(add({{6, "live", 0, true}}), -1);
    EXPECT_TRUE(names(m).empty());
    // All or nothing: 5 could be removed, but 9 is not listed, so both stay and the MC hears
    // nothing.
    EXPECT_EQ(remove({{5, "board", 0, false}, {9, "none", 0, false}}), 0);
    EXPECT_TRUE(names(m).empty()) << "a source not listed stops the removal";
    EXPECT_EQ(srcids(), (std::vector<int>{0, 5}));
    EXPECT_EQ(remove({{5, "board", 0, false}}), 0);
    EXPECT_EQ(names(m), (std::vector<std::string>{"IndVideoSourceLeave"}));
    EXPECT_EQ(srcids(), (std::vector<int>{0}));
    EXPECT_EQ(remove({{0, "cam", 0, false}}), 0);
    EXPECT_EQ(names(m), (std::vector<std::string>{"IndVideoSourceLeave"}));
    EXPECT_TRUE(m.wc->GetDevInfos().empty()) << "a device without sources goes";
    // The first source of an empty list makes a camera device; a live
    // source 0 with its device open gets its send channel.
    m.wc->GetCameraManager()->SetDeviceOpen(0, true);
    // The list is empty at this point, so this add has to make the device as well as the source,
    // and open the channel on top.
    EXPECT_EQ(add({{0, "cam", 0, true}}), 0);
    EXPECT_TRUE(m.wc->GetCameraManager()->HasChannel(0));
    EXPECT_EQ(names(m), (std::vector<std::string>{"IndNewVideoSourceJoined"}))
        << "no IndOpenCamera for the channel";
    // An ASSERT, because the checks that follow call front() on this list.
    ASSERT_EQ(m.wc->GetDevInfos().size(), 1u);
    EXPECT_EQ(m.wc->GetDevInfos().front().kind, 1);
    // Names and priorities.
    std::unique_ptr<ZQJobUserChangeVideoSourceName> rename(
        posted<ZQJobUserChangeVideoSourceName>(m));
    // The new name goes to the MC only; the local entry is still "cam" when it is read below.
    rename->sources = {{0, "front", 0, false}};
    EXPECT_EQ(runOnWorker(m, std::move(rename)), 0);
    std::unique_ptr<ZQJobUserChangeVideoSourcePriority> priority(
        posted<ZQJobUserChangeVideoSourcePriority>(m));
    // The empty name is not applied: the job takes only the priority, and 7 is stored locally as
    // well as sent.
    priority->sources = {{0, "", 7, false}};
    EXPECT_EQ(runOnWorker(m, std::move(priority)), 0);
    EXPECT_EQ(names(m),
              (std::vector<std::string>{"ChangeVideoSourceName", "ChangeVideoSourcePriority"}));
    EXPECT_EQ(m.wc->GetDevInfos().front().sources.front().name, "cam") << "names are not kept";
    EXPECT_EQ(m.wc->GetDevInfos().front().sources.front().priority, 7);
}
