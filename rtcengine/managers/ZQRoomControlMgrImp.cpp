/*
 * Turns the application's conference requests into jobs for the engine's worker. A typical
 * operation runs a list of checks on the caller's thread, maps terminal ids to the engine's own,
 * tests the arguments, fills a job object and hands it to post, which numbers and queues it. Some
 * operations skip the queue and call the work centre, the media object or the call-server event
 * sink directly. The methods share the borrowed work-centre pointer wc_, and most test it before
 * use because a manager can exist without one. Debug commands take the same road to the worker,
 * whether they come from the application or through the handler that the constructor registers.
 */
#include "rtcengine/managers/ZQRoomControlMgrImp.h"

#include "platform/callserver/client/IFostrel.h"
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
#include "rtcengine/jobs/ZQJobUserCmdTerJoinGroupMeetingRoom.h"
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
#include "rtcengine/jobs/ZQJobUserSendConfMessage.h"
#include "rtcengine/jobs/ZQJobUserSetCallWaitingState.h"
#include "rtcengine/jobs/ZQJobUserSetScreenLayout.h"
#include "rtcengine/jobs/ZQJobUserStartMeetingLive.h"
#include "rtcengine/jobs/ZQJobUserStartMeetingRecord.h"
#include "rtcengine/jobs/ZQJobUserStartSendDualVideo.h"
#include "rtcengine/jobs/ZQJobUserStopMeetingLive.h"
#include "rtcengine/jobs/ZQJobUserStopMeetingRecord.h"
#include "rtcengine/jobs/ZQJobUserStopSubtitle.h"
#include "rtcengine/jobs/ZQJobUserTermSelfExitGroupMeetingRoom.h"
#include "rtcengine/jobs/ZQJobUserUnLockVideo.h"
#include "rtcengine/jobs/ZQJobUserUnMuteAudio.h"
#include "rtcengine/jobs/ZQJobUserUnMuteVideo.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/EngineLogFile.h"
#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/RemoveOldLogFile.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <cstring>
#include <new>
#include <sys/stat.h>

namespace VimoroRtc {

namespace {

// Wordings that several methods log. They carry no state or code of their own, so two refusals
// with the same text can still return different numbers; look at the method, not the message, for
// the result.
constexpr const char kInitFirst[] = "initialize first... !";
constexpr const char kNotInConf[] = "You are not in conference";
constexpr const char kNoRights[] = "You are not a chair man or cohost, no permission";
constexpr const char kNotChair[] = "You are not a chair man, no permission!!";
// "no this Termid %d in conference" ends in a full-width exclamation mark.
#define ZQ_NO_SUCH_TERM "no this Termid %d in conference\xEF\xBC\x81"

// A log folder is pruned only when it is a folder itself: a link in its
// place would steer the pruning, which deletes every file that is not a
// current log, into whatever folder the link points to.
bool FolderExists(const std::string &path)
{
    // lstat describes the link itself, so a symbolic link to a folder fails S_ISDIR and gives
    // false. A missing path gives false as well, and the && keeps st from being read when lstat
    // has not filled it.
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes the text for the log lines: each id is followed by one blank, so {7, 12} becomes "7 12 "
// with a blank at the end, and an empty list gives an empty string.
std::string SuidText(const std::list<unsigned int> &suids)
{
    std::string s;
    for (unsigned int id : suids)
        s += std::to_string(id) + " ";
    return s;
}

// A debug command on the worker, where the engine log, the media log and
// the call-server log are switched: commands from the application and from
// the call server's control message then never run at the same time, and
// the flag the join reads is written on the thread that reads it.
class DebugCommandJob : public ZQJobBase
{
public:
    DebugCommandJob(ShareWorkCenter *wc, std::string command)
        : ZQJobBase(wc)
        , command_(std::move(command))
    {}
    int Execute() override;

private:
    bool createLog();
    // The job's own copy of the command text. The caller's argv array may be gone by the time the
    // worker runs the job.
    std::string command_;
};

// False when the engine log could not be opened (the flag is cleared then).
bool DebugCommandJob::createLog()
{
    // The base class keeps the work centre that was passed to the constructor; the log path and
    // the log flag are both reached through its context.
    ShareWorkCenter *wc = conference;
    ZQEngineContext *c = wc->GetConfig();
    if (!c)
        return false;
    // All log folders sit under one root. With a logPath of "/data/app" the engine's folder is
    // "/data/app/logs/zq" and its log is opened as "/data/app/logs/zq/zqengine_log".
    const std::string root = c->logPath + "/logs";
    const std::string zq = root + "/zq";
    // The engine's own folder is needed for the open below, so it is created when absent; a new
    // folder has nothing to prune. Pruning an existing one comes before the open, so the old files
    // are dealt with before the new log is in use.
    if (!FolderExists(zq))
        CreateDirectoryTree(zq.c_str());
    else
        RemoveOldZqengineLogFile(zq.c_str(), 2);
    // The folders from here on are pruned when they exist but are not created here. Opening the
    // engine log does not depend on them, so an absent one is simply passed over.
    if (FolderExists(root + "/transport"))
        RemoveOldTransportLogFile((root + "/transport").c_str(), 1);
    if (FolderExists(root + "/fostrel"))
        RemoveOldFostrelFile((root + "/fostrel").c_str(), 2);
    if (FolderExists(root + "/linuxau"))
        RemoveOldLinuxAuFile((root + "/linuxau").c_str(), 2);
    if (FolderExists(root + "/mc"))
        RemoveOldMediaCoreFile((root + "/mc").c_str(), 2.0f);
    if (FolderExists(root + "/vhdcamera"))
        RemoveOldVhdLogFile((root + "/vhdcamera").c_str(), 2);
    // A negative result means the log could not be opened. The flag has to go back to 0 because
    // Execute ignores "zqlogstart" while it is set; left at 1, it would block a second try until a
    // "zqlogstop".
    if (EngineLogFile((zq + "/zqengine_log").c_str(), DEBUG_LEVEL_INFO) < 0) {
        c->en_log = 0;
        return false;
    }
    ZQ_INFO("*****************************welcome********************************");
    // __DATE__ and __TIME__ are fixed when this source file is compiled, so the build stamp is
    // that of this file and not necessarily of the last change elsewhere in the library. The
    // banner comes after the open so that it lands in the new log.
    ZQ_INFO("ZQEngine Version: %s.%s.%s.%s Build:  %s,%s)", "LINUX", "5", "3", "3", __DATE__,
            __TIME__);
    ZQ_INFO("ZQEngine Runing Time: %s.", EngineLogTimeText().c_str());
    return true;
}

// Runs one command on the worker. The context, the media object and the call-server client are
// looked up now and not when the job was posted, since the engine may have changed state in
// between. Each of them can be null, and each use below is guarded for that. An unknown command
// falls through the comparisons and returns 0 like a known one.
int DebugCommandJob::Execute()
{
    ShareWorkCenter *wc = conference;
    ZQEngineContext *c = wc->GetConfig();
    MediaBase *media = wc->GetMedia();
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    IFOSTREL::IFostrel *client = sink ? sink->GetClient() : nullptr;
    const char *cmd = command_.c_str();
    // Each word is compared over its own length, in this order, so trailing
    // characters do not matter ("start" over four letters only).
    auto is = [cmd](const char *word, size_t n) { return std::strncmp(cmd, word, n) == 0; };
    // These words end here with no action. The comparison starts at the first character, so
    // "zqlogstart" is not caught by the test for "start", while "starting" is.
    if (is("start", 4) || is("stop", 4) || is("wavstart", 8) || is("wavstop", 7) ||
        is("writeyuv", 8)) {
        return 0;
    }
    // The media core log is switched on its own, without looking at en_log. "zqlogstop" below also
    // turns it off, so a separate "mediacorelogstop" is not needed after that.
    if (is("mediacorelogstart", 17)) {
        ZQ_INFO("your input cmd %s .", cmd);
        if (media)
            media->MediaCmdLog(1);
    } else if (is("mediacorelogstop", 16)) {
        ZQ_INFO("your input cmd %s .", cmd);
        if (media)
            media->MediaCmdLog(0);
    } else if (is("zqlogstart", 10)) {
        ZQ_INFO("your input cmd zqlogstart .");
        // A second "zqlogstart" while the flag is set does nothing, which keeps the log from being
        // opened twice.
        if (c && c->en_log == 0) {
            const int state = wc->GetEngStatus();
            // The flag is raised before createLog because createLog clears it again when the open
            // fails; raised afterwards, it would hide that failure. In a state other than
            // in-conference or ready, the flag alone is set, and no log is opened here.
            c->en_log = 1;
            // Without the engine log the flag is clear again and "zqlogstop"
            // would never switch the other logs off: they stay off too.
            if ((state == GSTATUS_INCONF || state == GSTATUS_READY) && createLog()) {
                if (media)
                    media->MediaTransportCmdLog(true);
                // In the ready state the engine and transport logs start but the call-server log
                // does not; that one needs the terminal to be in a conference and a client to
                // exist.
                if (state == GSTATUS_INCONF && client)
                    client->StartLog(c->logPath.c_str());
            }
        }
    } else if (is("zqlogstop", 9)) {
        ZQ_INFO("your input cmd zqlogstop .");
        // Stopping is the mirror of starting and does nothing when the flag is already 0. The
        // media and call-server logs go off first, the engine log closes after them, and the flag
        // is cleared last. The message above is written before the close, so it still reaches the
        // log being ended. The engine state is not asked, so logs started in a conference can be
        // stopped after leaving it.
        if (c && c->en_log != 0) {
            if (media) {
                media->MediaTransportCmdLog(false);
                media->MediaCmdLog(0);
            }
            if (client)
                client->StopLog();
            EngineLogClose();
            c->en_log = 0;
        }
    }
    return 0;
}

} // namespace

// Besides storing the pointer, this hooks the manager into the work centre so that debug commands
// arriving there go through SetUserCmdToEngine as the application's do. The const_cast is sound
// only as long as that method merely reads argv, so a change that writes to it must drop the cast.
// The lambda keeps a bare this, which ties the handler's lifetime to the manager's.
ZQRoomControlMgrImp::ZQRoomControlMgrImp(ShareWorkCenter *workCentre)
    : wc_(workCentre)
{
    if (wc_)
        wc_->SetUserCmdHandler([this](int argc, const char *const *argv) {
            return SetUserCmdToEngine(argc, const_cast<char **>(argv));
        });
}

// The handler has to be taken out first: it holds this, and a command arriving after destruction
// would call into a dead object. Neither wc_ nor callback_ is deleted, because the manager owns
// neither.
ZQRoomControlMgrImp::~ZQRoomControlMgrImp()
{
    if (wc_)
        wc_->SetUserCmdHandler(nullptr);
    callback_ = nullptr;
}

// Runs the listed checks from left to right and returns the first refusal, or 0 when all pass. The
// order is therefore part of the result: with {Init, NotExited, InConf2, ChairOrCoHost} a plain
// participant outside a conference gets -4, and -1 only once in one. Init must come before the
// exit, conference and reconnect checks, which use wc_ without testing it.
int ZQRoomControlMgrImp::Checks(const char *fn, std::initializer_list<Check> checks) const
{
    for (Check check : checks) {
        switch (check) {
        case Check::Init:
            if (!wc_) {
                ZQ_ERROR("%s", kInitFirst);
                return -4;
            }
            break;
        case Check::NotExited:
            if (wc_->isUserExit) {
                ZQ_ERROR("%s !", "You have already called it ExitConf");
                return -4;
            }
            break;
        // The numbered variants test the same condition as their plain namesakes and return the
        // same code; the logged wording is all that differs. A change to one condition has to be
        // made in its twin as well.
        case Check::NotExited3:
            if (wc_->isUserExit) {
                ZQ_ERROR("You have already called it ExitConf!!!");
                return -4;
            }
            break;
        case Check::InConf:
            if (wc_->GetEngStatus() != GSTATUS_INCONF) {
                ZQ_ERROR("%s !", kNotInConf);
                return -4;
            }
            break;
        case Check::InConf2:
            if (wc_->GetEngStatus() != GSTATUS_INCONF) {
                ZQ_ERROR("You are not in conference!!");
                return -4;
            }
            break;
        // The reconnect flag is separate from the engine status, so an operation that must wait
        // for a restored link lists this in addition to an in-conference check. It logs a warning
        // rather than an error.
        case Check::NotReconnect:
            if (wc_->IsDisconnectLeave()) {
                ZQ_WARN("You are in reconnecting");
                return -4;
            }
            break;
        case Check::ChairOrCoHost:
            if (!IsChairOrCoHost()) {
                ZQ_ERROR("%s", kNoRights);
                return -1;
            }
            break;
        case Check::ChairOrCoHost2:
            if (!IsChairOrCoHost()) {
                ZQ_ERROR("%s!!", kNoRights);
                return -1;
            }
            break;
        case Check::ChairOnly:
            if (!IsChair()) {
                ZQ_ERROR("%s", kNotChair);
                return -1;
            }
            break;
        }
    }
    (void)fn;
    return 0;
}

// Translates a terminal id as the application knows it into the engine's own. Callers that
// validate an id test the mapped value and not the one passed in, and their messages show the
// mapped value too. Without a work centre the id comes back unchanged.
int ZQRoomControlMgrImp::MapId(int id) const
{
    if (!wc_)
        return id;
    // The API thread's form: never the worker's plain fields.
    return wc_->ApiIdToTermId(id);
}

// Compares the own terminal id with the chair's, which is read through an atomic load because this
// runs on the caller's thread. The answer holds for the moment of the call; the chair may pass on
// before a posted job runs. Without a work centre it is false.
bool ZQRoomControlMgrImp::IsChair() const
{
    return wc_ && wc_->GetOwnTermId() == wc_->chairtermid.load();
}

// Either role is enough. The co-host flag is asked first, and the chair comparison is made only
// when that flag is false.
bool ZQRoomControlMgrImp::IsChairOrCoHost() const
{
    return wc_ && (wc_->ownIsCoHost.load() || IsChair());
}

// The own terminal counts as known without a cache lookup. For others a positive answer from the
// cache is needed, and a missing cache means unknown. Methods that must treat the own id
// differently ask the cache themselves.
bool ZQRoomControlMgrImp::IsKnownTerminal(int termId) const
{
    if (!wc_)
        return false;
    if (termId == wc_->GetOwnTermId())
        return true;
    TermCache *cache = wc_->GetTermCache();
    return cache && cache->TermCacheIsExsitHander(termId) > 0;
}

// The last step of nearly every operation. Callers allocate with nothrow, fill the job only if it
// exists and pass it on regardless, so a failed allocation ends here as -1. The number is set
// before queueing because the worker may take the job at once; after PostUserJob the job must not
// be touched. wc_ is not tested here, so a caller must have done that already.
int ZQRoomControlMgrImp::post(ZQJobBase *job, int type)
{
    if (!job)
        return -1;
    job->jobType = type;
    wc_->PostUserJob(job, true);
    return 0;
}

// ---- slots 1 to 37 and 79 --------------------------------------------------

int ZQRoomControlMgrImp::setCallBack(ZQCallBack *callback)
{
    // Stored before the work-centre test, so callback_ holds the new pointer even when the call
    // returns -4. The pointer is borrowed: the application keeps the object alive and deletes it.
    callback_ = callback;
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -4;
    }
    return wc_->SetRoomCallBack(callback);
}

// Goes straight to the work centre instead of through a job of its own. What is passed is the
// address of the argument, and an argument given as a plain constant is a temporary that ends with
// the call.
int ZQRoomControlMgrImp::ReqZQConfStatus(const int &request)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf, C::NotReconnect}))
        return r;
    wc_->ReqZQConfStatus(&request);
    return 0;
}

