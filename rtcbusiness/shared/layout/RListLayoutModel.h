#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RAbstractLayoutMode.h"

namespace Zq::RRtc {

// The list layout (vertical strips): one vertical calculator for each
// style record of the layout store that places this layout key, under the
// priority of its first such item; one under 0 when none does.
class RTCSHARED_EXPORT RListLayoutModel : public RAbstractLayoutMode
{
public:
    RListLayoutModel(Zq::eRtcMode mode, Zq::eRtcLayoutStyle key);
};

} // namespace Zq::RRtc
