/*
 * Carries the share view's requests to the share and room managers, and the share manager's
 * reports back to the presenter. A start request is reduced to an RShareRequest before
 * slot_startShare gets it, while the view's questions are answered through the reference arguments
 * of its signals. Reports come through the engine's adapter when there is one, otherwise through a
 * ShareReports object that the presenter owns and that posts them to the presenter's thread. That
 * object has to be withdrawn from the manager before it is deleted.
 */
#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "messages/PelmarkShareReq_t.h"
#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMeetingShareView.h"

#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RScreenShareCallBack.h"
#include <QMetaObject>
#include <QWidget>

namespace Zq::RDaveVOPresenter {

// Copies the view's message into the presenter's own request type. With screenname "ShareApp" and
// sharehwnd 4660 the window becomes 4660; with another name it becomes 0 even if sharehwnd is set,
// and connectShareView takes 0 to mean that there is no window to pass on.
RShareRequest PelmarkShareBusiness::requestOf(const slothjson::PelmarkShareReq_t &request)
{
    RShareRequest share;
    share.screenId = request.mode;
    share.shareName = request.screenname;
    // Only an application share names a window.
    share.window = request.screenname == "ShareApp" ? std::uint64_t(request.sharehwnd) : 0;
    share.avType = request.configure.avtype;
    share.sharedAudio = request.configure.sharedaudio;
    return share;
}

// Handlers that answer a question write to the caller's variable only when the manager is there.
// Otherwise the variable keeps its value, so the view should set a default before it emits.
void PelmarkShareBusiness::connectShareView(RIMeetingShareView *view)
{
    if (!view)
        return;
    // The lambdas capture a bare this, which Boost.Signals2 does not track: the connections kept
    // here must be cut before the presenter goes.
    auto keep = [this](boost::signals2::connection c) { m_viewConnections.emplace_back(c); };
    keep(view->signal_startShare.connect([this](const slothjson::PelmarkShareReq_t &request) {
        const RShareRequest share = requestOf(request);
        // The handle goes to slot_updateHandle before the share starts, and only for an
        // application share.
        if (share.window != 0)
            slot_updateHandle(share.window);
        slot_startShare(share);
    }));
    keep(view->signal_getIsChair.connect([this](bool &chair) {
        if (m_param && m_param->roomControlMgr)
            chair = m_param->roomControlMgr->getIsChair();
    }));
    keep(view->signal_getRollCallState.connect([this](bool &on) {
        if (m_param && m_param->roomControlMgr)
            on = m_param->roomControlMgr->getIsRollCallIng();
    }));
    keep(view->signal_getScreenConfig.connect([this](rudvane::RScreenConfig &config) {
        if (m_param && m_param->screenShareMgr)
            m_param->screenShareMgr->getScreenConfig(config);
    }));
    keep(view->signal_getShareStateAndUserId.connect([this](bool &sharing, int &userId) {
        if (!m_param || !m_param->screenShareMgr)
            return;
        // Both answers are written or neither is. Any state other than eShareNone counts as
        // sharing, a paused share included.
        sharing = m_param->screenShareMgr->getShareState() != rudvane::eShareNone;
        userId = m_param->screenShareMgr->getShareUserId();
    }));
    keep(view->signal_stopShare.connect([this] { slot_stopShare(); }));
    // A shared media file's frames, on the player's thread.
    keep(view->signal_playOneFrameYuv.connect(
        [this](unsigned char *y, unsigned char *u, unsigned char *v, unsigned int width,
               unsigned int height) { slot_playOneFrameYuv(y, u, v, width, height); }));
    keep(view->signal_stopScreenByChair.connect([this] {
        if (m_param && m_param->screenShareMgr)
            m_param->screenShareMgr->stopScreenByChair();
    }));
    keep(view->signal_setScreenSharePower.connect([this](rudvane::eScreenSharePower power) {
        if (m_param && m_param->screenShareMgr)
            m_param->screenShareMgr->setScreenSharePower(power);
    }));
    keep(view->signal_setScreenShareLimitTimes.connect([this](int seconds) {
        if (m_param && m_param->screenShareMgr)
            m_param->screenShareMgr->setScreenShareLimitTimes(seconds);
    }));
    keep(view->signal_setScreenShareWaterMark.connect([this](bool on) {
        if (m_param && m_param->screenShareMgr)
            m_param->screenShareMgr->setScreenShareWaterMark(on);
    }));
}

// Used only when there is no engine adapter. Each report is posted to the owner with its arguments
// captured by value, because the callback has returned by the time the slot runs. The owner is
// also the context object of the posted call, so Qt discards calls still queued when the owner is
// destroyed.
class PelmarkShareBusiness::ShareReports final : public rudvane::RScreenShareCallBack
{
public:
    explicit ShareReports(PelmarkShareBusiness *owner)
        : m_owner(owner)
    {}
    virtual ~ShareReports() = default;
    // The share manager's thread.
    void onScreenShareStartConfirm(rudvane::RResult r) override
    {
        RFacadeResult result;
        result.bSuccess = r.bSuccess;
        result.iErrorCode = r.iErrorCode;
        result.strErrorReason = r.strErrorReason;
        // The lambda captures this local pointer and not the ShareReports object, which
        // releaseShareReports may delete while calls are still queued.
        PelmarkShareBusiness *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, result] { owner->slot_ScreenShareStartConfirm(result); },
            Qt::QueuedConnection);
    }

    // Another participant asks to share while we do.
    void onUserScreenShareApplyConfirm(int userId) override
    {
        PelmarkShareBusiness *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, userId] { owner->slot_UserScreenShareApplyConfirm(userId); },
            Qt::QueuedConnection);
    }
    // The chair ended our share.
    void onStopScreenByChair() override
    {
        PelmarkShareBusiness *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner] { owner->slot_onStopScreenByChair(); }, Qt::QueuedConnection);
    }
    // The sharer allowed or withdrew the others' annotation.
    void onAnnotationMarkChanged(bool allowed) override
    {
        PelmarkShareBusiness *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, allowed] { owner->slot_annotationAllowed(allowed); },
            Qt::QueuedConnection);
    }
    // A mark another participant drew.
    void onAnnotationConfirm(const rudvane::RAnnotationInfo &info) override
    {
        PelmarkShareBusiness *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, info] { owner->slot_AnnotationConfirm(info); }, Qt::QueuedConnection);
    }

