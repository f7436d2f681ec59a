// The layout presenter on the engine's share adapter: another participant's
// share start, pause, resume and stop reach the layout window's share area
// and refresh the layouts the library offers.
#include "meetingui/meetingcore/RRtcScreenShareCallBack.h"
#include "meetingui/presenters/LurmontBusiness.h"

namespace Zq::RDaveVOPresenter {

void LurmontBusiness::connectShareAdapter()
{
    RRtcScreenShareCallBack *adapter = m_param ? m_param->shareCallBack : nullptr;
    if (!adapter)
        return;
    connect(
        adapter, &RRtcScreenShareCallBack::signal_OtherShareStateChanged, this,
        [this](int userId, rudvane::eShareState state) {
            slot_updateShareState(userId, int(state));
            onOtherShareState(userId, int(state));
        },
        Qt::QueuedConnection);
}

} // namespace Zq::RDaveVOPresenter
