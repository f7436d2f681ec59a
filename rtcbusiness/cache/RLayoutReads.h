#pragma once

#include "rtcbusiness/layout/RRenderRect.h"
#include "rtcbusiness/layout/RRtcModeRenderBean.h"
#include "rtcbusiness/layout/RRtcRectSelectBean.h"

#include <cstdint>
#include <list>
#include <map>
#include <optional>

namespace Zq::RRtc {

class RRazUvodaCache;

// What building a screen's layout copies out of the cache's layout and
// render tables (a mode's rectangle bindings and geometry, its render
// bindings), kept by a caller that builds the layouts cycle after cycle:
// each is copied again only once its table changed since. Only the cache
// reads and writes it; its owner keeps it to one thread at a time.
class RLayoutReads
{
private:
    friend class RRazUvodaCache;
    struct Mode
    {
        std::optional<std::uint64_t> layoutSeen;
        std::list<RRtcRectSelectBean> beans;
        std::list<RRenderRect> renderRects;
        std::optional<std::uint64_t> renderSeen;
        RRtcModeRenderBean binding;
    };
    // The cache the copies are of: another one's tables count their
    // changes apart.
    const RRazUvodaCache *m_of = nullptr;
    std::map<int, Mode> m_modes;
};

} // namespace Zq::RRtc