int ZQRoomControlMgrImp::EnableReqConfTermList()
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf, C::NotReconnect}))
        return r;
    wc_->EnableReqConfTermList();
    return 0;
}

// The target is tested before the rights. The id must lie in the valid range, be in the terminal
// cache and be asked for by the chair; each of these refusals is -3, while the state checks above
// them give -4.
int ZQRoomControlMgrImp::MasterTransfer(const ZQConferenceCtrlMasterTransfer &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf, C::NotReconnect}))
        return r;
    const int id = MapId(ctrl.newchairtermid);
    if (!ShareWorkCenter::IsTermIdInRange(id)) {
        ZQ_ERROR("new_stermid is error...");
        return -3;
    }
    // The cache is asked directly and not through IsKnownTerminal, so the own id gets no shortcut
    // here and passes only if the cache holds it.
    TermCache *cache = wc_->GetTermCache();
    if (!cache || cache->TermCacheIsExsitHander(id) <= 0) {
        ZQ_ERROR("toDoTerm is NULL");
        return -3;
    }
    if (!IsChair()) {
        ZQ_ERROR("%s", kNotChair);
        return -3;
    }
    // Only the mapped id travels in the job, so the worker does not need the application's
    // numbering.
    auto *job = new (std::nothrow) ZQJobUserMasterTransfer(wc_);
    if (job)
        job->newmaster = id;
    return post(job, 5012);
}

int ZQRoomControlMgrImp::RspWhoHandUp(const ZQConferenceCtrlRspWhoHandUp &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf}))
        return r;
    const int id = MapId(ctrl.termid);
    TermCache *cache = wc_->GetTermCache();
    if (!cache || cache->TermCacheIsExsitHander(id) < 1) {
        ZQ_ERROR(ZQ_NO_SUCH_TERM, id);
        return -3;
    }
    auto *job = new (std::nothrow) ZQJobUserRspWhoHandUp(wc_);
    if (job) {
        job->permissionstermid = id;
        job->ispermission = ctrl.ispermission;
    }
    return post(job, 5051);
}

int ZQRoomControlMgrImp::PutAllHandDown()
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost}))
        return r;
    return post(new (std::nothrow) ZQJobUserPutAllHandDown(wc_), 5052);
}

// One job serves both directions, raising with true and lowering with false. No rights are asked
// because each participant acts on its own hand.
int ZQRoomControlMgrImp::HandUp(bool handUp)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf, C::NotReconnect}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserHandUp(wc_);
    if (job)
        job->ishandup = handUp;
    return post(job, 5009);
}

// Any non-zero isforcemute, 1 or 2 alike, becomes true before it enters the job.
int ZQRoomControlMgrImp::ForceMuteAudio(const ZQConferenceCtrlForceMuteAudio &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserForceMuteAudio(wc_);
    if (job) {
        job->sponsortype = ctrl.sponsortype;
        job->isforcemute = ctrl.isforcemute != 0;
    }
    return post(job, 5033);
}

int ZQRoomControlMgrImp::MuteAudioAllTerm(const ZQConferenceCtrlMuteAudioAllTerm &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserMuteAudioAllTerm(wc_);
    if (job) {
        // The conference id and the own terminal id are taken now, on the caller's thread. The job
        // thus names the conference the caller was in when it asked, even if the terminal has
        // moved on before the worker gets to it. Other operations below that fill confId and
        // termId do so in the same way.
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->is_mute = ctrl.is_mute != 0;
        job->value = ctrl.value;
    }
    return post(job, 5023);
}

namespace {

// Fills the fields that recording and live jobs have in common; as a template it accepts any job
// type with these five names. The mapped terminal id is a separate argument because ctrl still
// carries the application's own number, which must not reach the worker by mistake.
template <typename Job>
void FillRecordJob(Job *job, ShareWorkCenter *wc, const ZQConferenceCtrlMeetingRecord &ctrl,
                   int mapped)
{
    job->confId = wc->GetConfId();
    job->termId = wc->GetOwnTermId();
    job->mpmode = ctrl.mpmode != 0;
    job->stermid = mapped;
    job->mpinfo = ctrl.mpinfo;
}

} // namespace

int ZQRoomControlMgrImp::StartMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost2}))
        return r;
    // The job checks the target when it runs and reports a refusal through
    // the recording state.
    auto *job = new (std::nothrow) ZQJobUserStartMeetingRecord(wc_);
    // Unlike stopping a recording, or starting and stopping a live, this does not call
    // recordTarget. An unusable target is still posted and the call returns 0, so the caller
    // learns of it later and not from the return value.
    if (job)
        FillRecordJob(job, wc_, ctrl, MapId(ctrl.stermid));
    return post(job, 5044);
}

