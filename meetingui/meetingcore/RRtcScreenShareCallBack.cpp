/*
 * Forwards the library's screen-share reports as Qt signals, emitted at once on whichever thread
 * makes the report. Unlike the room adapter, it has no queue and no lock, so the connection type
 * decides where a slot runs. Reports on a user's share fold into one signal carrying the user id
 * and a state, and the CasRecv reports into a similar one carrying a name. These methods remember
 * nothing between calls, so receivers must track the current state themselves.
 */
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"

#include "platform/corelib/RLog.h"

namespace Zq::RDaveVOPresenter {

RRtcScreenShareCallBack::RRtcScreenShareCallBack()
{
    // Queued connections copy their arguments through Qt's meta-type system, so the types must be
    // registered before a report has to cross threads.
    registerFacadeMetaTypes();
}

RRtcScreenShareCallBack::~RRtcScreenShareCallBack() = default;

// Success and failure leave through the same signal; a slot must read bSuccess before treating the
// share as started.
void RRtcScreenShareCallBack::onScreenShareStartConfirm(rudvane::RResult result)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onScreenShareStartConfirm bSuccess {0}",
              result.bSuccess);
    Q_EMIT signal_ScreenShareStartConfirm(result);
}

// Start, pause, resume and close become states of one signal. For user 7, a start, a pause, a
// resume and a close give (7, eShareRunning), (7, eSharePaused), (7, eShareRunning) and (7,
// eShareNone).
void RRtcScreenShareCallBack::onUserScreenShareStartConfirm(int userId)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onUserScreenShareStartConfirm userId {0}",
              userId);
    Q_EMIT signal_OtherShareStateChanged(userId, rudvane::eShareRunning);
}

void RRtcScreenShareCallBack::onUserScreenShareCloseConfirm(int userId)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onUserScreenShareCloseConfirm userId {0}",
              userId);
    Q_EMIT signal_OtherShareStateChanged(userId, rudvane::eShareNone);
}

void RRtcScreenShareCallBack::onUserScreenSharePauseConfirm(int userId)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onUserScreenSharePauseConfirm userId {0}",
              userId);
    Q_EMIT signal_OtherShareStateChanged(userId, rudvane::eSharePaused);
}

void RRtcScreenShareCallBack::onUserScreenShareResumeConfirm(int userId)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onUserScreenShareResumeConfirm userId {0}",
              userId);
    // Resuming sends the same state as starting, so a slot must accept eShareRunning for a share
    // it already shows; only the state it kept from before tells the two apart.
    Q_EMIT signal_OtherShareStateChanged(userId, rudvane::eShareRunning);
}

void RRtcScreenShareCallBack::onCasRecvScreenShareStartConfirm(std::string userName)
{
    rtraceLog(2,
              "RRazUvoda::RRtcScreenShareCallBack::onCasRecvScreenShareStartConfirm userName {0}",
              userName);
    // Of the four CasRecv state reports, only the start brings a name.
    Q_EMIT signal_CasRecvScreenShareStateChanged(userName, rudvane::eShareRunning);
}

void RRtcScreenShareCallBack::onCasRecvScreenShareCloseConfirm()
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onCasRecvScreenShareCloseConfirm");
    // The report has no name to pass on, so an empty one fills the signal's argument here and in
    // the pause and resume below. A receiver that displays the name should keep the one from the
    // start and not overwrite it with this.
    Q_EMIT signal_CasRecvScreenShareStateChanged(std::string(), rudvane::eShareNone);
}

void RRtcScreenShareCallBack::onCasRecvScreenSharePauseConfirm()
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onCasRecvScreenSharePauseConfirm");
    Q_EMIT signal_CasRecvScreenShareStateChanged(std::string(), rudvane::eSharePaused);
}

void RRtcScreenShareCallBack::onCasRecvScreenShareResumeConfirm()
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onCasRecvScreenShareResumeConfirm");
    Q_EMIT signal_CasRecvScreenShareStateChanged(std::string(), rudvane::eShareRunning);
}

void RRtcScreenShareCallBack::onCasRecvTermChangeNameConfirm(std::string userName)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onCasRecvTermChangeNameConfirm");
    // A new name comes through its own signal and leaves the share state untouched.
    Q_EMIT signal_CasRecvTermChangeNameConfirm(userName);
}

void RRtcScreenShareCallBack::onUserScreenShareApplyConfirm(int userId)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onUserScreenShareApplyConfirm userId {0}",
              userId);
    Q_EMIT signal_UserScreenShareApplyConfirm(userId);
}

void RRtcScreenShareCallBack::onScreenShareConfigConfirm(const rudvane::RScreenConfig &config)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onScreenShareConfigConfirm");
    // A directly connected slot sees the caller's own object and must copy what it keeps; a queued
    // one gets a copy made by Qt.
    Q_EMIT signal_ScreenShareConfigConfirm(config);
}

void RRtcScreenShareCallBack::onAnnotationConfirm(const rudvane::RAnnotationInfo &info)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onAnnotationConfirm");
    Q_EMIT signal_AnnotationConfirm(info);
}

// Refusals are forwarded too, with agree false, so a slot must not take the signal itself as
// consent.
void RRtcScreenShareCallBack::onUserScreenShareApplyReply(int userId, bool agree)
{
    rtraceLog(2,
              "RRazUvoda::RRtcScreenShareCallBack::onUserScreenShareApplyReply userId {0} agree "
              "{1}",
              userId, agree);
    Q_EMIT signal_UserScreenShareApplyReply(userId, agree);
}

void RRtcScreenShareCallBack::onAnnotationMarkChanged(bool allowMark)
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onAnnotationMarkChanged bAllowMark {0}",
              allowMark);
    Q_EMIT signal_AnnotationMarkChanged(allowMark);
}

// Emits no share state of its own; a receiver that tracks states learns of this stop only through
// this signal.
void RRtcScreenShareCallBack::onStopScreenByChair()
{
    rtraceLog(2, "RRazUvoda::RRtcScreenShareCallBack::onStopScreenByChair");
    Q_EMIT signal_onStopScreenByChair();
}

// Passes on the bare pointer, not a copy of the bytes. A directly connected slot runs inside this
// call, while the caller still waits; a queued one would get the pointer later, when nothing here
// keeps the block alive. A slow direct slot holds up the calling thread.
void RRtcScreenShareCallBack::onNeedAudioData(char *buffer, int size)
{
    // Once per audio block: no log line.
    Q_EMIT signal_onNeedAudioData(buffer, size);
}

} // namespace Zq::RDaveVOPresenter
