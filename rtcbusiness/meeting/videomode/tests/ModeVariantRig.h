#pragma once

// A conference of three terminals with a mode manager of either kind, and
// the steps the suites on the older mode manager share.

#include "HubRecorders.h"
#include "ModeTestSupport.h"

#include "messages/Lurmont_t.h"
#include "messages/OnRspConfStatus_t.h"
#include "messages/RScreens_t.h"
#include "messages/RSelectVideoOptions_t.h"
#include "rtcbusiness/meeting/videomode/RModeMgrBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

namespace modetest {

using namespace Zq::RRtc;

inline const std::string kLayouts = "zq:rmessage:endpoint:razuvoda:layout:layouts";

template <typename T> inline std::string encoded(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// A conference of three terminals (the own one is 1) and one manager of the
// kind asked for.
struct Rig
{
    explicit Rig(bool older)
    {
        ctrl.setDaveVOCallback(&ui);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        // The layouts are laid out only in a conference.
        cache.updateConfActivity(2);
        for (uint32_t id = 1; id <= 3; ++id)
            joinTerminal(cache, id);
        const RRtcBusinessConfig config(&ctrl);
        if (older)
            manager = std::make_unique<RModeMgrBusiness>(config);
        else
            manager = std::make_unique<RModeMgrBusinessV3>(config);
    }
    ~Rig()
    {
        manager.reset();
        ctrl.setDaveVOCallback(nullptr);
    }
    // The main screen, 1920 x 1080, laid out once.
    void show()
    {
        slothjson::RScreens_t screens;
        slothjson::RScreen_t screen;
        screen.options.modeid = 10001;
        screen.options.is_hidden = false;
        screens.screens.push_back(screen);
        manager->screenCountChanged(encoded(screens));
        slothjson::Lurmont_t geometry;
        geometry.modeid = 10001;
        geometry.geo.size.w = 1920;
        geometry.geo.size.h = 1080;
        manager->updateGeometry(encoded(geometry));
        manager->start();
        manager->modeLayoutProcess();
    }
    std::size_t countPushes() { return ui.pushesOf(kLayouts + ":id:count").size(); }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    std::unique_ptr<RModeMgrBusinessV3> manager;
};

// The second terminal fixed in the first rectangle of a layout of the style
// the user chose; the rectangle's id.
inline int fixSecondTerminal(Rig &r, int style)
{
    r.manager->setLocalLayout(10001, style, {}, false);
    const std::list<RRtcRectSelectBean> shown = r.cache.selectRect(10001);
    EXPECT_FALSE(shown.empty());
    const int id = shown.empty() ? 0 : shown.front().rectId();
    slothjson::RRtcLayoutInfoRect_t rect;
    rect.rectid = id;
    rect.recttype = 1;
    rect.termid = 2;
    rect.videoid = -1;
    r.manager->setLocalLayout(10001, style, {rect}, false);
    EXPECT_EQ(r.cache.findRectSelectByRectId(10001, id).termId().terId(), 2u);
    return id;
}

// This terminal chairs a chair-mode conference.
inline void chairTheConference(Rig &r)
{
    r.cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 1);
    Zq::RRtcConfStatus status = r.cache.selectConfStatus();
    status.setConfMode(1);
    r.cache.updateConfStatus(status);
}

// Places are kept for departed users.
inline void keepPlacesForDepartedUsers(Rig &r)
{
    slothjson::OnRspConfStatus_t notice;
    notice.confstatus = r.cache.selectConfStatus().status();
    notice.confstatus.placeholder = 1;
    r.cache.updateConfStatus(Zq::RRtcConfStatus(notice));
}

inline void setNoVideoFilter(Rig &r, bool on)
{
    slothjson::RSelectVideoOptions_t options = r.cache.selectSelectVideoOptions();
    options.isfilterNoVideo = on;
    r.cache.setSelectVideoOptions(options);
}

} // namespace modetest