// Checks what a recording or live is aimed at and returns 0 or -3. With mpmode set, the target is
// a channel: channelid must be positive and there must be exactly one screen, of screentype 4. So
// channelid 3 with one such screen passes, and the same channel with two screens is refused. With
// mpmode 0 the target is a single terminal, whose mapped id must be at least 1. *mapped is written
// before any check, in both modes.
int ZQRoomControlMgrImp::recordTarget(const char *fn, const ZQConferenceCtrlMeetingRecord &ctrl,
                                      const char *what, int *mapped) const
{
    (void)fn;
    *mapped = MapId(ctrl.stermid);
    // The text in what is both log wording and switch. It is compared letter by letter with "start
    // live" here and "stop record" below, so a caller that spells it differently silently gets the
    // other messages.
    const bool startLive = std::strcmp(what, "start live") == 0;
    if (ctrl.mpmode != 0) {
        if (ctrl.mpinfo.channelid <= 0) {
            if (startLive)
                ZQ_ERROR("start live mp mp_info.channelid <=0");
            else
                ZQ_ERROR("%s mp mp_info.channelid <=0", what);
            return -3;
        }
        // A list with no screen is refused just like one with two or more, so the loop below runs
        // exactly once.
        if (ctrl.mpinfo.screens.size() != 1) {
            // The recording's message has two blanks before "size".
            if (std::strcmp(what, "stop record") == 0)
                ZQ_ERROR("%s mp mp_info.screens  size %d", what,
                         static_cast<int>(ctrl.mpinfo.screens.size()));
            else
                ZQ_ERROR("%s mp mp_info.screens size %d", what,
                         static_cast<int>(ctrl.mpinfo.screens.size()));
            return -3;
        }
        for (const ZQMediaPScreenInfo &s : ctrl.mpinfo.screens) {
            ZQ_INFO("%s channelid=%d,screenid=%d,screentype=%d ",
                    startLive ? "start live" : "stop mp", ctrl.mpinfo.channelid, s.screenid,
                    s.screentype);
            if (s.screentype != 4) {
                if (std::strcmp(what, "stop record") == 0)
                    ZQ_ERROR("stop record mp you set record screentype ==4");
                else
                    ZQ_ERROR("%s mp you set live screentype ==4", what);
                return -3;
            }
        }
        return 0;
    }
    // Reached only for a single-terminal target. In the channel mode above a mapped id of 0 is no
    // reason to refuse.
    if (*mapped < 1) {
        ZQ_ERROR("%s term stermid <=0", what);
        return -3;
    }
    ZQ_INFO("%s term stermid: %d", what, *mapped);
    return 0;
}

int ZQRoomControlMgrImp::StopMeetingRecord(const ZQConferenceCtrlMeetingRecord &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost}))
        return r;
    // Rights were settled above, so a plain participant gets -1 even when the target is wrong too.
    // The mapped id comes back from the helper, which saves mapping it a second time.
    int mapped = 0;
    if (int r = recordTarget(__func__, ctrl, "stop record", &mapped))
        return r;
    auto *job = new (std::nothrow) ZQJobUserStopMeetingRecord(wc_);
    if (job)
        FillRecordJob(job, wc_, ctrl, mapped);
    return post(job, 5045);
}

int ZQRoomControlMgrImp::StartMeetingLive(const ZQConferenceCtrlStartMeetingLive &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost}))
        return r;
    int mapped = 0;
    if (int r = recordTarget(__func__, ctrl, "start live", &mapped))
        return r;
    auto *job = new (std::nothrow) ZQJobUserStartMeetingLive(wc_);
    if (job) {
        // A live shares the record fields, so the common helper fills those first and the lines
        // after it add what a live needs on top.
        FillRecordJob(job, wc_, ctrl, mapped);
        job->setting = ctrl.setting;
        job->pulladdrprefix = ctrl.pullAddrPrefix;
        job->playaddrprefix = ctrl.playAddrPrefix;
        job->livesvrtype = ctrl.livesvrtype;
    }
    return post(job, 5047);
}

int ZQRoomControlMgrImp::StopMeetingLive(const ZQConferenceCtrlStopMeetingLive &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost}))
        return r;
    int mapped = 0;
    if (int r = recordTarget(__func__, ctrl, "stop live", &mapped))
        return r;
    auto *job = new (std::nothrow) ZQJobUserStopMeetingLive(wc_);
    if (job)
        FillRecordJob(job, wc_, ctrl, mapped);
    return post(job, 5048);
}

int ZQRoomControlMgrImp::ChangeLiveSetting(const ZQConferenceCtrlChangeLiveSetting &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserChangeLiveSetting(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->value = ctrl.value;
        job->setting = ctrl.setting;
    }
    return post(job, 5049);
}

// Takes ChairOnly where the recording and live operations accept a co-host. In the job,
// newconfmode is called modetype and value is called sendtype.
int ZQRoomControlMgrImp::ChangeConfMode(const ZQConferenceCtrlChangeConfMode &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOnly}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserChangeConfMode(wc_);
    if (job) {
        job->modetype = ctrl.newconfmode;
        job->sendtype = ctrl.value;
    }
    return post(job, 5026);
}

// Setting the layout is for the chair alone, while ReqZQLayoutInfo, which just asks for it, also
// lets a co-host through.
int ZQRoomControlMgrImp::SetScreenZQLayout(const ZQConferenceCtrlSetScreenLayout &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOnly}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserSetScreenLayout(wc_);
    if (job) {
        job->layout = ctrl.layout;
        job->steplength = ctrl.steplength;
        job->value = ctrl.value;
    }
    return post(job, 5028);
}

int ZQRoomControlMgrImp::ReqZQLayoutInfo(const ZQConferenceCtrlReqLayoutInfo &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__,
                       {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost, C::NotReconnect}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserReqLayoutInfo(wc_);
    if (job) {
        job->sponsortype = ctrl.sponsortype;
        job->layouttype = ctrl.layouttype;
    }
    return post(job, 5029);
}

// The reconnect check stands last, so during a reconnect a caller without rights sees -1 and one
// with rights sees -4.
int ZQRoomControlMgrImp::LockConf(const ZQConferenceCtrlLockConf &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__,
                       {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost, C::NotReconnect}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserLockConf(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->is_lock = ctrl.is_lock;
        job->value = ctrl.value;
    }
    return post(job, 5024);
}

// The shared body of MuteAudio and UnMuteAudio. It checks the engine, the id and the conference in
// that order, then splits: another terminal must be in the cache and needs chair or co-host
// rights, while the own terminal needs no rights but a running audio. After that one of two jobs
// is posted, 5013 to mute or 5014 to unmute.
int ZQRoomControlMgrImp::mute(const char *fn, int termId, bool muteIt)
{
    using C = Check;
    if (int r = Checks(fn, {C::Init, C::NotExited}))
        return r;
    const int id = MapId(termId);
    // This stands before the in-conference check, so an id that maps to 0 gives -3 even outside a
    // conference, where a valid id gives -4.
    if (id <= 0) {
        ZQ_ERROR("%s  %s %d", "Input parameters error", fn, __LINE__);
        return -3;
    }
    if (int r = Checks(fn, {C::InConf2}))
        return r;
    if (id != wc_->GetOwnTermId()) {
        TermCache *cache = wc_->GetTermCache();
        if (!cache || cache->TermCacheIsExsitHander(id) <= 0) {
            ZQ_ERROR(ZQ_NO_SUCH_TERM, id);
            return -1;
        }
        if (int r = Checks(fn, {C::ChairOrCoHost}))
            return r;
    } else {
        // The own microphone can be switched only while the engine has audio started. A missing
        // engine is treated the same as stopped audio.
        ZQEngineImp *engine = wc_->GetEngine();
        if (!engine || !engine->isAudioStarted()) {
            ZQ_ERROR("State error, You should startAudio first");
            return -4;
        }
    }
    if (muteIt) {
        auto *job = new (std::nothrow) ZQJobUserMuteAudio(wc_);
        if (job) {
            job->confId = wc_->GetConfId();
            job->termId = wc_->GetOwnTermId();
            job->target = id;
            job->sponsor = 1;
        }
        return post(job, 5013);
    }
    // The two job types name the same things differently: target and sponsor in the mute job are
    // stermid and sponsorid here. Take care when copying a line from one branch to the other.
    auto *job = new (std::nothrow) ZQJobUserUnMuteAudio(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->stermid = id;
        job->sponsorid = 1;
    }
    return post(job, 5014);
}

int ZQRoomControlMgrImp::MuteAudio(int termId)
{
    // The full name is passed as text because __func__ inside the helper would yield "mute" for
    // both directions. It appears in the helper's parameter error.
    return mute("VimoroRtc::ZQRoomControlMgrImp::MuteAudio", termId, true);
}

int ZQRoomControlMgrImp::UnMuteAudio(int termId)
{
    return mute("VimoroRtc::ZQRoomControlMgrImp::UnMuteAudio", termId, false);
}

// The shared body of the two message operations; im picks the instant message. An empty text is
// refused before the conference check, so it gives -3 in any state short of an exit. An empty id
// list is no error: the job is then posted with no terminals in it.
int ZQRoomControlMgrImp::sendMessage(const char *fn, const std::list<int> &termIds,
                                     const std::string &text, bool im)
{
    using C = Check;
    if (int r = Checks(fn, {C::Init, C::NotExited}))
        return r;
    if (text.empty()) {
        ZQ_ERROR("%s .", "your param is error!");
        return -3;
    }
    if (int r = Checks(fn, {C::InConf2}))
        return r;
    // All ids are mapped before anything is allocated. If the second of three maps to 0, the whole
    // message is refused with -3 and the first terminal gets nothing either.
    std::vector<int32_t> mapped;
    mapped.reserve(termIds.size());
    for (int id : termIds) {
        const int m = MapId(id);
        if (m < 1) {
            ZQ_ERROR("You sendMessage to  %d  error !", m);
            return -3;
        }
        mapped.push_back(m);
    }
    // Only the conference message needs rights, and they are asked after the ids, so a participant
    // who also names an unusable terminal sees -3 and not -1.
    if (!im) {
        if (int r = Checks(fn, {C::ChairOrCoHost}))
            return r;
    }
    // The instant-message job derives from the conference-message job, so one base pointer serves
    // for filling both. The kind is carried by the object's class and again by the job number,
    // 5050 or 5021, and the two choices must agree.
    ZQJobUserSendConfMessage *job = im ? new (std::nothrow) ZQJobUserSendIMMessage(wc_)
                                       : new (std::nothrow) ZQJobUserSendConfMessage(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->terms = std::move(mapped);
        job->text = text;
    }
    return post(job, im ? 5050 : 5021);
}

