/*
 * Turns the callbacks of the conference signalling clients into jobs that conference_ runs later
 * on its worker. A callback copies its arguments into a job object and posts it, so the worker
 * never reads memory that belongs to the caller. Two clients can feed this object: client_, made
 * with the object, and network_, made when a call server is first named; active_ holds the one in
 * use. Most handlers drop their event once conference_->isUserExit is set. cascadeStack_ tells the
 * stack start and stop callbacks whether they concern a cascade, and UserUnInitMC resets it
 * together with stackReady.
 */
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "platform/callserver/client/NetworkFostrel.h"

#include "rtcengine/jobs/ZQJobSessionCasOnFiniStack.h"
#include "rtcengine/jobs/ZQJobSessionIndLiveSettingChanged.h"
#include "rtcengine/jobs/ZQJobSessionIndMsgToTer.h"
#include "rtcengine/jobs/ZQJobSessionIndMsgToTerContrlSdkLog.h"
#include "rtcengine/jobs/ZQJobSessionIndTerCRSLiveState.h"
#include "rtcengine/jobs/ZQJobSessionIndTerSpecialtypeTransfer.h"
#include "rtcengine/jobs/ZQJobSessionIndTextMsgToTers.h"
#include "rtcengine/jobs/ZQJobSessionOIndChangeTranslationPermission.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndAssistVideoOff.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndAssistVideoOn.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndChangeName.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndConfAllMPIInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndConfStatusToTerm.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndMPIInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnCasIndScreenInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnCmdReOpenMediaPort.h"
#include "rtcengine/jobs/ZQJobSessionOnCmdSetMultiScreenLayout.h"
#include "rtcengine/jobs/ZQJobSessionOnCmdStartSendVideo.h"
#include "rtcengine/jobs/ZQJobSessionOnCmdTerStartP2P.h"
#include "rtcengine/jobs/ZQJobSessionOnCmdTerStopP2P.h"
#include "rtcengine/jobs/ZQJobSessionOnCmdUpdatePaticipants.h"
#include "rtcengine/jobs/ZQJobSessionOnFiniStack.h"
#include "rtcengine/jobs/ZQJobSessionOnIndAssistVideoOff.h"
#include "rtcengine/jobs/ZQJobSessionOnIndAssistVideoOn.h"
#include "rtcengine/jobs/ZQJobSessionOnIndAssistVideolabelClear.h"
#include "rtcengine/jobs/ZQJobSessionOnIndBytesToOtherTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndBytesToTers.h"
#include "rtcengine/jobs/ZQJobSessionOnIndCASChangeTranslationPermissionToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndCASTranslationStateToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndCancelTerMute.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChairEndConf.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChairLock.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChairLockConf.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChairTransfer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChairUnLock.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChangeConfMode.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChangeName.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChangePreset.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChangeTerInfo.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChangeVideoSourceName.h"
#include "rtcengine/jobs/ZQJobSessionOnIndChangeVideoSourcePriority.h"
#include "rtcengine/jobs/ZQJobSessionOnIndConfAllMPIInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndConfStatusToTerm.h"
#include "rtcengine/jobs/ZQJobSessionOnIndConfStatusToTerm2.h"
#include "rtcengine/jobs/ZQJobSessionOnIndFilterNoVideo.h"
#include "rtcengine/jobs/ZQJobSessionOnIndForceMute.h"
#include "rtcengine/jobs/ZQJobSessionOnIndMPIInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndNewTerJoinConf.h"
#include "rtcengine/jobs/ZQJobSessionOnIndNotifyTerHandUp.h"
#include "rtcengine/jobs/ZQJobSessionOnIndP2PInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndParticipantsOrder.h"
#include "rtcengine/jobs/ZQJobSessionOnIndPermissionTerRaiseHand.h"
#include "rtcengine/jobs/ZQJobSessionOnIndRollCallTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndRollCallTerResult.h"
#include "rtcengine/jobs/ZQJobSessionOnIndScreenInfoToTer.h"
#include "rtcengine/jobs/ZQJobSessionOnIndSendAssistVideolabel.h"
#include "rtcengine/jobs/ZQJobSessionOnIndSetCoHosts.h"
#include "rtcengine/jobs/ZQJobSessionOnIndSetCoHostsFaild.h"
#include "rtcengine/jobs/ZQJobSessionOnIndStopSendAssistVideo.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerAddSubtitle.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerAutoPollInfo.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerCRSRecState.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerChangeDeviceInfos.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerConfCallWaitingState.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerConfRollCallState.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerDisplayOtherTername.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerEnterGroupMeetingRoom.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerHideOtherTername.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerInWhitelistState.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerJoinedGroupMeetingRoom.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerLeaveCAS.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerLeaveConf.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerLeaveGroupMeetingRoom.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerModifyConfRollCallList.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerMute.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerMuteAll.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerNewVideoSourceJoined.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerPutAllHandDown.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerRollCallBroadcast.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerStopSubtitle.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTerVideoSourceLeave.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTermStatusToTerm.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTersCloseCamera.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTersOpenCamera.h"
#include "rtcengine/jobs/ZQJobSessionOnIndTranslationState.h"
#include "rtcengine/jobs/ZQJobSessionOnIndWhitelistInfo.h"
#include "rtcengine/jobs/ZQJobSessionOnInitStack.h"
#include "rtcengine/jobs/ZQJobSessionOnMPIndLayoutInfo.h"
#include "rtcengine/jobs/ZQJobSessionOnReqAssistVideoProxy.h"
#include "rtcengine/jobs/ZQJobSessionOnRspConfGroupMeetingRoomTerLists.h"
#include "rtcengine/jobs/ZQJobSessionOnRspConfRollCallInfoStatus.h"
#include "rtcengine/jobs/ZQJobSessionOnRspConfStatus.h"
#include "rtcengine/jobs/ZQJobSessionOnRspConfTermList.h"
#include "rtcengine/jobs/ZQJobSessionOnRspJoinCAS.h"
#include "rtcengine/jobs/ZQJobSessionOnRspJoinConf.h"
#include "rtcengine/jobs/ZQJobSessionOnRspLayoutInfo.h"
#include "rtcengine/jobs/ZQJobSessionOnRspSendAssistantVideo.h"
#include "rtcengine/jobs/ZQJobSessionOnTemplateInfo.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <json/json.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace VimoroRtc {

namespace {

// Copies the reason as a value, so a job can keep it after the callback's reference is gone. The
// code becomes unsigned on the way: a code of -1 would be stored as 4294967295, which matters to
// anyone comparing it with a negative number later.
ZQConferenceAbnormal toAbnormal(const IFOSTREL::ReasonInfo &r)
{
    ZQConferenceAbnormal a;
    a.errorcode = static_cast<uint32_t>(r.errorcode);
    a.reason = r.reason;
    a.reason2 = r.reason2;
    return a;
}

} // namespace

// Hands this object to the client as its event receiver, then makes that client the active one.
// client_ has to be created first, because active_ takes its pointer value. network_ is not
// created here; UseCallServer does that when it gets a usable address.
ZQFostrelEvent::ZQFostrelEvent(ShareWorkCenter *conference)
    : conference_(conference)
{
    client_ = IFOSTREL::CreateIFostrel(this);
    active_.store(client_);
}

// Stops both clients before the object goes, since both were given this object as the receiver of
// their events. The order is: detach the network client, point active_ away from it, stop and
// delete it, then do the same for client_.
ZQFostrelEvent::~ZQFostrelEvent()
{
    IFOSTREL::NetworkFostrel *network = nullptr;
    {
        // Under the lock the pointer is only swapped out, which leaves network_ null. The stop and
        // the delete below then run with networkLock_ released, so a slow stop does not keep other
        // users of the lock waiting.
        Zq::RMutexLocker lock(networkLock_);
        std::swap(network, network_);
    }
    // Done before the delete below, so that active_ does not go on holding the address of a
    // deleted network client.
    active_.store(client_);
    if (network) {
        // The stack is stopped while the client still exists; deleting comes second. This client
        // was made with new in UseCallServer, so it is released with delete, unlike client_, which
        // goes back through the library's own delete function.
        network->FiniStack(true);
        delete network;
    }
    // client_ came from CreateIFostrel and must be given back to DeleteIFostrel, not to delete.
    // The pointer is cleared afterwards so that a later test of client_ sees that it is gone.
    if (client_) {
        client_->FiniStack(true);
        IFOSTREL::DeleteIFostrel(client_);
        client_ = nullptr;
    }
    cascadeStack_ = false;
}

// Chooses the client that the next join will use. A valid host:port selects the network client
// with that endpoint, an address that cannot be parsed selects client_, and an empty address keeps
// the network client if it is already active. Nothing connects here: the endpoint is stored in the
// client and active_ is switched.
void ZQFostrelEvent::UseCallServer(const std::string &address, const std::string &ticket,
                                   const std::string &userDomain)
{
    // The last colon is taken, so a host part that contains colons itself stays whole. With no
    // colon at all the port text is empty, which ends as port 0 and is refused below, before colon
    // is used to cut out the host.
    const size_t colon = address.rfind(':');
    const std::string portText = colon == std::string::npos ? "" : address.substr(colon + 1);
    // The length limit comes before the conversion: five digits give at most 99999, which fits a
    // long, so strtol cannot overflow. The digit test also rules out what strtol would accept by
    // itself, such as a sign, leading blanks or trailing letters. For example "443" gives 443,
    // while "+443", "443x" and "000443" give 0.
    const bool digits = !portText.empty() && portText.size() <= 5 &&
                        portText.find_first_not_of("0123456789") == std::string::npos;
    const long port = digits ? std::strtol(portText.c_str(), nullptr, 10) : 0;
    if (address.empty()) {
        // A terminal that met the others on a call server keeps to it: the
        // service names none while that server is away (a reconnection in
        // the middle of its restart), and the in-process loopback would
        // take the user into an empty room of its own and call it
        // reconnected. The join goes to the last server and fails while it
        // is away, so the reconnection goes on as a reconnection.
        Zq::RMutexLocker lock(networkLock_);
        // Both conditions are needed. network_ alone may exist from an earlier conference while
        // active_ has since gone back to client_, and in that case an empty address must leave
        // client_ in use.
        if (network_ && active_.load() == network_) {
            ZQ_INFO("%s the join answer names no call server: the last one is asked",
                    "ZQFostrelEvent::UseCallServer");
            return;
        }
        active_.store(client_);
        return;
    }
    // The range is checked on the long, before the cast to 16 bits: "70000" passes the digit test
    // but is stopped here, whereas a cast first would have turned it into 4464. Port 0 also stands
    // for text that was not a number.
    if (port < 1 || port > 65535) {
        ZQ_ERROR("%s call server address is not host:port = %s", "ZQFostrelEvent::UseCallServer",
                 address.c_str());
        active_.store(client_);
        return;
    }
    IFOSTREL::NetworkFostrel::Endpoint endpoint;
    endpoint.host = address.substr(0, colon);
    endpoint.port = static_cast<uint16_t>(port);
    endpoint.ticket = ticket;
    endpoint.userDomain = userDomain;
    // The lock covers creation, endpoint and switch together, so the destructor's swap of network_
    // cannot fall between them.
    Zq::RMutexLocker lock(networkLock_);
    // The network client is made once and kept; later calls only give it a new endpoint. A failed
    // creation is caught here, leaves network_ null, and falls back to client_, so the caller gets
    // no exception and a later call can try again.
    if (!network_) {
        try {
            network_ = new IFOSTREL::NetworkFostrel(this);
        } catch (...) {
            ZQ_ERROR("%s no call server client", "ZQFostrelEvent::UseCallServer");
            active_.store(client_);
            return;
        }
    }
    // The endpoint is set before active_ is switched, so whoever picks up the network client
    // through active_ finds the new address and ticket already in place.
    network_->setEndpoint(endpoint);
    // The ticket is a credential: only the address is logged.
    ZQ_INFO("%s call server %s", "ZQFostrelEvent::UseCallServer", address.c_str());
    active_.store(network_);
}

