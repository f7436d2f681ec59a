// The room's report of who speaks now, as a Qt signal on the adapter's thread.
#include "meetingui/meetingcore/RRtcRoomCallBack.h"

namespace Zq::RDaveVOPresenter {

void RRtcRoomCallBack::onUserSpeakConfirm(std::int64_t userId, const std::string &name)
{
    const QString text = QString::fromStdString(name);
    hand([this, userId, text] { Q_EMIT signal_UserSpeakConfirm(userId, text); });
}

} // namespace Zq::RDaveVOPresenter
