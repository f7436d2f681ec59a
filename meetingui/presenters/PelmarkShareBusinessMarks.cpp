// Marks on a shared screen: the share window's records go out through the
// share manager, and the records of the other participants, as the share
// manager reports them, are handed to the share window.
#include "meetingui/presenters/PelmarkShareBusiness.h"

#include "platform/corelib/RLog.h"
#include "qtcore/views/RIMeetingShareControlView.h"
#include "rtcbusiness/facade/RRScreenShareMgr.h"

namespace Zq::RDaveVOPresenter {

void PelmarkShareBusiness::connectShareMarks(RIMeetingShareControlView *window)
{
    m_viewConnections.emplace_back(window->signal_sendMarkInfo.connect(
        [this](rudvane::RAnnotationInfo info) { slot_sendMarkInfo(info); }));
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
