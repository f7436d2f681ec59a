#pragma once

#include "platform/videocapture/RVideoFormat.h"
#include "videocapture_export.h"

#include <string>
#include <vector>

namespace Zq::Video {

// One camera: a V4L2 capture device, or the synthetic source.
struct RVideoDeviceInfo
{
    std::string id;   // "/dev/videoN", or kSyntheticDeviceId
    std::string name; // the driver's card name, or "Synthetic camera"
    std::string bus;  // bus information of the driver, empty for the synthetic source
    std::vector<RVideoFormat> formats; // offered formats this library converts
};

// Lists the cameras of the machine.
class VIDEOCAPTURE_EXPORT RVideoDeviceList
{
public:
    static constexpr const char *kSyntheticDeviceId = "synthetic:pattern";

    // The V4L2 capture devices "video*" of `deviceDir` (metadata and output nodes left out),
    // in name order, then the synthetic source when `withSynthetic` is set.
    static std::vector<RVideoDeviceInfo> enumerate(bool withSynthetic = true,
                                                   const std::string &deviceDir = "/dev");
    // The synthetic source's entry.
    static RVideoDeviceInfo syntheticDevice();
};

} // namespace Zq::Video