int ZQRoomControlMgrImp::SendConfMessage(const std::list<int> &termIds, const std::string &text)
{
    return sendMessage("VimoroRtc::ZQRoomControlMgrImp::SendConfMessage", termIds, text, false);
}

int ZQRoomControlMgrImp::SendIMMessage(const std::list<int> &termIds, const std::string &text)
{
    return sendMessage("VimoroRtc::ZQRoomControlMgrImp::SendIMMessage", termIds, text, true);
}

int ZQRoomControlMgrImp::StartSendDualVideo(int shareType, bool isShareVideo,
                                            const ZQConfigureDualVideo &av)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited3, C::InConf2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserStartSendDualVideo(wc_);
    // Allocation failure is handled here and not left to post, because the next steps change
    // lasting state. Otherwise the engine would be marked as sharing for a share that was never
    // queued.
    if (!job)
        return -1;
    // Both this mark and roomShareMode below are set before the job is queued, so the worker finds
    // them in place when it starts the share.
    if (ZQEngineImp *engine = wc_->GetEngine())
        engine->setLocalSharing(true);
    job->a = shareType;
    job->avtype = static_cast<int>(av.avtype);
    job->sharedaudio = static_cast<int>(av.sharedaudio);
    job->isShareVideo = isShareVideo;
    // A proxy request from the call server is the application's to answer
    // while it shares through this manager.
    wc_->roomShareMode = true;
    return post(job, 5007);
}

int ZQRoomControlMgrImp::RspSendDualVideoProxy(int termId, bool isOk, const char *token)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited3, C::InConf2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserRspSendDualVideoProxy(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        // The answer refers to the terminal that asked for the proxy, so its id is mapped; termId
        // above is the own terminal that answers.
        job->avterid = MapId(termId);
        job->isok = isOk;
        // A null token is allowed and leaves the job's text as the job was built with.
        if (token)
            job->text = token;
    }
    return post(job, 5022);
}

int ZQRoomControlMgrImp::ChangeConfShareProperties(int changeMask, const ZQConfigureDualVideo &av)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost}))
        return r;
    // The conference-wide share rules can be changed only while nothing is being shared: status 0
    // passes, and receiving or sending a share gives -4.
    if (wc_->sharedep_status.load() != 0) {
        ZQ_ERROR("don't set This status in recving or sending!!");
        return -4;
    }
    // These bits decide just which values are written to the log. With a mask of 0x30, the bits
    // 0x10 and 0x20, the actor and the limit are logged and the watermark is not. The job gets the
    // whole record together with the mask, whatever bits are set.
    if (changeMask & 0x10) {
        if (av.allow_share_actor == 1)
            ZQ_INFO("input allow share actor change to master...");
        else
            ZQ_INFO("input allow share actor change to allin...");
    }
    if (changeMask & 0x20)
        ZQ_INFO("input share limit times change to %d", av.shareLimitTimes);
    if (changeMask & 0x40)
        ZQ_INFO("input watermark change to %d", av.isWaterMark ? 1 : 0);
    auto *job = new (std::nothrow) ZQJobUserChangeConfShareProperties(wc_);
    if (job) {
        job->properties = av;
        job->mask = changeMask;
    }
    return post(job, 5072);
}

int ZQRoomControlMgrImp::ChangeSendDualVideoStatus(const ZQConfigureDualVideo &av)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2}))
        return r;
    // Status 1 marks this terminal as the sender. Pausing or allowing marks is the sender's own
    // affair, so no chair rights are asked.
    if (wc_->sharedep_status.load() != 1) {
        ZQ_ERROR("You are not  share sender...");
        return -4;
    }
    ZQ_INFO("isPauseSendDualVideo=%d isAllowMark=%d", av.isPauseSendDualVideo ? 1 : 0,
            av.isAllowMark ? 1 : 0);
    auto *job = new (std::nothrow) ZQJobUserChangeSendDualVideoStatus(wc_);
    if (job) {
        job->termId = wc_->GetOwnTermId();
        job->properties = av;
    }
    // The number is the same as in ChangeConfShareProperties although the job class differs, so
    // jobType 5072 alone does not tell which of the two is running.
    return post(job, 5072);
}

int ZQRoomControlMgrImp::AddScreenLabel(const ZQScreenLableAttr &label)
{
    using C = Check;
    // The only check list without the work-centre check: a manager always
    // has one, and a missing one must not be read.
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -4;
    }
    if (int r = Checks(__func__, {C::NotExited, C::InConf2}))
        return r;
    // The argument is const and its terminal id must be replaced by the mapped one, so the work
    // goes on with a copy. The log line and the job both use the copy and therefore agree.
    ZQScreenLableAttr l = label;
    l.labelterid = MapId(label.labelterid);
    ZQ_INFO("labelterid=%d,operatetype=%d,lableid = %d,labletype=%d,lablesize=%d,lablecolor=%d,"
            "linetype=%d,leftuppoints_x=%f,leftuppoints_y=%f,rightdownpoints_x=%f,"
            "rightdownpoints_y=%f,resolution_x=%d,resolution_y=%d",
            l.labelterid, l.operatetype, l.lableid, l.labletype, l.lablesize, l.lablecolor,
            l.linetype, l.leftuppoints_x, l.leftuppoints_y, l.rightdownpoints_x,
            l.rightdownpoints_y, l.resolution_x, l.resolution_y);
    auto *job = new (std::nothrow) ZQJobUserAddScreenLabel(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->label = l;
    }
    return post(job, 5020);
}

int ZQRoomControlMgrImp::SetCallWaitingState(const ZQConferenceCtrlCallWaitingState &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost2}))
        return r;
    // The job carries two terminals: termId is the one asking and target the one whose waiting
    // state is meant.
    auto *job = new (std::nothrow) ZQJobUserSetCallWaitingState(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->target = MapId(ctrl.termid);
        job->biscallwaiting = ctrl.biscallwaiting;
        job->ballallow = ctrl.ballallow;
    }
    return post(job, 5053);
}

int ZQRoomControlMgrImp::ReqConfGroupMeetingRoomTerLists(
    const ZQConferenceCtrlGroupMeetingRoomList &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserReqConfGMRTerLists(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->value = ctrl.value;
        // Each requested group becomes a room of the present conference: two groups give two rooms
        // with the same confId and their own groupId and groupType. The other room fields keep
        // their initial values. No groups give an empty list, and the job is still posted.
        for (const ZQGroupIdentity &g : ctrl.groups) {
            GroupMeetingRoomInfo room;
            room.confId = wc_->GetConfId();
            room.groupId = g.groupId;
            room.groupType = g.groupType;
            job->rooms.push_back(room);
        }
    }
    return post(job, 5054);
}

int ZQRoomControlMgrImp::SetTerJoinGroupMeetingRoom(
    const ZQConferenceCtrlGroupMeetingRoomMove &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::NotExited, C::InConf2, C::ChairOrCoHost2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserCmdTerJoinGroupMeetingRoom(wc_);
    if (job) {
        // confId and termId say who orders the move and from where; who is moved and to which room
        // is in moves.
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->value = ctrl.value;
        job->moves = ctrl.moves;
    }
    return post(job, 5057);
}

int ZQRoomControlMgrImp::CtrlTerExitGroupMeetingRoom(
    const ZQConferenceCtrlExitGroupMeetingRoom &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::InConf2, C::ChairOrCoHost2}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserCtrlTerExitGroupMeetingRoom(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->value = ctrl.value;
        job->room = ctrl.room;
    }
    return post(job, 5056);
}

// Only the work centre is required here. A terminal leaves a group room on its own account, so
// neither chair rights nor the conference status are asked on this thread.
int ZQRoomControlMgrImp::TermSelfExitGroupMeetingRoom(
    const ZQConferenceCtrlSelfExitGroupMeetingRoom &ctrl)
{
    if (int r = Checks(__func__, {Check::Init}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserTermSelfExitGroupMeetingRoom(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->value = ctrl.value;
        // The leaving member is described by user id, name and domain as the caller gives them,
        // not by the terminal id.
        job->member.userid = ctrl.userid;
        job->member.tername = ctrl.tername;
        job->member.userdomain = ctrl.userdomain;
        job->groupId = ctrl.groupId;
        job->groupType = ctrl.groupType;
        job->text = ctrl.text;
        // The reason array need not end in a zero: never read past it.
        job->exitReason.assign(ctrl.reason, ::strnlen(ctrl.reason, sizeof ctrl.reason));
    }
    return post(job, 5055);
}

// What both ways of leaving do first. It does not ask for a conference, so an exit can be
// requested in any engine state. A caller must stop when this returns non-zero, since it then has
// no work centre to go on with.
int ZQRoomControlMgrImp::exitCommon(const char *fn)
{
    (void)fn;
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -4;
    }
    // Leaving during a reconnect gives the reconnect up: the flag is cleared and the connect
    // number goes back to 0, so neither is carried into the next conference.
    if (wc_->IsDisconnectLeave()) {
        ZQ_INFO("Current is reconnecting, now change false.");
        wc_->SetDisconnectLeave(false);
        wc_->m_iCurrentConnectNum = 0;
    }
    // A share the local terminal was sending is not resumed after this exit.
    wc_->m_bStartLocalScreen = false;
    return 0;
}

int ZQRoomControlMgrImp::ExitConf(const char *reason, int reserved)
{
    (void)reserved;
    if (int r = exitCommon(__func__))
        return r;
    // A null reason is an empty one.
    const char *text = reason ? reason : "";
    // strcmp is 0 on an exact match, so just this one wording makes notify 0. Another text, a
    // different capital letter or an empty reason makes it 1. The string is thus part of the
    // interface, and changing it here means changing the callers that send it.
    const bool notify = std::strcmp(text, "exit main room then to waiting room") != 0;
    return wc_->ExitConf(text, notify ? 1 : 0, false);
}

int ZQRoomControlMgrImp::ExitCAS(const char *reason)
{
    if (int r = exitCommon(__func__))
        return r;
    // The exit goes directly to the work centre and its result is returned unchanged. A null
    // reason becomes an empty text, as in ExitConf.
    return wc_->ExitCAS(reason ? reason : "", true);
}

int ZQRoomControlMgrImp::DelParticipants(const ZQConferenceCtrlDelParticipants &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init, C::InConf, C::ChairOrCoHost}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserDelParticipants(wc_);
    if (job) {
        job->value = ctrl.value;
        for (int id : ctrl.termids)
            job->terms.push_back(static_cast<uint32_t>(id));
        job->joincasconf = ctrl.joincasconf;
    }
    return post(job, 5042);
}

