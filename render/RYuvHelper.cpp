#include "render/RYuvHelper.h"

#include "platform/corelib/RDir.h"
#include "platform/corelib/RLog.h"
#include "render/RSkinFolder.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Zq {

namespace {

struct Placeholder
{
    int width;
    int height;
    const char *file; // null: never loaded
};

const Placeholder kPlaceholders[] = {
    {160, 90, "160_90.yuv"},
    {320, 180, "320_180.yuv"},
    {640, 360, "640_360.yuv"},
    {320, 180, "background.yuv"},
    {320, 180, nullptr},
    {3840, 2160, "pauseShare_3840_2160.yuv"},
    {1920, 1080, "pauseShare_1920_1080.yuv"},
    {640, 360, "pauseShare_640_360.yuv"},
    {320, 180, "pauseShare_320_180.yuv"},
    {160, 90, "pauseShare_160_90.yuv"},
    {1920, 1080, "voiceStimulus_1920_1080.yuv"},
};

long long area(int width, int height)
{
    return static_cast<long long>(width) * height;
}

} // namespace

RYuvHelper *RYuvHelper::instance()
{
    static RYuvHelper *helper = new RYuvHelper; // never destroyed: pointers outlive main
    return helper;
}

RYuvHelper::RYuvHelper()
{
    initEmptyFrame();
    initFrameFromFile();
}

void RYuvHelper::initEmptyFrame()
{
    for (int i = 0; i < kCount; ++i) {
        const Placeholder &p = kPlaceholders[i];
        RRenderFrame &f = m_frames[i];
        f.CreateEmptyFrame(p.width, p.height, p.width, p.width / 2, p.width / 2);
        // Black until a file says otherwise: the buffers must never show
        // whatever the heap held before (another stream's picture, say).
        RI420VideoFrame &s = f.i420Frame();
        std::memset(s.buffer(RI420VideoFrame::kYPlane), 16,
                    static_cast<std::size_t>(s.stride(RI420VideoFrame::kYPlane)) * p.height);
        std::memset(s.buffer(RI420VideoFrame::kUPlane), 128,
                    static_cast<std::size_t>(s.stride(RI420VideoFrame::kUPlane)) * (p.height / 2));
        std::memset(s.buffer(RI420VideoFrame::kVPlane), 128,
                    static_cast<std::size_t>(s.stride(RI420VideoFrame::kVPlane)) * (p.height / 2));
    }
}

void RYuvHelper::initFrameFromFile()
{
    loadFolder(RSkinFolder::meetSkin());
}

void RYuvHelper::setChangeMeetSkin(std::string skin)
{
    loadFolder(RSkinFolder::sanitize(skin));
}

void RYuvHelper::loadFolder(const std::string &skin)
{
    const std::string path = RSkinFolder::folder("yuv", skin);
    if (RDir::exist(path.c_str()) != 0 && RDir::mkDirs(path.c_str()) != 0) {
        rtraceLog(4, "RYuvHelper initFrameFromFile error path not exist path: {0}", path);
        return;
    }
    for (int i = 0; i < kCount; ++i) {
        const Placeholder &p = kPlaceholders[i];
        if (!p.file)
            continue;
        // Read outside the lock into a frame of the same size, then copy into
        // the placeholder, whose buffers are reused.
        RRenderFrame loaded;
        loaded.CreateEmptyFrame(p.width, p.height, p.width, p.width / 2, p.width / 2);
        loaded.i420Frame().CopyFrame(m_frames[i].i420Frame());
        readYuvFromFile(path + p.file, loaded);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames[i].CopyFrame(loaded);
    }
}

void RYuvHelper::readYuvFromFile(std::string path, RRenderFrame &frame)
{
    const int w = static_cast<int>(frame.width());
    const int h = static_cast<int>(frame.height());
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("%s open failure!\n", path.c_str());
        std::fflush(stdout);
        return;
    }
    if (w <= 0 || h <= 0)
        return;
    const std::size_t ySize = static_cast<std::size_t>(w) * h;
    const std::size_t cSize = ySize >> 2;
    const std::size_t picture = ySize + 2 * cSize;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // Only whole pictures count: a trailing part shorter than one picture is
    // dropped, so a short file leaves the frame as it was.
    const std::size_t whole = data.size() / picture;
    if (whole == 0)
        return;
    const unsigned char *last = data.data() + (whole - 1) * picture;
    frame.CreateFrame(static_cast<int>(ySize), last, static_cast<int>(cSize), last + ySize,
                      static_cast<int>(cSize), last + ySize + cSize, w, h, w, w >> 1, w >> 1);
}

RRenderFrame &RYuvHelper::videoPlaceholder(int width, int height)
{
    const long long a = area(width, height);
    if (a < 14400)
        return m_frames[kSmall];
    if (a < 57600)
        return m_frames[kMedium];
    return m_frames[kLarge];
}

RRenderFrame &RYuvHelper::pausePlaceholder(int width, int height)
{
    const long long a = area(width, height);
    if (a <= 14400)
        return m_frames[kPause160];
    if (a <= 57600)
        return m_frames[kPause320];
    if (a <= 230400)
        return m_frames[kPause640];
    if (a <= 2073600)
        return m_frames[kPause1080];
    return m_frames[kPause4K];
}

void RYuvHelper::copyOut(RRenderFrame &from, RI420VideoFrame &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    out.CopyFrame(from.i420Frame());
}

RRenderFrame *RYuvHelper::getFramePtr(int width, int height)
{
    return &videoPlaceholder(width, height);
}

void RYuvHelper::getFrame(int width, int height, RRenderFrame &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    out.CopyFrame(videoPlaceholder(width, height));
}

void RYuvHelper::getFrame(int width, int height, RI420VideoFrame &out)
{
    copyOut(videoPlaceholder(width, height), out);
}

RRenderFrame *RYuvHelper::getPauseShareFrame(int width, int height)
{
    return &pausePlaceholder(width, height);
}

RRenderFrame *RYuvHelper::getBackgroundFrame()
{
    return &m_frames[kBackground];
}

void RYuvHelper::getBackgroundFrame(RI420VideoFrame &out)
{
    copyOut(m_frames[kBackground], out);
}

void RYuvHelper::getStopShareFrame(RRenderFrame &out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    out.CopyFrame(m_frames[kStopShare]);
}

void RYuvHelper::getStopShareFrame(RI420VideoFrame &out)
{
    copyOut(m_frames[kStopShare], out);
}

void RYuvHelper::getPauseShareFrame(RI420VideoFrame &out)
{
    // The kit-frame form answers with the stop-share frame, as its callers
    // (the share window's kit-frame path) expect; the pause picture of a
    // given size is the sized form above.
    copyOut(m_frames[kStopShare], out);
}

RRenderFrame *RYuvHelper::getVoiceStimulusBgFrame(int, int)
{
    return &m_frames[kVoiceStimulus];
}

} // namespace Zq
