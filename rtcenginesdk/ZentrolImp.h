#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcenginesdk/RudvaneDataMgr.h"
#include "rtcenginesdk/ZQCaptureSinkTarget.h"
#include "rtcenginesdk/Zentrol.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <thread>

namespace VimoroRtc {

class ZQEngine;
class TalvoxMgr;
class ZQEngineCallBackImp;
class ZQQuistalCallBack;
class ZQVideoStreamMgrImp;
class ZQScreenSourceManagerImp;
class RudvaneLiveMgrImp;
class RudvaneCallback;

// The SDK object. It owns the engine, the desktop-capture manager and the SDK's managers.
//
// Threads: the API runs on the business library's threads; the engine's worker calls the
// engine callback (and through it stopAllMedia); the desktop capture calls putScreenFrame; the
// device-check thread refreshes the camera list; the capture library's threads reach the
// camera sinks' target operations. The object pointers are written by initialize and destroy
// and read by those threads, so they are atomic; destroy stops every thread that could still
// use an object before it frees it.
class GOSTREV_EXPORT ZentrolImp : public Zentrol, public ZQCaptureSinkTarget
{
public:
    ZentrolImp();
    // An object whose engine could not be made (createZQEngine answered null): every operation
    // answers as without engine.
    struct WithoutEngine
    {
    };
    explicit ZentrolImp(WithoutEngine);
    ~ZentrolImp() override;

    void reserved(ZQReservedRecord record) override;
    int32_t initialize(const ZentrolConfig *config) override;
    int32_t joinChannel(const char *token, const char *channelId, uint64_t userId,
                        const ZentrolJoinOptions *options) override;
    int32_t leaveChannel() override;
    int32_t endChannel() override;
    int32_t startAudio() override;
    int32_t stopAudio() override;
    int32_t reserved07() override { return engine() ? -9 : -1; }
    int32_t reserved08() override { return engine() ? -9 : -1; }
    int32_t reserved09(int32_t) override { return engine() ? -9 : -1; }
    int32_t reserved10() override { return engine() ? -9 : -1; }
    int32_t startVideo(ZQVideoRenderCallback *render, ZQVideoProfileType profile) override;
    int32_t reserved12(int32_t, int32_t) override { return -9; }
    int32_t stopVideo() override;
    int32_t reserved14(int32_t, int32_t) override { return engine() ? -9 : -1; }
    int32_t reserved15(int32_t, int32_t) override { return engine() ? -9 : -1; }
    int32_t subscribeVideo(uint64_t userId, ZQRenderSink *receiver,
                           ZQVideoProfileType profile) override;
    int32_t reserved17(int32_t, int32_t, int32_t, int32_t) override { return -9; }
    int32_t unsubscribeVideo(uint64_t userId) override;
    int32_t muteAudio() override;
    int32_t unmuteAudio() override;
    int32_t muteVideo() override;
    int32_t unmuteVideo() override;
    int32_t startScreen(int32_t value, const ZQScreenParam *param) override;
    int32_t startScreen(int32_t value) override;
    int32_t startScreen() override;
    int32_t requestScreenFrame() override;
    int32_t reserved27(int32_t) override { return engine() ? -9 : -1; }
    int32_t stopScreen() override;
    int32_t muteScreen() override;
    int32_t unmuteScreen() override;
    int32_t subscribeScreen(uint64_t userId, ZQRenderSink *receiver) override;
    int32_t reserved32(int32_t, int32_t, int32_t) override { return -9; }
    int32_t unsubscribeScreen(uint64_t userId) override;
    int32_t reserved34(int32_t, int32_t) override { return -9; }
    int32_t reserved35(int32_t) override { return -9; }
    int32_t reserved36(int32_t, int32_t, int32_t) override { return -9; }
    int32_t reserved37(int32_t, int32_t, int32_t, int32_t, int32_t) override { return -9; }
    int32_t reserved38(int32_t, int32_t, int32_t, int32_t) override { return -9; }
    int32_t reserved39(int32_t, int32_t, int32_t) override { return -9; }
    int32_t reserved40() override { return -9; }
    int32_t reserved41(int32_t) override { return -9; }
    ZQAudioDeviceManager *getAudioDeviceManager() override { return audioDeviceMgr_.load(); }
    ZQVideoDeviceManager *getVideoDeviceManager() override { return videoDeviceMgr_.load(); }
    void *reserved44() override { return nullptr; }
    ZQScreenSourceManager *getScreenSourceManager() override;
    void *reserved46() override { return nullptr; }
    ZQVideoStreamManager *getVideoStreamManager() override;
    void *reserved48() override { return nullptr; }
    void *reserved49() override { return nullptr; }
    void *reserved50() override { return nullptr; }
    void *reserved51() override { return nullptr; }
    void *reserved52() override { return nullptr; }
    void *reserved53() override { return nullptr; }
    int32_t reserved54(int32_t) override { return -9; }
    int32_t setMediaStatsObserver(ZQMediaStatsObserver *observer) override;
    int32_t reserved56(int32_t) override { return -9; }
    int32_t reserved57(int32_t, int32_t) override { return -1; }
    int32_t reserved58(int32_t, int32_t, int32_t) override { return -9; }
    int32_t reserved59(int32_t, int32_t, int32_t, int32_t, int32_t) override { return -9; }
    int32_t reserved60() override { return 0; }
    int32_t setParameter(int32_t key, const void *value, int32_t size) override;
    int32_t reserved62(int32_t) override { return -9; }
    int32_t reserved63(int32_t) override { return -9; }
    void destroy() override;
    ZQRoomControlMgr *getRoomControlMgr() override;
    void setReConnectInfo(const ZQReConnectInfo *info) override;
    int32_t getReConnectCountNum() override;
    int32_t getReConnectCurrentNum() override;
    int32_t GotoReConnect() override;
    int32_t startMediaStats() override;
    int32_t stopMediaStats() override;
    RudvaneLive *getLiveManager() override;
    int32_t mutePlayOut() override;
    int32_t unmutePlayOut() override;
    void setProbeInfo(const char *token, const char *domains, bool edgeGroup,
                      uint64_t userId) override ZQ_EXCLUDES(probeLock_);
    // The probe information as last given (empty before), for the network side.
    ZQProbeInfo probeInfo() const ZQ_EXCLUDES(probeLock_);

