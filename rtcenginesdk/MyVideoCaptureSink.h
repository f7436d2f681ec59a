#pragma once

#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/videocapture/I420VideoSample.h"
#include "platform/videocapture/IGalmerinManager.h"
#include "rtcengine/managers/ZQMediaRecords.h"

#include <cstdint>

namespace VimoroRtc {

class ZQCaptureSinkTarget;
class ZQVideoRenderCallback;

// The local-render options the SDK user sets with device parameter 11; the sink reads only
// `localMirror`.
struct ZQLocalRenderOptions
{
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    int32_t value = 0;
    float value1 = 0.f;
    float value2 = 0.f;
    uint8_t localMirror = 0;
};
static_assert(sizeof(ZQLocalRenderOptions) == 20, "the record the SDK user passes is 20 bytes");

// Mirrors a packed I420 picture (Y rows of w bytes, then U and V rows of (w+1)/2 bytes,
// (h+1)/2 rows each) left to right, in place. Twice is the identity.
GOSTREV_EXPORT void mirrorI420Frame(uint8_t *buffer, int32_t width, int32_t height);

// The sink of one opened camera: converts each captured frame to I420, mirrors it where
// asked and hands it to the engine (while a stream is bound and not muted), to the SDK
// stream callback and to the stream's and the preview's render callbacks. An upright I420
// frame that nobody mirrors needs no conversion: the consumers get the captured bytes
// themselves, valid for the call only (each copies what it keeps, as it does with the sink's
// own buffer, which the next frame overwrites).
//
// Frames arrive on the capture library's thread while the SDK user's thread switches the
// flags: every member below is guarded by the sink's lock, held for a whole delivery, so
// that once a setter has returned the next frame sees the change and a render callback taken
// away is never called again. The consumers must not call back into this sink.
class GOSTREV_EXPORT MyVideoCaptureSink : public galmerinmodule::IGalmerinSink
{
public:
    MyVideoCaptureSink(int32_t sourceId, ZQCaptureSinkTarget *engineSdk);
    ~MyVideoCaptureSink() override;

    void OnCapturedFrame(const galmerinmodule::GalmerinCapturedFrame &frame) override
        ZQ_EXCLUDES(m_lock);

    void setStream(ZQVideoRenderCallback *render, bool bound) ZQ_EXCLUDES(m_lock);
    void setPreview(ZQVideoRenderCallback *render, bool on) ZQ_EXCLUDES(m_lock);
    void setSourceId(int32_t id) ZQ_EXCLUDES(m_lock);
    void setStreamMuted(bool muted) ZQ_EXCLUDES(m_lock);
    void setEngineSdk(ZQCaptureSinkTarget *engineSdk) ZQ_EXCLUDES(m_lock);
    bool isStreamBound() const ZQ_EXCLUDES(m_lock);
    bool isPreviewOn() const ZQ_EXCLUDES(m_lock);
    int32_t sourceId() const ZQ_EXCLUDES(m_lock);
    // Device parameter 11: the 20-byte record (a shorter value changes nothing).
    bool setLocalRenderOptions(const void *value, uint32_t size) ZQ_EXCLUDES(m_lock);
    // Device parameter 26.
    void setSendMirror(bool on) ZQ_EXCLUDES(m_lock);

private:
    // The frame as the packed upright I420 picture the consumers take: the captured bytes
    // themselves where they are one already and nobody mirrors, else the sink's own buffer.
    struct Picture
    {
        uint8_t *whole = nullptr;
        int32_t size = 0;
        int32_t width = 0;
        int32_t height = 0;
        ZQMediaData planes;
    };
    bool picture(const galmerinmodule::GalmerinCapturedFrame &frame, Picture &out)
        ZQ_REQUIRES(m_lock);

    mutable Zq::RMutex m_lock;
    ZQLocalRenderOptions m_renderOptions ZQ_GUARDED_BY(m_lock);
    bool m_sendMirror ZQ_GUARDED_BY(m_lock) = false;
    ZQCaptureSinkTarget *m_engineSdk ZQ_GUARDED_BY(m_lock) = nullptr;
    ZQVideoRenderCallback *m_streamRender ZQ_GUARDED_BY(m_lock) = nullptr;
    ZQVideoRenderCallback *m_previewRender ZQ_GUARDED_BY(m_lock) = nullptr;
    galmerinmodule::I420VideoSample m_sample ZQ_GUARDED_BY(m_lock);
    int32_t m_sourceId ZQ_GUARDED_BY(m_lock) = -1;
    bool m_streamBound ZQ_GUARDED_BY(m_lock) = false;
    bool m_previewOn ZQ_GUARDED_BY(m_lock) = false;
    bool m_streamMuted ZQ_GUARDED_BY(m_lock) = false;
};

} // namespace VimoroRtc
