#pragma once

#include "corvend_export.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/meeting/videomode/RMonitorStragegys.h"
#include "rtcbusiness/shared/cache/RVideoDecimator.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <atomic>

namespace Zq::RRtc {

// The local media the application produces itself on its way to the engine
// conference: the camera object's frames (thinned to the input filter's
// rate while the quality monitor steers it), the shared content's raw frames
// (thinned to the share's rate, 10 or 24 a second) and decoded sound; and
// the play-out switch while a live broadcast is watched. The engine
// conference's video and layout calls the hub makes go to the engine
// wrapper's conference or conference-control interface, fetched again for
// every call, and answer its code (-1 without an engine).
//
// Threads: frames come on the camera's or the share's thread, the rates are
// read and set by the monitor's and the bus's; each filter is guarded by its
// own lock, the master control is const.
class CORVEND_EXPORT RVideoProcess final : public RRtcVideoProcessSeam, public RMonitorFrameRates
{
public:
    // Over the master control (not owned; it outlives this object), whose
    // cache says whether the terminal is in a conference and what it shows.
    explicit RVideoProcess(RRtcMasterControl *ctrl = nullptr,
                           const RClock &clock = RClock::system());

    void inputLocalVideoStream(unsigned char *y, unsigned char *u, unsigned char *v, int width,
                               int height, bool mirror) override;
    int setVideoRawStream(unsigned char *y, unsigned char *u, unsigned char *v, int width,
                          int height, int kind) override;
    int setVideoRawStream(int width, int height, unsigned char *planes[3], int sizes[3]) override;
    int setOutputAudioFramePcm(const void *pcm, int a, int b, int c, int d) override;
    void startWatchLive(bool on) override;
    int inputVideoRawStream(const RRtcRawFrame &frame, int value) override;
    int stopSendDualVideo() override;
    void reqConfRollCallInfoStatus(int) override;
    int changeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &request) override;
    int setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &request) override;
    int requestKeyFrame(int termId, int videoId) override;
    int changeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &request) override;
    int setSecondTargetFrameRate(int rate) override;

    // The camera's input filter, as the monitor's frame-rate strategy
    // reads and steers it.
    unsigned inputFrameRate() override;
    unsigned decimatedFrameRate() override;
    int setTargetFrameRate(unsigned rate) override;

    // The camera frame's checks and filter, without the engine: -1 without
    // a master control or cache; else 0, with `handOn` telling whether the
    // frame goes to the engine. The frames a filter dropped so far.
    int preprocessFrame(int width, int height, bool &handOn);
    unsigned droppedFrames();
    unsigned secondTargetFrameRate();
    // The frames handed to the conference so far: the camera's (stream 1)
    // or the shared content's (stream 0), whether or not an engine took
    // them.
    unsigned handedFrames(int stream) const;

private:
    // Whether the shared content's frame goes (this terminal shares in a
    // conference and the share's filter keeps it).
    bool shareFrameGoes();

    RRtcMasterControl *const m_ctrl;
    RMutex m_inputLock;
    RVideoDecimator m_input ZQ_GUARDED_BY(m_inputLock);
    unsigned m_dropped ZQ_GUARDED_BY(m_inputLock) = 0;
    unsigned m_reportedDrops ZQ_GUARDED_BY(m_inputLock) = 0;
    RMutex m_secondLock;
    RVideoDecimator m_second ZQ_GUARDED_BY(m_secondLock);
    unsigned m_secondTarget ZQ_GUARDED_BY(m_secondLock) = 10;
    std::atomic<unsigned> m_handed[2] = {{0}, {0}};
};

} // namespace Zq::RRtc
