#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcTerminalMgrBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"

namespace Zq::RRtc {

void RRoomTmrDataProxy::clearConferenceInfo()
{
    RRtcMasterControl *ctrl = masterControl();
    if (!ctrl)
        return;
    rtraceLog(2, "RRoomTmrDataProxy::clearConferenceInfo Start");
    if (auto *terms = dynamic_cast<RRtcTerminalMgrBusiness *>(ctrl->getTermMgr()))
        terms->reset();
    if (RRtcConfStateMgrBusiness *conf = ctrl->getConfMgr())
        conf->reset();
    // The selection stops binding before the layouts it binds to go; its
    // stop then closes every stream of the finished conference.
    RRtcSelectionThreadSeam *selection = ctrl->getVideoThread();
    if (selection)
        selection->updateMeetingState(false);
    if (RRtcModeManagerSeam *modes = ctrl->getModeMgr())
        modes->reset();
    if (selection)
        selection->stop();
    if (RRazUvodaCache *c = ctrl->cache()) {
        c->updateConfActivity(3);
        c->updateJoinMeetState(false);
        slothjson::RRtcRollCallStateOption_t rollCall;
        rollCall.rollcalloption.isrollcall = false;
        c->updateRollCallStatus(rollCall);
        if (c->isSpecialType()) {
            const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
            c->modifyTermState(own, [](Zq::RRazUvodaItemState &state) {
                state.setSpecialType(0);
                return true;
            });
        }
        c->clearVideoOptions();
        // The login the meeting program was handed for this conference is
        // not kept past it: the next room request hands one again.
        c->restfulTable()->modify([](RRazuvodarRestfulTable::Records &r) {
            r.loginReq.appid.clear();
            r.loginReq.secretkey.clear();
            r.loginRsp.token.clear();
        });
    }
    rtraceLog(2, "RRoomTmrDataProxy::clearConferenceInfo End");
}

} // namespace Zq::RRtc
