#pragma once

#include "corvend_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcEngieSignals.h"
#include "rtcengine/managers/ZQEngineEventRecords.h"
#include "rtcengine/managers/ZQMediaRecords.h"
#include "rtcengine/managers/ZQRoomControlRecords.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

namespace VimoroRtc {
class Zentrol;
}

namespace Zq {
class RRtcEngineObserver;
}

namespace ZQ {

class IZentrolConference;
class IZentrolConferenceControl;
class IZQAudioDeviceManager;
class IZQVideoDeviceManager;
class IZentrolSystemMessageInfo;

// The one object through which the RTC business library reaches the engine
// SDK: a process-wide singleton that owns the signal hub the engine's
// callback adapters emit into, hands out the interface wrappers of the
// engine-owning ZQSdkUnderline, and offers the conference operations.
// Creating it creates no engine: the plug-in manager's initialisation does
// (ZQSdkUnderline::initEngine). release destroys, in this order, the
// underline (which destroys the engine and so stops its threads), the frame
// listeners and the hub.
class CORVEND_EXPORT ZQSdk
{
public:
    class ZQSdkVideoCallBack
    {
    public:
        virtual ~ZQSdkVideoCallBack() = default;
    };
    // Terminal id, stream id, media type, frame.
    using FrameDataListener = std::function<void(int, int, int, const VimoroRtc::VideoFrame &)>;
    // Terminal id, stream id, media type, Y, U, V, width, height.
    using RawFrameListener = std::function<void(int, int, int, const uint8_t *, const uint8_t *,
                                                const uint8_t *, int, int)>;

    static ZQSdk *instance();
    // The wrapper if one exists; never makes one.
    static ZQSdk *current();
    // The wrapper while it exists and its release has not begun; never
    // makes one. What the engine's events start anew (a lost recording or
    // broadcast asked again) goes through this one: during the teardown it
    // is null, so nothing brings a wrapper back or reaches one going.
    static ZQSdk *live();
    // Does nothing without an instance; a later instance() makes a fresh one.
    static void release();

    ZQSdk(const ZQSdk &) = delete;
    ZQSdk &operator=(const ZQSdk &) = delete;

    Zq::RRtcEngieSignals *getRtcEngineSignals() { return &m_signals; }
    void addObserver(Zq::RRtcEngineObserver *observer);
    void removeObserver(Zq::RRtcEngineObserver *observer);
    // Null before the engine was created.
    VimoroRtc::Zentrol *getRtcEngne();

    IZentrolConference *ConferenceInterface();
    IZentrolConferenceControl *ConferenceControlInterface();
    IZQVideoDeviceManager *sdkVideoManger();
    IZQAudioDeviceManager *sdkAudioDeivce();
    IZentrolSystemMessageInfo *systemMessageInfo();

    void setCallBack(ZQSdkVideoCallBack *callback) { m_videoCallback.store(callback); }
    ZQSdkVideoCallBack *videoCallback() const { return m_videoCallback.load(); }
    void setNewVerSign(bool sign) { m_signals.setNewVerSign(sign); }
    bool getNewVerSign() const { return m_signals.getNewVerSign(); }
    void setZqsdkScecondSpeaker(int id) { m_secondSpeaker.store(id); }
    int zqsdkScecondSpeaker() const { return m_secondSpeaker.load(); }
    void testSDKReleaseOnExit();

    // Frame-data listeners: the control core's engine callback adds one and
    // removes it before it goes, so no frame reaches a destroyed callback.
    int addFrameDataListener(FrameDataListener listener);
    void removeFrameDataListener(int id);
    void addRawFrameListener(RawFrameListener listener);
    // Calls every raw-frame listener in the order they were added.
    void callRawFrameListeners(int termId, int streamId, int mediaType,
                               const VimoroRtc::VideoFrame &frame);

    // Conference operations. Booleans are true exactly when the engine
    // answered 0; integers are the engine's codes (-1 without engine).
    int selectVideo(const std::list<VimoroRtc::RequestVideoParam> &params);
    int DelParticipants(const VimoroRtc::ZQConferenceCtrlDelParticipants &ctrl);
    bool dropTerminal(uint64_t termId);
    bool lockMeet(bool lock);
    bool setAllTerminalMute(bool mute);
    bool setAllTerminalForceMute(bool force);
    bool setHandup(bool up);
    bool transferMaster(int termId);
    bool changeLocalName(const std::string &name);
    void setTerminalName(const std::string &name);
    bool setMutePlayOutAudio(int termId, bool mute);
    bool setCurrentAudioCaptrueDevice(const std::string &name);
    std::string currentAudioCaptrueDevice();
    bool setCurrentAudioOuputDevice(const std::string &name);
    std::string currentAudioOuputDevice();
    bool setMicrophoneLevel(int level);
    int microphoneLevel();
    bool setSpeakerLevel(int level);
    int speakerLevel();
    // Starts the microphone test on the current record device and reads its
    // level.
    bool startTestMic(int &value);
    bool stopTestMic();
    // A speaker test that is not running cannot be stopped; the new test
    // starts whatever the stop answered.
    bool startTestSpeaker(const std::string &file);
    bool stopTestSpeaker();
    int GetNetWorkStatusNotify(VimoroRtc::NetWorkStatus &status);

private:
    ZQSdk();
    ~ZQSdk();

    std::atomic<ZQSdkVideoCallBack *> m_videoCallback{nullptr};
    std::atomic<int> m_secondSpeaker{0};
    Zq::RRtcEngieSignals m_signals;

    mutable Zq::RMutex m_listenerLock;
    int m_nextListenerId ZQ_GUARDED_BY(m_listenerLock) = 1;
    std::map<int, FrameDataListener> m_frameListeners ZQ_GUARDED_BY(m_listenerLock);
    std::list<RawFrameListener> m_rawListeners ZQ_GUARDED_BY(m_listenerLock);
};

} // namespace ZQ
