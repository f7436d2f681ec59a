#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRectF.h"
#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQSelectVideoStream.h"

#include <cstdint>
#include <list>

namespace Zq::RRtc {

// One rectangle of a display mode as an entry of the selection work list:
// the binding, the rectangle's geometry, the time stamps of the current
// binding and a replacement source. It builds the engine's stream request
// for the rectangle.
class RTCSHARED_EXPORT RRtcModeRectSelect
{
public:
    RRtcModeRectSelect() = default;
    RRtcModeRectSelect(Zq::eRtcMode mode, RRtcRectSelectBean bean)
        : m_mode(mode)
        , m_rectSelectBean(std::move(bean))
    {}
    RRtcModeRectSelect(Zq::eRtcMode mode, RRtcRectSelectBean bean, int64_t elapsed,
                       int64_t bgnElapsed)
        : m_mode(mode)
        , m_rectSelectBean(std::move(bean))
        , m_elapsed(elapsed)
        , m_bgnElapsed(bgnElapsed)
    {}
    RRtcModeRectSelect(const RRtcModeRectSelect &) = default;
    // The select-video-type flag stays the target's own: the selection
    // threads set it on each entry right before they build its request.
    RRtcModeRectSelect &operator=(const RRtcModeRectSelect &o)
    {
        m_mode = o.m_mode;
        m_rectSelectBean = o.m_rectSelectBean;
        m_replaceId = o.m_replaceId;
        m_isDelay = o.m_isDelay;
        m_elapsed = o.m_elapsed;
        m_bgnElapsed = o.m_bgnElapsed;
        m_rect = o.m_rect;
        m_rectF = o.m_rectF;
        m_rectFDefault = o.m_rectFDefault;
        return *this;
    }

    Zq::eRtcMode mode() const { return m_mode; }
    void setMode(Zq::eRtcMode mode) { m_mode = mode; }
    const RRtcRectSelectBean &rectSelectBean() const { return m_rectSelectBean; }
    void setRectSelectBean(const RRtcRectSelectBean &bean) { m_rectSelectBean = bean; }
    const RTermSrcId &replaceId() const { return m_replaceId; }
    void setReplaceId(const RTermSrcId &id) { m_replaceId = id; }
    bool isDelay() const { return m_isDelay; }
    void setIsDelay(bool delay) { m_isDelay = delay; }
    int64_t elapsed() const { return m_elapsed; }
    void setElapsed(int64_t elapsed) { m_elapsed = elapsed; }
    int64_t bgnElapsed() const { return m_bgnElapsed; }
    void setBgnElapsed(int64_t elapsed) { m_bgnElapsed = elapsed; }
    RRect rect() const { return m_rect; }
    void setRect(const RRect &rect) { m_rect = rect; }
    RRectF rectF() const { return m_rectF; }
    void setRectF(const RRectF &rect) { m_rectF = rect; }
    RRectF rectFDefault() const { return m_rectFDefault; }
    void setRectFDefault(const RRectF &rect) { m_rectFDefault = rect; }
    void setSelectvideoType(bool fit) { m_selectVideoType = fit; }
    bool selectVideoType() const { return m_selectVideoType; }

    // The stream class for a rectangle of this size showing this source.
    static VimoroRtc::ZQ_CFG_SELECT_VIDEO_STREAM
    makeVideoType(const RRect &rect, const RTermSrcId &source, bool closed, bool selectVideoType);
    // The engine request for this rectangle, given the bound terminal's state.
    VimoroRtc::RequestVideoParam toRequestVideoParam(const Zq::RRazUvodaItemState &state) const;
    // The list form: the rectangle's own request, then, for a rectangle in
    // state 1 with a replacement terminal, the replacement's request.
    std::list<VimoroRtc::RequestVideoParam>
    toRequestVideoParams(const Zq::RRazUvodaItemState &state) const;

private:
    VimoroRtc::RequestVideoParam request(const Zq::RRazUvodaItemState &state, bool listForm) const;

    Zq::eRtcMode m_mode = -1;
    RRtcRectSelectBean m_rectSelectBean;
    RTermSrcId m_replaceId;
    bool m_isDelay = false;
    int64_t m_elapsed = 0;
    int64_t m_bgnElapsed = 0;
    RRect m_rect;
    RRectF m_rectF;
    RRectF m_rectFDefault;
    bool m_selectVideoType = true;
};

} // namespace Zq::RRtc
