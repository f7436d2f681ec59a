#pragma once

#include <string>

namespace rudvane {

// One gateway or edge server the conference may dial out through.
struct RGateWayInfo
{
    std::string gatewayId;
    std::string gatewayName;
};

} // namespace rudvane
