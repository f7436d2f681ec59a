#pragma once

#include "engine/managers/ZQEngine.h"
#include "engine/managers/ZQJoinOptions.h"
#include "engine/managers/ZQLiveCallback.h"
#include "engine/workcentre/ConfereceRestfulTool.h"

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
    int initialize(const ZentrolConfig *config, ZentrolInitOptions *options) override;
    int setMediaStatsObserver(ZQMediaStatsObserver *observer) override;
    void destroy() override;

    // Conference operations. joinChannel blocks on the service's join reply
    // and then posts the job that connects the MC; the outcome arrives
    // through the callbacks.
    int joinChannel(const char *token, const char *channelId, uint64_t userId,
                    const ZentrolJoinOptions *options, ZQRoomPreInfo *preInfo);
    int leaveChannel();
    int endChannel();
    bool getChannelIng();
    // The work centre's leave after losing the call server: as leaveChannel,
    // without the quick exit and without touching the reconnect flags.
    int disConnectLeaveChannel();
    // Reconnect controls.
    int GotoReConnect();
    bool isDisconnectLeave() const;
    void setReConnectInfo(const ZQReConnectInfo *info);
    int getReConnectCountNum() const;
    int getReConnectCurrentNum() const;

    void setLocalSharing(bool sharing) { localSharing_ = sharing; }
    // The live manager's callback; read by the live-state jobs on the worker.
    int setExternalHandle(ZQLiveCallback *callback)
    {
        liveCallback_ = callback;
        return 0;
    }
    ZQLiveCallback *getLiveCallback() const { return liveCallback_.load(); }
    // Media statistics to the observer set with setMediaStatsObserver, in a
    // conference: -11 before initialize, else the work centre's result.
    int startMediaStats();
    int stopMediaStats();
    bool isLocalSharing() const { return localSharing_.load(); }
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
    void readIni();
    void applyVideoProfile(int profile);
    int joinCascade(const ConfereceRestfulTool::JoinMeetingInfo &info);
    int applyAnswer(const ConfereceRestfulTool::JoinMeetingInfo &info, const std::string &rawReply);

    ShareWorkCenter *m_pWorkcenter = nullptr;
    std::unique_ptr<ZQEngineContext> context_;
    std::unique_ptr<webrtc::ThreadWrapper> workerThread_;
    std::atomic<bool> localSharing_{false};
    std::atomic<ZQLiveCallback *> liveCallback_{nullptr};
    std::unique_ptr<webrtc::ThreadWrapper> timerThread_;
    std::unique_ptr<webrtc::EventWrapper> timerEvent_;
};

} // namespace VimoroRtc
