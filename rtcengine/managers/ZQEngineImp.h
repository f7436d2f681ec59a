#pragma once

#include "rtcengine/devices/video/ZQCameraRecords.h"
#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQJoinOptions.h"
#include "rtcengine/managers/ZQLiveCallback.h"
#include "rtcengine/workcentre/ConfereceRestfulTool.h"

#include <atomic>
#include <memory>

namespace IFOSTREL {
class IFostrel;
}
namespace webrtc {
class ThreadWrapper;
class EventWrapper;
} // namespace webrtc

namespace VimoroRtc {

class ShareWorkCenter;

class FEROLIN_EXPORT ZQEngineImp : public ZQEngine
{
public:
    ZQEngineImp();

    void setCallback(ZQEngineCallback *callback) override;
    void reserved(ZQReservedStrings) override {}
    int initialize(const ZentrolConfig *config, ZentrolInitOptions *options) override;

    // Conference operations. joinChannel blocks on the service's join reply
    // and then posts the job that connects the MC; the outcome arrives
    // through the callbacks.
    int joinChannel(const char *token, const char *channelId, uint64_t userId,
                    const ZentrolJoinOptions *options, ZQRoomPreInfo *preInfo) override;
    int leaveChannel() override;
    int endChannel() override;

    // Media operations: each checks the state here and hands the work to the
    // media bridge, the video-stream manager or a job on the worker.
    int startAudio() override;
    int stopAudio() override;
    int startVideo() override;
    int stopVideo() override;
    int putMediaData(const uint8_t *data, int32_t length, const ZQMediaFormat *format) override;
    int muteAudio() override;
    int unmuteAudio() override;
    int muteDefaultVideo() override;
    int unmuteDefaultVideo() override;
    int startScreen(const ZQScreenParam *param) override;
    int stopScreen() override;
    int muteScreen() override;
    int unmuteScreen() override;
    int subscribeScreen(ZQScreenSubscribe key) override;
    int unsubscribeScreen(uint64_t userId) override;
    int setLoudspeakerStatus(bool on) override;
    // Media statistics to the observer set with setMediaStatsObserver, in a
    // conference.
    int startMediaStats() override;
    int stopMediaStats() override;
    int mutePlayOut() override;
    int unmutePlayOut() override;

    // Placeholders of operations this engine does not offer.
    int unsupported8() override { return -9; }
    int unsupported9() override { return -9; }
    int unsupported10(int32_t) override { return -9; }
    int unsupported11() override { return -9; }
    int unsupported15(int32_t, int32_t) override { return -9; }
    int unsupported16(int32_t, int32_t) override { return -9; }
    int unsupported22() override { return -9; }
    int unsupported23(int32_t) override { return -9; }
    int unsupported29(int32_t, int32_t) override { return -9; }
    int unsupported30(int32_t) override { return -9; }
    int unsupported31(int32_t) override { return -9; }
    int unsupported38(int32_t, int32_t) override { return -9; }
    int unsupported39(int32_t, int32_t, int32_t) override { return -9; }
    int unsupported41(int32_t, int32_t, int32_t) override { return -9; }
    int unsupported42(int32_t) override { return -9; }
    int returnsZero() override { return 0; }
    int returnsMinusOne(int32_t) override { return -1; }

    // The managers, made by initialize and released by destroy.
    void *nullManager() override { return nullptr; }
    ZQVideoStreamMgr *getVideoStreamManager() override;
    ZQRoomControlMgr *getRoomControlMgr() override { return roomControlMgr_; }
    ZQAudioDeviceMgr *getAudioDeviceMgr() override { return audioDeviceMgr_; }
    ZQVideoCustomDeviceMgr *getCustomVideoDeviceMgr() override { return customVideoDeviceMgr_; }
    int setMediaStatsObserver(ZQMediaStatsObserver *observer) override;

    void destroy() override;
    // How many engines are made and not yet freed.
    static int LiveEngines();

