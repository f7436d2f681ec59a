#include "rtcbusiness/shared/conference/RBeforeJoiningInfosProcess.h"

#include "messages/RBeforeJoiningInfos_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

using RMessage::RMessageTool;

RBeforeJoiningInfosProcess::RBeforeJoiningInfosProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RBeforeJoiningInfosProcess")
{
    init_endpoints();
}

RBeforeJoiningInfosProcess::~RBeforeJoiningInfosProcess() = default;

void RBeforeJoiningInfosProcess::init_endpoints()
{
    static const char *const topics[] = {RTopic::kBeforejoiningInfos,
                                         RTopic::kBeforejoiningRsdkInfos,
                                         RTopic::kBeforejoiningRsdkInfosAdaptinfo,
                                         RTopic::kBeforejoiningRsdkInfosThridaudioid,
                                         RTopic::kBeforejoiningOtherInfos,
                                         RTopic::kBeforejoiningOtherInfosDavevod,
                                         RTopic::kBeforejoiningOtherInfosPaastoken,
                                         RTopic::kBeforejoiningOtherInfosDomain,
                                         RTopic::kBeforejoiningOtherInfosAppid,
                                         RTopic::kBeforejoiningOtherInfosServerid,
                                         RTopic::kBeforejoiningOtherInfosNickname,
                                         RTopic::kBeforejoiningOtherInfosIsstartvideo,
                                         RTopic::kBeforejoiningOtherInfosConfpwd,
                                         RTopic::kBeforejoiningOtherInfosConfname,
                                         RTopic::kBeforejoiningOtherInfosConfid,
                                         RTopic::kBeforejoiningOtherInfosSubject,
                                         RTopic::kBeforejoiningOtherInfosSpecialtype,
                                         RTopic::kBeforejoiningRestfulInfos,
                                         RTopic::kBeforejoiningRestfulInfosTimestamp,
                                         RTopic::kBeforejoiningRestfulConferenceInfos};
    for (const char *topic : topics)
        add_can_process_endpoint(topic);
    static const char *const conference[] = {
        "confpwd",      "confname",    "confid",      "subject",        "groupid",
        "mediagroupid", "videoenable", "audioenable", "micautoenable",  "camaraautoenable",
        "tak",          "oci",         "encryptalg",  "pulladdrprefix", "playaddrprefix",
        "starttime",    "endtime",     "usertype",    "confstarttype",  "conftype",
        "mcaddr",       "relaymcaddr", "relayserver", "relaymcinfo",    "hasstarted"};
    for (const char *field : conference)
        add_can_process_endpoint(std::string(RTopic::kBeforejoiningRestfulConferenceInfos) + ":" +
                                 field);
}

slothjson::RMessageResponse_t RBeforeJoiningInfosProcess::get(slothjson::RMessage_t *msg)
{
    if (msg && msg->header.endpoint == RTopic::kBeforejoiningInfos)
        return getBeforeJoiningInfos(msg);
    return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                            RMessage::eNonSupport, std::string());
}

slothjson::RMessageResponse_t RBeforeJoiningInfosProcess::update(slothjson::RMessage_t *msg)
{
    if (msg && msg->header.endpoint == RTopic::kBeforejoiningInfos)
        return setBeforeJoiningInfos(msg);
    if (msg && msg->header.endpoint == RTopic::kBeforejoiningRestfulInfos)
        return setRestfulInfos(msg);
    return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                            RMessage::eNonSupport, std::string());
}

slothjson::RMessageResponse_t RBeforeJoiningInfosProcess::remove(slothjson::RMessage_t *msg)
{
    return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                            RMessage::eNonSupport, std::string());
}

slothjson::RMessageResponse_t
RBeforeJoiningInfosProcess::getBeforeJoiningInfos(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eNoError,
                                                std::string());
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RBeforeJoiningInfos_t infos;
    // The engine's part (adaption info, third audio id) is empty with this
    // engine.
    if (c)
        infos.otherinfos = c->beforeJoiningInfos().otherinfos;
    RRtcJsonAdapter::make_json_t_by_fields(infos,
                                           RMessage::RMessageProcess::parse_get_fields(msg->data));
    std::string text;
    slothjson::dump_to_string(infos, text);
    return RMessageTool::make_code_response(*msg, RMessage::eNoError, text);
}

slothjson::RMessageResponse_t
RBeforeJoiningInfosProcess::setBeforeJoiningInfos(slothjson::RMessage_t *msg)
{
    RRazUvodaCache *c = masterControl() ? masterControl()->cache() : nullptr;
    slothjson::RBeforeJoiningInfos_t infos;
    if (!msg || !c || !slothjson::load_from_string(msg->data, infos))
        return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                                RMessage::eParamError, std::string());
    c->updateBeforeJoiningInofs(infos);
    return success_result(*msg);
}

slothjson::RMessageResponse_t
RBeforeJoiningInfosProcess::setRestfulInfos(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    return success_result(*msg);
}

} // namespace Zq::RRtc
