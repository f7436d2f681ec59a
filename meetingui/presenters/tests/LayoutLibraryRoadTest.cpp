// The layout presenter over the RTC library itself: the library joins a
// room through the local HTTPS service and the loopback call server, the
// layout dialog offers the library's layouts, and a layout picked there
// reaches the library's mode manager.
#include "meetingui/presenters/LurmontBusiness.h"
#include "meetingui/presenters/tests/LayoutFakes.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using presenterfakes::LayoutView;
using testsupport::HttpServer;
using Zq::RDaveVOPresenter::LurmontBusiness;
using Zq::RDaveVOPresenter::Param;

namespace {

// Records what the layout topics ask of the mode manager.
class RecordingModes : public Zq::RRtc::RRtcModeManagerSeam
{
public:
    struct Local
    {
        int mode = 0, style = 0;
        Rects rects;
    };
    bool isScreenExist(const std::string &) override { return false; }
    slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
    bool addScreen(const slothjson::RScreen_t &) override { return false; }
    int removeScreen(int) override { return -1; }
    void removeScreenFinished() override {}
    slothjson::RScreen_t selectScreenById(int) override { return {}; }
    void storeScreen(const slothjson::RScreen_t &) override {}
    int selectModeStyle(int) override { return 0; }
    void updateModeStyleByModeId(int, int) override {}
    void setLocalLayout(int mode, int style, const Rects &rects, bool) override
    {
        locals.push_back({mode, style, rects});
    }
    // Written and read on the test's thread (the request is synchronous).
    std::vector<Local> locals;
};

class LayoutLibraryRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(
            facadetest::serveLoopbackJoin(m_dir, m_server, facadetest::loopbackJoinAnswer()));
        ASSERT_NO_FATAL_FAILURE(facadetest::initLoopbackFacade(facade, m_dir, m_server, &room));
        rudvane::RRoomConfiguration config;
        config.userId = 5001;
        config.userName = "me";
        config.domains = m_server.baseUrl();
        const rudvane::RResult r = facade->joinRoom("token", "8001", config);
        ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        ASSERT_TRUE(room.waitFor("join"));
        ASSERT_TRUE(room.last("join").result.bSuccess);
        // The primary screen, as the screens presenter reports it.
        rudvane::RScreenSetting screen;
        screen.screenId = 0;
        screen.visible = true;
        facade->getVideoStreamMgr()->setScreens({screen});
    }
    void TearDown() override
    {
        destroyCorvendEngine();
        ::unsetenv("QUENLOR_APP_DIR");
    }

    QTemporaryDir m_dir;
    HttpServer m_server{HttpServer::Mode::Https};
    facadetest::RecordingRoom room;
    // Outlives the engine: the engine's thread may still hold it after it is taken out of
    // the master control, until the engine's threads are stopped in TearDown.
    RecordingModes modes;
    rudvane::RRazUvodaEngine *facade = nullptr;
};

} // namespace

TEST_F(LayoutLibraryRoad, TheDialogOffersTheLibrarysLayoutsAndAPickReachesItsModeManager)
{
    LayoutView view;
    auto param = std::make_shared<Param>();
    param->rtcRoot = facade;
    param->roomControlMgr = facade->getRoomControlMgr();
    LurmontBusiness presenter(&view);
    presenter.init(param);
    // The library's fixed layouts, the nine-screen one among them.
    ASSERT_FALSE(view.all.empty());
    const rudvane::RRtcLayoutInfo *nine = nullptr;
    for (const rudvane::RRtcLayoutInfo &l : view.all)
        if (l.layoutStyle == 9)
            nine = &l;
    ASSERT_NE(nine, nullptr);
    ASSERT_EQ(nine->rects.size(), 9u);
    // At the change page's miniature size.
    for (const rudvane::RRtcLayoutRect &r : nine->rects) {
        EXPECT_GT(r.width, 0);
        EXPECT_LE(r.x + r.width, 95);
        EXPECT_LE(r.y + r.height, 58);
    }

    view.signal_layoutClicked();
    EXPECT_EQ(view.count("showLayoutWidget 0") + view.count("showLayoutWidget 1"), 1);

    // What the nine-screen miniature reports when one of its cells is
    // pressed goes to the mode manager as the host display's layout.
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    Zq::RRtc::RRtcModeManagerSeam *before = ctrl->getModeMgr();
    ctrl->setModeManager(&modes);
    rudvane::RCurrentLayoutInfo picked;
    for (const rudvane::RRtcLayoutRect &r : nine->rects) {
        rudvane::RCurrentLayoutRect rect;
        rect.rectId = r.rectId;
        rect.rectType = r.rectType;
        picked.rectList.push_back(rect);
    }
    view.signal_layoutChanged(9, picked);
    view.signal_layoutChanged(1001, picked);
    ctrl->setModeManager(before);
    ASSERT_EQ(modes.locals.size(), 2u);
    EXPECT_EQ(modes.locals[0].style, 9);
    EXPECT_EQ(modes.locals[0].rects.size(), 9u);
    // The five-screen layout goes as 5.
    EXPECT_EQ(modes.locals[1].style, 5);
}
