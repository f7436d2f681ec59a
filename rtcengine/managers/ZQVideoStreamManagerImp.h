#pragma once

#include "ferolin_export.h"
#include "rtcengine/managers/ZQVideoStreamMgr.h"

namespace VimoroRtc {

class ShareWorkCenter;

// The engine's video-stream manager. It keeps no state of its own: the
// source lists, the terminal table, the subscription marks and the callback
// live in the work centre. No lock: the commands post jobs through the job
// queue's locking and putData goes straight to the media bridge.
class FEROLIN_EXPORT ZQVideoStreamManagerImp : public ZQVideoStreamMgr
{
public:
    explicit ZQVideoStreamManagerImp(ShareWorkCenter *conference);
    ~ZQVideoStreamManagerImp() override;

    int32_t setCallback(ZQVideSteamCallback *callback) override;
    int32_t createVideoStream(int32_t streamId, const std::string &name) override;
    int32_t destroyVideoStream(int32_t streamId) override;
    int32_t startVideo(int32_t streamId) override;
    int32_t stopVideo(int32_t streamId) override;
    int32_t putData(int32_t streamId, ZQMediaData *frame, int32_t length,
                    ZQMediaFormat *format) override;
    int32_t putData(int32_t streamId, uint8_t *data, int32_t length,
                    ZQMediaFormat *format) override;
    int32_t muteVideo(int32_t streamId) override;
    int32_t unmuteVideo(int32_t streamId) override;
    int32_t subscribeVideo(std::list<VideoStreamRequest> &requests) override;
    int32_t subscribeVideo(uint64_t userId, int32_t streamId, ZQRenderSink *receiver,
                           ZQVideoProfileType profileType) override;
    int32_t unsubscribeVideo(std::list<VideoStreamRequest> &requests) override;
    int32_t unsubscribeVideo(uint64_t userId, int32_t streamId) override;
    int32_t returnsZero(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override;
    int32_t createDefaultVideoStream() override;
    int32_t destroyDefaultVideoStream() override;

    // The name the log lines print for a profile type; empty for an unknown
    // one.
    static const char *ProfileName(int32_t profileType);
    // Test seam: how createVideoStream waits after posting (100 ms).
    void SetCreatePause(void (*pause)());

private:
    int32_t addSource(int32_t streamId, const std::string &name, bool isDefault);
    int32_t removeSource(int32_t streamId, const char *fn);

    ShareWorkCenter *const conference;
    void (*pause_)() = nullptr;
};

} // namespace VimoroRtc
