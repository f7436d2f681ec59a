/*
 * Holds one stream request as a value and answers three questions about it: whether it asks for
 * nothing, whether two requests mean the same video, and whether they are equal throughout. The
 * display fields sit beside the engine's own request record, and the comparisons draw on both. The
 * two looser comparisons ignore size and mode, so a resize alone passes them but fails equality.
 */
#include "rtcbusiness/shared/cache/RRazUvodaSelectBean.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// Indexed by stream class, 0 to 16; classes 11 and 12 share one text, so a name does not always
// lead back to its class.
const char *const kStreamNames[] = {
    "Close",     "160*90",    "256*144",   "320*180",     "384*216",     "432*240",
    "480*270",   "640*360",   "846*480",   "960*540",     "1280*720",    "1920*1080",
    "1920*1080", "2560*1440", "3840*2160", "desktopOpen", "desktopClose"};

} // namespace

RRazUvodaSelectBean::RRazUvodaSelectBean()
{
    m_param.video_type = VimoroRtc::ZQ_CFG_SELECT_VIDEO_CLOSE;
}

RRazUvodaSelectBean::RRazUvodaSelectBean(const RTermSrcId &tId, uint32_t width, uint32_t height,
                                         bool delay, const RTermSrcId &replaceTId,
                                         const VimoroRtc::RequestVideoParam &param,
                                         Zq::eRtcMode mode)
    : m_mode(mode)
    , m_delay(delay)
    , m_width(width)
    , m_height(height)
    , m_tId(tId)
    , m_replaceTId(replaceTId)
    , m_param(param)
{}

RRazUvodaSelectBean::RRazUvodaSelectBean(const RRazUvodaSelectBean &other)
{
    // Copied field by field, unlike the defaulted assignment: a new member must be added here too,
    // or copies keep its default.
    setMode(other.mode());
    setTId(other.m_tId);
    setWidth(other.width());
    setHeight(other.height());
    setDelay(other.isDelay());
    setReplayTId(other.m_replaceTId);
    setVideoParam(other.m_param);
}

RRazUvodaSelectBean &RRazUvodaSelectBean::operator=(const RRazUvodaSelectBean &other) = default;

bool RRazUvodaSelectBean::isClose() const
{
    // One missing part is enough to close: terminal 7 with source -1 at 1280 by 720 is closed,
    // though isValid() accepts it.
    const bool open = m_tId.terId() != 0 && m_tId.srcId() >= 0 && m_width != 0 && m_height != 0 &&
                      m_param.video_type != 0;
    return !open;
}

bool RRazUvodaSelectBean::isVideoSame(const RRazUvodaSelectBean &other) const
{
    return m_tId == other.m_tId && m_param.video_type == other.m_param.video_type &&
           m_param.delayflag == other.m_param.delayflag;
}

bool RRazUvodaSelectBean::operator==(const RRazUvodaSelectBean &other) const
{
    const VimoroRtc::RequestVideoParam &a = m_param;
    const VimoroRtc::RequestVideoParam &b = other.m_param;
    const auto sameIps = [](const VimoroRtc::NetWorkScreen &x, const VimoroRtc::NetWorkScreen &y) {
        // The four-iterator form also compares lengths, so a shorter list never matches; order
        // counts too.
        return x.termId == y.termId && x.videoId == y.videoId &&
               std::equal(x.ips.begin(), x.ips.end(), y.ips.begin(), y.ips.end(),
                          [](const auto &p, const auto &q) {
                              return p.ip == q.ip && p.port == q.port &&
                                     p.ipVideoType == q.ipVideoType;
                          });
    };
    // Source ids compare by terminal and source only: a different user id or name leaves the
    // requests equal.
    return m_mode == other.m_mode && m_delay == other.m_delay && m_width == other.m_width &&
           m_height == other.m_height && m_tId == other.m_tId &&
           m_replaceTId == other.m_replaceTId && a.terId == b.terId && a.srcid == b.srcid &&
           a.wnd == b.wnd && a.low_wnd == b.low_wnd && a.video_type == b.video_type &&
           a.encodedSink == b.encodedSink && a.value == b.value && a.delayflag == b.delayflag &&
           a.replaceterid == b.replaceterid && a.expectfps == b.expectfps &&
           a.expectCodecType == b.expectCodecType && sameIps(a.netScreen, b.netScreen);
}

bool RRazUvodaSelectBean::isVideoSame_v2(const RRazUvodaSelectBean &other) const
{
    // Reads the replaced terminal from the engine's record, not from m_replaceTId.
    return m_tId == other.m_tId && m_param.video_type == other.m_param.video_type &&
           m_param.replaceterid == other.m_param.replaceterid &&
           m_param.delayflag == other.m_param.delayflag;
}

const char *RRazUvodaSelectBean::videotype_to_str(int streamClass)
{
    // The bound must follow the table's length.
    return streamClass >= 0 && streamClass <= 16 ? kStreamNames[streamClass] : "";
}

} // namespace Zq::RRtc
