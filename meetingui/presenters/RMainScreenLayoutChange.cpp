// A participant's video picked in the participants panel changes what the
// meeting shows: a camera control running on the window ends, as it does
// whenever the view's content changes under it.
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "qtcore/views/RIMainWindowView.h"
#include "qtcore/views/RIParticipantView.h"

namespace Zq::RDaveVOPresenter {

namespace {

// The reason the window shows: the content under the control changed.
constexpr int kViewContentChanged = 5;

} // namespace

void RMainScreenBusiness::connectParticipantLayoutChange(RIMainWindowView *window)
{
    RIParticipantView *view = m_param ? m_param->participantView : nullptr;
    if (!view || !window)
        return;
    m_participantLayout = view->signal_sendLayoutChanged.connect(
        [window] { window->showCtrPTZAbnormalTip(kViewContentChanged, 0); });
}

} // namespace Zq::RDaveVOPresenter
