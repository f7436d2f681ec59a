#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"

namespace Zq::RRtc {

namespace {

struct Bound
{
    int width;
    int height;
    int fit;
    int lower;
};

// Stream classes by rectangle size: the first row whose bounds hold gives
// the class that fits, or one class lower above 480 by 270.
constexpr Bound kBounds[] = {
    {160, 90, 1, 1},      {256, 144, 2, 2},     {320, 180, 3, 3},     {384, 216, 4, 4},
    {432, 240, 5, 5},     {480, 270, 6, 6},     {640, 360, 7, 6},     {846, 480, 8, 7},
    {960, 540, 9, 8},     {1280, 720, 10, 9},   {1920, 1080, 11, 10}, {2560, 1440, 12, 11},
    {3840, 2160, 13, 12}, {7680, 4320, 14, 13},
};

} // namespace

VimoroRtc::ZQ_CFG_SELECT_VIDEO_STREAM RRtcModeRectSelect::makeVideoType(const RRect &rect,
                                                                        const RTermSrcId &source,
                                                                        bool closed,
                                                                        bool selectVideoType)
{
    using VimoroRtc::ZQ_CFG_SELECT_VIDEO_STREAM;
    if (source.srcId() == RTermSrcId::kShareSource)
        return static_cast<ZQ_CFG_SELECT_VIDEO_STREAM>(closed ? 16 : 15);
    if (closed)
        return static_cast<ZQ_CFG_SELECT_VIDEO_STREAM>(0);
    for (const Bound &b : kBounds) {
        if (rect.width <= b.width && rect.height <= b.height)
            return static_cast<ZQ_CFG_SELECT_VIDEO_STREAM>(selectVideoType ? b.fit : b.lower);
    }
    return static_cast<ZQ_CFG_SELECT_VIDEO_STREAM>(selectVideoType ? 12 : 11);
}

VimoroRtc::RequestVideoParam RRtcModeRectSelect::request(const Zq::RRazUvodaItemState &state,
                                                         bool listForm) const
{
    VimoroRtc::RequestVideoParam param;
    RTermSrcId source = m_rectSelectBean.termId();
    param.terId = static_cast<int32_t>(source.terId());
    if (source.srcId() == RTermSrcId::kAnySource)
        source.setSrcId(state.selectPrimryVideoId());
    param.srcid = source.srcId();
    const bool closed = state.videoState(source.srcId()) != Zq::Open;
    param.video_type = makeVideoType(m_rect, source, closed, m_selectVideoType);
    const bool share = source.srcId() == RTermSrcId::kShareSource;
    // The single request asks the content source for no fixed rate; the
    // list form the other way round.
    if (listForm)
        param.expectfps = share ? 3 : 0;
    else
        param.expectfps = share ? 0 : 3;
    param.wnd = nullptr;
    param.low_wnd = nullptr;
    if (m_rectSelectBean.mode() == 1) {
        param.replaceterid = static_cast<int32_t>(m_replaceId.terId());
        param.delayflag = 0;
    } else if (!listForm) {
        param.delayflag = m_isDelay ? 1 : 0;
    } else {
        param.delayflag = 0;
    }
    return param;
}

VimoroRtc::RequestVideoParam
RRtcModeRectSelect::toRequestVideoParam(const Zq::RRazUvodaItemState &state) const
{
    return request(state, false);
}

std::list<VimoroRtc::RequestVideoParam>
RRtcModeRectSelect::toRequestVideoParams(const Zq::RRazUvodaItemState &state) const
{
    std::list<VimoroRtc::RequestVideoParam> params;
    params.push_back(request(state, true));
    // A rectangle in state 1 with a replacement terminal also asks for the
    // replacement's stream, marked delayed, so the engine can switch to it.
    if (m_rectSelectBean.mode() == 1 && m_replaceId.terId() != 0) {
        VimoroRtc::RequestVideoParam replacement;
        replacement.terId = static_cast<int32_t>(m_replaceId.terId());
        replacement.srcid = m_replaceId.srcId();
        replacement.video_type = makeVideoType(m_rect, m_replaceId, false, true);
        replacement.expectfps = params.front().expectfps;
        replacement.wnd = nullptr;
        replacement.low_wnd = nullptr;
        replacement.delayflag = 1;
        params.push_back(replacement);
    }
    return params;
}

} // namespace Zq::RRtc
