#include "platform/videocapture/RV4l2Capture.h"

#include <linux/videodev2.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace Zq::Video {

namespace {

int xioctl(int fd, unsigned long request, void *arg)
{
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r < 0 && errno == EINTR);
    return r;
}

} // namespace

RV4l2Capture::RV4l2Capture() = default;

RV4l2Capture::~RV4l2Capture()
{
    stop();
}

std::string RV4l2Capture::error() const
{
    RMutexLocker lock(m_lock);
    return m_error;
}

bool RV4l2Capture::fail(const std::string &why)
{
    {
        RMutexLocker lock(m_lock);
        m_error = why + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    }
    release();
    return false;
}

void RV4l2Capture::release()
{
    for (Buffer &b : m_buffers)
        if (b.start && b.start != MAP_FAILED)
            munmap(b.start, b.length);
    m_buffers.clear();
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool RV4l2Capture::start(const std::string &device, int width, int height, int fps,
                         FrameCallback callback, FailureCallback onFailure)
{
    if (m_thread.joinable() || !callback || width <= 0 || height <= 0)
        return false;
    errno = 0;
    m_fd = open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        return fail("cannot open " + device);
    v4l2_capability cap{};
    if (xioctl(m_fd, VIDIOC_QUERYCAP, &cap) != 0)
        return fail(device + " is no V4L2 device");
    const __u32 caps =
        (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE) || !(caps & V4L2_CAP_STREAMING))
        return fail(device + " cannot stream captured video");

    std::vector<__u32> offered;
    for (__u32 i = 0; i < 64; ++i) {
        v4l2_fmtdesc desc{};
        desc.index = i;
        desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (xioctl(m_fd, VIDIOC_ENUM_FMT, &desc) != 0)
            break;
        offered.push_back(desc.pixelformat);
    }
    __u32 chosen = 0;
    for (RVideoFormat f :
         {RVideoFormat::YUY2, RVideoFormat::MJPG, RVideoFormat::NV12, RVideoFormat::I420}) {
        for (__u32 code : offered)
            if (!chosen && code == v4l2FourCc(f))
                chosen = code;
    }
    errno = 0;
    if (!chosen)
        return fail(device + " offers no format this library converts");

    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = __u32(width);
    fmt.fmt.pix.height = __u32(height);
    fmt.fmt.pix.pixelformat = chosen;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(m_fd, VIDIOC_S_FMT, &fmt) != 0 ||
        !formatOfV4l2FourCc(fmt.fmt.pix.pixelformat, m_format))
        return fail(device + " refused the format");
    m_width = int(fmt.fmt.pix.width);
    m_height = int(fmt.fmt.pix.height);
    m_stride = int(fmt.fmt.pix.bytesperline);
    if (m_stride <= 0)
        m_stride = packedStride(m_format, m_width);

    if (fps > 0) {
        v4l2_streamparm parm{};
        parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        parm.parm.capture.timeperframe.numerator = 1;
        parm.parm.capture.timeperframe.denominator = __u32(fps);
        xioctl(m_fd, VIDIOC_S_PARM, &parm); // a driver without rate control keeps its own
    }

    v4l2_requestbuffers req{};
    req.count = 4;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (xioctl(m_fd, VIDIOC_REQBUFS, &req) != 0 || req.count < 2)
        return fail(device + " gave no buffers");
    for (__u32 i = 0; i < req.count; ++i) {
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        buf.index = i;
        if (xioctl(m_fd, VIDIOC_QUERYBUF, &buf) != 0)
            return fail(device + " lost a buffer");
        Buffer b;
        b.length = buf.length;
        b.start = mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, buf.m.offset);
        m_buffers.push_back(b);
        if (b.start == MAP_FAILED)
            return fail(device + " buffer cannot be mapped");
        if (xioctl(m_fd, VIDIOC_QBUF, &buf) != 0)
            return fail(device + " refused a buffer");
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(m_fd, VIDIOC_STREAMON, &type) != 0)
        return fail(device + " refused to stream");
    return stream(std::move(callback), std::move(onFailure));
}

bool RV4l2Capture::startOnDescriptor(int fd, FrameCallback callback, FailureCallback onFailure)
{
    if (m_thread.joinable() || !callback || fd < 0)
        return false;
    m_fd = fd;
    return stream(std::move(callback), std::move(onFailure));
}

bool RV4l2Capture::stream(FrameCallback callback, FailureCallback onFailure)
{
    m_callback = std::move(callback);
    m_onFailure = std::move(onFailure);
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

void RV4l2Capture::run()
{
    const auto begin = std::chrono::steady_clock::now();
    std::string broken;
    while (!m_stop.load()) {
        pollfd p{m_fd, POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR) {
            broken = std::string("poll: ") + std::strerror(errno);
            break;
        }
        if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLIN)) {
            broken = "the device stopped answering";
            break;
        }
        if (ready <= 0)
            continue;
        v4l2_buffer buf{};
        buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buf.memory = V4L2_MEMORY_MMAP;
        if (xioctl(m_fd, VIDIOC_DQBUF, &buf) != 0) {
            if (errno == EAGAIN)
                continue;
            broken = std::string("the device went away: ") + std::strerror(errno);
            break;
        }
        if (buf.index < m_buffers.size() && !(buf.flags & V4L2_BUF_FLAG_ERROR)) {
            RVideoFrameView view;
            view.format = m_format;
            view.width = m_width;
            view.height = m_height;
            view.data = static_cast<const std::uint8_t *>(m_buffers[buf.index].start);
            view.size = std::min<std::size_t>(buf.bytesused, m_buffers[buf.index].length);
            view.stride = m_format == RVideoFormat::MJPG ? 0 : m_stride;
            view.timestampUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now() - begin)
                                   .count();
            m_callback(view);
        }
        xioctl(m_fd, VIDIOC_QBUF, &buf);
    }
    m_running = false;
    if (!broken.empty() && !m_stop.load()) {
        {
            RMutexLocker lock(m_lock);
            m_error = broken;
        }
        if (m_onFailure)
            m_onFailure(broken);
    }
}

void RV4l2Capture::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(m_fd, VIDIOC_STREAMOFF, &type);
    }
    release();
    m_callback = nullptr;
    m_onFailure = nullptr;
    m_running = false;
}

} // namespace Zq::Video
