#pragma once

#include "rtcbusiness/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

// The engine conference's video and layout calls the hub makes: each goes
// to the engine wrapper's conference or conference-control interface,
// fetched again for every call, and answers its code (-1 without an engine).
// The raw-frame inputs have no wrapper operation and are refused (-1).
//
// Threads: any; the wrapper is the engine's and no state is kept here.
class RVideoProcess final : public RRtcVideoProcessSeam
{
public:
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
};

} // namespace Zq::RRtc