int ZQFostrelEvent::NotifyNetworkChanged()
{
    ZQ_INFO("ZQFostrelEvent::NotifyNetworkChanged Start");
    return 0;
}

// Guard for the handlers that build their jobs by hand: true means the event must be dropped.
// Those handlers return at once, before they allocate a job. Begin makes the same test for the
// handlers that go through it.
bool ZQFostrelEvent::userExited(const char *event) const
{
    if (!conference_->isUserExit)
        return false;
    ZQ_INFO("User exit conference, ignore this  %s ", event);
    return true;
}

// Common start of most handlers: logs the event, tests for the user's exit, and creates the job
// with its code. A null result means the event is to be dropped, so callers must test it before
// filling in members. Until Post is called the job belongs to the handler, so a handler must not
// return early in between without releasing it. Checks that can refuse an event therefore belong
// before Begin.
template <typename Job> Job *ZQFostrelEvent::Begin(const char *event, int code)
{
    ZQ_INFO("%s Start", event);
    if (conference_->isUserExit) {
        ZQ_INFO("already exit conference,Ignore this message %s", event);
        return nullptr;
    }
    ZQ_INFO("%s,id=%d", event, code);
    auto *job = new Job(conference_);
    // jobType does not identify the job class: 4074, for example, is passed for three different
    // classes in this source. Handlers that create their job with new do not set it here, so it
    // keeps whatever the job's constructor gave it.
    job->jobType = code;
    return job;
}

// Hands the job over to the conference. No handler touches a job after this call, and new ones
// must keep to that, because the worker may already be running it by the time the call returns.
// The event name is passed separately so that the closing log line needs nothing from the job.
void ZQFostrelEvent::Post(ZQJobBase *job, const char *event)
{
    conference_->PostSessionJob(job, true);
    ZQ_INFO("%s End", event);
}

// Builds a fresh terminal from a record. The record is const here, so its texts are copied; the
// caller's list stays usable. OnRspConfTermList uses it for each terminal of the list.
TermInfo ZQFostrelEvent::ToTermInfo(const IFOSTREL::TermRecord &r)
{
    TermInfo t;
    AssignTermInfo(t, r);
    return t;
}

namespace {
// The record's members written into the terminal's entry; from a record
// about to go (`Record` an rvalue), its texts are moved instead of copied.
template <typename Record> void assignTermInfo(TermInfo &t, Record &&r)
{
    // Record is deduced: a const lvalue gives copies, an rvalue lets std::forward move termname,
    // ip and text2 out of the record. Each of the three is forwarded at most once and compared
    // before that, so no moved-from text is read. Names inside the device and preset lists are
    // copied in both cases, because the loops go through const references.
    t.termid = r.termid;
    // Each text written only when it differs: a terminal joining again
    // mostly brings the texts its entry holds (an empty one stays empty),
    // and equal texts cost a comparison, not a copy.
    if (t.term_name != r.termname)
        t.term_name = std::forward<Record>(r).termname;
    t.ismuted = r.ismuted;
    // Built aside and swapped in; nothing to build or free when both are
    // empty (a terminal with no device list, joining again).
    if (!r.devices.empty() || !t.devices.empty()) {
        // The new list is complete before the swap, so an exception while copying leaves the
        // terminal's old devices as they were. The old entries end up in the local list and are
        // freed at the end of the block. If the record has no devices and the terminal has two, an
        // empty list is swapped in and both disappear.
        std::list<TermDeviceInfo> devices;
        for (const auto &d : r.devices) {
            TermDeviceInfo dev;
            dev.kind = d.type;
            for (const auto &s : d.sources)
                dev.sources.push_back({s.srcid, s.name, s.priority, s.isOnLive});
            devices.push_back(std::move(dev));
        }
        t.devices.swap(devices);
    }
    // Same scheme as for the devices: nothing happens when both sides are empty, otherwise the
    // record's list replaces the terminal's completely. Presets are not merged, so one that is
    // absent from the record is gone afterwards.
    if (!r.presets.empty() || !t.presets.empty()) {
        std::list<CameraPresetInfo> presets;
        for (const auto &p : r.presets)
            presets.push_back({p.presetid, p.relatedvsrcid, p.presetname});
        t.presets.swap(presets);
    }
    t.ishandup = r.ishandup;
    t.suid = r.suid;
    // frameSuid repeats suid as an atomic, so both must be written whenever the id changes. The
    // release order makes the writes above visible to a thread that reads the new value with
    // acquire. Members written after this line are not covered by that, so moving the store
    // changes what such a reader may rely on.
    t.frameSuid.store(r.suid, std::memory_order_release);
    t.isonline = r.isonline;
    t.specialtype = r.specialtype;
    t.producttype = r.producttype;
    if (t.ip != r.ip)
        t.ip = std::forward<Record>(r).ip;
    if (t.text2 != r.text2)
        t.text2 = std::forward<Record>(r).text2;
    t.protocoltype = r.protocoltype;
    t.bandwidth = r.bandwidth;
    t.usertype = r.usertype;
    t.fromtype = r.fromtype;
    t.termtype = r.termtype;
    t.std_termtype = r.std_termtype;
    t.devicetype = r.devicetype;
    if (!t.spare.empty())
        t.spare.clear(); // the call server's record has none
    t.orderno = r.orderno;
    t.isCoHost = r.isCoHost;
}
} // namespace

// Used when the record must survive. The named parameter is passed on as a const lvalue, so the
// template copies the texts that differ.
void ZQFostrelEvent::AssignTermInfo(TermInfo &t, const IFOSTREL::TermRecord &r)
{
    assignTermInfo(t, r);
}

// Used when the record is about to go. A named rvalue reference is itself an lvalue, so without
// std::move the template would quietly copy instead of move. The caller must not expect termname,
// ip or text2 to hold their old text afterwards.
void ZQFostrelEvent::AssignTermInfo(TermInfo &t, IFOSTREL::TermRecord &&r)
{
    assignTermInfo(t, std::move(r));
}

// Takes the conference side down, in this order: readiness and cascade flag, the two terminal
// caches, the client's stack, and last the engine status. With bCallwaiting true the client's
// stack is left running and the status becomes GSTATUS_CALLWAITING instead of GSTATUS_READY. The
// function reports 0 in both cases.
int ZQFostrelEvent::UserUnInitMC(bool bCallwaiting)
{
    ZQ_INFO("%s Start bCallwaiting:%s", "ZQFostrelEvent::UserUnInitMC",
            bCallwaiting ? "true" : "false");
    // exchange clears the flag and returns its old value in one step, so of two calls running at
    // the same time at most one sees a ready stack. The old value is needed below, after the flag
    // itself is already false.
    const bool wasReady = conference_->stackReady.exchange(false);
    // Cleared before FiniStack is called, so an OnFiniStack raised by that call takes the ordinary
    // branch and not the cascade one.
    cascadeStack_ = false;
    // Either cache may be null, so each is tested on its own before its handler is cleared. This
    // happens before the client is stopped and also when the call is only put on waiting.
    if (conference_->GetTermCache())
        conference_->GetTermCache()->TermCacheClearHander();
    if (conference_->GetAudioChannelCache())
        conference_->GetAudioChannelCache()->TermCacheClearHander();
    if (IFOSTREL::IFostrel *client = GetClient(); !bCallwaiting && client) {
        ZQ_INFO("%s FiniStack", "ZQFostrelEvent::UserUnInitMC");
        // The argument is the opposite of the old readiness: a stack that was ready is stopped
        // with false, one that never became ready, or was already marked as lost, is stopped with
        // true.
        client->FiniStack(!wasReady);
    }
    conference_->SetEngStatus(bCallwaiting ? GSTATUS_CALLWAITING : GSTATUS_READY);
    ZQ_INFO("%s End", "ZQFostrelEvent::UserUnInitMC");
    return 0;
}

// Posted without the isUserExit test that other handlers make, so the worker hears of the result
// of a stack start in any case. A nonzero isok counts as success. The cascade flag is read now,
// when the callback arrives, because it may have changed by the time the job runs.
void ZQFostrelEvent::OnInitStack(int32_t isok)
{
    ZQ_INFO("%s,id=%d,isok=%d", "ZQFostrelEvent::OnInitStack", 0, isok);
    auto *job = new ZQJobSessionOnInitStack(conference_);
    job->isok = isok != 0;
    job->cascade = cascadeStack_;
    conference_->PostSessionJob(job, true);
}

// One callback serves two kinds of stack, and cascadeStack_ decides which job reports the stop.
// The cascade job takes the value as type, the ordinary one as reason. There is no isUserExit
// test, so a stop is reported even after the user has left.
void ZQFostrelEvent::OnFiniStack(int32_t type)
{
    ZQ_INFO("%s,id=%d,type=%d", "ZQFostrelEvent::OnFiniStack", 4002, type);
    if (cascadeStack_) {
        auto *job = new ZQJobSessionCasOnFiniStack(conference_);
        job->type = type;
        conference_->PostSessionJob(job, true);
        return;
    }
    auto *job = new ZQJobSessionOnFiniStack(conference_);
    job->reason = type;
    conference_->PostSessionJob(job, true);
}

// The form of the join answer that carries a reason and no conference data. It posts the same job
// class as the other form but sets only the result, the code and the text; conference id, terminal
// id, ports and key keep the job's initial values.
void ZQFostrelEvent::OnRspJoinConf(bool isok, const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspJoinConf"))
        return;
    auto *job = new ZQJobSessionOnRspJoinConf(conference_);
    job->isok = isok;
    job->reasonCode = reason.errorcode;
    job->reasonText = reason.reason;
    conference_->PostSessionJob(job, true);
}

// The form of the join answer that carries the conference data. isok and rsp.success are two
// separate values: isok is passed on as it came, while rsp.success decides whether the key, ports,
// relay and group room are copied.
void ZQFostrelEvent::OnRspJoinConf(bool isok, const IFOSTREL::JoinConfRsp &rsp)
{
    if (userExited("ZQFostrelEvent::OnRspJoinConf"))
        return;
    auto *job = new ZQJobSessionOnRspJoinConf(conference_);
    job->isok = isok;
    job->confid = rsp.confid;
    job->sTermId = rsp.sTermId;
    // Without success the job goes out with the two ids and isok, and the remaining members stay
    // as the job was constructed. Code that handles the job must therefore not read the key or the
    // ports before it knows that the join worked.
    if (rsp.success) {
        job->encryptType = rsp.encryptType;
        // The key arrives as text: its first 16 bytes, zero-padded.
        std::memcpy(job->key, rsp.key.data(), std::min<size_t>(rsp.key.size(), 16));
        job->ports = rsp.ports;
        job->relayAddr = rsp.relayAddr;
        job->relayPort = rsp.relayPort;
        job->isassistclosedbyhostorccs = rsp.isassistclosedbyhostorccs;
        job->gmrid = rsp.gmr.groupId;
        job->gmrtype = rsp.gmr.groupType;
        job->gmrname = rsp.gmr.groupName;
    }
    conference_->PostSessionJob(job, true);
}

// A failed terminal list is handled as the loss of the whole stack: it posts the same job class as
// OnFiniStack, with reason 1. Nothing is torn down on this thread apart from clearing the ready
// flag.
void ZQFostrelEvent::OnRspConfTermList(bool isok, const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspConfTermList"))
        return;
    ZQ_ERROR("failreason(%s)", reason.reason.c_str());
    // Acted on by the worker, not here: the stack is treated as lost.
    (void)isok;
    // Cleared at once and not by the job, so other threads see the stack as unusable before the
    // worker gets to it. As long as nothing sets the flag again, a following UserUnInitMC finds
    // wasReady false and calls FiniStack(true).
    conference_->stackReady = false;
    auto *job = new ZQJobSessionOnFiniStack(conference_);
    job->reason = 1;
    conference_->PostSessionJob(job, true);
}

