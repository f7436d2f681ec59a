#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RAbstractLayoutMode.h"

#include <memory>

namespace Zq::RRtc {

// Gallery: one grid calculator under key 0.
class RTCSHARED_EXPORT RAutoLayoutModel : public RAbstractLayoutMode
{
public:
    RAutoLayoutModel(RRazUvodaCache *cache, const Zq::eRtcLayoutStyle &style);
    void initSelectRectBean(Zq::eRtcMode mode) override;
};

// A fixed layout file's windows under key 0.
class RTCSHARED_EXPORT RFixedLayoutModel : public RAbstractLayoutMode
{
public:
    RFixedLayoutModel(RRazUvodaCache *cache, const Zq::eRtcLayoutStyle &style);
    void initSelectRectBean(Zq::eRtcMode mode) override;
};

// A lecture layout: one lecture calculator, or, for a composite style of
// the style configuration, one calculator per sub-style under its key.
class RTCSHARED_EXPORT RNewLectureLayoutModel : public RAbstractLayoutMode
{
public:
    RNewLectureLayoutModel(RRazUvodaCache *cache, const Zq::eRtcLayoutStyle &style);
    void initSelectRectBean(Zq::eRtcMode mode) override;
};

// The layout mode of a style: gallery 0, fixed 1 to 10, 13, 16, 26, 27 and
// 30, lecture 101 to 108, list 2000; null for any other style.
RTCSHARED_EXPORT std::unique_ptr<RAbstractLayoutMode> createLayoutMode(RRazUvodaCache *cache,
                                                                       Zq::eRtcLayoutStyle style);

} // namespace Zq::RRtc
