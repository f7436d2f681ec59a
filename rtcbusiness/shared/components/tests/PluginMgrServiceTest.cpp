// The plug-in manager's own service requests in the meeting program, whose
// master control has only the meeting's REST thread: the device-group switch
// reaches the room component, and the edge list the plug-in manager, from
// the local service's settings.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "messages/RSandripGetPasswordCheckConfigRsp_t.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/tables/RRazuvodarRestfulTable.h"
#include "testsupport/GtestWait.h"

using Zq::RRtc::RRtcPluginMgr;

TEST(PluginMgrService, TheDeviceGroupSwitchFollowsTheCompanysSettingAndKeepsThePasswordRules)
{
    struct Case
    {
        const char *name;
        QJsonValue setting;
        bool enabled;
    };
    const Case cases[] = {{"on", QJsonValue("1"), true}, {"unset", QJsonValue(), false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        servicetest::FacadeOnLocalService on;
        ASSERT_NO_FATAL_FAILURE(on.start([&](RServiceSeed &seed) {
            if (!c.setting.isUndefined())
                seed.company.insert("enableDeviceGroup", c.setting);
        }));
        ASSERT_NO_FATAL_FAILURE(on.login());
        // The login token, as the meeting program's initialisation carries it.
        RRtcPluginMgr::instance()->getPublicCache()->setToken(on.loginToken());
        Zq::RRtc::RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet({});
        ASSERT_NE(room, nullptr);
        room->setGatWayEnable(!c.enabled);
        slothjson::RSandripGetPasswordCheckConfigRsp_t rules;
        rules.result.code = "200";
        rules.passwordCheckConfig.maxLength = 17;
        on.cache()->restfulTable()->updatePasswordCheckConfigRsp(rules);

        RRtcPluginMgr::instance()->RefulReqProcess();
        // Queued after it on the same thread: once the edge list is here,
        // the switch's answer has been handled whole.
        RRtcPluginMgr::instance()->ReqEdgeList();
        QUENLOR_EXPECT_WAIT_UNTIL(!RRtcPluginMgr::instance()->gateWayList().empty());
        EXPECT_EQ(room->getGatWayEnable(), c.enabled);
        EXPECT_EQ(on.cache()
                      ->restfulTable()
                      ->selectPasswordCheckConfigRsp()
                      .passwordCheckConfig.maxLength,
                  17);
    }
}