// The successful form of the terminal list. An empty list is logged but is no reason to stop: with
// isok true the job is still posted, with the ids and no terminals. With isok false nothing is
// posted from here.
void ZQFostrelEvent::OnRspConfTermList(bool isok, uint64_t confid, int32_t termid, int32_t chairid,
                                       int32_t duoTermId,
                                       const std::vector<IFOSTREL::TermRecord> &terms)
{
    if (userExited("ZQFostrelEvent::OnRspConfTermList"))
        return;
    if (terms.empty())
        ZQ_ERROR("%s: nSize=%d( ?<= 0)", "ZQFostrelEvent::OnRspConfTermList", 0);
    if (!isok)
        return;
    auto *job = new ZQJobSessionOnRspConfTermList(conference_);
    job->confid = confid;
    job->termid = termid;
    job->chairid = chairid;
    job->duoTermId = duoTermId;
    // The terminals are converted here, on the callback's thread, and keep the order in which they
    // arrived. The source vector is const, so each terminal's texts are copied.
    for (const auto &t : terms)
        job->terms.push_back(ToTermInfo(t));
    conference_->PostSessionJob(job, true);
}

// Success and failure share this one handler, so isok, the record and the reason travel together
// in the job. The job is posted even when isok is false, which leaves the reaction to a failure to
// the worker.
void ZQFostrelEvent::OnRspConfStatus(bool isok, uint64_t confid,
                                     const IFOSTREL::ConfStatusRecord &s,
                                     const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspConfStatus"))
        return;
    auto *job = new ZQJobSessionOnRspConfStatus(conference_);
    job->isok = isok;
    job->confid = confid;
    // The whole record, converted on the worker, which also settles the
    // sharer, the share properties and the co-host marks it names.
    job->record = s;
    job->reason = toAbnormal(reason);
    conference_->PostSessionJob(job, true);
}

// Unlike the handlers that fill an empty job, this one passes the record to the job's constructor.
// The id correction below therefore works on the job's own copy and leaves the caller's const
// record alone.
void ZQFostrelEvent::OnIndNewTerJoinConf(uint64_t confid, int32_t termid,
                                         const IFOSTREL::TermRecord &term)
{
    if (userExited("ZQFostrelEvent::OnIndNewTerJoinConf"))
        return;
    // The record as it came, copied once into the job as it is made: the
    // worker moves it into the terminal's entry, so no terminal is built
    // here only to be copied again there.
    auto *job = new ZQJobSessionOnIndNewTerJoinConf(conference_, term);
    job->confid = confid;
    // Terminal id 0 in the record counts as not filled in, and the id from the callback's own
    // argument takes its place. With termid 12, a record holding 0 becomes 12, while a record
    // holding 7 stays 7.
    if (job->record.termid == 0)
        job->record.termid = termid;
    conference_->PostSessionJob(job, true);
}

// The terminal that leaves is leaveid. The termid argument is not passed on, so the job has no
// record of it. The reason is converted to its own copy, because the reference ends with the
// callback.
void ZQFostrelEvent::OnIndTerLeaveConf(uint64_t confid, int32_t termid, int32_t leaveid,
                                       const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnIndTerLeaveConf"))
        return;
    (void)termid;
    auto *job = new ZQJobSessionOnIndTerLeaveConf(conference_);
    job->confid = confid;
    job->leaveid = leaveid;
    job->reason = toAbnormal(reason);
    conference_->PostSessionJob(job, true);
}

// muteid names the terminal that is muted; termid and a are dropped. The opposite event,
// OnIndCancelTerMute, passes its own id, unmuteid, and no conference id.
void ZQFostrelEvent::OnIndTerMute(uint64_t confid, int32_t termid, int32_t a, int32_t muteid)
{
    if (userExited("ZQFostrelEvent::OnIndTerMute"))
        return;
    (void)termid;
    (void)a;
    auto *job = new ZQJobSessionOnIndTerMute(conference_);
    job->confid = confid;
    job->muteid = muteid;
    conference_->PostSessionJob(job, true);
}

// is_mute is passed on as the integer that came, not reduced to true or false, so its
// interpretation is left to the job.
void ZQFostrelEvent::OnIndTerMuteAll(uint64_t confid, int32_t termid, int32_t is_mute)
{
    if (userExited("ZQFostrelEvent::OnIndTerMuteAll"))
        return;
    (void)termid;
    auto *job = new ZQJobSessionOnIndTerMuteAll(conference_);
    job->confid = confid;
    job->is_mute = is_mute;
    conference_->PostSessionJob(job, true);
}

// Answer to a request to send the assistant video. Success and failure come through this one
// handler, so the code and text are copied in both cases and isok tells the worker which case it
// is.
void ZQFostrelEvent::OnRspSendAssistantVideo(bool isok, uint64_t confid, int32_t termid,
                                             const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspSendAssistantVideo"))
        return;
    (void)confid;
    auto *job = new ZQJobSessionOnRspSendAssistantVideo(conference_);
    job->isok = isok;
    job->termid = termid;
    job->reasonCode = reason.errorcode;
    job->reasonText = reason.reason;
    conference_->PostSessionJob(job, true);
}

// sharedid is the terminal that shares, and it is the id the job keeps; termid and confid are
// dropped. avtype and sharedaudio are cast to unsigned because the job stores them that way.
void ZQFostrelEvent::OnIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                                        int32_t avtype, int32_t sharedaudio)
{
    if (userExited("ZQFostrelEvent::OnIndAssistVideoOn"))
        return;
    (void)confid;
    (void)termid;
    auto *job = new ZQJobSessionOnIndAssistVideoOn(conference_);
    job->sharedid = sharedid;
    job->avtype = static_cast<uint32_t>(avtype);
    job->sharedaudio = static_cast<uint32_t>(sharedaudio);
    conference_->PostSessionJob(job, true);
}

// Take care with the names: the job's termid is filled from sharingtermid, the terminal whose
// sharing stops, and not from the callback's argument that is also called termid.
void ZQFostrelEvent::OnIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharingtermid)
{
    if (userExited("ZQFostrelEvent::OnIndAssistVideoOff"))
        return;
    (void)confid;
    (void)termid;
    auto *job = new ZQJobSessionOnIndAssistVideoOff(conference_);
    job->termid = sharingtermid;
    conference_->PostSessionJob(job, true);
}

// There is no isUserExit test here, so the end of the conference is posted even after the user has
// left. Of the reason only the code goes into the job; its text is not kept.
void ZQFostrelEvent::OnIndChairEndConf(uint64_t confid, int32_t termid, int32_t a, int32_t b,
                                       const IFOSTREL::ReasonInfo &reason)
{
    (void)termid;
    (void)a;
    (void)b;
    auto *job = new ZQJobSessionOnIndChairEndConf(conference_);
    job->confid = confid;
    job->code = reason.errorcode;
    conference_->PostSessionJob(job, true);
}

// The usual form of a handler: Begin returns a job or null, the members are set inside the if, and
// Post gives the job away. The static name serves both calls, so their log lines match. The
// conference and terminal ids are left unnamed in the signature because this job does not use
// them.
void ZQFostrelEvent::OnIndChangeConfMode(uint64_t, int32_t, int32_t confmode)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChangeConfMode";
    if (auto *job = Begin<ZQJobSessionOnIndChangeConfMode>(kEvent, 4039)) {
        job->newconfmode = confmode;
        Post(job, kEvent);
    }
}

// The same event serves for raising and for lowering a hand; ishandup tells them apart.
// handupterid is the terminal whose hand changed.
void ZQFostrelEvent::OnIndNotifyTerHandUp(uint64_t, int32_t, int32_t handupterid, bool ishandup)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndNotifyTerHandUp";
    if (auto *job = Begin<ZQJobSessionOnIndNotifyTerHandUp>(kEvent, 4009)) {
        job->handupterid = handupterid;
        job->ishandup = ishandup;
        Post(job, kEvent);
    }
}

// The second id of the signature is used here, while most neighbours ignore it: it becomes stermid
// in the job. ispermission carries both the grant and its withdrawal.
void ZQFostrelEvent::OnIndPermissionTerRaiseHand(uint64_t, int32_t termid, bool ispermission)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndPermissionTerRaiseHand";
    if (auto *job = Begin<ZQJobSessionOnIndPermissionTerRaiseHand>(kEvent, 4056)) {
        job->stermid = termid;
        job->ispermission = ispermission;
        Post(job, kEvent);
    }
}

// chairtermid is the terminal that becomes chair. It is the one value the job gets, so a former
// chair has to be known to the worker from its own state.
void ZQFostrelEvent::OnIndChairTransfer(uint64_t, int32_t, int32_t chairtermid)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChairTransfer";
    if (auto *job = Begin<ZQJobSessionOnIndChairTransfer>(kEvent, 4011)) {
        job->chairtermid = chairtermid;
        Post(job, kEvent);
    }
}

void ZQFostrelEvent::OnIndCancelTerMute(uint64_t, int32_t, int32_t, int32_t unmuteid)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndCancelTerMute";
    if (auto *job = Begin<ZQJobSessionOnIndCancelTerMute>(kEvent, 4013)) {
        job->unmuteid = unmuteid;
        Post(job, kEvent);
    }
}

// A switch for the conference as a whole: no terminal id is passed on, and the flag covers both
// turning it on and turning it off.
void ZQFostrelEvent::OnIndForceMute(uint64_t, int32_t, bool isforcemute)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndForceMute";
    if (auto *job = Begin<ZQJobSessionOnIndForceMute>(kEvent, 4042)) {
        job->isforcemute = isforcemute;
        Post(job, kEvent);
    }
}

void ZQFostrelEvent::OnIndFilterNoVideo(uint64_t, int32_t, int32_t filternovideo)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndFilterNoVideo";
    if (auto *job = Begin<ZQJobSessionOnIndFilterNoVideo>(kEvent, 4070)) {
        job->filternovideo = filternovideo;
        Post(job, kEvent);
    }
}

// The text and its style travel in one job, so the worker cannot see a new text with an old style.
// The style is copied member by member because the record and SubtitleInfo are different types.
// enablemsgbg is not set here and keeps the value SubtitleInfo starts with.
void ZQFostrelEvent::OnIndTerAddSubtitle(uint64_t, int32_t, const std::string &subtitlemsg,
                                         const IFOSTREL::SubtitleRecord &r)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerAddSubtitle";
    if (auto *job = Begin<ZQJobSessionOnIndTerAddSubtitle>(kEvent, 4044)) {
        job->subtitlemsg = subtitlemsg;
        SubtitleInfo &st = job->subtitle;
        st.displaytime = r.displaytime;
        st.msgpos = r.msgpos;
        st.msgcolor = r.msgcolor;
        st.msgfontsize = r.msgfontsize;
        st.msgbgcolor = r.msgbgcolor;
        st.enablemsgroll = r.enablemsgroll;
        st.rollspeed = r.rollspeed;
        Post(job, kEvent);
    }
}

// lockid names the terminal and srcids its video sources. The ids are copied with assign through
// iterators, so the job may use another container than the callback's vector. An empty list is
// passed on as it is, and the job is still posted.
void ZQFostrelEvent::OnIndChairLock(uint64_t, int32_t, int32_t lockid,
                                    const std::vector<int32_t> &srcids)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChairLock";
    if (auto *job = Begin<ZQJobSessionOnIndChairLock>(kEvent, 4019)) {
        job->lockid = lockid;
        job->srcids.assign(srcids.begin(), srcids.end());
        Post(job, kEvent);
    }
}

