#include "meetingui/presenters/RStaticsPageBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"

#include <gtest/gtest.h>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class StatsRoom : public FakeRoom
{
public:
    rudvane::RResult startMediaStats() override
    {
        note("startMediaStats");
        return {};
    }
    rudvane::RResult stopMediaStats() override
    {
        note("stopMediaStats");
        return {};
    }
};

TEST(StatisticsPresenter, PageStateDrivesTheStatisticsAndTheRefresh)
{
    StatsRoom room;
    FakeStaticsPageView page;
    FakeMainWindow window;
    auto param = std::make_shared<Param>();
    param->roomControlMgr = &room;
    param->staticsPageView = &page;
    param->mainWindowView = &window;
    RStaticsPageBusiness stats;
    stats.init(param);

    window.signal_showStaticspageWidget();
    EXPECT_EQ(page.count("showStaticspageWidget"), 1);
    page.signal_staticsPageState(RIStaticspageView::eStaticspage_Show);
    page.signal_staticsPageState(RIStaticspageView::eStaticspage_Show);
    EXPECT_EQ(room.count("startMediaStats"), 2);
    EXPECT_TRUE(stats.refreshTimer().isActive());
    EXPECT_EQ(stats.refreshTimer().interval(), 1000);
    stats.slot_staticsPageState(7);
    EXPECT_TRUE(stats.refreshTimer().isActive());
    page.signal_staticsPageState(RIStaticspageView::eStaticspage_Hide);
    EXPECT_EQ(room.count("stopMediaStats"), 1);
    EXPECT_FALSE(stats.refreshTimer().isActive());

    stats.slot_RoomLeaveConfirm(RFacadeResult());
    EXPECT_EQ(page.count("closeStaticspageWidget"), 1);
    EXPECT_EQ(page.count("clearStaticspageWidget"), 1);
}

} // namespace
