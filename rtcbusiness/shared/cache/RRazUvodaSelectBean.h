#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQSelectVideoStream.h"

#include <cstdint>

namespace Zq::RRtc {

// One video stream the library wants from the engine: which source, at
// which size, in which stream class, for which display mode, and which
// source it replaces. A plain value.
class RTCSHARED_EXPORT RRazUvodaSelectBean
{
public:
    RRazUvodaSelectBean();
    // Note the order: the delay comes before the replaced source, the mode last.
    RRazUvodaSelectBean(const RTermSrcId &tId, uint32_t width, uint32_t height, bool delay,
                        const RTermSrcId &replaceTId, const VimoroRtc::RequestVideoParam &param,
                        Zq::eRtcMode mode);
    RRazUvodaSelectBean(const RRazUvodaSelectBean &other);
    RRazUvodaSelectBean &operator=(const RRazUvodaSelectBean &other);

    Zq::eRtcMode mode() const { return m_mode; }
    bool isDelay() const { return m_delay; }
    uint32_t width() const { return m_width; }
    uint32_t height() const { return m_height; }
    // References, not copies: readers mostly look at one field of them.
    const RTermSrcId &tId() const { return m_tId; }
    const RTermSrcId &replaceTId() const { return m_replaceTId; }
    const VimoroRtc::RequestVideoParam &videoParam() const { return m_param; }
    void setMode(Zq::eRtcMode mode) { m_mode = mode; }
    void setDelay(bool delay) { m_delay = delay; }
    void setWidth(uint32_t w) { m_width = w; }
    void setHeight(uint32_t h) { m_height = h; }
    void setTId(const RTermSrcId &id) { m_tId = id; }
    void setReplayTId(const RTermSrcId &id) { m_replaceTId = id; }
    void setVideoParam(const VimoroRtc::RequestVideoParam &p) { m_param = p; }

    // The stream class of the request.
    int streamClass() const { return m_param.video_type; }

    bool isValid() const { return m_tId.terId() != 0; }
    bool isClose() const;
    bool isVideoSame(const RRazUvodaSelectBean &other) const;
    // Every field equal, the request and its forwarding included.
    bool operator==(const RRazUvodaSelectBean &other) const;
    bool operator!=(const RRazUvodaSelectBean &other) const { return !(*this == other); }
    bool isVideoSame_v2(const RRazUvodaSelectBean &other) const;

    // "Close", "160*90" … "desktopClose"; an empty text outside 0..16.
    static const char *videotype_to_str(int streamClass);

private:
    Zq::eRtcMode m_mode = -1;
    bool m_delay = false;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    RTermSrcId m_tId;
    RTermSrcId m_replaceTId;
    VimoroRtc::RequestVideoParam m_param;
};

} // namespace Zq::RRtc