// Counterpart of OnIndChairLock with the same shape: the terminal, then the sources concerned. A
// change to what one of the two jobs carries usually has to be made in the other as well.
void ZQFostrelEvent::OnIndChairUnLock(uint64_t, int32_t, int32_t unlockid,
                                      const std::vector<int32_t> &srcids)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChairUnLock";
    if (auto *job = Begin<ZQJobSessionOnIndChairUnLock>(kEvent, 4020)) {
        job->unlockid = unlockid;
        job->srcids.assign(srcids.begin(), srcids.end());
        Post(job, kEvent);
    }
}

// Concerns the conference and not a terminal or its sources, which is why the job has a single
// flag and no id. The flag carries both locking and unlocking.
void ZQFostrelEvent::OnIndChairLockConf(uint64_t, int32_t, bool isconflocked)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChairLockConf";
    if (auto *job = Begin<ZQJobSessionOnIndChairLockConf>(kEvent, 4020)) {
        job->isconflocked = isconflocked;
        Post(job, kEvent);
    }
}

namespace {

// Fills the members that the roll call job and the roll call result job have in common. As a
// template it needs no shared base class, but it does need both job classes to declare members
// with exactly these names; renaming one breaks the build here.
template <typename Job> void copyRollCall(Job *job, const IFOSTREL::RollCallTermRecord &term)
{
    job->rcid = term.rcid;
    job->rcname = term.rcname;
    job->suid = term.suid;
    job->tername = term.termname;
    job->rcstarttime = term.rcstarttime;
    job->rcendtime = term.rcendtime;
}

// Gives the job a message of its own, with the record's id and content copied. Both byte message
// handlers use it, so the two jobs are filled alike.
ZQTermMessage toMessage(const IFOSTREL::ByteMessageRecord &msg)
{
    ZQTermMessage m;
    m.msgid = msg.id;
    m.msgdata = msg.content;
    return m;
}

} // namespace

// Posts one terminal's roll call entry without a result. The result comes as a separate event
// through OnIndRollCallTerResult, with the same entry data and a pass flag.
void ZQFostrelEvent::OnIndRollCallTer(uint64_t, int32_t, const IFOSTREL::RollCallTermRecord &term)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndRollCallTer";
    if (auto *job = Begin<ZQJobSessionOnIndRollCallTer>(kEvent, 4079)) {
        copyRollCall(job, term);
        Post(job, kEvent);
    }
}

// ispass is set after the common members because copyRollCall knows nothing of it: the plain roll
// call job is not given one. Setting it is therefore the part that must not be forgotten when this
// handler is changed.
void ZQFostrelEvent::OnIndRollCallTerResult(uint64_t, int32_t,
                                            const IFOSTREL::RollCallTermRecord &term, bool ispass)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndRollCallTerResult";
    if (auto *job = Begin<ZQJobSessionOnIndRollCallTerResult>(kEvent, 4080)) {
        copyRollCall(job, term);
        job->ispass = ispass;
        Post(job, kEvent);
    }
}

// sender is kept as fromterid, so the worker can tell who wrote the message. The two unnamed ids
// in front are not passed on.
void ZQFostrelEvent::OnIndBytesToOtherTer(uint64_t, int32_t, int32_t sender,
                                          const IFOSTREL::ByteMessageRecord &msg)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndBytesToOtherTer";
    if (auto *job = Begin<ZQJobSessionOnIndBytesToOtherTer>(kEvent, 4086)) {
        job->fromterid = sender;
        job->message = toMessage(msg);
        Post(job, kEvent);
    }
}

void ZQFostrelEvent::OnIndBytesToTers(uint64_t, int32_t, int32_t sender,
                                      const IFOSTREL::ByteMessageRecord &msg)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndBytesToTers";
    if (auto *job = Begin<ZQJobSessionOnIndBytesToTers>(kEvent, 4087)) {
        job->fromterid = sender;
        job->message = toMessage(msg);
        Post(job, kEvent);
    }
}

// The result is true even when Begin has dropped the event because the user left. The caller thus
// learns that the event was taken, not that a job was posted. The conference id is stored as
// roomId in this job.
bool ZQFostrelEvent::OnIndCASChangeTranslationPermissionToTer(uint64_t confid, int32_t termid,
                                                              int32_t permission)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndCASChangeTranslationPermissionToTer";
    if (auto *job = Begin<ZQJobSessionOnIndCASChangeTranslationPermissionToTer>(kEvent, 4090)) {
        job->roomId = confid;
        job->termid = termid;
        job->permission = permission;
        Post(job, kEvent);
    }
    return true;
}

// Here the reason is split into code and text, while OnIndTranslationState, which uses the same
// number 4091, keeps it whole as result. The two handlers post different job classes, so their
// members are not interchangeable.
void ZQFostrelEvent::OnIndCASTranslationStateToTer(uint64_t, int32_t, int32_t state,
                                                   const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndCASTranslationStateToTer";
    if (auto *job = Begin<ZQJobSessionOnIndCASTranslationStateToTer>(kEvent, 4091)) {
        job->to_ter = state;
        job->code = reason.errorcode;
        job->text = reason.reason;
        Post(job, kEvent);
    }
}

void ZQFostrelEvent::OnIndTerConfCallWaitingState(uint64_t, int32_t, uint8_t ccwstate)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerConfCallWaitingState";
    if (auto *job = Begin<ZQJobSessionOnIndTerConfCallWaitingState>(kEvent, 4059)) {
        job->ccwstate = ccwstate;
        Post(job, kEvent);
    }
}

// Recording state and reason go together, so the worker can report why a state was reached without
// keeping the last reason somewhere else.
void ZQFostrelEvent::OnIndTerCRSRecState(uint64_t, int32_t, int32_t recstate,
                                         const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerCRSRecState";
    if (auto *job = Begin<ZQJobSessionOnIndTerCRSRecState>(kEvent, 4051)) {
        job->recstate = recstate;
        job->result = toAbnormal(reason);
        Post(job, kEvent);
    }
}

// Sets a display style for the terminal names; there is no text in this event. The mapping is the
// one of OnIndTerAddSubtitle plus flag, which becomes enablemsgbg and is read from the record in
// this handler only.
void ZQFostrelEvent::OnIndTerDisplayOtherTername(uint64_t, int32_t,
                                                 const IFOSTREL::SubtitleRecord &r)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerDisplayOtherTername";
    if (auto *job = Begin<ZQJobSessionOnIndTerDisplayOtherTername>(kEvent, 4046)) {
        SubtitleInfo &st = job->style;
        st.displaytime = r.displaytime;
        st.msgpos = r.msgpos;
        st.msgcolor = r.msgcolor;
        st.msgfontsize = r.msgfontsize;
        st.enablemsgbg = r.flag;
        st.msgbgcolor = r.msgbgcolor;
        st.enablemsgroll = r.enablemsgroll;
        st.rollspeed = r.rollspeed;
        Post(job, kEvent);
    }
}

// The event itself is the whole message, so the job is posted as Begin made it. The null test
// still matters: Post must not be given the null that Begin returns after the user has left.
void ZQFostrelEvent::OnIndTerHideOtherTername(uint64_t, int32_t)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerHideOtherTername";
    if (auto *job = Begin<ZQJobSessionOnIndTerHideOtherTername>(kEvent, 4047))
        Post(job, kEvent);
}

void ZQFostrelEvent::OnIndTerStopSubtitle(uint64_t, int32_t)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerStopSubtitle";
    if (auto *job = Begin<ZQJobSessionOnIndTerStopSubtitle>(kEvent, 4045))
        Post(job, kEvent);
}

// No ids are passed on, so the job stands for all raised hands at once; single hands come through
// OnIndNotifyTerHandUp.
void ZQFostrelEvent::OnIndTerPutAllHandDown(uint64_t, int32_t)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerPutAllHandDown";
    if (auto *job = Begin<ZQJobSessionOnIndTerPutAllHandDown>(kEvent, 4057))
        Post(job, kEvent);
}

// sts_termid is the terminal the status is about and is kept apart from termid. The return value
// is true whether or not a job was posted.
bool ZQFostrelEvent::OnIndTermStatusToTerm(uint64_t confid, int32_t termid, int32_t sts_termid,
                                           int32_t status_id, int32_t status_sub_id,
                                           const char *status)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTermStatusToTerm";
    if (auto *job = Begin<ZQJobSessionOnIndTermStatusToTerm>(kEvent, 4033)) {
        job->confid = confid;
        job->termid = termid;
        job->sts_termid = sts_termid;
        job->status_id = status_id;
        job->status_sub_id = status_sub_id;
        // status may be null, and building a string from a null pointer is undefined. In that case
        // the job's text stays as constructed, and the ids and status numbers are still delivered.
        if (status)
            job->status = status;
        Post(job, kEvent);
    }
    return true;
}

void ZQFostrelEvent::OnIndTranslationState(uint64_t, int32_t, int32_t state,
                                           const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTranslationState";
    if (auto *job = Begin<ZQJobSessionOnIndTranslationState>(kEvent, 4091)) {
        job->state = state;
        job->result = toAbnormal(reason);
        Post(job, kEvent);
    }
}

// The layouts are copied as a whole vector, with no conversion on this thread. OnRspLayoutInfo
// fills its job in the same way, but with another job class and number, so a pushed layout and an
// answered one stay distinguishable.
void ZQFostrelEvent::OnMPIndLayoutInfo(uint64_t, int32_t,
                                       const std::vector<IFOSTREL::LayoutRecord> &layouts)
{
    static const char *const kEvent = "ZQFostrelEvent::OnMPIndLayoutInfo";
    if (auto *job = Begin<ZQJobSessionOnMPIndLayoutInfo>(kEvent, 4040)) {
        job->layouts = layouts;
        Post(job, kEvent);
    }
}

namespace {

// Shared by the handlers for a changed live setting and for the live state, so both report a
// setting in the same form. Note the one member that changes its name: text2 of the record is the
// subject.
LiveSetting toLiveSetting(const IFOSTREL::LiveSettingRecord &r)
{
    LiveSetting l;
    l.chairman = r.chairman;
    l.subject = r.text2;
    l.digest = r.digest;
    l.ispublic = r.ispublic;
    l.livepwd = r.livepwd;
    l.isuserec = r.isuserec;
    return l;
}

} // namespace

// Recognises a control message: a JSON object whose fromsdklog is an integer.
// {"fromsdklog":1,"log":3} gives true and code 3; {"fromsdklog":1} gives true and code 0;
// {"log":3} or {"fromsdklog":"1"} gives false. Ordinary chat text fails to parse and also gives
// false. On false, code is left as it was. text must not be null, because its length is taken at
// once; IndMsgToTer has checked that before.
bool ZQFostrelEvent::ControlCode(const char *text, int &code)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    const size_t length = std::strlen(text);
    // The object test has to come before the lookups below. Text such as 5 or [1] is valid JSON,
    // but looking up a member by name in a value of that kind is an error in jsoncpp.
    if (!reader->parse(text, text + length, &root, &errors) || !root.isObject())
        return false;
    // Looking up a name that is missing yields a null value, and null is not an integer, so one
    // test covers both a missing and a wrongly typed member. The value of the mark does not
    // matter, just its type.
    const Json::Value &mark = root["fromsdklog"];
    if (!mark.isInt())
        return false;
    const Json::Value &log = root["log"];
    // A missing or non-integer log does not reject the message: it is still a control message,
    // with code 0. asInt is called only after isInt has confirmed that the value fits an int.
    code = log.isInt() ? log.asInt() : 0;
    return true;
}

