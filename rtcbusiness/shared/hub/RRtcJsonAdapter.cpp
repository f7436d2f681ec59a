#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <algorithm>

namespace RTopic = Zq::RRtc::RTopic;

namespace Zq {

bool RRtcJsonAdapter::isEqual(const slothjson::REncodeParameter_t &a,
                              const slothjson::REncodeParameter_t &b)
{
    // The generated equality compares the values only, not the presence flags.
    return a == b;
}

bool RRtcJsonAdapter::contains_fields(const Fields &fields, const std::string &name)
{
    return std::find(fields.begin(), fields.end(), name) != fields.end();
}

namespace {

// Sets the skip flag of every member whose name the list lacks.
struct Trim
{
    const RRtcJsonAdapter::Fields &fields;
    void operator()(const std::string &name, bool &skip) const
    {
        if (!RRtcJsonAdapter::contains_fields(fields, name))
            skip = true;
    }
};

} // namespace

void RRtcJsonAdapter::make_json_t_by_fields(slothjson::RBeforeJoiningInfos_t &r,
                                            const Fields &fields)
{
    if (fields.empty())
        return;
    const Trim trim{fields};
    trim(RTopic::kBeforejoiningRsdkInfos, r.skip_sdkinofs);
    trim(RTopic::kBeforejoiningOtherInfos, r.skip_otherinfos);
}

void RRtcJsonAdapter::make_json_t_by_fields(slothjson::RBeforeJoiningOtherInfos_t &r,
                                            const Fields &fields)
{
    // An empty list asks for every field, as for the other records.
    if (fields.empty())
        return;
    const Trim trim{fields};
    const std::string p = std::string(RTopic::kBeforejoiningOtherInfos) + ":";
    trim(p + "davevod", r.skip_davevod);
    trim(p + "paastoken", r.skip_paastoken);
    trim(p + "domain", r.skip_domain);
    trim(p + "appid", r.skip_appid);
    trim(p + "serverid", r.skip_serverid);
    trim(p + "nickname", r.skip_nickname);
    trim(p + "isstartvideo", r.skip_isstartvideo);
    trim(p + "confpwd", r.skip_confpwd);
    trim(p + "confname", r.skip_confname);
    trim(p + "confid", r.skip_confid);
    trim(p + "subject", r.skip_subject);
    trim(p + "specialtype", r.skip_specialtype);
}

void RRtcJsonAdapter::make_json_t_by_fields(slothjson::RBeforeJoiningSdkInfos_t &r,
                                            const Fields &fields)
{
    // An empty list asks for every field, as for the other records.
    if (fields.empty())
        return;
    const Trim trim{fields};
    trim(RTopic::kBeforejoiningRsdkInfosAdaptinfo, r.skip_adaptinfo);
    trim(RTopic::kBeforejoiningRsdkInfosThridaudioid, r.skip_thirdaudioid);
}

void RRtcJsonAdapter::make_json_t_by_fields(slothjson::RSandripJoinMeetingRsp_t &r,
                                            const Fields &fields)
{
    // An empty list asks for every field, as for the other records.
    if (fields.empty())
        return;
    const Trim trim{fields};
    const std::string p = std::string(RTopic::kBeforejoiningRestfulConferenceInfos) + ":";
    trim(p + "confpwd", r.skip_confpwd);
    trim(p + "confid", r.skip_confid);
    trim(p + "subject", r.skip_subject);
    trim(p + "videoenable", r.skip_videoenable);
    trim(p + "encryptalg", r.skip_encryptalg);
    trim(p + "pulladdrprefix", r.skip_pulladdrprefix);
    trim(p + "playaddrprefix", r.skip_playaddrprefix);
    trim(p + "oci", r.skip_oci);
    trim(p + "tak", r.skip_tak);
    trim(p + "micautoenable", r.skip_micautoenable);
    trim(p + "audioenable", r.skip_audioenable);
    trim(p + "endtime", r.skip_endtime);
    trim(p + "usertype", r.skip_usertype);
    trim(p + "starttime", r.skip_starttime);
    trim(p + "confstarttype", r.skip_confstarttype);
    trim(p + "conftype", r.skip_conftype);
    trim(p + "mcaddr", r.skip_mcaddr);
    trim(p + "relaymcaddr", r.skip_relaymcaddr);
    trim(p + "relayserver", r.skip_relayserver);
    trim(p + "hasstarted", r.skip_hasstarted);
    // Both names stand for the one member.
    trim(p + "groupid", r.skip_mediagroupid);
    trim(p + "mediagroupid", r.skip_mediagroupid);
    trim(p + "camaraautoenable", r.skip_cameraautoenable);
    trim(p + "relaymcinfo", r.skip_relaymcinfos);
}

void RRtcJsonAdapter::filterConferences(slothjson::RConferences_t &t, const Fields &fields)
{
    if (fields.empty())
        return;
    const Trim trim{fields};
    if (contains_fields(fields, RTopic::kConferencesIdStates))
        trim(RTopic::kConferencesIdStatesForcemute, t.states.skip_isforcemute);
    else
        t.skip_states = true;
    if (contains_fields(fields, RTopic::kConferencesIdIndex)) {
        const std::string p = std::string(RTopic::kConferencesIdIndex) + ":";
        trim(p + "assistchairman", t.index.skip_assistchairmans);
        trim(p + "speaker", t.index.skip_speaker1);
        trim(p + "speaker2", t.index.skip_speaker2);
        trim(p + "master", t.index.skip_master);
        trim(p + "focus", t.index.skip_focus);
        trim(p + "sharer", t.index.skip_sharer);
        trim(p + "myself", t.index.skip_myself);
        trim(p + "owner", t.index.skip_owner);
    } else {
        t.skip_index = true;
    }
}

void RRtcJsonAdapter::make_json_t_from_r_type(const RRtcConfStatus &status, const Fields &fields,
                                              slothjson::RConferences_t &target)
{
    target.states = status.status();
    filterConferences(target, fields);
}

void RRtcJsonAdapter::make_json_t_from_r_type(const RRazUvodaItemState &s, const Fields &fields,
                                              slothjson::RRazUvodaItemState_t &t)
{
    t.termid = static_cast<int>(s.terId());
    t.nickName = s.nickName();
    t.suid = s.suid();
    t.videos = s.videos();
    t.videostate = static_cast<int>(s.videoState());
    t.audiostate = static_cast<int>(s.audioState());
    t.ishandup = s.isHandup();
    t.isonline = s.isOnline();
    t.ip = s.ip();
    t.protocoltype = s.protocoltype();
    t.bandwidth = s.bandwidth();
    t.usertype = s.usertype();
    t.specialtype = s.specialType();
    t.devicetype = s.Devicetype();
    t.groupType = s.groupType();
    t.termType = static_cast<int>(s.termType());
    t.iscohost = s.isCoHost();
    // Who may steer the member's camera, as it told: the views offer its
    // control (1) or an application for it (2) from this.
    t.videoPw = s.videoPower();
    if (fields.empty())
        return;
    const Trim trim{fields};
    const std::string p = std::string(RTopic::kTerminalsIdStates) + ":";
    trim(p + "terid", t.skip_termid);
    trim(p + "nickname", t.skip_nickName);
    trim(p + "suid", t.skip_suid);
    trim(p + "video", t.skip_videostate);
    trim(p + "audio", t.skip_audiostate);
    trim(p + "handup", t.skip_ishandup);
    trim(p + "isonline", t.skip_isonline);
    trim(p + "ip", t.skip_ip);
    trim(p + "bandwidth", t.skip_bandwidth);
    trim(p + "usertype", t.skip_usertype);
    trim(p + "specialtype", t.skip_specialtype);
    trim(p + "groupid", t.skip_groupType);
}

slothjson::RRazUvodaItemState_t
RRtcJsonAdapter::make_json_t_from_r_type(const RRazUvodaItemState &state)
{
    slothjson::RRazUvodaItemState_t target;
    make_json_t_from_r_type(state, Fields(), target);
    return target;
}

bool RRtcJsonAdapter::jsonStructToStruct(const slothjson::RRazUvodaItemState_t &r,
                                         RRazUvodaItemState &s)
{
    s.setNickName(r.nickName);
    s.setTerId(static_cast<uint32_t>(r.termid));
    s.setSuid(r.suid);
    s.setAudioState(RRazUvodaItemState::audioStateOf(r.audiostate));
    s.setHandup(r.ishandup);
    s.setOnline(r.isonline);
    s.setVideoState(RRazUvodaItemState::videoStateOf(r.videostate));
    s.setIp(r.ip);
    s.setProtocoltype(r.protocoltype);
    s.setUsertype(r.usertype);
    s.setBandWidth(r.bandwidth);
    s.setSpecialType(r.specialtype);
    s.setDevicetype(r.devicetype);
    s.setFromtype(r.fromType);
    s.setVideos(r.videos);
    s.setAudios(r.audios);
    s.setCoHost(r.iscohost);
    rtraceLog(
        2,
        "RRtcJsonAdapter::jsonStructToStruct:RRazUvodaItemState_t:termId:{0},usertype:{1},termtype",
        r.termid, r.usertype);
    int termType = r.termType;
    switch (r.usertype) {
    case 2:
        termType = 2;
        break;
    case 6:
        termType = 4;
        break;
    case 3:
        termType = 3;
        break;
    case 4:
        termType = 5;
        break;
    case 7:
        termType = 6;
        break;
    default:
        break;
    }
    s.setTermType(static_cast<eTermType>(termType));
    rtraceLog(
        2,
        "RRtcJsonAdapter::jsonStructToStruct:RRazUvodaItemState:termId:{0},usertype:{1},termtype",
        s.terId(), s.usertype());
    return true;
}

} // namespace Zq