int ZQRoomControlMgrImp::SelectVideo(const std::list<RequestVideoParam> &params)
{
    if (int r = Checks(__func__, {Check::Init}))
        return r;
    // Folds the work centre's result into the interface's codes: any negative number becomes -3,
    // and 0 or a positive number becomes 0.
    return wc_->SelectVideo(params) < 0 ? -3 : 0;
}

int ZQRoomControlMgrImp::SetIsAutoReqTerm(bool autoRequest)
{
    if (int r = Checks(__func__, {Check::Init}))
        return r;
    // A setting, not a request to the conference, so it can be made before a join.
    wc_->SetIsAutoReqTerm(autoRequest);
    return 0;
}

int ZQRoomControlMgrImp::ReqJoinCAS(const ZentrolJoinCASContext &context)
{
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -4;
    }
    // The status is read once and compared three times, so a change in between cannot make the
    // tests disagree.
    const int state = wc_->GetEngStatus();
    if (state == GSTATUS_INCONF) {
        ZQ_ERROR("You are in  conference, Pelease Exit ...");
        return -4;
    }
    if (state == GSTATUS_CALLWAITING) {
        ZQ_ERROR("You are in  conference callwaiting, Please Exit ...");
        return -4;
    }
    // The two states above have messages of their own; this catches the remaining ones. In the end
    // GSTATUS_READY alone gets through, and each refusal is -4.
    if (state != GSTATUS_READY) {
        ZQ_ERROR("%s %d:eng status != GSTATUS_READY", "VimoroRtc::ZQRoomControlMgrImp::ReqJoinCAS",
                 __LINE__);
        return -4;
    }
    return wc_->ReqJoinCAS(context);
}

// ---- slots 38 to 80 ---------------------------------------------------------

int ZQRoomControlMgrImp::ChangeTermName(const char *newName)
{
    // Tested before the work centre, so a null name gives -3 even on a manager without one.
    if (!newName) {
        ZQ_ERROR("name is null");
        return -3;
    }
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -4;
    }
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -4;
    }
    // The name is a display text for the call server: bounded, so a
    // runaway string from the application is not carried along whole.
    constexpr size_t kMaxName = 1024;
    // strnlen stops at the first zero or after 1024 bytes, so a name of 1500 bytes is cut to its
    // first 1024. The limit counts bytes, not characters.
    auto *job = new (std::nothrow) ZQJobUserChangeTermName(wc_);
    if (job)
        job->name.assign(newName, ::strnlen(newName, kMaxName));
    return post(job, 5010);
}

// Checks go from the state to the argument, then to the rights, then to whether the terminal is
// known. A caller without rights who names an unknown terminal therefore gets -1, and one with
// rights gets -3.
int ZQRoomControlMgrImp::LockVideo(const ZQConferenceCtrlLockVideo &ctrl)
{
    if (int r = Checks(__func__, {Check::Init}))
        return r;
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -4;
    }
    const int id = MapId(ctrl.stermid);
    if (id <= 0) {
        ZQ_ERROR("lock_stermid <= 0");
        return -3;
    }
    // No source id is accepted, and so is one; two or more give -3. UnLockVideo below is stricter
    // and needs one.
    if (ctrl.srcids.size() > 1) {
        ZQ_ERROR("srcids  size  > 1..");
        return -3;
    }
    if (int r = Checks(__func__, {Check::ChairOrCoHost}))
        return r;
    if (!IsKnownTerminal(id)) {
        ZQ_ERROR(ZQ_NO_SUCH_TERM, id);
        return -3;
    }
    for (int src : ctrl.srcids) {
        ZQ_INFO("lock srcid %d", src);
        // A negative source id is worth a warning but does not stop the lock; it goes into the job
        // as given.
        if (src < 0)
            ZQ_WARN("input lock_stermid  has no video divice.....");
    }
    auto *job = new (std::nothrow) ZQJobUserLockVideo(wc_);
    if (job) {
        job->lock_stermid = id;
        job->value = ctrl.value;
        job->srcids.assign(ctrl.srcids.begin(), ctrl.srcids.end());
    }
    return post(job, 5017);
}

int ZQRoomControlMgrImp::UnLockVideo(const ZQConferenceCtrlLockVideo &ctrl)
{
    if (int r = Checks(__func__, {Check::Init}))
        return r;
    const int id = MapId(ctrl.stermid);
    if (id <= 0) {
        ZQ_ERROR("unlock_stermid <= 0");
        return -3;
    }
    // Together with the next test this leaves exactly one source id.
    if (ctrl.srcids.empty()) {
        ZQ_ERROR("srcids is empty");
        return -3;
    }
    if (ctrl.srcids.size() > 1) {
        ZQ_ERROR("srcids  size  > 1..");
        return -3;
    }
    // Here the state comes after the argument tests and its refusal is -3, where LockVideo tests
    // it first and returns -4. A caller that tells the two operations' errors apart has to know
    // this.
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -3;
    }
    if (int r = Checks(__func__, {Check::ChairOrCoHost}))
        return r;
    if (!IsKnownTerminal(id)) {
        ZQ_ERROR(ZQ_NO_SUCH_TERM, id);
        return -3;
    }
    for (int src : ctrl.srcids) {
        ZQ_INFO("unlock srcid %d", src);
        if (src < 0)
            ZQ_WARN("input unlock_stermid  has no video divice.....");
    }
    auto *job = new (std::nothrow) ZQJobUserUnLockVideo(wc_);
    if (job) {
        // The id field is called unlockid in this job and lock_stermid in the lock job, though
        // both hold the mapped terminal.
        job->unlockid = id;
        job->value = ctrl.value;
        job->srcids.assign(ctrl.srcids.begin(), ctrl.srcids.end());
    }
    return post(job, 5018);
}

int ZQRoomControlMgrImp::AddSubtitle(const ZQConferenceCtrlAddSubtitle &ctrl)
{
    using C = Check;
    if (int r = Checks(__func__, {C::Init}))
        return r;
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -4;
    }
    if (int r = Checks(__func__, {C::ChairOrCoHost}))
        return r;
    if (ctrl.subtitlemsg.empty()) {
        ZQ_ERROR("subtitlemsg is null");
        return -3;
    }
    // The style must be complete before anything is posted: both colours present, and the font
    // size and position at least 1. A position of 0 is therefore refused, so positions count from
    // 1.
    if (ctrl.subtitle.msgbgcolor.empty() || ctrl.subtitle.msgcolor.empty()) {
        ZQ_ERROR("msgbgcolor or msgcolor  is null");
        return -3;
    }
    if (ctrl.subtitle.msgfontsize <= 0 || ctrl.subtitle.msgpos <= 0) {
        ZQ_ERROR("msgfontsize or msgpos  <= 0");
        return -3;
    }
    auto *job = new (std::nothrow) ZQJobUserAddSubtitle(wc_);
    if (job) {
        job->value = static_cast<int>(ctrl.sponsortype);
        job->subtitlemsg = ctrl.subtitlemsg;
        job->subtitle = ctrl.subtitle;
    }
    return post(job, 5034);
}

namespace {

// Work centre, status 4, chair or co-host: the subtitle and name-display
// slots.
int InConfWithRights(const ZQRoomControlMgrImp &m, ShareWorkCenter *wc, const char *fn)
{
    // wc is used only after this check has passed. m tests its own work centre, so callers have to
    // hand in that same pointer, as the three slots below do with wc_.
    if (int r = m.Checks(fn, {ZQRoomControlMgrImp::Check::Init}))
        return r;
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -4;
    }
    return m.Checks(fn, {ZQRoomControlMgrImp::Check::ChairOrCoHost});
}

// Status 4, then chair: the roll-call slots, both refusals -3.
int RollCallChecks(const ZQRoomControlMgrImp &m, ShareWorkCenter *wc)
{
    // A missing work centre is reported as not being in a conference, so these slots need no Init
    // check before them, and what follows a result of 0 may use wc_ freely.
    if (!wc || wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference!!");
        return -3;
    }
    if (!m.IsChair()) {
        ZQ_ERROR("%s", kNotChair);
        return -3;
    }
    return 0;
}

} // namespace

// Taking a subtitle away needs the same rights as AddSubtitle asks for putting one up, but there
// is no text or style to check.
int ZQRoomControlMgrImp::StopSubtitle(const int &sponsortype)
{
    if (int r = InConfWithRights(*this, wc_, __func__))
        return r;
    auto *job = new (std::nothrow) ZQJobUserStopSubtitle(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->sponsortype = sponsortype;
    }
    return post(job, 5035);
}

int ZQRoomControlMgrImp::DisplayTername(const ZQConferenceCtrlDisplayTername &ctrl)
{
    if (int r = InConfWithRights(*this, wc_, __func__))
        return r;
    auto *job = new (std::nothrow) ZQJobUserDisplayTername(wc_);
    if (job) {
        // sponsortype is cast to int here and goes into the field of that name, whereas
        // AddSubtitle puts it into the job's value.
        job->sponsortype = static_cast<int>(ctrl.sponsortype);
        job->style = ctrl.style;
    }
    return post(job, 5036);
}

int ZQRoomControlMgrImp::HideTername(const int &sponsortype)
{
    if (int r = InConfWithRights(*this, wc_, __func__))
        return r;
    auto *job = new (std::nothrow) ZQJobUserHideTername(wc_);
    // HideTername's job, like DisplayTername's, is given no conference or terminal id here, unlike
    // the one in StopSubtitle.
    if (job)
        job->sponsortype = sponsortype;
    return post(job, 5037);
}