// Returns false for text that cannot be accepted and true otherwise, including the case where the
// user has left and nothing is posted. Unlike IndMsgToTer it does not look for control messages:
// whatever arrives here is passed on as text.
bool ZQFostrelEvent::IndTextMsgToTers(uint64_t confid, int32_t termid, int32_t from_stermid,
                                      const char *text)
{
    static const char *const kEvent = "ZQFostrelEvent::IndTextMsgToTers";
    // The null test must come first, since strlen on null is undefined. A text of exactly
    // kMaxTextLength characters is still accepted; one more is refused. This check runs before
    // Begin, so a bad text is refused even after the user has left and no job has to be released.
    if (!text || std::strlen(text) > kMaxTextLength) {
        ZQ_ERROR("%s %d: in para error, textstr==NULL||textstr len >= 65535?", kEvent, __LINE__);
        return false;
    }
    if (auto *job = Begin<ZQJobSessionIndTextMsgToTers>(kEvent, 4028)) {
        job->confid = confid;
        job->termid = termid;
        job->from_stermid = from_stermid;
        job->text = text;
        Post(job, kEvent);
    }
    return true;
}

// Written without Begin because the job class depends on the content: the text is first tried as a
// control message, and only if it is none does it become an ordinary message. The result is false
// for null or overlong text alone; dropped and refused messages give true, since they count as
// dealt with.
bool ZQFostrelEvent::IndMsgToTer(uint64_t confid, int32_t termid, int32_t from_stermid,
                                 const char *text)
{
    static const char *const kEvent = "ZQFostrelEvent::IndMsgToTer";
    if (!text || std::strlen(text) > kMaxTextLength) {
        ZQ_ERROR("%s %d: in para error, msgstr==NULL||msgstr len >= 65535?", kEvent, __LINE__);
        return false;
    }
    ZQ_INFO("%s Start", kEvent);
    if (conference_->isUserExit) {
        ZQ_INFO("already exit conference,Ignore this message %s", kEvent);
        return true;
    }
    int code = 0;
    // A text that ControlCode accepts never continues as an ordinary message: the block ends with
    // a return in both branches. A refused control message is therefore logged and goes no
    // further, so the user does not see its JSON as chat.
    if (ControlCode(text, code)) {
        ZQ_INFO("This messege from sdk ctrl");
        // Diagnostics are switched only by the MC itself (no terminal id)
        // and only where the engine's settings allow it: a participant's
        // message never changes logging.
        const ZQEngineContext *config = conference_->GetConfig();
        // Three conditions lead to refusal: a sender other than 0, no configuration, or
        // remote_control switched off. The null test stands before the member access. For example
        // {"fromsdklog":1,"log":2} from terminal 7 is refused whatever the setting, while from 0
        // with remote_control on it posts a job with code 2.
        if (from_stermid != 0 || !config || !config->remote_control) {
            ZQ_WARN("control message %d from terminal %d refused", code, from_stermid);
            return true;
        }
        auto *job = new ZQJobSessionIndMsgToTerContrlSdkLog(conference_);
        job->confid = confid;
        job->termid = termid;
        job->code = code;
        Post(job, kEvent);
        return true;
    }
    // Reached by text that is not a control message. This job keeps from_stermid so that the
    // worker can name the sender, whereas the control job above leaves it out, having been
    // admitted for sender 0 alone.
    auto *job = new ZQJobSessionIndMsgToTer(conference_);
    job->confid = confid;
    job->termid = termid;
    job->from_stermid = from_stermid;
    job->text = text;
    Post(job, kEvent);
    return true;
}

// Delivers a changed setting by itself; the state of the live broadcast comes through
// IndTerCRSLiveState_New, which carries a setting too. Both use toLiveSetting, so a new member has
// to be added in one place.
void ZQFostrelEvent::IndLiveSettingChanged(uint64_t confid, int32_t,
                                           const IFOSTREL::LiveSettingRecord &setting)
{
    static const char *const kEvent = "ZQFostrelEvent::IndLiveSettingChanged";
    if (auto *job = Begin<ZQJobSessionIndLiveSettingChanged>(kEvent, 4054)) {
        job->confid = confid;
        job->setting = toLiveSetting(setting);
        Post(job, kEvent);
    }
}

// The reason is spread over three members of the job: its code, its text and, as text2, its second
// text. State, play address and setting are copied along with it whether or not the reason reports
// an error, so the handler does not judge the result.
void ZQFostrelEvent::IndTerCRSLiveState_New(const IFOSTREL::LiveStateRecord &live,
                                            const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::IndTerCRSLiveState_New";
    if (auto *job = Begin<ZQJobSessionIndTerCRSLiveState>(kEvent, 4053)) {
        job->errorcode = reason.errorcode;
        job->failreason = reason.reason;
        job->text2 = reason.reason2;
        job->live.livestate = live.livestate;
        job->live.liveplayurl = live.liveplayurl;
        job->live.setting = toLiveSetting(live.setting);
        Post(job, kEvent);
    }
}

// The special type nspcltype passes to terminal nspclterid. The ids of the event's addressee are
// not kept, apart from the conference.
void ZQFostrelEvent::IndTerSpecialtypeTransfer(uint64_t confid, int32_t, int32_t nspclterid,
                                               int32_t nspcltype)
{
    static const char *const kEvent = "ZQFostrelEvent::IndTerSpecialtypeTransfer";
    if (auto *job = Begin<ZQJobSessionIndTerSpecialtypeTransfer>(kEvent, 4052)) {
        job->confid = confid;
        job->nspclterid = nspclterid;
        job->nspcltype = nspcltype;
        Post(job, kEvent);
    }
}

// Returns true in any case, also after the user's exit. It has the same arguments and number as
// OnIndCASChangeTranslationPermissionToTer but posts a job class of its own, which is how the two
// origins stay separate.
bool ZQFostrelEvent::IndChangeTranslationPermission(uint64_t confid, int32_t termid,
                                                    int32_t permission)
{
    static const char *const kEvent = "ZQFostrelEvent::IndChangeTranslationPermission";
    if (auto *job = Begin<ZQJobSessionOIndChangeTranslationPermission>(kEvent, 4090)) {
        job->roomId = confid;
        job->termid = termid;
        job->permission = permission;
        Post(job, kEvent);
    }
    return true;
}

namespace {

// Converts a source list and keeps its order; an empty list gives an empty list. The braces fill
// ZQSourceInfo by position, so the order of its members must stay srcid, name, priority, isOnLive.
// Exchanging two members of similar type would compile and mix up the values.
std::list<ZQSourceInfo> toSources(const std::vector<IFOSTREL::SourceRecord> &sources)
{
    std::list<ZQSourceInfo> out;
    for (const auto &s : sources)
        out.push_back({s.srcid, s.name, s.priority, s.isOnLive});
    return out;
}

} // namespace

// The terminal renamed is change_termid. A null name is accepted: the job then keeps its initially
// constructed name and is still posted, so the worker must be prepared for a rename without a new
// text.
void ZQFostrelEvent::OnIndChangeName(uint64_t, int32_t, int32_t change_termid, const char *name)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChangeName";
    if (auto *job = Begin<ZQJobSessionOnIndChangeName>(kEvent, 4014)) {
        job->change_termid = change_termid;
        if (name)
            job->name = name;
        Post(job, kEvent);
    }
}

// Partial update: three values, each with a flag that says whether it was sent. The flag lets the
// worker tell a type that is really 0 from one that was not mentioned, so a value must not be
// applied without looking at its flag.
bool ZQFostrelEvent::OnIndChangeTerInfo(uint64_t, int32_t, int32_t changestermid,
                                        const IFOSTREL::TermInfoChangeRecord &c)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChangeTerInfo";
    if (auto *job = Begin<ZQJobSessionOnIndChangeTerInfo>(kEvent, 4071)) {
        job->changestermid = changestermid;
        job->fromtypePresent = c.fromtypePresent != 0;
        job->fromtype = c.fromtype;
        job->termtypePresent = c.termtypePresent != 0;
        job->termtype = c.termtype;
        job->producttypePresent = c.producttypePresent != 0;
        job->producttype = c.producttype;
        Post(job, kEvent);
    }
    return true;
}

// Sends the sources as full entries, not just the names, although the event is about names. The
// priority event does the same, so the worker can handle both lists with the same type.
void ZQFostrelEvent::OnIndChangeVideoSourceName(uint64_t, int32_t, int32_t changeterid,
                                                const std::vector<IFOSTREL::SourceRecord> &sources)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChangeVideoSourceName";
    if (auto *job = Begin<ZQJobSessionOnIndChangeVideoSourceName>(kEvent, 4067)) {
        job->changeterid = changeterid;
        job->sources = toSources(sources);
        Post(job, kEvent);
    }
}

// Has the same content as the name event but its own job class, so the worker knows which of the
// source's properties the event is about.
void ZQFostrelEvent::OnIndChangeVideoSourcePriority(
    uint64_t, int32_t, int32_t changeterid, const std::vector<IFOSTREL::SourceRecord> &sources)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChangeVideoSourcePriority";
    if (auto *job = Begin<ZQJobSessionOnIndChangeVideoSourcePriority>(kEvent, 4068)) {
        job->changeterid = changeterid;
        job->sources = toSources(sources);
        Post(job, kEvent);
    }
}

// The presets are filled by position, in the order preset id, related source id, name. The two ids
// stand side by side, so a changed order would exchange them without an error. An empty list is
// posted too.
void ZQFostrelEvent::OnIndChangePreset(uint64_t, int32_t, int32_t changeid,
                                       const std::vector<IFOSTREL::PresetRecord> &presets)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndChangePreset";
    if (auto *job = Begin<ZQJobSessionOnIndChangePreset>(kEvent, 4069)) {
        job->changeid = changeid;
        for (const auto &p : presets)
            job->presets.push_back({p.presetid, p.relatedvsrcid, p.presetname});
        Post(job, kEvent);
    }
}

// The order is given as pairs of suid and order number. It is keyed by suid and not by the
// terminal id that most events here use, so the worker has to look up participants accordingly.
void ZQFostrelEvent::OnIndParticipantsOrder(
    uint64_t, int32_t, const std::vector<IFOSTREL::ParticipantOrderRecord> &order)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndParticipantsOrder";
    if (auto *job = Begin<ZQJobSessionOnIndParticipantsOrder>(kEvent, 4083)) {
        for (const auto &o : order)
            job->orders.emplace_back(o.suid, o.orderno);
        Post(job, kEvent);
    }
}

// opttype and indtype are passed on uninterpreted. The co-hosts are given by suid, and the list
// may be empty; the job is posted all the same.
void ZQFostrelEvent::OnIndSetCoHosts(uint64_t, int32_t, int32_t opttype,
                                     const std::vector<uint32_t> &suids, int32_t indtype)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndSetCoHosts";
    if (auto *job = Begin<ZQJobSessionOnIndSetCoHosts>(kEvent, 4084)) {
        job->opttype = opttype;
        job->indtype = indtype;
        job->cohosts_suids.assign(suids.begin(), suids.end());
        Post(job, kEvent);
    }
}

// Counterpart of OnIndSetCoHosts for a change that did not succeed: it names the same operation
// and suids and adds the code and text of the reason, but has no indtype.
void ZQFostrelEvent::OnIndSetCoHostsFailed(uint64_t, int32_t, int32_t opttype,
                                           const std::vector<uint32_t> &suids,
                                           const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndSetCoHostsFailed";
    if (auto *job = Begin<ZQJobSessionOnIndSetCoHostsFaild>(kEvent, 4085)) {
        job->opttype = opttype;
        job->cohosts_suids.assign(suids.begin(), suids.end());
        job->errorcode = reason.errorcode;
        job->error = reason.reason;
        Post(job, kEvent);
    }
}

