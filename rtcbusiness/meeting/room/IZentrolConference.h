#pragma once

#include "corvend_export.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"

#include <atomic>
#include <list>
#include <string>

namespace VimoroRtc {
class Zentrol;
class ZQRenderSink;
class ZQRoomControlMgr;
class ZQVideoStreamManager;
} // namespace VimoroRtc

namespace ZQ {

// The conference operations as the library was written against them, over
// the engine, its video-stream manager and its room-control manager. Every
// operation answers -1 without effect when the engine (or the manager it
// needs) is missing, so a failure never reads as success.
class CORVEND_EXPORT IZentrolConference
{
public:
    IZentrolConference() = default;
    virtual ~IZentrolConference() = default;
    IZentrolConference(const IZentrolConference &) = delete;
    IZentrolConference &operator=(const IZentrolConference &) = delete;

    void bind(VimoroRtc::Zentrol *engine) { m_engine.store(engine); }

    virtual int unsubscribeVideo(std::list<VimoroRtc::VideoStreamRequest> &requests);
    virtual int unsubscribeVideo(uint64_t userId, int streamId);
    virtual int subscribeVideo(std::list<VimoroRtc::VideoStreamRequest> &requests);
    virtual int subscribeVideo(uint64_t userId, int streamId, VimoroRtc::ZQRenderSink *receiver,
                               VimoroRtc::ZQVideoProfileType profile);
    virtual int subscribeScreen(uint64_t userId, VimoroRtc::ZQRenderSink *receiver);
    virtual int unsubscribeScreen(uint64_t userId);
    virtual int ExitConf(const std::string &reason);
    virtual int ExitCAS(const std::string &reason);
    virtual int SelectVideo(const std::list<VimoroRtc::RequestVideoParam> &params);
    // The streams to forward to the network screens of a 4K setup. The
    // engine has no forwarding: nothing is done and -1 says so.
    virtual int setTransScreens(const std::list<VimoroRtc::NetWorkScreen> &screens);
    virtual int StartSendDualVideo(int shareType, bool isShareVideo,
                                   const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int StopSendDualVideo();
    virtual int muteScreen();
    virtual int unmuteScreen();
    virtual int ChangeSendDualVideoStatus(const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int ChangeConfShareProperties(int changeMask,
                                          const VimoroRtc::ZQConfigureDualVideo &config);
    virtual int RspSendDualVideoProxy(int termId, bool ok, const std::string &token);
    virtual int AddScreenLabel(const VimoroRtc::ZQScreenLableAttr &label);
    // Local video sources reach the conference through the room control.
    virtual int AddNewVideoSource(const std::list<VimoroRtc::ZQSourceInfo> &added,
                                  const std::list<VimoroRtc::ZQSourceInfo> &all);
    virtual int RemoveNewVideoSource(const std::list<VimoroRtc::ZQSourceInfo> &removed,
                                     const std::list<VimoroRtc::ZQSourceInfo> &all);
    virtual int ChangeVideoSourceNameOrPriority(int changeType,
                                                const std::list<VimoroRtc::ZQSourceInfo> &sources);
    virtual int MuteVideo(int termId, const std::list<int> &sourceIds);
    virtual int UnMuteVideo(int termId, const std::list<int> &sourceIds);
    // The play-out of the whole conference (the engine has no per-terminal
    // form).
    virtual int mutePlayOut(int termId);
    virtual int unmutePlayOut(int termId);
    virtual int startAudio();
    virtual int stopAudio();
    virtual int MuteAudio(int termId);
    virtual int muteAudio();
    virtual int UnMuteAudio(int termId);
    virtual int unmuteAudio();
    virtual int RunningStatusNotify(int statusClass, int statusSubClass, const std::string &text);
    // Whether this terminal has a device of a kind (3 audio, 4 video), for
    // the conference: state 2 (or 1 for a camera) present, 1 (0 for a
    // camera) absent, with the text "Exist" or "unExist".
    virtual int setDeviceState(int kind, int state, const std::string &text);
    // A local I420 frame into the conference: stream 1 the camera's (its
    // video source `sourceId`), stream 0 the shared content's. The planes
    // are read during the call only.
    virtual int InputVideoFrame(int stream, int sourceId, const VimoroRtc::ZQMediaData &planes,
                                int width, int height);
    // Decoded sound for the conference's output. The engine takes the shared
    // media's sound by asking for it (onNeedAudioData), not pushed: -1.
    virtual int InputAudioFramePcm(const VimoroRtc::AudioFrame &frame);

private:
    VimoroRtc::ZQRoomControlMgr *room() const;
    VimoroRtc::ZQVideoStreamManager *streams() const;

    std::atomic<VimoroRtc::Zentrol *> m_engine{nullptr};
};

} // namespace ZQ