    // Reconnect controls.
    bool isDisconnectLeave() override;
    void setReConnectInfo(const ZQReConnectInfo *info) override;
    int getReConnectCountNum() override;
    int getReConnectCurrentNum() override;
    int GotoReConnect() override;
    bool isLocalSharing() override { return localSharing_.load(); }
    // The own display name.
    std::string configString() override;
    // The live manager's callback; read by the live-state jobs on the worker.
    void setExternalHandle(ZQLiveCallback *callback) override { liveCallback_ = callback; }
    std::list<ZQMediaPInfo> sourceList() override;
    void conferenceStrings(std::string out[4]) override;
    bool getChannelIng() override;

    // The work centre's leave after losing the call server: as leaveChannel,
    // without the quick exit and without touching the reconnect flags.
    int disConnectLeaveChannel();
    void setLocalSharing(bool sharing) { localSharing_ = sharing; }
    // For the share answers on the worker: local sharing is on unless the
    // user has left meanwhile (leaveChannel clears it after raising the exit
    // flag, so whichever comes second undoes the other's set).
    void setLocalSharingWhileIn();
    bool isAudioStarted() const { return audioStarted_.load(); }
    void setCurrentConnectNum(int32_t number);
    ZQLiveCallback *getLiveCallback() const { return liveCallback_.load(); }
    IFOSTREL::IFostrel *getFostrelClient() const;
    ShareWorkCenter *getWorkCenter() const { return m_pWorkcenter; }
    ZQEngineContext *getContext() const { return context_.get(); }

    // The engine log set-up: prunes the log folders below the log root and
    // opens the engine log; withVc also prunes the capture library's folder.
    void CreateEngineLog(bool withVc);

private:
    ~ZQEngineImp() override;
    static bool IterateThread(void *obj);
    static bool TimerThread(void *obj);
    // Stops and joins the timer, then the worker; false when one of them is
    // the calling thread and could only be told to end.
    bool stopThreads(const char *name);
    // Frees everything and the engine itself; both threads are gone.
    void release();
    void readIni();
    void applyVideoProfile(int profile);
    int joinCascade(const ConfereceRestfulTool::JoinMeetingInfo &info);
    int applyAnswer(const ConfereceRestfulTool::JoinMeetingInfo &info, const std::string &rawReply);
    // The media operations' shared checks and bodies.
    bool inConferenceOrLog(const char *fn) const;
    int videoStreamCheck(const char *fn);
    int pauseScreen(bool pause);
    int playOut(bool on);
    int selectScreen(const ZQScreenSubscribe &key, bool subscribe);

    // Written by startAudio/stopAudio/joinChannel on the API caller's
    // thread, read by the media operations there.
    std::atomic<bool> audioStarted_{false};
    // The four managers, each made by its owner's code in initialize and
    // released in destroy; null until then.
    ZQVideoCustomDeviceMgr *customVideoDeviceMgr_ = nullptr;
    ZQAudioDeviceMgr *audioDeviceMgr_ = nullptr;
    ZQRoomControlMgr *roomControlMgr_ = nullptr;
    ZQVideoStreamMgr *videoStreamMgr_ = nullptr;
    ShareWorkCenter *m_pWorkcenter = nullptr;
    std::unique_ptr<ZQEngineContext> context_;
    std::unique_ptr<webrtc::ThreadWrapper> workerThread_;
    std::atomic<bool> localSharing_{false};
    std::atomic<bool> mediaStatsRunning_{false};
    std::atomic<ZQLiveCallback *> liveCallback_{nullptr};
    // The built-in default capture device (a virtual camera, source 0), or
    // srcid -1 when the application captures itself; caller's thread only.
    ZQCameraOpenParam defaultCamera_;
    std::unique_ptr<webrtc::ThreadWrapper> timerThread_;
    std::unique_ptr<webrtc::EventWrapper> timerEvent_;
};

} // namespace VimoroRtc
