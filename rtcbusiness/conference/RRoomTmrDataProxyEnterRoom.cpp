// The room request's login into the conference state cache once the engine
// has taken the join: the meeting program is handed its login by the main
// program, never logs in itself, and its REST requests read the login from
// these records.

#include "rtcbusiness/conference/RRoomTmrDataProxy.h"

#include "messages/RRoomParam_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "messages/RSandripMeetingDaveVOInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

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

    slothjson::RSandripJoinMeetingRsp_t join = c->selectRestfulJoinMeetingRsp();
    join.thirdconfid = room.roomId;
    c->updateRestfulJoinMeetingRsp(join);

    // An empty domain would send every later request nowhere: the stored
    // one stays.
    slothjson::RSandripDoamins_t domains = c->selectRestfulDomains();
    if (!room.domains.empty())
        domains.addr = room.domains;
    domains.companyid = room.companyid;
    slothjson::RSandripMeetingDaveVOInfo_t meeting = c->selectRestfulMeetingDaveVOInfo();
    meeting.addr = domains.addr;
    meeting.proxyadd = domains.proxyaddr;
    meeting.confcompanyid = domains.companyid;
    c->updateRestfulMeetingDaveVOInfo(meeting);
    c->updateRestfulDomains(domains);
    if (!domains.addr.empty())
        c->updateRestfulLoginDomain(domains.addr);

    slothjson::RSandripLoginReq_t login;
    login.appid = appId;
    login.secretkey = secretKey;
    login.companyid = room.companyid;
    c->updateRestfulLoginReq(login);
    slothjson::RSandripLoginRsp_t answer = c->selectRestfulLoginRsp();
    answer.token = room.token;
    answer.nickname = room.userName;
    answer.suid = room.userId;
    answer.companyid = room.companyid;
    c->updateRestfulLoginRsp(answer);
    rtraceLog(2, "RRoomTmrDataProxy::setEnterRoomInfo:room:{0}, user:{1}", room.roomId,
              room.userId);
}

} // namespace Zq::RRtc
