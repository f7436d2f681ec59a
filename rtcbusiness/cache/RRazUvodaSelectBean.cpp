/*
 * Holds one video selection: which terminal source to show, at what size, in which mode, and the
 * request parameters that go with it. isClose tells whether the selection asks for no video, and
 * the two comparisons tell whether two selections ask for the same stream. Width, height and mode
 * take no part in the comparisons.
 */
#include "rtcbusiness/cache/RRazUvodaSelectBean.h"

namespace Zq::RRtc {

namespace {

// Indexed by stream class, 0 to 16. Classes 11 and 12 share one text, so a name cannot be turned
// back into its class. The bound in videotype_to_str must grow with this table.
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
    setMode(other.mode());
    setTId(other.m_tId);
    setWidth(other.width());
    setHeight(other.height());
    setDelay(other.isDelay());
    setReplayTId(other.m_replaceTId);
    setVideoParam(other.m_param);
}

RRazUvodaSelectBean &RRazUvodaSelectBean::operator=(const RRazUvodaSelectBean &other) = default;

// One missing part is enough to count as closed: terminal id 0, a negative source id, a zero side
// or video type 0. Source id 0 is valid.
bool RRazUvodaSelectBean::isClose() const
{
    const bool open = m_tId.terId() != 0 && m_tId.srcId() >= 0 && m_width != 0 && m_height != 0 &&
                      m_param.video_type != 0;
    return !open;
}

bool RRazUvodaSelectBean::isVideoSame(const RRazUvodaSelectBean &other) const
{
    return m_tId == other.m_tId && m_param.video_type == other.m_param.video_type &&
           m_param.delayflag == other.m_param.delayflag;
}

// Stricter than isVideoSame: a selection that replaces a different terminal counts as a different
// one.
bool RRazUvodaSelectBean::isVideoSame_v2(const RRazUvodaSelectBean &other) const
{
    return m_tId == other.m_tId && m_param.video_type == other.m_param.video_type &&
           m_param.replaceterid == other.m_param.replaceterid &&
           m_param.delayflag == other.m_param.delayflag;
}

const char *RRazUvodaSelectBean::videotype_to_str(int streamClass)
{
    return streamClass >= 0 && streamClass <= 16 ? kStreamNames[streamClass] : "";
}

} // namespace Zq::RRtc
