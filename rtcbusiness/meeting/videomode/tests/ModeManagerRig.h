#pragma once

// A version-3 mode manager over a cache and master control of its own, with
// four terminals (the own one is 1), the user interface's pushes and the
// engine's conference control recorded; the screens shown on demand.

#include "HubRecorders.h"
#include "ModeTestSupport.h"

#include "messages/Lurmont_t.h"
#include "messages/RRtcLayoutInfo_t.h"
#include "messages/RScreens_t.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusinessV3.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace modetest {

using namespace Zq::RRtc;

template <typename T> inline std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The user interface reports the screens 10001 on, each 1920 x 1080.
inline void showScreens(RModeMgrBusinessV3 &manager, int screens)
{
    slothjson::RScreens_t list;
    for (int pri = 0; pri < screens; ++pri) {
        slothjson::RScreen_t screen;
        screen.id = pri;
        screen.options.id = pri;
        screen.options.modeid = 10001 + pri;
        screen.options.is_hidden = false;
        list.screens.push_back(screen);
    }
    manager.screenCountChanged(encoded(list));
    for (int pri = 0; pri < screens; ++pri) {
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001 + pri;
        geometry.pri = pri;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        manager.updateGeometry(encoded(geometry));
    }
}

class ModeManagerRig : public TempAppDirSuite
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setVideoProcess(&engine);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        // The layouts are laid out only in a conference.
        cache.updateConfActivity(2);
        for (uint32_t id = 1; id <= 4; ++id)
            modetest::joinTerminal(cache, id);
        manager = std::make_unique<RModeMgrBusinessV3>(RRtcBusinessConfig(&ctrl));
    }
    void TearDown() override
    {
        manager.reset();
        ctrl.setVideoProcess(nullptr);
        ctrl.setDaveVOCallback(nullptr);
    }
    // The main screen (and the second one when asked), 1920 x 1080, laid
    // out once.
    void show(int screens = 1)
    {
        showScreens(*manager, screens);
        manager->start();
        manager->modeLayoutProcess();
    }
    void share(uint32_t sharer, bool fromStatus = false)
    {
        cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, sharer);
        manager->updateShareState(std::string(), fromStatus);
    }
    void chairMode()
    {
        Zq::RRtcConfStatus status = cache.selectConfStatus();
        status.setConfMode(1);
        cache.updateConfStatus(status);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    }
    int fixedPlaces()
    {
        const auto beans = cache.selectRect(10001);
        return static_cast<int>(
            std::count_if(beans.begin(), beans.end(), [](const auto &b) { return b.mode() == 4; }));
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    modetest::RecordingEngine engine;
    std::unique_ptr<RModeMgrBusinessV3> manager;
};

} // namespace modetest
