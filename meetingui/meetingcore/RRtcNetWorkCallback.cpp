#include "meetingui/meetingcore/RRtcNetWorkCallback.h"

namespace Zq::RDaveVOPresenter {

RRtcNetWorkCallback::RRtcNetWorkCallback()
{
    registerFacadeMetaTypes();
}

RRtcNetWorkCallback::~RRtcNetWorkCallback() = default;

void RRtcNetWorkCallback::onNetworkStatusConfirm(rudvane::RNetWorkQuality quality)
{
    // Often, and without news for the log.
    Q_EMIT sign_networkStatusConfirm(quality);
}

} // namespace Zq::RDaveVOPresenter