private:
    // Not owned: the presenter creates and deletes this object, not the reverse.
    PelmarkShareBusiness *const m_owner;
};

// Picks one of two routes for the reports, never both. The m_reports check stops a second
// ShareReports from being made, but on the adapter route m_reports stays null, so this is to be
// called once per presenter.
void PelmarkShareBusiness::connectShareReports()
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    if (!share || m_reports)
        return;
    // The engine's adapter carries the share manager's reports to every
    // presenter: replacing it would leave the others (the layout and the
    // main-screen presenters) deaf to another participant's share.
    if (m_param->shareCallBack) {
        connectShareAdapter(m_param->shareCallBack);
        return;
    }
    m_reports = new ShareReports(this);
    share->setCallBack(m_reports);
}

// Undoes only the ShareReports route. After the adapter route m_reports is null and there is
// nothing to do here.
void PelmarkShareBusiness::releaseShareReports()
{
    if (!m_reports)
        return;
    // The manager's callback is cleared only if it is still ours, so one set later by someone else
    // stays in place. This has to come before the delete, or the manager would keep a dangling
    // pointer.
    if (m_param && m_param->screenShareMgr && m_param->screenShareMgr->getCallBack() == m_reports)
        m_param->screenShareMgr->setCallBack(nullptr);
    delete m_reports;
    m_reports = nullptr;
}

// Returns false when there is no view or the file does not start. The share has then already been
// stopped through slot_stopShare, so the caller must not carry on with it.
bool PelmarkShareBusiness::startMediaShare()
{
    RIMeetingShareView *view = m_param ? m_param->meetingShareView : nullptr;
    if (!view || !view->startPlayShareMedia()) {
        rtraceLog(2, "PelmarkShareBusiness: the media file did not start; the share stops");
        slot_stopShare();
        return false;
    }
    // A missing player widget is no failure: the media is playing by now and the result is still
    // true.
    if (QWidget *player = view->getPlayShareMedia()) {
        player->show();
        player->raise();
    }
    return true;
}

} // namespace Zq::RDaveVOPresenter
