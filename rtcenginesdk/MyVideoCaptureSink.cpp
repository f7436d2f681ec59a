#include "rtcenginesdk/MyVideoCaptureSink.h"

#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcenginesdk/ZQCaptureSinkTarget.h"
#include "rtcenginesdk/ZQVideoRenderCallback.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using galmerinmodule::GalmerinCapturedFrame;
using galmerinmodule::I420VideoSample;

namespace VimoroRtc {

namespace {

void reverseRows(uint8_t *plane, int32_t rowBytes, int32_t rows)
{
    for (int32_t r = 0; r < rows; ++r) {
        uint8_t *row = plane + size_t(r) * rowBytes;
        std::reverse(row, row + rowBytes);
    }
}

// The bytes a frame of the format needs, in the library's packed layouts; 0 when unknown.
int64_t neededLength(int32_t format, int32_t w, int32_t h)
{
    const int64_t cw = (int64_t(w) + 1) / 2, ch = (int64_t(h) + 1) / 2;
    switch (format) {
    case galmerinmodule::kGalmerinI420:
        return int64_t(w) * h + 2 * cw * ch;
    case galmerinmodule::kGalmerinYUY2:
        return 4 * cw * h;
    case galmerinmodule::kGalmerinNV12:
        return int64_t(w) * h + 2 * cw * ch;
    case galmerinmodule::kGalmerinMJPG:
        return 1;
    case galmerinmodule::kGalmerinRGB24:
        return 3 * int64_t(w) * h;
    default:
        return 0;
    }
}

} // namespace

void mirrorI420Frame(uint8_t *buffer, int32_t width, int32_t height)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    // Chroma rows are (w+1)/2 bytes long: an odd width keeps its last column's chroma.
    const int32_t cw = (width + 1) / 2, ch = (height + 1) / 2;
    uint8_t *u = buffer + size_t(width) * height;
    uint8_t *v = u + size_t(cw) * ch;
    reverseRows(buffer, width, height);
    reverseRows(u, cw, ch);
    reverseRows(v, cw, ch);
}

MyVideoCaptureSink::MyVideoCaptureSink(int32_t sourceId, ZQCaptureSinkTarget *engineSdk)
    : m_engineSdk(engineSdk)
    , m_sourceId(sourceId)
{}

MyVideoCaptureSink::~MyVideoCaptureSink() = default;

bool MyVideoCaptureSink::picture(const GalmerinCapturedFrame &f, Picture &out)
{
    // The sides are whatever the device reported: refused before any arithmetic on them.
    if (f.width <= 0 || f.height == 0 || f.height == INT32_MIN)
        return false;
    const int32_t w = f.width, h = std::abs(f.height);
    // A frame shorter than its size says is dropped before anything reads it.
    const int64_t need = neededLength(f.format, w, h);
    if (!f.data || need == 0 || int64_t(f.length) < need)
        return false;
    if (m_sample.SetVideoSize(f.width, f.height) != 0)
        return false;
    const int32_t cw = (w + 1) / 2;
    out.width = w;
    out.height = h;
    // A packed, upright I420 frame that nobody mirrors is already the picture: it is handed on
    // as it came, without a copy of its own. The engine's media SDK copies what it keeps, and
    // the local consumers take it during the call, as they take the sink's own buffer.
    if (f.format == galmerinmodule::kGalmerinI420 && f.height > 0 && !m_sendMirror &&
        !m_renderOptions.localMirror) {
        out.whole = const_cast<uint8_t *>(f.data);
        out.size = int32_t(need);
        out.planes.y = out.whole;
        out.planes.u = out.whole + size_t(w) * h;
        out.planes.v = out.planes.u + size_t(cw) * ((h + 1) / 2);
        return true;
    }
    int result = -1;
    switch (f.format) {
    case galmerinmodule::kGalmerinI420:
        result = m_sample.YUV420ToI420(f.data);
        break;
    case galmerinmodule::kGalmerinYUY2:
        result = m_sample.YUY2ToI420(f.data, 4 * cw);
        break;
    case galmerinmodule::kGalmerinNV12:
        result = m_sample.NV12ToI420(f.data, w, f.data + size_t(w) * h, 2 * cw);
        break;
    case galmerinmodule::kGalmerinMJPG:
        result = m_sample.MJPGToI420(f.data, f.length);
        break;
    case galmerinmodule::kGalmerinRGB24:
        result = m_sample.RGB24ToI420(f.data, f.length, f.width, f.height);
        break;
    default:
        break;
    }
    if (result < 0)
        return false;
    out.whole = m_sample.Data();
    // The length of the I420 picture, not that of the captured frame (2wh for YUY2, the
    // compressed size for MJPG).
    out.size = m_sample.Size();
    out.planes.y = m_sample.Buffer(0);
    out.planes.u = m_sample.Buffer(1);
    out.planes.v = m_sample.Buffer(2);
    return true;
}