// Merely asking for the roll-call status is reserved to the chair too, since it passes the same
// checks as the commands that change it.
int ZQRoomControlMgrImp::ReqConfRollCallInfoStatus()
{
    if (int r = RollCallChecks(*this, wc_))
        return r;
    auto *job = new (std::nothrow) ZQJobUserReqConfRollCallInfoStatus(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
    }
    return post(job, 5076);
}

int ZQRoomControlMgrImp::CmdMCSetConfRollCallState(const ZQConferenceCtrlSetRollCallState &ctrl)
{
    if (int r = RollCallChecks(*this, wc_))
        return r;
    ZQ_INFO("isrollcall=%s, isbroadcast=%s", ctrl.isrollcall ? "true" : "false",
            ctrl.isbroadcast ? "true" : "false");
    auto *job = new (std::nothrow) ZQJobUserCmdMCSetConfRollCallState(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        // Both flags are sent together, so a caller that wants to change the roll call alone must
        // still pass the present broadcast flag. For the broadcast flag alone there is
        // CmdMCSetRollCallBroadcast.
        job->isrollcall = ctrl.isrollcall;
        job->isbroadcast = ctrl.isbroadcast;
    }
    return post(job, 5077);
}

int ZQRoomControlMgrImp::CmdMCRollCallTer(const ZQConferenceCtrlRollCallTer &ctrl)
{
    if (int r = RollCallChecks(*this, wc_))
        return r;
    const ZQRollCallTerInfo &t = ctrl.currcterinfo;
    // The cast makes the argument match %llu whatever integer type rcid has; without it a narrower
    // type would be read wrongly by the formatter.
    ZQ_INFO("currcterinfo rcid=%llu,rcname=%s,term suid=%u,tername=%s",
            static_cast<unsigned long long>(t.rcid), t.rcname.c_str(), t.terinfo.suid,
            t.terinfo.term_name.c_str());
    auto *job = new (std::nothrow) ZQJobUserCmdMCRollCallTer(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->term = t;
    }
    return post(job, 5078);
}

// Works on the same terminal record as CmdMCRollCallTer, which calls a terminal; this one adds the
// verdict in ispass.
int ZQRoomControlMgrImp::CmdMCRollCallTerResult(const ZQConferenceCtrlRollCallTerResult &ctrl)
{
    if (int r = RollCallChecks(*this, wc_))
        return r;
    const ZQRollCallTerInfo &t = ctrl.currcterinfo;
    ZQ_INFO("currcterinfo rcid=%llu,rcname=%s,term suid=%u,tername=%s,ispass=%s",
            static_cast<unsigned long long>(t.rcid), t.rcname.c_str(), t.terinfo.suid,
            t.terinfo.term_name.c_str(), ctrl.ispass ? "true" : "false");
    auto *job = new (std::nothrow) ZQJobUserCmdMCRollCallTerResult(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->term = t;
        job->ispass = ctrl.ispass;
    }
    return post(job, 5079);
}

int ZQRoomControlMgrImp::CmdMCSetRollCallBroadcast(const ZQConferenceCtrlRollCallBroadcast &ctrl)
{
    if (int r = RollCallChecks(*this, wc_))
        return r;
    ZQ_INFO("isbroadcast=%s", ctrl.isbroadcast ? "true" : "false");
    auto *job = new (std::nothrow) ZQJobUserCmdMCSetRollCallBroadcast(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        // Changes the broadcast flag by itself and leaves the on or off state of the roll call out
        // of the job.
        job->isbroadcast = ctrl.isbroadcast;
    }
    return post(job, 5080);
}

int ZQRoomControlMgrImp::RunningStatusNotify(int statusClass, int statusSubClass, const char *data)
{
    if (int r = Checks(__func__, {Check::Init}))
        return r;
    // Being outside a conference gives -1 here, where most operations give -3 or -4.
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -1;
    }
    auto *job = new (std::nothrow) ZQJobUserRunningStatusNotify(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->status_class = statusClass;
        job->status_sub_class = statusSubClass;
        // Null data is allowed and leaves the job's text untouched; the class and sub-class are
        // posted either way.
        if (data)
            job->text = data;
    }
    return post(job, 5025);
}

int ZQRoomControlMgrImp::ChangeFilterNoVideo(const ZQConferenceCtrlFilterNoVideo &ctrl)
{
    // The null test comes first in the same condition, so the status is never asked of a missing
    // work centre. Both cases return -3, and a caller without rights gets -1 afterwards.
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -3;
    }
    if (int r = Checks(__func__, {Check::ChairOrCoHost}))
        return r;
    auto *job = new (std::nothrow) ZQJobUserChangeFilterNoVideo(wc_);
    if (job) {
        job->termId = wc_->GetOwnTermId();
        job->value = ctrl.value;
        job->filternovideo = ctrl.filternovideo;
    }
    return post(job, 5070);
}

int ZQRoomControlMgrImp::CmdStopSendShareDualVideo(const int &duovideoterid)
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -3;
    }
    // Mapped only after the state test, which also proves that a work centre is there to do the
    // mapping.
    const int id = MapId(duovideoterid);
    if (id <= 0) {
        ZQ_ERROR("duovideoterid <= 0");
        return -3;
    }
    auto *job = new (std::nothrow) ZQJobUserCmdStopSendShareDualVideo(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->duovideoterid = id;
    }
    return post(job, 5073);
}

// The single entrance for debug commands, also used by the handler registered in the constructor.
// argv[0] is ignored and argv[1] is the command, so at least two arguments are needed; further
// ones are not read. The result 0 means that the arguments were usable, not that the command is
// known or has run.
int ZQRoomControlMgrImp::SetUserCmdToEngine(int argc, char **argv)
{
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -3;
    }
    if (argc < 2 || !argv)
        return -3;
    // A command longer than any word is no word: bounded, never read past.
    constexpr size_t kMaxCommand = 64;
    // A null argv[1] becomes an empty command, which matches no word in the job. A command of 100
    // characters keeps its first 64, which is still more than the longest word compared.
    const std::string command =
        argv[1] ? std::string(argv[1], ::strnlen(argv[1], kMaxCommand)) : std::string();
    ZQ_INFO("cmd  %s .", command.c_str());
    // The command runs on the worker (the log set-up with it): see the job.
    if (auto *job = new (std::nothrow) DebugCommandJob(wc_, command))
        wc_->PostUserJob(job, true);
    return 0;
}

int ZQRoomControlMgrImp::SetRoomPreInfo(const ZQRoomPreInfo &preInfo)
{
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -11;
    }
    // The work centre checks the whole record before it stores any of it.
    return wc_->SetRoomPreInfo(preInfo);
}

// The shared body behind muting and unmuting a terminal's playout; on is true for unmuting. Unlike
// the microphone pair, both directions use one job class and one number, 5046, and the flag alone
// tells them apart.
int ZQRoomControlMgrImp::playOut(const char *fn, int termId, bool on)
{
    using C = Check;
    if (int r = Checks(fn, {C::Init}))
        return r;
    if (wc_->isUserExit) {
        ZQ_ERROR("You have already called it ExitConf");
        return -4;
    }
    const int id = MapId(termId);
    if (id <= 0) {
        ZQ_ERROR("%s  %s %d", "Input parameters error", fn, __LINE__);
        return -3;
    }
    if (int r = Checks(fn, {C::InConf2}))
        return r;
    // The own id needs neither rights nor started audio. For another terminal this asks for the
    // chair, so a co-host who may mute that terminal's microphone gets -1 here, the same code as
    // for an unknown terminal.
    if (id != wc_->GetOwnTermId()) {
        if (!IsKnownTerminal(id)) {
            ZQ_ERROR(ZQ_NO_SUCH_TERM, id);
            return -1;
        }
        if (!IsChair()) {
            ZQ_ERROR("You are not chairman , no permit to lock other sterm");
            return -1;
        }
    }
    ZQ_INFO("%s  %d", on ? "UnMutePlayOutAudio" : "MutePlayOutAudio", id);
    auto *job = new (std::nothrow) ZQJobUserPlayOutAudio(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->target = id;
        job->on = on;
    }
    return post(job, 5046);
}

int ZQRoomControlMgrImp::MutePlayOutAudio(int termId)
{
    return playOut("VimoroRtc::ZQRoomControlMgrImp::MutePlayOutAudio", termId, false);
}

int ZQRoomControlMgrImp::UnMutePlayOutAudio(int termId)
{
    return playOut("VimoroRtc::ZQRoomControlMgrImp::UnMutePlayOutAudio", termId, true);
}

// The two values go to the log and nowhere else, so this works without a work centre and in any
// state.
int ZQRoomControlMgrImp::SetPhoneInfo(int dbm, int asu)
{
    ZQ_INFO("Current Phone Info dBm %d, asu=%d", dbm, asu);
    return 0;
}

int ZQRoomControlMgrImp::ResetAudioDevice()
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -3;
    }
    // Called on the caller's thread with no job in between. Without a media object there is
    // nothing to reset, and the call still returns 0.
    if (MediaBase *media = wc_->GetMedia())
        media->MediaResetAudioDevice();
    return 0;
}

int ZQRoomControlMgrImp::SetAudioNsStatus(int status)
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -3;
    }
    ZQ_INFO("SetAudioNsMode=%d", status);
    MediaBase *media = wc_->GetMedia();
    // The conditional operator binds last: the result is 0 only if there is a media object and it
    // accepted the mode. A missing media object and a refused mode both give -1.
    return media && media->MediaSetApmNsMode(status) == 0 ? 0 : -1;
}

// Tells the engine's two connections that the network under them has changed. The call server is
// told in a conference, in call waiting and in the CAS state; the media side is told in the first
// and the last of these only. So in call waiting only the call server hears of it, and in the
// ready state the call does nothing and returns 0.
int ZQRoomControlMgrImp::NotifyNetworkChanged()
{
    if (!wc_)
        return -3;
    if (wc_->isUserExit) {
        ZQ_WARN("You have already called it ExitConf!");
        return -3;
    }
    // One reading of the status serves both blocks, so the two decisions rest on the same state
    // even if the engine moves on meanwhile.
    const int state = wc_->GetEngStatus();
    if (state == GSTATUS_INCONF || state == GSTATUS_CALLWAITING || state == GSTATUS_INCAS) {
        ZQ_INFO("Notify fostrel change....");
        if (ZQFostrelEvent *sink = wc_->GetFostrelEvent())
            sink->NotifyNetworkChanged();
    }
    if (state == GSTATUS_INCONF || state == GSTATUS_INCAS) {
        ZQ_INFO("Notify mediacore change....");
        if (MediaBase *media = wc_->GetMedia())
            media->MediaNetWorkChange(0);
    }
    return 0;
}

