#pragma once

#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcenginesdk/ZQVideoStreamManager.h"

#include <atomic>
#include <map>
#include <string>

namespace VimoroRtc {

class ZentrolImp;
class ZQVideoStreamMgr;
class ZQVideoCustomDeviceMgr;

// The SDK's local video streams: each stream id is bound to a device, has a virtual camera in
// the engine's custom device manager, and on start opens its device through the SDK
// video-device manager, whose sink feeds the engine.
//
// The stream table is reached from the SDK user's threads, the device-check thread, the
// engine's worker (a leave indication stops the streams) and the capture threads (a capture
// error looks up its stream), so it is guarded by a lock; the lock is never held while the
// device manager, the engine or the capture library is called, because a camera's close
// waits for its capture thread, which may be looking up a stream.
class GOSTREV_EXPORT ZQVideoStreamMgrImp : public ZQVideoStreamManager
{
public:
    struct StreamInfo
    {
        std::string deviceId;
        bool started = false;
        bool isCamera = true;
        std::string sourceUuid;
    };

    explicit ZQVideoStreamMgrImp(ZentrolImp *engineSdk);

    int32_t setCallback(ZQVideSteamCallback *callback) override;
    int32_t createVideoStream(const char *deviceId, int32_t *streamId) override;
    int32_t createVideoStream(int32_t *streamId) override;
    int32_t createVideoStream(const char *deviceId, int32_t *streamId,
                              const std::string &name) override;
    int32_t createVideoStream(int32_t *streamId, const std::string &name) override;
    int32_t destroyVideoStream(int32_t streamId) override;
    int32_t setCurrentDevice(int32_t streamId, const char *deviceId) override;
    int32_t getCurrentDevice(int32_t streamId, char deviceId[128]) override;
    int32_t startVideo(int32_t streamId, ZQVideoRenderCallback *render,
                       ZQVideoProfileType profile) override;
    int32_t unsupported09(int32_t, int32_t, int32_t) override { return -9; }
    int32_t stopVideo(int32_t streamId) override;
    int32_t unsupported11(int32_t) override { return -9; }
    int32_t unsupported12(int32_t) override { return -9; }
    int32_t unsupported13(int32_t, int32_t, int32_t) override { return -1; }
    int32_t subscribeVideo(std::list<VideoStreamRequest> &requests) override;
    int32_t subscribeVideo(uint64_t userId, int32_t streamId, ZQVideoProfileType profile) override;
    int32_t subscribeVideo(uint64_t userId, int32_t streamId, ZQRenderSink *receiver,
                           ZQVideoProfileType profile) override;
    int32_t unsupported17(int32_t, int32_t, int32_t, int32_t, int32_t) override { return -9; }
    int32_t unsubscribeVideo(std::list<VideoStreamRequest> &requests) override;
    int32_t unsubscribeVideo(uint64_t userId, int32_t streamId) override;
    int32_t passThrough(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override;
    int32_t putVideoData(int32_t streamId, uint8_t *data, int32_t length,
                         ZQMediaFormat *format) override;
    int32_t putVideoPlanes(int32_t streamId, ZQMediaData *planes, int32_t length,
                           ZQMediaFormat *format) override;

    int32_t findStreamByDevice(const std::string &deviceId) ZQ_EXCLUDES(m_lock);
    bool findRunningStreamByDevice(const std::string &deviceId, int32_t &streamId)
        ZQ_EXCLUDES(m_lock);
    // Stops every started stream.
    void stopAllStreams() ZQ_EXCLUDES(m_lock);
    ZQVideSteamCallback *callback() const { return m_streamCallback.load(); }
    bool streamInfo(int32_t streamId, StreamInfo &out) ZQ_EXCLUDES(m_lock);

private:
    int32_t createStream(const std::string *deviceId, int32_t *streamId, const std::string &name)
        ZQ_EXCLUDES(m_lock);
    ZQVideoStreamMgr *engineStreams() const;
    void markStopped(int32_t streamId) ZQ_EXCLUDES(m_lock);
    ZQVideoCustomDeviceMgr *customDevices() const;
    bool notifyEngine() const;
    bool insideCapture() const;

    std::atomic<ZQVideSteamCallback *> m_streamCallback{nullptr};
    ZentrolImp *const m_engineSdk;
    Zq::RMutex m_lock;
    std::map<int32_t, StreamInfo> m_streams ZQ_GUARDED_BY(m_lock);
};

} // namespace VimoroRtc
