#include "platform/videocapture/RVideoDeviceList.h"

#include <linux/videodev2.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Zq::Video {

namespace {

int ioctlRetry(int fd, unsigned long request, void *arg)
{
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r < 0 && errno == EINTR);
    return r;
}

bool probe(const std::string &path, RVideoDeviceInfo &info)
{
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_capability cap{};
    bool ok = ioctlRetry(fd, VIDIOC_QUERYCAP, &cap) == 0;
    if (ok) {
        const __u32 caps =
            (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
        ok = (caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
    }
    if (ok) {
        info.id = path;
        info.name.assign(reinterpret_cast<const char *>(cap.card),
                         strnlen(reinterpret_cast<const char *>(cap.card), sizeof cap.card));
        info.bus.assign(reinterpret_cast<const char *>(cap.bus_info),
                        strnlen(reinterpret_cast<const char *>(cap.bus_info), sizeof cap.bus_info));
        for (__u32 i = 0; i < 64; ++i) {
            v4l2_fmtdesc desc{};
            desc.index = i;
            desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            if (ioctlRetry(fd, VIDIOC_ENUM_FMT, &desc) != 0)
                break;
            RVideoFormat format;
            if (formatOfV4l2FourCc(desc.pixelformat, format) &&
                std::find(info.formats.begin(), info.formats.end(), format) == info.formats.end())
                info.formats.push_back(format);
        }
    }
    close(fd);
    return ok;
}

} // namespace

RVideoDeviceInfo RVideoDeviceList::syntheticDevice()
{
    RVideoDeviceInfo info;
    info.id = kSyntheticDeviceId;
    info.name = "Synthetic camera";
    info.formats = {RVideoFormat::YUY2, RVideoFormat::NV12, RVideoFormat::I420, RVideoFormat::MJPG};
    return info;
}

std::vector<RVideoDeviceInfo> RVideoDeviceList::enumerate(bool withSynthetic,
                                                          const std::string &deviceDir)
{
    std::vector<std::string> paths;
    if (DIR *dir = opendir(deviceDir.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (std::strncmp(entry->d_name, "video", 5) == 0)
                paths.push_back(deviceDir + "/" + entry->d_name);
        }
        closedir(dir);
    }
    std::sort(paths.begin(), paths.end());
    std::vector<RVideoDeviceInfo> devices;
    for (const std::string &path : paths) {
        RVideoDeviceInfo info;
        if (probe(path, info))
            devices.push_back(std::move(info));
    }
    if (withSynthetic)
        devices.push_back(syntheticDevice());
    return devices;
}

} // namespace Zq::Video
