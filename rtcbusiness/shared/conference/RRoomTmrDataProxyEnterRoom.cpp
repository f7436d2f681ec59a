// The room request's login into the conference state cache once the engine
// has taken the join: the meeting program is handed its login by the main
// program, never logs in itself, and its REST requests read the login from
// these records.

#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"

#include "messages/RRoomParam_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetingDaveVOInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"

namespace Zq::RRtc {

void RRoomTmrDataProxy::setEnterRoomInfo(const slothjson::RRoomParam_t &room,
                                         const std::string &appId, const std::string &secretKey,
                                         const std::string &serverId)
{
    (void)serverId;
    RRtcMasterControl *ctrl = m_ctrl.load();
    RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return;

    // One step under the REST table's lock: a request the meeting's REST
    // thread builds meanwhile sees the old login or the new one, never the
    // new token with the old domain.
    c->restfulTable()->modify([&](RRazuvodarRestfulTable::Records &r) {
        r.joinRsp.thirdconfid = room.roomId;
        // An empty domain would send every later request nowhere: the stored
        // one stays.
        if (!room.domains.empty())
            r.domains.addr = room.domains;
        r.domains.companyid = room.companyid;
        r.daveVoInfo.addr = r.domains.addr;
        r.daveVoInfo.proxyadd = r.domains.proxyaddr;
        r.daveVoInfo.confcompanyid = r.domains.companyid;
        if (!r.domains.addr.empty())
            r.loginDomain = r.domains.addr;
        r.loginReq = slothjson::RSandripLoginReq_t();
        r.loginReq.appid = appId;
        r.loginReq.secretkey = secretKey;
        r.loginReq.companyid = room.companyid;
        r.loginRsp.token = room.token;
        r.loginRsp.nickname = room.userName;
        r.loginRsp.suid = room.userId;
        r.loginRsp.companyid = room.companyid;
    });
    rtraceLog(2, "RRoomTmrDataProxy::setEnterRoomInfo:room:{0}, user:{1}", room.roomId,
              room.userId);
}

} // namespace Zq::RRtc
