/*
 * Takes a new minimum size only when neither side is zero, so 0 by 90 leaves the stored one.
 */
#include "rtcbusiness/layout/RVerticalCalculate.h"

namespace Zq::RRtc {

void RVerticalCalculate::setItemMinimumSize(RSize size)
{
    if (size.width != 0 && size.height != 0)
        m_minSize = size;
}

} // namespace Zq::RRtc
