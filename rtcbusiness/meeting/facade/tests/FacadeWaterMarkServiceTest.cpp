// The company's watermark from the local service on 127.0.0.1 to the
// facade's watermark query: the push-server login asks for it, the meeting's
// REST thread stores the service's answer in the cache. Before any answer
// the watermark is off.

#include "rtcbusiness/shared/components/tests/FacadeOnLocalService.h"

#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/GtestWait.h"

#include <QJsonArray>

#include <string>

namespace {

rudvane::RVideoWaterMarkInfo watermark(rudvane::RRazUvodaEngine *facade)
{
    rudvane::RVideoWaterMarkInfo info;
    facade->getRoomControlMgr()->getVideoWaterMarkInfo(info);
    return info;
}

} // namespace

TEST(FacadeWaterMarkService, TheLoginAsksTheServiceForTheCompanysWatermark)
{
    struct Case
    {
        const char *name;
        QJsonObject setting;
        bool enabled;
        std::string nickname, phone, custom, customText;
    };
    const Case cases[] = {
        {"on",
         QJsonObject{{"isEnable", "1"},
                     {"custom", "internal"},
                     {"columns", QJsonArray{"user_nickname", "custom"}}},
         true, "0", "", "1", "internal"},
        {"off with an item", QJsonObject{{"isEnable", "0"}, {"columns", QJsonArray{"user_phone"}}},
         false, "", "0", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        servicetest::FacadeOnLocalService on;
        ASSERT_NO_FATAL_FAILURE(on.start([&](RServiceSeed &seed) { seed.watermark = c.setting; }));
        EXPECT_FALSE(watermark(on.facade).isEnable) << "before any answer";
        ASSERT_NO_FATAL_FAILURE(on.login());
        rudvane::RPushLoginInfo push;
        push.serverAddress = on.service.pushAddress().toStdString();
        push.token = on.loginToken();
        push.userId = 5001;
        EXPECT_TRUE(on.facade->LogInPushServer(push).bSuccess);

        // Each case's answer lists one item, which shows it arrived.
        QUENLOR_EXPECT_WAIT_UNTIL(watermark(on.facade).userNickname == c.nickname &&
                                  watermark(on.facade).userPhone == c.phone);
        const rudvane::RVideoWaterMarkInfo got = watermark(on.facade);
        EXPECT_EQ(got.isEnable, c.enabled);
        EXPECT_EQ(got.custom, c.custom);
        EXPECT_EQ(got.customText, c.customText);
    }
}