// Asks the media object directly, without a job. The own terminal passes the known-terminal test
// as well, srcid is handed over unchecked, and a missing media object still gives 0.
int ZQRoomControlMgrImp::RequestKeyFrame(int stermid, int srcid)
{
    if (!wc_)
        return -3;
    const int id = MapId(stermid);
    if (id <= 0) {
        ZQ_ERROR("%s  %s %d", "Input parameters error", __func__, __LINE__);
        return -3;
    }
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s", kNotInConf);
        return -3;
    }
    if (!IsKnownTerminal(id)) {
        ZQ_ERROR(ZQ_NO_SUCH_TERM, id);
        return -3;
    }
    ZQ_INFO("RequestKeyFrame stermid = %d srcid=%d", id, srcid);
    if (MediaBase *media = wc_->GetMedia())
        media->MediaRequestKeyFrame(id, srcid);
    return 0;
}

void ZQRoomControlMgrImp::setEnabledUserUse(bool enable)
{
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return;
    }
    // The switch lives in the work centre, the same object that MapId asks for each id, so the
    // manager keeps no copy of it that could go out of step.
    wc_->SetIdMappingEnabled(enable);
}

int ZQRoomControlMgrImp::SetUsrNotify(const ZQUsrNotifyParam &param)
{
    if (!wc_)
        return 0;
    MediaBase *media = wc_->GetMedia();
    if (!media)
        return 0;
    ZQNetworkType network;
    network.a = param.network.network_type;
    network.b = param.network.network_operator;
    network.c = param.network.platform_type;
    // Outside a conference a cpu report is dropped without a message, while a network report is
    // still handed to the media object. The status is asked once, after the network record has
    // been filled for both paths.
    if (wc_->GetEngStatus() != GSTATUS_INCONF) {
        if (param.networkSet) {
            ZQ_INFO("User Set network param.");
            media->MediaSetNetworkType(network);
        }
        return 0;
    }
    if (param.cpuSet) {
        ZQCpuLoad load;
        load.first = param.cpu.usage;
        load.second = param.cpu.flag;
        // The media object's answer is written to the log and not returned, so the caller sees 0
        // even when the load report was refused. Cpu and network may both be set in one call; the
        // cpu part goes first.
        const int r = media->MediaCpuLoadNotify(load);
        ZQ_INFO("User Set Cpu param. usage: %d flag:%d ret:%d", param.cpu.usage, param.cpu.flag, r);
    }
    if (param.networkSet) {
        ZQ_INFO("User Set network param. network_type = %d network_operator = %d "
                "platform_type=%d",
                network.a, network.b, network.c);
        media->MediaSetNetworkType(network);
    }
    return 0;
}

int ZQRoomControlMgrImp::CmdMCSetConfRollCallList(const ZQConferenceCtrlRollCallList &ctrl)
{
    // Each refusal in this method is -1: not in a conference, not the chair, or a missing list id.
    // The caller can tell them apart by the log alone.
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference!!");
        return -1;
    }
    if (!IsChair()) {
        ZQ_ERROR("%s", kNotChair);
        return -1;
    }
    const ZQRollCallInfo &rc = ctrl.rollcall;
    if (rc.rcterlist.empty()) {
        ZQ_INFO("optype = %d  rcid=%llu rcname=%s parts is empty", ctrl.optype,
                static_cast<unsigned long long>(rc.rcid), rc.rcname.c_str());
    } else {
        ZQ_INFO("optype = %d  rcid=%llu rcname=%s", ctrl.optype,
                static_cast<unsigned long long>(rc.rcid), rc.rcname.c_str());
        // The counter is raised before it is printed, so the terminals are numbered from 1 in the
        // log; it has no other use.
        int n = 0;
        for (const ZQRollCallTerInfo &t : rc.rcterlist)
            ZQ_INFO("%d suid=%u  tername=%s", ++n, t.terinfo.suid, t.terinfo.term_name.c_str());
    }
    // Operations 2 and 3 need the id of a list and are refused when it is 0. Other optype values
    // may carry 0: optype 1 with rcid 0 is posted, optype 2 with rcid 0 is not.
    if ((ctrl.optype == 2 || ctrl.optype == 3) && rc.rcid == 0) {
        ZQ_ERROR("rcid <=0,Please Check..");
        return -1;
    }
    auto *job = new (std::nothrow) ZQJobUserCmdMCSetConfRollCallList(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->optype = ctrl.optype;
        job->list = rc;
    }
    return post(job, 5075);
}

namespace {

// Writes one line per source, with what telling which of the two lists it belongs to; an empty
// list writes nothing.
void LogSources(const char *what, const std::list<ZQSourceInfo> &l)
{
    for (const ZQSourceInfo &s : l)
        ZQ_INFO("%s srcinfo srcid %d name:%s priority:%d isOnLive:%s", what, s.srcid,
                s.name.c_str(), s.priority, s.isOnLive ? "true" : "false");
}

// Source id 0 is valid: {0, 1} gives false and {0, -1} gives true. An empty list also gives false,
// so callers that need at least one source must test for that themselves.
bool AnyNegativeSource(const std::list<ZQSourceInfo> &l)
{
    for (const ZQSourceInfo &s : l)
        if (s.srcid < 0)
            return true;
    return false;
}

} // namespace

int ZQRoomControlMgrImp::AddNewVideoSource(const std::list<ZQSourceInfo> &addSrcinfos,
                                           const std::list<ZQSourceInfo> &allSrcinfos)
{
    // Both lists must hold something: the sources being added and the full set. These tests come
    // before the state, so an empty list is reported as such even outside a conference.
    if (addSrcinfos.empty()) {
        ZQ_ERROR("add_srcinfos is empty, Please check...");
        return -3;
    }
    if (allSrcinfos.empty()) {
        ZQ_ERROR("all_srcinfos is empty, Please check...");
        return -3;
    }
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference  %s %d ", __func__, __LINE__);
        return -3;
    }
    if (AnyNegativeSource(addSrcinfos) || AnyNegativeSource(allSrcinfos)) {
        ZQ_ERROR("srcid < 0");
        return -3;
    }
    LogSources("add", addSrcinfos);
    LogSources("all", allSrcinfos);
    auto *job = new (std::nothrow) ZQJobUserAddNewVideoSource(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        // The job carries both the difference and the full set, so the worker need not work out
        // one from the other.
        job->added = addSrcinfos;
        job->all = allSrcinfos;
    }
    return post(job, 5061);
}

int ZQRoomControlMgrImp::RemoveNewVideoSource(const std::list<ZQSourceInfo> &removeSrcinfos,
                                              const std::list<ZQSourceInfo> &allSrcinfos)
{
    if (removeSrcinfos.empty()) {
        ZQ_ERROR("remove_srcinfos is empty, Please check...");
        return -3;
    }
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference  %s %d ", __func__, __LINE__);
        return -3;
    }
    // When the engine has no device on record there is nothing that could be removed, so the
    // request ends here.
    if (wc_->GetDevInfos().empty()) {
        ZQ_ERROR("m_devinfos is empty, no need remove...");
        return -3;
    }
    if (AnyNegativeSource(removeSrcinfos)) {
        ZQ_ERROR("remove srcinfo srcid < 0");
        return -3;
    }
    if (AnyNegativeSource(allSrcinfos)) {
        ZQ_ERROR("all_srcinfos srcid < 0");
        return -3;
    }
    // An empty full set is noted but not refused, because removing the last source leaves none. It
    // is the one empty list in these two methods that gets through.
    if (allSrcinfos.empty()) {
        ZQ_WARN("all_srcinfos is empty, Please check...");
        ZQ_INFO("all_srcinfos is empty current no video source ...");
    }
    LogSources("remove", removeSrcinfos);
    LogSources("all", allSrcinfos);
    auto *job = new (std::nothrow) ZQJobUserRemoveNewVideoSource(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->removed = removeSrcinfos;
        job->all = allSrcinfos;
    }
    return post(job, 5063);
}

int ZQRoomControlMgrImp::ChangeTransPower(int transPowerType)
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    // The state above gives -3 and missing rights give -1. The check list needs no Init here,
    // since the state test has already ruled out a missing work centre.
    if (int r = Checks(__func__, {Check::ChairOrCoHost}))
        return r;
    ZQ_INFO("transPowerType=%d", transPowerType);
    auto *job = new (std::nothrow) ZQJobUserCmdMCChangeTranslationPermission(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->transPowerType = transPowerType;
    }
    return post(job, 5091);
}

// Chooses the job by where the terminal is: in a conference it is the conference's translation
// job, in the CAS state the one addressed to the CAS. Both carry the same fields and the same
// number, 5092, so the class is what differs. In other states nothing is posted. The results of
// post are not looked at, and the return value is 0 throughout.
int ZQRoomControlMgrImp::SetTransEnable(int type)
{
    ZQ_INFO("iType=%d", type);
    if (!wc_)
        return 0;
    const int state = wc_->GetEngStatus();
    if (state == GSTATUS_INCONF) {
        auto *job = new (std::nothrow) ZQJobUserCmdMCControlTranslation(wc_);
        if (job) {
            job->confId = wc_->GetConfId();
            job->termId = wc_->GetOwnTermId();
            job->optype = type;
        }
        post(job, 5092);
    } else if (state == GSTATUS_INCAS) {
        auto *job = new (std::nothrow) ZQJobUserCmdTerControlTranslationToCAS(wc_);
        if (job) {
            job->confId = wc_->GetConfId();
            job->termId = wc_->GetOwnTermId();
            job->optype = type;
        }
        post(job, 5092);
    }
    return 0;
}

void ZQRoomControlMgrImp::setNativeCallbackEnable(bool enable)
{
    // Logged even when there is no work centre to receive the flag. The value is set on the
    // caller's thread, without a job.
    ZQ_INFO("NativeCallbackEnable=%d", enable ? 1 : 0);
    if (wc_)
        wc_->NativeCallbackEnable = enable;
}

