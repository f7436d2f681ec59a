#pragma once

#include <string>

namespace rudvane {

// One gateway or edge server the conference may dial out through.
struct RGateWayInfo
{
    std::string gateWayId;
    std::string gateWayName;
};

} // namespace rudvane
