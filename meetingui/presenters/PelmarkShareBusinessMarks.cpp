// Marks on a shared screen: the share window's records go out through the
// share manager, and the records of the other participants, as the share
// manager reports them, are handed to the share window.
#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"

namespace Zq::RDaveVOPresenter {

void PelmarkShareBusiness::connectShareMarks(RIMeetingShareControlView *window)
{
    m_viewConnections.emplace_back(window->signal_sendMarkInfo.connect(
        [this](rudvane::RAnnotationInfo info) { slot_sendMarkInfo(info); }));
    m_viewConnections.emplace_back(
        window->signal_stopWatchMark.connect([this] { slot_markStopped(); }));
    // The sharer allows or forbids the others' marks (the more menu, and a
    // share's start, which begins with them forbidden).
    m_viewConnections.emplace_back(window->signal_allowAttendeeMark.connect(
        [this](bool allow) { slot_allowAttendeeMark(allow); }));
    RIMainWindowView *main = m_param ? m_param->mainWindowView : nullptr;
    if (!main)
        return;
    m_viewConnections.emplace_back(window->signal_hideMark.connect([main] { main->hideMark(); }));
    m_viewConnections.emplace_back(main->signal_beginMark.connect(
        [this](const rudvane::RtcRect &rect) { slot_beginMark(rect); }));
    m_viewConnections.emplace_back(main->signal_updateMarkRect.connect(
        [this](const rudvane::RtcRect &rect, bool stop) { slot_updateMark(rect, stop); }));
}

void PelmarkShareBusiness::slot_allowAttendeeMark(bool allow)
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    if (!share)
        return;
    const rudvane::RResult result = share->setIsAllowMark(allow);
    if (!result.bSuccess)
        rtraceLog(2, "PelmarkShareBusiness::slot_allowAttendeeMark {0} refused: {1}", allow,
                  result.strErrorReason);
}

void PelmarkShareBusiness::slot_beginMark(const rudvane::RtcRect &rect)
{
    RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr;
    if (!window)
        return;
    if (rudvane::RRScreenShareMgr *share = m_param->screenShareMgr)
        window->setShareUserId(static_cast<unsigned long long>(share->getShareUserId()));
    window->beginMark(rect, static_cast<unsigned long long>(m_localUserId.load()), -1);
}

void PelmarkShareBusiness::slot_updateMark(const rudvane::RtcRect &rect, bool stop)
{
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->updateMarkRect(rect, stop);
}

void PelmarkShareBusiness::slot_markStopped()
{
    RIMainWindowView *main = m_param ? m_param->mainWindowView : nullptr;
    if (!main)
        return;
    rudvane::RRScreenShareMgr *share = m_param->screenShareMgr;
    main->stopWatchMark(share ? share->getShareState() : rudvane::eShareNone);
}

void PelmarkShareBusiness::slot_annotationAllowed(bool allowed)
{
    if (!m_param)
        return;
    // A paused share takes no marks: an allowance that arrives meanwhile
    // counts as a withdrawal.
    if (rudvane::RRScreenShareMgr *share = m_param->screenShareMgr;
        allowed && share && share->getShareState() == rudvane::eSharePaused)
        allowed = false;
    if (m_param->mainWindowView)
        m_param->mainWindowView->updateAnnotationMarkStatus(allowed);
    RIMeetingShareControlView *window = m_param->shareControlView;
    if (!window)
        return;
    window->shareStopMark(!allowed);
    // A withdrawal ends our annotation of the other's share; our own share's
    // annotation is ours to end.
    if (!allowed && !m_sharing.load())
        window->onStopMarkClicked();
}

void PelmarkShareBusiness::slot_sendMarkInfo(const rudvane::RAnnotationInfo &info)
{
    rudvane::RRScreenShareMgr *share = m_param ? m_param->screenShareMgr : nullptr;
    if (!share)
        return;
    const rudvane::RResult result = share->sendAnnotation(info);
    if (!result.bSuccess)
        rtraceLog(2, "PelmarkShareBusiness::slot_sendMarkInfo: not sent: {0}",
                  result.strErrorReason);
}

void PelmarkShareBusiness::slot_AnnotationConfirm(const rudvane::RAnnotationInfo &info)
{
    if (RIMeetingShareControlView *window = m_param ? m_param->shareControlView : nullptr)
        window->updateOtherMark(info);
}

} // namespace Zq::RDaveVOPresenter