    // Used by the SDK's own classes.
    void stopAllMedia();
    int32_t putScreenFrame(uint8_t *data, int32_t length, ZQMediaFormat *format);
    ZQEngine *engine() const { return engine_.load(); }
    RudvaneDataMgr *dataMgr() const { return dataMgr_.load(); }
    ZQMediaStatsObserver *mediaStatsObserver() const { return mediaStatsObserver_.load(); }
    ZQVideoStreamMgrImp *videoStreamMgr() const { return videoStreamMgr_.load(); }
    TalvoxMgr *screenCaptureMgr() const { return screenCaptureMgr_.load(); }
    bool deviceCheckRunning() const { return running_.load(); }
    // Rounds of the device-check thread that refreshed the camera list.
    int32_t deviceChecks() const { return deviceChecks_.load(); }

    // The camera sinks' view (ZQCaptureSinkTarget).
    bool hasEngineVideoStream() override;
    int putEngineVideoData(int32_t streamId, const uint8_t *data, int32_t length,
                           ZQMediaFormat *format) override;
    ZQVideSteamCallback *sdkStreamCallback() override;
    int32_t findStreamByDevice(const std::string &deviceId) override;
    uint64_t localUserId() override;

private:
    void deviceCheckLoop() ZQ_EXCLUDES(checkLock_);
    void stopDeviceCheck() ZQ_EXCLUDES(checkLock_);

    std::atomic<ZQEngine *> engine_{nullptr};
    std::atomic<ZQEngineCallBackImp *> engineCallback_{nullptr};
    std::atomic<ZQVideoStreamMgrImp *> videoStreamMgr_{nullptr};
    std::atomic<ZQAudioDeviceManager *> audioDeviceMgr_{nullptr};
    std::atomic<ZQVideoDeviceManager *> videoDeviceMgr_{nullptr};
    std::atomic<ZQScreenSourceManagerImp *> screenSourceMgr_{nullptr};
    std::atomic<RudvaneDataMgr *> dataMgr_{nullptr};
    std::atomic<RudvaneCallback *> conferenceCallback_{nullptr};
    std::atomic<bool> running_{false};
    std::atomic<ZQQuistalCallBack *> screenCaptureCallback_{nullptr};
    std::atomic<TalvoxMgr *> screenCaptureMgr_{nullptr};
    std::atomic<ZQMediaStatsObserver *> mediaStatsObserver_{nullptr};
    std::atomic<RudvaneLiveMgrImp *> liveMgr_{nullptr};
    std::atomic<int32_t> deviceChecks_{0};

    // Written by the business library's thread, read by the network side's.
    mutable Zq::RMutex probeLock_;
    ZQProbeInfo probeInfo_ ZQ_GUARDED_BY(probeLock_);

    Zq::RMutex checkLock_;
    std::condition_variable checkWake_;
    // Started by initialize, joined by destroy (both on the owner's thread).
    std::thread checkThread_;
};

} // namespace VimoroRtc
