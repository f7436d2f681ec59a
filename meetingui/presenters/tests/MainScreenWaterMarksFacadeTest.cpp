// The video watermark from the RTC library's cache to the meeting window
// through the main-screen presenter and the real room-control manager: the
// company's setting as the service's answer left it is what the window
// composes its watermark from.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "messages/RVideoWaterMarkInfo_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

class Window : public FakeMainWindow
{
public:
    bool isMinimizedWdg() override { return false; }
    void updateVideoWaterMarkInfo(rudvane::RVideoWaterMarkInfo &info) override
    {
        note("updateVideoWaterMarkInfo " + std::string(info.isEnable ? "on" : "off") + " name " +
             info.confName + " phone " + info.userPhone + " custom " + info.custom + " " +
             info.customText + " nickname " + info.userNickname);
    }
};

class MainScreenWaterMarksFacade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        facade = createCorvendEngine();
        ASSERT_NE(facade, nullptr);
        rudvane::RInitInfo info;
        info.appId = "app";
        info.domains = "http://127.0.0.1:1";
        info.logDir = dir.filePath("logs").toStdString();
        info.userId = 1001;
        const rudvane::RResult init = facade->init(info);
        ASSERT_TRUE(init.bSuccess) << init.iErrorCode << " " << init.strErrorReason;
        Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
        ASSERT_NE(ctrl, nullptr);
        cache = ctrl->cache();
        ASSERT_NE(cache, nullptr);
        param->rtcRoot = facade;
        param->roomControlMgr = facade->getRoomControlMgr();
        param->mainWindowView = &window;
        param->roomCallBack = &adapter;
        business.setSettingsPath(dir.filePath("davevo.ini"));
        business.init(param);
        window.forget();
    }
    void TearDown() override { destroyCorvendEngine(); }

    QTemporaryDir dir;
    rudvane::RRazUvodaEngine *facade = nullptr;
    Zq::RRtc::RRazUvodaCache *cache = nullptr;
    Window window;
    RRtcRoomCallBack adapter;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    RMainScreenBusiness business;
};

using Calls = std::vector<std::string>;

// The service listed the conference name, the phone and a custom text:
// the window gets those places and nothing for the columns not listed, on
// its own request and again when the roster arrives; a setting the company
// turned off reaches the window as off.
TEST_F(MainScreenWaterMarksFacade, TheWindowGetsTheCompanysSetting)
{
    slothjson::RVideoWaterMarkInfo_t answer;
    answer.watermarkinfo.isEnable = 1;
    answer.watermarkinfo.watermarkdetails.conf_name = "0";
    answer.watermarkinfo.watermarkdetails.user_phone = "1";
    answer.watermarkinfo.watermarkdetails.user_customize = "2";
    answer.watermarkinfo.watermarkdetails.user_customize_text = "internal";
    cache->updateWaterMarkInfoRsp(answer);
    const std::string on = "updateVideoWaterMarkInfo on name 0 phone 1 custom 2 internal nickname ";

    window.signal_getVideoWaterMarkInfo();
    EXPECT_EQ(window.calls(), Calls{on});

    window.forget();
    adapter.onUserListConfirm(RFacadeResult());
    QUENLOR_WAIT_UNTIL(window.count("showVideoWaterMarkWgtByConf") == 1);
    // The roster brings the main page (with the room's encryption mark)
    // before its watermarks.
    EXPECT_EQ(window.calls(),
              (Calls{"setIsEncrypted", "showMainPage", "updateLocalStyleState", on,
                     "startMeetingIsShowShareWaterMark", "showVideoWaterMarkWgtByConf"}));

    window.forget();
    answer.watermarkinfo.isEnable = 0;
    cache->updateWaterMarkInfoRsp(answer);
    window.signal_getVideoWaterMarkInfo();
    EXPECT_EQ(window.calls(),
              Calls{"updateVideoWaterMarkInfo off name 0 phone 1 custom 2 internal nickname "});
}

} // namespace