// Built without Begin because a test that can refuse the event lies between the exit check and the
// creation of the job. The exit check comes first, so after the user has left even an unusable
// list gives true.
bool ZQFostrelEvent::OnIndConfAllMPIInfoToTer(uint64_t, int32_t,
                                              const std::vector<IFOSTREL::MPRecord> &mps)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndConfAllMPIInfoToTer";
    ZQ_INFO("%s Start", kEvent);
    if (conference_->isUserExit) {
        ZQ_INFO("already exit conference,Ignore this message %s", kEvent);
        return true;
    }
    // Accepts 1 to 255 entries; 0 and 256 give false. The test is made before the job is created,
    // so the refusal has nothing to release.
    if (mps.empty() || mps.size() > 255) {
        ZQ_ERROR("%s:%d. mpiNum<=0 or mpiNum > 255 ?.", kEvent, __LINE__);
        return false;
    }
    auto *job = new ZQJobSessionOnIndConfAllMPIInfoToTer(conference_);
    // Each entry is built as a local value with its screens and then copied into the job. An entry
    // without screens is kept with an empty screen list, so the number of entries matches what
    // arrived.
    for (const auto &mp : mps) {
        ZQMediaPInfo info;
        info.channelid = mp.channelid;
        for (const auto &s : mp.screens)
            info.screens.push_back({s.screenid, s.screentype});
        job->mps.push_back(info);
    }
    Post(job, kEvent);
    return true;
}

// Reports one channel that was added or removed, as opposed to OnIndConfAllMPIInfoToTer, which
// sends the full list. addordel is stored as state in this job; the cascade variant of the event
// keeps the name addordel.
bool ZQFostrelEvent::OnIndMPIInfoToTer(uint64_t, int32_t, int32_t channelid, int32_t addordel)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndMPIInfoToTer";
    if (auto *job = Begin<ZQJobSessionOnIndMPIInfoToTer>(kEvent, 4034)) {
        job->channelid = channelid;
        job->state = addordel;
        Post(job, kEvent);
    }
    return true;
}

// One screen of one channel, with its type and the add or remove marker. The channel id is needed
// along with the screen id so the worker can find the entry the screen belongs to.
bool ZQFostrelEvent::OnIndScreenInfoToTer(uint64_t, int32_t, int32_t channelid, int32_t screenid,
                                          int32_t screentype, int32_t addordel)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndScreenInfoToTer";
    if (auto *job = Begin<ZQJobSessionOnIndScreenInfoToTer>(kEvent, 4035)) {
        job->channelid = channelid;
        job->screenid = screenid;
        job->screentype = screentype;
        job->addordel = addordel;
        Post(job, kEvent);
    }
    return true;
}

// local_addr is an array of count pointers, and single pointers in it may be null. The result is
// false for a refused count or a missing array, and true once the event is accepted, even if it is
// then dropped because the user has left.
bool ZQFostrelEvent::OnIndP2PInfoToTer(uint64_t, int32_t, int32_t id, int32_t, int32_t nat_type,
                                       const IFOSTREL::P2PAddress &mapped_addr,
                                       const IFOSTREL::P2PAddress *const *local_addr, int32_t count)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndP2PInfoToTer";
    // The count comes from the network: it is checked before anything is
    // sized by it.
    if (count < 1 || count > 8 || !local_addr) {
        ZQ_ERROR("%s: local address count %d outside 1..8, refused", kEvent, count);
        return false;
    }
    // Begin comes after the check above, so a refusal cannot leave an allocated job behind. It
    // also means that a bad count gives false even after the user's exit.
    auto *job = Begin<ZQJobSessionOnIndP2PInfoToTer>(kEvent, 4027);
    if (!job)
        return true;
    job->id = id;
    job->nat_typ = static_cast<uint8_t>(nat_type);
    job->mapped.ip = mapped_addr.ip;
    job->mapped.port = mapped_addr.port;
    job->nSize = count;
    // A null pointer still adds an entry, holding an address as Address constructs it. That keeps
    // the job's list exactly nSize long and the positions equal to those received. With count 3
    // and a null in the middle, the list has three entries and the second is blank.
    for (int32_t i = 0; i < count; ++i) {
        ZQJobSessionOnIndP2PInfoToTer::Address a;
        if (local_addr[i]) {
            a.ip = local_addr[i]->ip;
            a.port = local_addr[i]->port;
        }
        job->local.push_back(a);
    }
    Post(job, kEvent);
    return true;
}

// closeterid is the terminal asked to close, srcids its sources. The list is copied without
// looking inside; an empty one reaches the worker as empty, and what that means is decided there.
void ZQFostrelEvent::OnIndTersCloseCamera(uint64_t, int32_t, int32_t closeterid,
                                          const std::vector<int32_t> &srcids)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTersCloseCamera";
    if (auto *job = Begin<ZQJobSessionOnIndTersCloseCamera>(kEvent, 4017)) {
        job->closeterid = closeterid;
        job->srcids.assign(srcids.begin(), srcids.end());
        Post(job, kEvent);
    }
}

// Mirror of OnIndTersCloseCamera, with the same pair of terminal and sources but a separate job
// class, so no flag is needed to tell opening from closing.
void ZQFostrelEvent::OnIndTersOpenCamera(uint64_t, int32_t, int32_t openterid,
                                         const std::vector<int32_t> &srcids)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTersOpenCamera";
    if (auto *job = Begin<ZQJobSessionOnIndTersOpenCamera>(kEvent, 4018)) {
        job->openterid = openterid;
        job->srcids.assign(srcids.begin(), srcids.end());
        Post(job, kEvent);
    }
}

// Sends two lists: the sources that are new and the complete set after the change. The worker can
// therefore announce the new ones and replace its own list without merging.
void ZQFostrelEvent::OnIndTerNewVideoSourceJoined(uint64_t, int32_t, int32_t stermid,
                                                  const std::vector<IFOSTREL::SourceRecord> &added,
                                                  const std::vector<IFOSTREL::SourceRecord> &all)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerNewVideoSourceJoined";
    if (auto *job = Begin<ZQJobSessionOnIndTerNewVideoSourceJoined>(kEvent, 4065)) {
        job->stermid = stermid;
        job->added = toSources(added);
        job->all = toSources(all);
        Post(job, kEvent);
    }
}

// The second list is what is left after the removal and is stored as remaining. Mind the order of
// the arguments: the removed sources come first, and both lists have the same type, so exchanging
// them would not be noticed by the compiler.
void ZQFostrelEvent::OnIndTerVideoSourceLeave(uint64_t, int32_t, int32_t stermid,
                                              const std::vector<IFOSTREL::SourceRecord> &removed,
                                              const std::vector<IFOSTREL::SourceRecord> &all)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerVideoSourceLeave";
    if (auto *job = Begin<ZQJobSessionOnIndTerVideoSourceLeave>(kEvent, 4066)) {
        job->stermid = stermid;
        job->removed = toSources(removed);
        job->remaining = toSources(all);
        Post(job, kEvent);
    }
}

// Carries the state before and after, for sources and presets alike, so the worker can work out
// the differences without having kept the old state. The return value is true also when the event
// was dropped.
bool ZQFostrelEvent::OnIndTerChangeDeviceInfos(uint64_t, int32_t, int32_t changestermid,
                                               const IFOSTREL::DeviceChangeRecord &c)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerChangeDeviceInfos";
    if (auto *job = Begin<ZQJobSessionOnIndTerChangeDeviceInfos>(kEvent, 4072)) {
        job->changestermid = changestermid;
        job->change.oldSources = toSources(c.oldSources);
        job->change.newSources = toSources(c.newSources);
        for (const auto &p : c.oldPresets)
            job->change.oldPresets.push_back({p.presetid, p.relatedvsrcid, p.presetname});
        for (const auto &p : c.newPresets)
            job->change.newPresets.push_back({p.presetid, p.relatedvsrcid, p.presetname});
        Post(job, kEvent);
    }
    return true;
}

// Refuses a command without a layout and otherwise uses the first one; any further layouts in the
// record are not passed on.
void ZQFostrelEvent::OnCmdSetMultiScreenLayout(uint64_t confid, int32_t termid,
                                               const IFOSTREL::MultiScreenLayoutRecord &layout)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCmdSetMultiScreenLayout";
    // The command carries one layout.
    if (layout.layouts.empty()) {
        ZQ_ERROR("%s: no layout in the command", kEvent);
        return;
    }
    if (auto *job = Begin<ZQJobSessionOnCmdSetMultiScreenLayout>(kEvent, 4038)) {
        job->confid = confid;
        job->termid = termid;
        job->layout = layout.layouts.front();
        Post(job, kEvent);
    }
}

// Passes a list of participants together with operation, which tells the worker what to do with
// them. The whole list goes into one job, so it is applied in one piece.
void ZQFostrelEvent::OnCmdUpdatePaticipants(uint64_t confid, int32_t, int32_t operation,
                                            const std::vector<IFOSTREL::TermRecord> &participants)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCmdUpdatePaticipants";
    if (auto *job = Begin<ZQJobSessionOnCmdUpdatePaticipants>(kEvent, 4043)) {
        job->confid = confid;
        job->operation = operation;
        for (const auto &p : participants) {
            // Filled by hand and not with AssignTermInfo, so this job carries a smaller set of
            // members. Devices, presets, orderno, isCoHost and the others not listed keep the
            // initial values of TermInfo, so the worker must not copy the whole entry over an
            // existing terminal as if they were news.
            TermInfo t;
            t.termid = p.termid;
            t.suid = p.suid;
            t.term_name = p.termname;
            t.isonline = p.isonline;
            t.ismuted = p.ismuted;
            t.ishandup = p.ishandup;
            t.specialtype = p.specialtype;
            t.ip = p.ip;
            t.protocoltype = p.protocoltype;
            t.bandwidth = p.bandwidth;
            t.usertype = p.usertype;
            t.devicetype = p.devicetype;
            job->participants.push_back(t);
        }
        Post(job, kEvent);
    }
}

// Regroups a flat list of encoder requests by video source. It is written without Begin because
// the empty list is refused after the exit check and before a job exists. Only a list with at
// least one request leads to a job.
void ZQFostrelEvent::OnCmdStartSendVideo(uint64_t confid, int32_t termid,
                                         const std::vector<IFOSTREL::EncoderRequestRecord> &reqs)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCmdStartSendVideo";
    ZQ_INFO("%s Start", kEvent);
    if (conference_->isUserExit) {
        ZQ_INFO("already exit conference,Ignore this message %s", kEvent);
        return;
    }
    if (reqs.empty()) {
        ZQ_ERROR("req vencoderReqs is empty.");
        return;
    }
    auto *job = new ZQJobSessionOnCmdStartSendVideo(conference_);
    job->confid = confid;
    job->termid = termid;
    for (const auto &r : reqs) {
        ZQJobSessionOnCmdStartSendVideo::Request q;
        q.video_q_level = r.level;
        q.req_cnt = r.req_cnt;
        q.expectCodecType = r.expectCodecType;
        // The index operator creates the entry for a source at its first request, and later ones
        // are appended to it. Three requests for sources 1, 2 and 1 give two entries: source 1
        // with two requests in the order of arrival and source 2 with one. Repeated requests are
        // kept, not merged.
        job->requests[r.srcid].push_back(q);
    }
    Post(job, kEvent);
}