// The shared body of MuteVideo and UnMuteVideo. The id and the list are tested first, then the
// conference, then a branch for another terminal or the own one. All source ids are checked before
// a job exists, so a list such as {0, -1} is refused as a whole and source 0 is not muted on its
// own.
int ZQRoomControlMgrImp::muteVideo(const char *fn, int stermid, const std::list<int> &srcids,
                                   bool muteIt)
{
    if (stermid <= 0) {
        ZQ_ERROR("%s", muteIt ? "mute_stermid is <=0 " : "unmute_stermid is <=0 ");
        return -3;
    }
    if (srcids.empty()) {
        ZQ_ERROR("srcids is empty ");
        return -3;
    }
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("%s %s %d", kNotInConf, fn, __LINE__);
        return -3;
    }
    const char *verb = muteIt ? "mute" : "unmute";
    // Another terminal must be in the cache, and acting on it needs chair or co-host rights. The
    // own terminal needs no rights.
    if (stermid != wc_->GetOwnTermId()) {
        TermCache *cache = wc_->GetTermCache();
        if (!cache || cache->TermCacheIsExsitHander(stermid) <= 0) {
            ZQ_ERROR(ZQ_NO_SUCH_TERM, stermid);
            return -3;
        }
        if (int r = Checks(fn, {Check::ChairOrCoHost}))
            return r;
        for (int src : srcids) {
            if (src < 0) {
                ZQ_ERROR("srcid < 0");
                return -3;
            }
            ZQ_INFO("%s other stermid %d  srcid  %d", verb, stermid, src);
        }
    } else {
        InnerCameraManager *cameras = wc_->GetCameraManager();
        for (int src : srcids) {
            if (src < 0) {
                ZQ_ERROR("srcid < 0");
                return -3;
            }
            ZQ_INFO("%s myself stermid %d  srcid  %d", verb, stermid, src);
            // When muting an own source, the camera manager must have a channel for it; without
            // one the source counts as muted already. Unmuting skips this test, because a source
            // without a channel is just what it may be asked to bring back. A missing camera
            // manager likewise stops a mute and not an unmute.
            if (muteIt && (!cameras || !cameras->HasChannel(src))) {
                ZQ_ERROR("You has been already muted");
                return -3;
            }
        }
    }
    if (!muteIt) {
        auto *job = new (std::nothrow) ZQJobUserUnMuteVideo(wc_);
        if (job) {
            job->confId = wc_->GetConfId();
            job->termId = wc_->GetOwnTermId();
            job->stermid = stermid;
            // sponsorid here and value in the mute job below are both set to 1, and stermid here
            // is called target there.
            job->sponsorid = 1;
            job->srcids = srcids;
        }
        return post(job, 5016);
    }
    auto *job = new (std::nothrow) ZQJobUserMuteVideo(wc_);
    if (job) {
        job->confId = wc_->GetConfId();
        job->termId = wc_->GetOwnTermId();
        job->target = stermid;
        job->value = 1;
        job->srcids = srcids;
    }
    return post(job, 5015);
}

int ZQRoomControlMgrImp::MuteVideo(int stermid, const std::list<int> &srcids)
{
    return muteVideo("VimoroRtc::ZQRoomControlMgrImp::MuteVideo", stermid, srcids, true);
}

int ZQRoomControlMgrImp::UnMuteVideo(int stermid, const std::list<int> &srcids)
{
    return muteVideo("VimoroRtc::ZQRoomControlMgrImp::UnMuteVideo", stermid, srcids, false);
}

int ZQRoomControlMgrImp::ChangeVideoSourceNameOrPriority(int changeType,
                                                         const std::list<ZQSourceInfo> &srcinfos)
{
    if (srcinfos.empty()) {
        ZQ_ERROR("srcinfos is empty..");
        return -3;
    }
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    // The type picks one of two jobs with the same fields: 0 posts a name change as 5062 and 1 a
    // priority change as 5067. In both cases the whole source record is passed on, so the job's
    // class says which part of it is meant.
    if (changeType == 0) {
        auto *job = new (std::nothrow) ZQJobUserChangeVideoSourceName(wc_);
        if (job) {
            job->confId = wc_->GetConfId();
            job->termId = wc_->GetOwnTermId();
            job->sources = srcinfos;
        }
        return post(job, 5062);
    }
    if (changeType == 1) {
        auto *job = new (std::nothrow) ZQJobUserChangeVideoSourcePriority(wc_);
        if (job) {
            job->confId = wc_->GetConfId();
            job->termId = wc_->GetOwnTermId();
            job->sources = srcinfos;
        }
        return post(job, 5067);
    }
    return 0;
}

int ZQRoomControlMgrImp::CmdSetCoHosts(int opttype, const std::list<unsigned int> &cohostsSuids)
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    if (cohostsSuids.empty()) {
        ZQ_ERROR("cohosts_suids is empty ");
        return -3;
    }
    // The text is built while the ids are tested, so the error shows the list up to and including
    // the bad entry: for {5, 0, 7} it logs "5 0 ". If all ids pass, the same text is used for the
    // normal log line.
    std::string read;
    for (unsigned int id : cohostsSuids) {
        read += std::to_string(id) + " ";
        if (id == 0) {
            ZQ_ERROR("cohosts_suids <=0(%s),Please Checked...", read.c_str());
            return -3;
        }
    }
    // Asked after the list tests, so a caller who is not the chair but passes an empty list sees
    // -3 and not -1. A co-host cannot appoint further co-hosts.
    if (!IsChair()) {
        ZQ_ERROR("%s", kNotChair);
        return -1;
    }
    ZQ_INFO("opttype=%d,cohosts_suids size=%d cohosts_suids=%s", opttype,
            static_cast<int>(cohostsSuids.size()), read.c_str());
    auto *job = new (std::nothrow) ZQJobUserCmdSetCoHosts(wc_);
    if (job) {
        job->opttype = opttype;
        job->cohosts_suids.assign(cohostsSuids.begin(), cohostsSuids.end());
    }
    return post(job, 5081);
}

int ZQRoomControlMgrImp::CmdBytesToOtherTer(const std::list<unsigned int> &distSuids,
                                            const ZQTermMessage &msg)
{
    if (distSuids.empty()) {
        ZQ_ERROR("dist_suids is empty ");
        return -3;
    }
    // One id of 0 refuses the whole message. The ids are suids, not terminal ids, and are
    // therefore not sent through MapId.
    for (unsigned int id : distSuids) {
        if (id == 0) {
            ZQ_ERROR("dist_suids < 0");
            return -3;
        }
    }
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    if (!IsChairOrCoHost()) {
        ZQ_ERROR("%s!!", kNoRights);
        return -1;
    }
    // The message content is the terminals' own business: its size is
    // logged, never its bytes.
    ZQ_INFO("dist_suids=%s,msgid=%d,msgdata=(%d bytes)", SuidText(distSuids).c_str(), msg.msgid,
            static_cast<int>(msg.msgdata.size()));
    auto *job = new (std::nothrow) ZQJobUserCmdBytesToOtherTer(wc_);
    if (job) {
        // assign copies the ids from the caller's list into the job's own container, so the list
        // may be changed as soon as the call returns.
        job->suids.assign(distSuids.begin(), distSuids.end());
        job->message = msg;
    }
    return post(job, 5082);
}

int ZQRoomControlMgrImp::IndMCBytesToTers(const std::list<unsigned int> &rspSuids,
                                          const ZQTermMessage &msg)
{
    if (rspSuids.empty()) {
        ZQ_ERROR("dist_suids is empty ");
        return -3;
    }
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    ZQ_INFO("rsp_suids=%s,msgid=%d,msgdata=(%d bytes)", SuidText(rspSuids).c_str(), msg.msgid,
            static_cast<int>(msg.msgdata.size()));
    // Carries the same two fields as the job in CmdBytesToOtherTer but has its own class and
    // number, 5083 instead of 5082.
    auto *job = new (std::nothrow) ZQJobUserIndMCBytesToTers(wc_);
    if (job) {
        job->suids.assign(rspSuids.begin(), rspSuids.end());
        job->message = msg;
    }
    return post(job, 5083);
}

void ZQRoomControlMgrImp::getRoomInfo(GroupMeetingRoomInfo &roomInfo)
{
    // The worker moves the terminal between rooms while the application
    // reads: the copy the work centre publishes with each change.
    if (wc_)
        roomInfo = wc_->GetRoomInfo();
}

int ZQRoomControlMgrImp::SetLocalRecordAudioCallbackStatus(bool toSet, ZQAudioCallbackFormat *want)
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    // Needed even when switching the callback off, since the log line and the media call below
    // both read the format through this pointer.
    if (!want) {
        ZQ_ERROR("want is null");
        return -3;
    }
    ZQ_INFO("to_set=%d, want sampleRate %d channels %d", toSet ? 1 : 0, want->sampleRate,
            want->third);
    // The media object is called directly on the caller's thread. Without one the setting goes
    // nowhere, and the call still returns 0.
    if (MediaBase *media = wc_->GetMedia())
        media->MediaSetLocalRecordAudioCallbackStatus(toSet, *want);
    return 0;
}

int ZQRoomControlMgrImp::SetLocalPlayOutAudioCallbackStatus(bool toSet, ZQAudioCallbackFormat *want)
{
    if (!wc_ || wc_->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("You are not in conference %s %d ", __func__, __LINE__);
        return -3;
    }
    if (!want) {
        ZQ_ERROR("want is null");
        return -3;
    }
    ZQ_INFO("to_set=%d, want sampleRate %d channels %d", toSet ? 1 : 0, want->sampleRate,
            want->third);
    // The playout twin of the recording setting above: same checks, same codes, another media
    // call. A change to one usually belongs in the other as well.
    if (MediaBase *media = wc_->GetMedia())
        media->MediaSetLocalPlayOutAudioCallbackStatus(toSet, *want);
    return 0;
}

int ZQRoomControlMgrImp::SetIsDefaultVideoDev(ZQDefaultVideoDev dev)
{
    // Only the work centre is needed, so the default device can be named before a join. A missing
    // one gives -11, as in SetRoomPreInfo, and not the -4 of the conference operations.
    if (!wc_) {
        ZQ_ERROR("%s", kInitFirst);
        return -11;
    }
    wc_->setDevName(dev.bHave, dev.strName);
    return 0;
}

} // namespace VimoroRtc
