#include "platform/videocapture/RVideoFormat.h"

namespace Zq::Video {

namespace {
constexpr std::uint32_t fourcc(char a, char b, char c, char d)
{
    return std::uint32_t(std::uint8_t(a)) | std::uint32_t(std::uint8_t(b)) << 8 |
           std::uint32_t(std::uint8_t(c)) << 16 | std::uint32_t(std::uint8_t(d)) << 24;
}
} // namespace

const char *formatName(RVideoFormat format)
{
    switch (format) {
    case RVideoFormat::I420:
        return "I420";
    case RVideoFormat::NV12:
        return "NV12";
    case RVideoFormat::YUY2:
        return "YUY2";
    case RVideoFormat::MJPG:
        return "MJPG";
    case RVideoFormat::ARGB:
        return "ARGB";
    case RVideoFormat::RGB24:
        return "RGB24";
    }
    return "";
}

std::uint32_t v4l2FourCc(RVideoFormat format)
{
    switch (format) {
    case RVideoFormat::I420:
        return fourcc('Y', 'U', '1', '2');
    case RVideoFormat::NV12:
        return fourcc('N', 'V', '1', '2');
    case RVideoFormat::YUY2:
        return fourcc('Y', 'U', 'Y', 'V');
    case RVideoFormat::MJPG:
        return fourcc('M', 'J', 'P', 'G');
    case RVideoFormat::ARGB:
        return fourcc('B', 'G', 'R', '4');
    case RVideoFormat::RGB24:
        return fourcc('B', 'G', 'R', '3');
    }
    return 0;
}

bool formatOfV4l2FourCc(std::uint32_t code, RVideoFormat &format)
{
    for (RVideoFormat f : {RVideoFormat::I420, RVideoFormat::NV12, RVideoFormat::YUY2,
                           RVideoFormat::MJPG, RVideoFormat::ARGB, RVideoFormat::RGB24}) {
        if (v4l2FourCc(f) == code) {
            format = f;
            return true;
        }
    }
    if (code == fourcc('J', 'P', 'E', 'G')) {
        format = RVideoFormat::MJPG;
        return true;
    }
    return false;
}

std::size_t packedSize(RVideoFormat format, int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const std::size_t w = std::size_t(width), h = std::size_t(height);
    const std::size_t chroma = ((w + 1) / 2) * ((h + 1) / 2);
    switch (format) {
    case RVideoFormat::I420:
        return w * h + 2 * chroma;
    case RVideoFormat::NV12: // rows of an even length, so the UV row fits
        return ((w + 1) / 2) * 2 * (h + (h + 1) / 2);
    case RVideoFormat::YUY2:
        return ((w + 1) / 2) * 4 * h;
    case RVideoFormat::MJPG:
        return 0;
    case RVideoFormat::ARGB:
        return w * 4 * h;
    case RVideoFormat::RGB24:
        return w * 3 * h;
    }
    return 0;
}

int packedStride(RVideoFormat format, int width)
{
    switch (format) {
    case RVideoFormat::I420:
        return width;
    case RVideoFormat::NV12:
        return ((width + 1) / 2) * 2;
    case RVideoFormat::YUY2:
        return ((width + 1) / 2) * 4;
    case RVideoFormat::MJPG:
        return 0;
    case RVideoFormat::ARGB:
        return width * 4;
    case RVideoFormat::RGB24:
        return width * 3;
    }
    return 0;
}

} // namespace Zq::Video