// Takes five pairs of RTP and RTCP ports. All ten are plain integers in a row, so the compiler
// does not notice an exchanged pair; the order here must be kept equal to the caller's. The last
// argument is not used.
void ZQFostrelEvent::OnCmdReOpenMediaPort(uint64_t confid, int32_t termid, const char *netmp_ip,
                                          int32_t a_rtp, int32_t a_rtcp, int32_t v_rtp,
                                          int32_t v_rtcp, int32_t v2_rtp, int32_t v2_rtcp,
                                          int32_t v3_rtp, int32_t v3_rtcp, int32_t d_rtp,
                                          int32_t d_rtcp, int32_t)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCmdReOpenMediaPort";
    if (auto *job = Begin<ZQJobSessionOnCmdReOpenMediaPort>(kEvent, 4024)) {
        job->confid = confid;
        job->termid = termid;
        // The address may be null, and then the job's text stays as constructed while the ports
        // are still delivered. The worker has to tell that case from a real address.
        if (netmp_ip)
            job->netmp_ip = netmp_ip;
        job->a_rtp = a_rtp;
        job->a_rtcp = a_rtcp;
        job->v_rtp = v_rtp;
        job->v_rtcp = v_rtcp;
        job->v2_rtp = v2_rtp;
        job->v2_rtcp = v2_rtcp;
        job->v3_rtp = v3_rtp;
        job->v3_rtcp = v3_rtcp;
        job->d_rtp = d_rtp;
        job->d_rtcp = d_rtcp;
        Post(job, kEvent);
    }
}

// rterm_id is the other end of the direct connection to start. The result is true even if the user
// has left and the command was dropped.
bool ZQFostrelEvent::OnCmdTerStartP2P(uint64_t confid, int32_t rterm_id)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCmdTerStartP2P";
    if (auto *job = Begin<ZQJobSessionOnCmdTerStartP2P>(kEvent, 4025)) {
        job->confid = confid;
        job->rterm_id = rterm_id;
        Post(job, kEvent);
    }
    return true;
}

// Stops what OnCmdTerStartP2P started, but the two jobs are not filled alike: this one stores its
// id as termid, the start command stores it as rterm_id.
bool ZQFostrelEvent::OnCmdTerStopP2P(uint64_t confid, int32_t termid)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCmdTerStopP2P";
    if (auto *job = Begin<ZQJobSessionOnCmdTerStopP2P>(kEvent, 4026)) {
        job->confid = confid;
        job->termid = termid;
        Post(job, kEvent);
    }
    return true;
}

// Changes a stored roll call list: optype says how, rcid which list. The members are reduced to
// pairs of suid and name, in the order of the record.
void ZQFostrelEvent::OnIndTerModifyConfRollCallList(uint64_t, int32_t, int32_t optype,
                                                    const IFOSTREL::RollCallListRecord &list)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerModifyConfRollCallList";
    if (auto *job = Begin<ZQJobSessionOnIndTerModifyConfRollCallList>(kEvent, 4076)) {
        job->optype = optype;
        job->rcid = list.rcid;
        job->rcname = list.rcname;
        for (const auto &p : list.parts)
            job->parts.emplace_back(p.suid, p.termname);
        Post(job, kEvent);
    }
}

// Reports whether a roll call is running, whether it is broadcast and which terminal leads it. Of
// the reason only the code is kept here; the text does not reach the worker.
void ZQFostrelEvent::OnIndTerConfRollCallState(uint64_t, int32_t, bool isrollcall, bool isbroadcast,
                                               int32_t maintermid,
                                               const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerConfRollCallState";
    if (auto *job = Begin<ZQJobSessionOnIndTerConfRollCallState>(kEvent, 4078)) {
        job->isrollcall = isrollcall;
        job->isbroadcast = isbroadcast;
        job->maintermid = maintermid;
        job->errorcode = reason.errorcode;
        Post(job, kEvent);
    }
}

// Changes the broadcast flag alone. The full state, which includes the same flag, comes through
// OnIndTerConfRollCallState, so the worker has two sources for this value.
void ZQFostrelEvent::OnIndTerRollCallBroadcast(uint64_t, int32_t, bool isbroadcast)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerRollCallBroadcast";
    if (auto *job = Begin<ZQJobSessionOnIndTerRollCallBroadcast>(kEvent, 4081)) {
        job->isbroadcast = isbroadcast;
        Post(job, kEvent);
    }
}

// Converts the polls one by one. The record's members a, b and c become tableid, optype and value;
// this assignment is the place that fixes their meaning for the rest of the engine, so the three
// must not be reordered.
void ZQFostrelEvent::OnIndTerAutoPollInfo(uint64_t, int32_t,
                                          const std::vector<IFOSTREL::AutoPollRecord> &polls)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerAutoPollInfo";
    if (auto *job = Begin<ZQJobSessionOnIndTerAutoPollInfo>(kEvent, 4073)) {
        for (const auto &p : polls) {
            ZQAutoPollInfoTable t;
            t.tableid = p.a;
            t.optype = p.b;
            t.value = p.c;
            t.name = p.name;
            t.terms.assign(p.ids.begin(), p.ids.end());
            job->polls.push_back(t);
        }
        Post(job, kEvent);
    }
}

// Sends the complete list of suids for one kind of whitelist. whitelisttype has to go along,
// because the suids alone do not say which list they belong to.
void ZQFostrelEvent::OnIndWhitelistInfo(uint64_t, int32_t, const IFOSTREL::WhiteListRecord &list)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndWhitelistInfo";
    if (auto *job = Begin<ZQJobSessionOnIndWhitelistInfo>(kEvent, 4050)) {
        job->whitelisttype = list.whitelisttype;
        job->suids.assign(list.suids.begin(), list.suids.end());
        Post(job, kEvent);
    }
}

// Reports membership as a flag for one kind of whitelist, without the list itself;
// OnIndWhitelistInfo is the event that brings the members.
void ZQFostrelEvent::OnIndTerInWhitelistState(uint64_t, int32_t, int32_t whitelisttype,
                                              bool inwhitelist)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerInWhitelistState";
    if (auto *job = Begin<ZQJobSessionOnIndTerInWhitelistState>(kEvent, 4049)) {
        job->whitelisttype = whitelisttype;
        job->inwhitelist = inwhitelist;
        Post(job, kEvent);
    }
}

// The failure form of the answer: it sets the code and text and leaves rooms as constructed. It
// shares job class and number with the form below, so the worker tells the two by isok and not by
// the class.
void ZQFostrelEvent::OnRspConfGroupMeetingRoomTerLists(bool isok,
                                                       const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnRspConfGroupMeetingRoomTerLists";
    if (auto *job = Begin<ZQJobSessionOnRspConfGroupMeetingRoomTerLists>(kEvent, 4062)) {
        job->isok = isok;
        job->errorcode = reason.errorcode;
        job->reason = reason.reason;
        Post(job, kEvent);
    }
}

// The form with data: it sets rooms and leaves errorcode and reason as constructed. isok is still
// copied from the argument and not assumed to be true.
void ZQFostrelEvent::OnRspConfGroupMeetingRoomTerLists(
    bool isok, uint64_t, const std::vector<IFOSTREL::GroupRoomTermList> &lists)
{
    static const char *const kEvent = "ZQFostrelEvent::OnRspConfGroupMeetingRoomTerLists";
    if (auto *job = Begin<ZQJobSessionOnRspConfGroupMeetingRoomTerLists>(kEvent, 4062)) {
        job->isok = isok;
        job->rooms = lists;
        Post(job, kEvent);
    }
}

// The record is stored as it came, without conversion, so the worker deals with the client
// library's type directly. Changes to that type therefore reach beyond this handler.
void ZQFostrelEvent::OnRspConfRollCallInfoStatus(uint64_t, int32_t,
                                                 const IFOSTREL::RollCallStatusRecord &status)
{
    static const char *const kEvent = "ZQFostrelEvent::OnRspConfRollCallInfoStatus";
    if (auto *job = Begin<ZQJobSessionOnRspConfRollCallInfoStatus>(kEvent, 4077)) {
        job->status = status;
        Post(job, kEvent);
    }
}

void ZQFostrelEvent::OnRspLayoutInfo(uint64_t, int32_t,
                                     const std::vector<IFOSTREL::LayoutRecord> &layouts)
{
    static const char *const kEvent = "ZQFostrelEvent::OnRspLayoutInfo";
    if (auto *job = Begin<ZQJobSessionOnRspLayoutInfo>(kEvent, 4037)) {
        job->layouts = layouts;
        Post(job, kEvent);
    }
}

// Besides the templates the job carries confdeftempid, the id of the default one. It is passed on
// unchecked, so the worker must allow for an id that is not in the list, and for an empty list.
void ZQFostrelEvent::OnIndTemplateInfo(uint64_t, int32_t,
                                       const std::vector<IFOSTREL::TemplateRecord> &templates,
                                       uint64_t confdeftempid)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTemplateInfo";
    if (auto *job = Begin<ZQJobSessionOnTemplateInfo>(kEvent, 4082)) {
        job->templates = templates;
        job->confdeftempid = confdeftempid;
        Post(job, kEvent);
    }
}

// Partial update of two share properties. Each value comes with its own changed flag, stored as
// pausePresent and allowMarkPresent; a value whose flag is false says nothing about the current
// state and must be ignored.
void ZQFostrelEvent::OnIndConfStatusToTerm(uint64_t, int32_t,
                                           const IFOSTREL::SharePropertyRecord &status)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndConfStatusToTerm";
    if (auto *job = Begin<ZQJobSessionOnIndConfStatusToTerm>(kEvent, 4074)) {
        job->pausePresent = status.pauseChanged;
        job->isPauseSendDualVideo = status.isPauseSendDualVideo;
        job->allowMarkPresent = status.allowMarkChanged;
        job->isAllowMark = status.isAllowMark;
        Post(job, kEvent);
    }
}

// Uses a mask instead of changed flags, so the mask has to travel with the values for the worker
// to know which apply. allow_share_actor is reduced to a yes or no here: 1 gives masterOnly true,
// while 0, 2 or any other number gives false.
void ZQFostrelEvent::OnIndConfStatusToTerm2(uint64_t, int32_t, int32_t mask,
                                            const IFOSTREL::SharePropertyRecord &status)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndConfStatusToTerm2";
    if (auto *job = Begin<ZQJobSessionOnIndConfStatusToTerm2>(kEvent, 4074)) {
        job->mask = mask;
        job->masterOnly = status.allow_share_actor == 1;
        job->shareLimitTimes = status.shareLimitTimes;
        job->isWaterMark = status.isWaterMark;
        Post(job, kEvent);
    }
}

// An order without data: no id says whose sharing is meant, so the job concerns this terminal's
// own sending.
void ZQFostrelEvent::OnIndStopSendAssistVideo(uint64_t, int32_t)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndStopSendAssistVideo";
    if (auto *job = Begin<ZQJobSessionOnIndStopSendAssistVideo>(kEvent, 4075))
        Post(job, kEvent);
}

bool ZQFostrelEvent::OnIndAssistVideolabelClear(uint64_t, int32_t, int32_t labeltermid)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndAssistVideolabelClear";
    if (auto *job = Begin<ZQJobSessionOnIndAssistVideolabelClear>(kEvent, 4030)) {
        job->labeltermid = labeltermid;
        Post(job, kEvent);
    }
    return true;
}

// Fills the label attributes from a long row of arguments of equal types. The corner points are
// doubles, and rx and ry, stored as the resolution, go along with them, so the worker can scale
// the points to its own picture. Exchanging x and y in a call would compile without a warning.
bool ZQFostrelEvent::OnIndSendAssistVideolabel(uint64_t, int32_t, int32_t lableterid,
                                               int32_t operatedtype, int32_t labletype,
                                               int32_t lablesize, int32_t lablecolor,
                                               int32_t linetype, double leftuppointsx,
                                               double leftuppointsy, double rightdownpointsx,
                                               double rightdownpointsy, int32_t rx, int32_t ry)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndSendAssistVideolabel";
    if (auto *job = Begin<ZQJobSessionOnIndSendAssistVideolabel>(kEvent, 4029)) {
        ZQScreenLableAttr &l = job->label;
        l.labelterid = lableterid;
        l.operatetype = operatedtype;
        l.labletype = labletype;
        l.lablesize = lablesize;
        l.lablecolor = lablecolor;
        l.linetype = linetype;
        l.leftuppoints_x = leftuppointsx;
        l.leftuppoints_y = leftuppointsy;
        l.rightdownpoints_x = rightdownpointsx;
        l.rightdownpoints_y = rightdownpointsy;
        l.resolution_x = rx;
        l.resolution_y = ry;
        Post(job, kEvent);
    }
    return true;
}

