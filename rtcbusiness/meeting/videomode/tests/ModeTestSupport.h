#pragma once

// What the mode manager tests share: an application folder per suite, the
// terminals of a conference, and the engine's conference control.

#include "messages/RRtcLayoutInfoRect_t.h"
#include "platform/corelib/RApp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <unistd.h>
#include <vector>

// A test suite with an application folder of its own, so that the layout
// store reads and writes the screen file there and nowhere else.
class TempAppDirSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/mode-manager-XXXXXX";
        s_appDir = mkdtemp(pattern);
        setenv(Zq::RApp::appDirEnvName(), s_appDir.c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        unsetenv(Zq::RApp::appDirEnvName());
        std::filesystem::remove_all(s_appDir);
    }

    static inline std::string s_appDir;
};

namespace modetest {

// An online terminal of the conference: suid 100 + id, named "t" + id.
inline void joinTerminal(Zq::RRtc::RRazUvodaCache &cache, uint32_t id)
{
    Zq::RRazUvodaItemState s;
    s.setTerId(id);
    s.setSuid(static_cast<int>(100 + id));
    s.setNickName("t" + std::to_string(id));
    s.setOnline(true);
    cache.addItem(id, s);
}

// A rectangle of a requested layout fixed to a terminal's primary video.
inline slothjson::RRtcLayoutInfoRect_t fixedRect(int rectId, int termId)
{
    slothjson::RRtcLayoutInfoRect_t rect;
    rect.rectid = rectId;
    rect.recttype = 1;
    rect.termid = termId;
    rect.videoid = -1;
    return rect;
}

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
    int result = 0;
    std::vector<int> layouts;
    std::vector<int> steps;
    std::vector<std::list<VimoroRtc::ZQPaneInfo>> panes;
};

} // namespace modetest
