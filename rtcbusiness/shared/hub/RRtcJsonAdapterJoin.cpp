// The join contexts the engine takes, filled from the service's join answer
// and the before-joining infos, and the encoder parameters.

#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include "platform/corelib/RStringUtil.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Zq {

namespace {

// Decimal text to a 64-bit number the way atoll reads it (leading blanks,
// a sign, digits up to the first other character; no number gives 0), but
// a value beyond 64 bits saturates instead of being undefined: the texts
// come from the service.
int64_t toInt64(const std::string &text)
{
    // One cursor moves through blanks, sign and digits in turn and is checked against the size
    // each time, so an empty text or one of blanks alone falls through to 0.
    std::size_t i = 0;
    // The cast matters: std::isspace is undefined for a negative char value, which a byte above
    // 127 can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The magnitude is gathered unsigned, and the negative side reaches one further:
    // 9223372036854775808 against 9223372036854775807.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // Tests for overflow before multiplying. With the positive limit and value
        // 922337203685477580, a next digit 7 gives (limit - 7) / 10 = 922337203685477580 and is
        // accepted, while 8 gives 922337203685477579 and saturates.
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    // The lowest value is returned directly because its magnitude, 2^63, does not fit a positive
    // int64_t and so cannot be cast and then negated.
    if (negative)
        return value == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(value);
    return static_cast<int64_t>(value);
}

// Shared by both join contexts, so user and conference are filled alike for either. The nickname
// and special type come from the before-joining infos, the rest of the text from the service's
// answer.
void fillUserAndConf(VimoroRtc::UserInfo &user, VimoroRtc::ConfInfo &conf,
                     const slothjson::RBeforeJoiningInfos_t &infos,
                     const slothjson::RSandripJoinMeetingRsp_t &joined)
{
    user.userid = RStringUtil::stringToint(joined.davevod);
    user.value = 0x10000;
    user.usercorpid = joined.userCorpId;
    user.nickname = infos.otherinfos.nickname;
    user.mediagroupid = joined.mediagroupid;
    user.specialtype = infos.otherinfos.specialtype;
    user.usertype = RStringUtil::stringToint(joined.usertype);
    conf.confid = toInt64(joined.confid);
    conf.confpwd = joined.confpwd;
}

} // namespace

// A code without a case, such as 3 or a negative one, gives the Other type rather than an error.
VimoroRtc::ZQEngineTermType RRtcJsonAdapter::systemVersion_toSdkChange(int code)
{
    switch (code) {
    case 0:
        return VimoroRtc::kZQEngineTermType4013;
    case 1:
        return VimoroRtc::kZQEngineTermType0512;
    case 2:
        return VimoroRtc::kZQEngineTermType0312;
    case 4:
        return VimoroRtc::kZQEngineTermType0112;
    case 10:
        return VimoroRtc::kZQEngineTermType8012;
    case 11:
        return VimoroRtc::kZQEngineTermType4323;
    case 12:
        return VimoroRtc::kZQEngineTermType4322;
    default:
        return VimoroRtc::kZQEngineTermTypeOther;
    }
}

// The context receives the addresses of mc, user and conf, not copies, so the caller must keep all
// three alive as long as the context is used. The infos may be changed here too.
bool RRtcJsonAdapter::make_r_type_from_json_t(vimoro::rtc::ZentrolJoinConfContext &context,
                                              VimoroRtc::McInfo &mc, VimoroRtc::UserInfo &user,
                                              VimoroRtc::ConfInfo &conf,
                                              slothjson::RBeforeJoiningInfos_t &infos,
                                              slothjson::RSandripJoinMeetingRsp_t &joined)
{
    // A filled mcaddr wins and is read as a number into mcid; mcIpPort is used as text when mcaddr
    // is empty. With both empty, mc stays as the caller passed it.
    if (!joined.mcaddr.empty()) {
        mc.mcid = toInt64(joined.mcaddr);
    } else if (!joined.mcIpPort.empty()) {
        mc.mcaddr = joined.mcIpPort;
        // "a.b.c.d:port" holds one colon, "[v6]:port" at least three.
        if (std::count(joined.mcIpPort.begin(), joined.mcIpPort.end(), ':') >= 3)
            context.isipv6 = true;
    }
    // Must run before the special-user flag below, which is derived from the user.specialtype set
    // here.
    fillUserAndConf(user, conf, infos, joined);
    context.mcinfo = &mc;
    context.userinfo = &user;
    context.confinfo = &conf;
    context.oci = joined.oci;
    context.isspecialuser = user.specialtype != 0;
    context.reserved = 0;
    // The default is written back into the caller's infos, so a later conversion with the same
    // infos sees 4 as well. An unset 0 thus becomes kZQEngineTermType0112 here, not the type that
    // the table gives for 0.
    if (infos.otherinfos.termType == 0)
        infos.otherinfos.termType = 4;
    context.termtype = systemVersion_toSdkChange(infos.otherinfos.termType);
    return true;
}

// Keeps pointers to user and conf as the other join context does. The terminal type is converted
// as it stands, without the default for 0.
bool RRtcJsonAdapter::make_r_type_from_json_t(VimoroRtc::ZentrolJoinCASContext &context,
                                              VimoroRtc::UserInfo &user, VimoroRtc::ConfInfo &conf,
                                              slothjson::RBeforeJoiningInfos_t &infos,
                                              slothjson::RSandripJoinMeetingRsp_t &joined)
{
    fillUserAndConf(user, conf, infos, joined);
    context.userinfo = &user;
    context.confinfo = &conf;
    context.fromtype = 0;
    context.termtype = systemVersion_toSdkChange(infos.otherinfos.termType);
    return true;
}

// Capture sizes come from collectParam and encode sizes from encodeParam, so the two may differ;
// the three bitrates come from the encodeHigh fields.
bool RRtcJsonAdapter::make_r_type_from_json_t(const slothjson::REncodeParameter_t &source,
                                              VimoroRtc::VideoAndAudioParameter &target)
{
    target.capturewidth = source.collectParam.width;
    target.captureheight = source.collectParam.height;
    target.capturefps = source.collectParam.fps;
    target.encodewidth = source.encodeParam.width;
    target.encodeheight = source.encodeParam.height;
    target.encodefps = source.encodeParam.fps;
    target.startbitrate = source.encodeHighStartBitrate;
    target.minbitrate = source.encodeHighMinBitrate;
    target.maxbitrate = source.encodeHighMaxBitrate;
    return true;
}

} // namespace Zq
