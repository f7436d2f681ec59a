#pragma once

#include "rtcrecords/RResult.h"

namespace rudvane {

// The answer of an operation this library does not carry out (yet):
// failure, code 103, "nonsupport", as the bus answers an unserved request.
inline RResult nonsupport()
{
    return RResult{false, 103, "nonsupport"};
}

} // namespace rudvane