void MyVideoCaptureSink::OnCapturedFrame(const GalmerinCapturedFrame &frame)
{
    Zq::RMutexLocker lock(m_lock);
    Picture p;
    if (!m_engineSdk || !picture(frame, p))
        return;
    const ZQMediaData planes = p.planes;
    uint8_t *whole = p.whole;
    const int32_t w = p.width, h = p.height;
    ZQMediaFormat format;
    format.kind = kZQMediaCamera;
    format.width = w;
    format.height = h;

    ZQCaptureSinkTarget *sdk = m_engineSdk;
    if (sdk->hasEngineVideoStream()) {
        if (m_streamBound && !m_streamMuted) {
            const int32_t target = m_sourceId == -1 ? 0 : m_sourceId;
            if (m_sendMirror)
                mirrorI420Frame(whole, w, h);
            sdk->putEngineVideoData(target, whole, p.size, &format);
            if (m_sendMirror)
                mirrorI420Frame(whole, w, h);
        }
        if (ZQVideSteamCallback *callback = sdk->sdkStreamCallback()) {
            if (m_renderOptions.localMirror)
                mirrorI420Frame(whole, w, h);
            format.kind = kZQMediaLocalPicture;
            callback->onUserVideoStream(sdk->localUserId(), m_sourceId, planes, format);
        }
    }
    format.kind = kZQMediaLocalPicture;
    if (m_streamRender)
        m_streamRender->onVideoFrame(planes, &format);
    if (m_previewRender)
        m_previewRender->onVideoFrame(planes, &format);
}

void MyVideoCaptureSink::setStream(ZQVideoRenderCallback *render, bool bound)
{
    Zq::RMutexLocker lock(m_lock);
    m_streamRender = render;
    m_streamBound = bound;
}

void MyVideoCaptureSink::setPreview(ZQVideoRenderCallback *render, bool on)
{
    Zq::RMutexLocker lock(m_lock);
    m_previewRender = render;
    m_previewOn = on;
}

void MyVideoCaptureSink::setSourceId(int32_t id)
{
    Zq::RMutexLocker lock(m_lock);
    m_sourceId = id;
}

void MyVideoCaptureSink::setStreamMuted(bool muted)
{
    Zq::RMutexLocker lock(m_lock);
    m_streamMuted = muted;
}

void MyVideoCaptureSink::setEngineSdk(ZQCaptureSinkTarget *engineSdk)
{
    Zq::RMutexLocker lock(m_lock);
    m_engineSdk = engineSdk;
}

bool MyVideoCaptureSink::isStreamBound() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_streamBound;
}

bool MyVideoCaptureSink::isPreviewOn() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_previewOn;
}

int32_t MyVideoCaptureSink::sourceId() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_sourceId;
}

bool MyVideoCaptureSink::setLocalRenderOptions(const void *value, uint32_t size)
{
    if (!value || size < sizeof(ZQLocalRenderOptions))
        return false;
    Zq::RMutexLocker lock(m_lock);
    std::memcpy(&m_renderOptions, value, sizeof(ZQLocalRenderOptions));
    return true;
}

void MyVideoCaptureSink::setSendMirror(bool on)
{
    Zq::RMutexLocker lock(m_lock);
    m_sendMirror = on;
}

} // namespace VimoroRtc
