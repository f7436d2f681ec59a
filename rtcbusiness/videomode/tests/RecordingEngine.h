/*
 * Each setScreenZQLayout call adds one entry to each of the three vectors, so the same index in
 * layouts, steps and panes describes one call; the audio and video inputs are accepted and
 * dropped.
 */
#pragma once

#include "rtcbusiness/hub/RRtcMasterControl.h"

#include <list>
#include <vector>

namespace modetest {

// The engine's conference control: records the layouts handed to it (mode,
// step, panes) and answers with the result set.
class RecordingEngine : public Zq::RRtc::RRtcVideoProcessSeam
{
public:
    void inputLocalVideoStream(unsigned char *, unsigned char *, unsigned char *, int, int,
                               bool) override
    {}
    int setVideoRawStream(unsigned char *, unsigned char *, unsigned char *, int, int, int) override
    {
        return 0;
    }
    int setVideoRawStream(int, int, unsigned char *[3], int[3]) override { return 0; }
    int setOutputAudioFramePcm(const void *, int, int, int, int) override { return 0; }
    void startWatchLive(bool) override {}
    int inputVideoRawStream(const Zq::RRtc::RRtcRawFrame &, int) override { return 0; }
    int setScreenZQLayout(const VimoroRtc::ZQConferenceCtrlSetScreenLayout &request) override
    {
        layouts.push_back(request.layout.layoutmode);
        steps.push_back(request.steplength);
        panes.push_back(request.layout.panes);
        return result;
    }
    // Set this before the call under test to choose what setScreenZQLayout answers. The request is
    // recorded before the answer is given, so a layout answered with -1 still shows up in the
    // vectors.
    int result = 0;
    std::vector<int> layouts;
    std::vector<int> steps;
    std::vector<std::list<VimoroRtc::ZQPaneInfo>> panes;
};

} // namespace modetest
