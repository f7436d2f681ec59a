// The company's watermark from the local service on 127.0.0.1 to the
// facade's watermark query: the push-server login asks for it, the meeting's
// REST thread stores the service's answer in the cache. Before any answer
// the watermark is off.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/cache/RRazUvodaCache.h"

#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RServiceSeed.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/facade/RRazUvodaEngine.h"
#include "rtcbusiness/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"
#include "rtcbusiness/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/rest/RSandripTool.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include <string>

namespace {

// The endpoint names the operation and the data carries its JSON. Callers keep the message in a
// named variable because update() takes its address.
slothjson::RMessage_t busMessage(const std::string &endpoint, const std::string &data)
{
    slothjson::RMessage_t m;
    m.header.endpoint = endpoint;
    m.header.action = 1;
    m.header.from = "client:test";
    m.header.to = "razuvoda";
    m.data = data;
    return m;
}

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Starts from a fresh record on each call, so a polling caller never sees values left from an
// earlier query.
rudvane::RVideoWaterMarkInfo watermark(rudvane::RRazUvodaEngine *facade)
{
    rudvane::RVideoWaterMarkInfo info;
    facade->getRoomControlMgr()->getVideoWaterMarkInfo(info);
    return info;
}

} // namespace

// Each case runs a whole life cycle: start a local service with its own watermark setting, create
// and init the engine, log in over REST, log in to the push server, then poll the facade until the
// answer shows. The steps depend on each other, since the addresses come from the started service
// and the push token from the REST login.
TEST(FacadeWaterMarkService, TheLoginAsksTheServiceForTheCompanysWatermark)
{
    struct Case
    {
        const char *name;
        QJsonObject setting;
        bool enabled;
        std::string nickname, phone, custom, customText;
    };
    // In the first case the columns name the nickname and the custom text, so these come back as
    // "0" and "1" with the text "internal", while the unlisted phone stays empty. In the second
    // the phone is listed and comes back as "0" although isEnable is "0": items are reported even
    // when the watermark is off.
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
        // This state is static and outlives a service, so it is cleared before each case and once
        // more after the loop.
        Zq::RRtc::RSandripTool::clear_api_versions();
        // Declared before the service and so destroyed after it; the service's data and the
        // engine's logs both live in this directory.
        QTemporaryDir data;
        RServiceSeed seed;
        QString error;
        ASSERT_TRUE(RServiceSeed::load(QStringLiteral(QUENLOR_SERVICE_SEED), seed, error))
            << qPrintable(error);
        // Replaces the setting from the seed file, and has to come before start(), which is handed
        // the seed.
        seed.watermark = c.setting;
        RLocalService service;
        RLocalService::Options options;
        options.dataDir = data.path();
        ASSERT_TRUE(service.start(options, seed, error)) << qPrintable(error);
        // The CA file is known only once the service has started, and it must be set before the
        // engine and the REST calls connect to that service.
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());

        rudvane::RRazUvodaEngine *facade = createCorvendEngine();
        rudvane::RInitInfo info;
        info.appId = "local-app";
        info.domains = service.address().toStdString();
        info.logDir = data.filePath("logs").toStdString();
        info.userId = 5001;
        ASSERT_TRUE(facade->init(info).bSuccess);
        EXPECT_FALSE(watermark(facade).isEnable) << "before any answer";

        // The user logs in to the service, then to its push server.
        Zq::RRtc::RRazUvodaRestfulBusiness *rest =
            rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->meetingRestful()->business();
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.address().toStdString();
        auto check = busMessage("rrazuvoda:rapp:login:checkversion", json(domains));
        // The version check goes first and carries the service's address; the login request below
        // has no address of its own.
        ASSERT_EQ(rest->update(&check).result.code, 100u);
        slothjson::RSandripLoginReq_t req;
        req.account = "alice";
        req.password = "alice-local-1";
        req.appid = "local-app";
        auto login = busMessage("rrazuvoda:rapp:login:loginlogin", json(req));
        ASSERT_EQ(rest->update(&login).result.code, 100u);
        rudvane::RPushLoginInfo push;
        push.serverAddress = service.pushAddress().toStdString();
        // The token is read from the login response in the cache, so this works only after the
        // REST login above has succeeded.
        push.token = rudvane::RRazUvodasEngineImp::instance()
                         ->masterCtrl()
                         ->cache()
                         ->selectRestfulLoginRsp()
                         .token;
        push.userId = 5001;
        EXPECT_TRUE(facade->LogInPushServer(push).bSuccess);

        // Each case's answer lists one item, which shows it arrived.
        QUENLOR_EXPECT_WAIT_UNTIL(watermark(facade).userNickname == c.nickname &&
                                  watermark(facade).userPhone == c.phone);
        // One snapshot serves the remaining checks. The wait above could not use isEnable, because
        // in the second case it is false both before and after the answer.
        const rudvane::RVideoWaterMarkInfo got = watermark(facade);
        EXPECT_EQ(got.isEnable, c.enabled);
        EXPECT_EQ(got.custom, c.custom);
        EXPECT_EQ(got.customText, c.customText);

        // The engine goes before the service it is connected to, and the extra CA is cleared last
        // so that the next case starts without it.
        destroyCorvendEngine();
        service.stop();
        Zq::Tls::setExtraCaFile("");
    }
    Zq::RRtc::RSandripTool::clear_api_versions();
}
