#pragma once

#include <cstdint>

namespace VimoroRtc {

// The stream class of a video request (the video type of
// RequestVideoParam): 0 closes the stream, 1 to 14 are picture sizes from
// 160*90 to 3840*2160, 15 and 16 open and close a desktop stream.
enum ZQ_CFG_SELECT_VIDEO_STREAM : int32_t {
    ZQ_CFG_SELECT_VIDEO_CLOSE = 0,
    ZQ_CFG_SELECT_VIDEO_160_90 = 1,
    ZQ_CFG_SELECT_VIDEO_256_144 = 2,
    ZQ_CFG_SELECT_VIDEO_320_180 = 3,
    ZQ_CFG_SELECT_VIDEO_384_216 = 4,
    ZQ_CFG_SELECT_VIDEO_432_240 = 5,
    ZQ_CFG_SELECT_VIDEO_480_270 = 6,
    ZQ_CFG_SELECT_VIDEO_640_360 = 7,
    ZQ_CFG_SELECT_VIDEO_846_480 = 8,
    ZQ_CFG_SELECT_VIDEO_960_540 = 9,
    ZQ_CFG_SELECT_VIDEO_1280_720 = 10,
    ZQ_CFG_SELECT_VIDEO_1920_1080 = 11,
    ZQ_CFG_SELECT_VIDEO_1920_1080_HIGH = 12,
    ZQ_CFG_SELECT_VIDEO_2560_1440 = 13,
    ZQ_CFG_SELECT_VIDEO_3840_2160 = 14,
    ZQ_CFG_SELECT_VIDEO_DESKTOP_OPEN = 15,
    ZQ_CFG_SELECT_VIDEO_DESKTOP_CLOSE = 16
};

} // namespace VimoroRtc