// Cascade form of OnIndChangeName: the same content and number but another job class. A null name
// is treated in the same way and leaves the job's text as constructed.
void ZQFostrelEvent::OnCasIndChangeName(uint64_t, int32_t, int32_t change_termid, const char *name)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndChangeName";
    if (auto *job = Begin<ZQJobSessionOnCasIndChangeName>(kEvent, 4014)) {
        job->change_termid = change_termid;
        if (name)
            job->name = name;
        Post(job, kEvent);
    }
}

// dualvideo_name is taken by value, so it already belongs to this handler and can be moved into
// the job without a second copy. If Begin drops the event, the text is simply destroyed. The name
// is what this form has beyond OnIndAssistVideoOn.
void ZQFostrelEvent::OnCasIndAssistVideoOn(uint64_t, int32_t, int32_t sharedid,
                                           std::string dualvideo_name, int32_t avtype,
                                           int32_t sharedaudio)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndAssistVideoOn";
    if (auto *job = Begin<ZQJobSessionOnCasIndAssistVideoOn>(kEvent, 4015)) {
        job->sharedid = sharedid;
        job->dualvideo_name = std::move(dualvideo_name);
        job->avtype = avtype;
        job->sharedaudio = sharedaudio;
        Post(job, kEvent);
    }
}

// sharer is the terminal whose sharing ended, and it is the one value the job gets. The job class
// differs from that of OnIndAssistVideoOff, which keeps a sharing in the cascade apart from one in
// the conference.
void ZQFostrelEvent::OnCasIndAssistVideoOff(uint64_t, int32_t, int32_t sharer)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndAssistVideoOff";
    if (auto *job = Begin<ZQJobSessionOnCasIndAssistVideoOff>(kEvent, 4016)) {
        job->sharer = sharer;
        Post(job, kEvent);
    }
}

// Takes over the pause flag with its changed marker and nothing else from the record; the
// permission to mark, which OnIndConfStatusToTerm also reads, is not passed on here.
void ZQFostrelEvent::OnCasIndConfStatusToTerm(uint64_t, int32_t, int32_t,
                                              const IFOSTREL::SharePropertyRecord &share)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndConfStatusToTerm";
    if (auto *job = Begin<ZQJobSessionOnCasIndConfStatusToTerm>(kEvent, 4074)) {
        job->pauseChanged = share.pauseChanged;
        job->isPauseSendDualVideo = share.isPauseSendDualVideo;
        Post(job, kEvent);
    }
}

// Cascade counterpart of OnIndMPIInfoToTer. The marker for added or removed is called addordel in
// this job but state in the other, so code cannot be copied between the two unchanged.
bool ZQFostrelEvent::OnCasIndMPIInfoToTer(uint64_t, int32_t, int32_t channelid, int32_t addordel)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndMPIInfoToTer";
    if (auto *job = Begin<ZQJobSessionOnCasIndMPIInfoToTer>(kEvent, 4034)) {
        job->channelid = channelid;
        job->addordel = addordel;
        Post(job, kEvent);
    }
    return true;
}

bool ZQFostrelEvent::OnCasIndScreenInfoToTer(uint64_t, int32_t, int32_t channelid, int32_t screenid,
                                             int32_t screentype, int32_t addordel)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndScreenInfoToTer";
    if (auto *job = Begin<ZQJobSessionOnCasIndScreenInfoToTer>(kEvent, 4035)) {
        job->channelid = channelid;
        job->screenid = screenid;
        job->screentype = screentype;
        job->addordel = addordel;
        Post(job, kEvent);
    }
    return true;
}

// Follows OnIndConfAllMPIInfoToTer step by step, with the same limits of 1 to 255 entries and the
// same results, and differs in the job class. A change to the limits or to the conversion has to
// be made in both.
bool ZQFostrelEvent::OnCasIndConfAllMPIInfoToTer(uint64_t, int32_t,
                                                 const std::vector<IFOSTREL::MPRecord> &mps)
{
    static const char *const kEvent = "ZQFostrelEvent::OnCasIndConfAllMPIInfoToTer";
    ZQ_INFO("%s Start", kEvent);
    if (conference_->isUserExit) {
        ZQ_INFO("already exit conference,Ignore this message %s", kEvent);
        return true;
    }
    if (mps.empty() || mps.size() > 255) {
        ZQ_ERROR("%s:%d. mpiNum<=0 or mpiNum > 255 ?.", kEvent, __LINE__);
        return false;
    }
    auto *job = new ZQJobSessionOnCasIndConfAllMPIInfoToTer(conference_);
    for (const auto &mp : mps) {
        ZQMediaPInfo info;
        info.channelid = mp.channelid;
        for (const auto &s : mp.screens)
            info.screens.push_back({s.screenid, s.screentype});
        job->mps.push_back(info);
    }
    Post(job, kEvent);
    return true;
}

// The data form of the cascade join answer. The terminal id, the reason and the channel list are
// copied in every case, while the key, ports, cascade id and token, and sharing state follow only
// when rsp.success is set. isok is passed on separately from that flag.
void ZQFostrelEvent::OnRspJoinCAS(bool isok, const IFOSTREL::JoinCasRsp &rsp)
{
    static const char *const kEvent = "ZQFostrelEvent::OnRspJoinCAS";
    auto *job = Begin<ZQJobSessionOnRspJoinCAS>(kEvent, 4088);
    if (!job)
        return;
    job->isok = isok;
    job->sTermId = rsp.sTermId;
    job->reasonCode = rsp.reason.errorcode;
    job->reasonText = rsp.reason.reason;
    // Standing outside the success test, this also fills the list for an answer that failed. No
    // limit on the number of entries is applied here, unlike in OnCasIndConfAllMPIInfoToTer, and
    // an empty list is accepted.
    for (const auto &mp : rsp.mps) {
        ZQMediaPInfo info;
        info.channelid = mp.channelid;
        for (const auto &sc : mp.screens)
            info.screens.push_back({sc.screenid, sc.screentype});
        job->mps.push_back(info);
    }
    if (rsp.success) {
        job->encryptType = rsp.encryptType;
        // The key arrives as text: its first 16 bytes, zero-padded.
        std::memcpy(job->key, rsp.key.data(), std::min<size_t>(rsp.key.size(), 16));
        job->ports = rsp.ports;
        job->casid = rsp.casid;
        job->castoken = rsp.castoken;
        job->duovideoterid = rsp.duovideoterid;
        job->duovideoname = rsp.duovideoname;
        job->avtype = rsp.share.avtype;
        job->sharedaudio = rsp.share.sharedaudio;
        // sharePresent says whether the pause value below was really sent. It comes from
        // pauseChanged, so without it a false isPauseSendDualVideo must not be taken as the
        // current state.
        job->sharePresent = rsp.share.pauseChanged;
        job->isPauseSendDualVideo = rsp.share.isPauseSendDualVideo;
        job->rttpermission = rsp.rttpermission;
    }
    Post(job, kEvent);
}

// The form without cascade data: only the result, code and text are set. It uses the same job
// class as the form above, so the worker must look at the result before it reads ids, ports or
// key.
void ZQFostrelEvent::OnRspJoinCAS(bool isok, const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnRspJoinCAS";
    if (auto *job = Begin<ZQJobSessionOnRspJoinCAS>(kEvent, 4088)) {
        job->isok = isok;
        job->reasonCode = reason.errorcode;
        job->reasonText = reason.reason;
        Post(job, kEvent);
    }
}

namespace {

// Fills the members that the enter and leave jobs of a group room share, with the room's nested
// members laid out flat as gmrid, gmrtype and gmrname. Both job classes must declare these names,
// as the template is checked against each of them.
template <typename Job> void copyGroupTerm(Job *job, const IFOSTREL::GroupRoomTermRecord &t)
{
    job->suid = t.suid;
    job->tername = t.tername;
    job->userDomain = t.userDomain;
    job->producttype = t.producttype;
    job->gmrid = t.room.groupId;
    job->gmrtype = t.room.groupType;
    job->gmrname = t.room.groupName;
}

} // namespace

// Concerns this terminal's own move into a group room, so it brings a new terminal id, encryption,
// key and ports, much like a join answer. The record has no success flag to test here: the arrival
// of the event is taken as success.
void ZQFostrelEvent::OnIndTerJoinedGroupMeetingRoom(const IFOSTREL::GroupRoomJoinRecord &join)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerJoinedGroupMeetingRoom";
    if (auto *job = Begin<ZQJobSessionOnIndTerJoinedGroupMeetingRoom>(kEvent, 4063)) {
        job->termid = join.sTermId;
        job->encryptType = join.encryptType;
        // The key arrives as text: its first 16 bytes, zero-padded.
        std::memcpy(job->key, join.key.data(), std::min<size_t>(join.key.size(), 16));
        job->ports = join.ports;
        job->gmrid = join.room.groupId;
        job->gmrtype = join.room.groupType;
        job->gmrname = join.room.groupName;
        Post(job, kEvent);
    }
}

// Concerns another participant entering a room. It is identified by suid, and no key or ports are
// involved, in contrast to OnIndTerJoinedGroupMeetingRoom.
void ZQFostrelEvent::OnIndTerEnterGroupMeetingRoom(uint64_t,
                                                   const IFOSTREL::GroupRoomTermRecord &term)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerEnterGroupMeetingRoom";
    if (auto *job = Begin<ZQJobSessionOnIndTerEnterGroupMeetingRoom>(kEvent, 4060)) {
        copyGroupTerm(job, term);
        Post(job, kEvent);
    }
}

// Takes the same record as the enter event, so the room named in it is the one being left. The job
// class alone carries the direction.
void ZQFostrelEvent::OnIndTerLeaveGroupMeetingRoom(uint64_t,
                                                   const IFOSTREL::GroupRoomTermRecord &term)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerLeaveGroupMeetingRoom";
    if (auto *job = Begin<ZQJobSessionOnIndTerLeaveGroupMeetingRoom>(kEvent, 4061)) {
        copyGroupTerm(job, term);
        Post(job, kEvent);
    }
}

// leaveid is the terminal that leaves the cascade. This is the cascade counterpart of
// OnIndTerLeaveConf and fills its job with the same three values, the reason again as a copy.
void ZQFostrelEvent::OnIndTerLeaveCAS(uint64_t confid, int32_t, int32_t leaveid,
                                      const IFOSTREL::ReasonInfo &reason)
{
    static const char *const kEvent = "ZQFostrelEvent::OnIndTerLeaveCAS";
    if (auto *job = Begin<ZQJobSessionOnIndTerLeaveCAS>(kEvent, 4089)) {
        job->confid = confid;
        job->leaveid = leaveid;
        job->reason = toAbnormal(reason);
        Post(job, kEvent);
    }
}

// A request and not a notice, but no answer is given from here: the handler returns nothing, so
// whatever reply is due has to come from the job. All three ids are therefore kept, including the
// two that many other handlers drop.
void ZQFostrelEvent::OnReqAssistVideoProxy(uint64_t confid, int32_t termid, int32_t avid)
{
    static const char *const kEvent = "ZQFostrelEvent::OnReqAssistVideoProxy";
    if (auto *job = Begin<ZQJobSessionOnReqAssistVideoProxy>(kEvent, 4031)) {
        job->confid = confid;
        job->termid = termid;
        job->avid = avid;
        Post(job, kEvent);
    }
}

} // namespace VimoroRtc
