// Conversions of the engine's records into message records: conference
// status with its recording, live, subtitle and white-list parts, terminals,
// video sources and video selections.

#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include "rtcbusiness/shared/cache/RRazUvodaSelectBean.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Zq {

namespace {

// The message records carry user ids as signed 32-bit values; ids above
// 2^31 keep their bits.
int asInt(uint32_t v)
{
    return static_cast<int>(v);
}

// The text of a C string in a fixed array, never read past the array.
template <std::size_t N> std::string cText(const char (&chars)[N])
{
    return std::string(chars, strnlen(chars, N));
}

// Truncated toward zero; a value the int cannot hold is clamped, not a
// number is 0 (the conversion would be undefined otherwise).
int truncated(float v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

void sendLayer(const VimoroRtc::SendVideoLayer &source, slothjson::RSendVideoStream_t &target)
{
    target.bitrate = source.bitrate;
    target.encode_options.width = source.width;
    target.encode_options.height = source.height;
    target.encode_options.fps = source.fps;
}

} // namespace

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::SendStreamInfo &s, const Fields &,
                                              slothjson::RSendStream_t &target)
{
    target.audio.codecname = cText(s.audio.codecname);
    target.audio.samplerate = s.audio.samplerate;
    target.audio.bitrate = s.audio.bitrate;
    target.videocodecname = cText(s.videocodecname);
    sendLayer(s.littlevideo, target.littlevideo);
    sendLayer(s.middlevideo, target.middlevideo);
    sendLayer(s.highvideo, target.highvideo);
    sendLayer(s.h239video, target.h239video);
    target.h239codecname = cText(s.h239codecname);
    target.up_qos_kbps = s.up_qos_kbps;
    target.network_upload_status = s.network_upload_status;
}

slothjson::RSendStream_t
RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::SendStreamInfo &s)
{
    slothjson::RSendStream_t target;
    make_json_t_from_r_type(s, Fields(), target);
    return target;
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::RecvAudioStream &s, const Fields &,
                                              slothjson::RRecvAudioStream_t &target)
{
    target.id = s.id;
    target.codecname = cText(s.codecname);
    target.samplerate = s.samplerate;
    target.bitrate = s.bitrate;
    target.reccodecchs = s.reccodecchs;
    target.loserate = truncated(s.loserate);
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::RecvVideoStream &s, const Fields &,
                                              slothjson::RRecvVideoStream_t &target)
{
    target.id = s.id;
    target.codecname = cText(s.codecname);
    target.fps = s.fps;
    target.bitrate = s.bitrate;
    target.width = s.width;
    target.height = s.height;
    target.loserate = s.loserate;
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::RecvStreamInfo &s,
                                              const Fields &fields,
                                              slothjson::RRecvStream_t &target)
{
    for (const VimoroRtc::RecvAudioStream &a : s.audiostreams) {
        slothjson::RRecvAudioStream_t stream;
        make_json_t_from_r_type(a, fields, stream);
        target.audiostream.push_back(stream);
    }
    for (const VimoroRtc::RecvVideoStream &v : s.videostreams) {
        slothjson::RRecvVideoStream_t stream;
        make_json_t_from_r_type(v, fields, stream);
        target.videostream.push_back(stream);
    }
    make_json_t_from_r_type(s.h239stream, fields, target.h239stream);
    target.down_qos_kbps = s.down_qos_kbps;
    target.network_download_status = s.network_download_status;
}

slothjson::RRecvStream_t
RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::RecvStreamInfo &s)
{
    slothjson::RRecvStream_t target;
    make_json_t_from_r_type(s, Fields(), target);
    return target;
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::RecInfo &source, const Fields &,
                                              slothjson::RRecordState_t &target)
{
    target.recstate = source.recstate;
    target.error.brief_reason = source.failreason;
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::LiveInfo &source, const Fields &,
                                              slothjson::RLiveInfo_t &target)
{
    target.result.istate = source.livestate;
    target.liveplayurl = source.liveplayurl;
    target.livesetinfo.chairman = source.setting.chairman;
    target.livesetinfo.subject = source.setting.subject;
    target.livesetinfo.digest = source.setting.digest;
    target.livesetinfo.isPublic = source.setting.ispublic;
    target.livesetinfo.livePwd = source.setting.livepwd;
    target.livesetinfo.isuserec = source.setting.isuserec;
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::SubtitleInfo &source, const Fields &,
                                              slothjson::SubtitleInfo_t &target)
{
    target.displaytime = static_cast<int>(source.displaytime);
    target.rollspeed = source.rollspeed;
    target.msgpos = source.msgpos;
    target.msgfontsize = source.msgfontsize;
    target.msgcolor = source.msgcolor;
    target.msgbgcolor = source.msgbgcolor;
    target.enableMsgBg = source.enablemsgbg;
    target.enablemsgroll = source.enablemsgroll;
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::WhiteListInfo &source,
                                              const Fields &, slothjson::WhiteListInfo_t &target)
{
    target.whitelisttype = source.whitelisttype;
    for (uint32_t id : source.terlists)
        target.terlists.push_back(asInt(id));
}

void RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::ConfStatus &s, const Fields &fields,
                                              slothjson::RConferences_t &target)
{
    slothjson::RConfStatus_t &st = target.states;
    st.confname = s.confname;
    st.confmode = s.confmode;
    for (uint32_t id : s.participants)
        st.participants.push_back(asInt(id));
    st.chairmansuid = asInt(s.chairmansuid);
    st.duovideoterid = s.duovideoterid;
    st.stdterseeingstyle = s.stdterseeingstyle;
    st.isconflocked = s.isconflocked;
    st.isforcemute = s.isforcemute;
    st.isdisplaytername = s.isdisplaytername;
    st.issubtitlestart = s.issubtitlestart;
    st.subtitlemsg = s.subtitlemsg;
    make_json_t_from_r_type(s.subtitle, fields, st.subtitle);
    make_json_t_from_r_type(s.subtitle, fields, target.infos.subtitle);
    st.iscallwaiting = s.callwaiting != 0;
    make_json_t_from_r_type(s.recinfo, fields, st.recordinfo);
    make_json_t_from_r_type(s.recinfo, fields, target.infos.recordinfo);
    make_json_t_from_r_type(s.liveinfo, fields, st.liveinfo);
    make_json_t_from_r_type(s.liveinfo, fields, target.infos.liveinfo);
    for (const VimoroRtc::WhiteListInfo &w : s.whitelists) {
        slothjson::WhiteListInfo_t list;
        make_json_t_from_r_type(w, fields, list);
        target.infos.whitelists.push_back(list);
    }
    st.avtype = static_cast<int>(s.shareProperties.avtype);
    st.sharedaudio = static_cast<int>(s.shareProperties.sharedaudio);
    st.projectorState = s.isduovideostart ? 2 : 0;
    st.filternovideo = s.filternovideo;
    st.share_properties.flags = 124;
    st.share_properties.is_pause = s.shareProperties.isPauseSendDualVideo;
    st.share_properties.is_allow_mark = s.shareProperties.isAllowMark;
    st.share_properties.allow_share_actor = s.shareProperties.allow_share_actor;
    st.share_properties.share_limit_times = s.shareProperties.shareLimitTimes;
    st.share_properties.isWaterMark = s.shareProperties.isWaterMark;
    st.placeholder = s.placeholder;
    for (uint32_t id : s.assistchairmans)
        target.index.assistchairmans.push_back(asInt(id));
    target.index.sharer = s.duovideoterid;
    filterConferences(target, fields);
}

slothjson::RConferences_t RRtcJsonAdapter::make_json_t_from_r_type(const VimoroRtc::ConfStatus &s)
{
    slothjson::RConferences_t target;
    make_json_t_from_r_type(s, Fields(), target);
    return target;
}

bool RRtcJsonAdapter::structToJsonStruct(const VimoroRtc::TermInfo &t,
                                         slothjson::RRazUvodaItemState_t &target)
{
    target.termid = t.termid;
    target.nickName = t.term_name;
    target.ishandup = t.ishandup;
    target.isonline = t.isonline;
    target.suid = asInt(t.suid);
    target.ip = t.ip;
    target.usertype = t.usertype;
    target.specialtype = t.specialtype;
    target.bandwidth = t.bandwidth;
    target.protocoltype = t.protocoltype;
    target.authorities = 0;
    target.audiostate = t.ismuted ? 1 : 2; // "Mute" / "UnMute"
    // The terminal's sources and the state of its primary video come along:
    // the terminal list replaces the stored state with this record, and
    // without them every peer's camera reads as closed and no stream of
    // theirs is asked for.
    const RRazUvodaItemState state(t);
    target.videos = state.videos();
    target.audios = state.audio();
    target.videostate = static_cast<int>(state.videoState());
    target.devicetype = t.devicetype;
    target.fromType = t.fromtype;
    return true;
}

void RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::RDevice_t &device, const Fields &,
                                              VimoroRtc::ZQSourceInfo &target)
{
    target.srcid = device.options.id;
    target.name = device.options.name;
    target.priority = device.options.pri;
    target.isOnLive = device.options.state == 2;
}

slothjson::RVideoSelectBean_t
RRtcJsonAdapter::make_json_t_from_r_type(const RRtc::RRazUvodaSelectBean &bean)
{
    slothjson::RVideoSelectBean_t out;
    out.termId = static_cast<int>(bean.tId().terId());
    out.srcId = bean.tId().srcId();
    out.replaceTermId = static_cast<int>(bean.replaceTId().terId());
    out.replaceSrcId = bean.replaceTId().srcId();
    out.width = static_cast<int>(bean.width());
    out.height = static_cast<int>(bean.height());
    out.isDelay = bean.isDelay();
    return out;
}

slothjson::RVideoSelecteds_t RRtcJsonAdapter::make_json_t_from_r_type(
    const std::map<RRtc::RTermSrcId, RRtc::RRazUvodaSelectBean> &beans)
{
    slothjson::RVideoSelecteds_t out;
    for (const auto &entry : beans)
        out.selecteds.push_back(make_json_t_from_r_type(entry.second));
    return out;
}

slothjson::RModeVideoSelectBean_t RRtcJsonAdapter::make_json_t_from_r_type(
    int mode, const std::map<RRtc::RTermSrcId, RRtc::RRazUvodaSelectBean> &beans)
{
    slothjson::RModeVideoSelectBean_t out;
    out.mode = mode;
    out.selecteds = make_json_t_from_r_type(beans).selecteds;
    return out;
}

} // namespace Zq
